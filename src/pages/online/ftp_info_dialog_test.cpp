/*
 * Drives the league FTP settings dialog through a bench that runs window frames, and checks what
 * ends up in the world record, in db.cfg and on disk. The fixture puts a fresh database with its
 * own world in the global current_database, so a test prepares that world first and then opens the
 * dialog in its commissioner or general manager form. Controls are found in the grid by type and
 * callback code, and a missing control counts as a result too. Message boxes are caught in a
 * shared list instead of being shown. Network cases talk to a fake service. Some steps use real
 * clicks and typing, others call the dialog's static callback directly.
 */
#include "pages/online/ftp_info_dialog.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "model/database/accounts_data.h"
#include "model/database/database.h"
#include "model/database/database_test_support.h"
#include "model/world/world.h"
#include "online/fake_online_service_test_support.h"
#include "online/ftp_info_options.h"
#include "online/online_league_interface.h"
#include "online/php_script_files.h"
#include "platform/config_file.h"
#include "platform/folder.h"
#include "platform/sys/message_box.h"
#include "ui/framework/dialog_test_support.h"
#include "ui/framework/file_chooser.h"
#include "ui/framework/text_box.h"
#include "ui/framework/text_entry_dialog.h"
#include "ui/wm/button.h"
#include "ui/wm/check_box.h"
#include "ui/wm/grid.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/script.h"
#include "ui/wm/text_edit.h"
#include "ui/ui_codes.h"
#include "ui/wm/wm_manager.h"

namespace {

// Holds title and text of the boxes raised so far, oldest first. It stands outside the fixture
// because record_box is handed over as a plain function and has no object to write to. Tests clear
// it right before the step they measure, so a size of 1 speaks for that step alone.
std::vector<std::pair<std::string, std::string>> boxes;

// Stands in for the real message box and answers OK at once, so no test waits for a user. Null
// pointers become empty strings, since building a std::string from null is undefined.
int record_box(const char* title, const char* text)
{
    boxes.emplace_back(title ? title : "", text ? text : "");
    return MESSAGE_BOX_ANSWER_OK;
}

// Owns the database of one test and keeps the open dialog's pointer for the cleanup. The world is
// new for each test, so a changed setting does not carry over to the next one.
class FtpInfoDialog : public dialog_test::SKINNED_BENCH {
protected:
    // The bench is set up before anything else here. The earlier current_database is remembered,
    // because TearDown puts it back before it deletes this one.
    void SetUp() override
    {
        SKINNED_BENCH::SetUp();
        earlier = current_database;
        database = new DATABASE("Online.lg");
        database->world = new WORLD(database);
        current_database = database;
        boxes.clear();
        set_message_box_answer_provider(record_box);
    }
    // Undoes SetUp in reverse: the popup goes first, while the database it was opened on still
    // exists, then the globals are put back, then the database is deleted, and the bench comes
    // last.
    void TearDown() override
    {
        // A test may have closed the dialog already. The pointer is only compared with the popups
        // that are still listed, so a dialog that is gone is not removed a second time.
        if (dialog != nullptr && wm_state.popups.contains(dialog))
            wm_remove_popup(wm_areas[WM_AREA_CONTENT], dialog, true);
        set_message_box_answer_provider(nullptr);
        current_database = earlier;
        delete database;
        SKINNED_BENCH::TearDown();
    }
    // Opens the form and runs three frames before the test looks at it. World settings that shape
    // the rows have to be set before this call. Only the newest dialog is remembered, so a test
    // that opens several removes each one itself before opening the next.
    FTP_INFO_DIALOG* open(bool commissioner)
    {
        dialog = new FTP_INFO_DIALOG(commissioner);
        wm_add_popup(dialog, wm_areas[WM_AREA_CONTENT], false);
        dialog->show(true);
        frames(3);
        return dialog;
    }
    // Walks the three grid columns row by row and returns the first control with this type and
    // callback code. Empty cells and other types drop out through the failed cast. Null means the
    // form has no such row, which several tests expect. The pointer is good only until the form is
    // built again, so look it up anew after that.
    template <class T>
    T* control(int32_t code) const
    {
        for (int32_t r = 0; r < dialog->grid->row_count; ++r)
            for (int32_t c = 0; c < 3; ++c)
                if (auto* found = dynamic_cast<T*>(dialog->grid->get_cell_object(GRID_COLUMN{c}, GRID_ROW{r})))
                    if (found->callback_code == code)
                        return found;
        return nullptr;
    }

    DATABASE* database = nullptr;
    DATABASE* earlier = nullptr;
    FTP_INFO_DIALOG* dialog = nullptr;
};

TEST_F(FtpInfoDialog, TypedSectionFieldsReachTheirOwnRecordAsStored)
{
    // A copy in a std::string, taken before anything is typed. Holding the pointer from c_str()
    // instead would compare the record with itself at the end.
    const std::string team_host = database->world->ftp_team_file_upload.host.c_str();
    open(true);
    EXPECT_TRUE(dialog_test::snapshot("ftp_info_dialog_commissioner", dialog_test::rect_of(dialog)));
    struct CASE {
        int32_t code;
        const char* typed;
    };
    // Each section's host and path go through the same rules, into that
    // section and no other.
    for (const CASE& each : {CASE{FTP_INFO_LEAGUE_UPLOAD + FTP_FIELD_HOST, "  FTP.Example.ORG\\ "},
                             CASE{FTP_INFO_REPORT_UPLOAD + FTP_FIELD_HOST, "Web.Host/"},
                             CASE{FTP_INFO_REPORT_UPLOAD + FTP_FIELD_PATH, "league\\reports"}}) {
        // A field's code is its section's base plus the field's offset, so the same offset with
        // another base reaches the same field of another section.
        auto* edit = control<WM_TEXT_EDIT>(each.code);
        ASSERT_NE(edit, nullptr) << each.code;
        type_into(edit, each.typed);
    }
    WORLD* world = database->world;
    // The typed text had blanks at both ends, capitals and a closing backslash. What is stored is
    // lower case with all of those trimmed off.
    EXPECT_STREQ(world->ftp_league_file_upload.host.c_str(), "ftp.example.org");
    EXPECT_STREQ(world->ftp_report_upload.host.c_str(), "web.host");
    // A path is treated differently from a host: "league\\reports" gains a leading slash and its
    // backslash is turned, which gives "/league/reports".
    EXPECT_STREQ(world->ftp_report_upload.remote_folder.c_str(), "/league/reports");
    // The left side is a C string and the right side a std::string, so this compares the
    // characters and not two addresses.
    EXPECT_EQ(world->ftp_team_file_upload.host.c_str(), team_host) << "another section stays as it was";
}

TEST_F(FtpInfoDialog, UseSslRewritesThePortAndTheMethodGatesThePhpScripts)
{
    // Has to be set before the form opens, because the state of the PHP scripts button is checked
    // right after it is built. Method 0 leaves that button disabled.
    database->world->settings.report_upload_method = 0;
    open(true);
    auto* php = control<WM_BUTTON>(FTP_INFO_PHP_SCRIPTS);
    ASSERT_NE(php, nullptr);
    EXPECT_FALSE(php->enabled);
    FTP_INFO_DIALOG::handle_callback(php, dialog, FTP_INFO_REPORT_METHOD);  // not a list: ignored
    EXPECT_FALSE(php->enabled);

    auto* ssl = control<WM_CHECK_BOX>(FTP_INFO_EMAIL_SSL);
    ASSERT_NE(ssl, nullptr);
    // The e-mail rows lie below the first screen of the grid.
    ssl->set_checked(true);
    // The box is ticked first and the callback is then called by hand, which takes the place of a
    // click on a row that is out of view. The port must change in the world and in the visible
    // field alike, so both are checked.
    FTP_INFO_DIALOG::handle_callback(ssl, dialog, FTP_INFO_EMAIL_SSL);
    EXPECT_EQ(database->world->email.port, 465);
    ASSERT_NE(dialog->smtp_port_field, nullptr);
    EXPECT_STREQ(dialog->smtp_port_field->get_text(), "465");
}

TEST_F(FtpInfoDialog, TheDownloadLoginShowsOnlyWhileFtpIsUsed)
{
    // Starting without FTP gives a form that has no host row at all for the download section. The
    // first lookup therefore expects null and not a disabled field.
    database->world->ftp_league_file_download.use_ftp = false;
    open(true);
    EXPECT_EQ(control<WM_TEXT_EDIT>(FTP_INFO_LEAGUE_DOWNLOAD + FTP_FIELD_HOST), nullptr);
    // A real click, followed by frames in which the form can take up its new rows. The host field
    // is searched for only after those frames.
    click_centre(control<WM_CHECK_BOX>(FTP_INFO_LEAGUE_DOWNLOAD + FTP_INFO_FIELD_USE_FTP));
    frames(2);
    EXPECT_TRUE(database->world->ftp_league_file_download.use_ftp);
    EXPECT_NE(control<WM_TEXT_EDIT>(FTP_INFO_LEAGUE_DOWNLOAD + FTP_FIELD_HOST), nullptr);
}

TEST_F(FtpInfoDialog, AGeneralManagerEditsOnlyTheKeyAndTwoChoices)
{
    open(false);
    // The rows end above the button row, not under it.
    EXPECT_LE(dialog->grid->y + dialog->grid->height, dialog->client->y + dialog->client->height);
    EXPECT_TRUE(dialog_test::snapshot("ftp_info_dialog_general_manager", dialog_test::rect_of(dialog)));
    EXPECT_EQ(control<WM_TEXT_EDIT>(FTP_INFO_LEAGUE_UPLOAD + FTP_FIELD_HOST), nullptr);
    auto* key = control<WM_TEXT_EDIT>(FTP_INFO_GM_KEY);
    ASSERT_NE(key, nullptr);
    type_into(key, "secret-from-the-commish");
    // Typing reaches the dialog's own copy of the key at once and marks the keys as changed. The
    // separate mark for the HTML choice has to stay at 0, so one edit does not pass for the other.
    EXPECT_EQ(dialog->general_manager_key, "secret-from-the-commish");
    EXPECT_EQ(dialog->keys_changed, 1);
    EXPECT_EQ(dialog->html_choice_changed, 0);

    // "Save & Close" stores the key where the account data file is read
    // with it.
    database->settings_folder = new FOLDER();
    ASSERT_TRUE(database->settings_folder->set_path_if_exists(root.c_str()));
    // The settings file is attached only after the form is open and the key typed, so the key
    // found in it below was written by the button press.
    database->settings_file = new CONFIG_FILE(database->settings_folder, "db.cfg", false);
    press_dialog_button(dialog, "Save & Close");
    EXPECT_FALSE(wm_state.popups.contains(dialog));
    // The button has already taken the popup away. Dropping the pointer leaves TearDown nothing to
    // look for.
    dialog = nullptr;
    KELM_STRING stored;
    ASSERT_TRUE(database->settings_file->get_string("key_gms", &stored));
    EXPECT_STREQ(stored.c_str(), "secret-from-the-commish");
}

// Runs the four combinations of role and league status through one table. The flags say which rows
// must exist: the team files row, for example, appears only for the commissioner of a league that
// is not official.
TEST_F(FtpInfoDialog, AnOfficialLeagueLeavesOutWhatTheServiceCarries)
{
    struct CASE {
        bool commissioner;
        bool official;
        const char* intro;  // the first line's start
        bool team_files, expert_tools, make_official, key;
    };
    const CASE cases[] = {
        {true, false, "DUVA stores the FTP", true, true, true, false},
        {true, true, "This league is an Official DUVA Online League.", false, false, false, false},
        {false, false, "Your league commissioner", false, true, false, true},
        {false, true, "This league is an Official DUVA Online League. You do", false, false, false, false},
    };
    for (const CASE& each : cases) {
        const std::string what = std::string(each.commissioner ? "commissioner" : "manager") +
                                 (each.official ? ", official" : "");
        database->world->settings.online_registered = each.official ? 1 : 0;
        // Set again in each round because opening the official commissioner form turns it off.
        // Starting from true shows that the false found below is the form's doing and not a
        // leftover.
        database->world->ftp_league_file_download.use_ftp = true;
        open(each.commissioner);
        ASSERT_NE(dialog->intro, nullptr) << what;
        const std::string intro = dialog->intro->text.get_text(PARAMETER_VALUE);
        // With a start position of 0, rfind can match only at index 0, so the result is 0 for a
        // text that begins this way and npos for any other.
        EXPECT_EQ(intro.rfind(each.intro, 0), 0u) << what << ": " << intro;
        // The start expected for the official commissioner also begins the official manager's
        // intro, so a prefix test could not tell them apart. This case therefore compares the
        // whole line.
        if (each.commissioner && each.official) {
            // The official line stands alone; the usual text follows below.
            EXPECT_EQ(intro, "This league is an Official DUVA Online League.") << what;
            ASSERT_FALSE(dialog->intro_lines.empty());
            const std::string next = static_cast<WM_SCRIPT*>(dialog->intro_lines.front())->text.get_text(PARAMETER_VALUE);
            EXPECT_EQ(next.rfind("DUVA stores the FTP", 0), 0u) << next;
        }
        if (each.official && !each.commissioner) {
            EXPECT_TRUE(
                dialog_test::snapshot("ftp_info_dialog_official_general_manager", dialog_test::rect_of(dialog)));
        }
        EXPECT_EQ(control<WM_TEXT_EDIT>(FTP_INFO_TEAM_FILES + FTP_FIELD_HOST) != nullptr, each.team_files) << what;
        EXPECT_EQ(control<WM_BUTTON>(FTP_INFO_OPEN_SETTINGS_FOLDER) != nullptr, each.expert_tools) << what;
        EXPECT_EQ(control<WM_BUTTON>(FTP_INFO_MAKE_OFFICIAL) != nullptr, each.make_official) << what;
        EXPECT_EQ(control<WM_TEXT_EDIT>(FTP_INFO_GM_KEY) != nullptr, each.key) << what;
        if (each.commissioner) {
            auto* use_ftp = control<WM_CHECK_BOX>(FTP_INFO_LEAGUE_DOWNLOAD + FTP_INFO_FIELD_USE_FTP);
            ASSERT_NE(use_ftp, nullptr) << what;
            EXPECT_EQ(use_ftp->is_checked(), !each.official) << what;
            // In an official league the box is still there but cleared and locked, and its host
            // row is gone. In the other commissioner case it is ticked, can be changed and the
            // host row shows.
            EXPECT_EQ(use_ftp->is_enabled(), !each.official) << what;
            EXPECT_EQ(database->world->ftp_league_file_download.use_ftp, !each.official) << what;
            EXPECT_EQ(control<WM_TEXT_EDIT>(FTP_INFO_LEAGUE_DOWNLOAD + FTP_FIELD_HOST) != nullptr, !each.official)
                << what;
        }
        // The loop opens a dialog per case and the fixture remembers just one, so each is removed
        // here before its pointer is overwritten.
        wm_remove_popup(wm_areas[WM_AREA_CONTENT], dialog, true);
        dialog = nullptr;
    }
}

TEST_F(FtpInfoDialog, TestsWithTheExampleSettingsAskForRealOnesAndSendNothing)
{
    open(true);
    struct CASE {
        int32_t code;
        const char* title;
        const char* text;
    };
    // The placeholders a new league has: no connection is tried with them.
    for (const CASE& each : {CASE{FTP_INFO_LEAGUE_UPLOAD + FTP_INFO_FIELD_TEST, "Test Connection",
                                  "Please enter your FTP login data first!"},
                             CASE{FTP_INFO_REPORT_UPLOAD + FTP_INFO_FIELD_TEST, "Test Connection",
                                  "Please enter your FTP login data first!"},
                             CASE{FTP_INFO_EMAIL_TEST, "Test Email", "Enter your email settings first!"}}) {
        boxes.clear();
        FTP_INFO_DIALOG::handle_callback(dialog, dialog, each.code);
        // Exactly one box is required. A connection attempt with a report of its own would add a
        // second one and fail the test.
        ASSERT_EQ(boxes.size(), 1u) << each.code;
        EXPECT_EQ(boxes[0].first, each.title);
        EXPECT_EQ(boxes[0].second, each.text);
    }
}

TEST_F(FtpInfoDialog, SubmittingNamesTheFirstProblem)
{
    open(true);
    // A fresh world with nobody logged in. Only one box with one problem comes up, so the checks
    // stop at the login.
    FTP_INFO_DIALOG::handle_callback(dialog, dialog, FTP_INFO_MAKE_OFFICIAL);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].second,
              "Please correct the following problem:\n\nYou need to log in at the DUVA online league server!");
}

TEST_F(FtpInfoDialog, ADownloadByWebAddressIsTestedOverTheWeb)
{
    FAKE_ONLINE_SERVICE site;
    // Only the folder "/files" has an index page. The request below "/elsewhere" gets the 404
    // answer set up next, which leads to the other message.
    site.serve("/files/index.html", "<p>league files</p>");
    site.script(0, "not here", 404);
    struct CASE {
        const char* folder;
        const char* text_start;
    };
    const CASE cases[] = {
        {"/files", "HTML connection test completed. File index.html found."},
        {"/elsewhere", "Please note that DUVA is looking for a file 'index.html' for this test."},
    };
    FTP_SETTINGS& download = database->world->ftp_league_file_download;
    download.use_ftp = false;
    open(true);
    for (const CASE& each : cases) {
        download.files_url.set(site.url(each.folder).c_str());
        boxes.clear();
        // The code is the upload section's base plus 20 plus the test offset. It works on the
        // download record: its files_url is what gets requested, and it is also what the handler
        // changes.
        FTP_INFO_DIALOG::handle_callback(dialog, dialog, FTP_INFO_LEAGUE_UPLOAD + 20 + FTP_INFO_FIELD_TEST);
        ASSERT_EQ(boxes.size(), 1u) << each.folder;
        EXPECT_EQ(boxes[0].first, "HTML Connection");
        EXPECT_EQ(boxes[0].second.rfind(each.text_start, 0), 0u) << boxes[0].second;
        // The address was stored without a final slash, so "/files" comes back as "/files/". It is
        // stored this way even when the page was not found.
        EXPECT_EQ(std::string(download.files_url.c_str()), site.url(each.folder) + "/") << "kept with its final /";
    }
    // The example address counts as not filled in, although it is well formed. The answer is a
    // request for a valid URL, under a different title from that of a finished test.
    download.files_url.set("http://www.example.com/your-league/files/");
    boxes.clear();
    FTP_INFO_DIALOG::handle_callback(dialog, dialog, FTP_INFO_LEAGUE_UPLOAD + 20 + FTP_INFO_FIELD_TEST);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], std::make_pair(std::string("Test Connection"), std::string("Please enter a valid URL first!")));
}

TEST_F(FtpInfoDialog, SubmittingTheLeagueNeedsTheWordAndSaysHowItWent)
{
    FAKE_ONLINE_SERVICE service;
    ONLINE_LEAGUE_INTERFACE client;
    ONLINE_LEAGUE_INTERFACE* earlier_client = online_league_interface;
    client.service_url.set(service.url().c_str());
    client.user_id = 7;
    client.session_key.set("SK");
    // The global now points at a local object, so it has to be set back before this function ends.
    // The same goes for the save hook below.
    online_league_interface = &client;
    bool (*earlier_save)(DATABASE*) = online_league_save_game;
    // A lambda without captures converts to a plain function pointer. It reports a saved game
    // without writing one, so the submission can go on.
    online_league_save_game = [](DATABASE*) { return true; };
    database->league_name.set("Valley");
    struct CASE {
        const char* typed;
        const char* answer;  // null: nothing is sent
        const char* text;
    };
    // "submits" is refused, so the whole word must match, while "SUBMIT" goes through, so case
    // does not matter. The accepted submission comes last because it turns the league official,
    // which changes the form.
    const CASE cases[] = {
        {"submits", nullptr, "To confirm the request, you need to type the word 'submit'"},
        {"SUBMIT", "<ERROR code='1003' text='League name taken'/>", "Failure! Error 1003: League name taken"},
        {"submit", "<SUCCESS code='ok'/><NEWWORLD id='5' keydb='SERVERSIDE'/>", "League submitted!"},
    };
    open(true);
    for (const CASE& each : cases) {
        // An answer is prepared only where a request is expected. For the refused word nothing is
        // queued, so the two prepared answers go to the two requests that follow.
        if (each.answer)
            service.script(101, FAKE_ONLINE_SERVICE::declaration() + "<A>" + each.answer + "</A>");
        FTP_INFO_DIALOG::handle_callback(dialog, dialog, FTP_INFO_SUBMIT);
        ASSERT_NE(dialog->submit_entry, nullptr);
        ENTER_TEXT_DIALOG* entry = dialog->submit_entry;
        entry->input->set_text(each.typed);
        boxes.clear();
        // The callback does not close the entry dialog itself. It returns a result that asks for
        // the removal, and the test carries that out in the window manager's place.
        EXPECT_EQ(FTP_INFO_DIALOG::handle_callback(entry, dialog, FTP_INFO_SUBMIT_OK), WM_RESULT_REMOVE_POPUP);
        wm_remove_popup(wm_areas[WM_AREA_CONTENT], entry, true);
        ASSERT_FALSE(boxes.empty()) << each.typed;
        // The last box is compared, since earlier steps of a submission may raise boxes of their
        // own.
        EXPECT_EQ(boxes.back(), std::make_pair(std::string("Submit League"), std::string(each.text)));
    }
    size_t registrations = 0;
    for (const auto& request : service.requests_seen())
        registrations += request.act == 101 ? 1 : 0;
    EXPECT_EQ(registrations, 2u) << "a wrong word sends nothing";
    // The number comes from the id in the NEWWORLD element of the last answer.
    EXPECT_EQ(database->world->settings.online_world_id, 5);
    // Submitted, the league is official: the form is built again without
    // the tools that made it so.
    frames(2);
    EXPECT_EQ(control<WM_BUTTON>(FTP_INFO_MAKE_OFFICIAL), nullptr);
    EXPECT_EQ(control<WM_TEXT_EDIT>(FTP_INFO_TEAM_FILES + FTP_FIELD_HOST), nullptr);
    online_league_save_game = earlier_save;
    client.user_id = 0;
    client.session_key.empty();
    online_league_interface = earlier_client;
}

TEST_F(FtpInfoDialog, ThePhpScriptDialogWritesTheFilesFromWhatWasTyped)
{
    char pattern[] = "/tmp/duva_php_dialog_XXXXXX";
    // mkdtemp replaces the six X characters in place, so the pattern has to be a writable array
    // and not a string literal. The local root built from it hides the one the other tests use.
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::filesystem::path root = pattern;
    std::filesystem::create_directories(root / "custom");
    std::filesystem::create_directories(root / "temp");
    set_macro("$MYCUSTDATA", root / "custom");
    database->temp_folder = new FOLDER();
    ASSERT_TRUE(database->temp_folder->set_path_if_exists((root / "temp").c_str()));
    database->world->mysql.database_name.set("league_db");
    open(true);
    FTP_INFO_DIALOG::handle_callback(dialog, dialog, FTP_INFO_PHP_SCRIPTS);
    ENTER_MULTI_TEXT_DIALOG* form = dialog->php_dialog;
    ASSERT_NE(form, nullptr);
    KELM_STRING value;
    ASSERT_TRUE(form->get_value(PHP_FIELD_DATABASE_NAME, &value));
    EXPECT_STREQ(value.c_str(), "league_db") << "filled from the stored settings";
    auto* password = static_cast<MULTI_TEXT_FIELD*>(form->fields.get(PHP_FIELD_PASSWORD));
    ASSERT_NE(password, nullptr);
    EXPECT_EQ(password->type, MULTI_TEXT_FIELD::MASKED);
    // Typed without a slash at either end. The stored path checked further down reads
    // "/league/reports/", so both are added when the form is accepted.
    static_cast<MULTI_TEXT_FIELD*>(form->fields.get(PHP_FIELD_REPORTS_PATH))->edit->set_text("league/reports");

    // Without the templates nothing is written and the dialog stays.
    boxes.clear();
    // A result of 0 keeps the dialog open. The form pointer must survive as well, because the same
    // form is accepted again once the templates exist.
    EXPECT_EQ(FTP_INFO_DIALOG::handle_callback(form, dialog, FTP_INFO_PHP_OK), 0);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], std::make_pair(std::string("Error"), std::string("Could not open folder online_scripts")));
    EXPECT_EQ(dialog->php_dialog, form);

    std::filesystem::create_directories(root / "custom" / "online_scripts");
    // The three templates go into the folder whose absence was just reported. Two of them carry a
    // placeholder for the reports path.
    std::ofstream(root / "custom" / "online_scripts" / "dbconfig.php") << "path='[%REPORTS_URL_PATH]'";
    std::ofstream(root / "custom" / "online_scripts" / "htaccess.txt") << "RewriteBase [%REPORTS_URL_PATH]";
    std::ofstream(root / "custom" / "online_scripts" / "index.php") << "<?php ?>";
    boxes.clear();
    EXPECT_EQ(FTP_INFO_DIALOG::handle_callback(form, dialog, FTP_INFO_PHP_OK), WM_RESULT_REMOVE_POPUP);
    wm_remove_popup(wm_areas[WM_AREA_CONTENT], form, true);
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back().first, "Success");
    EXPECT_EQ(dialog->php_dialog, nullptr);
    EXPECT_STREQ(database->world->mysql.reports_path.c_str(), "/league/reports/");
    // The template is called htaccess.txt, but the file written to the temp folder has the name
    // .htaccess.
    EXPECT_TRUE(std::filesystem::exists(root / "temp" / ".htaccess"));
    std::error_code error;
    // With an error code argument remove_all reports a failure instead of throwing, so leftover
    // files cannot fail the test.
    std::filesystem::remove_all(root, error);
}

TEST_F(FtpInfoDialog, ImportingTheAccountDataFileCopiesTheChosenFile)
{
    const std::filesystem::path downloads = root / "downloads";
    std::filesystem::create_directories(downloads);
    std::filesystem::create_directories(root / "league_settings");
    std::ofstream(downloads / "accountsdata_gms.dat") << "sent by the commish";
    SAVED_MACRO user_data("$MYUSERDATA");
    // Set before the chooser is opened, because that is the folder it is expected to start in. The
    // file to import lies there under the name the chooser suggests.
    set_macro("$MYUSERDATA", downloads);
    database->settings_folder = new FOLDER();
    ASSERT_TRUE(database->settings_folder->set_path_if_exists((root / "league_settings").c_str()));
    open(false);
    click_centre(control<WM_BUTTON>(FTP_INFO_GM_IMPORT));
    frames(2);
    SELECT_FILE_DIALOG* chooser = dialog->account_chooser;
    ASSERT_NE(chooser, nullptr);
    EXPECT_TRUE(wm_state.popups.contains(chooser));
    EXPECT_STREQ(chooser->get_selected_file().c_str(), "accountsdata_gms.dat") << "the name is filled in";
    EXPECT_TRUE(chooser->current_folder.is_same(&chooser->start_folder));

    // Cancel copies nothing.
    boxes.clear();
    press_dialog_button(chooser, "Cancel");
    frames(1);
    EXPECT_FALSE(wm_state.popups.contains(chooser));
    EXPECT_EQ(dialog->account_chooser, nullptr);
    EXPECT_FALSE(std::filesystem::exists(root / "league_settings" / "accountsdata_gms.dat"));

    // The cancelled chooser left the dialog's pointer null. Now a second click has to open another
    // one, and this time the file is taken.
    click_centre(control<WM_BUTTON>(FTP_INFO_GM_IMPORT));
    frames(2);
    chooser = dialog->account_chooser;
    ASSERT_NE(chooser, nullptr);
    press_dialog_button(chooser, "OK");
    frames(1);
    EXPECT_FALSE(wm_state.popups.contains(chooser));
    EXPECT_EQ(dialog->account_chooser, nullptr);
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back().first, "Success");
    // The content is read back from the league's settings folder, since a file with the right name
    // alone would not show that it was copied.
    std::ifstream copied(root / "league_settings" / "accountsdata_gms.dat");
    std::string bytes;
    std::getline(copied, bytes);
    EXPECT_EQ(bytes, "sent by the commish");
}

TEST_F(FtpInfoDialog, CheckingTheAccountDataFileNeedsTheFileAndItsKey)
{
    char pattern[] = "/tmp/duva_accounts_check_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string root = pattern;
    database->settings_folder = new FOLDER();
    ASSERT_TRUE(database->settings_folder->set_path_if_exists(root.c_str()));
    database->settings_file = new CONFIG_FILE(database->settings_folder, "db.cfg", false);
    // The installed keys the file is scrambled with.
    std::filesystem::create_directories(root + "/app");
    const char* test_data = std::getenv("DUVA_TESTDATA");
    ASSERT_NE(test_data, nullptr);
    std::filesystem::copy_file(std::filesystem::path(test_data) / ".." / ".." / "data" / "program_keys.cfg",
                               root + "/app/program_keys.cfg");
    SAVED_MACRO app_data("$MYAPPDATA");
    set_macro("$MYAPPDATA", root + "/app");
    open(false);
    struct CASE {
        bool with_file;
        const char* key;
        const char* title;
    };
    // The order matters. The first case runs before any account file exists, the second one
    // creates it, and the third tries another key on that same file.
    const CASE cases[] = {
        {false, "gm-key-1", "Error"},  // nothing to load is no success
        {true, "gm-key-1", "Success"},
        {true, "wrong-key", "Error"},
    };
    for (const CASE& each : cases) {
        // True only in the second case. The file is written once with "gm-key-1" as the stored
        // key, and the third case finds it in place and leaves it alone.
        if (each.with_file && !database->settings_folder->file_exists(accounts_gms_file_name)) {
            const KELM_STRING key("gm-key-1");
            ASSERT_TRUE(database->settings_file->set_string("key_gms", &key));
            database->world->ftp_team_file_upload.host.set("ftp.league.test");
            ASSERT_TRUE(save_accounts_data(database, false, true));
        }
        dialog->general_manager_key = each.key;
        boxes.clear();
        FTP_INFO_DIALOG::handle_callback(dialog, dialog, FTP_INFO_GM_CHECK);
        ASSERT_FALSE(boxes.empty()) << each.key;
        EXPECT_EQ(boxes[0].first, each.title) << each.key << " " << each.with_file;
        KELM_STRING stored;
        ASSERT_TRUE(database->settings_file->get_string("key_gms", &stored));
        // The typed key is stored whether or not the check succeeds, so "wrong-key" is in the file
        // after the last case.
        EXPECT_STREQ(stored.c_str(), each.key) << "the key typed is the one kept";
    }
    std::error_code error;
    std::filesystem::remove_all(root, error);
}

// The general manager form keeps the key it shows: a league without one gets
// the installed default written into db.cfg, a league with one keeps it, and
// an official league, whose form has no key, is left alone.
TEST_F(FtpInfoDialog, TheManagerFormStoresTheDefaultKeyWhenTheLeagueHasNone)
{
    const std::filesystem::path app = root / "app";
    std::filesystem::create_directories(app);
    const char* test_data = std::getenv("DUVA_TESTDATA");
    ASSERT_NE(test_data, nullptr);
    std::filesystem::copy_file(std::filesystem::path(test_data) / ".." / ".." / "data" / "program_keys.cfg",
                               app / "program_keys.cfg", std::filesystem::copy_options::overwrite_existing);
    SAVED_MACRO app_data("$MYAPPDATA");
    set_macro("$MYAPPDATA", app);
    struct CASE {
        const char* stored;  // null: no key_gms line
        bool official;
        const char* after;   // null: still no key_gms line
    };
    // A key made of blanks counts as no key and is replaced by the default. Any other text stays
    // as it is, and an official league gets nothing written.
    const CASE cases[] = {
        {nullptr, false, "Mv6pYbq2XwLr9dNs0TeU"},
        {"   ", false, "Mv6pYbq2XwLr9dNs0TeU"},
        {"kept-key", false, "kept-key"},
        {nullptr, true, nullptr},
    };
    int32_t n = 0;
    for (const CASE& each : cases) {
        // Each case has its own folder, so a db.cfg written for one league cannot supply the key
        // of the next.
        const std::filesystem::path folder = root / ("league_" + std::to_string(n++));
        std::filesystem::create_directories(folder);
        // The settings file was built on the folder object, so it is deleted first. In the first
        // round both pointers may still be null, which delete accepts.
        delete database->settings_file;
        delete database->settings_folder;
        database->settings_folder = new FOLDER();
        ASSERT_TRUE(database->settings_folder->set_path_if_exists(folder.c_str()));
        database->settings_file = new CONFIG_FILE(database->settings_folder, "db.cfg", false);
        if (each.stored) {
            const KELM_STRING value(each.stored);
            ASSERT_TRUE(database->settings_file->set_string("key_gms", &value));
        }
        database->world->settings.online_registered = each.official ? 1 : 0;
        open(false);
        const std::string what = std::string(each.stored ? each.stored : "none") + (each.official ? " official" : "");
        // What the form shows is what the file holds; nothing waits for
        // "Save & Close".
        CONFIG_FILE reread(database->settings_folder, "db.cfg", false);
        KELM_STRING stored;
        const bool found = reread.get_string("key_gms", &stored);
        if (each.after == nullptr) {
            EXPECT_TRUE(!found || stored.is_empty()) << what;
        } else {
            EXPECT_STREQ(stored.c_str(), each.after) << what;
            auto* key = control<WM_TEXT_EDIT>(FTP_INFO_GM_KEY);
            ASSERT_NE(key, nullptr) << what;
            EXPECT_EQ(dialog->general_manager_key, each.after) << what;
        }
        // Filling in the default is not an edit by the user, so the form must not count it as a
        // changed key.
        EXPECT_EQ(dialog->keys_changed, 0) << what;
        wm_remove_popup(wm_areas[WM_AREA_CONTENT], dialog, true);
        dialog = nullptr;
    }
}

}  // namespace
