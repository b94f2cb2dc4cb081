// The commissioner's coach edits: each refuses what its field cannot hold
// and leaves the coach as he was; the move to another job is one step that
// frees the job's holder; the task list changes keep the queue consistent.

#include "model/staff/coach_edits.h"

#include <gtest/gtest.h>

#include "model/staff/coach.h"
#include "model/team/team_test_world.h"
#include "model/world/geography.h"
#include "platform/calendar_date.h"

namespace {

// Each test gets one club and one coach that are new to it, on top of whatever TeamTestWorld
// builds. The edits under test are free functions that take the coach by reference, so the tests
// read his fields directly afterwards to see what was stored. Tests that need a second coach or
// club add it themselves.
class CoachEdits : public TeamTestWorld {
protected:
    // The base SetUp must run first, because add_team and add_coach work on the world it prepares.
    void SetUp() override
    {
        TeamTestWorld::SetUp();
        club = add_team();
        coach = add_coach();
    }
    COACH* add_coach()
    {
        auto* added = new COACH;
        database->set_coach(added);
        return added;
    }
    // Appends to the end of the coach's list, so the first call fills index 0 and the second index
    // 1. The flag is set to 1 so that a later check can see it arrive in current_task.
    COACH_TASK* queue(int32_t type, int32_t data, int32_t days)
    {
        auto* task = new COACH_TASK;
        task->type = type;
        task->data = data;
        task->days_left = days;
        task->task_flag = 1;
        coach->task_list.add(task);
        return task;
    }
    TEAM* club = nullptr;
    COACH* coach = nullptr;
};

// The rows run in order on one coach, so a refused row is compared with what the rows before it
// left: -6 for stealing must leave the -5 just stored.
TEST_F(CoachEdits, PreferencesStayWithinTheirRanges)
{
    struct CASE {
        int32_t preference;
        int32_t value;
        bool stored;
        const char* why;
    };
    const CASE cases[] = {
        {COACH_PREFERENCE_STEALING, -5, true, "a tendency's lowest"},
        {COACH_PREFERENCE_STEALING, -6, false, "below a tendency's range"},
        {COACH_PREFERENCE_LR_MATCHUP, 5, true, "the last tendency's highest"},
        {COACH_PREFERENCE_VETERANS_TO_PROSPECTS, -10, true, "the philosophy reaches -10"},
        {COACH_PREFERENCE_AVG_TO_OBP, 11, false, "past the philosophy's range"},
        {COACH_PREFERENCES, 0, false, "no such preference"},
        {-1, 0, false, "no such preference"},
    };
    for (const CASE& c : cases) {
        // The getter is also called with -1 and COACH_PREFERENCES here, so it has to accept an
        // index outside the list and give the same answer before and after the refused edit.
        const int32_t before = get_coach_preference(*coach, c.preference);
        EXPECT_EQ(set_coach_preference(*coach, c.preference, c.value), c.stored) << c.why;
        EXPECT_EQ(get_coach_preference(*coach, c.preference), c.stored ? c.value : before) << c.why;
    }
    // Read from the members themselves: a getter and setter that agreed on the wrong member would
    // still pass the loop above.
    EXPECT_EQ(coach->stealing, -5);
    EXPECT_EQ(coach->favor_veterans_to_prospects, -10);
}

TEST_F(CoachEdits, RatingsTakeOnlyOneToTwoHundred)
{
    // A starting value inside the scale; the first row replaces it with 18.
    coach->heal_arms = 40;
    struct CASE {
        int32_t rating;
        int32_t value;
        int32_t expected;
    };
    // The expected values carry over from row to row. For the arms, 18 is stored, 250 and 0 are
    // refused and leave 18, 200 is the highest value accepted, and -3 leaves 200. Experience is
    // counted in years but obeys the same 1..200 limit, so 201 leaves 12.
    const CASE cases[] = {
        {COACH_RATING_HEAL_ARMS, 18, 18},      {COACH_RATING_HEAL_ARMS, 250, 18}, {COACH_RATING_HEAL_ARMS, 0, 18},
        {COACH_RATING_HEAL_ARMS, 200, 200},    {COACH_RATING_HEAL_ARMS, -3, 200},
        {COACH_RATING_EXPERIENCE, 12, 12},     {COACH_RATING_EXPERIENCE, 201, 12},
        {COACH_RATING_SCOUT_AMATEUR, 1, 1},
    };
    for (const CASE& c : cases) {
        set_coach_rating(*coach, c.rating, c.value);
        EXPECT_EQ(get_coach_rating(*coach, c.rating), c.expected) << c.rating << " <- " << c.value;
    }
    EXPECT_EQ(coach->heal_arms, 200);
    EXPECT_EQ(coach->experience, 12);
}

TEST_F(CoachEdits, DetailsRefuseWhatTheWorldDoesNotHold)
{
    // The nation goes into the world before its city, since add_city takes the nation it belongs
    // to. The rows below then build their valid and invalid ids from these two objects.
    auto* nation = new NATION();
    database->world->add_nation(nation);
    auto* city = new CITY();
    city->name.set("Lyon");
    database->world->add_city(nation, city, nullptr);
    struct CASE {
        int32_t detail;
        int64_t value;
        bool stored;
        const char* why;
    };
    // The order of the rows matters. The birth city is checked against the nation the coach has at
    // that moment, so the nation row must succeed before the city row can. A weight of 40000 is
    // refused because the field ends at 32767.
    const CASE cases[] = {
        {COACH_DETAIL_HEIGHT, 185, true, "a height"},
        {COACH_DETAIL_HEIGHT, 0, false, "no height"},
        {COACH_DETAIL_WEIGHT, 40000, false, "past what the field holds"},
        {COACH_DETAIL_NATION, nation->id + 1, false, "no such nation"},
        {COACH_DETAIL_NATION, nation->id, true, "a nation of the world"},
        {COACH_DETAIL_BIRTH_CITY, city->id + 7, false, "not a city of his nation"},
        {COACH_DETAIL_BIRTH_CITY, city->id, true, "a city of his nation"},
        {COACH_DETAIL_NATION, -1, true, "unknown"},
        {COACH_DETAIL_PREFERRED_OCCUPATION, 9, false, "the owner is no occupation"},
        {COACH_DETAIL_PREFERRED_OCCUPATION, 8, true, "a trainer"},
        {COACH_DETAIL_AMATEUR_PREFERENCE, 5, false, "past the projections"},
        {COACH_DETAIL_CONTRACT_YEARS, 11, false, "past ten years"},
        {COACH_DETAIL_EXTENSION_YEARS, 3, true, "an extension"},
        {COACH_DETAIL_CONTRACT_SALARY, -1, false, "a negative salary"},
        {COACH_DETAIL_CONTRACT_SALARY, 750000, true, "a salary"},
    };
    // This checks the reported result of each row; the stored values are checked once, after the
    // last row.
    for (const CASE& c : cases)
        EXPECT_EQ(set_coach_detail(*database, *coach, c.detail, c.value), c.stored) << c.why;
    // The height is still 185 although a height of 0 was tried after it, so the refusal left the
    // field alone.
    EXPECT_EQ(coach->height, 185);
    EXPECT_EQ(coach->nation_id, -1);
    // Setting the nation back to -1 came after the city was stored, and the city stays: changing
    // the nation does not clear the birth city.
    EXPECT_EQ(coach->city_of_birth_id, city->id);
    // The preferred occupation is kept in the member position, and the refused 9 came before the
    // accepted 8.
    EXPECT_EQ(coach->position, COACH_ROLE_TRAINER);
    EXPECT_EQ(coach->contract_salary, 750000);
    EXPECT_EQ(coach->contract_extension_years, 3);
}

TEST_F(CoachEdits, NamesMustNotBeEmptyButTheNicknameMay)
{
    ASSERT_TRUE(set_coach_name_text(*database, *coach, COACH_NAME_LAST, "Okafor"));
    ASSERT_TRUE(set_coach_name_text(*database, *coach, COACH_NAME_NICK, "Doc"));
    EXPECT_FALSE(set_coach_name_text(*database, *coach, COACH_NAME_LAST, ""));
    // A null text is refused like an empty one.
    EXPECT_FALSE(set_coach_name_text(*database, *coach, COACH_NAME_FIRST, nullptr));
    // The refused empty text must leave the earlier last name in place.
    EXPECT_STREQ(coach->get_last_name().c_str(), "Okafor");
    EXPECT_TRUE(set_coach_name_text(*database, *coach, COACH_NAME_NICK, ""));
    EXPECT_STREQ(coach->get_nick_name().c_str(), "");
}

TEST_F(CoachEdits, ABirthDateAfterTodayIsRefused)
{
    CALENDAR_DATE today;
    // The arguments are month, year, day, so this is 1 April 2013.
    today.set_date(4, 2013, 1);
    CALENDAR_DATE born;
    born.set_date(6, 1970, 15);
    ASSERT_TRUE(set_coach_birth_date(*coach, born, today));
    // 2013 - 1970 is 43, but his birthday on 15 June has not come yet on 1 April, which makes him
    // 42.
    EXPECT_EQ(coach->age, 42);
    CALENDAR_DATE later;
    later.set_date(5, 2013, 1);
    // One month after today. The refusal must come before anything is written, as the check of the
    // old birth date below shows.
    EXPECT_FALSE(set_coach_birth_date(*coach, later, today));
    EXPECT_TRUE(coach->date_of_birth.equals(born));
}

TEST_F(CoachEdits, AMoveFreesTheJobsHolderAndSignsForTheDemand)
{
    league->rules_financials = 1;
    COACH* holder = add_coach();
    // The manager's job is filled beforehand, so the move has to free it before the coach can
    // sign.
    ASSERT_TRUE(club->hire_coach(holder, STAFF_JOB_MANAGER, 500000, 2));
    TEAM* other = add_team();
    // He starts under contract elsewhere, which makes the move leave a second club's post behind.
    // His 200000 here is the old salary that the checks below tell apart from the new one.
    ASSERT_TRUE(other->hire_coach(coach, STAFF_JOB_HITTING_COACH, 200000, 1));

    EXPECT_EQ(move_coach_to_job(*database, *coach, club->team_id, STAFF_JOB_MANAGER), COACH_MOVE_HIRED);
    EXPECT_EQ(club->manager, coach->id);
    // A post without a holder reads 0, the same value that stands for no team in team_id.
    EXPECT_EQ(other->hitting_coach, 0);
    EXPECT_EQ(coach->team_id, club->team_id);
    EXPECT_EQ(coach->occupation, STAFF_JOB_MANAGER);
    // Signed for what he asks, not at his old terms.
    EXPECT_GT(coach->contract_salary, 0);
    EXPECT_NE(coach->contract_salary, 200000);
    EXPECT_GE(coach->contract_years, 1);
    // The displaced manager had two years left; he ends with no team and no contract years.
    EXPECT_EQ(holder->team_id, 0);
    EXPECT_TRUE(holder->free_agent);
    EXPECT_EQ(holder->contract_years, 0);

    // Team 0 asks for a release, and the job passed with it is 0 as well. Both sides of the link
    // are cleared: the club's manager and the coach's team.
    EXPECT_EQ(move_coach_to_job(*database, *coach, 0, 0), COACH_MOVE_RELEASED);
    EXPECT_EQ(club->manager, 0);
    EXPECT_EQ(coach->team_id, 0);
    EXPECT_TRUE(coach->free_agent);
    EXPECT_EQ(coach->occupation, STAFF_JOB_NONE);
}

TEST_F(CoachEdits, ARefusedMoveChangesNothing)
{
    ASSERT_TRUE(club->hire_coach(coach, STAFF_JOB_PITCHING_COACH, 200000, 1));
    TEAM* stars = add_team();
    stars->allstar_team = 1;
    TEAM* affiliate = add_team();
    // Having a parent team is what makes this club an affiliate, and so one without a general
    // manager's job.
    affiliate->parent_team_id = club->team_id;
    struct CASE {
        int32_t team_id;
        int32_t job;
        COACH_MOVE_RESULT result;
        const char* why;
    };
    // The first two rows fail on the team and the others on the job. The id 999 belongs to none of
    // the teams added here.
    const CASE cases[] = {
        {stars->team_id, STAFF_JOB_MANAGER, COACH_MOVE_NO_TEAM, "an all-star team"},
        {999, STAFF_JOB_MANAGER, COACH_MOVE_NO_TEAM, "no such team"},
        {club->team_id, 0, COACH_MOVE_NO_JOB, "no job chosen"},
        {club->team_id, STAFF_JOB_SCOUT_1, COACH_MOVE_NO_JOB, "scouts are their director's"},
        {affiliate->team_id, STAFF_JOB_GENERAL_MANAGER, COACH_MOVE_NO_JOB, "an affiliate has no general manager"},
    };
    for (const CASE& c : cases) {
        EXPECT_EQ(move_coach_to_job(*database, *coach, c.team_id, c.job), c.result) << c.why;
        // A move gives up the old job as one of its steps, so every refusal has to be decided
        // before he leaves. The unchanged post and salary show that he was not released first.
        EXPECT_EQ(club->pitching_coach, coach->id) << c.why;
        EXPECT_EQ(coach->contract_salary, 200000) << c.why;
    }
}

TEST_F(CoachEdits, TaskListChangesKeepTheQueue)
{
    // Index 0 holds subject 4 with 6 days, index 1 subject 9 with 3 days; the different numbers
    // show which entry was copied.
    queue(COACH_TASK_SCOUT_PLAYER, 4, 6);
    queue(COACH_TASK_SCOUT_PLAYER, 9, 3);
    coach->current_task.busy = 0;

    ASSERT_TRUE(make_queued_task_current(*coach, 1));
    EXPECT_EQ(coach->task_list_index, 1);
    EXPECT_EQ(coach->current_task.data, 9);
    EXPECT_EQ(coach->current_task.days_left, 3);
    EXPECT_EQ(coach->current_task.task_flag, 1);
    EXPECT_EQ(coach->current_task.busy, 0) << "making a task current does not start it";
    EXPECT_EQ(coach->task_list.count, 2);

    // The list holds two entries, so index 2 is the first one past its end.
    EXPECT_FALSE(make_queued_task_current(*coach, 2));
    EXPECT_FALSE(delete_queued_task(*coach, -1));
    // The current index is 1 when entry 0 is removed. The entry it points to moves down to 0, and
    // the index has to move with it.
    ASSERT_TRUE(delete_queued_task(*coach, 0));
    EXPECT_EQ(coach->task_list.count, 1);
    EXPECT_EQ(coach->task_list_index, 0) << "the index follows its entry";

    // Marked busy first, so that clearing is seen to reset this flag too, which making a queued
    // task current leaves as it was.
    coach->current_task.busy = 1;
    clear_current_task(*coach);
    EXPECT_EQ(coach->current_task.busy, 0);
    EXPECT_EQ(coach->current_task.data, 0);
    EXPECT_EQ(coach->task_list.count, 1);
}

}  // namespace
