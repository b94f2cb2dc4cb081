/*
 * Builds and tears down a league with the records it owns, and answers questions about its
 * structure. A league holds sub-leagues, these hold divisions, and divisions hold team ids; the
 * team queries walk that tree and turn ids into TEAM pointers through either the current or the
 * creation database. The constructor allocates the records and gives the owning lists their delete
 * callbacks, which must match the entry types because the lists store untyped pointers. Two kinds
 * of random number are kept apart: daily seeds come from duva_rand, while the newspaper numbers
 * are computed without drawing from it.
 */
#include "model/league/league.h"

#include "model/contracts/player_involvement_list.h"
#include "model/database/database.h"
#include "model/league/career_record_book.h"
#include "model/league/league_accomplishment.h"
#include "model/league/league_historical_lineup.h"
#include "model/league/league_historical_transaction.h"
#include "model/league/league_history.h"
#include "model/league/league_history_note.h"
#include "model/league/league_trans.h"
#include "model/league/league_value.h"
#include "model/player/batting_stats.h"
#include "model/player/free_agency_day.h"
#include "model/player/fielding_stats.h"
#include "model/player/pitching_stats.h"
#include "model/season/playoff_series.h"
#include "model/team/record_book.h"
#include "model/team/team.h"
#include "model/transactions/draft.h"
#include "model/transactions/rule5_draft.h"
#include "platform/game_random.h"
#include "model/world/world.h"
#include "platform/game_random.h"
#include "platform/image.h"

namespace {

// These helpers cast the untyped entry back to its real type, so that the right destructor runs.
// The header only forward-declares many of these classes; the includes above supply the full
// definitions that delete needs.
void delete_team_id(void* item) { delete static_cast<int32_t*>(item); }
void delete_division(void* item) { delete static_cast<DIVISION*>(item); }
void delete_sub_league(void* item) { delete static_cast<SUB_LEAGUE*>(item); }
void delete_origin(void* item) { delete static_cast<PLAYER_ORIGIN*>(item); }
void delete_image(void* item) { delete static_cast<IMAGE*>(item); }
void delete_series(void* item) { delete static_cast<PLAYOFF_SERIES*>(item); }
void delete_history(void* item) { delete static_cast<LEAGUE_HISTORY*>(item); }
void delete_accomplishment(void* item) { delete static_cast<LEAGUE_ACCOMPLISHMENT*>(item); }
void delete_trans(void* item) { delete static_cast<LEAGUE_TRANS*>(item); }
void delete_historical_transaction(void* item)
{
    delete static_cast<LEAGUE_HISTORICAL_TRANSACTION*>(item);
}
void delete_historical_lineup(void* item) { delete static_cast<LEAGUE_HISTORICAL_LINEUP*>(item); }
void delete_history_note(void* item) { delete static_cast<LEAGUE_HISTORY_NOTE*>(item); }
void delete_value(void* item) { delete static_cast<LEAGUE_VALUE*>(item); }

// Appends the teams of the tree that resolve in the database, in tree order.
void append_teams(const LEAGUE* league, const DATABASE* database, PTRARRAY* list)
{
    // Without a database no id can be resolved, so the list stays as the caller left it. Null
    // sub-leagues and divisions are stepped over rather than ending the walk, and an id listed
    // twice adds its team twice.
    if (!database)
        return;
    for (int32_t s = 0; s < league->sub_leagues.count; ++s) {
        const SUB_LEAGUE* sub_league = static_cast<const SUB_LEAGUE*>(league->sub_leagues.get(s));
        if (!sub_league)
            continue;
        for (int32_t d = 0; d < sub_league->divisions.count; ++d) {
            const DIVISION* division = static_cast<const DIVISION*>(sub_league->divisions.get(d));
            if (!division)
                continue;
            for (int32_t i = 0; i < division->team_ids.count; ++i) {
                TEAM* team = database->get_team(division->get_team_id(i));
                if (team)
                    list->add(team);
            }
        }
    }
}

// 1 + r * 10,000,000 / 32767 for a draw r, capped at 10,000,000.
int32_t draw_daily_seed()
{
    constexpr int64_t seed_max = 10000000;
    // The product needs 64 bits: 32767 * 10,000,000 is far beyond int32_t. A draw of 0 gives 1, a
    // draw of 1 gives 306, and the top draw gives 10,000,001, which is why the cap follows.
    int64_t seed = 1 + static_cast<int64_t>(duva_rand()) * seed_max / DUVA_RAND_MAX;
    return static_cast<int32_t>(seed > seed_max ? seed_max : seed);
}

// An array passed here decays to a pointer, so nothing checks count against its real length; pass
// the constant the array was declared with. Each slot is nulled after its delete.
template <typename T>
void delete_lines(T** lines, int count)
{
    for (int i = 0; i < count; ++i) {
        delete lines[i];
        lines[i] = nullptr;
    }
}

}  // namespace

DIVISION::DIVISION()
{
    team_ids.delete_callback = delete_team_id;
}

DIVISION::~DIVISION() = default;

// The list stores pointers, so the id gets its own allocation, which delete_team_id later frees.
bool DIVISION::add_team_id(int32_t team_id)
{
    int32_t* entry = new int32_t(team_id);
    // A refused entry never came under the list's ownership and has to be freed here, or it would
    // leak.
    if (team_ids.add(entry))
        return true;
    delete entry;
    return false;
}

int32_t DIVISION::get_team_id(int32_t index) const
{
    // A missing entry reads as 0, so a caller cannot tell it from a stored id of 0.
    const int32_t* entry = static_cast<const int32_t*>(team_ids.get(index));
    return entry ? *entry : 0;
}

SUB_LEAGUE::SUB_LEAGUE()
{
    // Ownership nests: a league's list deletes sub-leagues, whose lists delete divisions, whose
    // lists delete the ids. The teams themselves are not part of this chain.
    divisions.delete_callback = delete_division;
}

SUB_LEAGUE::~SUB_LEAGUE() = default;

DIVISION* SUB_LEAGUE::get_division(int32_t index) const
{
    return static_cast<DIVISION*>(divisions.get(index));
}

// The league's own draws come from neither of the game's sequences: a
// newspaper layout must change no later result of the simulation, and no
// value a test has scripted for the next game draw.
void LEAGUE::draw_random_values()
{
    // The id fills the upper half and the year the lower, so league 3 in 2013 and league 2013 in
    // year 3 start from different states. The uint32_t casts keep a negative value from spreading
    // its sign bits into the other half.
    uint64_t state = (uint64_t(uint32_t(league_id)) << 32) ^ uint32_t(season_year);
    // Reading the draw count ties the result to how far the game has run without consuming a draw.
    // The multiplication may wrap, which is well defined for unsigned values.
    state ^= duva_draw_count() * 0x9E3779B97F4A7C15ull;
    // The last draw goes into the next, so a second draw in a quiet world
    // still gives new numbers.
    for (int32_t value : random_values)
        state = state * 31 + uint32_t(value);
    // This is the SplitMix64 generator: the state advances by a fixed odd step and a copy of it is
    // scrambled. It must run after the loop above, since it overwrites the old values that loop
    // reads.
    for (int32_t& value : random_values) {
        state += 0x9E3779B97F4A7C15ull;
        uint64_t z = state;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        z ^= z >> 31;
        // The remainder is 0 to 9,999,999, so adding 1 gives 1 to 10,000,000, which fits int32_t.
        value = int32_t(z % 10000000u) + 1;
    }
}

// Allocates first, then sets list callbacks, then defaults. A record constructor that starts
// drawing from duva_rand would shift the daily seeds drawn at the end.
LEAGUE::LEAGUE()
{
    // The owned records, in the order the league has always made them.
    amateur_draft = new DRAFT;
    inaugural_draft = new DRAFT;
    free_agent_draft = new DRAFT;
    rule5_draft = new RULE5_DRAFT;
    season_records = new RECORD_BOOK;
    game_records = new RECORD_BOOK;
    career_records = new CAREER_RECORD_BOOK;
    // The loop variable is a reference to the pointer, so the new object lands in the array; a
    // plain pointer copy would leave the slot null and leak the object.
    for (BATTING_STATS*& line : season_batting)
        line = new BATTING_STATS;
    season_pitching = new PITCHING_STATS;
    last_season_pitching = new PITCHING_STATS;
    for (FIELDING_STATS*& line : season_fielding)
        line = new FIELDING_STATS;
    for (FIELDING_STATS*& line : exhibition_fielding)
        line = new FIELDING_STATS;
    stats_baseline_batting = new BATTING_STATS;
    for (FIELDING_STATS*& line : stats_baseline_fielding)
        line = new FIELDING_STATS;
    total_batting = new BATTING_STATS;
    total_pitching = new PITCHING_STATS;
    total_fielding = new FIELDING_STATS;
    for (FIELDING_STATS*& line : working_fielding)
        line = new FIELDING_STATS;

    // Only lists that own their entries get a callback. Lists of references, such as
    // waiver_players and free_agent_players, go without one because their objects belong
    // elsewhere.
    sub_leagues.delete_callback = delete_sub_league;
    playoff_series.delete_callback = delete_series;
    histories.delete_callback = delete_history;
    accomplishments.delete_callback = delete_accomplishment;
    transactions.delete_callback = delete_trans;
    historical_transactions.delete_callback = delete_historical_transaction;
    historical_lineups.delete_callback = delete_historical_lineup;
    // The leading :: is required: inside the class the plain name finds the static member
    // LEAGUE::delete_history_note, whose parameter is not void*.
    history_notes.delete_callback = ::delete_history_note;
    league_values_current.delete_callback = delete_value;
    league_values_potential.delete_callback = delete_value;
    logo_images.delete_callback = delete_image;
    origin_default.delete_callback = delete_origin;
    origin_draft_pool.delete_callback = delete_origin;
    origin_intl_established.delete_callback = delete_origin;
    origin_intl.delete_callback = delete_origin;

    name = abbr;
    logo_file.empty();

    for (int r = 0; r < LEAGUE_PLAYOFF_ROUNDS; ++r) {
        // Index 0 is the first round, so the series lengths run 5, 7, 7 and so on, while the names
        // count from 1: "Round 1" to "Round 50".
        round_best_of[r] = r == 0 ? 5 : 7;
        round_home_pattern[r] = 3;
        round_matchup[r] = 0;
        round_names[r].set("Round ");
        round_names[r].append_int(r + 1);
    }

    // The arguments run month, year, day: this is 5 June 2013.
    draft_date.set_date(6, 2013, 5);
    rule_5_draft_date.set_date(12, 2013, 1);
    roster_expand_date.set_date(9, 2013, 1);
    intl_fa_reveal_date.set_date(7, 2013, 1);

    for (BATTING_STATS* line : season_batting)
        line->clear();
    season_pitching->clear();

    pitcher_award_name.set("Outstanding Pitcher Award");
    hitter_award_name.set("Outstanding Hitter Award");
    rookie_award_name.set("Newcomer of the Year Award");
    defense_award_name.set("Glove Wizard Award");

    amateur_draft->draft_type = DRAFT_TYPE_FIRST_YEAR;
    inaugural_draft->draft_type = DRAFT_TYPE_INAUGURAL;
    inaugural_draft->serpentine = 1;
    free_agent_draft->draft_type = DRAFT_TYPE_FREE_AGENT;

    // Drawn last: the draws before them belong to other records.
    draw_daily_seeds();
}

LEAGUE::~LEAGUE()
{
    // Null unless the cache was built, and deleting null does nothing.
    delete player_involvement_cache;
    sub_leagues.clear();
    clear_playoff_series();
    accomplishments.clear();
    transactions.clear();
    clear_league_values();
    historical_transactions.clear();
    historical_lineups.clear();
    histories.clear();
    delete game_records;
    game_records = nullptr;
    delete season_records;
    season_records = nullptr;
    delete career_records;
    career_records = nullptr;
    player_list_cache.clear();
    logo_images.clear();

    // Every record allocated in the constructor needs its counterpart in this destructor, with the
    // same array length constant.
    delete_lines(working_fielding, LEAGUE_FIELDING_LINES);
    delete total_fielding;
    delete total_pitching;
    delete total_batting;
    delete_lines(stats_baseline_fielding, LEAGUE_FIELDING_LINES);
    delete stats_baseline_batting;
    delete_lines(season_fielding, LEAGUE_FIELDING_LINES);
    delete_lines(exhibition_fielding, LEAGUE_FIELDING_LINES);
    delete last_season_pitching;
    delete season_pitching;
    delete_lines(season_batting, LEAGUE_BATTING_LINES);
    delete rule5_draft;
    delete free_agent_draft;
    delete inaugural_draft;
    delete amateur_draft;
    history_notes.clear();
}

SUB_LEAGUE* LEAGUE::get_sub_league(int32_t index) const
{
    return static_cast<SUB_LEAGUE*>(sub_leagues.get(index));
}

int32_t LEAGUE::count_sub_leagues() const
{
    int32_t n = 0;
    // Stops at the first null, so a null in slot 1 of three gives 1, although the team queries
    // would still visit slot 2.
    while (get_sub_league(n))
        ++n;
    return n;
}

DIVISION* LEAGUE::get_division(int32_t sub_league_index, int32_t division_index) const
{
    const SUB_LEAGUE* sub_league = get_sub_league(sub_league_index);
    return sub_league ? sub_league->get_division(division_index) : nullptr;
}

LEAGUE_HISTORY* LEAGUE::find_history(int32_t year) const
{
    // Scans the whole list in stored order and assumes no sorting by year; with two entries for a
    // year the earlier one in the list is returned.
    for (int32_t i = 0; i < histories.count; ++i) {
        LEAGUE_HISTORY* history = static_cast<LEAGUE_HISTORY*>(histories.get(i));
        if (history && history->year == year)
            return history;
    }
    return nullptr;
}

void LEAGUE::get_teams(PTRARRAY* list, bool clear) const
{
    if (!list)
        return;
    // Emptying comes before the database is looked at, so with clear set and no current database
    // the caller gets an empty list, not stale teams.
    if (clear)
        list->remove_all();
    append_teams(this, current_database, list);
}

void LEAGUE::get_teams_of_sub_league(PTRARRAY* list, int32_t sub_league_index) const
{
    if (!list)
        return;
    // Emptied ahead of the index and database checks, so each early return below leaves an empty
    // list.
    list->remove_all();
    // -1 alone means every sub-league; another negative index names none.
    if (sub_league_index == -1) {
        append_teams(this, current_database, list);
        return;
    }
    const SUB_LEAGUE* sub_league = get_sub_league(sub_league_index);
    if (!sub_league || !current_database)
        return;
    for (int32_t d = 0; d < sub_league->divisions.count; ++d) {
        const DIVISION* division = sub_league->get_division(d);
        if (!division)
            continue;
        for (int32_t i = 0; i < division->team_ids.count; ++i) {
            TEAM* team = current_database->get_team(division->get_team_id(i));
            if (team)
                list->add(team);
        }
    }
}

void LEAGUE::get_teams_from_creation_database(PTRARRAY* list) const
{
    if (!list)
        return;
    list->remove_all();
    // Same walk as get_teams, but the ids are looked up in another database, so the two results
    // can differ for one league.
    append_teams(this, creation_database, list);
}

void LEAGUE::clear_league_values()
{
    league_values_current.remove_all();
    league_values_potential.remove_all();
    // Called after both lists are empty. The destructor comes through here too, so this also runs
    // while a league is being deleted.
    note_league_samples_rebuilt();
}

void LEAGUE::clear_playoff_series()
{
    playoff_series.remove_all();
    champion_team_id = 0;
}

void LEAGUE::draw_daily_seeds()
{
    // Calls duva_rand once per seed, so unlike draw_random_values this moves the shared sequence
    // on by five draws.
    for (int32_t& seed : daily_seeds)
        seed = draw_daily_seed();
}

LEAGUE* get_parent_league(int32_t league_id, DATABASE* database)
{
    if (!database || !database->world)
        return nullptr;
    LEAGUE* league = database->world->get_league(league_id);
    // Climbs one level only: the parent's own parent is not followed. If the parent id finds no
    // league, that result is returned, not the league first asked for.
    if (league && league->parent_league_id > 0)
        return database->world->get_league(league->parent_league_id);
    return league;
}

// A team operation kept with the league code.
int TEAM::count_affiliates() const
{
    int n = 0;
    // Gaps do not end the count: slots 12, 0, 31 give 2.
    for (int32_t id : affiliates)
        if (id > 0)
            ++n;
    return n;
}

bool PLAYOFF_SLOT::get_from_data_device(DATA_DEVICE* device)
{
    // The order is that of the record, not of the members, and must match put_to_data_device: 4 +
    // 2 + 5 * 1 = 11 bytes. Reading stops at the first failure, leaving the fields before it
    // already changed, so a slot is not usable after false.
    return read_long(device, &league_id) && read_short(device, &seed) && read_char(device, &sub_league)
        && read_char(device, &division) && read_char(device, &position) && read_char(device, &wildcard)
        && read_char(device, &bye);
}

bool PLAYOFF_SLOT::put_to_data_device(DATA_DEVICE* device) const
{
    // A failed write ends the chain, so false can leave part of a record on the device.
    return write_long(device, league_id) && write_short(device, seed) && write_char(device, sub_league)
        && write_char(device, division) && write_char(device, position) && write_char(device, wildcard)
        && write_char(device, bye);
}
