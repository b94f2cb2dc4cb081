/*
 * Carries out the picture commands for a person: changing the beard, drawing portraits, writing
 * the face's description and importing a photo or a PhotoFit file. Importing takes two steps. A
 * chooser is opened on the page first, and its buttons report back through the page's event
 * callback with the codes the caller gave; the chosen file is then read from that dialog by a
 * second call. Failures are reported in a message box here, so callers need not show their own.
 */
#include "pages/player/person_picture_commands.h"

#include <new>
#include <string>

#include "model/database/database.h"
#include "model/pictures/face_debug_info.h"
#include "model/pictures/person_photos.h"
#include "model/player/person.h"
#include "model/player/person_pictures.h"
#include "model/player/player_actions.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "ui/app/favourite_folders.h"
#include "ui/framework/file_chooser.h"
#include "ui/framework/message_box.h"
#include "ui/framework/page_base.h"

namespace {

void say(const char* title, const char* text)
{
    show_message_box_with_help(MESSAGE_BOX_DEFAULT_HELP_TOPIC, -1, title, text);
}

void say_not_drawn()
{
    say("Error", "The picture could not be drawn.");
}

// The folder the file choosers start in: the user's custom data folder
// with the standard folders offered beside it.
FOLDER chooser_start_folder()
{
    // The favourite folders are set up before the start folder is worked out. If the macro is
    // missing or cannot be applied, a fresh default folder is used in place of a half set one.
    init_favourite_folders();
    FOLDER start;
    if (!path_macro_exists("$MYCUSTDATA") || !start.set_to_macro("$MYCUSTDATA", false))
        start = FOLDER();
    return start;
}

// Returns null without a page or when the dialog cannot be allocated. The dialog is added to the
// page before it is shown, and its three buttons differ only in caption, code and kind.
SELECT_FILE_DIALOG* open_chooser(PAGE_BASE* page, const char* title, uint8_t mode, const char* ending,
                                 const char* purpose, const PERSON_CHOOSER_CODES& codes)
{
    if (!page)
        return nullptr;
    const FOLDER start = chooser_start_folder();
    auto* chooser = new (std::nothrow) SELECT_FILE_DIALOG(
        title, &start, "", mode, ending, purpose,
        DIALOG_BUTTON_LAYOUT{"Help", codes.help, 0, DIALOG_BUTTON_HELP_KIND},
        DIALOG_BUTTON_LAYOUT{"Load", codes.chosen, 0, DIALOG_BUTTON_POSITIVE},
        DIALOG_BUTTON_LAYOUT{"Cancel", codes.cancel, 0, DIALOG_BUTTON_NEGATIVE}, &page_event_callback);
    if (!chooser)
        return nullptr;
    page->add_screen_object(false, chooser);
    chooser->show(true);
    return chooser;
}

}  // namespace

// The game-wide setting is checked before the team's rule, so only one message appears. A check
// whose world or team is not there is passed over: a person without a team is bound by the world
// setting alone.
bool change_person_beard(PERSON& person, int32_t style)
{
    const WORLD* world = current_database ? current_database->world : nullptr;
    if (world && !world->settings.beards_enabled) {
        say("Change Beard", "Cannot change beard because beards are disabled in Game Setup/Picture Options");
        return false;
    }
    const TEAM* team = person.team_id > 0 && current_database ? current_database->get_team(person.team_id) : nullptr;
    if (team && !team->beards_allowed) {
        say("Change Beard", "Cannot change beard because beards are not allowed for this team, see Team Colors dialog");
        return false;
    }
    return person.cycle_beard(int16_t(style));
}

// False means only that the face generator is not active and nothing was tried. Once it is, the
// result is true and the person is marked as changed even if the drawing failed, after the
// message.
bool draw_new_person_picture(PERSON& person)
{
    if (!facegen_is_active())
        return false;
    // The stored files go with the face: the generator makes a new face
    // for the portrait.
    const FOLDER* profiles = current_database ? current_database->profile_pictures_folder : nullptr;
    if (!make_new_person_picture(&person, profiles, person_picture_folder(current_database)))
        say_not_drawn();
    mark_changed(person);
    return true;
}

// Draws without marking the person as changed, unlike the command for a new picture.
void draw_same_person_picture(PERSON& person)
{
    if (!render_person_facegen_pictures_with_profile(&person))
        say_not_drawn();
}

// Leaves marking the change to the caller, as the PhotoFit import below does.
void draw_changed_person_face(PERSON& person)
{
    if (!render_person_facegen_picture(&person, false))
        say_not_drawn();
}

void write_person_face_info(PERSON& person)
{
    if (!write_face_debug_info(&person))
        say("Error", "The face's description could not be written.");
}

SELECT_FILE_DIALOG* open_person_photo_chooser(PAGE_BASE* page, const PERSON_CHOOSER_CODES& codes)
{
    return open_chooser(page, "Locate photo file", 0, "", "PHOTOFILES", codes);
}

// Lets the caller choose the title, while the photo chooser has a fixed one; this one also limits
// the files to the .fg ending.
SELECT_FILE_DIALOG* open_person_photofit_chooser(PAGE_BASE* page, const char* title, const PERSON_CHOOSER_CODES& codes)
{
    return open_chooser(page, title, FILE_CHOOSER_ENDING_ONLY, ".fg", "FGFILES", codes);
}

// A file that is no picture, too large, or cannot be written changes
// nothing.
bool import_chosen_person_photo(SELECT_FILE_DIALOG& chooser, PERSON& person)
{
    const KELM_STRING name = chooser.get_selected_file();
    // No file selected is not an error: it returns false without a message.
    if (name.length() == 0)
        return false;
    FOLDER folder;
    folder.copy_path(&chooser.current_folder);
    // The path is remembered before the import is tried, so the folder is kept even if the file
    // turns out to be unreadable. The PhotoFit import remembers it only after a successful load.
    chooser.remember_recent_path();
    if (import_person_photo(&person, &folder, name.c_str()))
        return true;
    say("Error", ("The photo file " + std::string(name.c_str()) + " could not be read as a picture.").c_str());
    return false;
}

// The chosen file becomes the person's face and his portrait is drawn from
// it.
bool import_chosen_person_photofit(SELECT_FILE_DIALOG& chooser, PERSON& person)
{
    const KELM_STRING name = chooser.get_selected_file();
    if (name.length() == 0)
        return false;
    FOLDER folder;
    folder.copy_path(&chooser.current_folder);
    // The face must be loaded before it can be drawn. If loading fails, the method stops here:
    // nothing is drawn and the person is not marked as changed.
    if (!load_photofit_file(&person, &folder, name.c_str())) {
        say("Error", ("The PhotoFit file " + std::string(name.c_str()) + " could not be read.").c_str());
        return false;
    }
    chooser.remember_recent_path();
    // A failed drawing shows its own message but does not undo the import; the person is still
    // marked as changed and the result is true.
    draw_changed_person_face(person);
    mark_changed(person);
    return true;
}
