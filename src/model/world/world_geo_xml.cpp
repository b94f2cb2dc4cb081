// Reading world_default.xml into a world: the reader, the import around it,
// the automatic regions and the nation flags.

#include "model/world/world_geo_xml.h"

#include <strings.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "model/database/database.h"
#include "model/newgame/new_game_options.h"
#include "model/world/geography.h"
#include "model/world/world.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "platform/folder_tree.h"
#include "platform/image.h"
#include "platform/image_file.h"
#include "platform/log_file.h"
#include "platform/message_boxes.h"
#include "platform/progress_dialog.h"

namespace {

// Builds a world's geography from an XML file and finishes it with regions, sorting and flags.
// import_from_xml runs WORLD_GEO_XML_PARSER over the file; the parser holds one open record per
// level, fills it at the start tag and settles it at the end tag, adding city populations up into
// states and nations. Continents, states and cities join the world at their start tag, nations and
// regions only at their end tag, so a refused nation must be pulled out together with what was
// added under it. Region totals come last, once the automatic regions have their nations.
constexpr int32_t city_threshold_table[3][6] = {
    {0, 0, 0, 0, 0, 0},
    {100000, 50000, 10000, 5000, 2500, 0},
    {1000000, 500000, 100000, 50000, 10000, 5000},
};

// Case is ignored, so a tag written in lower case is recognised as well.
bool is_tag(const char* name, const char* tag)
{
    return strcasecmp(name, tag) == 0;
}

// The value of the attribute, null when the start tag has none.
const char* attribute(const char** attributes, const char* name)
{
    // The array alternates names and values and ends with a null name, hence the step of two.
    for (int i = 0; attributes && attributes[i]; i += 2)
        if (strcasecmp(attributes[i], name) == 0)
            return attributes[i + 1] ? attributes[i + 1] : "";
    return nullptr;
}

// Saturates at both ends: 3000000000 becomes 2147483647. Population sums are kept in 64 bits and
// pass through here before they are stored.
int32_t clamp_to_int32(int64_t value)
{
    if (value > INT32_MAX)
        return INT32_MAX;
    if (value < INT32_MIN)
        return INT32_MIN;
    return int32_t(value);
}

// Leading digits, 0 when none; a number too large for 32 bits stops at the
// nearest end of the range rather than wrapping.
int32_t text_to_int(const char* text)
{
    // strtoll stops at the ends of its own range, so even a longer run of digits arrives here as a
    // huge value and is clamped. Null gives 0, which lets callers pass a missing attribute
    // straight in.
    return text ? clamp_to_int32(std::strtoll(text, nullptr, 10)) : 0;
}

// A missing hook counts as no window being open.
bool progress_up()
{
    const PROGRESS_DIALOG_HOOKS& hooks = registered_progress_dialog_hooks();
    return hooks.is_open && hooks.is_open();
}

// Shows the step text and keeps the window alive (the hook pumps at most
// every 300 ms).
void progress_text(const char* text)
{
    const PROGRESS_DIALOG_HOOKS& hooks = registered_progress_dialog_hooks();
    if (hooks.set_text)
        hooks.set_text(text, 0);
    if (hooks.cancelled)
        hooks.cancelled();
    step_progress_bar();
}

// A population below 1 becomes 1.3 times the sum of its parts; one below
// that sum becomes the sum.
int32_t settled_population(int32_t population, int64_t sum)
{
    // With parts adding up to 1000, a stated 0 becomes 1300, 900 becomes 1000 and 5000 stays. With
    // no parts and no stated figure the result is 0.
    if (population < 1)
        return clamp_to_int32(int64_t(1.3 * double(sum)));
    if (population < sum)
        return clamp_to_int32(sum);
    return population;
}

// An absent attribute leaves the record's own default in place, except for the language, which is
// reset to 0. The language goes to the caller rather than the record because it is applied at the
// end tag, after the ETHNICITY tags in between have set their weights.
void read_base(GEOGRAPHIC_BASE* record, const char** attributes, int32_t* language)
{
    if (const char* value = attribute(attributes, "id"))
        record->id = text_to_int(value);
    if (const char* value = attribute(attributes, "name"))
        record->name.set(value);
    if (const char* value = attribute(attributes, "abbr"))
        record->abbreviation.set(value);
    if (const char* value = attribute(attributes, "pop"))
        record->population = text_to_int(value);
    if (language)
        *language = text_to_int(attribute(attributes, "lid"));
    if (const char* value = attribute(attributes, "time_zone"))
        record->set_time_zone(float(std::atof(value)));
    if (const char* value = attribute(attributes, "observes_dst"))
        record->observes_dst = text_to_int(value) == 1 ? 1 : 0;
}

// A record that has no languages is left without a main one.
void settle_main_language(GEOGRAPHIC_BASE* record, int32_t language)
{
    if (record->languages)
        record->set_main_language(language);
}

// Removes and deletes the records of the owned list that lie under the
// nation, keeping the order of the others.
template <class T>
void delete_records_of_nation(PTRARRAY* list, const NATION* nation)
{
    // Compacts in place: from A, X, B with X under the nation, the list becomes A, B with a count
    // of 2. Null entries are kept as they are, and the freed tail is cleared so that no slot still
    // points at a deleted record.
    int32_t kept = 0;
    for (int32_t i = 0; i < list->count; ++i) {
        T* record = static_cast<T*>(list->data[i]);
        if (record && record->nation == nation)
            delete record;
        else
            list->data[kept++] = record;
    }
    for (int32_t i = kept; i < list->count; ++i)
        list->data[i] = nullptr;
    list->count = kept;
}

// Same compaction as delete_records_of_nation, but the states are only referenced here, so nothing
// is deleted. It reads each state's nation and therefore has to run while those states still
// exist.
void remove_references_to_states_of(PTRARRAY* states, const NATION* nation)
{
    int32_t kept = 0;
    for (int32_t i = 0; i < states->count; ++i) {
        STATE* state = static_cast<STATE*>(states->data[i]);
        if (!state || state->nation != nation)
            states->data[kept++] = state;
    }
    for (int32_t i = kept; i < states->count; ++i)
        states->data[i] = nullptr;
    states->count = kept;
}

// The first world_default.xml: the game's custom database folder, then the
// installed one.
bool locate_world_file(const WORLD* world, FOLDER* folder)
{
    // A custom folder wins only if it holds the file; a world without a database goes straight to
    // the installed folder.
    const FOLDER* custom = world->database ? world->database->get_custom_folder(0) : nullptr;
    if (custom && custom->file_exists(WORLD_XML_FILE_NAME)) {
        folder->copy_path(custom);
        return true;
    }
    return select_macro_folder(folder, "$MYCUSTDATA/database") && folder->file_exists(WORLD_XML_FILE_NAME);
}

// A flag file name comes from world data: only a plain name is taken.
bool flag_file_name(const NATION* nation, KELM_STRING* name)
{
    const char* abbreviation = nation->abbreviation.c_str();
    // The abbreviation becomes part of a path, so separators and ".." are refused to keep the
    // lookup inside the flags folder. An abbreviation of USA gives usa.png, and an empty one gives
    // no name at all.
    if (!*abbreviation || std::strchr(abbreviation, '/') || std::strchr(abbreviation, '\\') ||
        std::strstr(abbreviation, ".."))
        return false;
    name->set(abbreviation);
    name->to_lower();
    name->append(".png");
    return true;
}

// Each failure returns false and leaves the nation's present flag as it was.
bool read_flag(NATION* nation, const FOLDER* folder)
{
    KELM_STRING name;
    if (!nation || !flag_file_name(nation, &name) || !folder->file_exists(name.c_str()))
        return false;
    DATA_FILE* file = open_data_file(folder, name.c_str(), DATA_FILE_READ, 0);
    if (!file)
        return false;
    // A damaged file must not leave the old flag half overwritten.
    IMAGE decoded;
    // The file is closed before the result is looked at, so a failed decode does not leave it
    // open.
    bool read = read_png(&decoded, file);
    close_data_file(&file);
    if (!read)
        return false;
    // The image is created only after a successful decode, so a nation without a readable flag
    // does not gain an empty one.
    if (!nation->flag_image)
        nation->flag_image = new IMAGE;
    IMAGE::copy_image(nation->flag_image, &decoded);
    return true;
}

}  // namespace

// The row is the complexity and the column the baseball quality: complexity 1 with quality 2 gives
// 10000. An unknown complexity falls back to row 0, which sets no minimum, and an unknown quality
// also gives 0.
int32_t world_xml_city_threshold(int32_t complexity, int32_t quality)
{
    if (complexity < 0 || complexity > 2)
        complexity = 0;
    if (quality < 0 || quality > 5)
        return 0;
    return city_threshold_table[complexity][quality];
}

// ---- Reader -------------------------------------------------------------------

WORLD_GEO_XML_PARSER::WORLD_GEO_XML_PARSER(WORLD* world) : world(world) {}

WORLD_GEO_XML_PARSER::~WORLD_GEO_XML_PARSER()
{
    // A file that stops inside a record leaves it open. Continents, states
    // and cities are in the world already; a nation and a region are not yet,
    // and a nation that never ended takes what was added under it along.
    if (nation)
        drop_open_nation();
    // This comes after drop_open_nation, which still filters the open region's state list. The
    // region is not in the world yet, so the parser owns it.
    delete region;
}

void WORLD_GEO_XML_PARSER::on_parse_error(const char* error_text, const char* context, int32_t line)
{
    show_xml_parse_error(error_text, context, line);
}

// Tags with other names are ignored. Tags that add to an open record do nothing when that record
// is missing.
void WORLD_GEO_XML_PARSER::start_tag(const char* name, const char** attributes)
{
    if (!world)
        return;
    if (is_tag(name, "CONTINENT"))
        start_continent(attributes);
    else if (is_tag(name, "NATION"))
        start_nation(attributes);
    else if (is_tag(name, "STATE"))
        start_state(attributes);
    else if (is_tag(name, "CITY"))
        start_city(attributes);
    else if (is_tag(name, "CAPITAL")) {
        // This replaces a capital id taken from the nation's own attributes. start_city compares
        // against the value held at that moment, so the tag has to come before the capital city to
        // exempt it from the population minimum.
        if (nation)
            nation->capital_id = text_to_int(attribute(attributes, "id"));
    } else if (is_tag(name, "ETHNICITY"))
        start_ethnicity(attributes);
    else if (is_tag(name, "REGION"))
        start_region(attributes);
    else if (is_tag(name, "REGION_STATE")) {
        if (region)
            region->add_state_by_id(text_to_int(attribute(attributes, "id")));
    } else if (is_tag(name, "REGION_NATION")) {
        if (region)
            region->add_nation_by_id(text_to_int(attribute(attributes, "id")));
    }
}

void WORLD_GEO_XML_PARSER::end_tag(const char* name)
{
    if (!world)
        return;
    // The capital, ethnicity and region member tags are complete at their start tag and need no
    // work here.
    if (is_tag(name, "CONTINENT"))
        end_continent();
    else if (is_tag(name, "NATION"))
        end_nation();
    else if (is_tag(name, "STATE"))
        end_state();
    else if (is_tag(name, "CITY"))
        end_city();
    else if (is_tag(name, "REGION"))
        end_region();
}

void WORLD_GEO_XML_PARSER::start_continent(const char** attributes)
{
    // A continent still open is settled first, so a missing end tag does not lose its main
    // language. The other start methods do the same at their own level.
    if (continent)
        end_continent();
    continent = new CONTINENT;
    read_base(continent, attributes, &continent_language);
    if (const char* value = attribute(attributes, "dem"))
        continent->demonym.set(value);
    world->add_continent(continent);
}

void WORLD_GEO_XML_PARSER::start_nation(const char** attributes)
{
    if (nation)
        end_nation();
    nation = new NATION;
    // The counters belong to the open nation. end_nation decides by the city count whether to keep
    // it, and drop_open_nation uses both counts to skip lists that received nothing.
    nation_city_population = 0;
    nation_city_count = 0;
    nation_state_count = 0;
    if (progress_up())
        step_progress_bar();
    read_base(nation, attributes, &nation_language);
    if (const char* value = attribute(attributes, "short"))
        nation->short_name.set(value);
    if (nation->short_name.is_empty())
        nation->short_name = nation->name;
    if (const char* value = attribute(attributes, "dem"))
        nation->demonym.set(value);
    nation->gender = text_to_int(attribute(attributes, "gender"));
    nation->baseball_quality = text_to_int(attribute(attributes, "bbqual"));
    if (const char* value = attribute(attributes, "capid"))
        nation->capital_id = text_to_int(value);
    nation->use_hardcoded_ml_player_origins = text_to_int(attribute(attributes, "use_hardcoded_ml_player_origins")) == 1;
    nation->this_is_the_usa = text_to_int(attribute(attributes, "this_is_the_usa")) == 1;

    KELM_STRING tail(" (");
    tail.append(nation->name.c_str());
    tail.append(")");
    if (nation->use_hardcoded_ml_player_origins) {
        KELM_STRING line("Enabled 'use_hardcoded_ml_player_origins' for nation ID ");
        line.append_int(nation->id);
        line.append(tail.c_str());
        add_to_log_file("world_parser", line.c_str());
    }
    if (nation->this_is_the_usa) {
        KELM_STRING line("Enabled 'this_is_the_usa' for nation ID ");
        line.append_int(nation->id);
        line.append(tail.c_str());
        add_to_log_file("world_parser", line.c_str());
    }
    nation->continent = continent;
    // A quality outside 0..5 refuses the nation before it reaches the total.
    const int32_t quality = nation->baseball_quality;
    const bool in_range = quality >= 0 && quality <= BASEBALL_QUALITY_MAX;
    if (in_range)
        nation->compute_quality_total();
    // The range test comes first because the quality is also the index into nation_thresholds.
    if (!in_range || nation->population < nation_thresholds[quality]) {
        // Nothing has been added under the nation yet, so a plain delete is enough. With the
        // pointer null, the states and cities that follow are turned away by their own checks
        // until the next nation is accepted.
        delete nation;
        nation = nullptr;
    }
}

void WORLD_GEO_XML_PARSER::start_state(const char** attributes)
{
    if (state)
        end_state();
    STATE* created = new STATE;
    state_city_population = 0;
    read_base(created, attributes, &state_language);
    // A state needs an open nation. When it is refused, state stays null, so the cities inside it
    // are refused too.
    if (!nation) {
        delete created;
        return;
    }
    world->add_state(created, nation);
    ++nation_state_count;
    state = created;
}

void WORLD_GEO_XML_PARSER::start_city(const char** attributes)
{
    if (city)
        end_city();
    CITY* created = new CITY;
    read_base(created, attributes, &city_language);
    // Summed into the state's and nation's totals.
    created->population = std::clamp(created->population, 0, CITY_POPULATION_MAX);
    if (const char* value = attribute(attributes, "lat"))
        created->latitude = std::atof(value);
    if (const char* value = attribute(attributes, "long"))
        created->longitude = std::atof(value);
    if (const char* value = attribute(attributes, "altitude"))
        created->altitude = uint8_t(text_to_int(value));
    // The capital is kept whatever its size. With complexity 2 and quality 0, for instance, a city
    // of 900000 misses the minimum of 1000000 and stays only if it is the capital. The range test
    // must precede the table access.
    bool kept = nation && state && nation->baseball_quality >= 0 && nation->baseball_quality <= 5 &&
                (created->id == nation->capital_id ||
                 created->population >= city_thresholds[nation->baseball_quality]);
    // Until add_city succeeds the city still belongs to this method, so both kinds of refusal
    // delete it.
    if (!kept || !world->add_city(nation, created, state)) {
        delete created;
        return;
    }
    // Only cities that really entered the world count, since end_nation takes zero to mean that
    // the nation has none.
    ++nation_city_count;
    city = created;
}

void WORLD_GEO_XML_PARSER::start_ethnicity(const char** attributes)
{
    const int32_t language = text_to_int(attribute(attributes, "lid"));
    const int32_t weight = text_to_int(attribute(attributes, "pct"));
    // A missing pct reads as 0 and is skipped here as well.
    if (weight < 1)
        return;
    // The weight goes to the innermost open record: city before state, state before nation, nation
    // before continent.
    GEOGRAPHIC_BASE* target = city ? static_cast<GEOGRAPHIC_BASE*>(city)
                              : state ? static_cast<GEOGRAPHIC_BASE*>(state)
                              : nation ? static_cast<GEOGRAPHIC_BASE*>(nation)
                                       : static_cast<GEOGRAPHIC_BASE*>(continent);
    if (target)
        target->set_language_weight(language, weight);
}

void WORLD_GEO_XML_PARSER::start_region(const char** attributes)
{
    if (region)
        end_region();
    region = new REGION;
    region->id = text_to_int(attribute(attributes, "id"));
    if (const char* value = attribute(attributes, "name"))
        region->name.set(value);
    region->sort_order = text_to_int(attribute(attributes, "sort_order"));
}

void WORLD_GEO_XML_PARSER::end_continent()
{
    // The end methods return quietly when nothing is open, because start tags and end_nation call
    // them too.
    if (!continent)
        return;
    continent->set_default_abbreviation();
    settle_main_language(continent, continent_language);
    continent_language = 0;
    // The world has held the continent since its start tag, so the parser only lets go of its
    // pointer.
    continent = nullptr;
}

void WORLD_GEO_XML_PARSER::end_city()
{
    if (!city)
        return;
    city->set_default_abbreviation();
    settle_main_language(city, city_language);
    // The figure is raised before it is added, so the totals above agree with what the city
    // stores: a city of 200 counts as 1000 in both its state and its nation. The minimum in
    // start_city was tested against the earlier figure.
    if (city->population < 1000)
        city->population = 1000;
    state_city_population += city->population;
    nation_city_population += city->population;
    city_language = 0;
    city = nullptr;
}

void WORLD_GEO_XML_PARSER::end_state()
{
    if (!state)
        return;
    state->set_default_abbreviation();
    settle_main_language(state, state_language);
    // By now the state's cities have added their figures, so the sum is complete.
    state->population = settled_population(state->population, state_city_population);
    state_language = 0;
    state = nullptr;
}

// Takes the open nation back out of the world. The order matters: the parser's own pointers go
// first, then the cities, then the regions' references to its states, then the states, and the
// nation last.
void WORLD_GEO_XML_PARSER::drop_open_nation()
{
    // Its cities and states went into the world as they were read; none may
    // outlive it pointing at it.
    if (city && city->nation == nation)
        city = nullptr;
    if (state && state->nation == nation)
        state = nullptr;
    if (nation_city_count > 0)
        delete_records_of_nation<CITY>(&world->cities, nation);
    if (nation_state_count > 0) {
        for (int32_t i = 0; i < world->regions.count; ++i)
            if (REGION* listed = static_cast<REGION*>(world->regions.get(i)))
                remove_references_to_states_of(&listed->states, nation);
        // The open region is not in the world's list yet, so it needs its own pass.
        if (region)
            remove_references_to_states_of(&region->states, nation);
        delete_records_of_nation<STATE>(&world->states, nation);
    }
    delete nation;
    nation = nullptr;
    nation_city_count = 0;
    nation_state_count = 0;
}

void WORLD_GEO_XML_PARSER::end_nation()
{
    if (!nation) {
        // A nation refused at its start tag ends up here, and only its language is left to clear.
        nation_language = 0;
        return;
    }
    // A nation ends what is still open inside it.
    end_city();
    end_state();
    // A nation needs at least one accepted city and a positive capital id; otherwise it is logged
    // and removed with all its states and cities.
    if (nation_city_count == 0 || nation->capital_id <= 0) {
        KELM_STRING line(nation_city_count == 0 ? "Warning - this nation has no cities: ID #"
                                                : "Warning - this nation has no capital: ID #");
        line.append_int(nation->id);
        add_to_log_file("world_parser", line.c_str());
        drop_open_nation();
        nation_language = 0;
        return;
    }
    nation->set_default_abbreviation();
    if (nation->short_name.is_empty())
        nation->short_name = nation->name;
    // A language without a weight gets 100 before it is made the main one. A missing or zero
    // language leaves the weights from the ETHNICITY tags as they are.
    if (nation_language > 0) {
        if (!nation->has_language(nation_language))
            nation->set_language_weight(nation_language, 100);
        nation->set_main_language(nation_language);
    }
    nation->city_population_total = clamp_to_int32(nation_city_population);
    nation->population = settled_population(nation->population, nation_city_population);
    // From here the world holds the nation, so the pointer is cleared without deleting it.
    world->add_nation(nation);
    nation = nullptr;
    nation_city_count = 0;
    nation_state_count = 0;
    nation_language = 0;
}

void WORLD_GEO_XML_PARSER::end_region()
{
    if (!region)
        return;
    region->set_default_abbreviation();
    // A region without members is dropped, unless its name contains AUTO-REGION: those may be
    // empty in the file because auto_regions fills them after the parse.
    bool kept = region->states.count > 0 || region->nations.count > 0 || region->name.find("AUTO-REGION", 0, false) >= 0;
    if (kept)
        world->add_region(region);
    else
        delete region;
    region = nullptr;
}

// ---- Import -------------------------------------------------------------------

bool import_from_xml(WORLD* world)
{
    if (!world)
        return false;
    FOLDER folder;
    if (!locate_world_file(world, &folder))
        return false;

    WORLD_GEO_XML_PARSER* reader = new WORLD_GEO_XML_PARSER(world);
    for (int32_t quality = 0; quality < 6; ++quality) {
        // The city minimums are copied once for the chosen complexity, one per quality. A nation
        // minimum of 0 turns away only negative populations.
        reader->city_thresholds[quality] = world_xml_city_threshold(world_database_complexity, quality);
        reader->nation_thresholds[quality] = 0;
    }
    // Tens of thousands of short names: each costs only its length.
    default_string_minimum = 1;
    // This and the string minimum stay in force until the end of the function. There is no early
    // return between here and the lines that reset them, and a new one would have to reset them
    // too.
    current_world = world;

    bool opened_progress = false;
    // The window is opened only when none is up, and only a window opened here is closed at the
    // end, so a caller's own dialog survives.
    if (!progress_up()) {
        open_progress_bar_dialog("Please wait...", "Construct World", 300, false);
        opened_progress = true;
    } else {
        progress_text("Loading Geographic Data");
    }

    const bool parsed = reader->parse_file(&folder, WORLD_XML_FILE_NAME);
    // Deleting the reader also removes a nation the file left unfinished, so it has to happen
    // before the steps below walk the world's lists.
    delete reader;
    KELM_STRING line(parsed ? "Successfully read world db file " : "Error reading world db file ");
    line.append(folder.get_file_path(WORLD_XML_FILE_NAME));
    add_to_log_file("import_from_xml", line.c_str(), !parsed);

    // This runs even after a failed parse, on whatever was read. It has to come before the sums
    // below because it replaces the nation lists they add up.
    auto_regions(world);
    for (int32_t i = 0; i < world->regions.count; ++i) {
        REGION* region = static_cast<REGION*>(world->regions.get(i));
        if (!region)
            continue;
        int64_t sum = 0;
        for (int32_t k = 0; k < region->states.count; ++k)
            if (const STATE* state = static_cast<const STATE*>(region->states.get(k)))
                sum += state->population;
        for (int32_t k = 0; k < region->nations.count; ++k)
            if (const NATION* member = static_cast<const NATION*>(region->nations.get(k)))
                sum += member->population;
        region->population = settled_population(region->population, sum);
    }

    if (progress_up())
        progress_text("Sorting Nations");
    world->sort_nations_by_name(true);
    if (progress_up())
        progress_text("Loading Nation Flags");
    load_nation_flags(world);
    world->sort_regions();

    if (opened_progress)
        close_progress_bar_dialog();
    current_world = nullptr;
    default_string_minimum = 50;
    return parsed;
}

// ---- Automatic regions ----------------------------------------------------------

void auto_regions(WORLD* world)
{
    if (!world)
        return;
    static const char* const exact_names[] = {
        "AUTO-REGION: Baseball Quality 0 Nations", "AUTO-REGION: Baseball Quality 1 Nations",
        "AUTO-REGION: Baseball Quality 2 Nations", "AUTO-REGION: Baseball Quality 3 Nations",
        "AUTO-REGION: Baseball Quality 4 Nations", "AUTO-REGION: Baseball Quality 5 Nations",
    };
    static const char* const or_better_names[] = {
        "AUTO-REGION: Baseball Quality 1+ Nations", "AUTO-REGION: Baseball Quality 2+ Nations",
        "AUTO-REGION: Baseball Quality 3+ Nations", "AUTO-REGION: Baseball Quality 4+ Nations",
    };
    // The text in front of the digit, "AUTO-REGION: Baseball Quality ", is 30 characters long.
    // Only names that matched a whole entry above are indexed, so the position lies within the
    // string.
    constexpr int32_t digit_position = 30;
    for (int32_t i = 0; i < world->regions.count; ++i) {
        REGION* region = static_cast<REGION*>(world->regions.get(i));
        if (!region)
            continue;
        bool exact = false, or_better = false;
        for (const char* name : exact_names)
            exact = exact || strcasecmp(region->name.c_str(), name) == 0;
        for (const char* name : or_better_names)
            or_better = or_better || strcasecmp(region->name.c_str(), name) == 0;
        // Other regions keep their members, including those that merely have AUTO-REGION somewhere
        // in their name.
        if (!exact && !or_better)
            continue;
        // Clearing first means a repeated call rebuilds the list instead of adding the nations
        // twice.
        region->nations.remove_all();
        const int32_t quality = region->name.c_str()[digit_position] - '0';
        if (exact || (quality >= 1 && quality <= 5)) {
            for (int32_t k = 0; k < world->nations.count; ++k) {
                const NATION* member = static_cast<const NATION*>(world->nations.get(k));
                if (!member)
                    continue;
                // "Quality 2" takes only nations of quality 2, while "Quality 2+" also takes one
                // of quality 4.
                bool fits = exact ? member->baseball_quality == quality : member->baseball_quality >= quality;
                if (fits)
                    region->add_nation_by_id(member->id);
            }
        }
        KELM_STRING line("Name='");
        line.append(region->name.c_str());
        line.append("', bbqual=");
        line.append_int(quality);
        line.append(", number of nations=");
        line.append_int(region->nations.count);
        add_to_log_file("auto_regions", line.c_str());
    }
}

// ---- Flags --------------------------------------------------------------------

bool load_nation_flags(WORLD* world)
{
    if (!world)
        return false;
    FOLDER folder;
    if (!world->database || !world->database->get_nation_flags_folder(&folder, false)) {
        error_msgbox("NATION::import_flag_image - unable to move down into nation_flags directory");
        return false;
    }
    // Results of single flags are not collected: a nation without a flag file does not make the
    // call fail, and read_flag passes over empty slots.
    for (int32_t i = 0; i < world->nations.count; ++i)
        read_flag(static_cast<NATION*>(world->nations.get(i)), &folder);
    return true;
}

// Does for one nation what load_nation_flags does for all, but here the result tells whether that
// flag was really read. A null nation gives false.
bool NATION::import_flag_image(DATABASE* database, NATION* nation)
{
    FOLDER folder;
    if (!database || !database->get_nation_flags_folder(&folder, false)) {
        error_msgbox("NATION::import_flag_image - unable to open nation_flags folder");
        return false;
    }
    return read_flag(nation, &folder);
}
