// The game setup page's online view on the bench's small game: the rows a
// manager sees by mode, rights and service, the mode switch's rights, the
// description's numbers, and the commands: the dialogs they open, the
// team files imported from the league's folder, the GM request switch
// against our own online service, the version cache's confirmation and
// the main commissioner password.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "online/fake_online_service_test_support.h"
#include "online/league_file_engine.h"
#include "online/online_league_interface.h"
#include "online/online_league_test_support.h"
#include "pages/game_setup/game_setup_online.h"
#include "pages/game_setup/game_setup_page.h"
#include "pages/league_settings/league_settings_editor.h"
#include "pages/online/ftp_upload_dialog.h"
#include "pages/online/league_files_upload_dialog.h"
#include "pages/setup_dialogs/team_files_download_dialog.h"
#include "platform/folder.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/framework/message_box.h"
#include "ui/framework/text_box.h"
#include "ui/framework/text_entry_dialog.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using content_page_test::CONTENT_PAGE_BENCH;
using wm_test::WM_TEST_BENCH;

// Takes the place of a drawn grid and keeps the text of each cell that is not EMPTY, in the order
// the rows arrive. Row and column are lost, so a test can ask whether a text is shown but not
// where.
class RECORDING_GRID final : public SETTINGS_GRID {
public:
    bool begin(int32_t) override { return true; }
    void add_row(const std::vector<OPTION_CELL>& cells) override
    {
        for (const OPTION_CELL& cell : cells)
            if (cell.kind != OPTION_CELL_KIND::EMPTY)
                texts.push_back(cell.text);
    }
    // Compares whole strings: a row whose text merely contains the wanted words does not count, so
    // the expected captions must be spelled out in full.
    bool has(const std::string& text) const
    {
        for (const std::string& shown : texts)
            if (shown == text)
                return true;
        return false;
    }
    std::vector<std::string> texts;
};

// Lets the settings editor run without a page. It reports the setup page's online view with league
// id 0 and swallows rebuild requests and error texts, so a refused write shows only in the return
// value and in the unchanged settings.
class SETUP_HOST final : public LEAGUE_SETTINGS_HOST {
public:
    DATABASE* settings_database() override { return database; }
    SETTINGS_PAGE settings_page() const override { return SETTINGS_PAGE::SETUP; }
    int32_t selected_league_id() const override { return 0; }
    void select_league(int32_t) override {}
    int32_t selected_tab() const override { return GAME_SETUP_VIEW_ONLINE; }
    NEW_GAME_COUNTS* structure_plan() override { return &plan; }
    void request_rebuild() override {}
    void show_error(const char*) override {}
    DATABASE* database = nullptr;
    NEW_GAME_COUNTS plan;
};

// Fixture that puts its own manager and its own online client in place of the ones in use, with
// the client logged out. Both are members of the fixture, so TearDown has to take their addresses
// out again before they are destroyed.
class GameSetupOnline : public CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        // The base comes first because the lines below already use the database it sets up.
        CONTENT_PAGE_BENCH::SetUp();
        register_game_setup_page();
        host.database = database;
        database->active_human_manager = &manager;
        // Kept so that TearDown can put the earlier interface back; without it the global would
        // point at a destroyed member after the test.
        saved_client = online_league_interface;
        online_league_interface = &client;
        client.set_logged_in(false);
    }
    void TearDown() override
    {
        online_league_interface = saved_client;
        // A test may leave several dialogs stacked, so popups are removed until none is shown,
        // while the bench they belong to still exists.
        while (WM_SCREEN_OBJECT* popup = wm_topmost_shown_popup())
            wm_remove_popup(nullptr, popup, true);
        database->active_human_manager = nullptr;
        CONTENT_PAGE_BENCH::TearDown();
    }
    WORLD_SETTINGS& settings() { return database->world->settings; }
    // Each call fills a fresh grid, so a text shown by an earlier mode cannot satisfy a later
    // check.
    RECORDING_GRID built()
    {
        RECORDING_GRID grid;
        EXPECT_TRUE(build_world_settings_tab(&host, GAME_SETUP_VIEW_ONLINE, &grid));
        return grid;
    }
    // Sends one value through the editor's own write path. Number and text travel together: the
    // mode row is written with the number, the sims, website and name rows with the text. The
    // result is false when the editor refuses the write.
    bool write(int32_t code, int32_t number, const char* text = nullptr)
    {
        const SETTINGS_CONTROL_ID control{code, 0, 0};
        return write_league_setting(&host, SETTINGS_PAGE::SETUP, &control, SETTINGS_VALUE{number, text});
    }
    GAME_SETUP_PAGE* open() { return show(new GAME_SETUP_PAGE(1, GAME_SETUP_VIEW_ONLINE)); }
    // The shown message box's title and text, the boxes removed; "" without one.
    static std::string take_box()
    {
        // The cast gives null both for no popup and for a popup of another class, and either
        // yields "". A box titled "Error" with the text "Failed" would give "Error|Failed".
        auto* box = dynamic_cast<MESSAGE_BOX*>(wm_topmost_shown_popup());
        const std::string text =
            box ? std::string(box->get_title()) + "|" + (box->text_box ? box->text_box->get_text() : "") : "";
        // Stops at the first popup that is not a message box, so a dialog lying under the boxes
        // stays open for the next step.
        while (auto* shown = dynamic_cast<MESSAGE_BOX*>(wm_topmost_shown_popup()))
            wm_remove_popup(nullptr, shown, true);
        return text;
    }
    // Types the text into the text dialog on top and presses its OK.
    static int32_t answer(GAME_SETUP_PAGE* page, const char* text, int32_t ok_code)
    {
        // The press on OK is played by sending its code straight to the page with no sender
        // object. A missing dialog is reported as a failure, and the guard below keeps the test
        // from dereferencing it.
        auto* dialog = dynamic_cast<ENTER_TEXT_DIALOG*>(wm_topmost_shown_popup());
        EXPECT_NE(dialog, nullptr);
        if (dialog && dialog->input)
            dialog->input->set_text(text);
        return page->handle_page(nullptr, ok_code, 0);
    }

    SETUP_HOST host;
    HUMAN_MANAGER manager;
    FAKE_ONLINE_LEAGUE_INTERFACE client;
    ONLINE_LEAGUE_INTERFACE* saved_client = nullptr;
};

// What the view shows by the online mode, the service's registration and
// the manager's rights.
TEST_F(GameSetupOnline, TheRowsFollowModeServiceAndRights)
{
    // One combination of the three flags, with texts that must all appear and texts that must all
    // be absent; why names the combination in a failure.
    struct CASE {
        const char* why;
        bool online, service, commissioner;
        std::vector<const char*> shown;
        std::vector<const char*> hidden;
    };
    // Neighbouring cases differ in few flags, so a failure points at one condition. The folder
    // import is there for a commissioner online and goes once the service runs the league, while
    // the cache row needs the service but no rights.
    const CASE cases[] = {
        {"offline", false, false, true, {"Enable Online League Mode", "Set Main Commish Password",
                                          "Create/upload reports"},
         {"Online League Settings", "Import all teams from server", "Upload league files", "League Format:"}},
        {"online, no rights", true, false, false, {"Online League Settings", "Create/upload reports"},
         {"Import all teams from server", "Upload league files", "League Format:", "Clear league file version cache"}},
        {"online commissioner", true, false, true,
         {"Import all teams from server", "Import all teams from \\import_export folder", "Upload league files",
          "League Format:", "Sims per Week:"},
         {"Update league data on server", "Make a GM co-commish", "Clear league file version cache"}},
        {"service league", true, true, true,
         {"Update league data on server", "Import all teams from server", "Make a GM co-commish",
          "Closed for GM requests - switch to 'Open'", "Clear league file version cache"},
         {"Import all teams from \\import_export folder", "Open for GM requests - switch to 'Closed'"}},
        {"service league, no rights", true, true, false, {"Clear league file version cache"},
         {"Update league data on server", "Make a GM co-commish"}},
    };
    // All three flags are set on each pass, so no case depends on what the previous one left
    // behind.
    for (const CASE& c : cases) {
        settings().online_league_mode = c.online;
        settings().online_registered = c.service;
        manager.set_commissioner_mode(c.commissioner);
        const RECORDING_GRID grid = built();
        for (const char* text : c.shown)
            EXPECT_TRUE(grid.has(text)) << c.why << ": " << text;
        for (const char* text : c.hidden)
            EXPECT_FALSE(grid.has(text)) << c.why << ": " << text;
    }
}

// A manager without the rights cannot make himself commissioner by
// switching the game online; the commissioner switches it.
TEST_F(GameSetupOnline, TheModeSwitchIsGuardedAndTheDescriptionTakesNumbers)
{
    // Checked first because the refusal below would prove nothing if the manager already held the
    // rights.
    ASSERT_FALSE(manager.has_commissioner_rights());
    EXPECT_FALSE(write(ROW_ONLINE_MODE, 1));
    EXPECT_EQ(settings().online_league_mode, 0);
    EXPECT_FALSE(manager.has_commissioner_rights());
    // The same write that was refused a moment ago now goes through, so the rights alone make the
    // difference.
    manager.set_commissioner_mode(true);
    EXPECT_TRUE(write(ROW_ONLINE_MODE, 1));
    EXPECT_EQ(settings().online_league_mode, 1);
    struct CASE {
        const char* typed;
        int16_t stored;
    };
    // The order matters: 3 is stored first, so the 0 after "abc" shows that text without a number
    // overwrites the old value instead of leaving it.
    for (const CASE& c : {CASE{"3", 3}, CASE{"abc", 0}}) {
        write(ROW_ONLINE_SIMS, 0, c.typed);
        EXPECT_EQ(settings().online_sims_per_week, c.stored) << c.typed;
    }
    EXPECT_TRUE(write(ROW_ONLINE_WEBSITE, 0, "https://example.org/league/index.html"));
    EXPECT_STREQ(settings().online_website_url.c_str(), "https://example.org/league/index.html");
    // The name of a service league is the service's.
    settings().online_registered = 1;
    settings().online_league_name.set("Lakes");
    // Both halves are checked, the refusal and the stored name, since a write could report false
    // and still have changed the text.
    EXPECT_FALSE(write(ROW_ONLINE_NAME, 0, "Other"));
    EXPECT_STREQ(settings().online_league_name.c_str(), "Lakes");
    EXPECT_TRUE(built().has("Lakes")) << "shown as a label";
}

// The functions open their dialogs, or say what is missing first.
TEST_F(GameSetupOnline, TheFunctionsOpenTheirDialogs)
{
    // The league is online but not registered with the service, so the first commands take the FTP
    // route and need no log-in.
    settings().online_league_mode = 1;
    manager.set_commissioner_mode(true);
    GAME_SETUP_PAGE* page = open();
    EXPECT_EQ(page->handle_page(nullptr, ONLINE_CODE_CREATE_REPORTS, 0), WM_RESULT_NONE);
    EXPECT_NE(dynamic_cast<FTP_UPLOAD_DIALOG*>(wm_topmost_shown_popup()), nullptr);
    // Taken away so that the next look at the topmost popup cannot find this dialog again.
    wm_remove_popup(nullptr, wm_topmost_shown_popup(), true);

    // With an empty host the command must answer with a box instead of opening the download
    // dialog; the same command is repeated below with host, user and port filled in.
    database->world->ftp_team_file_upload.host.set("");
    page->handle_page(nullptr, ONLINE_CODE_FTP_IMPORT, 0);
    EXPECT_EQ(take_box(), "Cannot start FTP download|Please enter a host name first. You'll find the FTP options in "
                          "the Game Setup screen.");
    database->world->ftp_team_file_upload.host.set("ftp.lakes-league.org");
    database->world->ftp_team_file_upload.user.set("commish");
    database->world->ftp_team_file_upload.port = 21;
    page->handle_page(nullptr, ONLINE_CODE_FTP_IMPORT, 0);
    EXPECT_NE(dynamic_cast<DOWNLOAD_LEAGUE_FILES*>(wm_topmost_shown_popup()), nullptr);
    wm_remove_popup(nullptr, wm_topmost_shown_popup(), true);

    page->handle_page(nullptr, ONLINE_CODE_UPLOAD_FILES, 0);
    EXPECT_NE(dynamic_cast<LEAGUE_FILES_UPLOAD_DIALOG*>(wm_topmost_shown_popup()), nullptr);
    EXPECT_EQ(page->handle_page(nullptr, 539, 0), WM_RESULT_REMOVE_POPUP) << "its Close";

    // The service's functions need its log-in.
    settings().online_registered = 1;
    // SetUp left the client logged out, so the command stops at the box. After the log-in the
    // identical command opens the download dialog.
    page->handle_page(nullptr, ONLINE_CODE_SERVICE_IMPORT, 0);
    EXPECT_EQ(take_box(), "Error|You have to log in to the online league server first.");
    client.set_logged_in(true);
    page->handle_page(nullptr, ONLINE_CODE_SERVICE_IMPORT, 0);
    EXPECT_NE(dynamic_cast<SKARVET_DOWNLOAD_TEAM_FILES*>(wm_topmost_shown_popup()), nullptr);
}

// The service refuses the change: the league stays as the service knows it.
TEST_F(GameSetupOnline, AFailedGmRequestSwitchKeepsTheFlag)
{
    settings().online_league_mode = 1;
    settings().online_registered = 1;
    manager.set_commissioner_mode(true);
    client.set_logged_in(true);
    GAME_SETUP_PAGE* page = open();
    struct CASE {
        bool silent;
        uint8_t after;
        const char* box;
    };
    // The failing service runs first. If the failure had flipped the flag to 1, the successful
    // pass would flip it back to 0, so the expected 0 and then 1 catch the error in both passes.
    for (const CASE& c : {CASE{true, 0, "Error|Could not update league data in online database."},
                          CASE{false, 1, "Success|League data updated in online database."}}) {
        // Lives for one pass only, which is why the client is given the address anew each time.
        FAKE_ONLINE_SERVICE service(c.silent);
        client.service_url.set(service.url().c_str());
        EXPECT_EQ(page->handle_page(nullptr, ONLINE_CODE_TOGGLE_REQUESTS, 0), WM_RESULT_REBUILD_PAGE);
        EXPECT_EQ(settings().online_open_for_requests, c.after) << c.silent;
        EXPECT_EQ(take_box(), c.box);
    }
}

// Only failing top-level teams are named; an affiliate's failure is not.
TEST_F(GameSetupOnline, TheFolderImportNamesTheTopLevelTeamsThatFailed)
{
    settings().online_league_mode = 1;
    manager.set_commissioner_mode(true);
    // Makes Denver an affiliate of Montreal, so that one team of each sort is there when the
    // import fails.
    denver->parent_team_id = montreal->team_id;
    GAME_SETUP_PAGE* page = open();
    page->handle_page(nullptr, ONLINE_CODE_FOLDER_IMPORT, 0);
    const std::string box = take_box();
    // A search from position 0 that answers 0 means the box starts with this text; the names after
    // it are checked one by one.
    EXPECT_EQ(box.rfind("Information|The following teams did not import: ", 0), 0u) << box;
    EXPECT_NE(box.find(montreal->get_team_name(true)), std::string::npos) << box;
    EXPECT_EQ(box.find("Denver"), std::string::npos) << box;
    EXPECT_EQ(box.find("All-Stars"), std::string::npos) << "an all-star team has no file";
}

// No commissioner mode is switched on here: the command works for a manager without rights, just
// as its row is shown to him.
TEST_F(GameSetupOnline, TheVersionCacheNeedsTheWordOk)
{
    settings().online_league_mode = 1;
    settings().online_registered = 1;
    GAME_SETUP_PAGE* page = open();
    const std::string root = std::string(std::getenv("DUVA_HOME") ? std::getenv("DUVA_HOME") : "/tmp") + "/online_cache";
    // Clears what an earlier run left, so the existence checks below speak of this run alone. The
    // folders are then made before the path is set, because set_path_if_exists is asserted to
    // succeed.
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root + "/league_files");
    database->league_folder = new FOLDER;
    ASSERT_TRUE(database->league_folder->set_path_if_exists(root.c_str()));
    const std::string version = root + "/league_files/" + LEAGUE_VERSION_PREFIX + "7";
    std::filesystem::create_directories(version);
    struct CASE {
        const char* typed;
        const char* box;
        bool kept;
    };
    // The wrong word goes first, while the version folder still exists: "okay" must leave it and
    // open no box, then "OK" must remove it.
    for (const CASE& c : {CASE{"okay", "", true}, CASE{"OK", "Success|The league file versions cache has been reset.",
                                                     false}}) {
        page->handle_page(nullptr, ONLINE_CODE_CLEAR_CACHE, 0);
        EXPECT_EQ(answer(page, c.typed, ONLINE_CODE_CLEAR_CACHE_OK), WM_RESULT_HANDLED);
        EXPECT_EQ(take_box(), c.box) << c.typed;
        EXPECT_EQ(std::filesystem::exists(version), c.kept) << c.typed;
    }
    // The test made this folder itself, so it deletes it and clears the pointer before the bench
    // is taken down.
    delete database->league_folder;
    database->league_folder = nullptr;
}

// Goes through the password's life in order: an empty one refused, a first one set, a wrong old
// one rejected, then the change to a second. Each step relies on the state the step before it
// left.
TEST_F(GameSetupOnline, TheMainPasswordAsksForTheOldOneFirst)
{
    settings().online_league_mode = 1;
    manager.set_commissioner_mode(true);
    GAME_SETUP_PAGE* page = open();
    page->handle_page(nullptr, ONLINE_CODE_SET_PASSWORD, 0);
    answer(page, "", ONLINE_CODE_NEW_PASSWORD_OK);
    EXPECT_EQ(take_box(), "Error|You entered an empty password. Main commish password not changed!");
    page->handle_page(nullptr, ONLINE_CODE_SET_PASSWORD, 0);
    answer(page, "first", ONLINE_CODE_NEW_PASSWORD_OK);
    EXPECT_EQ(take_box(), "Main Commish Password|Successfully changed the main commish password.");
    EXPECT_TRUE(database->world->check_commish_password("first"));
    // A password is stored: the old one first, and a wrong one ends it.
    page->handle_page(nullptr, ONLINE_CODE_SET_PASSWORD, 0);
    answer(page, "wrong", ONLINE_CODE_OLD_PASSWORD_OK);
    EXPECT_EQ(take_box(), "Error!|Wrong main commish password entered!");
    // The failed check left the page locked until the password is entered.
    EXPECT_TRUE(GAME_SETUP_PAGE::commissioner_locked());
    // More than a check: the right password lifts the lock that the wrong one brought. While
    // locked, handle_page would ignore the command on the next line.
    ASSERT_TRUE(database->world->check_commish_password("first"));
    page->handle_page(nullptr, ONLINE_CODE_SET_PASSWORD, 0);
    answer(page, "first", ONLINE_CODE_OLD_PASSWORD_OK);
    // Accepting the old password opens a second text dialog, and this answer goes to that one.
    answer(page, "second", ONLINE_CODE_NEW_PASSWORD_OK);
    take_box();
    EXPECT_TRUE(database->world->check_commish_password("second"));
}

}  // namespace
