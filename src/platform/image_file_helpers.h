#pragma once
// Image files that users put into the game: recognising them by name,
// importing logos and uniforms as PNG with the colours their names encode,
// and picking the variant of a picture that fits a season year.

#include <cstdint>

class FOLDER;
class KELM_STRING;

// True for a name longer than four characters ending in .png, .jpg, .jpeg,
// .gif, .pcx or .bmp, any case.
bool is_image_file(const char* name);

// Copies a PNG, or converts a JPEG to PNG, into the target folder under the
// target name, then reads up to nine colours from the source name's parts:
// nine decimal digits as three 0-255 components, or six hexadecimal digits.
// Null colours are skipped but still use up their place. A failure shows
// one message box and writes nothing.
bool import_image_with_colors(const FOLDER* source_folder, const char* source_name,
                              const FOLDER* target_folder, const char* target_name,
                              uint32_t* colours[9]);

// Reads up to nine colours from the parts of a file name (cut at '_' and
// '.'): nine decimal digits as three 0-255 components, or six hexadecimal
// digits. Null slots are skipped but still use up their place.
void read_colours_from_name(const char* name, uint32_t* colours[9]);

// Replaces name (a file of the folder, with or without its path) by the
// variant fitting the year: "_YYYY" for that exact year wins at once, then a
// "_YYYY-YYYY" range starting in that year, a range holding it, the latest
// earlier "_YYYY", and last the plain file. False when nothing fits.
bool find_image_for_year(const FOLDER* folder, KELM_STRING* name, int32_t year);
