// The task items of the manager's home that look past the league calendar:
// the public notes of every manager, the draft pool and the protection
// list, the roster's state (disabled list, injuries, designations, rehab,
// playoff roster), the offers waiting, the coming free agents, the open
// staff posts and the empty places of lineups, depth charts and rotation.

#include <algorithm>
#include <string>
#include <vector>

#include "model/contracts/contract_offer.h"
#include "model/contracts/trade.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/season_events.h"
#include "model/world/world.h"
#include "pages/manager/manager_home_texts.h"
#include "platform/label_texts.h"
#include "platform/position_and_ordinal_texts.h"
#include "platform/ptrarray.h"

namespace {

// Numbers by which is_event_upcoming and is_event_today are asked about the league calendar.
// manager_home_texts.cpp keeps a list of its own that repeats EVENT_FIRST_YEAR_DRAFT, so a changed
// value has to be changed in both places.
enum : int32_t {
    EVENT_FIRST_YEAR_DRAFT = 2,
    EVENT_PROTECTION_LISTS = 6,
    EVENT_PLAYOFFS_BEGIN = 15,
    EVENT_FREE_AGENCY_FILING = 17,
    EVENT_DRAFT_SIGNING_DEADLINE = 26,
};
// Values of league_state. add_staff_and_lineup_tasks uses them as the two ends of a range, so
// their numeric order matters, not just that they differ.
enum : uint8_t {
    PHASE_SPRING = 1,
    PHASE_PLAYOFFS = 3,
};
constexpr int32_t SOON_DAYS = 7;
constexpr int32_t ANY_TIME = 0;  // is_event_upcoming: no limit
constexpr int32_t FREE_AGENCY_DAYS = 14;
// This limit and the next are exclusive: a trade offer made 13 days ago still counts as fresh, one
// made 14 days ago does not. A contract offer lasts one day longer.
constexpr int32_t FRESH_TRADE_DAYS = 14;
constexpr int32_t FRESH_OFFER_DAYS = 15;
// Exclusive too: with 6 days left an active player is not reported, with 7 he is.
constexpr int32_t LONG_INJURY_DAYS = 6;
constexpr int32_t REHAB_ENDS_WITHIN = 3;
// Caps the names written out for one list; entries drops the rest and gives no hint that there
// were more.
constexpr std::size_t LIST_MOST = 5;
// The test is "greater than", so eight open places are needed. Without a DH a chart or lineup has
// exactly eight places, and all must be open; with a DH it has nine, and one filled place still
// reads as empty.
constexpr int32_t MORE_THAN_EMPTY = 7;  // open places that make a chart or lineup empty
constexpr int32_t STAFF_SLOTS = 12;
// Bounds the walk over pitching_slots when rotation_size is larger, so the highest index read is
// 5.
constexpr int32_t ROTATION_SLOTS = 6;
// A player's answers that end the talk: signed, or gone for good.
constexpr int16_t RESPONSE_ACCEPTED = 1;
constexpr int16_t RESPONSE_FINAL = 8;

// Tokens are replaced by strings, so the page code of a link has to become decimal text first.
std::string code(int32_t page_code)
{
    return std::to_string(page_code);
}

// last_separator stands only between the last two items: a, b and c with " and " give "a, b and
// c". A single item gets no separator, and an empty list gives an empty text.
std::string joined(const std::vector<std::string>& items, const char* last_separator)
{
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0)
            text += i + 1 == items.size() ? last_separator : ", ";
        text += items[i];
    }
    return text;
}

// Takes the first five players in list order and dereferences them unchecked, which holds because
// watch_roster never stores a null pointer.
std::string entries(const std::vector<PLAYER*>& players)
{
    std::string text;
    for (std::size_t i = 0; i < players.size() && i < LIST_MOST; ++i)
        text += (i > 0 ? ", " : "") + home_player_entry(*players[i], false);
    return text;
}

// A player belongs either by playing for the team itself or by having it as his organization,
// which takes in players whose team_id is an affiliate's.
bool in_organization(const PLAYER& player, const TEAM& team)
{
    return player.team_id == team.team_id || player.organization_id == team.team_id;
}

// A league note reaches managers of that league and of leagues directly below it, since the
// reader's parent league is compared as well. It does not work the other way: a note to a minor
// league stays hidden from the parent league's managers. Notes of any other kind are not shown.
bool shown_to(const MANAGER_NOTE& note, const LEAGUE* league)
{
    if (note.recipient_kind() == NOTE_TO_EVERYBODY)
        return true;
    // The test for a positive id matters because a top league has 0 as its parent_league_id;
    // without it, a league note with id 0 would match every top league.
    if (note.recipient_kind() != NOTE_TO_LEAGUE || !league || note.recipient_league_id() <= 0)
        return false;
    return note.recipient_league_id() == league->league_id || note.recipient_league_id() == league->parent_league_id;
}

// Result of one pass over the players. The pointers are borrowed from the database, and one player
// may stand in several lists, for example as designated and as a coming free agent.
struct ROSTER_WATCH {
    std::vector<PLAYER*> healed, hurt_active, designated, rehab_ending, free_agents;
};

// In the last year of his contract, and free to leave when it ends.
bool coming_free_agent(const PLAYER& player, const LEAGUE& league)
{
    // current_year counts from 0: in a three-year contract the last year is 2, and 3 - 2 = 1. The
    // league's own rules then decide whether he really becomes free.
    return player.contract.years - player.contract.current_year == 1 && league.will_be_free_agent(&player);
}

// Walks every player of the database, so a call is not cheap; add_roster_tasks and add_offer_tasks
// each make their own. The lists keep database order, which decides who is among the five names
// shown.
ROSTER_WATCH watch_roster(const DATABASE& database, const TEAM& team, const LEAGUE& league)
{
    ROSTER_WATCH watch;
    for (int32_t i = 0; i < database.players.count; ++i) {
        auto* player = static_cast<PLAYER*>(database.players.get(i));
        if (!player || player->retired || player->deleted || !in_organization(*player, team))
            continue;
        const bool injured = player->injury_left > 0;
        // Healed means still on the disabled list although no injury days are left, so the move
        // back is up to the manager.
        if (player->is_on_dl && !injured)
            watch.healed.push_back(player);
        // The one list limited to the team's own active roster; the others cover the whole
        // organization. Players already on the disabled list are left out because nothing remains
        // to be done for them.
        if (player->team_id == team.team_id && player->is_active && !player->is_on_dl &&
            player->injury_left > LONG_INJURY_DAYS)
            watch.hurt_active.push_back(player);
        if (player->designated_for_assignment && !player->is_on_waivers)
            watch.designated.push_back(player);
        // The lower bound keeps out players with 0 days left, who would otherwise all pass the
        // test for 3 or fewer.
        if (player->rehab_days_left >= 1 && player->rehab_days_left <= REHAB_ENDS_WITHIN)
            watch.rehab_ending.push_back(player);
        if (coming_free_agent(*player, league))
            watch.free_agents.push_back(player);
    }
    return watch;
}

// Stops at the first match, as the task only says that offers exist. The team must be the second
// side of a trade proposed by the AI that is neither closed nor answered.
bool has_fresh_trade_offer(const DATABASE& database, const TEAM& team, const CALENDAR_DATE& today)
{
    for (int32_t i = 0; i < database.trades.count; ++i) {
        const auto* trade = static_cast<const TRADE*>(database.trades.get(i));
        // is_set stands before days_since, so the age is never computed from a date that was not
        // filled in.
        if (trade && trade->ai_offer && trade->team_id[1] == team.team_id && !trade->closed && !trade->answered &&
            trade->date.is_set() && today.days_since(trade->date) < FRESH_TRADE_DAYS)
            return true;
    }
    return false;
}

// Any response other than the two final ones leaves the offer waiting, provided it is active, not
// withdrawn and less than 15 days old.
bool has_offer_waiting(const DATABASE& database, const TEAM& team, const CALENDAR_DATE& today)
{
    for (int32_t i = 0; i < database.contract_offers.count; ++i) {
        const auto* offer = static_cast<const CONTRACT_OFFER*>(database.contract_offers.get(i));
        if (offer && offer->contract_team_id == team.team_id && offer->active && !offer->withdrawn &&
            offer->response != RESPONSE_ACCEPTED && offer->response != RESPONSE_FINAL &&
            offer->offer_date.is_set() && today.days_since(offer->offer_date) < FRESH_OFFER_DAYS)
            return true;
    }
    return false;
}

// The open places of a chart, a lineup and the rotation, as "#n" or names.
std::string chart_lines(const TEAM& team, int32_t kind, const char* versus, bool dh)
{
    std::vector<std::string> places;
    // Positions start at 2 because the pitcher, 1 in baseball numbering, is not part of this
    // check. The DH adds position 10, making nine places instead of eight.
    const int32_t last_position = dh ? 10 : 9;
    for (int32_t position = 2; position <= last_position; ++position)
        if (team.depth_charts[kind][position].starter == 0)
            places.push_back(position_full_text(position));
    std::string text;
    if (int32_t(places.size()) > MORE_THAN_EMPTY)
        text += replace_home_tokens("Your primary depth chart %v is empty. ", {{"%v", versus}}) + "\n";
    else if (!places.empty())
        text += replace_home_tokens("Your primary depth chart %v has open spots at the following position(s): ",
                                    {{"%v", versus}}) +
                joined(places, ", ") + ".\n";
    // The same check for the batting order, with nine spots under the DH rule and eight without.
    // Spots are shown from 1 but stored from 0, so "#3" is lineups[kind][2]; a player_id of 0
    // marks an open spot.
    std::vector<std::string> spots;
    const int32_t last_spot = dh ? 9 : 8;
    for (int32_t spot = 1; spot <= last_spot; ++spot)
        if (team.lineups[kind][spot - 1].player_id == 0)
            spots.push_back("#" + std::to_string(spot));
    if (int32_t(spots.size()) > MORE_THAN_EMPTY)
        text += replace_home_tokens("Your primary lineup %v is empty. ", {{"%v", versus}}) + "\n";
    else if (!spots.empty())
        text += replace_home_tokens("Your primary lineup %v has open spots here: ", {{"%v", versus}}) +
                joined(spots, ", ") + ".\n";
    return text;
}

}  // namespace

// Goes through the notes of all managers, the reader's own included. If the reader's league is not
// found, shown_to gets null and lets only the notes to everybody through.
void add_public_note_tasks(std::vector<HOME_ROW>& rows, const HUMAN_MANAGER& manager)
{
    const DATABASE* database = current_database;
    if (!database)
        return;
    const LEAGUE* league = database->get_league(manager.league_id);
    for (int32_t m = 0; m < database->human_managers.count; ++m) {
        const auto* author = static_cast<const HUMAN_MANAGER*>(database->human_managers.get(m));
        if (!author || author->deleted || author->retired)
            continue;
        // Authors may delete their own notes, and a commissioner may delete any note.
        const bool may_delete = author == &manager || manager.has_commissioner_rights();
        for (int32_t i = 0; i < author->notes.count; ++i) {
            const auto* note = static_cast<const MANAGER_NOTE*>(author->notes.get(i));
            if (!note || !shown_to(*note, league))
                continue;
            // The two parts are joined by a line break only if the first is not empty, so a note
            // without one does not open with a blank line. The text bypasses replace_home_tokens,
            // so a percent sign typed by a manager stays as it is.
            std::string text = note->text.c_str();
            if (!text.empty())
                text += "\n";
            text += note->second_text.c_str();
            HOME_ROW row{HOME_ROW_TASK, text};
            // Index and author id together identify the note. The index is its place in the
            // author's own list, so it fits only as long as that list is unchanged.
            if (may_delete) {
                row.note_index = i;
                row.note_author = author->id;
            }
            rows.push_back(row);
        }
    }
}

void add_draft_pool_task(std::vector<HOME_ROW>& rows, const LEAGUE& league, WORLD& world)
{
    if (league.show_draft_pool && world.is_event_upcoming(EVENT_FIRST_YEAR_DRAFT, league.league_id, ANY_TIME))
        rows.push_back({HOME_ROW_TASK, replace_home_tokens("The <draft pool:page#%p> is available for inspection, as "
                                                           "is the current <draft order:page#%o>.",
                                                           {{"%p", code(HOME_LINK_DRAFT_POOL)},
                                                            {"%o", code(HOME_LINK_DRAFT_ORDER)}})});
}

// The reminder covers the days before the event and the day itself, which is asked for separately,
// and ends once the list is submitted.
void add_protection_list_task(std::vector<HOME_ROW>& rows, const TEAM& team, const LEAGUE& league, WORLD& world)
{
    const int32_t id = league.league_id;
    if ((world.is_event_upcoming(EVENT_PROTECTION_LISTS, id, ANY_TIME) ||
         world.is_event_today(false, id, EVENT_PROTECTION_LISTS)) &&
        !has_submitted_protection_list(&team))
        rows.push_back({HOME_ROW_TASK, replace_home_tokens("The %l expansion draft is coming up. Please submit your "
                                                           "<protection list:page#%p>.",
                                                           {{"%l", league.name.c_str()},
                                                            {"%p", code(HOME_LINK_PROTECTION_LIST)}})});
}

void add_roster_tasks(std::vector<HOME_ROW>& rows, TEAM& team, const LEAGUE& league, WORLD& world)
{
    const DATABASE* database = current_database;
    if (!database)
        return;
    const int32_t id = league.league_id;
    const auto task = [&](const std::string& text) { rows.push_back({HOME_ROW_TASK, text}); };
    // The narrow window must be asked first: the unlimited question also holds in the last seven
    // days and would hide the warning that the deadline is near.
    if (team.unsigned_draft_picks.count > 0) {
        if (world.is_event_upcoming(EVENT_DRAFT_SIGNING_DEADLINE, id, SOON_DAYS))
            task(replace_home_tokens("The deadline for negotiating draft bonuses with your picks is nearing. Please "
                                     "review your <offers:page#%p>.",
                                     {{"%p", code(HOME_LINK_DRAFT_BONUSES)}}));
        else if (world.is_event_upcoming(EVENT_DRAFT_SIGNING_DEADLINE, id, ANY_TIME))
            task(replace_home_tokens("You may negotiate bonuses with your draft picks. Please review your "
                                     "<offers:page#%p>.",
                                     {{"%p", code(HOME_LINK_DRAFT_BONUSES)}}));
    }
    const ROSTER_WATCH watch = watch_roster(*database, team, league);
    if (!watch.healed.empty())
        task(replace_home_tokens("The following player(s) can now be activated from the disabled list:\n "
                                 "%t\n\nPlease check your <DL screen:page#%p>.",
                                 {{"%t", entries(watch.healed)}, {"%p", code(HOME_LINK_DISABLED_LIST)}}));
    if (!watch.hurt_active.empty())
        task(replace_home_tokens("The following player(s) on your active roster are injured and should probably "
                                 "be placed on the DL: %t\n\nPlease check your <DL screen:page#%p>.",
                                 {{"%t", entries(watch.hurt_active)}, {"%p", code(HOME_LINK_DISABLED_LIST)}}));
    if (!watch.designated.empty())
        task(replace_home_tokens("The following player(s) are DFA'ed and need to be assigned a spot in your "
                                 "organization: %t\n\nPlease check your <transactions:page#%p>.",
                                 {{"%t", entries(watch.designated)}, {"%p", code(HOME_LINK_WAIVERS_AND_DFA)}}));
    if (!watch.rehab_ending.empty())
        task(replace_home_tokens("The following player(s) rehab time in the minors ends soon: %t",
                                 {{"%t", entries(watch.rehab_ending)}}));
    // The first day of the playoffs takes precedence over the general message about moves between
    // series. In that second message the value for %n brings its own leading space, so nothing is
    // left behind when there are no additions.
    if (world.is_event_today(false, id, EVENT_PLAYOFFS_BEGIN) && league.team_in_playoffs(team.team_id) &&
        team.uses_playoff_roster())
        task(replace_home_tokens("Today the playoff start. Please review your <playoff roster:page#%p>.",
                                 {{"%p", code(HOME_LINK_PLAYOFF_ROSTER)}}));
    else if (league.league_state == PHASE_PLAYOFFS && league.team_in_playoffs(team.team_id) &&
             team.may_change_playoff_roster())
        task(replace_home_tokens("You may make roster moves between playoff series.%n Please review your "
                                 "<playoff roster:page#%p>.",
                                 {{"%n", team.playoff_additions > 0 ? " Injury replacement spots are available." : ""},
                                  {"%p", code(HOME_LINK_PLAYOFF_ROSTER)}}));
}

void add_offer_tasks(std::vector<HOME_ROW>& rows, TEAM& team, const LEAGUE& league, WORLD& world)
{
    const DATABASE* database = current_database;
    if (!database)
        return;
    const auto task = [&](const std::string& text) { rows.push_back({HOME_ROW_TASK, text}); };
    if (has_fresh_trade_offer(*database, team, world.current_date))
        task(replace_home_tokens("You have trade offers waiting for a response in your <mailbox:page#%p>.",
                                 {{"%p", code(HOME_LINK_MAILBOX)}}));
    if (has_offer_waiting(*database, team, world.current_date))
        task(replace_home_tokens("Players who have reacted to your contract offer may still be waiting for a new "
                                 "offer. Please check the <pending offers:page#%p> screen.",
                                 {{"%p", code(HOME_LINK_PENDING_OFFERS)}}));
    // The calendar and rule tests come first, so the pass over all players in watch_roster is made
    // only within 14 days of the filing date.
    if (league.rules_financials && league.rules_fa_minimum_years != 0 &&
        world.is_event_upcoming(EVENT_FREE_AGENCY_FILING, league.league_id, FREE_AGENCY_DAYS) &&
        !watch_roster(*database, team, league).free_agents.empty())
        task(replace_home_tokens("The free agency filing date is approaching. Please check your <possible free "
                                 "agents:page#%p> screen.",
                                 {{"%p", code(HOME_LINK_POSSIBLE_FREE_AGENTS)}}));
}

// Lists the team's own open posts first, then those of its affiliates with their level. An empty
// text tells the caller that there is nothing to report.
std::string open_staff_positions_text(const TEAM& team)
{
    std::vector<std::string> items;
    const std::string link = team.get_link_text(false, true);
    for (int32_t job = 1; job <= STAFF_SLOTS; ++job)
        if (team.is_staff_post_open(job))
            items.push_back(std::string(staff_position_text(job, true)) + " in " + link);
    PTRARRAY affiliates;
    team.get_affiliate_list(&affiliates);
    for (int32_t i = 0; i < affiliates.count; ++i) {
        const auto* affiliate = static_cast<const TEAM*>(affiliates.get(i));
        if (!affiliate)
            continue;
        for (int32_t job = 1; job <= STAFF_SLOTS; ++job)
            if (affiliate->is_staff_post_open(job))
                items.push_back(std::string(staff_position_text(job, true)) + " at " +
                                league_level_text(affiliate->level, true) + " " +
                                affiliate->get_link_text(false, true));
    }
    // The items hold finished text by now, so nothing below reads the list any more.
    affiliates.remove_all();
    if (items.empty())
        return "";
    return "The following staff positions are still open in your organization: " + joined(items, " and ") + ".";
}

void add_staff_and_lineup_tasks(std::vector<HOME_ROW>& rows, const TEAM& team, const LEAGUE& league,
                                const WORLD& world)
{
    const auto task = [&](const std::string& text) { rows.push_back({HOME_ROW_TASK, text}); };
    // Only a team without a parent gets this task, because its text already covers the posts of
    // its affiliates.
    if (world.settings.complete_coaching && team.parent_team_id == 0) {
        const std::string open = open_staff_positions_text(team);
        // The list is put in front after the tokens are replaced, so team names in it are not
        // searched for placeholders.
        if (!open.empty())
            task(open + replace_home_tokens(" Please visit the <available personnel:page#%p> list to make job offers.",
                                            {{"%p", code(HOME_LINK_AVAILABLE_PERSONNEL)}}));
    }
    // Phases 1 to 3 pass. The return also skips the rotation check further down, while the staff
    // task above can appear in any phase.
    if (league.league_state < PHASE_SPRING || league.league_state > PHASE_PLAYOFFS)
        return;
    const bool dh = team.uses_dh();
    // The chart index combines two choices: 0 and 1 are used without a DH, 2 and 3 with one, and
    // the odd one of each pair is for left-handed pitchers.
    const std::string charts =
        chart_lines(team, dh ? 2 : 0, "versus RHP", dh) + chart_lines(team, dh ? 3 : 1, "versus LHP", dh);
    if (!charts.empty())
        task(charts + replace_home_tokens("\nPlease review your <lineups / depth charts:page#%p>.",
                                          {{"%p", code(HOME_LINK_LINEUPS)}}));
    std::vector<std::string> open_slots;
    // With a rotation_size of 5, slots 1 to 5 are checked and a sixth is ignored. A size of 0
    // checks nothing and adds no task.
    const int32_t size = std::min<int32_t>(team.rotation_size, ROTATION_SLOTS);
    for (int32_t slot = 1; slot <= size; ++slot)
        if (team.pitching_slots[slot - 1] == 0)
            open_slots.push_back("#" + std::to_string(slot));
    // Fewer open slots than the size means a gap; as many means that nobody is set at all.
    if (!open_slots.empty())
        task(std::string(int32_t(open_slots.size()) < size ? "Your starting rotation has open spots here: "
                                                           : "Your primary starting rotation is empty. ") +
             joined(open_slots, ", ") + ".\n" +
             replace_home_tokens("\nPlease review your <pitching staff:page#%p>.",
                                 {{"%p", code(HOME_LINK_PITCHING_STAFF)}}));
}
