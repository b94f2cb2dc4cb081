// The player page's commands: tab clicks, browsing, the scout choice and
// the scouting orders, the shortlist, the news view's choices, the switches
// the views share, the toolbar's commands (player_page_toolbar.cpp), the
// picture commands (player_page_pictures.cpp), and the pages the page
// opens. Each command that changes the game checks again that the user may
// give it (the control that sent it was offered on a build that may be
// stale) and changes it only through a model operation. Any other code does
// nothing.

#include <algorithm>
#include <string>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/staff/scouting_report.h"
#include "pages/player/player_contract_page.h"
#include "pages/player/player_page.h"
#include "platform/folder.h"
#include "platform/log_file.h"
#include "platform/message_boxes.h"
#include "platform/player_history_text.h"
#include "ui/framework/app_hooks.h"
#include "ui/framework/box_score_opener.h"
#include "ui/framework/page_factory.h"
#include "ui/framework/message_box.h"
#include "ui/framework/text_box.h"
#include "ui/framework/widget_choice.h"
#include "ui/help/help_page.h"
#include "ui/panels/news_filters.h"
#include "ui/panels/player_selections.h"
#include "ui/ui_codes.h"
#include "ui/wm/menu.h"
#include "ui/wm/text_edit.h"

namespace {

constexpr int32_t HISTORY_SECTION_LAST = 5;
// The help topics of the picture imports and of the screen.
constexpr int32_t PLAYER_PICTURE_IMPORT_HELP_TOPIC = 1026;
constexpr int32_t PLAYER_SCREEN_HELP_TOPIC = 1036;

HUMAN_MANAGER* active_manager()
{
    return current_database ? current_database->active_human_manager : nullptr;
}

// A coach whose reports the user may look through or whom he may give
// orders: any for the commissioner, else one of a club he may run. Null for
// an id that names no coach.
COACH* coach_under_user(int32_t coach_id)
{
    COACH* coach = current_database && coach_id > 0 ? current_database->get_coach(coach_id) : nullptr;
    if (!coach || coach->deleted)
        return nullptr;
    if (user_has_commissioner_rights())
        return coach;
    const HUMAN_MANAGER* manager = active_manager();
    return manager && coach->team_id > 0 && manager->can_control_team(coach->team_id) ? coach : nullptr;
}

std::string full_name(const PERSON& person)
{
    return person.get_full_name(false).c_str();
}

void inform(const std::string& text)
{
    show_message_box_with_help(MESSAGE_BOX_DEFAULT_HELP_TOPIC, -1, "Information", text.c_str());
}

}  // namespace

int32_t PLAYER_PAGE::monitor()
{
    // A dialog over the page changed what it shows (the club's colours).
    if (player_page_rebuild_requested) {
        player_page_rebuild_requested = 0;
        return WM_RESULT_REBUILD_PAGE;
    }
    return monitor_with_help(tab_item_id);
}

int32_t PLAYER_PAGE::handle_callback(WM_SCREEN_OBJECT* sender, void*, int32_t code)
{
    // Only the statistics views' menu items call it.
    if (!sender) {
        error_msgbox("PLAYER_PAGE::handle_callback - invalid object");
        return WM_RESULT_NONE;
    }
    return store_panel_selection(code) ? WM_RESULT_REBUILD_PAGE : WM_RESULT_NONE;
}

int32_t PLAYER_PAGE::open_clicked_tab()
{
    last_player_tab = frame->selected_id;
    return open_page<PLAYER_PAGE>(player_id, frame->selected_id) ? WM_RESULT_SWITCH : WM_RESULT_NONE;
}

int32_t PLAYER_PAGE::show_scout_report(int32_t coach_id)
{
    if (!coach_under_user(coach_id))
        return WM_RESULT_NONE;
    shown_scout = coach_id;
    return WM_RESULT_REBUILD_PAGE;
}

int32_t PLAYER_PAGE::ask_to_send_scout(int32_t coach_id)
{
    COACH* coach = coach_under_user(coach_id);
    const PLAYER* player = find_shown_player(player_id);
    if (!coach || !player)
        return WM_RESULT_NONE;
    chosen_scout_id = coach->id;
    // His task on this player stands even when its days have run out: he
    // is not sent again.
    if (coach->is_assigned_to_scout_player(player->id)) {
        inform(full_name(*player) + " is already being scouted by " + full_name(*coach) + "!");
    } else {
        std::string text;
        if (coach->current_task.busy)
            text = std::string(coach->get_task_text().c_str()) + " ";
        text += "Send " + full_name(*coach) + " to scout " + full_name(*player) + "?";
        show_confirm_box("Cancel", -1, this, PLAYER_CODE_SEND_SCOUT_OK, PAGE_CODE_DISMISS, "OK", "Question",
                         text.c_str());
    }
    request_refresh();
    return WM_RESULT_NONE;
}

int32_t PLAYER_PAGE::send_chosen_scout()
{
    // The coach is checked again: he may have left the club while the
    // question was open. His old task gives way; the question told it.
    if (coach_under_user(chosen_scout_id))
        COACH::set_player_scouting_task(chosen_scout_id, player_id);
    request_refresh();
    return WM_RESULT_REMOVE_POPUP;
}

int32_t PLAYER_PAGE::quick_scout(int32_t coach_id)
{
    const COACH* coach = coach_under_user(coach_id);
    const PLAYER* player = find_shown_player(player_id);
    if (!coach || !player)
        return WM_RESULT_NONE;
    const QUICK_SCOUT_RESULT result = SCOUTING_REPORT::quick_scout_player(coach->id, player->id);
    if (result == QUICK_SCOUT_ALREADY_TODAY)
        inform(full_name(*player) + " was already scouted today by " + full_name(*coach) + "!");
    else if (result == QUICK_SCOUT_DONE)
        shown_scout = coach->id;
    request_refresh();
    return WM_RESULT_REBUILD_PAGE;
}

int32_t PLAYER_PAGE::show_browse_player(PLAYER* next)
{
    // The buttons exist only while he stands in the list.
    if (!next || browse_index < 0)
        return WM_RESULT_NONE;
    player_id = next->id;
    find_browse_index();
    player_picture_player_id = -1;
    return WM_RESULT_REBUILD_PAGE;
}

int32_t PLAYER_PAGE::open_contract_page(bool extension)
{
    if (!find_shown_player(player_id))
        return WM_RESULT_NONE;
    // open_page logs a page it could not make.
    if (!open_page<PLAYER_CONTRACT_PAGE>(player_id, extension, int32_t(PLAYER_TAB_PROFILE)))
        return WM_RESULT_NONE;
    return WM_RESULT_SWITCH;
}

int32_t PLAYER_PAGE::handle_page(WM_SCREEN_OBJECT* object, int32_t code, int32_t value)
{
    if (frame && object == frame)
        return open_clicked_tab();
    if (code >= PLAYER_EDITOR_CODE_FIRST && code <= PLAYER_EDITOR_CODE_LAST && code != PLAYER_EDITOR_REGENERATE_NAME &&
        code != PLAYER_CODE_EDITOR_LEAGUE)
        return apply_editor_input(*this, object, code, value);
    // The message list and its filter exist only on the news tab.
    if (code == PLAYER_CODE_MESSAGE || is_news_filter(code)) {
        if (tab_item_id != PLAYER_TAB_NEWS)
            return WM_RESULT_NONE;
        if (code != PLAYER_CODE_MESSAGE) {
            message_filter = code;
            selected_message_id = 0;
            return WM_RESULT_REBUILD_PAGE;
        }
        selected_message_id = value;
        if (frame)
            show_selected_message();
        return WM_RESULT_NONE;
    }
    HUMAN_MANAGER* manager = active_manager();
    switch (code) {
    case PLAYER_CODE_NEXT_PLAYER: return show_browse_player(get_next_browse_player());
    case PLAYER_CODE_PREVIOUS_PLAYER: return show_browse_player(get_previous_browse_player());
    case PLAYER_CODE_SCOUT_AGENCY:
        shown_scout = -1;
        return WM_RESULT_REBUILD_PAGE;
    case PLAYER_CODE_SHORTLIST:
        if (manager)
            manager->add_scouted_player(player_id);
        return WM_RESULT_REBUILD_PAGE;
    case PLAYER_CODE_UNSHORTLIST:
        if (manager)
            manager->remove_scouted_player(player_id);
        return WM_RESULT_REBUILD_PAGE;
    case PLAYER_CODE_POPULARITY_AND_MORALE:
        show_popularity_and_morale = show_popularity_and_morale ? 0 : 1;
        return WM_RESULT_REBUILD_PAGE;
    case PLAYER_CODE_OFFER_CONTRACT: return open_contract_page(false);
    case PLAYER_CODE_EXTEND_CONTRACT: return open_contract_page(true);
    case PLAYER_CODE_HISTORY_SECTION:
        history_section = std::clamp(value, 0, HISTORY_SECTION_LAST);
        return WM_RESULT_REBUILD_PAGE;
    case PLAYER_CODE_HISTORY_EDIT:
        // Only the commissioner edits a player's history.
        if (!user_has_commissioner_rights())
            return WM_RESULT_NONE;
        history_edit_flag = history_edit_flag ? 0 : 1;
        return WM_RESULT_REBUILD_PAGE;
    case PLAYER_CODE_HISTORY_TEXT:
        if (history_edit_flag && user_has_commissioner_rights())
            if (const char* text = widget_text(object)) {
                history_text.set(text);
                // Every change goes to the file at once; a failed write keeps
                // the old file whole and the edit stays in the box.
                if (!save_player_history_text(current_database ? current_database->player_text_folder : nullptr,
                                              player_id, text))
                    add_to_log_file("player_page", "the player's history file could not be written");
            }
        return WM_RESULT_NONE;
    case PLAYER_CODE_PROFILE_STATS:
        profile_stats_mode = widget_choice(object, value);
        return WM_RESULT_REBUILD_PAGE;
    case PLAYER_CODE_EDITOR_LEAGUE: {
        // He is graded in a league that exists, or in his own (0, the
        // choice's first entry); any other value keeps the league.
        const int32_t chosen = widget_choice(object, value);
        if (chosen == 0 || (current_database && current_database->get_league(chosen)))
            league_id = chosen;
        update_suggested_role_label();
        return WM_RESULT_NONE;
    }
    case PLAYER_CODE_SET_POSITION: return set_position_or_role(value);
    case PLAYER_CODE_UNIFORM_NUMBER: return set_uniform_number(value);
    case PLAYER_CODE_NOTE: return open_note_box();
    case PLAYER_CODE_NOTE_SAVE: return close_note_box(true);
    case PLAYER_CODE_NOTE_CANCEL: return close_note_box(false);
    case PLAYER_CODE_COMPARE: return show_comparison();
    case PLAYER_CODE_SEND_SCOUT_OK: return send_chosen_scout();
    case PLAYER_CODE_SAME_PICTURE:
    case PLAYER_CODE_NEW_PICTURE:
    case PLAYER_CODE_NEW_PICTURE_YES:
    case PLAYER_CODE_BEARD:
    case PLAYER_CODE_HAIR_COLOUR:
    case PLAYER_CODE_FACIAL_TYPE:
    case PLAYER_CODE_RELOAD_PICTURE:
    case PLAYER_CODE_SHOW_FACE_INFO:
    case PLAYER_CODE_REASSIGN_PICTURES:
    case PLAYER_CODE_OLDER_PICTURE:
    case PLAYER_CODE_FREEZE_PICTURE:
        return run_picture_command(code, value);
    case PLAYER_CODE_NEW_PICTURE_NO:
    case PLAYER_CODE_FREEZE_NO:
        return WM_RESULT_REMOVE_POPUP;
    case PLAYER_CODE_IMPORT_PHOTOFIT: return open_photofit_chooser();
    case PLAYER_CODE_PHOTOFIT_CHOSEN: return import_chosen_photofit();
    case PLAYER_CODE_PHOTOFIT_CANCEL:
        photofit_chooser = nullptr;
        return WM_RESULT_CLOSE_DIALOG;
    case PLAYER_CODE_IMPORT_PHOTO: return open_photo_chooser();
    case PLAYER_CODE_PHOTO_CHOSEN: return import_chosen_photo();
    case PLAYER_CODE_PHOTO_CANCEL:
        photo_chooser = nullptr;
        return WM_RESULT_CLOSE_DIALOG;
    case PLAYER_CODE_PHOTOFIT_HELP:
    case PLAYER_CODE_PHOTO_HELP:
        open_help_page(2, PLAYER_PICTURE_IMPORT_HELP_TOPIC, 0);
        return WM_RESULT_NONE;
    case PLAYER_CODE_SCREEN_HELP:
        open_help_page(2, PLAYER_SCREEN_HELP_TOPIC, 0);
        return WM_RESULT_NONE;
    case PLAYER_CODE_BASEBALL_CARDS: return open_cards_dialog();
    case PLAYER_CODE_CARDS_CLOSED:
        // The cards may have drawn his picture anew.
        player_picture_player_id = -1;
        return WM_RESULT_REBUILD_PAGES_DROP_POPUPS;
    case PLAYER_CODE_REGENERATE_NAME:
    case PLAYER_CODE_CLEAR_PERFORMANCE:
    case PLAYER_CODE_RECALCULATE_VALUES:
        return run_player_value_command(code);
    case PLAYER_CODE_ZOOM_TEST:
    case PLAYER_CODE_ZOOM_ENTERED:
    case PLAYER_CODE_POSITION_ENTERED:
    case PLAYER_CODE_SECTOR_TEST:
    case PLAYER_CODE_SECTOR_WIDTH_ENTERED:
    case PLAYER_CODE_SECTOR_BOTTOM_ENTERED:
    case PLAYER_CODE_SECTOR_FINISH:
    case PLAYER_CODE_ZOOM_FINISH:
        return run_picture_test_step(code);
    default: break;
    }
    if (code > PLAYER_CODE_SCOUT && code <= PLAYER_CODE_SCOUT_LAST)
        return show_scout_report(code - PLAYER_CODE_SCOUT);
    if (code > PLAYER_CODE_SEND_SCOUT && code <= PLAYER_CODE_SEND_SCOUT_LAST)
        return ask_to_send_scout(code - PLAYER_CODE_SEND_SCOUT);
    if (code > PLAYER_CODE_QUICK_SCOUT && code <= PLAYER_CODE_QUICK_SCOUT_LAST)
        return quick_scout(code - PLAYER_CODE_QUICK_SCOUT);
    if (code >= PLAYER_CODE_BOX_SCORE_FIRST && code <= PLAYER_CODE_BOX_SCORE_LAST)
        return open_box_score(code - PLAYER_CODE_BOX_SCORE_FIRST);
    return WM_RESULT_NONE;
}
