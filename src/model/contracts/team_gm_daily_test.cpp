// The players' satisfaction with their playing time: the role morale it
// moves, the storylines of a falling morale and the veterans' retirement
// announcements.

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <vector>

#include "model/player/batting_stats.h"
#include "model/player/player_sub_records.h"
#include "model/staff/human_manager.h"
#include "model/team/roster_list_append.h"
#include "model/text/storyline_triggers.h"
#include "model/transactions/organisation_test_world.h"
#include "platform/game_random.h"

namespace {

std::vector<int32_t> fired;

class PlayerSatisfaction : public OrganisationTestWorld {
protected:
    void SetUp() override
    {
        OrganisationTestWorld::SetUp();
        fired.clear();
        storyline_trigger_observer = [](int32_t event, LEAGUE*, void*, int32_t) { fired.push_back(event); };
    }
    void TearDown() override
    {
        storyline_trigger_observer = nullptr;
        set_random_script(nullptr, 0);
        OrganisationTestWorld::TearDown();
    }

    // An active hitter of the big-league club at computed morale 50 whose
    // loyalty makes k exactly 1, batting in these slots (0: out).
    PLAYER* hitter(uint8_t expectation, int32_t slot_vs_right, int32_t slot_vs_left)
    {
        PLAYER* p = player_of(top, true);
        p->expectation = expectation;
        p->personality_loyalty = 100;
        if (slot_vs_right)
            top->lineups[0][slot_vs_right - 1].player_id = p->id;
        if (slot_vs_left)
            top->lineups[1][slot_vs_left - 1].player_id = p->id;
        return p;
    }
};

}  // namespace

TEST_F(PlayerSatisfaction, TheRoleMoraleFollowsTheLineupSlotsAgainstTheExpectation)
{
    struct CASE {
        uint8_t expectation;
        int32_t right, left;
        int32_t change;
    } cases[] = {
        {8, 9, 0, -15},   // +0.2 from 9th against right-handers, -0.35 out against left-handers
        {8, 0, 0, -85},
        {8, 6, 8, -40},
        {7, 9, 6, -25},   // batting 8th or 9th, a 6th against left-handers is no further loss
        {7, 0, 0, -70},
        {2, 0, 0, -60},
        {2, 4, 6, 5},     // satisfied at morale 50: 0.25 less 0.2
        {6, 3, 3, 90},
        {1, 0, 0, 0},
    };
    for (const CASE& c : cases) {
        SetUp();
        PLAYER* p = hitter(c.expectation, c.right, c.left);
        ASSERT_EQ(p->compute_morale(), 50);
        top->process_player_satisfaction();
        EXPECT_EQ(p->morale_player_role, c.change)
            << "expects " << int(c.expectation) << ", slots " << c.right << "/" << c.left;
    }
}

TEST_F(PlayerSatisfaction, AHappySatisfiedPlayerGainsNothingButForgetsAQuarterOfHisGrudge)
{
    PLAYER* p = hitter(6, 0, 0);  // a bench player off the lineups: satisfied
    p->morale_player_role = -20;
    p->morale = 252;
    ASSERT_EQ(p->compute_morale(), 75);
    top->process_player_satisfaction();
    EXPECT_EQ(p->morale_player_role, -18);
}

TEST_F(PlayerSatisfaction, WithoutTheMoraleSystemNothingMoves)
{
    database->world->settings.morale_system = 0;
    PLAYER* p = hitter(8, 0, 0);
    top->process_player_satisfaction();
    EXPECT_EQ(p->morale_player_role, 0);
}

TEST_F(PlayerSatisfaction, AMoraleFallOffersTheStorylineOfTheFirstLineCrossed)
{
    struct CASE {
        int32_t before, after, event;
    } cases[] = {
        {35, 5, TRIGGER_PLAYER_MORALE_DECREASES_TO_UNHAPPY},
        {11, 9, TRIGGER_PLAYER_MORALE_DECREASES_TO_ANGRY},
        {30, 20, 0},
        {31, 30, 0},
        {10, 5, 0},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(morale_fall_trigger(c.before, c.after), c.event) << c.before << " to " << c.after;

    // Out of both lineups he expected the middle of: 31 falls to 29.
    PLAYER* p = hitter(8, 0, 0);
    p->personality_loyalty = 0;  // k 1.5
    p->morale = -190;
    ASSERT_EQ(p->compute_morale(), 31);
    top->process_player_satisfaction();
    EXPECT_EQ(p->compute_morale(), 29);
    EXPECT_EQ(fired, std::vector<int32_t>{TRIGGER_PLAYER_MORALE_DECREASES_TO_UNHAPPY});
}

TEST_F(PlayerSatisfaction, AVeteranNearAMilestonePlaysOn)
{
    for (const int32_t hits : {0, 2990}) {
        SetUp();
        PLAYER* p = hitter(1, 0, 0);
        p->age = 41;
        p->contract.years = 1;
        for (int16_t& reference : league->position_value_avg)
            reference = 2000;  // he is far below the league
        auto* line = new BASIC_BATTING_STATS;
        line->year = 2010;
        line->league_id = league->league_id;
        line->team_id = top->team_id;
        line->level_id = 1;
        line->split_id = 1;
        line->g = 150;
        line->h = hits;
        p->batting_lines.add(line);
        const int32_t lowest[4] = {};
        set_random_script(lowest, 4);
        top->process_player_satisfaction();
        EXPECT_EQ(p->retirement_announced, hits == 0 ? 1 : 0) << hits << " hits";
    }
}

TEST_F(PlayerSatisfaction, AnAngryVeteranOfAComputerClubGoesOnTheBlockOnlyOnTheCoin)
{
    // Draws in order: the demand (1 of 2000), the 1-in-3, the coin.
    struct CASE {
        bool human;
        int32_t coin;  // the raw draw of the coin flip: 0 heads, 32767 tails
        uint8_t status;
    } cases[] = {{false, 0, 2}, {false, 32767, 0}, {true, 0, 0}};
    for (const CASE& c : cases) {
        SetUp();
        if (c.human) {
            auto* manager = new HUMAN_MANAGER;
            database->add_human_manager(manager);
            top->human_team = 1;
            top->human_id = manager->id;
        }
        top->standing.g = 30;
        top->standing.pct = 0.4;
        PLAYER* p = hitter(8, 0, 0);  // s = -0.85
        p->personality_loyalty = 0;
        p->mlb_service_years = 8;
        p->morale = -400;  // computed morale 10
        ASSERT_LT(p->calc_team_loyalty(top->team_id), 80);
        const int32_t draws[3] = {0, 0, c.coin};
        set_random_script(draws, 3);
        top->process_player_satisfaction();
        EXPECT_EQ(p->trade_status, c.status) << "human " << c.human << " coin " << c.coin;
        bool demanded = false;
        for (int32_t i = 0; i < p->events.count; ++i)
            demanded = demanded || static_cast<const PLAYER_EVENT*>(p->events.get(i))->kind == 2;
        EXPECT_TRUE(demanded) << "human " << c.human << " coin " << c.coin;
    }
}

TEST_F(PlayerSatisfaction, OnlyAnUnhappyVeteranWithoutTiesToTheClubIsWeighedForATradeDemand)
{
    // The demand's draw is made only past both the service and the loyalty
    // tests; a team loyalty of 80 (his loyalty times his seasons here plus
    // one, over 20) holds him.
    struct CASE {
        int32_t service;
        int32_t loyalty;
        int32_t seasons;  // his season lines with the club
        bool weighed;
    } cases[] = {
        {5, 0, 0, false}, {6, 0, 0, true}, {8, 200, 7, false}, {8, 200, 6, true},
    };
    for (const CASE& c : cases) {
        SetUp();
        top->standing.g = 30;
        top->standing.pct = 0.4;
        PLAYER* p = hitter(8, 0, 0);  // s = -0.85
        p->personality_loyalty = uint8_t(c.loyalty);
        p->mlb_service_years = uint8_t(c.service);
        p->morale = -400;
        for (int32_t season = 0; season < c.seasons; ++season) {
            auto* line = new BASIC_BATTING_STATS();
            line->team_id = top->team_id, line->year = int16_t(1990 + season), line->split_id = 1;
            p->batting_lines.add(line);
        }
        const uint64_t draws = duva_draw_count();
        top->process_player_satisfaction();
        EXPECT_EQ(duva_draw_count() != draws, c.weighed)
            << "service " << c.service << " loyalty " << c.loyalty << " seasons " << c.seasons;
    }
}

TEST_F(PlayerSatisfaction, OnlyThoseOutOfTheActiveRosterForNoGoodReasonLoseRoleMorale)
{
    struct CASE {
        bool active;
        bool injured;
        bool on_dl60;
        uint8_t expectation;
        int32_t role;  // his role morale after the step
        int32_t morale;
    } cases[] = {
        {false, false, false, 2, -50, 34},  // off the active roster, k 1
        {false, false, true, 2, 0, 35},     // the 60-day list spares him
        {false, false, false, 1, 0, 35},    // he expected nothing
        {true, true, false, 8, 0, 35},      // injured: his role is not weighed
    };
    for (const CASE& c : cases) {
        SetUp();
        PLAYER* p = player_of(top, c.active);
        p->expectation = c.expectation;
        p->personality_loyalty = 100;
        p->injury_is_injured = c.injured ? 1 : 0;
        p->is_on_dl60 = c.on_dl60 ? 1 : 0;
        p->morale = -150;  // computed morale 35
        top->process_player_satisfaction();
        EXPECT_EQ(p->morale_player_role, c.role) << "active " << c.active << " injured " << c.injured << " dl60 "
                                                 << c.on_dl60 << " expects " << int(c.expectation);
        EXPECT_EQ(p->compute_morale(), c.morale);
        EXPECT_TRUE(fired.empty());
    }
}

// The team's list is read from the places of the table it named when last
// drawn: a player listed since, or a listed player's entry emptied ahead
// of him, leaves the step judging the list as it stands.
TEST_F(PlayerSatisfaction, TheTeamsListIsJudgedAsItStandsWhateverChangedSinceItWasDrawn)
{
    enum CHANGE { NOTHING, LISTED_AFTER, ENTRY_EMPTIED_AHEAD };
    struct CASE {
        CHANGE change;
        bool places_stand;  // the drawing's places still stand before the step
    } cases[] = {{NOTHING, true}, {LISTED_AFTER, false}, {ENTRY_EMPTIED_AHEAD, true}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(int(c.change));
        SetUp();
        PLAYER* ahead = player_of(top, false);
        PLAYER* p = c.change == LISTED_AFTER ? nullptr : player_of(top, false);
        top->build_roster_list();
        ASSERT_TRUE(kept_roster_places_stand(*top));
        if (c.change == LISTED_AFTER)
            p = player_of(top, false);
        if (c.change == ENTRY_EMPTIED_AHEAD)
            database->players.data[ahead->id - 1] = nullptr;
        EXPECT_EQ(kept_roster_places_stand(*top), c.places_stand);
        // Off the active roster, k 1: as in the case above.
        p->expectation = 2;
        p->personality_loyalty = 100;
        p->morale = -150;
        top->process_player_satisfaction();
        EXPECT_EQ(p->morale_player_role, -50);
        EXPECT_EQ(p->compute_morale(), 34);
        database->players.data[ahead->id - 1] = ahead;
    }
}

TEST_F(PlayerSatisfaction, ARoleMoraleBeyondItsLimitIsLimitedBeforeTheDayMovesIt)
{
    for (const int32_t role : {6000, -6000}) {
        SetUp();
        PLAYER* p = hitter(8, 0, 0);  // out of both lineups: -85
        p->morale_player_role = int16_t(role);
        top->process_player_satisfaction();
        EXPECT_EQ(p->morale_player_role, role > 0 ? 4915 : -5000) << role;
    }
}

TEST_F(PlayerSatisfaction, APlayerListedTwiceOnTheActiveRosterIsJudgedOnBothTurns)
{
    PLAYER* p = hitter(8, 0, 0);  // out of both lineups: -85 a turn
    put(top, ROSTER_ACTIVE, p->id);
    p->morale = -185;  // computed morale 31
    top->process_player_satisfaction();
    EXPECT_EQ(p->morale_player_role, -170);
    EXPECT_EQ(p->compute_morale(), 29);
    EXPECT_EQ(fired, std::vector<int32_t>{TRIGGER_PLAYER_MORALE_DECREASES_TO_UNHAPPY});
}

TEST_F(PlayerSatisfaction, TheMoraleAfterTheDayCountsHisEventsAsTheyStand)
{
    // Each of these turns leaves his morale to the step's closing reckoning:
    // its storyline is the one his morale reckoned afresh gives, his events'
    // points counted once.
    struct CASE {
        const char* what;
        bool active;
        bool twice;  // on the active roster twice: two turns out of both lineups, -85 each
        bool off_season;
        int32_t fired;
    } cases[] = {
        {"two turns", true, true, false, TRIGGER_PLAYER_MORALE_DECREASES_TO_UNHAPPY},
        {"off the active roster", false, false, false, 0},
        {"the off-season's drift", true, false, true, 0},
    };
    for (const CASE& c : cases) {
        SetUp();
        league->league_state = c.off_season ? LEAGUE_STATE_OFFSEASON : LEAGUE_STATE_REGULAR_SEASON;
        PLAYER* p = player_of(top, c.active);
        p->expectation = 8;
        p->personality_loyalty = 100;
        if (c.twice)
            put(top, ROSTER_ACTIVE, p->id);
        for (const int16_t points : {int16_t(-100), int16_t(40), int16_t(35)}) {
            auto* event = new PLAYER_EVENT;
            event->date = database->world->current_date;
            event->kind = 1;
            event->points = points;
            p->events.add(event);
        }
        p->morale = -160;  // with the events' -25: computed morale 31
        ASSERT_EQ(p->compute_morale(), 31) << c.what;
        top->process_player_satisfaction();
        const int32_t after = p->compute_morale();
        EXPECT_EQ(morale_fall_trigger(31, after), c.fired) << c.what << " to " << after;
        EXPECT_EQ(fired, c.fired ? std::vector<int32_t>{c.fired} : std::vector<int32_t>{}) << c.what;
    }
}

TEST_F(PlayerSatisfaction, AFarmhandsOrAnOffSeasonMoraleFallIsTheOneReckonedAfresh)
{
    // Each turn that leaves him as he was, and each that moves him, on an
    // affiliate's active roster in season or on any active roster out of it:
    // the storyline is the one his morale before and after gives.
    struct CASE {
        const char* what;
        bool off_season;
        bool hot, cold;
        uint8_t expectation;
        bool on_block;
        int16_t morale;  // computed morale is morale / 10 + 50
        int32_t role;    // his role morale after the step
        int32_t fired;
    } cases[] = {
        {"nothing moves", false, false, false, 2, false, -190, 0, 0},
        {"cold", false, false, true, 2, false, -190, 0, 0},  // 31 to 30
        {"expecting the majors", false, false, false, 9, false, -190, -25, 0},
        {"cold and expecting the majors", false, false, true, 9, false, -190, -25,
         TRIGGER_PLAYER_MORALE_DECREASES_TO_UNHAPPY},
        {"hot and expecting the majors", false, true, false, 9, false, -190, -25, 0},
        {"on the trading block", false, false, false, 2, true, -190, 0, TRIGGER_PLAYER_MORALE_DECREASES_TO_UNHAPPY},
        {"at rest out of season", true, false, false, 2, false, -1, 0, 0},
        {"drifting out of season", true, false, false, 2, false, -190, 0, 0},
        {"on the block out of season", true, false, false, 2, true, -190, 0,
         TRIGGER_PLAYER_MORALE_DECREASES_TO_UNHAPPY},
    };
    for (const CASE& c : cases) {
        SetUp();
        league->league_state = c.off_season ? LEAGUE_STATE_OFFSEASON : LEAGUE_STATE_REGULAR_SEASON;
        minors->league_state = league->league_state;
        TEAM* farm = add_affiliate(2);
        PLAYER* p = player_of(farm, true);
        PLAYER* teammate = player_of(farm, true);  // at rest throughout
        teammate->expectation = 2;
        teammate->morale = -1;
        p->expectation = c.expectation;
        p->personality_loyalty = 100;
        p->is_hot = c.hot ? 1 : 0;
        p->is_cold = c.cold ? 1 : 0;
        p->trade_status = c.on_block ? 2 : 0;
        p->morale = c.morale;
        const int32_t before = p->compute_morale();
        farm->process_player_satisfaction();
        const int32_t after = p->compute_morale();
        EXPECT_EQ(morale_fall_trigger(before, after), c.fired) << c.what << ": " << before << " to " << after;
        EXPECT_EQ(fired, c.fired ? std::vector<int32_t>{c.fired} : std::vector<int32_t>{}) << c.what;
        EXPECT_EQ(p->morale_player_role, c.role) << c.what;
        EXPECT_EQ(teammate->compute_morale(), 49) << c.what;
    }
}

// A storyline may move anyone's morale: a teammate whose own turn left him
// as he was or only drifted him, and whose morale before the step the step
// never needed until then, falls from the morale he had before the step.
TEST_F(PlayerSatisfaction, AMoraleMovedByAnotherPlayersStorylineFallsFromTheOneBeforeTheStep)
{
    struct CASE {
        const char* what;
        bool off_season;
        bool active, injured;
        uint8_t expectation;
    } cases[] = {
        {"at rest", false, true, false, 2},
        {"injured", false, true, true, 2},
        {"off the active roster, expecting nothing", false, false, false, 1},
        {"drifting out of season", true, true, false, 2},
        {"off the active roster out of season", true, false, false, 1},
    };
    static PLAYER* moved_by_storyline;
    for (const CASE& c : cases) {
        SetUp();
        storyline_trigger_observer = [](int32_t event, LEAGUE*, void*, int32_t) {
            fired.push_back(event);
            moved_by_storyline->morale = -300;
        };
        TEAM* farm = add_affiliate(2);
        league->league_state = c.off_season ? LEAGUE_STATE_OFFSEASON : LEAGUE_STATE_REGULAR_SEASON;
        minors->league_state = league->league_state;
        PLAYER* falling = player_of(farm, true);  // on the trading block: 31 to 30
        falling->expectation = 2;
        falling->personality_loyalty = 100;
        falling->trade_status = 2;
        falling->morale = -190;
        PLAYER* teammate = player_of(farm, c.active);
        teammate->expectation = c.expectation;
        teammate->injury_is_injured = c.injured ? 1 : 0;
        teammate->morale = -1;
        teammate->morale_team_performance = 20;  // computed morale 51; 18 once drifted
        moved_by_storyline = teammate;
        farm->process_player_satisfaction();
        EXPECT_LT(teammate->compute_morale(), 30) << c.what;
        EXPECT_EQ(fired, (std::vector<int32_t>{TRIGGER_PLAYER_MORALE_DECREASES_TO_UNHAPPY,
                                               TRIGGER_PLAYER_MORALE_DECREASES_TO_UNHAPPY}))
            << c.what;
    }
}

// The off-season's drift moves a morale by less than a point: a player a
// point above a line whose every part drifts toward rest stays above it.
TEST_F(PlayerSatisfaction, TheOffSeasonsDriftTakesNobodyAcrossALine)
{
    struct CASE {
        int16_t points;  // of one event: computed morale 31.02 or 11.02
        int32_t after;
    } cases[] = {{-228, 30}, {-428, 10}};
    for (const CASE& c : cases) {
        SetUp();
        league->league_state = LEAGUE_STATE_OFFSEASON;
        PLAYER* p = player_of(top, true);
        p->expectation = 2;
        p->morale = 2;
        p->morale_player_role = 2;
        p->morale_player_performance = 12;
        p->morale_team_performance = 12;
        p->morale_team_transactions = 12;
        auto* event = new PLAYER_EVENT;
        event->date = database->world->current_date;
        event->kind = 1;
        event->points = c.points;
        p->events.add(event);
        ASSERT_EQ(p->compute_morale(), c.after + 1);
        top->process_player_satisfaction();
        EXPECT_EQ(p->compute_morale(), c.after) << c.points;
        EXPECT_EQ(p->morale_team_transactions, 10);
        EXPECT_TRUE(fired.empty()) << c.points;
    }
}

// Out of season every component of an active player drifts toward rest by
// its own rule once the day has limited it, and a player off the active
// roster is only limited: each of the five takes values on both sides of
// its thresholds and limits, beside different values of the others and
// alone (the others at rest, so that nothing else has him limited).
TEST_F(PlayerSatisfaction, TheOffSeasonsDriftAndTheLimitsMoveEachComponentByItsOwnRule)
{
    const int16_t values[] = {INT16_MIN, -5001, -5000, -501, -500, -3, -2, -1, 0, 1,
                              2,         3,     11,    12,   13,   500, 501, 5000, 5001, INT16_MAX};
    constexpr int N = int(std::size(values));
    // Morale (never limited), player performance, team performance,
    // transactions, role.
    const int16_t limits[5] = {0, 500, 500, 500, 5000};
    const int16_t rest_above[5] = {1, 11, 11, 11, 1};
    const auto fields = [](PLAYER* p) {
        return std::array<int16_t*, 5>{&p->morale, &p->morale_player_performance, &p->morale_team_performance,
                                       &p->morale_team_transactions, &p->morale_player_role};
    };
    for (int row = 0; row < 6 * N; ++row) {
        const int i = row / 6;
        const int alone = row % 6 - 1;  // -1: all five set
        SetUp();
        league->league_state = LEAGUE_STATE_OFFSEASON;
        PLAYER* active = player_of(top, true);
        PLAYER* reserve = player_of(top, false);
        int16_t given[5];
        for (int f = 0; f < 5; ++f) {
            given[f] = alone < 0 ? values[(i + 3 * f) % N] : f == alone ? values[i] : 0;
            *fields(active)[f] = *fields(reserve)[f] = given[f];
        }
        for (PLAYER* p : {active, reserve})
            p->expectation = 1;  // nobody loses role morale
        top->process_player_satisfaction();
        for (int f = 0; f < 5; ++f) {
            const int16_t limited = f == 0 ? given[f] : std::clamp<int16_t>(given[f], int16_t(-limits[f]), limits[f]);
            const int16_t drifted = limited > rest_above[f] ? int16_t(limited - 2)
                                    : limited < -1          ? int16_t(limited + 2)
                                                            : limited;
            EXPECT_EQ(*fields(active)[f], drifted) << "field " << f << " from " << given[f];
            EXPECT_EQ(*fields(reserve)[f], limited) << "field " << f << " from " << given[f];
        }
    }
}

// With the storylines off the step tells no fall: every player ends as he
// would with them on, and a component the day takes beyond its limit is
// limited all the same.
TEST_F(PlayerSatisfaction, WithTheStorylinesOffEveryPlayerEndsAsWithThemOn)
{
    // A teammate off the active roster, if any: losing role morale, expecting
    // nothing, or losing while someone off the team's list is active (the
    // two lists as long).
    enum TEAMMATE { NONE, LOSING, EXPECTING_NOTHING, LOSING_BESIDE_ONE_OFF_THE_LIST };
    struct CASE {
        const char* what;
        bool active, twice, off_season, on_block;
        uint8_t expectation;
        int16_t morale, role, transactions;
        TEAMMATE teammate;
    } cases[] = {
        {"off the active roster at the role's limit", false, false, false, false, 2, -150, -4990, 0, LOSING},
        {"off the active roster", false, false, false, false, 2, -150, 0, 0, LOSING},
        {"out of both lineups, falling a line", true, false, false, false, 8, -190, 0, 0, LOSING},
        {"two turns out of both lineups at the role's limit", true, true, false, false, 8, -150, -4900, 0, LOSING},
        {"on the block out of season at the limit of transactions", true, false, true, true, 2, 300, 0, -495, LOSING},
        {"on the block out of season at the limit, nobody losing", true, false, true, true, 2, 300, 0, -495,
         EXPECTING_NOTHING},
        {"on the block out of season at the limit, alone", true, false, true, true, 2, 300, 0, -495, NONE},
        {"at rest out of season", true, false, true, false, 2, -1, 0, 0, LOSING},
        {"at rest beside a teammate losing and one active off the list", true, false, true, false, 2, -1, 0, 0,
         LOSING_BESIDE_ONE_OFF_THE_LIST},
    };
    struct AFTER {
        int32_t morale, role, performance, team_performance, transactions, events;
    };
    const auto day = [&](const CASE& c, bool storylines) {
        SetUp();
        database->storylines_enabled = storylines ? 1 : 0;
        league->league_state = c.off_season ? LEAGUE_STATE_OFFSEASON : LEAGUE_STATE_REGULAR_SEASON;
        PLAYER* p = player_of(top, c.active);
        if (c.twice)
            put(top, ROSTER_ACTIVE, p->id);
        PLAYER* teammate = c.teammate != NONE ? player_of(top, false) : nullptr;
        if (teammate) {
            teammate->expectation = c.teammate == EXPECTING_NOTHING ? 1 : 2;
            teammate->personality_loyalty = 100;
        }
        if (c.teammate == LOSING_BESIDE_ONE_OFF_THE_LIST) {
            PLAYER* listed_elsewhere = add_player(6);
            put(top, ROSTER_ACTIVE, listed_elsewhere->id);
        }
        p->expectation = c.expectation;
        p->personality_loyalty = 100;
        p->trade_status = c.on_block ? 2 : 0;
        p->morale = c.morale;
        p->morale_player_role = c.role;
        p->morale_team_transactions = c.transactions;
        top->process_player_satisfaction();
        if (teammate) {
            EXPECT_EQ(teammate->morale_player_role, c.teammate == EXPECTING_NOTHING ? 0 : -50) << c.what;
        }
        return AFTER{p->morale, p->morale_player_role, p->morale_player_performance, p->morale_team_performance,
                     p->morale_team_transactions, p->events.count};
    };
    for (const CASE& c : cases) {
        const AFTER on = day(c, true);
        const AFTER off = day(c, false);
        EXPECT_TRUE(fired.empty()) << c.what;
        EXPECT_EQ(off.morale, on.morale) << c.what;
        EXPECT_EQ(off.role, on.role) << c.what;
        EXPECT_EQ(off.performance, on.performance) << c.what;
        EXPECT_EQ(off.team_performance, on.team_performance) << c.what;
        EXPECT_EQ(off.transactions, on.transactions) << c.what;
        EXPECT_EQ(off.events, on.events) << c.what;
        EXPECT_GE(off.role, -5000) << c.what;
        EXPECT_GE(off.transactions, -500) << c.what;
    }
}
