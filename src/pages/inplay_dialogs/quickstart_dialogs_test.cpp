// The two quick-start dialogs over a real saved game: the load dialog's
// proposed name, packages and "Create Game" state; a package made into a
// new game that opens the managers dialog without the package's managers
// and hands the new manager his team; the save dialog's refusals and its
// description read back line by line.

#include "pages/inplay_dialogs/load_quickstart_dialog.h"
#include "pages/inplay_dialogs/save_quickstart_dialog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/database/database_files.h"
#include "model/database/database_load.h"
#include "model/database/database_test_support.h"
#include "model/database/frame_requests.h"
#include "model/database/status_notice.h"
#include "model/page_ids.h"
#include "model/newgame/quick_start_package.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/text/text_engine.h"
#include "model/world/park.h"
#include "model/world/world.h"
#include "model/world/world_file.h"
#include "pages/setup_dialogs/add_manager_dialog.h"
#include "platform/config_file.h"
#include "platform/local_user.h"
#include "ui/framework/dialog_ports.h"
#include "ui/framework/dialog_test_support.h"
#include "ui/framework/message_box.h"
#include "ui/framework/lower_area_page.h"
#include "ui/framework/text_box.h"
#include "ui/framework/upper_area_page.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/grid.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/script.h"
#include "ui/wm/text_edit.h"
#include "ui/wm/wm_manager.h"

namespace {

namespace fs = std::filesystem;

// Reads in binary so line ends are compared just as they were written. A file that can't be opened
// gives an empty string, which then fails the comparison with the expected text instead of
// throwing.
std::string read_file(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Gives each test its own folders and a small saved game as the current database, and puts the
// replaced globals back afterwards. Tests reach files through saves and games, and the program
// reaches the same places through its path macros.
class QuickstartDialogs : public dialog_test::SKINNED_BENCH {
protected:
    SAVED_MACRO saved_games_macro{"$SAVEDGAMES"};

    void SetUp() override
    {
        // The base bench goes first, as the lines below build on its root folder.
        SKINNED_BENCH::SetUp();
        // A notice or a page request an earlier test left (a played
        // league's mail, say) would open its page over the new game's.
        status_notice = STATUS_NOTICE();
        clear_frame_requests();
        const fs::path installed = installed_data_path();
        for (const char* sub : {"database", "text"})
            fs::copy(installed / sub, root / "custom" / sub, fs::copy_options::recursive);
        saves = root / "saved";
        // The games folder lies below the folder that $MYAPPDATA is set to, so packages the
        // program writes can be checked here by path.
        games = root / "custom" / QUICK_START_GAMES_FOLDER;
        fs::create_directories(saves);
        fs::create_directories(games);
        set_macro("$SAVEDGAMES", saves);
        set_macro("$MYAPPDATA", root / "custom");
        // The user, the load versions and the current database are all kept before
        // make_source_game runs, because it overwrites the last two.
        saved_user = local_user;
        local_user = LOCAL_USER();
        kept_versions = KEPT_LOAD_VERSIONS();
        earlier_current = current_database;
        register_setup_dialogs();
        // A failed ASSERT inside the helper only returns from the helper, but GoogleTest then
        // skips the test body and still runs TearDown.
        make_source_game();
    }
    // Takes things down from the screen inwards: dialogs and popups go while the database they may
    // point into still exists, then the text engine, then the database, and the saved globals come
    // back last.
    void TearDown() override
    {
        wm_close_dialogs();
        // Removes from the top until none is left, so popups the dialogs opened above themselves
        // are covered too.
        while (wm_state.popups.count() > 0)
            wm_remove_popup(wm_areas[WM_AREA_CONTENT], wm_state.popups.last(), true);
        delete text_engine;
        text_engine = nullptr;
        // Deletes whatever is current by now, which is the source game or the new game a test has
        // created in its place. The member game is not used here, since creation may already have
        // closed that one.
        if (current_database) {
            current_database->is_open = 0;
            delete current_database;
        }
        // Only after the delete, otherwise the earlier test's database would be the one destroyed.
        current_database = earlier_current;
        kept_versions.put_back();
        local_user = saved_user;
        add_manager_dialog_answers.clear();
        SKINNED_BENCH::TearDown();
    }
    // A saved game of two clubs, one run by its manager.
    void make_source_game()
    {
        // From here current_database is what keeps the object for TearDown; game is a second
        // pointer to it for the tests.
        game = new DATABASE("Source.lg");
        current_database = game;
        ASSERT_TRUE(set_up_database_folders(game));
        ASSERT_TRUE(construct_database(game));
        loaded_data_version = WORLD_DATA_VERSION;
        // Makes the class versions those this program writes, as if a file of the current data
        // version had just been loaded. KEPT_LOAD_VERSIONS undoes this in TearDown.
        std::copy(world_class_versions_written, world_class_versions_written + WORLD_CLASS_VERSION_COUNT,
                  world_class_versions);
        apply_world_class_versions();
        for (const char* name : {"Brindle", "Ashford"}) {
            TEAM* team = new TEAM();
            team->name.set(name);
            team->nickname.set("Owls");
            game->add_team(team);
        }
        game->set_park(new PARK());
        game->add_player(new PLAYER());
        auto* manager = new HUMAN_MANAGER();
        game->add_human_manager(manager);
        DATABASE::add_first_name(game, "Orla");
        DATABASE::add_last_name(game, "Vance");
        manager->set_first_name(game, "Orla");
        manager->set_last_name(game, "Vance");
        // This link between club and manager is what the creation test later expects to be missing
        // in the new game.
        static_cast<TEAM*>(game->teams.get(0))->set_human_manager(manager);
        game->is_open = 1;
        // Writing the game to disk also makes the name "Source" a taken one, which the creation
        // test relies on for its refusal.
        ASSERT_TRUE(game->save_database(false));
    }
    // A template so that the caller gets the concrete dialog type back and can read its members.
    // The popup is handed to the window manager, and tests remove it through wm_remove_popup or
    // leave it to TearDown. The three frames give it time to build and lay itself out before
    // anything is checked.
    template <class DIALOG>
    DIALOG* open(DIALOG* dialog)
    {
        wm_add_popup(dialog, wm_areas[WM_AREA_CONTENT], false);
        dialog->show(true);
        frames(3);
        return dialog;
    }
    static std::string text_of(WM_SCREEN_OBJECT* object)
    {
        if (auto* script = dynamic_cast<WM_SCRIPT*>(object))
            return script->get_text() ? script->get_text() : "";
        if (auto* button = dynamic_cast<WM_BUTTON*>(object))
            return button->get_text() ? button->get_text() : "";
        return "";
    }
    std::vector<std::string> list_rows(LOAD_QUICKSTART_DIALOG* dialog) const
    {
        std::vector<std::string> rows;
        for (int32_t r = 0; r < dialog->list_grid->row_count; ++r)
            rows.push_back(text_of(dialog->list_grid->get_cell_object(GRID_COLUMN{0}, GRID_ROW{r})));
        return rows;
    }
    // A dialog without the button counts as not enabled, so the result can be used without a null
    // check.
    static bool create_enabled(DIALOG_BASE* dialog)
    {
        WM_BUTTON* create = dialog->find_button(LOAD_QUICKSTART_CODE_CREATE);
        return create && create->enabled;
    }
    // The topmost message box's text; "" without one.
    static std::string box_text()
    {
        // Popups are walked from the top down, so with several message boxes the newest one
        // answers. Other dialogs in between are passed over.
        for (int32_t i = wm_state.popups.count() - 1; i >= 0; --i)
            if (auto* box = dynamic_cast<MESSAGE_BOX*>(wm_state.popups.at(i)))
                return box->text_box ? box->text_box->get_text() : "";
        return "";
    }

    fs::path saves, games;
    // The source game. A test that lets the program close it has to set this to null and go on
    // with current_database.
    DATABASE* game = nullptr;
    DATABASE* earlier_current = nullptr;
    LOCAL_USER saved_user;
    KEPT_LOAD_VERSIONS kept_versions;
};

// Sets up one complete package, one folder that holds just a description, and two taken game
// names, then moves the selection back and forth to see the Create button follow it.
TEST_F(QuickstartDialogs, TheLoadDialogProposesAFreeNameAndOffersOnlyAReadyPackage)
{
    ASSERT_EQ(save_game_as_quick_start(game, "Majors", "The major leagues of 2016.\nThirty clubs."),
              QUICK_START_DONE);
    // Without a world file beside the description, this entry has to be listed but not offered for
    // creation.
    fs::create_directories(games / "Placeholder.quick");
    std::ofstream(games / "Placeholder.quick" / QUICK_START_DESCRIPTION_FILE) << "A league from the add-ons.\n";
    // With "New Game" and "New Game 2" both on disk, the first free proposal is "New Game 3".
    fs::create_directories(saves / "New Game.lg");
    fs::create_directories(saves / "New Game 2.lg");

    auto* dialog = open(new LOAD_QUICKSTART_DIALOG());
    EXPECT_STREQ(dialog->new_game_name.c_str(), "New Game 3");
    ASSERT_NE(dialog->name_edit, nullptr);
    EXPECT_STREQ(dialog->name_edit->get_text(), "New Game 3");
    ASSERT_EQ(dialog->entries.size(), 2u);
    // The index of the package in the list, so 1 - majors below is the index of the placeholder.
    const int32_t majors = 0;
    EXPECT_EQ(dialog->entries, (std::vector<std::string>{"Majors.quick", "Placeholder.quick"}));
    EXPECT_EQ(dialog->selected_entry, majors) << "the shipped league is preselected";
    EXPECT_TRUE(dialog->ready);
    EXPECT_TRUE(create_enabled(dialog));
    // The text was saved without a final line break and comes back with one after each line.
    EXPECT_EQ(dialog->description, "The major leagues of 2016.\nThirty clubs.\n");
    EXPECT_TRUE(dialog_test::snapshot("load_quickstart_dialog", dialog_test::rect_of(dialog)));

    // The placeholder: its note first, and nothing to create.
    EXPECT_EQ(LOAD_QUICKSTART_DIALOG::handle_callback(dialog->list_grid, dialog, 1 - majors), 0);
    frames(2);
    EXPECT_FALSE(dialog->ready);
    EXPECT_FALSE(create_enabled(dialog));
    EXPECT_TRUE(dialog_test::snapshot("load_quickstart_dialog_not_ready", dialog_test::rect_of(dialog)));
    ASSERT_NE(dialog->description_view, nullptr);
    const std::string shown = dialog->description_view->get_text();
    // A result of 0 from rfind with start 0 means the text begins with the note; a later
    // occurrence would not count.
    EXPECT_EQ(shown.rfind("+++++ This quickstart game must be loaded", 0), 0u) << shown;
    EXPECT_NE(shown.find("+++++\n\nA league from the add-ons.\n"), std::string::npos) << shown;

    // Back on the package: an empty name disables Create, a typed one enables it.
    LOAD_QUICKSTART_DIALOG::handle_callback(dialog->list_grid, dialog, majors);
    frames(2);
    EXPECT_TRUE(create_enabled(dialog));
    type_into(dialog->name_edit, "");
    EXPECT_FALSE(create_enabled(dialog));
    type_into(dialog->name_edit, "Mine");
    EXPECT_STREQ(dialog->new_game_name.c_str(), "Mine");
    EXPECT_TRUE(create_enabled(dialog));
}

// Lives outside the struct because the counting lambda captures nothing.
int style_sheet_installs = 0;

// The report pages' style sheet installer counted, and the one before put
// back however the test ends.
struct COUNTED_STYLE_SHEETS {
    // Initialised before the constructor's body runs, so it holds the services from before the
    // replacement.
    DATABASE_LOAD_SERVICES kept = registered_database_load_services();
    COUNTED_STYLE_SHEETS()
    {
        style_sheet_installs = 0;
        // Starts from a copy so that only the style sheet service is replaced and the others go on
        // working.
        DATABASE_LOAD_SERVICES counted = kept;
        // Counts the call and reports success in one expression, as the count is above zero after
        // the increment.
        counted.install_style_sheet = [](DATABASE*) { return ++style_sheet_installs > 0; };
        set_database_load_services(counted);
    }
    ~COUNTED_STYLE_SHEETS() { set_database_load_services(kept); }
    // A copy would put the services back a second time when destroyed, perhaps while the original
    // is still counting.
    COUNTED_STYLE_SHEETS(const COUNTED_STYLE_SHEETS&) = delete;
    COUNTED_STYLE_SHEETS& operator=(const COUNTED_STYLE_SHEETS&) = delete;
};

// Follows one creation from package to play: a refused name, the new game on disk, the manager
// dialog, and at last the game screens with the start screen gone.
TEST_F(QuickstartDialogs, ANewGameStartsWithTheManagerSetUpInPlaceOfThePackagesManagers)
{
    // The package's settings say its style sheet is current: the new game
    // installs this program's sheet and pictures all the same.
    ASSERT_NE(game->settings_file, nullptr);
    // The setting must be saved before the package is made, so that the package carries it along.
    ASSERT_TRUE(game->settings_file->set_int("styles_css_version", FILE_VERSION_STYLES_CSS));
    ASSERT_TRUE(game->settings_file->save_cache());
    ASSERT_EQ(save_game_as_quick_start(game, "Majors", "d"), QUICK_START_DONE);
    fs::create_directories(root / "custom" / "templates" / "images");
    std::ofstream(root / "custom" / "templates" / "images" / "quick_banner.png") << "a picture";
    COUNTED_STYLE_SHEETS style_sheets;
    // Noted now as a plain number, because the team object goes away with the source game.
    const int32_t held_team = static_cast<TEAM*>(game->teams.get(0))->team_id;
    auto* dialog = open(new LOAD_QUICKSTART_DIALOG());
    ASSERT_TRUE(create_enabled(dialog));

    // The name of a game that exists already is refused, and nothing moves.
    type_into(dialog->name_edit, "Source");
    // A return of 0 keeps the dialog open, whereas WM_RESULT_REMOVE_POPUP would ask for its
    // removal.
    EXPECT_EQ(dialog->press_button(DIALOG_BUTTON_POSITIVE), 0);
    frames(2);
    EXPECT_EQ(box_text(), "This game name already exists!");
    EXPECT_EQ(current_database, game);
    // The message box has to go before the next attempt, or box_text would still find it after a
    // successful creation.
    wm_remove_popup(dialog, wm_state.popups.last(), true);
    frames(2);

    type_into(dialog->name_edit, "Fresh");
    EXPECT_EQ(dialog->press_button(DIALOG_BUTTON_POSITIVE), 0);
    frames(4);
    ASSERT_NE(current_database, nullptr);
    EXPECT_EQ(box_text(), "");
    game = nullptr;  // saved and closed by the creation
    EXPECT_STREQ(current_database->folder_name.c_str(), "Fresh.lg");
    EXPECT_TRUE(fs::exists(saves / "Fresh.lg" / "world.dat"));
    EXPECT_EQ(current_database->world->settings.game_just_created, 1);
    EXPECT_EQ(current_database->get_team(held_team)->human_id, 0) << "the package's manager is gone";
    // Exactly one install, although the package's own setting claims that the sheet is current.
    EXPECT_EQ(style_sheet_installs, 1);
    EXPECT_EQ(read_file(saves / "Fresh.lg" / "news" / "html" / "images" / "quick_banner.png"), "a picture");

    auto* managers = dynamic_cast<ADD_MANAGER_DIALOG*>(wm_state.popups.last());
    ASSERT_NE(managers, nullptr);
    EXPECT_STREQ(managers->get_title(), "SET UP YOUR MANAGER");
    EXPECT_TRUE(managers->setup_mode);
    // Only the manager being set up is there; the one from the source game was not carried over.
    ASSERT_EQ(current_database->human_managers.count, 1);
    EXPECT_STREQ(managers->first_name_text.c_str(), "Jim");
    // The package's club is free again; the new manager takes it.
    ASSERT_NE(managers->manager, nullptr);
    // The team is set on the object directly, which stands in for picking it in the dialog.
    managers->manager->team_id = held_team;
    EXPECT_EQ(managers->press_button(DIALOG_BUTTON_POSITIVE), WM_RESULT_REMOVE_POPUP);
    // Accepting the manager sets this flag on the load dialog below, and the frames that follow
    // act on it.
    EXPECT_TRUE(dialog->go_to_game);
    const HUMAN_MANAGER* mine = managers->manager;
    EXPECT_EQ(current_database->get_team(held_team)->human_id, mine->id);
    EXPECT_FALSE(mine->new_manager);
    EXPECT_NE(mine->picture_status, 0) << "the new manager's picture is worked out at once";

    // The next frame leaves both dialogs for the game screens, on the new
    // manager's home page.
    wm_remove_popup(dialog, managers, true);
    // The bars and the content each in their own part of the screen.
    wm_areas[WM_AREA_TOP_BAR]->move_to(0, 0);
    wm_areas[WM_AREA_TOP_BAR]->resize(1024, 154, false);
    wm_areas[WM_AREA_CONTENT]->move_to(0, 160);
    // The top bar ends at 154 and the content covers 160 to 720, so the two areas don't overlap.
    wm_areas[WM_AREA_CONTENT]->resize(1024, 560, false);
    new UPPER_AREA_PAGE();
    new LOWER_AREA_PAGE();
    // Shown on purpose, so that finding it hidden later proves the change to the game screens took
    // place.
    wm_areas[WM_AREA_START]->show(true);
    // The crossfade into the game screens and the dialog's fade end by the
    // clock.
    wm_test::WM_TEST_BENCH::step_clock(10);
    frames(30);
    // Stops the clock stepping again once the fades have had their 30 frames.
    wm_test::WM_TEST_BENCH::step_clock(0);
    EXPECT_EQ(wm_state.popups.count(), 0) << "no dialog stays over the game, not even unseen";
    EXPECT_FALSE(wm_areas[WM_AREA_START]->shown);
    for (int32_t area : {WM_AREA_TOP_BAR, WM_AREA_CONTENT, WM_AREA_ICON_BAR})
        EXPECT_TRUE(wm_areas[area]->shown) << "area " << area;
    EXPECT_EQ(get_area_page_id(WM_AREA_CONTENT), MANAGER_HOME_PAGE_ID);
    EXPECT_EQ(current_database->active_human_manager, mine);
    // Only one load dialog may exist at a time, so success here shows that the first one gave up
    // its place when it closed.
    EXPECT_TRUE(open_load_quickstart_dialog()) << "another quick start can be opened";
    wm_close_dialogs();
    // Drops pages still waiting in any area before TearDown deletes the database.
    for (int32_t i = 0; i < wm_area_count; ++i)
        wm_clear_page_slot(true, &wm_areas[i]->pending_slot());
}

// Refuses the same taken name twice, then saves under a free name from the same open dialog, to
// show that a refusal leaves the dialog usable.
TEST_F(QuickstartDialogs, TheSaveDialogRefusesATakenNameEveryTimeAndKeepsTheDescriptionsLines)
{
    auto* dialog = open(new SAVE_QUICKSTART_DIALOG());
    EXPECT_STREQ(dialog->quickstart_name.c_str(), "My Quickstart");
    ASSERT_NE(dialog->save_button, nullptr);
    EXPECT_TRUE(dialog->save_button->enabled) << "both initial texts are there";
    EXPECT_TRUE(dialog_test::snapshot("save_quickstart_dialog", dialog_test::rect_of(dialog)));

    ASSERT_NE(dialog->description_box, nullptr);
    dialog->description_box->set_text("");
    // The handler is called by hand after set_text, to pass on the change as an edit by the user
    // would.
    SAVE_QUICKSTART_DIALOG::handle_callback(dialog->description_box, dialog, SAVE_QUICKSTART_CODE_DESCRIPTION);
    EXPECT_FALSE(dialog->save_button->enabled);
    dialog->description_box->set_text("Two clubs.\nOne of them is yours.");
    SAVE_QUICKSTART_DIALOG::handle_callback(dialog->description_box, dialog, SAVE_QUICKSTART_CODE_DESCRIPTION);
    EXPECT_TRUE(dialog->save_button->enabled);

    // The name is taken only after the dialog has opened, so the check has to happen at saving and
    // not just when the dialog proposes a name.
    ASSERT_EQ(save_game_as_quick_start(game, "My Quickstart", "taken"), QUICK_START_DONE);
    // The second pass would catch a dialog that refuses once and then overwrites.
    for (int attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE(attempt);
        EXPECT_EQ(dialog->save_package(), 0);
        frames(2);
        EXPECT_EQ(box_text(), "This quickstart game already exists!");
        wm_remove_popup(dialog, wm_state.popups.last(), true);
        frames(2);
    }
    // The earlier package still has its own description, so neither attempt wrote over it.
    EXPECT_EQ(read_file(games / "My Quickstart.quick" / QUICK_START_DESCRIPTION_FILE), "taken");

    dialog->quickstart_name.set("Two Clubs");
    EXPECT_EQ(dialog->save_package(), WM_RESULT_REMOVE_POPUP);
    FOLDER packages;
    ASSERT_TRUE(quick_start_games_folder(&packages, false));
    // Read through the program's own reader, which returns both lines with a break after the last
    // one, as in the load dialog.
    EXPECT_EQ(read_quick_start_description(packages, "Two Clubs.quick"), "Two clubs.\nOne of them is yours.\n");
    EXPECT_TRUE(fs::exists(games / "Two Clubs.quick" / "world.dat"));
}

}  // namespace

namespace {

// The top bar's game menu and the start screen open the dialogs by name.
TEST_F(QuickstartDialogs, BothDialogsOpenByTheirNames)
{
    // The names are registered here because the loop opens the dialogs through open_screen_port
    // and not through their classes.
    register_quickstart_dialogs();
    for (const char* name : {"LOAD_QUICKSTART_DIALOG", "SAVE_QUICKSTART_DIALOG"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(open_screen_port(name, 0));
        frames(2);
        auto* dialog = dynamic_cast<DIALOG_BASE*>(wm_state.popups.last());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(std::string(dialog->get_title()).find("QUICKSTART") != std::string::npos, true)
            << dialog->get_title();
        // Each dialog is removed before the next round, so the last popup is the one just opened.
        wm_remove_popup(wm_areas[WM_AREA_CONTENT], dialog, true);
        frames(2);
    }
    // Only one load dialog at a time: its answers have one place to go.
    ASSERT_TRUE(open_load_quickstart_dialog());
    // The dialog from the line above is still open, so the second request is turned down. TearDown
    // closes the first.
    EXPECT_FALSE(open_load_quickstart_dialog());
}

}  // namespace
