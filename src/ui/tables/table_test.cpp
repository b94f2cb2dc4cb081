/*
 * Exercises a live table through its owner: the fixture puts one table in the content area, a
 * TEST_OWNER answers its fills with labels reading "position:column", and the tests read those
 * labels back from the grid. Requests that change the view, the filter or the rows leave the grid
 * work to dirty bits, so a test runs WM_TEST_BENCH::frame() before it looks at the result. The
 * event log keeps growing, hence the clearing of owner.events just before a step whose events are
 * compared. Positions count records from 0, while grid row 0 is the heading.
 */
#include "ui/tables/table.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "platform/sys/input.h"
#include "ui/app/deferred_startup.h"
#include "ui/framework/page_selector.h"
#include "ui/panels/grid_row_capacity.h"
#include "ui/tables/table_test_support.h"
#include "ui/wm/button.h"
#include "ui/wm/menu.h"

namespace {

using table_test::CATALOGUE;
using table_test::cell_text;
using table_test::TEST_OWNER;
using wm_test::WM_TEST_BENCH;

// Holds at most one table at a time. The table gets the address of the owner member as an integer,
// so it has to be dropped while the fixture still exists.
class Table : public dialog_test::SKINNED_BENCH {
protected:
    void SetUp() override
    {
        SKINNED_BENCH::SetUp();
        // make_with_rows counts on this height: one grid row more or less is 20 pixels of table.
        gs_grid_row_height = 20;
    }
    void TearDown() override
    {
        // drop reaches into wm_areas, so it runs before the base class takes its bench down.
        drop();
        SKINNED_BENCH::TearDown();
    }
    // Replaces the table made before. The bottom edge is inclusive: height 300 spans y 20 to 319.
    // With the key "k" the table is given the names "k_views" and "k_filters"; without a key all
    // three names are null.
    TABLE* make(const TABLE_VIEW& view, uint32_t flags, int16_t height, const char* key = nullptr)
    {
        drop();
        std::string views = key ? std::string(key) + "_views" : "";
        std::string filters = key ? std::string(key) + "_filters" : "";
        table = new TABLE(20, 20, 620, int16_t(20 + height - 1), view, &TEST_OWNER::callback,
                          reinterpret_cast<intptr_t>(&owner), flags, key, key ? views.c_str() : nullptr,
                          key ? filters.c_str() : nullptr);
        wm_areas[WM_AREA_CONTENT]->add_child(table, false);
        return table;
    }
    // A table whose grid shows exactly the given rows, heading included.
    TABLE* make_with_rows(const TABLE_VIEW& view, uint32_t flags, int32_t rows)
    {
        // The first table is made only to be measured, so it asks for no first fill. If its 300
        // pixels held 14 rows and 11 were wanted, over would be 3 and the second table 300 - 60 =
        // 240 pixels high.
        make(view, flags | TABLE_NO_FIRST_FILL, 300);
        const int32_t over = get_grid_row_capacity(table->grid) - rows;
        make(view, flags, int16_t(300 - over * 20));
        EXPECT_EQ(get_grid_row_capacity(table->grid), rows);
        return table;
    }
    void drop()
    {
        // Clearing the pointer afterwards lets make and TearDown call this whether or not a table
        // is up.
        if (table != nullptr)
            wm_areas[WM_AREA_CONTENT]->remove_child(table, true, false);
        table = nullptr;
    }
    // The records shown: the first column's cell of each grid row.
    std::vector<std::string> shown_firsts() const
    {
        std::vector<std::string> texts;
        // Starts at row 1 because row 0 holds the headings; a grid with the heading alone gives an
        // empty list.
        for (int32_t row = 1; row < table->grid->row_count; ++row)
            texts.push_back(cell_text(table->grid->get_cell_object(GRID_COLUMN{0}, GRID_ROW{row})));
        return texts;
    }

    TEST_OWNER owner;
    TABLE* table = nullptr;
};

TEST_F(Table, PagesFollowTheRecordCount)
{
    CATALOGUE catalogue(2);
    owner.records = 0;
    // Eleven grid rows are the heading and ten records, the page size behind the numbers below.
    make_with_rows(catalogue.view, TABLE_PAGE_SELECTOR, 11);
    EXPECT_EQ(table->page_selector->get_page_count(), 1) << "no records: one page";
    EXPECT_EQ(table->page_selector->get_current_page(), 1);
    EXPECT_EQ(table->grid->row_count, 1) << "the heading row alone";

    owner.records = 25;
    table->request_rebuild();
    WM_TEST_BENCH::frame();
    EXPECT_EQ(table->records_per_page(), 10);
    EXPECT_EQ(table->page_selector->get_page_count(), 3);
    table->page_selector->set_current_page(3);
    table->request_rebuild();
    owner.events.clear();
    WM_TEST_BENCH::frame();
    // Page 3 starts at position (3 - 1) * 10 = 20. The owner cuts the end of the range to its last
    // record, 24, so five rows appear instead of ten.
    EXPECT_EQ(owner.events_of_kind(TABLE_EVENT_FILL), std::vector<int32_t>{20});
    EXPECT_EQ(shown_firsts(), (std::vector<std::string>{"20:0", "21:0", "22:0", "23:0", "24:0"}));

    // The list shrinks while page 3 is shown: page 1, now the last, is shown.
    owner.records = 5;
    owner.events.clear();
    table->request_rebuild();
    WM_TEST_BENCH::frame();
    // The first fill still asks from position 20, where the owner has nothing to give but reports
    // its new count of 5. That count leaves one page, so the table asks again from 0 within the
    // same frame.
    EXPECT_EQ(owner.events_of_kind(TABLE_EVENT_FILL), (std::vector<int32_t>{20, 0}));
    EXPECT_EQ(table->page_selector->get_page_count(), 1);
    EXPECT_EQ(table->page_selector->get_current_page(), 1);
    EXPECT_EQ(shown_firsts(), (std::vector<std::string>{"0:0", "1:0", "2:0", "3:0", "4:0"}));
    // Position 4 sits in grid row 5, one further down because of the heading. Position 5 would fit
    // the page but has no record, hence null.
    EXPECT_EQ(table->get_cell(4, 1), table->grid->get_cell_object(GRID_COLUMN{1}, GRID_ROW{5}));
    EXPECT_EQ(table->get_cell(5, 0), nullptr);
}

TEST_F(Table, RepeatedColumnsPutRecordsSideBySide)
{
    CATALOGUE catalogue(4);
    TABLE_VIEW view;
    view.copy_from(catalogue.view);
    view.repeat = 3;
    owner.records = 7;
    make(catalogue.view, 0, 300);
    // The table starts with the plain catalogue and takes the repeat through set_view, so the
    // twelve columns exist only after the next frame.
    table->set_view(view);
    WM_TEST_BENCH::frame();
    ASSERT_NE(table->grid, nullptr);
    EXPECT_EQ(table->grid->column_count, 12);
    for (int32_t c = 0; c < 4; ++c)
        EXPECT_EQ(cell_text(table->grid->get_cell_object(GRID_COLUMN{4 + c}, GRID_ROW{2})), "4:" + std::to_string(c));
    // Position 4 is in the second row of three (4 / 3 = 1, plus the heading makes grid row 2) and
    // in the second group (4 % 3 = 1). Its column 2 is therefore grid column 1 * 4 + 2 = 6.
    EXPECT_EQ(table->get_cell(4, 2), table->grid->get_cell_object(GRID_COLUMN{6}, GRID_ROW{2}));
    int32_t first = -1, last = -1;
    // Three rows of three would reach position 8; seven records end the range at 6.
    table->get_visible_row_range(&first, &last);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(last, 6) << "three rows of three, limited to the records";
}

TEST_F(Table, FixedWidthsScaleWithTheFontSize)
{
    // Only negative widths scale: modifier 1 gives one and a half times, modifier 2 twice. -25 *
    // 1.5 = -37.5 loses its fraction towards zero and becomes -37. Other modifiers, zero and
    // positive widths leave the value as it was.
    const struct {
        int16_t width;
        int32_t modifier;
        int16_t scaled;
    } cases[] = {{-25, 1, -37}, {-25, 2, -50}, {-25, 0, -25}, {-25, 3, -25}, {4, 2, 4}, {0, 1, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(scale_table_column_width(c.width, c.modifier), c.scaled) << c.width << " with " << c.modifier;
}

TEST_F(Table, AViewWithoutShownColumnsBuildsNoGrid)
{
    CATALOGUE catalogue(3, 0, false);
    owner.records = 4;
    make(catalogue.view, TABLE_PAGE_SELECTOR, 300);
    EXPECT_EQ(table->grid, nullptr);
    EXPECT_EQ(table->get_cell(0, 0), nullptr);
    // The fill took place while the table was made, as no frame has run yet. With no shown column
    // the owner sets no cell, but it still reports its count.
    EXPECT_EQ(table->row_count, 4) << "the owner was still asked";
}

TEST_F(Table, SelectingByNameIsExactAboutDefault)
{
    CATALOGUE catalogue(3);
    make(catalogue.view, 0, 300);
    TABLE_VIEW lower;
    lower.copy_from(catalogue.view);
    lower.name.set("default");
    lower.set_column_shown(3, false);
    table->add_saved_view(lower);

    // The saved "default" has column 3 hidden and the catalogue's "Default" shows all three, so
    // the shown count tells which of the two was picked.
    table->select_view_by_name("default");
    EXPECT_STREQ(table->current_view.name.c_str(), "default");
    EXPECT_EQ(table->current_view.shown_count(), 2);
    table->select_view_by_name("DEFAULT");
    EXPECT_STREQ(table->current_view.name.c_str(), "default") << "no view matches: nothing changes";
    table->select_view_by_name("Default");
    EXPECT_EQ(table->current_view.shown_count(), 3);
}

TEST_F(Table, DirtyBitsAreServedOnceAFrameInOrder)
{
    CATALOGUE catalogue(3);
    owner.records = 3;
    make(catalogue.view, TABLE_VIEW_MENU | TABLE_FILTER_MENU, 300);
    WM_TEST_BENCH::frame();
    owner.events.clear();
    // A mark in the old grid: gone once the headings are rebuilt, which
    // must happen before the rows are filled.
    int32_t old_grid_gone = 0;
    auto* mark = new wm_test::BOX(0, 0, 5, 5, 0xFF00FF00u);
    // The box counts its own destruction here, which shows when the grid that holds it goes.
    mark->deleted = &old_grid_gone;
    table->grid->set_cell_object(0, 0, mark);
    int32_t gone_at_fill = -1;
    // Samples the counter as a fill starts: 1 means the old grid was gone by then, 0 would mean
    // the rows were filled into it.
    owner.on_fill = [&] { gone_at_fill = old_grid_gone; };
    TABLE_FILTER filter;
    TABLE_FILTER_CONDITION condition;
    // Field 2 is in the three-column catalogue, so the condition survives the pruning in
    // set_filter.
    condition.field_id = 2;
    condition.enabled = 1;
    filter.add_condition(condition);
    // Several requests in one frame.
    table->set_filter(filter);
    table->set_view(catalogue.view);
    table->request_rebuild();
    table->set_filter(filter);
    EXPECT_EQ(table->dirty, TABLE_DIRTY_HEADINGS | TABLE_DIRTY_ROWS | TABLE_DIRTY_VIEW_MENU | TABLE_DIRTY_FILTER_MENU);
    WM_TEST_BENCH::frame();
    std::vector<int32_t> kinds;
    for (const auto& e : owner.events)
        kinds.push_back(e.event);
    // Four requests, two of them the same, end in one event of each kind: the bits merge repeats,
    // and both menus are served before the fill.
    EXPECT_EQ(kinds, (std::vector<int32_t>{TABLE_EVENT_VIEW_MENU, TABLE_EVENT_FILTER_MENU, TABLE_EVENT_FILL}));
    EXPECT_EQ(gone_at_fill, 1) << "the headings were rebuilt before the rows";
    EXPECT_EQ(table->dirty, 0);
    owner.events.clear();
    WM_TEST_BENCH::frame();
    EXPECT_TRUE(owner.events.empty());
}

TEST_F(Table, CellsOffThePageOrOutOfRangeAreRefused)
{
    CATALOGUE catalogue(2);
    owner.records = 30;
    make_with_rows(catalogue.view, TABLE_PAGE_SELECTOR, 11);
    const int16_t rows = table->grid->row_count;
    int32_t deleted = 0;
    // Each call hands over a fresh box and expects the table to destroy it. Five calls therefore
    // make the counter 5; the null passed to set_cell in between adds nothing.
    const auto refuse = [&](int32_t position, int32_t column) {
        auto* box = new wm_test::BOX(0, 0, 5, 5, 0xFF00FF00u);
        box->deleted = &deleted;
        table->set_cell(position, column, box);
    };
    refuse(10, 0);   // page 2
    refuse(-1, 0);
    refuse(30, 0);
    refuse(3, 2);    // no such shown column
    table->set_cell(3, 0, nullptr);
    table->request_rebuild();
    // Position 3 is on the page and its column exists, so the pending rebuild is the only reason
    // left for the refusal. The label from the earlier fill stays in place.
    refuse(3, 0);    // rows are waiting to be rebuilt
    EXPECT_EQ(deleted, 5) << "a refused widget is deleted, not lost";
    EXPECT_EQ(table->grid->row_count, rows);
    EXPECT_EQ(cell_text(table->get_cell(3, 0)), "3:0");
}

TEST_F(Table, TheWheelTurnsPagesOnlyInsideATableWithASelector)
{
    CATALOGUE catalogue(2);
    owner.records = 35;
    make_with_rows(catalogue.view, TABLE_PAGE_SELECTOR, 11);
    WM_TEST_BENCH::move_mouse(table->x + 50, table->y + 100);
    // Steps turned before the pointer came in must not turn a page, so the first frame inside
    // throws them away.
    wheel_steps = -3;
    WM_TEST_BENCH::frame();
    EXPECT_EQ(table->page_selector->get_current_page(), 1) << "the first frame inside clears the count";
    EXPECT_EQ(wheel_steps, 0);
    wheel_steps = -1;  // towards the user: the next page
    WM_TEST_BENCH::frame();
    EXPECT_EQ(table->page_selector->get_current_page(), 2);
    // The page changes in this frame but the rows stay marked, which is why the new records are
    // looked for only after one more frame.
    EXPECT_EQ(table->dirty & TABLE_DIRTY_ROWS, TABLE_DIRTY_ROWS);
    WM_TEST_BENCH::frame();
    EXPECT_EQ(shown_firsts().front(), "10:0");
    // Nine steps back from page 2 would lead far below page 1.
    wheel_steps = 9;
    WM_TEST_BENCH::frame();
    EXPECT_EQ(table->page_selector->get_current_page(), 1) << "held to the first page";
    WM_TEST_BENCH::move_mouse(table->x, table->y + 100);  // on the edge: not strictly inside
    wheel_steps = -1;
    WM_TEST_BENCH::frame();
    EXPECT_EQ(table->page_selector->get_current_page(), 1);
    // wheel_steps is shared beyond this fixture, so the step left unused at the edge is cleared
    // here.
    wheel_steps = 0;
}

TEST_F(Table, SetFilterPrunesToTheCatalogueAndGoesBackToPageOne)
{
    CATALOGUE catalogue(2);
    owner.records = 35;
    make_with_rows(catalogue.view, TABLE_PAGE_SELECTOR, 11);
    table->page_selector->set_current_page(3);
    TABLE_FILTER filter;
    // The catalogue has ids 1 and 2 only: the condition on 2 stays and the one on 40 is pruned,
    // which leaves a count of 1.
    for (int16_t id : {2, 40}) {
        TABLE_FILTER_CONDITION condition;
        condition.field_id = id;
        condition.enabled = 1;
        filter.add_condition(condition);
    }
    table->set_filter(filter);
    EXPECT_EQ(table->current_filter.condition_count(), 1) << "a condition on a column the catalogue lacks goes";
    EXPECT_EQ(table->page_selector->get_current_page(), 1);
    EXPECT_FALSE(table->is_filter_saved());
    table->clear_filter();
    EXPECT_TRUE(table->is_filter_saved()) << "an empty filter counts as saved";
}

TEST_F(Table, NarrowedHeadingsTakeTheirShortTitlesByCategoryWhenAsked)
{
    // Two columns of category 5 (one too narrow for its title), one of
    // category 6 too narrow as well, and a wide one of category 5.
    TABLE_VIEW_COLUMN columns[5];
    // The fifth array element stays uninitialised by init, and its empty title ends the list for
    // the TABLE_VIEW constructor. A width of -40 is a fixed one, too narrow for these titles.
    columns[0].init("SO", "Strikeouts", "Strikeouts Per Nine Innings", 1, 5, -40, 0, 1, 0, -1, 0);
    columns[1].init("BB", "", "Walks", 2, 5, 3, 0, 1, 1, -1, 0);
    columns[2].init("HR", "", "Home Runs Allowed In Total", 3, 6, -40, 0, 1, 2, -1, 0);
    columns[3].init("", "", "A Very Long Title Without Short", 4, 6, -40, 0, 1, 3, -1, 0);
    TABLE_VIEW catalogue("Pitching", columns, nullptr);
    // Reads the buttons through the current view each time, because the second make replaces the
    // table and its headings.
    const auto texts = [&] {
        std::vector<std::string> shown;
        for (int32_t c = 0; c < 4; ++c)
            shown.push_back(table->current_view.get_shown_column(c)->heading_button->get_text());
        return shown;
    };
    make(catalogue, TABLE_HEADING_TOOLTIPS, 200);
    // Each heading decides for itself: "Walks" has room and keeps its title, while the fourth is
    // too narrow but has no short title to take.
    EXPECT_EQ(texts(), (std::vector<std::string>{"SO", "Walks", "HR", "A Very Long Title Without Short"}));
    EXPECT_NE(table->current_view.get_shown_column(0)->heading_button->tool_tip, nullptr);
    make(catalogue, TABLE_SHORT_TITLES_BY_CATEGORY, 200);
    // "Walks" now becomes "BB" although it fits, because "Strikeouts Per Nine Innings" in the same
    // category 5 had to be shortened.
    EXPECT_EQ(texts(), (std::vector<std::string>{"SO", "BB", "HR", "A Very Long Title Without Short"}));
    EXPECT_EQ(table->current_view.get_shown_column(0)->heading_button->tool_tip, nullptr);
}

TEST_F(Table, TheBarLeavesRoomForTheOwnersMenus)
{
    CATALOGUE catalogue(2);
    make(catalogue.view, TABLE_VIEW_MENU | TABLE_FILTER_MENU | TABLE_PAGE_SELECTOR, 300);
    int16_t top = -1, left = -1, right = -1, bottom = -1;
    table->get_menu_bar_space(&top, &left, &right, &bottom);
    EXPECT_EQ(top, 0);
    // Each menu is followed by a gap of 4 pixels, hence 2 * 4. The right bound is inclusive, so it
    // starts from width - 1 and gives up the selector and one gap.
    EXPECT_EQ(left, table->view_menu->width + table->filter_menu->width + 2 * 4);
    EXPECT_EQ(right, table->width - 1 - table->page_selector->width - 4);
    EXPECT_EQ(bottom, std::max(table->view_menu->height, table->filter_menu->height) - 1);
    EXPECT_GE(table->container->y, table->y + bottom + 1) << "the container starts below the bar";

    make(catalogue.view, 0, 300);
    table->get_menu_bar_space(&top, &left, &right, &bottom);
    EXPECT_EQ(left, 0);
    EXPECT_EQ(right, table->width - 1);
    EXPECT_EQ(bottom, 0);
    EXPECT_EQ(table->container->y, table->y);
    table->set_row_count(-1, 0, 0);
    EXPECT_EQ(table->row_count, 0) << "a negative count does nothing";
}

}  // namespace

namespace {

TEST_F(Table, TheOwnersPageIsTheFittingRowsBelowTheHeadingTimesTheRepeat)
{
    CATALOGUE catalogue(2);
    owner.records = 0;
    make_with_rows(catalogue.view, 0, 11);
    table->current_view.repeat = 3;
    // Eleven rows less the heading are ten, times a repeat of three gives 30.
    EXPECT_EQ(table->get_rows_per_page(), 30);
    // No room for a row: the owners see a page of no records and refuse
    // what needs one.
    make(catalogue.view, TABLE_NO_FIRST_FILL, 12);
    ASSERT_EQ(get_grid_row_capacity(table->grid), 0);
    table->current_view.repeat = 3;
    // The heading is subtracted even from a capacity of 0: (0 - 1) * 3 = -3. The result is not
    // held at zero.
    EXPECT_EQ(table->get_rows_per_page(), -3);
}

TEST_F(Table, ARebuildKeepsAScrollPositionTheRowsStillReach)
{
    CATALOGUE catalogue(2);
    owner.records = 60;
    make_with_rows(catalogue.view, 0, 11);
    WM_TEST_BENCH::frame();
    const int32_t maximum = table->grid->scroll_maximum();
    // The offset 40 used next has to be within reach, or keeping it would prove nothing.
    ASSERT_GT(maximum, 40);
    table->scroll_position = 40;
    table->restore_scroll_position();
    EXPECT_EQ(table->scroll_position, 40);
    // The list shrank: the remembered offset lies beyond the rows.
    table->scroll_position = maximum + 1;
    table->restore_scroll_position();
    EXPECT_EQ(table->scroll_position, 0);
    // At offset 0 the grid's scroll value stands at its maximum, not at zero.
    EXPECT_EQ(table->grid->scroll_maximum() - table->grid->scroll_value(), 0);
}

TEST_F(Table, AFilterWithoutAFieldIsDropped)
{
    CATALOGUE catalogue(2);
    make(catalogue.view, TABLE_NO_FIRST_FILL, 300);
    TABLE_FILTER unset;
    // Default conditions name no field. Two of them show that it is the missing field that counts,
    // not the number of conditions.
    unset.conditions.add(new TABLE_FILTER_CONDITION());
    unset.conditions.add(new TABLE_FILTER_CONDITION());
    table->current_filter.copy_from(unset);
    table->drop_empty_filter();
    EXPECT_EQ(table->current_filter.condition_count(), 0);

    TABLE_FILTER named;
    named.conditions.add(new TABLE_FILTER_CONDITION());
    auto* set = new TABLE_FILTER_CONDITION();
    set->field_id = 1;
    named.conditions.add(set);
    // One condition with a field keeps the whole filter, the unset condition beside it included.
    table->current_filter.copy_from(named);
    table->drop_empty_filter();
    EXPECT_EQ(table->current_filter.condition_count(), 2);
    EXPECT_EQ(table->current_filter.get_condition(-1), nullptr);
    EXPECT_EQ(table->current_filter.get_condition(2), nullptr);
}

}  // namespace
