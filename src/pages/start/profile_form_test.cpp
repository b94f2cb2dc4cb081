// The Edit Profile form of the start screen against our fake service: what
// it refuses before asking the service, and what it sends.

#include "pages/start/profile_form.h"

#include <gtest/gtest.h>

#include <string>

#include "online/fake_online_service_test_support.h"
#include "online/online_league_test_support.h"
#include "pages/start/entry_page.h"
#include "ui/framework/box_recorder_test_support.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/framework/text_entry_dialog.h"
#include "ui/ui_codes.h"
#include "ui/wm/text_edit.h"

namespace {

// Fills the nine rows in the enum's order with acceptable names, so that by default only the two
// new password rows, 7 and 8, decide the outcome. The current password is filled, though
// profile_refusal does not look at it.
PROFILE_VALUES values(const std::string& next, const std::string& confirmation, const std::string& first = "Casey")
{
    return {"casey", first, "Jones", "", "", "", "oldpass", next, confirmation};
}

// Calls the check directly, without a form or a service. Each case differs from an acceptable set
// of values in what its first text says.
TEST(ProfileRefusal, NewPasswordsMustMatchExactlyAndBeLongEnoughAndNamesAreNeeded)
{
    const struct {
        const char* why;
        PROFILE_VALUES values;
        const char* refusal;
    } cases[] = {
        {"both new passwords empty skip both checks", values("", ""), nullptr},
        {"the same six characters", values("Secret", "Secret"), nullptr},
        {"only the letter case differs", values("Secret1", "secret1"),
         "Please enter the same password in both password fields."},
        {"only the confirmation filled", values("", "Secret1"),
         "Please enter the same password in both password fields."},
        {"only the new password filled", values("Secret1", ""),
         "Please enter the same password in both password fields."},
        {"five characters", values("abcde", "abcde"), "The minimum length of the password is 6 characters."},
        {"no first name", values("", "", ""), "Please enter valid values into the first three fields."},
        {"the password is checked first", values("abc", "abd", ""),
         "Please enter the same password in both password fields."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const char* refusal = profile_refusal(c.values);
        // Null means accepted. It is turned into a word, because a std::string cannot be made from
        // null and a failed case then prints readably.
        EXPECT_EQ(refusal ? std::string(refusal) : std::string("accepted"),
                  c.refusal ? std::string(c.refusal) : std::string("accepted"));
    }
    // The helper has no parameter for the user name or the last name, so these two cases empty the
    // row afterwards.
    PROFILE_VALUES no_user = values("", "");
    no_user[PROFILE_USER_NAME].clear();
    EXPECT_STREQ(profile_refusal(no_user), "Please enter valid values into the first three fields.");
    PROFILE_VALUES no_last = values("", "");
    no_last[PROFILE_LAST_NAME].clear();
    EXPECT_STREQ(profile_refusal(no_last), "Please enter valid values into the first three fields.");
}

// Puts a client that talks to a fake service in place of the global one, so both opening and
// sending the form run through the real page handler and the real request code.
class ProfileForm : public content_page_test::CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        CONTENT_PAGE_BENCH::SetUp();
        page = new ENTRY_PAGE();
        ASSERT_TRUE(page->is_registered());
        saved_client = online_league_interface;
        // The client gets the fake service's address before it becomes the global one.
        client.service_url.set(service.url().c_str());
        online_league_interface = &client;
        // Scripted in advance, because opening the form asks for the user's data at once. The
        // tests expect these values in its rows.
        service.script(ONLINE_ACT_USER_DATA,
                       FAKE_ONLINE_SERVICE::declaration() +
                           "<A><SUCCESS/><USERDATA username='casey' firstname='Casey' lastname='Lee' "
                           "forumusername='cj' contactinfo='mail me' notes='hi'/></A>");
    }
    void TearDown() override
    {
        wm_close_dialogs();
        // The client is a member and dies with the fixture, so the global pointer must not keep
        // its address.
        online_league_interface = saved_client;
        CONTENT_PAGE_BENCH::TearDown();
    }
    // Finds the form by its base class, since the class itself is private to its source file. Null
    // tells a test that no form is open.
    static ENTER_MULTI_TEXT_DIALOG* form()
    {
        for (int32_t i = 0; i < wm_state.popups.count(); ++i)
            if (auto* found = dynamic_cast<ENTER_MULTI_TEXT_DIALOG*>(wm_state.popups.at(i)))
                return found;
        return nullptr;
    }
    static std::string value(int32_t row)
    {
        // Needs an open form; the tests assert that form() is not null before they read or type.
        KELM_STRING text;
        form()->get_value(row, &text);
        return text.c_str();
    }
    static void type(int32_t row, const char* text)
    {
        // Sets the row's edit box directly, replacing whatever the form offered there.
        static_cast<MULTI_TEXT_FIELD*>(form()->fields.get(row))->edit->set_text(text);
    }
    size_t profiles_sent()
    {
        // Counts only profile requests, as the request for the user's data is among those seen as
        // well.
        size_t sent = 0;
        for (const auto& request : service.requests_seen())
            sent += request.act == ONLINE_ACT_EDIT_PROFILE ? 1 : 0;
        return sent;
    }

    ENTRY_PAGE* page = nullptr;
    ONLINE_LEAGUE_INTERFACE* saved_client = nullptr;
    // Declared before the client, so it is destroyed after it and outlives its user.
    FAKE_ONLINE_SERVICE service;
    FAKE_ONLINE_LEAGUE_INTERFACE client;
    // Collects the boxes over the whole test, so the second outcome is found at index 1.
    framework_test::BOX_RECORDER boxes;
};

// One form is used for both halves: first an OK refused on this side, then the same form corrected
// and accepted. It shows that a refusal sends nothing and loses nothing that was typed.
TEST_F(ProfileForm, OffersTheProfileRefusesBadPasswordsAndSendsAGoodOne)
{
    // The start screen alone, as the user sees it.
    database->is_open = 1;
    database->league_name.set("MyLeague");
    wm_clear_page_slot(true, &wm_areas[WM_AREA_CONTENT]->pending_slot());
    wm_current_area = WM_AREA_START;
    // Hides each area but the start area, so the snapshot below shows the form over the start
    // screen and nothing else.
    for (int32_t i = 0; i < wm_area_count; ++i) {
        if (i == WM_AREA_START)
            wm_areas[i]->show(true);
        else
            wm_areas[i]->hide(true, true);
    }
    wm_areas[WM_AREA_START]->rebuild_now = 1;
    wm_test::WM_TEST_BENCH::frame();
    EXPECT_EQ(page->handle(nullptr, ENTRY_CODE_PROFILE, 0), WM_RESULT_NONE);
    ASSERT_NE(form(), nullptr);
    EXPECT_EQ(value(PROFILE_USER_NAME), "casey");
    EXPECT_EQ(value(PROFILE_FIRST_NAME), "Casey");
    EXPECT_EQ(value(PROFILE_NOTES), "hi");
    EXPECT_EQ(value(PROFILE_NEW_PASSWORD), "");
    wm_test::WM_TEST_BENCH::frame();
    EXPECT_TRUE(wm_test::WM_TEST_BENCH::snapshot("entry_page_profile_form"));
    for (int32_t row = PROFILE_CURRENT_PASSWORD; row <= PROFILE_CONFIRM_PASSWORD; ++row)
        EXPECT_EQ(static_cast<MULTI_TEXT_FIELD*>(form()->fields.get(row))->type, MULTI_TEXT_FIELD::MASKED);

    type(PROFILE_CURRENT_PASSWORD, "oldpass");
    type(PROFILE_NEW_PASSWORD, "Secret1");
    // Differs from the new password only in its first letter's case, which must be enough for a
    // refusal.
    type(PROFILE_CONFIRM_PASSWORD, "secret1");
    EXPECT_EQ(page->handle(nullptr, ENTRY_CODE_PROFILE_OK, 0), WM_RESULT_NONE);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].title, "Failure");
    EXPECT_EQ(boxes.boxes[0].text, "Please enter the same password in both password fields.");
    EXPECT_EQ(profiles_sent(), 0u) << "a refused form asks the service nothing";
    ASSERT_NE(form(), nullptr) << "the form stays for a correction";

    // Scripted only now, as the refused attempt above must not reach the service.
    service.script(ONLINE_ACT_EDIT_PROFILE, FAKE_ONLINE_SERVICE::declaration() + "<A><SUCCESS/></A>");
    // The new password typed earlier is still in its row. The blanks here are trimmed before the
    // two are compared, so they match.
    type(PROFILE_CONFIRM_PASSWORD, " Secret1 ");
    // The handler asks for the removal of the popup, where the refused attempt answered with none
    // and kept it.
    EXPECT_EQ(page->handle(nullptr, ENTRY_CODE_PROFILE_OK, 0), WM_RESULT_REMOVE_POPUP);
    ASSERT_EQ(boxes.boxes.size(), 2u);
    EXPECT_EQ(boxes.boxes[1].title, "Edit Profile");
    EXPECT_EQ(boxes.boxes[1].text, "Success! Your new profile data has been saved.");
    ASSERT_EQ(profiles_sent(), 1u);
    for (const auto& request : service.requests_seen()) {
        if (request.act != ONLINE_ACT_EDIT_PROFILE)
            continue;
        // The field numbers follow the order of the values given to edit_profile: the user name is
        // first, the new password fifth and the notes eighth. A missing field makes at() throw,
        // which fails the test.
        EXPECT_EQ(request.fields.at("v1"), "casey");
        EXPECT_EQ(request.fields.at("v5"), online_password_digest("Secret1").c_str()) << "trimmed, then digested";
        EXPECT_EQ(request.fields.at("v8"), "hi");
    }
}

// Here the form passes its own checks and the refusal comes from the service, so the box must
// carry the client's error and the form must stay open.
TEST_F(ProfileForm, AFailureOfTheServiceIsShownWithItsNumber)
{
    ASSERT_EQ(page->handle(nullptr, ENTRY_CODE_PROFILE, 0), WM_RESULT_NONE);
    ASSERT_NE(form(), nullptr);
    // Typed explicitly, because the row is otherwise filled from values that outlive a test in the
    // same process. The new password rows stay empty, which skips their checks.
    type(PROFILE_CURRENT_PASSWORD, "wrong");
    service.script(ONLINE_ACT_EDIT_PROFILE,
                   FAKE_ONLINE_SERVICE::declaration() + "<A><ERROR code='5' text='Wrong password'/></A>");
    EXPECT_EQ(page->handle(nullptr, ENTRY_CODE_PROFILE_OK, 0), WM_RESULT_NONE);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].title, "Failure");
    // Searching backwards from position 0 can only match at the start, so this tests the beginning
    // of the text and leaves the number and wording after it open.
    EXPECT_EQ(boxes.boxes[0].text.rfind("Failure! Error ", 0), 0u) << boxes.boxes[0].text;
    EXPECT_NE(form(), nullptr);
    // Cancel closes it.
    EXPECT_EQ(page->handle(nullptr, ENTRY_CODE_PROFILE_CANCEL, 0), WM_RESULT_REMOVE_POPUP);
}

}  // namespace
