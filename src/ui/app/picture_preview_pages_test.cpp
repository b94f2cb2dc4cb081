/*
 * Runs the preview on a small league in a scratch folder with the installed templates, then
 * searches the written HTML for expected pieces of text. The fixture replaces several globals (the
 * current database, the templates folder, the message box handler) and must put them back,
 * together with the template cache. Two teams share one division, one of them deleted, so a page
 * that shows everything still has a single team line.
 */
#include "ui/app/picture_preview_pages.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "model/database/database.h"
#include "model/database/database_test_support.h"
#include "model/league/league.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "platform/message_boxes.h"
#include "reports/templates_cache.h"
#include "reports/templates_engine.h"
#include "reports/templates_test_support.h"

namespace {

namespace fs = std::filesystem;


// The same seven names the page loads. One missing here would not be copied, and no page would be
// written.
const char* const PIECES[] = {"picture_preview_page_header.tpl",      "picture_preview_page_line_league.tpl",
                              "picture_preview_page_line_subleague.tpl", "picture_preview_page_line_division.tpl",
                              "picture_preview_page_line_team.tpl",    "picture_preview_page_imgtag.tpl",
                              "picture_preview_page_footer.tpl"};

// The authored preview templates and a league of two teams, one deleted.
class PicturePreview : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved = current_database;
        // The list of errors outlives a test, so what an earlier one left would otherwise count
        // here.
        shown_template_errors().clear();
        set_game_message_box_handler(collect_template_error);
        // The process id keeps test processes running side by side apart; what an earlier run with
        // the same id left is removed first.
        root = fs::temp_directory_path() / ("preview_" + std::to_string(getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "templates");
        fs::create_directories(root / "temp");
        fs::create_directories(root / "logos");
        for (const char* name : PIECES)
            fs::copy_file(fs::path(installed_data_path()) / "templates" / name, root / "templates" / name);
        TEMPLATES_ENGINE::set_templates_folder((root / "templates").c_str());

        database = make_current_test_database("Preview.lg");
        // The angle brackets show whether the title is escaped on the page.
        database->league_name.set("My <Game>");
        database->world->current_date.set_date(4, 2014, 1);
        database->temp_folder = new FOLDER;
        ASSERT_TRUE(database->temp_folder->set_path_if_exists((root / "temp").c_str()));
        database->team_logos_folder = new FOLDER;
        ASSERT_TRUE(database->team_logos_folder->set_path_if_exists((root / "logos").c_str()));
        // The numbers themselves are stored as pointers and nothing is allocated. TearDown empties
        // the list before the database is deleted.
        for (intptr_t size : {40, 150, 300})
            database->logo_sizes.add(reinterpret_cast<void*>(size));
        // Only the existence of this file counts: its content is no real picture. Sizes 40 and 150
        // have no copy.
        std::ofstream(root / "logos" / "boston_300.png") << "png";

        league = new LEAGUE;
        league->league_id = 1;
        league->name.set("Major League");
        database->world->leagues.add(league);
        auto* sub = new SUB_LEAGUE;
        sub->name.set("American League");
        auto* division = new DIVISION;
        division->name.set("East");
        sub->divisions.add(division);
        league->sub_leagues.add(sub);
        for (const char* name : {"Boston", "Gone"}) {
            TEAM* team = new TEAM(name, "BOS", "Beans");
            database->teams.add(team);
            // The count after adding serves as the id, so Boston is 1 and Gone is 2. The file
            // names looked for in the tests depend on it.
            team->team_id = database->teams.count;
            team->league_id = 1;
            team->logo_file.set((std::string(name) == "Boston" ? "boston.png" : ""));
            team->deleted = std::string(name) == "Gone";
            // The deleted team joins the division as well, so only its deleted flag can keep it
            // off the page.
            division->add_team_id(team->team_id);
        }
    }

    void TearDown() override
    {
        set_game_message_box_handler(nullptr);
        TEMPLATES_ENGINE::set_templates_folder(nullptr);
        // The cache holds templates read from the scratch folder; a later test must not get them.
        clear_templates();
        // SetUp made this folder and the logos folder, so they are deleted here and their pointers
        // set to null before the database goes.
        delete database->temp_folder;
        database->temp_folder = nullptr;
        delete database->team_logos_folder;
        database->team_logos_folder = nullptr;
        database->logo_sizes.remove_all();
        current_database = saved;
        delete database;
        fs::remove_all(root);
    }

    // The whole page as one string; a missing file gives an empty one.
    std::string page() const
    {
        std::ifstream in(root / "temp" / "picture_preview.html");
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // Counts matches that overlap too, since each search starts one character after the last find:
    // "aa" occurs twice in "aaa".
    static int count(const std::string& text, const std::string& what)
    {
        int found = 0;
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
            ++found;
        return found;
    }

    DATABASE* saved = nullptr;
    DATABASE* database = nullptr;
    LEAGUE* league = nullptr;
    fs::path root;
};

TEST_F(PicturePreview, OneRenderedPicturePerTeamWithoutAwayUniforms)
{
    database->away_uniforms_enabled = 0;
    create_picture_preview_pages(nullptr, false);
    const std::string text = page();
    EXPECT_NE(text.find("My &lt;Game&gt;"), std::string::npos);
    EXPECT_NE(text.find("Major League"), std::string::npos);
    EXPECT_NE(text.find("American League"), std::string::npos);
    EXPECT_EQ(count(text, "id=\"team_"), 1);  // the deleted team is left out
    EXPECT_EQ(count(text, "<img src=\"team_1_home.png\""), 1);
    EXPECT_EQ(count(text, "_away.png"), 0);
    // The titles of all four uniform template pictures contain this word, so none of them may be
    // there.
    EXPECT_EQ(count(text, "template"), 0);
    // No file of this name exists. The address comes from the logo tokens of the team line, not
    // from the size list, which is left out without templates.
    EXPECT_NE(text.find("../news/html/images/team_logos/boston_40.png"), std::string::npos);
    // The footer closes the page, so the run came to its end uncancelled.
    EXPECT_NE(text.find("</html>"), std::string::npos);
    EXPECT_TRUE(shown_template_errors().empty());
}

TEST_F(PicturePreview, AwayUniformsTemplatesAndLogoSizes)
{
    database->away_uniforms_enabled = 1;
    // Passes the league object that is in the world's list, which is what the filter compares.
    create_picture_preview_pages(league, true);
    const std::string text = page();
    EXPECT_EQ(count(text, "team_1_home.png"), 1);
    EXPECT_EQ(count(text, "team_1_away.png"), 1);
    for (const char* title : {"Ballcap home template", "Jersey home template", "Ballcap away template",
                              "Jersey away template"})
        EXPECT_NE(text.find(std::string("title=\"") + title + "\""), std::string::npos) << title;
    EXPECT_NE(text.find("src=\"../ballcaps/"), std::string::npos);
    // Only the size whose copy exists, 150 never.
    EXPECT_NE(text.find("src=\"../news/html/images/team_logos/boston_300.png\" title=\"boston_300.png\""),
              std::string::npos);
    EXPECT_EQ(count(text, "boston_150.png"), 0);
}

TEST_F(PicturePreview, AnotherLeagueOnlyAndAMissingTemplate)
{
    // Never added to the world, so no league of the loop matches it.
    LEAGUE other;
    other.league_id = 9;
    create_picture_preview_pages(&other, false);
    EXPECT_EQ(count(page(), "id=\"team_"), 0);

    // The page of the first run must go, or the check for its absence below would find it.
    fs::remove(root / "temp" / "picture_preview.html");
    // Without this the second run could still take the image tag template from the cache and never
    // notice that its file is gone.
    clear_templates();
    fs::remove(root / "templates" / "picture_preview_page_imgtag.tpl");
    create_picture_preview_pages(nullptr, false);
    // The templates are checked before the page is opened, so not even an empty file is left.
    EXPECT_FALSE(fs::exists(root / "temp" / "picture_preview.html"));
    EXPECT_FALSE(shown_template_errors().empty());
}

}  // namespace
