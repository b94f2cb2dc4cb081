// The orders the game screen gives a game it shows: its options, the human
// manager's intents, the mound visit, how the screen steps through a play,
// and the marks the screen's lists and ball draw on. Each checks what the
// game's state allows before it changes anything.

#include <algorithm>
#include <cstdint>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/game/game.h"
#include "model/player/player.h"
#include "model/season/scheduled_game.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/game_options.h"
#include "model/world/park.h"

namespace {

// The bullpen's warm-up steps a mound visit takes.
constexpr int32_t MOUND_VISIT_WARMUP_STEPS = 5;

bool is_flag(int32_t value) { return value == 0 || value == 1; }

}  // namespace

bool GAME::user_may_run_side(int side) const
{
    const TEAM* team = side == 0 || side == 1 ? teams[side] : nullptr;
    if (!team)
        return false;
    const DATABASE* owner = database ? database : current_database;
    const HUMAN_MANAGER* manager = owner ? owner->active_human_manager : nullptr;
    if (!manager)
        return false;
    if (manager->is_commissioner())
        return true;
    // A club is human-run when this game says so or when it is a human's
    // club (a game made for the screen does not fill the game's flag).
    const bool human_run = human_managed[side] || team->human_team;
    return human_run && manager->can_control_team(team->team_id);
}

GAME_OPTION_RESULT GAME::set_option(GAME_OPTION option, int32_t value)
{
    switch (option) {
    case GAME_OPTION_INFIELD_POSITIONING:
    case GAME_OPTION_OUTFIELD_POSITIONING: {
        const bool infield = option == GAME_OPTION_INFIELD_POSITIONING;
        const int32_t last = infield ? POSITIONING_SHIFT_RIGHT : OUTFIELD_DEEP;
        if (value < POSITIONING_NORMAL || value > last)
            return GAME_OPTION_BAD_VALUE;
        if (game_over)
            return GAME_OPTION_GAME_OVER;
        (infield ? infield_positioning : outfield_positioning) = value;
        return GAME_OPTION_SET;
    }
    case GAME_OPTION_ONE_PITCH_MODE:
        if (!is_flag(value))
            return GAME_OPTION_BAD_VALUE;
        one_pitch_mode = uint8_t(value);
        return GAME_OPTION_SET;
    case GAME_OPTION_PARK: {
        // An id no park has leaves the park as it is: the game never plays
        // in no park.
        PARK* chosen = value >= 1 && database ? database->get_park(value) : nullptr;
        if (!chosen)
            return GAME_OPTION_BAD_VALUE;
        if (!awaiting_start)
            return GAME_OPTION_GAME_STARTED;
        if (options)
            options->park_id = value;
        park = chosen;
        return GAME_OPTION_SET;
    }
    case GAME_OPTION_DESIGNATED_HITTER:
        if (!is_flag(value))
            return GAME_OPTION_BAD_VALUE;
        // The lineups are built again for the rule: never under a game
        // that has begun.
        if (!awaiting_start)
            return GAME_OPTION_GAME_STARTED;
        if (options)
            options->use_dh = uint8_t(value);
        use_dh[0] = use_dh[1] = uint8_t(value);
        setup_game();
        return GAME_OPTION_SET;
    case GAME_OPTION_COORDINATE_SET:
        if (value < GAME_COORDINATE_SET_DAY || value > GAME_COORDINATE_SET_WEBCAST)
            return GAME_OPTION_BAD_VALUE;
        coordinate_set = value;
        return GAME_OPTION_SET;
    }
    return GAME_OPTION_BAD_VALUE;
}

FORCED_RESULT GAME::force_pitch_result(int32_t value)
{
    const bool injury = value == FORCED_PITCHING_INJURY;
    const bool error = value == FORCED_FIELDING_ERROR;
    if (!injury && !error && (value < RESULT_STRIKEOUT || value > RESULT_HIT_BY_PITCH))
        return FORCED_RESULT_BAD_VALUE;
    const DATABASE* owner = database ? database : current_database;
    const HUMAN_MANAGER* manager = owner ? owner->active_human_manager : nullptr;
    if (!manager || !manager->is_commissioner())
        return FORCED_RESULT_NOT_COMMISSIONER;
    if (awaiting_start || game_over)
        return FORCED_RESULT_NOT_LIVE;
    if (injury) {
        force_injury = 1;
        return FORCED_RESULT_SET;
    }
    if (error)
        force_error = 1;
    // The plate appearance is decided now: its first pitch must not draw
    // another result over this one.
    if (new_at_bat) {
        delay_happened = 0;
        new_at_bat = 0;
    }
    // An out forced to be an error is drawn as a ground ball first; the
    // ball decides whether it stays on the ground.
    play_result = error ? int32_t(RESULT_GROUND_OUT) : value;
    if (!result_without_ball_in_play(play_result)) {
        decide_batted_ball();
        choose_fielder();
        decide_ball_hardness();
        set_fielding_difficulty();
        choose_support_fielders();
    }
    return FORCED_RESULT_SET;
}

bool GAME::choose_defence_intent(int32_t intent)
{
    if (game_over || intent < DEFENCE_PITCH || intent > DEFENCE_PITCH_OUT)
        return false;
    chosen_defence_intent = intent;
    return true;
}

bool GAME::choose_offence_intent(int32_t intent)
{
    if (game_over || intent < OFFENCE_SWING_AWAY || intent > OFFENCE_RUN_AND_HIT)
        return false;
    chosen_offence_intent = intent;
    return true;
}

bool GAME::visit_mound()
{
    const int side = fielding_side == 1 ? 1 : 0;
    if (awaiting_start || game_over || mound_visited[side])
        return false;
    for (int32_t step = 0; step < MOUND_VISIT_WARMUP_STEPS; ++step)
        advance_warmups(0);
    mound_visited[side] = 1;
    return true;
}

void GAME::set_screen_stepping(bool on)
{
    screen_step = on ? 1 : 0;
    screen_step_human = on ? 1 : 0;
}

bool GAME::begin_quick_play(bool quick)
{
    if (game_over)
        return false;
    auto_play = 1;
    if (quick)
        quick_sim = 1;
    return true;
}

void GAME::end_quick_play()
{
    auto_play = 0;
    quick_sim = 0;
}

bool GAME::take_end_to_show()
{
    if (!game_over || end_shown)
        return false;
    end_shown = 1;
    return true;
}

void GAME::start_ball_at_landing_point()
{
    ball_start_point[0] = landing_point[0];
    ball_start_point[1] = landing_point[1];
}

void GAME::add_crowd_reaction(int32_t amount)
{
    const int64_t excitement = int64_t(crowd_reaction) + amount;
    crowd_reaction = static_cast<int32_t>(std::clamp<int64_t>(excitement, INT32_MIN, INT32_MAX));
}

bool GAME::mark_scheduled_game_played()
{
    if (!game_over || !scheduled_game)
        return false;
    scheduled_game->played = 1;
    return true;
}

bool GAME::mark_lineup_players(int side, PLAYER* shown_pitcher)
{
    if ((side != 0 && side != 1) || !teams[side])
        return false;
    const TEAM& team = *teams[side];
    for (int32_t i = 0; i < team.game_roster_list.count; ++i)
        if (auto* player = static_cast<PLAYER*>(team.game_roster_list.get(i)))
            player->lineup_mark = 0;
    for (int32_t slot = 0; slot < TEAM_LINEUP_SPOTS; ++slot)
        if (PLAYER* player = lineup_player(side, slot))
            player->lineup_mark = 1;
    if (shown_pitcher)
        shown_pitcher->lineup_mark = 1;
    return true;
}
