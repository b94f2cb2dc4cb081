/*
 * Runs whole takeovers through TEAM::set_human_manager on a small built world and checks what
 * changed around the team: posts, scouting reports, job offers, contracts, time zone and progress
 * dialog. The fixture builds the league and a human manager before each test; helpers then add
 * teams to its division and coaches to posts. Several tests take the same team over twice,
 * changing one setting in between, so the second call shows the effect of that setting alone. The
 * dialog is watched through replaced hooks that write to a global record.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/league/sub_league_list.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/staff/scouting_report.h"
#include "model/team/team_test_world.h"
#include "model/world/geography.h"
#include "platform/folder_tree.h"

namespace {

// Keeps the division by pointer, so that league_team can still enter teams in it after it has
// joined the sub-league and the league.
class HumanTakeover : public TeamTestWorld {
protected:
    void SetUp() override
    {
        TeamTestWorld::SetUp();
        league->season_year = 2020;
        auto* sub_league = new SUB_LEAGUE();
        division = new DIVISION();
        sub_league->divisions.add(division);
        league->sub_leagues.add(sub_league);
        manager = new HUMAN_MANAGER;
        database->add_human_manager(manager);
    }

    // The team is listed in the division as well as in league 1. The tests' affiliates come from
    // add_team alone and are in no division.
    TEAM* league_team()
    {
        TEAM* team = add_team(1);
        division->add_team_id(team->team_id);
        return team;
    }

    // The slot is the team's own post field, such as &top->manager. It is filled after set_coach
    // has entered the coach, from the id he holds then.
    COACH* staff(TEAM* team, int32_t* slot)
    {
        auto* coach = new COACH;
        database->set_coach(coach);
        coach->team_id = team->team_id;
        coach->organization_id = team->team_id;
        *slot = coach->id;
        return coach;
    }

    DIVISION* division = nullptr;
    HUMAN_MANAGER* manager = nullptr;
};

}  // namespace

TEST_F(HumanTakeover, TheHumanTakesTheGeneralManagersPostAtTheTopAndTheManagersBelow)
{
    TEAM* top = league_team();
    COACH* general_manager = staff(top, &top->general_manager);
    COACH* field_manager = staff(top, &top->manager);
    top->set_human_manager(manager);
    EXPECT_EQ(top->general_manager, 0);
    EXPECT_EQ(general_manager->free_agent, 1);
    // The top team has no parent, so its field manager keeps his post while the general manager
    // goes.
    EXPECT_EQ(top->manager, field_manager->id);
    EXPECT_EQ(top->human_team, 1);
    EXPECT_EQ(top->human_id, manager->id);
    EXPECT_EQ(manager->team_id, top->team_id);
    EXPECT_EQ(manager->league_id, 1);
    EXPECT_EQ(manager->organization_id, top->team_id);
    EXPECT_EQ(manager->free_agent, 0);
    EXPECT_EQ(manager->new_job_today, 1);

    TEAM* affiliate = add_team(1);
    affiliate->parent_team_id = top->team_id;
    COACH* affiliate_manager = staff(affiliate, &affiliate->manager);
    HUMAN_MANAGER* second = new HUMAN_MANAGER;
    database->add_human_manager(second);
    affiliate->set_human_manager(second);
    EXPECT_EQ(affiliate->manager, 0);
    EXPECT_EQ(affiliate_manager->free_agent, 1);
    // The affiliate's manager belongs to the parent's organisation, not to one numbered after the
    // affiliate.
    EXPECT_EQ(second->organization_id, top->team_id);

    // Empty posts: nobody to fire.
    TEAM* empty = league_team();
    HUMAN_MANAGER* third = new HUMAN_MANAGER;
    database->add_human_manager(third);
    empty->set_human_manager(third);
    EXPECT_EQ(empty->human_id, third->id);
}

TEST_F(HumanTakeover, ScoutingStartsAfreshAndTheTeamsJobOffersGo)
{
    TEAM* team = league_team();
    TEAM* other = league_team();
    PLAYER* first = add_player();
    PLAYER* second = add_player();
    auto* kept = new SCOUTING_REPORT();
    kept->player_id = first->id;
    kept->scout_id = -1;
    database->add_scouting_report(kept);
    auto* candidate = new COACH;
    database->set_coach(candidate);
    // The two offers to be withdrawn stand on either side of the one that stays. The backward walk
    // removes index 2, passes index 1 and removes index 0, which leaves one offer.
    for (TEAM* job : {team, other, team}) {
        auto* offer = new COACH_CONTRACT;
        offer->job_team_id = job->team_id;
        candidate->offer_list.add(offer);
    }

    // Without a scouting director no report is made.
    team->set_human_manager(manager);
    // Asked under both 0 and -1, since a report made for either scout would break the rule.
    EXPECT_EQ(database->find_scouting_report(0, second->id), nullptr);
    EXPECT_EQ(database->find_scouting_report(-1, second->id), nullptr);
    ASSERT_EQ(candidate->offer_list.count, 1);
    EXPECT_EQ(static_cast<COACH_CONTRACT*>(candidate->offer_list.get(0))->job_team_id, other->team_id);

    // The agency as director: the known player's report is refreshed, the
    // other one is scouted.
    team->head_scout = -1;
    team->set_human_manager(manager);
    // The same pointer must come back: the report is updated, not replaced by a new one.
    EXPECT_EQ(database->find_scouting_report(-1, first->id), kept);
    EXPECT_NE(database->find_scouting_report(-1, second->id), nullptr);
}

TEST_F(HumanTakeover, OffseasonContractsOnlyInAnOffseasonWithArbitration)
{
    struct Case {
        uint8_t financials;
        uint16_t arbitration_years;
        uint8_t state;
        bool prepared;
    };
    // The first case meets every condition; each of the others breaks just one: the league's
    // state, the financial rule or the arbitration years.
    const Case cases[] = {
        {1, 3, LEAGUE_STATE_OFFSEASON, true},
        {1, 3, LEAGUE_STATE_REGULAR_SEASON, false},
        {0, 3, LEAGUE_STATE_OFFSEASON, false},
        {1, 0, LEAGUE_STATE_OFFSEASON, false},
    };
    // Each case gets a new team and player, so a salary set by the first case cannot pass for the
    // result of a later one. The league is shared, and its rules are written again each time.
    for (const Case& c : cases) {
        TEAM* team = league_team();
        PLAYER* player = add_player();
        player->team_id = team->team_id;
        put(team, ROSTER_ALL, player->id);
        put(team, ROSTER_DL60, player->id);
        player->contract.is_major = 1;
        player->contract.years = 1;
        player->contract.salary[0] = 1'000'000;
        // Four years of service lie between the three for arbitration and the six for free agency,
        // so in the first case the player is due an arbitration salary.
        player->mlb_service_years = 4;
        league->rules_financials = c.financials;
        league->rules_salary_arbitration_minimum_years = c.arbitration_years;
        league->rules_fa_minimum_years = 6;
        league->league_state = c.state;
        team->set_human_manager(manager);
        // A salary other than 0 is the sign that the contracts were prepared. The casts make the
        // byte fields print as numbers instead of characters.
        EXPECT_EQ(player->arbitration_salary != 0, c.prepared)
            << int(c.financials) << " " << c.arbitration_years << " " << int(c.state);
    }
}

TEST_F(HumanTakeover, TheManagerTakesTheTimeZoneOfTheTeamsCity)
{
    auto* nation = new NATION;
    nation->id = 3;
    ASSERT_TRUE(database->world->add_nation(nation));
    auto* city = new CITY;
    city->id = 40;
    city->set_time_zone(2.0f);
    auto* state = new STATE;
    // The state goes in before the city, because add_city is handed both the nation and the state.
    ASSERT_TRUE(database->world->add_state(state, nation));
    ASSERT_TRUE(database->world->add_city(nation, city, state));
    TEAM* team = league_team();
    team->nation_id = 3;
    team->city_id = city->id;
    // Starts from another zone, so that 2.0 can only have come from the city.
    manager->time_zone = -5.0f;
    team->set_human_manager(manager);
    EXPECT_FLOAT_EQ(manager->time_zone, 2.0f);

    // A city its nation does not list leaves the zone alone.
    TEAM* elsewhere = league_team();
    elsewhere->nation_id = 3;
    elsewhere->city_id = 999;
    // Set back because the first takeover left 2.0 here; the check below needs a value that would
    // show a change.
    manager->time_zone = -5.0f;
    elsewhere->set_human_manager(manager);
    EXPECT_FLOAT_EQ(manager->time_zone, -5.0f);
}

namespace {

struct PROGRESS_SEEN {
    int32_t opened = 0;
    // Starts at -1 because 0 is a real answer: fewer than fifty players open the dialog with 0
    // steps.
    int32_t steps = -1;
    std::string text;
    int32_t advanced = 0;
    int32_t closed = 0;
};
PROGRESS_SEEN progress_seen;

}  // namespace

// The scouting of the world's players shows one step of the progress
// dialog per fifty players, the first at the first player.
TEST_F(HumanTakeover, TheProgressDialogStepsEveryFiftyPlayersFromTheFirst)
{
    // The hooks outlive the test, so the former ones are kept and put back at the end. The checks
    // in between are EXPECTs, which do not leave the test early.
    const PROGRESS_DIALOG_HOOKS saved = registered_progress_dialog_hooks();
    PROGRESS_DIALOG_HOOKS hooks;
    // The lambdas capture nothing and reach the record only because it is a global.
    hooks.open = [](const char*, const char* text, int32_t steps, bool) {
        ++progress_seen.opened;
        progress_seen.steps = steps;
        progress_seen.text = text;
    };
    hooks.step = [] { ++progress_seen.advanced; };
    hooks.close = [] { ++progress_seen.closed; };
    set_progress_dialog_hooks(hooks);
    struct CASE {
        // Steps is the player count divided by fifty, rounded down; advanced counts the indexes 0,
        // 50, 100 and so on. With 51 players that is 51 / 50 = 1 step announced and two taken, at
        // 0 and 50. With no players the dialog still opens and closes.
        int32_t players, steps, advanced;
    } cases[] = {{0, 0, 0}, {1, 0, 1}, {49, 0, 1}, {50, 1, 1}, {51, 1, 2}, {101, 2, 3}};
    TEAM* team = league_team();
    int32_t players = 0;
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.players);
        // The players stay from case to case and only the difference is added, 48 between 1 and
        // 49, so the cases must stand in rising order.
        for (; players < c.players; ++players)
            add_player();
        progress_seen = PROGRESS_SEEN{};
        team->set_human_manager(manager);
        EXPECT_EQ(progress_seen.opened, 1);
        EXPECT_EQ(progress_seen.steps, c.steps);
        EXPECT_EQ(progress_seen.advanced, c.advanced);
        EXPECT_EQ(progress_seen.closed, 1);
        EXPECT_EQ(progress_seen.text, "Springfield is scouting players");
    }
    set_progress_dialog_hooks(saved);
}

// The firings of a takeover are silent but count as firings: the season's
// flag and the league's count, and no transaction line.
TEST_F(HumanTakeover, TheSilentFiringsKeepTheirFlagsAndCounts)
{
    TEAM* top = league_team();
    staff(top, &top->general_manager);
    // Counts are compared with their value before the takeover. Index 0 counts the top team's
    // firings and index 1 the affiliate's.
    const int32_t fired_before = database->staff_fired_count[0];
    top->set_human_manager(manager);
    // Flag 1 goes with the general manager's post, and flag 0, checked below, with the manager's.
    EXPECT_EQ(top->staff_change_flags[1], 1);
    EXPECT_EQ(database->staff_fired_count[0], fired_before + 1);
    EXPECT_STREQ(top->transactions_text.c_str(), "");

    TEAM* affiliate = add_team(1);
    affiliate->parent_team_id = top->team_id;
    staff(affiliate, &affiliate->manager);
    const int32_t farm_before = database->staff_fired_count[1];
    affiliate->set_human_manager(manager);
    EXPECT_EQ(affiliate->staff_change_flags[0], 1);
    EXPECT_EQ(database->staff_fired_count[1], farm_before + 1);
}

// A report the database holds for the director is brought up to date in
// place; without a director (0) nothing is scouted.
TEST_F(HumanTakeover, TheDirectorsReportsHeldAreRefreshedInPlace)
{
    // Set apart from the held report's date, so that a refresh shows as a changed date.
    database->world->current_date.set_date(4, 2031, 2);
    TEAM* team = league_team();
    PLAYER* known = add_player();
    PLAYER* unknown = add_player();
    auto* held = new SCOUTING_REPORT();
    held->player_id = known->id;
    held->scout_id = -1;
    held->date.set_date(1, 2029, 5);
    database->add_scouting_report(held);

    // The held report belongs to scout -1, so a look-up for director 0 misses it and its date
    // stays.
    team->set_human_manager(manager);  // director 0
    EXPECT_EQ(database->find_scouting_report(-1, unknown->id), nullptr);
    EXPECT_FALSE(held->date.equals(database->world->current_date));

    team->head_scout = -1;
    team->set_human_manager(manager);
    EXPECT_EQ(database->find_scouting_report(-1, known->id), held);
    EXPECT_TRUE(held->date.equals(database->world->current_date));
}
