/*
 * Gives tests one uniform way to call the many column lists of the dump. Some classes have a
 * function that takes only the table, others one that also takes a table type; typed binds that
 * type, so both kinds fit LIST. schemas pairs each callable with the table name and the expected
 * number of columns. A test walks the vector, builds a table under the name, runs the list on it
 * and compares the field count. The entries' order is also the order in which the golden text is
 * put together.
 */
#pragma once
// The dump's tables with the column list and table type each driver uses
// and the column count the list gives (the drivers' added war, zr and body
// apart), for the tests that walk every list (test code only).

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "model/contracts/trade.h"
#include "model/exchange/sqldb_table.h"
#include "model/league/league.h"
#include "model/league/league_event.h"
#include "model/league/player_league_leader.h"
#include "model/mail/mail_message.h"
#include "model/player/batting_stats.h"
#include "model/player/fielding_stats.h"
#include "model/player/pitching_stats.h"
#include "model/player/player.h"
#include "model/player/player_sub_records.h"
#include "model/player/stat_records.h"
#include "model/season/scheduled_game.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/staff/team_history.h"
#include "model/team/team.h"
#include "model/world/geography.h"
#include "model/world/park.h"

namespace dump_schemas {

using LIST = std::function<bool(SQLDB_TABLE*)>;

// The function is a template argument and the type a normal one, so a schema row reads like a
// call. For example, typed on PLAYER's list with 3 gives a LIST that calls that list with type 3,
// the players_fielding columns. Only functions with exactly this signature fit; a list without a
// type goes into the row directly.
template <bool (*F)(SQLDB_TABLE*, int32_t)>
LIST typed(int32_t type)
{
    // The type is captured by value, because the callable is stored in the static vector and
    // outlives this call.
    return [type](SQLDB_TABLE* table) { return F(table, type); };
}

// One row of the walk. The three members are filled by position in schemas(), so their order here
// must match the order in the rows.
struct SCHEMA {
    // Becomes the name of the SQLDB_TABLE, and with it the dump file's name and the heading in the
    // golden text. The rows use string literals, so the pointer stays valid for the whole run.
    const char* table;
    // Already bound to its type where the class needs one, so callers pass the table alone.
    LIST list;
    // Counts all fields in the table after the list has run, including the columns a class puts in
    // front of each of its types. The three record tables show it: team_record has 9 with 1 shared
    // column, team_history_record 13 with 5 and human_manager_history_record 14 with 6, which
    // leaves 8 of their own each time. A column added to a shared part therefore changes the count
    // of each table of that class.
    size_t columns;
};

// The tables, each with the list and type its driver uses and its column
// count as the list gives it (the drivers' added war, zr and body apart).
inline const std::vector<SCHEMA>& schemas()
{
    // Built on the first call and kept for the process, so callers may hold on to the reference.
    // Adding, removing or moving a row changes the golden text and needs that file rewritten; a
    // changed column list needs its count here adjusted as well. The type numbers are the ones the
    // class's list function switches on, so renumbering there must be followed here. The tests for
    // refused types also rely on where each class's numbers end.
    static const std::vector<SCHEMA> all = {
        {"players_individual_batting_stats", INDIVIDUAL_BATTING_STATS::sqldb_create_fields_list_in_table_object, 5},
        {"players_at_bat_batting_stats", SHORT_BATTING_STATS::sqldb_create_fields_list_in_table_object, 20},
        {"players_career_batting_stats", BASIC_BATTING_STATS::sqldb_create_fields_list_in_table_object, 31},
        {"league_history_batting_stats", BATTING_STATS::sqldb_create_fields_list_in_table_object, 41},
        {"players_career_pitching_stats", BASIC_PITCHING_STATS::sqldb_create_fields_list_in_table_object, 50},
        {"league_history_pitching_stats", PITCHING_STATS::sqldb_create_fields_list_in_table_object, 72},
        {"players_career_fielding_stats", BASIC_FIELDING_STATS::sqldb_create_fields_list_in_table_object, 24},
        {"league_history_fielding_stats", FIELDING_STATS::sqldb_create_fields_list_in_table_object, 30},
        {"players_awards", PLAYER_AWARD::sqldb_create_fields_list_in_table_object, 10},
        {"players_league_leader", PLAYER_LEAGUE_LEADER::sqldb_create_fields_list_in_table_object, 7},
        {"players_streak", PLAYER_STREAK::sqldb_create_fields_list_in_table_object, 7},
        {"players", typed<PLAYER::sqldb_create_fields_list_in_table_object>(0), 99},
        {"players_batting", typed<PLAYER::sqldb_create_fields_list_in_table_object>(1), 35},
        {"players_pitching", typed<PLAYER::sqldb_create_fields_list_in_table_object>(2), 55},
        {"players_fielding", typed<PLAYER::sqldb_create_fields_list_in_table_object>(3), 31},
        {"players_roster_status", typed<PLAYER::sqldb_create_fields_list_in_table_object>(4), 38},
        {"players_contract", typed<PLAYER::sqldb_create_fields_list_in_table_object>(5), 30},
        {"players_contract_extension", typed<PLAYER::sqldb_create_fields_list_in_table_object>(6), 30},
        {"players_value", typed<PLAYER::sqldb_create_fields_list_in_table_object>(7), 24},
        {"players_scouted_ratings", typed<PLAYER::sqldb_create_fields_list_in_table_object>(8), 109},
        {"coaches", COACH::sqldb_create_fields_list_in_table_object, 76},
        {"games", typed<SCHEDULED_GAME::sqldb_create_fields_list_in_table_object>(0), 22},
        {"games_score", typed<SCHEDULED_GAME::sqldb_create_fields_list_in_table_object>(1), 4},
        {"parks", PARK::sqldb_create_fields_list_in_table_object, 90},
        {"team_history", typed<TEAM_HISTORY::sqldb_create_fields_list_in_table_object>(0), 16},
        {"team_history_batting_stats", typed<TEAM_HISTORY::sqldb_create_fields_list_in_table_object>(1), 42},
        {"team_history_pitching_stats", typed<TEAM_HISTORY::sqldb_create_fields_list_in_table_object>(2), 73},
        {"team_history_fielding_stats_stats", typed<TEAM_HISTORY::sqldb_create_fields_list_in_table_object>(3), 26},
        {"team_history_record", typed<TEAM_HISTORY::sqldb_create_fields_list_in_table_object>(4), 13},
        {"team_history_financials", typed<TEAM_HISTORY::sqldb_create_fields_list_in_table_object>(5), 35},
        {"teams", typed<TEAM::sqldb_create_fields_list_in_table_object>(0), 26},
        {"team_batting_stats", typed<TEAM::sqldb_create_fields_list_in_table_object>(1), 40},
        {"team_pitching_stats", typed<TEAM::sqldb_create_fields_list_in_table_object>(2), 71},
        {"team_bullpen_pitching_stats", typed<TEAM::sqldb_create_fields_list_in_table_object>(3), 71},
        {"team_starting_pitching_stats", typed<TEAM::sqldb_create_fields_list_in_table_object>(4), 71},
        {"team_fielding_stats_stats", typed<TEAM::sqldb_create_fields_list_in_table_object>(5), 24},
        {"team_record", typed<TEAM::sqldb_create_fields_list_in_table_object>(6), 9},
        {"team_financials", typed<TEAM::sqldb_create_fields_list_in_table_object>(7), 29},
        {"team_last_financials", typed<TEAM::sqldb_create_fields_list_in_table_object>(8), 26},
        {"team_affiliations", typed<TEAM::sqldb_create_fields_list_in_table_object>(9), 2},
        {"team_roster", typed<TEAM::sqldb_create_fields_list_in_table_object>(10), 3},
        {"team_roster_staff", typed<TEAM::sqldb_create_fields_list_in_table_object>(11), 14},
        {"human_managers", typed<HUMAN_MANAGER::sqldb_create_fields_list_in_table_object>(0), 33},
        {"human_manager_history", typed<HUMAN_MANAGER::sqldb_create_fields_list_in_table_object>(1), 14},
        {"human_manager_history_batting_stats", typed<HUMAN_MANAGER::sqldb_create_fields_list_in_table_object>(2),
         44},
        {"human_manager_history_pitching_stats", typed<HUMAN_MANAGER::sqldb_create_fields_list_in_table_object>(3),
         75},
        {"human_manager_history_fielding_stats_stats",
         typed<HUMAN_MANAGER::sqldb_create_fields_list_in_table_object>(4), 27},
        {"human_manager_history_record", typed<HUMAN_MANAGER::sqldb_create_fields_list_in_table_object>(5), 14},
        {"human_manager_history_financials", typed<HUMAN_MANAGER::sqldb_create_fields_list_in_table_object>(6), 24},
        {"continents", CONTINENT::sqldb_create_fields_list_in_table_object, 6},
        {"nations", NATION::sqldb_create_fields_list_in_table_object, 14},
        {"states", STATE::sqldb_create_fields_list_in_table_object, 6},
        {"cities", CITY::sqldb_create_fields_list_in_table_object, 9},
        {"language_data", GEOGRAPHIC_BASE::sqldb_create_fields_list_in_table_object, 4},
        {"league_events", LEAGUE_EVENT::sqldb_create_fields_list_in_table_object, 8},
        {"leagues", typed<LEAGUE::sqldb_create_fields_list_in_table_object>(0), 165},
        {"messages", MAIL_MESSAGE::sqldb_create_fields_list_in_table_object, 26},
        {"trade_history", TRADE_LOG::sqldb_create_fields_list_in_table_object, 27},
    };
    // The vector is const because all tests in the process share it; a test that needs a variant
    // has to build its own row.
    return all;
}

}  // namespace dump_schemas
