// The league transactions page on the skinned bench: the tab set a league's
// phase and rules give, the link, the lists its views show and the texts of
// the Offseason Center.

#include "pages/setup_dialogs/create_player_dialog.h"
#include "pages/transactions/transactions_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/league/league_event.h"
#include "model/league/league_trans.h"
#include "model/mail/mail_message.h"
#include "model/transactions/draft.h"
#include "model/transactions/rule5_draft.h"
#include "model/world/association.h"
#include "model/transactions/transaction_lists.h"
#include "pages/transactions/transactions_tabs.h"
#include "pages/transactions/transactions_texts.h"
#include "model/database/database_records.h"
#include "platform/data_device.h"
#include "ui/app/link_dispatcher.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/framework/hyper_text.h"
#include "ui/framework/page_link.h"
#include "ui/framework/panel_frame.h"
#include "ui/panels/player_list_panel.h"
#include "ui/panels/trading_card.h"
#include "ui/ui_codes.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using content_page_test::CONTENT_PAGE_BENCH;
using wm_test::WM_TEST_BENCH;

// Copies the ids out in list order, so comparing the result with a vector checks the order as well
// as the members. The cast is unchecked: pass only lists of players or coaches.
std::vector<int32_t> ids_of(const PTRARRAY& list)
{
    std::vector<int32_t> ids;
    for (int32_t i = 0; i < list.count; ++i)
        ids.push_back(static_cast<const PERSON*>(list.data[i])->id);
    return ids;
}

// The fixture puts one league on the page and pins what the page reads from outside the test: the
// date, the shared list filter, the active players and the two globals that opening a page
// changes. A test bends the league's fields and then calls the page's helper functions directly or
// shows a page.
class TransactionsPage : public CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        // The base comes first: it sets up the bench whose database the lines below read and
        // change.
        CONTENT_PAGE_BENCH::SetUp();
        // The lists' shared filter as a new game starts it: a team page's
        // test before this one may have kept one.
        forget_listed_players();
        // A position filter left behind by another test would thin out the lists and change their
        // expected ids.
        player_list_state().list_settings.position = 0;
        register_transactions_page();
        // Both globals outlive a test, and the tests write them by opening pages and reading
        // links. They are saved before this method sets the league itself, so that TearDown brings
        // back the values from before the test.
        saved_league_id = current_league_id;
        saved_last_tab = transactions_last_tab;
        current_league_id = 1;
        league = database->get_league(1);
        // The day is 20 November 2026. The tests of recent signings and news count their days back
        // from here, so their limits don't depend on the clock of the machine.
        database->world->current_date.set_date(11, 2026, 20);
        // Every player of the bench world is one of the game's active
        // players unless he has retired or is deleted.
        for (int32_t i = 0; i < database->players.count; ++i) {
            auto* player = static_cast<PLAYER*>(database->players.data[i]);
            // The condition does not look at hiding, so keeping a hidden player off a list is left
            // to the code that collects it. A player whom a test adds later has missed this loop;
            // the test must put him among the active players itself if a list is to find him
            // there.
            if (!player->retired && !player->deleted)
                database->active_players.add(player);
        }
    }
    void TearDown() override
    {
        // The globals go back before the base takes the bench down.
        current_league_id = saved_league_id;
        transactions_last_tab = saved_last_tab;
        CONTENT_PAGE_BENCH::TearDown();
    }
    static int32_t tab_count(TRANSACTIONS_TAB_SET set)
    {
        int32_t count = 0;
        transactions_tab_definitions(set, &count);
        return count;
    }
    PLAYER* player(int32_t id) { return database->get_player(id); }

    // League 1 of the bench database, looked up anew for each test. The fixture does not own it.
    LEAGUE* league = nullptr;
    int32_t saved_league_id = 0;
    int32_t saved_last_tab = 1;
};

}  // namespace

// ---- The tab sets ----------------------------------------------------------------

TEST_F(TransactionsPage, TheLeaguesPhaseAndRulesPickTheTabSet)
{
    struct CASE {
        const char* why;
        // The states as the rows use them: 0 preseason, 1 spring training, 2 regular season, 3
        // playoffs, 4 offseason.
        uint8_t state;
        uint8_t pool;
        uint16_t waivers;
        int32_t parent;
        int32_t opening_day;  // 0 none, 1 an open opening-day event today, 2 one already done
        bool historical;
        // The size of the set's full table of definitions, sub tabs included, not of the tabs the
        // frame offers. A tab added to a table changes this number.
        int32_t tabs;
        const char* first;
    };
    // The counts add up from 21 tabs for a league in season with neither pool nor waivers. The
    // draft pool adds three, the waiver wire one and the offseason three, so an offseason league
    // with both has 21 + 3 + 1 + 3 = 28. The historical set is a table apart with 10.
    const CASE cases[] = {
        {"season, pool, waivers of 3 days, no parent", 2, 1, 3, 0, 0, false, 25, "Draft Pool"},
        {"offseason, pool, waivers", 4, 1, 3, 0, 0, false, 28, "Offseason Center"},
        {"opening day in the regular season counts as offseason", 2, 1, 3, 0, 1, false, 28, "Offseason Center"},
        {"an opening day already done does not", 2, 1, 3, 0, 2, false, 25, "Draft Pool"},
        {"spring training, pool only", 1, 1, 0, 0, 0, false, 27, "Offseason Center"},
        {"preseason, waivers only", 0, 0, 3, 0, 0, false, 25, "Offseason Center"},
        {"offseason, neither", 4, 0, 0, 0, 0, false, 24, "Offseason Center"},
        {"playoffs, pool only", 3, 1, 0, 0, 0, false, 24, "Draft Pool"},
        {"season, waivers only", 2, 0, 3, 0, 0, false, 22, "Free Agents"},
        {"a minor league never has waivers of its own", 2, 0, 3, 5, 0, false, 21, "Free Agents"},
        {"a historical league replaying real transactions", 2, 1, 3, 0, 0, true, 10, "Historical Transactions"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        // An opening-day event left over from an earlier row would turn the later season rows into
        // offseason ones.
        database->world->league_events.remove_all();
        // One league serves all the rows, so each row sets every field the choice depends on,
        // including those it wants at zero.
        league->league_state = c.state;
        league->show_draft_pool = c.pool;
        league->rules_waiver_period_length = c.waivers;
        league->parent_league_id = c.parent;
        league->historical_league = c.historical ? 1 : 0;
        league->use_historical_transactions = c.historical ? 1 : 0;
        // Rows 1 and 2 add the same event on the same day and differ just in its done mark, so the
        // step from 28 tabs back to 25 comes from that mark alone.
        if (c.opening_day) {
            database->world->add_event(database->world->current_date, LEAGUE_EVENT_REGULAR_SEASON_BEGINS, 1, "");
            if (c.opening_day == 2)
                database->world->mark_events_done(1, LEAGUE_EVENT_REGULAR_SEASON_BEGINS);
        }
        // The choice works in two steps: the league and the world's events give a set, and the set
        // gives its fixed table of tabs.
        const TRANSACTIONS_TAB_SET set = choose_transactions_tab_set(*league, database->world);
        int32_t count = 0;
        const PANEL_TAB* tabs = transactions_tab_definitions(set, &count);
        EXPECT_EQ(count, c.tabs);
        EXPECT_STREQ(tabs[0].caption, c.first);
        bool waiver_wire = false;
        for (int32_t i = 0; i < count; ++i)
            waiver_wire = waiver_wire || std::string(tabs[i].caption) == "Waiver Wire";
        // A waiver period is not enough for the tab: the minor league and the historical league
        // both have 3 days and still go without it.
        EXPECT_EQ(waiver_wire, c.waivers > 0 && c.parent == 0 && !c.historical);
    }
    // With both draft pool and waivers in the offseason the draft order is
    // a main tab of its own; elsewhere a sub tab of the draft pool.
    for (const TRANSACTIONS_TAB_SET set : {TRANSACTIONS_SET_OFFSEASON_POOL_WAIVERS, TRANSACTIONS_SET_POOL_WAIVERS}) {
        int32_t count = 0;
        const PANEL_TAB* tabs = transactions_tab_definitions(set, &count);
        // Stays at -1 when no tab has the caption, which matches neither 0 nor 1, so a missing
        // Draft Order fails for both sets.
        int32_t order_flag = -1;
        for (int32_t i = 0; i < count; ++i)
            if (std::string(tabs[i].caption) == "Draft Order")
                order_flag = tabs[i].sub_tab;
        EXPECT_EQ(order_flag, set == TRANSACTIONS_SET_OFFSEASON_POOL_WAIVERS ? 0 : 1);
    }
}

TEST_F(TransactionsPage, TheFrameOffersOnlyTabsWhoseViewIsBuilt)
{
    // Counting up to TRANSACTIONS_SET_COUNT takes in a set added before that last value without a
    // change here.
    for (int32_t s = 0; s < TRANSACTIONS_SET_COUNT; ++s) {
        SCOPED_TRACE(s);
        int32_t count = 0;
        const PANEL_TAB* tabs = transactions_offered_tabs(TRANSACTIONS_TAB_SET(s), &count);
        // With no tabs the loop below would check nothing and the test would pass, so an empty
        // offer stops it here.
        ASSERT_GT(count, 0);
        for (int32_t i = 0; i < count; ++i) {
            EXPECT_TRUE(transactions_view_built(tabs[i].id)) << tabs[i].caption;
            // A main tab stands for its first sub tab.
            if (!tabs[i].sub_tab && i + 1 < count && tabs[i + 1].sub_tab) {
                // A main tab followed by a sub tab must carry that sub tab's id, so that choosing
                // either opens the same view. The bound is tested before the next tab is read,
                // since the last tab has no neighbour.
                EXPECT_EQ(tabs[i].id, tabs[i + 1].id) << tabs[i].caption;
            }
        }
    }
}

TEST_F(TransactionsPage, ATabTheLeagueCannotShowFallsBackToTheFreeAgents)
{
    // The first three fields are the league's rules; asked is the tab wanted and shown the one the
    // page must settle on.
    struct CASE {
        const char* why;
        uint8_t pool;
        uint16_t waivers;
        int32_t parent;
        int32_t asked, shown;
    };
    const CASE cases[] = {
        {"the draft pool of a league that hides it", 0, 3, 0, TRANSACTIONS_TAB_DRAFT_POOL, TRANSACTIONS_TAB_FREE_AGENTS},
        {"the draft pool shown", 1, 3, 0, TRANSACTIONS_TAB_DRAFT_POOL, TRANSACTIONS_TAB_DRAFT_POOL},
        {"the waiver wire without a waiver period", 1, 0, 0, TRANSACTIONS_TAB_WAIVER_WIRE,
         TRANSACTIONS_TAB_FREE_AGENTS},
        {"a minor league's link to its waiver wire stays there", 0, 3, 5, TRANSACTIONS_TAB_WAIVER_WIRE,
         TRANSACTIONS_TAB_WAIVER_WIRE},
        {"a tab the page does not have", 1, 3, 0, 99, TRANSACTIONS_TAB_FREE_AGENTS},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        league->show_draft_pool = c.pool;
        league->rules_waiver_period_length = c.waivers;
        league->parent_league_id = c.parent;
        // This check is looser than the tab set: a minor league's set has no waiver wire, yet with
        // its 3 days of waivers a request for that tab is kept. With 0 days the same request falls
        // back to the free agents.
        EXPECT_EQ(fix_transactions_tab_item(*league, c.asked), c.shown);
    }
    // On the page: the draft pool of a league that hides it opens on the
    // free agents, and the frame says so.
    league->show_draft_pool = 0;
    // The league still has the last row's rules, 3 days of waivers and no parent. With the pool
    // now hidden, this is the first row again, this time through a whole page.
    auto* page = show(new LEAGUE_TRANSACTIONS_PAGE(TRANSACTIONS_TAB_DRAFT_POOL, 0, 0));
    ASSERT_NE(page->panel_frame, nullptr);
    EXPECT_EQ(page->tab_item_id, TRANSACTIONS_TAB_FREE_AGENTS);
    // The page, the frame's selection and the remembered tab must agree. If the frame or the
    // remembered tab kept the draft pool, the user would see one tab marked and another's list, or
    // come back to a tab the league can't show.
    EXPECT_EQ(page->panel_frame->selected_id, TRANSACTIONS_TAB_FREE_AGENTS);
    EXPECT_EQ(transactions_last_tab, TRANSACTIONS_TAB_FREE_AGENTS);
    EXPECT_EQ(std::string(page->get_main_title()), "Northern League Transactions");
    EXPECT_TRUE(boxes.errors().empty());
}

// ---- The link --------------------------------------------------------------------

TEST_F(TransactionsPage, TheLinkIsFiftyOneBytesAndComesBackWhole)
{
    // The second and third arguments are the shown trade and the shopped player: 41 and 42 turn up
    // under those names in the values below.
    auto* first = new LEAGUE_TRANSACTIONS_PAGE(TRANSACTIONS_TAB_ALL_PLAYERS, 41, 42);
    // This field carries a league's id: the page that reads the link makes it the current league,
    // as the check for 7 below shows. Neither page is put on screen here, so the test doesn't need
    // a league 7.
    first->user_id = 7;
    first->second_team_id = 3;
    first->reserved[0] = 11;
    first->reserved[1] = 12;
    first->reserved[2] = 13;
    first->trade_search_active = 1;
    // Numbers such as 55, 4, 66 and 2 differ from one another, so two fields written and read in a
    // different order would show as swapped values.
    first->offers_grid_position = 55;
    first->draft_list_round = 4;
    first->include_retired_players = 1;
    first->saved_grid_position = 66;
    first->expanded_trade_log_entry = 2;
    first->include_minor_leaguers = 1;
    // Set away from its default on purpose: if the link carried the filter, the second page would
    // come up with this value.
    first->message_filter = 2015;
    PAGE_LINK link;
    ASSERT_TRUE(first->write_to_page_link(&link));
    EXPECT_EQ(link.size(), TRANSACTIONS_LINK_BYTES);
    // The next page takes the first one's place, which then goes.
    const TRANSACTIONS_LINK_DATA a = first->link_data();
    // Writing leaves the link's position at its end; without going back to the start the second
    // page would find nothing to read.
    link.seek(0, false);
    // Starts from another league than the link's, so the 7 expected below can only come from
    // reading it.
    current_league_id = 1;
    auto* second = new LEAGUE_TRANSACTIONS_PAGE(&link);
    const TRANSACTIONS_LINK_DATA b = second->link_data();
    const std::vector<int32_t> written = {a.user_id, a.tab_item_id, a.second_team_id, a.reserved[0], a.reserved[1],
                                          a.reserved[2], a.shopped_player_id, a.trade_search_active,
                                          a.shown_trade_id, a.offers_grid_position, a.draft_list_round,
                                          a.include_retired_players, a.saved_grid_position,
                                          a.expanded_trade_log_entry, a.include_minor_leaguers};
    const std::vector<int32_t> read = {b.user_id, b.tab_item_id, b.second_team_id, b.reserved[0], b.reserved[1],
                                       b.reserved[2], b.shopped_player_id, b.trade_search_active, b.shown_trade_id,
                                       b.offers_grid_position, b.draft_list_round, b.include_retired_players,
                                       b.saved_grid_position, b.expanded_trade_log_entry, b.include_minor_leaguers};
    // Comparing the two pages shows that nothing is lost on the way. The literal values in the
    // next check are needed too: a field dropped from the first page's data and from the link
    // alike would still compare equal here.
    EXPECT_EQ(read, written);
    EXPECT_EQ(written, (std::vector<int32_t>{7, 13, 3, 11, 12, 13, 42, 1, 41, 55, 4, 1, 66, 2, 1}));
    EXPECT_EQ(second->tab_id, TRANSACTIONS_TAB_ALL_PLAYERS);
    EXPECT_EQ(current_league_id, 7);
    // The news filter is no part of the link: a bookmark opens on the
    // transactions.
    EXPECT_EQ(second->message_filter, TRANSACTIONS_CODE_NEWS_FILTER_TRANSACTIONS);
    EXPECT_TRUE(boxes.errors().empty());
}

TEST_F(TransactionsPage, ALinkCutShortSaysSoAndKeepsTheDefaults)
{
    struct CASE {
        const char* why;
        // The numbers written to the link one after the other; where the row stops, the link is
        // cut.
        std::vector<int32_t> values;
        const char* error;
        int32_t tab;
        bool sets_league;
    };
    // The user id and the tab must both be there, and each has its own error. From the third value
    // on a missing field is no error and keeps its default. An unknown tab is no error either: 99
    // opens the free agents, and the league is still taken from the link.
    const CASE cases[] = {
        {"empty", {}, "LEAGUE_TRANSACTIONS_PAGE::LEAGUE_TRANSACTIONS_PAGE - unable to read user id from page link",
         TRANSACTIONS_TAB_FREE_AGENTS, false},
        {"cut after the user id", {9},
         "LEAGUE_TRANSACTIONS_PAGE::LEAGUE_TRANSACTIONS_PAGE - unable to read tab item id from page link",
         TRANSACTIONS_TAB_FREE_AGENTS, false},
        {"cut after the tab: the rest keeps its defaults", {9, TRANSACTIONS_TAB_NEWS}, nullptr, TRANSACTIONS_TAB_NEWS,
         true},
        {"a tab the page does not know", {9, 99}, nullptr, TRANSACTIONS_TAB_FREE_AGENTS, true},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        // The boxes of the row before would otherwise count towards this row's errors.
        boxes.boxes.clear();
        current_league_id = 1;
        PAGE_LINK link;
        for (int32_t value : c.values)
            write_long(&link, value);
        link.seek(0, false);
        auto* page = new LEAGUE_TRANSACTIONS_PAGE(&link);
        const std::vector<std::string> errors = boxes.errors();
        if (c.error) {
            // Stops the test when there is no box, since the next line reads the first one.
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_EQ(errors[0], c.error);
        } else {
            EXPECT_TRUE(errors.empty());
        }
        EXPECT_EQ(page->tab_item_id, c.tab);
        // The league changes only once the tab has been read as well: a link holding just the 9
        // leaves the current league at 1.
        EXPECT_EQ(current_league_id, c.sets_league ? 9 : 1);
        // A freshly made record is the measure, so a changed default doesn't need to be repeated
        // for these three fields.
        const TRANSACTIONS_LINK_DATA defaults;
        const TRANSACTIONS_LINK_DATA read = page->link_data();
        EXPECT_EQ(read.draft_list_round, defaults.draft_list_round);
        EXPECT_EQ(read.offers_grid_position, defaults.offers_grid_position);
        EXPECT_EQ(read.expanded_trade_log_entry, defaults.expanded_trade_log_entry);
        // The third reserved value starts at 1, not 0. No row writes far enough to reach it, so
        // the page must still hold that 1.
        EXPECT_EQ(read.reserved[2], 1);
    }
}

// ---- The lists ------------------------------------------------------------------

TEST_F(TransactionsPage, ShowAllPlayersFollowsItsTwoBoxes)
{
    // The bench world: 1 Ortega (Montreal), 123 Lee (Denver), 3 Lavoie
    // retired, 4 Free without a team, 5 hidden, 6 deleted. Free was in the
    // league last; a minor leaguer and a complex prospect join them.
    PLAYER* free_agent = player(4);
    free_agent->free_agent = 1;
    free_agent->last_league_id = 1;
    auto* minors = new LEAGUE();
    // The parent id is what makes this a minor league of league 1, and its players come in only
    // with the minors box.
    minors->league_id = 2;
    minors->parent_league_id = 1;
    database->world->leagues.add(minors);
    TEAM* affiliate = add_team("Laval", "Pups", 2);
    affiliate->league_id = 2;
    PLAYER* minor_leaguer = add_player(20, "Luc", "Petit", affiliate, 4);
    database->active_players.add(minor_leaguer);
    PLAYER* prospect = add_player(21, "Ivan", "Joven", montreal, 5);
    database->active_players.add(prospect);
    // Joven belongs to Montreal itself, a club of the league, but his place on the international
    // roster counts him with the minor leaguers: without their box he is not listed.
    montreal->rosters.set(ROSTER_INTERNATIONAL, 0, 21);
    // Lavoie played in the league before he retired.
    player(3)->league_id = 0;
    player(3)->last_league_id = 1;

    struct CASE {
        bool retired, minors;
        std::vector<int32_t> ids;
    };
    // The ids are compared in the order collected, which is not sorted: 123 stands before 4. The
    // minors box adds 20 and 21 at the end whatever the other box says, while Free (4) is expected
    // only with the retired box off.
    const CASE cases[] = {
        {false, false, {1, 123, 4}},
        {false, true, {1, 123, 4, 20, 21}},
        {true, false, {1, 123}},
        {true, true, {1, 123, 20, 21}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(std::string("retired ") + (c.retired ? "on" : "off") + ", minors " + (c.minors ? "on" : "off"));
        // A new list for each row, so that the ids of one row don't pile up in the next.
        PTRARRAY listed;
        collect_league_players(*database, *league, c.retired, c.minors, &listed);
        EXPECT_EQ(ids_of(listed), c.ids);
    }
}

TEST_F(TransactionsPage, NoListShowsADeletedOrHiddenPlayer)
{
    // Make the hidden (5) and the deleted (6) player candidates of every
    // list: on the trading block, in the last year of their contract, free
    // agents of the league.
    for (int32_t id : {1, 5, 6}) {
        // Ortega (1) gets the same values as the two who must stay out. He is the control: his
        // place on the trading block shows that the values do qualify a player, and that 5 and 6
        // are missing for being hidden or deleted.
        PLAYER* p = player(id);
        p->trade_status = 2;
        p->contract.years = 2;
        // Contract years count from 0, so year 1 of a contract of 2 is its last.
        p->contract.current_year = 1;
        p->free_agent = 1;
        p->last_league_id = 1;
    }
    database->active_players.add(player(6));  // as a list that missed the deletion would
    // Both settings of the retired box are tried, since they don't list the same players; the
    // minors box is on to cast the net wide.
    for (const bool retired : {false, true}) {
        PTRARRAY listed;
        collect_league_players(*database, *league, retired, true, &listed);
        for (int32_t id : ids_of(listed))
            EXPECT_TRUE(id != 5 && id != 6) << id;
    }
    PTRARRAY block;
    collect_trading_block(*database, *league, &block);
    EXPECT_EQ(ids_of(block), std::vector<int32_t>{1});
    PTRARRAY upcoming;
    collect_upcoming_free_agents(*league, &upcoming);
    for (int32_t id : ids_of(upcoming))
        EXPECT_TRUE(id != 5 && id != 6) << id;
}

TEST_F(TransactionsPage, AvailablePersonnelNeedsTheCompleteScoutingOrCoaching)
{
    // Either setting is enough: 1/0 and 0/1 both list Kranz, and just 0/0 leaves the list empty.
    struct CASE {
        uint8_t scouting, coaching;
        std::vector<int32_t> listed;
    };
    // Kranz (7) is the one coach without a team who has not retired.
    const CASE cases[] = {{0, 0, {}}, {1, 0, {7}}, {0, 1, {7}}, {1, 1, {7}}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(std::to_string(c.scouting) + "/" + std::to_string(c.coaching));
        database->world->settings.complete_scouting = c.scouting;
        database->world->settings.complete_coaching = c.coaching;
        // Every row opens a new page, after the settings are changed, because the list and its
        // panel are made while a page is built.
        auto* page = show(new LEAGUE_TRANSACTIONS_PAGE(TRANSACTIONS_TAB_AVAILABLE_PERSONNEL, 0, 0));
        EXPECT_EQ(ids_of(page->listed_coaches), c.listed);
        // With nobody to list no panel is made at all, so code that uses the panel must expect
        // null.
        EXPECT_EQ(page->coach_list_panel != nullptr, !c.listed.empty());
    }
}

// ---- The Offseason Center --------------------------------------------------------

TEST_F(TransactionsPage, RecentSigningsAreThoseOfTheLast120DaysWithValue)
{
    const CALENDAR_DATE today = database->world->current_date;
    // Adds one line to the league's transaction log, dated the given number of days before today.
    // Type 0 is a signing; the row with type 1 shows that others are passed over.
    auto signed_days_ago = [&](int32_t player_id, int32_t days, uint8_t type) {
        auto* line = new LEAGUE_TRANS();
        line->date = today;
        line->date.subtract_days(days);
        line->type = type;
        line->player_id = player_id;
        line->team_id = montreal->team_id;
        league->transactions.add(line);
    };
    // The three salaries add up to 10,000,001. The odd dollar makes the yearly value uneven, so
    // the test also fixes how it is rounded.
    player(1)->contract.years = 3;
    player(1)->contract.salary[0] = 3000000;
    player(1)->contract.salary[1] = 3000000;
    player(1)->contract.salary[2] = 4000001;
    // The window counts today as its first day: 119 days back is the 120th day and still in, 120
    // days back is out. From 20 November that makes 24 July the last day that counts.
    signed_days_ago(1, 119, 0);
    signed_days_ago(1, 120, 0);
    signed_days_ago(1, 5, 1);       // not a signing
    signed_days_ago(123, 10, 0);    // nothing left to pay
    signed_days_ago(999, 10, 0);    // nobody
    const std::vector<RECENT_SIGNING> rows = collect_recent_signings(*database, *league, today);
    // Five lines go in and one comes out. The stop here also guards the reads of the first row
    // below.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].player_id, 1);
    EXPECT_EQ(rows[0].total_value, 10000001);
    // 10,000,001 over 3 years is 3,333,333.67. The fraction is dropped; rounding to the nearest
    // dollar would give $3,333,334.
    EXPECT_EQ(std::string(DATABASE::format_money(database, annual_contract_value(rows[0].total_value, rows[0].years))),
              "$3,333,333");
    // A contract of no years gives 0 instead of a division by zero.
    EXPECT_EQ(annual_contract_value(10000001, 0), 0);
}

TEST_F(TransactionsPage, TheNewsOfTheLast30DaysIsListed)
{
    const CALENDAR_DATE today = database->world->current_date;
    // The two sides of the limit: with today as the first of the 30 days, 29 days back (22
    // October) is the last one in and 30 days back is out.
    for (const int32_t days : {29, 30}) {
        auto* message = new MAIL_MESSAGE();
        message->message_type = 1;
        message->league_id[0] = 1;
        message->date = today;
        message->date.subtract_days(days);
        message->set_subject(days == 29 ? "Twenty-nine days" : "Thirty days");
        database->messages.add(message);
        // Set after the adding, when the count includes the message: its id is then its place in
        // the list counted from 1, so the third message gets 3.
        message->message_id = database->messages.count;
    }
    // The offseason state gives the league a tab set with the Offseason Center in it.
    league->league_state = 4;
    auto* page = show(new LEAGUE_TRANSACTIONS_PAGE(TRANSACTIONS_TAB_OFFSEASON_CENTER, 0, 0));
    std::vector<std::string> texts;
    const WM_SCREEN_OBJECT* content = page->panel_frame->content;
    for (int32_t i = 0; i < content->children.count(); ++i)
        if (const auto* grid = dynamic_cast<const WM_GRID*>(content->children.at(i))) {
            for (const std::string& row : rows_of(grid))
                texts.push_back(row);
            // Some texts sit in an object inside a cell and are gathered apart from the rows' own
            // text. A cell without an object gives null, which the cast passes on, so it needs no
            // test of its own.
            for (int32_t r = 0; r < grid->row_count; ++r)
                if (const auto* text = dynamic_cast<const HYPER_TEXT*>(grid->get_cell_object(GRID_COLUMN{0}, GRID_ROW{r})))
                    texts.push_back(text->text);
        }
    // Looks for a part of a row, since a row may show more than the subject.
    auto shows = [&texts](const std::string& text) {
        for (const std::string& row : texts)
            if (row.find(text) != std::string::npos)
                return true;
        return false;
    };
    EXPECT_TRUE(shows("Twenty-nine days"));
    // This check says something only beside its neighbours: they prove that texts were gathered,
    // so the older message is missing and not merely unread.
    EXPECT_FALSE(shows("Thirty days"));
    EXPECT_TRUE(shows("Here is the list of the top 25 current free agents"));
}

TEST_F(TransactionsPage, APreviewKeepsOnlyTheShownTextOfALinkMark)
{
    struct CASE {
        const char* text;
        const char* preview;
    };
    // A colon followed by a space stays text; one followed directly by a character starts a link
    // target that runs to the next ">". In "At 12:30 <Lee:page#1005,123> left" the colon of the
    // time starts it, so everything up to the end of Lee's mark goes and "At 12 left" remains.
    // Without a ">" the rest of the text goes.
    const CASE cases[] = {
        {"<Jos\xE9 Ortega:page#1005,1> signs with <Montreal:page#1004,2>", "Jos\xE9 Ortega signs with Montreal"},
        {"Note: none", "Note: none"},
        {"Two\nlines", "Two lines"},
        // A time starts a link target too: the rest up to a ">" goes.
        {"Game at 12:30 tonight", "Game at 12"},
        {"At 12:30 <Lee:page#1005,123> left", "At 12 left"},
        // A name's own brackets are text, in a mark or out of one; only the
        // mark's go.
        {"<Brindle <North> O&wls:team#2> beat <Fintan Q<uill:player#5>", "Brindle <North> O&wls beat Fintan Q<uill"},
        {"Trade Proposal from Brindle <North>", "Trade Proposal from Brindle <North>"},
        {"a < b", "a < b"},
        {"A trade in the Kit <One>: the <Corby:team#3> won", "A trade in the Kit <One>: the Corby won"},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(strip_link_marks(c.text), c.preview) << c.text;
    // Too wide: pairs of characters give way to the ellipsis.
    const auto by_length = [](const std::string& s) { return int32_t(s.size()); };
    EXPECT_EQ(fit_with_ellipsis("abcdefghij", 10, by_length), "abcdefghij");
    // The ellipsis takes 3. Eight letters make 11 and six make 9, both too wide; four make 7 and
    // fit. "abcde..." would fill the 8 exactly, but letters go in pairs, so it is never tried.
    EXPECT_EQ(fit_with_ellipsis("abcdefghij", 8, by_length), "abcd...");
    // When no letter is left the ellipsis stands alone, even though its 3 are wider than the 2
    // allowed.
    EXPECT_EQ(fit_with_ellipsis("abcdefghij", 2, by_length), "...");
}

TEST_F(TransactionsPage, TheTopFreeAgentsIntroFollowsTheFilingDate)
{
    // The first argument says whether the filing is still ahead.
    EXPECT_EQ(offseason_center_intro(true, "November 30, 2026"),
              "Eligible players will file for free agency on November 30, 2026. Until then, here is the list of the "
              "best potential free agents.");
    // Before the filing the sentence needs its date; without one there is no intro at all rather
    // than a sentence with a gap.
    EXPECT_EQ(offseason_center_intro(true, ""), "");
    // After the filing the date is passed over, even when one is given.
    EXPECT_EQ(offseason_center_intro(false, "November 30, 2026"),
              "Here is the list of the top 25 current free agents, sorted by rumored contract demand.");
}

// ---- Opening the page ------------------------------------------------------------

TEST_F(TransactionsPage, ALinkToADeletedLeagueOpensTheManagersLeagueOrSaysSo)
{
    // SetUp does not save these two globals, so this test does it itself. The checks between here
    // and the end are all EXPECT, which let the test run on after a failure, so the values are put
    // back either way; an ASSERT would skip that.
    const int32_t saved_team_id = current_team_id;
    const int32_t saved_director_id = current_scouting_director_id;
    auto* gone = new LEAGUE();
    gone->league_id = 2;
    gone->name.set("Old League");
    // The league stays in the world's list under its id, so the id alone does not tell that it is
    // gone.
    gone->deleted = 1;
    database->world->leagues.add(gone);

    // With a manager: his league.
    database->active_human_manager = add_manager("Ann", "Baxter", montreal, 0, 0);
    // The current league is the deleted one when the page opens, as after following an old link.
    current_league_id = 2;
    auto* page = show(new LEAGUE_TRANSACTIONS_PAGE(TRANSACTIONS_TAB_FREE_AGENTS, 0, 0));
    EXPECT_EQ(current_league_id, 1);
    // The page's own id must follow to the manager's league too, since it is what the page writes
    // into its link.
    EXPECT_EQ(page->user_id, 1);
    EXPECT_NE(page->panel_frame, nullptr);
    EXPECT_TRUE(boxes.errors().empty());

    // Without one: the box, and no page built.
    database->active_human_manager = nullptr;
    // Opening the page above moved the current league to 1, so it has to point at the deleted
    // league again.
    current_league_id = 2;
    page = show(new LEAGUE_TRANSACTIONS_PAGE(TRANSACTIONS_TAB_FREE_AGENTS, 0, 0));
    // The page object exists all the same, but it has no frame; what runs on such a page must not
    // count on one.
    EXPECT_EQ(page->panel_frame, nullptr);
    EXPECT_EQ(boxes.errors(), std::vector<std::string>{"This league no longer exists."});
    current_team_id = saved_team_id;
    current_scouting_director_id = saved_director_id;
}

// The frame's toolbar shows every caption in capitals, "Delete all Free
// Agents" too.
TEST_F(TransactionsPage, OnlyTheCommissionerGetsHisButtons)
{
    HUMAN_MANAGER* manager = add_manager("Ann", "Baxter", montreal, 0, 0);
    database->active_human_manager = manager;
    league->show_draft_pool = 1;
    struct CASE {
        bool commissioner;
        int32_t tab;
        std::vector<std::string> toolbar;
    };
    // The first two buttons come with the three player lists, the deleting one with the free
    // agents alone and the import and export menu with the draft pool alone. The upcoming free
    // agents have none even for the commissioner. The lists are compared in toolbar order.
    const CASE cases[] = {
        {true,
         TRANSACTIONS_TAB_FREE_AGENTS,
         {"CREATE FICTIONAL PLAYER", "IMPORT HISTORICAL PLAYER(S)", "DELETE ALL FREE AGENTS"}},
        {true, TRANSACTIONS_TAB_DRAFT_POOL, {"CREATE FICTIONAL PLAYER", "IMPORT HISTORICAL PLAYER(S)", "IMPORT / EXPORT"}},
        {true, TRANSACTIONS_TAB_ALL_PLAYERS, {"CREATE FICTIONAL PLAYER", "IMPORT HISTORICAL PLAYER(S)"}},
        {true, TRANSACTIONS_TAB_UPCOMING_FREE_AGENTS, {}},
        {false, TRANSACTIONS_TAB_FREE_AGENTS, {}},
        {false, TRANSACTIONS_TAB_DRAFT_POOL, {}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(std::to_string(c.tab) + (c.commissioner ? " commissioner" : " manager"));
        // The mode must be set before the page is shown, as the toolbar is filled while the page
        // is built.
        manager->set_commissioner_mode(c.commissioner);
        auto* page = show(new LEAGUE_TRANSACTIONS_PAGE(c.tab, 0, 0));
        ASSERT_NE(page->panel_frame, nullptr);
        std::vector<std::string> toolbar;
        // The frame's own REPORT button is left out, so the rows name just what the page adds. A
        // button without text is sorted out before its text is made into a string, since a string
        // can't be made from a null pointer.
        for (const WM_SCREEN_OBJECT* object : page->panel_frame->toolbar_objects)
            if (const auto* button = dynamic_cast<const WM_BUTTON*>(object); button && button->get_text() &&
                std::string(button->get_text()) != "REPORT")
                toolbar.push_back(button->get_text());
        EXPECT_EQ(toolbar, c.toolbar);
        // The commissioner's button opens the creation dialog.
        if (c.commissioner && !c.toolbar.empty()) {
            // Sends the page the code directly, as a toolbar button without a callback of its own
            // does, so no click has to be played.
            page->handle_page(nullptr, TRANSACTIONS_CODE_CREATE_FICTIONAL_PLAYER, 0);
            auto* dialog = dynamic_cast<CREATE_PLAYER_DIALOG*>(wm_state.popups.last());
            ASSERT_NE(dialog, nullptr);
            // Takes the dialog down again, so the next row's last popup is its own and not one
            // left from here.
            wm_remove_popup(nullptr, dialog, true);
        }
    }
    manager->set_commissioner_mode(false);
}

TEST_F(TransactionsPage, TheWindowsLinksOpenThePageOnTheirTab)
{
    // With the pool hidden, item 3 would fall back to the free agents and its row would fail.
    league->show_draft_pool = 1;
    struct CASE {
        int32_t item, tab;
    };
    // The free agents, the draft pool, the trading block and the pending
    // offers.
    for (const CASE c : {CASE{11, TRANSACTIONS_TAB_FREE_AGENTS}, CASE{3, TRANSACTIONS_TAB_DRAFT_POOL},
                         CASE{14, TRANSACTIONS_TAB_TRADING_BLOCK}, CASE{12, TRANSACTIONS_TAB_PLAYER_OFFERS}}) {
        SCOPED_TRACE(c.item);
        // Opening an item answers with a request to switch. The lines below carry it out: the
        // switch is applied, one frame is run, and the content area becomes the current one before
        // its page is looked up.
        EXPECT_EQ(open_page_item(c.item), WM_RESULT_SWITCH);
        wm_apply_area_switch(WM_AREA_CONTENT, wm_page_manager);
        WM_TEST_BENCH::frame();
        wm_current_area = WM_AREA_CONTENT;
        auto* page = dynamic_cast<LEAGUE_TRANSACTIONS_PAGE*>(static_cast<WM_PAGE_BASE*>(get_area_page(WM_AREA_CONTENT)));
        ASSERT_NE(page, nullptr);
        // Both are checked, as the remembered tab has to follow a page opened from a window link
        // as well.
        EXPECT_EQ(page->tab_item_id, c.tab);
        EXPECT_EQ(transactions_last_tab, c.tab);
    }
}

TEST_F(TransactionsPage, TheOffseasonCenterShowsAtMost25Cards)
{
    struct CASE {
        int32_t free_agents, cards;
    };
    // One row stays below the limit, where each free agent gets a card, and one goes over it,
    // where 30 give 25.
    for (const CASE c : {CASE{3, 3}, CASE{30, 25}}) {
        SCOPED_TRACE(c.free_agents);
        // The rules look players up by the place their id names.
        while (database->players.count < 40) {
            PLAYER* p = add_player(database->players.count + 1, "Free", "Agent", nullptr, 3);
            p->last_league_id = 1;
        }
        // Every player from place 10 to 39 is set either way, so nothing is left from the row
        // before. With 3 free agents places 10 to 12 are free, with 30 all of them.
        for (int32_t i = 10; i < 40; ++i)
            static_cast<PLAYER*>(database->players.data[i])->free_agent = i < 10 + c.free_agents ? 1 : 0;
        league->league_state = 4;
        auto* page = show(new LEAGUE_TRANSACTIONS_PAGE(TRANSACTIONS_TAB_OFFSEASON_CENTER, 0, 0));
        int32_t cards = 0;
        const WM_SCREEN_OBJECT* content = page->panel_frame->content;
        for (int32_t i = 0; i < content->children.count(); ++i)
            if (const auto* grid = dynamic_cast<const WM_GRID*>(content->children.at(i)))
                for (int32_t r = 0; r < grid->row_count; ++r)
                    cards += dynamic_cast<const TRADING_CARD*>(grid->get_cell_object(GRID_COLUMN{0}, GRID_ROW{r})) ? 1 : 0;
        EXPECT_EQ(cards, c.cards);
    }
}

TEST_F(TransactionsPage, TheDraftPoolShowsTheDraftOfTheDay)
{
    // League 2 heads an association that shares its amateur draft with
    // league 1.
    auto* head = new LEAGUE();
    head->league_id = 2;
    head->name.set("Southern League");
    database->world->leagues.add(head);
    auto* association = new ASSOCIATION();
    // The order counts: league 2 stands first, so a shared amateur draft is taken from it and not
    // from league 1, whose page is open.
    association->leagues = {2, 1};
    database->world->associations.add(association);
    // Both leagues get a full set of drafts. A page that picks the wrong league's then shows
    // another pointer instead of null, and the row tells which rule went wrong.
    for (LEAGUE* each : {league, head}) {
        each->show_draft_pool = 1;
        each->amateur_draft = new DRAFT();
        each->amateur_draft->league_id = each->league_id;
        each->inaugural_draft = new DRAFT();
        each->inaugural_draft->league_id = each->league_id;
        each->inaugural_draft->draft_type = DRAFT_TYPE_INAUGURAL;
        each->rule5_draft = new RULE5_DRAFT();
    }
    struct CASE {
        const char* why;
        bool shared, fantasy, expansion, rule5_today;
        // The two expected choices exclude each other: on the day of the Rule 5 draft this one is
        // null, and in the other rows the Rule 5 one is.
        DRAFT* draft;
        RULE5_DRAFT* rule5;
        uint8_t kind;
    };
    // The expansion draft runs on the league's inaugural draft object. The amateur draft, shared
    // or not, is the one that brings the draft kind of player list; the others show the list of
    // all players.
    const CASE cases[] = {
        {"the first-year draft", false, false, false, false, league->amateur_draft, nullptr, PLAYER_LIST_DRAFT},
        {"the inaugural draft", false, true, false, false, league->inaugural_draft, nullptr, PLAYER_LIST_ALL},
        {"an expansion draft", false, false, true, false, league->inaugural_draft, nullptr, PLAYER_LIST_ALL},
        {"a shared draft is the association's first league's", true, false, false, false, head->amateur_draft,
         nullptr, PLAYER_LIST_DRAFT},
        {"an expansion draft is never shared", true, false, true, false, league->inaugural_draft, nullptr,
         PLAYER_LIST_ALL},
        {"the day of the Rule 5 draft", false, false, false, true, nullptr, league->rule5_draft, PLAYER_LIST_ALL},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        // Clears the day's event, so a Rule 5 draft counts just in the row that asks for it.
        database->world->league_events.remove_all();
        if (c.rule5_today)
            database->world->add_event(database->world->current_date, LEAGUE_EVENT_RULE_5_DRAFT, 1, "");
        association->shared_amateur_draft = c.shared ? 1 : 0;
        // The league belongs to the association in every row; whether the draft is shared hangs on
        // the flag alone.
        league->association_id = 1;
        league->start_fantasy_draft = c.fantasy ? 1 : 0;
        // Type 2 stands for an expansion draft. With the shared flag set as well it wins, and the
        // page stays with the league's own draft.
        league->next_draft_type = c.expansion ? 2 : 0;
        auto* page = show(new LEAGUE_TRANSACTIONS_PAGE(TRANSACTIONS_TAB_DRAFT_POOL, 0, 0));
        // Pointers are compared, so it must be that very draft and not one with equal contents.
        EXPECT_EQ(page->selected_draft, c.draft);
        EXPECT_EQ(page->selected_rule5_draft, c.rule5);
        ASSERT_NE(page->player_list_panel, nullptr);
        EXPECT_EQ(page->player_list_panel->kind, c.kind);
    }
}
