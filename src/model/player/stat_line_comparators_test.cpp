/*
 * The tests sort a list of pointers into a vector and turn the sorted pointers back into vector
 * positions, so an expected order reads as row numbers of the input. The season line tests share
 * one table of keys and differ in the function that copies a row into a line. The test by pitcher
 * name compares ids instead, and needs the global current database set while it sorts.
 */
#include "model/player/stat_line_comparators.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/database/database.h"
#include "model/player/player.h"
#include "model/player/player_sub_records.h"
#include "model/player/stat_records.h"
#include "platform/list_order.h"
#include "platform/ptrarray.h"

namespace {

// One row of sort keys for any line type; the second key becomes the stint of a batting or
// pitching line and the position of a fielding line.
struct KEYS {
    int16_t year;
    uint8_t stint_or_position;
    uint8_t level_id;
    int32_t league_id;
};

// The keys of the lines (numbered by their place in the table) in the
// order the comparator leaves them with the flag.
template <typename LINE>
std::vector<int32_t> sorted(const std::vector<KEYS>& keys, PTRARRAY_COMPARE compare, int32_t flag,
                            void (*fill)(LINE*, const KEYS&))
{
    // Sized once, before any address is taken: the list points into this vector, and growing it
    // later would leave those pointers dangling.
    std::vector<LINE> lines(keys.size());
    PTRARRAY list;
    for (size_t i = 0; i < keys.size(); ++i) {
        fill(&lines[i], keys[i]);
        list.add(&lines[i]);
    }
    sort_list(&list, compare, flag);
    std::vector<int32_t> order;
    // The distance from the first element is the row number the line was filled from.
    for (int32_t i = 0; i < list.count; ++i)
        order.push_back(int32_t(static_cast<LINE*>(list.get(i)) - lines.data()));
    return order;
}

template <typename LINE>
void fill_line(LINE* line, const KEYS& k)
{
    line->year = k.year;
    line->stint = k.stint_or_position;
    line->level_id = k.level_id;
    line->league_id = k.league_id;
}

void fill_fielding(BASIC_FIELDING_STATS* line, const KEYS& k)
{
    line->year = k.year;
    line->position = k.stint_or_position;
    line->level_id = k.level_id;
    line->league_id = k.league_id;
}

using ORDER = std::vector<int32_t>;

// 0 and 1: one year, two stints; 2, 3 and 4 share year and stint and differ
// in level and league; 5 is the earliest year.
const std::vector<KEYS> lines = {
    {2024, 1, 1, 10}, {2024, 2, 1, 10}, {2023, 1, 2, 10}, {2023, 1, 1, 30}, {2023, 1, 1, 20}, {2020, 1, 1, 10},
};

TEST(StatLineComparators, SeasonLinesByYearAndStintThenLevelAndLeagueHighestFirst)
{
    // Row 1 leads because stint 2 comes before stint 1 in 2024. The three 2023 rows tie on stint,
    // so level 2 (row 2) goes first, then league 30 (row 3) before league 20 (row 4).
    const ORDER latest = {1, 0, 2, 3, 4, 5};
    const ORDER earliest = {5, 2, 3, 4, 0, 1};  // level and league keep their direction
    EXPECT_EQ(sorted<BASIC_BATTING_STATS>(lines, compare_batting_lines_by_year, 0, fill_line), latest);
    EXPECT_EQ(sorted<BASIC_BATTING_STATS>(lines, compare_batting_lines_by_year, 1, fill_line), earliest);
    EXPECT_EQ(sorted<BASIC_PITCHING_STATS>(lines, compare_pitching_lines_by_year, 0, fill_line), latest);
    EXPECT_EQ(sorted<BASIC_PITCHING_STATS>(lines, compare_pitching_lines_by_year, 1, fill_line), earliest);
}

TEST(StatLineComparators, FieldingLinesByYearThenPositionLevelAndLeagueLowestFirst)
{
    // The second key is the position here: 0 and 1 play positions 1 and 2.
    EXPECT_EQ(sorted<BASIC_FIELDING_STATS>(lines, compare_fielding_lines_by_year, 0, fill_fielding),
              (ORDER{0, 1, 4, 3, 2, 5}));
    // Just the year groups change places: within 2023 the order stays 4, 3, 2 (level 1 with
    // leagues 20 and 30, then level 2), and within 2024 position 1 still precedes position 2.
    EXPECT_EQ(sorted<BASIC_FIELDING_STATS>(lines, compare_fielding_lines_by_year, 1, fill_fielding),
              (ORDER{5, 4, 3, 2, 0, 1}));
}

TEST(StatLineComparators, StreaksByLeagueThenKindHighestFirst)
{
    std::vector<PLAYER_STREAK> streaks(4);
    const int32_t leagues[] = {1, 2, 1, 2};
    const uint8_t kinds[] = {0, 0, 3, 1};
    PTRARRAY list;
    for (size_t i = 0; i < streaks.size(); ++i) {
        streaks[i].league_id = leagues[i];
        streaks[i].streak_id = kinds[i];
        list.add(&streaks[i]);
    }
    // The second call sorts the list as the first one left it. No two streaks share both keys, so
    // the starting order cannot show in the result.
    auto order = [&](int32_t flag) {
        sort_list(&list, compare_player_streaks, flag);
        ORDER out;
        for (int32_t i = 0; i < list.count; ++i)
            out.push_back(int32_t(static_cast<PLAYER_STREAK*>(list.get(i)) - streaks.data()));
        return out;
    };
    // League 2 comes first with kinds 1 and 0 (rows 3 and 1), then league 1 with kinds 3 and 0
    // (rows 2 and 0). Both keys follow the flag, so flag 1 gives the exact reverse.
    EXPECT_EQ(order(0), (ORDER{3, 1, 2, 0}));
    EXPECT_EQ(order(1), (ORDER{0, 2, 1, 3}));
}

}  // namespace

// The pitchers a batter faced, by name; a pitcher no longer listed (or
// deleted) goes last, never between the others.
TEST(StatLineComparators, BattingVsPitchersByThePitchersName)
{
    DATABASE database{"Order.lg"};
    // The comparator receives only the records, so it finds the players through this global.
    current_database = &database;
    // The two Browns tie on the last name and are told apart by the first.
    const char* const names[][2] = {{"Zed", "Young"}, {"Al", "Brown"}, {"Cy", "Brown"}, {"Bo", "Adams"}};
    std::vector<int32_t> ids;
    for (const auto& name : names) {
        auto* p = new PLAYER;
        database.add_player(p);
        p->set_first_name(&database, name[0]);
        p->set_last_name(&database, name[1]);
        ids.push_back(p->id);
    }
    auto* gone = new PLAYER;
    database.add_player(gone);
    // Aaron would sort ahead of Adams, so this record ends up behind the named ones only if the
    // deleted mark is respected.
    gone->set_last_name(&database, "Aaron");
    gone->deleted = 1;
    // Faced: Young, nobody (id 999), Cy Brown, Aaron (deleted), Al Brown, Adams.
    const int32_t faced[] = {ids[0], 999, ids[2], gone->id, ids[1], ids[3]};
    std::vector<INDIVIDUAL_BATTING_STATS> records(std::size(faced));
    PTRARRAY list;
    for (size_t i = 0; i < records.size(); ++i) {
        records[i].opponent_id = faced[i];
        list.add(&records[i]);
    }
    list.sort(compare_batting_vs_pitchers_by_name);
    std::vector<int32_t> order;
    for (int32_t i = 0; i < list.count; ++i)
        order.push_back(static_cast<INDIVIDUAL_BATTING_STATS*>(list.get(i))->opponent_id);
    ASSERT_EQ(order.size(), 6u);
    // Only the first four places are checked: id 999 and the deleted pitcher compare equal, so
    // their order between themselves is left open.
    const std::vector<int32_t> named(order.begin(), order.begin() + 4);
    EXPECT_EQ(named, (std::vector<int32_t>{ids[3], ids[1], ids[2], ids[0]}));
    current_database = nullptr;
}
