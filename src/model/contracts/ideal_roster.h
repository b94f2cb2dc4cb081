#pragma once
// The best active roster an organisation could field from a pool of
// players under its league's roster-composition targets, judged by their
// scouted values; the general managers' roster-fit tests build on it.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "model/codes.h"
#include "model/league/league.h"
#include "model/player/player.h"

class LEAGUE;
class TEAM;

constexpr int32_t IDEAL_STARTER_GRADE = STARTER_GRADE;  // starter grade that makes a starter
constexpr int32_t IDEAL_FIELDING_RATING = 25; // a fielding rating above this plays the position
constexpr int32_t IDEAL_OUT_DAYS = 30;        // out this long: left out of the pool
constexpr int32_t IDEAL_DEFAULT_ROSTER = DEFAULT_ROSTER;

struct IDEAL_ROSTER_TARGETS {
    int32_t at_position[10] = {};  // 2..9
    int32_t designated_hitters = 0;
    int32_t starters = 0;
    int32_t relievers = 0;
    int32_t infield_bench = 0;  // the larger half of the bench
    int32_t outfield_bench = 0;
    int32_t size = IDEAL_DEFAULT_ROSTER;  // the active roster limit, 25 when 0
};

IDEAL_ROSTER_TARGETS ideal_roster_targets(const LEAGUE& league, bool designated_hitter);

// Value and id pack into one key (both ordered as signed numbers): a
// higher key is a better player, equal values by the higher id. The key is
// unique (and never 0), so any sort of the keys gives the one order.
// Both sign bits are flipped with one mask once the two lie side by side:
// the keying walks key every player of a pool, a step less each.
inline uint64_t scouted_key(int16_t value, int32_t id)
{
    constexpr uint64_t SIGN_BITS = uint64_t(0x8000'0000u) << 32 | 0x8000'0000u;
    return (uint64_t(int64_t(value)) << 32 | uint32_t(id)) ^ SIGN_BITS;
}

using SCOUTED_FIELD = int16_t PLAYER_VALUES::*;
// Highest scouted value first, ties by the higher player id.
void sort_by_scouted(std::vector<PLAYER*>* players, SCOUTED_FIELD field);

// His position code for the league's tables by position: his position
// (1..10), a pitcher by his role (11..13).
inline int32_t position_or_pitcher_role(const PLAYER& player)
{
    return player.position == 1 ? std::clamp<int32_t>(player.role, 11, 13) : player.position;
}
// The entry of one of the league's tables by position code for him; 0
// outside the table. Inline: the market walks ask it of every free agent.
inline int32_t position_table_value(const int16_t (&table)[LEAGUE_POSITION_CLASSES], const PLAYER& player)
{
    const int32_t code = position_or_pitcher_role(player);
    return code >= 0 && code < LEAGUE_POSITION_CLASSES ? table[code] : 0;
}

// Days he is out: the larger of his disabled-list days and injury days.
inline int32_t days_out(const PLAYER& player)
{
    return std::max<int32_t>(player.injury_dl_left, player.injury_left);
}
// A left-handed pitcher.
inline bool throws_left(const PLAYER& player)
{
    return player.throws == 2;
}

// The scouted values each step of the builder ranks the pool by: the
// active roster is judged by present ability; minor-league depth by talent,
// and there the last bullpen place goes by the same order as the others.
struct IDEAL_ROSTER_ORDERS {
    SCOUTED_FIELD overall = &PLAYER_VALUES::overall_value;
    SCOUTED_FIELD pitching = &PLAYER_VALUES::pitching_value;
    SCOUTED_FIELD offensive = &PLAYER_VALUES::offensive_value;
    bool left_handed_reliever = true;
};
IDEAL_ROSTER_ORDERS talent_roster_orders();

// How a caller's ideal roster differs from the general managers' usual one.
struct IDEAL_ROSTER_OPTIONS {
    int32_t size = 0;             // above 0: the roster size instead of the league's
    int32_t starter_change = 0;   // added to the rotation's quota (at least 0)
    int32_t reliever_change = 0;  // added to the bullpen's quota (at least 0)
    // The first pass keeps a place for every injured player who is not a
    // free agent (instead of the injured players who were active): a
    // pitcher by his starter grade alone. He uses the place up only when he
    // is back within a week or when injured_use_places is set.
    bool injured_with_team = false;
    bool injured_use_places = false;
    IDEAL_ROSTER_ORDERS orders;
};

// Builds the ideal roster (in the order taken) from the pool; the players'
// scouted values, best positions (best_position_cache) and was_on_active
// marks are as the caller set them. Marks its picks in ideal_roster_mark.
void build_ideal_roster(const std::vector<PLAYER*>& pool, const TEAM& team, const LEAGUE& league,
                        bool designated_hitter, std::vector<PLAYER*>* roster,
                        const IDEAL_ROSTER_OPTIONS& options = IDEAL_ROSTER_OPTIONS());
// The same selection with every order of the whole pool fully sorted: the
// plain form the quick one is checked against.
void build_ideal_roster_plainly(const std::vector<PLAYER*>& pool, const TEAM& team, const LEAGUE& league,
                                bool designated_hitter, std::vector<PLAYER*>* roster,
                                const IDEAL_ROSTER_OPTIONS& options = IDEAL_ROSTER_OPTIONS());

// An entry of a scouted order: the key (value and id) and the player's
// place among the pool's players.
struct IDEAL_ROSTER_KEYED {
    uint64_t key;
    uint32_t slot;
};

// Free agents outside the pool, each order of them kept sorted once for
// every club, who join a build's pool only as far as its passes read them
// (a build mostly reads a few of a market of hundreds). The market asks a
// candidate its club's questions the first time an order reaches him and
// gives, in each order, those it lets join, best first, under the key
// (value and id) his scouted values give: the selection and marks are
// those of a build on the pool with every candidate who would join added.
// The candidates are free agents, whom a build that keeps places for the
// injured with a team never counts there (options.injured_with_team).
class IDEAL_ROSTER_MARKET {
public:
    enum ORDER {
        PITCHERS_BY_PITCHING,
        HITTERS_BY_OVERALL,
        HITTERS_BY_OFFENSIVE,
        PITCHERS_AGAINST_LEFT,
        BY_OVERALL,
        ORDER_COUNT
    };
    // The k-th joining candidate of the order (k at most one past the last
    // one given): his key and his place among those joined; false past the
    // last.
    virtual bool candidate(ORDER order, size_t k, uint64_t* key, uint32_t* joined) = 0;
    // The same for a merge that holds an entry keyed `above` of its own
    // (the pool's next): a candidate below it is not wanted yet, so the
    // market need not ask past it. 1 when the k-th candidate is given (his
    // key may lie below `above`), 0 past the last, and -1 when no
    // candidate left lies above it, *key then the highest key one left may
    // have (asked again for a lower key, it goes on from there). By default
    // every candidate is given as candidate() gives him.
    virtual int32_t candidate_above(ORDER order, size_t k, uint64_t /*above*/, uint64_t* key, uint32_t* joined)
    {
        return candidate(order, k, key, joined) ? 1 : 0;
    }
    // The joined candidates by place; the array stands for the whole build
    // and holds up to capacity() of them.
    virtual PLAYER* const* candidates() const = 0;
    virtual size_t capacity() const = 0;

protected:
    ~IDEAL_ROSTER_MARKET() = default;
};

class PTRARRAY;

// A list of free agents, each once, in every order a build reads, keyed by
// their values (which whoever joins a club's pool from the market carries
// as his scouted values): the same for every club, so made once and kept
// while the list and what the orders read of its players stand.
struct IDEAL_ROSTER_SHEET {
    // What the orders read of a listed player, as loaded in a few words
    // (the two blocks of four values that hold the offensive and the
    // pitching ones, then his id, the overall one and whether he pitches,
    // laid out as the check puts them together from his record), so that
    // checking a list of hundreds against it stays cheap. Aligned, so that
    // the check compares each half with the record in place.
    struct alignas(16) SEEN {
        uint64_t offensive_block = 0;
        uint64_t pitching_block = 0;
        int32_t id = 0;
        int16_t overall = 0;
        int16_t unused = 0;   // kept 0, as the check puts it
        int16_t pitcher = 0;  // 1 for a pitcher
        int16_t unused_tail[3] = {};
    };
    std::vector<const PLAYER*> listed;  // the list it was made from, gaps and all
    std::vector<PLAYER*> players;       // each listed player once, at his first place
    std::vector<SEEN> seen;             // by place in players
    std::vector<IDEAL_ROSTER_KEYED> orders[IDEAL_ROSTER_MARKET::ORDER_COUNT];  // slot: place in players
    // Whether an order's keys were all different at its make: the next make
    // then asks only its merged players' keys whether they tie.
    bool unique[IDEAL_ROSTER_MARKET::ORDER_COUNT] = {true, true, true, true, true};
    // Where each order reaches its keys below 0 (an order by value; the
    // order against left-handers: its end), as every build on it starts.
    size_t valued_end[IDEAL_ROSTER_MARKET::ORDER_COUNT] = {};

    // How many changes of what it reads of its players (SHEET_READS) there
    // had been when it was made or last found standing.
    uint64_t reads_seen = 0;

    // Whether it is still the sheet of the list: the same players in the
    // same places, with the same ids, pitchers and values.
    bool stands(const PTRARRAY& list) const;
    // The same answer, its players read again only when anyone's id,
    // position or values changed since it was made or last found standing.
    bool still_stands(const PTRARRAY& list);
    // The same answer for a list known to hold the players in the places
    // the sheet was made from.
    bool players_still_stand();
    void make(const PTRARRAY& list);

    // The slots, the highest id first (of an id shared, the later slot
    // first), as far as the builds on the sheet have read them: a build
    // gives those its club leaves unvalued in that order, and on a day
    // several affiliates read the same sheet that far. The next slot is
    // drawn into them (false when all are in); a make starts them over.
    const std::vector<uint32_t>& slots_by_id() const { return by_id.slots; }
    bool draw_next_by_id() const;

private:
    bool lists_same(const PTRARRAY& list) const;
    bool players_stand() const;

    // Drawn from a table by id, walked down from the highest, where the ids
    // lie close enough together, else sorted whole; read only through the
    // sheet's kept ids, which stand for every build on it.
    struct BY_ID {
        std::vector<uint32_t> slots;
        std::vector<uint32_t> slot_by_id;  // by id less the lowest; none: UINT32_MAX
        size_t walk = 0;                   // the places of the table not walked yet
        bool started = false;
    };
    mutable BY_ID by_id;
};

// A club's market on a sheet: each player of it is asked the club's
// questions (ask) the first time an order of the build reaches him, and
// joins the pool as he would have had the whole sheet been asked before
// the build, as long as nothing ask reads changes while the roster is
// built (a build only marks its pool's players) and no answer depends on
// who else was asked. A player the market values at none (an answer of
// JOINS_UNVALUED: his overall, offensive and pitching values -1) lies
// below every value of 0 or more, so such a player is given by an order
// by those values only once the sheet's entries of 0 or more in it are all
// read, and then with every joining player left, in order: the unvalued by
// id, the highest first, asked that far only.
class IDEAL_ROSTER_SHEET_MARKET : public IDEAL_ROSTER_MARKET {
public:
    // NOT_VALUED, a walk's answer only (never ask's): he does not join at
    // a value; whether he joins unvalued or not at all is asked in full
    // only when an order has to know.
    enum ANSWER : uint8_t { UNASKED, TURNED_AWAY, JOINS, JOINS_UNVALUED, NOT_VALUED };

    explicit IDEAL_ROSTER_SHEET_MARKET(const IDEAL_ROSTER_SHEET& sheet);
    bool candidate(ORDER order, size_t k, uint64_t* key, uint32_t* joined) final;
    int32_t candidate_above(ORDER order, size_t k, uint64_t above, uint64_t* key, uint32_t* joined) final;
    PLAYER* const* candidates() const final;
    size_t capacity() const final { return sheet.players.size(); }
    // Those who joined, in the order they were asked.
    const std::vector<PLAYER*>& joined_players() const;

protected:
    ~IDEAL_ROSTER_SHEET_MARKET() = default;
    // The club's answer for him: one who joins has his values as his
    // scouted ones, -1 for the three of an unvalued one.
    virtual ANSWER ask(PLAYER* player) = 0;
    // The first of an order's entries from `from` up to stop who is not
    // turned away (stop when all are): each one unasked on the way is asked
    // and, turned away, noted so in answers (by slot). The entry found
    // hands back his answer in *fresh when he was asked here, not yet
    // noted; UNASKED when it stood before. Most entries of a walk are
    // turned away: a market whose questions are its own walks them with
    // ask in line (pass_asking), whose questions may answer NOT_VALUED
    // (noted so, and passed over like the unvalued by an order by value).
    virtual const IDEAL_ROSTER_KEYED* pass_turned_away(const IDEAL_ROSTER_KEYED* from,
                                                       const IDEAL_ROSTER_KEYED* stop, uint8_t* answers,
                                                       ANSWER* fresh)
    {
        return pass_asking(from, stop, answers, fresh, [this](PLAYER* p) { return ask(p); });
    }
    template <class ASK>
    const IDEAL_ROSTER_KEYED* pass_asking(const IDEAL_ROSTER_KEYED* e, const IDEAL_ROSTER_KEYED* stop,
                                          uint8_t* answers, ANSWER* fresh, ASK&& ask_him) const
    {
        PLAYER* const* const players = sheet.players.data();
        for (; e != stop; ++e) {
            const auto was = ANSWER(answers[e->slot]);
            if (was == UNASKED) {
                const ANSWER a = ask_him(players[e->slot]);
                if (a == TURNED_AWAY) {
                    answers[e->slot] = TURNED_AWAY;
                    continue;
                }
                if (a == NOT_VALUED) {
                    answers[e->slot] = NOT_VALUED;
                    not_valued_noted = true;
                    if (passing_by_value)
                        continue;
                    *fresh = UNASKED;
                    return e;
                }
                *fresh = a;
                return e;
            } else if (was != TURNED_AWAY && !(was == NOT_VALUED && passing_by_value)) {
                *fresh = UNASKED;
                return e;
            }
        }
        return stop;
    }

private:
    ANSWER answer(uint32_t slot);
    int32_t reach(ORDER order, size_t k, uint64_t above, uint64_t* key, uint32_t* joined);
    void give_the_rest(ORDER order);
    bool give_next_of_the_rest(ORDER order);
    uint32_t next_unvalued(ORDER order);
    size_t next_joining_below_zero(ORDER order);

    const IDEAL_ROSTER_SHEET& sheet;
    // Whether the walk in hand is of an order by value, which gives nobody
    // answered NOT_VALUED before its entries of 0 or more are read; and
    // whether any walk answered so.
    bool passing_by_value = false;
    mutable bool not_valued_noted = false;
    struct WORK;
    static WORK& reused_work();  // between clubs: it runs to the market's size
    WORK& work;
};

// A pitcher's starter grade as a caller asked it before the build, as the
// builder asks it: whether rate_as_starting_pitcher for the team's league,
// not by potential, reaches IDEAL_STARTER_GRADE.
struct IDEAL_ROSTER_STARTER {
    const PLAYER* player = nullptr;
    bool starter = false;
};

// The roster build_ideal_roster gives for the pool with the market's
// joining candidates added (the usual orders only). graded, when given,
// holds the starter grades the caller asked of some of the pool's
// pitchers for the same team, with nothing they read changed since: the
// build takes them instead of asking again.
void build_ideal_roster_with_market(const std::vector<PLAYER*>& pool, IDEAL_ROSTER_MARKET& market, const TEAM& team,
                                    const LEAGUE& league, bool designated_hitter, std::vector<PLAYER*>* roster,
                                    const IDEAL_ROSTER_OPTIONS& options,
                                    const std::vector<IDEAL_ROSTER_STARTER>* graded = nullptr);

// What the builder asks of a player, worked out the first time it asks.
struct IDEAL_ROSTER_FACTS {
    uint32_t build = 0;       // the build they were asked in (a kept base's: always good)
    bool pitcher = false;
    int8_t foreign = -1;      // a foreigner for the team: 1 or 0, -1 not asked yet
    int8_t starter = -1;      // starter grade reaches a starter's: 1 or 0, -1 not asked yet
    bool best_known = false;
    int16_t best = 0;         // his best position
    uint16_t rated = 0;       // bit p: his fielding rating at p asked
    uint16_t plays = 0;       // bit p: it is above IDEAL_FIELDING_RATING
};

// A pool kept for many ideal rosters that each add a few players to it: its
// orders keyed once and sorted once, the whole overall order and the
// left-handers' only the first time a roster on it reads them
// (overall_sorted and left_handers_sorted tell), and each player's answers
// to the builder's questions kept as they are first asked. It holds while none of its
// players' scouted values, ratings, positions, injuries, nations or
// roster places change and for the team, league and designated-hitter
// rule it was kept for (the usual roster's options only).
struct IDEAL_ROSTER_BASE {
    bool known = false;
    const TEAM* team = nullptr;
    const LEAGUE* league = nullptr;
    bool designated_hitter = false;
    std::vector<PLAYER*> players;
    std::vector<PLAYER*> members;  // the players sorted, to tell who is in it
    std::vector<IDEAL_ROSTER_FACTS> facts;
    std::vector<IDEAL_ROSTER_KEYED> overall, pitching, offensive, left_handers, injured;
    std::vector<IDEAL_ROSTER_KEYED> hitters;  // the overall order's players who are no pitchers
    bool left_handers_sorted = false;
    bool overall_sorted = false;

    bool holds(const PLAYER* p) const;
};

// Keeps the pool as the base of ideal rosters for the team.
void keep_ideal_roster_base(const std::vector<PLAYER*>& pool, const TEAM& team, const LEAGUE& league,
                            bool designated_hitter, IDEAL_ROSTER_BASE* base);
// The ideal roster of the base's pool with the added players (none of them
// in it): the roster and marks build_ideal_roster gives for the whole pool.
void build_ideal_roster_on(IDEAL_ROSTER_BASE& base, const std::vector<PLAYER*>& added,
                           std::vector<PLAYER*>* roster);

// The organisation's own side of TEAM::would_make_roster, kept for a run of
// candidates from outside the organisation: its players' scaled scouted
// values and the pool they make, kept as the base of the candidates' ideal
// rosters from the third candidate that needs a build on (most are answered
// from the bare roster without one; the first two are built alone). It
// holds while the run changes nobody's ratings, roster places, injuries or
// contracts (a waiver pass only marks claims) and lives inside one
// SCOUTED_VALUES_STEP; a changed organisation list or another viewer is
// worked out afresh. The waiver players the team has claimed are gathered
// once too: a caller that claims (or otherwise moves a claim) calls
// forget_claims.
struct ORGANIZATION_FIT {
    bool known = false;
    int32_t viewer = 0;
    std::vector<PLAYER*> players;  // the organisation list it was worked out for
    std::vector<PLAYER_VALUES> values;
    std::vector<int16_t> overall_before;
    std::vector<PLAYER*> pool;  // those of them not out long, in list order
    IDEAL_ROSTER_BASE base;
    bool claims_known = false;
    std::vector<PLAYER*> claimed;  // the waiver players claimed by the team, in list order
    std::vector<PLAYER*> roster;   // each candidate's roster, its room kept
    uint32_t values_serial = 0;    // the roster test that left its players holding the kept values (0: none)

    void forget_claims() { claims_known = false; }
};
