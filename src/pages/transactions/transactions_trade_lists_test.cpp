// The pending trades and the trade log on the skinned bench: who may
// delete a proposal, what each side offers, and the log's one opened entry.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/contracts/trade.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/world/world.h"
#include "model/world/world_settings.h"
#include "pages/transactions/transactions_page.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/framework/display_settings.h"
#include "ui/framework/hyper_text.h"
#include "ui/wm/grid.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using content_page_test::CONTENT_PAGE_BENCH;

// A summary as the game writes it, longer than the page is wide.
constexpr const char* LONG_SUMMARY =
    "The <Montr\xE9" "al Lynx:team#1> trade 31-year-old shortstop <Jos\xE9 Ortega:player#1> to the <Denver "
    "Peaks:team#2> for 29-year-old reliever <Carl Banks:player#7> and $250,000 in cash, a deal the Lynx have "
    "wanted since the spring.";

// Opens the transactions page on a test bench with two clubs and reads its rows back as text, the
// cells joined by a bar. SetUp adds a manager for Montreal and a reliever for Denver to the base
// bench; the tests then add trades or log entries, open a tab, send commands straight to the page
// and let a few frames pass before reading again. The current league is a global, so it is saved
// and put back around each test.
class TradeLists : public CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        // The base comes first, since the clubs, the database and the world used below are set up
        // there. TearDown goes the other way round: the league id is put back before the base is
        // taken down.
        CONTENT_PAGE_BENCH::SetUp();
        register_transactions_page();
        saved_league_id = current_league_id;
        current_league_id = 1;
        manager = add_manager("Ann", "Baxter", montreal, 0, 0);
        database->active_human_manager = manager;
        database->world->current_date.set_date(6, 2026, 20);
        // A reliever whose id is his slot, as in a saved game.
        reliever = add_player(database->players.count + 1, "Carl", "Banks", denver, 1);
        reliever->role = 12;
    }
    void TearDown() override
    {
        current_league_id = saved_league_id;
        CONTENT_PAGE_BENCH::TearDown();
    }
    LEAGUE_TRANSACTIONS_PAGE* open(int32_t tab)
    {
        return show(new LEAGUE_TRANSACTIONS_PAGE(tab, 0, 0));
    }
    void frames()
    {
        // The effect of a command is read after a few frames, in which the page rebuilds itself in
        // place; the tests go on using the same page pointer.
        for (int32_t i = 0; i < 3; ++i)
            wm_test::WM_TEST_BENCH::frame();
        wm_current_area = WM_AREA_CONTENT;
    }
    std::vector<std::string> rows(const LEAGUE_TRANSACTIONS_PAGE* page) { return rows_of(page->current_grid); }
    // Montreal gives player 1, Denver the reliever and a 2nd round pick. Proposed 1 with answered
    // 0 is a pending trade, while 1 and 1 is a refused one that the list leaves out. The trade is
    // handed to the database, and the returned pointer lets a test look at it after a command.
    TRADE* add_trade(uint8_t proposed, uint8_t answered)
    {
        auto* trade = new TRADE();
        trade->team_id[0] = montreal->team_id;
        trade->team_id[1] = denver->team_id;
        trade->player_id[0][0] = 1;
        trade->player_id[1][0] = reliever->id;
        trade->draft_round[1][0] = 2;
        trade->proposed = proposed;
        trade->answered = answered;
        database->add_trade(trade);
        return trade;
    }
    // Index 0 is Montreal and index 1 Denver, and each index holds what that club gave: the
    // reliever and the cash at index 1 therefore appear under what Montreal receives. Besides the
    // day, gb is the one value that differs between entries, which lets a test tell which entry is
    // open.
    TRADE_LOG* add_log(int16_t day, double gb)
    {
        auto* entry = new TRADE_LOG();
        entry->date.set_date(6, 2026, day);
        entry->team_id[0] = montreal->team_id;
        entry->team_id[1] = denver->team_id;
        entry->player_id[0][0] = 1;
        entry->player_id[1][0] = reliever->id;
        entry->cash[1] = 250'000;
        entry->summary.set(LONG_SUMMARY);
        entry->standings[0].w = 30;
        entry->standings[0].l = 20;
        entry->standings[0].pct = 0.6;
        entry->standings[0].pos = 1;
        entry->standings[1].w = 27;
        entry->standings[1].l = 23;
        entry->standings[1].pct = 0.54;
        entry->standings[1].gb = gb;
        entry->standings[1].pos = 2;
        entry->age[1][0] = 29;
        entry->salary[1][0] = 1'200'000;
        // These 520 days read as 3 y, 4 d, which fits a service year of 172 days: 3 times 172 is
        // 516, and 4 are left.
        entry->service_days[1][0] = 520;
        entry->prospect_rank[0][0] = 12;
        entry->pitching_stats[1][0].g = 30;
        entry->pitching_stats[1][0].level_id = 1;
        entry->pitching_stats[1][0].w = 3;
        entry->pitching_stats[1][0].l = 2;
        entry->pitching_stats[1][0].s = 14;
        entry->pitching_stats[1][0].era = 2.5;
        entry->pitching_stats[1][0].ip = 36;
        entry->pitching_stats[1][0].ipf = 1;
        entry->pitching_stats[1][0].bb = 9;
        entry->pitching_stats[1][0].k = 40;
        database->trade_history.add(entry);
        return entry;
    }
    // The hyper texts of the log's first column: the opened entry's summary.
    static std::vector<const HYPER_TEXT*> summaries(const LEAGUE_TRANSACTIONS_PAGE* page)
    {
        std::vector<const HYPER_TEXT*> found;
        for (int32_t r = 0; page->current_grid && r < page->current_grid->row_count; ++r)
            if (const auto* text =
                    dynamic_cast<const HYPER_TEXT*>(page->current_grid->get_cell_object(GRID_COLUMN{0}, GRID_ROW{r})))
                found.push_back(text);
        return found;
    }
    static int32_t summary_row(const LEAGUE_TRANSACTIONS_PAGE* page)
    {
        for (int32_t r = 0; page->current_grid && r < page->current_grid->row_count; ++r)
            if (dynamic_cast<const HYPER_TEXT*>(page->current_grid->get_cell_object(GRID_COLUMN{0}, GRID_ROW{r})))
                return r;
        return -1;
    }

    HUMAN_MANAGER* manager = nullptr;
    PLAYER* reliever = nullptr;
    int32_t saved_league_id = 0;
};

}  // namespace

// Offline every pending row may be deleted; online only a commissioner
// sees the column filled. A refused proposal is not pending.
TEST_F(TradeLists, OnlyACommissionerDeletesPendingTradesOnline)
{
    // The refused trade stays in the database for the whole test, so finding just two rows, the
    // heading and one trade, proves that it is filtered out.
    TRADE* pending = add_trade(1, 0);
    add_trade(1, 1);  // refused
    struct CASE {
        const char* why;
        bool online, commissioner, deletes;
    } cases[] = {
        {"offline", false, false, true},
        {"online", true, false, false},
        {"online commissioner", true, true, true},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        database->world->settings.online_league_mode = c.online ? 1 : 0;
        manager->set_commissioner_mode(c.commissioner);
        const std::vector<std::string> shown = rows(open(TRANSACTIONS_TAB_PENDING_TRADES));
        ASSERT_EQ(shown.size(), 2u);
        // The name is split into two literals because a hex escape takes in each hex digit that
        // follows, and the "a" of "al" is one. Without the right to delete the last cell is empty,
        // so the row ends in the separator.
        EXPECT_EQ(shown[1], std::string("Montr\xE9" "al|SS J.Ortega|Denver|MR C.Banks, 2nd rd pick|") +
                                (c.deletes ? "Delete" : ""));
    }
    database->world->settings.online_league_mode = 0;
    manager->set_commissioner_mode(false);
    LEAGUE_TRANSACTIONS_PAGE* page = open(TRANSACTIONS_TAB_PENDING_TRADES);
    // Deleting marks the trade as closed and leaves the object alive, so it can still be checked
    // here. The list, now with nothing pending, falls back to its message.
    page->handle_command(TRANSACTIONS_CODE_DELETE_TRADE, pending->trade_id);
    EXPECT_EQ(pending->closed, 1);
    frames();
    EXPECT_EQ(rows(page), (std::vector<std::string>{"Team #1|Offers|Team #2|Offers|", "No trades found!"}));
}

// Newest first; "+ MORE INFO" opens one entry at a time with both clubs'
// standing and what each received.
TEST_F(TradeLists, TheTradeLogOpensOneEntryAtATime)
{
    add_log(10, 0.5);
    add_log(12, 3.5);
    LEAGUE_TRANSACTIONS_PAGE* page = open(TRANSACTIONS_TAB_TRADE_LOG);
    std::vector<std::string> shown = rows(page);
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[1].substr(0, 10), "06/12/2026");
    EXPECT_EQ(shown[2].substr(0, 10), "06/10/2026");
    const auto holds = [](const std::vector<std::string>& lines, const std::string& wanted) {
        for (const std::string& line : lines)
            if (line.find(wanted) != std::string::npos)
                return true;
        return false;
    };
    EXPECT_TRUE(summaries(page).empty());

    // Position 1 is the older trade with a gap of 0.5, position 0 the newer one with 3.5. Opening
    // the second must close the first, so a single summary is expected both times. The loop ends
    // with position 0 open, and the checks below read that state.
    for (int32_t position : {1, 0}) {
        SCOPED_TRACE(position);
        page->handle_command(TRANSACTIONS_CODE_EXPAND_TRADE_LOG, position);
        frames();
        shown = rows(page);
        EXPECT_TRUE(holds(shown, position == 0 ? "3\xBD GB, 2nd Place" : "\xBD GB, 2nd Place"));
        EXPECT_EQ(summaries(page).size(), 1u);
    }
    // The summary names the clubs and players by their link marks, as the
    // game writes it: links, on as many lines as it takes, its row as tall.
    const std::vector<const HYPER_TEXT*> opened = summaries(page);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0]->text, std::string("Summary: ") + LONG_SUMMARY);
    EXPECT_GT(opened[0]->content_height, gs_grid_row_height) << "more than one line";
    int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    page->current_grid->get_cell_rect(0, summary_row(page), &x1, &y1, &x2, &y2);
    EXPECT_GE(y2 - y1 + 1, opened[0]->content_height);
    EXPECT_LE(opened[0]->width, x2 - x1 + 1);
    EXPECT_TRUE(holds(shown, "1st Place|"));
    EXPECT_TRUE(holds(shown, "MR Carl Banks|29|"));
    EXPECT_TRUE(holds(shown, "3-2, 14 SV, 2.50 ERA, 36.1 IP, 9 BB, 40 K|$1,200,000|3 y, 4 d|"));
    EXPECT_TRUE(holds(shown, "|#12 Prospect"));
    EXPECT_TRUE(holds(shown, "$250,000 in cash"));
}

// Shop a Player: its gates in their order, the day's shops, and offers
// fielded once per shopped player.
TEST_F(TradeLists, ShopAPlayerTellsItsGatesAndKeepsItsOffers)
{
    LEAGUE* league = database->get_league(1);
    league->rules_trading = 1;
    struct GATE {
        const char* why;
        bool team, trading, deadline_passed, online, commissioner;
        const char* text;
    } gates[] = {
        {"no team", false, true, false, false, false,
         "You do not manage a team or your league does not allow trading!"},
        {"online without a team, the commissioner's hint first", false, true, false, true, false,
         "You do not manage a team or your league does not allow trading! If you're the online league commish, "
         "please select a team with the Act-As-function!"},
        {"past the deadline", true, true, true, false, false, "The trading deadline has passed!"},
        {"online without the rights", true, true, false, true, false, "You are not the commish!"},
    };
    // Each case sets the same switches, so none leans on the one before. The waiver period is held
    // at 0, as the trade screen lets trading go on after the deadline when it is above 0. The team
    // is asked for before the rights: the second case has neither and expects the text about the
    // team.
    for (const GATE& g : gates) {
        SCOPED_TRACE(g.why);
        // The club's record binds him too: without a team it names nobody.
        manager->team_id = g.team ? montreal->team_id : 0;
        montreal->human_team = g.team ? 1 : 0;
        montreal->human_id = g.team ? manager->id : 0;
        league->rules_trading = g.trading ? 1 : 0;
        league->trading_deadline = g.deadline_passed ? 1 : 0;
        league->rules_waiver_period_length = 0;
        database->world->settings.online_league_mode = g.online ? 1 : 0;
        manager->set_commissioner_mode(g.commissioner);
        // A refused view leaves current_grid without rows. The message sits in another grid, so it
        // is looked up among the children of the panel's content, on the page now shown in the
        // content area.
        EXPECT_EQ(rows(open(TRANSACTIONS_TAB_SHOP_PLAYER)).empty(), true);
        const std::vector<std::string> texts = [&] {
            std::vector<std::string> all;
            auto* page = static_cast<LEAGUE_TRANSACTIONS_PAGE*>(static_cast<PAGE_BASE*>(get_area_page(WM_AREA_CONTENT)));
            const WM_SCREEN_OBJECT* content = page->panel_frame->content;
            for (int32_t i = 0; i < content->children.count(); ++i)
                for (const std::string& row : rows_of(dynamic_cast<const WM_GRID*>(content->children.at(i))))
                    all.push_back(row);
            return all;
        }();
        ASSERT_EQ(texts.size(), 1u) << ::testing::PrintToString(texts);
        EXPECT_EQ(texts[0], g.text);
    }

    // The last case left the manager online without rights, so team and league are set back to a
    // state that passes the gates, and the allowance is emptied to get the refusal row first.
    manager->team_id = montreal->team_id;
    montreal->human_team = 1;
    montreal->human_id = manager->id;
    league->trading_deadline = 0;
    database->world->settings.online_league_mode = 0;
    manager->shop_allowance = 0;
    LEAGUE_TRANSACTIONS_PAGE* page = open(TRANSACTIONS_TAB_SHOP_PLAYER);
    ASSERT_NE(page->offers_grid, nullptr);
    // The lambda holds page by reference, so once page is set to a newly shown page it reads that
    // one.
    const auto all_rows = [&] {
        std::vector<std::string> all;
        const WM_SCREEN_OBJECT* content = page->panel_frame->content;
        for (int32_t i = 0; i < content->children.count(); ++i)
            for (const std::string& row : rows_of(dynamic_cast<const WM_GRID*>(content->children.at(i))))
                all.push_back(row);
        return all;
    };
    EXPECT_EQ(all_rows(), (std::vector<std::string>{"Selected Player", "You may not shop any more players today!",
                                                     "Offers by other Teams"}));
    // A new day gives three shops again.
    manager->reset_daily_values();
    EXPECT_EQ(manager->shop_allowance, 3);

    // His own player, shopped: no club offers (nobody fits in this small
    // world); a player of another club is dropped from the view.
    PLAYER* own = database->get_player(1);
    // Player 1 has to belong to Montreal's organisation to be accepted as the shopped player; the
    // reliever, who is Denver's, is dropped further down and the id falls to 0.
    own->organization_id = montreal->team_id;
    own->age = 27;
    page = show(new LEAGUE_TRANSACTIONS_PAGE(TRANSACTIONS_TAB_SHOP_PLAYER, 0, own->id));
    std::vector<std::string> shown = all_rows();
    ASSERT_EQ(shown.size(), 5u);
    // The name takes 11 bytes, its accented letter being a single byte, so the last 11 characters
    // leave out whatever stands in front of it.
    EXPECT_EQ(shown[1].substr(shown[1].size() - 11), "Jos\xE9 Ortega");
    EXPECT_EQ(shown[2], "You may shop 3 more player(s) today.");
    EXPECT_EQ(shown[4], "No team offers a one-for-one trade!");
    page = show(new LEAGUE_TRANSACTIONS_PAGE(TRANSACTIONS_TAB_SHOP_PLAYER, 0, reliever->id));
    EXPECT_EQ(page->shopped_player_id, 0);
    database->world->settings.online_league_mode = 0;
    manager->set_commissioner_mode(false);
}
