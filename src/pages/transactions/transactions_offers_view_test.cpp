// The Pending Offers tabs on the skinned bench: one row a player for his
// newest open offer from the user's club, the reaction texts, a minor
// league deal's terms, the staff rows and who may take them back, and a
// withdrawal that takes the row away.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/contracts/contract_offer.h"
#include "model/codes.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/world/world_settings.h"
#include "pages/transactions/transactions_offer_texts.h"
#include "pages/transactions/transactions_page.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/framework/message_box.h"
#include "ui/wm/grid.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using content_page_test::CONTENT_PAGE_BENCH;

// Plants offers on the shared bench, opens a tab and compares the grid's rows as text, with "|"
// between the cells. SetUp makes a manager of one club the active user and fills the active player
// list, the two things the player view starts from; offer and staff_offer then add contracts, and
// open shows the page. The two reaction tests call the text functions directly and need no page.
// TearDown puts back the globals and settings that the tests change, and leaves the bench's own
// teardown for last because the steps before it still use the database.
class TransactionsOffers : public CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        CONTENT_PAGE_BENCH::SetUp();
        register_transactions_page();
        saved_league_id = current_league_id;
        current_league_id = 1;
        database->world->current_date.set_date(11, 2026, 20);
        manager = add_manager("Ann", "Baxter", montreal, 0, 0);
        // The views take the club from this pointer; without it the club id would be 0 and both
        // tabs would show just the notice.
        database->active_human_manager = manager;
        // The player view walks active_players, not players, so an offer to someone left out of
        // that list would not appear.
        for (int32_t i = 0; i < database->players.count; ++i) {
            auto* player = static_cast<PLAYER*>(database->players.data[i]);
            if (!player->retired && !player->deleted)
                database->active_players.add(player);
        }
        free_agent = player_with_id(4);
        reliever = player_with_id(123);
        // Taken by place, not by id: the coach at place 2 has id 7, which the staff test asserts
        // before it relies on him.
        pitching_coach = static_cast<COACH*>(database->coaches.get(2));
    }
    // The bench's ids are not all their places.
    PLAYER* player_with_id(int32_t id)
    {
        for (int32_t i = 0; i < database->players.count; ++i)
            if (auto* player = static_cast<PLAYER*>(database->players.data[i]); player->id == id)
                return player;
        return nullptr;
    }
    void TearDown() override
    {
        // Removes the first popup until none is left, so a message box that a failed test left
        // open does not reach the next one.
        while (wm_state.popups.count() > 0)
            wm_remove_popup(nullptr, wm_state.popups.at(0), true);
        // The staff test ends with its online case, which leaves this at 1.
        database->world->settings.online_league_mode = 0;
        for (int32_t i = 0; i < database->players.count; ++i)
            static_cast<PLAYER*>(database->players.data[i])->contract_offers.remove_all();
        current_league_id = saved_league_id;
        transactions_last_tab = TRANSACTIONS_TAB_FREE_AGENTS;
        CONTENT_PAGE_BENCH::TearDown();
    }
    // An open offer of the club to the player, kept in the database's list.
    CONTRACT_OFFER* offer(PLAYER* player, const TEAM* team, uint8_t years, int32_t salary, int32_t day)
    {
        auto* made = new CONTRACT_OFFER();
        made->contract_team_id = team->team_id;
        made->player_id = player->id;
        made->active = 1;
        made->years = years;
        // Only the offered years get a salary, the same one each year, so the total is years times
        // salary plus any signing bonus.
        for (int32_t y = 0; y < years; ++y)
            made->salary[y] = salary;
        made->offer_date.set_date(11, 2026, day);
        database->contract_offers.add(made);
        // The count after adding, so the first id is 1 and none is 0, the value the withdrawal
        // test expects once a player has no best offer.
        made->offer_id = database->contract_offers.count;
        // The same object now stands in both lists; a change through the returned pointer is seen
        // from either.
        player->contract_offers.add(made);
        return made;
    }
    COACH_CONTRACT* staff_offer(COACH* coach, const TEAM* team, int32_t job, int32_t salary, uint8_t years)
    {
        auto* made = new COACH_CONTRACT();
        made->offering_team_id = team->team_id;
        made->coach_id = coach->id;
        made->job = job;
        made->salary = salary;
        made->years = years;
        // One fixed day for staff offers, which is why both staff rows read 11/18/2026.
        made->offer_date.set_date(11, 2026, 18);
        coach->offer_list.add(made);
        return made;
    }
    LEAGUE_TRANSACTIONS_PAGE* open(int32_t tab)
    {
        auto* page = show(new LEAGUE_TRANSACTIONS_PAGE(tab, 0, 0));
        wm_areas[WM_AREA_CONTENT]->rebuild_now = 0;
        // Makes sure the page stayed on the asked tab, so that a test does not read another tab's
        // grid. An ASSERT cannot be used in a function that returns a value.
        EXPECT_EQ(page->tab_item_id, tab);
        return page;
    }
    void answer_yes()
    {
        auto* box = dynamic_cast<MESSAGE_BOX*>(wm_topmost_shown_popup());
        // A failed ASSERT leaves only this helper, not the test that called it; the test runs on
        // and its own checks fail as well.
        ASSERT_NE(box, nullptr);
        for (DIALOG_BUTTON_SLOT& slot : box->buttons)
            if (slot.type == DIALOG_BUTTON_POSITIVE && slot.button) {
                click_centre(slot.button);
                wm_current_area = WM_AREA_CONTENT;
                // Leaves at once, since the click may close the box whose buttons the loop is
                // walking.
                return;
            }
        FAIL() << "no Yes button";
    }
    HUMAN_MANAGER* manager = nullptr;
    PLAYER* free_agent = nullptr;
    PLAYER* reliever = nullptr;
    COACH* pitching_coach = nullptr;
    int32_t saved_league_id = 0;
};

}  // namespace

TEST_F(TransactionsOffers, APlayersReactionReadsAsHisAnswerGoes)
{
    // The first two cases carry a full too-low answer to prove the order: unanswered comes before
    // favoured, and favoured before the response. The no-trade case has a money gap of -1 to show
    // that gaps count only for response 2.
    struct CASE {
        const char* why;
        uint8_t answered;
        bool favoured;
        int16_t response, money_gap, years_gap;
        const char* text;
    } cases[] = {
        {"not answered yet", 0, true, 2, -1, -1, "Pending"},
        {"he favours the club's side", 1, true, 2, -1, -1, "Favors Offer"},
        {"liked, but another was better", 1, false, 1, 0, 0, "Liked Offer but better offer was received"},
        {"too low, years enough", 1, false, 2, -1, 0, "Wants more money"},
        {"too low, both short", 1, false, 2, -1, -1, "Wants more money and more years"},
        {"too low, years short only", 1, false, 2, 0, -1, "Wants more years"},
        {"minor league deal refused", 1, false, 3, 0, 0, "Wants no minor league deal"},
        {"the league", 1, false, 5, 0, 0, "Does not like league"},
        {"a winner", 1, false, 6, 0, 0, "Wants winning team"},
        {"a no-trade clause", 1, false, 7, -1, 0, "Wants no-trade clause"},
        {"an answer without a text", 1, false, 12, 0, 0, "-"},
    };
    for (const CASE& c : cases) {
        CONTRACT_OFFER made;
        made.answered = c.answered;
        made.response = c.response;
        // For a too-low answer, response_gap below 0 means the money is short and response_reason
        // below 0 means the years are.
        made.response_gap = c.money_gap;
        made.response_reason = c.years_gap;
        EXPECT_STREQ(player_offer_reaction_text(made, c.favoured), c.text) << c.why;
    }
}

TEST_F(TransactionsOffers, AStaffReactionAndAMinorLeagueDealRead)
{
    // The first case is both best and declined, yet reads "Pending", as not considered comes
    // first. The 3 stands for a declined value other than 0 and -1, which ends in the broken-off
    // text.
    struct CASE {
        uint8_t considered;
        bool best;
        int16_t declined;
        const char* text;
    } cases[] = {
        {0, true, -1, "Pending"},
        {1, true, 0, "Favors Offer"},
        {1, false, 0, "Liked Offer but better offer was received"},
        {1, false, -1, "Wants more money."},
        {1, false, 3, "Broke off negotiations"},
    };
    for (const CASE& c : cases) {
        COACH_CONTRACT made;
        made.considered = c.considered;
        made.declined = c.declined;
        EXPECT_STREQ(staff_offer_reaction_text(made, c.best), c.text) << c.text;
    }
    EXPECT_EQ(minor_league_offer_text(0), "Minor League Contract");
    EXPECT_EQ(minor_league_offer_text(250000), "Minor League Contract, $250,000 Signing Bonus");
}

TEST_F(TransactionsOffers, APlayerWithTwoOffersShowsOneRowForTheNewer)
{
    offer(free_agent, montreal, 2, 1000000, 10);
    CONTRACT_OFFER* newer = offer(free_agent, montreal, 3, 1500000, 15);
    // Later and dearer than both of the user's offers, so it would take the row if the club were
    // not checked.
    offer(free_agent, denver, 4, 9000000, 16);  // another club's
    newer->signing_bonus = 500000;
    newer->answered = 1;
    newer->response = 2;
    // Only the sign matters: -2 reads the same as -1.
    newer->response_gap = -2;
    newer->response_reason = -1;
    // Left unanswered, so its row also shows that a pending minor league deal keeps the reaction
    // in its own cell.
    CONTRACT_OFFER* minor = offer(reliever, montreal, 1, 0, 12);
    minor->is_major = 0;
    minor->signing_bonus = 75000;
    const std::vector<std::string> rows = rows_of(open(TRANSACTIONS_TAB_PLAYER_OFFERS)->current_grid);
    // The headings and one row for each of the two players. The reliever comes first although his
    // offer was made last, because rows follow the active player list.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], "Player|Date|Average Salary|Years|Total Value|Reaction|");
    EXPECT_EQ(rows[1], "MR Mike Lee|11/12/2026|Minor League Contract, $75,000 Signing Bonus|Pending|Withdraw");
    // The total holds the bonus; the average is the total over the years.
    EXPECT_EQ(rows[2], "1B Ted Free|11/15/2026|$1,666,667|3|$5,000,000|Wants more money and more years|Withdraw");
}

TEST_F(TransactionsOffers, AWithdrawnOfferLeavesTheListAndHeBreaksOff)
{
    CONTRACT_OFFER* made = offer(free_agent, montreal, 2, 1000000, 10);
    // Set by hand so that the withdrawal has something to clear; the check for 0 below would prove
    // nothing otherwise.
    free_agent->best_contract_offer_id = made->offer_id;
    LEAGUE_TRANSACTIONS_PAGE* page = open(TRANSACTIONS_TAB_PLAYER_OFFERS);
    // The code and the player's id are what the row's button carries. This brings up a question,
    // and the offer is withdrawn once Yes is clicked.
    page->handle_page(nullptr, TRANSACTIONS_CODE_REVOKE_PLAYER_OFFER, free_agent->id);
    answer_yes();
    EXPECT_EQ(made->response, RESPONSE_WITHDRAWN);
    EXPECT_EQ(made->answered, 1);
    // The offer was made on the 10th and the bench's date is the 20th, so an equal date shows that
    // the withdrawal stamped it anew.
    EXPECT_TRUE(made->offer_date.equals(database->world->current_date));
    EXPECT_EQ(int32_t(free_agent->best_contract_offer_id), 0);
    // Opened again so the rows are built from the changed offer, which no longer counts as open.
    const std::vector<std::string> rows = rows_of(open(TRANSACTIONS_TAB_PLAYER_OFFERS)->current_grid);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1], "No offers found!");
}

TEST_F(TransactionsOffers, StaffRowsOfferWithdrawOnlyOffline)
{
    COACH* coach = pitching_coach;
    ASSERT_EQ(coach->id, 7);
    staff_offer(coach, montreal, STAFF_JOB_PITCHING_COACH, 400000, 2);
    // Another club's offer to the same coach, which must add no row: three rows are expected, the
    // headings and two offers.
    staff_offer(coach, denver, STAFF_JOB_PITCHING_COACH, 900000, 3);
    // The one offer he has considered, hence "Favors Offer" in its row while the other still reads
    // "Pending".
    staff_offer(coach, montreal, STAFF_JOB_BENCH_COACH, 350000, 1)->considered = 1;
    struct CASE {
        uint8_t online;
        // Online the button cell is not made, so the row's text ends at the separator before it.
        const char* last_cell;
    } cases[] = {{0, "|Withdraw"}, {1, "|"}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(int(c.online));
        // Set before the page is opened, because the view reads the mode while it builds the rows.
        database->world->settings.online_league_mode = c.online;
        const std::vector<std::string> rows = rows_of(open(TRANSACTIONS_TAB_STAFF_OFFERS)->current_grid);
        ASSERT_EQ(rows.size(), 3u);
        EXPECT_EQ(rows[0], "Person|Date|Job|Avg. Salary|Years|Total Value|Reaction|");
        EXPECT_EQ(rows[1], std::string("PC Otto Kranz|11/18/2026|Pitching Coach|$400,000|2|$800,000|Pending") +
                               c.last_cell);
        EXPECT_EQ(rows[2], std::string("PC Otto Kranz|11/18/2026|Bench Coach|$350,000|1|$350,000|Favors Offer") +
                               c.last_cell);
    }
}
