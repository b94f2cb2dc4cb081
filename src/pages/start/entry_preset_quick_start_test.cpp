// The start screen's major-league quick start over a small league in place
// of the major leagues: the first run builds the league and writes the
// package, a later one copies the package; a name that is taken is refused;
// a damaged package is said, left as it is on "No" and built anew on "Yes";
// the manager set up takes his club and the game screens open.

#include "pages/start/entry_page.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "model/database/database_load.h"
#include "model/database/database_test_support.h"
#include "model/newgame/quick_start_package.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/text/text_engine.h"
#include "model/world/world.h"
#include "model/world/world_file.h"
#include "pages/setup_dialogs/add_manager_dialog.h"
#include "platform/local_user.h"
#include "platform/sys/message_box.h"
#include "ui/framework/app_requests.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/framework/dialog_ports.h"
#include "ui/framework/message_box.h"
#include "ui/framework/text_box.h"
#include "ui/framework/text_entry_dialog.h"
#include "ui/ui_codes.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/wm_manager.h"

namespace {

namespace fs = std::filesystem;
using content_page_test::CONTENT_PAGE_BENCH;

// A file that can't be opened reads as an empty string, so comparing the result with known text
// also checks that the file is there.
std::string bytes_of(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Stands in for the user at the platform's own message boxes, which would otherwise wait for an
// answer; the page's MESSAGE_BOX popups are not answered here.
int answer_ok(const char*, const char*)
{
    return MESSAGE_BOX_ANSWER_OK;
}

// Runs the page's codes against a temporary folder tree and a very small league. The page works
// through globals (the open database, the macros, the local user, the load versions), so SetUp
// replaces them and TearDown puts them back.
class PresetQuickStartPage : public CONTENT_PAGE_BENCH {
protected:
    SAVED_MACRO saved_games_macro{"$SAVEDGAMES"};

    void SetUp() override
    {
        CONTENT_PAGE_BENCH::SetUp();
        // The installed tables and names the league is made of, as the
        // program reads them.
        const fs::path data = installed_data_path();
        for (const char* sub : {"database", "text"})
            fs::copy(data / sub, root / "custom" / sub, fs::copy_options::recursive);
        // The loop above has already filled custom/database, so a file present in both places
        // would make this copy fail without overwrite_existing. Coming second, the default data
        // wins.
        fs::copy(data / "default_data" / "database_files" / "database", root / "custom" / "database",
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        saves = root / "saved";
        package = root / "custom" / QUICK_START_GAMES_FOLDER / PRESET_QUICK_START_PACKAGE;
        // Only the saves folder is made. The package folder is left out, so a test starts with the
        // package missing unless it writes one itself.
        fs::create_directories(saves);
        set_macro("$SAVEDGAMES", saves);
        set_macro("$MYAPPDATA", root / "custom");
        saved_user = local_user;
        local_user = LOCAL_USER();
        // The games made here are saved and read back in the same run, so the versions used for
        // loading are set to the ones used for writing.
        std::copy(world_class_versions_written, world_class_versions_written + WORLD_CLASS_VERSION_COUNT,
                  world_class_versions);
        apply_world_class_versions();
        loaded_data_version = WORLD_DATA_VERSION;
        set_message_box_answer_provider(answer_ok);
        // open_preset_game opens the managers dialog by its registered class and ends the program
        // if that fails, so this must come before any quick start.
        register_setup_dialogs();
        // The bench's game is not the program's: nothing of it is saved.
        bench_game = current_database;
        // With no game open, a test can also take a null current_database as the sign that no game
        // was made.
        current_database = nullptr;
        page = new ENTRY_PAGE();
        ASSERT_TRUE(page->is_registered());
        // The run's first checks and questions are done.
        app_requests = APP_REQUESTS();
        app_requests.check_write_permissions = app_requests.show_start_dialog = false;
        page->ask_usage_tracking = page->news_pending = page->auto_login_pending = false;
        page->show_debug_notice = false;
        // make_preset_game copies these options when it has to build, so they must be set before
        // the first quick start. One division of four teams keeps the build short.
        page->preset_league.preset_united_states = false;
        page->preset_league.sub_leagues = 1;
        page->preset_league.divisions = 1;
        page->preset_league.teams = 4;
        page->preset_league.inaugural_draft = false;
        wm_current_area = WM_AREA_START;
        // The start area is shown at the outset so that the tests can tell whether the game
        // screens took its place or not.
        wm_areas[WM_AREA_START]->show(true);
    }
    void TearDown() override
    {
        // Popups go before the games are deleted, because the managers dialog points at a manager
        // who belongs to the open game.
        wm_close_dialogs();
        while (wm_state.popups.count() > 0)
            wm_remove_popup(wm_areas[WM_AREA_START], wm_state.popups.last(), true);
        delete text_engine;
        text_engine = nullptr;
        // Deletes the games the test left behind. The bench's game is passed over, since it goes
        // back into current_database for the base TearDown.
        for (DATABASE* game : {current_database, creation_database}) {
            if (game && game != bench_game) {
                game->is_open = 0;
                delete game;
            }
        }
        creation_database = nullptr;
        current_database = bench_game;
        add_manager_dialog_answers.clear();
        app_requests = APP_REQUESTS();
        set_message_box_answer_provider(nullptr);
        local_user = saved_user;
        kept_versions.put_back();
        CONTENT_PAGE_BENCH::TearDown();
    }

    // Code 18, the name typed, code 20.
    void quick_start(const char* name)
    {
        // A failed ASSERT leaves only this helper, not the test, so callers check the outcome
        // again themselves.
        ASSERT_EQ(page->handle(nullptr, ENTRY_CODE_MLB, 0), WM_RESULT_NONE);
        auto* dialog = dynamic_cast<ENTER_TEXT_DIALOG*>(wm_topmost_shown_popup());
        ASSERT_NE(dialog, nullptr);
        EXPECT_STREQ(dialog->get_title(), "Enter a name for the game...");
        ASSERT_NE(dialog->input, nullptr);
        dialog->input->set_text(name);
        // The whole quick start runs inside this call: on return either the managers dialog or a
        // message box is up. The result is not checked because it differs between those outcomes.
        page->handle(nullptr, ENTRY_CODE_MLB_NAME_OK, 0);
        frames(2);
    }
    // Empty when the topmost popup is not a message box. The tests also print it on failure, so
    // the page's own error text shows why no game came.
    static std::string shown_box()
    {
        if (auto* box = dynamic_cast<MESSAGE_BOX*>(wm_topmost_shown_popup()))
            return box->text_box ? box->text_box->get_text() : "";
        return "";
    }
    // Null when anything else is on top. A package that could not be written is reported in a box
    // over this dialog, so finding the dialog also rules that out.
    static ADD_MANAGER_DIALOG* managers_dialog()
    {
        return dynamic_cast<ADD_MANAGER_DIALOG*>(wm_topmost_shown_popup());
    }
    // A code passed straight to handle only returns WM_RESULT_REMOVE_POPUP; nothing acts on that
    // result here, so the test removes the popup itself.
    void close_top()
    {
        wm_remove_popup(wm_areas[WM_AREA_START], wm_topmost_shown_popup(), true);
        frames(2);
    }

    ENTRY_PAGE* page = nullptr;
    DATABASE* bench_game = nullptr;
    fs::path saves, package;
    LOCAL_USER saved_user;
    KEPT_LOAD_VERSIONS kept_versions;
};

TEST_F(PresetQuickStartPage, TheFirstRunBuildsThePackageALaterOneCopiesItAndTheManagerTakesHisClub)
{
    quick_start("Test");
    // The user's report pictures go into every game made.
    fs::create_directories(root / "custom" / "templates" / "images");
    // Written after Test.lg was made, so only the next game can receive the picture, and it must
    // come from this folder rather than from the package.
    std::ofstream(root / "custom" / "templates" / "images" / "quick_banner.png") << "a picture";
    ASSERT_NE(current_database, nullptr) << shown_box();
    EXPECT_STREQ(current_database->folder_name.c_str(), "Test.lg");
    EXPECT_TRUE(current_database->is_open);
    EXPECT_EQ(current_database->world->settings.game_just_created, 1);
    EXPECT_EQ(current_database->human_managers.count, 1) << "the build's manager went; the set-up's came";
    ASSERT_NE(managers_dialog(), nullptr) << shown_box();
    EXPECT_STREQ(managers_dialog()->get_title(), "SET UP YOUR MANAGER");
    EXPECT_TRUE(managers_dialog()->setup_mode);
    ASSERT_TRUE(fs::exists(package / "world.dat"));
    const std::string packaged_world = bytes_of(package / "world.dat");
    // Neither OK nor cancel is sent, so Test.lg stays loaded and is the open game that the run for
    // "Again" has to save first.
    close_top();

    // The name again is refused, and nothing moves.
    DATABASE* test_game = current_database;
    // "Test" becomes "Test.lg", which is already in the saves folder. That check comes before the
    // open game is saved and closed, hence the unchanged pointer below.
    quick_start("Test");
    EXPECT_EQ(shown_box(), "This game name already exists!");
    EXPECT_EQ(current_database, test_game);
    EXPECT_EQ(page->handle(nullptr, ENTRY_CODE_MLB_CANCEL, 0), WM_RESULT_REMOVE_POPUP);
    close_top();

    // A later run copies the package as it is.
    quick_start("Again");
    ASSERT_NE(current_database, nullptr) << shown_box();
    EXPECT_STREQ(current_database->folder_name.c_str(), "Again.lg");
    EXPECT_EQ(bytes_of(saves / "Again.lg" / "news" / "html" / "images" / "quick_banner.png"), "a picture");
    EXPECT_EQ(bytes_of(package / "world.dat"), packaged_world) << "the package is not written again";
    EXPECT_TRUE(fs::exists(saves / "Test.lg" / "world.dat")) << "the game before was saved and kept";
    ADD_MANAGER_DIALOG* managers = managers_dialog();
    ASSERT_NE(managers, nullptr) << shown_box();
    ASSERT_NE(managers->manager, nullptr);
    auto* club = static_cast<TEAM*>(current_database->teams.get(0));
    ASSERT_NE(club, nullptr);
    // Takes the place of choosing a club in the dialog. OK then leads to
    // finish_preset_quick_start, which completes the set-up and shows the game areas.
    managers->manager->team_id = club->team_id;
    managers->press_button(DIALOG_BUTTON_POSITIVE);
    frames(3);
    EXPECT_EQ(club->human_id, managers->manager->id);
    EXPECT_NE(managers->manager->picture_status, 0);
    EXPECT_TRUE(wm_areas[WM_AREA_CONTENT]->shown);
    EXPECT_FALSE(wm_areas[WM_AREA_START]->shown);
}

TEST_F(PresetQuickStartPage, ADamagedPackageIsSaidAndBuiltAnewOnlyOnYes)
{
    fs::create_directories(package);
    // The folder holds a description that is not valid and nothing else, which counts as damaged,
    // not as missing; a missing package would be built without a question.
    std::ofstream(package / QUICK_START_DESCRIPTION_FILE) << "what a stopped download left";
    quick_start("Mine");
    EXPECT_NE(shown_box().find("is damaged"), std::string::npos) << shown_box();
    EXPECT_EQ(current_database, nullptr);

    // "No": nothing is made and the package stays as it was.
    EXPECT_EQ(page->handle(nullptr, ENTRY_CODE_MLB_CANCEL, 0), WM_RESULT_REMOVE_POPUP);
    close_top();
    EXPECT_FALSE(fs::exists(saves / "Mine.lg"));
    EXPECT_EQ(bytes_of(package / QUICK_START_DESCRIPTION_FILE), "what a stopped download left");
    EXPECT_EQ(current_database, nullptr);

    // "Yes": the package is built anew and the game made from it.
    quick_start("Mine");
    // The same name is accepted again because the refused run made no Mine.lg.
    ASSERT_NE(shown_box().find("is damaged"), std::string::npos) << shown_box();
    // No name is asked for this time: rebuild_preset_package uses the one kept from the name
    // dialog, discards the damaged package and goes on to the build.
    EXPECT_EQ(page->handle(nullptr, ENTRY_CODE_MLB_REBUILD, 0), WM_RESULT_REMOVE_POPUP);
    frames(2);
    ASSERT_NE(current_database, nullptr) << shown_box();
    EXPECT_STREQ(current_database->folder_name.c_str(), "Mine.lg");
    EXPECT_TRUE(fs::exists(package / "world.dat"));
    FOLDER games;
    ASSERT_TRUE(games.set_path_if_exists((root / "custom" / QUICK_START_GAMES_FOLDER).c_str()));
    // The page makes this same check before copying, so the next quick start would take the copy
    // path.
    EXPECT_EQ(quick_start_package_state(games, PRESET_QUICK_START_PACKAGE), QUICK_START_PACKAGE_READY);
    ADD_MANAGER_DIALOG* managers = managers_dialog();
    ASSERT_NE(managers, nullptr);

    // Cancelled, the set-up leaves a manager with a club outside every
    // league without it; the game stays loaded on the start screen.
    ASSERT_NE(managers->manager, nullptr);
    HUMAN_MANAGER* manager = managers->manager;
    manager->team_id = static_cast<TEAM*>(current_database->teams.get(0))->team_id;
    // League 0 together with a real club makes him a manager outside every league, the case in
    // which cancelling resets team_id to 0.
    manager->league_id = 0;
    EXPECT_EQ(page->handle(nullptr, ENTRY_CODE_MLB_MANAGER_CANCEL, 0), WM_RESULT_REMOVE_POPUP);
    EXPECT_EQ(manager->team_id, 0);
    EXPECT_TRUE(current_database->is_open);
    EXPECT_TRUE(wm_areas[WM_AREA_START]->shown);
}

}  // namespace
