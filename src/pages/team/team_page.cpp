#include "pages/team/team_page.h"

#include <new>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/data_device.h"
#include "platform/message_boxes.h"
#include "ui/app/team_screen_selections.h"
#include "ui/framework/page_factory.h"
#include "ui/framework/page_link.h"
#include "ui/menus/complex_menu.h"
#include "ui/panels/player_list_panel.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/screen_areas.h"

namespace {

constexpr int32_t SCOUTING_SHARE_MAXIMUM = 100;
constexpr int32_t TIME_FRAME_LAST = 3;
constexpr int32_t REPORT_FILTER_LAST = 1;
constexpr int32_t SCOUT_LAST = 1;
constexpr int32_t DEFAULT_SCOUT = 1;

int32_t in_range_or(int32_t value, int32_t first, int32_t last, int32_t fallback)
{
    return value >= first && value <= last ? value : fallback;
}

TEAM* find_team(int32_t team_id)
{
    return current_database && team_id > 0 ? current_database->get_team(team_id) : nullptr;
}

}  // namespace

bool is_team_tab_item(int32_t tab_item_id)
{
    return tab_item_id >= TEAM_TAB_HOME && tab_item_id <= TEAM_TAB_INTERNATIONAL && tab_item_id != 2 &&
           tab_item_id != 38;
}

TEAM_LINK_READ read_team_page_link(DATA_DEVICE* device, TEAM_PAGE_LINK_DATA* data, bool* kind_out_of_range)
{
    if (kind_out_of_range)
        *kind_out_of_range = false;
    if (!device || !read_long(device, &data->team_id))
        return TEAM_LINK_READ_NOTHING;
    if (!read_long(device, &data->tab_item_id) || !read_long(device, &data->strategy_player_id) ||
        !read_long(device, &data->selected_team_report))
        return TEAM_LINK_READ_TEAM;
    // The rest of the record came later: a shorter record keeps the
    // defaults for what it lacks.
    TEAM_LINK_READ reached = TEAM_LINK_READ_WHOLE;
    if (!read_long(device, &data->scouting_time_frame) || !read_long(device, &data->selected_scout) ||
        !read_char(device, &data->show_last_season_finances) ||
        !read_long(device, &data->depth_chart_lineup_kind) || !read_long(device, &data->scouting_report_filter))
        reached = TEAM_LINK_READ_HEAD;
    // Every one of these picks an entry of a list or a table of the views:
    // a stored value out of range must not reach them.
    if (!is_team_tab_item(data->tab_item_id))
        data->tab_item_id = TEAM_TAB_HOME;
    data->selected_team_report =
        in_range_or(data->selected_team_report, TEAM_REPORT_FIRST, TEAM_REPORT_LAST, TEAM_REPORT_FIRST);
    data->scouting_time_frame = in_range_or(data->scouting_time_frame, 0, TIME_FRAME_LAST, 0);
    data->selected_scout = in_range_or(data->selected_scout, 0, SCOUT_LAST, DEFAULT_SCOUT);
    data->show_last_season_finances = data->show_last_season_finances ? 1 : 0;
    data->scouting_report_filter = in_range_or(data->scouting_report_filter, 0, REPORT_FILTER_LAST, 0);
    if (data->depth_chart_lineup_kind < TEAM_LINEUP_VS_RHP || data->depth_chart_lineup_kind > TEAM_LINEUP_VS_LHP_DH) {
        data->depth_chart_lineup_kind = TEAM_LINEUP_VS_RHP;
        if (kind_out_of_range)
            *kind_out_of_range = true;
    }
    return reached;
}

bool write_team_page_link(DATA_DEVICE* device, const TEAM_PAGE_LINK_DATA& data)
{
    if (!device)
        return false;
    bool whole = write_long(device, data.team_id);
    whole = write_long(device, data.tab_item_id) && whole;
    whole = write_long(device, data.strategy_player_id) && whole;
    whole = write_long(device, data.selected_team_report) && whole;
    whole = write_long(device, data.scouting_time_frame) && whole;
    whole = write_long(device, data.selected_scout) && whole;
    whole = write_char(device, data.show_last_season_finances) && whole;
    whole = write_long(device, data.depth_chart_lineup_kind) && whole;
    whole = write_long(device, data.scouting_report_filter) && whole;
    return whole;
}

TEAM_PAGE::TEAM_PAGE(int32_t shown_team_id, int32_t shown_tab_item_id, int32_t shown_strategy_player_id)
    : PAGE_BASE(TEAM_PAGE_ID)
{
    tab_item_id = shown_tab_item_id;
    tab_id = shown_tab_item_id;
    team_id = shown_team_id;
    strategy_player_id = shown_strategy_player_id;
    look_up_team();
    if (!team)
        return;
    if (team && team->uses_dh())
        depth_chart_lineup_kind = TEAM_LINEUP_VS_RHP_DH;
}

TEAM_PAGE::TEAM_PAGE(DATA_DEVICE* link) : PAGE_BASE(TEAM_PAGE_ID)
{
    TEAM_PAGE_LINK_DATA data;
    bool kind_out_of_range = false;
    const TEAM_LINK_READ read = read_team_page_link(link, &data, &kind_out_of_range);
    if (read == TEAM_LINK_READ_NOTHING) {
        error_msgbox("TEAM_PAGE::TEAM_PAGE - unable to read user id from page link");
        return;
    }
    if (read == TEAM_LINK_READ_TEAM) {
        error_msgbox("TEAM_PAGE::TEAM_PAGE - unable to read tab item id from page link");
        return;
    }
    team_id = data.team_id;
    tab_item_id = data.tab_item_id;
    tab_id = data.tab_item_id;
    team_screen_selections.last_tab_item = data.tab_item_id;
    strategy_player_id = data.strategy_player_id;
    team_screen_selections.selected_team_report = data.selected_team_report;
    scouting_time_frame = data.scouting_time_frame;
    selected_scout = data.selected_scout;
    show_last_season_finances = data.show_last_season_finances;
    depth_chart_lineup_kind = data.depth_chart_lineup_kind;
    scouting_report_filter = data.scouting_report_filter;
    look_up_team();
    // A kind the views cannot show opens the chart as a new page would.
    if (kind_out_of_range && team && team->uses_dh())
        depth_chart_lineup_kind = TEAM_LINEUP_VS_RHP_DH;
}

TEAM_PAGE::~TEAM_PAGE()
{
    // The lists hold the model's records as views.
    messages.remove_all();
    candidate_players.remove_all();
    pitching_staff_list.remove_all();
}

void TEAM_PAGE::look_up_team()
{
    team = find_team(team_id);
    if (!team)
        return;
    load_scouting_sliders();
    // The lists show the team's own level, however the page was opened: a
    // page rebuilt from its link (the history, a bookmark, the page shown
    // when the game was saved) would else sum the level the last list left.
    player_list_state().list_settings.level = uint8_t(team->level > 0 && team->level <= 255 ? team->level : 0);
}

void TEAM_PAGE::load_scouting_sliders()
{
    const TEAM_FINANCES& f = team->finances;
    const int32_t shares[TEAM_SCOUTING_SLIDERS - 1] = {f.scouting_major, f.scouting_minor, f.scouting_amateur,
                                                        f.scouting_international};
    remaining_scouting_percent = SCOUTING_SHARE_MAXIMUM;
    for (int32_t i = 0; i < TEAM_SCOUTING_SLIDERS; ++i) {
        PARAMETER& slider = scouting_sliders[i];
        slider.set_type(PARAMETER_INT32);
        slider.set_int(PARAMETER_MAXIMUM, SCOUTING_SHARE_MAXIMUM);
        if (i < TEAM_SCOUTING_REMAINING) {
            slider.set_int(PARAMETER_VALUE, shares[i]);
            remaining_scouting_percent -= shares[i];
        } else {
            slider.set_int(PARAMETER_VALUE, remaining_scouting_percent);
        }
    }
}

bool TEAM_PAGE::write_to_page_link(PAGE_LINK* link)
{
    const TEAM_PAGE_LINK_DATA data{.team_id = team_id,
                                   .tab_item_id = tab_item_id,
                                   .strategy_player_id = strategy_player_id,
                                   .selected_team_report = team_screen_selections.selected_team_report,
                                   .scouting_time_frame = scouting_time_frame,
                                   .selected_scout = selected_scout,
                                   .show_last_season_finances = show_last_season_finances,
                                   .depth_chart_lineup_kind = depth_chart_lineup_kind,
                                   .scouting_report_filter = scouting_report_filter};
    if (!link)
        return false;
    const int32_t start = link->size();
    const bool whole = write_team_page_link(link, data);
    // The team is the link itself, and the next three values its head: a
    // link that lost them is told.
    constexpr int32_t TEAM_BYTES = 4;
    constexpr int32_t HEAD_BYTES = 16;
    const int32_t written = link->size() - start;
    if (written < TEAM_BYTES)
        return false;
    if (written < HEAD_BYTES)
        error_msgbox("TEAM_PAGE::write_to_page_link - unable to write tab item id from page link");
    // A link that lost a value would open another page than this one: the
    // caller must not keep it.
    return whole;
}

void TEAM_PAGE::set_team(int32_t new_team_id)
{
    team_id = new_team_id;
    look_up_team();
    request_refresh();
}

namespace {

// A stored link that names a team no longer there (deleted since the link
// was kept) is refused, so that its opener falls back on another page
// rather than showing an empty one.
PAGE_BASE* team_page_from_link(PAGE_LINK* link)
{
    TEAM_PAGE_LINK_DATA data;
    if (link && read_team_page_link(link, &data, nullptr) != TEAM_LINK_READ_NOTHING && data.team_id > 0) {
        const TEAM* named = find_team(data.team_id);
        if (!named || named->deleted)
            return nullptr;
    }
    if (link)
        link->seek(0, false);
    return new (std::nothrow) TEAM_PAGE(link);
}

// (team, tab[, player[, report]]); a missing tab opens the home page. The
// report is the one the Reports view starts on; 0, or a report the view
// does not offer, keeps the last one.
PAGE_BASE* team_page_from_arguments(const int32_t* arguments, int32_t count)
{
    const auto argument = [&](int32_t index, int32_t fallback) {
        return arguments && index < count ? arguments[index] : fallback;
    };
    const int32_t report = argument(3, 0);
    if (report >= TEAM_REPORT_FIRST && report <= TEAM_REPORT_LAST)
        team_screen_selections.selected_team_report = report;
    return new (std::nothrow) TEAM_PAGE(argument(0, 0), argument(1, TEAM_TAB_HOME), argument(2, 0));
}

// The team selector shows its team on the team screen in place.
bool show_selected_team(int32_t chosen_team_id)
{
    auto* shown = dynamic_cast<TEAM_PAGE*>(static_cast<WM_PAGE_BASE*>(get_area_page(WM_AREA_CONTENT)));
    if (!shown)
        return false;
    shown->set_team(chosen_team_id);
    return true;
}

}  // namespace

void register_team_pages()
{
    register_page_class(TEAM_PAGE_ID, &team_page_from_link);
    register_page_constructor(TEAM_PAGE_ID, &team_page_from_arguments);
    set_team_selected_hook(&show_selected_team);
}
