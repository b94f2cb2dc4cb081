#pragma once
// The beard styles of the face pictures, one list per hair colour 1 to 5;
// entry i of every list is the same style. The weights say how often a new
// face gets each style; the world keeps them with its settings. Only the
// ids, names and weights are here so far.

#include <cstdint>

#include "platform/kelm_string.h"
#include "platform/ptrarray.h"

constexpr int HAIR_COLOURS = 5;

struct BEARD_STYLE {
    int32_t id = 0;      // above 0
    int16_t weight = 30;
    KELM_STRING name;
};

// A list that owns its BEARD_STYLE entries.
class BEARD_LIST : public PTRARRAY {
public:
    BEARD_LIST();
};

// Index 0 is hair colour 1.
extern BEARD_LIST beard_lists[HAIR_COLOURS];
// The size of the colour-1 list after loading.
extern int16_t number_of_beard_styles;

// Every entry gets total / number_of_beard_styles (0 without styles).
void set_beard_weights(int32_t total);
void clear_beard_lists();
