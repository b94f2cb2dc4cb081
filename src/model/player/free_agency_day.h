#pragma once
// The daily free-agency step's memory of each free agent's scouting grades:
// his ratings stand still while the clubs shop, and every club's scan asks
// the deal each free agent would take.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/league/league_value.h"
#include "model/player/player.h"
#include "platform/ptrarray.h"

class WORLD_SETTINGS;

// What is kept of a player by his id (the day's memos, the deals carried
// to the next day, the priced value blocks) is kept only below this id: a
// damaged id far past any world's players must not claim the memory of a
// list that long.
constexpr int32_t KEPT_BY_ID_LIMIT = 1 << 22;

// Opens a scope of a kind that nests, where the outermost one counts: true,
// with a fresh serial (never 0) in open, when none was open.
inline bool open_outermost_scope(uint32_t& last_serial, uint32_t& open)
{
    if (open != 0)
        return false;
    if (++last_serial == 0)
        last_serial = 1;
    open = last_serial;
    return true;
}

// Gives an open scope of that kind a fresh serial (nothing when none is
// open): whatever was kept under the old one is asked afresh.
inline void renew_open_scope(uint32_t& last_serial, uint32_t& open)
{
    if (open == 0)
        return;
    if (++last_serial == 0)
        last_serial = 1;
    open = last_serial;
}

// While one lives, PLAYER::get_rating_20_80 keeps each player's grades for
// what they were worked out for, the deals and pitcher roles below are kept
// too, and so are the clubs' scouted views (scouted_working_values.h);
// outside it every request works them out.
// Nested scopes share the outermost one.
class FREE_AGENCY_DAY {
public:
    FREE_AGENCY_DAY();
    ~FREE_AGENCY_DAY();
    FREE_AGENCY_DAY(const FREE_AGENCY_DAY&) = delete;
    FREE_AGENCY_DAY& operator=(const FREE_AGENCY_DAY&) = delete;

private:
    bool outermost = false;
};

// While one lives, no league's samples change (nothing rebuilds a league's
// values): a grade against them searches each league's samples kept in
// order instead of walking them all. Unlike a free-agency day it keeps no
// grade, so ratings, clubs, positions and roles may change under it.
// Nested scopes share the outermost one.
class STEADY_LEAGUE_SAMPLES {
public:
    STEADY_LEAGUE_SAMPLES();
    ~STEADY_LEAGUE_SAMPLES();
    STEADY_LEAGUE_SAMPLES(const STEADY_LEAGUE_SAMPLES&) = delete;
    STEADY_LEAGUE_SAMPLES& operator=(const STEADY_LEAGUE_SAMPLES&) = delete;

private:
    bool outermost = false;
};

// A league's samples are being rebuilt: the orders kept of them are checked
// against their samples again at the next grade, also within an open scope.
void note_league_samples_rebuilt();

// How many rebuilds of any league's samples were noted: a rebuild may keep
// a list's storage and count, so what is kept of a list is checked against
// its samples again after one.
uint32_t league_samples_rebuilds();

// How many grades against a league's samples were worked out rather than
// taken from those kept with the samples in order.
uint64_t league_grades_worked_out();

// A sample as one word: its code and value, or a word no sample gives for
// an empty entry.
inline uint64_t league_sample_word(const LEAGUE_VALUE* sample)
{
    return sample ? uint64_t(sample->position_class) << 32 | uint32_t(sample->value) : UINT64_MAX;
}

// A list of league samples as last read by value, with the scopes, rebuild
// count, storage and count it was read under: while all of those hold, the
// samples stand still and are not read again.
struct LEAGUE_SAMPLES_SNAPSHOT {
    uint64_t scopes = 0;
    uint32_t rebuilds = 0;
    int32_t count = 0;
    void* const* data = nullptr;
    std::vector<uint64_t> words;

    // Whether the list reads as the words (a negative count as none).
    bool same_as(const PTRARRAY& samples) const
    {
        if (words.size() != size_t(samples.count < 0 ? 0 : samples.count))
            return false;
        for (int32_t i = 0; i < samples.count; ++i)
            if (league_sample_word(static_cast<const LEAGUE_VALUE*>(samples.data[i])) != words[size_t(i)])
                return false;
        return true;
    }

    // Reads the list again unless nothing it was read under moved: true
    // when it now reads otherwise than the last time. The test is made in
    // line: the carried answers and the grading lists ask it at nearly
    // every question, and nearly always nothing moved.
    bool renew(const PTRARRAY& samples, uint64_t scopes_now, uint32_t rebuilds_now)
    {
        if (scopes == scopes_now && rebuilds == rebuilds_now && data == samples.data && count == samples.count)
            return false;
        return read_again(samples, scopes_now, rebuilds_now);
    }

private:
    // renew's reading, once something the list was read under moved.
    [[gnu::noinline]] bool read_again(const PTRARRAY& samples, uint64_t scopes_now, uint32_t rebuilds_now)
    {
        scopes = scopes_now;
        rebuilds = rebuilds_now;
        data = samples.data;
        count = samples.count;
        if (same_as(samples))
            return false;
        words.clear();
        for (int32_t i = 0; i < samples.count; ++i)
            words.push_back(league_sample_word(static_cast<const LEAGUE_VALUE*>(samples.data[i])));
        return true;
    }
};

// The open free-agency day's and steady-samples scope's serials as one
// word: the samples are read under it.
uint64_t open_samples_scopes();

// A reader's look at a list of league samples. The readers of a list (the
// grading lists, the carried answers' epochs) share one reading of it by
// value, made as a snapshot makes it: once under the open scopes, and again
// after a rebuild or a change of the list's storage.
struct LEAGUE_SAMPLES_READ {
    // What the reader last looked under: while all of it holds, the list
    // has not moved since.
    uint64_t scopes = 0;
    uint32_t rebuilds = 0;
    int32_t count = 0;
    void* const* data = nullptr;
    uint32_t place = 0;       // of the shared reading (0: none yet)
    uint32_t generation = 0;  // of the shared reading as last looked at (0: never)
};

// league_samples_moved's look at the shared reading, once something the
// reader last looked under moved.
bool league_samples_looked_at_again(const PTRARRAY& samples, LEAGUE_SAMPLES_READ& read, uint64_t scopes_now,
                                    uint32_t rebuilds_now);

// Whether the list reads otherwise than when the reader last looked at it
// (always at its first look), under the open scopes and the rebuilds
// noted. In line: nearly every look finds that nothing moved.
inline bool league_samples_moved(const PTRARRAY& samples, LEAGUE_SAMPLES_READ& read, uint64_t scopes_now,
                                 uint32_t rebuilds_now)
{
    if (read.generation != 0 && read.scopes == scopes_now && read.rebuilds == rebuilds_now &&
        read.data == samples.data && read.count == samples.count)
        return false;
    return league_samples_looked_at_again(samples, read, scopes_now, rebuilds_now);
}

// Leagues as answers carried from day to day last read them: an epoch per
// league and kind of samples it reads (its current, its potential or both),
// which changes whenever those samples or the league's facts those answers
// read (its references, parent, year, state, level and pitching averages)
// read otherwise. The samples are read by value (league_samples_moved)
// once per open day and steady-samples scope, and again after a rebuild or
// a change of their storage; the facts once per steady-leagues serial (no
// league is revalued while one is open), and at every asking outside one.
class LEAGUE_EPOCHS {
public:
    static constexpr int32_t CURRENT = 0;
    static constexpr int32_t POTENTIAL = 1;
    static constexpr int32_t BOTH = 2;

    // Out of line: an entry is known only where the epochs are read.
    LEAGUE_EPOCHS();
    ~LEAGUE_EPOCHS();
    LEAGUE_EPOCHS(const LEAGUE_EPOCHS&) = delete;
    LEAGUE_EPOCHS& operator=(const LEAGUE_EPOCHS&) = delete;

    // The league's epoch for the kind as it reads now (never 0).
    uint32_t of(const LEAGUE& league, int32_t kind);
    // Forgets every league (another game's).
    void clear();

private:
    struct FACTS;
    struct ENTRY;
    std::vector<ENTRY> entries_;
    uint32_t last_ = 0;
};

// The open day's serial, 0 when none is open: what is kept for a day is
// kept under it.
uint32_t open_free_agency_day_serial();

// The open day, if any, goes on under a fresh serial (see
// renew_open_keep_scopes in scouted_working_values.h).
void renew_open_free_agency_day();

// A free agent's deal by his worth for the open day, kept with everything
// of his it read: a value, his position or role changed starts it over.
// Kept at 32 bytes, so that a memo is found by a shift.
struct DAY_DEAL {
    uint32_t day = 0;
    int32_t league_id = 0;      // the top league asked for
    int32_t own_league_id = 0;  // his, whose grades it read
    uint8_t position = 0;
    uint8_t role = 0;
    uint8_t service_years = 0;
    int16_t age = 0;
    int16_t talent_value = 0;
    int16_t overall_value = 0;
    bool known = false;
    bool filled = false;  // his totals were filled on the way
    int8_t deal = 0;
    int8_t spare[4] = {};
};
static_assert(sizeof(DAY_DEAL) == 32);

// A fresh memo of the day and top league for what of him a deal reads,
// no answer kept yet.
inline DAY_DEAL day_deal_as_he_is(const PLAYER& player, uint32_t day, int32_t league_id)
{
    DAY_DEAL memo;
    memo.day = day;
    memo.league_id = league_id;
    memo.own_league_id = player.league_id;
    memo.position = player.position;
    memo.role = player.role;
    memo.service_years = player.mlb_service_years;
    memo.age = player.age;
    memo.talent_value = player.values.talent_value;
    memo.overall_value = player.values.overall_value;
    return memo;
}

// The day's kept deals by player id, as the market walks read them in line
// (market_walk_prefetch.h): valid until the next deal is asked, which may
// grow them.
struct KEPT_DEALS {
    const DAY_DEAL* memos = nullptr;
    size_t count = 0;
    uint32_t day = 0;  // the open day, 0 when none is open
};
KEPT_DEALS kept_deals_of_day();

// How many free agents' deals by worth were worked out rather than carried
// from an earlier day.
uint64_t free_agent_deals_worked_out();

// The rating options a 20-80 grade reads, a bit each.
constexpr uint32_t RATING_OPTION_COMPLETE_SCOUTING = 1;
constexpr uint32_t RATING_OPTION_ALL_PLAYERS = 2;
constexpr uint32_t RATING_OPTION_AI_BASED = 4;
constexpr uint32_t RATING_OPTION_POTENTIAL_BELOW_ACTUAL = 8;
constexpr uint32_t RATING_OPTION_ALL = 15;

// The rating options the settings set now, a bit each (0 without settings).
uint32_t rating_options_of(const WORLD_SETTINGS* settings);

// What of a player a contract demand is worked from that may move within a
// free-agency day: a signing or an extension (his status and running
// salary), a mended position or role, a repriced value, a change of
// service time (under the generation). The demands kept for the day hold
// it in their keys.
struct DAY_DEMAND_STATE {
    static constexpr uint32_t FREE_AGENT = 1;
    static constexpr uint32_t DRAFT_ELIGIBLE = 2;

    uint32_t day = 0;
    uint32_t service_generation = 0;
    int32_t current_salary = 0;
    int32_t overall_value = 0;
    int32_t talent_value = 0;
    int32_t position = 0;
    int32_t role = 0;
    int32_t service_years = 0;
    uint32_t status = 0;  // FREE_AGENT, DRAFT_ELIGIBLE

    static DAY_DEMAND_STATE of(const PLAYER& player, uint32_t day);
    bool operator==(const DAY_DEMAND_STATE&) const = default;
};

// What an answer built on a player's grades of the open day was worked out
// for: the day, the league that grades him, his club and own league, his
// position and role. A signing or a move changes his club and league, a
// roster decision his position or role: any of them asks afresh.
struct DAY_GRADE_KEY {
    uint32_t day = 0;
    int32_t league_id = 0;
    int32_t team_id = 0;
    int32_t own_league_id = 0;
    uint8_t position = 0;
    uint8_t role = 0;

    // In line: the market walks read it of every free agent whose kept
    // answer they check, for every club, every day.
    static DAY_GRADE_KEY of(const PLAYER& player, uint32_t day, int32_t league_id)
    {
        DAY_GRADE_KEY key;
        key.day = day;
        key.league_id = league_id;
        key.team_id = player.team_id;
        key.own_league_id = player.league_id;
        key.position = player.position;
        key.role = player.role;
        return key;
    }
    // Whether of(player, day, league_id) would give this key, asked field by
    // field in place: the memo's look-up asks it on every grade.
    bool holds(const PLAYER& player, uint32_t day_now, int32_t league_now) const
    {
        return day == day_now && league_id == league_now && team_id == player.team_id &&
               own_league_id == player.league_id && position == player.position && role == player.role;
    }
    bool operator==(const DAY_GRADE_KEY&) const = default;
};
static_assert(sizeof(DAY_GRADE_KEY) == 20, "of and holds name every field of the key");

// The grade of the player kept for the open day, the top league grading
// him, the options and the kind: false when none is kept or no day is
// open; keep stores it (nothing outside a day).
bool kept_rating_20_80_in_day(const PLAYER& player, int32_t league_id, uint32_t options, bool overall,
                              int32_t* grade);
void keep_rating_20_80_in_day(const PLAYER& player, int32_t league_id, uint32_t options, bool overall,
                              int32_t grade);
// A grade worked out afresh, kept as keep_rating_20_80_in_day keeps it and,
// for a potential grade, with the current grade it was worked out from, at
// one look-up of his memo.
void keep_worked_out_grades_in_day(const PLAYER& player, int32_t league_id, uint32_t options, bool overall,
                                   int32_t grade, int32_t current);

// His current and potential 20-80 grades under the top league (as
// PLAYER::get_rating_20_80 gives them, in that order). Those worked out
// afresh join the deal he carries from day to day while its key reads as
// he did: a later day that carries the deal keeps them as well. False when
// both came from what the day keeps, without asking him (which may fill
// caches of his).
bool current_and_potential_grades(PLAYER& player, const LEAGUE& league, int32_t (&grade)[2]);

// The totals update_current_stats_summary leaves for a league of the season
// year: this season's, or the last when he has no games this season. Within
// an open day a fill leaves totals that still carry the mark it left for the
// day and year as they are (his lines stand still while a day is open, and
// any write of the totals forgets it): a deal kept for the day finds them so.
void fill_current_stats_totals(PLAYER& player, int32_t season_year);

// The mark fill_current_stats_totals leaves for the season year and the
// open day (day 0: none is open), unlike any mark of another day or year.
// An open day's mark is never 0, the mark of totals written since a fill.
inline uint64_t current_stats_totals_mark(uint32_t day, int32_t season_year)
{
    return uint64_t(day) << 32 | uint32_t(season_year);
}
uint64_t current_stats_totals_mark(int32_t season_year);

// The role a pitcher's current stats summary gives him for the league
// (his lines and ratings stand still as well): the one kept for the open
// day, or 0 when none is kept or no day is open; keep stores it (nothing
// outside a day).
int32_t kept_pitcher_role_in_day(const PLAYER& player, int32_t for_league_id);
void keep_pitcher_role_in_day(const PLAYER& player, int32_t for_league_id, int32_t role);
