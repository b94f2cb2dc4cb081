/*
 * Checks the award formulas on hand-filled totals, then runs whole awards on a small league of two
 * sub-leagues. The fixture adds scheduled games on chosen dates and hangs each player's game lines
 * on them by game id, so that moving the world's date decides which lines count. Composed news is
 * caught through award_news_observer, which writes into the fixture's list by way of a global
 * pointer. The tests then compare that list and the awards stored on the players. The order in
 * which players are added matters, because equal scores go to the later one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/mail/award_news.h"
#include "model/player/batting_stats.h"
#include "model/player/pitching_stats.h"
#include "model/player/player_sub_records.h"
#include "model/player/stat_records.h"
#include "model/season/scheduled_game.h"
#include "model/season/season_award_scores.h"
#include "model/team/team_test_world.h"

namespace {

// One composed news item. The composer is the name of the send function, which tells the awards
// apart.
struct NEWS {
    std::string composer;
    PERSON* winner;
    int32_t sub_league;
};

// The observer is a plain function and cannot carry the fixture with it, so it finds the running
// test's list here. Null outside a PeriodAwards test.
std::vector<NEWS>* news_sink = nullptr;

void record_news(const char* composer, PERSON* winner, TEAM*, LEAGUE*, int32_t sub_league, const char*)
{
    if (news_sink)
        news_sink->push_back({composer, winner, sub_league});
}

TEST(PeriodAwardScores, WeekAndMonthFormulas)
{
    BATTING_STATS hitter;
    hitter.ab = 6;
    hitter.rbi = 7;
    // The score functions read the fields independently, so ten hits from six at-bats do no harm
    // here.
    hitter.h = 10;
    hitter.hr = 3;
    hitter.ops = 1.1;
    // (7 / 2 + 20 + 3) x (1.1 + 0.3)
    EXPECT_NEAR(player_of_week_hitter_score(hitter), 36.4, 1e-9);
    hitter.ab = 5;
    EXPECT_EQ(player_of_week_hitter_score(hitter), 0.0) << "five at-bats are not enough whatever he hit";

    PITCHING_STATS starter;
    starter.w = 2;
    starter.sho = 1;
    starter.er = 3;
    // 7 for the shutout + 36 for two wins - 12 for three earned runs.
    EXPECT_EQ(player_of_week_starter_score(starter), 31);

    BATTING_STATS month;
    month.bb = 5;
    month.r = 4;
    month.rbi = 3;
    month.hr = 1;
    month.h = 9;
    month.ops = 0.5;
    // Five walks halve to 2, not 2.5, so the sum is 19.
    EXPECT_NEAR(batter_of_month_score(month), (2 + 4 + 3 + 1 + 9) * 0.5, 1e-9);
    // Three runs batted in halve to 1, and the hits count double.
    EXPECT_NEAR(rookie_of_month_hitter_score(month), (1 + 18 + 1) * 0.5, 1e-9);

    PITCHING_STATS pitcher;
    pitcher.ip = 40;
    pitcher.er = 10;
    pitcher.k = 30;
    pitcher.s = 1;
    pitcher.w = 3;
    pitcher.l = 1;
    pitcher.bs = 1;
    // In order: innings, earned runs, strikeouts (30 / 12), one save, wins against losses ((9 - 1)
    // x 2) and one blown save.
    EXPECT_NEAR(pitcher_of_month_score(pitcher), 200 / 9.0 - 10 + 2.5 + 2.5 + 16 - 2, 1e-9);
    EXPECT_EQ(rookie_of_month_starter_score(pitcher), 54 - 10 - 20);
}

TEST(PeriodAwardScores, PreviousMonthPeriod)
{
    EXPECT_EQ(previous_month_period(1), 17) << "January counts December";
    EXPECT_EQ(previous_month_period(5), 9) << "May counts April";
    EXPECT_EQ(previous_month_period(12), 16);
}

// League 1 with two sub-leagues: team 1 in the first, team 2 in the second.
// Game lines are of regular-season games of the league on given dates.
class PeriodAwards : public TeamTestWorld {
protected:
    void SetUp() override
    {
        TeamTestWorld::SetUp();
        league->sub_leagues.add(new SUB_LEAGUE);
        league->sub_leagues.add(new SUB_LEAGUE);
        east = add_team();
        west = add_team();
        // choose_period_award compares this with the index of the sub-league in the league's list,
        // so 1 is the second one added above.
        west->sub_league_id = 1;
        news_sink = &news;
        award_news_observer = record_news;
    }

    void TearDown() override
    {
        // Both globals are cleared before the fixture goes, since news_sink points at its member
        // and a later news item would otherwise write into a destroyed vector.
        award_news_observer = nullptr;
        news_sink = nullptr;
        TeamTestWorld::TearDown();
    }

    // The order is month, year, day, as in set_date, and the game helper below takes its date the
    // same way.
    void today(int month, int year, int day) { database->world->current_date.set_date(month, year, day); }

    // Returns the id that bat and pitch put on a line to tie it to this date.
    int32_t game(int month, int year, int day)
    {
        auto* g = new SCHEDULED_GAME;
        // Ids start at 1 and stay unique because the tests only ever add to the list.
        g->game_id = database->world->scheduled_games.count + 1;
        g->league_id = 1;
        g->home_team = east->team_id;
        g->away_team = west->team_id;
        g->game_type = GAME_TYPE_REGULAR_SEASON;
        g->year = int16_t(year);
        g->month = uint8_t(month);
        g->day = uint8_t(day);
        database->world->scheduled_games.add(g);
        return g->game_id;
    }

    // Sets the league as well as the team: collect_candidates filters on the player's league,
    // while the sub-league comes from his team.
    PLAYER* member(TEAM* team, int32_t position, uint8_t role = 0)
    {
        PLAYER* player = add_player(position);
        player->league_id = 1;
        player->team_id = team->team_id;
        player->role = role;
        return player;
    }

    // Only at-bats and hits vary, and plate appearances equal at-bats, so no walks come into the
    // score.
    void bat(PLAYER* player, int32_t game_id, int16_t ab, int16_t h)
    {
        auto* line = new BASIC_BATTING_STATS;
        line->game_id = game_id;
        line->team_id = player->team_id;
        line->league_id = 1;
        line->level_id = 1;
        line->split_id = 1;
        line->g = 1;
        line->pa = ab;
        line->ab = ab;
        line->h = h;
        player->batting_game_logs.add(line);
    }

    void pitch(PLAYER* player, int32_t game_id, int16_t ip, int16_t er, uint8_t w, uint8_t l)
    {
        auto* line = new BASIC_PITCHING_STATS;
        line->game_id = game_id;
        line->team_id = player->team_id;
        line->league_id = 1;
        line->level_id = 1;
        line->split_id = 1;
        line->g = 1;
        line->ip = ip;
        line->er = er;
        line->w = w;
        line->l = l;
        player->pitching_game_logs.add(line);
    }

    // Compares award and sub-league but not the league, which is enough while only league 1 hands
    // out awards.
    static bool has_award(const PLAYER* player, int32_t award_id, int32_t sub_league)
    {
        for (int32_t i = 0; i < player->awards.count; ++i) {
            const auto* award = static_cast<const PLAYER_AWARD*>(player->awards.get(i));
            if (award->award_id == award_id && award->sub_league_id == sub_league)
                return true;
        }
        return false;
    }

    TEAM* east = nullptr;
    TEAM* west = nullptr;
    std::vector<NEWS> news;
};

TEST_F(PeriodAwards, FirstOfJanuaryCountsDecember)
{
    today(1, 2014, 1);
    PLAYER* december = member(east, 6);
    bat(december, game(12, 2013, 20), 10, 4);
    PLAYER* november = member(east, 7);
    // The better line of the two, so he would win if the period were a month off.
    bat(november, game(11, 2013, 20), 10, 9);
    PLAYER* pitcher = member(east, 1, 11);
    league->choose_batter_of_the_month();
    ASSERT_EQ(news.size(), 1u) << "the other sub-league has no candidate";
    EXPECT_EQ(news[0].composer, "send_batter_of_month_news");
    EXPECT_EQ(news[0].winner, december);
    EXPECT_TRUE(has_award(december, 2, 0));
    EXPECT_FALSE(has_award(november, 2, 0));
    EXPECT_FALSE(has_award(pitcher, 2, 0)) << "pitchers are not batters of the month";

    today(5, 2014, 1);
    news.clear();
    PLAYER* april = member(west, 6);
    bat(april, game(4, 2014, 10), 4, 2);
    league->choose_batter_of_the_month();
    // The east gets an award too, although nobody there batted in April: Batter of the Month needs
    // no score above 0. News follows the order of the sub-leagues, so the west's winner is second.
    ASSERT_EQ(news.size(), 2u);
    EXPECT_EQ(news[1].winner, april);
    EXPECT_EQ(news[1].sub_league, 1);
}

TEST_F(PeriodAwards, BatterOfTheMonthNamesTheLastOfAllZeroScores)
{
    today(6, 2014, 1);
    member(east, 4);
    member(east, 5);
    PLAYER* last = member(east, 6);
    // This player and the retired one are added after the expected winner. With equal scores the
    // later one wins, so either would take the award if he were not filtered out.
    PLAYER* elsewhere = member(east, 6);
    elsewhere->league_id = 2;
    PLAYER* retired = member(east, 6);
    retired->retired = 1;
    league->choose_batter_of_the_month();
    ASSERT_EQ(news.size(), 1u);
    EXPECT_EQ(news[0].winner, last);
    EXPECT_TRUE(has_award(last, 2, 0));
}

TEST_F(PeriodAwards, PitcherOfTheMonthNeedsAScoreAboveZero)
{
    today(6, 2014, 1);
    const int32_t may = game(5, 2014, 12);
    // 5 / 9 - 9 - 2 is about -10.4, and the pitcher after him scores exactly 0. The best score in
    // the east is therefore 0, which is not enough.
    pitch(member(east, 1, 12), may, 1, 9, 0, 1);
    pitch(member(east, 1, 11), may, 0, 0, 0, 0);
    PLAYER* west_ace = member(west, 1, 11);
    // 5 for nine innings and 6 for the win make 11.
    pitch(west_ace, may, 9, 0, 1, 0);
    league->choose_pitcher_of_the_month();
    ASSERT_EQ(news.size(), 1u) << "no award and no news where every pitcher scored 0 or less";
    EXPECT_EQ(news[0].composer, "send_pitcher_of_month_news");
    EXPECT_EQ(news[0].winner, west_ace);
    EXPECT_TRUE(has_award(west_ace, 1, 1));
}

TEST_F(PeriodAwards, PlayerOfTheWeekCountsLastWeekOnly)
{
    // Wednesday 11 June 2014: last week ran from Monday 2 June to Sunday 8 June.
    today(6, 2014, 11);
    PLAYER* steady = member(east, 6);
    // Six at-bats are the fewest that score.
    bat(steady, game(6, 2014, 3), 6, 3);
    PLAYER* this_week = member(east, 7);
    // Monday 9 June already belongs to the current week. This line and the one of 30 May are
    // better than the winner's, so counting either week would change the result.
    bat(this_week, game(6, 2014, 9), 12, 10);
    PLAYER* two_weeks_ago = member(east, 8);
    bat(two_weeks_ago, game(5, 2014, 30), 12, 10);
    PLAYER* few_at_bats = member(east, 9);
    bat(few_at_bats, game(6, 2014, 4), 5, 5);
    PLAYER* reliever = member(west, 1, 12);
    // A fine line that would win as a starter's; his role alone keeps the score at 0.
    pitch(reliever, game(6, 2014, 5), 9, 0, 1, 0);
    league->choose_player_of_the_week();
    ASSERT_EQ(news.size(), 1u) << "a reliever scores 0 and nobody in the west scored";
    EXPECT_EQ(news[0].composer, "send_player_of_week_news");
    EXPECT_EQ(news[0].winner, steady);
    EXPECT_TRUE(has_award(steady, 0, 0));
}

}  // namespace
