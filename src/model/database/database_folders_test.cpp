/*
 * Runs set_up_database_folders on real directories under /tmp and checks the folder tree, the
 * copied files, the settings file and the return value it leaves. The fixture gives each test a
 * scratch root with saved games and custom data, points the path macros at it and deletes it
 * afterwards. Several tests call the set-up again on the same database after changing files
 * between the calls, so what a repeated run keeps, empties or replaces is checked as well as the
 * first build. Others go on to use the finished tree, for the text file cache and for opening
 * addresses. The last test needs no league and covers macro lookup alone.
 */
#include <gtest/gtest.h>
#include "model/database/database_test_support.h"
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/database/server_report_root.h"
#include "platform/config_file.h"
#include "platform/file_helpers.h"
#include "platform/folder.h"
#include "platform/sys/message_box.h"
#include "platform/calendar_date.h"
#include "platform/txt_file_cache.h"

namespace fs = std::filesystem;

namespace {

// Lives outside the fixture because record_box is a plain function without an object to write to.
// It therefore outlasts a test, and SetUp has to clear it.
std::vector<std::string> boxes;

// Answers OK at once, so no test waits for a user, and keeps each box as "caption|text". Null
// arguments become empty text, because a std::string cannot be built from a null pointer.
int record_box(const char* caption, const char* text)
{
    boxes.push_back(std::string(caption ? caption : "") + "|" + (text ? text : ""));
    return MESSAGE_BOX_ANSWER_OK;
}

// A file that cannot be opened yields an empty string, not a failure. Comparing the result with
// non-empty text therefore also proves that the file exists.
std::string read_file(const fs::path& path)
{
    // Binary mode keeps PNG bytes and line ends as they are on disk.
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Replaces the whole content of an existing file. Missing parent folders are not created and a
// failed write is not reported, so the folder must exist before the call.
void write_file(const fs::path& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

class DatabaseFolders : public ::testing::Test {
protected:
    SAVED_MACRO saved_custom_data{"$MYCUSTDATA"};
    SAVED_MACRO saved_games_macro{"$SAVEDGAMES"};
    // SetUp does not register this macro. The set-up under test does, and BuildsTheTree reads it
    // back.
    SAVED_MACRO saved_html{"$HTML"};
    void SetUp() override
    {
        // mkdtemp writes the final name over the X characters, so this must be a writable array
        // and not a pointer to a literal. The returned pointer refers to the same array, which is
        // why the path is copied into root.
        char pattern[] = "/tmp/database_folders_XXXXXX";
        const char* made = mkdtemp(pattern);
        ASSERT_NE(made, nullptr);
        root = made;
        saved_games = root / "saved_games";
        custdata = root / "custdata";
        fs::create_directories(saved_games);
        fs::create_directories(custdata);
        // The installed files as start-up finds them in the custom data.
        fs::path installed = installed_data_path();
        // These copies are also the reference for the refresh test, which reads the expected
        // contents from custdata.
        for (const char* sub : {"templates", "pictures", "ballcaps"})
            fs::copy(installed / sub, custdata / sub, fs::copy_options::recursive);
        register_macro("$SAVEDGAMES", saved_games);
        register_macro("$MYCUSTDATA", custdata);
        // Only the expected paths are worked out here. The league folder does not exist yet; its
        // name has to match the one given to the database member.
        league = saved_games / "Test League.lg";
        html = league / "news" / "html";
        boxes.clear();
        set_message_box_answer_provider(record_box);
    }
    void TearDown() override
    {
        // The provider is process-wide, so it is taken out again before another test runs.
        set_message_box_answer_provider(nullptr);
        fs::remove_all(root);
    }

    // A failing ASSERT leaves only this helper, and SetUp carries on. The failure still counts as
    // fatal for the test, so gtest skips the test body.
    static void register_macro(const char* name, const fs::path& path)
    {
        FOLDER folder;
        ASSERT_TRUE(folder.set_path_if_exists(path.c_str()));
        add_path_macro(name, &folder);
    }

    fs::path root, saved_games, custdata, league, html;
    // gtest constructs a new fixture object for each test, so no folders carry over from one test
    // to the next. The member is constructed before SetUp registers the macros and destroyed after
    // TearDown has deleted the files.
    DATABASE database{"Test League.lg"};
};

TEST_F(DatabaseFolders, BuildsTheTree)
{
    ASSERT_TRUE(set_up_database_folders(&database));
    // The rows copy the folder pointers, so the table can only be built after the set-up has
    // filled them. The photos row is the one that lies outside the league: without a photos folder
    // of its own, the league uses the one in the custom data.
    struct ROW {
        FOLDER* folder;
        fs::path path;
    } rows[] = {
        {database.league_folder, league},
        {database.import_export_folder, league / "import_export"},
        {database.temp_folder, league / "temp"},
        {database.ballcaps_folder, league / "ballcaps"},
        {database.jerseys_folder, league / "jerseys"},
        {database.settings_folder, league / "settings"},
        {database.html_folder, html},
        {database.real_time_sim_folder, html / "real_time_sim"},
        {database.html_players_folder, html / "players"},
        {database.html_teams_folder, html / "teams"},
        {database.html_coaches_folder, html / "coaches"},
        {database.html_leagues_folder, html / "leagues"},
        {database.box_scores_folder, html / "box_scores"},
        {database.replays_folder, league / "replays"},
        {database.game_logs_folder, html / "game_logs"},
        {database.reports_folder, html / "reports"},
        {database.html_temp_folder, html / "temp"},
        {database.history_folder, html / "history"},
        {database.league_text_folder, league / "news" / "txt" / "leagues"},
        {database.team_text_folder, league / "news" / "txt" / "teams"},
        {database.player_text_folder, league / "news" / "txt" / "players"},
        {database.messages_folder, league / "messages"},
        {database.images_folder, html / "images"},
        {database.team_logos_folder, html / "images" / "team_logos"},
        {database.league_logos_folder, html / "images" / "league_logos"},
        {database.person_pictures_folder, html / "images" / "person_pictures"},
        {database.hof_folder, html / "images" / "hof"},
        {database.bb_cards_folder, html / "images" / "bb_cards"},
        {database.profile_pictures_folder, html / "images" / "profile_pictures"},
        {database.kml_folder, html / "kml"},
        {database.scripts_folder, html / "scripts"},
        {database.photos_folder, custdata / "photos"},
    };
    for (const ROW& row : rows) {
        // Fatal, because the next line dereferences the pointer.
        ASSERT_NE(row.folder, nullptr) << row.path;
        // Comparing as fs::path ignores doubled separators, but a trailing separator counts as an
        // extra empty element and would fail.
        EXPECT_EQ(fs::path(row.folder->path), row.path);
        EXPECT_TRUE(fs::is_directory(row.path)) << row.path;
    }
    FOLDER html_macro;
    ASSERT_TRUE(select_macro_folder(&html_macro, "$HTML"));
    EXPECT_EQ(fs::path(html_macro.path), html);

    // The installed files are in place.
    size_t images = 0;
    // Not recursive, and each regular file adds 1 while folders add 0. Subfolders such as
    // team_logos and the files in them stay out of the count.
    for (const fs::directory_entry& entry : fs::directory_iterator(html / "images"))
        images += entry.is_regular_file();
    EXPECT_EQ(images, 66u + 2u);  // the report images and the two default pictures
    for (const char* name : {"panel1_tl.png", "panel1_m.png", "shadow_right.png", "shadow_end_top.png"})
        EXPECT_TRUE(fs::is_regular_file(html / "images" / name)) << name;
    for (const char* name : {"sorttable.js", "datecheck.js"})
        EXPECT_TRUE(fs::is_regular_file(html / "scripts" / name)) << name;
    // The default pictures are expected twice, in images, where they are part of the count above,
    // and again here.
    for (const char* name : {"default_player_photo.png", "default_profile_picture.png"})
        EXPECT_TRUE(fs::is_regular_file(html / "images" / "person_pictures" / name)) << name;
    for (const char* name : {"default_ballcap_texture.png", "readme.txt"})
        EXPECT_TRUE(fs::is_regular_file(league / "ballcaps" / name)) << name;
    // SetUp does not make this folder, so finding it shows that the set-up also adds to the custom
    // data.
    EXPECT_TRUE(fs::is_directory(custdata / "logo_templates"));

    // db.cfg, with its cache, in the settings folder.
    ASSERT_NE(database.settings_file, nullptr);
    EXPECT_TRUE(database.settings_file->use_cache);
    EXPECT_TRUE(database.settings_file->set_int("storylines_enabled", 1));
    // Checked only after a value was set, so the test does not require the file to exist straight
    // after the set-up.
    EXPECT_TRUE(fs::is_regular_file(league / "settings" / "db.cfg"));
    EXPECT_TRUE(boxes.empty());
}

// Without the registration a played league writes no transaction, news,
// injury or history file at all.
// A server writes a league's reports straight into the world's reports
// path: the report tree is made there, the league folder keeps the rest.
TEST_F(DatabaseFolders, AServersReportRootTakesTheReportTree)
{
    // Neither this folder nor its parent "service" exists yet, so the set-up has to create the
    // whole path.
    const fs::path reports = root / "service" / "world_7";
    gs_server_report_root.set(reports.c_str());
    // The result is kept and asserted later, because the report root is global: an ASSERT here
    // would leave the test before the root is set back.
    const bool built = set_up_database_folders(&database);
    gs_server_report_root.set("");
    ASSERT_TRUE(built);
    EXPECT_EQ(fs::path(database.html_folder->path), reports);
    EXPECT_EQ(fs::path(database.html_teams_folder->path), reports / "teams");
    EXPECT_TRUE(fs::is_directory(reports / "images"));
    EXPECT_EQ(fs::path(database.settings_folder->path), league / "settings");
    EXPECT_FALSE(fs::exists(html / "teams"));
}

TEST_F(DatabaseFolders, TextFilesGoToTheOpenGamesTextFolders)
{
    ASSERT_TRUE(set_up_database_folders(&database));
    DATABASE* before = current_database;
    current_database = &database;
    register_text_file_folders();
    TXT_FILE_CACHE cache(8);
    // The expected name combines the kind with the id passed below: TXT_TEAM_INJURIES for id 1
    // gives team_1_injuries.txt in the teams folder.
    struct ROW {
        int kind;
        const char* name;
        fs::path folder;
    } rows[] = {
        {TXT_LEAGUE_NEWS, "league_1_news.txt", league / "news" / "txt" / "leagues"},
        {TXT_TEAM_ALL_TRANSACTIONS, "team_1_all_transactions.txt", league / "news" / "txt" / "teams"},
        {TXT_TEAM_INJURIES, "team_1_injuries.txt", league / "news" / "txt" / "teams"},
        {TXT_PLAYER_HISTORY, "player_1_history.txt", league / "news" / "txt" / "players"},
    };
    CALENDAR_DATE day;
    // The order is month, year, day: 5, 2013, 2 becomes the prefix 20130502 in the files, followed
    // by a tab and the line.
    day.set_date(5, 2013, 2);
    for (const ROW& row : rows)
        cache.add_line_to_txt_file("Placed on the 15-day disabled list.", row.kind, 1, &day);
    // Flushed while the game is still the current one, so these lines cannot get mixed up with the
    // case of no open game below.
    cache.flush_txt_file_cache();
    current_database = nullptr;
    cache.add_line_to_txt_file("No game is open.", TXT_TEAM_NEWS, 1, &day);
    cache.flush_txt_file_cache();
    // The database is a member of the fixture and dies with the test, so the global must not keep
    // pointing at it. The resolver is taken out for the same reason.
    current_database = before;
    set_txt_file_folder_resolver(nullptr);
    for (const ROW& row : rows)
        EXPECT_EQ(read_file(row.folder / row.name), "20130502\tPlaced on the 15-day disabled list.\n") << row.name;
    // This is where the line added without an open game would have gone. It has to be dropped, not
    // written to the last league.
    EXPECT_FALSE(fs::exists(league / "news" / "txt" / "teams" / "team_1_news.txt"));
}

TEST_F(DatabaseFolders, PhotosOfTheLeagueWhenItHasThem)
{
    ASSERT_TRUE(set_up_database_folders(&database));
    EXPECT_FALSE(fs::exists(league / "photos"));  // never created in the league
    EXPECT_EQ(fs::path(database.photos_folder->path), custdata / "photos");

    fs::create_directory(league / "photos");
    // The photos folder is chosen anew on each run, so a folder added to the league later takes
    // effect at the next set-up.
    ASSERT_TRUE(set_up_database_folders(&database));
    EXPECT_EQ(fs::path(database.photos_folder->path), league / "photos");
}

TEST_F(DatabaseFolders, TempIsEmptiedHtmlTempIsNot)
{
    ASSERT_TRUE(set_up_database_folders(&database));
    write_file(league / "temp" / "left_over.txt", "old");
    // A folder with a file in it shows that the emptying reaches nested content, not just the
    // files directly in temp.
    fs::create_directory(league / "temp" / "nested");
    write_file(league / "temp" / "nested" / "deeper.txt", "old");
    write_file(html / "temp" / "page.html", "kept");
    ASSERT_TRUE(set_up_database_folders(&database));
    EXPECT_TRUE(fs::is_empty(league / "temp"));
    EXPECT_EQ(read_file(html / "temp" / "page.html"), "kept");
}

TEST_F(DatabaseFolders, RefreshOverwritesReportFilesButNeverTheReadme)
{
    ASSERT_TRUE(set_up_database_folders(&database));
    const std::string installed_photo = read_file(custdata / "pictures" / "default_player_photo.png");
    const std::string installed_readme = read_file(custdata / "ballcaps" / "readme.txt");
    struct TARGET {
        fs::path path;
        // Whether a run with refresh_report_files set replaces the edited file. Both ballcaps
        // files are false: once in the league they belong to the user.
        bool refreshed;
    } targets[] = {
        {html / "images" / "default_player_photo.png", true},
        {html / "images" / "person_pictures" / "default_player_photo.png", true},
        {html / "images" / "star_gold.png", true},
        {html / "scripts" / "datecheck.js", true},
        {league / "ballcaps" / "readme.txt", false},
        {league / "ballcaps" / "default_ballcap_texture.png", false},
    };
    for (const TARGET& target : targets)
        write_file(target.path, "edited");

    // Without the flag, a repeated run leaves files that already exist untouched, even those that
    // differ from the installed ones.
    ASSERT_TRUE(set_up_database_folders(&database));
    for (const TARGET& target : targets)
        EXPECT_EQ(read_file(target.path), "edited") << "without refresh: " << target.path;

    database.refresh_report_files = 1;
    ASSERT_TRUE(set_up_database_folders(&database));
    // For star_gold.png the text must no longer be "edited", so both sides are false; for
    // readme.txt it must still be, so both are true.
    for (const TARGET& target : targets)
        EXPECT_EQ(read_file(target.path) == "edited", !target.refreshed) << "with refresh: " << target.path;
    EXPECT_EQ(read_file(html / "images" / "default_player_photo.png"), installed_photo);

    // A readme the user removed comes back, still from the installed one.
    fs::remove(league / "ballcaps" / "readme.txt");
    ASSERT_TRUE(set_up_database_folders(&database));
    EXPECT_EQ(read_file(league / "ballcaps" / "readme.txt"), installed_readme);
}

TEST_F(DatabaseFolders, AnHtmlTreeThatCannotBeMadeFailsAfterTheRest)
{
    fs::create_directories(league);
    // A regular file named news blocks both news/html and news/txt, while folders directly under
    // the league can still be made.
    write_file(league / "news", "a file where the news folder belongs");
    // A macro left from another league must not hide the failure.
    EXPECT_FALSE(set_up_database_folders(&database));
    for (FOLDER* folder : {database.league_folder, database.temp_folder, database.settings_folder,
                           database.messages_folder, database.replays_folder})
        EXPECT_NE(folder, nullptr);
    // The folders that would lie below the file are not pointed elsewhere.
    EXPECT_EQ(database.league_text_folder, nullptr);
    // A false result does not mean that nothing was set up: the settings file is opened all the
    // same.
    EXPECT_NE(database.settings_file, nullptr);
    EXPECT_TRUE(fs::is_directory(league / "settings"));
}

}  // namespace

namespace {

// Addresses from the league's files reach the browser only as web pages or
// as files of the report tree and the almanacs.
TEST_F(DatabaseFolders, LeagueAddressesOpenOnlyInsideTheReportFolders)
{
    ASSERT_TRUE(set_up_database_folders(&database));
    fs::create_directories(league / "news" / "almanac_2013");
    // Shares the letters "almanac" with a real almanac folder but lacks the underscore after them,
    // so a prefix check on "almanac" alone would wrongly let it through.
    fs::create_directories(league / "news" / "almanacs_old");
    write_file(html / "index.html", "i");
    write_file(league / "news" / "almanac_2013" / "index.html", "a");
    write_file(league / "news" / "almanacs_old" / "index.html", "o");
    write_file(league / "settings" / "db.cfg", "k");
    fs::create_directories(saved_games / "Other.lg" / "news" / "html");
    write_file(saved_games / "Other.lg" / "news" / "html" / "index.html", "x");
    // A browser that does nothing, so that no real one opens.
    my_browser_exe.set("true");
    struct CASE {
        std::string address;
        bool opened;
    };
    const CASE cases[] = {
        {"https://example.com/league/", true},
        {(html / "index.html").string(), true},
        {"file://" + (league / "news" / "almanac_2013" / "index.html").string(), true},
        {(league / "news" / "almanacs_old" / "index.html").string(), false},
        {(league / "settings" / "db.cfg").string(), false},
        {(saved_games / "Other.lg" / "news" / "html" / "index.html").string(), false},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(open_league_address_in_browser(&database, c.address.c_str()), c.opened) << c.address;
    my_browser_exe.set("");
}

TEST(SelectMacroFolder, UnknownMacrosAndMissingPathsFailQuietly)
{
    FOLDER folder;
    // An unregistered macro, a path without a macro and a missing target folder each return false.
    EXPECT_FALSE(select_macro_folder(&folder, "$NO_SUCH_MACRO_ANYWHERE/stats"));
    EXPECT_FALSE(select_macro_folder(&folder, "plain/path"));
    EXPECT_FALSE(select_macro_folder(nullptr, "$APP"));

    char pattern[] = "/tmp/select_macro_XXXXXX";
    const char* made = mkdtemp(pattern);
    ASSERT_NE(made, nullptr);
    fs::path root = made;
    fs::create_directory(root / "inside");
    FOLDER base;
    ASSERT_TRUE(base.set_path_if_exists(root.c_str()));
    add_path_macro("$SELECT_MACRO_TEST", &base);
    // The macro is replaced by its registered folder and the rest is appended, which gives
    // root/inside.
    EXPECT_TRUE(select_macro_folder(&folder, "$SELECT_MACRO_TEST/inside"));
    EXPECT_EQ(fs::path(folder.path), root / "inside");
    EXPECT_FALSE(select_macro_folder(&folder, "$SELECT_MACRO_TEST/missing"));
    EXPECT_FALSE(fs::exists(root / "missing"));  // nothing is created
    fs::remove_all(root);
}

}  // namespace
