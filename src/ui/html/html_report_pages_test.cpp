// The pages the report generators write, with the installed templates, are
// read by the view's parser without one parse error.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>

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
#include "ui/html/html_test_support.h"

namespace {

namespace fs = std::filesystem;

class HtmlReportPages : public html_test::HTML_TEST {
protected:
    void SetUp() override
    {
        HTML_TEST::SetUp();
        saved = current_database;
        TEMPLATES_ENGINE::set_templates_folder((fs::path(installed_data_path()) / "templates").c_str());
        database = make_current_test_database("Pages.lg");
        database->reports_folder = new FOLDER();
        ASSERT_TRUE(database->reports_folder->set_path_if_exists((root / "html" / "pages").c_str()));
        database->world->current_date.set_date(3, 2014, 1);
        auto* league = new LEAGUE;
        league->league_id = 4;
        league->start_date.set_date(4, 2014, 1);
        database->world->leagues.add(league);
        auto* sub_league = new SUB_LEAGUE;
        auto* division = new DIVISION;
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
        current_database = saved;
        delete database;
        HTML_TEST::TearDown();
    }
    void expect_clean(const std::string& file)
    {
        html_test::boxes().clear();
        parser.reset();
        ASSERT_TRUE(parser.parse(view.folder, file)) << file;
        EXPECT_NE(parser.body, nullptr) << file;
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
        if (text.find("<html") == std::string::npos)
            continue;
        text = std::regex_replace(text, std::regex("\\[%[A-Z0-9_]*\\]"), "");
        write("html/pages/" + entry.path().stem().string() + ".html", text);
        expect_clean(entry.path().stem().string() + ".html");
        ++pages;
    }
    EXPECT_GT(pages, 0);
}

}  // namespace
