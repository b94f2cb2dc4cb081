/*
 * Each test saves a small league into a temporary folder, opens it with load_database and checks
 * the result code, the message boxes, the progress texts and the loaded records. SetUp points the
 * path macros at that folder, keeps the program's global state and installs callbacks that record
 * boxes and steps; TearDown puts the state back and removes the folder. The load() helper replaces
 * the game held by the fixture, so a pointer taken from an earlier load is dead after the next
 * one. Freeing an open game saves it, so tests that change or compare league files must free the
 * loaded game first.
 */
#include "model/database/database_load.h"
#include "model/database/database_test_support.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "model/database/database.h"
#include "model/database/accounts_data.h"
#include "model/database/database_files.h"
#include "model/database/saved_games.h"
#include "model/exchange/dat_file_header.h"
#include "model/pictures/baseball_cards.h"
#include "model/staff/human_manager.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/text/text_engine.h"
#include "model/world/park.h"
#include "model/world/world.h"
#include "model/world/world_file.h"
#include "platform/config_file.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "platform/folder_tree.h"
#include "platform/kelm_string.h"
#include "platform/ptrarray.h"
#include "platform/sys/message_box.h"

namespace fs = std::filesystem;

namespace {

// Every box shown, as "caption|text". It is global because the box and progress callbacks are
// plain functions with no context argument; load() empties it, so the contents belong to the
// latest load.
std::vector<std::string> boxes;
// Each progress text with the string minimum in force when it was shown.
std::vector<std::pair<std::string, int32_t>> steps;

// The offer to repair a game that does not read is declined.
int record_box(const char* caption, const char* text)
{
    // Null becomes an empty text, because building a std::string from a null pointer is undefined.
    std::string title = caption ? caption : "";
    boxes.push_back(title + "|" + (text ? text : ""));
    // Cancel goes only to the box titled "Database Problem". A load that fails while reading
    // therefore shows two boxes, the error and then this offer, and ends with
    // LOAD_RESULT_RESTORE_DECLINED.
    return title == "Database Problem" ? MESSAGE_BOX_ANSWER_CANCEL : MESSAGE_BOX_ANSWER_OK;
}

bool dialog_open()
{
    // No window exists in the tests; answering true presents the progress dialog as open for the
    // whole load.
    return true;
}

void record_step(const char* text, int32_t)
{
    // The minimum has to be captured at this moment. Once the load returns it is 50 again, and the
    // value of 1 that held during "Loading teams" could no longer be seen.
    steps.emplace_back(text ? text : "", default_string_minimum);
}

// Reports success without writing a file, which is enough for the load to record the style sheet's
// version in db.cfg.
bool style_sheet_installed(DATABASE*)
{
    return true;
}

// Owns the temporary folder and at most one loaded game. The game under test is also
// current_database, as load_database expects of its callers, so the two pointers must be set and
// cleared together.
class DatabaseLoad : public ::testing::Test {
protected:
    // As members, these are built before SetUp registers the temporary folders and destroyed only
    // after TearDown has freed the game that uses them.
    SAVED_MACRO saved_custom_data{"$MYCUSTDATA"};
    SAVED_MACRO saved_app_data{"$MYAPPDATA"};
    SAVED_MACRO saved_games_macro{"$SAVEDGAMES"};
    SAVED_MACRO saved_html{"$HTML"};

    void SetUp() override
    {
        const char* home = std::getenv("DUVA_HOME");
        // DUVA_HOME is taken only when it is set and not empty; otherwise the folder goes below
        // /tmp.
        fs::path base = home && home[0] ? home : "/tmp";
        fs::create_directories(base);
        std::string pattern = (base / "database_load_XXXXXX").string();
        std::vector<char> name(pattern.begin(), pattern.end());
        // mkdtemp replaces the six X characters in place, so it needs a writable buffer that ends
        // in a null byte; the characters copied from the string do not include one.
        name.push_back('\0');
        ASSERT_NE(mkdtemp(name.data()), nullptr);
        root = name.data();
        fs::create_directories(root / "saved_games");
        fs::create_directories(root / "custdata");
        // The tests work on a copy of the installed data, since some of them add files to the data
        // folder. Both data macros below point at this one copy.
        fs::path installed = installed_data_path();
        for (const char* sub : {"database", "text", "pictures", "ballcaps", "templates"})
            fs::copy(installed / sub, root / "custdata" / sub, fs::copy_options::recursive);
        register_macro("$SAVEDGAMES", root / "saved_games");
        register_macro("$MYCUSTDATA", root / "custdata");
        register_macro("$MYAPPDATA", root / "custdata");
        league = root / "saved_games" / "Fixture.lg";

        // From here the globals that a load or the tests overwrite are kept for TearDown, so that
        // the order in which tests run makes no difference.
        saved_version = loaded_data_version;
        saved_load_result = last_load_result;
        std::copy(world_class_versions, world_class_versions + WORLD_CLASS_VERSION_COUNT, saved_classes);
        saved_hooks = registered_progress_dialog_hooks();
        PROGRESS_DIALOG_HOOKS hooks;
        hooks.is_open = dialog_open;
        hooks.set_text = record_step;
        set_progress_dialog_hooks(hooks);
        boxes.clear();
        steps.clear();
        set_message_box_answer_provider(record_box);
        saved_league_id = current_league_id;
        saved_team_id = current_team_id;
        current_league_id = 0;
        current_team_id = 0;
        // Comes last because the game folder is made below $SAVEDGAMES: with the macro not yet
        // registered, the fixture would not land in the temporary folder.
        write_fixture();
    }

    void TearDown() override
    {
        // The loads made the program's text engine; later tests start without it.
        delete text_engine;
        text_engine = nullptr;
        // The game is freed while current_database still names it and the league folder still
        // exists, because its destructor may save. Removing the folder therefore has to stay the
        // last step.
        delete loaded;
        current_database = nullptr;
        set_database_load_services(DATABASE_LOAD_SERVICES());
        set_message_box_answer_provider(nullptr);
        set_progress_dialog_hooks(saved_hooks);
        loaded_data_version = saved_version;
        last_load_result = saved_load_result;
        std::copy(saved_classes, saved_classes + WORLD_CLASS_VERSION_COUNT, world_class_versions);
        apply_world_class_versions();
        current_league_id = saved_league_id;
        current_team_id = saved_team_id;
        // Reset to 0, not to a kept value: a flag left set by one load would make the readers of
        // the next one convert data that is already current.
        converted_data_pending = 0;
        fs::remove_all(root);
    }

    static void register_macro(const char* name, const fs::path& path)
    {
        FOLDER folder;
        // The folder must exist before it can be registered, so callers create it first.
        ASSERT_TRUE(folder.set_path_if_exists(path.c_str()));
        add_path_macro(name, &folder);
    }

    // NO_MANAGER writes a league without any human manager; the other two differ only in
    // commissioner mode.
    enum FIXTURE_MANAGER { NO_MANAGER, GENERAL_MANAGER, COMMISSIONER };

    // A small game saved the way the game saves one: two teams and a park in
    // their list files, the world behind its header; on request an online
    // league, a manager and a custom database folder.
    void write_fixture(bool online = false, FIXTURE_MANAGER manager_kind = NO_MANAGER,
                       const fs::path& custom_database_folder = fs::path())
    {
        // This database serves only to write the files and is gone when the function returns, so
        // what a test loads later comes from disk alone.
        DATABASE source("Fixture.lg");
        ASSERT_TRUE(set_up_database_folders(&source));
        ASSERT_TRUE(construct_database(&source));
        source.world->settings.online_league_mode = online ? 1 : 0;
        if (manager_kind != NO_MANAGER) {
            HUMAN_MANAGER* manager = new HUMAN_MANAGER();
            manager->set_commissioner_mode(manager_kind == COMMISSIONER);
            source.add_human_manager(manager);
            // The world names its active manager by id, not by pointer, so the number has to match
            // the one manager added above.
            source.world->settings.active_manager_id = 1;
        }
        if (!custom_database_folder.empty()) {
            source.custom_folders[0] = new FOLDER;
            ASSERT_TRUE(source.custom_folders[0]->set_path_if_exists(custom_database_folder.c_str()));
        }
        for (const char* name : {"Zephyrs", "Arrows"}) {
            TEAM* team = new TEAM();
            team->name.set(name);
            source.add_team(team);
        }
        PARK* park = new PARK();
        source.set_park(park);
        // One active and one retired player, so that both the players file and retired.dat have
        // something to hold. After a load the active one is at index 0 and the retired one at
        // index 1.
        for (uint8_t retired : {0, 1}) {
            PLAYER* player = new PLAYER();
            player->retired = retired;
            source.add_player(player);
        }
        // Lists with no entries are saved too: the load reads its files in a fixed order and stops
        // at the first that fails.
        for (bool (*save)(DATABASE*) : {save_teams, save_parks, save_weather, save_coaches, save_players,
                                        save_scouting_sets, save_human_managers, save_contract_offers, save_trades})
            ASSERT_TRUE(save(&source));
        DATA_FILE* file = open_data_file(source.league_folder, "world.dat", DATA_FILE_WRITE, 0);
        ASSERT_NE(file, nullptr);
        ASSERT_TRUE(write_dat_file_header(file, "world.dat", WORLD_DATA_VERSION, 1, &source.world->current_date));
        // Must be set before the world is written, since today's format keeps the ongoing stories
        // in world.dat and not in a file of their own.
        source.world->storyline_engine = source.storyline_engine;
        ASSERT_TRUE(source.world->put_to_data_device(file));
        close_data_file(&file);
    }

    // Frees the game loaded before, which saves it if it is open, and then opens the fixture
    // again. The return value of load_database is dropped because tests read last_load_result,
    // which also tells why a load stopped.
    DATABASE* load(bool check_world = true)
    {
        delete loaded;
        loaded = new DATABASE("Fixture.lg");
        current_database = loaded;
        // Emptied after the old game is freed, so texts or boxes from its closing save do not
        // count as part of this load.
        steps.clear();
        boxes.clear();
        load_database(loaded, check_world);
        return loaded;
    }

    // Frees the loaded game without the save its destructor makes.
    void close_loaded()
    {
        // The destructor saves only an open game, so clearing the flag leaves the files on disk as
        // they are. The null test is for this write; deleting null would do nothing.
        if (loaded != nullptr)
            loaded->is_open = 0;
        delete loaded;
        loaded = nullptr;
        current_database = nullptr;
    }

    static std::vector<char> file_bytes(const fs::path& path)
    {
        // A file that cannot be opened gives an empty result, so a deleted file shows up as a
        // difference from its earlier bytes.
        std::ifstream in(path, std::ios::binary);
        return std::vector<char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    bool shown(const char* text) const
    {
        return std::any_of(steps.begin(), steps.end(), [&](const auto& step) { return step.first == text; });
    }

    fs::path root, league;
    DATABASE* loaded = nullptr;
    int32_t saved_version = -1;
    int32_t saved_load_result = 0;
    int32_t saved_classes[WORLD_CLASS_VERSION_COUNT] = {};
    int32_t saved_league_id = 0;
    int32_t saved_team_id = 0;
    PROGRESS_DIALOG_HOOKS saved_hooks;
};

TEST_F(DatabaseLoad, ASavedGameLoadsAndOpens)
{
    DATABASE* database = load();
    ASSERT_EQ(last_load_result, LOAD_RESULT_LOADED) << (boxes.empty() ? "" : boxes.front());
    EXPECT_TRUE(boxes.empty());
    ASSERT_NE(database->world, nullptr);
    EXPECT_EQ(database->teams.count, 2);
    // The check of the loaded game gives each of the two clubs a park and
    // the world its spring park beside the saved one.
    EXPECT_EQ(database->parks.count, 4);
    for (int32_t i = 0; i < database->teams.count; ++i)
        EXPECT_GT(static_cast<TEAM*>(database->teams.get(i))->park_id, 0);
    EXPECT_TRUE(database->is_open);
    EXPECT_GT(database->injuries.count, 0);
    ASSERT_NE(text_engine, nullptr);
    EXPECT_TRUE(text_engine->loaded);

    // Every text of the league files is made at its own length; afterwards
    // the usual minimum holds again.
    ASSERT_TRUE(shown("Loading teams"));
    // The loop checks only the steps it meets and would pass on an empty list; the shown() test
    // before it rules that out.
    for (const auto& step : steps) {
        if (step.first == "Loading teams" || step.first == "Loading trades") {
            EXPECT_EQ(step.second, 1) << step.first;
        }
    }
    EXPECT_EQ(default_string_minimum, 50);
}

// The card counts are no part of the saved files: a reopened game counts
// its card files again, else every card would show as none until the
// year's end.
TEST_F(DatabaseLoad, AReopenedGameKeepsItsCardCounts)
{
    DATABASE* database = load();
    ASSERT_EQ(last_load_result, LOAD_RESULT_LOADED) << (boxes.empty() ? "" : boxes.front());
    auto* joe = static_cast<PLAYER*>(database->players.get(0));
    ASSERT_NE(joe, nullptr);
    joe->deleted = 0;  // the fixture's players are bare records
    joe->set_first_name(database, "Quillon");
    joe->set_last_name(database, "Zarvetti");
    ASSERT_NE(database->bb_cards_folder, nullptr);
    // Two descriptions for the same player and year give two file names, so the second card does
    // not overwrite the first and the expected count is 2.
    for (const char* description : {"", "All-Star"}) {
        const std::string name = bb_card_file_name(*joe, 2014, description);
        std::ofstream(fs::path(database->bb_cards_folder->path) / name) << "card";
        add_baseball_card(*joe);  // as the card's builder counts it
    }
    ASSERT_EQ(count_baseball_cards(*joe), 2);
    ASSERT_TRUE(database->save_database(false));
    // The game was saved just above, so it is closed without a second save. The count held in
    // memory goes with it, and the next load has to find the 2 in the card files.
    close_loaded();

    database = load();
    ASSERT_EQ(last_load_result, LOAD_RESULT_LOADED) << (boxes.empty() ? "" : boxes.front());
    joe = static_cast<PLAYER*>(database->players.get(0));
    ASSERT_NE(joe, nullptr);
    ASSERT_STREQ(joe->get_last_name().c_str(), "Zarvetti");
    EXPECT_EQ(count_baseball_cards(*joe), 2);
    // The second player has no card files, which shows that the cards are counted for each player
    // and not for the folder as a whole.
    EXPECT_EQ(count_baseball_cards(*static_cast<PLAYER*>(database->players.get(1))), 0);
}

// The league files are read in their fixed order: the names first, the
// names' indexes and the storylines after the messages, then the games in
// progress, the check and the faces.
TEST_F(DatabaseLoad, TheLoadStepsComeInTheirOrder)
{
    load();
    ASSERT_EQ(last_load_result, LOAD_RESULT_LOADED) << (boxes.empty() ? "" : boxes.front());
    // The wanted texts in their expected order, leaving out those that were never shown.
    std::vector<std::string> order;
    for (const char* text : {"Loading leagues", "Loading names", "Loading teams", "Loading messages",
                             "Initializing names", "Loading storylines", "Loading games in progress",
                             "Checking database", "Loading faces", "Initializing ongoing stories", "Finalizing"})
        for (const auto& step : steps)
            if (step.first == text) {
                order.push_back(text);
                break;
            }
    // The same texts in the order they really came, each at its first showing. Had "Loading teams"
    // come before "Loading names", this list would start leagues, teams, names while the other
    // starts leagues, names, teams.
    std::vector<std::string> seen;
    for (const auto& step : steps)
        if (std::find(order.begin(), order.end(), step.first) != order.end()
            && std::find(seen.begin(), seen.end(), step.first) == seen.end())
            seen.push_back(step.first);
    // A text that was never shown is absent from both lists, which would still be equal; only the
    // count of 11 catches it.
    EXPECT_EQ(order.size(), 11u);
    EXPECT_EQ(seen, order);
    EXPECT_FALSE(shown("Loading ongoing stories")) << "a save of today's format keeps them in world.dat";
    EXPECT_FALSE(shown("Loading jersey files")) << "no face generator";
}

TEST_F(DatabaseLoad, SettingsMissingFromDbCfgAreWrittenBack)
{
    // The services are given by position, and install_style_sheet is the fifth. The four before it
    // stay null, and the load succeeds without preloaded templates.
    set_database_load_services({nullptr, nullptr, nullptr, nullptr, style_sheet_installed});
    DATABASE* database = load();
    ASSERT_EQ(last_load_result, LOAD_RESULT_LOADED);
    ASSERT_NE(database->settings_file, nullptr);
    // Opens db.cfg anew instead of asking the game's own settings object, so the test sees what
    // reached the disk and not only what is cached.
    CONFIG_FILE check(database->settings_folder, "db.cfg", false);
    const std::pair<const char*, int32_t> keys[] = {
        {"storylines_enabled", 1},  {"bb_cards_enabled", 1},     {"away_uniforms_enabled", 1},
        {"load_real_pictures", 1},  {"load_photofit_files", 1}, {"styles_css_version", FILE_VERSION_STYLES_CSS},
    };
    for (const auto& [key, value] : keys) {
        int32_t read = -1;
        EXPECT_TRUE(check.get_int(key, &read)) << key;
        EXPECT_EQ(read, value) << key;
    }
}

TEST_F(DatabaseLoad, SettingsInDbCfgAreTakenAndAFailedStyleUpdateIsTriedAgain)
{
    {
        DATABASE first("Fixture.lg");
        ASSERT_TRUE(set_up_database_folders(&first));
        ASSERT_NE(first.settings_file, nullptr);
        // The inner block frees this database before the load, so the two zeros can reach the
        // loaded game only through db.cfg. A key that is not set here, such as
        // away_uniforms_enabled, takes its default of 1.
        first.settings_file->set_int("bb_cards_enabled", 0);
        first.settings_file->set_int("storylines_enabled", 0);
        ASSERT_TRUE(first.settings_file->save_cache());
    }
    DATABASE* database = load();
    ASSERT_EQ(last_load_result, LOAD_RESULT_LOADED);
    EXPECT_EQ(database->bb_cards_enabled, 0);
    EXPECT_EQ(database->storylines_enabled, 0);
    EXPECT_EQ(database->away_uniforms_enabled, 1);
    int32_t version = -1;
    // No install_style_sheet is registered in this test, so nothing was installed and no version
    // may be recorded; a recorded one would stop the next open from trying.
    EXPECT_FALSE(database->settings_file->get_int("styles_css_version", &version));
}

// A game set up for the first time gets its report style sheet before it
// is ever opened, once: the settings then record the version, and a failed
// install leaves them without it so that the next try installs again.
int32_t style_sheet_installs = 0;
// Counts its calls in a global because the service is a plain function pointer.
bool counted_style_sheet(DATABASE*)
{
    ++style_sheet_installs;
    return true;
}
bool failed_style_sheet(DATABASE*)
{
    ++style_sheet_installs;
    return false;
}

TEST_F(DatabaseLoad, ANewGamesStyleSheetIsInstalledOnceItsFoldersAreSetUp)
{
    struct CASE {
        const char* why;
        bool (*install)(DATABASE*);
        bool result;
        // A success records the version, so the second call finds the sheet current and the count
        // stays at 1. A failure records nothing, so both calls install and the count is 2.
        int32_t installs_after_two_calls;
        bool version_recorded;
    };
    const CASE cases[] = {
        {"installed, then current", counted_style_sheet, true, 1, true},
        {"failed, so tried again", failed_style_sheet, false, 2, false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        set_database_load_services({nullptr, nullptr, nullptr, nullptr, c.install});
        style_sheet_installs = 0;
        // Each case has its own game folder; a version recorded by the first case would otherwise
        // make the second look current.
        DATABASE fresh(c.result ? "Fresh.lg" : "Failing.lg");
        ASSERT_TRUE(set_up_database_folders(&fresh));
        ASSERT_NE(fresh.settings_file, nullptr);
        EXPECT_EQ(ensure_report_style_sheet(&fresh), c.result);
        EXPECT_EQ(ensure_report_style_sheet(&fresh), c.result);
        EXPECT_EQ(style_sheet_installs, c.installs_after_two_calls);
        int32_t version = -1;
        EXPECT_EQ(fresh.settings_file->get_int("styles_css_version", &version), c.version_recorded);
    }
    EXPECT_FALSE(ensure_report_style_sheet(nullptr));
}

TEST_F(DatabaseLoad, AWorldOfAnotherProgramVersionIsRefused)
{
    fs::path world = league / "world.dat";
    // Opening for both reading and writing keeps the existing contents, where a plain output
    // stream would empty the file.
    std::fstream file(world, std::ios::in | std::ios::out | std::ios::binary);
    ASSERT_TRUE(file.good());
    // The program version as a 32-bit number, lowest byte first, at offset 4 of the file: 13 in
    // place of the 14 that LOADABLE_WORLD_PROGRAM_VERSION asks for. The rest of world.dat stays
    // valid, which is why the load without the version test succeeds below.
    const char older[4] = {13, 0, 0, 0};
    file.seekp(4);
    file.write(older, 4);
    file.close();

    DATABASE* database = load();
    EXPECT_EQ(last_load_result, LOAD_RESULT_OTHER_VERSION);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "Error|DUVA cannot load this database because it has been created with an earlier "
                        "version of DUVA. Please use the button 'Import DUVA 13' to import the database.");
    EXPECT_EQ(database->teams.count, 0);
    EXPECT_FALSE(database->is_open);

    // The start screen's path without the test reads the file all the same.
    load(false);
    EXPECT_EQ(last_load_result, LOAD_RESULT_LOADED);
}

TEST_F(DatabaseLoad, AMissingWorldFileIsRefused)
{
    fs::remove(league / "world.dat");
    load();
    EXPECT_EQ(last_load_result, LOAD_RESULT_NO_WORLD_FILE);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "Error|DUVA cannot load this database because the file world.dat is missing!");

    // With check_world the missing file is noticed before any reading and gives one box. Without
    // it the load goes on to the world reader, which fails, and the declined offer adds the second
    // box.
    load(false);
    EXPECT_EQ(last_load_result, LOAD_RESULT_RESTORE_DECLINED);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0], "Error|An error occurred while loading the database!\n\nCould not load world file");
}

TEST_F(DatabaseLoad, ADamagedTeamsFileStopsTheLoadBeforeTheParks)
{
    fs::path teams = league / "teams.dat";
    // The file is still there and longer than its header, but it ends before the team data is
    // complete, so it is the reading of teams that fails.
    fs::resize_file(teams, 1 + DAT_FILE_HEADER_SIZE + 3);

    // Made by hand instead of through load(), because the park has to be in the list before the
    // load starts.
    loaded = new DATABASE("Fixture.lg");
    // Reading parks.dat would free this park first.
    PARK* park = new PARK();
    loaded->set_park(park);
    current_database = loaded;
    EXPECT_FALSE(load_database(loaded, true));
    EXPECT_EQ(last_load_result, LOAD_RESULT_RESTORE_DECLINED);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0], "Error|An error occurred while loading the database!\n\nCould not load teams file");
    EXPECT_TRUE(shown("Loading teams"));
    EXPECT_FALSE(shown("Loading ballparks"));
    ASSERT_EQ(loaded->parks.count, 1);
    // The same pointer, not just the same count: reading parks.dat would have replaced the object.
    EXPECT_EQ(loaded->parks.data[0], park);
    EXPECT_FALSE(loaded->is_open);
    // The minimum is lowered while the league files are read and must come back on a failed load
    // as well.
    EXPECT_EQ(default_string_minimum, 50);
}

// An emptied retired.dat is not "no retired players": the load fails, the
// game is not open, so no save can write the retired players away, and
// every file of the league stays as it was.
TEST_F(DatabaseLoad, AnEmptyRetiredFileFailsTheLoadAndLeavesTheFilesAlone)
{
    ASSERT_EQ(load()->players.count, 2);
    ASSERT_EQ(last_load_result, LOAD_RESULT_LOADED);
    // Freeing the open game saves it, so the bytes below are read only afterwards.
    delete loaded;
    loaded = nullptr;
    current_database = nullptr;

    const fs::path retired = league / "retired.dat";
    const std::vector<char> retired_bytes = file_bytes(retired);
    ASSERT_FALSE(retired_bytes.empty());
    // Emptied before the snapshot is taken, so the comparison also covers retired.dat staying
    // empty.
    fs::resize_file(retired, 0);
    std::vector<std::pair<fs::path, std::vector<char>>> before;
    for (const auto& entry : fs::recursive_directory_iterator(league))
        if (entry.is_regular_file())
            before.emplace_back(entry.path(), file_bytes(entry.path()));

    DATABASE* database = load();
    EXPECT_EQ(last_load_result, LOAD_RESULT_RESTORE_DECLINED);
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes[0], "Error|An error occurred while loading the database!\n\nCould not load players file");
    EXPECT_EQ(database->players.count, 0);
    EXPECT_FALSE(database->is_open);
    // A game that is not open refuses to save; otherwise its empty player list would replace the
    // players on disk.
    EXPECT_FALSE(database->save_database(false));
    for (const auto& [path, bytes] : before)
        EXPECT_EQ(file_bytes(path), bytes) << path;

    // Put back, the game loads with its retired player.
    std::ofstream(retired, std::ios::binary).write(retired_bytes.data(), std::streamsize(retired_bytes.size()));
    ASSERT_EQ(load()->players.count, 2);
    EXPECT_EQ(last_load_result, LOAD_RESULT_LOADED);
    // Goes through loaded because the load() above has freed the game that database points to.
    EXPECT_TRUE(static_cast<PLAYER*>(loaded->players.data[1])->retired);
}

TEST_F(DatabaseLoad, ADatabaseWithoutAFolderNameIsNotLoaded)
{
    loaded = new DATABASE("Fixture.lg");
    // Clears the string; is_empty is the call that tests for emptiness.
    loaded->folder_name.empty();
    current_database = loaded;
    EXPECT_FALSE(load_database(loaded, true));
    EXPECT_EQ(last_load_result, LOAD_RESULT_NO_FOLDER_NAME);
}

TEST_F(DatabaseLoad, QuickStartDataGoesIntoTheWorldAndIsConsumed)
{
    // The load takes over this object and deletes it, so the test does not free it and only checks
    // that the pointer is null afterwards.
    quick_start_league_data = new QUICK_START_LEAGUE_DATA;
    quick_start_league_data->league_file_name.set("online.zip");
    quick_start_league_data->league_file_address.set("https://example.org/league/");
    DATABASE* database = load();
    ASSERT_EQ(last_load_result, LOAD_RESULT_LOADED);
    EXPECT_EQ(quick_start_league_data, nullptr);
    EXPECT_STREQ(database->world->ftp_league_file_download.league_file_name.c_str(), "online.zip");
    EXPECT_STREQ(database->world->ftp_league_file_download.files_url.c_str(), "https://example.org/league/");
}

// The mail's server values are the team file server's, as the mail's writer
// takes them; a load that stops takes nothing and leaves nothing for the
// next game opened.
TEST_F(DatabaseLoad, TheQuickStartServerGoesToTheTeamFilesAndAFailedLoadLeavesNoneBehind)
{
    const auto hand_over = [] {
        quick_start_server_settings = new QUICK_START_SERVER_SETTINGS;
        quick_start_server_settings->settings.host.set("ftp.example.org");
        quick_start_server_settings->settings.port = 2121;
    };
    hand_over();
    DATABASE* database = load();
    ASSERT_EQ(last_load_result, LOAD_RESULT_LOADED);
    EXPECT_EQ(quick_start_server_settings, nullptr);
    EXPECT_STREQ(database->world->ftp_team_file_upload.host.c_str(), "ftp.example.org");
    EXPECT_EQ(database->world->ftp_team_file_upload.port, 2121);
    EXPECT_STRNE(database->world->ftp_league_file_upload.host.c_str(), "ftp.example.org")
        << "the commissioner's league file server is not the mail's";
    // Closed without saving, since a save on closing would write world.dat again after it is
    // removed.
    close_loaded();

    fs::remove(root / "saved_games" / "Fixture.lg" / "world.dat");
    hand_over();
    load();
    EXPECT_EQ(last_load_result, LOAD_RESULT_NO_WORLD_FILE);
    EXPECT_EQ(quick_start_server_settings, nullptr) << "a stopped load hands nothing to the next one";
}

// Returns a string so that a text can be searched for anywhere in the file; zero bytes in the data
// do not end the search.
std::string bytes_of(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The game's entry in the saved-games list takes the world's online league.
TEST_F(DatabaseLoad, TheSavedGamesEntryTakesTheOnlineLeague)
{
    // The list is global, so it is set aside for an empty one of the test's own, and the count of
    // 1 below covers only this game.
    PTRARRAY* saved_list = saved_games_list;
    saved_games_list = new PTRARRAY();
    DATABASE* database = load();
    ASSERT_EQ(last_load_result, LOAD_RESULT_LOADED);
    SAVED_GAME_FILE* entry = find_saved_game_by_folder("Fixture");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->online_league, 0);
    EXPECT_EQ(entry->online_league_id, 0);

    database->world->settings.online_league_mode = 1;
    database->world->settings.online_world_id = 4711;
    ASSERT_TRUE(database->save_database(false));
    // With the list emptied, the values 1 and 4711 can only come from the saved world. The entry
    // has to be looked up again because the old one is freed here.
    delete_all_and_clear(saved_games_list);
    load();
    ASSERT_EQ(last_load_result, LOAD_RESULT_LOADED);
    ASSERT_EQ(count_saved_games(), 1);
    entry = find_saved_game_by_folder("Fixture");
    EXPECT_EQ(entry->online_league, 1);
    EXPECT_EQ(entry->online_league_id, 4711);

    delete_all_and_clear(saved_games_list);
    delete saved_games_list;
    saved_games_list = saved_list;
}

// The registration's access texts are kept in the commissioner's accounts
// file, not in world.dat, and come back with the game.
TEST_F(DatabaseLoad, OnlineAccessTextsComeBackFromTheCommissionersFile)
{
    // SetUp copies only subfolders of the installed data, so this file from its top level has to
    // be put in place before the first load.
    fs::copy_file(fs::path(installed_data_path()) / "program_keys.cfg", root / "custdata" / "program_keys.cfg");
    const char* first = "first-access-7Yq";
    const char* second = "second-access-Kp2";
    DATABASE* database = load();
    ASSERT_EQ(last_load_result, LOAD_RESULT_LOADED);
    ASSERT_NE(database->active_human_manager, nullptr);
    // The texts go into the commissioner's accounts file, so the active manager must be in
    // commissioner mode before the save.
    database->active_human_manager->set_commissioner_mode(true);
    WORLD_SETTINGS& settings = database->world->settings;
    settings.online_registered = 1;
    settings.online_access_text_1.set(first);
    settings.online_access_text_2.set(second);
    ASSERT_TRUE(database->save_database(false));

    const fs::path accounts = league / "settings" / accounts_commish_file_name;
    ASSERT_TRUE(fs::exists(accounts));
    // The mask leaves the permission bits alone for the comparison: the owner may read and write,
    // and nobody else has access.
    EXPECT_EQ(fs::status(accounts).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    for (const fs::path& file : {league / "world.dat", accounts}) {
        const std::string bytes = bytes_of(file);
        EXPECT_EQ(bytes.find(first), std::string::npos) << file;
        EXPECT_EQ(bytes.find(second), std::string::npos) << file;
    }

    database = load();
    ASSERT_EQ(last_load_result, LOAD_RESULT_LOADED);
    ASSERT_NE(database->active_human_manager, nullptr);
    EXPECT_STREQ(database->world->settings.online_access_text_1.c_str(), first);
    EXPECT_STREQ(database->world->settings.online_access_text_2.c_str(), second);
    EXPECT_TRUE(boxes.empty()) << (boxes.empty() ? "" : boxes.front());

    // world.dat alone holds neither, in any form. (Freeing an open game
    // saves it: it goes first.)
    close_loaded();
    // The intact bytes are kept so that a damaged file can be made from them after the original is
    // removed.
    const std::string kept_accounts = bytes_of(accounts);
    fs::remove(accounts);
    database = load();
    ASSERT_EQ(last_load_result, LOAD_RESULT_LOADED);
    EXPECT_TRUE(database->world->settings.online_access_text_1.is_empty());
    EXPECT_TRUE(database->world->settings.online_access_text_2.is_empty());

    // A commissioner's file that does not read is kept aside, private, before
    // a save can replace it, and the user is told once.
    close_loaded();
    // Dropping the last 3 bytes makes the file unreadable for the load while it is still present,
    // unlike the missing file tested just before.
    std::ofstream(accounts, std::ios::binary) << kept_accounts.substr(0, kept_accounts.size() - 3);
    // The file was created anew with default permissions, so they are narrowed to what the game
    // itself gives it.
    fs::permissions(accounts, fs::perms::owner_read | fs::perms::owner_write);
    database = load();
    ASSERT_EQ(last_load_result, LOAD_RESULT_LOADED);
    std::vector<fs::path> copies;
    for (const auto& entry : fs::directory_iterator(league / "settings"))
        if (entry.path().filename().string().rfind("accountsdata_commish.dat.damaged_", 0) == 0)
            copies.push_back(entry.path());
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(bytes_of(copies[0]), kept_accounts.substr(0, kept_accounts.size() - 3));
    EXPECT_EQ(fs::status(copies[0]).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find(copies[0].filename().string()), std::string::npos) << boxes[0];
}

// An online league's world reaches its general managers as a download; the
// custom folders in it were chosen on the commissioner's machine and may name
// any folder of the user's game data, another saved game among them.
TEST_F(DatabaseLoad, CustomFoldersOfADownloadedLeagueAreNotUsed)
{
    // The world's writer names custom folders by the application's macros.
    SAVED_MACRO saved_user_data("$MYUSERDATA");
    register_macro("$MYUSERDATA", root / "custdata");
    const fs::path tables = root / "saved_games" / "Other.lg" / "tables";
    fs::create_directories(tables);
    std::ifstream installed(root / "custdata" / "database" / "injuries.txt");
    std::string header, row;
    std::getline(installed, header);
    std::getline(installed, row);
    // The second read into row replaces the first, so the table written below has the header and
    // one row. A count of 1 then means this table was read, and more than 1 means the installed
    // one was.
    std::getline(installed, row);
    std::ofstream(tables / "injuries.txt") << header << "\n" << row << "\n";

    struct CASE {
        bool online;
        FIXTURE_MANAGER manager;
        bool used;
    };
    // The folder is refused only when the league is online and the active manager is not its
    // commissioner. A local league may use it with or without a manager.
    const CASE cases[] = {
        {false, NO_MANAGER, true},
        {false, GENERAL_MANAGER, true},
        {true, COMMISSIONER, true},
        {true, GENERAL_MANAGER, false},
        {true, NO_MANAGER, false},
    };
    for (const CASE& c : cases) {
        // Closing the game loaded before saves it: done before the new files
        // are written.
        delete loaded;
        loaded = nullptr;
        current_database = nullptr;
        write_fixture(c.online, c.manager, tables);
        DATABASE* database = load();
        ASSERT_EQ(last_load_result, LOAD_RESULT_LOADED) << c.online << c.manager;
        // The folder is kept as read, so that a save writes it back.
        ASSERT_NE(database->custom_folders[0], nullptr);
        EXPECT_STREQ(database->custom_folders[0]->path, tables.c_str());
        EXPECT_EQ(database->get_custom_folder(0) != nullptr, c.used) << c.online << c.manager;
        // Branches on online and not on used: an online commissioner does get the folder from
        // get_custom_folder, yet the installed injury table is still expected there.
        if (!c.online)
            EXPECT_EQ(database->injuries.count, 1);  // the other game's table
        else
            EXPECT_GT(database->injuries.count, 1);  // the installed one
    }

    // Closing saves the game; the unused folder is still in its world.
    delete loaded;
    // The game just freed is from the last case, online and without a commissioner. The load below
    // therefore reads a world saved while its folder was refused, and must find the path kept and
    // still unused.
    loaded = nullptr;
    current_database = nullptr;
    DATABASE* database = load();
    ASSERT_EQ(last_load_result, LOAD_RESULT_LOADED);
    ASSERT_NE(database->custom_folders[0], nullptr);
    EXPECT_STREQ(database->custom_folders[0]->path, tables.c_str());
    EXPECT_EQ(database->get_custom_folder(0), nullptr);
}

}  // namespace
