// The Rule 5 draft page on the content bench: its link and the draft league
// it names, the order view's rows, the board's guards and a pick made from
// it.

#include "pages/transactions/rule5_draft_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/database/status_notice.h"
#include "model/league/league_event.h"
#include "model/transactions/rule5_draft.h"
#include "platform/data_device.h"
#include "ui/framework/bar_page_opener.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/framework/message_box.h"
#include "ui/framework/page_link.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/text_box.h"
#include "ui/ui_codes.h"
#include "ui/wm/grid.h"
#include "ui/wm/script.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using wm_test::WM_TEST_BENCH;

// ---- The order rows ---------------------------------------------------------------

// "left/right" pick numbers of each row; "-" for an empty right cell.
std::vector<std::string> order_rows(int32_t teams, int32_t missing_pick)
{
    // The rows hold pointers to the draft's picks, so the draft has to live until the texts are
    // made. Each pick gets the team id 100 plus its number, and picks count from 1, so a
    // missing_pick of 0 leaves none out.
    RULE5_DRAFT draft;
    draft.current_round = 1;
    for (int32_t pick = 1; pick <= teams; ++pick)
        if (pick != missing_pick)
            draft.picks.add(new RULE5_PICK{1, pick, 100 + pick});
    std::vector<std::string> rows;
    // The left pick is read without a null check because a row is only made for a left pick the
    // round holds; the right one may be null.
    for (const RULE5_ORDER_ROW& row : list_rule5_order_rows(draft, teams))
        rows.push_back(std::to_string(row.left->pick_in_round) + "/" +
                       (row.right ? std::to_string(row.right->pick_in_round) : "-"));
    return rows;
}

// Checks the pairing of picks at even, odd, tiny and incomplete rounds. With 30 teams there are 15
// rows and the partner of pick r is r + 15; with 29 there are still 15, and row 15 would need pick
// 30, which the round does not have.
TEST(Rule5OrderRows, HalfTheTeamsRoundedUpWithTheSecondHalfOnTheRight)
{
    struct CASE {
        int32_t teams;
        int32_t missing_pick;
        size_t rows;
        const char* first;
        const char* last;
    };
    const CASE cases[] = {
        {30, 0, 15, "1/16", "15/30"},
        {29, 0, 15, "1/16", "15/-"},
        {2, 0, 1, "1/2", "1/2"},
        {1, 0, 1, "1/-", "1/-"},
        // A left pick the round lacks takes its partner with it.
        {30, 1, 14, "2/17", "15/30"},
        {30, 20, 15, "1/16", "15/30"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(std::to_string(c.teams) + " teams, pick " + std::to_string(c.missing_pick) + " missing");
        const std::vector<std::string> rows = order_rows(c.teams, c.missing_pick);
        // The size is asserted, not just expected, because front() and back() on an empty vector
        // are undefined.
        ASSERT_EQ(rows.size(), c.rows);
        EXPECT_EQ(rows.front(), c.first);
        EXPECT_EQ(rows.back(), c.last);
    }
    // Index 4 is the row of pick 5, whose partner is 5 + 15 = 20, the pick left out.
    EXPECT_EQ(order_rows(30, 20)[4], "5/-") << "the missing right pick leaves its cell empty";
    EXPECT_TRUE(order_rows(0, 0).empty());
}

// ---- The page ---------------------------------------------------------------------

class Rule5DraftPage : public content_page_test::CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        // The bench has to be set up first: the database and the two clubs used below come from
        // it.
        CONTENT_PAGE_BENCH::SetUp();
        register_rule5_draft_page();
        database->world->current_date.set_date(12, 2027, 10);
        league = database->get_league(1);
        // The league's two clubs in its one division, where the draft
        // finds its teams.
        auto* sub_league = new SUB_LEAGUE();
        auto* division = new DIVISION();
        division->add_team_id(montreal->team_id);
        division->add_team_id(denver->team_id);
        sub_league->divisions.add(division);
        league->sub_leagues.add(sub_league);
        draft = league->rule5_draft;
        draft->league_id = league->league_id;
        draft->rounds = 2;
        // Any picks already in the draft would mix with the four made here: Montreal first and
        // Denver second in both rounds, to match the two rounds set above.
        draft->clear_picks();
        for (int32_t round = 1; round <= 2; ++round) {
            draft->picks.add(new RULE5_PICK{round, 1, montreal->team_id});
            draft->picks.add(new RULE5_PICK{round, 2, denver->team_id});
        }
        // Round 1, pick 1 is Montreal's, and the user manages Montreal, so a test starts with the
        // user on the clock. Tests that need another club's turn set current_pick to 2.
        draft->current_round = 1;
        draft->current_pick = 1;
        manager = add_manager("Kai", "Lund", montreal, 0, 0);
        database->active_human_manager = manager;
        current_league_id = 1;
        current_draft_league_id = 1;
    }
    void TearDown() override
    {
        // The page registration, the draft league and the notice are globals that outlive the
        // fixture, so they are put back here or the next test would start with them.
        register_page_class(RULE5_DRAFT_PAGE_ID, nullptr);
        register_page_constructor(RULE5_DRAFT_PAGE_ID, nullptr);
        current_draft_league_id = 0;
        // Takes the message boxes off from the top down. The cast yields null at the first popup
        // that is not a message box, or when there is none, and that ends the loop.
        while (auto* box = dynamic_cast<MESSAGE_BOX*>(wm_topmost_shown_popup()))
            wm_remove_popup(nullptr, box, true);
        status_notice = STATUS_NOTICE{};
        CONTENT_PAGE_BENCH::TearDown();
    }

    // Shows a page and runs two frames before handing it back, so that callers read a page whose
    // views are built. Those views follow the state at opening, so a test that changes the draft
    // or the manager opens the page again to see the effect.
    RULE5_DRAFT_PAGE* open(int32_t tab, int32_t player = 0)
    {
        auto* page = show(new RULE5_DRAFT_PAGE(tab, player));
        for (int32_t i = 0; i < 2; ++i)
            WM_TEST_BENCH::frame();
        wm_current_area = WM_AREA_CONTENT;
        return page;
    }
    // Adds an open event of the league's draft dated today, which the page needs to find its
    // draft. The id is the count after adding, so the first event gets 1. The pointer is returned
    // so that a test can close the event or look at it later.
    LEAGUE_EVENT* add_draft_event()
    {
        auto* event = new LEAGUE_EVENT;
        event->type = LEAGUE_EVENT_RULE_5_DRAFT;
        event->league_id = league->league_id;
        event->start_date = database->world->current_date;
        database->world->league_events.add(event);
        event->event_id = database->world->league_events.count;
        return event;
    }
    // A page without a frame gives an empty list and not a failure, so a check that something is
    // not shown also passes on an empty page.
    static std::vector<std::string> frame_rows(const RULE5_DRAFT_PAGE* page)
    {
        std::vector<std::string> rows;
        collect_rows(page->frame ? page->frame->content : nullptr, &rows);
        return rows;
    }
    // Walks the object tree depth first, taking a grid's own rows before those of its children, so
    // that grids nested at any depth are found.
    static void collect_rows(const WM_SCREEN_OBJECT* object, std::vector<std::string>* rows)
    {
        if (!object)
            return;
        if (const auto* grid = dynamic_cast<const WM_GRID*>(object))
            for (const std::string& row : rows_of(grid))
                rows->push_back(row);
        for (int32_t i = 0; i < object->children.count(); ++i)
            collect_rows(object->children.at(i), rows);
    }
    // Looks for the text anywhere within a row, whose cells are joined by "|". "Position|"
    // therefore finds the row whatever its value is, and "Current Round|1" would match round 10 as
    // well.
    static bool shows(const RULE5_DRAFT_PAGE* page, const std::string& text)
    {
        for (const std::string& row : frame_rows(page))
            if (row.find(text) != std::string::npos)
                return true;
        return false;
    }
    // The label of a grid cell showing the text, searched through every grid.
    static const WM_SCRIPT* find_label(WM_SCREEN_OBJECT* object, const char* text)
    {
        if (!object)
            return nullptr;
        // Unlike shows(), this wants the cell's whole text to be equal. Cells that are empty or
        // hold something other than a script fail the cast and are passed over; the first match
        // wins.
        if (auto* grid = dynamic_cast<WM_GRID*>(object))
            for (int32_t row = 0; row < grid->row_count; ++row)
                for (int32_t column = 0; column < grid->column_count; ++column)
                    if (const auto* label =
                            dynamic_cast<const WM_SCRIPT*>(grid->get_cell_object(GRID_COLUMN{column}, GRID_ROW{row}));
                        label && std::string(label->get_text()) == text)
                        return label;
        for (int32_t i = 0; i < object->children.count(); ++i)
            if (const WM_SCRIPT* found = find_label(object->children.at(i), text))
                return found;
        return nullptr;
    }
    // The message boxes shown, oldest first: "title|text".
    static std::vector<std::string> shown_boxes()
    {
        std::vector<std::string> lines;
        // Popups of other kinds are skipped, and a box without a text part gives an empty text
        // after the "|".
        for (int32_t i = 0; i < wm_state.popups.count(); ++i)
            if (auto* box = dynamic_cast<MESSAGE_BOX*>(wm_state.popups.at(i)))
                lines.push_back(std::string(box->get_title()) + "|" +
                                (box->text_box ? box->text_box->get_text() : ""));
        return lines;
    }
    // The errors noted by the bench's recorder, which is a different source from the popups read
    // by shown_boxes(). They add up during a test, so a test with several cases clears the
    // recorder before each.
    static std::vector<std::string> error_boxes()
    {
        std::vector<std::string> texts;
        for (const framework_test::SHOWN_BOX& box : framework_test::BOX_RECORDER::boxes)
            texts.push_back(box.text);
        return texts;
    }
    // Empties the content area's pending slot, where a newly made page waits to be shown. Tests
    // that make a page without showing it call this, so that it is not left waiting there.
    static void drop_pending() { wm_clear_page_slot(true, &wm_areas[WM_AREA_CONTENT]->pending_slot()); }

    // SetUp fills these again for each test. The draft is the league's own object, so what a test
    // changes through it is what the page works on.
    LEAGUE* league = nullptr;
    RULE5_DRAFT* draft = nullptr;
    HUMAN_MANAGER* manager = nullptr;
};

TEST_F(Rule5DraftPage, TheLinkKeepsLeaguePlayerAndTabAndNamesTheDraftLeague)
{
    RULE5_DRAFT_PAGE* page = open(RULE5_TAB_BOARD, 123);
    PAGE_LINK link;
    ASSERT_TRUE(page->write_to_page_link(&link));
    // Three values of four bytes each: the league, the selected player and the tab, in that order.
    ASSERT_EQ(link.size(), 12);

    // A bookmark of another league's draft makes that league the draft
    // screens' one.
    current_draft_league_id = 9;
    // Writing leaves the link's position at its end, so it goes back to the start before the page
    // reads it.
    link.seek(0, false);
    const RULE5_DRAFT_PAGE& read = *new RULE5_DRAFT_PAGE(&link);
    EXPECT_EQ(read.league_id, 1);
    EXPECT_EQ(read.selected_player_id, 123);
    EXPECT_EQ(read.tab_item_id, RULE5_TAB_BOARD);
    EXPECT_EQ(current_draft_league_id, 1);
    EXPECT_TRUE(error_boxes().empty());
    drop_pending();
}

// The draft league only changes once all three values have been read. With {1} the league id is
// there, yet the draft league stays 5 because the player is missing. An empty link gives the same
// single message as {1}.
TEST_F(Rule5DraftPage, ACutLinkSaysWhatItLacksAndKeepsTheDraftLeague)
{
    struct CASE {
        std::vector<int32_t> values;
        const char* box;
        int32_t draft_league_after;
    };
    const CASE cases[] = {
        {{}, "RULE5_DRAFT_PAGE::RULE5_DRAFT_PAGE - unable to read user id from page link", 5},
        {{1}, "RULE5_DRAFT_PAGE::RULE5_DRAFT_PAGE - unable to read user id from page link", 5},
        {{1, 0}, "RULE5_DRAFT_PAGE::RULE5_DRAFT_PAGE - unable to read tab item id from page link", 5},
        {{1, 0, 2}, nullptr, 1},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(std::to_string(c.values.size()) + " values");
        framework_test::BOX_RECORDER::boxes.clear();
        // Set again for each case, since a complete link changes it to 1.
        current_draft_league_id = 5;
        PAGE_LINK link;
        for (int32_t value : c.values)
            ASSERT_TRUE(write_long(&link, value));
        link.seek(0, false);
        new RULE5_DRAFT_PAGE(&link);
        EXPECT_EQ(error_boxes(), c.box ? std::vector<std::string>{c.box} : std::vector<std::string>{});
        EXPECT_EQ(current_draft_league_id, c.draft_league_after);
        drop_pending();
    }
}

// The top bar's entry builds the page from its tab on the draft league, not
// from the manager's link the other bar pages read.
TEST_F(Rule5DraftPage, TheBarOpensTheOrderOfTheDraftLeague)
{
    ASSERT_TRUE(open_bar_page(RULE5_DRAFT_PAGE_ID, RULE5_TAB_ORDER));
    // The slot keeps the page as a general pointer. The first cast gives it its base type, and the
    // second checks its real class and yields null for any other page.
    auto* pending = dynamic_cast<RULE5_DRAFT_PAGE*>(
        static_cast<WM_PAGE_BASE*>(wm_areas[WM_AREA_CONTENT]->pending_slot().user_data));
    ASSERT_NE(pending, nullptr);
    EXPECT_EQ(pending->league_id, 1);
    EXPECT_EQ(pending->tab_item_id, RULE5_TAB_ORDER);
    EXPECT_EQ(pending->selected_player_id, 0);
    EXPECT_TRUE(error_boxes().empty());
    drop_pending();
}

// A league deleted since the bookmark: an error and an empty page whose
// commands change nothing.
TEST_F(Rule5DraftPage, AnUnknownLeagueShowsAnErrorAndAnEmptyPage)
{
    // League 1 has an open event today, so the empty page can only come from the unknown league
    // 77.
    add_draft_event();
    PAGE_LINK link;
    // The tab is cast because a braced list in a range loop needs elements of one type, and an
    // enum beside ints would not compile.
    for (int32_t value : {77, 0, int32_t(RULE5_TAB_BOARD)})
        ASSERT_TRUE(write_long(&link, value));
    link.seek(0, false);
    RULE5_DRAFT_PAGE* page = show(new RULE5_DRAFT_PAGE(&link));
    WM_TEST_BENCH::frame();
    EXPECT_EQ(page->frame, nullptr);
    EXPECT_EQ(page->rule5_draft, nullptr);
    EXPECT_EQ(error_boxes(), std::vector<std::string>{"RULE5_DRAFT_PAGE::create_page - invalid league id"});
    for (int32_t code : {3, 5, 6, 7, 8, 9})
        EXPECT_EQ(page->handle_page(nullptr, code, 0), WM_RESULT_NONE);
    EXPECT_EQ(draft->current_pick, 1);
}

TEST_F(Rule5DraftPage, TheContentIsThereOnlyOnTheDayOfAnOpenDraftEvent)
{
    struct CASE {
        const char* name;
        bool event;
        bool over;
        bool content;
    };
    const CASE cases[] = {
        {"no event", false, false, false},
        {"an event that is over", true, true, false},
        {"an open event", true, false, true},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts without events, or the event of the case before would still count.
        database->world->league_events.clear();
        if (c.event)
            add_draft_event()->event_over = c.over ? 1 : 0;
        RULE5_DRAFT_PAGE* page = open(RULE5_TAB_ORDER);
        EXPECT_EQ(page->rule5_draft != nullptr, c.content);
        EXPECT_EQ(shows(page, "DRAFT ORDER"), c.content);
        // The title is checked in all three cases because it does not depend on there being a
        // draft today.
        EXPECT_EQ(page->page_title(), std::string(league->name.c_str()) + " Rule 5 Draft");
    }
}

TEST_F(Rule5DraftPage, TheOrderViewShowsTheRoundsPicksAndState)
{
    add_draft_event();
    RULE5_DRAFT_PAGE* page = open(RULE5_TAB_ORDER);
    EXPECT_TRUE(shows(page, "Number of Max. Rounds|2"));
    EXPECT_TRUE(shows(page, "Current Round|1"));
    // Two clubs make a single row, with Montreal's pick 1 on the left and Denver's pick 2 on the
    // right.
    EXPECT_TRUE(shows(page, std::string("1 - ") + montreal->name.c_str()));
    EXPECT_TRUE(shows(page, std::string("2 - ") + denver->name.c_str()));
    // The command answers with a page switch, and the page it leads to is dropped from the pending
    // slot instead of being shown.
    EXPECT_EQ(page->handle_page(nullptr, RULE5_ACTION_CONTINUE, 0), WM_RESULT_SWITCH);
    drop_pending();
}

// In an online league the board is the commissioner's: anyone else sees an
// empty tab, and his commands run nothing.
TEST_F(Rule5DraftPage, OnlineOnlyTheCommissionerSeesTheBoardAndRunsTheDraft)
{
    add_draft_event();
    database->world->settings.online_league_mode = 1;
    draft->current_pick = 2;  // Denver's, not the user's
    manager->set_commissioner_mode(false);
    RULE5_DRAFT_PAGE* page = open(RULE5_TAB_BOARD);
    EXPECT_TRUE(frame_rows(page).empty());
    // The four commands that move the draft on by themselves: next pick, until the user's pick,
    // current round and complete draft. The two for a single pick, 5 and 6, are tried in
    // PickCommandsNeedTheClubOnTheClock.
    for (int32_t code : {3, 7, 8, 9})
        page->handle_page(nullptr, code, 0);
    EXPECT_EQ(draft->current_pick, 2);
    EXPECT_FALSE(draft->finished);

    manager->set_commissioner_mode(true);
    page = open(RULE5_TAB_BOARD);
    EXPECT_TRUE(shows(page, "Players available|"));
    // The same command that did nothing above now finishes the draft, which shows that
    // commissioner mode made the difference.
    page->handle_page(nullptr, RULE5_ACTION_COMPLETE_DRAFT, 0);
    EXPECT_TRUE(draft->finished);
}

// A refused pick says why, clears the selection and keeps the pick; the
// recommendation is not offered to a club without room.
TEST_F(Rule5DraftPage, AFullRosterRefusesThePickAndClearsTheSelection)
{
    add_draft_event();
    // The picking club's league sets the room.
    for (LEAGUE* each : {league, database->get_league(montreal->league_id)})
        if (each)
            each->rules_secondary_roster_limit = 0;
    PLAYER* wanted = add_player(database->players.count + 1, "Ray", "Moss", denver, 6);
    RULE5_DRAFT_PAGE* page = open(RULE5_TAB_BOARD, wanted->id);
    // Without a selected player the command below would be a pass and not a refused pick, so the
    // test stops here if the selection is lost.
    ASSERT_EQ(page->selected_player_id, wanted->id);
    EXPECT_TRUE(shows(page, "Position|"));
    EXPECT_EQ(page->handle_page(nullptr, RULE5_ACTION_DRAFT_PLAYER, 0), WM_RESULT_NONE);
    EXPECT_EQ(shown_boxes(), std::vector<std::string>{"Error!|Cannot draft player, your roster is full!"});
    EXPECT_EQ(page->selected_player_id, 0);
    // A refusal leaves the club on the clock and the player with his old club.
    EXPECT_EQ(draft->current_pick, 1);
    EXPECT_EQ(wanted->team_id, denver->team_id);
}

// An old link's selection of a player gone since is dropped: the box asks
// for a player and "Draft Player" passes nobody's pick by mistake.
TEST_F(Rule5DraftPage, AStaleSelectionIsDropped)
{
    add_draft_event();
    RULE5_DRAFT_PAGE* page = open(RULE5_TAB_BOARD, 99999);
    EXPECT_EQ(page->selected_player_id, 0);
    EXPECT_TRUE(shows(page, "DRAG & DROP A PLAYER HERE"));
    EXPECT_FALSE(shows(page, "Position|"));
}

// The selected player's nation carries its flag beside the name, as an
// icon in its proportions (as the cell's whole picture it would be
// stretched over the name); without a nation, or a nation without a flag,
// the cell is plain text.
TEST_F(Rule5DraftPage, TheSelectedPlayersNationShowsItsFlag)
{
    add_draft_event();
    NATION* nation = database->world->get_nation(nation_id);
    ASSERT_NE(nation, nullptr);
    nation->name.set("Canada");
    PLAYER* wanted = add_player(database->players.count + 1, "Ray", "Moss", denver, 6);
    struct CASE {
        int32_t nation_id;
        bool flag;
        const char* shown;
    };
    // The same nation with and without a flag, then a player without a nation, whose cell reads
    // "Unknown".
    const CASE cases[] = {{nation_id, true, "Canada"}, {nation_id, false, "Canada"}, {0, false, "Unknown"}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(std::string(c.shown) + (c.flag ? " with a flag" : " without a flag"));
        // The flag of the case before goes first. Deleting null does nothing, and clearing the
        // pointer keeps a case without a flag from finding the deleted image.
        delete nation->flag_image;
        nation->flag_image = nullptr;
        if (c.flag) {
            nation->flag_image = new IMAGE(21, 14);
            nation->flag_image->reset_clip();
            nation->flag_image->clear(0xFFD01010u, true);
        }
        wanted->nation_id = c.nation_id;
        RULE5_DRAFT_PAGE* page = open(RULE5_TAB_BOARD, wanted->id);
        ASSERT_TRUE(shows(page, std::string("Nationality|") + c.shown));
        const WM_SCRIPT* label = find_label(page->frame ? page->frame->content : nullptr, c.shown);
        ASSERT_NE(label, nullptr);
        // The middle piece is the picture that would fill the whole cell. It may be missing or
        // have no pixels, but a flag there would cover the name.
        const IMAGE* whole = label->image.pieces[WM_FRAMED_MID_MID];
        EXPECT_FALSE(whole != nullptr && whole->has_pixels()) << "the flag lies over the name";
        EXPECT_EQ(label->icon.has_pixels(), c.flag);
        // An icon of size 0 by 0 would pass both size checks, so they only run when there are
        // pixels; a missing icon has already failed the line above.
        if (c.flag && label->icon.has_pixels()) {
            EXPECT_LE(label->icon.height, 14);
            // Compares width / height with 21 / 14 by cross-multiplying, with room for rounding.
            // At height 10 the exact width is 15 (210 against 210); 14 still passes (196), but 13
            // is off by 28 and fails.
            EXPECT_NEAR(label->icon.width * 14, label->icon.height * 21, 21) << "the flag keeps its proportions";
        }
    }
}

// A pick for a club the user does not run is not his to make or pass.
TEST_F(Rule5DraftPage, PickCommandsNeedTheClubOnTheClock)
{
    add_draft_event();
    draft->current_pick = 2;
    RULE5_DRAFT_PAGE* page = open(RULE5_TAB_BOARD);
    // No player is selected, so code 5 would be a pass if the guard let it through: the pick would
    // move on and the last drafted player would become -1 instead of staying 0.
    for (int32_t code : {5, 6})
        page->handle_page(nullptr, code, 0);
    EXPECT_EQ(draft->current_pick, 2);
    EXPECT_EQ(draft->last_drafted_player_id, 0);
}

// Passing the user's picks to the end: the board then says the draft is
// over, offers nothing more, and today's event counts as done.
TEST_F(Rule5DraftPage, AFinishedDraftClosesTodaysEvent)
{
    LEAGUE_EVENT* event = add_draft_event();
    RULE5_DRAFT_PAGE* page = open(RULE5_TAB_BOARD);
    EXPECT_TRUE(shows(page, "DRAG & DROP A PLAYER HERE"));
    // With nobody selected this passes Montreal's first pick, which the draft records as -1.
    // Completing the draft then runs the picks that remain.
    page->handle_page(nullptr, RULE5_ACTION_DRAFT_PLAYER, 0);
    EXPECT_EQ(draft->last_drafted_player_id, -1);
    page->handle_page(nullptr, RULE5_ACTION_COMPLETE_DRAFT, 0);
    ASSERT_TRUE(draft->finished);
    // The page is opened again before the event and the board are checked, since the old one was
    // built while the draft was still running.
    page = open(RULE5_TAB_BOARD);
    EXPECT_TRUE(event->event_over);
    EXPECT_TRUE(shows(page, "The Draft is finished!")) << "the closed event of the day still shows its draft";
    EXPECT_FALSE(shows(page, "DRAG & DROP"));
}

}  // namespace
