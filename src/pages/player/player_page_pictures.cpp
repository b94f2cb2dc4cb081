// The player page's picture commands beyond the face's own changes (the
// toolbar's run_picture_command): the beard's rules, a new picture over a
// stored one, the photo import, the value commands of the editor, the
// picture test tools and the cards dialog. Every one is the commissioner's
// and checks his rights again when it runs.

#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>

#include "model/database/database.h"
#include "model/newgame/names_database.h"
#include "model/pictures/person_photos.h"
#include "model/player/person_pictures.h"
#include "model/player/player.h"
#include "model/player/player_actions.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "pages/inplay_dialogs/bb_cards_dialog.h"
#include "pages/player/person_picture_commands.h"
#include "pages/player/player_page.h"
#include "pictures/face_render.h"
#include "platform/folder.h"
#include "platform/message_boxes.h"
#include "ui/app/favourite_folders.h"
#include "ui/framework/file_chooser.h"
#include "ui/framework/message_box.h"
#include "ui/framework/page_base.h"
#include "ui/framework/text_entry_dialog.h"
#include "ui/panels/player_selections.h"
#include "ui/ui_codes.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/skin.h"

namespace {

// Limit handed to each text box of the picture tests.
constexpr int32_t PICTURE_TEST_TEXT_MAXIMUM = 50;
// File name the zoom test gives its picture, so that test does not write under the player's own
// picture name.
constexpr const char* PICTURE_TEST_FILE = "test_picture_buffer";

const FOLDER* person_folder()
{
    return person_picture_folder(current_database);
}

void say(const char* title, const char* text)
{
    show_message_box_with_help(MESSAGE_BOX_DEFAULT_HELP_TOPIC, -1, title, text);
}

// The folder the zoom test writes its picture into, made when missing;
// false without a custom data folder.
bool picture_test_folder(FOLDER* folder)
{
    // The tests run from left to right and stop at the first failure, so the sub-folder is made
    // only once the macro exists and the folder has been set to it.
    return path_macro_exists("$MYCUSTDATA") && folder->set_to_macro("$MYCUSTDATA", false) &&
           folder->enter_sub_folder("facegen", true);
}

// The test tools read numbers leniently: text without a leading number is 0.
float entered_decimal(const ENTER_TEXT_DIALOG* box, float old)
{
    // Without a box the old value stands. With one, its text wins even when empty: "1.25x" reads
    // as 1.25, and an empty box as 0, not as the old value.
    return box ? std::strtof(box->get_text(), nullptr) : old;
}

// The whole-number twin of entered_decimal, always in base 10: "12.7" reads as 12 and "0x10" as 0.
int32_t entered_integer(const ENTER_TEXT_DIALOG* box, int32_t old)
{
    return box ? int32_t(std::strtol(box->get_text(), nullptr, 10)) : old;
}

// Prepares a factor for its entry box: 0.456 is offered as "0.46". Pressing OK reads the text
// back, so the rounded number is what gets stored.
std::string two_decimals(float value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", double(value));
    return text;
}

}  // namespace

// The page is rebuilt only when the beard really changed; a refused value leaves it alone.
int32_t PLAYER_PAGE::change_beard(PLAYER& player, int32_t value)
{
    return change_person_beard(player, value) ? WM_RESULT_REBUILD_PAGE : WM_RESULT_NONE;
}

// With a stored photo this only puts the question, and nothing is drawn until the answer comes
// back as a command of its own. Any other picture is replaced at once.
int32_t PLAYER_PAGE::ask_new_picture(PLAYER& player)
{
    // A stored photo would be lost: the user is asked first.
    if (player.picture_source == PICTURE_SOURCE_PHOTO) {
        show_confirm_box("No", -1, this, PLAYER_CODE_NEW_PICTURE_YES, PLAYER_CODE_NEW_PICTURE_NO, "Yes", "New picture",
                         "Do you really want to overwrite the current picture?");
        return WM_RESULT_NONE;
    }
    return make_new_picture(player, false);
}

// Answered: the overwrite question's Yes, whose box closes whatever comes.
int32_t PLAYER_PAGE::make_new_picture(PLAYER& player, bool answered)
{
    // A success marks the held picture as out of date. A failure without a question ends here,
    // while a failure after one must still go on to close the box.
    if (draw_new_person_picture(player))
        player_picture_player_id = -1;
    else if (!answered)
        return WM_RESULT_NONE;
    if (!answered)
        return WM_RESULT_REBUILD_PAGE;
    // The return value is taken up by removing the popup, so the page's redraw has to be requested
    // separately.
    request_refresh();
    return WM_RESULT_REMOVE_POPUP;
}

int32_t PLAYER_PAGE::open_photo_chooser()
{
    // One chooser at a time: a pointer still set means one is open, and a second request does
    // nothing until it is cleared.
    if (!find_shown_player(player_id) || !user_has_commissioner_rights() || photo_chooser)
        return WM_RESULT_NONE;
    photo_chooser =
        open_person_photo_chooser(this, {PLAYER_CODE_PHOTO_HELP, PLAYER_CODE_PHOTO_CHOSEN, PLAYER_CODE_PHOTO_CANCEL});
    return WM_RESULT_NONE;
}

// A file that is no picture, too large, or cannot be written changes
// nothing; the page is built again all the same.
int32_t PLAYER_PAGE::import_chosen_photo()
{
    SELECT_FILE_DIALOG* chooser = photo_chooser;
    if (!chooser)
        return WM_RESULT_CLOSE_DIALOG;
    // Cleared before the checks, so that every way out below leaves the page ready to open another
    // chooser. The local copy still serves to read the selected file.
    photo_chooser = nullptr;
    PLAYER* player = find_shown_player(player_id);
    // The player and the rights are looked up again because either may have changed while the
    // dialog was open. An empty selection just closes it, without a rebuild.
    if (!player || !user_has_commissioner_rights() || chooser->get_selected_file().length() == 0)
        return WM_RESULT_CLOSE_DIALOG;
    if (import_chosen_person_photo(*chooser, *player))
        player_picture_player_id = -1;
    return WM_RESULT_CLOSE_AND_REBUILD_PAGE;
}

// Runs the editor's commands that act on the player's stored values. The shared check at the top
// covers all three, so a new case added to the switch is covered too.
int32_t PLAYER_PAGE::run_player_value_command(int32_t code)
{
    PLAYER* player = find_shown_player(player_id);
    if (!player || !user_has_commissioner_rights())
        return WM_RESULT_NONE;
    switch (code) {
    case PLAYER_CODE_REGENERATE_NAME:
        if (!regenerate_player_name(current_database, player))
            return WM_RESULT_NONE;
        // His name shows on every page that lists him.
        mark_all_pages_for_update();
        // No rebuild is returned, since marking all pages has already covered this one.
        return WM_RESULT_NONE;
    case PLAYER_CODE_CLEAR_PERFORMANCE: clear_performance_values(*player); return WM_RESULT_REBUILD_PAGE;
    case PLAYER_CODE_RECALCULATE_VALUES: recalculate_player_values(*player); return WM_RESULT_REBUILD_PAGE;
    default: return WM_RESULT_NONE;
    }
}

// The test tools are chains of boxes, and each box's OK sends the code of the next step. The zoom
// test asks for the zoom, then the position, makes a picture and offers another round; the sector
// test does the same with a width and a bottom edge. Between steps the numbers live in the shared
// overrides, not in the page.
int32_t PLAYER_PAGE::run_picture_test_step(int32_t code)
{
    PLAYER* player = find_shown_player(player_id);
    if (!player || !user_has_commissioner_rights())
        return WM_RESULT_NONE;
    // A reference, so each number entered changes the shared overrides themselves and lasts until
    // a finish step resets it.
    FACE_FRAMING_OVERRIDES& values = face_framing_overrides;
    const ENTER_TEXT_DIALOG* entered = picture_test_box;
    // Each step but the sector tool's first closes the open step first.
    if (code != PLAYER_CODE_SECTOR_TEST) {
        picture_test_box = nullptr;
        wm_close_dialogs();
    }
    // Opens one entry box and remembers it in picture_test_box, where the next step finds it. If
    // the box cannot be allocated the member becomes null and nothing is shown.
    const auto ask = [this](const char* title, const char* text, const char* label, const std::string& value,
                            int32_t ok, int32_t cancel) {
        auto* box = new (std::nothrow) ENTER_TEXT_DIALOG(
            &wm_skin, title, text, label, value.c_str(), PICTURE_TEST_TEXT_MAXIMUM, ENTER_TEXT_EMPTY_OK,
            DIALOG_BUTTON_LAYOUT{"OK", ok, 0, DIALOG_BUTTON_POSITIVE},
            DIALOG_BUTTON_LAYOUT{"Cancel", cancel, 0, DIALOG_BUTTON_NEGATIVE}, &page_event_callback, 0);
        picture_test_box = box;
        if (box) {
            add_screen_object(false, box);
            box->show(true);
        }
    };
    // Closes a round with a choice: one code starts the chain again with the numbers just entered,
    // the other resets them.
    const auto done = [this](const char* text, int32_t again, int32_t finish) {
        show_confirm_box("Finish", -1, this, again, finish, "Once more", "FaceGen Test", text);
    };
    switch (code) {
    case PLAYER_CODE_ZOOM_TEST:
        // A negative factor means none is set, so the default goes in first and the box opens with
        // a usable number. In a further round the factor is no longer negative and the last entry
        // is offered.
        if (values.zoom_factor < 0)
            values.zoom_factor = FACE_DEFAULT_ZOOM;
        if (values.centre_factor < 0)
            values.centre_factor = FACE_DEFAULT_CENTRE;
        // Cancel sends the finish code, so giving up at either box resets both factors.
        ask("Adjust zoom & position", "Enter zoom factor for profile pictures. Increase value -> zoom away.",
            "Zoom factor:", two_decimals(values.zoom_factor), PLAYER_CODE_ZOOM_ENTERED, PLAYER_CODE_ZOOM_FINISH);
        break;
    case PLAYER_CODE_ZOOM_ENTERED:
        values.zoom_factor = entered_decimal(entered, values.zoom_factor);
        ask("Adjust zoom & position", "Enter position factor for profile pictures. Increase value -> move up.",
            "Position factor:", two_decimals(values.centre_factor), PLAYER_CODE_POSITION_ENTERED,
            PLAYER_CODE_ZOOM_FINISH);
        break;
    case PLAYER_CODE_POSITION_ENTERED: {
        values.centre_factor = entered_decimal(entered, values.centre_factor);
        // The box names the folder the picture went to, as it is on this
        // machine.
        FOLDER folder;
        if (!picture_test_folder(&folder) || make_photo(player, &folder, PICTURE_TEST_FILE, true, false).length() == 0) {
            say("FaceGen Test", "The test picture could not be made.");
            break;
        }
        done((std::string("Test pictures created in ") + folder.path).c_str(), PLAYER_CODE_ZOOM_TEST,
             PLAYER_CODE_ZOOM_FINISH);
        break;
    }
    case PLAYER_CODE_ZOOM_FINISH:
        // Back to the negative mark for "not set", which makes the next zoom test start from the
        // defaults.
        values.zoom_factor = -1.0f;
        values.centre_factor = -1.0f;
        break;
    case PLAYER_CODE_SECTOR_TEST:
        // Unlike the zoom test, no default is filled in: after a finish the box opens with -1.
        ask("Adjust sector", "Enter test_w. Increase value -> zoom away.", "test_w:", std::to_string(values.crop_width),
            PLAYER_CODE_SECTOR_WIDTH_ENTERED, PLAYER_CODE_SECTOR_FINISH);
        break;
    case PLAYER_CODE_SECTOR_WIDTH_ENTERED:
        values.crop_width = entered_integer(entered, values.crop_width);
        ask("Adjust sector", "Enter test_y2. Increase value -> move down.", "test_y2:",
            std::to_string(values.crop_bottom), PLAYER_CODE_SECTOR_BOTTOM_ENTERED, PLAYER_CODE_SECTOR_FINISH);
        break;
    case PLAYER_CODE_SECTOR_BOTTOM_ENTERED: {
        values.crop_bottom = entered_integer(entered, values.crop_bottom);
        if (!render_person_facegen_picture(player, false)) {
            say("FaceGen Test", "The test picture could not be made.");
            break;
        }
        // This test renders the player's picture anew, so the one the page holds is out of date
        // and a refresh is requested.
        player_picture_player_id = -1;
        request_refresh();
        const FOLDER* folder = person_folder();
        // Without a picture folder the sentence simply ends after "in".
        done((std::string("Test pictures created in ") + (folder ? folder->path : "")).c_str(),
             PLAYER_CODE_SECTOR_TEST, PLAYER_CODE_SECTOR_FINISH);
        break;
    }
    case PLAYER_CODE_SECTOR_FINISH:
        // Both crop values go back to -1 together, whether the user finished the round or
        // cancelled a box.
        values.crop_width = -1;
        values.crop_bottom = -1;
        break;
    default: break;
    }
    return WM_RESULT_NONE;
}

// The dialog is told which kind of person the id belongs to, and gets the page's own codes for its
// help and for its closing.
int32_t PLAYER_PAGE::open_cards_dialog()
{
    // Offered in the commissioner's picture menu.
    if (!find_shown_player(player_id) || !user_has_commissioner_rights())
        return WM_RESULT_NONE;
    open_bb_cards_dialog(this, BB_CARD_PLAYER, player_id, PLAYER_CODE_SCREEN_HELP, PLAYER_CODE_CARDS_CLOSED,
                         &page_event_callback);
    return WM_RESULT_NONE;
}
