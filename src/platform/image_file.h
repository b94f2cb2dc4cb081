#pragma once
// Picture files for IMAGE: PNG (libpng), JPEG (libjpeg), 256-colour PCX (read
// only) and the platform's raw picture record (IMAGE::get_from_data_device /
// put_to_data_device, magic "kelmrawimg").
//
// Every coder reads or writes through a data device and answers false for a
// damaged, truncated or oversized file (a side above max_image_side), with a
// line on the image debug channel; a failed read may leave the image resized
// and partly filled. The libraries' errors come back through our own handlers:
// nothing is printed and the process never stops on a bad file.

#include <cstdint>

class DATA_DEVICE;
class FOLDER;
class IMAGE;

// The texts written into every PNG.
extern const char* const png_author_text;   // "Duvanelle Developments"
extern const char* const png_website_text;  // the platform maker's address

// Loads a picture from a file of the folder and then scales it with
// IMAGE::scale_to (width, height), -1 keeping a side. The extension picks the
// coder ("png", "jpg", "pcx", "raw", any case); failing that, ".png", ".jpg",
// ".pcx" and ".raw" are appended to the whole name in turn; last, the file as
// named is tried with every coder, so the content decides.
bool load_image(IMAGE* image, const FOLDER* folder, const char* name, int32_t width,
                int32_t height);

// Truecolour, palette and grey PNGs arrive as 0xAARRGGBB words (alpha 255
// where the file has none), gamma-corrected for a 2.2 screen.
bool read_png(IMAGE* image, DATA_DEVICE* file);
// 8-bit RGBA with an sBIT chunk and the "Author" and "Website" texts. False
// for an empty image.
bool write_png(DATA_DEVICE* file, const IMAGE* image);

// Decodes at the JPEG's own size, or at width by height where they are
// positive, nearest neighbour while decoding.
bool read_jpeg(IMAGE* image, DATA_DEVICE* file, int32_t width, int32_t height);
// A JPEG held in memory, at its own size; false for null bytes or a length
// below 1.
bool read_jpeg_memory(IMAGE* image, const uint8_t* bytes, int32_t length);
// RGB at the quality (0-100), progressive on request; false at once, with
// nothing written, for a quality above 100.
bool write_jpeg(const IMAGE* image, DATA_DEVICE* file, int32_t quality, bool progressive);

// 8-bit run-length PCX with its 256-colour palette at the end; the palette
// colour (139, 154, 37) is the transparent key.
bool read_pcx(DATA_DEVICE* file, IMAGE* image);

// File wrappers: open the named file of the folder, run the coder, close.
// False when the file cannot be opened.
bool load_raw_image_file(IMAGE* image, const FOLDER* folder, const char* name);
bool load_pcx_image_file(IMAGE* image, const FOLDER* folder, const char* name);
bool load_jpeg_image_file(IMAGE* image, int32_t width, int32_t height, bool skip_existence_test,
                          const FOLDER* folder, const char* name);
bool save_jpeg_image_file(const IMAGE* image, int32_t quality, bool progressive,
                          const FOLDER* folder, const char* name);
bool save_png_image_file(const IMAGE* image, const FOLDER* folder, const char* name);
