#pragma once
// The notable changes between two lines of a player's scouting history, as
// marked-up lines for the scouting update mail and the development pages.

#include "platform/kelm_string.h"

class COMPRESSED_SCOUTING_REPORT;

// Replaces the text with one line per change the user can see on the
// world's display scales (a rise or a fall smaller than one step of a scale
// is not one). pitcher: the older line's position is a pitcher's role.
// True when a line was written and, with need_two, at least two were.
bool build_scouting_change_text(KELM_STRING* text, const COMPRESSED_SCOUTING_REPORT& older,
                                const COMPRESSED_SCOUTING_REPORT& newer, bool pitcher, bool need_two);
