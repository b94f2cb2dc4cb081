#pragma once
// The table of a player's streaks on the player page and on the game
// screen's player view: the streaks still running, then those that have
// ended, each with its kind, length, league and dates, in the upper half
// of the frame beside the details block. The batting tables show the four
// batting kinds, the pitching tables the four pitching kinds; the game
// engine keeps the streaks, the tables only show them.

#include <cstdint>

class PANEL_FRAME;
class PLAYER;

enum STREAK_GROUP : int32_t {
    STREAKS_OF_BATTING = 0,
    STREAKS_OF_PITCHING = 1,
};

// The running streaks' columns: 5, as many as the ended section's (its
// fifth, "Ended", left empty), or 4 sharing the whole width. Sorts his
// streak list by league and kind, and leaves it so.
void add_streaks_table(PANEL_FRAME* frame, int32_t left_column_width, PLAYER& player, STREAK_GROUP group,
                       int16_t active_columns);
