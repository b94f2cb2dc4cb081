// Every control of the game screen reports here: the groups are tried in
// order and the first that takes the code ends the call. While a play is
// being written only the settings and the boxes' answers are taken: a tab or
// a decision now would pull the game away under the lines still coming.

#include <algorithm>
#include <cstdlib>

#include "model/database/database.h"
#include "model/game/game.h"
#include "model/narration/game_sound.h"
#include "model/season/scheduled_game.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/game_options.h"
#include "model/world/park.h"
#include "pages/game/game_crowd.h"
#include "pages/game/game_page.h"
#include "pages/game/game_webcast.h"
#include "platform/local_user.h"
#include "platform/message_boxes.h"
#include "platform/sys/pump.h"
#include "pages/inplay_dialogs/widget_dialog.h"
#include "ui/app/app_services.h"
#include "ui/framework/message_box.h"
#include "ui/framework/page_base.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/text_box.h"
#include "ui/framework/widget_choice.h"
#include "ui/panels/player_selections.h"
#include "ui/ui_codes.h"
#include "ui/wm/check_box.h"
#include "ui/wm/menu.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/text_edit.h"

namespace {

// Both ends count as help topics. The same test lets the range through during a pitch question and
// through the player view's block, so a help code always reaches handle_game_control unless a play
// is being written.
bool is_help_topic(int32_t code) { return code >= GAME_HELP_TOPIC_FIRST && code <= GAME_HELP_TOPIC_LAST; }

// The largest size step of each box of the broadcast view, by box number.
int16_t largest_box_size(int32_t box) { return box == 1 ? 4 : box == 2 ? 2 : 1; }

// Boxes are numbered from 1 and widget_state from 0, so box 1 lives in widget_state[0]. A number
// outside 1 to LOCAL_USER_WIDGETS gives null, which each caller tests before it writes.
int16_t* box_size_of(int32_t box)
{
    return box >= 1 && box <= LOCAL_USER_WIDGETS ? &local_user.widget_state[box - 1] : nullptr;
}

// The broadcast view's set by the scheduled start.
int32_t broadcast_coordinate_set(const GAME& game)
{
    // A game without a schedule entry counts as starting at time 0.
    return game_coordinate_set(game.scheduled_game ? game.scheduled_game->time : 0);
}

}  // namespace

// These are the codes handle() still takes while monitor_off is set. A new message box that can
// open during a pitch question needs its answer code here, or its buttons do nothing until
// monitor_off clears.
bool game_box_answer(int32_t code)
{
    return code == MESSAGE_BOX_OK_VALUE || code == PAGE_CODE_DISMISS || code == GAME_CODE_DH_CONFIRMED ||
           code == GAME_CODE_REPLACE_REPLAY || is_help_topic(code);
}

// Returns the WM_RESULT the page acts on. The order matters: the player view reuses some of the
// game's codes and must see them first, and the settings must come before the play_pending gate so
// that they still work while lines are written.
int32_t GAME_PAGE::handle(WM_SCREEN_OBJECT* object, int32_t code, int32_t value)
{
    // While the game asks its question in the middle of a pitch nothing but
    // a box's answer is taken: a tab or a command now could hand the game
    // away under the running play.
    if (monitor_off && !game_box_answer(code))
        return WM_RESULT_NONE;
    // Handled before the groups and the play_pending gate, so it also cuts short a play whose
    // lines are still coming: dismiss_play clears both play_shown and play_pending. The game's
    // current play is ended even if the page had nothing on display.
    if (code == GAME_CODE_DISMISS_PLAY) {
        if (play_shown || play_pending)
            dismiss_play();
        if (game)
            game->end_current_play();
        return WM_RESULT_NONE;
    }
    if (code == MESSAGE_BOX_OK_VALUE || code == PAGE_CODE_DISMISS)
        return WM_RESULT_REMOVE_POPUP;
    // WM_RESULT_NONE is also a normal answer of a code that was handled, so the groups report
    // through this flag whether they took the code.
    bool matched = false;
    if (player_id != 0) {
        const int32_t result = handle_player_view(object, code, value, &matched);
        if (matched)
            return result;
    }
    const int32_t result = handle_settings(object, code, value, &matched);
    if (matched)
        return result;
    // Codes arriving here while a play is pending are dropped, not queued; the user has to press
    // again once the play is gone.
    if (play_pending)
        return WM_RESULT_NONE;
    return handle_game_control(object, code, value);
}

// Takes the codes that mean something else, or nothing, while a player is shown. matched starts
// out true and only the default branch clears it, so a new case counts as handled without further
// work.
int32_t GAME_PAGE::handle_player_view(WM_SCREEN_OBJECT* object, int32_t code, int32_t value, bool* matched)
{
    *matched = true;
    HUMAN_MANAGER* manager = current_database ? current_database->active_human_manager : nullptr;
    switch (code) {
    case GAME_CODE_PROFILE_PANEL:
        profile_stats_mode = widget_choice(object, value);
        request_refresh();
        return WM_RESULT_NONE;
    case GAME_CODE_PLAYER_PANEL:
        player_panel_choice = value;
        request_refresh();
        return WM_RESULT_NONE;
    // In the game views this code goes to set_human_control. With a player shown it adds him to
    // the active manager's list instead; without a database or an active manager only the rebuild
    // happens.
    case GAME_CODE_HUMAN_PITCHING:  // "Shortlist"
        if (manager)
            manager->add_scouted_player(player_id);
        return WM_RESULT_REBUILD_PAGE;
    case GAME_CODE_HUMAN_DEFENSE:  // "Unshortlist"
        if (manager)
            manager->remove_scouted_player(player_id);
        return WM_RESULT_REBUILD_PAGE;
    case GAME_CODE_HUMAN_BASERUNNING:
    case GAME_CODE_CONFIRM_SUBSTITUTIONS:
        // The player panels' own buttons: here they would switch the
        // game's controls the user cannot see.
        return WM_RESULT_NONE;
    default:
        // Everything from GAME_CODE_PLAYER_PANEL_BUTTONS up is swallowed, except help topics and
        // the scout codes, which pass on to the later groups. A setting numbered in that range
        // does not reach handle_settings while a player is shown.
        if (code >= GAME_CODE_PLAYER_PANEL_BUTTONS && !is_help_topic(code) &&
            !(code >= GAME_CODE_SCOUT && code <= GAME_CODE_SCOUT_LAST))
            return WM_RESULT_NONE;
        *matched = false;
        return WM_RESULT_NONE;
    }
}

// Nothing here needs a game: the cases work on the user's settings, the scores box, the replay
// dialogs and the recap switch, and the one use of game is tested first.
int32_t GAME_PAGE::handle_settings(WM_SCREEN_OBJECT* object, int32_t code, int32_t value, bool* matched)
{
    *matched = true;
    switch (code) {
    case GAME_CODE_PAUSE_AFTER_PLAY:
        local_user.pause_after_each_play = widget_checked(object, value) ? 1 : 0;
        return WM_RESULT_NONE;
    case GAME_CODE_CONFIRM_SUBSTITUTIONS:
        local_user.confirm_substitutions = widget_checked(object, value) ? 1 : 0;
        return WM_RESULT_NONE;
    case GAME_CODE_ENLARGE_BOX:
        // The step is capped after the increment: box 2 at step 2 goes to 3 and back to 2. A
        // closed box stands at -1, so enlarging it brings it back at step 0.
        if (int16_t* size = box_size_of(value))
            *size = std::min<int16_t>(int16_t(*size + 1), largest_box_size(value));
        return WM_RESULT_REBUILD_PAGE;
    case GAME_CODE_SHRINK_BOX:
        // Stops at step 0, so shrinking never closes a box, and a box already closed at -1 stays
        // closed.
        if (int16_t* size = box_size_of(value); size && *size > 0)
            --*size;
        return WM_RESULT_REBUILD_PAGE;
    case GAME_CODE_CLOSE_BOX:
        // -1 means closed and is distinct from step 0, the smallest open size. For the out-of-town
        // box monitor_steps reads step 0 as the single-game display whose scores turn by
        // themselves.
        if (int16_t* size = box_size_of(value))
            *size = -1;
        return WM_RESULT_REBUILD_PAGE;
    case GAME_CODE_SCORES_NEXT:
        // Wraps to the first page: with 3 pages, page 2 goes to 0. With no pages it stays 0.
        scores_page = scores_page + 1 >= score_pages.count ? 0 : scores_page + 1;
        // Restarts the rotation interval, so monitor_steps does not turn the page again right
        // after the user did. The redraw itself waits for monitor_steps, which picks up
        // scores_refresh and clears it.
        scores_time = get_tick_count();
        scores_refresh = 1;
        return WM_RESULT_NONE;
    case GAME_CODE_SCORES_BACK:
        // Wraps to the last page: with 3 pages, page 0 becomes 3 and then 2. With no pages the
        // result would be -1, which the max turns into 0.
        if (scores_page < 1)
            scores_page = score_pages.count;
        scores_page = std::max(scores_page - 1, 0);
        scores_time = get_tick_count();
        scores_refresh = 1;
        return WM_RESULT_NONE;
    case GAME_CODE_SCORES_PAUSE:
        scores_rotation_paused = scores_rotation_paused ? 0 : 1;
        scores_refresh = 1;
        return WM_RESULT_NONE;
    case GAME_CODE_RECAP_AS_NEWS:
        recap_as_news = widget_checked(object, value) ? 1 : 0;
        return WM_RESULT_NONE;
    case GAME_CODE_CONFIGURE_SCREEN:
        open_widget_dialog(this);
        return WM_RESULT_NONE;
    case GAME_CODE_SAVE_REPLAY_AS:
        open_save_replay_dialog();
        return WM_RESULT_NONE;
    case GAME_CODE_SAVE_REPLAY_CANCEL:
        return WM_RESULT_REMOVE_POPUP;
    case GAME_CODE_SAVE_REPLAY_OK: {
        KELM_STRING name;
        take_replay_name(object, &name);
        // The first attempt passes false. A yes to the replace question comes back as
        // GAME_CODE_REPLACE_REPLAY and saves again with true, under the name kept in
        // pending_replay_name.
        save_replay_as(name.c_str(), false);
        return WM_RESULT_NONE;
    }
    case GAME_CODE_REPLACE_REPLAY:
        save_replay_as(pending_replay_name.c_str(), true);
        // Cleared only after the save, which is handed this string's own buffer.
        pending_replay_name.set("");
        return WM_RESULT_REMOVE_POPUP;
    case GAME_CODE_RECAP:
        recap_open = recap_open ? 0 : 1;
        // The written page carries the recap once the writer closes.
        if (!recap_open && game)
            game->write_box_score(true);
        return WM_RESULT_REBUILD_PAGE;
    default:
        *matched = false;
        return WM_RESULT_NONE;
    }
}

// The last group, reached only when no play is pending. Codes that work without a game come first;
// everything after the null test may use the game freely.
int32_t GAME_PAGE::handle_game_control(WM_SCREEN_OBJECT* object, int32_t code, int32_t value)
{
    if (is_help_topic(code)) {
        open_help_for_current_screen(code);
        return WM_RESULT_NONE;
    }
    // A tab click is known by its sender, not by its code, so this test must stand before the code
    // comparisons below it.
    if (object && object == frame)
        return choose_tab();
    // The scout's number is the distance from GAME_CODE_SCOUT, starting at 1: GAME_CODE_SCOUT + 2
    // shows scout 2. The agency is kept as -1, outside that range.
    if (code >= GAME_CODE_SCOUT + 1 && code <= GAME_CODE_SCOUT_LAST) {
        shown_scout = code - GAME_CODE_SCOUT;
        return WM_RESULT_REBUILD_PAGE;
    }
    if (code == GAME_CODE_OPEN_PLAYER) {
        game_data_changed = 1;
        return hand_over(1, value, first_team_test(value)) ? WM_RESULT_SWITCH : WM_RESULT_NONE;
    }
    // Player id 0 leaves the player view and brings back the game view last shown.
    if (code == GAME_CODE_RETURN_TO_GAME)
        return hand_over(last_game_view, 0, false) ? WM_RESULT_SWITCH : WM_RESULT_NONE;
    if (code == GAME_CODE_START_GAME)
        return start_game_command();
    if (code == GAME_CODE_CANCEL_GAME)
        return cancel_game();
    if (code == GAME_CODE_SCOUT_AGENCY) {
        shown_scout = -1;
        return WM_RESULT_REBUILD_PAGE;
    }
    if (!game)
        return WM_RESULT_NONE;
    GAME& g = *game;
    GAME_OPTIONS* options = g.options;
    // Both ranges leave out their end codes. GAME_CODE_VISIT_MOUND therefore falls through to its
    // own case in the switch, and GAME_CODE_QUICK_INNING to the quick play test just below.
    if ((code > GAME_CODE_PITCHING_DECISION && code < GAME_CODE_VISIT_MOUND) ||
        (code > GAME_CODE_BATTING_DECISION && code < GAME_CODE_QUICK_INNING)) {
        make_decision(code);
        return WM_RESULT_NONE;
    }
    // Eleven codes in a row, offsets 0 to 10, belong to the quick-to-inning command.
    if ((code >= GAME_CODE_QUICK_TO_INNING && code <= GAME_CODE_QUICK_TO_INNING + 10) ||
        code == GAME_CODE_QUICK_INNING || code == GAME_CODE_QUICK_HALF_INNING || code == GAME_CODE_QUICK_GAME ||
        code == GAME_CODE_QUICK_UNTIL_RISP)
        return quick_play(code);
    // Asked before the switch, so no case below has to repeat the test. The widget may already
    // show the refused choice, hence the refresh.
    if (!game_option_open(g, code, value)) {
        // The panel shows the value the game keeps.
        request_refresh();
        return WM_RESULT_NONE;
    }
    switch (code) {
    case GAME_CODE_RECAP_BODY:
        // A widget without text leaves the stored recap as it was.
        if (const char* text = widget_text(object))
            g.recap_text.set(text);
        return WM_RESULT_NONE;
    case GAME_CODE_RECAP_HEADLINE:
        if (const char* text = widget_text(object))
            g.recap_subject.set(text);
        return WM_RESULT_NONE;
    case GAME_CODE_SHOW_STRATEGY:
        show_strategy = 1;
        request_refresh();
        return WM_RESULT_NONE;
    case GAME_CODE_ONE_PITCH:
        g.sim_one_pitch(0);
        return WM_RESULT_REBUILD_PAGE;
    case GAME_CODE_VISIT_MOUND:
        visit_mound();
        return WM_RESULT_REBUILD_PAGE;
    case GAME_CODE_HUMAN_OFFENSE:
    case GAME_CODE_HUMAN_BASERUNNING:
    case GAME_CODE_HUMAN_PITCHING:
    case GAME_CODE_HUMAN_DEFENSE:
    case GAME_CODE_HUMAN_SUBSTITUTIONS:
        set_human_control(code, value, widget_choice(object, 1));
        return WM_RESULT_NONE;
    case GAME_CODE_BALLPARK:
        if (g.set_option(GAME_OPTION_PARK, widget_choice(object, value)) != GAME_OPTION_SET) {
            // The menu shows the park the game keeps.
            request_refresh();
            return WM_RESULT_NONE;
        }
        // Loaded only after the option was accepted, so g.park is the park now in force. The
        // scheduled start decides between the night pictures and the others.
        g.park->load_pictures(broadcast_coordinate_set(g) == GAME_COORDINATE_SET_NIGHT);
        return WM_RESULT_NONE;
    case GAME_CODE_DESIGNATED_HITTER:
        g.set_option(GAME_OPTION_DESIGNATED_HITTER, widget_choice(object, value) != 0 ? 1 : 0);
        request_refresh();
        return WM_RESULT_NONE;
    case GAME_CODE_PBP_DELAY_MODE:
        local_user.pbp_delay_mode = widget_choice(object, value);
        local_user.update_game_speed_delay();
        request_refresh();
        return WM_RESULT_NONE;
    case GAME_CODE_PBP_FONT_SIZE:
        local_user.pbp_font_size = widget_choice(object, value);
        return WM_RESULT_NONE;
    case GAME_CODE_SHORT_PBP:
        local_user.short_pbp = widget_choice(object, value) == 1;
        return WM_RESULT_NONE;
    case GAME_CODE_BIG_PBP_BOX:
        local_user.big_pbp_box = widget_choice(object, value) == 1;
        // Choosing the big box switches the ball animation off; going back to the small box does
        // not switch it on again.
        if (local_user.big_pbp_box)
            local_user.ball_animation = 0;
        request_refresh();
        return WM_RESULT_NONE;
    case GAME_CODE_ANNOUNCER_PICTURE:
        local_user.hide_announcer_picture = widget_choice(object, value) == 1;
        return WM_RESULT_NONE;
    case GAME_CODE_GAME_SOUND: {
    {
        // One menu sets two switches: 1 is sound only, 2 speech only, 3 both, and any other choice
        // neither.
        const int32_t choice = widget_choice(object, value);
        local_user.game_sound = choice == 1 || choice == 3 ? 1 : 0;
        local_user.game_speech = choice == 2 || choice == 3 ? 1 : 0;
    }
        // The choice takes effect at once: either running sounds are stopped, or the crowd loops
        // get the volumes for the game's present crowd level.
        if (!game_sound_effects_on()) {
            if (game_sound)
                game_sound->stop_all_sounds();
        } else if (GAME_SCREEN_SOUND* sound = game_screen_sound()) {
            const CROWD_LOOP_VOLUMES volumes = crowd_loop_volumes(g.crowd_sound_level);
            sound->set_crowd_volumes(volumes.first, volumes.second);
        }
        request_refresh();
        return WM_RESULT_NONE;
    }
    case GAME_CODE_BALL_ANIMATION:
        local_user.ball_animation = widget_choice(object, value) == 1;
        return WM_RESULT_NONE;
    case GAME_CODE_PBP_SPEED:
        local_user.pbp_speed = widget_choice(object, value);
        local_user.update_game_speed_delay();
        request_refresh();
        return WM_RESULT_NONE;
    case GAME_CODE_PBP_DELAY_MS: {
        const char* text = widget_text(object);
        local_user.pbp_delay_ms = game_delay_ms_from_text(text);
        return WM_RESULT_NONE;
    }
    case GAME_CODE_INFIELD_ALIGNMENT:
        g.set_option(GAME_OPTION_INFIELD_POSITIONING, widget_choice(object, value));
        return WM_RESULT_NONE;
    case GAME_CODE_OUTFIELD_ALIGNMENT:
        g.set_option(GAME_OPTION_OUTFIELD_POSITIONING, widget_choice(object, value));
        return WM_RESULT_NONE;
    case GAME_CODE_WEBCAST_OVERLAY:
        webcast_overlay = std::clamp(widget_choice(object, value), 0, GAME_WEBCAST_OVERLAYS - 1);
        webcast_overlay_choice = webcast_overlay;
        request_refresh();
        return WM_RESULT_NONE;
    case GAME_CODE_SIMULATE_WORLD:
        local_user.simulate_world_in_background = widget_choice(object, value) == 1;
        return WM_RESULT_NONE;
    case GAME_CODE_PLAYER_PHOTOS:
        local_user.show_player_photos = widget_choice(object, value) == 1;
        return WM_RESULT_NONE;
    case GAME_CODE_FIELD_HEADER:
        local_user.show_field_header = widget_choice(object, value) == 1;
        return WM_RESULT_NONE;
    case GAME_CODE_WARMUP_RULE: {
        const uint8_t on = widget_choice(object, value) == 1;
        // Stored as the user's setting and also passed to the running game's options, if it has
        // any.
        local_user.use_warmup_rule = on;
        if (options)
            options->choose_pitcher_warmup(on);
        return WM_RESULT_NONE;
    }
    case GAME_CODE_REPLAY_PBP: {
        // refresh_strategy_commands offers the orders of the current phase, so phase 5 is set just
        // for that call and then put back; otherwise step_pitch_machine would resume at the wrong
        // step. The lines appear when monitor_steps sees replay_requested, and dismiss_play later
        // clears the flag and refreshes the orders again.
        const int32_t phase = pitch_phase;
        pitch_phase = 5;
        refresh_strategy_commands();
        pitch_phase = phase;
        replay_requested = 1;
        return WM_RESULT_NONE;
    }
    case GAME_CODE_CONTINUE:
        // A play on display has to be dismissed first.
        if (play_shown)
            return WM_RESULT_NONE;
        if (g.one_pitch_mode) {
            run_play_loop();
        } else {
            // Lets step_pitch_machine pass its wait in phase 5 once. With pause after each play on
            // and no human side, that phase returns every frame until this flag is set; it is
            // cleared again when the pitch is played.
            continue_once = 1;
            refresh_strategy_commands();
        }
        return WM_RESULT_NONE;
    case GAME_CODE_ONE_PITCH_MODE:
        g.set_option(GAME_OPTION_ONE_PITCH_MODE, g.one_pitch_mode ? 0 : 1);
        // Copied from the game after the call, not from the requested value, so a refused change
        // leaves the default equal to what the game really uses.
        local_user.one_pitch_default = g.one_pitch_mode;
        request_refresh();
        return WM_RESULT_NONE;
    case GAME_CODE_FORCE_RESULT:
        // A refused result plays nothing.
        if (g.force_pitch_result(value) != FORCED_RESULT_SET)
            return WM_RESULT_NONE;
        run_play_loop();
        return WM_RESULT_NONE;
    // The space bar and Enter also end up here, through monitor_steps.
    case GAME_CODE_AT_BAT:
        run_play_loop();
        return WM_RESULT_NONE;
    case GAME_CODE_LEAVE_GAME:
        return leave_game();
    case GAME_CODE_SAVE_AND_LEAVE:
        return save_and_leave();
    case GAME_CODE_LEAVE_REAL_TIME_GAME:
        return leave_real_time_game();
    case GAME_CODE_DH_CONFIRMED: {
        const TEAM* team = g.teams[lineup_team == 1 ? 1 : 0];
        if (!team)
            return WM_RESULT_REMOVE_POPUP;
        // Position 10 is the designated hitter. His slot is looked up when the answer arrives,
        // because the lineup may have changed while the box was open; position_choice is the
        // position he is given.
        for (int32_t slot = 0; slot < 9; ++slot) {
            if (team->game_lineup[slot].position == 10) {
                g.change_lineup_defense(lineup_team == 1 ? 1 : 0, slot, position_choice, true);
                request_refresh();
                break;
            }
        }
        // Nobody is the DH any more (he was replaced meanwhile): nothing
        // to hand over.
        return WM_RESULT_REMOVE_POPUP;
    }
    default:
        // Codes 100 to 110 carry a row number: 103 hands row 3 to change_position. Without a
        // widget there is no choice to read and the code is ignored.
        if (code >= 100 && code <= 110 && object) {
            change_position(code - 100, widget_choice(object, value));
            return WM_RESULT_NONE;
        }
        return WM_RESULT_NONE;
    }
}

// Relies on frame being set, which the caller's sender test guarantees.
int32_t GAME_PAGE::choose_tab()
{
    const int32_t tab = frame->selected_id;
    // The player view's tab ids are not the game views' modes.
    if (game && player_id == 0 && (tab == GAME_MODE_BROADCAST || tab == GAME_MODE_WEBCAST)) {
        // The coordinate set must be chosen before get_location_data is called and before the new
        // view takes over. The webcast has a set of its own; the broadcast view's depends on the
        // scheduled start.
        game->set_option(GAME_OPTION_COORDINATE_SET,
                         tab == GAME_MODE_WEBCAST ? GAME_COORDINATE_SET_WEBCAST : broadcast_coordinate_set(*game));
        game->get_location_data(0, 0);
    }
    // The player id is passed along, so changing tabs in the player view stays with the same
    // player.
    return hand_over(tab, player_id, first_team_test(player_id)) ? WM_RESULT_SWITCH : WM_RESULT_NONE;
}

int32_t GAME_PAGE::handle_callback(WM_SCREEN_OBJECT* object, void*, int32_t value)
{
    if (!object) {
        error_msgbox("GAME_PAGE::handle_callback - invalid object");
        return WM_RESULT_NONE;
    }
    // The page is rebuilt only if store_panel_selection reports that it took the value.
    return store_panel_selection(value) ? WM_RESULT_REBUILD_PAGE : WM_RESULT_NONE;
}
