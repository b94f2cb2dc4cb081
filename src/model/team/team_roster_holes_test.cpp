/*
 * Runs the roster filling, the staff generation and the staff's season records against a small
 * league built in memory. The base fixture sets roster targets, a private text cache and a fixed
 * random seed, and the two later fixtures reuse all of it. Tests of generated people note the
 * length of the database's player or coach table, call the team, and then look at what was
 * appended from that index on. The expected numbers therefore follow from the targets in SetUp,
 * and changing a target there means reworking the counts in the tests.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/staff/team_history.h"
#include "model/team/team_test_world.h"
#include "platform/game_random.h"
#include "platform/txt_file_cache.h"

namespace {

class RosterHoles : public TeamTestWorld {
protected:
    void SetUp() override
    {
        // The base class goes first because the lines below write to its league.
        TeamTestWorld::SetUp();
        saved_cache = gs_txt_file_cache;
        gs_txt_file_cache = &cache;
        set_random_script(nullptr, 0);
        // The players made for the holes are drawn (a pitcher asked for may
        // come out in another role): a fixed seed makes them the same
        // whatever ran before.
        duva_srand(1);
        league->name.set("Union League");
        league->season_year = 2015;
        league->league_level = 1;
        league->avg_rating_stuff = 50;
        // These targets add up to 5 + 7 + 13 = 25 players without the designated hitter and 5 + 7
        // + 14 = 26 with him. Either way 4 backups remain, since the fixed places rise from 9 to
        // 10.
        league->rotation_size = 5;
        league->relievers_non_dh = 7;
        league->position_players_non_dh = 13;  // 4 backups: 2 infielders, 2 outfielders
        league->relievers_dh = 7;
        league->position_players_dh = 14;
    }

    void TearDown() override
    {
        set_random_script(nullptr, 0);
        cache.used = -1;  // nothing is written anywhere
        // The global points at a member of this fixture, so it must be put back before the fixture
        // is destroyed.
        gs_txt_file_cache = saved_cache;
        TeamTestWorld::TearDown();
    }

    // A pitcher who grades as a starter: three pitches well above the
    // league's stuff and stamina to spare.
    PLAYER* add_starter(TEAM* team)
    {
        PLAYER* pitcher = add_player(1);
        pitcher->internal_pitching_ratings_misc.stamina = 60;
        pitcher->internal_pitching_ratings_pitches.fastball = 100;
        pitcher->internal_pitching_ratings_pitches.slider = 100;
        pitcher->internal_pitching_ratings_pitches.changeup = 100;
        put(team, ROSTER_ALL, pitcher->id);
        return pitcher;
    }

    // Puts the players on the whole roster list only, not on the active one. That is enough for
    // them to count against the needs.
    void add_signed(TEAM* team, int32_t position, int32_t count)
    {
        for (int32_t i = 0; i < count; ++i)
            put(team, ROSTER_ALL, add_player(position)->id);
    }

    // The new players by their position label: P, C, 1B ... DH. (The
    // creator may settle a pitcher in another role than the one asked for.)
    std::map<std::string, int> made_since(int32_t first_index)
    {
        static const char* const LABELS[] = {"-", "P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH"};
        std::map<std::string, int> made;
        // Relies on new players being appended to the table, so that everything from first_index
        // on was made after the caller read the count.
        for (int32_t i = first_index; i < database->players.count; ++i) {
            auto* player = static_cast<PLAYER*>(database->players.get(i));
            if (player->position == 1)
                ++made["P"];
            else
                ++made[LABELS[player->position <= 10 ? player->position : 0]];
        }
        return made;
    }

    TXT_FILE_CACHE cache{512};
    TXT_FILE_CACHE* saved_cache = nullptr;
};

TEST_F(RosterHoles, StartersAndRelieversFillTheirOwnNeeds)
{
    TEAM* team = add_team();
    for (int i = 0; i < 3; ++i)
        add_starter(team);
    add_signed(team, 1, 2);  // no starter's grade: relievers
    add_signed(team, 2, 2);
    for (int32_t position = 3; position <= 9; ++position)
        add_signed(team, position, 1);
    // With the one added in the loop there are now three men at position 4: the first fills the
    // position and the other two the backup places. Position 8 works the same way.
    add_signed(team, 4, 2);  // the two backup infielders
    add_signed(team, 8, 2);  // the two backup outfielders
    const int32_t before = database->players.count;
    team->fill_roster_holes(0);
    std::map<std::string, int> made = made_since(before);
    // Two starters and five relievers.
    EXPECT_EQ(made["P"], 7);
    // Reading the "P" entry above creates it if it is missing, so a size of 1 means that no other
    // position was made.
    EXPECT_EQ(int(made.size()), 1);
    for (int32_t i = before; i < database->players.count; ++i) {
        auto* player = static_cast<PLAYER*>(database->players.get(i));
        EXPECT_EQ(player->team_id, team->team_id);
        EXPECT_TRUE(team->is_on_active_roster(player->id));
    }
    EXPECT_NE(std::string(team->transactions_text.c_str()).find(" joins the team."), std::string::npos);
}

// The same 26 men leave no hole in either case. With the designated hitter the third catcher fills
// that place; without him he is simply one more than needed.
TEST_F(RosterHoles, AThirdCatcherTakesTheDesignatedHittersPlaceOnlyWithTheDh)
{
    for (bool dh : {false, true}) {
        auto* sub_league = new SUB_LEAGUE;
        sub_league->designated_hitter = dh ? 1 : 0;
        // The list grows by one each round, so the two sub-leagues get different ids.
        sub_league->id = 7 + league->sub_leagues.count;
        league->sub_leagues.add(sub_league);
        TEAM* team = add_team();
        team->sub_league_id = sub_league->id;
        // Stops here if the sub-league's setting does not reach the team, since the rest would
        // then test the same case twice.
        ASSERT_EQ(team->uses_dh(), dh);
        for (int i = 0; i < 5; ++i)
            add_starter(team);
        add_signed(team, 1, 7);
        add_signed(team, 2, 3);
        for (int32_t position = 3; position <= 9; ++position)
            add_signed(team, position, 1);
        add_signed(team, 5, 2);
        add_signed(team, 7, 2);
        const int32_t before = database->players.count;
        team->fill_roster_holes(0);
        EXPECT_EQ(database->players.count, before) << dh;
    }
}

TEST_F(RosterHoles, AnEmptyRosterGetsEveryPlaceInOrder)
{
    TEAM* team = add_team();
    const int32_t before = database->players.count;
    team->fill_roster_holes(0);
    std::map<std::string, int> made = made_since(before);
    EXPECT_EQ(made["P"], 5 + 7);
    // The backups are drawn from positions 3 to 9, so they can never raise the number of catchers.
    EXPECT_EQ(made["C"], 2);
    EXPECT_EQ(made["DH"], 0);
    // The sum of 25 also shows that the targets without the designated hitter were used; the
    // others would give 26.
    EXPECT_EQ(database->players.count - before, 5 + 7 + 13);
    // The pitchers first, then the positions in order from the catchers.
    EXPECT_EQ(static_cast<PLAYER*>(database->players.get(before + 11))->position, 1);
    // Offsets 0 to 11 are the twelve pitchers, 12 and 13 the catchers, and 14 the first man at
    // position 3.
    EXPECT_EQ(static_cast<PLAYER*>(database->players.get(before + 12))->position, 2);
    EXPECT_EQ(static_cast<PLAYER*>(database->players.get(before + 14))->position, 3);
}

class GeneratedStaff : public RosterHoles {};

TEST_F(GeneratedStaff, TopTeamGetsItsWholeStaff)
{
    TEAM* team = add_team();
    team->hire_generated_coach(true);
    // The general manager is left out because his hiring depends on a random draw even when all
    // coaches are wanted.
    for (int32_t post : {team->manager, team->bench_coach, team->doctor, team->head_scout, team->hitting_coach,
                         team->pitching_coach}) {
        COACH* coach = database->get_coach(post);
        ASSERT_NE(coach, nullptr);
        EXPECT_EQ(coach->team_id, team->team_id);
        EXPECT_FALSE(coach->free_agent);
        // Hired on what he asks of this club: never for nothing.
        COACH_DEMAND demand;
        // Asks again after the hire. The comparison holds only while a coach's demand of this team
        // stays the same once he has joined it.
        coach->compute_contract_demand(&demand, team->team_id, false);
        EXPECT_GT(coach->contract_salary, 0);
        EXPECT_EQ(coach->contract_salary, demand.salary);
        EXPECT_EQ(coach->contract_years, demand.years);
        EXPECT_GE(coach->contract_years, 1);
    }
    EXPECT_EQ(database->get_coach(team->manager)->occupation, STAFF_JOB_MANAGER);
    EXPECT_EQ(database->get_coach(team->head_scout)->occupation, STAFF_JOB_SCOUTING_DIRECTOR);
}

// Without the optional posts the affiliate's manager is created and stored but never hired, so the
// post stays 0 while the two other coaches take theirs.
TEST_F(GeneratedStaff, AffiliateWithoutOptionalPostsLeavesItsManagerUnsigned)
{
    TEAM* parent = add_team();
    TEAM* farm = add_team();
    farm->parent_team_id = parent->team_id;
    const int32_t before = database->coaches.count;
    farm->hire_generated_coach(false);
    EXPECT_EQ(farm->manager, 0);
    EXPECT_EQ(farm->bench_coach, 0);
    EXPECT_NE(farm->hitting_coach, 0);
    EXPECT_NE(farm->pitching_coach, 0);
    ASSERT_EQ(database->coaches.count, before + 3);
    // The manager is generated first, so he sits at the old end of the table.
    auto* manager = static_cast<COACH*>(database->coaches.get(before));
    EXPECT_EQ(manager->position, COACH_ROLE_MANAGER);
    EXPECT_NE(manager->team_id, farm->team_id);
}

class StaffRecords : public RosterHoles {};

TEST_F(StaffRecords, GamesCountForTheStaffAndTheHumanManager)
{
    TEAM* team = add_team();
    auto* coach = new COACH;
    database->set_coach(coach);
    team->pitching_coach = coach->id;
    auto* human = new HUMAN_MANAGER;
    database->add_human_manager(human);
    team->human_team = 1;
    team->human_id = human->id;
    // Two wins and one loss, which gives the 3 games and the 2/3 percentage expected below.
    team->check_manager_milestones(true);
    team->check_manager_milestones(false);
    team->check_manager_milestones(true);
    TEAM_HISTORY* entry = coach->get_team_history(2015, team->team_id, false);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->g, 3);
    EXPECT_EQ(entry->w, 2);
    EXPECT_EQ(entry->l, 1);
    EXPECT_DOUBLE_EQ(entry->pct, 2.0 / 3.0);
    // The team comes before the year here, the reverse of the coach's lookup above.
    TEAM_HISTORY* own = human->get_team_history(team->team_id, 2015, false);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->w, 2);
}

TEST_F(StaffRecords, FiveHundredthWinIsAnAchievementOnlyAtATopTeam)
{
    TEAM* parent = add_team();
    for (bool farm : {false, true}) {
        TEAM* team = farm ? add_team() : parent;
        if (farm)
            team->parent_team_id = parent->team_id;
        auto* human = new HUMAN_MANAGER;
        database->add_human_manager(human);
        team->human_team = 1;
        team->human_id = human->id;
        // The 499 wins belong to 2014, the season before the league's current one, so the next win
        // reaches 500 only if seasons are added together. Each round has a new manager, which
        // keeps the totals apart.
        human->get_team_history(team->team_id, 2014, true)->w = 499;
        team->check_manager_milestones(true);
        ASSERT_EQ(human->achievements.count, farm ? 0 : 1) << farm;
        if (!farm) {
            auto* won = static_cast<ACHIEVEMENT*>(human->achievements.get(0));
            EXPECT_EQ(won->kind, 58);
            EXPECT_STREQ(won->text.c_str(), "500 career wins");
        }
    }
}

TEST_F(StaffRecords, ClosedSeasonGoesIntoEveryStaffEntryWithTheJob)
{
    TEAM* team = add_team();
    auto* coach = new COACH;
    database->set_coach(coach);
    coach->occupation = STAFF_JOB_BENCH_COACH;
    team->bench_coach = coach->id;
    team->standing.pos = 2;
    team->standing.gb = 3.5;
    // With no season given, place and games behind come from the team's standing.
    team->update_staff_histories(nullptr);
    TEAM_HISTORY* entry = coach->get_team_history(2015, team->team_id, false);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->pos, 2);
    EXPECT_DOUBLE_EQ(entry->gb, 3.5);
    EXPECT_EQ(entry->w, 0);

    TEAM_HISTORY season(team->team_id);
    season.w = 90;
    season.l = 72;
    season.pos = 1;
    season.made_playoffs = 1;
    season.finances.gate_revenue = 1234;
    // The entry fetched earlier is read again without a new lookup, so this call has to update
    // that same entry and not add a second one for the year.
    team->update_staff_histories(&season);
    EXPECT_EQ(entry->w, 90);
    EXPECT_EQ(entry->pos, 1);
    EXPECT_EQ(entry->made_playoffs, 1);
    EXPECT_EQ(entry->finances.gate_revenue, 1234);
    EXPECT_EQ(entry->person_role, STAFF_JOB_BENCH_COACH);
}

}  // namespace
