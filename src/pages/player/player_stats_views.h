#pragma once
// The player page's career statistics tabs: his batting or pitching lines
// season by season (his own, the imported real-life ones or their
// neutralized form) with the season totals of years spent with several
// clubs, the career total, for batting the career scaled to 162 games, and
// his best seasons. The menus share the game screen's statistics tabs'.

#include <cstdint>

// The widths of the career tables, by their titles (negative fixed pixels,
// positive weights): the Split and Team columns grow by 10 pixels a step of
// the text size (0 to 2; anything else counts as 0).
struct CAREER_TABLE_WIDTHS {
    int16_t batting[19];
    int16_t expanded_batting[18];
    int16_t pitching[18];
    int16_t opponents[18];
    int16_t expanded_pitching[18];
    int16_t expanded_pitching_2[19];
};
CAREER_TABLE_WIDTHS career_table_widths(int32_t font_size_modifier);
