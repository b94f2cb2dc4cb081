/*
 * Finds, lists, deletes, imports and makes the picture cards of a person, working from file names
 * in a folder rather than from an index. A card belongs to a person when its name starts with that
 * person's prefix followed by a year, and its caption is read back out of the rest of the name.
 * Listing functions take the folder from the caller, while deleting and importing work on the
 * database's own cards folder. Failures come back as BB_CARD_ codes, a null pointer or an empty
 * string.
 */
#include "model/pictures/baseball_card_list.h"

#include <strings.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>

#include "model/database/database.h"
#include "model/pictures/baseball_cards.h"
#include "model/player/person.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "platform/file_helpers.h"
#include "platform/folder.h"
#include "platform/folder_search.h"
#include "platform/kelm_string.h"

namespace {

constexpr const char* TEMPLATE_EXTENSION = ".xml";

const FOLDER* cards_folder(const DATABASE* database)
{
    return database ? database->bb_cards_folder : nullptr;
}

// The stem the card maker names the person's cards with.
std::string card_prefix(const PERSON& person)
{
    // The trailing underscore keeps a stem from matching a longer one that begins with the same
    // letters. An empty stem gives an empty prefix, which callers must test for, since a bare "_"
    // would belong to nobody.
    const KELM_STRING stem = person.get_photo_name_stem(false);
    return stem.is_empty() ? std::string() : std::string(stem.c_str()) + "_";
}

bool is_card_name(const char* name)
{
    // The leading dot test also refuses "." and "..".
    return name && is_plain_file_name(name) && name[0] != '.';
}

// A null folder, or a search that does not start, gives an empty list. Directories and links are
// skipped.
std::vector<std::string> plain_files_of(const FOLDER* folder, const char* filter, int mode)
{
    std::vector<std::string> names;
    FOLDER_SEARCH* search = folder ? FOLDER_SEARCH::begin(folder, filter, false, mode, true) : nullptr;
    if (search == nullptr)
        return names;
    FOLDER_SEARCH_ENTRY entry;
    while (search->get_next(&entry))
        if (!entry.is_directory && !entry.is_link)
            names.emplace_back(entry.name);
    FOLDER_SEARCH::end(search);
    // Sorting makes the result independent of the order in which the search returns entries; the
    // template fallback to the first name relies on it.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

PERSON* bb_card_person(const DATABASE* database, int32_t kind, int32_t id)
{
    if (database == nullptr || id < 1)
        return nullptr;
    PERSON* person = nullptr;
    switch (kind) {
    case BB_CARD_PLAYER: person = database->get_player(id); break;
    case BB_CARD_COACH: person = database->get_coach(id); break;
    case BB_CARD_MANAGER: person = database->get_human_manager(id); break;
    default: return nullptr;
    }
    // A person marked deleted is treated like an unknown id.
    return person && !person->deleted ? person : nullptr;
}

// Takes the text just after the year's digits: "_opening_day.png" loses its last four characters,
// its underscores become spaces, and the result is "Opening Day". With no underscore, as in
// ".png", the title is empty.
std::string bb_card_title(const char* after_year)
{
    const char* start = after_year ? std::strchr(after_year, '_') : nullptr;
    if (start == nullptr)
        return "";
    std::string title = start;
    if (title.size() > 4)
        title.resize(title.size() - 4);
    std::replace(title.begin(), title.end(), '_', ' ');
    KELM_STRING text(title.c_str());
    text.trim();
    text.capitalize_words();
    return text.c_str();
}

std::vector<BB_CARD> list_person_bb_cards(const FOLDER* folder, const PERSON& person, int32_t kind, int32_t id,
                                          int32_t year_limit)
{
    std::vector<BB_CARD> cards;
    const std::string prefix = card_prefix(person);
    if (prefix.empty())
        return cards;
    for (const std::string& name : plain_files_of(folder, prefix.c_str(), FILTER_STARTS_WITH)) {
        const char* rest = name.c_str() + prefix.size();
        // strtol would accept leading spaces or a sign, so the first character must be a digit.
        if (!std::isdigit(static_cast<unsigned char>(*rest)))
            continue;
        char* end = nullptr;
        const long year = std::strtol(rest, &end, 10);
        // A negative year_limit means no limit. Digits too long for a long come back as LONG_MAX
        // and are dropped here too.
        if (year <= 0 || year > INT16_MAX || (year_limit >= 0 && year > year_limit))
            continue;
        cards.push_back({name, kind, id, int32_t(year), bb_card_title(end)});
    }
    return cards;
}

int32_t delete_bb_card(DATABASE* database, const PERSON& person, const char* file_name)
{
    const FOLDER* folder = cards_folder(database);
    if (folder == nullptr)
        return BB_CARD_NO_GAME;
    if (!is_card_name(file_name))
        return BB_CARD_BAD_NAME;
    if (!folder->file_exists(file_name))
        return BB_CARD_MISSING;
    if (!folder->delete_file(file_name))
        return BB_CARD_NOT_DELETED;
    const int32_t count = count_baseball_cards(person);
    // The count never goes below zero, even if it was already zero when a file was deleted.
    if (count >= 1)
        set_baseball_card_count(person, count - 1);
    return BB_CARD_DONE;
}

int32_t import_bb_card(DATABASE* database, const FOLDER* source_folder, const char* file_name)
{
    const FOLDER* folder = cards_folder(database);
    if (folder == nullptr || source_folder == nullptr)
        return BB_CARD_NO_GAME;
    if (!is_card_name(file_name))
        return BB_CARD_BAD_NAME;
    if (!source_folder->file_exists(file_name))
        return BB_CARD_MISSING;
    // Source and destination are the same folder, so the card is already in place and is not
    // copied onto itself.
    if (strcasecmp(source_folder->path, folder->path) == 0)
        return BB_CARD_DONE;
    return source_folder->copy_file(file_name, folder, file_name) ? BB_CARD_DONE : BB_CARD_NOT_COPIED;
}

std::string make_requested_bb_card(int32_t kind, int32_t id, bool away, const char* title, const char* template_name,
                                   int32_t year)
{
    DATABASE* database = current_database;
    const PERSON* person = bb_card_person(database, kind, id);
    if (person == nullptr)
        return "";
    // This also covers a null current_database, because bb_card_person returned null for it above.
    const std::string name = bb_card_file_name(*person, year, title);
    // A card the user asks for is made even where the game makes none.
    const uint8_t enabled = database->bb_cards_enabled;
    database->bb_cards_enabled = 1;
    create_person_bb_card(id, away, title && *title ? title : nullptr,
                          template_name && *template_name ? template_name : nullptr, year, kind, false);
    // The setting belongs to the whole database, so the saved value must go back before returning.
    database->bb_cards_enabled = enabled;
    return name;
}

std::vector<std::string> list_bb_card_templates(const FOLDER* folder, std::string* chosen)
{
    std::vector<std::string> names;
    for (std::string name : plain_files_of(folder, TEMPLATE_EXTENSION, FILTER_ENDS_WITH)) {
        // The filter guarantees the ending, so the subtraction cannot wrap. A file named just
        // ".xml" becomes empty and is left out.
        name.resize(name.size() - std::strlen(TEMPLATE_EXTENSION));
        if (!name.empty())
            names.push_back(name);
    }
    // "default" wins if present, otherwise the first name in sorted order, or an empty string when
    // there are no templates.
    if (chosen)
        *chosen = std::find(names.begin(), names.end(), "default") != names.end() ? "default"
                  : names.empty()                                                   ? ""
                                                                                    : names.front();
    return names;
}
