/*
 * Checks TEAM::apply_morale_event_to_roster in a small test world: which storyline event a fall in
 * a player's morale triggers, and which manager is credited when a club reaches the playoffs. The
 * fixture puts an observer on the storyline triggers that records into a file-level list, and the
 * tests read that list after each call. The observer and the frame requests are global state, so
 * SetUp sets them up afresh and TearDown clears them.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "model/database/frame_requests.h"
#include "model/staff/human_manager.h"
#include "model/team/team_test_world.h"
#include "model/text/ongoing_story.h"
#include "model/text/storyline_triggers.h"

namespace {

struct FIRED {
    int32_t event;
    void* team;
    int32_t type;
};
// At file level because the observer lambda captures nothing and can only reach variables with
// static storage.
std::vector<FIRED> fired;

class MoraleEvents : public TeamTestWorld {
protected:
    void SetUp() override
    {
        TeamTestWorld::SetUp();
        fired.clear();
        storyline_trigger_observer = [](int32_t event, LEAGUE*, void* object, int32_t type) {
            fired.push_back({event, object, type});
        };
        clear_frame_requests();
        team = add_team();
        human = new HUMAN_MANAGER;
        database->add_human_manager(human);
        team->human_team = 1;
        team->human_id = human->id;
    }
    void TearDown() override
    {
        // A hook left in place would go on recording into the list during later tests of the same
        // program.
        storyline_trigger_observer = nullptr;
        clear_frame_requests();
        TeamTestWorld::TearDown();
    }

    // A player on the club's roster list whose morale is the given one.
    PLAYER* member(TEAM* club, int32_t morale, uint8_t play_for_winner = 0)
    {
        PLAYER* player = add_player();
        // Morale is stored in tenths around 50: a wanted 31 becomes 310 - 500 = -190.
        player->morale = int16_t(morale * 10 - 500);
        player->personality_play_for_winner = play_for_winner;
        put(club, ROSTER_ALL, player->id);
        return player;
    }

    TEAM* team = nullptr;
    HUMAN_MANAGER* human = nullptr;
};

}  // namespace

TEST_F(MoraleEvents, AMoraleFallThroughALineOffersItsStoryline)
{
    // Kind 17 (a popular player lost) takes 20 + w/5 points, kind 18 100 + w,
    // kind 10 (eliminated) 100 + w/2; ten points are one of morale.
    struct CASE {
        int32_t before;
        int32_t kind;
        uint8_t play_for_winner;
        // For example 35 under kind 18 with w 200 loses (100 + 200) / 10 = 30 and ends at 5, below
        // both 30 and 10, yet one event is expected.
        int32_t after;
        int32_t event;  // 0: none
    } cases[] = {
        {31, 17, 0, 29, TRIGGER_PLAYER_MORALE_DECREASES_TO_UNHAPPY},
        {30, 10, 0, 20, 0},  // not above 30 before
        {31, 17, 50, 28, TRIGGER_PLAYER_MORALE_DECREASES_TO_UNHAPPY},
        {31, 13, 50, 30, 0},  // exactly 30 is not below it
        {35, 18, 200, 5, TRIGGER_PLAYER_MORALE_DECREASES_TO_UNHAPPY},  // only the first line
        {11, 17, 0, 9, TRIGGER_PLAYER_MORALE_DECREASES_TO_ANGRY},
        {10, 17, 0, 8, 0},
        {12, 17, 50, 9, TRIGGER_PLAYER_MORALE_DECREASES_TO_ANGRY},
        {29, 11, 0, 49, 0},  // a title lifts him
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(std::to_string(c.before) + " kind " + std::to_string(c.kind));
        fired.clear();
        // Blanks the first roster slot. The roster walk skips ids of zero, so a player left there
        // by the case before takes no event and adds no trigger.
        team->rosters.set(ROSTER_ALL, 0, 0);
        PLAYER* player = member(team, c.before, c.play_for_winner);
        ASSERT_EQ(player->compute_morale(), c.before);
        team->apply_morale_event_to_roster(c.kind);
        EXPECT_EQ(player->compute_morale(), c.after);
        if (c.event == 0) {
            EXPECT_TRUE(fired.empty());
            continue;
        }
        ASSERT_EQ(fired.size(), 1u);
        EXPECT_EQ(fired[0].event, c.event);
        EXPECT_EQ(fired[0].team, team);
        EXPECT_EQ(fired[0].type, DATA_OBJECT_TEAM);
    }
}

TEST_F(MoraleEvents, ReachingThePlayoffsIsATopClubsHumanManagersAchievement)
{
    TEAM* affiliate = add_team();
    // A club with a parent earns no achievement, even with a human manager of its own.
    affiliate->parent_team_id = team->team_id;
    auto* farm_manager = new HUMAN_MANAGER;
    database->add_human_manager(farm_manager);
    affiliate->human_team = 1;
    affiliate->human_id = farm_manager->id;
    TEAM* computer = add_team();
    PLAYER* own = member(team, 50);
    PLAYER* farm = member(affiliate, 50);
    PLAYER* other = member(computer, 50);

    // With the morale system off the achievement still comes, and no
    // player's morale moves.
    database->world->settings.morale_system = 0;
    for (TEAM* club : {team, affiliate, computer})
        club->apply_morale_event_to_roster(8);
    ASSERT_EQ(human->achievements.count, 1);
    // The record is kept for the checks below, where a second playoff event raises its count to 2.
    const auto* won = static_cast<const ACHIEVEMENT*>(human->achievements.get(0));
    EXPECT_EQ(won->kind, 51);
    EXPECT_STREQ(won->text.c_str(), " ");
    EXPECT_EQ(farm_manager->achievements.count, 0);
    EXPECT_EQ(frame_requests.achievement_value, 51);
    for (PLAYER* p : {own, farm, other})
        EXPECT_EQ(p->compute_morale(), 50);

    // With it on, only the club's own roster moves; other kinds earn nothing.
    database->world->settings.morale_system = 1;
    // Kind 10 lowers morale but is not the playoff kind, so the achievement's count stays at 1.
    team->apply_morale_event_to_roster(10);
    EXPECT_EQ(human->achievements.count, 1);
    EXPECT_EQ(won->count, 1);
    EXPECT_LT(own->compute_morale(), 50);
    EXPECT_EQ(farm->compute_morale(), 50);
    team->apply_morale_event_to_roster(8);
    EXPECT_EQ(won->count, 2);
    EXPECT_EQ(farm->compute_morale(), 50);
    EXPECT_EQ(other->compute_morale(), 50);
}
