// Incomplete: the narration writes the play-by-play lines once a sink is
// attached; until it comes every game is silent, keeps no ticker events,
// writes no game-log file and plays no sound.

#include "model/game/game.h"

void GAME::narrate_before_pitch() {}
void GAME::announce_new_players() {}
void GAME::narrate_end_of_half_inning() {}
void GAME::narrate_game_over() {}
void GAME::narrate_championship() {}
void GAME::end_current_play() {}
void GAME::delete_previous_play_lines() {}
void GAME::narrate_swinging_strike() {}
bool GAME::set_pitch_screen_position() { return false; }
void GAME::add_ticker_event(int, const char*) {}
void GAME::write_game_log_file() {}
void GAME::stop_game_sounds() {}
void GAME::get_play_text(int32_t, int32_t, int32_t, int32_t) {}
void GAME::add_text(const char*) {}
