#pragma once
// The game screen's paced play-by-play: the lines of a play appear one at a
// time with a pause after each, are read aloud, play their sound cues, stir
// the crowd and send the batted ball's mark across the field. "Instant"
// (no pause) writes the whole play in one frame, silent.

#include <cstdint>

class GAME_PAGE;
class GAME_PBP;
class GAME_PBP_SOUND;
class GAME_SCREEN_SOUND;
class WM_GRID;
class WM_STYLE_SET;

constexpr int32_t PBP_DELAY_PER_CHARACTER = 1;

// The pause after a line: the delay for each character shown in per-character
// mode (the tags of the markup do not show), else the delay itself; never
// below 0. With no line yet the delay itself.
int32_t pbp_line_delay(const GAME_PBP* line, int32_t delay_mode, int32_t delay_ms);

// One pacing step: the crowd and the ball move on, and the next line is
// written once its pause has passed ("Instant": all of them). True while
// lines remain. The monitor calls it with final set, and the play is then
// shown once its last line has had its pause; a question catching up on
// the play calls it with final clear, and then it also runs one frame of
// the application.
bool write_pbp_lines(GAME_PAGE* page, bool final);

// The pieces of one written line, shared by the game screen and the replay
// screen: the cues of a ball put in play, the line read aloud (when speech
// is on and there is a voice), the line's shown text as a row of the grid,
// and one cue's sound.
bool pbp_is_batted_ball_cue(int32_t kind);
void speak_pbp_line(const GAME_PBP& line);
void add_pbp_line_row(WM_GRID* grid, int32_t row, WM_STYLE_SET* style, const GAME_PBP& line);
void play_pbp_cue(GAME_SCREEN_SOUND* sound, const GAME_PBP_SOUND& cue);
// The row height to give a play-by-play grid of the style grid_style whose
// lines are written in line_style: a line's font with the style's gaps,
// and the grid's own gaps around its cell, so that no line is cut.
int16_t pbp_grid_row_height(const WM_STYLE_SET& line_style, const WM_STYLE_SET& grid_style);
