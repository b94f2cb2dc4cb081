// The restore dialog over a backup folder and saved games of its own: its
// looks at two font sizes, the target names it takes and refuses, the open
// game's folder, sets that are no folders, folders it must never replace,
// and the chosen row across another backup folder.

#include "pages/inplay_dialogs/restore_dialog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "platform/folder.h"
#include "platform/sys/message_box.h"
#include "ui/framework/dialog_test_support.h"
#include "ui/framework/display_settings.h"
#include "ui/wm/button.h"
#include "ui/wm/grid.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/script.h"
#include "ui/wm/text_edit.h"
#include "ui/wm/wm_manager.h"

namespace {

namespace fs = std::filesystem;

// Texts of the message boxes shown so far, oldest first. It is global because record_box is a
// plain function without access to the fixture; tests clear it before the step whose boxes they
// count.
std::vector<std::string> boxes;

// Answers OK at once, so no test waits for a user. A null text is recorded as an empty one, which
// keeps the count of boxes right.
int record_box(const char*, const char* text)
{
    boxes.emplace_back(text ? text : "");
    return MESSAGE_BOX_ANSWER_OK;
}

// A missing file reads as empty text, so comparing with the expected content also proves that the
// file exists.
std::string text_of(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The messages are written out again here, so a changed wording in the dialog fails a test.
constexpr const char* NO_SET_TEXT = "Please select a backup set from the list first.";
constexpr const char* EXISTS_TEXT =
    "The target folder already exists. You have to enter a name which is not in use already. If you still want to "
    "use this target folder name, rename the existing folder and try again.";
constexpr const char* OPEN_GAME_TEXT =
    "You cannot restore the currently opened database. If you want to do this, open another database and try again.";

// Gives each test empty saved games and backup folders below the scratch root and records the
// message boxes. The globals it changes, the current database and the font size modifier, are kept
// in SetUp and put back in TearDown.
class RestoreDialog : public dialog_test::SKINNED_BENCH {
protected:
    void SetUp() override
    {
        SKINNED_BENCH::SetUp();
        saves = root / "saved";
        user = root / "user";
        backups = user / "backups";
        fs::create_directories(saves);
        fs::create_directories(backups);
        // The dialog reaches its folders through these macros, so they must be set before open()
        // constructs it.
        set_macro("$SAVEDGAMES", saves);
        set_macro("$MYUSERDATA", user);
        saved_current = current_database;
        // No game is open unless a test sets one, so the open game check can't interfere.
        current_database = nullptr;
        saved_modifier = gs_font_size_modifier;
        boxes.clear();
        set_message_box_answer_provider(record_box);
    }
    void TearDown() override
    {
        close();
        wm_close_dialogs();
        // Runs frames until the popups are gone. The limit of 100 makes a popup that stays end the
        // loop rather than hang the test run.
        for (int32_t i = 0; i < 100 && wm_state.popups.count() > 0; ++i)
            frames(1);
        set_message_box_answer_provider(nullptr);
        // Put back before open_game is deleted, so the global never points at a freed database.
        current_database = saved_current;
        if (open_game)
            open_game->is_open = 0;
        delete open_game;
        gs_font_size_modifier = saved_modifier;
        SKINNED_BENCH::TearDown();
    }

    // A backup set with a file at its top, one in a sub folder and a dot file.
    void make_set(const fs::path& folder, const char* name)
    {
        // Creates the set's own folder and missing parents too, so a set can be made in a backup
        // folder that doesn't exist yet. The players folder stays empty to show whether empty
        // folders are copied.
        fs::create_directories(folder / name / "news" / "html" / "players");
        std::ofstream(folder / name / "world.dat") << "world of " << name;
        std::ofstream(folder / name / "news" / "boxscore_1.txt") << "box score";
        std::ofstream(folder / name / ".hidden") << "hidden";
    }
    RESTORE_DIALOG* open()
    {
        // The same two codes that open_restore_dialog uses for mode 0.
        dialog = new RESTORE_DIALOG(49, 48);
        wm_add_popup(dialog, wm_areas[WM_AREA_CONTENT], false);
        dialog->show(true);
        frames(3);
        return dialog;
    }
    void close()
    {
        // The window manager may have dropped the dialog already, so it is removed only while
        // still listed.
        if (dialog && wm_state.popups.contains(dialog))
            wm_remove_popup(wm_areas[WM_AREA_CONTENT], dialog, true);
        dialog = nullptr;
    }
    void choose(int32_t index)
    {
        // Sends the code a row click would send, with the dialog standing in as sender. The frame
        // afterwards lets monitor carry out the rebuild, which also fills set_name.
        RESTORE_DIALOG::handle_callback(dialog, dialog, RESTORE_CODE_FIRST_SET + index);
        frames(1);
    }
    // Reads the names from the grid's cells and not from backup_sets, so the tests see what the
    // user sees.
    std::vector<std::string> rows() const
    {
        std::vector<std::string> names;
        for (int32_t row = 0; dialog->sets_grid && row < dialog->sets_grid->row_count; ++row)
            if (auto* cell =
                    dynamic_cast<WM_BUTTON*>(dialog->sets_grid->get_cell_object(GRID_COLUMN{0}, GRID_ROW{row})))
                names.emplace_back(cell->get_text());
        return names;
    }
    // Sets the name directly, without the edit, and calls start_restore itself because
    // handle_callback drops the outcome.
    RESTORE_OUTCOME restore_to(const char* target)
    {
        dialog->target_name.set(target);
        return dialog->start_restore();
    }
    std::vector<std::string> saved_folders() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(saves))
            names.push_back(entry.path().filename().string());
        // A directory iterator promises no order, so the names are sorted to make two listings
        // comparable.
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path saves, user, backups;
    DATABASE* saved_current = nullptr;
    // Owned by the fixture: a test creates it and TearDown deletes it.
    DATABASE* open_game = nullptr;
    RESTORE_DIALOG* dialog = nullptr;
    int32_t saved_modifier = 0;
};

TEST_F(RestoreDialog, ListsTheSetsAndHighlightsTheChosenOneAtEitherFontSize)
{
    make_set(backups, "Riverside.lg");
    make_set(backups, "Coastal.LG");
    fs::create_directories(backups / "not_a_set");
    std::ofstream(backups / "notes.txt") << "no set";
    // A modifier of 0 expects 700 by 420, a modifier of 2 expects 780 by 500.
    for (const int32_t modifier : {0, 2}) {
        SCOPED_TRACE(modifier);
        gs_font_size_modifier = modifier;
        open();
        EXPECT_EQ(dialog->width, 700 + 40 * modifier);
        EXPECT_EQ(dialog->height, 420 + 40 * modifier);
        EXPECT_STREQ(dialog->get_title(), "RESTORE GAME FROM BACKUP");
        // Sorted, with the ending matched in either case; not_a_set and notes.txt lack it and stay
        // out.
        EXPECT_EQ(rows(), (std::vector<std::string>{"Coastal.LG", "Riverside.lg"}));
        ASSERT_NE(dialog->path_label, nullptr);
        EXPECT_EQ(fs::path(dialog->path_label->get_text()), fs::path(dialog->backup_folder.path));
        choose(1);
        EXPECT_STREQ(dialog->set_name.c_str(), "Riverside.lg");
        dialog->target_name.set("Riverside again");
        // Called directly to bring the new target name into the edit. It has to come before the
        // label's text is replaced, because setup makes a new path label from the real folder.
        dialog->setup();
        // The scratch folder's name changes from run to run; the picture
        // shows a fixed one of the same kind.
        dialog->path_label->set_text("/home/player/.local/share/duva/backups", false);
        frames(2);
        const std::string name = "restore_dialog_font_" + std::to_string(modifier);
        EXPECT_TRUE(dialog_test::snapshot(name.c_str(), dialog_test::rect_of(dialog)));
        close();
    }
    EXPECT_TRUE(boxes.empty()) << testing::PrintToString(boxes);
}

struct TARGET_CASE {
    const char* typed;
    RESTORE_OUTCOME outcome;
    const char* folder;  // made in the saved games, null for none
};

// Runs the accepted and refused names against one dialog and one chosen set, so the folders of
// earlier cases remain. That is why each refusal is compared with a listing taken just before it.
TEST_F(RestoreDialog, TakesAPlainTargetNameAndRefusesEveryOther)
{
    make_set(backups, "Back.lg");
    const TARGET_CASE cases[] = {
        {"x", RESTORE_DONE, "x.lg"},
        {"y.LG", RESTORE_DONE, "y.LG"},  // the ending as typed: no second one
        {"z.lg", RESTORE_DONE, "z.lg"},
        {"", RESTORE_NO_TARGET, nullptr},
        {"   ", RESTORE_NO_TARGET, nullptr},
        {"../escape", RESTORE_UNSAFE_TARGET, nullptr},
        {"a/b", RESTORE_UNSAFE_TARGET, nullptr},
        {"..", RESTORE_UNSAFE_TARGET, nullptr},
        {".", RESTORE_UNSAFE_TARGET, nullptr},
        {"c:d", RESTORE_UNSAFE_TARGET, nullptr},
    };
    open();
    // The missing choice is reported even though the name is valid, since start_restore looks at
    // the index first.
    EXPECT_EQ(restore_to("x"), RESTORE_NO_SET_CHOSEN) << "no row chosen yet";
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], NO_SET_TEXT);
    choose(0);
    for (const TARGET_CASE& c : cases) {
        SCOPED_TRACE(c.typed);
        const std::vector<std::string> before = saved_folders();
        boxes.clear();
        EXPECT_EQ(restore_to(c.typed), c.outcome);
        if (c.folder) {
            EXPECT_EQ(text_of(saves / c.folder / "world.dat"), "world of Back.lg");
            EXPECT_EQ(text_of(saves / c.folder / "news" / "boxscore_1.txt"), "box score");
            EXPECT_TRUE(fs::is_directory(saves / c.folder / "news" / "html" / "players"));
            // The dot file is left out of the copy, which is also why the message below counts 2
            // files although the set holds 3.
            EXPECT_FALSE(fs::exists(saves / c.folder / ".hidden"));
            ASSERT_GE(boxes.size(), 1u);
            EXPECT_EQ(boxes.back(),
                      std::string("Successfully restored the backup set 'Back.lg' to '") + c.folder +
                          "'.\nTotal number of files: 2\nNumber of changed or new files: 2\n");
        } else {
            EXPECT_EQ(saved_folders(), before) << "nothing made";
            // A refusal shows exactly one box, so the checks stop at the first that fails.
            EXPECT_EQ(boxes.size(), 1u);
        }
    }
    // "../escape" taken from the saved games would land directly below root, with or without the
    // added ending.
    EXPECT_FALSE(fs::exists(root / "escape")) << "nothing outside the saved games";
    EXPECT_FALSE(fs::exists(root / "escape.lg"));
}

TEST_F(RestoreDialog, NeverWritesIntoAFolderThatIsThere)
{
    make_set(backups, "Back.lg");
    fs::create_directories(saves / "Kept.lg");
    std::ofstream(saves / "Kept.lg" / "world.dat") << "the kept league";
    open();
    choose(0);
    // Both spellings lead to Kept.lg, the first because the ending is added before the check for
    // an existing folder.
    for (const char* typed : {"Kept", "Kept.lg"}) {
        SCOPED_TRACE(typed);
        boxes.clear();
        EXPECT_EQ(restore_to(typed), RESTORE_TARGET_EXISTS);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0], EXISTS_TEXT);
        EXPECT_EQ(text_of(saves / "Kept.lg" / "world.dat"), "the kept league");
        // The news folder is part of the set, so its absence shows that not even a part was
        // copied.
        EXPECT_FALSE(fs::exists(saves / "Kept.lg" / "news"));
    }
    // A file of the name is in the way as much as a folder.
    std::ofstream(saves / "File.lg") << "a file";
    EXPECT_EQ(restore_to("File"), RESTORE_TARGET_EXISTS);
    EXPECT_EQ(text_of(saves / "File.lg"), "a file");
}

// Saved games has no Open.lg here, so the refusal must come from the comparison with the open game
// and not from the check for an existing folder.
TEST_F(RestoreDialog, RefusesTheOpenGamesFolderInAnyCase)
{
    make_set(backups, "Back.lg");
    open();
    choose(0);
    open_game = new DATABASE("Open.lg");
    open_game->folder_name.set("Open.lg");
    open_game->is_open = 1;
    current_database = open_game;
    for (const char* typed : {"Open", "open.lg", "OPEN.LG"}) {
        SCOPED_TRACE(typed);
        boxes.clear();
        EXPECT_EQ(restore_to(typed), RESTORE_OPEN_GAME_TARGET);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0], OPEN_GAME_TEXT);
    }
    EXPECT_TRUE(saved_folders().empty());
    // current_database still points at the game; clearing is_open alone is enough to free the
    // name.
    open_game->is_open = 0;
    EXPECT_EQ(restore_to("Open"), RESTORE_DONE) << "no game open: the name is free";
    EXPECT_TRUE(fs::is_directory(saves / "Open.lg"));
}

TEST_F(RestoreDialog, AnEntryThatIsNoFolderRestoresNothing)
{
    std::ofstream(backups / "Plain.lg") << "a file, not a set";
    fs::create_directories(user / "outside.lg");
    // The link's target is a real folder, so this row fails only because links aren't followed.
    fs::create_directory_symlink(user / "outside.lg", backups / "Linked.lg");
    open();
    EXPECT_EQ(rows(), (std::vector<std::string>{"Linked.lg", "Plain.lg"})) << "listed as the folder shows them";
    // Index 0 is the link and 1 the plain file, in sorted order. The set is checked before the
    // target name, so both stop before a folder is made.
    for (int32_t index : {0, 1}) {
        SCOPED_TRACE(index);
        choose(index);
        boxes.clear();
        EXPECT_EQ(restore_to("Target"), RESTORE_SET_UNREADABLE);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0], "Could not open the backup set '" + dialog->get_backup_set_name(index) + "'.");
        EXPECT_TRUE(saved_folders().empty()) << "no folder made";
    }
}

// The index is kept, not the name. Row 1 was B.lg, and in the other folder, which holds only C.lg,
// index 1 is out of range until row 0 is chosen.
TEST_F(RestoreDialog, AnotherBackupFolderKeepsTheChosenIndex)
{
    make_set(backups, "A.lg");
    make_set(backups, "B.lg");
    const fs::path other = root / "other";
    make_set(other, "C.lg");
    open();
    choose(1);
    ASSERT_TRUE(dialog->use_backup_folder(other.c_str()));
    frames(2);
    EXPECT_EQ(rows(), (std::vector<std::string>{"C.lg"}));
    EXPECT_EQ(dialog->selected_set, 1);
    boxes.clear();
    EXPECT_EQ(restore_to("New"), RESTORE_INVALID_INDEX);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "RESTORE_DIALOG::start_restore - invalid current index value");
    choose(0);
    EXPECT_EQ(restore_to("New"), RESTORE_DONE);
    EXPECT_EQ(text_of(saves / "New.lg" / "world.dat"), "world of C.lg");
    // A refused folder changes nothing, so the rows below are still those of the folder before.
    EXPECT_FALSE(dialog->use_backup_folder((root / "missing").c_str())) << "a folder that is not there";
    EXPECT_EQ(rows(), (std::vector<std::string>{"C.lg"}));
}

// With no rows to click, selected_set keeps its initial -1, and the restore asks for a set instead
// of reporting an invalid index.
TEST_F(RestoreDialog, AnEmptyBackupFolderAsksForASet)
{
    open();
    EXPECT_TRUE(rows().empty());
    EXPECT_EQ(restore_to("x"), RESTORE_NO_SET_CHOSEN);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], NO_SET_TEXT);
    EXPECT_TRUE(saved_folders().empty());
}

}  // namespace
