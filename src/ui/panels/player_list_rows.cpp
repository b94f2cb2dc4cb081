// Least version: the rows of a player list and its answers to the table
// and the menus. The shown list is the source list without its null
// entries, unfiltered and in the page's order; the table learns the row
// count and gets no cells yet. Of the table's events only the rows event
// is answered; the menus' handler answers nothing yet.

#include "model/player/player.h"
#include "ui/panels/player_list_panel.h"
#include "ui/tables/table.h"

void PLAYER_LIST_PANEL::create_player_list(TABLE* for_table, int32_t first, int32_t last)
{
    skip_sort_once = 0;
    if (for_table == nullptr || holder == nullptr)
        return;
    PLAYER_LIST_STATE& state = player_list_state();
    state.shown_players.remove_all();
    if (state.shown_players.capacity < state.source_players.count)
        state.shown_players.set_initial_size(state.source_players.count);
    for (int32_t i = 0; i < state.source_players.count; ++i)
        if (void* player = state.source_players.get(i))
            state.shown_players.add(player);
    const int32_t count = state.shown_players.count;
    for_table->set_row_count(count, first, last < count ? last : count - 1);
}

int32_t PLAYER_LIST_PANEL::handle_callback(WM_SCREEN_OBJECT*, void*, int32_t)
{
    return 0;
}

int32_t PLAYER_LIST_PANEL::table_callback(TABLE* for_table, int32_t event, int32_t first, int32_t last,
                                          intptr_t user_data, DATA_DEVICE*, WM_MENU*)
{
    auto* panel = reinterpret_cast<PLAYER_LIST_PANEL*>(user_data);
    if (panel != nullptr && event == TABLE_EVENT_FILL)
        panel->create_player_list(for_table, first, last);
    return 0;
}
