/*
 * Builds a small world in memory, one league with a top team and its farm club, and checks the
 * LEAGUE methods by what they do to players, contracts and rosters. The fixture points the global
 * current_database at its own database, because the league code reads that global, and puts the
 * old pointer back afterwards. A test adds players to roster lists, sets the fields a rule looks
 * at, runs the method and compares. Where a random draw would decide the result, a script fixes
 * it. The limits of the compensation classes are tested without the fixture, since that
 * calculation takes plain numbers.
 */
#include <gtest/gtest.h>

#include <vector>

#include "model/database/database.h"
#include "model/database/database_test_support.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/stat_records.h"
#include "model/staff/coach.h"
#include "model/team/team.h"
#include "model/transactions/playoff_roster.h"
#include "model/world/world.h"
#include "platform/game_random.h"

namespace {

constexpr int32_t LEAGUE_ID = 1;
constexpr int32_t TOP = 1;        // team ids
constexpr int32_t AFFILIATE = 2;  // team 1's farm club, in league 2

// Team 1 of league 1 with its affiliate team 2; players are added to their
// lists by the tests.
class LeagueContracts : public ::testing::Test {
protected:
    // Only team 1 is in a division of the league; team 2 can be reached just as its affiliate. A
    // change to a player of team 2 therefore shows that a pass covers the whole organisation.
    void SetUp() override
    {
        saved_database = current_database;
        current_database = &database;
        database.world = new WORLD(&database);
        league = new LEAGUE;
        league->league_id = LEAGUE_ID;
        league->season_year = 2014;
        // Differs from the off-season state that create_initial_contracts sets for its own run, so
        // a state that is not put back shows up.
        league->league_state = LEAGUE_STATE_REGULAR_SEASON;
        auto* sub_league = new SUB_LEAGUE;
        auto* division = new DIVISION;
        division->add_team_id(TOP);
        sub_league->divisions.add(division);
        league->sub_leagues.add(sub_league);
        database.world->leagues.add(league);
        for (int32_t id = 1; id <= 2; ++id) {
            auto* team = new TEAM("City", "CTY", "Nicks");
            team->team_id = id;
            team->league_id = id;
            database.teams.add(team);
        }
        // The link is set from both sides, the farm club's parent and the parent's list of
        // affiliates.
        team(AFFILIATE)->parent_team_id = TOP;
        team(TOP)->affiliates[0] = AFFILIATE;
    }

    void TearDown() override
    {
        // The script is an array local to a test, so the pointer to it must not outlive that test.
        set_random_script(nullptr, 0);
        current_database = saved_database;
    }

    TEAM* team(int32_t id) const { return database.get_team(id); }

    // A player on the team's lists (ROSTER_ALL and the given others).
    PLAYER* add_player(int32_t team_id, std::initializer_list<int> lists = {})
    {
        auto* player = new PLAYER;
        // Taken before the player is added, so ids run from 1 upwards and never are 0, the mark of
        // an empty roster slot.
        player->id = database.players.count + 1;
        player->team_id = team_id;
        // The organisation is team 1 even for a player of the farm club.
        player->organization_id = TOP;
        player->league_id = team(team_id)->league_id;
        database.players.add(player);
        place(team_id, ROSTER_ALL, player->id);
        for (int list : lists)
            place(team_id, list, player->id);
        return player;
    }

    // Uses the first empty slot; on a full list the call has no effect.
    void place(int32_t team_id, int list, int32_t id)
    {
        int32_t* slots = team(team_id)->rosters.edit(list);
        for (int i = 0; i < TEAM_ROSTER_SLOTS; ++i)
            if (slots[i] == 0) {
                slots[i] = id;
                return;
            }
    }

    DATABASE database{"Contracts.lg"};
    DATABASE* saved_database = nullptr;
    LEAGUE* league = nullptr;
};

TEST_F(LeagueContracts, PlayoffEligibilityMarksRosterAndRehabPlayersAndNeverClears)
{
    PLAYER* active = add_player(TOP, {ROSTER_ACTIVE});
    PLAYER* farm = add_player(AFFILIATE);
    PLAYER* rehab = add_player(AFFILIATE);
    rehab->rehab_days_left = 5;
    // Made by hand, because add_player would also put him on ROSTER_ALL and so make him a reserve.
    PLAYER* injured = new PLAYER;  // only on the 60-day list
    injured->id = database.players.count + 1;
    database.players.add(injured);
    place(TOP, ROSTER_DL60, injured->id);
    // A farm player without a rehab stint gets no eligibility from the pass, so a 1 at the end can
    // only be the mark he had before.
    PLAYER* earlier = add_player(AFFILIATE);
    earlier->playoff_eligible = 1;

    // With the rule off the pass must leave everybody unmarked. The player marked beforehand is
    // left out of this check.
    league->postseason_roster_rules = 0;
    league->mark_playoff_eligible_players();
    for (PLAYER* p : {active, farm, rehab, injured}) {
        EXPECT_EQ(p->playoff_eligible, 0);
        EXPECT_EQ(p->playoff_reserve, 0);
    }

    league->postseason_roster_rules = 1;
    league->mark_playoff_eligible_players();
    struct CASE {
        const PLAYER* player;
        uint8_t eligible;
        uint8_t reserve;
    };
    // The farm player is a reserve only, while the one on the 60-day list is eligible without
    // being a reserve.
    const CASE cases[] = {{active, 1, 1}, {farm, 0, 1}, {rehab, 1, 1}, {injured, 1, 0}, {earlier, 1, 1}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.player->id);
        EXPECT_EQ(c.player->playoff_eligible, c.eligible);
        EXPECT_EQ(c.player->playoff_reserve, c.reserve);
    }
}

// The marks of the roster-expansion day are what the playoff roster is
// filled from, also when the game was saved and loaded in between: a player
// called up later stays off, unless he was a reserve then and the team has
// an addition left.
TEST_F(LeagueContracts, PlayoffMarksSurviveASaveAndFillThePlayoffRoster)
{
    league->postseason_roster_rules = 1;
    league->rules_active_roster_limit = 25;
    PLAYER* regular = add_player(TOP, {ROSTER_ACTIVE});
    PLAYER* reserve = add_player(AFFILIATE);
    league->mark_playoff_eligible_players();
    ASSERT_EQ(regular->playoff_eligible, 1);
    ASSERT_EQ(reserve->playoff_eligible, 0);
    ASSERT_EQ(reserve->playoff_reserve, 1);
    // After the day: a signing and the reserve's call-up.
    PLAYER* signed_late = add_player(TOP, {ROSTER_ACTIVE});
    place(TOP, ROSTER_ACTIVE, reserve->id);
    place(TOP, ROSTER_PLAYOFF, signed_late->id);  // last year's list is replaced

    // The ids are kept because the players are looked up anew in the database after the reload;
    // the pointers from before are not used again.
    const int32_t regular_id = regular->id, reserve_id = reserve->id, late_id = signed_late->id;
    ASSERT_TRUE(save_and_reload_players(&database));
    const PLAYER* loaded = database.get_player(regular_id);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->playoff_eligible, 1);
    EXPECT_EQ(loaded->playoff_reserve, 1);
    ASSERT_NE(database.get_player(reserve_id), nullptr);
    EXPECT_EQ(database.get_player(reserve_id)->playoff_eligible, 0);
    EXPECT_EQ(database.get_player(reserve_id)->playoff_reserve, 1);
    // He joined after the marking, so he must come back without a reserve mark.
    ASSERT_NE(database.get_player(late_id), nullptr);
    EXPECT_EQ(database.get_player(late_id)->playoff_reserve, 0);

    // Reads the list afresh at each call and skips empty slots, so the results compare as plain
    // lists of ids.
    auto playoff_ids = [&] {
        std::vector<int32_t> ids;
        for (int32_t id : team(TOP)->rosters[ROSTER_PLAYOFF])
            if (id != 0)
                ids.push_back(id);
        return ids;
    };
    // Without an addition only the regular gets in, though all three players are on the active
    // roster by now.
    ASSERT_TRUE(fill_playoff_roster(team(TOP)));
    EXPECT_EQ(playoff_ids(), std::vector<int32_t>{regular_id});
    // One addition lets the reserve in. It is used up by that, and he becomes eligible for good,
    // while the late signing still stays off.
    team(TOP)->playoff_additions = 1;
    ASSERT_TRUE(fill_playoff_roster(team(TOP)));
    EXPECT_EQ(playoff_ids(), (std::vector<int32_t>{regular_id, reserve_id}));
    EXPECT_EQ(team(TOP)->playoff_additions, 0);
    EXPECT_EQ(database.get_player(reserve_id)->playoff_eligible, 1);
    EXPECT_EQ(database.get_player(late_id)->playoff_eligible, 0);

    // The limit of the active roster holds; nobody marked is a failure the
    // caller answers by marking anew.
    league->rules_active_roster_limit = 1;
    // Both the regular and the reserve are eligible at this point, so the single place shows that
    // the limit cuts the list.
    ASSERT_TRUE(fill_playoff_roster(team(TOP)));
    EXPECT_EQ(playoff_ids(), std::vector<int32_t>{regular_id});
    for (int32_t i = 0; i < database.players.count; ++i)
        static_cast<PLAYER*>(database.players.get(i))->playoff_eligible = 0;
    // No addition is left either, so the reserve mark alone helps nobody; the call fails and
    // leaves the list empty, not as it was.
    EXPECT_FALSE(fill_playoff_roster(team(TOP)));
    EXPECT_TRUE(playoff_ids().empty());
    EXPECT_FALSE(fill_playoff_roster(nullptr));
}

TEST_F(LeagueContracts, InitialContractsFollowStatusAndRestoreTheLeague)
{
    league->rules_minimum_salary = 500000;
    PLAYER* minor = add_player(AFFILIATE);  // no service: minor contract even when valuable
    minor->values.overall_value = 80;
    // An old contract that must stay while the league has a parent and be wiped once it has none.
    minor->contract.years = 4;
    minor->contract.salary[0] = 3000000;
    PLAYER* rookie = add_player(TOP, {ROSTER_ACTIVE, ROSTER_40_MAN});
    rookie->mlb_service_years = 2;
    // Leftover extension values, there to show that the extension is reset along with the new
    // contract.
    rookie->contract_extension.years = 3;
    rookie->contract_extension.salary[0] = 777;
    PLAYER* veteran_dfa = add_player(AFFILIATE);  // kept by DFA and service, then pre-arbitration
    veteran_dfa->mlb_service_years = 1;
    veteran_dfa->designated_for_assignment = 1;

    // A league with a parent gets no initial contracts, so the first call must change nothing.
    league->parent_league_id = 9;
    league->create_initial_contracts(nullptr, false);
    EXPECT_EQ(minor->contract.salary[0], 3000000);
    EXPECT_EQ(rookie->contract_extension.salary[0], 777);

    league->parent_league_id = 0;
    league->create_initial_contracts(nullptr, false);
    // Only the temporary switch to the off-season could have changed this.
    EXPECT_EQ(league->league_state, LEAGUE_STATE_REGULAR_SEASON);
    EXPECT_EQ(creating_initial_contracts, 0);

    EXPECT_EQ(minor->contract.is_major, 0);
    EXPECT_EQ(minor->contract.years, 0);
    EXPECT_EQ(minor->contract.salary[0], 0);

    EXPECT_EQ(rookie->contract.is_major, 1);
    EXPECT_EQ(rookie->contract.years, 1);
    EXPECT_EQ(rookie->contract.salary[0], 550000);  // minimum + 2 x 5 %
    EXPECT_EQ(rookie->contract.contract_team_id, TOP);
    EXPECT_EQ(rookie->contract.season_year, 2014);
    EXPECT_EQ(rookie->contract_extension.years, 0);
    EXPECT_EQ(rookie->contract_extension.salary[0], 0);
    // An empty contract counts as major by default, which is why a minor league contract has to
    // clear the flag itself.
    EXPECT_EQ(rookie->contract_extension.is_major, 1);

    // The minimum plus 5 % for one year of service: 500000 + 25000. He is on neither the active
    // nor the 40-man list, so without the designation his grade would have decided.
    EXPECT_EQ(veteran_dfa->contract.salary[0], 525000);
}

TEST_F(LeagueContracts, FixedBudgetDraftContractsUseTheDemand)
{
    // The bracket below which a demand is cut to one year. Both demands of 6000000 are above it,
    // so service time alone separates the star from the young player.
    league->rules_player_salary[2] = 2500000;
    PLAYER* star = add_player(TOP);
    star->mlb_service_years = 5;
    star->draft_demand = 6000000;
    PLAYER* young = add_player(TOP);
    young->mlb_service_years = 1;
    young->draft_demand = 6000000;
    PLAYER* nothing = add_player(TOP);
    // His demand stays at 0, which the low-demand rule skips, so he reaches the check for an empty
    // first-year salary.
    nothing->mlb_service_years = 5;
    // Draws per player: star passes the one-in-three, young too, then nothing.
    const int32_t draws[] = {30000, 30000, 30000};
    set_random_script(draws, 3);
    // Passing the team limits the run to its organisation, and true selects the contracts based on
    // the draft demand.
    league->create_initial_contracts(team(TOP), true);

    EXPECT_EQ(star->contract.years, 3);
    EXPECT_EQ(star->contract.salary[2], 6000000);
    EXPECT_EQ(star->contract.contract_team_id, TOP);
    EXPECT_EQ(young->contract.years, 1);  // fewer than 3 service years
    // Cutting the contract to one year removes the later salaries but leaves the first at the full
    // demand.
    EXPECT_EQ(young->contract.salary[0], 6000000);
    EXPECT_EQ(young->contract.salary[1], 0);
    EXPECT_EQ(nothing->contract.years, 0);  // no demand: no contract
    EXPECT_EQ(nothing->contract.is_major, 0);
}

TEST_F(LeagueContracts, AverageSalaryCountsMajorContractsOfTheCurrentYear)
{
    // With no contracts to count the result is 0 and not a division by zero.
    EXPECT_EQ(league->average_major_league_salary(), 0);
    PLAYER* a = add_player(TOP);
    a->contract.years = 2;
    // The index counts from 0, so this is the second year; the salary of 1 in the first would pull
    // the average far down if it were read.
    a->contract.current_year = 1;
    a->contract.salary[0] = 1;
    a->contract.salary[1] = 1000001;
    PLAYER* b = add_player(AFFILIATE);
    b->contract.years = 1;
    b->contract.salary[0] = 2000000;
    // This player and the next have a salary of 9000000 that must not count, one for lack of a
    // major contract, the other for lack of years.
    PLAYER* minor = add_player(TOP);
    minor->contract.is_major = 0;
    minor->contract.years = 1;
    minor->contract.salary[0] = 9000000;
    PLAYER* none = add_player(TOP);
    none->contract.years = 0;
    none->contract.salary[0] = 9000000;
    EXPECT_EQ(league->average_major_league_salary(), 1500001);  // 1500000.5 rounded up
}

TEST_F(LeagueContracts, ReleasesEmptyTheOrganisations)
{
    PLAYER* active = add_player(TOP, {ROSTER_ACTIVE, ROSTER_40_MAN});
    PLAYER* farm = add_player(AFFILIATE);
    // Marks set beforehand, to show that a release clears them.
    farm->playoff_eligible = 1;
    farm->playoff_reserve = 1;
    league->release_all_players(true);
    for (PLAYER* p : {active, farm}) {
        SCOPED_TRACE(p->id);
        EXPECT_EQ(p->team_id, 0);
        EXPECT_EQ(p->free_agent, 1);
        EXPECT_EQ(p->draft_eligible, 1);
        EXPECT_EQ(p->draft_league_id, LEAGUE_ID);
        EXPECT_EQ(p->playoff_eligible, 0);
        EXPECT_EQ(p->playoff_reserve, 0);
    }
    // The lists are checked apart from the players' own fields, since a release has to change both
    // sides.
    EXPECT_EQ(team(TOP)->count_roster(ROSTER_ALL), 0);
    EXPECT_EQ(team(TOP)->count_roster(ROSTER_ACTIVE), 0);
    EXPECT_EQ(team(AFFILIATE)->count_roster(ROSTER_ALL), 0);
    EXPECT_EQ(team(TOP)->player_list.count, 0);

    // A new player is needed, as the first release has emptied the organisation. Without the draft
    // pool he leaves the team but does not become eligible for the draft.
    PLAYER* kept = add_player(TOP);
    league->release_all_players(false);
    EXPECT_EQ(kept->draft_eligible, 0);
    EXPECT_EQ(kept->team_id, 0);
}

TEST_F(LeagueContracts, FreeAgentTypeNeedsASeasonInTheLeague)
{
    PLAYER* player = add_player(TOP);
    // He exists but has no batting line, so the answer comes before any performance is worked out;
    // the id 999 finds no player at all.
    EXPECT_EQ(league->get_free_agent_type(player->id), 0);
    EXPECT_EQ(league->get_free_agent_type(999), 0);
    league->cba_2012_rules = 1;
    // The missing season is checked ahead of the choice of rules, so the 2012 rules give 0 too.
    EXPECT_EQ(league->get_free_agent_type(player->id), 0);
}

// Under the 2012 rules only a full season with one team at a salary of at
// least the league's compensation level earns type 4; A and B are gone.
TEST_F(LeagueContracts, TwelveRulesCompensateOnlyAFullWellPaidSeasonWithOneTeam)
{
    league->cba_2012_rules = 1;
    league->rules_min_service_days = 172;
    league->rules_player_salary[6] = 10000000;
    PLAYER* player = add_player(TOP);
    player->position = 6;
    // Service days and salary both sit exactly on their limits, which shows that reaching a limit
    // is enough.
    player->mlb_service_days_this_year = 172;
    player->contract.years = 1;
    player->contract.salary[0] = 10000000;
    // Year and league match what get_free_agent_type looks for; the team id lets a test make it a
    // season with one team or with two.
    auto add_line = [&](int32_t team_id) {
        auto* line = new BASIC_BATTING_STATS;
        line->year = 2014;
        line->league_id = LEAGUE_ID;
        line->team_id = team_id;
        line->split_id = 1;
        player->batting_lines.add(line);
    };
    add_line(TOP);
    EXPECT_EQ(league->get_free_agent_type(player->id), 4);
    player->contract.salary[0] = 9999999;
    EXPECT_EQ(league->get_free_agent_type(player->id), 0);
    // The salary goes back to its limit first, so that the missing service day is the only reason
    // for the 0.
    player->contract.salary[0] = 10000000;
    player->mlb_service_days_this_year = 171;
    EXPECT_EQ(league->get_free_agent_type(player->id), 0);
    player->mlb_service_days_this_year = 172;
    add_line(AFFILIATE);  // two teams this season
    EXPECT_EQ(league->get_free_agent_type(player->id), 0);
}

// Type A needs more than 5 over 90 % of the time or more than 0 over
// 100 %; type B more than -5 over 85 %. A reliever's performance counts 10
// less, and a short season borrows last season's longer one.
TEST(FreeAgentType, ThresholdsByPerformanceAndPlayingTime)
{
    // The rows come in pairs just above and exactly on a limit, because the comparisons are
    // strict: 5.1 at 90.1 % is type A, 5.0 only type B. For a reliever 15.1 counts as 5.1 and 15.0
    // as 5.0.
    const struct {
        double performance, share;
        bool reliever;
        double last_performance, last_share;
        int32_t type;
    } cases[] = {
        {5.1, 90.1, false, 0, 0, 3},  {5.0, 90.1, false, 0, 0, 2},  {5.1, 90.0, false, 0, 0, 2},
        {0.1, 100.1, false, 0, 0, 3}, {0.0, 100.1, false, 0, 0, 2}, {-4.9, 85.1, false, 0, 0, 2},
        {-5.0, 85.1, false, 0, 0, 0}, {30.0, 85.0, false, 0, 0, 0}, {15.0, 95.0, true, 0, 0, 2},
        {15.1, 95.0, true, 0, 0, 3},  {5.1, 95.0, true, 0, 0, 2},  {4.9, 95.0, true, 0, 0, 0},
        // 60 % this season, 95 % last: (9 + 9) / 3 = 6 over 95 %.
        {9.0, 60.0, false, 9.0, 95.0, 3}, {9.0, 60.0, false, 6.0, 95.0, 2},
        // Last season no longer: this season's share stands.
        {9.0, 60.0, false, 30.0, 50.0, 0},
    };
    // The inputs are printed on a failure, since one expectation serves all rows and would not
    // tell which of them failed.
    for (const auto& c : cases)
        EXPECT_EQ(LEAGUE::free_agent_type_from(c.performance, c.share, c.reliever, c.last_performance, c.last_share),
                  c.type)
            << c.performance << " " << c.share << " " << c.reliever;
}

}  // namespace
