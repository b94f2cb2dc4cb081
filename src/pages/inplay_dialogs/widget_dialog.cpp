/*
 * Shows the local user's game screen layout as a grid of lists and edits, and writes each change
 * straight back to the profile. setup builds the grid from local_user, with one build_widget_row
 * call per widget. The controls' callbacks all end in handle, which uses the code to find the
 * widget and the value to store. Changes that affect other controls only set needs_rebuild, and
 * monitor then runs setup again. The profile is thus the one source of what is shown, and the
 * controls can be thrown away at any rebuild.
 */
#include "pages/inplay_dialogs/widget_dialog.h"

#include <algorithm>
#include <cctype>
#include <new>
#include <string>

#include "platform/clamp16.h"
#include "platform/local_user.h"
#include "platform/message_boxes.h"
#include "platform/sys/input.h"
#include "ui/framework/dialog_sizes.h"
#include "ui/help/help_page.h"
#include "ui/skin_names.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/check_box.h"
#include "ui/wm/grid.h"
#include "ui/wm/menu.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/skin.h"
#include "ui/wm/text_edit.h"
#include "ui/wm/wm_manager.h"

namespace {

constexpr int32_t BASE_WIDTH = 600;
constexpr int32_t BASE_HEIGHT = 500;
constexpr int16_t COORDINATE_LENGTH = 50;
constexpr int16_t COLUMN_WEIGHTS[] = {3, 2, 1, 1, 2};
constexpr int32_t COLUMNS = 5;
// Rows: the automatic box, a gap, the headers, then widget 1 to 12.
constexpr int32_t HEADER_ROW = 2;
// Widget w sits in row FIRST_WIDGET_ROW + w - 1, so widget 1 is in row 3 and widget 12 in row 14.
constexpr int32_t FIRST_WIDGET_ROW = 3;
constexpr int32_t FIELD = 1;
constexpr int16_t FIELD_FULLSCREEN = 0;

// One choice of a list: the text shown and the number kept in the profile for it.
struct SIZE_ITEM {
    const char* caption;
    int16_t value;
};

constexpr SIZE_ITEM FIELD_SIZES[] = {
    {"Fullscreen", 0}, {"640 * 480", 1}, {"800 * 600", 2}, {"1024 * 768", 3}, {"1280 * 960", 4},
};
// There is no "Hide" here or among the field's sizes, so these two widgets cannot be hidden from
// the dialog.
constexpr SIZE_ITEM CONTROL_SIZES[] = {{"Normal", 1}, {"Big", 2}, {"Very big", 3}};
constexpr SIZE_ITEM SHOWN_SIZES[] = {{"Hide", -1}, {"Normal", 0}};
constexpr SIZE_ITEM EXPANDING_SIZES[] = {{"Hide", -1}, {"Normal", 0}, {"Expanded", 1}};
constexpr SIZE_ITEM ALIGNMENTS[] = {{"Align left", 0}, {"Align center", 1}, {"Align right", 2}};

// A widget's name and the sizes it offers. It only points at one of the arrays above, which
// several widgets share.
struct WIDGET_ROW {
    const char* name;
    const SIZE_ITEM* sizes;
    int32_t size_count;
};

// Takes the count from the array's own type, so adding a size to an array needs no second change.
template <size_t N>
constexpr WIDGET_ROW row(const char* name, const SIZE_ITEM (&sizes)[N])
{
    return {name, sizes, int32_t(N)};
}

// The game screen's widgets by number, from 1.
constexpr WIDGET_ROW WIDGETS[LOCAL_USER_WIDGETS] = {
    row("Field", FIELD_SIZES),
    row("Controls / PbP", CONTROL_SIZES),
    row("Scoreboard", SHOWN_SIZES),
    row("Lineup Offense", SHOWN_SIZES),
    row("Lineup Defense", SHOWN_SIZES),
    row("Pitcher Info", EXPANDING_SIZES),
    row("Batter Info", EXPANDING_SIZES),
    row("Quickbox Visitor", SHOWN_SIZES),
    row("Quickbox Home", SHOWN_SIZES),
    row("Team Info", EXPANDING_SIZES),
    row("Pitch Locations", SHOWN_SIZES),
    row("Out of Town Scores", SHOWN_SIZES),
};

}  // namespace

// Skips leading spaces, takes at most one sign, then reads digits up to the first other character.
// "-70000" is read as 70000, negated, then held at -32768. "--5" gives 0, as the second sign is
// not a digit.
int16_t widget_coordinate_from_text(const char* text)
{
    if (!text)
        return 0;
    const char* p = text;
    while (*p == ' ')
        ++p;
    bool negative = false;
    if (*p == '-' || *p == '+')
        negative = *p++ == '-';
    // Read to a bound beyond 16 bits, so that a long run of digits cannot
    // overflow the sum.
    int32_t value = 0;
    // The bound is applied after every digit, so the largest value ever computed is 100000 * 10 +
    // 9, well within 32 bits.
    for (; std::isdigit(static_cast<unsigned char>(*p)); ++p)
        value = std::min(value * 10 + (*p - '0'), 100000);
    value = negative ? -value : value;
    return static_cast<int16_t>(std::clamp(value, -32768, 32767));
}

WIDGET_DIALOG::WIDGET_DIALOG()
    : DIALOG_BASE("CONFIGURE GAME SCREEN", dialog_size_for_font(BASE_WIDTH), dialog_size_for_font(BASE_HEIGHT))
{
    add_button(nullptr, DIALOG_BUTTON_OTHER, "Reset", 0, WIDGET_CODE_RESET, &handle_callback, nullptr);
    add_button(nullptr, DIALOG_BUTTON_OTHER, "Round Coordinates", 0, WIDGET_CODE_ROUND, &handle_callback, nullptr);
    add_button(nullptr, DIALOG_BUTTON_POSITIVE, "OK", 0, WIDGET_CODE_OK, &handle_callback, nullptr);
    // handle_callback needs the dialog as its second argument and reports an error without it, so
    // each button is given this dialog here.
    for (DIALOG_BUTTON_SLOT& each : buttons)
        if (each.button != nullptr)
            each.button->user_data = this;
    if (!setup())
        error_msgbox("WIDGET_DIALOG::WIDGET_DIALOG - unable to setup");
}

WIDGET_DIALOG::~WIDGET_DIALOG() = default;

// Builds the whole grid from the profile, both for a new dialog and for each rebuild. False means
// that the grid could not be made; a single control that fails just leaves its pointer null.
bool WIDGET_DIALOG::setup()
{
    track_dialog_usage(this, WIDGET_DIALOG_ID);
    if (grid)
        remove_child(grid, true, true);
    // These pointers led to controls in the grid just removed. They are cleared before anything
    // new is made, so that an early return leaves none of them dangling.
    grid = nullptr;
    automatic_box = nullptr;
    alignment_list = nullptr;
    // One slot more than there are widgets, as the slots go by widget number from 1 and slot 0
    // stays null.
    size_lists.assign(LOCAL_USER_WIDGETS + 1, nullptr);
    x_edits.assign(LOCAL_USER_WIDGETS + 1, nullptr);
    y_edits.assign(LOCAL_USER_WIDGETS + 1, nullptr);
    const int32_t room_width = client ? client->width : width;
    const int32_t room_height = client ? client->height : height;
    // Kept at 1 or more because the rows per page are found by dividing by it.
    const int32_t line = std::max<int32_t>(dialog_form_row_height(), 1);
    grid = new (std::nothrow)
        WM_GRID(0, 4, clamp16(std::max(room_width - 3, 8)), clamp16(std::max(room_height - 3, 8)), clamp16(line),
                1, nullptr, skin_style(STYLE_DIALOG_FORM_GRID), skin_style(STYLE_DIALOG_FORM_GRID_SCROLLBAR), nullptr,
                nullptr);
    if (!grid)
        return false;
    // Whole rows only: a room of 505 with lines of 24 gives 500 / 24, so 20 rows. A very low
    // dialog still gets one.
    grid->rows_per_page = clamp16(std::max<int32_t>((room_height - 5) / line, 1));
    const bool automatic = local_user.widget_dialog_flag != 0;
    auto* box = new (std::nothrow) WM_CHECK_BOX(skin_style(STYLE_DIALOG_CHECK_BOX), 0, 0,
                                                "Automatically set up game screen", &handle_callback, this,
                                                WIDGET_CODE_AUTOMATIC);
    // automatic_box is set only once the grid has taken the box. It may therefore stay null, which
    // handle allows for.
    if (box) {
        box->set_checked(automatic);
        if (grid->set_cell_object(0, 0, box))
            automatic_box = box;
        else
            delete box;
    }
    grid->set_columns(COLUMNS, COLUMN_WEIGHTS);
    const WM_STYLE_SET* label = skin_style(STYLE_DIALOG_FORM_LABEL);
    const char* headers[COLUMNS] = {"Widget", "Size", "X", "Y", ""};
    for (int32_t c = 0; c < COLUMNS; ++c)
        grid->add_text_cell(c, HEADER_ROW, label, headers[c]);
    for (int32_t w = 1; w <= LOCAL_USER_WIDGETS; ++w)
        build_widget_row(FIRST_WIDGET_ROW + w - 1, w, automatic);
    add_child(grid, true);
    return true;
}

// Fills one row: name, size list, X edit and Y edit, plus the alignment list in the field's row
// when it applies. Widget numbers start at 1, while WIDGETS and the profile's arrays start at 0,
// hence the widget - 1 throughout.
void WIDGET_DIALOG::build_widget_row(int32_t row, int32_t widget, bool automatic)
{
    const WIDGET_ROW& entry = WIDGETS[widget - 1];
    grid->add_text_cell(0, row, skin_style(STYLE_DIALOG_FORM_LABEL), entry.name);
    // Makes a list in this row, or returns null with nothing left behind. Items go in before the
    // choice is made, since the choice is looked up by value. Under the automatic set-up the list
    // still shows its value but is disabled.
    auto list_in = [&](int32_t column, int32_t code, const SIZE_ITEM* items, int32_t count, int32_t chosen) {
        // The cell's rectangle, also for a row the grid shows only once made.
        int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        grid->get_cell_rect(column, row, &x1, &y1, &x2, &y2);
        auto* list = new (std::nothrow) WM_LIST_BOX(
            skin_style(STYLE_DIALOG_LIST_BOX_ITEM), skin_style(STYLE_DIALOG_LIST_BOX_POPUP),
            skin_style(STYLE_DIALOG_LIST_BOX_READOUT), 0, 0, clamp16(std::max(x2 - x1 - 1, 1)),
            clamp16(std::max(y2 - y1 - 1, 1)), &list_chosen, this, code,
            skin_style(STYLE_DIALOG_LIST_BOX_ITEM_ALTERNATE));
        if (list && (list->popup == nullptr || !grid->set_cell_object(column, row, list))) {
            delete list;
            return static_cast<WM_LIST_BOX*>(nullptr);
        }
        if (!list)
            return list;
        for (int32_t i = 0; i < count; ++i)
            list->add_item(items[i].caption, false, items[i].value);
        list->select_by_value(chosen, true);
        list->set_enabled(!automatic);
        return list;
    };
    // The counterpart for a coordinate. The edit starts with the stored number as text, and under
    // the automatic set-up is made read-only instead of disabled.
    auto edit_in = [&](int32_t column, int32_t code, int16_t value) {
        int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        grid->get_cell_rect(column, row, &x1, &y1, &x2, &y2);
        auto* edit = new (std::nothrow)
            WM_TEXT_EDIT(skin_style(STYLE_DIALOG_TEXT_EDIT), 0, 0, clamp16(std::max(x2 - x1 - 1, 1)),
                         COORDINATE_LENGTH, std::to_string(value).c_str(), &handle_callback, this, code);
        if (edit && !grid->set_cell_object(column, row, edit)) {
            delete edit;
            return static_cast<WM_TEXT_EDIT*>(nullptr);
        }
        if (edit) {
            edit->report_changes = 1;
            edit->set_read_only(automatic);
        }
        return edit;
    };
    const int16_t size = local_user.widget_state[widget - 1];
    // The code carries both the kind of control and the widget: for widget 4 the size list has
    // 304, the X edit 104 and the Y edit 204. handle takes them apart again.
    size_lists[widget] = list_in(1, WIDGET_CODE_SIZE + widget, entry.sizes, entry.size_count, size);
    x_edits[widget] = edit_in(2, WIDGET_CODE_X + widget, local_user.widget_x[widget - 1]);
    y_edits[widget] = edit_in(3, WIDGET_CODE_Y + widget, local_user.widget_y[widget - 1]);
    // The alignment matters only while the field fills the screen.
    if (widget == FIELD && size == FIELD_FULLSCREEN)
        alignment_list = list_in(4, WIDGET_CODE_ALIGNMENT, ALIGNMENTS, int32_t(std::size(ALIGNMENTS)),
                                 local_user.widget_dialog_value);
}

// List boxes call back with a WM_LIST_BOX pointer, so they need a function of their own beside
// handle_callback. Both check their arguments and go on to handle.
int32_t WIDGET_DIALOG::list_chosen(WM_LIST_BOX* list, void* dialog, int32_t code)
{
    if (list == nullptr || dialog == nullptr) {
        error_msgbox("WIDGET_DIALOG::handle_callback - invalid object");
        return WM_RESULT_NONE;
    }
    return static_cast<WIDGET_DIALOG*>(dialog)->handle(list, code);
}

int32_t WIDGET_DIALOG::handle_callback(WM_SCREEN_OBJECT* sender, void* dialog, int32_t code)
{
    if (sender == nullptr || dialog == nullptr) {
        error_msgbox("WIDGET_DIALOG::handle_callback - invalid object");
        return WM_RESULT_NONE;
    }
    return static_cast<WIDGET_DIALOG*>(dialog)->handle(sender, code);
}

// Stores one change in the profile, or acts on a button. Only the result for OK closes the dialog.
// The sender is cast by its code alone, so a code must stay with the kind of control that
// build_widget_row gives it.
int32_t WIDGET_DIALOG::handle(WM_SCREEN_OBJECT* sender, int32_t code)
{
    const int32_t widget = code % 100;
    // Code 304 splits into kind 3 and widget 4. The plain codes 1 to 5 fail the first test, 200
    // fails as widget 0, and 113 fails as widget 13.
    const bool widget_code = code > 100 && code <= WIDGET_CODE_SIZE + LOCAL_USER_WIDGETS && widget >= 1
                             && widget <= LOCAL_USER_WIDGETS;
    if (widget_code && code / 100 == WIDGET_CODE_X / 100) {
        local_user.set_widget_x(widget, widget_coordinate_from_text(static_cast<WM_TEXT_EDIT*>(sender)->get_text()));
        return WM_RESULT_NONE;
    }
    if (widget_code && code / 100 == WIDGET_CODE_Y / 100) {
        local_user.set_widget_y(widget, widget_coordinate_from_text(static_cast<WM_TEXT_EDIT*>(sender)->get_text()));
        return WM_RESULT_NONE;
    }
    if (widget_code && code / 100 == WIDGET_CODE_SIZE / 100) {
        // Sizes are stored by the item's value, not its place in the list: "Hide" is the first
        // item but is stored as -1.
        local_user.set_widget_size(widget, clamp16(static_cast<WM_LIST_BOX*>(sender)->selected_value));
        // The field's alignment list comes and goes with its size.
        if (widget == FIELD)
            needs_rebuild = true;
        return WM_RESULT_NONE;
    }
    switch (code) {
    case WIDGET_CODE_OK:
        // Pages are marked before the dialog goes, so the game screen is laid out anew from the
        // values already in the profile.
        mark_all_pages_for_update();
        return WM_RESULT_REMOVE_POPUP;
    case WIDGET_CODE_RESET:
        local_user.reset_widget_layout();
        // Only a request: setup removes the grid with its controls, and a list or box in it may be
        // the very sender whose callback is still running. monitor does the work later.
        needs_rebuild = true;
        return WM_RESULT_NONE;
    case WIDGET_CODE_ALIGNMENT:
        local_user.set_field_alignment(clamp16(static_cast<WM_LIST_BOX*>(sender)->selected_value));
        return WM_RESULT_NONE;
    case WIDGET_CODE_ROUND:
        local_user.round_widget_coordinates();
        needs_rebuild = true;
        return WM_RESULT_NONE;
    case WIDGET_CODE_AUTOMATIC:
        // A box that could not be made counts as unticked.
        local_user.set_automatic_widget_layout(automatic_box && automatic_box->is_checked());
        needs_rebuild = true;
        return WM_RESULT_NONE;
    default:
        return WM_RESULT_NONE;
    }
}

// Carries out a rebuild asked for by handle, then looks for the help key, and leaves other keys to
// DIALOG_BASE::monitor.
int32_t WIDGET_DIALOG::monitor()
{
    if (needs_rebuild) {
        // Cleared before setup runs, so a failure is reported once and not again on every pass.
        needs_rebuild = false;
        if (!setup())
            error_msgbox("WIDGET_DIALOG::monitor - unable to setup");
    }
    open_key_queue();
    if (last_key == VK_F1) {
        // Marks F1 as used, so nothing that reads last_key afterwards acts on it again. The queue
        // is closed on both paths before other code runs.
        last_key = -1;
        close_key_queue();
        open_help_page(this, 1, WIDGET_DIALOG_ID, nullptr);
        return WM_RESULT_NONE;
    }
    close_key_queue();
    return DIALOG_BASE::monitor();
}

bool open_widget_dialog(WM_PAGE_BASE* page)
{
    (void)page;  // the dialog lies over the whole game screen
    auto* dialog = new (std::nothrow) WIDGET_DIALOG();
    if (!dialog)
        return false;
    // The area's index is checked against the count before the array is read. Without a game area
    // the dialog goes over the content area instead.
    WM_SCREEN_OBJECT* owner = WM_AREA_GAME < wm_area_count ? wm_areas[WM_AREA_GAME] : nullptr;
    wm_add_popup(dialog, owner ? owner : wm_areas[WM_AREA_CONTENT], false);
    dialog->show(true);
    return true;
}
