// The history view: the leader board and the award grids from the
// player's records, the log of his history file by section, and the
// editor only the commissioner gets, whose every change reaches the file.

#include "pages/player/player_history_view.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "model/league/player_league_leader.h"
#include "model/player/player_sub_records.h"
#include "pages/player/player_page.h"
#include "pages/player/player_view_test_support.h"
#include "platform/folder.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/framework/hyper_text.h"
#include "ui/framework/text_box.h"
#include "ui/ui_codes.h"
#include "ui/wm/grid.h"
#include "ui/wm/scrollbar.h"
#include "ui/wm/wm_test_bench.h"

namespace {

namespace fs = std::filesystem;
using content_page_test::CONTENT_PAGE_BENCH;
using player_view_test::grid_rows;
using player_view_test::grid_titled;

// Collects matches depth first, a holder's child before that child's own children, so the order
// follows the order of adding. The helpers below rely on that when they take the first or last
// match. A null holder finds nothing.
template <class T>
void find_all(const WM_SCREEN_OBJECT* holder, std::vector<const T*>* found)
{
    for (int32_t i = 0; holder && i < holder->children.count(); ++i) {
        const WM_SCREEN_OBJECT* child = holder->children.at(i);
        if (const auto* object = dynamic_cast<const T*>(child))
            found->push_back(object);
        find_all(child, found);
    }
}

// Sets up a major league with one named and one unnamed sub-league, a minor league, a real folder
// for history files, and a player and a manager to open the page with.
class HistoryView : public CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        CONTENT_PAGE_BENCH::SetUp();
        database->is_open = 1;
        LEAGUE* major = database->get_league(1);
        // Level 1 is the highest level still counted as major; the second league gets 2, the
        // lowest counted as minor, so the two sit on either side of the boundary.
        major->league_level = 1;
        major->pitcher_award_name.set("Cy Mallory Award");
        major->custom_award_name.set("Iron Glove Prize");
        // Becomes index 0, which is the default sub-league of the award helper; the unnamed one
        // after it is index 1.
        auto* east = new SUB_LEAGUE();
        east->name.set("East");
        major->sub_leagues.add(east);
        major->sub_leagues.add(new SUB_LEAGUE());  // no name
        auto* minors = new LEAGUE();
        minors->league_id = 2;
        // This league has no sub-leagues and keeps its award names as constructed, so its listings
        // show the full league name and the default pitcher award.
        minors->name.set("Eastern League");
        minors->abbr.set("EL");
        minors->league_level = 2;
        database->world->leagues.add(minors);
        // The process id keeps test processes running side by side out of each other's files.
        root = fs::temp_directory_path() / ("history_view_" + std::to_string(::getpid()));
        // An earlier run that was cut short may have left files behind under the same id.
        fs::remove_all(root);
        fs::create_directories(root);
        folder = new FOLDER();
        // The path must exist by now, so the directory is created first.
        ASSERT_TRUE(folder->set_path_if_exists(root.string().c_str()));
        database->player_text_folder = folder;
        player = add_player(int32_t(database->players.count) + 1, "Vic", "Orme", montreal, 6);
        manager = add_manager("Gil", "Hart", montreal, 0, 0);
        database->active_human_manager = manager;
        register_player_pages();
    }
    void TearDown() override
    {
        CONTENT_PAGE_BENCH::TearDown();
        fs::remove_all(root);
    }
    // Section and edit flag are set before the page is shown, because the view is built from them
    // at that moment.
    PLAYER_PAGE* open(int32_t section = 0, uint8_t edit = 0)
    {
        auto* made = new PLAYER_PAGE(player->id, PLAYER_TAB_HISTORY);
        made->history_section = section;
        made->history_edit_flag = edit;
        return show(made);
    }
    // Appends to the player's list without sorting, so a test decides the stored order by the
    // order of its calls.
    void leader(int32_t category, double amount, int32_t place, int16_t year = 2013)
    {
        auto* entry = new PLAYER_LEAGUE_LEADER();
        entry->league_id = 1;
        entry->category = uint8_t(category);
        entry->amount = amount;
        entry->place = uint8_t(place);
        entry->year = year;
        player->league_leader_entries.add(entry);
    }
    // Every award gets the date June 3, 2013, so listing rows in the tests differ just by league
    // and kind.
    void award(int32_t league_id, int32_t kind, int32_t sub_league = 0)
    {
        auto* entry = new PLAYER_AWARD();
        entry->league_id = league_id;
        entry->award_id = uint8_t(kind);
        entry->sub_league_id = uint8_t(sub_league);
        entry->year = 2013;
        entry->season = 2013;
        entry->month = 6;
        entry->day = 3;
        player->awards.add(entry);
    }
    // Must match the file name the view reads, player_<id>_history.txt, or the log would find no
    // entries.
    fs::path history_path() const { return root / ("player_" + std::to_string(player->id) + "_history.txt"); }
    // Binary mode keeps tabs and line ends byte for byte, which the comparisons with the file's
    // content depend on.
    void write_history(const std::string& text) const { std::ofstream(history_path(), std::ios::binary) << text; }
    std::string read_history() const
    {
        std::ifstream in(history_path(), std::ios::binary);
        std::stringstream all;
        all << in.rdbuf();
        return all.str();
    }
    // Takes the last hyper text on the page, as the log is built after the grids. It gives an
    // empty string when there is none, which is how a test sees that the editor has replaced the
    // log.
    std::string log_text(const PLAYER_PAGE* page) const
    {
        std::vector<const HYPER_TEXT*> texts;
        find_all(page->frame, &texts);
        return texts.empty() || !texts.back()->text ? "" : texts.back()->text;
    }
    // Null means the page has no text box, and so no editor.
    const TEXT_BOX_BASE* editor(const PLAYER_PAGE* page) const
    {
        std::vector<const TEXT_BOX_BASE*> boxes;
        find_all(page->frame, &boxes);
        return boxes.empty() ? nullptr : boxes.front();
    }
    static std::vector<std::string> toolbar(const PLAYER_PAGE* page)
    {
        std::vector<std::string> texts;
        // Other toolbar objects are passed over; just button captions are returned.
        for (const WM_SCREEN_OBJECT* object : page->frame->toolbar_objects)
            if (const auto* button = dynamic_cast<const WM_BUTTON*>(object))
                texts.push_back(button->get_text());
        return texts;
    }

    fs::path root;
    FOLDER* folder = nullptr;
    PLAYER* player = nullptr;
    HUMAN_MANAGER* manager = nullptr;
};

TEST(LeaderAmounts, EachCategoryWithItsDecimals)
{
    const struct {
        int32_t category;
        double amount;
        // The cases cover a dropped leading zero (.300), halves rounded away from zero on both
        // sides (12.5 to 13, -12.5 to -13), and a trailing zero that is kept (6.04 to "6.0").
        const char* shown;
    } cases[] = {
        {18, 0.3004, ".300"}, {26, 27.5, "27.5"}, {8, 12.5, "13"},   {8, -12.5, "-13"},
        {40, 2.345, "2.35"},  {34, 201.3, "201.3"}, {31, 0.625, ".625"}, {59, 6.04, "6.0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.category);
        EXPECT_EQ(leader_amount_text(c.category, c.amount), c.shown);
    }
    EXPECT_STREQ(leader_category_label(0), "GS");
    EXPECT_STREQ(leader_category_label(31), "Winning %");
    // 60 is the first number past the table.
    EXPECT_STREQ(leader_category_label(60), "");
}

TEST_F(HistoryView, ALeaderBoardWithoutRecordsHasOnlyItsTitle)
{
    const PLAYER_PAGE* page = open();
    const std::vector<std::string> rows = grid_rows(grid_titled(page->frame, "LEADERBOARD APPEARANCES"));
    ASSERT_FALSE(rows.empty());
    // The grid may hold spare rows, so everything after the title is checked to be blank rather
    // than absent.
    for (size_t i = 1; i < rows.size(); ++i)
        EXPECT_EQ(rows[i], "") << i;
}

TEST_F(HistoryView, LeadersByCategoryWithTiesSharingAPlace)
{
    // Added before category 18 on purpose: the expected rows show AVG first, so the order must
    // come from the category number and not from the list.
    leader(26, 27.5, 2);  // VORP, listed after the average
    leader(18, 0.3004, 1);
    // Same category, amount and place in another year: it joins the first entry under a single
    // VORP title.
    leader(26, 27.5, 2, 2014);
    const PLAYER_PAGE* page = open();
    const std::vector<std::string> rows = grid_rows(grid_titled(page->frame, "LEADERBOARD APPEARANCES"));
    ASSERT_GE(rows.size(), 6u);
    const std::vector<std::string> expected = {"LEADERBOARD APPEARANCES", "AVG", "2013 - .300, 1st", "VORP",
                                               "2013 - 27.5, 2nd", "2014 - 27.5, 2nd"};
    // Just the first six rows are compared, since blank ones may follow.
    EXPECT_EQ(std::vector<std::string>(rows.begin(), rows.begin() + 6), expected);
}

TEST_F(HistoryView, AwardsCountedAndListedByMajorAndMinorLeagues)
{
    // Each case gives awards as league and kind, and the expected rows from the top of the grid. A
    // "|" separates the cells of a two-column row, so "None.|" is a text with an empty second
    // cell, while the titles are single cells. League 9 does not exist, which makes its award
    // vanish from both passes.
    const struct {
        const char* name;
        std::vector<std::pair<int32_t, int32_t>> awards;  // league, kind
        std::vector<std::string> rows;
    } cases[] = {
        {"none at all",
         {},
         {"MAJOR LEAGUE AWARDS SUMMARY", "None.|", "MAJOR LEAGUE AWARDS LISTING", "MINOR LEAGUE AWARDS SUMMARY",
          "None.|", "MINOR LEAGUE AWARDS LISTING"}},
        {"one player of the week",
         {{1, 0}},
         {"MAJOR LEAGUE AWARDS SUMMARY", "1 time|Player of the Week", "MAJOR LEAGUE AWARDS LISTING",
          "6/3/2013|NL East Player of the Week", "MINOR LEAGUE AWARDS SUMMARY", "None.|",
          "MINOR LEAGUE AWARDS LISTING"}},
        {"three of them, and a minor-league pitcher of the year",
         {{1, 0}, {2, 4}, {1, 0}, {1, 0}},
         {"MAJOR LEAGUE AWARDS SUMMARY", "3 times|Player of the Week", "MAJOR LEAGUE AWARDS LISTING",
          "6/3/2013|NL East Player of the Week", "6/3/2013|NL East Player of the Week",
          "6/3/2013|NL East Player of the Week", "MINOR LEAGUE AWARDS SUMMARY", "1 time|Pitcher of the Year",
          "MINOR LEAGUE AWARDS LISTING", "6/3/2013|Eastern League 2013 Outstanding Pitcher Award"}},
        // Kinds 8 and 10 are not counted: no summary and no "None." either.
        {"only a custom award and a kind 8",
         {{1, 10}, {1, 8}},
         {"MAJOR LEAGUE AWARDS SUMMARY", "MAJOR LEAGUE AWARDS LISTING", "6/3/2013|NL East 2013 Iron Glove Prize",
          "6/3/2013|NL East ", "MINOR LEAGUE AWARDS SUMMARY", "None.|", "MINOR LEAGUE AWARDS LISTING"}},
        {"an award of a removed league",
         {{9, 9}},
         {"MAJOR LEAGUE AWARDS SUMMARY", "None.|", "MAJOR LEAGUE AWARDS LISTING", "MINOR LEAGUE AWARDS SUMMARY",
          "None.|", "MINOR LEAGUE AWARDS LISTING"}},
    };
    // Every case opens a new page for the same player, so awards of the previous case must be
    // cleared first.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        player->awards.remove_all();  // the list owns them
        for (const auto& [league_id, kind] : c.awards)
            award(league_id, kind);
        const PLAYER_PAGE* page = open();
        std::vector<std::string> rows = grid_rows(grid_titled(page->frame, "MAJOR LEAGUE AWARDS SUMMARY"));
        // Cuts off blank rows at the end. With fewer rows than expected nothing is padded, and the
        // comparison fails.
        rows.resize(std::min(rows.size(), c.rows.size()));
        EXPECT_EQ(rows, c.rows);
    }
}

TEST_F(HistoryView, AnUnnamedSubLeagueGivesTheLeaguesFullName)
{
    // Index 1 exists but has no name; the next one, 7, lies past the two sub-leagues. Both must
    // give "Northern League" and not the abbreviation.
    award(1, 4, 1);
    award(1, 4, 7);  // past the list
    const PLAYER_PAGE* page = open();
    const std::vector<std::string> rows = grid_rows(grid_titled(page->frame, "MAJOR LEAGUE AWARDS SUMMARY"));
    ASSERT_GE(rows.size(), 5u);
    // The two awards add up in one summary row, although their sub-leagues differ. Row 2 is the
    // listing's title, so the entries start at row 3.
    EXPECT_EQ(rows[1], "2 times|Pitcher of the Year");
    EXPECT_EQ(rows[3], "6/3/2013|Northern League 2013 Cy Mallory Award");
    EXPECT_EQ(rows[4], "6/3/2013|Northern League 2013 Cy Mallory Award");
}

TEST_F(HistoryView, TheLogBySectionWithTheSixTabs)
{
    // The input holds two tagged entries of one day, a line whose date has seven digits, and an
    // entry without a tag.
    write_history("20130402\t[G]Signed with the Lynx.\n"
                  "20130402\t[A]Hit for the cycle.\n"
                  "2013041 Seven digits, never shown\n"
                  "20130510 Placed on the 15-day list\n");
    // Section 0 joins the entries of one day with " ... " under a single date. Section 1 keeps the
    // [G] entry alone, section 4 gets the untagged line about the 15-day list, and section 5 has
    // nothing and shows the message for an empty log.
    const struct {
        int32_t section;
        const char* log;
    } cases[] = {
        {0, "04/02/2013: Signed with the Lynx. ... Hit for the cycle.\n05/10/2013: Placed on the 15-day list"},
        {1, "04/02/2013: Signed with the Lynx."},
        {4, "05/10/2013: Placed on the 15-day list"},
        {5, "No history data found"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.section);
        const PLAYER_PAGE* page = open(c.section);
        EXPECT_EQ(log_text(page), c.log);
        const WM_GRID* tabs = grid_titled(page->frame, "COMPLETE HISTORY");
        ASSERT_NE(tabs, nullptr);
        // The tabs are the same whichever section is open; the selected one differs in style, not
        // in caption.
        EXPECT_EQ(grid_rows(tabs)[0], "COMPLETE HISTORY|GENERAL|ACCOMPLISHMENTS|AWARDS|INJURIES|SCOUTING");
    }
}

// A log longer than its box scrolls under the tabs: its grid is shown with
// its bar, while the tabs' grid holds its one row without a bar of its own.
TEST_F(HistoryView, ALongLogScrollsUnderTabsThatFitTheirRow)
{
    std::string lines;
    // Holds the eight digits of a date and the terminating zero, with room to spare.
    char date[16];
    for (int32_t entry = 0; entry < 40; ++entry) {
        // Days run from 1 to 28, so each date is valid in any month: entry 27 is 20130128, entry
        // 28 is 20130201 and entry 39 is 20130212.
        std::snprintf(date, sizeof date, "2013%02d%02d", 1 + entry / 28, 1 + entry % 28);
        lines += std::string(date) + "\t[G]Entry " + std::to_string(entry) + ".\n";
    }
    write_history(lines);
    const PLAYER_PAGE* page = open(0);
    // One frame is run before the scroll bars and positions are looked at.
    wm_test::WM_TEST_BENCH::frame();
    const WM_GRID* tabs = grid_titled(page->frame, "COMPLETE HISTORY");
    ASSERT_NE(tabs, nullptr);
    // The height of the tab grid is computed to hold its row exactly; a bar here would mean that
    // sum no longer fits the style.
    EXPECT_EQ(tabs->scroll_bar, nullptr);
    std::vector<const WM_GRID*> grids;
    find_all(page->frame, &grids);
    const WM_GRID* log = nullptr;
    // The log's grid has no title to search for, so it is recognised by the hyper text in its
    // first cell. The awards, leader and tab grids hold none there.
    for (const WM_GRID* grid : grids)
        if (dynamic_cast<const HYPER_TEXT*>(grid->get_cell_object(GRID_COLUMN{0}, GRID_ROW{0})))
            log = grid;
    ASSERT_NE(log, nullptr);
    EXPECT_TRUE(log->shown);
    ASSERT_NE(log->scroll_bar, nullptr);
    EXPECT_TRUE(log->scroll_bar->shown);
    // Guards the text offset, which is taken from the height of the tabs; a log placed at a fixed
    // position could slide under them.
    EXPECT_GE(log->y, tabs->y + tabs->height) << "below the tabs";
}

TEST_F(HistoryView, ASectionTabRebuildsThePageWithItsSection)
{
    PLAYER_PAGE* page = open();
    // The page stores the section and asks for a rebuild; the new log appears when the page is
    // built again.
    EXPECT_EQ(page->handle_page(nullptr, PLAYER_CODE_HISTORY_SECTION, 4), WM_RESULT_REBUILD_PAGE);
    EXPECT_EQ(page->history_section, 4);
    // A value past the last tab is limited to 5, so the section remains a valid index.
    EXPECT_EQ(page->handle_page(nullptr, PLAYER_CODE_HISTORY_SECTION, 99), WM_RESULT_REBUILD_PAGE);
    EXPECT_EQ(page->history_section, 5);
}

TEST_F(HistoryView, OnlyTheCommissionerEditsTheHistory)
{
    write_history("20130402\t[G]Signed with the Lynx.\n");
    // Without commissioner mode three things are checked: no button, no editor even with the edit
    // flag set, and no effect from the edit code when it is sent anyway.
    manager->set_commissioner_mode(false);
    // Even a page restored in edit mode shows the log without the rights.
    PLAYER_PAGE* page = open(0, 1);
    std::vector<std::string> buttons = toolbar(page);
    EXPECT_EQ(std::find(buttons.begin(), buttons.end(), "EDIT HISTORY"), buttons.end());
    EXPECT_EQ(editor(page), nullptr);
    EXPECT_EQ(page->handle_page(nullptr, PLAYER_CODE_HISTORY_EDIT, 0), WM_RESULT_NONE);

    manager->set_commissioner_mode(true);
    page = open();
    buttons = toolbar(page);
    EXPECT_NE(std::find(buttons.begin(), buttons.end(), "EDIT HISTORY"), buttons.end());
    EXPECT_EQ(page->handle_page(nullptr, PLAYER_CODE_HISTORY_EDIT, 0), WM_RESULT_REBUILD_PAGE);
    // The handler changes just the flag on this page object, so the editor itself is checked on a
    // page opened with the flag already set.
    EXPECT_EQ(page->history_edit_flag, 1);
    page = open(0, 1);
    const TEXT_BOX_BASE* box = editor(page);
    ASSERT_NE(box, nullptr);
    // The tab after the date in the file appears as a space in the box, so saving writes a space
    // there too.
    EXPECT_STREQ(box->get_text(), "20130402 [G]Signed with the Lynx.\n");
    // Editor and log exclude each other in the lower half.
    EXPECT_EQ(log_text(page), "");
}

TEST_F(HistoryView, EachEditReachesTheFileAndAFailedWriteKeepsTheOldOne)
{
    write_history("20130402\t[G]Signed with the Lynx.\n");
    manager->set_commissioner_mode(true);
    PLAYER_PAGE* page = open(0, 1);
    // The finder returns const objects, but this test has to type into the box.
    auto* box = const_cast<TEXT_BOX_BASE*>(editor(page));
    ASSERT_NE(box, nullptr);
    box->set_text("20130402 [G]Signed with the Lynx.\n20130601 Placed on the list\n");
    // The test sends the change code itself, with the box as sender, and the handler takes the new
    // text from there. No "Save" is pressed before the file is read.
    EXPECT_EQ(page->handle_page(box, PLAYER_CODE_HISTORY_TEXT, 0), WM_RESULT_NONE);
    EXPECT_EQ(read_history(), "20130402 [G]Signed with the Lynx.\n20130601 Placed on the list\n");

    // The temporary file's name taken by a folder: the write cannot start.
    fs::create_directories(root / (history_path().filename().string() + ".tmp"));
    box->set_text("20130402 typed over\n");
    EXPECT_EQ(page->handle_page(box, PLAYER_CODE_HISTORY_TEXT, 0), WM_RESULT_NONE);
    // A failed write leaves the previous content whole: the new text goes to a temporary file
    // first, so the history file is not touched until that has succeeded.
    EXPECT_EQ(read_history(), "20130402 [G]Signed with the Lynx.\n20130601 Placed on the list\n");
    // The page still holds what was typed, so a later change can be written with it.
    EXPECT_STREQ(page->history_text.c_str(), "20130402 typed over\n");

    // Back to the log, which reads the file as it is.
    fs::remove_all(root / (history_path().filename().string() + ".tmp"));
    page = open(4, 0);
    // The text from the failed write must not show up here. Section 4 leaves out the [G] entry and
    // shows the untagged one that was saved earlier.
    EXPECT_EQ(log_text(page), "06/01/2013: Placed on the list");
}

TEST_F(HistoryView, TheGameScreensTwinHasNoEditor)
{
    manager->set_commissioner_mode(true);
    PLAYER_PAGE* page = open();
    // Taken after the page's own build, so it already includes that build's "EDIT HISTORY" button;
    // the second build must add no other.
    const size_t before = page->frame->toolbar_objects.size();
    PLAYER_VIEW_HOST host = page->view_host();
    // Every other condition for the editor is met below, namely editing, rights and a text, so the
    // kind of host alone has to keep it away.
    host.kind = PLAYER_VIEW_ON_GAME_SCREEN;
    PLAYER_HISTORY_VIEW_STATE state;
    state.editing = true;
    state.may_edit = true;
    state.history_text = &page->history_text;
    // Builds a second view into the same frame, which is why the checks can search the page for an
    // editor or an extra button.
    add_player_history_view(host, *player, state);
    EXPECT_EQ(editor(page), nullptr);
    EXPECT_EQ(page->frame->toolbar_objects.size(), before);
}

}  // namespace
