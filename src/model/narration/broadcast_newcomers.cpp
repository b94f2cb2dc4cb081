// Incomplete: the broadcast narration of new players, rare plays, steals,
// balks and wild pitches says only the least text of its event
// (narrate_least) until their broadcast texts come. Every operation keeps
// to the game's narration switch.

#include "model/game/game.h"

namespace {

constexpr int32_t EVENT_STOLEN_BASE = 1021;
constexpr int32_t EVENT_BALK = 1022;
constexpr int32_t EVENT_WILD_PITCH = 1023;
constexpr int32_t EVENT_UNUSUAL_PLAY = 1036;

}  // namespace

// Before each pitch of a watched game the crowd's excitement is taken
// again.
void GAME::narrate_before_pitch()
{
    update_crowd_excitement();
}
void GAME::announce_new_players() {}
void GAME::narrate_unusual_play(int32_t)
{
    narrate_least("narrate_unusual_play", EVENT_UNUSUAL_PLAY);
}
void GAME::narrate_steal(int32_t)
{
    narrate_least("narrate_steal", EVENT_STOLEN_BASE);
}
void GAME::narrate_balk()
{
    narrate_least("narrate_balk", EVENT_BALK);
}
void GAME::narrate_wild_pitch()
{
    narrate_least("narrate_wild_pitch", EVENT_WILD_PITCH);
}
