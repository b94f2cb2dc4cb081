// The pages the report generators write, with the installed templates, are
// read by the view's parser without one parse error.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>

#include "model/database/database.h"
#include "model/database/database_test_support.h"
#include "model/league/league.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "reports/error_pages.h"
#include "reports/schedule_grid_page.h"
#include "reports/templates_cache.h"
#include "reports/templates_engine.h"
#include "ui/html/html_style.h"
#include "ui/html/html_test_support.h"

namespace {

namespace fs = std::filesystem;

// Sets up one small league and the installed templates so that the page writers have something to
// write, and offers expect_clean to parse the result. The base fixture supplies the view, the
// parser and the recorded message boxes. The current database and the templates folder are global,
// so both are put back after each test.
class HtmlReportPages : public html_test::HTML_TEST {
protected:
    void SetUp() override
    {
        HTML_TEST::SetUp();
        // Remembered before the test database is made, so that TearDown can put it back.
        saved = current_database;
        TEMPLATES_ENGINE::set_templates_folder((fs::path(installed_data_path()) / "templates").c_str());
        database = make_current_test_database("Pages.lg");
        database->html_leagues_folder = new FOLDER();
        // A failed assertion here ends the set-up, and the test body is then not run.
        ASSERT_TRUE(database->html_leagues_folder->set_path_if_exists((root / "html" / "pages").c_str()));
        database->world->current_date.set_date(3, 2014, 1);
        auto* league = new LEAGUE;
        league->league_id = 4;
        league->start_date.set_date(4, 2014, 1);
        database->world->leagues.add(league);
        auto* sub_league = new SUB_LEAGUE;
        auto* division = new DIVISION;
        // One abbreviation holds an ampersand, which starts an entity in HTML, so the team data is
        // not made of plain letters alone.
        for (const char* abbr : {"AAA", "B&B", "CCC"}) {
            TEAM* team = new TEAM("Team", abbr, "Nick");
            database->teams.add(team);
            team->team_id = database->teams.count;
            team->league_id = 4;
            division->add_team_id(team->team_id);
        }
        sub_league->divisions.add(division);
        league->sub_leagues.add(sub_league);
        for (int day = 2; day <= 4; ++day) {
            auto* g = new SCHEDULED_GAME;
            g->league_id = 4;
            // The remainders rotate the three teams over days 2 to 4: team 3 visits 1, team 1
            // visits 2 and team 2 visits 3. No team meets itself, and each has one home and one
            // away game.
            g->away_team = 1 + day % 3;
            g->home_team = 1 + (day + 1) % 3;
            g->month = 4;
            g->day = uint8_t(day);
            g->year = 2014;
            database->world->add_scheduled_game(g);
        }
    }
    void TearDown() override
    {
        clear_templates();
        TEMPLATES_ENGINE::set_templates_folder(nullptr);
        // The global goes back to the earlier database before the test's own is deleted, so it
        // does not point at freed memory in between.
        current_database = saved;
        delete database;
        HTML_TEST::TearDown();
    }
    void expect_clean(const std::string& file)
    {
        // Boxes and parser state left by an earlier page would otherwise be counted against this
        // one.
        html_test::boxes().clear();
        parser.reset();
        // A failure here leaves only this helper; the calling test goes on with its next page.
        ASSERT_TRUE(parser.parse(view.folder, file)) << file;
        EXPECT_NE(parser.body, nullptr) << file;
        // Each box becomes a failure with its text, so the log shows what the parser objected to
        // and not just a count.
        for (const auto& box : html_test::boxes())
            ADD_FAILURE() << file << ": " << box.title << ": " << box.text << " " << box.second;
        EXPECT_EQ(parser.error_count, 0) << file;
    }

    DATABASE* saved = nullptr;
    DATABASE* database = nullptr;
};

TEST_F(HtmlReportPages, WrittenPagesParseWithoutErrors)
{
    ASSERT_EQ(write_schedule_grid_page(4), "league_4_schedule_grid.html");
    expect_clean("league_4_schedule_grid.html");
    EXPECT_NE(html_test::find(parser.body, HTML_TYPE_TD, 8), nullptr);
    FOLDER pages(view.folder);
    // The path and the file name contain angle brackets and an ampersand, characters with a
    // meaning in HTML, and the page made from them still has to parse cleanly.
    ASSERT_EQ(std::string(make_file_not_found_page(&pages, false, "/x/<y>", "a&b.html").c_str()),
              "file_not_found.html");
    expect_clean("file_not_found.html");
}

TEST_F(HtmlReportPages, WholePageTemplatesParseWithoutErrors)
{
    // The templates that make a whole page, their placeholders left empty.
    const fs::path templates = fs::path(installed_data_path()) / "templates";
    int pages = 0;
    for (const auto& entry : fs::directory_iterator(templates)) {
        if (entry.path().extension() != ".tpl")
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Templates without an html tag are fragments of a page and are not parsed alone.
        if (text.find("<html") == std::string::npos)
            continue;
        // Removes placeholders made of capitals, digits and underscores, so "[%TEAM_1]" leaves
        // nothing behind.
        text = std::regex_replace(text, std::regex("\\[%[A-Z0-9_]*\\]"), "");
        write("html/pages/" + entry.path().stem().string() + ".html", text);
        expect_clean(entry.path().stem().string() + ".html");
        ++pages;
    }
    // Without this the test would pass on a folder that holds no whole-page template.
    EXPECT_GT(pages, 0);
}

TEST_F(HtmlReportPages, StyleSheetsKeepToThePropertiesTheViewReads)
{
    // The match is the shortest possible, or one comment would run on to the end of the last one
    // and swallow the rules between them.
    const std::regex comment("/\\*[\\s\\S]*?\\*/");
    // Takes the name in front of a colon. It is run on the text between braces only, so a selector
    // such as "a:hover" is not mistaken for a property.
    const std::regex declaration("([a-z-]+)\\s*:");
    // Has to be kept in step with set_declaration: a property added there must be added here
    // before a sheet may use it.
    const std::set<std::string> read = {
        "color", "background-color", "text-align", "vertical-align", "font-weight", "font-style", "font-size",
        "width", "height", "background-image", "background-repeat", "padding", "padding-top", "padding-bottom",
        "padding-left", "padding-right", "margin", "margin-top", "margin-bottom", "margin-left", "margin-right",
        "border", "border-top", "border-bottom", "border-left", "border-right", "border-width", "border-color",
        "border-style", "border-top-width", "border-bottom-width", "border-left-width", "border-right-width",
        "border-top-color", "border-bottom-color", "border-left-color", "border-right-color", "border-top-style",
        "border-bottom-style", "border-left-style", "border-right-style"};
    int sheets = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(installed_data_path()) / "templates")) {
        if (entry.path().extension() != ".css")
            continue;
        ++sheets;
        std::ifstream in(entry.path(), std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // A blank takes the comment's place so that the words on either side do not join.
        text = std::regex_replace(text, comment, " ");
        for (size_t open; (open = text.find('{')) != std::string::npos;) {
            const size_t close = text.find('}', open);
            ASSERT_NE(close, std::string::npos) << entry.path();
            const std::string body = text.substr(open + 1, close - open - 1);
            for (std::sregex_iterator it(body.begin(), body.end(), declaration), end; it != end; ++it)
                EXPECT_TRUE(read.count((*it)[1])) << entry.path().filename() << ": " << (*it)[1];
            // Cuts off the rule just checked, which moves the search on to the next brace and ends
            // the loop.
            text.erase(0, close + 1);
        }
        HTML_STYLE_RULES rules;
        // The sheet is copied to the folder above the pages because read_css_file takes only names
        // that start with ".." or a path macro.
        write("html/styles.css", std::string((std::istreambuf_iterator<char>(std::ifstream(entry.path()).rdbuf())),
                                             std::istreambuf_iterator<char>()));
        read_css_file("../styles.css", view);
        EXPECT_GT(html_shared_rules.rules.size(), 20u) << entry.path();
        // read_css_file does nothing while shared rules are loaded, so without this the next sheet
        // would be measured by the rules of the first.
        clear_html_shared_rules();
    }
    EXPECT_GT(sheets, 0);
}

}  // namespace
