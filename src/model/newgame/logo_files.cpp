/*
 * Finds the logo picture of a league or team, stores it under its target name in the database's
 * logo folder and makes copies in the logo sizes. The searches match file names by prefix, pass
 * over scaled copies and read colours from the name of the file they settle on. They look in the
 * database's folder and in the user's logos folder under $MYCUSTDATA, whose files are copied and
 * left in place. The picture goes into the owner's image cache, and write_scaled_logo_copies then
 * clears other sizes from the cache and adds the missing ones.
 */
#include "model/newgame/logo_files.h"

#include <strings.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/league_logo.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/file_helpers.h"
#include "platform/folder.h"
#include "platform/folder_search.h"
#include "platform/game_random.h"
#include "platform/image.h"
#include "platform/image_file.h"
#include "platform/image_file_helpers.h"
#include "platform/kelm_string.h"
#include "platform/log_file.h"
#include "platform/ptrarray.h"

namespace {

constexpr int32_t LOGO_SIDE = 150;

std::string lower(const char* text)
{
    std::string out(text ? text : "");
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

const char* extension_of(const char* name)
{
    const char* dot = name ? std::strrchr(name, '.') : nullptr;
    return dot ? dot + 1 : "";
}

std::string without_extension(const char* name)
{
    const char* dot = std::strrchr(name, '.');
    return dot ? std::string(name, size_t(dot - name)) : std::string(name);
}

int32_t logo_size_at(const DATABASE* database, int32_t index)
{
    // The array's pointer slots hold the sizes themselves, not addresses, so an entry must not be
    // dereferenced.
    return static_cast<int32_t>(reinterpret_cast<intptr_t>(database->logo_sizes.get(index)));
}

// A name made from a team or league name is used as a file of a logo folder:
// it must stay a bare name there.
bool is_bare_stem(const std::string& stem)
{
    return !stem.empty() && stem != "." && stem != ".." && stem.find('/') == std::string::npos &&
           stem.find('\\') == std::string::npos;
}

// key + "_" + a logo size + "." + any extension, in any case: a scaled copy.
bool is_scaled_copy(const DATABASE* database, const char* file, const std::string& key)
{
    const std::string name = lower(file);
    const std::string prefix = lower(key.c_str()) + "_";
    if (name.compare(0, prefix.size(), prefix) != 0)
        return false;
    // With the key Hawks and 50 among the sizes, hawks_50.PNG leaves 50 and is a copy;
    // hawks_1995.png leaves 1995 and is one only if 1995 is a size.
    const std::string rest = without_extension(name.c_str() + prefix.size());
    for (int32_t i = 0; i < database->logo_sizes.count; ++i)
        if (rest == std::to_string(logo_size_at(database, i)))
            return true;
    return false;
}

// The files (no folders) of the folder whose names start with the key in any
// case, in listing order.
std::vector<std::string> files_starting_with(const FOLDER* folder, const std::string& key)
{
    // The names are collected and the search is closed before returning, so callers can rename or
    // delete files without disturbing a running search. No search gives an empty list.
    std::vector<std::string> names;
    FOLDER_SEARCH* search = FOLDER_SEARCH::begin(folder, key.c_str(), false, FILTER_STARTS_WITH_NOCASE);
    if (search == nullptr)
        return names;
    FOLDER_SEARCH_ENTRY entry;
    while (search->get_next(&entry))
        if (!entry.is_directory)
            names.emplace_back(entry.name);
    FOLDER_SEARCH::end(search);
    return names;
}

bool same_path_any_case(const char* a, const char* b)
{
    return strcasecmp(a ? a : "", b ? b : "") == 0;
}

// The picture scaled to fit a side x side square with its aspect kept,
// centred on a transparent square.
void fit_into_square(IMAGE* picture, int32_t side)
{
    // The longer side becomes side and the other follows: 300 x 200 into 150 gives a width of 150
    // and a height of 200 * 150 / 300 = 100. The products are worked out in 64 bits to leave them
    // room, and the minimum of 1 keeps a very thin picture from vanishing.
    const int64_t width = picture->width, height = picture->height;
    const int32_t fitted_width = int32_t(width >= height ? side : std::max<int64_t>(1, width * side / height));
    const int32_t fitted_height = int32_t(height >= width ? side : std::max<int64_t>(1, height * side / width));
    picture->scale_to(fitted_width, fitted_height);
    if (fitted_width == side && fitted_height == side)
        return;
    IMAGE square(side, side);
    square.clear(0, true);
    // The spare space is halved: a 150 x 100 picture is drawn at 0, 25. The result is copied back,
    // so the caller's object holds the square.
    picture->draw_to(&square, int16_t((side - fitted_width) / 2), int16_t((side - fitted_height) / 2), 1);
    picture->copy_image(&square);
}

// The team's colour slots in the order a logo file name fills them.
void read_team_colours_from_name(TEAM* team, const char* file_name)
{
    uint32_t* slots[9] = {&team->background_color_id,       &team->text_color_id,
                          &team->third_color_id,            &team->ballcaps_main_color_id,
                          &team->ballcaps_visor_color_id,   &team->jersey_main_color_id,
                          &team->jersey_secondary_color_id, &team->jersey_pin_stripes_color_id,
                          &team->jersey_away_color_id};
    read_colours_from_name(file_name, slots);
}

void copy_log_line(const char* source, const FOLDER* folder, const char* target)
{
    const std::string line = std::string("Copied team logo from ") + source + " to " + folder->get_file_path(target);
    add_to_log_file("get_team_logo", line.c_str());
}

}  // namespace

void fit_logo_into_square(IMAGE* picture, int32_t side)
{
    if (picture != nullptr && picture->width > 0 && picture->height > 0 && side > 0)
        fit_into_square(picture, side);
}

bool open_custom_logos_folder(FOLDER* folder)
{
    // The sub folder is entered only when the macro's folder exists. On false the folder may be
    // half set, and both searches then use no custom folder.
    return select_macro_folder(folder, "$MYCUSTDATA") && FOLDER::is_directory(folder->path) &&
           folder->enter_sub_folder("logos", true);
}

// Tries the league's folder and then the user's, in each the logo base name before the league
// name, and takes the first file that reads as a picture. A file that cannot be put in place ends
// the search with false.
bool find_league_logo(DATABASE* database, LEAGUE* league)
{
    if (database == nullptr || league == nullptr || database->league_logos_folder == nullptr)
        return false;
    KELM_STRING base_name;
    league->get_logo_file_name(&base_name, false);
    const std::string base = base_name.c_str();
    if (!is_bare_stem(base))
        return false;
    KELM_STRING name_key(league->name.c_str());
    make_valid_file_name(&name_key, false);
    const std::string keys[2] = {base, name_key.c_str()};

    FOLDER custom;
    const FOLDER* passes[2] = {database->league_logos_folder, open_custom_logos_folder(&custom) ? &custom : nullptr};
    for (int32_t pass = 0; pass < 2; ++pass) {
        const FOLDER* folder = passes[pass];
        if (folder == nullptr)
            continue;
        for (const std::string& key : keys) {
            if (!is_bare_stem(key))
                continue;
            // The listing order decides, not the extension: a jpg listed before a png wins. Files
            // with other extensions fit neither turn of the inner loop.
            for (const std::string& file : files_starting_with(folder, key)) {
                for (const char* extension : {"png", "jpg"}) {
                    if (strcasecmp(extension_of(file.c_str()), extension) != 0 ||
                        is_scaled_copy(database, file.c_str(), key))
                        continue;
                    auto picture = std::make_unique<IMAGE>();
                    if (!read_league_logo_picture(picture.get(), folder, file.c_str()))
                        continue;
                    uint32_t* slots[9] = {&league->background_color, &league->text_color};
                    read_colours_from_name(file.c_str(), slots);
                    // Built with the lower-case extension, so the exact comparison below also
                    // renames a file that differs in case alone, such as one ending in PNG.
                    const std::string target = base + "." + extension;
                    bool placed = true;
                    bool moved = false;
                    if (pass == 1) {
                        // The user's file is copied and stays; a file in the league's own folder
                        // is renamed, below. Either way the scaled copies of the old logo must go,
                        // which moved asks for.
                        placed = folder->copy_file(file.c_str(), database->league_logos_folder, target.c_str());
                        moved = true;
                    } else if (file != target) {
                        placed = folder->rename_file(file.c_str(), database->league_logos_folder, target.c_str());
                        moved = true;
                    }
                    if (!placed)
                        return false;
                    league->logo_file.set(target.c_str());
                    auto cached = std::make_unique<IMAGE>();
                    cached->copy_image(picture.get());
                    // On true the league holds the image and the pointer gives it up; on false it
                    // is freed here.
                    if (league->add_logo_image(cached.get()))
                        cached.release();
                    write_scaled_logo_copies(database, database->league_logos_folder, target.c_str(),
                                             picture.get(), &league->logo_images, moved);
                    return true;
                }
            }
        }
    }
    return false;
}

// Writes the missing sizes beside the logo, such as hawks_50.png for hawks.png, and offers each
// new one to the cache. The cache is trimmed even without a folder. False when a size is missing
// and cannot be made; sizes written before that stay.
bool write_scaled_logo_copies(DATABASE* database, const FOLDER* folder, const char* logo_file,
                              const IMAGE* source, PTRARRAY* cache, bool delete_old_copies)
{
    if (logo_file == nullptr || logo_file[0] == 0 || database == nullptr)
        return false;
    // The master picture is 150 x 150; every other size is made from it.
    if (cache) {
        // Backwards, as a removal moves the later entries down.
        for (int32_t i = cache->count - 1; i >= 0; --i) {
            const IMAGE* image = static_cast<const IMAGE*>(cache->get(i));
            if (image == nullptr || image->width != LOGO_SIDE || image->height != LOGO_SIDE)
                cache->remove_at(i);
        }
    }
    if (folder == nullptr)
        return false;
    const std::string base = without_extension(logo_file);
    const char* extension = extension_of(logo_file);
    // Only the scaled copies go: a season logo or a coloured variant of the
    // same name ("<name>_1995.png") is the user's own file.
    if (delete_old_copies)
        for (const std::string& file : files_starting_with(folder, base + "_"))
            if (is_scaled_copy(database, file.c_str(), base))
                folder->delete_file(file.c_str());
    const bool png = strcasecmp(extension, "png") == 0;
    const bool jpg = strcasecmp(extension, "jpg") == 0;
    for (int32_t i = 0; i < database->logo_sizes.count; ++i) {
        const int32_t side = logo_size_at(database, i);
        const std::string copy_name = base + "_" + std::to_string(side) + "." + extension;
        // A size already on disk is left alone, so after a change of picture the old copies must
        // have been deleted first.
        if (folder->file_exists(copy_name.c_str()))
            continue;
        if (source == nullptr || !source->has_pixels() || (!png && !jpg))
            return false;
        auto scaled = std::make_unique<IMAGE>();
        // Scaling works in place, so each size starts from a fresh copy of the source and not from
        // the size before.
        scaled->copy_image(source);
        scaled->scale_to(side, side);
        const bool saved = png ? save_png_image_file(scaled.get(), folder, copy_name.c_str())
                               : save_jpeg_image_file(scaled.get(), 90, false, folder, copy_name.c_str());
        if (!saved)
            return false;
        if (cache && cache->add(scaled.get()))
            scaled.release();
    }
    return true;
}

// Looks in order for a season's file, the installed logo and a file named after the team. The
// picture found is squared to 150, saved as the target when it was resized or came from elsewhere,
// cached and copied in the logo sizes. An installed logo that needs no change is not rewritten.
bool get_team_logo(DATABASE* database, TEAM* team)
{
    const FOLDER* logos = database ? database->team_logos_folder : nullptr;
    if (logos == nullptr || team == nullptr)
        return false;
    KELM_STRING target_name;
    team->get_logo_file_name(&target_name, true);
    const std::string target = target_name.c_str();
    const std::string base = without_extension(target.c_str());
    if (!is_bare_stem(base))
        return false;
    const int32_t year = database->world ? database->world->current_date.year : 0;
    FOLDER custom;
    const FOLDER* custom_folder = open_custom_logos_folder(&custom) ? &custom : nullptr;

    auto work = std::make_unique<IMAGE>();
    bool found = false;
    // must_copy says the picture came from another file than the target, wrote_file that the
    // target was written anew, which makes the scaled copies on disk stale.
    bool must_copy = false;
    bool wrote_file = false;
    std::string found_name;
    std::string source_path;

    // A logo the user keeps by hand stays installed while the search runs.
    if (logos->file_exists(target.c_str()) && team->update_pictures == 0) {
        auto kept = std::make_unique<IMAGE>();
        if (read_league_logo_picture(kept.get(), logos, target.c_str())) {
            team->logo_file.set(target.c_str());
            if (team->drop_logo_cache_entry(kept.get()))
                kept.release();
            write_scaled_logo_copies(database, logos, target.c_str(), team->get_logo_image(LOGO_SIDE, LOGO_SIDE),
                                     &team->logo_cache, false);
        }
    }

    // A file for the season, first among the user's logos, then among the
    // league's own.
    const FOLDER* season_folders[2] = {custom_folder, logos};
    for (int32_t pass = 0; pass < 2 && !found; ++pass) {
        const FOLDER* folder = season_folders[pass];
        KELM_STRING name(target.c_str());
        if (folder == nullptr || !find_image_for_year(folder, &name, year) ||
            is_scaled_copy(database, name.c_str(), base))
            continue;
        const std::string path = folder->get_file_path(name.c_str());
        // This file was the source of the last copy, recorded in logo_source_file. Skipping it
        // avoids copying it again; the installed logo, if there, is used below.
        if (same_path_any_case(path.c_str(), team->logo_source_file.c_str()))
            continue;
        // In the league's own folder the target is the installed logo, not a season's file; the
        // next step handles it.
        if (pass == 1 && strcasecmp(name.c_str(), target.c_str()) == 0)
            continue;
        if (!read_league_logo_picture(work.get(), folder, name.c_str()) || !work->has_pixels())
            continue;
        // Saved under the target name below, once scaled: one file and one
        // log line per copy.
        found = true;
        must_copy = true;
        found_name = name.c_str();
        source_path = path;
    }

    // must_copy stays false, so the installed file is rewritten only if it is not 150 x 150.
    if (!found && logos->file_exists(target.c_str()) && read_league_logo_picture(work.get(), logos, target.c_str())) {
        found = true;
        found_name = target;
        source_path = logos->get_file_path(target.c_str());
    }

    if (!found) {
        // The name search: the league's logos first, then the user's.
        std::string plain;
        // For St. Marks and Red Hawks plain becomes St Marks_Red Hawks and nickname_only
        // Red_Hawks.
        for (const char* p = team->name.c_str(); *p; ++p)
            if (*p != '.')
                plain += *p;
        plain += "_";
        for (const char* p = team->nickname.c_str(); *p; ++p)
            if (*p != '.')
                plain += *p;
        std::string nickname_only;
        for (const char* p = team->nickname.c_str(); *p; ++p)
            if (*p != '.')
                nickname_only += *p == ' ' ? '_' : *p;
        auto valid = [](std::string text, bool blanks) {
            if (blanks)
                for (char& c : text)
                    if (c == ' ')
                        c = '_';
            KELM_STRING name(text.c_str());
            make_valid_file_name(&name, false);
            return std::string(name.c_str());
        };
        // From the narrowest name to the widest: the base, the full name with underscores, the
        // full name with its blanks, the nickname alone.
        const std::string keys[4] = {base, valid(plain, true), valid(plain, false), valid(nickname_only, false)};
        const FOLDER* name_folders[2] = {logos, custom_folder};
        std::vector<std::string> candidates;
        const FOLDER* candidate_folder = nullptr;
        // The first key that yields a readable picture ends both loops, so the candidates share
        // one key and one folder.
        for (int32_t pass = 0; pass < 2 && candidates.empty(); ++pass) {
            const FOLDER* folder = name_folders[pass];
            if (folder == nullptr)
                continue;
            for (int32_t k = 0; k < 4 && candidates.empty(); ++k) {
                if (k == 3 && team->nickname.is_empty())
                    return false;
                if (!is_bare_stem(keys[k]))
                    continue;
                for (const std::string& file : files_starting_with(folder, keys[k])) {
                    if (is_scaled_copy(database, file.c_str(), keys[k]))
                        continue;
                    IMAGE probe;
                    if (read_league_logo_picture(&probe, folder, file.c_str()))
                        candidates.push_back(file);
                }
                candidate_folder = folder;
            }
        }
        if (candidates.empty())
            return false;
        const std::string pick = candidates[size_t(random_1_to_n(int32_t(candidates.size())) - 1)];
        const FOLDER* from = candidate_folder;
        if (!read_league_logo_picture(work.get(), from, pick.c_str()))
            return false;
        found = true;
        found_name = pick;
        source_path = from->get_file_path(pick.c_str());
        // A file in the league's folder that already has the target name, in any case, needs no
        // copy.
        must_copy = from == custom_folder || strcasecmp(pick.c_str(), target.c_str()) != 0;
    }

    // Taken from the name of the file found, since the target name it is saved under need not
    // carry colours.
    read_team_colours_from_name(team, found_name.c_str());

    bool scaled = false;
    if (work->width != LOGO_SIDE || work->height != LOGO_SIDE) {
        fit_into_square(work.get(), LOGO_SIDE);
        scaled = true;
    }
    if (scaled || must_copy) {
        found = save_png_image_file(work.get(), logos, target.c_str());
        if (found) {
            copy_log_line(source_path.c_str(), logos, target.c_str());
            // The season search above compares against this path on the next call.
            team->logo_source_file.set(source_path.c_str());
            DATABASE::refresh_team_person_pictures(team, database);
            wrote_file = true;
        }
    }
    if (!found)
        return false;

    team->logo_file.set(target.c_str());
    auto cached = std::make_unique<IMAGE>();
    cached->copy_image(work.get());
    if (team->drop_logo_cache_entry(cached.get()))
        cached.release();
    write_scaled_logo_copies(database, logos, target.c_str(), work.get(), &team->logo_cache, wrote_file);
    return true;
}

void DATABASE::refresh_team_logos()
{
    for (int32_t i = 0; i < teams.count; ++i) {
        auto* team = static_cast<TEAM*>(teams.get(i));
        // Only teams whose logo has been cached are searched again; a team without cached images
        // or a logo file is left out.
        if (team && !team->deleted && team->logo_cache.count > 0 && !team->logo_file.is_empty())
            get_team_logo(this, team);
    }
}
