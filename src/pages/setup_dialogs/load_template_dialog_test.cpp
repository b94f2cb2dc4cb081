/*
 * Runs the template dialog on a skinned bench over real files in the bench's own folder. The
 * fixture swaps the two global databases for an empty game being created and no open game, and
 * puts them back afterwards. Tests write files first, then open the dialog, click rows, press
 * buttons and let frames pass, and judge the result by the popups left, template_added_flag and
 * the number of clubs in the created game.
 */
#include "pages/setup_dialogs/load_template_dialog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/newgame/world_template.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/sys/message_box.h"
#include "ui/framework/dialog_test_support.h"
#include "ui/framework/message_box.h"
#include "ui/wm/button.h"
#include "ui/wm/grid.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/wm_manager.h"

namespace {

namespace fs = std::filesystem;

// Stands in for the user when a platform message box asks during a test.
int answer_ok(const char*, const char*)
{
    return MESSAGE_BOX_ANSWER_OK;
}

class LoadTemplateDialog : public dialog_test::SKINNED_BENCH {
protected:
    void SetUp() override
    {
        // The base goes first, since the template folder is made under its root.
        SKINNED_BENCH::SetUp();
        folder = root / "custom" / WORLD_TEMPLATE_FOLDER;
        fs::create_directories(folder);
        earlier_creation = creation_database;
        earlier_current = current_database;
        creation = new DATABASE("Created.lg");
        creation->world = new WORLD(creation);
        creation_database = creation;
        // With no open game, an import sent to the wrong target would fail instead of passing
        // unnoticed.
        current_database = nullptr;
        template_added_flag = false;
    }
    void TearDown() override
    {
        // The popup goes before the databases are put back and the created one is deleted. Tests
        // that see the dialog close set the pointer to null, so no stale pointer is looked up
        // here.
        if (dialog != nullptr && wm_state.popups.contains(dialog))
            wm_remove_popup(wm_areas[WM_AREA_CONTENT], dialog, true);
        creation_database = earlier_creation;
        current_database = earlier_current;
        delete creation;
        template_added_flag = false;
        SKINNED_BENCH::TearDown();
    }
    // The folder is read in the constructor, so files must be written before this call.
    LOAD_TEMPLATE_DIALOG* open()
    {
        dialog = new LOAD_TEMPLATE_DIALOG(false);
        wm_add_popup(dialog, wm_areas[WM_AREA_CONTENT], false);
        dialog->show(true);
        frames(4);
        return dialog;
    }
    std::vector<std::string> rows() const
    {
        std::vector<std::string> found;
        // Row 0 is the heading.
        for (int32_t r = 1; r < dialog->list_grid->row_count; ++r)
            if (auto* button = dynamic_cast<WM_BUTTON*>(
                    dialog->list_grid->get_cell_object(GRID_COLUMN{0}, GRID_ROW{r})))
                found.push_back(button->get_text());
        return found;
    }
    // Takes a template index, not a grid row. Fetch the button anew for each click, as a click
    // makes the dialog replace its grid.
    WM_BUTTON* row(int32_t index) const
    {
        return dynamic_cast<WM_BUTTON*>(dialog->list_grid->get_cell_object(GRID_COLUMN{0}, GRID_ROW{index + 1}));
    }
    bool load_enabled() const { return dialog->find_button(LOAD_TEMPLATE_CODE_LOAD)->enabled; }
    // The temporary stream closes at the end of the statement, so the bytes are on disk before the
    // dialog looks.
    void write(const char* name, const std::string& bytes) { std::ofstream(folder / name, std::ios::binary) << bytes; }
    // A real template of one club, saved the way the new-game page saves.
    void save_template(const char* name)
    {
        DATABASE source("Source.lg");
        source.world = new WORLD(&source);
        source.add_team(new TEAM("Ashford", "AS", "Owls"));
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(save_world_template(&source, name));
    }

    fs::path folder;
    DATABASE* creation = nullptr;
    DATABASE* earlier_creation = nullptr;
    DATABASE* earlier_current = nullptr;
    LOAD_TEMPLATE_DIALOG* dialog = nullptr;
};

TEST_F(LoadTemplateDialog, ListsTheTemplateFilesOnlyWithTheirExtension)
{
    write("Spring.wtp", "x");
    write("autumn.WTP", "x");
    write("Mixed.Wtp", "x");
    write("notes.txt", "x");
    write(".hidden.wtp", "x");
    fs::create_directories(folder / "folder.wtp");
    // The target is written just below, so by the time the dialog opens the link leads to a real
    // file and is left out for being a link, not for being broken.
    fs::create_symlink(root / "custom" / "outside.wtp", folder / "link.wtp");
    std::ofstream(root / "custom" / "outside.wtp") << "x";
    open();
    // Byte order puts "autumn" last, as 'S' (83) comes before 'a' (97). The text file, the dot
    // file, the folder and the link are missing.
    EXPECT_EQ(rows(), (std::vector<std::string>{"Mixed.Wtp", "Spring.wtp", "autumn.WTP"}));
    EXPECT_FALSE(load_enabled()) << "nothing chosen yet";
    EXPECT_TRUE(dialog_test::snapshot("load_template_dialog", dialog_test::rect_of(dialog)));

    // A click chooses; another moves the choice.
    click_centre(row(0));
    // Gives monitor() time to rebuild the list, so that row(2) below is taken from the new grid.
    frames(2);
    EXPECT_EQ(dialog->selected_template, 0);
    EXPECT_TRUE(load_enabled());
    click_centre(row(2));
    frames(2);
    EXPECT_EQ(dialog->selected_template, 2);
    EXPECT_TRUE(load_enabled());
}

TEST_F(LoadTemplateDialog, AMissingFolderIsAnEmptyList)
{
    // Removes what SetUp made, so the scan meets a folder that cannot be opened.
    fs::remove_all(folder);
    open();
    EXPECT_TRUE(rows().empty());
    EXPECT_FALSE(load_enabled());
    EXPECT_FALSE(fs::exists(folder)) << "the list does not make the folder";
}

TEST_F(LoadTemplateDialog, ADamagedTemplateIsRefusedAndTheDialogStaysOpen)
{
    write("broken.wtp", "not a template at all");
    set_message_box_answer_provider(answer_ok);
    open();
    click_centre(row(0));
    frames(2);
    press_dialog_button(dialog, "Load Template");
    // Taken away before the ASSERT further down, which could end the test early and leave it
    // installed.
    set_message_box_answer_provider(nullptr);
    EXPECT_TRUE(wm_state.popups.contains(dialog));
    EXPECT_FALSE(template_added_flag);
    EXPECT_EQ(creation->teams.count, 0) << "nothing of it was added";
    MESSAGE_BOX* box = nullptr;
    // The dialog is itself among the popups; the cast picks out the error box.
    for (int32_t i = 0; i < wm_state.popups.count(); ++i)
        if (auto* shown = dynamic_cast<MESSAGE_BOX*>(wm_state.popups.at(i)))
            box = shown;
    ASSERT_NE(box, nullptr);
    EXPECT_STRCASEEQ(box->get_title(), "Error!");
    // This OK goes through the dialog's own handler, yet must close only the box.
    press_dialog_button(box, "OK");
    EXPECT_FALSE(wm_state.popups.contains(box));
    EXPECT_TRUE(wm_state.popups.contains(dialog));
}

TEST_F(LoadTemplateDialog, AGoodTemplateJoinsTheGameBeingCreatedAndCloses)
{
    save_template("one_club");
    open();
    ASSERT_EQ(rows(), (std::vector<std::string>{"one_club.wtp"}));
    click_centre(row(0));
    frames(2);
    press_dialog_button(dialog, "Load Template");
    EXPECT_FALSE(wm_state.popups.contains(dialog));
    // The popup is gone, so TearDown must not look for it.
    dialog = nullptr;
    EXPECT_TRUE(template_added_flag);
    EXPECT_EQ(creation->teams.count, 1);
}

TEST_F(LoadTemplateDialog, CancelClosesWithoutChange)
{
    save_template("one_club");
    open();
    // A template is chosen first, to show that choosing alone imports nothing.
    click_centre(row(0));
    frames(2);
    press_dialog_button(dialog, "Cancel");
    EXPECT_FALSE(wm_state.popups.contains(dialog));
    dialog = nullptr;
    EXPECT_FALSE(template_added_flag);
    EXPECT_EQ(creation->teams.count, 0);
}

}  // namespace
