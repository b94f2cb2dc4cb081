/*
 * Reads and writes the records of a window manager skin: fonts, colours, pictures, constants,
 * style sets, and the areas, pages, dialogs and nested objects that use them. Reading accepts file
 * versions from 0 to WM_SKIN_FILE_VERSION, while writing uses the newest layout. The version and
 * the root record travel through the global wm_lyt_context, which the root sets for the length of
 * a read or write and the nested records consult. Links between records are stored as table
 * indexes. They become pointers once all tables are in, and only then are the tables sorted by
 * name, since sorting changes the indexes.
 */
#include "ui/wm/skin_records.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <type_traits>

#include "platform/folder.h"
#include "platform/font.h"
#include "platform/image.h"
#include "ui/wm/frames.h"
#include "ui/wm/image_cache.h"

// Shared by the nested readers and writers, which take no version or root argument of their own.
// Change it through WM_LYT_CONTEXT_SCOPE so that the earlier values come back.
WM_LYT_CONTEXT wm_lyt_context;

namespace {

// Texts that are not names (an object's texts, a dialog's title) are bounded
// by the bytes left and by this.
constexpr uint32_t other_text_limit = 1u << 20;
// Objects nest; a damaged file must not nest them deeper than the stack.
constexpr int object_depth_limit = 64;
// Counts the read_children calls now in progress. It is back at zero when the outermost one
// returns, whether that succeeded or failed.
int object_depth = 0;

// Least stored sizes of one record, to bound a table's count by what is left.
constexpr int32_t least_style_set_size = 2060;
constexpr int32_t least_named_record_size = 8;
constexpr int32_t least_constant_size = 5;
constexpr int32_t least_area_size = 20;
constexpr int32_t least_page_size = 16;
constexpr int32_t least_dialog_size = 20;
constexpr int32_t least_object_size = 16;

// The target must hold WM_LYT_FOLDER_SIZE bytes. A longer text is cut and still ends in a zero.
void set_folder_text(char* folder, const char* text)
{
    std::snprintf(folder, WM_LYT_FOLDER_SIZE, "%s", text);
}

// Folder fields of fonts and pictures: 2048 raw bytes from version 16, a
// folder record from 10 to 15, nothing before (the default stays).
bool read_record_folder(DATA_DEVICE* device, char* folder, int32_t version)
{
    // For versions below 10 nothing is consumed and the folder is untouched, so callers reset the
    // record first to have the default in place.
    if (version >= 16) {
        if (!read_chars(device, reinterpret_cast<uint8_t*>(folder), WM_LYT_FOLDER_SIZE))
            return false;
        // The raw bytes may fill the whole field without a terminator, so one is forced before the
        // text is checked as a string.
        folder[WM_LYT_FOLDER_SIZE - 1] = '\0';
        // An unusable folder fails the whole read and marks the device, instead of leaving a
        // record that points to a bad place.
        if (!skin_folder_text_usable(folder)) {
            device->error = 1;
            return false;
        }
        return true;
    }
    if (version >= 10) {
        FOLDER stored;
        if (!stored.get_from_data_device(device)) {
            device->error = 1;
            return false;
        }
        set_folder_text(folder, stored.get_macro_path(nullptr));
    }
    return true;
}

// Writes the form that read_record_folder expects from version 16 on: the full field, however
// short the text is.
bool write_record_folder(DATA_DEVICE* device, const char* folder)
{
    // Zeroed so that the bytes after the text are the same in each write and nothing left on the
    // stack reaches the file.
    char bytes[WM_LYT_FOLDER_SIZE] = {};
    std::snprintf(bytes, sizeof bytes, "%s", folder);
    return write_chars(device, reinterpret_cast<const uint8_t*>(bytes), sizeof bytes);
}

// Assembles the value byte by byte, so the result doesn't depend on the machine's byte order.
// Without swap the first byte is the lowest: 2, 1, 0, 0, 0, 0, 0, 0 gives 0x102. With swap the
// last byte is the lowest. The target is not touched when the read fails.
bool read_u64(DATA_DEVICE* device, uint64_t* value)
{
    uint8_t bytes[8];
    if (!read_chars(device, bytes, 8))
        return false;
    uint64_t result = 0;
    for (int i = 0; i < 8; ++i)
        result |= uint64_t(bytes[device->swap ? 7 - i : i]) << (8 * i);
    *value = result;
    return true;
}

// Mirrors read_u64 with the same swap rule, so a value written and read under one swap setting
// comes back unchanged.
bool write_u64(DATA_DEVICE* device, uint64_t value)
{
    uint8_t bytes[8];
    for (int i = 0; i < 8; ++i)
        bytes[device->swap ? 7 - i : i] = uint8_t(value >> (8 * i));
    return write_chars(device, bytes, 8);
}

// The field order is the file layout and must match write_group. A failure part way leaves the
// earlier fields already changed.
bool read_group(DATA_DEVICE* device, WM_LYT_GROUP* group)
{
    return read_ushort(device, &group->flags) && read_long(device, &group->value_1) &&
           read_long(device, &group->value_2) && read_char(device, &group->value_3);
}

bool write_group(DATA_DEVICE* device, const WM_LYT_GROUP& group)
{
    return write_ushort(device, group.flags) && write_long(device, group.value_1) &&
           write_long(device, group.value_2) && write_char(device, group.value_3);
}

// Older files kept only four switches of a group.
bool read_old_group_flags(DATA_DEVICE* device, WM_LYT_GROUP* group)
{
    uint8_t b[4];
    if (!read_chars(device, b, 4))
        return false;
    // Any non-zero byte counts as on. Bytes 1, 0, 1, 0 give 0x10 | 0x1 = 0x11. The other values of
    // the group keep what reset() gave them.
    group->flags = uint16_t((b[0] ? 0x10 : 0) | (b[1] ? 0x20 : 0) | (b[2] ? 0x1 : 0) | (b[3] ? 0x2 : 0));
    return true;
}

// Compares addresses, not names, so records with equal names stay distinct. Null and a record
// outside the table both give -1, which at_index turns back into null.
template <typename RECORD>
int32_t index_of(const std::vector<std::unique_ptr<RECORD>>& table, const RECORD* record)
{
    if (record == nullptr)
        return -1;
    for (size_t i = 0; i < table.size(); ++i)
        if (table[i].get() == record)
            return int32_t(i);
    return -1;
}

// Indexes come from the file, so an index below zero or past the end gives null instead of being
// trusted.
template <typename RECORD>
RECORD* at_index(const std::vector<std::unique_ptr<RECORD>>& table, int32_t index)
{
    return index >= 0 && size_t(index) < table.size() ? table[index].get() : nullptr;
}

// Replaces the table with a stored count followed by that many records. On failure the table keeps
// what was read so far, including the record that failed.
template <typename RECORD>
bool read_counted(DATA_DEVICE* device, std::vector<std::unique_ptr<RECORD>>* table,
                  int32_t least_size)
{
    table->clear();
    int32_t count = 0;
    if (!read_skin_table_count(device, &count, least_size))
        return false;
    for (int32_t i = 0; i < count; ++i) {
        auto* record = new (std::nothrow) RECORD;
        if (record == nullptr)
            return false;
        // The table owns the record before it is read, so a failed read needs no cleanup here.
        table->emplace_back(record);
        if (!record->get_from_data_device(device))
            return false;
    }
    return true;
}

// Writes the table in its present order. Indexes written elsewhere in the same file refer to this
// order, so the table must not be sorted or changed between those writes and this one.
template <typename RECORD>
bool write_counted(DATA_DEVICE* device, const std::vector<std::unique_ptr<RECORD>>& table)
{
    if (!write_long(device, int32_t(table.size())))
        return false;
    for (const auto& record : table)
        if (!record->put_to_data_device(device))
            return false;
    return true;
}

// Must order names exactly as binary_search does, or lookups would miss records that are there.
template <typename RECORD>
bool name_less(const std::unique_ptr<RECORD>& a, const std::unique_ptr<RECORD>& b)
{
    return wm_compare_skin_names(a->name, b->name) < 0;
}

// Needs a table sorted with name_less. Among records with equal names it returns whichever the
// halving meets first, not necessarily the first one.
template <typename RECORD>
RECORD* binary_search(const std::vector<std::unique_ptr<RECORD>>& table, const char* name,
                      int32_t* index)
{
    // With names A, C, E and the key D, the middle is C, low becomes 2, the middle is E, high
    // becomes 1 and the loop ends without a match. An empty table starts with high at -1 and skips
    // the loop.
    int32_t low = 0, high = int32_t(table.size()) - 1;
    while (low <= high) {
        const int32_t middle = low + (high - low) / 2;
        const int order = wm_compare_skin_names(table[middle]->name, name);
        if (order == 0) {
            if (index != nullptr)
                *index = middle;
            return table[middle].get();
        }
        if (order < 0)
            low = middle + 1;
        else
            high = middle - 1;
    }
    if (index != nullptr)
        *index = -1;
    return nullptr;
}

// The new record goes to the end, whatever its name, so the table may be out of order until sort()
// runs and the find methods can't be relied on before that. The pointer stays valid through later
// additions and sorting, because the table holds pointers to the records.
template <typename RECORD>
RECORD* append_named(std::vector<std::unique_ptr<RECORD>>* table, const char* name_format)
{
    auto* record = new (std::nothrow) RECORD;
    if (record == nullptr)
        return nullptr;
    table->emplace_back(record);
    if (record->name == nullptr) {
        char name[20];
        // The number is the table's size after adding, so the first font becomes "Font 1".
        std::snprintf(name, sizeof name, name_format, int(table->size()));
        record->set_name(name);
    }
    return record;
}

void free_text(char** text)
{
    std::free(*text);
    *text = nullptr;
}

}  // namespace

// ---------------------------------------------------------------------------

WM_LYT_CONTEXT_SCOPE::WM_LYT_CONTEXT_SCOPE(int32_t version, WM_LYT_APP_INFO* app)
    : saved(wm_lyt_context)
{
    // The old context was copied into saved before this point. Scopes can therefore nest, each
    // restoring what it found.
    wm_lyt_context.version = version;
    wm_lyt_context.app = app;
}

WM_LYT_CONTEXT_SCOPE::~WM_LYT_CONTEXT_SCOPE()
{
    wm_lyt_context = saved;
}

// Compares bytes as unsigned values, so case matters and bytes above 127 sort after ASCII. Null
// counts as an empty name, and a name sorts after its own prefix: "ab" comes after "a".
int wm_compare_skin_names(const char* a, const char* b)
{
    const auto* x = reinterpret_cast<const unsigned char*>(a != nullptr ? a : "");
    const auto* y = reinterpret_cast<const unsigned char*>(b != nullptr ? b : "");
    while (*x != 0 && *x == *y) {
        ++x;
        ++y;
    }
    return int(*x) - int(*y);
}

// Checks a stored count before anything is allocated for it. On a refused count the device is
// marked as failed and the count is zero, so a caller's loop has nothing to do.
bool read_skin_table_count(DATA_DEVICE* device, int32_t* count, int32_t least_record_size)
{
    if (!read_long(device, count))
        return false;
    // The product is taken in 64 bits so that a huge count can't wrap round and pass. With records
    // of at least 20 bytes, a count of 100 needs 2000 bytes, so it is refused when 1999 are left.
    if (*count < 0 || *count > WM_SKIN_TABLE_LIMIT ||
        int64_t(*count) * least_record_size > int64_t(device->remaining())) {
        device->error = 1;
        *count = 0;
        return false;
    }
    return true;
}

// ---- Fonts ------------------------------------------------------------------------

WM_LYT_FONT_INFO::WM_LYT_FONT_INFO()
{
    set_folder_text(folder, "$DATA/fonts");
}

WM_LYT_FONT_INFO::~WM_LYT_FONT_INFO()
{
    // Gives the font slot back. The name is freed separately because reset() keeps it.
    reset();
    free_text(&name);
}

// Unloads the font and returns to the default folder, but leaves the name alone. The value 255
// stands for no slot.
void WM_LYT_FONT_INFO::reset()
{
    if (font_slot != 255)
        unload_font(font_slot);
    font_slot = 255;
    set_folder_text(folder, "$DATA/fonts");
    free_text(&file_name);
}

// Loads the font into its earlier slot when it has one, and otherwise lets load_font choose
// through -1. With no file name or an unusable folder it returns without touching font_slot.
void WM_LYT_FONT_INFO::load()
{
    if (file_name == nullptr || !skin_folder_text_usable(folder))
        return;
    FOLDER place;
    place.set_path(folder);
    const int asked = font_slot == 255 ? -1 : font_slot;
    int slot = load_font(&place, file_name, name, asked);
    // The wanted slot could not be had, so a second try accepts any. Without an earlier wish the
    // first try already asked for any slot, and repeating it would be pointless.
    if (slot < 0 && asked != -1)
        slot = load_font(&place, file_name, name, -1);
    font_slot = slot < 0 ? 255 : uint8_t(slot);
}

// Reads the record and loads its font at once. A font that won't load isn't a read error: the
// record stays in the table with slot 255.
bool WM_LYT_FONT_INFO::get_from_data_device(DATA_DEVICE* device)
{
    // Must come before the new fields are read: it unloads the font held under the old slot number
    // and puts back the default folder, which files before version 10 don't store.
    reset();
    const int32_t version = wm_lyt_context.version;
    if (!get_string_from_data_device(device, &name, WM_SKIN_NAME_LIMIT) ||
        !get_string_from_data_device(device, &file_name, WM_SKIN_NAME_LIMIT) ||
        !read_record_folder(device, folder, version))
        return false;
    uint8_t slot = 255;
    if (version >= 14 && !read_char(device, &slot))
        return false;
    // Kept as a wish for load(), which replaces it with the slot really obtained, or with 255.
    font_slot = slot;
    load();
    return true;
}

// Writes the slot too, so that the next load asks for the same one.
bool WM_LYT_FONT_INFO::put_to_data_device(DATA_DEVICE* device)
{
    return put_string_to_data_device(device, name) && put_string_to_data_device(device, file_name) &&
           write_record_folder(device, folder) && write_char(device, font_slot);
}

// ---- Colours ----------------------------------------------------------------------

WM_LYT_COLOUR_INFO::~WM_LYT_COLOUR_INFO()
{
    free_text(&name);
}

bool WM_LYT_COLOUR_INFO::get_from_data_device(DATA_DEVICE* device)
{
    return get_string_from_data_device(device, &name, WM_SKIN_NAME_LIMIT) && read_ulong(device, &colour);
}

bool WM_LYT_COLOUR_INFO::put_to_data_device(DATA_DEVICE* device)
{
    return put_string_to_data_device(device, name) && write_ulong(device, colour);
}

// ---- Pictures ---------------------------------------------------------------------

WM_LYT_IMAGE_INFO::WM_LYT_IMAGE_INFO()
{
    set_folder_text(folder, "$DATA/images");
}

WM_LYT_IMAGE_INFO::~WM_LYT_IMAGE_INFO()
{
    reset();
    free_text(&name);
}

// Gives the picture back to the cache and restores the default folder. The name survives, as it
// does for a font record.
void WM_LYT_IMAGE_INFO::reset()
{
    if (image != nullptr)
        image_cache.release(image);
    image = nullptr;
    set_folder_text(folder, "$DATA/images");
    free_text(&file_name);
}

// As with fonts, the reset comes first so that the old picture is released and files before
// version 10 end up with the default folder.
bool WM_LYT_IMAGE_INFO::get_from_data_device(DATA_DEVICE* device)
{
    reset();
    if (!get_string_from_data_device(device, &name, WM_SKIN_NAME_LIMIT) ||
        !get_string_from_data_device(device, &file_name, WM_SKIN_NAME_LIMIT) ||
        !read_record_folder(device, folder, wm_lyt_context.version))
        return false;
    // The result is stored without a check, so a picture the cache can't deliver doesn't fail the
    // read of the skin.
    if (file_name != nullptr)
        image = image_cache.get_image(folder, file_name, 0);
    return true;
}

bool WM_LYT_IMAGE_INFO::put_to_data_device(DATA_DEVICE* device)
{
    return put_string_to_data_device(device, name) && put_string_to_data_device(device, file_name) &&
           write_record_folder(device, folder);
}

// ---- Constants --------------------------------------------------------------------

WM_LYT_CONSTANT_INFO::~WM_LYT_CONSTANT_INFO()
{
    free_text(&name);
}

// From version 17 on the value is a full parameter that reads itself; before that it is one 32-bit
// number.
bool WM_LYT_CONSTANT_INFO::get_from_data_device(DATA_DEVICE* device)
{
    if (!get_string_from_data_device(device, &name, WM_SKIN_NAME_LIMIT))
        return false;
    if (wm_lyt_context.version >= 17)
        return value.get_from_data_device(device);
    int32_t number = 0;
    if (!read_long(device, &number))
        return false;
    // Old files kept a plain number, which now reads as a text constant.
    value.set_type(PARAMETER_STRING);
    // The type is set first and the number is then stored into it, so 12 in an old file becomes a
    // text parameter given the number 12.
    value.set_int(PARAMETER_VALUE, number);
    return true;
}

bool WM_LYT_CONSTANT_INFO::put_to_data_device(DATA_DEVICE* device)
{
    return put_string_to_data_device(device, name) && value.put_to_data_device(device);
}

// ---- Objects ------------------------------------------------------------------------

namespace {

// Object types of the oldest files: 2 and 4 became 2 and 8, the rest 16.
uint64_t old_object_type(int32_t stored)
{
    return stored == 2 ? 2 : stored == 4 ? 8 : 16;
}

// Older files kept these choices as a 32-bit number counted from zero: 0 becomes 1, 1 becomes 2
// and anything else becomes 3.
bool read_old_choice(DATA_DEVICE* device, uint8_t* value)
{
    int32_t stored = 0;
    if (!read_long(device, &stored))
        return false;
    *value = stored == 0 ? 1 : stored == 1 ? 2 : 3;
    return true;
}

// One old switch and the bits it turns on in a style's two flag words. A zero means that the
// switch has no effect on that word.
struct FLAG_MAP {
    uint32_t old_bit;
    uint32_t ssf;
    uint32_t ssef;
};

// Old button flags F: bit 9 depends on the shading and is handled apart.
constexpr FLAG_MAP button_flag_map[] = {
    {1u << 0, 0x40, 0},      {1u << 1, 0x80, 0},      {1u << 4, 0, 0x4},
    {1u << 5, 0, 0x8},       {1u << 6, 0, 0x10},      {1u << 7, 0, 0x20},
    {1u << 8, 0x20, 0},      {1u << 10, 0x8, 0},      {1u << 11, 0x10, 0},
    {1u << 12, 0x1, 0},      {1u << 13, 0x400, 0},    {1u << 14, 0x800, 0},
    {1u << 15, 0x2000, 0},   {1u << 16, 0x4000, 0},   {1u << 17, 0x8000, 0},
    {1u << 18, 0x10000, 0},  {1u << 19, 0x20000, 0},  {1u << 20, 0x40000, 0},
    {1u << 21, 0x80000, 0},
};

// Old label flags G.
constexpr FLAG_MAP label_flag_map[] = {
    {1u << 0, 0x3, 0},      {1u << 1, 0x5, 0},      {1u << 2, 0x40, 0},
    {1u << 3, 0x80, 0},     {1u << 6, 0x20, 0},     {1u << 7, 0x8, 0},
    {1u << 8, 0x10, 0},     {1u << 9, 0x400, 0},    {1u << 10, 0x800, 0},
    {1u << 11, 0x2000, 0},  {1u << 12, 0x4000, 0},  {1u << 13, 0x8000, 0},
    {1u << 14, 0x10000, 0}, {1u << 15, 0x20000, 0},
};

// Only ever adds bits, so the caller clears both flag words first. With the button map, old flags
// 0x11 have bits 0 and 4 set, giving 0x40 in ssf_flags and 0x4 in ssef_flags. Old bits that aren't
// in the map are dropped.
template <size_t N>
void apply_flag_map(const FLAG_MAP (&map)[N], uint32_t old_flags, WM_STYLE_SET* style)
{
    for (const FLAG_MAP& entry : map) {
        if (old_flags & entry.old_bit) {
            style->ssf_flags |= entry.ssf;
            style->ssef_flags |= entry.ssef;
        }
    }
}

// In the old layout these fields exist from version 6 on; callers check the version first.
bool read_font_fields(DATA_DEVICE* device, WM_STYLE_SET* style)
{
    return read_char(device, &style->font_id) && read_short(device, &style->font_x_sz) &&
           read_short(device, &style->font_y_sz);
}

// An old picture base name: at most 255 bytes are kept, the rest skipped.
bool read_old_picture_name(DATA_DEVICE* device, WM_STYLE_SET* style)
{
    uint32_t length = 0;
    if (!read_ulong(device, &length))
        return false;
    // Checked before the length is used, so that the later seek can't go past the end of the data.
    if (int64_t(length) > int64_t(device->remaining())) {
        device->error = 1;
        return false;
    }
    // One byte longer than the most that is kept and zeroed, so the text always ends in a zero.
    char text[WM_SKIN_NAME_LIMIT + 1] = {};
    const int32_t kept = int32_t(std::min<uint32_t>(length, WM_SKIN_NAME_LIMIT));
    if (!read_chars(device, reinterpret_cast<uint8_t*>(text), kept))
        return false;
    // The rest must be skipped, or the next field would be read from the middle of the name. With
    // a length of 300 and a limit of 255, the device moves on by 45 bytes.
    if (length > uint32_t(kept))
        device->seek(device->tell() + int32_t(length - uint32_t(kept)), false);
    style->set_image_filename(text);
    std::snprintf(style->image_path, sizeof style->image_path, "%s", "$DATA/buttons");
    return true;
}

}  // namespace

WM_LYT_OBJECT_INFO::~WM_LYT_OBJECT_INFO()
{
    for (char** text : {&text_1, &text_2, &text_3, &text_4, &text_5})
        free_text(text);
}

// Each nested object's reader calls this again, which is how the depth grows. An object outside
// any other enters with a depth of 0, so 64 levels load and an object on the 65th fails, even if
// it has no children.
bool WM_LYT_OBJECT_INFO::read_children(DATA_DEVICE* device)
{
    if (object_depth >= object_depth_limit) {
        device->error = 1;
        return false;
    }
    ++object_depth;
    const bool ok = read_counted(device, &children, least_object_size);
    // Lowered before the result is looked at. A return between the two steps would leave the count
    // too high for later reads.
    --object_depth;
    return ok;
}

// Reads an object from files before version 8, where the look was stored inside the object as
// plain fields. It gathers them into a style set of the object's own, translating the old switches
// into style flags. The version checks follow the file layout, so their order can't be changed.
bool WM_LYT_OBJECT_INFO::read_old_layout(DATA_DEVICE* device, int32_t version)
{
    own_style_set.reset(new (std::nothrow) WM_STYLE_SET);
    WM_STYLE_SET* style = own_style_set.get();
    if (style == nullptr)
        return false;
    int32_t stored_type = 0;
    if (!read_long(device, &stored_type) || !read_long(device, &style->shading_type) ||
        !read_long(device, &value_1) || !read_long(device, &value_2) ||
        !read_long(device, &value_3) || !read_char(device, &style->visible) ||
        !read_short(device, &x) || !read_short(device, &y) || !read_short(device, &width) ||
        !read_short(device, &height))
        return false;
    object_type = old_object_type(stored_type);
    if (version >= 2 && (!get_string_from_data_device(device, &text_1, other_text_limit) ||
                         !get_string_from_data_device(device, &text_2, other_text_limit)))
        return false;
    // Types 2 and 16 carry different fields. Type 8 has none beyond the common ones and goes
    // straight on to the label and children.
    if (object_type == 2) {
        if (!get_string_from_data_device(device, &text_3, other_text_limit) ||
            (version >= 7 && !get_string_from_data_device(device, &text_4, other_text_limit)))
            return false;
        int32_t ignored = 0;
        uint32_t old_flags = 0;
        uint8_t ignored_byte = 0, pressed = 0;
        if (!read_ulong(device, &style->bg_colour) || !read_ulong(device, &style->fg_colour) ||
            !read_ulong(device, &style->fading_colour) || !read_ulong(device, &style->active_colour) ||
            !read_ulong(device, &style->highlight_colour) ||
            !read_ulong(device, &style->highlight_text_colour) || !read_long(device, &ignored))
            return false;
        // The switches grew from 16 to 32 bits in version 5. In older files bits 16 and up are
        // therefore zero, and the map's entries for them do nothing.
        if (version >= 5) {
            if (!read_ulong(device, &old_flags))
                return false;
        } else {
            uint16_t short_flags = 0;
            if (!read_ushort(device, &short_flags))
                return false;
            old_flags = short_flags;
        }
        if (!read_ushort(device, &style->shading_flags) || !read_char(device, &ignored_byte) ||
            !read_char(device, &pressed))
            return false;
        if (version >= 3 && !read_old_picture_name(device, style))
            return false;
        if (version >= 4 && !read_char(device, &byte_1))
            return false;
        if (version >= 6 && !read_font_fields(device, style))
            return false;
        // Cleared before the map is applied, because the map only adds bits to what the new style
        // set starts with.
        style->ssf_flags = style->ssef_flags = 0;
        apply_flag_map(button_flag_map, old_flags, style);
        // Bit 9 gives 0x3 when the top bit of shading_flags is set and 0x5 otherwise, so
        // shading_flags has to be read before this point.
        if (old_flags & (1u << 9))
            style->ssf_flags |= (style->shading_flags & 0x8000) ? 0x3 : 0x5;
        if (pressed != 0)
            style->ssef_flags |= 0x2;
    } else if (object_type == 16) {
        uint16_t old_flags = 0;
        if (!get_string_from_data_device(device, &text_3, other_text_limit) ||
            !read_ulong(device, &style->bg_colour) || !read_ulong(device, &style->fg_colour) ||
            !read_ulong(device, &style->fading_colour) || !read_ushort(device, &old_flags) ||
            !read_ushort(device, &style->shading_flags))
            return false;
        if (version >= 6 && !read_font_fields(device, style))
            return false;
        style->ssf_flags = style->ssef_flags = 0;
        apply_flag_map(label_flag_map, old_flags, style);
    }
    // These files have no separate label, so the label is made from text_3. A missing text becomes
    // an empty one.
    label.set(text_3 != nullptr ? text_3 : "");
    return read_children(device);
}

// Reads one object and its children. Fields are taken strictly in file order, with those a version
// lacks left as they were. The style and picture links are only indexes here and become usable
// after resolve().
bool WM_LYT_OBJECT_INFO::get_from_data_device(DATA_DEVICE* device)
{
    const int32_t version = wm_lyt_context.version;
    if (version < 8)
        return read_old_layout(device, version);
    if (version >= 22 && !read_char(device, &kind))
        return false;
    // The type was widened twice: a small code up to version 12, 32 bits from 13 to 26, and 64
    // bits from 27. The small codes go through old_object_type so that one set of values is used
    // afterwards.
    if (version >= 27) {
        if (!read_u64(device, &object_type))
            return false;
    } else if (version >= 13) {
        uint32_t stored = 0;
        if (!read_ulong(device, &stored))
            return false;
        object_type = stored;
    } else {
        int32_t stored = 0;
        if (!read_long(device, &stored))
            return false;
        object_type = old_object_type(stored);
    }
    if (!get_string_from_data_device(device, &text_1, other_text_limit) || !read_long(device, &value_1) ||
        !read_long(device, &value_2) || !get_string_from_data_device(device, &text_2, other_text_limit) ||
        !read_long(device, &value_3) || !read_short(device, &x) || !read_short(device, &y) ||
        !read_short(device, &width) || !read_short(device, &height))
        return false;
    int32_t ignored = 0;
    // The value isn't used, but it has to be consumed in these versions or the fields after it
    // would be read from the wrong place.
    if (version >= 11 && version <= 17 && !read_long(device, &ignored))
        return false;
    uint8_t has_style = 0;
    if (!read_char(device, &has_style))
        return false;
    // Dropped even when no new one follows, so an object read a second time doesn't keep its
    // earlier style.
    own_style_set.reset();
    if (has_style != 0) {
        own_style_set.reset(new (std::nothrow) WM_STYLE_SET);
        if (own_style_set == nullptr || !own_style_set->get_from_data_device(device))
            return false;
    }
    if (!get_string_from_data_device(device, &text_3, other_text_limit))
        return false;
    // Before version 26 the label wasn't stored and is taken from text_3, which is why that text
    // is read first.
    if (version >= 26) {
        if (!label.get_from_data_device(device))
            return false;
    } else {
        label.set(text_3 != nullptr ? text_3 : "");
    }
    if (!read_long(device, &style_set_1_index))
        return false;
    if (version >= 21 && !read_long(device, &value_4))
        return false;
    if (!get_string_from_data_device(device, &text_4, other_text_limit) || !read_char(device, &byte_1))
        return false;
    // Before version 12 this was a 32-bit choice counted from zero. The same rule holds for byte_3
    // below.
    if (version >= 12 ? !read_char(device, &byte_2) : !read_old_choice(device, &byte_2))
        return false;
    // Here -1 means not stored. Files from version 19 put a presence byte before the value, and
    // the writer leaves the value out when it is -1.
    value_5 = -1;
    if (version >= 19) {
        uint8_t has_value_5 = 0;
        if (!read_char(device, &has_value_5))
            return false;
        if (has_value_5 != 0) {
            uint32_t stored = 0;
            if (!read_ulong(device, &stored))
                return false;
            value_5 = int32_t(stored);
        }
    }
    if (version >= 12 ? !read_char(device, &byte_3) : !read_old_choice(device, &byte_3))
        return false;
    if (!read_char(device, &byte_4))
        return false;
    if (version >= 17 && !read_long(device, &image_index))
        return false;
    if (version >= 21 &&
        (!read_short(device, &value_6) || !read_short(device, &value_7) ||
         !get_string_from_data_device(device, &text_5, other_text_limit) || !read_long(device, &style_set_2_index)))
        return false;
    if (version >= 20 && (!read_short(device, &value_8) || !read_short(device, &value_9)))
        return false;
    return read_children(device);
}

// Writes the newest layout without version checks, so its field order must stay that of
// get_from_data_device at the current version.
bool WM_LYT_OBJECT_INFO::put_to_data_device(DATA_DEVICE* device)
{
    WM_LYT_APP_INFO* app = wm_lyt_context.app;
    // Indexes are worked out anew from the pointers, because those read from the file stopped
    // matching once the tables were sorted. Without a root record in the context the links are
    // written as -1.
    const int32_t style_1 = app != nullptr ? index_of(app->style_sets, style_set_1) : -1;
    const int32_t style_2 = app != nullptr ? index_of(app->style_sets, style_set_2) : -1;
    const int32_t picture = app != nullptr ? index_of(app->images, image) : -1;
    bool ok = write_char(device, kind) && write_u64(device, object_type) &&
              put_string_to_data_device(device, text_1) && write_long(device, value_1) &&
              write_long(device, value_2) && put_string_to_data_device(device, text_2) &&
              write_long(device, value_3) && write_short(device, x) && write_short(device, y) &&
              write_short(device, width) && write_short(device, height) &&
              write_char(device, uint8_t(own_style_set != nullptr ? 1 : 0));
    if (ok && own_style_set != nullptr)
        ok = own_style_set->put_to_data_device(device);
    ok = ok && put_string_to_data_device(device, text_3) && label.put_to_data_device(device) &&
         write_long(device, style_1) && write_long(device, value_4) &&
         put_string_to_data_device(device, text_4) && write_char(device, byte_1) &&
         write_char(device, byte_2) && write_char(device, uint8_t(value_5 != -1 ? 1 : 0));
    // The value must follow the presence byte written just before, and is left out in exactly the
    // cases where that byte is 0.
    if (ok && value_5 != -1)
        ok = write_ulong(device, uint32_t(value_5));
    return ok && write_char(device, byte_3) && write_char(device, byte_4) &&
           write_long(device, picture) && write_short(device, value_6) &&
           write_short(device, value_7) && put_string_to_data_device(device, text_5) &&
           write_long(device, style_2) && write_short(device, value_8) &&
           write_short(device, value_9) && write_counted(device, children);
}

// Turns the stored indexes into pointers for this object and everything below it. It has to run
// while the tables are still in file order; an index of -1 or one out of range gives null.
void WM_LYT_OBJECT_INFO::resolve(WM_LYT_APP_INFO* app)
{
    style_set_1 = at_index(app->style_sets, style_set_1_index);
    style_set_2 = at_index(app->style_sets, style_set_2_index);
    image = at_index(app->images, image_index);
    for (auto& child : children)
        child->resolve(app);
}

// ---- Pages, areas and dialogs -----------------------------------------------------

WM_LYT_PAGE_INFO::~WM_LYT_PAGE_INFO()
{
    free_text(&name);
}

// From version 17 on the picture is an index into the root's table. Before that it is a file name,
// for which a picture record is added to the root while the page is being read.
bool WM_LYT_PAGE_INFO::get_from_data_device(DATA_DEVICE* device)
{
    const int32_t version = wm_lyt_context.version;
    if (!read_ulong(device, &page_id) || !get_string_from_data_device(device, &name, WM_SKIN_NAME_LIMIT))
        return false;
    // Cleared first so that resolve() can tell a picture set below from one left by an earlier
    // read.
    image = nullptr;
    image_index = -1;
    value = 0;
    if (version >= 17) {
        if (!read_long(device, &image_index) || !read_long(device, &value))
            return false;
    } else {
        char* picture = nullptr;
        if (!get_string_from_data_device(device, &picture, WM_SKIN_NAME_LIMIT))
            return false;
        // Old pages named their picture file; it becomes a picture record of
        // its own.
        WM_LYT_APP_INFO* app = wm_lyt_context.app;
        const bool named = picture != nullptr && picture[0] != '\0';
        // Without a root record in the context there is no table to own the picture, so the name
        // is read and dropped.
        if (named && app != nullptr) {
            WM_LYT_IMAGE_INFO* record = app->add_image();
            if (record != nullptr) {
                char record_name[20];
                // The page's id in hexadecimal makes the name, so id 31 gives "Page 1f". It
                // replaces the numbered name that add_image() gave.
                std::snprintf(record_name, sizeof record_name, "Page %x", page_id);
                record->set_name(record_name);
                record->set_file_name(picture);
                // Linked directly, with image_index left at -1, which tells resolve() to keep this
                // pointer.
                image = record;
            }
        }
        std::free(picture);
        // The page named a picture but no record could be made for it, so the read fails rather
        // than losing the picture quietly.
        if (named && app != nullptr && image == nullptr)
            return false;
    }
    label.empty();
    if (version >= 26 && !label.get_from_data_device(device))
        return false;
    return read_counted(device, &objects, least_object_size);
}

bool WM_LYT_PAGE_INFO::put_to_data_device(DATA_DEVICE* device)
{
    WM_LYT_APP_INFO* app = wm_lyt_context.app;
    const int32_t picture = app != nullptr ? index_of(app->images, image) : -1;
    return write_ulong(device, page_id) && put_string_to_data_device(device, name) &&
           write_long(device, picture) && write_long(device, value) &&
           label.put_to_data_device(device) && write_counted(device, objects);
}

void WM_LYT_PAGE_INFO::resolve(WM_LYT_APP_INFO* app)
{
    // A null index normally clears the link. The exception is an old page whose picture record was
    // linked during reading: its index is -1 but its pointer is set, and looking it up would lose
    // it.
    if (image_index != -1 || image == nullptr)
        image = at_index(app->images, image_index);
    for (auto& object : objects)
        object->resolve(app);
}

WM_LYT_AREA_INFO::~WM_LYT_AREA_INFO()
{
    free_text(&name);
}

// Reading the pages also reads their objects, so one call brings in the area's whole tree.
bool WM_LYT_AREA_INFO::get_from_data_device(DATA_DEVICE* device)
{
    if (!get_string_from_data_device(device, &name, WM_SKIN_NAME_LIMIT) || !read_ushort(device, &x) ||
        !read_short(device, &y) || !read_short(device, &width) || !read_short(device, &height) ||
        !read_long(device, &value) || !read_counted(device, &pages, least_page_size))
        return false;
    const int32_t version = wm_lyt_context.version;
    uint8_t ignored[2];
    // Files of versions 8 to 17 have two unused bytes after the pages. They must be consumed so
    // that the next area starts in the right place; for other versions nothing is read.
    return !(version >= 8 && version <= 17) || read_chars(device, ignored, 2);
}

bool WM_LYT_AREA_INFO::put_to_data_device(DATA_DEVICE* device)
{
    return put_string_to_data_device(device, name) && write_ushort(device, x) && write_short(device, y) &&
           write_short(device, width) && write_short(device, height) && write_long(device, value) &&
           write_counted(device, pages);
}

WM_LYT_DIALOG_INFO::~WM_LYT_DIALOG_INFO()
{
    free_text(&name);
    free_text(&title);
}

// Has no version checks of its own, since the root reads dialogs only from version 24 on.
bool WM_LYT_DIALOG_INFO::get_from_data_device(DATA_DEVICE* device)
{
    return get_string_from_data_device(device, &name, WM_SKIN_NAME_LIMIT) &&
           get_string_from_data_device(device, &title, other_text_limit) && read_short(device, &x) &&
           read_short(device, &y) && read_short(device, &width) && read_short(device, &height) &&
           read_counted(device, &objects, least_object_size);
}

bool WM_LYT_DIALOG_INFO::put_to_data_device(DATA_DEVICE* device)
{
    return put_string_to_data_device(device, name) && put_string_to_data_device(device, title) &&
           write_short(device, x) && write_short(device, y) && write_short(device, width) &&
           write_short(device, height) && write_counted(device, objects);
}

// ---- The root record ----------------------------------------------------------------

WM_LYT_APP_INFO::WM_LYT_APP_INFO()
{
    reset();
}

WM_LYT_APP_INFO::~WM_LYT_APP_INFO()
{
    // Pages and objects point into the tables: they go first.
    areas.clear();
    dialogs.clear();
    free_text(&name);
}

// Empties the skin and sets the defaults. They matter for loading as well as for new skins: read()
// starts from here, so a field that an old version lacks ends up with the value given here. The
// progress callback isn't touched and survives.
void WM_LYT_APP_INFO::reset()
{
    // Areas and dialogs go before the tables, because their pages and objects hold plain pointers
    // to records owned by them.
    areas.clear();
    dialogs.clear();
    style_sets.clear();
    fonts.clear();
    colours.clear();
    images.clear();
    constants.clear();
    free_text(&name);
    width = 800;
    height = 600;
    option_1 = 0;
    option_2 = 0;
    option_3 = 1;
    option_4 = 1;
    colour_1 = 0xFFC0C0C0;
    value_1 = 200;
    value_2 = 6;
    colour_2 = 0xFF808080;
    colour_3 = 0xFFFFFFFF;
    colour_4 = 0xFF000000;
    colour_5 = 0xFFFFFF00;
    option_5 = 0;
    value_3 = 700;
    value_4 = 10;
    value_5 = 0;
    group_1 = group_2 = {96, 100, 200, 224};
    group_3 = {1148, 300, 1000, 192};
    // All four are brought to the same blank state first, so the lines below need to set only what
    // differs from it.
    for (WM_STYLE_SET* style : {&style_set_0, &style_set_1, &style_set_2, &style_set_3}) {
        style->reset();
        style->set_name(nullptr);
        style->set_image_filename(nullptr);
    }
    style_set_0.shading_type = 3;
    style_set_0.fg_colour = 0xFF000000;
    style_set_0.bg_colour = 0xFFFFD000;
    style_set_0.fading_colour = 0xFFFF0000;
    style_set_0.ssf_flags = 267;
    style_set_0.shading_flags = 15;
    style_set_1.fg_colour = 0xFF0000FF;
    style_set_1.bg_colour = 0xFFC0C0C0;
    style_set_2.fg_colour = 0xFF000000;
    style_set_2.bg_colour = 0xFFFF0000;
    style_set_3.fg_colour = 0xFF000000;
    style_set_3.bg_colour = 0xFFC0C0C0;
    style_set_3.highlight_colour = 0xFFFF0000;
    style_set_3.highlight_text_colour = 0xFF000000;
    style_set_3.ssf_flags = 1;
    option_6 = 1;
    option_7 = 0;
    option_8 = 1;
    option_9 = 1;
}

// This and the other add methods return null when memory runs out. The tables keep ownership, so
// callers must not delete the result.
WM_STYLE_SET* WM_LYT_APP_INFO::add_style_set()
{
    return append_named(&style_sets, "Style Set %d");
}

WM_LYT_FONT_INFO* WM_LYT_APP_INFO::add_font()
{
    return append_named(&fonts, "Font %d");
}

WM_LYT_COLOUR_INFO* WM_LYT_APP_INFO::add_colour()
{
    return append_named(&colours, "Colour %d");
}

WM_LYT_IMAGE_INFO* WM_LYT_APP_INFO::add_image()
{
    return append_named(&images, "Image %d");
}

WM_LYT_CONSTANT_INFO* WM_LYT_APP_INFO::add_constant()
{
    return append_named(&constants, "Constant %d");
}

void WM_LYT_APP_INFO::sort()
{
    // Stable, so that a table written and read again keeps the order of
    // equal names and rewrites byte for byte.
    std::stable_sort(style_sets.begin(), style_sets.end(), name_less<WM_STYLE_SET>);
    std::stable_sort(fonts.begin(), fonts.end(), name_less<WM_LYT_FONT_INFO>);
    std::stable_sort(colours.begin(), colours.end(), name_less<WM_LYT_COLOUR_INFO>);
    std::stable_sort(images.begin(), images.end(), name_less<WM_LYT_IMAGE_INFO>);
    std::stable_sort(constants.begin(), constants.end(), name_less<WM_LYT_CONSTANT_INFO>);
}

// The find methods search by halving and rely on sort() having run since the last addition or
// renaming. The optional index is a position in the sorted table and goes stale when the table
// changes.
WM_STYLE_SET* WM_LYT_APP_INFO::find_style_set(const char* key, int32_t* index) const
{
    return binary_search(style_sets, key, index);
}

WM_LYT_FONT_INFO* WM_LYT_APP_INFO::find_font(const char* key) const
{
    return binary_search(fonts, key, nullptr);
}

WM_LYT_COLOUR_INFO* WM_LYT_APP_INFO::find_colour(const char* key) const
{
    return binary_search(colours, key, nullptr);
}

WM_LYT_IMAGE_INFO* WM_LYT_APP_INFO::find_image(const char* key, int32_t* index) const
{
    return binary_search(images, key, index);
}

WM_LYT_CONSTANT_INFO* WM_LYT_APP_INFO::find_constant(const char* key, int32_t* index) const
{
    return binary_search(constants, key, index);
}

// Sorts the fonts itself, so unlike the other lookups it also works right after fonts were added
// or renamed. Returns the slot, not the table position.
int32_t WM_LYT_APP_INFO::find_font_slot(const char* key)
{
    std::stable_sort(fonts.begin(), fonts.end(), name_less<WM_LYT_FONT_INFO>);
    const WM_LYT_FONT_INFO* font = find_font(key);
    // An unknown name gives -1, while a record that has no slot gives its stored 255, so callers
    // have to tell the two apart.
    return font != nullptr ? font->font_slot : -1;
}

void WM_LYT_APP_INFO::progress()
{
    if (progress_callback != nullptr)
        progress_callback(progress_context);
}

// The end of the header before version 8, where only a few colours were stored and not whole style
// sets. The background comes before the text colour in each pair.
bool WM_LYT_APP_INFO::read_old_header_rest(DATA_DEVICE* device)
{
    if (!read_ulong(device, &style_set_1.bg_colour) || !read_ulong(device, &style_set_1.fg_colour) ||
        !read_ulong(device, &style_set_2.bg_colour) || !read_ulong(device, &style_set_2.fg_colour) ||
        !read_ulong(device, &style_set_3.bg_colour) || !read_ulong(device, &style_set_3.fg_colour) ||
        !read_ulong(device, &style_set_3.highlight_colour) ||
        !read_ulong(device, &style_set_3.highlight_text_colour) || !read_char(device, &option_6))
        return false;
    style_set_3.ssf_flags = 1;
    return true;
}

// Reads the root's own fields in file order. Each version check marks fields that came or went,
// and a skipped field keeps its default from reset().
bool WM_LYT_APP_INFO::read_header(DATA_DEVICE* device, int32_t version)
{
    if (!get_string_from_data_device(device, &name, WM_SKIN_NAME_LIMIT) || !read_ushort(device, &width) ||
        !read_short(device, &height) || !read_char(device, &option_1) ||
        !read_char(device, &option_5) || !read_long(device, &value_3))
        return false;
    value_4 = 10;
    if (version >= 17 && !read_long(device, &value_4))
        return false;
    if (!read_ulong(device, &colour_1) || !read_ulong(device, &colour_2) ||
        !read_ulong(device, &colour_3))
        return false;
    progress();
    // From here on the old and new layouts have nothing in common, so files before version 8
    // finish in their own reader.
    if (version < 8)
        return read_old_header_rest(device);
    if (!read_char(device, &option_2))
        return false;
    if (version >= 23 && (!read_char(device, &option_3) || !read_char(device, &option_4)))
        return false;
    if (!read_short(device, &value_1) || !read_long(device, &value_2) ||
        !read_ulong(device, &colour_4) || !read_ulong(device, &colour_5))
        return false;
    uint8_t ignored[2];
    if (version <= 17 && !read_chars(device, ignored, 2))
        return false;
    if (!read_long(device, &value_5))
        return false;
    if (version >= 25) {
        // From version 25 on groups are stored whole. Older files give only the flags, so the
        // other values of the two groups stay at their defaults, and group_3 further down does so
        // entirely.
        if (!read_group(device, &group_1) || !read_group(device, &group_2))
            return false;
    } else if (!read_old_group_flags(device, &group_1) || !read_old_group_flags(device, &group_2)) {
        return false;
    }
    if (!style_set_0.get_from_data_device(device))
        return false;
    if (version >= 25 && !read_group(device, &group_3))
        return false;
    if (!style_set_1.get_from_data_device(device) || !style_set_2.get_from_data_device(device) ||
        !style_set_3.get_from_data_device(device))
        return false;
    if (!read_char(device, &option_8) || (version >= 25 && !read_char(device, &option_9)) ||
        !read_char(device, &option_6) || (version >= 18 && !read_char(device, &option_7)))
        return false;
    progress();
    return true;
}

// An area is added to the table before it is read, so after a failure the table still owns the
// areas read so far, including the incomplete one.
bool WM_LYT_APP_INFO::read_areas(DATA_DEVICE* device, bool announce_each)
{
    areas.clear();
    int32_t count = 0;
    if (!read_skin_table_count(device, &count, least_area_size))
        return false;
    for (int32_t i = 0; i < count; ++i) {
        if (announce_each)
            progress();
        auto* area = new (std::nothrow) WM_LYT_AREA_INFO;
        if (area == nullptr)
            return false;
        areas.emplace_back(area);
        if (!area->get_from_data_device(device))
            return false;
    }
    return true;
}

bool WM_LYT_APP_INFO::read_named_tables(DATA_DEVICE* device)
{
    // Picture records made by old pages read before the tables stay, after
    // the table's own records.
    std::vector<std::unique_ptr<WM_LYT_IMAGE_INFO>> page_pictures;
    // Moved aside because reading the picture table clears it, which would destroy records that
    // pages already point to.
    page_pictures.swap(images);
    // Does the same as read_counted but reports progress before each record. The record type is
    // taken from the table passed in.
    auto each = [&](auto* table, int32_t least_size) {
        using RECORD = typename std::remove_reference_t<decltype(*table)>::value_type::element_type;
        table->clear();
        int32_t count = 0;
        if (!read_skin_table_count(device, &count, least_size))
            return false;
        for (int32_t i = 0; i < count; ++i) {
            progress();
            auto* record = new (std::nothrow) RECORD;
            if (record == nullptr)
                return false;
            table->emplace_back(record);
            if (!record->get_from_data_device(device))
                return false;
        }
        return true;
    };
    // The order is the file's. The first failure stops the chain, and the tables after it stay
    // empty.
    const bool ok = each(&style_sets, least_style_set_size) &&
                    each(&fonts, least_named_record_size) &&
                    each(&colours, least_named_record_size) &&
                    each(&images, least_named_record_size) &&
                    each(&constants, least_constant_size);
    // Put back even after a failure, since the pages read earlier still point to these records.
    // Going at the end, they don't shift the stored indexes of the table's own pictures.
    for (auto& picture : page_pictures)
        images.push_back(std::move(picture));
    return ok;
}

// Needs the areas, dialogs and tables all read, and must come before sort(). An object's children
// are reached through its own resolve().
void WM_LYT_APP_INFO::resolve_links()
{
    for (auto& area : areas)
        for (auto& page : area->pages)
            page->resolve(this);
    for (auto& dialog : dialogs)
        for (auto& object : dialog->objects)
            object->resolve(this);
}

// Reads a whole skin of the given version. The steps after the header depend on the version: areas
// come before the tables up to version 8 and last from version 9, tables exist from 8 and dialogs
// from 24. On failure the part already read stays, linked and sorted, with loaded at 0.
bool WM_LYT_APP_INFO::read(DATA_DEVICE* device, int32_t version)
{
    // Set before anything is read: the nested records take their version from here, and old pages
    // find the picture table through it.
    WM_LYT_CONTEXT_SCOPE scope(version, this);
    reset();
    loaded = 0;
    // A refused version leaves the skin at its defaults, with loaded at 0 and nothing taken from
    // the device.
    if (version < 0 || version > WM_SKIN_FILE_VERSION)
        return false;
    progress();
    bool ok = read_header(device, version);
    // In version 8 the areas come before the tables that their objects refer to, which is one
    // reason why links are kept as indexes until the end.
    if (ok && version < 9) {
        ok = read_areas(device, false);
        progress();
    }
    // These files have value_2 after the areas instead of in the header, and version 0 lacks it
    // altogether, leaving 6.
    if (ok && version < 8) {
        value_2 = 6;
        if (version >= 1)
            ok = read_long(device, &value_2);
    }
    if (ok && version >= 8)
        ok = read_named_tables(device);
    if (ok && version >= 24) {
        dialogs.clear();
        int32_t count = 0;
        ok = read_skin_table_count(device, &count, least_dialog_size);
        for (int32_t i = 0; ok && i < count; ++i) {
            progress();
            auto* dialog = new (std::nothrow) WM_LYT_DIALOG_INFO;
            ok = dialog != nullptr;
            if (ok) {
                // Handed to the table before it is read, so a dialog that fails part way is still
                // freed with the others.
                dialogs.emplace_back(dialog);
                ok = dialog->get_from_data_device(device);
            }
        }
    }
    if (ok)
        progress();
    if (ok && version >= 9)
        ok = read_areas(device, true);
    // Runs after a failure too. Indexes into tables that were never read then become null.
    resolve_links();
    // Only safe after the links are made: sorting moves the owning entries, not the records, so
    // the pointers stay good while the file's indexes stop matching.
    sort();
    progress();
    loaded = ok ? 1 : 0;
    return ok;
}

// Takes the version from the context, so the caller has to open a WM_LYT_CONTEXT_SCOPE with the
// file's version first.
bool WM_LYT_APP_INFO::get_from_data_device(DATA_DEVICE* device)
{
    return read(device, wm_lyt_context.version);
}

// Writes the newest layout whatever version the skin was read from, so an old skin is brought up
// to date by saving it. The version number isn't written here. The order must match read() at the
// current version: header, five tables, dialogs, then areas.
bool WM_LYT_APP_INFO::put_to_data_device(DATA_DEVICE* device)
{
    // Objects and pages need the root from this scope to turn their links into indexes; without it
    // they would write -1.
    WM_LYT_CONTEXT_SCOPE scope(WM_SKIN_FILE_VERSION, this);
    return put_string_to_data_device(device, name) && write_ushort(device, width) &&
           write_short(device, height) && write_char(device, option_1) &&
           write_char(device, option_5) && write_long(device, value_3) &&
           write_long(device, value_4) && write_ulong(device, colour_1) &&
           write_ulong(device, colour_2) && write_ulong(device, colour_3) &&
           write_char(device, option_2) && write_char(device, option_3) &&
           write_char(device, option_4) && write_short(device, value_1) &&
           write_long(device, value_2) && write_ulong(device, colour_4) &&
           write_ulong(device, colour_5) && write_long(device, value_5) &&
           write_group(device, group_1) && write_group(device, group_2) &&
           style_set_0.put_to_data_device(device) && write_group(device, group_3) &&
           style_set_1.put_to_data_device(device) && style_set_2.put_to_data_device(device) &&
           style_set_3.put_to_data_device(device) && write_char(device, option_8) &&
           write_char(device, option_9) && write_char(device, option_6) &&
           write_char(device, option_7) && write_counted(device, style_sets) &&
           write_counted(device, fonts) && write_counted(device, colours) &&
           write_counted(device, images) && write_counted(device, constants) &&
           write_counted(device, dialogs) && write_counted(device, areas);
}
