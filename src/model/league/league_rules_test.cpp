// A league's roster and strategy rules through their one operation: what
// each takes and refuses, what follows a change on either page, and the
// rules made consistent before they are shown. A top league of two
// sub-leagues in a world of its own, with a minor league where a case asks.

#include "model/league/league_rules.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/league_event.h"
#include "model/player/batting_stats.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "model/world/world_settings.h"
#include "platform/folder.h"

namespace {

namespace fs = std::filesystem;

// Checks one league at a time by changing a rule, a date or an amount and then reading back the
// field, the fields that hang on it and the calendar events in the world. Tests write fields
// directly to build a starting state, and then go through the setters so that the side effects
// run. Many calls end in a flag that tells a running league (true) from one still being composed
// (false), and several tests make the same change both ways because the effects differ. The
// database, its world and the league are shared by the helpers and built anew for each test.
class LeagueRules : public ::testing::Test {
protected:
    // The league has id 100 and parent 0, which makes it a top league; add_league writes into the
    // world, so the world has to be in place first. The abbreviation matters because several
    // expected event texts begin with it, as in "NBL Roster Expansion".
    void SetUp() override
    {
        database->world = new WORLD(database);
        league = add_league(100, 0);
        league->abbr.set("NBL");
        league->sub_leagues.add(new SUB_LEAGUE);
        league->sub_leagues.add(new SUB_LEAGUE);
        // The arguments run month, year, day, so this is 1 September 2021. The expansion event is
        // later compared with this date.
        league->roster_expand_date.set_date(9, 2021, 1);
    }
    // The tests hand their leagues, divisions and teams to the world, a league or the database and
    // delete none of them, so this is the fixture's one delete.
    void TearDown() override { delete database; }

    // Makes a bare league with no sub-leagues, abbreviation or dates; a test adds what its case
    // needs. A parent of 0 makes a top league and another league's id makes a minor league under
    // it. The pointer stays usable after the call because the same object sits in the world's
    // list.
    LEAGUE* add_league(int32_t id, int32_t parent)
    {
        auto* made = new LEAGUE;
        made->league_id = id;
        made->parent_league_id = parent;
        database->world->leagues.add(made);
        return made;
    }
    // The league's events of the type not marked done, by their text.
    std::vector<std::string> pending_events(int32_t type) const
    {
        std::vector<std::string> texts;
        const PTRARRAY& events = database->world->league_events;
        // Whether an event is done is read from its deleted flag, so finished events may stay in
        // the list and are skipped here along with empty slots and other leagues' events. The
        // texts come back in list order, and a duplicate event shows up as a second entry, which
        // lets a test prove that a change replaced an event instead of adding one.
        for (int32_t i = 0; i < events.count; ++i)
            if (const auto* event = static_cast<const LEAGUE_EVENT*>(events.get(i));
                event && !event->deleted && event->type == type && event->league_id == league->league_id)
                texts.emplace_back(event->name.c_str());
        return texts;
    }
    // Puts the draft on 1 December 2021 straight into the calendar, without going through a rule
    // or date setter, so that settling the rules has a pending event to keep or remove.
    void add_rule_5_draft()
    {
        CALENDAR_DATE date;
        date.set_date(12, 2021, 1);
        database->world->add_event(date, LEAGUE_EVENT_RULE_5_DRAFT, league->league_id, "NBL Rule 5 Draft");
    }

    // A member initializer runs before SetUp, so the database already exists when the world is
    // built on it.
    DATABASE* database = new DATABASE("Rules.lg");
    LEAGUE* league = nullptr;
};

// All cases run on the same league and an accepted value stays for the cases after it. The order
// therefore matters: the foreign pitcher cases need the foreigner limit of 3 set below, and must
// come before the case that raises that limit to 25.
TEST_F(LeagueRules, EachRuleTakesItsRangeAndRefusesTheRest)
{
    // These two numbers are the moving bounds of the table. With 26 active players an expanded
    // roster of 25 is refused and a secondary roster of 26 is accepted; with 3 foreigners, 3
    // foreign pitchers fit and 4 do not.
    league->rules_active_roster_limit = 26;
    league->rules_foreigner_limit = 3;
    struct CASE {
        LEAGUE_RULE rule;
        // Wider than the fields, so that a case can ask for a value the field cannot hold, such as
        // 256 for a byte or 65536 for 16 bits, and see it refused instead of cut down.
        int64_t value;
        bool running;
        bool taken;
        const char* why;
    };
    const CASE cases[] = {
        {LEAGUE_RULE_AGE_MINIMUM, 255, false, true, "the byte's top"},
        {LEAGUE_RULE_AGE_MINIMUM, 256, false, false, "beyond a byte"},
        {LEAGUE_RULE_ACTIVE_ROSTER, 14, false, false, "below the smallest roster"},
        {LEAGUE_RULE_ACTIVE_ROSTER, 51, false, false, "beyond the largest roster"},
        {LEAGUE_RULE_RESERVE_ROSTER, 0, false, true, "no limit"},
        {LEAGUE_RULE_INTERNATIONAL_COMPLEX, 0, false, false, "a complex always has room"},
        {LEAGUE_RULE_FOREIGN_PITCHERS, 3, false, true, "up to the foreigner limit"},
        {LEAGUE_RULE_FOREIGN_PITCHERS, 4, false, false, "beyond the foreigner limit"},
        {LEAGUE_RULE_FOREIGNER_LIMIT, -2, false, false, "below none allowed"},
        {LEAGUE_RULE_FOREIGNER_LIMIT, 25, false, true, "the list's end"},
        {LEAGUE_RULE_FOREIGNER_LIMIT, 26, false, false, "beyond the new game's list"},
        {LEAGUE_RULE_EXPANDED_ROSTER, 25, false, false, "below the active roster"},
        {LEAGUE_RULE_EXPANDED_ROSTER, 71, false, false, "beyond 70"},
        {LEAGUE_RULE_SECONDARY_ROSTER, 26, false, true, "the active roster"},
        {LEAGUE_RULE_MIN_SERVICE_DAYS, 65536, false, false, "beyond 16 bits"},
        {LEAGUE_RULE_MIN_SERVICE_DAYS, -1, false, false, "negative days"},
        {LEAGUE_RULE_DFA_DAYS, 1, false, false, "the list starts at 2 days"},
        {LEAGUE_RULE_DISABLED_LIST_DAYS, 0, false, false, "the list starts at 1 day"},
        {LEAGUE_RULE_DISABLED_LIST_DAYS, 30, false, true, "the list's end"},
        {LEAGUE_RULE_GHOST_PLAYERS, 2, false, false, "a switch is 0 or 1"},
        {LEAGUE_RULE_ROTATION_SIZE, 7, false, false, "at most a six-man rotation"},
        {LEAGUE_RULE_BUNTING, -3, false, false, "below very rarely"},
        {LEAGUE_RULE_CREATED_AGE_MAXIMUM, 256, false, false, "a created age is a byte"},
        {LEAGUE_RULE_INTL_AMATEUR_FA_LEVEL, 4, false, true, "a lot"},
        {LEAGUE_RULE_INDEPENDENT_FA_LEVEL, 5, false, false, "beyond a lot"},
        {LEAGUE_RULE_INTL_SIGNING_CAP, -1, false, false, "a negative cap"},
        {LEAGUE_RULE_STATS_DETAIL, 4, false, false, "beyond very high detail"},
        {LEAGUE_RULE_HOF_WAITING_YEARS, 11, false, false, "at most ten years of waiting"},
        {LEAGUE_RULE_HOF_HITS, 32768, false, false, "beyond 16 bits"},
        {LEAGUE_RULE_HOF_HOME_RUNS, 0, false, true, "home runs alone never qualify"},
        {LEAGUE_RULE_COUNT, 0, false, false, "no such rule"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        // Read before the call, since a refusal must leave the rule as it was. The last case
        // passes the count itself as a rule, so reading that has to work as well and give the same
        // answer twice.
        const int32_t before = league_rule(*league, c.rule);
        // Cleared for each case, so that a reason left by an earlier refusal cannot pass for this
        // one's.
        const char* why = nullptr;
        EXPECT_EQ(set_league_rule(database, league, c.rule, c.value, c.running, &why), c.taken);
        if (c.taken) {
            EXPECT_EQ(league_rule(*league, c.rule), c.value);
        } else {
            EXPECT_EQ(league_rule(*league, c.rule), before);
            EXPECT_NE(why, nullptr);
        }
    }
}

// The foreigner list of a running league reaches one short of a large
// active roster; a league being composed stops at 25.
TEST_F(LeagueRules, ARunningLeaguesForeignerLimitFollowsALargeActiveRoster)
{
    struct CASE {
        int32_t active;
        bool running;
        int32_t maximum;
    };
    // The maximum is the larger of 25 and the active limit less one, the second applying to a
    // running league: 30 gives 29, while 20 would give 19 and so stays at 25. An active limit of 0
    // means no limit and also gives 25.
    for (const CASE& c : {CASE{30, true, 29}, CASE{30, false, 25}, CASE{20, true, 25}, CASE{0, true, 25}}) {
        SCOPED_TRACE(std::to_string(c.active) + (c.running ? " running" : " composed"));
        league->rules_active_roster_limit = uint16_t(c.active);
        EXPECT_EQ(league_rule_range(*league, LEAGUE_RULE_FOREIGNER_LIMIT, c.running).maximum, c.maximum);
    }
}

TEST_F(LeagueRules, NoActiveLimitClearsEveryRuleThatHangsOnIt)
{
    // Both kinds of league must end the same way. The first pass clears everything, so the fields
    // are filled again at the top of each pass; without that the second would find zeros already
    // there and prove nothing.
    for (const bool running : {false, true}) {
        SCOPED_TRACE(running ? "running" : "composed");
        league->rules_active_roster_limit = 25;
        league->rules_secondary_roster_limit = 40;
        league->rules_expanded_roster_limit = 40;
        league->rules_foreigner_limit = 5;
        league->rules_foreigner_pitcher_limit = 2;
        league->rules_foreigner_hitter_limit = 3;
        league->rules_waiver_period_length = 3;
        league->rules_dfa_period_length = 10;
        league->rules_minor_league_options = league->postseason_roster_rules = league->rules_rule_5 = 1;
        ASSERT_TRUE(set_league_rule(database, league, LEAGUE_RULE_ACTIVE_ROSTER, 0, running));
        EXPECT_EQ(league->rules_active_roster_limit, 0);
        // The fields are cast to one type because a braced list in a range loop needs all its
        // elements to have the same type.
        for (const int32_t cleared :
             {int32_t(league->rules_secondary_roster_limit), int32_t(league->rules_expanded_roster_limit),
              int32_t(league->rules_foreigner_limit), int32_t(league->rules_foreigner_pitcher_limit),
              int32_t(league->rules_foreigner_hitter_limit), int32_t(league->rules_waiver_period_length),
              int32_t(league->rules_minor_league_options), int32_t(league->postseason_roster_rules),
              int32_t(league->rules_rule_5)})
            EXPECT_EQ(cleared, 0);
        // The DFA period falls to one day and not to zero, in both passes. Removing the secondary
        // roster alone treats a running league differently, as the next test shows.
        EXPECT_EQ(league->rules_dfa_period_length, 1);
    }
}

// Only the league being composed puts the DFA period at one day.
TEST_F(LeagueRules, NoSecondaryRosterEndsWaiversOptionsAndTheRule5Draft)
{
    struct CASE {
        bool running;
        int32_t dfa_days;
    };
    for (const CASE& c : {CASE{false, 1}, CASE{true, 10}}) {
        SCOPED_TRACE(c.running ? "running" : "composed");
        // Filled again for each case, because the case before has cleared them.
        league->rules_secondary_roster_limit = 40;
        league->rules_waiver_period_length = 3;
        league->rules_dfa_period_length = 10;
        league->rules_minor_league_options = league->rules_rule_5 = 1;
        ASSERT_TRUE(set_league_rule(database, league, LEAGUE_RULE_SECONDARY_ROSTER, 0, c.running));
        EXPECT_EQ(league->rules_waiver_period_length, 0);
        EXPECT_EQ(league->rules_minor_league_options, 0);
        EXPECT_EQ(league->rules_rule_5, 0);
        // The one field here that depends on the flag: from 10 days, the composed league goes to 1
        // and the running league keeps its 10.
        EXPECT_EQ(league->rules_dfa_period_length, c.dfa_days);
    }
}

// A running league's roster expansion is one pending event on the
// expansion date; a league being composed gets its events with the world.
TEST_F(LeagueRules, TheExpandedRosterRenewsARunningLeaguesExpansionEvent)
{
    league->rules_active_roster_limit = 25;
    // Accepted as a rule, since 40 is above the active 25, but with the running flag off it must
    // leave the calendar empty.
    ASSERT_TRUE(set_league_rule(database, league, LEAGUE_RULE_EXPANDED_ROSTER, 40, false));
    EXPECT_TRUE(pending_events(LEAGUE_EVENT_ROSTER_EXPANSION).empty());

    // Two changes in a row must leave a single event, so the second has to retire the event of the
    // first before it adds its own. The list compared below would hold the text twice otherwise.
    ASSERT_TRUE(set_league_rule(database, league, LEAGUE_RULE_EXPANDED_ROSTER, 30, true));
    ASSERT_TRUE(set_league_rule(database, league, LEAGUE_RULE_EXPANDED_ROSTER, 35, true));
    EXPECT_EQ(pending_events(LEAGUE_EVENT_ROSTER_EXPANSION), std::vector<std::string>{"NBL Roster Expansion"});
    const auto* event = database->world->find_event(league->league_id, LEAGUE_EVENT_ROSTER_EXPANSION);
    ASSERT_NE(event, nullptr);
    EXPECT_TRUE(event->start_date.equals(league->roster_expand_date));

    // Switched on just to see it go: the postseason roster rules depend on the expanded roster and
    // are cleared with it. The 0 that follows is accepted although it is below the active 25,
    // because 0 stands for no expanded roster.
    league->postseason_roster_rules = 1;
    ASSERT_TRUE(set_league_rule(database, league, LEAGUE_RULE_EXPANDED_ROSTER, 0, true));
    EXPECT_TRUE(pending_events(LEAGUE_EVENT_ROSTER_EXPANSION).empty());
    EXPECT_EQ(league->postseason_roster_rules, 0);
}

// A limit of -1 means that no foreigners are allowed. In a running league it clears the foreigner
// percentage but leaves the international amateur level at 2; in a league being composed it also
// clears the levels of outside players and the random origins.
TEST_F(LeagueRules, NoForeignersClosesTheLeagueAsEachPageDoes)
{
    league->foreigner_percentage = 12;
    league->intl_amateur_fa_amount = league->intl_discoveries_amount = 2;
    league->origin_default_random = 10.0;
    ASSERT_TRUE(set_league_rule(database, league, LEAGUE_RULE_FOREIGNER_LIMIT, -1, true));
    EXPECT_EQ(league->foreigner_percentage, 0);
    EXPECT_EQ(league->intl_amateur_fa_amount, 2) << "a running league keeps its international levels";

    // The running call has already left the limit at -1, so it is moved to 0 first. The composed
    // call after it is then a real change of the rule.
    ASSERT_TRUE(set_league_rule(database, league, LEAGUE_RULE_FOREIGNER_LIMIT, 0, false));
    ASSERT_TRUE(set_league_rule(database, league, LEAGUE_RULE_FOREIGNER_LIMIT, -1, false));
    EXPECT_EQ(league->intl_amateur_fa_amount, 0);
    EXPECT_EQ(league->intl_discoveries_amount, 0);
    EXPECT_EQ(league->intl_established_fa_amount, 0);
    EXPECT_EQ(league->independent_fa_amount, 0);
    EXPECT_EQ(league->origin_default_random, 0.0);
    EXPECT_EQ(league->origin_draft_pool_random, 0.0);
}

// The two switches are not handled alike. Turning ghost players on wins and clears the block,
// while turning the block on is refused as long as ghost players are on.
TEST_F(LeagueRules, GhostPlayersAndTheBlockOnFictionalPlayersExcludeEachOther)
{
    league->block_fictional_players = 1;
    ASSERT_TRUE(set_league_rule(database, league, LEAGUE_RULE_GHOST_PLAYERS, 1, false));
    EXPECT_EQ(league->block_fictional_players, 0);
    EXPECT_FALSE(set_league_rule(database, league, LEAGUE_RULE_BLOCK_FICTIONAL, 1, false));
    EXPECT_EQ(league->block_fictional_players, 0);
}

TEST_F(LeagueRules, TheSecondDesignatedHitterNeedsASecondSubLeague)
{
    // This rule is stored in the sub-league at index 1, not in the league itself, so the change
    // must reach that one and leave index 0 alone.
    ASSERT_TRUE(set_league_rule(database, league, LEAGUE_RULE_DESIGNATED_HITTER_2, 1, false));
    EXPECT_EQ(league->get_sub_league(1)->designated_hitter, 1);
    EXPECT_EQ(league->get_sub_league(0)->designated_hitter, 0);
    // A league with one sub-league has nowhere to keep the rule: setting it is refused, and
    // reading it gives 0.
    LEAGUE* single = add_league(101, 0);
    single->sub_leagues.add(new SUB_LEAGUE);
    EXPECT_FALSE(set_league_rule(database, single, LEAGUE_RULE_DESIGNATED_HITTER_2, 1, false));
    EXPECT_EQ(league_rule(*single, LEAGUE_RULE_DESIGNATED_HITTER_2), 0);
}

// A typed number is clamped into its field; a listed one is refused.
TEST_F(LeagueRules, ATypedNumberIsClampedIntoTheRulesRange)
{
    struct CASE {
        LEAGUE_RULE rule;
        int64_t typed;
        int32_t stored;
    };
    // The number has to be clamped while it is still 64 bits wide. Cut to 32 bits first,
    // 4000000000 would turn into -294967296 and land on 0 instead of 65535.
    const CASE cases[] = {
        {LEAGUE_RULE_AGE_MAXIMUM, 300, 255},
        {LEAGUE_RULE_AGE_MAXIMUM, -4, 0},
        {LEAGUE_RULE_MIN_SERVICE_DAYS, 70000, 65535},
        {LEAGUE_RULE_MIN_SERVICE_DAYS, 4000000000LL, 65535},
        {LEAGUE_RULE_MIN_SERVICE_DAYS, 120, 120},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.typed);
        // A clamped number still counts as taken, so the call returns true even where the stored
        // value differs from the typed one.
        EXPECT_TRUE(set_league_rule_clamped(database, league, c.rule, c.typed, false));
        EXPECT_EQ(league_rule(*league, c.rule), c.stored);
    }
}

// The starting state is written straight into the fields because the setters would not allow it:
// an expanded roster of 25 under an active 26, and ghost players on together with the block.
// Settling raises the first to 26 and resolves the second in favour of ghost players.
TEST_F(LeagueRules, SettlingMakesTheShownRulesConsistent)
{
    league->rules_active_roster_limit = 26;
    league->rules_expanded_roster_limit = 25;
    league->allow_ghost_players = league->block_fictional_players = 1;
    league->rules_secondary_roster_limit = 40;
    add_rule_5_draft();
    settle_league_roster_rules(database, league, false);
    EXPECT_EQ(league->rules_expanded_roster_limit, 26);
    EXPECT_EQ(league->block_fictional_players, 0);
    EXPECT_EQ(league->rules_secondary_roster_limit, 40) << "a league being composed keeps its 40-man roster";

    // A running league with a minor league keeps it too.
    LEAGUE* minor = add_league(101, league->league_id);
    settle_league_roster_rules(database, league, true);
    EXPECT_EQ(league->rules_secondary_roster_limit, 40);
    // The event put in by hand has now lived through two settlings, one for a composed league and
    // one for a running league with a minor league under it.
    EXPECT_EQ(pending_events(LEAGUE_EVENT_RULE_5_DRAFT).size(), 1u);

    // Without one: no 40-man roster, and no Rule 5 draft is pending.
    minor->deleted = 1;
    // The same call as before, with the minor league now marked deleted. A deleted league must not
    // count as a minor league, though it is still in the world's list.
    settle_league_roster_rules(database, league, true);
    EXPECT_EQ(league->rules_secondary_roster_limit, 0);
    EXPECT_EQ(league->rules_rule_5, 0);
    EXPECT_EQ(league->rules_minor_league_options, 0);
    EXPECT_EQ(league->rules_waiver_period_length, 0);
    // Settling puts the DFA period at 0, unlike setting the secondary roster to 0, which leaves 1
    // in a composed league and the old value in a running one.
    EXPECT_EQ(league->rules_dfa_period_length, 0);
    EXPECT_TRUE(pending_events(LEAGUE_EVENT_RULE_5_DRAFT).empty());
}

// The composition counts run from 0 to L - R - 9 relievers and L - R
// position players, L the active limit or 25 without one.
TEST_F(LeagueRules, TheCompositionCountsFollowTheLimitAndTheRotation)
{
    struct CASE {
        int32_t limit;
        int16_t rotation;
        int32_t relievers;
        int32_t position_players;
    };
    // With 25 players and a rotation of 6, 25 - 6 - 9 leaves 10 relievers and 25 - 6 leaves 19
    // position players. No limit counts as 25, so a rotation of 5 gives 11 and 20. With 15 and 7
    // the reliever bound is 15 - 7 - 9 = -1, which is returned as it is and not raised to 0.
    for (const CASE& c : {CASE{25, 6, 10, 19}, CASE{0, 5, 11, 20}, CASE{15, 6, 0, 9}, CASE{15, 7, -1, 8}}) {
        SCOPED_TRACE(std::to_string(c.limit) + "/" + std::to_string(c.rotation));
        league->rules_active_roster_limit = uint16_t(c.limit);
        league->rotation_size = c.rotation;
        EXPECT_EQ(strategy_roster_bound(*league, true), c.relievers);
        EXPECT_EQ(strategy_roster_bound(*league, false), c.position_players);
    }
    league->rules_active_roster_limit = 15;
    // Written directly, since the rotation rule itself refuses 7. The reliever bound is now -1, so
    // the range from 0 up to it is empty and even a count of 0 is refused.
    league->rotation_size = 7;
    EXPECT_FALSE(set_league_rule(database, league, LEAGUE_RULE_RELIEVERS_DH, 0, false)) << "no count fits";
}

}  // namespace

namespace {

// Switching the clause on clears both year counts. Switching it off does not bring back the 5 and
// 2 from before: it writes 6 years for free agency and 3 for arbitration, so the earlier values
// are lost.
TEST_F(LeagueRules, TheReserveClauseTakesFreeAgencyAndArbitrationAwayAndBack)
{
    league->rules_fa_minimum_years = 5;
    league->rules_salary_arbitration_minimum_years = 2;
    ASSERT_TRUE(set_league_rule(database, league, LEAGUE_RULE_RESERVE_CLAUSE, 1, false));
    EXPECT_EQ(league->rules_fa_minimum_years, 0);
    EXPECT_EQ(league->rules_salary_arbitration_minimum_years, 0);
    ASSERT_TRUE(set_league_rule(database, league, LEAGUE_RULE_RESERVE_CLAUSE, 0, true));
    EXPECT_EQ(league->rules_fa_minimum_years, 6);
    EXPECT_EQ(league->rules_salary_arbitration_minimum_years, 3);
}

// Arbitration always needs fewer years than free agency.
TEST_F(LeagueRules, FreeAgencyKeepsArbitrationBelowIt)
{
    struct CASE {
        int32_t arbitration_before;
        int32_t free_agency;
        int32_t arbitration_after;
    };
    // Arbitration moves only when it is no longer below free agency: 5 under a new 4 becomes 3,
    // while 2 stays 2. Free agency of 1 leaves 0 for arbitration, and free agency of 0 takes
    // arbitration down to 0 with it.
    for (const CASE& c : {CASE{5, 4, 3}, CASE{2, 4, 2}, CASE{3, 0, 0}, CASE{1, 1, 0}, CASE{3, 25, 3}}) {
        SCOPED_TRACE(std::to_string(c.arbitration_before) + " then " + std::to_string(c.free_agency));
        // A high starting value, so that each arbitration number in the table is below free agency
        // before the change, as the rule demands.
        league->rules_fa_minimum_years = 25;
        league->rules_salary_arbitration_minimum_years = uint16_t(c.arbitration_before);
        ASSERT_TRUE(set_league_rule(database, league, LEAGUE_RULE_FREE_AGENCY_YEARS, c.free_agency, false));
        EXPECT_EQ(league->rules_salary_arbitration_minimum_years, c.arbitration_after);
    }
    // From the other side nothing is adjusted: with free agency at 4, arbitration of 4 is refused
    // and 3 is the highest accepted.
    league->rules_fa_minimum_years = 4;
    EXPECT_FALSE(set_league_rule(database, league, LEAGUE_RULE_ARBITRATION_YEARS, 4, false));
    EXPECT_TRUE(set_league_rule(database, league, LEAGUE_RULE_ARBITRATION_YEARS, 3, false));
}

// A typed amount lands within its field: a share of the gate within 100
// percent, money within 0 and 31 bits, never wrapped into a huge unsigned
// amount.
TEST_F(LeagueRules, MoneyAndSharesAreClampedIntoTheirFields)
{
    struct CASE {
        LEAGUE_RULE rule;
        int64_t typed;
        int32_t stored;
    };
    // Clamping must come before any narrowing: 5000000000 cut to 32 bits would be stored as
    // 705032704, and -5 in an unsigned field would read as 4294967291. The last row reaches into a
    // run of rules, where the first rule plus 7 is element 7 of the player salaries.
    const CASE cases[] = {
        {LEAGUE_RULE_VISITING_GATE_SHARE, 150, 100},
        {LEAGUE_RULE_VISITING_GATE_SHARE, 40, 40},
        {LEAGUE_RULE_SOFT_CAP_PERCENT, 300, 255},
        {LEAGUE_RULE_CASH_MAXIMUM, -5, 0},
        {LEAGUE_RULE_SALARY_CAP, 5000000000LL, INT32_MAX},
        {LEAGUE_RULE_MINIMUM_SALARY, 500000, 500000},
        {LEAGUE_RULE(LEAGUE_RULE_PLAYER_SALARY_FIRST + 7), 20000000, 20000000},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_TRUE(set_league_rule_clamped(database, league, c.rule, c.typed, false));
        EXPECT_EQ(league_rule(*league, c.rule), c.stored);
    }
    // These two read the unsigned fields themselves, so that a value wrapped on its way in could
    // not be hidden by the signed reading above.
    EXPECT_EQ(league->rules_player_salary[7], 20000000u);
    EXPECT_EQ(league->rules_cash_maximum, 0u);
    EXPECT_FALSE(set_league_rule(database, league, LEAGUE_RULE_VISITING_GATE_SHARE, 101, false))
        << "a listed value beyond the range is refused, not clamped";
}

TEST_F(LeagueRules, ATicketPriceKeepsItsCentsAndRefusesNonsense)
{
    ASSERT_TRUE(set_league_ticket_price(league, 12.5));
    EXPECT_EQ(league->rules_average_ticket_price, 12.5);
    // NaN needs care of its own, because every ordered comparison with it is false and a plain
    // check for too low or too high would let it through. After each refusal the 12.5 set above
    // must still stand.
    for (const double bad : {-1.0, 1e9, std::nan("")}) {
        const char* why = nullptr;
        EXPECT_FALSE(set_league_ticket_price(league, bad, &why));
        EXPECT_NE(why, nullptr);
        EXPECT_EQ(league->rules_average_ticket_price, 12.5);
    }
}

}  // namespace

namespace {

// The first-year draft's events follow the switch in a running league: the
// draft on its date, its pool published 30 days before (or on the draft's
// day once that has passed), and moved by the reveal days.
TEST_F(LeagueRules, TheAmateurDraftsEventsFollowItsSwitchesInARunningLeague)
{
    league->season_year = 2021;
    league->draft_date.set_date(6, 2021, 1);
    league->rules_amateur_draft = 0;
    // Gives the day of the first pool event still pending as "month/day", or "none". It does not
    // compare the league, which is enough here because the world holds a single league.
    auto pool_date = [this] {
        const PTRARRAY& events = database->world->league_events;
        for (int32_t i = 0; i < events.count; ++i)
            if (const auto* event = static_cast<const LEAGUE_EVENT*>(events.get(i));
                event && !event->deleted && event->type == LEAGUE_EVENT_DRAFT_POOL_PUBLISHED)
                return std::to_string(event->start_date.month) + "/" + std::to_string(event->start_date.day);
        return std::string("none");
    };
    struct CASE {
        const char* why;
        int32_t today_month, today_day;
        LEAGUE_RULE rule;
        int32_t value;
        const char* published;
    };
    // The rows build on each other. The draft is on 1 June, so 30 days before is 2 May and 20 days
    // before is 12 May. The 20 days survive switching the draft off, so on 20 May the publication
    // day of 12 May has passed and the pool moves to 1 June.
    const CASE cases[] = {
        {"enabled in March", 3, 1, LEAGUE_RULE_AMATEUR_DRAFT, 1, "5/2"},
        {"20 reveal days", 3, 1, LEAGUE_RULE_POOL_REVEAL_DAYS, 20, "5/12"},
        {"disabled", 3, 1, LEAGUE_RULE_AMATEUR_DRAFT, 0, "none"},
        {"enabled after the publication's day", 5, 20, LEAGUE_RULE_AMATEUR_DRAFT, 1, "6/1"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        database->world->current_date.set_date(c.today_month, 2021, c.today_day);
        ASSERT_TRUE(set_league_rule(database, league, c.rule, c.value, true));
        EXPECT_EQ(pool_date(), c.published);
    }
    // One event of each type is left after the switch went on, off and on again, so the earlier
    // ones were retired. The draft's text carries the season year when the switch creates it; an
    // event made by setting the date has a text without it.
    EXPECT_EQ(pending_events(LEAGUE_EVENT_FIRST_YEAR_DRAFT),
              std::vector<std::string>{"2021 NBL First Year Player Draft"});
    EXPECT_EQ(pending_events(LEAGUE_EVENT_DRAFT_POOL_PUBLISHED),
              std::vector<std::string>{"NBL First Year Player Draft Pool is published"});
    EXPECT_FALSE(set_league_rule(database, league, LEAGUE_RULE_POOL_REVEAL_DAYS, 12, true)) << "steps of 5 days";
}

// Each dated rule's event moves with its date in a running league, only
// while its rule is on; the league being composed keeps no calendar yet.
TEST_F(LeagueRules, ARunningLeaguesDatesRenewTheirEvents)
{
    league->season_year = 2021;
    league->draft_pool_reveal_days = 20;
    // Today is earlier than every date in the table, so no case is affected by its day having
    // passed.
    database->world->current_date.set_date(3, 2021, 1);
    struct CASE {
        const char* why;
        LEAGUE_DATE kind;
        bool running;
        bool rule_on;
        int32_t month, day;
        int32_t type;
        std::vector<std::string> pending;
    };
    const CASE cases[] = {
        {"the expansion", LEAGUE_DATE::ROSTER_EXPANSION, true, true, 8, 25, LEAGUE_EVENT_ROSTER_EXPANSION,
         {"NBL Roster Expansion"}},
        {"no expanded roster", LEAGUE_DATE::ROSTER_EXPANSION, true, false, 8, 26, LEAGUE_EVENT_ROSTER_EXPANSION, {}},
        {"a composed league", LEAGUE_DATE::ROSTER_EXPANSION, false, true, 8, 27, LEAGUE_EVENT_ROSTER_EXPANSION, {}},
        {"the Rule 5 draft", LEAGUE_DATE::RULE_5_DRAFT, true, true, 12, 2, LEAGUE_EVENT_RULE_5_DRAFT, {"Rule 5 Draft"}},
        {"no trading", LEAGUE_DATE::TRADING_DEADLINE, true, false, 7, 31, LEAGUE_EVENT_TRADING_DEADLINE, {}},
        {"the deadline", LEAGUE_DATE::TRADING_DEADLINE, true, true, 7, 30, LEAGUE_EVENT_TRADING_DEADLINE,
         {"Trading Deadline"}},
        {"the draft", LEAGUE_DATE::AMATEUR_DRAFT, true, true, 6, 1, LEAGUE_EVENT_FIRST_YEAR_DRAFT,
         {"NBL First Year Player Draft"}},
        {"the signing period", LEAGUE_DATE::INTERNATIONAL_FA_REVEAL, true, true, 7, 2, LEAGUE_EVENT_INTL_SIGNING_PERIOD,
         {"International FA Signing Period Begins"}},
        {"no international amateurs", LEAGUE_DATE::INTERNATIONAL_FA_REVEAL, true, false, 7, 3,
         LEAGUE_EVENT_INTL_SIGNING_PERIOD, {}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        // Retires what the case before left for this type. An event found afterwards must come
        // from this case's call, and where none is expected no old one can be taken for it.
        database->world->mark_events_done(league->league_id, c.type);
        // One flag drives all the rules that the dates depend on. Each case looks at a single
        // event type, so the others being on or off does not matter to it.
        league->rules_expanded_roster_limit = c.rule_on ? 30 : 0;
        league->rules_rule_5 = league->rules_trading = league->rules_amateur_draft = c.rule_on;
        league->intl_amateur_fa_amount = c.rule_on ? 2 : 0;
        CALENDAR_DATE date;
        date.set_date(c.month, 2021, c.day);
        // The date is accepted even when its rule is off or the league is still being composed;
        // just the calendar entry is left out.
        EXPECT_EQ(set_league_date(database, league, c.kind, date, c.running), LEAGUE_DATE_SET);
        EXPECT_EQ(pending_events(c.type), c.pending);
        // The day is compared where the case expects an event. For the others the empty list above
        // has already settled the matter.
        if (const auto* event = database->world->find_event(league->league_id, c.type); event && !c.pending.empty()) {
            EXPECT_TRUE(event->start_date.month == c.month && event->start_date.day == c.day);
        }
    }
}

TEST_F(LeagueRules, TheDraftDateMovesItsPoolAndKeepsToMarch)
{
    league->rules_amateur_draft = 1;
    league->draft_pool_reveal_days = 20;
    // Reads the pool's day through find_event, which gives null when there is no such event, hence
    // the "none".
    auto pool_day = [this] {
        const auto* event = database->world->find_event(league->league_id, LEAGUE_EVENT_DRAFT_POOL_PUBLISHED);
        return event ? std::to_string(event->start_date.month) + "/" + std::to_string(event->start_date.day)
                     : std::string("none");
    };
    CALENDAR_DATE date;
    date.set_date(6, 2021, 1);
    database->world->current_date.set_date(3, 2021, 1);
    ASSERT_EQ(set_league_date(database, league, LEAGUE_DATE::AMATEUR_DRAFT, date, true), LEAGUE_DATE_SET);
    EXPECT_EQ(pool_day(), "5/12") << "20 days before the draft";
    database->world->current_date.set_date(5, 2021, 20);
    // The same draft date is set again and just today has changed. Setting an equal date must
    // still renew the pool event, or it would stay on 12 May, which is now past.
    ASSERT_EQ(set_league_date(database, league, LEAGUE_DATE::AMATEUR_DRAFT, date, true), LEAGUE_DATE_SET);
    EXPECT_EQ(pool_day(), "6/1") << "that day has passed: on the draft's day";
    // A draft in February is not refused but moved: 15 February becomes 15 March, with the day
    // kept. The result has its own value, so a caller can tell that the stored date is not the one
    // it gave.
    date.set_date(2, 2021, 15);
    EXPECT_EQ(set_league_date(database, league, LEAGUE_DATE::AMATEUR_DRAFT, date, true), LEAGUE_DATE_MOVED_TO_MARCH);
    EXPECT_EQ(league->draft_date.month, 3);
    EXPECT_EQ(league->draft_date.day, 15);
    // A default date counts as unset. It is reported as such, and the 15 March from the step
    // before stays.
    EXPECT_EQ(set_league_date(database, league, LEAGUE_DATE::AMATEUR_DRAFT, CALENDAR_DATE(), true), LEAGUE_DATE_UNSET);
    EXPECT_EQ(league->draft_date.month, 3) << "no date changes nothing";
}

// A running league's season starts after today; the league being
// composed takes any day (its start is checked when the game begins).
TEST_F(LeagueRules, ARunningSeasonStartsAfterTodayOnItsWeekday)
{
    // Two dates are involved: preferred_start_date holds the day that was asked for, and
    // start_date the day the season really starts. They differ when a start weekday is forced.
    database->world->current_date.set_date(3, 2021, 10);
    CALENDAR_DATE today = database->world->current_date;
    CALENDAR_DATE later;
    later.set_date(4, 2021, 1);  // a Thursday
    ASSERT_EQ(set_league_date(database, league, LEAGUE_DATE::SEASON_START, later, true), LEAGUE_DATE_SET);
    EXPECT_EQ(league->start_date.day, 1);
    const CALENDAR_DATE kept = league->preferred_start_date;
    // Today itself is too early, as the start must lie strictly after it. The refusal must leave
    // the preferred date as it was too, because a later weekday change starts from that one.
    EXPECT_EQ(set_league_date(database, league, LEAGUE_DATE::SEASON_START, today, true), LEAGUE_DATE_NOT_IN_FUTURE);
    EXPECT_EQ(league->preferred_start_date.day, kept.day) << "today is refused";
    // With the flag off today is accepted and replaces 1 April, so the next line has to set that
    // date again for the weekday steps.
    EXPECT_EQ(set_league_date(database, league, LEAGUE_DATE::SEASON_START, today, false), LEAGUE_DATE_SET);
    ASSERT_EQ(set_league_date(database, league, LEAGUE_DATE::SEASON_START, later, true), LEAGUE_DATE_SET);
    // Forced onto a Monday, and back when no longer forced.
    ASSERT_TRUE(set_league_rule(database, league, LEAGUE_RULE_START_WEEKDAY, 2, true));
    // Weekdays are numbered 1 to 7 with Monday as 2. From Thursday 1 April the start moves forward
    // to the next Monday, 5 April. Switching the force off returns to 1 April, which works because
    // the preferred date was not overwritten by the shift.
    ASSERT_TRUE(set_league_rule(database, league, LEAGUE_RULE_FORCE_START_WEEKDAY, 1, true));
    EXPECT_EQ(league->start_date.get_weekday(), 2);
    EXPECT_EQ(league->start_date.day, 5);
    ASSERT_TRUE(set_league_rule(database, league, LEAGUE_RULE_FORCE_START_WEEKDAY, 0, true));
    EXPECT_EQ(league->start_date.day, 1);
    EXPECT_FALSE(set_league_rule(database, league, LEAGUE_RULE_START_WEEKDAY, 8, true)) << "no eighth weekday";
}

TEST_F(LeagueRules, ARunningLeaguesSpringTrainingIsOneEventBeforeTheStart)
{
    // Spring training begins 30 days before the season, so a start on 1 April puts the event on 2
    // March.
    league->start_date.set_date(4, 2021, 1);
    ASSERT_TRUE(set_league_rule(database, league, LEAGUE_RULE_SPRING_TRAINING, 1, true));
    EXPECT_EQ(pending_events(LEAGUE_EVENT_SPRING_TRAINING_BEGINS), std::vector<std::string>{"Spring Training begins"});
    const auto* event = database->world->find_event(league->league_id, LEAGUE_EVENT_SPRING_TRAINING_BEGINS);
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->start_date.month, 3);
    EXPECT_EQ(event->start_date.day, 2);
    ASSERT_TRUE(set_league_rule(database, league, LEAGUE_RULE_SPRING_TRAINING, 0, true));
    EXPECT_TRUE(pending_events(LEAGUE_EVENT_SPRING_TRAINING_BEGINS).empty());
    // The rule can be on without an event: the step before emptied the calendar, and the flag is
    // now off, so nothing may be added.
    ASSERT_TRUE(set_league_rule(database, league, LEAGUE_RULE_SPRING_TRAINING, 1, false));
    EXPECT_TRUE(pending_events(LEAGUE_EVENT_SPRING_TRAINING_BEGINS).empty()) << "a composed league keeps no calendar";
}

TEST_F(LeagueRules, TheSigningPeriodFollowsTheInternationalAmateursLevel)
{
    // The date alone creates no event. The level decides: going from 0 to 2 adds the signing
    // period on this day, and going back to 0 takes it away.
    league->intl_fa_reveal_date.set_date(7, 2021, 2);
    ASSERT_TRUE(set_league_rule(database, league, LEAGUE_RULE_INTL_AMATEUR_FA_LEVEL, 0, true));
    EXPECT_TRUE(pending_events(LEAGUE_EVENT_INTL_SIGNING_PERIOD).empty());
    ASSERT_TRUE(set_league_rule(database, league, LEAGUE_RULE_INTL_AMATEUR_FA_LEVEL, 2, true));
    EXPECT_EQ(pending_events(LEAGUE_EVENT_INTL_SIGNING_PERIOD),
              std::vector<std::string>{"International FA Signing Period Begins"});
    ASSERT_TRUE(set_league_rule(database, league, LEAGUE_RULE_INTL_AMATEUR_FA_LEVEL, 0, true));
    EXPECT_TRUE(pending_events(LEAGUE_EVENT_INTL_SIGNING_PERIOD).empty()) << "None removes the pending period";
    ASSERT_TRUE(set_league_rule(database, league, LEAGUE_RULE_INTL_AMATEUR_FA_LEVEL, 3, false));
    EXPECT_TRUE(pending_events(LEAGUE_EVENT_INTL_SIGNING_PERIOD).empty()) << "a composed league keeps no calendar";
}

TEST_F(LeagueRules, TheHallOfFamesAverageAndEraTakeSensibleNumbers)
{
    struct CASE {
        bool era;
        double value;
        bool taken;
    };
    // An average of 0.0 is accepted, while 1.2 and -0.1 are outside what an average can be. NaN
    // and infinity are listed because simple bounds may not catch them: NaN fails every
    // comparison, and infinity passes a check for negative numbers.
    const CASE cases[] = {
        {false, 0.3, true}, {false, 0.0, true}, {false, 1.2, false}, {false, -0.1, false},
        {false, NAN, false}, {true, 2.5, true}, {true, INFINITY, false}, {true, -1.0, false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(std::to_string(c.value));
        league->hof_avg = 0.25;
        league->hof_era = 3.0;
        const char* why = nullptr;
        const bool taken = c.era ? set_league_hall_of_fame_era(league, c.value, &why)
                                 : set_league_hall_of_fame_average(league, c.value, &why);
        EXPECT_EQ(taken, c.taken);
        // An accepted value must be stored exactly; after a refusal the field must hold its
        // starting value, 3.0 for the ERA or 0.25 for the average.
        EXPECT_EQ(c.era ? league->hof_era : league->hof_avg, c.taken ? c.value : (c.era ? 3.0 : 0.25));
        // A reason is given exactly when the value is refused, so an accepted value must leave the
        // pointer null.
        EXPECT_EQ(why == nullptr, c.taken);
    }
}

// The switch writes a second field: next_draft_type becomes 1 with it and returns to 0 when it
// goes off, so the two cannot disagree.
TEST_F(LeagueRules, TheFantasyDraftNamesTheLeaguesNextDraft)
{
    ASSERT_TRUE(set_league_rule(database, league, LEAGUE_RULE_INAUGURAL_FANTASY_DRAFT, 1, false));
    EXPECT_EQ(league->next_draft_type, 1);
    ASSERT_TRUE(set_league_rule(database, league, LEAGUE_RULE_INAUGURAL_FANTASY_DRAFT, 0, false));
    EXPECT_EQ(league->next_draft_type, 0);
    EXPECT_EQ(league->start_fantasy_draft, 0);
}

TEST_F(LeagueRules, AnOnlineRule5DraftBetweenThePoolAndTheDraftIsNoticed)
{
    league->draft_date.set_date(6, 2021, 1);
    // Twenty days before 1 June is 12 May, so the notice concerns a Rule 5 draft from the pool's
    // publication up to the amateur draft. It also needs the online mode, which belongs to the
    // world and not to the league, and the Rule 5 draft switched on.
    league->draft_pool_reveal_days = 20;
    struct CASE {
        const char* why;
        bool online, rule_5;
        int32_t rule_5_month, rule_5_day;
        bool noticed;
    };
    const CASE cases[] = {
        {"20 May, between 12 May and 1 June", true, true, 5, 20, true},
        {"5 May, before the pool", true, true, 5, 5, false},
        {"2 June, after the draft", true, true, 6, 2, false},
        {"not online", false, true, 5, 20, false},
        {"no Rule 5 draft", true, false, 5, 20, false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        database->world->settings.online_league_mode = c.online;
        league->rules_rule_5 = c.rule_5;
        league->rule_5_draft_date.set_date(c.rule_5_month, 2021, c.rule_5_day);
        EXPECT_EQ(rule_5_draft_meets_draft_lists(database, *league), c.noticed);
    }
}

TEST_F(LeagueRules, EachLevelOfOutsidePlayersStandsForItsYearlyNumber)
{
    int32_t next_id = 200;
    // Builds a new top league with the given number of clubs in one division. Just the ids are
    // added and no TEAM is made, so the club count has to come from the division's list.
    auto league_of = [&](int32_t clubs) {
        LEAGUE* made = add_league(next_id++, 0);
        made->sub_leagues.add(new SUB_LEAGUE);
        auto* division = new DIVISION;
        made->get_sub_league(0)->divisions.add(division);
        for (int32_t id = 1; id <= clubs; ++id)
            division->add_team_id(id);
        return made;
    };
    struct CASE {
        const char* why;
        int32_t clubs;
        LEAGUE_RULE rule;
        int32_t few, normal, more, a_lot;
    };
    // Normal is the base number, rounded, and the other levels follow from it. Amateurs and
    // established players halve it for few, then take two and four times: 30 / 3 = 10 gives 5, 20
    // and 40. Independents take a third for few and five times for a lot: 30 / 5 = 6 gives 2, 12
    // and 30, and a base of 1 gives 0 for few. Discoveries count per club, so the 30 clubs do not
    // enter.
    const CASE cases[] = {
        {"amateurs: one per club", 30, LEAGUE_RULE_INTL_AMATEUR_FA_LEVEL, 15, 30, 60, 120},
        {"established: a third of 30", 30, LEAGUE_RULE_INTL_ESTABLISHED_FA_LEVEL, 5, 10, 20, 40},
        {"independent: a fifth of 30, five times for a lot", 30, LEAGUE_RULE_INDEPENDENT_FA_LEVEL, 2, 6, 12, 30},
        {"established: 7 / 3 rounds to 2", 7, LEAGUE_RULE_INTL_ESTABLISHED_FA_LEVEL, 1, 2, 4, 8},
        {"independent: 7 / 5 rounds to 1, few drops the rest", 7, LEAGUE_RULE_INDEPENDENT_FA_LEVEL, 0, 1, 2, 5},
        {"discoveries without affiliates: 4 per club", 30, LEAGUE_RULE_INTL_DISCOVERIES_LEVEL, 2, 4, 8, 16},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        const LEAGUE* made = league_of(c.clubs);
        // Level 0 is none, and gives 0 whatever the rule and the number of clubs.
        EXPECT_EQ(outside_players_per_year(database, *made, c.rule, 0), 0);
        EXPECT_EQ(outside_players_per_year(database, *made, c.rule, 1), c.few);
        EXPECT_EQ(outside_players_per_year(database, *made, c.rule, 2), c.normal);
        EXPECT_EQ(outside_players_per_year(database, *made, c.rule, 3), c.more);
        EXPECT_EQ(outside_players_per_year(database, *made, c.rule, 4), c.a_lot);
    }
    EXPECT_EQ(outside_players_per_year(database, *league, LEAGUE_RULE_STATS_DETAIL, 2), 0) << "no such list";
}

TEST_F(LeagueRules, TheSuggestedRoundsFollowTheAffiliatesPerTeam)
{
    auto* division = new DIVISION;
    league->get_sub_league(0)->divisions.add(division);
    std::vector<TEAM*> clubs;
    for (int32_t i = 0; i < 30; ++i) {
        auto* team = new TEAM("Club", "CLB", "Clubs");
        database->add_team(team);
        // The id goes to the division after add_team has run; keep this order, so that a number
        // given while adding is the one the division stores.
        team->league_id = league->league_id;
        division->add_team_id(team->team_id);
        clubs.push_back(team);
    }
    EXPECT_EQ(suggested_generated_rounds(database, *league, true), 5) << "no affiliates";
    // Dealing 150 farms round the 30 clubs with i % 30 gives each club 5 affiliates, and the
    // advice rises from 5 rounds to 25. The farms belong to their clubs by parent_team_id; their
    // league id 999 is not a league of this world, so it cannot be what counts.
    for (int32_t i = 0; i < 150; ++i) {
        auto* farm = new TEAM("Farm", "FRM", "Farmers");
        database->add_team(farm);
        farm->league_id = 999;
        farm->parent_team_id = clubs[i % 30]->team_id;
    }
    EXPECT_EQ(suggested_generated_rounds(database, *league, true), 25);
    // Affiliates per team cannot be worked out for a league without teams, so the answer is 0 and
    // not the 5 rounds of a league without affiliates.
    LEAGUE* empty = add_league(102, 0);
    EXPECT_EQ(suggested_generated_rounds(database, *empty, true), 0) << "no teams, no advice";
}

TEST_F(LeagueRules, OnlyAnotherTopLeagueThatFeedsNoDraftCanBeFed)
{
    LEAGUE* other = add_league(102, 0);
    LEAGUE* minor = add_league(103, 100);
    LEAGUE* feeder = add_league(104, 0);
    feeder->feeding_league_id = 102;
    LEAGUE* gone = add_league(105, 0);
    gone->deleted = 1;
    // Each league is refused for its own reason: one has a parent, one already feeds league 102,
    // one is deleted and the last is the league itself. An id that belongs to no league is refused
    // as well.
    for (const LEAGUE* refused : {minor, feeder, gone, league}) {
        SCOPED_TRACE(refused->league_id);
        EXPECT_FALSE(set_league_rule(database, league, LEAGUE_RULE_FED_LEAGUE, refused->league_id, false));
    }
    EXPECT_FALSE(set_league_rule(database, league, LEAGUE_RULE_FED_LEAGUE, 777, false)) << "no such league";
    ASSERT_TRUE(set_league_rule(database, league, LEAGUE_RULE_FED_LEAGUE, other->league_id, false));
    EXPECT_EQ(league->feeding_into_league_id, other->league_id);
    // The question is asked from the receiving side: league 102 is fed and league 100, which feeds
    // it, is not.
    EXPECT_TRUE(league_draft_is_fed(database, *other));
    EXPECT_FALSE(league_draft_is_fed(database, *league));
}

}  // namespace

namespace {

// Plate appearances are at-bats, walks and hit by pitches: only those three
// totals make them again.
TEST_F(LeagueRules, PlateAppearancesFollowTheirThreeTotalsOnly)
{
    league->league_totals_ab = 5000;
    league->league_totals_bb = 400;
    league->league_totals_hp = 50;
    // A value the sum can never give here, so a 1 that survives shows that the total was not made
    // again.
    league->league_totals_pa = 1;
    struct CASE {
        LEAGUE_RULE rule;
        int32_t value;
        int32_t plate_appearances;
    };
    // The rows run in order on the same totals. Hits leave the 1 alone; walks of 500 give 5000 +
    // 500 + 50 = 5550; strikeouts change nothing; 6000 at-bats give 6550 and 60 hit by pitches
    // 6560. The last row would pass 31 bits once walks and hit by pitches are added, so the sum
    // stops at INT32_MAX.
    for (const CASE& c : {CASE{LEAGUE_RULE_TOTAL_HITS, 1300, 1}, CASE{LEAGUE_RULE_TOTAL_WALKS, 500, 5550},
                          CASE{LEAGUE_RULE_TOTAL_STRIKEOUTS, 900, 5550}, CASE{LEAGUE_RULE_TOTAL_AT_BATS, 6000, 6550},
                          CASE{LEAGUE_RULE_TOTAL_HIT_BY_PITCHES, 60, 6560},
                          CASE{LEAGUE_RULE_TOTAL_AT_BATS, INT32_MAX, INT32_MAX}}) {
        SCOPED_TRACE(c.rule);
        ASSERT_TRUE(set_league_rule(database, league, c.rule, c.value, false));
        EXPECT_EQ(league->league_totals_pa, c.plate_appearances);
    }
}

// Switching the totals adjustment on adjusts the modifiers at once against
// the era's figures of the season played (here hits on balls in play .300
// against the league's .295); switching it off, or a league that has
// played nothing, changes none.
TEST_F(LeagueRules, TurningTheTotalsAdjustmentOnAdjustsAtOnce)
{
    const char* test_home = std::getenv("DUVA_HOME");
    const fs::path home = fs::path(test_home && test_home[0] ? test_home : "/tmp") / "league_rules_era";
    // The folder is emptied before use, because a failed ASSERT leaves the test before the
    // clean-up at its end and would leave old files behind.
    fs::remove_all(home);
    fs::create_directories(home / "database");
    // The stream is a temporary, so it is closed and its text written out at the end of the
    // statement, before the rule change can read the file.
    std::ofstream(home / "database" / "era_stats.txt") << "1925,1000,254,40,10,20,80,5,200\n";
    std::ofstream(home / "database" / "era_fielding.txt") << "1925\n";
    FOLDER own;
    ASSERT_TRUE(own.set_path_if_exists(home.c_str()));
    add_path_macro("$MYCUSTDATA", &own);
    league->historical_year = 1925;
    struct CASE {
        const char* why;
        int32_t value;
        int32_t at_bats;
        bool running_game;
        bool adjusted;
    };
    // The running flag makes no difference here: the modifier is adjusted in both cases. What
    // decides is the switch going on together with at-bats in the season's totals, as the last row
    // shows with 0 at-bats.
    const CASE cases[] = {
        {"switched on in a running game", 1, 1000, true, true},
        {"switched on while the league is composed", 1, 1000, false, true},
        {"switched off", 0, 1000, true, false},
        {"no season played", 1, 0, true, false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        BATTING_STATS& batting = *league->season_batting[0];
        // Batting totals and modifier are both put back for each case, so that an adjustment made
        // in an earlier row cannot show up in a later one.
        batting = BATTING_STATS{};
        batting.ab = c.at_bats;
        batting.h = 250;
        batting.d = 40;
        batting.t = 10;
        batting.hr = 20;
        batting.k = 200;
        league->league_totals_mod_h = 1.0;
        ASSERT_TRUE(set_league_rule(database, league, LEAGUE_RULE_AUTO_ADJUST_TOTALS, c.value, c.running_game));
        EXPECT_EQ(league->auto_adjust_totals_modifiers, c.value);
        // Leaving out home runs and strikeouts, the era has 254 - 20 = 234 hits in 1000 - 200 - 20
        // = 780, and the league 250 - 20 = 230 in 780. The modifier is the era's rate over the
        // league's, about 1.017. This comparison allows for rounding, while an untouched modifier
        // must be exactly 1.0.
        if (c.adjusted)
            EXPECT_DOUBLE_EQ(league->league_totals_mod_h, (234.0 / 780.0) / (230.0 / 780.0));
        else
            EXPECT_EQ(league->league_totals_mod_h, 1.0);
    }
    fs::remove_all(home);
}

TEST_F(LeagueRules, AModifierTakesAnyFiniteNumberAtItsPlace)
{
    ASSERT_TRUE(set_league_modifier(league, LEAGUE_MODIFIER_CREATION_POWER, 1.2));
    EXPECT_EQ(league->player_creation_modifier_power, 1.2);
    // Modifiers are addressed by one running number, in which each table takes a stretch. Place 9
    // is the last of the position errors, and place 10 must be refused instead of writing past the
    // table. The first place of the position range table is refused too, as is a negative number.
    ASSERT_TRUE(set_league_modifier(league, LEAGUE_MODIFIER_POSITION_ERRORS_FIRST + 9, 0.8));
    EXPECT_EQ(league->mod_position_error[9], 0.8);
    ASSERT_TRUE(set_league_modifier(league, LEAGUE_MODIFIER_TOTAL_BABIP, 0.295));
    EXPECT_EQ(league->league_totals_babip, 0.295);
    for (const int32_t outside :
         {int32_t(LEAGUE_MODIFIER_POSITION_RANGE_FIRST), int32_t(LEAGUE_MODIFIER_POSITION_ERRORS_FIRST + 10), -1}) {
        SCOPED_TRACE(outside);
        EXPECT_FALSE(set_league_modifier(league, outside, 1.0));
    }
    EXPECT_FALSE(set_league_modifier(league, LEAGUE_MODIFIER_CREATION_POWER, std::nan("")));
    // HUGE_VAL is infinity on the usual floating-point formats, so this and the NaN above cover
    // the numbers that are not finite. The 1.2 from the start must outlast both.
    EXPECT_FALSE(set_league_modifier(league, LEAGUE_MODIFIER_CREATION_POWER, HUGE_VAL));
    EXPECT_EQ(league->player_creation_modifier_power, 1.2);
}

}  // namespace

namespace {

TEST_F(LeagueRules, TheRealTransactionsTakeTheLeaguesOwnMovesAway)
{
    // Switched on beforehand, so that the zeros expected after the change are the work of the
    // transactions rule. The attempt at lineups comes while the transactions are still off, and
    // must be refused.
    league->rules_trading = league->rules_financials = league->rules_amateur_draft = 1;
    league->expansion_mode = 1;
    EXPECT_FALSE(set_league_rule(database, league, LEAGUE_RULE_HISTORICAL_LINEUPS, 1, false))
        << "lineups need the transactions";
    ASSERT_TRUE(set_league_rule(database, league, LEAGUE_RULE_HISTORICAL_TRANSACTIONS, 1, false));
    for (const int32_t cleared :
         {int32_t(league->rules_trading), int32_t(league->rules_financials), int32_t(league->rules_amateur_draft),
          int32_t(league->rules_fa_minimum_years), int32_t(league->rules_salary_arbitration_minimum_years),
          int32_t(league->rules_minor_league_fa_minimum_years), int32_t(league->expansion_mode)})
        EXPECT_EQ(cleared, 0);
    EXPECT_EQ(league->retire_by_history, 1);
    EXPECT_EQ(league->miss_seasons_by_history, 1);

    // The lineups of a league being composed set its rosters and its world's
    // engine; off again, the engine takes its injuries back.
    WORLD_SETTINGS& settings = database->world->settings;
    // Turning lineups on removes the active roster limit and switches off injuries, suspensions
    // and position player fatigue, which are settings of the whole world. Turning them off writes
    // fixed values back, injuries 1 and fatigue 2, not the values from before.
    ASSERT_TRUE(set_league_rule(database, league, LEAGUE_RULE_HISTORICAL_LINEUPS, 1, false));
    EXPECT_EQ(league->rules_active_roster_limit, 0);
    EXPECT_EQ(settings.injuries_enabled, 0);
    EXPECT_EQ(settings.suspensions_enabled, 0);
    EXPECT_EQ(settings.position_player_fatigue, 0);
    ASSERT_TRUE(set_league_rule(database, league, LEAGUE_RULE_HISTORICAL_LINEUPS, 0, false));
    EXPECT_EQ(settings.injuries_enabled, 1);
    EXPECT_EQ(settings.position_player_fatigue, 2);

    // Lineups are on again first, so that the next line has something to clear: taking the
    // transactions away takes the lineups with them instead of being refused.
    ASSERT_TRUE(set_league_rule(database, league, LEAGUE_RULE_HISTORICAL_LINEUPS, 1, false));
    ASSERT_TRUE(set_league_rule(database, league, LEAGUE_RULE_HISTORICAL_TRANSACTIONS, 0, false));
    EXPECT_EQ(league->use_historical_lineups, 0);
}

TEST_F(LeagueRules, AnExpansionTeamsPicksAreHalfTheClubsTimesTheLimit)
{
    auto* division = new DIVISION;
    league->get_sub_league(0)->divisions.add(division);
    struct CASE {
        int32_t clubs;
        uint8_t limit;
        int32_t picks;
    };
    // Sixteen clubs with a limit of 3 give 24 picks; fifteen with 1 give 7, the half being
    // dropped; a limit of 0 gives none.
    for (const CASE& c : {CASE{16, 3, 24}, CASE{15, 1, 7}, CASE{15, 0, 0}}) {
        SCOPED_TRACE(std::to_string(c.clubs) + "x" + std::to_string(c.limit));
        // The division is carried from case to case. The first fills it to 16; the later ones want
        // 15, so the last team is marked deleted but its id stays in the list. The result is right
        // only if deleted teams are left out of the count.
        while (division->team_ids.count < c.clubs) {
            auto* team = new TEAM("Club", "CLB", "Clubs");
            database->add_team(team);
            division->add_team_id(team->team_id);
        }
        if (division->team_ids.count > c.clubs)
            database->get_team(division->get_team_id(division->team_ids.count - 1))->deleted = 1;
        league->expansion_pick_limit = c.limit;
        EXPECT_EQ(expansion_pick_maximum(database, *league), c.picks);
    }
}

// Both combinations are written directly into the fields. With the historical transactions on,
// expansion has to go, and without financials there are no financial settings to import.
TEST_F(LeagueRules, SettlingKeepsTheHistoricalRulesConsistent)
{
    league->use_historical_transactions = 1;
    league->expansion_mode = 1;
    league->rules_financials = 0;
    league->import_financial_settings = 1;
    settle_league_historical_rules(league);
    EXPECT_EQ(league->expansion_mode, 0);
    EXPECT_EQ(league->import_financial_settings, 0);
}


// The playoff format of each structure: which modes and split seasons the
// divisions of the first sub-league allow, and the rounds and wildcards the
// default format then gives (with n sub-leagues, d divisions each).
TEST_F(LeagueRules, ThePlayoffFormatFollowsTheDivisions)
{
    struct CASE {
        int32_t divisions;
        LEAGUE_RULE rule;
        int64_t value;
        bool taken;
        int32_t rounds;     // after the change, when taken
        int32_t wildcards;
        const char* why;
    };
    // With two sub-leagues, the winners of each meet in one final round. Three divisions and a
    // wildcard make 4 per sub-league, so two rounds there and the final give 3. Four divisions
    // need no wildcard and also give 3; two give 2. A split season adds a round between the
    // winners of the halves, so four divisions give 4 and two give 3.
    const CASE cases[] = {
        {3, LEAGUE_RULE_PLAYOFF_MODE, 0, false, 0, 0, "three divisions need wildcards"},
        {3, LEAGUE_RULE_PLAYOFF_MODE, 1, true, 3, 1, "one wildcard fills each sub league to 4"},
        {3, LEAGUE_RULE_SPLIT_SEASON, 1, false, 0, 0, "three divisions cannot be split"},
        {5, LEAGUE_RULE_PLAYOFF_MODE, 0, false, 0, 0, "five divisions need wildcards"},
        {4, LEAGUE_RULE_PLAYOFF_MODE, 0, true, 3, 0, "four division winners"},
        {2, LEAGUE_RULE_PLAYOFF_MODE, 0, true, 2, 0, "two division winners"},
        {4, LEAGUE_RULE_SPLIT_SEASON, 1, true, 4, 0, "two halves of four divisions: 2 + 3 - 1"},
        {2, LEAGUE_RULE_SPLIT_SEASON, 1, true, 3, 0, "two halves of two divisions"},
        {4, LEAGUE_RULE_PLAYOFF_MODE, 2, false, 0, 0, "no third mode"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        league->split_season = 0;
        league->playoff_mode = 1;
        // No case expects 9, so it tells an untouched format from one worked out again. The second
        // case sets the mode to the 1 it already has, and must still replace these numbers.
        league->playoff_rounds = 9;
        league->playoff_wildcards = 9;
        // The loop ends when get_sub_league gives null past the last one. Each sub-league is cut
        // or filled to the number of divisions the case asks for, since the divisions stay from
        // the case before.
        for (int32_t s = 0; SUB_LEAGUE* sub_league = league->get_sub_league(s); ++s) {
            while (sub_league->divisions.count > c.divisions)
                sub_league->divisions.remove_at(sub_league->divisions.count - 1);
            while (sub_league->divisions.count < c.divisions)
                sub_league->divisions.add(new DIVISION);
        }
        const int32_t before = league_rule(*league, c.rule);
        const char* why = nullptr;
        ASSERT_EQ(set_league_rule(database, league, c.rule, c.value, false, &why), c.taken);
        if (c.taken) {
            EXPECT_EQ(league_rule(*league, c.rule), c.value);
            EXPECT_EQ(league->playoff_rounds, c.rounds);
            EXPECT_EQ(league->playoff_wildcards, c.wildcards);
        } else {
            EXPECT_EQ(league_rule(*league, c.rule), before);
            EXPECT_EQ(league->playoff_rounds, 9);
            EXPECT_NE(why, nullptr);
        }
    }
}

// Custom playoffs keep the rounds their owner set up when the mode changes.
TEST_F(LeagueRules, CustomPlayoffsKeepTheirRounds)
{
    for (int32_t s = 0; SUB_LEAGUE* sub_league = league->get_sub_league(s); ++s)
        for (int32_t d = 0; d < 2; ++d)
            sub_league->divisions.add(new DIVISION);
    league->custom_playoffs = 1;
    league->playoff_rounds = 5;
    // Two divisions without wildcards would give 2 rounds in the default format, as the test above
    // shows, so a 5 that stays proves the format was not worked out again.
    ASSERT_TRUE(set_league_rule(database, league, LEAGUE_RULE_PLAYOFF_MODE, 0, true));
    EXPECT_EQ(league->playoff_rounds, 5);
}

// A round's name and length reach only the rounds the format has, and a
// length no series schedule has is refused.
TEST_F(LeagueRules, APlayoffRoundTakesItsNameAndALengthItCanBePlayedIn)
{
    league->playoff_rounds = 2;
    league->round_best_of[1] = 7;
    struct CASE {
        int32_t round;
        int32_t best_of;
        bool taken;
        const char* why;
    };
    // Two rounds mean the indexes 0 and 1. The 65539 is there because its low 16 bits are 3: if it
    // were narrowed before the check, it would pass for a three-game series.
    const CASE cases[] = {
        {1, 9, true, "the last round"},
        {1, 4, false, "no four-game series"},
        {1, 65539, false, "beyond 16 bits"},
        {2, 5, false, "beyond the format's rounds"},
        {-1, 5, false, "before the first"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        // Taken anew for each case, as the first case changes the length from 7 to 9. After a
        // refusal round 1 is looked at even when the case names another round, since the refused
        // indexes -1 and 2 are not rounds to read.
        const uint16_t before = league->round_best_of[1];
        const char* why = nullptr;
        EXPECT_EQ(set_league_round_best_of(league, c.round, c.best_of, &why), c.taken);
        if (c.taken)
            EXPECT_EQ(league->round_best_of[c.round], c.best_of);
        else
            EXPECT_EQ(league->round_best_of[1], before);
        EXPECT_EQ(why != nullptr, !c.taken);
    }
    EXPECT_TRUE(set_league_round_name(league, 0, "Semi-Finals"));
    EXPECT_STREQ(league->round_names[0].c_str(), "Semi-Finals");
    EXPECT_FALSE(set_league_round_name(league, 2, "Beyond"));
    // A null name is refused before it can reach the stored text, and the name set earlier stays.
    EXPECT_FALSE(set_league_round_name(league, 0, nullptr));
    EXPECT_STREQ(league->round_names[0].c_str(), "Semi-Finals");
}

}  // namespace
