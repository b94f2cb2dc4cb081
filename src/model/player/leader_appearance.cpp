/*
 * Fills a record the caller made with new, emptying the source text only after reading it, and
 * deletes such records; null is skipped.
 */
#include "model/player/leader_appearance.h"

void make_leader_appearance(int32_t year, LEADER_APPEARANCE* record, KELM_STRING* text, int16_t rank)
{
    if (!record)
        return;
    record->year = year;
    record->rank = rank;
    record->text.set(text ? text->c_str() : "");
    if (text)
        text->empty();
}

void free_named_record(LEADER_APPEARANCE* record)
{
    if (!record)
        return;
    record->text.empty();
    delete record;
}
