/*
 * Changes how a team looks: its colours, beard rule and uniform styles, and the logo, cap and
 * jersey pictures kept as files. Each change first makes sure that the team exists and is not
 * deleted. File work then asks team_picture_file for the folder and a checked name, and answers
 * with a PICTURE_FILE code that tells a missing game, a bad name and a failed write or delete
 * apart. Installing writes the file before it touches the team's fields. For logos and textures it
 * then drops the cached pictures, so that the old look is not shown again.
 */
#include "model/team/team_look_edits.h"

#include <cstring>
#include <memory>
#include <string>

#include "model/database/database.h"
#include "model/database/team_picture_caches.h"
#include "model/league/league_logo.h"
#include "model/newgame/logo_files.h"
#include "model/newgame/random_logos.h"
#include "model/pictures/uniform_textures.h"
#include "model/team/team.h"
#include "model/team/team_colours.h"
#include "platform/file_helpers.h"
#include "platform/folder.h"
#include "platform/folder_search.h"
#include "platform/image.h"
#include "platform/image_file.h"
#include "platform/image_file_helpers.h"
#include "platform/log_file.h"
#include "platform/message_boxes.h"
#include "platform/progress_dialog.h"

namespace {

// The alpha byte at full: 0x00123456 combined with it becomes 0xFF123456.
constexpr uint32_t OPAQUE = 0xFF000000u;

// Deleted teams stay in the database's list with a flag, so a pointer that is not null is not
// enough.
bool usable(const TEAM* team)
{
    return team != nullptr && !team->deleted;
}

// The one check every picture name passes before it is read, written or
// deleted: what the team's names make of it must still be a plain name.
bool plain_name(KELM_STRING* name)
{
    // Rewrites the name in place, so callers must use the string as it stands after this check. A
    // leading dot is refused on top of the plain name test.
    make_valid_file_name(name, false);
    return is_plain_file_name(name->c_str()) && name->c_str()[0] != '.';
}

// A stored name may have come from an older or damaged record: only its
// last part is ever used.
KELM_STRING base_name(const char* stored)
{
    // The cut moves behind each separator of either kind, so "old/logos\owls.png" gives
    // "owls.png". A name that ends in a separator gives an empty string, which the caller has to
    // expect. The stored pointer must not be null.
    const char* cut = stored;
    for (const char* p = stored; *p; ++p)
        if (*p == '/' || *p == '\\')
            cut = p + 1;
    return KELM_STRING(cut);
}

// A file that is not there counts as deleted. False means that it exists and could not be removed.
bool delete_if_there(const FOLDER* folder, const char* name)
{
    return !folder->file_exists(name) || folder->delete_file(name);
}

// Installs a team logo in stages, so that a failure before the save is complete leaves the team's
// colours, logo name and cache untouched. The image goes in under a temporary name, is read back,
// fitted into the master square and saved as the target, and only then are the team's fields
// changed.
int32_t install_logo(DATABASE* database, TEAM* team, const FOLDER* logos, const char* target,
                     const FOLDER* source_folder, const char* source_name)
{
    // The import works on copies of the colours, reached through slots. They go back to the team
    // only after the logo is saved. The order here must match the fields array further down,
    // because the two are paired by index.
    uint32_t colours[9] = {team->background_color_id,       team->text_color_id,
                           team->third_color_id,            team->ballcaps_main_color_id,
                           team->ballcaps_visor_color_id,   team->jersey_main_color_id,
                           team->jersey_secondary_color_id, team->jersey_pin_stripes_color_id,
                           team->jersey_away_color_id};
    uint32_t* slots[9];
    for (int32_t i = 0; i < 9; ++i)
        slots[i] = &colours[i];
    // Taken in beside the logo first: a file that turns out unreadable
    // leaves the installed logo as it was.
    const std::string incoming = std::string("incoming_") + target;
    if (!import_image_with_colors(source_folder, source_name, logos, incoming.c_str(), slots))
        return PICTURE_FILE_NOT_INSTALLED;
    auto logo = std::make_unique<IMAGE>();
    const bool read = read_league_logo_picture(logo.get(), logos, incoming.c_str()) && logo->has_pixels();
    if (read)
        fit_logo_into_square(logo.get(), TEAM_MASTER_LOGO_SIDE);
    // The target is written only if the picture was read and has pixels. The temporary file is
    // removed right after, whether or not the save worked.
    const bool saved = read && save_png_image_file(logo.get(), logos, target);
    logos->delete_file(incoming.c_str());
    if (!saved) {
        add_to_log_file("install_team_picture_file", "the chosen logo could not be read or saved");
        return PICTURE_FILE_NOT_SAVED;
    }
    uint32_t* fields[9] = {&team->background_color_id,       &team->text_color_id,
                           &team->third_color_id,            &team->ballcaps_main_color_id,
                           &team->ballcaps_visor_color_id,   &team->jersey_main_color_id,
                           &team->jersey_secondary_color_id, &team->jersey_pin_stripes_color_id,
                           &team->jersey_away_color_id};
    for (int32_t i = 0; i < 9; ++i)
        *fields[i] = colours[i];
    team->logo_file.set(target);
    team->logo_source_file.set(source_folder->get_file_path(source_name));
    // The old cached pictures go before the new one is offered to the cache.
    team->delete_logo_cache();
    IMAGE* cached = logo.get();
    // True means that the cache has taken the picture over, so the unique pointer must let go or
    // it would be freed twice. On false the pointer keeps it until the function returns. Either
    // way cached is still valid for the scaled copies written below.
    if (team->drop_logo_cache_entry(cached))
        logo.release();
    // The logo itself is in; a scaled copy not written is made again when
    // it is next asked for, and the log says it is missing now.
    if (!write_scaled_logo_copies(database, logos, target, cached, &team->logo_cache, true))
        add_to_log_file("install_team_picture_file", "a scaled copy of the logo could not be written");
    DATABASE::refresh_team_person_pictures(team, database);
    return PICTURE_FILE_DONE;
}

// Installs a cap or jersey logo together with its colours. The slots are by position and mean
// something else than in install_logo: here the first is the main colour of the cap or jersey,
// there it is the team's background.
int32_t install_uniform_logo(TEAM* team, bool jersey, const FOLDER* folder, const char* target,
                             const FOLDER* source_folder, const char* source_name)
{
    uint32_t* fields[4] = {jersey ? &team->jersey_main_color_id : &team->ballcaps_main_color_id,
                           jersey ? &team->jersey_secondary_color_id : &team->ballcaps_visor_color_id,
                           jersey ? &team->jersey_pin_stripes_color_id : nullptr,
                           jersey ? &team->jersey_away_color_id : nullptr};
    uint32_t colours[4] = {};
    // The import takes nine slots. A cap fills two of them and a jersey four, and the rest stay
    // null for no colour.
    uint32_t* slots[9] = {};
    for (int32_t i = 0; i < 4; ++i) {
        if (fields[i] == nullptr)
            continue;
        colours[i] = *fields[i];
        slots[i] = &colours[i];
    }
    if (!import_image_with_colors(source_folder, source_name, folder, target, slots))
        return PICTURE_FILE_NOT_INSTALLED;
    // Reached only after a successful import, so a refused picture leaves the uniform colours as
    // they were.
    for (int32_t i = 0; i < 4; ++i)
        if (fields[i] != nullptr)
            *fields[i] = colours[i];
    return PICTURE_FILE_DONE;
}

// Installs a whole cap or jersey texture for the home or away side. Unlike the logo installers it
// takes no colours from the picture.
int32_t install_texture(TEAM* team, bool jersey, bool away, const FOLDER* folder, const char* target,
                        const FOLDER* source_folder, const char* source_name)
{
    IMAGE picture;
    // Loaded and checked for pixels before anything is written, so an unreadable source leaves the
    // present texture file alone.
    if (!load_image(&picture, source_folder, source_name, -1, -1) || !picture.has_pixels())
        return PICTURE_FILE_NOT_INSTALLED;
    if (!save_png_image_file(&picture, folder, target))
        return PICTURE_FILE_NOT_SAVED;
    // A reference to one of four team fields, so setting it below changes the team itself.
    KELM_STRING& source = jersey ? (away ? team->away_jersey_texture : team->home_jersey_texture)
                                 : (away ? team->away_cap_texture : team->home_cap_texture);
    // This path has to outlast the forget_team_texture call below, which is why that call passes
    // false for with_source: true would empty it again.
    source.set(source_folder->get_file_path(source_name));
    // Style -1 stands for no template, so the side no longer names a numbered style beside its own
    // picture.
    if (jersey)
        team->set_jersey_template(-1, away);
    else
        team->set_cap_template(-1, away);
    // The picture the side wore until now goes with it: the next face, and
    // the colour dialog, wear the new file.
    forget_team_texture(team, jersey, away, false);
    return PICTURE_FILE_DONE;
}

}  // namespace

// Reads through the team's getters, while set_team_colours writes the fields directly. The array
// must have room for TEAM_COLOUR_ROWS entries, as C++ passes it as a bare pointer and checks no
// length.
void read_team_colours(TEAM& team, uint32_t colours[TEAM_COLOUR_ROWS])
{
    colours[TEAM_ROW_BACKGROUND] = team.get_background_color();
    colours[TEAM_ROW_TEXT] = team.get_text_color();
    colours[TEAM_ROW_CAP_MAIN] = team.get_ballcaps_main_color();
    colours[TEAM_ROW_CAP_VISOR] = team.get_ballcaps_visor_color();
    colours[TEAM_ROW_JERSEY_MAIN] = team.get_jersey_main_color();
    colours[TEAM_ROW_JERSEY_SECONDARY] = team.get_jersey_secondary_color();
    colours[TEAM_ROW_PIN_STRIPES] = team.get_jersey_pin_stripes_color();
    colours[TEAM_ROW_JERSEY_AWAY] = team.get_jersey_away_color();
}

// Writes all rows or none, since both pointers are checked first. Each colour is made fully opaque
// whatever alpha the caller sent. The team's third colour has no row and stays as it is.
bool set_team_colours(TEAM* team, const uint32_t colours[TEAM_COLOUR_ROWS])
{
    if (!usable(team) || colours == nullptr)
        return false;
    team->background_color_id = colours[TEAM_ROW_BACKGROUND] | OPAQUE;
    team->text_color_id = colours[TEAM_ROW_TEXT] | OPAQUE;
    team->ballcaps_main_color_id = colours[TEAM_ROW_CAP_MAIN] | OPAQUE;
    team->ballcaps_visor_color_id = colours[TEAM_ROW_CAP_VISOR] | OPAQUE;
    team->jersey_main_color_id = colours[TEAM_ROW_JERSEY_MAIN] | OPAQUE;
    team->jersey_secondary_color_id = colours[TEAM_ROW_JERSEY_SECONDARY] | OPAQUE;
    team->jersey_pin_stripes_color_id = colours[TEAM_ROW_PIN_STRIPES] | OPAQUE;
    team->jersey_away_color_id = colours[TEAM_ROW_JERSEY_AWAY] | OPAQUE;
    return true;
}

bool set_team_beards_allowed(TEAM* team, bool allowed)
{
    if (!usable(team))
        return false;
    team->beards_allowed = allowed ? 1 : 0;
    return true;
}

bool set_team_uniform_style(TEAM* team, bool jersey, bool away, int32_t style_id)
{
    // Style -1 is accepted without a lookup. Other ids must exist among the jerseys or the
    // ballcaps, whichever is being set, and this is checked before the id is narrowed to 16 bits.
    if (!usable(team) || (style_id != -1 && !(jersey ? jersey_exists(style_id) : ballcap_exists(style_id))))
        return false;
    if (jersey)
        team->set_jersey_template(int16_t(style_id), away);
    else
        team->set_cap_template(int16_t(style_id), away);
    return true;
}

// Drops the cached picture of one side and, on request, the stored path of its source. No file is
// deleted. It returns true even when nothing was cached.
bool forget_team_texture(TEAM* team, bool jersey, bool away, bool with_source)
{
    if (!usable(team))
        return false;
    // Home cap, away cap, home jersey, away jersey.
    const int32_t index = (jersey ? 2 : 0) + (away ? 1 : 0);
    // The away jersey, for example, has index 2 + 1 = 3. The pointer is cleared after the free so
    // that a second call finds nothing to free.
    if (index < TEAM_TEXTURE_PICTURES && team->texture_pictures[index]) {
        free_cached_picture(team->texture_pictures[index], 1);
        team->texture_pictures[index] = nullptr;
    }
    if (with_source)
        (jersey ? (away ? team->away_jersey_texture : team->home_jersey_texture)
                : (away ? team->away_cap_texture : team->home_cap_texture))
            .empty();
    return true;
}

bool set_team_auto_update_pictures(TEAM* team, bool on)
{
    if (!usable(team))
        return false;
    team->update_pictures = on ? 1 : 0;
    return true;
}

// Finds the folder and checked file name for one kind of picture. When it returns false, the
// folder tells why: null means no database, folder or known kind, while a folder that is set means
// the name was refused. The away flag counts only for the cap and jersey textures.
bool team_picture_file(const DATABASE* database, const TEAM& team, TEAM_PICTURE_FILE which, bool away,
                       const FOLDER** folder, KELM_STRING* name)
{
    *folder = nullptr;
    name->empty();
    if (database == nullptr)
        return false;
    switch (which) {
    case TEAM_PICTURE_LOGO:
        *folder = database->team_logos_folder;
        team.get_logo_file_name(name, true);
        break;
    case TEAM_PICTURE_CAP_LOGO:
        *folder = database->ballcaps_folder;
        team.get_cap_logo_file_name(name, true);
        break;
    case TEAM_PICTURE_JERSEY_LOGO:
        *folder = database->jerseys_folder;
        team.get_jersey_logo_file_name(name, true);
        break;
    case TEAM_PICTURE_CAP:
        *folder = database->ballcaps_folder;
        team.get_cap_file_name(name, false, away);
        break;
    case TEAM_PICTURE_JERSEY:
        *folder = database->jerseys_folder;
        team.get_jersey_file_name(name, false, away);
        break;
    default: return false;
    }
    // The name is cleaned only if there is a folder, so after a failure for want of one it may
    // still be in its raw form.
    return *folder != nullptr && plain_name(name);
}

// Deletes one picture file and leaves the team's fields and caches as they are. The name is handed
// back for messages even when it is refused or the delete fails, but file_name is not touched if
// the team itself is unusable.
int32_t delete_team_picture_file(DATABASE* database, TEAM* team, TEAM_PICTURE_FILE which, bool away,
                                 KELM_STRING* file_name)
{
    if (!usable(team))
        return PICTURE_FILE_NO_GAME;
    const FOLDER* folder = nullptr;
    KELM_STRING name;
    const bool plain = team_picture_file(database, *team, which, away, &folder, &name);
    if (file_name)
        file_name->set(name.c_str());
    // Asked before plain, because plain is false in this case too and would be reported as a bad
    // name.
    if (folder == nullptr)
        return PICTURE_FILE_NO_GAME;
    if (!plain)
        return PICTURE_FILE_BAD_NAME;
    return delete_if_there(folder, name.c_str()) ? PICTURE_FILE_DONE : PICTURE_FILE_NOT_DELETED;
}

// Removes the logo under its stored name, under the name built from the team, and every file that
// starts with that name and an underscore. For a stem of "owls" those are "owls.png" and files
// such as "owls_50.png".
int32_t forget_team_logo(DATABASE* database, TEAM* team)
{
    const FOLDER* logos = database ? database->team_logos_folder : nullptr;
    if (!usable(team) || logos == nullptr)
        return PICTURE_FILE_NO_GAME;
    KELM_STRING stem;
    team->get_logo_file_name(&stem, false);
    KELM_STRING with_extension(stem.c_str());
    with_extension.append(".png");
    KELM_STRING stored = base_name(team->logo_file.c_str());
    bool deleted = true;
    // The delete stands to the left of the && so that it runs whatever happened before. Turned
    // round, one failure would skip the deletes that follow.
    if (!stored.is_empty() && plain_name(&stored))
        deleted = delete_if_there(logos, stored.c_str()) && deleted;
    // The stem is checked as well as the full name, because it becomes the prefix for deleting
    // many files at once.
    if (!plain_name(&stem) || !plain_name(&with_extension))
        return PICTURE_FILE_BAD_NAME;
    deleted = delete_if_there(logos, with_extension.c_str()) && deleted;
    // Matched as the literal start of a name, never as a pattern.
    stem.append("_");
    deleted = delete_matching_files(logos, stem.c_str(), FILTER_STARTS_WITH) && deleted;
    // Cleared even if a file could not be removed: the team lets go of its logo, and the result
    // only reports that files were left behind.
    team->logo_file.empty();
    team->logo_source_file.empty();
    team->delete_logo_cache();
    return deleted ? PICTURE_FILE_DONE : PICTURE_FILE_NOT_DELETED;
}

// Deletes one kind of picture for all teams and prepares it anew, with a progress bar. It returns
// how many files could not be deleted, and 0 also when the database or the kind is not valid.
int32_t rebuild_team_picture_files(DATABASE* database, TEAM_PICTURE_FILE which)
{
    if (database == nullptr || which < 0 || which >= TEAM_PICTURE_FILES)
        return 0;
    // Indexed by which, so the texts must stay in the order of the enumeration's values.
    static const char* const WHAT[TEAM_PICTURE_FILES] = {"Deleting team logos", "Deleting cap logos",
                                                         "Deleting jersey logos", "Deleting cap textures",
                                                         "Deleting jersey textures"};
    add_to_log_file("rebuild_team_picture_files", WHAT[which]);
    DATABASE::free_team_images(database);
    open_progress_bar_dialog("Please wait...", "Deleting and generating files...", database->teams.count, false);
    int32_t not_deleted = 0;
    for (int32_t i = 0; i < database->teams.count; ++i) {
        // Stepped before deleted teams are skipped, as the bar's total counts every team in the
        // list.
        step_progress_bar();
        auto* team = static_cast<TEAM*>(database->teams.get(i));
        if (!usable(team))
            continue;
        KELM_STRING name;
        if (delete_team_picture_file(database, team, which, false, &name) == PICTURE_FILE_NOT_DELETED) {
            const std::string text =
                std::string("Could not delete file '") + name.c_str() + "'! It's probably in use or write-protected.";
            error_msgbox(text.c_str());
            ++not_deleted;
            // The old file is still in place, so nothing is made anew for this team and the loop
            // goes on to the next.
            continue;
        }
        // Receives the cap or jersey that the build calls draw, and is dropped at the end of each
        // turn.
        IMAGE print;
        switch (which) {
        case TEAM_PICTURE_LOGO:
            // Also clears the stored logo name and the scaled copies, which the plain file delete
            // above leaves. A random logo is made only if get_team_logo then finds none.
            forget_team_logo(database, team);
            if (!get_team_logo(database, team))
                create_random_team_logo(database, team);
            break;
        case TEAM_PICTURE_CAP_LOGO:
            team->build_cap_image(&print);
            break;
        case TEAM_PICTURE_JERSEY_LOGO:
            team->build_jersey_image(&print);
            break;
        case TEAM_PICTURE_CAP:
        case TEAM_PICTURE_JERSEY:
            // Nothing is drawn here for textures. The cached pictures of both sides are dropped,
            // and the stored source paths are kept.
            for (const bool away : {false, true})
                forget_team_texture(team, which == TEAM_PICTURE_JERSEY, away, false);
            break;
        default:
            break;
        }
    }
    close_progress_bar_dialog();
    return not_deleted;
}

// Checks the team, the folder and both names, then hands over to the installer for the kind of
// picture. The installers rely on these checks and do not repeat them.
int32_t install_team_picture_file(DATABASE* database, TEAM* team, TEAM_PICTURE_FILE which, bool away,
                                  const FOLDER* source_folder, const char* source_name)
{
    if (!usable(team) || source_folder == nullptr || source_name == nullptr)
        return PICTURE_FILE_NO_GAME;
    const FOLDER* folder = nullptr;
    KELM_STRING target;
    const bool plain = team_picture_file(database, *team, which, away, &folder, &target);
    if (folder == nullptr)
        return PICTURE_FILE_NO_GAME;
    // The source must be a bare file name as well, since its folder is passed separately.
    if (!plain || !is_plain_file_name(source_name))
        return PICTURE_FILE_BAD_NAME;
    switch (which) {
    case TEAM_PICTURE_LOGO:
        return install_logo(database, team, folder, target.c_str(), source_folder, source_name);
    case TEAM_PICTURE_CAP_LOGO:
    case TEAM_PICTURE_JERSEY_LOGO:
        return install_uniform_logo(team, which == TEAM_PICTURE_JERSEY_LOGO, folder, target.c_str(), source_folder,
                                    source_name);
    // Only the cap and jersey textures get this far, because team_picture_file gives no folder for
    // an unknown kind.
    default:
        return install_texture(team, which == TEAM_PICTURE_JERSEY, away, folder, target.c_str(), source_folder,
                               source_name);
    }
}
