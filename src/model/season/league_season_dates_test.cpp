/*
 * Covers two steps of a league's calendar: the default dates by level, and the move of opening day
 * to a preferred weekday together with its spring-training event. The first is a table test on
 * bare leagues. The second needs a world with a current date, so its fixture swaps the global
 * database pointers for the length of a test and puts them back. Dates are compared as short
 * day.month.year texts, which makes a failure easy to read.
 */
#include "model/league/league.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/league/league_event.h"
#include "model/transactions/draft.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"

namespace {

// Takes day, month, year, the order in which the expected texts are written, and reorders them for
// set_date.
CALENDAR_DATE date_of(int day, int month, int year)
{
    CALENDAR_DATE date;
    date.set_date(month, year, day);
    return date;
}

// Numbers are not padded, so 1 April 2014 reads "1.4.2014". The time of day is left out and has to
// be checked separately.
std::string text_of(const CALENDAR_DATE& date)
{
    return std::to_string(date.day) + "." + std::to_string(date.month) + "." + std::to_string(date.year);
}

TEST(SeasonDates, DefaultsByLevel)
{
    struct CASE {
        uint8_t level, historical;
        int16_t year;
        const char *start, *draft, *allstar;
        bool rule;
    };
    // Levels 2 and 4 are the ends of the full-season group, 5 and 6 the short-season one. Level 9
    // shows that a level above the minor range falls back to the top-level dates. The historical
    // flag moves only the draft, from 5 June to 1 November.
    const CASE cases[] = {
        {1, 0, 2014, "1.4.2014", "5.6.2014", "1.7.2014", false},
        {1, 1, 2014, "1.4.2014", "1.11.2014", "1.7.2014", false},
        {4, 0, 2014, "8.4.2014", "5.6.2014", "7.7.2014", true},
        {2, 0, 2014, "8.4.2014", "5.6.2014", "7.7.2014", true},
        {6, 0, 2014, "20.6.2014", "5.6.2014", "10.8.2014", true},
        {5, 0, 2014, "20.6.2014", "5.6.2014", "10.8.2014", true},
        {9, 0, 2014, "1.4.2014", "5.6.2014", "1.7.2014", false},
        {1, 0, -5, "1.4.0", "5.6.0", "1.7.0", false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " " + std::to_string(c.historical) + " " + std::to_string(c.year));
        LEAGUE league;
        league.league_id = 12;
        league.league_level = c.level;
        league.historical_league = c.historical;
        // These starting values differ from what the minor-league branch writes (1, 3, 1), so the
        // checks below can tell an untouched rule from one that was set.
        league.rules_schedule_force_start_day = 0;
        league.rules_schedule_preferred_start_day = 5;
        league.rules_schedule_auto_adjust_dates = 0;
        league.start_date.hour = 13;
        league.set_default_season_dates(c.year);
        const std::string y = std::to_string(c.year < 0 ? 0 : c.year);
        EXPECT_EQ(text_of(league.start_date), c.start);
        EXPECT_EQ(text_of(league.preferred_start_date), c.start);
        EXPECT_EQ(text_of(league.draft_date), c.draft);
        EXPECT_EQ(text_of(league.allstar_date), c.allstar);
        EXPECT_EQ(text_of(league.trade_deadline_date), "31.7." + y);
        EXPECT_EQ(text_of(league.roster_expand_date), "1.9." + y);
        EXPECT_EQ(text_of(league.rule_5_draft_date), "1.12." + y);
        EXPECT_EQ(text_of(league.intl_fa_reveal_date), "1.7." + y);
        EXPECT_EQ(league.rules_schedule_force_start_day, c.rule ? 1 : 0);
        EXPECT_EQ(league.rules_schedule_preferred_start_day, c.rule ? 3 : 5);
        EXPECT_EQ(league.rules_schedule_auto_adjust_dates, c.rule ? 1 : 0);
        // Only the date is set; a time of day stays.
        if (!c.rule) {
            EXPECT_EQ(league.start_date.hour, 13);
        }
        EXPECT_EQ(league.inaugural_draft->league_id, 12);
        EXPECT_EQ(league.amateur_draft->league_id, 12);
    }
}

// A league in a world dated 1 January 2015 with a spring-training event.
class StartDate : public ::testing::Test {
protected:
    // creation_database has to be null here, because set_start_date leaves events alone while it
    // is set. The preferred day 3 is a Tuesday, and 1 April 2015 is a Wednesday, so the default
    // setup forces a move.
    void SetUp() override
    {
        saved_database = current_database;
        saved_creation = creation_database;
        current_database = &database;
        creation_database = nullptr;
        database.world = new WORLD(&database);
        world = database.world;
        world->current_date = date_of(1, 1, 2015);
        league = new LEAGUE;
        league->league_id = 4;
        world->leagues.add(league);
        league->rules_schedule_force_start_day = 1;
        league->rules_schedule_preferred_start_day = 3;
        league->preferred_start_date = date_of(1, 4, 2015);
    }
    // Restores both globals, so that they do not point at this fixture's database after it is
    // destroyed.
    void TearDown() override
    {
        current_database = saved_database;
        creation_database = saved_creation;
    }

    // The league's events of the type that are not deleted.
    std::vector<LEAGUE_EVENT*> live_events(int32_t type) const
    {
        // Deleted events stay in the world's list with a flag, so the list's count alone does not
        // tell how many are live. Null slots are skipped.
        std::vector<LEAGUE_EVENT*> found;
        for (int32_t i = 0; i < world->league_events.count; ++i) {
            auto* event = static_cast<LEAGUE_EVENT*>(world->league_events.get(i));
            if (event && !event->deleted && event->type == type && event->league_id == league->league_id)
                found.push_back(event);
        }
        return found;
    }

    DATABASE database{"Dates.lg"};
    DATABASE* saved_database = nullptr;
    DATABASE* saved_creation = nullptr;
    WORLD* world = nullptr;
    LEAGUE* league = nullptr;
};

TEST_F(StartDate, OpeningDayMovesToThePreferredWeekdayAndSpringTrainingWithIt)
{
    world->add_event(date_of(2, 3, 2015), LEAGUE_EVENT_SPRING_TRAINING_BEGINS, 4, "old");
    world->add_event(date_of(2, 3, 2015), LEAGUE_EVENT_SPRING_TRAINING_BEGINS, 9, "another league's");
    league->set_start_date();
    // Wednesday 1 April moves forward six days to the next Tuesday, 7 April. The preferred date
    // itself must stay, as it is the starting point of the next calculation.
    EXPECT_EQ(text_of(league->start_date), "7.4.2015");
    EXPECT_EQ(text_of(league->preferred_start_date), "1.4.2015");
    std::vector<LEAGUE_EVENT*> spring = live_events(LEAGUE_EVENT_SPRING_TRAINING_BEGINS);
    ASSERT_EQ(spring.size(), 1u);
    // Spring training begins 30 days before opening day: 7 April back to 8 March.
    EXPECT_EQ(text_of(spring[0]->start_date), "8.3.2015");
    EXPECT_STREQ(spring[0]->name.c_str(), "2015 Spring Training Begins");
    EXPECT_EQ(world->league_events.count, 2) << "the new event takes the old one's slot";
    // The other league's event was added second and must survive, since the search goes by league
    // as well as type.
    auto* other = static_cast<LEAGUE_EVENT*>(world->league_events.get(1));
    EXPECT_EQ(other->deleted, 0);

    // On the preferred weekday already: opening day is the preferred day.
    league->preferred_start_date = date_of(1, 4, 2014);
    league->set_start_date();
    EXPECT_EQ(text_of(league->start_date), "1.4.2014");
    // Without the rule the preferred date is kept whatever its weekday.
    league->rules_schedule_force_start_day = 0;
    league->preferred_start_date = date_of(1, 4, 2015);
    league->set_start_date();
    EXPECT_EQ(text_of(league->start_date), "1.4.2015");
}

TEST_F(StartDate, AWeekdayOutsideTheWeekKeepsThePreferredDate)
{
    // Weekdays run from 1 to 7. The values lie just below and above that range, plus the largest a
    // uint16_t holds; none may shift the date.
    for (uint16_t weekday : {0, 8, 9, 65535}) {
        league->rules_schedule_preferred_start_day = weekday;
        league->set_start_date();
        EXPECT_EQ(text_of(league->start_date), "1.4.2015") << weekday;
    }
}

TEST_F(StartDate, SpringTrainingAlreadyUnderWayIsDeletedAndNotMadeAgain)
{
    world->add_event(date_of(2, 3, 2015), LEAGUE_EVENT_SPRING_TRAINING_BEGINS, 4, "old");
    // The new spring-training day would be 8 March, which is today. An event is made only for a
    // day still to come, so the old one is deleted without a replacement.
    world->current_date = date_of(8, 3, 2015);  // the new day itself has come
    league->set_start_date();
    EXPECT_TRUE(live_events(LEAGUE_EVENT_SPRING_TRAINING_BEGINS).empty());
    // The deleted event keeps its place in the list, hence a count of 1 with no live event.
    EXPECT_EQ(world->league_events.count, 1);
}

TEST_F(StartDate, OnlyALeagueThatHadASpringTrainingEventGetsOne)
{
    // No event exists yet, and the call must not create the first one.
    league->set_start_date();
    EXPECT_TRUE(live_events(LEAGUE_EVENT_SPRING_TRAINING_BEGINS).empty());

    // A deleted one still counts, and its slot is reused.
    world->add_event(date_of(2, 3, 2015), LEAGUE_EVENT_SPRING_TRAINING_BEGINS, 4, "old");
    // The flag is set by hand, as if the event had been removed earlier.
    static_cast<LEAGUE_EVENT*>(world->league_events.get(0))->deleted = 1;
    league->set_start_date();
    std::vector<LEAGUE_EVENT*> spring = live_events(LEAGUE_EVENT_SPRING_TRAINING_BEGINS);
    ASSERT_EQ(spring.size(), 1u);
    EXPECT_EQ(text_of(spring[0]->start_date), "8.3.2015");
}

TEST_F(StartDate, EventsAreLeftAloneOnceTheSeasonRunsOrWhileADatabaseIsMade)
{
    world->add_event(date_of(2, 3, 2015), LEAGUE_EVENT_SPRING_TRAINING_BEGINS, 4, "old");
    auto* old = static_cast<LEAGUE_EVENT*>(world->league_events.get(0));

    // Once the season runs, opening day is still recalculated, but the spring-training event keeps
    // its date and flag.
    league->league_state = LEAGUE_STATE_REGULAR_SEASON;
    league->set_start_date();
    EXPECT_EQ(text_of(league->start_date), "7.4.2015");
    EXPECT_EQ(old->deleted, 0);
    EXPECT_EQ(text_of(old->start_date), "2.3.2015");

    league->league_state = LEAGUE_STATE_PRESEASON;
    // A different preferred date makes the second call's effect visible: the start date changes to
    // 1 April 2014 while the event does not.
    league->preferred_start_date = date_of(1, 4, 2014);
    DATABASE other("Other.lg");
    creation_database = &other;
    league->set_start_date();
    // Cleared before the local database goes out of scope, so that the global does not outlive
    // what it points at.
    creation_database = nullptr;
    EXPECT_EQ(text_of(league->start_date), "1.4.2014");
    EXPECT_EQ(old->deleted, 0);
    EXPECT_STREQ(old->name.c_str(), "old");
}

}  // namespace
