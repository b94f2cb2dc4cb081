#include "model/world/real_time_controls.h"

#include "model/game/game.h"
#include "model/season/scheduled_game.h"
#include "model/world/game_options.h"
#include "model/world/world.h"

void toggle_real_time_pause(WORLD& world, uint32_t now)
{
    if (world.rts_speed != 0) {
        world.rts_saved_speed = world.rts_speed;
        world.rts_speed = 0;
    } else {
        world.rts_speed = world.rts_saved_speed != 0 ? world.rts_saved_speed : 1;
    }
    restart_real_time_clock(world, now);
}

bool set_real_time_speed(WORLD& world, int32_t speed, uint32_t now)
{
    if (speed < 0)
        return false;
    world.rts_speed = world.rts_saved_speed = speed;
    restart_real_time_clock(world, now);
    return true;
}

void restart_real_time_clock(WORLD& world, uint32_t now)
{
    world.rts_last_tick = world.rts_last_refresh = world.rts_last_broadcast = now;
}

void set_real_time_kept_value(WORLD& world, int32_t value)
{
    world.rts_kept_value = value;
}

void set_real_time_target_date(WORLD& world, const CALENDAR_DATE& date)
{
    world.latest_date_simulated = date;
}

bool follow_game(WORLD& world, GAME& game, int32_t club_id)
{
    SCHEDULED_GAME* scheduled = game.scheduled_game;
    if (!scheduled)
        return false;
    game.auto_play = 0;
    if (game.options)
        game.options->background_game = 0;
    game.init_crowd_mood();
    world.rts_watched_game = scheduled;
    for (int32_t side = 0; side < 2; ++side) {
        const int32_t team_id = side == 0 ? scheduled->away_team : scheduled->home_team;
        if (club_id <= 0 || team_id != club_id)
            continue;
        game.human_managed[side] = 1;
        game.human_offence_intents[side] = 1;
        game.human_positioning[side] = 1;
        game.human_defence_intents[side] = 1;
        game.human_substitutions[side] = 1;
        game.human_baserunning[side] = 1;
        if (GAME_OPTIONS* options = game.options) {
            options->human_control[side] = 1;
            options->computer_offense[side] = 0;
            options->computer_defense[side] = 0;
            options->computer_pitching[side] = 0;
            options->computer_substitutions[side] = 0;
        }
    }
    return true;
}

void note_backup(WORLD& world, uint32_t newest_stamp)
{
    world.settings.last_backup_stamp = newest_stamp;
    world.settings.last_backup_game_date = world.current_date;
    world.settings.last_backup_real_date.set_to_now();
}

bool take_acting_as_warning(WORLD& world)
{
    if (world.settings.acting_as_warning_shown)
        return false;
    world.settings.acting_as_warning_shown = 1;
    return true;
}
