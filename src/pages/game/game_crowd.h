#pragma once
// The crowd noise of the game screen: the crowd level walks one unit at a
// time toward what the game says the crowd feels, faster up than down, and
// the two looping crowd sounds follow it. The screen's sounds go through one
// small interface so that a test can listen without a sound device.

#include <cstdint>

class GAME;
class GAME_PAGE;

// Where the game screen sends its sounds. The program's own plays the game's
// sound set and stays silent while sound is off for the program or the game
// sound option leaves out the effects.
class GAME_SCREEN_SOUND {
public:
    virtual ~GAME_SCREEN_SOUND() = default;
    // A cue's sound of that kind and variant, once.
    virtual void play(int32_t kind, int32_t variant) = 0;
    // A named sample (a player's name), or any of the other sounds with random.
    virtual void play_named(bool random, const char* name) = 0;
    virtual void set_crowd_volumes(int32_t first_loop, int32_t second_loop) = 0;
};

// The sound the screen uses now: null while the program has no sound set.
GAME_SCREEN_SOUND* game_screen_sound();
// Tests listen through their own; null gives the program's back.
void set_game_screen_sound(GAME_SCREEN_SOUND* sound);

constexpr uint32_t CROWD_RISE_MS = 60;
constexpr uint32_t CROWD_FALL_MS = 150;

struct CROWD_LOOP_VOLUMES {
    int32_t first = 0;
    int32_t second = 0;
};
CROWD_LOOP_VOLUMES crowd_loop_volumes(int32_t level);

// What the crowd is heading for: its base, the game situation and the
// excitement of the plays so far.
int64_t crowd_target(const GAME& game);

// One step at the tick count now: when the rise or fall time has passed
// since *step_time, the level moves one unit toward its target and the
// loops' volumes follow. True when the level moved.
bool step_crowd_level(GAME& game, uint32_t* step_time, uint32_t now);

// The same walk for any level and target: the game screen's and the replay
// screen's crowds step alike (their loops' volumes are their own).
bool step_crowd_toward(int32_t* level, int64_t target, uint32_t* step_time, uint32_t now);

// The page's crowd at the tick count now.
void step_crowd_level(GAME_PAGE* page);
