#pragma once
// The loaded skin: `load_skin` finds the skin's folder, fills the skin record
// and the image cache from the skin's cache file or from its text files,
// writes the cache file after a build, registers the skin's fonts and sets
// the screen's default font. Widgets then fetch what they need by name; every
// lookup answers a default for a name the skin lacks, never nothing.

#include <cstdint>

#include "ui/wm/skin_records.h"

class CONFIG_FILE;
class FOLDER;
class IMAGE;

// Called during a load with the caller's value; it must not touch the skin.
using WM_SKIN_PROGRESS = void (*)(int32_t value);

extern WM_LYT_APP_INFO wm_skin;
extern bool wm_skin_loaded;
extern char wm_current_skin_name[WM_SKIN_NAME_LIMIT + 1];
extern int32_t wm_font_size_modifier;  // 0 normal, 1 larger, 2 largest
extern int32_t wm_base_font_width;     // the skin's screen font before the modifier
extern int32_t wm_base_font_height;

// Told after a skin built from its text files has written its cache file
// (or was built where no cache is kept);
// the application records the skin (app.cfg: the skin's name = 1). Null:
// nothing is recorded.
extern bool (*wm_skin_built_hook)(const char* skin_name);

// The skins are looked for in the "skins" folder of $MYCUSTDATA (the user's
// copy), else of $MYAPPDATA (the installation), else of $SKINDATA (the
// installed skins' root the application registers when they lie elsewhere:
// a program run from its build folder). Whether a skin built from other
// than the user's copy writes its cache file there: the program's start-up
// turns it off, as it writes nothing into the installation.
extern bool wm_skin_cache_in_installed_skins;

// False when the name is empty, no skins root or no such skin exists (the
// skin loaded before is then untouched), or when a build from text finds
// the skin's files incomplete (the skin is then empty and not loaded).
bool load_skin(const char* skin_name, int32_t font_size_modifier, bool force_rebuild,
               WM_SKIN_PROGRESS progress, int32_t progress_value);
// Only the fonts of the skin (found as load_skin finds it), for a program
// without a window that still draws text by font name (the headless new
// game's logos): the skin record then holds those fonts and nothing else,
// and the skin counts as not loaded. False when the skin or a fonts folder
// is not found.
bool load_skin_fonts(const char* skin_name);
// The skin's folder in the "skins" folder of the root macro (or of
// "$APPDATA") holds defaults.cfg, constants, images, colours and
// style_sets/default.ss.
bool skin_files_exist(const char* root_macro, const char* skin_name);
// A font size enlarged by the modifier: 1 adds 1 below 13 and 2 from 13; 2
// adds 2 and 3. The default marker -1 stays.
int32_t modified_font_size(int32_t size, int32_t modifier);
void apply_font_size_modifier(int32_t modifier);

// The slot of the skin's font of that name; 255 when there is none.
uint8_t get_font_id_by_name(const char* name);
// The style set "prefix_name" (or "name" without a prefix); a valid cached
// index naming it answers at once, else the search corrects it. A miss gives
// the default style set.
WM_STYLE_SET* get_style_set(const char* prefix, const char* name, WM_LYT_APP_INFO* skin,
                            int32_t* cached_index);
// The constant's value as an integer; 0 for a miss (the cached index kept).
int32_t get_skin_constant(const char* name, WM_LYT_APP_INFO* skin, int16_t* cached_index);
// The loaded skin's style set of that name (the default style set for a miss
// or a null name): the one lookup of a style by name.
WM_STYLE_SET* skin_style(const char* name);
// The picture of the image record; an empty picture for a miss.
IMAGE* get_skin_image(const char* name, int32_t* cached_index);
// The colour of the record; a zero colour for a miss.
uint32_t* get_skin_colour(const char* name);

// Small settings helpers of the skin and preferences code; numbers are
// written as "%d". A missing key, file or argument answers false and leaves
// the field as it was.
//
// The key's integer, from the file of that name in the given folder, kept
// in 16 bits.
bool read_config_short_in(const FOLDER* folder, const CONFIG_FILE* config, const char* key, int16_t* field);
// The value under the key of the file of that name in the given folder;
// false when it did not reach the file.
bool write_config_int_in(int32_t value, const CONFIG_FILE* config, const FOLDER* folder, const char* key);
// The value under the key of the file itself.
bool write_config_short(int16_t value, CONFIG_FILE* config, const char* key);
// The integer of "font_id", kept in a byte.
bool read_font_id(CONFIG_FILE* config, uint8_t* field);
