// Least version: the cells of a player list. Every id of the player master
// list gets a placeholder: the name columns (1-5) a button with the full
// name in the name colour, the tag column (39) an unchecked box, every
// other id a label with the id's number, right-aligned (flags 8) from the
// ratings on (ids 100 and above), else aligned by its style. The cell rules
// of each column group, their texts, links, icons and stars come with the
// list's cells and menus.

#include "ui/panels/player_list_cells.h"

#include <cstdio>

#include "model/player/player.h"
#include "ui/columns/player_columns.h"
#include "ui/panels/player_list_panel.h"
#include "ui/wm/button.h"
#include "ui/wm/check_box.h"
#include "ui/wm/script.h"

namespace {

bool in_master_list(int16_t id)
{
    for (const CATALOGUE_ROW& row : player_master_columns)
        if (row.id == id)
            return true;
    return false;
}

}  // namespace

WM_SCREEN_OBJECT* make_player_list_cell(PLAYER_LIST_PANEL* panel, PLAYER* player, int16_t id,
                                        const PLAYER_LIST_CELL_STYLES& styles, bool, bool* known)
{
    *known = in_master_list(id);
    if (!*known || player == nullptr)
        return nullptr;
    if (id >= 1 && id <= 5)
        return new WM_BUTTON(styles.link, 0, 0, -1, -1, player->get_full_name(false).c_str(), nullptr,
                             &PLAYER_LIST_PANEL::handle_callback, panel, 1000000 + player->id, 0);
    if (id == PLAYER_COLUMN_TAG_CONTROLS)
        return new WM_CHECK_BOX(styles.label, 0, 0, "", &PLAYER_LIST_PANEL::handle_callback, panel,
                                5000000 + player->id);
    char text[16];
    std::snprintf(text, sizeof text, "%d", int(id));
    auto* label = new WM_SCRIPT(styles.label, 0, 0, -1, -1, text);
    if (id >= 100)
        label->label_flags = WM_SCRIPT_RIGHT_JUSTIFY;
    return label;
}
