#pragma once
// The mark of a batted ball on the game screen's field: its label by the
// kind of ball, the pace of its flight by how hard it was hit, and its
// flight toward the spot the game gives, one field unit at a time along the
// longer axis with the shorter one following a straight line.

#include <cstdint>

class GAME_PAGE;

struct FIELD_VIEW_RECT {
    int32_t left = 0;
    int32_t top = 0;
    int32_t width = 0;
    int32_t height = 0;
};

// "    FOUL" for a foul ball, else "    G", "    L" or "    F" by the
// batted-ball type (0 ground ball, 1 line drive, above a fly ball).
const char* ball_marker_label(bool foul, int32_t batted_ball_type);

// Milliseconds between two steps of the flight, by the ball's force (0 soft,
// 1 medium, 2 hard) and type. Draws 1 or 2 for each rule that applies, in
// the rules' order: a replay of the same seed must see the same draws.
int32_t ball_step_interval_for(int32_t force, int32_t batted_ball_type);

// The octant of a path by its distances to the target: 1 to 4 while y
// falls or stays, 5 to 8 while it grows; in each half the x-major then the
// y-major octant toward larger x, then the y-major and the x-major toward
// smaller x. Equal distances count as y-major. 0 for no distance at all.
int32_t ball_path_octant(int32_t dx, int32_t dy);
bool ball_octant_is_x_major(int32_t octant);

// The flight as the page keeps it between steps. direction 0 starts a new
// path; slope and the exact coordinates carry the shorter axis.
struct BALL_FLIGHT {
    int32_t* direction;
    double* slope;
    double* exact_x;
    double* exact_y;
};

// Moves the ball up to steps units along the longer axis toward the target,
// the shorter axis on the straight line; stops on the target.
void advance_ball(int16_t position[2], const int16_t target[2], int32_t steps, const BALL_FLIGHT& flight);

// How many steps are due at the tick count now, and the stamp moved on;
// 0 while the interval has not passed. The first step of a flight (stamp 0)
// is always one step.
int32_t ball_steps_due(uint32_t* step_time, int32_t interval, uint32_t now);

// The marker's place for a field position: scaled, rounded, offset by the
// field's corner. False when it falls outside the field (edges included
// inside), then the marker stays where it was.
bool ball_marker_point(const int16_t position[2], double scale_x, double scale_y, const FIELD_VIEW_RECT& field,
                       int16_t* x, int16_t* y);

// The page's mark at the tick count now: the steps due along the flight, and
// the mark put where the ball is when that lies on the field.
void step_ball_marker(GAME_PAGE* page);
// The mark put on the field at a field position; it stays where it was when
// the position lies off the field.
void place_ball_marker(GAME_PAGE* page, const int16_t position[2]);
