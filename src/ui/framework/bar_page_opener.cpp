#include "ui/framework/bar_page_opener.h"

#include "model/database/database.h"
#include "model/page_ids.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "platform/message_boxes.h"
#include "ui/framework/page_factory.h"
#include "ui/framework/page_link.h"

bool open_bar_page(int32_t page_id, int32_t tab, int32_t team_report)
{
    if (page_id == TEAM_PAGE_ID) {
        const int32_t arguments[] = {current_team_id, tab, 0, team_report};
        if (create_page_from_arguments(TEAM_PAGE_ID, arguments, 4) == PAGE_CREATED)
            return true;
        error_msgbox("open_bar_page - unable to create team page");
        return false;
    }
    // The setup page takes the current league and its view, not the bars'
    // manager link.
    if (page_id == GAME_SETUP_PAGE_ID) {
        const int32_t arguments[] = {current_league_id, tab};
        return create_page_from_arguments(GAME_SETUP_PAGE_ID, arguments, 2) == PAGE_CREATED;
    }
    // The spring page shows the current league: its link is (league, tab),
    // not the manager's.
    if (page_id == LEAGUE_STANDINGS_PAGE_ID || page_id == LEAGUE_SCHEDULE_PAGE_ID || page_id == LEAGUE_STATS_PAGE_ID ||
        page_id == SPRING_PAGE_ID)
        return create_page_from_arguments(page_id, &tab, 1) == PAGE_CREATED;
    // The Rule 5 draft page's link is (league, selected player, tab): it is
    // built from its tab, on the current draft league.
    if (page_id == RULE5_DRAFT_PAGE_ID) {
        const int32_t arguments[] = {tab, 0};
        return create_page_from_arguments(RULE5_DRAFT_PAGE_ID, arguments, 2) == PAGE_CREATED;
    }
    // The park page shows the current team's park on the view; its link is
    // (user, park, picture set).
    if (page_id == PARK_PAGE_ID) {
        const TEAM* team = current_database ? current_database->get_team(current_team_id) : nullptr;
        const int32_t arguments[] = {team ? team->park_id : 0, tab, 0};
        return create_page_from_arguments(PARK_PAGE_ID, arguments, 3) == PAGE_CREATED;
    }
    const HUMAN_MANAGER* manager = current_database ? current_database->active_human_manager : nullptr;
    const int32_t parameters[2] = {manager ? manager->id : -1, tab};
    PAGE_LINK link;
    link.page_id = page_id;
    if (link.write(parameters, int32_t(sizeof parameters)) != int32_t(sizeof parameters))
        return false;
    return link.create_page();
}
