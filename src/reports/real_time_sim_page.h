#pragma once
// The live scoreboard page of a day played in real time, and the day's
// archive of it: per broadcast league the newest scoring plays, the day's
// top performers so far and a box for every running or finished game (its
// linescore window, situation, notes and links), streamed to the file
// section by section.

#include <cstdint>
#include <string>

#include "platform/kelm_string.h"

class BASIC_PITCHING_STATS;
class GAME;
class SCHEDULED_GAME;

// The name of the last page written; empty after a failure.
extern KELM_STRING rts_page_name;

// Writes the live page "index.html" (final off) or the archive page of the
// world's date into the report tree's real_time_sim folder; false, with
// rts_page_name empty, when the page cannot be written.
bool make_real_time_sim_page(bool final_page);

// The first inning of a box's nine columns: innings 1 to 9, or the last
// nine once past the ninth.
int32_t rts_first_inning(int32_t innings);
// The runners of a running game as "1_0_1" (first, second, third).
std::string rts_bases_text(const GAME& game);
// "FINAL", with " (" innings ")" after more than nine.
std::string rts_finished_title(int32_t innings);
// The running box's title: the start time before the first pitch,
// "Delayed", "End 3rd" / "Mid 4th" between halves, else "Top 4th" / "Btm 4th".
std::string rts_running_title(const GAME& game);
// A pitching line as "6.2 IP, 5 H, 2 R, 1 BB, 7 K".
std::string rts_pitching_text(const BASIC_PITCHING_STATS& line);
