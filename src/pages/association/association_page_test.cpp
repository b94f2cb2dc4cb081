// The association page on the content bench with two associations of real
// leagues: its link, the tab and selection it falls back to, the commands
// and the model change each makes, the setup's lists and the draft date
// rule, the members view, the overview's bracket and history, and the lock
// of an online league.

#include "pages/association/association_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/league/league_event.h"
#include "model/season/playoff_series.h"
#include "model/staff/human_manager.h"
#include "model/transactions/draft.h"
#include "model/world/association.h"
#include "model/world/association_setup.h"
#include "platform/sys/input.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/framework/date_selector.h"
#include "ui/framework/message_box.h"
#include "ui/framework/page_link.h"
#include "ui/framework/text_box.h"
#include "ui/framework/upper_area_page.h"
#include "ui/help/help_page.h"
#include "ui/wm/check_box.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/menu.h"
#include "ui/wm/text_edit.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using wm_test::WM_TEST_BENCH;

// Fixture that builds a small world, opens the page in the content area and drives it in one of
// two ways: send() hands a command straight to the page's handler, and click() goes through the
// mouse and the frame loop. The tests then read the model or the rows of the page's grids.
// Montreal and Denver are used without being made here; they come from the base bench.
class AssociationPage : public content_page_test::CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        // The base bench has to be up first: the next lines already use its database, its league 1
        // and its teams.
        CONTENT_PAGE_BENCH::SetUp();
        register_association_page();
        // The arguments are month, year, day, so this is 10 April 2027. The draft date test passes
        // its dates in the same order.
        database->world->current_date.set_date(4, 2027, 10);
        northern = database->get_league(1);
        add_division(northern, {montreal, denver});
        eastern = add_league(2, "Eastern League", "EL");
        TEAM* boston = add_team("Boston", "Harbors", 1);
        // The literal is split because a hex escape takes every hex digit that follows. Written in
        // one piece, the b, e and c after E9 would be read as part of the character.
        TEAM* quebec = add_team("Qu\xE9" "bec", "Nordiques", 1);
        for (TEAM* team : {boston, quebec})
            team->league_id = 2;
        add_division(eastern, {boston, quebec});
        western = add_league(3, "Western League", "WL");
        coastal = add_league(4, "Coastal League", "CL");
        for (LEAGUE* league : {northern, eastern, western, coastal})
            league->rules_amateur_draft_rounds = 40;
        // Associations are numbered as they are created: this pair gets id 1 and the western and
        // coastal pair gets id 2. The tests rely on these numbers, so the order of the two calls
        // matters.
        PTRARRAY first;
        first.add(northern);
        first.add(eastern);
        database->world->create_default_association(&first);
        PTRARRAY second;
        second.add(western);
        second.add(coastal);
        database->world->create_default_association(&second);
        // The first association keeps the name the model gave it, "Pro Baseball Association",
        // which the title and menu checks compare with. The second gets its own name, so the two
        // can be told apart.
        association(2)->name.set("Frontier Association");
        // Made after both associations, so it belongs to neither. It is the league the tests add
        // to an association or offer in the create form.
        free_league = add_league(5, "Prairie League", "PL");
    }
    void TearDown() override
    {
        // Undoes register_association_page() by storing null under the same id. Boxes a test left
        // open are closed next, before the base bench takes its own state down.
        register_page_class(ASSOCIATION_PAGE_ID, nullptr);
        register_page_constructor(ASSOCIATION_PAGE_ID, nullptr);
        close_boxes();
        CONTENT_PAGE_BENCH::TearDown();
    }

    // Makes a level 1 league with no teams and hands it to the world's list. The returned pointer
    // is a shortcut for the tests, and nothing here deletes it. The id must be new, since the
    // tests look leagues up and compare them by id.
    LEAGUE* add_league(int32_t id, const char* name, const char* abbr)
    {
        auto* league = new LEAGUE();
        league->league_id = id;
        league->name.set(name);
        league->abbr.set(abbr);
        league->league_level = 1;
        database->world->leagues.add(league);
        return league;
    }
    // Gives the league one sub league with one division that holds the teams by id. It does not
    // touch team->league_id, which is why SetUp sets that separately for Boston and Quebec.
    static void add_division(LEAGUE* league, std::initializer_list<TEAM*> teams)
    {
        auto* sub_league = new SUB_LEAGUE();
        auto* division = new DIVISION();
        for (TEAM* team : teams)
            division->add_team_id(team->team_id);
        sub_league->divisions.add(division);
        league->sub_leagues.add(sub_league);
    }
    ASSOCIATION* association(int32_t id) { return database->get_association(id); }

    // Opens a fresh page and runs it until the area shows it. The result is what the area then
    // holds, not the pointer made here, so it is null if another kind of page ended up there.
    // Tests call it again whenever they changed the model directly and want the grids rebuilt.
    ASSOCIATION_PAGE* open(int32_t id, int32_t tab)
    {
        show(new ASSOCIATION_PAGE(id, tab));
        frames();
        return shown();
    }
    // Lets a requested page or refresh take effect: two frames, then the switch of the content
    // area. The content area is made current at the end, so that handler calls made directly by a
    // test run with it.
    static void frames()
    {
        for (int32_t i = 0; i < 2; ++i)
            WM_TEST_BENCH::frame();
        wm_apply_area_switch(WM_AREA_CONTENT, wm_page_manager);
        wm_current_area = WM_AREA_CONTENT;
    }
    // The cast gives null for an empty area as well as for a page of another class. Tests fetch
    // the page again after a click or a refresh, as the one they held may have been replaced.
    static ASSOCIATION_PAGE* shown()
    {
        return dynamic_cast<ASSOCIATION_PAGE*>(static_cast<WM_PAGE_BASE*>(get_area_page(WM_AREA_CONTENT)));
    }
    // Removes message boxes from the top down and stops at the first popup of another kind, so a
    // box under an open menu would stay. No answer is chosen this way; the tests send the
    // confirmed command themselves.
    static void close_boxes()
    {
        while (auto* box = dynamic_cast<MESSAGE_BOX*>(wm_topmost_shown_popup()))
            wm_remove_popup(nullptr, box, true);
    }
    // Empties the content area's pending slot. The link test calls it for each page it constructs
    // without showing, and reads nothing from such a page afterwards.
    static void drop_pending() { wm_clear_page_slot(true, &wm_areas[WM_AREA_CONTENT]->pending_slot()); }
    // Clicks the middle of the object: one at x 100 that is 60 wide is hit at 130. Moving,
    // pressing and releasing each get a frame of their own, because the loop has to see the three
    // states one after the other. The switch a click may cause is applied before the function
    // returns.
    static void click(const WM_SCREEN_OBJECT* object)
    {
        WM_TEST_BENCH::move_mouse(object->x + object->width / 2, object->y + object->height / 2);
        WM_TEST_BENCH::frame();
        WM_TEST_BENCH::button(SDL_BUTTON_LEFT, true);
        WM_TEST_BENCH::frame();
        WM_TEST_BENCH::button(SDL_BUTTON_LEFT, false);
        WM_TEST_BENCH::frame();
        wm_apply_area_switch(WM_AREA_CONTENT, wm_page_manager);
        frames();
    }
    // Finds a tab by its caption, which must be passed in capitals since the button's text is
    // raised before the comparison. Gives null if no tab matches; tabs without a button or text
    // count as empty.
    static WM_BUTTON* tab_button(const ASSOCIATION_PAGE& page, const std::string& caption)
    {
        for (WM_BUTTON* tab : page.frame->tab_buttons) {
            std::string text = tab && tab->get_text() ? tab->get_text() : "";
            // The character goes through unsigned char because toupper() is undefined for negative
            // values, which accented letters have where char is signed.
            for (char& c : text)
                c = char(std::toupper(static_cast<unsigned char>(c)));
            if (text == caption)
                return tab;
        }
        return nullptr;
    }
    // The association selector is taken to be the first menu among the header objects. Null means
    // the header has none.
    static WM_MENU* selector(const ASSOCIATION_PAGE& page)
    {
        for (WM_SCREEN_OBJECT* object : page.frame->header_objects)
            if (auto* menu = dynamic_cast<WM_MENU*>(object))
                return menu;
        return nullptr;
    }
    // Gives each open message box as "title|text", in the order of the popup list, and passes over
    // popups of other kinds. Comparing the whole vector therefore also checks that no second box
    // is open.
    static std::vector<std::string> shown_boxes()
    {
        std::vector<std::string> lines;
        for (int32_t i = 0; i < wm_state.popups.count(); ++i)
            if (auto* box = dynamic_cast<MESSAGE_BOX*>(wm_state.popups.at(i)))
                lines.push_back(std::string(box->get_title()) + "|" + (box->text_box ? box->text_box->get_text() : ""));
        return lines;
    }
    // Every grid of the frame's content, in the order they were made.
    static std::vector<WM_GRID*> grids(const ASSOCIATION_PAGE& page)
    {
        std::vector<WM_GRID*> found;
        WM_SCREEN_OBJECT* content = reinterpret_cast<WM_SCREEN_OBJECT*>(page.frame->content);
        // Direct children of the content are searched, not the cells of a grid. Without content
        // the list is empty, and a test's at(0) then throws instead of reading past the end.
        for (int32_t i = 0; content && i < content->children.count(); ++i)
            if (auto* grid = dynamic_cast<WM_GRID*>(content->children.at(i)))
                found.push_back(grid);
        return found;
    }
    // Joins the rows, each closed by a line break, so that a test can search the whole grid at
    // once and a hit on "Northern League|Remove" must lie within one row.
    static std::string all_rows(const WM_GRID* grid)
    {
        std::string text;
        for (const std::string& row : rows_of(grid))
            text += row + "\n";
        return text;
    }
    // The items of the list box in the grid's row that the caption names.
    static std::vector<std::string> list_items(const WM_GRID* grid, const std::string& caption)
    {
        const std::vector<std::string> rows = rows_of(grid);
        // The bar after the caption makes this an exact match of the first cell, so a longer
        // caption that begins with the same words is not taken.
        for (size_t r = 0; r < rows.size(); ++r)
            if (rows[r].rfind(caption + "|", 0) == 0)
                if (auto* list = dynamic_cast<WM_LIST_BOX*>(grid->get_cell_object(GRID_COLUMN{1}, GRID_ROW{int32_t(r)}))) {
                    std::vector<std::string> items;
                    // A list box without a popup gives an empty list, the same result as a caption
                    // that is not found or a row whose second cell holds something else.
                    for (int32_t i = 0; list->popup && i < list->popup->item_count; ++i)
                        if (WM_BUTTON* item = list->popup->get_item(i))
                            items.push_back(item->get_text());
                    return items;
                }
        return {};
    }
    // Calls the page's handler directly, with no frame in between. Without an object the handler
    // has no widget to read and works from value, which is how the tests pass values that no list
    // offers. The page must be on show, as the pointer is not checked.
    int32_t send(int32_t code, int32_t value, WM_SCREEN_OBJECT* object = nullptr)
    {
        return shown()->handle_page(object, code, value);
    }

    // Shortcuts to leagues the world holds. They are set in SetUp and stay valid while no test
    // removes a league from the world.
    LEAGUE* northern = nullptr;
    LEAGUE* eastern = nullptr;
    LEAGUE* western = nullptr;
    LEAGUE* coastal = nullptr;
    LEAGUE* free_league = nullptr;
};

// Writes a page to a link, rewinds the link and builds a second page from it, which must come back
// with the same three fields. A link that holds nothing but an id must read as the overview tab
// with create mode off.
TEST_F(AssociationPage, LinkKeepsAssociationTabAndCreateModeAndReadsShortLinks)
{
    auto& page = *new ASSOCIATION_PAGE(2, ASSOCIATION_TAB_MEMBERS);
    // Create mode is no constructor argument, so it is set by hand before the link is written.
    // Left at 0 it could not be told from the default.
    page.create_mode = 1;
    PAGE_LINK link;
    ASSERT_TRUE(page.write_to_page_link(&link));
    drop_pending();
    // Writing leaves the position behind the data; the page would find nothing to read without
    // going back to the start.
    link.seek(0, false);
    const auto& again = *new ASSOCIATION_PAGE(&link);
    EXPECT_EQ(again.association_id, 2);
    EXPECT_EQ(again.tab, ASSOCIATION_TAB_MEMBERS);
    EXPECT_EQ(again.create_mode, 1);
    drop_pending();

    PAGE_LINK only_id;
    write_long(&only_id, 2);
    only_id.seek(0, false);
    const auto& short_link = *new ASSOCIATION_PAGE(&only_id);
    EXPECT_EQ(short_link.association_id, 2);
    EXPECT_EQ(short_link.tab, ASSOCIATION_TAB_OVERVIEW);
    EXPECT_EQ(short_link.create_mode, 0);
    drop_pending();
}

// Opens the page with id 0, which asks for a default. It walks from two associations, over a
// dissolved first one, to none at all. With a selection there are three tabs and the association's
// name as title; without one there are two tabs and a general title.
TEST_F(AssociationPage, FallsBackToTheSetupWithoutAssociationsAndSkipsADeletedFirst)
{
    ASSOCIATION_PAGE* page = open(0, ASSOCIATION_TAB_OVERVIEW);
    EXPECT_EQ(page->association_id, 1);
    EXPECT_EQ(page->frame->tab_count, 3);
    EXPECT_EQ(std::string(upper_area_page->get_main_title()), "Pro Baseball Association");

    // Association 2 is still there, yet the page must come up with no selection instead of moving
    // on to it.
    database->world->dissolve_association(1);
    page = open(0, ASSOCIATION_TAB_OVERVIEW);
    EXPECT_EQ(page->association_id, 0);
    EXPECT_EQ(page->frame->tab_count, 2);
    EXPECT_EQ(std::string(upper_area_page->get_main_title()), "League Associations");

    // Emptying the list is one half; the leagues carry their association id themselves, and as
    // long as it is set they do not count as free. The loop clears it.
    database->world->associations.remove_all();
    for (LEAGUE* league : {northern, eastern, western, coastal})
        league->association_id = 0;
    page = open(0, ASSOCIATION_TAB_OVERVIEW);
    EXPECT_EQ(page->tab, ASSOCIATION_TAB_SETUP);
    EXPECT_EQ(page->frame->tab_count, 2);
    // All five leagues are free now: Northern, Eastern, Western, Coastal and Prairie. With the
    // first three bound again below, Coastal and Prairie remain.
    EXPECT_EQ(page->candidates.size(), 5u);
    northern->association_id = 1;  // the others stay free
    eastern->association_id = 1;
    western->association_id = 1;
    page = open(0, ASSOCIATION_TAB_OVERVIEW);
    EXPECT_EQ(page->candidates.size(), 2u);
    // Two candidates are the fewest for which the form goes on past its note, so this heading
    // shows that the choice is offered.
    EXPECT_NE(all_rows(grids(*page).at(0)).find("Select Leagues for Association:"), std::string::npos);
}

// Sends commands to one open page and reads the effect from the model. The steps build on each
// other: the roster size of 24 and the three free agency years set early decide what later values
// must be refused or kept.
TEST_F(AssociationPage, CommandsChangeTheModel)
{
    struct CASE {
        int32_t code;
        int32_t value;
        const char* what;
    };
    ASSOCIATION_PAGE* page = open(1, ASSOCIATION_TAB_SETUP);
    // Each rule reaches every member league.
    EXPECT_EQ(send(ASSOCIATION_CODE_ACTIVE_ROSTER, 24), WM_RESULT_NONE);
    EXPECT_EQ(northern->rules_active_roster_limit, 24);
    EXPECT_EQ(eastern->rules_active_roster_limit, 24);
    send(ASSOCIATION_CODE_FA_YEARS, 3);
    EXPECT_EQ(eastern->rules_fa_minimum_years, 3);
    send(ASSOCIATION_CODE_WAIVER_DAYS, 1);
    EXPECT_EQ(northern->rules_waiver_period_length, 1);
    // Values the lists never offer are refused.
    send(ASSOCIATION_CODE_ACTIVE_ROSTER, 300);
    // The reveal list runs from 5 to 75 in steps of 5, so 7 is within its range but on none of its
    // steps.
    send(ASSOCIATION_CODE_REVEAL_DAYS, 7);
    // With free agency after 3 years, arbitration may ask for 2 at most. So 2 is stored here, and
    // the 3 sent afterwards must leave it unchanged.
    send(ASSOCIATION_CODE_ARBITRATION_YEARS, 2);
    EXPECT_EQ(association(1)->rules_active_roster_limit, 24);
    EXPECT_NE(association(1)->draft_pool_reveal_days, 7);
    EXPECT_EQ(association(1)->rules_salary_arbitration_minimum_years, 2);
    send(ASSOCIATION_CODE_ARBITRATION_YEARS, 3);
    EXPECT_EQ(association(1)->rules_salary_arbitration_minimum_years, 2) << "arbitration comes before free agency";

    // The name is stored as it is typed; an emptied one keeps the last.
    WM_TEXT_EDIT name(skin_style(STYLE_DIALOG_TEXT_EDIT), 0, 0, 200, 100, "Grand League", nullptr, nullptr, 0);
    // The handler reads the text from the widget it is given, so an edit built on the stack stands
    // in for the field on the page.
    send(ASSOCIATION_CODE_NAME, 0, &name);
    EXPECT_EQ(std::string(association(1)->name.c_str()), "Grand League");
    WM_TEXT_EDIT emptied(skin_style(STYLE_DIALOG_TEXT_EDIT), 0, 0, 200, 100, "", nullptr, nullptr, 0);
    send(ASSOCIATION_CODE_NAME, 0, &emptied);
    EXPECT_EQ(std::string(association(1)->name.c_str()), "Grand League");

    // Selecting keeps the tab; deleting leaves no selection.
    send(ASSOCIATION_CODE_SELECT, 2);
    EXPECT_EQ(page->association_id, 2);
    // The mark is set by hand and taken back below. A deleted association can still be fetched by
    // its id, which is why the page has to look at the mark itself.
    association(1)->deleted = 1;
    send(ASSOCIATION_CODE_SELECT, 1);
    EXPECT_EQ(page->association_id, 0) << "a dissolved association is never chosen";
    association(1)->deleted = 0;
    send(ASSOCIATION_CODE_SELECT, 2);
    EXPECT_EQ(page->tab, ASSOCIATION_TAB_SETUP);
    // Deleting takes two commands: this one only asks, and the confirmed one does the work. The
    // confirmed command acts on the selection, which is still association 2 here.
    send(ASSOCIATION_CODE_DELETE, 0);
    EXPECT_EQ(shown_boxes(), std::vector<std::string>{"Attention!|Are you sure you want to delete this association?"});
    close_boxes();
    EXPECT_EQ(send(ASSOCIATION_CODE_DELETE_CONFIRMED, 0), WM_RESULT_CLOSE_DIALOG);
    EXPECT_EQ(page->association_id, 0);
    EXPECT_TRUE(association(2)->deleted);
    EXPECT_EQ(western->association_id, 0);
}

// The choices depend on other rules. Arbitration ends one year before free agency, so 3 years
// offer up to 2 and 2 years offer 1. The expanded roster starts at the active roster's size.
TEST_F(AssociationPage, SetupListsFollowTheRules)
{
    association(1)->rules_fa_minimum_years = 3;
    association(1)->rules_active_roster_limit = 26;
    association(1)->rules_expanded_roster_limit = 20;
    ASSOCIATION_PAGE* page = open(1, ASSOCIATION_TAB_SETUP);
    const WM_GRID* left = grids(*page).at(0);
    EXPECT_EQ(list_items(left, "Service Years Required for Arbitration"),
              (std::vector<std::string>{"No Arbitration", "1 Year", "2 Years"}));
    const std::vector<std::string> expanded = list_items(left, "Expanded Roster Size");
    ASSERT_FALSE(expanded.empty());
    // Entry 0 is "Rule Disabled", so entry 1 is the smallest size offered. The stored 20 lay below
    // the active 26 and was raised while the page was built.
    EXPECT_EQ(expanded[1], "26 Players");
    EXPECT_EQ(association(1)->rules_expanded_roster_limit, 26) << "raised to the active roster";
    association(1)->rules_fa_minimum_years = 2;
    // Lists are filled when the form is built, so the page has to be opened again to show the rule
    // changed just above.
    page = open(1, ASSOCIATION_TAB_SETUP);
    EXPECT_EQ(list_items(grids(*page).at(0), "Service Years Required for Arbitration"),
              (std::vector<std::string>{"No Arbitration", "1 Year"}));
}

// The age limits are typed into the setup and stored keystroke by
// keystroke; the field takes digits only, and a number that is no age is
// refused with a box. The post-season roster row is there only while the
// rosters expand.
TEST_F(AssociationPage, AgeLimitsAreTypedAndThePostSeasonRowFollowsTheExpandedRoster)
{
    association(1)->rules_active_roster_limit = 25;
    association(1)->rules_expanded_roster_limit = 0;
    ASSOCIATION_PAGE* page = open(1, ASSOCIATION_TAB_SETUP);
    // Gives the row whose first cell is exactly the caption, or -1. The position is part of the
    // check, as rows are expected directly below one another.
    auto row_of = [](const WM_GRID* grid, const std::string& caption) {
        const std::vector<std::string> rows = rows_of(grid);
        for (size_t r = 0; r < rows.size(); ++r)
            if (rows[r].rfind(caption + "|", 0) == 0)
                return int32_t(r);
        return -1;
    };
    // Looks the grid up anew on each call instead of keeping a pointer, since a refresh builds new
    // grids. A caption that is not there gives null.
    auto cell = [&](const std::string& caption) -> WM_SCREEN_OBJECT* {
        const WM_GRID* left = grids(*shown()).at(0);
        const int32_t r = row_of(left, caption);
        return r < 0 ? nullptr : left->get_cell_object(GRID_COLUMN{1}, GRID_ROW{r});
    };
    EXPECT_EQ(row_of(grids(*page).at(0), "Post-Season Roster Rules"), -1) << "no expanded rosters";
    const int32_t minimum_row = row_of(grids(*page).at(0), "Active Roster Age Minimum (0 = None)");
    EXPECT_EQ(minimum_row, row_of(grids(*page).at(0), "Active Roster Size") + 1);
    EXPECT_EQ(row_of(grids(*page).at(0), "Active Roster Age Maximum (0 = None)"), minimum_row + 1);

    // The field drops the x, so it reads 2 and then 21. Both are ages from 0 to 99, and since each
    // keystroke is stored, neither may raise a box.
    type_into(cell("Active Roster Age Minimum (0 = None)"), "2x1");
    EXPECT_EQ(association(1)->roster_age_minimum, 21) << "the letter never reaches the field";
    EXPECT_TRUE(shown_boxes().empty());
    type_into(cell("Active Roster Age Maximum (0 = None)"), "38");
    EXPECT_EQ(association(1)->roster_age_maximum, 38);
    EXPECT_EQ(association(1)->roster_age_minimum, 21);
    // The age limits stay with the association, unlike the roster size, which is copied into every
    // member.
    EXPECT_EQ(northern->roster_age_maximum, 0) << "the members keep their own limits";

    struct CASE {
        int32_t code;
        const char* typed;
        int32_t minimum, maximum;
        bool box;
    };
    // The cases run in order on the same association, so each expectation includes what the
    // earlier ones left: 21 and 38 hold until "0" clears the minimum, and the last case raises the
    // maximum to 99.
    const CASE cases[] = {
        {ASSOCIATION_CODE_AGE_MAXIMUM, "300", 21, 38, true},  // a byte would keep 44
        {ASSOCIATION_CODE_AGE_MAXIMUM, "256", 21, 38, true},  // and this 0
        {ASSOCIATION_CODE_AGE_MINIMUM, "12a", 21, 38, true},
        {ASSOCIATION_CODE_AGE_MINIMUM, "", 21, 38, false},    // emptied while typing
        {ASSOCIATION_CODE_AGE_MINIMUM, "0", 0, 38, false},
        {ASSOCIATION_CODE_AGE_MAXIMUM, "99", 0, 99, false},
    };
    for (const CASE& c : cases) {
        // This edit has no digit filter, so "12a" reaches the handler and it is the model that
        // must refuse it.
        WM_TEXT_EDIT typed(skin_style(STYLE_DIALOG_TEXT_EDIT), 0, 0, 200, 100, c.typed, nullptr, nullptr, 0);
        EXPECT_EQ(send(c.code, 0, &typed), WM_RESULT_NONE);
        EXPECT_EQ(association(1)->roster_age_minimum, c.minimum) << c.typed;
        EXPECT_EQ(association(1)->roster_age_maximum, c.maximum) << c.typed;
        const std::vector<std::string> boxes = shown_boxes();
        EXPECT_EQ(boxes.size(), c.box ? 1u : 0u) << c.typed;
        if (c.box && !boxes.empty()) {
            EXPECT_EQ(boxes[0].rfind("Error!|An age limit is a whole number from 0 to 99", 0), 0u) << boxes[0];
        }
        close_boxes();
    }

    send(ASSOCIATION_CODE_EXPANDED_ROSTER, 30);
    // The handler requests a refresh for the expanded roster; these frames carry it out, and the
    // new grids then hold the extra row.
    frames();
    ASSERT_NE(row_of(grids(*shown()).at(0), "Post-Season Roster Rules"), -1) << "shown at once";
    EXPECT_EQ(list_items(grids(*shown()).at(0), "Post-Season Roster Rules"),
              (std::vector<std::string>{"Disabled", "Enabled"}));
    // The member starts at 1 so that the 0 stored in the association further down would show if it
    // were copied.
    northern->postseason_roster_rules = 1;
    send(ASSOCIATION_CODE_POSTSEASON_ROSTER, 1);
    EXPECT_EQ(association(1)->postseason_roster_rules, 1);
    send(ASSOCIATION_CODE_POSTSEASON_ROSTER, 2);
    EXPECT_EQ(association(1)->postseason_roster_rules, 1) << "the list offers 0 and 1 only";
    send(ASSOCIATION_CODE_POSTSEASON_ROSTER, 0);
    EXPECT_EQ(association(1)->postseason_roster_rules, 0);
    EXPECT_EQ(northern->postseason_roster_rules, 1) << "not copied into the members";
    send(ASSOCIATION_CODE_EXPANDED_ROSTER, 0);
    frames();
    EXPECT_EQ(row_of(grids(*shown()).at(0), "Post-Season Roster Rules"), -1) << "gone at once";
}

// A draft date before March is moved to March with its day kept, and a box tells the user. January
// 31 becomes March 31, which always exists as March has 31 days. April 20 stays and opens no box.
TEST_F(AssociationPage, AmateurDraftDateMovesToMarch)
{
    struct CASE {
        int month, day;
        int taken_month, taken_day;
        bool box;
    };
    const CASE cases[] = {{2, 15, 3, 15, true}, {1, 31, 3, 31, true}, {4, 20, 4, 20, false}};
    open(1, ASSOCIATION_TAB_SETUP);
    for (const CASE& c : cases) {
        CALENDAR_DATE date;
        date.set_date(c.month, 2028, c.day);
        DATE_SELECTOR selector(nullptr, nullptr, ASSOCIATION_CODE_DRAFT_DATE, 200, 20, date, 2027, 2030, nullptr);
        // The handler takes the date from this field of the selector, not from the command's
        // value.
        selector.date = date;
        send(ASSOCIATION_CODE_DRAFT_DATE, 0, &selector);
        EXPECT_EQ(association(1)->draft_date.month, c.taken_month) << c.month << "/" << c.day;
        EXPECT_EQ(association(1)->draft_date.day, c.taken_day);
        EXPECT_EQ(eastern->draft_date.month, c.taken_month) << "copied into the members";
        EXPECT_EQ(shown_boxes().size(), c.box ? 1u : 0u);
        close_boxes();
    }
}

// The sixth league joins Prairie, so the form has exactly the two candidates it needs. With one of
// them checked nothing may be created; with both, the new association gets id 3 and becomes the
// selection.
TEST_F(AssociationPage, CreateFormNeedsTwoCheckedLeagues)
{
    add_league(6, "Mountain League", "ML");
    ASSOCIATION_PAGE* page = open(1, ASSOCIATION_TAB_SETUP);
    send(ASSOCIATION_CODE_CREATE_MODE, 0);
    frames();
    page = shown();
    ASSERT_EQ(page->candidates.size(), 2u);
    WM_CHECK_BOX box(skin_style(STYLE_DIALOG_CHECK_BOX), 0, 0, "", nullptr, nullptr, 0);
    box.set_checked(true);
    // The value names the league and the widget says whether it is checked, so one checked box can
    // serve for both leagues.
    send(ASSOCIATION_CODE_CANDIDATE, 5, &box);
    send(ASSOCIATION_CODE_CREATE, 0);
    EXPECT_EQ(database->world->associations.count, 2);
    ASSERT_EQ(shown_boxes().size(), 1u);
    EXPECT_EQ(shown_boxes()[0].rfind("Error!|You need to select at least two leagues", 0), 0u);
    close_boxes();
    send(ASSOCIATION_CODE_CANDIDATE, 6, &box);
    send(ASSOCIATION_CODE_CREATE, 0);
    EXPECT_EQ(database->world->associations.count, 3);
    EXPECT_EQ(page->association_id, 3);
    EXPECT_EQ(page->create_mode, 0);
    EXPECT_EQ(free_league->association_id, 3);
}

// Adding and removing each ask first. The page remembers the league between the question and the
// answer, so the confirmed commands carry 0 as their value.
TEST_F(AssociationPage, MembersViewAddsAndRemovesLeagues)
{
    ASSOCIATION_PAGE* page = open(1, ASSOCIATION_TAB_MEMBERS);
    std::string rows = all_rows(grids(*page).at(0));
    EXPECT_NE(rows.find("Northern League|Remove"), std::string::npos);
    EXPECT_NE(rows.find("Prairie League|Add"), std::string::npos);

    send(ASSOCIATION_CODE_ADD_LEAGUE, free_league->league_id);
    EXPECT_EQ(shown_boxes(), std::vector<std::string>{"Question|Are you sure you want to add that league to the association?"});
    close_boxes();
    send(ASSOCIATION_CODE_ADD_CONFIRMED, 0);
    EXPECT_TRUE(association(1)->has_league(free_league->league_id));
    EXPECT_EQ(shown_boxes(), std::vector<std::string>{"Attention!|The league has been added. Please re-configure the association playoffs!"});
    close_boxes();

    // Play-offs are switched on by hand so that the removal can be seen to switch them off.
    association(1)->disable_playoffs = 0;
    send(ASSOCIATION_CODE_REMOVE_LEAGUE, free_league->league_id);
    close_boxes();
    send(ASSOCIATION_CODE_REMOVE_CONFIRMED, 0);
    EXPECT_FALSE(association(1)->has_league(free_league->league_id));
    EXPECT_EQ(association(1)->disable_playoffs, 1);
    close_boxes();

    // The last member stays: no button, and a stale command does nothing.
    association(2)->remove_league(coastal->league_id);
    // Coastal has just left, so Western is the last member and its row must have no Remove button.
    // The commands below are sent all the same, as if from a button drawn earlier.
    page = open(2, ASSOCIATION_TAB_MEMBERS);
    rows = all_rows(grids(*page).at(0));
    EXPECT_NE(rows.find("Western League"), std::string::npos);
    EXPECT_EQ(rows.find("Western League|Remove"), std::string::npos);
    send(ASSOCIATION_CODE_REMOVE_LEAGUE, western->league_id);
    close_boxes();
    send(ASSOCIATION_CODE_REMOVE_CONFIRMED, 0);
    EXPECT_TRUE(association(2)->has_league(western->league_id));
}

// Each command here would change something if the lock let it through: 30 is a valid roster size
// and a valid age, and a league is already waiting for the confirmed add. None may change the
// model or open a box.
TEST_F(AssociationPage, OnlineLeagueLocksEveryChangeForAPlainManager)
{
    database->world->settings.online_league_mode = 1;
    HUMAN_MANAGER* manager = add_manager("Kai", "Lund", montreal, 0, 0);
    database->active_human_manager = manager;
    ASSOCIATION_PAGE* page = open(1, ASSOCIATION_TAB_SETUP);
    const int32_t roster = association(1)->rules_active_roster_limit;
    const int32_t codes[] = {ASSOCIATION_CODE_CREATE_MODE, ASSOCIATION_CODE_DELETE_CONFIRMED,
                             ASSOCIATION_CODE_ADD_CONFIRMED, ASSOCIATION_CODE_ACTIVE_ROSTER};
    // Without a waiting league the confirmed add would have nothing to do, and its case would pass
    // even with no lock.
    page->pending_league = free_league->league_id;
    for (const int32_t code : codes)
        EXPECT_EQ(send(code, 30), WM_RESULT_NONE) << code;
    const int32_t minimum = association(1)->roster_age_minimum;
    WM_TEXT_EDIT typed(skin_style(STYLE_DIALOG_TEXT_EDIT), 0, 0, 200, 100, "30", nullptr, nullptr, 0);
    EXPECT_EQ(send(ASSOCIATION_CODE_AGE_MINIMUM, 0, &typed), WM_RESULT_NONE);
    EXPECT_EQ(association(1)->roster_age_minimum, minimum);
    EXPECT_EQ(page->create_mode, 0);
    EXPECT_FALSE(association(1)->deleted);
    EXPECT_FALSE(association(1)->has_league(free_league->league_id));
    EXPECT_EQ(association(1)->rules_active_roster_limit, roster);
    EXPECT_TRUE(shown_boxes().empty());
    EXPECT_TRUE(page->frame->toolbar_objects.empty()) << "no create or delete button";
}

// Checks the bracket plan and the champion rule as plain functions first, then the overview built
// from a running bracket and one past final.
TEST_F(AssociationPage, BracketSlotsAndHistoryChampion)
{
    struct PLAN_CASE {
        int32_t rounds;
        std::vector<int32_t> slots;
    };
    // The final has one slot and each round before it twice as many. Counts of 0 and 9 are outside
    // what the plan supports and must give no slots at all.
    const PLAN_CASE plans[] = {{3, {4, 2, 1}}, {1, {1}}, {0, {}}, {9, {}}};
    for (const PLAN_CASE& c : plans) {
        const ASSOCIATION_BRACKET_PLAN plan = plan_association_bracket(1024, c.rounds);
        EXPECT_EQ(plan.slots, c.slots) << c.rounds;
    }
    // Worked out for 1024 pixels and 3 rounds: a third is 341, twice that less 1 is 681, a third
    // of that is 227, and less 4 leaves 223.
    EXPECT_EQ(plan_association_bracket(1024, 3).column_width, (2 * (1024 / 3) - 1) / 3 - 4);
    EXPECT_EQ(association_final_lines(7, 8, 4, 2).champion_id, 7);
    EXPECT_EQ(association_final_lines(7, 8, 3, 3).champion_id, 8) << "a tie names team B";

    northern->league_state = LEAGUE_STATE_REGULAR_SEASON;
    montreal->standing.w = 12;
    montreal->standing.l = 8;
    // The percentages are set beside the wins and losses, 12 of 20 and 8 of 20, since nothing here
    // works them out.
    montreal->standing.pct = 0.6;
    denver->standing.w = 8;
    denver->standing.l = 12;
    denver->standing.pct = 0.4;
    CALENDAR_DATE deadline;
    deadline.set_date(7, 2027, 31);
    database->world->add_event(database->world->current_date, LEAGUE_EVENT_ALL_STAR_TEAMS_ANNOUNCED, 1,
                               "All-Star Teams announced");
    database->world->add_event(deadline, LEAGUE_EVENT_TRADING_DEADLINE, 1, "Trading Deadline");
    ASSOCIATION* a = association(1);
    a->playoff_rounds = 2;
    a->round_names[0].set("Semi-Finals");
    a->round_names[1].set("Association Final");
    a->playoffs_running = 1;
    // Only the first team is set; the round's grid must then show "Bye" as the opponent.
    auto* bye = new PLAYOFF_SERIES();
    bye->team_id0 = montreal->team_id;
    a->series.add(bye);
    auto* past = new PLAYOFF_SERIES();
    past->team_id0 = montreal->team_id;
    past->team_id1 = denver->team_id;
    past->result0 = 3;
    past->result1 = 3;
    // In a history entry this field holds the year, not a team: the row is expected to begin with
    // 2026. The champion comes from the results, and the 3 to 3 tie names Denver, the second team.
    past->winner = 2026;
    a->playoff_history.add(past);
    ASSOCIATION_PAGE* page = open(1, ASSOCIATION_TAB_OVERVIEW);
    const std::vector<WM_GRID*> shown_grids = grids(*page);
    ASSERT_EQ(shown_grids.size(), 5u);  // leagues, playoffs, its two rounds, history
    EXPECT_NE(all_rows(shown_grids[4]).find("2026|Denver"), std::string::npos);
    EXPECT_NE(all_rows(shown_grids[4]).find("beat the Montr"), std::string::npos);
    // Two boxes overflow the upper half: they leave the scroll bar its room.
    const WM_SCREEN_OBJECT* box = shown_grids[0]->get_cell_object(GRID_COLUMN{0}, GRID_ROW{1});
    ASSERT_NE(box, nullptr);
    // The box is 16 pixels narrower than its grid, the room the scroll bar takes.
    EXPECT_EQ(box->width, shown_grids[0]->width - 16);
    const std::vector<std::string> first_round = rows_of(shown_grids[2]);
    EXPECT_EQ(first_round.at(0), "Semi-Finals");
    EXPECT_NE(first_round.at(1).find("|Bye"), std::string::npos);

    // Three rounds: four slots, two, one, each slot two team rows.
    a->playoff_rounds = 3;
    page = open(1, ASSOCIATION_TAB_OVERVIEW);
    const std::vector<WM_GRID*> rounds = grids(*page);
    ASSERT_EQ(rounds.size(), 6u);
    // Two team rows per slot make 8, 4 and 2, and each grid has its round's name as one more row
    // on top.
    const int32_t team_rows[3] = {8, 4, 2};
    for (int32_t r = 0; r < 3; ++r) {
        EXPECT_EQ(rounds[size_t(2 + r)]->row_count, 1 + team_rows[r]) << "round " << r;
        // Rows double in height from round to round, so 8 rows of one height, 4 of two and 2 of
        // four fill the same space and the rounds line up.
        EXPECT_EQ(rounds[size_t(2 + r)]->rows[1]->height, rounds[2]->rows[1]->height << r) << "round " << r;
    }
}

// Compares the same area of the window for the three forms. The create form appears only once the
// world has no associations, so it comes last, after the list and the leagues' ids are cleared.
TEST_F(AssociationPage, Pictures)
{
    open(1, ASSOCIATION_TAB_SETUP);
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("association_setup", 0, 160, 1023, 719));
    open(1, ASSOCIATION_TAB_MEMBERS);
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("association_members", 0, 160, 1023, 719));
    database->world->associations.remove_all();
    for (LEAGUE* league : {northern, eastern, western, coastal})
        league->association_id = 0;
    open(0, ASSOCIATION_TAB_SETUP);
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("association_create", 0, 160, 1023, 719));
}

// Puts F1 into the key state and calls monitor() directly. The help request must name this page as
// its topic and carry the open tab as its value.
TEST_F(AssociationPage, HelpKeyOpensTopicFortyFiveOnTheOpenTab)
{
    for (const int32_t tab : {int32_t(ASSOCIATION_TAB_OVERVIEW), int32_t(ASSOCIATION_TAB_MEMBERS)}) {
        ASSOCIATION_PAGE* page = open(1, tab);
        close_boxes();
        // The request counts how often it was made, so it is cleared in each round for the
        // expected 1 to hold.
        last_help_page_request = {};
        last_key = VK_F1;
        EXPECT_EQ(page->monitor(), 0);
        EXPECT_EQ(last_help_page_request.count, 1);
        EXPECT_EQ(last_help_page_request.mode, 2);
        EXPECT_EQ(last_help_page_request.topic, ASSOCIATION_PAGE_ID);
        EXPECT_EQ(last_help_page_request.value, tab);
    }
    // Both are globals; a key left in place would be seen as pressed by whatever runs next.
    last_key = -1;
    last_help_page_request = {};
}

// Takes the way a user does, with real clicks: pick the second association in the menu, change to
// the members tab, press Remove. The selection and the tab must each survive the change of the
// other.
TEST_F(AssociationPage, TheUserMovesThroughTabsMenuAndButtonsWithTheMouse)
{
    ASSOCIATION_PAGE* page = open(1, ASSOCIATION_TAB_OVERVIEW);
    WM_MENU* menu = selector(*page);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(std::string(menu->get_text()), "Selected Association: Pro Baseball Association");
    click(menu);
    ASSERT_NE(menu->popup, nullptr);
    ASSERT_EQ(menu->popup->item_count, 2);
    // The popup lists the associations in order, so item 1 is the one with id 2.
    click(menu->popup->get_item(1));
    page = shown();
    EXPECT_EQ(page->association_id, 2);
    EXPECT_EQ(page->tab, ASSOCIATION_TAB_OVERVIEW);

    WM_BUTTON* members = tab_button(*page, "ADD / REMOVE LEAGUES");
    ASSERT_NE(members, nullptr);
    click(members);
    page = shown();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->tab, ASSOCIATION_TAB_MEMBERS);
    EXPECT_EQ(page->association_id, 2);

    WM_GRID* grid = grids(*page).at(0);
    const std::vector<std::string> rows = rows_of(grid);
    int32_t row = -1;
    for (size_t r = 0; r < rows.size(); ++r)
        if (rows[r] == "Western League|Remove")
            row = int32_t(r);
    ASSERT_GE(row, 0);
    // Column 1 holds the button. The click leads to the question and notes the league as pending;
    // membership changes with the confirmed command, which is not sent here.
    click(grid->get_cell_object(GRID_COLUMN{1}, GRID_ROW{row}));
    EXPECT_EQ(shown_boxes(),
              std::vector<std::string>{"Question|Are you sure you want to remove that league from the association?"});
    EXPECT_EQ(shown()->pending_league, western->league_id);
    EXPECT_TRUE(association(2)->has_league(western->league_id)) << "nothing changes before the answer";
}

}  // namespace
