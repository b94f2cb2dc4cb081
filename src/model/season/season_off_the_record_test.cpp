// The off-the-record season: a generated league's open regular-season games
// played as exhibition copies for the totals calibration, leaving the
// world as it was but for the exhibition totals.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/historical/total_modifiers.h"
#include "model/league/league.h"
#include "model/player/fielding_stats.h"
#include "model/player/player.h"
#include "model/season/scheduled_game.h"
#include "model/season/season_prediction.h"
#include "model/team/team.h"
#include "model/world/day_loop.h"
#include "model/world/engine_calibration.h"
#include "model/world/world.h"
#include "platform/folder_tree.h"
#include "platform/ptrarray.h"

namespace {

// What the run must leave as it found it: the schedule, each team's
// standing, season lines and rotation, each rostered player's fatigue and
// game lines.
struct WORLD_PICTURE {
    std::vector<int32_t> games;  // per slot: played * 2 + deleted
    std::vector<std::vector<double>> teams;
    std::vector<std::vector<int32_t>> players;

    bool operator==(const WORLD_PICTURE&) const = default;
};

std::vector<TEAM*> teams_of(LEAGUE* league)
{
    PTRARRAY list;
    league->get_teams(&list, true);
    std::vector<TEAM*> teams;
    for (int32_t i = 0; i < list.count; ++i)
        teams.push_back(static_cast<TEAM*>(list.get(i)));
    return teams;
}

WORLD_PICTURE picture_of(const WORLD& world, LEAGUE* league)
{
    WORLD_PICTURE picture;
    for (int32_t i = 0; i < world.scheduled_games.count; ++i) {
        const auto* game = static_cast<const SCHEDULED_GAME*>(world.scheduled_games.get(i));
        picture.games.push_back(game ? game->played * 2 + game->deleted : -1);
    }
    for (TEAM* team : teams_of(league)) {
        const TEAM_SEASON_STATS& s = team->season_stats;
        picture.teams.push_back({double(team->standing.g), double(team->standing.w), double(team->standing.l),
                                 double(s.batting.ab), double(s.batting.h), double(s.pitching.ip),
                                 double(s.pitching.k), double(s.fielding.tc), double(team->next_starter_slot)});
        team->build_roster_list();
        for (int32_t i = 0; i < team->player_list.count; ++i) {
            const auto* p = static_cast<const PLAYER*>(team->player_list.get(i));
            std::vector<int32_t> line{p->id, p->fatigue_points, p->fatigue_played_today,
                                      p->batting_game_logs.count, p->pitching_game_logs.count};
            for (uint16_t pitches : p->fatigue_pitches)
                line.push_back(pitches);
            picture.players.push_back(line);
        }
    }
    return picture;
}

int64_t open_regular_games(const WORLD& world, int32_t league_id)
{
    int64_t open = 0;
    for (int32_t i = 0; i < world.scheduled_games.count; ++i) {
        const auto* game = static_cast<const SCHEDULED_GAME*>(world.scheduled_games.get(i));
        open += game && game->league_id == league_id && !game->played && !game->deleted
                && game->game_type == GAME_TYPE_REGULAR_SEASON;
    }
    return open;
}

// Counts the progress bar's steps: one a day of the run.
int32_t steps_counted = 0;

class OffTheRecordSeason : public testing::Test {
protected:
    void SetUp() override
    {
        const char* home = std::getenv("DUVA_HOME");
        root = std::string(home && home[0] ? home : "/tmp") + "/off_the_record_season";
        CALIBRATION_OPTIONS options;
        options.teams = 4;
        options.games = 12;
        season = new CALIBRATION_LEAGUE(root, options);
        kept_hooks = registered_progress_dialog_hooks();
        PROGRESS_DIALOG_HOOKS counting;
        counting.step = [] { ++steps_counted; };
        set_progress_dialog_hooks(counting);
        steps_counted = 0;
    }

    void TearDown() override
    {
        set_progress_dialog_hooks(kept_hooks);
        delete season;
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }

    // A few days of the real season, so that standings, lines and fatigue
    // are not all zero.
    void play_days(int32_t days)
    {
        for (int32_t d = 0; d < days; ++d)
            ASSERT_TRUE(advance_world(season->world, false));
    }

    std::string root;
    CALIBRATION_LEAGUE* season = nullptr;
    PROGRESS_DIALOG_HOOKS kept_hooks;
};

TEST_F(OffTheRecordSeason, CalibrationRunLeavesTheWorldAndKeepsOnlyExhibitionTotals)
{
    play_days(4);
    const int64_t played_before = season->games_played();
    ASSERT_GT(played_before, 0);
    const int64_t open = open_regular_games(*season->world, season->league->league_id);
    ASSERT_GT(open, 0);
    const WORLD_PICTURE before = picture_of(*season->world, season->league);
    const CALENDAR_DATE today = season->world->current_date;
    season->database->storylines_enabled = 1;

    ASSERT_TRUE(sim_league_season_for_calibration(season->league));

    EXPECT_TRUE(picture_of(*season->world, season->league) == before)
        << "the schedule, standings, season lines, rotations or fatigue changed";
    EXPECT_EQ(season->games_played(), played_before);
    EXPECT_TRUE(season->world->current_date.equals(today));
    EXPECT_EQ(season->league->stats_detail, 3);
    EXPECT_EQ(season->database->storylines_enabled, 1);

    // Every open game was played once, each a win for one club: the
    // exhibition records add up to twice the open games.
    int64_t decisions = 0;
    int64_t at_bats = 0;
    for (const TEAM* team : teams_of(season->league)) {
        decisions += team->predicted_record.wins + team->predicted_record.losses;
        at_bats += team->exhibition_stats.pitching.ab;
    }
    EXPECT_EQ(decisions, 2 * open);
    EXPECT_GT(at_bats, 0);

    // The calibration reads what the run left.
    SIMULATED_TOTALS sim;
    gather_test_season_totals(season->league, &sim);
    EXPECT_EQ(sim.pitching_ab, at_bats);
    EXPECT_GT(sim.fielding_pct, 0.0);
    EXPECT_GT(sim.position_fielding_pct[6], 0.0);
}

TEST_F(OffTheRecordSeason, PlayedGamesAndOtherTypesAreSkipped)
{
    play_days(4);
    // An exhibition on the league's schedule is no regular-season game.
    auto* exhibition = new SCHEDULED_GAME();
    const SCHEDULED_GAME* first = static_cast<const SCHEDULED_GAME*>(season->world->scheduled_games.get(0));
    exhibition->league_id = first->league_id;
    exhibition->home_team = first->home_team;
    exhibition->away_team = first->away_team;
    exhibition->day = first->day;
    exhibition->month = first->month;
    exhibition->year = first->year;
    exhibition->time = first->time;
    exhibition->game_type = GAME_TYPE_EXHIBITION;
    season->world->add_scheduled_game(exhibition);
    const int64_t open = open_regular_games(*season->world, season->league->league_id);

    PREDICTION_STATE state;
    ASSERT_TRUE(prepare_league_for_prediction(season->league, PREDICTION_SAVE, &state));
    int32_t games = 0;
    EXPECT_TRUE(play_league_season_off_the_record(season->league, &state, 0, &games));
    prepare_league_for_prediction(season->league, PREDICTION_RESTORE, &state);
    EXPECT_EQ(games, open);
    EXPECT_FALSE(exhibition->played);
}

TEST_F(OffTheRecordSeason, SeasonEndingBeforeItsStartDatePlaysTheStartDateOnly)
{
    // Opening day moved past every game: the games all wait on the first
    // day, which is the only day of the run.
    season->league->start_date.set_date(12, 2030, 1);
    const int64_t open = open_regular_games(*season->world, season->league->league_id);
    PREDICTION_STATE state;
    ASSERT_TRUE(prepare_league_for_prediction(season->league, PREDICTION_SAVE, &state));
    int32_t games = 0;
    EXPECT_TRUE(play_league_season_off_the_record(season->league, &state, 0, &games));
    prepare_league_for_prediction(season->league, PREDICTION_RESTORE, &state);
    EXPECT_EQ(steps_counted, 1);
    EXPECT_EQ(games, open);
}

TEST(OffTheRecordSeasonInput, NoLeagueOrNoWorldIsRefused)
{
    DATABASE* kept = current_database;
    current_database = nullptr;
    LEAGUE league;
    EXPECT_FALSE(sim_league_season_for_calibration(nullptr));
    EXPECT_FALSE(sim_league_season_for_calibration(&league));
    current_database = kept;
}

}  // namespace
