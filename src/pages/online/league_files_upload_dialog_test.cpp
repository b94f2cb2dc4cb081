/*
 * Drives the upload dialog in a window bench over a two-league database whose folders live in a
 * fresh temporary directory. The tests send control codes straight to the dialog's handler and
 * then run frames, because the upload advances in the frame loop and not in the click. Message
 * boxes are recorded instead of shown, and a local FTP server receives the archive. What the
 * dialog saves on closing is read back from the settings folder.
 */
#include "pages/online/league_files_upload_dialog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/world/world.h"
#include "online/ftp_test_server_test_support.h"
#include "platform/folder.h"
#include "platform/startup_settings.h"
#include "platform/sys/message_box.h"
#include "ui/framework/dialog_test_support.h"
#include "ui/wm/button.h"
#include "ui/wm/check_box.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/text_edit.h"
#include "ui/wm/wm_manager.h"

namespace {

namespace fs = std::filesystem;

// Title and text of each box since the last clear. The list outlives a single test, so SetUp
// empties it.
std::vector<std::pair<std::string, std::string>> boxes;

// Null becomes an empty string here, since a std::string must not be built from a null pointer.
int record_box(const char* title, const char* text)
{
    boxes.emplace_back(title ? title : "", text ? text : "");
    return MESSAGE_BOX_ANSWER_OK;
}

// Code 2 is the one open() gives the Close button; all other codes, "Create Files" (1) included,
// get 0.
int32_t opener(WM_SCREEN_OBJECT*, void*, int32_t code)
{
    return code == 2 ? 4 : 0;
}

class LeagueFilesUploadDialog : public dialog_test::SKINNED_BENCH {
protected:
    void SetUp() override
    {
        SKINNED_BENCH::SetUp();
        // The startup settings are global, so the shortened timeout would reach later tests if
        // TearDown did not put this copy back.
        saved = gs_startup_settings;
        gs_startup_settings.ftp_timeout_ms = 5000;
        // mkdtemp writes the final name over the X's, which needs a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/duva_files_dialog_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
        for (const char* sub : {"settings", "import_export"})
            fs::create_directories(root / sub);
        database = new DATABASE("Valley.lg");
        database->league_name.set("Valley");
        database->world = new WORLD(database);
        database->world->current_date.set_date(6, 2014, 14);
        for (const auto& [id, name] : {std::pair{1, "Valley League"}, std::pair{2, "Hill Country League"}}) {
            auto* league = new LEAGUE();
            league->league_id = id;
            league->name.set(name);
            database->world->leagues.add(league);
        }
        database->settings_folder = new FOLDER();
        // The path is taken only for an existing folder, so the subfolders have to be created
        // first.
        ASSERT_TRUE(database->settings_folder->set_path_if_exists((root / "settings").c_str()));
        database->import_export_folder = new FOLDER();
        ASSERT_TRUE(database->import_export_folder->set_path_if_exists((root / "import_export").c_str()));
        boxes.clear();
        set_message_box_answer_provider(record_box);
    }
    void TearDown() override
    {
        // The dialog keeps an unowned pointer to the database and saves into its settings folder
        // on closing, so it must go before the database and the directory do.
        close();
        set_message_box_answer_provider(nullptr);
        delete database;
        gs_startup_settings = saved;
        std::error_code error;
        // With an error_code the removal reports failure without throwing, and the rest of the
        // teardown still runs.
        fs::remove_all(root, error);
        SKINNED_BENCH::TearDown();
    }
    void open()
    {
        dialog = new LEAGUE_FILES_UPLOAD_DIALOG(database, &opener, "Upload League Files", "Create Files", 1, "Close",
                                                2, LEAGUE_FILES_MODE_INTERACTIVE);
        wm_add_popup(dialog, wm_areas[WM_AREA_CONTENT], false);
        dialog->show(true);
        frames(3);
    }
    void close()
    {
        // The popup list is asked first, because a dialog that has already left it must not be
        // removed again.
        if (dialog && wm_state.popups.contains(dialog))
            wm_remove_popup(wm_areas[WM_AREA_CONTENT], dialog, true);
        // Lets TearDown call close() again after a test has closed the dialog itself.
        dialog = nullptr;
    }

    STARTUP_SETTINGS saved;
    fs::path root;
    DATABASE* database = nullptr;
    LEAGUE_FILES_UPLOAD_DIALOG* dialog = nullptr;
};

// The settings folder is empty at this point, so the values seen are the defaults and not a stored
// choice.
TEST_F(LeagueFilesUploadDialog, OffersEveryChoiceWithItsDefaults)
{
    open();
    EXPECT_EQ(dialog->settings.box_score_days, 7);
    EXPECT_STREQ(dialog->archive_folder_text.c_str(), (root / "import_export").c_str())
        << "an empty destination is the import_export folder";
    for (WM_CHECK_BOX* box : dialog->league_boxes) {
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->is_checked());
    }
    ASSERT_NE(dialog->upload_button, nullptr);
    EXPECT_FALSE(dialog->upload_button->enabled);
}

TEST_F(LeagueFilesUploadDialog, DaysOutOfRangeTakeEverythingAndAreKept)
{
    open();
    struct CASE {
        int32_t code;
        const char* typed;
        int16_t days;
    };
    // 6000 and -3 are out of range and become 0, while 5000 is kept, which puts the upper limit
    // somewhere from 5000 to 5999.
    const CASE cases[] = {
        {LEAGUE_FILES_BOX_SCORE_DAYS, "6000", 0},
        {LEAGUE_FILES_GAME_LOG_DAYS, "-3", 0},
        {LEAGUE_FILES_REPLAY_DAYS, "12", 12},
        {LEAGUE_FILES_MESSAGE_DAYS, "5000", 5000},
    };
    for (const CASE& each : cases) {
        // The four day codes run without a gap from 100 to 103, so the message days land in field
        // 103 - 100 = 3.
        WM_TEXT_EDIT* field = dialog->day_fields[each.code - LEAGUE_FILES_BOX_SCORE_DAYS];
        ASSERT_NE(field, nullptr);
        field->set_text(each.typed);
        dialog->handle(field, each.code);
        // The handler also rewrites the field: "6000" reads back as "0".
        EXPECT_STREQ(field->get_text(), std::to_string(each.days).c_str()) << each.typed;
    }
    // "None" of the league news column, then the dialog closes and saves.
    dialog->handle(dialog, LEAGUE_FILES_NONE_FIRST + 2);
    close();
    // A separate object filled from the folder shows that the values were stored, not just held by
    // the dialog.
    LEAGUE_FILES_UPLOAD_SETTINGS read(2);
    ASSERT_TRUE(read_league_files_upload_settings(database->settings_folder, 2, &read));
    EXPECT_EQ(read.box_score_days, 0);
    EXPECT_EQ(read.replay_days, 12);
    EXPECT_EQ(read.message_days, 5000);
    EXPECT_EQ(read.leagues[0][LEAGUE_FILES_LEAGUE_NEWS], 0);
    EXPECT_EQ(read.leagues[1][LEAGUE_FILES_LEAGUE_NEWS], 0);
    EXPECT_EQ(read.leagues[1][LEAGUE_FILES_TEAM_NEWS], 1);
    open();
    // The boxes lie flat, three a league, so index 1 is the first league's second column: the one
    // cleared by code 210 + 2.
    EXPECT_FALSE(dialog->league_boxes[1]->is_checked()) << "the stored choice is offered again";
    EXPECT_TRUE(dialog->league_boxes[0]->is_checked());
}

TEST_F(LeagueFilesUploadDialog, TheLoginStartsOnTheThirdFrameAfterTheClick)
{
    LOCAL_FTP_SERVER server;
    ASSERT_TRUE(server.running());
    FTP_SETTINGS& ftp = database->world->ftp_league_file_upload;
    ftp.host.set("127.0.0.1");
    ftp.user.set(server.options.user.c_str());
    ftp.password.set(server.options.password.c_str());
    ftp.port = server.port;
    ftp.remote_folder.set("/files");
    // The archive is written by hand, so the upload can be tested without creating league files.
    std::ofstream(root / "import_export" / "Valley.tar.gz") << "league files";
    open();
    // Name and folder belong to the dialog, so they can be set only after open().
    dialog->archive_name.set("Valley.tar.gz");
    ASSERT_TRUE(dialog->archive_folder.set_path_if_exists((root / "import_export").c_str()));

    dialog->handle(dialog, LEAGUE_FILES_UPLOAD_ARCHIVE);
    // The click only arms the wait; the frames below carry it on.
    EXPECT_EQ(dialog->start_wait, 1);
    frames(1);
    EXPECT_EQ(dialog->status, "Please wait, connecting to server...");
    frames(1);
    EXPECT_TRUE(server.commands().empty()) << "no login before the third frame";
    // This one frame covers login, transfer and timestamp, so the finished state can be checked
    // right after it.
    frames(1);
    EXPECT_FALSE(server.commands().empty());
    EXPECT_TRUE(dialog->upload_done);
    EXPECT_EQ(dialog->status, "Timestamp saved.");
    EXPECT_EQ(server.read_file("files/Valley.tar.gz"), "league files");
    EXPECT_EQ(dialog->ftp, nullptr);
}

// Each case spoils a single field. The dialog stays open while the settings change, so they have
// to be read at the click and not at opening.
TEST_F(LeagueFilesUploadDialog, MissingLoginDataStopsBeforeConnecting)
{
    open();
    struct CASE {
        const char* host;
        const char* user;
        int32_t port;
        const char* text;
    };
    const CASE cases[] = {
        {"", "gm", 21, "Please enter a host name first. You'll find the FTP options in the Game Setup screen."},
        {"ftp.example.org", "", 21,
         "Please enter the FTP user name first. You'll find the FTP options in the Game Setup screen."},
        {"ftp.example.org", "gm", 0,
         "Please enter a valid FTP port first. You'll find the FTP options in the Game Setup screen."},
    };
    for (const CASE& each : cases) {
        FTP_SETTINGS& ftp = database->world->ftp_league_file_upload;
        ftp.host.set(each.host);
        ftp.user.set(each.user);
        ftp.port = each.port;
        // Emptied for each case so that the count of one belongs to this click alone.
        boxes.clear();
        dialog->handle(dialog, LEAGUE_FILES_UPLOAD_ARCHIVE);
        // Three frames are as long as a valid login would wait, so a start that was armed by
        // mistake would show up here.
        frames(3);
        ASSERT_EQ(boxes.size(), 1u) << each.text;
        EXPECT_EQ(boxes[0], std::make_pair(std::string("Cannot start FTP Upload"), std::string(each.text)));
        EXPECT_EQ(dialog->start_wait, 0);
        EXPECT_EQ(dialog->ftp, nullptr);
    }
}

}  // namespace
