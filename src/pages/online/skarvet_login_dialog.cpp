#include "pages/online/skarvet_login_dialog.h"

#include <algorithm>
#include <new>
#include <string>
#include <vector>

#include "online/online_league_interface.h"
#include "pages/start/online_league_requests.h"
#include "platform/clamp16.h"
#include "platform/message_boxes.h"
#include "platform/sys/input.h"
#include "ui/app/deferred_startup.h"
#include "ui/framework/dialog_sizes.h"
#include "ui/framework/display_settings.h"
#include "ui/framework/hyper_text.h"
#include "ui/framework/text_entry_dialog.h"
#include "ui/help/help_page.h"
#include "ui/skin_names.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/check_box.h"
#include "ui/wm/grid.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"
#include "ui/wm/text_edit.h"
#include "ui/wm/wm_manager.h"

namespace {

constexpr int16_t LOGIN_FIELD_LENGTH = 25;
constexpr int16_t COLUMN_WEIGHTS[2] = {3, 2};
constexpr int16_t GRID_TOP = 8;

// The account form's six values, offered again the next time the form opens
// so a refused submission loses nothing typed.
std::string account_values[6];
// The one login dialog open, which the side forms report back to.
SKARVET_LOGIN_DIALOG* open_dialog = nullptr;

std::string trimmed(const char* text)
{
    std::string value = text ? text : "";
    const size_t first = value.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    return value.substr(first, value.find_last_not_of(" \t\r\n") - first + 1);
}

std::string failure_text(const ONLINE_LEAGUE_INTERFACE& client)
{
    return "Failure! Error " + std::to_string(client.error_code) + ": " + client.error_text.c_str();
}

int32_t side_form_callback(WM_SCREEN_OBJECT* sender, void*, int32_t code)
{
    if (open_dialog == nullptr)
        return WM_RESULT_REMOVE_POPUP;
    return open_dialog->handle(sender, code);
}

}  // namespace

SKARVET_LOGIN_DIALOG::SKARVET_LOGIN_DIALOG()
    : DIALOG_BASE("LOGIN TO DUVA ONLINE LEAGUE SERVER", dialog_size_for_font(520),
                  dialog_size_for_font(380))
{
    add_button(nullptr, DIALOG_BUTTON_HELP_KIND, "Help", 0, SKARVET_LOGIN_HELP, &handle_callback, nullptr);
    add_button(nullptr, DIALOG_BUTTON_POSITIVE, "OK", 0, SKARVET_LOGIN_OK, &handle_callback, nullptr);
    add_button(nullptr, DIALOG_BUTTON_NEGATIVE, "Cancel", 0, SKARVET_LOGIN_CANCEL, &handle_callback, nullptr);
    add_button(nullptr, DIALOG_BUTTON_OTHER, "New Account", 0, SKARVET_LOGIN_NEW_ACCOUNT, &handle_callback,
               nullptr);
    for (DIALOG_BUTTON_SLOT& each : buttons)
        if (each.button != nullptr)
            each.button->user_data = this;
    open_dialog = this;
    if (!setup())
        error_msgbox("SKARVET_LOGIN_DIALOG::SKARVET_LOGIN_DIALOG - unable to setup");
}

SKARVET_LOGIN_DIALOG::~SKARVET_LOGIN_DIALOG()
{
    if (open_dialog == this)
        open_dialog = nullptr;
}

bool SKARVET_LOGIN_DIALOG::setup()
{
    track_dialog_usage(this, SKARVET_LOGIN_DIALOG_ID);
    const ONLINE_LEAGUE_INTERFACE* service = online_league_interface;
    const int32_t room_width = client ? client->width : width;
    const int32_t room_height = client ? client->height : height;
    const int32_t row_height = std::max<int32_t>(gs_grid_row_height, 24);
    // The intro is running text: it wraps itself to the dialog's width
    // whatever the skin's font, and a help link in it opens the help.
    std::string intro =
        "You need a user account on the DUVA League Server if you want to use the DUVA online features. Login to "
        "your account with your user name and password, or create an account with the button below.";
    // Without the service's address nothing can be sent: say so before the
    // user types a password in vain.
    if (service && service->service_url.is_empty())
        intro += "\n\nThe online league service is not configured: set online_service_url in app.cfg";
    intro_text = new (std::nothrow) HYPER_TEXT("", 6, GRID_TOP, clamp16(room_width - 7), GRID_TOP - 1);
    int32_t intro_height = 3 * std::max<int32_t>(row_height * 3 / 4, 16);
    if (intro_text) {
        intro_text->set_text(intro.c_str());
        intro_height = std::max<int32_t>(intro_text->content_height, 16);
        intro_text->resize(intro_text->width, clamp16(intro_height), true);
        add_child(intro_text, true);
    }
    const int32_t grid_top = GRID_TOP + intro_height + 8;
    grid = new (std::nothrow) WM_GRID(0, clamp16(grid_top), clamp16(room_width - 3),
                                      clamp16(std::max(room_height - 3, grid_top + 5 * row_height)),
                                      clamp16(row_height), 2, COLUMN_WEIGHTS, skin_style(STYLE_DIALOG_FORM_GRID),
                                      skin_style(STYLE_DIALOG_FORM_GRID_SCROLLBAR), nullptr, nullptr);
    if (grid == nullptr)
        return false;
    auto cell_width = [&](int32_t column, int32_t row) {
        int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        return grid->get_cell_rect(column, row, &x1, &y1, &x2, &y2) ? clamp16(std::max(x2 - x1, 1)) : int16_t(100);
    };
    auto place = [&](int32_t column, int32_t row, WM_SCREEN_OBJECT* object) {
        if (object && !grid->set_cell_object(column, row, object)) {
            delete object;
            return false;
        }
        return object != nullptr;
    };
    auto label = [&](int32_t row, const char* text) {
        grid->add_text_cell(0, row, skin_style(STYLE_DIALOG_FORM_LABEL), text);
    };
    label(0, "User name:");
    user_name_field = new (std::nothrow)
        WM_TEXT_EDIT(skin_style(STYLE_DIALOG_TEXT_EDIT), 0, 0, cell_width(1, 0), LOGIN_FIELD_LENGTH,
                     service ? service->stored_user_name.c_str() : "", &handle_callback, this, SKARVET_LOGIN_USER_NAME);
    if (!place(1, 0, user_name_field))
        user_name_field = nullptr;
    label(1, "Password:");
    // The stored login keeps only the password's digest: the field starts
    // empty, and an empty field with a stored digest logs in with the digest.
    password_field =
        new (std::nothrow) WM_TEXT_EDIT(skin_style(STYLE_DIALOG_TEXT_EDIT), 0, 0, cell_width(1, 1), LOGIN_FIELD_LENGTH,
                                        "", &handle_callback, this, SKARVET_LOGIN_PASSWORD);
    if (password_field)
        password_field->field_flags |= WM_TEXT_EDIT_PASSWORD;
    if (!place(1, 1, password_field))
        password_field = nullptr;
    auto* forgot = new (std::nothrow)
        WM_BUTTON(skin_style(STYLE_HYPER_TEXT_BUTTON), 0, 0, -1, -1, "Forgot password?", nullptr,
                  &handle_callback, this, SKARVET_LOGIN_FORGOT_PASSWORD, WM_BUTTON_EVENT_CLICK);
    place(1, 2, forgot);
    auto box = [&](int32_t row, const char* caption, bool checked, int32_t code) -> WM_CHECK_BOX* {
        label(row, caption);
        auto* made = new (std::nothrow)
            WM_CHECK_BOX(skin_style(STYLE_DIALOG_CHECK_BOX), 0, 0, "", &handle_callback, this, code);
        if (made)
            made->set_checked(checked);
        return place(1, row, made) ? made : nullptr;
    };
    save_password_box = box(3, "Save password:", service && service->save_password, SKARVET_LOGIN_SAVE_PASSWORD);
    login_on_startup_box =
        box(4, "Log in on startup:", service && service->login_on_startup, SKARVET_LOGIN_ON_STARTUP);
    add_child(grid, true);
    return true;
}

int32_t SKARVET_LOGIN_DIALOG::handle_callback(WM_SCREEN_OBJECT* sender, void* dialog, int32_t code)
{
    if (sender == nullptr) {
        error_msgbox("SKARVET_LOGIN_DIALOG::handle_callback - invalid object");
        return 0;
    }
    if (dialog == nullptr) {
        error_msgbox("SKARVET_LOGIN_DIALOG::handle_callback - invalid dialog ptr1");
        return 0;
    }
    return static_cast<SKARVET_LOGIN_DIALOG*>(dialog)->handle(sender, code);
}

int32_t SKARVET_LOGIN_DIALOG::handle(WM_SCREEN_OBJECT*, int32_t code)
{
    ONLINE_LEAGUE_INTERFACE* service = online_league_interface;
    if (code >= 20000000 && code <= 30000103) {
        open_help_page(this, 1, SKARVET_LOGIN_DIALOG_ID, nullptr);
        return 0;
    }
    switch (code) {
    case SKARVET_LOGIN_HELP:
        open_help_page(this, 1, SKARVET_LOGIN_DIALOG_ID, nullptr);
        return 0;
    case SKARVET_LOGIN_OK:
    case SKARVET_LOGIN_PASSWORD:
    case SKARVET_LOGIN_USER_NAME:
        return press_ok();
    case SKARVET_LOGIN_CANCEL:
        return WM_RESULT_REMOVE_POPUP;
    case SKARVET_LOGIN_SAVE_PASSWORD:
        if (save_password_box && login_on_startup_box && !save_password_box->is_checked())
            login_on_startup_box->set_checked(false);
        return 0;
    case SKARVET_LOGIN_ON_STARTUP:
        if (save_password_box && login_on_startup_box && login_on_startup_box->is_checked())
            save_password_box->set_checked(true);
        return 0;
    case SKARVET_LOGIN_NEW_ACCOUNT:
        if (service)
            open_account_form();
        return 0;
    case SKARVET_ACCOUNT_OK:
        if (service && create_account()) {
            side_form = nullptr;
            return WM_RESULT_REMOVE_POPUP;
        }
        return 0;
    case SKARVET_LOGIN_FORGOT_PASSWORD:
        if (service)
            open_password_request_form();
        return 0;
    case SKARVET_PASSWORD_REQUEST_OK:
        if (service)
            request_password();
        side_form = nullptr;
        return WM_RESULT_REMOVE_POPUP;
    case SKARVET_ACCOUNT_CANCEL:
    case SKARVET_PASSWORD_REQUEST_CANCEL:
        side_form = nullptr;
        return WM_RESULT_REMOVE_POPUP;
    case SKARVET_ACCOUNT_HELP:
    case SKARVET_PASSWORD_REQUEST_HELP:
        open_help_page(this, 1, SKARVET_LOGIN_DIALOG_ID, nullptr);
        return 0;
    default:
        return 0;
    }
}

int32_t SKARVET_LOGIN_DIALOG::press_ok()
{
    const std::string user_name = trimmed(user_name_field ? user_name_field->get_text() : "");
    const std::string password = trimmed(password_field ? password_field->get_text() : "");
    const bool keep_password = save_password_box && save_password_box->is_checked();
    const bool on_startup = login_on_startup_box && login_on_startup_box->is_checked();
    // A login changes the start screen's account row and league list.
    return login_from_start_screen(user_name.c_str(), password.c_str(), keep_password, on_startup)
               ? WM_RESULT_REBUILD_PAGES_DROP_POPUPS
               : 0;
}

void SKARVET_LOGIN_DIALOG::open_account_form()
{
    auto* form = new (std::nothrow) ENTER_MULTI_TEXT_DIALOG(
        0, 0, "Create Online League Account", 0, SKARVET_ACCOUNT_HELP, 0, SKARVET_ACCOUNT_OK, 0,
        SKARVET_ACCOUNT_CANCEL, &side_form_callback);
    if (form == nullptr)
        return;
    const char* labels[6] = {"User Name",     "Default GM First Name",        "Default GM Last Name",
                             "Email",         "Password (min. 5 characters)", "Confirm Password"};
    for (int32_t i = 0; i < 6; ++i)
        add_multi_text_field(labels[i], nullptr, &form->fields, account_values[i].c_str(), i >= 4 ? 2 : 0);
    form->create_fields();
    side_form = form;
    wm_add_popup(form, wm_areas[WM_AREA_CONTENT], false);
    form->show(true);
}

bool SKARVET_LOGIN_DIALOG::create_account()
{
    auto* form = dynamic_cast<ENTER_MULTI_TEXT_DIALOG*>(side_form);
    if (form == nullptr)
        return false;
    for (int32_t i = 0; i < 6; ++i) {
        KELM_STRING value;
        form->get_value(i, &value);
        account_values[i] = trimmed(value.c_str());
    }
    if (!account_password_acceptable(account_values[4].c_str(), account_values[5].c_str())) {
        msgbox("Failure",
               "Please enter the same password in both password fields. It needs to be more than 5 characters.");
        return false;
    }
    ONLINE_LEAGUE_INTERFACE& service = *online_league_interface;
    if (!service.create_account(account_values[0].c_str(), account_values[1].c_str(), account_values[2].c_str(),
                                account_values[3].c_str(), account_values[4].c_str())) {
        msgbox("Login", failure_text(service).c_str());
        return false;
    }
    msgbox("Login",
           "Success! You should receive a confirmation email soon with instructions how to activate the user "
           "account.");
    return true;
}

void SKARVET_LOGIN_DIALOG::open_password_request_form()
{
    if (online_league_interface->is_logged_in()) {
        msgbox("Request password", "Logout first, please.");
        return;
    }
    auto* form = new (std::nothrow)
        ENTER_MULTI_TEXT_DIALOG(0, 0, "Request Password", 0, SKARVET_PASSWORD_REQUEST_HELP, 0,
                                SKARVET_PASSWORD_REQUEST_OK, 0, SKARVET_PASSWORD_REQUEST_CANCEL, &side_form_callback);
    if (form == nullptr)
        return;
    add_multi_text_field("Your email address", nullptr, &form->fields, "", 0);
    form->create_fields();
    side_form = form;
    wm_add_popup(form, wm_areas[WM_AREA_CONTENT], false);
    form->show(true);
}

void SKARVET_LOGIN_DIALOG::request_password()
{
    auto* form = dynamic_cast<ENTER_MULTI_TEXT_DIALOG*>(side_form);
    KELM_STRING value;
    if (form)
        form->get_value(0, &value);
    ONLINE_LEAGUE_INTERFACE& service = *online_league_interface;
    if (service.request_password(trimmed(value.c_str()).c_str()))
        msgbox("Request password", "Success! Password sent, please check your inbox.");
    else
        msgbox("Request password", failure_text(service).c_str());
}

int32_t SKARVET_LOGIN_DIALOG::monitor()
{
    open_key_queue();
    if (last_key == VK_F1) {
        last_key = -1;
        open_help_page(this, 1, SKARVET_LOGIN_DIALOG_ID, nullptr);
        close_key_queue();
        return 0;
    }
    close_key_queue();
    return DIALOG_BASE::monitor();
}

bool open_skarvet_login_dialog()
{
    auto* dialog = new (std::nothrow) SKARVET_LOGIN_DIALOG();
    if (dialog == nullptr)
        return false;
    wm_add_popup(dialog, wm_areas[WM_AREA_CONTENT], false);
    dialog->show(true);
    return true;
}
