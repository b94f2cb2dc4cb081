// The coach page's picture commands, through the picture commands the
// person pages share. Each finds the coach again and, for the imports in an
// online league, checks the commissioner's rights again when it runs.

#include <new>

#include "model/database/database.h"
#include "model/pictures/baseball_card_list.h"
#include "model/pictures/person_photos.h"
#include "model/player/person_pictures.h"
#include "model/player/player_actions.h"
#include "model/staff/coach.h"
#include "model/world/world.h"
#include "pages/coach/coach_page.h"
#include "pages/inplay_dialogs/bb_cards_dialog.h"
#include "pages/player/person_picture_commands.h"
#include "pages/player/player_page.h"
#include "ui/framework/file_chooser.h"
#include "ui/framework/message_box.h"
#include "ui/help/help_page.h"
#include "ui/wm/screen_object.h"

namespace {

// The help topics of the picture imports and of the cards.
constexpr int32_t PICTURE_IMPORT_HELP_TOPIC = 1026;
constexpr int32_t CARDS_HELP_TOPIC = 1036;
constexpr int32_t HELP_MODE_TOPIC = 2;
// Inclusive: 6 is accepted, 7 is refused.
constexpr int32_t HAIR_COLOUR_LAST = 6;

// Only a world with the online setting on restricts imports; without a database or world they are
// allowed. In an online league the answer is whether the user has commissioner rights.
bool imports_allowed()
{
    const WORLD* world = current_database ? current_database->world : nullptr;
    return !(world && world->settings.online_league_mode) || user_has_commissioner_rights();
}

// Wider than imports_allowed: in an online league a user without the rights may still open the
// cards of a coach whose picture is an imported photo.
bool cards_allowed(const COACH& coach)
{
    return imports_allowed() || coach.picture_source == PICTURE_SOURCE_PHOTO;
}

}  // namespace

// handle_page sends every code it does not know itself here, so an unknown one must end in the
// default and do nothing. Cases that break have changed the coach's picture and share the ending
// below the switch; the others return their own result.
int32_t COACH_PAGE::run_picture_command(int32_t code, int32_t value)
{
    COACH* coach = find_shown_coach(user_id);
    if (!coach)
        return code == COACH_CODE_PHOTO_CHOSEN || code == COACH_CODE_PHOTOFIT_CHOSEN ? WM_RESULT_CLOSE_DIALOG
                                                                                       : WM_RESULT_NONE;
    // Worked out anew from the coach as he is now, because the menu may have been built before a
    // photo was imported. It guards the commands that need a drawn face: same picture, beard, hair
    // colour and facial type.
    const bool drawn = facegen_is_active() && coach->picture_source != PICTURE_SOURCE_PHOTO;
    switch (code) {
    case COACH_CODE_SAME_PICTURE:
        if (!drawn)
            return WM_RESULT_NONE;
        draw_same_person_picture(*coach);
        break;
    case COACH_CODE_NEW_PICTURE:
        // A stored photo would be lost: the user is asked first.
        if (coach->picture_source == PICTURE_SOURCE_PHOTO) {
            // The command stops here. The answer arrives later as a command of its own, Yes or No,
            // and finds the coach again through the lookup above.
            show_confirm_box("No", -1, this, COACH_CODE_NEW_PICTURE_YES, COACH_CODE_NEW_PICTURE_NO, "Yes",
                             "New picture", "Do you really want to overwrite the current picture?");
            return WM_RESULT_NONE;
        }
        // No question was shown, so there is no box to close and the page may be rebuilt directly.
        return make_new_picture(*coach, false);
    case COACH_CODE_NEW_PICTURE_YES: return make_new_picture(*coach, true);
    case COACH_CODE_NEW_PICTURE_NO: return WM_RESULT_REMOVE_POPUP;
    case COACH_CODE_BEARD:
        // The beard is changed before the face is drawn, and a refused change skips the drawing,
        // so the picture follows what the coach holds.
        if (!drawn || !change_person_beard(*coach, value))
            return WM_RESULT_NONE;
        draw_changed_person_face(*coach);
        break;
    case COACH_CODE_HAIR_COLOUR:
        // The range is tested first, so cycle_hair_color sees only 1 to 6; a 0 or a 7 ends here
        // without touching the coach.
        if (!drawn || value < 1 || value > HAIR_COLOUR_LAST || !coach->cycle_hair_color(value))
            return WM_RESULT_NONE;
        draw_changed_person_face(*coach);
        break;
    case COACH_CODE_FACIAL_TYPE:
        if (!drawn || !set_coach_detail(*current_database, *coach, COACH_DETAIL_FACIAL_TYPE, value))
            return WM_RESULT_NONE;
        draw_changed_person_face(*coach);
        break;
    // Returns directly instead of breaking, so the coach is not marked as changed and his picture
    // is not loaded again.
    case COACH_CODE_SHOW_FACE_INFO: write_person_face_info(*coach); return WM_RESULT_NONE;
    case COACH_CODE_BASEBALL_CARDS:
        // The page passes its own codes to the dialog: closing it comes back as
        // COACH_CODE_CARDS_CLOSED, which has the picture loaded again.
        if (cards_allowed(*coach))
            open_bb_cards_dialog(this, BB_CARD_COACH, coach->id, COACH_CODE_SCREEN_HELP, COACH_CODE_CARDS_CLOSED,
                                 &page_event_callback);
        return WM_RESULT_NONE;
    case COACH_CODE_SCREEN_HELP: open_help_page(HELP_MODE_TOPIC, CARDS_HELP_TOPIC, 0); return WM_RESULT_NONE;
    case COACH_CODE_CARDS_CLOSED:
        // The cards may have drawn his picture anew.
        picture_coach_id = -1;
        return WM_RESULT_REBUILD_PAGES_DROP_POPUPS;
    case COACH_CODE_IMPORT_PHOTOFIT:
        // The member doubles as the sign that a chooser is open, so a second click opens no second
        // one. Choosing a file or cancelling sets it back to null, which lets the menu entry work
        // again.
        if (facegen_is_active() && !photofit_chooser)
            photofit_chooser = open_person_photofit_chooser(
                this, "Locate face data file",
                {COACH_CODE_PHOTOFIT_HELP, COACH_CODE_PHOTOFIT_CHOSEN, COACH_CODE_PHOTOFIT_CANCEL});
        return WM_RESULT_NONE;
    case COACH_CODE_PHOTOFIT_CHOSEN: return import_chosen_photofit();
    case COACH_CODE_PHOTOFIT_CANCEL: photofit_chooser = nullptr; return WM_RESULT_CLOSE_DIALOG;
    case COACH_CODE_IMPORT_PHOTO:
        if (imports_allowed() && !photo_chooser)
            photo_chooser = open_person_photo_chooser(
                this, {COACH_CODE_PHOTO_HELP, COACH_CODE_PHOTO_CHOSEN, COACH_CODE_PHOTO_CANCEL});
        return WM_RESULT_NONE;
    case COACH_CODE_PHOTO_CHOSEN: return import_chosen_photo();
    case COACH_CODE_PHOTO_CANCEL: photo_chooser = nullptr; return WM_RESULT_CLOSE_DIALOG;
    case COACH_CODE_PHOTOFIT_HELP:
    case COACH_CODE_PHOTO_HELP: open_help_page(HELP_MODE_TOPIC, PICTURE_IMPORT_HELP_TOPIC, 0); return WM_RESULT_NONE;
    case COACH_CODE_RELOAD_PICTURE:
        if (!imports_allowed())
            return WM_RESULT_NONE;
        // Worked out again from what the folders and the generator now offer.
        reload_person_picture(coach);
        break;
    default: return WM_RESULT_NONE;
    }
    // Reached by same picture, beard, hair colour, facial type and reload. New pictures and file
    // imports return through their own functions and do not pass here.
    mark_changed(*coach);
    // The title's picture is loaded again on the rebuild.
    picture_coach_id = -1;
    return WM_RESULT_REBUILD_PAGE;
}

// Answered: the overwrite question's Yes, whose box closes whatever comes.
int32_t COACH_PAGE::make_new_picture(COACH& coach, bool answered)
{
    // A success without a question rebuilds the page, a failure without one does nothing. After a
    // Yes both outcomes go on to the end, since the box has to close even when no picture was
    // drawn.
    if (draw_new_person_picture(coach))
        picture_coach_id = -1;
    else if (!answered)
        return WM_RESULT_NONE;
    if (!answered)
        return WM_RESULT_REBUILD_PAGE;
    // The result below is spent on removing the box, so the page's update is asked for separately.
    request_refresh();
    return WM_RESULT_REMOVE_POPUP;
}

// Runs when a file was picked. The member is copied and cleared before the checks, so whichever
// way the function leaves, the page holds no pointer to the closing dialog and a new chooser can
// be opened.
int32_t COACH_PAGE::import_chosen_photo()
{
    SELECT_FILE_DIALOG* chooser = photo_chooser;
    if (!chooser)
        return WM_RESULT_CLOSE_DIALOG;
    photo_chooser = nullptr;
    COACH* coach = find_shown_coach(user_id);
    // The coach and the rights are tested again because either may have changed while the dialog
    // was open. An empty file name closes the dialog without an import.
    if (!coach || !imports_allowed() || chooser->get_selected_file().length() == 0)
        return WM_RESULT_CLOSE_DIALOG;
    // A failed import keeps the loaded picture, though the page is rebuilt either way; only a
    // success makes create_page load the face again.
    if (import_chosen_person_photo(*chooser, *coach))
        picture_coach_id = -1;
    return WM_RESULT_CLOSE_AND_REBUILD_PAGE;
}

// Follows the same steps as the photo import, but a failed import here only closes the dialog and
// does not rebuild the page.
int32_t COACH_PAGE::import_chosen_photofit()
{
    SELECT_FILE_DIALOG* chooser = photofit_chooser;
    if (!chooser)
        return WM_RESULT_CLOSE_DIALOG;
    photofit_chooser = nullptr;
    COACH* coach = find_shown_coach(user_id);
    // The null test has to stand first: the import dereferences coach and runs only if he was
    // found.
    if (!coach || !import_chosen_person_photofit(*chooser, *coach))
        return WM_RESULT_CLOSE_DIALOG;
    picture_coach_id = -1;
    return WM_RESULT_CLOSE_AND_REBUILD_PAGE;
}
