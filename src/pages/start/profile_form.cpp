/*
 * Keeps one profile dialog and the nine values behind it in two file-level variables, open_form
 * and kept_values. Opening takes the values from the client when it answers, empties the new
 * password pair and builds the dialog from the result. Sending reads the dialog back, checks the
 * values with profile_refusal and hands them to the client. A refused or failed send leaves the
 * dialog open, while a successful one drops the pointer and leaves the removal to the caller.
 */
#include "pages/start/profile_form.h"

#include <new>

#include "online/online_league_interface.h"
#include "platform/message_boxes.h"
#include "ui/framework/text_entry_dialog.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/screen_areas.h"

namespace {

// Wide enough for the longest label beside its field.
constexpr int16_t PROFILE_FORM_WIDTH = 640;

// Declared ahead, because open_form needs the type and the destructor below needs open_form.
class PROFILE_FORM;
PROFILE_FORM* open_form = nullptr;

// Forgets itself however it is closed, so the start screen never reads a
// form that is gone.
class PROFILE_FORM : public ENTER_MULTI_TEXT_DIALOG {
public:
    using ENTER_MULTI_TEXT_DIALOG::ENTER_MULTI_TEXT_DIALOG;
    ~PROFILE_FORM() override
    {
        // A form can be deleted before it was ever entered in open_form, so only the one on record
        // may clear it.
        if (open_form == this)
            open_form = nullptr;
    }
};
// What was typed last; the new passwords are never kept.
PROFILE_VALUES kept_values;

std::string trimmed(const char* text)
{
    const std::string value = text ? text : "";
    // A null text counts as empty, and a text of blanks alone gives an empty string. For " Secret1
    // " the first kept character is at 1 and the last at 7, so 7 - 1 + 1 = 7 characters remain.
    const size_t first = value.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return std::string();
    return value.substr(first, value.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace

// The password pair is checked before the names, so a form with both faults reports the password.
// The texts are literals, so the pointer stays valid for the caller.
const char* profile_refusal(const PROFILE_VALUES& values)
{
    const std::string& next = values[PROFILE_NEW_PASSWORD];
    const std::string& confirmation = values[PROFILE_CONFIRM_PASSWORD];
    if (!next.empty() || !confirmation.empty()) {
        if (next != confirmation)
            return "Please enter the same password in both password fields.";
        // Reached only when both fields are equal and not empty, so only the password itself can
        // still be refused here.
        if (!account_password_acceptable(next.c_str(), confirmation.c_str()))
            return "The minimum length of the password is 6 characters.";
    }
    if (values[PROFILE_USER_NAME].empty() || values[PROFILE_FIRST_NAME].empty() || values[PROFILE_LAST_NAME].empty())
        return "Please enter valid values into the first three fields.";
    return nullptr;
}

bool open_profile_form(int32_t help_code, int32_t ok_code, int32_t cancel_code, WM_EVENT_CALLBACK callback)
{
    ONLINE_LEAGUE_INTERFACE* client = online_league_interface;
    if (!client)
        return false;
    // One form at a time: the earlier one goes before the pointer is given to the new one.
    if (open_form)
        wm_remove_popup(wm_areas[WM_AREA_CONTENT], open_form, true);
    // The form offers what the service holds; without an answer the values
    // typed last.
    if (client->get_user_data()) {
        kept_values[PROFILE_USER_NAME] = client->user_name.c_str();
        kept_values[PROFILE_FIRST_NAME] = client->user_first_name.c_str();
        kept_values[PROFILE_LAST_NAME] = client->user_last_name.c_str();
        kept_values[PROFILE_FORUM_NAME] = client->user_forum_name.c_str();
        kept_values[PROFILE_CONTACT_INFO] = client->user_contact_info.c_str();
        kept_values[PROFILE_NOTES] = client->user_notes.c_str();
    }
    // Emptied whether or not the service answered, so a pair left by a refused send is not offered
    // again.
    kept_values[PROFILE_NEW_PASSWORD].clear();
    kept_values[PROFILE_CONFIRM_PASSWORD].clear();
    auto* form = new (std::nothrow) PROFILE_FORM(PROFILE_FORM_WIDTH, 0, "Edit Profile", 0, help_code, 0, ok_code, 0, cancel_code, callback);
    if (!form)
        return false;
    const char* labels[PROFILE_FIELD_COUNT] = {"Original user name",
                                               "Default GM first name",
                                               "Default GM last name",
                                               "DUVA forums user name",
                                               "Contact info (public!)",
                                               "Notes (public!)",
                                               "Current password (required)",
                                               "New password, if you want to change it",
                                               "Confirm new password"};
    for (int32_t i = 0; i < PROFILE_FIELD_COUNT; ++i) {
        // The three password rows stand last in the enum, so one comparison masks rows 6 to 8. The
        // labels above must keep the enum's order too, since values are read back by the same
        // index.
        const int32_t type = i >= PROFILE_CURRENT_PASSWORD ? MULTI_TEXT_FIELD::MASKED : MULTI_TEXT_FIELD::TEXT;
        if (!add_multi_text_field(labels[i], nullptr, &form->fields, kept_values[size_t(i)].c_str(), type)) {
            // The form is not yet a popup, so it still belongs to this function.
            delete form;
            return false;
        }
    }
    // Called once all the rows are in the list. The form is recorded in open_form only after this,
    // so a half-built one is never read.
    form->create_fields();
    open_form = form;
    wm_add_popup(form, wm_areas[WM_AREA_CONTENT], false);
    form->show(true);
    return true;
}

bool send_profile_form()
{
    ONLINE_LEAGUE_INTERFACE* client = online_league_interface;
    if (!open_form || !client)
        return false;
    // The values are stored before they are checked, so a refused send keeps them too. Passwords
    // are trimmed like the rest.
    for (int32_t i = 0; i < PROFILE_FIELD_COUNT; ++i) {
        KELM_STRING value;
        open_form->get_value(i, &value);
        kept_values[size_t(i)] = trimmed(value.c_str());
    }
    if (const char* refusal = profile_refusal(kept_values)) {
        msgbox("Failure", refusal);
        return false;
    }
    // A reference and not a copy: changes to kept_values below show through v.
    const PROFILE_VALUES& v = kept_values;
    if (!client->edit_profile(v[PROFILE_USER_NAME].c_str(), v[PROFILE_FIRST_NAME].c_str(),
                              v[PROFILE_LAST_NAME].c_str(), v[PROFILE_CURRENT_PASSWORD].c_str(),
                              v[PROFILE_NEW_PASSWORD].c_str(), v[PROFILE_FORUM_NAME].c_str(),
                              v[PROFILE_CONTACT_INFO].c_str(), v[PROFILE_NOTES].c_str())) {
        const std::string text =
            "Failure! Error " + std::to_string(client->error_code) + ": " + client->error_text.c_str();
        msgbox("Failure", text.c_str());
        return false;
    }
    // A changed password is the current one from now on.
    if (!v[PROFILE_NEW_PASSWORD].empty())
        kept_values[PROFILE_CURRENT_PASSWORD] = v[PROFILE_NEW_PASSWORD];
    // Must follow the copy above, which reads the new password from this same array.
    kept_values[PROFILE_NEW_PASSWORD].clear();
    kept_values[PROFILE_CONFIRM_PASSWORD].clear();
    // Dropped before the box appears, so a second send returns false until the form is opened
    // again.
    open_form = nullptr;
    msgbox("Edit Profile", "Success! Your new profile data has been saved.");
    return true;
}

// Only drops the pointer; removing the dialog is left to the caller.
void profile_form_closed()
{
    open_form = nullptr;
}
