// The top bar's commands over a small game: the search field, the
// commissioner's password before the setup pages, the boxes of the game
// menu's commands, the recent-screens and bookmarks menus with their keys,
// and the checks on addresses and template names.

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/local_user.h"
#include "platform/sys/input.h"
#include "ui/app/app_page_links.h"
#include "ui/app/screen_ports.h"
#include "ui/framework/bookmark_keys.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/framework/global_find_page.h"
#include "ui/framework/message_box.h"
#include "ui/framework/page_link.h"
#include "ui/framework/text_box.h"
#include "ui/framework/text_entry_dialog.h"
#include "ui/framework/upper_area_page.h"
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

}  // namespace
