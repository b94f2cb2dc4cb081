// A seeded season of a small calibration league, written out as every SQL
// row of the players' and teams' statistic lines, the league's season
// totals, each player's season totals with their 162-game pace and every
// statistic code read from them. The text is compared byte for byte with
// world/testdata/stat_lines_golden.txt: a change to how a statistic line
// adds, derives, projects, exports or looks up its fields shows here as a
// differing line. DUVA_UPDATE_GOLDEN=1 rewrites the file (look at the
// difference before committing it).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "model/database/database.h"
#include "model/exchange/sqldb_table.h"
#include "model/league/league.h"
#include "model/player/batting_stats.h"
#include "model/player/fielding_stats.h"
#include "model/player/pitching_stats.h"
#include "model/player/player.h"
#include "model/player/stat_compare.h"
#include "model/player/stat_records.h"
#include "model/player/stat_sql_rows.h"
#include "model/team/team.h"
#include "model/team/team_sql_rows.h"
#include "model/world/engine_calibration.h"

namespace {

// Every cell in call order, doubles to the last bit.
class TEXT_ROW : public SQLDB_TABLE {
public:
    bool set_byte(const char* column, uint8_t value) override { return cell(column, "b", std::to_string(value)); }
    bool set_long(const char* column, int32_t value) override { return cell(column, "l", std::to_string(value)); }
    bool set_short(const char* column, int16_t value) override { return cell(column, "s", std::to_string(value)); }
    bool set_ushort(const char* column, uint16_t value) override
    {
        return cell(column, "u", std::to_string(value));
    }
    bool set_double(const char* column, double value) override
    {
        // Seventeen significant digits are enough to tell any two doubles apart, so 0.1 is written
        // as 0.10000000000000001 and a change in the last bit shows.
        char text[40];
        std::snprintf(text, sizeof text, "%.17g", value);
        return cell(column, "d", text);
    }
    bool set_text(const char* column, const char* text) override { return cell(column, "t", text); }

    // Grows with each cell and is never emptied, which is why every row function below starts with
    // a table of its own.
    std::string text;

private:
    // Adds one cell such as " name:s=3". The kind letter makes a column that changes from short to
    // long show as a difference even when its number stays the same.
    bool cell(const char* column, const char* kind, const std::string& value)
    {
        text += ' ';
        text += column;
        text += ':';
        text += kind;
        text += '=';
        text += value;
        return true;
    }
};

// The copiers take the table in different places; these put it where each wants it.
void player_row(std::ostream& out, const char* title, int32_t player_id, const auto& line)
{
    // The line's type is a template parameter, so the copier is chosen by overload for each kind
    // of line passed in.
    TEXT_ROW table;
    sqldb_copy_values_into_table_object(player_id, &table, line);
    out << title << table.text << '\n';
}

void line_row(std::ostream& out, const char* title, const auto& line)
{
    TEXT_ROW table;
    sqldb_copy_values_into_table_object(&table, line);
    out << title << table.text << '\n';
}

void fielding_row(std::ostream& out, const char* title, FIELDING_STATS line, int32_t league_id, int32_t year)
{
    TEXT_ROW table;
    sqldb_copy_values_into_table_object(&table, line, league_id, year, 0);
    out << title << table.text << '\n';
}

void team_row(std::ostream& out, const char* title, int32_t table_type, TEAM* team)
{
    TEXT_ROW table;
    sqldb_copy_values_into_table_object(table_type, team, &table);
    out << title << table.text << '\n';
}

// Every code of the range the lookup reads, with its value.
void codes(std::ostream& out, const char* title, const auto& line, int32_t first, int32_t last, auto lookup)
{
    out << title;
    for (int32_t code = first; code <= last; ++code) {
        double value = 0;
        // A code the lookup refuses leaves no entry, so a code that starts or stops being answered
        // changes the text as much as a changed value does.
        if (lookup(line, code, &value)) {
            char text[48];
            std::snprintf(text, sizeof text, " %d=%.17g", code, value);
            out << text;
        }
    }
    out << '\n';
}

void codes(std::ostream& out, const char* title, const auto& line, int32_t first, int32_t last)
{
    // The lambda puts off choosing the lookup until the line's type is known, so batting and
    // pitching lines can share this form.
    codes(out, title, line, first, last,
          [](const auto& l, int32_t code, double* value) { return get_player_line_value(l, code, value); });
}

void fielding_codes(std::ostream& out, const FIELDING_STATS& line)
{
    codes(out, "  fielding codes", line, 701, 720, get_fielding_stat_value);
}

// The cast is not checked: LINE has to be the type the list really holds.
template <typename LINE>
const LINE* at(const PTRARRAY& list, int32_t i)
{
    return static_cast<const LINE*>(list.get(i));
}

// Writes the stored lines first, adding up totals on the way, then the totals and what is derived
// from them, and the projections last. The order of the rows is part of the compared text, so
// moving a step changes the golden file.
void write_player(std::ostream& out, const PLAYER& player, int32_t league_id, int32_t year)
{
    const int32_t id = player.id;
    out << "player " << id << '\n';
    BATTING_STATS batting;
    PITCHING_STATS pitching;
    for (int32_t i = 0; i < player.batting_lines.count; ++i) {
        const BASIC_BATTING_STATS& line = *at<BASIC_BATTING_STATS>(player.batting_lines, i);
        player_row(out, "  batting", id, line);
        // Each line is written, but only those with split_id 1 go into the total. The pitching
        // loop below follows the same rule.
        if (line.split_id == 1)
            batting.add_game_stats(line);
    }
    for (int32_t i = 0; i < player.batting_game_logs.count; ++i)
        player_row(out, "  batting game", id, *at<BASIC_BATTING_STATS>(player.batting_game_logs, i));
    for (int32_t i = 0; i < player.pitching_lines.count; ++i) {
        const BASIC_PITCHING_STATS& line = *at<BASIC_PITCHING_STATS>(player.pitching_lines, i);
        player_row(out, "  pitching", id, line);
        if (line.split_id == 1)
            pitching.add_game_stats(line);
    }
    for (int32_t i = 0; i < player.pitching_game_logs.count; ++i)
        player_row(out, "  pitching game", id, *at<BASIC_PITCHING_STATS>(player.pitching_game_logs, i));
    for (int32_t i = 0; i < player.plate_appearances.count; ++i)
        player_row(out, "  plate appearance", id, *at<SHORT_BATTING_STATS>(player.plate_appearances, i));
    for (int32_t i = 0; i < player.batting_vs_pitchers.count; ++i)
        player_row(out, "  against", id, *at<INDIVIDUAL_BATTING_STATS>(player.batting_vs_pitchers, i));
    FIELDING_STATS fielding;
    for (int32_t i = 0; i < player.fielding_lines.count; ++i) {
        FIELDING_STATS one;
        // The stored basic line is first added to an empty full line, because the row and the
        // total both work on FIELDING_STATS.
        one.add_with_zone_rating(*at<BASIC_FIELDING_STATS>(player.fielding_lines, i));
        fielding_row(out, "  fielding", one, league_id, year);
        fielding.add(one);
    }

    line_row(out, "  batting total", batting);
    codes(out, "  batting codes", batting, 501, 538);
    BATTING_STATS pace;
    // The scaled values go into the argument; the codes and sums around it use the unscaled total.
    batting.scale_to_162_games(pace);
    line_row(out, "  batting pace", pace);
    BATTING_STATS again;
    // Adding the same total twice to an empty line brings out how each field is summed: a plain
    // count of 12 becomes 24, while a field that add_stats leaves out stays at its starting value.
    again.add_stats(batting);
    again.add_stats(batting);
    line_row(out, "  batting twice", again);
    line_row(out, "  pitching total", pitching);
    codes(out, "  pitching codes", pitching, 601, 670);
    PITCHING_STATS twice;
    twice.add_stats(pitching);
    twice.add_stats(pitching);
    line_row(out, "  pitching twice", twice);
    fielding_row(out, "  fielding total", fielding, league_id, year);
    fielding_codes(out, fielding);

    // The full-season projections the player pages show.
    PLAYER& projected = const_cast<PLAYER&>(player);
    // Writes its result into the player's own batting_totals, hence the cast above. It comes after
    // the stored lines have been written, so they are shown as the season left them.
    projected.calc_batting_projection(league_id);
    line_row(out, "  batting projection", projected.batting_totals);
    codes(out, "  batting projection codes", projected.batting_totals, 501, 538);
    projected.calc_pitching_projection(league_id);
    line_row(out, "  pitching projection", projected.pitching_totals);
    codes(out, "  pitching projection codes", projected.pitching_totals, 601, 670);
}

// Plays the season in a scratch directory and returns the whole text, or a text starting with
// "season stopped" when the season cannot be finished. The caller tells the two apart by that
// beginning.
std::string season_text()
{
    const char* home = std::getenv("DUVA_HOME");
    // An empty DUVA_HOME counts as not set.
    const std::string root = std::string(home && home[0] ? home : "/tmp") + "/stat_lines_golden";
    // Declared outside the block so that the text outlives the season. The block ends before
    // remove_all, so the league object is gone before its directory is deleted.
    std::ostringstream out;
    {
        CALIBRATION_OPTIONS options;
        // The fixed seed is what makes a byte for byte comparison possible. A change to the seed,
        // the teams or the games gives another season and needs a new golden file.
        options.seed = 170;
        options.teams = 4;
        options.games = 12;
        CALIBRATION_LEAGUE season(root, options);
        if (!season.play_season())
            return "season stopped: " + season.stop_reason;
        const LEAGUE& league = *season.league;
        const int32_t year = league.season_year;
        out << "games " << season.games_played() << " runs " << season.line_score_runs() << '\n';
        line_row(out, "league batting", *league.season_batting[0]);
        line_row(out, "league pitching", *league.season_pitching);
        // A position without a line is skipped and writes nothing, so the rows carry no fixed
        // position number.
        for (int32_t position = 1; position <= 9; ++position)
            if (league.season_fielding[position])
                fielding_row(out, "league fielding", *league.season_fielding[position], league.league_id, year);
        BATTING_STATS batting;
        PITCHING_STATS pitching;
        // The sums over the players' lines stand beside the league's own totals, so a drift
        // between the two can be read from the file.
        season.sum_player_lines(batting, pitching);
        line_row(out, "players batting", batting);
        line_row(out, "players pitching", pitching);
        for (int32_t i = 0; i < season.database->teams.count; ++i) {
            auto* team = static_cast<TEAM*>(season.database->teams.get(i));
            out << "team " << team->team_id << '\n';
            // The type is not written into the row; the five rows of a team are told apart by
            // their order.
            for (int32_t type = 1; type <= 5; ++type)
                team_row(out, "  team line", type, team);
        }
        // The projections to a full schedule of 162 games, so they scale.
        season.league->rules_schedule_games_per_team = 162;
        // Players come in list order, and an empty place in the list is passed over.
        for (int32_t i = 0; i < season.database->players.count; ++i)
            if (const auto* player = static_cast<const PLAYER*>(season.database->players.get(i)))
                write_player(out, *player, league.league_id, year);
    }
    std::filesystem::remove_all(root);
    return out.str();
}

// Builds the text, rewrites the golden file if asked to, then always reads the file back and
// compares. An update run therefore also checks that what was written reads back the same.
TEST(StatLinesGolden, SeededSeasonWritesTheSameRowsAsTheGoldenFile)
{
    const char* testdata = std::getenv("DUVA_TESTDATA");
    // Has to stop the test here, since a path cannot be built from a null pointer.
    ASSERT_NE(testdata, nullptr);
    const std::filesystem::path golden = std::filesystem::path(testdata) / "world/testdata/stat_lines_golden.txt";
    const std::string text = season_text();
    // Searching backwards from position 0 can only match at the very start. The check comes before
    // the update, so the text of a stopped season never replaces the golden file.
    ASSERT_EQ(text.rfind("season stopped", 0), std::string::npos) << text;
    const char* update = std::getenv("DUVA_UPDATE_GOLDEN");
    if (update && update[0] == '1') {
        std::filesystem::create_directories(golden.parent_path());
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before it is opened again for reading. Binary mode keeps the line ends as they are on
        // every platform.
        std::ofstream(golden, std::ios::binary) << text;
    }
    std::ifstream in(golden, std::ios::binary);
    ASSERT_TRUE(in) << golden << " is missing (DUVA_UPDATE_GOLDEN=1 writes it)";
    // The extra parentheses around the first iterator keep this from being read as a function
    // declaration.
    const std::string expected((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (text == expected)
        return;
    // The first differing line, not megabytes of text.
    std::istringstream a(text), b(expected);
    std::string got, want;
    int line = 0;
    while (true) {
        ++line;
        const bool more_got = static_cast<bool>(std::getline(a, got));
        const bool more_want = static_cast<bool>(std::getline(b, want));
        if (!more_got && !more_want)
            break;
        if (!more_got || !more_want || got != want) {
            ADD_FAILURE() << "line " << line << " differs\n  got:  " << got << "\n  want: " << want;
            return;
        }
    }
    // Reached when all lines match but the texts do not, as when only one of them has a line end
    // after its last line: getline gives the same line for "a" with and without it.
    FAIL() << "the texts differ only in their line ends";
}

}  // namespace
