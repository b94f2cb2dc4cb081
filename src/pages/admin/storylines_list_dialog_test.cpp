// The storyline list: its rows and their order, the selection and its
// keys, deleting all, an empty clipboard's import, and the flag the list
// clears when it closes.

#include "pages/admin/storylines_list_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/text/storyline.h"
#include "model/text/storyline_article.h"
#include "model/text/storyline_engine.h"
#include "platform/sys/input.h"
#include "platform/sys/message_box.h"
#include "ui/framework/dialog_test_support.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/grid.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/wm_manager.h"

namespace {

// Kept at file level because the answer provider below captures nothing and needs a place to
// record to. SetUp empties it for each test.
std::vector<std::string> boxes;

// Gives each test a fresh database with storylines switched on. The fixture deletes the database,
// while an opened dialog belongs to the window manager and is removed through it.
class StorylinesList : public dialog_test::SKINNED_BENCH {
protected:
    void SetUp() override
    {
        SKINNED_BENCH::SetUp();
        database = new DATABASE("Stories");
        database->storylines_enabled = 1;
        ASSERT_NE(database->storyline_engine, nullptr);
        boxes.clear();
        // Records each box as "caption|text" and answers 0 at once, so a test can check the
        // wording without anyone clicking.
        set_message_box_answer_provider([](const char* caption, const char* text) {
            boxes.push_back(std::string(caption) + "|" + text);
            return 0;
        });
    }
    void TearDown() override
    {
        // A test may have removed the dialog already, so it is looked up among the popups before
        // it is removed here.
        if (dialog && wm_state.popups.contains(dialog))
            wm_remove_popup(wm_areas[WM_AREA_CONTENT], dialog, true);
        dialog = nullptr;
        wm_close_dialogs();
        // Closing popups need some frames to go away. The limit of 100 keeps one that stays open
        // from hanging the test run.
        for (int32_t i = 0; i < 100 && wm_state.popups.count() > 0; ++i)
            frames(1);
        set_message_box_answer_provider(nullptr);
        // Deleted only after the popups are gone, because the dialog's destructor still writes to
        // the database.
        delete database;
        SKINNED_BENCH::TearDown();
    }
    // Puts a storyline straight into the engine, with article ids counting from 1. A dialog that
    // is already open does not show it until its next refresh.
    STORYLINE* add(const char* id, uint32_t uses, int32_t articles)
    {
        auto* storyline = new STORYLINE();
        storyline->id.set(id);
        storyline->usage_count = uses;
        for (int32_t i = 0; i < articles; ++i) {
            auto* article = new STORYLINE_ARTICLE();
            article->id = i + 1;
            storyline->articles.add(article);
        }
        database->storyline_engine->storylines.add(storyline);
        return storyline;
    }
    void open()
    {
        dialog = new STORYLINES_LIST_DIALOG(database);
        wm_add_popup(dialog, wm_areas[WM_AREA_CONTENT], false);
        dialog->show(true);
        // The grid is made in monitor() and not in the constructor, so some frames must pass
        // before the rows can be checked.
        frames(3);
    }
    // A code without a button counts as not enabled.
    bool enabled(int32_t code) const
    {
        const WM_BUTTON* button = dialog->find_button(code);
        return button && button->enabled;
    }
    // Feeds the key through the global last_key and calls monitor() directly, which moves the
    // selection. The frames after it let the pending refresh run.
    void key(int32_t code)
    {
        last_key = code;
        dialog->monitor();
        frames(2);
    }
    std::vector<std::string> ids() const
    {
        std::vector<std::string> out;
        for (const STORYLINE_LIST_ROW& row : dialog->rows)
            out.push_back(row.cells[0]);
        return out;
    }

    DATABASE* database = nullptr;
    STORYLINES_LIST_DIALOG* dialog = nullptr;
};

TEST_F(StorylinesList, RowsAreSortedByIdAndNeverUsedOnesSayNever)
{
    STORYLINE* traded = add("traded", 3, 2);
    // The trigger column asks only whether the list is empty, so any single event is enough for
    // the "X".
    traded->trigger_events = {4};
    traded->injury_count = 1;
    traded->last_used.set_date(4, 2015, 12);
    add("Zebra", 0, 1);
    add("", 0, 0);
    add("apple", 0, 1);
    const std::vector<STORYLINE_LIST_ROW> rows = storyline_list_rows(database->storyline_engine);
    ASSERT_EQ(rows.size(), 4u);
    // Bytes decide: upper case before lower case, the empty id first.
    EXPECT_EQ(rows[0].cells[0], "");
    EXPECT_EQ(rows[1].cells[0], "Zebra");
    EXPECT_EQ(rows[2].cells[0], "apple");
    // "Zebra" has no triggers, date or uses, so it covers the blank cells and the "never" text.
    const auto& never = rows[1].cells;
    EXPECT_EQ(never[1], "");
    EXPECT_EQ(never[2], "never");
    EXPECT_EQ(never[3], "");
    EXPECT_EQ(never[5], "1");
    EXPECT_EQ(never[6], "");
    EXPECT_EQ(never[7], "");
    EXPECT_EQ(never[8], "");
    // "traded" sorts last, as 't' comes after 'a' and after every upper case letter.
    const auto& used = rows[3].cells;
    EXPECT_EQ(used[1], "X");
    // Only the absence of "never" is checked, which leaves the test independent of how dates are
    // written.
    EXPECT_NE(used[2], "never");
    // A zero count of data objects prints "0", while the zero in the last column, checked below,
    // stays blank.
    EXPECT_EQ(used[4], "0");
    EXPECT_EQ(used[5], "2");
    EXPECT_EQ(used[6], "3");
    EXPECT_EQ(used[7], "1");
    EXPECT_EQ(used[8], "");

    EXPECT_EQ(storyline_import_summary(database->storyline_engine), "");
    database->storyline_engine->new_storylines = 2;
    database->storyline_engine->replaced_articles = 1;
    EXPECT_EQ(storyline_import_summary(database->storyline_engine), "added 2 new SLs,  overwrote 1 articles");
}

TEST_F(StorylinesList, TheSelectionStopsAtTheEndsAndStartsNeedOne)
{
    // These ids are already in sorted order ("three" before "two", as 'h' comes before 'w'), so
    // row numbers match the order of adding.
    for (const char* id : {"one", "three", "two"})
        add(id, 0, 1);
    open();
    EXPECT_EQ(ids(), (std::vector<std::string>{"one", "three", "two"}));
    EXPECT_FALSE(enabled(STORYLINES_CODE_START));
    EXPECT_FALSE(enabled(STORYLINES_CODE_START_IGNORING));
    // Without a selection the arrows do nothing.
    key(VK_DOWN);
    EXPECT_EQ(dialog->selected_row, -1);

    // Code 2 selects the last of three rows, so the next step down would reach 3 and must be
    // refused.
    EXPECT_EQ(dialog->handle(2), WM_RESULT_NONE);
    frames(2);
    EXPECT_TRUE(enabled(STORYLINES_CODE_START));
    EXPECT_TRUE(enabled(STORYLINES_CODE_START_IGNORING));
    key(VK_DOWN);
    EXPECT_EQ(dialog->selected_row, 2);
    // Two steps up lead from 2 over 1 to 0; the third, further down, would give -1 and is refused.
    key(VK_UP);
    key(VK_UP);
    EXPECT_EQ(dialog->selected_row, 0);
    key(VK_UP);
    EXPECT_EQ(dialog->selected_row, 0);

    // Deleting every storyline empties the table and the starts go off.
    dialog->handle(STORYLINES_CODE_DELETE_ALL);
    frames(2);
    EXPECT_TRUE(dialog->rows.empty());
    EXPECT_EQ(database->storyline_engine->storylines.count, 0);
    EXPECT_FALSE(enabled(STORYLINES_CODE_START));
    EXPECT_FALSE(enabled(STORYLINES_CODE_START_IGNORING));
}

TEST_F(StorylinesList, AnEmptyClipboardImportsNothingAndTheListIsRebuilt)
{
    add("kept", 0, 1);
    open();
    // Added behind the open dialog's back. It can show up below only if the failed import asks for
    // a rebuild as well.
    add("added meanwhile", 0, 1);
    EXPECT_EQ(dialog->handle(STORYLINES_CODE_IMPORT), WM_RESULT_NONE);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "Importing storylines|Importing storylines failed.");
    frames(2);
    EXPECT_EQ(ids(), (std::vector<std::string>{"added meanwhile", "kept"}));
}

TEST_F(StorylinesList, ClosingClearsTheIgnoreFlag)
{
    open();
    // Set by hand, so the test needs no storyline that can really be started.
    database->ignore_storyline_conditions = 1;
    // handle() only returns the request to close. The flag is cleared by the destructor, once the
    // popup has been removed below.
    EXPECT_EQ(dialog->handle(STORYLINES_CODE_CLOSE), WM_RESULT_REMOVE_POPUP);
    wm_remove_popup(wm_areas[WM_AREA_CONTENT], dialog, true);
    // The dialog is on its way out, and a null pointer makes TearDown skip it.
    dialog = nullptr;
    frames(2);
    EXPECT_EQ(database->ignore_storyline_conditions, 0);
}

}  // namespace
