/*
 * Runs the engine against real files in a temporary saved games folder holding one league,
 * "Test.lg". The fixture supplies what the engine expects around it: the path macro, the data file
 * list and a loaded database with a fixed date. Tests then lay out version folders by hand, call
 * the engine, and look at the files on disk as well as at the returned values and messages. The
 * data file list is shared state, built and deleted around each test, and the checksum tests read
 * and set its entries directly.
 */
#include "online/league_file_engine.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/database/league_data_files.h"
#include "model/world/world.h"
#include "platform/config_file.h"
#include "platform/file_crc.h"
#include "platform/folder.h"

namespace fs = std::filesystem;

namespace {

// The table's critical files: a version folder needs each of them.
const char* const critical_files[] = {"world.dat",  "coaches.dat",  "players.dat",        "retired.dat", "teams.dat",
                                      "names.dat",  "parks.dat",    "human_managers.dat", "weather.dat", "messages.dat",
                                      "offers.dat", "trades.dat",   "scouting.dat"};

class LINES : public LEAGUE_FILE_LOG_TABLE {
public:
    // Row and text are joined into one string, so a single comparison covers both the wording and
    // the row the engine chose.
    void show_line(int32_t row, const char* text) override { lines.push_back(std::to_string(row) + ":" + text); }
    std::vector<std::string> lines;
};

class LeagueFileEngine : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process number keeps test programs running at the same time out of each other's
        // folders.
        root = fs::temp_directory_path() / ("league_engine_" + std::to_string(::getpid()));
        // Clears what a run that ended before TearDown may have left under the same number.
        fs::remove_all(root);
        fs::create_directories(root / "saves" / "Test.lg" / "settings");
        ASSERT_TRUE(saves.set_path_if_exists((root / "saves").c_str()));
        // get_last_complete_league_file_version finds the league through this macro and returns -1
        // without it.
        add_path_macro("$SAVEDGAMES", &saves);
        ASSERT_TRUE(league.set_path_if_exists((root / "saves" / "Test.lg").c_str()));
        // Starts as a copy of the league folder and is then moved into "settings"; league itself
        // stays where it is.
        settings = league;
        ASSERT_TRUE(settings.enter_sub_folder("settings"));
        // The engine's loops over data files run on this list; unbuilt it counts as empty, and
        // nothing would be copied or checked.
        ASSERT_TRUE(build_league_data_file_list());
        database = new DATABASE("Test.lg");
        database->world = new WORLD(database);
        // Month, year, day: the status file test expects this date as 2014-04-02.
        database->world->current_date.set_date(4, 2014, 2);
        current_database = database;
    }
    void TearDown() override
    {
        // Cleared before the delete, so the global never points at a destroyed database.
        current_database = nullptr;
        delete database;
        delete_league_data_file_list();
        fs::remove_all(root);
    }
    fs::path version_path(int32_t v) { return root / "saves" / "Test.lg" / "league_files" / ("version_" + std::to_string(v)); }
    void write(const fs::path& file, const std::string& bytes)
    {
        // Makes the version folder on the way, so a test can write into a version that does not
        // exist yet.
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    }
    void make_version(int32_t v, const std::set<std::string>& without = {})
    {
        // Each file holds a zero byte and its own name, so contents differ from file to file. The
        // length 1 is needed because "\0" taken as a plain C string would be empty. Non-critical
        // files such as faces.dat are not in the table and have to be written by the test that
        // wants them.
        for (const char* name : critical_files)
            if (!without.count(name))
                write(version_path(v) / name, std::string("\0", 1) + name);
    }
    std::set<std::string> names_in(const fs::path& folder)
    {
        // A set, since a directory listing comes in no fixed order.
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            names.insert(entry.path().filename().string());
        return names;
    }

    fs::path root;
    FOLDER saves, league, settings;
    DATABASE* database = nullptr;
};

TEST_F(LeagueFileEngine, AVersionIsCompleteWithEveryCriticalFile)
{
    // Leaving out a non-critical file keeps the version complete; leaving out players.dat does
    // not.
    const struct {
        const char* missing;
        bool complete;
    } cases[] = {{"faces.dat", true}, {"storylines.dat", true}, {"players.dat", false}};
    for (const auto& row : cases) {
        // Removed for each row, or files from the row before would fill the gap that this row is
        // about.
        fs::remove_all(version_path(1));
        make_version(1, {row.missing});
        FOLDER folder;
        ASSERT_TRUE(open_league_files_version_folder(1, &folder, &league));
        EXPECT_EQ(league_data_files_complete(&folder), row.complete) << row.missing;
    }
}

TEST_F(LeagueFileEngine, VersionFoldersAreFoldersNamedWithDigits)
{
    // Set to -1 so that the zeros expected below can only come from the call.
    int32_t highest = -1, second = -1;
    ASSERT_TRUE(find_league_file_versions(&league, &highest, &second));
    EXPECT_EQ(highest, 0);
    EXPECT_EQ(second, 0);
    EXPECT_TRUE(fs::is_directory(root / "saves" / "Test.lg" / "league_files")) << "made when missing";

    const fs::path files = root / "saves" / "Test.lg" / "league_files";
    // Of the entries made here only version_3 and version_7 count. version_12 is a file, other_9
    // has another prefix, and "version_" has no digits.
    fs::create_directories(files / "version_");
    write(files / "version_12", "a file");
    fs::create_directories(files / "version_3");
    fs::create_directories(files / "version_7");
    fs::create_directories(files / "other_9");
    // The link leads to a real folder, so following it would make 40 the highest version.
    fs::create_directory_symlink(files / "version_3", files / "version_40");
    ASSERT_TRUE(find_league_file_versions(&league, &highest, &second));
    EXPECT_EQ(highest, 7) << "a file, a link and the bare prefix are no versions";
    EXPECT_EQ(second, 3);
}

TEST_F(LeagueFileEngine, StatusFileAndCheck)
{
    make_version(2, {"storylines.dat"});
    // Bytes whose CRC is above 2^31, to see the unsigned form round trip.
    std::string bytes = "\0x", found;
    // About half of all CRC-32 values lie above 2^31, so a fitting text turns up after a few
    // tries; the ASSERT_GT further down confirms that one was found.
    for (int i = 0; i < 1000; ++i) {
        bytes = std::string("\0", 1) + "players " + std::to_string(i);
        if (update_crc32(0, int32_t(bytes.size()), bytes.data()) > 0x80000000u)
            break;
    }
    // Replaces the players.dat from make_version, and must come before the checksums are computed.
    write(version_path(2) / "players.dat", bytes);
    FOLDER folder;
    ASSERT_TRUE(open_league_files_version_folder(2, &folder, &league));
    LEAGUE_FILE_LIST list;
    LINES table;
    list.log_table = &table;
    // Fills the sums in the shared list; the writer in the next step takes them from there and
    // does not read the data files.
    ASSERT_TRUE(update_online_league_files_crc32_checksums(&list, &folder));
    ASSERT_TRUE(write_online_league_files_status_file(&list, &folder, true, 2));
    std::ifstream in(version_path(2) / LEAGUE_FILES_STATUS_FILE, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // rfind with position 0 matches only at the very start. The expected text stops after
    // "Created" because that value is the clock time of the run.
    EXPECT_EQ(text.rfind("Type\n\tD\nGameDate\n\t2014-04-02\nCreated\n\t", 0), 0u) << text;
    EXPECT_NE(text.find("\nVersion\n\t2\nCRC32-world.dat\n\t"), std::string::npos) << text;
    EXPECT_NE(text.find("CRC32-storylines.dat\n\t0\n"), std::string::npos) << "an absent file has 0";
    EXPECT_EQ(text.find("games_in_progress"), std::string::npos) << "not an online file";
    EXPECT_EQ(text.find('\r'), std::string::npos);
    // Taken from the list and compared with a sum over the same bytes in memory, which shows that
    // the first byte is counted too.
    const uint32_t crc = find_league_data_file("players.dat")->crc32;
    EXPECT_EQ(crc, update_crc32(0, int32_t(bytes.size()), bytes.data())) << "the standard CRC of every byte";
    ASSERT_GT(crc, 0x80000000u);
    EXPECT_NE(text.find("CRC32-players.dat\n\t" + std::to_string(crc) + "\n"), std::string::npos) << text;

    ASSERT_TRUE(write_online_league_files_status_file(&list, &folder, false, 2)) << "a second write replaces it";
    // Opened anew, because the first stream belongs to the file that the second write replaced.
    std::ifstream again(version_path(2) / LEAGUE_FILES_STATUS_FILE, std::ios::binary);
    const std::string second((std::istreambuf_iterator<char>(again)), std::istreambuf_iterator<char>());
    EXPECT_EQ(second.rfind("Type\n\tC\n", 0), 0u);
    table.lines.clear();
    // The check logs one line per call here, so the success lands in row 2 and the failure that
    // follows in row 3.
    list.next_log_row = 2;
    CONFIG_FILE status(&folder, LEAGUE_FILES_STATUS_FILE, false);
    char stored[CONFIG_VALUE_SIZE] = {};
    ASSERT_TRUE(status.get_value("CRC32-players.dat", stored));
    EXPECT_EQ(std::string(stored), std::to_string(crc)) << "read back as written";
    EXPECT_TRUE(check_league_files_crc32(&list, &status, &folder)) << list.last_error.c_str();
    // 13 is the number of critical files. storylines.dat has an entry of 0 in the status file but
    // is absent from the folder, so it is not compared.
    EXPECT_EQ(table.lines.back(), "2:Successfully compared CRC32 checksum for league files: 13");

    // The length 8 keeps the leading zero byte and the seven letters behind it. The status file
    // still holds the old sum.
    write(version_path(2) / "teams.dat", std::string("\0changed", 8));
    EXPECT_FALSE(check_league_files_crc32(&list, &status, &folder));
    EXPECT_STREQ(list.last_error.c_str(), "CRC32 checksum test failed for file 'teams.dat'");
    EXPECT_EQ(table.lines.back(), "3:ERROR - CRC32 checksum test failed for file 'teams.dat'");
    // Absence is looked at before the sum, so the same file now gives the other message.
    fs::remove(version_path(2) / "teams.dat");
    EXPECT_FALSE(check_league_files_crc32(&list, &status, &folder));
    EXPECT_STREQ(list.last_error.c_str(), "Missing critical online league file 'teams.dat'");
}

// A version whose status file was written when the checksum left out the
// first byte of each file still checks; a changed file still does not.
TEST_F(LeagueFileEngine, AnEarlierVersionsChecksumsStillCheck)
{
    make_version(1, {"storylines.dat"});
    FOLDER folder;
    ASSERT_TRUE(open_league_files_version_folder(1, &folder, &league));
    // Written by hand, since the engine's own writer stores whole-file sums.
    std::string text = "Type\n\tC\nVersion\n\t1\n";
    for (const char* name : critical_files) {
        // get_file_crc32 leaves out the first byte, which gives the older kind of sum for each
        // file.
        uint32_t earlier = 0;
        if (get_file_crc32(name, &earlier, &folder))
            text += std::string("CRC32-") + name + "\n\t" + std::to_string(earlier) + "\n";
    }
    write(version_path(1) / LEAGUE_FILES_STATUS_FILE, text);
    LEAGUE_FILE_LIST list;
    CONFIG_FILE status(&folder, LEAGUE_FILES_STATUS_FILE, false);
    EXPECT_TRUE(check_league_files_crc32(&list, &status, &folder)) << list.last_error.c_str();
    // The new bytes differ behind the first one as well, so neither form of the sum matches.
    write(version_path(1) / "teams.dat", std::string("\0changed", 8));
    EXPECT_FALSE(check_league_files_crc32(&list, &status, &folder));
    EXPECT_STREQ(list.last_error.c_str(), "CRC32 checksum test failed for file 'teams.dat'");
}

TEST_F(LeagueFileEngine, AChecksumAboveTheSignedRangeIsWrittenUnsigned)
{
    make_version(1);
    FOLDER folder;
    ASSERT_TRUE(open_league_files_version_folder(1, &folder, &league));
    // Put straight into the list, without computing any sums, to get a chosen value. Printed as a
    // signed number it would read -16; unsigned it is 4294967280.
    find_league_data_file("world.dat")->crc32 = 0xFFFFFFF0u;
    LEAGUE_FILE_LIST list;
    ASSERT_TRUE(write_online_league_files_status_file(&list, &folder, false, 1));
    CONFIG_FILE status(&folder, LEAGUE_FILES_STATUS_FILE, false);
    char stored[CONFIG_VALUE_SIZE] = {};
    ASSERT_TRUE(status.get_value("CRC32-world.dat", stored));
    EXPECT_STREQ(stored, "4294967280");
}

TEST_F(LeagueFileEngine, CopyKeepsTheTargetWhenACriticalFileFails)
{
    // Version 1 is the target and version 2 the source, which lacks the critical teams.dat.
    make_version(1);
    write(version_path(1) / "faces.dat", "old faces");
    make_version(2, {"teams.dat"});
    FOLDER one, two;
    ASSERT_TRUE(open_league_files_version_folder(1, &one, &league));
    ASSERT_TRUE(open_league_files_version_folder(2, &two, &league));
    LEAGUE_FILE_LIST list;
    // The source comes before the target: files go from version 2 to version 1.
    EXPECT_FALSE(copy_online_league_files_to_folder(&list, &two, &one));
    EXPECT_STREQ(list.last_error.c_str(), "Could not copy 'teams.dat' to folder 'version_1'");
    EXPECT_TRUE(fs::exists(version_path(1) / "teams.dat")) << "the target's file is kept";

    write(version_path(2) / "teams.dat", "new teams");
    ASSERT_TRUE(copy_online_league_files_to_folder(&list, &two, &one));
    // The old faces.dat survived the failed copy and goes only with the successful one, so it does
    // not mix with files of another version.
    EXPECT_FALSE(fs::exists(version_path(1) / "faces.dat")) << "a non-critical file the source lacks goes";
    // The count is the last message of a successful copy: 13 critical files, with no non-critical
    // file in the source.
    EXPECT_EQ(list.messages.back().number, 13);
    std::ifstream in(version_path(1) / "teams.dat");
    std::string text;
    std::getline(in, text);
    EXPECT_EQ(text, "new teams");

    // Only the global is cleared; TearDown deletes the database through the fixture's own pointer.
    current_database = nullptr;
    EXPECT_FALSE(copy_online_league_files_to_folder(&list, &two, &one)) << "needs a loaded game";
}

// A file the league can do without that fails to copy is logged and
// skipped; the copy goes on, and no older copy of that file stays beside
// the new files.
TEST_F(LeagueFileEngine, AFailedCopyOfANonCriticalFileIsSkipped)
{
    // Both versions have every critical file, so faces.dat is the only one that can fail.
    make_version(1);
    write(version_path(1) / "faces.dat", "old faces");
    make_version(2);
    write(version_path(2) / "faces.dat", "new faces");
    write(version_path(2) / "teams.dat", "new teams");
    // The staged copy cannot take its name: a folder stands there.
    fs::create_directories(version_path(1) / "faces.dat.incoming");
    FOLDER one, two;
    ASSERT_TRUE(open_league_files_version_folder(1, &one, &league));
    ASSERT_TRUE(open_league_files_version_folder(2, &two, &league));
    LEAGUE_FILE_LIST list;
    ASSERT_TRUE(copy_online_league_files_to_folder(&list, &two, &one)) << list.last_error.c_str();
    // The skip is logged as information, and only an error sets last_error.
    EXPECT_TRUE(list.last_error.is_empty());
    bool logged = false;
    // All messages are searched because the count line comes after the skip and is the last one.
    for (const LEAGUE_FILE_MESSAGE& message : list.messages)
        logged = logged || std::string(message.text.c_str()) == "Could not copy 'faces.dat' to folder 'version_1', skipped";
    EXPECT_TRUE(logged);
    EXPECT_EQ(list.messages.back().number, 13) << "the critical files, not the skipped one";
    // Two things are shown at once: the new faces did not arrive, and the old ones were removed
    // all the same.
    EXPECT_FALSE(fs::exists(version_path(1) / "faces.dat")) << "the old faces do not belong to the new files";
    std::ifstream in(version_path(1) / "teams.dat");
    std::string text;
    std::getline(in, text);
    EXPECT_EQ(text, "new teams");
}

TEST_F(LeagueFileEngine, VersionInfoIsTwelveLittleEndianBytes)
{
    // The time lies above the signed range, to show that it survives being stored as a signed
    // 32-bit number.
    ASSERT_TRUE(write_league_file_version_info(&settings, 0xF0000001u, 7));
    std::ifstream in(root / "saves" / "Test.lg" / "settings" / LEAGUE_FILE_VERSION_INFO_FILE, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Four bytes each for format 1, time 0xF0000001 and version 7, lowest byte first. The length
    // 12 is given because the text contains zero bytes.
    EXPECT_EQ(bytes, std::string("\1\0\0\0\1\0\0\xF0\7\0\0\0", 12));
    int32_t version = 0;
    uint32_t time = 0;
    ASSERT_TRUE(read_league_file_version_info(&version, &settings, &time));
    EXPECT_EQ(version, 7);
    EXPECT_EQ(time, 0xF0000001u);
    // Six bytes hold the format and half of the time, so reading fails at the second number.
    write(root / "saves" / "Test.lg" / "settings" / LEAGUE_FILE_VERSION_INFO_FILE, std::string("\1\0\0\0\1\0", 6));
    EXPECT_FALSE(read_league_file_version_info(&version, &settings, &time)) << "a short file";
}

TEST_F(LeagueFileEngine, TheYoungestUsableVersion)
{
    EXPECT_EQ(get_last_complete_league_file_version("Test"), -1) << "no version info";
    make_version(6);
    // Version 7 is the one the info names, but without teams.dat it is not complete.
    make_version(7, {"teams.dat"});
    ASSERT_TRUE(write_league_file_version_info(&settings, 0, 7));
    // The walk starts at 7, finds it incomplete and settles on 6.
    EXPECT_EQ(get_last_complete_league_file_version("Test"), 6);
    // The start is cut down to 7, the highest folder there is, so the walk is as short as before.
    ASSERT_TRUE(write_league_file_version_info(&settings, 0, 2000000000)) << "the info is replaced whole";
    EXPECT_EQ(get_last_complete_league_file_version("Test"), 6) << "an absurd version is no endless walk";
    // There is no "Missing.lg" folder, which gives -1 like a league without version info.
    EXPECT_EQ(get_last_complete_league_file_version("Missing"), -1);
}

TEST_F(LeagueFileEngine, PurgeKeepsTheVersionsDataAndStatus)
{
    // Two versions below the purged one and one above it, so each side of the comparison is
    // covered.
    for (int32_t v = 3; v <= 6; ++v)
        make_version(v);
    write(version_path(5) / "league_files_status.cfg", "Type\n\tC\n");
    // Judged by its last extension, "gz", it goes, as does the ".vcdiff" file although its name
    // also contains ".dat".
    write(version_path(5) / "Test.5.tar.gz", "archive");
    write(version_path(5) / "players.dat.vcdiff", "delta");
    write(version_path(5) / "NOTES.CFG", "kept: case does not matter");
    // The folder goes whole; the ".dat" file inside does not save it.
    write(version_path(5) / "inner" / "x.dat", "a folder goes");
    ASSERT_TRUE(purge_league_file_versions(5, &league));
    const fs::path files = root / "saves" / "Test.lg" / "league_files";
    // The versions below 5 are gone, while 5 itself and the later one remain.
    EXPECT_EQ(names_in(files), (std::set<std::string>{"version_5", "version_6"}));
    std::set<std::string> expected(std::begin(critical_files), std::end(critical_files));
    expected.insert("league_files_status.cfg");
    expected.insert("NOTES.CFG");
    EXPECT_EQ(names_in(version_path(5)), expected);
    EXPECT_EQ(names_in(version_path(6)).size(), 13u) << "a later version is not cleaned";

    // A negative number removes every version but leaves the league_files folder itself, now
    // empty.
    ASSERT_TRUE(purge_league_file_versions(-1, &league));
    EXPECT_TRUE(names_in(files).empty());
    // Purging does not create the folder, unlike find_league_file_versions, so it now returns
    // false.
    fs::remove_all(files);
    EXPECT_FALSE(purge_league_file_versions(-1, &league)) << "no league files folder";
}

TEST_F(LeagueFileEngine, MessagesAndTheLogTable)
{
    LEAGUE_FILE_LIST list;
    // No table is attached yet: these two lines are stored as messages and take no row.
    log_league_file_engine(&list, LEAGUE_FILE_INFO, "a");
    log_league_file_engine(&list, LEAGUE_FILE_ERROR, "b");
    EXPECT_STREQ(list.last_error.c_str(), "b");
    LINES table;
    list.log_table = &table;
    // The caller picks the first row; the next two lines take rows 4 and 5.
    list.next_log_row = 4;
    log_league_file_engine(&list, LEAGUE_FILE_INFO_COUNT, "c", 3);
    // Null text still makes a line, of which only the "ERROR - " prefix is left.
    log_league_file_engine(&list, LEAGUE_FILE_ERROR, nullptr);
    EXPECT_EQ(table.lines, (std::vector<std::string>{"4:c: 3", "5:ERROR - "}));
    // Two lines from before the table was attached and two from after it.
    EXPECT_EQ(list.messages.size(), 4u);
    list.clear_messages();
    EXPECT_TRUE(list.messages.empty());

    LEAGUE_FILE_LIST made;
    // No version folder was made in this test before, so league_files is created on the way.
    ASSERT_TRUE(create_league_files_version_folder(&made, &league, 9));
    EXPECT_TRUE(fs::is_directory(version_path(9)));
    EXPECT_STREQ(made.messages.back().text.c_str(), "Successfully created league file version folder /version_9");
    // The list keeps the folder it made, ready for the steps that fill it.
    EXPECT_STREQ(made.version_folder.path, version_path(9).c_str());
}

}  // namespace
