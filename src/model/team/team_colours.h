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

// The 19 team colours of the skin by index, TEAM_COLOR_BLACK (0) to
// TEAM_COLOR_SILVER_1 (18); the random colour choices count in this order.
enum : int32_t {
    TEAM_COLOR_BLACK_INDEX = 0,
    TEAM_COLOR_WHITE_INDEX,
    TEAM_COLOR_BLUE_1_INDEX,
    TEAM_COLOR_BLUE_2_INDEX,
    TEAM_COLOR_BLUE_3_INDEX,
    TEAM_COLOR_CYAN_1_INDEX,
    TEAM_COLOR_CYAN_2_INDEX,
    TEAM_COLOR_GREEN_1_INDEX,
    TEAM_COLOR_GREEN_2_INDEX,
    TEAM_COLOR_PURPLE_1_INDEX,
    TEAM_COLOR_RED_1_INDEX,
    TEAM_COLOR_RED_2_INDEX,
    TEAM_COLOR_RED_3_INDEX,
    TEAM_COLOR_RED_4_INDEX,
    TEAM_COLOR_ORANGE_1_INDEX,
    TEAM_COLOR_YELLOW_1_INDEX,
    TEAM_COLOR_YELLOW_2_INDEX,
    TEAM_COLOR_GOLD_1_INDEX,
    TEAM_COLOR_SILVER_1_INDEX,
    TEAM_COLOR_COUNT,
};

// The skin's value of the team colour (get_team_skin_colour); any other
// index gives the title background colour, DEFAULT_TITLE_BACKGROUND_COLOUR.
uint32_t team_color(int32_t index);

// A text colour that goes with the background colour: a random one of the
// partner colours of the first team colour equal to it, else black. One
// draw when a row matches.
uint32_t pick_text_color_for_background(uint32_t background);

// The side of the logo picture every other size is scaled from.
constexpr int32_t TEAM_MASTER_LOGO_SIDE = 150;

// The file name of the logo at one size: the logo file's name without its
// extension, "_", the side, "." and the extension ("owls.png", 60 gives
// "owls_60.png"). False, with the output emptied, for a name without an
// extension.
bool get_sized_logo_file_name(const char* logo_file, int32_t side, KELM_STRING* out);
