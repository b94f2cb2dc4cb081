#include "ui/wm/skin.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <iterator>

#include "platform/colour.h"
#include "platform/config_file.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "platform/folder_search.h"
#include "platform/font.h"
#include "platform/image.h"
#include "platform/log_file.h"
#include "ui/wm/image_cache.h"

WM_LYT_APP_INFO wm_skin;
bool wm_skin_loaded = false;
char wm_current_skin_name[WM_SKIN_NAME_LIMIT + 1] = "";
int32_t wm_font_size_modifier = 0;
int32_t wm_base_font_width = 13;
int32_t wm_base_font_height = 13;
bool (*wm_skin_built_hook)(const char* skin_name) = nullptr;

bool wm_skin_cache_in_installed_skins = true;

namespace {

constexpr const char* cache_file_name = "skin.bin";
constexpr const char* skin_roots[3] = {"$MYCUSTDATA", "$MYAPPDATA", "$SKINDATA"};

WM_SKIN_PROGRESS progress_callback = nullptr;
int32_t progress_value = 0;

void progress()
{
    if (progress_callback != nullptr)
        progress_callback(progress_value);
}

void record_progress(void*)
{
    progress();
}

// The folder of a path macro, or false when the macro is unknown (resolving
// an unknown macro would end the program).
bool macro_folder(const char* macro, FOLDER* folder)
{
    return path_macro_exists(macro) && folder->set_to_macro(macro, false, nullptr, true);
}

// The first of $MYCUSTDATA, $MYAPPDATA and $SKINDATA holding "skins": the
// only root searched.
bool find_skins_root(FOLDER* root, const char** macro)
{
    for (const char* candidate : skin_roots) {
        FOLDER folder;
        if (macro_folder(candidate, &folder) && folder.enter_sub_folder("skins", false)) {
            *root = folder;
            *macro = candidate;
            return true;
        }
    }
    return false;
}

// Every file of the tree whose name ends with the extension exactly,
// sub-folders entered (links to folders are not followed), hidden files too.
template <typename VISIT>
void walk_files(const FOLDER& folder, const char* extension, VISIT&& visit, int depth = 0)
{
    if (depth > 32)
        return;
    FOLDER_SEARCH* search = FOLDER_SEARCH::begin(&folder, extension, true, FILTER_ENDS_WITH, false);
    if (search == nullptr)
        return;
    FOLDER_SEARCH_ENTRY entry;
    while (search->get_next(&entry)) {
        if (entry.is_directory) {
            if (entry.is_link)
                continue;
            FOLDER inner(folder);
            if (inner.enter_sub_folder(entry.name, false))
                walk_files(inner, extension, visit, depth + 1);
            continue;
        }
        const size_t length = std::strlen(entry.name);
        const size_t tail = std::strlen(extension);
        if (length >= tail && std::strcmp(entry.name + length - tail, extension) == 0)
            visit(folder, entry.name);
    }
    FOLDER_SEARCH::end(search);
}

bool sub_folder(const FOLDER& parent, const char* name, FOLDER* folder)
{
    *folder = parent;
    return folder->enter_sub_folder(name, false);
}

// ---- Building from text ------------------------------------------------------

void load_fonts(const FOLDER& folder)
{
    for (const char* extension : {".ttf", ".otf"}) {
        walk_files(folder, extension, [](const FOLDER& at, const char* file_name) {
            progress();
            WM_LYT_FONT_INFO* font = wm_skin.add_font();
            if (font == nullptr)
                return;
            font->set_file_name(file_name);
            char name[FOLDER_NAME_SIZE];
            std::snprintf(name, sizeof name, "%.*s", int(std::strlen(file_name) - 4), file_name);
            font->set_name(name);
            std::snprintf(font->folder, sizeof font->folder, "%s", at.get_best_macro_path());
        });
    }
    wm_skin.sort();
    for (auto& font : wm_skin.fonts)
        font->load();
}

void load_style_sets(const FOLDER& folder)
{
    walk_files(folder, ".ss", [](const FOLDER& at, const char* file_name) {
        progress();
        WM_STYLE_SET* style = wm_skin.add_style_set();
        if (style == nullptr)
            return;
        CONFIG_FILE file(&at, file_name, true);
        // A file without a required key leaves its style set half read, in
        // the table under its name or its default name.
        style->read_text(&file, &wm_skin, &at);
    });
}

void set_constant(WM_LYT_CONSTANT_INFO* constant, const char* value)
{
    const char* blank = std::strchr(value, ' ');
    if (blank != nullptr && blank != value) {
        char word[32];
        const size_t length = size_t(blank - value);
        if (length < sizeof word) {
            std::memcpy(word, value, length);
            word[length] = '\0';
            const int32_t code = parameter_type_from_name(word);
            if (code >= 0) {
                constant->value.set_type(code);
                const char* rest = blank + 1;
                if (code <= PARAMETER_DOUBLE) {
                    constant->value.set_from_text(PARAMETER_MINIMUM, rest);
                    constant->value.set_from_text(PARAMETER_MAXIMUM, rest);
                }
                constant->value.set_from_text(PARAMETER_VALUE, rest);
                return;
            }
        }
    }
    constant->value.set_type(PARAMETER_STRING);
    constant->value.set_from_text(PARAMETER_VALUE, value);
}

void load_table(const FOLDER& folder, CONFIG_CALLBACK add)
{
    walk_files(folder, ".cfg", [add](const FOLDER& at, const char* file_name) {
        progress();
        CONFIG_FILE file(&at, file_name, true);
        // The folder of the file the pairs come from, for the pictures.
        FOLDER here(at);
        file.read_all(add, &here);
    });
    wm_skin.sort();
}

void add_constant(const char* key, const char* value, void*)
{
    WM_LYT_CONSTANT_INFO* constant = wm_skin.add_constant();
    if (constant == nullptr)
        return;
    set_constant(constant, value);
    constant->set_name(key);
}

void add_image(const char* key, const char* value, void* context)
{
    WM_LYT_IMAGE_INFO* record = wm_skin.add_image();
    if (record == nullptr)
        return;
    const auto* folder = static_cast<const FOLDER*>(context);
    record->set_name(key);
    std::snprintf(record->folder, sizeof record->folder, "%s", folder->get_best_macro_path());
    record->set_file_name(value);
    record->image = image_cache.get_image(record->folder, value, 0);
}

void add_colour(const char* key, const char* value, void*)
{
    WM_LYT_COLOUR_INFO* record = wm_skin.add_colour();
    if (record == nullptr)
        return;
    record->set_name(key);
    parse_color(value, &record->colour);
}

// The skin's own "fonts", else the first of the roots' "fonts".
bool find_fonts_folder(const FOLDER& skin_folder, FOLDER* folder)
{
    bool found = sub_folder(skin_folder, "fonts", folder);
    for (size_t i = 0; i < std::size(skin_roots) && !found; ++i) {
        FOLDER root;
        found = macro_folder(skin_roots[i], &root) && sub_folder(root, "fonts", folder);
    }
    return found;
}

// A name of one folder of the skins root.
bool is_skin_name(const char* skin_name)
{
    return skin_name != nullptr && skin_name[0] != '\0' && std::strlen(skin_name) <= WM_SKIN_NAME_LIMIT &&
           std::strchr(skin_name, '/') == nullptr && std::strcmp(skin_name, "..") != 0 &&
           std::strcmp(skin_name, ".") != 0;
}

bool build_from_text(const FOLDER& skin_folder, const char* root_macro, const char* skin_name)
{
    if (!skin_files_exist(root_macro, skin_name))
        return false;
    FOLDER folder;
    if (find_fonts_folder(skin_folder, &folder))
        load_fonts(folder);
    image_cache_lookup_flags = 1;
    image_cache.purge();
    if (sub_folder(skin_folder, "style_sets", &folder)) {
        load_style_sets(folder);
        wm_skin.sort();
    }
    if (sub_folder(skin_folder, "constants", &folder))
        load_table(folder, add_constant);
    if (sub_folder(skin_folder, "images", &folder))
        load_table(folder, add_image);
    if (sub_folder(skin_folder, "colours", &folder))
        load_table(folder, add_colour);
    wm_skin.loaded = 1;
    return true;
}

// ---- The cache file ------------------------------------------------------------

bool read_cache_file(const FOLDER& skin_folder)
{
    if (!skin_folder.file_exists(cache_file_name))
        return false;
    DATA_FILE* file = open_data_file(&skin_folder, cache_file_name, DATA_FILE_READ, 0);
    if (file == nullptr)
        return false;
    int16_t version = 0;
    bool ok = read_short(file, &version) && uint16_t(version) <= WM_SKIN_FILE_VERSION;
    progress();
    uint8_t flag = 0;
    if (ok && version >= 15)
        ok = read_char(file, &flag);
    if (ok && flag != 0)
        ok = image_cache.get_from_data_device(file);
    progress();
    if (ok) {
        image_cache_lookup_flags = flag != 0 ? IMAGE_CACHE_LOOKUP_ONLY : 1;
        ok = wm_skin.read(file, version);
        progress();
    }
    close_data_file(&file);
    // Records that read as empty are no skin: every style a page looks up
    // falls back to the default style set, which such a file lacks.
    if (ok && wm_skin.find_style_set("DEFAULT") == nullptr) {
        add_to_log_file("load_skin", "The skin cache file holds no default style set; the skin is built from its "
                                     "text files.");
        return false;
    }
    if (!ok) {
        add_to_log_file("load_skin", "The skin cache file is unusable; the skin is built from its text files.");
        return false;
    }
    wm_skin.loaded = 1;
    progress();
    wm_skin.sort();
    progress();
    return true;
}

// Written beside the old file, put on disk and renamed over it: a failed
// write leaves the old cache file (or none) and reports false. The file
// written is this process's own: two programs starting on one skin folder
// at once must not write into, or rename, each other's half-written file.
bool write_cache_file(const FOLDER& skin_folder)
{
    char cache_temp_name[64];
    std::snprintf(cache_temp_name, sizeof cache_temp_name, "skin.bin.%ld.tmp", static_cast<long>(getpid()));
    skin_folder.delete_file(cache_temp_name);
    DATA_FILE* file = open_data_file(&skin_folder, cache_temp_name, DATA_FILE_WRITE, 0);
    if (file == nullptr)
        return false;
    bool ok = write_short(file, int16_t(WM_SKIN_FILE_VERSION)) && write_char(file, uint8_t(1)) &&
              image_cache.put_to_data_device(file) && wm_skin.put_to_data_device(file);
    ok = ok && file->flush_buffer() && file->stream != nullptr && std::fflush(file->stream) == 0 &&
         fsync(fileno(file->stream)) == 0;
    ok = close_data_file(&file) && ok;
    if (ok) {
        char temp_path[FOLDER_PATH_SIZE];
        std::snprintf(temp_path, sizeof temp_path, "%s", skin_folder.get_file_path(cache_temp_name));
        ok = std::rename(temp_path, skin_folder.get_file_path(cache_file_name)) == 0;
    }
    if (!ok) {
        skin_folder.delete_file(cache_temp_name);
        add_to_log_file("load_skin", "Could not write the skin cache file.");
        return false;
    }
    skin_folder.sync();
    return true;
}

void read_defaults(const FOLDER& skin_folder)
{
    CONFIG_FILE defaults(&skin_folder, "defaults.cfg", true);
    char font_name[CONFIG_VALUE_SIZE];
    if (defaults.get_value("font_name", font_name))
        screen_image.font_id = get_font_id_by_name(font_name);
    int32_t size = 0;
    if (defaults.get_int("font_x_sz", &size)) {
        if (size > 0)
            screen_image.text_width = int16_t(size);
        wm_base_font_width = size;
    }
    size = 0;
    if (defaults.get_int("font_y_sz", &size)) {
        if (size > 0)
            screen_image.text_height = int16_t(size);
        wm_base_font_height = size;
    }
}

// The old skin's fonts give their slots back: a skin loaded again would
// otherwise take new slots each time until the font table is full.
void release_skin_fonts()
{
    for (auto& font : wm_skin.fonts) {
        if (font->font_slot != 255 && font->font_slot >= FONT_BUILT_IN_COUNT)
            unload_font(font->font_slot);
        font->font_slot = 255;
    }
}

const char* lookup_key(const char* prefix, const char* name, char* buffer, size_t size)
{
    if (prefix == nullptr || prefix[0] == '\0')
        return name;
    std::snprintf(buffer, size, "%s_%s", prefix, name);
    return buffer;
}

void log_miss([[maybe_unused]] const char* kind, [[maybe_unused]] const char* name)
{
#ifndef NDEBUG
    char message[WM_SKIN_NAME_LIMIT + 64];
    std::snprintf(message, sizeof message, "The skin has no %s named \"%s\".", kind, name != nullptr ? name : "");
    add_to_log_file("skin lookup", message);
#endif
}

}  // namespace

bool skin_files_exist(const char* root_macro, const char* skin_name)
{
    FOLDER skins;
    if (root_macro == nullptr || !macro_folder(root_macro, &skins) || !skins.enter_sub_folder("skins", false)) {
        if (!macro_folder("$APPDATA", &skins) || !skins.enter_sub_folder("skins", false))
            return false;
    }
    FOLDER skin = skins;
    if (skin_name == nullptr || !skin.enter_sub_folder(skin_name, false) || !skin.file_exists("defaults.cfg"))
        return false;
    FOLDER folder;
    for (const char* required : {"constants", "images", "colours"})
        if (!sub_folder(skin, required, &folder))
            return false;
    return sub_folder(skin, "style_sets", &folder) && folder.file_exists("default.ss");
}

bool load_skin(const char* skin_name, int32_t font_size_modifier, bool force_rebuild,
               WM_SKIN_PROGRESS progress_function, int32_t value)
{
    wm_font_size_modifier = font_size_modifier;
    if (!is_skin_name(skin_name))
        return false;
    FOLDER skin_folder;
    const char* root_macro = nullptr;
    if (!find_skins_root(&skin_folder, &root_macro) || !skin_folder.enter_sub_folder(skin_name, false))
        return false;

    wm_skin_loaded = false;
    release_skin_fonts();
    wm_skin.reset();
    progress_callback = progress_function;
    progress_value = value;
    wm_skin.progress_callback = record_progress;
    wm_skin.progress_context = nullptr;

    bool loaded = !force_rebuild && read_cache_file(skin_folder);
    if (!loaded) {
        // Whatever a damaged cache file brought is undone first.
        release_skin_fonts();
        wm_skin.reset();
        if (!build_from_text(skin_folder, root_macro, skin_name)) {
            release_skin_fonts();
            wm_skin.reset();
            wm_skin.progress_callback = nullptr;
            progress_callback = nullptr;
            return false;
        }
        wm_skin_loaded = true;
        // A build whose cache is not to be kept is recorded all the same.
        const bool cache_here = wm_skin_cache_in_installed_skins || std::strcmp(root_macro, "$MYCUSTDATA") == 0;
        if ((!cache_here || write_cache_file(skin_folder)) && wm_skin_built_hook != nullptr)
            wm_skin_built_hook(skin_name);
    }
    wm_skin_loaded = true;
    read_defaults(skin_folder);
    apply_font_size_modifier(font_size_modifier);
    std::snprintf(wm_current_skin_name, sizeof wm_current_skin_name, "%s", skin_name);
    wm_skin.progress_callback = nullptr;
    progress_callback = nullptr;
    return true;
}

bool load_skin_fonts(const char* skin_name)
{
    FOLDER skin_folder;
    const char* root_macro = nullptr;
    if (!is_skin_name(skin_name) || !find_skins_root(&skin_folder, &root_macro) ||
        !skin_folder.enter_sub_folder(skin_name, false))
        return false;
    wm_skin_loaded = false;
    release_skin_fonts();
    wm_skin.reset();
    FOLDER fonts;
    if (!find_fonts_folder(skin_folder, &fonts))
        return false;
    load_fonts(fonts);
    return true;
}

int32_t modified_font_size(int32_t size, int32_t modifier)
{
    // The default marker means the screen's font, which the modifier
    // already enlarges.
    if (size == -1 || (modifier != 1 && modifier != 2))
        return size;
    const int32_t step = size < 13 ? modifier : modifier + 1;
    return size + step;
}

void apply_font_size_modifier(int32_t modifier)
{
    const int32_t width = modified_font_size(wm_base_font_width, modifier);
    const int32_t height = modified_font_size(wm_base_font_height, modifier);
    if (width > 0)
        screen_image.text_width = int16_t(width);
    if (height > 0)
        screen_image.text_height = int16_t(height);
    for (auto& style : wm_skin.style_sets) {
        style->font_x_sz = int16_t(modified_font_size(style->font_x_sz, modifier));
        style->font_y_sz = int16_t(modified_font_size(style->font_y_sz, modifier));
    }
}

uint8_t get_font_id_by_name(const char* name)
{
    if (name == nullptr)
        return 255;
    const WM_LYT_FONT_INFO* font = wm_skin.find_font(name);
    return font != nullptr ? font->font_slot : 255;
}

WM_STYLE_SET* get_style_set(const char* prefix, const char* name, WM_LYT_APP_INFO* skin,
                            int32_t* cached_index)
{
    static WM_STYLE_SET default_style_set;
    if (name == nullptr || skin == nullptr)
        return &default_style_set;
    char buffer[2 * WM_SKIN_NAME_LIMIT + 2];
    const char* key = lookup_key(prefix, name, buffer, sizeof buffer);
    if (cached_index != nullptr && *cached_index >= 0 && size_t(*cached_index) < skin->style_sets.size()) {
        WM_STYLE_SET* cached = skin->style_sets[size_t(*cached_index)].get();
        if (cached->name != nullptr && std::strcmp(cached->name, key) == 0)
            return cached;
    }
    int32_t index = -1;
    WM_STYLE_SET* found = skin->find_style_set(key, &index);
    if (cached_index != nullptr)
        *cached_index = index;
    if (found == nullptr) {
        log_miss("style set", key);
        return &default_style_set;
    }
    return found;
}

WM_STYLE_SET* skin_style(const char* name)
{
    return get_style_set(nullptr, name, &wm_skin, nullptr);
}

int32_t get_skin_constant(const char* name, WM_LYT_APP_INFO* skin, int16_t* cached_index)
{
    if (name == nullptr || skin == nullptr)
        return 0;
    if (cached_index != nullptr && *cached_index >= 0 && size_t(*cached_index) < skin->constants.size()) {
        const WM_LYT_CONSTANT_INFO* cached = skin->constants[size_t(*cached_index)].get();
        if (cached->name != nullptr && std::strcmp(cached->name, name) == 0)
            return cached->value.get_int(PARAMETER_VALUE);
    }
    int32_t index = -1;
    const WM_LYT_CONSTANT_INFO* found = skin->find_constant(name, &index);
    if (found == nullptr) {
        log_miss("constant", name);
        return 0;
    }
    if (cached_index != nullptr)
        *cached_index = int16_t(index);
    return found->value.get_int(PARAMETER_VALUE);
}

IMAGE* get_skin_image(const char* name, int32_t* cached_index)
{
    static IMAGE empty_image;
    if (name == nullptr)
        return &empty_image;
    if (cached_index != nullptr && *cached_index >= 0 && size_t(*cached_index) < wm_skin.images.size()) {
        const WM_LYT_IMAGE_INFO* cached = wm_skin.images[size_t(*cached_index)].get();
        if (cached->image != nullptr && cached->name != nullptr && std::strcmp(cached->name, name) == 0)
            return cached->image;
    }
    int32_t index = -1;
    const WM_LYT_IMAGE_INFO* found = wm_skin.find_image(name, &index);
    if (cached_index != nullptr)
        *cached_index = index;
    if (found == nullptr || found->image == nullptr) {
        log_miss("image", name);
        return &empty_image;
    }
    return found->image;
}

uint32_t* get_skin_colour(const char* name)
{
    static uint32_t zero_colour;
    zero_colour = 0;  // a caller may have written through the answer
    WM_LYT_COLOUR_INFO* found = name != nullptr ? wm_skin.find_colour(name) : nullptr;
    if (found == nullptr) {
        log_miss("colour", name);
        return &zero_colour;
    }
    return &found->colour;
}

bool read_config_short_in(const FOLDER* folder, const CONFIG_FILE* config, const char* key, int16_t* field)
{
    if (folder == nullptr || config == nullptr || key == nullptr || field == nullptr)
        return false;
    CONFIG_FILE file(folder, config->file_name, false);
    int32_t number = 0;
    if (!file.get_int(key, &number))
        return false;
    *field = static_cast<int16_t>(number);
    return true;
}

bool write_config_int_in(int32_t value, const CONFIG_FILE* config, const FOLDER* folder, const char* key)
{
    if (folder == nullptr || config == nullptr || key == nullptr)
        return false;
    // A file of its own in that folder: the caller's file, its folder and
    // any cached pairs of it stay as they were.
    CONFIG_FILE file(folder, config->file_name, false);
    return file.set_int(key, value);
}

bool write_config_short(int16_t value, CONFIG_FILE* config, const char* key)
{
    if (config == nullptr || key == nullptr)
        return false;
    return config->set_int(key, value);
}

bool read_font_id(CONFIG_FILE* config, uint8_t* field)
{
    if (config == nullptr || field == nullptr)
        return false;
    int32_t number = 0;
    if (!config->get_int("font_id", &number))
        return false;
    *field = static_cast<uint8_t>(number);
    return true;
}
