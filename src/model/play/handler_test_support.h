#pragma once
// Test support: two generated clubs in a game with their lineups, rosters
// and pitchers in place, a ticker that keeps its lines, and a way to script
// the draws a handler makes by their 1..n values.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/database/database_test_support.h"
#include "model/game/game.h"
#include "model/player/player.h"
#include "model/season/scheduled_game.h"
#include "model/team/generated_roster.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/game_random.h"

class HANDLER_TEST_GAME : public GAME {
public:
    void add_ticker_event(int side, const char* text) override
    {
        sides.push_back(side);
        texts.emplace_back(text);
    }
    std::vector<int> sides;
    std::vector<std::string> texts;
};

// The raw value whose draw from 1 to n is k.
inline int32_t raw_draw(int32_t k, int32_t n)
{
    for (int32_t r = 0; r <= DUVA_RAND_MAX; ++r) {
        set_random_script(&r, 1);
        if (rand_1_to_n(n) == k)
            return r;
    }
    set_random_script(nullptr, 0);
    return -1;
}

// Every roster player of both sides rated at each position as a real
// game rates them when it is built, so a manager's search for a
// substitute finds the gloves it would find in play.
inline void rate_game_positions(GAME* game)
{
    for (TEAM* team : game->teams)
        for (int32_t i = 0; team && i < team->game_roster_list.count; ++i) {
            PLAYER* player = static_cast<PLAYER*>(team->game_roster_list.data[i]);
            for (int position = 1; position <= 9; ++position) {
                player->game_block.game_defence_ratings[position] = player->calc_position_rating(true, true, position);
                player->game_block.game_position_ratings[position] = player->calc_position_rating(false, true, position);
            }
        }
}

// The side's first bench player (not a pitcher) can field the position,
// so the manager has someone to send in for it.
inline PLAYER* give_bench_glove(GAME* game, int side, int position)
{
    TEAM* team = game->teams[side];
    for (int32_t i = 0; i < team->game_roster_list.count; ++i) {
        PLAYER* player = static_cast<PLAYER*>(team->game_roster_list.data[i]);
        if (player->position != 1 && !team->is_in_game_lineup(player->id) && !player->game_block.game_has_played) {
            if (position >= 1 && position <= 9)
                player->game_block.game_position_ratings[position] = 60;
            return player;
        }
    }
    return nullptr;
}

// Visitors at bat in the first inning against the home side's starter.
class HandlerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        database = make_current_test_database("Handler.lg");
        // A handler's scripted draws would meet the injury checks' own
        // draws; the injury tests turn them back on.
        database->world->settings.injuries_enabled = 0;
        owned_game = make_game();
        owned_scheduled = std::make_unique<SCHEDULED_GAME>();
        game = owned_game.get();
        game->database = database;
        scheduled = owned_scheduled.get();
        for (int i = 0; i < 2; ++i) {
            TEAM* team = new TEAM("Team", "T", "Nick");
            database->add_team(team);
            give_generated_roster(database, team);
            for (int spot = 0; spot < TEAM_LINEUP_SPOTS; ++spot)
                team->game_lineup[spot] = team->lineups[0][spot];
            team->build_game_roster();
        }
        game->teams[0] = database->get_team(2);
        game->teams[1] = database->get_team(1);
        game->scheduled_game = scheduled;
        game->auto_play = 1;
        scheduled->innings = 1;
        for (int side = 0; side < 2; ++side) {
            for (int spot = 0; spot < TEAM_LINEUP_SPOTS; ++spot)
                if (PLAYER* player = game->lineup_player(side, spot))
                    player->game_block.game_position = game->teams[side]->game_lineup[spot].position;
            game->side_pitcher[side] = database->get_player(game->teams[side]->pitching_slots[0]);
            game->side_pitcher[side]->game_block.game_position = 1;
        }
        game->pitcher = game->side_pitcher[1];
        game->batter = game->lineup_player(0, 0);
        game->batter->set_first_name(database, "Abel");
        game->batter->set_last_name(database, "Batter");
        game->pitcher->set_first_name(database, "Pat");
        game->pitcher->set_last_name(database, "Thrower");
    }

    void TearDown() override
    {
        set_random_script(nullptr, 0);
        owned_game.reset();
        owned_scheduled.reset();
        delete database;
        current_database = nullptr;
    }

    // A fixture whose game counts more of the game's parts gives its own.
    virtual std::unique_ptr<HANDLER_TEST_GAME> make_game() { return std::make_unique<HANDLER_TEST_GAME>(); }

    void script(std::vector<int32_t> raw) { set_random_script(raw.data(), static_cast<int>(raw.size())); }

    PLAYER* batting_player(int spot) { return game->lineup_player(0, spot); }

    DATABASE* database = nullptr;
    std::unique_ptr<HANDLER_TEST_GAME> owned_game;
    std::unique_ptr<SCHEDULED_GAME> owned_scheduled;
    // "po:23 a:6 dp:236 tp:": the positions of the fielding side credited
    // in this game, by counter.
    std::string credits() const
    {
        std::string po = "po:", a = " a:", dp = " dp:", tp = " tp:";
        for (int position = 1; position <= 9; position++) {
            const BASIC_FIELDING_STATS& line = *game->get_player_at_position(position)->game_block.game_fielding_record;
            const std::string n = std::to_string(position);
            po.append(line.po, n[0]);
            a.append(line.a, n[0]);
            dp.append(line.dp, n[0]);
            tp.append(line.tp, n[0]);
        }
        return po + a + dp + tp;
    }

    // Made afresh by every SetUp, so a table of cases may start each case
    // over.
    HANDLER_TEST_GAME* game = nullptr;
    SCHEDULED_GAME* scheduled = nullptr;
};
