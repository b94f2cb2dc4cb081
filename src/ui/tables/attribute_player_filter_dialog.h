#pragma once
// ATTRIBUTE_PLAYER_FILTER_DIALOG: the quick way to filter players on
// ratings. Opened over the player filter dialog, it shows one check box per
// rating attribute of the player filter catalogue, ticked when the filter
// already tests that field, and one condition row (an operator and one or
// two numbers). On "OK" every newly ticked attribute gets a condition made
// from that row and every unticked one loses its condition. Its "OK" and
// "Cancel" reach the player filter dialog's handler, which rebuilds its own
// rows afterwards.

#include <cstdint>
#include <vector>

#include "platform/utility_functions.h"
#include "ui/app/app_framework.h"
#include "ui/framework/dialog_base.h"
#include "ui/tables/table_filter.h"

class PLAYER_FILTER_DIALOG;
class TABLE_FILTER;
class WM_BUTTON;
class WM_CHECK_BOX;
class WM_GRID;
class WM_LIST_BOX;

constexpr int16_t ATTRIBUTE_FILTER_DIALOG_WIDTH = 800;
constexpr int16_t ATTRIBUTE_FILTER_DIALOG_HEIGHT = 500;
constexpr int32_t ATTRIBUTE_FILTER_COLUMNS = 4;
constexpr int32_t ATTRIBUTE_FILTER_BOXES_PER_COLUMN = 15;

class ATTRIBUTE_PLAYER_FILTER_DIALOG : public DIALOG_BASE, public APP_FRAMEWORK, public UTILITY_FUNCTIONS {
public:
    // Over the owner's working filter, which it changes only in
    // action_changes. Becomes the current attribute filter dialog.
    ATTRIBUTE_PLAYER_FILTER_DIALOG(PLAYER_FILTER_DIALOG* owner, TABLE_FILTER* filter);
    ~ATTRIBUTE_PLAYER_FILTER_DIALOG() override;

    int32_t monitor() override;

    bool setup(TABLE_FILTER* filter);
    bool populate();
    // (Re)builds the condition row from the condition template.
    bool create_condition_control();
    // The Clear button and the condition row; always 0.
    static int32_t handle_callback(WM_SCREEN_OBJECT* sender, void* dialog, int32_t code);
    // On the current attribute filter dialog: the ticks into the filter.
    // False, with a message, when a condition to remove is missing (the
    // changes made before stay) or the dialog lacks its grid or filter.
    static bool action_changes();

    struct ATTRIBUTE_BOX {
        WM_CHECK_BOX* box;  // owned by the attribute grid; its code is 1 when ticked at setup
        int16_t column_id;
    };

    PLAYER_FILTER_DIALOG* owner = nullptr;
    TABLE_FILTER* filter = nullptr;  // not owned
    WM_GRID* attribute_grid = nullptr;
    WM_BUTTON* clear_button = nullptr;
    WM_GRID* condition_grid = nullptr;
    TABLE_FILTER_CONDITION condition_template;
    uint8_t rebuild_pending = 0;
    // In the grid's order, column by column.
    std::vector<ATTRIBUTE_BOX> boxes;

private:
    static int32_t list_callback(WM_LIST_BOX* list_box, void* dialog, int32_t code);
};

// The attribute dialog opened last and still open; null otherwise.
extern ATTRIBUTE_PLAYER_FILTER_DIALOG* current_attribute_filter_dialog;
