/*
 * Shows one game's box score page above an editor for its recap, and saves what was typed. The
 * constructor reads any recap already there into headline and text, and setup fills the widgets
 * from these members. Widgets report through the static handle_callback to handle, which copies
 * their contents back into the members, and save works from those. The game is kept by id and
 * looked up again on saving, so nothing is written for a game that can no longer be found.
 */
#include "pages/inplay_dialogs/edit_recap_dialog.h"

#include <algorithm>
#include <new>
#include <string>

#include "model/database/database.h"
#include "model/mail/game_news.h"
#include "model/world/world.h"
#include "platform/clamp16.h"
#include "platform/folder.h"
#include "platform/message_boxes.h"
#include "platform/sys/input.h"
#include "reports/box_score_recap.h"
#include "ui/framework/dialog_ports.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/text_box.h"
#include "ui/framework/widget_layouts.h"
#include "ui/help/help_page.h"
#include "ui/panels/browser_panel.h"
#include "ui/skin_names.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/check_box.h"
#include "ui/wm/grid.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"
#include "ui/wm/text_edit.h"
#include "ui/wm/wm_manager.h"

namespace {

// The caption column gets a quarter of the grid and the headline edit three quarters.
constexpr int16_t HEADLINE_WEIGHTS[] = {1, 3};
// The editor's panel: a title row, the headline grid, then the text.
constexpr int32_t TITLE_HEIGHT = 20;
constexpr int32_t GRID_TOP = 24;
constexpr int32_t GRID_BOTTOM = 60;
constexpr int32_t TEXT_TOP = 62;
constexpr int32_t PANEL_GAP_ABOVE = 4;
constexpr int32_t PANEL_GAP_BELOW = 34;
// An existing recap's headline longer than this is an edit: it goes out as
// news again only when the user asks.
constexpr int32_t NEWS_HEADLINE_LENGTH = 1;
constexpr uint16_t TEXT_FLAGS = 0;

// Null when no database is loaded, it has no world or the id names no game.
SCHEDULED_GAME* scheduled_game(int32_t game_id)
{
    WORLD* world = current_database ? current_database->world : nullptr;
    return world ? world->get_scheduled_game(game_id) : nullptr;
}

}  // namespace

EDIT_RECAP_DIALOG::EDIT_RECAP_DIALOG(int32_t game_id) : FULLSCREEN_DIALOG_BASE("EDIT / WRITE GAME RECAP"), game_id(game_id)
{
    // Has to come before setup, which uses both strings as the editors' first contents.
    read_recap_from_box_score(game_id, &headline, &text);
    // An existing "Late rally" clears the tick, while an empty or one-character headline counts as
    // no recap and leaves the default of true.
    if (headline.length() > NEWS_HEADLINE_LENGTH)
        send_as_news = false;
    add_button(nullptr, DIALOG_BUTTON_POSITIVE, "Save Recap", 0, RECAP_CODE_SAVE, &handle_callback, nullptr, 0);
    add_button(nullptr, DIALOG_BUTTON_NEGATIVE, "Cancel", 0, RECAP_CODE_CANCEL, &handle_callback, nullptr, 0);
    // handle_callback casts its second argument to this class, so the buttons must carry this
    // dialog.
    for (DIALOG_BUTTON_SLOT& each : buttons)
        if (each.button != nullptr)
            each.button->user_data = this;
    build_box_score();
    // A failed setup is only reported; the dialog object stays in use, which is why handle and
    // save check their widgets for null.
    if (!setup())
        error_msgbox("EDIT_RECAP_DIALOG::EDIT_RECAP_DIALOG - unable to setup");
}

EDIT_RECAP_DIALOG::~EDIT_RECAP_DIALOG() = default;

// The game's box score page over the upper half.
void EDIT_RECAP_DIALOG::build_box_score()
{
    // Without a client area the dialog's own size is used.
    const int32_t room_width = client ? client->width : width;
    const int32_t room_height = client ? client->height : height;
    auto* frame = new (std::nothrow) PANEL_FRAME(&wm_skin, 0, 0, clamp16(room_width - 2), clamp16(room_height / 2),
                                                 "Box Score", nullptr, 0, 0, 0, "DIALOG", nullptr, nullptr);
    if (!frame)
        fatal_error_exit("EDIT_RECAP_DIALOG::EDIT_RECAP_DIALOG - unable to create panel frame");
    add_child(frame, true);
    const FOLDER* folder = current_database ? current_database->box_scores_folder : nullptr;
    // The frame then stays empty, but the recap can still be edited.
    if (!folder)
        return;
    // The name must match the page on disk: game 42 is looked for as game_box_42.html.
    const std::string page = "game_box_" + std::to_string(game_id) + ".html";
    auto* browser = new (std::nothrow)
        BROWSER_PANEL(*folder, frame->get_content_width(), int16_t(frame->get_content_height() - 1), frame, false,
                      false, true, KELM_STRING(page.c_str()));
    if (!browser)
        return;
    frame->add_child(browser, true);
    browser->show(true);
}

bool EDIT_RECAP_DIALOG::setup()
{
    track_dialog_usage(this, EDIT_RECAP_DIALOG_ID);
    const int32_t room_width = client ? client->width : width;
    const int32_t room_height = client ? client->height : height;
    // In a room 600 high the box score takes the upper 300, and the editor panel runs from 304 to
    // 566.
    const int32_t top = room_height / 2 + PANEL_GAP_ABOVE;
    auto* panel = make_widget<WM_SCRIPT>(
        this, WM_LABEL_LAYOUT{.rect = WM_RECT::from_corners(0, top, room_width - 2, room_height - PANEL_GAP_BELOW),
                              .style = STYLE_BOX_STATS});
    // Only a missing panel fails the setup. The smaller widgets are each left out when they cannot
    // be made.
    if (!panel)
        return false;
    const int32_t pw = panel->width;
    const int32_t ph = panel->height;
    if (auto* title = new (std::nothrow)
            WM_SCRIPT(skin_style(STYLE_BOX_STATS_TITLE), 4, 0, -1, TITLE_HEIGHT, "Write / Edit Game Recap"))
        panel->add_child(title, true);
    news_box = new (std::nothrow) WM_CHECK_BOX(skin_style(STYLE_DIALOG_CHECK_BOX), 0, 0, "Send as league news too",
                                               &handle_callback, this, RECAP_CODE_AS_NEWS);
    if (news_box) {
        news_box->set_checked(send_as_news);
        // The box's width is known only once it is built, so it is moved to the right edge
        // afterwards: a panel of 700 and a box of 180 put it at 518.
        news_box->move_to(clamp16(pw - 2 - news_box->width), 0);
        panel->add_child(news_box, true);
    }
    auto* grid = make_widget<WM_GRID>(panel, WM_GRID_LAYOUT{.rect = WM_RECT::from_corners(4, GRID_TOP, pw - 4, GRID_BOTTOM),
                                                             .style = STYLE_GRID_DEFAULT_NO_LINES,
                                                             .columns = 2,
                                                             .column_weights = HEADLINE_WEIGHTS});
    if (grid) {
        make_cell_widget<WM_SCRIPT>(grid, GRID_COLUMN{0}, GRID_ROW{0},
                                    WM_LABEL_LAYOUT{.style = STYLE_DIALOG_FORM_LABEL, .text = "Headline"});
        int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        // Measured while the grid still has two columns, as the edit is to fill just the second
        // one.
        grid->get_cell_rect(1, 0, &x1, &y1, &x2, &y2);
        headline_edit = new (std::nothrow)
            WM_TEXT_EDIT(skin_style(STYLE_DIALOG_TEXT_EDIT), 0, 0, clamp16(std::max(x2 - x1 - 1, 1)),
                         RECAP_HEADLINE_LIMIT, headline.c_str(), &handle_callback, this, RECAP_CODE_HEADLINE);
        // A refused edit has no owner, so it is deleted here, and the pointer is cleared to keep
        // handle from reading it.
        if (headline_edit && !grid->set_cell_object(1, 0, headline_edit)) {
            delete headline_edit;
            headline_edit = nullptr;
        }
        if (headline_edit) {
            // save does not read the headline from the edit again, so it depends on changes being
            // reported through RECAP_CODE_HEADLINE.
            headline_edit->report_changes = 1;
            headline_edit->take_focus();
        }
        // The rows from here on have a single column, so the caption below can use the full width.
        // This must follow the headline row, which needs two.
        grid->set_columns(1, nullptr);
        make_cell_widget<WM_SCRIPT>(grid, GRID_COLUMN{0}, GRID_ROW{1},
                                    WM_LABEL_LAYOUT{.style = STYLE_DIALOG_FORM_LABEL, .text = "Enter recap below..."});
    }
    text_box = new (std::nothrow) TEXT_BOX_BASE(&wm_skin, 4, TEXT_TOP, clamp16(pw - 4), clamp16(ph - 2), text.c_str(),
                                                RECAP_TEXT_LIMIT, nullptr, TEXT_FLAGS, "HTML_INPUT", &handle_callback,
                                                this, RECAP_CODE_TEXT);
    if (text_box)
        panel->add_child(text_box, true);
    return true;
}

int32_t EDIT_RECAP_DIALOG::handle_callback(WM_SCREEN_OBJECT* sender, void* dialog, int32_t code)
{
    // Both pointers are needed; when one is missing the dialog stays open.
    if (sender == nullptr || dialog == nullptr) {
        error_msgbox("EDIT_RECAP_DIALOG::handle_callback - invalid object");
        return WM_RESULT_NONE;
    }
    return static_cast<EDIT_RECAP_DIALOG*>(dialog)->handle(code);
}

// Only saving and cancelling ask for the popup to be removed. Cancelling needs no undo, because
// edits have so far reached only the dialog's own members.
int32_t EDIT_RECAP_DIALOG::handle(int32_t code)
{
    switch (code) {
    case RECAP_CODE_AS_NEWS:
        // Without the check box the recap does not go out as news.
        send_as_news = news_box && news_box->is_checked();
        return WM_RESULT_NONE;
    case RECAP_CODE_TEXT:
        if (text_box)
            text.set(text_box->get_text());
        return WM_RESULT_NONE;
    case RECAP_CODE_HEADLINE:
        if (headline_edit)
            headline.set(headline_edit->get_text());
        return WM_RESULT_NONE;
    case RECAP_CODE_CANCEL:
        return WM_RESULT_REMOVE_POPUP;
    case RECAP_CODE_SAVE:
        save();
        // The dialog closes whether or not the recap could be written, so the typed text is gone
        // after a failure.
        return WM_RESULT_REMOVE_POPUP;
    default:
        return WM_RESULT_NONE;
    }
}

void EDIT_RECAP_DIALOG::save()
{
    if (scheduled_game(game_id)) {
        // The text is fetched once more, so the last typing counts even if no change was reported
        // for it.
        if (text_box)
            text.set(text_box->get_text());
        // A copy, because save_game_recap gets a pointer through which it can change the string,
        // while text stays as typed. The page is written second, with what that call left in the
        // copy, and only if the call returned true. The message appears only when the page write
        // fails.
        KELM_STRING linked(text.c_str());
        // The news takes the text as typed, the page the clubs' and
        // players' names as links.
        if (save_game_recap(game_id, headline.c_str(), &linked, send_as_news)
            && !write_recap_into_box_scores(game_id, headline, linked, true))
            error_msgbox("EDIT_RECAP_DIALOG::handle_callback - the recap could not be written into the box score");
    }
    // Done even when the game was not found and nothing was saved.
    mark_all_pages_for_update();
}

int32_t EDIT_RECAP_DIALOG::monitor()
{
    open_key_queue();
    if (last_key == VK_F1) {
        // Clearing the key keeps the same press of F1 from being handled again. The queue is
        // closed before the help page opens, and also on the ordinary path before the base class
        // takes its turn.
        last_key = -1;
        close_key_queue();
        open_help_page(this, 1, EDIT_RECAP_DIALOG_ID, "edit_recap_dialog");
        return WM_RESULT_NONE;
    }
    close_key_queue();
    return FULLSCREEN_DIALOG_BASE::monitor();
}

bool open_edit_recap_dialog(int32_t game_id)
{
    // Checked before the dialog is built, so an unknown game never gets as far as an empty editor.
    if (!scheduled_game(game_id))
        return false;
    auto* dialog = new (std::nothrow) EDIT_RECAP_DIALOG(game_id);
    if (!dialog)
        return false;
    // The dialog joins the popups of the content area before it is shown.
    wm_add_popup(dialog, wm_areas[WM_AREA_CONTENT], false);
    dialog->show(true);
    return true;
}

void register_edit_recap_dialog()
{
    // Callers reach the dialog by this name and a game id; the opener's string argument is not
    // used.
    register_screen_opener("EDIT_RECAP_DIALOG", [](int32_t game_id, const char*) {
        return open_edit_recap_dialog(game_id);
    });
}
