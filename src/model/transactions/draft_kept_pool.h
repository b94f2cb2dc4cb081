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
#include <vector>

class PLAYER;
class PTRARRAY;

struct DRAFT_KEPT_POOL {
    // The pool as the draft's list holds it now.
    explicit DRAFT_KEPT_POOL(const PTRARRAY& pool);

    bool holds(const PLAYER* player) const;
    void remove(const PLAYER* player);
    size_t count() const { return left; }

    // The pool in one ranking's order (the order a full sort of the pool by
    // that key gives), or only its players of one need, with the place
    // before which every player has left the pool.
    struct RANKING {
        int32_t kind = 0;
        int32_t need = 0;
        bool predefined = false;
        int32_t filter = 0;  // only players of this need (0: all)
        int32_t league_id = 0;
        std::vector<PLAYER*> order;
        size_t head = 0;
    };
    // The ranking of that key; null when it is not sorted yet.
    RANKING* find_ranking(int32_t kind, int32_t need, bool predefined, int32_t filter, int32_t league_id);
    RANKING* add_ranking(int32_t kind, int32_t need, bool predefined, int32_t filter, int32_t league_id);

    std::vector<PLAYER*> players;  // the pool at the run's start, in its list order
    // By player id: still in the pool (a pick reads it for every player it
    // passes over).
    std::vector<uint8_t> live;
    size_t left = 0;
    std::deque<RANKING> rankings;
    // The picks of each round (by round number): the order does not change
    // while a run of picks goes on, and the texts of every pick count it.
    std::vector<int32_t> picks_in_round;  // a ranking stays where it is while others join
};
