// Whether the world may leave the current date: nothing of today is left
// unplayed, no notice waits for the user, and nothing the user alone may
// decide is due. Where the computer may act for a team it acts instead and
// the day goes on; otherwise the one status notice names the problem and
// the screen to open.

#include <string>

#include "model/database/database.h"
#include "model/database/database_lookups.h"
#include "model/database/status_notice.h"
#include "model/league/league.h"
#include "model/league/league_event.h"
#include "model/page_ids.h"
#include "model/player/player.h"
#include "model/season/scheduled_game.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/transactions/draft.h"
#include "model/transactions/team_transactions.h"
#include "model/world/day_loop.h"
#include "model/world/season_events.h"
#include "model/world/world.h"

namespace {

// Views of the team page.
constexpr int32_t VIEW_ROSTER = 5;
constexpr int32_t VIEW_DFA_AND_WAIVERS = 8;
constexpr int32_t VIEW_INTERNATIONAL_COMPLEX = 44;

// Ends in a line break because the event's name is appended directly behind it.
const char* const TEXT_EVENT_NOT_FINISHED = "The following event has not been finished yet: \n";
// Opens with a line break because it follows the event's name in the same notice.
const char* const TEXT_TO_DRAFT_SCREEN =
    "\nYou are now taken to the draft screen. Please use the \"Continue Draft\"-button in order to switch to "
    "the main draft screen where you can draft players. Good luck!";
const char* const TEXT_TO_PROTECTION_SCREEN =
    "\nYou are now taken to the protection list screen. Please drag&drop the players from the left list into "
    "the protection area on the right. This will prevent them from being picked in the upcoming expansion "
    "draft.";
const char* const TEXT_NO_PROTECTION_LIST = "The following Team has not submitted its protection list yet: \n";
const char* const TEXT_PLAYOFF_ROSTER_TOO_LARGE = "The following Team has too many players on its active roster: \n";
// "%n" is filled in by structure_altered through replace_first, which replaces a single
// occurrence, so the text may hold the placeholder only once.
const char* const TEXT_STRUCTURE_ALTERED =
    "The %n had its league structure altered, but a new schedule was not generated. This could cause "
    "problems. Please create or import a new schedule.\n";
// This and the fragments below start with a space and a verb because "The " and the team's name
// are put in front of them.
const char* const TEXT_INTERNATIONAL_COMPLEX_FULL = " have too many players in their international complex.";
const char* const TEXT_TOO_MANY_FOREIGNERS = " have too many foreigners on the active roster.";
const char* const TEXT_DL_ACTIVATION = " have a player on the DL who has to be activated.";
// "%p" stands for the player's full name and is replaced once the whole sentence has been put
// together.
const char* const TEXT_REHAB_ENDS =
    " have a player (%p) whose rehab time runs out in the minor leagues. He must be placed on the active "
    "roster or designated for assignment.";
const char* const TEXT_DFA_ENDS =
    " have a player designated for assignment whose DFA time runs out today. He must be assigned or "
    "released. Please go to the team transaction screen, select the DFA & Waivers area and handle the "
    "situation.";

// Callers return the result that stops the day right after posting, so the checks here post at
// most one notice per run and a later one cannot replace it.
void post_notice(const std::string& text, int32_t page_code, int32_t parameter)
{
    set_status_notice(1, text.c_str(), page_code, parameter);
}

// The notice's parameter carries only the view, so the team must be selected in the interface
// first; otherwise the team page would have no link to the team in the text.
void post_team_notice(const TEAM* team, const std::string& text, int32_t view)
{
    select_interface_team(team->team_id);
    post_notice(text, TEAM_PAGE_ID, view);
}

// "The " + the team's name + the rest of the sentence.
void post_the_team_notice(const TEAM* team, const char* name, const char* rest, int32_t view)
{
    post_team_notice(team, std::string("The ") + name + rest, view);
}

// Leaves the text as it is when the placeholder is absent. The length is taken from the
// placeholder itself, so for "%n" exactly two characters give way to the value.
void replace_first(std::string& text, const char* placeholder, const char* value)
{
    const std::string::size_type at = text.find(placeholder);
    if (at != std::string::npos)
        text.replace(at, std::char_traits<char>::length(placeholder), value);
}

// A missing league and a deleted one both come back as null, so callers need only one test.
LEAGUE* live_league(WORLD& world, int32_t league_id)
{
    LEAGUE* league = world.get_league(league_id);
    return league && !league->deleted ? league : nullptr;
}

// No game of the type of the league, neither played nor deleted, is dated
// today or later. A game left unplayed on an earlier date does not count.
bool no_games_left(const WORLD& world, int32_t league_id, int16_t game_type)
{
    const CALENDAR_DATE& today = world.current_date;
    for (int32_t i = 0; i < world.scheduled_games.count; ++i) {
        const SCHEDULED_GAME* game = static_cast<const SCHEDULED_GAME*>(world.scheduled_games.get(i));
        // Empty slots of the list are passed over, as are games of other leagues or types and
        // those already played or deleted.
        if (!game || game->league_id != league_id || game->deleted || game->played || game->game_type != game_type)
            continue;
        if (game->year > today.year)
            return false;
        if (game->year == today.year && game->month > today.month)
            return false;
        // Year, month and day are compared in steps. With today at 14 June 2025, a game on 20 May
        // 2026 is caught by the year, one on 1 July 2025 by the month, and one on 14 June 2025
        // here because the day test includes today. A game on 13 June 2025 passes all three tests
        // and is ignored.
        if (game->year == today.year && game->month == today.month && game->day >= today.day)
            return false;
    }
    // Also reached when the league has no game of this type at all, so an empty schedule counts as
    // nothing left.
    return true;
}

// Looks at the games of all leagues and types together, so a single open game anywhere holds the
// whole world on its date.
bool game_of_today_unplayed(const WORLD& world)
{
    for (int32_t i = 0; i < world.scheduled_games.count; ++i) {
        if (is_open_game_of_day(static_cast<const SCHEDULED_GAME*>(world.scheduled_games.get(i)),
                                world.current_date))
            return true;
    }
    return false;
}

// ---- League events --------------------------------------------------------------------

// The event is done once every team has a list in.
void complete_protection_lists(LEAGUE* league, LEAGUE_EVENT* event)
{
    if (submit_protection_lists(league))
        event->event_over = 1;
    // Set whether or not all lists are in; only event_over depends on the result of the
    // submission.
    league->show_draft_pool = 1;
}

bool is_draft_event(int32_t type)
{
    return type == LEAGUE_EVENT_INAUGURAL_DRAFT || type == LEAGUE_EVENT_FIRST_YEAR_DRAFT ||
           type == LEAGUE_EVENT_RULE_5_DRAFT || type == LEAGUE_EVENT_EXPANSION_DRAFT ||
           type == LEAGUE_EVENT_FREE_AGENT_DRAFT;
}

int32_t page_of_user_event(int32_t type)
{
    // Must come before the general draft test: is_draft_event is also true for the Rule 5 draft
    // and would send the user to the ordinary draft page.
    if (type == LEAGUE_EVENT_RULE_5_DRAFT)
        return RULE5_DRAFT_PAGE_ID;
    if (is_draft_event(type) || type == LEAGUE_EVENT_EXPANSION_PROTECTION_DEADLINE)
        return DRAFT_PAGE_ID;
    // Zero means the event has no page of its own; post_user_event_notice then leaves the current
    // draft league untouched.
    return 0;
}

void post_user_event_notice(const LEAGUE_EVENT* event)
{
    select_interface_league(event->league_id);
    // The draft screen opened after the notice shows this league's draft.
    if (page_of_user_event(event->type) != 0)
        current_draft_league_id = event->league_id;
    std::string text = TEXT_EVENT_NOT_FINISHED;
    text += event->name.c_str();
    // The Rule 5 draft gets this text as well, although its notice opens a different page. Events
    // that are neither a draft nor the protection deadline show only their name.
    if (is_draft_event(event->type))
        text += TEXT_TO_DRAFT_SCREEN;
    else if (event->type == LEAGUE_EVENT_EXPANSION_PROTECTION_DEADLINE)
        text += TEXT_TO_PROTECTION_SCREEN;
    post_notice(text, page_of_user_event(event->type), 0);
}

// A team that still owes its protection list stops the day.
bool protection_list_missing(LEAGUE* league, const LEAGUE_EVENT* event)
{
    // Teams of the computer count here too, not only the user's. The first team without a list is
    // named and the search ends there.
    PTRARRAY teams;
    league->get_teams(&teams, true);
    for (int32_t i = 0; i < teams.count; ++i) {
        const TEAM* team = static_cast<const TEAM*>(teams.get(i));
        if (has_submitted_protection_list(team))
            continue;
        select_interface_league(event->league_id);
        current_draft_league_id = event->league_id;
        post_notice(std::string(TEXT_NO_PROTECTION_LIST) + get_team_name_and_nickname(team), DRAFT_PAGE_ID, 0);
        return true;
    }
    return false;
}

// Unless the league's post-season roster rules apply, a user team going into
// the playoffs may not carry more players than the active roster limit.
bool playoff_roster_too_large(LEAGUE* league)
{
    // A limit of zero means there is no limit to check.
    if (league->rules_active_roster_limit == 0 || league->postseason_roster_rules)
        return false;
    PTRARRAY teams;
    league->get_teams(&teams, true);
    for (int32_t i = 0; i < teams.count; ++i) {
        const TEAM* team = static_cast<const TEAM*>(teams.get(i));
        // The limit itself is still allowed: with a limit of 25, a team of 25 passes and one of 26
        // is reported. Playoff participation is asked last, so only for user teams that are over
        // the limit.
        if (!team->human_team || team->count_playoff_roster() <= league->rules_active_roster_limit ||
            !league->team_in_playoffs(team->team_id))
            continue;
        post_team_notice(team, std::string(TEXT_PLAYOFF_ROSTER_TOO_LARGE) + get_team_name_and_nickname(team),
                         VIEW_ROSTER);
        return true;
    }
    return false;
}

// False when an event stops the day.
bool check_league_events(WORLD& world)
{
    const CALENDAR_DATE& today = world.current_date;
    for (int32_t i = 0; i < world.league_events.count; ++i) {
        LEAGUE_EVENT* event = static_cast<LEAGUE_EVENT*>(world.league_events.get(i));
        if (!event)
            continue;
        LEAGUE* league = live_league(world, event->league_id);
        if (!league)
            continue;
        const bool is_today = event->start_date.equals(today);

        // Not tied to today's date: the lists are tried on each check until the event is over. It
        // has to run before the tests below, which read event_over and look for missing lists.
        if (event->type == LEAGUE_EVENT_EXPANSION_PROTECTION_DEADLINE && !event->event_over && !event->deleted)
            complete_protection_lists(league, event);

        // A finished draft is closed here, ahead of the test for user action, so that the user is
        // not asked to finish a draft that is already done.
        if (is_today && event->type == LEAGUE_EVENT_INAUGURAL_DRAFT && league->inaugural_draft &&
            league->inaugural_draft->finished)
            event->event_over = 1;
        if (is_today && event->type == LEAGUE_EVENT_FREE_AGENT_DRAFT && league->free_agent_draft &&
            league->free_agent_draft->finished)
            event->event_over = 1;

        // Leagues without a human team never stop the day at this point, even if the event is
        // marked as needing a human.
        if (is_today && event->needs_human_action && !event->event_over && !event->deleted &&
            world.league_has_human_team(event->league_id)) {
            post_user_event_notice(event);
            return false;
        }

        // A removed event asks nothing of the user.
        if (is_today && event->type == LEAGUE_EVENT_EXPANSION_PROTECTION_DEADLINE && !event->deleted &&
            protection_list_missing(league, event))
            return false;

        // regular_season_over counts games dated today, so rosters are not judged while a regular
        // season game of today or later is still open.
        if (is_today && event->type == LEAGUE_EVENT_PLAYOFFS_BEGIN && world.regular_season_over(league->league_id) &&
            playoff_roster_too_large(league))
            return false;
    }
    return true;
}

// ---- League rules and roster duties of the user's teams -------------------------------------

bool structure_altered(LEAGUE* league)
{
    // Outside the preseason the flag is kept, so a change made earlier is reported once the league
    // reaches that state.
    if (!league->structure_changed || league->league_state != LEAGUE_STATE_PRESEASON)
        return false;
    // Cleared together with the notice, so the user is stopped once per change and the next check
    // passes this point even without a new schedule.
    league->structure_changed = 0;
    std::string text = TEXT_STRUCTURE_ALTERED;
    replace_first(text, "%n", league->name.c_str());
    // Here the parameter is the league's id, not a view as in the team notices.
    post_notice(text, EDIT_SCHEDULE_PAGE_ID, league->league_id);
    return true;
}

// Asked only while the league plays (regular season or playoffs).
bool roster_rule_broken(LEAGUE* league, const PTRARRAY& teams)
{
    for (int32_t i = 0; i < teams.count; ++i) {
        const TEAM* team = static_cast<const TEAM*>(teams.get(i));
        if (!team->human_team)
            continue;
        // A limit of zero or less switches the rule off. With a limit of 50, 50 players pass and
        // 51 stop the day.
        if (league->intl_complex_limit > 0 &&
            team->count_roster(ROSTER_INTERNATIONAL) > league->intl_complex_limit) {
            post_the_team_notice(team, get_team_name_and_nickname(team), TEXT_INTERNATIONAL_COMPLEX_FULL,
                                 VIEW_INTERNATIONAL_COMPLEX);
            return true;
        }
        if (!league->active_roster_meets_foreigner_rules(team->team_id)) {
            post_the_team_notice(team, get_team_name_and_nickname(team), TEXT_TOO_MANY_FOREIGNERS, VIEW_ROSTER);
            return true;
        }
    }
    return false;
}

// A healed player of a user's 60-day list waits to be activated.
bool dl_activation_due(WORLD& world, LEAGUE* league, const PTRARRAY& teams)
{
    // In online leagues, outside the regular season or without a database, nobody is asked about
    // activations.
    if (world.settings.online_league_mode || league->league_state != LEAGUE_STATE_REGULAR_SEASON ||
        !world.database)
        return false;
    for (int32_t i = 0; i < teams.count; ++i) {
        TEAM* team = static_cast<TEAM*>(teams.get(i));
        // Only teams without a parent team are examined, so an affiliate does not raise a notice
        // of its own.
        if (!team->human_team || team->parent_team_id != 0)
            continue;
        const HUMAN_MANAGER* manager = world.database->get_human_manager(team->human_id);
        // A commissioner is not held up by the lists of the team assigned to him.
        if (!manager || manager->is_commissioner())
            continue;
        // The loop reads player_list, so it has to be built for this team immediately before.
        team->build_60_day_dl_list();
        for (int32_t k = 0; k < team->player_list.count; ++k) {
            const PLAYER* player = static_cast<const PLAYER*>(team->player_list.get(k));
            // Both conditions are needed: a player who is fit but still has days to serve stays on
            // the list, and so does one whose days are used up while he is still injured.
            if (player->injury_dl_left == 0 && !player->injury_is_injured) {
                post_the_team_notice(team, get_team_name_and_nickname(team), TEXT_DL_ACTIVATION, VIEW_ROSTER);
                return true;
            }
        }
    }
    return false;
}

// The organisation of a player whose rehab ends today when the user alone
// may decide on him; none otherwise.
TEAM* rehab_decision_owner(DATABASE* database, const PLAYER* player)
{
    // One day left marks the last day of rehab; with two left the player is not yet due. A player
    // who is on the DL again is left out.
    if (player->team_id <= 0 || player->rehab_days_left != 1 || player->is_on_dl)
        return nullptr;
    TEAM* organization = database->get_team(player->organization_id);
    // Returns none when the computer may make roster moves for the organisation, so such a player
    // never stops the day.
    if (!organization || !organization->human_team || organization->ai_may_manage(AI_KIND_ROSTER_MOVES))
        return nullptr;
    return organization;
}

void post_rehab_notice(DATABASE* database, const TEAM* organization, const PLAYER* player)
{
    std::string text = std::string("The ") + DATABASE::get_team_name(organization->team_id, database, true) +
                       TEXT_REHAB_ENDS;
    replace_first(text, "%p", player->get_full_name(false).c_str());
    post_team_notice(organization, text, VIEW_ROSTER);
}

// A claimed player is excluded because his next team is already settled. The league test keeps the
// pass for one league from handling another league's designations.
bool dfa_ran_out(const PLAYER* player, int32_t league_id)
{
    return player->team_id > 0 && player->designated_for_assignment && player->days_on_dfa_left == 0 &&
           player->claimed_team_id == 0 && player->league_id == league_id;
}

// Rehab assignments and designations for assignment that end today.
bool assignment_period_ends(WORLD& world, LEAGUE* league)
{
    DATABASE* database = world.database;
    // A period length of zero skips the whole function for this league, the rehab check included.
    if (league->rules_dfa_period_length == 0 || !database)
        return false;
    const bool online = world.settings.online_league_mode != 0;
    for (int32_t i = 0; i < database->players.count; ++i) {
        PLAYER* player = static_cast<PLAYER*>(database->players.get(i));
        if (!player || player->deleted)
            continue;

        if (TEAM* organization = rehab_decision_owner(database, player)) {
            // Offline the user is asked at once. In online mode the day is not stopped here; the
            // organisation designates the player instead and the tests below look at the state
            // that leaves him in.
            if (!online) {
                post_rehab_notice(database, organization, player);
                return true;
            }
            organization->designate_for_assignment(player);
        }

        if (dfa_ran_out(player, league->league_id)) {
            if (TEAM* team = database->get_team(player->team_id)) {
                // The computer's teams, and user teams that leave transactions to it, release
                // their expired players and the loop goes on; only a user who decides himself gets
                // a notice.
                if (!team->human_team || team->ai_may_manage(AI_KIND_TRANSACTIONS)) {
                    team->release_expired_dfa_players();
                } else {
                    post_the_team_notice(team, DATABASE::get_team_name(team->team_id, database, true),
                                         TEXT_DFA_ENDS, VIEW_DFA_AND_WAIVERS);
                    return true;
                }
            }
        }

        // Still open after the organisation's designation: the user decides.
        if (TEAM* organization = rehab_decision_owner(database, player)) {
            // The owner is looked up afresh rather than reused, because the designation above may
            // have changed the fields that rehab_decision_owner reads.
            post_rehab_notice(database, organization, player);
            return true;
        }
    }
    return false;
}

// False when something of the league stops the day.
bool check_league(WORLD& world, LEAGUE* league)
{
    // Asked before the roster checks, so a league whose structure changed reports that first and
    // its other problems on a later check.
    if (structure_altered(league))
        return false;
    // The user's rosters are only checked while the league plays.
    if (league->league_state == LEAGUE_STATE_REGULAR_SEASON || league->league_state == LEAGUE_STATE_PLAYOFFS) {
        PTRARRAY teams;
        league->get_teams(&teams, true);
        // The second check runs only if the first found nothing, which keeps the notice of the
        // first in place.
        if (roster_rule_broken(league, teams) || dl_activation_due(world, league, teams))
            return false;
    }
    // Runs in every league state, unlike the roster checks above.
    return !assignment_period_ends(world, league);
}

}  // namespace

// True means the day may end. The call is more than a query: on the way it can submit protection
// lists, close events, clear the structure flag, and designate or release players, so calling it
// again may give a different answer.
bool WORLD::check_unfinished_events()
{
    // Tested before anything else, so a notice the user has not dealt with is not overwritten and
    // no automatic move is made while it is open.
    if (status_notice.mode != 0)
        return false;
    // Stops the day without posting a notice.
    if (game_of_today_unplayed(*this))
        return false;
    if (!check_league_events(*this))
        return false;
    for (int32_t i = 0; i < leagues.count; ++i) {
        LEAGUE* league = static_cast<LEAGUE*>(leagues.get(i));
        if (league && !league->deleted && !check_league(*this, league))
            return false;
    }
    return true;
}

bool WORLD::regular_season_over(int32_t league_id)
{
    return no_games_left(*this, league_id, GAME_TYPE_REGULAR_SEASON);
}

// Also true while no playoff games have been scheduled yet, so it does not by itself show that
// playoffs took place.
bool WORLD::playoffs_over(int32_t league_id)
{
    return no_games_left(*this, league_id, GAME_TYPE_PLAYOFF);
}
