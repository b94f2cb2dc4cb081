#pragma once
// SKARVET_LOGIN_DIALOG: the user's account name and password on the
// online-league service and the two stored-login choices, opened from the
// start screen. "OK" logs in through login_from_start_screen; the dialog
// itself keeps the two choices coupled and opens the new-account and
// forgotten-password forms.

#include <cstdint>

#include "ui/framework/dialog_base.h"

class HYPER_TEXT;
class WM_CHECK_BOX;
class WM_GRID;
class WM_TEXT_EDIT;

constexpr int32_t SKARVET_LOGIN_DIALOG_ID = 1039;

constexpr int32_t SKARVET_LOGIN_HELP = 51;
constexpr int32_t SKARVET_LOGIN_OK = 52;
constexpr int32_t SKARVET_LOGIN_CANCEL = 54;
constexpr int32_t SKARVET_LOGIN_PASSWORD = 1000;
constexpr int32_t SKARVET_LOGIN_USER_NAME = 1001;
constexpr int32_t SKARVET_LOGIN_SAVE_PASSWORD = 1002;
constexpr int32_t SKARVET_LOGIN_ON_STARTUP = 1003;
constexpr int32_t SKARVET_LOGIN_NEW_ACCOUNT = 2000;
constexpr int32_t SKARVET_ACCOUNT_OK = 2001;
constexpr int32_t SKARVET_ACCOUNT_CANCEL = 2002;
constexpr int32_t SKARVET_ACCOUNT_HELP = 2003;
constexpr int32_t SKARVET_LOGIN_FORGOT_PASSWORD = 2004;
constexpr int32_t SKARVET_PASSWORD_REQUEST_OK = 2005;
constexpr int32_t SKARVET_PASSWORD_REQUEST_CANCEL = 2006;
constexpr int32_t SKARVET_PASSWORD_REQUEST_HELP = 2007;

class SKARVET_LOGIN_DIALOG : public DIALOG_BASE {
public:
    SKARVET_LOGIN_DIALOG();
    ~SKARVET_LOGIN_DIALOG() override;

    int32_t monitor() override;
    bool setup();
    static int32_t handle_callback(WM_SCREEN_OBJECT* sender, void* dialog, int32_t code);
    int32_t handle(WM_SCREEN_OBJECT* sender, int32_t code);

    HYPER_TEXT* intro_text = nullptr;  // owned through the children
    WM_GRID* grid = nullptr;  // owned through the children
    WM_TEXT_EDIT* user_name_field = nullptr;
    WM_TEXT_EDIT* password_field = nullptr;
    WM_CHECK_BOX* save_password_box = nullptr;
    WM_CHECK_BOX* login_on_startup_box = nullptr;
    DIALOG_BASE* side_form = nullptr;  // the open account or password form

private:
    int32_t press_ok();
    void open_account_form();
    bool create_account();
    void open_password_request_form();
    void request_password();
    void close_side_form();
};

// Opens the dialog over the content area for the start screen.
bool open_skarvet_login_dialog();
