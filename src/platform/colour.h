#pragma once
// Colour values (0xAARRGGBB, the pixel layout), their text forms and the
// per-pixel colour arithmetic of pictures, shapes and text.

#include <cstdint>

class DATA_DEVICE;

// Four bytes, least significant first, reversed when the device swaps. The
// device's error flag is set, and the result is false, when fewer than four
// bytes could be moved; a failed read leaves the colour as it was.
bool read_colour(DATA_DEVICE* device, uint32_t* colour);
bool write_colour(DATA_DEVICE* device, uint32_t colour);

// Reads a colour text of skins, styles, HTML and CSS. The first character
// picks the number form ('#' hexadecimal, '%' per cent, '@' 0 to 1, '&' 0 to
// 255) and an optional "AHSL" or "ACMYK" (any case) the colour model. A null
// text, an unknown prefix, or a text that does not hold every value of its
// form leaves the colour as it was.
void parse_color(const char* text, uint32_t* colour);

// "#RRGGBB" into a buffer of at least 8 bytes; returns the buffer.
char* colour_to_html(uint32_t colour, char* buffer);

void make_rgb(uint8_t red, uint8_t green, uint8_t blue, uint32_t* colour);

// Hue, saturation, lightness, cyan, magenta, yellow, black and alpha are
// doubles from 0 to 1.
void argb_to_ahsl(uint32_t colour, double* hue, double* saturation, double* lightness, double* alpha);
void ahsl_to_argb(uint32_t* colour, double alpha, double hue, double saturation, double lightness);
void acmyk_to_argb(uint32_t* colour, double alpha, double cyan, double magenta, double yellow,
                   double black);

// Moves the lightness of a colour that is too much like the reference one
// (hue, saturation and lightness each within 0.2) 0.2 from the reference's
// lightness towards the middle. Returns whether it changed the colour.
bool ensure_colour_contrast(uint32_t* colour, uint32_t reference);

// Per-pixel operations; each keeps the pixel's alpha unless said otherwise.
void greyscale_pixel(uint32_t* pixel);
// Scales red, green and blue by (100 - percent) / 100; a negative percentage
// lightens. Outside -100 to 100 the pixel is left alone and the platform's
// last-error code becomes CONFIG_ERROR_COLOUR_PERCENTAGE (4096); a call that
// applies clears it.
void darken_pixel(uint32_t* pixel, int percent);
// darken_pixel over count pixels side by side, with the percentage checked
// once: the same pixels and the same last-error code as count single calls.
void darken_pixels(uint32_t* pixels, int32_t count, int percent);
// Recolours the pixel in the tint's hue, its brightness mapped so that the
// tint's own brightness lands on the tint colour.
void tint_color(uint32_t* pixel, uint32_t tint);
// The pixel's red, green and blue are the weights of three colours; the
// result mixes the visible ones and sets the alpha (skin masks).
void colour_map_pixel(uint32_t* pixel, uint32_t colour_for_red, uint32_t colour_for_green,
                      uint32_t colour_for_blue);
