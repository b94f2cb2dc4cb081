/*
 * Changes the world's real-time state: running speed, day clock, the game being watched and the
 * sides a person manages. A game is followed with follow_game, which turns its auto play off;
 * hand_to_real_time_day and leave_watched_game turn it back on, move the day clock to that game's
 * own time and clear the watched game. Speed changes and those two hand-overs end by restarting
 * the three real-time stamps from the caller's now. The last functions keep small records in the
 * world and its settings.
 */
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
        // A saved speed of 0, left by set_real_time_speed(0), would keep the world paused, so
        // resuming falls back to 1.
        world.rts_speed = world.rts_saved_speed != 0 ? world.rts_saved_speed : 1;
    }
    restart_real_time_clock(world, now);
}

bool set_real_time_speed(WORLD& world, int32_t speed, uint32_t now)
{
    if (speed < 0)
        return false;
    // Both are set so that a later pause and resume returns to this speed.
    world.rts_speed = world.rts_saved_speed = speed;
    restart_real_time_clock(world, now);
    return true;
}

void restart_real_time_clock(WORLD& world, uint32_t now)
{
    // With all three stamps equal to now, time spent before the change is not counted as elapsed
    // at the new speed.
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
        // Side 0 is away and side 1 home. A club_id of 0 or less matches neither, so the game is
        // followed without a managed side; flags of an unmatched side stay as they were.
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

namespace {

// The running games stand in the order of their clocks, earliest first.
int compare_by_clock(const void* a, const void* b, void*)
{
    const auto* x = static_cast<const GAME*>(a);
    const auto* y = static_cast<const GAME*>(b);
    // Widened to 64 bits before adding, so the sum cannot overflow.
    const int64_t cx = int64_t(x->start_seconds) + x->game_seconds;
    const int64_t cy = int64_t(y->start_seconds) + y->game_seconds;
    return cx < cy ? -1 : cx > cy ? 1 : 0;
}

// Seconds of the day at a start time written HHMM.
int32_t clock_of_start_time(int32_t time) { return ((time / 100) * 60 + time % 100) * 60; }

}  // namespace

bool watch_from_first_pitch(WORLD& world, SCHEDULED_GAME& game)
{
    if (game.game_type == GAME_TYPE_ALL_STAR)
        return false;
    world.rts_watched_game = &game;
    // A day already running keeps its clock; moving it would disturb the games in progress.
    if (!world.rts_running)
        world.rts_clock = clock_of_start_time(game.get_universal_start_time(0));
    return true;
}

bool hand_to_real_time_day(WORLD& world, GAME& game, uint32_t now)
{
    // A game already in the list is refused before anything changes, so it is never added twice
    // here.
    for (int32_t i = 0; i < world.games_in_progress.count; ++i)
        if (world.games_in_progress.get(i) == &game)
            return false;
    game.auto_play = 1;
    world.games_in_progress.add(&game);
    // Adding may break the earliest-first order, so the list is sorted again.
    world.games_in_progress.sort(&compare_by_clock);
    world.rts_watched_game = nullptr;
    world.rts_clock = game.start_seconds + game.game_seconds;
    restart_real_time_clock(world, now);
    return true;
}

void leave_watched_game(WORLD& world, GAME& game, uint32_t now)
{
    game.auto_play = 1;
    world.rts_clock = game.start_seconds + game.game_seconds;
    restart_real_time_clock(world, now);
    world.rts_watched_game = nullptr;
}

bool follow_webcast_game(WORLD& world, int32_t game_id)
{
    // An unknown id leaves the previous webcast choice in place.
    if (!world.get_scheduled_game(game_id))
        return false;
    world.webcast_game_id = game_id;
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
    // Returns true once, then false for as long as the flag stays set.
    if (world.settings.acting_as_warning_shown)
        return false;
    world.settings.acting_as_warning_shown = 1;
    return true;
}
