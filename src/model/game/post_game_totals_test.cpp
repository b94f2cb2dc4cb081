/*
 * Checks the two value formulas on hand-built lines, then the whole of add_season_totals through a
 * fixture, then complete simulated exhibitions. The fixture hangs small game lines on one rostered
 * player per side, so what reaches the team, league and manager totals can be worked out by hand.
 * Its tests call finish, which sets the score and the game type and runs the totals once; repeated
 * calls in one test add up, and the expected numbers count on that. The last test goes through
 * sim_a_game instead and compares a snapshot of regular season figures taken before and after.
 */
#include "model/game/post_game_totals.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "model/database/database_test_support.h"
#include "model/game/game_setup_test_world.h"
#include "model/game/sim_a_game.h"
#include "model/league/league.h"
#include "model/player/batting_stats.h"
#include "model/player/fielding_stats.h"
#include "model/player/pitching_stats.h"
#include "model/player/stat_records.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/staff/team_history.h"
#include "model/team/generated_roster.h"
#include "model/world/park.h"
#include "platform/game_random.h"

namespace {

// Sets the three rates directly and no counts. The value formula reads avg, obp and slg as given,
// so a test line need not have hits and at bats that agree with them.
BATTING_STATS rates(double avg, double obp, double slg)
{
    BATTING_STATS line;
    line.avg = avg;
    line.obp = obp;
    line.slg = slg;
    return line;
}

}  // namespace

TEST(ParkNeutralBatting, CountsAreTakenOutOfThePark)
{
    // The first four numbers of a row are the park's factors, the last four the counts expected
    // from 100, 20, 4 and 10. In the second row 100 / 1.1 is 90.9 and rounds up to 91, while 4 /
    // 0.75 is 5.33 and rounds down to 5. A factor of -1.0 makes the divisor exactly 0.
    struct CASE {
        double avg, d, t, hr;
        int32_t h, dd, tt, hrs;  // after
    } cases[] = {
        {1.0, 1.0, 1.0, 1.0, 100, 20, 4, 10},  // neutral: unchanged
        {1.2, 1.5, 0.5, 3.0, 91, 16, 5, 5},    // 100/1.1, 20/1.25, 4/0.75, 10/2
        {-1.0, 1.0, 1.0, 1.0, 100, 20, 4, 10}, // no divisor: the count stays
    };
    for (const CASE& c : cases) {
        // Gives 11, 15 and -9 for the three rows, so a failure names its row.
        SCOPED_TRACE(c.avg * 10 + c.hr);
        PARK park;
        park.avg = c.avg;
        park.d = c.d;
        park.t = c.t;
        park.hr = c.hr;
        BATTING_STATS line;
        // The at bats are not neutralized. They are the divisor that shows the rates were
        // recomputed after the counts changed: 91 hits give 91 / 400 = 0.2275.
        line.ab = 400;
        line.pa = 450;
        line.h = 100;
        line.d = 20;
        line.t = 4;
        line.hr = 10;
        neutralize_park_batting(&park, &line);
        EXPECT_EQ(line.h, c.h);
        EXPECT_EQ(line.d, c.dd);
        EXPECT_EQ(line.t, c.tt);
        EXPECT_EQ(line.hr, c.hrs);
        EXPECT_DOUBLE_EQ(line.avg, c.h / 400.0);
    }
    // Without a park the function returns before it touches a count or a rate, and the last call
    // shows that both pointers may be null.
    BATTING_STATS untouched;
    untouched.h = 7;
    neutralize_park_batting(nullptr, &untouched);
    EXPECT_EQ(untouched.h, 7);
    neutralize_park_batting(nullptr, nullptr);
}

TEST(ValueOverReplacement, BattingValue)
{
    // Each league rate less the replacement gap of 0.035 gives the replacement rates: 0.225, 0.295
    // and 0.375. With those in the line, the batter's term and the replacement's term of the
    // formula are equal and cancel out.
    const BATTING_STATS league = rates(0.260, 0.330, 0.410);
    // A batter at the replacement rates is worth his steals alone.
    BATTING_STATS replacement = rates(0.225, 0.295, 0.375);
    replacement.pa = 600;
    // What is left is 0.3 * (10 - 2 * 2) = 1.8, which depends on neither the plate appearances nor
    // the run scale.
    replacement.sb = 10;
    replacement.cs = 2;
    EXPECT_NEAR(batting_value_over_replacement(replacement, league, 80.0), 0.3 * 6, 1e-9);
    // A league-average batter is above replacement, and more so with more
    // plate appearances.
    BATTING_STATS average = rates(0.260, 0.330, 0.410);
    // This line has no steals, so the value is purely proportional to plate appearances and
    // doubling 300 to 600 must double it.
    average.pa = 300;
    const double half = batting_value_over_replacement(average, league, 80.0);
    average.pa = 600;
    EXPECT_GT(half, 0.0);
    EXPECT_NEAR(batting_value_over_replacement(average, league, 80.0), 2 * half, 1e-9);

    // Each row trips a different guard of the formula. 1.035 less the gap may miss 1.0 by a
    // rounding error, which is why the guards compare with a tolerance. In the last row 9 - 8 *
    // 1.0 - 1.0 is 0, while the batting average of 0.5 keeps the first guard from answering in its
    // place.
    struct CASE {
        const char* name;
        BATTING_STATS line;
        BATTING_STATS position;
        double run_scale;
    } zero_cases[] = {
        {"average of 1.0", rates(1.0, 1.0, 4.0), league, 80.0},
        {"no run scale", average, league, 0.0},
        {"position average of 1.0", average, rates(1.0, 0.330, 0.410), 80.0},
        {"replacement average of 1.0", average, rates(1.035, 0.330, 0.410), 80.0},
        {"9 - 8 O - obp at 0", rates(0.5, 1.0, 1.0), rates(0.260, 1.0, 0.410), 80.0},
    };
    for (const auto& c : zero_cases) {
        SCOPED_TRACE(c.name);
        BATTING_STATS line = c.line;
        // The formula multiplies by plate appearances, so a line without them would give 0 even if
        // its guard were gone.
        line.pa = 600;
        EXPECT_EQ(batting_value_over_replacement(line, c.position, c.run_scale), 0.0);
    }
}

TEST(ValueOverReplacement, PitchingValue)
{
    PARK neutral;
    neutral.avg = 1.0;
    neutral.hr = 1.0;
    PITCHING_STATS line;
    // 18 innings are two games' worth, and (4.0 + 1.0) - 4.0 leaves one run for each of them,
    // hence 2.0.
    line.ip = 18;
    line.era = 4.0;
    // At the league's ERA in a neutral park: one run per nine innings.
    EXPECT_NEAR(pitching_value_over_replacement(line, 4.0, &neutral), 2.0, 1e-9);
    EXPECT_NEAR(pitching_value_over_replacement(line, 4.0, nullptr), 2.0, 1e-9);
    // ipf holds thirds of an inning, each weighted 0.333 by the formula, so two of them add 0.666
    // innings.
    line.ipf = 2;
    EXPECT_NEAR(pitching_value_over_replacement(line, 4.0, &neutral), (18 + 0.666) / 9.0, 1e-9);
    // A hitters' park makes the same ERA worth more.
    PARK hitters;
    // The park scale is (1.2 + 2 + 1.4) / 4 = 1.15. It brings an ERA of 4.0 down to about 3.48, so
    // the margin per nine innings grows from 1.0 to about 1.52.
    hitters.avg = 1.2;
    hitters.hr = 1.4;
    EXPECT_GT(pitching_value_over_replacement(line, 4.0, &hitters), pitching_value_over_replacement(line, 4.0, &neutral));
    PARK broken;
    // These factors make the park scale (-1 + 2 - 1) / 4 = 0, which would be a division by zero
    // without the early return.
    broken.avg = -1.0;
    broken.hr = -1.0;
    EXPECT_EQ(pitching_value_over_replacement(line, 4.0, &broken), 0.0);
}

// A game ready to be totalled, with one batting, pitching and fielding line per side. The lines
// are members of the fixture and the players only point at them, so TearDown has to unhook them.
// Index 0 is the away side and index 1 the home side throughout.
class SeasonTotals : public GameSetupWorld {
protected:
    void SetUp() override
    {
        GameSetupWorld::SetUp();
        create();
        for (int side = 0; side < 2; side++) {
            TEAM* team = game->teams[side];
            PLAYER* p = static_cast<PLAYER*>(team->game_roster_list.get(0));
            // A failed assertion leaves SetUp early with the later entries of rostered still null,
            // which is why TearDown skips null players.
            ASSERT_TRUE(p);
            rostered[side] = p;
            batting[side].h = 2;
            batting[side].ab = 4;
            batting[side].pa = 4;
            batting[side].g = 1;
            pitching[side].ip = 9;
            pitching[side].g = 1;
            // The fielder's own double play differs from the 2 that finish gives the home side, so
            // a test can tell which of the two was added.
            fielding[side].dp = 1;
            fielding[side].g = 1;
            p->game_block.game_batting_line = &batting[side];
            p->game_block.game_pitching_line = &pitching[side];
            p->game_block.game_fielding_record = &fielding[side];
            // Starting from 10 games and 5 double plays lets a test tell adding from overwriting.
            team->season_stats.batting.g = 10;
            team->season_stats.fielding.dp = 5;
        }
        if (!league->season_batting[0])
            league->season_batting[0] = owned_league_batting = new BATTING_STATS;
        // After the game is counted, the run scale is 3000 * 0.5 / 41 * 162 * 0.111, about 658, so
        // the batting formula has a divisor clear of zero.
        league->season_batting[0]->g = 40;
        league->season_batting[0]->pa = 3000;
    }

    void TearDown() override
    {
        for (PLAYER* p : rostered) {
            if (!p)
                continue;
            p->game_block.game_batting_line = nullptr;
            p->game_block.game_pitching_line = nullptr;
            p->game_block.game_fielding_record = nullptr;
        }
        // The league must let go of the line before it is deleted, and both must happen before the
        // base class takes the world down. If the league had its own line, the pointer is null and
        // the delete does nothing.
        if (owned_league_batting && league->season_batting[0] == owned_league_batting)
            league->season_batting[0] = nullptr;
        delete owned_league_batting;
        GameSetupWorld::TearDown();
    }

    // Scores the game and totals it once, so each call counts as one more game. The home side's
    // double plays are set, not added, and stay at 2 however often this runs; the away side's are
    // left as they were.
    void finish(int away_runs, int home_runs, int16_t type)
    {
        scheduled->runs[0] = static_cast<uint8_t>(away_runs);
        scheduled->runs[1] = static_cast<uint8_t>(home_runs);
        scheduled->game_type = type;
        game->double_plays[1] = 2;
        game->add_season_totals();
    }

    PLAYER* rostered[2] = {};
    BASIC_BATTING_STATS batting[2];
    BASIC_PITCHING_STATS pitching[2];
    BASIC_FIELDING_STATS fielding[2];
    BATTING_STATS* owned_league_batting = nullptr;
};

TEST_F(SeasonTotals, ARegularSeasonGameReachesTheTeamTotals)
{
    finish(0, 3, GAME_TYPE_REGULAR_SEASON);
    // The league's count goes up once per game, not once per team.
    EXPECT_EQ(league->season_batting[0]->g, 41);
    const TEAM_SEASON_STATS& h = home->season_stats;
    EXPECT_EQ(h.batting.h, 2);
    EXPECT_EQ(h.pitching.ip, 9);
    // One more game on all three lines, whatever the players' lines count.
    EXPECT_EQ(h.batting.g, 11);
    // Only the batting line started at 10. The pitching and fielding lines take their games from
    // the batting line's count, so all three agree afterwards.
    EXPECT_EQ(h.pitching.g, 11);
    EXPECT_EQ(h.fielding.g, 11);
    // The team's own double plays, not the sum of its fielders'.
    EXPECT_EQ(h.fielding.dp, 5 + 2);
    // The away fielder's line has a double play too, but the game credits that side with none, so
    // the 5 stays.
    EXPECT_EQ(away->season_stats.fielding.dp, 5);
    // The shutout goes to the side whose opponent scored nothing.
    EXPECT_EQ(h.pitching.sho, 1);
    // The home side scored 3, so the away pitchers get no shutout.
    EXPECT_EQ(away->season_stats.pitching.sho, 0);
}

TEST_F(SeasonTotals, OtherGamesChangeNoTotals)
{
    // The four types run on the same world without a reset, so anything that leaked from one would
    // still show in the checks of the next. The exhibition takes a branch of its own; the other
    // three return before the league's game is counted.
    for (int16_t type : {GAME_TYPE_SPRING_TRAINING, GAME_TYPE_ALL_STAR, GAME_TYPE_PLAYOFF, GAME_TYPE_EXHIBITION}) {
        SCOPED_TRACE(type);
        finish(0, 3, type);
        EXPECT_EQ(league->season_batting[0]->g, 40);
        EXPECT_EQ(home->season_stats.batting.g, 10);
        EXPECT_EQ(home->season_stats.batting.h, 0);
        EXPECT_EQ(home->season_stats.pitching.sho, 0);
    }
}

// An exhibition's lines reach the exhibition totals as they are, the
// pitcher's also the starters' or the relievers' by his start; a regular
// game leaves those totals alone.
TEST_F(SeasonTotals, AnExhibitionFillsTheExhibitionTotalsAlone)
{
    // Only the home pitcher is marked as a starter, so one game exercises both sides of the split:
    // home innings go to the starters, away innings to the bullpen.
    pitching[1].gs = 1;
    finish(0, 3, GAME_TYPE_REGULAR_SEASON);
    EXPECT_EQ(home->exhibition_stats.batting.pa, 0);
    EXPECT_EQ(home->exhibition_stats.pitching.ip, 0);

    // A copy, not a reference, since it has to keep the figures as they are before the
    // exhibitions.
    const TEAM_SEASON_STATS season_before = home->season_stats;
    finish(0, 3, GAME_TYPE_EXHIBITION);
    finish(0, 3, GAME_TYPE_EXHIBITION);
    const TEAM_SEASON_STATS& h = home->exhibition_stats;
    const TEAM_SEASON_STATS& a = away->exhibition_stats;
    // Two exhibitions of 2 hits, 4 plate appearances and 9 innings each. The regular season game
    // before them adds nothing here.
    EXPECT_EQ(h.batting.h, 4);
    EXPECT_EQ(h.batting.pa, 8);
    EXPECT_EQ(h.pitching.ip, 18);
    EXPECT_EQ(h.starting_pitching.ip, 18);
    EXPECT_EQ(h.bullpen_pitching.ip, 0);
    EXPECT_EQ(a.starting_pitching.ip, 0);
    EXPECT_EQ(a.bullpen_pitching.ip, 18);
    // One per game from the fielder's line. The game's own count of 2 would have made it 4.
    EXPECT_EQ(h.fielding.dp, 2) << "the fielders' own double plays";
    // The season's totals and the league's game count stay as the regular
    // game left them.
    EXPECT_EQ(home->season_stats.batting.g, season_before.batting.g);
    EXPECT_EQ(home->season_stats.batting.h, season_before.batting.h);
    EXPECT_EQ(home->season_stats.pitching.ip, season_before.pitching.ip);
    EXPECT_EQ(home->season_stats.fielding.dp, season_before.fielding.dp);
    EXPECT_EQ(league->season_batting[0]->g, 41);
}

TEST_F(SeasonTotals, SeasonLinesGetTheirValues)
{
    BASIC_BATTING_STATS season;
    season.ab = 4;
    season.pa = 4;
    season.h = 4;  // an average of 1.0 keeps 0
    // A leftover value, so the test fails if the line is merely skipped instead of being reset to
    // 0.
    season.vorp = 9.0;
    BASIC_PITCHING_STATS season_pitching;
    season_pitching.ip = 9;
    // Four earned runs in nine innings. In a neutral park the value would be 1 * ((0 + 1) - 4) =
    // -3, so a nonzero result is expected whatever the sign.
    season_pitching.er = 4;
    PLAYER* p = rostered[1];
    p->game_block.game_season_batting_line = &season;
    p->game_block.game_season_pitching_line = &season_pitching;
    for (int i = 0; i < LEAGUE_BATTING_LINES; ++i)
        if (league->season_batting[i])
            league->season_batting[i]->avg = 0.250;
    finish(0, 3, GAME_TYPE_REGULAR_SEASON);
    EXPECT_EQ(season.vorp, 0.0);
    // ERA 4.00 against a league ERA of 0 in the database's park.
    EXPECT_NE(season_pitching.vorp, 0.0);
    // Both season lines are locals of this test and TearDown does not clear these two pointers, so
    // they must be unhooked here.
    p->game_block.game_season_batting_line = nullptr;
    p->game_block.game_season_pitching_line = nullptr;
}

// The manager's records of the season follow the team's: a human manager's
// and, for a team without a parent, the manager coach's too; a team without
// a human manager keeps the coach's alone.
TEST_F(SeasonTotals, ManagerRecordsFollowTheTeamTotals)
{
    auto* coach = new COACH;
    // The game looks both managers up in the database by id, so they have to be registered before
    // the team can name them.
    database->set_coach(coach);
    home->manager = coach->id;
    auto* human = new HUMAN_MANAGER;
    database->add_human_manager(human);
    const int32_t year = league->season_year;
    // The two lookups take their arguments in opposite order: the coach's wants the year first,
    // the human manager's the team first. The totals code passes false and skips a null record, so
    // both are obtained here with true and asserted.
    TEAM_HISTORY* coach_record = coach->get_team_history(year, home->team_id, true);
    TEAM_HISTORY* human_record = human->get_team_history(home->team_id, year, true);
    ASSERT_TRUE(coach_record && human_record);
    coach_record->batting_stats.g = 3;

    // The rows run in order on the same two records, so the expected games are running totals. The
    // coach goes from 3 to 4 to 5 and then stays, because the last row's parent team leaves his
    // record out; the human manager is absent from the first row and goes 0, 1, 2.
    struct CASE {
        bool human_team;
        int32_t parent_team_id;
        int human_games, coach_games;  // games after the game
    } cases[] = {{false, 0, 0, 4}, {true, 0, 1, 5}, {true, 7, 2, 5}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.parent_team_id * 10 + c.human_team);
        home->human_team = c.human_team ? 1 : 0;
        home->human_id = c.human_team ? human->id : 0;
        home->parent_team_id = c.parent_team_id;
        finish(0, 3, GAME_TYPE_REGULAR_SEASON);
        EXPECT_EQ(human_record->batting_stats.g, c.human_games);
        EXPECT_EQ(coach_record->batting_stats.g, c.coach_games);
        EXPECT_EQ(coach_record->pitching_stats.g, c.coach_games);
    }
    // The human manager was in charge for two of the three games, each with 2 hits, a shutout and
    // the game's 2 double plays.
    EXPECT_EQ(human_record->batting_stats.h, 2 * 2);
    EXPECT_EQ(human_record->pitching_stats.sho, 2);
    EXPECT_EQ(human_record->fielding_stats.dp, 2 * 2);
    home->human_team = 0;
    home->human_id = 0;
    home->parent_team_id = 0;
}

namespace {

// What a game may add to the regular season, by name: the teams' records,
// results and totals, the league's totals, and the players' season lines.
std::map<std::string, int32_t> season_marks(DATABASE* database, const LEAGUE* league)
{
    // The keys add up over both teams, so equal maps mean equal sums and a failure prints the name
    // of the figure that moved.
    std::map<std::string, int32_t> marks;
    for (const int32_t team_id : {1, 2}) {
        TEAM* team = database->get_team(team_id);
        marks["standing g+w+l"] += team->standing.g + team->standing.w + team->standing.l;
        marks["standing streak"] += team->standing.streak;
        marks["results"] += team->game_results.count;
        marks["team pa"] += team->season_stats.batting.pa;
        marks["team bf"] += team->season_stats.pitching.bf + team->season_stats.starting_pitching.bf
                            + team->season_stats.bullpen_pitching.bf;
        marks["team tc"] += team->season_stats.fielding.tc;
        // Rebuilds the list before it is walked, so the marks cover the roster as it stands at
        // this moment.
        team->build_roster_list();
        for (int32_t i = 0; i < team->player_list.count; i++) {
            const PLAYER* player = static_cast<PLAYER*>(team->player_list.get(i));
            // The number of lines shows a season line newly made for a player; the plate
            // appearances and batters faced below show an existing one that grew.
            marks["player lines"] +=
                player->batting_lines.count + player->pitching_lines.count + player->fielding_lines.count;
            for (int32_t k = 0; k < player->batting_lines.count; k++)
                marks["player pa"] += static_cast<const BASIC_BATTING_STATS*>(player->batting_lines.get(k))->pa;
            for (int32_t k = 0; k < player->pitching_lines.count; k++)
                marks["player bf"] += static_cast<const BASIC_PITCHING_STATS*>(player->pitching_lines.get(k))->bf;
        }
    }
    // The league has a single line, read once outside the team loop, so this is set and not
    // summed.
    marks["league g"] = league->season_batting[0]->g;
    marks["league pa"] = league->season_batting[0]->pa;
    marks["league bf"] = league->season_pitching->bf;
    return marks;
}

// Seeded exhibitions played pitch by pitch: the exhibition record and
// totals follow the scores, and nothing of the regular season moves.
TEST(ExhibitionPlayed, AnExhibitionChangesOnlyTheExhibitionRecordAndTotals)
{
    DATABASE* database = make_current_test_database("ExhibitionPlayed.lg");
    add_two_generated_teams(database, 1);
    const LEAGUE* league = database->get_league(1);
    ASSERT_TRUE(league);
    TEAM* home = database->get_team(1);
    TEAM* away = database->get_team(2);
    // Seeded before the first game so that the scores repeat from run to run.
    duva_srand(17);
    const std::map<std::string, int32_t> before = season_marks(database, league);
    constexpr int GAMES = 4;
    int32_t home_wins = 0, home_runs = 0, away_runs = 0;
    int16_t home_streak = 0;
    for (int i = 0; i < GAMES; ++i) {
        auto* scheduled = new SCHEDULED_GAME;
        scheduled->league_id = 1;
        scheduled->home_team = 1;
        scheduled->away_team = 2;
        scheduled->day = static_cast<uint8_t>(3 + i);
        scheduled->month = 3;
        scheduled->year = 2015;
        scheduled->game_type = GAME_TYPE_EXHIBITION;
        database->world->add_scheduled_game(scheduled);
        sim_a_game(scheduled);
        ASSERT_EQ(scheduled->played, 1);
        const bool home_won = scheduled->runs[0] <= scheduled->runs[1];
        home_wins += home_won ? 1 : 0;
        // A streak is positive for wins and negative for losses, and a change of fortune restarts
        // it at 1 or -1: after 3 wins a loss gives -1, not 2.
        home_streak = home_won ? int16_t(home_streak > 0 ? home_streak + 1 : 1)
                               : int16_t(home_streak < 0 ? home_streak - 1 : -1);
        home_runs += scheduled->runs[1];
        away_runs += scheduled->runs[0];
    }
    EXPECT_EQ(home->predicted_record.games, GAMES);
    EXPECT_EQ(home->predicted_record.wins, home_wins);
    EXPECT_EQ(away->predicted_record.wins, GAMES - home_wins);
    EXPECT_EQ(home->exhibition_streak, home_streak);
    // Both teams play only each other here, so one's streak is the other's with the sign turned.
    EXPECT_EQ(away->exhibition_streak, -home_streak);
    for (TEAM* team : {home, away}) {
        const TEAM_SEASON_STATS& totals = team->exhibition_stats;
        EXPECT_EQ(totals.batting.r, team == home ? home_runs : away_runs);
        EXPECT_EQ(totals.pitching.r, team == home ? away_runs : home_runs);
        EXPECT_EQ(totals.starting_pitching.gs, GAMES);
        // The starters' and relievers' totals must split the pitching total exactly, with no
        // batter lost or counted twice.
        EXPECT_EQ(totals.starting_pitching.bf + totals.bullpen_pitching.bf, totals.pitching.bf);
        // More than 120 plate appearances over the four games, a floor low enough for any normal
        // scores but out of reach if only part of the games were totalled.
        EXPECT_GT(totals.batting.pa, 30 * GAMES);
        EXPECT_GT(totals.fielding.po, 0);
    }
    EXPECT_EQ(season_marks(database, league), before);
    // The global still points at the deleted database, so it is cleared before another test can
    // read it.
    delete database;
    current_database = nullptr;
}

}  // namespace
