/*
 * Runs write_schedule_grid_page against a small league built in memory and compares the page it
 * leaves on disk, byte for byte, with text made from short marker templates. Each test gets its
 * own database and temporary folder tree from the fixture; game() adds to the schedule, and page()
 * writes the grid and reads the file back. The fixture swaps two pieces of global state,
 * current_database and the templates folder, so it has to put both back after each test. The last
 * test also swaps the message box handler to count the error boxes.
 */
#include "reports/schedule_grid_page.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "model/database/database.h"
#include "model/database/database_test_support.h"
#include "model/league/league.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/file_size_limit_test_support.h"
#include "platform/message_boxes.h"
#include "reports/templates_cache.h"
#include "reports/templates_engine.h"

namespace {

namespace fs = std::filesystem;

// Templates that show their part in a word: a row is "|M D cells|", home
// "h:ABR", away "a:ABR", an idle team "-VALUE".
class ScheduleGrid : public ::testing::Test {
protected:
    // The order matters: the folders must exist before set_path_if_exists is asserted on them, and
    // the templates must be in place before the engine is pointed at their folder.
    void SetUp() override
    {
        saved = current_database;
        // The process id keeps test processes that run at the same time out of each other's
        // folders.
        root = fs::temp_directory_path() / ("schedule_grid_" + std::to_string(getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "templates");
        fs::create_directories(root / "leagues");
        fs::create_directories(root / "reports");
        // The trailing space in the cell templates separates the cells of a row in the expected
        // text.
        const std::pair<const char*, const char*> templates[] = {
            {"league_schedule_grid_header.tpl", "<[%TITLE]>"},
            {"league_schedule_grid_footer.tpl", "<end>"},
            {"league_schedule_grid_data_header.tpl", "["},
            {"league_schedule_grid_data_footer.tpl", "]"},
            {"league_schedule_grid_row_start.tpl", "|"},
            {"league_schedule_grid_row_end.tpl", "|"},
            {"league_schedule_grid_data_cell_headline.tpl", "[%VALUE] "},
            {"league_schedule_grid_data_cell_empty.tpl", "[%VALUE] "},
            {"league_schedule_grid_data_cell_home.tpl", "h:[%TEAM_ABBR][%TEAM_ID] "},
            {"league_schedule_grid_data_cell_away.tpl", "a:[%TEAM_ABBR][%TEAM_ID] "},
            {"league_schedule_grid_data_cell_offday.tpl", "-[%VALUE] "},
        };
        for (const auto& [name, text] : templates)
            std::ofstream(root / "templates" / name) << text;
        // The shared head and footers the page takes, as installed.
        for (int32_t i = 0; i < BASIC_TEMPLATE_COUNT; ++i)
            fs::copy_file(fs::path(installed_data_path()) / "templates" / basic_template_file_name(i),
                          root / "templates" / basic_template_file_name(i));
        TEMPLATES_ENGINE::set_templates_folder((root / "templates").c_str());

        database = make_current_test_database("Grid.lg");
        database->html_leagues_folder = new FOLDER();
        ASSERT_TRUE(database->html_leagues_folder->set_path_if_exists((root / "leagues").c_str()));
        database->reports_folder = new FOLDER();
        ASSERT_TRUE(database->reports_folder->set_path_if_exists((root / "reports").c_str()));
        // This is the date shown in HEAD as 03/01/2014.
        database->world->current_date.set_date(3, 2014, 1);
        league = new LEAGUE;
        league->league_id = 4;
        // One day before the earliest game of the grid tests, which shows that the rows start at
        // the first game and not at this date.
        league->start_date.set_date(4, 2014, 1);
        database->world->leagues.add(league);
        auto* sub_league = new SUB_LEAGUE;
        auto* division = new DIVISION;
        // Added out of id order: the columns go by id.
        for (const char* abbr : {"AAA", "B&B", "CCC"}) {
            TEAM* team = new TEAM("Team", abbr, "Nick");
            database->teams.add(team);
            // The count after the add serves as the id, so AAA is 1, B&B is 2 and CCC is 3.
            team->team_id = database->teams.count;
            team->league_id = 4;
        }
        division->add_team_id(2);
        division->add_team_id(1);
        division->add_team_id(3);
        sub_league->divisions.add(division);
        league->sub_leagues.add(sub_league);
    }
    void TearDown() override
    {
        // The globals are put back before the database is deleted, so current_database doesn't
        // point at a deleted object.
        TEMPLATES_ENGINE::set_templates_folder(nullptr);
        current_database = saved;
        delete database;
        fs::remove_all(root);
    }

    // The away team comes first: game(1, 2, 4, 2) is AAA at B&B on April 2.
    void game(int32_t away, int32_t home, int month, int day)
    {
        auto* g = new SCHEDULED_GAME;
        g->league_id = 4;
        g->away_team = away;
        g->home_team = home;
        g->month = uint8_t(month);
        g->day = uint8_t(day);
        g->year = 2014;
        database->world->add_scheduled_game(g);
    }

    // Returns the whole file as one string, after checking the name that the writer gave back.
    std::string page()
    {
        EXPECT_EQ("league_4_schedule_grid.html", write_schedule_grid_page(4));
        std::ifstream in(root / "leagues" / "league_4_schedule_grid.html");
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    DATABASE* saved = nullptr;
    DATABASE* database = nullptr;
    LEAGUE* league = nullptr;
    fs::path root;
};

// The opening shared by the expected pages: title, data header and heading row. The ampersand in
// B&B must come out escaped.
const std::string HEAD = "<Schedule Grid 03/01/2014>[|M D AAA B&amp;B CCC |";

TEST_F(ScheduleGrid, NoGamesGivesTheHeadingRowOnly)
{
    // With no games there is no first or last day, so the data footer follows the heading row
    // directly.
    EXPECT_EQ(HEAD + "]<end>", page());
}

TEST_F(ScheduleGrid, DaysIdleDaysDoubleheadersAndTheLastDay)
{
    game(1, 2, 4, 2);
    game(3, 1, 4, 4);
    game(2, 1, 4, 4);  // the second game of the day shows
    // April 3 has no game but still gets its row, with a non-breaking space in each idle cell,
    // while CCC's idle cell on April 2 is empty. On April 4 AAA hosts CCC and then B&B: its cell
    // shows B&B, and CCC keeps its own game because no later one replaces it.
    EXPECT_EQ(HEAD +
                  "|4 2 a:B&amp;B2 h:AAA1 - |"
                  "|4 3 -&#160; -&#160; -&#160; |"
                  "|4 4 h:B&amp;B2 a:AAA1 a:AAA1 |"
                  "]<end>",
              page());
}

// The league home page links "../leagues/league_<id>_schedule_grid.html"
// and a report run lists the page among the league pages: it lies there,
// and nowhere else.
TEST_F(ScheduleGrid, LiesAmongTheLeaguePagesThatLinkIt)
{
    game(1, 2, 4, 2);
    ASSERT_EQ("league_4_schedule_grid.html", write_schedule_grid_page(4));
    EXPECT_TRUE(fs::is_regular_file(root / "leagues" / "league_4_schedule_grid.html"));
    EXPECT_TRUE(fs::is_empty(root / "reports"));
}

TEST_F(ScheduleGrid, UnknownLeagueWritesNothing)
{
    EXPECT_EQ("", write_schedule_grid_page(99));
    EXPECT_TRUE(fs::is_empty(root / "leagues"));
    EXPECT_TRUE(fs::is_empty(root / "reports"));
}

// Counted by the handler below. It is global because the handler is a plain function and can carry
// no state.
int boxes_shown = 0;
int count_box(const char*, const char*, int, const char*, const char*, int)
{
    ++boxes_shown;
    return 0;
}

TEST_F(ScheduleGrid, FailedWriteIsReported)
{
    // Twenty-seven game days make a page far longer than the limit of 100 set below.
    for (int day = 1; day < 28; ++day)
        game(1, 2, 4, day);
    // The count leaves the limited run as the lambda's result, so the check doesn't depend on what
    // boxes_shown holds afterwards.
    const int shown = run_with_file_size_limit(100, [] {
        set_game_message_box_handler(count_box);
        write_schedule_grid_page(4);
        return boxes_shown;
    });
    EXPECT_EQ(1, shown);
    // The same page without the limit must be written with no box, which ties the box above to the
    // failed write.
    set_game_message_box_handler(count_box);
    boxes_shown = 0;
    EXPECT_NE("", page());
    EXPECT_EQ(0, boxes_shown);
    set_game_message_box_handler(nullptr);
}

}  // namespace
