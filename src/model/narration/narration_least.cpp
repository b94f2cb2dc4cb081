// Incomplete: the broadcast narration of the pitches, plays, innings and the
// game's end says only the least text of its event (narrate_least) until
// the broadcast texts come. Every operation keeps to the game's narration switch.

#include "model/game/game.h"
#include "model/season/scheduled_game.h"

namespace {

constexpr int32_t EVENT_SWINGING_STRIKE = 1001;
constexpr int32_t EVENT_STOLEN_BASE = 1021;
constexpr int32_t EVENT_BALK = 1022;
constexpr int32_t EVENT_WILD_PITCH = 1023;
constexpr int32_t EVENT_GAME_OVER = 1032;
constexpr int32_t EVENT_SIDE_RETIRED = 1033;
constexpr int32_t EVENT_UNUSUAL_PLAY = 1036;

}  // namespace

// Before each pitch of a watched game the crowd's excitement is taken
// again; the broadcast lines before the pitch come with their texts.
void GAME::narrate_before_pitch()
{
    update_crowd_excitement();
}
void GAME::announce_new_players() {}
void GAME::narrate_end_of_half_inning()
{
    narrate_least("narrate_end_of_half_inning", EVENT_SIDE_RETIRED);
}
void GAME::narrate_game_over()
{
    narrate_least("narrate_game_over", EVENT_GAME_OVER);
}
// Speaks only in playoff games.
void GAME::narrate_championship()
{
    if (scheduled_game && scheduled_game->game_type == GAME_TYPE_PLAYOFF)
        narrate_least("narrate_championship", EVENT_GAME_OVER);
}
void GAME::narrate_swinging_strike()
{
    narrate_least("narrate_swinging_strike", EVENT_SWINGING_STRIKE);
}
bool GAME::set_pitch_screen_position() { return false; }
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
