#pragma once
// A style set: one named visual style of the skin (colours, font, gaps,
// border shading, option flags and preloaded state images) that every widget
// copies when it is built. Style sets come from the skin's text files, one
// file per set, or from the skin cache file as binary records.

#include <cstdint>

#include "platform/data_device.h"
#include "platform/folder.h"

class CONFIG_FILE;
class IMAGE;
class WM_FRAMED_IMAGE;
class WM_LYT_APP_INFO;

// Style flags (ssf_flags).
enum : uint32_t {
    SSF_DRAW_BORDER = 0x1,
    SSF_INDENT_BORDER = 0x2,
    SSF_OUTSTANDING_BORDER = 0x4,
    SSF_HFADING = 0x8,
    SSF_VFADING = 0x10,
    SSF_DARKENED_BACKGROUND = 0x20,
    SSF_LEFT_JUSTIFY_TEXT = 0x40,
    SSF_RIGHT_JUSTIFY_TEXT = 0x80,
    SSF_USE_TEXT_COLOUR_FOR_OUTLINE = 0x100,
    SSF_SHADOW_TEXT = 0x200,
    SSF_INSET_TEXT = 0x400,
    SSF_CHISELED_TEXT = 0x800,
    SSF_DISABLED = 0x1000,
    SSF_ICON_LEFT = 0x2000,
    SSF_ICON_RIGHT = 0x4000,
    SSF_ICON_TOP = 0x8000,
    SSF_ICON_BOTTOM = 0x10000,
    SSF_ICON_ATTACH_TO_TEXT = 0x20000,
    SSF_WRAP_TEXT = 0x40000,
    SSF_DONT_RESIZE_IMAGE = 0x80000,
    SSF_TOP_ALIGN_TEXT = 0x100000,
    SSF_BOTTOM_ALIGN_TEXT = 0x200000,
    SSF_REFLECT_TEXT = 0x400000,
};

constexpr int32_t WM_STYLE_SET_VERSION = 9;
constexpr int WM_STYLE_STATE_IMAGE_COUNT = 33;
constexpr int WM_STYLE_IMAGE_PATH_SIZE = 2048;
// The longest name a skin record may carry (style sets, fonts, pictures).
constexpr uint32_t WM_SKIN_NAME_LIMIT = 255;

constexpr uint32_t WM_STYLE_DEFAULT_SSF = 5;
constexpr uint8_t WM_STYLE_DEFAULT_SSSF = 238;
constexpr uint16_t WM_STYLE_DEFAULT_SHADING_FLAGS = 255;

class WM_STYLE_SET : public DATA_DEVICE_CLIENT {
public:
    WM_STYLE_SET();
    ~WM_STYLE_SET() override;
    WM_STYLE_SET(const WM_STYLE_SET&) = delete;
    WM_STYLE_SET& operator=(const WM_STYLE_SET&) = delete;

    // Every field back to its default; the state images are freed. The name
    // and the image base name stay.
    void reset();
    // A heap copy; a null or empty text stores none.
    void set_name(const char* text);
    void set_image_filename(const char* text);
    // Everything but the state images, which are shared with the other's
    // framed images.
    void copy_from(const WM_STYLE_SET* other);
    // Loads the 33 state images named image_filename plus each slot's suffix
    // from image_path through the image cache; a slot whose picture
    // is missing stays empty.
    void build_state_images();
    void free_state_images();

    // The text form, in the stored order of its keys; false at the first
    // required key that is missing, with what was read before it kept. The
    // folder is that of the file ("$HERE"); app info finds "font_name".
    bool read_text(CONFIG_FILE* file, WM_LYT_APP_INFO* app_info, const FOLDER* folder);

    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;

    // The text-drawing style bits of the ssf flags.
    uint8_t get_text_style() const;
    // Top gap + bottom gap + font height on the image, each taken as an
    // unsigned 16-bit value after -1 is replaced by its default.
    int32_t get_text_height(const IMAGE* screen) const;
    int32_t get_row_height(const IMAGE* screen) const;
    // The size a label of this style needs for the text (null: ""): the
    // margins, the text's width in the style's font + 1, the font height + 1.
    void measure_text(const char* text, int32_t* out_width, int32_t* out_height) const;

    char image_path[WM_STYLE_IMAGE_PATH_SIZE];
    int32_t shading_type;
    uint32_t fg_colour;
    uint32_t bg_colour;
    uint32_t fading_colour;
    uint32_t highlight_colour;
    uint32_t highlight_text_colour;
    uint32_t active_colour;
    uint32_t active_text_colour;
    uint32_t shading_base_colour;
    uint32_t mouse_over_colour;
    uint32_t mouse_over_text_colour;
    uint32_t flashing_colour;
    uint32_t flashing_text_colour;
    uint32_t disabled_colour;
    uint32_t disabled_text_colour;
    uint32_t underline_colour;
    uint8_t visible;
    uint32_t ssf_flags;
    uint32_t ssef_flags;
    uint8_t sssf_flags;
    uint16_t shading_flags;
    uint8_t font_id;
    int16_t font_x_sz;
    int16_t font_y_sz;
    int16_t border_left_gap;
    int16_t border_right_gap;
    int16_t border_top_gap;
    int16_t border_bottom_gap;
    int16_t cell_left_gap;
    int16_t cell_right_gap;
    int16_t cell_top_gap;
    int16_t cell_bottom_gap;
    int16_t x_spacing;
    int16_t y_spacing;
    int16_t scrollbar_button_width;
    int16_t scrollbar_slider_width;
    int16_t grid_scrollbar_width;
    int16_t grid_two_tone_value;
    WM_FRAMED_IMAGE* state_images[WM_STYLE_STATE_IMAGE_COUNT];
    uint8_t state_images_built;
    char* image_filename;
    char* name;
};

// The three style sets a dialog falls back to when it is given none; their
// values are set once per run.
extern WM_STYLE_SET wm_dialog_default_style_sets[3];
void init_dialog_default_style_sets();

// Replaces a heap text by a copy unless equal; null or empty stores none.
void replace_skin_text(char** text, const char* value);
// False for a folder text that begins with a path macro this program does
// not know: resolving one ends the program, so such a text from a skin file
// is never handed on.
bool skin_folder_text_usable(const char* text);
