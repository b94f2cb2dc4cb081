/*
 * Each test builds a tiny game in memory by hand, damages chosen fields, runs check_consistency on
 * it and compares what the pass left behind; the playoff-round test instead calls its repair
 * function directly on a league of its own. The fixture owns the shared state: a temporary
 * directory, the folder registered for it, and the database that is also published as
 * current_database. Order matters while building, because the helpers copy ids at the moment of
 * the call: teams come first, since leagues, players and coaches read team_id from them. Damage to
 * a team's league fields has to follow add_league, which writes league_id itself. Several tests
 * run the pass a second time, to show that it settles or that it follows a changed setting or
 * date.
 */
#include "model/database/consistency_pass.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/staff/scouting_report.h"
#include "model/team/team.h"
#include "model/transactions/draft.h"
#include "model/transactions/rule5_draft.h"
#include "model/world/park.h"
#include "model/world/weather.h"
#include "model/world/world.h"
#include "platform/folder.h"

namespace fs = std::filesystem;

namespace {

class ConsistencyPass : public ::testing::Test {
protected:
    void SetUp() override
    {
        // An empty DUVA_HOME counts as unset, so both cases fall back to /tmp.
        const char* home = std::getenv("DUVA_HOME");
        std::string base = home && home[0] ? home : "/tmp";
        fs::create_directories(base);
        std::string pattern = base + "/consistency_XXXXXX";
        // mkdtemp overwrites the six X characters in place, so it needs a writable buffer that
        // ends in a null byte; the chosen name is then copied back into root.
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        ASSERT_NE(mkdtemp(name.data()), nullptr);
        root = name.data();
        folder = new FOLDER();
        ASSERT_TRUE(folder->set_path_if_exists(root.c_str()));
        // Both macros are given the same folder, and this happens before the first database is
        // made.
        add_path_macro("$MYCUSTDATA", folder);
        add_path_macro("$MYAPPDATA", folder);
        reset_database();
    }

    // A fresh empty game dated 15 June 2020.
    void reset_database()
    {
        // Table-driven tests call this once per case, so the previous database goes first. Teams,
        // players and leagues obtained before the call belong to the old game and must not be used
        // afterwards.
        delete db;
        db = new DATABASE("Check.lg");
        db->world = new WORLD(db);
        // The arguments run month, year, day.
        db->world->current_date.set_date(6, 2020, 15);
        // The global has to follow each replacement, or it would still point at the database
        // deleted above.
        current_database = db;
    }

    void TearDown() override
    {
        delete db;
        // Cleared right after the delete, so that no later code finds a dangling global between
        // tests.
        current_database = nullptr;
        delete folder;
        fs::remove_all(root);
    }

    TEAM* add_team(uint8_t human = 0)
    {
        TEAM* team = new TEAM();
        db->add_team(team);
        // The id is not chosen here; callers and the other helpers read team_id from the returned
        // team.
        team->human_team = human;
        return team;
    }

    PLAYER* add_player(TEAM* team)
    {
        PLAYER* player = new PLAYER();
        db->players.add(player);
        // The count after adding serves as the id, so players are numbered from 1 in order of
        // creation. That leaves 0 free to mean an empty roster slot or lineup spot.
        player->id = db->players.count;
        if (team) {
            player->team_id = team->team_id;
            // This copies the team's league as it is now; a player added before add_league keeps
            // the team's earlier league_id. With a null team the player's constructed values stay.
            player->league_id = team->league_id;
            player->organization_id = team->team_id;
        }
        return player;
    }

    // Only the coach's side of the link is set. The caller must also store the id in the matching
    // team field, such as manager or head_scout, and set position where a test depends on it.
    COACH* add_coach(TEAM* team, uint8_t occupation)
    {
        COACH* coach = new COACH();
        db->coaches.add(coach);
        coach->id = db->coaches.count;
        coach->team_id = team->team_id;
        coach->occupation = occupation;
        return coach;
    }

    // A league of one sub-league and one division per team list given.
    LEAGUE* add_league(int32_t league_id, const std::vector<std::vector<TEAM*>>& sub_leagues)
    {
        LEAGUE* league = new LEAGUE();
        league->league_id = league_id;
        for (const std::vector<TEAM*>& teams : sub_leagues) {
            // An empty inner list still yields a sub-league with one division, just without teams;
            // that is how a test obtains an empty league.
            SUB_LEAGUE* sub_league = new SUB_LEAGUE();
            DIVISION* division = new DIVISION();
            for (TEAM* team : teams) {
                division->add_team_id(team->team_id);
                // sub_league_id is deliberately not written along with league_id, so a test that
                // expects a certain index sees the work of the pass and not of this helper.
                team->league_id = league_id;
            }
            sub_league->divisions.add(division);
            league->sub_leagues.add(sub_league);
        }
        db->world->leagues.add(league);
        return league;
    }

    static bool on_list(const TEAM* team, int list, int32_t player_id)
    {
        // The whole list is searched and a 0 does not end it, because tests place ids in slots
        // with gaps before them, such as 3, 5 or 9.
        for (int32_t id : team->rosters[list])
            if (id == player_id)
                return true;
        return false;
    }

    std::string root;
    // Both pointers start null because reset_database deletes db before the first one exists, and
    // GoogleTest runs TearDown even when an assertion has ended SetUp early.
    FOLDER* folder = nullptr;
    DATABASE* db = nullptr;
};

TEST_F(ConsistencyPass, PlayerOnTwoRostersGoesToTheLaterOrTheHumanTeam)
{
    struct CASE {
        uint8_t first_human;
        uint8_t second_human;
        int expected_owner;  // 0 first team, 1 second
    };
    // With no human team the later one wins. A human first team keeps the player against a later
    // computer team, and a human second team wins on both counts.
    const CASE cases[] = {{0, 0, 1}, {1, 0, 0}, {0, 1, 1}};
    for (const CASE& c : cases) {
        reset_database();
        TEAM* teams[2] = {add_team(c.first_human), add_team(c.second_human)};
        TEAM* bystander = add_team();
        PLAYER* player = add_player(teams[0]);
        // Both flags start at the opposite of what is expected. In the second case the player
        // already points at the right team, yet he must still stop being a free agent and be
        // marked as changed.
        player->free_agent = 1;
        player->is_changed = 0;
        teams[0]->rosters.set(ROSTER_ALL, 3, player->id);
        teams[0]->rosters.set(ROSTER_ACTIVE, 0, player->id);
        // The first team loses in cases one and three, and there the player has to vanish from its
        // lineup as well as its rosters.
        teams[0]->lineups[0][2] = LINEUP_SPOT{player->id, 6};
        teams[1]->rosters.set(ROSTER_ALL, 7, player->id);
        teams[1]->rosters.set(ROSTER_ACTIVE, 4, player->id);
        db->check_consistency();
        const TEAM* owner = teams[c.expected_owner];
        const TEAM* loser = teams[1 - c.expected_owner];
        // The casts make the uint8_t flags print as digits rather than as characters.
        SCOPED_TRACE(testing::Message() << "humans " << int(c.first_human) << int(c.second_human));
        EXPECT_EQ(player->team_id, owner->team_id);
        EXPECT_EQ(player->organization_id, owner->team_id);
        EXPECT_TRUE(on_list(owner, ROSTER_ALL, player->id));
        EXPECT_FALSE(on_list(loser, ROSTER_ALL, player->id));
        EXPECT_FALSE(on_list(loser, ROSTER_ACTIVE, player->id));
        EXPECT_EQ(loser->lineups[0][2].player_id, 0);
        EXPECT_EQ(player->free_agent, 0);
        EXPECT_EQ(player->is_changed, 1);
        EXPECT_FALSE(on_list(bystander, ROSTER_ALL, player->id));
    }
}

TEST_F(ConsistencyPass, RosterSlotsOfGoneOrDeletedPlayersAreCleared)
{
    TEAM* team = add_team();
    PLAYER* deleted = add_player(team);
    deleted->deleted = 1;
    PLAYER* kept = add_player(team);
    // The two players above have ids 1 and 2, so 77 names nobody.
    const int32_t unknown_id = 77;
    team->rosters.set(ROSTER_ALL, 0, deleted->id);
    team->rosters.set(ROSTER_ACTIVE, 0, deleted->id);
    team->rosters.set(ROSTER_ALL, 1, kept->id);
    team->rosters.set(ROSTER_ALL, 5, kept->id);  // listed twice
    team->rosters.set(ROSTER_ALL, 2, unknown_id);
    team->rosters.set(ROSTER_40_MAN, 9, unknown_id);
    db->check_consistency();

    EXPECT_FALSE(on_list(team, ROSTER_ALL, deleted->id));
    EXPECT_FALSE(on_list(team, ROSTER_ACTIVE, deleted->id));
    EXPECT_EQ(deleted->team_id, 0);
    // A deleted player is released like any other: his team link goes to 0, while the former team
    // and organization are kept in the last_ fields.
    EXPECT_EQ(deleted->last_team_id, team->team_id);
    EXPECT_EQ(deleted->last_organization_id, team->team_id);
    EXPECT_EQ(deleted->free_agent, 1);
    // Of two entries for the same player on one list the first stays: slot 1 keeps the id and slot
    // 5 becomes 0.
    EXPECT_EQ(team->rosters[ROSTER_ALL][1], kept->id);
    EXPECT_EQ(team->rosters[ROSTER_ALL][5], 0);
    EXPECT_EQ(kept->team_id, team->team_id);
    EXPECT_FALSE(on_list(team, ROSTER_ALL, unknown_id));
    EXPECT_FALSE(on_list(team, ROSTER_40_MAN, unknown_id));
}

TEST_F(ConsistencyPass, TeamFieldsAreRepaired)
{
    TEAM* big = add_team();
    TEAM* small = add_team();
    big->finances.market = 35;
    small->finances.market = 20;
    // Repeated picks are dropped and the first occurrences keep their order, so 4, 9, 4, 4, 9, 2
    // becomes 4, 9, 2. The list holds pointers to separately allocated numbers, hence the casts
    // when they are read back.
    for (int32_t id : {4, 9, 4, 4, 9, 2})
        big->unsigned_draft_picks.add(new int32_t(id));
    TEAM* alone = add_team();
    // The league built below has a single sub-league, so the only valid index is 0.
    alone->sub_league_id = 1;
    // A scouting budget below its split was never set up; one above is kept.
    small->finances.scouting_international = 30;
    big->finances.scouting_budget = 123456;
    LEAGUE* league = add_league(3, {{big, small, alone}});
    league->average_scouting_budget = 1000000;
    db->check_consistency();

    // The replacement is half of the league's average: 1,000,000 / 2 = 500,000.
    EXPECT_EQ(small->finances.scouting_budget, 500000);
    EXPECT_EQ(big->finances.scouting_budget, 123456);

    // A market of 35 comes down to 20, and one already at 20 is left alone.
    EXPECT_EQ(big->finances.market, 20);
    EXPECT_EQ(small->finances.market, 20);
    ASSERT_EQ(big->unsigned_draft_picks.count, 3);
    EXPECT_EQ(*static_cast<int32_t*>(big->unsigned_draft_picks.get(0)), 4);
    EXPECT_EQ(*static_cast<int32_t*>(big->unsigned_draft_picks.get(1)), 9);
    EXPECT_EQ(*static_cast<int32_t*>(big->unsigned_draft_picks.get(2)), 2);
    EXPECT_EQ(alone->sub_league_id, 0);
    EXPECT_EQ(db->list_file_marks[0], 1);
    EXPECT_EQ(db->list_file_marks[1], 3);
}

TEST_F(ConsistencyPass, EmptyLeaguesAreDeletedAndLoseTheirChildren)
{
    TEAM* first = add_team();
    TEAM* second = add_team();
    // The child comes before its emptied parent in the list.
    LEAGUE* child = add_league(20, {{first}, {second}});
    // The child is listed first, so its links can only be cleared correctly once the later parent
    // has been found empty. A single walk that looked at each league's parent on the way would
    // still see league 10 as alive.
    child->parent_league_id = 10;
    child->feeding_into_league_id = 10;
    LEAGUE* parent = add_league(10, {{}});
    db->list_file_marks[2] = 15;
    // Both teams now contradict the league's divisions. The pass takes the division lists as the
    // truth: first is listed in sub-league 0 and second in sub-league 1 of league 20, and their
    // own fields are rewritten to match.
    first->sub_league_id = 1;
    second->league_id = 99;
    db->check_consistency();

    EXPECT_EQ(parent->deleted, 1);
    EXPECT_EQ(child->deleted, 0);
    EXPECT_EQ(child->parent_league_id, 0);
    EXPECT_EQ(child->feeding_into_league_id, 0);
    EXPECT_EQ(first->league_id, 20);
    EXPECT_EQ(first->sub_league_id, 0);
    EXPECT_EQ(second->league_id, 20);
    EXPECT_EQ(second->sub_league_id, 1);
    // The pair spans the league ids: 15 is lowered to 10, the id of the league deleted in this
    // same pass, and the upper mark ends at 20.
    EXPECT_EQ(db->list_file_marks[2], 10);  // widened from its value on entry
    EXPECT_EQ(db->list_file_marks[3], 20);
}

TEST_F(ConsistencyPass, WildcardPresetGetsItsFourthRound)
{
    struct CASE {
        const char* what;
        void (*change)(LEAGUE*);
        uint16_t expected_rounds;
    };
    // Each row starts from the complete preset with three rounds and changes at most one thing.
    // Only the untouched preset rises from 3 to 4; a single deviation is enough to keep a league's
    // own round count.
    const CASE cases[] = {
        {"the preset", [](LEAGUE*) {}, 4},
        {"four rounds already", [](LEAGUE* l) { l->playoff_rounds = 4; }, 4},
        {"two rounds", [](LEAGUE* l) { l->playoff_rounds = 2; }, 2},
        {"no playoffs", [](LEAGUE* l) { l->playoffs_disabled = 1; }, 3},
        {"one wild card", [](LEAGUE* l) { l->playoff_wildcards = 1; }, 3},
        {"best of 3 first", [](LEAGUE* l) { l->round_best_of[0] = 3; }, 3},
        {"another pattern", [](LEAGUE* l) { l->round_home_pattern[2] = 1; }, 3},
        {"matchup by position", [](LEAGUE* l) { l->round_matchup[0] = 0; }, 3},
        {"one sub-league", [](LEAGUE* l) { l->sub_leagues.remove_at(1); }, 3},
    };
    for (const CASE& c : cases) {
        // This league lives on the stack and never enters the database, so nothing but the one
        // repair function touches it.
        LEAGUE league;
        league.sub_leagues.add(new SUB_LEAGUE());
        league.sub_leagues.add(new SUB_LEAGUE());
        league.playoff_rounds = 3;
        league.playoff_wildcards = 2;
        // The fourth round is already described here although playoff_rounds is 3; the repair only
        // has to raise the count.
        const uint16_t best_of[4] = {1, 5, 7, 7};
        const uint16_t pattern[4] = {0, 3, 3, 3};
        for (int r = 0; r < 4; ++r) {
            league.round_best_of[r] = best_of[r];
            league.round_home_pattern[r] = pattern[r];
        }
        league.round_matchup[0] = 1;
        // The change must come after the preset is filled in, or the loop above would overwrite
        // it.
        c.change(&league);
        fix_wildcard_playoff_rounds(&league);
        EXPECT_EQ(league.playoff_rounds, c.expected_rounds) << c.what;
    }
}

TEST_F(ConsistencyPass, PlayerFieldsFollowTheCalendar)
{
    TEAM* team = add_team();
    add_league(1, {{team}});
    db->world->current_date.set_date(2, 2020, 28);
    PLAYER* born_march = add_player(team);
    // On 28 February 2020 the birthday is still ahead, so the age is 2020 - 1990 - 1 = 29. The
    // second pass, dated 1 March, must give 30 on the birthday itself.
    born_march->date_of_birth.set_date(3, 1990, 1);
    PLAYER* no_birth_date = add_player(team);
    // Without a birth date an age cannot be derived, and the stored 40 is replaced by 0 rather
    // than kept.
    no_birth_date->age = 40;
    PLAYER* hurt_free = add_player(team);
    // The day-to-day effect is only valid together with the injury flag: here it is cleared, while
    // the next player has the flag and keeps his 5.
    hurt_free->dtd_injury_effect = 5;
    PLAYER* hurt = add_player(team);
    hurt->injury_is_injured = 1;
    hurt->dtd_injury_effect = 5;
    PLAYER* stray = add_player(nullptr);
    // No team has id 99. The pass turns the player into a free agent and moves the stale id to
    // last_team_id.
    stray->team_id = 99;
    stray->league_id = 1;
    db->check_consistency();

    EXPECT_EQ(born_march->age, 29);
    EXPECT_EQ(no_birth_date->age, 0);
    EXPECT_EQ(hurt_free->dtd_injury_effect, 0);
    EXPECT_EQ(hurt->dtd_injury_effect, 5);
    EXPECT_EQ(stray->team_id, 0);
    EXPECT_EQ(stray->last_team_id, 99);
    EXPECT_EQ(stray->free_agent, 1);

    db->world->current_date.set_date(3, 2020, 1);
    db->check_consistency();
    EXPECT_EQ(born_march->age, 30);
}

TEST_F(ConsistencyPass, LaggingContractYearsCatchUp)
{
    struct CASE {
        int32_t season_year;
        uint8_t current_year;
        int32_t league_season;
        int32_t expected;
    };
    // The game year is 2020. In the first row 2017 + 1 falls short of it, and the year moves on by
    // one to 2018, not straight to 2019. In the second it is computed as 2020 - 2 = 2018. In the
    // third 2018 + 2 already reaches 2020. In the last the league's season is 2019, so the
    // contract is left alone.
    const CASE cases[] = {
        {2017, 1, 2020, 2018},  // behind: one year on
        {0, 2, 2020, 2018},     // unset: from the league's season
        {2018, 2, 2020, 2018},  // level with the game year
        {2017, 1, 2019, 2017},  // the league itself lags
    };
    for (const CASE& c : cases) {
        reset_database();
        TEAM* team = add_team();
        LEAGUE* league = add_league(1, {{team}});
        league->season_year = c.league_season;
        PLAYER* player = add_player(team);
        player->contract.is_major = 1;
        player->contract.season_year = c.season_year;
        player->contract.current_year = c.current_year;
        db->check_consistency();
        EXPECT_EQ(player->contract.season_year, c.expected) << c.season_year << " " << int(c.current_year);
    }
}

TEST_F(ConsistencyPass, CoachesLeaveWhenTheirSystemIsOff)
{
    TEAM* team = add_team();
    add_league(1, {{team}});
    COACH* manager = add_coach(team, STAFF_JOB_MANAGER);
    team->manager = manager->id;
    COACH* director = add_coach(team, STAFF_JOB_SCOUTING_DIRECTOR);
    team->head_scout = director->id;
    // The occupation is left at 0 on purpose: team->owner alone identifies him, and the pass must
    // fill in occupation, position and the two owner values from that.
    COACH* owner = add_coach(team, 0);
    team->owner = owner->id;
    // The switches are turned off one at a time. Without coaching the manager goes but the
    // scouting director stays; he leaves only when scouting is off too. The owner depends on
    // neither.
    db->world->settings.complete_coaching = 0;
    db->check_consistency();

    EXPECT_EQ(team->manager, 0);
    EXPECT_EQ(team->head_scout, director->id);
    EXPECT_EQ(team->owner, owner->id);
    EXPECT_EQ(owner->occupation, STAFF_JOB_OWNER);
    EXPECT_EQ(owner->position, COACH_ROLE_OWNER);
    EXPECT_EQ(owner->owner_value_1, 5);
    EXPECT_EQ(owner->owner_value_2, 3);

    db->world->settings.complete_scouting = 0;
    db->check_consistency();
    EXPECT_EQ(team->head_scout, 0);
    EXPECT_EQ(team->owner, owner->id);
}

TEST_F(ConsistencyPass, StaffOfTeamsWithoutLeagueIsReleased)
{
    TEAM* team = add_team();
    // The team itself exists, so the manager's team link is valid; it is the missing league that
    // causes his release, which also wipes his salary.
    team->league_id = 42;  // no such league
    COACH* manager = add_coach(team, STAFF_JOB_MANAGER);
    team->manager = manager->id;
    manager->contract_salary = 300000;
    db->check_consistency();
    EXPECT_EQ(team->manager, 0);
    EXPECT_EQ(manager->team_id, 0);
    EXPECT_EQ(manager->free_agent, 1);
    EXPECT_EQ(manager->contract_salary, 0);
}

TEST_F(ConsistencyPass, ReportsOnRetiredPlayersAreDropped)
{
    PLAYER* retired = add_player(nullptr);
    retired->retired = 1;
    PLAYER* active = add_player(nullptr);
    SCOUTING_SET* set = new SCOUTING_SET();
    db->scouting_sets.add(set);
    // The ids are 1, 2, 55 and 1, and reports 2 and 55 remain in that order. An id that belongs to
    // no player does not count as retired, so its report is kept. The retired player's reports sit
    // at both ends of the list, so removal has to work at the first and the last position.
    for (int32_t id : {retired->id, active->id, 55, retired->id}) {
        SCOUTING_REPORT* report = new SCOUTING_REPORT();
        report->player_id = id;
        set->reports.add(report);
    }
    db->check_consistency();
    ASSERT_EQ(set->reports.count, 2);
    EXPECT_EQ(static_cast<SCOUTING_REPORT*>(set->reports.get(0))->player_id, active->id);
    EXPECT_EQ(static_cast<SCOUTING_REPORT*>(set->reports.get(1))->player_id, 55);
}

// An active top-level club without an owner gets one; an affiliate, a
// deleted club, an all-star team and a club of level 9 or 10 do not.
TEST_F(ConsistencyPass, TopClubsWithoutOwnerGetOne)
{
    TEAM* top = add_team();
    TEAM* affiliate = add_team();
    affiliate->parent_team_id = top->team_id;
    TEAM* gone = add_team();
    gone->deleted = 1;
    TEAM* college = add_team();
    college->level = 9;
    LEAGUE* league = add_league(1, {{top, affiliate, gone, college}});
    // With the all-star game off, the pass has no all-star teams to create, and the test deals
    // with these four clubs only.
    league->allstar_game = 0;
    db->check_consistency();

    const COACH* owner = db->get_coach(top->owner);
    // This has to be a fatal assertion because the lines below dereference the owner.
    ASSERT_NE(owner, nullptr);
    EXPECT_EQ(owner->occupation, STAFF_JOB_OWNER);
    EXPECT_EQ(owner->team_id, top->team_id);
    for (const TEAM* team : {affiliate, gone, college})
        EXPECT_EQ(team->owner, 0) << team->team_id;
    const int32_t coaches = db->coaches.count;
    db->check_consistency();
    EXPECT_EQ(db->coaches.count, coaches) << "a second pass makes no owner";
}

// A staff member paid nothing in a league with money and coaches gets what
// he would ask for; without coach salaries he stays at 0.
TEST_F(ConsistencyPass, UnpaidStaffOfALeagueWithMoneyGetsItsDemand)
{
    TEAM* team = add_team();
    LEAGUE* league = add_league(1, {{team}});
    league->allstar_game = 0;
    league->rules_financials = 1;
    league->rules_average_coach_salary = 250000;
    COACH* manager = add_coach(team, STAFF_JOB_MANAGER);
    team->manager = manager->id;
    // add_coach sets only the occupation, and the demand checked below is that of a coach in the
    // manager role.
    manager->position = COACH_ROLE_MANAGER;
    manager->manager_value = 150;  // three times the average salary
    COACH* paid = add_coach(team, STAFF_JOB_HITTING_COACH);
    team->hitting_coach = paid->id;
    paid->contract_salary = 90000;
    paid->contract_years = 3;
    db->check_consistency();
    // The demand is worked out again after the pass to learn the expected years, while the salary
    // is checked against a fixed figure: 3 x 250,000 = 750,000, raised to 800,000.
    COACH_DEMAND demand;
    manager->compute_contract_demand(&demand, team->team_id, false);
    EXPECT_EQ(manager->contract_salary, 800000);  // 750,000 raised to the next step
    EXPECT_EQ(manager->contract_years, demand.years);
    EXPECT_GE(manager->contract_years, 1);
    // Any salary other than 0 counts as agreed, so 90,000 stays although it is far below the
    // average.
    EXPECT_EQ(paid->contract_salary, 90000);
    EXPECT_EQ(paid->contract_years, 3);

    // He joins after the first pass and so is still unpaid when coaching is switched off.
    COACH* unpaid = add_coach(team, STAFF_JOB_BENCH_COACH);
    team->bench_coach = unpaid->id;
    db->world->settings.complete_coaching = 0;
    db->check_consistency();
    EXPECT_EQ(unpaid->contract_salary, 0);
}

// A league whose all-star teams are gone gets both again, once; a league
// without an association keeps no association id in its drafts.
TEST_F(ConsistencyPass, AllStarTeamsAndAssociationCopiesOfALeague)
{
    TEAM* a = add_team();
    TEAM* b = add_team();
    LEAGUE* league = add_league(1, {{a}, {b}});
    league->allstar_game = 1;
    league->allstar_team_id0 = a->team_id;  // one of them names no all-star team: made anew
    // No team has this id, so the two links cover both ways of being wrong: an ordinary club and
    // nobody at all.
    league->allstar_team_id1 = 77;
    for (DRAFT* draft : {league->amateur_draft, league->inaugural_draft, league->free_agent_draft})
        draft->association_id = 3;
    league->rule5_draft->association_id = 3;
    db->check_consistency();

    const TEAM* first = db->get_team(league->allstar_team_id0);
    const TEAM* second = db->get_team(league->allstar_team_id1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->allstar_team, 1);
    EXPECT_EQ(second->allstar_team, 1);
    // The count is taken after the first pass has added its two teams, so any further creation
    // would show as a difference.
    const int32_t teams = db->teams.count;
    db->check_consistency();
    EXPECT_EQ(db->teams.count, teams) << "a second pass makes none";
    for (DRAFT* draft : {league->amateur_draft, league->inaugural_draft, league->free_agent_draft})
        EXPECT_EQ(draft->association_id, 0);
    EXPECT_EQ(league->rule5_draft->association_id, 0);

    // Now the league is a member, and the same field that was reset to 0 above must survive the
    // pass.
    league->association_id = 2;
    league->amateur_draft->association_id = 2;
    db->check_consistency();
    EXPECT_EQ(league->amateur_draft->association_id, 2) << "a member keeps its copies";
}

// Clubs without a park get one, parks without a climate their weather, and
// the world one spring park without a home club; a second pass adds nothing.
TEST_F(ConsistencyPass, ParksForClubsAndOneSpringPark)
{
    TEAM* homeless = add_team();
    TEAM* housed = add_team();
    TEAM* allstars = add_team();
    allstars->allstar_team = 1;
    auto* park = new PARK;
    db->set_park(park);
    // Linked only after set_park, as park_id is read from the park once the database has taken it.
    housed->park_id = park->park_id;
    auto* weather = new WEATHER;
    // Every entry gets the same value, so whichever one is compared later shows whether the
    // climate was copied.
    std::fill(std::begin(weather->temperature), std::end(weather->temperature), int16_t(61));
    db->add_weather(weather);
    LEAGUE* league = add_league(1, {{homeless, housed}});
    league->allstar_game = 0;
    db->check_consistency();

    ASSERT_GT(homeless->park_id, 0);
    EXPECT_NE(homeless->park_id, park->park_id);
    EXPECT_EQ(housed->park_id, park->park_id);
    EXPECT_EQ(allstars->park_id, 0);
    // The three are the housed club's own park, a new one for the homeless club and the spring
    // park; the all-star team gets none.
    ASSERT_EQ(db->parks.count, 3);
    EXPECT_EQ(park->temperature[7], 61) << "the climate was filled";
    const PARK* spring = db->get_park(DATABASE::find_spring_ballpark());
    ASSERT_NE(spring, nullptr);
    EXPECT_EQ(spring->capacity, 5000);
    EXPECT_EQ(spring->temperature[0], 70);
    EXPECT_EQ(spring->rain[6], 0);
    db->check_consistency();
    EXPECT_EQ(db->parks.count, 3);
}

}  // namespace
