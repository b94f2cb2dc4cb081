// The game screen's per-frame driver: one phase of a pitch a frame, the
// waits where a human decides, the display of each play and its dismissal,
// the keys, and the hand-over to the box score at the end.

#include <cstring>

#include "model/game/game.h"
#include "model/game/replays.h"
#include "model/narration/game_sound.h"
#include "model/season/scheduled_game.h"
#include "pages/game/game_page.h"
#include "platform/local_user.h"
#include "platform/log_file.h"
#include "platform/sys/input.h"
#include "platform/sys/pump.h"
#include "platform/sys/speech.h"
#include "reports/game_log_page.h"
#include "ui/help/help_page.h"
#include "ui/menus/drop_pages.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/grid.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/screen_object.h"

namespace {

// The typed-key queue stays open while the monitor reads it; every way out
// of the call closes it once.
class KEY_QUEUE_HOLD {
public:
    KEY_QUEUE_HOLD() { open_key_queue(); }
    ~KEY_QUEUE_HOLD() { close_key_queue(); }
    KEY_QUEUE_HOLD(const KEY_QUEUE_HOLD&) = delete;
    KEY_QUEUE_HOLD& operator=(const KEY_QUEUE_HOLD&) = delete;
};

constexpr char DIGIT_KEYS[] = "1234567890";
// A held key fills the queue again while we pump; a bound keeps a stuck key
// from holding the frame.
constexpr int32_t KEY_REPEAT_SWALLOW_LIMIT = 64;
// The rest of an at bat in one frame never takes more steps than this.
constexpr int32_t AT_BAT_STEP_LIMIT = 600;

int32_t side_index(int32_t side) { return side == 1 ? 1 : 0; }

bool human_offense_now(const GAME& game) { return game.human_offence_intents[side_index(game.batting_side)] != 0; }
bool human_pitching_now(const GAME& game) { return game.human_defence_intents[side_index(game.fielding_side)] != 0; }

int32_t next_phase(int32_t phase) { return phase >= 6 ? 1 : phase + 1; }

bool speech_busy()
{
    return gs_tts_engine && gs_tts_engine->is_speaking();
}

}  // namespace

uint32_t game_ticks_since(uint32_t stamp, uint32_t now) { return now - stamp; }

int32_t GAME_PAGE::monitor()
{
    if (monitor_off)
        return 0;
    KEY_QUEUE_HOLD hold;
    return monitor_steps();
}

int32_t GAME_PAGE::monitor_steps()
{
    if ((last_key == VK_F1 || help_requested) && wm_count_shown_popups() == 0) {
        last_key = -1;
        help_requested = 0;
        // The help opens over the game screen, not in the hidden content area.
        WM_SCREEN_OBJECT* parent = WM_AREA_GAME < wm_area_count ? wm_areas[WM_AREA_GAME] : nullptr;
        if (game && game->game_over && recap_open)
            open_help_file("recaps", parent);
        else
            open_help_for_page_id(mode, parent, GAME_PAGE_ID);
        return 0;
    }
    if (!game)
        return 0;
    // Only the broadcast and webcast views run the game.
    if (player_id != 0 || mode > GAME_MODE_WEBCAST || wm_count_shown_popups() > 0)
        return 0;

    if (!play_pending && game->take_end_to_show()) {
        game->write_box_score(true);
        if (!game->write_game_log_file())
            add_to_log_file("game_page", "the game log could not be written");
        make_game_log_page(game->scheduled_game ? game->scheduled_game->game_id : 0);
        if (game_sound)
            game_sound->stop_all_sounds();
        return hand_over(GAME_MODE_BOX_SCORE, 0, false) ? WM_RESULT_SWITCH : WM_RESULT_NONE;
    }
    if (play_shown) {
        run_dismissal_rules();
        return 0;
    }
    if (scores_refresh) {
        scores_refresh = 0;
        refresh_out_of_town_scores();
        return 0;
    }
    const uint32_t now = get_tick_count();
    // Only the single game of the broadcast box turns; the list stays put.
    const bool single_scores = out_of_town_x == 0 && local_user.widget_state[GAME_BOX_OUT_OF_TOWN - 1] == 0;
    if (!scores_rotation_paused && game_ticks_since(scores_time, now) > GAME_SCORES_ROTATION_MS &&
        out_of_town_panel && out_of_town_panel->shown && single_scores) {
        ++scores_page;
        scores_time = now;
        refresh_out_of_town_scores();
    }
    if (replay_requested) {
        const PTRARRAY* lines = game->last_play_lines();
        for (int32_t i = 0; pbp_grid && lines && i < lines->count; ++i) {
            if (const auto* line = static_cast<const GAME_PBP*>(lines->get(i)))
                pbp_grid->add_text_cell(0, i, &pbp_style, line->text.c_str());
        }
        if (pbp_box && !pbp_box->shown)
            pbp_box->show(true);
        if (continue_hint)
            WM_SCREEN_OBJECT::invalidate(continue_hint);
        play_shown = 1;
        key_queue_last_index = -1;
        last_key = -1;
        return 0;
    }
    if (play_pending) {
        // The voice finishes its line before the next one appears.
        if (!speech_busy())
            write_pbp_lines(this, true);
        return 0;
    }
    step_crowd_level(this);
    if (game->game_over)
        return 0;
    if (key_queue_count() > 0) {
        const int32_t pressed = press_typed_digit();
        if (pressed >= 0)
            return pressed;
    }
    if (last_key == VK_SPACE || last_key == VK_RETURN) {
        last_key = -1;
        return handle(at_bat_button, GAME_CODE_AT_BAT, 0);
    }
    step_pitch_machine();
    return 0;
}

// The digit keys press the first ten command buttons; -1 when the typed
// character pressed none.
int32_t GAME_PAGE::press_typed_digit()
{
    const uint8_t typed = get_next_key();
    const char* place = typed ? std::strchr(DIGIT_KEYS, typed) : nullptr;
    if (!place)
        return -1;
    WM_BUTTON* button = command_buttons[place - DIGIT_KEYS];
    // The page's buttons carry their command as user data and their value
    // as callback code (page_event_callback).
    const int32_t command = button ? int32_t(reinterpret_cast<intptr_t>(button->user_data)) : 0;
    if (!button || command == 0 || !button->enabled)
        return -1;
    // A held key repeats: its copies are one press.
    for (int32_t i = 0; i < KEY_REPEAT_SWALLOW_LIMIT; ++i) {
        skip_next_wait = true;
        pump_messages();
        if (key_queue_count() == 0 || key_queue[0] != typed)
            break;
        get_next_key();
    }
    key_queue_last_index = -1;
    last_key = -1;
    return handle(button, command, button->callback_code);
}

void GAME_PAGE::step_pitch_machine()
{
    GAME& g = *game;
    const bool offense = human_offense_now(g);
    const bool pitching = human_pitching_now(g);
    const bool pause = local_user.pause_after_each_play != 0;
    switch (pitch_phase) {
    case 0:
        pitch_phase = 1;
        return;
    case 1:
        g.sim_one_pitch(1);
        request_refresh();
        pitch_phase = 2;
        return;
    case 2:
        g.sim_one_pitch(2);
        // The refresh offers the orders of the phase the page is in: it
        // must see the decision the game now waits for.
        pitch_phase = 3;
        if (pitching)
            refresh_strategy_commands();
        return;
    case 3:
        if (pitching)
            return;  // the pitch command moves on
        g.sim_one_pitch(3);
        pitch_phase = 4;
        if (human_offense_now(g))
            refresh_strategy_commands();
        return;
    case 4:
        if (offense)
            return;  // the batting command moves on
        g.sim_one_pitch(4);
        pitch_phase = 5;
        if (!pitching && !g.auto_play)
            refresh_strategy_commands();
        return;
    case 5:
        if (!offense && !pitching && !g.auto_play && !continue_once && pause)
            return;  // "Continue" moves on
        break;
    default:
        g.sim_one_pitch(pitch_phase);
        g.end_current_play();
        pitch_phase = 1;
        return;
    }

    const bool ended_play = g.sim_one_pitch(5);
    pitch_phase = 6;
    if (g.play_lines.count > 0 && (ended_play || !g.one_pitch_mode || pause || offense || pitching)) {
        refresh_strategy_commands();
        play_pending = 1;
        pbp_line_time = 0;
        continue_once = 0;
    } else if (g.one_pitch_mode && !pause && !offense && !pitching) {
        // A pitch without a play result in one-pitch mode: the rest of the
        // at bat at once.
        g.sim_one_pitch(pitch_phase);
        pitch_phase = 1;
        g.end_current_play();
        g.set_screen_stepping(true);
        refresh_situation();
        for (int32_t step = 0; step < AT_BAT_STEP_LIMIT && !g.game_over; ++step) {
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
            play_pending = 1;
            pbp_line_time = 0;
        }
        g.add_replay_entry();
        pitch_phase = next_phase(pitch_phase);
        g.set_screen_stepping(false);
    }
    continue_once = 0;
}

void GAME_PAGE::run_dismissal_rules()
{
    if (ball_marker && ball_marker->shown)
        step_ball_marker(this);
    if (drag_state.dragging)
        return;
    const int32_t key = last_key;
    last_key = -1;
    if (key != -1) {
        dismiss_play();
        return;
    }
    const GAME& g = *game;
    if (!human_offense_now(g) && !human_pitching_now(g) && !g.auto_play && !local_user.pause_after_each_play &&
        game_ticks_since(pbp_line_time, get_tick_count()) > GAME_PLAY_SHOWN_MS) {
        dismiss_play();
        return;
    }
    if (!(mouse_buttons & MOUSE_BUTTON_LEFT))
        return;
    if (pbp_box) {
        // The rightmost pixels scroll the text.
        const int32_t right = pbp_box->x + pbp_box->width - 1;
        const int32_t bottom = pbp_box->y + pbp_box->height - 1;
        if (mouse_x > right - GAME_PBP_SCROLL_STRIP && mouse_x < right && mouse_y > pbp_box->y && mouse_y < bottom)
            return;
    }
    dismiss_play();
}

void GAME_PAGE::dismiss_play()
{
    play_shown = 0;
    if (continue_hint)
        continue_hint->hide(false, true);
    if (pbp_box)
        pbp_box->hide(false, true);
    if (pbp_grid)
        pbp_grid->clear(true);
    if (replay_requested)
        refresh_strategy_commands();
    replay_requested = 0;
    play_pending = 0;
    pbp_line = -1;
    pbp_line_time = 0;
    key_queue_last_index = -1;
}
