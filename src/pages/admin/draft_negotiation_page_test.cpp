// The draft negotiation page on the content bench: its link, the list of
// the club's unsigned picks with the state of their talks, the player's
// words, and the offer form's commands, each checked against the model.

#include "pages/admin/draft_negotiation_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/league/league_event.h"
#include "model/team/draftee_offers.h"
#include "platform/data_device.h"
#include "platform/label_texts.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/framework/message_box.h"
#include "ui/framework/page_link.h"
#include "ui/framework/text_box.h"
#include "ui/framework/upper_area_page.h"
#include "ui/wm/button.h"
#include "ui/wm/grid.h"
#include "ui/wm/text_edit.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using wm_test::WM_TEST_BENCH;

// Each test gets a fresh fixture with one league, a manager for montreal and three picks: one to
// sign, one hard to sign and one already signed. Tests open a page, act on it through clicks or
// handle_page, and then compare the shown texts with the model's own functions.
class DraftNegotiationPage : public content_page_test::CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        // The base set-up has to come first, because the lines below write through database and
        // montreal, which this class does not declare itself.
        CONTENT_PAGE_BENCH::SetUp();
        register_draft_negotiation_page();
        // The arguments are month, year, day, so the tests play on 20 June 2027.
        database->world->current_date.set_date(6, 2027, 20);
        league = database->get_league(1);
        league->rules_financials = 1;
        league->advanced_draftee_signing = 1;
        league->rules_minimum_salary = 400000;
        league->season_year = 2027;
        manager = add_manager("Kai", "Lund", montreal, 0, 0);
        database->active_human_manager = manager;
        montreal->finances.draft_budget = 4000000;
        // A college pitcher taken in the first round, a high-school
        // shortstop who signs hard, and one who has signed already.
        ace = add_pick("Cole", "Harmon", 1, 1, 7, 1200000);
        // Role 11 together with position 1 makes the list show him as "SP"; the college flag gives
        // "College" where the shortstop, who has no such flag, shows "HS".
        ace->role = 11;
        ace->college = 1;
        ace->age = 21;
        shortstop = add_pick("Luis", "Pardo", 6, 3, 88, 250000);
        shortstop->draft_class_flag = 2;
        shortstop->seed2 = 3;  // exempt from the pool: signability 1
        // He stays in the club's unsigned_draft_picks but is no longer a free agent, which proves
        // that the list filters by the player's state and not by the array alone.
        add_pick("Ned", "Signed", 8, 2, 40, 400000)->free_agent = 0;
    }
    void TearDown() override
    {
        // Both registrations are taken back so that no later test can open this page through them.
        // The message boxes close before the base fixture takes its bench down.
        register_page_class(DRAFT_NEGOTIATION_PAGE_ID, nullptr);
        register_page_constructor(DRAFT_NEGOTIATION_PAGE_ID, nullptr);
        close_boxes();
        CONTENT_PAGE_BENCH::TearDown();
    }

    // Ids are the players' places in the list, where lookups find them.
    PLAYER* add_pick(const char* first, const char* last, uint8_t position, int32_t round,
                     int32_t overall, int32_t demand)
    {
        const int32_t id = database->players.count + 1;
        PLAYER* pick = add_player(id, first, last, nullptr, position);
        pick->free_agent = 1;
        pick->age = 18;
        pick->draft_league_id = 1;
        pick->draft_team_id = montreal->team_id;
        pick->draft_round = uint8_t(round);
        // Keeps the pick within 1 to 30: overall 7 gives 8, overall 88 gives 29. The list's texts
        // come from the round and the overall number, so the tests do not depend on this value.
        pick->draft_pick = uint8_t(overall % 30 + 1);
        pick->draft_overall_pick = uint16_t(overall);
        pick->amateur_value = demand;
        // The array holds pointers, so each entry needs an integer of its own on the heap; the
        // address of the local id would dangle after the return.
        montreal->unsigned_draft_picks.add(new int32_t(id));
        return pick;
    }
    // Player 0 opens the bare list, any other id also asks for that player's offer form. The id is
    // set before show, as the page is built from it. The caller must not delete the page, since
    // its area holds it.
    DRAFT_NEGOTIATION_PAGE* open(int32_t player = 0)
    {
        auto* page = new DRAFT_NEGOTIATION_PAGE();
        page->player_id = player;
        show(page);
        frames();
        return page;
    }
    // Lets a requested page change or rebuild take effect. Page pointers fetched earlier may be
    // stale afterwards, so tests ask shown() again. The content area is made current at the end,
    // ready for the next page a test constructs.
    static void frames()
    {
        for (int32_t i = 0; i < 2; ++i)
            WM_TEST_BENCH::frame();
        wm_current_area = WM_AREA_CONTENT;
    }
    // Gives null when the content area holds no page or one of another type, so callers check the
    // result before using it.
    static DRAFT_NEGOTIATION_PAGE* shown()
    {
        return dynamic_cast<DRAFT_NEGOTIATION_PAGE*>(static_cast<WM_PAGE_BASE*>(get_area_page(WM_AREA_CONTENT)));
    }
    // Aims at the middle of the object: at x 10 with a width of 100 it hits x 60. Move, press and
    // release each get a frame of their own, so the bench sees them as separate steps.
    static void click(const WM_SCREEN_OBJECT* object)
    {
        WM_TEST_BENCH::move_mouse(object->x + object->width / 2, object->y + object->height / 2);
        WM_TEST_BENCH::frame();
        WM_TEST_BENCH::button(SDL_BUTTON_LEFT, true);
        WM_TEST_BENCH::frame();
        WM_TEST_BENCH::button(SDL_BUTTON_LEFT, false);
        frames();
    }
    // A page that was constructed but never shown waits in the area's pending slot. Clearing the
    // slot gets rid of it, and references to that page must not be used afterwards.
    static void drop_pending() { wm_clear_page_slot(true, &wm_areas[WM_AREA_CONTENT]->pending_slot()); }
    // Gives one "title|text" line for each message box, in popup order. Other kinds of popups are
    // skipped, and a box without a text widget ends after the bar.
    static std::vector<std::string> shown_boxes()
    {
        std::vector<std::string> lines;
        for (int32_t i = 0; i < wm_state.popups.count(); ++i)
            if (auto* box = dynamic_cast<MESSAGE_BOX*>(wm_state.popups.at(i)))
                lines.push_back(std::string(box->get_title()) + "|" +
                                (box->text_box ? box->text_box->get_text() : ""));
        return lines;
    }
    // Works from the top down and stops at the first shown popup that is not a message box, or
    // when none is left.
    static void close_boxes()
    {
        while (auto* box = dynamic_cast<MESSAGE_BOX*>(wm_topmost_shown_popup()))
            wm_remove_popup(nullptr, box, true);
    }
    // Column 7 is the last of the eight the list shows, and row 0 is the heading, so the first
    // pick is in row 1. The result is null if the cell holds no button.
    static WM_BUTTON* negotiate_button(const DRAFT_NEGOTIATION_PAGE* page, int32_t row)
    {
        return dynamic_cast<WM_BUTTON*>(page->list_grid->get_cell_object(GRID_COLUMN{7}, GRID_ROW{row}));
    }
    // A salary of 0 means a bonus-only offer; any positive salary adds a two-year contract, so
    // 500000 and 400000 become {500000, true, 2, 400000}. A failed ASSERT leaves only this helper,
    // and the calling test runs on.
    void make_pending(PLAYER* pick, int32_t bonus, int32_t salary)
    {
        ASSERT_TRUE(set_draftee_offer_terms(*montreal, *pick, {bonus, salary > 0, salary > 0 ? 2 : 0, salary}));
        ASSERT_EQ(submit_draftee_offer(*montreal, *pick), DRAFTEE_OFFER_OK);
    }

    LEAGUE* league = nullptr;
    HUMAN_MANAGER* manager = nullptr;
    PLAYER* ace = nullptr;
    PLAYER* shortstop = nullptr;
};

TEST_F(DraftNegotiationPage, TheLinkKeepsUserAndPlayerAndADamagedOneOpensNoPlayer)
{
    DRAFT_NEGOTIATION_PAGE* page = open(21);  // any id: the link keeps it
    page->user_id = 3;
    PAGE_LINK link;
    // The link holds the user id and the player id, four bytes each, which makes the 8 bytes
    // checked next.
    ASSERT_TRUE(page->write_to_page_link(&link));
    EXPECT_EQ(link.size(), 8);
    // Writing leaves the position at the end of the link; without going back to the start the new
    // page would find nothing to read.
    link.seek(0, false);
    // A page belongs to its area from its construction on.
    const DRAFT_NEGOTIATION_PAGE& again = *new DRAFT_NEGOTIATION_PAGE(&link);
    EXPECT_EQ(again.user_id, 3);
    EXPECT_EQ(again.player_id, 21);
    drop_pending();

    // With nothing to read, both ids have to fall back to 0, which means the list without a
    // player.
    PAGE_LINK empty;
    const DRAFT_NEGOTIATION_PAGE& damaged = *new DRAFT_NEGOTIATION_PAGE(&empty);
    EXPECT_EQ(damaged.user_id, 0);
    EXPECT_EQ(damaged.player_id, 0);
    EXPECT_TRUE(framework_test::BOX_RECORDER::boxes.empty());  // silently
    drop_pending();
}

TEST_F(DraftNegotiationPage, ListsTheUnsignedPicksWithTheirTalks)
{
    // The list adds bonus and salary: 500,000 + 400,000 gives the "$900,000" expected below.
    make_pending(ace, 500000, 400000);
    // Signability 1 stands two offers, so two refusals break the talks off. The refusal is written
    // straight into the record after each submission, as no days pass here in which the player
    // could answer.
    for (int32_t offer = 0; offer < 2; ++offer) {
        ASSERT_TRUE(set_draftee_offer_terms(*montreal, *shortstop, {100000, false, 0, 0}));
        ASSERT_EQ(submit_draftee_offer(*montreal, *shortstop), DRAFTEE_OFFER_OK);
        shortstop->signing_record_a.byte3 = 1;
        shortstop->signing_record_a.byte4 = DRAFTEE_TURN_DOWN_BONUS;
    }
    DRAFT_NEGOTIATION_PAGE* page = open();
    ASSERT_NE(page->list_grid, nullptr);
    const std::vector<std::string> rows = rows_of(page->list_grid);
    ASSERT_EQ(rows.size(), 3u);  // the signed pick is not listed
    // The pitcher's difficulty is asked from the model instead of being spelled out, as the set-up
    // does not fix his signability; the shortstop's is known to be 1.
    EXPECT_EQ(rows[1], "SP Cole Harmon|21|College|1st Rd , 7th Overall|" +
                           std::string(negotiation_difficulty_text(ace->get_signability_for_team(montreal->team_id))) +
                           "|$1,200,000|Pending Offer ($900,000)|Negotiate");
    EXPECT_EQ(rows[2], "SS Luis Pardo|18|HS|3rd Rd , 88th Overall|" + std::string(negotiation_difficulty_text(1)) +
                           "|$250,000|Broken Off|Negotiate");
    // Neither a pending offer nor broken-off talks leave room for a new offer, so both buttons are
    // dead.
    EXPECT_FALSE(negotiate_button(page, 1)->enabled);
    EXPECT_FALSE(negotiate_button(page, 2)->enabled);
    EXPECT_EQ(std::string(upper_area_page->get_main_title()), "Draft Pick Negotiation");
}

TEST_F(DraftNegotiationPage, TheNoteNamesTheDeadlineOrThirtyDays)
{
    // No deadline event exists yet, so the note falls back to the thirty days.
    EXPECT_NE(draftee_list_note(*league).find("You have until the signing deadline in 30 days to sign"),
              std::string::npos);
    auto* deadline = new LEAGUE_EVENT;
    deadline->type = LEAGUE_EVENT_DRAFT_SIGNING_DEADLINE;
    deadline->league_id = 1;
    deadline->start_date.set_date(8, 2027, 15);
    database->world->league_events.add(deadline);
    EXPECT_NE(draftee_list_note(*league).find("You have until 08/15/2027 to sign"), std::string::npos);
}

TEST_F(DraftNegotiationPage, WithoutTeamOrAdvancedSigningsOnlyTheTitle)
{
    league->advanced_draftee_signing = 0;
    EXPECT_EQ(open()->frame, nullptr);
    EXPECT_EQ(std::string(upper_area_page->get_main_title()), "Draft Pick Negotiation");
    // Advanced signings are still off here, so the changed title also shows that the missing team
    // is reported ahead of that setting.
    manager->team_id = 0;
    EXPECT_EQ(open()->frame, nullptr);
    EXPECT_EQ(std::string(upper_area_page->get_main_title()), "You don't manage a team!");
}

TEST_F(DraftNegotiationPage, APickSaysWhatHeWants)
{
    // The rfind calls with position 0 test for a prefix: a result of 0 means the text starts with
    // the words.
    const std::string text = draftee_negotiation_text(*montreal, *shortstop);
    EXPECT_EQ(text.rfind("You are negotiating with Luis Pardo. His bonus demand is $250,000, the recommended slot "
                         "bonus is ",
                         0),
              0u)
        << text;
    EXPECT_NE(text.find("The player has indicated that it will be extremely hard to convince him"), std::string::npos);
    // Signability 1 tolerates two offers: the warning comes with the second.
    EXPECT_EQ(text.find("The patience of the player is running very low"), std::string::npos);
    // One offer counted as made leaves the coming one as the second and last.
    shortstop->signing_bonus_counter = 1;
    EXPECT_NE(draftee_negotiation_text(*montreal, *shortstop).find("The patience of the player is running very low"),
              std::string::npos);
    // byte3 set to 1 marks the last offer as turned down and byte4 carries the reason, which picks
    // the advice in the text.
    shortstop->signing_record_a.byte3 = 1;
    shortstop->signing_record_a.byte4 = DRAFTEE_TURN_DOWN_FEWER_YEARS;
    EXPECT_NE(draftee_negotiation_text(*montreal, *shortstop)
                  .find("The player was not convinced by your last offer, you will need to reduce the number of "
                        "years of the major league contract."),
              std::string::npos);
    make_pending(ace, 500000, 0);
    EXPECT_EQ(draftee_negotiation_text(*montreal, *ace), "Cole Harmon is currently thinking about your offer.");
}

// The words are shown as a hyper-text, where a "<" starts a link: a name
// holding one must not swallow the rest of the words.
TEST_F(DraftNegotiationPage, ANameWithALinksSignKeepsTheWordsWhole)
{
    // The sign is expected to vanish from the words, so "Par<do" reads as "Pardo" and the text
    // goes on to the demand.
    shortstop->set_last_name(database, "Par<do");
    EXPECT_EQ(draftee_negotiation_text(*montreal, *shortstop)
                  .rfind("You are negotiating with Luis Pardo. His bonus demand is $250,000, ", 0),
              0u);
    ace->set_last_name(database, "Har<mon");
    make_pending(ace, 500000, 0);
    EXPECT_EQ(draftee_negotiation_text(*montreal, *ace), "Cole Harmon is currently thinking about your offer.");
}

TEST_F(DraftNegotiationPage, TheFormsCommandsChangeTheOfferThroughTheModel)
{
    // The terms are listed as bonus, contract included, years, salary.
    struct CASE {
        const char* why;
        int32_t action;
        int32_t value;
        DRAFTEE_TERMS before;
        DRAFTEE_TERMS expected;
    };
    const CASE cases[] = {
        {"years from the menu", NEGOTIATION_ACTION_YEARS, 3, {300000, true, 0, 600000}, {300000, true, 3, 600000}},
        {"years beyond the menu refused", NEGOTIATION_ACTION_YEARS, 9, {300000, true, 2, 600000},
         {300000, true, 2, 600000}},
        {"meet the demand: his bonus, no contract", NEGOTIATION_ACTION_MEET_DEMAND, 0, {1, true, 2, 600000},
         {250000, false, 0, 0}},
    };
    for (const CASE& c : cases) {
        // Each case writes its own starting terms, so the cases do not depend on their order.
        ASSERT_TRUE(set_draftee_offer_terms(*montreal, *shortstop, c.before)) << c.why;
        DRAFT_NEGOTIATION_PAGE* page = open(shortstop->id);
        page->handle_page(nullptr, c.action, c.value);
        // The result is read from the player's record and not from the page, which proves that the
        // command reached the model.
        const DRAFTEE_TERMS terms = draftee_terms(*shortstop);
        EXPECT_EQ(terms.bonus, c.expected.bonus) << c.why;
        EXPECT_EQ(terms.include_contract, c.expected.include_contract) << c.why;
        EXPECT_EQ(terms.years, c.expected.years) << c.why;
        EXPECT_EQ(terms.salary, c.expected.salary) << c.why;
    }
}

TEST_F(DraftNegotiationPage, NegotiateOpensThePanelAndSubmitTellsTheOutcome)
{
    // Included contract without its length: refused, nothing submitted.
    ASSERT_TRUE(set_draftee_offer_terms(*montreal, *shortstop, {200000, true, 0, 500000}));
    DRAFT_NEGOTIATION_PAGE* page = open();
    EXPECT_EQ(page->form_grid, nullptr);
    // Row 2 is the shortstop. He has no submitted offer, so his button is live; the click replaces
    // the page, which is why it is fetched anew.
    click(negotiate_button(page, 2));
    page = shown();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->player_id, shortstop->id);
    ASSERT_NE(page->bonus_edit, nullptr);
    page->handle_page(nullptr, NEGOTIATION_ACTION_SUBMIT, 0);
    EXPECT_EQ(shown_boxes(), std::vector<std::string>{"Information|Please select the length of the contract."});
    // The terms stay stored, but the refused submission must not start the talks.
    EXPECT_EQ(draftee_talks(*shortstop, montreal->team_id), DRAFTEE_AWAITING_OFFER);
    close_boxes();
    frames();

    // The typed bonus counts without Enter.
    page = shown();
    ASSERT_NE(page->bonus_edit, nullptr);
    // The command toggles: the contract was included, so it goes off, and the missing length no
    // longer blocks the offer.
    page->handle_page(nullptr, NEGOTIATION_ACTION_INCLUDE_CONTRACT, 0);  // off: no years asked
    frames();
    page = shown();
    ASSERT_NE(page->bonus_edit, nullptr);
    EXPECT_FALSE(draftee_terms(*shortstop).include_contract);
    // The text carries a dollar sign and a comma, and the submission has to read it as 240000.
    page->bonus_edit->set_text("$240,000");
    page->handle_page(nullptr, NEGOTIATION_ACTION_SUBMIT, 0);
    EXPECT_EQ(shown_boxes(), std::vector<std::string>{"Information|Your offer was submitted. The player will respond "
                                                      "via mail within the next few days."});
    EXPECT_EQ(shortstop->signing_record_a.value1, 240000);
    EXPECT_EQ(draftee_talks(*shortstop, montreal->team_id), DRAFTEE_PENDING);
}

}  // namespace
