/*
 * Checks the four coach catalogues against the master list by loading each into a TABLE_VIEW and
 * reading back its columns, shown set, sort key and tabs. The expected ids are written out again
 * here instead of being taken from the catalogue code, so a change there has to be repeated here
 * on purpose. The last test goes further and runs views through normalise, to see which shown
 * columns and sort keys survive it.
 */
#include "ui/columns/coach_columns.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

std::vector<int16_t> shown_ids(const TABLE_VIEW& view)
{
    std::vector<int16_t> ids;
    for (int32_t n = 0; n < view.shown_count(); ++n)
        ids.push_back(view.get_shown_column(n)->id);
    return ids;
}

const std::vector<int16_t> base_shown = {1002, 1004, 1013, 1015, 1017, 1008, 1009, 1011, 1101};

// Takes the ratings behind the base ids because the comparison is by order: in the master list the
// rows 12xx to 14xx all follow 1101, the last base id.
std::vector<int16_t> base_and(std::vector<int16_t> ratings)
{
    std::vector<int16_t> ids = base_shown;
    ids.insert(ids.end(), ratings.begin(), ratings.end());
    return ids;
}

}  // namespace

TEST(CoachColumns, EveryCatalogueKeepsTheLayoutRulesAndShowsItsSet)
{
    // Each case holds the catalogue function itself, not its result, so a catalogue is first asked
    // for inside the loop, under its trace name.
    const struct {
        const char* name;
        const TABLE_VIEW_COLUMN* (*columns)();
        std::vector<int16_t> shown;
    } cases[] = {
        {"coach", coach_columns, base_shown},
        {"scout", scout_ratings_coach_columns, base_and({1201, 1202, 1203, 1204, 1205})},
        {"coach ratings", coach_ratings_coach_columns, base_and({1301, 1302, 1303, 1304, 1305, 1306})},
        {"trainer", trainer_ratings_coach_columns, base_and({1401, 1402, 1403, 1404, 1405})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TABLE_VIEW view("View", c.columns(), coach_view_categories());
        ASSERT_EQ(view.column_count(), COACH_MASTER_COLUMN_COUNT);
        std::set<int16_t> ids;
        // Column i must match master row i, so this catches a reordered catalogue as well as a
        // wrong text or width.
        for (int32_t i = 0; i < view.column_count(); ++i) {
            const TABLE_VIEW_COLUMN* column = view.get_column(i);
            const CATALOGUE_ROW& row = coach_master_columns[i];
            EXPECT_EQ(column->id, row.id) << i;
            EXPECT_EQ(std::string(column->title.c_str()), row.title);
            EXPECT_EQ(std::string(column->short_title.c_str()), row.short_title);
            EXPECT_EQ(std::string(column->tooltip.c_str()), row.tooltip);
            EXPECT_EQ(column->width, row.width);
            EXPECT_FALSE(column->title.is_empty());
            EXPECT_EQ(column->flags, 0) << row.id;
            EXPECT_EQ(column->shown_order, -1);
            EXPECT_EQ(column->direction, 0);
            ids.insert(column->id);
        }
        // A set drops repeats, so two rows with one id would leave 33 entries here.
        EXPECT_EQ(ids.size(), size_t(COACH_MASTER_COLUMN_COUNT)) << "no id twice";
        EXPECT_EQ(shown_ids(view), c.shown);
        // 1003 is not in any of the shown lists, so this also proves that a hidden column can be
        // the sort key.
        ASSERT_EQ(view.sort_count(), 1);
        EXPECT_EQ(view.get_sort_column(0)->id, COACH_COLUMN_NAME_SHORT);
        EXPECT_EQ(view.get_sort_column(0)->sort_priority, 0);
        // The end marker is a definition of its own, all zero.
        const TABLE_VIEW_COLUMN& end = c.columns()[COACH_MASTER_COLUMN_COUNT];
        EXPECT_TRUE(end.title.is_empty());
        EXPECT_EQ(end.id, 0);
        EXPECT_EQ(end.width, 0);
        EXPECT_EQ(end.sort_priority, 0);
    }
}

TEST(CoachColumns, TheMasterListKeepsItsOwnOrderAndTabs)
{
    // Not id order: the full name before the short one, last name before the
    // nickname's id, the team columns before the birth date.
    const std::vector<int16_t> general = {1001, 1002, 1004, 1003, 1007, 1006, 1005, 1012, 1013,
                                          1014, 1015, 1016, 1017, 1008, 1009, 1010, 1011, 1101};
    const TABLE_VIEW view("Default", coach_columns(), coach_view_categories());
    for (size_t i = 0; i < general.size(); ++i)
        EXPECT_EQ(view.get_column(int32_t(i))->id, general[i]) << i;
    // The four counts add up to the 34 master columns: 18 + 5 + 6 + 5. A row moved to another tab
    // changes two of them.
    const int32_t per_tab[4] = {18, 5, 6, 5};
    const char* tabs[4] = {"General Info", "Scout Ratings", "Coach Ratings", "Trainer Ratings"};
    for (int16_t category = 0; category < 4; ++category) {
        EXPECT_EQ(view.count_in_category(category), per_tab[category]) << category;
        EXPECT_EQ(std::string(coach_view_categories()[category].name.c_str()), tabs[category]);
        EXPECT_EQ(coach_view_categories()[category].value, category);
    }
    EXPECT_TRUE(coach_view_categories()[4].name.is_empty());
    EXPECT_EQ(view.categories.count, 4);
    // Texts where the list leaves them empty or unlike the name.
    EXPECT_TRUE(view.find_column(1004)->tooltip.is_empty());
    EXPECT_EQ(std::string(view.find_column(1009)->tooltip.c_str()), "Coach Age");
    EXPECT_TRUE(view.find_column(1401)->short_title.is_empty());
    EXPECT_EQ(std::string(view.find_column(1205)->short_title.c_str()), "AMA PR");
    EXPECT_EQ(view.find_column(1205)->width, 6);
    EXPECT_EQ(view.find_column(1004)->width, -150);
}

TEST(CoachColumns, AStandardViewAppliedOnTheBaseShowsItsRatings)
{
    const TABLE_VIEW base("Default", coach_columns(), coach_view_categories());
    TABLE_VIEW scout("Scout Ratings", scout_ratings_coach_columns(), coach_view_categories());
    // The view already carries its own shown flags and key; normalising it on the base must keep
    // the five scout columns and not fall back to the base set.
    scout.normalise(base);
    EXPECT_EQ(shown_ids(scout), base_and({1201, 1202, 1203, 1204, 1205}));
    ASSERT_EQ(scout.sort_count(), 1);
    EXPECT_EQ(scout.get_sort_column(0)->id, COACH_COLUMN_NAME_SHORT);
    // A heading click's sort on another column is a sortable key.
    TABLE_VIEW by_age;
    by_age.copy_from(base);
    // Makes 1009 the single key by writing the priorities directly. That bypasses the view's own
    // order lists, hence the rebuild_orders call before normalise.
    for (int32_t i = 0; i < by_age.column_count(); ++i)
        by_age.get_column(i)->sort_priority = by_age.get_column(i)->id == 1009 ? 0 : -1;
    by_age.rebuild_orders();
    by_age.normalise(base);
    ASSERT_EQ(by_age.sort_count(), 1);
    // The base sorts by 1003, but 1009 has no flag against sorting, so the stored choice wins.
    EXPECT_EQ(by_age.get_sort_column(0)->id, 1009);
}
