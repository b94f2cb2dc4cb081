// The team screen's roster lists: the Roster view with its choice of list,
// the possible free agents, and the "Action" menus that hand the roster to
// the computer, fill it with fictional players or offer minor-league
// extensions.

#include <string>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/transactions/team_transactions.h"
#include "model/transactions/transaction_lists.h"
#include "pages/team/team_page.h"
#include "platform/message_boxes.h"
#include "ui/app/team_screen_selections.h"
#include "ui/framework/message_box.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/widget_layouts.h"
#include "ui/panels/player_list_panel.h"
#include "ui/ui_codes.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/menu.h"

namespace {

// The three filter values are kept in team_screen_selections.team_roster_filter, so a choice
// outlives the page that took it. The middle value means the 40-man roster for a team with
// affiliates and the reserve roster for a team without.
constexpr int32_t FILTER_ACTIVE = 0;
constexpr int32_t FILTER_SECONDARY = 1;
constexpr int32_t FILTER_ORGANISATION = 2;
constexpr int32_t ALL_POSITIONS = 0;
constexpr int32_t HELP_DEFAULT = 0;

const HUMAN_MANAGER* active_manager()
{
    // With no database open there is no manager, and both checks below read null as no rights, so
    // neither needs a test of its own.
    return current_database ? current_database->active_human_manager : nullptr;
}

bool manager_controls(const TEAM& team)
{
    const HUMAN_MANAGER* manager = active_manager();
    return manager && manager->can_control_team(team.team_id);
}

bool manager_is_commissioner()
{
    const HUMAN_MANAGER* manager = active_manager();
    return manager && manager->is_commissioner();
}

// The team plays its playoffs with a playoff roster right now.
bool shows_playoff_roster(const TEAM& team, const LEAGUE* league)
{
    // The rule flag, the playoff state and the team's own place in the playoffs must all hold; a
    // club that missed the playoffs keeps its active roster caption while the others play.
    return league && league->postseason_roster_rules && league->league_state == LEAGUE_STATE_PLAYOFFS &&
           league->team_in_playoffs(team.team_id);
}

// The choice comes back to the page as an event carrying the wrapped code, so a code added here
// also needs its case in roster_command().
void add_item(WM_MENU* menu, int32_t code, bool separator_before, const char* text)
{
    menu->popup->add_item(&page_event_callback, widget_code(code), 0, separator_before, text);
}

// A player who may leave as a minor-league free agent: no extension, and
// his professional years less his 40-man or his major-league years at the
// league's minimum, on no major-league contract.
bool minor_league_free_agent(const PLAYER& player, int32_t minimum)
{
    // A minimum of 0 means the league has no such free agency, and it has to be ruled out first: 0
    // years less 0 years would otherwise pass the test below.
    if (minimum <= 0 || player.extension_signed || player.contract.is_major)
        return false;
    const int32_t pro = player.pro_service_years;
    // One of the two differences is enough. With a minimum of 6, 7 professional years and 0 on the
    // 40-man roster pass as 7 - 0 = 7; with 3 on the 40-man roster and 2 in the majors, 4 and 5
    // both fall short.
    return pro - player.secondary_service_years >= minimum || pro - player.mlb_service_years >= minimum;
}

}  // namespace

void TEAM_PAGE::create_roster_view()
{
    LEAGUE* league = current_database->get_league(team->league_id);
    const bool farm = team->has_affiliates();
    const bool parent = team->parent_team_id > 0 && !farm;
    const int32_t filter = team_screen_selections.team_roster_filter;
    // A team below a parent and without affiliates of its own shows its active list alone and gets
    // no choice of list, so the stored filter is neither read nor changed here.
    if (parent) {
        team->build_active_list(false);
        add_player_list(-1, 0, frame->get_content_height(), PLAYER_LIST_KIND_TEAM, &team->player_list);
        return;
    }
    // Each build call fills the one team->player_list that the panel is then given by address, so
    // the list is built first and a later build for this team replaces what it holds.
    if (filter == FILTER_ORGANISATION)
        farm ? team->build_organization_list(true) : team->build_roster_list();
    else if (filter == FILTER_SECONDARY)
        farm ? team->build_40_man_list() : team->build_reserve_list();
    else
        team->build_active_list(false);
    add_player_list(ALL_POSITIONS, 0, frame->get_content_height(), PLAYER_LIST_KIND_TEAM, &team->player_list);
    build_roster_filter_menu(farm, shows_playoff_roster(*team, league));
}

void TEAM_PAGE::build_roster_filter_menu(bool farm, bool playoff_roster)
{
    const LEAGUE* league = current_database->get_league(team->league_id);
    const int32_t filter = team_screen_selections.team_roster_filter;
    std::string caption = "Listed Players: ";
    // The caption is chosen by the same filter and farm flag as the list in create_roster_view();
    // a change to one of these branches needs the same change in the other.
    if (filter == FILTER_ORGANISATION)
        caption += "Entire Organization    ";
    else if (filter == FILTER_SECONDARY)
        caption += farm ? "40-Man Roster    " : "Reserve Roster    ";
    else
        caption += playoff_roster ? "Playoff Roster" : "Active Roster    ";
    WM_MENU* menu = add_header_menu(caption.c_str());
    if (!menu)
        return;
    add_item(menu, TEAM_CODE_ROSTER_ACTIVE, false, playoff_roster ? "Playoff Roster" : "Active Roster");
    if (!farm)
        add_item(menu, TEAM_CODE_ROSTER_SECONDARY, false, "Reserve Roster");
    else if (league && league->rules_secondary_roster_limit > 0)
        add_item(menu, TEAM_CODE_ROSTER_SECONDARY, false, "40-Man Roster");
    add_item(menu, TEAM_CODE_ROSTER_ORGANISATION, false, "All Players in Organization");
    menu->position_popup();
    frame->add_header_object(menu);
    roster_filter_menu = menu;
}

void TEAM_PAGE::build_action_menu()
{
    // Only these tabs get this menu. The possible free agents have an "Action" menu of their own,
    // built together with their list.
    switch (frame->selected_id) {
    case TEAM_TAB_ROSTER:
    case TEAM_TAB_TRANSACTIONS:
    case TEAM_TAB_DISABLED_LIST:
    case TEAM_TAB_MINOR_LEAGUES:
    case TEAM_TAB_WAIVERS:
    case TEAM_TAB_PLAYOFF_ROSTER: break;
    default: return;
    }
    if (!manager_controls(*team))
        return;
    WM_MENU* menu = add_header_menu("Action");
    if (!menu)
        return;
    const bool farm = team->has_affiliates();
    // "Organization" is offered only at the top of a system. A team that has both a parent and
    // affiliates reads "Team" here, yet still gets the minor-league item below.
    add_item(menu, TEAM_CODE_AI_SET_UP_TEAM, false,
             team->parent_team_id <= 0 && farm ? "Ask AI to set up complete Organization, Lineups etc."
                                               : "Ask AI to set up complete Team, Lineups etc.");
    if (farm)
        add_item(menu, TEAM_CODE_AI_SET_UP_MINOR_LEAGUES, false, "Ask AI to set up complete Minor League System");
    // This comes after the control check above, so a commissioner sees the item only on a team he
    // can control.
    if (manager_is_commissioner())
        add_item(menu, TEAM_CODE_FILL_WITH_FICTIONAL_PLAYERS, true, "Fill team with fictional players");
    menu->position_popup();
    frame->add_header_object(menu);
}

void TEAM_PAGE::create_possible_free_agents_view()
{
    const LEAGUE* league = current_database->get_league(team->league_id);
    team->build_organization_list(false);
    // The candidates are a member and not a local because the panel is handed their address; they
    // are emptied first so that a second call does not list anybody twice.
    candidate_players.remove_all();
    const int32_t minimum = league ? league->rules_minor_league_fa_minimum_years : 0;
    for (int32_t i = 0; i < team->player_list.count; ++i) {
        auto* player = static_cast<PLAYER*>(team->player_list.get(i));
        if (!player)
            continue;
        const PLAYER_CONTRACT& contract = player->contract;
        // A three-year contract with current_year 2 gives 3 - 2 = 1 and is in its last year; with
        // current_year 1 it gives 2 and is not. The league is tested before it is asked, so a team
        // without one has no expiring contracts here.
        const bool last_year = !player->extension_signed && contract.years - contract.current_year == 1 && league &&
                               league->will_be_free_agent(player);
        // The 40-man roster is ruled out here and not in the helper, which knows only the player
        // and the minimum.
        const bool minor_free_agent =
            minor_league_free_agent(*player, minimum) && !team->is_on_40_man_roster(player->id);
        if (!last_year && !minor_free_agent)
            continue;
        candidate_players.add(player);
    }
    refresh_listed_demands(candidate_players, team->team_id);
    add_player_list(ALL_POSITIONS, 0, frame->get_content_height(), PLAYER_LIST_FREE_AGENTS, &candidate_players);
    // The list is already in place at this point; only the menu is withheld, from a league without
    // the rule, from a team with neither affiliates nor parent, and from a manager who does not
    // control the team.
    if (minimum <= 0 || (!team->has_affiliates() && team->parent_team_id <= 0) || !manager_controls(*team))
        return;
    WM_MENU* menu = add_header_menu("Action");
    if (!menu)
        return;
    add_item(menu, TEAM_CODE_OFFER_MINOR_LEAGUE_EXTENSIONS, false,
             "Offer all minor league free agents minor league contract extensions");
    menu->position_popup();
    frame->add_header_object(menu);
}

// The result tells the caller whether to rebuild the page. Rights are checked again for the
// commands that change a team, because a code can arrive without its menu having been shown.
int32_t TEAM_PAGE::roster_command(int32_t code)
{
    switch (code) {
    case TEAM_CODE_ROSTER_ACTIVE:
    case TEAM_CODE_ROSTER_SECONDARY:
    case TEAM_CODE_ROSTER_ORGANISATION:
        // The filter is stored before the rebuild is asked for, since the new page reads it to
        // pick both its list and its caption.
        team_screen_selections.team_roster_filter = code == TEAM_CODE_ROSTER_ACTIVE      ? FILTER_ACTIVE
                                                    : code == TEAM_CODE_ROSTER_SECONDARY ? FILTER_SECONDARY
                                                                                         : FILTER_ORGANISATION;
        return keep_list_and_rebuild();
    case TEAM_CODE_AI_SET_UP_TEAM: {
        if (!may_change_team())
            return WM_RESULT_NONE;
        // The override has to be a named object: it then lives to the end of this block and covers
        // the computer's moves, where an unnamed one would be gone before the next line.
        const USER_MOVE_OVERRIDE computer_sets_up;
        team->ai_manage_roster(1, false, false);
        return keep_list_and_rebuild();
    }
    case TEAM_CODE_AI_SET_UP_MINOR_LEAGUES: {
        if (!may_change_team() || !team->has_affiliates())
            return WM_RESULT_NONE;
        const USER_MOVE_OVERRIDE computer_sets_up;
        team->manage_minor_league_system(1);
        return WM_RESULT_REBUILD_PAGE;
    }
    case TEAM_CODE_FILL_WITH_FICTIONAL_PLAYERS:
        if (!manager_is_commissioner())
            return WM_RESULT_NONE;
        team->fill_roster_holes(0);
        return WM_RESULT_REBUILD_PAGE;
    case TEAM_CODE_OFFER_MINOR_LEAGUE_EXTENSIONS: {
        if (!may_change_team())
            return WM_RESULT_NONE;
        // The count is reported even when it is 0, so the user gets an answer in either case.
        const int32_t offered = team->offer_minor_league_extensions();
        const std::string text =
            std::to_string(offered) + " players have received a minor league contract extension offer.";
        show_message_box_with_help(HELP_DEFAULT, -1, "Information", text.c_str());
        return WM_RESULT_REBUILD_PAGE;
    }
    default: return WM_RESULT_NONE;
    }
}
