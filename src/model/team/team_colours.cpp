/*
 * Supplies a team's cap and jersey colours and its logo pictures, working each out when first
 * asked for and keeping it in the TEAM. A colour of 0 counts as unset and is filled from another
 * of the team's colours. A logo is looked up by size in logo_cache, then in the database's logo
 * folder, where a missing size is scaled from the master picture, saved and read back. create_logo
 * prepares the master, and images enter the cache through drop_logo_cache_entry, which owns them
 * once it returns true.
 */
#include "model/team/team_colours.h"

#include <strings.h>

#include <cstring>
#include <memory>
#include <string>

#include "model/database/database.h"
#include "model/league/league_logo.h"
#include "model/newgame/logo_files.h"
#include "model/newgame/random_logos.h"
#include "model/team/team.h"
#include "platform/folder.h"
#include "platform/game_random.h"
#include "platform/image.h"
#include "platform/image_file.h"
#include "platform/kelm_string.h"
#include "platform/log_file.h"

namespace {

// The top byte of a 32-bit colour: 0x00123456 becomes 0xFF123456. A colour with it set is never 0,
// so the getters no longer take it for unset.
constexpr uint32_t OPAQUE_ALPHA = 0xFF000000u;

const FOLDER* team_logos_folder()
{
    return current_database ? current_database->team_logos_folder : nullptr;
}

// Writes a scaled logo in the form its extension names; other extensions
// write nothing.
void save_logo(const IMAGE* image, const FOLDER* folder, const char* name)
{
    const char* dot = std::strrchr(name, '.');
    if (dot == nullptr)
        return;
    // The comparison ignores case, so "PNG" is written as well.
    if (strcasecmp(dot + 1, "png") == 0)
        save_png_image_file(image, folder, name);
    else if (strcasecmp(dot + 1, "jpg") == 0)
        save_jpeg_image_file(image, 90, false, folder, name);
}

}  // namespace

// The output is emptied before the name is read, so logo_file must not point into it. Only the
// last dot counts, and the dot is copied along with the extension: "a.b.png" with 60 gives
// "a.b_60.png".
bool get_sized_logo_file_name(const char* logo_file, int32_t side, KELM_STRING* out)
{
    out->empty();
    const char* dot = logo_file ? std::strrchr(logo_file, '.') : nullptr;
    if (dot == nullptr)
        return false;
    std::string sized(logo_file, size_t(dot - logo_file));
    sized += "_" + std::to_string(side) + dot;
    out->set(sized.c_str());
    return true;
}

// ---- Colours ---------------------------------------------------------------------

uint32_t TEAM::get_ballcaps_main_color()
{
    if (ballcaps_main_color_id == 0)
        ballcaps_main_color_id = background_color_id;
    return ballcaps_main_color_id;
}

uint32_t TEAM::get_ballcaps_visor_color()
{
    // Drawn once: the stored choice keeps the visor the same from then on.
    if (ballcaps_visor_color_id == 0)
        ballcaps_visor_color_id =
            percent_chance(VISOR_TEXT_COLOR_PERCENT) ? text_color_id : background_color_id;
    return ballcaps_visor_color_id;
}

uint32_t TEAM::get_jersey_main_color()
{
    if (jersey_main_color_id == 0)
        jersey_main_color_id = background_color_id;
    return jersey_main_color_id;
}

// Falls back on the stored main colour, not on its getter: while the main colour is unset too,
// this returns 0 and a later call tries again.
uint32_t TEAM::get_jersey_away_color()
{
    if (jersey_away_color_id == 0)
        jersey_away_color_id = jersey_main_color_id;
    return jersey_away_color_id;
}

uint32_t TEAM::get_jersey_secondary_color()
{
    if (jersey_secondary_color_id == 0)
        jersey_secondary_color_id = text_color_id;
    return jersey_secondary_color_id;
}

uint32_t TEAM::get_jersey_pin_stripes_color()
{
    if (jersey_pin_stripes_color_id == 0)
        jersey_pin_stripes_color_id = text_color_id;
    return jersey_pin_stripes_color_id;
}

void TEAM::make_colors_opaque()
{
    // Jersey away comes last so that an unset one takes the completed main colour.
    background_color_id = get_background_color() | OPAQUE_ALPHA;
    // The three team colours are completed before the cap and jersey colours, whose getters fall
    // back on them. An unset visor thus takes a colour that is already opaque, and its random
    // choice is kept.
    third_color_id = get_third_color() | OPAQUE_ALPHA;
    text_color_id = get_text_color() | OPAQUE_ALPHA;
    ballcaps_main_color_id = get_ballcaps_main_color() | OPAQUE_ALPHA;
    ballcaps_visor_color_id = get_ballcaps_visor_color() | OPAQUE_ALPHA;
    jersey_main_color_id = get_jersey_main_color() | OPAQUE_ALPHA;
    jersey_secondary_color_id = get_jersey_secondary_color() | OPAQUE_ALPHA;
    jersey_pin_stripes_color_id = get_jersey_pin_stripes_color() | OPAQUE_ALPHA;
    jersey_away_color_id = get_jersey_away_color() | OPAQUE_ALPHA;
}

// Compares the exact values 1, 2 and 0, so it has to be asked before make_colors_opaque: from then
// on the top byte is set and the answer is false.
bool TEAM::has_default_colors() const
{
    return background_color_id == TEAM_UNCHOSEN_BACKGROUND_COLOR &&
           third_color_id == TEAM_UNCHOSEN_THIRD_COLOR && text_color_id == TEAM_UNCHOSEN_TEXT_COLOR;
}

// ---- Logo --------------------------------------------------------------------------

namespace {

// The logo file name comes from the team record: only a plain name of the
// folder is read or written, never a path out of it.
bool logo_file_is_plain(const TEAM& team)
{
    // An empty name passes, since a team without a logo file may still have one created;
    // get_logo_image tests for it separately.
    const char* name = team.logo_file.c_str();
    if (name[0] == '\0')
        return true;
    if (name[0] == '.' || std::strchr(name, '/') || std::strchr(name, '\\') || std::strstr(name, "..")) {
        std::string message = std::string("refused logo file name ") + name;
        add_to_log_file("TEAM::get_logo_image", message.c_str());
        return false;
    }
    return true;
}

}  // namespace

void TEAM::create_logo(const FOLDER* picture_folder, bool create)
{
    if (deleted || !logo_file_is_plain(*this))
        return;
    // The decoded picture itself becomes the cached image.
    auto picture = std::make_unique<IMAGE>();
    const bool decoded = read_league_logo_picture(picture.get(), picture_folder, logo_file.c_str()) &&
                         picture->width > 0 && picture->height > 0;
    if (decoded) {
        // The pointer is let go only once the cache has accepted the picture; otherwise the
        // unique_ptr deletes it.
        if (drop_logo_cache_entry(picture.get()))
            picture.release();
    } else {
        if (!create || current_database == nullptr)
            return;
        if (!get_team_logo(current_database, this) && !create_random_team_logo(current_database, this))
            return;
    }
    // Called for its effect on the cache. A decoded picture of 150 by 150 is found there at once;
    // with any other size, or a newly created logo, the master is read from the logo folder.
    get_logo_image(TEAM_MASTER_LOGO_SIDE, TEAM_MASTER_LOGO_SIDE);
}

IMAGE* TEAM::get_logo_image(int32_t width, int32_t height)
{
    // The cache keeps ownership of what is returned, so callers must not delete it.
    for (int32_t i = 0; i < logo_cache.count; ++i) {
        IMAGE* image = static_cast<IMAGE*>(logo_cache.get(i));
        if (image && image->width == width && image->height == height)
            return image;
    }
    // Only square sizes can be loaded, because the file name carries a single side.
    if (width != height || width <= 0 || logo_file.is_empty() || !logo_file_is_plain(*this))
        return nullptr;
    const FOLDER* folder = team_logos_folder();
    KELM_STRING sized;
    if (folder == nullptr || !get_sized_logo_file_name(logo_file.c_str(), width, &sized))
        return nullptr;
    // The master is excluded because it is what the others are scaled from; without that test a
    // missing master would call itself without end.
    if (!folder->file_exists(sized.c_str()) && width != TEAM_MASTER_LOGO_SIDE) {
        const IMAGE* master = get_logo_image(TEAM_MASTER_LOGO_SIDE, TEAM_MASTER_LOGO_SIDE);
        if (master != nullptr) {
            IMAGE scaled;
            // Scaled as a copy: the cached master must keep its own size, by which it is found.
            scaled.copy_image(master);
            scaled.scale_to(width, height);
            save_logo(&scaled, folder, sized.c_str());
        }
    }
    auto image = std::make_unique<IMAGE>();
    if (!read_league_logo_picture(image.get(), folder, sized.c_str()) || !drop_logo_cache_entry(image.get()))
        return nullptr;
    return image.release();
}

// True means that the cache now owns the image; on false it stays with the caller.
bool TEAM::drop_logo_cache_entry(IMAGE* image)
{
    if (image == nullptr || image->width <= 0 || image->height <= 0)
        return false;
    // Runs backwards so that a removal does not shift entries still to be visited.
    for (int32_t i = logo_cache.count - 1; i >= 0; --i) {
        const IMAGE* cached = static_cast<const IMAGE*>(logo_cache.get(i));
        if (cached == image) {
            // Already cached: taken out without deleting it, appended again below.
            const PTRARRAY_DELETE callback = logo_cache.delete_callback;
            logo_cache.delete_callback = nullptr;
            logo_cache.remove_at(i);
            logo_cache.delete_callback = callback;
        } else if (cached && cached->width == image->width && cached->height == image->height) {
            // One image per size is kept, so a pointer handed out earlier for this size must not
            // be used after this.
            logo_cache.remove_at(i);
        }
    }
    return logo_cache.add(image);
}
