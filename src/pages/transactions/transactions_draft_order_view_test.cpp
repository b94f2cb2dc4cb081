// The transactions page's Draft Order tab on the skinned bench: the rows of
// two halves, their labels, the rounds shown, the draft of a shared
// association, and the order brought up to date except on the draft's day.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/league/league.h"
#include "model/league/league_event.h"
#include "model/transactions/draft.h"
#include "model/world/association.h"
#include "pages/transactions/transactions_page.h"
#include "pages/transactions/transactions_page_parts.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/wm/grid.h"

namespace {

using content_page_test::CONTENT_PAGE_BENCH;

// Opens the Draft Order tab on a bench page and compares the text of its grid, row by row, with
// what a known draft should give. The fixture hangs a first-year draft and one division on league
// 1; order_of fills both with clubs and stored picks, and draft_today puts the draft on the
// current day so that opening the tab leaves those picks as they stand. The grid is built when the
// page opens, so a test sets up the league first and opens a new page after a change.
const char* const CITIES[] = {"Albany",  "Boise",   "Camden",  "Dayton", "Eugene",   "Fresno", "Gary",  "Helena",
                              "Irvine",  "Joliet",  "Keene",   "Laredo", "Macon",    "Norman", "Ogden"};

class TransactionsDraftOrder : public CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        CONTENT_PAGE_BENCH::SetUp();
        register_transactions_page();
        // These two globals outlive the fixture, so their values are put aside here and put back
        // in TearDown; otherwise a later test would start with this one's league and tab.
        saved_league_id = current_league_id;
        saved_last_tab = transactions_last_tab;
        current_league_id = 1;
        league = database->get_league(1);
        database->world->current_date.set_date(11, 2026, 20);
        draft = new DRAFT();
        draft->league_id = 1;
        draft->draft_type = DRAFT_TYPE_FIRST_YEAR;
        league->amateur_draft = draft;
        // The order is built from the clubs of the league's divisions.
        auto* sub_league = new SUB_LEAGUE;
        division = new DIVISION;
        sub_league->divisions.add(division);
        league->sub_leagues.add(sub_league);
    }
    void TearDown() override
    {
        current_league_id = saved_league_id;
        transactions_last_tab = saved_last_tab;
        CONTENT_PAGE_BENCH::TearDown();
    }
    // n clubs of the league, club i holding place i of every round.
    void order_of(int32_t n, int16_t rounds)
    {
        // The clubs and picks of an earlier call are dropped, but the division keeps its team ids,
        // so a test calls this once.
        clubs.clear();
        for (int32_t i = 0; i < n; ++i)
        {
            // There are 15 city names; with more clubs than that the names would repeat and the
            // rows could no longer be told apart.
            clubs.push_back(add_team(CITIES[i % 15], "Owls", 1));
            clubs.back()->abbr.set(std::string(CITIES[i % 15]).substr(0, 3).c_str());
            division->add_team_id(clubs.back()->team_id);
        }
        draft->rounds = rounds;
        draft->clear_picks();
        // Places count from 1 and clubs from index 0: with three clubs, place 3 of each round goes
        // to clubs[2].
        for (int32_t round = 1; round <= rounds; ++round)
            for (int32_t place = 1; place <= n; ++place)
                draft->picks.add(new DRAFT_PICK{round, place, clubs[size_t(place - 1)]->team_id, 0});
    }
    // The draft's day: the stored order stands.
    void draft_today()
    {
        database->world->add_event(database->world->current_date, LEAGUE_EVENT_FIRST_YEAR_DRAFT, 1, "");
    }
    LEAGUE_TRANSACTIONS_PAGE* open()
    {
        auto* page = show(new LEAGUE_TRANSACTIONS_PAGE(TRANSACTIONS_TAB_DRAFT_ORDER, 0, 0));
        // Without this check a page that came up on another tab would fail only later, on puzzling
        // row texts.
        EXPECT_EQ(page->tab_item_id, TRANSACTIONS_TAB_DRAFT_ORDER);
        return page;
    }
    static std::vector<std::string> shown_rows(const LEAGUE_TRANSACTIONS_PAGE* page)
    {
        return rows_of(page->current_grid);
    }
    // "label  City Owls" of one half of a row (the logo cell is empty text).
    static std::string half(const std::string& label, const char* city)
    {
        // For " 1)" and "Albany" this gives " 1)||  Albany Owls": the label, the empty logo cell
        // and the name after the two blanks of a regular round. Supplemental rows lack those
        // blanks, so their test writes them out.
        return label + "||  " + city + " Owls";
    }

    LEAGUE* league = nullptr;
    DRAFT* draft = nullptr;
    DIVISION* division = nullptr;
    std::vector<TEAM*> clubs;
    int32_t saved_league_id = 0;
    int32_t saved_last_tab = 1;
};

}  // namespace

TEST_F(TransactionsDraftOrder, PickLabelsFollowTheRoundAndTheHalf)
{
    struct CASE {
        bool supplemental, left;
        int32_t position;
        const char* label;
    } cases[] = {
        {false, true, 3, " 3)"},
        {false, false, 9, "9"},
        {true, true, 3, "3) "},
        {true, false, 12, "12) "},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(draft_order_pick_label(c.supplemental, c.left, c.position), c.label) << c.position;
}

// Fifteen picks split into eight on the left and seven on the right, so row j pairs pick j + 1
// with pick j + 9: 1 with 9, down to 7 with 15. The heading, the round title and eight pick rows
// make ten.
TEST_F(TransactionsDraftOrder, FifteenPicksPairTheFirstHalfWithTheSecondAndTheEighthStandsAlone)
{
    order_of(15, 1);
    draft_today();
    const std::vector<std::string> rows = shown_rows(open());
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_EQ(rows[0], "Current Draft Order...");
    EXPECT_EQ(rows[1], "Draft Order in Round 1");
    for (int32_t j = 0; j < 7; ++j)
        EXPECT_EQ(rows[size_t(2 + j)], half(" " + std::to_string(j + 1) + ")", CITIES[j]) + "|" +
                                           half(std::to_string(j + 9), CITIES[j + 8]));
    // Pick 8 has no partner; the three bars stand before the three empty cells of the right half.
    EXPECT_EQ(rows[9], half(" 8)", CITIES[7]) + "|||");
}

// Four picks pair as 1 with 3 and 2 with 4. When the first pair goes, the second keeps its numbers
// 2 and 4 instead of being counted anew.
TEST_F(TransactionsDraftOrder, APickOfNoClubIsLeftOutAndItsPartnerWithIt)
{
    order_of(4, 1);
    draft_today();
    draft->find_pick(1, 1)->team_id = 999;  // names no club: the row of 1 and 3 goes
    const std::vector<std::string> rows = shown_rows(open());
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[2], half(" 2)", CITIES[1]) + "|" + half("4", CITIES[3]));
}

TEST_F(TransactionsDraftOrder, TheSupplementalRoundStandsBetweenRoundsOneAndTwoOnly)
{
    order_of(2, 2);
    draft_today();
    // The round lists these picks in the order they were added, not by their second number (5, 9,
    // 2): Boise 1, Albany 2, Boise 3. Split into halves, that puts 1 beside 3 and leaves 2 alone.
    draft->compensation_picks.add(new COMPENSATION_PICK{clubs[1]->team_id, 5});
    draft->compensation_picks.add(new COMPENSATION_PICK{clubs[0]->team_id, 9});
    draft->compensation_picks.add(new COMPENSATION_PICK{clubs[1]->team_id, 2});
    std::vector<std::string> rows = shown_rows(open());
    ASSERT_EQ(rows.size(), 8u);
    EXPECT_EQ(rows[3], "Draft Order in Supplemental Round 1");
    // Its names stand without the two leading blanks.
    EXPECT_EQ(rows[4], "1) ||Boise Owls|3) ||Boise Owls");
    EXPECT_EQ(rows[5], "2) ||Albany Owls|||");
    EXPECT_EQ(rows[6], "Draft Order in Round 2");

    draft->rounds = 1;  // a one-round draft shows none
    // The three compensation picks are still in the draft, so it is the round count alone that
    // hides the supplemental round.
    rows = shown_rows(open());
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1], "Draft Order in Round 1");
}

TEST_F(TransactionsDraftOrder, ThirtyRoundsShowTheFirstTwentyFive)
{
    order_of(2, 30);
    draft_today();
    const std::vector<std::string> rows = shown_rows(open());
    // With two clubs a round takes two rows, its title and one pair, so 25 rounds and the heading
    // make 51.
    ASSERT_EQ(rows.size(), 1u + 25u * 2u);
    EXPECT_EQ(rows.back(), half(" 1)", CITIES[0]) + "|" + half("2", CITIES[1]));
    EXPECT_EQ(rows[rows.size() - 2], "Draft Order in Round 25");
}

TEST_F(TransactionsDraftOrder, TheOrderIsRebuiltAndTheTradesAppliedOnceExceptOnTheDraftsDay)
{
    order_of(3, 1);
    // The standings put club 3 first; club 3 gave its pick up for nothing.
    for (int32_t i = 0; i < 3; ++i)
        clubs[size_t(i)]->standing.pct = 0.6 - 0.1 * i;
    // Round 1 of club 3 goes to team 0, that is to no club, so the rebuilt order has two picks
    // left instead of three.
    draft->add_pick_transfer(clubs[2]->team_id, 0, 1, true);

    draft_today();
    std::vector<std::string> rows = shown_rows(open());
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[2], half(" 1)", CITIES[0]) + "|" + half("3", CITIES[2]));  // as stored

    // With the event gone it is no longer the draft's day, and the next opening rebuilds the order
    // from the standings.
    database->world->league_events.remove_all();
    // The second opening guards against the transfer being applied to an order already shortened
    // by the first, which would cost a further pick.
    for (int32_t opened = 1; opened <= 2; ++opened) {
        SCOPED_TRACE(opened);
        rows = shown_rows(open());
        // Club 3's pick gone, the other two moved up a place, once.
        ASSERT_EQ(rows.size(), 3u);
        EXPECT_EQ(rows[2], half(" 1)", CITIES[1]) + "|" + half("2", CITIES[0]));
    }
    EXPECT_EQ(draft->pick_transfers.count, 1);  // kept for the draft
}

// No picks are made here, so a draft shows as its heading and one title for each round, and the
// row count tells which draft was chosen: 1 + 3 for the head league's, 1 + 0 for the expansion
// draft.
TEST_F(TransactionsDraftOrder, ASharedDraftIsTheAssociationsFirstLeaguesUnlessAnExpansionIsNext)
{
    auto* head = new LEAGUE();
    head->league_id = 2;
    head->name.set("Southern League");
    database->world->leagues.add(head);
    auto* association = new ASSOCIATION();
    association->leagues = {2, 1};
    association->shared_amateur_draft = 1;
    database->world->associations.add(association);
    league->association_id = 1;
    head->amateur_draft = new DRAFT();
    head->amateur_draft->league_id = 2;
    head->amateur_draft->rounds = 3;
    league->inaugural_draft = new DRAFT();
    league->inaugural_draft->league_id = 1;
    league->inaugural_draft->draft_type = DRAFT_TYPE_EXPANSION;
    league->inaugural_draft->rounds = 0;
    // The league's own first-year draft gets no rounds; showing it by mistake would give one row,
    // not the four expected of the head league's.
    draft->rounds = 0;
    database->world->add_event(database->world->current_date, LEAGUE_EVENT_FIRST_YEAR_DRAFT, 0, "");
    struct CASE {
        const char* why;
        int32_t next_draft_type;
        size_t rows;  // the heading and the round titles of the draft shown
    } cases[] = {
        {"the first-year draft is the head league's", 0, 4},
        {"a pending expansion draft is the league's own", 2, 1},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        league->next_draft_type = c.next_draft_type;
        EXPECT_EQ(shown_rows(open()).size(), c.rows);
    }
}
