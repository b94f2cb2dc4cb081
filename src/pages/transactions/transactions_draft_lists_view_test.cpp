// The Draft List tab on the skinned bench: how far the list reaches, the
// refusals, the picks with their "And"/"Or" links, the commands of the
// Action menu on the user's club's lists, a Rule 5 draft's day and the
// picks a drop lands on.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/league/league.h"
#include "model/league/league_event.h"
#include "model/staff/human_manager.h"
#include "model/transactions/draft.h"
#include "model/transactions/rule5_draft.h"
#include "model/world/world_settings.h"
#include "pages/transactions/transactions_page.h"
#include "pages/transactions/transactions_page_parts.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/framework/panel_frame.h"
#include "ui/menus/drop_pages.h"
#include "ui/wm/button.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/grid.h"
#include "ui/wm/menu.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using content_page_test::CONTENT_PAGE_BENCH;
using wm_test::WM_TEST_BENCH;

// Runs the Draft List tab against a small league that the fixture sets up: an online world, a
// manager at Montreal, a three-round first-year draft and four eligible shortstops. The tests
// write entries straight into the club's list, open the page, send it command codes through
// handle_page and read back the grid's rows, the menus' texts or the list itself. Prospects are
// named by their index, 0 to 3. The global league id is saved before a test and restored after it.
class TransactionsDraftLists : public CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        CONTENT_PAGE_BENCH::SetUp();
        register_transactions_page();
        saved_league_id = current_league_id;
        current_league_id = 1;
        league = database->get_league(1);
        league->show_draft_pool = 1;
        database->world->current_date.set_date(5, 2026, 20);
        database->world->settings.online_league_mode = 1;
        manager = add_manager("Ann", "Baxter", montreal, 0, 0);
        database->active_human_manager = manager;
        draft = new DRAFT();
        draft->league_id = 1;
        draft->draft_type = DRAFT_TYPE_FIRST_YEAR;
        draft->rounds = 3;
        league->amateur_draft = draft;
        // Abreu is prospect 0 and Dietz prospect 3; each id follows from the player count at that
        // moment.
        for (const char* last : {"Abreu", "Baines", "Cruz", "Dietz"}) {
            PLAYER* prospect = add_player(database->players.count + 1, "Kyle", last, nullptr, 6);
            prospect->draft_eligible = 1;
            prospects.push_back(prospect);
        }
    }
    void TearDown() override
    {
        database->world->settings.online_league_mode = 0;
        current_league_id = saved_league_id;
        transactions_last_tab = TRANSACTIONS_TAB_FREE_AGENTS;
        CONTENT_PAGE_BENCH::TearDown();
    }
    void list(int32_t prospect, int32_t round, int32_t pick, uint8_t or_with_next = 0)
    {
        // The entry has to be set first, since the flag is written through the pointer that the
        // search returns.
        TEAM::set_draft_list_entry(&montreal->draft_list, prospects[size_t(prospect)]->id, round, pick, 0);
        TEAM::find_draft_list_entry(&montreal->draft_list, round, pick)->flag = or_with_next;
    }
    // The round's list as "pick:prospect" in pick order.
    std::string round_text(int32_t round) const
    {
        // Only picks 1 to 50 are read, and entries for players outside the fixture's four are left
        // out. Prospect 0 on pick 2 and prospect 1 on pick 5 give "2:0 5:1".
        std::string text;
        for (int32_t pick = 1; pick <= 50; ++pick)
            if (const DRAFT_LIST* entry = TEAM::find_draft_list_entry(&montreal->draft_list, round, pick))
                for (size_t i = 0; i < prospects.size(); ++i)
                    if (prospects[i]->id == entry->player_id)
                        text += (text.empty() ? "" : " ") + std::to_string(pick) + ":" + std::to_string(i);
        return text;
    }
    LEAGUE_TRANSACTIONS_PAGE* open()
    {
        auto* page = show(new LEAGUE_TRANSACTIONS_PAGE(TRANSACTIONS_TAB_DRAFT_LIST, 0, 0));
        wm_areas[WM_AREA_CONTENT]->rebuild_now = 0;
        EXPECT_EQ(page->tab_item_id, TRANSACTIONS_TAB_DRAFT_LIST);
        return page;
    }
    // The texts of the header menu's items, "-" before a disabled one.
    static std::vector<std::string> menu_items(const LEAGUE_TRANSACTIONS_PAGE* page, size_t menu)
    {
        std::vector<std::string> items;
        std::vector<WM_MENU*> menus;
        // Only menus among the header's objects are counted: 0 is the round menu and 1 the Action
        // menu, in the order the view adds them.
        for (WM_SCREEN_OBJECT* object : page->panel_frame->header_objects)
            if (auto* found = dynamic_cast<WM_MENU*>(object))
                menus.push_back(found);
        // A missing menu gives an empty list, which fails the comparison instead of reading past
        // the end.
        if (menu >= menus.size())
            return items;
        for (int32_t i = 0; i < menus[menu]->popup->item_count; ++i)
            if (WM_BUTTON* item = menus[menu]->popup->get_item(i))
                items.push_back(std::string(item->enabled ? "" : "-") + item->get_text());
        return items;
    }

    LEAGUE* league = nullptr;
    DRAFT* draft = nullptr;
    HUMAN_MANAGER* manager = nullptr;
    std::vector<PLAYER*> prospects;
    int32_t saved_league_id = 0;
};

}  // namespace

TEST_F(TransactionsDraftLists, TheListReachesPastItsLastEntryEightPicksAtATime)
{
    // The cases sit on the edges. Pick 39 is still below the test from pick 40, which 40 itself
    // meets; 48 meets the next one too. Picks 399 and 600 both stop at the limit of 100 rows.
    struct CASE {
        int32_t last_pick;  // 0 none
        int32_t rows;
    } cases[] = {{0, 10}, {39, 10}, {40, 12}, {45, 12}, {48, 14}, {399, 100}, {600, 100}};
    for (const CASE& c : cases) {
        montreal->clear_draft_list_round(0);
        if (c.last_pick > 0)
            list(0, 2, c.last_pick);
        EXPECT_EQ(draft_list_row_count(montreal->draft_list, 2), c.rows) << c.last_pick;
        EXPECT_EQ(draft_list_row_count(montreal->draft_list, 1), 10) << "another round's list";
    }
}

TEST_F(TransactionsDraftLists, TheListsAreRefusedOfflineWithoutAClubAndToAClubNotExpanding)
{
    // Each case passes the earlier checks and fails its own: offline, then a manager with team id
    // 0, then an expansion draft (2) for a club without the expansion flag.
    struct CASE {
        const char* text;
        uint8_t online;
        bool with_team;
        int32_t next_draft_type;
    } cases[] = {
        {"Draft lists are only available in online leagues!", 0, true, 0},
        {"You do not control a team!", 1, false, 0},
        {"You do not control an expansion team!", 1, true, 2},
    };
    // Placed up front so the end of the test can show that no refusal touched the list.
    list(0, 1, 1);
    for (const CASE& c : cases) {
        database->world->settings.online_league_mode = c.online;
        manager->team_id = c.with_team ? montreal->team_id : 0;
        league->next_draft_type = c.next_draft_type;
        LEAGUE_TRANSACTIONS_PAGE* page = open();
        EXPECT_EQ(rows_of(page->current_grid), std::vector<std::string>{c.text});
        EXPECT_EQ(page->player_list_panel, nullptr) << c.text;
    }
    EXPECT_EQ(round_text(1), "1:0") << "nothing changes";
}

TEST_F(TransactionsDraftLists, PicksShowTheirPlayersFourARow)
{
    list(1, 1, 1, 1);
    list(2, 1, 2);
    // Pick 6 is the second place of the second row, with empty picks on both sides.
    list(3, 1, 6);
    LEAGUE_TRANSACTIONS_PAGE* page = open();
    const std::vector<std::string> rows = rows_of(page->current_grid);
    ASSERT_EQ(rows.size(), 11u);
    // The literal is split after \xE9 because the letter a that follows is a hex digit and would
    // be read as part of the escape.
    EXPECT_EQ(rows[0], "Montr\xE9" "al Lynx First-Year Player Draft List");
    // Names too long for their cells end in "..."; the picks' links read
    // "Or" on the first of a pair.
    EXPECT_EQ(rows[1], "1|SS Kyle...|Or|2|SS Kyle...|And|3|||4||");
    EXPECT_EQ(rows[2], "5|||6|SS Kyle D...|And|7|||8||");
    EXPECT_EQ(rows[10], "37|||38|||39|||40||");
    // The drops find the picks: an empty slot, a player's button.
    DROP_CELL cell;
    ASSERT_TRUE(page->drop_cell(page->pick_slots[3], &cell));
    EXPECT_EQ(cell.kind, DROP_CELL_DRAFT_LIST_ROW);
    EXPECT_EQ(cell.row, 2);
    EXPECT_EQ(cell.part, 0);
    ASSERT_TRUE(page->drop_cell(page->pick_buttons[6], &cell));
    EXPECT_EQ(cell.row, 5);
    EXPECT_EQ(cell.part, 1);
    // The grid belongs to the tab but is no pick, so the search through the slots and buttons
    // finds nothing.
    EXPECT_FALSE(page->drop_cell(page->current_grid, &cell));
}

TEST_F(TransactionsDraftLists, TheActionMenuWorksOnTheClubsLists)
{
    // The gaps between picks 2, 5 and 9 give the consolidation something to close, and round 2 has
    // a list of its own for the later paste to overwrite.
    list(0, 1, 2);
    list(1, 1, 5);
    list(2, 1, 9);
    list(3, 2, 1);
    LEAGUE_TRANSACTIONS_PAGE* page = open();
    // Without a director the computer fills; nothing copied, nothing to paste.
    EXPECT_EQ(menu_items(page, 1),
              (std::vector<std::string>{"Clear this list", "Clear ALL lists", "Ask AI for this round",
                                        "Ask AI for ALL rounds", "Copy list", "-Paste list",
                                        "-Paste list to all rounds", "Consolidate list", "Consolidate all lists"}));
    EXPECT_EQ(menu_items(page, 0), (std::vector<std::string>{"Round 1", "Round 2", "Round 3"}));

    page->handle_page(nullptr, TRANSACTIONS_CODE_CONSOLIDATE_ROUND, 0);
    EXPECT_EQ(round_text(1), "1:0 2:1 3:2");
    // "Or" on pick 2, then on an empty pick (nothing to link).
    page->handle_page(nullptr, TRANSACTIONS_CODE_OR_WITH_NEXT, 2 * 2 + 1);
    // The value 2 * 2 + 1 = 5 names pick 2, and its odd bit asks for "Or".
    EXPECT_EQ(TEAM::find_draft_list_entry(&montreal->draft_list, 1, 2)->flag, 1);
    // The value 15 names pick 7, which is empty; the command must not create an entry there.
    page->handle_page(nullptr, TRANSACTIONS_CODE_OR_WITH_NEXT, 2 * 7 + 1);
    EXPECT_EQ(TEAM::find_draft_list_entry(&montreal->draft_list, 1, 7), nullptr);

    page->handle_page(nullptr, TRANSACTIONS_CODE_COPY_ROUND, 0);
    page->handle_page(nullptr, TRANSACTIONS_CODE_PASTE_ROUND, 0);
    EXPECT_EQ(round_text(1), "1:0 2:1 3:2") << "pasted onto itself: unchanged";
    WM_TEST_BENCH::frame();  // the page rebuilt, the copied round kept
    EXPECT_EQ(menu_items(page, 1)[5], "Paste list") << "something to paste";
    page->handle_page(nullptr, TRANSACTIONS_CODE_PASTE_ALL_ROUNDS, 0);
    for (int32_t round = 1; round <= 3; ++round)
        EXPECT_EQ(round_text(round), "1:0 2:1 3:2") << round;
    // The "Or" was set in round 1 only, so finding it in round 3 shows that the paste copies flags
    // as well as players.
    EXPECT_EQ(TEAM::find_draft_list_entry(&montreal->draft_list, 3, 2)->flag, 1) << "the links go along";

    // Another club's manager sends the commands: none of this club's lists change.
    manager->team_id = denver->team_id;
    // The page was opened while the manager still ran the first club, yet the clear must not reach
    // that club's lists.
    page->handle_page(nullptr, TRANSACTIONS_CODE_CLEAR_ALL_ROUNDS, 0);
    EXPECT_EQ(round_text(2), "1:0 2:1 3:2");
}

TEST_F(TransactionsDraftLists, AskingTheComputerFillsTheRoundsInItsOrder)
{
    // A first-year draft ranks by talent; a pitcher between two shortstops
    // breaks their "Or".
    const int16_t talents[] = {10, 40, 30, 20};
    // Rounds 2 and 3 look for a reliever one time in five, by chance: the
    // relievers' talent ranks the same, so the order does not hang on the
    // draw (and on what earlier tests drew).
    for (size_t i = 0; i < prospects.size(); ++i) {
        // Talent falls from 40 to 10 over prospects 1, 2, 3 and 0, which is the order expected
        // below.
        prospects[i]->values.talent_value = talents[i];
        prospects[i]->values.relief_value_talent = talents[i];
    }
    // Prospect 3 turns pitcher and, with a talent of 20, ranks third, between the shortstops with
    // 30 and 10.
    prospects[3]->position = 1;
    prospects[3]->role = 11;
    list(0, 1, 7);  // the round's old list goes
    LEAGUE_TRANSACTIONS_PAGE* page = open();
    page->handle_page(nullptr, TRANSACTIONS_CODE_FILL_ROUND, 0);
    EXPECT_EQ(round_text(1), "1:1 2:2 3:3 4:0");
    std::string links;
    for (int32_t pick = 1; pick <= 4; ++pick)
        links += std::to_string(TEAM::find_draft_list_entry(&montreal->draft_list, 1, pick)->flag);
    // Picks 1 and 2 are both shortstops, so pick 1 gets the "Or". Pick 2 stands before the
    // pitcher, the pitcher before a shortstop, and pick 4 is last, so theirs stay 0.
    EXPECT_EQ(links, "1000");
    EXPECT_EQ(round_text(2), "");
    // The same four players go into every round, and round 1 is filled anew with the same result.
    page->handle_page(nullptr, TRANSACTIONS_CODE_FILL_ALL_ROUNDS, 0);
    for (int32_t round = 1; round <= 3; ++round)
        EXPECT_EQ(round_text(round), "1:1 2:2 3:3 4:0") << round;
}

TEST_F(TransactionsDraftLists, ARule5DraftDayListsTenRoundsWithoutTheComputersHelp)
{
    // The view asks for the draft object as well as the event on today's date. The amateur draft
    // from SetUp is still there, so the test also shows that Rule 5 goes first.
    league->rule5_draft = new RULE5_DRAFT();
    database->world->add_event(database->world->current_date, LEAGUE_EVENT_RULE_5_DRAFT, 1, "");
    LEAGUE_TRANSACTIONS_PAGE* page = open();
    EXPECT_NE(page->selected_rule5_draft, nullptr);
    EXPECT_EQ(page->selected_draft, nullptr);
    EXPECT_EQ(rows_of(page->current_grid)[0], "Montr\xE9" "al Lynx Rule 5 Draft List");
    // Ten comes from the view's own count for Rule 5, not from the three rounds of the fixture's
    // draft.
    EXPECT_EQ(menu_items(page, 0).size(), 10u);
    EXPECT_EQ(menu_items(page, 1),
              (std::vector<std::string>{"Clear this list", "Clear ALL lists", "Copy list", "-Paste list",
                                        "-Paste list to all rounds", "Consolidate list", "Consolidate all lists"}));
}
