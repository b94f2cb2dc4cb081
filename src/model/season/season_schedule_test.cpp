/*
 * Checks the calendar that create_season_events builds, on a small world made afresh for each
 * test. The fixture puts that world behind the global current_database and gives the league one
 * game, whose date alone marks the season's end. Tests change the league or the game, build the
 * events and read back those still live, either as "date name" texts or as counts per type.
 * Loading schedule files is not exercised here.
 */
#include "model/season/season_schedule.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/league_event.h"
#include "model/season/scheduled_game.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"

namespace {

// Takes day, month and year in the order the expected texts are written; set_date wants month,
// year, day.
CALENDAR_DATE date_of(int day, int month, int year)
{
    CALENDAR_DATE date;
    date.set_date(month, year, day);
    return date;
}

// No zero padding, so 5 June 2014 reads "5.6.2014". The expected texts below depend on this form.
std::string text_of(const CALENDAR_DATE& date)
{
    return std::to_string(date.day) + "." + std::to_string(date.month) + "." + std::to_string(date.year);
}

// A top league "Test League" ("TL") in a world dated 1 January 2014, its
// season from Tuesday 1 April to Sunday 28 September 2014.
class SeasonCalendar : public ::testing::Test {
protected:
    // Rules not set here keep the values a new LEAGUE has, and some expectations rest on those,
    // such as the award and draft events.
    void SetUp() override
    {
        // The global is shared by the whole test program, so TearDown puts the old pointer back.
        saved_database = current_database;
        current_database = &database;
        database.world = new WORLD(&database);
        world = database.world;
        world->current_date = date_of(1, 1, 2014);
        league = new LEAGUE;
        league->league_id = 6;
        league->name.set("Test League");
        league->abbr.set("TL");
        world->leagues.add(league);
        league->start_date = date_of(1, 4, 2014);
        league->draft_date = date_of(5, 6, 2014);
        league->trade_deadline_date = date_of(31, 7, 2014);
        league->roster_expand_date = date_of(1, 9, 2014);
        league->intl_fa_reveal_date = date_of(2, 7, 2014);
        // Keeps make_allstar_game_events out of these tests.
        league->allstar_game = 0;
        league->rules_spring_training = 1;
        league->intl_amateur_fa_amount = 2;
        last_game(date_of(28, 9, 2014));
    }
    void TearDown() override { current_database = saved_database; }

    // Adds a game without removing earlier ones. A test that wants an earlier end of season must
    // first empty scheduled_games.
    void last_game(const CALENDAR_DATE& date)
    {
        auto* game = new SCHEDULED_GAME;
        game->league_id = league->league_id;
        game->home_team = 1;
        game->away_team = 2;
        game->day = date.day;
        game->month = date.month;
        game->year = date.year;
        world->add_scheduled_game(game);
    }

    // "date name" of the league's live events of the type, in list order.
    std::vector<std::string> events(int32_t type) const
    {
        std::vector<std::string> found;
        for (int32_t i = 0; i < world->league_events.count; ++i) {
            // Replaced events stay in the list with their deleted flag set, so they have to be
            // filtered out here.
            auto* event = static_cast<const LEAGUE_EVENT*>(world->league_events.get(i));
            if (event && !event->deleted && event->type == type && event->league_id == league->league_id)
                found.push_back(text_of(event->start_date) + " " + event->name.c_str());
        }
        return found;
    }

    // Types without a live event have no entry in the map; reading one with [] adds it with the
    // count 0.
    std::map<int32_t, int> live_counts() const
    {
        std::map<int32_t, int> counts;
        for (int32_t i = 0; i < world->league_events.count; ++i) {
            auto* event = static_cast<const LEAGUE_EVENT*>(world->league_events.get(i));
            if (event && !event->deleted && event->league_id == league->league_id)
                ++counts[event->type];
        }
        return counts;
    }

    DATABASE database{"Calendar.lg"};
    DATABASE* saved_database = nullptr;
    WORLD* world = nullptr;
    LEAGUE* league = nullptr;
};

TEST_F(SeasonCalendar, ASeasonGetsItsEventsInOrder)
{
    create_season_events(league, true);
    // 30 days before 1 April, and still ahead of the world's date of 1 January.
    EXPECT_EQ(events(LEAGUE_EVENT_SPRING_TRAINING_BEGINS), std::vector<std::string>{"2.3.2014 Spring Training Begins"});
    EXPECT_EQ(events(LEAGUE_EVENT_REGULAR_SEASON_BEGINS), std::vector<std::string>{"1.4.2014 OPENING DAY"});
    EXPECT_EQ(events(LEAGUE_EVENT_REGULAR_SEASON_ENDS), std::vector<std::string>{"28.9.2014 Regular Season Ends"});
    EXPECT_EQ(events(LEAGUE_EVENT_PLAYOFFS_BEGIN), std::vector<std::string>{"30.9.2014 PLAYOFFS BEGIN"});
    EXPECT_EQ(events(LEAGUE_EVENT_INTL_SIGNING_PERIOD),
              std::vector<std::string>{"2.7.2014 International FA Signing Period Begins"});
    EXPECT_EQ(events(LEAGUE_EVENT_ROSTER_EXPANSION), std::vector<std::string>{"1.9.2014 TL Roster Expansion"});
    EXPECT_EQ(events(LEAGUE_EVENT_FIRST_YEAR_DRAFT), std::vector<std::string>{"5.6.2014 TL First-Year Player Draft"});
    // The pool comes 30 days before the draft of 5 June.
    EXPECT_EQ(events(LEAGUE_EVENT_DRAFT_POOL_PUBLISHED),
              std::vector<std::string>{"6.5.2014 TL First-Year Player Draft Pool Is Published"});
    EXPECT_EQ(events(LEAGUE_EVENT_TRADING_DEADLINE), std::vector<std::string>{"31.7.2014 Trading Deadline"});

    // Weekly on the Mondays from 7 April (the first at least five days
    // after opening day), monthly from 1 May; nothing on opening day.
    std::vector<std::string> weekly = events(LEAGUE_EVENT_PLAYER_OF_WEEK);
    // From 7 April to 22 September are 24 weeks, which makes 25 Mondays. The next one, 29
    // September, lies after the last game.
    ASSERT_EQ(weekly.size(), 25u);
    EXPECT_EQ(weekly.front(), "7.4.2014 Player of the Week Award Announcement, Week no. 14");
    EXPECT_EQ(weekly[1], "14.4.2014 Player of the Week Award Announcement, Week no. 15");
    EXPECT_EQ(weekly.back(), "22.9.2014 Player of the Week Award Announcement, Week no. 38");
    // Five firsts of the month fall after opening day and before the last game; 1 October is
    // outside the season.
    const std::vector<std::string> batters = {
        "1.5.2014 Batter of the Month Award Announcement", "1.6.2014 Batter of the Month Award Announcement",
        "1.7.2014 Batter of the Month Award Announcement", "1.8.2014 Batter of the Month Award Announcement",
        "1.9.2014 Batter of the Month Award Announcement"};
    EXPECT_EQ(events(LEAGUE_EVENT_BATTER_OF_MONTH), batters);
    EXPECT_EQ(events(LEAGUE_EVENT_PITCHER_OF_MONTH).size(), 5u);
    EXPECT_EQ(events(LEAGUE_EVENT_ROOKIE_OF_MONTH).size(), 5u);
    EXPECT_EQ(events(LEAGUE_EVENT_ROOKIE_OF_MONTH).front(), "1.5.2014 Rookie of the Month Award Announcement");
}

// Switches off one condition at a time and checks both what disappears and what has to stay, so
// that a condition reaching too far is noticed as well.
TEST_F(SeasonCalendar, WhatALeagueLeavesOutGetsNoEvent)
{
    struct CASE {
        const char* name;
        // A plain function pointer is enough, since the lambdas in the table capture nothing.
        void (*set)(LEAGUE*);
        // Event type numbers whose live count must be 0, and below those that must have at least
        // one event.
        std::vector<int32_t> absent;
        std::vector<int32_t> present;
    };
    const CASE cases[] = {
        {"no statistics detail", [](LEAGUE* l) { l->stats_detail = 0; }, {29, 30, 31, 32}, {12, 13, 15}},
        {"a minor league",
         [](LEAGUE* l) { l->parent_league_id = 1; },
         {31, 9, 2, 3, 27, 5},
         {11, 12, 13, 15, 29, 30, 32}},
        {"a feeder", [](LEAGUE* l) { l->feeding_league_id = 3; }, {27}, {9, 2, 3, 5}},
        {"no signing period", [](LEAGUE* l) { l->intl_amateur_fa_amount = 0; }, {27}, {9}},
        {"no rules",
         [](LEAGUE* l) {
             l->rules_expanded_roster_limit = 0;
             l->rules_amateur_draft = 0;
             l->rules_trading = 0;
             l->rules_spring_training = 0;
         },
         {9, 2, 3, 5, 11},
         {12, 27}},
        {"no playoffs", [](LEAGUE* l) { l->playoffs_disabled = 1; }, {15}, {13}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        // The league is shared by all cases, so the list is emptied and each setting a case may
        // change is restored before the case applies its own.
        world->league_events.remove_all();
        league->stats_detail = 3;
        league->parent_league_id = 0;
        league->feeding_league_id = 0;
        league->intl_amateur_fa_amount = 2;
        league->rules_expanded_roster_limit = 40;
        league->rules_amateur_draft = 1;
        league->rules_trading = 1;
        league->rules_spring_training = 1;
        league->playoffs_disabled = 0;
        c.set(league);
        create_season_events(league, true);
        std::map<int32_t, int> counts = live_counts();
        // A type that was not added is missing from the map, and [] then yields the 0 expected
        // here.
        for (int32_t type : c.absent)
            EXPECT_EQ(counts[type], 0) << "type " << type;
        for (int32_t type : c.present)
            EXPECT_GT(counts[type], 0) << "type " << type;
    }
}

// First and last day are the same, so the award loop has no day to visit. The playoffs still
// follow two days after the only game.
TEST_F(SeasonCalendar, ASeasonOfOneDayHasNoAwards)
{
    world->scheduled_games.remove_all();
    last_game(date_of(1, 4, 2014));
    create_season_events(league, true);
    std::map<int32_t, int> counts = live_counts();
    for (int32_t type : {29, 30, 31, 32})
        EXPECT_EQ(counts[type], 0) << type;
    EXPECT_EQ(events(LEAGUE_EVENT_PLAYOFFS_BEGIN), std::vector<std::string>{"3.4.2014 PLAYOFFS BEGIN"});
}

TEST_F(SeasonCalendar, DatesBeyondTheSeasonMoveToFourFifthsOfIt)
{
    // The game of 28 September must go, or it would remain the last one and neither date would lie
    // beyond the season.
    world->scheduled_games.remove_all();
    last_game(date_of(31, 8, 2014));
    // The roster date of 1 September from SetUp is also later than 31 August, so both dates have
    // to move.
    league->trade_deadline_date = date_of(5, 9, 2014);
    create_season_events(league, true);
    // 152 days: 1 April + 122.
    EXPECT_EQ(text_of(league->roster_expand_date), "1.8.2014");
    // Both dates get the same four-fifths day, however far beyond the end they were.
    EXPECT_EQ(text_of(league->trade_deadline_date), "1.8.2014");
    EXPECT_EQ(events(LEAGUE_EVENT_ROSTER_EXPANSION), std::vector<std::string>{"1.8.2014 TL Roster Expansion"});

    // Inside the season they stay; without the rule they stay too.
    league->trade_deadline_date = date_of(31, 7, 2014);
    // With the limit at 0 the roster date is left alone although 1 September is still after the
    // last game.
    league->rules_expanded_roster_limit = 0;
    league->roster_expand_date = date_of(1, 9, 2014);
    create_season_events(league, true);
    EXPECT_EQ(text_of(league->trade_deadline_date), "31.7.2014");
    EXPECT_EQ(text_of(league->roster_expand_date), "1.9.2014");

    // A league without an opening day and games keeps its dates.
    world->scheduled_games.remove_all();
    // A default date is an unset one. The roster rule is switched on again below, so it is the
    // missing season and not the rule that keeps the dates.
    league->start_date = CALENDAR_DATE();
    league->rules_expanded_roster_limit = 40;
    create_season_events(league, true);
    EXPECT_EQ(text_of(league->trade_deadline_date), "31.7.2014");
    EXPECT_EQ(text_of(league->roster_expand_date), "1.9.2014");
}

// Covers the year correction, the step past a draft already held, and the pool day, which is
// worked out from the corrected draft date.
TEST_F(SeasonCalendar, TheDraftAndItsPoolAreNeverInThePast)
{
    struct CASE {
        // Written as day.month.year and parsed in the loop, so the trace can show it as it stands.
        const char* today;
        CALENDAR_DATE draft;
        // Passed on as keep_draft_year; the cases with a draft in 2019 differ only in this flag.
        bool keep_year;
        const char *draft_event, *pool_event;
    };
    const CASE cases[] = {
        // The draft has passed: next year's; its pool is 30 days before.
        {"10.6.2014", date_of(5, 6, 2014), true, "5.6.2015", "6.5.2015"},
        // Pool day passed and nobody to draft: published tomorrow.
        {"20.5.2014", date_of(5, 6, 2014), true, "5.6.2014", "21.5.2014"},
        // A draft years off is brought into this year first, unless kept.
        {"1.1.2014", date_of(5, 6, 2019), false, "5.6.2014", "6.5.2014"},
        {"1.1.2014", date_of(5, 6, 2019), true, "5.6.2019", "6.5.2019"},
        {"1.1.2014", date_of(5, 6, 2015), false, "5.6.2015", "6.5.2015"},
        {"1.1.2014", date_of(5, 6, 2011), false, "5.6.2014", "6.5.2014"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(std::string(c.today) + " " + text_of(c.draft));
        // Without this the events() lists could hold more than the one event each case expects.
        world->league_events.remove_all();
        int day = 0, month = 0, year = 0;
        ASSERT_EQ(std::sscanf(c.today, "%d.%d.%d", &day, &month, &year), 3);
        world->current_date = date_of(day, month, year);
        // Set anew for each case, because the build writes the corrected date back into the
        // league.
        league->draft_date = c.draft;
        create_season_events(league, c.keep_year);
        EXPECT_EQ(events(LEAGUE_EVENT_FIRST_YEAR_DRAFT),
                  std::vector<std::string>{std::string(c.draft_event) + " TL First-Year Player Draft"});
        EXPECT_EQ(events(LEAGUE_EVENT_DRAFT_POOL_PUBLISHED),
                  std::vector<std::string>{std::string(c.pool_event)
                                           + " TL First-Year Player Draft Pool Is Published"});
        // The corrected year must be stored in the league too, not just shown in the event.
        EXPECT_EQ(text_of(league->draft_date), c.draft_event);
    }
}

TEST_F(SeasonCalendar, ASecondBuildReplacesTheFirst)
{
    // Three events planted before the build: a type it does not replace, a type it deletes without
    // adding a new one, and a replaced type that belongs to another league.
    world->add_event(date_of(1, 12, 2014), LEAGUE_EVENT_RULE_5_DRAFT, league->league_id, "Rule 5 Draft");
    world->add_event(date_of(1, 8, 2014), LEAGUE_EVENT_DRAFT_SIGNING_DEADLINE, league->league_id, "old deadline");
    world->add_event(date_of(1, 8, 2014), LEAGUE_EVENT_PLAYER_OF_WEEK, 99, "another league's");
    create_season_events(league, true);
    std::map<int32_t, int> first = live_counts();
    // The list's length counts deleted entries too, so an equal length after the second build
    // shows that it did not grow.
    const int32_t listed = world->league_events.count;
    create_season_events(league, true);
    // Must come before the lookups below: reading a type without events through [] adds a 0 entry
    // to first, and the maps would then differ.
    EXPECT_EQ(live_counts(), first);
    EXPECT_EQ(first[LEAGUE_EVENT_RULE_5_DRAFT], 1);
    EXPECT_EQ(first[LEAGUE_EVENT_DRAFT_SIGNING_DEADLINE], 0);
    EXPECT_EQ(first[LEAGUE_EVENT_REGULAR_SEASON_BEGINS], 1);
    // The second set reuses the slots the first set left.
    EXPECT_EQ(world->league_events.count, listed);
    // Counted by hand because events() and live_counts() look at the fixture's league alone.
    int other = 0;
    for (int32_t i = 0; i < world->league_events.count; ++i) {
        auto* event = static_cast<const LEAGUE_EVENT*>(world->league_events.get(i));
        if (event->league_id == 99 && !event->deleted)
            ++other;
    }
    // The deletion goes by league id as well as type, so the other league's weekly award survives
    // both builds.
    EXPECT_EQ(other, 1);
}

}  // namespace
