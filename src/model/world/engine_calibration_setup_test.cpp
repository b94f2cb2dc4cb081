// The calibration league before any game: its options, the figures its
// totals stand for, its rosters and its average player.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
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

// A folder of its own under the test's home for a league's files, removed
// with all it holds when the test ends, however it ended. Declared before
// the league, so the league is gone first.
class SCRATCH_FOLDER {
public:
    explicit SCRATCH_FOLDER(const char* name)
    {
        const char* home = std::getenv("DUVA_HOME");
        path = std::string(home && home[0] ? home : "/tmp") + "/" + name;
    }
    ~SCRATCH_FOLDER()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    SCRATCH_FOLDER(const SCRATCH_FOLDER&) = delete;
    SCRATCH_FOLDER& operator=(const SCRATCH_FOLDER&) = delete;

    std::string path;
};

TEST(CalibrationOptions, GoodOptionsAreReadAndBadOnesRefusedWithoutAChange)
{
    {
        const char* args[] = {"engine_calibration", "--seed", "7", "--level", "2", "--teams", "60", "--games", "200"};
        CALIBRATION_OPTIONS options;
        std::string error;
        ASSERT_TRUE(parse_calibration_options(9, args, options, error)) << error;
        EXPECT_EQ(options.seed, 7u);
        EXPECT_EQ(options.level, 2);
        EXPECT_EQ(options.teams, 60);
        EXPECT_EQ(options.games, 200);
    }
    {
        const char* args[] = {"engine_calibration"};
        CALIBRATION_OPTIONS options;
        std::string error;
        ASSERT_TRUE(parse_calibration_options(1, args, options, error));
        EXPECT_EQ(options.seed, 1u);
        EXPECT_EQ(options.level, 1);
        EXPECT_EQ(options.teams, 30);
        EXPECT_EQ(options.games, 162);
    }
    const std::vector<std::vector<const char*>> bad = {
        {"--teams", "3"},     {"--teams", "0"},    {"--teams", "62"},  {"--games", "-1"},
        {"--games", "0"},     {"--games", "201"},  {"--games", "12x"}, {"--level", "0"},
        {"--level", "7"},     {"--seed", "-1"},    {"--seed", "abc"},  {"--seed", "99999999999"},
        {"--unknown"},        {"--teams"},         {"--games", ""},    {"--seed", "1", "--frobnicate", "2"},
    };
    for (const auto& tail : bad) {
        std::vector<const char*> args = {"engine_calibration"};
        args.insert(args.end(), tail.begin(), tail.end());
        CALIBRATION_OPTIONS options;
        options.teams = 4;
        std::string error;
        SCOPED_TRACE(testing::Message() << tail[0] << " " << (tail.size() > 1 ? tail[1] : ""));
        EXPECT_FALSE(parse_calibration_options(static_cast<int>(args.size()), args.data(), options, error));
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(options.teams, 4);
        EXPECT_EQ(options.seed, 1u);
    }
}

TEST(CalibratedFigures, ComeFromTheLevelsTotals)
{
    LEAGUE major;
    major.league_level = 1;
    major.set_default_league_totals();
    const CALIBRATION_FIGURES m = calibrated_figures(major);
    EXPECT_NEAR(m.avg, 0.2667, 0.00005);
    EXPECT_NEAR(m.obp, 0.3388, 0.00005);
    EXPECT_NEAR(m.slg, 0.4358, 0.00005);
    EXPECT_NEAR(m.era, 4.763, 0.0005);
    EXPECT_DOUBLE_EQ(m.runs_per_team_game, m.era);
    EXPECT_NEAR(m.k_percent, 17.49, 0.005);
    EXPECT_NEAR(m.bb_percent, 9.02, 0.005);
    EXPECT_NEAR(m.hr_per_team_game, 1.1317, 0.00005);

    LEAGUE triple_a;
    triple_a.league_level = 2;
    triple_a.set_default_league_totals();
    const CALIBRATION_FIGURES a = calibrated_figures(triple_a);
    EXPECT_NEAR(a.avg, 24009.0 / 88639.0, 1e-12);
    EXPECT_NEAR(a.avg, 0.2709, 0.00005);
    EXPECT_NEAR(a.hr_per_team_game, 2533.0 / 4860.0, 1e-12);
}

TEST(CalibratedFigures, MeasuredRatesReadTheSeasonTotals)
{
    BATTING_STATS batting;
    batting.ab = 1000;
    batting.h = 250;
    batting.d = 50;
    batting.t = 5;
    batting.hr = 30;
    batting.bb = 90;
    batting.hp = 10;
    batting.k = 200;
    PITCHING_STATS pitching;
    pitching.er = 40;
    pitching.ip = 80;
    pitching.ipf = 1;
    const CALIBRATION_FIGURES f = measured_figures(batting, pitching, 45, 5);
    EXPECT_DOUBLE_EQ(f.avg, 0.25);
    EXPECT_DOUBLE_EQ(f.obp, 350.0 / 1100.0);
    EXPECT_DOUBLE_EQ(f.slg, (250.0 + 50 + 10 + 90) / 1000.0);
    EXPECT_DOUBLE_EQ(f.era, 9.0 * 40 / (80 + 1.0 / 3));
    EXPECT_DOUBLE_EQ(f.runs_per_team_game, 4.5);
    EXPECT_DOUBLE_EQ(f.k_percent, 100.0 * 200 / 1100);
    EXPECT_DOUBLE_EQ(f.hr_per_team_game, 3.0);
    // No games, no innings: zeros, never a division by zero.
    const CALIBRATION_FIGURES empty = measured_figures(BATTING_STATS{}, PITCHING_STATS{}, 0, 0);
    EXPECT_EQ(empty.avg, 0.0);
    EXPECT_EQ(empty.era, 0.0);
    EXPECT_EQ(empty.runs_per_team_game, 0.0);
}

// The conversion gives a pitcher whose control and movement average m a hit
// rate on balls in play of the league's plus (100 - m) / 1100 below 100 and
// minus (m - 100) / 10000 above it, so a league whose mean pitcher's m is
// below 100 allows more hits than its mean batter gets. The league keeps
// that offset; the test names it.
double pitchers_babip_offset(const CALIBRATION_LEAGUE& game)
{
    double offset = 0.0;
    int32_t pitchers = 0;
    for (int32_t i = 0; i < game.database->players.count; ++i) {
        const auto* player = static_cast<const PLAYER*>(game.database->players.get(i));
        if (!player || player->position != 1)
            continue;
        const PITCHING_RATINGS& ratings = player->internal_pitching_ratings_overall;
        const int32_t m = (ratings.control + ratings.movement) / 2;
        offset += m < 100 ? (100 - m) / 1100.0 : -(m - 100) / 10000.0;
        ++pitchers;
    }
    return pitchers ? offset / pitchers : 0.0;
}

TEST(CalibrationLeagueSetup, MeanPlayerIsTheLevelsSeasonWithinOnePercent)
{
    // The pitchers' extra hits on balls in play, as a share of the level's
    // hits: the mean control and movement of a major-league pitcher sit
    // below 100, a rookie-league pitcher's above.
    const struct {
        int32_t level;
        double extra_hits_share;
    } levels[] = {{1, 0.030}, {2, 0.005}, {6, -0.011}};
    for (const auto& [level, extra_hits_share] : levels) {
        SCOPED_TRACE(testing::Message() << "level " << level);
        CALIBRATION_OPTIONS options;
        options.level = level;
        options.games = 1;
        const SCRATCH_FOLDER folder("calibration_mean_player");
        CALIBRATION_LEAGUE game(folder.path, options);
        const BATTING_RATES league = reference_batting_rates(*game.league);
        BATTING_RATES batting;
        PITCHING_RATES pitching;
        game.mean_player_rates(batting, pitching);

        const double offset = pitchers_babip_offset(game);
        EXPECT_NEAR(pitching.babip, league.babip + offset, 0.0005);
        const double in_play = league.at_bats - league.strikeouts - league.home_runs;
        EXPECT_NEAR(in_play * offset / league.hits, extra_hits_share, 0.002) << "offset " << offset;

        const struct {
            const char* name;
            double mean, expected;
        } checks[] = {
            {"hits", batting.hits, league.hits},
            {"doubles", batting.doubles, league.doubles},
            {"triples", batting.triples, league.triples},
            {"home runs", batting.home_runs, league.home_runs},
            {"walks", batting.walks, league.walks},
            {"strikeouts", batting.strikeouts, league.strikeouts},
            {"hit by pitch", batting.hit_by_pitch, league.hit_by_pitch},
            {"hits allowed", pitching.hits, in_play * (league.babip + offset) + league.home_runs},
            {"home runs allowed", pitching.home_runs, league.home_runs},
            {"walks allowed", pitching.walks, league.walks},
            {"strikeouts by pitchers", pitching.strikeouts, league.strikeouts},
            {"batters hit", pitching.hit_batsmen, league.hit_by_pitch},
        };
        for (const auto& check : checks)
            EXPECT_NEAR(check.mean, check.expected, 0.01 * check.expected) << check.name;
    }
}

TEST(CalibrationLeagueSetup, TeamsFieldFullRostersAndPlayTheRoundRobin)
{
    CALIBRATION_OPTIONS options;
    options.teams = 6;
    options.games = 12;
    const SCRATCH_FOLDER folder("calibration_rosters");
    CALIBRATION_LEAGUE game(folder.path, options);
    ASSERT_EQ(game.database->teams.count, 6);
    ASSERT_EQ(game.league->sub_leagues.count, 2);
    for (int32_t t = 0; t < game.database->teams.count; ++t) {
        const auto* team = static_cast<const TEAM*>(game.database->teams.get(t));
        SCOPED_TRACE(testing::Message() << "team " << team->team_id);
        int32_t starters = 0, relievers = 0, catchers = 0;
        std::set<int32_t> positions;
        for (int32_t i = 0; i < CALIBRATION_ROSTER_SIZE; ++i) {
            const PLAYER* player = game.database->get_player(team->rosters[ROSTER_ACTIVE][i]);
            ASSERT_NE(player, nullptr);
            EXPECT_EQ(player->team_id, team->team_id);
            // Made for his position: at home there, with legs and a bunt.
            EXPECT_EQ(player->fielding_experience[player->position], 200);
            EXPECT_GT(player->internal_running_ratings.speed, 0);
            EXPECT_GT(player->internal_batting_ratings_misc.bunt, 0);
            EXPECT_GT(player->internal_batting_ratings_misc.bunt_for_hit, 0);
            if (player->position == 1) {
                (player->role == 11 ? starters : relievers)++;
                EXPECT_GT(player->internal_pitching_ratings_overall.stuff, 0);
                continue;
            }
            positions.insert(player->position);
            catchers += player->position == 2;
        }
        EXPECT_EQ(team->rosters[ROSTER_ACTIVE][CALIBRATION_ROSTER_SIZE], 0);
        EXPECT_EQ(starters, CALIBRATION_STARTERS);
        EXPECT_EQ(relievers, CALIBRATION_RELIEVERS);
        EXPECT_EQ(catchers, 2);
        EXPECT_EQ(positions, (std::set<int32_t>{2, 3, 4, 5, 6, 7, 8, 9}));
        // The lineup with the designated hitter: eight fielders and him.
        std::set<int32_t> lineup_positions;
        for (int spot = 0; spot < TEAM_LINEUP_SPOTS; ++spot)
            lineup_positions.insert(team->lineups[2][spot].position);
        EXPECT_EQ(lineup_positions, (std::set<int32_t>{2, 3, 4, 5, 6, 7, 8, 9, 10}));
    }
    // Every team plays once on each game day, home and away by turns.
    ASSERT_EQ(game.world->scheduled_games.count, 6 * 12 / 2);
    std::vector<int32_t> games(7), home(7);
    for (int32_t i = 0; i < game.world->scheduled_games.count; ++i) {
        const auto* scheduled = static_cast<const SCHEDULED_GAME*>(game.world->scheduled_games.get(i));
        ++games[scheduled->home_team];
        ++games[scheduled->away_team];
        ++home[scheduled->home_team];
    }
    for (int32_t id = 1; id <= 6; ++id) {
        EXPECT_EQ(games[id], 12) << "team " << id;
        EXPECT_GE(home[id], 4) << "team " << id;
        EXPECT_LE(home[id], 8) << "team " << id;
    }
}

TEST(CalibrationLeagueSetup, FieldersAreGlovesOfTheirPositions)
{
    // The creation's rolls for each man's position, not one glove for all:
    // the gloves differ from man to man, and every field position but first
    // base is fielded better by its own men than by the league's other
    // position players; first base is where the rolls put the weakest
    // gloves.
    CALIBRATION_OPTIONS options;
    options.games = 1;
    const SCRATCH_FOLDER folder("calibration_gloves");
    CALIBRATION_LEAGUE game(folder.path, options);
    for (int32_t position = 2; position <= 9; ++position) {
        SCOPED_TRACE(testing::Message() << "position " << position);
        double own = 0, others = 0;
        int32_t own_count = 0, others_count = 0;
        std::set<int32_t> ratings;
        for (int32_t i = 0; i < game.database->players.count; ++i) {
            const auto* player = static_cast<const PLAYER*>(game.database->players.get(i));
            if (player->position == 1)
                continue;
            // His glove there as if he had always played there.
            const int32_t rating = player->calc_position_rating(true, false, position);
            if (player->position == position) {
                own += rating;
                ++own_count;
                ratings.insert(rating);
            } else {
                others += rating;
                ++others_count;
            }
        }
        ASSERT_GT(own_count, 0);
        ASSERT_GT(others_count, 0);
        if (position == 3)
            EXPECT_LT(own / own_count, others / others_count);
        else
            EXPECT_GT(own / own_count, others / others_count);
        EXPECT_GT(ratings.size(), 10u);
    }
}

TEST(CalibrationLeagueSetup, SameSeedMakesTheSameLeague)
{
    auto stuff_of = [](uint32_t seed) {
        CALIBRATION_OPTIONS options;
        options.seed = seed;
        options.teams = 4;
        options.games = 3;
        const SCRATCH_FOLDER folder("calibration_seed");
        CALIBRATION_LEAGUE game(folder.path, options);
        std::vector<int32_t> values;
        for (int32_t i = 0; i < game.database->players.count; ++i) {
            const auto* player = static_cast<const PLAYER*>(game.database->players.get(i));
            values.push_back(player->internal_pitching_ratings_overall.stuff);
            values.push_back(player->internal_batting_ratings_overall.power);
            values.push_back(player->internal_fielding_ratings.infield_range);
            values.push_back(player->internal_running_ratings.speed);
            values.push_back(player->internal_batting_ratings_misc.bunt);
        }
        for (int32_t i = 0; i < game.world->scheduled_games.count; ++i)
            values.push_back(static_cast<const SCHEDULED_GAME*>(game.world->scheduled_games.get(i))->home_team);
        return values;
    };
    EXPECT_EQ(stuff_of(5), stuff_of(5));
    EXPECT_NE(stuff_of(5), stuff_of(6));
}

TEST(CalibrationTable, ShowsEveryFigureBesideItsCalibratedValue)
{
    CALIBRATION_OPTIONS options;
    options.seed = 9;
    CALIBRATION_FIGURES engine;
    engine.avg = 0.25;
    engine.k_percent = 18.25;
    CALIBRATION_FIGURES calibrated;
    calibrated.avg = 0.2667;
    calibrated.k_percent = 17.49;
    const std::string table = calibration_table(options, engine, calibrated, 2430, 185000, 1.5);
    EXPECT_NE(table.find("seed 9"), std::string::npos) << table;
    EXPECT_NE(table.find("2430 games"), std::string::npos) << table;
    EXPECT_NE(table.find("185000 plate appearances"), std::string::npos) << table;
    EXPECT_NE(table.find("AVG                           0.250        0.267"), std::string::npos) << table;
    EXPECT_NE(table.find("K%                            18.2%        17.5%"), std::string::npos) << table;
    for (const char* row : {"OBP", "SLG", "ERA", "runs per team-game", "BB%", "HR per team-game"})
        EXPECT_NE(table.find(row), std::string::npos) << row;
    EXPECT_NE(table.find("1.50 seconds, 1620 games/s"), std::string::npos) << table;
}

}  // namespace

TEST(CalibrationLeagueSetup, TheRotationsAreFullStartersAgainstTheLeaguesBar)
{
    // Against the bar the league's counted stuff gives, the first draws of
    // the seeds would leave some starters graded below a full starter, and
    // they would pitch every start with part of their stuff: each of them is
    // drawn again. The relievers keep their first draws, and the starters'
    // rates are still the spread's (the mean player test above).
    CALIBRATION_OPTIONS options;
    options.games = 1;
    const SCRATCH_FOLDER folder("calibration_rotations");
    CALIBRATION_LEAGUE game(folder.path, options);
    ASSERT_GT(game.league->avg_rating_stuff, 0);
    int32_t starters = 0, full = 0, relievers_below = 0;
    for (int32_t t = 0; t < game.database->teams.count; ++t) {
        const auto* team = static_cast<const TEAM*>(game.database->teams.get(t));
        for (int32_t slot = 0; slot < CALIBRATION_STARTERS; ++slot) {
            const PLAYER* starter = game.database->get_player(team->pitching_slots[slot]);
            ASSERT_NE(starter, nullptr);
            ++starters;
            full += starter->rate_as_starting_pitcher(game.league->league_id, false) == 4;
        }
    }
    for (int32_t i = 0; i < game.database->players.count; ++i) {
        const auto* player = static_cast<const PLAYER*>(game.database->players.get(i));
        if (player->position == 1 && player->role == 12)
            relievers_below += player->rate_as_starting_pitcher(game.league->league_id, false) < 4;
    }
    EXPECT_EQ(starters, options.teams * CALIBRATION_STARTERS);
    EXPECT_EQ(full, starters);
    // The bar is not so low that every pitcher clears it.
    EXPECT_GT(relievers_below, 0);
}
