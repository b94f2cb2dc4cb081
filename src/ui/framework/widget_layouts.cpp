/*
 * Holds the parts of widget creation that need no template: the checks and failure log used by
 * make_widget, and the hand-over of a widget to a grid cell.
 */
#include "ui/framework/widget_layouts.h"

#include <string>

#include "platform/log_file.h"

int32_t page_list_box_callback(WM_LIST_BOX* list_box, void* user_data, int32_t code)
{
    return page_event_callback(list_box, user_data, code);
}

bool widget_is_whole(const WM_SCREEN_OBJECT* widget)
{
    return widget != nullptr;
}

// Chosen at compile time from the pointer's static type, so a menu passed as WM_SCREEN_OBJECT*
// gets the null check alone.
bool widget_is_whole(const WM_MENU* widget)
{
    return widget != nullptr && widget->popup != nullptr;
}

void log_failed_widget(const char* kind, const char* reason)
{
    const std::string text = std::string("a ") + kind + " was not made: " + reason;
    add_to_log_file("make_widget", text.c_str(), true);
}

WM_SCREEN_OBJECT* put_in_cell(WM_GRID* grid, GRID_COLUMN column, GRID_ROW row, WM_SCREEN_OBJECT* object)
{
    if (!object)
        return nullptr;
    // Getting the same pointer back is the sign of acceptance.
    if (grid && grid->set_cell_object(column.value, row.value, object) == object)
        return object;
    delete object;
    const std::string text = "the cell " + std::to_string(column.value) + ", " + std::to_string(row.value) +
                             " refused its widget";
    add_to_log_file("put_in_cell", text.c_str(), true);
    return nullptr;
}
