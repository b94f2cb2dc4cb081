#pragma once
// A dated note in a league's history: added by the user on the history page
// and by the news of real-world league changes. A plain record that the
// league writes in its list of notes.

#include <cstdint>

#include "platform/calendar_date.h"
#include "platform/kelm_string.h"

class DATA_DEVICE;

// The longest text the history page lets a note hold.
constexpr int32_t HISTORY_NOTE_TEXT_MAX = 500;

class LEAGUE_HISTORY_NOTE {
public:
    // Stored: text, date, kind, extra.
    bool get_from_data_device(DATA_DEVICE* device);
    bool put_to_data_device(DATA_DEVICE* device);

    CALENDAR_DATE date;
    KELM_STRING text;
    uint8_t kind = 0;   // kept and stored as given
    uint8_t extra = 0;
};
