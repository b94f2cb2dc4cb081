/*
 * Shows a popup with one date entry and two buttons that belong to its opener. The buttons call
 * the opener's callback directly, while the date entry calls handle_callback(), which copies the
 * chosen date into target_date. select_date_dialog_date() reads that copy through the global
 * current_select_date_dialog, so the opener has to set the global once it has created the dialog.
 */
#include "pages/inplay_dialogs/select_date_dialog.h"

#include <algorithm>
#include <cctype>
#include <new>
#include <string>

#include "platform/clamp16.h"
#include "platform/message_boxes.h"
#include "platform/sys/input.h"
#include "ui/framework/date_selector.h"
#include "ui/framework/dialog_sizes.h"
#include "ui/framework/display_settings.h"
#include "ui/help/help_page.h"
#include "ui/skin_names.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/grid.h"
#include "ui/wm/skin.h"
#include "ui/wm/wm_manager.h"

SELECT_DATE_DIALOG* current_select_date_dialog = nullptr;

namespace {

constexpr int32_t BASE_WIDTH = 540;
constexpr int32_t BASE_HEIGHT = 170;
constexpr int16_t GRID_TOP = 16;
constexpr int16_t GRID_WEIGHTS[] = {2, 3};
constexpr int16_t SELECTOR_WIDTH = 300;
constexpr int16_t SELECTOR_HEIGHT = 20;
constexpr int32_t CLOSE_CODE = 2;
constexpr const char* TITLE = "Send e-mails to GMs";

}  // namespace

SELECT_DATE_DIALOG::SELECT_DATE_DIALOG(const CALENDAR_DATE& initial, const char* positive_caption,
                                       int32_t positive_code, int32_t positive_value, const char* negative_caption,
                                       int32_t negative_code, int32_t negative_value, WM_EVENT_CALLBACK callback)
    : DIALOG_BASE(TITLE, dialog_size_for_font(BASE_WIDTH), dialog_size_for_font(BASE_HEIGHT))
{
    // The value passed with each button is what the opener's callback receives as its user data,
    // so an opener can tell its buttons apart by it even when both codes are the same.
    add_button(nullptr, DIALOG_BUTTON_POSITIVE, positive_caption, positive_value, positive_code, callback, nullptr);
    add_button(nullptr, DIALOG_BUTTON_NEGATIVE, negative_caption, negative_value, negative_code, callback, nullptr);
    target_date = CALENDAR_DATE();
    if (!setup(initial))
        error_msgbox("SELECT_DATE_DIALOG::SELECT_DATE_DIALOG - unable to setup");
}

// The comparison matters when another dialog has been registered in the meantime: destroying the
// older one then leaves the pointer to the newer one alone.
SELECT_DATE_DIALOG::~SELECT_DATE_DIALOG()
{
    target_date = CALENDAR_DATE();
    // A dialog closed by Escape is gone before its opener hears of it: the
    // opener's next read then finds no dialog rather than a freed one.
    if (current_select_date_dialog == this)
        current_select_date_dialog = nullptr;
}

bool SELECT_DATE_DIALOG::setup(const CALENDAR_DATE& initial)
{
    // The title shows in capitals whatever case it was given in.
    std::string upper = get_title();
    // The parameter is an unsigned char because toupper() is undefined for negative values other
    // than EOF, and a plain char may be negative.
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return char(std::toupper(c)); });
    set_title(upper.c_str());
    track_dialog_usage(this, SELECT_DATE_DIALOG_ID);
    const int32_t room_width = client ? client->width : width;
    const int32_t room_height = client ? client->height : height;
    const int32_t line = std::max<int32_t>(gs_grid_row_height, 1);
    auto* grid = new (std::nothrow)
        WM_GRID(0, GRID_TOP, clamp16(std::max(room_width - 2, 1)), clamp16(std::max(room_height - 2, GRID_TOP + line)),
                clamp16(line), 2, GRID_WEIGHTS, skin_style(STYLE_GRID_BLANK),
                skin_style(STYLE_TABLE_SCROLLBAR), nullptr, nullptr);
    if (!grid)
        return true;
    // The borderless grid and the dialog's own label style, as the auto-play
    // dialog's date row: the grid entry styles are dark on the dialog's
    // dark background.
    grid->add_text_cell(0, 0, skin_style(STYLE_DIALOG_LABEL_LEFT_ALIGNED), "Enter start date");
    // The initial date counts as the choice until another is picked, so confirming at once gives
    // the opener its own date back.
    target_date = initial;
    const int16_t year = initial.year;
    // Both end years are offered: an initial year of 2016 gives 2006 to 2026, which is 21 years.
    auto* selector = new (std::nothrow)
        DATE_SELECTOR(&handle_callback, this, 0, SELECTOR_WIDTH, SELECTOR_HEIGHT, initial,
                      clamp16(year - SELECT_DATE_DIALOG_YEARS_AROUND), clamp16(year + SELECT_DATE_DIALOG_YEARS_AROUND),
                      "DIALOG");
    // date_selector is set only when the grid has taken the entry over. Otherwise the entry is
    // deleted and the member stays null; deleting a null pointer does nothing.
    if (selector && grid->set_cell_object(1, 0, selector))
        date_selector = selector;
    else
        delete selector;
    add_child(grid, true);
    return true;
}

int32_t SELECT_DATE_DIALOG::handle_callback(WM_SCREEN_OBJECT* sender, void* data, int32_t code)
{
    if (sender == nullptr) {
        error_msgbox("SELECT_DATE_DIALOG::handle_callback - invalid object");
        return WM_RESULT_NONE;
    }
    auto* dialog = static_cast<SELECT_DATE_DIALOG*>(data);
    if (dialog == nullptr) {
        error_msgbox("SELECT_DATE_DIALOG::handle_callback - invalid dialog");
        return WM_RESULT_NONE;
    }
    // Tested before the sender, so a close request never changes target_date.
    if (code == CLOSE_CODE)
        return WM_RESULT_REMOVE_POPUP;
    // The date is copied out of the widget on each change, so the opener can read it without
    // knowing about the entry.
    if (sender == dialog->date_selector && dialog->date_selector)
        dialog->target_date = dialog->date_selector->date;
    return WM_RESULT_NONE;
}

int32_t SELECT_DATE_DIALOG::monitor()
{
    open_key_queue();
    if (last_key == VK_F1) {
        // The key is marked as used so that the help page opens once per press. The queue is
        // closed on this way out as well as on the normal one.
        last_key = -1;
        open_help_page(this, 1, SELECT_DATE_DIALOG_ID, nullptr);
        close_key_queue();
        return 0;
    }
    const int32_t result = DIALOG_BASE::monitor();
    close_key_queue();
    return result;
}

CALENDAR_DATE select_date_dialog_date()
{
    // Returned by value, so the caller's date stays valid after the dialog is destroyed.
    return current_select_date_dialog ? current_select_date_dialog->target_date : CALENDAR_DATE();
}
