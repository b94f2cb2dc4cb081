// Starting, the manager's decisions and the end of a game. The manager,
// replay, crowd and news parts are the least that lets a game be played
// to its end; their subsystems fill them.

#include "model/database/database.h"
#include "model/game/game.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/season/playoff_series.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "model/world/association.h"
#include "model/world/game_options.h"
#include "model/world/world.h"


// Each side's starter is planned and, for a computer-run side, confirmed or
// replaced before any lineup is built: the lineups depend on both starters.
bool GAME::setup_game()
{
    if (!scheduled_game || !teams[0] || !teams[1] || !league || league->deleted)
        return false;
    // A team keeps these from its last game; nothing of it may carry over.
    for (TEAM* team : teams) {
        for (int32_t& slot : team->position_players)
            slot = 0;
        team->game_starting_pitcher_id = 0;
    }
    for (int side = 0; side < 2; side++) {
        pitcher_spot[side] = -1;
        if (!check_rosters(side))
            return false;
        take_planned_starting_pitcher(side);
        const bool human = options && options->human_control[side];
        if (!human)
            choose_starting_pitcher(side);
        if (!human && teams[side]->position_players[1] == 0)
            return false;
    }
    for (int side = 0; side < 2; side++) {
        build_game_lineup(side);
        if (options && options->human_control[side])
            check_human_lineup(side);
        else
            complete_computer_lineup(side);
    }
    init_weather();
    return true;
}

void GAME::start_game()
{
    awaiting_start = 0;
    scheduled_game->innings = 1;
    check_starting_pitcher();
    check_lineup_spots();
    for (int side = 0; side < 2; side++)
        order_index[side] = 0;
    batting_side = 0;
    fielding_side = 1;
    pitcher = side_pitcher[1];
    batter = lineup_player(0, 0);
    if (!batter)
        batter = repair_empty_lineup_spot(0, 0);
    if (batter) {
        // The first batter comes up without a change of batter: he is
        // charged to the starter like every later one.
        batter->game_block.responsible_pitcher = pitcher;
        batter->game_block.batting_inning = 1;
    }
    batter_bats_left = batter_hits_left() ? 1 : 0;
    set_league_baseline();
    new_at_bat = 1;
    leadoff_at_bat = 1;
    compute_attendance();
    init_crowd_mood();
    const WORLD* world = current_database ? current_database->world : nullptr;
    injury_frequency = injury_frequency_factor(world ? world->settings.injury_frequency : 0);
    write_log = (logs_in_scope || !auto_play) && !no_reports ? 1 : 0;
    if (write_log)
        add_log_line(LOG_HALF_INNING_START);
}

void GAME::add_replay_entry() {}
void GAME::sync_day_clock() {}
void GAME::update_crowd_mood() {}

// Incomplete: the players' game lines open with the statistics of the play.
void GAME::enter_pitcher()
{
    if (pitcher)
        pitcher->game_block.game_has_played = 1;
}

void GAME::enter_batter()
{
    if (batter)
        batter->game_block.game_has_played = 1;
}

// Incomplete: the game log keeps its events once the log is built; this
// counts them.
void GAME::add_log_line(int32_t)
{
    log_lines_written++;
}
