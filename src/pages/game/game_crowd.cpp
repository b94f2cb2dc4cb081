#include "pages/game/game_crowd.h"

#include <algorithm>
#include <climits>

#include "model/game/game.h"
#include "model/narration/game_sound.h"
#include "pages/game/game_page.h"
#include "platform/sys/pump.h"
#include "platform/number_texts.h"

namespace {

// The game's sound set. It checks the program-wide switch itself; the
// effects option is checked here, since the set plays whenever the option
// is not "Disabled" and the screen must stay silent with speech alone.
class PROGRAM_SOUND final : public GAME_SCREEN_SOUND {
public:
    void play(int32_t kind, int32_t variant) override
    {
        if (game_sound && game_sound_effects_on())
            game_sound->play_sound(kind, variant, false);
    }
    void play_named(bool random, const char* name) override
    {
        if (game_sound && game_sound_effects_on())
            game_sound->play_name_sound(random, name);
    }
    void set_crowd_volumes(int32_t first_loop, int32_t second_loop) override
    {
        if (!game_sound || sound_disabled || !game_sound_effects_on())
            return;
        game_sound->set_volume(GAME_SOUND_CROWD_ONE, first_loop);
        game_sound->set_volume(GAME_SOUND_CROWD_TWO, second_loop);
    }
};

PROGRAM_SOUND program_sound;
GAME_SCREEN_SOUND* sound_override = nullptr;

}  // namespace

GAME_SCREEN_SOUND* game_screen_sound()
{
    if (sound_override)
        return sound_override;
    return game_sound ? &program_sound : nullptr;
}

void set_game_screen_sound(GAME_SCREEN_SOUND* sound)
{
    sound_override = sound;
}

CROWD_LOOP_VOLUMES crowd_loop_volumes(int32_t level)
{
    CROWD_LOOP_VOLUMES volumes;
    volumes.first = level / 3 + 50;
    volumes.second = round_to_int(static_cast<double>(level) - 5.0);
    return volumes;
}

int64_t crowd_target(const GAME& game)
{
    // Three stored numbers: their sum may leave the 32-bit range in a damaged
    // game file, and must not wrap into a crowd that walks the other way.
    return int64_t(game.crowd_mood) + game.crowd_score_mood + game.crowd_reaction;
}

bool step_crowd_toward(int32_t* level, int64_t target, uint32_t* step_time, uint32_t now)
{
    const uint32_t wait = *level > target ? CROWD_FALL_MS : CROWD_RISE_MS;
    if (now - *step_time < wait)
        return false;
    *step_time = now;
    if (*level == target)
        return false;
    const int64_t next = *level < target ? int64_t(*level) + 1 : int64_t(*level) - 1;
    *level = static_cast<int32_t>(std::clamp<int64_t>(next, INT32_MIN, INT32_MAX));
    return true;
}

bool step_crowd_level(GAME& game, uint32_t* step_time, uint32_t now)
{
    if (!step_crowd_toward(&game.crowd_sound_level, crowd_target(game), step_time, now))
        return false;
    if (GAME_SCREEN_SOUND* sound = game_screen_sound()) {
        const CROWD_LOOP_VOLUMES volumes = crowd_loop_volumes(game.crowd_sound_level);
        sound->set_crowd_volumes(volumes.first, volumes.second);
    }
    return true;
}

void step_crowd_level(GAME_PAGE* page)
{
    if (page && page->game)
        step_crowd_level(*page->game, &page->crowd_step_time, get_tick_count());
}
