/*
 * Builds a small world with one league and one team, opens coach list panels on it and checks what
 * they show: filtered and sorted coaches, cell texts, header and footer lines, menus and error
 * boxes. Tests add coaches first, open a panel with make, then drive it through its filter, its
 * row builder or its static callbacks and read back the shown list or the table's cells. Coach ids
 * count up from 1 in order of adding, so an expected id list tells both who is kept and in which
 * order. The current database, the preferred occupation, the page selector setting and the current
 * area are globals, so each test must leave them as the next one expects.
 */
#include "ui/panels/coach_list_panel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/personnel_rating_text.h"
#include "model/player/rating_scale.h"
#include "model/staff/coach.h"
#include "model/staff/coach_comparators.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/label_texts.h"
#include "platform/local_user.h"
#include "ui/framework/box_recorder_test_support.h"
#include "ui/framework/dialog_test_support.h"
#include "ui/framework/message_box.h"
#include "ui/framework/panel_frame.h"
#include "ui/tables/table.h"
#include "ui/tables/table_cell_styles.h"
#include "ui/tables/coach_filter_dialog.h"
#include "ui/tables/table_filter.h"
#include "ui/wm/button.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/menu.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/script.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using IDS = std::vector<int32_t>;

class CoachListPanel : public dialog_test::SKINNED_BENCH {
protected:
    // The globals are set before any panel exists, because building a panel and its cells reads
    // them.
    void SetUp() override
    {
        SKINNED_BENCH::SetUp();
        database = new DATABASE("Coaches.lg");
        database->world = new WORLD(database);
        // The arguments run month, year, day: this is 15 June 2027, just as a birth date set from
        // (4, 1970, 2) is shown as 04/02/1970.
        database->world->current_date.set_date(6, 2027, 15);
        // Cells and filters find teams, leagues, the world's date and the active manager through
        // this global. Left null, a coach's team would count as missing and his Age cell would
        // show 0.
        current_database = database;
        auto* league = new LEAGUE();
        league->league_id = 1;
        league->name.set("Coast League");
        league->abbr.set("CL");
        league->league_level = 1;
        database->world->leagues.add(league);
        auto* team = new TEAM();
        team->team_id = 1;
        team->league_id = 1;
        team->name.set("Harbor");
        team->abbr.set("HAR");
        database->teams.add(team);
        frame = new PANEL_FRAME(&wm_skin, 0, 0, 1023, 559, "Coaches", nullptr, 0, 0, PANEL_FRAME_HOLDER, nullptr,
                                nullptr, nullptr);
        wm_areas[WM_AREA_CONTENT]->add_child(frame, false);
        saved_area = wm_current_area;
        wm_current_area = WM_AREA_CONTENT;
        saved_selectors = local_user.use_page_selectors;
        // Zero stands for all coaches. Any other value would silently drop coaches from tests that
        // have nothing to do with roles.
        preferred_occupation = 0;
    }
    // Undoes the set-up from the inside out: the panel leaves the frame before the frame leaves
    // its area, and the globals are put back before the database goes.
    void TearDown() override
    {
        drop();
        wm_areas[WM_AREA_CONTENT]->remove_child(frame, true, false);
        local_user.use_page_selectors = saved_selectors;
        wm_current_area = saved_area;
        preferred_occupation = 0;
        // Cleared before the delete, so that the global does not point at a destroyed database.
        current_database = nullptr;
        delete database;
        SKINNED_BENCH::TearDown();
    }
    // Puts the same coach object into the database, where ids are looked up, and into the list the
    // panel reads. A test that added him to one of them only would see half of the behaviour.
    COACH* add_coach(const char* last, const char* first = "Lou", uint8_t role = COACH_ROLE_SCOUT)
    {
        auto* coach = new COACH();
        // Taken before the add, so the first coach gets 1, the second 2, and so on.
        coach->id = database->coaches.count + 1;
        coach->set_last_name(database, last);
        coach->set_first_name(database, first);
        coach->position = role;
        coach->date_of_birth.set_date(4, 1970, 2);
        // Agrees with the birth date: from 2 April 1970 to 15 June 2027 is 57 full years. Tests
        // that need the two to differ change the stored age.
        coach->age = 57;
        database->coaches.add(coach);
        coaches.add(coach);
        return coach;
    }
    // The coaches made here differ in nothing but the id, which is enough where a test needs a
    // number of rows and not particular people.
    void add_coaches(int32_t n)
    {
        for (int32_t i = 0; i < n; ++i)
            add_coach("Hale");
    }
    // Replaces the open panel, so a test may call it again and again. The coaches and the
    // preferred occupation carry over to the new panel. Right and bottom are inclusive corners:
    // 1000 and 500 give a panel of 1001 by 501.
    COACH_LIST_PANEL* make(uint8_t kind, int16_t right = 1000, int16_t bottom = 500)
    {
        drop();
        panel = new COACH_LIST_PANEL(right, bottom, kind, &coaches, 0, frame);
        frame->add_child(panel, false);
        return panel;
    }
    // Does nothing when no panel is open, and the pointer is nulled after a removal, so make,
    // forget_saved_views and TearDown can all call it in any order.
    void drop()
    {
        if (panel != nullptr)
            frame->remove_child(panel, true, false);
        panel = nullptr;
    }
    // Closes the panel, then deletes the stored table settings, so that the next panel starts
    // without saved views. A folder that does not exist is no error for remove_all.
    void forget_saved_views()
    {
        drop();
        std::filesystem::remove_all(root / "custom" / "tables");
    }
    // Follows the order of the list as it stands. After filter_coaches alone that is the order of
    // adding; after create_coach_list it is the order of the view's sort column.
    IDS shown_ids() const
    {
        IDS ids;
        for (int32_t i = 0; i < panel->shown_list.count; ++i)
            ids.push_back(static_cast<const COACH*>(panel->shown_list.get(i))->id);
        return ids;
    }
    // The view shows exactly these columns, in this order; rows built.
    void show_columns(std::vector<int16_t> ids)
    {
        // Works on a copy and hands it back through set_view, so the table gets the finished set
        // of columns in one step.
        TABLE_VIEW view;
        view.copy_from(panel->table->current_view);
        for (int32_t i = 0; i < view.column_count(); ++i)
            view.get_column(i)->shown = 0;
        view.rebuild_orders();
        for (int16_t id : ids)
            view.set_column_shown(id, true);
        panel->table->set_view(view);
        // Gives the table frames in which to ask for its rows under the new view; cells and ids
        // are read after that.
        for (int32_t i = 0; i < 3; ++i)
            wm_test::WM_TEST_BENCH::frame();
    }
    std::string cell_text(int32_t row, int32_t column) const
    {
        const WM_SCREEN_OBJECT* cell = panel->table->get_cell(row, column);
        if (const auto* button = dynamic_cast<const WM_BUTTON*>(cell))
            return button->get_text();
        if (const auto* label = dynamic_cast<const WM_SCRIPT*>(cell))
            return label->get_text();
        return "<none>";
    }

    DATABASE* database = nullptr;
    PANEL_FRAME* frame = nullptr;
    // Null while no panel is open; the shown ids and cell texts may be read only after make.
    COACH_LIST_PANEL* panel = nullptr;
    // Handed to each panel by address, so coaches added after make turn up at the next filtering,
    // and the list must outlive the panel.
    PTRARRAY coaches;
    uint8_t saved_selectors = 0;
    int32_t saved_area = 0;
};

// Sets both a text and a number; the kind of the field decides which of them is compared. Without
// logical_or the condition is joined to the one before it by AND.
TABLE_FILTER_CONDITION condition(int16_t field, uint8_t type, const char* text, double first, bool logical_or,
                                 bool enabled = true)
{
    TABLE_FILTER_CONDITION c;
    c.field_id = field;
    c.type = type;
    c.text.set(text);
    c.first_value = first;
    c.second_value = 0;
    c.enabled = enabled ? 1 : 0;
    c.logical_or = logical_or ? 1 : 0;
    return c;
}

// The panel's shown list after filtering by the conditions.
void filter_by(COACH_LIST_PANEL* panel, const std::vector<TABLE_FILTER_CONDITION>& conditions)
{
    TABLE_FILTER filter;
    // The filter's list stores pointers, so each condition gets its own heap copy, independent of
    // the caller's vector.
    for (const TABLE_FILTER_CONDITION& c : conditions)
        filter.conditions.add(new TABLE_FILTER_CONDITION(c));
    // Goes straight to the filter and past the table, so the result is not sorted and the table's
    // own filter stays as it was.
    panel->filter_coaches(filter);
}

}  // namespace

TEST_F(CoachListPanel, EachKindOpensOnItsKeysCatalogueAndCorners)
{
    // The shortlist kind shares the search kind's keys and right edge; the list of all coaches has
    // its own keys and a table one pixel wider.
    const struct {
        uint8_t kind;
        const char* list_key;
        const char* views_key;
        const char* filters_key;
        int16_t right;
    } cases[] = {
        {COACH_LIST_ALL, "all_coaches", "all_coaches_views", "all_coaches_filters", 999},
        {COACH_LIST_SEARCH, "search_coaches", "search_coaches_views", "search_coaches_filters", 998},
        {COACH_LIST_SHORTLIST, "search_coaches", "search_coaches_views", "search_coaches_filters", 998},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.kind));
        make(c.kind);
        ASSERT_NE(panel->table, nullptr);
        EXPECT_EQ(panel->width, 1001);
        EXPECT_EQ(panel->height, 501);
        EXPECT_EQ(std::string(panel->table->state_key.c_str()), c.list_key);
        EXPECT_EQ(std::string(panel->table->views_key.c_str()), c.views_key);
        EXPECT_EQ(std::string(panel->table->filters_key.c_str()), c.filters_key);
        EXPECT_EQ(panel->table->flags, 0x2E92u);
        EXPECT_EQ(panel->table->x, 1);
        EXPECT_EQ(panel->table->y, 1);
        // Turns a width into an inclusive right edge: a table at x 1 with width 999 ends at 1 +
        // 999 - 1 = 999.
        EXPECT_EQ(panel->table->x + panel->table->width - 1, c.right);
        EXPECT_EQ(panel->table->y + panel->table->height - 1, 500);
        // The chooser's tabs.
        const auto* base = static_cast<const TABLE_VIEW*>(panel->table->default_views.get(0));
        EXPECT_EQ(std::string(base->name.c_str()), "Default");
        ASSERT_EQ(base->categories.count, 4);
        // The tabs add up to 18 + 5 + 6 + 5 = 34 columns, the same number that must have a
        // comparator in the sorting test. A new column changes both numbers.
        const int32_t per_tab[4] = {18, 5, 6, 5};
        for (int16_t category = 0; category < 4; ++category)
            EXPECT_EQ(base->count_in_category(category), per_tab[category]) << category;
        ASSERT_NE(panel->report_menu, nullptr);
        EXPECT_STRCASEEQ(panel->report_menu->get_text(), "Report");
    }
}

TEST_F(CoachListPanel, AFreshViewsKeyGetsTheThreeStandardViewsOnce)
{
    forget_saved_views();
    make(COACH_LIST_ALL);
    // Captures by reference and reads the panel at each call, so the second check looks at the
    // second panel and not at the removed one.
    const auto names = [&] {
        std::vector<std::string> out;
        for (int32_t i = 0; i < panel->table->saved_views.count; ++i)
            out.push_back(static_cast<const TABLE_VIEW*>(panel->table->saved_views.get(i))->name.c_str());
        return out;
    };
    const std::vector<std::string> standard = {"Scout Ratings", "Coach Ratings", "Trainer Ratings"};
    EXPECT_EQ(names(), standard);
    // The views were stored with the first panel: a second adds nothing.
    make(COACH_LIST_ALL);
    EXPECT_EQ(names(), standard);
}

TEST_F(CoachListPanel, LongListsGetAPageSelector)
{
    // With the setting on, the limit is 400 coaches; with it off, 1000. A list exactly at its
    // limit still fits on one page, and the next coach brings the selector.
    const struct {
        int32_t coaches;
        bool selectors_wanted;
        bool paged;
    } cases[] = {
        {400, true, false}, {401, true, true}, {401, false, false}, {1000, false, false}, {1001, false, true},
    };
    for (const auto& c : cases) {
        local_user.use_page_selectors = c.selectors_wanted ? 1 : 0;
        EXPECT_EQ((COACH_LIST_PANEL::table_flags_for(c.coaches) & TABLE_PAGE_SELECTOR) != 0, c.paged)
            << c.coaches << " " << c.selectors_wanted;
    }
    // 401 lies between the two limits, so the setting alone decides whether the real panel gets a
    // selector.
    add_coaches(401);
    local_user.use_page_selectors = 1;
    make(COACH_LIST_SEARCH);
    EXPECT_NE(panel->table->page_selector, nullptr);
    local_user.use_page_selectors = 0;
    // A new panel is opened after the change of setting, because this checks what a panel gets
    // when it is built.
    make(COACH_LIST_SEARCH);
    EXPECT_EQ(panel->table->page_selector, nullptr);
}

TEST_F(CoachListPanel, KindZeroShowsAnErrorAndBuildsNoTableOtherKindsEndTheProgram)
{
    {
        // The recorder lives in a block of its own and is gone before the death tests begin.
        framework_test::BOX_RECORDER boxes;
        make(0);
        EXPECT_EQ(panel->table, nullptr);
        ASSERT_EQ(framework_test::BOX_RECORDER::boxes.size(), 1u);
        EXPECT_EQ(framework_test::BOX_RECORDER::boxes[0].text, "COACH_LIST_PANEL::COACH_LIST_PANEL - invalid type");
    }
    // In this style the child process runs the test again from its start up to the dying
    // statement, instead of going on from a bare fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The empty pattern matches any output, so only the end of the process is checked and not its
    // message.
    for (uint8_t kind : {2, 5, 200})
        EXPECT_DEATH(make(kind), "") << int(kind);
}

TEST_F(CoachListPanel, ThePreferredOccupationPicksTheRoleForEveryList)
{
    // The ids follow the order of these lines: manager 1, pitching coaches 2 and 5, bench coach 3,
    // scouting director 4.
    add_coach("Ames", "Al", COACH_ROLE_MANAGER);
    add_coach("Best", "Bo", COACH_ROLE_PITCHING_COACH);
    add_coach("Cole", "Cy", COACH_ROLE_BENCH_COACH);
    add_coach("Dunn", "Di", COACH_ROLE_SCOUTING_DIRECTOR);
    add_coach("Eads", "Ed", COACH_ROLE_PITCHING_COACH);
    make(COACH_LIST_ALL);
    const struct {
        int32_t occupation;
        IDS kept;
        const char* caption;
    } cases[] = {
        {0, {1, 2, 3, 4, 5}, "Preferred Occupation: All Coaches"},
        {4, {2, 5}, "Preferred Occupation: Pitching Coach"},
        {1, {1}, "Preferred Occupation: Manager"},
        // Roles the menu does not offer keep nobody, their own coaches too.
        {2, {}, "Preferred Occupation: "},
        {6, {}, "Preferred Occupation: "},
        {9, {}, "Preferred Occupation: "},
    };
    for (const auto& c : cases) {
        preferred_occupation = c.occupation;
        // An empty filter leaves the occupation as the sole reason to drop a coach. Nothing is
        // sorted here, so the ids stay in the order of adding.
        panel->filter_coaches(TABLE_FILTER());
        EXPECT_EQ(shown_ids(), c.kept) << c.occupation;
        // The caption is composed while the menu is built, so it has to be built again after each
        // change of the global.
        panel->create_position_menu();
        ASSERT_NE(panel->position_menu, nullptr);
        EXPECT_STREQ(panel->position_menu->get_text(), c.caption);
    }

    // The menu offers seven roles, a separator after "All Coaches".
    preferred_occupation = 0;
    panel->create_position_menu();
    // Fetched after the rebuild, since the popup belongs to the menu that was just made.
    WM_FLOATING_MENU* popup = panel->position_menu->popup;
    ASSERT_NE(popup, nullptr);
    // An empty string marks the separator, so seven roles make eight entries.
    const std::vector<std::string> offered = {"All Coaches",   "", "Manager", "General Manager", "Pitching Coach",
                                              "Hitting Coach", "Scout", "Team Trainer"};
    ASSERT_EQ(popup->item_count, int32_t(offered.size()));
    for (int32_t i = 0; i < popup->item_count; ++i) {
        EXPECT_EQ(popup->is_separator(i), offered[size_t(i)].empty()) << i;
        if (const WM_BUTTON* item = popup->get_item(i)) {
            EXPECT_EQ(std::string(item->get_text()), offered[size_t(i)]);
        }
    }

    // A choice in one list holds for every list; the caption changes at once
    // in its own words, the rebuild then builds the menu anew.
    EXPECT_EQ(COACH_LIST_PANEL::handle_callback(nullptr, panel, 854), 0);
    // Menu code 854 stands for occupation 4, the pitching coach.
    EXPECT_EQ(preferred_occupation, 4);
    EXPECT_STREQ(panel->position_menu->get_text(), "Preferred occupation: Pitching Coach");
    make(COACH_LIST_SEARCH);
    // Asks for rows 0 to 4 though two coaches remain; the range is cut to 0 to 1. Eads (5) comes
    // before Best (2).
    panel->create_coach_list(panel->table, 0, 4);
    EXPECT_EQ(shown_ids(), (IDS{5, 2}));  // the default sort: names Z to A
    EXPECT_STREQ(panel->table->header_line->get_text(),
                 "Default View - No Filter - Preferred Occupation: Pitching Coach");
}

TEST_F(CoachListPanel, AShortlistedCoachsNamesAreUpperCaseHisRoleIsNot)
{
    COACH* listed = add_coach("Moreno", "Luis", COACH_ROLE_HITTING_COACH);
    listed->set_nick_name("Lucho");
    add_coach("Novak", "Ivan", COACH_ROLE_SCOUT)->set_nick_name("Ike");
    // Upper case depends on the shortlist of the active human manager, so a manager must exist
    // before the cells are built.
    auto* manager = new HUMAN_MANAGER();
    database->add_human_manager(manager);
    manager->coach_shortlist.add(listed);
    make(COACH_LIST_ALL);
    // Shown in the catalogue's order.
    const std::vector<int16_t> columns = {1001, 1002, 1004, 1003, 1007, 1006, 1005};
    show_columns(columns);
    // The default sort by "Name (Short)" runs Z to A: Novak, Moreno.
    ASSERT_EQ(shown_ids(), (IDS{2, 1}));
    // The first two texts come from the role columns, which are left alone even for a shortlisted
    // coach; the other five are his names.
    const std::vector<std::string> shortlisted = {"Hitting Coach", "HC",   "LUIS MORENO", "L. MORENO",
                                                  "LUIS",          "MORENO", "LUCHO"};
    const std::vector<std::string> other = {"Scout", "SC", "Ivan Novak", "I. Novak", "Ivan", "Novak", "Ike"};
    for (size_t n = 0; n < columns.size(); ++n) {
        // Row 1 is the shortlisted Moreno and row 0 is Novak, because the sort runs Z to A.
        EXPECT_EQ(cell_text(1, int32_t(n)), shortlisted[n]) << columns[n];
        EXPECT_EQ(cell_text(0, int32_t(n)), other[n]) << columns[n];
    }
}

TEST_F(CoachListPanel, CellsShowTeamAgeExperienceAndRatings)
{
    COACH* hired = add_coach("Ames", "Al", COACH_ROLE_SCOUT);
    // The team alone is set: the league and level cells must find their values through Harbor's
    // league.
    hired->team_id = 1;
    hired->experience = 12;
    hired->scout_major = 150;
    hired->age = 50;  // lags behind the date of birth (57 on the world's day)
    COACH* free = add_coach("Best", "Bo", COACH_ROLE_SCOUT);
    free->scout_major = 20;
    make(COACH_LIST_ALL);
    show_columns({1012, 1013, 1014, 1015, 1016, 1017, 1008, 1009, 1101, 1201});
    ASSERT_EQ(shown_ids(), (IDS{2, 1}));
    // The level and rating texts are taken from the same functions the cells use, so this checks
    // which value lands in which column and not the wording.
    const std::vector<std::string> hired_row = {"Harbor", "HAR",        "Coast League", "CL",      league_level_text(1, true),
                                                league_level_text(1, false), "04/02/1970", "57", "12 Yrs.",
                                                personnel_rating_text(150)};
    const std::vector<std::string> free_row = {"-", "-", "-", "-", "-", "-", "04/02/1970", "57", "0 Yrs.",
                                               personnel_rating_text(20)};
    for (size_t n = 0; n < hired_row.size(); ++n) {
        EXPECT_EQ(cell_text(1, int32_t(n)), hired_row[n]) << n;
        EXPECT_EQ(cell_text(0, int32_t(n)), free_row[n]) << n;
    }
    // The rating's colour comes from its place on the staff scale.
    const auto* rating = dynamic_cast<const WM_SCRIPT*>(panel->table->get_cell(1, 9));
    ASSERT_NE(rating, nullptr);
    // Built for its background colour alone. The raw 150 is first put on the staff scale, as the
    // cell does it; the view is not sorted by this column, so the plain style is expected.
    const WM_SCRIPT expected(
        get_rating_cell_style(int16_t(get_rating_on_scale(150, get_rating_display_scales().staff)), false, true), 0,
        0, -1, -1, "");
    EXPECT_EQ(rating->background_colour, expected.background_colour);
    // The Age cell reads the date of birth; the Age filter the stored age.
    filter_by(panel, {condition(1009, TABLE_OPERATOR_IS, "", 50, false)});
    EXPECT_EQ(shown_ids(), (IDS{1}));
}

TEST_F(CoachListPanel, FilterConditionsOnCoaches)
{
    // "smith" stands here at the start and again at the end. A test that stopped at the first find
    // would see it was not at the end and wrongly drop him.
    add_coach("Smithsmith", "Al");                      // 1
    add_coach("Smithson", "Bo");                        // 2
    // He gets a team but no league id of his own. That is why the team condition can keep him
    // while the league condition keeps nobody.
    add_coach("Jones", "Cy")->team_id = 1;              // 3
    add_coach("Kane", "Di", COACH_ROLE_PITCHING_COACH);  // 4
    make(COACH_LIST_ALL);
    const struct {
        const char* why;
        std::vector<TABLE_FILTER_CONDITION> conditions;
        IDS kept;
    } cases[] = {
        {"ends with: the real suffix, not the first occurrence",
         {condition(1006, TABLE_OPERATOR_ENDS_WITH, "smith", 0, false)}, {1}},
        {"begins with", {condition(1006, TABLE_OPERATOR_BEGINS_WITH, "SMITH", 0, false)}, {1, 2}},
        {"a disabled first condition: the AND after it starts the chain",
         {condition(1006, TABLE_OPERATOR_IS, "jones", 0, false, false),
          condition(1001, TABLE_OPERATOR_IS, "", COACH_ROLE_SCOUT, false)},
         {1, 2, 3}},
        {"team name: a coach without a team fails even Is Not",
         {condition(1012, TABLE_OPERATOR_IS_NOT, "nobody", 0, false)}, {3}},
        {"league of his own: none fails every operator",
         {condition(1014, TABLE_OPERATOR_CONTAINS, "", 0, false)}, {}},
        {"role as a number", {condition(1001, TABLE_OPERATOR_IS, "", COACH_ROLE_PITCHING_COACH, false)}, {4}},
        {"an empty nickname is a text like any other",
         {condition(1005, TABLE_OPERATOR_IS_NOT, "ace", 0, false)}, {1, 2, 3, 4}},
    };
    for (const auto& c : cases) {
        // Each case starts again from the full source list, so nothing carries over from the case
        // before.
        filter_by(panel, c.conditions);
        EXPECT_EQ(shown_ids(), c.kept) << c.why;
    }
}

TEST_F(CoachListPanel, ABadConditionShowsOneBoxPerBuildWithItsOwnText)
{
    // Each of the 30 coaches runs into the bad condition, so a box per coach would show up as 30
    // instead of 1.
    add_coaches(30);
    make(COACH_LIST_ALL);
    // 1013 can be shown as a column but has no rule for filtering, while 1008, the birth date, is
    // known but is neither text nor number. Hence the two different messages.
    const struct {
        int16_t field;
        const char* text;
    } cases[] = {
        {1013, "COACH_LIST_PANEL::filter_coaches - unknown condition.get_id() 1013"},
        {1008, "COACH_LIST_PANEL::filter_coaches - is_string/is_numeric flags not set"},
    };
    for (const auto& c : cases) {
        framework_test::BOX_RECORDER boxes;
        filter_by(panel, {condition(c.field, TABLE_OPERATOR_IS, "x", 1, false)});
        // A condition that cannot be evaluated counts as failed, so no coach is left.
        EXPECT_TRUE(shown_ids().empty()) << c.field;
        ASSERT_EQ(framework_test::BOX_RECORDER::boxes.size(), 1u) << c.field;
        EXPECT_EQ(framework_test::BOX_RECORDER::boxes[0].text, c.text);
    }
}

TEST_F(CoachListPanel, TheHeaderTellsViewFilterAndOccupationTheFooterTheCount)
{
    make(COACH_LIST_ALL);
    const struct {
        int32_t coaches;
        const char* footer;
    } cases[] = {{0, "No Persons found"}, {1, "1 Person found"}, {3, "3 Persons found"}};
    for (const auto& c : cases) {
        // The coaches are added while the panel is open; it reads the same list again at each
        // build.
        while (coaches.count < c.coaches)
            add_coach("Hale");
        // The range reaches past the end on purpose. With 3 coaches the last row becomes 2, with
        // none it becomes -1 and no row is built.
        panel->create_coach_list(panel->table, 0, 49);
        EXPECT_STREQ(panel->table->footer_line->get_text(), c.footer);
        EXPECT_STREQ(panel->table->header_line->get_text(),
                     "Default View - No Filter - Preferred Occupation: All Coaches");
    }
    // A range with first after last builds no row and still writes both.
    panel->table->set_footer_text("");
    panel->table->set_header_text("");
    panel->create_coach_list(panel->table, 2, 1);
    EXPECT_STREQ(panel->table->footer_line->get_text(), "3 Persons found");
    EXPECT_STREQ(panel->table->header_line->get_text(), "Default View - No Filter - Preferred Occupation: All Coaches");
}

TEST_F(CoachListPanel, EveryColumnSortsByAStrictWeakOrderEndingInThePerson)
{
    // Pairs that tie on most keys: the same name twice, the same ratings.
    for (const char* last : {"Ames", "Ames", "Best", "best"}) {
        COACH* c = add_coach(last, "Al");
        c->scout_major = 100;
        c->experience = 3;
    }
    std::set<int32_t> columns;
    // Walks the whole id range and keeps the ids that have a comparator, so a new column is tested
    // without being named here.
    for (int32_t id = 1001; id <= 1405; ++id)
        if (get_coach_column_comparator(id) != nullptr)
            columns.insert(id);
    EXPECT_EQ(columns.size(), 34u);
    for (int32_t id : columns) {
        PTRARRAY_COMPARE compare = get_coach_column_comparator(id);
        // The flag goes to the comparator as its context argument, and the rules must hold for
        // both values.
        for (int32_t flag : {0, 1}) {
            for (int32_t a = 0; a < coaches.count; ++a)
                for (int32_t b = 0; b < coaches.count; ++b) {
                    const int ab = compare(coaches.get(a), coaches.get(b), &flag);
                    const int ba = compare(coaches.get(b), coaches.get(a), &flag);
                    // Asks for exact negation, not just opposite signs, so a comparator that
                    // answers 2 one way and -1 the other fails.
                    EXPECT_EQ(ab, -ba) << id << " " << a << " " << b;
                    if (a == b) {
                        EXPECT_EQ(ab, 0) << id;
                    }
                }
        }
    }
    // Two coaches equal in everything but the id still get one order.
    make(COACH_LIST_ALL);
    panel->filter_coaches(TABLE_FILTER());
    // All four share the rating 100 in this column, so the order comes entirely from the keys that
    // break the tie.
    panel->sort_coaches(1201, 0);
    const IDS once = shown_ids();
    // Sorts a list that is already in order; a tie left open could change places here.
    panel->sort_coaches(1201, 0);
    EXPECT_EQ(shown_ids(), once);
}

TEST_F(CoachListPanel, ReportsOfATableWithoutARowSayThereIsNoData)
{
    add_coaches(3);
    // A panel this small has no room for a row, so the reports find nothing to write although
    // three coaches are listed.
    make(COACH_LIST_ALL, 60, 30);
    for (int32_t code : {COACH_LIST_WRITE_REPORT, COACH_LIST_OPEN_REPORT}) {
        // Both codes show the same box, but opening answers 10 and writing answers 0.
        EXPECT_EQ(COACH_LIST_PANEL::handle_callback(nullptr, panel, code), code == COACH_LIST_OPEN_REPORT ? 10 : 0);
        auto* box = dynamic_cast<MESSAGE_BOX*>(wm_topmost_shown_popup());
        ASSERT_NE(box, nullptr) << code;
        EXPECT_STREQ(box->get_title(), "Information");
        // Taken away before the next round, which must find its own box on top and not this one.
        wm_remove_popup(nullptr, box, true);
    }
}

TEST_F(CoachListPanel, CallbacksWithoutAPanelOnlyReport)
{
    framework_test::BOX_RECORDER boxes;
    EXPECT_EQ(COACH_LIST_PANEL::handle_callback(nullptr, nullptr, 854), 0);
    EXPECT_EQ(COACH_LIST_PANEL::table_callback(nullptr, TABLE_EVENT_FILL, 0, 1, 0, nullptr, nullptr), 0);
    // The code 854 would have chosen the pitching coach; without a panel the global must stay as
    // it was.
    EXPECT_EQ(preferred_occupation, 0);
    EXPECT_EQ(framework_test::BOX_RECORDER::errors().size(), 2u);
    // A panel without a frame filters but builds no cell.
    add_coaches(2);
    // Made by hand because make passes the frame. Without a frame nothing owns the panel, hence
    // the delete at the end.
    auto* orphan = new COACH_LIST_PANEL(500, 300, COACH_LIST_ALL, &coaches, 0, nullptr);
    orphan->create_coach_list(orphan->table, 0, 1);
    // The count is already 2 because filtering comes before the check for a frame.
    EXPECT_EQ(orphan->shown_list.count, 2);
    EXPECT_EQ(framework_test::BOX_RECORDER::errors().back(), "COACH_LIST_PANEL::create_coach_list - invalid panel frame");
    delete orphan;
}

TEST_F(CoachListPanel, TheTablesEventsOpenTheFilterDialogAndBuildRowsWithTheMenu)
{
    add_coaches(3);
    make(COACH_LIST_SEARCH);
    // The panel travels through the table's event as an integer argument, and the callback casts
    // it back.
    EXPECT_EQ(COACH_LIST_PANEL::table_callback(panel->table, TABLE_EVENT_CUSTOMIZE_FILTER, 0, 0,
                                               reinterpret_cast<intptr_t>(panel), nullptr, nullptr),
              0);
    ASSERT_NE(panel->filter_dialog, nullptr);
    EXPECT_TRUE(wm_is_popup(panel->filter_dialog));
    // Kept aside because the callback clears the panel's own pointer, while the popup still has to
    // be removed below in the toolkit's place.
    WM_SCREEN_OBJECT* dialog = panel->filter_dialog;
    // "Cancel" closes it: the toolkit removes the popup on the answer 4.
    EXPECT_EQ(COACH_LIST_PANEL::handle_callback(nullptr, panel, COACH_LIST_CLOSE_DIALOG), 4);
    EXPECT_EQ(panel->filter_dialog, nullptr);
    wm_remove_popup(nullptr, dialog, true);
    // "OK" without a dialog cannot apply anything: said, and the popup stays.
    {
        framework_test::BOX_RECORDER boxes;
        // Answers 0 where closing answered 4, the value on which the toolkit would remove the
        // popup.
        EXPECT_EQ(COACH_LIST_PANEL::handle_callback(nullptr, panel, COACH_LIST_APPLY_FILTER), 0);
        EXPECT_EQ(framework_test::BOX_RECORDER::errors(),
                  std::vector<std::string>{"COACH_LIST_PANEL::handle_callback - unable to action changes"});
    }
    // The rows event builds the rows and the occupation menu after them,
    // the menu anew each time.
    EXPECT_EQ(COACH_LIST_PANEL::table_callback(panel->table, TABLE_EVENT_FILL, 0, 2,
                                               reinterpret_cast<intptr_t>(panel), nullptr, nullptr),
              0);
    ASSERT_NE(panel->position_menu, nullptr);
    EXPECT_EQ(panel->table->row_count, 3);
    int16_t left = 0;
    // The menu must start at the left end of the free space in the table's menu bar; the other
    // three results are not wanted and are passed as null.
    panel->table->get_menu_bar_space(nullptr, &left, nullptr, nullptr);
    EXPECT_EQ(panel->position_menu->x - panel->table->x, left);
}
