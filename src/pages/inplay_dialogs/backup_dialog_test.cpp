// The backup dialog over saved games and preferences of its own: its looks
// at two font sizes, a league folder it cannot enter, and the backup folder
// it keeps in paths.cfg the moment it is chosen.

#include "pages/inplay_dialogs/backup_dialog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "platform/folder.h"
#include "platform/sys/message_box.h"
#include "ui/app/database_backup.h"
#include "ui/framework/dialog_test_support.h"
#include "ui/framework/display_settings.h"
#include "ui/wm/button.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/script.h"
#include "ui/wm/wm_manager.h"

namespace {

namespace fs = std::filesystem;

// Texts of the boxes raised since the last clear, in order. The tests check its size as well as
// its content, so an unexpected box fails them too.
std::vector<std::string> boxes;

// Answers OK at once, so no test waits for a click. A null text is kept as "", because a
// std::string must not be built from a null pointer.
int record_box(const char*, const char* text)
{
    boxes.emplace_back(text ? text : "");
    return MESSAGE_BOX_ANSWER_OK;
}

// Points the macros at folders below root, and puts back the two globals it changes so that one
// test does not affect the next.
class BackupDialog : public dialog_test::SKINNED_BENCH {
protected:
    void SetUp() override
    {
        SKINNED_BENCH::SetUp();
        saves = root / "saved";
        user = root / "user";
        fs::create_directories(saves / "Riverside.lg");
        // Only the user folder itself is made; its "backups" folder is left for the dialog to
        // create.
        fs::create_directories(user);
        set_macro("$SAVEDGAMES", saves);
        set_macro("$MYUSERDATA", user);
        saved_current = current_database;
        // The tests run without a loaded game, which is what makes the save fail in the last one.
        current_database = nullptr;
        saved_modifier = gs_font_size_modifier;
        boxes.clear();
        set_message_box_answer_provider(record_box);
    }
    void TearDown() override
    {
        close();
        wm_close_dialogs();
        // Popups may need some frames to leave; the bound of 100 keeps a stuck one from hanging
        // the run. The box recorder is removed only afterwards, so a box raised while closing is
        // still caught.
        for (int32_t i = 0; i < 100 && wm_state.popups.count() > 0; ++i)
            frames(1);
        set_message_box_answer_provider(nullptr);
        current_database = saved_current;
        gs_font_size_modifier = saved_modifier;
        SKINNED_BENCH::TearDown();
    }
    BACKUP_DIALOG* open(const char* folder_name)
    {
        dialog = new BACKUP_DIALOG("Help", 45, "Close", 46, folder_name);
        wm_add_popup(dialog, wm_areas[WM_AREA_CONTENT], false);
        dialog->show(true);
        frames(3);
        return dialog;
    }
    void close()
    {
        // A dialog that has already left the popup list is not removed twice. The pointer is
        // cleared either way, so TearDown may call this after a test has done so.
        if (dialog && wm_state.popups.contains(dialog))
            wm_remove_popup(wm_areas[WM_AREA_CONTENT], dialog, true);
        dialog = nullptr;
    }
    // Captions in slot order, without "Help" and "Close", which are of other kinds.
    std::vector<std::string> other_buttons() const
    {
        std::vector<std::string> captions;
        for (const DIALOG_BUTTON_SLOT& each : dialog->buttons)
            if (each.button != nullptr && each.type == DIALOG_BUTTON_OTHER)
                captions.emplace_back(each.caption);
        return captions;
    }

    fs::path saves, user;
    DATABASE* saved_current = nullptr;
    BACKUP_DIALOG* dialog = nullptr;
    int32_t saved_modifier = 0;
};

TEST_F(BackupDialog, ShowsTheBackupFolderAndItsActionsAtEitherFontSize)
{
    for (const int32_t modifier : {0, 2}) {
        SCOPED_TRACE(modifier);
        gs_font_size_modifier = modifier;
        open("Riverside.lg");
        EXPECT_TRUE(dialog->ready);
        // Each step of the modifier adds 40 both ways: 700 by 280 at 0, 780 by 360 at 2.
        EXPECT_EQ(dialog->width, 700 + 40 * modifier);
        EXPECT_EQ(dialog->height, 280 + 40 * modifier);
        EXPECT_STREQ(dialog->get_title(), "DATABASE BACKUP");
        EXPECT_EQ(other_buttons(),
                  (std::vector<std::string>{"Select folder", "Open folder", "Copy all files", "Start backup"}));
        ASSERT_NE(dialog->path_label, nullptr);
        EXPECT_EQ(fs::path(dialog->path_label->get_text()), user / "backups");
        EXPECT_TRUE(fs::is_directory(user / "backups")) << "the default folder is made";
        // The scratch folder's name changes from run to run; the picture
        // shows a fixed one of the same kind.
        dialog->path_label->set_text("/home/player/.local/share/duva/backups", false);
        frames(2);
        const std::string name = "backup_dialog_font_" + std::to_string(modifier);
        EXPECT_TRUE(dialog_test::snapshot(name.c_str(), dialog_test::rect_of(dialog)));
        // Closed inside the loop, since the next open() overwrites the pointer and would leave
        // this popup up.
        close();
    }
    EXPECT_TRUE(boxes.empty()) << testing::PrintToString(boxes);
}

TEST_F(BackupDialog, ALeagueFolderItCannotEnterLeavesItEmpty)
{
    // The last name leads back to a folder that does exist, so it has to be refused for its form
    // and not for being missing.
    for (const char* name : {"Missing.lg", "", "..", "../saved/Riverside.lg"}) {
        SCOPED_TRACE(name);
        boxes.clear();
        open(name);
        EXPECT_FALSE(dialog->ready);
        EXPECT_EQ(dialog->path_label, nullptr);
        EXPECT_TRUE(other_buttons().empty());
        // Stops the test here if no box came, as the next line indexes the list.
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0], "BACKUP_DIALOG::BACKUP_DIALOG - unable to setup");
        close();
    }
}

TEST_F(BackupDialog, AChosenFolderIsStoredBeforeAnyBackup)
{
    const fs::path elsewhere = root / "elsewhere";
    fs::create_directories(elsewhere);
    open("Riverside.lg");
    ASSERT_TRUE(dialog->use_backup_folder(elsewhere.c_str()));
    EXPECT_EQ(fs::path(dialog->path_label->get_text()), elsewhere);
    FOLDER resolved;
    // Resolved afresh into a separate FOLDER, so this checks the stored choice and not the
    // dialog's label.
    ASSERT_TRUE(resolve_backup_folder(&resolved, "unexpected"));
    EXPECT_EQ(fs::path(resolved.path), elsewhere) << "paths.cfg holds it now";
    EXPECT_TRUE(boxes.empty()) << testing::PrintToString(boxes);

    // A folder that is not there is refused and the stored one stays.
    EXPECT_FALSE(dialog->use_backup_folder((root / "missing").c_str()));
    // The list was empty just above, so this box comes from the refusal.
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_EQ(fs::path(dialog->path_label->get_text()), elsewhere);
    ASSERT_TRUE(resolve_backup_folder(&resolved, "unexpected"));
    EXPECT_EQ(fs::path(resolved.path), elsewhere);
}

TEST_F(BackupDialog, WithoutAGameToSaveNoBackupIsMade)
{
    open("Riverside.lg");
    EXPECT_FALSE(dialog->make_backup(false));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "The game could not be saved, so no backup was made.");
    EXPECT_EQ(BACKUP_DIALOG::handle_callback(dialog, dialog, BACKUP_CODE_START), 0) << "the dialog stays";
    // is_empty() throws for a path that does not exist, so this also relies on the folder made
    // when the dialog opened.
    EXPECT_TRUE(fs::is_empty(user / "backups"));
}

}  // namespace
