#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <utility>
#include <vector>

#include "model/league/league_event.h"
#include "model/league/league_value.h"
#include "model/player/free_agency_day.h"
#include "model/player/player.h"
#include "model/player/player_sub_records.h"
#include "model/player/stat_records.h"
#include "model/player/stats_test_league.h"
#include "model/player/test_player.h"
#include "platform/game_random.h"
#include "platform/number_texts.h"

namespace {

// League 5 of season 2013 on 14 August 2013 with teams 1 and 2; the player
// is a 28-year-old shortstop of team 1 without events or components.
class PlayerMorale : public StatsTestLeague {
protected:
    void SetUp() override
    {
        StatsTestLeague::SetUp();
        database.world->current_date.day = 14;
        database.world->current_date.month = 8;
        database.world->current_date.year = CURRENT_YEAR;
        player.id = 77;
        player.position = 6;
        player.age = 28;
        player.team_id = 1;
        player.league_id = LEAGUE_ID;
        player.organization_id = 1;
    }
    void TearDown() override
    {
        set_random_script(nullptr, 0);
        StatsTestLeague::TearDown();
    }

    void add_event(int32_t kind, int16_t points, int32_t days_ago)
    {
        auto* event = new PLAYER_EVENT;
        event->date = database.world->current_date;
        event->date.subtract_days(days_ago);
        event->kind = uint8_t(kind);
        event->points = points;
        player.events.add(event);
    }
    int32_t count_events(int32_t kind) const
    {
        int32_t n = 0;
        for (int32_t i = 0; i < player.events.count; ++i)
            n += static_cast<const PLAYER_EVENT*>(player.events.get(i))->kind == kind;
        return n;
    }
    void add_samples(PTRARRAY& list, int32_t code, std::initializer_list<int32_t> values)
    {
        for (int32_t v : values) {
            auto* sample = new LEAGUE_VALUE;
            sample->position_class = uint8_t(code);
            sample->value = v;
            list.add(sample);
        }
    }

    PLAYER player;
};

using PlayerMoraleComputation = PlayerMorale;

TEST_F(PlayerMoraleComputation, ComponentsAndEventsMakeTheMoraleWithinItsLimits)
{
    EXPECT_EQ(player.compute_morale(), 50);

    struct CASE {
        int16_t general, transactions, team, own, role, event_points;
        int32_t morale;
    };
    const CASE cases[] = {
        {0, 100, 50, 0, 0, 0, 65},
        {0, 0, 0, 0, 1000, 0, 60},         // the role component counts a tenth
        {0, 0, 0, 0, 0, -100, 40},         // the events' points count
        {0, -500, -500, 0, 0, 0, 1},       // never below 1
        {600, 500, 0, 0, 0, 0, 100},       // never above 100
        {0, 0, 0, 0, 0, 5, 50},            // cut, not rounded: 50.5
    };
    for (const CASE& c : cases) {
        PLAYER p;
        p.morale = c.general;
        p.morale_team_transactions = c.transactions;
        p.morale_team_performance = c.team;
        p.morale_player_performance = c.own;
        p.morale_player_role = c.role;
        auto* event = new PLAYER_EVENT;
        event->points = c.event_points;
        p.events.add(event);
        EXPECT_EQ(p.compute_morale(), c.morale) << c.transactions << " " << c.role << " " << c.event_points;
    }
}

TEST_F(PlayerMoraleComputation, OnlyComputingTheMoraleClampsTheComponentsAndTheyStayClamped)
{
    player.morale_team_transactions = 900;
    player.morale_team_performance = -700;
    player.morale_player_performance = 501;
    player.morale_player_role = -6000;
    const PLAYER& read_only = player;
    // (500 + 500 - 500 + 500 - 500) / 10
    EXPECT_EQ(read_only.compute_morale(), 50);
    EXPECT_EQ(player.morale_team_transactions, 900);  // the const form stores nothing

    EXPECT_EQ(player.compute_morale(), 50);
    EXPECT_EQ(player.morale_team_transactions, 500);
    EXPECT_EQ(player.morale_team_performance, -500);
    EXPECT_EQ(player.morale_player_performance, 500);
    EXPECT_EQ(player.morale_player_role, -5000);

    // An event moves a clamped component on from its limit, unclamped.
    player.add_morale_event(21);
    EXPECT_EQ(player.morale_team_transactions, 1000);
    EXPECT_EQ(player.compute_morale(), 50);
    EXPECT_EQ(player.morale_team_transactions, 500);
}

TEST_F(PlayerMoraleComputation, EachComponentBeyondItsLimitIsClampedAndTheOthersStayAsTheyWere)
{
    enum { NONE = -1, TRANSACTIONS, TEAM, OWN, ROLE };
    struct CHANGE {
        int32_t component;
        int16_t value, stored;
    };
    struct CASE {
        CHANGE first, second;
    };
    // A value at its limit, or just inside it, is kept as it stands.
    const CASE cases[] = {
        {{TRANSACTIONS, 501, 500}, {NONE, 0, 0}},
        {{TRANSACTIONS, -501, -500}, {NONE, 0, 0}},
        {{TRANSACTIONS, 500, 500}, {NONE, 0, 0}},
        {{TEAM, 32767, 500}, {NONE, 0, 0}},
        {{TEAM, -32768, -500}, {NONE, 0, 0}},
        {{TEAM, -500, -500}, {NONE, 0, 0}},
        {{OWN, 700, 500}, {NONE, 0, 0}},
        {{OWN, -501, -500}, {NONE, 0, 0}},
        {{OWN, 499, 499}, {NONE, 0, 0}},
        {{ROLE, 5001, 5000}, {NONE, 0, 0}},
        {{ROLE, -5001, -5000}, {NONE, 0, 0}},
        {{ROLE, -5000, -5000}, {NONE, 0, 0}},
        // Two at once: each is clamped, not only the first one found.
        {{TRANSACTIONS, -700, -500}, {ROLE, 6000, 5000}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first.component << " " << c.first.value << " " << c.second.component);
        PLAYER p;
        p.morale_team_transactions = 10;
        p.morale_team_performance = -20;
        p.morale_player_performance = 30;
        p.morale_player_role = -40;
        int16_t* parts[] = {&p.morale_team_transactions, &p.morale_team_performance, &p.morale_player_performance,
                            &p.morale_player_role};
        // Those not set beyond a limit stay as they were.
        int16_t expected[] = {10, -20, 30, -40};
        for (const CHANGE& change : {c.first, c.second}) {
            if (change.component != NONE) {
                *parts[change.component] = change.value;
                expected[change.component] = change.stored;
            }
        }
        const int32_t read_only = std::as_const(p).compute_morale();
        EXPECT_EQ(p.compute_morale(), read_only);
        for (int32_t i = 0; i < 4; ++i)
            EXPECT_EQ(*parts[i], expected[i]) << "component " << i;
    }
}

using PlayerMoraleEvents = PlayerMorale;

TEST_F(PlayerMoraleEvents, EachKindMovesItsComponentByItsAmount)
{
    enum { TEAM, TRANSACTIONS, OWN };
    struct CASE {
        int32_t kind, winner, loyalty, age, start, component, expected;
    };
    const CASE cases[] = {
        {8, 120, 0, 28, 0, TEAM, 160},
        {9, 121, 0, 28, 0, TEAM, 110},           // W / 2 in integers
        {10, 120, 0, 28, 0, TEAM, -160},
        {11, 0, 0, 28, 0, TEAM, 200},
        {12, 99, 0, 28, 0, TEAM, 14},
        {13, 100, 0, 28, 320, TEAM, 290},        // above 300 after the loss: a second loss
        {13, 100, 0, 28, 310, TEAM, 295},
        {14, 50, 0, 28, 0, TEAM, 15},
        {15, 50, 0, 28, 0, TEAM, -35},
        {16, 50, 0, 28, 0, TRANSACTIONS, 30},
        {17, 50, 0, 28, 0, TRANSACTIONS, -30},
        {18, 50, 0, 28, 0, TRANSACTIONS, -150},
        {19, 50, 0, 28, 0, TRANSACTIONS, 150},
        {20, 0, 0, 28, 0, TRANSACTIONS, -65},
        {21, 0, 0, 28, 0, TRANSACTIONS, 500},
        {22, 0, 100, 28, 0, TRANSACTIONS, -225},  // A = 1.5 at 28
        {22, 0, 100, 24, 0, TRANSACTIONS, -45},   // A = 0.3
        {22, 0, 100, 21, 0, TRANSACTIONS, 0},     // A never below 0
        {23, 0, 100, 28, 0, TRANSACTIONS, 150},
        {24, 0, 0, 28, 0, TRANSACTIONS, -500},
        {25, 0, 200, 28, 0, TRANSACTIONS, 400},
        {26, 0, 101, 28, 0, TRANSACTIONS, -149},
        {29, 0, 0, 28, 0, OWN, 20},
        {30, 0, 0, 28, 0, OWN, 70},
        {31, 0, 0, 28, 0, OWN, 150},
        {32, 0, 0, 28, 0, OWN, 50},
        {36, 0, 0, 28, 0, TEAM, 0},               // no such kind
        {0, 0, 0, 28, 0, TEAM, 0},
    };
    for (const CASE& c : cases) {
        PLAYER p;
        p.personality_play_for_winner = uint8_t(c.winner);
        p.personality_loyalty = uint8_t(c.loyalty);
        p.age = uint8_t(c.age);
        int16_t* fields[] = {&p.morale_team_performance, &p.morale_team_transactions, &p.morale_player_performance};
        *fields[c.component] = int16_t(c.start);
        p.add_morale_event(c.kind);
        EXPECT_EQ(*fields[c.component], c.expected) << "kind " << c.kind << " age " << c.age;
        EXPECT_EQ(p.events.count, 0) << "kind " << c.kind;
    }
}

TEST_F(PlayerMoraleEvents, RosterMovesLeaveInitialRosterPlayersAndDraftDaysAlone)
{
    player.personality_loyalty = 0;
    player.roster_days_spare = 30;
    for (int32_t kind : {22, 23, 24, 25}) {
        player.add_morale_event(kind);
        EXPECT_EQ(player.morale_team_transactions, 0) << kind;
    }
    // Waivers ask only about the day.
    player.add_morale_event(26);
    EXPECT_EQ(player.morale_team_transactions, -200);

    player.roster_days_spare = 0;
    player.morale_team_transactions = 0;
    WORLD* world = database.world;
    world->add_event(world->current_date, 1, LEAGUE_ID, "Inaugural Draft");
    LEAGUE_EVENT* event = world->find_event_today(LEAGUE_ID);
    ASSERT_NE(event, nullptr);
    for (int32_t type : {1, 28}) {
        event->type = type;
        for (int32_t kind : {22, 23, 24, 25, 26}) {
            player.add_morale_event(kind);
            EXPECT_EQ(player.morale_team_transactions, 0) << "event type " << type << " kind " << kind;
        }
        // Only roster moves ask about the day: a signing's welcome, a won
        // game's cheer and the trading block count on a draft day as ever.
        player.add_morale_event(21);
        EXPECT_EQ(player.morale_team_transactions, 500) << "event type " << type;
        player.morale_team_performance = 0;
        player.add_morale_event(8);
        EXPECT_EQ(player.morale_team_performance, player.personality_play_for_winner / 2 + 100) << type;
        player.add_morale_event(27);
        EXPECT_LT(player.morale_team_transactions, 500) << "event type " << type;
        player.morale_team_transactions = 0;
    }
    event->type = 5;  // other events do not matter
    player.add_morale_event(23);
    EXPECT_EQ(player.morale_team_transactions, 200);
}

TEST_F(PlayerMoraleEvents, EventKindsAreDatedAndRecentForSixtyDays)
{
    for (int32_t kind : {1, 2, 3, 4, 5, 6}) {
        player.add_morale_event(kind);
        EXPECT_EQ(count_events(kind), 1);
    }
    const auto* last = static_cast<const PLAYER_EVENT*>(player.events.get(5));
    EXPECT_TRUE(last->date.equals(database.world->current_date));
    EXPECT_EQ(last->points, 0);
    EXPECT_EQ(player.compute_morale(), 50);

    struct CASE {
        int32_t days_ago;
        bool recent;
    };
    for (const CASE& c : {CASE{0, true}, CASE{59, true}, CASE{60, false}, CASE{400, false}}) {
        player.events.remove_all();
        add_event(2, 0, c.days_ago);
        EXPECT_EQ(player.has_recent_morale_event(2), c.recent) << c.days_ago;
        EXPECT_FALSE(player.has_recent_morale_event(1));
    }
}

TEST_F(PlayerMoraleEvents, StorylineFineCountsAgainstLoyaltyToHisOrganisation)
{
    // No seasons with team 1: loyalty round(40 x 1 / 20) = 2, (2 - 100) x 5.
    player.personality_loyalty = 40;
    player.add_morale_event(35);
    ASSERT_EQ(player.events.count, 1);
    EXPECT_EQ(static_cast<const PLAYER_EVENT*>(player.events.get(0))->points, -490);
    EXPECT_EQ(player.compute_morale(), 1);
}

TEST_F(PlayerMoraleEvents, TradingBlockHurtsOnlyAPlayerNotAlreadyDown)
{
    // A preference of 0 for his organisation is not possible here, so the
    // amounts are compared with the preference he has.
    const int32_t preference = player.calc_team_preference(1, false);
    player.add_morale_event(27);
    EXPECT_EQ(player.morale_team_transactions, -(30 + preference / 10));
    player.morale_team_transactions = -300;  // morale 20
    player.add_morale_event(28);
    EXPECT_EQ(player.morale_team_transactions, -300);
    player.morale_team_transactions = -290;  // morale 21
    player.add_morale_event(28);
    EXPECT_EQ(player.morale_team_transactions, -290 - (100 + preference));
}

TEST_F(PlayerMoraleEvents, ComponentsSaturateInsteadOfWrapping)
{
    player.morale_team_transactions = 32700;
    player.add_morale_event(21);
    EXPECT_EQ(player.morale_team_transactions, 32767);
    player.morale_team_transactions = -32700;
    player.personality_play_for_winner = 200;
    player.add_morale_event(18);
    EXPECT_EQ(player.morale_team_transactions, -32768);
    EXPECT_EQ(player.compute_morale(), 1);
}

// A losing veteran of a human manager's team before the trading deadline.
class PlayerTradeDemand : public PlayerMorale {
protected:
    void SetUp() override
    {
        PlayerMorale::SetUp();
        team = database.get_team(1);
        CALENDAR_DATE deadline = database.world->current_date;
        deadline.add_days(10);
        database.world->add_event(deadline, 5, LEAGUE_ID, "Trading deadline");
        reset();
    }
    // Every condition of a demand holds.
    void reset()
    {
        team->human_team = 1;
        team->parent_team_id = 0;
        team->standing.g = 50;
        team->standing.pct = 0.4;
        league->rules_trading = 1;
        player.events.remove_all();
        player.batting_lines.remove_all();
        player.morale_team_performance = 0;
        player.team_id = 1;
        player.contract.current_year = 0;
        player.contract_extension.years = 0;
        player.personality_play_for_winner = 150;
        player.personality_loyalty = 0;
        player.mlb_service_years = 6;
        player.contract.years = 3;
        player.morale_team_transactions = -500;  // morale 1
    }
    bool demands_after_loss(int32_t draw)
    {
        const int32_t before = count_events(2);
        set_random_script(&draw, 1);
        player.add_morale_event(13);
        set_random_script(nullptr, 0);
        return count_events(2) > before;
    }

    TEAM* team = nullptr;
};

TEST_F(PlayerTradeDemand, ADrawBelowHisWillToWinMakesHimDemandATradeOnceInSixtyDays)
{
    EXPECT_FALSE(demands_after_loss(32767));  // draws 3000
    EXPECT_TRUE(demands_after_loss(0));       // draws 1
    EXPECT_FALSE(demands_after_loss(0));      // he demanded one today
    player.events.remove_all();
    add_event(2, 0, 60);
    EXPECT_TRUE(demands_after_loss(0));
}

TEST_F(PlayerTradeDemand, EveryConditionMustHold)
{
    struct CASE {
        const char* name;
        void (*change)(PLAYER&, TEAM&, LEAGUE&);
    };
    const CASE cases[] = {
        {"computer team", [](PLAYER&, TEAM& t, LEAGUE&) { t.human_team = 0; }},
        {"affiliate", [](PLAYER&, TEAM& t, LEAGUE&) { t.parent_team_id = 2; }},
        {"morale 33", [](PLAYER& p, TEAM&, LEAGUE&) { p.morale_team_transactions = -150; }},
        {"will to win 100", [](PLAYER& p, TEAM&, LEAGUE&) { p.personality_play_for_winner = 100; }},
        {"40 games", [](PLAYER&, TEAM& t, LEAGUE&) { t.standing.g = 40; }},
        {"winning .450", [](PLAYER&, TEAM& t, LEAGUE&) { t.standing.pct = 0.450; }},
        {"loyal", [](PLAYER& p, TEAM&, LEAGUE&) {
             p.personality_loyalty = 200;  // five seasons: loyalty 60
             for (int16_t year = 2008; year < 2013; ++year) {
                 auto* line = new BASIC_BATTING_STATS;
                 line->team_id = 1;
                 line->split_id = 1;
                 line->year = year;
                 p.batting_lines.add(line);
             }
         }},
        {"5 years", [](PLAYER& p, TEAM&, LEAGUE&) { p.mlb_service_years = 5; }},
        {"last contract year", [](PLAYER& p, TEAM&, LEAGUE&) { p.contract.current_year = 2; }},
        {"no trades", [](PLAYER&, TEAM&, LEAGUE& l) { l.rules_trading = 0; }},
        {"no team", [](PLAYER& p, TEAM&, LEAGUE&) { p.team_id = 0; }},
    };
    for (const CASE& c : cases) {
        reset();
        c.change(player, *team, *league);
        EXPECT_FALSE(demands_after_loss(0)) << c.name;
    }
    // An extension stands for the contract years left.
    reset();
    player.contract.current_year = 2;
    player.contract_extension.years = 2;
    EXPECT_TRUE(demands_after_loss(0));
}


using LeagueGrading = PlayerMorale;

TEST_F(LeagueGrading, ReferenceBandsPlaceAValueWithBordersInTheLowerBand)
{
    struct CASE {
        int32_t value, reference, level, grade;
    };
    const CASE cases[] = {
        {700, 1000, 0, 20},   // the border of bands 0 and 1
        {701, 1000, 1, 0},
        {750, 1000, 1, 10},
        {960, 1000, 3, 20},
        {1000, 1000, 4, 7},   // 40 of 110 in 20 steps: 7.27
        {1400, 1000, 7, 20},
        {1720, 1000, 7, 2},   // above every band: (1720 - 1320) / 200
        {840, 0, 0, 20},      // reference 0 counts as 1200
        {840, -5, 0, 20},     // so does a damaged one
        {-40, 1000, 0, 0},    // a value below 0 counts as 0
        {1, 1, 0, 20},        // a tiny reference
        {2, 1, 7, 0},
    };
    for (const CASE& c : cases) {
        int32_t level = -1, grade = -1;
        rate_value_against_reference(c.value, c.reference, &level, &grade);
        EXPECT_EQ(level, c.level) << c.value << " of " << c.reference;
        EXPECT_EQ(grade, c.grade) << c.value << " of " << c.reference;
    }
}

TEST_F(LeagueGrading, FiveSamplesUseTheReferenceAndSixThePercentile)
{
    league->position_value_avg[6] = 1000;
    league->position_value_avg[10] = 1000;
    add_samples(league->league_values_current, 6, {100, 200, 300, 400, 500});
    add_samples(league->league_values_current, 5, {350, 350, 350});  // another position
    int32_t level = -1, grade = -1;
    LEAGUE::grade_rating_for_position(LEAGUE_ID, 350, 6, &level, &grade);
    EXPECT_EQ(level, 0);
    EXPECT_EQ(grade, 10);

    // 100 x (3 + 0.5) / 6 - 7 = 51.33: level round(3.59) = 4, grade
    // round(20 x (58.33 - 57.14) / 14.29) = 2.
    add_samples(league->league_values_current, 6, {600});
    LEAGUE::grade_rating_for_position(LEAGUE_ID, 350, 6, &level, &grade);
    EXPECT_EQ(level, 4);
    EXPECT_EQ(grade, 2);
    // Below the lowest sample: 100 x 50 / (100 x 6) - 7 = 1.33.
    LEAGUE::grade_rating_for_position(LEAGUE_ID, 50, 6, &level, &grade);
    EXPECT_EQ(level, 0);
    EXPECT_EQ(grade, 12);
    // Far above the top: level 7 with 20 added to the grade.
    LEAGUE::grade_rating_for_position(LEAGUE_ID, 10000, 6, &level, &grade);
    EXPECT_EQ(level, 7);
    EXPECT_GE(grade, 20);

    // The pure-rating twin reads its own samples and reference.
    league->position_potential_ref[6] = 500;
    LEAGUE::grade_rating_for_ratings(LEAGUE_ID, 350, 6, &level, &grade);
    EXPECT_EQ(level, 0);
    EXPECT_EQ(grade, 20);
}

TEST_F(LeagueGrading, ClosersAreGradedAsRelieversAndUnknownLeaguesInTheMiddle)
{
    league->position_value_avg[12] = 1000;
    add_samples(league->league_values_current, 12, {100, 200, 300, 400, 500, 600});
    int32_t level = -1, grade = -1, level12 = -1, grade12 = -1;
    LEAGUE::grade_rating_for_position(LEAGUE_ID, 350, 13, &level, &grade);
    LEAGUE::grade_rating_for_position(LEAGUE_ID, 350, 12, &level12, &grade12);
    EXPECT_EQ(level, level12);
    EXPECT_EQ(grade, grade12);
    EXPECT_EQ(level, 4);

    for (int32_t id : {0, 99}) {
        LEAGUE::grade_rating_for_position(id, 350, 6, &level, &grade);
        EXPECT_EQ(level, 4);
        EXPECT_EQ(grade, 10);
        LEAGUE::grade_rating_for_ratings(id, 350, 6, &level, &grade);
        EXPECT_EQ(level, 4);
        EXPECT_EQ(grade, 10);
    }
    // Codes outside the table have no samples and no reference.
    LEAGUE::grade_rating_for_position(LEAGUE_ID, 840, 200, &level, &grade);
    EXPECT_EQ(level, 0);
    EXPECT_EQ(grade, 20);
}

TEST_F(LeagueGrading, SamplesThatCannotPlaceTheValueFallBackToTheReference)
{
    league->position_value_avg[6] = 1000;
    struct CASE {
        const char* name;
        std::initializer_list<int32_t> samples;
        int32_t value, level, grade;
    };
    const CASE cases[] = {
        {"top sample 0", {0, 0, 0, 0, 0, 0}, 0, 0, 0},
        {"top sample 3", {0, 0, 0, 0, 3, 3}, 3, 0, 0},
        {"lowest sample 0", {0, 10, 20, 30, 40, 50}, -5, 0, 0},
        {"negative samples", {-50, -40, -30, -20, -10, -5}, -60, 0, 0},
    };
    for (const CASE& c : cases) {
        league->league_values_current.remove_all();
        add_samples(league->league_values_current, 6, c.samples);
        int32_t level = -1, grade = -1;
        LEAGUE::grade_rating_for_position(LEAGUE_ID, c.value, 6, &level, &grade);
        EXPECT_EQ(level, c.level) << c.name;
        EXPECT_EQ(grade, c.grade) << c.name;
    }
}

// Within a free-agency day the samples are kept in order: every value
// grades as one pass over them grades it, at and between duplicates, below
// the lowest and above the top, for closers and codes without samples, and
// a sample added within the day is counted.
TEST_F(LeagueGrading, TheDaysKeptOrderGradesEveryValueAsThePassOverTheSamples)
{
    league->position_value_avg[6] = 1000;
    league->position_value_avg[10] = 1000;
    league->position_value_avg[12] = 800;
    add_samples(league->league_values_current, 6, {500, 100, 300, 300, -20, 900, 300, 700});
    add_samples(league->league_values_current, 12, {400, 200, 600, 200, 800, 1000, 50});
    add_samples(league->league_values_current, 5, {350, 350, 350, 350, 350, 350, 350});
    const int32_t values[] = {-100, -20, 0, 99, 100, 101, 299, 300, 301, 650, 900, 901, 1400, 5000};
    const int32_t codes[] = {6, 12, 13, 7, 300};
    constexpr size_t CASES = std::size(values) * std::size(codes);
    auto grade_all = [&](int32_t (&out)[2][CASES]) {
        size_t i = 0;
        for (int32_t code : codes)
            for (int32_t value : values) {
                LEAGUE::grade_rating_for_position(LEAGUE_ID, value, code, &out[0][i], &out[1][i]);
                ++i;
            }
    };
    int32_t before[2][CASES] = {};
    int32_t after[2][CASES] = {};
    grade_all(before);
    add_samples(league->league_values_current, 6, {300, 1200});
    grade_all(after);
    league->league_values_current.remove_all();
    add_samples(league->league_values_current, 6, {500, 100, 300, 300, -20, 900, 300, 700});
    add_samples(league->league_values_current, 12, {400, 200, 600, 200, 800, 1000, 50});
    add_samples(league->league_values_current, 5, {350, 350, 350, 350, 350, 350, 350});

    FREE_AGENCY_DAY day;
    int32_t kept[2][CASES] = {};
    grade_all(kept);
    for (size_t i = 0; i < CASES; ++i) {
        EXPECT_EQ(kept[0][i], before[0][i]) << i;
        EXPECT_EQ(kept[1][i], before[1][i]) << i;
    }
    add_samples(league->league_values_current, 6, {300, 1200});
    grade_all(kept);
    for (size_t i = 0; i < CASES; ++i) {
        EXPECT_EQ(kept[0][i], after[0][i]) << i;
        EXPECT_EQ(kept[1][i], after[1][i]) << i;
    }
}

// The managers' step keeps the samples in order as a free-agency day does;
// a later scope of either kind reads samples rebuilt in between, though
// they keep their count, and so does a scope in which the league's values
// are rebuilt.
TEST_F(LeagueGrading, ASteadySamplesScopeGradesAsThePassAndTheNextScopeReadsRebuiltSamples)
{
    league->position_value_avg[6] = 1000;
    league->position_value_avg[10] = 1000;
    league->position_value_avg[12] = 800;
    auto fill = [&](int32_t shift) {
        league->league_values_current.remove_all();
        add_samples(league->league_values_current, 6, {500 + shift, 100, 300, 300, -20, 900, 300 + shift, 700});
        add_samples(league->league_values_current, 12, {400, 200 + shift, 600, 200, 800, 1000, 50});
        add_samples(league->league_values_current, 5, {350, 350, 350, 350, 350, 350, 350});
    };
    const int32_t values[] = {-100, -20, 0, 99, 100, 101, 299, 300, 301, 450, 650, 900, 901, 1400, 5000};
    const int32_t codes[] = {6, 12, 13, 7, 300};
    constexpr size_t CASES = std::size(values) * std::size(codes);
    using GRADES = std::array<std::array<int32_t, CASES>, 2>;
    auto grade_all = [&] {
        GRADES out{};
        size_t i = 0;
        for (int32_t code : codes)
            for (int32_t value : values) {
                LEAGUE::grade_rating_for_position(LEAGUE_ID, value, code, &out[0][i], &out[1][i]);
                ++i;
            }
        return out;
    };
    const int32_t shifts[] = {0, 150, -80, 150};
    GRADES passed[std::size(shifts)];
    for (size_t s = 0; s < std::size(shifts); ++s) {
        fill(shifts[s]);
        passed[s] = grade_all();
    }
    ASSERT_NE(passed[0], passed[1]);
    ASSERT_NE(passed[1], passed[2]);

    for (size_t s = 0; s < std::size(shifts); ++s) {
        fill(shifts[s]);
        {
            const STEADY_LEAGUE_SAMPLES step;
            EXPECT_EQ(grade_all(), passed[s]) << s;
            const STEADY_LEAGUE_SAMPLES nested;
            EXPECT_EQ(grade_all(), passed[s]) << s;
        }
        // A free-agency day after the step, and one the step opens, are
        // scopes of their own.
        fill(shifts[(s + 1) % std::size(shifts)]);
        {
            FREE_AGENCY_DAY day;
            EXPECT_EQ(grade_all(), passed[(s + 1) % std::size(shifts)]) << s;
        }
        fill(shifts[s]);
        const STEADY_LEAGUE_SAMPLES step;
        EXPECT_EQ(grade_all(), passed[s]) << s;
        fill(shifts[(s + 2) % std::size(shifts)]);
        FREE_AGENCY_DAY day_in_step;
        EXPECT_EQ(grade_all(), passed[(s + 2) % std::size(shifts)]) << s;
        league->clear_league_values();
        fill(shifts[(s + 3) % std::size(shifts)]);
        EXPECT_EQ(grade_all(), passed[(s + 3) % std::size(shifts)]) << s << " rebuilt within the scope";
    }
}

// The grading lists and the carried answers' epochs (of every keeper of
// them) share one reading of a league's samples: whichever of them looks
// first after the samples moved, the others still find them moved and grade
// as a pass over the samples does; when nothing moved, none of them does.
TEST_F(LeagueGrading, EveryReaderOfTheSamplesSeesThemMoveWhicheverLooksFirst)
{
    league->position_value_avg[6] = 1000;
    add_samples(league->league_values_current, 6, {500, 100, 300, 300, -20, 900, 300, 700});
    auto* moving = static_cast<LEAGUE_VALUE*>(league->league_values_current.get(0));
    const int32_t values[] = {-20, 250, 300, 450, 650, 901, 1400};
    using GRADES = std::array<int32_t, 2 * std::size(values)>;
    auto grade_all = [&] {
        GRADES out{};
        for (size_t i = 0; i < std::size(values); ++i)
            LEAGUE::grade_rating_for_position(LEAGUE_ID, values[i], 6, &out[2 * i], &out[2 * i + 1]);
        return out;
    };
    enum FIRST { GRADES_FIRST, EPOCHS_FIRST, OTHER_EPOCHS_FIRST };
    struct CASE {
        const char* what;
        std::function<void()> change;
        FIRST first;
        bool moves;
    } const cases[] = {
        {"nothing, graded first", [] {}, GRADES_FIRST, false},
        {"nothing, an epoch first", [] {}, EPOCHS_FIRST, false},
        {"a sample's value, graded first", [&] { moving->value += 400; }, GRADES_FIRST, true},
        {"a sample's value, an epoch first", [&] { moving->value -= 400; }, EPOCHS_FIRST, true},
        {"a sample's value, the other epochs first", [&] { moving->value += 400; }, OTHER_EPOCHS_FIRST, true},
        {"a sample added, an epoch first", [&] { add_samples(league->league_values_current, 6, {800}); },
         EPOCHS_FIRST, true},
        {"a sample added, graded first", [&] { add_samples(league->league_values_current, 6, {150}); },
         GRADES_FIRST, true},
        {"the list made again alike, an epoch first",
         [&] {
             std::vector<int32_t> kept;
             for (int32_t i = 0; i < league->league_values_current.count; ++i)
                 kept.push_back(static_cast<LEAGUE_VALUE*>(league->league_values_current.get(i))->value);
             league->league_values_current.remove_all();
             for (int32_t v : kept)
                 add_samples(league->league_values_current, 6, {v});
             moving = static_cast<LEAGUE_VALUE*>(league->league_values_current.get(0));
         },
         EPOCHS_FIRST, false},
    };
    LEAGUE_EPOCHS epochs, other;
    constexpr int32_t CURRENT = LEAGUE_EPOCHS::CURRENT;
    for (const CASE& c : cases) {
        uint32_t before[2] = {};
        GRADES previous{};
        {
            FREE_AGENCY_DAY day;
            previous = grade_all();
            before[0] = epochs.of(*league, CURRENT);
            before[1] = other.of(*league, CURRENT);
        }
        c.change();
        const GRADES plain = grade_all();  // outside any scope: a pass over the samples
        ASSERT_EQ(plain != previous, c.moves) << c.what;
        FREE_AGENCY_DAY day;
        GRADES graded{};
        uint32_t now[2] = {};
        if (c.first == GRADES_FIRST)
            graded = grade_all();
        if (c.first == OTHER_EPOCHS_FIRST)
            now[1] = other.of(*league, CURRENT);
        now[0] = epochs.of(*league, CURRENT);
        if (c.first != OTHER_EPOCHS_FIRST)
            now[1] = other.of(*league, CURRENT);
        if (c.first != GRADES_FIRST)
            graded = grade_all();
        EXPECT_EQ(graded, plain) << c.what;
        EXPECT_EQ(now[0] != before[0], c.moves) << c.what;
        EXPECT_EQ(now[1] != before[1], c.moves) << c.what << ": the other epochs";
    }
}

// A grade worked out against the samples kept in order is kept with them
// for its value: asked again while the samples and the code's references
// read as they did (in the next scope too), it is served; a change of the
// samples, of the code's reference or of the top reference of its kind
// grades it afresh, as a pass over the samples does. Another code's
// reference is not read, and two values that share a place grade each as
// its own.
TEST_F(LeagueGrading, AGradeKeptWithTheOrderedSamplesServesWhileItsSamplesAndReferencesStand)
{
    int16_t* references = league->position_value_avg;
    references[6] = 1000;
    references[7] = 900;
    references[10] = 400;
    references[11] = 700;
    references[12] = 800;
    add_samples(league->league_values_current, 6, {500, 100, 300, 300, 900, 300, 700});
    add_samples(league->league_values_current, 11, {400, 600, 650, 700, 800, 1000});
    add_samples(league->league_values_current, 12, {400, 200, 600, 200, 800, 1000, 50});
    add_samples(league->league_values_current, 7, {350, 450, 550});  // too few: graded by the reference
    const int32_t values[] = {-20, 0, 99, 300, 301, 650, 900, 901, 1400, 2000};
    const int32_t codes[] = {6, 7, 11, 12, 13};
    using GRADES = std::array<int32_t, 2 * std::size(values) * std::size(codes)>;
    auto grade_all = [&] {
        GRADES out{};
        size_t i = 0;
        for (int32_t code : codes)
            for (int32_t value : values) {
                LEAGUE::grade_rating_for_position(LEAGUE_ID, value, code, &out[i], &out[i + 1]);
                i += 2;
            }
        return out;
    };
    struct CASE {
        const char* what;
        std::function<void()> change;
        bool served;
    } const cases[] = {
        {"first asked", [] {}, false},
        {"nothing", [] {}, true},
        {"the shortstops' reference", [&] { references[6] = 1300; }, false},
        {"the reference of the too few", [&] { references[7] = 500; }, false},
        {"the batters' top reference", [&] { references[10] = 1200; }, false},
        {"the starters' reference", [&] { references[11] = 300; }, false},
        {"the relievers' reference", [&] { references[12] = 300; }, false},
        {"another code's reference", [&] { references[5] = 2000; }, true},
        {"a sample added", [&] { add_samples(league->league_values_current, 6, {1200}); }, false},
        {"nothing again", [] {}, true},
    };
    for (const CASE& c : cases) {
        c.change();
        const GRADES plain = grade_all();  // outside any scope: a pass over the samples
        const STEADY_LEAGUE_SAMPLES step;
        const uint64_t before = league_grades_worked_out();
        EXPECT_EQ(grade_all(), plain) << c.what;
        EXPECT_EQ(league_grades_worked_out() == before, c.served) << c.what;
        const uint64_t once = league_grades_worked_out();
        EXPECT_EQ(grade_all(), plain) << c.what << ": asked again";
        EXPECT_EQ(league_grades_worked_out(), once) << c.what << ": asked again";
    }
    // 300 and 300 + 1024 share a place: each is graded as the pass grades it.
    const int32_t sharing[] = {300, 1324, 300, 1324};
    int32_t plain[2][std::size(sharing)] = {};
    for (size_t i = 0; i < std::size(sharing); ++i)
        LEAGUE::grade_rating_for_position(LEAGUE_ID, sharing[i], 6, &plain[0][i], &plain[1][i]);
    ASSERT_NE(plain[0][0] * 100 + plain[1][0], plain[0][1] * 100 + plain[1][1]);
    const STEADY_LEAGUE_SAMPLES step;
    for (size_t i = 0; i < std::size(sharing); ++i) {
        int32_t level = -1, grade = -1;
        LEAGUE::grade_rating_for_position(LEAGUE_ID, sharing[i], 6, &level, &grade);
        EXPECT_EQ(level, plain[0][i]) << sharing[i];
        EXPECT_EQ(grade, plain[1][i]) << sharing[i];
    }
}

// The 20-80 scale of a (level, grade).
int32_t scale_20_80(int32_t level, int32_t grade)
{
    return std::min(80, std::max(20, 20 + int32_t(std::lround((grade / 2 + 10 * level) * 0.85))));
}

// A reference against which the value grades as the 20-80 target; 0 when
// none does.
int16_t reference_for(int32_t value, int32_t target)
{
    for (int32_t r = 30000; r >= 1; --r) {
        int32_t level = 0, grade = 0;
        rate_value_against_reference(value, r, &level, &grade);
        if (scale_20_80(level, grade) == target)
            return int16_t(r);
    }
    return 0;
}

class PlayerGrade20To80 : public PlayerMorale {
protected:
    void SetUp() override
    {
        PlayerMorale::SetUp();
        make_test_player(player, TEST_PLAYER_PROFILE{});
        player.internal_batting_ratings_talent.contact = 150;
        player.internal_batting_ratings_talent.power = 150;
        player.copy_ratings_to_listed();
        WORLD_SETTINGS& settings = database.world->settings;
        settings.overall_rating_ai_based = 1;
        settings.overall_rating_all_players = 0;
        settings.show_potential_below_actual = 0;
        settings.complete_scouting = 0;
        player.calc_values(nullptr, &block, false);
    }
    // Current grade from the computer's reference, potential from the
    // pure-rating reference.
    void grade_as(int32_t current, int32_t potential)
    {
        league->position_value_avg[6] = reference_for(block.overall_value, current);
        league->position_potential_ref[6] = reference_for(block.talent_value, potential);
        ASSERT_GT(league->position_value_avg[6], 0);
        ASSERT_GT(league->position_potential_ref[6], 0);
    }

    PLAYER_VALUES block;
};

TEST_F(PlayerGrade20To80, PotentialFollowsTheCurrentGradeWhereItShouldNotShowApart)
{
    ASSERT_GT(block.overall_value, 0);
    ASSERT_GT(block.talent_value, block.overall_value);
    struct CASE {
        int32_t age, current, potential, shown;
    };
    const CASE cases[] = {
        {25, 45, 55, 55},
        {31, 45, 55, 45},  // past 30 a higher potential shows his current grade
        {25, 50, 47, 50},  // 3 below is raised
        {25, 50, 45, 50},  // 5 below too
        {25, 50, 44, 44},  // 6 below stays
    };
    for (const CASE& c : cases) {
        grade_as(c.current, c.potential);
        player.age = uint8_t(c.age);
        EXPECT_EQ(player.get_rating_20_80(LEAGUE_ID, true), c.current) << c.age << " " << c.potential;
        EXPECT_EQ(player.get_rating_20_80(LEAGUE_ID, false), c.shown) << c.age << " " << c.potential;
    }
    // Shown as it is when the world shows potentials below actual ratings.
    grade_as(50, 44);
    database.world->settings.show_potential_below_actual = 1;
    EXPECT_EQ(player.get_rating_20_80(LEAGUE_ID, false), 44);
}

// Within a free-agency day a grade is worked out once, but a signing (club
// and league), a move (position, role) or other rating options ask afresh:
// each gives the grade it gives outside a day, and coming back finds the
// kept one.
TEST_F(PlayerGrade20To80, AFreeAgencyDayKeepsAGradeOnlyForWhatItWasWorkedOutFor)
{
    grade_as(45, 55);
    player.age = 25;
    WORLD_SETTINGS& settings = database.world->settings;
    auto set_state = [&](int32_t state) {
        settings.overall_rating_ai_based = state == 1 ? 0 : 1;
        settings.overall_rating_all_players = state == 2 ? 1 : 0;
        player.position = uint8_t(state == 3 ? 4 : 6);
        player.team_id = state == 4 ? 2 : 1;
        player.league_id = state == 5 ? 0 : LEAGUE_ID;
    };
    constexpr int32_t STATES = 6;
    int32_t expected[STATES][2] = {};
    for (int32_t state = 0; state < STATES; ++state) {
        set_state(state);
        expected[state][0] = player.get_rating_20_80(LEAGUE_ID, true);
        expected[state][1] = player.get_rating_20_80(LEAGUE_ID, false);
    }
    ASSERT_NE(expected[1][0], expected[0][0]);
    ASSERT_NE(expected[3][0], expected[0][0]);

    FREE_AGENCY_DAY day;
    for (int32_t state : {0, 1, 0, 2, 3, 0, 4, 5, 0}) {
        set_state(state);
        EXPECT_EQ(player.get_rating_20_80(LEAGUE_ID, true), expected[state][0]) << state;
        EXPECT_EQ(player.get_rating_20_80(0, false), expected[state][1]) << state;  // 0: the main league
    }
    // Kept: the league's references stand still within the day.
    grade_as(60, 70);
    EXPECT_EQ(player.get_rating_20_80(LEAGUE_ID, true), expected[0][0]);
    {
        FREE_AGENCY_DAY nested;
        EXPECT_EQ(player.get_rating_20_80(LEAGUE_ID, false), expected[0][1]);
    }
    EXPECT_EQ(player.get_rating_20_80(LEAGUE_ID, false), expected[0][1]);
}

// The potential grade is worked out from the current one, so asking for it
// first within a day keeps the current grade too: the one the current
// grade's own asking gives outside a day, under every rating option, and
// kept (the league's references stand still within the day).
TEST_F(PlayerGrade20To80, AskingThePotentialFirstKeepsTheCurrentGradeForTheDay)
{
    struct CASE {
        const char* name;
        int32_t age;
        bool ai_based, all_players, potential_below_actual;
    };
    const CASE cases[] = {
        {"by the computer's reference", 25, true, false, false},
        {"past 30", 31, true, false, false},
        {"by the ratings' reference", 25, false, false, false},
        {"graded among all players", 25, true, true, false},
        {"potential shown below actual", 25, true, false, true},
    };
    WORLD_SETTINGS& settings = database.world->settings;
    // Among all players he is graded as code 10.
    auto grade_all_as = [&](int32_t current, int32_t potential) {
        grade_as(current, potential);
        league->position_value_avg[10] = league->position_value_avg[6];
        league->position_potential_ref[10] = league->position_potential_ref[6];
    };
    for (const CASE& c : cases) {
        grade_all_as(45, 55);
        player.age = uint8_t(c.age);
        settings.overall_rating_ai_based = c.ai_based;
        settings.overall_rating_all_players = c.all_players;
        settings.show_potential_below_actual = c.potential_below_actual;
        const int32_t current = player.get_rating_20_80(LEAGUE_ID, true);
        const int32_t potential = player.get_rating_20_80(LEAGUE_ID, false);
        {
            FREE_AGENCY_DAY day;
            EXPECT_EQ(player.get_rating_20_80(LEAGUE_ID, false), potential) << c.name;
            grade_all_as(60, 70);
            EXPECT_EQ(player.get_rating_20_80(LEAGUE_ID, true), current) << c.name << ": kept with the potential";
        }
        FREE_AGENCY_DAY next_day;
        EXPECT_NE(player.get_rating_20_80(LEAGUE_ID, true), current) << c.name << ": the next day asks again";
    }
}

TEST_F(PlayerGrade20To80, TheNextFreeAgencyDayWorksTheGradesOutAgain)
{
    grade_as(45, 55);
    {
        FREE_AGENCY_DAY day;
        EXPECT_EQ(player.get_rating_20_80(LEAGUE_ID, true), 45);
    }
    grade_as(60, 70);
    FREE_AGENCY_DAY next_day;
    EXPECT_EQ(player.get_rating_20_80(LEAGUE_ID, true), 60);
    EXPECT_EQ(player.get_rating_20_80(LEAGUE_ID, false), 70);
}

// The managers' step keeps only the samples: his grades follow his
// position and the league's references as outside it.
TEST_F(PlayerGrade20To80, ASteadySamplesScopeKeepsNoGrade)
{
    grade_as(45, 55);
    player.age = 25;
    player.position = 4;
    const int32_t at_second = player.get_rating_20_80(LEAGUE_ID, true);
    player.position = 6;
    ASSERT_NE(at_second, 60);
    const STEADY_LEAGUE_SAMPLES step;
    EXPECT_EQ(player.get_rating_20_80(LEAGUE_ID, true), 45);
    EXPECT_EQ(player.get_rating_20_80(LEAGUE_ID, false), 55);
    grade_as(60, 70);
    EXPECT_EQ(player.get_rating_20_80(LEAGUE_ID, true), 60);
    EXPECT_EQ(player.get_rating_20_80(LEAGUE_ID, false), 70);
    player.position = 4;
    EXPECT_EQ(player.get_rating_20_80(LEAGUE_ID, true), at_second);
}

TEST_F(PlayerGrade20To80, GradesStayOnTheScaleAndNeedALeague)
{
    for (int16_t reference : {1, 50, 400, 2000, 30000}) {
        league->position_value_avg[6] = reference;
        league->position_potential_ref[6] = reference;
        for (bool overall : {true, false}) {
            const int32_t g = player.get_rating_20_80(LEAGUE_ID, overall);
            EXPECT_GE(g, 20) << reference;
            EXPECT_LE(g, 80) << reference;
        }
    }
    league->position_value_avg[6] = 1;
    EXPECT_EQ(player.get_rating_20_80(LEAGUE_ID, true), 80);
    league->position_value_avg[6] = 30000;
    EXPECT_EQ(player.get_rating_20_80(0, true), 20);  // the main league

    // A player's own values are left as they were.
    const int16_t own = player.values.overall_value;
    player.get_rating_20_80(LEAGUE_ID, false);
    EXPECT_EQ(player.values.overall_value, own);

    DATABASE empty{"Empty.lg"};
    empty.world = new WORLD(&empty);
    current_database = &empty;
    EXPECT_EQ(player.get_rating_20_80(LEAGUE_ID, true), 0);
    EXPECT_EQ(player.get_rating_20_80(0, false), 0);
    current_database = &database;
}

// A pitcher in a low minor league passes as a starter there but not in the
// top league that grades him: his current grade takes his role's reference,
// his own league's bar only when it is the league grading him, outside a
// free-agency day and within one.
TEST_F(PlayerGrade20To80, APitcherIsGradedAsAStarterByTheBarOfTheLeagueGradingHim)
{
    constexpr int32_t MINOR_ID = 6;
    auto* minor = new LEAGUE;
    minor->league_id = MINOR_ID;
    minor->parent_league_id = LEAGUE_ID;
    minor->league_level = 5;
    database.world->leagues.add(minor);
    league->league_level = 1;
    league->avg_rating_stuff = 100;
    // The lowest pitch rating that makes him a starter in the minor league
    // but not in the top one.
    int32_t found = 0;
    for (int32_t pitch = 10; pitch <= 250 && found == 0; pitch += 5) {
        make_test_player(player, hitter_or_starter_profile(true, uint8_t(pitch)));
        player.league_id = MINOR_ID;
        if (player.rate_as_starting_pitcher(MINOR_ID, false) > 2 &&
            player.rate_as_starting_pitcher(LEAGUE_ID, false) <= 2)
            found = pitch;
    }
    ASSERT_GT(found, 0);
    player.role = 12;
    player.age = 25;
    player.calc_values(nullptr, &block, false);
    league->position_value_avg[12] = reference_for(block.overall_value, 40);
    league->position_value_avg[11] = reference_for(block.overall_value, 60);
    ASSERT_GT(league->position_value_avg[12], 0);
    ASSERT_GT(league->position_value_avg[11], 0);

    EXPECT_EQ(player.get_rating_20_80(MINOR_ID, true), 40);
    EXPECT_EQ(player.get_rating_20_80(LEAGUE_ID, true), 40);
    const int32_t potential = player.get_rating_20_80(MINOR_ID, false);
    {
        FREE_AGENCY_DAY day;
        EXPECT_EQ(player.get_rating_20_80(MINOR_ID, false), potential);
        EXPECT_EQ(player.get_rating_20_80(MINOR_ID, true), 40);
    }
}

using PlayerPopularity = PlayerMorale;

TEST_F(PlayerPopularity, NationalPopularityStepsTowardItsTargetAndNotBelowOne)
{
    // No service, no games, not a first-round pick: the target is 0.
    player.national_pop = 5;
    for (int32_t expected : {4, 3, 2, 1, 1}) {
        player.update_national_popularity();
        EXPECT_EQ(player.national_pop, expected);
    }
    // A player without any popularity takes the target at once.
    struct CASE {
        int32_t pick, popularity;
    };
    for (const CASE& c : {CASE{1, 4}, CASE{2, 3}, CASE{10, 3}, CASE{11, 2}, CASE{20, 2}, CASE{21, 1}}) {
        player.national_pop = 0;
        player.draft_round = 1;
        player.draft_pick = uint8_t(c.pick);
        player.update_national_popularity();
        EXPECT_EQ(player.national_pop, c.popularity) << c.pick;
    }
    // From 1 a higher target moves it one step up.
    player.national_pop = 1;
    player.draft_pick = 1;
    player.update_national_popularity();
    EXPECT_EQ(player.national_pop, 2);
}

TEST_F(PlayerPopularity, ASuspendedPlayerIsDislikedEverywhere)
{
    player.national_pop = 3;
    player.local_pop = 6;
    player.suspension_count = 1;
    player.update_national_popularity();
    EXPECT_EQ(player.national_pop, 7);
    player.update_local_popularity();
    EXPECT_EQ(player.local_pop, 7);

    // Without a team the local popularity is the national one.
    PLAYER free_agent;
    free_agent.national_pop = 4;
    free_agent.update_local_popularity();
    EXPECT_EQ(free_agent.local_pop, 4);
}

TEST_F(PlayerPopularity, PopularitySetByHandIsLeftAlone)
{
    player.popularity_fixed = 1;
    player.national_pop = 5;
    player.local_pop = 2;
    player.suspension_count = 1;
    player.update_national_popularity();
    player.update_local_popularity();
    EXPECT_EQ(player.national_pop, 5);
    EXPECT_EQ(player.local_pop, 2);
}

TEST_F(PlayerPopularity, LocalPopularityStaysWithinTheScaleAndNeverBelowNational)
{
    for (int16_t modifier : {-100, 0, 100}) {
        player.local_popularity_modifier = modifier;
        player.national_pop = 3;
        player.seed1 = 2;  // 2 % 50 is not 1: never below national
        player.update_local_popularity();
        EXPECT_GE(player.local_pop, 3) << modifier;
        EXPECT_LE(player.local_pop, 6) << modifier;
    }
    player.local_popularity_modifier = -100;
    player.seed1 = 51;
    player.update_local_popularity();
    EXPECT_EQ(player.local_pop, 0);
}

TEST_F(PlayerPopularity, LocalPopularityCountsSeasonsAwardsAndTheModifier)
{
    // Seeds that trigger no seed rule, and a leader of 150: everything else
    // cancels out to 0.
    player.seed1 = 4;
    player.seed2 = 3;
    player.personality_leader = 150;
    for (int16_t year = 2010; year <= 2012; ++year) {
        auto* line = new BASIC_BATTING_STATS;
        line->team_id = 1;
        line->league_id = LEAGUE_ID;
        line->split_id = 1;
        line->year = year;
        player.batting_lines.add(line);
    }
    auto* other_team_line = new BASIC_BATTING_STATS;
    other_team_line->team_id = 2;
    other_team_line->split_id = 1;
    player.batting_lines.add(other_team_line);
    struct CASE {
        int32_t award_id, award_team;
        int16_t modifier;
        int32_t local;
    };
    const CASE cases[] = {
        {-1, 0, 0, 0},   // 0.3 from three seasons with his team
        {4, 1, 0, 1},    // + 0.2: 0.5 rounds up
        {6, 1, 0, 0},    // the rookie award adds only the loyalty share, 0 here
        {4, 2, 0, 0},    // won with another team
        {9, 1, 2, 2},    // 0.4 + 2
        {5, 1, 9, 6},    // at most 6
    };
    for (const CASE& c : cases) {
        player.awards.remove_all();
        if (c.award_id >= 0) {
            auto* award = new PLAYER_AWARD;
            award->award_id = uint8_t(c.award_id);
            award->team_id = c.award_team;
            player.awards.add(award);
        }
        player.local_popularity_modifier = c.modifier;
        player.national_pop = 0;
        player.update_local_popularity();
        EXPECT_EQ(player.local_pop, c.local) << c.award_id << " " << c.modifier;
    }
}

TEST_F(PlayerPopularity, LoyaltyWinsOrLosesACityBeforeRoundingAndTheFloors)
{
    // Each case is run twice with the same seeds: at a loyalty for which the
    // seed rule adds nothing (0 with an odd seed2, 50 with an even one) and
    // at the loyalty under test. No lines, so his season's play is 0 and
    // cannot stand in for loyalty. Seeds 5, 8, 3 and 4 trigger no other seed
    // rule but the even seed2's -0.5.
    struct CASE {
        const char* name;
        int32_t seed1, seed2;
        uint8_t loyalty, national;
        int16_t leader, modifier;
        int32_t neutral, local;
    };
    const CASE cases[] = {
        {"odd seed2, loyalty 200: +1.0", 5, 3, 200, 0, 150, 2, 2, 3},
        {"odd seed2, loyalty 100: 2.2 + 0.5 rounds up", 5, 3, 100, 0, 170, 2, 2, 3},
        {"odd seed2, loyalty 40 adds 0.2", 5, 3, 40, 0, 150, 2, 2, 2},
        {"even seed2, loyalty 40: 2.7 - 1.5", 5, 4, 40, 0, 170, 3, 3, 1},
        {"even seed2, loyalty 49 still below 50", 5, 4, 49, 0, 170, 3, 3, 1},
        {"even seed2, seed1 a multiple of 4", 8, 4, 40, 0, 170, 3, 3, 3},
        {"at most 6", 5, 3, 200, 0, 150, 6, 6, 6},
        {"at least 0", 5, 4, 40, 0, 150, -1, 0, 0},
        {"not below national", 5, 4, 40, 2, 170, 1, 3, 2},
        {"below national when seed1 % 50 is 1", 51, 4, 40, 2, 170, 1, 3, 1},
    };
    for (const CASE& c : cases) {
        player.seed1 = c.seed1;
        player.seed2 = c.seed2;
        player.personality_leader = uint8_t(c.leader);
        player.local_popularity_modifier = c.modifier;
        player.national_pop = c.national;
        player.personality_loyalty = c.seed2 % 2 ? 0 : 50;
        player.update_local_popularity();
        EXPECT_EQ(player.local_pop, c.neutral) << c.name;
        player.personality_loyalty = c.loyalty;
        player.update_local_popularity();
        EXPECT_EQ(player.local_pop, c.local) << c.name;
    }

    // Awards with his team add their share of loyalty too: the rookie award
    // L / 200, on top of the odd seed2's L / 200.
    auto* award = new PLAYER_AWARD;
    award->award_id = 6;
    award->team_id = 1;
    player.awards.add(award);
    player.seed1 = 5;
    player.seed2 = 3;
    player.personality_leader = 150;
    player.local_popularity_modifier = 2;
    player.national_pop = 0;
    player.personality_loyalty = 0;
    player.update_local_popularity();
    EXPECT_EQ(player.local_pop, 2);
    player.personality_loyalty = 200;
    player.update_local_popularity();
    EXPECT_EQ(player.local_pop, 4);
}

using PlayerPersonalityType = PlayerMorale;

TEST_F(PlayerPersonalityType, TypesAreTestedInOrderWithTheirBounds)
{
    struct CASE {
        const char* name;
        int32_t loyalty, work, leader, greed, winner, local, type;
    };
    const CASE cases[] = {
        {"captain", 100, 120, 150, 0, 100, 0, 1},
        {"captain at local 7 falls through", 100, 150, 150, 0, 0, 7, 0},
        {"cancer", 20, 59, 20, 120, 100, 0, 2},
        {"cancer works", 20, 60, 20, 150, 100, 0, 3},  // then selfish
        {"selfish", 59, 100, 59, 150, 100, 0, 3},
        {"fan favourite", 101, 150, 100, 99, 100, 4, 5},
        {"fan favourite at loyalty 100", 100, 150, 100, 0, 0, 4, 0},
        {"fan favourite unknown", 101, 150, 100, 40, 40, 3, 4},  // humble instead
        {"humble", 101, 100, 100, 49, 49, 6, 4},
        {"humble at loyalty 100", 100, 100, 100, 0, 0, 0, 0},
        {"humble at local 7", 101, 100, 100, 0, 0, 7, 0},
        {"none", 100, 100, 100, 100, 100, 3, 0},
    };
    for (const CASE& c : cases) {
        PLAYER p;
        p.personality_loyalty = uint8_t(c.loyalty);
        p.personality_work_ethic = uint8_t(c.work);
        p.personality_leader = uint8_t(c.leader);
        p.personality_greed = uint8_t(c.greed);
        p.personality_play_for_winner = uint8_t(c.winner);
        p.local_pop = uint8_t(c.local);
        EXPECT_EQ(p.get_personality_type(), c.type) << c.name;
    }
}

using PlayerExpectedRole = PlayerMorale;

TEST_F(PlayerExpectedRole, PositionPlayersExpectByValueServiceAndSpeed)
{
    league->position_value_avg[6] = 1000;
    struct CASE {
        int32_t value, service, speed, promised, expectation;
    };
    const CASE cases[] = {
        {1251, 5, 0, 0, 8},
        {1250, 5, 0, 0, 2},
        {1001, 5, 131, 0, 7},
        {1001, 5, 130, 0, 2},
        {901, 5, 0, 0, 2},
        {900, 5, 0, 0, 6},
        {820, 10, 0, 0, 2},   // service lifts his value up to 10 %: 902
        {1100, 0, 0, 0, 2},   // and lowers it for a newcomer: 990
        {900, 5, 0, 1, 11},   // a promised role sets the clause
        {1251, 5, 0, 1, 8},   // unless he expects the lineup
        {900, 5, 0, 13, 5},
    };
    for (const CASE& c : cases) {
        player.values.overall_value = int16_t(c.value);
        player.mlb_service_years = uint8_t(c.service);
        player.running_ratings.speed = player.running_ratings.stealing = uint8_t(c.speed);
        player.contract.years = c.promised ? 2 : 0;
        player.contract.promised_role = uint8_t(c.promised);
        player.update_expected_role();
        EXPECT_EQ(player.expectation, c.expectation) << c.value << " " << c.service << " " << c.promised;
    }
}

TEST_F(PlayerExpectedRole, AMinorLeaguerExpectsTheMajorsOrNothing)
{
    auto* minor = new LEAGUE;
    minor->league_id = 6;
    minor->parent_league_id = LEAGUE_ID;
    minor->position_value_avg[6] = 5000;  // the parent's reference counts
    database.world->leagues.add(minor);
    league->position_value_avg[6] = 1000;
    player.league_id = 6;
    struct CASE {
        int32_t value, service, expectation;
    };
    for (const CASE& c : {CASE{801, 0, 9}, CASE{800, 0, 1}, CASE{651, 4, 9}, CASE{651, 3, 1}, CASE{0, 6, 9}}) {
        player.values.overall_value = int16_t(c.value);
        player.mlb_service_years = uint8_t(c.service);
        player.update_expected_role();
        EXPECT_EQ(player.expectation, c.expectation) << c.value << " " << c.service;
    }
    // Without a league of his own, his last league.
    player.league_id = 0;
    player.last_league_id = 6;
    player.values.overall_value = 801;
    player.update_expected_role();
    EXPECT_EQ(player.expectation, 9);
    player.last_league_id = 0;
    player.update_expected_role();
    EXPECT_EQ(player.expectation, 1);
}

TEST_F(PlayerExpectedRole, RelieversWithARecentClosingRecordExpectToClose)
{
    league->position_value_avg[13] = 1000;
    league->position_value_avg[11] = 5000;
    player.position = 1;
    player.role = 12;
    player.mlb_service_years = 5;
    player.values.overall_value = 1001;
    player.update_expected_role();
    EXPECT_EQ(player.expectation, 4);

    struct CASE {
        int16_t year;
        int32_t games, saves;
        bool closer;
    };
    const CASE cases[] = {
        {2013, 40, 20, true}, {2009, 40, 20, true}, {2008, 40, 20, false},  // five years back
        {2013, 16, 5, true},  {2013, 17, 5, false},                        // above 0.3 of games
        {2013, 10, 4, false},                                              // at least 5 saves
    };
    for (const CASE& c : cases) {
        player.pitching_lines.remove_all();
        auto* line = new BASIC_PITCHING_STATS;
        line->year = c.year;
        line->split_id = 1;
        line->g = c.games;
        line->s = c.saves;
        player.pitching_lines.add(line);
        EXPECT_EQ(player.was_recent_closer(), c.closer) << c.year << " " << c.games << " " << c.saves;
        player.update_expected_role();
        EXPECT_EQ(player.expectation, c.closer ? 5 : 4) << c.year << " " << c.games << " " << c.saves;
    }
}

TEST_F(PlayerMoraleEvents, HallOfFameInductionIsRecorded)
{
    player.induct_into_hall_of_fame(2020);
    EXPECT_EQ(player.hall_of_fame, 1);
    EXPECT_EQ(player.inducted, 2020);
}

}  // namespace
