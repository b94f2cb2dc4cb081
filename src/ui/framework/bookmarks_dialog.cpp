/*
 * Lets the user select, rename and delete bookmarks in a private copy, which is written back in
 * one go on request. Widget callbacks arrive at handle_callback and go on to handle(), which
 * changes the copy in edits and sets refresh_requested. The next monitor() then rebuilds the grid
 * from the copy, so the grid holds no state of its own. The selection is edits.current, where -1
 * means none, and the Delete and Rename buttons are enabled to match it. action_changes() is the
 * step that reaches the application's bookmarks.
 */
#include "ui/framework/bookmarks_dialog.h"

#include <algorithm>
#include <new>

#include "platform/clamp16.h"
#include "platform/message_boxes.h"
#include "ui/framework/app_hooks.h"
#include "ui/framework/dialog_sizes.h"
#include "ui/framework/display_settings.h"
#include "ui/framework/page_base.h"
#include "ui/framework/page_link.h"
#include "ui/framework/text_entry_dialog.h"
#include "ui/framework/widget_layouts.h"
#include "ui/skin_names.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/grid.h"
#include "ui/wm/skin.h"
#include "ui/wm/wm_manager.h"

namespace {

// Added to the skin's width: room for the grid's borders and scroll bar.
constexpr int32_t WIDTH_ALLOWANCE = 150;
constexpr int32_t HEADLINE_HEIGHT = 20;
// Between the headline and the grid, and between the two edit buttons.
constexpr int32_t CONTROL_SPACING = 6;
constexpr int32_t BUTTON_SPACING = 8;

// The slot handed over is a local that starts at -1 on each call, so nothing is remembered here
// between calls.
int32_t skin_constant(const char* name)
{
    int16_t cached = -1;
    return get_skin_constant(name, &wm_skin, &cached);
}

}  // namespace

// Never less than 1, so bookmark_cell can divide by it even with no links or a skin value of 0.
// Ten links in 3 columns of 3 rows need (10 + 2) / 3 = 4 per column; with 5 rows asked for, the 5
// stands.
int32_t bookmark_rows_per_column(int32_t count, int32_t columns, int32_t rows)
{
    const int32_t c = std::max(columns, 1);
    // Rounded up: the last column may be short, but no link is left over.
    return std::max({rows, (count + c - 1) / c, 1});
}

// Fills a column from top to bottom before starting the next. With ten links, 3 columns and 3 rows
// there are 4 per column, so index 9 lands in column 2, row 1.
BOOKMARK_CELL bookmark_cell(int32_t index, int32_t count, int32_t columns, int32_t rows)
{
    const int32_t per_column = bookmark_rows_per_column(count, columns, rows);
    return BOOKMARK_CELL{index / per_column, index % per_column};
}

// ---- The copy --------------------------------------------------------------------

bool BOOKMARK_EDITS::load()
{
    // Starts from an empty copy with nothing selected, so loading again does not double the list.
    // A link that cannot be read ends the load, and the ones before it stay in the copy.
    links.clear();
    current = -1;
    changed = false;
    const int32_t n = app_count_bookmark_page_links();
    for (int32_t i = 0; i < n; ++i) {
        auto link = std::make_unique<PAGE_LINK>();
        if (!app_get_bookmark_page_link(i, link.get()))
            return false;
        links.push_back(std::move(link));
    }
    return true;
}

// Null for any index outside the list, including the -1 of no selection. The copy still owns the
// link, so the pointer is good only until that link is deleted or the list is loaded again.
const PAGE_LINK* BOOKMARK_EDITS::link(int32_t index) const
{
    return index >= 0 && index < count() ? links[size_t(index)].get() : nullptr;
}

bool BOOKMARK_EDITS::select(int32_t index)
{
    // An index outside the list leaves the selection as it was. handle() relies on this, since it
    // passes on every code it does not know.
    if (index < 0 || index >= count())
        return false;
    current = index;
    return true;
}

bool BOOKMARK_EDITS::delete_current()
{
    if (current < 0 || current >= count())
        return false;
    // The index stays put, so the following link becomes the selected one. Of three links,
    // deleting index 0 selects the former index 1; deleting index 2 steps back to 1; deleting a
    // sole link leaves -1, no selection.
    links.erase(links.begin() + current);
    // The one before takes the place of a deleted last link.
    if (current >= count())
        current = count() - 1;
    changed = true;
    return true;
}

bool BOOKMARK_EDITS::rename_current(const char* title)
{
    if (current < 0 || current >= count())
        return false;
    links[size_t(current)]->set_title_string(title ? title : "");
    changed = true;
    return true;
}

bool BOOKMARK_EDITS::apply()
{
    // Without an edit the application's list is not touched at all, and that counts as success.
    if (!changed)
        return true;
    // The list is replaced as a whole, in the order of the copy. When an add fails, changed stays
    // set, so another call writes everything again.
    app_clear_bookmark_page_links();
    for (const auto& each : links) {
        if (!app_add_bookmark_page_link(*each))
            return false;
    }
    changed = false;
    return true;
}

// ---- The dialog ------------------------------------------------------------------

BOOKMARKS_DIALOG::BOOKMARKS_DIALOG()
    : DIALOG_BASE(&wm_skin, -1, -1,
                  dialog_size_for_font(skin_constant(CONSTANT_BOOKMARKS_DIALOG_WIDTH) + WIDTH_ALLOWANCE),
                  dialog_size_for_font(skin_constant(CONSTANT_BOOKMARKS_DIALOG_HEIGHT)), "EDIT BOOKMARKS",
                  DIALOG_BUTTON_LAYOUT{"OK", BOOKMARKS_CODE_OK, 0, DIALOG_BUTTON_POSITIVE},
                  DIALOG_BUTTON_LAYOUT{"Cancel", BOOKMARKS_CODE_CANCEL, 0, DIALOG_BUTTON_NEGATIVE},
                  &page_event_callback)
{
    // False here means a bookmark could not be read; a widget that cannot be made goes to
    // fatal_error_exit instead.
    if (!setup())
        error_msgbox("BOOKMARKS_DIALOG::BOOKMARKS_DIALOG - unable to setup");
}

// Defined here because PAGE_LINK is only declared in the header, and destroying the links owned by
// edits needs its full type.
BOOKMARKS_DIALOG::~BOOKMARKS_DIALOG() = default;

bool BOOKMARKS_DIALOG::setup()
{
    track_dialog_usage(this, BOOKMARKS_DIALOG_ID);
    // Kept for the return value while the widgets are still built, so the dialog has its grid and
    // buttons even after a failed read.
    const bool loaded = edits.load();
    if (!loaded)
        error_msgbox("BOOKMARKS_DIALOG::setup - unable to get bookmark page link");
    const int32_t room_width = client ? client->width : width;
    const int32_t room_height = client ? client->height : height;
    if (!make_widget<WM_SCRIPT>(this, WM_LABEL_LAYOUT{.rect = {0, 0, room_width, HEADLINE_HEIGHT},
                                                      .style = STYLE_DIALOG_LABEL_LEFT_ALIGNED,
                                                      .text = "Bookmarks"}))
        fatal_error_exit("BOOKMARKS_DIALOG::setup - unable to create bookmarks script");
    const int32_t button_height = std::max(skin_constant(CONSTANT_DIALOG_DEFAULT_CONTROL_HEIGHT), 1);
    // The button row hangs from the bottom edge and the grid takes what is left above it. In a
    // room 400 high with a control height of 24, the buttons start at 375 and the grid runs from
    // 26 to 369.
    const int32_t button_top = room_height - 1 - button_height;
    // The edit buttons answer this dialog: their user data is the dialog and
    // their value the code.
    delete_button = make_widget<WM_BUTTON>(this, WM_BUTTON_LAYOUT{.rect = {0, button_top, 0, button_height},
                                                                  .style = STYLE_DIALOG_BUTTON,
                                                                  .caption = "Delete",
                                                                  .value = BOOKMARKS_CODE_DELETE,
                                                                  .callback = &handle_callback});
    if (!delete_button)
        fatal_error_exit("BOOKMARKS_DIALOG::setup - unable to create delete button");
    delete_button->user_data = this;
    // Placed by the width Delete has once it is made, so Delete must be created first.
    rename_button = make_widget<WM_BUTTON>(
        this, WM_BUTTON_LAYOUT{.rect = {delete_button->width + BUTTON_SPACING, button_top, 0, button_height},
                               .style = STYLE_DIALOG_BUTTON,
                               .caption = "Rename",
                               .value = BOOKMARKS_CODE_RENAME,
                               .callback = &handle_callback});
    if (!rename_button)
        fatal_error_exit("BOOKMARKS_DIALOG::setup - unable to create rename button");
    rename_button->user_data = this;
    // Nothing is selected after loading; choosing a link in handle() enables both.
    set_edit_buttons_enabled(false);

    const int32_t grid_top = HEADLINE_HEIGHT + CONTROL_SPACING;
    const int32_t columns = std::max(skin_constant(CONSTANT_BOOKMARKS_DIALOG_NUMBER_OF_COLUMNS), 1);
    grid = make_widget<WM_GRID>(
        this, WM_GRID_LAYOUT{.rect = WM_RECT::from_corners(0, grid_top, std::max(room_width - 3, 1),
                                                            std::max(button_top - CONTROL_SPACING, grid_top + 1)),
                             .style = STYLE_DIALOG_LIST_GRID,
                             .scroll_bar_style = STYLE_DIALOG_LIST_SCROLLBAR,
                             .columns = columns,
                             .row_height = std::max<int32_t>(gs_grid_row_height, 1)});
    if (!grid)
        fatal_error_exit("BOOKMARKS_DIALOG::setup - unable to create grid");
    // The grid is still empty here; the first monitor() fills it.
    refresh_requested = true;
    return loaded;
}

void BOOKMARKS_DIALOG::set_edit_buttons_enabled(bool enabled)
{
    if (delete_button)
        delete_button->set_enabled(enabled);
    if (rename_button)
        rename_button->set_enabled(enabled);
}

bool BOOKMARKS_DIALOG::refresh()
{
    if (!grid) {
        error_msgbox("BOOKMARKS_DIALOG::refresh - invalid grid");
        return false;
    }
    grid->clear(true);
    // Limited to at least 1 just as in setup(), so the cells match the columns the grid was made
    // with. The rounding up in bookmark_rows_per_column keeps the last link inside the last of
    // them.
    const int32_t columns = std::max(skin_constant(CONSTANT_BOOKMARKS_DIALOG_NUMBER_OF_COLUMNS), 1);
    const int32_t rows = skin_constant(CONSTANT_BOOKMARKS_DIALOG_NUMBER_OF_ROWS);
    const int32_t count = edits.count();
    for (int32_t i = 0; i < count; ++i) {
        const PAGE_LINK* link = edits.link(i);
        const BOOKMARK_CELL cell = bookmark_cell(i, count, columns, rows);
        const WM_STYLE_SET* style =
            skin_style(i == edits.current ? STYLE_DIALOG_LIST_ITEM_HIGHLIGHTED : STYLE_DIALOG_LIST_ITEM);
        // The link's index is the button's code, and handle() receives it in its default case.
        if (!grid->add_button_cell(cell.column, cell.row, link && link->get_title() ? link->get_title() : "", style,
                                   &handle_callback, this, i, WM_BUTTON_EVENT_CLICK))
            fatal_error_exit("BOOKMARKS_DIALOG::setup - unable to create bookmark page link button");
    }
    WM_SCREEN_OBJECT::invalidate(grid);
    enable_buttons(true, DIALOG_BUTTON_POSITIVE);
    return true;
}

int32_t BOOKMARKS_DIALOG::monitor()
{
    // Rebuilding waits for this point because handle() can be running for a button in the grid,
    // which refresh() would clear under it. The flag is dropped first, so a failed refresh is
    // reported once and not on every turn.
    if (refresh_requested) {
        refresh_requested = false;
        if (!refresh())
            error_msgbox("BOOKMARKS_DIALOG::monitor - unable to refresh");
    }
    return DIALOG_BASE::monitor();
}

bool BOOKMARKS_DIALOG::action_changes()
{
    if (!edits.apply()) {
        error_msgbox("BOOKMARKS_DIALOG::action_changes - unable to add bookmark page link");
        return false;
    }
    return true;
}

// Shared entry for the link buttons, the two edit buttons and the rename box. It takes the dialog
// from the user data, so whatever uses this callback must carry a BOOKMARKS_DIALOG pointer there.
int32_t BOOKMARKS_DIALOG::handle_callback(WM_SCREEN_OBJECT* widget, void* user_data, int32_t code)
{
    auto* dialog = static_cast<BOOKMARKS_DIALOG*>(user_data);
    if (!widget) {
        error_msgbox("BOOKMARKS_DIALOG::handle_callback - invalid object");
        return WM_RESULT_NONE;
    }
    if (!dialog) {
        error_msgbox("BOOKMARKS_DIALOG::handle_callback - invalid bookmarks dialog");
        return WM_RESULT_NONE;
    }
    return dialog->handle(widget, code);
}

void BOOKMARKS_DIALOG::close_rename_box()
{
    // The box is taken down only while it is still a popup; otherwise just the pointer is
    // forgotten.
    if (rename_box && wm_is_popup(rename_box))
        wm_remove_popup(this, rename_box, true);
    rename_box = nullptr;
}

int32_t BOOKMARKS_DIALOG::handle(WM_SCREEN_OBJECT*, int32_t code)
{
    // The codes handled by name are negative, so they cannot collide with link indexes, which
    // count from 0.
    switch (code) {
    case BOOKMARKS_CODE_DELETE:
        if (!edits.delete_current()) {
            error_msgbox("BOOKMARKS_DIALOG::handle_callback - invalid current index");
            return WM_RESULT_NONE;
        }
        // Only deleting the last remaining link leaves no selection; otherwise a neighbour is
        // selected and the buttons stay enabled.
        if (edits.current < 0)
            set_edit_buttons_enabled(false);
        refresh_requested = true;
        enable_buttons(true, DIALOG_BUTTON_POSITIVE);
        return WM_RESULT_NONE;
    case BOOKMARKS_CODE_RENAME: {
        const PAGE_LINK* link = edits.link(edits.current);
        if (!link) {
            error_msgbox("BOOKMARKS_DIALOG::handle_callback - invalid current index");
            return WM_RESULT_NONE;
        }
        // An earlier box goes first, since rename_box can keep track of just one.
        close_rename_box();
        rename_box = new (std::nothrow) ENTER_TEXT_DIALOG(
            &wm_skin, "Rename Bookmark", nullptr, "Enter Name", link->get_title() ? link->get_title() : "",
            BOOKMARKS_RENAME_MAX_LENGTH, ENTER_TEXT_NEEDED,
            DIALOG_BUTTON_LAYOUT{"OK", 0, BOOKMARKS_CODE_RENAME_OK, DIALOG_BUTTON_POSITIVE},
            DIALOG_BUTTON_LAYOUT{"Cancel", 0, BOOKMARKS_CODE_RENAME_CANCEL, DIALOG_BUTTON_SECOND_NEGATIVE},
            &handle_callback, 0);
        if (!rename_box)
            fatal_error_exit("BOOKMARKS_DIALOG::handle_callback - unable to create enter text dialog");
        // handle_callback casts the user data to this dialog, so the box's buttons must be pointed
        // here before they can be pressed.
        for (DIALOG_BUTTON_SLOT& each : rename_box->buttons)
            if (each.button)
                each.button->user_data = this;
        wm_add_popup(rename_box, this, false);
        rename_box->show(true);
        return WM_RESULT_NONE;
    }
    case BOOKMARKS_CODE_RENAME_CANCEL:
        // Only the pointer is dropped; the result code asks the caller to remove the popup.
        rename_box = nullptr;
        return WM_RESULT_REMOVE_POPUP;
    case BOOKMARKS_CODE_RENAME_OK: {
        // The new name is read before the pointer is cleared. Without a box, or without a valid
        // selection, nothing is renamed and the popup is still removed.
        const bool renamed = rename_box && edits.rename_current(rename_box->get_text());
        rename_box = nullptr;
        if (!renamed) {
            error_msgbox("BOOKMARKS_DIALOG::handle_callback - invalid current index");
            return WM_RESULT_REMOVE_POPUP;
        }
        refresh_requested = true;
        enable_buttons(true, DIALOG_BUTTON_POSITIVE);
        return WM_RESULT_REMOVE_POPUP;
    }
    default:
        // Any other code is tried as a link index. The refresh moves the highlight to the new
        // selection; a code outside the list changes nothing.
        if (edits.select(code)) {
            set_edit_buttons_enabled(true);
            refresh_requested = true;
        }
        return WM_RESULT_NONE;
    }
}
