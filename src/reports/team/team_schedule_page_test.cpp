/*
 * Builds small leagues with hand-placed games, writes a team's month page for them and checks the
 * HTML that comes back as text. Games go into the world first through the two game helpers, then
 * the page is written and read from disk, cut into calendar cells, and single days are looked up
 * by their number. The checks are plain substring searches for colours, opponents and results, so
 * they depend on the exact markup of the page. Two failure paths are covered too: a write that
 * cannot finish and a team id that does not exist.
 */
#include "reports/team/team_schedule_page.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/file_size_limit_test_support.h"
#include "platform/message_boxes.h"
#include "reports/testing/report_test_kit.h"

namespace {

namespace fs = std::filesystem;

SCHEDULED_GAME* add_game(WORLD* world, int32_t home, int32_t away, int day, int month, int year)
{
    // The world's list gets the bare pointer; callers go on changing the game through the returned
    // one, as the deleted and all-star games do.
    auto* game = new SCHEDULED_GAME();
    game->league_id = 1;
    game->home_team = home;
    game->away_team = away;
    game->day = uint8_t(day);
    game->month = uint8_t(month);
    game->year = int16_t(year);
    game->time = 1905;
    world->scheduled_games.add(game);
    // Read after the add, so the first game gets id 1, not 0.
    game->game_id = world->scheduled_games.count;
    return game;
}

// The away score comes first, as in the runs array: play(game, 5, 3) is a 5-3 win for the
// visitors.
void play(SCHEDULED_GAME* game, int away_runs, int home_runs)
{
    game->played = 1;
    game->runs[0] = uint8_t(away_runs);
    game->runs[1] = uint8_t(home_runs);
}

// The cells of the page's week rows, in order.
std::vector<std::string> cells(const std::string& page)
{
    // Matching on the class prefix takes in day, off and empty cells alike; the 5 added to the end
    // keeps the closing tag in the cell.
    std::vector<std::string> found;
    for (size_t at = page.find("<td class=\"calendar_"); at != std::string::npos;
         at = page.find("<td class=\"calendar_", at + 1))
        found.push_back(page.substr(at, page.find("</td>", at) + 5 - at));
    return found;
}

std::string cell_of_day(const std::vector<std::string>& all, int day)
{
    // The closing tag is part of the mark, so day 1 does not match the cell of day 10 or 12.
    const std::string mark = "<div class=\"day_number\">" + std::to_string(day) + "</div>";
    for (const std::string& cell : all)
        if (cell.find(mark) != std::string::npos)
            return cell;
    // A day without a cell gives an empty text, which fails the checks that look for something but
    // passes a check that something is absent.
    return "";
}

std::string schedule_page(SMALL_REPORT_LEAGUE& kit, int32_t team_id, int32_t month, KELM_STRING* name = nullptr)
{
    KELM_STRING own;
    // Callers who don't care about the file name get a local one, because the name is needed below
    // to find the page again.
    KELM_STRING* out = name ? name : &own;
    bool written = false;
    make_team_schedule_page(out, team_id, month, &written);
    EXPECT_TRUE(written) << month;
    return read_report_page(kit.html() / "teams" / out->c_str());
}

// A March of 2015 with a doubleheader (lost, then won: the win colour), a
// tie shown as a tie in the colour of a game not won, today on an off day
// in today's colour, the league's all-star game on a day of its own but
// not on a day the team plays, and a deleted game left out.
TEST(TeamSchedulePage, DaysResultsAndColours)
{
    auto kit = small_report_league();
    ASSERT_TRUE(kit);
    stub_report_tree_targets(kit->html(), *kit->database);
    stub_league_pictures(kit->html(), *kit->league);
    stub_team_logos(kit->html(), *kit->database, 40);
    WORLD* world = kit->database->world;
    const std::string t2 = kit->database->get_team(2)->abbr.c_str();
    const std::string t3 = kit->database->get_team(3)->abbr.c_str();
    play(add_game(world, 1, 2, 10, 3, 2015), 5, 3);  // a loss at home
    play(add_game(world, 3, 1, 10, 3, 2015), 4, 2);  // a win away
    play(add_game(world, 1, 3, 12, 3, 2015), 3, 3);  // a tie
    SCHEDULED_GAME* star = add_game(world, 5, 6, 20, 3, 2015);
    star->game_type = GAME_TYPE_ALL_STAR;
    add_game(world, 5, 6, 10, 3, 2015)->game_type = GAME_TYPE_ALL_STAR;
    add_game(world, 1, 4, 22, 3, 2015)->deleted = 1;
    add_game(world, 1, 4, 23, 3, 2016);  // another season
    // The arguments are month, year, day: this is 15 March 2015, a day without a game.
    world->current_date.set_date(3, 2015, 15);

    // All twelve months are written first, so the month links of the page under test lead to files
    // that exist.
    for (int32_t month = 1; month <= 12; ++month)
        schedule_page(*kit, 1, month);
    KELM_STRING name;
    // Month 0 writes over the file of month 3 from the loop above, and the name shows it.
    const std::string page = schedule_page(*kit, 1, 0, &name);
    EXPECT_STREQ(name.c_str(), "team_1_schedule_3.html") << "month 0 is the current month";
    const fs::path file = kit->html() / "teams" / name.c_str();
    stub_page_images(file);
    EXPECT_TRUE(check_report_page(file));
    EXPECT_NE(page.find("Schedule March 2015</title>"), std::string::npos);
    EXPECT_NE(page.find("<b>Mar</b>"), std::string::npos);
    EXPECT_NE(page.find("href=\"team_1_schedule_4.html\">Apr</a>"), std::string::npos);

    const std::vector<std::string> all = cells(page);
    const std::string doubleheader = cell_of_day(all, 10);
    EXPECT_NE(doubleheader.find("background-color:#E8E8E8;"), std::string::npos) << "away: the later game";
    EXPECT_NE(doubleheader.find("@ " + t3 + " (2)</div>"), std::string::npos) << doubleheader;
    // The team's own runs come first whether it is home or away: the 5-3 home loss reads 3-5 and
    // the 4-2 away win stays 4-2. Opponent, background and text colour come from the second game.
    EXPECT_NE(doubleheader.find("LOSS, 3-5<br>WIN, 4-2"), std::string::npos) << doubleheader;
    EXPECT_NE(doubleheader.find("color:#008000;"), std::string::npos) << doubleheader;
    EXPECT_EQ(doubleheader.find("All-Star"), std::string::npos);
    const std::string tie = cell_of_day(all, 12);
    EXPECT_NE(tie.find("TIE, 3-3"), std::string::npos) << tie;
    EXPECT_NE(tie.find("color:#C00000;"), std::string::npos) << tie;
    EXPECT_NE(tie.find("background-color:#FFFFFF;"), std::string::npos) << "home";
    EXPECT_NE(tie.find("vs " + t3 + "</div>"), std::string::npos) << tie;
    const std::string today = cell_of_day(all, 15);
    // A search backwards from position 0 can match only at the very start, so this tests the
    // beginning of the cell.
    EXPECT_EQ(today.rfind("<td class=\"calendar_day\" style=\"background-color:#FFFFC0;\">", 0), 0u) << today;
    EXPECT_EQ(cell_of_day(all, 14).rfind("<td class=\"calendar_off\">", 0), 0u);
    const std::string all_star = cell_of_day(all, 20);
    EXPECT_NE(all_star.find("All-Star Game"), std::string::npos) << all_star;
    EXPECT_EQ(cell_of_day(all, 22).rfind("<td class=\"calendar_off\">", 0), 0u) << "deleted";
    EXPECT_EQ(cell_of_day(all, 23).rfind("<td class=\"calendar_off\">", 0), 0u) << "next season";
    // March 2015 starts on a Sunday: 31 days fill five rows.
    EXPECT_EQ(all.size(), 35u);
    // No blank cells come before day 1; the four that make up 35 follow day 31.
    EXPECT_EQ(cell_of_day(all, 1), all[0]);

    // The flag starts as true, so a result of 0 means the page writer itself set it to false. The
    // null name is tried here as well.
    const int result = run_with_file_size_limit(64, [&] {
        bool whole = true;
        make_team_schedule_page(nullptr, 1, 3, &whole);
        return whole ? 1 : 0;
    });
    EXPECT_EQ(result, 0) << "a failed write is reported";
}

// February 2015 starts on a Sunday and fills exactly four rows (LINE_5 and
// LINE_6 stay unset); a month from a file name outside 1 to 12 gives an
// empty calendar; a wrong team id the box and no file, the debug setting
// as it was.
TEST(TeamSchedulePage, RowsAndMonthsOutsideTheYear)
{
    auto kit = small_report_league();
    ASSERT_TRUE(kit);
    stub_report_tree_targets(kit->html(), *kit->database);
    kit->database->world->current_date.set_date(2, 2015, 3);
    std::string page = schedule_page(*kit, 2, 2);
    EXPECT_EQ(count_in_page(page, "<tr><td class=\"calendar_"), 4u);
    EXPECT_EQ(count_in_page(page, "calendar_empty"), 0u);
    EXPECT_EQ(cells(page).size(), 28u);

    KELM_STRING name;
    page = schedule_page(*kit, 2, 13, &name);
    EXPECT_STREQ(name.c_str(), "team_2_schedule_13.html");
    EXPECT_TRUE(cells(page).empty());
    EXPECT_NE(page.find("href=\"team_2_schedule_12.html\""), std::string::npos);
    // Cut to 16 bits, 40000 would be 40000 - 65536 = -25536, which is below 1 and so the current
    // month with a full calendar. The empty cell list shows that the whole number is used.
    page = schedule_page(*kit, 2, 40000, &name);
    EXPECT_TRUE(cells(page).empty());

    int boxes = 0;
    // The provider is a lambda without captures, so it reaches the local counter through this
    // static pointer.
    static int* shown = &boxes;
    set_message_box_answer_provider([](const char*, const char* text) {
        if (std::string(text) == "Wrong Team ID in team scheduler page")
            ++*shown;
        return int(MESSAGE_BOX_ANSWER_OK);
    });
    // Set to true beforehand, so the check after the call would notice if the path for a wrong id
    // left it switched off.
    gs_startup_settings.debug_templates = true;
    bool written = true;
    make_team_schedule_page(&name, 77, 4, &written);
    EXPECT_TRUE(gs_startup_settings.debug_templates);
    gs_startup_settings.debug_templates = false;
    EXPECT_STREQ(name.c_str(), "team_77_schedule_4.html");
    EXPECT_FALSE(written);
    EXPECT_EQ(boxes, 1);
    // The counting provider writes through a pointer to a local of this test, so it has to be
    // replaced before the test ends.
    set_message_box_answer_provider([](const char*, const char*) { return int(MESSAGE_BOX_ANSWER_OK); });
}

}  // namespace
