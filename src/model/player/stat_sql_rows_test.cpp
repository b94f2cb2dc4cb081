/*
 * Fills statistic lines by hand, runs them through the copiers and compares what reaches the table
 * object with the expected columns. A recording table keeps every cell as text in the order
 * written, so one comparison of its layout checks names, setter kinds and column order together. A
 * second, smaller table leaves out the 16-bit setters to show what the base class does with them.
 * The last test passes null tables and catches the error boxes through a handler, which it must
 * take out again.
 */
#include "model/player/stat_sql_rows.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "model/exchange/sqldb_table.h"
#include "model/player/batting_stats.h"
#include "model/player/fielding_stats.h"
#include "model/player/pitching_stats.h"
#include "model/player/stat_records.h"
#include "platform/message_boxes.h"

namespace {

// Records "column kind text" per cell, formatting as the dump's setters do.
class RECORDING_TABLE : public SQLDB_TABLE {
public:
    // The value is promoted to int when it goes through the variable arguments, so a byte of 200
    // prints as the number 200 and not as a character.
    bool set_byte(const char* column, uint8_t value) override { return add(column, "byte", format("%hu", value)); }
    bool set_long(const char* column, int32_t value) override { return add(column, "long", format("%d", value)); }
    // Four decimals, rounded: 3.14159 becomes 3.1416 and -1.5 becomes -1.5000, so the expected
    // texts need the trailing zeros.
    bool set_double(const char* column, double value) override { return add(column, "double", format("%.4f", value)); }
    bool set_text(const char* column, const char* text) override { return add(column, "text", text); }
    bool set_short(const char* column, int16_t value) override { return add(column, "short", format("%hd", value)); }
    bool set_ushort(const char* column, uint16_t value) override
    {
        return add(column, "ushort", format("%hu", value));
    }

    // "column kind" of every cell, in order.
    std::vector<std::string> layout() const
    {
        // Cutting at the last space drops the value: "hr byte 200" becomes "hr byte". This relies
        // on values without spaces, which the number formats give.
        std::vector<std::string> result;
        for (const std::string& cell : cells)
            result.push_back(cell.substr(0, cell.rfind(' ')));
        return result;
    }
    // Expects the name together with the kind, as in "ab short", so a value written through
    // another setter is not found. The first match wins, and a column that was not written gives
    // "missing", which equals no number and makes the expectation fail readably.
    std::string value_of(const std::string& column) const
    {
        for (const std::string& cell : cells)
            if (cell.compare(0, column.size() + 1, column + " ") == 0)
                return cell.substr(cell.rfind(' ') + 1);
        return "missing";
    }

    std::vector<std::string> cells;

private:
    // The pattern has to suit the promoted type of the value, since it is passed in as a variable.
    // A longer text would be cut at 63 characters.
    template <typename T>
    static std::string format(const char* pattern, T value)
    {
        char text[64];
        std::snprintf(text, sizeof text, pattern, value);
        return text;
    }
    bool add(const char* column, const char* kind, const std::string& text)
    {
        cells.push_back(std::string(column) + " " + kind + " " + text);
        return true;
    }
};

// "a b c" with one kind: {"a kind", "b kind", "c kind"}.
std::vector<std::string> columns(const std::string& names, const std::string& kind)
{
    std::vector<std::string> result;
    // Reading by words splits at any run of blanks. Where a test breaks a list over two string
    // literals, the first needs a blank at its end, or "gf" and "dp" would melt into one name.
    std::istringstream words(names);
    std::string name;
    while (words >> name)
        result.push_back(name + " " + kind);
    return result;
}

// Sets the groups one after another in the order given. A kind may come up in several groups,
// because the dump mixes kinds along the line and the comparison is by position.
std::vector<std::string> join(std::initializer_list<std::vector<std::string>> parts)
{
    std::vector<std::string> result;
    for (const std::vector<std::string>& part : parts)
        result.insert(result.end(), part.begin(), part.end());
    return result;
}

// No player column comes first here, unlike the player's own lines. The layout also lists columns
// whose fields were left alone, so a copier that skipped unset values would fail.
TEST(StatSqlRows, AggregatedBattingLine)
{
    BATTING_STATS line;
    line.year = 2019;
    line.team_id = 14;
    line.league_id = 100;
    line.split_id = 2;
    line.pa = 650;
    line.pitches_seen = 2600;
    line.avg = 0.28754;
    line.vorp = -1.5;
    RECORDING_TABLE table;
    ASSERT_TRUE(sqldb_copy_values_into_table_object(&table, line));
    EXPECT_EQ(table.layout(),
              join({columns("year", "short"), columns("team_id game_id league_id", "long"),
                    columns("level_id split_id", "byte"),
                    columns("pa ab h k tb s d t hr sb cs rbi r bb ibb hp sh sf ci gdp g gs ebh pitches_seen", "long"),
                    columns("avg obp slg rc rc27 iso woba ops sbp ws vorp", "double")}));
    EXPECT_EQ(table.value_of("year short"), "2019");
    EXPECT_EQ(table.value_of("pa long"), "650");
    EXPECT_EQ(table.value_of("pitches_seen long"), "2600");
    EXPECT_EQ(table.value_of("avg double"), "0.2875");
    EXPECT_EQ(table.value_of("vorp double"), "-1.5000");
}

TEST(StatSqlRows, AggregatedPitchingLine)
{
    PITCHING_STATS line;
    line.year = 1999;
    // Innings go out as two whole numbers, 201 full innings and 2 thirds, and not as one decimal
    // figure.
    line.ip = 201;
    line.ipf = 2;
    line.hld = 7;
    line.era = 3.14159;
    RECORDING_TABLE table;
    ASSERT_TRUE(sqldb_copy_values_into_table_object(&table, line));
    EXPECT_EQ(table.layout(),
              join({columns("year", "short"), columns("team_id game_id league_id", "long"),
                    columns("level_id split_id", "byte"),
                    columns("ab ip bf tb ha k rs bb r er gb fb pi ipf g gs w l s sa da sh sf ta hra bk ci iw wp hp gf "
                            "dp qs svo bs ra cg sho sb cs hld",
                            "long"),
                    columns("r9 avg obp slg ops h9 k9 hr9 bb9 cgp fip qsp winp rsg svp bsvp gfp era pig ws whip gbfbp "
                            "kbb babip vorp",
                            "double")}));
    EXPECT_EQ(table.value_of("ip long"), "201");
    EXPECT_EQ(table.value_of("ipf long"), "2");
    EXPECT_EQ(table.value_of("hld long"), "7");
    EXPECT_EQ(table.value_of("era double"), "3.1416");
}

TEST(StatSqlRows, FieldingLineTakesTheGivenPlacement)
{
    FIELDING_STATS line;
    // The year and league set on the line differ from the arguments of the call below, 1950
    // against 2021 and 3 against 44. The expected cells hold the arguments, while team 21 and
    // position 6 still come from the line.
    line.year = 1950;
    line.league_id = 3;
    line.team_id = 21;
    line.position = 6;
    line.plays = 400;
    line.roe = 9;
    RECORDING_TABLE table;
    ASSERT_TRUE(sqldb_copy_values_into_table_object(&table, line, 44, 2021, 1));
    EXPECT_EQ(table.layout(),
              join({columns("year team_id league_id sub_league_id", "long"), columns("level_id split_id", "byte"),
                    columns("position", "short"), columns("g gs tc a po e dp tp pb sba rto er ip ipf", "long"),
                    columns("pct range rtop cera zr", "double"), columns("plays plays_base roe", "long"),
                    columns("eff", "double")}));
    EXPECT_EQ(table.value_of("year long"), "2021");
    EXPECT_EQ(table.value_of("league_id long"), "44");
    EXPECT_EQ(table.value_of("sub_league_id long"), "1");
    EXPECT_EQ(table.value_of("team_id long"), "21");
    EXPECT_EQ(table.value_of("position short"), "6");
    EXPECT_EQ(table.value_of("plays long"), "400");
    EXPECT_EQ(table.value_of("roe long"), "9");
}

// The player's lines use narrower kinds than the aggregated ones: at bats are short here and long
// there, home runs byte instead of long. The expected lists are broken up where the kind changes.
TEST(StatSqlRows, PlayerBattingAndPitchingLines)
{
    BASIC_BATTING_STATS batting;
    batting.year = 2005;
    batting.position = 8;
    batting.ab = -3;  // a wrapped counter goes out as it is
    // Above 127, so a copier or setter that took the byte as signed would show -56 instead of 200.
    batting.hr = 200;
    batting.bb = 90;
    batting.stint = 2;
    RECORDING_TABLE table;
    ASSERT_TRUE(sqldb_copy_values_into_table_object(77, &table, batting));
    EXPECT_EQ(table.layout(),
              join({columns("player_id", "long"), columns("year", "short"),
                    columns("team_id game_id league_id", "long"), columns("level_id split_id position", "byte"),
                    columns("ab h k pa pitches_seen g gs", "short"), columns("d t hr", "byte"),
                    columns("r rbi sb", "short"), columns("cs", "byte"), columns("bb", "short"),
                    columns("ibb gdp sh sf hp ci", "byte"), columns("vorp", "double"), columns("stint", "byte")}));
    EXPECT_EQ(table.value_of("player_id long"), "77");
    EXPECT_EQ(table.value_of("ab short"), "-3");
    EXPECT_EQ(table.value_of("hr byte"), "200");
    EXPECT_EQ(table.value_of("stint byte"), "2");

    BASIC_PITCHING_STATS pitching;
    pitching.year = 2006;
    pitching.ip = 180;
    pitching.hld = 250;
    // The table is used again. Without clearing it, the pitching layout would start with the
    // batting cells.
    table.cells.clear();
    ASSERT_TRUE(sqldb_copy_values_into_table_object(78, &table, pitching));
    EXPECT_EQ(table.layout(),
              join({columns("player_id", "long"), columns("year", "short"),
                    columns("team_id game_id league_id", "long"), columns("level_id split_id", "byte"),
                    columns("ip ab tb ha k bf rs bb r er gb fb pi", "short"),
                    columns("ipf g gs w l s sa da sh sf ta hra bk ci iw wp hp gf dp qs svo bs ra cg sho sb cs hld",
                            "byte"),
                    columns("vorp", "double"), columns("stint", "byte")}));
    EXPECT_EQ(table.value_of("ip short"), "180");
    EXPECT_EQ(table.value_of("hld byte"), "250");
}

TEST(StatSqlRows, PlateAppearanceAndBatterAgainstPitcher)
{
    SHORT_BATTING_STATS record;
    record.game_id = 5001;
    record.opponent_player_id = 12;
    record.team_id = 65535;
    record.sac = -1;  // a signed flag is exported unsigned
    record.result = PA_RESULT_HOME_RUN;
    record.inning = 11;
    record.spot = 4;
    RECORDING_TABLE table;
    ASSERT_TRUE(sqldb_copy_values_into_table_object(9, &table, record));
    EXPECT_EQ(table.layout(),
              join({columns("player_id game_id opponent_player_id", "long"), columns("team_id", "ushort"),
                    columns("sac balls strikes result base1 base2 base3 close pinch inning outs sb cs rbi r spot",
                            "byte")}));
    EXPECT_EQ(table.value_of("team_id ushort"), "65535");
    EXPECT_EQ(table.value_of("sac byte"), "255");
    EXPECT_EQ(table.value_of("result byte"), "9");
    EXPECT_EQ(table.value_of("inning byte"), "11");

    INDIVIDUAL_BATTING_STATS versus;
    versus.opponent_id = 31;
    versus.ab = 12;
    versus.h = 5;
    versus.hr = 1;
    table.cells.clear();
    ASSERT_TRUE(sqldb_copy_values_into_table_object(9, &table, versus));
    EXPECT_EQ(table.cells, (std::vector<std::string>{"player_id long 9", "opponent_id long 31", "ab byte 12",
                                                     "h byte 5", "hr byte 1"}));
}

// A table that formats only the four base setters: the 16-bit columns come
// out with the texts "%hd" and "%hu" give.
class BASE_TABLE : public SQLDB_TABLE {
public:
    // The setters besides set_long accept their value and record nothing, so a 16-bit column shows
    // up in the cells only if it arrives through set_long.
    bool set_byte(const char*, uint8_t) override { return true; }
    bool set_long(const char* column, int32_t value) override
    {
        cells.push_back(std::string(column) + "=" + std::to_string(value));
        return true;
    }
    bool set_double(const char*, double) override { return true; }
    bool set_text(const char*, const char*) override { return true; }
    std::vector<std::string> cells;
};

TEST(StatSqlRows, SixteenBitColumnsWithoutTheirOwnSetters)
{
    BASE_TABLE table;
    // The lowest signed and highest unsigned 16-bit values: a wrong sign on the way to 32 bits
    // would turn them into 32768 or -1.
    table.set_short("a", -32768);
    table.set_ushort("b", 65535);
    EXPECT_EQ(table.cells, (std::vector<std::string>{"a=-32768", "b=65535"}));
}

TEST(StatSqlRows, MissingTableIsRefusedByEachCopier)
{
    // Static, so that the handler can reach the list without capturing it. It outlives the test
    // body, hence the clearing before use.
    static std::vector<std::string> shown;
    shown.clear();
    set_game_message_box_handler([](const char*, const char* text, int, const char*, const char*, int) {
        shown.push_back(text);
        return 0;
    });
    BATTING_STATS batting;
    PITCHING_STATS pitching;
    FIELDING_STATS fielding;
    BASIC_BATTING_STATS basic_batting;
    BASIC_PITCHING_STATS basic_pitching;
    SHORT_BATTING_STATS plate_appearance;
    INDIVIDUAL_BATTING_STATS versus;
    // The order of these calls is the order of the class names expected below, since the boxes are
    // recorded as they come up.
    EXPECT_FALSE(sqldb_copy_values_into_table_object(nullptr, batting));
    EXPECT_FALSE(sqldb_copy_values_into_table_object(nullptr, pitching));
    EXPECT_FALSE(sqldb_copy_values_into_table_object(nullptr, fielding, 1, 2000, 0));
    EXPECT_FALSE(sqldb_copy_values_into_table_object(1, nullptr, basic_batting));
    EXPECT_FALSE(sqldb_copy_values_into_table_object(1, nullptr, basic_pitching));
    EXPECT_FALSE(sqldb_copy_values_into_table_object(1, nullptr, plate_appearance));
    EXPECT_FALSE(sqldb_copy_values_into_table_object(1, nullptr, versus));
    // The handler is taken out before the results are compared, so later tests do not write into
    // this list.
    set_game_message_box_handler(nullptr);
    const char* suffix = "::sqldb_copy_values_into_table_object - empty table object";
    std::vector<std::string> expected;
    for (const char* kind : {"BATTING_STATS", "PITCHING_STATS", "FIELDING_STATS", "BASIC_BATTING_STATS",
                             "BASIC_PITCHING_STATS", "SHORT_BATTING_STATS", "INDIVIDUAL_BATTING_STATS"})
        expected.push_back(std::string(kind) + suffix);
    EXPECT_EQ(shown, expected);
}

}  // namespace
