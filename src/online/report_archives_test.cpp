/*
 * Runs the archive and copy functions on a real folder tree in the temporary directory and
 * compares the bytes that come out. The fixture builds a database whose folders follow the report
 * tree; put() writes a file and notes its list line, and write_list() must follow before a run can
 * see those lines. Archives are checked by unpacking them again with members(). Message boxes are
 * answered by record_box, so a test can compare the exact messages of a run.
 */
#include "online/report_archives.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/database/report_tree.h"
#include "platform/gzip_file.h"
#include "platform/sys/message_box.h"
#include "platform/tar_file.h"

namespace fs = std::filesystem;

namespace {

// Global because the answer provider is a plain function and cannot reach the fixture; SetUp
// clears it for each test.
std::vector<std::string> boxes;
int record_box(const char*, const char* text)
{
    boxes.push_back(text);
    return MESSAGE_BOX_ANSWER_OK;
}

// A missing file reads as an empty string, so only a comparison with non-empty bytes also shows
// that the file exists.
std::string read_file(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The LF at the end adds no line of its own: "a\nb\n" gives two, so the count of a record file is
// its number of records.
std::vector<std::string> lines_of(const std::string& text)
{
    std::vector<std::string> lines;
    std::stringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

class ReportArchives : public ::testing::Test {
protected:
    void SetUp() override
    {
        boxes.clear();
        set_message_box_answer_provider(record_box);
        // The process id keeps test programs running at the same time apart; the folder is removed
        // first in case an earlier process with the same id left one behind.
        root = fs::temp_directory_path() / ("report_archives_" + std::to_string(::getpid()));
        fs::remove_all(root);
        database = new DATABASE("Test.lg");
        database->import_export_folder = make_folder("import_export");
        // Walks the report tree's own table, so each code in it has a real folder to read from.
        for (const REPORT_TREE_FOLDER& entry : report_tree_folders)
            database->*entry.folder = make_folder(entry.path);
        // The code under test reaches the database only through this global, so it is set once all
        // folders are in place and reset in TearDown before the database is deleted.
        current_database = database;
    }
    void TearDown() override
    {
        current_database = nullptr;
        delete database;
        set_message_box_answer_provider(nullptr);
        fs::remove_all(root);
    }
    FOLDER* make_folder(const std::string& path)
    {
        fs::create_directories(league() / path);
        auto* folder = new FOLDER();
        EXPECT_TRUE(folder->set_path_if_exists((league() / path).c_str()));
        return folder;
    }
    fs::path league() const { return root / "Test.lg"; }
    fs::path import_export() const { return league() / "import_export"; }
    fs::path web_export() const { return import_export() / "web_export"; }
    // A file in the code's folder, and its line in the list.
    void put(char code, const std::string& name, const std::string& bytes)
    {
        const FOLDER* folder = report_tree_folder(database, code);
        ASSERT_NE(folder, nullptr) << code;
        std::ofstream(fs::path(folder->path) / name, std::ios::binary) << bytes;
        list << code << '\t' << name << '\n';
    }
    // Replaces the whole file with all lines gathered so far, so it can be called again after more
    // lines were added. The file name has to match the default set name in files.
    void write_list()
    {
        std::ofstream(import_export() / "reports_set_online_league_files.txt", std::ios::binary) << list.str();
    }
    // Member name -> bytes of the compressed archive in the folder.
    std::map<std::string, std::string> members(const fs::path& folder)
    {
        FOLDER where;
        EXPECT_TRUE(where.set_path_if_exists(folder.c_str()));
        // Unpacked under another name than reports.tar, so the helper cannot hide whether the run
        // deleted its own; it is removed again below.
        EXPECT_TRUE(gunzip_file("check.tar", REPORT_ARCHIVE_NAME, &where));
        fs::create_directories(root / "unpacked");
        FOLDER unpacked;
        EXPECT_TRUE(unpacked.set_path_if_exists((root / "unpacked").c_str()));
        TAR_FILE tar;
        EXPECT_TRUE(tar.open("check.tar", &where));
        std::map<std::string, std::string> found;
        while (tar.read_header()) {
            const std::string name = tar.entry_name;
            tar.unpack_file(&unpacked);
            // Keyed by the full member path, so comparing the maps checks the folders inside the
            // archive as well as the bytes.
            found[name] = read_file(root / "unpacked" / name);
        }
        tar.close();
        fs::remove(folder / "check.tar");
        return found;
    }

    fs::path root;
    DATABASE* database = nullptr;
    std::ostringstream list;
    REPORT_UPLOAD_FILES files;
};

TEST_F(ReportArchives, ThePlainArchiveKeepsTheReportTreePaths)
{
    put('a', "index.html", "<a>");
    put('b', "league_1.html", "<b>");
    put('t', "team_1.png", "png");
    put('z', "notes.txt", "league folder");
    // "x" and "bc" are too short to be entries, and the last line has a blank where the TAB
    // belongs. None of them may end the run or add a member.
    list << "x\n" << "bc\n" << "b league_1.html\n";  // passed over
    write_list();
    ASSERT_TRUE(create_archive(&files));
    EXPECT_TRUE(files.archive_created);
    EXPECT_STREQ(files.archive_name.c_str(), "reports.tar.gz");
    EXPECT_STREQ(files.status.c_str(), "Created archive file reports.tar.gz in /import_export folder");
    EXPECT_FALSE(fs::exists(import_export() / "reports.tar"));
    const std::map<std::string, std::string> expected = {
        {"news/html/index.html", "<a>"},
        {"news/html/leagues/league_1.html", "<b>"},
        {"news/html/images/team_logos/team_1.png", "png"},
        {"notes.txt", "league folder"},
    };
    EXPECT_EQ(members(import_export()), expected);
}

TEST_F(ReportArchives, PhpArchiveStartsARecordFileEvery500Pages)
{
    // 1001 is two full files of 500 and one page more, the smallest count that opens a third file.
    for (int i = 1; i <= 1001; ++i)
        put('b', "page_" + std::to_string(i) + ".html", "p" + std::to_string(i));
    write_list();
    ASSERT_TRUE(create_php_archive(&files));
    EXPECT_TRUE(files.php_archive_created);
    const std::map<std::string, size_t> counts = {
        {"reports_1.txt", 500}, {"reports_2.txt", 500}, {"reports_3.txt", 1}};
    const std::map<std::string, std::string> archived = members(web_export());
    EXPECT_EQ(archived.size(), counts.size());
    for (const auto& [name, count] : counts) {
        SCOPED_TRACE(name);
        const std::string kept = read_file(web_export() / name);
        EXPECT_EQ(lines_of(kept).size(), count);
        // The file left in web_export must equal the archived one, which shows that it was
        // complete when it was stored.
        EXPECT_EQ(archived.count(name) ? archived.at(name) : "", kept);
    }
    EXPECT_EQ(lines_of(read_file(web_export() / "reports_3.txt")).at(0), "b\tpage_1001\tp1001");
}

TEST_F(ReportArchives, PhpArchivePagesBecomeOneLineRecords)
{
    put('b', "Index.HTML", "one\ttwo\r\nthree\nfour");
    // The length 12 is given because the text holds a NUL; without it the string would end after
    // "kept" and the cut would go untested.
    put('c', "team_1.html", std::string("kept\0dropped", 12));
    put('b', "logo.png", "png");
    put('a', "styles.css", "css");
    put('s', "player_1.jpg", "jpg");
    list << "c\t  padded.html  \n";
    // Written by hand, since put() would have used the blanks in the file name too.
    std::ofstream(league() / "news/html/teams/padded.html") << "x";
    write_list();
    ASSERT_TRUE(create_php_archive(&files));
    const std::map<std::string, std::string> archived = members(web_export());
    // Records keep the order of the list, and the upper-case ending is cut like any other. CR and
    // LF become one blank each, hence the two blanks after "two".
    EXPECT_EQ(archived.at("reports_1.txt"), "b\tIndex\tone two  three four\n"
                                            "c\tteam_1\tkept\n"
                                            "c\tpadded\tx\n");
    EXPECT_EQ(archived.at("leagues/logo.png"), "png");
    EXPECT_EQ(archived.at("styles.css"), "css");
    EXPECT_EQ(archived.at("images/person_pictures/player_1.jpg"), "jpg");
    // The record file and three ordinary files: the pages must not appear as members of their own.
    EXPECT_EQ(archived.size(), 4u);
}

TEST_F(ReportArchives, ListsWithoutEntriesGiveEmptyArchives)
{
    // Four lines that fail for different reasons: too short, no TAB, empty, and a TAB one place
    // too late. The list still has lines, so both runs go ahead and succeed.
    list << "b\n" << "bx.html\n" << "\n" << "ab\tc\n";
    write_list();
    ASSERT_TRUE(create_archive(&files));
    EXPECT_TRUE(members(import_export()).empty());
    ASSERT_TRUE(create_php_archive(&files));
    // The first line opens record file 1 before it is tested as an entry, so the PHP archive holds
    // one empty member.
    const std::map<std::string, std::string> only_records = {{"reports_1.txt", ""}};
    EXPECT_EQ(members(web_export()), only_records);
}

// A failed run forgets its archive, so the upload cannot send an older one
// that is still on disk as if it were new.
TEST_F(ReportArchives, FailuresStopTheRunAndForgetTheArchive)
{
    std::ofstream(league() / "secret.dat") << "password";
    const struct {
        const char* why;
        std::string lines;
        bool php;
        const char* message;
    } cases[] = {
        {"the league folder's code", "z\tnotes.txt\n", true, "FTP_UPLOAD_DIALOG::create_php_archive - unknown path code"},
        {"a code nobody knows", "q\tnotes.txt\n", false, "FTP_UPLOAD_DIALOG::create_archive - unknown path code"},
        {"a name climbing out", "b\t../../secret.dat\n", false,
         "FTP_UPLOAD_DIALOG::create_archive - a listed name leaves its folder"},
        {"a name climbing out, PHP", "i\t../../../secret.dat\n", true,
         "FTP_UPLOAD_DIALOG::create_php_archive - a listed name leaves its folder"},
        {"a page gone", "b\tgone.html\n", true, "FTP_UPLOAD_DIALOG::create_php_archive - could not open report file"},
    };
    // Each round first makes a good archive and then adds the bad line after a valid page, so the
    // run fails midway with an archive to forget.
    for (const auto& one : cases) {
        SCOPED_TRACE(one.why);
        std::ofstream(league() / "notes.txt") << "n";
        list.str("");
        put('b', "first.html", "first");
        write_list();
        ASSERT_TRUE(create_archive(&files));  // an archive from a good run
        ASSERT_TRUE(fs::exists(import_export() / "reports.tar.gz"));
        list << one.lines;
        write_list();
        // Drops whatever the good run may have shown, so that the comparison below sees the
        // failing run alone.
        boxes.clear();
        EXPECT_FALSE(one.php ? create_php_archive(&files) : create_archive(&files));
        EXPECT_TRUE(files.archive_name.is_empty());
        EXPECT_FALSE(files.archive_created || files.php_archive_created);
        // Exactly one box: the clean-up after a failure must not report a second one.
        EXPECT_EQ(boxes, std::vector<std::string>{one.message});
        EXPECT_FALSE(fs::exists(web_export() / "reports.tar.gz"));
        // Empties the list for the next case, which would otherwise fail on this one's bad line.
        list.str("");
    }
}

// The import_export folder exists and only the list is absent, so the PHP run gets past making
// web_export before it fails.
TEST_F(ReportArchives, MissingListIsReported)
{
    EXPECT_FALSE(create_archive(&files));
    EXPECT_FALSE(create_php_archive(&files));
    copy_files_now(&files, root.c_str());
    EXPECT_EQ(boxes, (std::vector<std::string>{"FTP_UPLOAD_DIALOG::create_archive - could not open text file",
                                               "FTP_UPLOAD_DIALOG::create_php_archive - could not open text file",
                                               "FTP_UPLOAD_DIALOG::copy_files_now - could not open text file"}));
}

TEST_F(ReportArchives, CopyPutsEachCodeInItsFolder)
{
    const struct {
        char code;
        const char* name;
        const char* lands;  // below the copy folder; null: not copied
    } cases[] = {
        {'a', "index.html", "index.html"},
        {'b', "league_1.html", "leagues/league_1.html"},
        {'e', "box_1.html", "box_scores/box_1.html"},
        {'i', "dot.png", "images/dot.png"},
        {'s', "p1.jpg", "person_pictures/p1.jpg"},
        {'u', "l1.png", "league_logos/l1.png"},
        {'k', "sorttable.js", nullptr},
        {'p', "message.txt", nullptr},
    };
    for (const auto& one : cases)
        put(one.code, one.name, std::string(1, one.code));
    write_list();
    const fs::path copy = root / "copy";
    fs::create_directories(copy / "leagues");
    // An older file of the same name is there already; the copy has to replace it.
    std::ofstream(copy / "leagues" / "league_1.html") << "old";
    copy_files_now(&files, copy.c_str());
    EXPECT_TRUE(boxes.empty());
    for (const auto& one : cases) {
        SCOPED_TRACE(one.name);
        if (one.lands) {
            EXPECT_EQ(read_file(copy / one.lands), std::string(1, one.code));
        }
    }
    std::set<std::string> made;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(copy))
        if (entry.is_regular_file())
            made.insert(fs::relative(entry.path(), copy).string());
    // Six cases have a landing place. Counting all files also proves that 'k' and 'p' were copied
    // nowhere, which the loop above does not test.
    EXPECT_EQ(made.size(), 6u);
    // No listed file belongs in these folders, yet they must exist, because the sub-folders are
    // made before the first file is copied.
    for (const char* folder : {"players", "teams", "coaches", "game_logs", "history", "team_logos"})
        EXPECT_TRUE(fs::is_directory(copy / folder)) << folder;
}

}  // namespace
