#pragma once
// What the general managers' roster-fit tests keep between the candidates of
// one run.

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "model/player/player.h"

class LEAGUE;
class TEAM;
struct ORGANIZATION_FIT;

// The players of an organisation list in an open table, a hash apiece: every
// candidate of a run is looked for among them, and the list stands for the
// run, so the table is filled once instead of the list being walked for
// each. Its room is kept from fill to fill.
class LISTED_PLAYERS {
public:
    // False, with nothing held, when an entry is null or a player is listed
    // twice.
    bool fill(void* const* players, size_t count);
    bool fill(PLAYER* const* players, size_t count);
    bool holds(const PLAYER* player) const;

private:
    template <typename ENTRY>
    bool fill_from(ENTRY* const* players, size_t count);
    std::vector<const void*> table_;
    size_t mask_ = 0;
    int32_t bits_ = 0;
    bool filled_ = false;
};

// The organisation's own side of TEAM::would_make_40_man_roster, kept for a
// run of candidates from outside the organisation: its locked players, the
// others it ranks in the order the test ranks them and the values the test
// leaves them with. A candidate from outside changes none of that; he only
// takes a place among them, found by a search of the ranking. It holds
// while the run changes nobody's ratings, roster places, injuries,
// contracts or waiver state in the organisation (a waiver pass only marks
// its claims on other organisations' players) and lives inside one
// SCOUTED_VALUES_STEP; a changed organisation list, viewer, 40-man limit,
// count of ranked prospects or Rule 5 day is worked out afresh.
struct FORTY_MAN_FIT {
    bool known = false;
    int32_t viewer = 0;
    int32_t limit = 0;
    int32_t ranked_prospects = 0;
    bool rule_5_today = false;
    std::vector<PLAYER*> players;          // the organisation list it was worked out for
    LISTED_PLAYERS members;                // the same players, to look a candidate up
    // Or, when set, the run's roster-test side whose table held the same
    // list when this side was kept, with the serial it was filled under: that
    // table is looked in while it still holds the list.
    const ORGANIZATION_FIT* members_side = nullptr;
    uint32_t members_side_serial = 0;
    // The stamp of the team's 40-man list it was worked out with and the ids
    // the list held, in order: while the stamp stands, a candidate's id is
    // searched for among the ids instead of in every slot.
    uint64_t forty_man_stamp = 0;
    std::vector<int32_t> forty_man_ids;
    // The organisation list as a roster test of the same run drew it (none:
    // not drawn): a working list holding it need not be drawn again.
    const std::vector<PLAYER*>* drawn = nullptr;
    // Set by the caller when no candidate of the run comes after this one:
    // a side the full test would work out is not kept, serving nobody.
    bool none_after = false;
    // The players the ranking leaves out, with their values and marks as the
    // test leaves them.
    std::vector<PLAYER*> unranked;
    std::vector<PLAYER_VALUES> unranked_values;
    std::vector<uint8_t> unranked_marks;
    // The ranked players, best first: their keys, their values and overall
    // before the test scaled them, whether the prospect pass took them, and
    // how many not taken by it come before each place (one more entry than
    // ranked players).
    std::vector<uint64_t> keys;
    std::vector<PLAYER*> ranked;
    std::vector<PLAYER_VALUES> ranked_values;
    std::vector<int16_t> ranked_before;
    std::vector<uint8_t> prospect;
    std::vector<int32_t> open_before;
    int32_t after_prospects = 0;           // places taken before the rest are filled
    // Each player of the list with the mark a kept answer leaves him when the
    // candidate takes no place. A candidate who takes one pushes out at most
    // one ranked player, the last the places reached without him (none:
    // nullptr), and only when his place in the ranking is not below that one's.
    std::vector<std::pair<PLAYER*, uint8_t>> marks_without;
    PLAYER* pushed_out = nullptr;
    size_t pushed_out_at = 0;
    // The roster-test side of the same run (none: no such run), set by the
    // caller: while the roster test just before left the organisation
    // holding that side's values, a kept answer need not write its own
    // before the next roster test puts those back anyway.
    const ORGANIZATION_FIT* roster_side = nullptr;
    // The side the organisation holds the values of while those of the last
    // kept answer are still owed (none: nothing owed).
    const ORGANIZATION_FIT* owed_over = nullptr;

    FORTY_MAN_FIT() = default;
    FORTY_MAN_FIT(const FORTY_MAN_FIT&) = delete;
    FORTY_MAN_FIT& operator=(const FORTY_MAN_FIT&) = delete;
    // Pays what it still owes.
    ~FORTY_MAN_FIT();
};

// Writes the values and marks a kept 40-man answer still owes the
// organisation (see FORTY_MAN_FIT::owed_over); whoever reads the
// organisation's values or marks after a run of tests, or between them,
// calls it first.
void settle_forty_man_values(FORTY_MAN_FIT* fit);

// The ideal roster of an organisation's pool with only the players every
// candidate of a run brings along (the team's claims), and the pool's
// players it leaves out, best first, with the builder's answers about them asked as needed.
// A candidate every pass of the builder would reach only after one of them
// who suits that pass as well as he does is passed over: the one left out
// would have been taken first, so the pass stops or goes by before the
// candidate, and the roster with him is this one. It holds as long as the
// pool, the players' values and roster places, and the players brought
// along.
struct BARE_ROSTER {
    struct LEFT_OUT {
        PLAYER* player = nullptr;
        uint32_t place = 0;      // his place in the pool
        uint64_t overall = 0;    // his keys in the builder's orders: a hitter's
        uint64_t pitching = 0;   // a pitcher's
        uint64_t vsl = 0;        // a pitcher's
        uint64_t offensive = 0;  // a hitter's, with a designated hitter
        int8_t starts = -1;      // a pitcher: his starter grade makes a starter
        int8_t best = -1;        // a hitter: his best position
        bool rated = false;      // plays is worked out
        uint16_t plays = 0;      // bit p: his fielding rating at p is above the builder's bar
    };
    // The first of a list, best first, who passes one of the walks' tests:
    // those before `next` fail it. Every candidate's walk for the test
    // reads the one it found, or goes on from `next` as far as his key.
    struct FIRST {
        uint32_t next = 0;
        bool found = false;
        uint64_t key = 0;  // his key in the list's order, once found
    };
    // The best key of a list among those a foreigner limit never keeps out
    // (0: none), once worked out.
    struct BEST_WITH_ROOM {
        bool known = false;
        uint64_t key = 0;
    };
    bool known = false;
    const TEAM* team = nullptr;
    const LEAGUE* league = nullptr;
    bool designated_hitter = false;
    std::vector<PLAYER*> others;      // the players brought along
    std::vector<PLAYER*> roster;
    // The first of those left out, best first, as far as the walks read
    // them: pitchers by pitching value, hitters by overall value.
    std::vector<LEFT_OUT> pitchers;
    std::vector<LEFT_OUT> hitters;
    uint64_t best_overall = 0;        // the best overall key left out (0: nobody)
    // The walks' tests: an arm with room, a starter with room; a hitter with
    // room at each position (2..9), an infielder who plays more than first
    // base, any infielder, an outfielder.
    FIRST arm, starter, at_position[10], infielder, any_infielder, outfielder;
    BEST_WITH_ROOM vsl, offensive;
    // The best key against left-handers among the roster's left-handed
    // pitchers a foreigner limit never keeps out (0: none). The bullpen
    // turns to that order for its last place only while it has taken no
    // left-hander: then each of these was still free, and the one it takes
    // is at least as good against left-handers.
    uint64_t lefty_vsl = 0;
    // A pitching key no higher than the last the rotation and the bullpen
    // took by pitching value (0: none): the lowest among the pitchers the
    // roster took before its first hitter who was not an injured active
    // one (the injured pass takes no other). While a pass filled its
    // places, its walk by pitching value read no arm below its last pick.
    // The turn's pick is left out of it when the turn is sure: the bullpen
    // had places to fill, the injured pass took no pitcher and no
    // left-hander came before the last of them.
    uint64_t pitching_floor = 0;
    // The same tests' best keys among the candidates a build with this pool
    // and these others left out (0: none): a candidate no walk took is one
    // no walk reached where it would have taken him, just like one of the
    // pool left out, so each stands for those below him as they do.
    struct LEARNED {
        uint64_t arm = 0;
        uint64_t starter = 0;
        uint64_t vsl = 0;
        uint64_t at_position[10] = {};
        uint64_t offensive = 0;
        uint64_t infielder = 0;
        uint64_t any_infielder = 0;
        uint64_t outfielder = 0;
    } learned;
    std::vector<PLAYER*> whole;       // the pool and the others, as built
    // The pitchers and the hitters left out as keys with places, best
    // first: the entries above are made from them.
    std::vector<uint64_t> order[2];
    // By place in the pool, of those left out: a pitcher's value against
    // left-handers, a hitter's offensive value (with a designated hitter;
    // else 0), as the build read them.
    std::vector<int16_t> side;
    // By place in the whole: a foreigner limit never keeps him out, 1 or 0
    // (-1: not asked yet).
    std::vector<int8_t> rooms;
};

// The places one sort of keys with places can carry: a key's value and id
// take the word's top 48 bits, the place its low 16.
constexpr size_t KEYED_PLACES = size_t(1) << 16;

// A player's key in a scouted order (scouted_key of value and id) with a
// place below it (less than KEYED_PLACES): the words order as the keys do,
// so a sort of the plain words is the sort by key, each carrying its place.
inline uint64_t key_with_place(int16_t value, int32_t id, size_t place)
{
    return uint64_t(uint16_t(value) ^ 0x8000u) << 48 | uint64_t(uint32_t(id) ^ 0x8000'0000u) << 16 | uint64_t(place);
}
inline uint32_t place_of_key(uint64_t keyed)
{
    return uint32_t(keyed & (KEYED_PLACES - 1));
}

// Builds the ideal roster of the pool with the others added (none of them
// in it), as the pool kept as a base would give it, and keeps who of the
// pool it leaves out.
void keep_bare_roster(const std::vector<PLAYER*>& pool, const std::vector<PLAYER*>& others, const TEAM& team,
                      const LEAGUE& league, bool designated_hitter, BARE_ROSTER* bare);

// True when the ideal roster of the bare roster's pool with the candidate
// (valued and scaled, in neither the pool nor the others) added before the
// others is sure to leave him out and to be the bare roster itself. False
// says nothing: the builder must be asked.
bool bare_roster_passes_over(BARE_ROSTER& bare, PLAYER* candidate);

// Called after a build of the bare roster's pool with the candidate (valued
// and scaled, in neither the pool nor the others) added before the others:
// when it left him out, the later candidates are judged against him too.
void bare_roster_learns(BARE_ROSTER& bare, PLAYER* candidate);
