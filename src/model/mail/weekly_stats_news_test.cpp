/*
 * Checks which weekly statistics article a league gets, and how its power rankings read, from
 * fixed seeds, games played, league state and date. The hitter has three different home run
 * totals: 4 in his season line, 3 in a regular season game log and 2 in a spring one, so the
 * number printed shows which source was read. A test sets the seeds, builds the article into the
 * shared title and text, and compares the wording; some go on to send it and read the posted
 * message.
 */
#include "model/mail/league_news_test_support.h"
#include "model/mail/news.h"
#include "model/season/scheduled_game.h"

namespace {

// A league in its first season on May 10, 2015, ten games into a schedule
// of 100, with one hitter who homers at home.
class WeeklyStatsNews : public LeagueNewsTest {
protected:
    void SetUp() override
    {
        // The base set-up runs first because the lines below already use league and team.
        LeagueNewsTest::SetUp();
        league->start_date.set_date(4, 2015, 1);
        league->rules_schedule_games_per_team = 100;
        team->standing.g = 10;
        hitter = add_player("Ann", "Bell");
        add_line(hitter, 2015, 10);
        static_cast<BASIC_BATTING_STATS*>(hitter->batting_lines.get(0))->hr = 4;
        add_game(GAME_TYPE_REGULAR_SEASON, 3);
        add_game(GAME_TYPE_SPRING_TRAINING, 2);
    }

    // A game of the hitter's team at home, with his log line of it.
    void add_game(int16_t type, int16_t home_runs)
    {
        auto* game = new SCHEDULED_GAME;
        game->game_type = type;
        game->home_team = team->team_id;
        game->away_team = opponent->team_id;
        database->world->scheduled_games.add(game);
        // The id is the count after the add, so it is the game's position counted from 1. The log
        // below carries the same id, which ties it to this game and its type.
        game->game_id = database->world->scheduled_games.count;
        auto* log = new BASIC_BATTING_STATS;
        log->game_id = game->game_id;
        log->league_id = 1;
        log->team_id = team->team_id;
        log->level_id = 1;
        log->g = 1;
        log->hr = home_runs;
        hitter->batting_game_logs.add(log);
    }

    // Fixes the first five daily seeds, so that the choice of article and list no longer varies
    // between runs.
    void seeds(int32_t s0, int32_t s1, int32_t s2, int32_t s3, int32_t s4)
    {
        const int32_t values[] = {s0, s1, s2, s3, s4};
        std::copy(std::begin(values), std::end(values), league->daily_seeds);
    }

    std::string title, text;
    PLAYER* hitter = nullptr;
};

TEST_F(WeeklyStatsNews, SplitLeadersWaitForAFifthOfTheSchedule)
{
    // s1 even and s2 % 4 == 0: the batting lists; s3 % 28 == 2 "at home";
    // s4 home runs.
    seeds(8, 2, 4, 2, 5);
    // A fifth of the 100 scheduled games is 20: at 19 the season list still appears, and at 20 the
    // same seeds give the split list.
    team->standing.g = 19;
    ASSERT_TRUE(build_weekly_stats_article(league, &title, &text));
    EXPECT_EQ(title, "Batting Leaders");
    EXPECT_EQ(text, "So, who leads the Duvanelle League in home runs?\n\n" + link(hitter) + ", DUV, \t\t4\n");
    team->standing.g = 20;
    ASSERT_TRUE(build_weekly_stats_article(league, &title, &text));
    EXPECT_EQ(title, "Batting Split Stats Leaders");
    EXPECT_EQ(text, "Here is a peek at the top 5 hitters leading the Duvanelle League in home runs while batting at "
                    "home.\n\n" + link(hitter) + ", DUV, \t\t3\n");
}

TEST_F(WeeklyStatsNews, FirstSeasonHasNoCareerOrRecordArticles)
{
    for (int32_t s0 : {3, 4, 5, 6}) {
        seeds(s0, 2, 4, 2, 5);
        ASSERT_TRUE(build_weekly_stats_article(league, &title, &text)) << s0;
        EXPECT_EQ(title, "Batting Leaders") << s0;
    }
    // Four days after the start date set in SetUp, with s0 at 1 as the selector.
    database->world->current_date.set_date(4, 2015, 5);
    seeds(1, 2, 4, 2, 5);
    EXPECT_FALSE(build_weekly_stats_article(league, &title, &text)) << "the first week of the first season";
    EXPECT_TRUE(title.empty());
    const int32_t before = database->messages.count;
    send_weekly_stats_news(league);
    EXPECT_EQ(database->messages.count, before);
}

TEST_F(WeeklyStatsNews, SpringTrainingTakesTheSpringSplit)
{
    league->league_state = LEAGUE_STATE_SPRING_TRAINING;
    seeds(1, 2, 4, 2, 5);
    ASSERT_TRUE(build_weekly_stats_article(league, &title, &text));
    EXPECT_EQ(title, "Batting Split Stats Leaders");
    // The 2 comes from the spring log alone. The 10 games played are below the 20 needed in the
    // regular season, yet the split list appears.
    EXPECT_NE(text.find("while batting this spring training.\n\n" + link(hitter) + ", DUV, \t\t2\n"),
              std::string::npos)
        << text;
    send_weekly_stats_news(league);
    EXPECT_EQ(subject_of(last()), "DUZ Stats: Batting Split Stats Leaders");
    EXPECT_EQ(last()->league_id[0], league->league_id);
}

TEST_F(WeeklyStatsNews, AgeListOfAnOddSelectorNamesTheYoungestFirst)
{
    PLAYER* older = add_player("Old", "Timer");
    hitter->date_of_birth.set_date(6, 1995, 1);
    older->date_of_birth.set_date(6, 1980, 1);
    seeds(7, 5, 1, 0, 0);
    ASSERT_TRUE(build_weekly_stats_article(league, &title, &text));
    EXPECT_EQ(title, "Does Age Matter?");
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test; the names after the first are left open.
    EXPECT_EQ(text.rfind("Here is a list of the youngest players in the Duvanelle League...\n\n" + link(hitter), 0), 0u)
        << text;
    seeds(7, 5, 2, 0, 0);
    ASSERT_TRUE(build_weekly_stats_article(league, &title, &text));
    EXPECT_EQ(text.rfind("Here is a list of the oldest players in the Duvanelle League...\n\n" + link(older), 0), 0u)
        << text;
}

TEST_F(WeeklyStatsNews, PowerRankingsNeedPointsAtTheTop)
{
    // The opponent is added second but given more points below, so the expected order must come
    // from the points and not from the division.
    auto* division = new DIVISION;
    division->add_team_id(team->team_id);
    division->add_team_id(opponent->team_id);
    sub_league->divisions.add(division);
    send_power_rankings_news(league);
    EXPECT_EQ(database->messages.count, 0) << "the top team has 0.0 points";
    team->power_points = 3.0;
    opponent->power_points = 12.5;
    // Only the opponent gets a tendency. The other team's line must then end in "(3.0)", without a
    // comma.
    opponent->power_tendency.set("++");
    send_power_rankings_news(league);
    ASSERT_EQ(database->messages.count, 1);
    EXPECT_EQ(subject_of(last()), "Weekly Team Power Rankings");
    EXPECT_EQ(body_of(last()), "Here are the current team power rankings:\n\nTeams (Total Points, Tendency):\n1) "
                                   + std::string(opponent->get_link_text(true, false)) + " (12.5, ++)\n2) "
                                   + team->get_link_text(true, false) + " (3.0)\n");
    EXPECT_EQ(last()->team_id[0], opponent->team_id);
    EXPECT_EQ(last()->hype, 2);
}

}  // namespace
