#pragma once
// A world template read whole into records of its own, before any of it
// touches a game (world_template_file.cpp reads it, world_template_import.cpp
// merges it). Internal to the template code.

#include <cstdint>

#include "platform/kelm_string.h"
#include "platform/ptrarray.h"

class DATA_DEVICE;
class STORYLINE_ENGINE;
class WORLD;

struct WORLD_TEMPLATE_STAGING {
    WORLD_TEMPLATE_STAGING();
    ~WORLD_TEMPLATE_STAGING();
    WORLD_TEMPLATE_STAGING(const WORLD_TEMPLATE_STAGING&) = delete;
    WORLD_TEMPLATE_STAGING& operator=(const WORLD_TEMPLATE_STAGING&) = delete;

    bool older_form = false;  // the file carried the older marker
    WORLD* world = nullptr;   // owned; belongs to no database
    STORYLINE_ENGINE* stories = nullptr;  // owned: the template's ongoing stories
    // Owned until the merge takes them, in file order.
    PTRARRAY teams;
    PTRARRAY players;
    PTRARRAY coaches;
    PTRARRAY parks;
    PTRARRAY weather;
    PTRARRAY names;
    PTRARRAY scouting_sets;
};

// Reads the whole template from the device into the staging records. False,
// with the reason in *error, for another marker, a cut or damaged record, a
// count larger than the bytes left, or a device error. The process-wide
// state a world read moves (the current world and league, the loaded
// versions, the face-style weights) is as it was afterwards either way.
bool read_world_template(DATA_DEVICE* device, WORLD_TEMPLATE_STAGING* staging, KELM_STRING* error);

// Takes the item out of an owning list without freeing it.
void* take_from_list(PTRARRAY* list, int32_t index);
