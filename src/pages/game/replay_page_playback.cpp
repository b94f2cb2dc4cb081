// The replay screen over time: the monitor puts the entry's lines on screen
// at the play-by-play pace with their sounds, voice and ball flight, waits
// for the user (or 700 ms) and goes on to the next entry; handle carries
// out the bottom bar's moves, the options, the tabs, saving and leaving.
// The pacing, the crowd's walk and the ball's flight are the game screen's
// own routines on this page's fields.

#include <algorithm>
#include <climits>
#include <cstring>
#include <new>
#include <string>

#include "model/database/database.h"
#include "model/game/replays.h"
#include "model/narration/game_sound.h"
#include "model/play/hit_locations.h"
#include "model/world/park.h"
#include "pages/game/game_ball_mark.h"
#include "pages/game/game_crowd.h"
#include "pages/game/game_page.h"
#include "pages/game/game_pbp_output.h"
#include "pages/game/replay_page.h"
#include "platform/folder.h"
#include "platform/game_random.h"
#include "platform/local_user.h"
#include "platform/log_file.h"
#include "platform/message_boxes.h"
#include "platform/number_texts.h"
#include "platform/sys/input.h"
#include "platform/sys/pump.h"
#include "platform/sys/speech.h"
#include "ui/app/app_framework.h"
#include "ui/app/screen_areas.h"
#include "ui/framework/app_hooks.h"
#include "ui/framework/dialog_base.h"
#include "ui/framework/message_box.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/text_entry_dialog.h"
#include "ui/framework/widget_choice.h"
#include "ui/help/help_page.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/check_box.h"
#include "ui/wm/grid.h"
#include "ui/wm/menu.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"
#include "ui/wm/text_edit.h"

namespace {

// Playback is a small state machine on playing, play_shown and pbp_line. The at-bat command in
// handle only sets playing. Later monitor calls run play_lines, which writes the lines as their
// delays pass and sets play_shown after the last. Monitor then waits for a key, click or timeout,
// clears the state with end_play_display and moves entry on. While playing is set, handle refuses
// nearly every command, and since entry points into replay, the two must be given up together.
constexpr int32_t BALL_START_OFFSET = 6;
// Bounds the loop in take_typed_keys, so a key held down, which can refill the queue at each pump,
// cannot keep monitor from returning.
constexpr int32_t KEY_REPEAT_SWALLOW_LIMIT = 64;
// Help topic that show_message puts in when its caller passes 0.
constexpr int32_t TOPIC_DEFAULT = 30000075;

// The typed-key queue stays open while the monitor reads it.
class KEY_QUEUE_HOLD {
public:
    // Tied to scope because monitor returns from many places, and the queue has to be closed on
    // each of them.
    KEY_QUEUE_HOLD() { open_key_queue(); }
    ~KEY_QUEUE_HOLD() { close_key_queue(); }
    // A copy would close the queue a second time.
    KEY_QUEUE_HOLD(const KEY_QUEUE_HOLD&) = delete;
    KEY_QUEUE_HOLD& operator=(const KEY_QUEUE_HOLD&) = delete;
};

void show_if_hidden(WM_SCREEN_OBJECT* object)
{
    if (object && !object->shown)
        object->show(true);
}

void hide_if_shown(WM_SCREEN_OBJECT* object)
{
    if (object && object->shown)
        object->hide(false, true);
}

// Leaves last_key alone. Callers that must also forget the last key reset it themselves.
void empty_key_queue()
{
    while (key_queue_count() > 0)
        get_next_key();
    key_queue_last_index = -1;
}

// Also rules out a null game_sound, which start_crowd_loops dereferences after this test.
bool sound_effects_playing() { return game_sound && !sound_disabled && local_user.game_sound; }

}  // namespace

// ---- Crowd and ball ---------------------------------------------------------------------

int32_t replay_ball_step_interval(int32_t speed_class, int32_t batted_ball_type)
{
    // Only a negative class with a ball type other than 1 keeps this value, 7.
    int32_t interval = 5 + 2;  // only reached by a class the checks let through
    if (speed_class == 0)
        interval = 12 + random_1_to_n(2);
    else if (speed_class == 1)
        interval = 8 + random_1_to_n(2);
    // Comes last so that ball type 1 overrides the slower classes: class 0 with type 1 first gets
    // 12 plus a draw, then 5 plus a new draw.
    if (speed_class >= 2 || batted_ball_type == 1)
        interval = 5 + random_1_to_n(2);
    return interval;
}

void REPLAY_PAGE::set_crowd_volume(int32_t level)
{
    // The program's sound stays silent itself while sound or the effects
    // are off.
    if (GAME_SCREEN_SOUND* sound = game_screen_sound())
        sound->set_crowd_volumes(level, round_to_int(double(level) - REPLAY_CROWD_SECOND_LOOP_OFFSET));
}

void REPLAY_PAGE::start_crowd_loops()
{
    if (!sound_effects_playing())
        return;
    // A loop that still plays (from before a tab change) goes on as it is.
    game_sound->play_sound(GAME_SOUND_CROWD_ONE, crowd_level, true);
    // The second loop starts lower than the first by the same offset that set_crowd_volume keeps
    // between them later.
    game_sound->play_sound(GAME_SOUND_CROWD_TWO, round_to_int(double(crowd_level) - REPLAY_CROWD_SECOND_LOOP_OFFSET),
                           true);
}

void REPLAY_PAGE::step_crowd_level()
{
    if (!entry || !replay)
        return;
    // The target is the entry's mood score on top of the replay's base mood, added in 64 bits so
    // that two large values cannot overflow.
    const int64_t target = int64_t(entry->crowd_score_mood) + replay->crowd_mood;
    // The volume is touched only when the step reports a change of level.
    if (step_crowd_toward(&crowd_level, target, &crowd_step_time, get_tick_count()))
        set_crowd_volume(crowd_level);
}

void REPLAY_PAGE::place_ball_marker()
{
    if (!ball_marker || !field_overlay)
        return;
    // The point is worked out as if the overlay began at 0,0, and the overlay's own position is
    // added afterwards: with the overlay at x 100 and a point at 40, the marker goes to 140. When
    // no point results, the marker stays where it was.
    int16_t x = 0, y = 0;
    if (ball_marker_point(ball_position, field_scale_x, field_scale_y,
                          FIELD_VIEW_RECT{0, 0, field_overlay->width, field_overlay->height}, &x, &y))
        ball_marker->move_to(int16_t(field_overlay->x + x), int16_t(field_overlay->y + y));
}

void REPLAY_PAGE::step_ball_marker()
{
    // An interval of 0 or less means that no flight has been set up.
    if (!entry || !local_user.ball_animation || ball_step_interval <= 0)
        return;
    const int16_t target[2] = {entry->ball_path_x, entry->ball_path_y};
    const int32_t steps = ball_steps_due(&ball_step_time, ball_step_interval, get_tick_count());
    // Nothing moves before a step is due, nor once the ball lies on the entry's path point, so a
    // finished flight costs no redraw.
    if (steps == 0 || (ball_position[0] == target[0] && ball_position[1] == target[1]))
        return;
    // The direction, slope and exact position live in page fields because a flight spans many
    // monitor calls. write_one_line zeroes them when a new flight begins.
    advance_ball(ball_position, target, steps, BALL_FLIGHT{&ball_direction, &ball_slope, &ball_exact_x, &ball_exact_y});
    place_ball_marker();
}

// ---- Monitor ----------------------------------------------------------------------------------

void REPLAY_PAGE::end_play_display()
{
    // Does not change the entry. Moving on is left to the caller.
    hide_if_shown(continue_hint);
    hide_if_shown(pbp_box);
    if (pbp_grid)
        pbp_grid->clear(true);
    play_shown = playing = false;
    // -1 means that no line is written yet, and time 0 lets play_lines write the first line
    // without waiting.
    pbp_line = -1;
    pbp_line_time = 0;
    empty_key_queue();
}

void REPLAY_PAGE::go_to_entry(int32_t index)
{
    const int32_t count = replay ? int32_t(replay->entries.size()) : 0;
    if (count == 0)
        return;
    // Moving past either end stays on the end entry: with 80 entries, index 80 becomes 79. An
    // empty replay leaves index and entry untouched.
    entry_index = std::clamp(index, 0, count - 1);
    entry = replay->entries[size_t(entry_index)].get();
}

int32_t REPLAY_PAGE::monitor()
{
    if (!replay)
        return 0;
    KEY_QUEUE_HOLD hold;
    // The request is cleared before the help opens, or the next pass would open it again.
    if ((last_key == VK_F1 || help_requested) && wm_count_shown_popups() == 0) {
        last_key = -1;
        help_requested = 0;
        WM_SCREEN_OBJECT* parent = WM_AREA_GAME < wm_area_count ? wm_areas[WM_AREA_GAME] : nullptr;
        open_help_for_page_id(tab, parent, REPLAY_PAGE_ID);
        return 0;
    }
    // An open popup halts the play where it stands. The null test on entry here also covers
    // play_lines and write_one_line, which use it unchecked.
    if (tab != REPLAY_TAB_PLAYBACK || wm_count_shown_popups() > 0 || !entry)
        return 0;
    const uint32_t now = get_tick_count();
    // The play is fully written and waits for the user. The ball may still be in flight, so it
    // goes on stepping.
    if (playing && play_shown) {
        if (ball_marker && ball_marker->shown)
            step_ball_marker();
        // The key is taken even if nothing follows from it, so it cannot act again on a later
        // pass.
        const int32_t key = last_key;
        last_key = -1;
        const bool typed = key > 0 || key_queue_count() > 0;
        // By now pbp_line_time holds the moment play_lines ran past the last line, so the wait
        // counts from the finished play.
        const bool timed_out = !local_user.pause_after_each_play && now - pbp_line_time > REPLAY_WAIT_MS;
        // The strip at the box's right edge is left out so that scrolling does not end the play.
        // With the box at x 100, width 400 and a strip of 20, clicks at x below 480 count, at
        // whatever height.
        const bool clicked = pbp_box && (mouse_buttons & MOUSE_BUTTON_LEFT) &&
                             mouse_x < pbp_box->x + pbp_box->width - REPLAY_PBP_SCROLL_STRIP;
        if (typed || timed_out || clicked) {
            end_play_display();
            // The next entry is shown but not played, because end_play_display has just cleared
            // playing.
            go_to_entry(entry_index + 1);
            request_refresh();
        }
        return 0;
    }
    if (playing) {
        play_lines();
        return 0;
    }
    // Between plays the crowd still drifts towards the level of the entry on screen.
    step_crowd_level();
    return take_typed_keys();
}

// Returns what handle returned for the key's command, so a key press has the same effect on the
// page as a click on the button.
int32_t REPLAY_PAGE::take_typed_keys()
{
    if (key_queue_count() > 0) {
        const uint8_t typed = get_next_key();
        // user_data carries the command number itself, cast to a pointer. It is never
        // dereferenced.
        const int32_t command = hot_key_button ? int32_t(reinterpret_cast<intptr_t>(hot_key_button->user_data)) : 0;
        if (typed == '1' && command != 0) {
            // A held key repeats: its copies are one press.
            for (int32_t i = 0; i < KEY_REPEAT_SWALLOW_LIMIT && key_queue_count() > 0; ++i) {
                // Pumping first brings repeats still waiting as messages into the queue, where the
                // next test can see them.
                pump_messages();
                // Looks at the first key without taking it, so a different key ends the loop.
                if (key_queue_count() == 0 || key_queue[0] != '1')
                    break;
                get_next_key();
            }
            // Drops whatever else was typed, including the key that ended the loop. last_key is
            // cleared too, so the same press does not count again.
            empty_key_queue();
            last_key = -1;
            return handle(hot_key_button, command, 0);
        }
    }
    // Space and Enter stand for the at-bat button.
    if (last_key == VK_SPACE || last_key == VK_RETURN) {
        last_key = -1;
        return handle(at_bat_button, REPLAY_CODE_AT_BAT, 0);
    }
    return 0;
}

void REPLAY_PAGE::write_one_line(const GAME_PBP& line)
{
    add_pbp_line_row(pbp_grid, pbp_line, &pbp_style, line);
    speak_pbp_line(line);
    GAME_SCREEN_SOUND* sound = game_screen_sound();
    const bool mark = ball_marker && field_box && local_user.ball_animation;
    for (const GAME_PBP_SOUND& cue : line.cues) {
        // The reaction counts even for a cue without a sound, so it stands before the sound test.
        entry->add_crowd_reaction(cue.crowd_reaction);
        if (cue.sound > 0)
            play_pbp_cue(sound, cue);
        // The first batted-ball cue starts the flight. Later ones find the marker shown and leave
        // the flight running.
        if (mark && pbp_is_batted_ball_cue(cue.sound) && !ball_marker->shown) {
            if (auto* text = dynamic_cast<WM_SCRIPT*>(ball_marker))
                text->set_text(ball_marker_label(entry->ball_in_foul_territory != 0, entry->ball_type), false);
            ball_marker->show(true);
            ball_slope = ball_exact_x = ball_exact_y = 0.0;
            ball_step_time = 0;
            ball_direction = 0;
            const PARK_COORDINATES* points = park ? &park->day : nullptr;
            // The flight starts at home plate, less the offset: a plate at 300 gives 294. Without
            // a park both coordinates start at -6.
            ball_position[0] = int16_t((points ? points->ball_x[HIT_LOCATION_HOME_PLATE] : 0) - BALL_START_OFFSET);
            ball_position[1] = int16_t((points ? points->ball_y[HIT_LOCATION_HOME_PLATE] : 0) - BALL_START_OFFSET);
            // step_ball_marker does nothing until this is positive.
            ball_step_interval = replay_ball_step_interval(entry->ball_hardness, entry->ball_type);
            place_ball_marker();
        }
    }
}

void REPLAY_PAGE::play_lines()
{
    const int32_t count = int32_t(entry->lines.size());
    // Null before the first line and after the last.
    const GAME_PBP* shown = pbp_line >= 0 && pbp_line < count ? &entry->lines[size_t(pbp_line)] : nullptr;
    // The :: reaches the free function, since the field of the same name hides it here. The delay
    // belongs to the line now on screen, not to the one coming next.
    pbp_line_delay = uint32_t(::pbp_line_delay(shown, local_user.pbp_delay_mode, local_user.pbp_delay_ms));
    step_crowd_level();
    if (ball_marker && ball_marker->shown)
        step_ball_marker();
    // Before the first line of a play with ball flight, the compact player boxes take the place of
    // the full ones.
    if (pbp_line == -1 && ball_marker && field_box && local_user.ball_animation) {
        for (WM_SCREEN_OBJECT* box : full_player_boxes)
            hide_if_shown(box);
        for (WM_SCREEN_OBJECT* box : compact_player_boxes)
            show_if_hidden(box);
    }
    const uint32_t now = get_tick_count();
    // Time 0 marks a fresh play and skips the wait. With a delay of 1000 and a line written at
    // 5000, tick 6000 still waits and 6001 writes the next.
    if (now - pbp_line_time <= pbp_line_delay && pbp_line_time != 0)
        return;
    pbp_line++;
    pbp_line_time = now;
    // An entry without lines ends here on its first call. Tested with >= because the instant
    // branch leaves pbp_line at count: with 3 lines it stops at 3 and the next call makes it 4.
    if (pbp_line >= count) {
        show_if_hidden(continue_hint);
        play_shown = true;
        // Keys pressed while the lines were being written must not cut the wait short.
        empty_key_queue();
        last_key = -1;
        return;
    }
    if (pbp_line_delay == 0) {
        // "Instant": the whole at bat at once, silent, the mark on its spot.
        const bool mark = ball_marker && field_box && local_user.ball_animation;
        for (; pbp_line < count; ++pbp_line) {
            const GAME_PBP& line = entry->lines[size_t(pbp_line)];
            add_pbp_line_row(pbp_grid, pbp_line, &pbp_style, line);
            speak_pbp_line(line);
            for (const GAME_PBP_SOUND& cue : line.cues)
                if (mark && pbp_is_batted_ball_cue(cue.sound)) {
                    if (auto* text = dynamic_cast<WM_SCRIPT*>(ball_marker))
                        text->set_text(ball_marker_label(entry->ball_in_foul_territory != 0, entry->ball_type), false);
                    ball_marker->show(true);
                    // The ball is put straight on its end point, so step_ball_marker later finds
                    // it arrived and does not move it.
                    ball_position[0] = entry->ball_path_x;
                    ball_position[1] = entry->ball_path_y;
                    place_ball_marker();
                }
        }
    } else {
        write_one_line(entry->lines[size_t(pbp_line)]);
    }
    if (pbp_grid)
        pbp_grid->scroll_to_top();
    // The box appears only after its first row has been added.
    if (pbp_box && !pbp_box->shown) {
        pbp_box->show(true);
        // The box shows its children with it; the hint asks for a key only
        // once the whole at bat is written.
        hide_if_shown(continue_hint);
    }
}

// ---- Commands --------------------------------------------------------------------------------

int32_t REPLAY_PAGE::handle(WM_SCREEN_OBJECT* object, int32_t code, int32_t value)
{
    // The replay is gone once change_tab or leave has given it up.
    if (!replay)
        return WM_RESULT_NONE;
    // This command and the next stand before the playing test so that they work during a play.
    if (code == REPLAY_CODE_CONTINUE) {
        end_play_display();
        return WM_RESULT_NONE;
    }
    if (code == REPLAY_CODE_PAUSE_AFTER_PLAY) {
        local_user.pause_after_each_play = widget_checked(object, value) ? 1 : 0;
        return WM_RESULT_NONE;
    }
    // A running or shown play holds every other command off: a move now
    // would change the entry under the lines being written.
    if (playing)
        return WM_RESULT_NONE;
    // The tab frame is known by the object alone, whatever code it sends.
    if (object && object == frame)
        return change_tab();
    // Needed because options return WM_RESULT_NONE as well, so the result cannot tell whether the
    // code was one of them.
    bool matched = false;
    const int32_t result = handle_option(object, code, value, &matched);
    if (matched)
        return result;
    switch (code) {
    case REPLAY_CODE_AT_BAT:
        // Only arms the play. The lines are written by later monitor calls, starting from line -1
        // and time 0.
        playing = true;
        pbp_line = -1;
        pbp_line_time = 0;
        return WM_RESULT_REBUILD_PAGE;
    case REPLAY_CODE_HALF_INNING:
        go_to_entry(replay_next_half_index(*replay, entry_index));
        return WM_RESULT_REBUILD_PAGE;
    case REPLAY_CODE_INNING:
        go_to_entry(replay_next_inning_index(*replay, entry_index));
        return WM_RESULT_REBUILD_PAGE;
    case REPLAY_CODE_LEAVE:
        return leave();
    case REPLAY_CODE_SAVE_AS:
        open_name_dialog();
        return WM_RESULT_NONE;
    case REPLAY_CODE_SAVE_OK: {
        std::string name;
        // Reads the name and removes the dialog itself, so no popup removal is asked for below.
        take_typed_name(object, &name);
        save_replay_as(name.c_str(), false);
        return WM_RESULT_NONE;
    }
    case REPLAY_CODE_REPLACE:
        // The name dialog is gone by now, so the name comes from pending_name, kept when the
        // question was asked.
        save_replay_as(pending_name.c_str(), true);
        pending_name.clear();
        return WM_RESULT_REMOVE_POPUP;
    case REPLAY_CODE_SAVE_CANCEL:
        // Without this, open_name_dialog would take the dialog for still open and refuse a new
        // one.
        name_dialog = nullptr;
        return WM_RESULT_REMOVE_POPUP;
    case MESSAGE_BOX_OK_VALUE:
    case PAGE_CODE_DISMISS:
        return WM_RESULT_REMOVE_POPUP;
    default:
        break;
    }
    // The distance from the base is the jump number: base plus 3 passes 3. The base itself is no
    // jump.
    if (code > REPLAY_CODE_JUMP && code <= REPLAY_CODE_JUMP + 9) {
        go_to_entry(replay_jump_index(*replay, code - REPLAY_CODE_JUMP));
        return WM_RESULT_REBUILD_PAGE;
    }
    if (code >= GAME_HELP_TOPIC_FIRST && code <= GAME_HELP_TOPIC_LAST)
        app_open_help_for_current_screen(code);
    return WM_RESULT_NONE;
}

int32_t REPLAY_PAGE::handle_option(WM_SCREEN_OBJECT* object, int32_t code, int32_t value, bool* matched)
{
    *matched = true;
    switch (code) {
    case REPLAY_CODE_PLAYER_PHOTOS:
        local_user.show_player_photos = widget_choice(object, value) == 1;
        return WM_RESULT_NONE;
    case REPLAY_CODE_FIELD_HEADER:
        local_user.show_field_header = widget_choice(object, value) == 1;
        return WM_RESULT_NONE;
    case REPLAY_CODE_GAME_SOUND: {
        const int32_t choice = widget_choice(object, value);
        // Choice 1 is sound alone, 2 speech alone, 3 both, and other values switch both off.
        local_user.game_sound = choice == 1 || choice == 3 ? 1 : 0;
        local_user.game_speech = choice == 2 || choice == 3 ? 1 : 0;
        if (!local_user.game_sound) {
            if (game_sound)
                game_sound->stop_all_sounds();
        } else {
            // The loops start again from the base mood, and step_crowd_level then walks towards
            // the entry's own level.
            crowd_level = replay->crowd_mood;
            start_crowd_loops();
        }
        request_refresh();
        return WM_RESULT_NONE;
    }
    case REPLAY_CODE_BALL_ANIMATION:
        local_user.ball_animation = widget_choice(object, value) == 1;
        return WM_RESULT_NONE;
    case REPLAY_CODE_BIG_PBP_BOX:
        local_user.big_pbp_box = widget_choice(object, value) == 1;
        // Choosing the big box switches the ball animation off. Going back to the small box does
        // not restore it.
        if (local_user.big_pbp_box)
            local_user.ball_animation = 0;
        request_refresh();
        return WM_RESULT_NONE;
    case REPLAY_CODE_PBP_SPEED:
        local_user.pbp_speed = widget_choice(object, value);
        // Called after the new setting is stored.
        local_user.update_game_speed_delay();
        request_refresh();
        return WM_RESULT_NONE;
    case REPLAY_CODE_PBP_DELAY_MODE:
        local_user.pbp_delay_mode = widget_choice(object, value);
        local_user.update_game_speed_delay();
        request_refresh();
        return WM_RESULT_NONE;
    case REPLAY_CODE_PBP_DELAY_MS: {
        const auto* edit = dynamic_cast<const WM_TEXT_EDIT*>(object);
        local_user.pbp_delay_ms = game_delay_ms_from_text(edit ? edit->get_text() : nullptr);
        return WM_RESULT_NONE;
    }
    default:
        *matched = false;
        return WM_RESULT_NONE;
    }
}

int32_t REPLAY_PAGE::change_tab()
{
    const int32_t chosen = frame ? frame->selected_id : tab;
    // Each tab is a new page on the same replay and entry, so the place in the game survives the
    // change.
    auto* next = new (std::nothrow) REPLAY_PAGE(replay, entry_index, chosen);
    if (!next) {
        // The replay stays this page's, which goes on showing it.
        add_to_log_file("REPLAY_PAGE", "the page of the tab could not be made", true);
        return WM_RESULT_NONE;
    }
    // Two pages must not own one replay. With null here, monitor and handle of this page do
    // nothing more.
    replay = nullptr;  // the next page's from here on
    return adopt_opened_page(next, "REPLAY_PAGE") ? WM_RESULT_SWITCH : WM_RESULT_NONE;
}

int32_t REPLAY_PAGE::leave()
{
    if (game_sound)
        game_sound->stop_all_sounds();
    // The page owns the replay, and entry points into it, so both pointers are cleared with the
    // delete.
    delete replay;
    replay = nullptr;
    entry = nullptr;
    close_game_screen();
    return WM_RESULT_REBUILD_PAGES;
}

// ---- Saving under a name -----------------------------------------------------------------

void REPLAY_PAGE::open_name_dialog()
{
    // One name dialog at a time.
    if (name_dialog)
        return;
    auto* dialog = new (std::nothrow) ENTER_TEXT_DIALOG(
        &wm_skin, "Please enter the desired name of the file...", nullptr, "Name:", "", int32_t(REPLAY_TYPED_NAME_MAX),
        ENTER_TEXT_NEEDED, DIALOG_BUTTON_LAYOUT{"OK", REPLAY_CODE_SAVE_OK, 0, DIALOG_BUTTON_POSITIVE},
        DIALOG_BUTTON_LAYOUT{"Cancel", REPLAY_CODE_SAVE_CANCEL, 0, DIALOG_BUTTON_NEGATIVE}, &page_event_callback, 0);
    if (!dialog)
        return;
    name_dialog = dialog;
    add_screen_object(false, dialog);
    dialog->show(true);
}

void REPLAY_PAGE::take_typed_name(WM_SCREEN_OBJECT* source, std::string* out)
{
    if (name_dialog) {
        *out = name_dialog->get_text();
        wm_remove_popup(nullptr, name_dialog, true);
        name_dialog = nullptr;
        return;
    }
    // Used when no dialog is remembered. If the source is no such dialog either, the name stays as
    // the caller made it.
    if (const auto* dialog = dynamic_cast<const ENTER_TEXT_DIALOG*>(source))
        *out = dialog->get_text();
}

// True only when the file was written. False also covers the case where the replace question has
// been put and the save is still to come.
bool REPLAY_PAGE::save_replay_as(const char* typed, bool replace)
{
    KELM_STRING file_name;
    if (!replay_file_name_from_user(typed, &file_name)) {
        show_message(0,
                     "Please enter a plain file name of at most 32 characters, without folders (no \"/\", \"\\\" or "
                     "\"..\").",
                     "Information");
        return false;
    }
    const FOLDER* folder = current_database ? current_database->replays_folder : nullptr;
    if (!folder) {
        show_message(0, "There is no replay folder to save into.", "Error");
        return false;
    }
    if (!replace && folder->file_exists(file_name.c_str())) {
        // Keeps the text as typed, so the second call checks it again. That call sets replace and
        // skips this branch, which matters because typed then points into pending_name.
        pending_name = typed;
        show_game_confirm_box(-1, PAGE_CODE_DISMISS, nullptr, REPLAY_CODE_REPLACE, "Attention!",
                              "A replay of this name exists already. Replace it?");
        return false;
    }
    wm_close_dialogs();
    // The saved replay keeps its box score when the league's pages go.
    if (replay->extra_text.length() == 0) {
        KELM_STRING page;
        // A box score that cannot be read does not stop the save.
        if (read_game_box_page(replay->game_id, &page))
            replay->extra_text.set(page.c_str());
    }
    if (!save_replay_file(*replay, file_name.c_str(), true)) {
        show_message(0, "The replay could not be saved.", "Error");
        return false;
    }
    const std::string text = std::string("File saved as:\n") + folder->get_file_path(file_name.c_str());
    show_message(0, text.c_str(), "Information");
    return true;
}

void REPLAY_PAGE::show_message(int32_t help_id, const char* text, const char* title)
{
    show_game_message_box_with_help(help_id ? help_id : TOPIC_DEFAULT, nullptr, title, text);
}
