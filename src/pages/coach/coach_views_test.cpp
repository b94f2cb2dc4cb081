// The coach page's views on the content bench: the ratings' words, the
// contract rows, the strategy sliders moved with the mouse, the history's
// rows and totals, a busy scout's task row, and the editor's fields typed
// and chosen as a user does.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/player/rating_scale.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/staff/team_history.h"
#include "model/world/world.h"
#include "pages/coach/coach_page.h"
#include "pages/coach/coach_view_parts.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/framework/date_selector.h"
#include "ui/framework/widget_layouts.h"
#include "ui/panels/panel_slider.h"
#include "ui/panels/profile_panel_grid.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/grid.h"
#include "ui/wm/menu.h"
#include "ui/wm/script.h"
#include "ui/wm/scrollbar.h"
#include "ui/wm/text_edit.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using content_page_test::CONTENT_PAGE_BENCH;
using wm_test::WM_TEST_BENCH;

// The control that sends the code among the holder's widgets and the cells
// of its grids, or null.
template <class T>
T* control(WM_SCREEN_OBJECT* holder, int32_t code)
{
    if (!holder)
        return nullptr;
    // A list box is compared by its list_user_data, other widgets by their user_data. An object of
    // another type than T is passed over even if it carries the code.
    const auto match = [code](WM_SCREEN_OBJECT* object) -> T* {
        auto* found = dynamic_cast<T*>(object);
        if (!found)
            return nullptr;
        void* data = object->user_data;
        if (auto* list = dynamic_cast<WM_LIST_BOX*>(object))
            data = list->list_user_data;
        return data == widget_code(code) ? found : nullptr;
    };
    // A grid is searched through its cells only, and the search ends there: neither its child list
    // nor the children of a cell are looked at.
    if (auto* grid = dynamic_cast<WM_GRID*>(holder)) {
        // The cell count is taken from each row, since rows of one grid can have different numbers
        // of columns.
        for (int32_t r = 0; r < grid->row_count; ++r)
            for (int32_t c = 0; c < grid->rows[r]->cell_count; ++c)
                if (WM_SCREEN_OBJECT* cell = grid->get_cell_object(GRID_COLUMN{c}, GRID_ROW{r}))
                    if (T* found = match(cell))
                        return found;
        return nullptr;
    }
    // Depth first, each child before its own descendants; the first match wins when a code occurs
    // twice.
    for (int32_t i = 0; i < holder->children.count(); ++i) {
        if (T* found = match(holder->children.at(i)))
            return found;
        if (T* found = control<T>(holder->children.at(i), code))
            return found;
    }
    return nullptr;
}

// Holds one coach of the Montreal team in a world dated 2013 and the human manager whose
// commissioner mode decides what the user may change. A test sets the model's fields first and
// then calls open(), because the views take their texts and rights while they are built.
class CoachViews : public CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        // The base comes first: the database and the team used below are its members.
        CONTENT_PAGE_BENCH::SetUp();
        register_coach_pages();
        // The tests' expectations hang on the year 2013: it is the history's current season and
        // the base of the editor's birth years.
        database->world->current_date.set_date(4, 2013, 1);
        manager = add_manager("Kai", "Lund", montreal, 0, 0);
        database->active_human_manager = manager;
        coach = add_coach(database->coaches.count + 1, "Vic", "Moreau", montreal, COACH_ROLE_MANAGER);
        coach->occupation = STAFF_JOB_SCOUT_1;
        // These two give the contract rows "$400,000" and "2 Years".
        coach->contract_salary = 400000;
        coach->contract_years = 2;
    }
    void TearDown() override
    {
        // The page's registrations are taken back before the base tears down the bench.
        register_page_class(COACH_PAGE_ID, nullptr);
        register_page_constructor(COACH_PAGE_ID, nullptr);
        CONTENT_PAGE_BENCH::TearDown();
    }
    // Shows a new page for the tab and runs one frame before anything is read. Each call replaces
    // page, so grids and widgets found on the earlier one have to be looked up again.
    COACH_PAGE* open(int32_t tab)
    {
        page = show(new COACH_PAGE(coach->id, tab));
        WM_TEST_BENCH::frame();
        return page;
    }
    // Collects direct children only, in child order, so that a test can name a table by its index.
    std::vector<WM_GRID*> grids() const
    {
        std::vector<WM_GRID*> found;
        const WM_OBJECT_LIST& children = page->frame->content->children;
        for (int32_t i = 0; i < children.count(); ++i)
            if (auto* grid = dynamic_cast<WM_GRID*>(children.at(i)))
                found.push_back(grid);
        return found;
    }
    // The panel's rows as "label|value": the label lies on its value's cell.
    std::vector<std::string> profile_rows(const char* title) const
    {
        const WM_OBJECT_LIST& children = page->frame->content->children;
        for (int32_t i = 0; i < children.count(); ++i)
            if (auto* panel = dynamic_cast<DUVA_PROFILE_PANEL_GRID*>(children.at(i)); panel && panel->grid)
                if (rows_of(panel->grid).front() == title) {
                    // The title takes index 0, so that index r of the result is row r of the grid.
                    std::vector<std::string> rows = {title};
                    for (int32_t r = 1; r < panel->grid->row_count; ++r) {
                        const WM_SCREEN_OBJECT* cell = panel->grid->get_cell_object(GRID_COLUMN{0}, GRID_ROW{r});
                        // A cell without a script as its first child gives an empty label, and the
                        // row then starts with "|".
                        const auto* label = cell && cell->children.count() > 0
                                                ? dynamic_cast<const WM_SCRIPT*>(cell->children.at(0))
                                                : nullptr;
                        rows.push_back(std::string(label ? label->get_text() : "") + "|" +
                                       rows_of(panel->grid)[size_t(r)]);
                    }
                    return rows;
                }
        // No panel has this title. The tests index the result directly, so the title must be
        // spelled exactly as on the page.
        return {};
    }
    // Move, press and release each get a frame of their own, so that the page handles them one
    // after the other as with a real mouse.
    static void click_at(int32_t x, int32_t y)
    {
        WM_TEST_BENCH::move_mouse(x, y);
        WM_TEST_BENCH::frame();
        WM_TEST_BENCH::button(SDL_BUTTON_LEFT, true);
        WM_TEST_BENCH::frame();
        WM_TEST_BENCH::button(SDL_BUTTON_LEFT, false);
        WM_TEST_BENCH::frame();
    }
    // Types the text over whatever the field held, one event and one frame per character, so the
    // page sees each intermediate text: "250" arrives as "2", "25" and "250".
    void type_into(int32_t code, const char* text, bool enter)
    {
        WM_TEXT_EDIT* field = control<WM_TEXT_EDIT>(page->frame, code);
        // A fatal assertion leaves only this helper, not the test that called it, and needs a
        // function returning void.
        ASSERT_NE(field, nullptr) << code;
        field->take_focus();
        field->set_text("");
        for (const char* p = text; *p; ++p) {
            // The zeroed event supplies the terminator after the single character.
            SDL_Event event{};
            event.type = SDL_TEXTINPUT;
            event.text.text[0] = *p;
            WM_TEST_BENCH::send(event);
            WM_TEST_BENCH::frame();
        }
        if (enter)
            WM_TEST_BENCH::press(SDLK_RETURN);
        WM_TEST_BENCH::frame();
        WM_TEST_BENCH::frame();
    }
    // Picks the item by its callback code, not by its position in the list. If no item carries the
    // value, the selection stays as it was.
    void choose(int32_t code, int32_t value)
    {
        WM_LIST_BOX* list = control<WM_LIST_BOX>(page->frame, code);
        ASSERT_NE(list, nullptr) << code;
        for (int32_t i = 0; i < list->item_count; ++i)
            if (const WM_BUTTON* item = list->popup->get_item(i); item && item->callback_code == value) {
                list->select_index(i, false);
                break;
            }
        WM_TEST_BENCH::frame();
        WM_TEST_BENCH::frame();
    }
    // Adds a season to the coach's history and returns the entry, so that a test can set further
    // marks on it before opening the page.
    TEAM_HISTORY* season(int32_t year, int16_t wins, int16_t losses, double gb, uint8_t job)
    {
        auto* entry = new TEAM_HISTORY(montreal->team_id);
        entry->year = year;
        entry->g = int16_t(wins + losses);
        entry->w = wins;
        entry->l = losses;
        // A season of 0-0 gets 0.0 instead of a division by zero; 100-62 gets 100 / 162, shown as
        // .617.
        entry->pct = entry->g ? double(wins) / entry->g : 0.0;
        entry->gb = gb;
        // Shown as "2nd" in the history rows.
        entry->pos = 2;
        entry->person_role = job;
        coach->team_histories.add(entry);
        return entry;
    }

    HUMAN_MANAGER* manager = nullptr;
    COACH* coach = nullptr;
    // Null until the first open(); the helpers that read the page need it set.
    COACH_PAGE* page = nullptr;
};

// Three ratings far apart on the scale, 39, 150 and 199, each have to give their own word.
TEST_F(CoachViews, RatingsReadAsWordsOnTheStaffScale)
{
    coach->handle_rookies = 150;
    coach->handle_veterans = 39;
    coach->handle_players = 199;
    open(COACH_TAB_PROFILE);
    const std::vector<WM_GRID*> tables = grids();
    ASSERT_EQ(tables.size(), 4u);
    EXPECT_EQ(rows_of(tables[0]), (std::vector<std::string>{"MANAGING RATINGS", "Handle Rookies|Excellent",
                                                           "Handle Veterans|Inexperienced", "Handle Players|LEGENDARY"}));
    // With the staff scale at 0 the rating of 150 is still stored but reads "Unknown". The page is
    // opened again because the first one was built under the old scale.
    RATING_DISPLAY_SCALES none;
    none.staff = 0;
    set_rating_display_scales(none);
    open(COACH_TAB_PROFILE);
    EXPECT_EQ(rows_of(grids()[0])[1], "Handle Rookies|Unknown");
}

// Walks one coach through three states: under contract, with an extension, and as a free agent.
// Index 0 of the rows is the panel's title, so the salary is at index 1.
TEST_F(CoachViews, TheContractRowsFollowHisStanding)
{
    open(COACH_TAB_PROFILE);
    EXPECT_EQ(profile_rows("CONTRACT STATUS")[1], "Salary|$400,000");
    EXPECT_EQ(profile_rows("CONTRACT STATUS")[2], "Duration left|2 Years");
    for (const std::string& row : profile_rows("CONTRACT STATUS"))
        EXPECT_EQ(row.find("Extension"), std::string::npos) << "no extension rows without one";
    // Once an extension is set, its rows follow those of the running contract, with the duration
    // at index 4.
    coach->contract_extension_years = 3;
    coach->contract_extension_salary = 450000;
    open(COACH_TAB_PROFILE);
    EXPECT_EQ(profile_rows("CONTRACT STATUS")[4], "Extension Duration|3 Years");
    // A free agent's salary row gives way to "No Contract" with an empty value, although the
    // salary and years from the setup are still in the coach.
    coach->free_agent = 1;
    coach->team_id = 0;
    open(COACH_TAB_PROFILE);
    EXPECT_EQ(profile_rows("CONTRACT STATUS")[1], "No Contract|");
    EXPECT_EQ(profile_rows("PERSONAL DETAILS")[11], "Team|No Team");
    EXPECT_EQ(profile_rows("PERSONAL DETAILS")[7], "Nationality|Unknown");
}

TEST_F(CoachViews, OnlyACommissionerMovesTheSliders)
{
    struct CASE {
        bool commissioner;
        int32_t expected;
    };
    // The same clicks are made in both cases, so only the rights can account for the different
    // results.
    for (const CASE c : {CASE{false, 0}, CASE{true, -5}}) {
        // Set back in each round, so that the second does not start from what the first left.
        coach->stealing = 0;
        manager->set_commissioner_mode(c.commissioner);
        // Opened after the mode is set, because the sliders receive the permission when they are
        // built.
        open(COACH_TAB_STRATEGY);
        const std::vector<WM_GRID*> tables = grids();
        ASSERT_EQ(tables.size(), 1u);
        // Row 7 is "Stealing Bases", the first row under the second section title; column 2
        // follows the label and the left text.
        auto* slider = dynamic_cast<PANEL_SLIDER*>(tables[0]->get_cell_object(GRID_COLUMN{2}, GRID_ROW{7}));
        ASSERT_NE(slider, nullptr);
        // Confirms that row 7 is the right one. The slider's cell has no text, hence the two bars
        // in a row.
        ASSERT_EQ(rows_of(tables[0])[7], "Stealing Bases|Never||Frequently");
        // Clicks on the track's left end, more than the range holds.
        for (int32_t i = 0; i < 12; ++i)
            click_at(slider->scroll_bar->x + 3, slider->scroll_bar->y + slider->scroll_bar->height / 2);
        // Twelve clicks end at -5, the low end of the range, and not beyond it.
        EXPECT_EQ(coach->stealing, c.expected) << c.commissioner;
        // The new page reads the value from the coach, which shows that the move reached the model
        // and not only the page's own array.
        open(COACH_TAB_STRATEGY);
        EXPECT_EQ(page->preference_values[COACH_PREFERENCE_STEALING], c.expected) << "kept after a rebuild";
    }
}

TEST_F(CoachViews, TheHistoryListsSeasonsWithGamesAndTotalsTheManagerSeasons)
{
    season(2010, 100, 62, 0.0, STAFF_JOB_MANAGER)->made_playoffs = 1;
    // The award mark puts the asterisk after the year and adds the footnote in the last row.
    season(2011, 81, 81, 3.5, STAFF_JOB_MANAGER)->award_mark = 1;
    season(2012, 60, 102, 7.0, STAFF_JOB_BENCH_COACH)->won_playoffs = 1;
    // Has no games and must not appear; the next entry, for the same year, does.
    season(2013, 0, 0, 0.0, STAFF_JOB_MANAGER);
    season(2013, 10, 5, 1.0, STAFF_JOB_MANAGER)->made_playoffs = 1;
    open(COACH_TAB_HISTORY);
    const std::vector<std::string> rows = rows_of(grids()[0]);
    // Four seasons at indices 1 to 4, the totals at 6 and the footnote at 7.
    ASSERT_EQ(rows.size(), 8u);
    // The literal is split because "a" is a hexadecimal digit and would otherwise be read as part
    // of the escape.
    const std::string team = "Montr\xE9" "al Lynx (NL)";
    EXPECT_EQ(rows[1], "2010|" + team + "|MAN|100-62, .617 PCT, - GB|.000|0|0.00|0|2nd|Made Playoffs");
    EXPECT_EQ(rows[2], "2011*|" + team + "|MAN|81-81, .500 PCT, 3.5 GB|.000|0|0.00|0|2nd|Not qualified");
    EXPECT_EQ(rows[3].find("2012|" + team + "|BC|60-102, .370 PCT, 7 GB|"), 0u);
    // The text compared is twelve characters long, hence the 12.
    EXPECT_EQ(rows[3].substr(rows[3].size() - 12), "WON Playoffs");
    // The 2013 entry is marked as a playoff season, yet its last cell is empty.
    EXPECT_EQ(rows[4].substr(rows[4].size() - 5), "|2nd|") << "the current season has no playoff text";
    // The bench coach's season and the current one are not counted.
    EXPECT_EQ(rows[6], "-|Manager Totals:||191-148, .563 PCT|.000|0|0.00|0||1 time(s) qualified");
    EXPECT_EQ(rows[7], "* Won Manager of the Year Award in 2011");
}

TEST_F(CoachViews, ABusyScoutShowsHisTaskAndItsDays)
{
    coach->current_task.busy = 1;
    coach->current_task.type = COACH_TASK_SCOUT_LEAGUE;
    // What data refers to depends on the task's type: 1 is the Northern League here and a player
    // in the queued task below.
    coach->current_task.data = 1;
    coach->current_task.days_left = 3;
    // The type is left as constructed, and the row then reads "Scout Player".
    auto* queued = new COACH_TASK;
    queued->data = 1;
    queued->days_left = 4;
    coach->task_list.add(queued);
    open(COACH_TAB_SCOUT_TASKS);
    const std::vector<std::string> rows = rows_of(grids()[0]);
    ASSERT_GE(rows.size(), 5u);
    // The running task is offered "Clear", a queued one "Delete".
    EXPECT_EQ(rows[2], "Busy|Scout League|Northern League|3 day(s)|Clear");
    EXPECT_EQ(rows[4], std::string("Task #1|Scout Player|SS Jos\xE9 Ortega (") +
                           DATABASE::get_team_abbreviation(montreal->team_id, database) + ")|4 day(s)|Delete");
}

TEST_F(CoachViews, TheEditorStoresWhatTheUserEntersAndRefusesTheRest)
{
    manager->set_commissioner_mode(true);
    coach->heal_arms = 40;
    open(COACH_TAB_EDITOR);
    type_into(COACH_EDITOR_HEAL_ARMS, "18", false);
    EXPECT_EQ(coach->heal_arms, 18) << "stored as it is typed";
    // "2" and "25" are stored as they are typed; "250" is refused and leaves the 25.
    type_into(COACH_EDITOR_HEAL_ARMS, "250", false);
    EXPECT_EQ(coach->heal_arms, 25) << "the 250 is refused, its first two digits were taken on the way";
    // Clearing the field stores nothing, so the 25 stays.
    type_into(COACH_EDITOR_HEAL_ARMS, "", false);
    EXPECT_EQ(coach->heal_arms, 25);
    type_into(COACH_EDITOR_LAST_NAME, "Okafor", false);
    EXPECT_STREQ(coach->get_last_name().c_str(), "Moreau") << "a name without ENTER is not stored";
    // The name is typed a second time, now with ENTER, which is what stores it.
    type_into(COACH_EDITOR_LAST_NAME, "Okafor", true);
    EXPECT_STREQ(coach->get_last_name().c_str(), "Okafor");

    const DATE_SELECTOR* born = control<DATE_SELECTOR>(page->frame, COACH_EDITOR_BIRTH_DATE);
    ASSERT_NE(born, nullptr);
    // The years run from 100 to 15 before the current one: 2013 - 100 = 1913 and 2013 - 15 = 1998.
    EXPECT_EQ(born->first_year, 1913);
    EXPECT_EQ(born->last_year, 1998);

    // A free agent through "None (Free Agent)" and Apply.
    choose(COACH_CODE_EDITOR_LEAGUE, 1);
    // The team is chosen after the league; the value 0 stands for no team.
    choose(COACH_CODE_EDITOR_TEAM, 0);
    ASSERT_NE(control<WM_BUTTON>(page->frame, COACH_CODE_EDITOR_APPLY), nullptr);
    // The event goes straight to the page's handler, without a click on the button.
    page->handle_page(control<WM_BUTTON>(page->frame, COACH_CODE_EDITOR_APPLY), COACH_CODE_EDITOR_APPLY, 0);
    EXPECT_EQ(coach->team_id, 0);
    EXPECT_TRUE(coach->free_agent);

    // Without the rights nothing reaches the coach, whatever arrives.
    manager->set_commissioner_mode(false);
    // The page was opened while the rights were held and has not been rebuilt since they were
    // taken away.
    page->handle_page(nullptr, COACH_EDITOR_HEAL_ARMS, 0);
    EXPECT_EQ(coach->heal_arms, 25);
}

TEST_F(CoachViews, TheBodyShowsAsTypedAndANewNationEmptiesTheCitySearch)
{
    manager->set_commissioner_mode(true);
    open(COACH_TAB_EDITOR);
    type_into(COACH_EDITOR_HEIGHT, "185", false);
    EXPECT_EQ(coach->height, 185);
    ASSERT_NE(page->height_label, nullptr);
    // 185 cm is about 72.8 inches; the label drops the fraction and shows 72 inches as 6' 0".
    EXPECT_STREQ(page->height_label->get_text(), " => 6' 0\"");
    // Filled directly, so that the choice of a nation has something to empty.
    page->city_search_text.set("Mont");
    choose(COACH_EDITOR_NATION, nation_id);
    EXPECT_EQ(coach->nation_id, nation_id);
    EXPECT_TRUE(page->city_search_text.is_empty());
}

TEST_F(CoachViews, TextsOfTheViews)
{
    struct CASE {
        double games_behind;
        const char* text;
    };
    // A half keeps its decimal, a whole number loses it, and zero turns into a dash.
    for (const CASE& c : {CASE{0.0, "-"}, CASE{3.5, "3.5"}, CASE{7.0, "7"}, CASE{12.5, "12.5"}})
        EXPECT_EQ(games_behind_text(c.games_behind), c.text);
    const std::vector<int32_t> years = coach_editor_birth_years(2013);
    EXPECT_EQ(years.front(), 1913);
    EXPECT_EQ(years.back(), 1998);
    EXPECT_STREQ(coach_task_type_text(10), "Scouting Opponent");
    // 11 is the first value past the known kinds and gives an empty text, not a null pointer.
    EXPECT_STREQ(coach_task_type_text(11), "");
}

}  // namespace
