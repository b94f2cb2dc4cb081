// A full regular season of the generated 30-team major league at a fixed
// seed, through the day loop: the books balance, and the league's rates
// come out where the level's totals put them.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/batting_stats.h"
#include "model/player/pitching_stats.h"
#include "model/player/player.h"
#include "model/player/rates.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "model/world/engine_calibration.h"
#include "model/world/world.h"

namespace {

std::string season_root()
{
    const char* home = std::getenv("DUVA_HOME");
    return std::string(home && home[0] ? home : "/tmp") + "/engine_calibration_season";
}

class EngineCalibration : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        CALIBRATION_OPTIONS options;  // seed 1, 30 teams, 162 games each
        season = new CALIBRATION_LEAGUE(season_root(), options);
        played = season->play_season();
    }

    static void TearDownTestSuite()
    {
        delete season;
        season = nullptr;
        std::filesystem::remove_all(season_root());
    }

    static std::string figures_text()
    {
        const CALIBRATION_FIGURES e = engine();
        const CALIBRATION_FIGURES c = calibrated_figures(*season->league);
        char text[400];
        std::snprintf(text, sizeof text,
                      "engine/calibrated: AVG %.3f/%.3f OBP %.3f/%.3f SLG %.3f/%.3f ERA %.2f/%.2f "
                      "R/G %.2f/%.2f K%% %.1f/%.1f BB%% %.1f/%.1f HR/G %.2f/%.2f",
                      e.avg, c.avg, e.obp, c.obp, e.slg, c.slg, e.era, c.era, e.runs_per_team_game,
                      c.runs_per_team_game, e.k_percent, c.k_percent, e.bb_percent, c.bb_percent,
                      e.hr_per_team_game, c.hr_per_team_game);
        return text;
    }

    static CALIBRATION_FIGURES engine()
    {
        const BATTING_STATS& batting = *season->league->season_batting[0];
        return measured_figures(batting, *season->league->season_pitching, batting.r, season->games_played());
    }

    // The figures of the season beside the calibrated ones, in every
    // band's message.
    static void expect_within(const char* name, double measured, double calibrated, double band)
    {
        EXPECT_NEAR(measured, calibrated, band) << name << "; " << figures_text();
    }

    static CALIBRATION_LEAGUE* season;
    static bool played;
};

CALIBRATION_LEAGUE* EngineCalibration::season = nullptr;
bool EngineCalibration::played = false;

TEST_F(EngineCalibration, EveryTeamPlaysItsSeasonAndTheBooksBalance)
{
    ASSERT_TRUE(played) << season->stop_reason;
    ASSERT_EQ(season->games_played(), 2430);
    std::vector<int32_t> games(static_cast<size_t>(season->database->teams.count) + 1);
    for (int32_t i = 0; i < season->world->scheduled_games.count; ++i) {
        const auto* game = static_cast<const SCHEDULED_GAME*>(season->world->scheduled_games.get(i));
        ASSERT_TRUE(game->played);
        ++games[static_cast<size_t>(game->home_team)];
        ++games[static_cast<size_t>(game->away_team)];
    }
    for (int32_t t = 0; t < season->database->teams.count; ++t) {
        const auto* team = static_cast<const TEAM*>(season->database->teams.get(t));
        EXPECT_EQ(games[static_cast<size_t>(team->team_id)], 162) << "team " << team->team_id;
        EXPECT_EQ(team->standing.w + team->standing.l, 162) << "team " << team->team_id;
    }

    // Runs: the line scores, the results and the league's batting and
    // pitching totals all count the same runs.
    const BATTING_STATS& batting = *season->league->season_batting[0];
    const PITCHING_STATS& pitching = *season->league->season_pitching;
    EXPECT_EQ(season->line_score_runs(), season->result_runs());
    EXPECT_EQ(batting.r, season->result_runs());
    EXPECT_EQ(pitching.r, season->result_runs());
    EXPECT_EQ(batting.g, 2430);

    // The league's totals are the sum of its players' season lines.
    BATTING_STATS players_batting;
    PITCHING_STATS players_pitching;
    season->sum_player_lines(players_batting, players_pitching);
    EXPECT_EQ(players_batting.pa, batting.pa);
    EXPECT_EQ(players_batting.ab, batting.ab);
    EXPECT_EQ(players_batting.h, batting.h);
    EXPECT_EQ(players_batting.d, batting.d);
    EXPECT_EQ(players_batting.t, batting.t);
    EXPECT_EQ(players_batting.hr, batting.hr);
    EXPECT_EQ(players_batting.bb, batting.bb);
    EXPECT_EQ(players_batting.hp, batting.hp);
    EXPECT_EQ(players_batting.k, batting.k);
    EXPECT_EQ(players_batting.r, batting.r);
    EXPECT_EQ(players_batting.rbi, batting.rbi);
    EXPECT_EQ(players_pitching.ip * 3 + players_pitching.ipf, pitching.ip * 3 + pitching.ipf);
    EXPECT_EQ(players_pitching.ha, pitching.ha);
    EXPECT_EQ(players_pitching.k, pitching.k);
    EXPECT_EQ(players_pitching.bb, pitching.bb);
    EXPECT_EQ(players_pitching.r, pitching.r);
    EXPECT_EQ(players_pitching.er, pitching.er);
    // What the batters did, the pitchers allowed.
    EXPECT_EQ(pitching.ha, batting.h);
    EXPECT_EQ(pitching.k, batting.k);
    EXPECT_EQ(pitching.hra, batting.hr);
    // Batters who can bunt lay down sacrifices, and runners steal.
    EXPECT_GT(batting.sh, 0);
    EXPECT_GT(season->league->season_stolen_bases, 0);
}

TEST_F(EngineCalibration, PlayersTheLeagueWasMadeWithStayItsMeanPlayerThroughTheSeason)
{
    // A season of development moves each man a little, up or down, but
    // leaves the league's mean batter and pitcher where they were made, in
    // the ratings against right-handers that every plate appearance of this
    // all right-handed league reads. Players signed during the season are
    // not the league's making and are left out.
    ASSERT_TRUE(played) << season->stop_reason;
    const int32_t made = season->options.teams * CALIBRATION_ROSTER_SIZE;
    BATTING_RATES batting;
    PITCHING_RATES pitching;
    int32_t hitters = 0, pitchers = 0;
    for (int32_t i = 0; i < season->database->players.count; ++i) {
        const auto* player = static_cast<const PLAYER*>(season->database->players.get(i));
        if (!player || player->id > made)
            continue;
        if (player->position == 1) {
            PITCHING_RATES rates;
            pitching_ratings_to_rates(player->internal_pitching_ratings_vsr, rates, *player, 550, false, false,
                                      season->league->league_totals_babip);
            pitching.home_runs += rates.home_runs;
            pitching.walks += rates.walks;
            pitching.strikeouts += rates.strikeouts;
            ++pitchers;
        } else {
            BATTING_RATES rates;
            BATTING_RATINGS group = player->internal_batting_ratings_vsr;
            batting_ratings_to_rates(*player, rates, group, 550, false);
            batting.hits += rates.hits;
            batting.home_runs += rates.home_runs;
            batting.walks += rates.walks;
            batting.strikeouts += rates.strikeouts;
            ++hitters;
        }
    }
    ASSERT_EQ(hitters + pitchers, made);
    const BATTING_RATES league = reference_batting_rates(*season->league);
    const struct {
        const char* name;
        double mean, expected;
    } checks[] = {
        {"hits", batting.hits / hitters, league.hits},
        {"home runs", batting.home_runs / hitters, league.home_runs},
        {"walks", batting.walks / hitters, league.walks},
        {"strikeouts", batting.strikeouts / hitters, league.strikeouts},
        {"home runs allowed", pitching.home_runs / pitchers, league.home_runs},
        {"walks allowed", pitching.walks / pitchers, league.walks},
        {"strikeouts by pitchers", pitching.strikeouts / pitchers, league.strikeouts},
    };
    for (const auto& check : checks)
        EXPECT_NEAR(check.mean, check.expected, 0.03 * check.expected) << check.name;
}

TEST_F(EngineCalibration, BattingAverageWithinTenPoints)
{
    ASSERT_TRUE(played) << season->stop_reason;
    expect_within("AVG", engine().avg, calibrated_figures(*season->league).avg, 0.010);
}

TEST_F(EngineCalibration, OnBasePercentageWithinTenPoints)
{
    ASSERT_TRUE(played) << season->stop_reason;
    expect_within("OBP", engine().obp, calibrated_figures(*season->league).obp, 0.010);
}

TEST_F(EngineCalibration, SluggingWithinTenPoints)
{
    ASSERT_TRUE(played) << season->stop_reason;
    expect_within("SLG", engine().slg, calibrated_figures(*season->league).slg, 0.010);
}

// The league's run figure is the rate conversion's linear-weights estimate,
// which the rules define as an earned-run average: it is compared with the
// engine's earned runs per nine innings. All runs sit a few points above it,
// the unearned runs errors give (about 7 % of runs here).
TEST_F(EngineCalibration, EarnedRunsPerNineWithinFivePercent)
{
    ASSERT_TRUE(played) << season->stop_reason;
    const double calibrated = calibrated_figures(*season->league).era;
    expect_within("ERA", engine().era, calibrated, 0.05 * calibrated);
}

}  // namespace
