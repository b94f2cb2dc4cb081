/*
 * Fills, copies, stores and measures the visual styles that widgets take their look from. A set
 * gets its values from a keyed text file or from a versioned binary record, and either route also
 * loads the state pictures through the image cache. The key tables drive the text parsing, and two
 * of them also fix the field order of the binary record, so the reader and the writer must keep
 * sharing them. Each set owns its two heap texts and its framed-image objects. A failed read
 * leaves the fields changed so far in place.
 */
#include "ui/wm/style_set.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "platform/colour.h"
#include "platform/config_file.h"
#include "platform/image.h"
#include "ui/wm/frames.h"
#include "ui/wm/image_cache.h"
#include "ui/wm/skin_records.h"

// Constructed with the reset() defaults; init_dialog_default_style_sets() then changes only the
// fields that differ, so a new default in reset() reaches these three sets as well.
WM_STYLE_SET wm_dialog_default_style_sets[3];

namespace {

// ---- Text records ------------------------------------------------------------

char* copy_text(const char* text)
{
    const size_t length = std::strlen(text);
    // One byte more than strlen counts, so the copy takes the terminating null along: "abc" needs
    // 4 bytes. The memory comes from malloc because the owners release it with std::free.
    auto* copy = static_cast<char*>(std::malloc(length + 1));
    if (copy != nullptr)
        std::memcpy(copy, text, length + 1);
    // Null after a failed allocation, which the sets then hold as having no text.
    return copy;
}

// ---- Keys of the text form -----------------------------------------------------

enum FLAG_WORD : uint8_t { SSF, SSEF, SSSF };

// One on/off key of the text form. Entries may share a bit: "ssf_left_arrow" and "ssef_left_arrow"
// both stand for 0x4 of ssef_flags.
struct FLAG_KEY {
    const char* key;
    // Picks which of the three flag fields the bit belongs to; the key's prefix does not decide
    // it, since some "ssf_" keys act on ssef_flags.
    FLAG_WORD word;
    uint32_t bit;
};

// The flag keys in the order the text form reads them: a later key for the
// same bit overrides an earlier one. The spellings are the skin files' own.
constexpr FLAG_KEY flag_keys[] = {
    {"ssf_draw_border", SSF, 0x1},
    {"ssf_indent_border", SSF, 0x2},
    {"ssf_outstanding_border", SSF, 0x4},
    {"ssf_hfading", SSF, 0x8},
    {"ssf_vfading", SSF, 0x10},
    {"ssf_darkened_background", SSF, 0x20},
    {"ssf_left_justify_text", SSF, 0x40},
    {"ssf_right_justify_text", SSF, 0x80},
    {"ssf_top_align_text", SSF, 0x100000},
    {"ssf_bottom_align_text", SSF, 0x200000},
    {"ssf_use_text_colour_for_outline", SSF, 0x100},
    {"ssf_shadow_text", SSF, 0x200},
    {"ssf_inset_text", SSF, 0x400},
    {"ssf_chiseled_text", SSF, 0x800},
    {"ssf_disabled", SSF, 0x1000},
    {"ssf_icon_left", SSF, 0x2000},
    {"ssf_icon_right", SSF, 0x4000},
    {"ssf_icon_top", SSF, 0x8000},
    {"ssf_icon_bottom", SSF, 0x10000},
    {"ssf_icon_attach_to_text", SSF, 0x20000},
    {"ssf_wrap_text", SSF, 0x40000},
    {"ssf_dont_resize_image", SSF, 0x80000},
    {"ssf_reflect_text", SSF, 0x400000},
    // Older names of extended bits.
    {"ssf_invert_vfading_on_press", SSEF, 0x1},
    {"ssf_indent_when_active", SSEF, 0x2},
    {"ssf_left_arrow", SSEF, 0x4},
    {"ssf_right_arrow", SSEF, 0x8},
    {"ssf_up_arrow", SSEF, 0x10},
    {"ssf_down_arrow", SSEF, 0x20},
    {"ssf_auto_depress", SSEF, 0x40},
    {"ssf_auto_actiavte", SSEF, 0x80},
    {"ssf_sb_horizontal", SSEF, 0x200},
    {"ssf_sb_with_buttons", SSEF, 0x400},
    {"ssf_te_password", SSEF, 0x800},
    {"ssf_grid_fix_top_row", SSEF, 0x1000},
    {"ssf_grid_two_tone", SSEF, 0x2000},
    {"ssf_grid_type_lines", SSEF, 0x4000},
    {"ssf_grid_type_cells", SSEF, 0x8000},
    {"ssef_invert_vfading_on_press", SSEF, 0x1},
    {"ssef_indent_when_active", SSEF, 0x2},
    {"ssef_left_arrow", SSEF, 0x4},
    {"ssef_right_arrow", SSEF, 0x8},
    {"ssef_up_arrow", SSEF, 0x10},
    {"ssef_down_arrow", SSEF, 0x20},
    {"ssef_auto_depress", SSEF, 0x40},
    {"ssef_auto_actiavte", SSEF, 0x80},
    {"ssef_dont_mask_click", SSEF, 0x100},
    {"ssef_sb_horizontal", SSEF, 0x200},
    {"ssef_sb_with_buttons", SSEF, 0x400},
    {"ssef_te_password", SSEF, 0x800},
    {"ssef_grid_fix_top_row", SSEF, 0x1000},
    {"ssef_grid_two_tone", SSEF, 0x2000},
    {"ssef_grid_type_lines", SSEF, 0x4000},
    {"ssef_grid_type_cells", SSEF, 0x8000},
    {"ssef_grid_scroll_by_line", SSEF, 0x10000},
    {"ssef_grid_no_scrollbar", SSEF, 0x20000},
    {"ssef_grid_only_draw_used_lines", SSEF, 0x40000},
    {"ssef_grid_dont_shorten_scrollbar", SSEF, 0x2000000},
    {"ssef_grid_dont_pad_odd_space", SSEF, 0x4000000},
    {"ssef_grid_underline_y_spacing", SSEF, 0x8000000},
    {"ssef_pb_only_draw_bar", SSEF, 0x80000},
    {"ssef_pb_vertical", SSEF, 0x100000},
    {"ssef_pb_no_shading", SSEF, 0x200000},
    {"ssef_pb_position_text_on_bar", SSEF, 0x400000},
    {"ssef_pb_draw_alt_percentage", SSEF, 0x800000},
    {"ssef_fm_hide_scrolling_arrows", SSEF, 0x1000000},
    {"sssf_retain_width", SSSF, 0x1},
    {"sssf_retain_left_border", SSSF, 0x2},
    {"sssf_retain_right_border", SSSF, 0x4},
    {"sssf_retain_x_font_size", SSSF, 0x8},
    {"sssf_retain_height", SSSF, 0x10},
    {"sssf_retain_top_border", SSSF, 0x20},
    {"sssf_retain_bottom_border", SSSF, 0x40},
    {"sssf_retain_y_font_size", SSSF, 0x80},
};

// Ties a key to its field through a member pointer, so a single loop can parse, read or write a
// whole group.
struct COLOUR_KEY {
    const char* key;
    uint32_t WM_STYLE_SET::*field;
};

// The binary record stores these six in this order straight after the shading type. Reordering or
// extending the table changes the record layout and needs a new record version.
constexpr COLOUR_KEY required_colours[] = {
    {"fg_colour", &WM_STYLE_SET::fg_colour},
    {"bg_colour", &WM_STYLE_SET::bg_colour},
    {"fading_colour", &WM_STYLE_SET::fading_colour},
    {"highlight_colour", &WM_STYLE_SET::highlight_colour},
    {"highlight_text_colour", &WM_STYLE_SET::highlight_text_colour},
    {"active_colour", &WM_STYLE_SET::active_colour},
};

// A text file may leave these out, and read_text() then sets them to 0. The binary form names
// these fields one by one, as most depend on the record version, so the order here has no effect
// on stored records.
constexpr COLOUR_KEY optional_colours[] = {
    {"active_text_colour", &WM_STYLE_SET::active_text_colour},
    {"shading_base_colour", &WM_STYLE_SET::shading_base_colour},
    {"mouse_over_colour", &WM_STYLE_SET::mouse_over_colour},
    {"mouse_over_text_colour", &WM_STYLE_SET::mouse_over_text_colour},
    {"flashing_colour", &WM_STYLE_SET::flashing_colour},
    {"flashing_text_colour", &WM_STYLE_SET::flashing_text_colour},
    {"disabled_colour", &WM_STYLE_SET::disabled_colour},
    {"disabled_text_colour", &WM_STYLE_SET::disabled_text_colour},
    {"underline_colour", &WM_STYLE_SET::underline_colour},
};

// Like COLOUR_KEY, for the signed 16-bit fields, where -1 can mean that no explicit size was
// given.
struct SIZE_KEY {
    const char* key;
    int16_t WM_STYLE_SET::*field;
};

// Also the stored order of the sixteen 16-bit fields after the font id.
constexpr SIZE_KEY size_fields[] = {
    {"font_x_sz", &WM_STYLE_SET::font_x_sz},
    {"font_y_sz", &WM_STYLE_SET::font_y_sz},
    {"border_left_gap", &WM_STYLE_SET::border_left_gap},
    {"border_right_gap", &WM_STYLE_SET::border_right_gap},
    {"border_top_gap", &WM_STYLE_SET::border_top_gap},
    {"border_bottom_gap", &WM_STYLE_SET::border_bottom_gap},
    {"cell_left_gap", &WM_STYLE_SET::cell_left_gap},
    {"cell_right_gap", &WM_STYLE_SET::cell_right_gap},
    {"cell_top_gap", &WM_STYLE_SET::cell_top_gap},
    {"cell_bottom_gap", &WM_STYLE_SET::cell_bottom_gap},
    {"x_spacing", &WM_STYLE_SET::x_spacing},
    {"y_spacing", &WM_STYLE_SET::y_spacing},
    {"scrollbar_button_width", &WM_STYLE_SET::scrollbar_button_width},
    {"scrollbar_slider_width", &WM_STYLE_SET::scrollbar_slider_width},
    {"grid_scrollbar_width", &WM_STYLE_SET::grid_scrollbar_width},
    {"grid_two_tone_value", &WM_STYLE_SET::grid_two_tone_value},
};

// The state images' suffixes by slot; slot 11 tries "_alternate" first.
constexpr const char* state_suffixes[WM_STYLE_STATE_IMAGE_COUNT] = {
    "",
    "_up",
    "_down",
    "_disabled",
    "_over",
    "_active_up",
    "_active_down",
    "_active_disabled",
    "_active_over",
    "_highlighted",
    "_over_highlighted",
    "_alternate",
    "_y_spacing",
    "_flashing",
    "_dragging",
    "_bg",
    "_empty",
    "_full",
    "_bar",
    "_bar_disabled",
    "_bar_over",
    "_slider_up",
    "_slider_down",
    "_slider_disabled",
    "_slider_over",
    "_less_up",
    "_less_down",
    "_less_disabled",
    "_less_over",
    "_more_up",
    "_more_down",
    "_more_disabled",
    "_more_over",
};
// Must stay the index of "_alternate" in the list above.
constexpr int alternate_slot = 11;

// A required integer key: false when it is missing; a value that is not a
// number leaves the field as it was.
bool read_required_int(CONFIG_FILE* file, const char* key, int32_t* value)
{
    // Callers put the field's current value into *value first, so an unreadable number writes that
    // same value back.
    return file->get_int(key, value);
}

}  // namespace

// Tests only the leading macro, not whether the folder exists. A null text and one without a
// leading '$' pass.
bool skin_folder_text_usable(const char* text)
{
    if (text == nullptr || text[0] != '$')
        return true;
    char name[FOLDER_NAME_SIZE];
    // Cuts the text at the first slash, so "$DATA/images" is looked up as "$DATA"; without a slash
    // the whole text is the name.
    std::snprintf(name, sizeof name, "%.*s", int(std::strcspn(text, "/")), text);
    return path_macro_exists(name);
}

// Takes over ownership of *text, which must be null or come from malloc.
void replace_skin_text(char** text, const char* value)
{
    // Equal text keeps the old allocation. This also covers a caller passing *text itself as the
    // value, which would otherwise be freed before it is copied.
    if (value != nullptr && *text != nullptr && std::strcmp(*text, value) == 0)
        return;
    // The old text goes before the new one is copied, so value must not point into the middle of
    // it.
    std::free(*text);
    *text = value != nullptr ? copy_text(value) : nullptr;
}

// ---------------------------------------------------------------------------

WM_STYLE_SET::WM_STYLE_SET()
{
    // The slots must be null before reset() runs, because it deletes whatever they point to.
    for (WM_FRAMED_IMAGE*& slot : state_images)
        slot = nullptr;
    // reset() leaves both texts alone, so they are cleared here; replace_skin_text() would
    // otherwise compare and free an indeterminate pointer.
    image_filename = nullptr;
    name = nullptr;
    state_images_built = 0;
    reset();
}

// Frees what the set owns: the framed-image objects with delete, the two texts with free to match
// copy_text().
WM_STYLE_SET::~WM_STYLE_SET()
{
    free_state_images();
    std::free(image_filename);
    std::free(name);
}

// Writes plain defaults, in which -1 in a gap or font size stands for a value worked out at
// measuring time. Existing images are dropped because they belong to the old path.
void WM_STYLE_SET::reset()
{
    image_path[0] = '\0';
    shading_type = 1;
    fg_colour = 0xFFFFFFFF;
    bg_colour = 0xFF000000;
    fading_colour = highlight_colour = highlight_text_colour = 0;
    active_colour = active_text_colour = shading_base_colour = 0;
    mouse_over_colour = mouse_over_text_colour = 0;
    flashing_colour = flashing_text_colour = 0;
    disabled_colour = disabled_text_colour = underline_colour = 0;
    visible = 1;
    ssf_flags = WM_STYLE_DEFAULT_SSF;
    ssef_flags = 0;
    sssf_flags = WM_STYLE_DEFAULT_SSSF;
    shading_flags = WM_STYLE_DEFAULT_SHADING_FLAGS;
    // The same value read_text() stores when a named font has no slot.
    font_id = 255;
    // With -1 in font_y_sz, get_text_height() uses the text height of the screen image it is
    // given.
    font_x_sz = font_y_sz = -1;
    // A top or bottom gap of -1 is replaced by the frame thickness of the shading type in
    // get_text_height(); an unset cell gap counts as 0 in get_row_height().
    border_left_gap = border_right_gap = border_top_gap = border_bottom_gap = -1;
    cell_left_gap = cell_right_gap = cell_top_gap = cell_bottom_gap = -1;
    x_spacing = y_spacing = 1;
    scrollbar_button_width = 15;
    scrollbar_slider_width = 10;
    grid_scrollbar_width = 15;
    grid_two_tone_value = 20;
    free_state_images();
}

// Turns an empty text into null here, because replace_skin_text() would store an empty copy.
void WM_STYLE_SET::set_name(const char* text)
{
    replace_skin_text(&name, text != nullptr && text[0] != '\0' ? text : nullptr);
}

void WM_STYLE_SET::set_image_filename(const char* text)
{
    replace_skin_text(&image_filename, text != nullptr && text[0] != '\0' ? text : nullptr);
}

// Clears each slot after deleting it, so repeated calls do no harm and the set can be filled again
// at once.
void WM_STYLE_SET::free_state_images()
{
    for (WM_FRAMED_IMAGE*& slot : state_images) {
        delete slot;
        slot = nullptr;
    }
    state_images_built = 0;
}

// Copies by value and duplicates the two texts, so either set can be destroyed first. Fields added
// to the class must be added here too, unless size_fields covers them.
void WM_STYLE_SET::copy_from(const WM_STYLE_SET* other)
{
    // Copying a set onto itself would free its images below before they could be copied.
    if (other == nullptr || other == this)
        return;
    std::memcpy(image_path, other->image_path, sizeof image_path);
    shading_type = other->shading_type;
    fg_colour = other->fg_colour;
    bg_colour = other->bg_colour;
    fading_colour = other->fading_colour;
    highlight_colour = other->highlight_colour;
    highlight_text_colour = other->highlight_text_colour;
    active_colour = other->active_colour;
    active_text_colour = other->active_text_colour;
    shading_base_colour = other->shading_base_colour;
    mouse_over_colour = other->mouse_over_colour;
    mouse_over_text_colour = other->mouse_over_text_colour;
    flashing_colour = other->flashing_colour;
    flashing_text_colour = other->flashing_text_colour;
    disabled_colour = other->disabled_colour;
    disabled_text_colour = other->disabled_text_colour;
    underline_colour = other->underline_colour;
    visible = other->visible;
    ssf_flags = other->ssf_flags;
    ssef_flags = other->ssef_flags;
    sssf_flags = other->sssf_flags;
    shading_flags = other->shading_flags;
    font_id = other->font_id;
    for (const SIZE_KEY& size : size_fields)
        this->*size.field = other->*size.field;
    replace_skin_text(&image_filename, other->image_filename);
    replace_skin_text(&name, other->name);
    free_state_images();
    // Each set gets framed-image objects of its own, since free_state_images() deletes them. Slots
    // empty in the other set stay empty here, having just been cleared.
    for (int i = 0; i < WM_STYLE_STATE_IMAGE_COUNT; ++i) {
        if (other->state_images[i] == nullptr)
            continue;
        state_images[i] = new (std::nothrow) WM_FRAMED_IMAGE;
        if (state_images[i] == nullptr)
            break;
        state_images[i]->copy_from(other->state_images[i]);
    }
    // Carried over rather than set to 1, so a copy of a set whose images were never built still
    // says so.
    state_images_built = other->state_images_built;
}

// Tries each slot in turn and keeps a framed image only if its middle piece was found. With the
// base name "button", slot 1 looks for "button_up" and slot 2 for "button_down".
void WM_STYLE_SET::build_state_images()
{
    // Without a base name there is nothing to look for, and the current images and the built mark
    // stay as they are.
    if (image_filename == nullptr)
        return;
    free_state_images();
    // An unknown path macro leaves source null, which skips the whole loop, so load() never gets
    // to see such a path.
    IMAGE_CACHE* source = skin_folder_text_usable(image_path) ? &image_cache : nullptr;
    const int32_t mode = image_cache_lookup_flags;
    // Room for a 255-character name plus the longest suffix, "_over_highlighted" with 17, and the
    // null; snprintf cuts anything longer.
    char picture_name[WM_SKIN_NAME_LIMIT + 32];
    for (int slot = 0; slot < WM_STYLE_STATE_IMAGE_COUNT && source != nullptr; ++slot) {
        auto* framed = new (std::nothrow) WM_FRAMED_IMAGE;
        if (framed == nullptr)
            break;
        framed->cache = source;
        std::snprintf(picture_name, sizeof picture_name, "%s%s", image_filename, state_suffixes[slot]);
        framed->load(picture_name, image_path, mode);
        // Only this slot has a second spelling. It is tried when "_alternate" gave no middle
        // piece, and reuses the same framed object.
        if (framed->pieces[WM_FRAMED_MID_MID] == nullptr && slot == alternate_slot) {
            std::snprintf(picture_name, sizeof picture_name, "%s_alt", image_filename);
            framed->load(picture_name, image_path, mode);
        }
        // The middle piece decides whether the picture exists. Without it the object is deleted
        // and the slot stays null, which copy_from() treats as empty.
        if (framed->pieces[WM_FRAMED_MID_MID] == nullptr)
            delete framed;
        else
            state_images[slot] = framed;
    }
    // Set even when no picture was found or the path was refused: it records that loading was
    // tried, not that images exist.
    state_images_built = 1;
}

// Reads general values first and specific ones later, so a later key can override an earlier one:
// "font_name" beats "font_id", and single flag keys beat "drawing_flags".
bool WM_STYLE_SET::read_text(CONFIG_FILE* file, WM_LYT_APP_INFO* app_info, const FOLDER* folder)
{
    if (file == nullptr)
        return false;
    char value[CONFIG_VALUE_SIZE];
    int32_t number = 0;

    // The default ssf bits of reset() do not apply to text files, which start with none. The sssf
    // bits start from 238, which is all eight retain bits except width (0x1) and height (0x10).
    ssf_flags = ssef_flags = 0;
    sssf_flags = WM_STYLE_DEFAULT_SSSF;
    // A missing name keeps the one the set already has; an empty one clears it.
    if (file->get_value("name", value))
        set_name(value);
    if (!file->get_value("image_filename", value))
        return false;
    set_image_filename(value);
    if (!file->get_value("image_path", value))
        return false;
    // Only the first five characters are compared, so "$HERE/images" takes the branches below too.
    if (std::strncmp(value, "$HERE", 5) != 0) {
        std::snprintf(image_path, sizeof image_path, "%s", value);
    } else if (folder == nullptr) {
        std::snprintf(image_path, sizeof image_path, "%s", "$APPDATA/config");
    } else {
        FOLDER resolved;
        // The resolved folder is stored in macro form. If it cannot be resolved, the raw text is
        // kept, and build_state_images() checks its macro again before loading.
        if (skin_folder_text_usable(value) && resolved.set_path(value, false, folder))
            std::snprintf(image_path, sizeof image_path, "%s", resolved.get_macro_path(nullptr));
        else
            std::snprintf(image_path, sizeof image_path, "%s", value);
    }
    // Needs only the base name and the path, both set by now. The images are therefore loaded even
    // if a later required key is missing and the read returns false.
    build_state_images();

    number = shading_type;
    if (!read_required_int(file, "shading_type", &number))
        return false;
    shading_type = number;
    for (const COLOUR_KEY& colour : required_colours) {
        if (!file->get_value(colour.key, value))
            return false;
        parse_color(value, &(this->*colour.field));
    }
    // Zeroed before the lookup, so a set that is read again does not keep a colour its file no
    // longer gives.
    for (const COLOUR_KEY& colour : optional_colours) {
        this->*colour.field = 0;
        if (file->get_value(colour.key, value))
            parse_color(value, &(this->*colour.field));
    }
    number = visible;
    if (!read_required_int(file, "visible", &number))
        return false;
    visible = uint8_t(number);
    number = shading_flags;
    if (!read_required_int(file, "shading_flags", &number))
        return false;
    shading_flags = uint16_t(number);
    number = 0;
    // One number carries the low 16 bits of both flag words: 131077 (0x20005) gives ssf_flags 0x5
    // and ssef_flags 0x2. Bits above 0xFFFF, such as text wrapping (0x40000), can be set only
    // through their own keys further down.
    if (file->get_int("drawing_flags", &number)) {
        ssf_flags = uint32_t(number) & 0xFFFF;
        ssef_flags = uint32_t(number) >> 16;
    }
    number = font_id;
    if (!read_required_int(file, "font_id", &number))
        return false;
    font_id = uint8_t(number);
    // Relies on the two font sizes being the first entries of size_fields; the loop after the font
    // name starts at index 2 to take the rest.
    for (int i = 0; i < 2; ++i) {
        number = this->*size_fields[i].field;
        if (!read_required_int(file, size_fields[i].key, &number))
            return false;
        this->*size_fields[i].field = int16_t(number);
    }
    // A name that is present and not empty replaces the number from "font_id", even when no slot
    // is found or there is no app info; the id is then 255.
    if (file->get_value("font_name", value) && value[0] != '\0') {
        const int32_t slot = app_info != nullptr ? app_info->find_font_slot(value) : -1;
        font_id = slot < 0 ? 255 : uint8_t(slot);
    }
    for (size_t i = 2; i < std::size(size_fields); ++i) {
        number = this->*size_fields[i].field;
        if (!read_required_int(file, size_fields[i].key, &number))
            return false;
        this->*size_fields[i].field = int16_t(number);
    }
    for (const FLAG_KEY& flag : flag_keys) {
        // Starting from 0 means a key whose value is not a number switches its bit off, while a
        // missing key leaves the bit alone.
        number = 0;
        if (!file->get_int(flag.key, &number))
            continue;
        // Only the low byte counts: 1 and 257 switch the bit on, 0 and 256 switch it off.
        const bool on = (number & 0xFF) != 0;
        switch (flag.word) {
        case SSF:
            ssf_flags = on ? ssf_flags | flag.bit : ssf_flags & ~flag.bit;
            break;
        case SSEF:
            ssef_flags = on ? ssef_flags | flag.bit : ssef_flags & ~flag.bit;
            break;
        case SSSF:
            sssf_flags = uint8_t(on ? sssf_flags | flag.bit : sssf_flags & ~flag.bit);
            break;
        }
    }
    return true;
}

// The record has no field tags, so each read must match the order used by put_to_data_device().
// Fields that an older version lacks get a fixed value instead of a read. A version 3 record, for
// example, holds the mouse-over colours and the flashing text colour, but no flashing, underline
// or disabled colours.
bool WM_STYLE_SET::get_from_data_device(DATA_DEVICE* device)
{
    int32_t version = 0;
    if (!read_long(device, &version))
        return false;
    if (!get_string_from_data_device(device, &image_filename, WM_SKIN_NAME_LIMIT) ||
        !get_string_from_data_device(device, &name, WM_SKIN_NAME_LIMIT))
        return false;
    // From version 6 the path is a fixed block of WM_STYLE_IMAGE_PATH_SIZE bytes; before that it
    // is a FOLDER record, turned into macro text below.
    if (version >= 6) {
        char path[WM_STYLE_IMAGE_PATH_SIZE];
        if (!read_chars(device, reinterpret_cast<uint8_t*>(path), sizeof path))
            return false;
        // The block may arrive without a null, and the macro check and later users read it as a C
        // string.
        path[sizeof path - 1] = '\0';
        if (!skin_folder_text_usable(path)) {
            // The bytes were read without trouble, so the error has to be raised by hand for the
            // device to show that the record was refused. image_path still holds its former text
            // at this point.
            device->error = 1;
            return false;
        }
        std::memcpy(image_path, path, sizeof path);
    } else {
        FOLDER folder;
        if (!folder.get_from_data_device(device)) {
            device->error = 1;
            return false;
        }
        std::snprintf(image_path, sizeof image_path, "%s", folder.get_macro_path(nullptr));
    }
    if (!read_long(device, &shading_type))
        return false;
    for (const COLOUR_KEY& colour : required_colours)
        if (!read_ulong(device, &(this->*colour.field)))
            return false;
    // Cleared first so that a record older than version 5 does not leave a colour from earlier use
    // of the set; the version-dependent colours below follow the same pattern.
    active_text_colour = 0;
    if (version >= 5 && !read_ulong(device, &active_text_colour))
        return false;
    if (!read_ulong(device, &shading_base_colour))
        return false;
    mouse_over_colour = mouse_over_text_colour = 0;
    if (version >= 2 &&
        (!read_ulong(device, &mouse_over_colour) || !read_ulong(device, &mouse_over_text_colour)))
        return false;
    flashing_colour = flashing_text_colour = 0;
    // The flashing colour comes before the flashing text colour in the record although it needs a
    // newer version, so these two tests must stay in this order.
    if (version >= 4 && !read_ulong(device, &flashing_colour))
        return false;
    if (version >= 3 && !read_ulong(device, &flashing_text_colour))
        return false;
    disabled_colour = disabled_text_colour = 0;
    if (version >= 9 &&
        (!read_ulong(device, &disabled_colour) || !read_ulong(device, &disabled_text_colour)))
        return false;
    underline_colour = 0;
    if (version >= 8 && !read_ulong(device, &underline_colour))
        return false;
    if (!read_char(device, &visible) || !read_ulong(device, &ssf_flags) ||
        !read_ulong(device, &ssef_flags))
        return false;
    // Records before version 7 have no such byte and get the default retain bits.
    sssf_flags = WM_STYLE_DEFAULT_SSSF;
    if (version >= 7 && !read_char(device, &sssf_flags))
        return false;
    if (!read_ushort(device, &shading_flags) || !read_char(device, &font_id))
        return false;
    for (const SIZE_KEY& size : size_fields)
        if (!read_short(device, &(this->*size.field)))
            return false;
    // Pictures are not part of the record, so they are loaded again from the name and path just
    // read. This comes last, so a record that fails partway loads none.
    build_state_images();
    return true;
}

// Always writes the newest layout with every field present, so none of the reader's version tests
// are needed here. A change of layout needs a higher WM_STYLE_SET_VERSION and a matching test in
// get_from_data_device().
bool WM_STYLE_SET::put_to_data_device(DATA_DEVICE* device)
{
    // Once a write fails, ok stays false and the && chains skip all that follow.
    bool ok = write_long(device, WM_STYLE_SET_VERSION) && put_string_to_data_device(device, image_filename) &&
              put_string_to_data_device(device, name);
    // Zero-filled because the whole block is written: the bytes after the text are then zeros, not
    // leftovers of a longer path.
    char path[WM_STYLE_IMAGE_PATH_SIZE] = {};
    std::snprintf(path, sizeof path, "%s", image_path);
    ok = ok && write_chars(device, reinterpret_cast<const uint8_t*>(path), sizeof path) &&
         write_long(device, shading_type);
    for (const COLOUR_KEY& colour : required_colours)
        ok = ok && write_ulong(device, this->*colour.field);
    ok = ok && write_ulong(device, active_text_colour) && write_ulong(device, shading_base_colour) &&
         write_ulong(device, mouse_over_colour) && write_ulong(device, mouse_over_text_colour) &&
         write_ulong(device, flashing_colour) && write_ulong(device, flashing_text_colour) &&
         write_ulong(device, disabled_colour) && write_ulong(device, disabled_text_colour) &&
         write_ulong(device, underline_colour) && write_char(device, visible) &&
         write_ulong(device, ssf_flags) && write_ulong(device, ssef_flags) &&
         write_char(device, sssf_flags) && write_ushort(device, shading_flags) &&
         write_char(device, font_id);
    for (const SIZE_KEY& size : size_fields)
        ok = ok && write_short(device, this->*size.field);
    return ok;
}

// Packs eight scattered ssf bits into one byte. Shadow (0x200) with left justify (0x40) gives 0x01
// | 0x20 = 0x21; ssf bits outside the table are ignored.
uint8_t WM_STYLE_SET::get_text_style() const
{
    constexpr struct {
        uint32_t ssf;
        uint8_t style;
    } bits[] = {{SSF_SHADOW_TEXT, 0x01},     {SSF_INSET_TEXT, 0x02},         {SSF_CHISELED_TEXT, 0x04},
                {SSF_TOP_ALIGN_TEXT, 0x08},  {SSF_BOTTOM_ALIGN_TEXT, 0x10},  {SSF_LEFT_JUSTIFY_TEXT, 0x20},
                {SSF_RIGHT_JUSTIFY_TEXT, 0x40}, {SSF_REFLECT_TEXT, 0x80}};
    uint8_t style = 0;
    for (const auto& bit : bits)
        if (ssf_flags & bit.ssf)
            style |= bit.style;
    return style;
}

// With top and bottom gaps of 2 and a font height of 13 the result is 17. Only -1 is replaced by a
// default; an explicit 0 stays 0.
int32_t WM_STYLE_SET::get_text_height(const IMAGE* screen) const
{
    const int32_t thickness = wm_frame_thickness(shading_type);
    const int32_t top = border_top_gap == -1 ? thickness : border_top_gap;
    const int32_t bottom = border_bottom_gap == -1 ? thickness : border_bottom_gap;
    // Without a screen image an unset font height counts as 0, leaving just the two gaps.
    const int32_t font = font_y_sz == -1 ? (screen != nullptr ? screen->text_height : 0) : font_y_sz;
    // The narrowing makes other negative values large: a gap of -2 counts as 65534.
    return int32_t(uint16_t(top)) + int32_t(uint16_t(bottom)) + int32_t(uint16_t(font));
}

// Adds the row spacing and the cell gaps to the text height: spacing 0, cell gaps of 1 and a text
// height of 17 give 19. Unlike the border gaps, these stay signed, so a negative spacing makes the
// row shorter.
int32_t WM_STYLE_SET::get_row_height(const IMAGE* screen) const
{
    return y_spacing + (cell_top_gap == -1 ? 0 : cell_top_gap) +
           (cell_bottom_gap == -1 ? 0 : cell_bottom_gap) + get_text_height(screen);
}

// Must run before the three sets are used as dialog styles; until then they hold the plain
// defaults.
void init_dialog_default_style_sets()
{
    // Later calls must do nothing: the gap step at the end adds to the current value, so a second
    // run would turn 4 into 9, and any changes made to the sets since would be overwritten.
    static bool done = false;
    if (done)
        return;
    done = true;
    WM_STYLE_SET& first = wm_dialog_default_style_sets[0];
    first.shading_type = 4;
    first.fg_colour = 0xFF0000FF;
    first.bg_colour = 0xFFC0C0C0;
    // Clears bits 4 to 7: the default 255 becomes 15.
    first.shading_flags &= uint16_t(~0xF0u);
    WM_STYLE_SET& second = wm_dialog_default_style_sets[1];
    second.shading_type = 4;
    second.fg_colour = 0xFF000000;
    second.bg_colour = 0xFFFF0000;
    WM_STYLE_SET& third = wm_dialog_default_style_sets[2];
    third.shading_type = 4;
    third.fg_colour = 0xFF000000;
    third.bg_colour = 0xFFC0C0C0;
    third.highlight_colour = 0xFFFF0000;
    third.highlight_text_colour = 0xFF000000;
    // Keeps only the border-drawing bit; the default 5 also has the outstanding-border bit (0x4).
    third.ssf_flags = 1;
    third.shading_flags |= 0xF0;
    // The gaps start at -1 from reset() and become 4. They are then explicit sizes, so the frame
    // thickness no longer decides this set's text height.
    for (int16_t* gap : {&third.border_left_gap, &third.border_right_gap, &third.border_top_gap,
                         &third.border_bottom_gap})
        *gap = int16_t(*gap + 5);
}
