#pragma once
// Test support for the ground-ball outs: the handler fixture with the home
// side's nine fielders keeping game fielding lines, named after their
// positions, and the error checks made harmless (they still draw once each,
// so scripts keep a place for them).

#include "model/game/engine_settings.h"
#include "model/play/handler_test_support.h"

constexpr int32_t ANY = 0;                 // a draw whose value does not matter
constexpr int32_t TOP = DUVA_RAND_MAX;     // the top of every draw (n, or n + 1 uncapped)
constexpr int32_t DRAW_ONE = 0;            // 1 in every draw

class GroundOutTest : public HandlerTest {
protected:
    void SetUp() override
    {
        HandlerTest::SetUp();
        saved_fielding = engine_settings.percent[GAME_FIELDING_ERROR_FREQUENCY];
        saved_throwing = engine_settings.percent[GAME_THROWING_ERROR_FREQUENCY];
        engine_settings.percent[GAME_FIELDING_ERROR_FREQUENCY] = 0;
        engine_settings.percent[GAME_THROWING_ERROR_FREQUENCY] = 0;
        static const char* const names[10] = {"",      "Pitcher", "Catcher", "First",  "Second",
                                               "Third", "Short",   "Left",    "Centre", "Right"};
        for (int position = 1; position <= 9; ++position) {
            PLAYER* player = game->get_player_at_position(position);
            ASSERT_NE(player, nullptr) << position;
            player->set_last_name(database, names[position]);
            if (!player->game_block.game_fielding_record)
                player->game_block.game_fielding_record = new BASIC_FIELDING_STATS;
            // Able, experienced fielders: every position rates above 0.
            FIELDING_RATINGS& r = player->internal_fielding_ratings;
            r.infield_range = r.infield_arm = r.turn_doubleplay = r.infield_error = 150;
            r.outfield_range = r.outfield_arm = r.outfield_error = 150;
            r.catcher_arm = r.catcher_ability = 150;
            player->fielding_experience[position] = 200;
        }
        game->ball_type = 0;
        game->fielding_difficulty = 0;
        game->ball_hardness = 1;
        game->infield_sector = 5;
        game->infield_depth = 2;
    }

    void TearDown() override
    {
        engine_settings.percent[GAME_FIELDING_ERROR_FREQUENCY] = saved_fielding;
        engine_settings.percent[GAME_THROWING_ERROR_FREQUENCY] = saved_throwing;
        HandlerTest::TearDown();
    }

    // Errors happen again, at the engine's normal frequency.
    void allow_errors()
    {
        engine_settings.percent[GAME_FIELDING_ERROR_FREQUENCY] = saved_fielding;
        engine_settings.percent[GAME_THROWING_ERROR_FREQUENCY] = saved_throwing;
    }

    const BASIC_FIELDING_STATS& line(int position)
    {
        static const BASIC_FIELDING_STATS none;
        PLAYER* player = game->get_player_at_position(position);
        return player && player->game_block.game_fielding_record ? *player->game_block.game_fielding_record : none;
    }
    int putouts(int position) { return line(position).po; }
    int assists(int position) { return line(position).a; }
    int total_assists()
    {
        int n = 0;
        for (int position = 1; position <= 9; ++position)
            n += assists(position);
        return n;
    }

    // The plate appearance's statistics as the season lines took them.
    int batter_at_bats()
    {
        const BASIC_BATTING_STATS* season = game->batter->game_block.game_season_batting_line;
        return season ? season->ab : 0;
    }
    int pitcher_ground_balls()
    {
        const BASIC_PITCHING_STATS* season = game->pitcher->game_block.game_season_pitching_line;
        return season ? season->gb : 0;
    }

    // Nobody plays the position any more (an ejection nobody replaced).
    void empty_position(int position)
    {
        TEAM* team = game->teams[game->fielding_side];
        for (LINEUP_SPOT& spot : team->game_lineup)
            if (spot.position == position)
                spot.position = 0;
        if (position == 1)
            game->side_pitcher[game->fielding_side] = nullptr;
    }

    void set_running(PLAYER* player, uint8_t speed, uint8_t baserunning)
    {
        player->internal_running_ratings.speed = speed;
        player->internal_running_ratings.baserunning = baserunning;
    }

    PLAYER on_first, on_second, on_third;
    int32_t saved_fielding = 100;
    int32_t saved_throwing = 100;
};
