// The coach menu over a small organisation: what a staff member's menu
// offers by his place and the manager's rights, and the two-step firing.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "model/database/database.h"
#include "model/database/frame_requests.h"
#include "model/staff/coach.h"
#include "platform/number_texts.h"
#include "ui/menus/person_actions_test_world.h"

namespace {

using person_actions_test::PERSON_ACTION_WORLD;

class CoachActionMenu : public PERSON_ACTION_WORLD {
protected:
    void SetUp() override
    {
        PERSON_ACTION_WORLD::SetUp();
        clear_frame_requests();
    }
    COACH* coach_of(TEAM* team, uint8_t role, const char* last)
    {
        COACH* coach = add_coach(database->coaches.count + 1, "Al", last, team, role);
        if (team)
            coach->organization_id = team->parent_team_id ? team->parent_team_id : team->team_id;
        return coach;
    }
    std::vector<int32_t> offered(const COACH* coach)
    {
        COACH_ACTION_BASE base;
        base.init(coach->id, 0, 0);
        std::vector<int32_t> numbers;
        for (int32_t action = COACH_ACTION_FIRST; action <= COACH_ACTION_LAST; ++action) {
            if (coach_action_is_offered(action, &base))
                numbers.push_back(action);
        }
        return numbers;
    }
};

// An owner gets his name as the title and no entry at all.
TEST_F(CoachActionMenu, AnOwnerGetsNoEntries)
{
    rights(true);
    COACH* owner = coach_of(top, COACH_ROLE_OWNER, "Owner");
    COACH_ACTION_MENU menu(10, 10, owner->id, 0);
    EXPECT_STREQ(menu.get_title(), "Al Owner");
    EXPECT_TRUE(entries(&menu).empty());
}

// Shortlist and Unshortlist never stand together; DELETE is for
// commissioners and free agents only.
TEST_F(CoachActionMenu, ShortlistAndDeleteFollowTheirRules)
{
    const struct {
        bool shortlisted;
        bool free_agent;
        bool rights;
        bool shortlist;
        bool unshortlist;
        bool erase;
    } cases[] = {
        {false, false, false, true, false, false}, {true, false, false, false, true, false},
        {false, true, false, true, false, false},  {false, false, true, true, false, false},
        {true, true, true, false, true, true},
    };
    for (const auto& c : cases) {
        rights(c.rights);
        COACH* coach = coach_of(salem, COACH_ROLE_HITTING_COACH, "Hitter");
        coach->free_agent = c.free_agent ? 1 : 0;
        if (c.shortlisted)
            manager->add_to_staff_shortlist(coach);
        const std::vector<int32_t> numbers = offered(coach);
        auto has = [&](int32_t n) { return std::find(numbers.begin(), numbers.end(), n) != numbers.end(); };
        EXPECT_EQ(has(202), c.shortlist);
        EXPECT_EQ(has(203), c.unshortlist);
        EXPECT_EQ(has(301), c.erase);
    }
}

// A minor-league general manager may not fire: without rights he is told
// so, with them he is asked; the answer fires.
TEST_F(CoachActionMenu, FiringAsAMinorLeagueGeneralManager)
{
    COACH* coach = coach_of(salem, COACH_ROLE_PITCHING_COACH, "Pitcher");
    salem->pitching_coach = coach->id;
    manager->team_id = salem->team_id;
    COACH_ACTION_BASE base;
    base.init(coach->id, 0, 0);
    EXPECT_EQ(COACH_ACTION_BASE::handle_callback(nullptr, &base, 207), 0);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "You cannot fire coaches as a minor league GM!");
    EXPECT_EQ(shown[0].topic, 30000040);
    EXPECT_EQ(frame_requests.question, 0);

    shown.clear();
    manager->set_commissioner_mode(true);
    manager->team_id = salem->team_id;
    EXPECT_EQ(COACH_ACTION_BASE::handle_callback(nullptr, &base, 207), 0);
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(frame_requests.question, 207);
    EXPECT_EQ(frame_requests.action_id, 207);
    EXPECT_EQ(std::string(frame_requests.question_text.c_str()), "Do you really want to fire Al Pitcher?");
    EXPECT_EQ(salem->pitching_coach, coach->id);

    COACH_ACTION_BASE answer{frame_requests.action_team_id, frame_requests.action_person_id, 0};
    EXPECT_TRUE(answer.run(207, frame_requests.action_value));
    EXPECT_EQ(salem->pitching_coach, 0);
}

// "Appoint as..." comes after "Fire Person" and before "DELETE Person" and
// holds the affiliate jobs with their two blanks after "for".
TEST_F(CoachActionMenu, AppointmentsStandBetweenFireAndDelete)
{
    rights(true);
    COACH* coach = coach_of(top, COACH_ROLE_BENCH_COACH, "Bench");
    coach->free_agent = 1;
    COACH_ACTION_MENU menu(10, 10, coach->id, 0);
    const std::vector<std::string> lines = entries(&menu);
    auto fire = std::find(lines.begin(), lines.end(), "Fire Person");
    auto appoint = std::find(lines.begin(), lines.end(), "Appoint as...");
    auto erase = std::find(lines.begin(), lines.end(), "DELETE Person");
    ASSERT_NE(fire, lines.end());
    ASSERT_NE(appoint, lines.end());
    ASSERT_NE(erase, lines.end());
    EXPECT_LT(fire, appoint);
    EXPECT_LT(appoint, erase);
    const std::string level = league_level_text(2, true);
    // The club's own jobs come first, then the affiliates'.
    const std::string club = DATABASE::get_team_name(top->team_id, database, false);
    EXPECT_EQ(*(appoint + 1), "  ... Manager in " + club);
    const std::string affiliate_job = "  ... Manager for  " + level + " Portland";
    const auto manager_for = std::find(appoint, erase, affiliate_job);
    EXPECT_NE(manager_for, erase) << affiliate_job;
    // Without the staff options no appointment is offered, and the sub-menu
    // goes with them.
    WORLD_SETTINGS& settings = database->world->settings;
    const uint8_t coaching = settings.complete_coaching, scouting = settings.complete_scouting;
    settings.complete_coaching = 0;
    settings.complete_scouting = 0;
    COACH_ACTION_MENU plain(10, 10, coach->id, 0);
    const std::vector<std::string> without = entries(&plain);
    EXPECT_EQ(std::find(without.begin(), without.end(), "Appoint as..."), without.end());
    settings.complete_coaching = coaching;
    settings.complete_scouting = scouting;
}

// A club with a vacant job offers it under "Appoint as..."; choosing it
// puts the coach there and leaves his former job empty. An affiliate's job
// takes him down to it.
TEST_F(CoachActionMenu, AVacantJobIsOfferedAndChoosingItFillsIt)
{
    rights(true);
    COACH* coach = coach_of(top, COACH_ROLE_PITCHING_COACH, "Arm");
    top->pitching_coach = coach->id;
    coach->occupation = STAFF_JOB_PITCHING_COACH;
    ASSERT_EQ(top->hitting_coach, 0);
    constexpr int32_t HITTING_COACH_IN = 213;
    constexpr int32_t PITCHING_COACH_FOR_FIRST_AFFILIATE = 241;

    COACH_ACTION_MENU menu(10, 10, coach->id, 0);
    const std::vector<std::string> lines = entries(&menu);
    const std::string label =
        std::string("  ... Hitting Coach in ") + DATABASE::get_team_name(top->team_id, database, false);
    EXPECT_NE(std::find(lines.begin(), lines.end(), label), lines.end()) << "offered as " << label;

    COACH_ACTION_BASE base;
    base.init(coach->id, 0, 0);
    EXPECT_EQ(COACH_ACTION_BASE::handle_callback(nullptr, &base, HITTING_COACH_IN), 0);
    EXPECT_EQ(top->hitting_coach, coach->id);
    EXPECT_EQ(top->pitching_coach, 0);
    EXPECT_EQ(coach->occupation, STAFF_JOB_HITTING_COACH);
    EXPECT_TRUE(shown.empty());

    COACH_ACTION_BASE again;
    again.init(coach->id, 0, 0);
    EXPECT_EQ(COACH_ACTION_BASE::handle_callback(nullptr, &again, PITCHING_COACH_FOR_FIRST_AFFILIATE), 0);
    EXPECT_EQ(triple_a->pitching_coach, coach->id);
    EXPECT_EQ(coach->team_id, triple_a->team_id);
    EXPECT_EQ(top->hitting_coach, 0);
    EXPECT_TRUE(shown.empty());
}

}  // namespace
