// The small drop-down lists that choose the fielding position of a
// batting-order slot: the lineup views' report to the page's own callback,
// the 7-day lineups' to its command handler. The pitcher is never offered.

#include <new>

#include "model/codes.h"
#include "pages/team/team_page.h"
#include "platform/position_and_ordinal_texts.h"
#include "ui/framework/widget_layouts.h"
#include "ui/wm/menu.h"

namespace {

// A slot must stay within 0 to 9, or the ids of two groups meet: slot 10 of group 0 would get 11,
// which is also slot 0 of group 1.
constexpr int32_t SLOTS_PER_GROUP = 10;
constexpr int32_t NO_POSITION = 0;

// Packs group and slot into one number that a handler can take apart again: group 2, slot 3 gives
// 3 + 20 + 1 = 24, and 24 - 1 = 23 splits back into 2 and 3. The added 1 keeps the first id off
// zero.
int32_t position_box_id(int32_t group, int32_t slot)
{
    return slot + SLOTS_PER_GROUP * group + 1;
}

// The list's items and the current position chosen; a position the list
// does not offer leaves the first item ("-") shown.
void fill_position_box(WM_LIST_BOX* box, int32_t position, bool with_dh)
{
    box->add_item("-", false, NO_POSITION);
    // Starting at the catcher keeps the pitcher out, and the flag decides whether the list ends
    // with the designated hitter or the right fielder.
    const int32_t last = with_dh ? POSITION_DH : POSITION_RIGHT_FIELD;
    for (int32_t code = POSITION_CATCHER; code <= last; ++code) {
        const char* text = position_text(code);
        // A code without a text is left out rather than shown as a blank line.
        if (text && *text)
            box->add_item(text, false, code);
    }
    // The order matters: choosing "-" first gives the second call something to fall back on, as
    // when a designated hitter is passed with with_dh false. Swapped, the box would end on "-"
    // whatever the position.
    box->select_by_value(NO_POSITION, true);
    box->select_by_value(position, true);
    box->show_selected_item();
}

// A plain function to hand to the list box; the page comes back as the untyped pointer given when
// the box was made.
int32_t position_box_chosen(WM_LIST_BOX* box, void* page, int32_t code)
{
    return TEAM_PAGE::handle_callback(box, page, code);
}

}  // namespace

WM_LIST_BOX* TEAM_PAGE::create_position_menu(int32_t group, TEAM_PAGE* page, int32_t slot, int32_t position,
                                             bool with_dh)
{
    auto* box = new (std::nothrow) WM_LIST_BOX(
        skin_style(STYLE_DIALOG_LIST_BOX_ITEM), skin_style(STYLE_DIALOG_LIST_BOX_POPUP),
        skin_style(STYLE_DIALOG_LIST_BOX_READOUT), 0, 0, 1, 1, &position_box_chosen, page,
        position_box_id(group, slot), optional_skin_style(STYLE_DIALOG_LIST_BOX_ITEM_ALTERNATE));
    // The allocation returns null instead of throwing, and a box without its popup has nowhere to
    // keep items, so both cases end in null. Deleting a null box does nothing.
    if (!box || !box->popup) {
        delete box;
        log_failed_widget("WM_LIST_BOX", "it could not be made");
        return nullptr;
    }
    fill_position_box(box, position, with_dh);
    return box;
}

WM_LIST_BOX* TEAM_PAGE::create_position_command_menu(int32_t group, int32_t slot, int32_t position, bool with_dh)
{
    // No callback is given here: the command code and the packed group and slot tell the handler
    // which box was changed. The box is made without a parent, so placing it is left to the
    // caller.
    auto* box = make_widget<WM_LIST_BOX>(nullptr, WM_LIST_BOX_LAYOUT{.rect = {0, 0, 2, 2},
                                                                     .item_style = STYLE_DIALOG_LIST_BOX_ITEM,
                                                                     .popup_style = STYLE_DIALOG_LIST_BOX_POPUP,
                                                                     .readout_style = STYLE_DIALOG_LIST_BOX_READOUT,
                                                                     .alternate_item_style =
                                                                         STYLE_DIALOG_LIST_BOX_ITEM_ALTERNATE,
                                                                     .code = TEAM_CODE_SEVEN_DAY_POSITION,
                                                                     .value = position_box_id(group, slot)});
    if (!box)
        return nullptr;
    fill_position_box(box, position, with_dh);
    return box;
}
