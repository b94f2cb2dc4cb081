// The trade screen on the skinned bench: who may trade at all, the text
// before a partner is chosen, the partner menu's guard against teams it
// never offers, and the summary of an empty proposal.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/contracts/trade.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/world/world_settings.h"
#include "pages/transactions/transactions_page.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/framework/hyper_text.h"
#include "ui/wm/grid.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using content_page_test::CONTENT_PAGE_BENCH;

// Puts one human manager in charge of montreal in league 1, in regular season, so a test changes
// only the condition it is about. Two globals, current_league_id and trade_partner_league_id,
// outlive a test and are therefore saved and put back around each one.
class TradeScreen : public CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        CONTENT_PAGE_BENCH::SetUp();
        register_transactions_page();
        // Must come before current_league_id is set to 1 below, or TearDown would restore the
        // test's own value.
        saved_league_id = current_league_id;
        saved_partner_league = trade_partner_league_id;
        current_league_id = 1;
        manager = add_manager("Ann", "Baxter", montreal, 0, 0);
        database->active_human_manager = manager;
        league = database->get_league(1);
        league->league_state = LEAGUE_STATE_REGULAR_SEASON;
        league->rules_financials = 0;
        database->world->current_date.set_date(6, 2026, 20);
    }
    void TearDown() override
    {
        current_league_id = saved_league_id;
        trade_partner_league_id = saved_partner_league;
        CONTENT_PAGE_BENCH::TearDown();
    }
    // With the default trade_id of 0 the page starts from no existing proposal.
    LEAGUE_TRANSACTIONS_PAGE* open(int32_t trade_id = 0)
    {
        return show(new LEAGUE_TRANSACTIONS_PAGE(TRANSACTIONS_TAB_INITIATE_TRADE, trade_id, 0));
    }
    // Every label, button and paragraph of the view's grids.
    static std::vector<std::string> texts_of(const LEAGUE_TRANSACTIONS_PAGE* page)
    {
        std::vector<std::string> texts;
        const WM_SCREEN_OBJECT* content = page->panel_frame->content;
        // Children that are not grids fail the cast and are skipped. For each grid the row texts
        // come first, then the paragraphs, which are looked for in column 0 only; a paragraph in
        // another column would not be collected here.
        for (int32_t i = 0; i < content->children.count(); ++i)
            if (const auto* grid = dynamic_cast<const WM_GRID*>(content->children.at(i))) {
                for (const std::string& row : rows_of(grid))
                    texts.push_back(row);
                for (int32_t r = 0; r < grid->row_count; ++r)
                    if (const auto* text =
                            dynamic_cast<const HYPER_TEXT*>(grid->get_cell_object(GRID_COLUMN{0}, GRID_ROW{r})))
                        texts.push_back(text->text);
            }
        return texts;
    }
    // Matches a case-sensitive part of a text, so a wanted phrase may sit inside a longer
    // paragraph, but "second Team" does not match "second team".
    static bool shows(const std::vector<std::string>& texts, const std::string& wanted)
    {
        for (const std::string& text : texts)
            if (text.find(wanted) != std::string::npos)
                return true;
        return false;
    }

    HUMAN_MANAGER* manager = nullptr;
    LEAGUE* league = nullptr;
    int32_t saved_league_id = 0;
    int32_t saved_partner_league = 0;
};

}  // namespace

TEST_F(TradeScreen, OnlyAManagerWithATeamInATradingLeagueBeforeItsDeadlineTrades)
{
    struct CASE {
        const char* why;
        bool online, commissioner, team, trading, deadline_passed;
        uint16_t waivers;
        const char* text;  // null: the screen opens
    };
    // The last two rows differ only in the waiver period: with the deadline passed, 0 refuses the
    // trade and 3 still opens the screen.
    const CASE cases[] = {
        {"online without the rights", true, false, true, true, false, 3, "You are not the commish!"},
        {"no team", false, false, false, true, false, 3,
         "You do not manage a team or your league does not allow trading!"},
        {"online commissioner without a team", true, true, false, true, false, 3,
         "You do not manage a team or your league does not allow trading! If you're the online league commish, "
         "please select a team with the Act-As-function!"},
        {"trading off", false, false, true, false, false, 3,
         "You do not manage a team or your league does not allow trading!"},
        {"past the deadline without waivers", false, false, true, true, true, 0, "The trading deadline has passed!"},
        {"past the deadline with waivers", false, false, true, true, true, 3, nullptr},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        // Each pass writes all the settings a row describes, so nothing carries over from the row
        // before and the rows can be reordered.
        database->world->settings.online_league_mode = c.online ? 1 : 0;
        manager->set_commissioner_mode(c.commissioner);
        manager->team_id = c.team ? montreal->team_id : 0;
        league->rules_trading = c.trading ? 1 : 0;
        league->trading_deadline = c.deadline_passed ? 1 : 0;
        league->rules_waiver_period_length = c.waivers;
        const std::vector<std::string> texts = texts_of(open());
        if (c.text) {
            // A refusal must be the only text on the screen. The assertion also guards the index
            // below; when it fails it leaves the whole test, so later rows do not run.
            ASSERT_EQ(texts.size(), 1u);
            EXPECT_EQ(texts[0], c.text);
        } else {
            // The request for a partner stands as proof that the screen opened, since a refused
            // manager gets a single different text.
            EXPECT_TRUE(shows(texts, "Please select a second team!"));
        }
    }
}

TEST_F(TradeScreen, WithoutAPartnerOnlyTheRequestShowsAndNoTradeIsMade)
{
    // Taken before the page opens, so that a trade created merely by showing the screen would
    // change the count.
    const int32_t trades = database->trades.count;
    const std::vector<std::string> texts = texts_of(open());
    EXPECT_TRUE(shows(texts, "Please Select a second Team"));
    EXPECT_TRUE(shows(texts, "Please Select a Team!"));
    EXPECT_TRUE(shows(texts, "Please select a second team!"));
    EXPECT_FALSE(shows(texts, "BREKKA reports"));
    EXPECT_EQ(database->trades.count, trades);
}

TEST_F(TradeScreen, ThePartnerMenuTakesOnlyATeamItOffers)
{
    LEAGUE_TRANSACTIONS_PAGE* page = open();
    // SetUp saves this global but does not set it, so the check makes sure the menu is on league 1
    // before the table's clubs are tried.
    ASSERT_EQ(trade_partner_league_id, 1);
    struct CASE {
        const char* why;
        int32_t team_id;
        // The partner expected after the command: 0 where the choice is refused, as for 999, or
        // the team's own id where it is taken.
        int32_t kept;
    } cases[] = {
        {"no such team", 999, 0},
        {"his own club", montreal->team_id, 0},
        {"a deleted club", 4, 0},
        {"the all-star team", 3, 0},
        {"a club of the league", denver->team_id, denver->team_id},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        // Clears the previous choice, so a 0 afterwards is this row's result and an accepted id
        // must come from this command.
        page->second_team_id = 0;
        page->handle_command(TRANSACTIONS_CODE_PARTNER_TEAM, c.team_id);
        EXPECT_EQ(page->second_team_id, c.kept);
    }
    // An empty proposal asks for players and tells both clubs' weaknesses.
    page = open();
    // Sets the partner directly, without the menu command, so the page has to be built again
    // before its texts and its trade reflect the choice.
    page->second_team_id = denver->team_id;
    page->create_page();
    const std::vector<std::string> texts = texts_of(page);
    EXPECT_TRUE(shows(texts, "Please select players! Use drag & drop or the right-click menu..."));
    EXPECT_TRUE(shows(texts, "BREKKA reports that the "));
    // Stops the test before the null pointer would be followed below. In the trade, side 0 is the
    // manager's club and side 1 the partner.
    ASSERT_NE(page->trade, nullptr);
    EXPECT_EQ(page->trade->team_id[0], montreal->team_id);
    EXPECT_EQ(page->trade->team_id[1], denver->team_id);
}
