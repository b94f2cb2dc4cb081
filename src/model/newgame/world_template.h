#pragma once
// World templates: a whole world (leagues with their structure, rules and
// history, geography, teams, players, coaches, parks, weather, names and
// scouting sets) saved once as $MYCUSTDATA/world_templates/<name>.wtp and
// merged into another game (DATABASE::import_world_template).
//
// The file has no common header: the marker, the WORLD record (with the
// database's ongoing stories), then a count and the records of each list,
// whole and in database order, deleted records included.

#include <cstdint>

class DATABASE;
class WORLD;

constexpr int32_t WORLD_TEMPLATE_MARKER = 2008;
// The older form: read as well, with world_template_import set meanwhile.
constexpr int32_t WORLD_TEMPLATE_OLDER_MARKER = 20071;
constexpr const char* WORLD_TEMPLATE_FOLDER = "world_templates";
constexpr const char* WORLD_TEMPLATE_EXTENSION = ".wtp";

// A template name (or file name) from the user names one file inside the
// template folder: not empty, no "/" or "\", no "..", not starting with a
// dot, no control character.
bool is_world_template_name(const char* name);

// Writes the database's world as <name>.wtp into the template folder (made
// when missing). False when the name is refused (new_game_name_is_safe),
// when a template of that name exists (it is never overwritten), or when the
// file could not be written whole; the file is written under a scratch name and takes its
// name only when complete, so a failed save leaves nothing behind.
bool save_world_template(DATABASE* database, const char* name);

// The first id from 100 upward that no league of the world uses.
int32_t first_free_league_id(const WORLD* world);
