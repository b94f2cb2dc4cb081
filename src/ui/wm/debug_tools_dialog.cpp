/*
 * Builds a dialog that lists the debug streams and lets the user switch the flags of the selected
 * one. Clicks arrive in `on_event`, which finds the row or check box they came from and passes it
 * to `click_row` or `click_flag`. Both finish in `show_flags`, which copies the stream's flags
 * into the check boxes. They share `selected`, the index of the chosen stream, or -1 for none.
 */
#include "ui/wm/debug_tools_dialog.h"

#include <algorithm>
#include <new>

#include "platform/clamp16.h"
#include "platform/debug_stream.h"
#include "platform/fatal_error.h"
#include "platform/image.h"
#include "ui/wm/button.h"
#include "ui/wm/check_box.h"
#include "ui/wm/grid.h"
#include "ui/wm/script.h"
#include "ui/wm/wm_manager.h"

// Each entry holds a flag bit, its caption, and its column and row in the flags grid. An entry's
// index is also the index of its check box in `boxes`, which is how a click is traced back to its
// bit.
const WM_DEBUG_TOOLS_FLAG_ENTRY wm_debug_tools_flags[WM_DEBUG_TOOLS_FLAG_COUNT] = {
    {DEBUG_WRITE_TO_CONSOLE, "Write to console", 0, 0},
    {DEBUG_WRITE_TO_POPUP_DIALOG, "Write to popup", 0, 1},
    {DEBUG_WRITE_TO_FILE, "Write to file", 0, 2},
    {DEBUG_TRUNCATE_ON_FIRST_WRITE, "Truncate file on first write", 0, 3},
    {DEBUG_KEEP_FILE_OPEN, "Keep file open", 0, 4},
    {DEBUG_WRITE_FILE_HEADER, "Write file header", 0, 5},
    {DEBUG_WRITE_STREAM_NAME, "Write stream name", 1, 0},
    {DEBUG_WRITE_CODE_LOCATION, "Write code location", 1, 1},
    {DEBUG_TRIGGER_BREAKPOINT, "Trigger a breakpoint", 1, 2},
    {DEBUG_FILE_ROLLING_BACKUP, "Rolling backup for files", 1, 3},
    {DEBUG_WRITE_TIME, "Write timestamp", 1, 4},
    {DEBUG_SAVE_SETTINGS_ON_DESTROY, "Save config on close", 1, 5},
};

namespace {

constexpr int16_t dialog_width = 500, dialog_height = 400;
// Must cover the row numbers used in the table above, as the grid's height is divided by it.
constexpr int16_t flag_rows = 6;

// Turns the null that a `nothrow` allocation returns on failure into a fatal error.
template <typename T>
T* made(T* object)
{
    if (!object)
        fatal_error(99);
    return object;
}

}  // namespace

WM_DEBUG_TOOLS_DIALOG::WM_DEBUG_TOOLS_DIALOG()
    : WM_DIALOG(nullptr, -1, -1, dialog_width, dialog_height, "Debug Streams", nullptr, nullptr, nullptr)
{
    // Separate copies, so the changes below leave `client_style` as it is for the button and label
    // that use it directly.
    list_style.copy_from(&client_style);
    flags_style.copy_from(&client_style);
    box_style.copy_from(&client_style);
    // The list is a sunken well of plain rows.
    list_style.ssf_flags |= SSF_DRAW_BORDER | SSF_INDENT_BORDER;
    // Clears four bits and keeps the others; the mask is 0xFF0F once narrowed to 16 bits.
    list_style.shading_flags &= uint16_t(~0xF0u);
    list_style.shading_type = 4;
    normal_colour = list_style.fg_colour;
    selected_colour = list_style.highlight_text_colour;
    // Runs last because it reads the styles and the normal colour set above.
    build_contents();
}

WM_DEBUG_TOOLS_DIALOG::~WM_DEBUG_TOOLS_DIALOG() = default;

void WM_DEBUG_TOOLS_DIALOG::build_contents()
{
    const IMAGE* screen = screen_pointer;
    const int32_t client_width = client_area ? client_area->width : width;
    const int32_t client_height = client_area ? client_area->height : height;

    // Sized to its caption first, so its height places everything else.
    auto* close = made(new (std::nothrow) WM_BUTTON(&client_style, 0, 0, -1, -1, "Close", nullptr, on_event, this,
                                                    WM_DEBUG_TOOLS_CLOSE, WM_BUTTON_EVENT_CLICK));
    const int32_t button_height = close->height;
    // Leaves half a button height below the button: one 20 high starts 30 above the bottom edge
    // and ends 10 above it.
    const int32_t close_top = client_height - button_height * 3 / 2;
    close->move_to(clamp16((client_width - close->width) / 2), clamp16(close_top));
    add_child(close, true);

    const int32_t text_height = screen->text_height;
    // As high as its text with its gaps, so no line of it is clipped.
    auto* label = made(new (std::nothrow) WM_SCRIPT("Debug Streams Found:", 0, 0, clamp16(client_width - 1), -1,
                                                    screen->font_id, screen->text_width, screen->text_height,
                                                    client_style.fg_colour, 0, true, WM_SCRIPT_LEFT_JUSTIFY));
    add_child(label, true);

    // Starts half a button height below the label, or below one line of text if that is taller.
    const int32_t list_top = std::max<int32_t>(label ? label->height : 0, text_height) + button_height / 2;
    // The bottom edge is inclusive, hence the -1: a top of 30 in a client area 300 high gives 30 +
    // 100 - 1 = 129.
    const int32_t list_bottom = list_top + client_height / 3 - 1;
    static const int16_t one_column[] = {1};
    list_grid = made(new (std::nothrow) WM_GRID(0, clamp16(list_top), clamp16(client_width - 2), clamp16(list_bottom),
                                                0, 1, one_column, &list_style, &list_style, nullptr, nullptr));
    const int32_t count = get_debug_stream_count();
    // Row numbers equal stream indexes, and `selected` relies on this when it is passed to
    // `get_debug_stream`.
    for (int32_t row = 0; row < count; ++row) {
        const DEBUG_STREAM* stream = get_debug_stream(row);
        WM_GRID::PLAIN_BUTTON settings;
        // A null stream still gets a row, with no text, so the rows after it keep their numbers.
        settings.text = stream ? stream->name : "";
        settings.colour = 0;  // the grid's own rows show through
        settings.text_colour = normal_colour;
        settings.button_flags = WM_BUTTON_LEFT_JUSTIFY;
        settings.callback = on_event;
        settings.user_data = this;
        settings.code = WM_DEBUG_TOOLS_ROW;
        settings.event_mask = WM_BUTTON_EVENT_CLICK;
        list_grid->add_plain_button_cell(0, row, settings);
    }
    add_child(list_grid, true);

    const int32_t flags_top = list_bottom + 1 + button_height / 2;
    // Fills the room down to half a button height above Close, but never less than one pixel for
    // each flag row: a top of 150 gives a bottom of at least 155.
    const int32_t flags_bottom = std::max(flags_top + flag_rows, close_top - button_height / 2) - 1;
    static const int16_t two_columns[] = {1, 1};
    flags_grid = made(new (std::nothrow) WM_GRID(0, clamp16(flags_top), clamp16(client_width - 2),
                                                 clamp16(flags_bottom), 0, 2, two_columns, &flags_style, &flags_style,
                                                 nullptr, nullptr));
    // The six rows share the room inside the grid's borders, so all of them
    // show without scrolling.
    flags_grid->set_row_height(clamp16(std::max(flags_grid->visible_height() / flag_rows, 1)));
    for (int32_t i = 0; i < WM_DEBUG_TOOLS_FLAG_COUNT; ++i) {
        const WM_DEBUG_TOOLS_FLAG_ENTRY& flag = wm_debug_tools_flags[i];
        auto* box = made(new (std::nothrow)
                             WM_CHECK_BOX(&box_style, 0, 0, flag.text, on_event, this, WM_DEBUG_TOOLS_FLAG));
        // When the grid does not take the box, it is deleted here and its slot in `boxes` is not
        // filled. `show_flags` tests each slot for that reason.
        if (!flags_grid->set_cell_object(flag.column, flag.row, box)) {
            delete box;
            continue;
        }
        boxes[i] = box;
    }
    add_child(flags_grid, true);
    // Starts out hidden; `click_row` shows it once a stream is selected.
    flags_grid->hide(false, true);
}

// A row's look has two parts, the grid's highlight and the button's text colour, and both must
// change together. The button is redrawn only while it is shown.
void WM_DEBUG_TOOLS_DIALOG::set_row_look(int32_t row, bool highlighted)
{
    list_grid->set_row_highlighted(int16_t(row), highlighted ? 1 : 0);
    auto* button = static_cast<WM_BUTTON*>(list_grid->get_cell_object(GRID_COLUMN{0}, GRID_ROW{row}));
    if (!button)
        return;
    button->text_colour = highlighted ? selected_colour : normal_colour;
    if (button->shown)
        button->refresh();
}

// Selects a row, or clears the selection when the selected row is clicked again. With row 2
// selected, a click on row 4 restores row 2 and highlights row 4, while a click on row 2 leaves
// `selected` at -1.
void WM_DEBUG_TOOLS_DIALOG::click_row(int32_t row)
{
    if (row < 0 || row >= list_grid->row_count)
        return;
    if (selected >= 0)
        set_row_look(selected, false);
    if (row == selected) {
        selected = -1;
        flags_grid->hide(false, true);
        show_flags();
        return;
    }
    set_row_look(row, true);
    // Set before `show_flags`, which finds the stream through it.
    selected = int16_t(row);
    if (!flags_grid->shown)
        flags_grid->show(true);
    show_flags();
}

void WM_DEBUG_TOOLS_DIALOG::click_flag(uint16_t bit)
{
    DEBUG_STREAM* stream = selected >= 0 ? get_debug_stream(selected) : nullptr;
    // Flips this one bit directly in the stream: flags of 5 with bit 4 become 1, and a second
    // click makes them 5 again.
    if (stream)
        stream->flags ^= bit;
    // A box flips its own look when clicked; without a stream it goes back.
    show_flags();
}

void WM_DEBUG_TOOLS_DIALOG::show_flags()
{
    const DEBUG_STREAM* stream = selected >= 0 ? get_debug_stream(selected) : nullptr;
    // With no stream the flags read as 0, which clears every box.
    const uint16_t flags = stream ? stream->flags : 0;
    // `set_checked` does not call the owner, so updating the boxes here cannot come back through
    // `on_event` and flip the stream's flags again.
    for (int32_t i = 0; i < WM_DEBUG_TOOLS_FLAG_COUNT; ++i)
        if (boxes[i])
            boxes[i]->set_checked((flags & wm_debug_tools_flags[i].bit) != 0);
}

// Static, so the dialog comes in through `user_data`, which the buttons and check boxes were given
// when built.
int32_t WM_DEBUG_TOOLS_DIALOG::on_event(WM_SCREEN_OBJECT* object, void* user_data, int32_t code)
{
    auto* dialog = static_cast<WM_DEBUG_TOOLS_DIALOG*>(user_data);
    if (!dialog)
        return 0;
    switch (code) {
    case WM_DEBUG_TOOLS_CLOSE:
        end_dialog(dialog, 1);
        break;
    case WM_DEBUG_TOOLS_ROW:
        // The row buttons share one code, so the row is found by comparing the clicked object with
        // each cell. The first match ends the search.
        for (int32_t row = 0; row < dialog->list_grid->row_count; ++row)
            if (dialog->list_grid->get_cell_object(GRID_COLUMN{0}, GRID_ROW{row}) == object) {
                dialog->click_row(row);
                break;
            }
        break;
    case WM_DEBUG_TOOLS_FLAG:
        // `WM_CHECK_BOX::toggle` passes the check box itself as the object, not the inner button
        // that was clicked, so it can be compared with `boxes`.
        for (int32_t i = 0; i < WM_DEBUG_TOOLS_FLAG_COUNT; ++i)
            if (dialog->boxes[i] == object) {
                dialog->click_flag(wm_debug_tools_flags[i].bit);
                break;
            }
        break;
    default:
        break;
    }
    return 0;
}
