// The player action menu: what a right click on a player offers, in this
// place, for this manager, now; the entries' texts and the sub-menus they
// are grouped into.

#include <new>

#include "model/contracts/trade.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/number_texts.h"
#include "ui/menus/person_actions.h"
#include "ui/wm/button.h"
#include "ui/wm/menu.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/skin.h"

namespace {

// Most of the rules below ask this first: while the game area is current, contract, trade, roster
// and commissioner entries are withheld, and what is left is mainly lists, notes and lineup work.
bool in_game_screen()
{
    return wm_current_area == WM_AREA_GAME;
}

// Reads the content area even when another area is current, so the tests for the draft and
// transactions pages look at what that area holds, not at where the click happened.
int32_t content_page_id()
{
    return get_area_page_id(WM_AREA_CONTENT);
}

bool on_draft_page()
{
    const int32_t page = content_page_id();
    return page == DRAFT_PAGE_ID || page == RULE5_DRAFT_PAGE_ID;
}

// Null without an open database. A caller that has tested the result may use current_database
// without testing it again, as the scouting report rule does.
const WORLD* action_world()
{
    return current_database ? current_database->world : nullptr;
}

bool real_time_running()
{
    const WORLD* world = action_world();
    return world && world->rts_running;
}

bool online_league()
{
    const WORLD* world = action_world();
    return world && world->settings.online_league_mode;
}

// Id 0 stands for "no team" and gives null without a lookup, so empty affiliate slots and players
// without an organisation can be passed in directly. Callers have to test the result.
TEAM* team_by_id(int32_t id)
{
    return id != 0 && current_database ? current_database->get_team(id) : nullptr;
}

LEAGUE* league_by_id(int32_t id)
{
    return id != 0 && current_database ? current_database->get_league(id) : nullptr;
}

bool commissioner()
{
    const HUMAN_MANAGER* manager = action_manager();
    return manager && manager->has_commissioner_rights();
}

bool can_control(int32_t team_id)
{
    const HUMAN_MANAGER* manager = action_manager();
    return manager && manager->can_control_team(team_id);
}

// The manager's team when it is a top-level team.
TEAM* manager_top_team()
{
    // A manager of an affiliate gets null here, which withholds the contract, trade and waiver
    // claim entries from him, since their rules ask for this team.
    TEAM* team = action_manager_team();
    return team && team->parent_team_id == 0 ? team : nullptr;
}

// The organisation the manager's team belongs to: its parent, or itself.
int32_t manager_organisation_id()
{
    const TEAM* team = action_manager_team();
    if (!team)
        return 0;
    return team->parent_team_id != 0 ? team->parent_team_id : team->team_id;
}

LEAGUE* manager_league()
{
    const HUMAN_MANAGER* manager = action_manager();
    return manager ? league_by_id(manager->league_id) : nullptr;
}

// The player sits in his own team's international complex.
bool in_complex(const PLAYER* player)
{
    // Looks at the team the player is assigned to; the next function looks at his organisation's
    // team instead. For a player at an affiliate the two ask different teams, so they are not
    // interchangeable.
    const TEAM* team = team_by_id(player->team_id);
    return team && team->is_in_international_complex(player->id);
}

// The player sits in the international complex of his organisation's team.
bool in_organisation_complex(const PLAYER* player)
{
    const TEAM* organisation = team_by_id(player->organization_id);
    return organisation && organisation->is_in_international_complex(player->id);
}

bool foreigner_rules_allow(const PLAYER* player)
{
    const LEAGUE* league = manager_league();
    const int32_t team_id = action_manager_team_id();
    return league && league->check_foreigner_rules(player->id, team_id, true, false);
}

bool may_sign(PLAYER* player)
{
    const LEAGUE* league = manager_league();
    return league && player->can_sign_in_league(league->league_id);
}

// The player and the manager's team may trade with each other: both top
// leagues trade, and across leagues only where both allow it.
bool trade_leagues_allow(const PLAYER* player)
{
    // Both sides are judged by the league that get_parent_league finds, so a player in a minor
    // league falls under the trading rules of the league above him.
    const LEAGUE* manager_top = manager_league() ? get_parent_league(manager_league()->league_id, current_database)
                                                 : nullptr;
    const LEAGUE* player_top = get_parent_league(player->league_id, current_database);
    if (!manager_top || !player_top || !manager_top->rules_trading || !player_top->rules_trading)
        return false;
    // One refusal is enough to limit trading to a shared top league: if only one of two different
    // leagues allows trades with others, the answer is no.
    if (!manager_top->rules_trades_other_leagues || !player_top->rules_trades_other_leagues)
        return player_top == manager_top;
    return true;
}

bool active_roster_full(const TEAM* team)
{
    const LEAGUE* league = team->get_rules_league();
    // A limit of 0 means no limit, so such a roster is never full. With a limit of 26, 25 active
    // players leave room and 26 do not.
    return league && league->rules_active_roster_limit > 0 &&
           team->count_active_roster() >= league->rules_active_roster_limit;
}

// Shared by entries 6 and 7. It needs a league with financials, while entry 9 needs one without,
// so a free agent can be offered a contract or signed outright, but never both in the same menu.
bool minor_contract_rule(PLAYER* player)
{
    const TEAM* team = manager_top_team();
    const LEAGUE* league = manager_league();
    return !in_game_screen() && team && player->free_agent && !player->draft_eligible && league &&
           league->rules_financials && foreigner_rules_allow(player) && may_sign(player);
}

// Compares the organisation, not the team, so players at the affiliates qualify too. Extension
// years other than 0 mean an extension is already agreed, and a second one is not offered.
bool extension_rule(const PLAYER* player)
{
    const TEAM* team = manager_top_team();
    const LEAGUE* league = manager_league();
    // The league's extension lock is not kept by the league record yet:
    // extensions are never locked.
    return !in_game_screen() && team && player->organization_id == team->team_id && league &&
           league->rules_financials && player->contract_extension.years == 0;
}

// View 16 passes for whichever view the caller names, so the entries of the four lineups appear
// there together. The rotation entries must not, which is why their callers also test for view 11
// themselves.
bool lineup_rule(const PLAYER_ACTION_BASE* base, int32_t view)
{
    return can_control(base->team_id) && base->context_page_id == TEAM_PAGE_ID &&
           (team_page_view == view || team_page_view == 16);
}

// The manager's team is top-level here, so manager_organisation_id() is that team's own id. The
// player must belong to it and the manager must also hold control of it.
bool status_rule(const PLAYER* player)
{
    const TEAM* team = manager_top_team();
    const LEAGUE* league = manager_league();
    return !in_game_screen() && team && league && league->rules_trading && player->organization_id != 0 &&
           can_control(player->organization_id) && player->organization_id == manager_organisation_id() &&
           !in_organisation_complex(player);
}

bool trade_for_rule(const PLAYER* player)
{
    const TEAM* team = manager_top_team();
    if (in_game_screen() || !team || player->free_agent || !trade_leagues_allow(player))
        return false;
    // Team and organisation are both compared so that the manager's own farmhands are left out.
    // With manager team 5, a player on affiliate 31 with organisation 5 passes the team test but
    // fails the organisation test.
    return player->team_id != 0 && player->team_id != team->team_id &&
           player->organization_id != team->team_id && !in_complex(player);
}

// The counterpart of trade_for_rule for the manager's own organisation, affiliates included. In an
// online league it refuses, which withholds both trading a player away and shopping him around.
bool trade_away_rule(const PLAYER* player)
{
    const TEAM* team = manager_top_team();
    const LEAGUE* league = manager_league();
    return !in_game_screen() && !online_league() && team && league && league->rules_trading && !player->free_agent &&
           player->organization_id == team->team_id && !in_organisation_complex(player);
}

// Decides entries 135 to 177. The order matters: rights come first, then release, then the moves
// open to a player in the international complex, and only then the roster rules. It reads
// base->player unchecked, so the caller must have ruled out a null player.
bool transaction_rule(int32_t action, const PLAYER_ACTION_BASE* base)
{
    const PLAYER* player = base->player;
    if (in_game_screen() || !base->team)
        return false;
    // A commissioner may act on a player of any team. Other managers need a top-level team that is
    // either the player's team or his organisation.
    if (!commissioner()) {
        const TEAM* own = manager_top_team();
        if (!own || (own->team_id != base->team_id && own->team_id != base->organization_id))
            return false;
    }
    // Release depends on nothing but a team and the rights above. It has to be answered before the
    // complex test further down, or players in the complex could not be released from the menu.
    if (action == 177)
        return true;
    const TEAM* team = base->team;
    const bool complex = team->is_in_international_complex(player->id);
    if (action == 155)
        return complex;
    const TEAM* organisation = team_by_id(base->organization_id);
    if (action >= 156 && action <= 175) {
        // The action number is an index into the affiliates: 156 is slot 0, 158 is slot 2 and 175
        // is slot 19. An empty slot gives a null target, so no entry appears for it.
        const TEAM* target = organisation ? team_by_id(organisation->affiliates[action - 156]) : nullptr;
        // From the complex any existing affiliate will do. Other players are not offered the team
        // they are already on.
        if (complex)
            return target != nullptr;
        return organisation && team_by_id(player->team_id) && target && target->team_id != player->team_id;
    }
    // From here on the player is on a regular roster; the cases below rely on it and do not test
    // the complex again.
    if (complex)
        return false;
    const LEAGUE* league = base->league;
    const bool waiver_period = league && league->rules_waiver_period_length > 0;
    switch (action) {
    case 135:
        // A team without an organisation needs no assignment period in the league rules; otherwise
        // the league must have one.
        return (!organisation || (league && league->rules_dfa_period_length > 0)) &&
               !player->designated_for_assignment;
    case 136:
        return !player->is_on_waivers && waiver_period;
    case 137:
        // Irrevocable waivers can still be withdrawn until a team claims the player: with
        // claimed_team_id 0 the entry is shown, with 12 it is gone.
        return player->is_on_waivers && (!player->irrevocable_waivers || player->claimed_team_id == 0);
    case 140:
        return !player->designated_for_assignment && waiver_period;
    case 143:
        return !player->is_on_dl60 && organisation && !organisation->is_40_man_roster_full() &&
               !player->is_on_secondary && league && league->rules_secondary_roster_limit > 0;
    case 144:
        // Where the league has a waiver period the player must have cleared waivers before he
        // leaves this roster; without such a period he can be removed at once.
        return player->is_on_secondary && (player->has_cleared_waivers() || !waiver_period);
    case 145:
        // Meant for a top-level team without affiliates in a league that has an active roster
        // limit but no secondary roster. Entry 143 needs a secondary limit above 0, so the same
        // league never offers both.
        return team->parent_team_id == 0 && !team->has_affiliates() && league &&
               league->rules_secondary_roster_limit == 0 && league->rules_active_roster_limit > 0 &&
               (player->is_active || player->is_on_dl);
    case 146:
        // A disabled player away from his organisation's top team passes without a look at the
        // roster limit. Others must be inactive, and the organisation's team, not the one they
        // play for, must have room.
        if (player->is_on_dl && player->team_id != player->organization_id)
            return true;
        return !player->is_active && organisation && !active_roster_full(organisation);
    case 147: {
        // A player on the disabled list counts as healthy only when both the injury and the
        // required time on the list have run out.
        const bool healthy_enough = !player->is_on_dl || (player->injury_left <= 0 && player->injury_dl_left == 0);
        if (player->playoff_eligible && healthy_enough && league && league->postseason_roster_rules &&
            league->parent_league_id == 0 && league->rules_expanded_roster_limit > 0 &&
            league->rules_active_roster_limit > 0 && league->league_state == LEAGUE_STATE_PLAYOFFS &&
            league->team_in_playoffs(base->organization_id))
            return true;
        // An injury replacement: the player record keeps no replacement
        // mark yet, so nobody qualifies that way.
        return false;
    }
    case 148:
        return organisation && organisation->is_on_playoff_roster(player->id);
    case 149: {
        const LEAGUE* team_league = league_by_id(team->league_id);
        const int32_t manager_team = action_manager_team_id();
        // The injured player must not be on the list already. He qualifies on the manager's own
        // top-level team or anywhere in the organisation whose id is the manager's team.
        return player->injury_is_injured && !player->is_on_dl && team_league && team_league->feeding_league_id == 0 &&
               ((player->team_id == manager_team && team->parent_team_id == 0) ||
                player->organization_id == manager_team);
    }
    case 152:
        return player->is_on_dl && !player->is_on_dl60 &&
               (player->team_id == player->organization_id || team->is_on_40_man_roster(player->id));
    case 154:
        // The required days on the list must be served, and the injury must be healed or only
        // day-to-day. The team needs affiliates, because the assignment sends him to one.
        return player->is_on_dl && player->injury_dl_left == 0 &&
               (player->injury_left == 0 || player->injury_dtd_injury) && team->has_affiliates() &&
               player->team_id == player->organization_id;
    case 176:
        // Only for players below the top team of an organisation run by a human. The entry is a
        // switch: player_action_label words it by the player's stay_at_level.
        return organisation && organisation->human_team && player->team_id != player->organization_id;
    default:
        return false;
    }
}

// The entries that make sense for several selected players at once. Comparison is missing because
// player_action_is_offered handles it before asking here; the disabled list and rehab entries
// (149, 152, 154) stay single-player only.
bool in_group_list(int32_t action)
{
    switch (action) {
    case 2:
    case 3:
    case 7:
    case 8:
    case 9:
    case 14:
    case 15:
    case 127:
    case 128:
    case 140:
        return true;
    default:
        return (action >= 132 && action <= 136) || (action >= 143 && action <= 148) || action >= 155;
    }
}

// The entries shown for a retired player too.
bool open_to_retired(int32_t action)
{
    // Passing here only means that retirement does not rule the entry out. Its own rule still
    // applies: 181 passes, for example, and is then refused because the player is already retired.
    return (action >= 1 && action <= 5) || action == 14 || action == 15 || action >= 180;
}

}  // namespace

// Titles are found by the number of the entry that opens the sub-menu. Rotation, lineup and depth
// chart groups open at a fixed number; the trade and transaction groups open at whichever entry is
// offered first, so their whole ranges are matched.
const char* player_action_submenu_title(int32_t action)
{
    switch (action) {
    case 16:
        return "Insert into Rotation";
    case 22:
        return "Insert as Spot Starter";
    case 24:
        return "Insert as Mopup Reliever";
    case 26:
        return "Insert as Middle Reliever";
    case 30:
        return "Insert as Setup Reliever";
    case 34:
        return "Insert as Closer";
    case 37:
        return "Insert into Lineup vs. RHP";
    case 47:
        return "Insert into Lineup vs. LHP";
    case 57:
        return "Insert into Lineup vs. RHP+DH";
    case 67:
        return "Insert into Lineup vs. LHP+DH";
    case 77:
        return "Insert at Catcher";
    case 81:
        return "Insert at First Base";
    case 85:
        return "Insert at Second Base";
    case 89:
        return "Insert at Third Base";
    case 93:
        return "Insert at Shortstop";
    case 97:
        return "Insert at Left Field";
    case 101:
        return "Insert at Center Field";
    case 105:
        return "Insert at Right Field";
    case 109:
        return "Insert at Designated Hitter";
    default:
        break;
    }
    if (action >= 127 && action <= 134)
        return "Trade Options";
    if (action >= 135 && action <= 177)
        return "Transaction";
    return " ";
}

namespace {

// Null tells player_action_label that the text has to be built from the number or from the
// player's state.
const char* fixed_label(int32_t action)
{
    // Indexed by action - 1, so the order is the numbering: action 5 reads first[4], "Create
    // Note". A text inserted in the middle would shift the labels after it.
    static const char* const first[] = {
        "Open Player Profile", "Shortlist Player", "Unshortlist Player", "Compare Player", "Create Note",
        "Offer Contract", "Offer Minor Lg Contract", "Offer Minor Lg Extension", "Sign Player",
        "Offer Extension", "Draft Player", "Add Player to Trade", "Set Game Strategy", "Induct Player to HoF",
        "Remove Player from HoF"};
    if (action >= 1 && action <= 15)
        return first[action - 1];
    switch (action) {
    case 36:
        return "Remove from Rotation";
    case 46:
        return "Remove from Lineup vs. RHP";
    case 56:
        return "Remove from Lineup vs. LHP";
    case 66:
        return "Remove from Lineup vs. RHP+DH";
    case 76:
        return "Remove from Lineup vs. LHP+DH";
    case 113:
        return "Remove from Depth Chart";
    case 120:
        return "Request Scouting Report";
    case 126:
        return "Claim Player";
    case 127:
        return "Set Status to 'Not Interested'";
    case 128:
        return "Remove from List 'Not Interested'";
    case 129:
        return "Trade for Player";
    case 130:
        return "Trade away Player";
    case 131:
        return "Shop Player Around";
    case 132:
        return "Set Status to 'Available'";
    case 133:
        return "Set Status to 'Untouchable'";
    case 134:
        return "Set Status to 'On the Block'";
    case 135:
        return "Designate Player for Assignment";
    case 136:
        return "Waive Player";
    case 137:
        return "Remove Player from Waivers";
    case 140:
        return "Waive & Designate Player for Assignment";
    case 143:
        return "Place on Secondary (40-Man) Roster";
    case 144:
        return "Remove from 40-Man Roster";
    case 145:
        return "Send to Reserve Roster";
    case 146:
        return "Place on Active Roster";
    case 147:
        return "Place on Playoff Roster";
    case 148:
        return "Remove from Playoff Roster";
    case 149:
        return "Place on Disabled List";
    case 152:
        return "Transfer Player to 60-Day DL";
    case 154:
        return "Rehab Assignment to Minors";
    case 177:
        return "Release Player";
    case 178:
        return "Remove from all Draft Lists";
    case 179:
        return "Add to all Draft Lists";
    case 180:
        return "Clone Player";
    case 181:
        return "Retire Player";
    case 182:
        return "Unretire Player";
    case 183:
        return "Turn into Coach";
    case 184:
        return "Delete Player";
    default:
        return nullptr;
    }
}

// Four runs of nine batting spots. The tenth number of each run (46, 56, 66, 76) removes the
// player from that lineup and has a fixed label instead.
bool lineup_spot_action(int32_t action)
{
    return (action >= 37 && action <= 45) || (action >= 47 && action <= 55) || (action >= 57 && action <= 65) ||
           (action >= 67 && action <= 75);
}

KELM_STRING affiliate_move_label(int32_t action, const PLAYER_ACTION_BASE* base, bool group)
{
    const TEAM* organisation = team_by_id(base->organization_id);
    const TEAM* target = organisation ? team_by_id(organisation->affiliates[action - 156]) : nullptr;
    const TEAM* current = base->player ? team_by_id(base->player->team_id) : nullptr;
    if (!target || !current)
        return KELM_STRING("-");
    KELM_STRING text;
    // Level numbers grow downwards: from level 1 to 3 is a demotion, 2 to 2 a plain send, 4 to 2 a
    // promotion. A player in the international complex is never "demoted"; a move that would read
    // so becomes a promotion.
    if (current->level < target->level && !current->is_in_international_complex(base->player_id))
        text.set("Demote ");
    else if (current->level == target->level)
        text.set("Send ");
    else
        text.set("Promote ");
    if (group)
        text.append("Players ");
    text.append("to ");
    text.append(league_level_text(target->level, true));
    text.append(" ");
    text.append(target->name.c_str());
    return text;
}

}  // namespace

// Builds an entry's text without checking whether it is offered. The base may be null, in which
// case the text is for a single player; "-" marks a number without a text or a move whose teams
// cannot be found.
KELM_STRING player_action_label(int32_t action, const PLAYER_ACTION_BASE* base)
{
    const bool group = base && player_in_selected_group(base->player);
    KELM_STRING text;
    // The affiliate moves return early because their text names the target team and puts in its
    // own "Players" for a group, so the plural step at the end must not touch it.
    if (action >= 156 && action <= 175) {
        if (!base)
            return KELM_STRING("-");
        return affiliate_move_label(action, base, group);
    }
    if (const char* fixed = fixed_label(action)) {
        text.set(fixed);
    } else if (action >= 16 && action <= 21) {
        text.set("Rotation Spot #");
        // Action 16 is spot 1 and action 21 is spot 6.
        text.append_int(action - 15);
    } else if (lineup_spot_action(action)) {
        text.set("Insert into Spot ");
        // The runs start ten apart, so the remainder gives the spot in any of them: 37 and 57 both
        // give 1, and 65 gives 28 % 10 + 1 = 9.
        text.append_int((action - 37) % 10 + 1);
    } else if (action >= 77 && action <= 112) {
        // Each position takes four numbers, a starter and three utility players: 77 gives 0, the
        // starter at catcher, and 80 gives 3, "Utility #3". The position itself is named by the
        // sub-menu title.
        const int32_t slot = (action - 77) % 4;
        if (slot == 0) {
            text.set("Insert a Starter");
        } else {
            text.set("Insert as Utility #");
            text.append_int(slot);
        }
    } else if (action == 155) {
        const TEAM* team = action_manager_team();
        text.set(team && team->has_affiliates() ? "Promote to Lowest Minor League Team" : "Promote to Reserve Roster");
    } else if (action == 176) {
        const bool disabled = base && base->player && base->player->stay_at_level;
        text.set(disabled ? "Enable AI Demotion/Promotion" : "Disable AI Demotion/Promotion");
    } else {
        return KELM_STRING("-");
    }
    // For a selection the fixed texts turn plural, searching from the start: "Release Player"
    // becomes "Release Players". Texts without the word stay as they are.
    if (group) {
        int32_t position = 0;
        text.replace_next("Player", "Players", &position);
    }
    return text;
}

// Filters in order: number range, running real-time simulation, selection, missing player,
// retirement, and last the entry's own rule. For a selection only the clicked player is tested, so
// the action may still be refused for others in the group when it runs.
bool player_action_is_offered(int32_t action, const PLAYER_ACTION_BASE* base)
{
    if (!base || action < PLAYER_ACTION_FIRST || action > PLAYER_ACTION_LAST)
        return false;
    // While real time runs, signing, drafting, the roster moves from 135 to 175 and everything
    // from 177 up are withheld. The AI promotion switch, 176, stays available.
    if (real_time_running() &&
        (action == 9 || action == 11 || (action >= 135 && action <= 175) || action >= 177))
        return false;
    PLAYER* player = base->player;
    if (player_in_selected_group(player)) {
        // Comparison takes a pair, so a selection of three hides it. The answer is final here,
        // because 4 is not in the group list and would be refused below.
        if (action == 4)
            return selected_player_count() == 2;
        if (!in_group_list(action))
            return false;
    }
    // Without a player only the entries whose rule reads none remain.
    if (!player)
        return action == 1 || action == 4 || action == 5;
    // Needs the null test above it; from here on the switch and the rule functions read the player
    // freely.
    if (!open_to_retired(action) && player->retired)
        return false;

    const HUMAN_MANAGER* manager = action_manager();
    switch (action) {
    case 1:
        return !in_game_screen() && get_area_page_id(-1) != PLAYER_PAGE_ID;
    case 2:
        return manager && !manager->is_player_shortlisted(player->id);
    case 3:
        return manager && manager->is_player_shortlisted(player->id);
    case 4:
    case 5:
        return true;
    case 6:
        return minor_contract_rule(player);
    case 7:
        // Narrower than entry 6: international amateurs are left out, and so are players who
        // already hold such an offer from the manager's team.
        return minor_contract_rule(player) && !player->intl_amateur_eligible &&
               !player->has_open_offer_from_team(0, action_manager_team_id());
    case 8:
        return extension_rule(player) && !player->has_open_offer_from_team(1, action_manager_team_id());
    case 9: {
        // Direct signing takes the place of contract offers in leagues without financials. In an
        // online league only a commissioner gets it.
        const LEAGUE* league = manager_league();
        return !in_game_screen() && manager_top_team() && (!online_league() || commissioner()) &&
               player->free_agent && !player->draft_eligible && league && !league->rules_financials &&
               foreigner_rules_allow(player) && may_sign(player);
    }
    // Unlike entry 8, this one stays in the menu while an offer from the manager's team is open.
    case 10:
        return extension_rule(player);
    case 11:
        // Drafting from the menu waits for the running draft's pick order.
        return false;
    case 12: {
        // The hook may be unset and may return no trade; either way the entry is withheld. The
        // player must also be in neither the trade shown nor another open one.
        TRADE* trade = player_action_page_hooks.shown_trade ? player_action_page_hooks.shown_trade() : nullptr;
        return content_page_id() == LEAGUE_TRANSACTIONS_PAGE_ID && transactions_page_view == 8 && trade &&
               !trade->has_player(player->id) && DATABASE::player_not_in_open_trade(player->id);
    }
    case 13: {
        const TEAM* own = action_manager_team();
        return !in_game_screen() && can_control(base->team_id) && own && !player->free_agent && !player->deleted &&
               player->organization_id == manager_organisation_id() && !in_organisation_complex(player);
    }
    case 14:
    case 15:
        // The two entries exclude each other through hall_of_fame, so a retired player gets one or
        // the other.
        return !in_game_screen() && commissioner() && player->retired &&
               (action == 14 ? !player->hall_of_fame : player->hall_of_fame);
    case 36:
        return lineup_rule(base, 11) && team_page_view == 11 && base->team &&
               base->team->get_pitching_role(player->id) == 1;
    case 120: {
        const TEAM* own = action_manager_team();
        const WORLD* world = action_world();
        // The id alone is not enough: the scouting director must still be found, since the request
        // goes onto his task list.
        return own && world && world->settings.complete_scouting && own->head_scout != 0 &&
               current_database->get_coach(own->head_scout);
    }
    case 126: {
        const TEAM* own = manager_top_team();
        // A claim needs days left on waivers. It is not offered when the manager's team already
        // holds the claim, or when the player is on that team or in its organisation.
        return !in_game_screen() && own && own->team_id != player->claimed_team_id && player->is_on_waivers &&
               player->days_on_waivers_left > 0 && base->team_id != own->team_id &&
               base->organization_id != own->team_id && foreigner_rules_allow(player);
    }
    case 127: {
        const TEAM* own = manager_top_team();
        return trade_for_rule(player) && own && !own->is_not_interested(player->id);
    }
    case 128: {
        const TEAM* own = action_manager_team();
        // Looser than 127 on purpose of removal: the mark can be taken off even when trading for
        // the player is no longer possible, for instance after he became a free agent.
        return !in_game_screen() && own && own->is_not_interested(player->id);
    }
    case 129:
        return trade_for_rule(player) && !online_league();
    case 130:
        return trade_away_rule(player);
    case 131:
        return trade_away_rule(player) && manager && manager->shop_allowance > 0;
    case 132:
    case 133:
    case 134:
        return status_rule(player);
    case 178:
    case 179:
        return content_page_id() == LEAGUE_TRANSACTIONS_PAGE_ID && transactions_page_view == 5;
    case 180:
        return !in_game_screen() && commissioner();
    case 181:
        return !in_game_screen() && !on_draft_page() && commissioner() && !player->retired;
    case 182:
        return !in_game_screen() && commissioner() && player->retired;
    case 183:
        // Only a retired player can become a coach, and turned_coach keeps it from being offered a
        // second time.
        return !in_game_screen() && !on_draft_page() && commissioner() && player->retired && !player->turned_coach;
    case 184:
        return !in_game_screen() && !on_draft_page() && commissioner();
    default:
        break;
    }
    if (action >= 16 && action <= 21)
        return lineup_rule(base, 11) && team_page_view == 11;
    // Each lineup range ends with its own removal entry, here 46, so inserting and removing always
    // appear together.
    if (action >= 37 && action <= 46)
        return lineup_rule(base, 12);
    if (action >= 47 && action <= 56)
        return lineup_rule(base, 13);
    if (action >= 57 && action <= 66)
        return lineup_rule(base, 14);
    if (action >= 67 && action <= 76)
        return lineup_rule(base, 15);
    if (action >= 77 && action <= 113)
        return can_control(base->team_id) && base->context_page_id == TEAM_PAGE_ID && team_page_view >= 18 &&
               team_page_view <= 21;
    // Numbers in this range that have no case in transaction_rule end in its default and are not
    // offered.
    if (action >= 135 && action <= 177)
        return transaction_rule(action, base);
    return false;
}

namespace {

// The listed numbers start a new sub-menu even when one is open. Trade and transaction entries
// open one only if none is open, since any of them may be the first offered: if 135 is refused,
// 136 can open "Transaction".
bool opens_submenu(int32_t action, bool submenu_open)
{
    switch (action) {
    case 16:
    case 22:
    case 24:
    case 26:
    case 30:
    case 34:
    case 37:
    case 47:
    case 57:
    case 67:
    case 77:
    case 81:
    case 85:
    case 89:
    case 93:
    case 97:
    case 101:
    case 105:
    case 109:
        return true;
    default:
        return action >= 127 && action <= 177 && !submenu_open;
    }
}

// The last number of each group. The constructor asks after adding the entry, so that entry still
// lands in its sub-menu and the next one, such as 36 after 21, goes to the main menu.
bool closes_submenu_after(int32_t action)
{
    switch (action) {
    case 21:
    case 23:
    case 25:
    case 29:
    case 33:
    case 35:
    case 45:
    case 55:
    case 65:
    case 75:
    case 80:
    case 84:
    case 88:
    case 92:
    case 96:
    case 100:
    case 104:
    case 108:
    case 112:
    case 134:
    case 177:
        return true;
    default:
        return false;
    }
}

// The depth chart sub-menus, 77 to 109, follow one another without separators; those for the
// rotation, the lineups, trades and transactions are set off by one.
bool submenu_separator(int32_t action)
{
    return action == 16 || action == 37 || action == 47 || action == 57 || action == 67 ||
           (action >= 127 && action <= 177);
}

}  // namespace

// Walks the action numbers upwards and adds what is offered, so the numbering fixes both the order
// and the grouping of the menu. Renumbering an action means checking the label, rule and sub-menu
// functions as well.
PLAYER_ACTION_MENU::PLAYER_ACTION_MENU(int16_t x, int16_t y, int32_t player_id_value, int32_t context_value)
    : WM_FLOATING_MENU(skin_style("FLOATING_MENU_TITLE"), "", x, y, skin_style("FLOATING_MENU_POPUP"),
                       skin_style("FLOATING_MENU_ITEM"), skin_style("FLOATING_MENU_ITEM_ALTERNATE"), false, false,
                       skin_style("FLOATING_MENU_SEPARATOR"), nullptr, nullptr, nullptr)
{
    // Has to precede the loop, because the rules and labels read the player, team and page from
    // this base.
    init(player_id_value, 0, context_value);
    int32_t cached = -1;
    const IMAGE* arrow = get_skin_image("MENU_ARROW_RIGHT", &cached);
    // Converted to the base once, so rules, labels and callbacks share one pointer of the type
    // handle_callback works on. The entries refer to this menu object itself, not to a copy of the
    // player's data.
    PLAYER_ACTION_BASE* base = this;
    WM_MENU* open = nullptr;
    // Applies to the next entry added and is cleared after it, so a separator stands only before
    // the first entry of a group.
    bool separator = true;
    for (int32_t action = PLAYER_ACTION_FIRST; action <= PLAYER_ACTION_LAST; ++action) {
        if (!player_action_is_offered(action, base))
            continue;
        // Entry 135 drops the trade sub-menu so that "Transaction" opens anew; entries from 178 up
        // belong in the main menu.
        if (action == 135 || action >= 178)
            open = nullptr;
        if (action == 6 || action == 8 || action == 177)
            separator = true;
        // In an online league 129 to 131 are not offered, so the status entries begin their own
        // "Trade Options" at 132. Offline they join the sub-menu that the trade entries opened.
        if (action == 180 || action == 127 || action == 128 || (action == 132 && online_league())) {
            open = nullptr;
            separator = true;
        }
        if (action == 120 || action == 176)
            separator = true;
        if (opens_submenu(action, open != nullptr)) {
            open = add_submenu(player_action_submenu_title(action), submenu_separator(action));
            if (open) {
                open->button_flags |= WM_BUTTON_ICON_RIGHT;
                if (arrow)
                    open->set_image(arrow);
            }
            // The sub-menu entry carries the separator itself, so the first entry inside the popup
            // must not get one too.
            separator = false;
        }
        const KELM_STRING label = player_action_label(action, base);
        // Without a sub-menu or its popup the entry goes to the main menu, so an offered action is
        // not lost.
        if (open && open->popup) {
            open->popup->add_item(&PLAYER_ACTION_BASE::handle_callback, base, action, separator, label.c_str());
            open->position_popup();
        } else {
            add_item(&PLAYER_ACTION_BASE::handle_callback, base, action, separator, label.c_str());
        }
        if (closes_submenu_after(action))
            open = nullptr;
        separator = false;
    }
    // A selection is titled by its size, such as "3 Players", a single player by his full name.
    // Without a player the empty title given to the base class stays.
    if (player_in_selected_group(player)) {
        KELM_STRING title(int_to_text(selected_player_count()));
        title.append(" Players");
        set_title(title.c_str());
    } else if (player) {
        set_title(player->get_full_name(false).c_str());
    }
    layout_items();
}
