#pragma once
// The pool of an inaugural draft kept through one run of the computer's
// picks. Between two picks only the player just drafted can leave it (the
// pool's rule reads nothing else that a pick changes), and no value the
// picks rank by moves, so the pool is read once, each ranking the picks ask
// for is sorted once, and a pick takes its player out of both. A run of
// thousands of clubs would otherwise rebuild and re-rank the whole pool at
// every one of its hundreds of thousands of picks.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <unordered_set>
#include <vector>

class PLAYER;
class PTRARRAY;

struct DRAFT_KEPT_POOL {
    // The pool as the draft's list holds it now.
    explicit DRAFT_KEPT_POOL(const PTRARRAY& pool);

    bool holds(const PLAYER* player) const { return live.count(player) != 0; }
    void remove(const PLAYER* player) { live.erase(player); }
    size_t count() const { return live.size(); }

    // The whole pool in one ranking's order (the order a full sort of the
    // pool by that key gives), with the place before which every player
    // has left the pool.
    struct RANKING {
        int32_t kind = 0;
        int32_t need = 0;
        bool predefined = false;
        std::vector<PLAYER*> order;
        size_t head = 0;
    };
    // The ranking of that key; null when it is not sorted yet.
    RANKING* find_ranking(int32_t kind, int32_t need, bool predefined);
    RANKING* add_ranking(int32_t kind, int32_t need, bool predefined);

    std::vector<PLAYER*> players;  // the pool at the run's start, in its list order
    std::unordered_set<const PLAYER*> live;
    std::deque<RANKING> rankings;  // a ranking stays where it is while others join
};
