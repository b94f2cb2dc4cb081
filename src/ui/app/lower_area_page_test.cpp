// The icon bar over a small game in the default skin: the groups of the
// strip and of the column and what rights change in them, the news badge,
// the bookmarks menu, the function keys that open bookmarks when let go,
// Backspace beside a text entry, the page codes and auto-play, and a
// picture of the strip and of the column.

#include "ui/framework/bookmark_keys.h"
#include "ui/framework/lower_area_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/database/frame_requests.h"
#include "model/league/league.h"
#include "model/mail/mail_message.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/local_user.h"
#include "platform/message_boxes.h"
#include "platform/game_random.h"
#include "platform/sys/input.h"
#include "platform/text_draw.h"
#include "ui/app/app_framework.h"
#include "ui/app/app_page_links.h"
#include "ui/help/browser_history.h"
#include "ui/app/page_history.h"
#include "ui/framework/dialog_test_support.h"
#include "ui/framework/page_link.h"
#include "ui/wm/button.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/menu.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/screen_check.h"
#include "ui/wm/script.h"
#include "ui/wm/text_edit.h"

namespace {

using wm_test::WM_TEST_BENCH;

// The sizes show_bar gives the icon bar's area. The label tests also use the column's two as
// limits: no label may pass its width, and its height ends the band of a label with no button
// below it.
constexpr int32_t STRIP_WIDTH = 1024;
constexpr int32_t STRIP_HEIGHT = 34;
constexpr int32_t COLUMN_WIDTH = 32;
constexpr int32_t COLUMN_HEIGHT = 700;

// Title and text of the boxes raised in the running test, joined by a bar. It stands outside the
// fixture because the handler is a plain function without access to the fixture's members.
std::vector<std::string> error_boxes;

// Takes the place of the message box and answers OK at once, so that a test never waits for a user
// and can look at what was raised.
int record_box(const char* title, const char* text, int, const char*, const char*, int)
{
    error_boxes.push_back(std::string(title) + "|" + text);
    return MESSAGE_BOX_ANSWER_OK;
}

// Holds one game, its manager and the bar under test. The fixture deletes the game itself, while a
// page made by show_bar is never deleted here but cleared through its area's slot. The current
// league, team and bar position are globals, saved in SetUp and put back in TearDown.
class LowerAreaPage : public dialog_test::SKINNED_BENCH {
protected:
    void SetUp() override
    {
        SKINNED_BENCH::SetUp();
        error_boxes.clear();
        set_game_message_box_handler(&record_box);
        // A fixed seed, so that random numbers start from the same point in each test; auto-play
        // moves the game on by a day.
        duva_srand(84);
        saved_league = current_league_id;
        saved_team = current_team_id;
        saved_place = local_user.icon_bar_position;
        page_history_calls = {};
        // Backspace steps through the page history: one another test left
        // filled would be stepped through here.
        BROWSER_HISTORY::main_history().clear();
        clear_bookmark_page_links();
        APP_FRAMEWORK::clear_recent_page_links();
        reset_page_link_slots();
    }
    void TearDown() override
    {
        // A page still waiting in the pending slot goes first, while the game it may refer to
        // exists.
        wm_clear_page_slot(true, &wm_areas[WM_AREA_ICON_BAR]->pending_slot());
        clear_bookmark_page_links();
        // The global pointer is let go before the game is deleted, or it would dangle. Tests that
        // loop over several games have already deleted theirs and set game to null, and deleting
        // null does nothing.
        if (current_database == game)
            current_database = nullptr;
        delete game;
        current_league_id = saved_league;
        current_team_id = saved_team;
        local_user.icon_bar_position = saved_place;
        // Reset here as well as in the test that sets it, so that a test left early cannot pass a
        // quit request on to the next.
        frame_requests.quit = 0;
        set_game_message_box_handler(nullptr);
        SKINNED_BENCH::TearDown();
    }

    // A game of one league of two clubs, its manager running the first.
    void make_game(bool online = false)
    {
        // The pointer is simply overwritten, so a test that makes several games has to delete the
        // last one before calling this again.
        game = new DATABASE("Fixture League");
        game->world = new WORLD(game);
        game->world->current_date.set_date_time(6, 2015, 14, 19, 5, 0);
        game->world->settings.online_league_mode = online ? 1 : 0;
        auto* league = new LEAGUE();
        league->league_id = 1;
        league->name.set("Northern League");
        league->abbr.set("nl");
        league->league_state = LEAGUE_STATE_REGULAR_SEASON;
        auto* sub_league = new SUB_LEAGUE();
        auto* division = new DIVISION();
        // add_team comes before team_id is read for the division. Wexford is added first, and the
        // rest of the fixture counts on it being team 1: the manager and current_team_id both name
        // that number.
        for (const char* abbr : {"WEX", "ASH"}) {
            auto* team = new TEAM(abbr[0] == 'W' ? "Wexford" : "Ashby", abbr, "Owls");
            game->add_team(team);
            team->league_id = 1;
            division->add_team_id(team->team_id);
        }
        sub_league->divisions.add(division);
        league->sub_leagues.add(sub_league);
        game->world->leagues.add(league);
        manager = new HUMAN_MANAGER();
        manager->set_first_name(game, "Dana");
        manager->set_last_name(game, "Whitley");
        manager->team_id = 1;
        manager->league_id = 1;
        // Without rights unless a test grants them; the tests that do so call this again between
        // make_game and show_bar, so that the bar is built with them.
        manager->set_commissioner_mode(false);
        game->add_human_manager(manager);
        game->active_human_manager = manager;
        current_database = game;
        current_league_id = 1;
        current_team_id = 1;
    }

    // Builds the bar as a strip (position 2) or as a column (position 0). The page's constructor
    // takes no arguments, so the position, the size of the area and the game must be set
    // beforehand; a change to them made afterwards needs a refresh or a new bar.
    LOWER_AREA_PAGE* show_bar(bool strip)
    {
        local_user.icon_bar_position = strip ? 2 : 0;
        wm_areas[WM_AREA_ICON_BAR]->move_to(0, 0);
        wm_areas[WM_AREA_ICON_BAR]->resize(strip ? STRIP_WIDTH : COLUMN_WIDTH, strip ? STRIP_HEIGHT : COLUMN_HEIGHT,
                                           false);
        page = new LOWER_AREA_PAGE();
        // The new page waits in the area's pending slot until this switch makes it the current
        // one; only then does the frame run with it.
        wm_apply_area_switch(WM_AREA_ICON_BAR, wm_page_manager);
        WM_TEST_BENCH::frame();
        // EXPECT and not ASSERT, because googletest allows ASSERT only in functions that return
        // void.
        EXPECT_EQ(get_area_page(WM_AREA_ICON_BAR), page);
        return page;
    }

    // The bar's buttons by their codes, in their order left to right or top
    // to bottom.
    std::vector<int32_t> codes_in_order(bool strip) const
    {
        // The order of this array does not matter, as the result is sorted by place. Buttons the
        // bar did not build are null and skipped, and the bookmarks menu is not listed, so its
        // place between two buttons never shows in the codes.
        WM_BUTTON* fields[] = {page->auto_play_button,        page->current_game_button,
                               page->manager_home_button,     page->news_button,
                               page->search_button,           page->manager_options_button,
                               page->commissioner_button,     page->league_home_button,
                               page->league_standings_button, page->league_news_button,
                               page->league_transactions_button, page->league_leaders_button,
                               page->league_schedule_button,  page->league_options_button,
                               page->team_home_button,        page->pitching_staff_button,
                               page->lineups_button,          page->team_transactions_button,
                               page->front_office_button,     page->team_options_button};
        // Place first, code second, so sorting the pairs sorts by place. In the column auto-play
        // at y 2 and the current game at y 29 give {2, -1008} and {29, 33}, hence codes that begin
        // -1008, 33.
        std::vector<std::pair<int32_t, int32_t>> placed;
        for (WM_BUTTON* button : fields)
            if (button) {
                // The code is the pointer value itself, not something it points to. Going through
                // the signed intptr_t keeps negative codes such as -1008 intact.
                const int32_t code = int32_t(reinterpret_cast<intptr_t>(button->user_data));
                placed.push_back({strip ? button->x : button->y, code});
            }
        std::sort(placed.begin(), placed.end());
        std::vector<int32_t> codes;
        for (const auto& entry : placed)
            codes.push_back(entry.second);
        return codes;
    }

    // Gives the manager unread mail. The count after adding serves as the message id, so three
    // messages in a new game get 1, 2 and 3. Called before show_bar, it is counted when the bar is
    // built.
    void add_mail(int32_t count)
    {
        for (int32_t i = 0; i < count; ++i) {
            game->messages.add(new MAIL_MESSAGE());
            auto* recipient = new MESSAGE_RECIPIENT();
            recipient->message_id = game->messages.count;
            recipient->human_manager_id = manager->id;
            game->message_recipients.add(recipient);
        }
    }

    // Bookmarks are numbered in the order they are added, from 0. The parameters hold the page id
    // too, so links to different pages differ in their data as well; write takes its size in
    // bytes, here 8.
    static void add_bookmark(int32_t page_id, const char* title)
    {
        PAGE_LINK link;
        link.page_id = page_id;
        const int32_t parameters[2] = {1, page_id};
        link.write(parameters, int32_t(sizeof parameters));
        link.set_title_string(title);
        add_bookmark_page_link(link);
    }

    DATABASE* game = nullptr;
    HUMAN_MANAGER* manager = nullptr;
    LOWER_AREA_PAGE* page = nullptr;
    int32_t saved_league = 0, saved_team = 0;
    int16_t saved_place = 0;
};

// make_game is left out on purpose. The page itself must still come up, since its members are read
// here, but with its button pointers null and without raising a box.
TEST_F(LowerAreaPage, NothingIsBuiltWithoutAGame)
{
    show_bar(true);
    EXPECT_EQ(page->news_button, nullptr);
    EXPECT_EQ(page->bookmarks_menu, nullptr);
    EXPECT_TRUE(error_boxes.empty());
}

TEST_F(LowerAreaPage, StripAndColumnOrderTheGroupsAndRightsSwapSearchForCommissioner)
{
    // Rights exchange one button for another in a different place: search (17) goes from behind
    // the news (15), and commissioner (34) appears in front of the manager's home (16). Strip and
    // column differ only in their first two codes, which change places.
    const std::vector<int32_t> without_rights = {33, -1008, 16, 15, 17, 18, 19, 35, 20, 22, 24, 21, 23,
                                                 25, 26,    27, 29, 31, 32};
    const std::vector<int32_t> with_rights = {33, -1008, 34, 16, 15, 18, 19, 35, 20, 22, 24, 21, 23,
                                              25, 26,    27, 29, 31, 32};
    const std::vector<int32_t> column_without = {-1008, 33, 16, 15, 17, 18, 19, 35, 20, 22, 24, 21, 23,
                                                 25,    26, 27, 29, 31, 32};
    const std::vector<int32_t> column_with = {-1008, 33, 34, 16, 15, 18, 19, 35, 20, 22, 24, 21, 23,
                                              25,    26, 27, 29, 31, 32};
    const struct {
        bool strip;
        bool rights;
        const std::vector<int32_t>* codes;
    } cases[] = {{true, false, &without_rights},
                 {true, true, &with_rights},
                 {false, false, &column_without},
                 {false, true, &column_with}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.strip ? "strip" : "column") + (c.rights ? " with rights" : ""));
        make_game();
        manager->set_commissioner_mode(c.rights);
        show_bar(c.strip);
        EXPECT_EQ(codes_in_order(c.strip), *c.codes);
        EXPECT_EQ(page->search_button == nullptr, c.rights);
        EXPECT_EQ(page->commissioner_button != nullptr, c.rights);
        if (c.rights) {
            const int32_t commish = c.strip ? page->commissioner_button->x : page->commissioner_button->y;
            const int32_t home = c.strip ? page->manager_home_button->x : page->manager_home_button->y;
            // The manager's home follows the commissioner button directly, one step on: 30 pixels
            // in the strip, 27 in the column.
            EXPECT_EQ(home - commish, c.strip ? 30 : 27);
        }
        EXPECT_TRUE(error_boxes.empty());
        // The bar is cleared while its game still exists. Setting game to null afterwards keeps
        // TearDown from deleting it a second time.
        wm_clear_page_slot(true, &wm_areas[WM_AREA_ICON_BAR]->current_slot());
        current_database = nullptr;
        delete game;
        game = nullptr;
    }
}

TEST_F(LowerAreaPage, PlacesFollowTheLabelsInTheStripAndTheStepsInTheColumn)
{
    make_game();
    show_bar(true);
    // GAME at 6; the first button 8 after the label; 30-pixel steps.
    EXPECT_EQ(page->current_game_button->y, 4);
    EXPECT_EQ(page->current_game_button->height, 26);
    EXPECT_EQ(page->current_game_button->width, 28);
    EXPECT_EQ(page->bookmarks_menu->x - page->current_game_button->x, 30);
    EXPECT_EQ(page->auto_play_button->x - page->bookmarks_menu->x, 30);
    EXPECT_EQ(page->news_count->x, page->news_button->x + 4);
    EXPECT_EQ(page->news_count->y, 5);
    // The strip has to leave the area before show_bar builds the column in it; both are built over
    // the same game.
    wm_clear_page_slot(true, &wm_areas[WM_AREA_ICON_BAR]->current_slot());

    show_bar(false);
    // Buttons of a group are 27 apart: 2, 29, 56. A new group begins 30 + 11 = 41 below the last
    // button, so the manager's home is at 56 + 41 = 97, the news at 124, search at 151 and the
    // options at 178.
    EXPECT_EQ(page->auto_play_button->y, 2);
    EXPECT_EQ(page->current_game_button->y, 29);
    EXPECT_EQ(page->bookmarks_menu->y, 56);
    EXPECT_EQ(page->manager_home_button->y, 97);
    EXPECT_EQ(page->news_button->y, 124);
    EXPECT_EQ(page->manager_options_button->y, 178);
    // The league label 30 below the last manager button, its buttons 11
    // below the label.
    EXPECT_EQ(page->league_home_button->y, 178 + 30 + 11);
    EXPECT_EQ(page->team_home_button->y, page->league_options_button->y + 30 + 11);
    EXPECT_EQ(page->news_count->x, 6);
    EXPECT_EQ(page->auto_play_button->x, 2);
}

TEST_F(LowerAreaPage, TipsAreTheButtonsTexts)
{
    make_game();
    show_bar(true);
    // ASSERT, because the next line reads through this pointer.
    ASSERT_NE(page->league_transactions_button->tool_tip, nullptr);
    EXPECT_STREQ(page->league_transactions_button->tool_tip->get_text(),
                 "League Transaction, i.e. trades, free agents etc.");
    EXPECT_STREQ(page->auto_play_button->tool_tip->get_text(), "Auto-play until tomorrow.");
}

TEST_F(LowerAreaPage, OnlineLeagueWithoutRightsLocksAutoPlayAndLeagueOptions)
{
    // Only an online league run without rights locks the two buttons. An offline game leaves them
    // open although the manager has no rights there either.
    const struct {
        bool online;
        bool rights;
        bool unlocked;
    } cases[] = {{false, false, true}, {true, false, false}, {true, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.online) + std::to_string(c.rights));
        make_game(c.online);
        manager->set_commissioner_mode(c.rights);
        show_bar(true);
        EXPECT_EQ(page->auto_play_button->enabled, c.unlocked);
        EXPECT_EQ(page->league_options_button->enabled, c.unlocked);
        EXPECT_TRUE(page->league_home_button->enabled);
        // League home was open just above, so finding it locked now is the work of this call; the
        // bookmarks menu is locked with it.
        page->enable_buttons(false);
        EXPECT_FALSE(page->league_home_button->enabled);
        EXPECT_FALSE(page->bookmarks_menu->enabled);
        wm_clear_page_slot(true, &wm_areas[WM_AREA_ICON_BAR]->current_slot());
        current_database = nullptr;
        delete game;
        game = nullptr;
    }
}

TEST_F(LowerAreaPage, TeamButtonsNeedACurrentTeam)
{
    make_game();
    // Zero stands for no current team. It has to come after make_game, which sets 1, and before
    // show_bar, which builds the buttons.
    current_team_id = 0;
    show_bar(true);
    EXPECT_FALSE(page->team_home_button->enabled);
    EXPECT_FALSE(page->team_options_button->enabled);
    EXPECT_TRUE(page->league_home_button->enabled);
}

TEST_F(LowerAreaPage, BadgeShowsTheUnreadCountAndHidesAtZero)
{
    make_game();
    add_mail(3);
    show_bar(true);
    EXPECT_TRUE(page->news_count->shown);
    EXPECT_STREQ(page->news_count->get_text(), "3");
    // The button's user_value goes with the badge: 1 while there is unread mail, 0 once there is
    // none.
    EXPECT_EQ(page->news_button->user_value, 1);

    for (int32_t i = 0; i < game->message_recipients.count; ++i)
        static_cast<MESSAGE_RECIPIENT*>(game->message_recipients.get(i))->read = 1;
    // Marking the mail as read changes only the game's data; the badge follows when this call
    // counts again. The button itself stays open with nothing unread.
    page->refresh_news_button();
    EXPECT_FALSE(page->news_count->shown);
    EXPECT_EQ(page->news_button->user_value, 0);
    EXPECT_TRUE(page->news_button->enabled);

    // Without a manager the button is locked and the badge stays hidden.
    game->active_human_manager = nullptr;
    page->refresh_news_button();
    EXPECT_FALSE(page->news_button->enabled);
    EXPECT_FALSE(page->news_count->shown);
    game->active_human_manager = manager;
}

TEST_F(LowerAreaPage, BookmarksMenuLeavesOutTheStartingLinkAndLocksEmptyActions)
{
    make_game();
    show_bar(true);
    // The same popup is read again after refresh_bookmark_menu, which has to refill it in place: a
    // new popup would leave this pointer behind.
    WM_FLOATING_MENU* popup = page->bookmarks_menu->popup;
    ASSERT_NE(popup, nullptr);
    // No bookmarks: the starting item and the four actions (a separator
    // before clearing), clear and edit locked.
    ASSERT_EQ(popup->item_count, 6);
    EXPECT_STREQ(popup->get_item(3)->get_text(), "Clear Bookmarks");
    // The six items are the starting item at 0, an action at 1, the separator at 2, clear at 3,
    // edit at 4 and the last action at 5.
    EXPECT_FALSE(popup->get_item(3)->enabled);
    EXPECT_FALSE(popup->get_item(4)->enabled);

    add_bookmark(13, "League Home");
    add_bookmark(5, "Manager Home");
    PAGE_LINK starting;
    // Bookmarks count from 0, so 1 is Manager Home, the second one added.
    ASSERT_TRUE(get_bookmark_page_link(1, &starting));
    set_starting_page_link(starting);
    ASSERT_TRUE(page->refresh_bookmark_menu());
    // The starting bookmark is listed once, as the starting item after a
    // separator.
    ASSERT_EQ(popup->item_count, 8);
    EXPECT_STREQ(popup->get_item(0)->get_text(), "League Home");
    EXPECT_EQ(popup->get_item(0)->callback_code, 0);
    // A separator comes back from get_item as null, so it must not be read through like its
    // neighbours.
    EXPECT_EQ(popup->get_item(1), nullptr);
    EXPECT_STREQ(popup->get_item(2)->get_text(), "Manager Home");
    // The starting item carries 85, one of the bookmark codes that the bar's handle accepts.
    EXPECT_EQ(int32_t(reinterpret_cast<intptr_t>(popup->get_item(2)->user_data)), 85);
    // The bookmark and the separator in front push the rest down by two, so clear is now at 5
    // instead of 3, and it is unlocked because there is something to clear.
    EXPECT_TRUE(popup->get_item(5)->enabled);
    PAGE_LINK none;
    // An empty link takes the starting page away again, so that it does not reach later tests.
    set_starting_page_link(none);
}

TEST_F(LowerAreaPage, FunctionKeyOpensItsBookmarkOnlyWhenLetGo)
{
    make_game();
    add_bookmark(13, "League Home");
    add_bookmark(5, "Manager Home");
    show_bar(true);
    // F5 is the fourth key: with two bookmarks it does nothing.
    const SDL_Keycode f5 = SDLK_F5;
    // Keys count from F2 as 0, so F5 is 3 and needs four bookmarks. With two, monitor does not
    // even note it as held and the key stays at -1.
    WM_TEST_BENCH::key(f5, true);
    EXPECT_EQ(page->monitor(), 0);
    EXPECT_EQ(held_bookmark_key, -1);
    WM_TEST_BENCH::key(f5, false);

    add_bookmark(17, "League Stats");
    add_bookmark(15, "Standings");
    // F4 is number 2, the third bookmark, which is League Stats with page 17.
    WM_TEST_BENCH::key(SDLK_F4, true);
    // monitor has to run while the key is down, for that is when it notes the key. It returns 0
    // until a later call finds the key let go, then opens the bookmark and returns 10.
    EXPECT_EQ(page->monitor(), 0);
    EXPECT_EQ(held_bookmark_key, 2);
    EXPECT_EQ(page->monitor(), 0);  // still held
    WM_TEST_BENCH::key(SDLK_F4, false);
    EXPECT_EQ(page->monitor(), 10);
    EXPECT_EQ(held_bookmark_key, -1);
    // Opening only asks for the page; the content area shows it after a frame.
    WM_TEST_BENCH::frame();
    EXPECT_EQ(get_area_page_id(WM_AREA_CONTENT), 17);
}

TEST_F(LowerAreaPage, AHeldKeyIsLetGoByFocusLossAndDroppedByQuit)
{
    make_game();
    add_bookmark(13, "League Home");
    show_bar(true);
    WM_TEST_BENCH::key(SDLK_F2, true);
    page->monitor();
    ASSERT_EQ(held_bookmark_key, 0);
    // A quit request drops the held key without opening its bookmark: monitor returns 0, not 10.
    frame_requests.quit = 1;
    EXPECT_EQ(page->monitor(), 0);
    EXPECT_EQ(held_bookmark_key, -1);
    frame_requests.quit = 0;

    // F2 was never let go, so with the quit request gone monitor notes it again without a new key
    // event.
    page->monitor();
    ASSERT_EQ(held_bookmark_key, 0);
    // Losing the focus counts as letting go, although no key-up event arrives, so the bookmark
    // opens and monitor returns 10.
    WM_TEST_BENCH::send(WM_TEST_BENCH::window_event(SDL_WINDOWEVENT_FOCUS_LOST));
    EXPECT_EQ(page->monitor(), 10);
    // The window gets its focus back, so that later tests do not start without it.
    WM_TEST_BENCH::send(WM_TEST_BENCH::window_event(SDL_WINDOWEVENT_FOCUS_GAINED));
}

TEST_F(LowerAreaPage, BackspaceStepsBackUnlessATextEntryHasTheFocus)
{
    make_game();
    show_bar(true);
    WM_TEST_BENCH::press(SDLK_BACKSPACE);
    EXPECT_EQ(page->monitor(), 0);
    // SetUp set the counters to zero, so this is the one step from the press above. monitor also
    // uses the key up by setting last_key to -1, so the same press cannot step back twice.
    EXPECT_EQ(page_history_calls.back, 1);
    EXPECT_EQ(last_key, -1);

    // A focused entry keeps its Backspace: it edits and the history stays.
    auto* edit = new WM_TEXT_EDIT(nullptr, 100, 4, 200, 20, "abc", nullptr, nullptr, 0);
    page->add_to_area(edit, true);
    edit->set_editable(true);
    edit->take_focus();
    WM_TEST_BENCH::press(SDLK_BACKSPACE);
    WM_TEST_BENCH::frame();
    // Still the 1 from the first press: this Backspace went to the entry and added no step.
    EXPECT_EQ(page_history_calls.back, 1);
    // Only a change is checked, since what Backspace takes away depends on where the cursor
    // stands.
    EXPECT_STRNE(edit->get_text(), "abc");
}

TEST_F(LowerAreaPage, PageCodesOpenTheirPagesAndBookmarkCodesGoToTheTopBar)
{
    make_game();
    show_bar(true);
    const struct {
        int32_t code;
        int32_t page_id;
        int32_t tab;
    } cases[] = {{33, 31, 1}, {34, 5, 3}, {15, 6, 1}, {17, 8, 2}, {21, 18, 1}, {23, 21, 6}, {26, 3, 11}, {30, 3, 29}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // handle goes by the code, so the news button can stand in for whichever button would send
        // it. It returns 10 when a page is opened, as monitor does.
        EXPECT_EQ(page->handle(page->news_button, c.code, 0), 10);
        // The page handle opened is still pending; without this switch the area would go on
        // showing the one before.
        wm_apply_area_switch(WM_AREA_CONTENT, wm_page_manager);
        EXPECT_EQ(get_area_page_id(WM_AREA_CONTENT), c.page_id);
    }
    // Off season the league transactions open on tab 19.
    game->get_league(1)->league_state = 4;
    EXPECT_EQ(page->handle(page->news_button, 21, 0), 10);
    // Codes the bar does not know, and no object.
    EXPECT_EQ(page->handle(page->news_button, 28000, 0), 0);
    // 16 is a code the bar knows, the manager's home, so it is the null object that makes this
    // return 0.
    EXPECT_EQ(page->handle(nullptr, 16, 0), 0);
    EXPECT_FALSE(error_boxes.empty());
    // Without a top bar the bookmark codes do nothing.
    EXPECT_EQ(page->handle(page->news_button, 85, 0), 0);
}

TEST_F(LowerAreaPage, AutoPlayMovesTheGameOnOneDayAndRebuildsTheAreas)
{
    make_game();
    show_bar(true);
    // A copy, because auto-play moves the date in the world itself.
    const CALENDAR_DATE before = game->world->current_date;
    // The return value is 6 here, not the 10 of an opened page, as the areas are to be rebuilt.
    // The day has been played to its end when the call returns, so the running flag is already 0.
    EXPECT_EQ(page->handle(page->auto_play_button, -1008, 0), 6);
    EXPECT_EQ(gs_auto_play_running, 0);
    CALENDAR_DATE next = before;
    next.add_days(1);
    EXPECT_EQ(game->world->current_date.day, next.day);
    EXPECT_EQ(game->world->current_date.month, next.month);
}

// Every group label and caption of the bar fits its rectangle, and in the
// column every label fits the column: shrunk, or cut at its end.
TEST_F(LowerAreaPage, EveryLabelFitsItsRectangle)
{
    make_game();
    // Measures the visible texts of the bar as it stands. A column_width of 0 leaves out the
    // checks against the area's sides, which is how the strip is measured.
    auto check_fits = [](const char* where, int32_t column_width) {
        WM_SCREEN_AREA* area = wm_areas[WM_AREA_ICON_BAR];
        int32_t texts = 0;
        for (int32_t i = 0; i < area->children.count(); ++i) {
            WM_SCREEN_OBJECT* object = area->children.at(i);
            const char* text = nullptr;
            int32_t room = 0, font = -1, size = -1;
            if (auto* label = dynamic_cast<WM_SCRIPT*>(object)) {
                text = label->get_text();
                // The room for the text is the width without the gaps on both sides; a text that
                // fits the full width may still be too wide. Children that are neither scripts nor
                // buttons keep a null text and are skipped below.
                room = label->width - label->left_gap - label->right_gap;
                font = label->font_id == 255 ? -1 : label->font_id;
                size = label->font_y_size;
            } else if (auto* button = dynamic_cast<WM_BUTTON*>(object)) {
                text = button->get_text();
                room = button->width - button->left_gap - button->right_gap;
                font = button->font_id == 255 ? -1 : button->font_id;
                size = button->font_y_size;
            }
            if (!text || !text[0] || !object->shown)
                continue;
            ++texts;
            EXPECT_LE(text_width(&screen_image, text, font, size, size), room) << where << ": " << text;
            if (column_width > 0) {
                // Objects have screen coordinates, so the area's own x is taken off before
                // comparing with the column's width.
                EXPECT_GE(object->x - area->x, 0) << where << ": " << text;
                EXPECT_LE(object->x - area->x + object->width, column_width) << where << ": " << text;
            }
        }
        // Keeps the test from passing because nothing was measured, for instance when the bar came
        // up without labels.
        EXPECT_GE(texts, 4) << where;
    };
    show_bar(true);
    WM_TEST_BENCH::frame();
    check_fits("strip", 0);
    wm_clear_page_slot(true, &wm_areas[WM_AREA_ICON_BAR]->current_slot());
    show_bar(false);
    WM_TEST_BENCH::frame();
    check_fits("column", COLUMN_WIDTH);
}

// The column gives each group label the 11 pixels between two buttons and
// the buttons' 28 pixels across: a label drawn larger lay under the next
// button, one too wide for the smallest size was cut at its end.
TEST_F(LowerAreaPage, ColumnLabelsKeepToTheirBandsAndEndLongAbbreviationsInDots)
{
    const struct {
        const char* league;
        const char* team;
        bool team_elided;
        const char* why;
    } cases[] = {
        {"nl", "WEX", false, "two and three letters at the headline's size would be 15 pixels high"},
        {"K&L", "T1", false, "a sign and a digit"},
        {"ABL", "DENVER", true, "a club name kept as its abbreviation does not fit 28 pixels"},
    };
    for (const auto& c : cases) {
        make_game();
        // The abbreviations must be in place before show_bar, which makes the labels from them.
        game->get_league(1)->abbr.set(c.league);
        game->get_team(1)->abbr.set(c.team);
        show_bar(false);
        WM_SCREEN_AREA* area = wm_areas[WM_AREA_ICON_BAR];
        const WM_SCRIPT* team_label = nullptr;
        for (int32_t i = 0; i < area->children.count(); ++i) {
            const auto* label = dynamic_cast<const WM_SCRIPT*>(area->children.at(i));
            // The news badge is a WM_SCRIPT as well, but it lies on its button and not in a band
            // between two, so it is left out.
            if (!label || !label->get_text()[0] || label == page->news_count)
                continue;
            // The next button below the label starts where its band ends.
            int32_t next_top = COLUMN_HEIGHT;
            for (int32_t j = 0; j < area->children.count(); ++j) {
                const WM_SCREEN_OBJECT* other = area->children.at(j);
                if (dynamic_cast<const WM_BUTTON*>(other) && other->y > label->y)
                    next_top = std::min<int32_t>(next_top, other->y);
            }
            EXPECT_LE(label->y + label->height, next_top) << c.why << ": " << label->get_text();
            // The buttons begin at x 2 and are 28 wide, so a label may reach x 30 and no further.
            EXPECT_LE(label->x + label->width, 2 + 28) << c.why << ": " << label->get_text();
            // Only the team's label lies below the last league button, so its place tells it from
            // the league's without comparing texts.
            if (label->y > page->league_options_button->y)
                team_label = label;
        }
        ASSERT_NE(team_label, nullptr) << c.why;
        EXPECT_EQ(team_label->elide, c.team_elided) << c.why;
        // rfind with start 0 can match only at the very beginning, so 0 means that the record's
        // page begins with "area 1". None may: the screen check has to find nothing there.
        for (const WM_SCREEN_RECORD& record : wm_check_screen())
            EXPECT_NE(record.page.rfind("area 1", 0), 0u) << c.why << ": " << record.line();
        wm_clear_page_slot(true, &area->current_slot());
        current_database = nullptr;
        delete game;
        game = nullptr;
    }
}

TEST_F(LowerAreaPage, SnapshotsOfTheStripAndTheColumn)
{
    make_game();
    // Three unread messages, so that both pictures show the badge with a number.
    add_mail(3);
    show_bar(true);
    WM_TEST_BENCH::frame();
    // The last two numbers name the last column and row taken, hence the height less 1. The
    // picture ends at 919, short of the strip's 1024 pixels, as the column's below ends at 580 of
    // 700.
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("icon_bar_strip", 0, 0, 919, STRIP_HEIGHT - 1));
    wm_clear_page_slot(true, &wm_areas[WM_AREA_ICON_BAR]->current_slot());
    show_bar(false);
    WM_TEST_BENCH::frame();
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("icon_bar_column", 0, 0, COLUMN_WIDTH - 1, 580));
}

}  // namespace
