// The commands that move the game: the start with its lineup checks, the
// mound visit, the manager's decisions, the play loop and quick play, and
// who decides for each side.

#include <iterator>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/game/game.h"
#include "model/player/player.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "model/world/game_options.h"
#include "model/world/real_time_controls.h"
#include "model/world/world.h"
#include "pages/game/game_page.h"
#include "platform/local_user.h"
#include "ui/menus/drop_pages.h"
#include "ui/ui_codes.h"
#include "ui/wm/screen_areas.h"

namespace {

// The most pitches one quick-play command plays: far past any game, so a
// game that cannot end never holds the frame for ever.
constexpr int32_t QUICK_PLAY_PITCH_LIMIT = 20000;
constexpr int32_t PLAY_LOOP_STEP_LIMIT = 600;

constexpr const char* PITCHER_COMMENTS[] = {
    "I am perfectly fine... let me pitch, please!",
    "I'm OK Sir, I have some left in me.",
    "I'm tiring a bit at the moment. But I got some strikes left!",
    "Yeah, feeling a bit worn down, your call!",
    "I'm pretty much done, time for the shower.",
    "I'm exhausted! I suggest relieving me.",
    "Get me out of here, I can barely lift my arm!",
};

int32_t next_phase(int32_t phase) { return phase >= 6 ? 1 : phase + 1; }

int32_t inning_of(const GAME& game) { return game.scheduled_game ? game.scheduled_game->innings : 0; }

bool runner_in_scoring_position(const GAME& game) { return game.runner[1] || game.runner[2]; }

int32_t side_of(int32_t value) { return value == 1 ? 1 : 0; }

}  // namespace

const char* GAME_PAGE::pitcher_comment(int32_t fatigue_class)
{
    const int32_t last = int32_t(std::size(PITCHER_COMMENTS)) - 1;
    return PITCHER_COMMENTS[fatigue_class < 0 ? 0 : fatigue_class > last ? last : fatigue_class];
}

int32_t GAME_PAGE::start_game_command()
{
    if (!game)
        return WM_RESULT_NONE;
    for (int side = 0; side < 2; ++side) {
        if (!game->human_substitutions[side])
            continue;
        KELM_STRING text;
        if (const int32_t topic = game->check_start_lineup(side, &text)) {
            show_game_message_box_with_help(topic, this, "ATTENTION!", text.c_str());
            return WM_RESULT_NONE;
        }
    }
    game->start_game();
    SCHEDULED_GAME* scheduled = game->scheduled_game;
    WORLD* world = game->database ? game->database->world : nullptr;
    if (world && scheduled && local_user.simulate_world_in_background)
        watch_from_first_pitch(*world, *scheduled);
    return hand_over(GAME_MODE_BROADCAST, 0, false) ? WM_RESULT_SWITCH : WM_RESULT_NONE;
}

void GAME_PAGE::visit_mound()
{
    GAME& g = *game;
    // He answers as he feels before the bullpen's warm-up of the visit.
    const char* comment = pitcher_comment(g.get_pitcher_tiredness());
    if (g.visit_mound())
        show_game_message_box_with_help(GAME_TOPIC_PITCHER_COMMENT, this, "Pitcher Comment", comment);
}

void GAME_PAGE::make_decision(int32_t code)
{
    GAME& g = *game;
    const bool offense_human = g.human_offence_intents[side_of(g.batting_side)] != 0;
    if (code < GAME_CODE_BATTING_DECISION) {
        const int32_t d = code - GAME_CODE_PITCHING_DECISION;
        if (!g.choose_defence_intent(d))
            return;
        // One pitch at a time, unless the computer bats and the order is
        // one for the whole at bat.
        if (!g.one_pitch_mode || d > 4 || offense_human) {
            g.sim_one_pitch(pitch_phase);
            pitch_phase = next_phase(pitch_phase);
            if (offense_human)
                refresh_strategy_commands();
        } else {
            run_play_loop();
        }
        return;
    }
    const int32_t d = code - GAME_CODE_BATTING_DECISION;
    if (!g.choose_offence_intent(d))
        return;
    if (!g.one_pitch_mode || d == 2) {
        pitch_phase = next_phase(pitch_phase);
        refresh_strategy_commands();
    } else {
        run_play_loop();
    }
}

void GAME_PAGE::run_play_loop()
{
    GAME& g = *game;
    g.set_screen_stepping(true);
    refresh_situation();
    if (pitch_phase < 1)
        pitch_phase = 1;
    for (int32_t step = 0; step < PLAY_LOOP_STEP_LIMIT && !g.game_over; ++step) {
        if (g.sim_one_pitch(pitch_phase))
            break;
        pitch_phase = next_phase(pitch_phase);
        g.end_current_play();
        refresh_situation();
    }
    if (g.play_lines.count > 0) {
        continue_once = 1;
        refresh_strategy_commands();
        continue_once = 0;
        pbp_line_time = 0;
        play_pending = 1;
    }
    g.add_replay_entry();
    pitch_phase = next_phase(pitch_phase);
    g.set_screen_stepping(false);
}

int32_t GAME_PAGE::quick_play(int32_t code)
{
    GAME& g = *game;
    if (g.game_over)
        return WM_RESULT_NONE;
    if (code == GAME_CODE_QUICK_UNTIL_RISP && runner_in_scoring_position(g)) {
        run_play_loop();
        return WM_RESULT_NONE;
    }
    const bool quick_flag =
        code == GAME_CODE_QUICK_UNTIL_RISP || code == GAME_CODE_QUICK_HALF_INNING || code == GAME_CODE_QUICK_INNING;
    if (!g.begin_quick_play(quick_flag))
        return WM_RESULT_NONE;
    const int16_t batting = g.batting_side;
    const int32_t inning = inning_of(g);
    for (int32_t pitch = 0; pitch < QUICK_PLAY_PITCH_LIMIT && !g.game_over; ++pitch) {
        g.sim_one_pitch(0);
        if (g.game_over)
            break;
        bool stop = false;
        switch (code) {
        case GAME_CODE_QUICK_UNTIL_RISP:
            stop = g.batting_side != batting || runner_in_scoring_position(g);
            break;
        case GAME_CODE_QUICK_HALF_INNING:
            stop = g.batting_side != batting;
            break;
        case GAME_CODE_QUICK_INNING:
            stop = inning_of(g) != inning;
            break;
        case GAME_CODE_QUICK_GAME:
            break;
        default:
            stop = inning_of(g) >= code - GAME_CODE_QUICK_TO_INNING;
            break;
        }
        if (stop)
            break;
    }
    // The monitor goes on from the next pitch's start.
    if (!g.game_over) {
        pitch_phase = 1;
        if (code != GAME_CODE_QUICK_GAME) {
            g.sim_one_pitch(1);
            pitch_phase = 2;
        }
    }
    g.end_quick_play();
    g.end_current_play();
    return WM_RESULT_REBUILD_PAGE;
}

void GAME_PAGE::set_human_control(int32_t code, int32_t side_value, int32_t choice)
{
    if (!game || (side_value != 0 && side_value != 1))
        return;
    GAME& g = *game;
    const int side = side_value;
    // Only a club this manager may run changes hands: another manager's
    // club is never taken over from here.
    if (!g.user_may_run_side(side))
        return;
    const uint8_t human = choice != 0 ? 1 : 0;
    int which = SWITCH_OFFENSE;
    uint8_t* live = nullptr;
    switch (code) {
    case GAME_CODE_HUMAN_OFFENSE:
        which = SWITCH_OFFENSE;
        live = &g.human_offence_intents[side];
        break;
    case GAME_CODE_HUMAN_BASERUNNING:
        which = SWITCH_BASERUNNING;
        live = &g.human_baserunning[side];
        break;
    case GAME_CODE_HUMAN_PITCHING:
        which = SWITCH_PITCHING;
        live = &g.human_defence_intents[side];
        break;
    case GAME_CODE_HUMAN_DEFENSE:
        which = SWITCH_DEFENSE;
        live = &g.human_positioning[side];
        break;
    default:
        which = SWITCH_SUBSTITUTIONS;
        live = &g.human_substitutions[side];
        break;
    }
    // The options and the remembered default keep the computer's flag.
    if (g.options)
        g.options->choose_switch(side, which, human ? 0 : 1);
    else
        remember_computer_switch(which, human ? 0 : 1);
    *live = human;
    if (which == SWITCH_SUBSTITUTIONS && !human && g.awaiting_start) {
        g.complete_computer_lineup(side);
        g.choose_starting_pitcher(side);
        request_refresh();
    }
}

void GAME_PAGE::change_position(int32_t slot, int32_t position)
{
    GAME& g = *game;
    const int side = side_of(lineup_team);
    TEAM* team = g.teams[side];
    if (!team || slot < 0 || slot >= TEAM_LINEUP_SPOTS || position < 0 || position > 12)
        return;
    // The menus of a club the user may not run are disabled; a choice that
    // still arrives changes nothing.
    if (!g.user_may_run_side(side)) {
        show_game_box("You are not allowed to control this team.", "Information");
        return;
    }
    if (g.awaiting_start) {
        // The slot that held the position gives it up; an empty slot has no
        // menu and nothing to take.
        if (position > POSITION_DH || team->game_lineup[slot].player_id == 0)
            return;
        team->set_game_lineup_position(position, team->game_lineup[slot].player_id);
    } else if (team->game_lineup[slot].player_id == 0 || team->game_lineup[slot].position != 10 || position == 10) {
        g.change_lineup_defense(side, slot, position, true);
    } else {
        position_choice = int16_t(position);
        show_game_confirm_box(-1, GAME_CODE_DH_CANCELLED, this, GAME_CODE_DH_CONFIRMED, "Attention!",
                              "The DH will take the field and the pitcher will bat in the place of the replaced "
                              "player. You will lose the DH for the remainder of the game. Proceed?");
    }
    game_data_changed = 1;
    mark_all_pages_for_update();
    request_refresh();
}
