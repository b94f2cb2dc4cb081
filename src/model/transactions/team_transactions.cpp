// Who decides a team's roster matters, the transactions the pending user
// actions hand to the computer, and designation for assignment and waivers.

#include "model/transactions/team_transactions.h"

#include <algorithm>
#include <string>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/position_label.h"
#include "model/staff/human_manager.h"
#include "model/team/roster_slots.h"
#include "model/team/team.h"
#include "model/text/ongoing_story.h"
#include "model/text/storyline_triggers.h"
#include "model/transactions/release_and_waivers.h"

namespace {

bool user_move_override = false;

}  // namespace

bool locked_team_override = false;

bool user_move_override_raised()
{
    return user_move_override;
}

USER_MOVE_OVERRIDE::USER_MOVE_OVERRIDE() : was_raised(user_move_override)
{
    user_move_override = true;
}

USER_MOVE_OVERRIDE::~USER_MOVE_OVERRIDE()
{
    user_move_override = was_raised;
}

namespace {

// A chain of parent clubs longer than this is damaged data (a loop); the
// parent's rights are then not asked.
constexpr int MAX_PARENT_DEPTH = 8;

// The team's league replays recorded historical transactions, so the
// computer must not make its own.
bool replays_historical_transactions(const TEAM& team, DATABASE* database)
{
    const LEAGUE* top = get_parent_league(team.league_id, database);
    return top && top->historical_league && top->use_historical_transactions &&
           top->historical_transactions.count > 0;
}

bool may_manage_unlocked(const TEAM& team, int32_t kind, bool skip_history_check, int depth);

bool may_manage(const TEAM& team, int32_t kind, bool skip_history_check, int depth)
{
    if (team.prevent_any_moves && !user_move_override)
        return false;
    return may_manage_unlocked(team, kind, skip_history_check, depth);
}

// The rest of the rights once the team's lock has let the computer in.
bool may_manage_unlocked(const TEAM& team, int32_t kind, bool skip_history_check, int depth)
{
    DATABASE* database = current_database;

    if (team.parent_team_id > 0 && !team.human_team && database && depth < MAX_PARENT_DEPTH) {
        const TEAM* parent = database->get_team(team.parent_team_id);
        if (parent && parent != &team) {
            if (kind == AI_KIND_LINEUPS && may_manage(*parent, AI_KIND_MINOR_LINEUPS, false, depth + 1))
                return true;
            if (kind == AI_KIND_ROSTER_MOVES && may_manage(*parent, AI_KIND_MINOR_PROMOTIONS, false, depth + 1))
                return true;
            if (!may_manage(*parent, AI_KIND_MINOR_SIGNINGS, false, depth + 1))
                return false;
        }
    }

    if ((kind == AI_KIND_TRANSACTIONS || kind == AI_KIND_TRADES) && !skip_history_check && database &&
        replays_historical_transactions(team, database))
        return false;

    if (!team.human_team)
        return true;
    const HUMAN_MANAGER* manager = database ? database->get_human_manager(team.human_id) : nullptr;
    if (!manager)
        return true;

    if (team.parent_team_id > 0) {
        // An affiliate run by its own manager: only its lineups follow his
        // settings.
        if (kind != AI_KIND_LINEUPS)
            return true;
        return (manager->on_vacation ? manager->vacation_computer_control[AI_KIND_LINEUPS]
                                     : manager->computer_control[AI_KIND_LINEUPS]) != 0;
    }
    if (kind < 0 || kind >= HUMAN_MANAGER_DECISION_KINDS)
        return false;
    if (manager->on_vacation && manager->vacation_computer_control[kind])
        return true;
    return manager->computer_control[kind] != 0;
}

}  // namespace

bool TEAM::ai_may_manage(int32_t kind, bool skip_history_check) const
{
    return may_manage(*this, kind, skip_history_check, 0);
}

bool computer_may_set_lineups(const TEAM& team)
{
    if (team.prevent_any_moves && !locked_team_override)
        return false;
    return may_manage_unlocked(team, AI_KIND_LINEUPS, true, 0);
}

namespace {

// Storyline trigger fired when a player is put on waivers.

// Morale events of these moves.
constexpr int32_t MORALE_DEMOTED = 24;
constexpr int32_t MORALE_PLACED_ON_WAIVERS = 26;

// The organisation's top team: the team itself or its parent; null when the
// parent is missing or the chain of parents loops.
TEAM* top_team_of(TEAM* team, DATABASE* database)
{
    for (int depth = 0; team && depth < MAX_PARENT_DEPTH; ++depth) {
        if (team->parent_team_id == 0)
            return team;
        TEAM* parent = database ? database->get_team(team->parent_team_id) : nullptr;
        if (parent == team)
            return nullptr;
        team = parent;
    }
    return nullptr;
}

uint8_t day_counter(int32_t days)
{
    return uint8_t(std::clamp<int32_t>(days, 0, 255));
}

int32_t dfa_period(const TEAM& team)
{
    const LEAGUE* league = team.get_rules_league();
    return league ? league->rules_dfa_period_length : 0;
}

int32_t waiver_period(const TEAM& team)
{
    const LEAGUE* league = team.get_rules_league();
    return league ? league->rules_waiver_period_length : 0;
}

std::string labelled_link(const PLAYER& player)
{
    return std::string(player_position_text(player)) + " " + player.get_html_link();
}

// Takes him off the top team's lists and, when he plays for another club of
// the organisation, off that club's too (its line written when asked), and
// puts him onto the top team's roster list alone. The caller has made sure
// the list has room for him.
void move_to_top_roster_list(TEAM& top, PLAYER* player, DATABASE* database, bool write_affiliate_line)
{
    top.remove_player_from_roster_lists(true, player, true);
    if (player->team_id != top.team_id) {
        TEAM* own = database ? database->get_team(player->team_id) : nullptr;
        if (own && own != &top) {
            own->remove_player_from_roster_lists(true, player, true);
            if (write_affiliate_line)
                own->add_transaction_line((labelled_link(*player) + " was designated for assignment.").c_str(), true,
                                          true);
        }
        player->set_team(top.team_id, top.league_id, top.team_id);
    }
    put_in_roster_list(&top, ROSTER_ALL, player->id);
}

void trigger_placed_on_waivers(TEAM& team, PLAYER* player)
{
    DATABASE* database = current_database;
    LEAGUE* league = database ? database->get_league(team.league_id) : nullptr;
    if (!league)
        return;
    trigger_storyline_event(TRIGGER_PLAYER_PLACED_ON_WAIVERS, database, league, team.get_rules_league(),
                            DATA_OBJECT_HIGHER_LEAGUE, static_cast<PERSON*>(player), DATA_OBJECT_PLAYER, &team,
                            DATA_OBJECT_TEAM);
}

}  // namespace

void TEAM::designate_for_assignment(PLAYER* player)
{
    if (!player || player->id == 0)
        return;
    DATABASE* database = current_database;
    TEAM* top = top_team_of(this, database);
    // Without room on the top team's roster list he would end on no list at
    // all: nothing changes.
    if (!top || !roster_list_has_room(top, ROSTER_ALL, player->id))
        return;

    const bool was_active = top->is_on_active_roster(player->id);
    move_to_top_roster_list(*top, player, database, true);
    player->designated_for_assignment = 1;
    player->days_on_dfa_left = day_counter(dfa_period(*top));
    if (player->rehab_days_left > 0) {
        player->rehab_interrupted = 1;
        player->rehab_days_left = 0;
    }
    player->is_changed = 1;
    top->add_transaction_line(("Designated " + labelled_link(*player) + " for assignment.").c_str(), was_active,
                              true);
    player->add_morale_event(MORALE_DEMOTED);
}

void place_on_waivers(PLAYER* player, TEAM* team, bool irrevocable)
{
    if (!player || !team || player->id == 0)
        return;
    const bool was_active = team->is_on_active_roster(player->id);
    player->is_on_waivers = 1;
    player->irrevocable_waivers = irrevocable ? 1 : 0;
    player->days_on_waivers_left = day_counter(waiver_period(*team));
    player->days_on_waivers = 0;
    player->claimed_team_id = 0;
    player->is_changed = 1;
    const std::string text =
        "Placed " + labelled_link(*player) + " on " + (irrevocable ? "irrevocable " : "") + "waivers.";
    team->add_transaction_line(text.c_str(), was_active, true);
    player->add_morale_event(MORALE_PLACED_ON_WAIVERS);
    trigger_placed_on_waivers(*team, player);
}

void designate_and_place_on_waivers(TEAM* team, PLAYER* player, bool irrevocable, bool write_texts)
{
    if (!team || !player || player->id == 0)
        return;
    if (player->team_id == 0) {
        team->remove_player_from_roster_lists(true, player, true);
        player->make_free_agent();
        return;
    }
    DATABASE* database = current_database;
    TEAM* top = top_team_of(team, database);
    // Without room on the top team's roster list he would end on no list at
    // all: nothing changes.
    if (!top || !roster_list_has_room(top, ROSTER_ALL, player->id))
        return;

    move_to_top_roster_list(*top, player, database, false);
    player->designated_for_assignment = 1;
    player->days_on_dfa_left = day_counter(dfa_period(*top));
    player->is_on_waivers = 1;
    player->irrevocable_waivers = irrevocable ? 1 : 0;
    if (irrevocable)
        player->prior_irrevocable_waivers = 1;
    player->days_on_waivers_left = day_counter(waiver_period(*top));
    player->days_on_waivers = 0;
    player->claimed_team_id = 0;
    player->rehab_days_left = 0;
    player->is_changed = 1;
    player->add_morale_event(MORALE_DEMOTED);
    if (write_texts)
        top->add_transaction_line(
            (labelled_link(*player) + " was designated for assignment and placed on waivers.").c_str(), true, true);
    trigger_placed_on_waivers(*top, player);
}
