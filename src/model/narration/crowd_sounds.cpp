// The crowd's numbers of a watched game and the sound cues the narration
// queues for its next line: the game screen plays a line's cues when it
// shows the line, at volumes that follow the crowd's excitement.

#include <algorithm>

#include "model/game/game.h"
#include "model/narration/narration.h"
#include "model/season/scheduled_game.h"

namespace {

constexpr int32_t MAX_VOLUME = 99;
constexpr int32_t SOUND_MOOD = 0;
constexpr int32_t SOUND_CATCH_BALL = 7;
constexpr int32_t SOUND_HIT_NORMAL = 9;
constexpr int32_t SOUND_HIT_HARD = 10;
constexpr int32_t SOUND_OOH = 11;
constexpr int32_t SOUND_OUT_CALL = 14;
constexpr int32_t SOUND_SAFE_CALL = 15;
constexpr int32_t SOUND_STRIKE_THREE = 16;
constexpr int32_t SOUND_SLIDE = 17;

}  // namespace

int32_t crowd_excitement(const GAME& game)
{
    const SCHEDULED_GAME* scheduled = game.scheduled_game;
    if (!scheduled)
        return 0;
    const int32_t away = scheduled->runs[0], home = scheduled->runs[1];
    const int32_t visitors_lead = away - home, home_lead = home - away;
    const int32_t inning = scheduled->innings;
    const bool home_bats = game.batting_side == 1;
    const bool close = visitors_lead >= -3 && visitors_lead <= 3;
    const bool playoff = scheduled->game_type == GAME_TYPE_PLAYOFF;
    const bool hitless = scheduled->hits[0] == 0;
    const int32_t runners = game.count_runners_on_base();

    // The home side far ahead of the visitors in the ninth calms everything.
    if (inning >= 9 && !home_bats && home_lead > 0 && !(close || playoff))
        return 2 * game.outs + 2;

    int32_t e = 0;
    if (visitors_lead > 2)
        e -= 2;
    if (visitors_lead > 3)
        e -= 3;
    if (visitors_lead > 5)
        e -= 5;
    if (visitors_lead > 10)
        e -= 5;
    if (!playoff) {
        if (home_lead > 5)
            e -= 3;
        if (home_lead > 10)
            e -= 3;
    }
    if (visitors_lead == 0 && inning >= 7 && home_bats)
        e += 3 * (inning - 2) + 2 * runners;
    if (inning >= 9 && visitors_lead > 0 && runners + 1 >= visitors_lead)
        e += 10;
    if (inning >= 6 && !home_bats && hitless)
        e += 7 * (inning - 5);
    if (inning >= 9 && !home_bats && home_lead > 0)
        e += 4 * game.outs + 10;
    return e;
}

void GAME::update_crowd_excitement()
{
    if (!narration_on)
        return;
    GAME_NARRATION& state = narration_state();
    state.excitement = crowd_excitement(*this);
    state.mood = 0;
}

int32_t GAME::excitement_level() const
{
    return crowd_mood + (narration ? narration->excitement : 0);
}

void GAME::add_sound_cue(int32_t kind, int32_t volume, int32_t mood)
{
    if (!narration_on)
        return;
    GAME_PBP_SOUND cue;
    cue.sound = kind;
    cue.volume = std::clamp(volume, 0, MAX_VOLUME);
    cue.crowd_reaction = mood;
    narration_state().pending_sounds.push_back(cue);
}

void GAME::cue_crowd_mood_change(int32_t steps)
{
    add_sound_cue(SOUND_MOOD, 0, steps * (batting_side == 1 ? 8 : 5));
}

void GAME::cue_crowd_ooh()
{
    add_sound_cue(SOUND_OOH, std::max(excitement_level(), 40));
}
void GAME::cue_out_call()
{
    add_sound_cue(SOUND_OUT_CALL, std::max(excitement_level(), 70));
}
void GAME::cue_safe_call()
{
    add_sound_cue(SOUND_SAFE_CALL, std::max(excitement_level(), 70));
}
void GAME::cue_catch_ball()
{
    add_sound_cue(SOUND_CATCH_BALL, std::max(excitement_level(), 70));
}
void GAME::cue_slide()
{
    add_sound_cue(SOUND_SLIDE, std::max(excitement_level(), 70));
}
void GAME::cue_strike_three()
{
    add_sound_cue(SOUND_STRIKE_THREE, std::max(excitement_level(), 70));
}
void GAME::cue_bat_hit(bool hard)
{
    const int32_t volume = std::max(excitement_level(), 80);
    add_sound_cue(hard ? SOUND_HIT_HARD : SOUND_HIT_NORMAL, hard ? volume + 5 : volume);
}

void GAME::queue_short_pbp_sound(int32_t kind, int32_t detail1)
{
    const int32_t e = excitement_level();
    if (kind == 8) {
        add_sound_cue(SOUND_HIT_NORMAL, std::max(e, 80));
        return;
    }
    const bool hard = kind == 9 || (kind >= 11 && kind <= 17) || (kind == 27 && (detail1 == 2 || detail1 == 3));
    if (hard)
        add_sound_cue(SOUND_HIT_HARD, e < 80 ? 85 : e + 5);
}
