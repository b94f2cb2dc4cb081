#include "platform/position_and_ordinal_texts.h"

#include <cstdio>

#include "platform/label_text_ring.h"

namespace {

struct POSITION_LABEL {
    const char* full;
    const char* short_form;
};

const POSITION_LABEL POSITION_LABELS[15] = {
    {"All Players", "-"},      {"Pitcher", "P"},          {"Catcher", "C"},      {"First Base", "1B"},
    {"Second Base", "2B"},     {"Third Base", "3B"},      {"Shortstop", "SS"},   {"Left Field", "LF"},
    {"Center Field", "CF"},    {"Right Field", "RF"},     {"Designated Hitter", "DH"},
    {"Starting Pitcher", "SP"}, {"Reliever", "MR"},       {"Closer", "CL"},      {"All Batters", "-"},
};

LABEL_TEXT_RING<5> position_ring;
LABEL_TEXT_RING<10, 16> ordinal_ring;

}  // namespace

const char* position_text(int32_t position, bool full, bool with_all)
{
    if (position < 0 || position > 14)
        return position_ring.next("-");
    if (full && position == 0 && !with_all)
        return position_ring.next("----");
    const POSITION_LABEL& label = POSITION_LABELS[position];
    return position_ring.next(full ? label.full : label.short_form);
}

const char* position_full_text(int32_t position)
{
    return position >= 1 && position <= 13 ? position_text(position, true) : "-";
}

const char* ordinal_text(int32_t value)
{
    // English: the teens of every hundred take "th" (11th, 112th), the rest
    // go by the last digit.
    const char* suffix = "th";
    const int32_t last_two = (value < 0 ? -(value % 100) : value % 100);
    if (last_two < 11 || last_two > 13) {
        switch (last_two % 10) {
        case 1: suffix = "st"; break;
        case 2: suffix = "nd"; break;
        case 3: suffix = "rd"; break;
        default: break;
        }
    }
    char* text = ordinal_ring.take();
    std::snprintf(text, ordinal_ring.size(), "%d%s", value, suffix);
    return text;
}
