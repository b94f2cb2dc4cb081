/*
 * Keeps the two global lists of jersey and ballcap templates, fills them from picture files and
 * answers lookups and random picks. A loader finds its folder and hands it to load_templates,
 * which takes id and name from each file name and keeps the entry only if its picture becomes a
 * texture. Picks and lookups read whatever was loaded last, so the lists must be filled before
 * teams are dressed. The jersey preparation at the end is separate and merely forwards to a hook.
 */
#include "model/pictures/uniform_textures.h"

#include <strings.h>

#include <cstring>
#include <string>

#include "model/database/database.h"
#include "model/pictures/person_photos.h"
#include "model/world/park.h"
#include "platform/date_texts.h"
#include "platform/folder.h"
#include "platform/folder_search.h"
#include "platform/game_random.h"
#include "platform/image.h"
#include "platform/image_file.h"
#include "platform/log_file.h"

namespace {

// The cast matters: deleting through the bare void pointer would not run the destructor that
// releases the names and the texture.
void delete_template(void* item) { delete static_cast<UNIFORM_TEMPLATE*>(item); }

PREPARE_JERSEY_HOOK prepare_jersey_hook = nullptr;

// The text after the n-th "_" of the name, without ".png"; null when the
// name has fewer.
const char* after_underscore(const char* name, int n)
{
    const char* p = name;
    // For "default_jersey_7_Red_Sleeves.png" and n = 3 the steps leave "jersey_7_...", "7_Red_..."
    // and then "Red_Sleeves.png"; later underscores stay in the name.
    for (int i = 0; i < n; ++i) {
        p = std::strchr(p, '_');
        if (!p)
            return nullptr;
        ++p;
    }
    return p;
}

KELM_STRING without_png(const char* text)
{
    KELM_STRING out(text);
    const int32_t length = out.length();
    // The length test keeps the pointer inside the text. "Home.PNG" has 8 characters and keeps the
    // first 4, "Home"; a bare ".png" becomes empty.
    if (length >= 4 && strcasecmp(out.c_str() + length - 4, ".png") == 0)
        out.set(std::string(out.c_str(), size_t(length - 4)).c_str());
    return out;
}

// Asset files come from folders users fill: a name that is not a plain file
// name never leads anywhere else.
void load_templates(UNIFORM_TEMPLATE_LIST* list, const FOLDER* folder, const char* prefix, int name_underscores)
{
    FOLDER_SEARCH* search = FOLDER_SEARCH::begin(folder, prefix, false, FILTER_STARTS_WITH);
    if (!search)
        return;
    FOLDER_SEARCH_ENTRY entry;
    while (search->get_next(&entry)) {
        if (entry.is_directory || !is_bare_file_name(KELM_STRING(entry.name)))
            continue;
        const char* name = after_underscore(entry.name, name_underscores);
        if (!name)
            continue;
        // Starts below the accepted range, so an id the parser does not fill in is refused. The
        // other three numbers are only there to satisfy the call.
        int32_t id = -1, n2, n3, n4;
        parse_version_numbers(entry.name, &id, &n2, &n3, &n4);
        if (id <= 0)
            continue;
        IMAGE picture;
        if (!load_image(&picture, folder, entry.name, -1, -1))
            continue;
        UNIFORM_TEMPLATE* item = new UNIFORM_TEMPLATE;
        item->id = id;
        item->name = without_png(name);
        item->file_name.set(entry.name);
        // The list owns the item only once add succeeds; if the texture or the add fails, it is
        // deleted here.
        if (!image_to_texture(&item->texture, &picture) || !list->add(item))
            delete item;
    }
    FOLDER_SEARCH::end(search);
}

int sort_jerseys(const void* a, const void* b, void*)
{
    const UNIFORM_TEMPLATE* first = static_cast<const UNIFORM_TEMPLATE*>(a);
    const UNIFORM_TEMPLATE* second = static_cast<const UNIFORM_TEMPLATE*>(b);
    // This comparison minds case: a template named "standard" is sorted among the others by name.
    const bool first_standard = std::strcmp(first->name.c_str(), "Standard") == 0;
    const bool second_standard = std::strcmp(second->name.c_str(), "Standard") == 0;
    if (first_standard != second_standard)
        return first_standard ? -1 : 1;
    return strcasecmp(first->name.c_str(), second->name.c_str());
}

UNIFORM_TEMPLATE* find_id(const UNIFORM_TEMPLATE_LIST& list, int32_t id)
{
    // When two files share an id, the one earlier in the list answers.
    for (int32_t i = 0; i < list.count; ++i)
        if (list.entry(i)->id == id)
            return list.entry(i);
    return nullptr;
}

int16_t pick_random(const UNIFORM_TEMPLATE_LIST& list)
{
    // Without templates (no face generator) the answer is -1 whatever is
    // drawn: nothing is drawn, so a game without faces keeps the sequence
    // of draws it always had.
    if (list.count == 0)
        return -1;
    const int32_t r = duva_rand();
    // The product runs from 0 to -3 and is cut towards zero, so k is 1 for the lowest third of the
    // draws. At a fifth of the maximum, -0.6 becomes 0 and k is 1; at half, -1.5 becomes -1 and k
    // is 2.
    const int32_t k = 1 - int32_t(double(r) / DUVA_RAND_MAX * -3.0);
    if (k != 1 && list.count > 0)
        return int16_t(list.entry(rand_in_range(0, list.count - 1))->id);
    if (const UNIFORM_TEMPLATE* standard = find_id(list, 1))
        return int16_t(standard->id);
    return list.count > 0 ? int16_t(list.entry(0)->id) : int16_t(-1);
}

bool custom_sub_folder(FOLDER* folder, const char* name)
{
    // False both when the custom data folder cannot be set and when the sub-folder cannot be
    // entered.
    return folder->set_to_macro("$MYCUSTDATA", false, nullptr, true) && folder->enter_sub_folder(name);
}

}  // namespace

UNIFORM_TEMPLATE_LIST::UNIFORM_TEMPLATE_LIST()
{
    delete_callback = delete_template;
}

UNIFORM_TEMPLATE_LIST jersey_list;
UNIFORM_TEMPLATE_LIST ballcap_list;

int16_t pick_random_jersey() { return pick_random(jersey_list); }
int16_t pick_random_ballcap() { return pick_random(ballcap_list); }
bool jersey_exists(int32_t id) { return find_id(jersey_list, id) != nullptr; }
bool ballcap_exists(int32_t id) { return find_id(ballcap_list, id) != nullptr; }
UNIFORM_TEMPLATE* find_standard_jersey() { return find_id(jersey_list, 1); }
UNIFORM_TEMPLATE* find_standard_ballcap() { return find_id(ballcap_list, 1); }

bool face_generator_on() { return facegen_is_active(); }
void clear_jersey_list() { jersey_list.clear(); }
void clear_ballcap_list() { ballcap_list.clear(); }

void load_jerseys_from(const FOLDER* folder)
{
    // Emptied first, so loading again does not double the entries.
    clear_jersey_list();
    load_templates(&jersey_list, folder, "default_jersey_", 3);
    // Sorted before the log line, which names the first entry.
    jersey_list.sort(sort_jerseys);
    if (jersey_list.count > 0) {
        const std::string line = "Loaded " + std::to_string(jersey_list.count) + " jerseys, first one is '" +
                                 jersey_list.entry(0)->name.c_str() + "'";
        add_to_log_file("load_jerseys", line.c_str());
    } else {
        add_to_log_file("load_jerseys", "No jerseys loaded!");
    }
}

void load_ballcaps_from(const FOLDER* folder)
{
    // This prefix holds three underscores against the jerseys' two, so the name begins after the
    // fourth.
    load_templates(&ballcap_list, folder, "default_ballcap_texture_", 4);
}

bool load_jerseys()
{
    FOLDER folder;
    // Returning here leaves the list as it was.
    if (!current_database || !face_generator_on())
        return false;
    if (custom_sub_folder(&folder, "jerseys"))
        load_jerseys_from(&folder);
    else
        load_jerseys_from(nullptr);
    return true;
}

bool load_ballcaps()
{
    FOLDER folder;
    if (!current_database || !face_generator_on())
        return false;
    // Without the sub-folder nothing is added and the answer is still true.
    if (custom_sub_folder(&folder, "ballcaps"))
        load_ballcaps_from(&folder);
    return true;
}

void set_prepare_jersey_hook(PREPARE_JERSEY_HOOK hook) { prepare_jersey_hook = hook; }

void prepare_team_jersey_texture(TEAM* team)
{
    if (prepare_jersey_hook && team)
        prepare_jersey_hook(team);
}
