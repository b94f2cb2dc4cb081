// The world's league events and scheduled games: adding with reuse of
// removed slots, the questions the season code, the day loop and the pages
// ask of the two lists, and the (re)generation of a league's schedule.

#include <algorithm>
#include <new>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/league_event.h"
#include "model/season/schedule_generator2.h"
#include "model/season/scheduled_game.h"
#include "model/season/season_schedule.h"
#include "model/team/team.h"
#include "model/world/saved_schedule.h"
#include "model/world/schedule_makers.h"
#include "model/world/steady_event_day.h"
#include "model/world/world.h"
#include "platform/message_boxes.h"

namespace {

// Types 29 to 32 are kept out of the general questions about a day. is_event_today and
// find_event_today cut off everything from 29 up, while find_event_on_date skips just this range
// and accepts 33 and above.
constexpr int32_t FIRST_PERIODIC_AWARD_TYPE = 29;
constexpr int32_t LAST_PERIODIC_AWARD_TYPE = 32;

// Takes a 0-based index, whereas event ids are 1-based, so callers holding an id subtract 1. A
// place can be null, and callers test for it.
LEAGUE_EVENT* event_at(const WORLD& world, int32_t index)
{
    return static_cast<LEAGUE_EVENT*>(world.league_events.get(index));
}

SCHEDULED_GAME* game_at(const WORLD& world, int32_t index)
{
    return static_cast<SCHEDULED_GAME*>(world.scheduled_games.get(index));
}

// A wanted league of 0 matches every event. The reverse does not hold: an event with league_id 0
// matches no specific league.
bool league_matches(int32_t wanted, int32_t league_id)
{
    return wanted == 0 || wanted == league_id;
}

// The places of the events starting today under an open STEADY_EVENT_DAY,
// gathered at the first question of the scope. The scope's end, another
// world, another date or another length of the list gathers them again;
// each answer reads the event in its place as it stands.
struct STEADY_EVENTS {
    // Number of scopes now open; scopes may nest.
    int32_t depth = 0;
    bool gathered = false;
    const WORLD* world = nullptr;
    CALENDAR_DATE date;
    int32_t events = 0;
    // Indices into league_events rather than pointers, so a record that was deleted when its slot
    // was reused is not followed from here.
    std::vector<int32_t> today;
};

// One instance serves the whole program, which is why the world is among the things compared
// before the gathered places are used again.
STEADY_EVENTS& steady_events()
{
    static STEADY_EVENTS events;
    return events;
}

bool starts_today(const WORLD& world, const LEAGUE_EVENT* event)
{
    return event && event->start_date.equals(world.current_date);
}

// Today's events while a scope is open; null without one.
const std::vector<int32_t>* steady_todays_events(const WORLD& world)
{
    STEADY_EVENTS& s = steady_events();
    if (s.depth == 0)
        return nullptr;
    if (!s.gathered || s.world != &world || !s.date.equals(world.current_date) ||
        s.events != world.league_events.count) {
        s.today.clear();
        // Finished and removed events are gathered too: is_event_today may ask for them, and their
        // marks can change while the scope is open.
        for (int32_t i = 0; i < world.league_events.count; ++i)
            if (starts_today(world, event_at(world, i)))
                s.today.push_back(i);
        s.gathered = true;
        s.world = &world;
        s.date = world.current_date;
        s.events = world.league_events.count;
    }
    // Points into the shared state, and a later question may refill it, so use it at once and do
    // not keep it.
    return &s.today;
}

// Whether an event of today answers is_event_today's question.
bool answers_event_today(const LEAGUE_EVENT& event, bool include_finished, int32_t league_id, int32_t type)
{
    if (!league_matches(league_id, event.league_id))
        return false;
    // Type -1 asks for any type below 29. An event of type 30 therefore goes unseen by -1 and is
    // found only when 30 itself is asked for.
    const bool type_matches = type == -1 ? event.type < FIRST_PERIODIC_AWARD_TYPE : event.type == type;
    // include_finished lets removed events through as well as those that are over.
    return type_matches && (include_finished || (!event.deleted && !event.event_over));
}

// Games carry their date in three separate fields; the time of day plays no part.
bool game_is_on(const SCHEDULED_GAME& game, const CALENDAR_DATE& date)
{
    return game.day == date.day && game.month == date.month && game.year == date.year;
}

bool team_plays(const SCHEDULED_GAME& game, int32_t team_id)
{
    return game.home_team == team_id || game.away_team == team_id;
}

// Puts the record into the first slot (from the given one) whose record
// carries the removed mark (deleting that record) or appends it; returns
// the record's 1-based slot.
template <class RECORD>
int32_t place_in_first_free_slot(PTRARRAY& list, RECORD* record, int32_t from = 0)
{
    // The start is a 0-based index and the result a 1-based slot, so a returned slot used as the
    // next start means the place right after it. A negative start counts as 0, and one at or past
    // the end goes straight to appending. Null places are skipped, not filled.
    for (int32_t i = std::max(from, 0); i < list.count; ++i) {
        auto* old = static_cast<RECORD*>(list.data[i]);
        if (old && old->deleted) {
            // The old record is gone after this, so a pointer to a removed event or game must not
            // be kept past the next add.
            list.free_item(i);
            list.data[i] = record;
            return i + 1;
        }
    }
    list.add(record);
    return list.count;
}

// A game of the date belongs to the league when the league holds it or when
// either of its teams plays in the league (interleague and exhibition games).
bool game_belongs_to(const WORLD& world, const SCHEDULED_GAME& game, int32_t league_id)
{
    if (league_id == 0 || game.league_id == league_id)
        return true;
    // Without a database the teams cannot be looked up, and the game's own league_id has already
    // failed to match.
    if (!world.database)
        return false;
    const TEAM* home = world.database->get_team(game.home_team);
    if (home && home->league_id == league_id)
        return true;
    const TEAM* away = world.database->get_team(game.away_team);
    return away && away->league_id == league_id;
}

}  // namespace

// Both are variables, so another loader or maker can be put in their place. Null is allowed:
// without a loader generation goes on to the maker, and without a maker it fails and the old
// schedule is restored.
DEFAULT_SCHEDULE_LOADER default_schedule_loader = load_default_schedule;
SCHEDULE_MAKER schedule_maker = run_schedule_generator;

bool run_schedule_generator(const SCHEDULE_REQUEST& request)
{
    // The request's balanced and interleague fields do not reach this generator.
    // generate_league_schedule turns such requests away beforehand when check_format is set.
    SCHEDULE_GENERATOR2 generator(request.league_id, request.games_per_team, request.start_date,
                                  request.series_length, request.game_type);
    return generator.generate();
}

// ---- Events -----------------------------------------------------------------

void WORLD::add_event(const CALENDAR_DATE& date, int32_t type, int32_t league_id, const char* text)
{
    auto* event = new LEAGUE_EVENT;
    event->start_date = date;
    event->type = type;
    event->league_id = league_id;
    event->name.set(text ? text : "");
    event->needs_human_action = league_event_type_needs_human_action(type) ? 1 : 0;
    // The id is the slot, so an event that reuses a slot also takes over the removed event's id.
    // An id kept from before a removal may then name a different event.
    event->event_id = place_in_first_free_slot(league_events, event);
}

bool WORLD::is_event_today(bool include_finished, int32_t league_id, int32_t type)
{
    // The date is tested again even for gathered places, because an event may have been moved to
    // another day since they were gathered.
    const auto answers = [&](int32_t index) {
        const LEAGUE_EVENT* event = event_at(*this, index);
        return starts_today(*this, event) && answers_event_today(*event, include_finished, league_id, type);
    };
    // An open scope just narrows the places looked at; the test applied to each is the same as in
    // the full scan below.
    if (const std::vector<int32_t>* today = steady_todays_events(*this))
        return std::any_of(today->begin(), today->end(), answers);
    for (int32_t i = 0; i < league_events.count; ++i)
        if (answers(i))
            return true;
    return false;
}

STEADY_EVENT_DAY::STEADY_EVENT_DAY()
{
    STEADY_EVENTS& s = steady_events();
    // Remembered per object, so the destructor knows whether it closes the whole nest. Scopes have
    // to close in the reverse order of opening.
    outermost = s.depth == 0;
    if (outermost)
        s.gathered = false;
    ++s.depth;
}

STEADY_EVENT_DAY::~STEADY_EVENT_DAY()
{
    STEADY_EVENTS& s = steady_events();
    --s.depth;
    // The end of an inner scope leaves the places for the outer one; the outermost end drops them,
    // so the next scope gathers afresh.
    if (outermost) {
        s.gathered = false;
        s.today.clear();
    }
}

bool WORLD::is_draft_on_date(int32_t league_id, const CALENDAR_DATE& date)
{
    for (int32_t i = 0; i < league_events.count; ++i) {
        const LEAGUE_EVENT* event = event_at(*this, i);
        // event_over is not tested, so a draft already held on the date still counts.
        if (event && !event->deleted && event->type == LEAGUE_EVENT_FIRST_YEAR_DRAFT
            && league_matches(league_id, event->league_id) && event->start_date.equals(date))
            return true;
    }
    return false;
}

bool WORLD::is_event_upcoming(int32_t type, int32_t league_id, int32_t within_days)
{
    for (int32_t i = 0; i < league_events.count; ++i) {
        const LEAGUE_EVENT* event = event_at(*this, i);
        // Strictly later than today: an event of today is not upcoming.
        if (!event || event->deleted || event->event_over || event->type != type
            || !league_matches(league_id, event->league_id) || !event->start_date.is_later_than(current_date))
            continue;
        // Zero days means no limit. With today the 10th and an event on the 13th, 3 days finds it
        // and 2 does not.
        if (within_days == 0 || event->start_date.days_since(current_date) <= within_days)
            return true;
    }
    return false;
}

LEAGUE_EVENT* WORLD::find_event(int32_t league_id, int32_t type)
{
    LEAGUE_EVENT* found = nullptr;
    for (int32_t i = 0; i < league_events.count; ++i) {
        LEAGUE_EVENT* event = event_at(*this, i);
        // The scan does not stop at a match, so the last place in the list wins. As slots are
        // reused, that need not be the latest date. Removed and finished events are returned too,
        // so a caller who cares must check the marks.
        if (event && event->type == type && league_matches(league_id, event->league_id))
            found = event;
    }
    return found;
}

LEAGUE_EVENT* WORLD::find_event_today(int32_t league_id)
{
    for (int32_t i = 0; i < league_events.count; ++i) {
        LEAGUE_EVENT* event = event_at(*this, i);
        // Here the first match wins, again without regard to the removed and over marks.
        if (event && event->start_date.equals(current_date) && league_matches(league_id, event->league_id)
            && event->type < FIRST_PERIODIC_AWARD_TYPE)
            return event;
    }
    return nullptr;
}

LEAGUE_EVENT* WORLD::find_event_on_date(int32_t league_id, const CALENDAR_DATE& date)
{
    for (int32_t i = 0; i < league_events.count; ++i) {
        LEAGUE_EVENT* event = event_at(*this, i);
        // Unlike find_event_today, this accepts types above the periodic awards.
        if (event && event->start_date.equals(date) && league_matches(league_id, event->league_id)
            && (event->type < FIRST_PERIODIC_AWARD_TYPE || event->type > LAST_PERIODIC_AWARD_TYPE))
            return event;
    }
    return nullptr;
}

bool WORLD::mark_events_over_today(int32_t type, int32_t league_id)
{
    for (int32_t i = 0; i < league_events.count; ++i) {
        LEAGUE_EVENT* event = event_at(*this, i);
        // An event marked over keeps its slot, because place_in_first_free_slot reuses only those
        // marked deleted.
        if (event && !event->deleted && !event->event_over && event->type == type
            && league_matches(league_id, event->league_id) && event->start_date.equals(current_date))
            event->event_over = 1;
    }
    return false;
}

bool WORLD::mark_events_done(int32_t league_id, int32_t type)
{
    for (int32_t i = 0; i < league_events.count; ++i) {
        LEAGUE_EVENT* event = event_at(*this, i);
        // The league is compared directly, so 0 means events held by league 0 and not all leagues.
        // The date is not looked at: past and future events of the type are marked alike.
        if (event && event->league_id == league_id && event->type == type)
            event->deleted = 1;
    }
    return true;
}

bool WORLD::delete_event(int32_t event_id)
{
    LEAGUE_EVENT* event = event_at(*this, event_id - 1);
    if (!event)
        return false;
    // Setting both marks hides the event from questions that test either one. The record itself
    // stays until add_event reuses its slot.
    event->event_over = 1;
    event->deleted = 1;
    return true;
}

int32_t WORLD::append_custom_event(int32_t league_id, const CALENDAR_DATE& date, const char* name)
{
    auto* event = new (std::nothrow) LEAGUE_EVENT;
    if (!event)
        return 0;
    event->league_id = league_id;
    event->start_date = date;
    event->name.set(name ? name : "New Custom Event");
    // Appends without looking for a free slot, so the new event does not take over a removed one's
    // id. If the list refuses it, the event still belongs to this function and is deleted here.
    if (!league_events.add(event)) {
        delete event;
        return 0;
    }
    // Read after the add, so the count is the event's 1-based slot. A result of 0 can thus mean
    // failure.
    event->event_id = league_events.count;
    return event->event_id;
}

bool WORLD::edit_event(int32_t event_id, const CALENDAR_DATE& date, const char* name)
{
    LEAGUE_EVENT* event = event_at(*this, event_id - 1);
    // The month is checked before get_days_in_month is asked about it. 30 February is refused in
    // every year, 29 February outside leap years.
    const bool real_day = date.month >= 1 && date.month <= 12 && date.year > 0 && date.day >= 1 &&
                          date.day <= get_days_in_month(date.year, date.month);
    // All tests come before the first write, so a refused edit leaves the event as it was.
    if (!event || event->deleted || !name || !real_day)
        return false;
    event->start_date = date;
    event->name.set(name);
    return true;
}

// ---- Scheduled games --------------------------------------------------------

void WORLD::add_scheduled_game(SCHEDULED_GAME* game)
{
    // From here the list holds the record: once the game is marked deleted, a later add may free
    // it and take its slot.
    if (game)
        game->game_id = place_in_first_free_slot(scheduled_games, game);
}

void WORLD::add_scheduled_game(SCHEDULED_GAME* game, int32_t* search_from)
{
    if (!game)
        return;
    if (!search_from) {
        add_scheduled_game(game);
        return;
    }
    // Lets a run of adds go on from where the last one stopped instead of scanning from the start.
    // A game placed at index 7 gets id 8, and the next search begins at index 8.
    game->game_id = place_in_first_free_slot(scheduled_games, game, *search_from);
    // Every slot up to the one just taken holds a game not removed.
    *search_from = game->game_id;
}

void WORLD::delete_league_games(int32_t league_id, bool additions_only)
{
    for (int32_t i = 0; i < scheduled_games.count; ++i) {
        SCHEDULED_GAME* game = game_at(*this, i);
        if (!game || game->deleted || game->league_id != league_id)
            continue;
        // With additions_only, ordinary regular season games stay, as do all-star and exhibition
        // games unless they carry extra_game. Games are just marked, which leaves their slots to
        // the schedule that follows.
        if (!additions_only || game->game_type == GAME_TYPE_SPRING_TRAINING || game->game_type == GAME_TYPE_PLAYOFF
            || game->extra_game)
            game->deleted = 1;
    }
}

void WORLD::delete_spring_training_games(int32_t league_id)
{
    for (int32_t i = 0; i < scheduled_games.count; ++i) {
        SCHEDULED_GAME* game = game_at(*this, i);
        // Played games are marked as well, since played is not tested.
        if (game && !game->deleted && game->league_id == league_id
            && game->game_type == GAME_TYPE_SPRING_TRAINING)
            game->deleted = 1;
    }
}

bool WORLD::delete_exhibition_game(SCHEDULED_GAME* game)
{
    // The last test wants the very record that stands in the game's slot, so a copy, or a game
    // that was not added, is refused.
    if (!game || game->game_type != GAME_TYPE_EXHIBITION || game->played || get_scheduled_game(game->game_id) != game)
        return false;
    game->deleted = 1;
    return true;
}

SCHEDULED_GAME* WORLD::add_exhibition_game(int32_t home_team_id, int32_t away_team_id, bool from_dialog)
{
    // Without a database both teams stay null and the request is refused below.
    const TEAM* home = database ? database->get_team(home_team_id) : nullptr;
    const TEAM* away = database ? database->get_team(away_team_id) : nullptr;
    if (!home || !away || home == away || home->deleted || away->deleted)
        return nullptr;
    auto* game = new (std::nothrow) SCHEDULED_GAME();
    if (!game)
        return nullptr;
    // The game is filed under the home team's league. The away team's league still finds it by
    // date, because game_belongs_to looks at both teams.
    game->league_id = home->league_id;
    game->home_team = home->team_id;
    game->away_team = away->team_id;
    game->day = static_cast<uint8_t>(current_date.day);
    game->month = static_cast<uint8_t>(current_date.month);
    game->year = static_cast<int16_t>(current_date.year);
    game->time = 1900;
    game->game_type = GAME_TYPE_EXHIBITION;
    game->flag_a = from_dialog ? 1 : 0;
    game->flag_b = from_dialog ? 1 : 0;
    game->dh = home->uses_dh() ? 1 : 0;
    // Sets the game's id and hands the record to the world, so the returned pointer is for use and
    // not for deleting.
    add_scheduled_game(game);
    return game;
}

bool WORLD::league_has_games(int32_t league_id)
{
    for (int32_t i = 0; i < scheduled_games.count; ++i) {
        const SCHEDULED_GAME* game = game_at(*this, i);
        // Only the game's own league_id counts here; a game held by another league in which this
        // league's team plays does not.
        if (game && !game->deleted && game->league_id == league_id)
            return true;
    }
    return false;
}

bool WORLD::generate_league_schedule(int32_t league_id, int32_t games_per_team, const CALENDAR_DATE& start_date,
                                     int32_t series_length, bool balanced, bool interleague, int32_t game_type,
                                     bool check_format)
{
    bool regular_season = game_type == GAME_TYPE_REGULAR_SEASON;
    // A regeneration that makes no schedule must not cost the league the
    // schedule it had, nor leave behind what a failed maker added.
    SAVED_SCHEDULE saved(*this, league_id);
    // Must come after the old schedule is saved and before the loader adds games, or the league
    // would hold two schedules at once. Other game types are added to what is there.
    if (regular_season)
        delete_league_games(league_id, false);

    // With no such league the default schedule and the season events are skipped, but the maker is
    // still asked.
    LEAGUE* league = get_league(league_id);
    if (regular_season && league) {
        // The loader works on the league itself, so both dates are kept and put back if it fails.
        // If it succeeds, the dates it leaves stand.
        CALENDAR_DATE old_start = league->start_date;
        CALENDAR_DATE old_preferred_start = league->preferred_start_date;
        if (default_schedule_loader && default_schedule_loader(league, false)) {
            league->structure_changed = 0;
            return true;
        }
        league->start_date = old_start;
        league->preferred_start_date = old_preferred_start;
    }

    // Tested after the loader, so a league for which a default schedule loads is not refused for
    // its format.
    if (check_format && (interleague || !balanced)) {
        // The old games were already marked deleted above, so a refusal has to bring them back.
        saved.restore(*this);
        error_msgbox("Cannot generate schedule for league with interleague play enabled or with unbalanced "
                     "schedule.\nSet 'Interleague Play' to Off, and 'Use Balanced Schedule Format' to On in the "
                     "league settings.");
        return false;
    }

    // Repeated because a loader that failed may have added some games first.
    if (regular_season)
        delete_league_games(league_id, false);

    SCHEDULE_REQUEST request;
    request.league_id = league_id;
    request.games_per_team = games_per_team;
    request.start_date = start_date;
    request.series_length = series_length;
    request.balanced = balanced;
    request.interleague = interleague;
    request.game_type = game_type;
    if (!schedule_maker || !schedule_maker(request)) {
        // The league keeps its structure-changed mark, so the user is still
        // told that the league needs a new schedule.
        saved.restore(*this);
        return false;
    }
    // Reached only once the maker has succeeded, so a failed run does not touch the season's
    // events.
    if (regular_season && league)
        create_season_events(league, true);
    if (league)
        league->structure_changed = 0;
    return true;
}

void WORLD::get_games_on_date(PTRARRAY* list, int32_t league_id, const CALENDAR_DATE& date)
{
    if (!list)
        return;
    // The list is refilled, not added to. It receives pointers to the world's own records, which
    // hold until a removed game's slot is reused.
    list->remove_all();
    for (int32_t i = 0; i < scheduled_games.count; ++i) {
        SCHEDULED_GAME* game = game_at(*this, i);
        if (game && !game->deleted && game_is_on(*game, date) && game_belongs_to(*this, *game, league_id))
            list->add(game);
    }
}

uint16_t WORLD::count_games_on_date(int32_t league_id, const CALENDAR_DATE& date)
{
    uint16_t count = 0;
    for (int32_t i = 0; i < scheduled_games.count; ++i) {
        const SCHEDULED_GAME* game = game_at(*this, i);
        // The same tests as in get_games_on_date, so the count equals the length of that list; a
        // change to one belongs in the other.
        if (game && !game->deleted && game_is_on(*game, date) && game_belongs_to(*this, *game, league_id))
            ++count;
    }
    return count;
}

SCHEDULED_GAME* WORLD::find_all_star_game(int32_t league_id)
{
    for (int32_t i = 0; i < scheduled_games.count; ++i) {
        SCHEDULED_GAME* game = game_at(*this, i);
        if (game && !game->deleted && game->league_id == league_id && game->game_type == GAME_TYPE_ALL_STAR)
            return game;
    }
    return nullptr;
}

bool WORLD::team_has_game_on_date(const CALENDAR_DATE& date, int32_t team_id)
{
    for (int32_t i = 0; i < scheduled_games.count; ++i) {
        const SCHEDULED_GAME* game = game_at(*this, i);
        // Played games do not count, in contrast to get_team_game_on_date. Once today's game is
        // over, this answers no while the other still returns the game.
        if (game && !game->deleted && !game->played && team_plays(*game, team_id) && game_is_on(*game, date))
            return true;
    }
    return false;
}

SCHEDULED_GAME* WORLD::get_team_game_on_date(int32_t team_id, const CALENDAR_DATE& date) const
{
    // Keeps a team id of 0 from matching a game whose home or away team is 0.
    if (team_id <= 0)
        return nullptr;
    for (int32_t i = 0; i < scheduled_games.count; ++i) {
        SCHEDULED_GAME* game = game_at(*this, i);
        if (game && !game->deleted && team_plays(*game, team_id) && game_is_on(*game, date))
            return game;
    }
    return nullptr;
}

void WORLD::get_playoff_games_between(PTRARRAY* list, int32_t team_a, int32_t team_b)
{
    if (!list)
        return;
    list->remove_all();
    for (int32_t i = 0; i < scheduled_games.count; ++i) {
        SCHEDULED_GAME* game = game_at(*this, i);
        // Either team may be at home. Passing the same team twice gives all of its playoff games.
        if (game && !game->deleted && game->game_type == GAME_TYPE_PLAYOFF && team_plays(*game, team_a)
            && team_plays(*game, team_b))
            list->add(game);
    }
}

int32_t WORLD::count_unplayed_games_before(int32_t team_id, const CALENDAR_DATE& date)
{
    int32_t count = 0;
    for (int32_t i = 0; i < scheduled_games.count; ++i) {
        const SCHEDULED_GAME* game = game_at(*this, i);
        if (!game || game->deleted || game->played || !team_plays(*game, team_id))
            continue;
        CALENDAR_DATE midnight;
        // set_date takes month, year, day in that order.
        midnight.set_date(game->month, game->year, game->day);
        // A game on the given day itself is not before it when the date carries no hour.
        if (date.is_later_than(midnight))
            ++count;
    }
    return count;
}

int32_t WORLD::count_days_without_game(const CALENDAR_DATE& end_date, int32_t team_id)
{
    int32_t count = 0;
    // A copy, so that stepping through the days does not move the world's own date.
    CALENDAR_DATE day = current_date;
    // An unset date does not move: stop rather than loop for ever.
    while (day.is_set() && day.is_earlier_than(end_date)) {
        // The end date is left out: from the 10th to the 13th the 10th, 11th and 12th are looked
        // at, and one game on the 11th gives 2. Today counts as free once its game is played. Each
        // day scans the game list anew, so long spans cost accordingly.
        if (!team_has_game_on_date(day, team_id))
            ++count;
        day.add_days(1);
    }
    return count;
}
