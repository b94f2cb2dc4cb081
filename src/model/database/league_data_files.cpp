/*
 * Holds a fixed table of a league folder's data files and builds from it a list of heap records
 * behind one global pointer. The lookups and the completeness check read that list, so they answer
 * null or false until it has been built and again once it has been deleted. The naming functions
 * need no list: one turns the world's or the database's league name into a plain file name, and
 * the other puts a number and the archive ending behind it.
 */
#include "model/database/league_data_files.h"

#include <cctype>
#include <cstring>
#include <new>

#include "model/database/database.h"
#include "model/world/world.h"
#include "platform/file_helpers.h"
#include "platform/folder.h"
#include "platform/ptrarray.h"

PTRARRAY* league_data_file_list = nullptr;

namespace {

struct ROW {
    const char* name;
    uint8_t first;
    uint8_t versioned;
    uint8_t required;
};

constexpr ROW rows[LEAGUE_DATA_FILE_COUNT] = {
    {"world.dat", 1, 1, 1},     {"coaches.dat", 1, 1, 1},        {"faces.dat", 0, 1, 0},
    {"players.dat", 1, 1, 1},   {"retired.dat", 1, 1, 1},        {"teams.dat", 1, 1, 1},
    {"names.dat", 1, 1, 1},     {"human_managers.dat", 1, 1, 1}, {"parks.dat", 1, 1, 1},
    {"weather.dat", 1, 1, 1},   {"messages.dat", 1, 1, 1},       {"offers.dat", 1, 1, 1},
    {"trades.dat", 1, 1, 1},    {"scouting.dat", 1, 1, 1},       {"storylines.dat", 0, 1, 0},
    {"games_in_progress.dat", 0, 0, 0},
};

// The cast is needed because a char such as '\xe9' can be negative, and std::isalnum is undefined
// for negative values other than EOF.
bool plain_name_character(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == ' ' || c == '-' || c == '_' || c == '.';
}

// The list stores untyped pointers; the cast back to the record type makes delete run the
// destructor, which also releases the name.
void delete_entry(void* item)
{
    delete static_cast<LEAGUE_DATA_FILE*>(item);
}

}  // namespace

bool build_league_data_file_list()
{
    // Dropping the old list first means that a build that fails below leaves a null pointer, not
    // outdated records.
    delete_league_data_file_list();
    auto* list = new (std::nothrow) PTRARRAY(10, LEAGUE_DATA_FILE_COUNT);
    if (list == nullptr)
        return false;
    // Set before the first add, so that deleting a half-filled list on failure also frees the
    // records already in it.
    list->delete_callback = &delete_entry;
    for (const ROW& row : rows) {
        auto* entry = new (std::nothrow) LEAGUE_DATA_FILE;
        if (entry != nullptr) {
            entry->name.set(row.name);
            entry->first = row.first;
            entry->versioned = row.versioned;
            entry->required = row.required;
        }
        // A record that could not be added belongs to no list yet, so it is deleted by hand; when
        // the allocation itself failed, deleting null does nothing.
        if (entry == nullptr || !list->add(entry)) {
            delete entry;
            delete list;
            return false;
        }
    }
    league_data_file_list = list;
    return true;
}

void delete_league_data_file_list()
{
    delete league_data_file_list;
    // Clearing the pointer makes a second call harmless, which the rebuild relies on when there is
    // no list yet.
    league_data_file_list = nullptr;
}

LEAGUE_DATA_FILE* league_data_file_at(int32_t index)
{
    return league_data_file_list ? static_cast<LEAGUE_DATA_FILE*>(league_data_file_list->get(index)) : nullptr;
}

LEAGUE_DATA_FILE* find_league_data_file(const char* name)
{
    if (name == nullptr || league_data_file_list == nullptr)
        return nullptr;
    for (int32_t i = 0; i < league_data_file_list->count; ++i) {
        LEAGUE_DATA_FILE* entry = league_data_file_at(i);
        if (entry && std::strcmp(entry->name.c_str(), name) == 0)
            return entry;
    }
    return nullptr;
}

bool league_data_files_complete(const FOLDER* folder)
{
    // An empty list is refused here because the loop below would find nothing missing and call any
    // folder complete.
    if (folder == nullptr || league_data_file_list == nullptr || league_data_file_list->count == 0)
        return false;
    for (int32_t i = 0; i < league_data_file_list->count; ++i) {
        const LEAGUE_DATA_FILE* entry = league_data_file_at(i);
        if (entry == nullptr)
            return false;
        FOLDER_FILE_INFO info;
        if (entry->required && (!folder->get_file_info(entry->name.c_str(), &info) || info.is_directory))
            return false;
    }
    return true;
}

bool get_league_file_base_name(const DATABASE* database, KELM_STRING* base_name)
{
    if (base_name == nullptr)
        return false;
    // Emptied before the remaining checks, so a failure never leaves the caller's earlier text
    // behind.
    base_name->empty();
    if (database == nullptr || database->world == nullptr)
        return false;
    const KELM_STRING& world_name = database->world->settings.league_file_name;
    KELM_STRING name(world_name.is_empty() ? database->league_name.c_str() : world_name.c_str());
    make_valid_file_name(&name, false);
    // The name comes from the league's files and travels to other
    // machines: only characters that are plain in a file name everywhere.
    for (char* c = name.char_at(0); *c != '\0'; ++c)
        if (!plain_name_character(*c))
            *c = '_';
    // Tested on the finished text, since the replacement above keeps dots: a name such as
    // ".hidden" passes through it unchanged and is refused here.
    if (name.is_empty() || name.c_str()[0] == '.')
        return false;
    base_name->set(name.c_str());
    return true;
}

bool get_league_archive_name(const DATABASE* database, KELM_STRING* archive_name, int32_t number)
{
    // The base name is written straight into the caller's string and then extended:
    // "North_South_East" with number 3 becomes "North_South_East.3.tar.gz".
    if (!get_league_file_base_name(database, archive_name))
        return false;
    archive_name->append(".");
    archive_name->append_int(number);
    archive_name->append(".tar.gz");
    return true;
}
