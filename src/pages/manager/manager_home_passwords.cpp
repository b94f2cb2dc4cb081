// The manager home's password prompts: the manager's login password, the
// league's main commissioner password, the commissioner mode and the game
// setup behind that password. A typed password is only handed to the
// model's hashed checks and stores: it is never shown, logged or kept.

#include <string>

#include "model/database/database.h"
#include "model/staff/human_manager.h"
#include "model/staff/manager_actions.h"
#include "model/world/world.h"
#include "pages/manager/manager_home_page.h"
#include "platform/message_boxes.h"
#include "ui/framework/message_box.h"
#include "ui/framework/page_factory.h"
#include "ui/framework/text_box.h"
#include "ui/framework/text_entry_dialog.h"
#include "ui/framework/upper_area_page.h"
#include "ui/framework/widget_layouts.h"
#include "ui/ui_codes.h"
#include "ui/wm/check_box.h"
#include "ui/wm/screen_areas.h"

namespace {

// The limit passed to the text dialog for every prompt opened here, so the old and the new
// password are entered under the same limit.
constexpr int32_t PASSWORD_LENGTH = 32;
constexpr int32_t HELP_WRONG_SETUP_PASSWORD = 20000009;
constexpr int32_t GAME_SETUP_VIEW_FUNCTIONS = 8;

// Each step asks for the manager again instead of keeping a pointer from the step before, because
// the prompt's answer comes in a later command. Null means no database or no active manager, and
// the callers test for it.
HUMAN_MANAGER* current_manager()
{
    return current_database ? current_database->active_human_manager : nullptr;
}

// Null both without a database and for a database without a world.
WORLD* game_world()
{
    return current_database ? current_database->world : nullptr;
}

// A check box's own state; a code sent without one (a test, a link) says
// it by its value.
bool box_state(WM_SCREEN_OBJECT* object, int32_t value)
{
    // A null object is fine here: the cast gives null again and the value decides, so 0 is off and
    // anything else is on.
    if (const auto* box = dynamic_cast<const WM_CHECK_BOX*>(object))
        return box->is_checked();
    return value != 0;
}

void tell(const char* title, const char* text)
{
    show_message_box_without_help(-1, title, text);
}

int32_t open_game_setup_view()
{
    // The page reads these by position, the league id first and then the view. The count passed
    // below has to match the array.
    const int32_t arguments[] = {current_league_id, GAME_SETUP_VIEW_FUNCTIONS};
    return create_page_from_arguments(GAME_SETUP_PAGE_ID, arguments, 2) == PAGE_CREATED ? WM_RESULT_SWITCH
                                                                                        : WM_RESULT_NONE;
}

}  // namespace

// A password change runs through here as several separate commands. With an old password in force,
// SET_PASSWORD opens a prompt, OLD_PASSWORD_OK checks it and opens the next, and NEW_PASSWORD_OK
// stores the text. Codes that aren't listed go to the base page.
int32_t MANAGER_HOME_PAGE::handle_password_command(WM_SCREEN_OBJECT* object, int32_t code, int32_t value)
{
    switch (code) {
    case MANAGER_HOME_CODE_PASSWORD_LOGIN:
        return password_login(box_state(object, value));
    case MANAGER_HOME_CODE_SET_PASSWORD:
        return ask_manager_password();
    case MANAGER_HOME_CODE_OLD_PASSWORD_OK:
        return check_old_manager_password();
    case MANAGER_HOME_CODE_NEW_PASSWORD_OK:
        return store_manager_password();
    case MANAGER_HOME_CODE_SET_COMMISH_PASSWORD:
        return ask_commish_password();
    case MANAGER_HOME_CODE_OLD_COMMISH_PASSWORD_OK:
        return check_old_commish_password();
    case MANAGER_HOME_CODE_NEW_COMMISH_PASSWORD_OK:
        return store_commish_password();
    case MANAGER_HOME_CODE_COMMISSIONER_MODE:
        return commissioner_mode(box_state(object, value));
    case MANAGER_HOME_CODE_COMMISSIONER_MODE_OK:
        return commissioner_mode_after_password();
    case MANAGER_HOME_CODE_GAME_SETUP:
        return open_game_setup();
    case MANAGER_HOME_CODE_GAME_SETUP_OK:
        return game_setup_after_password();
    case MANAGER_HOME_CODE_PASSWORD_CANCEL:
    case MANAGER_HOME_CODE_COMMISH_PASSWORD_CANCEL:
    case MANAGER_HOME_CODE_GAME_SETUP_CANCEL:
        // These three prompts were opened without changing how the page looks, so dropping the
        // popup is enough.
        close_password_dialog();
        return WM_RESULT_REMOVE_POPUP;
    case MANAGER_HOME_CODE_COMMISSIONER_MODE_CANCEL:
        // The box shows the rights again as they are.
        close_password_dialog();
        return WM_RESULT_REBUILD_PAGE;
    default:
        return PAGE_BASE::handle_page(object, code, value);
    }
}

// Opens the prompt and returns at once; it doesn't wait for an answer. The answer arrives later as
// ok_code or cancel_code through handle_password_command. There is one prompt at a time, held in
// password_dialog.
void MANAGER_HOME_PAGE::ask_password(const char* title, const char* description, const char* label,
                                     int32_t ok_code, int32_t cancel_code)
{
    // An older prompt has to go first. Otherwise the pointer to it would be overwritten below and
    // its popup would stay with nothing left to close it.
    close_password_dialog();
    // An empty text is the prompt's to refuse with its own words.
    const DIALOG_BUTTON_LAYOUT ok{"OK", ok_code, 0, DIALOG_BUTTON_POSITIVE};
    const DIALOG_BUTTON_LAYOUT cancel{"Cancel", cancel_code, 0, DIALOG_BUTTON_NEGATIVE};
    // With nothrow, a failed allocation gives null and reaches the check below instead of
    // throwing.
    auto* dialog = new (std::nothrow) ENTER_TEXT_DIALOG(&wm_skin, title, description, label, "", PASSWORD_LENGTH,
                                                        ENTER_TEXT_EMPTY_OK, ok, cancel, &page_event_callback, 0);
    if (!dialog)
        fatal_error_exit("MANAGER_HOME_PAGE::handle_page - unable to create enter text dialog");
    if (dialog->input) {
        // The flag is set after the input field was made, so the field is invalidated to be drawn
        // again with it.
        dialog->input->flags |= TEXT_BOX_PASSWORD;
        WM_SCREEN_OBJECT::invalidate(dialog->input);
    }
    add_screen_object(false, dialog);
    dialog->show(true);
    // Dialog and code are recorded together, because take_password accepts an answer only when
    // both fit.
    password_dialog = dialog;
    password_ok_code = ok_code;
}

// Only the answer of the prompt still on top, to the button it was opened
// with, counts: an OK of another step (a crafted code, a stale prompt)
// never skips the old-password check.
bool MANAGER_HOME_PAGE::take_password(int32_t ok_code, std::string* typed)
{
    ENTER_TEXT_DIALOG* dialog = password_dialog;
    // Example: the open prompt expects OLD_PASSWORD_OK and NEW_PASSWORD_OK arrives. The codes
    // differ, so the result is false, typed is left as it was and the prompt stays open.
    const bool ours = dialog && password_ok_code == ok_code && wm_topmost_shown_popup() == dialog;
    if (!ours)
        return false;
    // The text is copied before the prompt is closed, because closing removes the dialog that
    // holds it.
    typed->assign(dialog->get_text());
    close_password_dialog();
    return true;
}

void MANAGER_HOME_PAGE::close_password_dialog()
{
    // The prompt may already have left the popup list by another way. Then there is nothing to
    // remove and just the two members are reset, so this can also be called when no prompt is
    // open.
    if (password_dialog && wm_state.popups.contains(password_dialog))
        wm_remove_popup(wm_areas[area_index], password_dialog, true);
    // Once this is null, a second OK for the same prompt is refused by take_password.
    password_dialog = nullptr;
    password_ok_code = 0;
}

// ---- The manager's password ------------------------------------------------
// A command that opens a prompt answers WM_RESULT_NONE; the prompt's
// buttons answer WM_RESULT_REMOVE_POPUP, their prompt already closed here.

int32_t MANAGER_HOME_PAGE::password_login(bool on)
{
    HUMAN_MANAGER* manager = current_manager();
    if (!manager)
        return WM_RESULT_NONE;
    // The setting is changed before the prompt is chosen, because ask_manager_password looks at
    // the manager's state to decide which password to ask for.
    set_password_login(*manager, on);
    if (on)
        return ask_manager_password();
    tell("Information", "Manager password has been reset.");
    return WM_RESULT_REBUILD_PAGE;
}

int32_t MANAGER_HOME_PAGE::ask_manager_password()
{
    const HUMAN_MANAGER* manager = current_manager();
    if (!manager)
        return WM_RESULT_NONE;
    // Both conditions are needed. If the login is on but no password is stored yet, there is
    // nothing to compare with, so the prompt asks for the new password straight away.
    if (manager->use_password && !manager->password.is_empty())
        ask_password("Manager password", "Enter old manager password or main commish password.", "Password:",
                     MANAGER_HOME_CODE_OLD_PASSWORD_OK, MANAGER_HOME_CODE_PASSWORD_CANCEL);
    else
        ask_password("Manager password", "Enter new manager password", "New password:",
                     MANAGER_HOME_CODE_NEW_PASSWORD_OK, MANAGER_HOME_CODE_PASSWORD_CANCEL);
    return WM_RESULT_NONE;
}

int32_t MANAGER_HOME_PAGE::check_old_manager_password()
{
    std::string typed;
    const HUMAN_MANAGER* manager = current_manager();
    // take_password stands first on purpose: the prompt is then closed even if there is no manager
    // any more. With the tests swapped, a null manager would leave it on the screen.
    if (!take_password(MANAGER_HOME_CODE_OLD_PASSWORD_OK, &typed) || !manager)
        return WM_RESULT_REMOVE_POPUP;
    // A wrong password ends the sequence. No prompt is open afterwards, and the user starts again
    // from the button.
    if (!manager->check_password(typed.c_str())) {
        tell("Error.", "Wrong password entered.");
        return WM_RESULT_REMOVE_POPUP;
    }
    // The second prompt carries the code that store_manager_password accepts. Such a prompt is
    // opened in two places: here after the check, and in ask_manager_password when no old password
    // is in force.
    ask_password("Manager password", "Enter new manager password", "Enter password:",
                 MANAGER_HOME_CODE_NEW_PASSWORD_OK, MANAGER_HOME_CODE_PASSWORD_CANCEL);
    return WM_RESULT_REMOVE_POPUP;
}

int32_t MANAGER_HOME_PAGE::store_manager_password()
{
    std::string typed;
    HUMAN_MANAGER* manager = current_manager();
    if (!take_password(MANAGER_HOME_CODE_NEW_PASSWORD_OK, &typed) || !manager)
        return WM_RESULT_REMOVE_POPUP;
    // An empty text is turned away before the model is asked, so the stored password stays. The
    // model can still refuse a text, and then a message says that nothing changed.
    if (typed.empty())
        tell("Error", "You entered an empty password. Manager password not changed!");
    else if (!manager->set_password(typed.c_str()))
        tell("Error", "The manager password could not be stored. Manager password not changed!");
    else
        tell("Manager password", "Successfully changed the manager password.");
    // The returned result deals with the popup alone, so the rebuild of the page is requested
    // separately.
    request_refresh();
    return WM_RESULT_REMOVE_POPUP;
}

// ---- The main commissioner password -----------------------------------------

int32_t MANAGER_HOME_PAGE::ask_commish_password()
{
    const HUMAN_MANAGER* manager = current_manager();
    const WORLD* world = game_world();
    // Without the right the command ends silently, with no prompt and no message.
    if (!manager || !world || !manager->has_commissioner_rights())
        return WM_RESULT_NONE;
    // A league that has no password yet goes straight to the new one, as there is no old one to
    // confirm.
    if (world->commish_password_is_empty())
        ask_password("Main Commish Password", nullptr, "New Password:", MANAGER_HOME_CODE_NEW_COMMISH_PASSWORD_OK,
                     MANAGER_HOME_CODE_COMMISH_PASSWORD_CANCEL);
    else
        ask_password("Main Commish Password", nullptr, "Enter Old Password:",
                     MANAGER_HOME_CODE_OLD_COMMISH_PASSWORD_OK, MANAGER_HOME_CODE_COMMISH_PASSWORD_CANCEL);
    return WM_RESULT_NONE;
}

int32_t MANAGER_HOME_PAGE::check_old_commish_password()
{
    std::string typed;
    WORLD* world = game_world();
    // As with the manager's password, the prompt is taken and closed before the world is tested.
    if (!take_password(MANAGER_HOME_CODE_OLD_COMMISH_PASSWORD_OK, &typed) || !world)
        return WM_RESULT_REMOVE_POPUP;
    if (!world->check_commish_password(typed.c_str())) {
        tell("Error", "Wrong main commish password entered.");
        return WM_RESULT_REMOVE_POPUP;
    }
    ask_password("Main Commish Password", "Enter new main commish password", "New Password:",
                 MANAGER_HOME_CODE_NEW_COMMISH_PASSWORD_OK, MANAGER_HOME_CODE_COMMISH_PASSWORD_CANCEL);
    return WM_RESULT_REMOVE_POPUP;
}

int32_t MANAGER_HOME_PAGE::store_commish_password()
{
    std::string typed;
    WORLD* world = game_world();
    const HUMAN_MANAGER* manager = current_manager();
    // The right was tested when the first prompt was opened, but this is a later command, so it is
    // tested again right before the change. If it is gone, the typed text is dropped without a
    // message.
    if (!take_password(MANAGER_HOME_CODE_NEW_COMMISH_PASSWORD_OK, &typed) || !world || !manager ||
        !manager->has_commissioner_rights())
        return WM_RESULT_REMOVE_POPUP;
    if (typed.empty())
        tell("Error", "You entered an empty password. Password not changed!");
    else if (!world->set_commish_password(typed.c_str()))
        tell("Error", "The main commish password could not be stored. Password not changed!");
    else
        tell("Main Commish Password", "Successfully changed the main commish password.");
    return WM_RESULT_REMOVE_POPUP;
}

// ---- Commissioner mode -------------------------------------------------------

int32_t MANAGER_HOME_PAGE::commissioner_mode(bool on)
{
    const WORLD* world = game_world();
    const HUMAN_MANAGER* manager = current_manager();
    if (!world || !manager)
        return WM_RESULT_NONE;
    // Online, only a commissioner is offered the box: anyone else who sent
    // its code would give himself the league.
    if (world->settings.online_league_mode && !manager->has_commissioner_rights())
        return WM_RESULT_REBUILD_PAGE;
    // Without a league password the wanted state is applied at once, as the box gave it. With one,
    // the wanted state is not kept while the prompt is open; commissioner_mode_after_password
    // works it out again.
    if (world->commish_password_is_empty())
        return apply_commissioner_mode(on, COMMISSIONER_BY_BOX);
    // This prompt has a cancel code of its own, because the click has already changed the box and
    // cancelling must rebuild the page.
    ask_password("Main Commish Password", nullptr, "Password:", MANAGER_HOME_CODE_COMMISSIONER_MODE_OK,
                 MANAGER_HOME_CODE_COMMISSIONER_MODE_CANCEL);
    return WM_RESULT_NONE;
}

int32_t MANAGER_HOME_PAGE::commissioner_mode_after_password()
{
    std::string typed;
    WORLD* world = game_world();
    const HUMAN_MANAGER* manager = current_manager();
    if (!take_password(MANAGER_HOME_CODE_COMMISSIONER_MODE_OK, &typed) || !world || !manager)
        return WM_RESULT_REMOVE_POPUP;
    if (!world->check_commish_password(typed.c_str())) {
        tell("Error.", "Wrong Commish Password entered.");
        // A rebuild, not just the removal of the popup: the box still shows the click and has to
        // be drawn again from the unchanged right.
        return WM_RESULT_REBUILD_PAGE;
    }
    // The new state is the opposite of the present right. A manager who has the right loses it,
    // one who doesn't gets it, which is what the click on the box asked for.
    return apply_commissioner_mode(!manager->has_commissioner_rights(), COMMISSIONER_BY_PASSWORD);
}

// Both routes rebuild the bars and the page: the menus and the tabs follow
// the rights, and the box shows them as they now are.
int32_t MANAGER_HOME_PAGE::apply_commissioner_mode(bool on, int32_t route)
{
    HUMAN_MANAGER* manager = current_manager();
    if (!manager)
        return WM_RESULT_NONE;
    // The database can be dereferenced here, because current_manager gives null without one and
    // that case has already returned.
    const COMMISSIONER_MODE_RESULT result =
        change_commissioner_mode(*current_database, *manager, on, COMMISSIONER_MODE_ROUTE(route));
    // The model refuses this change, so the right is as before. The page is rebuilt to put the box
    // back.
    if (result == COMMISSIONER_MODE_SOLE_ONLINE) {
        tell("Error.", "You are the only commish in online league mode.");
        return WM_RESULT_REBUILD_PAGE;
    }
    return WM_RESULT_REBUILD_PAGES;
}

// ---- The game setup ---------------------------------------------------------

int32_t MANAGER_HOME_PAGE::open_game_setup()
{
    const WORLD* world = game_world();
    // The prompt needs online mode and a stored password together. If either is absent, the setup
    // opens directly: offline with a password, for example, nothing is asked.
    if (world && world->settings.online_league_mode && !world->commish_password_is_empty()) {
        ask_password("Main Commish Password", nullptr, "Enter Password:", MANAGER_HOME_CODE_GAME_SETUP_OK,
                     MANAGER_HOME_CODE_GAME_SETUP_CANCEL);
        return WM_RESULT_NONE;
    }
    return open_game_setup_view();
}

int32_t MANAGER_HOME_PAGE::game_setup_after_password()
{
    std::string typed;
    WORLD* world = game_world();
    if (!take_password(MANAGER_HOME_CODE_GAME_SETUP_OK, &typed) || !world)
        return WM_RESULT_REMOVE_POPUP;
    if (!world->check_commish_password(typed.c_str())) {
        // Unlike the other wrong-password messages here, this one goes through the call that
        // offers help.
        show_message_box_with_help(HELP_WRONG_SETUP_PASSWORD, -1, "Error.", "You have entered the wrong password.");
        return WM_RESULT_REMOVE_POPUP;
    }
    // take_password has already closed the prompt, so the answer can be the switch to the new
    // page, or none if that page could not be created.
    return open_game_setup_view();
}
