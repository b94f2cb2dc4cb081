// A saved world brought up to date from world_default.xml, and a world's
// geography written out in the form of that file.

#include <strings.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "model/world/geography.h"
#include "model/world/world.h"
#include "model/world/world_geo_xml.h"
#include "platform/date_texts.h"
#include "platform/file_helpers.h"
#include "platform/folder.h"
#include "platform/kelm_string.h"
#include "platform/log_file.h"
#include "platform/progress_dialog.h"
#include "platform/text_file.h"

namespace {

// Records per step of a reload's progress bar.
constexpr int32_t RELOAD_BLOCK = 100;

// Keeps a progress dialog open for one update pass. The destructor closes it however the pass
// ends, and copying is off because a copy would close the dialog a second time.
class RELOAD_PASS {
public:
    RELOAD_PASS(const char* title, const char* text, int32_t records)
    {
        // Sized in blocks, not records: 250 records give 250 / 100 + 1 = 3 steps, of which advance
        // takes two. The added 1 keeps the size above zero for an empty list.
        open_progress_bar_dialog(title, text, records / RELOAD_BLOCK + 1, false);
    }
    ~RELOAD_PASS() { close_progress_bar_dialog(); }
    RELOAD_PASS(const RELOAD_PASS&) = delete;
    RELOAD_PASS& operator=(const RELOAD_PASS&) = delete;

    void advance()
    {
        if (++done % RELOAD_BLOCK == 0)
            step_progress_bar();
    }

private:
    int32_t done = 0;
};

void log_counts(const char* kind, int32_t added, int32_t updated)
{
    KELM_STRING line("Added ");
    line.append_int(added);
    line.append(" ");
    line.append(kind);
    line.append(", updated ");
    line.append_int(updated);
    add_to_log_file("reload_world_xml", line.c_str());
}

// The lists hold untyped pointers and the cast checks nothing, so T has to be the type the list
// was filled with.
template <class T>
T* item(const PTRARRAY& list, int32_t index)
{
    return static_cast<T*>(list.get(index));
}

void copy_mixes(GEOGRAPHIC_BASE* target, const GEOGRAPHIC_BASE* source)
{
    target->copy_languages_from(source);
    target->copy_ethnic_mix_from(source);
}

// Nations pair up by id. With add_missing false, a nation the target lacks is passed over, and its
// states can then be matched by name alone.
void update_nations(WORLD* target, const WORLD* source, bool add_missing)
{
    RELOAD_PASS pass("Please wait...", "Updating nations...", source->nations.count);
    int32_t added = 0, updated = 0;
    for (int32_t i = 0; i < source->nations.count; ++i) {
        pass.advance();
        const NATION* from = item<NATION>(source->nations, i);
        if (!from)
            continue;
        NATION* to = target->get_nation(from->id);
        if (to) {
            ++updated;
        } else if (add_missing) {
            to = new NATION;
            // Set before add_nation, which hands out a free id only when it finds none above zero.
            // The later passes look the nation up by the file's id and would miss it under
            // another.
            to->id = from->id;
            target->add_nation(to);
            ++added;
        } else {
            continue;
        }
        to->time_zone = from->time_zone;
        to->observes_dst = from->observes_dst;
        to->use_hardcoded_ml_player_origins = from->use_hardcoded_ml_player_origins;
        to->this_is_the_usa = from->this_is_the_usa;
        to->name = from->name;
        to->short_name = from->short_name;
        to->abbreviation = from->abbreviation;
        to->demonym = from->demonym;
        to->gender = from->gender;
        to->baseball_quality = from->baseball_quality;
        to->compute_quality_total();
        to->population = from->population;
        to->quality_total = from->quality_total;
        to->city_population_total = from->city_population_total;
        copy_mixes(to, from);
        NATION::import_flag_image(target->database, to);
        to->cities_sorted_by_population = 0;
    }
    log_counts("nations", added, updated);
}

// States pair up by name within their nation, so the nations have to be up to date before this
// runs.
void update_states(WORLD* target, const WORLD* source, bool add_missing)
{
    RELOAD_PASS pass("Please wait....", "Updating states...", source->states.count);
    int32_t added = 0, updated = 0;
    for (int32_t i = 0; i < source->states.count; ++i) {
        pass.advance();
        const STATE* from = item<STATE>(source->states, i);
        if (!from)
            continue;
        // from->nation points into the source world, which is deleted when the reload ends. Only
        // the target's own record, found by id, may be stored.
        NATION* nation = from->nation ? target->get_nation(from->nation->id) : nullptr;
        // Without a matching nation the first state of that name anywhere in the target is taken.
        // It can be updated, but the branch below adds no state without a nation.
        int32_t id = nation ? target->get_state_id_by_name_in_nation(nation, from->name.c_str())
                            : target->get_state_id_by_name(from->name.c_str());
        STATE* to = id != 0 ? target->get_state(id) : nullptr;
        if (to) {
            ++updated;
        } else if (add_missing && nation) {
            to = new STATE;
            // The file's id is not copied, so add_state can assign one that is free in the target.
            // The name follows below, before the next lookup, so a repeated name in this nation
            // updates the new state instead of adding another.
            target->add_state(to, nation);
            ++added;
        } else {
            continue;
        }
        to->time_zone = from->time_zone;
        to->observes_dst = from->observes_dst;
        to->name = from->name;
        to->abbreviation = from->abbreviation;
        to->population = from->population;
        copy_mixes(to, from);
    }
    log_counts("states", added, updated);
}

// Cities pair up by id through the map, which saves a list scan per record: 20,000 source cities
// against 20,000 saved ones could take 400 million comparisons. Added cities go into the map too,
// because update_capitals reads it.
void update_cities(WORLD* target, const WORLD* source, bool add_missing,
                   std::unordered_map<int32_t, CITY*>* cities_by_id)
{
    RELOAD_PASS pass("Please wait....", "Updating cities...", source->cities.count);
    int32_t added = 0, updated = 0;
    for (int32_t i = 0; i < source->cities.count; ++i) {
        pass.advance();
        const CITY* from = item<CITY>(source->cities, i);
        if (!from)
            continue;
        auto found = cities_by_id->find(from->id);
        CITY* to = found != cities_by_id->end() ? found->second : nullptr;
        if (to) {
            ++updated;
        } else if (add_missing && from->nation && from->state) {
            // States are matched by name: a state the reload added has an id
            // of the game's own, not the file's.
            NATION* nation = target->get_nation(from->nation->id);
            const int32_t state_id =
                nation ? target->get_state_id_by_name_in_nation(nation, from->state->name.c_str()) : 0;
            STATE* state = state_id != 0 ? target->get_state(state_id) : nullptr;
            if (!nation || !state)
                continue;
            to = new CITY;
            to->id = from->id;
            // Runs before the population is copied. add_city adds the city's population of that
            // moment to the nation's total, and update_nations has already taken that total from
            // the source, so the file's figure is not counted on top of it.
            target->add_city(nation, to, state);
            cities_by_id->emplace(to->id, to);
            ++added;
        } else {
            continue;
        }
        to->time_zone = from->time_zone;
        to->observes_dst = from->observes_dst;
        to->altitude = from->altitude;
        to->name = from->name;
        to->abbreviation = from->abbreviation;
        to->latitude = from->latitude;
        to->longitude = from->longitude;
        to->population = from->population;
        copy_mixes(to, from);
        if (to->nation)
            to->nation->cities_sorted_by_population = 0;
    }
    log_counts("cities", added, updated);
}

// Comes after the city pass, because a capital may be a city that pass has just added.
void update_capitals(WORLD* target, const WORLD* source, const std::unordered_map<int32_t, CITY*>& cities_by_id)
{
    RELOAD_PASS pass("Please wait...", "Updating capitals...", source->nations.count);
    for (int32_t i = 0; i < source->nations.count; ++i) {
        pass.advance();
        const NATION* from = item<NATION>(source->nations, i);
        NATION* to = from ? target->get_nation(from->id) : nullptr;
        if (!to)
            continue;
        // If the file names city 512 and the target has no such city, the nation keeps its old
        // capital.
        if (cities_by_id.count(from->capital_id))
            to->capital_id = from->capital_id;
        if (from->continent)
            if (CONTINENT* continent = target->get_continent(from->continent->id))
                to->continent = continent;
    }
}

// Regions pair up by name, without regard to case. This pass takes no add_missing: a region the
// target lacks is added in either case.
void update_regions(WORLD* target, const WORLD* source)
{
    RELOAD_PASS pass("Please wait....", "Updating regions...", source->regions.count);
    // WORLD::find_state_by_name searches current_world and finds nothing while that is null, so
    // the target is made current before a region is copied.
    current_world = target;
    int32_t added = 0, updated = 0;
    for (int32_t i = 0; i < source->regions.count; ++i) {
        pass.advance();
        const REGION* from = item<REGION>(source->regions, i);
        if (!from)
            continue;
        if (REGION* to = target->find_region(from->name.c_str())) {
            to->copy_from(from);
            ++updated;
        } else {
            REGION* created = new REGION;
            created->copy_from(from);
            target->add_region(created);
            ++added;
        }
    }
    log_counts("regions", added, updated);
    current_world = nullptr;
}

}  // namespace

// Reads the file into a temporary world and starts the passes only once that import has succeeded.
// Their order matters: states look up nations, cities look up both, and capitals need the finished
// city map. No pass deletes a record, so what exists only in the saved world stays.
bool reload_world_xml(WORLD* world, bool add_missing)
{
    if (!world)
        return false;
    WORLD* source = new WORLD(world->database);
    if (!import_from_xml(source)) {
        delete source;
        current_world = nullptr;
        // No RELOAD_PASS exists yet at this point, so nothing else here would close a dialog the
        // import may have left open.
        close_progress_bar_dialog();
        return false;
    }
    // Cities are matched by id over the whole list, the first of an id
    // winning, as a scan from the front would find them.
    std::unordered_map<int32_t, CITY*> cities_by_id;
    // Room for the largest outcome, so the map need not rehash while it fills: 5,000 saved and
    // 6,000 source cities reserve 11,000 with add_missing, 5,000 without.
    cities_by_id.reserve(size_t(world->cities.count) + size_t(add_missing ? source->cities.count : 0));
    for (int32_t i = 0; i < world->cities.count; ++i)
        if (CITY* city = item<CITY>(world->cities, i))
            cities_by_id.emplace(city->id, city);

    update_nations(world, source, add_missing);
    update_states(world, source, add_missing);
    update_cities(world, source, add_missing, &cities_by_id);
    update_capitals(world, source, cities_by_id);
    update_regions(world, source);
    delete source;
    current_world = nullptr;
    return true;
}

// ---- Export -------------------------------------------------------------------

namespace {

// Builds one tag at a time in a buffer and writes it as a whole. The calls have to come in the
// order open, attributes, finish; an element finished with children also needs a close with the
// same name, and one finished without must not get it.
class XML_WRITER {
public:
    explicit XML_WRITER(TEXT_FILE* file) : file(file) {}

    // Starts a line: the tabs and "<name".
    void open(int tabs, const char* name)
    {
        // On this string class empty() clears the text; the test for emptiness is is_empty().
        line.empty();
        for (int i = 0; i < tabs; ++i)
            line.append("\t");
        line.append("<");
        line.append(name);
    }
    void text(const char* name, const char* value)
    {
        KELM_STRING escaped(value);
        escaped.escape_html();
        raw(name, escaped.c_str());
    }
    void number(const char* name, int32_t value)
    {
        // The longest value, -2147483648, takes 11 characters and the terminator.
        char digits[16];
        std::snprintf(digits, sizeof digits, "%d", value);
        raw(name, digits);
    }
    // Adds the value without escaping, so it is only for numbers and fixed texts; names from the
    // world go through text(). raw("id", "7") adds a space and id="7".
    void raw(const char* name, const char* value)
    {
        line.append(" ");
        line.append(name);
        line.append("=\"");
        line.append(value);
        line.append("\"");
    }
    // Ends the start tag: " />" for an element without children.
    void finish(bool has_children) { emit(has_children ? ">\n" : " />\n"); }
    void close(int tabs, const char* name)
    {
        line.empty();
        for (int i = 0; i < tabs; ++i)
            line.append("\t");
        line.append("</");
        line.append(name);
        emit(">\n");
    }
    // After the first failed write nothing more reaches the file, and ok stays false. The export
    // code can therefore run to its end and test ok once.
    void write(const char* text)
    {
        if (ok)
            ok = file->write_text(text);
    }

    bool ok = true;

private:
    void emit(const char* end)
    {
        line.append(end);
        write(line.c_str());
    }

    // Borrowed: the caller closes and deletes the file after the last write.
    TEXT_FILE* file;
    KELM_STRING line;
};

// Seven decimals without the "0" before the point of a value between 0 and
// 1 (.5000000); a negative value keeps it (-0.2500000).
void coordinate_text(double value, char* out, size_t size)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.7f", value);
    // Skips the first character only when the text starts with "0.", so 0 becomes .0000000 while
    // 10.25 stays 10.2500000. A negative value starts with its minus sign and fails the test.
    const char* shown = text[0] == '0' && text[1] == '.' ? text + 1 : text;
    std::snprintf(out, size, "%s", shown);
}

// Writes both attributes or neither. An offset of 5.5 comes out as "5.50".
void write_zone(XML_WRITER* writer, const GEOGRAPHIC_BASE* record)
{
    if (!record->has_valid_time_zone())
        return;
    char hours[32];
    std::snprintf(hours, sizeof hours, "%.2f", double(record->time_zone));
    writer->raw("time_zone", hours);
    writer->raw("observes_dst", record->observes_dst ? "1" : "0");
}

void write_city(XML_WRITER* writer, const CITY* city)
{
    char value[64];
    writer->open(4, "CITY");
    writer->number("id", city->id);
    writer->text("name", city->name.c_str());
    writer->number("pop", city->population);
    coordinate_text(city->latitude, value, sizeof value);
    writer->raw("lat", value);
    coordinate_text(city->longitude, value, sizeof value);
    writer->raw("long", value);
    writer->text("abbr", city->abbreviation.c_str());
    write_zone(writer, city);
    const int8_t altitude = int8_t(city->altitude);
    if (altitude > 0) {
        std::snprintf(value, sizeof value, "%hd", short(altitude));
        writer->raw("altitude", value);
    }
    writer->finish(false);
}

// Children grouped by parent, so writing a state's cities needs no scan of the whole city list.
// The pointers are borrowed from the world, which must not change while the index is in use.
struct EXPORT_INDEX {
    std::unordered_map<const CONTINENT*, std::vector<const NATION*>> nations;
    std::unordered_map<const NATION*, std::vector<const STATE*>> states;
    std::unordered_map<const STATE*, std::vector<const CITY*>> cities;
};

// One pass per list, keeping the list's order within each group. A record without a parent gets no
// entry and is not written; a nation without a continent also takes its states and cities out of
// the export.
void build_index(const WORLD* world, EXPORT_INDEX* index)
{
    for (int32_t i = 0; i < world->nations.count; ++i)
        if (const NATION* nation = item<NATION>(world->nations, i); nation && nation->continent)
            index->nations[nation->continent].push_back(nation);
    for (int32_t i = 0; i < world->states.count; ++i)
        if (const STATE* state = item<STATE>(world->states, i); state && state->nation)
            index->states[state->nation].push_back(state);
    for (int32_t i = 0; i < world->cities.count; ++i)
        if (const CITY* city = item<CITY>(world->cities, i); city && city->state)
            index->cities[city->state].push_back(city);
}

void write_nation(XML_WRITER* writer, const NATION* nation, const EXPORT_INDEX& index)
{
    writer->open(2, "NATION");
    writer->number("id", nation->id);
    writer->text("name", nation->name.c_str());
    // The short name is left out when it equals the name exactly, case included.
    if (std::strcmp(nation->short_name.c_str(), nation->name.c_str()) != 0)
        writer->text("short", nation->short_name.c_str());
    writer->number("pop", nation->population);
    const int32_t language = nation->get_main_language();
    // A negative main language is written as 0.
    writer->number("lid", language < 0 ? 0 : language);
    writer->number("gender", nation->gender);
    writer->number("bbqual", nation->baseball_quality);
    writer->text("abbr", nation->abbreviation.c_str());
    writer->text("dem", nation->demonym.c_str());
    write_zone(writer, nation);
    writer->finish(true);

    const int32_t languages = nation->language_count();
    writer->open(3, "ETHNICITIES");
    // With no languages the element closes itself, so the closing tag below depends on the same
    // count.
    writer->finish(languages > 0);
    for (int32_t i = 0; i < languages; ++i) {
        writer->open(3, "ETHNICITY");
        writer->number("lid", nation->language_at(i));
        writer->number("pct", nation->language_weight_at(i));
        writer->finish(false);
    }
    if (languages > 0)
        writer->close(3, "ETHNICITIES");

    auto states = index.states.find(nation);
    // An entry is created only together with its first state, so a nation that is found has at
    // least one.
    const bool has_states = states != index.states.end();
    writer->open(3, "STATES");
    writer->finish(has_states);
    if (has_states) {
        for (const STATE* state : states->second) {
            writer->open(3, "STATE");
            writer->number("id", state->id);
            writer->text("name", state->name.c_str());
            writer->number("pop", state->population);
            writer->text("abbr", state->abbreviation.c_str());
            write_zone(writer, state);
            writer->finish(true);
            auto cities = index.cities.find(state);
            const bool has_cities = cities != index.cities.end();
            writer->open(4, "CITIES");
            writer->finish(has_cities);
            if (has_cities) {
                for (const CITY* city : cities->second)
                    write_city(writer, city);
                writer->close(4, "CITIES");
            }
            writer->close(3, "STATE");
        }
        writer->close(3, "STATES");
    }
    writer->close(2, "NATION");
}

void write_regions(XML_WRITER* writer, const WORLD* world)
{
    writer->open(1, "REGIONS");
    writer->finish(world->regions.count > 0);
    for (int32_t i = 0; i < world->regions.count; ++i) {
        const REGION* region = item<REGION>(world->regions, i);
        if (!region)
            continue;
        // A region without members ends in its start tag, and the continue below skips the closing
        // tag.
        const bool has_members = region->nations.count > 0 || region->states.count > 0;
        writer->open(1, "REGION");
        writer->number("id", region->id);
        writer->text("name", region->name.c_str());
        writer->finish(has_members);
        if (!has_members)
            continue;
        if (region->nations.count > 0) {
            writer->open(2, "REGION_NATIONS");
            writer->finish(true);
            for (int32_t k = 0; k < region->nations.count; ++k) {
                const NATION* nation = item<NATION>(region->nations, k);
                writer->open(2, "REGION_NATION");
                // An empty slot in the member list still gets an element, with id 0.
                writer->number("id", nation ? nation->id : 0);
                writer->finish(false);
            }
            writer->close(2, "REGION_NATIONS");
        }
        if (region->states.count > 0) {
            writer->open(2, "REGION_STATES");
            writer->finish(true);
            for (int32_t k = 0; k < region->states.count; ++k) {
                const STATE* state = item<STATE>(region->states, k);
                writer->open(2, "REGION_STATE");
                writer->number("id", state ? state->id : 0);
                writer->finish(false);
            }
            writer->close(2, "REGION_STATES");
        }
        writer->close(1, "REGION");
    }
    if (world->regions.count > 0)
        writer->close(1, "REGIONS");
}

// Regions come last because they name nations and states by id only, and those are written in full
// under the continents. The index is built once and shared by all nations.
void write_world(XML_WRITER* writer, const WORLD* world)
{
    writer->write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n\n");
    writer->open(0, "WORLD");
    writer->raw("id", "1");
    writer->raw("name", "default");
    KELM_STRING version("DUVA Developments ");
    version.append(get_current_date_string(15).c_str());
    writer->text("fileversion", version.c_str());
    writer->finish(true);

    writer->open(1, "LANGUAGES");
    writer->finish(world->languages.count > 0);
    for (int32_t i = 0; i < world->languages.count; ++i) {
        const WORLD_LANGUAGE* language = item<WORLD_LANGUAGE>(world->languages, i);
        if (!language)
            continue;
        writer->open(1, "LANGUAGE");
        writer->number("id", language->id);
        writer->text("name", language->name.c_str());
        writer->finish(false);
    }
    if (world->languages.count > 0)
        writer->close(1, "LANGUAGES");

    EXPORT_INDEX index;
    build_index(world, &index);
    writer->open(1, "CONTINENTS");
    writer->finish(world->continents.count > 0);
    for (int32_t i = 0; i < world->continents.count; ++i) {
        const CONTINENT* continent = item<CONTINENT>(world->continents, i);
        if (!continent)
            continue;
        writer->open(1, "CONTINENT");
        writer->number("id", continent->id);
        writer->text("name", continent->name.c_str());
        writer->number("population", continent->population);
        writer->text("abbr", continent->abbreviation.c_str());
        writer->text("dem", continent->demonym.c_str());
        writer->finish(true);
        auto nations = index.nations.find(continent);
        const bool has_nations = nations != index.nations.end();
        writer->open(2, "NATIONS");
        writer->finish(has_nations);
        if (has_nations) {
            for (const NATION* nation : nations->second) {
                write_nation(writer, nation, index);
                // One step per nation written. The dialog is sized by the whole nation list, so
                // with 200 nations of which 3 have no continent the bar takes 197 steps.
                step_progress_bar();
            }
            writer->close(2, "NATIONS");
        }
        writer->close(1, "CONTINENT");
    }
    if (world->continents.count > 0)
        writer->close(1, "CONTINENTS");
    write_regions(writer, world);
    writer->close(0, "WORLD");
}

void export_failed(KELM_STRING* result, const char* text, const char* name)
{
    result->set(text);
    if (name)
        result->append(name);
    add_to_log_file("export_world_data_to_xml", result->c_str());
}

}  // namespace

bool export_world_data_to_xml(KELM_STRING* result, WORLD* world, const FOLDER* folder, const char* target_name)
{
    KELM_STRING scratch;
    // Lets the code below report into result without testing it each time; the log still gets the
    // message when the caller passed null.
    if (!result)
        result = &scratch;
    if (!target_name || !*target_name) {
        export_failed(result, "Missing target_name parameter", nullptr);
        return false;
    }
    // The file stays inside its folder.
    KELM_STRING name(target_name);
    make_valid_file_name(&name, false);
    // The tests look at the name as given, not at the cleaned copy, so a path is refused instead
    // of becoming some other file name. "saves/world.xml" fails, and so does "a..b.xml".
    if (!world || !folder || std::strchr(target_name, '/') || std::strchr(target_name, '\\') ||
        std::strstr(target_name, "..")) {
        export_failed(result, "Could not create file ", target_name);
        return false;
    }
    // Written beside the target and renamed over it only when complete, so
    // a failed export leaves an earlier file as it was.
    KELM_STRING temporary(name);
    temporary.append(".tmp");
    TEXT_FILE* file = open_text_file(folder, temporary.c_str(), TEXT_FILE_WRITE);
    if (!file) {
        export_failed(result, "Could not create file ", name.c_str());
        return false;
    }
    result->empty();
    open_progress_bar_dialog("Export World Data", "Please wait...", world->nations.count, false);
    XML_WRITER writer(file);
    write_world(&writer, world);
    close_progress_bar_dialog();
    // close comes first in the condition so that it runs even after a failed write; the other way
    // round, a false ok would skip it.
    bool written = file->close(true) && writer.ok;
    delete file;
    const std::string temporary_path = folder->get_file_path(temporary.c_str());
    const std::string target_path = folder->get_file_path(name.c_str());
    // The rename is tried only for a completely written file. When either step fails, the
    // temporary file is removed and the target keeps its earlier content.
    if (!written || std::rename(temporary_path.c_str(), target_path.c_str()) != 0) {
        folder->delete_file(temporary.c_str());
        export_failed(result, "Could not write file ", name.c_str());
        return false;
    }
    folder->sync();
    return true;
}
