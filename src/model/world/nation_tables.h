#pragma once
// Worlds saved with data version 43 carry nation data of their time that
// later versions replace with the tables built into the program.

#include <cstdint>

class WORLD;

// The data version whose worlds are brought up to date.
constexpr int32_t BUILT_IN_NATION_DATA_VERSION = 43;

// Puts the add-on list ($MYUSERDATA/addons/addons.xml) aside as
// "addons.xml.bak", replacing an older copy, so the add-ons are listed
// afresh; nothing is deleted.
void delete_addons_list();

// For a world just read with that data version: nothing unless it is 43;
// then the add-on list is put aside and, when the world's USA nation has a
// main language, the built-in nation tables are applied.
void apply_built_in_nation_data(WORLD* world, int32_t data_version);
