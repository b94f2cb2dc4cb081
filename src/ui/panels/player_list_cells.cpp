/*
 * Turns a player and a column id into the screen object for that table cell. make_player_list_cell
 * looks only at the id's range and hands the work to that range's rule group, which makes the cell
 * and reports through known whether it has a rule. The other functions make text and link cells,
 * put pictures on buttons and align a heading with its column.
 */
#include "ui/panels/player_list_cells.h"

#include <new>

#include "model/player/player.h"
#include "platform/image.h"
#include "ui/app/app_framework.h"
#include "ui/tables/table_view.h"
#include "ui/wm/button.h"
#include "ui/wm/script.h"

// Indexed by the PLAYER_PICTURE_ values, so both lists must keep the same order.
const char* const player_list_picture_names[PLAYER_PICTURE_COUNT] = {
    "PLAYER_STATUS_TIRED",      "PLAYER_STATUS_HOT",     "PLAYER_STATUS_COLD",
    "PLAYER_STATUS_EXHAUSTED",  "PLAYER_STATUS_INJURED", "PLAYER_STATUS_LIGHTLY_INJURED",
    "PLAYER_STATUS_SUSPENDED",  "PLAYER_MOOD_VERY_GOOD", "PLAYER_MOOD_GREAT",
    "PLAYER_MOOD_GOOD",         "PLAYER_MOOD_UNDECIDED", "PLAYER_MOOD_UNHAPPY",
    "PLAYER_MOOD_VERY_UNHAPPY", "PLAYER_MOOD_ANGRY"};

WM_SCREEN_OBJECT* make_text_cell(const WM_STYLE_SET* style, const char* text, bool right)
{
    auto* label = new (std::nothrow) WM_SCRIPT(style, 0, 0, -1, -1, text ? text : "");
    if (label && right)
        label->label_flags = WM_SCRIPT_RIGHT_JUSTIFY;
    return label;
}

WM_SCREEN_OBJECT* make_link_cell(const WM_STYLE_SET* style, const char* text, int32_t code, int32_t argument)
{
    // The link code travels as the user data pointer, the argument as the callback code; intptr_t
    // widens the code to pointer size before the cast.
    return new (std::nothrow) WM_BUTTON(style, 0, 0, -1, -1, text, nullptr, &APP_FRAMEWORK::global_handle_callback,
                                        reinterpret_cast<void*>(intptr_t(code)), argument, WM_BUTTON_EVENT_CLICK);
}

void show_cell_picture(WM_BUTTON* button, const IMAGE* picture)
{
    if (button == nullptr || picture == nullptr || !picture->has_pixels())
        return;
    button->icon.copy_image(picture);
    button->button_flags |= WM_BUTTON_ICON_LEFT;
}

void show_cell_flag(WM_BUTTON* button, const IMAGE* flag)
{
    if (button == nullptr || flag == nullptr || !flag->has_pixels())
        return;
    // A flag picture is far taller than a list row: at its own size the
    // row shows a stripe of its middle and pushes the abbreviation out.
    button->set_line_icon(flag);
    button->button_flags |= WM_BUTTON_ICON_LEFT;
}

WM_SCREEN_OBJECT* make_player_list_cell(PLAYER_LIST_PANEL* panel, PLAYER* player, int16_t id,
                                        const PLAYER_LIST_CELL_STYLES& styles, bool sorted, bool* known)
{
    *known = false;
    if (player == nullptr) {
        *known = true;
        return nullptr;
    }
    // 29 and 30 lie within 1..40 but are grades, so the next test takes them to the ratings.
    if (id >= 1 && id <= 40 && id != 29 && id != 30)
        return make_identity_cell(panel, player, id, styles, sorted, known);
    if (id == 29 || id == 30 || (id >= 101 && id <= 403))
        return make_rating_cell(*player, id, styles, sorted, known);
    // A range only picks the group: 523 comes here, yet the group reports it as unknown.
    if (id >= 501 && id <= 720)
        return make_stat_cell(*player, id, styles, known);
    if (id >= 801 && id <= 814)
        return make_contract_cell(*player, id, styles, known);
    // Ids in the gaps, such as 41 or 500, end here with known still false.
    return nullptr;
}

// A text label's alignment given to its column's heading: right-aligned
// (8) makes the heading right-aligned, centred clears the heading's
// alignment bits, left-aligned (4) leaves it.
void align_heading_to_cell(const TABLE_VIEW_COLUMN& column, uint32_t label_flags)
{
    const bool right = (label_flags & WM_SCRIPT_RIGHT_JUSTIFY) != 0;
    const bool left = (label_flags & WM_SCRIPT_LEFT_JUSTIFY) != 0;
    // With both bits set the label counts as right-aligned, with neither as centred.
    if (left && !right)
        return;
    if (WM_BUTTON* button = column.heading_button) {
        // Both bits go first, so the heading cannot keep its left bit beside the new right one.
        button->button_flags &= ~uint32_t(WM_BUTTON_LEFT_JUSTIFY | WM_BUTTON_RIGHT_JUSTIFY);
        if (right)
            button->button_flags |= WM_BUTTON_RIGHT_JUSTIFY;
        button->invalidate(button);
    } else if (WM_SCRIPT* label = column.heading_label) {
        label->label_flags &= ~uint32_t(WM_SCRIPT_LEFT_JUSTIFY | WM_SCRIPT_RIGHT_JUSTIFY);
        if (right)
            label->label_flags |= WM_SCRIPT_RIGHT_JUSTIFY;
        label->invalidate(label);
    }
}
