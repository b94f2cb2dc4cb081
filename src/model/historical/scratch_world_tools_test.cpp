// The developers' tools that wreck a world, on the scratch copy: the model
// script of historical seasons imported one after another from a small
// historical database made here (the 1926 and 1927 tables of the import
// tests), and the default modifiers of a small league played on; the
// loaded game keeps its leagues, teams and days.

#include "model/historical/scratch_world_tools.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "model/database/database.h"
#include "model/database/database_test_support.h"
#include "model/database/status_notice.h"
#include "model/historical/historical_1927_tables.h"
#include "model/historical/historical_import_settings.h"
#include "model/historical/hvx_conversion.h"
#include "model/league/league.h"
#include "model/player/person_name.h"
#include "model/player/player.h"
#include "model/season/scheduled_game.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/engine_calibration.h"
#include "model/world/geography.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "platform/folder_tree.h"
#include "platform/message_boxes.h"
#include "platform/txt_file_cache.h"

namespace {

namespace fs = std::filesystem;

// Answers every message box with 0 at once, so that no test waits for a user.
int silent_box(const char*, const char*, int, const char*, const char*, int)
{
    return 0;
}

// These counters stand outside the fixture because the progress hooks are lambdas without captures
// and cannot reach its members.
int progress_steps = 0;
int progress_opened = 0;
int progress_maximum = 0;

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened reads as an empty
// string, so a missing script shows up as text not found.
std::string read_file(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Swaps the process-wide state the tools use (current database, text file cache, import year,
// progress hooks, path macros) for the test's own and puts it back afterwards. A test calls
// load_game first, then make_historical_database if it needs the tables, because the conversion
// works on the loaded database.
class ScratchWorldTools : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each global is saved before anything below replaces it; TearDown writes these values
        // back.
        saved_database = current_database;
        saved_cache = gs_txt_file_cache;
        gs_txt_file_cache = &cache;
        saved_year = last_import_year;
        saved_hooks = registered_progress_dialog_hooks();
        PROGRESS_DIALOG_HOOKS hooks;
        // The seasons' dialog; the importer's own load has one before it.
        hooks.open = [](const char*, const char* text, int32_t steps, bool) {
            if (std::string(text) == "Importing Years") {
                ++progress_opened;
                // The step hook cannot tell one dialog from another, so steps counted by an
                // earlier dialog are thrown away when the seasons' dialog opens.
                progress_steps = 0;
                progress_maximum = steps;
            }
        };
        hooks.step = [] { ++progress_steps; };
        set_progress_dialog_hooks(hooks);
        progress_steps = progress_opened = 0;
        set_game_message_box_handler(silent_box);
        home = make_scratch_test_folder("scratch_world_tools");
        ASSERT_FALSE(home.empty());
        // The folders have to exist before the set_path_if_exists calls here and in load_game,
        // which are asserted to succeed.
        for (const char* sub : {"user", "game.lg", "tables", "custom/database"})
            fs::create_directories(home / sub);
        FOLDER user, custom;
        ASSERT_TRUE(user.set_path_if_exists((home / "user").c_str()));
        add_path_macro("$MYUSERDATA", &user);
        ASSERT_TRUE(custom.set_path_if_exists((home / "custom").c_str()));
        add_path_macro("$MYCUSTDATA", &custom);
    }
    // Also runs when an assertion in SetUp or in the test has failed, so loaded may still be null
    // here. The database goes before its folder is removed.
    void TearDown() override
    {
        set_game_message_box_handler(nullptr);
        set_progress_dialog_hooks(saved_hooks);
        cache.used = -1;
        // The cache is a member of the fixture, so the global pointer must leave it before the
        // fixture is destroyed.
        gs_txt_file_cache = saved_cache;
        current_database = saved_database;
        last_import_year = saved_year;
        if (loaded)
            loaded->forget_without_saving();
        delete loaded;
        // With an error code passed, a folder that cannot be removed does not throw out of
        // TearDown.
        std::error_code ignored;
        fs::remove_all(home, ignored);
    }

    // The loaded game: one league of its own with two clubs, its league
    // folder in the test's home, its historical tables those of the test.
    void load_game()
    {
        loaded = make_current_test_database("Loaded.lg");
        // The import_export folder checked by script() lies under this league folder.
        loaded->league_folder = new FOLDER;
        ASSERT_TRUE(loaded->league_folder->set_path_if_exists((home / "game.lg").c_str()));
        auto* usa = new NATION;
        usa->name.set("The United States");
        usa->this_is_the_usa = 1;
        loaded->world->add_nation(usa);
        loaded->world->current_date.set_date(4, 1927, 1);
        auto* league = new LEAGUE;
        league->league_id = 1;
        league->name.set("Founders League");
        loaded->world->leagues.add(league);
        // Both clubs share an abbreviation and a nickname; the tests look only at how many teams
        // there are and at the league's name.
        for (const char* name : {"Springfield", "Shelbyville"}) {
            auto* team = new TEAM(name, "SPR", "Owls");
            loaded->add_team(team);
            team->league_id = 1;
        }
        loaded->add_human_manager(new HUMAN_MANAGER());
        // The same folder make_historical_database writes to. Until that has run it holds no
        // historical_database.hvx, which the refusal test uses.
        ASSERT_TRUE(loaded->historical_import.hist_folder.set_path_if_exists((home / "tables").c_str()));
    }

    // historical_database.hvx of the 1926 and 1927 tables in the tables
    // folder, converted as the developers' tool does.
    void make_historical_database()
    {
        ASSERT_TRUE(historical_tables::write_1927_tables((home / "tables").string()));
        for (const char* name : {"Batting2.csv", "Pitching2.csv", "FieldingOF2.csv", "TeamsFranchises.csv"})
            ASSERT_TRUE(historical_tables::put((home / "tables").string(), name, ""));
        const CONVERT_DB_RESULT converted = convert_db(loaded, HVX_FILE::DATABASE);
        ASSERT_TRUE(converted.written) << converted.message;
        // Makes the loaded game current again and clears the counters, so that a test measures
        // only the tool it calls and not the conversion before it.
        current_database = loaded;
        progress_steps = progress_opened = 0;
    }

    fs::path script() const { return home / "game.lg" / "import_export" / "add_model_league_data.sql"; }

    fs::path home;
    DATABASE* loaded = nullptr;
    DATABASE* saved_database = nullptr;
    TXT_FILE_CACHE cache{64};
    TXT_FILE_CACHE* saved_cache = nullptr;
    int32_t saved_year = 0;
    PROGRESS_DIALOG_HOOKS saved_hooks;
    // Member initialisers run before SetUp, so both macros are captured before they are pointed at
    // the test's folders.
    SAVED_MACRO saved_user{"$MYUSERDATA"};
    SAVED_MACRO saved_custom{"$MYCUSTDATA"};
};

// Asks for three seasons where the tables hold two, which separates the seasons written (2) from
// the progress steps (3).
TEST_F(ScratchWorldTools, TheModelScriptImportsEachSeasonOnTheCopyAndLeavesTheGame)
{
    load_game();
    make_historical_database();
    // A year outside the imported range, so a value left behind by the 1926 or 1927 import would
    // be noticed.
    last_import_year = 1977;
    const SCRATCH_TOOL_OUTCOME outcome = write_historical_model_script(loaded, 1925, 1927);
    EXPECT_EQ(last_import_year, 1977) << "the copy's imports are not the next new game's season";
    ASSERT_TRUE(outcome.done) << outcome.text;
    EXPECT_EQ(outcome.seasons, 2);
    EXPECT_NE(outcome.text.find("The sql script of 2 seasons has been saved"), std::string::npos) << outcome.text;
    EXPECT_NE(outcome.text.find("no league of 1925."), std::string::npos) << outcome.text;
    EXPECT_EQ(progress_opened, 1);
    EXPECT_EQ(progress_maximum, 3);
    EXPECT_EQ(progress_steps, 3) << "a step a season";

    const std::string text = read_file(script());
    struct CASE {
        const char* part;
        bool found;
        const char* why;
    };
    // The escaped quotes are part of the text searched for, so a name has to stand in the script
    // as a complete quoted value. The entries marked false must be absent from the whole file.
    const CASE cases[] = {
        {"\"Major League 1926\"", true, "the first season"},
        {"\"Major League 1927\"", true, "the second season, appended"},
        {"\"St. Louis\", \"SLN\", \"Cardinals\"", true, "a club of 1926 only"},
        {"\"New York\", \"NYA\", \"Yankees\"", true, "a club of both seasons"},
        {"Major League 1925", false, "a season without a league"},
        {"Founders League", false, "the loaded game's league is not imported"},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(text.find(c.part) != std::string::npos, c.found) << c.part << ": " << c.why;

    EXPECT_EQ(current_database, loaded);
    // An assertion rather than an expectation, because the next line reads through the first
    // league.
    ASSERT_EQ(loaded->world->leagues.count, 1);
    EXPECT_STREQ(static_cast<LEAGUE*>(loaded->world->leagues.get(0))->name.c_str(), "Founders League");
    EXPECT_EQ(loaded->teams.count, 2);
    EXPECT_FALSE(fs::exists(home / "game.lg" / "world.dat")) << "the loaded game is not saved on the way";
    // is_empty throws for a path that does not exist, so this also requires that the temp folder
    // was made during the run.
    EXPECT_TRUE(fs::is_empty(home / "user" / "temp")) << "the copy's folder is gone";
}

// Covers two refusals at different depths: first no readable database file, then a readable one
// without a league in the range. In the second the seasons' loop has run, yet the script already
// in place must survive.
TEST_F(ScratchWorldTools, WithoutItsDatabaseOrAnyLeagueTheScriptIsNotWritten)
{
    load_game();
    SCRATCH_TOOL_OUTCOME outcome = write_historical_model_script(loaded, 1926, 1927);
    EXPECT_FALSE(outcome.done);
    // rfind with position 0 can match only at the start, so the result 0 means the text begins
    // with this phrase. The folder path that follows varies and is not compared.
    EXPECT_EQ(outcome.text.rfind("The model script was not written: historical_database.hvx cannot be read", 0), 0u)
        << outcome.text;
    make_historical_database();
    // The test makes the folder itself, since this refusal returns before install_script would
    // enter it.
    fs::create_directories(script().parent_path());
    std::ofstream(script()) << "the script before";
    outcome = write_historical_model_script(loaded, 1900, 1901);
    EXPECT_FALSE(outcome.done);
    EXPECT_NE(outcome.text.find("holds no league of the seasons 1900 to 1901"), std::string::npos) << outcome.text;
    EXPECT_EQ(read_file(script()), "the script before") << "the script there stays";
    EXPECT_EQ(loaded->world->leagues.count, 1);
}

// A two-club league in its regular season of four games, its players
// named as those of a saved game are (a nameless player is a filler that
// reading a game drops).
class DefaultModifiers : public ScratchWorldTools {
protected:
    void SetUp() override
    {
        // Has to run first: the small league is created inside home, and the second $MYCUSTDATA
        // call below overrides the macro set there.
        ScratchWorldTools::SetUp();
        CALIBRATION_OPTIONS options;
        options.teams = 2;
        options.games = 4;
        small = std::make_unique<CALIBRATION_LEAGUE>((home / "small.lg").string(), options);
        // The calibration points the custom data at its own folder.
        FOLDER custom;
        ASSERT_TRUE(custom.set_path_if_exists((home / "custom").c_str()));
        add_path_macro("$MYCUSTDATA", &custom);
        // A state before the playoffs, so the tool has days to play; from the playoffs on, its
        // loop would not run at all.
        small->league->league_state = LEAGUE_STATE_REGULAR_SEASON;
        // Matches the year in the first column of both rows written below, and is the year the
        // outcome's text names.
        small->league->historical_year = 1950;
        DATABASE* database = small->database;
        for (int32_t i = 0; i < database->players.count; ++i) {
            auto* player = static_cast<PLAYER*>(database->players.get(i));
            player->first_name_id = DATABASE::add_first_name(database, "Ann")->name_id;
            // The index makes every last name different (Lee0, Lee1 and so on), while all players
            // share one first name.
            player->last_name_id = DATABASE::add_last_name(database, ("Lee" + std::to_string(i)).c_str())->name_id;
        }
        // The real 1950: far more home runs and walks than any simulation.
        std::ofstream(home / "custom" / "database" / "era_stats.txt")
            << "1950,10000,2600,450,90,900,1500,60,1200,40,20,,,,,0.05,0.6,4.8,0.975\n";
        // Each stream is a temporary that closes at the end of its statement, so both files are
        // complete before a test reads them.
        std::ofstream(home / "custom" / "database" / "era_fielding.txt")
            << "1950,,,,,,,,,,,,,,,0.985,0.99,0.98,0.955,0.95,0.975,0.96\n";
    }
    void TearDown() override
    {
        // The small league lives in a folder under home, so it is released before the base class
        // removes home and restores the current database.
        small.reset();
        ScratchWorldTools::TearDown();
    }
    std::unique_ptr<CALIBRATION_LEAGUE> small;
};

// Plays the copy to its playoffs, then checks three things: the loaded league is untouched, the
// import year has moved by one, and the modifier file holds calibrated factors.
TEST_F(DefaultModifiers, TheCopyIsPlayedOnAndItsCalibratedModifiersWritten)
{
    auto* manager = new HUMAN_MANAGER();
    small->database->add_human_manager(manager);
    small->database->active_human_manager = manager;
    // Starts the loaded manager without commissioner rights. The tool grants them on the copy, so
    // a changed access code here would mean the two share a manager.
    manager->set_commissioner_mode(false);
    const int32_t access_code = manager->access_code;
    const int32_t year = last_import_year;
    const SCRATCH_TOOL_OUTCOME outcome = create_default_modifiers(small->database);
    EXPECT_TRUE(outcome.done) << outcome.text;
    EXPECT_EQ(manager->access_code, access_code) << "the commissioner is the copy's manager only";
    EXPECT_EQ(outcome.text.rfind("The totals modifiers of 1950 have been added to total_modifiers.txt", 0), 0u)
        << outcome.text;
    EXPECT_EQ(last_import_year, year + 1) << "the next new game imports the season after";
    EXPECT_EQ(current_database, small->database);
    EXPECT_EQ(small->games_played(), 0) << "the loaded league played nothing";
    EXPECT_EQ(small->league->league_state, LEAGUE_STATE_REGULAR_SEASON);
    EXPECT_EQ(small->league->league_totals_mod_hr, 1.0) << "the loaded league's factors stay";
    EXPECT_EQ(small->league->rules_trading, 1);
    // The loaded league's own record beside the copy's: calibrated differs.
    ASSERT_TRUE(small->league->save_total_modifiers());
    // The tool's line was written first and the loaded league's after it, so the first line is the
    // calibrated one and the second the neutral one. The failing third read proves that each save
    // added exactly one line.
    std::stringstream lines(read_file(home / "custom" / "database" / "total_modifiers.txt"));
    std::string calibrated, neutral, more;
    ASSERT_TRUE(std::getline(lines, calibrated));
    ASSERT_TRUE(std::getline(lines, neutral));
    EXPECT_FALSE(std::getline(lines, more));
    EXPECT_EQ(calibrated.rfind("1950", 0), 0u) << calibrated;
    // The 1950 row is set far from what the simulation yields, so calibration has to move at least
    // one factor away from the loaded league's.
    EXPECT_NE(calibrated, neutral);
}

// Two refusals in one test: the online check, which answers before any copy is made, and a season
// that breaks off while days are being played. Neither may leave a modifier file or move the
// import year.
TEST_F(DefaultModifiers, AnOnlineLeagueOrAStoppedSeasonWritesNothing)
{
    small->database->world->settings.online_league_mode = 1;
    SCRATCH_TOOL_OUTCOME outcome = create_default_modifiers(small->database);
    EXPECT_FALSE(outcome.done);
    EXPECT_EQ(outcome.text, "The default modifiers are not made in an online league.");
    // Cleared again, or the second call would stop at the same check and never reach the season.
    small->database->world->settings.online_league_mode = 0;

    // Rosters of nameless fillers, dropped on reading: the first game day
    // stops with the league's notice, which the loaded game does not get.
    for (int32_t i = 0; i < small->database->players.count; ++i)
        static_cast<PLAYER*>(small->database->players.get(i))->last_name_id = 0;
    // Read after the online refusal, so the comparison at the end covers the stopped season alone.
    const int32_t year = last_import_year;
    outcome = create_default_modifiers(small->database);
    EXPECT_FALSE(outcome.done);
    // One day is finished before the stop, hence "1 days"; the words after the colon come from the
    // status notice, which the tool copies into its own text.
    EXPECT_NE(outcome.text.find("the season stopped after 1 days: Team1 has an illegal number of players"),
              std::string::npos)
        << outcome.text;
    EXPECT_EQ(status_notice.mode, 0);
    EXPECT_EQ(last_import_year, year);
    EXPECT_FALSE(fs::exists(home / "custom" / "database" / "total_modifiers.txt"));
}

}  // namespace
