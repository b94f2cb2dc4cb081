// The top bar's commands over a small game: the search field, the
// commissioner's password before the setup pages, the boxes of the game
// menu's commands, the recent-screens and bookmarks menus with their keys,
// and the checks on addresses and template names.

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "model/database/database_load.h"
#include "model/database/database_test_support.h"
#include "model/database/status_notice.h"
#include "model/database/season_almanac.h"
#include "model/game/game.h"
#include "model/game/replays.h"
#include "model/season/scheduled_game.h"
#include "model/team/generated_roster.h"
#include "model/world/park.h"
#include "online/online_league_interface.h"
#include "platform/image.h"
#include "platform/image_file.h"
#include "platform/data_file.h"
#include "platform/file_helpers.h"
#include "platform/folder.h"
#include "platform/local_user.h"
#include "platform/sys/message_box.h"
#include "ui/framework/app_requests.h"
#include "ui/framework/file_chooser.h"
#include "ui/menus/complex_menu.h"
#include "platform/sys/input.h"
#include "ui/app/app_framework.h"
#include "ui/app/app_page_links.h"
#include "ui/framework/game_screen_opener_test_support.h"
#include "ui/app/screen_ports.h"
#include "ui/framework/bookmark_keys.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/framework/dialog_ports.h"
#include "ui/framework/dialog_ports_test_support.h"
#include "ui/framework/global_find_page.h"
#include "ui/framework/message_box.h"
#include "ui/framework/page_link.h"
#include "ui/framework/text_box.h"
#include "ui/framework/text_entry_dialog.h"
#include "ui/framework/upper_area_page.h"
#include "ui/framework/page_base.h"
#include "ui/framework/page_factory.h"
#include "ui/panels/player_list_panel.h"
#include "ui/wm/screen_areas.h"
#include "ui/ui_codes.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/menu.h"
#include "ui/wm/text_edit.h"

namespace {

namespace fs = std::filesystem;
using content_page_test::CONTENT_PAGE_BENCH;
using framework_test::BOX_RECORDER;

constexpr int32_t VK_F2 = 113;

class TopBarCommands : public CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        CONTENT_PAGE_BENCH::SetUp();
        clear_bookmark_page_links();
        screen_port_openings().clear();
        saved_focus = keyboard_focus;
        wm_areas[WM_AREA_TOP_BAR]->move_to(0, 0);
        wm_areas[WM_AREA_TOP_BAR]->resize(1024, 154, false);
        wm_apply_area_switch(WM_AREA_TOP_BAR, wm_page_manager);
        wm_test::WM_TEST_BENCH::frame();
        bar = upper_area_page;
        ASSERT_NE(bar, nullptr);
        ASSERT_NE(bar->search_field, nullptr);
    }
    void TearDown() override
    {
        std::fill(std::begin(keys_held), std::end(keys_held), uint8_t(0));
        set_keyboard_focus(saved_focus);
        clear_bookmark_page_links();
        screen_port_openings().clear();
        CONTENT_PAGE_BENCH::TearDown();
    }

    // The content page the last command opened, after a frame showed it.
    PAGE_BASE* shown_page()
    {
        wm_apply_area_switch(WM_AREA_CONTENT, wm_page_manager);
        wm_test::WM_TEST_BENCH::frame();
        return dynamic_cast<PAGE_BASE*>(static_cast<WM_PAGE_BASE*>(get_area_page(WM_AREA_CONTENT)));
    }
    int32_t search(const char* text)
    {
        bar->search_field->set_text(text);
        return bar->handle(bar->search_field, 0, 0);
    }
    // The box the bar shows: title, text and its buttons' codes.
    std::string box() const
    {
        auto* shown = dynamic_cast<MESSAGE_BOX*>(bar->shown_box);
        if (!shown)
            return "";
        std::string line = std::string(shown->get_title()) + "|" + (shown->text_box ? shown->text_box->get_text() : "");
        for (const DIALOG_BUTTON_SLOT& slot : shown->buttons) {
            if (slot.button)
                line += "|" + std::string(slot.button->get_text()) + ":" + std::to_string(slot.user_value);
        }
        return line;
    }
    // A content page bookmarked under the title.
    static void bookmark(int32_t page_id, const char* title)
    {
        PAGE_LINK link;
        link.page_id = page_id;
        // Bookmarks of one page differ by their parameters.
        link.write(title, int32_t(std::strlen(title)));
        link.set_title_string(title);
        ASSERT_TRUE(add_bookmark_page_link(link));
    }
    // The popup's rows: text, "(off)" when disabled, "-" for a separator.
    static std::vector<std::string> rows(WM_MENU* menu)
    {
        std::vector<std::string> texts;
        for (int32_t i = 0; i < menu->popup->item_count; ++i) {
            WM_BUTTON* item = menu->popup->get_item(i);
            if (!item)
                texts.push_back("-");
            else
                texts.push_back(std::string(item->get_text()) + (item->enabled ? "" : " (off)"));
        }
        return texts;
    }
    void online_with_password(const char* password)
    {
        database->world->settings.online_league_mode = 1;
        ASSERT_TRUE(database->world->set_commish_password(password));
        database->world->commissioner_logged_in = 0;
    }

    UPPER_AREA_PAGE* bar = nullptr;
    bool saved_focus = false;
};

// A page standing in for the team page: only its id matters to the bar.
class STAND_IN_TEAM_PAGE : public PAGE_BASE {
public:
    STAND_IN_TEAM_PAGE() : PAGE_BASE(TEAM_PAGE_ID) {}
    bool write_to_page_link(PAGE_LINK*) override { return true; }
    void create_page() override {}
};

// The team menu's entries open the team page with its list's filter kept
// when a team page is shown already, and with the view's own filter over
// any other page, whatever was kept before.
TEST_F(TopBarCommands, ATeamPageOverATeamPageKeepsItsListsFilter)
{
    struct CASE {
        const char* why;
        bool team_page_shown;
        uint8_t kept_before;
        int32_t code, value;
        uint8_t kept;
    };
    const CASE cases[] = {
        {"a team page over a team page", true, 0, 105, 14, 1},
        {"a team page over a team page, kept already", true, 1, 105, 14, 1},
        {"over no page", false, 1, 105, 14, 0},
        {"a report view over a team page", true, 0, 106, 3, 1},
        {"another club's page over a team page", true, 0, 110000 + 1, 0, 1},
        {"another club's page over no page", false, 1, 110000 + 1, 0, 0},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        if (c.team_page_shown)
            ASSERT_NE(show(new STAND_IN_TEAM_PAGE), nullptr);
        else
            wm_clear_page_slot(true, &wm_areas[WM_AREA_CONTENT]->current_slot());
        player_list_state().keep_list_settings = c.kept_before;
        bar->handle(nullptr, c.code, c.value);
        EXPECT_EQ(player_list_state().keep_list_settings, c.kept);
        while (wm_topmost_shown_popup())
            wm_remove_popup(nullptr, wm_topmost_shown_popup(), true);
        BOX_RECORDER::boxes.clear();
    }
    player_list_state().keep_list_settings = 0;
}

// An empty field opens nothing; a text opens the search page with it, and
// the page's recent link searches the same text again.
TEST_F(TopBarCommands, TheSearchFieldOpensTheSearchPageWithItsText)
{
    EXPECT_EQ(search(""), 0);
    EXPECT_EQ(get_area_page(WM_AREA_CONTENT), nullptr);
    EXPECT_EQ(wm_areas[WM_AREA_CONTENT]->pending_slot().user_data, nullptr);

    EXPECT_EQ(search("MONTREAL"), 10);
    auto* page = dynamic_cast<GLOBAL_FIND_PAGE*>(shown_page());
    ASSERT_NE(page, nullptr);
    EXPECT_STREQ(page->get_search_text(), "MONTREAL");
    EXPECT_EQ(rows_of(page->result_grids[2]).back(), "Montr\xE9" "al Lynx|Northern League");

    EXPECT_EQ(search("123"), 10);
    page = dynamic_cast<GLOBAL_FIND_PAGE*>(shown_page());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(rows_of(page->result_grids[2]).back(), "No Teams found matching 123");

    // The history: the older search, reopened from the recent screens.
    ASSERT_EQ(APP_FRAMEWORK::count_recent_page_links(), 2);
    EXPECT_EQ(bar->handle(nullptr, 67, 1), 10);
    page = dynamic_cast<GLOBAL_FIND_PAGE*>(shown_page());
    ASSERT_NE(page, nullptr);
    EXPECT_STREQ(page->get_search_text(), "MONTREAL");
    EXPECT_TRUE(BOX_RECORDER::boxes.empty());
}

// The search button shows the field and gives it the keyboard; typed into,
// one click on the button ends the edit and searches for the text.
TEST_F(TopBarCommands, OneClickOnTheSearchButtonSearchesForTheTypedText)
{
    ASSERT_NE(bar->search_button, nullptr);
    bar->enable_buttons(true);
    ASSERT_TRUE(bar->search_button->enabled);
    if (bar->search_shown)
        click_centre(bar->search_button);
    ASSERT_FALSE(bar->search_shown);
    click_centre(bar->search_button);
    ASSERT_TRUE(bar->search_shown);
    EXPECT_EQ(wm_state.focus, bar->search_field);
    EXPECT_EQ(wm_areas[WM_AREA_CONTENT]->pending_slot().user_data, nullptr) << "an empty field searches nothing";
    for (const char c : std::string("MONTREAL")) {
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        event.text.text[0] = c;
        wm_test::WM_TEST_BENCH::send(event);
        wm_test::WM_TEST_BENCH::frame();
    }
    ASSERT_STREQ(bar->search_field->get_text(), "MONTREAL");
    click_centre(bar->search_button);
    auto* page = dynamic_cast<GLOBAL_FIND_PAGE*>(shown_page());
    ASSERT_NE(page, nullptr);
    EXPECT_STREQ(page->get_search_text(), "MONTREAL");
    EXPECT_TRUE(bar->search_shown);
    EXPECT_TRUE(BOX_RECORDER::boxes.empty());
}

// The setup pages open at once offline, without a password or once it was
// entered; otherwise the masked prompt comes first, and a wrong password
// shows the box, opens nothing and is asked for again next time.
TEST_F(TopBarCommands, TheCommissionersPasswordGuardsTheSetupPages)
{
    struct CASE {
        const char* name;
        bool online;
        const char* password;
        bool entered;
        bool prompt;
    } cases[] = {
        {"offline with a password", false, "pitch", false, false},
        {"online without a password", true, nullptr, false, false},
        {"online, password entered", true, "pitch", true, false},
        {"online with a password", true, "pitch", false, true},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        database->world->settings.online_league_mode = c.online ? 1 : 0;
        ASSERT_TRUE(database->world->set_commish_password(c.password));
        database->world->commissioner_logged_in = c.entered ? 1 : 0;
        const int32_t result = bar->handle(nullptr, 31, 0);
        if (c.prompt) {
            EXPECT_EQ(result, 0);
            ASSERT_NE(bar->text_dialog, nullptr);
            EXPECT_STREQ(bar->text_dialog->get_title(), "Main Commish Password");
            ASSERT_NE(bar->text_dialog->input, nullptr);
            EXPECT_TRUE(bar->text_dialog->input->flags & TEXT_BOX_PASSWORD) << "the password is never shown";
            EXPECT_EQ(wm_areas[WM_AREA_CONTENT]->pending_slot().user_data, nullptr);
            bar->handle(nullptr, 33, 0);
        } else {
            EXPECT_EQ(result, 10);
            PAGE_BASE* page = shown_page();
            ASSERT_NE(page, nullptr);
            EXPECT_EQ(page->page_id, 21);
        }
    }

    online_with_password("pitch");
    for (const char* code_pair : {"31/32", "38/39"}) {
        SCOPED_TRACE(code_pair);
        const int32_t ask = code_pair[1] == '1' ? 31 : 38;
        const int32_t ok = ask + 1;
        ASSERT_EQ(bar->handle(nullptr, ask, 0), 0);
        ASSERT_NE(bar->text_dialog, nullptr);
        bar->text_dialog->input->set_text("catch");
        EXPECT_EQ(bar->handle(nullptr, ok, 0), 0);
        EXPECT_EQ(box(), std::string("Error!|You have entered the wrong password.|Help:20000009|OK:") +
                             (ask == 31 ? "33" : "40"));
        EXPECT_EQ(wm_areas[WM_AREA_CONTENT]->pending_slot().user_data, nullptr);
        // Asked again.
        ASSERT_EQ(bar->handle(nullptr, ask, 0), 0);
        ASSERT_NE(bar->text_dialog, nullptr);
        bar->text_dialog->input->set_text("pitch");
        EXPECT_EQ(bar->handle(nullptr, ok, 0), 10);
        EXPECT_EQ(shown_page()->page_id, 21);
        // Entered once: the next time opens at once.
        EXPECT_EQ(bar->handle(nullptr, ask, 0), 10);
        EXPECT_EQ(shown_page()->page_id, 21);
        database->world->commissioner_logged_in = 0;
    }
}

// The game menu's commands that only show a box when they cannot act, and
// codes no table lists.
TEST_F(TopBarCommands, CommandsThatCannotActShowTheirBoxAndNothingElse)
{
    fs::create_directories(root / "saved" / "notes.txt");
    set_macro("$SAVEDGAMES", root / "saved");
    EXPECT_EQ(bar->handle(nullptr, 42, 0), 0);
    EXPECT_EQ(box(), "Attention|No saved games found. Create a new game first.|OK:86");
    EXPECT_EQ(bar->handle(nullptr, 86, 0), 8);

    database->world->rts_running = 1;
    EXPECT_EQ(bar->handle(nullptr, 43, 0), 0);
    EXPECT_EQ(box(), "Attention|Please finish the real time simulation or exit the game.|OK:-104");
    EXPECT_EQ(bar->handle(nullptr, -104, 0), 4);
    EXPECT_EQ(bar->shown_box, nullptr);
    database->world->rts_running = 0;

    fs::remove_all(root / "custom" / "skins");
    EXPECT_EQ(bar->handle(nullptr, 60, 0), 0);
    EXPECT_EQ(box(),
              "Reload Skin|DUVA cannot reload the current skin because the skin files are missing. Please load the "
              "skin files from our server using the add-ons dialog.|Help:30000078|OK:-104");

    for (int32_t code : {0, 999, 36, 59, 139, -1, 600001}) {
        EXPECT_EQ(bar->handle(nullptr, code, 0), 0) << code;
    }
    EXPECT_EQ(wm_areas[WM_AREA_CONTENT]->pending_slot().user_data, nullptr);
    EXPECT_TRUE(screen_port_openings().empty());
    EXPECT_TRUE(BOX_RECORDER::errors().empty());

    // With a saved game the load dialog opens instead of the box.
    fs::create_directories(root / "saved" / "Mine.lg");
    bar->handle(nullptr, -104, 0);
    EXPECT_EQ(bar->handle(nullptr, 42, 0), 0);
    EXPECT_EQ(bar->shown_box, nullptr);
    ASSERT_EQ(screen_port_openings().size(), 1u);
    EXPECT_EQ(screen_port_openings()[0].class_name, "LOAD_GAME_DIALOG");
}

// "Finish Today" on a day that stops for the user (here a notice already
// waits, as a draft of the user's league leaves one): the date stays, the
// notice stays for the next frame to show, and no error box comes first.
TEST_F(TopBarCommands, FinishTodayStoppedForTheUserShowsItsNoticeNotAnError)
{
    const CALENDAR_DATE today = database->world->current_date;
    set_status_notice(1, "The Inaugural Draft is not finished yet.", DRAFT_PAGE_ID, 0);
    EXPECT_EQ(bar->handle(nullptr, LINK_FINISH_TODAY, 0), WM_RESULT_REBUILD_PAGES);
    EXPECT_TRUE(database->world->current_date.equals(today));
    EXPECT_TRUE(BOX_RECORDER::errors().empty()) << BOX_RECORDER::errors().front();
    EXPECT_EQ(status_notice.mode, 1);
    EXPECT_EQ(status_notice.page_code, DRAFT_PAGE_ID);
    status_notice.mode = 0;
    status_notice.page_code = 0;
    status_notice.text.empty();
}

// The acting-as warning shows once per world.
// The online league update's question comes from the bar's own command.
TEST_F(TopBarCommands, TheOnlineLeagueUpdateIsAskedFromTheBar)
{
    EXPECT_EQ(bar->handle(nullptr, 50, 0), 0);
    MESSAGE_BOX* question = nullptr;
    for (int32_t i = wm_state.popups.count() - 1; i >= 0 && !question; --i)
        question = dynamic_cast<MESSAGE_BOX*>(wm_state.popups.at(i));
    ASSERT_NE(question, nullptr);
    ASSERT_NE(question->text_box, nullptr);
    EXPECT_NE(std::string(question->text_box->get_text()).find("download the online league files"), std::string::npos);
    wm_close_dialogs();
}

int gm_request_checks = 0;

// A commissioner who becomes the active manager of an online league has the
// bar ask for pending general manager requests once; nobody else does.
TEST_F(TopBarCommands, ACommissionerTakingOverAnOnlineLeagueChecksItsRequestsOnce)
{
    const SCREEN_OPENER earlier_opener = registered_screen_opener(GM_REQUEST_DIALOG_CLASS);
    ONLINE_LEAGUE_INTERFACE* earlier_client = online_league_interface;
    ONLINE_LEAGUE_INTERFACE client;
    client.user_id = 7;
    client.session_key.set("SK");
    online_league_interface = &client;
    register_screen_opener(GM_REQUEST_DIALOG_CLASS, [](int32_t, const char*) {
        ++gm_request_checks;
        return true;
    });
    HUMAN_MANAGER* commissioner = add_manager("Dana", "Whitley", montreal, 0, 0);
    commissioner->set_commissioner_mode(true);
    HUMAN_MANAGER* general_manager = add_manager("Casey", "Stone", denver, 0, 0);
    ASSERT_TRUE(commissioner->has_commissioner_rights());
    ASSERT_FALSE(general_manager->has_commissioner_rights());
    const auto checks_after = [&](HUMAN_MANAGER* manager, uint8_t online) {
        gm_request_checks = 0;
        database->world->settings.online_league_mode = online;
        database->active_human_manager = manager;
        for (int frame = 0; frame < 4; ++frame)
            bar->monitor();
        return gm_request_checks;
    };
    EXPECT_EQ(checks_after(commissioner, 1), 1);
    EXPECT_EQ(checks_after(commissioner, 1), 0) << "he stays active: no second check";
    EXPECT_EQ(checks_after(general_manager, 1), 0);
    EXPECT_EQ(checks_after(commissioner, 1), 1) << "back to the commissioner";
    EXPECT_EQ(checks_after(nullptr, 1), 0);
    EXPECT_EQ(checks_after(commissioner, 0), 0) << "not an online league";
    client.session_key.empty();
    EXPECT_EQ(checks_after(nullptr, 1), 0);
    EXPECT_EQ(checks_after(commissioner, 1), 0) << "not logged in at the service";

    database->active_human_manager = nullptr;
    register_screen_opener(GM_REQUEST_DIALOG_CLASS, earlier_opener);
    online_league_interface = earlier_client;
}

TEST_F(TopBarCommands, ActingAsWarnsOncePerWorld)
{
    HUMAN_MANAGER* manager = add_manager("Dana", "Whitley", nullptr, 0, 0);
    database->active_human_manager = manager;
    EXPECT_EQ(bar->handle(nullptr, -1024, denver->team_id), 0);
    EXPECT_EQ(manager->team_id, denver->team_id);
    EXPECT_EQ(current_team_id, denver->team_id);
    EXPECT_EQ(box().substr(0, 31), "Attention!|'Acting as' a manage");
    bar->handle(nullptr, 40, 0);
    EXPECT_EQ(bar->handle(nullptr, -1024, montreal->team_id), 0);
    EXPECT_EQ(bar->shown_box, nullptr);
    EXPECT_EQ(manager->team_id, montreal->team_id);
    EXPECT_EQ(bar->handle(nullptr, -1024, 0), 0);
    EXPECT_EQ(manager->team_id, 0);
    EXPECT_EQ(manager->league_id, 0);
}

// Without a page or bookmarks the commands that need one are disabled and
// the starting page item is empty; with bookmarks the first nine carry their
// key, the tenth none.
TEST_F(TopBarCommands, TheBookmarksMenuOffersWhatItCan)
{
    ASSERT_TRUE(bar->refresh_bookmark_menu());
    EXPECT_EQ(rows(bar->bookmarks_menu),
              (std::vector<std::string>{"Bookmark Current Screen... (off)", "Edit Bookmarks... (off)",
                                        "Clear Bookmarks (off)", "-", "", "Set as Starting Screen... (off)"}));
    ASSERT_TRUE(bar->refresh_recent_menu());
    EXPECT_EQ(rows(bar->recent_menu), (std::vector<std::string>{"-", "Clear Recent Screens (off)"}));

    for (int32_t i = 1; i <= 10; ++i)
        bookmark(i < 10 ? 13 : 15, ("Mark " + std::to_string(i)).c_str());
    search("Lee");
    shown_page();
    ASSERT_TRUE(bar->refresh_bookmark_menu());
    std::vector<std::string> texts = rows(bar->bookmarks_menu);
    ASSERT_EQ(texts.size(), 17u);
    EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + 6),
              (std::vector<std::string>{"Bookmark Current Screen...", "Edit Bookmarks...", "Clear Bookmarks", "-",
                                        "Matches for Lee", "Set as Starting Screen..."}));
    EXPECT_EQ(texts[7], "Mark 1 (F2)");
    EXPECT_EQ(texts[15], "Mark 9 (F10)");
    EXPECT_EQ(texts[16], "Mark 10");
    ASSERT_TRUE(bar->refresh_recent_menu());
    EXPECT_EQ(rows(bar->recent_menu), (std::vector<std::string>{"Matches for Lee", "-", "Clear Recent Screens"}));

    // Clearing asks first; Yes empties the list.
    EXPECT_EQ(bar->handle(nullptr, 75, 0), 0);
    EXPECT_EQ(box(), "Clear Bookmarks|Are you sure you want to clear all your bookmarks?|Help:20000011|Yes:77|No:76");
    EXPECT_EQ(bar->handle(nullptr, 77, 0), 8);
    EXPECT_EQ(count_bookmark_page_links(), 0);
}

// A locked bar keeps both menus as they were; a negative profile turns
// them off.
TEST_F(TopBarCommands, ALockedBarRebuildsNeitherMenu)
{
    ASSERT_TRUE(bar->refresh_bookmark_menu());
    ASSERT_TRUE(bar->refresh_recent_menu());
    const auto bookmarks_before = rows(bar->bookmarks_menu);
    const auto recent_before = rows(bar->recent_menu);
    bar->enable_buttons(false);
    bookmark(13, "League");
    search("Lee");
    shown_page();
    EXPECT_TRUE(bar->refresh_bookmark_menu());
    EXPECT_TRUE(bar->refresh_recent_menu());
    EXPECT_EQ(rows(bar->bookmarks_menu), bookmarks_before);
    EXPECT_EQ(rows(bar->recent_menu), recent_before);

    bar->enable_buttons(true);
    local_user.scouted_by = -1;
    EXPECT_TRUE(bar->refresh_bookmark_menu());
    EXPECT_TRUE(bar->refresh_recent_menu());
    local_user.scouted_by = 1;
    EXPECT_FALSE(bar->bookmarks_menu->enabled);
    EXPECT_FALSE(bar->recent_menu->enabled);
}

// Holding F3 opens bookmark 1 once, when the key is let go (or the window
// loses the focus); the tenth bookmark has no key.
TEST_F(TopBarCommands, AHeldBookmarkKeyOpensItsBookmarkOnceOnRelease)
{
    for (int32_t i = 1; i <= 10; ++i)
        bookmark(i == 2 ? 15 : 13, ("Mark " + std::to_string(i)).c_str());
    set_keyboard_focus(true);
    keys_held[VK_F2 + 1] = 1;
    for (int32_t frame = 0; frame < 3; ++frame)
        EXPECT_EQ(bar->monitor(), 0) << "nothing while the key is held";
    EXPECT_EQ(wm_areas[WM_AREA_CONTENT]->pending_slot().user_data, nullptr);
    keys_held[VK_F2 + 1] = 0;
    EXPECT_EQ(bar->monitor(), 10);
    PAGE_BASE* page = shown_page();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->page_id, 15);
    EXPECT_EQ(bar->monitor(), 0) << "once";

    // Losing the focus lets the key go.
    keys_held[VK_F2] = 1;
    EXPECT_EQ(bar->monitor(), 0);
    set_keyboard_focus(false);
    EXPECT_EQ(bar->monitor(), 10);
    EXPECT_EQ(shown_page()->page_id, 13);

    // F11 would be the tenth bookmark's: it has none.
    set_keyboard_focus(true);
    keys_held[VK_F2 + 9] = 1;
    EXPECT_EQ(bar->monitor(), 0);
    keys_held[VK_F2 + 9] = 0;
    EXPECT_EQ(bar->monitor(), 0);
    EXPECT_EQ(held_bookmark_key, -1);

    // The icon bar watches the same keys each frame: one press still opens
    // one page, whichever bar sees the release first.
    keys_held[VK_F2 + 1] = 1;
    EXPECT_EQ(bar->monitor(), 0);
    EXPECT_EQ(poll_bookmark_keys("LOWER_AREA_PAGE"), -1);
    keys_held[VK_F2 + 1] = 0;
    EXPECT_EQ(poll_bookmark_keys("LOWER_AREA_PAGE"), 10);
    EXPECT_EQ(bar->monitor(), 0) << "the top bar opens nothing more";
}

// Addresses reach the browser only as http(s) without blanks or control
// characters; the update check asks nothing without a host.
TEST(TopBarSafety, AddressesAndTemplateNames)
{
    struct {
        const char* address;
        bool safe;
    } addresses[] = {
        {"https://example.org/kb", true}, {"http://example.org", true}, {"javascript:x", false},
        {"a b", false}, {"http://a b", false}, {"https://x\n--new-window", false}, {"-http://x", false},
        {"file:///etc/passwd", false}, {"https://", false}, {"", false}, {nullptr, false},
    };
    for (const auto& a : addresses)
        EXPECT_EQ(is_safe_web_address(a.address), a.safe) << (a.address ? a.address : "null");

    EXPECT_EQ(update_check_address("", "Linux"), "");
    EXPECT_EQ(update_check_address("updates.example.org", "Linux"),
              "https://updates.example.org/check_for_update.php?app=DUVA14&platform=Linux&major=14&minor=7&build=42");
    EXPECT_EQ(update_check_address("evil host", "Linux"), "");
    EXPECT_EQ(update_check_address("example.org/x?y", "Linux"), "");
    EXPECT_EQ(update_check_address("example.org", "Linux&x=1"), "");

    struct {
        const char* name;
        bool ok;
    } names[] = {{"my_template", true}, {"World 1", true}, {".", false},  {"..", false},
                 {"a/b", false},        {"../x", false},   {"", false},   {nullptr, false}};
    for (const auto& n : names)
        EXPECT_EQ(is_template_name(n.name), n.ok) << (n.name ? n.name : "null");
}

// A template name that is not a plain file name is refused with the error
// box; nothing is written.
TEST_F(TopBarCommands, ABadTemplateNameShowsTheErrorBox)
{
    EXPECT_EQ(bar->handle(nullptr, 54, 0), 0);
    ASSERT_NE(bar->text_dialog, nullptr);
    EXPECT_STREQ(bar->text_dialog->get_title(), "Enter Template Name (i.e. \"my_template\")");
    bar->text_dialog->input->set_text("../escape");
    EXPECT_EQ(bar->handle(nullptr, 55, 0), 0);
    EXPECT_EQ(box(), "Error!|Could not save template! File already exists?|Help:20000013|OK:40");
}

// A plain name saves the shown game's world as the template, once: the same
// name again is refused with the error box and the file stays as it was.
TEST_F(TopBarCommands, ATemplateNameSavesTheWorldOnce)
{
    ASSERT_NE(current_database, nullptr);
    SAVED_MACRO saved_custom_data("$MYCUSTDATA");
    const std::filesystem::path scratch = make_scratch_test_folder("top_bar_template");
    ASSERT_FALSE(scratch.empty());
    FOLDER custom;
    ASSERT_TRUE(custom.set_path_if_exists(scratch.c_str()));
    add_path_macro("$MYCUSTDATA", &custom);
    const std::filesystem::path file = scratch / "world_templates" / "my_template.wtp";
    for (const char* expected : {"Information|Saved template successfully!|OK:40",
                                 "Error!|Could not save template! File already exists?|Help:20000013|OK:40"}) {
        EXPECT_EQ(bar->handle(nullptr, 54, 0), 0);
        ASSERT_NE(bar->text_dialog, nullptr);
        bar->text_dialog->input->set_text("my_template");
        EXPECT_EQ(bar->handle(nullptr, 55, 0), 0);
        EXPECT_EQ(box(), expected);
        ASSERT_TRUE(std::filesystem::exists(file));
    }
    std::filesystem::remove_all(scratch);
}

// ---- The monitor's application requests, the menu rebuild and the bar's
// screen commands --------------------------------------------------------------

struct SYSTEM_BOX {
    std::string caption;
    std::string text;
};
std::vector<SYSTEM_BOX> system_boxes;
int record_system_box(const char* caption, const char* text)
{
    system_boxes.push_back({caption ? caption : "", text ? text : ""});
    return MESSAGE_BOX_ANSWER_OK;
}

class TopBarScreens : public TopBarCommands {
protected:
    void SetUp() override
    {
        TopBarCommands::SetUp();
        install_recording_game_screen_opener();
        app_requests = APP_REQUESTS();
        preferences_dialog_port = PREFERENCES_DIALOG_PORT();
        load_game_dialog_port = LOAD_GAME_DIALOG_PORT();
        add_manager_dialog_answers.clear();
        system_boxes.clear();
        // Whatever the bar hands the browser is written down, never opened.
        browser_log = root / "browser.txt";
        const fs::path script = root / "browser.sh";
        std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" << browser_log.string() << "'\n";
        fs::permissions(script, fs::perms::owner_all);
        my_browser_exe.set(script.c_str());
    }
    void TearDown() override
    {
        my_browser_exe.set("");
        set_message_box_answer_provider(nullptr);
        remove_recording_game_screen_opener();
        for (int32_t area = 0; area < wm_area_count; ++area)
            wm_areas[area]->show(true);
        app_requests = APP_REQUESTS();
        local_user.bookmark_toolbar_flag = 0;
        delete league_folder;
        delete replays_folder;
        delete box_scores_folder;
        database->league_folder = database->replays_folder = database->box_scores_folder = nullptr;
        TopBarCommands::TearDown();
    }
    // The addresses the browser was given, after the calls finished.
    std::vector<std::string> browsed(size_t expected)
    {
        std::vector<std::string> lines;
        for (int i = 0; i < 300 && lines.size() < expected; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            lines.clear();
            std::ifstream in(browser_log);
            for (std::string line; std::getline(in, line);)
                lines.push_back(line);
        }
        return lines;
    }
    FOLDER* folder_at(const fs::path& path)
    {
        fs::create_directories(path);
        auto* folder = new FOLDER();
        EXPECT_TRUE(folder->set_path_if_exists(path.c_str()));
        return folder;
    }
    static std::vector<std::string> port_names()
    {
        std::vector<std::string> names;
        for (const SCREEN_PORT_OPENING& opening : screen_port_openings())
            names.push_back(opening.class_name + " " + std::to_string(opening.mode) +
                            (opening.detail.empty() ? "" : " " + opening.detail));
        return names;
    }
    static bool shown(int32_t area) { return wm_areas[area]->shown != 0; }

    fs::path browser_log;
    FOLDER* league_folder = nullptr;
    FOLDER* replays_folder = nullptr;
    FOLDER* box_scores_folder = nullptr;
};

// The preferences request opens the dialog and ends the frame's work; the
// About request shows the system box with the name and version; the
// rebuild request gives new Manager and Team menus in the same places.
TEST_F(TopBarScreens, TheMonitorCarriesOutTheApplicationsRequestsInOrder)
{
    // The About box is the system's own.
    set_message_box_answer_provider(&record_system_box);
    app_requests.open_preferences = true;
    app_requests.show_about = true;
    bar->select_manager_request = true;
    EXPECT_EQ(bar->monitor(), 0);
    EXPECT_FALSE(app_requests.open_preferences);
    EXPECT_EQ(port_names(), std::vector<std::string>{"PREFERENCES_DIALOG 65 OK 66"});
    EXPECT_TRUE(app_requests.show_about) << "the frame ended after the preferences";
    EXPECT_TRUE(bar->select_manager_request);

    EXPECT_EQ(bar->monitor(), 0);
    EXPECT_FALSE(app_requests.show_about);
    ASSERT_EQ(system_boxes.size(), 1u);
    EXPECT_EQ(system_boxes[0].caption, "About");
    EXPECT_EQ(system_boxes[0].text.substr(0, 31), "Duvanelle Baseball 14\n\nVersion ");
    EXPECT_EQ(system_boxes[0].text.find('\n', 24), std::string::npos) << "one further line";
    EXPECT_TRUE(bar->select_manager_request) << "the About box ends the frame too";
    set_message_box_answer_provider(nullptr);
    EXPECT_EQ(bar->monitor(), 0);
    EXPECT_EQ(port_names().back(), "SELECT_MANAGER_DIALOG 1");

    HUMAN_MANAGER* manager = add_manager("Dana", "Whitley", denver, 0, 0);
    database->active_human_manager = manager;
    current_team_id = denver->team_id;
    COMPLEX_MENU* old_manager_menu = bar->manager_menu;
    const int16_t manager_x = bar->manager_menu->x, manager_y = bar->manager_menu->y;
    const int16_t team_x = bar->team_menu->x;
    bar->rebuild_menus_request = true;
    EXPECT_EQ(bar->monitor(), 0);
    EXPECT_FALSE(bar->rebuild_menus_request);
    ASSERT_NE(bar->manager_menu, nullptr);
    EXPECT_NE(bar->manager_menu, old_manager_menu);
    EXPECT_STREQ(bar->manager_menu->get_text(), "D.WHITLEY");
    EXPECT_EQ(bar->manager_menu->x, manager_x);
    EXPECT_EQ(bar->manager_menu->y, manager_y);
    EXPECT_EQ(bar->manager_menu->width, 151);
    ASSERT_NE(bar->news_count, nullptr);
    EXPECT_TRUE(bar->manager_menu->children.contains(bar->news_count));
    ASSERT_NE(bar->team_menu, nullptr);
    EXPECT_EQ(bar->team_menu->x, team_x);
    EXPECT_EQ(bar->team_menu->subject, denver->team_id);
    current_team_id = 999;
    bar->rebuild_menus_request = true;
    bar->monitor();
    EXPECT_EQ(bar->team_menu->subject, 0) << "no club outside the club list";
    wm_test::WM_TEST_BENCH::frame();
}

// The toolbar button flips the profile's toolbar flag and has the area
// layout read again; the rebuilt bar shows the button's other face.
TEST_F(TopBarScreens, TheToolbarButtonTogglesTheBookmarkToolbar)
{
    const int32_t loads = area_layout_constant_loads();
    EXPECT_EQ(bar->handle(nullptr, 134, 0), 0);
    EXPECT_EQ(local_user.bookmark_toolbar_flag, 1);
    EXPECT_EQ(area_layout_constant_loads(), loads + 1);
    EXPECT_TRUE(wm_areas[WM_AREA_TOP_BAR]->rebuild_now) << "every page is rebuilt";
    wm_test::WM_TEST_BENCH::frame();
    EXPECT_NE(bar->toolbar_button, nullptr);
    EXPECT_EQ(bar->handle(nullptr, 134, 0), 0);
    EXPECT_EQ(local_user.bookmark_toolbar_flag, 0);
    EXPECT_EQ(area_layout_constant_loads(), loads + 2);
}

int32_t almanac_year_asked = 0;
bool note_almanac_year(int32_t year)
{
    almanac_year_asked = year;
    return false;
}

// Yes in the almanac question makes this year's almanac.
TEST_F(TopBarScreens, TheAlmanacIsMadeForTheWorldsYear)
{
    database->world->current_date.set_date(9, 2025, 30);
    set_almanac_report_builder(&note_almanac_year);
    almanac_year_asked = 0;
    EXPECT_EQ(bar->handle(nullptr, 30002, 0), 0);
    EXPECT_EQ(box().substr(0, 54), "Almanac|Do you really want to generate the almanac now");
    wm_areas[WM_AREA_CONTENT]->rebuild_now = 0;
    EXPECT_EQ(bar->handle(nullptr, 30004, 0), 4);
    EXPECT_EQ(almanac_year_asked, 0) << "No makes nothing";
    bar->handle(nullptr, 30002, 0);
    EXPECT_EQ(bar->handle(nullptr, 30003, 0), 4);
    set_almanac_report_builder(nullptr);
    EXPECT_EQ(almanac_year_asked, 2025);
    EXPECT_EQ(bar->shown_box, nullptr);
    EXPECT_TRUE(wm_areas[WM_AREA_CONTENT]->rebuild_now) << "every page is rebuilt";
}

// An almanac opens its index page in the browser; a missing page or folder
// gets its box; a played game's box score opens in the browser page.
TEST_F(TopBarScreens, AlmanacsAndBoxScoresOpenTheirFiles)
{
    const framework_test::SCREEN_OPENER_STAND_IN browser("BROWSER_PAGE");  // the browser opens
    league_folder = folder_at(root / "saved" / "Find.lg");
    database->league_folder = league_folder;
    fs::create_directories(root / "saved" / "Find.lg" / "news" / "almanac_2025");
    std::ofstream(root / "saved" / "Find.lg" / "news" / "almanac_2025" / "index.html") << "<html></html>";
    fs::create_directories(root / "saved" / "Find.lg" / "news" / "almanac_2026");
    database->load_almanac_list();
    ASSERT_EQ(database->almanac_list.count, 2);
    std::vector<std::string> names;
    for (int32_t i = 0; i < 2; ++i)
        names.push_back(static_cast<KELM_STRING*>(database->almanac_list.get(i))->c_str());
    const int32_t with_index = names[0] == "almanac_2025" ? 0 : 1;

    EXPECT_EQ(bar->handle(nullptr, 20000 + with_index, 0), 0);
    EXPECT_EQ(browsed(1), std::vector<std::string>{
                              (root / "saved" / "Find.lg" / "news" / "almanac_2025" / "index.html").string()});
    EXPECT_EQ(bar->handle(nullptr, 20000 + (1 - with_index), 0), 0);
    EXPECT_EQ(bar->handle(nullptr, 20007, 0), 0);
    database->almanac_list.add(new KELM_STRING(".."));
    EXPECT_EQ(bar->handle(nullptr, 20002, 0), 0);
    EXPECT_EQ(BOX_RECORDER::errors(),
              (std::vector<std::string>{
                  "UPPER_AREA_PAGE::handle - unable to open almanac. Could not find file index.html.",
                  "UPPER_AREA_PAGE::handle - unable to open almanac",
                  "UPPER_AREA_PAGE::handle - unable to open almanac"}));
    EXPECT_EQ(browsed(1).size(), 1u);

    box_scores_folder = folder_at(root / "html" / "box_scores");
    database->box_scores_folder = box_scores_folder;
    EXPECT_EQ(bar->handle(nullptr, 600000, 17), 10);
    EXPECT_EQ(bar->handle(nullptr, 600000, -3), 0);
    EXPECT_EQ(port_names(), std::vector<std::string>{"BROWSER_PAGE 0 " +
                                                     (root / "html" / "box_scores" / "game_box_17.html").string()});
}

// The replay screen's opener as the pages library registers it: it takes
// the replay, and refuses one titled "refused" as the screen refuses a
// replay it cannot show.
std::vector<std::string> replays_opened;
bool record_replay_opening(GAME_REPLAY* replay)
{
    const std::string title = replay->title.c_str();
    delete replay;
    if (title == "refused")
        return false;
    replays_opened.push_back(title);
    return true;
}

// A replay is read whole before the screen changes: a damaged file, a
// name outside the folder or a replay the screen refuses gets the box and
// leaves every area shown; a good one hides the bars and the content and
// shows the replay screen.
TEST_F(TopBarScreens, TheReplayChooserOpensOnlyAReplayThatReads)
{
    replays_opened.clear();
    register_replay_screen_opener(&record_replay_opening);
    replays_folder = folder_at(root / "saved" / "Find.lg" / "replays");
    database->replays_folder = replays_folder;
    GAME_REPLAY replay;
    replay.title.set("June 1, Montreal vs. Denver");
    replay.game_id = 9;
    DATA_FILE* file = open_data_file(replays_folder, "good.rpl", DATA_FILE_WRITE, 0);
    ASSERT_NE(file, nullptr);
    ASSERT_TRUE(replay.put_to_data_device(file));
    ASSERT_TRUE(close_data_file(&file));
    replay.title.set("refused");
    file = open_data_file(replays_folder, "refused.rpl", DATA_FILE_WRITE, 0);
    ASSERT_NE(file, nullptr);
    ASSERT_TRUE(replay.put_to_data_device(file));
    ASSERT_TRUE(close_data_file(&file));
    replay.title.set("June 1, Montreal vs. Denver");
    std::ofstream(root / "saved" / "Find.lg" / "replays" / "bad.rpl") << "\x05\x00\x00";
    fs::copy_file(root / "saved" / "Find.lg" / "replays" / "good.rpl", root / "saved" / "Find.lg" / "outside.rpl");

    for (const char* name : {"bad.rpl", "../outside.rpl", "missing.rpl", "refused.rpl"}) {
        SCOPED_TRACE(name);
        BOX_RECORDER::boxes.clear();
        EXPECT_EQ(bar->handle(nullptr, 100, 0), 0);
        ASSERT_NE(bar->replay_chooser, nullptr);
        std::snprintf(bar->replay_chooser->file_name, sizeof bar->replay_chooser->file_name, "%s", name);
        EXPECT_EQ(bar->handle(nullptr, 101, 0), 2);
        EXPECT_EQ(BOX_RECORDER::errors(), std::vector<std::string>{"This replay could not be loaded!"});
        EXPECT_TRUE(shown(WM_AREA_TOP_BAR) && shown(WM_AREA_CONTENT) && shown(WM_AREA_ICON_BAR));
        wm_close_dialogs();
        wm_test::WM_TEST_BENCH::frame();
    }
    EXPECT_TRUE(screen_port_openings().empty());

    EXPECT_EQ(bar->handle(nullptr, 100, 0), 0);
    ASSERT_NE(bar->replay_chooser, nullptr);
    std::snprintf(bar->replay_chooser->file_name, sizeof bar->replay_chooser->file_name, "good.rpl");
    EXPECT_EQ(bar->handle(nullptr, 101, 0), 11);
    EXPECT_EQ(replays_opened, std::vector<std::string>{"June 1, Montreal vs. Denver"});
    EXPECT_FALSE(shown(WM_AREA_TOP_BAR) || shown(WM_AREA_CONTENT) || shown(WM_AREA_ICON_BAR));
    EXPECT_TRUE(shown(WM_AREA_GAME));
    EXPECT_EQ(bar->replay_chooser, nullptr);
    register_replay_screen_opener(nullptr);
}

// Today's game opens on the game screen with the bars and the content
// hidden; a game that cannot be set up changes nothing.
TEST_F(TopBarScreens, PlayingTodaysGameHandsItToTheGameScreen)
{
    EXPECT_EQ(bar->handle(nullptr, 110, 4242), 0);
    add_two_generated_teams(database, 0);
    const int32_t home = database->teams.count - 1, away = database->teams.count;
    for (int32_t id : {home, away}) {
        database->get_team(id)->league_id = 1;
        for (int32_t i = 0; i < database->players.count; ++i) {
            auto* player = static_cast<PLAYER*>(database->players.get(i));
            if (player->team_id == id)
                player->league_id = 1;
        }
    }
    auto add_game = [&](uint8_t in_progress, uint16_t time) {
        auto* game = new SCHEDULED_GAME;
        game->league_id = 1;
        game->home_team = home;
        game->away_team = away;
        game->day = 10;
        game->month = 6;
        game->year = 2015;
        game->time = time;
        game->in_progress = in_progress;
        database->world->add_scheduled_game(game);
        return game;
    };
    // The park's day and night pictures: plain blue and plain red.
    auto* park = new PARK();
    park->picture.set("day.jpg");
    park->picture_night.set("night.jpg");
    database->set_park(park);
    database->get_team(home)->park_id = park->park_id;
    FOLDER ballparks;
    fs::create_directories(root / "custom" / "ballparks");
    ASSERT_TRUE(ballparks.set_path_if_exists((root / "custom" / "ballparks").c_str()));
    for (auto [name, colour] : {std::pair{"day.jpg", 0xFF0000FFu}, std::pair{"night.jpg", 0xFFFF0000u}}) {
        IMAGE picture(32, 32);
        picture.clear(colour, true);
        ASSERT_TRUE(save_jpeg_image_file(&picture, 95, false, &ballparks, name));
    }
    auto red_of = [&] { return park->day_image ? (*park->day_image->pixel_at(16, 16) >> 16) & 0xFF : 0u; };

    // Stored as in progress, but its game file is gone: nothing happens.
    SCHEDULED_GAME* lost = add_game(1, 1305);
    EXPECT_EQ(bar->handle(nullptr, 110, lost->game_id), 0);
    EXPECT_TRUE(shown(WM_AREA_TOP_BAR) && shown(WM_AREA_CONTENT) && shown(WM_AREA_ICON_BAR));
    EXPECT_TRUE(screen_port_openings().empty());

    SCHEDULED_GAME* tonight = add_game(0, 1900);
    EXPECT_EQ(bar->handle(nullptr, 110, tonight->game_id), 11);
    ASSERT_EQ(game_screen_openings().size(), 1u);
    EXPECT_EQ(game_screen_openings()[0].mode, 7) << "a new game opens on its options";
    ASSERT_NE(recorded_screen_game(), nullptr);
    EXPECT_EQ(recorded_screen_game()->scheduled_game, tonight);
    EXPECT_FALSE(shown(WM_AREA_TOP_BAR) || shown(WM_AREA_CONTENT) || shown(WM_AREA_ICON_BAR));
    EXPECT_TRUE(shown(WM_AREA_GAME));
    EXPECT_GT(red_of(), 200u) << "after 18:59 the night picture";

    SCHEDULED_GAME* afternoon = add_game(0, 1859);
    EXPECT_EQ(bar->handle(nullptr, 110, afternoon->game_id), 11);
    EXPECT_LT(red_of(), 50u) << "until 18:59 the day picture";
    EXPECT_EQ(recorded_screen_game()->scheduled_game, afternoon);
}

// The preferences' requests are carried out one at a time; OK applies the
// changes and tells of a changed or invalid data path.
TEST_F(TopBarScreens, ThePreferencesAnswersAreCarriedOut)
{
    preferences_dialog_port.open_restore_request = true;
    preferences_dialog_port.open_settings_folder_request = true;
    EXPECT_EQ(bar->handle(nullptr, 65, 0), 4);
    EXPECT_FALSE(preferences_dialog_port.open_settings_folder_request);
    EXPECT_TRUE(preferences_dialog_port.open_restore_request) << "one request a time";
    EXPECT_EQ(browsed(1), std::vector<std::string>{(root / "prefs").string()});
    EXPECT_EQ(bar->handle(nullptr, 65, 0), 4);
    EXPECT_EQ(port_names(), std::vector<std::string>{"RESTORE_DIALOG 49 help 30000077"});

    struct CASE {
        bool applied;
        int32_t paths;
        int32_t result;
        std::string box;
        std::vector<std::string> errors;
    } cases[] = {
        {true, 1, 8, "", {}},
        {true, 0, 0,
         "User data path|You have changed the user data path. This change will take effect when you restart the "
         "game.\nPlease close DUVA, and move any folders and files from the original user data path to the new "
         "user data path, before restarting DUVA.|Help:20000028|OK:86",
         {}},
        {false, 2, 0,
         "User data path|You have entered an invalid user data path! Please correct it or use 'reset'.|Help:20000028|"
         "OK:86",
         {"UPPER_AREA_PAGE::handle - unable to action changes"}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.paths);
        BOX_RECORDER::boxes.clear();
        bar->handle(nullptr, 86, 0);
        preferences_dialog_port.changes_applied = c.applied;
        preferences_dialog_port.data_paths_result = c.paths;
        EXPECT_EQ(bar->handle(nullptr, 66, 0), c.result);
        EXPECT_EQ(box(), c.box);
        EXPECT_EQ(BOX_RECORDER::errors(), c.errors);
    }
}

// A game the load dialog could not load gets the box; a loaded one opens
// the starting page and, online, asks for the manager.
TEST_F(TopBarScreens, TheLoadDialogsGameOpensTheStartingPage)
{
    EXPECT_EQ(bar->handle(nullptr, -11, 0), 0);
    EXPECT_EQ(box(), "Error!|Could not load game! The database is corrupt.|OK:40");
    EXPECT_EQ(bar->handle(nullptr, 40, 0), 4);

    PAGE_LINK starting;
    starting.page_id = 13;
    starting.set_title_string("League");
    set_starting_page_link(starting);
    load_game_dialog_port.game_loaded = true;
    database->world->settings.online_league_mode = 1;
    EXPECT_EQ(bar->handle(nullptr, -11, 0), 10);
    EXPECT_EQ(shown_page()->page_id, 13);
    EXPECT_TRUE(bar->select_manager_request);
    EXPECT_EQ(bar->shown_box, nullptr);
}

// The load dialog's Cancel closes it; when it came from "Restore from
// backup" the restore dialog is asked for, once.
TEST_F(TopBarScreens, TheLoadDialogsRestoreRequestOpensTheRestoreDialog)
{
    static bool requested = false;
    load_game_dialog_port.take_restore_request = [] {
        const bool was = requested;
        requested = false;
        return was;
    };
    screen_port_openings().clear();
    requested = false;
    EXPECT_EQ(bar->handle(nullptr, -10, 0), WM_RESULT_REMOVE_POPUP);
    EXPECT_TRUE(screen_port_openings().empty());
    requested = true;
    EXPECT_EQ(bar->handle(nullptr, -10, 0), WM_RESULT_REMOVE_POPUP);
    ASSERT_EQ(screen_port_openings().size(), 1u);
    EXPECT_EQ(screen_port_openings()[0].class_name, "RESTORE_DIALOG");
    EXPECT_FALSE(requested);
}

// OK of the managers dialog: the selected manager's names, a team taken
// over, a new password stored as a hash; retired managers stay as they are.
TEST_F(TopBarScreens, ManagerEditsAreApplied)
{
    HUMAN_MANAGER* first = add_manager("Dana", "Whitley", nullptr, 0, 0);
    HUMAN_MANAGER* second = add_manager("Lou", "Park", nullptr, 0, 0);
    HUMAN_MANAGER* retired = add_manager("Old", "Timer", nullptr, 0, 0);
    retired->retired = 1;
    second->team_id = denver->team_id;
    second->league_id = denver->league_id;
    ASSERT_TRUE(retired->set_password("kept"));
    add_manager_dialog_answers.selected_manager_id = first->id;
    add_manager_dialog_answers.first_name = "Dane";
    add_manager_dialog_answers.last_name = "Whit";
    add_manager_dialog_answers.edits = {{second->id, "secret"}, {retired->id, "changed"}};
    add_manager_dialog_answers.changes_recorded = true;

    EXPECT_EQ(bar->handle(nullptr, -15, 0), 4);
    EXPECT_STREQ(first->get_first_name().c_str(), "Dane");
    EXPECT_STREQ(first->get_last_name().c_str(), "Whit");
    EXPECT_EQ(denver->human_id, second->id);
    EXPECT_TRUE(second->check_password("secret"));
    EXPECT_FALSE(second->check_password("other"));
    EXPECT_EQ(std::string(second->password.c_str()).find("secret"), std::string::npos) << "kept as a hash";
    EXPECT_TRUE(retired->check_password("kept"));
    EXPECT_FALSE(retired->check_password("changed"));
    EXPECT_TRUE(add_manager_dialog_answers.edits.empty());
    EXPECT_TRUE(BOX_RECORDER::errors().empty());
}

}  // namespace
