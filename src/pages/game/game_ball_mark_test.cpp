// The batted-ball mark: its label, the pace of its flight with the draws in
// their order, the octant of a path, the flight itself and where the mark
// may be put on the field.

#include "pages/game/game_ball_mark.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/game_random.h"

namespace {

constexpr int32_t DRAW_ONE = 0;      // random_1_to_n(2) gives 1
constexpr int32_t DRAW_TWO = 32767;  // ... and 2

TEST(BallMarker, LabelByKindOfBall)
{
    struct CASE {
        bool foul;
        int32_t type;
        const char* label;
        const char* why;
    };
    const CASE cases[] = {
        {false, 0, "    G", "ground ball"},
        {false, 1, "    L", "line drive"},
        {false, 2, "    F", "fly ball"},
        {false, 7, "    F", "any type above a line drive flies"},
        {true, 0, "    FOUL", "a foul wins over the ground ball"},
        {true, 1, "    FOUL", "a foul wins over the line drive"},
    };
    // One side is wrapped in std::string because EXPECT_EQ on two char pointers would compare
    // their addresses, not the text.
    for (const CASE& c : cases)
        EXPECT_EQ(std::string(ball_marker_label(c.foul, c.type)), c.label) << c.why;
}

TEST(BallMarker, StepIntervalDrawsOncePerRuleInOrder)
{
    struct CASE {
        int32_t force, type;
        // These differ in every row but the medium fly, so an interval built on the wrong draw
        // comes out one off: the soft liner is scripted 1 then 2 and must give 5 + 2 = 7, where
        // the first draw would give 6.
        int32_t first, second;  // the scripted draws
        int32_t interval;
        // Counted apart because the interval can't show a draw that was taken and then overridden.
        uint64_t draws;
        const char* why;
    };
    const CASE cases[] = {
        {0, 2, DRAW_ONE, DRAW_TWO, 11, 1, "soft fly: 10 + d"},
        {0, 2, DRAW_TWO, DRAW_ONE, 12, 1, "soft fly: 10 + d"},
        {1, 0, DRAW_TWO, DRAW_ONE, 9, 1, "medium ground ball: 7 + d"},
        {1, 2, DRAW_ONE, DRAW_ONE, 8, 1, "medium fly: 7 + d"},
        {2, 0, DRAW_TWO, DRAW_ONE, 7, 1, "hard ground ball: 5 + d only"},
        {2, 2, DRAW_ONE, DRAW_TWO, 6, 1, "hard fly: 5 + d only"},
        {0, 1, DRAW_ONE, DRAW_TWO, 7, 2, "soft liner: 10 + d drawn, then 5 + d overrides"},
        {1, 1, DRAW_TWO, DRAW_ONE, 6, 2, "medium liner: 7 + d drawn, then 5 + d overrides"},
        {0, 0, DRAW_TWO, DRAW_ONE, 9, 1, "soft ground ball: no rule, 7 + d"},
    };
    for (const CASE& c : cases) {
        const int32_t script[] = {c.first, c.second};
        set_random_script(script, 2);
        // The counter runs on across rows, so only its growth during the call is compared.
        const uint64_t before = duva_draw_count();
        EXPECT_EQ(ball_step_interval_for(c.force, c.type), c.interval) << c.why;
        EXPECT_EQ(duva_draw_count() - before, c.draws) << c.why;
        // EXPECT lets a failing row run on to this line, so the script is cleared before the next
        // row or test draws.
        set_random_script(nullptr, 0);
    }
}

TEST(BallPath, OctantBySignsAndLongerAxis)
{
    struct CASE {
        int32_t dx, dy;
        int32_t octant;
        bool x_major;
    };
    const CASE cases[] = {
        {10, -3, 1, true},  {3, -10, 2, false}, {-3, -10, 3, false}, {-10, -3, 4, true},
        {10, 3, 5, true},   {3, 10, 6, false},  {-3, 10, 7, false},  {-10, 3, 8, true},
        {7, -7, 2, false},  // a tie counts as y-major
        {-7, 7, 7, false},  // ... on every side
        {10, 0, 1, true},   // y staying counts with the falling half
        {0, 5, 6, false},
    };
    for (const CASE& c : cases) {
        const int32_t octant = ball_path_octant(c.dx, c.dy);
        EXPECT_EQ(octant, c.octant) << c.dx << "," << c.dy;
        EXPECT_EQ(ball_octant_is_x_major(octant), c.x_major) << c.dx << "," << c.dy;
    }
    // Kept out of the table: without a distance there is no longer axis to ask about.
    EXPECT_EQ(ball_path_octant(0, 0), 0);
}

struct FLIGHT_STATE {
    int32_t direction = 0;
    double slope = 0, exact_x = 0, exact_y = 0;
    // The result points into this object, which must outlive it; what advance_ball writes stays
    // here for the next call.
    BALL_FLIGHT flight() { return BALL_FLIGHT{&direction, &slope, &exact_x, &exact_y}; }
};

TEST(BallPath, FlightFollowsTheLineInEveryOctant)
{
    // For example, the target (110, 96) is 10 and -4 away, a slope of 0.4: three steps give x =
    // 103 and y = 100 - 1.2 = 98.8, rounded to 99.
    struct CASE {
        int16_t target[2];
        int32_t steps;
        int16_t after[2];
    };
    // From (100, 100); slopes 0.4 and 0.3 make the rounding show.
    const CASE cases[] = {
        {{110, 96}, 3, {103, 99}},  {{104, 90}, 3, {101, 97}}, {{96, 90}, 3, {99, 97}},
        {{90, 96}, 3, {97, 99}},    {{110, 104}, 3, {103, 101}}, {{104, 110}, 3, {101, 103}},
        {{96, 110}, 3, {99, 103}},  {{90, 104}, 3, {97, 101}},  {{105, 95}, 2, {102, 98}},
        {{110, 104}, 5, {105, 102}}, {{110, 104}, 50, {110, 104}},
    };
    for (const CASE& c : cases) {
        // Fresh for each row, since only direction 0 starts a new path; a kept state would carry
        // on the line of the row before.
        FLIGHT_STATE state;
        int16_t position[2] = {100, 100};
        advance_ball(position, c.target, c.steps, state.flight());
        EXPECT_EQ(position[0], c.after[0]) << c.target[0] << "," << c.target[1];
        EXPECT_EQ(position[1], c.after[1]) << c.target[0] << "," << c.target[1];
    }
}

TEST(BallPath, StepsOneByOneEndOnTheTarget)
{
    // One step a call, as the timer gives them, on a slope that rounds
    // unevenly: the path keeps its first direction and lands exactly.
    FLIGHT_STATE state;
    int16_t position[2] = {0, 0};
    const int16_t target[2] = {-7, 3};
    // Seven steps cover the longer axis; y gains 3/7 each time, so its rounded values run 0, 1, 1,
    // 2, 2, 3, 3.
    for (int i = 0; i < 7; i++)
        advance_ball(position, target, 1, state.flight());
    // Before the last step the ball is at (-6, 3), and an octant taken afresh from the distances
    // -1 and 0 would be 4; 8 shows that the first one was kept.
    EXPECT_EQ(state.direction, 8);
    EXPECT_EQ(position[0], -7);
    EXPECT_EQ(position[1], 3);
    advance_ball(position, target, 5, state.flight());
    EXPECT_EQ(position[0], -7) << "a ball on its target stays";
    EXPECT_EQ(position[1], 3);
}

TEST(BallPath, StepsDueByElapsedTime)
{
    uint32_t stamp = 0;
    EXPECT_EQ(ball_steps_due(&stamp, 10, 5000), 1) << "the first step of a flight is one";
    EXPECT_EQ(stamp, 5000u);
    EXPECT_EQ(ball_steps_due(&stamp, 10, 5010), 0) << "the interval must be exceeded";
    // The call that gave 0 left the stamp at 5000, so 35 ms have passed and 35 / 10 gives 3;
    // counted from 5010 it would be 2.
    EXPECT_EQ(ball_steps_due(&stamp, 10, 5035), 3);
    // The stamp takes the current tick, not 5030, so the 5 ms left over are dropped.
    EXPECT_EQ(stamp, 5035u);
    stamp = 0xFFFFFFF0u;
    // Unsigned subtraction gives 0x10 - 0xFFFFFFF0 = 32 ms across the wrap, hence three steps.
    EXPECT_EQ(ball_steps_due(&stamp, 10, 0x10u), 3) << "the tick count wraps";
    EXPECT_EQ(ball_steps_due(&stamp, 0, 0x100u), 0) << "no interval, no flight";
}

TEST(BallPath, MarkerOnlyInsideTheField)
{
    const FIELD_VIEW_RECT field{20, 40, 640, 480};
    struct CASE {
        int16_t position[2];
        double scale;
        bool inside;
        int16_t x, y;
    };
    // With scale 1.6 the position (100, 50) becomes (160, 80), and the field's corner (20, 40)
    // moves it to (180, 120).
    const CASE cases[] = {
        {{100, 50}, 1.0, true, 120, 90},
        {{100, 50}, 1.6, true, 180, 120},
        {{0, 0}, 1.0, true, 20, 40},      // the corner is inside
        {{640, 480}, 1.0, true, 660, 520},  // and so is the far corner
        {{641, 10}, 1.0, false, 0, 0},
        {{10, -1}, 1.0, false, 0, 0},
        {{500, 400}, 1.6, false, 0, 0},   // scaled past the field
    };
    for (const CASE& c : cases) {
        // Rows off the field expect these zeros back, which shows that a refused position leaves
        // both outputs untouched.
        int16_t x = 0, y = 0;
        EXPECT_EQ(ball_marker_point(c.position, c.scale, c.scale, field, &x, &y), c.inside)
            << c.position[0] << "," << c.position[1];
        EXPECT_EQ(x, c.x);
        EXPECT_EQ(y, c.y);
    }
}

}  // namespace
