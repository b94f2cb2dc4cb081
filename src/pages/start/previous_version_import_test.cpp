// The start screen's import of a league of the previous program version on
// the skinned bench: a league this program saved, its world.dat header set
// to the previous version, chosen, named, copied, converted and opened; the
// leagues of other versions and the names that cannot be used refused; a
// copy that does not load is reported and never converted.

#include "pages/start/entry_page.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "model/database/database_load.h"
#include "model/database/database_test_support.h"
#include "model/database/previous_version_import.h"
#include "model/exchange/dat_file_header.h"
#include "model/league/league.h"
#include "model/newgame/headless_new_game.h"
#include "model/newgame/new_game.h"
#include "model/player/player.h"
#include "model/text/text_engine.h"
#include "model/world/world.h"
#include "model/world/world_file.h"
#include "platform/local_user.h"
#include "platform/sys/message_box.h"
#include "ui/framework/app_requests.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/framework/file_chooser.h"
#include "ui/framework/message_box.h"
#include "ui/framework/text_box.h"
#include "ui/framework/text_entry_dialog.h"
#include "ui/ui_codes.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/wm_manager.h"

namespace {

namespace fs = std::filesystem;
using content_page_test::CONTENT_PAGE_BENCH;

// Reads in binary, so no newline translation alters the bytes. A file that cannot be opened gives
// an empty string and no failure, which is why the tests check existence separately where it
// matters.
std::string bytes_of(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Has the signature of the box answer provider and answers OK at once, whatever the title and text
// are.
int answer_ok(const char*, const char*)
{
    return MESSAGE_BOX_ANSWER_OK;
}

// The program version in the header of the folder's world.dat.
void set_world_program_version(const fs::path& folder, int32_t version)
{
    // Opened for reading and writing together, because writing alone would empty the file. A
    // missing world.dat is not created: the open fails and the write has no effect.
    std::fstream bytes(folder / "world.dat", std::ios::in | std::ios::out | std::ios::binary);
    // The version is the second four-byte word, behind the four bytes of the file's tag.
    // Everything before and after it keeps its value.
    bytes.seekp(4);
    bytes.write(reinterpret_cast<const char*>(&version), sizeof version);
}

// A world.dat with nothing but a header of that program version.
void write_bare_world(const fs::path& folder, int32_t version)
{
    // The result is 27 bytes: the four of the tag, five words of four bytes with the version
    // first, and three more. The folder is made if needed, and an existing world.dat is replaced.
    fs::create_directories(folder);
    std::ofstream world(folder / "world.dat", std::ios::binary);
    world.write("DUVA", 4);
    for (const int32_t word : {version, 7, 42, 58, 1})
        world.write(reinterpret_cast<const char*>(&word), sizeof(word));
    // Three bytes are fewer than one more word, so a reader that gets past the header runs out of
    // data.
    world.write("cut", 3);
}

// Gives each test its own saved games and its own folder of old leagues under root. A test goes
// through choose, then import_as, then shown_box. SetUp replaces several globals that outlive the
// fixture, and TearDown has to put them back for the tests that follow.
class PreviousVersionImportPage : public CONTENT_PAGE_BENCH {
protected:
    // As a member it is constructed before SetUp redirects the macro, and destroyed after
    // TearDown.
    SAVED_MACRO saved_games_macro{"$SAVEDGAMES"};

    void SetUp() override
    {
        CONTENT_PAGE_BENCH::SetUp();
        const fs::path data = installed_data_path();
        for (const char* sub : {"database", "text"})
            fs::copy(data / sub, root / "custom" / sub, fs::copy_options::recursive);
        // The default database files go over the folder copied just before. Without
        // overwrite_existing the copy would throw at the first file that is already there.
        fs::copy(data / "default_data" / "database_files" / "database", root / "custom" / "database",
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        saves = root / "saved";
        old_leagues = root / "duva13";
        fs::create_directories(saves);
        fs::create_directories(old_leagues);
        // From here the saved games macro stands for the test's own folder, so the tests can look
        // for imported leagues under saves.
        set_macro("$SAVEDGAMES", saves);
        set_macro("$MYAPPDATA", root / "custom");
        // Kept as a copy, because the next line resets the global user to default values. TearDown
        // writes the copy back.
        saved_user = local_user;
        local_user = LOCAL_USER();
        // The written versions are copied in before they are applied, so that each test starts
        // from the same ones, whatever ran earlier in the process.
        std::copy(world_class_versions_written, world_class_versions_written + WORLD_CLASS_VERSION_COUNT,
                  world_class_versions);
        apply_world_class_versions();
        loaded_data_version = WORLD_DATA_VERSION;
        set_message_box_answer_provider(answer_ok);
        // The bench's game is not the program's: nothing of it is saved.
        bench_game = current_database;
        // With no current game, a test can tell from this pointer alone whether an import opened
        // one. The bench's game waits in bench_game.
        current_database = nullptr;
        page = new ENTRY_PAGE();
        // A fatal failure here skips the test body, but TearDown still runs, so the globals
        // replaced above are restored either way.
        ASSERT_TRUE(page->is_registered());
        app_requests = APP_REQUESTS();
        // The helpers look only at the topmost popup. A start dialog, news or a notice of the
        // page's own would be taken for the popup under test, so these are switched off here and
        // in the next lines.
        app_requests.check_write_permissions = app_requests.show_start_dialog = false;
        page->ask_usage_tracking = page->news_pending = page->auto_login_pending = false;
        page->show_debug_notice = false;
        wm_current_area = WM_AREA_START;
        wm_areas[WM_AREA_START]->show(true);
    }
    void TearDown() override
    {
        // Dialogs go first, then the remaining popups from the last one down, while the start area
        // they are removed from still exists.
        wm_close_dialogs();
        while (wm_state.popups.count() > 0)
            wm_remove_popup(wm_areas[WM_AREA_START], wm_state.popups.last(), true);
        delete text_engine;
        // Cleared after the delete, so that nothing later in the process reaches the engine that
        // is gone.
        text_engine = nullptr;
        // A test may leave a game of its own in either pointer. The bench's game is spared,
        // because it becomes the current one again below.
        for (DATABASE* game : {current_database, creation_database}) {
            if (game && game != bench_game) {
                // Marked closed before the delete, so the destructor meets a game that is not
                // open.
                game->is_open = 0;
                delete game;
            }
        }
        creation_database = nullptr;
        current_database = bench_game;
        app_requests = APP_REQUESTS();
        set_message_box_answer_provider(nullptr);
        local_user = saved_user;
        // Put back before the base class tears down, as are the bench's game and the user.
        kept_versions.put_back();
        CONTENT_PAGE_BENCH::TearDown();
    }

    // Code 11, the folder chosen, code 12: the text of the box shown, or ""
    // when the name dialog opened.
    std::string choose(const fs::path& folder)
    {
        // Goes through the page's handler with the same codes the screen uses, so the chooser, the
        // version check and the box or name dialog are all the page's own work.
        EXPECT_EQ(page->handle(nullptr, ENTRY_CODE_IMPORT, 0), WM_RESULT_NONE);
        // The cast gives null both when no popup is shown and when the topmost one is of another
        // kind.
        auto* chooser = dynamic_cast<SELECT_FILE_DIALOG*>(wm_topmost_shown_popup());
        if (!chooser) {
            ADD_FAILURE() << "no file chooser";
            // Not an empty string, so a caller that expects the name dialog fails as well.
            return "no chooser";
        }
        EXPECT_STREQ(chooser->get_title(), "Select WORLD.DAT file from a DUVA 13 league folder...");
        // Sets the folder directly in place of browsing to it. The check fails here if the test
        // names a folder that does not exist.
        EXPECT_TRUE(chooser->current_folder.set_path_if_exists(folder.c_str()));
        page->handle(nullptr, ENTRY_CODE_IMPORT_CHOSEN, 0);
        frames(2);
        if (auto* dialog = dynamic_cast<ENTER_TEXT_DIALOG*>(wm_topmost_shown_popup())) {
            EXPECT_STREQ(dialog->get_title(), "Destination Game Name");
            return "";
        }
        return shown_box();
    }
    // The name typed into the name dialog, then "Import Now".
    int32_t import_as(const char* name)
    {
        // Looks for the name dialog itself and does not rely on the result of choose, since
        // shown_box also gives an empty string when no box is up.
        auto* dialog = dynamic_cast<ENTER_TEXT_DIALOG*>(wm_topmost_shown_popup());
        if (!dialog || !dialog->input) {
            ADD_FAILURE() << "no name dialog";
            // Returned without calling the handler when there is no dialog to type into.
            return -1;
        }
        // The text goes straight into the input box, so blanks at the ends and slashes arrive
        // exactly as the test wrote them.
        dialog->input->set_text(name);
        // The result is taken before the frames run, as the frames may change what is shown but
        // not what the handler answered.
        const int32_t result = page->handle(nullptr, ENTRY_CODE_IMPORT_NOW, 0);
        frames(2);
        return result;
    }
    static std::string shown_box()
    {
        // Sees only the topmost popup. A box without text and no box at all both give an empty
        // string.
        if (auto* box = dynamic_cast<MESSAGE_BOX*>(wm_topmost_shown_popup()))
            return box->text_box ? box->text_box->get_text() : "";
        return "";
    }
    // Needed between the cases of a loop: a box left open would be the topmost popup when the next
    // case looks for its chooser.
    void close_boxes()
    {
        wm_close_dialogs();
        while (wm_state.popups.count() > 0)
            wm_remove_popup(wm_areas[WM_AREA_START], wm_state.popups.last(), true);
        frames(1);
    }

    ENTRY_PAGE* page = nullptr;
    // Held apart so that TearDown can tell it from the games a test made.
    DATABASE* bench_game = nullptr;
    fs::path saves, old_leagues;
    LOCAL_USER saved_user;
    // Constructed with the fixture, so before SetUp overwrites the load versions.
    KEPT_LOAD_VERSIONS kept_versions;
};

// Covers the whole way of an import that succeeds: the copy, its conversion and save, the switch
// to the game screens, and the untouched source. It ends with a second import under the same name,
// which must leave the open game alone.
TEST_F(PreviousVersionImportPage, ALeagueOfThePreviousVersionIsCopiedConvertedAndOpened)
{
    // A small league this program saved, with a hidden player and a complex
    // size the previous version had, marked as the previous version's.
    HEADLESS_NEW_GAME_OPTIONS options;
    options.name = "Old";
    // One sub-league with one division of four teams keeps the new game and its save small.
    options.sub_leagues = 1;
    options.divisions = 1;
    options.teams = 4;
    options.inaugural_draft = false;
    HEADLESS_NEW_GAME_SUMMARY summary;
    std::string refusal;
    ASSERT_TRUE(run_headless_new_game(options, &summary, &refusal)) << refusal;
    DATABASE* old_game = current_database;
    ASSERT_NE(old_game, nullptr);
    ASSERT_TRUE(old_game->is_open);
    int32_t hidden_id = 0;
    // Stops at the first player that is not deleted, because hidden_id is then no longer 0. The id
    // is kept and not the pointer, since the import builds another database.
    for (int32_t i = 0; i < old_game->players.count && hidden_id == 0; ++i)
        if (auto* player = static_cast<PLAYER*>(old_game->players.get(i)); player && !player->deleted) {
            player->hidden = 1;
            hidden_id = player->id;
        }
    ASSERT_NE(hidden_id, 0);
    auto* top = static_cast<LEAGUE*>(old_game->world->leagues.get(0));
    ASSERT_NE(top, nullptr);
    // 120 is the value before the conversion; the imported league must show 50 below.
    top->intl_complex_limit = 120;
    // This writes the changes above to saves/Old.lg. The pointers into the old game are not used
    // after it.
    ASSERT_TRUE(save_and_close_loaded_game());
    const fs::path old_folder = old_leagues / "Old.lg";
    fs::copy(saves / "Old.lg", old_folder, fs::copy_options::recursive);
    // Leaves only the copy under old_leagues, so the import cannot find the league among the saved
    // games.
    fs::remove_all(saves / "Old.lg");
    // Done after the save, on the copy, because a save writes this program's own version.
    set_world_program_version(old_folder, 13);
    // Replaces the saved file with a text no save would write. The temporary stream closes at the
    // end of the statement, so the text is on disk before the import copies it.
    std::ofstream(old_folder / "storylines.dat") << "the previous version's stories";
    // Taken after the version was changed, so the comparison below covers the header as well as
    // the body.
    const std::string old_world = bytes_of(old_folder / "world.dat");

    ASSERT_EQ(choose(old_folder), "");
    // The blanks around the name must be dropped: the folder expected below is "New League.lg".
    EXPECT_EQ(import_as("  New League  "), WM_RESULT_CROSSFADE) << shown_box();

    ASSERT_NE(current_database, nullptr);
    EXPECT_STREQ(current_database->folder_name.c_str(), "New League.lg");
    EXPECT_TRUE(current_database->is_open);
    EXPECT_EQ(current_database->world->settings.game_just_created, 1);
    // Saved in this version's format; the old league is as it was.
    const fs::path imported = saves / "New League.lg";
    FOLDER imported_folder;
    ASSERT_TRUE(imported_folder.set_path_if_exists(imported.c_str()));
    EXPECT_EQ(check_dat_file_magic(&imported_folder), LOADABLE_WORLD_PROGRAM_VERSION);
    // The old stories were dropped before the load; the save writes this
    // version's.
    EXPECT_NE(bytes_of(imported / "storylines.dat"), "the previous version's stories");
    EXPECT_TRUE(fs::exists(old_folder / "storylines.dat"));
    EXPECT_EQ(bytes_of(old_folder / "world.dat"), old_world);
    // Converted.
    const PLAYER* hidden = current_database->get_player(hidden_id);
    // The hidden player may be gone altogether or still be there marked as deleted; both count as
    // converted.
    EXPECT_TRUE(!hidden || hidden->deleted);
    auto* converted = static_cast<LEAGUE*>(current_database->world->leagues.get(0));
    ASSERT_NE(converted, nullptr);
    EXPECT_EQ(converted->intl_complex_limit, 50);
    EXPECT_EQ(current_database->away_uniforms_enabled, 1);
    // The game screens took over.
    EXPECT_TRUE(wm_areas[WM_AREA_CONTENT]->shown);
    EXPECT_FALSE(wm_areas[WM_AREA_START]->shown);

    // The same name again is refused, and the open game stays.
    DATABASE* open_game = current_database;
    // The import left the content area showing, so the start screen is brought back before its
    // handler is used again.
    wm_current_area = WM_AREA_START;
    wm_areas[WM_AREA_START]->show(true);
    ASSERT_EQ(choose(old_folder), "");
    import_as("New League");
    // The folder of the first import now takes the name. The text of the box tells this refusal
    // from others.
    EXPECT_EQ(shown_box(), "This game name already exists!");
    EXPECT_EQ(current_database, open_game);
    EXPECT_TRUE(open_game->is_open);
}

// Works from the earliest refusal to the latest: by version or missing world.dat when the folder
// is chosen, by name in the dialog, and by the place of the folder at the very end.
TEST_F(PreviousVersionImportPage, OnlyThePreviousVersionAndAUsableNameGetThrough)
{
    // 12 and 14 are the neighbours of the accepted 13, so a check that admitted older or newer
    // versions would show here.
    write_bare_world(old_leagues / "Twelve.lg", 12);
    write_bare_world(old_leagues / "Fourteen.lg", 14);
    fs::create_directories(old_leagues / "Empty.lg");
    const struct {
        const char* folder;
        const char* text;
    } refused[] = {
        {"Twelve.lg", "DUVA cannot import this saved game because it was saved with DUVA 12. This version of DUVA can "
                      "only import saved games with version #13."},
        {"Fourteen.lg", "DUVA cannot import this saved game because it was saved with DUVA 14. This version of DUVA "
                        "can only import saved games with version #13."},
        {"Empty.lg", "There is no world.dat of a DUVA league in this folder, or it cannot be read."},
    };
    for (const auto& r : refused) {
        // The refusal comes as soon as the folder is chosen. Had the name dialog opened, choose
        // would return an empty string.
        EXPECT_EQ(choose(old_leagues / r.folder), r.text) << r.folder;
        close_boxes();
    }
    EXPECT_TRUE(fs::is_empty(saves)) << "nothing is made for a refused league";

    // A cancelled chooser is gone: a late "Confirm" does nothing.
    EXPECT_EQ(page->handle(nullptr, ENTRY_CODE_IMPORT, 0), WM_RESULT_NONE);
    ASSERT_NE(dynamic_cast<SELECT_FILE_DIALOG*>(wm_topmost_shown_popup()), nullptr);
    // The handler only answers that the popup is to be removed. The test calls it directly, so
    // close_boxes does the removing.
    EXPECT_EQ(page->handle(nullptr, ENTRY_CODE_LOAD_DIALOG_CLOSED, 0), WM_RESULT_REMOVE_POPUP);
    close_boxes();
    EXPECT_EQ(page->handle(nullptr, ENTRY_CODE_IMPORT_CHOSEN, 0), WM_RESULT_NONE);
    EXPECT_EQ(wm_topmost_shown_popup(), nullptr);

    // A name that would leave the saved games, or names one there, is
    // refused before anything is copied.
    write_bare_world(old_leagues / "Thirteen.lg", 13);
    // An empty folder is enough to take the name, and lets the check below notice a single file
    // copied into it.
    fs::create_directories(saves / "Taken.lg");
    const struct {
        const char* name;
        const char* text;
    } names[] = {
        {"../Outside", "Please enter a name of letters, digits and blanks that does not begin with a dot."},
        {" Taken ", "This game name already exists!"},
    };
    for (const auto& n : names) {
        // The league has the right version, so each case reaches the name dialog and only the name
        // can be refused.
        ASSERT_EQ(choose(old_leagues / "Thirteen.lg"), "") << n.name;
        EXPECT_EQ(import_as(n.name), WM_RESULT_NONE) << n.name;
        EXPECT_EQ(shown_box(), n.text) << n.name;
        close_boxes();
    }
    // " Taken " was trimmed to the existing name, and nothing was copied into that folder.
    EXPECT_TRUE(fs::is_empty(saves / "Taken.lg"));
    // Joined to the saved games, "../Outside" would have led to this folder beside them.
    EXPECT_FALSE(fs::exists(root / "Outside.lg"));
    EXPECT_EQ(current_database, nullptr);

    // The saved games chosen as the league's folder would be copied into
    // themselves.
    write_bare_world(saves, 13);
    // With a header of version 13 the saved games folder itself passes the first check. The
    // refusal can only come with the name, as the target saves/Nested.lg would lie inside the
    // source.
    ASSERT_EQ(choose(saves), "");
    EXPECT_EQ(import_as("Nested"), WM_RESULT_NONE);
    EXPECT_NE(shown_box().find("holds the saved games"), std::string::npos) << shown_box();
    EXPECT_FALSE(fs::exists(saves / "Nested.lg"));
}

// The header passes the version check, so the copy is made and only the load fails. The copy must
// then stay byte for byte what it was, and no game may remain open.
TEST_F(PreviousVersionImportPage, ACopyThatDoesNotLoadIsReportedAndNeverConverted)
{
    // The previous version's header over a world cut short.
    write_bare_world(old_leagues / "Broken.lg", 13);
    const std::string old_world = bytes_of(old_leagues / "Broken.lg" / "world.dat");
    ASSERT_EQ(choose(old_leagues / "Broken.lg"), "");
    // A rebuild of the start page, where a successful import answers with a crossfade to the game
    // screens.
    EXPECT_EQ(import_as("Broken"), WM_RESULT_REBUILD_PAGE);
    EXPECT_EQ(shown_box(),
              "The loading of the database failed. It is either corrupt or a save-game from an old version.");
    EXPECT_EQ(current_database, nullptr) << "the game that did not load is gone";
    EXPECT_TRUE(fs::exists(saves / "Broken.lg" / "world.dat")) << "its folder stays";
    // A conversion ends in a save, which would have changed these bytes.
    EXPECT_EQ(bytes_of(saves / "Broken.lg" / "world.dat"), old_world) << "nothing was written over it";
    EXPECT_EQ(bytes_of(old_leagues / "Broken.lg" / "world.dat"), old_world);
    EXPECT_TRUE(wm_areas[WM_AREA_START]->shown);
}

}  // namespace
