// The chooser dialog over a real folder: walking into folders and back,
// "Up" at the root, accepting by double click, safe new folders and the
// remembered folders.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "ui/framework/dialog_test_support.h"
#include "ui/framework/file_chooser.h"
#include "ui/framework/text_box.h"
#include "ui/framework/text_entry_dialog.h"
#include "ui/wm/grid.h"
#include "ui/wm/menu.h"
#include "ui/wm/script.h"
#include "ui/wm/wm_manager.h"

namespace fs = std::filesystem;

namespace {

using wm_test::WM_TEST_BENCH;

// Callback codes in the order they arrive, shared by record_press and the tests. SetUp clears it,
// because a global would otherwise carry presses from one test into the next.
std::vector<int32_t> pressed_codes;

int32_t record_press(WM_SCREEN_OBJECT*, void*, int32_t code)
{
    pressed_codes.push_back(code);
    return 0;
}

// The third value of each layout is the code that reaches the callback and that find_button looks
// for: 33 for "Help", 31 for "Load" and 32 for "Cancel". They differ from one another so that a
// recorded press names its button.
const DIALOG_BUTTON_LAYOUT help{"Help", 3, 33, DIALOG_BUTTON_HELP_KIND};
const DIALOG_BUTTON_LAYOUT choose{"Load", 1, 31, DIALOG_BUTTON_POSITIVE};
const DIALOG_BUTTON_LAYOUT cancel{"Cancel", 2, 32, DIALOG_BUTTON_NEGATIVE};

// Gives each test its own "browse" folder holding one sub-folder, "seasons", and one file,
// "notes.txt". Clicks are simulated by passing widget codes straight to handle_event with a null
// object, so no test depends on screen positions.
class FileChooserDialog : public dialog_test::SKINNED_BENCH {
protected:
    void SetUp() override
    {
        SKINNED_BENCH::SetUp();
        pressed_codes.clear();
        browsed = root / "browse";
        fs::create_directories(browsed / "seasons");
        std::ofstream(browsed / "notes.txt") << "x";
        ASSERT_TRUE(start.set_path_if_exists(browsed.c_str()));
    }
    // Builds the dialog from the current value of start, so a test that needs another folder must
    // change start before calling this. The frame is run here so that checks begin on a dialog
    // that has been shown and processed once.
    SELECT_FILE_DIALOG* open(uint8_t mode, const char* name = "", const char* required = "")
    {
        auto* dialog = new SELECT_FILE_DIALOG("Load League", &start, name, mode, required, "LEAGUE", help, choose,
                                              cancel, record_press);
        wm_add_popup(dialog, wm_areas[WM_AREA_CONTENT], false);
        dialog->show(true);
        WM_TEST_BENCH::frame();
        return dialog;
    }
    // Turns an entry name into its click code, 100 plus the entry's position. With "seasons" at 0
    // and "notes.txt" at 1, the file's code is 101. The code holds only for the current listing,
    // so look it up again after anything that may rebuild the list. An unlisted name gives -1.
    int32_t row_of(SELECT_FILE_DIALOG* dialog, const char* name)
    {
        for (size_t i = 0; i < dialog->listing.entries.size(); ++i)
            if (dialog->listing.entries[i].name.equals(name))
                return FILE_CHOOSER_FIRST_ROW_CODE + static_cast<int32_t>(i);
        return -1;
    }

    fs::path browsed;
    FOLDER start;
};

TEST_F(FileChooserDialog, FoldersComeFirstAndAFileClickEnablesThePositiveButton)
{
    SELECT_FILE_DIALOG* dialog = open(0);
    ASSERT_EQ(dialog->listing.entries.size(), 2U);
    EXPECT_TRUE(dialog->listing.entries[0].is_directory);
    ASSERT_NE(dialog->list_grid, nullptr);
    EXPECT_FALSE(dialog->is_positive_enabled());
    dialog->handle_event(nullptr, row_of(dialog, "notes.txt"));
    EXPECT_STREQ(dialog->file_name, "notes.txt");
    EXPECT_TRUE(dialog->selected_listed);
    EXPECT_TRUE(dialog->is_positive_enabled());
    ASSERT_NE(dialog->info_label, nullptr);
    const std::string info = dialog->info_label->get_text();
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // check. The size and date values themselves are left open, since they depend on the machine.
    EXPECT_EQ(info.rfind("\"notes.txt\", Size: ", 0), 0U) << info;
    EXPECT_NE(info.find(", Date: "), std::string::npos) << info;
}

TEST_F(FileChooserDialog, SkinGivesTheWidthAndTheFavouritesArrow)
{
    SELECT_FILE_DIALOG* dialog = open(0);
    int16_t cached = -1;
    EXPECT_EQ(dialog->width, get_skin_constant(CONSTANT_SELECT_FILE_DIALOG_WIDTH, &wm_skin, &cached));
    ASSERT_NE(dialog->favourites_menu, nullptr);
    EXPECT_TRUE(dialog->favourites_menu->icon.has_pixels());
}

TEST_F(FileChooserDialog, DeepPathLineIsShortenedToFit)
{
    fs::path deep = browsed;
    // Each name has 27 or 28 characters, so the twelve levels add 338 characters with their
    // slashes, more than the path line is expected to hold. Every level is also longer than three
    // characters and can therefore be shortened to "...".
    for (int i = 0; i < 12; ++i)
        deep /= "a rather long folder name " + std::to_string(i);
    fs::create_directories(deep);
    ASSERT_TRUE(start.set_path_if_exists(deep.c_str()));
    SELECT_FILE_DIALOG* dialog = open(0);
    ASSERT_NE(dialog->path_label, nullptr);
    const std::string line = dialog->path_label->get_text();
    EXPECT_NE(line.find("/.../"), std::string::npos) << line;
    EXPECT_NE(line.find("folder name 11"), std::string::npos) << line;  // the end stays
    EXPECT_LE(dialog->path_label->width, dialog->client->width - 1);
}

// The first click only selects the file; the second one on the same row, less than 600 ms later,
// presses the positive button. The recorded codes are read after a frame each time, and exactly
// one 31 must be there at the end.
TEST_F(FileChooserDialog, TwoQuickClicksOnAFileAccept)
{
    SELECT_FILE_DIALOG* dialog = open(0);
    const int32_t code = row_of(dialog, "notes.txt");
    dialog->handle_event(nullptr, code);
    WM_TEST_BENCH::frame();
    EXPECT_TRUE(pressed_codes.empty());
    dialog->handle_event(nullptr, row_of(dialog, "notes.txt"));
    WM_TEST_BENCH::frame();
    EXPECT_EQ(pressed_codes, (std::vector<int32_t>{31}));
}

// Opening records "browse" and the click records "seasons", while the index remains 0. "Previous"
// then wraps to 1 ("seasons"), goes back to 0 ("browse"), and "Next" returns to 1.
TEST_F(FileChooserDialog, PreviousAndNextWalkTheVisitedFoldersAndWrap)
{
    SELECT_FILE_DIALOG* dialog = open(0);
    dialog->handle_event(nullptr, row_of(dialog, "seasons"));
    EXPECT_EQ(fs::path(dialog->current_folder.path), browsed / "seasons");
    // The index stays on the first entry; going back from it wraps.
    dialog->handle_event(nullptr, FILE_CHOOSER_PREVIOUS_CODE);
    EXPECT_EQ(fs::path(dialog->current_folder.path), browsed / "seasons");
    dialog->handle_event(nullptr, FILE_CHOOSER_PREVIOUS_CODE);
    EXPECT_EQ(fs::path(dialog->current_folder.path), browsed);
    dialog->handle_event(nullptr, FILE_CHOOSER_NEXT_CODE);
    EXPECT_EQ(fs::path(dialog->current_folder.path), browsed / "seasons");
    EXPECT_EQ(dialog->history.paths.size(), 2U);  // walking back and forth records nothing
}

TEST_F(FileChooserDialog, UpAtTheRootListsTheDrive)
{
    ASSERT_TRUE(start.set_path_if_exists("/"));
    SELECT_FILE_DIALOG* dialog = open(FILE_CHOOSER_FOLDER_ONLY);
    dialog->handle_event(nullptr, FILE_CHOOSER_UP_CODE);
    EXPECT_TRUE(dialog->drive_list_mode);
    ASSERT_NE(dialog->list_grid, nullptr);
    EXPECT_EQ(dialog->list_grid->row_count, 1);
    // ~0 is -1, which cannot be mistaken for a list row, since row codes start at 100. Choosing
    // the drive must leave the drive list and enter its root.
    dialog->handle_event(nullptr, ~0);  // the drive's button
    EXPECT_FALSE(dialog->drive_list_mode);
    EXPECT_STREQ(dialog->current_folder.path, "/");
}

TEST_F(FileChooserDialog, NewFolderStaysInsideTheBrowsedFolder)
{
    struct CASE {
        const char* name;
        bool created;
    };
    const CASE cases[] = {{"a/b", false}, {"..", false}, {"seasons", false}, {"Archive", true}};
    for (const CASE& c : cases) {
        // Each case opens a new dialog on "browse", because a successful creation moves the dialog
        // into the new folder and the next name would then be tried there.
        SELECT_FILE_DIALOG* dialog = open(0);
        dialog->handle_event(nullptr, FILE_CHOOSER_NEW_FOLDER_CODE);
        ASSERT_NE(dialog->sub_text, nullptr);
        ASSERT_NE(dialog->sub_text->input, nullptr);
        dialog->sub_text->input->set_text(c.name);
        // The result is 4 whether or not a folder was made, so success shows only in the current
        // folder. An existing name such as "seasons" is not entered either.
        EXPECT_EQ(dialog->handle_event(nullptr, FILE_CHOOSER_CREATE_CODE), 4);
        EXPECT_EQ(fs::path(dialog->current_folder.path) == browsed / c.name, c.created) << c.name;
        WM_TEST_BENCH::frame();
    }
    EXPECT_TRUE(fs::is_directory(browsed / "Archive"));
    // "a/b" must not leave even its first part behind.
    EXPECT_FALSE(fs::exists(browsed / "a"));
}

TEST_F(FileChooserDialog, ChosenFolderIsRememberedForThePurpose)
{
    SELECT_FILE_DIALOG* dialog = open(FILE_CHOOSER_FOLDER_ONLY);
    dialog->handle_event(nullptr, row_of(dialog, "seasons"));
    ASSERT_TRUE(dialog->remember_recent_path());
    // start still points to "browse", so reaching "seasons" proves that the path came from the
    // settings file and not from the caller.
    SELECT_FILE_DIALOG* again = open(FILE_CHOOSER_START_AT_RECENT | FILE_CHOOSER_FOLDER_ONLY);
    EXPECT_EQ(fs::path(again->current_folder.path), browsed / "seasons");
    EXPECT_TRUE(fs::exists(root / "prefs" / "recent_paths.cfg"));
    // One call to remember_recent_path writes both files: the recent list and the favourites.
    EXPECT_TRUE(fs::exists(root / "prefs" / "favorite_paths.cfg"));
}

TEST_F(FileChooserDialog, FavouriteMenuEntersTheRememberedFolder)
{
    SELECT_FILE_DIALOG* dialog = open(FILE_CHOOSER_FOLDER_ONLY);
    dialog->handle_event(nullptr, row_of(dialog, "seasons"));
    ASSERT_TRUE(dialog->remember_recent_path());
    SELECT_FILE_DIALOG* again = open(FILE_CHOOSER_FOLDER_ONLY);
    // The user's favourites follow the built-in ones, so the one remembered folder sits at index
    // built_in_favourites. The number of built-in folders is read from the dialog because it may
    // differ between machines.
    ASSERT_EQ(again->favourites.size(), static_cast<size_t>(again->built_in_favourites) + 1);
    ASSERT_NE(again->favourites_menu, nullptr);
    ASSERT_NE(again->drives_menu, nullptr);
    EXPECT_EQ(fs::path(again->current_folder.path), browsed);
    again->handle_event(nullptr, FILE_CHOOSER_FIRST_FAVOURITE_CODE + again->built_in_favourites);
    EXPECT_EQ(fs::path(again->current_folder.path), browsed / "seasons");
    // An index past the list changes nothing.
    again->handle_event(nullptr, FILE_CHOOSER_FIRST_FAVOURITE_CODE + 40);
    EXPECT_EQ(fs::path(again->current_folder.path), browsed / "seasons");
}

// In name-entry mode the file need not exist: "league" is accepted although "browse" has no such
// file. Names that lead out of the folder, name the folder itself or are empty keep the positive
// button disabled.
TEST_F(FileChooserDialog, TypedNameMustStayInTheFolder)
{
    const std::pair<const char*, bool> cases[] = {
        {"league", true}, {"../league", false}, {"/etc/passwd", false}, {"..", false}, {".", false}, {"", false},
    };
    for (const auto& [name, enabled] : cases) {
        SELECT_FILE_DIALOG* dialog = open(FILE_CHOOSER_NAME_ENTRY, name, ".lg");
        EXPECT_EQ(dialog->is_positive_enabled(), enabled) << name;
    }
}

TEST_F(FileChooserDialog, ShortFormHasNoHelpButton)
{
    auto* dialog = new SELECT_FILE_DIALOG("Pick Folder", &start, FILE_CHOOSER_FOLDER_ONLY, "", nullptr, choose, cancel,
                                          record_press);
    wm_add_popup(dialog, wm_areas[WM_AREA_CONTENT], false);
    dialog->show(true);
    WM_TEST_BENCH::frame();
    EXPECT_EQ(dialog->find_button(33), nullptr);
    EXPECT_NE(dialog->find_button(31), nullptr);
    // A null purpose gives the key without a prefix.
    EXPECT_STREQ(dialog->recent_key.c_str(), "RECENT_PATH");
    EXPECT_TRUE(dialog->is_positive_enabled());  // a folder choice needs no name
    EXPECT_STREQ(dialog->get_selected_file().c_str(), "");
}

// get_selected_path returns the name as typed, while get_selected_file adds the required ending.
// Callers that open the file need the second form.
TEST_F(FileChooserDialog, SelectedFileAddsTheRequiredEnding)
{
    SELECT_FILE_DIALOG* dialog = open(FILE_CHOOSER_NAME_ENTRY, "notes", ".txt");
    EXPECT_TRUE(dialog->is_positive_enabled());  // a typed name is enough
    EXPECT_STREQ(dialog->get_selected_file().c_str(), "notes.txt");
    EXPECT_STREQ(dialog->get_selected_path().c_str(), "notes");
}

// The chooser offers the open league's picture folders among its own
// favourites, built as it opens.
TEST_F(FileChooserDialog, AnOpenLeaguesPictureFoldersAreFavourites)
{
    DATABASE database("Browse.lg");
    FOLDER seasons;
    ASSERT_TRUE(seasons.set_path_if_exists((browsed / "seasons").c_str()));
    database.images_folder = &seasons;
    database.ballcaps_folder = &start;
    database.jerseys_folder = &start;
    // The count without a database serves as the baseline, so the test does not depend on how many
    // standard folders exist.
    int32_t without = 0;
    {
        CURRENT_DATABASE_FOR none(nullptr);
        without = open(FILE_CHOOSER_FOLDER_ONLY)->built_in_favourites;
    }
    {
        CURRENT_DATABASE_FOR scope(&database);
        // Must be set before the dialog opens, because the favourites are collected at that
        // moment. The three league folders then follow the others, the first at index without.
        database.is_open = 1;
        SELECT_FILE_DIALOG* dialog = open(FILE_CHOOSER_FOLDER_ONLY);
        EXPECT_EQ(dialog->built_in_favourites, without + 3);
        // "League Images" comes first of the three.
        dialog->handle_event(nullptr, FILE_CHOOSER_FIRST_FAVOURITE_CODE + without);
        EXPECT_EQ(fs::path(dialog->current_folder.path), browsed / "seasons");
        database.is_open = 0;
    }
    // The folders belong to this test and its fixture, and seasons is destroyed before database.
    // Clearing the pointers keeps the database from holding the address of a destroyed folder.
    database.images_folder = database.ballcaps_folder = database.jerseys_folder = nullptr;
}

}  // namespace
