/*
 * Moves the mark of a batted ball across the game page's field, one unit at a time along the
 * longer axis of its path. On each call step_ball_marker turns the time passed into a number of
 * steps, advances the ball's point in the game by that many and places the marker there. The page
 * keeps the flight's state between calls: the time of the last step, the direction, the slope and
 * the exact coordinate of the shorter axis. A direction of 0 means that no path has been started,
 * and the first advance then works it out from the ball's point and the landing point.
 */
#include "pages/game/game_ball_mark.h"

#include <cstdlib>

#include "model/game/game.h"
#include "pages/game/game_page.h"
#include "platform/game_random.h"
#include "platform/local_user.h"
#include "platform/sys/pump.h"
#include "platform/number_texts.h"
#include "ui/wm/screen_object.h"

// A foul hides the kind of ball; a type other than 0 and 1 counts as "F".
const char* ball_marker_label(bool foul, int32_t batted_ball_type)
{
    if (foul)
        return "    FOUL";
    if (batted_ball_type == 0)
        return "    G";
    if (batted_ball_type == 1)
        return "    L";
    return "    F";
}

// Gives the time per step, so a smaller number is a faster ball. With draws of 1 or 2, force 0 in
// the air gives 11 or 12, force 1 gives 8 or 9, and force 2 or a line drive 6 or 7.
int32_t ball_step_interval_for(int32_t force, int32_t batted_ball_type)
{
    const bool ground_ball = batted_ball_type == 0;
    const bool line_drive = batted_ball_type == 1;
    int32_t interval = 0;
    // A line drive of force 0 or 1 draws here and again below. Skipping the first draw would shift
    // the random numbers that follow.
    if (force == 0 && !ground_ball)
        interval = 10 + random_1_to_n(2);
    else if (force == 1)
        interval = 7 + random_1_to_n(2);
    // A hard-hit ball and a line drive fly fastest, whatever came before.
    if (force == 2 || line_drive)
        interval = 5 + random_1_to_n(2);
    // Reached by a ground ball of force 0 and by a force outside 0 to 2.
    if (interval == 0)
        interval = 7 + random_1_to_n(2);
    return interval;
}

// Octants 1 to 4 have dy at or below zero, 5 to 8 are the same four with dy above it. For example
// (10, -4) gives 1, (10, 4) gives 5 and (-3, 8) gives 7. Equal distances count as y-major, so (5,
// 5) gives 6.
int32_t ball_path_octant(int32_t dx, int32_t dy)
{
    if (dx == 0 && dy == 0)
        return 0;
    // Widened first, because the absolute value of the smallest 32-bit number does not fit in 32
    // bits.
    const bool x_major = std::abs(int64_t(dx)) > std::abs(int64_t(dy));
    const bool toward_larger_x = dx >= 0;
    int32_t octant = toward_larger_x ? (x_major ? 1 : 2) : (x_major ? 4 : 3);
    if (dy > 0)
        octant += 4;
    return octant;
}

bool ball_octant_is_x_major(int32_t octant)
{
    return octant == 1 || octant == 4 || octant == 5 || octant == 8;
}

namespace {

int32_t octant_x_sign(int32_t octant)
{
    return octant == 1 || octant == 2 || octant == 5 || octant == 6 ? 1 : -1;
}

// A level path has dy of 0 and gets -1 here, which has no effect because its slope is 0.
int32_t octant_y_sign(int32_t octant)
{
    return octant >= 5 ? 1 : -1;
}

// Fixes direction and slope for the whole flight. From (0, 0) to (10, 4) the octant is 5, the
// slope 0.4, and the exact y starts at 0.
void start_path(const int16_t position[2], const int16_t target[2], const BALL_FLIGHT& flight)
{
    const int32_t dx = target[0] - position[0];
    const int32_t dy = target[1] - position[1];
    *flight.direction = ball_path_octant(dx, dy);
    const bool x_major = ball_octant_is_x_major(*flight.direction);
    const double major = std::abs(x_major ? dx : dy);
    const double minor = std::abs(x_major ? dy : dx);
    *flight.slope = major > 0 ? minor / major : 0.0;
    if (x_major)
        *flight.exact_y = position[1];
    else
        *flight.exact_x = position[0];
}

}  // namespace

void advance_ball(int16_t position[2], const int16_t target[2], int32_t steps, const BALL_FLIGHT& flight)
{
    if (position[0] == target[0] && position[1] == target[1])
        return;
    // Done once per flight. The direction has to be 0 again before another ball, or it would
    // follow the old octant and slope.
    if (*flight.direction == 0)
        start_path(position, target, flight);
    const int32_t octant = *flight.direction;
    const bool x_major = ball_octant_is_x_major(octant);
    const int major = x_major ? 0 : 1;
    const int minor = 1 - major;
    const int32_t major_sign = x_major ? octant_x_sign(octant) : octant_y_sign(octant);
    const int32_t minor_sign = x_major ? octant_y_sign(octant) : octant_x_sign(octant);
    double* exact_minor = x_major ? flight.exact_y : flight.exact_x;
    // Stops at the target, so a large step count after a long pause cannot carry the ball past it.
    for (int32_t i = 0; i < steps && position[major] != target[major]; i++) {
        position[major] = static_cast<int16_t>(position[major] + major_sign);
        *exact_minor += minor_sign * *flight.slope;
        // Rounded from the exact value, so the fractions add up: with slope 0.4, three steps give
        // 1.2 and the ball stands at 1.
        position[minor] = static_cast<int16_t>(round_to_int(*exact_minor));
    }
    // The shorter axis lands where the longer one does: the rounding of the
    // line must not leave the ball one unit off a target it never reaches.
    if (position[major] == target[major])
        position[minor] = target[minor];
}

int32_t ball_steps_due(uint32_t* step_time, int32_t interval, uint32_t now)
{
    if (interval <= 0)
        return 0;
    const uint32_t period = static_cast<uint32_t>(interval);
    // A step time of 0 means that nothing has moved yet, and one step is due at once.
    uint32_t elapsed = period;
    if (*step_time != 0) {
        // Unsigned subtraction stays right when the tick counter wraps around.
        elapsed = now - *step_time;
        // Exactly one period is not enough: with an interval of 8, 8 ticks give no step, 9 give
        // one and 17 give two. The remainder is dropped, since the step time becomes now.
        if (elapsed <= period)
            return 0;
    }
    *step_time = now;
    const uint32_t steps = elapsed / period;
    return steps > INT32_MAX ? INT32_MAX : static_cast<int32_t>(steps);
}

bool ball_marker_point(const int16_t position[2], double scale_x, double scale_y, const FIELD_VIEW_RECT& field,
                       int16_t* x, int16_t* y)
{
    const int64_t px = int64_t(round_to_int(position[0] * scale_x)) + field.left;
    const int64_t py = int64_t(round_to_int(position[1] * scale_y)) + field.top;
    // Points on all four edges count as inside. On false x and y are left untouched.
    if (px < field.left || px > int64_t(field.left) + field.width || py < field.top ||
        py > int64_t(field.top) + field.height)
        return false;
    *x = static_cast<int16_t>(px);
    *y = static_cast<int16_t>(py);
    return true;
}

void step_ball_marker(GAME_PAGE* page)
{
    if (!page || !page->game || !local_user.ball_animation || page->ball_step_interval <= 0)
        return;
    const int32_t steps = ball_steps_due(&page->ball_step_time, page->ball_step_interval, get_tick_count());
    GAME& game = *page->game;
    const bool landed =
        game.ball_start_point[0] == game.landing_point[0] && game.ball_start_point[1] == game.landing_point[1];
    if (steps == 0 || landed)
        return;
    // Writes to the game's ball_start_point itself, which therefore holds the ball's current place
    // during the flight.
    advance_ball(game.ball_start_point, game.landing_point, steps,
                 BALL_FLIGHT{&page->ball_direction, &page->ball_slope, &page->ball_x, &page->ball_y});
    place_ball_marker(page, game.ball_start_point);
}

void place_ball_marker(GAME_PAGE* page, const int16_t position[2])
{
    if (!page->ball_marker || !page->field_view)
        return;
    const WM_SCREEN_OBJECT& field = *page->field_view;
    int16_t x = 0, y = 0;
    // A point outside the field view leaves the marker where it last stood.
    if (ball_marker_point(position, page->field_scale_x, page->field_scale_y,
                          FIELD_VIEW_RECT{field.x, field.y, field.width, field.height}, &x, &y))
        page->ball_marker->move_to(x, y);
}
