#pragma once
// The hints the progress dialog shows while the user waits: short texts from
// hints.txt (in $MYCUSTDATA/misc), one a line, shown in turn, each for 90 ms
// per character, and put into a new random order whenever the list has been
// gone through.

#include <cstdint>

class KELM_STRING;
class PTRARRAY;

// A hint stays on the screen this long per character.
constexpr uint32_t HINT_MS_PER_CHARACTER = 90;

// Owned texts (KELM_STRING), in showing order.
extern PTRARRAY progress_hints;
// The entry shown next.
extern int32_t next_progress_hint;
// Tick count at which the current hint came up.
extern uint32_t progress_hint_shown_tick;
// The hint on the screen now; empty at start and with no hints.
extern KELM_STRING progress_hint_text;

// Fills the list anew: on a first run (the customizable data are being
// installed) the welcome text first, then every non-empty line of
// hints.txt; later runs shuffle the list. With a hints.txt the first hint is
// made current. False when hints.txt could not be read.
bool load_hint_list(bool first_run);
// Moves to the next hint when the current one has been shown long enough;
// past the last hint the list is shuffled and starts again.
void rotate_progress_hint_text();
// Puts the hints into a new random order.
void shuffle_hint_list();
// Frees every hint; the current hint becomes empty.
void delete_hint_list();
// The shuffle draws from its own generator, so that how long a job showed
// its hints never changes the game's own draws. Unseeded, it starts from
// the clock.
void seed_hint_shuffle(uint32_t seed);
