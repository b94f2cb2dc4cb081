// The lookups and additions of the names database that the person records
// use. The loaders, the importer and the random picks join them here.

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "model/newgame/names_database.h"

#include "model/creation/personal_rolls.h"
#include "model/creation/player_creation.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/person.h"
#include "model/player/person_ethnicity.h"
#include "model/player/person_name.h"
#include "model/world/geography.h"
#include "model/world/world.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "platform/csv_fields.h"
#include "platform/folder.h"
#include "platform/game_random.h"
#include "platform/log_file.h"
#include "platform/progress_dialog.h"
#include "platform/text_file.h"

namespace {

PERSON_NAME* append_name(DATABASE* database, const char* text, bool first, bool nick)
{
    if (!database || !text)
        return nullptr;
    auto* name = new PERSON_NAME;
    name->text.set(text);
    name->frequency = 1;
    name->name_group = 0;
    name->is_first_name = first ? 1 : 0;
    name->is_nick_name = nick ? 1 : 0;
    if (!database->names.add(name)) {
        delete name;
        return nullptr;
    }
    name->name_id = database->names.count;
    if (!nick) {
        // Group 0 of the names of this kind, and its draw weight sum (last
        // names first in the table, then first names).
        PTRARRAY* group = first ? database->first_names_by_ethnicity[0] : database->last_names_by_ethnicity[0];
        if (group && group->add(name))
            database->name_weight_totals[first ? DATABASE_ETHNICITIES : 0] += name->frequency;
    }
    return name;
}

// A name drawn is a listed name of its kind (first or last) that is
// neither a nickname nor left out of the draw.
bool drawn_name(const PERSON_NAME* name, bool first)
{
    return name && !name->is_nick_name && !name->name_flag && (name->is_first_name != 0) == first;
}

// Even draw over every drawn name of the kind: the index is
// min(count, 1 + int(r / 32767 x count)).
PERSON_NAME* pick_any_name(DATABASE* database, bool first)
{
    const PTRARRAY& names = database->names;
    int32_t count = 0;
    for (int32_t i = 0; i < names.count; ++i)
        if (drawn_name(static_cast<const PERSON_NAME*>(names.get(i)), first))
            ++count;
    if (count == 0)
        return nullptr;
    const int32_t pick = rand_1_to_n(count);
    for (int32_t i = 0, seen = 0; i < names.count; ++i) {
        auto* name = static_cast<PERSON_NAME*>(names.get(i));
        if (drawn_name(name, first) && ++seen == pick)
            return name;
    }
    return nullptr;
}

// Weighted draw within a group: the first name at which the running sum of
// weights reaches a draw from 1 to the group's sum.
PERSON_NAME* pick_group_name(DATABASE* database, bool first, int32_t group)
{
    const PTRARRAY* list = nullptr;
    if (group >= 0 && group < DATABASE_ETHNICITIES)
        list = first ? database->first_names_by_ethnicity[group] : database->last_names_by_ethnicity[group];
    if (!list || list->count <= 0)
        return pick_any_name(database, first);
    const int32_t total = database->name_weight_totals[(first ? DATABASE_ETHNICITIES : 0) + group];
    const int32_t t = rand_1_to_n(total);
    int32_t sum = 0;
    for (int32_t i = 0; i < list->count; ++i) {
        auto* name = static_cast<PERSON_NAME*>(list->get(i));
        if (!name)
            continue;
        sum += name->frequency;
        if (sum >= t)
            return name;
    }
    return nullptr;
}

// The name of this text, else a new one; the default names are never
// added twice however often a person falls back to them.
PERSON_NAME* find_or_add(DATABASE* database, const char* text, bool first)
{
    PERSON_NAME* name = DATABASE::find_name(database, text, false, -1);
    if (name && !name->is_nick_name && (name->is_first_name != 0) == first)
        return name;
    return first ? DATABASE::add_first_name(database, text) : DATABASE::add_last_name(database, text);
}

constexpr int32_t HIGHEST_NAME_ID = 20000000;

bool gave_full_name(const PERSON_NAME& last, int32_t first_name_id)
{
    const std::vector<int32_t>& given = last.drawn_first_name_ids;
    return std::find(given.begin(), given.end(), first_name_id) != given.end();
}

// A club never holds two persons of one full name: when the draw gave this
// full name before, the next last name of the group's list (round to its
// start) that it did not give with this first name is taken instead. No
// draw is added, so everything drawn after a person stays as it was; only
// a group whose every last name was given with this first name keeps the
// drawn one.
PERSON_NAME* free_last_name(DATABASE* database, PERSON_NAME* last, int32_t first_name_id, int32_t group)
{
    if (!gave_full_name(*last, first_name_id))
        return last;
    const PTRARRAY* list =
        group >= 0 && group < DATABASE_ETHNICITIES ? database->last_names_by_ethnicity[group] : nullptr;
    // A group without names draws over every last name: so does the step.
    const bool every_name = !list || list->count <= 0;
    if (every_name)
        list = &database->names;
    if (list->count <= 1)
        return last;
    int32_t at = 0;
    while (at < list->count && list->get(at) != last)
        ++at;
    if (at == list->count)
        return last;
    for (int32_t step = 1; step < list->count; ++step) {
        auto* other = static_cast<PERSON_NAME*>(list->get((at + step) % list->count));
        if (other && (!every_name || drawn_name(other, false)) && !gave_full_name(*other, first_name_id))
            return other;
    }
    return last;
}

}  // namespace

void pick_random_names(int32_t first_name_group, DATABASE* database, PERSON* person, int32_t last_name_group)
{
    if (!database || !person)
        return;
    PERSON_NAME* first = pick_group_name(database, true, first_name_group);
    if (!first || first->name_id > HIGHEST_NAME_ID)
        first = find_or_add(database, "Jim", true);
    PERSON_NAME* last = pick_group_name(database, false, last_name_group);
    if (!last)
        last = find_or_add(database, "Unknown", false);
    if (first && last)
        last = free_last_name(database, last, first->name_id, last_name_group);
    if (first && last)
        last->drawn_first_name_ids.push_back(first->name_id);
    if (first) {
        person->first_name = first;
        person->first_name_id = first->name_id;
    }
    if (last) {
        person->last_name = last;
        person->last_name_id = last->name_id;
    }
}

PERSON_NAME* pick_random_nick_name(DATABASE* database)
{
    if (!database)
        return nullptr;
    const PTRARRAY& names = database->names;
    int32_t count = 0;
    for (int32_t i = 0; i < names.count; ++i) {
        const auto* name = static_cast<const PERSON_NAME*>(names.get(i));
        if (name && name->is_nick_name && !name->name_flag)
            ++count;
    }
    if (count <= 10)
        return nullptr;
    const int32_t pick = rand_1_to_n(count);
    for (int32_t i = 0, seen = 0; i < names.count; ++i) {
        auto* name = static_cast<PERSON_NAME*>(names.get(i));
        if (name && name->is_nick_name && !name->name_flag && ++seen == pick)
            return name;
    }
    return nullptr;
}

namespace {

// The default name of the kind: by its remembered id while that still names
// it, else found or added once and its id remembered.
PERSON_NAME* default_name(DATABASE* database, bool first)
{
    int32_t& id = first ? database->default_first_name_id : database->default_last_name_id;
    const char* text = first ? "Jim" : "Unknown";
    auto* known = id >= 1 && id <= database->names.count ? static_cast<PERSON_NAME*>(database->names.get(id - 1))
                                                         : nullptr;
    if (known && std::strcmp(known->text.c_str(), text) == 0 && !known->is_nick_name &&
        (known->is_first_name != 0) == first)
        return known;
    PERSON_NAME* name = find_or_add(database, text, first);
    id = name ? name->name_id : -1;
    return name;
}

}  // namespace

void DATABASE::get_default_names(DATABASE* database, PERSON* person)
{
    if (!database || !person)
        return;
    if (PERSON_NAME* first = default_name(database, true)) {
        person->first_name = first;
        person->first_name_id = first->name_id;
    }
    if (PERSON_NAME* last = default_name(database, false)) {
        person->last_name = last;
        person->last_name_id = last->name_id;
    }
}

PERSON_NAME* DATABASE::find_name(DATABASE* database, const char* text, bool from_end, int32_t group)
{
    if (!database || !text)
        return nullptr;
    const int32_t count = database->names.count;
    for (int32_t k = 0; k < count; ++k) {
        auto* name = static_cast<PERSON_NAME*>(database->names.get(from_end ? count - 1 - k : k));
        if (name && (group == -1 || name->name_group == group) && std::strcmp(name->text.c_str(), text) == 0)
            return name;
    }
    return nullptr;
}

PERSON_NAME* DATABASE::add_first_name(DATABASE* database, const char* text)
{
    return append_name(database, text, true, false);
}

PERSON_NAME* DATABASE::add_last_name(DATABASE* database, const char* text)
{
    return append_name(database, text, false, false);
}

PERSON_NAME* DATABASE::add_nick_name(DATABASE* database, const char* text)
{
    return append_name(database, text, false, true);
}


int32_t pick_facial_type(int32_t ethnicity_id, int32_t nation_id, const WORLD* world)
{
    constexpr int32_t NO_MATCH = 4;
    if (!world)
        world = get_game_world();
    if (!world)
        return NO_MATCH;
    int32_t shares[PERSON_ETHNICITY_GROUPS] = {};
    if (ethnicity_id == -1) {
        const NATION* nation = world->get_nation(nation_id);
        if (!nation)
            return NO_MATCH;
        for (int32_t k = 0; k < PERSON_ETHNICITY_GROUPS; ++k)
            shares[k] = nation->get_ethnic_share(k);
    } else {
        const PERSON_ETHNICITY* found = nullptr;
        for (int32_t i = 0; i < world->ethnicities.count && !found; ++i) {
            const auto* ethnicity = static_cast<const PERSON_ETHNICITY*>(world->ethnicities.get(i));
            if (ethnicity && ethnicity->language_id == ethnicity_id)
                found = ethnicity;
        }
        if (!found)
            return NO_MATCH;
        for (int32_t k = 0; k < PERSON_ETHNICITY_GROUPS; ++k)
            shares[k] = found->weights[k];
    }
    const int32_t draw = random_1_to_n(1000);
    int32_t sum = 0;
    for (int32_t k = 0; k < PERSON_ETHNICITY_GROUPS; ++k) {
        sum += shares[k];
        if (sum >= draw)
            return k + 1;
    }
    return NO_MATCH;
}

void index_name(DATABASE* database, PERSON_NAME* name)
{
    if (!name || name->is_nick_name || name->name_flag || name->name_group < 0 ||
        name->name_group >= DATABASE_ETHNICITIES)
        return;
    PTRARRAY* list = name->is_first_name ? database->first_names_by_ethnicity[name->name_group]
                                         : database->last_names_by_ethnicity[name->name_group];
    if (list && list->add(name))
        database->name_weight_totals[(name->is_first_name ? DATABASE_ETHNICITIES : 0) + name->name_group] +=
            name->frequency;
}

namespace {

constexpr int32_t NAME_LINE_SIZE = 512;
constexpr int32_t LOAD_STEP_NAMES = 2500;

bool table_exists(const DATABASE* database, const char* name)
{
    const FOLDER* custom = database->get_custom_folder(0);
    if (custom && custom->file_exists(name))
        return true;
    FOLDER installed;
    return select_macro_folder(&installed, "$MYCUSTDATA/database") && installed.file_exists(name);
}

int32_t count_lines(const DATABASE* database, const char* name)
{
    TEXT_FILE* file = open_database_table(database, name);
    if (!file)
        return 0;
    char line[NAME_LINE_SIZE];
    int32_t lines = 0;
    while (file->read_line(line, NAME_LINE_SIZE))
        ++lines;
    close_text_file(&file);
    return lines;
}

bool reads_as_number(const char* text)
{
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    return end != text && value != 0;
}

// One line of first_names.txt or names.txt: name, weight, group; false for
// a line too short to hold a name.
bool parse_name_line(const char* line, bool first, std::string* text, int32_t* weight, int32_t* group)
{
    if (std::strlen(line) < (first ? 1u : 2u))
        return false;
    char field[NAME_LINE_SIZE];
    csv_next_field(line, field, true, NAME_LINE_SIZE);
    // A line that starts with a comma names the person in its second field.
    if (line[0] == ',')
        csv_next_field(line, field, false, NAME_LINE_SIZE);
    *text = field;
    if (text->empty() || reads_as_number(text->c_str()))
        *text = default_name_text(first);
    *weight = 1;
    *group = 0;
    if (csv_next_field(line, field, false, NAME_LINE_SIZE) && field[0])
        *weight = std::atoi(field);
    if (csv_next_field(line, field, false, NAME_LINE_SIZE) && field[0])
        *group = std::atoi(field);
    return true;
}

bool load_name_file(DATABASE* database, const char* file_name, bool first, const char* progress_text)
{
    if (!table_exists(database, file_name))
        return true;
    const int32_t lines = count_lines(database, file_name);
    TEXT_FILE* file = open_database_table(database, file_name);
    if (!file)
        return false;
    open_progress_bar_dialog("Please wait...", progress_text, lines / LOAD_STEP_NAMES, false);
    char line[NAME_LINE_SIZE];
    int32_t loaded = 0;
    while (file->read_line(line, NAME_LINE_SIZE)) {
        std::string text;
        int32_t weight = 1;
        int32_t group = 0;
        if (!parse_name_line(line, first, &text, &weight, &group))
            continue;
        auto* name = new PERSON_NAME;
        name->text.set(text.c_str());
        name->frequency = int16_t(weight < 1 ? 1 : (weight > 10000 ? 10000 : weight));
        name->name_group = group;
        name->is_first_name = first ? 1 : 0;
        if (!database->names.add(name)) {
            delete name;
            continue;
        }
        index_name(database, name);
        if (++loaded % LOAD_STEP_NAMES == 0)
            step_progress_bar();
    }
    close_progress_bar_dialog();
    close_text_file(&file);
    return true;
}

void load_nick_name_file(DATABASE* database)
{
    TEXT_FILE* file = open_database_table(database, "nick_names.txt");
    if (!file)
        return;
    char line[NAME_LINE_SIZE];
    while (file->read_line(line, NAME_LINE_SIZE)) {
        if (!line[0])
            continue;
        auto* name = new PERSON_NAME;
        name->text.set(line);
        name->is_nick_name = 1;
        if (!database->names.add(name))
            delete name;
    }
    close_text_file(&file);
}

void number_names(DATABASE* database)
{
    for (int32_t i = 0; i < database->names.count; ++i)
        if (auto* name = static_cast<PERSON_NAME*>(database->names.get(i)))
            name->name_id = i + 1;
}

PERSON_NAME* name_by_id(DATABASE* database, int32_t id)
{
    return id >= 1 && id <= database->names.count ? static_cast<PERSON_NAME*>(database->names.get(id - 1)) : nullptr;
}

void link_person_names(DATABASE* database, PERSON* person)
{
    person->first_name = name_by_id(database, person->first_name_id);
    person->last_name = name_by_id(database, person->last_name_id);
    person->nick_name = name_by_id(database, person->nick_name_id);
    if (person->nick_name && std::strcmp(person->nick_name->text.c_str(), "NULL") == 0) {
        person->nick_name = nullptr;
        person->nick_name_id = 0;
    }
    if (!person->first_name) {
        person->first_name = find_or_add(database, "Jim", true);
        person->first_name_id = person->first_name ? person->first_name->name_id : 0;
    }
    if (person->first_name && person->first_name->text.is_empty())
        person->first_name->text.set("Jim");
    if (!person->last_name) {
        person->last_name = find_or_add(database, "Unknown", false);
        person->last_name_id = person->last_name ? person->last_name->name_id : 0;
    }
    if (person->last_name && person->last_name->text.is_empty())
        person->last_name->text.set("Smith");
}

}  // namespace

void clear_names(DATABASE* database)
{
    if (!database)
        return;
    add_to_log_file("clear_names", "Closing name objects");
    for (int32_t g = 0; g < DATABASE_ETHNICITIES; ++g) {
        if (database->first_names_by_ethnicity[g])
            database->first_names_by_ethnicity[g]->remove_all();
        if (database->last_names_by_ethnicity[g])
            database->last_names_by_ethnicity[g]->remove_all();
    }
    for (int32_t& total : database->name_weight_totals)
        total = 0;
    database->names.remove_all();
}

void index_loaded_names(DATABASE* database)
{
    if (!database)
        return;
    for (int32_t g = 0; g < DATABASE_ETHNICITIES; ++g) {
        if (database->first_names_by_ethnicity[g])
            database->first_names_by_ethnicity[g]->remove_all();
        if (database->last_names_by_ethnicity[g])
            database->last_names_by_ethnicity[g]->remove_all();
    }
    for (int32_t& total : database->name_weight_totals)
        total = 0;
    for (int32_t i = 0; i < database->names.count; ++i)
        index_name(database, static_cast<PERSON_NAME*>(database->names.get(i)));
}

bool load_name_databases(DATABASE* database)
{
    if (!database)
        return false;
    clear_names(database);
    bool ok = load_name_file(database, "first_names.txt", true, "Loading First Names Database");
    ok = load_name_file(database, "names.txt", false, "Loading Last Names Database") && ok;
    load_nick_name_file(database);
    number_names(database);
    load_ethnicities(database);
    return ok;
}

bool load_ethnicities(DATABASE* database)
{
    if (!database || !database->world)
        return false;
    TEXT_FILE* file = open_database_table(database, "ethnicities.txt");
    if (!file)
        return false;
    database->world->ethnicities.remove_all();
    char line[NAME_LINE_SIZE];
    char field[NAME_LINE_SIZE];
    while (file->read_line(line, NAME_LINE_SIZE)) {
        if (line[0] == '/' || !line[0])
            continue;
        auto* ethnicity = new PERSON_ETHNICITY;
        csv_next_field(line, field, true, NAME_LINE_SIZE);
        ethnicity->language_id = std::atoi(field);
        csv_next_field(line, nullptr, false, NAME_LINE_SIZE);
        for (int32_t k = 0; k < PERSON_ETHNICITY_GROUPS; ++k) {
            field[0] = '\0';
            csv_next_field(line, field, false, NAME_LINE_SIZE);
            const int32_t share = std::atoi(field);
            ethnicity->weights[k] = int16_t(share < 0 ? 0 : (share > 1000 ? 1000 : share));
        }
        if (!database->world->ethnicities.add(ethnicity))
            delete ethnicity;
    }
    close_text_file(&file);
    return true;
}

namespace {

// The name stays for whoever has it but is no longer drawn: out of its
// group's list and weight sum, marked retired (names.dat keeps the mark).
void withdraw_from_draw(DATABASE* database, PERSON_NAME* name)
{
    if (!name || name->name_flag)
        return;
    name->name_flag = 1;
    if (name->is_nick_name || name->name_group < 0 || name->name_group >= DATABASE_ETHNICITIES)
        return;
    const bool first = name->is_first_name != 0;
    PTRARRAY* list = first ? database->first_names_by_ethnicity[name->name_group]
                           : database->last_names_by_ethnicity[name->name_group];
    for (int32_t i = 0; list && i < list->count; ++i) {
        if (list->get(i) == name) {
            list->remove_at(i);
            database->name_weight_totals[(first ? DATABASE_ETHNICITIES : 0) + name->name_group] -= name->frequency;
            return;
        }
    }
}

}  // namespace

void DATABASE::initialize_names()
{
    for (int32_t i = 0; i < players.count; ++i)
        if (auto* player = static_cast<PLAYER*>(players.get(i)))
            link_person_names(this, player);
    for (int32_t i = 0; i < coaches.count; ++i)
        if (auto* coach = static_cast<COACH*>(coaches.get(i)))
            link_person_names(this, coach);
    // A manager's name the list does not hold becomes an empty record of
    // his own, kept apart from the names and never stored.
    detached_names.clear();
    auto resolve_or_detach = [this](int32_t id) {
        PERSON_NAME* name = name_by_id(this, id);
        if (name)
            return name;
        name = new PERSON_NAME;
        name->frequency = 1;
        if (!detached_names.add(name)) {
            delete name;
            return static_cast<PERSON_NAME*>(nullptr);
        }
        return name;
    };
    for (int32_t i = 0; i < human_managers.count; ++i) {
        if (auto* manager = static_cast<HUMAN_MANAGER*>(human_managers.get(i))) {
            manager->first_name = resolve_or_detach(manager->first_name_id);
            manager->last_name = resolve_or_detach(manager->last_name_id);
            // No nickname is no missing record: it stays none.
            manager->nick_name = name_by_id(this, manager->nick_name_id);
        }
    }
    PERSON_NAME* unknown = find_or_add(this, "Unknown", false);
    default_last_name_id = unknown ? unknown->name_id : -1;
    // Whoever bears the default last name is dropped below as never named:
    // a new player must never draw it.
    withdraw_from_draw(this, unknown);
    PERSON_NAME* jim = find_or_add(this, "Jim", true);
    default_first_name_id = jim ? jim->name_id : -1;
    // A player left with the fallback names was never named: he goes.
    for (int32_t i = 0; i < players.count; ++i) {
        auto* player = static_cast<PLAYER*>(players.get(i));
        if (!player || player->deleted)
            continue;
        const bool default_last = player->last_name_id == default_last_name_id;
        const bool jim_unknown = std::strcmp(player->get_full_name(false).c_str(), "Jim Unknown") == 0;
        if (default_last || jim_unknown) {
            player->deleted = 1;
            player->delete_picture_files(profile_picture_folder, standard_picture_folder, false);
            player->delete_picture_files(profile_picture_folder, standard_picture_folder, true);
        }
    }
}

namespace {

constexpr int32_t IMPORT_STEP_FIRST_NAMES = 500;
constexpr int32_t IMPORT_STEP_LAST_NAMES = 1000;
constexpr int32_t HIGHEST_NAME_WEIGHT = 10000;

enum NAME_KIND { KIND_FIRST, KIND_LAST, KIND_NICK };

NAME_KIND kind_of(const PERSON_NAME& name)
{
    return name.is_nick_name ? KIND_NICK : name.is_first_name ? KIND_FIRST : KIND_LAST;
}

// The name of this text and kind (and group, unless -1). A name of another
// kind is not the one a line means: "Jordan" may be a first and a last
// name, and reviving the one as the other would take it from its draw.
PERSON_NAME* find_name_of_kind(DATABASE* database, const char* text, bool from_end, int32_t group, NAME_KIND kind)
{
    const int32_t count = database->names.count;
    for (int32_t k = 0; k < count; ++k) {
        auto* name = static_cast<PERSON_NAME*>(database->names.get(from_end ? count - 1 - k : k));
        if (name && kind_of(*name) == kind && (group == -1 || name->name_group == group) &&
            std::strcmp(name->text.c_str(), text) == 0)
            return name;
    }
    return nullptr;
}

// One name file into a running game's names: a name of the same text, kind
// and group is revived (searched from the end once half the file is read,
// where the later lines' names lie), any other appended.
void import_name_file(DATABASE* database, const char* file_name, bool first, const char* progress_text,
                      int32_t lines_per_step)
{
    if (!table_exists(database, file_name))
        return;
    const int32_t lines = count_lines(database, file_name);
    TEXT_FILE* file = open_database_table(database, file_name);
    if (!file)
        return;
    open_progress_bar_dialog("Please wait...", progress_text, lines / lines_per_step, false);
    char line[NAME_LINE_SIZE];
    int32_t read = 0;
    while (file->read_line(line, NAME_LINE_SIZE)) {
        ++read;
        if (read % lines_per_step == 0)
            step_progress_bar();
        std::string text;
        int32_t weight = 1;
        int32_t group = 0;
        if (!parse_name_line(line, first, &text, &weight, &group))
            continue;
        PERSON_NAME* name =
            find_name_of_kind(database, text.c_str(), read > lines / 2, group, first ? KIND_FIRST : KIND_LAST);
        if (name) {
            name->name_flag = 0;
        } else {
            name = new PERSON_NAME;
            name->text.set(text.c_str());
            if (!database->names.add(name)) {
                delete name;
                continue;
            }
        }
        name->frequency = int16_t(std::clamp(weight, 1, HIGHEST_NAME_WEIGHT));
        name->name_group = group;
        name->is_first_name = first ? 1 : 0;
    }
    close_progress_bar_dialog();
    close_text_file(&file);
}

void import_nick_name_file(DATABASE* database)
{
    TEXT_FILE* file = open_database_table(database, "nick_names.txt");
    if (!file)
        return;
    char line[NAME_LINE_SIZE];
    while (file->read_line(line, NAME_LINE_SIZE)) {
        if (!line[0])
            continue;
        if (PERSON_NAME* name = find_name_of_kind(database, line, true, -1, KIND_NICK)) {
            name->name_flag = 0;
            continue;
        }
        auto* name = new PERSON_NAME;
        name->text.set(line);
        name->is_nick_name = 1;
        if (!database->names.add(name))
            delete name;
    }
    close_text_file(&file);
}

}  // namespace

bool import_name_databases()
{
    DATABASE* database = current_database;
    if (!database)
        return false;
    // Without the name files there is nothing to refresh from: retiring
    // every name would leave the game no names to draw.
    if (!table_exists(database, "first_names.txt") || !table_exists(database, "names.txt"))
        return false;
    // Names the files no longer list stay for the persons who carry them,
    // retired from the draw.
    for (int32_t i = 0; i < database->names.count; ++i)
        if (auto* name = static_cast<PERSON_NAME*>(database->names.get(i)))
            name->name_flag = 1;
    for (int32_t g = 0; g < DATABASE_ETHNICITIES; ++g) {
        if (database->first_names_by_ethnicity[g])
            database->first_names_by_ethnicity[g]->remove_all();
        if (database->last_names_by_ethnicity[g])
            database->last_names_by_ethnicity[g]->remove_all();
    }
    import_name_file(database, "first_names.txt", true, "Importing First Names Database", IMPORT_STEP_FIRST_NAMES);
    import_name_file(database, "names.txt", false, "Importing Last Names Database", IMPORT_STEP_LAST_NAMES);
    import_nick_name_file(database);
    number_names(database);
    index_loaded_names(database);
    return true;
}

void randomize_player_names()
{
    DATABASE* database = current_database;
    if (!database)
        return;
    LEAGUE* main = DATABASE::get_main_league(database);
    for (int32_t i = 0; i < database->players.count; ++i) {
        auto* player = static_cast<PLAYER*>(database->players.get(i));
        if (!player)
            continue;
        const LEAGUE* league = get_parent_league(player->league_id, database);
        if (!league)
            league = get_parent_league(player->last_league_id, database);
        if (!league)
            league = main;
        draw_names_for_league(database, player, league);
        if (player->nick_name || player->nick_name_id != 0) {
            if (PERSON_NAME* nick = pick_random_nick_name(database)) {
                player->nick_name = nick;
                player->nick_name_id = nick->name_id;
            }
        }
    }
}

void pick_name_pools(const NATION* nation, int32_t* first_name_pool, int32_t* last_name_pool)
{
    // The creation's draw of a person's language and his name's language
    // is this rule: the language is the first name's pool.
    int32_t language = 0, name_language = 0;
    pick_languages_from_nation(nation, language, name_language);
    if (first_name_pool)
        *first_name_pool = language;
    if (last_name_pool)
        *last_name_pool = name_language;
}

bool regenerate_player_name(DATABASE* database, PERSON* person)
{
    WORLD* world = database ? database->world : nullptr;
    const NATION* nation = world && person ? world->get_nation(person->nation_id) : nullptr;
    if (!nation)
        return false;
    int32_t first_pool = 0, last_pool = 0;
    pick_name_pools(nation, &first_pool, &last_pool);
    pick_random_names(first_pool, database, person, last_pool);
    person->is_changed = 1;
    return true;
}
