/*
 * Checks the achievement table and the award path, from the stored entry to the notice left in
 * frame_requests, and then the career win milestones that lead to awards. The table test needs no
 * world and calls the static lookups directly. The others share a fixture with two managers, one
 * active and one not, since only the active one may raise a notice. They read results from the
 * manager's list and from frame_requests, which has to be cleared between awards for a missing
 * notice to show.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "model/database/frame_requests.h"
#include "model/staff/human_manager.h"
#include "model/team/team_test_world.h"

namespace {

// Adds two managers and a fixed date of 5/10/2031 to the team test world. The date matters because
// awards copy it into their entries.
class ManagerAchievements : public TeamTestWorld {
protected:
    void SetUp() override
    {
        TeamTestWorld::SetUp();
        // Cleared here and again in TearDown, so that a notice left by one test cannot satisfy or
        // spoil the checks of another.
        clear_frame_requests();
        user = new HUMAN_MANAGER;
        database->add_human_manager(user);  // the first is the active one
        other = new HUMAN_MANAGER;
        database->add_human_manager(other);
        database->world->current_date.set_date(5, 2031, 10);
    }
    void TearDown() override
    {
        clear_frame_requests();
        TeamTestWorld::TearDown();
    }

    // The list hands out untyped pointers, so the cast is kept in this one place. Tests assert the
    // count before they read an entry.
    static const ACHIEVEMENT* held(const HUMAN_MANAGER* m, int32_t index)
    {
        return static_cast<const ACHIEVEMENT*>(m->achievements.get(index));
    }

    HUMAN_MANAGER* user = nullptr;
    HUMAN_MANAGER* other = nullptr;
};

}  // namespace

// The medals as the table gives them, kind:medal for 1..63.
TEST(AchievementKinds, NamesAndMedalsOfEveryKind)
{
    const char* medals =
        "1:0 2:1 3:2 4:0 5:1 6:2 7:0 8:1 9:2 10:0 11:1 12:2 13:0 14:1 15:2 16:0 17:1 18:1 19:0 20:0 21:1 22:2 "
        "23:0 24:1 25:2 26:0 27:1 28:2 29:0 30:1 31:2 32:0 33:0 34:0 35:0 36:1 37:1 38:1 39:1 40:2 41:2 42:1 "
        "43:1 44:1 45:1 46:0 47:1 48:0 49:1 50:2 51:0 52:0 53:0 54:1 55:2 56:2 57:1 58:0 59:1 60:2 61:0 62:1 63:2";
    std::istringstream in(medals);
    std::string pair;
    int32_t expected_kind = 1;
    while (in >> pair) {
        // A pair such as "16:0" splits at the colon into kind 16 and medal 0.
        const int32_t kind = std::stoi(pair.substr(0, pair.find(':')));
        const int32_t medal = std::stoi(pair.substr(pair.find(':') + 1));
        // The expected number goes up by one with each pair, so a gap or a swapped pair stops the
        // test. Together with the final check for 64 this proves that exactly the kinds 1 to 63
        // were read.
        ASSERT_EQ(kind, expected_kind++);
        EXPECT_EQ(ACHIEVEMENT::get_medal(kind), medal) << kind;
        EXPECT_STRNE(ACHIEVEMENT::get_name(kind), " ") << kind;
    }
    EXPECT_EQ(expected_kind, 64);

    // Spot checks of names, plus the edges: 0 and 64 lie just outside the range, and -1 and
    // INT32_MAX far outside. These four expect the fallback of a space and medal 0.
    const struct {
        int32_t kind;
        const char* name;
        int32_t medal;
    } cases[] = {
        {1, "Hit Machine", 0},        {3, "Hit Machine", 2},
        {10, "Drive'em In", 0},       {19, "1-2-3, Struck out the Side", 0},
        {22, "Perfection", 2},        {47, "Traded for Player of the Year", 1},
        {51, "Going to the Play-Offs", 0}, {56, "Moneyball Award", 2},
        {60, "Milestone Win", 2},     {63, "Season Over - Well Done", 2},
        {0, " ", 0},                  {64, " ", 0},
        {-1, " ", 0},                 {INT32_MAX, " ", 0},
    };
    for (const auto& c : cases) {
        EXPECT_STREQ(ACHIEVEMENT::get_name(c.kind), c.name) << c.kind;
        EXPECT_EQ(ACHIEVEMENT::get_medal(c.kind), c.medal) << c.kind;
    }
}

TEST_F(ManagerAchievements, AFirstAwardIsDatedAndNoticedASecondOnlyCounted)
{
    // The notice checks below mean something only if user is the active manager.
    ASSERT_EQ(database->active_human_manager, user);
    user->award_achievement(18, "<Jo Ortiz:player#12> hit for the cycle vs. <Owls:team#3>.");
    ASSERT_EQ(user->achievements.count, 1);
    const ACHIEVEMENT* first = held(user, 0);
    EXPECT_EQ(first->kind, 18);
    EXPECT_EQ(first->count, 1);
    EXPECT_TRUE(first->first_date.equals(database->world->current_date));
    EXPECT_FALSE(first->last_date.is_set());
    // The stored text keeps its links; the notice names.
    EXPECT_STREQ(first->text.c_str(), "<Jo Ortiz:player#12> hit for the cycle vs. <Owls:team#3>.");
    EXPECT_EQ(frame_requests.achievement, 1);
    EXPECT_EQ(frame_requests.achievement_value, 18);
    EXPECT_STREQ(frame_requests.achievement_text.c_str(), "Jo Ortiz hit for the cycle vs. Owls.");

    // Drops the first notice and moves the date on, so that a 0 in the request and a changed
    // last_date can only come from the second award.
    clear_frame_requests();
    database->world->current_date.set_date(6, 2031, 2);
    user->award_achievement(18, "Again");
    ASSERT_EQ(user->achievements.count, 1);
    // The pointer taken after the first award still serves, because a repeat changes the same
    // entry and adds none.
    EXPECT_EQ(first->count, 2);
    // The first day is built anew, since the world's date has moved on.
    CALENDAR_DATE first_day;
    first_day.set_date(5, 2031, 10);
    EXPECT_TRUE(first->first_date.equals(first_day));
    EXPECT_TRUE(first->last_date.equals(database->world->current_date));
    EXPECT_STREQ(first->text.c_str(), "Again");
    EXPECT_EQ(frame_requests.achievement, 0);

    user->award_achievement(20);  // no text: the empty one
    ASSERT_EQ(user->achievements.count, 2);
    EXPECT_STREQ(held(user, 1)->text.c_str(), "");
    // Kind 20 is new to this manager, so it raises a notice although kind 18 was held before.
    EXPECT_EQ(frame_requests.achievement_value, 20);
}

TEST_F(ManagerAchievements, OthersAndUsersWhoSwitchedNoticesOffAwardSilently)
{
    other->award_achievement(7, "Other's feat");
    EXPECT_EQ(other->achievements.count, 1);
    EXPECT_EQ(frame_requests.achievement, 0);

    // The entry is still stored with notices off; only the request stays empty.
    user->notify_achievements = 0;
    user->award_achievement(7, "Quiet feat");
    EXPECT_EQ(user->achievements.count, 1);
    EXPECT_EQ(frame_requests.achievement, 0);
}

// Career wins award a milestone only at exactly 500, 1500 and 3000.
TEST_F(ManagerAchievements, CareerWinMilestonesAtTheExactCounts)
{
    league->season_year = 2031;
    TEAM* team = add_team();
    team->human_team = 1;
    team->human_id = user->id;
    // wins_before is the total before the game. 499 and a win make 500 and earn kind 58; 500 and a
    // win make 501, past the mark; 499 and a loss stay at 499.
    const struct {
        int16_t wins_before;
        bool won;
        int32_t kind;  // 0: none
        const char* text;
    } cases[] = {
        {499, true, 58, "500 career wins"},
        {500, true, 0, nullptr},
        {499, false, 0, nullptr},
        {1499, true, 59, "1500 career wins"},
        {2999, true, 60, "3000 career wins"},
        {3000, true, 0, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wins_before);
        // One manager serves all the rows. Without clearing, an award from an earlier row would
        // still be in the list when a later row expects none.
        user->clear_job_history();
        user->clear_achievements();
        // The earlier wins go under 2030, a season before the one set on the league, so they have
        // to be found in the manager's history.
        user->get_team_history(team->team_id, 2030, true)->w = c.wins_before;
        team->check_manager_milestones(c.won);
        ASSERT_EQ(user->achievements.count, c.kind ? 1 : 0);
        if (c.kind) {
            EXPECT_EQ(held(user, 0)->kind, c.kind);
            EXPECT_STREQ(held(user, 0)->text.c_str(), c.text);
        }
    }
}
