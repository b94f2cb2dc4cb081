// The crowd level of the game screen: its pace up and down, the loops'
// volumes it sets, and that it rests where the game's crowd wants to be.

#include "pages/game/game_crowd.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "model/game/game.h"

namespace {

class RECORDED_SOUND final : public GAME_SCREEN_SOUND {
public:
    void play(int32_t kind, int32_t variant) override { played.emplace_back(kind, variant); }
    void play_named(bool, const char*) override { named++; }
    void set_crowd_volumes(int32_t first, int32_t second) override { volumes.emplace_back(first, second); }
    std::vector<std::pair<int32_t, int32_t>> played;
    std::vector<std::pair<int32_t, int32_t>> volumes;
    int named = 0;
};

// The recorder is installed through a program-wide pointer, so TearDown has to clear it before the
// fixture and its sound member are destroyed.
class CrowdLevel : public ::testing::Test {
protected:
    void SetUp() override { set_game_screen_sound(&sound); }
    void TearDown() override { set_game_screen_sound(nullptr); }
    // Frames of 10 ms from the start until the end, both after the stamp.
    void run_frames(uint32_t start, uint32_t end)
    {
        // The end is included. A start before the stamp would make the unsigned difference now -
        // stamp huge, and a step would come at once.
        for (uint32_t now = start; now <= end; now += 10)
            step_crowd_level(game, &stamp, now);
    }
    GAME game;
    RECORDED_SOUND sound;
    uint32_t stamp = 1000;
};

TEST_F(CrowdLevel, RisesOneUnitEverySixtyMilliseconds)
{
    game.crowd_mood = 6;
    game.crowd_score_mood = 3;
    game.crowd_reaction = 1;
    game.crowd_sound_level = 0;
    // The three parts add up to a target of 10. From the stamp 1000 the steps fall at 1060 and
    // 1120, and at 1170 only 50 ms have passed since the last.
    run_frames(1010, 1170);
    EXPECT_EQ(game.crowd_sound_level, 2) << "two steps by 170 ms";
    run_frames(1180, 1180);
    EXPECT_EQ(game.crowd_sound_level, 3) << "the third at 180 ms";
}

TEST_F(CrowdLevel, FallsOneUnitOnlyAfterOneHundredFiftyMilliseconds)
{
    game.crowd_mood = 0;
    game.crowd_sound_level = 10;
    run_frames(1010, 1140);
    // The 10 ms frames would skip the edge, so 149 and 150 ms are stepped by hand.
    step_crowd_level(game, &stamp, 1149);
    EXPECT_EQ(game.crowd_sound_level, 10);
    step_crowd_level(game, &stamp, 1150);
    EXPECT_EQ(game.crowd_sound_level, 9);
    EXPECT_EQ(stamp, 1150u);
}

TEST_F(CrowdLevel, LoopVolumesFollowEachChange)
{
    struct CASE {
        int32_t level;
        int32_t first, second;
    };
    // The first volume divides as integers, toward zero: 31 / 3 + 50 is 60, and -7 / 3 + 50 is 48.
    // Negative volumes are passed on unclamped.
    const CASE cases[] = {{30, 60, 25}, {31, 60, 26}, {0, 50, -5}, {-7, 48, -12}};
    for (const CASE& c : cases) {
        const CROWD_LOOP_VOLUMES volumes = crowd_loop_volumes(c.level);
        EXPECT_EQ(volumes.first, c.first) << c.level;
        EXPECT_EQ(volumes.second, c.second) << c.level;
    }
    game.crowd_mood = 40;
    game.crowd_sound_level = 29;
    // A whole second has passed, yet the level moves one unit, 29 to 30: late frames are not
    // caught up.
    EXPECT_TRUE(step_crowd_level(game, &stamp, 2000));
    ASSERT_EQ(sound.volumes.size(), 1u);
    EXPECT_EQ(sound.volumes[0], std::make_pair(60, 25));
}

TEST_F(CrowdLevel, RestsOnItsTargetWithoutTouchingTheSound)
{
    game.crowd_mood = 20;
    game.crowd_score_mood = -5;
    game.crowd_sound_level = 15;
    EXPECT_FALSE(step_crowd_level(game, &stamp, 5000));
    EXPECT_EQ(stamp, 5000u) << "the stamp moves on all the same";
    EXPECT_TRUE(sound.volumes.empty());
    // A damaged game's numbers must not wrap the target around.
    game.crowd_mood = INT32_MAX;
    game.crowd_score_mood = INT32_MAX;
    // The two sum to 4294967294, which in 32 bits would wrap to -2 and send the level down to 14.
    EXPECT_TRUE(step_crowd_level(game, &stamp, 6000));
    EXPECT_EQ(game.crowd_sound_level, 16);
}

TEST_F(CrowdLevel, TickCountWraps)
{
    game.crowd_mood = 5;
    game.crowd_sound_level = 0;
    stamp = 0xFFFFFFF0u;
    // From 0xFFFFFFF0 it is 16 ms to zero and 32 more to 0x20; unsigned subtraction gives 48
    // despite the wrap.
    step_crowd_level(game, &stamp, 0x20u);
    EXPECT_EQ(game.crowd_sound_level, 0) << "48 ms across the wrap";
    step_crowd_level(game, &stamp, 0x2Cu);
    EXPECT_EQ(game.crowd_sound_level, 1) << "60 ms across the wrap";
}

}  // namespace
