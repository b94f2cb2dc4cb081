/*
 * Runs evaluate_schedule against a small test league and compares the written HTML cell by cell.
 * The fixture marks the league's own games as deleted, so a test counts just the games it adds,
 * and it collects message boxes in boxes instead of showing them. The tests cover correct counts,
 * damaged schedule entries and a write that fails part of the way.
 */
#include "reports/league_schedule_evaluation_page.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "model/league/league.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/file_size_limit_test_support.h"
#include "platform/sys/message_box.h"
#include "reports/testing/report_test_kit.h"

namespace {

namespace fs = std::filesystem;

// Kept outside the fixture because the answer provider captures nothing and has to reach it. SetUp
// empties it, so boxes from one test do not show up in the next.
std::vector<std::string> boxes;

class ReportLeagueScheduleEvaluation : public ::testing::Test {
protected:
    void SetUp() override
    {
        kit = small_report_league();
        ASSERT_TRUE(kit);
        stub_report_tree_targets(kit->html(), *kit->database);
        stub_league_pictures(kit->html(), *kit->league);
        world = kit->database->world;
        // The kit's season is deleted: deleted games count nowhere.
        for (int32_t i = 0; i < world->scheduled_games.count; ++i)
            static_cast<SCHEDULED_GAME*>(world->scheduled_games.get(i))->deleted = 1;
        boxes.clear();
        set_message_box_answer_provider([](const char* caption, const char* text) {
            boxes.push_back(std::string(caption ? caption : "") + " " + (text ? text : ""));
            return int(MESSAGE_BOX_ANSWER_OK);
        });
    }
    // Games fall in April 2013. Day 0 also zeroes month and year, which gives a game without a
    // date.
    void add_game(int32_t home, int32_t away, int32_t day, int16_t type, bool deleted = false)
    {
        auto* game = new SCHEDULED_GAME;
        game->league_id = 1;
        game->home_team = home;
        game->away_team = away;
        game->day = uint8_t(day);
        game->month = day ? 4 : 0;
        game->year = day ? 2013 : 0;
        game->game_type = type;
        game->deleted = deleted ? 1 : 0;
        world->scheduled_games.add(game);
        // Set after the add, so ids follow the position in the list: the first entry has id 1.
        game->game_id = world->scheduled_games.count;
    }
    std::string page() const
    {
        return read_report_page(kit->html() / "leagues" / "league_1_schedule_evaluation.html");
    }
    std::unique_ptr<SMALL_REPORT_LEAGUE> kit;
    WORLD* world = nullptr;
};

// The text of one team's block, from its title to the end of its table.
std::string block_of(const std::string& text, const std::string& title)
{
    const size_t start = text.find("<h3>" + title);
    // A missing title gives an empty string. If no closing tag follows, the length is larger than
    // the text and substr stops at its end.
    return start == std::string::npos ? "" : text.substr(start, text.find("</table>", start) - start);
}

// Seven added games separate the rules from each other: kind, side, weekday and the deleted mark.
TEST_F(ReportLeagueScheduleEvaluation, CountsByKindWeekdayAndSide)
{
    add_game(1, 2, 7, GAME_TYPE_REGULAR_SEASON);   // a Sunday at Ash & Vale
    add_game(4, 1, 13, GAME_TYPE_REGULAR_SEASON);  // a Saturday away at Dunmore
    add_game(4, 1, 13, GAME_TYPE_REGULAR_SEASON);
    // Shows up in the spring and total columns of clubs 1 and 2 but in no weekday block, as those
    // take regular-season games alone.
    add_game(1, 2, 9, GAME_TYPE_SPRING_TRAINING);  // counted by kind only
    add_game(1, 3, 10, GAME_TYPE_REGULAR_SEASON, true);
    add_game(6, 5, 11, GAME_TYPE_PLAYOFF);
    bool written = false;
    EXPECT_STREQ(evaluate_schedule(1, &written).c_str(), "league_1_schedule_evaluation.html");
    ASSERT_TRUE(written);
    const std::string text = page();
    EXPECT_TRUE(check_report_page(kit->html() / "leagues" / "league_1_schedule_evaluation.html"));
    EXPECT_TRUE(boxes.empty());

    // Games per team: ID, name, sub-league, then spring, exhibition, regular,
    // all-star, playoffs and total as home, away, all.
    const struct {
        // For club 1 the cells read: sub-league 1, spring 1 0 1, exhibition 0 0 0, regular 1 2 3,
        // all-star 0 0 0, playoffs 0 0 0, total 2 2 4. The deleted game against club 3 would have
        // made the regular count 2 2 4.
        int32_t id;
        const char* counts;
    } rows[] = {
        {1, "<td>1</td><td>1</td><td>0</td><td>1</td><td>0</td><td>0</td><td>0</td><td>1</td><td>2</td><td>3</td>"
            "<td>0</td><td>0</td><td>0</td><td>0</td><td>0</td><td>0</td><td>2</td><td>2</td><td>4</td></tr>"},
        {4, "<td>2</td><td>0</td><td>0</td><td>0</td><td>0</td><td>0</td><td>0</td><td>2</td><td>0</td><td>2</td>"
            "<td>0</td><td>0</td><td>0</td><td>0</td><td>0</td><td>0</td><td>2</td><td>0</td><td>2</td></tr>"},
        {5, "<td>2</td><td>0</td><td>0</td><td>0</td><td>0</td><td>0</td><td>0</td><td>0</td><td>0</td><td>0</td>"
            "<td>0</td><td>0</td><td>0</td><td>0</td><td>1</td><td>1</td><td>0</td><td>1</td><td>1</td></tr>"},
    };
    for (const auto& row : rows) {
        const std::string link = "team_" + std::to_string(row.id) + ".html\">";
        const size_t at = text.find(link);
        ASSERT_NE(at, std::string::npos) << row.id;
        // The 9 is the length of the searched closing tags, so the comparison starts right after
        // the name cell.
        EXPECT_EQ(text.compare(text.find("</a></td>", at) + 9, std::string(row.counts).size(), row.counts), 0)
            << row.id << ": " << text.substr(at, 300);
    }

    // Ash & Vale met Brindle at home on a Sunday and Dunmore away twice on a
    // Saturday; the deleted game against Corby and the spring game are not
    // in the matrix.
    const std::string ash = block_of(text, "Ash &amp; Vale, North");
    ASSERT_FALSE(ash.empty());
    EXPECT_EQ(ash.find("Corby"), std::string::npos);
    // Six cells cover two weekdays of away, home and total. Three of these strings therefore stand
    // for six empty days: Monday to Saturday for Brindle, Sunday to Friday for the other opponent.
    const std::string zeros6 = "<td>0</td><td>0</td><td>0</td><td>0</td><td>0</td><td>0</td>";
    EXPECT_NE(ash.find("<td>Brindle &lt;North&gt;</td><td>0</td><td>1</td><td>1</td>" + zeros6 + zeros6 + zeros6
                       + "<td>0</td><td>1</td><td>1</td></tr>"),
              std::string::npos);
    // The hex escape ends at the "n", which is no hex digit, so the name holds a single byte
    // there.
    EXPECT_NE(ash.find("<td>D\xFBnmore</td>" + zeros6 + zeros6 + zeros6 + "<td>2</td><td>0</td><td>2</td>"
                       + "<td>2</td><td>0</td><td>2</td></tr>"),
              std::string::npos);
    EXPECT_LT(ash.find("Brindle"), ash.find("D\xFBnmore"));
    EXPECT_NE(ash.find("<td colspan=\"3\">Total</td><td>0</td><td>1</td><td>1</td>"), std::string::npos);
    // A club without a regular-season game has an empty block; blocks go by
    // sub-league, division and id.
    EXPECT_LT(text.find("<h3>Corby"), text.find("<h3>D\xFBnmore"));
    EXPECT_LT(text.find("<h3>Brindle"), text.find("<h3>Corby"));
}

// One sound game is mixed with an unknown opponent, a missing date and a null entry. The page must
// still be written whole, with the sound game counted.
TEST_F(ReportLeagueScheduleEvaluation, DamagedEntriesAreReportedAndLeftOut)
{
    add_game(1, 2, 7, GAME_TYPE_REGULAR_SEASON);
    add_game(1, 777, 8, GAME_TYPE_REGULAR_SEASON);  // no such club
    add_game(2, 1, 0, GAME_TYPE_REGULAR_SEASON);    // no date
    world->scheduled_games.add(nullptr);
    bool written = false;
    evaluate_schedule(1, &written);
    ASSERT_TRUE(written);
    EXPECT_TRUE(check_report_page(kit->html() / "leagues" / "league_1_schedule_evaluation.html"));
    // Looks for part of the text, because a stored entry has the box's caption in front.
    auto seen = [](const char* text) {
        for (const std::string& box : boxes)
            if (box.find(text) != std::string::npos)
                return true;
        return false;
    };
    EXPECT_TRUE(seen("evaluate_schedule - could not load other_team!"));
    EXPECT_TRUE(seen("evaluate_schedule - invalid i_day!"));
    EXPECT_TRUE(seen("evaluate_schedule - could not load scheduled_game!"));
    const std::string ash = block_of(page(), "Ash &amp; Vale, North");
    // The total row starts with Sunday, where the sound home game alone is counted.
    EXPECT_NE(ash.find("<td colspan=\"3\">Total</td><td>0</td><td>1</td><td>1</td>"), std::string::npos);

    // Without this, boxes of the first run could satisfy the check below. written is still true
    // from that run, so the false shows that the call resets it.
    boxes.clear();
    EXPECT_STREQ(evaluate_schedule(31, &written).c_str(), "");
    EXPECT_FALSE(written);
    EXPECT_TRUE(seen("evaluate_schedule - could not load league!"));
}

TEST_F(ReportLeagueScheduleEvaluation, AFailedWriteIsReported)
{
    // The two clubs of a game are neighbours in a ring of six, so they always differ: day 5 gives
    // home 6 and away 1, day 6 gives home 1 and away 2.
    for (int32_t day = 1; day <= 28; ++day)
        add_game(1 + day % 6, 1 + (day + 1) % 6, day, GAME_TYPE_REGULAR_SEASON);
    const int result = run_with_file_size_limit(1024, [] {
        // Starts as true, so a result of 0 proves that the call itself set it to false.
        bool written = true;
        evaluate_schedule(1, &written);
        return written ? 1 : 0;
    });
    EXPECT_EQ(result, 0);
}

}  // namespace
