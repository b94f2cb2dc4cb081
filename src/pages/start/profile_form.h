#pragma once
// The start screen's "Edit Profile" form: the online account's public
// values and its password. The nine values stay between openings, except
// the new password and its confirmation, which are always offered empty;
// the password fields are masked and never logged.

#include <array>
#include <cstdint>
#include <string>

#include "ui/framework/dialog_base.h"

// The form's rows, in their order.
enum : int32_t {
    PROFILE_USER_NAME,
    PROFILE_FIRST_NAME,
    PROFILE_LAST_NAME,
    PROFILE_FORUM_NAME,
    PROFILE_CONTACT_INFO,
    PROFILE_NOTES,
    PROFILE_CURRENT_PASSWORD,
    PROFILE_NEW_PASSWORD,
    PROFILE_CONFIRM_PASSWORD,
    PROFILE_FIELD_COUNT,
};
using PROFILE_VALUES = std::array<std::string, PROFILE_FIELD_COUNT>;

// Why the values cannot be sent, or null when they can: a new password
// (either field filled) must be typed the same twice, letter case counted,
// and have at least 6 characters; the user name and both names are needed.
const char* profile_refusal(const PROFILE_VALUES& values);

// Asks the service for the user's profile and opens the form over the
// start screen; its Help, OK and Cancel reach the callback with the three
// codes. False when there is no client or the form could not be made.
bool open_profile_form(int32_t help_code, int32_t ok_code, int32_t cancel_code, WM_EVENT_CALLBACK callback);
// The form's OK: reads the values (each trimmed), checks them and sends
// them, showing the outcome in a box. True when the service took them: the
// caller then closes the form.
bool send_profile_form();
// The caller closes the form (its Cancel); the values typed stay.
void profile_form_closed();
