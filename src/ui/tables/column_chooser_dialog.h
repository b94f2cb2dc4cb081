#pragma once
// "Customize..." of a table's view menu: TABLE_VIEW_COLUMNS_DIALOG, titled
// "Customize View", shows one tab per column category and a check box per
// column of the chosen category, a "Clear" button for that tab and, for
// tables that repeat their records across a row, the repeat count. It edits
// a copy of the view; "OK" (enabled only while some column is shown) hands
// the copy to the table.

#include <cstdint>

#include "ui/framework/dialog_base.h"
#include "ui/framework/panel_frame.h"
#include "ui/tables/table_view.h"

class PANEL_FRAME;
class TABLE;
class WM_CHECK_BOX;
class WM_GRID;
class WM_LIST_BOX;
class WM_LYT_APP_INFO;
class WM_SCRIPT;

// The categories the chooser offers as tabs; a view with more shows its
// first ones, and the columns of the others keep their state.
constexpr int32_t COLUMN_CHOOSER_TAB_LIMIT = 20;
// The value of "Clear".
constexpr int32_t COLUMN_CHOOSER_CLEAR = 10000;

class TABLE_VIEW_COLUMNS_DIALOG : public DIALOG_BASE {
public:
    TABLE_VIEW_COLUMNS_DIALOG(TABLE* table, WM_LYT_APP_INFO* skin, const TABLE_VIEW& view, bool repeat_enabled);
    ~TABLE_VIEW_COLUMNS_DIALOG() override;

    // Rebuilds the panel when asked, then the dialog's own step.
    int32_t monitor() override;
    // Tabs, the repeat list, "Clear" and the check boxes.
    static int32_t handle_callback(WM_SCREEN_OBJECT* sender, void* dialog, int32_t code);
    static int32_t repeat_chosen(WM_LIST_BOX* list, void* dialog, int32_t code);

    // The largest number of columns in one category (all columns without
    // categories), which sets the dialog's size and boxes per row.
    static int32_t largest_category(const TABLE_VIEW& view);
    // The rows of check boxes a grid column holds for m boxes.
    int32_t rows_for(int32_t m) const { return per_row > 0 ? (m + per_row - 1) / per_row : m; }
    // The check box of the column id in the grid; null when not shown.
    WM_CHECK_BOX* find_box(int16_t column_id) const;

    WM_LYT_APP_INFO* skin;
    TABLE_VIEW working;
    uint8_t repeat_enabled;
    uint16_t per_row = 2;
    PANEL_FRAME* panel = nullptr;
    WM_GRID* grid = nullptr;
    WM_SCRIPT* repeat_label = nullptr;
    WM_LIST_BOX* repeat_list = nullptr;
    int32_t selected_category = -1;
    uint8_t refresh = 0;
    int32_t tab_count = 0;

private:
    void build_panel();
    void clear_tab();
    void update_ok();
    bool offers_category(int32_t value) const;
    int32_t panel_bottom = 0;  // the panel's room in the dialog's inner area
};

// The tabs of the open chooser: one record per offered category.
extern PANEL_TAB column_chooser_tabs[COLUMN_CHOOSER_TAB_LIMIT];
