/*
 * Runs the report upload dialog in the skinned test bench and checks its buttons, child popups and
 * status line. The fixture puts a fresh database into current_database, collects message boxes in
 * a shared list and opens the dialog with hand-made league entries. The tests then press buttons
 * or call the dialog's callback, let frames pass, and read the dialog's fields, the collected
 * boxes and files on disk. Folders and settings that the dialog reads while it opens have to be in
 * place before open() is called. The last test sends an archive to a local FTP server, once whole
 * and once cut off.
 */
#include "pages/online/ftp_upload_dialog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "model/database/database.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "platform/sys/message_box.h"
#include "online/ftp_test_server_test_support.h"
#include "online/report_archives.h"
#include "online/report_transfer.h"
#include "pages/setup_dialogs/edit_profile_dialog.h"
#include "platform/option_list.h"
#include "platform/startup_settings.h"
#include "reports/reports_set.h"
#include "ui/framework/file_chooser.h"
#include "ui/framework/dialog_test_support.h"
#include "ui/help/help_page.h"
#include "ui/wm/button.h"
#include "ui/wm/check_box.h"
#include "ui/wm/grid.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/script.h"
#include "ui/wm/wm_manager.h"

namespace {

std::vector<std::pair<std::string, std::string>> boxes;

// Answers OK at once, so that a test does not wait for a user, and notes the box in the shared
// list. A null title or text is stored as an empty string, since a std::string cannot be built
// from a null pointer.
int record_box(const char* title, const char* text)
{
    boxes.emplace_back(title ? title : "", text ? text : "");
    return MESSAGE_BOX_ANSWER_OK;
}

// Reads in binary, so that two readings can be compared byte for byte. A file that cannot be
// opened gives an empty string, so a comparison means something only if the first reading was not
// empty.
std::string read_file(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

constexpr int32_t PAGE_CODE = -1;
constexpr int32_t CLOSE_CODE = -2;

// The range starts at 0, which stands for all days, and still takes in 5000, while 6000 is
// outside. Text that is only partly a number, such as 12x, and a number too large for 32 bits fall
// back to 0 just as a negative one does.
TEST(FtpUploadDays, TypedDaysOutsideTheRangeMeanEveryDay)
{
    const std::vector<std::pair<const char*, int32_t>> cases = {
        {"7", 7}, {"0", 0}, {"5000", 5000}, {"-3", 0}, {"6000", 0}, {"", 0}, {"12x", 0}, {"99999999999999", 0},
    };
    for (const auto& [typed, stored] : cases)
        EXPECT_EQ(parse_days_back(typed), stored) << typed;
}

// Holds the database and the dialog of one test. A test that closes the dialog itself sets the
// pointer to null, so that TearDown does not look up a stale address.
class FtpUploadDialog : public dialog_test::SKINNED_BENCH {
protected:
    void SetUp() override
    {
        SKINNED_BENCH::SetUp();
        boxes.clear();
        set_message_box_answer_provider(record_box);
        earlier = current_database;
        database = new DATABASE("Reports.lg");
        database->world = new WORLD(database);
        current_database = database;
    }
    void TearDown() override
    {
        // The dialog goes first, while the database it was opened over still exists. The global is
        // then set back to the earlier database before this one is deleted, so that it does not
        // point at freed memory.
        if (dialog != nullptr && wm_state.popups.contains(dialog))
            wm_remove_popup(wm_areas[WM_AREA_CONTENT], dialog, true);
        current_database = earlier;
        delete database;
        set_message_box_answer_provider(nullptr);
        SKINNED_BENCH::TearDown();
    }
    // The dialog with a league entry per name, as the stored set gives them.
    FTP_UPLOAD_DIALOG* open(const std::vector<const char*>& leagues)
    {
        dialog = new FTP_UPLOAD_DIALOG(nullptr, CLOSE_CODE, "Create Reports & FTP Upload", nullptr, "Next page",
                                       PAGE_CODE, "Close", FTP_UPLOAD_INTERACTIVE, false);
        // The same pointer goes into the set and into the list the page shows, so a switch changed
        // through one is seen through the other.
        for (const char* name : leagues) {
            auto* entry = new REPORTS_SET_LEAGUE();
            entry->league_name.set(name);
            dialog->set->leagues.add(entry);
            dialog->entries.push_back(entry);
        }
        // The entries were added after the constructor ran, so the dialog is asked to build its
        // page again; the frames below give it the chance.
        dialog->rebuild_requested = 1;
        wm_add_popup(dialog, wm_areas[WM_AREA_CONTENT], false);
        dialog->show(true);
        frames(4);
        return dialog;
    }
    // Searches the league table first, then the page grid, row by row from left to right, and
    // returns the first button with exactly this caption. For a caption that stands in several
    // columns, such as None, that is the leftmost one. Bottom buttons such as Close are pressed
    // with press_dialog_button instead.
    WM_BUTTON* button(const char* caption) const
    {
        for (WM_GRID* grid : {dialog->leagues_grid, dialog->page_grid}) {
            if (grid == nullptr)
                continue;
            for (int32_t r = 0; r < grid->row_count; ++r)
                for (int32_t c = 0; c < 8; ++c)
                    if (auto* b = dynamic_cast<WM_BUTTON*>(grid->get_cell_object(GRID_COLUMN{c}, GRID_ROW{r})))
                        if (std::string(b->get_text()) == caption)
                            return b;
        }
        return nullptr;
    }
    // A missing button fails the test here before it counts as disabled, so a misspelt caption
    // cannot pass for a button that is rightly locked.
    bool enabled(const char* caption) const
    {
        WM_BUTTON* found = button(caption);
        EXPECT_NE(found, nullptr) << caption;
        return found && found->enabled;
    }
    WM_CHECK_BOX* league_box(int32_t entry, int32_t column) const
    {
        return static_cast<WM_CHECK_BOX*>(dialog->entries[size_t(entry)]->dialog_widgets[column]);
    }
    // The league's settings and import_export folders, before the dialog
    // opens: it loads the report set from them.
    void give_folders()
    {
        for (const char* sub : {"settings", "import_export"})
            std::filesystem::create_directories(root / sub);
        database->settings_folder = new FOLDER();
        database->import_export_folder = new FOLDER();
        ASSERT_TRUE(database->settings_folder->set_path_if_exists((root / "settings").c_str()));
        ASSERT_TRUE(database->import_export_folder->set_path_if_exists((root / "import_export").c_str()));
    }
    std::string switch_file() const { return (root / "settings" / REPORT_UPLOAD_SET_NAME).string() + ".cfg"; }
    // The editor's switches and boxes run in parallel, so the index of the switch is also that of
    // its box. An id the editor does not offer gives null.
    static WM_CHECK_BOX* editor_box(const EDIT_PROFILE_DIALOG* editor, int32_t id)
    {
        for (size_t i = 0; i < editor->switches.size(); ++i)
            if (editor->switches[i]->id == id)
                return editor->boxes[i];
        return nullptr;
    }
    std::string status() const { return dialog->status_label ? dialog->status_label->get_text() : ""; }

    DATABASE* database = nullptr;
    DATABASE* earlier = nullptr;
    FTP_UPLOAD_DIALOG* dialog = nullptr;
};

// With two leagues the table has the All and None buttons, with one it has neither. After None the
// News switches of the two entries are 0 and 0; the click on the second league's box makes them 0
// and 1, which shows that a box writes only to its own entry.
TEST_F(FtpUploadDialog, TheLeagueTableOffersAllAndNoneOnlyForSeveralLeagues)
{
    open({"Northern League", "Coastal League"});
    ASSERT_NE(button("All"), nullptr);
    ASSERT_NE(button("None"), nullptr);

    // "None" under News clears that column in both leagues; a box click sets
    // one switch of one league.
    click_centre(button("None"));
    frames(2);
    EXPECT_FALSE(league_box(0, 1)->is_checked());
    EXPECT_EQ(dialog->entries[1]->report_kinds[1], 0);
    click_centre(league_box(1, 1));
    frames(2);
    EXPECT_EQ(dialog->entries[1]->report_kinds[1], 1);
    EXPECT_EQ(dialog->entries[0]->report_kinds[1], 0);

    press_dialog_button(dialog, "Close");
    dialog = nullptr;
    open({"Only League"});
    EXPECT_EQ(button("All"), nullptr);
    EXPECT_EQ(button("None"), nullptr);
}

// Buttons that need reports or an archive start disabled, those that need neither start enabled.
// The flags that making them would set are then written by hand, and the page is left and entered
// again so that its buttons follow the flags.
TEST_F(FtpUploadDialog, UploadButtonsWaitForTheirReportsAndArchives)
{
    open({"Northern League"});
    press_dialog_button(dialog, "Next page");
    frames(2);
    ASSERT_EQ(dialog->page, 1);
    for (const char* caption : {"Upload report files now", "Create archive", "Create archive for PHP/MySQL",
                                "Copy files now", "Upload archive", "Upload archive to MySQL database"})
        EXPECT_FALSE(enabled(caption)) << caption;
    for (const char* caption : {"Select folder", "Log date & time", "Reset date & time"})
        EXPECT_TRUE(enabled(caption)) << caption;

    // Reports made and only the PHP archive: its upload may go, the plain
    // archive's not, and a page switch keeps it so.
    dialog->reports_created = true;
    dialog->files.php_archive_created = true;
    dialog->toggle_page();
    frames(2);
    EXPECT_EQ(dialog->page, 0);
    press_dialog_button(dialog, "Next page");
    frames(2);
    EXPECT_TRUE(enabled("Upload report files now"));
    EXPECT_TRUE(enabled("Upload archive to MySQL database"));
    EXPECT_FALSE(enabled("Upload archive"));
    EXPECT_FALSE(enabled("Copy files now")) << "no folder to copy into";
    EXPECT_TRUE(dialog_test::snapshot("ftp_upload_dialog_upload", dialog_test::rect_of(dialog)));
}

TEST_F(FtpUploadDialog, TheArchiveModeLeadsWithTheArchiveRows)
{
    database->world->settings.report_upload_method = FTP_UPLOAD_ARCHIVE;
    open({"Northern League"});
    dialog->toggle_page();
    frames(2);
    auto* first = dynamic_cast<WM_BUTTON*>(dialog->page_grid->get_cell_object(GRID_COLUMN{0}, GRID_ROW{0}));
    ASSERT_NE(first, nullptr);
    EXPECT_STREQ(first->get_text(), "Create archive");
}

// Follows the start frame by frame: the click sets file_delay to 1, the first frame shows the
// waiting message, the second leaves it standing and the third tries to start. The empty host
// makes that attempt end in a box, so no server is needed and the box marks the frame of the
// start.
TEST_F(FtpUploadDialog, AnUploadStartsOnlyAfterTheWaitingMessageWasShown)
{
    database->world->ftp_report_upload.host.set("");
    open({"Northern League"});
    dialog->reports_created = true;
    dialog->toggle_page();
    frames(2);
    FTP_UPLOAD_DIALOG::handle_callback(button("Upload report files now"), dialog, FTP_UPLOAD_CODE_UPLOAD_FILES);
    EXPECT_EQ(dialog->file_delay, 1) << "the click only arms the start";
    frames(1);
    EXPECT_EQ(status(), "Please wait, connecting to server...");
    frames(1);
    EXPECT_TRUE(boxes.empty()) << "the waiting message stays a frame more";
    frames(1);
    // No host in the league's settings: the start is refused with a box.
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.front().first, "Cannot start FTP Upload") << boxes.front().second;
    EXPECT_EQ(dialog->file_delay, 0);
    ASSERT_NE(dialog->transfer, nullptr);
    EXPECT_FALSE(dialog->transfer->running);
}

// The first click has no folder to write to and must not claim success. The second comes after the
// folder was given to the database under the open dialog, and must. Each click raises one box, so
// the list grows from 1 to 2.
TEST_F(FtpUploadDialog, LoggingTheDateSaysSoOnlyWhenItWasStored)
{
    open({"Northern League"});
    dialog->toggle_page();
    frames(2);
    // Without a settings folder nothing can be stored.
    click_centre(button("Log date & time"));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].second.find("DUVA updated"), std::string::npos) << boxes[0].second;

    database->settings_folder = new FOLDER();
    ASSERT_TRUE(database->settings_folder->set_path_if_exists(root.c_str()));
    click_centre(button("Log date & time"));
    ASSERT_EQ(boxes.size(), 2u);
    // A search with rfind from position 0 can match only at the start, so the text has to begin
    // with these words.
    EXPECT_EQ(boxes[1].second.rfind("DUVA updated the current date & time", 0), 0u) << boxes[1].second;
}

// Flips the same switch in two editors, one after the other. Cancel must leave the file byte for
// byte as it was; Save must change it, after which the dialog loads the set again and builds its
// page from the new entries.
TEST_F(FtpUploadDialog, SelectReportsEditsTheSwitchFileAndOnlySaveWritesIt)
{
    give_folders();
    open({"Northern League"});
    click_centre(button("Select reports"));
    frames(3);
    EDIT_PROFILE_DIALOG* editor = dialog->switch_editor;
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(wm_state.popups.contains(editor));
    EXPECT_STREQ(editor->get_title(), "Edit Profile 'reports_set_online_league'");
    const std::string stored = read_file(switch_file());
    ASSERT_FALSE(stored.empty()) << "the dialog's choices are stored before the editor reads them";
    ASSERT_NE(editor_box(editor, SWITCH_COACH_REPORT), nullptr);

    editor_box(editor, SWITCH_COACH_REPORT)->toggle();
    press_dialog_button(editor, "Cancel");
    frames(2);
    EXPECT_FALSE(wm_state.popups.contains(editor));
    EXPECT_EQ(dialog->switch_editor, nullptr);
    EXPECT_EQ(read_file(switch_file()), stored);

    click_centre(button("Select reports"));
    frames(3);
    editor = dialog->switch_editor;
    ASSERT_NE(editor, nullptr);
    // If the cancelled flip had been kept, this one would undo it, and the file and the state
    // checked below would be back where they began.
    editor_box(editor, SWITCH_COACH_REPORT)->toggle();
    press_dialog_button(editor, "Save");
    frames(2);
    EXPECT_FALSE(wm_state.popups.contains(editor));
    EXPECT_EQ(dialog->switch_editor, nullptr);
    EXPECT_NE(read_file(switch_file()), stored);
    ASSERT_NE(dialog->set->switches, nullptr);
    EXPECT_EQ(dialog->set->switches->get_state(SWITCH_COACH_REPORT), 0) << "the set is read again";
    // Reading the set file again replaced the set's entries: the dialog
    // holds none of the old ones.
    for (REPORTS_SET_LEAGUE* entry : dialog->entries) {
        bool in_set = false;
        // The comparison is by address, so an entry kept from before the reload is found out
        // without being followed.
        for (int32_t i = 0; i < dialog->set->leagues.count; ++i)
            in_set = in_set || dialog->set->leagues.get(i) == entry;
        EXPECT_TRUE(in_set);
    }
    EXPECT_NE(button("Select reports"), nullptr) << "the page is built again";
    EXPECT_TRUE(boxes.empty());
}

TEST_F(FtpUploadDialog, ASwitchFileThatCannotBeWrittenKeepsTheEditorOpen)
{
    give_folders();
    open({"Northern League"});
    click_centre(button("Select reports"));
    frames(3);
    EDIT_PROFILE_DIALOG* editor = dialog->switch_editor;
    ASSERT_NE(editor, nullptr);
    const std::string stored = read_file(switch_file());
    // The file is written beside itself first: a folder of that name
    // makes the write fail.
    std::filesystem::create_directory(switch_file() + ".tmp");
    editor_box(editor, SWITCH_COACH_REPORT)->toggle();
    press_dialog_button(editor, "Save");
    frames(2);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].first, "Error") << boxes[0].second;
    EXPECT_NE(boxes[0].second.find("could not save the report selection"), std::string::npos) << boxes[0].second;
    EXPECT_TRUE(wm_state.popups.contains(editor)) << "the choices are not lost";
    EXPECT_EQ(dialog->switch_editor, editor);
    EXPECT_EQ(read_file(switch_file()), stored);
}

// Opens the chooser twice. The first starts in the import_export folder, and OK takes that path
// and unlocks the copy button. The second starts in the folder set in between, and Cancel leaves
// that folder alone.
TEST_F(FtpUploadDialog, SelectFolderTakesTheChosenFolderForTheCopy)
{
    give_folders();
    open({"Northern League"});
    dialog->reports_created = true;
    dialog->toggle_page();
    frames(2);
    EXPECT_FALSE(enabled("Copy files now"));
    click_centre(button("Select folder"));
    frames(3);
    SELECT_FILE_DIALOG* chooser = dialog->folder_chooser;
    ASSERT_NE(chooser, nullptr);
    EXPECT_TRUE(wm_state.popups.contains(chooser));
    EXPECT_TRUE(chooser->current_folder.is_same(database->import_export_folder)) << chooser->current_folder.path;
    EXPECT_STREQ(chooser->base_title.c_str(), "Open the desired path and click on OK...");
    // The request record is shared, so the count is compared with its value just before the call
    // and not with a fixed number.
    const int32_t helps = last_help_page_request.count;
    EXPECT_EQ(FTP_UPLOAD_DIALOG::handle_callback(chooser, dialog, FTP_UPLOAD_CODE_FOLDER_HELP), 0);
    EXPECT_EQ(last_help_page_request.count, helps + 1);
    EXPECT_TRUE(last_help_page_request.topic == FTP_UPLOAD_FOLDER_HELP_ID ||
                last_help_page_request.value == FTP_UPLOAD_FOLDER_HELP_ID);
    press_dialog_button(chooser, "OK");
    frames(2);
    EXPECT_FALSE(wm_state.popups.contains(chooser));
    EXPECT_EQ(dialog->folder_chooser, nullptr);
    EXPECT_STREQ(dialog->copy_folder.c_str(), database->import_export_folder->path);
    EXPECT_TRUE(enabled("Copy files now"));
    EXPECT_NE(read_file((root / "prefs" / "recent_paths.cfg").string()).find("CREATEREPORTS"), std::string::npos);

    // The next chooser starts in the copy folder; Cancel keeps it.
    dialog->set_copy_folder((root / "custom").c_str());
    click_centre(button("Select folder"));
    frames(3);
    chooser = dialog->folder_chooser;
    ASSERT_NE(chooser, nullptr);
    EXPECT_STREQ(chooser->current_folder.path, (root / "custom").c_str());
    press_dialog_button(chooser, "Cancel");
    frames(2);
    EXPECT_FALSE(wm_state.popups.contains(chooser));
    EXPECT_EQ(dialog->folder_chooser, nullptr);
    EXPECT_STREQ(dialog->copy_folder.c_str(), (root / "custom").c_str());
}

TEST_F(FtpUploadDialog, ClosingTheDialogTakesItsEditorAndChooserAlong)
{
    give_folders();
    open({"Northern League"});
    // Their buttons answer the dialog: they must not outlive it.
    dialog->open_switch_editor();
    dialog->open_folder_chooser();
    // Both pointers are copied out now, because the dialog's fields cannot be read once it is
    // removed. Afterwards they are only looked up among the popups, not followed.
    EDIT_PROFILE_DIALOG* editor = dialog->switch_editor;
    SELECT_FILE_DIALOG* chooser = dialog->folder_chooser;
    ASSERT_TRUE(editor && chooser);
    ASSERT_TRUE(wm_state.popups.contains(editor) && wm_state.popups.contains(chooser));
    wm_remove_popup(wm_areas[WM_AREA_CONTENT], dialog, true);
    dialog = nullptr;
    EXPECT_FALSE(wm_state.popups.contains(editor));
    EXPECT_FALSE(wm_state.popups.contains(chooser));
}

TEST_F(FtpUploadDialog, F1OpensTheDialogsOwnHelp)
{
    open({"Northern League"});
    const int32_t before = last_help_page_request.count;
    key(SDLK_F1);
    // Exactly one more request is expected: a second would mean that the key had been answered
    // twice.
    EXPECT_EQ(last_help_page_request.count, before + 1);
    EXPECT_TRUE(last_help_page_request.topic == FTP_UPLOAD_DIALOG_ID ||
                last_help_page_request.value == FTP_UPLOAD_DIALOG_ID);
    EXPECT_TRUE(wm_state.popups.contains(dialog)) << "the key does not reach the base dialog";
}

// The archive goes up from the dialog: whole to a server that takes it,
// and to one that goes away half way the user reads the failure, and
// nothing says the archive was sent.
TEST_F(FtpUploadDialog, AnArchiveCutHalfWayIsReportedAsFailedNotSent)
{
    // The startup settings are global, so the whole block is copied here and put back at the end.
    // The timeout of five seconds limits the wait for the server that goes away.
    const STARTUP_SETTINGS saved_settings = gs_startup_settings;
    gs_startup_settings.ftp_timeout_ms = 5000;
    constexpr int64_t ARCHIVE_BYTES = 3 * 1024 * 1024;
    std::filesystem::create_directories(root / "archive");
    {
        // The inner block ends the life of the stream, so the file is flushed and closed before
        // the upload reads it.
        std::ofstream archive(root / "archive" / "reports.tar.gz", std::ios::binary);
        for (int64_t i = 0; i < ARCHIVE_BYTES; ++i)
            archive.put(char((i * 7919) % 251));
    }
    // The middle value goes into cut_uploads_after: 0 lets the archive through, while the second
    // case cuts the 3145728 bytes off after 1572864.
    const struct {
        const char* why;
        int64_t cut_after;
        const char* status;
    } cases[] = {
        {"a server that takes it", 0, "Archive file has been uploaded"},
        {"a server gone half way", ARCHIVE_BYTES / 2, "Error: Could not upload archive file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        LOCAL_FTP_OPTIONS options;
        options.cut_uploads_after = c.cut_after;
        LOCAL_FTP_SERVER server(options);
        ASSERT_TRUE(server.running());
        FTP_SETTINGS& settings = database->world->ftp_report_upload;
        settings.host.set("127.0.0.1");
        settings.user.set(server.options.user.c_str());
        settings.password.set(server.options.password.c_str());
        settings.port = server.port;
        settings.passive_mode = 2;
        settings.security = 0;
        settings.remote_folder.set("/reports/");
        database->world->settings.report_upload_method = FTP_UPLOAD_ARCHIVE;
        boxes.clear();
        open({"Northern League"});
        // Puts in by hand what creating the archive would leave: a name, an existing folder and
        // the flag that unlocks the upload button. The page is switched only afterwards, so that
        // its buttons follow the flag.
        dialog->files.archive_name.set("reports.tar.gz");
        ASSERT_TRUE(dialog->files.archive_folder.set_path_if_exists((root / "archive").c_str()));
        dialog->files.archive_created = true;
        dialog->toggle_page();
        frames(2);
        ASSERT_TRUE(enabled("Upload archive"));
        FTP_UPLOAD_DIALOG::handle_callback(button("Upload archive"), dialog, FTP_UPLOAD_CODE_UPLOAD_ARCHIVE);
        // As in the test of the waiting message, the start falls in the third frame; the others
        // leave room for the transfer and its last status.
        frames(6);
        EXPECT_EQ(status(), c.status);
        ASSERT_NE(dialog->transfer, nullptr);
        EXPECT_FALSE(dialog->transfer->running) << "the transfer is over";
        const std::filesystem::path arrived = server.root / "reports" / "reports.tar.gz";
        // A file that did not arrive counts as 0 bytes, so the checks below need no separate case
        // for it.
        const int64_t size = std::filesystem::exists(arrived) ? int64_t(std::filesystem::file_size(arrived)) : 0;
        if (c.cut_after == 0)
            EXPECT_EQ(size, ARCHIVE_BYTES);
        else
            EXPECT_LT(size, ARCHIVE_BYTES) << "the server has only a part";
        for (const auto& [title, text] : boxes)
            EXPECT_EQ(text.find("has been uploaded"), std::string::npos) << title << ": " << text;
        // The dialog is removed inside the loop, before this round's server goes out of scope and
        // the next round opens another dialog over the same database.
        wm_remove_popup(wm_areas[WM_AREA_CONTENT], dialog, true);
        dialog = nullptr;
        frames(2);
    }
    gs_startup_settings = saved_settings;
}

}  // namespace
