// The International Amateur FA tab: the rules text by the cap and the
// club's spending, the texts of an empty market, which signings are recent,
// and the tab on the skinned bench.

#include <gtest/gtest.h>

#include <string>

#include "model/league/league.h"
#include "model/league/league_trans.h"
#include "model/staff/human_manager.h"
#include "pages/transactions/transactions_international_texts.h"
#include "pages/transactions/transactions_page.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/panels/player_list_panel.h"

namespace {

using content_page_test::CONTENT_PAGE_BENCH;

// Serves two kinds of test: most work on the plain rules struct through says(), and the last one
// opens the real tab. The struct starts with a cap of 1,200,000 and a club, so a test changes only
// the fields it is about.
class TransactionsInternational : public CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        CONTENT_PAGE_BENCH::SetUp();
        register_transactions_page();
        saved_league_id = current_league_id;
        current_league_id = 1;
        // July 20, 2026, in the order month, year, day; the age of a signing is counted back from
        // here.
        database->world->current_date.set_date(7, 2026, 20);
        // Divides evenly by 6 and 12, so the expected bonus limits are the round 200,000 and
        // 100,000.
        rules.cap = 1200000;
        rules.team_link = "the Lynx";
        // The lists share their settings: the picture is of every player,
        // whatever filter a test before left.
        saved_list_settings = player_list_state().list_settings;
        // Default settings take the place of the shared ones, whose copy goes back in TearDown so
        // that later tests see what they had.
        player_list_state().list_settings = PLAYER_LIST_SETTINGS();
    }
    void TearDown() override
    {
        player_list_state().list_settings = saved_list_settings;
        current_league_id = saved_league_id;
        transactions_last_tab = TRANSACTIONS_TAB_FREE_AGENTS;
        CONTENT_PAGE_BENCH::TearDown();
    }
    PLAYER_LIST_SETTINGS saved_list_settings;
    // Builds the text anew on each call, so a test may change rules between two checks.
    bool says(const std::string& part) const
    {
        return international_rules_text(rules).find(part) != std::string::npos;
    }

    INTERNATIONAL_RULES rules;
    int32_t saved_league_id = 0;
};

}  // namespace

// Tries the three limits of 5, 10 and 15% from just above, and the lowest one also at its exact
// value, where no restriction applies yet.
TEST_F(TransactionsInternational, LastYearsSpendingOverTheCapSetsThisYearsRestriction)
{
    // For the cap of 1,200,000 the limits are 1,260,000, 1,320,000 and 1,380,000, so each amount
    // ending in 1 is the smallest that brings its text.
    struct CASE {
        int32_t spent_last_year;
        const char* restriction;
    } cases[] = {
        {1260000, "Your team does not have any restrictions for signing international amateur players this year."},
        {1260001, "ATTENTION: Your team spent $1,260,001 last year, hence it may not sign more than one player for a "
                  "bonus of more than $200,000 this year!"},
        {1320001, "ATTENTION: Your team spent $1,320,001 last year, hence it may not sign ANY player for a bonus of "
                  "more than $200,000 this year!"},
        {1380001, "ATTENTION: Your team spent $1,380,001 last year, hence it may not sign ANY player for a bonus of "
                  "more than $100,000 this year!"},
    };
    for (const CASE& c : cases) {
        rules.spent_last_year = c.spent_last_year;
        // The start of the pool rules is part of the search, which proves that the restriction is
        // followed by one blank line and nothing else.
        EXPECT_TRUE(says(std::string(c.restriction) + "\n\nTeams may spend up to $1,200,000 on")) << c.spent_last_year;
    }
}

// The first two limits are a sixth of the cap and the third is a twelfth.
TEST_F(TransactionsInternational, TheRulesNameTheCapsShares)
{
    EXPECT_TRUE(says("sign more than one player for a bonus of more than $200,000 next year. \n"));
    EXPECT_TRUE(says("sign ANY player for a bonus of more than $200,000 next year.\n"));
    EXPECT_TRUE(says("sign ANY player for a bonus of more than $100,000 next year."));
    // The token occurs twice in the template, so this would fail if only the first one were
    // replaced.
    EXPECT_FALSE(says("%"
                      "b"));
}

TEST_F(TransactionsInternational, TheSpendingSentenceNeedsMoneySpentOrPending)
{
    // The struct starts with nothing spent and nothing pending, a total of 0, which drops the
    // sentence.
    EXPECT_FALSE(says("have spent"));
    rules.spent = 600000;
    rules.pending = 300000;
    // 600,000 and 300,000 make 900,000, three quarters of the cap.
    EXPECT_TRUE(says("The the Lynx have spent $600,000 so far, and $300,000 are still invested in pending offers, for "
                     "a total of $900,000. This is 75% of the cap.\n"));
    rules.spent = 0;
    // The 300,000 still pending are enough for the sentence: 300,000 of 1,200,000 is 25%.
    EXPECT_TRUE(says("This is 25% of the cap.")) << "pending alone";
    // The pending money is still set, so it is the missing club alone that removes the sentence.
    rules.team_link.clear();
    EXPECT_FALSE(says("have spent")) << "no club: no club part";
    EXPECT_FALSE(says("restrictions"));
    EXPECT_TRUE(says("Teams may spend up to"));
}

TEST_F(TransactionsInternational, ACapOfNoneAndAnEmptyMarketSayLess)
{
    // The club's link is still set here; the cap of 0 silences the club's part as well as the pool
    // rules.
    rules.cap = 0;
    const std::string intro = international_rules_text(rules);
    // rfind from position 0 can only match at the very start, so this tests what the text begins
    // with.
    EXPECT_EQ(intro.rfind("Below you find the list", 0), 0u);
    EXPECT_EQ(intro.find("Teams may spend"), std::string::npos);
    EXPECT_EQ(intro.find("restrictions"), std::string::npos);

    // From here on the cap no longer matters, since an empty market is answered first.
    rules.market_empty = true;
    EXPECT_EQ(international_rules_text(rules),
              "There are currently no international amateur free agents on the market.  The next batch of available "
              "players will be published next year.");
    rules.next_publication = "07/02/2027";
    EXPECT_EQ(international_rules_text(rules),
              "There are currently no international amateur free agents on the market.  The next batch of available "
              "players will be published on 07/02/2027.");
    // The date from the step before is still set, which shows that the switched-off creation wins
    // over it.
    rules.creation_on = false;
    EXPECT_EQ(international_rules_text(rules),
              "The creation of international amateur free agents is disabled in the league setup (options tab)!");
}

// Covers both sides of the limit, a signing of the same day, and a line of another type that is
// new enough but must not count.
TEST_F(TransactionsInternational, ASigningIsRecentFor119Days)
{
    const CALENDAR_DATE today = database->world->current_date;
    struct CASE {
        int32_t days_ago;
        uint8_t type;
        bool recent;
    } cases[] = {{119, 10, true}, {120, 10, false}, {0, 10, true}, {3, 0, false}};
    for (const CASE& c : cases) {
        LEAGUE_TRANS line;
        line.type = c.type;
        line.date = today;
        // The date starts as today and is moved back, so the cases hold whatever day the fixture
        // sets.
        line.date.subtract_days(c.days_ago);
        EXPECT_EQ(is_recent_international_signing(line, today), c.recent) << c.days_ago << " days, type " << int(c.type);
    }
}

// Everything is put into the database before the page is made, because the view reads the market,
// the log and the club while it is being built.
TEST_F(TransactionsInternational, TheTabListsTheAmateursInTheInternationalList)
{
    LEAGUE* league = database->get_league(1);
    league->intl_amateur_signing_cap = 1200000;
    HUMAN_MANAGER* manager = add_manager("Ann", "Baxter", montreal, 0, 0);
    // The view finds the user's club through the active manager, so without this the rules would
    // leave the club out.
    database->active_human_manager = manager;
    montreal->intl_signing_spent = 450000;
    // Lies between 1,260,000 and 1,320,000, so the box has the restriction to one player to show.
    montreal->intl_signing_spent_last = 1300000;
    montreal->abbr.set("MTL");
    PLAYER* signed_player = add_player(database->players.count + 1, "Luis", "Barrios", montreal, 6);
    auto* signing = new LEAGUE_TRANS();
    // Type 10 and an age of 10 days make this line pass the test for recent signings.
    signing->type = 10;
    signing->date = database->world->current_date;
    signing->date.subtract_days(10);
    signing->player_id = signed_player->id;
    signing->team_id = montreal->team_id;
    // Has the form the view expects, an amount followed by the word it cuts off.
    signing->text.set("$450,000 Bonus");
    league->transactions.add(signing);
    // Two players without a club, marked as free and international, stand for the market.
    for (const char* last : {"Quintero", "Almonte"}) {
        PLAYER* amateur = add_player(database->players.count + 1, "Jose", last, nullptr, 6);
        amateur->free_agent = 1;
        amateur->international_free_agent = 1;
        amateur->age = 16;
        amateur->last_league_id = 1;
    }
    auto* page = show(new LEAGUE_TRANSACTIONS_PAGE(TRANSACTIONS_TAB_INTERNATIONAL_AMATEURS, 0, 0));
    EXPECT_EQ(page->tab_item_id, TRANSACTIONS_TAB_INTERNATIONAL_AMATEURS);
    // An ASSERT, because the next line reads through the pointer, which stays null if the view
    // returned early.
    ASSERT_NE(page->player_list_panel, nullptr);
    EXPECT_EQ(page->player_list_panel->kind, PLAYER_LIST_INTERNATIONAL);
}
