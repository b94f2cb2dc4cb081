#pragma once
// Shapes drawn into an IMAGE: lines, frames, XOR focus frames, gradient
// fills, darkened areas, rounded rectangles and anti-aliased discs and rings.
//
// Every shape follows the image's drawing rules (image.h): nothing on an image
// that is not drawable or has an empty clip, fatal error 2 without a buffer,
// dirty area marked before writing, no pixel written outside the clip. Any
// coordinates are accepted; they are inclusive, and rectangle corners may come
// in any order. The screen shapes draw through screen_pointer and do nothing
// while it is null.

#include <cstdint>

class IMAGE;

// Bresenham-style walk along the major axis, first point (x1, y1) after the
// endpoints are put in walking order. Thickness 2 or more draws parallel
// one-pixel copies offset along the minor axis, centred on the line. Blend
// uses blend_pixel_over; otherwise the colour is stored. Fatal error 3 for an
// invisible colour.
void draw_line(IMAGE* image, int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint32_t colour,
               int16_t thickness, bool blend);

enum : uint8_t {
    FRAME_LEFT = 1,
    FRAME_RIGHT = 2,
    FRAME_TOP = 4,
    FRAME_BOTTOM = 8,
    FRAME_ALL = 15,
};

// Blended frame of the chosen sides; the left and right sides own the
// corners. Thickness 2 or more nests frames centred on the rectangle's edge.
// A side outside the clip is dropped, not clipped. Fatal error 3 for an
// invisible colour.
void draw_frame(IMAGE* image, int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint32_t colour,
                int16_t thickness, uint8_t sides);

// Each pixel of the frame becomes (pixel XOR colour) at alpha 255; the corner
// pixels are changed twice and so keep their colour. Fatal error 3 for an
// invisible colour.
void xor_frame(IMAGE* image, int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint32_t colour);

// Screen fills, blended, that run all four channels from colour_from at x1
// (y1) to colour_to at x2 (y2). A rectangle one pixel wide (high) along the
// gradient gets colour_from.
void fill_horizontal_gradient(int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint32_t colour_from,
                              uint32_t colour_to);
void fill_vertical_gradient(int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint32_t colour_from,
                            uint32_t colour_to);

// darken_pixel over the clipped screen rectangle; a percentage above 100
// counts as 100, 0 or less draws nothing.
void darken_rectangle(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t percent);

// A third of the shorter side.
int32_t default_corner_radius(int16_t x1, int16_t x2, int16_t y1, int16_t y2);

enum : uint8_t {
    CORNER_TOP_LEFT = 1,
    CORNER_TOP_RIGHT = 2,
    CORNER_BOTTOM_LEFT = 4,
    CORNER_BOTTOM_RIGHT = 8,
};

// Blended one-pixel screen frame with default_corner_radius corners.
void draw_rounded_frame(int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint32_t colour);

// The quarter circle of one corner of a rounded frame whose edge rows or
// columns are x and y; joined with blended one-pixel lines.
void draw_corner_arc(int16_t radius, int16_t y, uint8_t corner, IMAGE* target, int16_t x,
                     uint32_t colour);

enum : uint8_t {
    ROUNDED_BLEND = 0,                // colour_from blended
    ROUNDED_HORIZONTAL_GRADIENT = 1,  // opaque, colour_from to colour_to
    ROUNDED_VERTICAL_GRADIENT = 2,
    ROUNDED_DARKEN = 3,               // darken_pixel by percent
};

// Rectangle with rounded corners (bits CORNER_*; the others stay square).
// Radius -1 takes default_corner_radius; below 1 nothing is drawn.
void fill_rounded_rectangle(IMAGE* image, int16_t x1, int16_t x2, int16_t y1, int16_t y2,
                            int16_t radius, uint8_t corners, uint32_t colour_from,
                            uint32_t colour_to, int16_t percent, uint8_t mode);

enum : uint8_t {
    CIRCLE_RING = 0,
    CIRCLE_DISC = 1,
    CIRCLE_DARKENED_DISC = 2,
};

// Anti-aliased by 3 x 3 supersampling in a fixed scratch mask; a circle whose
// outer radius (radius + thickness / 2) is too large for the mask (above 295)
// is not drawn. A ring is thickness pixels wide inside the outer radius.
// Without smooth, a pixel is drawn when at least 4 of its 9 cells are set.
void draw_circle(IMAGE* image, int16_t centre_x, int16_t centre_y, int16_t radius, uint32_t colour,
                 int16_t percent, uint8_t mode, int16_t thickness, bool smooth);
