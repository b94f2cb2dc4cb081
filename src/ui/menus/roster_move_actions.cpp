// The roster transactions of the player menu and of the roster drag and
// drop: each move's rules in their order, the box that explains a refusal,
// the question where a move is hard to undo, then the team's move.

#include "model/database/database.h"
#include "model/database/frame_requests.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/player_actions.h"
#include "model/staff/foreign_person.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/transactions/level_moves.h"
#include "model/transactions/release_and_waivers.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"
#include "ui/menus/person_actions.h"

namespace {

constexpr const char* ACTIVE_FULL_TEXT = "An error occurred, the active roster is full.";

// Id 0 stands for no team and gives null, as does a missing database, so callers test the pointer
// and not the id.
TEAM* team_by_id(int32_t id)
{
    return id != 0 && current_database ? current_database->get_team(id) : nullptr;
}

// The state of one move: the base, what it works on and the quiet flag.
struct MOVE {
    // Supplies the team and player ids that a pending question is stored under; the rules
    // themselves work on the pointers below.
    PLAYER_ACTION_BASE* base;
    PLAYER* player;
    // Null when the player's organization id is 0 or finds no team. The trade status, release and
    // affiliate moves are reached even then, so they handle null themselves; the other moves run
    // after dispatch has ruled it out.
    TEAM* organisation;
    LEAGUE* league;
    int32_t action;
    // No rule here reads this value; it is handed on unchanged when a question is stored.
    int32_t extra;
    // A quiet run suppresses the ordinary refusal boxes and, for most moves that ask first,
    // carries the move out instead of asking. The rules are still checked.
    bool quiet;

    // A refusal's box: shown unless quiet, or always when asked.
    bool refuse(const char* text, const char* title, int32_t topic, bool always = false) const
    {
        // The flag overrides quiet for refusals the user has to see even after confirming, such as
        // a rehab assignment that finds no roster. The result is false so that a rule can return
        // the refusal directly.
        if (!quiet || always)
            show_action_box(text, title, topic);
        return false;
    }
    // Stores the move as the pending question and asks it; the move waits.
    bool ask(int32_t stored_action, const KELM_STRING& text) const
    {
        // The stored action may differ from the one being run: waiving stores 136 or 138 depending
        // on the kind of waivers. The question field is a byte, so an action number above 255
        // would be cut off here; the highest one in use is 177.
        set_pending_person_action(base->team_id, base->player_id, stored_action, extra);
        set_pending_question(text.c_str());
        frame_requests.question = uint8_t(stored_action);
        // A waiting question looks the same to the caller as a refusal: false means that nothing
        // has changed yet.
        return false;
    }
    // A length of 0 means the league has no waiver period, and the rules that demand waivers first
    // then do not apply.
    bool waiver_period() const { return league->rules_waiver_period_length > 0; }
    bool secondary_roster() const { return league->rules_secondary_roster_limit > 0; }
    // True when options stand in the player's way: the league must use them and he must have none
    // left. In a league without options it is false for everybody.
    bool option_rule() const { return league->rules_minor_league_options && player->is_out_of_options(); }
    bool major() const { return player->contract.is_major; }
    // Also false without an organisation, so a false answer alone does not prove that the
    // organisation pointer can be used.
    bool on_40_man() const { return organisation && organisation->is_on_40_man_roster(player->id); }
    const char* name() const { return player->get_full_name(false).c_str(); }
    // Puts the full name between the two parts, which bring their own spaces: "Do you really want
    // to release " and "?" around John Able give "Do you really want to release John Able?".
    KELM_STRING text(const char* before, const char* after) const
    {
        KELM_STRING result(before);
        result.append(name());
        result.append(after);
        return result;
    }
};

// The first of the four common refusals that holds.
bool common_rules(const MOVE& m, int rule_count)
{
    const PLAYER* p = m.player;
    // This stops a player with a major league contract who is on the organisation's own team. An
    // injured player on an affiliate, or without such a contract, passes on to the next rule.
    if (p->injury_is_injured && m.organisation && p->team_id == m.organisation->team_id && m.major())
        return m.refuse("The player is injured, put him on the DL instead!", "Information", 30000047);
    if (p->must_be_active)
        return m.refuse("This player has to be on the active roster or on the 15-day DL the entire season.",
                        "Information", 30000048);
    // Waive and designate passes 2 and stops here, because the two rules below demand waivers
    // first and that move puts him on waivers itself. A plain designation passes 4 and has to meet
    // them all.
    if (rule_count <= 2)
        return true;
    if (m.on_40_man() && !p->is_on_waivers && m.waiver_period())
        return m.refuse("The player has to be put on waivers first, he is on the 40-man roster!", "Information",
                        30000049);
    if (m.major() && m.waiver_period() && m.option_rule() && !p->is_on_waivers)
        return m.refuse("The player is out of option years and has to be put on waivers first!", "Information",
                        30000050);
    return true;
}

bool release(const MOVE& m)
{
    // The minor league check applies to a manager without commissioner rights whose own team has a
    // parent. With no manager or no team the release goes on.
    const HUMAN_MANAGER* manager = action_manager();
    const TEAM* own = action_manager_team();
    if (manager && !manager->has_commissioner_rights() && own && own->parent_team_id != 0)
        return m.refuse("You cannot release players as a minor league GM!", "Information", 30000046);
    if (!m.organisation)
        return false;
    // The confirmed release: the player leaves first and is then marked as released by this
    // organisation. Otherwise the code below builds the question and changes nothing.
    if (m.quiet) {
        m.organisation->release_player(m.player, true);
        mark_released_by_organisation(*m.player);
        return true;
    }
    KELM_STRING question = m.text("Do you really want to release ", "?");
    const int64_t cost = calc_release_cost(m.organisation, m.player);
    // The sentence about expenses is added when the release costs something; a cost of 0 leaves
    // the bare question.
    if (cost > 0) {
        KELM_STRING expense(" This will add %c to your player expenses!");
        int32_t position = 0;
        // The cost is 64 bits wide but is formatted as 32, so it is capped first: 3,000,000,000
        // would be shown as 2,147,483,647 instead of wrapping to a negative amount.
        const int32_t shown = cost > INT32_MAX ? INT32_MAX : int32_t(cost);
        expense.replace_next("%c", DATABASE::format_money(current_database, shown), &position);
        question.append(expense.c_str());
    }
    return m.ask(177, question);
}

bool active_full(const MOVE& m)
{
    return m.refuse(ACTIVE_FULL_TEXT, "Attention", 30000060);
}

// Onto the 40-man roster where the league keeps one and he is not on it;
// added tells whether this call put him there.
bool make_room_on_40_man(const MOVE& m, bool* added)
{
    *added = false;
    // Success with added left false: either the league keeps no such roster or he already has his
    // place. A later undo then has nothing to take back.
    if (!m.secondary_roster() || m.on_40_man())
        return true;
    // The organisation is used without a test, so callers must have ruled out null.
    if (!m.organisation->place_on_40_man_roster(m.player))
        return false;
    *added = true;
    return true;
}

// A failed activation takes back only the 40-man place this move gave him:
// a player who was on it before keeps it.
void undo_40_man(const MOVE& m, bool added)
{
    if (added)
        m.organisation->remove_from_40_man_roster(m.player);
}

// Four cases in order: designated for assignment, on the disabled list, already on the top team,
// and coming up from elsewhere. Where a 40-man place is needed it is taken before the active one,
// so each later failure must hand it back through undo_40_man.
bool activate(const MOVE& m)
{
    PLAYER* p = m.player;
    TEAM* organisation = m.organisation;
    if (!organisation)
        return false;
    bool added = false;
    // This case comes before the disabled list, so a designated player who is also on that list is
    // handled here and the days he has left there are not looked at.
    if (p->designated_for_assignment) {
        if (!make_room_on_40_man(m, &added))
            return m.refuse("Could not put player on the secondary (40-man) roster!", "Attention", 30000058);
        if (organisation->place_on_active_roster(p))
            return true;
        undo_40_man(m, added);
        return active_full(m);
    }
    if (p->is_on_dl) {
        if (p->injury_dl_left > 0)
            return m.refuse("This player is not yet eligible to come off the DL.", "Attention", 30000055);
        TEAM* own = team_by_id(p->team_id);
        // A player on an affiliate's 60-day list returns to that affiliate's active roster, not to
        // the organisation's, and so needs no 40-man place.
        if (own && own->parent_team_id != 0 && own->is_on_60_day_dl(p->id, false)) {
            if (!own->place_on_active_roster(p))
                return active_full(m);
            own->activate_from_disabled_list(p, true);
            return true;
        }
        if (!make_room_on_40_man(m, &added))
            return m.refuse("The player is not on the secondary (40-man) roster, he cannot be activated!",
                            "Attention", 30000061);
        // The active place comes first and the disabled list is left only once it is won. When the
        // roster is full he stays on the list and loses just the 40-man place gained above.
        if (!organisation->place_on_active_roster(p)) {
            undo_40_man(m, added);
            return active_full(m);
        }
        organisation->activate_from_disabled_list(p, true);
        return true;
    }
    // He is already with the top team but not designated or disabled, so he needs an active place
    // and no promotion; the 40-man roster is not touched.
    if (p->team_id == organisation->team_id)
        return organisation->place_on_active_roster(p) ? true : active_full(m);
    if (!make_room_on_40_man(m, &added))
        return m.refuse("This player cannot be put on the active roster, he is not on the secondary (40-man) "
                        "roster and this roster is full.",
                        "Attention", 30000059);
    if (is_foreign_player(organisation->team_id, m.league->league_id, p)) {
        const bool pitcher = p->position == 1;
        const int32_t limit = pitcher ? m.league->rules_foreigner_pitcher_limit : m.league->rules_foreigner_hitter_limit;
        const int32_t count =
            pitcher ? organisation->count_foreign_pitchers_active() : organisation->count_foreign_hitters_active();
        // A limit of 0 means no limit. With a limit of 3 the third foreign player still gets in,
        // as the count is then 2, and the fourth is refused at 3. Pitchers and hitters are counted
        // apart.
        if (limit > 0 && count >= limit) {
            undo_40_man(m, added);
            return m.refuse(pitcher ? "The limit of foreign pitchers on the active roster is already reached."
                                    : "The limit of foreign hitters on the active roster is already reached.",
                            "Attention", 30000062);
        }
    }
    // Reached after the 40-man place and the foreign limits are settled, so a failure here is
    // reported as a full active roster.
    if (organisation->promote_player(p, organisation->team_id))
        return true;
    undo_40_man(m, added);
    return active_full(m);
}

// Why the player may not leave his level for an affiliate, or null.
const char* affiliate_refusal(const MOVE& m, int32_t* topic)
{
    const PLAYER* p = m.player;
    // Having cleared waivers lifts each waiver and 40-man objection below, but not the season-long
    // active rule, the disabled list, the injury or his own refusal.
    const bool cleared = p->has_cleared_waivers();
    if (m.secondary_roster()) {
        *topic = 30000067;
        if (m.major() && !m.on_40_man() && !p->exempt_from_40_man && !cleared)
            return "This player has to be on the 40-man roster because he has a major league contract!";
        if (p->prior_irrevocable_waivers && !m.on_40_man() && !cleared)
            return "This player has to be on the 40-man roster!";
        // In a league with a 40-man roster a player still on waivers is held whatever his
        // contract. The similar test near the end concerns major league contracts and needs a
        // waiver period.
        if (p->is_on_waivers && !cleared)
            return "This player has to clear waivers first!";
    }
    if (p->must_be_active) {
        *topic = 30000048;
        return "This player has to be on the active roster or on the 15-day DL the entire season.";
    }
    // Tested before the injury, so a player already on the list is told about his remaining days
    // and not advised to go on the list.
    if (p->is_on_dl && p->injury_dl_left > 0) {
        *topic = 30000055;
        return "This player isn't eligible to come off the DL yet!";
    }
    if (p->injury_is_injured && !p->is_on_dl && m.major()) {
        *topic = 30000047;
        return "This player is injured, put him on the DL instead!";
    }
    // The option rule binds a player who has a major league contract, is on the top team's
    // disabled list or is on its active roster. Others may go down without options. The
    // organisation must not be null here.
    const bool held_up = m.major() || (p->is_on_dl && p->team_id == m.organisation->team_id) ||
                         m.organisation->is_on_active_roster(p->id);
    if (held_up && m.waiver_period() && m.option_rule() && !cleared) {
        *topic = 30000050;
        return "The player is out of option years and has to clear waivers before he can be demoted!";
    }
    *topic = 30000069;
    if (m.major() && m.waiver_period() && p->is_on_waivers && !cleared)
        return "The player has to clear waivers first!";
    // Asked last, so his own refusal is reported only when no rule already keeps him.
    if (m.major() && m.player->can_refuse_assignment(0))
        return "The player refuses to be demoted!";
    return nullptr;
}

// Actions 156 to 175 name the affiliate by position: 156 is index 0, 157 index 1 and 175 index 19.
// An empty position gives a null target and the move ends without a box.
bool move_to_affiliate(const MOVE& m)
{
    PLAYER* p = m.player;
    TEAM* organisation = m.organisation;
    TEAM* own = team_by_id(p->team_id);
    TEAM* target = organisation ? team_by_id(organisation->affiliates[m.action - 156]) : nullptr;
    if (!organisation || !own || !target)
        return false;
    // A player who is not active, designated or disabled skips the refusal rules, which are about
    // leaving a held place, and is moved directly.
    if (!p->is_active && !p->designated_for_assignment && !p->is_on_dl) {
        // A complex player goes to the affiliate the user chose.
        if (own->is_in_international_complex(p->id) && target->parent_team_id != 0)
            return own->promote_from_international_complex(p, target);
        // A smaller level number is the higher league. From level 2 to level 3 is a demotion; from
        // level 2 to level 2 or 1 goes through the promotion.
        if (own->level < target->level)
            return demote_player_to_team(p, target->team_id);
        return own->promote_player(p, target->team_id);
    }
    int32_t topic = 0;
    if (const char* reason = affiliate_refusal(m, &topic)) {
        if (m.quiet)
            return false;
        KELM_STRING text(reason);
        // The rehab hint is added when the disabled days are used up and some other rule still
        // holds him, for instance waivers. With days left the box gives just the reason.
        if (p->is_on_dl && p->injury_dl_left == 0 && organisation->has_affiliates())
            text.append("\n\nIf you want to send the player to the minors for a rehab assignment, please right-click "
                        "on the player name and select 'Rehab Assignment to Minors' from the transactions "
                        "sub-menu.");
        show_action_box(text.c_str(), "Information", topic);
        return false;
    }
    // Off the disabled list when he is on it, then the move with the verb
    // and the morale its levels give: optioned, assigned or demoted on the
    // way down, promoted on the way up.
    return demote_player_to_team(p, target->team_id);
}

// A player on the 40-man roster or out of options goes on irrevocable waivers, any other on
// ordinary ones. Being on waivers already is refused first, so a move is not repeated.
bool waive(const MOVE& m)
{
    PLAYER* p = m.player;
    if (p->is_on_waivers)
        return m.refuse("The player is already on waivers!", "Information", 30000051);
    const bool irrevocable = m.on_40_man() || m.option_rule();
    if (m.quiet) {
        place_on_waivers(p, m.organisation, irrevocable);
        return true;
    }
    KELM_STRING question = m.text("Do you really want to place ", irrevocable ? " on  irrevocable waivers?" : " on  waivers?");
    return m.ask(irrevocable ? 136 : 138, question);
}

bool waive_and_designate(const MOVE& m)
{
    // The first two common rules hold for the quiet run as well, so a confirmed move can still be
    // refused if he has become injured in the meantime.
    if (!common_rules(m, 2))
        return false;
    if (m.quiet) {
        const bool irrevocable = m.on_40_man() || m.player->prior_irrevocable_waivers || m.option_rule();
        designate_and_place_on_waivers(m.organisation, m.player, irrevocable, true);
        return true;
    }
    const bool irrevocable = m.option_rule() || m.on_40_man();
    KELM_STRING question = m.text("Do you really want to waive and designate ", " for assignment?");
    if (irrevocable)
        question.append(" (Player will be put on irrevocable waivers!)");
    return m.ask(irrevocable ? 140 : 141, question);
}

bool remove_from_waivers(const MOVE& m)
{
    PLAYER* p = m.player;
    if (!p->is_on_waivers)
        return m.refuse("The player is not on waivers!", "Information", 30000052);
    // A designated player has to stay until he clears. The next rule stops irrevocable waivers
    // once a team has claimed him; with a claiming team of 0 he can still be taken back.
    if (p->designated_for_assignment && !p->has_cleared_waivers())
        return m.refuse("The player is designated for assignment, he cannot be removed from waivers until he clears!",
                        "Information", 30000053);
    if (p->irrevocable_waivers && p->claimed_team_id != 0)
        return m.refuse("The player cannot be removed from waivers since he is on irrevocable waivers!",
                        "Information", 30000054);
    p->remove_from_waivers();
    return true;
}

// The checks run from the most concrete obstacle to the most general, and the first that holds is
// the one explained. They run again on the confirmed quiet call, so an answer given late cannot
// bypass them.
bool remove_from_40_man(const MOVE& m)
{
    PLAYER* p = m.player;
    if (p->is_active)
        return m.refuse("This player is still on the active roster, please demote him first before removing him "
                        "from the 40-man roster!",
                        "Attention", 30000065);
    // The 60-day list is let through: a player there does not need his 40-man place, while one on
    // the 15-day list has to keep it.
    if (p->is_on_dl && !p->is_on_dl60)
        return m.refuse("This player is on the 15-day DL, he needs to stay on the 40-man roster!", "Attention",
                        30000066);
    if (m.major() && !p->designated_for_assignment && !p->has_cleared_waivers())
        return m.refuse("This player has a major league contract, he cannot be taken off the 40-man roster, he must "
                        "be released or designated for assignment.",
                        "Attention", 30000067);
    if (p->refuses_secondary_roster_removal())
        return m.refuse("This player refuses to be taken off the secondary (40-man) roster!", "Attention", 30000068);
    if (m.waiver_period() && !p->has_cleared_waivers())
        return m.refuse("This player has to clear waivers before he can be taken off the secondary (40-man) roster. "
                        "Suggestion: Put the player on waivers and designate him for assignment.",
                        "Attention", 30000069);
    if (m.quiet) {
        m.organisation->remove_from_40_man_roster(p);
        return true;
    }
    return m.ask(144, m.text("Do you really want remove ", " from the 40-man roster?"));
}

bool place_on_short_dl(const MOVE& m)
{
    // A major league contract needs a 40-man place. When he has none and the roster is full the
    // placement fails without a box.
    if (m.major() && !m.on_40_man() && m.organisation->is_40_man_roster_full())
        return false;
    return m.organisation->place_on_disabled_list(m.player, false);
}

bool invalid(const MOVE& m)
{
    return m.refuse("Invalid transaction!", "Information", 30000070, true);
}

// The first switch and the affiliate range come before the organisation test because those moves
// cope with null. Everything in the second switch may use the organisation freely, so a new action
// that needs it belongs there.
bool dispatch(const MOVE& m)
{
    PLAYER* p = m.player;
    TEAM* organisation = m.organisation;
    switch (m.action) {
    case 132:
    case 133:
    case 134:
        // Actions 132, 133 and 134 become trade status 0, 1 and 2.
        set_trade_status(*p, organisation, m.action - 132);
        return true;
    case 177:
        return release(m);
    default:
        break;
    }
    if (m.action >= 156 && m.action <= 175)
        return move_to_affiliate(m);
    if (!organisation)
        return invalid(m);
    switch (m.action) {
    case 135:
        if (!common_rules(m, 4))
            return false;
        if (m.quiet) {
            organisation->designate_for_assignment(p);
            return true;
        }
        return m.ask(135, m.text("Do you really want to designate ", " for assignment?"));
    case 140:
        return waive_and_designate(m);
    // Like 139, 150 and 151, this action is accepted from a quiet run alone; asked for openly it
    // gets the invalid transaction box.
    case 142:
        if (!m.quiet)
            return invalid(m);
        designate_and_place_on_waivers(organisation, p, m.option_rule(), true);
        p->mark_pull_back_if_claimed();
        return true;
    case 136:
        return waive(m);
    case 139:
        if (!m.quiet)
            return invalid(m);
        place_on_waivers(p, organisation, m.option_rule());
        p->mark_pull_back_if_claimed();
        return true;
    case 137:
        return remove_from_waivers(m);
    case 145:
        if (p->is_on_dl && p->injury_dl_left > 0)
            return m.refuse("This player is not yet eligible to come off the DL.", "Attention", 30000055);
        organisation->place_on_reserve_roster(p);
        return true;
    // This action asks even when quiet, since it never places him itself. The placement is done by
    // 150 or 151.
    case 149:
        if (!p->injury_is_injured)
            return m.refuse("This player is not injured, he cannot be put on the DL!", "Attention", 30000056);
        return m.ask(149, m.text("Do you want to put ", " on the DL?"));
    case 150:
        if (!m.quiet)
            return invalid(m);
        return place_on_short_dl(m);
    case 151:
        if (!m.quiet)
            return invalid(m);
        return organisation->place_on_disabled_list(p, true);
    case 152:
        if (m.quiet) {
            organisation->transfer_to_60_day_dl(p);
            return true;
        }
        return m.ask(152, m.text("Do you want to transfer ",
                                 " to the 60-day disabled list? This will remove him from the secondary (40-man) "
                                 "roster."));
    case 154:
        // The quiet run is the one that does the work, so its failure box is forced; otherwise the
        // user would confirm and see nothing happen.
        if (m.quiet) {
            if (organisation->send_on_rehab_assignment(p))
                return true;
            return m.refuse("The player could not be sent to rehab in the minor leagues because either a) no minor "
                            "league team is currently in regular season or b) all minor league rosters are full.",
                            "Information", 0, true);
        }
        return m.ask(154, m.text("Do you really want to send ",
                                 " to a rehab assignment in the minor leagues? The player will be assigned to your "
                                 "highest minor league team. The rehab time can be up to 20 days for position "
                                 "players and 30 days for pitchers."));
    case 155:
        if (m.quiet) {
            // The null target leaves the destination to the team, whereas a move to a chosen
            // affiliate passes that affiliate.
            if (organisation->promote_from_international_complex(p, nullptr))
                return true;
            return m.refuse("The player could not be promoted, the destination roster is full!", "Information", 0,
                            true);
        }
        return m.ask(155, m.text("Do you really want to send ",
                                 " to your minor league system (lowest ranked team or reserve roster)?"));
    case 143:
        // Tested before placing so that a player already there gets his own message and not the
        // one about a full roster.
        if (m.on_40_man())
            return m.refuse("This player is already on the 40-man roster!", "Information", 30000063);
        if (!organisation->place_on_40_man_roster(p))
            return m.refuse("An error occurred, the 40-man roster is full.", "Attention", 30000064);
        return true;
    case 144:
        return remove_from_40_man(m);
    case 147:
        // A disabled player with injury or list days left is refused before the roster is tried,
        // as the second half is not evaluated then. One on the list with both counts at 0 may
        // still be added.
        if ((p->is_on_dl && (p->injury_left > 0 || p->injury_dl_left > 0)) || !organisation->add_to_playoff_roster(p))
            return m.refuse("Could not put player on the playoff roster! Either the roster is full or this player is "
                            "ineligible for the playoff roster (or as an injury replacement, in which case he must "
                            "have been part of your organization prior to roster expansion).",
                            "Attention", 30000058, true);
        return true;
    case 148:
        organisation->remove_from_playoff_roster(p);
        return true;
    case 146:
        return activate(m);
    case 176:
        // The entry switches the computer's level moves of this player.
        toggle_stay_at_level(*p);
        return true;
    default:
        return invalid(m);
    }
}

}  // namespace

// Entry point for every move: it looks up the organisation, tidies its lists, applies the playoff
// block and dispatches. True means the move was made; false covers a refusal as well as a question
// that is still waiting.
bool perform_roster_move(PLAYER_ACTION_BASE* base, int32_t action, int32_t extra, bool quiet)
{
    if (!base || !base->league)
        return false;
    MOVE m{base, base->player, team_by_id(base->organization_id), base->league, action, extra, quiet};
    // The invalid box uses no player data, so it can be shown here; the moves below use the player
    // without testing him.
    if (!m.player)
        return invalid(m);
    // Done before any rule, because the rules and the full-roster checks read these lists.
    if (m.organisation)
        m.organisation->tidy_roster_lists();
    // A designated player with no days left may be moved even while the organisation is locked.
    // Without an organisation this is the one way to be allowed.
    const bool moves_allowed = (m.organisation && m.organisation->may_change_playoff_roster()) ||
                               (m.player->designated_for_assignment && m.player->days_on_dfa_left == 0);
    // With postseason roster rules the block covers just the playoff roster actions 147 and 148;
    // without them it covers the rest too. So activation (146) in a locked series passes in the
    // first kind of league and is refused in the second. Releases and affiliate moves are exempt
    // in both.
    const bool gated = !m.league->postseason_roster_rules || action == 147 || action == 148;
    if (!moves_allowed && gated && action != 177 && !(action >= 156 && action <= 175))
        return m.refuse("Roster moves are not allowed in the middle of a playoff series!", "Attention!", 30000047,
                        true);
    return dispatch(m);
}

// Builds the prompt, the minimum days and whether the 60-day list is offered, without changing the
// player. On false none of the three outputs has been written, so the caller must not read them.
bool disabled_list_question(int32_t player_id, int32_t team_id, KELM_STRING* text, int32_t* days,
                            bool* sixty_day_offered)
{
    DATABASE* database = current_database;
    PLAYER* player = database ? database->get_player(player_id) : nullptr;
    TEAM* team = player ? team_by_id(team_id) : nullptr;
    if (!player || !team)
        return false;
    const TEAM* organisation = team_by_id(player->organization_id);
    const bool top_level = team->parent_team_id == 0;
    *sixty_day_offered = (player->team_id == team_id && top_level) ||
                         (organisation && organisation->is_on_40_man_roster(player->id));
    // A top team uses the player's league, an affiliate the league whose rules it follows. If
    // neither is found the minimum falls back to 15 days.
    const LEAGUE* league = top_level ? database->get_league(player->league_id) : team->get_rules_league();
    *days = league ? league->dl_minimum_days : 15;
    text->set("Please select the disabled list to which this player will be assigned");
    const WORLD* world = database->world;
    // The date is named when the injury lies at least a day back: hurt yesterday gives 1 and adds
    // it, hurt today gives 0 and does not. Year 0 means no injury date is recorded.
    if (world && player->injury_date.year != 0 && world->current_date.days_since(player->injury_date) > 0) {
        text->append(", retroactive to ");
        text->append(get_date_text(player->injury_date, 2));
    }
    text->append(":");
    return true;
}
