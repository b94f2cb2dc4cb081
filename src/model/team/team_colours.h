#pragma once
// What a team is shown with: its nine colours (the TEAM getters, defined
// with this file's source) and its logo pictures.

#include <cstdint>

class KELM_STRING;

// The three team colours of a team whose colours were never chosen.
constexpr uint32_t TEAM_UNCHOSEN_BACKGROUND_COLOR = 1;
constexpr uint32_t TEAM_UNCHOSEN_THIRD_COLOR = 2;
constexpr uint32_t TEAM_UNCHOSEN_TEXT_COLOR = 0;

// Per cent of teams whose visor takes the text colour rather than the
// background colour.
constexpr int32_t VISOR_TEXT_COLOR_PERCENT = 5;

// The side of the logo picture every other size is scaled from.
constexpr int32_t TEAM_MASTER_LOGO_SIDE = 150;

// The file name of the logo at one size: the logo file's name without its
// extension, "_", the side, "." and the extension ("owls.png", 60 gives
// "owls_60.png"). False, with the output emptied, for a name without an
// extension.
bool get_sized_logo_file_name(const char* logo_file, int32_t side, KELM_STRING* out);
