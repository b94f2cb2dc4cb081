/*
 * Holds the shared hair and beard style lists, one per hair colour, with their style counts, and
 * spreads a total weight over the beard styles. The counts are separate from the lists: clearing
 * resets both, but adding an entry leaves the count to the caller.
 */
#include "model/pictures/face_styles.h"

namespace {

// The list passes untyped pointers, so the cast is needed for the entry's name and texture to be
// destroyed.
void delete_beard_style(void* item) { delete static_cast<BEARD_STYLE*>(item); }
void delete_hair_style(void* item) { delete static_cast<HAIR_STYLE*>(item); }

}  // namespace

BEARD_LIST::BEARD_LIST()
{
    delete_callback = delete_beard_style;
}

HAIR_LIST::HAIR_LIST()
{
    delete_callback = delete_hair_style;
}

BEARD_LIST beard_lists[HAIR_COLOURS];
HAIR_LIST hair_lists[HAIR_COLOURS];
int16_t number_of_beard_styles = 0;
int16_t number_of_hair_styles = 0;

void set_beard_weights(int32_t total)
{
    // Whole-number division drops the remainder: 30 over 4 styles gives 7 each, 28 in all.
    int16_t weight = number_of_beard_styles > 0 ? int16_t(total / number_of_beard_styles) : 0;
    for (int32_t i = 0; i < beard_lists[0].count; ++i)
        for (BEARD_LIST& list : beard_lists) {
            BEARD_STYLE* style = list.style(i);
            if (style)
                style->weight = weight;
        }
}

void clear_beard_lists()
{
    for (BEARD_LIST& list : beard_lists)
        list.clear();
    number_of_beard_styles = 0;
}

void clear_hair_lists()
{
    for (HAIR_LIST& list : hair_lists)
        list.clear();
    number_of_hair_styles = 0;
}
