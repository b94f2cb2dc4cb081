/*
 * Works on pictures that users supply, taking what it needs from their file names: the ending
 * gives the kind, parts between underscores give colours, and a year suffix marks a variant. An
 * import first puts the PNG into the target folder, by copying it or by decoding and saving a
 * JPEG, and reads the colours once that has succeeded. The year search walks the folder entries
 * that share the base name, scores each suffix and keeps the best.
 */
#include "platform/image_file_helpers.h"

#include <cctype>
#include <cstring>
#include <string>
#include <strings.h>

#include "platform/colour.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "platform/folder_search.h"
#include "platform/image.h"
#include "platform/image_file.h"
#include "platform/kelm_string.h"
#include "platform/message_boxes.h"

namespace {

bool ends_with_nocase(const char* name, size_t length, const char* ending)
{
    size_t ending_length = strlen(ending);
    return length >= ending_length && strcasecmp(name + length - ending_length, ending) == 0;
}

// A terminator is not a digit, so a text shorter than length gives false before anything behind it
// is read.
bool all_digits(const char* text, size_t length, bool hexadecimal)
{
    for (size_t i = 0; i < length; ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (hexadecimal ? !isxdigit(c) : !isdigit(c))
            return false;
    }
    return true;
}

// The caller checks for digits first, since each character is just reduced by '0': "255" gives 200
// + 50 + 5.
int three_digits(const char* text)
{
    return (text[0] - '0') * 100 + (text[1] - '0') * 10 + (text[2] - '0');
}


bool convert_jpeg_to_png(const FOLDER* source_folder, const char* source_name,
                         const FOLDER* target_folder, const char* target_name)
{
    if (!source_folder->file_exists(source_name))
        return false;
    DATA_FILE* file = open_data_file(source_folder, source_name, DATA_FILE_READ, 0);
    if (!file)
        return false;
    IMAGE image;
    bool decoded = read_jpeg(&image, file, 0, 0);
    close_data_file(&file);
    // Nothing is saved unless the decode succeeded, so a damaged JPEG leaves the target folder as
    // it was.
    return decoded && save_png_image_file(&image, target_folder, target_name);
}

bool is_year(const char* text)
{
    return all_digits(text, 4, false);
}

int atoi_digits4(const char* text)
{
    return (text[0] - '0') * 1000 + three_digits(text + 1);
}

}  // namespace

void read_colours_from_name(const char* name, uint32_t* colours[9])
{
    std::string parts(name);
    // With one separator left, the extension becomes a part of its own: "cap_00FF00.jpg" yields
    // cap, 00FF00 and jpg.
    for (char& c : parts)
        if (c == '.')
            c = '_';
    char* text = parts.data();
    int counter = 0;
    char* part = text;
    while (part && counter < 9) {
        char* end = strchr(part, '_');
        size_t length = end ? static_cast<size_t>(end - part) : strlen(part);
        if (length == 9 && all_digits(part, 9, false)) {
            int red = three_digits(part), green = three_digits(part + 3), blue = three_digits(part + 6);
            // A part such as 256000000 fails here without using up a place, so the next valid
            // colour takes the same slot.
            if (red < 256 && green < 256 && blue < 256) {
                if (colours[counter])
                    make_rgb(static_cast<uint8_t>(red), static_cast<uint8_t>(green),
                             static_cast<uint8_t>(blue), colours[counter]);
                ++counter;
            }
        } else if (length == 6 && all_digits(part, 6, true)) {
            // The initialiser zero-fills the array, so the six digits written from index 1 are
            // terminated at index 7.
            char html[8] = "#";
            for (int i = 0; i < 6; ++i)
                html[1 + i] = static_cast<char>(toupper(static_cast<unsigned char>(part[i])));
            if (colours[counter])
                parse_color(html, colours[counter]);
            ++counter;
        }
        part = end ? end + 1 : nullptr;
    }
}

bool is_image_file(const char* name)
{
    if (!name)
        return false;
    size_t length = strlen(name);
    if (length <= 4)
        return false;
    for (const char* ending : {".png", ".jpg", ".jpeg", ".gif", ".pcx", ".bmp"})
        if (ends_with_nocase(name, length, ending))
            return true;
    return false;
}

bool import_image_with_colors(const FOLDER* source_folder, const char* source_name,
                              const FOLDER* target_folder, const char* target_name,
                              uint32_t* colours[9])
{
    const char* dot = source_name ? strrchr(source_name, '.') : nullptr;
    const char* extension = dot ? dot + 1 : "";
    bool done = false;
    if (source_folder && target_folder && target_name) {
        if (strcasecmp(extension, "png") == 0)
            done = source_folder->copy_file(source_name, target_folder, target_name);
        else if (strcasecmp(extension, "jpg") == 0 || strcasecmp(extension, "jpeg") == 0)
            done = convert_jpeg_to_png(source_folder, source_name, target_folder, target_name);
    }
    // A missing folder or target name, an unsupported ending and a failed copy or conversion all
    // end here, before any colour is written.
    if (!done) {
        error_msgbox("Couldn't save the file! Probably the file is in use or write-protected?");
        return false;
    }
    if (colours)
        read_colours_from_name(source_name, colours);
    return true;
}

bool find_image_for_year(const FOLDER* folder, KELM_STRING* name, int32_t year)
{
    if (!folder || !name)
        return false;
    const char* full = name->c_str();
    const char* slash = strrchr(full, '/');
    KELM_STRING base(slash ? slash + 1 : full);
    const char* dot = strrchr(base.c_str(), '.');
    if (dot)
        base.remove_range(static_cast<int32_t>(dot - base.c_str()), base.length() - 1);
    size_t base_length = static_cast<size_t>(base.length());

    FOLDER_SEARCH* search = FOLDER_SEARCH::begin(folder, base.c_str(), false, FILTER_STARTS_WITH_NOCASE);
    if (!search)
        return false;
    KELM_STRING best;
    // Scores: 32 for a range starting in the year, 30 for a range holding it, 20 for an earlier
    // single year, 10 for a file without a usable year, 0 for no fit.
    int best_score = 0;
    int best_year = 0;
    FOLDER_SEARCH_ENTRY entry;
    while (search->get_next(&entry)) {
        if (entry.is_directory)
            continue;
        size_t length = strlen(entry.name);
        // Besides leaving room for a three-letter extension, this keeps the unsigned suffix length
        // below from wrapping: "logo.png" for the base "logo" has 8 characters and a suffix of 0.
        if (length < base_length + 4 || entry.name[length - 4] != '.')
            continue;
        const char* extension = entry.name + length - 3;
        if (strcasecmp(extension, "png") != 0 && strcasecmp(extension, "jpg") != 0)
            continue;
        const char* suffix = entry.name + base_length;
        size_t suffix_length = length - 4 - base_length;
        int score = 0;
        int file_year = 0;
        // "_2000-2005" fills indexes 0 to 9; anything longer has to go on with an underscore, as
        // in "_2000-2005_away".
        if (suffix_length >= 10 && suffix[0] == '_' && is_year(suffix + 1) && suffix[5] == '-'
            && is_year(suffix + 6) && (suffix_length == 10 || suffix[10] == '_')) {
            int first = atoi_digits4(suffix + 1);
            int second = atoi_digits4(suffix + 6);
            // A range that ended before the year, or starts after it, keeps the score 0 and drops
            // out.
            if (second >= year) {
                if (first == year)
                    score = 32;
                else if (first < year)
                    score = 30;
            }
        } else if (suffix_length >= 5 && suffix[0] == '_' && is_year(suffix + 1)
                   && (suffix_length == 5 || suffix[5] == '_')) {
            file_year = atoi_digits4(suffix + 1);
            if (file_year == year) {
                *name = entry.name;
                // This return skips the call after the loop, so the search has to be ended here
                // too.
                FOLDER_SEARCH::end(search);
                return true;
            }
            if (file_year < year)
                score = 20;
        } else if (suffix_length == 0 || suffix[0] == '_') {
            score = 10;
        }
        // Ties go to the first entry found, except between earlier years: for 1995, a file of 1990
        // replaces one of 1980.
        if (score > best_score || (score == 20 && best_score == 20 && file_year > best_year)) {
            best_score = score;
            best_year = file_year;
            best = entry.name;
        }
    }
    FOLDER_SEARCH::end(search);
    if (best_score == 0)
        return false;
    *name = best.c_str();
    return true;
}
