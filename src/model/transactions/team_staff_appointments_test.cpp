// Staff moves within an organisation over a small one: a top club (level 1)
// and an affiliate (level 2) in its first slot. Every move swaps the person
// with the job's holder, so nobody is left without a job or holds two.

#include <gtest/gtest.h>

#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/team/team_test_world.h"
#include "model/world/world.h"

namespace {

// Each test gets a fresh club and farm linked both ways: the affiliate names the club as its
// parent and the club lists it in its first slot, where promote_staff_from_affiliate looks for it.
// The manager starts without commissioner rights, so consent counts until a test switches them on.
class StaffAppointments : public TeamTestWorld {
protected:
    void SetUp() override
    {
        TeamTestWorld::SetUp();
        club = add_team();
        club->level = 1;
        farm = add_team();
        farm->level = 2;
        farm->parent_team_id = club->team_id;
        club->affiliates[0] = farm->team_id;
        manager = new HUMAN_MANAGER;
        database->add_human_manager(manager);
        database->active_human_manager = manager;
        manager->set_commissioner_mode(false);
    }

    // A staff member of the team in the job, with a task queued.
    COACH* staff(TEAM* team, int32_t* slot, uint8_t job)
    {
        auto* coach = new COACH;
        // Entered in the database before his id is written to the slot, because the moves look
        // people up by that id.
        database->set_coach(coach);
        coach->set_team(team->team_id, team->league_id, team->parent_team_id);
        coach->occupation = job;
        coach->experience = 1;  // a young coach goes anywhere
        // Another value than 0 would do as well: the tests look for 0 to see whose task list a
        // move cleared.
        coach->task_list_index = 2;
        *slot = coach->id;
        return coach;
    }
    // He will not go back to the club he left.
    static void unwilling(COACH* coach, const TEAM* team)
    {
        coach->experience = 10;
        coach->free_agent = 1;
        coach->last_team_id = team->team_id;
    }

    TEAM* club = nullptr;
    TEAM* farm = nullptr;
    HUMAN_MANAGER* manager = nullptr;
};

TEST_F(StaffAppointments, AJobIsAllowedByTheStaffOptionsAndTheTeamsPlace)
{
    struct CASE {
        const char* why;
        int32_t job;
        bool affiliate;
        bool human;
        bool coaching;
        bool scouting;
        bool allowed;
    } cases[] = {
        {"general manager of a computer top club", STAFF_JOB_GENERAL_MANAGER, false, false, true, true, true},
        {"a human-run club has its human general manager", STAFF_JOB_GENERAL_MANAGER, false, true, true, true, false},
        {"no general manager below the top", STAFF_JOB_GENERAL_MANAGER, true, false, true, true, false},
        {"manager of a human-run top club", STAFF_JOB_MANAGER, false, true, true, true, true},
        {"a human-run affiliate's manager is the human", STAFF_JOB_MANAGER, true, true, true, true, false},
        {"manager of a computer affiliate", STAFF_JOB_MANAGER, true, false, true, true, true},
        {"without the coaching staff option", STAFF_JOB_MANAGER, false, false, false, true, false},
        {"bench coach at the top", STAFF_JOB_BENCH_COACH, false, true, true, false, true},
        {"no bench coach below the top", STAFF_JOB_BENCH_COACH, true, false, true, true, false},
        {"no trainer below the top", STAFF_JOB_TRAINER, true, false, true, true, false},
        {"pitching coach of an affiliate", STAFF_JOB_PITCHING_COACH, true, true, true, false, true},
        {"hitting coach needs the coaching option", STAFF_JOB_HITTING_COACH, true, false, false, true, false},
        {"scouting director at the top", STAFF_JOB_SCOUTING_DIRECTOR, false, false, false, true, true},
        {"the director needs the scouting option", STAFF_JOB_SCOUTING_DIRECTOR, false, false, true, false, false},
        {"scouts are the director's to place", STAFF_JOB_SCOUT_1, false, false, true, true, false},
        {"the owner is no staff job", STAFF_JOB_OWNER, false, false, true, true, false},
    };
    for (const CASE& c : cases) {
        // Both teams are shared by the rows, so human_team is set for the row and put back to 0
        // after it; the two options are written anew each time.
        TEAM* team = c.affiliate ? farm : club;
        team->human_team = c.human ? 1 : 0;
        database->world->settings.complete_coaching = c.coaching ? 1 : 0;
        database->world->settings.complete_scouting = c.scouting ? 1 : 0;
        EXPECT_EQ(team->staff_job_allowed(c.job), c.allowed) << c.why;
        team->human_team = 0;
    }
}

// Follows appoint_staff inside one team, with the wanted job held, vacant, and held by a director
// whom a scout replaces, and then through two refusals.
TEST_F(StaffAppointments, AnAppointmentWithinTheClubSwapsWithTheHolder)
{
    COACH* bench = staff(club, &club->bench_coach, STAFF_JOB_BENCH_COACH);
    COACH* pitching = staff(club, &club->pitching_coach, STAFF_JOB_PITCHING_COACH);
    ASSERT_TRUE(club->appoint_staff(bench->id, STAFF_JOB_PITCHING_COACH));
    EXPECT_EQ(club->pitching_coach, bench->id);
    EXPECT_EQ(club->bench_coach, pitching->id);
    EXPECT_EQ(bench->occupation, STAFF_JOB_PITCHING_COACH);
    EXPECT_EQ(pitching->occupation, STAFF_JOB_BENCH_COACH);
    EXPECT_EQ(bench->task_list_index, 0);

    // A vacant job: his former one is left empty.
    ASSERT_TRUE(club->appoint_staff(bench->id, STAFF_JOB_HITTING_COACH));
    EXPECT_EQ(club->hitting_coach, bench->id);
    // The vacant job has no holder to send back, so the swap writes 0 into the slot he left.
    EXPECT_EQ(club->pitching_coach, 0);

    // A scout holds his job in his slot like anyone: made director, the
    // director takes his scout's slot.
    COACH* scout = staff(club, &club->scouts[2], STAFF_JOB_SCOUT_1 + 2);
    COACH* director = staff(club, &club->head_scout, STAFF_JOB_SCOUTING_DIRECTOR);
    ASSERT_TRUE(club->appoint_staff(scout->id, STAFF_JOB_SCOUTING_DIRECTOR));
    EXPECT_EQ(club->head_scout, scout->id);
    // Scout jobs are numbered in a row from STAFF_JOB_SCOUT_1, so STAFF_JOB_SCOUT_1 + 2 is
    // scouts[2]; slot and occupation have to agree on it after the swap.
    EXPECT_EQ(club->scouts[2], director->id);
    EXPECT_EQ(director->occupation, STAFF_JOB_SCOUT_1 + 2);

    // Nobody on the staff, or no such job: nothing moves.
    auto* outsider = new COACH;
    // He is in the database but in no slot of the club, so the refusal comes from the missing
    // former job and not from an unknown id.
    database->set_coach(outsider);
    EXPECT_FALSE(club->appoint_staff(outsider->id, STAFF_JOB_BENCH_COACH));
    EXPECT_FALSE(club->appoint_staff(pitching->id, STAFF_JOB_OWNER));
    EXPECT_EQ(club->bench_coach, pitching->id);
}

// The consent asked for is the holder's, who would go down to the affiliate; the promoted coach is
// not asked.
TEST_F(StaffAppointments, AnAffiliatesCoachIsPromotedUnlessTheHolderRefusesToGoDown)
{
    COACH* up = staff(farm, &farm->pitching_coach, STAFF_JOB_PITCHING_COACH);
    COACH* holder = staff(club, &club->manager, STAFF_JOB_MANAGER);
    unwilling(holder, farm);
    EXPECT_FALSE(club->promote_staff_from_affiliate(0, up->id, STAFF_JOB_MANAGER));
    EXPECT_EQ(club->manager, holder->id);
    EXPECT_EQ(farm->pitching_coach, up->id);

    // The commissioner asks nobody.
    manager->set_commissioner_mode(true);
    ASSERT_TRUE(club->promote_staff_from_affiliate(0, up->id, STAFF_JOB_MANAGER));
    EXPECT_EQ(club->manager, up->id);
    EXPECT_EQ(up->team_id, club->team_id);
    EXPECT_EQ(farm->pitching_coach, holder->id);
    EXPECT_EQ(holder->team_id, farm->team_id);
    // His team is now the affiliate, while his organisation remains the club above it.
    EXPECT_EQ(holder->organization_id, club->team_id);
    EXPECT_EQ(holder->occupation, STAFF_JOB_PITCHING_COACH);
    // A promotion clears the tasks of the holder sent down, unlike the other two moves, which
    // clear those of the person moved.
    EXPECT_EQ(holder->task_list_index, 0);

    // An empty or impossible slot, or a person not on the affiliate's staff.
    EXPECT_FALSE(club->promote_staff_from_affiliate(1, up->id, STAFF_JOB_MANAGER));
    EXPECT_FALSE(club->promote_staff_from_affiliate(TEAM_AFFILIATE_SLOTS, up->id, STAFF_JOB_MANAGER));
    // The earlier promotion took him off the affiliate, so his former job is no longer found
    // there.
    EXPECT_FALSE(club->promote_staff_from_affiliate(0, up->id, STAFF_JOB_BENCH_COACH));
}

TEST_F(StaffAppointments, ACoachSentDownMustBeWillingUnlessTheCommissionerSendsHim)
{
    COACH* down = staff(club, &club->hitting_coach, STAFF_JOB_HITTING_COACH);
    COACH* holder = staff(farm, &farm->manager, STAFF_JOB_MANAGER);
    unwilling(down, farm);
    // Three things meet here: no commissioner rights, an unwilling coach, and a move from level 1
    // to level 2. If one of them were lacking, the move would go ahead.
    EXPECT_FALSE(club->assign_staff_to_affiliate(farm->team_id, down->id, STAFF_JOB_MANAGER));
    EXPECT_EQ(club->hitting_coach, down->id);
    EXPECT_EQ(farm->manager, holder->id);

    manager->set_commissioner_mode(true);
    ASSERT_TRUE(club->assign_staff_to_affiliate(farm->team_id, down->id, STAFF_JOB_MANAGER));
    EXPECT_EQ(farm->manager, down->id);
    EXPECT_EQ(down->team_id, farm->team_id);
    EXPECT_EQ(down->occupation, STAFF_JOB_MANAGER);
    EXPECT_EQ(down->task_list_index, 0);
    // The affiliate's manager comes up in exchange without being asked, whatever his wishes.
    EXPECT_EQ(club->hitting_coach, holder->id);
    EXPECT_EQ(holder->team_id, club->team_id);

    // Up a level nobody is asked; a team that does not exist refuses.
    manager->set_commissioner_mode(false);
    // From level 2 to level 1 the target's number is not higher, so consent plays no part. The
    // club's bench post is vacant, which leaves the affiliate without a manager.
    ASSERT_TRUE(farm->assign_staff_to_affiliate(club->team_id, down->id, STAFF_JOB_BENCH_COACH));
    EXPECT_EQ(club->bench_coach, down->id);
    EXPECT_EQ(farm->manager, 0);
    // He is on the club's staff by now and the job is a movable one, so the unknown team id alone
    // causes the refusal.
    EXPECT_FALSE(club->assign_staff_to_affiliate(999, down->id, STAFF_JOB_MANAGER));
}

}  // namespace
