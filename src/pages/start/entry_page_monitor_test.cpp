// The start screen's work a frame on the skinned bench, with saved games in
// a scratch $SAVEDGAMES: one request a frame in its fixed order and nothing
// while another area is current, the game named by a request or continued,
// the data patch's outcome and the notice of the debug switches.

#include "pages/start/entry_page.h"

#include <gtest/gtest.h>
#include "ui/wm/script.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "model/contracts/player_contract.h"
#include "model/database/database_files.h"
#include "model/database/database_load.h"
#include "model/database/database_test_support.h"
#include "model/database/saved_games.h"
#include "model/narration/narration.h"
#include "model/text/text_engine.h"
#include "model/world/park.h"
#include "model/world/world.h"
#include "online/online_league_interface.h"
#include "pages/inplay_dialogs/preferences_dialog.h"
#include "pages/inplay_dialogs/start_dialog.h"
#include "pages/setup_dialogs/select_manager_dialog.h"
#include "pages/start/quick_join.h"
#include "platform/config_file.h"
#include "platform/local_user.h"
#include "platform/log_file.h"
#include "platform/startup_settings.h"
#include "platform/sys/input.h"
#include "platform/sys/message_box.h"
#include "ui/app/app_framework.h"
#include "ui/app/app_startup.h"
#include "ui/app/news_dialog.h"
#include "ui/app/server_news.h"
#include "ui/app/usage_tracker.h"
#include "ui/framework/app_requests.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/framework/message_box.h"
#include "ui/framework/dialog_ports.h"
#include "ui/framework/page_factory.h"
#include "ui/framework/upper_area_page.h"
#include "ui/wm/button.h"
#include "ui/wm/check_box.h"
#include "ui/wm/debug_tools_dialog.h"
#include "ui/framework/text_box.h"

namespace {

namespace fs = std::filesystem;
using content_page_test::CONTENT_PAGE_BENCH;

// The system's boxes and the modal ones, as "title|text".
std::vector<std::string> system_boxes;

// Stands in for the real message box: it notes the caption and text and answers OK at once, so a
// frame that asks something can go on without a user. It sees a box just in the tests that hand it
// to set_message_box_answer_provider, and TearDown takes it out again.
int record_system_box(const char* caption, const char* text)
{
    system_boxes.push_back(std::string(caption) + "|" + text);
    return MESSAGE_BOX_ANSWER_OK;
}

// Each test sets flags on the page or in app_requests, calls frame() or monitor(), and compares
// the result, the new popups and the flags that are left. SetUp clears what a fresh page or run
// would ask for, so a frame in which a test has requested nothing gives "0". The games, settings
// and data files live under root.
class EntryPageMonitor : public CONTENT_PAGE_BENCH {
protected:
    // SetUp redirects the first four of these names to scratch folders with point(). They must be
    // listed here so that the values from before the test are held.
    SAVED_MACRO saved_macros[5] = {SAVED_MACRO("$SAVEDGAMES"), SAVED_MACRO("$MYCUSTDATA"), SAVED_MACRO("$MYAPPDATA"),
                                   SAVED_MACRO("$MYPREFDATA"), SAVED_MACRO("$HTML")};

    // The order matters: the folders must exist before point() names them, the macros must be set
    // before the saved games list is started, and the list comes before the page. The globals that
    // saving and loading games overwrite are noted before a test can change them.
    void SetUp() override
    {
        CONTENT_PAGE_BENCH::SetUp();
        root = make_scratch_test_folder("entry_monitor");
        ASSERT_FALSE(root.empty());
        for (const char* sub : {"saved_games", "custdata", "prefs"})
            fs::create_directories(root / sub);
        const fs::path installed = installed_data_path();
        // The tests work on a copy of the installed data, so what they write stays out of the
        // installation. The recursive option is needed because a plain copy of a folder leaves its
        // subfolders out. The custdata folder made just above must already be there as the parent.
        for (const char* sub : {"database", "text", "pictures", "ballcaps", "templates"})
            fs::copy(installed / sub, root / "custdata" / sub, fs::copy_options::recursive);
        point("$SAVEDGAMES", root / "saved_games");
        point("$MYCUSTDATA", root / "custdata");
        // This is the same folder as $MYCUSTDATA, so files written through either name turn up
        // under custdata. The tests look for the write check's help folder there.
        point("$MYAPPDATA", root / "custdata");
        point("$MYPREFDATA", root / "prefs");

        // The version globals describe the data format in use. save_game sets them to the format
        // being written, so TearDown needs these copies to leave the next test what this one
        // found.
        saved_version = loaded_data_version;
        std::copy(world_class_versions, world_class_versions + WORLD_CLASS_VERSION_COUNT, saved_classes);
        saved_contract_version = contract_record_version;
        saved_load_result = last_load_result;
        ASSERT_TRUE(start_saved_games_list());

        page = new ENTRY_PAGE();
        ASSERT_TRUE(page->is_registered());
        // The start area's page, so the answers of its boxes reach it.
        wm_apply_area_switch(WM_AREA_START, wm_page_manager);
        // Each test sets the requests it is about.
        app_requests = APP_REQUESTS();
        // A default APP_REQUESTS is not taken as idle: these two, and the page's own three flags
        // below, are cleared by hand. Otherwise the first frame of a test could be spent on a
        // request it never made.
        app_requests.check_write_permissions = app_requests.show_start_dialog = false;
        page->show_debug_notice = page->news_pending = page->ask_usage_tracking = false;
        set_request_load_game("");
        continue_current_game = false;
        system_boxes.clear();
        // The screen is put in place last, and the check after it makes sure that the area found
        // for -1 holds this very page. monitor() does nothing unless the start area is current, so
        // the tests depend on this.
        show_start_screen();
        ASSERT_EQ(get_area_page(-1), page);
    }
    // Dialogs are closed while the page's world is still in place, then the game a test left
    // current is freed, then the globals go back. The bench's own clean-up runs last because it
    // frees the game and the pages' surroundings that the steps before it still use.
    void TearDown() override
    {
        set_message_box_answer_provider(nullptr);
        wm_close_dialogs();
        set_request_load_game("");
        continue_current_game = false;
        app_requests = APP_REQUESTS();
        gs_server_news.clear();
        last_key = -1;
        // A game the test made current is freed without the save its
        // destructor would make; the bench frees its own.
        if (current_database && current_database != database) {
            current_database->is_open = 0;
            delete current_database;
        }
        // The pointer must name the bench's game again before the bench cleans up. After the
        // delete above it would otherwise point to freed memory.
        current_database = database;
        delete text_engine;
        text_engine = nullptr;
        end_saved_games_list();
        loaded_data_version = saved_version;
        // The array is filled first and applied afterwards, in the same order as in save_game,
        // since the call takes no arguments and has to work from what the array holds.
        std::copy(saved_classes, saved_classes + WORLD_CLASS_VERSION_COUNT, world_class_versions);
        apply_world_class_versions();
        contract_record_version = saved_contract_version;
        last_load_result = saved_load_result;
        // With an error code passed, remove_all reports a failure there and does not throw, so a
        // file that cannot be removed does not stop the bench's clean-up below.
        std::error_code ignored;
        fs::remove_all(root, ignored);
        CONTENT_PAGE_BENCH::TearDown();
    }

    // The folder must exist already, or the check fails. A failed ASSERT leaves just this
    // function, not the caller, so SetUp would go on with the macro unchanged and the test marked
    // as failed.
    static void point(const char* macro, const fs::path& path)
    {
        FOLDER folder;
        ASSERT_TRUE(folder.set_path_if_exists(path.c_str())) << path;
        add_path_macro(macro, &folder);
    }

    // A small game saved the way the game saves one.
    void save_game(const char* name)
    {
        // The format globals are set to the versions that are written before anything is
        // constructed, so the saved game does not depend on what an earlier load left in them.
        loaded_data_version = WORLD_DATA_VERSION;
        std::copy(world_class_versions_written, world_class_versions_written + WORLD_CLASS_VERSION_COUNT,
                  world_class_versions);
        apply_world_class_versions();
        contract_record_version = PLAYER_CONTRACT_VERSION;
        // The new game has to be current while it is built and saved. The game that was current
        // before is put back at the end, so a test can call this at any point without losing its
        // own.
        DATABASE* saved_current = current_database;
        auto* game = new DATABASE(name);
        current_database = game;
        ASSERT_TRUE(set_up_database_folders(game));
        ASSERT_TRUE(construct_database(game));
        // Two teams are enough to tell a loaded game from an empty one: the test of continuing a
        // game expects a team count of 2 after the load.
        for (const char* club : {"Hawks", "Owls"}) {
            TEAM* team = new TEAM();
            team->name.set(club);
            game->add_team(team);
        }
        game->set_park(new PARK());
        game->add_player(new PLAYER());
        game->is_open = 1;
        ASSERT_TRUE(game->save_database(false));
        // Cleared before the delete because the destructor saves a game that is still open, and
        // this one has just been saved.
        game->is_open = 0;
        delete game;
        current_database = saved_current;
    }

    // The shown areas as "0 1 2 ", then the class of the content page on
    // its way.
    static std::string screen()
    {
        // With the start area alone on view the result is "4 | none". After a game has taken over
        // it is "0 1 2 | MANAGER_HOME_PAGE". The page is read from the pending slot because the
        // switch has been asked for but not yet carried out when monitor() returns. An empty slot
        // stays null through both casts and gives "none".
        std::string shown;
        for (int32_t i = 0; i < wm_area_count; ++i)
            if (wm_areas[i]->shown)
                shown += std::to_string(i) + " ";
        auto* pending = static_cast<WM_PAGE_BASE*>(wm_areas[WM_AREA_CONTENT]->pending_slot().user_data);
        auto* content = dynamic_cast<PAGE_BASE*>(pending);
        const char* name = content ? page_class_name(content->page_id) : nullptr;
        return shown + "| " + (name ? name : "none");
    }
    static void show_start_screen()
    {
        // A page left waiting by an earlier row would otherwise be named by screen() in the next
        // one, even when that row opened nothing. The loops over rows call this function first for
        // that reason.
        wm_clear_page_slot(true, &wm_areas[WM_AREA_CONTENT]->pending_slot());
        for (int32_t i = 0; i < wm_area_count; ++i) {
            if (i == WM_AREA_START)
                wm_areas[i]->show(true);
            else
                wm_areas[i]->hide(true, true);
        }
        // Showing the area is not enough: monitor() goes by the current area, so it is set here
        // too.
        wm_current_area = WM_AREA_START;
    }

    // A popup as its kind and, for a message box, its title, text and
    // buttons with what each sends.
    static std::string buttons_of(DIALOG_BASE* dialog)
    {
        // Slots without a button are passed over. Each entry ends in a space, as in "OK=8 Cancel=9
        // Reset=0 ", so the expected texts end in one as well.
        std::string text;
        for (const DIALOG_BUTTON_SLOT& slot : dialog->buttons)
            if (slot.button)
                text += std::string(slot.button->get_text()) + "=" + std::to_string(slot.user_value) + " ";
        return text;
    }
    // The kinds are tried in turn and the first match wins. A box without a text part gives an
    // empty text between the bars, and a popup of a kind not listed still shows up as "another
    // popup", so an unexpected one cannot go unnoticed.
    static std::string describe(WM_SCREEN_OBJECT* popup)
    {
        if (auto* box = dynamic_cast<MESSAGE_BOX*>(popup))
            return std::string("box ") + box->get_title() + "|" + (box->text_box ? box->text_box->get_text() : "") +
                   "|" + buttons_of(box);
        if (auto* dialog = dynamic_cast<START_DIALOG*>(popup))
            return std::string("START_DIALOG ") + dialog->get_title() + "|" + buttons_of(dialog);
        if (auto* dialog = dynamic_cast<PREFERENCES_DIALOG*>(popup))
            return std::string("PREFERENCES_DIALOG ") + dialog->get_title() + "|" + buttons_of(dialog);
        if (dynamic_cast<NEWS_DIALOG*>(popup))
            return "NEWS_DIALOG";
        if (dynamic_cast<WM_DEBUG_TOOLS_DIALOG*>(popup))
            return "WM_DEBUG_TOOLS_DIALOG";
        return "another popup";
    }
    // What one frame of the monitor brought up: its result, then each new
    // popup and each system box.
    std::string frame()
    {
        // Counting first lets the popups of earlier frames stay up: the loop below starts at this
        // index and describes just what was added. With three popups open and a fourth brought up,
        // it describes index 3.
        const int32_t before = wm_state.popups.count();
        system_boxes.clear();
        std::string seen = std::to_string(page->monitor());
        for (int32_t i = before; i < wm_state.popups.count(); ++i)
            seen += " / " + describe(wm_state.popups.at(i));
        // A system box is cut at its first line break, which keeps the long About text down to its
        // first line and turns "Trace mode is enabled\n" into "Trace mode is enabled". Without a
        // line break find gives npos and the whole text is kept. Popups are not cut.
        for (const std::string& box : system_boxes)
            seen += " / system " + box.substr(0, box.find('\n'));
        return seen;
    }

    fs::path root;
    ENTRY_PAGE* page = nullptr;
    int32_t saved_version = -1;
    int32_t saved_classes[WORLD_CLASS_VERSION_COUNT] = {};
    int32_t saved_contract_version = 0;
    int32_t saved_load_result = 0;
};

// Every flag set here must still be set after the frame, as a request dropped while the game's
// screens are up would be lost by the time the user returns to the start screen. The patch result
// of 0 counts as a request too, since it means a patch that changed no files.
TEST_F(EntryPageMonitor, EveryRequestWaitsWhileAnotherAreaIsCurrent)
{
    app_requests.check_write_permissions = app_requests.show_start_dialog = true;
    app_requests.open_preferences = app_requests.show_about = true;
    app_requests.patch_result = 0;
    frame_requests.quit = 1;
    page->show_debug_notice = page->news_pending = page->ask_usage_tracking = true;
    gs_show_debug_dialog = true;
    set_request_load_game("MyLeague");
    // The game named by the request really exists, so the area alone can be what holds the load
    // back.
    save_game("MyLeague");
    // The game's screens are up over a start area that was not hidden.
    wm_areas[WM_AREA_CONTENT]->show(true);
    wm_current_area = WM_AREA_CONTENT;
    set_message_box_answer_provider(&record_system_box);
    EXPECT_EQ(frame(), "0");
    EXPECT_TRUE(app_requests.check_write_permissions && app_requests.show_start_dialog);
    EXPECT_TRUE(app_requests.open_preferences && app_requests.show_about);
    EXPECT_EQ(app_requests.patch_result, 0);
    EXPECT_EQ(frame_requests.quit, 1);
    EXPECT_TRUE(page->show_debug_notice && page->news_pending && page->ask_usage_tracking);
    EXPECT_TRUE(gs_show_debug_dialog);
    // The request was set without the ending and is read back with it: "MyLeague" becomes
    // "MyLeague.lg".
    EXPECT_STREQ(get_request_load_game().c_str(), "MyLeague.lg");
    EXPECT_EQ(current_database, database);
    EXPECT_FALSE(fs::exists(root / "custdata" / "help")) << "no write check";
    // TearDown does not reset these two, so a later test would find them still waiting on its
    // first frame.
    gs_show_debug_dialog = false;
    frame_requests.quit = 0;
}

// One item a frame in the fixed order; F1 waits while a dialog is up.
TEST_F(EntryPageMonitor, EachRequestTakesOneFrameInItsOrder)
{
    // The requests are all raised together before the first frame, so the order in which they come
    // out is the page's own and not the order of these lines.
    app_requests.check_write_permissions = app_requests.show_start_dialog = true;
    local_user.show_start_dialog = 1;
    app_requests.open_preferences = app_requests.show_about = true;
    last_key = VK_F1;
    frame_requests.quit = 1;
    page->debug_notice.set("Trace mode is enabled\n");
    page->show_debug_notice = true;
    gs_show_debug_dialog = true;
    app_requests.patch_result = PATCH_RESULT_ERROR;
    app_requests.patch_message = "cust_data.tar: a damaged entry";
    gs_server_news.id = 5;
    gs_server_news.title.set("New stadiums");
    gs_server_news.message.set("Two parks were added.");
    page->news_pending = page->ask_usage_tracking = true;
    set_message_box_answer_provider(&record_system_box);

    // The first frame is the write check, which shows nothing and is proved by the check.txt
    // looked for below. The last is a frame with nothing left to do. The popups are not closed in
    // between, so an open dialog does not hold back the requests behind it; F1 is the exception.
    // About and the debug notice arrive as system boxes, the rest as popups.
    const std::vector<std::string> expected = {
        "0",
        "0 / START_DIALOG GETTING STARTED|Continue=20 ",
        "0 / PREFERENCES_DIALOG PREFERENCES|OK=8 Cancel=9 Reset=0 ",
        "0 / system About|Duvanelle Baseball 14",
        "0 / box Quit Program|Are you sure you want to quit the program?|Help=20000005 Yes=-106 No=-105 ",
        "0 / system Your game will be slow!|Trace mode is enabled",
        "0 / WM_DEBUG_TOOLS_DIALOG",
        "0 / box Install update|An error occurred during the patching process.\ncust_data.tar: a damaged entry|OK=14 ",
        "0 / NEWS_DIALOG",
        "0 / box Would you like to help?|DUVA 14 can now track how you play the game, i.e. which screens you visit "
        "most frequently. This will help us improve the functionality and interface in future versions and it will "
        "not make the game slow or unstable. Do you agree with DUVA automatically sending ANONYMOUS data to "
        "Duvanelle Developments?|Yes, I want to help=81 No, thanks=82 ",
        "0",
    };
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(frame(), expected[i]) << "frame " << i + 1;

    EXPECT_TRUE(fs::exists(root / "custdata" / "help" / "temp" / "check.txt"));
    EXPECT_EQ(app_requests.patch_result, PATCH_RESULT_NONE);
    EXPECT_EQ(app_requests.patch_message, "");
    // The question is asked once: app.cfg says so before the box is up.
    FOLDER prefs;
    ASSERT_TRUE(prefs.set_path_if_exists((root / "prefs").c_str()));
    // The file is opened afresh from the scratch folder, so the value comes from what was written
    // and not from the page's memory. No button has been pressed yet at this point.
    CONFIG_FILE settings(&prefs, "app.cfg", false);
    int32_t asked = 0;
    EXPECT_TRUE(settings.get_int("asked_for_usage_tracking_confirmation", &asked));
    EXPECT_EQ(asked, 1);

    // F1 was kept for the frame without a dialog.
    EXPECT_EQ(last_key, VK_F1);
    wm_close_dialogs();
    // Popups can remain after the dialogs are closed, and F1 waits for them too. The first one is
    // taken each time because the list closes up behind it.
    while (wm_state.popups.count() > 0)
        wm_remove_popup(wm_areas[WM_AREA_START], wm_state.popups.at(0), true);
    EXPECT_EQ(page->monitor(), 0);
    // The value -1 means no key: the frame without a popup has used F1 up.
    EXPECT_EQ(last_key, -1);
}

// Only a stored digest logs in at start; a stored login that could not be
// read is reported, so the user knows to log in again.
TEST_F(EntryPageMonitor, TheStoredLoginDecidesTheStartsLogin)
{
    // The client lives on this test's stack while a global points to it, so the earlier pointer
    // must be back before the test ends. The checks are EXPECT and not ASSERT, since an ASSERT
    // would leave before that.
    ONLINE_LEAGUE_INTERFACE client;
    ONLINE_LEAGUE_INTERFACE* earlier = online_league_interface;
    const bool online = gs_skarvet_enabled;
    online_league_interface = &client;
    gs_skarvet_enabled = true;
    // The first row has all three conditions for a login: login on startup, a saved password and a
    // stored digest. The second and third take away one each, the password setting and then the
    // digest, and that alone stops the login. The fourth is the login that was lost, which is
    // reported and never tried.
    const struct {
        bool on_startup, save;
        const char* digest;
        bool lost;
        bool logs_in;
    } cases[] = {
        {true, true, "D1", false, true},
        {true, false, "D1", false, false},
        {true, true, "", false, false},
        {false, false, "", true, false},
    };
    for (const auto& row : cases) {
        client.login_on_startup = row.on_startup;
        client.save_password = row.save;
        client.stored_password.set(row.digest);
        client.stored_login_lost = row.lost;
        page->note_one_time_work();
        EXPECT_EQ(page->auto_login_pending, row.logs_in) << row.on_startup << row.save << row.digest;
        EXPECT_EQ(page->login_lost_pending, row.lost);
    }
    // note_one_time_work raises more than the login flags. What it may have queued is dropped, so
    // the frame below shows the login notice and nothing ahead of it.
    page->show_debug_notice = page->news_pending = page->ask_usage_tracking = false;
    app_requests.show_start_dialog = false;
    set_message_box_answer_provider(&record_system_box);
    // The last row left the lost login pending and no automatic login, so this frame has just the
    // notice to give. The idle frame after it shows that the notice is not repeated.
    EXPECT_EQ(frame(), "0 / system Login|The stored online login could not be read and was removed. Please log in "
                       "again.");
    EXPECT_EQ(frame(), "0");
    online_league_interface = earlier;
    gs_skarvet_enabled = online;
}

// The usage question's answer and a dismissed news item are kept in app.cfg.
TEST_F(EntryPageMonitor, TheAnswersToTheQuestionAndTheNewsAreKept)
{
    auto newest = [] { return dynamic_cast<DIALOG_BASE*>(wm_state.popups.at(wm_state.popups.count() - 1)); };
    // Presses the button as the toolkit does: its callback with its values.
    auto press = [](DIALOG_BASE* dialog, int32_t value) {
        WM_BUTTON* button = dialog ? dialog->find_button(value) : nullptr;
        EXPECT_NE(button, nullptr) << value;
        return button && button->event_callback ? button->event_callback(button, button->user_data,
                                                                          button->callback_code)
                                                : -99;
    };
    // The file is read anew on each call. A key that was never written leaves -1, which tells "not
    // stored" from a stored 0.
    auto setting = [this](const char* key) {
        FOLDER prefs;
        prefs.set_path_if_exists((root / "prefs").c_str());
        CONFIG_FILE settings(&prefs, "app.cfg", false);
        int32_t value = -1;
        settings.get_int(key, &value);
        return value;
    };
    const bool saved_tracking = usage_tracking_enabled;
    // Both answers are written down: 81 stores 1 and 82 stores 0. A refusal is therefore kept as
    // an answer and does not look like a question never asked.
    for (bool agreed : {true, false}) {
        page->ask_usage_tracking = true;
        ASSERT_EQ(page->monitor(), 0);
        EXPECT_EQ(press(newest(), agreed ? 81 : 82), WM_RESULT_REMOVE_POPUP) << agreed;
        EXPECT_EQ(usage_tracking_enabled, agreed);
        EXPECT_EQ(setting("confirmed_usage_tracker"), agreed ? 1 : 0);
        wm_close_dialogs();
    }
    usage_tracking_enabled = saved_tracking;

    // The item that is not dismissed must come first. Closing item 11 without the tick stores
    // nothing, so the setting reads -1; in the other order the 12 from the dismissed item would
    // already be in the file.
    for (bool dismissed : {false, true}) {
        gs_server_news.id = dismissed ? 12 : 11;
        gs_server_news.title.set("New stadiums");
        gs_server_news.message.set("Two parks were added.");
        page->news_pending = true;
        ASSERT_EQ(page->monitor(), 0);
        auto* dialog = dynamic_cast<NEWS_DIALOG*>(newest());
        ASSERT_NE(dialog, nullptr);
        ASSERT_NE(dialog->dismiss_box, nullptr);
        // The tick alone stores nothing yet; the close button's callback reads it. Ticked or not,
        // closing also clears the item's id and the page's pointer to the dialog, so nothing
        // refers to a dialog that is gone.
        dialog->dismiss_box->set_checked(dismissed);
        EXPECT_EQ(press(dialog, NEWS_DIALOG_CLOSE_CODE), WM_RESULT_REMOVE_POPUP);
        EXPECT_EQ(setting("last_news_id"), dismissed ? 12 : -1) << dismissed;
        EXPECT_EQ(gs_server_news.id, 0);
        EXPECT_EQ(page->open_news_dialog, nullptr);
        wm_close_dialogs();
    }
}

// The getting-started dialog is offered once a run, and only to a user
// whose setting asks for it.
TEST_F(EntryPageMonitor, TheStartDialogFollowsTheUsersSetting)
{
    // The request is used up in both cases. With the setting at 0 it is dropped without a dialog,
    // so turning the setting on later in the run does not bring the dialog up.
    for (uint8_t setting : {0, 1}) {
        app_requests.show_start_dialog = true;
        local_user.show_start_dialog = setting;
        EXPECT_EQ(frame(), setting ? "0 / START_DIALOG GETTING STARTED|Continue=20 " : "0") << int(setting);
        EXPECT_FALSE(app_requests.show_start_dialog);
        EXPECT_EQ(frame(), "0");
        wm_close_dialogs();
    }
    local_user.show_start_dialog = 1;
}

// The preferences box opens on the request; its OK with the data paths
// unchanged redraws every area without the box, its Cancel closes it.
TEST_F(EntryPageMonitor, ThePreferencesBoxClosesOnOkAndCancel)
{
    const struct {
        int32_t code;
        int32_t result;
    } answers[] = {
        {ENTRY_PAGE::CODE_PREFERENCES_OK, WM_RESULT_REBUILD_PAGES_DROP_POPUPS},
        {ENTRY_PAGE::CODE_PREFERENCES_CANCEL, WM_RESULT_REMOVE_POPUP},
    };
    for (const auto& answer : answers) {
        app_requests.open_preferences = true;
        EXPECT_EQ(frame(), "0 / PREFERENCES_DIALOG PREFERENCES|OK=8 Cancel=9 Reset=0 ") << answer.code;
        // The button's code is handed straight to the page. The page only returns what should
        // happen to the popup; carrying it out is up to the toolkit, so the test closes the box
        // itself.
        EXPECT_EQ(page->handle(nullptr, answer.code, 0), answer.result) << answer.code;
        wm_close_dialogs();
    }
    // A restore asked for in the box opens the restore dialog as the box
    // closes.
    // The opening is recorded; the restore dialog itself is not this test's.
    const SCREEN_OPENER restore = registered_screen_opener("RESTORE_DIALOG");
    register_screen_opener("RESTORE_DIALOG", nullptr);
    app_requests.open_preferences = true;
    frame();
    // The list is emptied after the box is up, so that the entry checked below can come from
    // closing it and not from opening it.
    screen_port_openings().clear();
    preferences_dialog_port.open_restore_request = true;
    EXPECT_EQ(page->handle(nullptr, ENTRY_PAGE::CODE_PREFERENCES_CANCEL, 0), WM_RESULT_REMOVE_POPUP);
    EXPECT_FALSE(preferences_dialog_port.open_restore_request);
    ASSERT_FALSE(screen_port_openings().empty());
    EXPECT_EQ(screen_port_openings().back().class_name, "RESTORE_DIALOG");
    wm_close_dialogs();
    register_screen_opener("RESTORE_DIALOG", restore);
}

// The getting-started dialog's tick is the setting itself: unticked and
// closed with Continue it stays in the user's profile, so the next start
// shows no dialog.
TEST_F(EntryPageMonitor, TheStartDialogSaysWhereToBeginAndItsTickKeepsItClosed)
{
    app_requests.show_start_dialog = true;
    local_user.show_start_dialog = 1;
    frame();
    auto* dialog = dynamic_cast<START_DIALOG*>(wm_state.popups.last());
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->show_upon_start, nullptr);
    EXPECT_TRUE(dialog->show_upon_start->is_checked());

    // Setting the tick in code does not run the button's callback, so the callback is called by
    // hand. It is the step that carries the tick into local_user.
    dialog->show_upon_start->set_checked(false);
    EXPECT_EQ(START_DIALOG::handle_callback(dialog->show_upon_start, dialog, START_DIALOG::CODE_SHOW_UPON_START),
              WM_RESULT_NONE);
    EXPECT_EQ(local_user.show_start_dialog, 0);
    EXPECT_EQ(dialog->press_button(DIALOG_BUTTON_POSITIVE), WM_RESULT_REMOVE_POPUP);
    wm_close_dialogs();
    // Memory is set to the opposite value before the profile is read. The 0 found afterwards can
    // then have come from the stored profile alone.
    local_user.show_start_dialog = 1;
    ASSERT_TRUE(load_local_user());
    EXPECT_EQ(local_user.show_start_dialog, 0) << "kept in the profile";
    app_requests.show_start_dialog = true;
    EXPECT_EQ(frame(), "0");
    // The setting is turned on again both in memory and in the profile, so later tests do not
    // start with the dialog switched off.
    local_user.show_start_dialog = 1;
    EXPECT_TRUE(save_local_user());
}

// The result of monitor() tells the three outcomes apart: 11 when a loaded game takes the screen,
// 6 when the load was tried and failed, and 0 when the request was turned down and the start
// screen stays.
TEST_F(EntryPageMonitor, ARequestedGameIsLoadedAndTakesTheScreen)
{
    save_game("MyLeague");
    fs::create_directories(root / "saved_games" / "Damaged.lg");
    std::ofstream(root / "saved_games" / "Damaged.lg" / "world.dat") << "not a world";
    // The folder is really there, so the row that reaches for it with "../" is refused because of
    // where it leads and not because nothing is found.
    fs::create_directories(root / "custdata" / "Hidden.lg");
    const struct {
        const char* request;
        int32_t result;
        const char* current;  // the current game's folder afterwards
        bool loaded;
        const char* screen;
    } cases[] = {
        {"MyLeague", 11, "MyLeague.lg", true, "0 1 2 | MANAGER_HOME_PAGE"},
        // A damaged game leaves the empty game current, for Continue.
        {"Damaged", 6, "Damaged.lg", false, "4 | none"},
        // A name that is no saved game, or leads out of the folder, leaves
        // the open game alone.
        {"Nowhere", 0, "Old.lg", false, "4 | none"},
        {"../custdata/Hidden", 0, "Old.lg", false, "4 | none"},
    };
    for (const auto& row : cases) {
        show_start_screen();
        // The game of the previous row belongs to this test and is freed here; marking it closed
        // first keeps its destructor from saving it. In the first row the bench's game is current
        // and must be left to the bench.
        if (current_database != database) {
            current_database->is_open = 0;
            delete current_database;
        }
        // This game is not open, so there is nothing to save before it is replaced. The last part
        // of the test uses an open one for the opposite case.
        current_database = new DATABASE("Old");
        set_request_load_game(row.request);
        // Both requests are raised at once to show that the named game wins and that continuing is
        // dropped with it. If it stayed set, the next frame would continue whatever game is then
        // current.
        continue_current_game = true;
        EXPECT_EQ(page->monitor(), row.result) << row.request;
        EXPECT_STREQ(get_request_load_game().c_str(), "") << row.request;
        EXPECT_FALSE(continue_current_game) << row.request;
        ASSERT_NE(current_database, nullptr);
        EXPECT_STREQ(current_database->folder_name.c_str(), row.current) << row.request;
        EXPECT_EQ(current_database->is_open != 0, row.loaded) << row.request;
        EXPECT_EQ(screen(), row.screen) << row.request;
    }

    // An open game that cannot be saved is not given up for the request.
    show_start_screen();
    current_database->is_open = 0;
    delete current_database;
    // It is marked open but has had none of the folder set-up and construction that save_game
    // does, so the save before the switch fails. MyLeague is a good game, as the first row showed,
    // so the failed save is what stops the load.
    current_database = new DATABASE("Unsaved");
    current_database->is_open = 1;
    set_request_load_game("MyLeague");
    EXPECT_EQ(page->monitor(), 0);
    EXPECT_STREQ(current_database->folder_name.c_str(), "Unsaved.lg");
    EXPECT_TRUE(current_database->is_open);
    EXPECT_EQ(screen(), "4 | none");
}

// A league a quick join unpacked opens with the mail's download and team
// file server in its world, and asks for the manager the mail names; a
// joined league that does not open leaves nothing for the next game.
TEST_F(EntryPageMonitor, AJoinedLeagueOpensWithTheMailsServerAndAsksForItsManager)
{
    save_game("Valley Game");
    fs::create_directories(root / "saved_games" / "Damaged.lg");
    std::ofstream(root / "saved_games" / "Damaged.lg" / "world.dat") << "not a world";
    const struct {
        const char* folder;
        bool loaded;
    } cases[] = {
        {"Valley Game.lg", true},
        {"Damaged.lg", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        show_start_screen();
        if (current_database != database) {
            current_database->is_open = 0;
            delete current_database;
        }
        current_database = new DATABASE("Old");
        // Cleared for each row, or the request raised by the league that opened would make the
        // damaged one look as if it had asked for a manager.
        upper_area_page->select_manager_request = false;
        QUICK_JOIN_PENDING& pending = pending_quick_join();
        pending.manager_id = 3;
        pending.manager_password.set("pa ss");
        // The connection is filled by position, so the order of the texts matters. The port is
        // given as the text "2121" and is expected in the world as the number 2121.
        pending.connection = {"https://files.example.org/league", "Valley", "ftp.example.org", "gm", "", "/teams/",
                              "Valley", "https://files.example.org/teams/", "2121", "2", "1", "0", "0"};
        pending.league_folder = c.folder;
        // The name already ends in ".lg" here, while other tests leave the ending off; the request
        // accepts both. It equals the pending league folder, which ties the mail's details to this
        // load.
        set_request_load_game(c.folder);
        page->monitor();
        // The hand-over is emptied whether or not the league opens. Details left behind after the
        // damaged league would end up in the next game loaded.
        EXPECT_TRUE(pending_quick_join().league_folder.empty());
        EXPECT_EQ(quick_start_league_data, nullptr) << "the load consumed the hand-over";
        EXPECT_EQ(quick_start_server_settings, nullptr);
        ASSERT_NE(current_database, nullptr);
        EXPECT_EQ(current_database->is_open != 0, c.loaded);
        EXPECT_EQ(upper_area_page->select_manager_request, c.loaded);
        EXPECT_EQ(quick_start_manager_choice.manager_id, c.loaded ? 3 : -1);
        // The choice is put back to none, an id of -1, so that the damaged league's row does not
        // find the 3 from the row before.
        quick_start_manager_choice = QUICK_START_MANAGER_CHOICE();
        if (!c.loaded)
            continue;
        const WORLD* world = current_database->world;
        EXPECT_STREQ(world->ftp_league_file_download.files_url.c_str(), "https://files.example.org/league");
        EXPECT_STREQ(world->ftp_league_file_download.league_file_name.c_str(), "Valley");
        EXPECT_STREQ(world->ftp_team_file_upload.host.c_str(), "ftp.example.org");
        EXPECT_EQ(world->ftp_team_file_upload.port, 2121);
        EXPECT_TRUE(world->ftp_team_file_upload.use_ftp);
    }
}

// Continuing keeps the current game object. If it is already open it is shown as it is, otherwise
// it is loaded in place first. A game without a folder gives 0 and leaves the start screen up.
TEST_F(EntryPageMonitor, ContinuingHandsOverALoadedGameAndLoadsAnotherFirst)
{
    save_game("MyLeague");
    // The bench's game is loaded; its folder holds nothing to load.
    fs::create_directories(root / "saved_games" / "Find.lg");
    // Being marked open is what makes the bench's game count as loaded. If continuing tried to
    // load it all the same, the empty folder would give it nothing and the checks on the first row
    // would fail.
    database->is_open = 1;
    const struct {
        const char* game;  // null: the bench's loaded game
        int32_t result;
        const char* screen;
    } cases[] = {
        {nullptr, 11, "0 1 2 | MANAGER_HOME_PAGE"},
        {"MyLeague", 11, "0 1 2 | MANAGER_HOME_PAGE"},
        {"Gone", 0, "4 | none"},
    };
    for (const auto& row : cases) {
        show_start_screen();
        if (current_database != database) {
            current_database->is_open = 0;
            delete current_database;
        }
        current_database = row.game ? new DATABASE(row.game) : database;
        // Kept for comparing the address afterwards: loading must fill this object and not put
        // another in its place.
        const DATABASE* game = current_database;
        const int32_t teams = database->teams.count;
        continue_current_game = true;
        EXPECT_EQ(page->monitor(), row.result) << (row.game ? row.game : "loaded");
        EXPECT_FALSE(continue_current_game);
        EXPECT_EQ(current_database, game) << "the same game object";
        EXPECT_EQ(screen(), row.screen) << (row.game ? row.game : "loaded");
        if (!row.game) {
            EXPECT_EQ(database->teams.count, teams) << "not loaded again";
        } else if (row.result == 11) {
            // The object was made from a name alone, so the two teams can have come only from the
            // saved game.
            EXPECT_EQ(current_database->teams.count, 2);
        }
    }
    // Closed again before the bench frees it, since the destructor of an open game would save it.
    database->is_open = 0;
}

// The patch's outcome shows once; a warning comes before the count.
TEST_F(EntryPageMonitor, ThePatchOutcomeIsReportedOnce)
{
    // A result of 0 is still a success and gets its box; PATCH_RESULT_NONE is the value that stays
    // silent. For the result 3 with a message, the first frame shows the message and clears it,
    // the second shows the count. With an error the message goes into the error box itself, so one
    // frame is enough.
    const struct {
        int32_t result;
        const char* message;
        std::vector<std::string> frames;
    } cases[] = {
        {0, "", {"0 / box Patch installed|DUVA Baseball has extracted and applied updates to 0 files. Patching was "
                 "successful!|OK=14 ",
                 "0"}},
        {PATCH_RESULT_ERROR, "", {"0 / box Install update|An error occurred during the patching process.|OK=14 ", "0"}},
        {3, "text/english.xml was kept",
         {"0 / box Warning|text/english.xml was kept|OK=14 ",
          "0 / box Patch installed|DUVA Baseball has extracted and applied updates to 3 files. Patching was "
          "successful!|OK=14 ",
          "0"}},
        {PATCH_RESULT_NONE, "", {"0"}},
    };
    for (const auto& row : cases) {
        app_requests.patch_result = row.result;
        app_requests.patch_message = row.message;
        for (size_t i = 0; i < row.frames.size(); ++i)
            EXPECT_EQ(frame(), row.frames[i]) << row.result << " frame " << i + 1;
        EXPECT_EQ(app_requests.patch_result, PATCH_RESULT_NONE);
        wm_close_dialogs();
    }
}

// The notice lists the switches in force, in a box that closes by itself.
TEST_F(EntryPageMonitor, TheDebugNoticeNamesTheSwitchesInForce)
{
    // The handler is a lambda without captures, which is what lets it be used as a plain function
    // pointer. It can still reach these two because they are static.
    static int auto_close = 0;
    static std::string shown;
    set_game_message_box_handler([](const char* title, const char* text, int, const char*, const char*, int seconds) {
        shown = std::string(title) + "|" + text;
        auto_close = seconds;
        return int(MESSAGE_BOX_ANSWER_OK);
    });
    const STARTUP_SETTINGS saved_settings = gs_startup_settings;
    const bool saved_trace = gs_trace_mode;
    const struct {
        bool trace, templates_off, dump, facegen;
        int32_t test_mode;
        const char* notice;
    } cases[] = {
        {false, false, false, false, 0, ""},
        {true, false, false, false, 0, "Trace mode is enabled\n"},
        {false, false, false, false, 7, "Test mode is 7\n"},
        {true, true, true, true, 3,
         "Trace mode is enabled\nTemplates cache is disabled\nTest mode is 3\nCommentary will be dumped to "
         "file\nFace generator debug is activated\n"},
    };
    for (const auto& row : cases) {
        gs_trace_mode = row.trace;
        // The switch is turned round here: the notice speaks up when the cache is off, so a true
        // in the row means false in the setting.
        gs_startup_settings.cache_templates = !row.templates_off;
        narration_settings.dump_commentary = row.dump;
        gs_facegen_debug = row.facegen;
        gs_test_mode = row.test_mode;
        // This call builds the text from the switches in a fixed order, one line for each in
        // force, and raises the flag only when the text is not empty. The frame below then shows
        // that text unchanged. A test mode of 0 counts as off.
        page->note_one_time_work();
        EXPECT_EQ(page->debug_notice.c_str(), std::string(row.notice));
        EXPECT_EQ(page->show_debug_notice, row.notice[0] != '\0');
        shown.clear();
        auto_close = 0;
        EXPECT_EQ(page->monitor(), 0);
        EXPECT_EQ(shown, row.notice[0] ? std::string("Your game will be slow!|") + row.notice : "") << row.notice;
        // The box is given five seconds before it closes. The 0 set before the frame remains when
        // no box is shown.
        EXPECT_EQ(auto_close, row.notice[0] ? 5 : 0);
        // Both can be raised by the one-time work along with the notice. Left set, they would wait
        // in the queue behind the notices of the later rows.
        page->ask_usage_tracking = page->news_pending = false;
    }
    gs_trace_mode = saved_trace;
    gs_startup_settings = saved_settings;
    narration_settings.dump_commentary = false;
    gs_facegen_debug = false;
    gs_test_mode = 0;
    // The bench's own recorder goes back in, because later tests look at the boxes it collects.
    set_game_message_box_handler(&framework_test::BOX_RECORDER::show);
}

// The end of the session is answered at once, before the run's first
// checks, and asks nothing.
TEST_F(EntryPageMonitor, AForcedQuitEndsTheRunBeforeAnythingElse)
{
    // The first checks are requested as well, so that the flag still standing afterwards proves
    // the page returned before reaching them. The result -1 ends the run, and with the quit
    // question never queued no box comes up.
    app_requests.check_write_permissions = app_requests.show_start_dialog = true;
    APP_FRAMEWORK::set_request_quit(true);
    APP_FRAMEWORK::set_force_quit(true);
    EXPECT_EQ(frame(), "-1");
    EXPECT_TRUE(app_requests.check_write_permissions);
    EXPECT_EQ(frame_requests.quit, 0);
    EXPECT_TRUE(boxes.boxes.empty());
}

}  // namespace
