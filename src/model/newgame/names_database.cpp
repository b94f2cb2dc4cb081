// The lookups and additions of the names database that the person records
// use. The loaders, the importer and the random picks join them here.

#include <cstring>

#include "model/newgame/names_database.h"

#include "model/database/database.h"
#include "model/player/person.h"
#include "model/player/person_ethnicity.h"
#include "model/player/person_name.h"
#include "model/world/geography.h"
#include "model/world/world.h"
#include "platform/game_random.h"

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

void DATABASE::get_default_names(DATABASE* database, PERSON* person)
{
    if (!database || !person)
        return;
    if (PERSON_NAME* first = find_or_add(database, "Jim", true)) {
        person->first_name = first;
        person->first_name_id = first->name_id;
    }
    if (PERSON_NAME* last = find_or_add(database, "Unknown", false)) {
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

bool load_names(DATABASE*)
{
    return true;
}

void DATABASE::initialize_names() {}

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
