// The database information page: the record counts as the page filters
// them, the notes on the game's folders and files, the picture statistics
// of developers, and the play-time line that is rebuilt only on a change.

#include "pages/admin/database_info_page.h"
#include "pages/admin/storylines_list_dialog.h"
#include "pages/setup_dialogs/edit_profile_dialog.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "model/database/accounts_data.h"
#include "model/database/database.h"
#include "model/database/mysql_password_store.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/text/storyline_engine.h"
#include "model/world/geography.h"
#include "model/world/transfer_settings.h"
#include "model/world/world.h"
#include "platform/config_file.h"
#include "model/database/database_test_support.h"
#include "platform/folder.h"
#include "platform/log_file.h"
#include "platform/sys/speech.h"
#include "ui/app/app_framework.h"
#include "ui/app/usage_tracker.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/framework/file_chooser.h"
#include "ui/framework/message_box.h"
#include "ui/framework/text_box.h"
#include "ui/framework/text_entry_dialog.h"
#include "ui/framework/page_factory.h"
#include "ui/framework/page_link.h"
#include "ui/wm/screen_areas.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/menu.h"
#include "ui/wm/script.h"
#include "ui/wm/text_edit.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using content_page_test::CONTENT_PAGE_BENCH;

// The switches and counters the page reads, put back after each test.
struct SAVED_GLOBALS {
    // These initialisers run when the fixture object is built, which is before SetUp assigns the
    // test values. The copies therefore hold what the globals were before the test. A switch that
    // a test changes needs an entry here and a matching line in the destructor, or it carries over
    // into the next test.
    bool developer_tools = gs_developer_tools;
    bool trace_mode = gs_trace_mode;
    int32_t play_seconds = gs_total_play_seconds;
    bool idle = gs_user_idle;
    uint32_t minutes = usage_minutes;
    uint32_t sessions = usage_sessions;
    CALENDAR_DATE start = usage_start_date;
    // Runs when the fixture object is destroyed, after TearDown, and also when a failed ASSERT has
    // left the test body early. The speech engine and the trace stream are not covered here, so
    // the tests that replace those pointers put them back themselves.
    ~SAVED_GLOBALS()
    {
        gs_developer_tools = developer_tools;
        gs_trace_mode = trace_mode;
        gs_total_play_seconds = play_seconds;
        gs_user_idle = idle;
        usage_minutes = minutes;
        usage_sessions = sessions;
        usage_start_date = start;
    }
};

// True when the folder holds no entry at all.
bool fs_empty(const std::string& folder)
{
    // This overload reports errors by throwing, so a folder that does not exist fails the test
    // instead of counting as empty. That matters where the result is used to show that a refused
    // dump wrote no file.
    return std::filesystem::is_empty(folder);
}

// Base of the page's tests. SetUp gives the globals and the database known values, open() builds
// and shows the page through the page factory, and the other helpers turn the grid and the message
// boxes into plain strings to compare. Most tests then call handle_page() directly. The window
// manager does not act on the returned code in that case, so a test that gets
// WM_RESULT_REMOVE_POPUP removes the dialog itself when it needs it gone.
class DatabaseInfoPage : public CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        CONTENT_PAGE_BENCH::SetUp();
        register_database_info_page();
        gs_developer_tools = false;
        // Trace mode is switched off together with the developer tools, because either of them
        // adds the picture statistics to the grid and moves the play-time row down.
        gs_trace_mode = false;
        gs_user_idle = false;
        gs_total_play_seconds = 1;
        // 61 minutes and the 1 second set above make 61 * 60 + 1 = 3,661 seconds, shown as 1
        // hours, 1 minutes, 1 seconds. One value thus exercises the three parts of the play-time
        // text.
        usage_minutes = 61;
        usage_sessions = 12;
        usage_start_date.set_date(3, 2026, 14);
        database->league_name.set("Find");
        database->is_open = 1;
    }
    void TearDown() override
    {
        // An open game is saved when its database goes: this one is only
        // shown.
        database->is_open = 0;
        CONTENT_PAGE_BENCH::TearDown();
    }
    // The title and text of the box on top, which goes; empty without one.
    static std::string take_box()
    {
        // The cast gives null both when no popup is open and when the one on top is another kind
        // of dialog. An empty result therefore means that no message box is on top, not that the
        // screen has no popup. Such a dialog is left where it is.
        auto* box = dynamic_cast<MESSAGE_BOX*>(wm_topmost_shown_popup());
        if (!box)
            return "";
        // Title and text are joined with a bar, as in "Error!|The export failed.", and copied into
        // a string before the box is removed, because they are read from the box itself.
        std::string shown = std::string(box->get_title()) + "|" + (box->text_box ? box->text_box->get_text() : "");
        wm_remove_popup(wm_areas[WM_AREA_CONTENT], box, true);
        return shown;
    }
    static DATABASE_INFO_PAGE* pending_page()
    {
        // The slot keeps an untyped pointer, so it is first turned back into WM_PAGE_BASE and from
        // there checked with a dynamic cast. An empty slot or a page of another class gives null.
        auto* page = static_cast<WM_PAGE_BASE*>(wm_areas[WM_AREA_CONTENT]->pending_slot().user_data);
        return dynamic_cast<DATABASE_INFO_PAGE*>(page);
    }
    DATABASE_INFO_PAGE* open()
    {
        // The page is built by its id, the same road the program takes, so a missing registration
        // shows up here. An EXPECT is used because an ASSERT cannot return from a function that
        // has a result. When nothing was built the function returns null, and the callers assert
        // on that before they use the page.
        EXPECT_EQ(create_page_from_arguments(DATABASE_INFO_PAGE_ID, nullptr, 0), PAGE_CREATED);
        DATABASE_INFO_PAGE* page = pending_page();
        if (page)
            show(page);
        return page;
    }
    // The texts of column 0 (and of full-width rows), a row a line.
    static std::vector<std::string> first_column(const DATABASE_INFO_PAGE* page)
    {
        // Cells of a row are joined with bars, so the text before the first bar is column 0:
        // "Database Status: NOT Loaded||" becomes "Database Status: NOT Loaded". A row without a
        // bar is kept whole, since find() then gives npos and substr() takes everything.
        std::vector<std::string> lines;
        for (const std::string& row : rows_of(page->get_info_grid()))
            lines.push_back(row.substr(0, row.find('|')));
        return lines;
    }
    static std::string cell(const DATABASE_INFO_PAGE* page, int32_t column, int32_t row)
    {
        // The column comes before the row, in the helper as in the grid. An empty cell gives null,
        // both casts then give null as well, and the result is an empty string. An object that is
        // neither a label nor a button reads as empty too.
        const WM_SCREEN_OBJECT* object = page->get_info_grid()->get_cell_object(GRID_COLUMN{column}, GRID_ROW{row});
        const auto* label = dynamic_cast<const WM_SCRIPT*>(object);
        const auto* button = dynamic_cast<const WM_BUTTON*>(object);
        return label ? label->get_text() : button ? button->get_text() : "";
    }
    // A folder path set as written: the page shows paths, and a golden must
    // not depend on where the tests run.
    static FOLDER* named_folder(const char* path)
    {
        // The path is written straight into the buffer instead of through set_path_if_exists(), so
        // the folder need not exist on the machine that runs the test. A path longer than the
        // buffer is cut. The callers hand the new object to the database and do not delete it
        // themselves.
        auto* folder = new FOLDER;
        std::snprintf(folder->path, sizeof folder->path, "%s", path);
        return folder;
    }
    // A real folder below the test's temporary folder, emptied first.
    static std::string fresh_folder(const char* name)
    {
        // The folder is removed and made again, so files of an earlier run cannot influence the
        // result. Removing a folder that is not there is no error. Asking twice for the same name
        // within a test empties the folder again, so the returned path should be kept.
        const std::filesystem::path path = std::filesystem::path(::testing::TempDir()) / "database_info_page" / name;
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
        return path.string();
    }
    SAVED_GLOBALS saved;
};

// Builds the page on two roads, first from a link that has just an id and then through the factory
// without arguments, and finally lets the page write its own link.
TEST_F(DatabaseInfoPage, ItsIdBuildsThePageFromALinkAndWithoutArgumentsAndItsLinkHoldsNothing)
{
    PAGE_LINK link;
    link.page_id = DATABASE_INFO_PAGE_ID;
    ASSERT_TRUE(link.create_page());
    EXPECT_NE(pending_page(), nullptr);
    // The page made from the link still waits in the pending slot. It is removed so that
    // pending_page() inside open() can only find the page built there.
    wm_clear_page_slot(true, &wm_areas[WM_AREA_CONTENT]->pending_slot());
    DATABASE_INFO_PAGE* page = open();
    ASSERT_NE(page, nullptr);
    PAGE_LINK written;
    written.page_id = DATABASE_INFO_PAGE_ID;
    ASSERT_TRUE(page->write_to_page_link(&written));
    // The id was set by the caller before the page wrote its part, so a size of 0 shows that the
    // page added no values and that the id is not counted among them.
    EXPECT_EQ(written.size(), 0);
}

// The whole view of a developer: counts, the game's folders with their
// "..." buttons, the picture statistics and the play time.
TEST_F(DatabaseInfoPage, ShowsTheGamesFiguresFoldersPicturesAndPlayTime)
{
    gs_developer_tools = true;
    // The folder is given with a slash at its end and the page is expected to show it without one.
    // The folder does not exist, which is also why the note on the text file below has to say that
    // there is no game specific one.
    database->league_folder = named_folder("/home/ada/DUVA/saved_games/Find.lg/");
    // The array follows the order of the database's slots: database, jerseys, ball caps, logos,
    // photos. The page lists them differently, with photos in row 9, logos in row 10, ball caps in
    // row 11 and jerseys in row 12. Each path names its kind, so a mixed-up slot shows up as a
    // wrong path.
    const char* custom[DATABASE_CUSTOM_FOLDERS] = {"/home/ada/duva_data/database", "/home/ada/duva_data/jerseys",
                                                   "/home/ada/duva_data/ballcaps", "/home/ada/duva_data/logos",
                                                   "/home/ada/duva_data/photos"};
    for (int32_t i = 0; i < DATABASE_CUSTOM_FOLDERS; ++i)
        database->custom_folders[i] = named_folder(custom[i]);
    // Source 3 is counted as 'FaceGen fictional' and source 1 as 'photo file'. With these two of
    // the five counted players set, 5 - 2 = 3 are left for the row of records without a source.
    static_cast<PLAYER*>(database->players.data[0])->picture_source = 3;
    static_cast<PLAYER*>(database->players.data[1])->picture_source = 1;

    DATABASE_INFO_PAGE* page = open();
    ASSERT_NE(page, nullptr);
    wm_test::WM_TEST_BENCH::frame();

    const std::vector<std::string> column = first_column(page);
    // The checks below read up to index 21, so at least 22 rows are needed. An ASSERT stops the
    // test here instead of letting it read past the end of the vector.
    ASSERT_GE(column.size(), 22u);
    EXPECT_EQ(column[0], "DETAILED INFO ABOUT THE CURRENTLY LOADED GAME");
    EXPECT_EQ(column[1], "Database Status: LOADED");
    EXPECT_EQ(cell(page, 1, 2), "Path to game folder: /home/ada/DUVA/saved_games/Find.lg");
    EXPECT_EQ(cell(page, 1, 3), "This games uses the custom database folder /home/ada/duva_data/database");
    EXPECT_EQ(cell(page, 1, 9), "This games uses the custom photo folder /home/ada/duva_data/photos");
    EXPECT_EQ(cell(page, 1, 10), "This games uses the custom logo folder /home/ada/duva_data/logos");
    EXPECT_EQ(cell(page, 1, 11), "This games uses the custom ball caps folder /home/ada/duva_data/ballcaps");
    EXPECT_EQ(cell(page, 1, 12), "This games uses the custom jerseys folder /home/ada/duva_data/jerseys");
    EXPECT_EQ(cell(page, 1, 6), "There is no game specific text file /home/ada/DUVA/saved_games/Find.lg/text/english.xml, "
                                "so this league uses the global text file.");
    // The "..." buttons beside the five custom folders, in their rows.
    for (int32_t row : {3, 9, 10, 11, 12})
        EXPECT_EQ(cell(page, 2, row), "...") << row;
    // Row 4 holds the note on an injury table, not a custom folder, so its last column has to stay
    // without a button.
    EXPECT_EQ(cell(page, 2, 4), "");
    // Five players are not deleted (the hidden one is); two carry a source.
    EXPECT_EQ(column[14], "Player records with FaceGen data: 0");
    EXPECT_EQ(column[15], "Player records without FaceGen data: 5");
    EXPECT_EQ(column[16], "Player records where picture source is not set: 3");
    EXPECT_EQ(column[17], "Player records where picture source is set to 'photo file': 1");
    EXPECT_EQ(column[19], "Player records where picture source is set to 'FaceGen fictional': 1");
    // The line is checked in two pieces, its start and the part from "you started" on. The date
    // between them is left out here; its wording is compared in the test of the play-time text.
    EXPECT_EQ(column[21].rfind("Since ", 0), 0u) << column[21];
    EXPECT_NE(column[21].find("you started DUVA 12 times and played 1 hours, 1 minutes, 1 seconds"), std::string::npos)
        << column[21];
}

// Adds a deleted coach and a deleted league to the game and compares the ten count rows. The coach
// has to raise his count, because the page takes that list's full length, while the league must
// not, because leagues are filtered by their deleted flag.
TEST_F(DatabaseInfoPage, CountsLeaguesTeamsAndPlayersInUseButEveryCoachManagerAndPark)
{
    database->coaches.add(new COACH());
    static_cast<PERSON*>(database->coaches.data[database->coaches.count - 1])->deleted = 1;
    auto* league = new LEAGUE();
    league->league_id = 2;
    league->deleted = 1;
    database->world->leagues.add(league);
    DATABASE_INFO_PAGE* page = open();
    ASSERT_NE(page, nullptr);
    const std::vector<std::string> column = first_column(page);
    ASSERT_GE(column.size(), 14u);
    // The number of managers is read from the database rather than written down, so the test does
    // not depend on how many the base fixture creates.
    const std::string managers = "Number of Human Managers: " + std::to_string(database->human_managers.count);
    const std::vector<std::string> expected = {"Number of Leagues: 1",
                                               // neither the all-star club nor the deleted one
                                               "Number of Teams: 2",
                                               // neither the hidden player nor the deleted one
                                               "Number of Players: 4",
                                               // the deleted coach too
                                               "Number of Coaches: 4",
                                               managers,
                                               "Number of Nations: 1",
                                               "Number of States: 0",
                                               "Number of Cities: 0",
                                               "Number of Ballparks: 0",
                                               "Number of Scheduled Games: 0"};
    // The end of the range is exclusive: rows 3 to 12 are compared, ten counts in the order in
    // which the page lists them. Comparing them as one vector also fails when two rows change
    // places.
    EXPECT_EQ(std::vector<std::string>(column.begin() + 3, column.begin() + 13), expected);
    // Without developer tools or trace mode the play time takes row 14.
    ASSERT_EQ(column.size(), 15u);
    // The same object is compared, not the same text. The label that the page updates while it is
    // shown must be the very one lying in the grid, or the visible line would stand still. Row 14
    // is the last of the 15 rows.
    EXPECT_EQ(page->get_play_time_label(),
              page->get_info_grid()->get_cell_object(GRID_COLUMN{0}, GRID_ROW{14}));
}

// The game gets a folder but is marked as not open. The grid then has to stop after four rows
// although a path would be at hand, and the play-time text must not be built even after a frame
// has polled the page.
TEST_F(DatabaseInfoPage, WithoutALoadedGameShowsOnlyTheStatusAndLeavesThePlayTimeEmpty)
{
    database->is_open = 0;
    database->league_folder = named_folder("/home/ada/DUVA/saved_games/Find.lg");
    DATABASE_INFO_PAGE* page = open();
    ASSERT_NE(page, nullptr);
    wm_test::WM_TEST_BENCH::frame();
    const std::vector<std::string> rows = rows_of(page->get_info_grid());
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[1], "Database Status: NOT Loaded||");
    EXPECT_EQ(rows[3], "");
    EXPECT_EQ(page->get_play_time_rebuilds(), 0);
}

// Calls the text function directly with a table of totals, so the wording can be checked without a
// page or a running clock.
TEST_F(DatabaseInfoPage, PlayTimeNamesOnlyTheNonZeroHoursAndMinutesAndThePause)
{
    CALENDAR_DATE start;
    start.set_date(3, 2026, 14);
    // The expected start is made with the same date function and style 2, so this test fixes the
    // sentence around the date and not the date's own format.
    const std::string since = std::string("Since ") + get_date_text(start, 2) + ", you started DUVA 7 times and played ";
    struct CASE {
        int64_t seconds;
        bool idle;
        const char* played;
    };
    // Hours and minutes are left out when they are zero, while the seconds are named even then:
    // 3600 gives "1 hours, 0 seconds". Hours are not turned into days: 90061 = 25 * 3600 + 1 * 60
    // + 1 and reads as 25 hours, 1 minutes, 1 seconds. The negative total is treated like 0.
    const CASE cases[] = {
        {0, false, "0 seconds"},
        {59, false, "59 seconds"},
        {60, false, "1 minutes, 0 seconds"},
        {3600, false, "1 hours, 0 seconds"},
        {3661, false, "1 hours, 1 minutes, 1 seconds"},
        {90061, true, "25 hours, 1 minutes, 1 seconds (timer paused due to inactivity)"},
        {-5, false, "0 seconds"},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(database_info_play_time_text(start, 7, c.seconds, c.idle), since + c.played) << c.seconds;
}

// Counts how often the page rebuilt its text over several frames. A frame polls the page, and the
// page compares the current seconds and idle flag with the ones it showed last, so an unchanged
// frame must leave the counter alone.
TEST_F(DatabaseInfoPage, PlayTimeIsRebuiltOnlyWhenTheSecondsOrTheIdleFlagChange)
{
    // With no stored minutes the shown total is the running counter alone, which lets the test
    // step from 59 to 60 seconds by setting one variable.
    usage_minutes = 0;
    gs_total_play_seconds = 59;
    DATABASE_INFO_PAGE* page = open();
    ASSERT_NE(page, nullptr);
    const WM_SCRIPT* label = page->get_play_time_label();
    ASSERT_NE(label, nullptr);
    EXPECT_NE(std::string(label->get_text()).find("played 59 seconds"), std::string::npos) << label->get_text();
    // The text was already built when the page was shown, so the checks below count from this
    // value and not from zero.
    const int32_t rebuilds = page->get_play_time_rebuilds();
    wm_test::WM_TEST_BENCH::frame();
    wm_test::WM_TEST_BENCH::frame();
    EXPECT_EQ(page->get_play_time_rebuilds(), rebuilds);

    gs_total_play_seconds = 60;
    wm_test::WM_TEST_BENCH::frame();
    EXPECT_EQ(page->get_play_time_rebuilds(), rebuilds + 1);
    EXPECT_NE(std::string(label->get_text()).find("played 1 minutes, 0 seconds"), std::string::npos);

    // Two frames follow the change but just one more rebuild is expected: the first frame takes
    // over the idle flag and the second finds nothing new. The total is 2 above the start, one for
    // the seconds and one for the flag.
    gs_user_idle = true;
    wm_test::WM_TEST_BENCH::frame();
    wm_test::WM_TEST_BENCH::frame();
    EXPECT_EQ(page->get_play_time_rebuilds(), rebuilds + 2);
    EXPECT_NE(std::string(label->get_text()).find(" (timer paused due to inactivity)"), std::string::npos);
}

// Where each injury table is read from: the game folder first, then the
// custom database folder, then the installed one.
TEST_F(DatabaseInfoPage, InjuriesNotesNameTheFolderTheTableIsReadFrom)
{
    const std::string game = fresh_folder("game");
    const std::string custom = fresh_folder("custom");
    database->league_folder = new FOLDER;
    ASSERT_TRUE(database->league_folder->set_path_if_exists(game.c_str()));
    // Slot 0 is the custom database folder, the one in which the injury tables are looked for.
    // Both folders must exist on disk, because set_path_if_exists() is asserted to succeed.
    database->custom_folders[0] = new FOLDER;
    ASSERT_TRUE(database->custom_folders[0]->set_path_if_exists(custom.c_str()));
    struct CASE {
        const char* file;
        const char* folder;  // where the file lies, or null
        const char* note;
    };
    // The two tables have their notes written separately and the wording differs slightly: one
    // says "in database folder", the other "in the database folder". The texts are compared letter
    // by letter, so such differences have to be kept. Entries 0 and 5 are used again for the page
    // and the ignored folder below.
    const CASE cases[] = {
        {"injuries.txt", "game",
         "The game folder contains a file injuries.txt which will be used instead of the global file in database "
         "folder."},
        {"injuries.txt", "custom",
         "The game folder does not contain a file injuries.txt, so the file will be loaded from the custom "
         "database folder."},
        {"injuries.txt", nullptr,
         "The game folder does not contain a file injuries.txt, so the file will be loaded from the database "
         "folder."},
        {"off_field_injuries.txt", "game",
         "The game folder contains a file off_field_injuries.txt which will be used instead of the global file in "
         "the database folder."},
        {"off_field_injuries.txt", "custom",
         "The game folder does not contain a file off_field_injuries.txt, so the file will be loaded from the "
         "custom database folder."},
        {"off_field_injuries.txt", nullptr,
         "The game folder does not contain a file off_field_injuries.txt, so the file will be loaded from the "
         "database folder."},
    };
    for (const CASE& c : cases) {
        // The file is taken out of both folders before a case puts it into at most one of them.
        // Otherwise the copy from the "game" case would still win in the "custom" case that
        // follows.
        std::filesystem::remove(std::filesystem::path(game) / c.file);
        std::filesystem::remove(std::filesystem::path(custom) / c.file);
        if (c.folder)
            std::ofstream(std::filesystem::path(std::string(c.folder) == "game" ? game : custom) / c.file) << "x\n";
        // The stream above is a temporary object that ends with its statement, so the file is
        // written and closed before the note is asked for.
        EXPECT_EQ(database_info_injuries_note(*database, c.file), c.note) << c.file << " " << (c.folder ? c.folder : "");
    }
    // On the page: injuries.txt in the game folder, the other table nowhere.
    std::ofstream(std::filesystem::path(game) / "injuries.txt") << "x\n";
    std::filesystem::remove(std::filesystem::path(game) / "off_field_injuries.txt");
    std::filesystem::remove(std::filesystem::path(custom) / "off_field_injuries.txt");
    DATABASE_INFO_PAGE* page = open();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(cell(page, 1, 4), cases[0].note);
    EXPECT_EQ(cell(page, 1, 5), cases[5].note);
    // A custom folder of an online league's download is not used, nor named.
    database->custom_folders_ignored = 1;
    // The file now lies in the custom folder, which would normally give the note of entry 4. With
    // the ignore flag set the folder is passed over and the note names the installed database
    // folder, entry 5.
    std::ofstream(std::filesystem::path(custom) / "off_field_injuries.txt") << "x\n";
    EXPECT_EQ(database_info_injuries_note(*database, "off_field_injuries.txt"), cases[5].note);
}

}  // namespace

namespace {

// Who is offered the Tools menu: every manager of a loaded game, in an
// online league only the commissioner.
TEST_F(DatabaseInfoPage, TheToolsMenuIsOfferedForALoadedGameAndOnlineOnlyToTheCommissioner)
{
    auto* manager = new HUMAN_MANAGER();
    database->add_human_manager(manager);
    struct CASE {
        bool loaded;
        bool online;
        bool with_manager;
        bool commissioner;
        bool offered;
    };
    // The columns are loaded, online, with manager, commissioner and offered. Offline a missing
    // manager does not matter, as the first case shows. Online the rights have to come from an
    // active manager: without one the menu is refused, just as it is for a manager who is no
    // commissioner.
    const CASE cases[] = {
        {true, false, false, false, true},  {true, false, true, false, true},  {true, true, true, true, true},
        {true, true, true, false, false},   {true, true, false, false, false}, {false, false, false, false, false},
    };
    for (const CASE& c : cases) {
        database->is_open = c.loaded;
        database->world->settings.online_league_mode = c.online;
        database->active_human_manager = c.with_manager ? manager : nullptr;
        manager->set_commissioner_mode(c.commissioner);
        // The rule is checked twice, on the function itself and on the page it governs. The
        // switches are set before open(), because the menu is made or left out while the page is
        // built.
        EXPECT_EQ(database_info_tools_allowed(database), c.offered)
            << c.loaded << c.online << c.with_manager << c.commissioner;
        DATABASE_INFO_PAGE* page = open();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->get_tools_menu() != nullptr, c.offered)
            << c.loaded << c.online << c.with_manager << c.commissioner;
        // A tool's command sent around the hidden menu does nothing.
        if (!c.offered) {
            EXPECT_EQ(page->handle_page(nullptr, DATABASE_INFO_PURGE, 0), WM_RESULT_NONE);
        }
        EXPECT_EQ(wm_topmost_shown_popup(), nullptr);
        // The shown page is removed at the end of a round, so the next case starts with a page
        // built under its own switches.
        wm_clear_page_slot(true, &wm_areas[WM_AREA_CONTENT]->current_slot());
    }
    database->active_human_manager = nullptr;
    database->world->settings.online_league_mode = 0;
}

// The developers' commands, among them those that empty or rebuild the
// game, do nothing without the developer tools.
TEST_F(DatabaseInfoPage, DeveloperCommandsWithoutTheDeveloperToolsDoNothing)
{
    DATABASE_INFO_PAGE* page = open();
    ASSERT_NE(page, nullptr);
    const int32_t players = database->players.count;
    const int32_t scratch_tools_ok[] = {DATABASE_INFO_HISTORICAL_MODEL_SCRIPT_OK, DATABASE_INFO_DEFAULT_MODIFIERS_OK};
    // The list also holds answers such as 8, 76, 80 and 81, which normally come from the OK button
    // of a question. They are sent with no question open, because those codes start the work and
    // have to check the developer tools on their own. The numbers are those of the page's enums,
    // so a new developer command has to be added here by hand.
    for (int32_t code : {5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 26, 27, 29, 30, 31, 62, 63, 76,
                         scratch_tools_ok[0], scratch_tools_ok[1]}) {
        EXPECT_EQ(page->handle_page(nullptr, code, 0), WM_RESULT_NONE) << code;
        EXPECT_EQ(wm_topmost_shown_popup(), nullptr) << code;
    }
    EXPECT_EQ(database->players.count, players);
    // The topmost popup was checked after every code. This additionally makes sure that no box was
    // recorded at any time during the loop.
    EXPECT_TRUE(boxes.boxes.empty());
}

// With the developer tools the storylines list opens from the page, but only
// for a game whose storylines are on.
TEST_F(DatabaseInfoPage, TheStorylinesListOpensOnlyWhenStorylinesAreOn)
{
    gs_developer_tools = true;
    DATABASE_INFO_PAGE* page = open();
    ASSERT_NE(page, nullptr);
    database->storylines_enabled = 0;
    EXPECT_EQ(page->handle_page(nullptr, DATABASE_INFO_OPEN_STORYLINES, 0), WM_RESULT_NONE);
    // Reading the box also removes it. The dialog looked for after the next command would
    // otherwise not be the only popup on the screen.
    EXPECT_EQ(take_box(), "Attention|Storylines are not enabled for this database. Set storylines_enabled to 1 in "
                          "settings/db.cfg");
    database->storylines_enabled = 1;
    EXPECT_EQ(page->handle_page(nullptr, DATABASE_INFO_OPEN_STORYLINES, 0), WM_RESULT_NONE);
    EXPECT_NE(dynamic_cast<STORYLINES_LIST_DIALOG*>(wm_topmost_shown_popup()), nullptr);
    while (wm_topmost_shown_popup())
        wm_remove_popup(nullptr, wm_topmost_shown_popup(), true);
    gs_developer_tools = false;
}

// Tests the word on its own first and then once through the dialog, with an entry that nearly
// matches.
TEST_F(DatabaseInfoPage, OnlyTheWordPurgeItselfInAnyCaseStartsThePurge)
{
    struct CASE {
        const char* entered;
        bool purge;
    };
    // The word is compared as a whole without regard to case and without trimming, so a blank
    // before or after it already refuses the purge. Null is an allowed argument and counts as a
    // wrong word.
    const CASE cases[] = {{"purge", true},  {"PURGE", true},   {"PuRgE", true},  {"purge ", false},
                          {" purge", false}, {"purg", false},   {"purges", false}, {"", false},
                          {nullptr, false}};
    for (const CASE& c : cases)
        EXPECT_EQ(database_info_is_purge_word(c.entered), c.purge) << (c.entered ? c.entered : "(null)");

    // Through the page: the question opens, a word with a blank closes it
    // and the deleted records stay.
    DATABASE_INFO_PAGE* page = open();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->handle_page(nullptr, DATABASE_INFO_PURGE, 0), WM_RESULT_NONE);
    auto* dialog = dynamic_cast<ENTER_TEXT_DIALOG*>(wm_topmost_shown_popup());
    ASSERT_NE(dialog, nullptr);
    dialog->input->set_text("purge ");
    const int32_t players = database->players.count;
    // The page reads the entry from its own open dialog, which is why the text was set there and
    // not passed along. The result asks for the dialog to close whether or not the word was right,
    // so the unchanged player count below is what shows that nothing was purged.
    EXPECT_EQ(page->handle_page(nullptr, DATABASE_INFO_PURGE_OK, 0), WM_RESULT_REMOVE_POPUP);
    EXPECT_EQ(database->players.count, players);
    // A purge would be followed by a box with its outcome. The text dialog itself may still be on
    // top here, but as it is no MESSAGE_BOX take_box() gives an empty string for it.
    EXPECT_EQ(take_box(), "");
}

// The world data reload: "No" updates without adding and the box says so;
// the question's Cancel and the outcome's OK only close the box.
TEST_F(DatabaseInfoPage, TheWorldReloadAsksTwiceAndTellsWhetherMissingDataWasAdded)
{
    DATABASE_INFO_PAGE* page = open();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->handle_page(nullptr, DATABASE_INFO_RELOAD_WORLD, 0), WM_RESULT_NONE);
    ASSERT_NE(dynamic_cast<MESSAGE_BOX*>(wm_topmost_shown_popup()), nullptr);
    EXPECT_EQ(page->handle_page(nullptr, DATABASE_INFO_RELOAD_WORLD_ASK, 0), WM_RESULT_REMOVE_POPUP);
    EXPECT_EQ(page->handle_page(nullptr, DATABASE_INFO_RELOAD_WORLD_DONE, 0), WM_RESULT_REMOVE_POPUP);
    // This is the "No" of the second question: the reload runs at once and opens a box with its
    // outcome, while the returned code asks for the question to be closed. The outcome is
    // therefore the topmost popup right after this call.
    EXPECT_EQ(page->handle_page(nullptr, DATABASE_INFO_RELOAD_WORLD_UPDATE, 0), WM_RESULT_REMOVE_POPUP);
    auto* box = dynamic_cast<MESSAGE_BOX*>(wm_topmost_shown_popup());
    ASSERT_NE(box, nullptr);
    ASSERT_NE(box->text_box, nullptr);
    const std::string shown = box->text_box->get_text();
    // Either outcome, but never the note of added data after "No".
    EXPECT_TRUE(shown == "Success! The world data has been updated." || shown == "An error occurred.") << shown;
}

}  // namespace

namespace {

// A "..." button opens the chooser of its kind; "Select" makes the chosen
// folder the game's custom folder and rebuilds the view, "Cancel" rebuilds
// it too and keeps what was.
TEST_F(DatabaseInfoPage, TheFolderButtonsChooseTheGamesCustomFolders)
{
    // A game keeps custom folders inside its data folders: the custom data
    // folder is a scratch one here.
    SAVED_MACRO saved_custom_data{"$MYCUSTDATA"};
    const std::filesystem::path custom_data = make_scratch_test_folder("custom_data");
    FOLDER custom_data_folder;
    ASSERT_TRUE(custom_data_folder.set_path_if_exists(custom_data.c_str()));
    add_path_macro("$MYCUSTDATA", &custom_data_folder);
    const std::string chosen = (custom_data / "chosen_logos").string();
    // Both folders really exist. When the outside one is refused further down, the reason can only
    // be its place and not a missing path.
    std::filesystem::create_directories(chosen);
    // A folder outside them is refused, and the game keeps what it had.
    const std::string outside = fresh_folder("outside_logos");
    DATABASE_INFO_PAGE* page = open();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->handle_page(nullptr, DATABASE_INFO_CHOOSE_LOGOS_FOLDER, 0), WM_RESULT_NONE);
    auto* chooser = dynamic_cast<SELECT_FILE_DIALOG*>(wm_topmost_shown_popup());
    ASSERT_NE(chooser, nullptr);
    // Cancel gives the same result code as a choice does, because the view is rebuilt in both
    // cases. The slot still being null is what tells them apart.
    EXPECT_EQ(page->handle_page(nullptr, DATABASE_INFO_FOLDER_CHOOSER_CANCEL, 0),
              WM_RESULT_REBUILD_PAGES_DROP_POPUPS);
    EXPECT_EQ(database->custom_folders[DATABASE_CUSTOM_LOGOS_FOLDER], nullptr);

    EXPECT_EQ(page->handle_page(nullptr, DATABASE_INFO_CHOOSE_LOGOS_FOLDER, 0), WM_RESULT_NONE);
    // The chooser is fetched again after every opening. The pointer from the last round belongs to
    // a dialog that was already answered and must not be used any more.
    chooser = dynamic_cast<SELECT_FILE_DIALOG*>(wm_topmost_shown_popup());
    ASSERT_NE(chooser, nullptr);
    // Setting the chooser's current folder stands for the user browsing there. The page takes the
    // folder from the open dialog when "Select" arrives.
    ASSERT_TRUE(chooser->current_folder.set_path_if_exists(outside.c_str()));
    // A refused folder also returns the rebuild code, so the code alone does not show whether the
    // choice was taken. The check of the slot on the next line is the one that matters.
    EXPECT_EQ(page->handle_page(nullptr, DATABASE_INFO_SELECT_LOGOS_FOLDER, 0), WM_RESULT_REBUILD_PAGES_DROP_POPUPS);
    EXPECT_EQ(database->custom_folders[DATABASE_CUSTOM_LOGOS_FOLDER], nullptr);

    EXPECT_EQ(page->handle_page(nullptr, DATABASE_INFO_CHOOSE_LOGOS_FOLDER, 0), WM_RESULT_NONE);
    chooser = dynamic_cast<SELECT_FILE_DIALOG*>(wm_topmost_shown_popup());
    ASSERT_NE(chooser, nullptr);
    ASSERT_TRUE(chooser->current_folder.set_path_if_exists(chosen.c_str()));
    EXPECT_EQ(page->handle_page(nullptr, DATABASE_INFO_SELECT_LOGOS_FOLDER, 0), WM_RESULT_REBUILD_PAGES_DROP_POPUPS);
    // The logos' slot is the one the world file stores them in (the
    // setup page's source view reads the same slot).
    ASSERT_NE(database->custom_folders[DATABASE_CUSTOM_LOGOS_FOLDER], nullptr);
    EXPECT_EQ(DATABASE_CUSTOM_LOGOS_FOLDER, 3);
    EXPECT_EQ(std::filesystem::path(database->custom_folders[DATABASE_CUSTOM_LOGOS_FOLDER]->path),
              std::filesystem::path(chosen));
    // The other four kinds must stay unset: a "Select" code that wrote into the wrong slot would
    // be seen here.
    for (int32_t i : {0, 1, 2, 4})
        EXPECT_EQ(database->custom_folders[i], nullptr) << i;
    std::error_code ignored;
    // With an error code passed in, a folder that cannot be deleted does not throw, so tidying up
    // cannot fail a test whose checks have passed.
    std::filesystem::remove_all(custom_data, ignored);
}

}  // namespace

namespace {

// The dumps ask for the commissioner password only in an online league
// whose password is set and was not entered in this run.
TEST_F(DatabaseInfoPage, DumpsAreLockedOnlyOnlineBehindASetPasswordNotYetEntered)
{
    WORLD* world = database->world;
    ASSERT_TRUE(world->set_commish_password("s3cret"));
    struct CASE {
        bool online;
        bool logged_in;
        bool password;
        bool locked;
    };
    // The columns are online, logged in, password set and locked. Just the combination online, not
    // logged in and password set locks the dumps. The case without a password has to stay last,
    // because the loop clears the password for it and does not set it again.
    const CASE cases[] = {{false, false, true, false},
                          {true, false, true, true},
                          {true, true, true, false},
                          {true, false, false, false}};
    for (const CASE& c : cases) {
        world->settings.online_league_mode = c.online;
        if (!c.password) {
            ASSERT_TRUE(world->set_commish_password(nullptr));
        }
        world->commissioner_logged_in = c.logged_in;
        EXPECT_EQ(database_info_commands_locked(database), c.locked) << c.online << c.logged_in << c.password;
    }
    world->settings.online_league_mode = 0;
}

// A wrong password dumps nothing and says so without the typed text; a
// dump the engine cannot write whole is reported as failed, not written.
TEST_F(DatabaseInfoPage, AWrongPasswordDumpsNothingAndAFailedDumpIsNoSuccess)
{
    const std::string folder = fresh_folder("import_export");
    database->import_export_folder = new FOLDER;
    ASSERT_TRUE(database->import_export_folder->set_path_if_exists(folder.c_str()));
    WORLD* world = database->world;
    ASSERT_TRUE(world->set_commish_password("s3cret"));
    world->commissioner_logged_in = 0;
    world->settings.online_league_mode = 1;
    // The commissioner himself is at the keyboard.
    auto* manager = new HUMAN_MANAGER();
    database->add_human_manager(manager);
    manager->set_commissioner_mode(true);
    database->active_human_manager = manager;

    DATABASE_INFO_PAGE* page = open();
    ASSERT_NE(page, nullptr);
    // The league is locked, so the plain dump command must not dump but open the password dialog,
    // which has a single field.
    EXPECT_EQ(page->handle_page(nullptr, DATABASE_INFO_DUMP_CSV, 0), WM_RESULT_NONE);
    auto* dialog = dynamic_cast<ENTER_MULTI_TEXT_DIALOG*>(wm_topmost_shown_popup());
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(dialog->fields.count, 1);
    auto* field = static_cast<MULTI_TEXT_FIELD*>(dialog->fields.data[0]);
    ASSERT_NE(field->edit, nullptr);
    field->edit->set_text("wrong-guess");
    // Despite its name this code proves nothing about the password. It is the answer of the
    // password dialog, and the page compares the typed text itself before it dumps. Sending it
    // with a wrong entry therefore has to end in the error box.
    EXPECT_EQ(page->handle_page(nullptr, DATABASE_INFO_DUMP_CSV_UNLOCKED, 0), WM_RESULT_REMOVE_POPUP);
    const std::string refused = take_box();
    EXPECT_EQ(refused, "Error!|Wrong commish password entered!");
    // Three traces of a dump or a login are ruled out: no file in the export folder, no login flag
    // in the world and, further down, no typed text in a recorded box.
    EXPECT_TRUE(fs_empty(folder));
    EXPECT_FALSE(world->commissioner_logged_in);

    // Unlocked, the dump runs; this game has no settings folder for the
    // dump's profile, so the engine cannot write it and the box says so.
    world->settings.online_league_mode = 0;
    // Outside online mode the same command skips the password and runs at once. The box with the
    // failure is then the first popup to appear.
    EXPECT_EQ(page->handle_page(nullptr, DATABASE_INFO_DUMP_CSV, 0), WM_RESULT_NONE);
    EXPECT_EQ(take_box(), "Error!|The export failed.");
    EXPECT_EQ(refused.find("wrong-guess"), std::string::npos);
    // Looks through the boxes recorded during the whole test, not just the last one, since an
    // entry shown in passing would also give the password away.
    for (const auto& box : boxes.boxes)
        EXPECT_EQ(box.text.find("wrong-guess"), std::string::npos);
    database->active_human_manager = nullptr;
}

}  // namespace

namespace {

// Configuring a dump writes its default settings only for a game without
// them, then opens the editor on them; "Cancel" leaves the file alone.
TEST_F(DatabaseInfoPage, ConfiguringADumpWritesItsDefaultsOnlyWhenMissingAndOpensTheEditor)
{
    const std::string settings = fresh_folder("settings");
    database->settings_folder = new FOLDER;
    ASSERT_TRUE(database->settings_folder->set_path_if_exists(settings.c_str()));
    // The settings of a dump are a file of their own per kind in the game's settings folder. This
    // test uses the one for CSV and expects the one for MySQL not to appear.
    const std::filesystem::path csv = std::filesystem::path(settings) / "db_dump_standard_csv.cfg";
    DATABASE_INFO_PAGE* page = open();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->handle_page(nullptr, DATABASE_INFO_CONFIGURE_CSV, 0), WM_RESULT_NONE);
    EXPECT_TRUE(std::filesystem::exists(csv));
    ASSERT_NE(dynamic_cast<EDIT_PROFILE_DIALOG*>(wm_topmost_shown_popup()), nullptr);
    // Time and size are noted after the defaults were written and before the editor is cancelled.
    // Both are compared later, because writing the same defaults again would leave the size as it
    // is and be seen in the time alone.
    const auto written = std::filesystem::last_write_time(csv);
    const auto size = std::filesystem::file_size(csv);
    // The page merely asks for the editor to be removed. As the window manager is not involved in
    // this direct call, the next line does it, and the second opening can then be told from the
    // first.
    EXPECT_EQ(page->handle_page(nullptr, EDIT_PROFILE_CODE_CANCEL, 0), WM_RESULT_REMOVE_POPUP);
    wm_remove_popup(wm_areas[WM_AREA_CONTENT], wm_topmost_shown_popup(), true);

    // Present settings are edited as they are, not reset.
    EXPECT_EQ(page->handle_page(nullptr, DATABASE_INFO_CONFIGURE_CSV, 0), WM_RESULT_NONE);
    ASSERT_NE(dynamic_cast<EDIT_PROFILE_DIALOG*>(wm_topmost_shown_popup()), nullptr);
    EXPECT_EQ(std::filesystem::last_write_time(csv), written);
    EXPECT_EQ(std::filesystem::file_size(csv), size);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(settings) / "db_dump_standard_mysql.cfg"));
    EXPECT_EQ(page->handle_page(nullptr, EDIT_PROFILE_CODE_CANCEL, 0), WM_RESULT_REMOVE_POPUP);
}

}  // namespace

namespace {

// The box after a MySQL export follows the engine's flag and counts.
TEST(DatabaseInfoMysqlOutcome, NamesTheFailedConnectionTheEmptyRunAndTheCounts)
{
    struct CASE {
        bool could_not_connect;
        int32_t succeeded;
        int32_t failed;
        const char* title;
        const char* text;
    };
    // The cases follow the order in which the outcome is decided. A failed connection comes first
    // and ignores the counts, even with 3 failed statements. Then no success at all counts as a
    // failed export, although the title stays the ordinary one. What remains is a completed
    // export, worded with or without errors: 40 and 2 give both numbers, 1250 and 0 say that no
    // errors occurred.
    const CASE cases[] = {
        {true, 0, 3, "Export to MySQL Failed",
         "The export to the MySQL database failed. DUVA could not connect to the database."},
        {false, 0, 7, "Export to MySQL",
         "The export to the MySQL database failed. No SQL commands could be executed. Please check the log file for "
         "further information (see preferences dialog/troubleshooting)."},
        {false, 1250, 0, "Export to MySQL",
         "The export to the MySQL database is completed. 1250 SQL commands were successful and no errors occurred."},
        {false, 40, 2, "Export to MySQL",
         "The export to the MySQL database is completed. 40 SQL commands were successful, but 2 SQL commands failed. "
         "Please check the log file for further information (see preferences dialog/troubleshooting)."},
    };
    for (const CASE& c : cases) {
        const DATABASE_INFO_MYSQL_OUTCOME outcome =
            database_info_mysql_outcome(c.could_not_connect, c.succeeded, c.failed);
        EXPECT_STREQ(outcome.title, c.title) << c.succeeded;
        EXPECT_EQ(outcome.text, c.text) << c.succeeded;
    }
}

// A game with the folders the export and the settings need, the installed
// keys for the account file and a per-user folder for the password.
class DatabaseInfoMysqlExport : public DatabaseInfoPage {
protected:
    void SetUp() override
    {
        DatabaseInfoPage::SetUp();
        const std::string app = fresh_folder("app");
        const char* test_data = std::getenv("DUVA_TESTDATA");
        // A fatal failure in SetUp makes GoogleTest skip the test body, so a missing environment
        // variable is reported here and the tests do not run on half a setup.
        ASSERT_NE(test_data, nullptr);
        // copy_file() throws when the target already exists. It can be called without an option
        // because fresh_folder() has just emptied the folder.
        std::filesystem::copy_file(std::filesystem::path(test_data) / ".." / ".." / "data" / "program_keys.cfg",
                                   std::filesystem::path(app) / "program_keys.cfg");
        ASSERT_TRUE(app_folder.set_path_if_exists(app.c_str()));
        add_path_macro("$MYAPPDATA", &app_folder);
        prefs = fresh_folder("prefs");
        ASSERT_TRUE(prefs_folder.set_path_if_exists(prefs.c_str()));
        add_path_macro("$MYPREFDATA", &prefs_folder);
        league = fresh_folder("Find.lg");
        // The subfolders are made on disk first, since the calls below accept a path only if it
        // exists and are asserted to succeed.
        std::filesystem::create_directories(league + "/settings");
        std::filesystem::create_directories(league + "/import_export");
        database->league_folder = new FOLDER;
        ASSERT_TRUE(database->league_folder->set_path_if_exists(league.c_str()));
        database->settings_folder = new FOLDER;
        ASSERT_TRUE(database->settings_folder->set_path_if_exists((league + "/settings").c_str()));
        database->import_export_folder = new FOLDER;
        ASSERT_TRUE(database->import_export_folder->set_path_if_exists((league + "/import_export").c_str()));
        // The settings file is created from the settings folder, so that folder has to be set
        // before this line. The tests that use storylines and accounts then work on a game with a
        // settings file of its own.
        database->settings_file = new CONFIG_FILE(database->settings_folder, "db.cfg", true);
        database->settings_file->load_cache(false);
    }
    // Types the five connection texts into the open dialog.
    static void type_connection(const std::vector<std::string>& texts)
    {
        // An ASSERT in a helper leaves the helper and not the calling test. When the dialog is
        // missing the test goes on and its next checks fail as well, so the first message is the
        // one to read.
        auto* dialog = dynamic_cast<ENTER_MULTI_TEXT_DIALOG*>(wm_topmost_shown_popup());
        ASSERT_NE(dialog, nullptr);
        ASSERT_EQ(dialog->fields.count, 5);
        // The order is host, port, database name, user and password. The caller has to pass at
        // least five texts, as the vector is read without a check of its size.
        for (int32_t i = 0; i < 5; i++) {
            auto* field = static_cast<MULTI_TEXT_FIELD*>(dialog->fields.data[i]);
            ASSERT_NE(field->edit, nullptr);
            field->edit->set_text(texts[size_t(i)].c_str());
        }
    }
    static std::vector<std::string> shown_connection()
    {
        // An empty vector means that the connection dialog is not on top, and the callers use its
        // size to test for that. The values are copied out of the dialog, so they can be compared
        // after it has closed.
        std::vector<std::string> values;
        auto* dialog = dynamic_cast<ENTER_MULTI_TEXT_DIALOG*>(wm_topmost_shown_popup());
        if (!dialog)
            return values;
        for (int32_t i = 0; i < dialog->fields.count; i++) {
            KELM_STRING value;
            dialog->get_value(i, &value);
            values.push_back(value.c_str());
        }
        return values;
    }
    std::string file_bytes(const std::string& path) const
    {
        // A file that cannot be opened gives an empty string, just as an empty file does. A search
        // in the result then finds nothing, so a caller has to make sure that the file exists
        // before it draws a conclusion from that.
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    FOLDER app_folder;
    FOLDER prefs_folder;
    std::string prefs;
    std::string league;
};

// Outside a locked league the first poll opens the connection dialog with
// the stored settings (an empty port offered as 3306); OK without a user
// stores and waits, and a server that cannot be reached is reported as such
// with the password in no box and no log.
TEST_F(DatabaseInfoMysqlExport, TheConnectionDialogStoresTheSettingsAndAFailedConnectionIsReported)
{
    // This is a reference into the world and not a copy, so the checks further down see what the
    // page stores.
    MYSQL_SETTINGS& stored = database->world->mysql;
    stored.host.set("db.find.test");
    stored.port.set("");
    stored.database_name.set("find_stats");
    stored.user.set("");
    stored.password.set("");
    DATABASE_INFO_PAGE* page = open();
    ASSERT_NE(page, nullptr);
    // The command itself just notes the request. The dialog is opened by the next call of
    // monitor(), which takes one step of the export per poll, so the order of command, pending
    // check and monitor() has to be kept.
    EXPECT_EQ(page->handle_page(nullptr, DATABASE_INFO_EXPORT_MYSQL, 0), WM_RESULT_NONE);
    EXPECT_TRUE(page->mysql_export_pending());
    EXPECT_EQ(page->monitor(), 0);
    EXPECT_EQ(shown_connection(), (std::vector<std::string>{"db.find.test", "3306", "find_stats", "", ""}));
    wm_test::WM_TEST_BENCH::frame();
    EXPECT_TRUE(wm_test::WM_TEST_BENCH::snapshot("database_info_mysql_connection", 0, 100, 1023, 719));
    // The dialog offers 3306 for the empty port, but opening it must not change the settings. The
    // default is stored when OK is pressed, as the check of the port below shows.
    EXPECT_TRUE(stored.port.is_empty());

    // The host is typed with blanks around it and expected back without them. The user stays
    // empty, which is the case where OK saves the settings but does not start the export.
    type_connection({" db.find.test ", "3306", "find_stats", "", "pw-Zq81"});
    EXPECT_EQ(page->handle_page(nullptr, DATABASE_INFO_MYSQL_CONNECTION_OK, 0), WM_RESULT_REMOVE_POPUP);
    wm_remove_popup(wm_areas[WM_AREA_CONTENT], wm_topmost_shown_popup(), true);
    EXPECT_STREQ(stored.host.c_str(), "db.find.test");
    EXPECT_STREQ(stored.port.c_str(), "3306");
    EXPECT_FALSE(page->mysql_export_pending());
    EXPECT_EQ(take_box(), "");

    // The password went to the user's own store, private to him, and not
    // into the league's account file.
    const std::string store = prefs + "/mysql_passwords.cfg";
    // The mask removes the bits for the file type and leaves the permissions. 0600 means that the
    // owner may read and write and that group and others have no access.
    struct stat info;
    ASSERT_EQ(stat(store.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    ASSERT_TRUE(std::filesystem::exists(league + "/settings/accountsdata_commish.dat"));
    {
        // A second database object over the same league folder reads the password back, so the
        // value must come from disk and not from the settings still in memory. It gets its own
        // copy of the folder object, and the block ends it before the store is deleted.
        DATABASE reread("Find.lg");
        reread.league_folder = new FOLDER(*database->league_folder);
        KELM_STRING password;
        ASSERT_TRUE(load_league_mysql_password(&reread, &password));
        EXPECT_STREQ(password.c_str(), "pw-Zq81");
    }
    const std::string saved_league = file_bytes(league + "/settings/accountsdata_commish.dat");
    // The password is cleared in memory and the user's store is deleted, then the account file is
    // loaded again. If the password had been saved in the league as well, this load would bring it
    // back, in whatever form it was written.
    stored.password.set("");
    std::filesystem::remove(store);
    ASSERT_TRUE(load_accounts_data_file(database, true));
    EXPECT_TRUE(stored.password.is_empty());

    // A port nothing listens on: the connection fails at once. The log is
    // kept in memory to show what it was told.
    DEBUG_STREAM* saved_stream = gs_trace_stream;
    // With trace mode on and no stream set, the log collects in gs_startup_log, where the test can
    // search it. The stream pointer is kept above, as the fixture does not restore it.
    gs_trace_mode = true;
    gs_trace_stream = nullptr;
    gs_startup_log.set("");
    EXPECT_EQ(page->handle_page(nullptr, DATABASE_INFO_EXPORT_MYSQL, 0), WM_RESULT_NONE);
    EXPECT_EQ(page->monitor(), 0);
    // This time a user is given, so OK leaves the export ready instead of ending it.
    type_connection({"127.0.0.1", "1", "find_stats", "duva", "pw-Zq81"});
    EXPECT_EQ(page->handle_page(nullptr, DATABASE_INFO_MYSQL_CONNECTION_OK, 0), WM_RESULT_REMOVE_POPUP);
    wm_remove_popup(wm_areas[WM_AREA_CONTENT], wm_topmost_shown_popup(), true);
    // The answer to the dialog does not connect yet. The attempt is made in the next poll, and
    // after it the export must be idle again, so a failed connection is not tried anew with each
    // poll.
    EXPECT_TRUE(page->mysql_export_pending());
    EXPECT_EQ(page->monitor(), 0);
    EXPECT_FALSE(page->mysql_export_pending());
    const std::string outcome = take_box();
    EXPECT_EQ(outcome,
              "Export to MySQL Failed|The export to the MySQL database failed. DUVA could not connect to the "
              "database.");
    // The text is copied and the stream put back before the checks, so nothing that is logged
    // later can get into the copy.
    const std::string log = gs_startup_log.c_str();
    gs_trace_stream = saved_stream;
    // Finding this message proves that the log was really captured. Without it the next check,
    // that the password is missing, would also pass on an empty log.
    EXPECT_NE(log.find("could not connect"), std::string::npos) << log;
    EXPECT_EQ(log.find("pw-Zq81"), std::string::npos);
    for (const auto& box : boxes.boxes)
        EXPECT_EQ(box.text.find("pw-Zq81"), std::string::npos);
    // This searches the account file for the password as plain text. The reload further up covers
    // the case that it was stored there in another form.
    EXPECT_EQ(saved_league.find("pw-Zq81"), std::string::npos);
}

// A text the client library should not get is refused with its reason; the
// dialog stays with what was typed and nothing is stored.
TEST_F(DatabaseInfoMysqlExport, ARefusedSettingKeepsTheDialogAndStoresNothing)
{
    MYSQL_SETTINGS& stored = database->world->mysql;
    // The stored values differ from what the refused cases type for the database name, so an entry
    // that was saved by mistake would be noticed.
    stored.port.set("3306");
    stored.database_name.set("find_stats");
    DATABASE_INFO_PAGE* page = open();
    ASSERT_NE(page, nullptr);
    struct CASE {
        std::vector<std::string> typed;
        const char* reason;
    };
    // 99999 lies above 65535, the largest port number. "33o6" has a letter in it and must not be
    // read as 33. The backtick is the quote sign of MySQL names, and 65 letters are one more than
    // the 64 that MySQL allows for a database name. Just the start of a reason is listed, because
    // the box may say more.
    const CASE cases[] = {
        {{"db host", "3306", "find", "duva", ""}, "The host name may not contain blanks"},
        {{"db.test", "99999", "find", "duva", ""}, "The port must be a number from 1 to 65535"},
        {{"db.test", "33o6", "find", "duva", ""}, "The port must be a number from 1 to 65535"},
        {{"db.test", "3306", "find`; DROP", "duva", ""}, "The database name may contain only"},
        {{"db.test", "3306", std::string(65, 'd'), "duva", ""}, "The database name may contain only"},
    };
    for (const CASE& c : cases) {
        EXPECT_EQ(page->handle_page(nullptr, DATABASE_INFO_EXPORT_MYSQL, 0), WM_RESULT_NONE);
        EXPECT_EQ(page->monitor(), 0);
        type_connection(c.typed);
        // WM_RESULT_NONE keeps the dialog open so that the user can correct the entry, whereas an
        // accepted entry returns WM_RESULT_REMOVE_POPUP.
        EXPECT_EQ(page->handle_page(nullptr, DATABASE_INFO_MYSQL_CONNECTION_OK, 0), WM_RESULT_NONE) << c.reason;
        // The reason lies on top of the connection dialog. It has to be taken away first, or the
        // check for the dialog below would find the box instead.
        const std::string box = take_box();
        EXPECT_EQ(box.rfind(std::string("Error!|") + c.reason, 0), 0u) << box;
        EXPECT_NE(dynamic_cast<ENTER_MULTI_TEXT_DIALOG*>(wm_topmost_shown_popup()), nullptr) << c.reason;
        EXPECT_STREQ(stored.database_name.c_str(), "find_stats") << c.reason;
        EXPECT_STREQ(stored.port.c_str(), "3306") << c.reason;
        EXPECT_FALSE(page->mysql_export_pending());
        EXPECT_EQ(page->handle_page(nullptr, DATABASE_INFO_MYSQL_CONNECTION_CANCEL, 0), WM_RESULT_REMOVE_POPUP);
        wm_remove_popup(wm_areas[WM_AREA_CONTENT], wm_topmost_shown_popup(), true);
    }
    // After all refused entries no account file may exist: nothing was written, not even with the
    // old values.
    EXPECT_FALSE(std::filesystem::exists(league + "/settings/accountsdata_commish.dat"));
}

// In a locked league the export asks for the commissioner password first:
// a wrong one leaves it idle, a right one opens the connection dialog at the
// next poll; cancelling either dialog ends it.
TEST_F(DatabaseInfoMysqlExport, ALockedLeagueAsksForThePasswordBeforeTheConnection)
{
    WORLD* world = database->world;
    ASSERT_TRUE(world->set_commish_password("s3cret"));
    world->commissioner_logged_in = 0;
    world->settings.online_league_mode = 1;
    auto* manager = new HUMAN_MANAGER();
    database->add_human_manager(manager);
    // In an online league the tools are open to the commissioner alone. Without this right the
    // export command would be turned away before the password is asked for.
    manager->set_commissioner_mode(true);
    database->active_human_manager = manager;
    DATABASE_INFO_PAGE* page = open();
    ASSERT_NE(page, nullptr);
    // The field of the password dialog is filled directly. The dialog is recognised by its single
    // field, while the connection dialog, which has the same class, has five.
    const auto type_password = [](const char* text) {
        auto* dialog = dynamic_cast<ENTER_MULTI_TEXT_DIALOG*>(wm_topmost_shown_popup());
        ASSERT_NE(dialog, nullptr);
        ASSERT_EQ(dialog->fields.count, 1);
        static_cast<MULTI_TEXT_FIELD*>(dialog->fields.data[0])->edit->set_text(text);
    };
    struct CASE {
        const char* typed;
        bool connection_dialog;
    };
    for (const CASE c : {CASE{"guess", false}, CASE{"s3cret", true}}) {
        EXPECT_EQ(page->handle_page(nullptr, DATABASE_INFO_EXPORT_MYSQL, 0), WM_RESULT_NONE);
        // In a locked league this first poll opens the password dialog, and the connection dialog
        // has to wait for a later one.
        EXPECT_EQ(page->monitor(), 0);
        type_password(c.typed);
        EXPECT_EQ(page->handle_page(nullptr, DATABASE_INFO_EXPORT_MYSQL_UNLOCKED, 0), WM_RESULT_REMOVE_POPUP);
        // The box goes first, then the password dialog the answer closes.
        EXPECT_EQ(take_box(), c.connection_dialog ? "" : "Error!|Wrong commish password entered!") << c.typed;
        wm_remove_popup(wm_areas[WM_AREA_CONTENT], wm_topmost_shown_popup(), true);
        // Both answers close the dialog with the same result code. What differs is the pending
        // flag: the wrong password drops the request, the right one keeps it for the next poll.
        EXPECT_EQ(page->mysql_export_pending(), c.connection_dialog) << c.typed;
        page->monitor();
        // After the poll a count of 5 fields means that the connection dialog is open, and 0 that
        // no such dialog came up.
        EXPECT_EQ(shown_connection().size(), c.connection_dialog ? 5u : 0u) << c.typed;
    }
    EXPECT_EQ(page->handle_page(nullptr, DATABASE_INFO_MYSQL_CONNECTION_CANCEL, 0), WM_RESULT_REMOVE_POPUP);
    wm_remove_popup(wm_areas[WM_AREA_CONTENT], wm_topmost_shown_popup(), true);
    EXPECT_FALSE(page->mysql_export_pending());

    // Cancelling the password dialog ends the export too.
    EXPECT_EQ(page->handle_page(nullptr, DATABASE_INFO_EXPORT_MYSQL, 0), WM_RESULT_NONE);
    EXPECT_EQ(page->monitor(), 0);
    EXPECT_EQ(page->handle_page(nullptr, DATABASE_INFO_PASSWORD_CANCEL, 0), WM_RESULT_REMOVE_POPUP);
    wm_remove_popup(wm_areas[WM_AREA_CONTENT], wm_topmost_shown_popup(), true);
    EXPECT_FALSE(page->mysql_export_pending());
    world->settings.online_league_mode = 0;
    database->active_human_manager = nullptr;
}

}  // namespace

namespace {

// The Tools menu's entries in their order: the developers' entries only
// with the developer tools.
TEST_F(DatabaseInfoPage, TheToolsMenuListsTheDevelopersEntriesOnlyWithTheDeveloperTools)
{
    // The lists are kept per group because the developers' entries are not in one block. They
    // stand between the export commands and the storylines import, and again between that import
    // and the maintenance commands.
    const std::vector<std::string> everyone = {
        "Configure SQL dump for MS Access", "Configure SQL dump for MySQL", "Configure data export to CSV files",
        "Create SQL dump for MS Access", "Create SQL dump for MySQL", "Export data to CSV files",
        "Export data directly into a MySQL database", "Open import/export folder"};
    const std::vector<std::string> developers = {
        "Create historical_database.hvx", "Create Tindra historical_database.hvx", "Create historical_lineups.hvx",
        "Create historical_transactions.hvx", "Create default modifiers", "Export DB for roster editor",
        "Import DB from roster editor", "Import 2011 projections", "Import 2011 minor league stats",
        "Export DB for Tindra", "Export SQL code to create model league data",
        "Export SQL code to create model of all historical league data"};
    const std::vector<std::string> storylines = {"Import storylines from XML file"};
    const std::vector<std::string> maintenance = {
        "Purge deleted records from database", "Reload world database from XML file", "Replace names",
        "Create logo & picture preview (all leagues)", "Create FULL logo & picture preview"};
    for (bool tools : {false, true}) {
        // The switch has to be set before open(), since the menu is filled when the page is built.
        // A page already on the screen is not used for the second round.
        gs_developer_tools = tools;
        DATABASE_INFO_PAGE* page = open();
        ASSERT_NE(page, nullptr);
        auto* menu = const_cast<WM_MENU*>(page->get_tools_menu());
        ASSERT_NE(menu, nullptr);
        std::vector<std::string> captions;
        // An index may give no button, and such a place is skipped. The comparison therefore
        // covers the captions and their order, but not what lies between them.
        for (int32_t i = 0; i < menu->popup->item_count; i++)
            if (WM_BUTTON* item = menu->popup->get_item(i))
                captions.push_back(item->get_text());
        std::vector<std::string> expected = everyone;
        if (tools)
            expected.insert(expected.end(), developers.begin(), developers.end());
        expected.insert(expected.end(), storylines.begin(), storylines.end());
        // Without the tools the menu has 8 + 1 + 5 = 14 entries. With them 12 come before the
        // storylines import and 5 + 1 after it, which makes 32.
        if (tools) {
            for (const char* caption : {"Storyline engine: start", "Storyline engine: proceed",
                                        "Storyline engine: complete", "Storyline engine: list ongoing",
                                        "Storyline engine: open list"})
                expected.push_back(caption);
            expected.push_back("Test text-to-speech");
        }
        expected.insert(expected.end(), maintenance.begin(), maintenance.end());
        EXPECT_EQ(captions, expected) << tools;
        wm_clear_page_slot(true, &wm_areas[WM_AREA_CONTENT]->current_slot());
    }
    gs_developer_tools = false;
}

// The data-file tools run their model operation and say what it did.
TEST_F(DatabaseInfoMysqlExport, TheDataToolsRunTheirOperationAndReportIt)
{
    gs_developer_tools = true;
    DATABASE_INFO_PAGE* page = open();
    ASSERT_NE(page, nullptr);
    const std::string exchange = league + "/import_export/";
    struct CASE {
        int32_t code;
        int32_t result;
        const char* box;      // the box's start; "" none
        const char* written;  // a file the operation writes; "" none
    };
    // The cases run in this order on one page and one game, so the import comes after the export
    // has left its files in the folder. The question's cancel and its OK are sent as plain codes,
    // because take_box() has already removed the question.
    const CASE cases[] = {
        {DATABASE_INFO_EXPORT_ROSTER_EDITOR, WM_RESULT_REBUILD_PAGES,
         "Done!|Export complete. The csv files have been saved", "teams.csv"},
        {DATABASE_INFO_IMPORT_ROSTER_EDITOR, WM_RESULT_NONE, "Question|Are you sure?", ""},
        {DATABASE_INFO_IMPORT_ROSTER_EDITOR_CANCEL, WM_RESULT_CLOSE_DIALOG, "", ""},
        {DATABASE_INFO_IMPORT_ROSTER_EDITOR_OK, WM_RESULT_REMOVE_POPUP, "Done!|Import complete.", ""},
        // No minor-league files: the import's own answer is an error, not a
        // completion.
        {DATABASE_INFO_IMPORT_MINOR_LEAGUE_STATS, WM_RESULT_REMOVE_POPUP, "Error|", ""},
        {DATABASE_INFO_EXPORT_MODEL_LEAGUE_SCRIPT, WM_RESULT_REBUILD_PAGES,
         "Done!|Export complete. The sql script has been saved", "add_model_league_data.sql"},
    };
    for (const CASE& c : cases) {
        EXPECT_EQ(page->handle_page(nullptr, c.code, 0), c.result) << c.code;
        const std::string box = take_box();
        // An empty expectation needs the full comparison in the other branch. Looking for an empty
        // start would succeed on any text and let an unexpected box pass.
        if (*c.box) {
            EXPECT_EQ(box.rfind(c.box, 0), 0u) << c.code << " " << box;
        } else {
            EXPECT_EQ(box, "") << c.code;
        }
        if (*c.written) {
            EXPECT_TRUE(std::filesystem::exists(exchange + c.written)) << c.code;
        }
    }
    gs_developer_tools = false;
}

// The historical model script and the default modifiers ask first, then
// run on a scratch copy and say why they wrote nothing: here the game has
// no historical database, and the modifiers are not made online. The game
// keeps its leagues, clubs and day either way.
TEST_F(DatabaseInfoPage, TheScratchToolsAskFirstAndReportWhatTheyDid)
{
    gs_developer_tools = true;
    // Online the tools are the commissioner's.
    auto* commissioner = new HUMAN_MANAGER();
    database->add_human_manager(commissioner);
    commissioner->set_commissioner_mode(true);
    database->active_human_manager = commissioner;
    DATABASE_INFO_PAGE* page = open();
    ASSERT_NE(page, nullptr);
    WORLD* world = database->world;
    // The numbers and the day are copied before the tools run. They are compared after every case,
    // also after those that just ask or cancel.
    const int32_t leagues = world->leagues.count, teams = database->teams.count;
    const CALENDAR_DATE today = world->current_date;
    struct CASE {
        int32_t code;
        bool online;
        int32_t result;
        const char* box;  // the box's start; "" none
    };
    // The first tool runs offline and the second online, because the expected refusal of the
    // default modifiers is the one for online leagues. The mode is therefore set anew for every
    // case.
    const CASE cases[] = {
        {DATABASE_INFO_EXPORT_HISTORICAL_MODEL_SCRIPT, false, WM_RESULT_NONE, "Question|This imports every season"},
        {DATABASE_INFO_SCRATCH_TOOL_CANCEL, false, WM_RESULT_CLOSE_DIALOG, ""},
        {DATABASE_INFO_HISTORICAL_MODEL_SCRIPT_OK, false, WM_RESULT_REBUILD_PAGES,
         "Error|The model script was not written: "},
        {DATABASE_INFO_CREATE_DEFAULT_MODIFIERS, true, WM_RESULT_NONE, "Question|This plays the first league"},
        {DATABASE_INFO_DEFAULT_MODIFIERS_OK, true, WM_RESULT_REBUILD_PAGES,
         "Error|The default modifiers are not made in an online league."},
    };
    for (const CASE& c : cases) {
        world->settings.online_league_mode = c.online ? 1 : 0;
        EXPECT_EQ(page->handle_page(nullptr, c.code, 0), c.result) << c.code;
        const std::string box = take_box();
        if (*c.box) {
            EXPECT_EQ(box.rfind(c.box, 0), 0u) << c.code << " " << box;
        } else {
            EXPECT_EQ(box, "") << c.code;
        }
        EXPECT_EQ(world->leagues.count, leagues) << c.code;
        EXPECT_EQ(database->teams.count, teams) << c.code;
        // Year, month and day are packed into one number, so 14 March 2026 becomes 20260314. One
        // comparison then covers the three fields, and a failure prints a readable date.
        EXPECT_EQ(world->current_date.year * 10000 + world->current_date.month * 100 + world->current_date.day,
                  today.year * 10000 + today.month * 100 + today.day)
            << c.code;
        // The tools work on a scratch copy, so the global pointer to the current game has to name
        // the player's own database again when they return.
        EXPECT_EQ(current_database, database) << c.code;
    }
    world->settings.online_league_mode = 0;
    database->active_human_manager = nullptr;
    gs_developer_tools = false;
}

// The storylines import takes the chosen file into the game's storylines;
// a damaged file and a game without storylines are reported.
TEST_F(DatabaseInfoPage, TheStorylinesImportReadsTheChosenFileAndReportsAFault)
{
    const std::string files = std::string(std::getenv("DUVA_TESTDATA")) + "/../model/text/testdata/storylines";
    DATABASE_INFO_PAGE* page = open();
    ASSERT_NE(page, nullptr);
    // Plays one import: open the chooser, put folder and file name into it as a user's choice
    // would, send "Select" and remove the chooser. It is removed by its pointer and not as the
    // topmost popup, so a message box opened by the import stays for take_box().
    const auto choose = [&](const char* name) {
        EXPECT_EQ(page->handle_page(nullptr, DATABASE_INFO_IMPORT_STORYLINES, 0), WM_RESULT_NONE);
        auto* chooser = dynamic_cast<SELECT_FILE_DIALOG*>(wm_topmost_shown_popup());
        ASSERT_NE(chooser, nullptr);
        ASSERT_TRUE(chooser->current_folder.set_path_if_exists(files.c_str()));
        std::snprintf(chooser->file_name, sizeof chooser->file_name, "%s", name);
        EXPECT_EQ(page->handle_page(nullptr, DATABASE_INFO_IMPORT_STORYLINES_SELECT, 0), WM_RESULT_REMOVE_POPUP);
        wm_remove_popup(wm_areas[WM_AREA_CONTENT], chooser, true);
    };
    // The engine is deleted and its pointer cleared together, so the database is left without an
    // engine rather than with a dangling pointer. This is the state in which the import has to
    // refuse.
    delete database->storyline_engine;
    database->storyline_engine = nullptr;
    choose("reimport_first.xml");
    const std::string refused = take_box();
    EXPECT_EQ(refused.rfind("Attention|Storylines are not enabled", 0), 0u) << refused;

    database->storyline_engine = new STORYLINE_ENGINE(database, nullptr);
    choose("reimport_first.xml");
    // A successful import shows no box. The storyline count on the next line is the proof that the
    // file was really read.
    EXPECT_EQ(take_box(), "");
    EXPECT_EQ(database->storyline_engine->storylines.count, 1);
    // This file breaks off in the middle, so the import has to report it in place of passing it
    // over in silence.
    choose("truncated.xml");
    EXPECT_EQ(take_box().rfind("Error|The storylines could not be imported from the file.", 0), 0u);
    EXPECT_EQ(page->handle_page(nullptr, DATABASE_INFO_IMPORT_STORYLINES, 0), WM_RESULT_NONE);
    EXPECT_EQ(page->handle_page(nullptr, DATABASE_INFO_IMPORT_STORYLINES_CANCEL, 0), WM_RESULT_REMOVE_POPUP);
    wm_remove_popup(wm_areas[WM_AREA_CONTENT], wm_topmost_shown_popup(), true);
}

}  // namespace

namespace {

// The speech test says when there is no voice; an empty text is not
// spoken.
TEST_F(DatabaseInfoPage, TheSpeechTestSaysWhenThereIsNoVoiceAndSpeaksNoEmptyText)
{
    gs_developer_tools = true;
    // The engine pointer is not among the values that the fixture restores, so the test keeps it
    // and puts it back at its end.
    TTS_ENGINE* saved_engine = gs_tts_engine;
    gs_tts_engine = nullptr;
    DATABASE_INFO_PAGE* page = open();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->handle_page(nullptr, DATABASE_INFO_TEST_SPEECH, 0), WM_RESULT_REMOVE_POPUP);
    EXPECT_EQ(take_box(), "Test TTS|The TTS engine is not loaded. Currently, the TTS is only experimental.");

    TTS_ENGINE engine(false);
    gs_tts_engine = &engine;
    EXPECT_EQ(page->handle_page(nullptr, DATABASE_INFO_TEST_SPEECH, 0), WM_RESULT_REMOVE_POPUP);
    auto* dialog = dynamic_cast<ENTER_TEXT_DIALOG*>(wm_topmost_shown_popup());
    ASSERT_NE(dialog, nullptr);
    // Three blanks count as an empty text. The page has to return the ordinary closing code and do
    // nothing else.
    dialog->input->set_text("   ");
    EXPECT_EQ(page->handle_page(nullptr, DATABASE_INFO_TEST_SPEECH_OK, 0), WM_RESULT_REMOVE_POPUP);
    wm_remove_popup(wm_areas[WM_AREA_CONTENT], dialog, true);
    // Once the entry dialog is removed no popup may be left, so nothing was opened after the empty
    // text. The voice flag below shows in addition that no voice was started.
    EXPECT_EQ(wm_topmost_shown_popup(), nullptr);
    EXPECT_FALSE(engine.voice);
    // The global points at an object on this function's stack. It has to be set back before the
    // function ends, or later code would use an engine that no longer exists.
    gs_tts_engine = saved_engine;
    gs_developer_tools = false;
}

}  // namespace

namespace {

// What a storyline test says without its trace log, by its count.
TEST(DatabaseInfoStorylineTests, TheBoxNamesTheTestAndItsCount)
{
    struct CASE {
        int32_t code;
        int32_t count;
        const char* text;
    };
    // Start and complete share their wording, and a count of -1 is treated like 0. Proceed counts
    // articles and list counts stories, so the noun depends on the code. These texts are for a run
    // without a trace log, which is why those with a positive count ask for the trace mode.
    const CASE cases[] = {
        {DATABASE_INFO_STORYLINES_START, 0,
         "No valid storylines found. The test_storylines() function did not start any storyline."},
        {DATABASE_INFO_STORYLINES_COMPLETE, -1,
         "No valid storylines found. The test_storylines() function did not start any storyline."},
        {DATABASE_INFO_STORYLINES_START, 3,
         "The test_storylines() function started 3 storylines. No storylines log file found, please activate "
         "storylines trace mode."},
        {DATABASE_INFO_STORYLINES_PROCEED, 0,
         "The proceed_all_to_end() function did not find any ongoing storylines."},
        {DATABASE_INFO_STORYLINES_PROCEED, 12,
         "The proceed_all_to_end() function found 12 articles. No storylines log file found, please activate "
         "storylines trace mode."},
        {DATABASE_INFO_STORYLINES_LIST, 0, "The list_ongoing_stories() function did not find any ongoing stories."},
        {DATABASE_INFO_STORYLINES_LIST, 2,
         "The list_ongoing_stories() function found 2 stories. No storylines log file found, please activate "
         "storylines trace mode."},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(database_info_storyline_test_text(c.code, c.count), c.text) << c.code << " " << c.count;
}

// Through the page: storylines switched off say so; a game without any
// storyline starts none and says that.
TEST_F(DatabaseInfoMysqlExport, TheStorylineTestsNeedStorylinesAndReportWhatTheyFound)
{
    gs_developer_tools = true;
    const std::string user = fresh_folder("user");
    FOLDER user_folder;
    ASSERT_TRUE(user_folder.set_path_if_exists(user.c_str()));
    // The tests write below the user's data folder. Pointing the macro at a scratch folder keeps
    // them out of the real one and lets the last check look for the debug folder there.
    add_path_macro("$MYUSERDATA", &user_folder);
    DATABASE_INFO_PAGE* page = open();
    ASSERT_NE(page, nullptr);
    database->storylines_enabled = 0;
    // The switch is tested before the engine is used, so the command ends with the notice and
    // starts no storyline.
    EXPECT_EQ(page->handle_page(nullptr, DATABASE_INFO_STORYLINES_START, 0), WM_RESULT_NONE);
    EXPECT_EQ(take_box().rfind("Attention|Storylines are not enabled", 0), 0u);
    database->storylines_enabled = 1;
    delete database->storyline_engine;
    // A new engine without any storyline makes the results predictable: starting finds none that
    // is valid and listing finds none that is ongoing. The old engine is deleted first because the
    // pointer is replaced.
    database->storyline_engine = new STORYLINE_ENGINE(database, nullptr);
    EXPECT_EQ(page->handle_page(nullptr, DATABASE_INFO_STORYLINES_START, 0), WM_RESULT_NONE);
    EXPECT_EQ(take_box(),
              "Attention|No valid storylines found. The test_storylines() function did not start any storyline.");
    EXPECT_EQ(page->handle_page(nullptr, DATABASE_INFO_STORYLINES_LIST, 0), WM_RESULT_NONE);
    EXPECT_EQ(take_box(), "Attention|The list_ongoing_stories() function did not find any ongoing stories.");
    EXPECT_TRUE(std::filesystem::is_directory(user + "/debug"));
    gs_developer_tools = false;
}

}  // namespace

namespace {

// Clicked as a user would: the Tools menu's entry starts the export, the
// next poll opens the connection dialog, and its buttons close it.
TEST_F(DatabaseInfoMysqlExport, TheMenuEntryOpensTheConnectionDialogAndItsButtonsCloseIt)
{
    DATABASE_INFO_PAGE* page = open();
    ASSERT_NE(page, nullptr);
    // Clicks the middle of an object: at x 100 with a width of 40 the mouse goes to 120. A frame
    // runs between moving, pressing and releasing, so the window manager sees them as separate
    // events. A null object fails here, which is how a missing button or menu entry is reported.
    const auto click = [](const WM_SCREEN_OBJECT* object) {
        ASSERT_NE(object, nullptr);
        wm_test::WM_TEST_BENCH::move_mouse(object->x + object->width / 2, object->y + object->height / 2);
        wm_test::WM_TEST_BENCH::frame();
        wm_test::WM_TEST_BENCH::button(SDL_BUTTON_LEFT, true);
        wm_test::WM_TEST_BENCH::frame();
        wm_test::WM_TEST_BENCH::button(SDL_BUTTON_LEFT, false);
        // The frames after the release let the window manager deliver the click and poll the page.
        // They take the place of the monitor() calls made by hand in the tests above.
        for (int32_t i = 0; i < 3; i++)
            wm_test::WM_TEST_BENCH::frame();
    };
    // The result type is written out because the function returns both null and a button, from
    // which the compiler could not deduce a common type.
    const auto dialog_button = [](const char* caption) -> const WM_SCREEN_OBJECT* {
        auto* dialog = dynamic_cast<ENTER_MULTI_TEXT_DIALOG*>(wm_topmost_shown_popup());
        if (!dialog)
            return nullptr;
        // Slots without a button or a caption are passed over, since comparing a null caption
        // would not be allowed.
        for (const DIALOG_BUTTON_SLOT& slot : dialog->buttons)
            if (slot.button && slot.caption && std::strcmp(slot.caption, caption) == 0)
                return slot.button;
        return nullptr;
    };
    const auto choose_export = [&]() {
        auto* menu = const_cast<WM_MENU*>(page->get_tools_menu());
        ASSERT_NE(menu, nullptr);
        // The menu is opened by a real click before its entries are searched, so that the entry is
        // on the screen when it is clicked in turn.
        click(menu);
        WM_BUTTON* entry = nullptr;
        for (int32_t i = 0; i < menu->popup->item_count && !entry; i++)
            if (WM_BUTTON* item = menu->popup->get_item(i))
                if (std::strcmp(item->get_text(), "Export data directly into a MySQL database") == 0)
                    entry = item;
        click(entry);
    };

    choose_export();
    ASSERT_EQ(shown_connection().size(), 5u);
    // With the dialog open the request has been used up. The flag stays off until OK is pressed
    // with a user, so further polls do not open a second dialog.
    EXPECT_FALSE(page->mysql_export_pending());
    click(dialog_button("Cancel"));
    // No popup is removed by hand here. The clicks go through the window manager, which acts on
    // the page's result code and closes the dialog itself.
    EXPECT_EQ(wm_topmost_shown_popup(), nullptr);

    // OK without a user stores the settings and waits: nothing is exported.
    choose_export();
    type_connection({"db.find.test", "3306", "find_stats", "", ""});
    click(dialog_button("OK"));
    // The dialog has closed without an outcome box, which shows that no connection was tried. The
    // last two checks make sure that the settings were stored all the same, with the user still
    // empty.
    EXPECT_EQ(wm_topmost_shown_popup(), nullptr);
    EXPECT_FALSE(page->mysql_export_pending());
    EXPECT_STREQ(database->world->mysql.database_name.c_str(), "find_stats");
    EXPECT_TRUE(database->world->mysql.user.is_empty());
}

}  // namespace
