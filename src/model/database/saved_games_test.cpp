/*
 * Runs the saved-games index against real files in a temporary folder and checks both the list in
 * memory and the bytes on disk. The SavedGames fixture swaps the globals saved_games_list and
 * current_database for its own and puts them back afterwards; SavedGameOfDatabase adds a league on
 * disk and a DATABASE that points at it. Files of older layouts come from write_fixture, which
 * spells out the record layout by itself, so the reader is not merely checked against its own
 * writer. Most tests go round the same circle: make folders or a file, load or rebuild, change the
 * entries, save and load again. A load replaces the entries, so pointers taken before it must be
 * fetched again.
 */
#include "model/database/saved_games.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/exchange/dat_file_header.h"
#include "model/league/league.h"
#include "model/world/world.h"
#include "platform/config_file.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "platform/message_boxes.h"
#include "platform/ptrarray.h"
#include "platform/file_size_limit_test_support.h"

namespace fs = std::filesystem;

namespace {

using BYTES = std::vector<unsigned char>;

// The header's save time differs between two saves; every other byte must
// not. Offsets count the byte-order byte.
constexpr size_t SAVE_TIME_START = 1 + 86;
// The range is half open, bytes 87 to 110 of the file. It ends exactly where the version number
// starts, which the damage table further down overwrites at 1 + 110.
constexpr size_t SAVE_TIME_END = 1 + 110;

BYTES read_bytes(const fs::path& path)
{
    // Binary mode matters: the tests compare bytes and sizes. A file that cannot be opened gives
    // an empty vector, not an error.
    std::ifstream in(path, std::ios::binary);
    return BYTES(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void write_bytes(const fs::path& path, const BYTES& bytes)
{
    // The temporary stream is closed at the end of the statement, so the bytes are in the file
    // before the next call reads it. An empty vector leaves a file of length 0.
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// Works on its own copy, so the caller's bytes stay as read. A buffer of fewer than 111 bytes does
// not hold the whole save time and comes back unchanged.
BYTES without_save_time(BYTES bytes)
{
    if (bytes.size() >= SAVE_TIME_END)
        std::fill(bytes.begin() + SAVE_TIME_START, bytes.begin() + SAVE_TIME_END, 0);
    return bytes;
}

CALENDAR_DATE make_date(int month, int day, int year, int hour = 0, int minute = 0, int second = 0)
{
    CALENDAR_DATE date;
    // The order changes here: make_date takes month, day, year, but set_date_time wants month,
    // year, day. make_date(4, 1, 2014) is April 1, 2014.
    date.set_date_time(month, year, day, hour, minute, second);
    return date;
}

// What an entry of an old file holds, written by the fixture writer below
// field by field in the layout of each version.
struct FIXTURE_ENTRY {
    // The members stand in the order in which they are stored. The first six make up version 1,
    // favourite to summary came with version 2, the two backup dates with version 3 and the online
    // pair with version 4.
    const char* game_name;
    const char* folder_path;
    CALENDAR_DATE game_date;
    const char* main_league_name;
    const char* logo_file;
    const char* logo_folder;
    uint8_t favourite;
    uint8_t deleted;
    const char* folder_name;
    uint8_t last_loaded;
    CALENDAR_DATE last_loaded_at;
    const char* summary;
    // Stored before backup_game_date, the other way round from the members of SAVED_GAME_FILE.
    // Both are dates, so a swap would still read without an error and only show in the values.
    CALENDAR_DATE backup_date;
    CALENDAR_DATE backup_game_date;
    uint8_t online_league;
    int32_t online_league_id;
};

bool put_text(DATA_DEVICE* device, const char* text)
{
    KELM_STRING value(text);
    return value.put_to_data_device(device);
}

// Writes a saved_games.dat of the given version straight through the data file, without
// SAVED_GAME_FILE. The ASSERT macros only leave this helper, not the test that called it; the
// failure is recorded and the caller runs on.
void write_fixture(const FOLDER& folder, int32_t version, const std::vector<FIXTURE_ENTRY>& entries)
{
    DATA_FILE* file = open_data_file(&folder, "saved_games.dat", DATA_FILE_WRITE, DATA_FILE_HEADER);
    ASSERT_NE(file, nullptr);
    // The header carries the entry count, and the reader is told by it how many records to expect.
    // It counts deleted entries as well.
    ASSERT_TRUE(write_dat_file_header(file, "saved_games.dat", version, int32_t(entries.size()), nullptr));
    for (FIXTURE_ENTRY e : entries) {
        // The && chain stops at the first step that fails, and ok carries the result through the
        // later blocks, so nothing more of the record is written after a failure.
        bool ok = put_text(file, e.game_name) && put_text(file, e.folder_path) &&
                  e.game_date.put_to_data_device(file) && put_text(file, e.main_league_name) &&
                  put_text(file, e.logo_file) && put_text(file, e.logo_folder);
        if (version >= 2)
            ok = ok && write_char(file, e.favourite) && write_char(file, e.deleted) &&
                 put_text(file, e.folder_name) && write_char(file, e.last_loaded) &&
                 e.last_loaded_at.put_to_data_device(file) && put_text(file, e.summary);
        if (version >= 3)
            ok = ok && e.backup_date.put_to_data_device(file) && e.backup_game_date.put_to_data_device(file);
        if (version >= 4)
            ok = ok && write_char(file, e.online_league);
        // Only version 4 has these two texts, and the number after the online league id. The
        // reader has to step over them: if it did not, the id would be taken from the wrong bytes
        // and the next record would start in the wrong place.
        if (version == 4)
            ok = ok && put_text(file, "old server") && put_text(file, "old password");
        if (version >= 4)
            ok = ok && write_long(file, e.online_league_id);
        if (version == 4)
            ok = ok && write_long(file, 777);
        ASSERT_TRUE(ok);
    }
    close_data_file(&file);
}

// Fills each field with a value different from its default, except deleted, so a field that was
// not read shows up. folder_path is the same for all entries and does not follow the name; tests
// that read it back expect "/games/x.lg".
FIXTURE_ENTRY full_entry(const char* name, const char* folder_name)
{
    return FIXTURE_ENTRY{name,
                         "/games/x.lg",
                         make_date(4, 1, 2014),
                         "Major League",
                         "major_league.png",
                         "/games/x.lg/logos",
                         1,
                         0,
                         folder_name,
                         1,
                         make_date(12, 16, 2026, 23, 30, 5),
                         "Major League, 04/01/2014",
                         make_date(3, 2, 2025, 8, 9, 10),
                         make_date(7, 4, 2013),
                         1,
                         4711};
}

// The texts of the message boxes shown since SetUp or the last clear. Tests use the size to tell
// that the user was told once, or not at all.
std::vector<std::string> box_texts;

// Stands in for the real box and answers OK at once, so no test waits for a user. A null text is
// kept as an empty one, so the box still counts.
int record_box(const char*, const char* text, int, const char*, const char*, int)
{
    box_texts.push_back(text ? text : "");
    return MESSAGE_BOX_ANSWER_OK;
}

class SavedGames : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* home = std::getenv("DUVA_HOME");
        // An unset and an empty DUVA_HOME both lead to /tmp.
        std::string base = home && home[0] ? home : "/tmp";
        fs::create_directories(base);
        std::string pattern = base + "/saved_games_XXXXXX";
        // mkdtemp replaces the six X in place, so it needs a writable buffer with a terminating
        // zero; hence the copy into a vector and the push_back.
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        ASSERT_NE(mkdtemp(name.data()), nullptr);
        root = name.data();
        saves = root / "saved_games";
        fs::create_directories(saves);
        fs::create_directories(root / "data");
        // The folder must exist by now, since set_path_if_exists fails otherwise.
        // start_saved_games_list and set_to_league_folder take no saved-games folder and find this
        // one through $SAVEDGAMES.
        ASSERT_TRUE(saves_folder.set_path_if_exists(saves.c_str()));
        add_path_macro("$SAVEDGAMES", &saves_folder);
        FOLDER data;
        ASSERT_TRUE(data.set_path_if_exists((root / "data").c_str()));
        add_path_macro("$MYAPPDATA", &data);
        add_path_macro("$MYCUSTDATA", &data);
        CONFIG_FILE keys(&data, "program_keys.cfg", false);
        ASSERT_TRUE(keys.set_value("game_explorer_guid", "{6F3A1C2E-9B4D-4E7A-8C15-2D7E9A0B4F61}"));
        // The globals are kept before they are replaced. Each test starts with an empty list of
        // its own, which TearDown frees.
        saved_list = saved_games_list;
        saved_games_list = new PTRARRAY();
        saved_current = current_database;
        box_texts.clear();
        set_game_message_box_handler(record_box);
    }

    void TearDown() override
    {
        current_database = saved_current;
        // The entries go first, then the array: the SAVED_GAME_FILE objects belong to the list and
        // have to be deleted while it can still be walked. Only then does the global get its old
        // value back.
        delete_all_and_clear(saved_games_list);
        delete saved_games_list;
        saved_games_list = saved_list;
        set_game_message_box_handler(nullptr);
        fs::remove_all(root);
    }

    // The names of the copies of saved_games.dat kept aside, sorted.
    std::vector<std::string> kept_copies() const
    {
        std::vector<std::string> result;
        for (const auto& entry : fs::directory_iterator(saves)) {
            std::string name = entry.path().filename().string();
            // rfind with position 0 looks at the start of the name only, so this is a prefix test.
            // It also finds copies whose name carries the time because the plain one was taken.
            if (name.rfind("saved_games.dat.damaged", 0) == 0)
                result.push_back(name);
        }
        // directory_iterator gives the names in no fixed order; sorted, they can be compared with
        // a list.
        std::sort(result.begin(), result.end());
        return result;
    }

    // Frees the plain name "saved_games.dat.damaged" again. Otherwise the next damaged file in the
    // same test would get a name with the time and the counts would add up.
    void remove_kept_copies() const
    {
        for (const std::string& name : kept_copies())
            fs::remove(saves / name);
    }

    void make_league(const char* folder_name, bool with_world = true) const
    {
        fs::create_directories(saves / folder_name);
        // One byte is enough: the rebuild lists such a folder, so these tests need world.dat to
        // exist but not to be readable as a world.
        if (with_world)
            std::ofstream(saves / folder_name / "world.dat") << "w";
    }

    // The pointer belongs to the list and is good until the next load or clear. The index is not
    // checked here, so tests assert the count first.
    SAVED_GAME_FILE* entry(int32_t index) const
    {
        return static_cast<SAVED_GAME_FILE*>(saved_games_list->get(index));
    }

    // The game names of the entries, in list order.
    std::vector<std::string> names() const
    {
        std::vector<std::string> result;
        for (int32_t i = 0; i < saved_games_list->count; ++i)
            result.push_back(entry(i)->game_name.c_str());
        return result;
    }

    fs::path root, saves;
    FOLDER saves_folder;
    PTRARRAY* saved_list = nullptr;
    DATABASE* saved_current = nullptr;
};

TEST_F(SavedGames, RebuildFindsLeagueFolders)
{
    make_league("My League.LG");
    make_league("No World.lg", false);
    std::ofstream(saves / "plain.lg") << "not a folder";
    make_league(".hidden.lg");
    make_league("Twin.lg");
    // Differs from the folder before only in case. Names are matched without regard to case, so
    // the second one finds the entry of the first instead of adding its own.
    make_league("TWIN.LG");
    make_league("Other.txt");

    EXPECT_FALSE(load_saved_games_list(&saves_folder));  // no file yet
    ASSERT_TRUE(rebuild_saved_games_list(&saves_folder));
    // Of the seven names only My League and Twin count. The others fall out for having no
    // world.dat, being a plain file, starting with a dot, repeating Twin or not ending in ".lg".
    ASSERT_EQ(saved_games_list->count, 2);
    SAVED_GAME_FILE* mine = find_saved_game_by_folder("my league");
    ASSERT_NE(mine, nullptr);
    EXPECT_STREQ(mine->game_name.c_str(), "My League");
    EXPECT_STREQ(mine->folder_name.c_str(), "My League.LG");
    // Compared as paths, not as text: a doubled slash, as from a DUVA_HOME of "/tmp/", makes no
    // difference, but a trailing one in folder_path would.
    EXPECT_EQ(fs::path(mine->folder_path.c_str()), saves / "My League.LG");
    EXPECT_EQ(mine->id, -1);
    EXPECT_FALSE(mine->game_date.is_set());
    EXPECT_EQ(saved_games_list->count, 2);  // found, not appended
    // The two spellings of Twin give one entry.
    EXPECT_EQ(count_saved_games(), 2);

    // The rebuild wrote the file: it loads back to the same entries.
    ASSERT_TRUE(fs::exists(saves / "saved_games.dat"));
    std::vector<std::string> before = names();
    ASSERT_TRUE(load_saved_games_list(&saves_folder));
    EXPECT_EQ(names(), before);
}

TEST_F(SavedGames, RebuildDropsVanishedLeagues)
{
    make_league("Alpha.lg");
    make_league("Beta.lg");
    ASSERT_TRUE(rebuild_saved_games_list(&saves_folder));
    ASSERT_EQ(count_saved_games(), 2);

    // Only world.dat goes; the folder stays. That alone is enough for the league to count as gone.
    fs::remove(saves / "Beta.lg" / "world.dat");
    ASSERT_TRUE(rebuild_saved_games_list(&saves_folder));
    EXPECT_EQ(count_saved_games(), 1);
    EXPECT_EQ(saved_games_list->count, 2);  // marked, still listed until the next load
    // The rebuild stored Beta with its deleted mark, and the load leaves it out. In between, the
    // array's count (2) and count_saved_games (1) differ, so loops over the list must check
    // deleted.
    ASSERT_TRUE(load_saved_games_list(&saves_folder));
    EXPECT_EQ(names(), std::vector<std::string>{"Alpha"});

    // A league whose entry was marked comes back as a fresh entry.
    std::ofstream(saves / "Beta.lg" / "world.dat") << "w";
    ASSERT_TRUE(rebuild_saved_games_list(&saves_folder));
    EXPECT_EQ(count_saved_games(), 2);
}

TEST_F(SavedGames, RebuildSavesOnlyWhenNeeded)
{
    make_league("Alpha.lg");
    ASSERT_TRUE(rebuild_saved_games_list(&saves_folder));
    // Nothing changed: the file keeps what it had, not the list in memory.
    entry(0)->favourite = 1;
    // Still true although nothing is written: the result says that the list matches the folders,
    // not that a save took place.
    ASSERT_TRUE(rebuild_saved_games_list(&saves_folder));
    ASSERT_TRUE(load_saved_games_list(&saves_folder));
    EXPECT_EQ(entry(0)->favourite, 0);
    // A missing file is written even without a change.
    entry(0)->favourite = 1;
    fs::remove(saves / "saved_games.dat");
    ASSERT_TRUE(rebuild_saved_games_list(&saves_folder));
    ASSERT_TRUE(load_saved_games_list(&saves_folder));
    EXPECT_EQ(entry(0)->favourite, 1);

    // A folder that cannot be listed.
    FOLDER gone(saves_folder);
    // The folder is entered while it exists and removed afterwards, so gone holds a path that
    // leads nowhere.
    ASSERT_TRUE(gone.enter_sub_folder("Alpha.lg"));
    fs::remove_all(saves / "Alpha.lg");
    EXPECT_FALSE(rebuild_saved_games_list(&gone));
}

TEST_F(SavedGames, RoundTripKeepsEveryStoredField)
{
    std::vector<FIXTURE_ENTRY> stored{full_entry("Alpha", "Alpha.lg"), full_entry("Beta", "Beta.LG")};
    stored[1].favourite = 0;
    stored[1].online_league = 0;
    stored[1].online_league_id = -3;
    FIXTURE_ENTRY dropped = full_entry("Gone", "Gone.lg");
    dropped.deleted = 1;
    // The deleted entry sits between the two others. The reader must read it to its end before
    // dropping it, or Beta would start at the wrong byte.
    stored.insert(stored.begin() + 1, dropped);
    write_fixture(saves_folder, 5, stored);
    BYTES written = read_bytes(saves / "saved_games.dat");

    ASSERT_TRUE(load_saved_games_list(&saves_folder));
    ASSERT_EQ(names(), (std::vector<std::string>{"Alpha", "Beta"}));
    SAVED_GAME_FILE* beta = entry(1);
    EXPECT_STREQ(beta->folder_name.c_str(), "Beta.LG");
    EXPECT_STREQ(beta->folder_path.c_str(), "/games/x.lg");
    // equals compares the day only, as the check of backup_date below shows: it is stored with
    // 08:09:10 and still equals a date without a time. Times are therefore checked through
    // get_seconds_of_day.
    EXPECT_TRUE(beta->game_date.equals(make_date(4, 1, 2014)));
    EXPECT_STREQ(beta->main_league_name.c_str(), "Major League");
    EXPECT_STREQ(beta->main_league_logo_file.c_str(), "major_league.png");
    EXPECT_STREQ(beta->league_logo_folder.c_str(), "/games/x.lg/logos");
    EXPECT_EQ(beta->favourite, 0);
    EXPECT_EQ(beta->last_loaded, 1);
    // 23:30:05 is 82800 + 1800 + 5 = 84605 seconds.
    EXPECT_EQ(beta->last_loaded_at.get_seconds_of_day(), 23 * 3600 + 30 * 60 + 5);
    EXPECT_STREQ(beta->summary.c_str(), "Major League, 04/01/2014");
    EXPECT_TRUE(beta->backup_date.equals(make_date(3, 2, 2025)));
    EXPECT_EQ(beta->backup_date.get_seconds_of_day(), 8 * 3600 + 9 * 60 + 10);
    EXPECT_TRUE(beta->backup_game_date.equals(make_date(7, 4, 2013)));
    EXPECT_EQ(beta->online_league, 0);
    // A negative id comes back as it was, so the number is stored with its sign and no range is
    // forced on it.
    EXPECT_EQ(beta->online_league_id, -3);
    EXPECT_EQ(entry(0)->online_league_id, 4711);
    EXPECT_EQ(entry(0)->id, -1);

    // Written back, the file is the one read less the deleted entry; the
    // fixture writer without it gives the same bytes.
    ASSERT_TRUE(save_saved_games_list(saved_games_list, &saves_folder));
    // Has to be read now, since write_fixture below writes to the same file name.
    BYTES saved = read_bytes(saves / "saved_games.dat");
    stored.erase(stored.begin() + 1);
    write_fixture(saves_folder, 5, stored);
    EXPECT_EQ(without_save_time(saved), without_save_time(read_bytes(saves / "saved_games.dat")));
    EXPECT_FALSE(fs::exists(saves / "saved_games.dat.tmp"));
    EXPECT_GT(written.size(), saved.size());
}

TEST_F(SavedGames, OlderVersionsAreRead)
{
    for (int32_t version = 1; version <= 4; ++version) {
        SCOPED_TRACE(version);
        // Two entries on purpose: the second only reads correctly when the first was read to
        // exactly its last byte, whatever the version.
        write_fixture(saves_folder, version, {full_entry("Alpha", "Alpha.lg"), full_entry("Beta", "Beta.lg")});
        ASSERT_TRUE(load_saved_games_list(&saves_folder));
        ASSERT_EQ(names(), (std::vector<std::string>{"Alpha", "Beta"}));
        SAVED_GAME_FILE* beta = entry(1);
        // The fields of version 1 are always there.
        EXPECT_STREQ(beta->folder_path.c_str(), "/games/x.lg");
        EXPECT_TRUE(beta->game_date.equals(make_date(4, 1, 2014)));
        EXPECT_STREQ(beta->league_logo_folder.c_str(), "/games/x.lg/logos");
        // The later ones only from their version; else the defaults.
        EXPECT_EQ(beta->favourite, version >= 2 ? 1 : 0);
        EXPECT_STREQ(beta->folder_name.c_str(), version >= 2 ? "Beta.lg" : "");
        EXPECT_STREQ(beta->summary.c_str(), version >= 2 ? "Major League, 04/01/2014" : "");
        EXPECT_EQ(beta->last_loaded_at.is_set(), version >= 2);
        EXPECT_EQ(beta->backup_date.is_set(), version >= 3);
        EXPECT_EQ(beta->backup_game_date.is_set(), version >= 3);
        EXPECT_EQ(beta->online_league, version >= 4 ? 1 : 0);
        EXPECT_EQ(beta->online_league_id, version >= 4 ? 4711 : 0);

        // Saved again, the list is version 5 and reads back the same.
        ASSERT_TRUE(save_saved_games_list(saved_games_list, &saves_folder));
        DATA_FILE* file = open_data_file(&saves_folder, "saved_games.dat", DATA_FILE_READ, DATA_FILE_HEADER);
        ASSERT_NE(file, nullptr);
        // Filled by read_dat_file_header. The version is looked at in the file itself, because a
        // load gives the same entries for an old layout and would not show which one was written.
        int32_t read_version = 0, count = 0;
        int16_t order = 0;
        EXPECT_TRUE(read_dat_file_header(file, "saved_games.dat", read_version, count, order));
        close_data_file(&file);
        EXPECT_EQ(read_version, 5);
        EXPECT_EQ(count, 2);
        ASSERT_TRUE(load_saved_games_list(&saves_folder));
        ASSERT_EQ(saved_games_list->count, 2);
        EXPECT_EQ(entry(1)->online_league_id, version >= 4 ? 4711 : 0);
        // The folder name that version 1 lacks stays empty after the save; neither loading nor
        // saving works it out from the game name.
        EXPECT_STREQ(entry(1)->folder_name.c_str(), version >= 2 ? "Beta.lg" : "");
    }
}

TEST_F(SavedGames, DamagedFilesFailCleanly)
{
    write_fixture(saves_folder, 5, {full_entry("Alpha", "Alpha.lg")});
    // The size of a file with only Alpha is also the offset at which Beta's record starts in the
    // file with both, since the header has a fixed size.
    const size_t first_end = read_bytes(saves / "saved_games.dat").size();
    write_fixture(saves_folder, 5, {full_entry("Alpha", "Alpha.lg"), full_entry("Beta", "Beta.lg")});
    const BYTES whole = read_bytes(saves / "saved_games.dat");
    const size_t records_start = 1 + size_t(DAT_FILE_HEADER_SIZE);

    // Cut anywhere: false, and only entries read whole are listed. What did
    // not read is moved aside, with one box naming it; an empty file (or
    // one of the byte-order byte alone) holds nothing to keep.
    for (size_t length = 0; length < whole.size(); ++length) {
        const BYTES cut(whole.begin(), whole.begin() + std::ptrdiff_t(length));
        write_bytes(saves / "saved_games.dat", cut);
        box_texts.clear();
        EXPECT_FALSE(load_saved_games_list(&saves_folder)) << length;
        // The header still says 2 entries. Cut at first_end or later, Alpha is whole and is kept
        // while Beta fails; cut earlier, even by one byte, nothing is listed.
        int32_t expected = length >= first_end ? 1 : 0;
        ASSERT_EQ(saved_games_list->count, expected) << length;
        if (expected == 1) {
            EXPECT_STREQ(entry(0)->game_name.c_str(), "Alpha");
            EXPECT_EQ(entry(0)->online_league_id, 4711);
        }
        if (length <= 1) {
            EXPECT_TRUE(kept_copies().empty());
            EXPECT_TRUE(box_texts.empty());
            continue;
        }
        EXPECT_FALSE(fs::exists(saves / "saved_games.dat")) << length;
        ASSERT_EQ(kept_copies(), std::vector<std::string>{"saved_games.dat.damaged"}) << length;
        // The copy must hold exactly the bytes found, cut included: it is the file moved, not a
        // list written again from what could be read.
        EXPECT_EQ(read_bytes(saves / "saved_games.dat.damaged"), cut) << length;
        ASSERT_EQ(box_texts.size(), 1u) << length;
        EXPECT_NE(box_texts[0].find("'saved_games.dat.damaged'"), std::string::npos) << box_texts[0];
        remove_kept_copies();
    }

    // Each case overwrites bytes of a good file and leaves its length alone. Numbers are given low
    // byte first: {6, 0, 0, 0} is 6, one above SAVED_GAMES_FILE_VERSION, {0xF0, 0xFF, 0xFF, 0x7F}
    // is 2147483632 and {0xFE, 0xFF, 0xFF, 0xFF} is -2. The text lengths are hit at the first
    // record's first field, the game name.
    struct DAMAGE {
        const char* what;
        size_t offset;  // in the file, byte-order byte included
        BYTES bytes;
    } damages[] = {
        {"another file's name", 1 + 24, {'X'}},
        {"version 0", 1 + 110, {0, 0, 0, 0}},
        {"a newer version", 1 + 110, {6, 0, 0, 0}},
        {"a negative count", 1 + 114, {0xFF, 0xFF, 0xFF, 0xFF}},
        {"an absurd text length", records_start, {0xF0, 0xFF, 0xFF, 0x7F}},
        {"a negative text length", records_start, {0xFE, 0xFF, 0xFF, 0xFF}},
        {"a count beyond the records", 1 + 114, {200, 0, 0, 0}},
    };
    for (const DAMAGE& damage : damages) {
        // A new copy each time, so one damage does not carry over into the next case.
        BYTES bytes = whole;
        std::copy(damage.bytes.begin(), damage.bytes.end(), bytes.begin() + std::ptrdiff_t(damage.offset));
        write_bytes(saves / "saved_games.dat", bytes);
        EXPECT_FALSE(load_saved_games_list(&saves_folder)) << damage.what;
        // Up to 2, because a count of 200 lets both real records be read before the third runs
        // into the end of the file. With a bad header the list stays empty.
        EXPECT_LE(saved_games_list->count, 2) << damage.what;
        EXPECT_EQ(kept_copies().size(), 1u) << damage.what;
        remove_kept_copies();
    }

    // The load empties the list even when the file is missing.
    find_saved_game_by_folder("Left over");
    fs::remove(saves / "saved_games.dat");
    EXPECT_FALSE(load_saved_games_list(&saves_folder));
    EXPECT_EQ(saved_games_list->count, 0);
}

// Start-up makes the list, reads it and reconciles it with the folders; a
// list that does not read is kept aside and made again from the folders.
TEST_F(SavedGames, StartUpMakesReadsAndRebuildsTheList)
{
    // start_saved_games_list makes a list only when there is none, so the fixture's own has to go
    // first.
    delete_all_and_clear(saved_games_list);
    delete saved_games_list;
    saved_games_list = nullptr;
    make_league("Alpha.lg");
    make_league("Beta.lg");

    ASSERT_TRUE(start_saved_games_list());
    ASSERT_NE(saved_games_list, nullptr);
    EXPECT_EQ(names(), (std::vector<std::string>{"Alpha", "Beta"}));
    ASSERT_TRUE(fs::exists(saves / "saved_games.dat"));
    // A missing saved_games.dat is the normal first start, not damage, and shows no box.
    EXPECT_TRUE(box_texts.empty());

    // What the file holds beyond the folders survives the next start.
    find_saved_game_by_folder("Beta")->favourite = 1;
    // The favourite mark lives only in the list and its file; the folders cannot give it back. It
    // must be saved before end_saved_games_list, which frees the entries without writing them.
    ASSERT_TRUE(save_saved_games_list(saved_games_list, &saves_folder));
    end_saved_games_list();
    EXPECT_EQ(saved_games_list, nullptr);
    ASSERT_TRUE(start_saved_games_list());
    ASSERT_EQ(count_saved_games(), 2);
    EXPECT_EQ(find_saved_game_by_folder("Beta")->favourite, 1);

    // Damaged: kept aside whole, and the games are listed again.
    const BYTES whole = read_bytes(saves / "saved_games.dat");
    // Five bytes less cut into the last record, Beta's. The load keeps Alpha, and the rebuild adds
    // Beta again from its folder, which makes 2; what only the lost record knew is back at its
    // default.
    const BYTES cut(whole.begin(), whole.end() - 5);
    write_bytes(saves / "saved_games.dat", cut);
    end_saved_games_list();
    ASSERT_TRUE(start_saved_games_list());
    EXPECT_EQ(count_saved_games(), 2);
    EXPECT_EQ(read_bytes(saves / "saved_games.dat.damaged"), cut);
    EXPECT_EQ(box_texts.size(), 1u);
    ASSERT_TRUE(load_saved_games_list(&saves_folder));
    EXPECT_EQ(count_saved_games(), 2);

    // Without the saved-games folder the list still exists, empty.
    end_saved_games_list();
    fs::remove_all(saves);
    // Neither the load nor the rebuild can work without the folder, yet the start succeeds: its
    // result only says whether there is a list.
    ASSERT_TRUE(start_saved_games_list());
    EXPECT_EQ(saved_games_list->count, 0);
    fs::create_directories(saves);
}

TEST_F(SavedGames, LookupsAndCounts)
{
    EXPECT_EQ(find_saved_game_by_folder(nullptr), nullptr);
    SAVED_GAME_FILE* alpha = find_saved_game_by_folder("Alpha");
    ASSERT_NE(alpha, nullptr);
    EXPECT_EQ(alpha->id, -1);
    EXPECT_EQ(alpha->online_league_id, 0);
    EXPECT_EQ(find_saved_game_by_folder("ALPHA"), alpha);
    SAVED_GAME_FILE* beta = find_saved_game_by_folder("Beta");
    SAVED_GAME_FILE* gamma = find_saved_game_by_folder("Gamma");
    EXPECT_EQ(saved_games_list->count, 3);

    // Numbers exist only once the load-game screen gives them.
    EXPECT_EQ(find_saved_game_by_id(-1), nullptr);
    alpha->id = 0;
    beta->id = 1;
    gamma->id = 2;
    EXPECT_EQ(find_saved_game_by_id(1), beta);
    beta->id = -1;
    EXPECT_EQ(find_saved_game_by_id(-1), nullptr);
    beta->id = 1;

    beta->favourite = 1;
    gamma->favourite = 1;
    gamma->deleted = 1;
    // Gamma is both deleted and a favourite and is left out of both counts: 2 games, Alpha and
    // Beta, and 1 favourite, Beta.
    EXPECT_EQ(count_saved_games(), 2);
    EXPECT_EQ(count_favourite_saved_games(), 1);
    EXPECT_EQ(find_saved_game_by_id(2), nullptr);
    // A deleted entry is not found by name: a fresh one is appended.
    SAVED_GAME_FILE* again = find_saved_game_by_folder("gamma");
    EXPECT_NE(again, gamma);
    EXPECT_STREQ(again->game_name.c_str(), "gamma");
    // Four, not three: the deleted Gamma stays in the array beside the new "gamma" until a load or
    // a clear removes it.
    EXPECT_EQ(saved_games_list->count, 4);

    delete_all_and_clear(saved_games_list);
    EXPECT_EQ(saved_games_list->count, 0);
    EXPECT_EQ(count_saved_games(), 0);
    delete_all_and_clear(nullptr);

    // Without a list nothing is found or counted.
    PTRARRAY* list = saved_games_list;
    saved_games_list = nullptr;
    EXPECT_EQ(find_saved_game_by_folder("Alpha"), nullptr);
    EXPECT_EQ(count_saved_games(), 0);
    EXPECT_FALSE(load_saved_games_list(&saves_folder));
    EXPECT_FALSE(rebuild_saved_games_list(&saves_folder));
    EXPECT_FALSE(save_saved_game_file(nullptr));
    saved_games_list = list;
}

// Adds a loaded game to the fixture: Alpha.lg on disk with a logo, and a DATABASE with a world
// dated April 1, 2014 and one league, set as current_database. The list itself still starts empty.
class SavedGameOfDatabase : public SavedGames {
protected:
    void SetUp() override
    {
        SavedGames::SetUp();
        make_league("Alpha.lg");
        fs::create_directories(saves / "Alpha.lg" / "images");
        fs::create_directories(saves / "Alpha.lg" / "logos");
        // Not a complete picture, just seven recognisable bytes: the tests only look for them
        // unchanged at the end of the shortcut.
        logo = BYTES{0x89, 'P', 'N', 'G', 9, 8, 7};
        write_bytes(saves / "Alpha.lg" / "images" / "major_league.png", logo);

        database = new DATABASE("Alpha.lg");
        database->league_folder = new FOLDER(saves_folder);
        ASSERT_TRUE(database->league_folder->enter_sub_folder("Alpha.lg"));
        database->images_folder = new FOLDER(*database->league_folder);
        ASSERT_TRUE(database->images_folder->enter_sub_folder("images"));
        database->league_logos_folder = new FOLDER(*database->league_folder);
        ASSERT_TRUE(database->league_logos_folder->enter_sub_folder("logos"));
        database->world = new WORLD(database);
        database->world->current_date.set_date(4, 2014, 1);
        database->world->settings.last_backup_real_date = make_date(3, 2, 2025, 8, 9, 10);
        database->world->settings.last_backup_game_date = make_date(7, 4, 2013);
        auto* league = new LEAGUE();
        league->league_id = 1;
        league->league_level = 1;
        league->avg_rating_overall = 50;
        league->name.set("Major League");
        league->logo_file.set("major_league.png");
        database->world->leagues.add(league);
        current_database = database;
    }

    void TearDown() override
    {
        // Cleared before the delete, so the global does not point at a database that is being
        // destroyed. The base TearDown then restores the earlier value and removes the files.
        current_database = nullptr;
        delete database;
        SavedGames::TearDown();
    }

    DATABASE* database = nullptr;
    BYTES logo;
};

TEST_F(SavedGameOfDatabase, SaveUpdatesTheEntryAndWritesTheShortcut)
{
    // An entry from an earlier run, in another spelling, keeps its marks.
    FIXTURE_ENTRY earlier = full_entry("ALPHA", "ALPHA.lg");
    earlier.favourite = 1;
    write_fixture(saves_folder, 5, {full_entry("Other", "Other.lg"), earlier});

    // The list in memory is empty here and both entries exist only in the file. That two entries
    // and the favourite mark come out shows that the save reads saved_games.dat before it updates
    // Alpha's entry.
    ASSERT_TRUE(save_saved_game_file(database));
    ASSERT_TRUE(load_saved_games_list(&saves_folder));
    ASSERT_EQ(saved_games_list->count, 2);
    SAVED_GAME_FILE* alpha = entry(1);
    // The entry was found as "ALPHA" and now has the spelling of the current folder name, so the
    // match ignores case but the stored name follows the game.
    EXPECT_STREQ(alpha->game_name.c_str(), "Alpha");
    EXPECT_STREQ(alpha->folder_name.c_str(), "Alpha.lg");
    EXPECT_EQ(fs::path(alpha->folder_path.c_str()), saves / "Alpha.lg");
    EXPECT_TRUE(alpha->game_date.equals(make_date(4, 1, 2014)));
    EXPECT_STREQ(alpha->summary.c_str(), "Major League, 04/01/2014");
    EXPECT_TRUE(alpha->backup_date.equals(make_date(3, 2, 2025)));
    EXPECT_TRUE(alpha->backup_game_date.equals(make_date(7, 4, 2013)));
    EXPECT_STREQ(alpha->main_league_name.c_str(), "Major League");
    EXPECT_STREQ(alpha->main_league_logo_file.c_str(), "major_league.png");
    EXPECT_EQ(fs::path(alpha->league_logo_folder.c_str()), saves / "Alpha.lg" / "logos");
    EXPECT_EQ(alpha->favourite, 1);

    // The shortcut carries the league's logo as its thumbnail.
    BYTES shortcut = read_bytes(saves / "shortcuts" / "Alpha.duva14lg");
    // 8236 bytes come before the thumbnail, so with the logo of 7 bytes the file has 8243.
    ASSERT_EQ(shortcut.size(), 8236u + logo.size());
    EXPECT_EQ(BYTES(shortcut.end() - std::ptrdiff_t(logo.size()), shortcut.end()), logo);

    // Without a main league the summary starts with the comma; a logo name
    // that is not a plain file name gives no thumbnail.
    database->world->leagues.remove_all();
    ASSERT_TRUE(save_saved_game_file(database));
    ASSERT_TRUE(load_saved_games_list(&saves_folder));
    EXPECT_STREQ(entry(1)->summary.c_str(), ", 04/01/2014");
    // Only the summary is made anew; without a main league the stored name keeps its last value
    // instead of being emptied.
    EXPECT_STREQ(entry(1)->main_league_name.c_str(), "Major League");
    // Seen from the images folder this path leads to the real logo, so the file would be found.
    // Only the check of the name keeps it out of the shortcut.
    entry(1)->main_league_logo_file.set("../images/major_league.png");
    // Necessary because save_saved_game_file reads the list from the file; a name changed only in
    // memory would be lost there.
    ASSERT_TRUE(save_saved_games_list(saved_games_list, &saves_folder));
    ASSERT_TRUE(save_saved_game_file(database));
    EXPECT_EQ(read_bytes(saves / "shortcuts" / "Alpha.duva14lg").size(), 8236u);
}

TEST_F(SavedGameOfDatabase, TheEntryTakesTheWorldsOnlineLeague)
{
    database->world->settings.online_league_mode = 1;
    database->world->settings.online_world_id = 812;
    take_online_league_of_world(database);
    SAVED_GAME_FILE* alpha = find_saved_game_by_folder("Alpha");
    ASSERT_NE(alpha, nullptr);
    EXPECT_EQ(alpha->online_league, 1);
    EXPECT_EQ(alpha->online_league_id, 812);
    // A save reads the list again and keeps them.
    ASSERT_TRUE(save_saved_game_file(database));
    ASSERT_TRUE(load_saved_games_list(&saves_folder));
    // Fetched again: the load has replaced the entries and the old pointer no longer belongs to
    // the list.
    alpha = find_saved_game_by_folder("Alpha");
    EXPECT_EQ(alpha->online_league, 1);
    EXPECT_EQ(alpha->online_league_id, 812);

    database->world->settings.online_league_mode = 0;
    database->world->settings.online_world_id = 0;
    take_online_league_of_world(database);
    EXPECT_EQ(alpha->online_league, 0);
    EXPECT_EQ(alpha->online_league_id, 0);
    // Nothing without a list or a world.
    take_online_league_of_world(nullptr);
    PTRARRAY* list = saved_games_list;
    saved_games_list = nullptr;
    take_online_league_of_world(database);
    saved_games_list = list;
}

TEST_F(SavedGameOfDatabase, LeagueFolderOfTheCurrentGame)
{
    FOLDER folder;
    ASSERT_TRUE(set_to_league_folder(&folder));
    EXPECT_EQ(fs::path(folder.path), saves / "Alpha.lg");
    database->folder_name.set("Missing.lg");
    // A league folder that does not exist gives false, even though the database names it.
    EXPECT_FALSE(set_to_league_folder(&folder));
    EXPECT_FALSE(fs::exists(saves / "Missing.lg"));
    current_database = nullptr;
    EXPECT_FALSE(set_to_league_folder(&folder));
    EXPECT_FALSE(set_to_league_folder(nullptr));
}

// The list is written beside the old one and replaces it only when whole: a
// write cut by the file size limit keeps the old list and leaves no copy.
TEST_F(SavedGames, AListCutByTheFileSizeLimitKeepsTheOldOne)
{
    // Well below what the long list needs: the shortest name, "League number 0", and its folder
    // name have 15 + 18 = 33 characters, and 40 such entries make 1320 for the texts alone.
    constexpr rlim_t LIMIT = 1024;
    // The list takes over each new entry, so TearDown deletes them together with the array.
    auto add_entry = [&](const std::string& name) {
        auto* game = new SAVED_GAME_FILE();
        game->game_name.set(name.c_str());
        game->folder_name.set((name + ".lg").c_str());
        saved_games_list->add(game);
    };
    add_entry("Alpha");
    // A good file has to exist first; it is the one that must outlive the failed save.
    ASSERT_TRUE(save_saved_games_list(saved_games_list, &saves_folder));
    const BYTES old_list = read_bytes(saves / "saved_games.dat");
    for (int i = 0; i < 40; ++i)
        add_entry("League number " + std::to_string(i));

    const int result =
        run_with_file_size_limit(LIMIT, [&] { return save_saved_games_list(saved_games_list, &saves_folder) ? 1 : 0; });
    EXPECT_EQ(result, 0) << "a cut list was taken as saved";
    EXPECT_EQ(read_bytes(saves / "saved_games.dat"), old_list);
    EXPECT_FALSE(fs::exists(saves / "saved_games.dat.tmp"));
    // With room the whole list is written.
    ASSERT_TRUE(save_saved_games_list(saved_games_list, &saves_folder));
    // Shows that the limit really stood in the way: the same list, written without it, is larger
    // than 1024 bytes.
    EXPECT_GT(fs::file_size(saves / "saved_games.dat"), LIMIT);
}

}  // namespace
