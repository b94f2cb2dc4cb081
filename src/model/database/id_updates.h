#pragma once
// Id lookups through a renumbering map.

#include <cstdint>

class ID_CHANGE_MAP;

// The new id of the first pair of the kind whose old id equals id; 0 when
// the map marks the id as removed (a reference to a record that is gone
// names no record); the id itself when it is 0, when nothing matches, when
// the kind has no list or when the map is null.
int32_t map_changed_id(int32_t id, int kind, const ID_CHANGE_MAP* map);
