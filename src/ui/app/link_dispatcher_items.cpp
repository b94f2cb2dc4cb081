// The pages the manager's reminders and menus open by item number: each item
// is a page with its view, for the manager's team where the page shows a
// team, sometimes with the report its report view starts on.

#include <cstdint>
#include <initializer_list>

#include "model/database/database.h"
#include "model/database/status_notice.h"
#include "model/league/league.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "ui/app/link_dispatcher.h"
#include "ui/app/screen_ports.h"
#include "ui/app/team_screen_selections.h"
#include "ui/framework/page_factory.h"

namespace {

// The lineups item shows the depth chart with or without the designated
// hitter.
constexpr int32_t LINEUPS_ITEM = 17;
constexpr int32_t TEAM_VIEW_LINEUPS_WITH_DH = 14;
constexpr int32_t TEAM_VIEW_LINEUPS = 12;

struct ITEM {
    int8_t item;
    int8_t page_id;
    int8_t count;          // arguments used
    uint8_t for_team;      // the first argument is the manager's team
    int32_t arguments[3];  // the rest (a missing object is 0)
    int16_t team_report;   // set before the team page's report view; 0 keeps it
    int16_t league_report; // the same for the league news page
    uint8_t draft_league;  // the draft page shows the current league
};

// clang-format off
const ITEM items[] = {
    {1, DRAFT_PAGE_ID, 1, 0, {1}, 0, 0, 1},
    {2, DRAFT_PAGE_ID, 1, 0, {1}, 0, 0, 1},
    {3, LEAGUE_TRANSACTIONS_PAGE_ID, 3, 0, {4, 0, 0}, 0, 0, 0},
    {4, LEAGUE_TRANSACTIONS_PAGE_ID, 3, 0, {6, 0, 0}, 0, 0, 0},
    {5, DRAFT_NEGOTIATION_PAGE_ID, 0, 0, {}, 0, 0, 0},
    {6, DRAFT_PAGE_ID, 1, 0, {1}, 0, 0, 1},
    {7, DRAFT_PAGE_ID, 1, 0, {1}, 0, 0, 1},
    {8, DRAFT_PAGE_ID, 1, 0, {4}, 0, 0, 1},
    {9, MANAGER_HOME_PAGE_ID, 1, 0, {2}, 0, 0, 0},
    {10, MANAGER_AVAILABLE_JOBS_PAGE_ID, 0, 0, {}, 0, 0, 0},
    {11, LEAGUE_TRANSACTIONS_PAGE_ID, 3, 0, {1, 0, 0}, 0, 0, 0},
    {12, LEAGUE_TRANSACTIONS_PAGE_ID, 3, 0, {2, 0, 0}, 0, 0, 0},
    {13, LEAGUE_TRANSACTIONS_PAGE_ID, 3, 0, {8, 0, 0}, 0, 0, 0},
    {14, LEAGUE_TRANSACTIONS_PAGE_ID, 3, 0, {11, 0, 0}, 0, 0, 0},
    {15, LEAGUE_TRANSACTIONS_PAGE_ID, 3, 0, {14, 0, 0}, 0, 0, 0},
    {16, LEAGUE_TRANSACTIONS_PAGE_ID, 3, 0, {7, 0, 0}, 0, 0, 0},
    {17, TEAM_PAGE_ID, 3, 1, {TEAM_VIEW_LINEUPS, 0}, 0, 0, 0},
    {18, TEAM_PAGE_ID, 3, 1, {11, 0}, 0, 0, 0},
    {19, TEAM_PAGE_ID, 3, 1, {22, 0}, 0, 0, 0},
    {20, TEAM_PAGE_ID, 3, 1, {28, 0}, 0, 0, 0},
    {21, TEAM_PAGE_ID, 3, 1, {36, 0}, 0, 0, 0},
    {22, TEAM_PAGE_ID, 3, 1, {34, 0}, 0, 0, 0},
    {23, TEAM_PAGE_ID, 3, 1, {36, 0}, 37, 0, 0},
    {24, TEAM_PAGE_ID, 3, 1, {36, 0}, 46, 0, 0},
    {25, TEAM_PAGE_ID, 3, 1, {36, 0}, 47, 0, 0},
    {26, TEAM_PAGE_ID, 3, 1, {7, 0}, 0, 0, 0},
    {27, TEAM_PAGE_ID, 3, 1, {6, 0}, 0, 0, 0},
    {28, TEAM_PAGE_ID, 3, 1, {5, 0}, 0, 0, 0},
    {29, TEAM_PAGE_ID, 3, 1, {26, 0}, 0, 0, 0},
    {30, LEAGUE_NEWS_PAGE_ID, 2, 0, {5, 0}, 0, 0, 0},
    {31, LEAGUE_NEWS_PAGE_ID, 2, 0, {2, 0}, 0, 0, 0},
    {32, LEAGUE_STATS_PAGE_ID, 1, 0, {1}, 0, 0, 0},
    {33, SPRING_PAGE_ID, 1, 0, {1}, 0, 0, 0},
    {34, LEAGUE_STANDINGS_PAGE_ID, 1, 0, {0}, 0, 0, 0},
    {35, LEAGUE_HISTORY_PAGE_ID, 1, 0, {1}, 0, 0, 0},
    {36, LEAGUE_NEWS_PAGE_ID, 2, 0, {5, 0}, 0, 521, 0},
    {37, LEAGUE_NEWS_PAGE_ID, 2, 0, {5, 0}, 0, 520, 0},
    {38, LEAGUE_NEWS_PAGE_ID, 2, 0, {5, 0}, 0, 524, 0},
    {39, TEAM_PAGE_ID, 3, 1, {36, 0}, 35, 0, 0},
    {40, LEAGUE_NEWS_PAGE_ID, 2, 0, {5, 0}, 0, 525, 0},
    {41, VOTE_PAGE_ID, 1, 0, {2}, 0, 0, 0},
    {42, VOTE_PAGE_ID, 1, 0, {1}, 0, 0, 0},
    {43, ARBITRATION_PAGE_ID, 0, 0, {}, 0, 0, 0},
    {44, TEAM_PAGE_ID, 3, 1, {6, 0}, 0, 0, 0},
    {45, TEAM_PAGE_ID, 3, 1, {8, 0}, 0, 0, 0},
    {46, TEAM_PAGE_ID, 3, 1, {41, 0}, 0, 0, 0},
    {47, MANAGER_NEWS_PAGE_ID, 3, 0, {1, 0, 0}, 0, 0, 0},
    {48, TEAM_PAGE_ID, 3, 1, {1, 0}, 0, 0, 0},
};
// clang-format on

// The active manager's club, else the team the interface shows.
int32_t manager_team_id()
{
    const HUMAN_MANAGER* manager = current_database ? current_database->active_human_manager : nullptr;
    return manager && manager->team_id != 0 ? manager->team_id : current_team_id;
}

bool team_uses_dh(int32_t team_id)
{
    if (!current_database || !current_database->world)
        return false;
    const TEAM* team = current_database->get_team(team_id);
    const LEAGUE* league = team ? current_database->world->get_league(team->league_id) : nullptr;
    return league && league->sub_league_uses_dh(team->sub_league_id);
}

// Pages opened from reminders report nothing: an item whose page cannot be
// built simply opens nothing.
void open(int32_t page_id, const int32_t* arguments, int32_t count)
{
    create_page_from_arguments(page_id, arguments, count);
}

}  // namespace

int32_t open_page_item(int32_t item)
{
    const ITEM* row = nullptr;
    for (const ITEM& candidate : items) {
        if (candidate.item == item)
            row = &candidate;
    }
    if (!row) {
        const int32_t home[] = {1};
        open(MANAGER_HOME_PAGE_ID, home, 1);
        return LINK_RESULT_PAGE_CREATED;
    }
    int32_t arguments[3] = {};
    int32_t next = 0;
    if (row->for_team)
        arguments[next++] = manager_team_id();
    for (int32_t i = 0; next < row->count; ++i)
        arguments[next++] = row->arguments[i];
    if (row->item == LINEUPS_ITEM && team_uses_dh(arguments[0]))
        arguments[1] = TEAM_VIEW_LINEUPS_WITH_DH;
    if (row->team_report)
        team_screen_selections.selected_team_report = row->team_report;
    if (row->league_report)
        page_selections.selected_league_report = row->league_report;
    if (row->draft_league)
        current_draft_league_id = current_league_id;
    open(row->page_id, arguments, row->count);
    return LINK_RESULT_PAGE_CREATED;
}
