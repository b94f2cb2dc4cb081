// The Historical Transactions tab on the skinned bench: the names of the
// kinds and the results, a row for every replayed transaction, whether or
// not its player and clubs are known.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/league/league.h"
#include "model/league/league_historical_transaction.h"
#include "pages/transactions/transactions_historical_texts.h"
#include "pages/transactions/transactions_page.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/wm/grid.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using content_page_test::CONTENT_PAGE_BENCH;
using wm_test::WM_TEST_BENCH;

// Makes league 1 a historical one and gives two clubs and two players the ids that the recorded
// moves refer to. Tests add moves with record() first and call open() afterwards, because the page
// fills its grid from the league's list when it is built.
class TransactionsHistorical : public CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        CONTENT_PAGE_BENCH::SetUp();
        register_transactions_page();
        // The current league is a global that outlives the fixture, so its old value is kept here
        // and put back in TearDown.
        saved_league_id = current_league_id;
        current_league_id = 1;
        league = database->get_league(1);
        league->historical_league = 1;
        league->use_historical_transactions = 1;
        // The arguments are month, year, day: this is May 10, 1927, which puts a move of day 20 in
        // the future.
        database->world->current_date.set_date(5, 1927, 10);
        montreal->historical_id.set("MON");
        denver->historical_id.set("DEN");
        // Players are found by their numeric id, and the two that get a historical id are the only
        // ones the tests expect to be found by name.
        for (int32_t i = 0; i < database->players.count; ++i) {
            auto* player = static_cast<PLAYER*>(database->players.data[i]);
            if (player->id == 1)
                player->historical_id.set("ortegjo01");
            if (player->id == 123)
                player->historical_id.set("leemi01");
        }
    }
    void TearDown() override
    {
        // The globals go back before the base class takes the bench down, and the last tab is
        // reset so that the next test does not start from this one.
        current_league_id = saved_league_id;
        transactions_last_tab = TRANSACTIONS_TAB_FREE_AGENTS;
        CONTENT_PAGE_BENCH::TearDown();
    }
    // Adds one move in May 1927 to the league, taking the ids and codes unchecked, so a test can
    // record unknown clubs, players and kinds on purpose.
    void record(int32_t day, const char* player, const char* from, const char* to, uint8_t type, uint8_t status)
    {
        auto* made = new LEAGUE_HISTORICAL_TRANSACTION();
        made->date.set_date(5, 1927, day);
        made->player_hist_id.set(player);
        made->from_team.set(from);
        made->to_team.set(to);
        made->type = type;
        made->status = status;
        league->historical_transactions.add(made);
    }
    LEAGUE_TRANSACTIONS_PAGE* open()
    {
        auto* page = show(new LEAGUE_TRANSACTIONS_PAGE(TRANSACTIONS_TAB_HISTORICAL, 0, 0));
        // Confirms that the page really stands on this tab, since the grid read afterwards would
        // otherwise belong to another view.
        EXPECT_EQ(page->tab_item_id, TRANSACTIONS_TAB_HISTORICAL);
        return page;
    }

    LEAGUE* league = nullptr;
    int32_t saved_league_id = 0;
};

}  // namespace

TEST_F(TransactionsHistorical, EveryKindAndResultHasItsName)
{
    const char* const types[] = {"Free Agent Signing", "Granted Free Agency",  "Obtained",
                                 "Returned",           "Trade",                "Trade Returned",
                                 "Expansion Draft Pick", "Released",           "Retired",
                                 "Waiver Pick",        "Returned Waiver Pick", "Rule 5 Draft Pick",
                                 "Returned Rule 5 Pick"};
    // 13 is the size of the kind table; a new kind needs both this limit and the expected list
    // extended.
    for (uint8_t type = 0; type < 13; ++type)
        EXPECT_STREQ(historical_transaction_type_text(type), types[type]) << int(type);
    // 13 is the first code past the table and 255 the largest a byte can hold, so both ends of the
    // fallback range are tried.
    for (uint8_t type : {13, 200, 255})
        EXPECT_STREQ(historical_transaction_type_text(type), "Unknown") << int(type);
    const char* const results[] = {"",           "Executed OK",          "Player not found",
                                   "Error destination team", "Error original team", "Error with execution",
                                   "Player already retired"};
    for (uint8_t status = 0; status < 7; ++status)
        EXPECT_STREQ(historical_transaction_status_text(status), results[status]) << int(status);
    // 7 is the first status past the table. It reads the same as status 0, unlike an unknown kind,
    // which gets a word.
    EXPECT_STREQ(historical_transaction_status_text(7), "");
}

TEST_F(TransactionsHistorical, EachTransactionHasItsRowKnownOrNot)
{
    record(3, "ortegjo01", "DEN", "MON", 4, 1);
    record(4, "leemi01", "MON", "NY1", 7, 3);  // a club outside the league
    // Kind 13 lies one past the table, so this row covers an unknown player and an unknown kind
    // together.
    record(5, "nobodyx01", "MON", "DEN", 13, 0);
    record(5, "", "MON", "DEN", 0, 0);  // no id names nobody
    record(20, "leemi01", "DEN", "MON", 2, 0);  // not due yet
    const std::vector<std::string> rows = rows_of(open()->current_grid);
    // Five moves and the heading row make six. The check is an ASSERT because the lines below
    // index into the rows.
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0], "Date|Player|Transaction Type|From Team|To Team|Status");
    // \xE9 is a single Latin-1 byte. The literal is split before "al" because "a" is a hex digit
    // and would be read as part of the escape.
    EXPECT_EQ(rows[1], "05/03/1927|SS Jos\xE9 Ortega|Trade|Denver|Montr\xE9" "al|Executed OK");
    // NY1 belongs to no club of the league, so the id itself fills the column.
    EXPECT_EQ(rows[2], "05/04/1927|MR Mike Lee|Released|Montr\xE9" "al|NY1|Error destination team");
    EXPECT_EQ(rows[3], "05/05/1927|Not found!|Unknown|Montr\xE9" "al|Denver|");
    EXPECT_EQ(rows[4], "05/05/1927|Not found!|Free Agent Signing|Montr\xE9" "al|Denver|");
    EXPECT_EQ(rows[5], "05/20/1927|MR Mike Lee|Obtained|Denver|Montr\xE9" "al|");
}

// The picture holds a move with everything known, one with a foreign club and one with an unknown
// player, so the linked and the plain cells both appear.
TEST_F(TransactionsHistorical, TheViewLooksRight)
{
    record(3, "ortegjo01", "DEN", "MON", 4, 1);
    record(4, "leemi01", "MON", "NY1", 7, 3);
    record(5, "nobodyx01", "MON", "DEN", 0, 0);
    open();
    for (int32_t i = 0; i < 2; ++i)
        WM_TEST_BENCH::frame();
    wm_current_area = WM_AREA_CONTENT;
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("transactions_historical", 0, 160, 1023, 719));
}
