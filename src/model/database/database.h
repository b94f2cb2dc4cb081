#pragma once
// The root object of one game: it owns the lists of the game's records and
// the WORLD. Every record is addressed by a 1-based id, its position in its
// list. Only the team and human-manager lists, the world, the active manager
// and the names are here so far.

#include <cstdint>

#include "platform/kelm_string.h"
#include "platform/ptrarray.h"

class HUMAN_MANAGER;
class TEAM;
class WORLD;

class DATABASE {
public:
    // name is the league folder's name; a trailing ".lg" (any case) is not
    // part of the league name. Null counts as empty.
    explicit DATABASE(const char* name);
    virtual ~DATABASE();
    DATABASE(const DATABASE&) = delete;
    DATABASE& operator=(const DATABASE&) = delete;

    // Null for an id below 1 or beyond the list; else the slot, which may be
    // empty. Deleted teams are returned too.
    TEAM* get_team(int32_t id) const;

    PTRARRAY teams;           // TEAM, owned; id = position + 1
    PTRARRAY human_managers;  // HUMAN_MANAGER, owned; id = position + 1
    WORLD* world = nullptr;   // owned
    HUMAN_MANAGER* active_human_manager = nullptr;
    KELM_STRING league_name;  // the game's name
    KELM_STRING folder_name;  // league_name + ".lg"
};

// The game the user plays, and the one being created or imported; either may
// be null.
extern DATABASE* current_database;
extern DATABASE* creation_database;

// The data version of the world.dat being read or last read; -1 when none.
extern int32_t loaded_data_version;
