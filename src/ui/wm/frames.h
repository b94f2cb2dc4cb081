#pragma once
// The drawing every widget shares: bevel frames of one to four lines with
// shadow and highlight colours derived from a base colour, arrows, the width
// of a styled text, and the skin's framed images (nine pieces, three pieces
// or one picture) stretched over any rectangle with tiled edges and centre.

#include <cstdint>

class IMAGE;
class IMAGE_CACHE;
class WM_STYLE_SET;

// Frame flags; a style set's shading_flags use the same bits.
enum : uint16_t {
    WM_FRAME_TOP = 0x1,
    WM_FRAME_BOTTOM = 0x2,
    WM_FRAME_LEFT = 0x4,
    WM_FRAME_RIGHT = 0x8,
    WM_FRAME_ROUND_TOP_LEFT = 0x10,
    WM_FRAME_ROUND_TOP_RIGHT = 0x20,
    WM_FRAME_ROUND_BOTTOM_LEFT = 0x40,
    WM_FRAME_ROUND_BOTTOM_RIGHT = 0x80,
    WM_FRAME_SUNKEN = 0x8000,
};

// Frame colours of the whole toolkit. A colour whose alpha byte is 0 counts
// as none. Start-up sets both overrides to none.
extern uint32_t wm_shadow_override;
extern uint32_t wm_highlight_override;
extern uint32_t wm_middle_colour;
// Widgets whose style asks for the text colour as outline replace it for one
// frame drawing and put it back.
extern uint32_t wm_outline_colour;
// Framed images keep their last rendering; start-up turns this on.
extern bool wm_frame_caching;

// What a frame takes from the screen object it is drawn for: the object's
// colour (0: none) and its frame style (style 1 of a frame means this one;
// 1 itself counts as 6).
struct WM_FRAME_OWNER {
    uint32_t colour = 0;
    int32_t frame_style = 6;
};

// Lines of a frame style: 1 counts as 6; 3, 4 give 1; 5, 6 give 2; 2, 7, 8
// give 3; 9 gives 4; anything else 0.
int32_t wm_frame_thickness(int32_t style);
// Dark (70 %) and light (130 %) colours of a frame (see the .cpp for the
// order in which the owner, the overrides and the base colour are tried).
void wm_frame_colours(const WM_FRAME_OWNER* owner, uint32_t base_colour, uint32_t* dark,
                      uint32_t* light);
// A bevel frame on the inclusive rectangle into the target (null: the screen
// image). Radius -1 is a third of the shorter side.
void wm_draw_frame(IMAGE* target, int32_t left, int32_t top, int32_t right, int32_t bottom,
                   uint16_t flags, uint32_t base_colour, int32_t style, int32_t radius,
                   const WM_FRAME_OWNER* owner);
// A filled triangle: direction 0 up, 1 down, 2 left, 3 right; margins of -1
// are a third of the width or height.
void wm_draw_arrow(IMAGE* target, int32_t left, int32_t top, int32_t right, int32_t bottom,
                   uint32_t colour, int32_t direction, int32_t margin_x, int32_t margin_y);
// The width of the text in the style's font and sizes on the image; 0 for no
// text.
int32_t wm_styled_text_width(const char* text, const WM_STYLE_SET* style, const IMAGE* image);
// Both border gaps (unset: the frame thickness of the style) and the width.
int32_t wm_styled_text_box_width(const WM_STYLE_SET* style, const char* text, const IMAGE* image);

enum : int {
    WM_FRAMED_MID_LEFT,
    WM_FRAMED_MID_MID,
    WM_FRAMED_MID_RIGHT,
    WM_FRAMED_TOP_MID,
    WM_FRAMED_BOTTOM_MID,
    WM_FRAMED_TOP_LEFT,
    WM_FRAMED_TOP_RIGHT,
    WM_FRAMED_BOTTOM_LEFT,
    WM_FRAMED_BOTTOM_RIGHT,
    WM_FRAMED_CENTRED_OVERLAY,
    WM_FRAMED_SHAPED_OVERLAY,
    WM_FRAMED_TILED_OVERLAY,
    WM_FRAMED_PIECE_COUNT,
};

class WM_FRAMED_IMAGE {
public:
    WM_FRAMED_IMAGE() = default;
    ~WM_FRAMED_IMAGE();
    WM_FRAMED_IMAGE(const WM_FRAMED_IMAGE&) = delete;
    WM_FRAMED_IMAGE& operator=(const WM_FRAMED_IMAGE&) = delete;

    // True when a complete set (nine, three across, three down, or the plain
    // picture) was found; pieces found stay loaded either way.
    bool load(const char* base_name, const char* folder, int32_t flags);
    void clear();
    // Clears, then shares every piece of the other.
    void copy_from(const WM_FRAMED_IMAGE* other);
    // Draws over the inclusive rectangle (null target: the screen image).
    void draw(int32_t left, int32_t top, int32_t right, int32_t bottom, bool stretch,
              IMAGE* target, int draw_mode, bool no_cache);
    // Whether the pixel under (x, y) of a width x height rectangle is not
    // transparent.
    bool hit_test(int32_t x, int32_t y, int32_t width, int32_t height) const;

    bool has_nine_pieces() const;
    bool has_three_across() const;
    bool has_three_down() const;
    bool has_corners() const;

    // The cache the pieces come from and go back to; nothing loads without one.
    IMAGE_CACHE* cache = nullptr;
    IMAGE* pieces[WM_FRAMED_PIECE_COUNT] = {};
    IMAGE* cache_image = nullptr;
    int16_t overlay_x_offset = 0;
    int16_t overlay_y_offset = 0;
    uint8_t cache_dirty = 0;
    uint8_t quality = 0;

private:
    void render(IMAGE* target, int32_t left, int32_t top, int32_t width, int32_t height,
                bool stretch, int draw_mode);
    void draw_overlays(IMAGE* target, int32_t left, int32_t top, int32_t width, int32_t height,
                       bool stretch);
};
