// The crowd's numbers of a watched game and the sound cues the narration
// queues for its next line: the game screen plays a line's cues when it
// shows the line, at volumes that follow the crowd's excitement.

#include <algorithm>

#include "model/codes.h"
#include "model/game/game.h"
#include "model/narration/game_sound.h"
#include "model/narration/narration.h"
#include "model/player/player.h"
#include "model/player/stat_records.h"
#include "platform/game_random.h"
#include "model/season/scheduled_game.h"

namespace {

// The limit add_sound_cue clamps to. The player name cue bypasses that method, so its fixed volume
// has to stay within this by itself.
constexpr int32_t MAX_VOLUME = 99;

constexpr int32_t NAME_VOLUME = 90;

// The score terms the crowd reactions read.
struct CROWD_SITUATION {
    // Positive when the visitors are ahead, negative when the home side is. The defaults describe
    // a tied first inning and stand when there is no scheduled game.
    int32_t visitors_lead = 0;
    int32_t inning = 1;
    int32_t runners = 0;
    bool home_bats = false;
    bool close = true;
    bool hitless = false;
    bool bases_loaded = false;
};

// Index 0 of the runs and hits is the visitors, index 1 the home side. hitless therefore means
// that the home pitching has allowed no hit, whichever side is batting now.
CROWD_SITUATION crowd_situation(const GAME& game)
{
    CROWD_SITUATION s;
    s.home_bats = game.batting_side == 1;
    s.runners = game.count_runners_on_base();
    s.bases_loaded = s.runners == 3;
    if (const SCHEDULED_GAME* scheduled = game.scheduled_game) {
        s.visitors_lead = scheduled->runs[0] - scheduled->runs[1];
        s.inning = scheduled->innings;
        s.hitless = scheduled->hits[0] == 0;
    }
    s.close = s.visitors_lead >= -3 && s.visitors_lead <= 3;
    return s;
}

// Each step of the reaction adds 5 to the excitement, within 30 to 80: excitement 40 with c 4
// gives 60, 0 with c 2 is raised to 30, and 70 with c 4 is held at 80.
int32_t reaction_volume(int32_t e, int32_t c)
{
    return std::clamp(e + 5 * c, 30, 80);
}

}  // namespace

// Computes the level from the score, inning, outs and runners without changing the game. The terms
// are independent and add up, and the sum can be negative: early on, visitors eleven runs ahead
// give -15. Without a scheduled game it is 0.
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

    // The deductions are cumulative: visitors ahead by 4 cost 5, by 6 cost 10.
    int32_t e = 0;
    if (visitors_lead > 2)
        e -= 2;
    if (visitors_lead > 3)
        e -= 3;
    if (visitors_lead > 5)
        e -= 5;
    if (visitors_lead > 10)
        e -= 5;
    // A big home lead dulls the crowd by 3 or 6, but not in the playoffs.
    if (!playoff) {
        if (home_lead > 5)
            e -= 3;
        if (home_lead > 10)
            e -= 3;
    }
    // Tied in the ninth with two runners on, this adds 3 * 7 + 4 = 25.
    if (visitors_lead == 0 && inning >= 7 && home_bats)
        e += 3 * (inning - 2) + 2 * runners;
    // The runners plus the batter could at least tie the game, as with two on and three runs
    // behind.
    if (inning >= 9 && visitors_lead > 0 && runners + 1 >= visitors_lead)
        e += 10;
    // Grows by 7 an inning, from 7 in the sixth to 28 in the ninth.
    if (inning >= 6 && !home_bats && hitless)
        e += 7 * (inning - 5);
    // Larger home leads outside the playoffs have returned already, so this covers close or
    // playoff games. It rises from 10 with nobody out to 18 with two out.
    if (inning >= 9 && !home_bats && home_lead > 0)
        e += 4 * game.outs + 10;
    return e;
}

// Stores the level that excitement_level reads, so cues keep using the old value until this runs
// again.
void GAME::update_crowd_excitement()
{
    if (!narration_on)
        return;
    GAME_NARRATION& state = narration_state();
    state.excitement = crowd_excitement(*this);
    state.mood = 0;
}

void GAME::update_crowd_mood()
{
    // The screen's crowd loops move towards the base, this adjustment and
    // the reactions it plays from here on.
    crowd_score_mood = crowd_excitement(*this);
    // Earlier reactions are dropped because the new base already reflects the current situation.
    crowd_reaction = 0;
}

// Uses the stored excitement and does not recompute it; with no narration state only crowd_mood
// counts.
int32_t GAME::excitement_level() const
{
    return crowd_mood + (narration ? narration->excitement : 0);
}

// Cues are kept in the order they are added. The mood adjustment travels with the cue and is not
// applied here. Clamping lets callers add to a volume freely: 97 + 5 ends as 99.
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
    // The volume is 0 because this cue serves to carry the adjustment. A step is worth 8 with the
    // home side batting and 5 otherwise, so -2 steps give -16 or -10.
    add_sound_cue(SOUND_MOOD, 0, steps * (batting_side == 1 ? 8 : 5));
}

void GAME::cue_crowd_ooh()
{
    // A floor of 40 keeps the sound audible with a calm crowd; the calls and plays below use 70.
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

// Kind 8 is the normal contact sound, the listed kinds are hard contact, and others queue nothing.
// Kind 27 also needs detail1 to be 2 or 3.
void GAME::queue_short_pbp_sound(int32_t kind, int32_t detail1)
{
    const int32_t e = excitement_level();
    if (kind == 8) {
        add_sound_cue(SOUND_HIT_NORMAL, std::max(e, 80));
        return;
    }
    const bool hard = kind == 9 || (kind >= 11 && kind <= 17) || (kind == 27 && (detail1 == 2 || detail1 == 3));
    // Gives the same volume as cue_bat_hit(true), at least 85.
    if (hard)
        add_sound_cue(SOUND_HIT_HARD, e < 80 ? 85 : e + 5);
}

// With the home side batting, an out brings groans and boos and returns early. With the visitors
// batting, a strength c is built up and turned into a cheer, light up to 2 and heavy above.
void GAME::cue_crowd_reaction_to_out(int32_t level)
{
    if (!narration_on)
        return;
    const CROWD_SITUATION s = crowd_situation(*this);
    const int32_t e = excitement_level();
    if (s.home_bats) {
        const int32_t deficit = s.visitors_lead;
        if (deficit > 0 && outs == 2 && s.inning >= 9)
            add_sound_cue(SOUND_BOO_HEAVY, std::clamp(e + 15, 30, 80));
        const bool ooh = fielding_difficulty >= 3 || level > 0 ||
                         (s.runners >= 2 && s.inning >= 7 && deficit >= 0 && s.close) ||
                         (outs == 2 && s.bases_loaded) || (outs == 2 && s.runners == deficit);
        if (ooh)
            cue_crowd_ooh();
        if (level >= 2)
            add_sound_cue(SOUND_BOO_HEAVY, std::clamp(e + 15, 30, 80));
        return;
    }
    const bool home_not_behind = s.visitors_lead <= 0;
    int32_t c = 1;
    if (s.inning >= 9 && s.close && home_not_behind)
        c = 4;
    else if (s.inning >= 9 && s.close)
        c = 3;
    else if (s.inning == 8 && s.close && home_not_behind)
        c = 3;
    else if (s.inning >= 6 && s.close)
        c = 2;
    // This reset comes before the bonuses, so visitors eight ahead can still draw a light cheer
    // when there are two outs.
    if (s.visitors_lead > 7)
        c = 0;
    if (outs == 2)
        ++c;
    // In the ninth this sets 4 outright; in earlier innings it adds to what the score gave.
    if (s.hitless) {
        if (s.inning >= 9)
            c = 4;
        else if (s.inning >= 8)
            c += 2;
        else if (s.inning >= 6)
            ++c;
    }
    if (s.bases_loaded)
        ++c;
    if (fielding_difficulty == 3)
        ++c;
    else if (fielding_difficulty >= 4)
        c += 2;
    // The level is added before the cap, so a ninth-inning 4 plus two outs stays 4, and a low
    // enough level can silence the crowd.
    c = std::min(c + level, 4);
    if (c <= 0)
        return;
    add_sound_cue(c <= 2 ? SOUND_CHEER_LIGHT : SOUND_CHEER_HEAVY, reaction_volume(e, c));
}

void GAME::cue_crowd_reaction_to_hit(int32_t level)
{
    if (!narration_on)
        return;
    const CROWD_SITUATION s = crowd_situation(*this);
    const int32_t e = excitement_level();
    int32_t c = level;
    if (s.home_bats) {
        // From the ninth on, the runners need only cover the deficit, and a home lead passes too;
        // in the eighth the home side must not be ahead.
        if (s.inning >= 9 && s.visitors_lead <= s.runners)
            c += 2;
        else if (s.inning >= 8 && s.visitors_lead <= s.runners && s.visitors_lead >= 0)
            c += 1;
        if (s.runners > 0)
            ++c;
        if (s.visitors_lead >= 5)
            --c;
        if (s.visitors_lead >= 10)
            --c;
        // Unlike for outs, a c of zero or less still gives a light cheer at volume 30 or more.
        add_sound_cue(c <= 2 ? SOUND_CHEER_LIGHT : SOUND_CHEER_HEAVY, reaction_volume(e, c));
        return;
    }
    // A visitors' hit counts one step less unless it comes late in a close game.
    if (!(s.inning >= 7 && s.close))
        --c;
    // A pitcher who has given up more earned runs than his full innings.
    if (s.inning > 3 && pitcher) {
        if (const BASIC_PITCHING_STATS* line = pitcher->game_block.game_pitching_line)
            if (line->ip >= 1 && line->er >= line->ip + 1)
                ++c;
    }
    // While the visitors' hit count is still zero, the groan is queued ahead of the boo.
    if (s.inning >= 6 && s.hitless)
        cue_crowd_ooh();
    add_sound_cue(c <= 2 ? SOUND_BOO_LIGHT : SOUND_BOO_HEAVY, reaction_volume(e, c));
}

void GAME::cue_player_name(PLAYER* player)
{
    if (!narration_on || !player)
        return;
    const CROWD_SITUATION s = crowd_situation(*this);
    // Needs a tier of 5 or more as well as a tense moment. The current pitcher is excluded just
    // below.
    bool random = player->get_ability_tier() >= 5 &&
                  (s.close || (s.inning >= 7 && s.runners > 0) || s.bases_loaded);
    if (player == pitcher)
        random = false;
    // Built by hand because add_sound_cue has no way to pass the name text and the two flags.
    GAME_PBP_SOUND cue;
    cue.sound = SOUND_NAME;
    cue.volume = NAME_VOLUME;
    cue.name_flag = 1;
    cue.random_flag = random ? 1 : 0;
    cue.text = player->get_full_name(false).c_str();
    narration_state().pending_sounds.push_back(cue);
    // The rally sound follows the name in the queue and is only for home batters whose cue lacks
    // the random flag.
    if (!s.home_bats || random)
        return;
    const int32_t deficit = s.visitors_lead;
    const bool tight = deficit == 0 || (deficit > 0 && deficit < 6 && s.runners > 0) || (s.close && s.runners > 0);
    bool rally = false;
    // A tight game rallies for certain from the seventh and half the time from the third to the
    // sixth. A failed toss still reaches the next test, where loaded bases are enough.
    if (tight && s.inning >= 3 && (s.inning >= 7 || rand_1_to_n(2) == 1))
        rally = true;
    else if ((s.runners >= 2 && rand_1_to_n(3) == 1) || s.bases_loaded)
        rally = true;
    if (rally)
        add_sound_cue(SOUND_RALLY, std::max(excitement_level(), 60));
}

void GAME::update_crowd_loop_volume()
{
    if (!narration_on || !game_sound)
        return;
    // The first loop moves a third as much as the second: level 60 gives 70 and 55, level 90 gives
    // 80 and 85.
    game_sound->set_volume(GAME_SOUND_CROWD_ONE, crowd_sound_level / 3 + 50);
    game_sound->set_volume(GAME_SOUND_CROWD_TWO, crowd_sound_level - 5);
}

void GAME::stop_game_sounds()
{
    if (game_sound)
        game_sound->stop_all_sounds();
}
