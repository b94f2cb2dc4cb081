// The transactions screen's commands on the skinned bench: the scouting
// questions and their answers, a forced trade's notice, the commands a
// user without the rights sends, the help key and the historical import's
// dialogs.

#include "pages/transactions/transactions_page.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "model/contracts/trade.h"
#include "model/contracts/trade_completion.h"
#include "model/historical/historical_player_import.h"
#include "model/world/world_settings.h"
#include "platform/sys/input.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/framework/file_chooser.h"
#include "ui/framework/message_box.h"
#include "ui/framework/text_box.h"
#include "ui/help/help_page.h"
#include "ui/historical/import_historical_dialog.h"
#include "ui/wm/button.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using content_page_test::CONTENT_PAGE_BENCH;
using wm_test::WM_TEST_BENCH;

// Montreal and Denver take the first two places in the division, so the loop in SetUp starts at 2
// and adds fourteen more clubs to reach this count.
constexpr int32_t LEAGUE_TEAMS = 16;

// Fixture for these tests: one user who runs Montreal, one scout of his, one scout at Denver, and
// a league of sixteen clubs. A test opens the page on a tab, sends it a command code through
// handle_page, reads the message boxes that came up as plain strings, and clicks an answer. What
// changed is then read from the records themselves. The manager starts without commissioner mode;
// tests that need it switch it on.
class TransactionsCommands : public CONTENT_PAGE_BENCH {
protected:
    // The base bench goes first, because the clubs, the database and the nation used below come
    // from it. The first scouting case names its 166 days as "in season, abroad", so the season
    // state and the two nations set here belong to the expected figures.
    void SetUp() override
    {
        CONTENT_PAGE_BENCH::SetUp();
        register_transactions_page();
        // The current league is a global that outlives the test, so its old value is kept for
        // TearDown.
        saved_league_id = current_league_id;
        current_league_id = 1;
        manager = add_manager("Ann", "Baxter", montreal, 0, 0);
        database->active_human_manager = manager;
        league = database->get_league(1);
        league->league_state = LEAGUE_STATE_REGULAR_SEASON;
        // Sixteen clubs in the league's one division, in another nation
        // than the scout's club.
        auto* sub_league = new SUB_LEAGUE;
        auto* division = new DIVISION;
        sub_league->divisions.add(division);
        league->sub_leagues.add(sub_league);
        division->add_team_id(montreal->team_id);
        division->add_team_id(denver->team_id);
        for (int32_t i = 2; i < LEAGUE_TEAMS; ++i)
            division->add_team_id(add_team("Club", "Nine", 1)->team_id);
        league->nation_id = nation_id + 1;
        montreal->nation_id = nation_id;
        scout = new_coach("Sam", "Scout", montreal, COACH_ROLE_SCOUT);
        scout->scout_value = 100;
        rival_scout = new_coach("Rita", "Rival", denver, COACH_ROLE_SCOUT);
        rival_scout->scout_value = 100;
    }
    // Undoes what lives outside the single test, and does so even when an ASSERT has ended the
    // test body early. The base TearDown runs last, since the steps before it still use the
    // database and the window manager.
    void TearDown() override
    {
        close_boxes();
        wm_close_dialogs();
        // Each removal shortens the list, so the loop takes place 0 until nothing is left. This
        // catches popups that close_boxes leaves, as it stops at the first one that is not a
        // message box.
        while (wm_state.popups.count() > 0)
            wm_remove_popup(nullptr, wm_state.popups.at(0), true);
        // A test that stops halfway through its online part would otherwise leave the mode on. The
        // pointers are checked because a failed setup may not have made them.
        if (database && database->world)
            database->world->settings.online_league_mode = 0;
        current_league_id = saved_league_id;
        // The last tab is a global as well; it goes back to the free agents so that no test
        // depends on the tab another one opened.
        transactions_last_tab = TRANSACTIONS_TAB_FREE_AGENTS;
        CONTENT_PAGE_BENCH::TearDown();
    }

    // Records whose ids are their places, as the game's lookups find them.
    COACH* new_coach(const char* first, const char* last, const TEAM* team, uint8_t role)
    {
        // The database is handed the record before anything else is filled in, and the tests then
        // use coach->id as part of a command code. A null team leaves the coach without a club,
        // which is how the tests make available personnel.
        auto* coach = new COACH();
        database->set_coach(coach);
        name(coach, first, last);
        coach->position = role;
        if (team) {
            coach->team_id = team->team_id;
            coach->league_id = team->league_id;
        }
        return coach;
    }
    PLAYER* new_player(const TEAM* team)
    {
        auto* player = new PLAYER();
        database->players.add(player);
        // The count is read after the add, so ids start at 1: with three players stored before,
        // the new one gets id 4. Reading it before the add would give the id of the previous
        // player.
        player->id = database->players.count;
        name(player, "Pat", "Player");
        player->position = 6;
        // Without a team the player belongs to no club; the caller sets the free_agent flag itself
        // where it matters.
        if (team)
            player->set_team(team->team_id, team->league_id, team->team_id);
        return player;
    }

    // Shows a new page on the given tab and returns it, so that a test can send commands to it and
    // set its fields directly.
    LEAGUE_TRANSACTIONS_PAGE* open(int32_t tab)
    {
        auto* page = show(new LEAGUE_TRANSACTIONS_PAGE(tab, 0, 0));
        wm_areas[WM_AREA_CONTENT]->rebuild_now = 0;
        return page;
    }
    // The message boxes shown, oldest first: "title|text|help topic".
    static std::vector<std::string> shown_boxes()
    {
        std::vector<std::string> lines;
        for (int32_t i = 0; i < wm_state.popups.count(); ++i)
            if (auto* box = dynamic_cast<MESSAGE_BOX*>(wm_state.popups.at(i))) {
                // Stays -1 when the box has no help button, as with the questions here; the
                // notices carry a topic such as 30000017.
                int32_t topic = -1;
                for (const DIALOG_BUTTON_SLOT& slot : box->buttons)
                    if (slot.type == DIALOG_BUTTON_HELP_KIND)
                        topic = slot.user_value;
                lines.push_back(std::string(box->get_title()) + "|" +
                                (box->text_box ? box->text_box->get_text() : "") + "|" + std::to_string(topic));
            }
        return lines;
    }
    // Works from the top down and stops at the first popup that is not a message box, so boxes
    // lying under another dialog stay open.
    static void close_boxes()
    {
        while (auto* box = dynamic_cast<MESSAGE_BOX*>(wm_topmost_shown_popup()))
            wm_remove_popup(nullptr, box, true);
    }
    // A click on the top box's button of that kind, as the user gives it.
    void answer(uint8_t kind)
    {
        auto* box = dynamic_cast<MESSAGE_BOX*>(wm_topmost_shown_popup());
        // An ASSERT leaves only this helper, not the test that called it, so callers still check
        // the effect of the answer themselves.
        ASSERT_NE(box, nullptr);
        // A slot can have the right kind but no button built for it; such a slot is passed over
        // because there is nothing to click.
        for (DIALOG_BUTTON_SLOT& slot : box->buttons)
            if (slot.type == kind && slot.button) {
                click_centre(slot.button);
                // The click went to the box, so the current area is set back to the content for
                // what the test does next.
                wm_current_area = WM_AREA_CONTENT;
                return;
            }
        FAIL() << "no such button";
    }
    // Gives -1 for an idle coach, whatever type his task record still holds, so "no task" can be
    // compared like any other value.
    static int32_t task_of(const COACH* coach) { return coach->current_task.busy ? coach->current_task.type : -1; }

    int32_t saved_league_id = 0;
    HUMAN_MANAGER* manager = nullptr;
    LEAGUE* league = nullptr;
    COACH* scout = nullptr;
    COACH* rival_scout = nullptr;
};

}  // namespace

// ---- Scouting ----------------------------------------------------------------

TEST_F(TransactionsCommands, ScoutQuestionsTellTheDaysAndOnlyYesSendsTheScout)
{
    // The draft pool case below opens that tab, so the pool is switched on before the first page
    // is built.
    league->show_draft_pool = 1;
    // The first two cases send the same code and differ only in the tab: the open tab decides
    // whether the scout is sent to the league or to the draft pool. The third keeps the first
    // one's tab and changes the code base, which gives the quick look and 84 days instead of 166.
    struct CASE {
        const char* name;
        int32_t tab;
        int32_t base;
        const char* question;
        int32_t task;
        int32_t days;
    } cases[] = {
        {"the league, in season, abroad", TRANSACTIONS_TAB_ALL_PLAYERS, TRANSACTIONS_CODE_SCOUT_BASE,
         "Send Sam Scout to scout the NL? This would take 166 day(s).", COACH_TASK_SCOUT_LEAGUE, 166},
        {"the draft pool", TRANSACTIONS_TAB_DRAFT_POOL, TRANSACTIONS_CODE_SCOUT_BASE,
         "Send Sam Scout to scout the NL draft pool? This would take 25 day(s).", COACH_TASK_SCOUT_DRAFT_CLASS, 25},
        {"a quick look", TRANSACTIONS_TAB_ALL_PLAYERS, TRANSACTIONS_CODE_QUICK_SCOUT_BASE,
         "Send Sam Scout to quick-scout the NL? This would take 84 day(s).", COACH_TASK_QUICK_SCOUT_LEAGUE, 84},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        // The Yes of the previous case left the scout at work, and a busy scout's question begins
        // with his present task, so he is freed before each case.
        scout->current_task.reset();
        LEAGUE_TRANSACTIONS_PAGE* page = open(c.tab);
        // The question depends on the tab, so the case ends here if the page opened on a different
        // one.
        ASSERT_EQ(page->tab_item_id, c.tab);
        // The scout travels inside the code itself, as base plus coach id; the value argument is
        // not needed and stays 0.
        page->handle_page(nullptr, c.base + scout->id, 0);
        ASSERT_EQ(shown_boxes(), std::vector<std::string>{std::string("Question|") + c.question + "|-1"});
        answer(DIALOG_BUTTON_NEGATIVE);
        EXPECT_TRUE(shown_boxes().empty());
        EXPECT_EQ(task_of(scout), -1) << "no: nothing changes";

        // No left the scout idle, so the same command on the same page must ask again, and this
        // time Yes gives him the task.
        page->handle_page(nullptr, c.base + scout->id, 0);
        answer(DIALOG_BUTTON_POSITIVE);
        EXPECT_TRUE(shown_boxes().empty());
        EXPECT_EQ(task_of(scout), c.task);
        // The league id is stored for all three tasks, the draft pool's included. The days left
        // must equal the number the question promised.
        EXPECT_EQ(scout->current_task.data, league->league_id);
        EXPECT_EQ(scout->current_task.days_left, c.days);
    }
}

TEST_F(TransactionsCommands, ABusyScoutsQuestionStartsWithWhatHeDoesNow)
{
    // Gives the scout another job directly, without going through the page, so that the only box
    // in this test is the page's question.
    COACH::set_team_scouting_task(scout->id, denver->team_id, false);
    // The wording is taken from the coach and not written out here, so the test checks only that
    // it stands in front of the question, parted by one space. An empty text would make that check
    // worthless, hence the ASSERT.
    const std::string task = scout->get_task_text().c_str();
    ASSERT_FALSE(task.empty());
    LEAGUE_TRANSACTIONS_PAGE* page = open(TRANSACTIONS_TAB_ALL_PLAYERS);
    page->handle_page(nullptr, TRANSACTIONS_CODE_SCOUT_BASE + scout->id, 0);
    EXPECT_EQ(shown_boxes(), std::vector<std::string>{"Question|" + task +
                                                      " Send Sam Scout to scout the NL? This would take 166 day(s).|-1"});
}

TEST_F(TransactionsCommands, AScoutAlreadyOnTheLeagueIsNotSentAgain)
{
    COACH::set_league_scouting_task(scout->id, false, league->league_id);
    // A copy, not a reference: it has to keep the days as they were before the commands are sent.
    const COACH_TASK before = scout->current_task;
    LEAGUE_TRANSACTIONS_PAGE* page = open(TRANSACTIONS_TAB_ALL_PLAYERS);
    // The scout is on a full league scouting, and that blocks the quick look as well: both codes
    // give the same notice instead of a question.
    for (const int32_t base : {TRANSACTIONS_CODE_SCOUT_BASE, TRANSACTIONS_CODE_QUICK_SCOUT_BASE}) {
        page->handle_page(nullptr, base + scout->id, 0);
        EXPECT_EQ(shown_boxes(),
                  std::vector<std::string>{"Information|Northern League is already being scouted by Sam Scout!|30000017"});
        // Closed in each round so that the next comparison sees one box and not two.
        close_boxes();
    }
    // Unchanged days show that the running job was not started afresh.
    EXPECT_EQ(scout->current_task.days_left, before.days_left);
}

// ---- Trades ------------------------------------------------------------------

TEST_F(TransactionsCommands, AForcedTradeShowsTheNoticeAndAWaiverTradeOnlyWaits)
{
    // Forcing a trade is a commissioner's command; the rights test below shows it doing nothing
    // without this mode.
    manager->set_commissioner_mode(true);
    PLAYER* mine = new_player(montreal);
    PLAYER* theirs = new_player(denver);
    LEAGUE_TRANSACTIONS_PAGE* page = open(TRANSACTIONS_TAB_INITIATE_TRADE);
    // The trade lives on the test's stack and the page only points to it, so the pointer must be
    // replaced or cleared before the trade goes away.
    TRADE trade;
    trade.team_id[0] = montreal->team_id;
    trade.team_id[1] = denver->team_id;
    // The first argument is the side whose club gives the player up: side 1 is Denver, so Denver's
    // player goes there and should end at Montreal.
    trade.add_player(1, theirs->id);
    trade.add_player(1, 4242);  // gone since it was offered: cleared first
    page->trade = &trade;
    league->rules_dfa_period_length = 10;
    page->handle_page(nullptr, TRANSACTIONS_CODE_FORCE_TRADE, 0);
    const std::vector<std::string> boxes = shown_boxes();
    ASSERT_EQ(boxes.size(), 1u);
    // rfind with position 0 matches only at the start of the text, so a result of 0 means "begins
    // with". The rest of the notice is left open, and its help topic is looked for separately.
    EXPECT_EQ(boxes[0].rfind("Information|The trade has been completed!\nAny players you received in the trade have "
                             "been designated for assignment",
                             0),
              0u)
        << boxes[0];
    EXPECT_NE(boxes[0].find("|30000015"), std::string::npos);
    EXPECT_EQ(trade.closed, 1);
    // The unknown id 4242 sat in the second place of side 1; the place now holds 0, and the
    // missing player did not stop the trade.
    EXPECT_EQ(trade.player_id[1][1], 0);
    EXPECT_EQ(theirs->organization_id, montreal->team_id);
    // The second half compares the full list of boxes, so the first notice has to be gone by then.
    close_boxes();

    // During a real-time day nothing moves.
    TRADE blocked;
    blocked.team_id[0] = montreal->team_id;
    blocked.team_id[1] = denver->team_id;
    blocked.add_player(0, mine->id);
    page->trade = &blocked;
    database->world->rts_running = 1;
    // Sent as an ordinary completion, not a forced one. The real-time flag alone is meant to stop
    // it, and commissioner mode, still on here, does not lift the ban.
    page->handle_page(nullptr, TRANSACTIONS_CODE_COMPLETE_TRADE, 0);
    EXPECT_EQ(shown_boxes(),
              std::vector<std::string>{
                  "Information|Transactions are not allowed during an active real time simulation.|20000004"});
    // TearDown does not reset this flag, so the test does it.
    database->world->rts_running = 0;
    EXPECT_EQ(blocked.closed, 0);
    EXPECT_EQ(mine->organization_id, montreal->team_id);
    // Both trades end with this function while the page lives on into TearDown, so the page must
    // not keep the pointer.
    page->trade = nullptr;
}

// ---- Rights ------------------------------------------------------------------

// Commands a user sends without the rights to give them (a widget built
// before he lost them, or one he never had): nothing changes, nothing asks.
TEST_F(TransactionsCommands, CommandsWithoutTheRightsChangeNothing)
{
    PLAYER* free_agent = new_player(nullptr);
    free_agent->free_agent = 1;
    COACH* available = new_coach("Otto", "Free", nullptr, COACH_ROLE_PITCHING_COACH);
    COACH* their_coach = new_coach("Hal", "Hitter", denver, COACH_ROLE_HITTING_COACH);
    PLAYER* theirs = new_player(denver);
    // Neither side of this trade is the user's club: the second id is made by adding 100 to
    // Montreal's. The other trade has his club on side 0, so the two show the difference between a
    // stranger's trade and his own.
    TRADE* their_trade = DATABASE::get_or_create_trade(denver->team_id, montreal->team_id + 100);
    ASSERT_NE(their_trade, nullptr);
    their_trade->add_player(0, theirs->id);
    TRADE* own_trade = DATABASE::get_or_create_trade(montreal->team_id, denver->team_id);
    ASSERT_NE(own_trade, nullptr);
    own_trade->add_player(1, theirs->id);
    LEAGUE_TRANSACTIONS_PAGE* page = open(TRANSACTIONS_TAB_FREE_AGENTS);
    // Counted after the test's own coaches are made, so a coach created by a refused command would
    // show as one too many.
    const int32_t coaches = database->coaches.count;
    // Coaches are named in the code, as base plus id, while trades are named in the value. The
    // online flag is set anew for each case, so the one online case does not colour the others.
    struct CASE {
        const char* name;
        int32_t code, value;
        bool online;
    } cases[] = {
        {"create a coach", TRANSACTIONS_CODE_CREATE_FICTIONAL_COACH, 1, false},
        {"create a player", TRANSACTIONS_CODE_CREATE_FICTIONAL_PLAYER, 0, false},
        {"ask to delete the free agents", TRANSACTIONS_CODE_DELETE_FREE_AGENTS, 0, false},
        {"delete the free agents", TRANSACTIONS_CODE_DELETE_FREE_AGENTS_YES, 0, false},
        {"ask to delete the personnel", TRANSACTIONS_CODE_DELETE_PERSONNEL, 0, false},
        {"delete the personnel", TRANSACTIONS_CODE_DELETE_PERSONNEL_YES, 0, false},
        {"export the draft", TRANSACTIONS_CODE_EXPORT_DRAFT, 0, false},
        {"delete another club's trade", TRANSACTIONS_CODE_DELETE_TRADE, their_trade->trade_id, false},
        {"delete his own trade online", TRANSACTIONS_CODE_DELETE_TRADE, own_trade->trade_id, true},
        {"scout with another club's scout", TRANSACTIONS_CODE_SCOUT_BASE + rival_scout->id, 0, false},
        {"quick-scout with another club's coach", TRANSACTIONS_CODE_QUICK_SCOUT_BASE + their_coach->id, 0, false},
        {"scout with a coach who does not exist", TRANSACTIONS_CODE_SCOUT_BASE + 999, 0, false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        database->world->settings.online_league_mode = c.online ? 1 : 0;
        page->handle_page(nullptr, c.code, c.value);
        // Not even a notice may appear. Boxes are closed afterwards all the same, so that one
        // failing case does not make the later ones fail too.
        EXPECT_TRUE(shown_boxes().empty());
        close_boxes();
        EXPECT_EQ(database->coaches.count, coaches);
        EXPECT_FALSE(free_agent->deleted);
        EXPECT_FALSE(available->deleted);
        EXPECT_EQ(their_trade->closed, 0);
        EXPECT_EQ(own_trade->closed, 0);
        EXPECT_EQ(task_of(rival_scout), -1);
    }
    database->world->settings.online_league_mode = 0;

    // An answer that arrives for a scout who is not his does nothing.
    page->scouting_coach_id = rival_scout->id;
    // The Yes code is sent without any question before it. The page remembers the scout in
    // scouting_coach_id between question and answer, so the club must be checked again when the
    // answer comes.
    page->handle_page(nullptr, TRANSACTIONS_CODE_LEAGUE_SCOUT_YES, 0);
    EXPECT_EQ(task_of(rival_scout), -1);

    // A trade of other clubs on the trade screen is neither forced nor
    // completed, and a shop trade needs a player of his own.
    page->trade = their_trade;
    for (const int32_t code : {TRANSACTIONS_CODE_FORCE_TRADE, TRANSACTIONS_CODE_COMPLETE_TRADE})
        page->handle_page(nullptr, code, 0);
    EXPECT_EQ(their_trade->closed, 0);
    page->trade = own_trade;
    // Here the user's club is part of the trade, so what stops it is the missing commissioner mode
    // and not whose trade it is.
    page->handle_page(nullptr, TRANSACTIONS_CODE_FORCE_TRADE, 0);
    EXPECT_EQ(own_trade->closed, 0) << "Force Trade is the commissioner's";
    page->trade = nullptr;
    page->shopped_player_id = theirs->id;
    // The shopped player is Denver's. The command returns no result, and the count of 1 on side 1
    // shows that his existing trade with Denver was not touched.
    EXPECT_EQ(page->handle_page(nullptr, TRANSACTIONS_CODE_SHOP_TRADE, theirs->id), WM_RESULT_NONE);
    EXPECT_EQ(own_trade->get_player_count(1), 1);

    // His own trade, off line, he may delete.
    page->handle_page(nullptr, TRANSACTIONS_CODE_DELETE_TRADE, own_trade->trade_id);
    // The same command for the same trade was refused in the loop with the online mode on, so the
    // mode was what made the difference.
    EXPECT_EQ(own_trade->closed, 1);
}

TEST_F(TransactionsCommands, TheCommissionerIsAskedBeforeTheMarketIsCleared)
{
    manager->set_commissioner_mode(true);
    // Has no club, which puts him among the available personnel that the command clears.
    COACH* available = new_coach("Otto", "Free", nullptr, COACH_ROLE_PITCHING_COACH);
    LEAGUE_TRANSACTIONS_PAGE* page = open(TRANSACTIONS_TAB_FREE_AGENTS);
    page->handle_page(nullptr, TRANSACTIONS_CODE_DELETE_PERSONNEL, 0);
    EXPECT_EQ(shown_boxes(),
              std::vector<std::string>{"Question|Are you sure you want to delete all available personnel?|-1"});
    answer(DIALOG_BUTTON_NEGATIVE);
    EXPECT_FALSE(available->deleted);
    page->handle_page(nullptr, TRANSACTIONS_CODE_DELETE_PERSONNEL, 0);
    answer(DIALOG_BUTTON_POSITIVE);
    // Deleting marks the record and leaves it in place, so the pointer can still be read here.
    EXPECT_TRUE(available->deleted);
    EXPECT_TRUE(shown_boxes().empty());
}

TEST_F(TransactionsCommands, AStaffOfferIsRevokedAfterYesAndOnlineByTheCommissionerOnly)
{
    COACH* wanted = new_coach("Walt", "Wanted", nullptr, COACH_ROLE_HITTING_COACH);
    // Montreal's offer comes first and Denver's second. Two are needed to show that only the
    // user's own is withdrawn; the offers are handed to the coach's list and not deleted here.
    for (const TEAM* team : {montreal, denver}) {
        auto* offer = new COACH_CONTRACT();
        offer->offering_team_id = team->team_id;
        wanted->offer_list.add(offer);
    }
    LEAGUE_TRANSACTIONS_PAGE* page = open(TRANSACTIONS_TAB_STAFF_OFFERS);
    page->handle_page(nullptr, TRANSACTIONS_CODE_REVOKE_STAFF_OFFER, wanted->id);
    EXPECT_EQ(shown_boxes(), std::vector<std::string>{
                                 "Question|Are you sure you want to revoke your offer? The person will be upset!|-1"});
    answer(DIALOG_BUTTON_NEGATIVE);
    EXPECT_EQ(wanted->offer_list.count, 2) << "no: nothing changes";

    database->world->settings.online_league_mode = 1;
    // The question still comes up online, or answer would fail for want of a box; it is the Yes
    // that has no effect.
    page->handle_page(nullptr, TRANSACTIONS_CODE_REVOKE_STAFF_OFFER, wanted->id);
    answer(DIALOG_BUTTON_POSITIVE);
    EXPECT_EQ(wanted->offer_list.count, 2) << "online, only the commissioner";
    database->world->settings.online_league_mode = 0;

    page->handle_page(nullptr, TRANSACTIONS_CODE_REVOKE_STAFF_OFFER, wanted->id);
    answer(DIALOG_BUTTON_POSITIVE);
    // Checked with ASSERT because the next line reads place 0, which must exist.
    ASSERT_EQ(wanted->offer_list.count, 1);
    // The offer left over is Denver's, so the one revoked was picked by the user's club and not by
    // its place in the list.
    EXPECT_EQ(static_cast<COACH_CONTRACT*>(wanted->offer_list.get(0))->offering_team_id, denver->team_id);
    EXPECT_TRUE(shown_boxes().empty());
}

// ---- Help ----------------------------------------------------------------------

TEST_F(TransactionsCommands, F1OpensTheTabsHelpUnlessADialogIsOpen)
{
    LEAGUE_TRANSACTIONS_PAGE* page = open(TRANSACTIONS_TAB_ALL_PLAYERS);
    page->handle_page(nullptr, TRANSACTIONS_CODE_SCOUT_BASE + scout->id, 0);
    ASSERT_EQ(shown_boxes().size(), 1u);
    // The request counter is a global that may already have moved in earlier tests, so only its
    // change is compared.
    const int32_t before = last_help_page_request.count;
    WM_TEST_BENCH::press(SDLK_F1);
    // The key press is taken up when a frame runs; without this the unchanged count would prove
    // nothing.
    WM_TEST_BENCH::frame();
    EXPECT_EQ(last_help_page_request.count, before) << "the question is open";
    close_boxes();
    WM_TEST_BENCH::press(SDLK_F1);
    WM_TEST_BENCH::frame();
    // Exactly one more request: the key pressed while the question was open was dropped, not kept
    // for later.
    ASSERT_EQ(last_help_page_request.count, before + 1);
    EXPECT_EQ(last_help_page_request.topic, LEAGUE_TRANSACTIONS_PAGE_ID);
    // The request carries the page as its topic and the open tab as its value.
    EXPECT_EQ(last_help_page_request.value, TRANSACTIONS_TAB_ALL_PLAYERS);
}

// ---- The historical import -------------------------------------------------------

TEST_F(TransactionsCommands, TheFolderIsAskedForOnTheFirstImportOnly)
{
    manager->set_commissioner_mode(true);
    LEAGUE_TRANSACTIONS_PAGE* page = open(TRANSACTIONS_TAB_FREE_AGENTS);
    // Stands in for the dialogs' buttons by calling the page's callback directly. The window
    // manager does not see the returned result this way, so the test removes the popup itself
    // wherever WM_RESULT_REMOVE_POPUP comes back.
    auto callback = [&](int32_t code) {
        return LEAGUE_TRANSACTIONS_PAGE::handle_callback(page->panel_frame, page, code);
    };
    auto top_dialog = [] { return wm_topmost_shown_popup(); };
    // Finds the start button by its code, so its place among the buttons does not matter. Without
    // such a button the caption is empty and the comparison fails.
    auto import_caption = [](const IMPORT_HISTORICAL_DIALOG* dialog) -> std::string {
        for (const DIALOG_BUTTON_SLOT& slot : dialog->buttons)
            if (slot.code == TRANSACTIONS_CODE_IMPORT_START && slot.button)
                return slot.button->get_text();
        return "";
    };
    // The whole test rests on starting with no folder chosen; otherwise the first import would
    // already skip the chooser.
    ASSERT_FALSE(historical_folder_chosen(*database));
    callback(TRANSACTIONS_CODE_IMPORT_HISTORICAL);
    auto* chooser = dynamic_cast<SELECT_FILE_DIALOG*>(top_dialog());
    ASSERT_NE(chooser, nullptr) << "the first import asks for the folder";
    EXPECT_STREQ(chooser->file_name, "Master.csv");
    EXPECT_STREQ(chooser->recent_key.c_str(), "DATABASE_RECENT_PATH");
    EXPECT_EQ(callback(TRANSACTIONS_CODE_CHOOSER_CONFIRM), WM_RESULT_REMOVE_POPUP);
    // The chooser has to go before the next lookup, which takes the topmost popup and expects the
    // import options there.
    wm_remove_popup(nullptr, chooser, true);
    EXPECT_TRUE(historical_folder_chosen(*database));
    auto* options = dynamic_cast<IMPORT_HISTORICAL_DIALOG*>(top_dialog());
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(options->mode, HISTORICAL_OPTIONS_PLAYER);
    // The caption differs by route: "Import Player" when the options follow the folder chooser,
    // "Import Player(s)" when they open directly, as in the second import below.
    EXPECT_EQ(import_caption(options), "Import Player");
    // Cancelling the options does not forget the folder, which is why the next import can go
    // straight to them.
    EXPECT_EQ(callback(TRANSACTIONS_CODE_IMPORT_CANCEL), WM_RESULT_REMOVE_POPUP);
    wm_remove_popup(nullptr, options, true);

    callback(TRANSACTIONS_CODE_IMPORT_HISTORICAL);
    options = dynamic_cast<IMPORT_HISTORICAL_DIALOG*>(top_dialog());
    ASSERT_NE(options, nullptr) << "the second goes straight to the options";
    EXPECT_EQ(import_caption(options), "Import Player(s)");

    // An import that finds nothing says so and changes nothing.
    const int32_t players = database->players.count;
    // Set after the dialog is open and before the start code is sent, so the import runs with this
    // id.
    database->historical_import.hist_player_id.set("nobody01");
    // The options dialog is to close even though the import fails; the failure is told in a
    // message box of its own.
    EXPECT_EQ(callback(TRANSACTIONS_CODE_IMPORT_START), WM_RESULT_REMOVE_POPUP);
    wm_remove_popup(nullptr, options, true);
    EXPECT_EQ(shown_boxes(), std::vector<std::string>{"Error!|The historical player import failed!|30000016"});
    EXPECT_EQ(database->players.count, players);
}
