#pragma once
// Helpers shared by the geography sources only.

#include <cstdint>

#include "platform/kelm_string.h"

class CONTINENT;
class NATION;
class STATE;

// Text results handed out from rings of three: a caller may hold three
// results of one getter at once.
struct TEXT_RING {
    KELM_STRING slots[3];
    int next = 0;

    KELM_STRING& take();
};

// Shows "<kind>::sqldb_copy_values_into_table_object - empty table object"
// in an error box and gives false.
bool refuse_missing_sqldb_table(const char* kind);

// Stored references are ids; the current world (the one being read, or the
// one the lookups work on) turns them into records. None without a world or
// for an id it does not hold.
CONTINENT* continent_in_current_world(int32_t id);
NATION* nation_in_current_world(int32_t id);
STATE* state_in_current_world(int32_t id);
