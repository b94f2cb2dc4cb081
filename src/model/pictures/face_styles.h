#pragma once
// The hair and beard styles of the face pictures, one list per hair colour
// 1 to 5; entry i of every list is the same style, each with the picture of
// its colour (a style missing in a colour takes its first colour's). The
// beard weights say how often a new face gets each style; the world keeps
// them with its settings.

#include <cstdint>

#include "model/pictures/face_texture.h"
#include "platform/kelm_string.h"
#include "platform/ptrarray.h"

constexpr int HAIR_COLOURS = 5;

struct BEARD_STYLE {
    int32_t id = 0;      // above 0
    int16_t weight = 30;
    KELM_STRING name;
    FG_TEXTURE texture;  // 460 x 220, laid over the lower face
};

struct HAIR_STYLE {
    int32_t id = 0;        // above 0
    int32_t second = 100;  // kept with the entry; nothing reads it yet
    KELM_STRING name;
    FG_TEXTURE texture;    // 512 x 512, laid over the whole face texture
};

// Lists that own their entries.
class BEARD_LIST : public PTRARRAY {
public:
    BEARD_LIST();
    BEARD_STYLE* style(int32_t index) const { return static_cast<BEARD_STYLE*>(get(index)); }
};
class HAIR_LIST : public PTRARRAY {
public:
    HAIR_LIST();
    HAIR_STYLE* style(int32_t index) const { return static_cast<HAIR_STYLE*>(get(index)); }
};

// Index 0 is hair colour 1.
extern BEARD_LIST beard_lists[HAIR_COLOURS];
extern HAIR_LIST hair_lists[HAIR_COLOURS];
// The sizes of the colour-1 lists after loading (0: no styles).
extern int16_t number_of_beard_styles;
extern int16_t number_of_hair_styles;

// Every entry gets total / number_of_beard_styles (0 without styles).
void set_beard_weights(int32_t total);
void clear_beard_lists();
void clear_hair_lists();
