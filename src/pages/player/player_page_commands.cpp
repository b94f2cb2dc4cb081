// The player page's commands: tab clicks, browsing, the scout choice, the
// shortlist, the news view's choices, the switches the views share, the
// toolbar's commands (player_page_toolbar.cpp), and the pages the page
// opens. Any other code does nothing.

#include <algorithm>
#include <string>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "pages/player/player_contract_page.h"
#include "pages/player/player_page.h"
#include "platform/folder.h"
#include "platform/log_file.h"
#include "platform/message_boxes.h"
#include "platform/player_history_text.h"
#include "ui/framework/app_hooks.h"
#include "ui/framework/box_score_opener.h"
#include "ui/framework/page_factory.h"
#include "ui/framework/text_box.h"
#include "ui/framework/widget_choice.h"
#include "ui/panels/player_selections.h"
#include "ui/ui_codes.h"
#include "ui/wm/menu.h"
#include "ui/wm/text_edit.h"

namespace {

// Highest section index that PLAYER_CODE_HISTORY_SECTION can store. The sent value is clamped to 0
// to 5, so 9 becomes 5 and -2 becomes 0.
constexpr int32_t HISTORY_SECTION_LAST = 5;

// Null without a database, and also when the database has no active human manager, so each use
// tests the result first.
HUMAN_MANAGER* active_manager()
{
    return current_database ? current_database->active_human_manager : nullptr;
}

}  // namespace

int32_t PLAYER_PAGE::monitor()
{
    return monitor_with_help(tab_item_id);
}

// The object and the data pointer play no part. The code alone decides, and the page is rebuilt
// only when store_panel_selection accepts it.
int32_t PLAYER_PAGE::handle_callback(WM_SCREEN_OBJECT*, void*, int32_t code)
{
    return store_panel_selection(code, true) ? WM_RESULT_REBUILD_PAGE : WM_RESULT_NONE;
}

// A tab click opens a new page for the same player on the clicked tab; this page's own tab_item_id
// stays as it is. If the new page cannot be made, this one stays up.
int32_t PLAYER_PAGE::open_clicked_tab()
{
    return open_page<PLAYER_PAGE>(player_id, frame->selected_id) ? WM_RESULT_SWITCH : WM_RESULT_NONE;
}

// Browsing moves this same page to another player instead of opening a new one, so the tab and the
// view switches carry over.
int32_t PLAYER_PAGE::show_browse_player(PLAYER* next)
{
    // The buttons exist only while he stands in the list.
    if (!next || browse_index < 0)
        return WM_RESULT_NONE;
    // The id is stored before find_browse_index, which takes no argument and has to find the new
    // player's place in the list.
    player_id = next->id;
    find_browse_index();
    // -1 matches no player, so the picture held for the previous one is not taken for the new
    // one's.
    player_picture_player_id = -1;
    return WM_RESULT_REBUILD_PAGE;
}

// Serves both contract commands: false for an offer, true for an extension. The player is looked
// up first, so no contract page opens for an id that no longer finds anybody.
int32_t PLAYER_PAGE::open_contract_page(bool extension)
{
    if (!find_shown_player(player_id))
        return WM_RESULT_NONE;
    // open_page logs a page it could not make.
    if (!open_page<PLAYER_CONTRACT_PAGE>(player_id, extension, int32_t(PLAYER_TAB_PROFILE)))
        return WM_RESULT_NONE;
    return WM_RESULT_SWITCH;
}

// Order matters here: the tab frame is tested first, whatever the code, then the editor's range,
// then the single codes, and last the ranges whose codes carry an index.
int32_t PLAYER_PAGE::handle_page(WM_SCREEN_OBJECT* object, int32_t code, int32_t value)
{
    if (frame && object == frame)
        return open_clicked_tab();
    // The editor's inputs go to apply_editor_input as one block. The league choice is held back
    // because it changes the page's own league_id, which the switch below does.
    if (code >= PLAYER_EDITOR_CODE_FIRST && code <= PLAYER_EDITOR_CODE_LAST && code != PLAYER_EDITOR_REGENERATE_NAME &&
        code != PLAYER_CODE_EDITOR_LEAGUE)
        return apply_editor_input(*this, object, code, value);
    HUMAN_MANAGER* manager = active_manager();
    switch (code) {
    case PLAYER_CODE_NEXT_PLAYER: return show_browse_player(get_next_browse_player());
    case PLAYER_CODE_PREVIOUS_PLAYER: return show_browse_player(get_previous_browse_player());
    case PLAYER_CODE_SCOUT_AGENCY:
        // -1 stands for the agency. The scouts' own codes store 1 or more, so the two cannot be
        // confused.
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
        // Both are tested again for each change, because the rights can go while the edit switch
        // is still on.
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
        // 0 passes without a database; any other number needs one, and a league found under it.
        if (chosen == 0 || (current_database && current_database->get_league(chosen)))
            league_id = chosen;
        // The label is refilled in place, which is why this case needs no rebuild.
        update_suggested_role_label();
        return WM_RESULT_NONE;
    }
    case PLAYER_CODE_SET_POSITION: return set_position_or_role(value);
    case PLAYER_CODE_UNIFORM_NUMBER: return set_uniform_number(value);
    case PLAYER_CODE_NOTE: return open_note_box();
    case PLAYER_CODE_NOTE_SAVE: return close_note_box(true);
    case PLAYER_CODE_NOTE_CANCEL: return close_note_box(false);
    case PLAYER_CODE_COMPARE: return show_comparison();
    case PLAYER_CODE_SAME_PICTURE:
    case PLAYER_CODE_NEW_PICTURE:
    case PLAYER_CODE_BEARD:
    case PLAYER_CODE_HAIR_COLOUR:
    case PLAYER_CODE_FACIAL_TYPE:
    case PLAYER_CODE_RELOAD_PICTURE:
        return run_picture_command(code, value);
    case PLAYER_CODE_IMPORT_PHOTOFIT: return open_photofit_chooser();
    case PLAYER_CODE_PHOTOFIT_CHOSEN: return import_chosen_photofit();
    case PLAYER_CODE_PHOTOFIT_CANCEL:
        // The pointer is dropped as the dialog closes, so the page does not go on holding a closed
        // chooser.
        photofit_chooser = nullptr;
        return WM_RESULT_CLOSE_DIALOG;
    case PLAYER_CODE_MESSAGE:
        // The choice is kept even without a frame; only showing the message needs one.
        selected_message_id = value;
        if (frame)
            show_selected_message();
        return WM_RESULT_NONE;
    default: break;
    }
    if (code >= PLAYER_CODE_FILTER_FIRST && code <= PLAYER_CODE_FILTER_LAST) {
        // The filter is stored as the command code itself, not as an offset from the first one.
        message_filter = code;
        // The message chosen before may not pass the new filter, so the choice is cleared.
        selected_message_id = 0;
        return WM_RESULT_REBUILD_PAGE;
    }
    // The lower bound is exclusive: PLAYER_CODE_SCOUT itself selects nobody, and PLAYER_CODE_SCOUT
    // + 3 stores 3. A 0 is never stored here.
    if (code > PLAYER_CODE_SCOUT && code <= PLAYER_CODE_SCOUT_LAST) {
        shown_scout = code - PLAYER_CODE_SCOUT;
        return WM_RESULT_REBUILD_PAGE;
    }
    // This range includes its first code, so the index handed to open_box_score starts at 0.
    if (code >= PLAYER_CODE_BOX_SCORE_FIRST && code <= PLAYER_CODE_BOX_SCORE_LAST)
        return open_box_score(code - PLAYER_CODE_BOX_SCORE_FIRST);
    return WM_RESULT_NONE;
}
