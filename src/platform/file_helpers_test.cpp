/*
 * Checks the file helpers against real files in a temporary folder that FileHelpersTest makes and
 * removes around each of its tests. Functions that need no disk are tested without the fixture,
 * mostly from tables of inputs and expected results. BrowserTest adds a shell script in place of a
 * browser; it writes its arguments to a file, and the tests poll that file because the helpers do
 * not wait for the process they start. Random results are made repeatable with set_random_script.
 */
#include "platform/file_helpers.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/calendar_date.h"
#include "platform/folder.h"
#include "platform/folder_search.h"
#include "platform/game_random.h"
#include "platform/ptrarray.h"

namespace fs = std::filesystem;

namespace {

// The temporary stream is closed at the end of the statement, so the bytes are on disk before the
// caller goes on. The parent folder must exist already.
void write_file(const fs::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// A file that cannot be opened reads as empty text, which lets wait_for_calls poll before the
// script has created its output.
std::string read_file(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The path must exist at this point. Tests of a missing folder therefore make the FOLDER first and
// remove the directory afterwards. The check is an EXPECT because ASSERT cannot be used in a
// function that returns a value.
FOLDER folder_at(const fs::path& path)
{
    FOLDER folder;
    EXPECT_TRUE(folder.set_path_if_exists(path.c_str())) << path;
    return folder;
}

// Gives a test its own empty directory in root, and puts back the global settings that a test may
// have changed.
class FileHelpersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* tmp = getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/duva_helpers_XXXXXX";
        // mkdtemp replaces the six X in place, so it needs the string's own writable buffer, and
        // pattern holds the real name only after the call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
    }

    void TearDown() override
    {
        // The random script and the browser settings are globals and would otherwise carry over
        // into the next test.
        set_random_script(nullptr, 0);
        my_browser_exe.set("");
        my_browser_cmd.set("");
        // With an error code remove_all does not throw; some tests have already removed root
        // themselves.
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }

    fs::path root;
};

TEST(MakeValidFileName, ReplacesTheFifteenCharactersAndBlanksOnRequest)
{
    struct CASE {
        const char* text;
        bool blanks;
        const char* expected;
    };
    // With blanks on, " & " turns into three underscores and ", " into two. The third row holds
    // the whole set of replaced characters, 15 in and 15 out.
    const CASE cases[] = {
        {"Smith & Sons, Inc", false, "Smith _ Sons_ Inc"},
        {"Smith & Sons, Inc", true, "Smith___Sons__Inc"},
        {"\"'/\\:*?<>|&,\r\n\t", false, "_______________"},
        {"plain-name_1.txt", true, "plain-name_1.txt"},
        {"", true, ""},
    };
    for (const CASE& c : cases) {
        KELM_STRING name(c.text);
        // The returned length is checked against the expected text, which also shows that the
        // replacement does not change it.
        EXPECT_EQ(make_valid_file_name(&name, c.blanks), static_cast<int32_t>(strlen(c.expected))) << c.text;
        EXPECT_STREQ(name.c_str(), c.expected);
    }
}

// A name from outside text never leads out of its folder, whatever it
// holds, and a name with nothing left takes the kind and the id.
TEST(FileNameFromOutsideText, KeepsTheAllowedCharactersAndNeverLeadsOut)
{
    const struct {
        const char* text;
        const char* expected;
        const char* why;
    } cases[] = {
        {"Fenway Park", "Fenway Park", "letters and blanks stay"},
        {"Park_1-2.old", "Park_1-2.old", "digits, '_', '-' and '.' stay"},
        {"../../x", "_._x", "slashes become '_', a run of dots one dot, a leading dot goes"},
        {"..\\..\\boot.ini", "_._boot.ini", "backslashes too"},
        {"C:/parks", "C__parks", "a drive's colon too"},
        {"\x01\x02\x1F\x7F", "park_7", "control characters only: the kind and id"},
        {"  ..  ", "park_7", "only blanks and dots"},
        {"", "park_7", "empty"},
        {"Stade Olymp\xEEque", "Stade Olymp_que", "bytes above 127 become '_'"},
        {"Line\nBreak", "LineBreak", "controls inside are dropped"},
    };
    for (const auto& c : cases) {
        const KELM_STRING name = file_name_from_outside_text(c.text, "park", 7);
        EXPECT_STREQ(name.c_str(), c.expected) << c.why;
        // Ties the two functions together: what one produces for these inputs, the other must
        // accept.
        EXPECT_TRUE(is_plain_file_name(name.c_str())) << c.why;
    }
    EXPECT_STREQ(file_name_from_outside_text(nullptr, "park", 3).c_str(), "park_3");
}

TEST(ShortenPath, InnerFoldersGiveWayFromTheLeft)
{
    struct CASE {
        const char* path;
        int16_t maximum;
        const char* expected;
    };
    // The full path has 38 characters, so a limit of 38 changes nothing. Replacing "alice" gives
    // 36, which fits the second row exactly. At 30 "documents" goes too and the two "..." merge,
    // giving 26 characters. At 5 the folders run out and 18 remain. The Windows path goes from 32
    // to 26 and then to 20, with its backslashes kept.
    const CASE cases[] = {
        {"/home/alice/documents/leagues/file.txt", 38, "/home/alice/documents/leagues/file.txt"},
        {"/home/alice/documents/leagues/file.txt", 36, "/home/.../documents/leagues/file.txt"},
        {"/home/alice/documents/leagues/file.txt", 30, "/home/.../leagues/file.txt"},
        {"/home/alice/documents/leagues/file.txt", 5, "/home/.../file.txt"},
        {"C:\\games\\duvanelle\\saved\\file.lg", 20, "C:\\games\\...\\file.lg"},
        // Two or three components are never shortened.
        {"C:\\a_very_long_file_name.txt", 4, "C:\\a_very_long_file_name.txt"},
        {"/folder/a_very_long_file_name.txt", 4, "/folder/a_very_long_file_name.txt"},
        {"", 0, ""},
    };
    for (const CASE& c : cases)
        EXPECT_STREQ(shorten_path(c.path, c.maximum).c_str(), c.expected) << c.path << " " << c.maximum;
}

TEST(CompareKelmStrings, ByteOrderNullFirstAndDirection)
{
    KELM_STRING a("apple"), b("banana"), high("\xe9t\xe9"), null_text;
    // Leaves an object whose text is null, which is a different case from a null pointer; the last
    // row expects the two to compare equal.
    null_text.free_buffer();
    struct CASE {
        const KELM_STRING* first;
        const KELM_STRING* second;
        int ascending;
    };
    const CASE cases[] = {
        {&a, &b, -1}, {&b, &a, 1}, {&a, &a, 0}, {&b, &high, -1},  // bytes above 127 sort last
        {&null_text, &a, -1}, {nullptr, &a, -1}, {&a, nullptr, 1}, {nullptr, &null_text, 0},
    };
    // Rows give the ascending sign; the other direction must give its negative, and 0 stays 0.
    for (const CASE& c : cases) {
        EXPECT_EQ(compare_kelm_strings(c.first, c.second, true), c.ascending);
        EXPECT_EQ(compare_kelm_strings(c.first, c.second, false), -c.ascending);
    }

    // No delete_callback is set: the strings live on the stack and must not be deleted by the
    // array.
    PTRARRAY list;
    for (KELM_STRING* s : {&b, &high, &a})
        list.add(s);
    // The variable is the ascending flag itself, so false asks for descending order. It is passed
    // by address and must live until the sort is done.
    bool descending = false;
    list.sort(compare_kelm_strings_for_sort, &descending);
    EXPECT_EQ(list.get(0), &high);
    EXPECT_EQ(list.get(2), &a);
    // Without a user value the comparison gets null, which means ascending.
    list.sort(compare_kelm_strings_for_sort);
    EXPECT_EQ(list.get(0), &a);
    EXPECT_EQ(list.get(2), &high);
}

TEST(RandomOrderCompare, HalfTheDrawsEachWay)
{
    // 16219 / 32767 is 49.5 per cent and is cut to 49, just below the limit; 16384 gives just over
    // 50 and falls on the other side. Each call takes the next value of the script.
    const int32_t draws[] = {0, 16219, 16384, 32767};  // 0, 49, 50 and 100 per cent
    set_random_script(draws, 4);
    EXPECT_EQ(random_order_compare(nullptr, nullptr, nullptr), 1);
    EXPECT_EQ(random_order_compare(nullptr, nullptr, nullptr), 1);
    EXPECT_EQ(random_order_compare(nullptr, nullptr, nullptr), -1);
    EXPECT_EQ(random_order_compare(nullptr, nullptr, nullptr), -1);
}

TEST_F(FileHelpersTest, SplitPathMovesTheFolderAndSplitsTheName)
{
    fs::create_directories(root / "sub" / "deeper");
    fs::create_directories(root / "dir.d");
    struct CASE {
        const char* path;
        fs::path folder;
        const char* name;
        const char* extension;
    };
    // The first row mixes both separators and has two dots in the name: the steps are "sub" and
    // "deeper", and the extension is what follows the last dot. "dir.d/file" shows that a dot in a
    // folder name gives no extension. Outputs are compared in full, so the folder must end exactly
    // where the last good step left it.
    const CASE cases[] = {
        {"sub\\deeper/game.tar.gz", root / "sub" / "deeper", "game.tar.gz", "gz"},
        {"sub/../sub/./file", root / "sub", "file", ""},
        {"../x.txt", root.parent_path(), "x.txt", "txt"},
        {"dir.d/file", root / "dir.d", "file", ""},
        {"plain.png", root, "plain.png", "png"},
        // A folder that does not exist stops the walk where it is.
        {"sub/missing/deeper/file.a", root / "sub", "file.a", "a"},
    };
    for (const CASE& c : cases) {
        // split_path moves the folder it is given, so a fresh one is made for each row.
        FOLDER folder = folder_at(root);
        KELM_STRING name, extension;
        EXPECT_TRUE(split_path(c.path, &folder, &name, &extension));
        EXPECT_STREQ(folder.path, c.folder.c_str()) << c.path;
        EXPECT_STREQ(name.c_str(), c.name) << c.path;
        EXPECT_STREQ(extension.c_str(), c.extension) << c.path;
    }
}

TEST_F(FileHelpersTest, FileFacts)
{
    write_file(root / "f.dat", std::string(1234, 'x'));
    // 2021-03-04 05:06:07 UTC
    const time_t when = 1614834367;
    // utimes takes the access time and then the write time, each as seconds and microseconds. Both
    // are set alike, so the expected value is known to the second.
    struct timeval times[2] = {{when, 0}, {when, 0}};
    ASSERT_EQ(utimes((root / "f.dat").c_str(), times), 0);
    FOLDER folder = folder_at(root);

    uint32_t size = 0, seconds = 0;
    EXPECT_TRUE(get_file_size("f.dat", &folder, &size));
    EXPECT_EQ(size, 1234u);
    EXPECT_TRUE(get_file_time("f.dat", &folder, &seconds));
    EXPECT_EQ(seconds, static_cast<uint32_t>(when));

    CALENDAR_DATE date;
    EXPECT_TRUE(get_file_date("f.dat", &date, &folder));
    // The expected fields come from localtime_r as well, so the test holds in any time zone.
    struct tm local;
    localtime_r(&when, &local);
    EXPECT_EQ(date.year, local.tm_year + 1900);
    EXPECT_EQ(date.month, local.tm_mon + 1);
    EXPECT_EQ(date.day, local.tm_mday);
    EXPECT_EQ(date.hour, local.tm_hour);
    EXPECT_EQ(date.minute, local.tm_min);
    EXPECT_EQ(date.second, local.tm_sec);

    // The date still holds the fields of the successful call above, so the first pass shows that a
    // failure clears it.
    for (const char* name : {"", "missing"}) {
        EXPECT_FALSE(get_file_date(name, &date, &folder)) << name;
        EXPECT_FALSE(date.is_set());
        EXPECT_EQ(date.hour + date.minute + date.second, 0);
        EXPECT_FALSE(get_file_size(name, &folder, &size));
        EXPECT_FALSE(get_file_time(name, &folder, &seconds));
    }
}

TEST_F(FileHelpersTest, SavedGameFolderExistsWithOrWithoutExtension)
{
    fs::create_directories(root / "My League.lg");
    // A plain file with the right ending: the name exists, but not as a folder, so "plain" must be
    // refused below.
    write_file(root / "plain.lg", "");
    FOLDER saved = folder_at(root);
    add_path_macro("$SAVEDGAMES", &saved);
    // "My League.LG" does not match the stored name on a case-sensitive disk and is found by the
    // second try with ".lg".
    for (const char* name : {"My League", "My League.lg", "My League.LG"})
        EXPECT_TRUE(saved_game_folder_exists(name)) << name;
    // Paths are refused even though they lead to a folder that exists, since the name has to be a
    // single folder.
    for (const char* name : {"Other", "plain", "", "../My League", "My League/../My League"})
        EXPECT_FALSE(saved_game_folder_exists(name)) << name;
    // Asking for a missing game must not create its folder.
    EXPECT_FALSE(fs::exists(root / "Other.lg"));
}

TEST_F(FileHelpersTest, PickRandomPng)
{
    FOLDER folder = folder_at(root);
    // Starts with other text, so that an empty result proves the function cleared it.
    KELM_STRING name("stale");
    // Nothing to pick: the empty name and no draw taken.
    write_file(root / "face.jpg", "");
    // Three near misses stand in the folder: the right prefix with the wrong extension, the right
    // extension with the wrong prefix, and a folder that has both right.
    write_file(root / "other.png", "");
    fs::create_directories(root / "face_folder.png");
    const int32_t next[] = {123};
    set_random_script(next, 1);
    EXPECT_TRUE(pick_random_png(&folder, "FACE", &name));
    EXPECT_STREQ(name.c_str(), "");
    // The scripted value is still there, so pick_random_png took no draw.
    EXPECT_EQ(duva_rand(), 123);

    write_file(root / "Face_1.PNG", "");
    // With one picture, draws 0 and 16000 give position 1, while 32767 gives 1 + 1 = 2 and depends
    // on the limit to count. The prefix and the extension also differ in case from the stored
    // name.
    for (int32_t draw : {0, 16000, 32767}) {
        set_random_script(&draw, 1);
        EXPECT_TRUE(pick_random_png(&folder, "face", &name));
        EXPECT_STREQ(name.c_str(), "Face_1.PNG");
    }
    // Made while root still exists, then used after its removal: a folder that cannot be listed
    // has to give the empty name and not an error.
    FOLDER missing = folder_at(root);
    fs::remove_all(root);
    EXPECT_TRUE(pick_random_png(&missing, "face", &name));
    EXPECT_STREQ(name.c_str(), "");
}

TEST_F(FileHelpersTest, NextMatchingFileNameGoesRound)
{
    // Three files fit both filters. "other.txt" fails the prefix, "sched_d.csv" the extension, and
    // the directory made below is left out although its name fits.
    for (const char* name : {"sched_b.TXT", "Sched_a.txt", "sched_c.txt", "other.txt", "sched_d.csv"})
        write_file(root / name, "");
    fs::create_directories(root / "sched_dir.txt");
    FOLDER folder = folder_at(root);
    struct CASE {
        const char* prefix;
        const char* current;
        const char* expected;
    };
    // The order is a, b, c in lower case. A current name is found whatever its case, the last one
    // wraps to the first, and an unknown, empty or null one starts from the beginning.
    const CASE cases[] = {
        {"SCHED", nullptr, "sched_a.txt"}, {"sched", "", "sched_a.txt"},
        {"sched", "Sched_A.txt", "sched_b.txt"}, {"sched", "sched_b.txt", "sched_c.txt"},
        {"sched", "sched_c.txt", "sched_a.txt"}, {"sched", "not_there.txt", "sched_a.txt"},
        {"", nullptr, ""}, {"nomatch", nullptr, ""},
    };
    for (const CASE& c : cases)
        EXPECT_STREQ(next_matching_file_name(&folder, c.prefix, ".txt", c.current).c_str(), c.expected)
            << c.prefix << " " << (c.current ? c.current : "(null)");
}

// The same walk, answered with the names as stored so that they open.
TEST_F(FileHelpersTest, FindNextFileWithPrefixKeepsStoredNames)
{
    // The same files as in the test above, so the two tables differ only in the spelling of the
    // results.
    for (const char* name : {"sched_b.TXT", "Sched_a.txt", "sched_c.txt", "other.txt", "sched_d.csv"})
        write_file(root / name, "");
    fs::create_directories(root / "sched_dir.txt");
    FOLDER folder = folder_at(root);
    struct CASE {
        const char* prefix;
        const char* current;
        const char* expected;
    };
    // "Sched_A.txt" matches the file stored as "Sched_a.txt", yet the answer comes back in stored
    // spelling, as in "sched_b.TXT". On a case-sensitive disk the lower-cased name would not open
    // that file.
    const CASE cases[] = {
        {"SCHED", nullptr, "Sched_a.txt"},       {"sched", "", "Sched_a.txt"},
        {"sched", "Sched_A.txt", "sched_b.TXT"}, {"sched", "sched_b.TXT", "sched_c.txt"},
        {"sched", "sched_c.txt", "Sched_a.txt"}, {"sched", "not_there.txt", "Sched_a.txt"},
        {"", nullptr, ""},                       {"nomatch", nullptr, ""},
    };
    for (const CASE& c : cases)
        EXPECT_STREQ(find_next_file_with_prefix(&folder, c.prefix, ".txt", c.current).c_str(), c.expected)
            << c.prefix << " " << (c.current ? c.current : "(null)");
    // A null folder gives the empty name.
    EXPECT_STREQ(find_next_file_with_prefix(nullptr, "sched", ".txt", nullptr).c_str(), "");
}

TEST_F(FileHelpersTest, DeleteMatchingFiles)
{
    // Two names fit the filter in different case, one has another extension and one is hidden; the
    // last two must survive, and so must the directory made below.
    for (const char* name : {"a.tmp", "b.TMP", "c.txt", ".hidden.tmp"})
        write_file(root / name, "");
    fs::create_directories(root / "folder.tmp");
    FOLDER folder = folder_at(root);
    EXPECT_TRUE(delete_matching_files(&folder, ".tmp", FILTER_ENDS_WITH_NOCASE));
    EXPECT_FALSE(fs::exists(root / "a.tmp"));
    EXPECT_FALSE(fs::exists(root / "b.TMP"));
    EXPECT_TRUE(fs::exists(root / "c.txt"));
    EXPECT_TRUE(fs::exists(root / ".hidden.tmp"));
    EXPECT_TRUE(fs::is_directory(root / "folder.tmp"));

    fs::remove_all(root / "folder.tmp");
    // The folder object outlives its directory, so the listing fails, and that counts as nothing
    // to delete.
    FOLDER gone = folder_at(root);
    fs::remove_all(root);
    EXPECT_TRUE(delete_matching_files(&gone, "", FILTER_ENDS_WITH));
}

TEST_F(FileHelpersTest, RenameFilesByExtension)
{
    // "taken.txt" and "taken.txt.save" both exist from the start, which makes the first call meet
    // an occupied name. "notes.text" checks that the whole ending must match and not just its
    // beginning.
    write_file(root / "league.txt", "league");
    write_file(root / "team.TXT", "team");
    write_file(root / "taken.txt", "new");
    write_file(root / "taken.txt.save", "kept");
    write_file(root / "noextension", "");
    write_file(root / "notes.text", "");
    FOLDER folder = folder_at(root);

    // An empty filter with FILTER_ENDS_WITH lets all these names through, so the old extension
    // alone decides. Without the overwrite flag the occupied name keeps both of its files, and the
    // call still returns true.
    EXPECT_TRUE(rename_files_by_extension(&folder, ".txt", ".txt.save", "", FILTER_ENDS_WITH, false));
    EXPECT_EQ(read_file(root / "league.txt.save"), "league");
    EXPECT_EQ(read_file(root / "team.txt.save"), "team");
    EXPECT_EQ(read_file(root / "taken.txt"), "new");
    EXPECT_EQ(read_file(root / "taken.txt.save"), "kept");
    EXPECT_TRUE(fs::exists(root / "noextension"));
    EXPECT_TRUE(fs::exists(root / "notes.text"));

    // The filter now limits the work to names that start with "taken". "taken.txt.save" passes it
    // too, but its last extension is ".save", so only "taken.txt" is renamed and takes its place.
    EXPECT_TRUE(rename_files_by_extension(&folder, ".txt", ".txt.save", "taken", FILTER_STARTS_WITH, true));
    EXPECT_FALSE(fs::exists(root / "taken.txt"));
    EXPECT_EQ(read_file(root / "taken.txt.save"), "new");

    // Back again: the extension is what follows the last dot.
    EXPECT_TRUE(rename_files_by_extension(&folder, ".save", "", "", FILTER_ENDS_WITH, false));
    EXPECT_EQ(read_file(root / "league.txt"), "league");
}

// The fake browser appends its arguments, one per line, between "call" and
// "end" lines.
class BrowserTest : public FileHelpersTest {
protected:
    void SetUp() override
    {
        // Must run first, because it creates the directory that root names.
        FileHelpersTest::SetUp();
        output = root / "argv.txt";
        // The blank in the name is deliberate work for the test: my_browser_exe has to be used
        // whole, while my_browser_cmd is split.
        fs::path script = root / "fake browser";
        // The output path stands in single quotes inside the script, so the temporary path must
        // not contain one. Arguments are printed through "%s", which keeps a '%' in an address
        // from being read as a format. The output is appended, so several calls end up in one
        // file.
        write_file(script, "#!/bin/sh\n{ printf 'call\\n'; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; "
                           "printf 'end\\n'; } >> '" + output.string() + "'\n");
        // Without the execute permission the script could not be started as a program.
        fs::permissions(script, fs::perms::owner_all);
        my_browser_exe.set(script.c_str());
    }

    // The lines of the given number of calls, waiting for them to finish.
    std::string wait_for_calls(int calls)
    {
        // Tries up to 1000 times with 10 ms between, about ten seconds at most.
        for (int i = 0; i < 1000; ++i) {
            std::string text = read_file(output);
            int ends = 0;
            for (size_t at = text.find("end\n"); at != std::string::npos; at = text.find("end\n", at + 1))
                ++ends;
            // "end" is the last line a call prints, so this many of them mean that the calls are
            // complete and no half-written text is returned.
            if (ends >= calls)
                return text;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // After the time is up, whatever is there is returned, and the caller's comparison shows
        // what was missing.
        return read_file(output);
    }

    fs::path output;
};

TEST_F(BrowserTest, TheAddressArrivesAsOneArgument)
{
    // Quotes, semicolons, command substitutions, a pipe and a redirection would all have an effect
    // in a shell. Here they have to arrive unchanged, on one line of the output.
    const char* address = "http://example.com/a b?q=\"x\";rm -rf ~;'y' $(id) `id` & | >out";
    open_url_in_browser(address);
    EXPECT_EQ(wait_for_calls(1), std::string("call\n") + address + "\nend\n");
}

TEST_F(BrowserTest, CommandWordsComeFirstAndBackslashesTurn)
{
    // Leading, trailing and mixed blanks must not produce empty arguments, so exactly two words
    // are expected before the address.
    my_browser_cmd.set("  --new-window\t-private ");
    // The blank in the path stays, because only the command text is split; the backslashes become
    // '/'.
    open_url_in_browser("C:\\leagues\\my league\\index.html");
    EXPECT_EQ(wait_for_calls(1), "call\n--new-window\n-private\nC:/leagues/my league/index.html\nend\n");
}

TEST_F(BrowserTest, AddressThatLooksLikeAnOptionIsRefused)
{
    // The first three must start nothing. The fourth is ordinary and gives the test something to
    // wait for.
    open_url_in_browser("--help");
    open_url_in_browser("-");
    open_url_in_browser("");
    open_url_in_browser("file.html");
    EXPECT_EQ(wait_for_calls(1), "call\nfile.html\nend\n");
    // A refused address that had started a browser after all could report late, so the file is
    // read again after a pause.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(read_file(output), "call\nfile.html\nend\n");
}

// Addresses from league files open only as web pages or as files of the
// league's report folders.
TEST_F(BrowserTest, LeagueAddressesOpenOnlyAsWebPagesOrReportFiles)
{
    const fs::path html = root / "league" / "news" / "html";
    const fs::path almanac = root / "league" / "news" / "almanac_2013";
    fs::create_directories(html / "players");
    fs::create_directories(almanac);
    write_file(html / "index.html", "i");
    write_file(html / "players" / "my page.html", "p");
    write_file(almanac / "index.html", "a");
    // This file and the notes file below exist and are readable but lie outside both report
    // folders, so a refusal cannot come from a missing file. The notes file is in their common
    // parent.
    write_file(root / "secret.txt", "s");
    write_file(root / "league" / "news" / "notes.txt", "n");
    // The link itself lies inside a report folder, but its target does not, and the target is what
    // counts.
    fs::create_symlink(root / "secret.txt", html / "link.html");
    const FOLDER html_folder = folder_at(html);
    const FOLDER almanac_folder = folder_at(almanac);
    // The array holds pointers, so both folder objects must live as long as it is used.
    const FOLDER* const folders[] = {&html_folder, &almanac_folder};

    struct CASE {
        std::string address;
        bool allowed;
    };
    // "%20" decodes to 2 * 16 + 0 = 32, a blank. "%2E%2E" decodes to "..", and with the two steps
    // after it leads from html up to root and the outside file. The "%00x" row would name the
    // allowed index.html if the text were cut at the NUL. The folder itself, a missing file, a
    // host name, a bad escape and a relative path are refused as well.
    const CASE cases[] = {
        {"http://example.com/league/", true},
        {"HTTPS://example.com/a b?q=1", true},
        {(html / "index.html").string(), true},
        {(almanac / "index.html").string(), true},
        {"file://" + (html / "players").string() + "/my%20page.html", true},
        {"FILE://" + (html / "index.html").string(), true},
        {(html / "players" / "my page.html").string(), true},
        {"http://", false},
        {"javascript:alert(1)", false},
        {"ftp://example.com/x", false},
        {"mailto:a@example.com", false},
        {"smb://host/share", false},
        {"file:///etc/passwd", false},
        {"/etc/passwd", false},
        {(root / "secret.txt").string(), false},
        {(root / "league" / "news" / "notes.txt").string(), false},
        {(html / ".." / ".." / ".." / "secret.txt").string(), false},
        {"file://" + (html / "%2E%2E").string() + "/../../secret.txt", false},
        {(html / "link.html").string(), false},
        {html.string(), false},
        {(html / "missing.html").string(), false},
        {"file://host" + (html / "index.html").string(), false},
        {"file://" + (html / "index.html").string() + "%00x", false},
        {"file://" + (html / "index.html").string() + "%zz", false},
        {"index.html", false},
        {"-help", false},
        {"http://example.com/\n-x", false},
        {"", false},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(is_allowed_league_address(c.address.c_str(), folders, 2), c.allowed) << c.address;
    EXPECT_FALSE(is_allowed_league_address(nullptr, folders, 2));
    // Without any folder no file can be inside one, so even a real report page is refused.
    EXPECT_FALSE(is_allowed_league_address((html / "index.html").c_str(), nullptr, 0));

    // Only the allowed address reaches the browser.
    EXPECT_FALSE(open_league_url_in_browser("javascript:alert(1)", folders, 2));
    EXPECT_FALSE(open_league_url_in_browser((root / "secret.txt").c_str(), folders, 2));
    EXPECT_TRUE(open_league_url_in_browser("https://example.com/", folders, 2));
    // The two refused addresses came before the allowed one, so a single recorded call shows that
    // neither of them was passed on.
    EXPECT_EQ(wait_for_calls(1), "call\nhttps://example.com/\nend\n");
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(read_file(output), "call\nhttps://example.com/\nend\n");
}

}  // namespace
