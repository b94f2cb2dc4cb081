/*
 * Builds a game in which the manager's tendencies are neutral, so that a test sees just the factor
 * it changes. SetUp takes the handler game, attaches the fixture's own league, puts each starter
 * in the last batting spot, and derives the position table, the played flags and the bullpen roles
 * from that lineup. The helpers then write straight into game, scheduled and the players' game
 * blocks, which the manager reads when asked. Tests may call TearDown and SetUp themselves to
 * start over, in that order.
 */
#pragma once
// Test support for the computer manager: the handler game with a league
// whose tendencies are neutral, each side's starter on the mound and batting
// ninth, and a bullpen of plain middle relievers the tests recast.

#include <vector>

#include "model/league/league.h"
#include "model/play/handler_test_support.h"
#include "model/team/team_player_roles.h"

class ManagerTest : public HandlerTest {
protected:
    void SetUp() override
    {
        HandlerTest::SetUp();
        league.strategy_relievers = 0;
        league.strategy_closers = 0;
        league.strategy_ph_pitchers = 0;
        league.strategy_ph_position = 0;
        league.strategy_stamina = 0;
        // The game points at a member of the fixture, so a test changes a tendency by writing to
        // league directly.
        game->league = &league;
        for (int side = 0; side < 2; ++side) {
            TEAM* team = game->teams[side];
            PLAYER* starter = game->side_pitcher[side];
            game->side_starting_pitcher[side] = starter;
            // Must come before the position table and the played flags are filled, since both are
            // read from the lineup and have to include the starter.
            team->game_lineup[8] = LINEUP_SPOT{starter->id, 1};
            game->pitcher_spot[side] = 8;
            for (int spot = 0; spot < TEAM_LINEUP_SPOTS; ++spot) {
                const LINEUP_SPOT& entry = team->game_lineup[spot];
                // Positions outside 1 to 10 get no entry, as the position is used as the index.
                if (entry.position >= 1 && entry.position <= 10)
                    team->position_players[entry.position] = entry.player_id;
            }
            for (int32_t i = 0; i < team->game_roster_list.count; ++i) {
                PLAYER* player = roster(side, i);
                clear_pitching_roles(player);
                player->throws = 1;
                player->bats = 1;
                // Men in the batting order count as used, so the manager cannot bring them in a
                // second time.
                if (team->is_in_game_lineup(player->id))
                    player->game_block.game_has_played = 1;
            }
            // Runs after the roster loop, which clears the pitching roles of all players.
            for (PLAYER* reliever : relievers(side)) {
                primary_role(reliever) = 5;
                usage_option(reliever) = 1;
            }
        }
    }

    void TearDown() override
    {
        // Detaches the fixture's league before the base class takes the game down.
        game->league = nullptr;
        HandlerTest::TearDown();
    }

    PLAYER* roster(int side, int32_t i) { return static_cast<PLAYER*>(game->teams[side]->game_roster_list.data[i]); }

    // The side's pitchers outside the five-man rotation, in roster order.
    std::vector<PLAYER*> relievers(int side)
    {
        std::vector<PLAYER*> found;
        TEAM* team = game->teams[side];
        for (int32_t i = 0; i < team->game_roster_list.count; ++i) {
            PLAYER* player = roster(side, i);
            bool rotation = false;
            for (int slot = 0; slot < team->rotation_size; ++slot)
                rotation = rotation || team->pitching_slots[slot] == player->id;
            if (player->position == 1 && !rotation)
                found.push_back(player);
        }
        return found;
    }

    // Position players of the side who are not in the batting order.
    std::vector<PLAYER*> bench(int side)
    {
        std::vector<PLAYER*> found;
        TEAM* team = game->teams[side];
        for (int32_t i = 0; i < team->game_roster_list.count; ++i) {
            PLAYER* player = roster(side, i);
            if (player->position != 1 && !team->is_in_game_lineup(player->id))
                found.push_back(player);
        }
        return found;
    }

    // Only these relievers of the side can come in.
    void keep_only(int side, const std::vector<PLAYER*>& kept)
    {
        // The flag is written both ways, so a later call can bring back a reliever whom an earlier
        // one ruled out.
        for (PLAYER* reliever : relievers(side)) {
            bool keep = false;
            for (PLAYER* k : kept)
                keep = keep || k == reliever;
            reliever->game_block.game_has_played = keep ? 0 : 1;
        }
    }

    void set_cells(int side, int setting, int value)
    {
        // Fills each stage and score cell alike, so the setting holds whatever inning and score
        // the test picks.
        for (auto& stage : game->teams[side]->strategy)
            for (auto& situation : stage)
                situation[setting] = value;
    }

    void score(int innings, int away, int home)
    {
        scheduled->innings = static_cast<uint8_t>(innings);
        scheduled->runs[0] = static_cast<uint8_t>(away);
        scheduled->runs[1] = static_cast<uint8_t>(home);
    }

    // The pitcher's game so far.
    void pitched(PLAYER* p, int pitches, int stamina, int faced, int hits, int runs, int earned, int innings)
    {
        // The lines are opened once; a second call overwrites the figures and adds nothing to
        // them.
        if (!p->game_block.game_pitching_line)
            p->open_game_pitching_lines(scheduled, false);
        BASIC_PITCHING_STATS* line = p->game_block.game_pitching_line;
        line->bf = faced;
        line->ha = hits;
        line->r = runs;
        line->er = earned;
        line->ip = innings;
        p->game_block.game_pitch_count = pitches;
        p->game_block.game_stamina = stamina;
        p->game_block.game_has_played = 1;
    }

    // A reliever on the mound in the side's place of its starter.
    PLAYER* relieve(int side, PLAYER* reliever)
    {
        // Changes the mound alone: the batting order and the position table still hold the
        // starter.
        game->side_pitcher[side] = reliever;
        // The game's current pitcher belongs to the side in the field, so relieving on the batting
        // side must leave it alone.
        if (side == game->fielding_side)
            game->pitcher = reliever;
        game->pitchers_used[side] = 2;
        reliever->game_block.game_position = 1;
        reliever->game_block.game_has_played = 1;
        return reliever;
    }

    LEAGUE league;
};
