#pragma once
// The font table: TrueType fonts addressed by a small id, opened with
// FreeType, each with a cache of rendered glyphs for up to 15 pixel sizes.
// Ids 0-22 are the built-in fonts loaded at start-up (10 is every image's
// default font); fonts loaded later get ids from 23 up.
//
// Nothing here is re-entrant: the table and its caches are process-wide.

#include <cstdint>

class FOLDER;
struct FT_FaceRec_;

constexpr int FONT_BUILT_IN_COUNT = 23;
constexpr int FONT_DEFAULT_ID = 10;
constexpr int FONT_SIZE_CACHE_COUNT = 15;
// Ids are signed bytes.
constexpr int FONT_MAX_ID = 127;
constexpr int FONT_NAME_SIZE = 128;
// What one glyph record adds to its cache's memory figure.
constexpr int32_t FONT_GLYPH_RECORD_BYTES = 20;

struct FONT_GLYPH {
    int16_t advance = 0;  // pixels
    int16_t left = 0;     // bitmap left bearing
    int16_t top = 0;      // from the baseline up to the first row
    int16_t width = 0;    // bitmap pixels per row
    int16_t rows = 0;
    int16_t pitch = 0;    // bytes per bitmap row
    // rows * pitch bytes of 8-bit coverage (one byte when empty); null while
    // not rendered.
    uint8_t* bitmap = nullptr;
    int16_t font_height = 0;      // the face's line height in font units
    int16_t font_descender = 0;   // font units, negative below the baseline
};

struct FONT_SIZE_CACHE {
    int16_t size_x;
    int16_t size_y;
    uint32_t last_render_time;  // tick count; 0: unused
    int32_t memory;             // bytes
    FONT_GLYPH* glyphs[256];    // by character code
};

struct FONT_ENTRY {
    char name[FONT_NAME_SIZE];  // display name, else the file name
    FT_FaceRec_* face;          // null: the slot is free
    uint8_t full_coverage;      // the coverage of a fully covered pixel
    // A glyph of the face could not be sized, loaded or rendered: the font
    // keeps its slot until unloaded but draws nothing.
    bool unusable;
    FONT_SIZE_CACHE size_caches[FONT_SIZE_CACHE_COUNT];
};

// The built-in fonts' file and display names, by id (0-22).
const char* built_in_font_file(int id);
const char* built_in_font_name(int id);

// Starts FreeType and loads the built-in fonts from $FONTDATA; a missing
// built-in font leaves its slot free.
void start_font_system();
// Writes the cache summary, unloads every font and releases FreeType.
// Nothing when the system was not started.
void shutdown_font_system();

// Loads a font file from the folder ($FONTDATA for null) under the id (-1:
// the first free id from 23 up). An id below 23 takes only its built-in
// font's file name. Returns the id, or -1 when the name does not fit the id,
// the file is missing or cannot be read as a font, the slot is in use, or the
// id is outside -1..127.
int load_font(const FOLDER* folder, const char* file_name, const char* display_name, int id);
// True for a slot holding a face that has not turned out unusable.
bool font_is_loaded(int id);
// Frees the face and every cached glyph of the font; -1 unloads every font.
void unload_font(int id);
// The display name, or null for a free slot.
const char* get_font_name(int id);

// Fills the holder with the glyph of the character at the pixel size. Codes
// 0-255 come from the font's size caches: the holder shares the cached
// bitmap, which stays the cache's. Codes above 255 are rendered on every
// call into a bitmap the caller owns and frees with release_glyph.
// A font that opened but whose glyph cannot be sized, loaded or rendered (a
// damaged skin font) is logged on "Image Class Debug" and marked unusable:
// the holder gets an empty glyph (no advance, no bitmap), now and for every
// later call. A free slot stops the program: callers check font_is_loaded
// first. Running out of memory stops the program.
void get_glyph(FONT_GLYPH* holder, uint32_t code, int font_id, int size_x, int size_y);
// Frees the bitmap of a glyph of a code above 255.
void release_glyph(FONT_GLYPH* holder);
