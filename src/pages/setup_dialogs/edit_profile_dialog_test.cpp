/*
 * Works the profile editor against real profile files in a settings folder below the bench's root:
 * which controls a format brings, how linked switches act, and what reaches the file on Save, on
 * Cancel or after a failed load. A callback plays the opener, recording the codes it hears and
 * saving on the first of them. Message boxes are answered by a recorder, so tests can count and
 * read them. The dialog under test is kept in a global shared by the fixture and the opener; a
 * test that sees it closed sets that global back to null.
 */
#include "pages/setup_dialogs/edit_profile_dialog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/exchange/db_dump_engine.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "platform/option_list.h"
#include "platform/sys/message_box.h"
#include "reports/reports_set.h"
#include "ui/framework/dialog_test_support.h"
#include "ui/help/help_page.h"
#include "ui/wm/check_box.h"
#include "ui/wm/grid.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/screen_check.h"
#include "ui/wm/text_edit.h"
#include "ui/wm/wm_manager.h"

namespace {

namespace fs = std::filesystem;

// Texts of the boxes shown since the last clear, in order; the size tells whether exactly one came
// up.
std::vector<std::string> boxes_shown;

int record_box(const char*, const char* text)
{
    boxes_shown.emplace_back(text ? text : "");
    return MESSAGE_BOX_ANSWER_OK;
}

// Given to the buttons as user values. The opener here ignores them and goes by the code alone.
constexpr int32_t SAVE_VALUE = 7;
constexpr int32_t CANCEL_VALUE = 8;

// The opener: it hears the two codes, saves on the first and closes on
// both, as the real openers do.
std::vector<int32_t> opener_codes;
// Global because the opener is a plain function and needs the dialog to call save() on it.
EDIT_PROFILE_DIALOG* opened = nullptr;
int32_t opener(WM_SCREEN_OBJECT*, void*, int32_t code)
{
    opener_codes.push_back(code);
    if (code == EDIT_PROFILE_CODE_SAVE && opened)
        opened->save();
    return 4;
}

// Reads in binary, so files are compared byte for byte. A file that cannot be opened gives an
// empty string, so comparing two reads proves nothing unless the file was there.
std::string read_file(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Gives each test its own current database with a world and an empty settings folder, and puts the
// earlier current database back at the end.
class EditProfileDialog : public dialog_test::SKINNED_BENCH {
protected:
    void SetUp() override
    {
        SKINNED_BENCH::SetUp();
        boxes_shown.clear();
        opener_codes.clear();
        set_message_box_answer_provider(record_box);
        earlier = current_database;
        database = new DATABASE("Profiles.lg");
        database->world = new WORLD(database);
        // The directory has to exist before the next step, which takes a path only if it does.
        fs::create_directories(root / "settings");
        database->settings_folder = new FOLDER();
        ASSERT_TRUE(database->settings_folder->set_path_if_exists((root / "settings").c_str()));
        current_database = database;
    }
    void TearDown() override
    {
        // A dialog that Save or Cancel has closed is no longer among the popups and is left alone.
        // One still open is removed before its database is deleted.
        if (opened != nullptr && wm_state.popups.contains(opened))
            wm_remove_popup(wm_areas[WM_AREA_CONTENT], opened, true);
        opened = nullptr;
        current_database = earlier;
        delete database;
        set_message_box_answer_provider(nullptr);
        SKINNED_BENCH::TearDown();
    }
    // Opens the dialog the way a page would and runs a few frames before the test goes on. A
    // dialog whose setup failed is opened too, only empty.
    EDIT_PROFILE_DIALOG* open(const char* name, int32_t kind, int32_t format)
    {
        opened = new EDIT_PROFILE_DIALOG(name, &opener, kind, SAVE_VALUE, EDIT_PROFILE_CODE_SAVE, CANCEL_VALUE,
                                         EDIT_PROFILE_CODE_CANCEL, format);
        wm_add_popup(opened, wm_areas[WM_AREA_CONTENT], false);
        opened->show(true);
        frames(3);
        return opened;
    }
    std::string profile_path(const char* name) const { return (root / "settings" / name).string() + ".cfg"; }
    // Looks the id up in switches and returns the box at the same index; null means the switch is
    // not on the form.
    WM_CHECK_BOX* box_of(int32_t id) const
    {
        for (size_t i = 0; i < opened->switches.size(); ++i)
            if (opened->switches[i]->id == id)
                return opened->boxes[i];
        return nullptr;
    }

    DATABASE* database = nullptr;
    DATABASE* earlier = nullptr;
};

TEST_F(EditProfileDialog, OnlyTheSqlDumpsAskForATablePrefix)
{
    struct CASE {
        const char* name;
        int32_t format;
        bool with_prefix;
    };
    for (const CASE& each : {CASE{"db_dump_standard_access", EDIT_PROFILE_FORMAT_ACCESS, true},
                             CASE{"db_dump_standard_mysql", EDIT_PROFILE_FORMAT_MYSQL, true},
                             CASE{"db_dump_standard_csv", EDIT_PROFILE_FORMAT_CSV, false}}) {
        open(each.name, EDIT_PROFILE_DUMP_OPTIONS, each.format);
        EXPECT_STREQ(opened->get_title(), (std::string("Edit Profile '") + each.name + "'").c_str());
        EXPECT_EQ(opened->prefix_edit != nullptr, each.with_prefix) << each.name;
        // Two rows for the bulk buttons, and two more for the prefix label and its edit.
        EXPECT_EQ(opened->side_grid->row_count, each.with_prefix ? 4 : 2) << each.name;
        EXPECT_FALSE(opened->boxes.empty());
        // Closed inside the loop, because the next open() overwrites the pointer and this dialog
        // would stay among the popups.
        wm_remove_popup(wm_areas[WM_AREA_CONTENT], opened, true);
        opened = nullptr;
    }

    // The prefix reaches the file with Save, and only then.
    open("db_dump_standard_mysql", EDIT_PROFILE_DUMP_OPTIONS, EDIT_PROFILE_FORMAT_MYSQL);
    type_into(opened->prefix_edit, "duva_");
    EXPECT_STREQ(opened->options->header_texts[0].c_str(), "duva_");
    EXPECT_FALSE(fs::exists(profile_path("db_dump_standard_mysql")));
    press_dialog_button(opened, "Save");
    // A search backwards from position 0 can only match at the very start, so this checks that the
    // file's first line is a dash followed by the prefix.
    EXPECT_EQ(read_file(profile_path("db_dump_standard_mysql")).rfind("-duva_\n", 0), 0u);
}

TEST_F(EditProfileDialog, CheckingALinkedSwitchUnchecksItsLinksButActivateAllChecksEveryBox)
{
    open("db_dump_standard_access", EDIT_PROFILE_DUMP_OPTIONS, EDIT_PROFILE_FORMAT_ACCESS);
    WM_CHECK_BOX* agency = box_of(DUMP_SWITCH_AGENCY_RATINGS);
    WM_CHECK_BOX* real = box_of(DUMP_SWITCH_TRUE_RATINGS);
    WM_CHECK_BOX* none = box_of(74);
    WM_CHECK_BOX* unlinked = box_of(DUMP_SWITCH_DROP);
    ASSERT_TRUE(agency && real && none && unlinked);
    // Ticked by hand so that agency has two boxes to clear: this one and the one ticked by
    // default.
    none->set_checked(true);
    ASSERT_TRUE(real->is_checked()) << "the default";
    // Unlike a direct set_checked, the toggle is expected to reach the dialog's callback, where
    // the links are applied.
    agency->toggle();
    EXPECT_TRUE(agency->is_checked());
    EXPECT_FALSE(real->is_checked());
    EXPECT_FALSE(none->is_checked());
    EXPECT_TRUE(unlinked->is_checked()) << "a switch without links stays";
    // Unchecking changes nothing else.
    real->set_checked(true);
    agency->toggle();
    EXPECT_TRUE(real->is_checked());

    click_centre(opened->side_grid->get_cell_object(GRID_COLUMN{0}, GRID_ROW{0}));  // Activate all
    // Linked boxes are among these, so if the button followed the links some of them would end up
    // unticked.
    for (WM_CHECK_BOX* box : opened->boxes)
        EXPECT_TRUE(box->is_checked());
    click_centre(opened->side_grid->get_cell_object(GRID_COLUMN{0}, GRID_ROW{1}));  // Deactivate all
    for (WM_CHECK_BOX* box : opened->boxes)
        EXPECT_FALSE(box->is_checked());
    EXPECT_TRUE(opener_codes.empty()) << "nothing but the bottom buttons reaches the opener";
}

TEST_F(EditProfileDialog, CancelLeavesTheFileAsItWas)
{
    // Puts a file in place first, so there is something that Cancel could have changed.
    ASSERT_TRUE(DB_DUMP_ENGINE::write_default_profile(0, "db_dump_standard_access"));
    const std::string before = read_file(profile_path("db_dump_standard_access"));
    open("db_dump_standard_access", EDIT_PROFILE_DUMP_OPTIONS, EDIT_PROFILE_FORMAT_ACCESS);
    // "Deactivate all" alters the whole form, so an unwanted save would show in the file.
    click_centre(opened->side_grid->get_cell_object(GRID_COLUMN{0}, GRID_ROW{1}));
    press_dialog_button(opened, "Cancel");
    frames(2);
    EXPECT_EQ(opener_codes, std::vector<int32_t>{EDIT_PROFILE_CODE_CANCEL});
    EXPECT_FALSE(wm_state.popups.contains(opened));
    // The opener's answer has closed the dialog, so the tear-down must not look for it.
    opened = nullptr;
    EXPECT_EQ(read_file(profile_path("db_dump_standard_access")), before);
}

TEST_F(EditProfileDialog, ASwitchNoLongerDefinedIsHiddenAndWrittenBackUnchanged)
{
    {
        // The block closes the stream at its end, so the text is on disk before the dialog loads
        // it.
        std::ofstream file(profile_path("reports_set_online_league"), std::ios::binary);
        // Three header lines with empty texts come first, then id, state and name separated by
        // tabs. Id 500 is the one the definitions do not know.
        file << "-\n-\n-\n1\t1\tcoach_report\n500\t1\tdropped_report\n2\t0\tevaluate_schedule\n";
    }
    open("reports_set_online_league", EDIT_PROFILE_REPORT_SWITCHES, EDIT_PROFILE_FORMAT_OTHER);
    EXPECT_EQ(box_of(500), nullptr);
    ASSERT_NE(box_of(1), nullptr);
    EXPECT_TRUE(box_of(1)->is_checked());
    EXPECT_FALSE(box_of(2)->is_checked()) << "the file's state, not the default";
    // The file names only two of the defined switches; the definitions supply the others, and 500
    // adds no box.
    EXPECT_EQ(opened->boxes.size(), size_t(REPORT_SWITCH_COUNT));
    box_of(1)->toggle();
    ASSERT_TRUE(opened->save());

    // Loaded into a fresh list with no definitions applied, so it shows what the file itself
    // holds.
    OPTION_LIST stored;
    stored.set_file(database->settings_folder, "reports_set_online_league.cfg");
    ASSERT_TRUE(stored.load());
    ASSERT_NE(stored.find(500), nullptr);
    EXPECT_EQ(stored.get_state(500), 1);
    EXPECT_STREQ(stored.find(500)->name.c_str(), "dropped_report");
    EXPECT_EQ(stored.get_state(1), 0);
    // The three switches of the old file have grown to the whole defined set plus the hidden one.
    EXPECT_EQ(stored.count(), REPORT_SWITCH_COUNT + 1);
}

// A profile file that does not read (here longer than any list of ours) is
// shown with the defaults, says so, and is never written over by Save.
TEST_F(EditProfileDialog, AnUnreadableProfileIsNeverSavedOver)
{
    {
        std::ofstream file(profile_path("reports_set_online_league"), std::ios::binary);
        file << "-\n-\n-\n";
        // The <= writes one item too many: with a limit of 100 the ids would run from 0 to 100,
        // which is 101 lines.
        for (int32_t i = 0; i <= OPTION_LIST_MAX_ITEMS; ++i)
            file << i << "\t1\tswitch_" << i << "\n";
    }
    const std::string before = read_file(profile_path("reports_set_online_league"));
    open("reports_set_online_league", EDIT_PROFILE_REPORT_SWITCHES, EDIT_PROFILE_FORMAT_OTHER);
    ASSERT_EQ(boxes_shown.size(), 1u);
    EXPECT_NE(boxes_shown[0].find("'reports_set_online_league.cfg' could not be read"), std::string::npos)
        << boxes_shown[0];
    EXPECT_TRUE(opened->file_unreadable);
    EXPECT_EQ(opened->boxes.size(), size_t(REPORT_SWITCH_COUNT)) << "the defaults are shown";

    // Cleared so that the next count covers the attempt to save and not the message from opening.
    boxes_shown.clear();
    press_dialog_button(opened, "Save");
    frames(2);
    // The opener did hear Save and did call save(); the refusal comes from save() itself.
    EXPECT_EQ(opener_codes, std::vector<int32_t>{EDIT_PROFILE_CODE_SAVE});
    ASSERT_EQ(boxes_shown.size(), 1u);
    EXPECT_NE(boxes_shown[0].find("The profile was not saved."), std::string::npos) << boxes_shown[0];
    EXPECT_EQ(read_file(profile_path("reports_set_online_league")), before);
    // No half-written file is left beside the profile either.
    EXPECT_FALSE(fs::exists(profile_path("reports_set_online_league") + ".tmp"));
    opened = nullptr;  // the opener closed it

    // A missing file is no failure: the defaults are saved as the profile.
    fs::remove(profile_path("reports_set_online_league"));
    boxes_shown.clear();
    open("reports_set_online_league", EDIT_PROFILE_REPORT_SWITCHES, EDIT_PROFILE_FORMAT_OTHER);
    EXPECT_TRUE(boxes_shown.empty());
    EXPECT_FALSE(opened->file_unreadable);
    EXPECT_TRUE(opened->save());
    EXPECT_TRUE(fs::exists(profile_path("reports_set_online_league")));
}

TEST_F(EditProfileDialog, WithoutAGameOrAPlainNameTheDialogSaysItCannotSetUp)
{
    // Four ways to fail: a good name without a current database, an empty name, a name that leads
    // out of the settings folder, and null.
    for (const char* name : {"db_dump_standard_csv", "", "../escape", static_cast<const char*>(nullptr)}) {
        boxes_shown.clear();
        // Only the first name begins with 'd', so it alone runs without a database; the other
        // three have one and fail by their name.
        current_database = name && *name == 'd' ? nullptr : database;
        open(name, EDIT_PROFILE_DUMP_OPTIONS, EDIT_PROFILE_FORMAT_CSV);
        ASSERT_EQ(boxes_shown.size(), 1u) << (name ? name : "null");
        EXPECT_EQ(boxes_shown[0], "EDIT_PROFILE_DIALOG::EDIT_PROFILE_DIALOG - unable to setup");
        EXPECT_TRUE(opened->boxes.empty());
        EXPECT_FALSE(opened->save()) << "an empty dialog writes nothing";
        wm_remove_popup(wm_areas[WM_AREA_CONTENT], opened, true);
        opened = nullptr;
    }
    current_database = database;
    // This is where "../escape" would lead from the settings folder.
    EXPECT_FALSE(fs::exists(root / "escape.cfg"));
}

// The report switches' names are longer than their column: each ends in
// dots within it, and the word that tells two reports apart stays.
TEST_F(EditProfileDialog, ALongSwitchNameEndsInDotsKeepingItsLastWord)
{
    open("reports_set_online_league", EDIT_PROFILE_REPORT_SWITCHES, EDIT_PROFILE_FORMAT_OTHER);
    ASSERT_NE(opened->switch_grid, nullptr);
    WM_GRID& grid = *opened->switch_grid;
    ASSERT_TRUE(grid.is_scrollable()) << "the 113 switches take more than a page";
    struct CASE {
        int32_t id;
        const char* kept;
    };
    // Switch ids, each with the part of its name from the last underscore on, which has to survive
    // the shortening.
    const CASE cases[] = {{24, "_positions"}, {25, "_teams"}, {108, "_winners"}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.id);
        WM_CHECK_BOX* box = box_of(c.id);
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->label->elide);
        const std::string name = box->label->get_text();
        // Checked before the subtraction below, which would wrap around if the tail were longer
        // than the name.
        ASSERT_LE(size_t(box->label->elide_kept_tail), name.size());
        EXPECT_EQ(name.substr(name.size() - box->label->elide_kept_tail), c.kept);
    }
    // Page by page, the names shown are never cut at the column's edge.
    for (int32_t row = 0; row < grid.row_count; row += std::max<int32_t>(grid.rows_per_page, 1)) {
        // Each page is scrolled into view and drawn first, because the check looks at what is on
        // the screen.
        grid.scroll_to_row(row);
        frames(1);
        for (const WM_SCREEN_RECORD& record : wm_check_screen())
            EXPECT_NE(record.kind, WM_RECORD_CUT) << record.line();
    }
}

TEST_F(EditProfileDialog, F1OpensTheEditorsHelp)
{
    open("reports_set_online_league", EDIT_PROFILE_REPORT_SWITCHES, EDIT_PROFILE_FORMAT_OTHER);
    // The picture is taken before F1 is pressed, so the help request cannot affect it.
    EXPECT_TRUE(dialog_test::snapshot("edit_profile_dialog_report_set", dialog_test::rect_of(opened)));
    // The request record is global and may already hold earlier requests, so only the rise by one
    // is checked.
    const int32_t before = last_help_page_request.count;
    key(SDLK_F1);
    EXPECT_EQ(last_help_page_request.count, before + 1);
    // The dialog's id may arrive in either field, and the test accepts both.
    EXPECT_TRUE(last_help_page_request.topic == EDIT_PROFILE_DIALOG_ID ||
                last_help_page_request.value == EDIT_PROFILE_DIALOG_ID);
    // Asking for help leaves the dialog open, since its monitor() returns 0 after F1.
    EXPECT_TRUE(wm_state.popups.contains(opened));
}

}  // namespace
