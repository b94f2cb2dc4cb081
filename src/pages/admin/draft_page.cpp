#include "pages/admin/draft_page.h"

#include <new>

#include "platform/data_device.h"
#include "platform/message_boxes.h"
#include "ui/framework/page_link.h"

int32_t current_draft_league_id = 0;

DRAFT_LINK_READ read_draft_page_link(DATA_DEVICE* device, DRAFT_PAGE_LINK_DATA* data)
{
    int32_t league = 0;
    int32_t player = 0;
    if (!device || !data || !read_long(device, &league) || !read_long(device, &player))
        return DRAFT_LINK_READ_NOTHING;
    data->league_id = league;
    data->selected_player_id = player;
    int32_t tab = 0;
    int32_t team = 0;
    if (!read_long(device, &tab) || !read_long(device, &team))
        return DRAFT_LINK_READ_IDS;
    data->tab_id = tab;
    data->protection_team_id = team;
    int32_t position = 0;
    if (read_long(device, &position))
        data->list_position = position;
    return DRAFT_LINK_READ_WHOLE;
}

bool write_draft_page_link(DATA_DEVICE* device, const DRAFT_PAGE_LINK_DATA& data)
{
    return device && write_long(device, data.league_id) && write_long(device, data.selected_player_id) &&
           write_long(device, data.tab_id) && write_long(device, data.protection_team_id) &&
           write_long(device, data.list_position);
}

DRAFT_PAGE::DRAFT_PAGE(int32_t tab, int32_t selected_player) : PAGE_BASE(DRAFT_PAGE_ID)
{
    league_id = current_draft_league_id;
    tab_id = tab;
    selected_player_id = selected_player;
}

DRAFT_PAGE::DRAFT_PAGE(PAGE_LINK* link) : PAGE_BASE(DRAFT_PAGE_ID)
{
    read_link(link);
}

DRAFT_PAGE::~DRAFT_PAGE() = default;

void DRAFT_PAGE::read_link(PAGE_LINK*) {}
bool DRAFT_PAGE::write_to_page_link(PAGE_LINK*) { return true; }
void DRAFT_PAGE::create_page() {}
int32_t DRAFT_PAGE::monitor() { return monitor_with_help(tab_id); }
int32_t DRAFT_PAGE::handle_page(WM_SCREEN_OBJECT*, int32_t, int32_t) { return 0; }
int32_t DRAFT_PAGE::handle_callback(WM_SCREEN_OBJECT*, void*, int32_t) { return 0; }
void DRAFT_PAGE::prepare_player_list() {}
LEAGUE* DRAFT_PAGE::page_league() const { return nullptr; }
LEAGUE* DRAFT_PAGE::draft_league() const { return nullptr; }
bool DRAFT_PAGE::is_online_locked() { return false; }
bool DRAFT_PAGE::drop_cell(const WM_SCREEN_OBJECT*, DROP_CELL*) { return false; }
void DRAFT_PAGE::refresh_after_drop() { request_refresh(); }
void register_draft_page() {}
