// Sending a scout to one player and a scout's quick look at him: what
// changes, what a second look on the same day leaves alone, and what an id
// that names nobody does.

#include <gtest/gtest.h>

#include <cstring>

#include "model/staff/scouting_test_world.h"

namespace {

using PlayerScoutingOrders = ScoutingWorld;

TEST_F(PlayerScoutingOrders, AQuickLookTwiceOnOneDayChangesNothingTheSecondTime)
{
    PLAYER* player = add_player();
    // The count goes from 5 to 4 with the first look, stays at 4 for the repeat on the same day
    // and reaches 3 with the look on the next day.
    scout->quick_left = 5;
    EXPECT_EQ(SCOUTING_REPORT::quick_scout_player(scout->id, player->id), QUICK_SCOUT_DONE);
    const SCOUTING_REPORT* report = database->find_scouting_report(scout->id, player->id);
    ASSERT_NE(report, nullptr);
    EXPECT_TRUE(report->date.equals(world->current_date));
    EXPECT_EQ(report->quick_scout, 1);
    EXPECT_EQ(scout->quick_left, 4);
    // Taken as a copy, because report points at the live object and would show any change on both
    // sides of the later comparison.
    const SCOUTED_RATINGS first = report->ratings;
    const int32_t times = report->times_scouted;

    EXPECT_EQ(SCOUTING_REPORT::quick_scout_player(scout->id, player->id), QUICK_SCOUT_ALREADY_TODAY);
    EXPECT_EQ(database->find_scouting_report(scout->id, player->id), report) << "no second report";
    EXPECT_EQ(scout->quick_left, 4);
    EXPECT_EQ(report->times_scouted, times);
    // Compares the whole struct at once, so a change to any single rating fails the test.
    EXPECT_EQ(std::memcmp(&report->ratings, &first, sizeof first), 0);

    // The next day the same report is looked at again.
    world->current_date.add_days(1);
    EXPECT_EQ(SCOUTING_REPORT::quick_scout_player(scout->id, player->id), QUICK_SCOUT_DONE);
    // The same address as on the first day: a later look updates the existing report and does not
    // add another one.
    EXPECT_EQ(database->find_scouting_report(scout->id, player->id), report);
    EXPECT_TRUE(report->date.equals(world->current_date));
    EXPECT_EQ(scout->quick_left, 3);
}

TEST_F(PlayerScoutingOrders, AnIdThatNamesNobodyIsRefused)
{
    PLAYER* player = add_player();
    PLAYER* gone = add_player();
    // Only flagged as deleted, so this case differs from the id past the last player, which is
    // counted from this one because he was added last.
    gone->deleted = 1;
    scout->quick_left = 5;
    const struct {
        const char* why;
        int32_t scout_id, player_id;
    } cases[] = {
        {"the agency is no scout of a club", SCOUT_ID_AGENCY, player->id},
        {"no scout", 0, player->id},
        {"a scout id past the last coach", scout->id + 50, player->id},
        {"no player", scout->id, 0},
        {"a player id past the last", scout->id, gone->id + 50},
        {"a deleted player", scout->id, gone->id},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(SCOUTING_REPORT::quick_scout_player(c.scout_id, c.player_id), QUICK_SCOUT_REFUSED);
        // A refusal must neither leave a report behind nor use up one of the 5 looks.
        EXPECT_EQ(database->find_scouting_report(c.scout_id, c.player_id), nullptr);
        EXPECT_EQ(scout->quick_left, 5);
        // The same ids go to the longer task too, which has to refuse them by the same measure.
        EXPECT_FALSE(COACH::set_player_scouting_task(c.scout_id, c.player_id));
    }
    // Checked after all six cases, so a single order that slipped through would still show as a
    // task on the scout.
    EXPECT_EQ(scout->current_task.type, 0);
    EXPECT_EQ(scout->current_task.data, 0);
}

TEST_F(PlayerScoutingOrders, SendingAScoutReplacesWhatHeWasDoing)
{
    PLAYER* player = add_player();
    // Gives him a team task first, so that the player order has something to replace.
    COACH::set_team_scouting_task(scout->id, affiliate->team_id, false);
    ASSERT_EQ(scout->current_task.type, COACH_TASK_SCOUT_TEAM);
    EXPECT_FALSE(scout->is_assigned_to_scout_player(player->id));

    ASSERT_TRUE(COACH::set_player_scouting_task(scout->id, player->id));
    EXPECT_EQ(scout->current_task.type, COACH_TASK_SCOUT_PLAYER);
    EXPECT_EQ(scout->current_task.data, player->id);
    // The length is compared with the game's own calculation and not with a fixed number. The
    // check after it rules out that both are 0.
    EXPECT_EQ(scout->current_task.days_left,
              COACH::get_scouting_task_days(scout->id, COACH_TASK_SCOUT_PLAYER, player->id));
    EXPECT_GT(scout->current_task.days_left, 0);
    EXPECT_EQ(scout->current_task.busy, 1);
    EXPECT_TRUE(scout->is_assigned_to_scout_player(player->id));

    // Still his task when it has run out.
    scout->current_task.busy = 0;
    scout->current_task.days_left = 0;
    // With busy and days_left both 0 the answer is still true, so neither of them decides whether
    // he counts as assigned.
    EXPECT_TRUE(scout->is_assigned_to_scout_player(player->id));
    // The next id shows that the player is compared and not only the type of the task.
    EXPECT_FALSE(scout->is_assigned_to_scout_player(player->id + 1));
}

}  // namespace
