#pragma once
// The world's geography as the XML file world_default.xml: a new game reads
// it, a saved game can be brought up to date from it, and a world can write
// its geography back out in the same form. The automatic regions and the
// nation flags are filled here too.

#include <cstdint>

#include "platform/xml_parser.h"

class CITY;
class CONTINENT;
class FOLDER;
class KELM_STRING;
class NATION;
class REGION;
class STATE;
class WORLD;

constexpr const char* WORLD_XML_FILE_NAME = "world_default.xml";

// Keeps every city of a nation of quality q when its population reaches the
// threshold of the complexity (0 Complete, 1 Medium, 2 Compact).
int32_t world_xml_city_threshold(int32_t complexity, int32_t quality);

// Fills the world's geography from world_default.xml of the game's custom
// database folder, else of $MYCUSTDATA/database. False when the file is in
// neither place (nothing else happens then) or does not parse; what a broken
// file held before its fault stays in the world.
bool import_from_xml(WORLD* world);

// The reader behind import_from_xml. Records it drops never stay in the
// world, nor anything added under them.
class WORLD_GEO_XML_PARSER : public XML_PARSER {
public:
    explicit WORLD_GEO_XML_PARSER(WORLD* world);
    ~WORLD_GEO_XML_PARSER() override;

    void start_tag(const char* name, const char** attributes) override;
    void end_tag(const char* name) override;
    void on_parse_error(const char* error_text, const char* context, int32_t line) override;

    int32_t city_thresholds[6] = {};
    int32_t nation_thresholds[6] = {};

private:
    void start_continent(const char** attributes);
    void start_nation(const char** attributes);
    void start_state(const char** attributes);
    void start_city(const char** attributes);
    void start_ethnicity(const char** attributes);
    void start_region(const char** attributes);
    void end_continent();
    void end_nation();
    void end_state();
    void end_city();
    void end_region();
    // Takes the open nation, and everything added under it, out of the world.
    void drop_open_nation();

    WORLD* world = nullptr;
    CONTINENT* continent = nullptr;
    NATION* nation = nullptr;
    STATE* state = nullptr;
    CITY* city = nullptr;
    REGION* region = nullptr;
    int32_t continent_language = 0;
    int32_t nation_language = 0;
    int32_t state_language = 0;
    int32_t city_language = 0;
    int64_t state_city_population = 0;
    int64_t nation_city_population = 0;
    int32_t nation_city_count = 0;
    int32_t nation_state_count = 0;
};

// Fills every region named "AUTO-REGION: Baseball Quality q Nations" (or
// "q+") with the nations of that quality (or better). The world must be the
// current world of the lookups.
void auto_regions(WORLD* world);

// Loads each nation's flag from the flags folder: the lower-cased
// abbreviation with ".png". False, after an error box, when there is no
// flags folder.
bool load_nation_flags(WORLD* world);

// Brings the world's geography up to date from world_default.xml, matching
// records by id (states and regions by name); with add_missing also adds
// what the world lacks. Never deletes anything. False when the file could
// not be read.
bool reload_world_xml(WORLD* world, bool add_missing);

// Writes the world's geography into the folder as target_name. False with
// the reason in result when the name is missing or refused or the file
// cannot be written; an earlier file of that name then stays as it was.
bool export_world_data_to_xml(KELM_STRING* result, WORLD* world, const FOLDER* folder, const char* target_name);
