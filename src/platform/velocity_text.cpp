/*
 * Looks a velocity band up in a fixed table of speed ranges; velocity_text adds the unit in one of
 * four static buffers used in turn.
 */
#include "platform/velocity_text.h"

#include <cstdio>

const char* velocity_range_text(int32_t band)
{
    // The ranges overlap and are not evenly spaced: that is how scouts
    // call them.
    static const char* const ranges[] = {"-",     "75-80", "80-83", "82-84", "83-85",  "84-86",  "85-87",
                                         "86-88", "87-89", "89-90", "90-92", "91-93",  "92-94",  "93-95",
                                         "94-96", "95-97", "96-98", "97-99", "98-100", "99-101"};
    // The limit follows the table: its 20 entries serve bands 0 to 19.
    if (band >= 0 && band < int32_t(sizeof ranges / sizeof ranges[0]))
        return ranges[band];
    return "101+";
}

const char* velocity_text(int32_t band)
{
    if (band == 0)
        return "-";
    static char ring[4][16];
    static int next = 0;
    char* text = ring[next];
    next = (next + 1) % 4;
    // The longest result, "98-100 Mph", needs 11 of the 16 bytes.
    std::snprintf(text, sizeof ring[0], "%s Mph", velocity_range_text(band));
    return text;
}
