/*
 * Opens the dialog against a fake online service and a temporary league folder, then checks the
 * note, the folder button, the message boxes and the log. The fixture replaces program-wide state,
 * namely the settings, the online interface, the current database and the message box provider,
 * and puts it back or clears it in TearDown(). Service answers must be scripted before open(),
 * because the dialog's constructor already asks for the league file record.
 */
#include "pages/online/skarvet_upload_dialog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "model/database/database.h"
#include "model/world/world.h"
#include "online/fake_online_service_test_support.h"
#include "online/ftp_test_server_test_support.h"
#include "online/online_league_interface.h"
#include "platform/folder.h"
#include "platform/startup_settings.h"
#include "platform/sys/message_box.h"
#include "ui/framework/dialog_test_support.h"
#include "ui/framework/hyper_text.h"
#include "ui/wm/button.h"
#include "ui/wm/grid.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/script.h"
#include "ui/wm/wm_manager.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::pair<std::string, std::string>> boxes;

// Answers every box with OK at once, so that no test waits for a user, and keeps title and text
// for the checks.
int record_box(const char* title, const char* text)
{
    boxes.emplace_back(title ? title : "", text ? text : "");
    return MESSAGE_BOX_ANSWER_OK;
}

// Wraps the inner elements in the declaration and the root element, so that each test spells out
// only what matters to it.
std::string xml(const std::string& inner)
{
    return FAKE_ONLINE_SERVICE::declaration() + "<A>" + inner + "</A>";
}

class SkarvetUploadDialog : public dialog_test::SKINNED_BENCH {
protected:
    void SetUp() override
    {
        SKINNED_BENCH::SetUp();
        // The old values are kept before the first ASSERT. If one fails, the test body is skipped
        // but TearDown() still runs and needs them.
        saved = gs_startup_settings;
        gs_startup_settings.ftp_timeout_ms = 5000;
        earlier = online_league_interface;
        earlier_database = current_database;
        // mkdtemp() writes the folder's final name into this array, so it must not be a pointer to
        // a literal.
        char pattern[] = "/tmp/duva_upload_dialog_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
        // Version 5 is a folder without an archive and version 3 has one, so a lookup that trusted
        // folder names alone would wrongly answer 5.
        fs::create_directories(root / "league_files" / "version_5");
        fs::create_directories(root / "league_files" / "version_3");
        std::ofstream(root / "league_files" / "version_3" / "Valley League.3.tar.gz") << "archive";
        database = new DATABASE("Valley League.lg");
        database->league_name.set("Valley League");
        database->world = new WORLD(database);
        database->world->current_date.set_date(5, 2014, 3);
        database->league_folder = new FOLDER();
        ASSERT_TRUE(database->league_folder->set_path_if_exists(root.c_str()));
        current_database = database;
        client.service_url.set(service.url().c_str());
        client.user_id = 7;
        client.session_key.set("SK");
        online_league_interface = &client;
        boxes.clear();
        set_message_box_answer_provider(record_box);
    }
    void TearDown() override
    {
        // A test may end before a dialog was opened. The popup goes before the database is
        // deleted, since the dialog keeps a pointer to it that it does not own.
        if (dialog && wm_state.popups.contains(dialog))
            wm_remove_popup(wm_areas[WM_AREA_CONTENT], dialog, true);
        set_message_box_answer_provider(nullptr);
        client.user_id = 0;
        client.session_key.empty();
        online_league_interface = earlier;
        current_database = earlier_database;
        delete database;
        gs_startup_settings = saved;
        // With an error code, remove_all() reports a failure there instead of throwing out of
        // TearDown().
        std::error_code error;
        fs::remove_all(root, error);
        SKINNED_BENCH::TearDown();
    }
    // Stands in for the dialog's owner: 550 is the close code that open() passes, and the help
    // code 551 gets 0.
    static int32_t owner(WM_SCREEN_OBJECT*, void*, int32_t code)
    {
        return code == 550 ? 4 : 0;
    }
    void open()
    {
        dialog = new SKARVET_UPLOAD_DIALOG(database, 551, 550, &owner, false, false);
        wm_add_popup(dialog, wm_areas[WM_AREA_CONTENT], false);
        dialog->show(true);
        frames(3);
    }
    // Gives an empty text when the cell is empty or holds something other than a script, so a
    // missing row fails a comparison instead of crashing.
    std::string log_row(int32_t row) const
    {
        auto* label = dynamic_cast<WM_SCRIPT*>(dialog->log_table->get_cell_object(GRID_COLUMN{0}, GRID_ROW{row}));
        return label ? label->get_text() : "";
    }

    STARTUP_SETTINGS saved;
    // Declared before the client, so it is destroyed after it and outlives the object that holds
    // its address.
    FAKE_ONLINE_SERVICE service;
    ONLINE_LEAGUE_INTERFACE client;
    fs::path root;
    DATABASE* database = nullptr;
    ONLINE_LEAGUE_INTERFACE* earlier = nullptr;
    DATABASE* earlier_database = nullptr;
    SKARVET_UPLOAD_DIALOG* dialog = nullptr;
};

TEST_F(SkarvetUploadDialog, TellsWhichVersionIsHereAndWhichTheServiceKnows)
{
    service.script(121, xml("<SUCCESS code='ok'/><WORLDFILES><WORLDFILE version='4' screenname='mscott'"
                            " filename='Valley League.4.tar.gz' filecreated='2014-04-28' gamedate='2014-04-27'/>"
                            "</WORLDFILES>"));
    open();
    EXPECT_EQ(dialog->league_file.version, 3) << "version 5 has no file";
    const std::string& text = dialog->info_text;
    // A search from the end limited to position 0 matches only a prefix. The expected text stops
    // before the date, whose format is not under test.
    EXPECT_EQ(text.rfind("The youngest local league file found has the version #3\n"
                         "Current league file version in online database is #4\nCreated by mscott on ",
                         0),
              0u)
        << text;
    EXPECT_NE(text.find("The game date in the league file is "), std::string::npos);
    EXPECT_NE(text.find("The current local game date is "), std::string::npos);
    ASSERT_NE(dialog->folder_button, nullptr);
    EXPECT_STREQ(dialog->folder_button->get_text(), "Open league file folder #3");
    EXPECT_TRUE(dialog->folder_button->enabled);
    EXPECT_TRUE(dialog_test::snapshot("skarvet_upload_dialog", dialog_test::rect_of(dialog)));
}

// Another user's screen name never becomes a link of the note.
TEST_F(SkarvetUploadDialog, TheServicesTextsMakeNoLink)
{
    // The escaped brackets become real ones when the XML is read, so the screen name arrives
    // looking like a link tag.
    service.script(121, xml("<SUCCESS code='ok'/><WORLDFILES><WORLDFILE version='4'"
                            " screenname='&lt;ms:url#http://example.org&gt;' filename='Valley League.4.tar.gz'"
                            " filecreated='2014-04-28' gamedate='2014-04-27'/></WORLDFILES>"));
    open();
    ASSERT_NE(dialog->info, nullptr);
    // The stored note keeps the brackets; only the text given to the control loses them, as the
    // joined words below show.
    EXPECT_NE(dialog->info_text.find("Created by <ms:url#http://example.org> on "), std::string::npos)
        << dialog->info_text;
    EXPECT_EQ(dialog->info->tag_count(), 0);
    std::string shown;
    for (int32_t i = 0; i < dialog->info->word_count(); ++i)
        shown += dialog->info->word_at(i)->text;
    EXPECT_NE(shown.find("Created by ms:url#http://example.org on "), std::string::npos) << shown;
}

TEST_F(SkarvetUploadDialog, WithoutALocalFileTheFolderButtonIsOffAndTheUploadSaysSo)
{
    fs::remove(root / "league_files" / "version_3" / "Valley League.3.tar.gz");
    service.script(121, xml("<SUCCESS code='ok'/>"));
    // A running server with valid settings makes the missing archive the reason for the failure,
    // not the connection.
    LOCAL_FTP_SERVER server;
    ASSERT_TRUE(server.running());
    FTP_SETTINGS& ftp = database->world->ftp_league_file_upload;
    ftp.host.set("127.0.0.1");
    ftp.user.set(server.options.user.c_str());
    ftp.password.set(server.options.password.c_str());
    ftp.port = server.port;
    ftp.remote_folder.set("/leagues");
    open();
    EXPECT_EQ(dialog->info_text, "No local league file found.\nNo league file record found in online database.\n");
    EXPECT_FALSE(dialog->folder_button->enabled);

    // handle() only raises the flag; the frames run below call monitor(), which does the upload
    // and shows the box.
    dialog->handle(dialog, SKARVET_UPLOAD_UPLOAD);
    EXPECT_TRUE(boxes.empty()) << "the upload runs in the next frame";
    frames(2);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].second, "Error: Archive file not found");
    // next_log_row is the first free row, so the one before it is the last written.
    EXPECT_EQ(log_row(dialog->next_log_row - 1), "Error: Archive file not found");
}

// An empty address makes the request fail, yet the local half of the note must still appear. This
// differs from a service that answers without any record.
TEST_F(SkarvetUploadDialog, AServiceThatCannotBeAskedIsSaid)
{
    client.service_url.empty();
    open();
    EXPECT_EQ(dialog->info_text,
              "The youngest local league file found has the version #3\n"
              "Could not read league file data from online database");
}

}  // namespace
