// The announcements of a league's calendar events to its human managers:
// the drafts, the deadlines, the season's turns, free agency and the winter
// meetings.

#include <algorithm>
#include <string>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/league_event.h"
#include "model/mail/mail_message.h"
#include "model/mail/message_frame.h"
#include "model/mail/news.h"
#include "model/player/player.h"
#include "model/season/playoff_series.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "model/text/text_engine.h"
#include "model/transactions/draft.h"
#include "model/world/association.h"
#include "model/world/world.h"
#include "platform/game_random.h"
#include "platform/kelm_string.h"
#include "platform/number_texts.h"
#include "platform/label_texts.h"
#include "platform/ptrarray.h"

namespace {

// The recipient value that addresses an announcement to the human managers as a group instead of
// to one manager's id.
constexpr int32_t EVERY_MANAGER = -1;
// The text category that wraps an event's title into the subject line, whichever event it is.
constexpr int32_t SUBJECT_CATEGORY = 80;
// The draw in drawn_list takes LIST_DRAWS places out of LIST_PLACES without putting them back, so
// LIST_DRAWS must not exceed LIST_PLACES, or the draw would run out of places.
constexpr int32_t LIST_PLACES = 15;
constexpr int32_t LIST_DRAWS = 10;

// One announced event: its title and body category (0: not announced).
struct EVENT_NEWS {
    const char* title;
    int32_t body;
};

// Indexed directly by event type, so the order of the rows must match the values of the
// LEAGUE_EVENT_ constants; a row put in the middle shifts the title and body of those after it.
// Row 0 is a placeholder that send_league_event_news refuses, and a type past the end of the table
// is not announced.
const EVENT_NEWS EVENTS[] = {
    {nullptr, 0},
    {"Inaugural Draft", 62},
    {"First-Year Player Draft", 63},
    {"Draft Pool Revealed", 64},
    {"Rule 5 Draft", 65},
    {"Trade Deadline", 66},
    {"Protections lists for Expansion Draft must be submitted", 383},
    {"Expansion Draft", 384},
    {"Arbitration Hearings", 69},
    {"Roster Expansion", 70},
    {"Pre-Season Begins", 71},
    {"Spring Training Begins", 72},
    {"Opening Day", 73},
    {"Regular Season ends", 74},
    {"The All-Star Game Rosters Have Been Announced", 142},
    {"Playoffs begin", 75},
    {"The Offseason Begins", 76},
    {"Free Agents File", 77},
    {"Winter Meetings Begin", 78},
    {"Winter Meetings End", 79},
};

// Null stands for "no such team": an id of 0 or below, or no open database. The playoff texts rely
// on this to tell a bye from an opponent.
TEAM* team_by_id(int32_t id)
{
    return id > 0 && current_database ? current_database->get_team(id) : nullptr;
}

// Tells whether the league's association runs playoffs of its own, in which case the league's own
// playoff announcement is held back. A league without a valid association, or one whose
// association has playoffs disabled, gives false and so keeps its announcement.
bool plays_association_playoffs(const LEAGUE* league)
{
    WORLD* world = current_database ? current_database->world : nullptr;
    if (world == nullptr || league->association_id <= 0 || league->association_id > world->associations.count)
        return false;
    // Association ids count from 1 while the list counts from 0; the range check above makes this
    // index valid.
    const auto* association = static_cast<const ASSOCIATION*>(world->associations.get(league->association_id - 1));
    return association && !association->disable_playoffs;
}

// Prepares the message without sending it. The callers pass the result straight on to post_message
// together with subject and body, and nothing here frees it.
MAIL_MESSAGE* announcement(const LEAGUE* league, int32_t recipient)
{
    MAIL_MESSAGE* message = new_message(NEWS_IMPORTANCE, MAIL_TYPE_GENERAL, SENDER_LEAGUE, league->league_id, recipient);
    message->hype = 1;
    message->add_league_id(league->league_id);
    return message;
}

// Picks 1 to 5 of round 1 by their teams' marks; the separator goes by the
// pick's number, so a missing pick leaves its separator out with it.
std::string first_five_picks(const DRAFT* draft, bool with_nickname)
{
    std::string text;
    // The draft is tested in the loop condition, so a null draft gives an empty text instead of a
    // lookup.
    for (int32_t pick = 1; pick <= 5 && draft; pick++) {
        const DRAFT_PICK* found = draft->find_pick(1, pick);
        const TEAM* team = found ? team_by_id(found->team_id) : nullptr;
        if (team == nullptr)
            continue;
        // With pick 3 missing, clubs A, B, D and E at picks 1, 2, 4 and 5 read "A, B, D and E".
        // The "and" belongs to pick 5, not to whichever pick happens to come last.
        text += pick == 1 ? "" : pick == 5 ? " and " : ", ";
        text += team_mark(team, with_nickname);
    }
    return text;
}

std::string position_name(const PLAYER& player)
{
    // A player at position 1 is named by his role instead, which tells apart players who share
    // that position number.
    return position_group_text(false, player.position == 1 ? player.role : player.position, false);
}

// Ten draws from the first 15 places of the order; a draw of an empty place
// writes nothing but uses its number.
std::string drawn_list(PTRARRAY* candidates, bool prospects)
{
    // The vector has 15 places however few candidates there are; the unfilled ones stay null and
    // take part in the draw. With 8 candidates, 7 places are empty, so ten draws name at least 3
    // players. With 5 or fewer, all ten draws can miss and the result can be empty.
    std::vector<PLAYER*> places(LIST_PLACES, nullptr);
    for (int32_t i = 0; i < LIST_PLACES && i < candidates->count; i++)
        places[i] = static_cast<PLAYER*>(candidates->get(i));
    std::string text;
    for (int32_t n = 1; n <= LIST_DRAWS; n++) {
        // The random number starts at 1, the index at 0. The range follows the shrinking vector:
        // 15 places for the first draw, 6 for the tenth.
        const int32_t at = rand_1_to_n(static_cast<int32_t>(places.size())) - 1;
        PLAYER* player = places[at];
        // Removing the place before looking at it uses up empty places too, and keeps a player
        // from being listed twice.
        places.erase(places.begin() + at);
        if (player == nullptr)
            continue;
        // The number is that of the draw, so gaps are expected: hits on draws 2 and 5 are listed
        // as "2." and "5.".
        text += "(nl)" + std::to_string(n) + ". " + link_mark(player) + ", " + std::to_string(player->age)
                + " year-old " + position_name(*player);
        // The schooling ending is for draft prospects; free agents end with their position.
        if (prospects)
            text += player->college ? " out of college." : " out of high-school.";
    }
    return text;
}

// Talent first, the higher id first among equals.
bool better_prospect(const PLAYER* a, const PLAYER* b)
{
    // Comparing a player with himself gives false, as the sort requires. Both pointers are read
    // without a check, so the sorted list must not hold a null. Example: talent 80 with id 12
    // comes before talent 80 with id 7.
    return a->values.talent_value != b->values.talent_value ? a->values.talent_value > b->values.talent_value : a->id > b->id;
}

// A list with the sentence that brings it in; empty, so that no news
// announces a list that names nobody.
std::string introduced(const char* sentence, const std::string& list)
{
    return list.empty() ? list : sentence + list;
}

// Lists players from the draft's eligible list, which the callers rebuild first. The best are
// sorted to the front because drawn_list looks no further than the first 15.
std::string prospects_text(DRAFT* draft)
{
    if (draft == nullptr)
        return "";
    // Sorting a separate array of pointers leaves the draft's own list in its order.
    PTRARRAY sorted;
    for (int32_t i = 0; i < draft->eligible_players.count; i++)
        sorted.add(draft->eligible_players.get(i));
    std::stable_sort(reinterpret_cast<PLAYER**>(sorted.data), reinterpret_cast<PLAYER**>(sorted.data) + sorted.count,
                     better_prospect);
    return drawn_list(&sorted, true);
}

// Works like prospects_text, but ranks by overall value. Equal players keep the order in which
// get_free_agents delivered them, because the sort is stable.
std::string free_agents_text(LEAGUE* league)
{
    PTRARRAY agents;
    league->get_free_agents(&agents);
    std::stable_sort(reinterpret_cast<PLAYER**>(agents.data), reinterpret_cast<PLAYER**>(agents.data) + agents.count,
                     [](const PLAYER* a, const PLAYER* b) { return a->values.overall_value > b->values.overall_value; });
    return drawn_list(&agents, false);
}

// Names the clubs that carry the expansion flag. They are collected first because the "and" can be
// placed only once the last one is known.
std::string new_teams_text(const LEAGUE* league)
{
    PTRARRAY teams;
    league->get_teams(&teams, true);
    std::vector<std::string> names;
    for (int32_t i = 0; i < teams.count; i++) {
        const auto* team = static_cast<const TEAM*>(teams.get(i));
        if (team && team->expansion_flag)
            names.push_back(team_name(team, true));
    }
    std::string text;
    // One name stands alone, two read "A and B", three read "A, B and C"; with none the text stays
    // empty.
    for (size_t i = 0; i < names.size(); i++)
        text += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + names[i];
    return text;
}

// Starts with a line break mark and gives each game its own "away @ home" line, so on a day
// without games the result is that single break.
std::string todays_games_text(const LEAGUE* league)
{
    std::string text = "(nl)";
    WORLD* world = current_database ? current_database->world : nullptr;
    if (world == nullptr)
        return text;
    PTRARRAY games;
    world->get_games_on_date(&games, league->league_id, world->current_date);
    for (int32_t i = 0; i < games.count; i++) {
        const auto* game = static_cast<const SCHEDULED_GAME*>(games.get(i));
        if (game)
            text += team_mark(team_by_id(game->away_team), false) + " @ "
                    + team_mark(team_by_id(game->home_team), false) + "(nl)";
    }
    return text;
}

std::string mark_or_bye(int32_t team_id)
{
    const TEAM* team = team_by_id(team_id);
    return team ? team_mark(team, false) : "BYE";
}

// Lists the clubs series by series. The "and" falls inside the last series: two series read "A, B,
// C and D", and a single one reads "A and B".
std::string playoff_teams_text(const LEAGUE* league)
{
    std::string text;
    const int32_t count = league->playoff_series.count;
    for (int32_t i = 0; i < count; i++) {
        const auto* series = static_cast<const PLAYOFF_SERIES*>(league->playoff_series.get(i));
        if (series == nullptr)
            continue;
        if (i > 0)
            text += ", ";
        text += mark_or_bye(series->team_id0) + (i == count - 1 ? " and " : ", ") + mark_or_bye(series->team_id1);
    }
    return text;
}

// Here the "and" stands before the last series instead of inside it: three series, the last with
// one club, read "A versus B, C versus D and E (BYE)".
std::string match_ups_text(const LEAGUE* league)
{
    std::string text = "(nl)";
    const int32_t count = league->playoff_series.count;
    for (int32_t i = 0; i < count; i++) {
        const auto* series = static_cast<const PLAYOFF_SERIES*>(league->playoff_series.get(i));
        if (series == nullptr)
            continue;
        if (count > 1 && i > 0)
            text += i == count - 1 ? " and " : ", ";
        // Either side may be missing. A lone club is written first with "(BYE)" after it,
        // whichever of the two slots it occupies.
        const TEAM* first = team_by_id(series->team_id0);
        const TEAM* second = team_by_id(series->team_id1);
        if (first && second)
            text += team_mark(first, false) + " versus " + team_mark(second, false);
        else if (first || second)
            text += team_mark(first ? first : second, false) + " (BYE)";
    }
    return text;
}

// The first and second texts of the event (the last two stay empty).
void event_texts(int32_t type, LEAGUE* league, std::string* first, std::string* second)
{
    // What is left unset stays empty, which covers both the events without texts of their own and
    // a draft that does not exist yet.
    switch (type) {
    case LEAGUE_EVENT_INAUGURAL_DRAFT:
        if (league->inaugural_draft) {
            // The list must be rebuilt before it is counted, or the number would describe an
            // earlier state. The same call comes before the prospects are listed in the two cases
            // below.
            league->inaugural_draft->build_eligible_player_list();
            *first = int_to_text(league->inaugural_draft->eligible_players.count);
            *second = first_five_picks(league->inaugural_draft, true);
        }
        break;
    case LEAGUE_EVENT_FIRST_YEAR_DRAFT:
        if (league->amateur_draft) {
            league->amateur_draft->build_eligible_player_list();
            *first = first_five_picks(league->amateur_draft, false);
            *second = introduced("(nl)(nl)Some of the prospects to watch:", prospects_text(league->amateur_draft));
        }
        break;
    case LEAGUE_EVENT_DRAFT_POOL_PUBLISHED:
        *first = int_to_text(league->draft_pool_reveal_days);
        if (league->amateur_draft) {
            // No introducing sentence is added to this list: fixed_ending holds it, and the caller
            // puts the two together.
            league->amateur_draft->build_eligible_player_list();
            *second = prospects_text(league->amateur_draft);
        }
        break;
    // The sentence about cleared waivers appears only when the league has a waiver period; the one
    // about normal trades follows in both cases.
    case LEAGUE_EVENT_TRADING_DEADLINE:
        *first = league->rules_waiver_period_length != 0
                     ? "Past this date, players can only be traded if they have cleared waivers. "
                     : "";
        *first += "Normal trades are allowed again once the playoffs are over and the offseason begins.";
        break;
    case LEAGUE_EVENT_EXPANSION_PROTECTION_DEADLINE: *first = int_to_text(league->expansion_protected_players); break;
    case LEAGUE_EVENT_EXPANSION_DRAFT: *first = new_teams_text(league); break;
    case LEAGUE_EVENT_ROSTER_EXPANSION: *first = int_to_text(league->rules_expanded_roster_limit); break;
    case LEAGUE_EVENT_REGULAR_SEASON_BEGINS: *first = todays_games_text(league); break;
    case LEAGUE_EVENT_REGULAR_SEASON_ENDS: *first = playoff_teams_text(league); break;
    case LEAGUE_EVENT_PLAYOFFS_BEGIN:
        *first = league->round_names[0].c_str();
        *second = match_ups_text(league);
        break;
    case LEAGUE_EVENT_FREE_AGENCY_FILING:
        *first = introduced(" Some of the names on the market:", free_agents_text(league));
        break;
    default: break;
    }
}

// Wording that does not come from the text categories. The sender appends it after the category
// text, and for the draft pool it must be followed directly by the list of players.
const char* fixed_ending(int32_t type)
{
    switch (type) {
    case LEAGUE_EVENT_DRAFT_POOL_PUBLISHED:
        return "\n\nThe top players available (in no particular order) seem to be:";
    case LEAGUE_EVENT_PRESEASON_BEGINS:
        return "\n\nPlease don't forget to set your scouting budget and player development budget during the "
               "pre-season!";
    case LEAGUE_EVENT_OFFSEASON_STARTS:
        return "\n\nYou may now manually select the league award winners, the option is available in the league "
               "menu. If you want the AI to select the awards, simply ignore the option.";
    default: return "";
    }
}

std::string subject_of(LEAGUE* league, const char* title)
{
    KELM_STRING text(title);
    return category_text(SUBJECT_CATEGORY, league, OBJECT_KIND_LEAGUE, &text, OBJECT_KIND_TEXT);
}

// This event has a path of its own because its text takes two team names and the two team objects
// instead of the usual four strings. Nothing is sent unless both all-star teams exist.
void send_all_star_rosters(LEAGUE* league)
{
    TEAM* first = team_by_id(league->allstar_team_id0);
    TEAM* second = team_by_id(league->allstar_team_id1);
    if (first == nullptr || second == nullptr)
        return;
    // The text call receives the addresses of these strings, so they are named locals that outlive
    // it.
    KELM_STRING first_name(team_name(first, true).c_str());
    KELM_STRING second_name(team_name(second, true).c_str());
    const std::string body = category_text(EVENTS[LEAGUE_EVENT_ALL_STAR_TEAMS_ANNOUNCED].body, league,
                                           OBJECT_KIND_LEAGUE, &first_name, OBJECT_KIND_TEXT, &second_name,
                                           OBJECT_KIND_TEXT, first, OBJECT_KIND_TEAM, second, OBJECT_KIND_TEAM);
    post_message(announcement(league, EVERY_MANAGER),
                 subject_of(league, EVENTS[LEAGUE_EVENT_ALL_STAR_TEAMS_ANNOUNCED].title), body);
}

}  // namespace

// Entry point for a calendar event. It sorts out what is not announced, builds the texts, posts
// the message and, at the start of the offseason, may post a second one.
void send_league_event_news(LEAGUE* league, int32_t event_type)
{
    const int32_t count = static_cast<int32_t>(sizeof EVENTS / sizeof EVENTS[0]);
    // The type must be checked before the table is read; 0 is refused together with negative and
    // too large values.
    if (league == nullptr || current_database == nullptr || event_type < 1 || event_type >= count)
        return;
    if (event_type == LEAGUE_EVENT_PLAYOFFS_BEGIN && plays_association_playoffs(league))
        return;
    if (event_type == LEAGUE_EVENT_ALL_STAR_TEAMS_ANNOUNCED) {
        send_all_star_rosters(league);
        return;
    }
    const EVENT_NEWS& event = EVENTS[event_type];
    // The inaugural draft is the one event addressed to recipient 0 instead of the group value.
    MAIL_MESSAGE* message =
        announcement(league, event_type == LEAGUE_EVENT_INAUGURAL_DRAFT ? 0 : EVERY_MANAGER);
    std::string first, second;
    // Has to run before the strings below are made, since they are built from first and second. It
    // may also rebuild a draft's eligible list, so the call has an effect on the league.
    event_texts(event_type, league, &first, &second);
    KELM_STRING texts[4] = {KELM_STRING(first.c_str()), KELM_STRING(second.c_str()), KELM_STRING(), KELM_STRING()};
    std::string body = category_text(event.body, league, OBJECT_KIND_LEAGUE, &texts[0], OBJECT_KIND_TEXT, &texts[1],
                                     OBJECT_KIND_TEXT, &texts[2], OBJECT_KIND_TEXT, &texts[3], OBJECT_KIND_TEXT);
    // A pool nobody is in yet gets no list sentence that names nobody.
    if (event_type != LEAGUE_EVENT_DRAFT_POOL_PUBLISHED || !second.empty())
        body += fixed_ending(event_type);
    // For the draft pool the order is category text, list sentence, players, then where to find
    // the pool. With no players drawn, the last sentence still follows the category text directly.
    if (event_type == LEAGUE_EVENT_DRAFT_POOL_PUBLISHED)
        body += second + "\n\nYou can find the draft pool in the league transactions screen (league menu).";
    post_message(message, subject_of(league, event.title), body);

    // The second message needs both an arbitration rule with a nonzero minimum of years and
    // financials switched on. It is posted after the offseason item, and its body is fixed text
    // without a category.
    if (event_type == LEAGUE_EVENT_OFFSEASON_STARTS && league->rules_salary_arbitration_minimum_years != 0
        && league->rules_financials)
        post_message(announcement(league, EVERY_MANAGER), subject_of(league, "The Arbitration Period Begins"),
                     "Today the arbitration period begins! You can find the screen for arbitration offers in the "
                     "league menu, all the rules are properly explained there.");
}
