/*
 * Drives HELP_ENGINE inside a scratch user folder and checks the file names it returns, the pages
 * and templates on disk and the addresses it asks for. The fixture gives each test a new engine
 * and puts fake_fetch in place of the page fetcher. Fake and tests share two globals: a test sets
 * fake_answer before it calls the engine and reads fetched afterwards. The online mode and the
 * fetcher outlive a test, so SetUp keeps their old values and TearDown puts them back.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "model/database/database_test_support.h"
#include "platform/file_size_limit_test_support.h"
#include "platform/startup_settings.h"
#include "reports/templates_cache.h"
#include "reports/templates_engine.h"
#include "ui/app/app_settings.h"
#include "ui/help/help_engine.h"
#include "ui/wm/skin_test_support.h"

namespace fs = std::filesystem;

namespace {

// Addresses in the order they were asked for. SetUp empties the list, but a test with several
// rounds must clear it itself before it counts requests.
std::vector<std::string> fetched;
// The answer for an address that holds "fe.php"; other addresses get five fixed bytes.
std::string fake_answer;

int32_t fake_fetch(const char* address, int32_t max_bytes, std::string* answer, bool* timed_out)
{
    fetched.push_back(address);
    // Pins the limit passed with each request, for pages and pictures alike: 2097152 bytes.
    EXPECT_EQ(max_bytes, 2 * 1024 * 1024);
    *timed_out = false;
    // A picture asked for answers its own name.
    // A picture's bytes hold NULs.
    const std::string text =
        std::string(address).find("fe.php") != std::string::npos ? fake_answer : std::string("PNG\0\x1A", 5);
    *answer = text;
    // The length comes from the string, not from a search for a NUL: the picture counts as 5
    // bytes, where strlen would stop at 3.
    return int32_t(text.size());
}

// Binary mode brings the bytes back unchanged. A file that cannot be opened gives an empty string,
// so a missing page fails a text search instead of throwing.
std::string read_file(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

// The paths and the engine belong to one test, as gtest builds a new fixture object for each.
class HelpPages : public ::testing::Test {
protected:
    void SetUp() override
    {
        root = make_scratch_user_folders("help_pages");
        ASSERT_FALSE(root.empty());
        // The frame is a report template of the user's custom data.
        fs::create_directories(root / "custom" / "templates");
        // This form of copy_file throws when the source is missing, so a wrong installed path ends
        // the test here.
        fs::copy_file(fs::path(installed_data_path()) / "templates" / "manual_page.tpl",
                      root / "custom" / "templates" / "manual_page.tpl");
        // Comes after the template folder has changed, so that no template cached for an earlier
        // root is used for this one.
        clear_templates();
        kept_mode = gs_startup_settings.online_mode;
        fetched.clear();
        fake_answer.clear();
        kept_fetcher = help_page_fetcher;
        help_page_fetcher = &fake_fetch;
        // Made once the folders and the fetcher are in place. The topic table is built right
        // after, before a test asks for a topic by id or name.
        engine = new HELP_ENGINE;
        engine->build_help_topic_table();
        help = root / "custom" / "help";
        templates = help / "templates";
    }
    void TearDown() override
    {
        // The engine goes first, while its folder, fetcher and settings are still the ones it ran
        // with.
        delete engine;
        help_page_fetcher = kept_fetcher;
        gs_startup_settings.online_mode = kept_mode;
        clear_templates();
        fs::remove_all(root);
    }
    // The temporary stream closes at the end of the statement, so the text is complete before a
    // test reads it or age() changes its time.
    void write(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
    // Moves the write time back by whole days: 8 gives 24 * 8 = 192 hours. Call it after write(),
    // since writing sets the time to now again.
    void age(const fs::path& path, int days)
    {
        fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::hours(24 * days));
    }

    int32_t (*kept_fetcher)(const char*, int32_t, std::string*, bool*) = nullptr;
    // Built pages land in help, as .html files; their .tpl sources lie one level below, in
    // templates.
    fs::path root, help, templates;
    HELP_ENGINE* engine = nullptr;
    int16_t kept_mode = 2;
};

// Each builder names its page and template, writes a stub template where
// one is missing (the extra pages none) and frames the content with its
// title.
TEST_F(HelpPages, EachBuilderWritesItsPageAndTheMissingTemplatesStub)
{
    gs_startup_settings.online_mode = 0;
    const struct {
        const char* why;
        int32_t builder;  // 0 topic, 1 named, 2 extra, 3 manual
        const char* text;
        int32_t page_id, view_id;
        const char* file;
        const char* stub;  // what the written template holds; null: none written
        const char* title;
    } cases[] = {
        {"a page and view", 0, nullptr, 3, 4, "help_team_page.roster.html", "Content... File name = help_team_page.roster.tpl",
         "Duvanelle Baseball In-game Help Page (team_page/roster)"},
        {"a page not in the table", 0, nullptr, 7, 0, "help_7.html", "Content... File name = help_7.tpl",
         "Duvanelle Baseball In-game Help Page ()"},
        {"a link text resolved", 0, "go('help_player_page.profile.html", -1, 0, "help_player_page.profile.html",
         "File name = help_player_page.profile.tpl", "Help Page (player_page/profile)"},
        {"a browser page's name", 1, "helpb_league_home", 0, 0, "helpb_league_home.html",
         "Sorry, there's no help page available for this browser page.<br>Page name = helpb_league_home.tpl",
         "Duvanelle Baseball In-game Help Page (helpb_league_home)"},
        {"a letter page of any case", 1, "go('../help/LEAGUE_PLAYERS_BY_LETTER_c.html", 0, 0,
         "helpb_league_players_by_letter.html", "Page name = helpb_league_players_by_letter.tpl", "Help Page ("},
        {"an extra page", 2, "go('helpx_draft.html", 0, 0, "helpx_draft.html", nullptr,
         "Duvanelle Baseball In-game Help - draft"},
        {"the manual's contents", 3, "duva-9", 0, 0, "toc.html",
         "Sorry, there's no manual page available for this browser page.<br>Page name = toc.tpl",
         "Duvanelle Baseball Manual (toc)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Only builder 0 uses the two ids. Page 3 with view 4 has no text, so the names come from
        // the topic table: team_page and roster. Page 7 has no row there, so its number becomes
        // the name and the parentheses in the title stay empty.
        const std::string file = c.builder == 0   ? engine->make_topic_help_page(c.text, c.page_id, c.view_id)
                                 : c.builder == 1 ? engine->make_named_help_page(c.text)
                                 : c.builder == 2 ? engine->make_extra_help_page(c.text)
                                                  : engine->make_manual_page(c.text);
        EXPECT_EQ(file, c.file);
        EXPECT_TRUE(engine->last_page_written);
        const std::string page = read_file(help / file);
        EXPECT_NE(page.find(c.title), std::string::npos) << page;
        // Cuts the five characters of ".html" and adds ".tpl": help_7.html becomes help_7.tpl.
        const fs::path stub = templates / (file.substr(0, file.size() - 5) + ".tpl");
        if (c.stub) {
            EXPECT_NE(read_file(stub).find(c.stub), std::string::npos) << read_file(stub);
            EXPECT_NE(page.find(c.stub), std::string::npos) << "the stub is the page's content";
        } else {
            EXPECT_FALSE(fs::exists(stub));
        }
        EXPECT_NE(page.find("This help page retrieved from your local machine."), std::string::npos);
        EXPECT_NE(page.find("href=\"toc.html\""), std::string::npos) << "offline the manual is the local one";
    }
    // An unmatched text is only a name: nothing is built.
    EXPECT_EQ(engine->make_topic_help_page("Team_page.roster", -1, 0), "help_Team_page.roster.html");
    // Names match by exact letters. The table has team_page in lower case, so "Team_page" finds
    // nothing.
    EXPECT_FALSE(fs::exists(help / "help_Team_page.roster.html"));
    EXPECT_EQ(engine->make_manual_page(""), "");
}

// The help index takes its table of contents by view; a template that is
// there is used as it is.
TEST_F(HelpPages, TheIndexTakesTheTableOfContentsOfItsView)
{
    gs_startup_settings.online_mode = 0;
    write(templates / "help_index.tpl", "<p>Index</p>[%TOC]");
    write(templates / "toc.tpl", "<p>All contents</p>");
    // The view's number is padded to five digits, so view 12 reads toc_00012.tpl, while view 0
    // reads the plain toc.tpl.
    write(templates / "toc_00012.tpl", "<p>Contents of view 12</p>");
    const struct {
        int32_t view;
        const char* contents;  // null: none
    } cases[] = {{0, "<p>All contents</p>"}, {12, "<p>Contents of view 12</p>"}, {-1, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.view);
        // Each pass writes the same file again, so contents left from the pass before would show
        // up in the checks below.
        EXPECT_EQ(engine->make_topic_help_page(nullptr, 0, c.view), "help_index.html");
        const std::string page = read_file(help / "help_index.html");
        EXPECT_NE(page.find("<p>Index</p>"), std::string::npos);
        EXPECT_NE(page.find("Duvanelle Baseball In-game Help Index"), std::string::npos);
        // Looks for both texts, so wrong contents fail as well as missing ones. The null test must
        // come first, because a std::string cannot be built from a null pointer.
        for (const char* each : {"<p>All contents</p>", "<p>Contents of view 12</p>"})
            EXPECT_EQ(page.find(each) != std::string::npos, c.contents && std::string(c.contents) == each) << each;
    }
}

// Names from links never leave the help folder.
TEST_F(HelpPages, AHostileNameIsRefusedAndNothingIsWritten)
{
    gs_startup_settings.online_mode = 0;
    for (const char* name : {"helpb_../../evil", "helpb_a/b", "helpb_a\\b", "helpb_a b", ".."}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(engine->make_named_help_page(name), "");
        EXPECT_FALSE(engine->last_page_written);
    }
    // Taken from custom/help, this name would lead to custom/evil.html, the first of the two
    // places checked below.
    EXPECT_EQ(engine->make_manual_page("pages/../../evil"), "");
    EXPECT_FALSE(fs::exists(root / "custom" / "evil.html"));
    EXPECT_FALSE(fs::exists(root / "evil.html"));
}

// The online manual is asked only with a host set, by "online_mode": 0
// never, 1 always, 2 when the local copy is missing or more than 7 days old.
TEST_F(HelpPages, TheManualIsAskedByTheSevenDayRuleAndOnlyWithAHost)
{
    // The local copy is the template, not the built page: its age decides, and a fetched answer is
    // saved over it.
    const fs::path local = templates / "help_team_page.roster.tpl";
    const struct {
        const char* why;
        const char* host;
        int16_t mode;
        int days_old;  // -1: no local copy
        bool asked;
    } cases[] = {
        {"no host: nothing is fetched", "", 2, -1, false},
        {"no host, mode 1", "", 1, 8, false},
        {"a host that is no plain name", "evil.example/x?", 1, 8, false},
        {"mode 0", "help.example.org", 0, -1, false},
        {"mode 2, missing", "help.example.org", 2, -1, true},
        {"mode 2, 8 days old", "help.example.org", 2, 8, true},
        {"mode 2, 6 days old", "help.example.org", 2, 6, false},
        {"mode 1, fresh", "help.example.org", 1, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        ASSERT_TRUE(set_app_setting("help_manual_host", c.host));
        gs_startup_settings.online_mode = c.mode;
        // Without this a row with -1 would find the copy of the row before. With nothing there,
        // fs::remove only returns false.
        fs::remove(local);
        if (c.days_old >= 0) {
            write(local, "<p>local copy</p>");
            age(local, c.days_old);
        }
        fetched.clear();
        // The picture is asked for with its folder, as img/shot.png under the host, but saved as
        // plain shot.png in duva14.
        fake_answer = "<p>from the manual</p><img src='img/shot.png' alt=\"x\">";
        EXPECT_EQ(engine->make_topic_help_page(nullptr, 3, 4), "help_team_page.roster.html");
        const std::string page = read_file(help / "help_team_page.roster.html");
        if (c.asked) {
            // One request for the page, then one for its picture. It has to be an ASSERT, since
            // the next lines index the list.
            ASSERT_EQ(fetched.size(), 2u);
            EXPECT_EQ(fetched[0], "https://help.example.org/fe.php?m=duva14&p=team_page.roster");
            EXPECT_EQ(fetched[1], "https://help.example.org/img/shot.png");
            EXPECT_EQ(read_file(local), fake_answer);
            EXPECT_EQ(read_file(root / "custom" / "help" / "duva14" / "shot.png"), std::string("PNG\0\x1A", 5))
                << "the whole picture, past its NUL";
            EXPECT_NE(page.find("retrieved dynamically from our online manual"), std::string::npos);
            EXPECT_NE(page.find("https://help.example.org/index.php?man=duva14&amp;page=duva14"), std::string::npos);
        } else {
            // The message is evaluated only when the check fails, and then the list has a first
            // entry, so front() is never called on an empty one.
            EXPECT_TRUE(fetched.empty()) << fetched.front();
            EXPECT_NE(page.find("retrieved from your local machine"), std::string::npos);
        }
        // Removed so that a later row cannot pass on the picture an earlier row saved.
        fs::remove(root / "custom" / "help" / "duva14" / "shot.png");
    }
}

// A page the manual lacks, or a picture with a name that climbs out,
// leaves the local files as they were.
TEST_F(HelpPages, AMissingManualPageOrAHostilePictureChangesNothing)
{
    ASSERT_TRUE(set_app_setting("help_manual_host", "help.example.org"));
    gs_startup_settings.online_mode = 1;
    const fs::path local = templates / "help_sim_page.tpl";
    write(local, "<p>local copy</p>");
    fake_answer = "[PAGENAMENOTFOUNDINCMS]";
    // Mode 1 asks although the local copy is new. Topic 33 has no views, so view 0 adds nothing to
    // the name sim_page.
    engine->make_topic_help_page(nullptr, 33, 0);
    // Asked without "help_" first, then once more by the name as it came.
    ASSERT_EQ(fetched.size(), 2u);
    EXPECT_EQ(fetched[0], "https://help.example.org/fe.php?m=duva14&p=sim_page");
    EXPECT_EQ(fetched[1], "https://help.example.org/fe.php?m=duva14&p=help_sim_page");
    EXPECT_EQ(read_file(local), "<p>local copy</p>");
    EXPECT_NE(read_file(help / "help_sim_page.html").find("<p>local copy</p>"), std::string::npos);

    fetched.clear();
    fake_answer = "<img src=\"..\">";
    engine->make_topic_help_page(nullptr, 33, 0);
    // The one request is for the page itself, which is accepted at the first try.
    EXPECT_EQ(fetched.size(), 1u) << "a picture named \"..\" is never asked for";
}

// A conversion renames the page and its template before the manual is asked.
TEST_F(HelpPages, AConversionRenamesThePage)
{
    fs::create_directories(root / "custom" / "misc");
    // A tab parts the old name from the new. The old one is written without "help_", and the new
    // one is used as it stands.
    write(root / "custom" / "misc" / "conversions.txt", "team_page.roster\tRosters\n");
    // Loaded here because SetUp made the engine before this file existed.
    ASSERT_TRUE(engine->load_conversions());
    ASSERT_TRUE(set_app_setting("help_manual_host", "help.example.org"));
    gs_startup_settings.online_mode = 1;
    fake_answer = "<p>rosters</p>";
    EXPECT_EQ(engine->make_topic_help_page(nullptr, 3, 4), "Rosters.html");
    ASSERT_FALSE(fetched.empty());
    EXPECT_EQ(fetched[0], "https://help.example.org/fe.php?m=duva14&p=Rosters");
    EXPECT_EQ(read_file(templates / "Rosters.tpl"), "<p>rosters</p>");
    EXPECT_NE(read_file(help / "Rosters.html").find("<p>rosters</p>"), std::string::npos);
}

// With no page in the help folder the start-up builds the index and every
// topic page offline, then every template as a manual page; a folder with
// a page is left alone.
TEST_F(HelpPages, TheStartUpCheckBuildsEveryPageOfAnEmptyFolder)
{
    ASSERT_TRUE(set_app_setting("help_manual_host", "help.example.org"));
    // With a host set, mode 2 would ask for each missing template, so an empty request list shows
    // that the check itself went offline. The mode must be 2 again afterwards.
    gs_startup_settings.online_mode = 2;
    write(templates / "my_manual.tpl", "<p>mine</p>");
    engine->check_help_files();
    EXPECT_TRUE(fetched.empty()) << "the check runs offline";
    EXPECT_EQ(gs_startup_settings.online_mode, 2);
    // Samples of each kind: the index, pages with a view, a dialog, a player action and a template
    // of the user's own.
    for (const char* file : {"help_index.html", "help_team_page.roster.html", "help_game_page.board.html",
                             "help_news_dialog.html", "help_player_action_301.html", "my_manual.html"})
        EXPECT_TRUE(fs::is_regular_file(help / file)) << file;
    // The other pages are still there, so the folder is not empty and the second check must not
    // bring this one back.
    fs::remove(help / "help_team_page.roster.html");
    engine->check_help_files();
    EXPECT_FALSE(fs::exists(help / "help_team_page.roster.html"));
}

// A page that cannot reach the disk is reported unwritten.
TEST_F(HelpPages, AFailedWriteIsReported)
{
    gs_startup_settings.online_mode = 0;
    // The page holds this template's 4096 bytes, so it cannot fit under the limit of 1024.
    write(templates / "help_sim_page.tpl", std::string(4096, 'x'));
    const int result = run_with_file_size_limit(1024, [&] {
        engine->make_topic_help_page(nullptr, 33, 0);
        return engine->last_page_written ? 1 : 0;
    });
    EXPECT_EQ(result, 0);
    // The same call without the limit succeeds, so the flag tells of the latest call and does not
    // stay false.
    engine->make_topic_help_page(nullptr, 33, 0);
    EXPECT_TRUE(engine->last_page_written);
}

}  // namespace
