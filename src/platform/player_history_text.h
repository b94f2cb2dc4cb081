#pragma once
// A player's running history, the text file "player_<id>_history.txt" of the
// league's players text folder: one line per event, the date as eight digits
// (YYYYMMDD), a TAB (or a blank, as the editor writes it), an optional
// category tag "[G]", "[A]", "[W]", "[I]" or "[S]", and the entry text. The
// player screen shows it one line per date, filtered by category; the history
// editor gets the raw lines and writes them back. Callers flush the text file
// cache before they read.

#include <cstdint>

#include "platform/kelm_string.h"

class FOLDER;

enum PLAYER_HISTORY_CATEGORY : int {
    PLAYER_HISTORY_COMPLETE = 0,  // no filter
    PLAYER_HISTORY_GENERAL = 1,
    PLAYER_HISTORY_ACCOMPLISHMENTS = 2,
    PLAYER_HISTORY_AWARDS = 3,
    PLAYER_HISTORY_INJURIES = 4,
    PLAYER_HISTORY_SCOUTING = 5,
};

// The entries of the category, one output line per run of entries of one
// date ("MM/DD/YYYY: first ... second"), with report anchors turned into link
// marks; "No history data found" when the file is missing or nothing is
// shown. Untagged lines are put in a category by their keywords.
KELM_STRING get_player_history_text(const FOLDER* players_text_folder, int32_t player_id, int category);

// The file's lines for the editor, each line's first TAB made a blank and each
// line followed by "\n"; empty when the file cannot be opened.
KELM_STRING get_player_history_raw_text(const FOLDER* players_text_folder, int32_t player_id);

// Replaces the file with the text as it is; nothing for a null text. The old
// file stays whole until the new one is on disk; false when it could not be
// written (the old file is then still there).
bool save_player_history_text(const FOLDER* players_text_folder, int32_t player_id, const char* text);
