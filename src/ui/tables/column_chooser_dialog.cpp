/*
 * Sizes, builds and runs the dialog in which a table's columns are picked. The constructor copies
 * the view into working, fits the optional repeat row to the bottom edge and gives build_panel the
 * room above it. Check box clicks, "Clear" and the repeat list all write to working, and the view
 * passed in is never touched. A tab click only records the category and sets refresh; monitor then
 * calls build_panel, which builds frame and grid anew from working, so switching tabs loses no
 * choice. A change to a column's shown state must be followed by update_ok, or "OK" would show a
 * stale state.
 */
#include "ui/tables/column_chooser_dialog.h"

#include <algorithm>
#include <new>

#include "ui/skin_names.h"
#include "ui/tables/table.h"
#include "ui/tables/table_skin_lookups.h"
#include "ui/wm/button.h"
#include "ui/wm/check_box.h"
#include "ui/wm/grid.h"
#include "ui/wm/menu.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"
#include "ui/wm/style_set.h"
#include "ui/wm/wm_manager.h"

// One array for the whole program. Each build_panel writes the first tab_count records and hands
// the array to the frame, so records past tab_count can still hold the names of a view shown
// earlier and must not be read.
PANEL_TAB column_chooser_tabs[COLUMN_CHOOSER_TAB_LIMIT];

namespace {

// The three values are chosen together. per_row may not exceed 4, because build_panel has just
// four column weights to give the grid.
struct CHOOSER_SIZE {
    int16_t width;
    int16_t height;
    uint16_t per_row;
};

// Larger categories get a wider dialog with more boxes a row.
CHOOSER_SIZE size_for(const TABLE_VIEW& view, WM_LYT_APP_INFO* skin)
{
    // The steps keep the grid short: 10 columns give 5 rows of two, 11 give 4 rows of three, 21
    // give 7 rows of three and 22 give 6 rows of four. The largest category decides, so the dialog
    // keeps one size whichever tab is open.
    const int32_t n = TABLE_VIEW_COLUMNS_DIALOG::largest_category(view);
    const char* width_name = CONSTANT_TABLE_VIEW_COLUMNS_DIALOG_WIDTH;
    const char* height_name = CONSTANT_TABLE_VIEW_COLUMNS_DIALOG_HEIGHT;
    uint16_t per_row = 2;
    if (n >= 22) {
        width_name = CONSTANT_TABLE_VIEW_COLUMNS_DIALOG_WIDTH_LARGE;
        height_name = CONSTANT_TABLE_VIEW_COLUMNS_DIALOG_HEIGHT_LARGE;
        per_row = 4;
    } else if (n >= 11) {
        width_name = CONSTANT_TABLE_VIEW_COLUMNS_DIALOG_WIDTH_MEDIUM;
        height_name = CONSTANT_TABLE_VIEW_COLUMNS_DIALOG_HEIGHT_MEDIUM;
        per_row = 3;
    }
    return {clamp16(table_constant_of(skin, width_name)), clamp16(table_constant_of(skin, height_name) + 8), per_row};
}

struct REPEAT_CHOICE {
    const char* text;
    int32_t value;
};
constexpr REPEAT_CHOICE repeat_choices[] = {{"Once", 1},       {"Twice", 2},     {"Three Times", 3},
                                            {"Four Times", 4}, {"Five Times", 5}, {"Six Times", 6},
                                            {"Seven Times", 7}, {"Eight Times", 8}};

}  // namespace

// Static because the size is needed for the base class's constructor arguments, before this
// object's own members exist. Only categories in the view's list are counted, so a column with an
// unlisted category does not make the dialog larger.
int32_t TABLE_VIEW_COLUMNS_DIALOG::largest_category(const TABLE_VIEW& view)
{
    if (view.categories.count == 0)
        return view.column_count();
    int32_t largest = 0;
    for (int32_t i = 0; i < view.categories.count; ++i) {
        const auto* category = static_cast<const TABLE_VIEW_CATEGORY*>(view.categories.get(i));
        largest = std::max(largest, view.count_in_category(category->value));
    }
    return largest;
}

// "Clear" goes to this class's handler, while "Cancel" and "OK" go straight to the table's. The
// base arguments use the parameter skin_records, since the member skin is not yet set when they
// are evaluated. The working copy must be filled before the category is chosen and build_panel
// runs, as both read it.
TABLE_VIEW_COLUMNS_DIALOG::TABLE_VIEW_COLUMNS_DIALOG(TABLE*, WM_LYT_APP_INFO* skin_records, const TABLE_VIEW& view,
                                                     bool repeat)
    : DIALOG_BASE(skin_records, size_for(view, skin_records).width, size_for(view, skin_records).height,
                  "Customize View", DIALOG_BUTTON_LAYOUT{"Clear", 0, COLUMN_CHOOSER_CLEAR, DIALOG_BUTTON_OTHER},
                  DIALOG_BUTTON_LAYOUT{"Cancel", 0, TABLE_CHOOSER_CANCEL, DIALOG_BUTTON_NEGATIVE},
                  DIALOG_BUTTON_LAYOUT{"OK", 0, TABLE_CHOOSER_OK, DIALOG_BUTTON_POSITIVE},
                  &TABLE_VIEW_COLUMNS_DIALOG::handle_callback, &TABLE::handle_callback, &TABLE::handle_callback),
      skin(skin_records),
      repeat_enabled(repeat ? 1 : 0)
{
    dialog_id = 4;
    // "Clear" is answered here and must find this dialog.
    if (WM_BUTTON* clear = find_button(COLUMN_CHOOSER_CLEAR))
        clear->user_data = this;
    working.copy_from(view);
    per_row = size_for(view, skin).per_row;
    move_to(clamp16((screen_image.width - width) / 2), clamp16((screen_image.height - height) / 2));

    // Opens on the tab of the view's first column. Without categories selected_category stays -1,
    // which is also the category build_panel expects of columns in such a view.
    if (working.categories.count > 0 && working.column_count() > 0)
        selected_category = working.get_column(0)->category;
    // A first column in a category beyond the tabs opens the first tab.
    if (working.categories.count > 0 && !offers_category(selected_category))
        selected_category = static_cast<const TABLE_VIEW_CATEGORY*>(working.categories.get(0))->value;

    const int32_t room_height = client != nullptr ? client->height : height;
    panel_bottom = room_height;
    if (repeat_enabled) {
        // The label's bottom sits 9 pixels above the inner area's; the list
        // stands beside it, centred on the label's line.
        const WM_STYLE_SET* label_style = table_style_of(skin, STYLE_DIALOG_LABEL);
        repeat_label = new (std::nothrow) WM_SCRIPT(label_style, 0, 0, -1, -1, "Repeat Columns");
        if (repeat_label != nullptr) {
            repeat_label->move_to(0, clamp16(room_height - 9 - repeat_label->height));
            add_child(repeat_label, true);
            const WM_STYLE_SET* background = table_style_of(skin, STYLE_DIALOG_BACKGROUND);
            const int32_t y_gap = background ? background->y_spacing : 0;
            const int32_t label_top = room_height - 9 - repeat_label->height;
            const int32_t list_height =
                std::max<int32_t>(table_constant_of(skin, CONSTANT_DIALOG_DEFAULT_CONTROL_HEIGHT), repeat_label->height);
            // The list may be taller than the label, so the panel must end above whichever starts
            // higher. With a room of 300, a label of 15 and a list of 20, label_top is 276,
            // list_top is 276 + (15 - 20) / 2 = 274, and the panel ends at 274 less the style's
            // gap.
            const int32_t list_top = label_top + (repeat_label->height - list_height) / 2;
            panel_bottom = std::min(label_top, list_top) - y_gap;
            const int32_t list_left = repeat_label->width + (label_style ? label_style->x_spacing : 0);
            repeat_list = new (std::nothrow) WM_LIST_BOX(
                table_style_of(skin, STYLE_DIALOG_LIST_BOX_SCROLL_UP), table_style_of(skin, STYLE_DIALOG_LIST_BOX_ITEM_ALTERNATE),
                table_style_of(skin, STYLE_DIALOG_LIST_BOX_READOUT),
                clamp16(table_constant_of(skin, CONSTANT_DIALOG_DEFAULT_CONTROL_WIDTH) - 1), clamp16(list_height - 1),
                table_style_of(skin, STYLE_DIALOG_LIST_BOX_POPUP), table_style_of(skin, STYLE_DIALOG_LIST_BOX_ITEM),
                table_style_of(skin, STYLE_DIALOG_LIST_BOX_SCROLL_DOWN), &TABLE_VIEW_COLUMNS_DIALOG::repeat_chosen, this);
            if (repeat_list != nullptr) {
                for (const REPEAT_CHOICE& choice : repeat_choices)
                    repeat_list->add_item(choice.text, false, choice.value);
                // Selects the count already in the copied view, so leaving the list alone keeps
                // it.
                repeat_list->select_by_value(working.repeat, true);
                repeat_list->move_to(clamp16(list_left), clamp16(list_top));
                add_child(repeat_list, true);
            }
        }
    }
    build_panel();
}

TABLE_VIEW_COLUMNS_DIALOG::~TABLE_VIEW_COLUMNS_DIALOG() = default;

bool TABLE_VIEW_COLUMNS_DIALOG::offers_category(int32_t value) const
{
    // The same limit as tab_count in build_panel, so a category accepted here is certain to have a
    // tab.
    const int32_t offered = std::min(working.categories.count, COLUMN_CHOOSER_TAB_LIMIT);
    for (int32_t i = 0; i < offered; ++i)
        if (static_cast<const TABLE_VIEW_CATEGORY*>(working.categories.get(i))->value == value)
            return true;
    return false;
}

void TABLE_VIEW_COLUMNS_DIALOG::build_panel()
{
    // 1. The tabs: the first categories of the view, as many as the table
    // holds.
    tab_count = std::min(working.categories.count, COLUMN_CHOOSER_TAB_LIMIT);
    for (int32_t i = 0; i < tab_count; ++i) {
        const auto* category = static_cast<const TABLE_VIEW_CATEGORY*>(working.categories.get(i));
        set_panel_tab(&column_chooser_tabs[i], category->name.c_str(), 0, category->value);
    }
    // 2. A new frame in the old one's place.
    if (panel != nullptr) {
        // Both pointers are cleared at once because the grid belonged to the removed frame. If an
        // allocation below fails, find_box and clear_tab then meet a null grid, not a stale one.
        remove_child(panel, true, false);
        panel = nullptr;
        grid = nullptr;
    }
    const int32_t room_width = client != nullptr ? client->width : width;
    panel = new (std::nothrow) PANEL_FRAME(skin, 0, 0, clamp16(room_width - 1), clamp16(panel_bottom - 1),
                                           "Select Columns To Display", tab_count > 0 ? column_chooser_tabs : nullptr,
                                           tab_count, selected_category, 0, "DIALOG",
                                           &TABLE_VIEW_COLUMNS_DIALOG::handle_callback, this);
    if (panel == nullptr)
        return;
    add_child(panel, true);

    // 3. The grid of boxes, per_row equal columns.
    int16_t weights[4] = {1, 1, 1, 1};
    grid = new (std::nothrow) WM_GRID(0, 0, clamp16(panel->get_content_width() - 1),
                                      clamp16(panel->get_content_height() - 1),
                                      clamp16(table_constant_of(skin, CONSTANT_DIALOG_DEFAULT_CONTROL_HEIGHT)),
                                      int16_t(per_row), weights, table_style_of(skin, STYLE_DIALOG_LAYOUT_GRID),
                                      table_style_of(skin, STYLE_DIALOG_LIST_SCROLLBAR), nullptr, nullptr);
    if (grid == nullptr)
        return;
    panel->add_child(grid, true);

    // 4, 5. The boxes of the tab, column by column, top to bottom.
    const bool with_categories = working.categories.count > 0;
    const int32_t wanted = with_categories ? selected_category : -1;
    const int32_t m = with_categories ? working.count_in_category(int16_t(selected_category)) : working.column_count();
    // At least one row, because rows is the divisor when boxes are placed, and an empty category
    // has m = 0. For 13 boxes at three a row, rows is (13 + 2) / 3 = 5, so the box with placed = 7
    // lands in column 7 / 5 = 1, row 7 % 5 = 2.
    const int32_t rows = std::max(rows_for(m), 1);
    const WM_STYLE_SET* box_style = table_style_of(skin, STYLE_DIALOG_CHECK_BOX);
    const WM_STYLE_SET* greyed = table_style_of(skin, STYLE_DIALOG_LIST_ITEM_GREYED_OUT);
    int32_t placed = 0;
    for (int32_t i = 0; i < working.column_count(); ++i) {
        const TABLE_VIEW_COLUMN* column = working.get_column(i);
        if (with_categories ? column->category != wanted : column->category != -1)
            continue;
        auto* box = new (std::nothrow) WM_CHECK_BOX(box_style, 0, 0, column->title.c_str(),
                                                    &TABLE_VIEW_COLUMNS_DIALOG::handle_callback, this, column->id);
        if (box == nullptr)
            continue;
        box->set_checked(column->shown != 0);
        // A fixed column still takes a cell, so the user sees it and the row count stays right,
        // but its box and label are both disabled.
        if (column->flags & TABLE_COLUMN_FIXED_VISIBILITY) {
            // Greyed on the grid's own background, its mark still readable.
            box->box->set_enabled(false);
            box->label->set_enabled(false);
            if (box_style != nullptr)
                box->box->disabled_colour = box_style->bg_colour;
            box->label->disabled_colour = 0;
            if (greyed != nullptr)
                box->box->disabled_text_colour = box->label->disabled_text_colour = greyed->fg_colour;
        }
        // A box the grid refuses is still owned here and has to be deleted. placed advances all
        // the same, so the boxes after it keep their cells.
        if (grid->set_cell_object(placed / rows, placed % rows, box) == nullptr)
            delete box;
        ++placed;
    }
    // 6.
    update_ok();
}

// Counts shown columns over the whole view, not the open tab: clearing one tab leaves "OK" enabled
// while another tab still has a shown column.
void TABLE_VIEW_COLUMNS_DIALOG::update_ok() { enable_buttons_by_code(working.shown_count() > 0, TABLE_CHOOSER_OK); }

WM_CHECK_BOX* TABLE_VIEW_COLUMNS_DIALOG::find_box(int16_t column_id) const
{
    if (grid == nullptr)
        return nullptr;
    // Boxes carry their column id as callback code, which is what identifies them here. Only
    // columns of the open tab have a box, and unused cells at the end of the grid are null.
    for (int32_t r = 0; r < grid->row_count; ++r)
        for (int32_t c = 0; c < per_row; ++c) {
            WM_SCREEN_OBJECT* cell = grid->get_cell_object(GRID_COLUMN{c}, GRID_ROW{r});
            if (cell != nullptr && cell->has_kind(WM_KIND_CHECK_BOX) && cell->callback_code == column_id)
                return static_cast<WM_CHECK_BOX*>(cell);
        }
    return nullptr;
}

void TABLE_VIEW_COLUMNS_DIALOG::clear_tab()
{
    // Only this tab's boxes; a fixed column's box as well, since applying
    // the view gives fixed columns back from the catalogue.
    if (grid != nullptr) {
        for (int32_t r = 0; r < grid->row_count; ++r)
            for (int32_t c = 0; c < per_row; ++c) {
                WM_SCREEN_OBJECT* cell = grid->get_cell_object(GRID_COLUMN{c}, GRID_ROW{r});
                if (cell == nullptr || !cell->has_kind(WM_KIND_CHECK_BOX))
                    continue;
                auto* box = static_cast<WM_CHECK_BOX*>(cell);
                if (!box->is_checked())
                    continue;
                box->set_checked(false);
                // The working view is updated here directly, for each box that was checked, so the
                // result does not depend on set_checked reporting the change.
                working.set_column_shown(int16_t(box->callback_code), false);
            }
    }
    update_ok();
}

int32_t TABLE_VIEW_COLUMNS_DIALOG::monitor()
{
    // The flag is cleared before the rebuild, so several tab clicks in one step cost one rebuild,
    // for the category chosen last.
    if (refresh) {
        refresh = 0;
        build_panel();
    }
    return DIALOG_BASE::monitor();
}

int32_t TABLE_VIEW_COLUMNS_DIALOG::repeat_chosen(WM_LIST_BOX* list, void* data, int32_t)
{
    auto* dialog = static_cast<TABLE_VIEW_COLUMNS_DIALOG*>(data);
    if (dialog == nullptr || list == nullptr)
        return 0;
    // Keeps the count within the choices of the list, 1 to 8, whatever the list reports; a value
    // of -1 would become 1.
    dialog->working.repeat = int16_t(std::clamp<int32_t>(list->selected_value, 1, 8));
    return 0;
}

int32_t TABLE_VIEW_COLUMNS_DIALOG::handle_callback(WM_SCREEN_OBJECT* sender, void* data, int32_t code)
{
    auto* dialog = static_cast<TABLE_VIEW_COLUMNS_DIALOG*>(data);
    if (dialog == nullptr || sender == nullptr)
        return 0;
    if (sender == dialog->panel) {
        // The frame is rebuilt next frame, not under its own tab's click.
        dialog->selected_category = dialog->panel->selected_id;
        dialog->refresh = 1;
        return 0;
    }
    // Check boxes are answered before the code is compared with "Clear", since their codes are
    // column ids and one equal to 10000 would otherwise clear the tab.
    if (sender->has_kind(WM_KIND_CHECK_BOX)) {
        dialog->working.set_column_shown(int16_t(code), static_cast<WM_CHECK_BOX*>(sender)->is_checked());
        dialog->update_ok();
        return 0;
    }
    if (code == COLUMN_CHOOSER_CLEAR)
        dialog->clear_tab();
    return 0;
}
