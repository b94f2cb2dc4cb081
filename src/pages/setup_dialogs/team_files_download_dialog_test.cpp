/*
 * These tests open the two download dialogs over a small league and drive them by button presses
 * and counted frames, reading results back as text and colours from the grid cells. The fixture
 * builds the database before a dialog exists and takes the dialog down before the database goes.
 * The service dialog is checked for its rows, for the pace of a run and for closing without an
 * owner callback. The FTP dialog is checked for its narrower table, a connection that fails and
 * the code its opener receives.
 */
#include "pages/setup_dialogs/team_files_download_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "ui/framework/dialog_test_support.h"
#include "ui/wm/grid.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/script.h"
#include "ui/wm/wm_manager.h"

namespace {

// The rows above the teams hold the status line, read at row 2, and the captions, read at row 4,
// so team i stands at row 5 + i.
constexpr int32_t FIRST_TEAM_ROW = 5;

// Shared with the plain function below, which cannot reach the fixture. SetUp() empties it so
// codes do not carry over between tests.
std::vector<int32_t> opener_heard;

int32_t opener(WM_SCREEN_OBJECT*, void*, int32_t code)
{
    opener_heard.push_back(code);
    return 0;
}

// Day comes first: on(12, 5, 2026) is 12 May 2026. A default CALENDAR_DATE stands for no file at
// all.
CALENDAR_DATE on(uint8_t day, uint8_t month, int16_t year)
{
    CALENDAR_DATE date;
    date.day = day;
    date.month = month;
    date.year = year;
    return date;
}

// A commissioner's game of three sending teams: one whose team file is of
// today, one whose file is older than the game date and one without a file,
// beside an all-star team that sends none. No server is reachable.
class TeamFilesDownloadDialog : public dialog_test::SKINNED_BENCH {
protected:
    void SetUp() override
    {
        SKINNED_BENCH::SetUp();
        opener_heard.clear();
        database = new DATABASE("Commissioner.lg");
        database->world = new WORLD(database);
        database->world->current_date = on(12, 5, 2026);
        auto* league = new LEAGUE();
        league->league_id = 1;
        league->name.set("Harbour League");
        league->abbr.set("HBL");
        database->world->leagues.add(league);
        struct TEAM_SEED {
            const char* city;
            CALENDAR_DATE file_date;
            bool all_star;
        } seeds[] = {
            {"Corran", on(12, 5, 2026), false},
            {"Ashford", on(11, 5, 2026), false},
            {"Brindle", CALENDAR_DATE(), false},
            {"All Stars", on(12, 5, 2026), true},
        };
        // The seeds are added out of alphabetical order, Corran before Ashford, so the expected
        // rows also prove that the table sorts its teams.
        for (const TEAM_SEED& seed : seeds) {
            TEAM* team = new TEAM(seed.city, seed.city, "Owls");
            team->league_id = 1;
            team->team_file_date = seed.file_date;
            team->allstar_team = seed.all_star ? 1 : 0;
            database->add_team(team);
        }
    }
    void TearDown() override
    {
        // A test may have closed the dialog already, so it is removed only while still listed as a
        // popup. This must come before the database is deleted, because the dialog was built on
        // that pointer.
        if (dialog && wm_state.popups.contains(dialog))
            wm_remove_popup(wm_areas[WM_AREA_CONTENT], dialog, true);
        delete database;
        SKINNED_BENCH::TearDown();
    }
    void open(TEAM_FILES_DOWNLOAD_DIALOG* made)
    {
        dialog = made;
        wm_add_popup(dialog, wm_areas[WM_AREA_CONTENT], false);
        dialog->show(true);
        frames(4);
    }
    // An empty string means either no script in that cell or a script without text, so a wrong
    // position shows up as a failed comparison and not as a crash.
    std::string cell(int32_t column, int32_t row) const
    {
        auto* script = dynamic_cast<WM_SCRIPT*>(
            dialog->table->get_cell_object(GRID_COLUMN{column}, GRID_ROW{row}));
        return script && script->get_text() ? script->get_text() : "";
    }
    uint32_t colour(int32_t column, int32_t row) const
    {
        auto* script = dynamic_cast<WM_SCRIPT*>(
            dialog->table->get_cell_object(GRID_COLUMN{column}, GRID_ROW{row}));
        return script ? script->text_colour : 0;
    }

    DATABASE* database = nullptr;
    TEAM_FILES_DOWNLOAD_DIALOG* dialog = nullptr;
};

TEST_F(TeamFilesDownloadDialog, TheServiceTableShowsEachSendingTeamAndItsFileDate)
{
    open(new SKARVET_DOWNLOAD_TEAM_FILES(nullptr, database, TEAM_FILES_INTERACTIVE));
    struct ROW {
        const char* team;
        const char* local;
        uint32_t date_colour;
        bool has_date;
    } expected[] = {
        {"Ashford Owls, HBL", "N/A", 0xFFFF0000u, true},
        {"Brindle Owls, HBL", "N/A", 0xFFFF0000u, false},
        {"Corran Owls, HBL", "N/A", 0xFF00FF00u, true},
    };
    // This asserts, where the others expect, because the loop below walks the three expected rows
    // and would mean little with a different row count.
    ASSERT_EQ(dialog->run.rows.size(), std::size(expected)) << "the all-star team sends no file";
    EXPECT_EQ(cell(2, 4), "Uploaded by");
    for (size_t i = 0; i < std::size(expected); ++i) {
        const int32_t row = FIRST_TEAM_ROW + int32_t(i);
        EXPECT_EQ(cell(0, row), expected[i].team);
        EXPECT_EQ(cell(3, row), expected[i].local) << expected[i].team;
        // Colours are alpha, red, green, blue: green when the file carries the game date of 12 May
        // 2026, red when it is a day older or missing.
        EXPECT_EQ(colour(6, row), expected[i].date_colour) << expected[i].team;
        // Only "None" is compared, so the test does not depend on how a real date is written.
        EXPECT_EQ(cell(6, row) == "None", !expected[i].has_date) << expected[i].team;
    }
    EXPECT_TRUE(dialog_test::snapshot("skarvet_download_team_files", dialog_test::rect_of(dialog)));
}

// Start shows the wait before the connection, then takes a team a frame;
// without the service every team is "Not found" and the run still ends.
TEST_F(TeamFilesDownloadDialog, StartWaitsAFrameThenTakesATeamAFrame)
{
    open(new SKARVET_DOWNLOAD_TEAM_FILES(nullptr, database, TEAM_FILES_INTERACTIVE));
    click_centre(dialog->find_button(554));
    bool waited = false;
    // The status is read before each frame advances, so the waiting text counts only if it was on
    // show while the run had not yet begun. Four frames are the limit.
    for (int frame = 0; frame < 4 && !dialog->run.running; ++frame) {
        waited = waited || cell(0, 2) == "Connecting to server...";
        frames(1);
    }
    EXPECT_TRUE(waited) << "the wait is shown before the connection";
    EXPECT_TRUE(dialog->run.running);
    std::vector<std::string> downloads;
    // Ten frames bound the wait, so a run that never ends fails the test and does not hang it. The
    // list is refilled each frame and ends with the final texts.
    for (int frame = 0; frame < 10 && dialog->run.running; ++frame) {
        frames(1);
        downloads.clear();
        for (int32_t row = 0; row < 3; ++row)
            downloads.push_back(cell(4, FIRST_TEAM_ROW + row));
    }
    EXPECT_EQ(downloads, (std::vector<std::string>{"Not found", "Not found", "Not found"}));
    EXPECT_EQ(cell(0, 2), "Download complete.");
    EXPECT_EQ(dialog->run.failed, 0) << "the counts are zeroed at the end";
}

TEST_F(TeamFilesDownloadDialog, TheFtpTableHasNoUploaderAndAFailedConnectionLeavesItIdle)
{
    open(new DOWNLOAD_LEAGUE_FILES(&opener, database, "FTP DOWNLOAD", "Help", 543, "Start Download", 535, "Cancel",
                                   536, TEAM_FILES_INTERACTIVE));
    // Without the uploader column the later columns move one to the left: the local date is column
    // 2 here and column 3 in the service table.
    EXPECT_EQ(cell(2, 4), "Local file date/time");
    EXPECT_EQ(cell(2, FIRST_TEAM_ROW), " ") << "an unset local date is blank here";
    EXPECT_TRUE(dialog_test::snapshot("download_league_files", dialog_test::rect_of(dialog)));
    press_dialog_button(dialog, "Start Download");
    frames(4);
    EXPECT_FALSE(dialog->run.running);
    EXPECT_EQ(dialog->run.result_code, -101) << "no server is set, so none is reached";
    press_dialog_button(dialog, "Cancel");
    frames(1);
    EXPECT_EQ(cell(0, 2), "Download canceled.");
    // The list must hold 536 and nothing else, so this also proves that the start code 535 was not
    // passed to the opener.
    EXPECT_EQ(opener_heard, std::vector<int32_t>{536}) << "the opener hears the cancel";
}

TEST_F(TeamFilesDownloadDialog, OpenedWithoutAnOpenerCloseCloses)
{
    open(new SKARVET_DOWNLOAD_TEAM_FILES(nullptr, database, TEAM_FILES_INTERACTIVE));
    press_dialog_button(dialog, "Close");
    EXPECT_FALSE(wm_state.popups.contains(dialog));
    // The dialog has left the popup list, so the pointer is dropped before TearDown() can use it.
    dialog = nullptr;
}

}  // namespace
