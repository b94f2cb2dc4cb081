// The drivers of the dump's tables: each names its table, lets the record
// class lay down the columns, and writes the rows of the game's records.
// Every value goes to the table object through its typed setters, which
// escape it for the file's dialect and keep it plain for binding.

#include <cstdint>
#include <set>

#include "model/contracts/trade.h"
#include "model/database/database.h"
#include "model/exchange/db_dump_engine.h"
#include "model/exchange/sqldb_table.h"
#include "model/league/league.h"
#include "model/league/league_event.h"
#include "model/league/league_history.h"
#include "model/league/player_league_leader.h"
#include "model/league/standings.h"
#include "model/mail/mail_message.h"
#include "model/player/batting_stats.h"
#include "model/player/fielding_stats.h"
#include "model/player/pitching_stats.h"
#include "model/player/player.h"
#include "model/player/player_sql_rows.h"
#include "model/player/player_sub_records.h"
#include "model/player/stat_records.h"
#include "model/player/stat_sql_rows.h"
#include "model/season/scheduled_game.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/staff/human_manager_sql_rows.h"
#include "model/staff/scouted_ratings.h"
#include "model/staff/scouting_report.h"
#include "model/staff/team_history.h"
#include "model/team/team.h"
#include "model/team/team_sql_rows.h"
#include "model/world/geography.h"
#include "model/world/park.h"
#include "model/world/world.h"
#include "platform/message_boxes.h"
#include "platform/option_list.h"

namespace {

// The cast is unchecked: T has to be the type the list holds or a base its pointers can be read
// as. PLACES_IN_USE relies on this to read players, coaches and managers as PERSON, and
// dump_nations to read places as GEOGRAPHIC_BASE.
template <class T>
T* item(const PTRARRAY& list, int32_t i)
{
    return static_cast<T*>(list.get(i));
}

// The ratings a player shows, kept while the dump loads the view its
// options ask for, so that the game shows what it showed before.
struct SHOWN_RATINGS {
    // The copy is taken on construction, so the object has to be created before any ratings are
    // loaded into the player.
    explicit SHOWN_RATINGS(PLAYER* shown) : player(shown), kept(*shown) {}
    // Restoring in the destructor covers each way out of the block, including the continue taken
    // when a scout has no view of the player.
    ~SHOWN_RATINGS() { kept.put_back(player); }
    // A copy would put the ratings back a second time, at the end of its own life, over whatever
    // the player shows by then.
    SHOWN_RATINGS(const SHOWN_RATINGS&) = delete;
    SHOWN_RATINGS& operator=(const SHOWN_RATINGS&) = delete;

    // Holds copies of the fourteen rating groups that loading a view may overwrite. A new group
    // has to be added in three places, namely the members, the constructor and put_back, or a dump
    // would leave it changed in the running game.
    struct GROUPS {
        explicit GROUPS(const PLAYER& p)
            : batting_overall(p.batting_ratings_overall), batting_vsr(p.batting_ratings_vsr),
              batting_vsl(p.batting_ratings_vsl), batting_talent(p.batting_ratings_talent),
              batting_misc(p.batting_ratings_misc), pitching_overall(p.pitching_ratings_overall),
              pitching_vsr(p.pitching_ratings_vsr), pitching_vsl(p.pitching_ratings_vsl),
              pitching_talent(p.pitching_ratings_talent), pitching_misc(p.pitching_ratings_misc),
              pitches(p.pitching_ratings_pitches), pitches_talent(p.pitching_ratings_pitches_talent),
              fielding(p.fielding_ratings), running(p.running_ratings)
        {
        }
        void put_back(PLAYER* p) const
        {
            p->batting_ratings_overall = batting_overall;
            p->batting_ratings_vsr = batting_vsr;
            p->batting_ratings_vsl = batting_vsl;
            p->batting_ratings_talent = batting_talent;
            p->batting_ratings_misc = batting_misc;
            p->pitching_ratings_overall = pitching_overall;
            p->pitching_ratings_vsr = pitching_vsr;
            p->pitching_ratings_vsl = pitching_vsl;
            p->pitching_ratings_talent = pitching_talent;
            p->pitching_ratings_misc = pitching_misc;
            p->pitching_ratings_pitches = pitches;
            p->pitching_ratings_pitches_talent = pitches_talent;
            p->fielding_ratings = fielding;
            p->running_ratings = running;
        }
        // The types are taken from PLAYER itself, so the copies follow when the type of a group
        // changes there.
        decltype(PLAYER::batting_ratings_overall) batting_overall;
        decltype(PLAYER::batting_ratings_vsr) batting_vsr;
        decltype(PLAYER::batting_ratings_vsl) batting_vsl;
        decltype(PLAYER::batting_ratings_talent) batting_talent;
        decltype(PLAYER::batting_ratings_misc) batting_misc;
        decltype(PLAYER::pitching_ratings_overall) pitching_overall;
        decltype(PLAYER::pitching_ratings_vsr) pitching_vsr;
        decltype(PLAYER::pitching_ratings_vsl) pitching_vsl;
        decltype(PLAYER::pitching_ratings_talent) pitching_talent;
        decltype(PLAYER::pitching_ratings_misc) pitching_misc;
        decltype(PLAYER::pitching_ratings_pitches) pitches;
        decltype(PLAYER::pitching_ratings_pitches_talent) pitches_talent;
        decltype(PLAYER::fielding_ratings) fielding;
        decltype(PLAYER::running_ratings) running;
    };
    PLAYER* player;
    GROUPS kept;
};

// Decides whether the scouted ratings table gets a row per scout or a single view. Without a world
// the answer is no.
bool world_scouting_on(const WORLD* world)
{
    return world && world->settings.complete_scouting;
}

// The ids the game's records refer to: the cities and nations "in use".
// Cities are birthplaces of players, coaches and human managers and the
// teams' cities; nations are those persons' nations, the teams', the
// leagues' (a deleted league names none) and the parks'. Deleted persons,
// teams and parks still count: their ids stay in the game.
struct PLACES_IN_USE {
    // The ids go in as the records hold them, and the sets drop the repeats. The drivers only ask
    // whether a place's id is present, so an id that matches no place has no effect.
    std::set<int32_t> cities;
    std::set<int32_t> nations;

    explicit PLACES_IN_USE(const DATABASE& database)
    {
        // The three lists hold different classes, but the birthplace and the nation are members of
        // their common base, so one loop reads them all.
        for (const PTRARRAY* people : {&database.players, &database.coaches, &database.human_managers}) {
            for (int32_t i = 0; i < people->count; i++) {
                if (const PERSON* person = item<PERSON>(*people, i)) {
                    cities.insert(person->city_of_birth_id);
                    nations.insert(person->nation_id);
                }
            }
        }
        for (int32_t i = 0; i < database.teams.count; i++) {
            if (const TEAM* team = item<TEAM>(database.teams, i)) {
                cities.insert(team->city_id);
                nations.insert(team->nation_id);
            }
        }
        const WORLD* world = database.world;
        for (int32_t i = 0; world && i < world->leagues.count; i++) {
            const LEAGUE* league = item<LEAGUE>(world->leagues, i);
            if (league && !league->deleted)
                nations.insert(league->nation_id);
        }
        for (int32_t i = 0; i < database.parks.count; i++) {
            if (const PARK* park = item<PARK>(database.parks, i))
                nations.insert(park->nation_id);
        }
    }
};

// The table names of the typed drivers, by table type.
constexpr const char* player_tables[] = {
    "players",          "players_batting",            "players_pitching",
    "players_fielding", "players_roster_status",      "players_contract",
    "players_contract_extension", "players_value",    "players_scouted_ratings",
};
// The order is fixed by dump_entry, which passes the switch id less 46 as the index: switch 55
// gives 9, team_affiliations, and 56 gives 10, team_roster. dump_teams tests for these two
// numbers, so a name put in between would shift them.
constexpr const char* team_tables[] = {
    "teams",          "team_batting_stats",        "team_pitching_stats",   "team_bullpen_pitching_stats",
    "team_starting_pitching_stats", "team_fielding_stats_stats", "team_record", "team_financials",
    "team_last_financials", "team_affiliations", "team_roster", "team_roster_staff",
};
// Indexed by the switch id less 58, so switches 58 to 63 pick entries 0 to 5.
constexpr const char* team_history_tables[] = {
    "team_history",      "team_history_batting_stats", "team_history_pitching_stats",
    "team_history_fielding_stats_stats", "team_history_record", "team_history_financials",
};
// Indexed by the switch id less 17. Entry 0 is the managers' own table, and the rest are written
// from the seasons of their job history.
constexpr const char* human_manager_tables[] = {
    "human_managers",
    "human_manager_history",
    "human_manager_history_batting_stats",
    "human_manager_history_pitching_stats",
    "human_manager_history_fielding_stats_stats",
    "human_manager_history_record",
    "human_manager_history_financials",
};
constexpr const char* game_tables[] = {"games", "games_score"};

// The name of a table type, or the driver's error box and null.
template <size_t N>
const char* typed_table_name(const char* const (&names)[N], int32_t table_type, const char* driver)
{
    // The cast turns a negative type into a very large number, -1 into 4294967295, so one
    // comparison rejects both ends of the range. N comes from the array itself and follows when a
    // name is added.
    if (static_cast<uint32_t>(table_type) < N)
        return names[table_type];
    error_msgbox((std::string("DB_DUMP_ENGINE::") + driver + " - unknown table type").c_str());
    return nullptr;
}

// One row per record of the list that fill sets and passes.
template <class RECORD, class FILL>
void write_rows(DB_DUMP_ENGINE* engine, SQLDB_TABLE* table, const PTRARRAY& records, FILL&& fill)
{
    // fill both sets the values and decides: when it returns false no row is written. This lets
    // callers put a filter in front of the copy with &&, and lets the language_data driver write
    // several rows of its own and return false.
    for (int32_t i = 0; i < records.count; i++) {
        RECORD* record = item<RECORD>(records, i);
        if (record && fill(*record))
            engine->write_insert(table);
    }
}

// As write_rows, for the long place lists: after a row at a position that
// is a multiple of 500 the user may cancel, which ends the table there.
template <class RECORD, class FILL>
void write_rows_polled(DB_DUMP_ENGINE* engine, SQLDB_TABLE* table, const PTRARRAY& records, FILL&& fill)
{
    // The position counts list entries, not rows written. With 1,200 entries all kept, the user is
    // asked after positions 500 and 1000. If the entry at 500 is filtered out, that poll does not
    // take place, as continue comes first.
    for (int32_t i = 0; i < records.count; i++) {
        RECORD* record = item<RECORD>(records, i);
        if (!record || !fill(*record))
            continue;
        engine->write_insert(table);
        // Position 0 is ruled out because it is a multiple of 500 as well. A false answer leaves
        // just this loop, and the caller still ends the table with the rows written so far.
        if (i > 0 && i % 500 == 0 && !engine->poll_cancel())
            break;
    }
}

// The roster lists of team_roster by list_id 1 to 4.
constexpr int team_roster_lists[] = {ROSTER_ALL, ROSTER_ACTIVE, ROSTER_40_MAN, ROSTER_DL60};

}  // namespace

// Only the state 1 counts as on, and an engine without settings has each switch off.
bool DB_DUMP_ENGINE::switch_on(int32_t switch_id) const
{
    return settings && settings->get_state(switch_id) == 1;
}

// Maps a switch to its driver and returns the driver's result. Single ids are handled by the
// cases. The blocks of related tables come after them, where the distance from the block's first
// id becomes the table type.
bool DB_DUMP_ENGINE::dump_entry(int32_t switch_id)
{
    switch (switch_id) {
    case 3:
        return dump_leagues(0);
    case 4:
        return dump_league_events();
    case 7:
    case 8:
    case 9:
    case 36:
    case 37:
    case 38:
    case 39:
    case 40:
    case 41:
    case 42:
    case 43:
    case 44:
    case 45:
        return dump_statistics(switch_id);
    case 15:
    case 16:
        return dump_games(switch_id - 15);
    case 24:
        return dump_coaches();
    case 25:
        return dump_parks();
    case 26:
        return dump_nations();
    case 27:
        return dump_cities();
    case 5:
        return dump_league_history();
    case 6:
        return dump_league_history_all_star();
    case 10:
        return dump_league_playoff_fixtures();
    case 11:
        return dump_league_playoffs();
    case 12:
        return dump_sub_leagues();
    case 13:
        return dump_divisions();
    case 14:
        return dump_team_relations();
    case 77:
        return dump_projected_starting_pitchers();
    case 80:
        return dump_game_logs();
    // The scouted ratings are player table type 8 but have a switch outside the block 28 to 35,
    // which covers types 0 to 7, so they need a case of their own.
    case 71:
        return dump_players(8);
    case 76:
        return dump_trade_history();
    case 78:
        return dump_messages();
    default:
        break;
    }
    if (switch_id >= 17 && switch_id <= 23)
        return dump_human_managers(switch_id - 17);
    if (switch_id >= 28 && switch_id <= 35)
        return dump_players(switch_id - 28);
    if (switch_id >= 46 && switch_id <= 57)
        return dump_teams(switch_id - 46);
    if (switch_id >= 58 && switch_id <= 63)
        return dump_team_history(switch_id - 58);
    // A switch id with no table.
    return false;
}

// Writes the nine player tables, one for each type. Types 1 to 3 are written with the ratings view
// that the options ask for, and type 8 can give a row per scout. For these the player is changed
// for a moment and put back, so the running game keeps its display.
bool DB_DUMP_ENGINE::dump_players(int32_t table_type)
{
    const char* name = typed_table_name(player_tables, table_type, "dump_players");
    if (!name)
        return false;
    SQLDB_TABLE table(name);
    PLAYER::sqldb_create_fields_list_in_table_object(&table, table_type);
    if (!begin_table(&table))
        return false;
    const PTRARRAY& players = current_database->players;
    const WORLD* world = current_database->world;
    const bool shown_ratings = table_type >= 1 && table_type <= 3;
    // When both switches are on, the agency's view wins. Here 0 stands for the true ratings and -2
    // for none, while the column written by dump_leagues uses -2 for true and 0 for none, so the
    // two numberings must not be mixed.
    const int32_t view = switch_on(DUMP_SWITCH_AGENCY_RATINGS)   ? SCOUT_ID_AGENCY
                         : switch_on(DUMP_SWITCH_TRUE_RATINGS) ? 0
                                                        : -2;
    // Hidden and deleted players are left out of all tables of this driver. Whether retired ones
    // are kept depends on the table, hence the second argument.
    const auto wanted = [&](const PLAYER* player, bool not_retired) {
        return player && !player->deleted && !player->hidden && !(not_retired && player->retired);
    };
    if (table_type == 8 && world_scouting_on(world)) {
        // One row for every view a scout has of a player: the agency's
        // first, then each organisation's scouting director's, in team
        // order. Affiliates share their parent's director and all-star
        // teams scout nobody, so neither adds rows of its own.
        std::vector<int32_t> scouts{SCOUT_ID_AGENCY};
        for (int32_t i = 0; i < current_database->teams.count; i++) {
            const TEAM* team = item<TEAM>(current_database->teams, i);
            if (!team || team->deleted || team->allstar_team || team->parent_team_id != 0)
                continue;
            // A director id of 0 or less means the team has none, and then it adds no view.
            const int32_t director = team->get_scouting_director();
            if (director > 0)
                scouts.push_back(director);
        }
        // Scouts are the outer loop, so the rows come grouped by scout. With the agency and two
        // directors, a player gets up to three rows, one in each group.
        for (const int32_t scout : scouts) {
            for (int32_t i = 0; i < players.count; i++) {
                PLAYER* player = item<PLAYER>(players, i);
                if (!wanted(player, true))
                    continue;
                const SHOWN_RATINGS kept(player);
                // A scout who has no ratings for this player gives no row. The guard declared
                // above still puts back whatever the attempt may have changed.
                if (!load_scouted_ratings(player->id, scout))
                    continue;
                player->sqldb_copy_values_into_table_object(&table, 8);
                // Set after the record's own copy, so that the scout of this pass is the value
                // that stands in the row.
                table.set_long("scouting_coach_id", scout);
                write_insert(&table);
            }
        }
        // Leaves here, so the single-view loop below does not add the players a second time.
        return end_table();
    }
    // Without the complete scouting system there is one view: what each
    // player shows now, with no scout named.
    for (int32_t i = 0; i < players.count; i++) {
        PLAYER* player = item<PLAYER>(players, i);
        // Types 4 to 7, which are roster status, contract, contract extension and value, leave out
        // retired players. The other types that reach this loop keep them.
        if (!wanted(player, table_type >= 4 && table_type <= 7))
            continue;
        if (shown_ratings) {
            // The view has to last just until the values are in the table object. The ratings are
            // back in place before write_insert is called, which works because the row is written
            // from the table and not from the player.
            const SHOWN_RATINGS kept(player);
            // The result of loading the agency's ratings is not looked at, so the player gets a
            // row in any case. Without either switch the ratings are cleared first, so the row
            // does not reveal what the game happens to show.
            if (view == 0)
                player->copy_ratings_to_listed();
            else if (view == SCOUT_ID_AGENCY)
                load_scouted_ratings(player->id, SCOUT_ID_AGENCY);
            else
                PLAYER::clear_displayed_ratings(player);
            player->sqldb_copy_values_into_table_object(&table, table_type);
        } else {
            player->sqldb_copy_values_into_table_object(&table, table_type);
        }
        write_insert(&table);
    }
    return end_table();
}

// Finds the switch in a list that pairs each table with the function that lays down its columns.
// The rows then come from the leagues' histories or from the players. An id that is not listed
// returns false without starting a table.
bool DB_DUMP_ENGINE::dump_statistics(int32_t switch_id)
{
    struct STAT_TABLE {
        int32_t switch_id;
        const char* name;
        // The record classes have column functions of the same shape, so a plain pointer to the
        // static function is enough to choose between them.
        bool (*columns)(SQLDB_TABLE*);
        const char* added_column;  // war or zr after the list
    };
    static constexpr STAT_TABLE stat_tables[] = {
        {7, "league_history_batting_stats", BATTING_STATS::sqldb_create_fields_list_in_table_object, nullptr},
        {8, "league_history_pitching_stats", PITCHING_STATS::sqldb_create_fields_list_in_table_object, nullptr},
        {9, "league_history_fielding_stats", FIELDING_STATS::sqldb_create_fields_list_in_table_object, nullptr},
        {36, "players_career_batting_stats", BASIC_BATTING_STATS::sqldb_create_fields_list_in_table_object, "war"},
        {37, "players_game_batting", BASIC_BATTING_STATS::sqldb_create_fields_list_in_table_object, nullptr},
        {38, "players_individual_batting_stats", INDIVIDUAL_BATTING_STATS::sqldb_create_fields_list_in_table_object,
         nullptr},
        {39, "players_at_bat_batting_stats", SHORT_BATTING_STATS::sqldb_create_fields_list_in_table_object, nullptr},
        {40, "players_career_pitching_stats", BASIC_PITCHING_STATS::sqldb_create_fields_list_in_table_object, "war"},
        {41, "players_game_pitching_stats", BASIC_PITCHING_STATS::sqldb_create_fields_list_in_table_object, nullptr},
        {42, "players_career_fielding_stats", BASIC_FIELDING_STATS::sqldb_create_fields_list_in_table_object, "zr"},
        {43, "players_awards", PLAYER_AWARD::sqldb_create_fields_list_in_table_object, nullptr},
        {44, "players_streak", PLAYER_STREAK::sqldb_create_fields_list_in_table_object, nullptr},
        {45, "players_league_leader", PLAYER_LEAGUE_LEADER::sqldb_create_fields_list_in_table_object, nullptr},
    };
    for (const STAT_TABLE& entry : stat_tables) {
        if (entry.switch_id != switch_id)
            continue;
        SQLDB_TABLE table(entry.name);
        entry.columns(&table);
        // The extra column is declared after those of the record class and so comes last. It has
        // to be there before begin_table, and dump_player_lines then fills it for switches 36, 40
        // and 42.
        if (entry.added_column)
            table.add_field(entry.added_column, SQL_FIELD_DOUBLE, 0, false, false);
        if (!begin_table(&table))
            return false;
        // Switches 7 to 9 are the league history tables and the ones above are the players'. What
        // the row writers return is not used, since end_table gives the result.
        if (switch_id <= 9)
            dump_league_history_lines(&table, switch_id);
        else
            dump_player_lines(&table, switch_id);
        return end_table();
    }
    return false;
}

bool DB_DUMP_ENGINE::dump_league_history_lines(SQLDB_TABLE* table, int32_t switch_id)
{
    const WORLD* world = current_database->world;
    for (int32_t i = 0; i < world->leagues.count; i++) {
        const LEAGUE* league = item<LEAGUE>(world->leagues, i);
        for (int32_t h = 0; league && h < league->histories.count; h++) {
            LEAGUE_HISTORY* history = item<LEAGUE_HISTORY>(league->histories, h);
            // Goes through all the slots of the history record and writes a row for each, whatever
            // the league's present number of sub-leagues. dump_league_history stops at the
            // league's count.
            for (int32_t sub = 0; history && sub < LEAGUE_HISTORY_SUB_LEAGUES; sub++) {
                if (switch_id == 7)
                    sqldb_copy_values_into_table_object(table, history->batting[sub]);
                else if (switch_id == 8)
                    sqldb_copy_values_into_table_object(table, history->pitching[sub]);
                else
                    sqldb_copy_values_into_table_object(table, history->fielding[sub], league->league_id,
                                                        history->year, sub);
                write_insert(table);
            }
        }
    }
    return true;
}

bool DB_DUMP_ENGINE::dump_player_lines(SQLDB_TABLE* table, int32_t switch_id)
{
    // A stored line without games is no row; the run's log tells how many
    // there were.
    const auto has_games = [this](const auto& line) {
        // Used for batting, pitching and fielding lines alike. In has_games(l) && copy an empty
        // line is counted and never reaches the copy. Lines of deleted players are not counted,
        // because those players are skipped before their lists are read.
        if (line.g != 0)
            return true;
        empty_stats_records++;
        return false;
    };
    // Hidden and retired players keep their statistics, awards, streaks and
    // leader entries in the dump; only deleted players have none.
    const PTRARRAY& players = current_database->players;
    for (int32_t i = 0; i < players.count; i++) {
        PLAYER* player = item<PLAYER>(players, i);
        if (!player || player->deleted)
            continue;
        // The copy functions take the player's id as an argument, next to the line itself.
        const int32_t id = player->id;
        switch (switch_id) {
        case 36:
            write_rows<BASIC_BATTING_STATS>(this, table, player->batting_lines, [&](const BASIC_BATTING_STATS& l) {
                if (!has_games(l))
                    return false;
                sqldb_copy_values_into_table_object(id, table, l);
                // War is calculated for split 1 only. The other splits are set to 0.0 and not left
                // alone, because the one table object serves all rows and must not pass on the
                // value of the row before.
                table->set_double("war", l.split_id == 1
                                             ? player->calc_batting_war(l.year, l.league_id, l.level_id, l.team_id, -1)
                                             : 0.0);
                return true;
            });
            break;
        case 37:
            write_rows<BASIC_BATTING_STATS>(this, table, player->batting_game_logs, [&](const BASIC_BATTING_STATS& l) {
                return has_games(l) && sqldb_copy_values_into_table_object(id, table, l);
            });
            break;
        case 38:
            write_rows<INDIVIDUAL_BATTING_STATS>(this, table, player->batting_vs_pitchers,
                [&](const INDIVIDUAL_BATTING_STATS& r) { return sqldb_copy_values_into_table_object(id, table, r); });
            break;
        case 39:
            write_rows<SHORT_BATTING_STATS>(this, table, player->plate_appearances,
                [&](const SHORT_BATTING_STATS& r) { return sqldb_copy_values_into_table_object(id, table, r); });
            break;
        case 40:
            write_rows<BASIC_PITCHING_STATS>(this, table, player->pitching_lines, [&](const BASIC_PITCHING_STATS& l) {
                if (!has_games(l))
                    return false;
                sqldb_copy_values_into_table_object(id, table, l);
                table->set_double("war", l.split_id == 1 ? player->calc_pitching_war(l.year, l.league_id, l.level_id,
                                                                                     l.team_id, -1)
                                                         : 0.0);
                return true;
            });
            break;
        case 41:
            write_rows<BASIC_PITCHING_STATS>(this, table, player->pitching_game_logs, [&](const BASIC_PITCHING_STATS& l) {
                    return has_games(l) && sqldb_copy_values_into_table_object(id, table, l);
                });
            break;
        case 42:
            write_rows<BASIC_FIELDING_STATS>(this, table, player->fielding_lines, [&](const BASIC_FIELDING_STATS& l) {
                if (!has_games(l))
                    return false;
                // The stored line's fields carry no column names: the
                // driver sets them itself.
                table->set_long("player_id", id);
                table->set_short("year", l.year);
                table->set_long("team_id", l.team_id);
                table->set_long("league_id", l.league_id);
                table->set_byte("level_id", l.level_id);
                table->set_byte("split_id", l.split_id);
                // These columns are set as short values from one list, so a new count needs one
                // more pair here and its column in the class's field list.
                const std::pair<const char*, int16_t> counts[] = {
                    {"position", l.position}, {"tc", l.tc},   {"a", l.a},       {"po", l.po},
                    {"er", l.er},             {"ip", l.ip},   {"g", l.g},       {"gs", l.gs},
                    {"e", l.e},               {"dp", l.dp},   {"tp", l.tp},     {"pb", l.pb},
                    {"sba", l.sba},           {"rto", l.rto}, {"ipf", l.ipf},   {"plays", l.plays},
                    {"plays_base", l.plays_base}, {"roe", l.roe},
                };
                for (const auto& [column, value] : counts)
                    table->set_short(column, value);
                // The zone rating of the line alone, against the league's
                // totals.
                FIELDING_STATS zone;
                // The order counts: the local object is cleared first, then the one line is added,
                // then the values relative to the league are worked out, and only after that is zr
                // read. Using a new object for each line keeps the lines from adding up.
                zone.clear();
                zone.add_with_zone_rating(l);
                zone.calc_league_relative_values();
                table->set_double("zr", zone.zr);
                return true;
            });
            break;
        case 43:
            write_rows<PLAYER_AWARD>(this, table, player->awards, [&](const PLAYER_AWARD& award) {
                return sqldb_copy_values_into_table_object(id, table, award);
            });
            break;
        case 44:
            write_rows<PLAYER_STREAK>(this, table, player->streaks, [&](const PLAYER_STREAK& streak) {
                return sqldb_copy_values_into_table_object(id, table, streak);
            });
            break;
        default:
            // Takes the one id left, 45. A new player table needs its own case above, or its
            // switch would write league leader entries.
            write_rows<PLAYER_LEAGUE_LEADER>(this, table, player->league_leader_entries, [&](const PLAYER_LEAGUE_LEADER& leader) {
                    return sqldb_copy_values_into_table_object(id, table, leader, leader.league_id);
                });
            break;
        }
    }
    return true;
}

bool DB_DUMP_ENGINE::dump_coaches()
{
    SQLDB_TABLE table("coaches");
    COACH::sqldb_create_fields_list_in_table_object(&table);
    if (!begin_table(&table))
        return false;
    write_rows<COACH>(this, &table, current_database->coaches, [&](const COACH& coach) {
        // The deleted flag is tested first, so the values of a deleted coach are never copied into
        // the table. The copy's own result then decides whether the row is written.
        return !coach.deleted && coach.sqldb_copy_values_into_table_object(&table);
    });
    return end_table();
}

bool DB_DUMP_ENGINE::dump_parks()
{
    SQLDB_TABLE table("parks");
    PARK::sqldb_create_fields_list_in_table_object(&table);
    if (!begin_table(&table))
        return false;
    write_rows<PARK>(this, &table, current_database->parks, [&](const PARK& park) {
        return !park.deleted && park.sqldb_copy_values_into_table_object(&table);
    });
    return end_table();
}

// Type 0 writes one row per game, played or not. Type 1 writes the line score of played games,
// with a row for each side of each inning.
bool DB_DUMP_ENGINE::dump_games(int32_t table_type)
{
    const char* name = typed_table_name(game_tables, table_type, "dump_games");
    if (!name)
        return false;
    SQLDB_TABLE table(name);
    SCHEDULED_GAME::sqldb_create_fields_list_in_table_object(&table, table_type);
    if (!begin_table(&table))
        return false;
    const PTRARRAY& games = current_database->world->scheduled_games;
    for (int32_t i = 0; i < games.count; i++) {
        const SCHEDULED_GAME* game = item<SCHEDULED_GAME>(games, i);
        if (!game || game->deleted)
            continue;
        if (table_type == 0) {
            game->sqldb_copy_values_into_table_object(&table, 0);
            write_insert(&table);
            continue;
        }
        if (!game->played)
            continue;
        // The line score keeps 40 innings a side; the dump writes 39.
        for (int32_t inning = 1; inning < SCHEDULED_GAME_INNINGS && inning <= game->innings; inning++) {
            for (int32_t side = 0; side < 2; side++) {
                table.set_long("game_id", game->game_id);
                table.set_byte("team", static_cast<uint8_t>(side));
                table.set_byte("inning", static_cast<uint8_t>(inning));
                table.set_byte("score", game->line_score[side][inning - 1]);
                write_insert(&table);
            }
        }
    }
    return end_table();
}

// Most types give one row per team. Affiliations and rosters are lists inside the team, so those
// two types write as many rows as there are filled entries, which may be none.
bool DB_DUMP_ENGINE::dump_teams(int32_t table_type)
{
    const char* name = typed_table_name(team_tables, table_type, "dump_teams");
    if (!name)
        return false;
    SQLDB_TABLE table(name);
    TEAM::sqldb_create_fields_list_in_table_object(&table, table_type);
    if (!begin_table(&table))
        return false;
    const PTRARRAY& teams = current_database->teams;
    for (int32_t i = 0; i < teams.count; i++) {
        TEAM* team = item<TEAM>(teams, i);
        if (!team || team->deleted)
            continue;
        if (table_type == 9) {
            for (const int32_t affiliate : team->affiliates) {
                // Entries of 0 or less are unused places in the affiliate list.
                if (affiliate <= 0)
                    continue;
                table.set_long("team_id", team->team_id);
                table.set_long("affiliated_team_id", affiliate);
                write_insert(&table);
            }
        } else if (table_type == 10) {
            // Slots are the outer loop, so the rows run through the four lists for slot 0, then
            // for slot 1, and so on. A player on several lists gets a row for each. Changing the
            // nesting would reorder the table.
            for (int32_t slot = 0; slot < TEAM_ROSTER_SLOTS; slot++) {
                for (int16_t list = 1; list <= 4; list++) {
                    // list_id starts at 1 and the array at 0, hence the list - 1.
                    const int32_t player_id = team->rosters[team_roster_lists[list - 1]][slot];
                    if (player_id <= 0)
                        continue;
                    table.set_long("team_id", team->team_id);
                    table.set_short("list_id", list);
                    table.set_long("player_id", player_id);
                    write_insert(&table);
                }
            }
        } else {
            sqldb_copy_values_into_table_object(table_type, team, &table);
            write_insert(&table);
        }
    }
    return end_table();
}

bool DB_DUMP_ENGINE::dump_team_history(int32_t table_type)
{
    const char* name = typed_table_name(team_history_tables, table_type, "dump_team_history");
    if (!name)
        return false;
    SQLDB_TABLE table(name);
    TEAM_HISTORY::sqldb_create_fields_list_in_table_object(&table, table_type);
    if (!begin_table(&table))
        return false;
    const PTRARRAY& teams = current_database->teams;
    for (int32_t i = 0; i < teams.count; i++) {
        const TEAM* team = item<TEAM>(teams, i);
        if (!team || team->deleted)
            continue;
        // Each season kept in the team's history is one row, so a team without past seasons adds
        // none. Seasons of deleted teams are left out with the team.
        write_rows<TEAM_HISTORY>(this, &table, team->history, [&](const TEAM_HISTORY& season) {
            return sqldb_copy_values_into_table_object(table_type, &table, season);
        });
    }
    return end_table();
}

bool DB_DUMP_ENGINE::dump_human_managers(int32_t table_type)
{
    const char* name = typed_table_name(human_manager_tables, table_type, "dump_human_managers");
    if (!name)
        return false;
    SQLDB_TABLE table(name);
    HUMAN_MANAGER::sqldb_create_fields_list_in_table_object(&table, table_type);
    if (!begin_table(&table))
        return false;
    const PTRARRAY& managers = current_database->human_managers;
    for (int32_t i = 0; i < managers.count; i++) {
        const HUMAN_MANAGER* manager = item<HUMAN_MANAGER>(managers, i);
        if (!manager || manager->deleted)
            continue;
        if (table_type == 0) {
            sqldb_copy_values_into_table_object(0, *manager, &table);
            write_insert(&table);
            continue;
        }
        // A manager's past jobs are stored as TEAM_HISTORY records too. Each gives one row, and
        // the manager is passed along with the season so that the row can say whose it is.
        write_rows<TEAM_HISTORY>(this, &table, manager->job_history, [&](const TEAM_HISTORY& season) {
            return sqldb_copy_values_into_table_object(table_type, *manager, &table, &season);
        });
    }
    return end_table();
}

bool DB_DUMP_ENGINE::dump_leagues(int32_t table_type)
{
    // There is one leagues table, so just type 0 is accepted, which is what dump_entry passes.
    if (table_type != 0) {
        error_msgbox("DB_DUMP_ENGINE::dump_leagues - unknown table type");
        return false;
    }
    SQLDB_TABLE table("leagues");
    LEAGUE::sqldb_create_fields_list_in_table_object(&table, 0);
    if (!begin_table(&table))
        return false;
    // Which ratings the player tables carry: the agency's (-1), the true
    // ones (-2) or none (0).
    const int32_t ratings_view = switch_on(DUMP_SWITCH_AGENCY_RATINGS) ? -1 : switch_on(DUMP_SWITCH_TRUE_RATINGS) ? -2 : 0;
    write_rows<LEAGUE>(this, &table, current_database->world->leagues, [&](LEAGUE& league) {
        if (league.deleted)
            return false;
        // The standings are worked out before the copy, so the row is filled from a league that is
        // up to date. This changes the league, which is why the record is not taken as const.
        calculate_standings(&league);
        league.sqldb_copy_values_into_table_object(&table, 0);
        table.set_long("scouting_coach_id", ratings_view);
        return true;
    });
    return end_table();
}

bool DB_DUMP_ENGINE::dump_league_events()
{
    SQLDB_TABLE table("league_events");
    LEAGUE_EVENT::sqldb_create_fields_list_in_table_object(&table);
    if (!begin_table(&table))
        return false;
    // No event is filtered out here by the driver. The result of the event's own copy decides
    // whether it gets a row.
    write_rows<LEAGUE_EVENT>(this, &table, current_database->world->league_events, [&](LEAGUE_EVENT& event) {
        return event.sqldb_copy_values_into_table_object(&table);
    });
    return end_table();
}

bool DB_DUMP_ENGINE::dump_messages()
{
    SQLDB_TABLE table("messages");
    MAIL_MESSAGE::sqldb_create_fields_list_in_table_object(&table);
    // Read once and used twice: the body column is declared and filled under the same flag, so a
    // value is never set for a column the table does not have.
    const bool with_body = switch_on(DUMP_SWITCH_MESSAGE_BODY);
    if (with_body)
        table.add_field("body", SQL_FIELD_MEMO, 0, false, false);
    if (!begin_table(&table))
        return false;
    write_rows<MAIL_MESSAGE>(this, &table, current_database->messages, [&](MAIL_MESSAGE& message) {
        message.sqldb_copy_values_into_table_object(&table);
        if (with_body)
            table.set_text("body", message.body_text()->c_str());
        return true;
    });
    return end_table();
}

bool DB_DUMP_ENGINE::dump_trade_history()
{
    SQLDB_TABLE table("trade_history");
    TRADE_LOG::sqldb_create_fields_list_in_table_object(&table);
    if (!begin_table(&table))
        return false;
    // Each entry is passed to its own copy function, and a row follows when that returns true.
    write_rows<TRADE_LOG>(this, &table, current_database->trade_history, [&](const TRADE_LOG& entry) {
        return entry.sqldb_copy_values_into_table_object(&table);
    });
    return end_table();
}

// One switch writes five tables: nations, states, continents, language_data and languages. Each is
// ended before the next begins. If one cannot be started the function returns false at once, and
// the tables already ended are left as they are.
bool DB_DUMP_ENGINE::dump_nations()
{
    const WORLD* world = current_database->world;
    const bool only_in_use = switch_on(DUMP_SWITCH_NATIONS_IN_USE);
    const PLACES_IN_USE in_use(*current_database);
    // The null test serves the states, which reach their nation through a pointer. With the switch
    // on, a state without a nation is dropped, and with it off the state is written without this
    // test.
    const auto nation_wanted = [&](const NATION* nation) {
        return nation && (!only_in_use || in_use.nations.count(nation->id) != 0);
    };
    bool written = true;

    SQLDB_TABLE nations("nations");
    NATION::sqldb_create_fields_list_in_table_object(&nations);
    if (!begin_table(&nations))
        return false;
    write_rows<NATION>(this, &nations, world->nations, [&](NATION& nation) {
        return nation_wanted(&nation) && nation.sqldb_copy_values_into_table_object(&nations);
    });
    // end_table stands first so that it is called whatever happened before. The other way round, a
    // failure in an earlier table would skip the call and leave this one open.
    written = end_table() && written;

    SQLDB_TABLE states("states");
    STATE::sqldb_create_fields_list_in_table_object(&states);
    if (!begin_table(&states))
        return false;
    write_rows_polled<STATE>(this, &states, world->states, [&](STATE& state) {
        return (!only_in_use || nation_wanted(state.nation)) && state.sqldb_copy_values_into_table_object(&states);
    });
    written = end_table() && written;

    SQLDB_TABLE continents("continents");
    CONTINENT::sqldb_create_fields_list_in_table_object(&continents);
    if (!begin_table(&continents))
        return false;
    // Continents are written whether or not one of their nations is in use.
    write_rows<CONTINENT>(this, &continents, world->continents, [&](CONTINENT& continent) {
        return continent.sqldb_copy_values_into_table_object(&continents);
    });
    written = end_table() && written;

    SQLDB_TABLE language_data("language_data");
    GEOGRAPHIC_BASE::sqldb_create_fields_list_in_table_object(&language_data);
    if (!begin_table(&language_data))
        return false;
    // parent_table: 2 continent, 3 nation, 4 state, 5 city.
    const std::pair<int32_t, const PTRARRAY*> places[] = {
        {2, &world->continents}, {3, &world->nations}, {4, &world->states}, {5, &world->cities}};
    for (const auto& [parent_table, list] : places) {
        // Here fill writes the rows itself, one for each language of the place, and then returns
        // false so that write_rows does not add another. A place with three languages gives three
        // rows, and one without a language list gives none.
        write_rows<GEOGRAPHIC_BASE>(this, &language_data, *list, [&](const GEOGRAPHIC_BASE& place) {
            if (!place.languages)
                return false;
            for (const LANGUAGE_ENTRY& entry : place.languages->items) {
                language_data.set_long("parent_table", parent_table);
                language_data.set_long("parent_id", place.id);
                language_data.set_long("language_id", entry.language_id);
                language_data.set_long("percentage", entry.weight);
                write_insert(&language_data);
            }
            return false;
        });
    }
    written = end_table() && written;

    SQLDB_TABLE languages("languages");
    // The two columns are declared and set here in the driver, not by the record class, so both
    // places have to be changed together.
    languages.add_field("language_id", SQL_FIELD_LONG, 0, true, false);
    languages.add_field("name", SQL_FIELD_TEXT, 50, false, false);
    if (!begin_table(&languages))
        return false;
    write_rows<WORLD_LANGUAGE>(this, &languages, world->languages, [&](const WORLD_LANGUAGE& language) {
        languages.set_long("language_id", language.id);
        languages.set_text("name", language.name.c_str());
        return true;
    });
    // The last table's result is joined with those before it, so the function reports success only
    // when all five tables ended well.
    return end_table() && written;
}

bool DB_DUMP_ENGINE::dump_cities()
{
    const bool only_in_use = switch_on(DUMP_SWITCH_CITIES_IN_USE);
    const PLACES_IN_USE in_use(*current_database);
    SQLDB_TABLE table("cities");
    CITY::sqldb_create_fields_list_in_table_object(&table);
    if (!begin_table(&table))
        return false;
    write_rows_polled<CITY>(this, &table, current_database->world->cities, [&](CITY& city) {
        // Only the city's own id counts. Its nation is not asked about, so a city that nobody
        // refers to is dropped even when its nation is in use. The row also depends on the city's
        // copy returning true.
        return (!only_in_use || in_use.cities.count(city.id) != 0) && city.sqldb_copy_values_into_table_object(&table);
    });
    return end_table();
}
