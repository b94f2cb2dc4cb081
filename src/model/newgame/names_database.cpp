// The lookups and additions of the names database that the person records
// use. The loaders, the importer and the random picks join them here.

#include <cstring>

#include "model/database/database.h"
#include "model/player/person_name.h"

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

}  // namespace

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
