/*
 * Carries out a user's edits to a league's colours and logo file. The functions first turn away a
 * null or deleted league, and the logo functions also need the database's logo folder. Installing
 * works on a temporary file and on local copies of the colours, and touches the league only once
 * the new logo is saved. Installing and deleting both take the file name from the league's name
 * through logo_name, and both empty the picture cache so that no old picture is served.
 */
#include "model/league/league_look_edits.h"

#include <memory>
#include <string>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/league_logo.h"
#include "model/newgame/logo_files.h"
#include "model/newgame/random_logos.h"
#include "platform/file_helpers.h"
#include "platform/folder.h"
#include "platform/image.h"
#include "platform/image_file.h"
#include "platform/image_file_helpers.h"
#include "platform/log_file.h"

namespace {

// The alpha byte: 0x00ABCDEF becomes 0xFFABCDEF.
constexpr uint32_t OPAQUE = 0xFF000000u;
constexpr int32_t LOGO_SIDE = 150;

bool usable(const LEAGUE* league)
{
    return league != nullptr && !league->deleted;
}

const FOLDER* logo_folder(const DATABASE* database)
{
    return database ? database->league_logos_folder : nullptr;
}

// Fills the name even when it returns false, which delete_league_logo_file relies on for its
// message. The check for a leading dot catches a league with an empty name, whose file would be
// called ".png".
bool logo_name(const LEAGUE& league, KELM_STRING* name)
{
    league.get_logo_file_name(name, true);
    return is_plain_file_name(name->c_str()) && name->c_str()[0] != '.';
}

}  // namespace

bool set_league_colours(LEAGUE* league, uint32_t background, uint32_t text)
{
    if (!usable(league))
        return false;
    league->background_color = background | OPAQUE;
    league->text_color = text | OPAQUE;
    return true;
}

bool find_or_make_league_logo(DATABASE* database, LEAGUE* league)
{
    if (!usable(league) || logo_folder(database) == nullptr)
        return false;
    if (find_league_logo(database, league))
        return true;
    if (!create_random_league_logo(database, league))
        return false;
    // Asks without a folder first, then lets the league load the picture from the logo folder, so
    // true means a picture can really be had.
    return league->get_logo_image(LOGO_SIDE, LOGO_SIDE) != nullptr ||
           league->get_logo_image(logo_folder(database), LOGO_SIDE, LOGO_SIDE) != nullptr;
}

int32_t install_league_logo_file(DATABASE* database, LEAGUE* league, const FOLDER* source_folder,
                                 const char* source_name)
{
    const FOLDER* logos = logo_folder(database);
    if (!usable(league) || logos == nullptr || source_folder == nullptr || source_name == nullptr)
        return PICTURE_FILE_NO_GAME;
    KELM_STRING target;
    if (!logo_name(*league, &target) || !is_plain_file_name(source_name))
        return PICTURE_FILE_BAD_NAME;
    // Seeded with the present colours, so a file name without colour parts leaves them as they
    // are. A third colour lands in unused and is dropped.
    uint32_t background = league->background_color, text = league->text_color, unused = text;
    uint32_t* slots[9] = {&background, &text, &unused};
    // Taken in beside the logo first: a file that turns out unreadable
    // leaves the installed logo as it was.
    const std::string incoming = std::string("incoming_") + target.c_str();
    if (!import_image_with_colors(source_folder, source_name, logos, incoming.c_str(), slots))
        return PICTURE_FILE_NOT_INSTALLED;
    auto logo = std::make_unique<IMAGE>();
    const bool read = read_league_logo_picture(logo.get(), logos, incoming.c_str()) && logo->has_pixels();
    if (read)
        fit_logo_into_square(logo.get(), LOGO_SIDE);
    const bool saved = read && save_png_image_file(logo.get(), logos, target.c_str());
    // Removed whether or not the logo was saved, and not before the picture has been read from it.
    logos->delete_file(incoming.c_str());
    if (!saved) {
        add_to_log_file("install_league_logo_file", "the chosen logo could not be read or saved");
        return PICTURE_FILE_NOT_SAVED;
    }
    // From here on the logo is on disk, so the league may change; the returns above leave it
    // untouched.
    league->background_color = background;
    league->text_color = text;
    league->logo_file.set(target.c_str());
    // Must come before the new picture is added, or old scaled pictures would still answer
    // requests.
    league->logo_images.remove_all();
    // release() empties the unique_ptr, so the plain pointer is kept for the scaled copies below.
    // If the league does not take the picture, logo still owns it until the function returns.
    IMAGE* cached = logo.get();
    if (league->add_logo_image(cached))
        logo.release();
    // The logo itself is in; a scaled copy not written is made again when
    // it is next asked for, and the log says it is missing now.
    if (!write_scaled_logo_copies(database, logos, target.c_str(), cached, &league->logo_images, true))
        add_to_log_file("install_league_logo_file", "a scaled copy of the logo could not be written");
    return PICTURE_FILE_DONE;
}

int32_t delete_league_logo_file(DATABASE* database, LEAGUE* league, KELM_STRING* file_name)
{
    const FOLDER* logos = logo_folder(database);
    if (!usable(league) || logos == nullptr)
        return PICTURE_FILE_NO_GAME;
    KELM_STRING name;
    const bool plain = logo_name(*league, &name);
    if (file_name)
        file_name->set(name.c_str());
    if (!plain)
        return PICTURE_FILE_BAD_NAME;
    // The cached pictures are dropped only after this check, so a file that cannot be deleted
    // keeps its pictures too.
    if (logos->file_exists(name.c_str()) && !logos->delete_file(name.c_str()))
        return PICTURE_FILE_NOT_DELETED;
    league->logo_images.remove_all();
    return PICTURE_FILE_DONE;
}
