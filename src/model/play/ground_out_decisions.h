#pragma once
// Which out a ground ball makes, decided apart from playing it out so the
// choice can be checked on its own.

#include <cstdint>

class GAME;

enum GROUND_OUT_PLAY : int32_t {
    GROUND_OUT_AT_FIRST,        // the batter out, the runners stay (variant 1 or 4)
    GROUND_OUT_NO_FORCE,        // out at first with nobody on first: third scores unless holding, second may go
    GROUND_OUT_RUNNERS_MOVING,  // out at first, the double play given up: the runners move up
    GROUND_OUT_FORCE,           // the runner from first forced at second (kind 11..15)
    GROUND_OUT_AT_THIRD,        // the play on the runner from second at third
    GROUND_OUT_AT_HOME,         // the play at the plate
    GROUND_OUT_DOUBLE_PLAY,     // kinds 17, 18, 20, 21, 22, 24
    GROUND_OUT_TRIPLE_PLAY,     // the 5-4-3
};

struct GROUND_OUT_CHOICE {
    int32_t play = GROUND_OUT_AT_FIRST;
    int32_t kind = 1;   // the out's variant, the force's or the double play's kind
    bool hold = false;  // the runner on third does not run on the ball
};

// The choice for the game's ground ball with runners on base or not (the
// unusual play of an empty infield comes before it). Makes the choice's
// draws and nothing else.
GROUND_OUT_CHOICE choose_ground_out_play(GAME& game);
