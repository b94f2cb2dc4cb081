/*
 * Runs create_offseason_events() on a league in a small world built afresh for each test, then
 * checks the posted events and the dates left in the league. Events are compared as day offsets
 * from the world's current date, which lets an expected calendar be read against the steps that
 * build it. The cases cover a top league, a league with a parent, the market rules, a late
 * offseason and the all-star shift. The fixture swaps the global current_database and one test
 * swaps the trace globals, so both put the old values back.
 */
#include "model/season/league_offseason.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/league_event.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"
#include "platform/kelm_string.h"
#include "platform/log_file.h"

namespace {

// An event reduced to what the tests compare. The date is held as an offset from today, so 5
// October 2014 plus 57 stands for 1 December.
struct POSTED {
    int32_t type;
    int32_t days_after_today;
    std::string text;
    bool operator==(const POSTED& other) const
    {
        return type == other.type && days_after_today == other.days_after_today && text == other.text;
    }
};

// Lets a failed comparison print readable events, such as {4, T+57, "Rule 5 Draft"}.
std::ostream& operator<<(std::ostream& out, const POSTED& posted)
{
    return out << "{" << posted.type << ", T+" << posted.days_after_today << ", \"" << posted.text << "\"}";
}

// The season 2014 of a top league ends on 5 October 2014 (T).
class LeagueOffseason : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The global must not keep pointing at this fixture's database once the fixture is gone,
        // so TearDown() restores the saved pointer.
        saved_database = current_database;
        database.world = new WORLD(&database);
        world = database.world;
        // The arguments are month, year, day.
        world->current_date.set_date(10, 2014, 5);
        current_database = &database;
        // Rules not set here keep their defaults, and the tests lean on them: the top-league
        // calendar expects arbitration, free agency and the Rule 5 draft without turning them on.
        league = new LEAGUE;
        league->league_id = 1;
        league->league_state = LEAGUE_STATE_PLAYOFFS;
        league->season_year = 2014;
        league->start_date.set_date(4, 2014, 1);
        league->preferred_start_date.set_date(4, 2014, 1);
        // Deliberately a year behind, so that the draft date has to be rolled forward before it is
        // posted.
        league->rule_5_draft_date.set_date(12, 2013, 1);
        league->allstar_date.set_date(7, 2014, 15);
        league->hitter_award_name.set("Outstanding Hitter Award");
        league->pitcher_award_name.set("Outstanding Pitcher Award");
        league->rookie_award_name.set("Newcomer of the Year Award");
        league->defense_award_name.set("Glove Wizard Award");
        world->leagues.add(league);
    }

    void TearDown() override { current_database = saved_database; }

    // The league's live events in list order, dated from today.
    std::vector<POSTED> posted() const
    {
        std::vector<POSTED> list;
        for (int32_t i = 0; i < world->league_events.count; ++i) {
            auto* event = static_cast<const LEAGUE_EVENT*>(world->league_events.get(i));
            // Events marked deleted are left out, which is how replaced leftovers disappear from
            // the result. List order is kept, so comparisons check the order too.
            if (event && !event->deleted && event->league_id == league->league_id)
                list.push_back({event->type, event->start_date.days_since(world->current_date), event->name.c_str()});
        }
        return list;
    }

    // Returns the first live event of the type, or null if there is none; callers check for null
    // before reading its date.
    const LEAGUE_EVENT* find(int32_t type) const
    {
        for (int32_t i = 0; i < world->league_events.count; ++i) {
            auto* event = static_cast<const LEAGUE_EVENT*>(world->league_events.get(i));
            if (event && !event->deleted && event->league_id == league->league_id && event->type == type)
                return event;
        }
        return nullptr;
    }

    DATABASE database{"Offseason.lg"};
    DATABASE* saved_database = nullptr;
    WORLD* world = nullptr;
    LEAGUE* league = nullptr;
};

TEST_F(LeagueOffseason, TopLeagueCalendarRunsOffsetAfterOffset)
{
    league->rules_spring_training = 1;
    // 1 April 2015 is a Wednesday, so forcing a Tuesday moves opening day to 7 April.
    league->rules_schedule_force_start_day = 1;
    league->rules_schedule_preferred_start_day = 3;  // Tuesday
    // Left over from the season: replaced, not kept beside the new ones.
    world->add_event(world->current_date, LEAGUE_EVENT_ALL_STAR_GAME, 1, "All-Star Game");
    world->add_event(world->current_date, LEAGUE_EVENT_HITTER_AWARD, 1, "old");
    // Same type and day but another league, to show that clearing goes by league as well as by
    // type.
    world->add_event(world->current_date, LEAGUE_EVENT_HITTER_AWARD, 2, "another league's");
    create_offseason_events(league, world);

    // Opening day 7 April 2015 is 184 days after T; preseason 60 days
    // before, spring training 30 days after that.
    const std::vector<POSTED> expected = {
        {16, 1, "Playoffs are over, the Offseason starts"},
        {25, 11, "Glove Wizard Award announced"},
        {24, 12, "Newcomer of the Year Award announced"},
        {21, 13, "Manager of the Year Award announced"},
        {23, 14, "Outstanding Pitcher Award announced"},
        {22, 15, "Outstanding Hitter Award announced"},
        {8, 22, "Salary Arbitration Hearings"},
        {17, 25, "Eligible Players file for free agency"},
        {18, 45, "Winter Meetings start"},
        {19, 49, "Winter Meetings end"},
        {4, 57, "Rule 5 Draft"},
        {10, 124, "Preseason begins"},
        {11, 154, "Spring Training begins"},
        {12, 184, "Regular Season begins"},
    };
    EXPECT_EQ(posted(), expected);
    // Another league's events stay.
    EXPECT_EQ(world->find_event(2, LEAGUE_EVENT_HITTER_AWARD)->deleted, 0);

    // The Rule 5 draft of December 2013 is held on 1 December 2014; the
    // league keeps next year's date.
    const LEAGUE_EVENT* rule5 = find(LEAGUE_EVENT_RULE_5_DRAFT);
    ASSERT_NE(rule5, nullptr);
    EXPECT_EQ(rule5->start_date.year, 2014);
    EXPECT_EQ(rule5->start_date.month, 12);
    EXPECT_EQ(rule5->start_date.day, 1);
    EXPECT_EQ(league->rule_5_draft_date.year, 2015);
    EXPECT_EQ(league->rule_5_draft_date.month, 12);
    EXPECT_EQ(league->rule_5_draft_date.day, 1);

    // The preferred date only changes year and stays on the 1st; the forced weekday affects
    // start_date alone.
    EXPECT_EQ(league->preferred_start_date.year, 2015);
    EXPECT_EQ(league->preferred_start_date.day, 1);
    EXPECT_EQ(league->start_date.year, 2015);
    EXPECT_EQ(league->start_date.month, 4);
    EXPECT_EQ(league->start_date.day, 7);
    // Opening day moved six days later within the year: so does the
    // all-star game.
    EXPECT_EQ(league->allstar_date.month, 7);
    EXPECT_EQ(league->allstar_date.day, 21);
    EXPECT_EQ(league->allstar_date.year, 2014);
}

TEST_F(LeagueOffseason, MinorLeagueGetsOnlyItsAwards)
{
    // Any nonzero parent makes this a lower league: no rookie or manager award, no market events,
    // and the later awards close up to days 12 and 13. With no forced weekday, opening day is 1
    // April 2015, 178 days ahead.
    league->parent_league_id = 7;
    league->playoffs_disabled = 1;
    create_offseason_events(league, world);
    const std::vector<POSTED> expected = {
        {16, 1, "Offseason starts"},
        {25, 11, "Glove Wizard Award announced"},
        {23, 12, "Outstanding Pitcher Award announced"},
        {22, 13, "Outstanding Hitter Award announced"},
        {10, 118, "Preseason begins"},
        {12, 178, "Regular Season begins"},
    };
    EXPECT_EQ(posted(), expected);
    // The Rule 5 date is not touched.
    EXPECT_EQ(league->rule_5_draft_date.year, 2013);
}

TEST_F(LeagueOffseason, MarketEventsFollowTheRules)
{
    struct CASE {
        uint8_t financials;
        uint16_t fa_years;
        uint16_t arbitration_years;
        uint8_t rule_5;
        std::vector<POSTED> market;  // between the hitter award and the preseason
    };
    // The first row drops arbitration, so filing moves up to day 22. The second has financials
    // off, which cancels the free-agency and arbitration years but not the draft. The third has
    // zero free-agency years, which cancels arbitration too.
    const CASE cases[] = {
        {1, 6, 0, 0,
         {{17, 22, "Eligible Players file for free agency"},
          {18, 42, "Winter Meetings start"},
          {19, 46, "Winter Meetings end"}}},
        {0, 6, 3, 1, {{4, 57, "Rule 5 Draft"}}},
        {1, 0, 3, 0, {}},
    };
    for (const CASE& c : cases) {
        // Each call posts events and moves the preferred and draft dates on by a year, so every
        // case starts again from the same state.
        world->league_events.remove_all();
        league->season_year = 2014;
        league->preferred_start_date.set_date(4, 2014, 1);
        league->rule_5_draft_date.set_date(12, 2013, 1);
        league->rules_financials = c.financials;
        league->rules_fa_minimum_years = c.fa_years;
        league->rules_salary_arbitration_minimum_years = c.arbitration_years;
        league->rules_rule_5 = c.rule_5;
        create_offseason_events(league, world);
        std::vector<POSTED> market;
        for (const POSTED& p : posted())
            if (p.type == 8 || p.type == 17 || p.type == 18 || p.type == 19 || p.type == 4)
                market.push_back(p);
        EXPECT_EQ(market, c.market) << int(c.financials) << " " << c.fa_years << " " << c.arbitration_years;
    }
}

TEST_F(LeagueOffseason, LateOffseasonHasAShortPreseasonAndNoSpringTraining)
{
    // T = 20 February 2015, opening day 1 April 2015 (40 days ahead).
    world->current_date.set_date(2, 2015, 20);
    // The rule is on, so a missing spring training can only come from the date check: the
    // preseason falls on 25 March, and 30 days later is already past opening day.
    league->rules_spring_training = 1;
    create_offseason_events(league, world);
    EXPECT_EQ(find(LEAGUE_EVENT_SPRING_TRAINING_BEGINS), nullptr);
    const LEAGUE_EVENT* preseason = find(LEAGUE_EVENT_PRESEASON_BEGINS);
    ASSERT_NE(preseason, nullptr);
    EXPECT_EQ(league->start_date.days_since(preseason->start_date), 7);
}

TEST_F(LeagueOffseason, AllStarDateMovesWithOpeningDayAndIsLogged)
{
    struct CASE {
        uint8_t force;
        uint16_t weekday;
        uint8_t allstar_game;
        int expected_day;
    };
    // 1 April 2014 and 2015 are a Tuesday and a Wednesday.
    const CASE cases[] = {
        {1, 3, 1, 21},  // opening day six days later: 15 -> 21 July
        {0, 3, 1, 15},  // 1 April both years: the same date
        {1, 3, 0, 15},  // no all-star game: untouched
    };
    const bool saved_trace = gs_trace_mode;
    DEBUG_STREAM* saved_stream = gs_trace_stream;
    // Tracing is on with no stream, and the test reads the logged line back from gs_startup_log.
    gs_trace_mode = true;
    gs_trace_stream = nullptr;
    for (const CASE& c : cases) {
        // Emptied for each case so that a line from an earlier one cannot satisfy the search.
        gs_startup_log.set("");
        league->preferred_start_date.set_date(4, 2014, 1);
        league->start_date.set_date(4, 2014, 1);
        league->allstar_date.set_date(7, 2014, 15);
        league->rules_schedule_force_start_day = c.force;
        league->rules_schedule_preferred_start_day = c.weekday;
        league->allstar_game = c.allstar_game;
        create_offseason_events(league, world);
        EXPECT_EQ(league->allstar_date.day, c.expected_day);
        const std::string log = gs_startup_log.c_str();
        // Only the case that really shifts the date has its log line checked.
        if (c.force && c.allstar_game) {
            EXPECT_NE(log.find("create_offseason_events: Next year start_date = 04/07/2015, old start_date = "
                               "04/01/2014. ASG date moved from 07/15/2014 to 07/21/2014"),
                      std::string::npos)
                << log;
        }
    }
    // These globals outlive the test, so later tests must find them as they were.
    gs_trace_mode = saved_trace;
    gs_trace_stream = saved_stream;
    gs_startup_log.set("");
}

}  // namespace
