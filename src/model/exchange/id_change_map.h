#pragma once
// The renumbering map of a purge or a template import: for each kind of id
// a list of pairs {new id, old id}, and the old ids whose records are gone.
// Records that hold ids of other records look their ids up through
// map_changed_id (database/id_updates.h).

#include <cstdint>
#include <unordered_map>
#include <vector>

// The kinds of id the map keeps a list for (kind 7 has none).
constexpr int ID_KIND_PLAYER = 1;
constexpr int ID_KIND_TEAM = 2;
constexpr int ID_KIND_PARK = 3;
constexpr int ID_KIND_LEAGUE = 4;
constexpr int ID_KIND_NAME = 5;
constexpr int ID_KIND_COACH = 6;
constexpr int ID_KIND_NATION = 8;
constexpr int ID_KIND_GAME = 9;
constexpr int ID_KIND_CONTINENT = 10;
constexpr int ID_KIND_STATE = 11;
constexpr int ID_KIND_REGION = 12;
constexpr int ID_KIND_CITY = 13;
constexpr int ID_KIND_LAST = 14;

struct ID_PAIR {
    int32_t new_id = 0;
    int32_t old_id = 0;
};

class ID_CHANGE_MAP {
public:
    ID_CHANGE_MAP() = default;

    // Appends a pair to the list of the kind; false for a kind without one.
    bool add_pair(int kind, int32_t new_id, int32_t old_id);
    // Null for a kind without a list (7, or outside 1..14).
    const std::vector<ID_PAIR>* get_pairs(int kind) const;
    // The new id of the first pair of the kind whose old id is old_id;
    // false when there is none. A lookup costs the same however many pairs
    // the kind holds (a template brings thousands of players, each looked
    // up from many records).
    bool find_first_pair(int kind, int32_t old_id, int32_t* new_id) const;

    // Marks the old id of the kind as a record that no longer exists, so a
    // reference to it cannot go on to name whichever record takes its
    // number; false for a kind without a list.
    bool add_removed(int kind, int32_t old_id);
    bool is_removed(int kind, int32_t old_id) const;

private:
    static int list_index(int kind);

    std::vector<ID_PAIR> lists[13];
    // Old id -> new id of the first pair with that old id, per kind.
    std::unordered_map<int32_t, int32_t> first_pairs[13];
    std::vector<int32_t> removed[13];
};
