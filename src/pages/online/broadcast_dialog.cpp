/*
 * Shows the popup that sets up the broadcast of a world's real time simulation, and writes the
 * user's choices into that world. The form is built from the world's settings, and its buttons,
 * fields and check boxes report through one static callback that picks the action by code. Choices
 * reach the world at two moments: the target path and the leagues as soon as their widgets report,
 * the three lists and the interval when OK is pressed. Cancel therefore closes the popup without
 * taking back the former. A requested rebuild makes the whole form anew from the stored settings,
 * so list and interval choices not yet confirmed go back to those.
 */
#include "pages/online/broadcast_dialog.h"

#include <algorithm>
#include <new>
#include <string>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/world/broadcast_options.h"
#include "model/world/world.h"
#include "online/ftp_test_connection.h"
#include "platform/file_helpers.h"
#include "platform/message_boxes.h"
#include "platform/sys/input.h"
#include "ui/app/screen_ports.h"
#include "ui/framework/dialog_sizes.h"
#include "ui/help/help_page.h"
#include "ui/skin_names.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/check_box.h"
#include "ui/wm/grid.h"
#include "ui/wm/menu.h"
#include "ui/wm/rect.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"
#include "ui/wm/text_edit.h"
#include "ui/wm/wm_manager.h"

namespace {

// Equal shares for the two columns; headings and long texts switch the grid to a single column
// instead.
constexpr int16_t WEIGHTS[2] = {1, 1};
constexpr int16_t INTERVAL_LENGTH = 20;
constexpr int16_t TARGET_LENGTH = BROADCAST_TARGET_PATH_MAX;

}  // namespace

BROADCAST_DIALOG::BROADCAST_DIALOG(WORLD* world)
    : DIALOG_BASE("REAL TIME SIM BROADCAST OPTIONS", dialog_size_for_font(600), dialog_size_for_font(600)),
      world(world)
{
    add_button(nullptr, DIALOG_BUTTON_OTHER, "Test Broadcast", 0, BROADCAST_TEST, &handle_callback, nullptr);
    add_button(nullptr, DIALOG_BUTTON_POSITIVE, "OK", 0, BROADCAST_OK, &handle_callback, nullptr);
    add_button(nullptr, DIALOG_BUTTON_NEGATIVE, "Cancel", 0, BROADCAST_CANCEL, &handle_callback, nullptr);
    // The callback refuses a null dialog, so each button is given this one as its user data. Slots
    // without a button are skipped.
    for (DIALOG_BUTTON_SLOT& each : buttons)
        if (each.button != nullptr)
            each.button->user_data = this;
    track_dialog_usage(this, BROADCAST_DIALOG_ID);
    // A failed set-up is reported but the dialog stays; handle still closes it on OK or Cancel
    // when there is no world.
    if (!setup())
        error_msgbox("BROADCAST_DIALOG::BROADCAST_DIALOG - unable to setup");
}

BROADCAST_DIALOG::~BROADCAST_DIALOG() = default;

bool BROADCAST_DIALOG::setup()
{
    // The old grid goes first, and then every pointer into it is cleared, so an early return below
    // leaves none that points at a removed widget.
    if (grid)
        remove_child(grid, true, true);
    grid = nullptr;
    status_list = box_scores_list = game_logs_list = nullptr;
    interval_field = target_field = nullptr;
    address_label = nullptr;
    league_boxes.clear();
    league_ids.clear();
    if (world == nullptr)
        return false;
    const WORLD_SETTINGS& settings = world->settings;
    // Done before the lists are filled. The settings reference above names the same object, so the
    // form shows what is left after this call.
    drop_broadcast_of_pages_not_made(world->settings);
    // Without a client area the dialog's own size is used.
    const int32_t room_width = client ? client->width : width;
    const int32_t room_height = client ? client->height : height;
    const int32_t row_height = dialog_form_row_height();
    // The height is kept at 8 or more: a room of 5 would give 2 and is raised to 8.
    grid = new (std::nothrow) WM_GRID(0, 4, clamp16(room_width - 3), clamp16(std::max(room_height - 3, 8)),
                                      clamp16(row_height), 2, WEIGHTS, skin_style(STYLE_DIALOG_FORM_GRID),
                                      skin_style(STYLE_DIALOG_FORM_GRID_SCROLLBAR), nullptr, nullptr);
    if (grid == nullptr)
        return false;
    const WM_STYLE_SET* label = skin_style(STYLE_DIALOG_FORM_LABEL);
    // The width is at least 1, and 100 where the grid gives no rectangle for the cell.
    auto cell_width = [&](int32_t column, int32_t row) {
        int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        return grid->get_cell_rect(column, row, &x1, &y1, &x2, &y2) ? clamp16(std::max(x2 - x1, 1))
                                                                      : int16_t(100);
    };
    // Hands a widget to the grid. If the grid refuses it the widget is deleted here, so a caller
    // that gets false must drop its pointer, as the two text fields do. A null object, from a
    // failed allocation, also counts as not placed.
    auto place = [&](int32_t column, int32_t row, WM_SCREEN_OBJECT* object) {
        if (object && !grid->set_cell_object(column, row, object)) {
            delete object;
            return false;
        }
        return object != nullptr;
    };
    // Each list has two choices, the first with value 1 and the second with 0. press_ok and
    // list_changed rely on 1 meaning on.
    auto list = [&](int32_t row, int32_t code, const char* first, const char* second, bool first_chosen) {
        auto* box = new (std::nothrow) WM_LIST_BOX(
            skin_style(STYLE_DIALOG_LIST_BOX_ITEM), skin_style(STYLE_DIALOG_LIST_BOX_POPUP),
            skin_style(STYLE_DIALOG_LIST_BOX_READOUT), 0, 0, clamp16(cell_width(1, row) - 1),
            clamp16(row_height - 5), &list_changed, this, code, skin_style(STYLE_DIALOG_LIST_BOX_ITEM_ALTERNATE));
        // A list box that could not make its popup is given up, and the caller gets null just as
        // for a failed allocation.
        if (box && box->popup == nullptr) {
            delete box;
            box = nullptr;
        }
        if (box == nullptr)
            return static_cast<WM_LIST_BOX*>(nullptr);
        box->add_item(first, false, 1);
        box->add_item(second, false, 0);
        box->select_by_value(first_chosen ? 1 : 0, true);
        return place(1, row, box) ? box : nullptr;
    };
    int32_t row = 0;
    grid->set_columns(1, nullptr);
    grid->add_text_cell(0, row++, label, "Set up RTS broadcast");
    grid->set_columns(2, WEIGHTS);
    grid->add_text_cell(0, row, label, "RTS broadcast status");
    // The label is put at row and the list then takes row++, so both share a row and the next
    // label starts a new one.
    status_list = list(row++, BROADCAST_STATUS_LIST, "ACTIVATED", "Disabled", settings.broadcast_enabled != 0);
    grid->add_text_cell(0, row, label, "Broadcast every X seconds");
    interval_field = new (std::nothrow)
        WM_TEXT_EDIT(skin_style(STYLE_DIALOG_TEXT_EDIT), 0, 0, cell_width(1, row), INTERVAL_LENGTH,
                     std::to_string(settings.broadcast_interval).c_str(), &handle_callback, this,
                     BROADCAST_INTERVAL_FIELD);
    if (!place(1, row++, interval_field))
        interval_field = nullptr;
    grid->add_text_cell(0, row, label, "Broadcast box scores");
    box_scores_list = list(row++, BROADCAST_BOX_SCORES_LIST, "Yes", "No", settings.broadcast_box_scores != 0);
    grid->add_text_cell(0, row, label, "Broadcast game logs");
    game_logs_list = list(row++, BROADCAST_GAME_LOGS_LIST, "Yes", "No", settings.broadcast_game_logs != 0);
    grid->add_text_cell(0, row, label, "Broadcast target path");
    target_field = new (std::nothrow)
        WM_TEXT_EDIT(skin_style(STYLE_DIALOG_TEXT_EDIT), 0, 0, cell_width(1, row), TARGET_LENGTH,
                     settings.broadcast_target_path.c_str(), &handle_callback, this, BROADCAST_TARGET_FIELD);
    if (!place(1, row++, target_field))
        target_field = nullptr;
    grid->set_columns(1, nullptr);
    grid->add_text_cell(0, row++, label, "Please select the broadcasted leagues (less = faster)");
    grid->set_columns(2, WEIGHTS);
    // Counts the cells used, including one whose box could not be made. It sets the column, even
    // left and odd right, while the box's code comes from the size of league_boxes.
    int32_t placed = 0;
    for (int32_t i = 0; i < world->leagues.count; ++i) {
        auto* league = static_cast<LEAGUE*>(world->leagues.get(i));
        if (league == nullptr || league->deleted)
            continue;
        // The place the box will have in both vectors, from which handle later finds the league. A
        // box that is not placed is not added, so the next league takes the same index and the
        // codes stay without gaps.
        const int32_t index = int32_t(league_boxes.size());
        auto* box = new (std::nothrow) WM_CHECK_BOX(skin_style(STYLE_DIALOG_CHECK_BOX), 0, 0, league->name.c_str(),
                                                    &handle_callback, this, BROADCAST_FIRST_LEAGUE + index);
        if (box)
            box->set_checked(league->rts_broadcast != 0);
        if (place(placed % 2, row, box)) {
            league_boxes.push_back(box);
            league_ids.push_back(league->league_id);
        }
        if (++placed % 2 == 0)
            ++row;
    }
    // Steps past a half-filled row: of three leagues two share the first row and the third stands
    // alone in the second, which the next text must not use.
    if (placed % 2 != 0)
        ++row;
    grid->set_columns(1, nullptr);
    // Three rows for the wrapped explanation.
    const char* explanation =
        "If activated, DUVA will broadcast the real time simulation report to the league website while a real time "
        "simulation is running. The report will be available at the following URL which was generated using the "
        "settings in Online League Settings/Report Upload Options/Reports URL:";
    std::string line;
    // Wraps at words, counting 7 pixels a character. In a room of 600 a line may take 580 pixels,
    // so 82 characters fit (574) and 83 do not (581). A single word longer than that gets a line
    // of its own.
    for (const char* word = explanation; *word;) {
        const char* end = word;
        while (*end && *end != ' ')
            ++end;
        const std::string piece(word, size_t(end - word));
        if (!line.empty() && (line.size() + 1 + piece.size()) * 7 > size_t(room_width - 20)) {
            grid->add_text_cell(0, row++, label, line.c_str());
            line.clear();
        }
        line += (line.empty() ? "" : " ") + piece;
        // Skips the space after a word but stays on the closing zero, so the loop ends there.
        word = *end ? end + 1 : end;
    }
    if (!line.empty())
        grid->add_text_cell(0, row++, label, line.c_str());
    // Kept so that a new target path can change the shown address without a rebuild of the form.
    address_label = static_cast<WM_SCRIPT*>(
        grid->add_text_cell(0, row++, label, broadcast_report_address(*world).c_str()));
    add_child(grid, true);
    return true;
}

// Speaks up only when the first choice, value 1, is picked for box scores or game logs whose pages
// are disabled in the game's settings. The list that turns the broadcast on has no warning.
int32_t BROADCAST_DIALOG::list_changed(WM_LIST_BOX* list_box, void* dialog, int32_t code)
{
    auto* self = static_cast<BROADCAST_DIALOG*>(dialog);
    if (self == nullptr || list_box == nullptr || self->world == nullptr || list_box->selected_value != 1)
        return 0;
    // "Yes" stays chosen: the warning only says what will be uploaded.
    if (code == BROADCAST_BOX_SCORES_LIST && box_score_pages_disabled(self->world->settings))
        msgbox("Warning",
               "Box scores are disabled in Game Setup. DUVA will upload empty pages unless you activate the box "
               "scores.");
    if (code == BROADCAST_GAME_LOGS_LIST && game_log_pages_disabled(self->world->settings))
        msgbox("Warning",
               "Game logs are disabled in Game Setup. DUVA will upload empty pages unless you activate the game "
               "logs.");
    return 0;
}

void BROADCAST_DIALOG::press_ok()
{
    // A list that could not be made counts as off. The path and the leagues are not among these
    // choices, as they were stored when they changed.
    BROADCAST_CHOICES choices;
    choices.enabled = status_list && status_list->selected_value == 1;
    choices.box_scores = box_scores_list && box_scores_list->selected_value == 1;
    choices.game_logs = game_logs_list && game_logs_list->selected_value == 1;
    // The field's text is held to the interval's bounds, which the options
    // then take.
    choices.interval = broadcast_interval_from_text(interval_field ? interval_field->get_text() : "");
    set_broadcast_options(world->settings, choices);
}

void BROADCAST_DIALOG::test_broadcast()
{
    // Built from the world and not from the form, so the test runs with the stored settings; a
    // change of path counts from the moment its field has reported it.
    const FTP_SETTINGS settings = broadcast_upload_settings(*world, BROADCAST_PAGE_FOLDER);
    KELM_STRING status, details;
    const bool arrived = test_ftp_connection(&settings, &status, &details);
    // Shown for success and failure alike, whenever the connection test left some text.
    if (!status.is_empty() || !details.is_empty())
        msgbox("FTP Connection", (std::string(status.c_str()) + "\n\n" + details.c_str()).c_str());
    // The browser is opened only after the upload arrived, as there would be no test page to look
    // at otherwise.
    if (!arrived)
        return;
    msgbox("Open test page",
           "DUVA successfully uploaded a test page 'index.html'. Now DUVA will open the page in your web browser. "
           "The URL of the page will be displayed in the browser's address bar. Click on OK to proceed.");
    open_url_in_browser(broadcast_report_address(*world).c_str());
}

// The static entry for buttons, fields and check boxes; it turns the user data back into the
// dialog and leaves the rest to handle.
int32_t BROADCAST_DIALOG::handle_callback(WM_SCREEN_OBJECT* sender, void* dialog, int32_t code)
{
    if (sender == nullptr) {
        error_msgbox("BROADCAST_DIALOG::handle_callback - invalid object");
        return 0;
    }
    if (dialog == nullptr) {
        error_msgbox("BROADCAST_DIALOG::handle_callback - invalid bookmarks dialog");
        return 0;
    }
    return static_cast<BROADCAST_DIALOG*>(dialog)->handle(sender, code);
}

int32_t BROADCAST_DIALOG::handle(WM_SCREEN_OBJECT* sender, int32_t code)
{
    // Without a world nothing can be read or written, so closing is all that is left to do.
    if (world == nullptr)
        return code == BROADCAST_OK || code == BROADCAST_CANCEL ? WM_RESULT_REMOVE_POPUP : 0;
    // A code in this range opens the dialog's help page, whatever object sent it.
    if (code >= 20000000 && code <= 30000103) {
        open_help_page(this, 1, BROADCAST_DIALOG_ID, nullptr);
        return 0;
    }
    // The lower bound is tested first: a smaller code would make the difference negative and turn
    // it into a huge size_t.
    if (code >= BROADCAST_FIRST_LEAGUE && size_t(code - BROADCAST_FIRST_LEAGUE) < league_boxes.size()) {
        const size_t index = size_t(code - BROADCAST_FIRST_LEAGUE);
        // The league is named by its id and written to the world at once, before OK.
        set_league_broadcast(*world, league_ids[index], league_boxes[index]->is_checked());
        return 0;
    }
    switch (code) {
    case BROADCAST_TARGET_FIELD:
        // Stored before the label is renewed, because the address is worked out from the world's
        // settings.
        set_broadcast_target_path(world->settings, target_field ? target_field->get_text() : "");
        if (address_label)
            address_label->set_text(broadcast_report_address(*world).c_str(), false);
        return 0;
    case BROADCAST_TEST:
        test_broadcast();
        return 0;
    case BROADCAST_OK:
        press_ok();
        return WM_RESULT_REMOVE_POPUP;
    case BROADCAST_CANCEL:
        return WM_RESULT_REMOVE_POPUP;
    default:
        (void)sender;
        return 0;
    }
}

int32_t BROADCAST_DIALOG::monitor()
{
    if (rebuild_requested) {
        // Cleared before the set-up, so a failure is reported once and not on every later frame.
        rebuild_requested = false;
        if (!setup())
            error_msgbox("BROADCAST_DIALOG::monitor - unable to refresh");
        return 0;
    }
    // The last key is read and changed between opening and closing the queue. Both ways out close
    // it, and the F1 way does so before the help page is opened.
    open_key_queue();
    if (last_key == VK_F1) {
        // The key is used up here, so the same press does not open the help again on the next
        // frame.
        last_key = -1;
        close_key_queue();
        open_help_page(this, 1, BROADCAST_DIALOG_ID, nullptr);
        return 0;
    }
    close_key_queue();
    return DIALOG_BASE::monitor();
}

// Returns false when no game is loaded or memory runs out, and then no popup is left on the
// screen.
bool open_broadcast_dialog()
{
    WORLD* world = current_database ? current_database->world : nullptr;
    if (world == nullptr)
        return false;
    auto* dialog = new (std::nothrow) BROADCAST_DIALOG(world);
    if (dialog == nullptr)
        return false;
    wm_add_popup(dialog, wm_areas[WM_AREA_CONTENT], false);
    dialog->show(true);
    return true;
}

void register_broadcast_dialog()
{
    // The opener needs neither of its two arguments, since the world is taken from the current
    // database.
    register_screen_opener("BROADCAST_DIALOG", [](int32_t, const char*) { return open_broadcast_dialog(); });
}
