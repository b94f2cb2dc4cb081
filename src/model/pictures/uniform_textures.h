#pragma once
// The cap and jersey templates new teams are dressed in: masks whose red,
// green and blue parts take three team colours. The jersey list comes from
// $MYCUSTDATA/jerseys ("default_jersey_<id>_<name>.png"), the ballcap list
// from $MYCUSTDATA/ballcaps ("default_ballcap_texture_<id>_<name>.png");
// both are loaded for every game database built or loaded.

#include <cstdint>

#include "model/pictures/face_texture.h"
#include "platform/kelm_string.h"
#include "platform/ptrarray.h"

class FOLDER;
class TEAM;

struct UNIFORM_TEMPLATE {
    int32_t id = 0;  // above 0; 1 is the standard template
    KELM_STRING name;
    KELM_STRING file_name;
    int32_t counters[2] = {};
    FG_TEXTURE texture;
};

class UNIFORM_TEMPLATE_LIST : public PTRARRAY {
public:
    UNIFORM_TEMPLATE_LIST();
    UNIFORM_TEMPLATE* entry(int32_t index) const { return static_cast<UNIFORM_TEMPLATE*>(get(index)); }
};

extern UNIFORM_TEMPLATE_LIST jersey_list;
extern UNIFORM_TEMPLATE_LIST ballcap_list;

// A template id for a new team: about one pick in three the standard one
// (id 1, else the first entry's), else a uniformly drawn entry; -1, drawing
// nothing, when the list is empty.
int16_t pick_random_jersey();
int16_t pick_random_ballcap();
bool jersey_exists(int32_t id);
bool ballcap_exists(int32_t id);
// The entry with id 1, or null.
UNIFORM_TEMPLATE* find_standard_jersey();
UNIFORM_TEMPLATE* find_standard_ballcap();

// The face generator runs (its hook says so).
bool face_generator_on();
void clear_jersey_list();
void clear_ballcap_list();
// False without a loaded database or without the face generator. The
// jerseys are cleared first, sorted "Standard" first and then by name
// without regard to case, and logged; the ballcaps are appended unsorted
// (callers clear them).
bool load_jerseys();
bool load_ballcaps();
// The loaders over a given folder, for tests and the loaders above.
void load_jerseys_from(const FOLDER* folder);
void load_ballcaps_from(const FOLDER* folder);

// The team's home jersey picture made ready for the face renderer; done by
// the face generator when it runs (its hook), else nothing.
void prepare_team_jersey_texture(TEAM* team);
using PREPARE_JERSEY_HOOK = void (*)(TEAM* team);
void set_prepare_jersey_hook(PREPARE_JERSEY_HOOK hook);
