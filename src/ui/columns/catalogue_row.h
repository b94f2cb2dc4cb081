#pragma once
// One row of a master column list: the fields every catalogue built from it
// shares. The catalogues add the per-view state (shown, sort keys).

#include <cstdint>

struct CATALOGUE_ROW {
    int16_t id;
    const char* title;  // texts are never null ("" for none)
    const char* short_title;
    const char* tooltip;
    int16_t category;
    int16_t width;  // negative: fixed pixels; positive: weight
};
