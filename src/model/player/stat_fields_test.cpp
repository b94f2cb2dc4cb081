// Walks each statistic line's field table and checks that every writer of
// the line carries every field: the adds, the clear, the 162-game pace, the
// SQL rows and the statistic-code lookups. A counter added to a table and
// missed by one of them fails here by name.
#include "model/player/stat_fields.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>

#include "model/exchange/sqldb_table.h"
#include "model/player/player_comparators.h"
#include "model/player/stat_compare.h"
#include "model/player/stat_sql_rows.h"
#include "model/team/team_comparators.h"

namespace {

// The cells of a row by column, each as the value it was given.
class CELLS : public SQLDB_TABLE {
public:
    bool set_byte(const char* column, uint8_t value) override { return put(column, value); }
    bool set_long(const char* column, int32_t value) override { return put(column, value); }
    bool set_short(const char* column, int16_t value) override { return put(column, value); }
    bool set_double(const char* column, double value) override { return put(column, value); }
    bool set_text(const char* column, const char*) override { return put(column, -1); }

    std::map<std::string, double> cells;
    int repeated = 0;

private:
    bool put(const char* column, double value)
    {
        repeated += cells.count(column) ? 1 : 0;
        cells[column] = value;
        return true;
    }
};

template <typename LINE>
const auto& table_of()
{
    return STAT_FIELDS_OF<LINE>::table;
}

// Sets every field of the line to a value of its own: field i gets i + 1
// (a double i + 1.5), so a swapped or skipped field shows.
template <typename LINE>
void fill_distinct(LINE& line)
{
    stat_fields::for_each<LINE>([&](auto i) {
        constexpr std::size_t index = decltype(i)::value;
        stat_fields::with_member<LINE, index>(line, [](auto& member) {
            using TYPE = std::remove_reference_t<decltype(member)>;
            member = std::is_floating_point_v<TYPE> ? TYPE(index + 1.5) : TYPE(index + 1);
        });
    });
}

// Sets the one field of the line (by table index) to value.
template <typename LINE>
void set_field(LINE& line, std::size_t wanted, double value)
{
    stat_fields::for_each<LINE>([&](auto i) {
        if (decltype(i)::value == wanted)
            stat_fields::with_member<LINE, decltype(i)::value>(line, [&](auto& member) {
                member = static_cast<std::remove_reference_t<decltype(member)>>(value);
            });
    });
}

template <typename LINE>
double field_value(const LINE& line, const char* name)
{
    const auto& table = table_of<LINE>();
    for (const auto& field : table)
        if (std::string(field.name) == name)
            return stat_fields::value_of(line, field);
    ADD_FAILURE() << "no field " << name;
    return -999;
}

template <typename LINE>
std::size_t total_index(const char* name)
{
    const auto& table = table_of<LINE>();
    for (std::size_t i = 0; i < std::size(table); ++i)
        if (std::string(table[i].name) == name)
            return i;
    ADD_FAILURE() << "no field " << name;
    return 0;
}

// ---- Every table: one entry per member, names and columns unique

template <typename LINE>
void expect_unique(const char* title)
{
    std::set<std::string> names, columns;
    std::set<int32_t> codes;
    for (const auto& field : table_of<LINE>()) {
        EXPECT_TRUE(names.insert(field.name).second) << title << ": " << field.name << " twice";
        if (field.column) {
            EXPECT_TRUE(columns.insert(field.column).second) << title << ": column " << field.column << " twice";
        }
        if (field.code) {
            EXPECT_TRUE(codes.insert(field.code).second) << title << ": code " << field.code << " twice";
        }
        const int members = (field.i16 != nullptr) + (field.u8 != nullptr) + (field.i32 != nullptr) +
                            (field.f64 != nullptr);
        EXPECT_EQ(members, 1) << title << ": " << field.name;
    }
}

TEST(StatFields, EveryTableNamesEachFieldAndColumnOnce)
{
    expect_unique<BASIC_BATTING_STATS>("basic batting");
    expect_unique<BASIC_PITCHING_STATS>("basic pitching");
    expect_unique<BASIC_FIELDING_STATS>("basic fielding");
    expect_unique<BATTING_STATS>("batting");
    expect_unique<PITCHING_STATS>("pitching");
    expect_unique<FIELDING_STATS>("fielding");
}

// ---- Clear: every field of a filled line back to 0, the text freed

template <typename LINE>
void expect_clear_zeroes_all(const char* title)
{
    LINE line;
    fill_distinct(line);
    line.historical_team_id.set("NYA");
    line.clear();
    for (const auto& field : table_of<LINE>()) {
        EXPECT_EQ(stat_fields::value_of(line, field), 0) << title << ": " << field.name;
    }
    EXPECT_TRUE(line.historical_team_id.is_empty()) << title;
}

TEST(StatFields, ClearZeroesEveryField)
{
    expect_clear_zeroes_all<BATTING_STATS>("batting");
    expect_clear_zeroes_all<PITCHING_STATS>("pitching");
    expect_clear_zeroes_all<FIELDING_STATS>("fielding");
}

// ---- Adds: each counter of the added line reaches the total alone

// Adds a line holding only that counter (at 1) into a cleared total, with
// the total's add of that line kind; the total's counter of that name is 1
// and no other counter moved.
template <typename TOTAL, typename LINE, typename ADD>
void expect_add_carries_each_counter(const char* title, ADD add)
{
    const auto& table = table_of<LINE>();
    for (std::size_t i = 0; i < std::size(table); ++i) {
        if (table[i].kind != STAT_FIELD_KIND::COUNTER)
            continue;
        LINE line;
        set_field(line, i, 1);
        TOTAL total;  // every counter 0
        add(total, line);
        // A total derives some of what a compact line counts (tb from the hits).
        const std::size_t at = total_index<TOTAL>(table[i].name);
        if (table_of<TOTAL>()[at].kind == STAT_FIELD_KIND::COUNTER) {
            EXPECT_EQ(field_value(total, table[i].name), 1) << title << ": " << table[i].name;
        }
        for (const auto& other : table_of<TOTAL>())
            if (other.kind == STAT_FIELD_KIND::COUNTER && std::string(other.name) != table[i].name) {
                EXPECT_EQ(stat_fields::value_of(total, other), 0) << title << ": " << table[i].name
                                                                   << " moved " << other.name;
            }
    }
}

TEST(StatFields, EveryAddCarriesEveryCounter)
{
    // The compact lines' own adds (every play of a game goes through them).
    expect_add_carries_each_counter<BASIC_BATTING_STATS, BASIC_BATTING_STATS>(
        "basic batting add", [](auto& total, const auto& line) { total.add(line); });
    expect_add_carries_each_counter<BASIC_PITCHING_STATS, BASIC_PITCHING_STATS>(
        "basic pitching add", [](auto& total, const auto& line) { total.add(line); });
    // A compact line into the aggregate, and an aggregate into another.
    expect_add_carries_each_counter<BATTING_STATS, BASIC_BATTING_STATS>(
        "batting add_game_stats", [](auto& total, const auto& line) { total.add_game_stats(line); });
    expect_add_carries_each_counter<BATTING_STATS, BATTING_STATS>(
        "batting add_stats", [](auto& total, const auto& line) { total.add_stats(line); });
    expect_add_carries_each_counter<PITCHING_STATS, BASIC_PITCHING_STATS>(
        "pitching add_game_stats", [](auto& total, const auto& line) { total.add_game_stats(line); });
    expect_add_carries_each_counter<PITCHING_STATS, PITCHING_STATS>(
        "pitching add_stats", [](auto& total, const auto& line) { total.add_stats(line); });
    expect_add_carries_each_counter<FIELDING_STATS, BASIC_FIELDING_STATS>(
        "fielding add_with_zone_rating", [](auto& total, const auto& line) { total.add_with_zone_rating(line); });
    expect_add_carries_each_counter<FIELDING_STATS, FIELDING_STATS>(
        "fielding add", [](auto& total, const auto& line) { total.add(line); });
}

// Every counter of an aggregate is fed by its compact line, so no season
// total misses a counter the game records (war is worked out apart).
template <typename TOTAL, typename LINE>
void expect_fed(const char* title, std::set<std::string> apart)
{
    std::set<std::string> fed;
    for (const auto& field : table_of<LINE>())
        if (field.kind == STAT_FIELD_KIND::COUNTER)
            fed.insert(field.name);
    for (const auto& field : table_of<TOTAL>())
        if (field.kind == STAT_FIELD_KIND::COUNTER && !apart.count(field.name)) {
            EXPECT_TRUE(fed.count(field.name)) << title << ": " << field.name << " has no compact counter";
        }
}

TEST(StatFields, EveryAggregateCounterHasItsCompactCounter)
{
    expect_fed<BATTING_STATS, BASIC_BATTING_STATS>("batting", {"war"});
    expect_fed<PITCHING_STATS, BASIC_PITCHING_STATS>("pitching", {"war"});
    expect_fed<FIELDING_STATS, BASIC_FIELDING_STATS>("fielding", {});
}

// The added line's identity is the total's, whichever add it went through.
TEST(StatFields, AddsTakeTheAddedLinesIdentity)
{
    BASIC_BATTING_STATS basic;
    fill_distinct(basic);
    BATTING_STATS batting;
    batting.add_game_stats(basic);
    BATTING_STATS again;
    again.add_stats(batting);
    BASIC_PITCHING_STATS basic_pitching;
    fill_distinct(basic_pitching);
    PITCHING_STATS pitching;
    pitching.add_game_stats(basic_pitching);
    for (const char* name : {"year", "team_id", "game_id", "league_id", "level_id", "split_id"}) {
        EXPECT_EQ(field_value(batting, name), field_value(basic, name)) << name;
        EXPECT_EQ(field_value(again, name), field_value(basic, name)) << name;
        EXPECT_EQ(field_value(pitching, name), field_value(basic_pitching, name)) << name;
    }
}

// ---- The 162-game pace: every counter doubled over 81 games

TEST(StatFields, PaceScalesEveryCounter)
{
    BATTING_STATS line;
    fill_distinct(line);
    line.g = 81;
    BATTING_STATS pace;
    line.scale_to_162_games(pace);
    for (const auto& field : table_of<BATTING_STATS>()) {
        if (field.kind == STAT_FIELD_KIND::IDENTITY)
            continue;
        if (field.kind == STAT_FIELD_KIND::COUNTER || field.i32) {
            EXPECT_EQ(stat_fields::value_of(pace, field), std::round(stat_fields::value_of(line, field) * 2))
                << field.name;
        }
    }
}

// ---- SQL rows: every field with a column in its row, with its value

template <typename LINE, typename ROW>
void expect_row_has_every_column(const char* title, ROW row, bool with_identity)
{
    LINE line;
    fill_distinct(line);
    CELLS cells;
    ASSERT_TRUE(row(&cells, line)) << title;
    EXPECT_EQ(cells.repeated, 0) << title;
    for (const auto& field : table_of<LINE>()) {
        if (!field.column || (field.kind == STAT_FIELD_KIND::IDENTITY && !with_identity))
            continue;
        ASSERT_TRUE(cells.cells.count(field.column)) << title << ": no column " << field.column;
        EXPECT_EQ(cells.cells[field.column], stat_fields::value_of(line, field)) << title << ": " << field.column;
    }
}

TEST(StatFields, EveryRowCarriesEveryColumnOfItsTable)
{
    expect_row_has_every_column<BASIC_BATTING_STATS>(
        "basic batting", [](SQLDB_TABLE* t, const auto& l) { return sqldb_copy_values_into_table_object(7, t, l); },
        true);
    expect_row_has_every_column<BASIC_PITCHING_STATS>(
        "basic pitching", [](SQLDB_TABLE* t, const auto& l) { return sqldb_copy_values_into_table_object(7, t, l); },
        true);
    expect_row_has_every_column<BATTING_STATS>(
        "batting", [](SQLDB_TABLE* t, const auto& l) { return sqldb_copy_values_into_table_object(t, l); }, true);
    expect_row_has_every_column<PITCHING_STATS>(
        "pitching", [](SQLDB_TABLE* t, const auto& l) { return sqldb_copy_values_into_table_object(t, l); }, true);
}

// Every counter of a line that has a row is exported; the ones left out
// are named.
template <typename LINE>
void expect_counters_have_columns(const char* title, std::set<std::string> left_out)
{
    for (const auto& field : table_of<LINE>())
        if (field.kind == STAT_FIELD_KIND::COUNTER && !left_out.count(field.name)) {
            EXPECT_NE(field.column, nullptr) << title << ": " << field.name << " has no column";
        }
}

TEST(StatFields, EveryExportedLineExportsEveryCounter)
{
    expect_counters_have_columns<BASIC_BATTING_STATS>("basic batting", {});
    expect_counters_have_columns<BASIC_PITCHING_STATS>("basic pitching", {});
    expect_counters_have_columns<BATTING_STATS>("batting", {"war"});
    expect_counters_have_columns<PITCHING_STATS>("pitching", {"war"});
    expect_counters_have_columns<FIELDING_STATS>("fielding", {});
}

// ---- Codes: each code's lookup reads its field, and the lists sort by it

template <typename LINE, typename LOOKUP, typename PLAYER_LOOKUP>
void expect_codes_read_their_fields(const char* title, LOOKUP lookup, PLAYER_LOOKUP player_lookup,
                                    std::set<std::string> without_code)
{
    LINE line;
    fill_distinct(line);
    for (const auto& field : table_of<LINE>()) {
        if (field.kind == STAT_FIELD_KIND::COUNTER && !without_code.count(field.name)) {
            EXPECT_NE(field.code, 0) << title << ": counter " << field.name << " has no code";
        }
        if (!field.code)
            continue;
        const double expected = stat_fields::value_of(line, field);
        double value = -1;
        const bool any = lookup(line, field.code, &value);
        EXPECT_EQ(any, field.read == STAT_CODE_READ::ANY_LINE) << title << ": " << field.code;
        if (any) {
            EXPECT_EQ(value, expected) << title << ": " << field.code;
        }
        value = -1;
        const bool player = player_lookup(line, field.code, &value);
        EXPECT_EQ(player, field.read != STAT_CODE_READ::SORT_ONLY) << title << ": " << field.code;
        if (player) {
            EXPECT_EQ(value, expected) << title << ": " << field.code;
        }
        int32_t flag = 0;
        EXPECT_NE(get_player_stat_comparator(field.code, &flag), nullptr) << title << ": " << field.code;
        // Teams are ranked by winning percentage through the value they hold.
        if (field.read == STAT_CODE_READ::ANY_LINE && field.code != STAT_PITCHING_WINP) {
            EXPECT_NE(get_team_stat_comparator(field.code), nullptr) << title << ": " << field.code;
        }
    }
}

TEST(StatFields, EveryCodeReadsItsFieldAndSorts)
{
    expect_codes_read_their_fields<BATTING_STATS>(
        "batting", [](const auto& l, int32_t c, double* v) { return get_batting_stat_value(l, c, v); },
        [](const auto& l, int32_t c, double* v) { return get_player_line_value(l, c, v); }, {});
    expect_codes_read_their_fields<PITCHING_STATS>(
        "pitching", [](const auto& l, int32_t c, double* v) { return get_pitching_stat_value(l, c, v); },
        [](const auto& l, int32_t c, double* v) { return get_player_line_value(l, c, v); }, {"ipf"});
    // A fielding line has no player-only codes: both lookups are one.
    expect_codes_read_their_fields<FIELDING_STATS>(
        "fielding", [](const auto& l, int32_t c, double* v) { return get_fielding_stat_value(l, c, v); },
        [](const auto& l, int32_t c, double* v) { return get_fielding_stat_value(l, c, v); },
        {"ipf", "plays", "plays_base", "roe"});
}

// Every code a player list sorts by names a field of its line, but the
// innings (ip with its thirds) and the team lines' own codes.
TEST(StatFields, EverySortedCodeNamesAField)
{
    std::set<int32_t> named;
    for (const auto& field : table_of<BATTING_STATS>())
        named.insert(field.code);
    for (const auto& field : table_of<PITCHING_STATS>())
        named.insert(field.code);
    for (const auto& field : table_of<FIELDING_STATS>())
        named.insert(field.code);
    for (int32_t code = STAT_BATTING_FIRST; code <= STAT_FIELDING_LAST; ++code) {
        int32_t flag = 0;
        if (get_player_stat_comparator(code, &flag)) {
            EXPECT_TRUE(named.count(code)) << code << " sorts but names no field";
        }
    }
}

}  // namespace
