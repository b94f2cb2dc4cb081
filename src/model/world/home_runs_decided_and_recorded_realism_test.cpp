// A thousand seeded games of the calibration league, each day's games
// played here pitch by pitch and the rest of the day left to the day loop:
// the home runs the plate appearances were decided to end in are the home
// runs the batters' lines record.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "model/database/database.h"
#include "model/game/game.h"
#include "model/play/play_codes.h"
#include "model/player/player.h"
#include "model/player/stat_records.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "model/world/day_loop.h"
#include "model/world/engine_calibration.h"
#include "model/world/game_options.h"
#include "model/world/world.h"

namespace {

std::string league_root()
{
    const char* home = std::getenv("DUVA_HOME");
    return std::string(home && home[0] ? home : "/tmp") + "/home_runs_decided_and_recorded";
}

// What the batters' game lines of both sides hold so far.
struct LINE_SUMS {
    int64_t pa = 0;
    int64_t hr = 0;
};

LINE_SUMS line_sums(const GAME& game)
{
    LINE_SUMS sums;
    for (const TEAM* team : game.teams) {
        for (int32_t i = 0; i < team->game_roster_list.count; ++i) {
            const auto* player = static_cast<const PLAYER*>(team->game_roster_list.data[i]);
            const BASIC_BATTING_STATS* line = player ? player->game_block.game_batting_line : nullptr;
            if (line) {
                sums.pa += line->pa;
                sums.hr += line->hr;
            }
        }
    }
    return sums;
}

struct HOME_RUN_COUNTS {
    int64_t plate_appearances = 0;
    int64_t decided = 0;
    int64_t recorded = 0;
    int64_t decided_not_recorded = 0;
    int64_t recorded_not_decided = 0;
};

// Plays the game as the day loop would, one pitch at a time, and counts
// its plate appearances. A ball in play goes to the defence with the
// result it was decided to be, which the defence keeps as the original
// result; a plate appearance that ends without a ball in play leaves the
// mark set before its last pitch.
void play_and_count(SCHEDULED_GAME* scheduled, const CALIBRATION_LEAGUE& calibration, HOME_RUN_COUNTS& counts)
{
    const TEAM* home = calibration.database->get_team(scheduled->home_team);
    ASSERT_NE(home, nullptr);
    GAME_FACTS facts;
    facts.game_type = scheduled->game_type;
    facts.league = calibration.league;
    facts.home_sub_league_id = home->sub_league_id;
    facts.home_park_id = home->park_id;
    GAME_OPTIONS options;
    options.fill(START_IN_BACKGROUND, facts);
    GAME* game = scheduled->create_game(&options);
    ASSERT_NE(game, nullptr);
    if (!game->setup_game()) {
        delete game;
        FAIL() << "a game could not be set up";
    }
    game->start_game();
    for (int32_t pitch = 0; !game->game_over && pitch < 2000; ++pitch) {
        game->original_play_result = -1;
        const LINE_SUMS before = line_sums(*game);
        game->sim_one_pitch(0);
        const LINE_SUMS after = line_sums(*game);
        if (after.pa == before.pa)
            continue;
        EXPECT_EQ(after.pa, before.pa + 1) << "pitch " << pitch;
        const bool decided = game->original_play_result == RESULT_HOME_RUN;
        const bool recorded = after.hr > before.hr;
        ++counts.plate_appearances;
        counts.decided += decided;
        counts.recorded += after.hr - before.hr;
        counts.decided_not_recorded += decided && !recorded;
        counts.recorded_not_decided += recorded && !decided;
    }
    EXPECT_TRUE(game->game_over);
    game->finish_game();
    delete game;
}

TEST(HomeRunsDecidedAndRecorded, AgreeOverAThousandSeededGames)
{
    CALIBRATION_OPTIONS options;  // seed 1
    options.teams = 20;
    options.games = 100;
    HOME_RUN_COUNTS counts;
    int64_t games = 0;
    {
        CALIBRATION_LEAGUE calibration(league_root(), options);
        WORLD* world = calibration.world;
        const int32_t scheduled = world->scheduled_games.count;
        ASSERT_EQ(scheduled, 1000);
        for (int32_t day = 0; day < 200 && calibration.games_played() < scheduled; ++day) {
            for (int32_t i = 0; i < scheduled; ++i) {
                auto* game = static_cast<SCHEDULED_GAME*>(world->scheduled_games.get(i));
                if (is_open_game_of_day(game, world->current_date))
                    play_and_count(game, calibration, counts);
                ASSERT_FALSE(testing::Test::HasFatalFailure());
            }
            // The day's other steps; its games are played already.
            ASSERT_TRUE(advance_world(world, false));
        }
        games = calibration.games_played();
    }
    std::error_code ignored;
    std::filesystem::remove_all(league_root(), ignored);

    ASSERT_EQ(games, 1000);
    ASSERT_GT(counts.plate_appearances, 70000);
    const double decided_rate = double(counts.decided) / double(counts.plate_appearances);
    const double recorded_rate = double(counts.recorded) / double(counts.plate_appearances);
    EXPECT_NEAR(recorded_rate, decided_rate, 0.02 * decided_rate)
        << counts.plate_appearances << " plate appearances: " << counts.decided << " home runs decided, "
        << counts.recorded << " recorded; " << counts.decided_not_recorded << " decided and not recorded, "
        << counts.recorded_not_decided << " recorded and not decided";
}

}  // namespace
