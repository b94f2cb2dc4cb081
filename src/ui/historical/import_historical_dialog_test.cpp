/*
 * Drives the import dialog on a widget bench: the fixture opens it on a fresh database, finds
 * controls by the text of their labels, then types, clicks and compares the database's import
 * options with what was entered. CALLER stands in for the code that owns the dialog's confirm and
 * cancel buttons, and its static pointer links the plain callback to the running test. A dialog
 * has to be closed through one of those buttons, or by TearDown, before the database it points to
 * is deleted. A refresh or a file choice replaces the grid a few frames later, so controls are
 * looked up again after each of them.
 */
#include "ui/historical/import_historical_dialog.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/historical/historical_import_settings.h"
#include "ui/app/app_settings.h"
#include "ui/framework/dialog_test_support.h"
#include "ui/framework/file_chooser.h"
#include "ui/help/help_page.h"
#include "ui/wm/button.h"
#include "ui/wm/check_box.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/grid.h"
#include "ui/wm/menu.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/script.h"
#include "ui/wm/text_edit.h"

namespace {

namespace fs = std::filesystem;
using wm_test::WM_TEST_BENCH;

// The two codes only have to differ, so that the recorded list tells which button was pressed.
constexpr int32_t CONFIRM_CODE = 74;
constexpr int32_t CANCEL_CODE = 70;

// The caller's side: it counts its two buttons and closes the dialog.
struct CALLER {
    // Null while no dialog is open. The pointer does not own the dialog; TearDown uses it to find
    // one that a test left open.
    IMPORT_HISTORICAL_DIALOG* dialog = nullptr;
    std::vector<int32_t> codes;

    // A plain function pointer carries no fixture, so the CALLER comes from the static current,
    // while the user data is the dialog itself.
    static int32_t callback(WM_SCREEN_OBJECT*, void* user, int32_t code)
    {
        auto* dialog = static_cast<IMPORT_HISTORICAL_DIALOG*>(user);
        CALLER* caller = current;
        // A call with no fixture running, or for a dialog other than the open one, records
        // nothing.
        if (caller == nullptr || dialog != caller->dialog)
            return 0;
        caller->codes.push_back(code);
        // Forgetting the dialog here keeps TearDown from removing it a second time and lets a test
        // see that the button arrived.
        caller->dialog = nullptr;
        return 4;
    }
    static CALLER* current;
};
CALLER* CALLER::current = nullptr;

// Owns the database and the temporary folders of one test and restores the global font size
// modifier, which would otherwise leak into later tests.
class ImportHistoricalDialog : public dialog_test::SKINNED_BENCH {
protected:
    void SetUp() override
    {
        SKINNED_BENCH::SetUp();
        saved_modifier = gs_font_size_modifier;
        for (const char* sub : {"user", "hist"})
            fs::create_directories(root / sub);
        set_macro("$MYUSERDATA", root / "user");
        database = new DATABASE("Historical");
        // The path is only taken when the folder exists, so the directories are created above
        // first.
        ASSERT_TRUE(database->historical_import.hist_folder.set_path_if_exists((root / "hist").c_str()));
        CALLER::current = &caller;
    }
    void TearDown() override
    {
        // A test that ended early can leave its dialog up. It has to go before the database,
        // because it keeps a pointer to it that it does not own.
        if (caller.dialog != nullptr)
            wm_remove_popup(wm_areas[WM_AREA_CONTENT], caller.dialog, true);
        caller.dialog = nullptr;
        CALLER::current = nullptr;
        delete database;
        gs_font_size_modifier = saved_modifier;
        SKINNED_BENCH::TearDown();
    }

    // The mode indexes both text tables, so it must be 0 to 2 and the tables must follow the order
    // league, player, team. The returned pointer is good until one of the caller's buttons closes
    // the dialog.
    IMPORT_HISTORICAL_DIALOG* open(int32_t mode)
    {
        static const char* const titles[] = {"HISTORICAL LEAGUE IMPORT OPTIONS", "HISTORICAL PLAYER IMPORT OPTIONS",
                                             "HISTORICAL TEAM IMPORT OPTIONS"};
        static const char* const confirms[] = {"Import League", "Import Player(s)", "Import Team"};
        caller.dialog = new IMPORT_HISTORICAL_DIALOG(database, mode, titles[mode], confirms[mode], CONFIRM_CODE,
                                                     "Cancel", CANCEL_CODE, &CALLER::callback);
        wm_add_popup(caller.dialog, wm_areas[WM_AREA_CONTENT], false);
        // A few frames let the popup be set up and drawn before a test looks for its controls.
        frames(4);
        return caller.dialog;
    }
    HISTORICAL_IMPORT_SETTINGS& options() const { return database->historical_import; }
    // Read anew on each call, since a rebuild replaces the grid; cells kept from before a rebuild
    // must not be used.
    WM_GRID* grid() const { return caller.dialog->options_grid; }

    // The text of a grid cell that is a label or a button, "" otherwise.
    static std::string text_of(WM_SCREEN_OBJECT* object)
    {
        // A null text is turned into an empty string here, because constructing a std::string from
        // null is undefined.
        if (auto* script = dynamic_cast<WM_SCRIPT*>(object))
            return script->get_text() ? script->get_text() : "";
        if (auto* button = dynamic_cast<WM_BUTTON*>(object))
            return button->get_text() ? button->get_text() : "";
        // A check box has its words in a label object of its own, so the search goes one level
        // down.
        if (auto* box = dynamic_cast<WM_CHECK_BOX*>(object))
            return box->label != nullptr ? text_of(box->label) : "";
        return "";
    }
    // The control right of the label, or the one-column cell with the text.
    WM_SCREEN_OBJECT* control(const char* label) const
    {
        // Searches row by row and returns the first match, or null when no row carries the text.
        // Tests rely on that null to show that a mode leaves a row out.
        for (int32_t r = 0; r < grid()->row_count; ++r) {
            WM_SCREEN_OBJECT* left = grid()->get_cell_object(GRID_COLUMN{0}, GRID_ROW{r});
            // A check box in the left column is itself the control, so it is tested before the
            // rule that the control stands to the right of its label.
            if (auto* box = dynamic_cast<WM_CHECK_BOX*>(left))
                if (text_of(box) == label)
                    return box;
            if (text_of(left) == label)
                return grid()->get_cell_object(GRID_COLUMN{1}, GRID_ROW{r});
            // Some check boxes stand in the second column, where their own label is the only text
            // to find them by.
            if (auto* box = dynamic_cast<WM_CHECK_BOX*>(grid()->get_cell_object(GRID_COLUMN{1}, GRID_ROW{r})))
                if (text_of(box) == label)
                    return box;
        }
        return nullptr;
    }
    // Holds one entry per grid row, empty where the left cell has no text, so that an index in the
    // result is also the row number.
    std::vector<std::string> left_texts() const
    {
        std::vector<std::string> found;
        for (int32_t r = 0; r < grid()->row_count; ++r)
            found.push_back(text_of(grid()->get_cell_object(GRID_COLUMN{0}, GRID_ROW{r})));
        return found;
    }
    // An object that is no list box, null included, gives an empty vector, so a missing control
    // shows up as a failed comparison and not as a crash.
    static std::vector<std::string> items_of(WM_SCREEN_OBJECT* object)
    {
        std::vector<std::string> found;
        auto* list = dynamic_cast<WM_LIST_BOX*>(object);
        for (int32_t i = 0; list != nullptr && i < list->popup->item_count; ++i)
            found.push_back(list->popup->get_item(i)->get_text());
        return found;
    }
    void write_file(const fs::path& path, const std::string& text)
    {
        // Binary mode writes the newlines exactly as the test spells them on every platform.
        std::ofstream out(path, std::ios::binary);
        out << text;
    }

    CALLER caller;
    DATABASE* database = nullptr;
    int32_t saved_modifier = 0;
};

// The three modes at the normal and the largest font size: the size grows
// by 40 pixels a step, and each mode shows its own rows.
TEST_F(ImportHistoricalDialog, ModesLookAsDesigned)
{
    static const char* const names[] = {"league", "player", "team"};
    // With 40 pixels a step, modifier 0 gives 640 x 600 and modifier 2 gives 720 x 680.
    for (int32_t m : {0, 2}) {
        gs_font_size_modifier = m;
        for (int32_t mode = 0; mode < 3; ++mode) {
            SCOPED_TRACE(std::string(names[mode]) + " m " + std::to_string(m));
            IMPORT_HISTORICAL_DIALOG* dialog = open(mode);
            EXPECT_EQ(dialog->width, 640 + 40 * m);
            EXPECT_EQ(dialog->height, 600 + 40 * m);
            EXPECT_EQ(dialog->dialog_id, IMPORT_HISTORICAL_DIALOG_ID);
            const std::string name =
                "import_historical_dialog_" + std::string(names[mode]) + "_m" + std::to_string(m);
            EXPECT_TRUE(dialog_test::snapshot(name.c_str(), dialog_test::rect_of(dialog)));
            // The dialog must not be touched after this press; the next round opens a new one.
            press_dialog_button(dialog, "Cancel");
            EXPECT_EQ(caller.dialog, nullptr);
        }
    }
    // Two font sizes times three modes make six cancels, and no other code may have been recorded.
    EXPECT_EQ(caller.codes, std::vector<int32_t>(6, CANCEL_CODE));

    // The loop ends with modifier 2, so the normal size is set again before the rows are read.
    gs_font_size_modifier = 0;
    open(HISTORICAL_OPTIONS_LEAGUE);
    std::vector<std::string> rows = left_texts();
    EXPECT_EQ(rows[0], "Historical League Import Options");
    EXPECT_EQ(rows[1], "Enter Season Year");
    EXPECT_EQ(rows[2], "NOTE: Pre-1901 leagues start with an inaugural draft.");
    EXPECT_NE(control("Use random players from all eras instead of actual rosters"), nullptr);
    EXPECT_NE(control("Import complete history"), nullptr);
    // These two rows belong to player mode and must be missing here.
    EXPECT_EQ(control("Import player(s) into draft pool"), nullptr);
    EXPECT_EQ(control("Enter Historical Player ID (i.e. kestra01):"), nullptr);
    EXPECT_EQ(items_of(control("Base Potential Ratings on...")),
              (std::vector<std::string>{"Career Totals", "Remaining Years of Career", "Peak Seasons of Career",
                                        "Remaining Peak Seasons"}));
    press_dialog_button(caller.dialog, "Import League");
    EXPECT_EQ(caller.codes.back(), CONFIRM_CODE);
}

// Every control writes its option at once; the year is held to the first
// season outside player mode, a threshold below 1 is 0.
TEST_F(ImportHistoricalDialog, ControlsWriteTheOptionsAsTheUserChangesThem)
{
    open(HISTORICAL_OPTIONS_LEAGUE);
    auto* year = dynamic_cast<WM_TEXT_EDIT*>(control("Enter Season Year"));
    ASSERT_NE(year, nullptr);
    // 1850 lies before the first season, so both the option and the text in the field become 1871.
    type_into(year, "1850");
    EXPECT_EQ(options().hist_year, 1871);
    EXPECT_STREQ(year->get_text(), "1871");
    // An unfinished year is left alone: the option keeps 1871 and the field keeps 192. If every
    // key were held to the first season, the 1 of 1927 would already turn into 1871 and the year
    // could not be typed.
    type_into(year, "192");
    EXPECT_EQ(options().hist_year, 1871);
    EXPECT_STREQ(year->get_text(), "192");
    type_into(year, "1927");
    EXPECT_EQ(options().hist_year, 1927);

    // The member pointers let one loop check each field against its own option. The two positive
    // values differ, so controls wired to each other's option would fail.
    const struct {
        const char* label;
        const char* typed;
        int32_t HISTORICAL_IMPORT_SETTINGS::*option;
        int32_t expected;
    } thresholds[] = {
        {"Adjust Hitters with fewer than X At-Bat", "0", &HISTORICAL_IMPORT_SETTINGS::hist_adjust_hitters_ab, 0},
        {"Weaken Hitters with fewer than X At-Bat", "-5", &HISTORICAL_IMPORT_SETTINGS::hist_weaken_hitters_ab, 0},
        {"Adjust Pitchers with fewer than X Innings", "25", &HISTORICAL_IMPORT_SETTINGS::hist_adjust_pitchers_ip, 25},
        {"Weaken Pitchers with fewer than X Innings", "7", &HISTORICAL_IMPORT_SETTINGS::hist_weaken_pitchers_ip, 7},
    };
    for (const auto& each : thresholds) {
        type_into(control(each.label), each.typed);
        EXPECT_EQ(options().*each.option, each.expected) << each.label;
    }

    const struct {
        const char* label;
        uint8_t HISTORICAL_IMPORT_SETTINGS::*option;
    } boxes[] = {
        {"Use random players from all eras instead of actual rosters", &HISTORICAL_IMPORT_SETTINGS::hist_all_eras},
        {"Keep selected season's statistics in player career stats",
         &HISTORICAL_IMPORT_SETTINGS::hist_keep_season_stats},
        {"Import complete history", &HISTORICAL_IMPORT_SETTINGS::hist_complete_history},
        {"Generate random L/R Splits", &HISTORICAL_IMPORT_SETTINGS::hist_random_splits},
    };
    for (const auto& each : boxes) {
        auto* box = dynamic_cast<WM_CHECK_BOX*>(control(each.label));
        ASSERT_NE(box, nullptr) << each.label;
        // The starting state is read and not assumed: a box that starts at 0 must end at 1 and the
        // other way round.
        const uint8_t before = options().*each.option;
        EXPECT_EQ(box->is_checked(), before != 0) << each.label;
        click_centre(box);
        frames(1);
        EXPECT_EQ(options().*each.option, before ? 0 : 1) << each.label;
    }

    // The stored value is the position of the item in its list. Remaining Peak Seasons is the
    // fourth potential item, which gives 3.
    choose_list_item(control("Base Current Ratings on..."), "Neutralized Stats");
    EXPECT_EQ(options().hist_neutralized, 1);
    choose_list_item(control("Base Potential Ratings on..."), "Remaining Peak Seasons");
    EXPECT_EQ(options().hist_potential_basis, 3);
    choose_list_item(control("Base Fielding Ratings on..."), "Entire Career");
    EXPECT_EQ(options().hist_fielding_basis, 2);
    choose_list_item(control("Base Pitcher Stamina on..."), "Imported Season");
    EXPECT_EQ(options().hist_stamina_basis, 0);

    // Cancelling leaves what was written.
    press_dialog_button(caller.dialog, "Cancel");
    EXPECT_EQ(options().hist_potential_basis, 3);

    // Player mode takes the year as typed, and the player id and draft pool.
    open(HISTORICAL_OPTIONS_PLAYER);
    // The same year that league mode raised to 1871 stays 1850 here.
    type_into(control("Enter Season Year"), "1850");
    EXPECT_EQ(options().hist_year, 1850);
    type_into(control("Enter Historical Player ID (i.e. kestra01):"), "ruthba01");
    EXPECT_STREQ(options().hist_player_id.c_str(), "ruthba01");
    click_centre(control("Import player(s) into draft pool"));
    frames(1);
    EXPECT_EQ(options().hist_into_draft_pool, 1);
    // F1 opens the dialog's help.
    const int32_t before = last_help_page_request.count;
    // The request record outlives a single test, so the count is compared with its value just
    // before the key.
    key(SDLK_F1);
    EXPECT_EQ(last_help_page_request.count, before + 1);
    EXPECT_EQ(last_help_page_request.mode, 1);
    EXPECT_EQ(last_help_page_request.topic, IMPORT_HISTORICAL_DIALOG_ID);
    EXPECT_EQ(last_help_page_request.owner, caller.dialog);
}

// Team mode lists the season's AL and NL clubs of Teams.csv; refreshing
// after a new year rebuilds the list and drops the choice.
TEST_F(ImportHistoricalDialog, TeamModeOffersTheSeasonsClubs)
{
    // The club's name is read from a column far to the right. After teamID, at index 2, the 37
    // commas and the one before the name move on by 38, which puts the name at index 40.
    const std::string filler(37, ',');
    write_file(root / "hist" / "Teams.csv",
               "yearID,lgID,teamID\n"
               "1927,AL,NYA" + filler + ",New York Yankees,\n"
               "1927,FL,XXX" + filler + ",Federal Club,\n"
               "1927,NL,PIT" + filler + ",Pittsburgh Pirates,\n"
               "1928,NL,BSN" + filler + ",Boston Braves,\n");
    // Set before the dialog opens, so that its first list is already the one of 1927. The FL row
    // falls out by its league and the 1928 row by its year.
    options().hist_year = 1927;
    open(HISTORICAL_OPTIONS_TEAM);
    // The label here is the refresh button in the left column; the list of clubs is the cell to
    // its right.
    WM_SCREEN_OBJECT* teams = control("Refresh Teams List");
    EXPECT_EQ(items_of(teams),
              (std::vector<std::string>{"Please select team", "1927 New York Yankees", "1927 Pittsburgh Pirates"}));
    EXPECT_EQ(caller.dialog->selected_team_id(), nullptr);
    choose_list_item(teams, "1927 Pittsburgh Pirates");
    ASSERT_NE(caller.dialog->selected_team_id(), nullptr);
    EXPECT_STREQ(caller.dialog->selected_team_id(), "PIT");
    EXPECT_NE(control("Normalize ratings against neutral era"), nullptr);

    // Typing the year does not reload the list; the button in row 2 does. The click only asks for
    // a rebuild, which a later monitor carries out, hence the frames and the new lookup in place
    // of the old teams pointer.
    type_into(control("Enter Season Year"), "1928");
    click_centre(grid()->get_cell_object(GRID_COLUMN{0}, GRID_ROW{2}));
    frames(2);
    EXPECT_EQ(items_of(control("Refresh Teams List")),
              (std::vector<std::string>{"Please select team", "1928 Boston Braves"}));
    EXPECT_EQ(caller.dialog->selected_team_id(), nullptr);

    // No Teams.csv: only the prompt, nothing to import.
    fs::remove(root / "hist" / "Teams.csv");
    click_centre(grid()->get_cell_object(GRID_COLUMN{0}, GRID_ROW{2}));
    frames(2);
    EXPECT_EQ(items_of(control("Refresh Teams List")), (std::vector<std::string>{"Please select team"}));
}

// Player mode: the list file comes from the file chooser; with one chosen
// the id and year rows go, cancelling the chooser clears it.
TEST_F(ImportHistoricalDialog, PlayerModeTakesAListFileFromTheChooser)
{
    // The list goes into the folder that $MYUSERDATA names.
    write_file(root / "user" / "players.txt", "ruthba01,1927\n");
    open(HISTORICAL_OPTIONS_PLAYER);
    const char* prompt = "OR select text file containing numerous entries (i.e. 'kestra01,1927')";
    ASSERT_EQ(text_of(control(prompt)), "Click here to select file.");
    click_centre(control(prompt));
    frames(2);
    SELECT_FILE_DIALOG* chooser = caller.dialog->file_dialog;
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(std::string(chooser->base_title.c_str()), "Locate the text file click on OK...");
    // The file as a click on its row leaves it.
    std::strcpy(chooser->file_name, "players.txt");
    chooser->selected_listed = true;
    // Setting the fields directly bypasses the click, so the OK button has to be brought up to
    // date by hand before it is pressed.
    chooser->update_positive_button();
    press_dialog_button(chooser, "OK");
    frames(2);
    // The dialog must drop its pointer when the chooser closes, or a later use would reach a
    // chooser that is gone.
    EXPECT_EQ(caller.dialog->file_dialog, nullptr);
    EXPECT_STREQ(caller.dialog->list_file_name.c_str(), "players.txt");
    EXPECT_EQ(text_of(control(prompt)), "players.txt");
    // Each line of the list file carries its own id and year, so the rows for a single player have
    // no use.
    EXPECT_EQ(control("Enter Season Year"), nullptr);
    EXPECT_EQ(control("Enter Historical Player ID (i.e. kestra01):"), nullptr);

    click_centre(control(prompt));
    frames(2);
    ASSERT_NE(caller.dialog->file_dialog, nullptr);
    // Cancel does not keep the earlier choice: the name becomes empty and the next rebuild brings
    // the single player rows back.
    press_dialog_button(caller.dialog->file_dialog, "Cancel");
    frames(2);
    EXPECT_EQ(caller.dialog->file_dialog, nullptr);
    EXPECT_TRUE(caller.dialog->list_file_name.is_empty());
    EXPECT_NE(control("Enter Season Year"), nullptr);
}

}  // namespace
