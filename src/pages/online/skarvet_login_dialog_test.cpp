#include "pages/online/skarvet_login_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "online/online_league_interface.h"
#include "platform/sys/message_box.h"
#include "ui/framework/dialog_test_support.h"
#include "ui/framework/text_entry_dialog.h"
#include "ui/wm/check_box.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/text_edit.h"
#include "ui/wm/wm_manager.h"

namespace {

std::vector<std::pair<std::string, std::string>> boxes;

int record_box(const char* title, const char* text)
{
    boxes.emplace_back(title ? title : "", text ? text : "");
    return MESSAGE_BOX_ANSWER_OK;
}

constexpr const char* PASSWORD_RULE =
    "Please enter the same password in both password fields. It needs to be more than 5 characters.";

// A client without a service address: every request fails at once, and no
// byte leaves the machine.
class SkarvetLoginDialog : public dialog_test::SKINNED_BENCH {
protected:
    void SetUp() override
    {
        SKINNED_BENCH::SetUp();
        earlier = online_league_interface;
        client.stored_user_name.set("mscott");
        client.save_password = true;
        online_league_interface = &client;
        boxes.clear();
        set_message_box_answer_provider(record_box);
        dialog = new SKARVET_LOGIN_DIALOG();
        wm_add_popup(dialog, wm_areas[WM_AREA_CONTENT], false);
        dialog->show(true);
        frames(3);
    }
    void TearDown() override
    {
        close_side_form();
        if (wm_state.popups.contains(dialog))
            wm_remove_popup(wm_areas[WM_AREA_CONTENT], dialog, true);
        set_message_box_answer_provider(nullptr);
        online_league_interface = earlier;
        SKINNED_BENCH::TearDown();
    }
    void close_side_form()
    {
        if (dialog->side_form && wm_state.popups.contains(dialog->side_form))
            wm_remove_popup(wm_areas[WM_AREA_CONTENT], dialog->side_form, true);
        dialog->side_form = nullptr;
    }
    ENTER_MULTI_TEXT_DIALOG* account_form()
    {
        dialog->handle(dialog, SKARVET_LOGIN_NEW_ACCOUNT);
        return dynamic_cast<ENTER_MULTI_TEXT_DIALOG*>(dialog->side_form);
    }
    void fill(ENTER_MULTI_TEXT_DIALOG* form, const std::vector<const char*>& values)
    {
        for (size_t i = 0; i < values.size(); ++i) {
            auto* field = static_cast<MULTI_TEXT_FIELD*>(form->fields.get(int32_t(i)));
            ASSERT_NE(field, nullptr);
            ASSERT_NE(field->edit, nullptr);
            field->edit->set_text(values[i]);
        }
    }

    ONLINE_LEAGUE_INTERFACE client;
    ONLINE_LEAGUE_INTERFACE* earlier = nullptr;
    SKARVET_LOGIN_DIALOG* dialog = nullptr;
};

TEST_F(SkarvetLoginDialog, ShowsTheStoredLoginWithAMaskedPassword)
{
    ASSERT_NE(dialog->password_field, nullptr);
    dialog->password_field->set_text("hunter22");
    frames(2);
    EXPECT_TRUE(dialog_test::snapshot("skarvet_login_dialog", dialog_test::rect_of(dialog)));
}

TEST_F(SkarvetLoginDialog, TheTwoStoredLoginChoicesStayCoupled)
{
    struct CASE {
        bool save_before, startup_before;
        int32_t clicked;  // the box the user ticks or clears
        bool save_after, startup_after;
    };
    const CASE cases[] = {
        {true, true, SKARVET_LOGIN_SAVE_PASSWORD, false, false},  // clearing "Save password" clears both
        {false, false, SKARVET_LOGIN_ON_STARTUP, true, true},    // ticking "Log in on startup" ticks both
        {false, false, SKARVET_LOGIN_SAVE_PASSWORD, true, false},
        {true, true, SKARVET_LOGIN_ON_STARTUP, true, false},
    };
    ASSERT_NE(dialog->save_password_box, nullptr);
    ASSERT_NE(dialog->login_on_startup_box, nullptr);
    for (const CASE& each : cases) {
        dialog->save_password_box->set_checked(each.save_before);
        dialog->login_on_startup_box->set_checked(each.startup_before);
        WM_CHECK_BOX* box =
            each.clicked == SKARVET_LOGIN_SAVE_PASSWORD ? dialog->save_password_box : dialog->login_on_startup_box;
        box->set_checked(!box->is_checked());
        SKARVET_LOGIN_DIALOG::handle_callback(box, dialog, each.clicked);
        EXPECT_EQ(dialog->save_password_box->is_checked(), each.save_after) << each.clicked;
        EXPECT_EQ(dialog->login_on_startup_box->is_checked(), each.startup_after) << each.clicked;
    }
}

TEST_F(SkarvetLoginDialog, EnterInEitherFieldLogsInLikeOk)
{
    ASSERT_NE(dialog->user_name_field, nullptr);
    ASSERT_NE(dialog->password_field, nullptr);
    EXPECT_NE(dialog->password_field->field_flags & WM_TEXT_EDIT_PASSWORD, 0u);
    for (int32_t code : {SKARVET_LOGIN_OK, SKARVET_LOGIN_PASSWORD, SKARVET_LOGIN_USER_NAME}) {
        boxes.clear();
        // No service: the login fails, and the dialog stays for another try.
        EXPECT_EQ(SKARVET_LOGIN_DIALOG::handle_callback(dialog, dialog, code), 0) << code;
        ASSERT_EQ(boxes.size(), 1u) << code;
        EXPECT_EQ(boxes[0].first, "Login");
        EXPECT_EQ(boxes[0].second,
                  "Failure: The online league service is not configured: set online_service_url in app.cfg");
    }
    EXPECT_FALSE(client.is_logged_in());
}

TEST_F(SkarvetLoginDialog, ARefusedAccountFormKeepsWhatWasTyped)
{
    struct CASE {
        const char* password;
        const char* confirmation;
        const char* box_title;
        const char* box_text;  // null: the client's own failure
    };
    const CASE cases[] = {
        {"abcde", "abcde", "Failure", PASSWORD_RULE},
        {"Secret1", "secret1", "Failure", PASSWORD_RULE},
        // Accepted by the form; the service is not reachable here.
        {"abcdef", "abcdef", "Login", nullptr},
    };
    for (const CASE& each : cases) {
        ENTER_MULTI_TEXT_DIALOG* form = account_form();
        ASSERT_NE(form, nullptr);
        fill(form, {" mscott ", "Mike", "Scott", "mike@example.org", each.password, each.confirmation});
        boxes.clear();
        EXPECT_EQ(dialog->handle(form, SKARVET_ACCOUNT_OK), 0) << each.password;
        ASSERT_EQ(boxes.size(), 1u) << each.password;
        EXPECT_EQ(boxes[0].first, each.box_title);
        if (each.box_text)
            EXPECT_EQ(boxes[0].second, each.box_text);
        else
            EXPECT_EQ(boxes[0].second.rfind("Failure! Error ", 0), 0u) << boxes[0].second;
        close_side_form();

        ENTER_MULTI_TEXT_DIALOG* again = account_form();
        ASSERT_NE(again, nullptr);
        KELM_STRING value;
        ASSERT_TRUE(again->get_value(0, &value));
        EXPECT_STREQ(value.c_str(), "mscott");  // stored trimmed
        ASSERT_TRUE(again->get_value(5, &value));
        EXPECT_STREQ(value.c_str(), each.confirmation);
        close_side_form();
    }
}

TEST_F(SkarvetLoginDialog, ForgotPasswordWhileLoggedInAsksForALogoutFirst)
{
    client.user_id = 7;
    client.session_key.set("session");
    ASSERT_TRUE(client.is_logged_in());
    dialog->handle(dialog, SKARVET_LOGIN_FORGOT_PASSWORD);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], std::make_pair(std::string("Request password"), std::string("Logout first, please.")));
    EXPECT_EQ(dialog->side_form, nullptr);
}

}  // namespace
