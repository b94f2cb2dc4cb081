// The file names of a team's logo and uniform prints, the uniform
// templates, and the search for a prepared cap or jersey logo print whose
// name carries the uniform colours, copied into the league's folders.

#include <strings.h>

#include <cctype>
#include <cstring>
#include <string>

#include "model/database/database.h"
#include "model/team/team.h"
#include "platform/data_file.h"
#include "platform/file_helpers.h"
#include "platform/folder.h"
#include "platform/folder_search.h"
#include "platform/image.h"
#include "platform/image_file.h"
#include "platform/kelm_string.h"
#include "platform/log_file.h"

namespace {

constexpr int32_t CUSTOM_JERSEYS_FOLDER = DATABASE_CUSTOM_JERSEYS_FOLDER;
constexpr int32_t CUSTOM_BALLCAPS_FOLDER = DATABASE_CUSTOM_BALLCAPS_FOLDER;

// Dots go, blanks become "_", and so does anything no file name may hold;
// then the whole name, extension included, in lower case.
void make_picture_file_name(std::string text, bool with_extension, KELM_STRING* out)
{
    // The dots are dropped before ".png" is appended, so the only dot left is that of the
    // extension: "St. Louis_Cardinals" becomes "st_louis_cardinals.png". The text cleaned here
    // must therefore not carry an extension already.
    std::string cleaned;
    for (char c : text) {
        if (c == '.')
            continue;
        cleaned += c == ' ' ? '_' : c;
    }
    KELM_STRING name(cleaned.c_str());
    make_valid_file_name(&name, true);
    if (with_extension)
        name.append(".png");
    name.to_lower();
    out->set(name.c_str());
}

// The "_" stays even when the name is left out, which is why a cap file without the team name has
// two in a row, as in "caps__red_sox.png". Files already on disk are found by these exact names.
std::string name_and_nickname(const TEAM& team, bool with_name)
{
    return std::string(with_name ? team.name.c_str() : "") + "_" + team.nickname.c_str();
}

// An empty part passes, so callers check the length as well. The cast matters because the ctype
// tests are undefined for negative char values, which bytes above 127 can be.
bool all_of(const std::string& part, int (*test)(int))
{
    for (char c : part)
        if (!test(static_cast<unsigned char>(c)))
            return false;
    return true;
}

// A colour from one "_" part of a file name: RRRGGGBBB in decimal with each
// group at most 255, or RRGGBB in hexadecimal; false for anything else.
bool colour_of_part(const std::string& part, uint32_t* colour)
{
    // The length decides the notation: nine digits are decimal, six are hexadecimal even when all
    // of them are decimal digits, so "111111" is 0x111111. "010020030" splits into 10, 20 and 30
    // and gives 0xFF0A141E; the top byte is always set to 0xFF. The result is written only on
    // success, so a group such as 300 leaves the caller's value alone.
    if (part.size() == 9 && all_of(part, isdigit)) {
        uint32_t value = 0xFF000000u;
        for (int g = 0; g < 3; ++g) {
            int component = std::stoi(part.substr(static_cast<size_t>(g * 3), 3));
            if (component > 255)
                return false;
            value |= static_cast<uint32_t>(component) << (16 - 8 * g);
        }
        *colour = value;
        return true;
    }
    if (part.size() == 6 && all_of(part, isxdigit)) {
        *colour = 0xFF000000u | static_cast<uint32_t>(std::stoul(part, nullptr, 16));
        return true;
    }
    return false;
}

// Only the text after the last dot counts, in either case; a name without a dot is refused.
bool has_png_extension(const char* name)
{
    const char* dot = std::strrchr(name, '.');
    return dot && strcasecmp(dot + 1, "png") == 0;
}

// Decoded into a scratch image first, so a broken file leaves the caller's
// image as it was.
bool read_png_file(IMAGE* image, const FOLDER* folder, const char* name)
{
    DATA_FILE* file = open_data_file(folder, name, DATA_FILE_READ, 0);
    if (file == nullptr)
        return false;
    IMAGE decoded;
    // An image without width or height counts as a failure too, and the file is closed on either
    // outcome before the result is used.
    const bool ok = read_png(&decoded, file) && decoded.width > 0 && decoded.height > 0;
    close_data_file(&file);
    if (ok)
        image->copy_image(&decoded);
    return ok;
}

// The print's source: the folder chosen for the game, else the installed one.
bool source_uniform_folder(bool jersey, FOLDER* folder)
{
    // A chosen folder replaces the installed one completely: if it lacks the print, the installed
    // folder is not tried. The folder is copied out, so the caller holds its own FOLDER and not a
    // pointer into the database.
    const FOLDER* chosen =
        current_database ? current_database->get_custom_folder(jersey ? CUSTOM_JERSEYS_FOLDER : CUSTOM_BALLCAPS_FOLDER)
                         : nullptr;
    if (chosen) {
        *folder = *chosen;
        return true;
    }
    return select_macro_folder(folder, jersey ? "$MYCUSTDATA/jerseys" : "$MYCUSTDATA/ballcaps");
}

// The team's cap (jersey) logo print, found in the league's folder or the
// source folder and copied into the league's folder under the team's print
// name, read into image; the colours of the found name are stored as the
// team's cap (jersey) colours.
bool build_uniform_image(TEAM* team, bool jersey, IMAGE* image)
{
    const FOLDER* league_folder = current_database ? (jersey ? current_database->jerseys_folder
                                                             : current_database->ballcaps_folder)
                                                   : nullptr;
    if (image == nullptr || league_folder == nullptr)
        return false;
    KELM_STRING target;
    if (jersey)
        team->get_jersey_logo_file_name(&target, true);
    else
        team->get_cap_logo_file_name(&target, true);
    // Starts from the team's present colours because the search fills only as many slots as the
    // file name has colours. With a single colour in a cap print's name, the visor colour is
    // written back unchanged. The last two cap slots only fill up the array of four and are never
    // stored.
    uint32_t colours[4];
    if (jersey) {
        colours[0] = team->jersey_main_color_id;
        colours[1] = team->jersey_secondary_color_id;
        colours[2] = team->jersey_pin_stripes_color_id;
        colours[3] = team->jersey_away_color_id;
    } else {
        colours[0] = team->ballcaps_main_color_id;
        colours[1] = team->ballcaps_visor_color_id;
        colours[2] = 0;
        colours[3] = 0;
    }

    FOLDER source;
    const bool have_source = source_uniform_folder(jersey, &source);
    // The league's folder comes first, so a print already there wins over one in the source
    // folder, and the loop stops at the first hit.
    const FOLDER* passes[2] = {league_folder, have_source ? &source : nullptr};
    bool found = false;
    for (const FOLDER* folder : passes) {
        KELM_STRING found_name;
        if (folder == nullptr || !team->find_uniform_logo_file(folder, jersey, &found_name, colours))
            continue;
        found = true;
        // A print that already has the target name in the league's folder must not be copied onto
        // itself. The same name in another folder, or another name in this folder, still needs the
        // copy.
        const bool in_place =
            std::strcmp(found_name.c_str(), target.c_str()) == 0 && strcasecmp(folder->path, league_folder->path) == 0;
        if (!in_place && !folder->copy_file(found_name.c_str(), league_folder, target.c_str())) {
            std::string message = std::string("could not copy ") + found_name.c_str() + " to " + league_folder->path +
                                  "/" + target.c_str();
            add_to_log_file(jersey ? "TEAM::build_jersey_image" : "TEAM::build_cap_image", message.c_str());
            return false;
        }
        break;
    }
    // Reading comes before the colours are stored, so a missing or undecodable print leaves the
    // team's colours as they were. The picture is read from the league's copy, not from the place
    // where it was found.
    if (!found || !league_folder->file_exists(target.c_str()) ||
        !read_png_file(image, league_folder, target.c_str()))
        return false;
    if (jersey) {
        team->jersey_main_color_id = colours[0];
        team->jersey_secondary_color_id = colours[1];
        team->jersey_pin_stripes_color_id = colours[2];
        team->jersey_away_color_id = colours[3];
    } else {
        team->ballcaps_main_color_id = colours[0];
        team->ballcaps_visor_color_id = colours[1];
    }
    return true;
}

}  // namespace

void TEAM::get_logo_file_name(KELM_STRING* out, bool with_extension) const
{
    if (out)
        make_picture_file_name(name_and_nickname(*this, true), with_extension, out);
}

void TEAM::get_cap_logo_file_name(KELM_STRING* out, bool with_extension) const
{
    if (out)
        make_picture_file_name("caps_logo_" + name_and_nickname(*this, true), with_extension, out);
}

void TEAM::get_jersey_logo_file_name(KELM_STRING* out, bool with_extension) const
{
    if (out)
        make_picture_file_name("jerseys_logo_" + name_and_nickname(*this, true), with_extension, out);
}

// The "_away" goes in before the extension is added, giving "caps_boston_red_sox_away.png". Unlike
// the logo names, this one always has the extension; a null out is ignored.
void TEAM::get_cap_file_name(KELM_STRING* out, bool without_name, bool away) const
{
    if (out)
        make_picture_file_name("caps_" + name_and_nickname(*this, !without_name) + (away ? "_away" : ""), true, out);
}

void TEAM::get_jersey_file_name(KELM_STRING* out, bool without_name, bool away) const
{
    if (out)
        make_picture_file_name("jerseys_" + name_and_nickname(*this, !without_name) + (away ? "_away" : ""), true,
                               out);
}

// The conditional picks one of the two fields itself, so the assignment goes straight into the
// home or the away template.
void TEAM::set_cap_template(int16_t index, bool away) { (away ? away_cap_template : home_cap_template) = index; }
int16_t TEAM::get_cap_template(bool away) const { return away ? away_cap_template : home_cap_template; }
void TEAM::set_jersey_template(int16_t index, bool away)
{
    (away ? away_jersey_template : home_jersey_template) = index;
}
int16_t TEAM::get_jersey_template(bool away) const { return away ? away_jersey_template : home_jersey_template; }

// Looks for the first PNG whose name begins with the team's logo name and reads up to four colours
// from the name's parts, in order. Both found_name and colors may be null. Slots without a
// matching colour keep the caller's values, which build_uniform_image relies on.
bool TEAM::find_uniform_logo_file(const FOLDER* folder, bool jersey, KELM_STRING* found_name, uint32_t colors[4]) const
{
    if (!folder)
        return false;
    KELM_STRING base;
    if (jersey)
        get_jersey_logo_file_name(&base, false);
    else
        get_cap_logo_file_name(&base, false);
    FOLDER_ENTRY* entries = nullptr;
    int32_t count = 0;
    get_folder_entries(FILTER_ENDS_WITH_NOCASE, false, &count, folder, false, false, &entries, ".png", 32, 32);
    std::string found;
    for (int32_t i = 0; i < count && found.empty(); ++i) {
        // The start of the name is compared with case, the extension without, so "....PNG" is
        // accepted after a lower-case base. Directories are skipped even if their name ends in
        // ".png".
        const char* name = entries[i].name;
        if (!entries[i].is_directory && std::strncmp(name, base.c_str(), static_cast<size_t>(base.length())) == 0
            && has_png_extension(name))
            found = name;
    }
    // The hit was copied into found, so it outlives the entries released here.
    free_folder_entries(&entries);
    if (found.empty())
        return false;
    if (found_name)
        found_name->set(found.c_str());

    std::string text = found;
    // Turning dots into "_" separates the last colour from the extension: "1a2b3c_4a5b6c.png"
    // yields the parts "1a2b3c", "4a5b6c" and "png".
    for (char& c : text)
        if (c == '.')
            c = '_';
    int used = 0;
    size_t start = 0;
    // Parts that are no colour are passed over without using a slot. After the last part start is
    // text.size() + 1, which ends the loop; an empty part between two "_" has the wrong length and
    // is no colour.
    while (start <= text.size() && used < 4) {
        size_t end = text.find('_', start);
        if (end == std::string::npos)
            end = text.size();
        uint32_t colour = 0;
        if (colour_of_part(text.substr(start, end - start), &colour) && colors)
            colors[used++] = colour;
        start = end + 1;
    }
    return true;
}

bool TEAM::build_cap_image(IMAGE* image) { return build_uniform_image(this, false, image); }

bool TEAM::build_jersey_image(IMAGE* image) { return build_uniform_image(this, true, image); }
