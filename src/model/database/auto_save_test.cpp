/*
 * Tests how a league's .dat files are saved, rolled back and recovered, by making single
 * operations fail and by killing the process in the middle of them. The fixture builds a small
 * league in a temporary folder, replaces the message boxes with a recorder and installs a fault
 * hook that the save consults as it works. Many tests start from the state made by make_old_game,
 * set the fault plan, run a save or a recovery, and then compare file bytes, boxes and the flag
 * file. The plan and the recorded boxes are globals, because the hook and the box handler are
 * plain functions; SetUp resets them.
 */
#include "model/database/auto_save.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "model/contracts/player_contract.h"
#include "model/database/database.h"
#include "model/database/database_load.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/world/park.h"
#include "model/world/weather.h"
#include "model/world/world.h"
#include "model/world/world_file.h"
#include "platform/folder.h"
#include "platform/log_file.h"
#include "platform/message_boxes.h"

namespace fs = std::filesystem;

namespace {

using BYTES = std::vector<unsigned char>;
using FILES = std::map<std::string, BYTES>;

// One message box as the code under test asked for it. A null argument is stored as an empty
// string, so an empty second stands for no second text as well as for an empty one.
struct BOX {
    std::string title, text, second, name;
};
std::vector<BOX> boxes;
std::vector<int> scripted_answers;  // taken from the front; OK when empty

// Stands in for the real message box: it notes the texts and returns at once, so no test waits for
// a user. The two int arguments are ignored.
int record_box(const char* title, const char* text, int, const char* second, const char* name, int)
{
    boxes.push_back({title ? title : "", text ? text : "", second ? second : "", name ? name : ""});
    if (scripted_answers.empty())
        return MESSAGE_BOX_ANSWER_OK;
    // Answers are used up in the order of the boxes. With the script {OK, CANCEL}, the first box
    // gets OK, the second CANCEL and a third OK again, because the script is then empty.
    int answer = scripted_answers.front();
    scripted_answers.erase(scripted_answers.begin());
    return answer;
}

// The fault plan: the operation with this number (counted from 1) fails;
// with kill_process the process dies there instead. The listed operations
// fail every time they come; the process also dies at the kill_nth
// operation of the kind kill_step.
int fault_at = 0;
// Counts the operations put to the hook since the last reset, link requests excepted. After an
// undisturbed save it holds the number of places where that save can be made to fail.
int fault_calls = 0;
bool kill_process = false;
bool links_refused = false;  // as on a file system without hard links
std::vector<std::pair<int32_t, std::string>> failing_steps;
int32_t kill_step = -1;
int kill_nth = 0;
int kill_count = 0;
std::string fault_league_path;

// The hook's answer is true to let the operation go ahead and false to make it fail. Link requests
// are answered first and do not touch the counters, so the numbering of the operations is the same
// with and without links.
bool planned_fault(int32_t step, const char* name)
{
    // Refusing a link is no failure: the file is copied instead.
    if (step == SAVE_FAULT_LINK)
        return !links_refused;
    // The left side is tested first, so kill_count grows only for operations of the chosen kind.
    // With kill_nth 3 the process dies at the third of them, before that operation is carried out.
    if (step == kill_step && ++kill_count == kill_nth)
        kill(getpid(), SIGKILL);
    // Both the kind and the file name must match. A listed operation fails each time it is tried,
    // unlike fault_at, which hits one number only.
    bool listed = false;
    for (const auto& [failing_step, failing_name] : failing_steps)
        listed = listed || (failing_step == step && name != nullptr && failing_name == name);
    // The increment comes first, so the first operation has number 1 and fault_at 0 matches
    // nothing. Listed operations are counted too.
    if (++fault_calls != fault_at && !listed)
        return true;
    // A writer that stops half way leaves a damaged file behind.
    if (step == SAVE_FAULT_WRITE && name != nullptr) {
        // Truncating the file under its final name in the league folder gives the roll back real
        // damage to repair: without it a refused write would leave no broken file to find.
        std::ofstream out(fault_league_path + "/" + name, std::ios::binary | std::ios::trunc);
        out << "DUVA half";
    }
    // The kill comes after the damage above, so a process that dies at a write leaves the half
    // file on disk.
    if (kill_process)
        kill(getpid(), SIGKILL);
    return false;
}

// The header's save time differs between two saves of the same game.
BYTES without_save_time(BYTES bytes)
{
    // The mark may stand at offset 0 or 1 of the file, and the 24 bytes from 86 after it are
    // zeroed. With the mark at 1 these are bytes 87 to 110, so at least 111 bytes must be there;
    // shorter files are returned as they are.
    for (size_t start : {size_t(0), size_t(1)}) {
        if (bytes.size() >= start + 110 && std::equal(bytes.begin() + long(start), bytes.begin() + long(start) + 4,
                                                       reinterpret_cast<const unsigned char*>("DUVA")))
            std::fill(bytes.begin() + long(start) + 86, bytes.begin() + long(start) + 110, 0);
    }
    return bytes;
}

// Maps the file names to contents, save times blanked, so two folders can be compared with one ==.
// A folder that does not exist gives an empty map just like an empty folder, so a test that cares
// must check for the folder itself.
FILES read_dat_files(const std::string& folder)
{
    FILES files;
    if (!fs::is_directory(folder))
        return files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        std::string name = entry.path().filename().string();
        // The length is checked first, since compare would throw when its start position lies
        // beyond the end of the name.
        if (!entry.is_regular_file() || name.size() < 4 || name.compare(name.size() - 4, 4, ".dat") != 0)
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        files[name] = without_save_time(BYTES(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    }
    return files;
}

// Only for failure messages: the names, in the sorted order of the map.
std::string names_of(const FILES& files)
{
    std::string names;
    for (const auto& [name, bytes] : files)
        names += name + " ";
    return names;
}

// Two paths with the same inode number on one file system are hard links to the same data, which
// is how the tests tell a link from a copy. A path that cannot be read gives 0.
ino_t inode_of(const std::string& path)
{
    struct stat status;
    return stat(path.c_str(), &status) == 0 ? status.st_ino : 0;
}

std::string text_of(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Gives each test its own league folder, database and fault plan, and puts the changed version and
// trace globals back afterwards. An ASSERT that fails inside one of the helpers leaves only that
// helper; the test body goes on.
class AutoSave : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* home = std::getenv("DUVA_HOME");
        std::string base = home && home[0] ? home : "/tmp";
        fs::create_directories(base);
        std::string pattern = base + "/autosave_XXXXXX";
        // mkdtemp writes the chosen name over the X characters, so it needs a writable buffer with
        // a closing zero.
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        ASSERT_NE(mkdtemp(name.data()), nullptr);
        root = name.data();
        league = root + "/Auto.lg";
        fs::create_directories(league + "/settings");
        FOLDER data(root.c_str());
        ASSERT_TRUE(data.set_path_if_exists(root.c_str()));
        add_path_macro("$MYCUSTDATA", &data);
        add_path_macro("$MYAPPDATA", &data);

        database = new DATABASE("Auto.lg");
        database->league_folder = new FOLDER();
        ASSERT_TRUE(database->league_folder->set_path_if_exists(league.c_str()));
        database->settings_folder = new FOLDER(*database->league_folder);
        ASSERT_TRUE(database->settings_folder->enter_sub_folder("settings"));
        database->world = new WORLD(database);
        current_database = database;

        // The version globals are shared by the whole process. Their old values are kept before
        // they are overwritten, so that TearDown can put them back.
        saved_version = loaded_data_version;
        loaded_data_version = WORLD_DATA_VERSION;
        std::copy(world_class_versions, world_class_versions + WORLD_CLASS_VERSION_COUNT, saved_classes);
        // Loading code reads by these class versions. Setting them to the written versions makes
        // the fixture agree with files saved by this same program; the apply call has to follow
        // the copy to see the new values.
        std::copy(world_class_versions_written, world_class_versions_written + WORLD_CLASS_VERSION_COUNT,
                  world_class_versions);
        apply_world_class_versions();
        saved_contract_version = contract_record_version;
        contract_record_version = PLAYER_CONTRACT_VERSION;
        saved_trace = gs_trace_mode;
        saved_stream = gs_trace_stream;
        // With no stream and the trace switched on, the startup log is emptied here and printed by
        // TearDown if the test has failed.
        gs_trace_stream = nullptr;
        gs_trace_mode = true;
        gs_startup_log.set("");

        gs_dat_file_mode = ODFM_AUTO_SAVE;
        set_game_message_box_handler(record_box);
        // Globals outlive a test, so a plan or a box left by the one before would disturb this
        // one.
        boxes.clear();
        scripted_answers.clear();
        fault_at = 0;
        fault_calls = 0;
        kill_process = false;
        links_refused = false;
        failing_steps.clear();
        kill_step = -1;
        kill_nth = 0;
        kill_count = 0;
        // Must name this test's folder before the hook goes in, because the hook writes its half
        // files there.
        fault_league_path = league;
        set_save_fault_hook(planned_fault);
    }

    void TearDown() override
    {
        // The log is printed before it is emptied further down.
        if (HasFailure())
            std::printf("log:\n%s\n", gs_startup_log.c_str());
        // The hook is taken out before the database is deleted and the folder removed, so no
        // leftover plan can act during the cleaning up.
        set_save_fault_hook(nullptr);
        set_game_message_box_handler(nullptr);
        gs_dat_file_mode = ODFM_AUTO_SAVE;
        delete database;
        current_database = nullptr;
        loaded_data_version = saved_version;
        std::copy(saved_classes, saved_classes + WORLD_CLASS_VERSION_COUNT, world_class_versions);
        apply_world_class_versions();
        contract_record_version = saved_contract_version;
        gs_trace_mode = saved_trace;
        gs_trace_stream = saved_stream;
        gs_startup_log.set("");
        fs::remove_all(root);
    }

    // Changes the game so that every save writes other bytes.
    void play_a_day(int day)
    {
        PLAYER* player = new PLAYER();
        // For day 2 this gives height 172, retired 0, a "Team 2", a "Park 2", a "City 2" and 2022
        // as the last date value. Odd days add a retired player, so the retired file gets content
        // as well.
        player->height = int16_t(170 + day);
        player->retired = uint8_t(day % 2);
        database->add_player(player);
        TEAM* team = new TEAM();
        team->name.set(("Team " + std::to_string(day)).c_str());
        database->add_team(team);
        PARK* park = new PARK();
        park->name.set(("Park " + std::to_string(day)).c_str());
        park->set_default_coordinates(false);
        park->set_default_diagram_coordinates();
        database->set_park(park);
        WEATHER* weather = new WEATHER();
        weather->city.set(("City " + std::to_string(day)).c_str());
        database->add_weather(weather);
        database->world->current_date.set_date(1, 4, 2020 + day);
    }

    bool save()
    {
        // Numbering starts again with each save, so fault_at = 5 means the fifth operation of this
        // save, whatever was saved before.
        fault_calls = 0;
        return save_critical_database_files(database);
    }

    bool flag_exists() const { return fs::exists(league + "/settings/db_save_flag.txt"); }

    // Runs the action in a child process, which must die by SIGKILL on the
    // way (the plan in kill_step and kill_nth).
    void run_until_killed(const std::function<void()>& action)
    {
        // The child gets a copy of the memory. Its changes to the game, the boxes and the counters
        // are lost with it; only what it did to the files is seen by the parent.
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The nth operation is counted from the start of the action, whatever the parent
            // counted earlier.
            kill_count = 0;
            action();
            // Reached only if the plan did not strike. _exit ends the child without running
            // TearDown, which would delete the folder the parent still needs; the parent then
            // reports that no kill happened.
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child was not killed";
    }

    std::vector<std::string> box_names() const
    {
        std::vector<std::string> names;
        for (const BOX& box : boxes)
            names.push_back(box.name);
        return names;
    }

    // Puts the league folder and its auto-save folder back to a saved state.
    void put_back(const std::map<std::string, FILES>& state)
    {
        // The keys of the state are also the path endings: the empty one is the league folder
        // itself.
        for (const char* sub : {"", "/auto-save"}) {
            std::string folder = league + sub;
            // The old files are removed, not written over. A file in the league and one in
            // auto-save can be links to the same data, and truncating one would change the other
            // too.
            for (const auto& [name, bytes] : read_dat_files(folder))
                fs::remove(folder + "/" + name);
            fs::create_directories(folder);
            for (const auto& [name, bytes] : state.at(sub)) {
                std::ofstream out(folder + "/" + name, std::ios::binary);
                // The bytes came through read_dat_files, so the written headers have zeroed save
                // times. Comparisons still hold, because reading blanks that part again.
                out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
            }
        }
        fs::remove(league + "/settings/db_save_flag.txt");
        // Searching backwards from position 0 can match only at the start of the name, so this is
        // a prefix test.
        for (const auto& entry : fs::directory_iterator(league))
            if (entry.path().filename().string().rfind("incident_", 0) == 0)
                fs::remove_all(entry.path());
    }

    std::map<std::string, FILES> snapshot() const
    {
        return {{"", read_dat_files(league)}, {"/auto-save", read_dat_files(league + "/auto-save")}};
    }

    // Two saves made: the league holds game A, auto-save the game before
    // it; then the game in memory moves on to B.
    void make_old_game()
    {
        play_a_day(1);
        ASSERT_TRUE(save());
        play_a_day(2);
        ASSERT_TRUE(save());
        old_state = snapshot();
        // The third save is a trial run. It shows what a complete save of the new game looks like
        // and how many operations it takes; then the folders go back to the two older games while
        // the memory keeps the third.
        play_a_day(3);
        fault_at = 0;
        ASSERT_TRUE(save());
        new_files = read_dat_files(league);
        // A save must put the game that was in the league folder into auto-save, here that of day
        // 2, and drop the older one of day 1.
        ASSERT_EQ(read_dat_files(league + "/auto-save"), old_state.at(""));
        // Loops over failing operations run from 1 to this number, so they cover each counted step
        // of the same save.
        total_steps = fault_calls;
        put_back(old_state);
        boxes.clear();
    }

    DATABASE* database = nullptr;
    std::string root, league;
    std::map<std::string, FILES> old_state;
    // What the league folder holds after an undisturbed save of the game now in memory.
    FILES new_files;
    int total_steps = 0;
    int32_t saved_version = -1;
    int32_t saved_classes[WORLD_CLASS_VERSION_COUNT] = {};
    int32_t saved_contract_version = 0;
    bool saved_trace = false;
    DEBUG_STREAM* saved_stream = nullptr;
};

TEST_F(AutoSave, FirstAndLaterSavesKeepThePreviousSaveInAutoSave)
{
    play_a_day(1);
    ASSERT_TRUE(save());
    FILES first = read_dat_files(league);
    for (const char* name : {"players.dat", "retired.dat", "coaches.dat", "teams.dat", "weather.dat", "parks.dat",
                             "world.dat", "scouting.dat", "offers.dat", "trades.dat", "human_managers.dat"})
        EXPECT_TRUE(first.count(name)) << name << " missing from " << names_of(first);
    // The first save finds no earlier files, so the auto-save folder is made but stays empty.
    EXPECT_TRUE(fs::is_directory(league + "/auto-save"));
    EXPECT_TRUE(read_dat_files(league + "/auto-save").empty());
    EXPECT_FALSE(flag_exists());
    EXPECT_TRUE(boxes.empty());

    // An extra file goes to auto-save with the rest and, having no writer,
    // stays there.
    std::ofstream(league + "/notes.dat") << "notes";
    play_a_day(2);
    ASSERT_TRUE(save());
    FILES saved = read_dat_files(league + "/auto-save");
    EXPECT_EQ(saved.count("notes.dat"), 1u);
    // With the extra file set aside, auto-save must hold exactly the files of the first save.
    saved.erase("notes.dat");
    EXPECT_EQ(saved, first);
    EXPECT_FALSE(fs::exists(league + "/notes.dat"));
    EXPECT_NE(read_dat_files(league), first);
    EXPECT_FALSE(flag_exists());
    // No temporary or hidden file is left behind.
    for (const char* sub : {"", "/auto-save"})
        for (const auto& entry : fs::directory_iterator(league + sub))
            EXPECT_NE(entry.path().filename().string()[0], '.') << entry.path();

    // The restore brings the extra file back.
    ASSERT_TRUE(restore_from_auto_save_folder(database));
    EXPECT_TRUE(fs::exists(league + "/notes.dat"));
}

TEST_F(AutoSave, AFailureAtAnyStepLeavesTheOldOrTheNewGameNeverAMix)
{
    make_old_game();
    // Guards against an empty loop: if the save stopped asking the hook, the checks below would
    // pass without testing anything.
    ASSERT_GT(total_steps, 20);
    for (int n = 1; n <= total_steps; ++n) {
        SCOPED_TRACE("failing operation " + std::to_string(n));
        put_back(old_state);
        boxes.clear();
        fault_at = n;
        bool saved = save();
        FILES now = read_dat_files(league);
        // The files are judged by what the save reported: a true result requires the new game, a
        // false one the old game. The later check then demands that a save with a failed operation
        // reports false.
        if (saved)
            EXPECT_EQ(now, new_files) << names_of(now);
        else
            EXPECT_EQ(now, old_state.at("")) << names_of(now);
        EXPECT_FALSE(flag_exists());
        EXPECT_FALSE(saved);
        ASSERT_FALSE(boxes.empty());
        EXPECT_EQ(boxes.front().title, "Error");
    }
}

TEST_F(AutoSave, AFailingWriterRollsBackWithThePleaseReadBox)
{
    make_old_game();
    // Players, coaches, then teams: the teams writer is the third.
    fault_at = 0;
    // A static member function can be passed as a plain function pointer. This hook replaces
    // planned_fault for the rest of the test, so the fault plan has no effect and no half file is
    // written.
    struct TEAMS_FAILS {
        static bool hook(int32_t step, const char* name)
        {
            return !(step == SAVE_FAULT_WRITE && std::string(name) == "teams.dat");
        }
    };
    set_save_fault_hook(TEAMS_FAILS::hook);
    EXPECT_FALSE(save());
    EXPECT_EQ(read_dat_files(league), old_state.at(""));
    // One box tells of the failure and one of the outcome of the roll back, in that order.
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, "DATABASE::save_database - could not save teams file");
    EXPECT_EQ(boxes[0].second, "DUVA tries to roll back the transaction");
    EXPECT_EQ(boxes[1].title, "Please read");
    EXPECT_EQ(boxes[1].name, "database_files_restored");
    EXPECT_FALSE(flag_exists());
}

TEST_F(AutoSave, AFlagFileThatCannotBeMadeStopsTheSaveBeforeAnyFileMoves)
{
    make_old_game();
    // The flag file lives in this folder, so without the folder it cannot be created.
    fs::remove_all(league + "/settings");
    EXPECT_FALSE(save());
    EXPECT_EQ(read_dat_files(league), old_state.at(""));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "DATABASE::save_database - could not save database files");
    // Nothing has been moved yet, so no roll back is announced and the single error box has no
    // second text.
    EXPECT_TRUE(boxes[0].second.empty());
}

TEST_F(AutoSave, AProcessKilledAnywhereInASaveLeavesAGameTheLoadRecovers)
{
    make_old_game();
    int recovered = 0;
    for (int n = 1; n <= total_steps; ++n) {
        SCOPED_TRACE("killed at operation " + std::to_string(n));
        put_back(old_state);
        boxes.clear();
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The plan is set in the child only. In the parent it stays off, so the recovery
            // further down runs undisturbed.
            fault_at = n;
            kill_process = true;
            save();
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));
        EXPECT_EQ(WTERMSIG(status), SIGKILL);
        // The flag marks a league folder that may be incomplete. Where it is absent, the old game
        // must still be there whole.
        if (!flag_exists()) {
            // Killed before the league folder was touched.
            EXPECT_EQ(read_dat_files(league), old_state.at(""));
            continue;
        }
        // Case A of the next load.
        ASSERT_EQ(recover_unfinished_save(database), 0);
        ++recovered;
        EXPECT_FALSE(flag_exists());
        EXPECT_EQ(read_dat_files(league), old_state.at("")) << names_of(read_dat_files(league));
        // No answers are scripted, so both boxes are taken with OK: first the notice of the flag,
        // then the report that the game was restored.
        ASSERT_EQ(boxes.size(), 2u);
        EXPECT_EQ(boxes[0].name, "db_save_flag_is_set");
        EXPECT_EQ(boxes[1].name, "last_successful_save_restored");
        std::vector<std::string> incidents;
        for (const auto& entry : fs::directory_iterator(league))
            if (entry.path().filename().string().rfind("incident_", 0) == 0)
                incidents.push_back(entry.path().string());
        ASSERT_EQ(incidents.size(), 1u);
        // By the time the flag exists, auto-save already holds the game that was in the league
        // folder, not the one before it. The incident folder keeps a copy of that state.
        EXPECT_EQ(read_dat_files(incidents[0] + "/auto-save"), old_state.at(""));
        EXPECT_TRUE(fs::is_directory(incidents[0] + "/dat"));
    }
    // If nearly all kills came before the flag was set, the loop would skip the recovery checks
    // and prove little.
    EXPECT_GT(recovered, 10);
}

TEST_F(AutoSave, InPlaceModeWritesNoAutoSaveFolderAndNoFlag)
{
    gs_dat_file_mode = ODFM_IN_PLACE;
    play_a_day(1);
    std::ofstream(league + "/settings/db_save_flag.txt") << "left behind";
    // Result 0 and no box: in this mode the load goes on as if there were no flag.
    EXPECT_EQ(recover_unfinished_save(database), 0);  // ignored in this mode
    EXPECT_TRUE(boxes.empty());
    ASSERT_TRUE(save());
    EXPECT_FALSE(fs::exists(league + "/auto-save"));
    EXPECT_FALSE(flag_exists());  // the save deleted the one left behind
    EXPECT_TRUE(read_dat_files(league).count("players.dat"));

    struct TEAMS_FAILS {
        static bool hook(int32_t step, const char* name)
        {
            return !(step == SAVE_FAULT_WRITE && std::string(name) == "teams.dat");
        }
    };
    // A failed save in this mode has no older copy to go back to; the checks show that it makes
    // neither the folder nor a flag of its own.
    set_save_fault_hook(TEAMS_FAILS::hook);
    EXPECT_FALSE(save());
    EXPECT_FALSE(fs::exists(league + "/auto-save"));
    EXPECT_FALSE(flag_exists());
    // A flag found by a save that then fails stays: the folder is no whole
    // game, and a later transaction must not take it for one.
    std::ofstream(league + "/settings/db_save_flag.txt") << "left behind";
    EXPECT_FALSE(save());
    EXPECT_TRUE(flag_exists());
    // The two failed saves gave one box each. The first is dropped so that the checks apply to the
    // second save alone.
    boxes.erase(boxes.begin());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "DATABASE::save_database - could not save teams file");
    EXPECT_TRUE(boxes[0].second.empty());
}

TEST_F(AutoSave, IncidentFolderNameHasNoColon)
{
    std::string name = make_incident_folder_name().c_str();
    // regex_match has to cover the whole name, so extra characters at either end fail too. The
    // parts of the time are joined by underscores, as in 13_07_09.
    EXPECT_TRUE(std::regex_match(name, std::regex("incident_[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}_[0-9]{2}_[0-9]{2}")))
        << name;
}

TEST_F(AutoSave, UnfinishedSaveDialogs)
{
    make_old_game();
    struct CASE {
        std::vector<int> answers;
        bool remove_auto_save;
        int32_t result;
        std::vector<std::string> names;
    };
    // The first case cancels at once. The other two have no auto-save folder to restore from, and
    // differ only in the last answer: CANCEL gives the failed result, YES lets the load go on with
    // 0.
    const CASE cases[] = {
        {{MESSAGE_BOX_ANSWER_CANCEL}, false, LOAD_RESULT_REPAIR_DECLINED, {"db_save_flag_is_set"}},
        {{MESSAGE_BOX_ANSWER_OK, MESSAGE_BOX_ANSWER_OK, MESSAGE_BOX_ANSWER_CANCEL}, true, LOAD_RESULT_REPAIR_FAILED,
         {"db_save_flag_is_set", "could_not_open_auto_save", "could_not_restore_save_game_files"}},
        {{MESSAGE_BOX_ANSWER_OK, MESSAGE_BOX_ANSWER_OK, MESSAGE_BOX_ANSWER_YES}, true, 0,
         {"db_save_flag_is_set", "could_not_open_auto_save", "could_not_restore_save_game_files"}},
    };
    for (const CASE& c : cases) {
        put_back(old_state);
        if (c.remove_auto_save)
            fs::remove_all(league + "/auto-save");
        // The temporary stream is closed at the end of this statement, so the flag is on disk
        // before the recovery looks for it.
        std::ofstream(league + "/settings/db_save_flag.txt") << "x";
        boxes.clear();
        scripted_answers = c.answers;
        EXPECT_EQ(recover_unfinished_save(database), c.result);
        std::vector<std::string> names;
        for (const BOX& box : boxes)
            names.push_back(box.name);
        EXPECT_EQ(names, c.names);
        // The flag may go only when the load is allowed to continue; otherwise the next load must
        // be able to ask again.
        EXPECT_EQ(flag_exists(), c.result != 0);
    }
}

TEST_F(AutoSave, UnreadableLeagueDialogs)
{
    make_old_game();
    struct CASE {
        std::vector<int> answers;
        int32_t mode;
        int32_t result;
        std::vector<std::string> names;
    };
    // An empty answer list means OK to each box. The same answers end differently by mode: in
    // place there is no auto-save to use, in auto-save mode the restore goes through.
    const CASE cases[] = {
        {{MESSAGE_BOX_ANSWER_CANCEL}, ODFM_AUTO_SAVE, LOAD_RESULT_RESTORE_DECLINED,
         {"problem_occurred_while_loading_league"}},
        {{MESSAGE_BOX_ANSWER_OK, MESSAGE_BOX_ANSWER_CANCEL}, ODFM_AUTO_SAVE, LOAD_RESULT_RESTORE_BY_HAND,
         {"problem_occurred_while_loading_league", "incident_files_saved"}},
        {{}, ODFM_IN_PLACE, LOAD_RESULT_RESTORE_FAILED,
         {"problem_occurred_while_loading_league", "incident_files_saved", "auto_save_not_active"}},
        {{}, ODFM_AUTO_SAVE, 0, {"problem_occurred_while_loading_league", "incident_files_saved", "auto_save_restored"}},
    };
    for (const CASE& c : cases) {
        put_back(old_state);
        std::ofstream(league + "/teams.dat") << "damaged";
        gs_dat_file_mode = c.mode;
        boxes.clear();
        scripted_answers = c.answers;
        EXPECT_EQ(recover_unreadable_league(database), c.result);
        std::vector<std::string> names;
        for (const BOX& box : boxes)
            names.push_back(box.name);
        EXPECT_EQ(names, c.names);
        if (c.result == 0) {
            // The file comes from auto-save, so it is that of the earlier game, not the league
            // file as it was before the damage.
            EXPECT_EQ(read_dat_files(league)["teams.dat"], old_state.at("/auto-save").at("teams.dat"));
        }
    }
}

TEST_F(AutoSave, AFileOnlyAutoSaveHoldsOutlivesLaterSavesAndComesBackWithARollBackOrARestore)
{
    play_a_day(1);
    ASSERT_TRUE(save());
    std::ofstream(league + "/notes.dat") << "notes";
    for (int day = 2; day <= 4; ++day) {
        SCOPED_TRACE("save of day " + std::to_string(day));
        play_a_day(day);
        ASSERT_TRUE(save());
        // No writer makes this file, so after a save it is found in auto-save only. Each further
        // save has to carry it over there, or it would be lost when auto-save is renewed.
        EXPECT_FALSE(fs::exists(league + "/notes.dat"));
        EXPECT_EQ(text_of(league + "/auto-save/notes.dat"), "notes");
    }

    failing_steps = {{SAVE_FAULT_WRITE, "teams.dat"}};
    play_a_day(5);
    EXPECT_FALSE(save());
    EXPECT_EQ(box_names().back(), "database_files_restored");
    EXPECT_EQ(text_of(league + "/notes.dat"), "notes");
    // A roll back brings back all that auto-save holds, the extra file included, so both folders
    // are equal afterwards.
    EXPECT_EQ(read_dat_files(league), read_dat_files(league + "/auto-save"));

    failing_steps.clear();
    ASSERT_TRUE(save());
    // Removing a file that is not there is no error, so this line only makes certain that the
    // restore is what brings it back.
    fs::remove(league + "/notes.dat");
    ASSERT_TRUE(restore_from_auto_save_folder(database));
    EXPECT_EQ(text_of(league + "/notes.dat"), "notes");
}

TEST_F(AutoSave, StagingAndRollingBackShareTheFilesByLinksWhereTheFileSystemAllows)
{
    // Both rounds expect the same contents; only the inode numbers may differ, because a refused
    // link is replaced by a copy.
    for (bool refused : {false, true}) {
        SCOPED_TRACE(refused ? "links refused" : "links allowed");
        fs::remove_all(league);
        fs::create_directories(league + "/settings");
        links_refused = refused;
        play_a_day(1);
        ASSERT_TRUE(save());
        // No writer renews storylines.dat: it stays in the league folder, so it
        // never shares its data with the copy in auto-save.
        std::ofstream(league + "/storylines.dat") << "stories";
        play_a_day(2);
        ASSERT_TRUE(save());
        // The inode is taken before the next save, which moves this same file into auto-save: with
        // links the number is found there again, with copies it is not.
        ino_t teams = inode_of(league + "/teams.dat");
        ino_t kept = inode_of(league + "/storylines.dat");
        play_a_day(3);
        ASSERT_TRUE(save());
        EXPECT_EQ(inode_of(league + "/auto-save/teams.dat") == teams, !refused);
        EXPECT_NE(inode_of(league + "/auto-save/storylines.dat"), kept);
        EXPECT_EQ(text_of(league + "/auto-save/storylines.dat"), "stories");
        EXPECT_EQ(inode_of(league + "/storylines.dat"), kept);

        FILES before = read_dat_files(league);
        failing_steps = {{SAVE_FAULT_WRITE, "teams.dat"}};
        play_a_day(4);
        EXPECT_FALSE(save());
        failing_steps.clear();
        EXPECT_EQ(read_dat_files(league), before);
        EXPECT_EQ(inode_of(league + "/teams.dat") == inode_of(league + "/auto-save/teams.dat"), !refused);
        // Its bytes were never taken away: it was left where it was.
        EXPECT_EQ(inode_of(league + "/storylines.dat"), kept);
        EXPECT_EQ(box_names().back(), "database_files_restored");
        for (const char* sub : {"", "/auto-save"})
            for (const auto& entry : fs::directory_iterator(league + sub))
                EXPECT_NE(entry.path().filename().string()[0], '.') << entry.path();
        boxes.clear();
    }
}

TEST_F(AutoSave, AFailedRollBackKeepsTheFlagAndTheLastGoodGameWhateverTheNextSaveDoes)
{
    make_old_game();
    const FILES& good = old_state.at("");
    // The write failure starts the roll back, and the restore failure of the same file then stops
    // it. This is the only way here to reach a league folder that is left damaged with its flag
    // set.
    failing_steps = {{SAVE_FAULT_WRITE, "teams.dat"}, {SAVE_FAULT_RESTORE, "teams.dat"}};
    EXPECT_FALSE(save());
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, "DATABASE::save_database - could not save teams file");
    EXPECT_EQ(boxes[0].second, "DUVA tries to roll back the transaction");
    EXPECT_EQ(boxes[1].title, "Please read");
    EXPECT_EQ(boxes[1].name, "could_not_restore_database_files");
    EXPECT_TRUE(flag_exists());
    EXPECT_NE(read_dat_files(league), good);
    // Auto-save is now the only whole copy of the last good game. The rest of the test checks that
    // no later save replaces it with the damaged files.
    EXPECT_EQ(read_dat_files(league + "/auto-save"), good);
    const std::map<std::string, FILES> damaged = snapshot();
    auto back_to_the_failed_roll_back = [&] {
        put_back(damaged);
        // put_back deletes the flag, so it has to be made again after the files are back.
        std::ofstream(league + "/settings/db_save_flag.txt") << "x";
        boxes.clear();
        failing_steps.clear();
    };

    // A save tried on top of the failed roll back: the operations that fail in it, then the
    // result, the boxes and the flag it should leave.
    struct NEXT {
        const char* what;
        std::vector<std::pair<int32_t, std::string>> failing;
        bool saved;
        std::vector<std::string> boxes;
        bool flag;
    };
    const NEXT nexts[] = {
        {"a save failing at another writer", {{SAVE_FAULT_WRITE, "weather.dat"}}, false,
         {"Error", "database_files_restored"}, false},
        {"a save failing the same way", {{SAVE_FAULT_WRITE, "teams.dat"}, {SAVE_FAULT_RESTORE, "teams.dat"}}, false,
         {"Error", "could_not_restore_database_files"}, true},
        {"a save that cannot restore before writing", {{SAVE_FAULT_RESTORE, "parks.dat"}}, false,
         {"Error", "could_not_restore_database_files"}, true},
        {"a save that succeeds", {}, true, {}, false},
    };
    for (const NEXT& next : nexts) {
        SCOPED_TRACE(next.what);
        back_to_the_failed_roll_back();
        failing_steps = next.failing;
        EXPECT_EQ(save(), next.saved);
        failing_steps.clear();
        EXPECT_EQ(box_names(), next.boxes);
        EXPECT_EQ(flag_exists(), next.flag);
        // Holds for the successful save as well: what it keeps in auto-save is the good game, not
        // the damaged folder it started from.
        EXPECT_EQ(read_dat_files(league + "/auto-save"), good);
        if (next.saved) {
            // world.dat holds values drawn afresh at each save.
            FILES now = read_dat_files(league), expected = new_files;
            EXPECT_EQ(now.count("world.dat"), 1u);
            now.erase("world.dat");
            expected.erase("world.dat");
            EXPECT_EQ(now, expected);
        } else if (!next.flag) {
            EXPECT_EQ(read_dat_files(league), good);
        }
        if (next.flag) {
            // The next load restores the last good game.
            boxes.clear();
            // Runs with an empty plan, since failing_steps was cleared after the save; otherwise
            // the same failure would hit the recovery.
            ASSERT_EQ(recover_unfinished_save(database), 0);
            EXPECT_EQ(read_dat_files(league), good);
            EXPECT_FALSE(flag_exists());
        }
    }

    // A save killed anywhere: the flag stays and the load restores.
    const std::pair<int32_t, int> kill_points[] = {
        {SAVE_FAULT_RESTORE, 1}, {SAVE_FAULT_RESTORE, 6}, {SAVE_FAULT_MOVE, 1},
        {SAVE_FAULT_WRITE, 3},   {SAVE_FAULT_SYNC, 1},
    };
    for (const auto& [step, nth] : kill_points) {
        SCOPED_TRACE("a save killed at step " + std::to_string(step) + " #" + std::to_string(nth));
        back_to_the_failed_roll_back();
        kill_step = step;
        kill_nth = nth;
        run_until_killed([&] { save(); });
        // Must be switched off before the recovery below. That runs in the test process itself and
        // restores files, so the plan would kill the whole test.
        kill_step = -1;
        EXPECT_TRUE(flag_exists());
        EXPECT_EQ(read_dat_files(league + "/auto-save"), good);
        ASSERT_EQ(recover_unfinished_save(database), 0);
        EXPECT_EQ(read_dat_files(league), good) << names_of(read_dat_files(league));
        EXPECT_FALSE(flag_exists());
    }
}

TEST_F(AutoSave, AProcessKilledInARollBackOrInTheLoadsRestoreLeavesTheLastGoodGame)
{
    make_old_game();
    const FILES& good = old_state.at("");
    int files = int(old_state.at("").size());
    // The kill hits the first, a middle and the last restored file; with 11 files these are 1, 5
    // and 11.
    for (int nth : {1, files / 2, files}) {
        SCOPED_TRACE("killed at restored file " + std::to_string(nth));
        put_back(old_state);
        kill_step = SAVE_FAULT_RESTORE;
        kill_nth = nth;
        // The failing writer is needed to make the save roll back at all; the kill then strikes
        // among the files being restored.
        failing_steps = {{SAVE_FAULT_WRITE, "teams.dat"}};
        run_until_killed([&] { save(); });
        failing_steps.clear();
        EXPECT_TRUE(flag_exists());
        EXPECT_EQ(read_dat_files(league + "/auto-save"), good);

        // The load's restore is killed as well.
        run_until_killed([&] { recover_unfinished_save(database); });
        // Only the children may die by the plan. The last recovery runs in this process and has to
        // reach its end.
        kill_step = -1;
        EXPECT_TRUE(flag_exists());

        boxes.clear();
        ASSERT_EQ(recover_unfinished_save(database), 0);
        EXPECT_EQ(box_names(), (std::vector<std::string>{"db_save_flag_is_set", "last_successful_save_restored"}));
        EXPECT_EQ(read_dat_files(league), good) << names_of(read_dat_files(league));
        EXPECT_FALSE(flag_exists());
    }
}

TEST(DatFileMode, OnlyOneAndTwoAreTaken)
{
    EXPECT_EQ(dat_file_mode_from_setting(1), ODFM_IN_PLACE);
    EXPECT_EQ(dat_file_mode_from_setting(2), ODFM_AUTO_SAVE);
    // Any other number falls back to the mode that keeps a previous save.
    for (int32_t value : {0, 3, -1, 99})
        EXPECT_EQ(dat_file_mode_from_setting(value), ODFM_AUTO_SAVE);
}

}  // namespace
