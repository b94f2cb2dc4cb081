#pragma once
// The controls of the real-time day a manager works from the menu bar and
// the upper strip: pause, speed, the value the bar keeps, the date the run
// stops at, and following one game. The clock restarts with every change of
// pace, so the time the controls were open is not simulated at once.

#include <cstdint>

class CALENDAR_DATE;
class GAME;
class SCHEDULED_GAME;
class WORLD;

// Pauses a running day, or runs a paused one at its speed before the pause
// (speed 1 when there was none).
void toggle_real_time_pause(WORLD& world, uint32_t now);
// The day runs at the speed, which the next pause keeps. False for a
// negative speed, which changes nothing.
bool set_real_time_speed(WORLD& world, int32_t speed, uint32_t now);
// The day's three clocks start again from now.
void restart_real_time_clock(WORLD& world, uint32_t now);
void set_real_time_kept_value(WORLD& world, int32_t value);
// The real-time run goes on to the date.
void set_real_time_target_date(WORLD& world, const CALENDAR_DATE& date);

// The game is shown from now on: played pitch by pitch in the foreground,
// and the side of the manager's club (0: none) in his hands. False, and
// nothing changed, for a game without its schedule entry.
bool follow_game(WORLD& world, GAME& game, int32_t club_id);

// The world's day goes on around the game shown from its first pitch: the
// world watches it, and a day not yet running starts its clock at the
// game's start. False, and nothing changed, for an All-Star game, which
// no day runs around.
bool watch_from_first_pitch(WORLD& world, SCHEDULED_GAME& game);
// An unfinished game the screen leaves goes on in the world's running day,
// played by the computer; the clock stands at the game's time, and no game
// is watched any more. False, and nothing changed, when the day has the
// game already.
bool hand_to_real_time_day(WORLD& world, GAME& game, uint32_t now);
// The screen leaves the watched game of the running day: the computer plays
// it on, and the clock stands at its time.
void leave_watched_game(WORLD& world, GAME& game, uint32_t now);
// The schedule page's webcast follows the game of the id; false, and
// nothing changed, for an id the schedule has no game of.
bool follow_webcast_game(WORLD& world, int32_t game_id);

// The world notes a finished backup: the newest file's stamp, the game date
// and the real date it ran on.
void note_backup(WORLD& world, uint32_t newest_stamp);
// True the first time only: the 'acting as' warning is shown once a world.
bool take_acting_as_warning(WORLD& world);
