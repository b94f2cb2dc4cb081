#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/league_event.h"
#include "model/season/scheduled_game.h"
#include "model/season/season_schedule.h"
#include "model/team/team.h"
#include "model/world/schedule_makers.h"
#include "model/world/steady_event_day.h"
#include "model/world/world.h"
#include "platform/sys/message_box.h"

namespace {

// Each box raised during a test, kept as "caption|text". SetUp empties it, and a test that counts
// boxes per case must empty it between cases too.
std::vector<std::string> boxes_shown;

int answer_ok(const char* caption, const char* text)
{
    // A null caption or text is recorded as empty, because building a std::string from a null
    // pointer is undefined.
    boxes_shown.push_back(std::string(caption ? caption : "") + "|" + (text ? text : ""));
    return MESSAGE_BOX_ANSWER_OK;
}

// Takes the day first, while set_date_time wants month, year, day: date_of(10, 6, 2015) is 10 June
// 2015 at midnight. Swapping day and month here would go unnoticed by the compiler, since both are
// plain ints.
CALENDAR_DATE date_of(int day, int month, int year, int hour = 0, int minute = 0)
{
    CALENDAR_DATE date;
    date.set_date_time(month, year, day, hour, minute, 0);
    return date;
}

// Returns a heap object that no list holds yet; the caller passes it to add_scheduled_game or
// deletes it itself. Only the day, month and year of the date are copied, so an hour given in the
// date does not reach the game.
SCHEDULED_GAME* make_game(int32_t league_id, int32_t home, int32_t away, const CALENDAR_DATE& date,
                          int16_t type = GAME_TYPE_REGULAR_SEASON)
{
    auto* game = new SCHEDULED_GAME;
    game->league_id = league_id;
    game->home_team = home;
    game->away_team = away;
    game->day = date.day;
    game->month = date.month;
    game->year = date.year;
    game->game_type = type;
    return game;
}

// Keeps the list's order, so comparing the result with a vector checks the order of the games as
// well as which ones are there.
std::vector<int32_t> ids_of_games(const PTRARRAY& list)
{
    std::vector<int32_t> ids;
    for (int32_t i = 0; i < list.count; ++i)
        ids.push_back(static_cast<const SCHEDULED_GAME*>(list.get(i))->game_id);
    return ids;
}

// Stand-ins for the two schedule makers: what was asked of them, and the
// world they add their games to.
std::vector<SCHEDULE_REQUEST> requests;
WORLD* maker_world = nullptr;

// One game, team 3 at home, on the first day.
bool make_one_game(const SCHEDULE_REQUEST& request)
{
    requests.push_back(request);
    // Team 3 at home marks the game as the maker's own: the game 1 that the tests set up before it
    // has team 1 at home.
    maker_world->add_scheduled_game(make_game(request.league_id, 3, 2, request.start_date,
                                              static_cast<int16_t>(request.game_type)));
    return true;
}

// Makes nothing and reports failure.
bool make_nothing(const SCHEDULE_REQUEST& request)
{
    requests.push_back(request);
    return false;
}

// Adds four games of the league (team 2 at home) from its own file, moves
// its start dates and gives up halfway.
bool load_half_and_fail(LEAGUE* league, bool)
{
    for (int i = 0; i < 4; ++i)
        maker_world->add_scheduled_game(make_game(league->league_id, 2, 1, date_of(1 + i, 5, 2015)));
    // Both dates are changed before the failure is reported, so a test can tell whether the caller
    // puts the league's old dates back.
    league->start_date = date_of(1, 5, 2015);
    league->preferred_start_date = date_of(1, 5, 2015);
    return false;
}

// Adds two games, on 1 and 2 May 2015 with team 2 at home, leaves the league's start dates alone
// and reports success.
bool load_and_succeed(LEAGUE* league, bool)
{
    for (int i = 0; i < 2; ++i)
        maker_world->add_scheduled_game(make_game(league->league_id, 2, 1, date_of(1 + i, 5, 2015)));
    return true;
}

// A database with a world, today 10 June 2015 at 10:00, and teams 1 to 6:
// 1-3 in league 5, 4-6 in league 9.
class WorldCalendar : public ::testing::Test {
protected:
    void SetUp() override
    {
        database.world = new WORLD(&database);
        for (int32_t id = 1; id <= 6; ++id) {
            auto* team = new TEAM("Team", "T", "Nick");
            team->team_id = id;
            // The team's league matters to the games-on-date queries, which also find games of
            // another league through the teams that play in them.
            team->league_id = id <= 3 ? 5 : 9;
            database.teams.add(team);
        }
        // The hour is set on purpose to 10:00, because several queries tell an earlier time today
        // from a later one.
        world().current_date = date_of(10, 6, 2015, 10, 0);
        boxes_shown.clear();
        set_message_box_answer_provider(answer_ok);
    }
    void TearDown() override
    {
        // gtest runs TearDown even when an ASSERT has left the test body early, so a replaced
        // provider, loader or maker cannot leak into the next test.
        set_message_box_answer_provider(nullptr);
        default_schedule_loader = load_default_schedule;
        schedule_maker = run_schedule_generator;
        requests.clear();
        maker_world = nullptr;
    }

    WORLD& world() { return *database.world; }
    // Ids start at 1, so event(3) is list element 2. Nothing checks the range here: pass only ids
    // between 1 and the list's count. The element is returned even if it is marked deleted, which
    // is what lets tests look at the marks.
    LEAGUE_EVENT* event(int32_t id) { return static_cast<LEAGUE_EVENT*>(world().league_events.get(id - 1)); }
    SCHEDULED_GAME* game(int32_t id) { return static_cast<SCHEDULED_GAME*>(world().scheduled_games.get(id - 1)); }
    // The new game goes into the first deleted slot if there is one, so the id it gets depends on
    // what was deleted before. The numbers in the tests' trailing comments rest on that order.
    void add_game(int32_t league_id, int32_t home, int32_t away, const CALENDAR_DATE& date,
                  int16_t type = GAME_TYPE_REGULAR_SEASON)
    {
        world().add_scheduled_game(make_game(league_id, home, away, date, type));
    }
    // Puts the league straight into the world's list without looking for a duplicate id, so a test
    // that adds the same id again must remove the earlier league first.
    LEAGUE* add_league(int32_t id)
    {
        auto* league = new LEAGUE;
        league->league_id = id;
        world().leagues.add(league);
        return league;
    }

    DATABASE database{"calendar"};
};

// ---- Events -------------------------------------------------------------------

TEST_F(WorldCalendar, AddEventReusesTheFirstDeletedSlot)
{
    for (int i = 0; i < 5; ++i)
        world().add_event(date_of(1 + i, 6, 2015), LEAGUE_EVENT_TRADING_DEADLINE, 5, "old");
    for (int32_t id = 1; id <= 5; ++id)
        EXPECT_EQ(event(id)->event_id, id);

    // Deleting only marks the event: it stays in the list with both flags set, and its slot waits
    // for a later add_event.
    EXPECT_TRUE(world().delete_event(3));
    EXPECT_EQ(event(3)->deleted, 1);
    EXPECT_EQ(event(3)->event_over, 1);

    // Slot 3 is the only deleted one, so the count stays 5 and the new event gets id 3 with the
    // deleted mark cleared.
    world().add_event(date_of(20, 6, 2015, 14, 30), LEAGUE_EVENT_ROSTER_EXPANSION, 9, "new");
    ASSERT_EQ(world().league_events.count, 5);
    EXPECT_EQ(event(3)->event_id, 3);
    EXPECT_STREQ(event(3)->name.c_str(), "new");
    EXPECT_EQ(event(3)->deleted, 0);
    EXPECT_EQ(event(3)->start_date.hour, 14);
    EXPECT_EQ(event(3)->start_date.minute, 30);
    EXPECT_EQ(event(3)->league_id, 9);

    // No deleted slot is left, so this one is appended as number 6. A null name becomes an empty
    // string here, unlike in append_custom_event, which puts in a default name.
    world().add_event(date_of(21, 6, 2015), LEAGUE_EVENT_ROSTER_EXPANSION, 9, nullptr);
    ASSERT_EQ(world().league_events.count, 6);
    EXPECT_EQ(event(6)->event_id, 6);
    EXPECT_STREQ(event(6)->name.c_str(), "");
}

TEST_F(WorldCalendar, CustomEventsAppendSoADeletedOneKeepsItsSlot)
{
    const CALENDAR_DATE day = date_of(3, 5, 2027, 9, 15);
    // The result is the id of the new event. A custom event has type 0, outside the range 1 to
    // LEAGUE_EVENT_TYPE_COUNT that the other tests draw from.
    EXPECT_EQ(world().append_custom_event(4, day, nullptr), 1);
    EXPECT_EQ(world().append_custom_event(4, day, nullptr), 2);
    EXPECT_STREQ(event(1)->name.c_str(), "New Custom Event");
    EXPECT_EQ(event(1)->type, 0);
    EXPECT_EQ(event(1)->league_id, 4);
    EXPECT_EQ(event(1)->start_date.minute, 15);

    EXPECT_TRUE(world().delete_event(1));
    // Appended, not placed in the deleted slot: the deleted event stays
    // listed, marked, and the ids never collide.
    EXPECT_EQ(world().append_custom_event(4, day, "Fan Day"), 3);
    // Slots 1 and 2 keep their ids and the new event is the third, whereas add_event would have
    // overwritten slot 1 and lost the deleted event's name.
    ASSERT_EQ(world().league_events.count, 3);
    EXPECT_EQ(event(1)->deleted, 1);
    EXPECT_EQ(event(1)->event_over, 1);
    EXPECT_STREQ(event(1)->name.c_str(), "New Custom Event");
    EXPECT_EQ(event(2)->deleted, 0) << "deleting one removes only it";
    EXPECT_EQ(event(3)->event_id, 3);
    EXPECT_STREQ(event(3)->name.c_str(), "Fan Day");
    // Ids outside 1 to the count, here 4 of 3 and 0, are refused with false instead of being used
    // as an index.
    EXPECT_FALSE(world().delete_event(4)) << "no such event";
    EXPECT_FALSE(world().delete_event(0));
}

TEST_F(WorldCalendar, EditingAnEventTakesOnlyARealDayAndALiveEvent)
{
    // After these lines event 1 is live, event 2 is deleted and id 3 does not exist, one for each
    // kind of id in the cases below.
    world().append_custom_event(4, date_of(3, 5, 2027), nullptr);
    world().append_custom_event(4, date_of(3, 5, 2027), nullptr);
    world().delete_event(2);
    struct CASE {
        int32_t id;
        CALENDAR_DATE date;
        const char* name;
        bool taken;
        const char* why;
    };
    // The order is month, year, day, so this is 30 February 2027, a date that does not exist.
    CALENDAR_DATE no_day;
    no_day.set_date(2, 2027, 30);
    const CASE cases[] = {
        {1, date_of(9, 6, 2027, 13, 5), "Old-Timers Game", true, "a live event"},
        {2, date_of(9, 6, 2027), "Gone", false, "a deleted event"},
        {3, date_of(9, 6, 2027), "None", false, "no such event"},
        {1, no_day, "Bad day", false, "30 February"},
        {1, date_of(10, 6, 2027), nullptr, false, "no name"},
    };
    // The accepted edit comes first, so the checks after the loop show that the later refusals
    // left its values alone: the last case asks for 10 June with no name, yet the event still
    // stands on 9 June at 13:05.
    for (const CASE& c : cases) {
        EXPECT_EQ(world().edit_event(c.id, c.date, c.name), c.taken) << c.why;
    }
    EXPECT_STREQ(event(1)->name.c_str(), "Old-Timers Game") << "a refused edit changes nothing";
    EXPECT_EQ(event(1)->start_date.day, 9);
    EXPECT_EQ(event(1)->start_date.hour, 13);
    EXPECT_STREQ(event(2)->name.c_str(), "New Custom Event");
}

TEST_F(WorldCalendar, DraftsAndProtectionListsNeedTheUser)
{
    // The list starts empty and nothing is deleted, so the event added for type n gets id n and
    // event(type) finds it.
    for (int32_t type = 1; type <= LEAGUE_EVENT_TYPE_COUNT; ++type) {
        world().add_event(date_of(1, 7, 2015), type, 5, "");
        bool wanted = type == 1 || type == 2 || type == 4 || type == 6 || type == 7 || type == 28;
        EXPECT_EQ(event(type)->needs_human_action, wanted ? 1 : 0) << "type " << type;
    }
}

TEST_F(WorldCalendar, IsEventToday)
{
    CALENDAR_DATE today = date_of(10, 6, 2015, 18, 0);  // the time does not matter
    world().add_event(today, LEAGUE_EVENT_PITCHER_OF_MONTH, 5, "");
    world().add_event(date_of(11, 6, 2015), LEAGUE_EVENT_REGULAR_SEASON_BEGINS, 5, "");
    // No type was named, so the monthly award of today does not count, and the other event is
    // tomorrow's. Asked for by its own type, the award is found.
    EXPECT_FALSE(world().is_event_today(false, 0, -1));
    EXPECT_TRUE(world().is_event_today(false, 0, LEAGUE_EVENT_PITCHER_OF_MONTH));

    world().add_event(today, LEAGUE_EVENT_REGULAR_SEASON_BEGINS, 7, "");
    // League 0 matches an event of any league. League 7 finds its own event, and league 8, which
    // has none, finds nothing.
    EXPECT_TRUE(world().is_event_today(false, 0, -1));
    EXPECT_TRUE(world().is_event_today(false, 7, LEAGUE_EVENT_REGULAR_SEASON_BEGINS));
    EXPECT_FALSE(world().is_event_today(false, 8, -1));
    EXPECT_FALSE(world().is_event_today(false, 7, LEAGUE_EVENT_REGULAR_SEASON_ENDS));

    // Finished and removed events count only when asked for.
    event(3)->event_over = 1;
    // Either mark alone hides the event. The first argument set to true brings it back, whether it
    // is finished or deleted.
    EXPECT_FALSE(world().is_event_today(false, 7, -1));
    EXPECT_TRUE(world().is_event_today(true, 7, -1));
    event(3)->event_over = 0;
    event(3)->deleted = 1;
    EXPECT_FALSE(world().is_event_today(false, 7, -1));
    EXPECT_TRUE(world().is_event_today(true, 7, -1));
}

// Every answer of the day's question, in the order asked: whether finished
// events count, each league (0: any), each type (-1: any but the awards).
std::vector<bool> every_event_today_answer(WORLD& world)
{
    // The types run one past each end of the normal range: 0, the custom type, and
    // LEAGUE_EVENT_TYPE_COUNT + 1, which no event has. The order of the loops is fixed, so two
    // results can be compared element by element.
    std::vector<bool> answers;
    for (bool finished : {false, true})
        for (int32_t league = 0; league <= 4; ++league)
            for (int32_t type = -1; type <= LEAGUE_EVENT_TYPE_COUNT + 1; ++type)
                answers.push_back(world.is_event_today(finished, league, type));
    return answers;
}

TEST_F(WorldCalendar, TheSteadyDayAnswersAsTheWalkOfEveryEvent)
{
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        // std::mt19937 gives the same sequence for a seed on every standard library, and the
        // values are cut down with % instead of a distribution, whose results may differ between
        // libraries. A failing seed can therefore be run again anywhere.
        std::mt19937 draw(seed);
        // Emptied for each seed, so the ids start at 1 again and event(i + 1) is the event added
        // in round i.
        world().league_events.clear();
        // Between 5 and 44 events.
        const int32_t events = 5 + int32_t(draw() % 40);
        for (int32_t i = 0; i < events; ++i) {
            // Yesterday, today at another hour, or tomorrow.
            const int day = 9 + int(draw() % 3);
            // Leagues are drawn from 0 to 4, the same values every_event_today_answer asks about,
            // so the questions hit events instead of mostly missing them.
            const int32_t type = 1 + int32_t(draw() % LEAGUE_EVENT_TYPE_COUNT);
            world().add_event(date_of(day, 6, 2015, int(draw() % 24)), type, int32_t(draw() % 5), "");
        }
        // Marked once all are in: an addition takes over a deleted slot.
        for (int32_t i = 0; i < events; ++i) {
            // About a quarter of the events are finished and about a sixth deleted, drawn
            // separately, so some carry both marks.
            event(i + 1)->event_over = draw() % 4 == 0 ? 1 : 0;
            event(i + 1)->deleted = draw() % 6 == 0 ? 1 : 0;
        }
        // Taken while no STEADY_EVENT_DAY exists, this is the reference that the answers inside
        // the scope must equal.
        const std::vector<bool> plain = every_event_today_answer(world());
        std::vector<bool> steady_after_marks;
        {
            // The steady day lasts as long as these objects do. The second one checks that opening
            // a scope inside another does not change the answers.
            const STEADY_EVENT_DAY steady;
            const STEADY_EVENT_DAY nested;
            EXPECT_EQ(every_event_today_answer(world()), plain) << "seed " << seed;
            // An event marked over or deleted within the scope is read as it
            // stands.
            for (int32_t i = 0; i < events; i += 3) {
                // Every third event has its over mark flipped and its deleted mark drawn anew, so
                // events turn both visible and hidden while the scope is open.
                event(i + 1)->event_over = 1 - event(i + 1)->event_over;
                event(i + 1)->deleted = draw() % 2;
            }
            steady_after_marks = every_event_today_answer(world());
        }
        // The scope has ended and the marks have not changed since, so a fresh walk of the list
        // must agree with what was answered inside it.
        EXPECT_EQ(steady_after_marks, every_event_today_answer(world())) << "seed " << seed << ", after the marks";
    }
}

TEST_F(WorldCalendar, ASteadyDayGathersAfreshForANewScopeDateOrList)
{
    world().add_event(date_of(10, 6, 2015), LEAGUE_EVENT_TRADING_DEADLINE, 5, "");
    {
        const STEADY_EVENT_DAY steady;
        // Asking once inside the scope matters: it gives the steady day the chance to gather the
        // events of 10 June before the date moves on.
        EXPECT_TRUE(world().is_event_today(false, 5, LEAGUE_EVENT_TRADING_DEADLINE));
        // A date moved on within a scope (no caller does) is not answered
        // from the old day's events.
        world().current_date = date_of(11, 6, 2015, 10, 0);
        EXPECT_FALSE(world().is_event_today(false, 5, LEAGUE_EVENT_TRADING_DEADLINE));
    }
    // Added after the first scope closed and before the next opens, as event 2. The scope below
    // then lasts to the end of the test.
    world().add_event(date_of(11, 6, 2015), LEAGUE_EVENT_REGULAR_SEASON_ENDS, 5, "");
    const STEADY_EVENT_DAY steady;
    EXPECT_TRUE(world().is_event_today(false, 5, LEAGUE_EVENT_REGULAR_SEASON_ENDS))
        << "an event added between two scopes is seen by the second";
    // No caller changes the list within a scope; were it to, an event added
    // is still seen and one moved off the day is not.
    world().append_custom_event(7, date_of(11, 6, 2015), "Fan Day");
    // Custom events have type 0, so that is the type to ask for.
    EXPECT_TRUE(world().is_event_today(false, 7, 0));
    // Event 2 is the season-end event added between the scopes. The edit moves it from the 11th,
    // now today, to the 12th, so today's question must stop finding it.
    ASSERT_TRUE(world().edit_event(2, date_of(12, 6, 2015), "Season ends later"));
    EXPECT_FALSE(world().is_event_today(false, 5, LEAGUE_EVENT_REGULAR_SEASON_ENDS));
}

TEST_F(WorldCalendar, IsEventUpcoming)
{
    struct CASE {
        CALENDAR_DATE when;
        int32_t within_days;
        bool want;
    };
    // The event must lie strictly later than now, 10 June at 10:00, even on the same day. A limit
    // of 0 means no limit; a limit of 7 reaches 17 June at 10:00 but not 18 June.
    const CASE cases[] = {
        {date_of(10, 6, 2015, 10, 0), 0, false},  // today, same time
        {date_of(10, 6, 2015, 9, 0), 0, false},   // today, earlier
        {date_of(10, 6, 2015, 11, 0), 0, true},   // today, later
        {date_of(18, 6, 2015, 10, 0), 7, false},  // eight days ahead
        {date_of(17, 6, 2015, 10, 0), 7, true},   // seven days ahead
        {date_of(18, 6, 2015, 10, 0), 0, true},   // no limit
        {date_of(9, 6, 2015, 23, 0), 0, false},   // yesterday
    };
    for (const CASE& c : cases) {
        WORLD& w = world();
        // Each case needs the list to itself, or an upcoming event left from an earlier case could
        // answer for it.
        w.league_events.clear();
        w.add_event(c.when, LEAGUE_EVENT_ALL_STAR_GAME, 5, "");
        EXPECT_EQ(w.is_event_upcoming(LEAGUE_EVENT_ALL_STAR_GAME, 5, c.within_days), c.want)
            << int(c.when.day) << " " << int(c.when.hour) << ":00 within " << c.within_days;
        // League 0 stands for any league, while another league or another type must not match.
        EXPECT_EQ(w.is_event_upcoming(LEAGUE_EVENT_ALL_STAR_GAME, 0, c.within_days), c.want);
        EXPECT_FALSE(w.is_event_upcoming(LEAGUE_EVENT_ALL_STAR_GAME, 6, c.within_days));
        EXPECT_FALSE(w.is_event_upcoming(LEAGUE_EVENT_PLAYOFFS_BEGIN, 5, c.within_days));
    }
    world().league_events.clear();
    world().add_event(date_of(12, 6, 2015), LEAGUE_EVENT_ALL_STAR_GAME, 5, "");
    event(1)->event_over = 1;
    EXPECT_FALSE(world().is_event_upcoming(LEAGUE_EVENT_ALL_STAR_GAME, 5, 0));
}

TEST_F(WorldCalendar, FindingEvents)
{
    CALENDAR_DATE today = world().current_date;
    world().add_event(today, LEAGUE_EVENT_BATTER_OF_MONTH, 5, "award");          // 1
    world().add_event(today, LEAGUE_EVENT_TRADING_DEADLINE, 5, "deadline");      // 2
    world().add_event(date_of(1, 8, 2015), LEAGUE_EVENT_TRADING_DEADLINE, 5, "next");  // 3
    world().add_event(today, LEAGUE_EVENT_ROSTER_EXPANSION, 9, "other league");  // 4
    event(3)->deleted = 1;

    // The last match in list order, whatever its marks.
    EXPECT_EQ(world().find_event(5, LEAGUE_EVENT_TRADING_DEADLINE), event(3));
    // With league 5, event 3 is found over event 2 because it comes later in the list, although it
    // is deleted.
    EXPECT_EQ(world().find_event(0, LEAGUE_EVENT_ROSTER_EXPANSION), event(4));
    EXPECT_EQ(world().find_event(5, LEAGUE_EVENT_ROSTER_EXPANSION), nullptr);

    // The first of today below the periodic awards.
    EXPECT_EQ(world().find_event_today(0), event(2));
    // Event 1 is the first of today but a monthly award, so league 0 gets event 2. League 9 has
    // only event 4, and league 6 has no event at all.
    EXPECT_EQ(world().find_event_today(9), event(4));
    EXPECT_EQ(world().find_event_today(6), nullptr);
    EXPECT_EQ(world().find_event_on_date(5, today), event(2));
    // Event 3 is found here although it is marked deleted: the search by date does not look at
    // that mark either.
    EXPECT_EQ(world().find_event_on_date(5, date_of(1, 8, 2015)), event(3));
    EXPECT_EQ(world().find_event_on_date(5, date_of(2, 8, 2015)), nullptr);
}

TEST_F(WorldCalendar, MarkingEvents)
{
    CALENDAR_DATE today = world().current_date;
    world().add_event(today, LEAGUE_EVENT_ROSTER_EXPANSION, 5, "");              // 1
    world().add_event(today, LEAGUE_EVENT_ROSTER_EXPANSION, 9, "");              // 2
    world().add_event(date_of(11, 6, 2015), LEAGUE_EVENT_ROSTER_EXPANSION, 5, "");  // 3
    world().add_event(today, LEAGUE_EVENT_TRADING_DEADLINE, 5, "");              // 4

    // The call returns false although it marks event 1, so the result does not tell whether an
    // event was marked.
    EXPECT_FALSE(world().mark_events_over_today(LEAGUE_EVENT_ROSTER_EXPANSION, 5));
    EXPECT_EQ(event(1)->event_over, 1);
    EXPECT_EQ(event(2)->event_over, 0);
    EXPECT_EQ(event(3)->event_over, 0);
    EXPECT_EQ(event(4)->event_over, 0);
    // League 0 reaches every league, so event 2 of league 9 is now marked as well.
    world().mark_events_over_today(LEAGUE_EVENT_ROSTER_EXPANSION, 0);
    EXPECT_EQ(event(2)->event_over, 1);

    // Unlike the call above, this one is not bound to today: tomorrow's event 3 is deleted along
    // with event 1. The other league's event and the other type stay.
    EXPECT_TRUE(world().mark_events_done(5, LEAGUE_EVENT_ROSTER_EXPANSION));
    EXPECT_EQ(event(1)->deleted, 1);
    EXPECT_EQ(event(2)->deleted, 0);
    EXPECT_EQ(event(3)->deleted, 1);
    EXPECT_EQ(event(4)->deleted, 0);
}

TEST_F(WorldCalendar, DraftOnDateIgnoresTheOverMark)
{
    CALENDAR_DATE draft_day = date_of(2, 6, 2015, 19, 0);
    world().add_event(draft_day, LEAGUE_EVENT_FIRST_YEAR_DRAFT, 5, "");
    event(1)->event_over = 1;
    // The draft is at 19:00 and the question is asked for midnight, so only the day is compared.
    EXPECT_TRUE(world().is_draft_on_date(5, date_of(2, 6, 2015)));
    EXPECT_TRUE(world().is_draft_on_date(0, date_of(2, 6, 2015)));
    EXPECT_FALSE(world().is_draft_on_date(9, date_of(2, 6, 2015)));
    EXPECT_FALSE(world().is_draft_on_date(5, date_of(3, 6, 2015)));
    // The deleted mark does hide the draft, unlike the over mark.
    event(1)->deleted = 1;
    EXPECT_FALSE(world().is_draft_on_date(5, date_of(2, 6, 2015)));
}

// ---- Games --------------------------------------------------------------------

TEST_F(WorldCalendar, AddGameReusesTheFirstDeletedSlot)
{
    for (int i = 0; i < 5; ++i)
        add_game(5, 1, 2, date_of(1 + i, 6, 2015));
    game(3)->deleted = 1;
    game(4)->deleted = 1;
    // Slots 3 and 4 are free. The three additions take 3, then 4, then a new slot 6 at the end,
    // each giving the game the id of its slot.
    add_game(9, 4, 5, date_of(20, 6, 2015));
    ASSERT_EQ(world().scheduled_games.count, 5);
    EXPECT_EQ(game(3)->game_id, 3);
    EXPECT_EQ(game(3)->league_id, 9);
    add_game(9, 4, 5, date_of(21, 6, 2015));
    EXPECT_EQ(game(4)->game_id, 4);
    add_game(9, 4, 5, date_of(22, 6, 2015));
    EXPECT_EQ(game(6)->game_id, 6);
    // A null game is ignored and takes up no slot.
    world().add_scheduled_game(nullptr);
    EXPECT_EQ(world().scheduled_games.count, 6);
}

// A run of games added with a search cursor takes the slots the games added
// one by one take: the removed slots in order, then the end of the list.
TEST_F(WorldCalendar, AGameRunWithACursorTakesTheSlotsOfSingleAdds)
{
    for (int32_t i = 0; i < 8; ++i)
        add_game(5, 1, 2, date_of(1 + i, 6, 2015));
    for (int32_t id : {2, 5, 6})
        game(id)->deleted = 1;
    std::vector<int32_t> ids;
    // The cursor starts at 0 and is handed by address to each add of the run. No slot is freed
    // during the run, so a search that never looks back still finds every free one.
    int32_t search_from = 0;
    for (int32_t i = 0; i < 5; ++i) {
        SCHEDULED_GAME* added = make_game(9, 4, 5, date_of(20, 6, 2015));
        world().add_scheduled_game(added, &search_from);
        ids.push_back(added->game_id);
    }
    // The three removed slots are used first, in order; with none left, the last two games follow
    // the original eight as 9 and 10.
    EXPECT_EQ(ids, (std::vector<int32_t>{2, 5, 6, 9, 10}));
    EXPECT_EQ(world().scheduled_games.count, 10);
    EXPECT_EQ(game(5)->league_id, 9);
    world().add_scheduled_game(nullptr, &search_from);
    EXPECT_EQ(world().scheduled_games.count, 10);
}

TEST_F(WorldCalendar, DeletingLeagueGames)
{
    CALENDAR_DATE day = date_of(1, 7, 2015);
    for (int16_t type = GAME_TYPE_REGULAR_SEASON; type <= GAME_TYPE_ALL_STAR; ++type)
        add_game(5, 1, 2, day, type);  // 1 to 5
    add_game(5, 1, 2, day);            // 6, a tie-breaker added later
    game(6)->extra_game = 1;
    add_game(9, 4, 5, day, GAME_TYPE_PLAYOFF);  // 7

    world().delete_league_games(5, true);
    // With true, games 3, 4 and 6 go. Games 1 and 6 are both regular-season games: the one with
    // extra_game set is removed and the original stays. Game 7 belongs to the other league.
    const uint8_t want_after_additions[] = {0, 0, 1, 1, 0, 1, 0};
    for (int32_t id = 1; id <= 7; ++id)
        EXPECT_EQ(game(id)->deleted, want_after_additions[id - 1]) << "game " << id;
    EXPECT_TRUE(world().league_has_games(5));

    // With false, every game of the league goes whatever its type, and league_has_games no longer
    // counts them although they are still in the list.
    world().delete_league_games(5, false);
    for (int32_t id = 1; id <= 6; ++id)
        EXPECT_EQ(game(id)->deleted, 1) << "game " << id;
    EXPECT_FALSE(world().league_has_games(5));
    EXPECT_TRUE(world().league_has_games(9));

    add_game(9, 4, 5, day, GAME_TYPE_SPRING_TRAINING);  // takes slot 1
    add_game(5, 1, 2, day, GAME_TYPE_SPRING_TRAINING);  // slot 2
    // Both the league and the type must match: league 5's spring game in slot 2 and league 9's
    // playoff game 7 stay.
    world().delete_spring_training_games(9);
    EXPECT_EQ(game(1)->deleted, 1);
    EXPECT_EQ(game(2)->deleted, 0);
    EXPECT_EQ(game(7)->deleted, 0);
}

TEST_F(WorldCalendar, OnlyAnUnplayedExhibitionOfTheScheduleIsCalledOff)
{
    const CALENDAR_DATE day = date_of(1, 7, 2015);
    for (int16_t type = GAME_TYPE_REGULAR_SEASON; type <= GAME_TYPE_ALL_STAR; ++type)
        add_game(5, 1, 2, day, type);  // 1 to 5; 2 the exhibition
    add_game(5, 1, 2, day, GAME_TYPE_EXHIBITION);  // 6, played
    game(6)->played = 1;
    // Has the right type and the id of a real exhibition game but is a different object, so a
    // check that trusted the id alone would call off game 2 by mistake.
    SCHEDULED_GAME* stranger = make_game(5, 1, 2, day, GAME_TYPE_EXHIBITION);
    stranger->game_id = 2;  // the slot of another game

    for (int32_t id : {1, 3, 4, 5, 6})
        EXPECT_FALSE(world().delete_exhibition_game(game(id))) << "game " << id;
    EXPECT_FALSE(world().delete_exhibition_game(stranger)) << "not this schedule's";
    EXPECT_FALSE(world().delete_exhibition_game(nullptr));
    for (int32_t id = 1; id <= 6; ++id)
        EXPECT_EQ(game(id)->deleted, 0) << "refused: game " << id << " stays";
    EXPECT_EQ(stranger->deleted, 0);

    EXPECT_TRUE(world().delete_exhibition_game(game(2)));
    EXPECT_EQ(game(2)->deleted, 1);
    // get_scheduled_game returns null for a deleted game, while the game(2) helper still reaches
    // the object in its slot.
    EXPECT_EQ(world().get_scheduled_game(2), nullptr) << "off the schedule";
    // This game was never added to the world, so the test must free it itself.
    delete stranger;
}

TEST_F(WorldCalendar, GamesOnDateIncludeOtherLeaguesAgainstTheLeaguesTeams)
{
    CALENDAR_DATE day = date_of(4, 7, 2015, 20, 0);
    add_game(5, 1, 2, day);                     // 1: own game
    add_game(9, 4, 3, day);                     // 2: league 9 at home to a league-5 team
    add_game(9, 4, 5, day);                     // 3: league 9 only
    add_game(5, 2, 3, date_of(5, 7, 2015));     // 4: another day
    add_game(5, 3, 1, day);                     // 5: deleted below
    add_game(1, 3, 77, day, GAME_TYPE_EXHIBITION);  // 6: home team of league 5, unknown visitor
    add_game(1, 77, 2, day, GAME_TYPE_EXHIBITION);  // 7: unknown home team, visitor of league 5
    game(5)->deleted = 1;

    PTRARRAY list;
    list.add(game(4));  // emptied first
    world().get_games_on_date(&list, 5, date_of(4, 7, 2015));
    // Game 2 counts for league 5 because its visitor, team 3, plays there. Games 6 and 7 belong to
    // league 1, and one known team of league 5 is enough although team 77 does not exist. Game 3
    // has no tie to the league.
    EXPECT_EQ(ids_of_games(list), (std::vector<int32_t>{1, 2, 6, 7}));
    EXPECT_EQ(world().count_games_on_date(5, day), 4);

    world().get_games_on_date(&list, 9, day);
    // Game 2 is listed for league 9 too, so a game between two leagues shows up under both.
    EXPECT_EQ(ids_of_games(list), (std::vector<int32_t>{2, 3}));
    world().get_games_on_date(&list, 0, day);
    // League 0 takes every game of the day; only game 4, on another day, and the deleted game 5
    // are missing.
    EXPECT_EQ(ids_of_games(list), (std::vector<int32_t>{1, 2, 3, 6, 7}));
    EXPECT_EQ(world().count_games_on_date(0, day), 5);
    EXPECT_EQ(world().count_games_on_date(12, day), 0);
    world().get_games_on_date(nullptr, 5, day);  // no list: nothing happens
}

TEST_F(WorldCalendar, TeamGameQueries)
{
    CALENDAR_DATE day = date_of(4, 7, 2015);
    add_game(5, 1, 2, day, GAME_TYPE_ALL_STAR);   // 1, deleted below
    add_game(5, 2, 3, day, GAME_TYPE_ALL_STAR);   // 2
    add_game(5, 1, 2, day, GAME_TYPE_PLAYOFF);    // 3
    add_game(5, 2, 1, day, GAME_TYPE_PLAYOFF);    // 4
    add_game(9, 1, 4, day, GAME_TYPE_PLAYOFF);    // 5
    add_game(5, 1, 3, day, GAME_TYPE_REGULAR_SEASON);  // 6
    add_game(5, 3, 1, day, GAME_TYPE_PLAYOFF);    // 7
    game(1)->deleted = 1;
    game(7)->deleted = 1;

    // Game 1 comes first but is deleted, so the search goes on to game 2.
    EXPECT_EQ(world().find_all_star_game(5), game(2));
    EXPECT_EQ(world().find_all_star_game(9), nullptr);

    PTRARRAY list;
    // Either team may be at home: game 3 has team 1 there, game 4 has team 2. The deleted game 7
    // is left out.
    world().get_playoff_games_between(&list, 1, 2);
    EXPECT_EQ(ids_of_games(list), (std::vector<int32_t>{3, 4}));
    world().get_playoff_games_between(&list, 1, 1);
    // The same team given twice means all of that team's playoff games, whatever the opponent or
    // the league, which adds game 5 of league 9.
    EXPECT_EQ(ids_of_games(list), (std::vector<int32_t>{3, 4, 5}));
    world().get_playoff_games_between(&list, 4, 2);
    EXPECT_TRUE(ids_of_games(list).empty());

    // Game 5 is team 4's only game of the day. Once it is played the team counts as having none,
    // so the query means a game still to be played.
    EXPECT_TRUE(world().team_has_game_on_date(day, 4));
    game(5)->played = 1;
    EXPECT_FALSE(world().team_has_game_on_date(day, 4));
    EXPECT_FALSE(world().team_has_game_on_date(date_of(5, 7, 2015), 1));
}

TEST_F(WorldCalendar, UnplayedGamesBeforeADateCountFromMidnight)
{
    add_game(5, 1, 2, date_of(3, 7, 2015));  // 1
    add_game(5, 3, 1, date_of(4, 7, 2015));  // 2
    add_game(5, 1, 3, date_of(5, 7, 2015));  // 3
    add_game(5, 1, 2, date_of(2, 7, 2015));  // 4, played
    game(4)->played = 1;
    add_game(5, 1, 2, date_of(1, 7, 2015));  // 5, deleted
    game(5)->deleted = 1;

    struct CASE {
        CALENDAR_DATE date;
        int32_t want;
    };
    // A game counts as standing at midnight of its day. Team 1 has live, unplayed games on the
    // 3rd, 4th and 5th: up to the 4th at 0:00 only the first is earlier, at 0:01 the second is as
    // well.
    const CASE cases[] = {
        {date_of(4, 7, 2015, 0, 0), 1},   // midnight: today's game is not before it
        {date_of(4, 7, 2015, 0, 1), 2},   // one minute later it is
        {date_of(6, 7, 2015, 0, 0), 3},
        {date_of(3, 7, 2015, 0, 0), 0},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(world().count_unplayed_games_before(1, c.date), c.want)
            << int(c.date.day) << " " << int(c.date.minute);
    // Of team 2's three games before 6 July, one is played and one deleted, which leaves game 1.
    EXPECT_EQ(world().count_unplayed_games_before(2, date_of(6, 7, 2015)), 1);
}

TEST_F(WorldCalendar, DaysWithoutAGame)
{
    // Today is 10 June at 10:00.
    EXPECT_EQ(world().count_days_without_game(date_of(10, 6, 2015, 12, 0), 1), 1);
    // Counting starts from the current time, not from midnight: an end at 9:00 lies before 10:00
    // today, so not even today is counted.
    EXPECT_EQ(world().count_days_without_game(date_of(10, 6, 2015, 9, 0), 1), 0);
    EXPECT_EQ(world().count_days_without_game(date_of(1, 6, 2015), 1), 0);

    add_game(5, 1, 2, date_of(10, 6, 2015));
    EXPECT_EQ(world().count_days_without_game(date_of(10, 6, 2015, 12, 0), 1), 0);
    add_game(5, 2, 1, date_of(12, 6, 2015));
    // 10 (game), 11 (none), 12 (game), 13 (none); the 14th at 10:00 is not earlier than the end.
    EXPECT_EQ(world().count_days_without_game(date_of(14, 6, 2015, 10, 0), 1), 2);
    // A day on which the team has already played counts as free.
    game(1)->played = 1;
    // The 10th now joins the 11th and the 13th as a free day, which makes 3.
    EXPECT_EQ(world().count_days_without_game(date_of(14, 6, 2015, 10, 0), 1), 3);

    // Without a current date nothing can be counted, and nothing hangs.
    world().current_date = CALENDAR_DATE();
    EXPECT_EQ(world().count_days_without_game(date_of(14, 6, 2015), 1), 0);
}

// ---- Schedule generation ------------------------------------------------------

TEST_F(WorldCalendar, RefusedRegenerationKeepsTheSchedule)
{
    LEAGUE* league = add_league(5);
    league->start_date = date_of(6, 4, 2015);
    league->preferred_start_date = date_of(5, 4, 2015);
    league->structure_changed = 1;
    add_game(5, 1, 2, date_of(6, 4, 2015));  // 1
    add_game(9, 4, 5, date_of(6, 4, 2015));  // 2
    add_game(5, 2, 3, date_of(7, 4, 2015));  // 3, deleted before
    add_game(5, 3, 1, date_of(8, 4, 2015));  // 4
    game(3)->deleted = 1;
    game(4)->played = 1;
    game(4)->recap_text.set("kept");

    struct CASE {
        bool balanced, interleague;
    };
    // These are all the pairs except balanced without interleague, the only one the format check
    // lets through.
    const CASE refused[] = {{true, true}, {false, false}, {false, true}};
    for (const CASE& c : refused) {
        boxes_shown.clear();
        // The last argument turns on the format check; later tests pass false and get no such
        // refusal.
        EXPECT_FALSE(world().generate_league_schedule(5, 162, date_of(6, 4, 2015), 3, c.balanced, c.interleague,
                                                      GAME_TYPE_REGULAR_SEASON, true));
        // An ASSERT, because the next check reads the first box and must not run on an empty
        // vector.
        ASSERT_EQ(boxes_shown.size(), 1u);
        EXPECT_NE(boxes_shown[0].find("Cannot generate schedule for league with interleague play enabled or "
                                      "with unbalanced schedule.\nSet 'Interleague Play' to Off, and 'Use "
                                      "Balanced Schedule Format' to On in the league settings."),
                  std::string::npos);
        // The refusal must come before any game is touched: game 3, deleted beforehand, stays
        // deleted, and game 4 keeps its played mark and its text.
        ASSERT_EQ(world().scheduled_games.count, 4);
        EXPECT_EQ(game(1)->deleted, 0);
        EXPECT_EQ(game(2)->deleted, 0);
        EXPECT_EQ(game(3)->deleted, 1);
        EXPECT_EQ(game(4)->deleted, 0);
        EXPECT_STREQ(game(4)->recap_text.c_str(), "kept");
        EXPECT_EQ(game(4)->played, 1);
        EXPECT_EQ(league->structure_changed, 1);
        EXPECT_TRUE(league->start_date.equals(date_of(6, 4, 2015)));
        EXPECT_TRUE(league->preferred_start_date.equals(date_of(5, 4, 2015)));
    }

    // Spring training is refused the same way and never touches the schedule.
    EXPECT_FALSE(world().generate_league_schedule(5, 24, world().current_date, 1, true, true,
                                                  GAME_TYPE_SPRING_TRAINING, true));
    EXPECT_EQ(game(1)->deleted, 0);
}

TEST_F(WorldCalendar, RegenerationReplacesTheLeaguesGamesOnlyWithANewSchedule)
{
    LEAGUE* league = add_league(5);
    league->structure_changed = 1;
    add_game(5, 1, 2, date_of(6, 4, 2015));                               // 1
    add_game(9, 4, 5, date_of(6, 4, 2015));                               // 2
    add_game(5, 2, 3, date_of(6, 3, 2015), GAME_TYPE_SPRING_TRAINING);  // 3
    add_game(5, 3, 1, date_of(5, 4, 2015));                               // 4, played
    game(4)->played = 1;
    game(4)->recap_text.set("kept");

    // A maker that makes no schedule: the league keeps every game it had,
    // and its mark that a new schedule is still wanted.
    schedule_maker = make_nothing;
    // Both kinds of schedule are tried, since each has its own set of games that a failure must
    // leave in place.
    EXPECT_FALSE(world().generate_league_schedule(5, 162, date_of(6, 4, 2015), 3, true, true,
                                                  GAME_TYPE_REGULAR_SEASON, false));
    EXPECT_FALSE(world().generate_league_schedule(5, 24, world().current_date, 1, true, true,
                                                  GAME_TYPE_SPRING_TRAINING, false));
    ASSERT_EQ(world().scheduled_games.count, 4);
    for (int32_t id = 1; id <= 4; ++id)
        EXPECT_EQ(game(id)->deleted, 0) << id;
    EXPECT_EQ(game(4)->played, 1);
    EXPECT_STREQ(game(4)->recap_text.c_str(), "kept");
    EXPECT_EQ(league->structure_changed, 1);
    // make_nothing records its requests in the same vector, so it is emptied to make requests[0]
    // the call below.
    requests.clear();

    // A maker that makes games replaces the league's own; without the format
    // check the interleague flag is no obstacle.
    maker_world = &world();
    schedule_maker = make_one_game;
    EXPECT_TRUE(world().generate_league_schedule(5, 162, date_of(6, 4, 2015), 3, true, true,
                                                 GAME_TYPE_REGULAR_SEASON, false));
    EXPECT_TRUE(boxes_shown.empty());
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].league_id, 5);
    EXPECT_EQ(requests[0].games_per_team, 162);
    EXPECT_TRUE(requests[0].start_date.equals(date_of(6, 4, 2015)));
    EXPECT_EQ(requests[0].series_length, 3);
    EXPECT_EQ(requests[0].game_type, GAME_TYPE_REGULAR_SEASON);
    EXPECT_EQ(world().scheduled_games.count, 4);
    EXPECT_EQ(game(1)->deleted, 0) << "the new game, in the first free slot";
    // The old game 1 was in April too, so the month proves nothing by itself; home team 3 shows
    // that this is the maker's game.
    EXPECT_EQ(game(1)->home_team, 3);
    EXPECT_EQ(game(1)->month, 4);
    EXPECT_EQ(game(2)->deleted, 0);
    // Replacing the regular season also removes the league's spring-training game and its played
    // game 4, and their slots become free.
    EXPECT_EQ(game(3)->deleted, 1);
    EXPECT_EQ(game(4)->deleted, 1);
    EXPECT_EQ(league->structure_changed, 0);

    // A spring-training schedule leaves the regular season alone.
    league->structure_changed = 1;
    // Slots 3 and 4 are deleted by now, so the new spring game lands in slot 3 and the
    // regular-season game 1 is left alone.
    EXPECT_TRUE(world().generate_league_schedule(5, 24, world().current_date, 1, true, true,
                                                 GAME_TYPE_SPRING_TRAINING, false));
    EXPECT_EQ(game(1)->deleted, 0);
    EXPECT_EQ(game(3)->game_type, GAME_TYPE_SPRING_TRAINING);
    EXPECT_EQ(game(3)->deleted, 0);
    EXPECT_EQ(league->structure_changed, 0);
}

// The default schedule is tried first. A load that fails may have added
// games, even into the slots of the games it was to replace: they never
// outlive the failure.
TEST_F(WorldCalendar, AFailedDefaultLoadLeavesNothingBehind)
{
    struct CASE {
        const char* name;
        DEFAULT_SCHEDULE_LOADER loader;
        SCHEDULE_MAKER maker;
        bool result;
        // Ids whose slot holds a game not marked deleted, in rising order.
        std::vector<int32_t> live;  // game ids afterwards
        int32_t first_home;         // the home team of game 1 afterwards
    };
    // The failed load puts its games into slots 1, 3 and 4 (deleted by then)
    // and appends slot 5.
    const CASE cases[] = {
        {"load fails, no generator", load_half_and_fail, run_schedule_generator, false, {1, 2, 3}, 1},
        {"load fails, generator makes games", load_half_and_fail, make_one_game, true, {1, 2}, 3},
        {"load succeeds", load_and_succeed, run_schedule_generator, true, {1, 2, 3}, 2},
    };
    // The third case adds two games, which take slots 1 and 3, so game 1 has team 2 at home. In
    // the second, the failed load's games are cleared first and the maker's single game takes slot
    // 1. In the first, the old games 1 and 3 return beside game 2 of the other league.
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the game list so that each case numbers its games from 1 again.
        world().scheduled_games.remove_all();
        LEAGUE* league = add_league(5);
        league->start_date = date_of(6, 4, 2015);
        league->preferred_start_date = date_of(5, 4, 2015);
        league->structure_changed = 1;
        add_game(5, 1, 2, date_of(6, 4, 2015));  // 1
        add_game(9, 4, 5, date_of(6, 4, 2015));  // 2
        add_game(5, 2, 3, date_of(7, 4, 2015));  // 3, played
        add_game(5, 3, 1, date_of(8, 4, 2015));  // 4, deleted before
        game(3)->played = 1;
        game(3)->recap_text.set("kept");
        // Deleted before the regeneration, so putting the old schedule back must not bring it to
        // life: it is absent from the live ids of every case.
        game(4)->deleted = 1;

        maker_world = &world();
        default_schedule_loader = c.loader;
        schedule_maker = c.maker;
        EXPECT_EQ(world().generate_league_schedule(5, 162, date_of(6, 4, 2015), 3, true, false,
                                                   GAME_TYPE_REGULAR_SEASON, false),
                  c.result);
        std::vector<int32_t> live;
        for (int32_t id = 1; id <= world().scheduled_games.count; ++id)
            if (!game(id)->deleted)
                live.push_back(id);
        EXPECT_EQ(live, c.live);
        EXPECT_EQ(game(1)->home_team, c.first_home);
        // The mark that a new schedule is wanted is cleared only when one was made.
        EXPECT_EQ(league->structure_changed, c.result ? 0 : 1);
        // Slot 5, appended by the failed load, remains in the list but is not among the live
        // games, so the count is 5 where four were set up.
        if (!c.result) {
            // The old games are back in their slots as they were.
            EXPECT_EQ(world().scheduled_games.count, 5);
            EXPECT_EQ(game(1)->day, 6);
            EXPECT_EQ(game(1)->game_id, 1);
            EXPECT_EQ(game(3)->home_team, 2);
            // load_half_and_fail also puts team 2 at home, so the home team cannot tell the old
            // game 3 from the loaded one; the played mark and the text can.
            EXPECT_EQ(game(3)->played, 1);
            EXPECT_STREQ(game(3)->recap_text.c_str(), "kept");
            EXPECT_TRUE(league->start_date.equals(date_of(6, 4, 2015)));
            EXPECT_TRUE(league->preferred_start_date.equals(date_of(5, 4, 2015)));
        }
        // The world remembers its leagues by id: the next case's league 5
        // must not be found as this one.
        world().leagues.remove_all();
        // Clearing the list alone is not enough, because the cache would still hold pointers to
        // the leagues just removed.
        std::fill(std::begin(world().league_cache), std::end(world().league_cache), nullptr);
        default_schedule_loader = load_default_schedule;
        schedule_maker = run_schedule_generator;
    }
}

}  // namespace
