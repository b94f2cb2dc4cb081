/*
 * Loads fonts through FreeType into a table indexed by font id and renders single characters to
 * 8-bit coverage bitmaps. start_font_system must run first, since load_font refuses to work
 * without the library. get_glyph picks one of the font's size caches, renders on a miss and copies
 * the record out; codes above 255 bypass the caches. A face that fails while rendering is marked
 * unusable and gives empty glyphs, whereas a missing face or lack of memory ends the program.
 */
#include "platform/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_BITMAP_H

#include <cstdlib>
#include <cstring>

#include "platform/data_file.h"
#include "platform/debug_stream.h"
#include "platform/fatal_error.h"
#include "platform/folder.h"
#include "platform/sys/pump.h"

namespace {

enum {
    FATAL_FONT_STARTUP = 33,
    FATAL_FONT_LOAD = 34,
    FATAL_FONT_MEMORY = 35,
    FATAL_FONT_RENDER = 37,
};

struct BUILT_IN_FONT {
    const char* file;
    const char* name;
};

// The position in this table is the font's id, and load_font refuses a built-in id with any other
// file name. Inserting a line in the middle renumbers the fonts after it.
const BUILT_IN_FONT built_in_fonts[FONT_BUILT_IN_COUNT] = {
    {"Achafexp.ttf", "Charming Font Expanded"},
    {"Achafita.ttf", "Charming Font Italic"},
    {"Achaflft.ttf", "Charming Font Left Leaning"},
    {"Achafont.ttf", "Charming Font"},
    {"Achafout.ttf", "Charming Font Outline"},
    {"Achafsex.ttf", "Charming Font Super Extended"},
    {"AdineKirnberg-Script.ttf", "Adine Kirnberg Script"},
    {"BabelSans-BoldOblique.ttf", "Babel Sans Bold Italic"},
    {"BabelSans-Bold.ttf", "Babel Sans Bold"},
    {"BabelSans-Oblique.ttf", "Babel Sans Italic"},
    {"BabelSans.ttf", "Babel Sans"},
    {"Impressed Metal.ttf", "Impressed Metal"},
    {"WeekdaysRomanSlant.ttf", "Weekdays Roman Slant"},
    {"whipsnap.ttf", "Shipper Snapper BRK"},
    {"ZendaEmbossed.ttf", "Zenda Embossed"},
    {"zenda.ttf", "Zenda"},
    {"ZenFraxFreestyleCondensed.ttf", "Zen Frax Freestyle Condensed"},
    {"ZenFrax.ttf", "Zen Frax"},
    {"zxspectr.ttf", "ZX Spectrum"},
    {"LinLibertine_Bd-4.1.0.ttf", "Libertine Bold"},
    {"LinLibertine_BI-4.0.5.ttf", "Libertine Bold Italic"},
    {"LinLibertine_It-4.0.6.ttf", "Libertine Italic"},
    {"LinLibertine_Re-4.4.1.ttf", "Libertine Regular"},
};

FT_Library library = nullptr;
// Grows with realloc, so a FONT_ENTRY pointer or reference must not be kept across a load_font
// call.
FONT_ENTRY* font_table = nullptr;
int font_count = 0;
bool started = false;
// Filled while the system shuts down, for its summary line.
int fonts_used = 0;
int32_t total_memory = 0;

template <typename... ARGS>
void font_debug(const char* format, ARGS... args)
{
    platform_debug_printf(DEBUG_IMAGE, format, args...);
}

// The memory is zeroed, so a new glyph record starts with a null bitmap. Ask for at least one
// byte: calloc may answer null for zero, which would end the program.
void* allocate_or_die(size_t bytes)
{
    void* memory = std::calloc(1, bytes);
    if (!memory)
        fatal_error(FATAL_FONT_MEMORY);
    return memory;
}

uint32_t previous_render_time = 0;

// The tick count of a render. Within one millisecond many glyphs of many
// sizes are rendered; equal times would make the least recently rendered
// size a matter of cache order, so each render counts at least one tick
// after the one before. 0 means an unused cache and is never given.
uint32_t render_time()
{
    uint32_t now = get_tick_count();
    // With 500 given last and the clock still at 500, the result is 501, then 502. The signed
    // difference also holds when the clock wraps: after 0xFFFFFFFF a tick of 5 is 6 ahead and is
    // taken as it is.
    if (int32_t(now - previous_render_time) <= 0)
        now = previous_render_time + 1;
    if (now == 0)
        now = 1;
    previous_render_time = now;
    return now;
}

// Releases the bitmaps and marks the cache unused. With keep_records the glyph records stay
// allocated with a null bitmap, ready for another size; without it they are freed and their
// pointers cleared.
void free_cache(FONT_SIZE_CACHE* cache, bool keep_records)
{
    for (FONT_GLYPH*& glyph : cache->glyphs) {
        if (!glyph)
            continue;
        std::free(glyph->bitmap);
        glyph->bitmap = nullptr;
        if (!keep_records) {
            std::free(glyph);
            glyph = nullptr;
        }
    }
    cache->memory = 0;
    cache->last_render_time = 0;
}

[[noreturn]] void render_failure(uint32_t code, int error)
{
    font_debug("  render for '%c' failed with code 0x%2X\n", int(code & 0xFF), unsigned(error));
    fatal_error(FATAL_FONT_RENDER);
}

// The font opened, so the file is outside data that is damaged where the
// open did not look (a skin's font): it costs the skin that font, not the
// program.
void give_up_font(FONT_ENTRY* entry, uint32_t code, const char* step, int error)
{
    font_debug("  render for '%c' failed with code 0x%2X\n", int(code & 0xFF), unsigned(error));
    font_debug("Font %d (%s) could not %s a glyph and draws nothing from now on\n", int(entry - font_table),
               entry->name, step);
    entry->unusable = true;
}

// Renders the character into the record: the metrics, a bitmap of its own
// and the face's line metrics. Returns the bitmap's size in bytes, or -1 when
// the face failed (the font is then unusable and the record left empty).
int32_t render_glyph(FONT_GLYPH* glyph, uint32_t code, FONT_ENTRY* entry, int size_x, int size_y)
{
    FT_Face face = entry->face;
    if (!face)
        render_failure(code, FATAL_FONT_MEMORY);
    // FreeType takes unsigned sizes; a size below 1 would wrap to a huge one.
    const FT_UInt pixel_x = FT_UInt(size_x < 1 ? 1 : size_x);
    const FT_UInt pixel_y = FT_UInt(size_y < 1 ? 1 : size_y);
    FT_Error error = FT_Set_Pixel_Sizes(face, pixel_x, pixel_y);
    if (error != 0) {
        give_up_font(entry, code, "size", error);
        return -1;
    }
    // Without a character map the code itself serves as the glyph index.
    const FT_UInt index = face->charmap ? FT_Get_Char_Index(face, code) : FT_UInt(code);
    error = FT_Load_Glyph(face, index, FT_LOAD_DEFAULT);
    if (error == 0)
        error = FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL);
    if (error != 0) {
        give_up_font(entry, code, "render", error);
        return -1;
    }

    FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap* source = &slot->bitmap;
    // Embedded bitmaps may come as one bit per pixel; the drawing code wants
    // 8-bit coverage with 255 for a fully covered pixel.
    FT_Bitmap converted;
    FT_Bitmap_Init(&converted);
    int levels = 256;
    if (source->pixel_mode != FT_PIXEL_MODE_GRAY || source->pitch < 0) {
        error = FT_Bitmap_Convert(library, source, &converted, 1);
        if (error != 0) {
            FT_Bitmap_Done(library, &converted);
            give_up_font(entry, code, "render", error);
            return -1;
        }
        source = &converted;
        levels = converted.num_grays > 1 ? converted.num_grays : 2;
    } else if (source->num_grays > 1) {
        levels = source->num_grays;
    }

    // FreeType gives the advance in 64ths of a pixel: 640 becomes 10.
    glyph->advance = int16_t(slot->advance.x >> 6);
    glyph->left = int16_t(slot->bitmap_left);
    glyph->top = int16_t(slot->bitmap_top);
    glyph->width = int16_t(source->width);
    glyph->rows = int16_t(source->rows);
    glyph->pitch = int16_t(source->pitch < 0 ? -source->pitch : source->pitch);
    const size_t bytes = size_t(glyph->rows) * size_t(glyph->pitch);
    // A blank character such as a space has no pixels but still gets one byte, because a non-null
    // bitmap is what tells get_glyph that the glyph has been rendered.
    glyph->bitmap = static_cast<uint8_t*>(allocate_or_die(bytes ? bytes : 1));
    if (glyph->width != 0 && glyph->rows != 0) {
        std::memcpy(glyph->bitmap, source->buffer, bytes);
        if (levels != 256) {
            // Stretches the levels to 0..255: with 2 levels a 1 becomes 255, with 4 a 2 becomes 2
            // * 255 / 3 = 170.
            for (size_t i = 0; i < bytes; ++i)
                glyph->bitmap[i] = uint8_t(glyph->bitmap[i] * 255 / (levels - 1));
        }
    }
    FT_Bitmap_Done(library, &converted);
    glyph->font_height = int16_t(face->height);
    glyph->font_descender = int16_t(face->descender);
    return int32_t(bytes ? bytes : 1);
}

// The cache for the size: the one holding it, else the unused or least
// recently rendered one.
int choose_cache(const FONT_ENTRY* entry, int size_x, int size_y)
{
    for (int i = 0; i < FONT_SIZE_CACHE_COUNT; ++i) {
        const FONT_SIZE_CACHE& cache = entry->size_caches[i];
        // The time is tested because an unused cache may still carry a size from before, with no
        // bitmaps behind it.
        if (cache.last_render_time != 0 && cache.size_x == size_x && cache.size_y == size_y)
            return i;
    }
    // Time 0 is below every real render time, so an unused cache wins without a case of its own:
    // times 7, 0, 9 give index 1.
    int oldest = 0;
    for (int i = 1; i < FONT_SIZE_CACHE_COUNT; ++i) {
        if (entry->size_caches[i].last_render_time < entry->size_caches[oldest].last_render_time)
            oldest = i;
    }
    return oldest;
}

}  // namespace

const char* built_in_font_file(int id)
{
    return id >= 0 && id < FONT_BUILT_IN_COUNT ? built_in_fonts[id].file : nullptr;
}

const char* built_in_font_name(int id)
{
    return id >= 0 && id < FONT_BUILT_IN_COUNT ? built_in_fonts[id].name : nullptr;
}

void start_font_system()
{
    if (started)
        return;
    if (!library && FT_Init_FreeType(&library) != 0)
        fatal_error(FATAL_FONT_STARTUP);
    // The results are not looked at: a built-in font that cannot be loaded leaves its slot without
    // a face and the start goes on.
    for (int id = 0; id < FONT_BUILT_IN_COUNT; ++id)
        load_font(nullptr, built_in_fonts[id].file, built_in_fonts[id].name, id);
    started = true;
}

// Gives back the id used, or -1 when nothing was loaded. An id of -1 asks for a free slot; one
// that already has a face is refused, so unload a font before replacing it.
int load_font(const FOLDER* folder, const char* file_name, const char* display_name, int id)
{
    if (!library || !file_name || !*file_name || id < -1 || id > FONT_MAX_ID)
        return -1;
    if (id == -1) {
        // Starts with the slot after the last one, then prefers the first emptied slot above the
        // built-in range, so repeated loading and unloading does not use up the ids.
        id = font_count > FONT_BUILT_IN_COUNT ? font_count : FONT_BUILT_IN_COUNT;
        for (int i = FONT_BUILT_IN_COUNT; i < font_count; ++i) {
            if (!font_table[i].face) {
                id = i;
                break;
            }
        }
        if (id > FONT_MAX_ID) {
            font_debug("Font table full: %s not loaded\n", file_name);
            return -1;
        }
    }
    if (id < FONT_BUILT_IN_COUNT && std::strcmp(file_name, built_in_fonts[id].file) != 0)
        return -1;

    FOLDER font_folder;
    if (folder)
        font_folder.copy_path(folder);
    else
        font_folder.set_path("$FONTDATA");
    // Opened only to see whether the file is there, so that a missing file and an unreadable font
    // log different messages; FreeType opens the path itself.
    DATA_FILE* file = open_data_file(&font_folder, file_name, DATA_FILE_READ, 0);
    if (!file) {
        font_debug("Font file not found: %s\n", font_folder.get_file_path(file_name));
        return -1;
    }
    close_data_file(&file);

    if (id < font_count && font_table[id].face)
        return -1;
    if (id >= font_count) {
        void* grown = std::realloc(font_table, sizeof(FONT_ENTRY) * size_t(id + 1));
        if (!grown)
            fatal_error(FATAL_FONT_MEMORY);
        font_table = static_cast<FONT_ENTRY*>(grown);
        // Every new slot up to id is zeroed: no face, no glyphs and render times of 0, so slots
        // skipped over read as empty.
        std::memset(font_table + font_count, 0, sizeof(FONT_ENTRY) * size_t(id + 1 - font_count));
        font_count = id + 1;
    }

    // A font file from a skin is outside data: one FreeType cannot read costs
    // the skin that font, not the program.
    FT_Face face = nullptr;
    if (FT_New_Face(library, font_folder.get_file_path(file_name), 0, &face) != 0) {
        font_debug("Unable to load font from disk: %s\n", font_folder.get_file_path(file_name));
        return -1;
    }
    FONT_ENTRY& entry = font_table[id];
    entry.face = face;
    entry.full_coverage = 255;
    entry.unusable = false;
    const char* name = display_name ? display_name : file_name;
    std::strncpy(entry.name, name, FONT_NAME_SIZE - 1);
    entry.name[FONT_NAME_SIZE - 1] = '\0';
    return id;
}

namespace {

FONT_ENTRY* font_with_face(int id)
{
    return font_table && id >= 0 && id < font_count && font_table[id].face ? &font_table[id] : nullptr;
}

}  // namespace

bool font_is_loaded(int id)
{
    const FONT_ENTRY* entry = font_with_face(id);
    return entry && !entry->unusable;
}

// The name is stored in the table, so the pointer lasts only until the table grows or is freed.
const char* get_font_name(int id)
{
    const FONT_ENTRY* entry = font_with_face(id);
    return entry ? entry->name : nullptr;
}

void unload_font(int id)
{
    if (id == -1) {
        for (int i = 0; i < font_count; ++i)
            unload_font(i);
        return;
    }
    if (id < 0 || id >= font_count)
        return;
    FONT_ENTRY& entry = font_table[id];
    if (entry.face) {
        FT_Done_Face(entry.face);
        entry.face = nullptr;
    }
    entry.unusable = false;
    int used = 0;
    int32_t memory = 0;
    for (FONT_SIZE_CACHE& cache : entry.size_caches) {
        // Time and memory are read before free_cache, which sets both to 0.
        if (cache.last_render_time != 0)
            ++used;
        memory += cache.memory;
        free_cache(&cache, false);
    }
    if (memory != 0) {
        ++fonts_used;
        total_memory += memory;
        font_debug("FONT - id: %d Used cache entries: %d out of %d Total memory used: %d bytes\n", id,
                   used, FONT_SIZE_CACHE_COUNT, memory);
    }
}

void shutdown_font_system()
{
    if (!started)
        return;
    font_debug("Shutting down font system:\n");
    fonts_used = 0;
    total_memory = 0;
    // The faces belong to the library, so they are closed while it is still open and the table
    // that lists them still exists.
    unload_font(-1);
    font_debug("Summary: Fonts used: %d Total memory used: %d bytes\n", fonts_used, total_memory);
    std::free(font_table);
    font_table = nullptr;
    font_count = 0;
    FT_Done_FreeType(library);
    library = nullptr;
    started = false;
}

// For a code up to 255 holder->bitmap is the cache's own: the caller must not free it, and it
// lasts until that cache takes another size or the font is unloaded. For a higher code the bitmap
// belongs to the holder and is freed through release_glyph.
void get_glyph(FONT_GLYPH* holder, uint32_t code, int font_id, int requested_x, int requested_y)
{
    // The caches keep 16-bit sizes; the same value serves the key and the render.
    const int size_x = int16_t(requested_x);
    const int size_y = int16_t(requested_y);
    FONT_ENTRY* entry = font_with_face(font_id);
    if (!entry)
        render_failure(code, FATAL_FONT_MEMORY);
    *holder = FONT_GLYPH{};
    if (entry->unusable)
        return;
    if (code > 255) {
        render_glyph(holder, code, entry, size_x, size_y);
        return;
    }

    const int index = choose_cache(entry, size_x, size_y);
    FONT_SIZE_CACHE& cache = entry->size_caches[index];
    FONT_GLYPH*& glyph = cache.glyphs[code];
    if (!glyph) {
        glyph = static_cast<FONT_GLYPH*>(allocate_or_die(sizeof(FONT_GLYPH)));
        cache.memory += FONT_GLYPH_RECORD_BYTES;
    }
    if (cache.last_render_time != 0 && (cache.size_x != size_x || cache.size_y != size_y)) {
        font_debug("WARNING: Reusing font cache %d: id=%d x=%d y=%d\n", index, font_id, size_x, size_y);
        // The records are kept because glyph already refers to one in this cache; clearing them
        // would leave it null for the bitmap test below.
        free_cache(&cache, true);
    }
    cache.size_x = int16_t(size_x);
    cache.size_y = int16_t(size_y);
    if (cache.last_render_time == 0)
        font_debug("Allocating font cache %d: id=%d x=%d y=%d\n", index, font_id, size_x, size_y);
    // A hit skips this block and leaves the time alone, so the time tells when a cache last
    // rendered, not when it was last used.
    if (!glyph->bitmap) {
        const int32_t bytes = render_glyph(glyph, code, entry, size_x, size_y);
        if (bytes < 0) {
            *glyph = FONT_GLYPH{};
            return;
        }
        cache.memory += bytes;
        cache.last_render_time = render_time();
    }
    *holder = *glyph;
}

// Only for a bitmap from a code above 255; freeing a cached one would leave the cache pointing at
// released memory. An empty holder or a second call does nothing.
void release_glyph(FONT_GLYPH* holder)
{
    std::free(holder->bitmap);
    holder->bitmap = nullptr;
}
