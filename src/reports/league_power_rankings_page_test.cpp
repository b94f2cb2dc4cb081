/*
 * Checks the tendency marks, the points formula, the order of teams and the storing of places. The
 * page test works on one small league whose results, percentages and streaks it sets by hand, and
 * its steps build on each other: the first page run stores places, the second shows them as last
 * week's, and the last runs prove that a failed write leaves them alone. Moving a step changes
 * what the later ones find.
 */
#include "reports/league_power_rankings_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "model/league/league.h"
#include "model/season/power_rankings.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/file_size_limit_test_support.h"
#include "reports/testing/report_test_kit.h"

namespace {

namespace fs = std::filesystem;

TEST(PowerRankings, TendencyMarks)
{
    // The mark follows last week's place minus the present one: 5 to 2 is a gain of three and
    // gives "++", 6 to 4 a gain of two and just "+"; 1 to 4 gives "--", 2 to 4 "-". Last week 0
    // means unranked and gives a single blank, not a gain or a loss.
    const struct {
        int32_t last_week, place;
        const char* mark;
    } cases[] = {{5, 2, "++"}, {3, 2, "+"}, {2, 4, "-"}, {1, 4, "--"}, {4, 4, "o"}, {0, 3, " "}, {4, 1, "++"}, {6, 4, "+"}};
    for (const auto& c : cases)
        EXPECT_STREQ(power_tendency_text(c.last_week, c.place), c.mark) << c.last_week << " -> " << c.place;
}

// The games of the team counted as its last ten, newest first.
std::vector<SCHEDULED_GAME*> last_ten(const TEAM& team, int32_t wanted)
{
    std::vector<SCHEDULED_GAME*> games;
    WORLD* world = current_database->world;
    // Walks the schedule from its end, so "newest" means latest in the list; the dates are not
    // compared. Fewer games come back when the team has not played the wanted number.
    for (int32_t i = world->scheduled_games.count - 1; i >= 0 && int32_t(games.size()) < wanted; --i) {
        auto* game = static_cast<SCHEDULED_GAME*>(world->scheduled_games.get(i));
        if (game->played && !game->deleted && game->league_id == team.league_id &&
            game->game_type == GAME_TYPE_REGULAR_SEASON &&
            (game->home_team == team.team_id || game->away_team == team.team_id))
            games.push_back(game);
    }
    return games;
}

void set_result(SCHEDULED_GAME* game, const TEAM& team, bool won)
{
    // runs is indexed 1 for the home team and 0 for the away team, so the winner's 5 has to go to
    // the side this team played on.
    const int home = game->home_team == team.team_id ? 1 : 0;
    game->runs[home] = won ? 5 : 2;
    game->runs[1 - home] = won ? 2 : 5;
}

TEST(ReportLeague, PowerRankingsPage)
{
    auto kit = small_report_league();
    ASSERT_TRUE(kit);
    stub_report_tree_targets(kit->html(), *kit->database);
    LEAGUE* league = kit->league;
    stub_league_pictures(kit->html(), *league);
    PTRARRAY list;
    league->get_teams(&list, true);
    ASSERT_EQ(list.count, SMALL_REPORT_LEAGUE::TEAMS);
    std::vector<TEAM*> teams;
    for (int32_t i = 0; i < list.count; ++i)
        teams.push_back(static_cast<TEAM*>(list.get(i)));

    // The example: .600, a streak of 3 and 7-3 in the last ten make 115.
    TEAM* example = teams[0];
    std::vector<SCHEDULED_GAME*> games = last_ten(*example, 10);
    ASSERT_EQ(games.size(), 10u);
    // The seven newest are won and the three before them lost.
    for (size_t i = 0; i < games.size(); ++i)
        set_result(games[i], *example, i < 7);
    example->standing.pct = 0.6;
    example->standing.streak = 3;
    // 180 times .600 is 108, the streak adds 3 and the last ten add 7 - 3 = 4, together 115. The
    // next check fits the same factor: 180 times .500 is 90.
    EXPECT_DOUBLE_EQ(team_power_points(*example), 115.0);

    // With no regular-season game played only the streak and the
    // percentage count.
    for (int32_t i = 0; i < current_database->world->scheduled_games.count; ++i) {
        // This takes games from the opponents' last ten as well, teams[0] among them if they met,
        // so the example above has to be checked first.
        auto* game = static_cast<SCHEDULED_GAME*>(current_database->world->scheduled_games.get(i));
        if (game->home_team == teams[1]->team_id || game->away_team == teams[1]->team_id)
            game->game_type = GAME_TYPE_SPRING_TRAINING;
    }
    teams[1]->standing.streak = -2;
    teams[1]->standing.pct = 0.5;
    EXPECT_DOUBLE_EQ(team_power_points(*teams[1]), -2 + 90.0);

    // Places: equal points list the higher team id first.
    for (size_t t = 0; t < teams.size(); ++t)
        teams[t]->power_rank_last_week = 0;
    const fs::path file = kit->html() / "leagues" / "league_1_team_power_rankings_page.html";
    bool written = false;
    // Run with store set: afterwards power_rank_last_week holds the place of this run in each
    // team.
    EXPECT_STREQ(make_league_team_power_rankings_page(league->league_id, true, &written).c_str(),
                 "league_1_team_power_rankings_page.html");
    ASSERT_TRUE(written);
    EXPECT_TRUE(check_report_page(file));
    std::string page = read_report_page(file);
    EXPECT_EQ(count_in_page(page, "  (-)"), size_t(SMALL_REPORT_LEAGUE::TEAMS)) << "nobody was ranked before";
    EXPECT_EQ(count_in_page(page, "<td> </td>"), size_t(SMALL_REPORT_LEAGUE::TEAMS)) << "a single blank tendency";
    EXPECT_NE(page.find("Brindle &lt;North&gt;"), std::string::npos);
    EXPECT_EQ(page.find("Brindle <North>"), std::string::npos);
    // Sorting by the stored places rebuilds the order of the page without reading it from the
    // text.
    std::vector<TEAM*> order(teams);
    std::sort(order.begin(), order.end(), [](TEAM* a, TEAM* b) { return a->power_rank_last_week < b->power_rank_last_week; });
    for (size_t i = 1; i < order.size(); ++i) {
        EXPECT_GE(order[i - 1]->power_points, order[i]->power_points);
        if (order[i - 1]->power_points == order[i]->power_points) {
            EXPECT_GT(order[i - 1]->team_id, order[i]->team_id);
        }
    }
    // A tie of points on purpose: the higher id comes first.
    TEAM* low = teams[2]->team_id < teams[3]->team_id ? teams[2] : teams[3];
    TEAM* high = low == teams[2] ? teams[3] : teams[2];
    high->standing.pct = low->standing.pct;
    // With equal percentages the points still differ by streak and last ten, so the streak takes
    // up the rest: 97 against 100 raises it by 3. The cast drops fractions, and the assertion
    // below confirms that the two are really level.
    high->standing.streak = int16_t(high->standing.streak + team_power_points(*low) - team_power_points(*high));
    ASSERT_DOUBLE_EQ(team_power_points(*low), team_power_points(*high));
    make_league_team_power_rankings_page(league->league_id, false, &written);
    page = read_report_page(file);
    // The ".html" ending keeps the link of team 1 from matching that of team 12.
    const size_t high_at = page.find("team_" + std::to_string(high->team_id) + ".html");
    const size_t low_at = page.find("team_" + std::to_string(low->team_id) + ".html");
    EXPECT_LT(high_at, low_at);
    EXPECT_EQ(count_in_page(page, "  (-)"), 0u) << "the stored run set last week's places";
    EXPECT_EQ(count_in_page(page, "<td> </td>"), 0u);

    // A failed write is reported and stores nothing.
    for (TEAM* team : teams)
        team->power_rank_last_week = 9;
    const int result = run_with_file_size_limit(64, [&] {
        bool whole = true;
        make_league_team_power_rankings_page(league->league_id, true, &whole);
        // 1 means the write was reported as good, 2 that it failed but the place changed, 3 that
        // it failed and the 9 stayed. The place is read inside the limited run, where the call was
        // made.
        return whole ? 1 : 2 + (teams[0]->power_rank_last_week == 9 ? 1 : 0);
    });
    EXPECT_EQ(result, 3) << "not written, nothing stored";
    EXPECT_FALSE(make_league_team_power_rankings_page(999, true, &written).is_empty());
    EXPECT_FALSE(written);
}

}  // namespace
