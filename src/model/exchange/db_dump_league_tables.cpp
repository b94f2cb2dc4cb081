// The drivers of the dump's tables whose columns the dumper declares itself:
// the league structure, the playoff series and settings, the league
// history with its all-stars, the game logs and the projected starters.
// Integer values are formatted as the tables have always written them and
// passed as text; texts go through set_text, which escapes them for the
// file's dialect and keeps them plain for binding.

#include <cstdint>
#include <cstdio>
#include <string>

#include "model/database/database.h"
#include "model/exchange/db_dump_engine.h"
#include "model/exchange/sqldb_table.h"
#include "model/league/league.h"
#include "model/league/league_history.h"
#include "model/season/playoff_series.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "model/world/world.h"

namespace {

// Reads an entry of an untyped pointer list. Nothing checks the cast at run time, so T has to be
// what the list holds. The callers test the result for null before they use it.
template <class T>
T* item(const PTRARRAY& list, int32_t i)
{
    return static_cast<T*>(list.get(i));
}

// Writes a signed number as decimal text. An int32_t needs at most 11 characters and the end mark,
// so 24 bytes are ample.
void set_ld(SQLDB_TABLE* table, const char* column, int32_t value)
{
    char text[24];
    std::snprintf(text, sizeof text, "%ld", static_cast<long>(value));
    table->set_field_value(column, text);
}

// Writes the value's 32 bits as an unsigned number, so -1 becomes 4294967295. The step through
// uint32_t matters where long has 64 bits: a direct cast would widen the sign and give
// 18446744073709551615.
void set_lu(SQLDB_TABLE* table, const char* column, int32_t value)
{
    char text[24];
    std::snprintf(text, sizeof text, "%lu", static_cast<unsigned long>(static_cast<uint32_t>(value)));
    table->set_field_value(column, text);
}

// The largest value, 65535, takes five digits and the end mark, which fit into the 8 bytes. An
// argument of a wider type is cut to 16 bits on the way in.
void set_hu(SQLDB_TABLE* table, const char* column, uint16_t value)
{
    char text[8];
    std::snprintf(text, sizeof text, "%hu", value);
    table->set_field_value(column, text);
}

// Calls visit(league) for each league of the world not deleted, in order.
template <class VISIT>
void for_each_league(VISIT&& visit)
{
    // With no database or no world nothing is visited. The drivers that use this walk then still
    // begin and end their table, which comes out without rows.
    const WORLD* world = current_database ? current_database->world : nullptr;
    for (int32_t i = 0; world && i < world->leagues.count; i++) {
        LEAGUE* league = item<LEAGUE>(world->leagues, i);
        if (league && !league->deleted)
            visit(*league);
    }
}

// Calls visit(league, history, k) for each history entry of each league
// not deleted and each sub-league index of the league's current count.
template <class VISIT>
void for_each_history_sub_league(VISIT&& visit)
{
    // The number of rows follows the league as it is now, not as it was in that season: a league
    // with one sub-league today gives only k = 0 for a year in which it had two.
    for_each_league([&](const LEAGUE& league) {
        // The count is capped because k indexes the fixed arrays of the history record. A league
        // with more sub-leagues than the record has room for would otherwise be read past their
        // end.
        const int32_t sub_leagues = league.sub_leagues.count < LEAGUE_HISTORY_SUB_LEAGUES
                                        ? league.sub_leagues.count
                                        : LEAGUE_HISTORY_SUB_LEAGUES;
        for (int32_t h = 0; h < league.histories.count; h++) {
            const LEAGUE_HISTORY* history = item<LEAGUE_HISTORY>(league.histories, h);
            for (int32_t k = 0; history && k < sub_leagues; k++)
                visit(league, *history, k);
        }
    });
}

// Reads one line of any length, without its line end; false at the end of
// the file with nothing read.
bool read_whole_line(FILE* file, std::string* line)
{
    // The caller's string is reused from line to line, so it has to be emptied before characters
    // are added.
    line->clear();
    int c = 0;
    // Tells a blank line from the end of the file: both leave the string empty, but a blank line
    // returns true and the caller's loop goes on. A last line without a line end is returned as
    // well, and the call after it gives false.
    bool any = false;
    while ((c = std::getc(file)) != EOF) {
        any = true;
        if (c == '\n')
            break;
        line->push_back(static_cast<char>(c));
    }
    // The log is opened in binary mode, so a CR LF line end leaves its carriage return here. One
    // is removed, and just from the end of the line.
    if (!line->empty() && line->back() == '\r')
        line->pop_back();
    return any;
}

// The kind of a game log line's tag letter: T 1, B 2, N 3, F 4, else 0.
uint8_t log_tag_kind(char letter)
{
    // The letter is the third character of the line. One that is not listed does not drop the
    // line: dump_game_logs still writes the row, with type 0.
    switch (letter) {
    case 'T':
        return 1;
    case 'B':
        return 2;
    case 'N':
        return 3;
    case 'F':
        return 4;
    default:
        return 0;
    }
}

// Serves both as the declared width of the text column and as the length at which dump_game_logs
// cuts a line. Using one constant keeps a row from being longer than its column.
constexpr size_t GAME_LOG_TEXT_SIZE = 255;

}  // namespace

// Shows the course the table drivers take: declare the columns, begin the table, set the values
// and call write_insert for each row, then return what end_table reports. When begin_table fails
// the driver leaves at once, without calling end_table. The setters find their column by name, so
// a name must be spelled as in add_field.
bool DB_DUMP_ENGINE::dump_sub_leagues()
{
    SQLDB_TABLE table("sub_leagues");
    table.add_field("league_id", SQL_FIELD_LONG, 0, true);
    table.add_field("sub_league_id", SQL_FIELD_LONG, 0, true);
    table.add_field("name", SQL_FIELD_TEXT, 50, false);
    table.add_field("abbr", SQL_FIELD_TEXT, 50, false);
    table.add_field("gender", SQL_FIELD_LONG, 0, false);
    table.add_field("designated_hitter", SQL_FIELD_FLAG, 0, false);
    if (!begin_table(&table))
        return false;
    for_each_league([&](const LEAGUE& league) {
        for (int32_t s = 0; s < league.sub_leagues.count; s++) {
            const SUB_LEAGUE* sub = item<SUB_LEAGUE>(league.sub_leagues, s);
            if (!sub)
                continue;
            set_ld(&table, "league_id", league.league_id);
            // Here the sub-league goes by its own id, while the league_history tables write its
            // position. Rows of the two can be joined where id and position agree.
            set_ld(&table, "sub_league_id", sub->id);
            table.set_text("name", sub->name.c_str());
            table.set_text("abbr", sub->abbr.c_str());
            set_ld(&table, "gender", sub->reserved);
            table.set_byte("designated_hitter", sub->designated_hitter);
            write_insert(&table);
        }
    });
    return end_table();
}

bool DB_DUMP_ENGINE::dump_divisions()
{
    SQLDB_TABLE table("divisions");
    table.add_field("league_id", SQL_FIELD_LONG, 0, true);
    table.add_field("sub_league_id", SQL_FIELD_LONG, 0, true);
    table.add_field("division_id", SQL_FIELD_LONG, 0, true);
    table.add_field("name", SQL_FIELD_TEXT, 50, false);
    table.add_field("gender", SQL_FIELD_LONG, 0, false);
    if (!begin_table(&table))
        return false;
    for_each_league([&](const LEAGUE& league) {
        for (int32_t s = 0; s < league.sub_leagues.count; s++) {
            const SUB_LEAGUE* sub = item<SUB_LEAGUE>(league.sub_leagues, s);
            for (int32_t d = 0; sub && d < sub->divisions.count; d++) {
                const DIVISION* division = item<DIVISION>(sub->divisions, d);
                if (!division)
                    continue;
                set_ld(&table, "league_id", league.league_id);
                set_ld(&table, "sub_league_id", sub->id);
                // A division is numbered by its position in the sub-league. An empty entry is
                // skipped but still uses up its number, and dump_team_relations counts in the same
                // way, so division_id means the same in both tables.
                set_ld(&table, "division_id", d);
                table.set_text("name", division->name.c_str());
                set_ld(&table, "gender", division->reserved);
                write_insert(&table);
            }
        }
    });
    return end_table();
}

// Writes one row for each team id that a division lists. The ids are not looked up among the
// teams, so they are written as the division holds them, and a division without teams leaves no
// trace here.
bool DB_DUMP_ENGINE::dump_team_relations()
{
    SQLDB_TABLE table("team_relations");
    for (const char* column : {"league_id", "sub_league_id", "division_id", "team_id"})
        table.add_field(column, SQL_FIELD_LONG, 0, true);
    if (!begin_table(&table))
        return false;
    for_each_league([&](const LEAGUE& league) {
        for (int32_t s = 0; s < league.sub_leagues.count; s++) {
            const SUB_LEAGUE* sub = item<SUB_LEAGUE>(league.sub_leagues, s);
            for (int32_t d = 0; sub && d < sub->divisions.count; d++) {
                const DIVISION* division = item<DIVISION>(sub->divisions, d);
                for (int32_t t = 0; division && t < division->team_ids.count; t++) {
                    set_ld(&table, "league_id", league.league_id);
                    set_ld(&table, "sub_league_id", sub->id);
                    set_ld(&table, "division_id", d);
                    set_ld(&table, "team_id", division->get_team_id(t));
                    write_insert(&table);
                }
            }
        }
    });
    return end_table();
}

bool DB_DUMP_ENGINE::dump_league_playoff_fixtures()
{
    SQLDB_TABLE table("league_playoff_fixtures");
    table.add_field("league_id", SQL_FIELD_LONG, 0, false);
    table.add_field("team_id0", SQL_FIELD_LONG, 0, false);
    table.add_field("team_id1", SQL_FIELD_LONG, 0, false);
    table.add_field("winner", SQL_FIELD_LONG, 0, false);
    table.add_field("finished", SQL_FIELD_FLAG, 0, false);
    for (const char* column : {"best_of", "played", "round", "result0", "result1"})
        table.add_field(column, SQL_FIELD_BYTE, 0, false);
    if (!begin_table(&table))
        return false;
    for_each_league([&](const LEAGUE& league) {
        for (int32_t i = 0; i < league.playoff_series.count; i++) {
            const PLAYOFF_SERIES* series = item<PLAYOFF_SERIES>(league.playoff_series, i);
            if (!series)
                continue;
            set_ld(&table, "league_id", league.league_id);
            // The team ids and the winner go out as unsigned numbers, so a negative id would read
            // as a large one: -1 is written as 4294967295.
            set_lu(&table, "team_id0", series->team_id0);
            set_lu(&table, "team_id1", series->team_id1);
            set_lu(&table, "winner", series->winner);
            set_hu(&table, "finished", series->finished);
            table.set_byte("best_of", series->best_of);
            table.set_byte("played", series->played);
            table.set_byte("round", series->round);
            table.set_byte("result0", series->result0);
            table.set_byte("result1", series->result1);
            write_insert(&table);
        }
    });
    return end_table();
}

bool DB_DUMP_ENGINE::dump_league_playoffs()
{
    SQLDB_TABLE table("league_playoffs");
    table.add_field("league_id", SQL_FIELD_LONG, 0, false);
    for (const char* column : {"play_off_mode", "round", "max_round", "num_wild_cards"})
        table.add_field(column, SQL_FIELD_SHORT, 0, false);
    // The numbered column names are built once and kept in arrays that live as long as the
    // function, so the pointers from c_str() stay valid while the columns are declared and the
    // rows are set.
    std::string best_of[LEAGUE_PLAYOFF_ROUNDS];
    std::string round_names[LEAGUE_PLAYOFF_ROUNDS];
    for (int32_t r = 0; r < LEAGUE_PLAYOFF_ROUNDS; r++) {
        best_of[r] = "best_of" + std::to_string(r);
        round_names[r] = "round_names" + std::to_string(r);
    }
    // Two separate loops put the best_of columns together, followed by the round_names columns.
    // Merging them would interleave the columns and change the layout of the table. The loop that
    // fills a row may mix the two, as it sets values by name.
    for (const std::string& column : best_of)
        table.add_field(column.c_str(), SQL_FIELD_SHORT, 0, false);
    for (const std::string& column : round_names)
        table.add_field(column.c_str(), SQL_FIELD_TEXT, 30, false);
    table.add_field("split_season", SQL_FIELD_FLAG, 0, false);
    table.add_field("allstar_winner_homefield", SQL_FIELD_FLAG, 0, false);
    table.add_field("allstar_winner", SQL_FIELD_LONG, 0, false);
    table.add_field("winner", SQL_FIELD_LONG, 0, false);
    if (!begin_table(&table))
        return false;
    for_each_league([&](const LEAGUE& league) {
        set_ld(&table, "league_id", league.league_id);
        set_hu(&table, "play_off_mode", league.playoff_mode);
        set_hu(&table, "round", league.playoff_round);
        set_hu(&table, "max_round", league.playoff_rounds);
        set_hu(&table, "num_wild_cards", league.playoff_wildcards);
        for (int32_t r = 0; r < LEAGUE_PLAYOFF_ROUNDS; r++) {
            set_hu(&table, best_of[r].c_str(), league.round_best_of[r]);
            table.set_text(round_names[r].c_str(), league.round_names[r].c_str());
        }
        set_hu(&table, "split_season", league.split_season);
        set_hu(&table, "allstar_winner_homefield", league.asg_home_field);
        set_ld(&table, "allstar_winner", league.allstar_winner_sub_league);
        set_ld(&table, "winner", league.champion_team_id);
        write_insert(&table);
    });
    return end_table();
}

bool DB_DUMP_ENGINE::dump_league_history()
{
    // The names are matched to the award slots by index, so slot 6 fills best_fielder_id6. If
    // LEAGUE_HISTORY_DEFENSE_AWARDS grew, the new entries would be null until names were added for
    // them.
    static constexpr const char* fielder_columns[LEAGUE_HISTORY_DEFENSE_AWARDS] = {
        "best_fielder_id0", "best_fielder_id1", "best_fielder_id2", "best_fielder_id3", "best_fielder_id4",
        "best_fielder_id5", "best_fielder_id6", "best_fielder_id7", "best_fielder_id8", "best_fielder_id9",
    };
    SQLDB_TABLE table("league_history");
    for (const char* column : {"league_id", "sub_league_id", "year", "best_hitter_id", "best_pitcher_id",
                               "best_rookie_id", "best_manager_id"})
        table.add_field(column, SQL_FIELD_LONG, 0, false);
    for (const char* column : fielder_columns)
        table.add_field(column, SQL_FIELD_LONG, 0, false);
    if (!begin_table(&table))
        return false;
    for_each_history_sub_league([&](const LEAGUE& league, const LEAGUE_HISTORY& history, int32_t k) {
        set_ld(&table, "league_id", league.league_id);
        set_ld(&table, "sub_league_id", k);
        set_ld(&table, "year", history.year);
        set_ld(&table, "best_hitter_id", history.hitter_award_winner[k]);
        set_ld(&table, "best_pitcher_id", history.pitcher_award_winner[k]);
        set_ld(&table, "best_rookie_id", history.rookie_award_winner[k]);
        // The season's record keeps no best manager.
        set_ld(&table, "best_manager_id", 0);
        // The first index is the sub-league and the second the award slot. Slots are written even
        // when they hold no winner, unlike the all-star slots, which are skipped when empty.
        for (int32_t p = 0; p < LEAGUE_HISTORY_DEFENSE_AWARDS; p++)
            set_ld(&table, fielder_columns[p], history.defense_award_winners[k][p]);
        write_insert(&table);
    });
    return end_table();
}

bool DB_DUMP_ENGINE::dump_league_history_all_star()
{
    SQLDB_TABLE table("league_history_all_star");
    for (const char* column : {"league_id", "sub_league_id", "year", "all_star_pos", "all_star"})
        table.add_field(column, SQL_FIELD_LONG, 0, false);
    if (!begin_table(&table))
        return false;
    for_each_history_sub_league([&](const LEAGUE& league, const LEAGUE_HISTORY& history, int32_t k) {
        for (int32_t slot = 0; slot < LEAGUE_HISTORY_ALLSTARS; slot++) {
            // A slot of 0 or less names no player and gives no row. The position written is the
            // slot's own number, so with slots 0 and 3 filled the rows carry 0 and 3, with the gap
            // kept.
            if (history.allstars[k][slot] <= 0)
                continue;
            set_ld(&table, "league_id", league.league_id);
            set_ld(&table, "sub_league_id", k);
            set_ld(&table, "year", history.year);
            set_ld(&table, "all_star_pos", slot);
            set_ld(&table, "all_star", history.allstars[k][slot]);
            write_insert(&table);
        }
    });
    return end_table();
}

bool DB_DUMP_ENGINE::dump_game_logs()
{
    SQLDB_TABLE table("game_logs");
    table.add_field("game_id", SQL_FIELD_LONG, 0, false);
    table.add_field("type", SQL_FIELD_BYTE, 0, false);
    table.add_field("line", SQL_FIELD_LONG, 0, false);
    table.add_field("text", SQL_FIELD_TEXT, GAME_LOG_TEXT_SIZE, false);
    if (!begin_table(&table))
        return false;
    // Without a database, a text folder or a world the loop below does not start, and the table is
    // ended without rows.
    const FOLDER* folder = current_database ? current_database->league_text_folder : nullptr;
    const WORLD* world = current_database ? current_database->world : nullptr;
    std::string line;
    std::string text;
    for (int32_t i = 0; folder && world && i < world->scheduled_games.count; i++) {
        const SCHEDULED_GAME* game = item<SCHEDULED_GAME>(world->scheduled_games, i);
        if (!game || game->deleted)
            continue;
        const std::string name = "log_" + std::to_string(game->game_id) + ".txt";
        // A game whose log cannot be opened, such as one not yet played, is passed over without an
        // error.
        FILE* log = folder->open_file("rb", name.c_str());
        if (!log)
            continue;
        // Numbers the rows of one game from 1 and starts again for the next. It is raised just for
        // the lines that pass the test below, so skipped lines leave no gap.
        int32_t counter = 0;
        // Lines are read whole, so a long line is one row cut to the
        // column's width, never a second row from its tail.
        while (read_whole_line(log, &line)) {
            // A log line has a tag of four characters, a tab and at least one character of text.
            // The length is tested first, which keeps the reads of line[4] and line[2] inside the
            // string.
            if (line.size() <= 5 || line[4] != '\t')
                continue;
            set_ld(&table, "game_id", game->game_id);
            set_ld(&table, "line", ++counter);
            table.set_byte("type", log_tag_kind(line[2]));
            // The text starts after the tab: "[%B]\tBall one" gives type 2 and the text "Ball
            // one". A shorter rest is copied up to its end.
            text.assign(line, 5, GAME_LOG_TEXT_SIZE);
            table.set_text("text", text.c_str());
            write_insert(&table);
        }
        // Each log is closed before the next one is opened. The loop above has no way out except
        // the end of the file, so this line is reached for each log that was opened.
        std::fclose(log);
    }
    return end_table();
}

bool DB_DUMP_ENGINE::dump_projected_starting_pitchers()
{
    // The index is the number of days ahead, from 0 to 7. The loop below has the same bound
    // written as a number, so names and loop have to change together.
    static constexpr const char* starter_columns[] = {
        "starter_0", "starter_1", "starter_2", "starter_3", "starter_4", "starter_5", "starter_6", "starter_7",
    };
    SQLDB_TABLE table("projected_starting_pitchers");
    table.add_field("team_id", SQL_FIELD_LONG, 0, false);
    for (const char* column : starter_columns)
        table.add_field(column, SQL_FIELD_LONG, 0, false);
    if (!begin_table(&table))
        return false;
    // This table is read straight from the current database, so one has to be set before the
    // driver is called.
    const PTRARRAY& teams = current_database->teams;
    for (int32_t i = 0; i < teams.count; i++) {
        // The pointer is not const because asking for a probable starter changes the team's
        // working list.
        TEAM* team = item<TEAM>(teams, i);
        if (!team || team->deleted)
            continue;
        table.set_long("team_id", team->team_id);
        // Each look rebuilds the team's working list first; 0 days ahead is
        // the rotation's current slot.
        for (int32_t ahead = 0; ahead <= 7; ahead++)
            table.set_long(starter_columns[ahead], team->get_probable_starter(ahead));
        write_insert(&table);
    }
    return end_table();
}
