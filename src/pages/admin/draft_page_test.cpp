// The draft page's frame and commands on the content bench: its link, the
// draft and tabs it chooses for the league's kind and the day, its title,
// the commands its views send and their guards.

#include "pages/admin/draft_page.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/database/status_notice.h"
#include "model/league/league_event.h"
#include "model/transactions/draft.h"
#include "model/world/association.h"
#include "pages/manager/manager_home_page.h"
#include "platform/data_device.h"
#include "platform/sys/input.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/framework/message_box.h"
#include "ui/framework/page_link.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/text_box.h"
#include "ui/help/help_page.h"
#include "ui/panels/player_list_panel.h"
#include "ui/ui_codes.h"
#include "ui/wm/grid.h"
#include "ui/wm/menu.h"
#include "ui/wm/text_edit.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using wm_test::WM_TEST_BENCH;

// Lays out values the way a page link is expected to store them, four bytes each and lowest byte
// first, so 123 becomes 7B 00 00 00. The cast to unsigned makes a negative value shift as plain
// bits; -1 gives four FF bytes.
std::vector<uint8_t> little_endian(const std::vector<int32_t>& values)
{
    std::vector<uint8_t> bytes;
    for (int32_t value : values)
        for (int32_t shift = 0; shift < 32; shift += 8)
            bytes.push_back(uint8_t(uint32_t(value) >> shift));
    return bytes;
}

// Fixture with league 1, its two clubs and a human manager at Montreal. The screens read globals
// (current leagues, scouting source, status notice, page registry), so what SetUp or a test
// changes there is put back in TearDown, or it would reach the next test.
class DraftPage : public content_page_test::CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        CONTENT_PAGE_BENCH::SetUp();
        register_draft_page();
        // add_event() stamps its events with this date, so an event a test adds counts as one of
        // today as long as the date is not moved.
        database->world->current_date.set_date(6, 2027, 5);
        league = database->get_league(1);
        league->season_year = 2027;
        // The default kind for the tests. The page picks its draft by this value: first-year gives
        // league->amateur_draft, inaugural and expansion give league->inaugural_draft. A test that
        // needs another kind sets it before open().
        league->next_draft_type = DRAFT_TYPE_FIRST_YEAR;
        // The league's two clubs in its one division, where its drafts find
        // them.
        auto* sub_league = new SUB_LEAGUE();
        auto* division = new DIVISION();
        // Two clubs fix the pick counts checked below: a rebuilt order of 4 rounds holds 8 picks.
        division->add_team_id(montreal->team_id);
        division->add_team_id(denver->team_id);
        sub_league->divisions.add(division);
        league->sub_leagues.add(sub_league);
        // The manager's club is the one a newly opened page takes as its protection team, which
        // the command tests rely on.
        manager = add_manager("Kai", "Lund", montreal, 0, 0);
        database->active_human_manager = manager;
        current_league_id = 1;
        current_draft_league_id = 1;
        // The scouting source belongs to the player lists, not to this league, and a command below
        // sets it to 7; the old value is kept for TearDown.
        saved_scout = player_list_state().scouting_source;
    }
    void TearDown() override
    {
        player_list_state().scouting_source = saved_scout;
        // Takes back what register_draft_page() entered, so later tests do not find this page
        // class by its id.
        register_page_class(DRAFT_PAGE_ID, nullptr);
        register_page_constructor(DRAFT_PAGE_ID, nullptr);
        current_draft_league_id = 0;
        close_boxes();
        // A pick's mail to the manager leaves a notice for the next page
        // that is shown, in whatever test that comes.
        status_notice = STATUS_NOTICE{};
        CONTENT_PAGE_BENCH::TearDown();
    }

    // Shows a page and runs two frames so that its frame and views are built before a test looks
    // at them. The page may end up on another tab than the one asked for, when the league's draft
    // does not have it; read page->tab_id for the real one.
    DRAFT_PAGE* open(int32_t tab, int32_t player = 0)
    {
        auto* page = show(new DRAFT_PAGE(tab, player));
        for (int32_t i = 0; i < 2; ++i)
            WM_TEST_BENCH::frame();
        // Set after the frames, so the test's next command or monitor() call finds the content
        // area current whatever the frames left there.
        wm_current_area = WM_AREA_CONTENT;
        return page;
    }
    // Adds an event of this league for today. With over set it is a finished one, which is what
    // brings the end-of-draft question.
    LEAGUE_EVENT* add_event(int32_t type, bool over = false)
    {
        auto* event = new LEAGUE_EVENT;
        event->type = type;
        event->league_id = league->league_id;
        event->start_date = database->world->current_date;
        event->event_over = over ? 1 : 0;
        database->world->league_events.add(event);
        // Taken after the add, when the count already includes the event: ids are positions
        // counted from 1, so the first event gets 1.
        event->event_id = database->world->league_events.count;
        return event;
    }
    // The page the last command opened: its class and its tab, or "".
    static std::string pending_page()
    {
        // The slot's user data is read as the common page base first; the dynamic_cast below then
        // tells whether it is a draft page.
        auto* pending = static_cast<WM_PAGE_BASE*>(wm_areas[WM_AREA_CONTENT]->pending_slot().user_data);
        if (!pending)
            return "";
        std::string text = page_class_name(pending->page_id);
        // A draft page adds its tab and player, so "DRAFT_PAGE 2 9" is tab 2 with player 9. Other
        // pages give their class name alone.
        if (const auto* draft_page = dynamic_cast<const DRAFT_PAGE*>(pending))
            text += " " + std::to_string(draft_page->tab_id) + " " + std::to_string(draft_page->selected_player_id);
        return text;
    }
    // A page takes the pending slot as soon as it is constructed. A test that never shows it must
    // empty the slot, or the next pending_page() would report the old page.
    static void drop_pending() { wm_clear_page_slot(true, &wm_areas[WM_AREA_CONTENT]->pending_slot()); }
    // A page without a frame gives an empty list instead of a crash, so a failed page shows up as
    // a plain mismatch.
    static std::vector<std::string> tab_captions(const DRAFT_PAGE* page)
    {
        std::vector<std::string> captions;
        for (int32_t i = 0; page->frame && i < page->frame->tab_count; ++i)
            captions.push_back(page->frame->tabs[i].caption);
        return captions;
    }
    // The message boxes shown, oldest first: "title|text".
    static std::vector<std::string> shown_boxes()
    {
        std::vector<std::string> lines;
        // Popups that are not message boxes are passed over, and a box without a text part still
        // gives its title and the bar.
        for (int32_t i = 0; i < wm_state.popups.count(); ++i)
            if (auto* box = dynamic_cast<MESSAGE_BOX*>(wm_state.popups.at(i)))
                lines.push_back(std::string(box->get_title()) + "|" +
                                (box->text_box ? box->text_box->get_text() : ""));
        return lines;
    }
    // The boxes that ask (the monitor may tell of the manager's mail too).
    static std::vector<std::string> questions()
    {
        std::vector<std::string> lines;
        // rfind with position 0 can match at the very start alone, which makes it a prefix test on
        // the title.
        for (const std::string& line : shown_boxes())
            if (line.rfind("Question|", 0) == 0)
                lines.push_back(line);
        return lines;
    }
    // Closes from the top down and stops at the first popup that is not a message box, so such a
    // popup stays, along with anything beneath it. With no popup left the cast yields null and the
    // loop ends.
    static void close_boxes()
    {
        while (auto* box = dynamic_cast<MESSAGE_BOX*>(wm_topmost_shown_popup()))
            wm_remove_popup(nullptr, box, true);
    }
    // These are the boxes the recorder caught, not popups on the screen, so shown_boxes() does not
    // list them. The record grows until it is cleared, which a test running several cases has to
    // do itself.
    std::vector<std::string> error_boxes() const
    {
        std::vector<std::string> texts;
        for (const framework_test::SHOWN_BOX& box : framework_test::BOX_RECORDER::boxes)
            texts.push_back(box.text);
        return texts;
    }
    // The texts of the grids the frame shows.
    static std::vector<std::string> frame_rows(const DRAFT_PAGE* page)
    {
        std::vector<std::string> rows;
        // A missing frame gives no rows, just as an empty view does; view_objects() tells the two
        // apart.
        collect_rows(page->frame ? page->frame->content : nullptr, &rows);
        return rows;
    }
    // Walks the object tree depth first, an object before its children, so rows come out in tree
    // order however deep a view nests its grids.
    static void collect_rows(const WM_SCREEN_OBJECT* object, std::vector<std::string>* rows)
    {
        if (!object)
            return;
        if (const auto* grid = dynamic_cast<const WM_GRID*>(object))
            for (const std::string& row : rows_of(grid))
                rows->push_back(row);
        for (int32_t i = 0; i < object->children.count(); ++i)
            collect_rows(object->children.at(i), rows);
    }
    // Gives -1 when there is no frame or content and 0 when the content is there but empty, so a
    // test for an empty view cannot pass on a page that was never built.
    static int32_t view_objects(const DRAFT_PAGE* page)
    {
        return page->frame && page->frame->content ? page->frame->content->children.count() : -1;
    }
    // Gives every round the same order, rounds and positions counted from 1. With 2 rounds and
    // {Montreal, Denver} the picks are 1/1 Montreal, 1/2 Denver, 2/1 Montreal, 2/2 Denver. Set
    // draft->rounds first, since the loop reads it.
    void set_order(DRAFT* draft, const std::vector<int32_t>& team_ids)
    {
        // Without this the new picks would join the old ones, and a round would hold two picks
        // with the same number.
        draft->clear_picks();
        for (int32_t round = 1; round <= draft->rounds; ++round)
            for (size_t i = 0; i < team_ids.size(); ++i)
                draft->picks.add(new DRAFT_PICK{round, int32_t(i) + 1, team_ids[i], 0});
    }

    // Borrowed from the database in SetUp; the fixture does not delete it.
    LEAGUE* league = nullptr;
    HUMAN_MANAGER* manager = nullptr;
    int32_t saved_scout = -1;
};

// ---- The link ---------------------------------------------------------------------

TEST_F(DraftPage, TheLinkKeepsLeaguePlayerTabProtectionTeamAndListPosition)
{
    DRAFT_PAGE* page = open(DRAFT_TAB_ORDER, 123);
    page->protection_team_id = denver->team_id;
    page->list_position = 7;
    PAGE_LINK link;
    ASSERT_TRUE(page->write_to_page_link(&link));
    // Five values of four bytes, 20 in all, in the order league, player, tab, protection team,
    // list position. The next test writes its links by hand in the same order.
    EXPECT_EQ(std::vector<uint8_t>(link.bytes(), link.bytes() + link.size()),
              little_endian({1, 123, DRAFT_TAB_ORDER, denver->team_id, 7}));

    // Cleared so that the 1 checked below can come from nothing but reading the link.
    current_draft_league_id = 0;
    // Writing left the link at its end; reading has to start from the first byte again.
    link.seek(0, false);
    // A page belongs to its area from its construction on.
    const DRAFT_PAGE& read = *new DRAFT_PAGE(&link);
    EXPECT_EQ(read.league_id, 1);
    EXPECT_EQ(read.selected_player_id, 123);
    EXPECT_EQ(read.tab_id, DRAFT_TAB_ORDER);
    EXPECT_EQ(read.protection_team_id, denver->team_id);
    EXPECT_EQ(read.list_position, 7);
    EXPECT_EQ(current_draft_league_id, 1) << "the link names the draft screens' league";
    EXPECT_TRUE(error_boxes().empty());
    drop_pending();
}

// A link cut short says which part it lacks and leaves the draft screens'
// league alone; only the list position may be missing.
TEST_F(DraftPage, ACutLinkSaysWhatItLacksAndKeepsTheDraftLeague)
{
    // The values written to the link, the error box expected (null for none), and the draft
    // screens' league afterwards.
    struct CASE {
        std::vector<int32_t> values;
        const char* box;
        int32_t draft_league_after;
    };
    // The first message covers a missing league or player, the second a missing tab or protection
    // team. With {1} the league could be read, yet the global keeps its 5: it changes only once
    // the four required values are in. With {1, 0, 5, 0} just the list position is absent and the
    // league becomes 1.
    const CASE cases[] = {
        {{}, "DRAFT_PAGE::DRAFT_PAGE - unable to read user id from page link", 5},
        {{1}, "DRAFT_PAGE::DRAFT_PAGE - unable to read user id from page link", 5},
        {{1, 0}, "DRAFT_PAGE::DRAFT_PAGE - unable to read tab item id from page link", 5},
        {{1, 0, 5}, "DRAFT_PAGE::DRAFT_PAGE - unable to read tab item id from page link", 5},
        {{1, 0, 5, 0}, nullptr, 1},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(std::to_string(c.values.size()) + " values");
        // The recorder keeps its boxes from case to case, so each case starts with an empty
        // record.
        framework_test::BOX_RECORDER::boxes.clear();
        // A value no case writes as its league, so 5 afterwards means untouched and 1 means taken
        // from the link.
        current_draft_league_id = 5;
        PAGE_LINK link;
        for (int32_t value : c.values)
            ASSERT_TRUE(write_long(&link, value));
        link.seek(0, false);
        const DRAFT_PAGE& read = *new DRAFT_PAGE(&link);
        EXPECT_EQ(error_boxes(), c.box ? std::vector<std::string>{c.box} : std::vector<std::string>{});
        EXPECT_EQ(current_draft_league_id, c.draft_league_after);
        // The position is never in these links, so each case has to end on the default of 1.
        EXPECT_EQ(read.list_position, 1);
        drop_pending();
    }
}

// A bookmark of a league deleted since shows an error box and an empty page;
// the program goes on.
TEST_F(DraftPage, AnUnknownDraftLeagueShowsAnErrorAndAnEmptyPage)
{
    PAGE_LINK link;
    // A complete link in which league 77 alone is wrong. Reading it therefore succeeds, and the
    // error comes later, from create_page, when the page is shown.
    for (int32_t value : {77, 0, int32_t(DRAFT_TAB_CONTINUE), 0, 1})
        ASSERT_TRUE(write_long(&link, value));
    link.seek(0, false);
    DRAFT_PAGE* page = show(new DRAFT_PAGE(&link));
    WM_TEST_BENCH::frame();
    EXPECT_EQ(page->frame, nullptr);
    EXPECT_EQ(page->draft, nullptr);
    EXPECT_EQ(error_boxes(), std::vector<std::string>{"DRAFT_PAGE::create_page - invalid league id"});
    // Its commands find nothing to change.
    EXPECT_EQ(page->handle_page(nullptr, DRAFT_ACTION_DRAFT_PLAYER, 0), WM_RESULT_NONE);
    EXPECT_EQ(page->handle_page(nullptr, DRAFT_ACTION_BUDGET_FOR_ALL, 0), WM_RESULT_NONE);
}

// ---- The draft, the tabs and the title -------------------------------------------

TEST_F(DraftPage, TheTabsAndViewsFollowTheLeaguesKindAndTheDay)
{
    // An expansion league without its draft today: every tab, and the day
    // says so on the board's tab.
    league->next_draft_type = DRAFT_TYPE_EXPANSION;
    DRAFT_PAGE* page = open(DRAFT_TAB_CONTINUE);
    EXPECT_EQ(tab_captions(page), (std::vector<std::string>{"Protection Lists", "Draft Rules", "Continue Draft ",
                                                             "Draft Order", "Draft Log"}));
    EXPECT_EQ(frame_rows(page), std::vector<std::string>{"The draft does not take place today!"});
    // An expansion draft has no object of its own: the page uses the league's inaugural draft,
    // with its type set to expansion.
    EXPECT_EQ(page->draft, league->inaugural_draft);
    EXPECT_EQ(league->inaugural_draft->draft_type, DRAFT_TYPE_EXPANSION);
    EXPECT_STREQ(page->get_main_title(), "Northern League Expansion Draft");
    // With the expansion draft today the board takes the tab.
    add_event(LEAGUE_EVENT_EXPANSION_DRAFT);
    // Opened anew so that the page meets the event just added. The drop target exists once the
    // board is built, which makes it the sign that the board replaced the notice.
    page = open(DRAFT_TAB_CONTINUE);
    EXPECT_EQ(page->draft_day, 1);
    EXPECT_NE(page->pick_drop_target, nullptr);
    for (const std::string& row : frame_rows(page))
        EXPECT_NE(row, "The draft does not take place today!");

    // A first-year league on a day without its draft: rules and board stay
    // empty, the order and the log show the first-year draft.
    league->next_draft_type = DRAFT_TYPE_FIRST_YEAR;
    // The tab to open, and whether it has something to show on a day without the draft.
    struct CASE {
        int32_t tab;
        bool draft_views;
    };
    for (const CASE& c : {CASE{DRAFT_TAB_RULES, false}, CASE{DRAFT_TAB_CONTINUE, false}, CASE{DRAFT_TAB_ORDER, true},
                          CASE{DRAFT_TAB_LOG, true}}) {
        SCOPED_TRACE(c.tab);
        page = open(c.tab);
        // Four tabs here against five for the expansion league: the protection lists are missing.
        // The trailing blank in "Continue Draft " is part of the caption.
        EXPECT_EQ(tab_captions(page),
                  (std::vector<std::string>{"Draft Rules", "Continue Draft ", "Draft Order", "Draft Log"}));
        EXPECT_EQ(page->tab_id, c.tab);
        EXPECT_EQ(page->draft_day, 0);
        EXPECT_EQ(page->draft, league->amateur_draft);
        if (!c.draft_views) {
            // Both checks are needed, since no rows could also mean no frame; a count of 0 proves
            // the view is there and empty.
            EXPECT_TRUE(frame_rows(page).empty());
            EXPECT_EQ(view_objects(page), 0);
        }
    }
    // A tab the league's draft has not opens its first.
    page = open(DRAFT_TAB_PROTECTION);
    // Protection lists belong to an expansion draft, so the page falls back to the first tab it
    // does have, the rules.
    EXPECT_EQ(page->tab_id, DRAFT_TAB_RULES);
    EXPECT_STREQ(page->get_main_title(), "Northern League Draft");
}

// Runs each kind of draft with and without an association-wide draft and checks title and flag
// together. Expansion is the exception: it keeps the league's name and a flag of 0 even when its
// draft carries the association's id.
TEST_F(DraftPage, TheTitleNamesTheAssociationOfACommonDraftElseTheLeaguesKind)
{
    auto* association = new ASSOCIATION;
    association->name.set("Prairie Circuit");
    association->shared_amateur_draft = 1;
    database->world->associations.add(association);
    // Read after the add, so it is the new association's position counted from 1.
    const int32_t association_id = database->world->associations.count;
    association->leagues.push_back(1);
    struct CASE {
        int32_t kind;
        bool common;
        const char* title;
    };
    // Without a common draft, first-year and inaugural share the plain title, while the free agent
    // draft names its kind.
    const CASE cases[] = {
        {DRAFT_TYPE_FIRST_YEAR, true, "Prairie Circuit Draft"},
        {DRAFT_TYPE_INAUGURAL, true, "Prairie Circuit Draft"},
        {DRAFT_TYPE_FREE_AGENT, true, "Prairie Circuit Draft"},
        {DRAFT_TYPE_EXPANSION, true, "Northern League Expansion Draft"},
        {DRAFT_TYPE_FIRST_YEAR, false, "Northern League Draft"},
        {DRAFT_TYPE_INAUGURAL, false, "Northern League Draft"},
        {DRAFT_TYPE_FREE_AGENT, false, "Northern League Free Agent Draft"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.title);
        league->next_draft_type = c.kind;
        // The league belongs to the association in every case. What makes a draft common is the
        // association id on the draft itself, set or zeroed in the loop below.
        league->association_id = association_id;
        // A league need not have all three drafts, hence the null check in the loop.
        for (DRAFT* draft : {league->amateur_draft, league->inaugural_draft, league->free_agent_draft})
            if (draft)
                draft->association_id = c.common ? association_id : 0;
        DRAFT_PAGE* page = open(DRAFT_TAB_LOG);
        EXPECT_STREQ(page->get_main_title(), c.title);
        EXPECT_EQ(page->association_wide, c.common && c.kind != DRAFT_TYPE_EXPANSION ? 1 : 0);
    }
}

// ---- The commands -------------------------------------------------------------------

TEST_F(DraftPage, EachCommandChangesItsModelValueOrOpensItsPage)
{
    DRAFT* draft = league->amateur_draft;
    draft->league_id = 1;
    draft->rounds = 2;
    league->team_draft_budget = 2500000;
    // Both clubs start at 10, far from the league's 2,500,000, so the first case shows that the
    // value reaches each of them.
    montreal->fixed_draft_budget = denver->fixed_draft_budget = 10;
    league->expansion_protected_players = 10;
    // The slot is the value the unprotect case sends as 7.
    PLAYER* kept = add_player(7, "Ian", "Kept", montreal, 4);  // slot 7
    kept->draft_protected = 1;
    kept->organization_id = montreal->team_id;
    // code and value go to handle_page(), which must return result. changed looks at the model
    // after the command, and next_page is what pending_page() must report, "" when no page opens.
    struct CASE {
        const char* name;
        int32_t code;
        int32_t value;
        int32_t result;
        std::function<bool()> changed;
        const char* next_page;
    };
    // The cases run in this order on one model, so a change made by one is still there for the
    // next. The kept player has to be protected when the limit falls from 10 to 4, one player
    // being within it, and so the unprotect case comes later.
    const CASE cases[] = {
        {"budget for all", DRAFT_ACTION_BUDGET_FOR_ALL, 0, WM_RESULT_NONE,
         [&] { return montreal->fixed_draft_budget == 2500000 && denver->fixed_draft_budget == 2500000; }, ""},
        {"advanced signings", DRAFT_ACTION_ADVANCED_SIGNINGS, 0, WM_RESULT_NONE,
         [&] { return league->advanced_draftee_signing == 0; }, ""},
        {"pick limit", DRAFT_ACTION_EXPANSION_PICK_LIMIT, 3, WM_RESULT_NONE,
         [&] { return league->expansion_pick_limit == 3; }, ""},
        {"auto-protect years", DRAFT_ACTION_AUTO_PROTECT_YEARS, 2, WM_RESULT_NONE,
         [&] { return league->expansion_auto_protect_years == 2; }, ""},
        {"protected per team, above the team's", DRAFT_ACTION_PROTECTED_PER_TEAM, 4, WM_RESULT_NONE,
         [&] { return league->expansion_protected_players == 4 && kept->draft_protected == 1; }, ""},
        {"scouted by", DRAFT_ACTION_SCOUTED_BY, 7, WM_RESULT_NONE,
         [&] { return player_list_state().scouting_source == 7; }, ""},
        {"unprotect", DRAFT_ACTION_UNPROTECT, 7, WM_RESULT_NONE, [&] { return kept->draft_protected == 0; }, ""},
        {"submit the list", DRAFT_ACTION_SUBMIT_LIST, 0, WM_RESULT_REMOVE_POPUP,
         [&] { return montreal->draft_page_flag == 1; }, ""},
        {"continue draft", DRAFT_ACTION_CONTINUE_DRAFT, 0, WM_RESULT_SWITCH, [] { return true; }, "DRAFT_PAGE 2 9"},
        {"an unknown action", 99, 0, WM_RESULT_NONE, [] { return true; }, ""},
        {"set up the teams", DRAFT_ACTION_SET_UP_TEAMS, 0, WM_RESULT_CROSSFADE, [] { return true; },
         "MANAGER_HOME_PAGE"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        DRAFT_PAGE* page = open(DRAFT_TAB_RULES, 9);
        // Submitting a list acts on the page's protection team, and that case looks at Montreal's
        // flag.
        ASSERT_EQ(page->protection_team_id, montreal->team_id);
        EXPECT_EQ(page->handle_page(nullptr, c.code, c.value), c.result);
        EXPECT_TRUE(c.changed());
        EXPECT_EQ(pending_page(), c.next_page);
        // A page or box left over would be counted against the next case, most of which expect no
        // page.
        drop_pending();
        close_boxes();
    }

    // A tab click opens the page on that tab with the same player.
    DRAFT_PAGE* page = open(DRAFT_TAB_RULES, 9);
    // Imitates a click: the frame holds the chosen tab and passes itself as the sender. The page
    // knows the click by its sender, so the code stays 0.
    page->frame->selected_id = DRAFT_TAB_LOG;
    EXPECT_EQ(page->handle_page(page->frame, 0, 0), WM_RESULT_SWITCH);
    EXPECT_EQ(pending_page(), "DRAFT_PAGE 3 9");
    drop_pending();

    // The order of the current round for all rounds, with its box.
    draft->current_round = 1;
    set_order(draft, {montreal->team_id, denver->team_id});
    // Round 2 now reads Denver, Denver while round 1 still starts with Montreal. Copying the
    // current round must bring Montreal back to pick 1 of round 2.
    draft->find_pick(2, 1)->team_id = denver->team_id;
    page = open(DRAFT_TAB_ORDER);
    page->handle_page(nullptr, DRAFT_ACTION_ORDER_FOR_ALL_ROUNDS, 0);
    EXPECT_EQ(draft->find_pick(2, 1)->team_id, montreal->team_id);
    EXPECT_EQ(shown_boxes(), std::vector<std::string>{
                                 "Information|Operation complete! The remaining draft rounds have been adjusted."});
    close_boxes();
    // The questions before the computer drafts.
    page->handle_page(nullptr, DRAFT_ACTION_ASK_COMPLETE_ROUND, 0);
    page->handle_page(nullptr, DRAFT_ACTION_ASK_COMPLETE_DRAFT, 0);
    // Both boxes stay up together, the round's question first as the older one.
    EXPECT_EQ(shown_boxes(), (std::vector<std::string>{
                                 "Question|Are you sure? This will finish this round automatically!",
                                 "Question|Are you sure? This will finish the entire draft automatically!"}));
    close_boxes();
}

// The callbacks read their edit's text or their list's value.
TEST_F(DraftPage, TheCallbacksTakeTheirWidgetsTextOrValue)
{
    DRAFT* draft = league->amateur_draft;
    draft->league_id = 1;
    draft->rounds = 3;
    DRAFT_PAGE* page = open(DRAFT_TAB_RULES);
    struct CASE {
        const char* text;
        int16_t rounds;
    };
    // "0", "1000" and "x" are refused and come first, while the draft still has its 3 rounds. 999
    // is the highest count accepted, and 4 shows that a later entry can lower it again.
    for (const CASE& c : {CASE{"0", 3}, CASE{"1000", 3}, CASE{"x", 3}, CASE{"999", 999}, CASE{"4", 4}}) {
        WM_TEXT_EDIT edit(nullptr, 0, 0, 60, 8, c.text, nullptr, nullptr, 0);
        // Emptied so that the count below proves a rebuild. Even refused text rebuilds the order:
        // "x" keeps 3 rounds and gives 6 picks, while "999" gives 1998.
        draft->clear_picks();
        EXPECT_EQ(DRAFT_PAGE::handle_callback(&edit, page, DRAFT_CALLBACK_ROUNDS), 0);
        EXPECT_EQ(draft->rounds, c.rounds) << c.text;
        EXPECT_EQ(draft->picks.count, c.rounds * 2) << c.text << ": the order is rebuilt";
    }
    // The amount is read past its dollar sign and commas, giving 1750000.
    WM_TEXT_EDIT budget(nullptr, 0, 0, 60, 12, "$1,750,000", nullptr, nullptr, 0);
    DRAFT_PAGE::handle_callback(&budget, page, DRAFT_CALLBACK_LEAGUE_BUDGET);
    EXPECT_EQ(league->team_draft_budget, 1750000);

    WM_LIST_BOX mode(nullptr, nullptr, nullptr, 0, 0, 99, 19, nullptr, nullptr, 0, nullptr);
    // The item's value, not its position or caption, is what lands in draft->serpentine.
    mode.add_item("Straight Draft", false, 0);
    mode.add_item("Serpentine Draft", false, 1);
    mode.select_by_value(1, true);
    DRAFT_PAGE::handle_callback(&mode, page, DRAFT_CALLBACK_MODE);
    EXPECT_EQ(draft->serpentine, 1);
    mode.select_by_value(0, true);
    // The list's own callback must lead to the same change as handle_callback(), here back from 1
    // to 0.
    DRAFT_PAGE::handle_list_callback(&mode, page, DRAFT_CALLBACK_MODE);
    EXPECT_EQ(draft->serpentine, 0);

    // A rules menu's choice is its selected value, whatever the widget's code.
    WM_LIST_BOX years(nullptr, nullptr, nullptr, 0, 0, 99, 19, nullptr, nullptr, 0, nullptr);
    for (int32_t value = 0; value <= 6; ++value)
        years.add_item(std::to_string(value).c_str(), false, value);
    years.select_by_value(5, true);
    // The 0 passed as value is ignored because a list is the sender; its selected 5 is what the
    // league gets.
    page->handle_page(&years, DRAFT_ACTION_AUTO_PROTECT_YEARS, 0);
    EXPECT_EQ(league->expansion_auto_protect_years, 5);

    // Without a page or a sender the callback says so and changes nothing.
    EXPECT_EQ(DRAFT_PAGE::handle_callback(&mode, nullptr, DRAFT_CALLBACK_MODE), 0);
    EXPECT_EQ(DRAFT_PAGE::handle_callback(nullptr, page, DRAFT_CALLBACK_MODE), 0);
    EXPECT_EQ(error_boxes(), (std::vector<std::string>{"DRAFT_PAGE::handle_callback - invalid object",
                                                        "DRAFT_PAGE::handle_callback - invalid object"}));
}

// In an online league only the commissioner changes the draft's rules,
// order and budgets; a club's own protection list stays its manager's.
TEST_F(DraftPage, AnOnlineLeaguesSettingsAreTheCommissionersAlone)
{
    // The lock needs both conditions, an online league and a manager who is not in commissioner
    // mode.
    database->world->settings.online_league_mode = 1;
    manager->set_commissioner_mode(false);
    ASSERT_TRUE(DRAFT_PAGE::is_online_locked());
    DRAFT* draft = league->amateur_draft;
    draft->league_id = 1;
    draft->rounds = 3;
    league->team_draft_budget = 2500000;
    montreal->fixed_draft_budget = 10;
    DRAFT_PAGE* page = open(DRAFT_TAB_RULES);
    // The three settings are tried by both ways in, handle_page() and the text callback, since
    // each has to respect the lock.
    page->handle_page(nullptr, DRAFT_ACTION_BUDGET_FOR_ALL, 0);
    page->handle_page(nullptr, DRAFT_ACTION_EXPANSION_PICK_LIMIT, 6);
    WM_TEXT_EDIT edit(nullptr, 0, 0, 60, 8, "7", nullptr, nullptr, 0);
    DRAFT_PAGE::handle_callback(&edit, page, DRAFT_CALLBACK_ROUNDS);
    EXPECT_EQ(montreal->fixed_draft_budget, 10);
    EXPECT_EQ(league->expansion_pick_limit, 0);
    EXPECT_EQ(draft->rounds, 3);
    // His own list he hands in; another club's he cannot.
    page->protection_team_id = denver->team_id;
    // The list handed in is that of the page's protection team, so pointing the page at Denver
    // tries another club's list.
    page->handle_page(nullptr, DRAFT_ACTION_SUBMIT_LIST, 0);
    EXPECT_EQ(denver->draft_page_flag, 0);
    page->protection_team_id = montreal->team_id;
    page->handle_page(nullptr, DRAFT_ACTION_SUBMIT_LIST, 0);
    EXPECT_EQ(montreal->draft_page_flag, 1);

    manager->set_commissioner_mode(true);
    EXPECT_FALSE(DRAFT_PAGE::is_online_locked());
    // The same open page now accepts the command it refused before, so the lock is asked at each
    // command and not remembered from the opening.
    page->handle_page(nullptr, DRAFT_ACTION_EXPANSION_PICK_LIMIT, 6);
    EXPECT_EQ(league->expansion_pick_limit, 6);
}

// Draft & Offer Slot offers the bonus only to a player the pick took; a
// refused pick says why and offers nothing.
TEST_F(DraftPage, TheSlotOfferFollowsOnlyAPickThatWasMade)
{
    DRAFT* draft = league->amateur_draft;
    draft->league_id = 1;
    // One round with pick 1 on the clock and Montreal first, so it is the manager's own turn.
    // rounds is set ahead of set_order(), which reads it.
    draft->rounds = 1;
    draft->current_round = 1;
    draft->current_pick = 1;
    draft->started = 1;
    set_order(draft, {montreal->team_id, denver->team_id});
    // Without a draft event today the tab would stay empty and there would be no board to pick
    // from.
    add_event(LEAGUE_EVENT_FIRST_YEAR_DRAFT);
    DRAFT_PAGE* page = open(DRAFT_TAB_CONTINUE, 9999);
    ASSERT_EQ(page->draft, draft);
    page->handle_page(nullptr, DRAFT_ACTION_DRAFT_AND_OFFER_SLOT, 0);
    EXPECT_EQ(shown_boxes(),
              std::vector<std::string>{"Error!|This player could not be drafted, drafting him would violate current "
                                       "league rules (i.e. foreigner limits or age limits). Please pick a different "
                                       "player!"});
    EXPECT_EQ(page->selected_player_id, 9999) << "the selection stays";
    EXPECT_EQ(draft->get_current_team_id(), montreal->team_id) << "no pick was made";
    // Looks through the whole player list, so a bonus offered to some other player by mistake
    // would be seen too.
    for (int32_t i = 0; i < database->players.count; ++i) {
        const auto* player = static_cast<const PLAYER*>(database->players.get(i));
        EXPECT_EQ(player->signing_bonus_counter, 0) << player->id;
    }
    close_boxes();

    // A pick that is made takes the player and offers him the pick's bonus.
    PLAYER* pick = database->get_player(4);
    ASSERT_NE(pick, nullptr);
    // Read before the pick, because it belongs to the current pick and the draft moves on once the
    // pick is made.
    const int32_t bonus = draft->get_current_pick_bonus();
    page->selected_player_id = pick->id;
    page->handle_page(nullptr, DRAFT_ACTION_DRAFT_AND_OFFER_SLOT, 0);
    EXPECT_TRUE(shown_boxes().empty());
    EXPECT_EQ(pick->draft_team_id, montreal->team_id);
    // A pick that went through clears the selection, unlike the refused one above, which kept
    // 9999.
    EXPECT_EQ(page->selected_player_id, 0);
    EXPECT_EQ(pick->signing_bonus_counter, 1);
    EXPECT_EQ(pick->signing_record_a.value1, bonus);
    EXPECT_EQ(pick->signing_record_a.byte5, 1);
}

// The end-of-draft question comes once for each visit of the page.
TEST_F(DraftPage, TheEndOfDraftQuestionIsAskedOncePerPage)
{
    league->next_draft_type = DRAFT_TYPE_INAUGURAL;
    // Today's draft event is already over, the state in which the page asks its question.
    add_event(LEAGUE_EVENT_INAUGURAL_DRAFT, true);
    const std::string question =
        "Question|The Draft is over! Do you want the computer manager to initially set up your team now?";
    DRAFT_PAGE* page = open(DRAFT_TAB_LOG);
    // Extra frames give the page more chances to ask; a question raised on every frame would pile
    // up here.
    for (int32_t i = 0; i < 3; ++i)
        WM_TEST_BENCH::frame();
    EXPECT_EQ(questions(), std::vector<std::string>{question});
    EXPECT_EQ(page->end_question_asked, 1);
    close_boxes();
    for (int32_t i = 0; i < 3; ++i)
        WM_TEST_BENCH::frame();
    EXPECT_TRUE(questions().empty()) << "asked again by the same page";
    // The mark is kept on the page object, so a new page starts without it and asks again.
    open(DRAFT_TAB_LOG);
    EXPECT_EQ(questions(), std::vector<std::string>{question}) << "a new visit asks again";
    close_boxes();

    // Not while a draft event of today is still open.
    add_event(LEAGUE_EVENT_INAUGURAL_DRAFT, false);
    open(DRAFT_TAB_LOG);
    EXPECT_TRUE(questions().empty());
}

}  // namespace

namespace {

// The day that stops at a new league's inaugural draft takes the user to
// this page on the draft's league, on the rules with their Continue Draft.
TEST_F(DraftPage, TheDayStoppedAtAnInauguralDraftOpensThePageOnItsLeague)
{
    league->next_draft_type = DRAFT_TYPE_INAUGURAL;
    // The event waits for the user, so check_unfinished_events() returns false and leaves a notice
    // naming the page to open.
    add_event(LEAGUE_EVENT_INAUGURAL_DRAFT)->needs_human_action = 1;
    // Starts on the log so that ending on the rules tab proves a new page was opened.
    open(DRAFT_TAB_LOG);
    // Cleared so that the league found afterwards was set by the check itself.
    current_draft_league_id = 0;
    EXPECT_FALSE(database->world->check_unfinished_events());
    EXPECT_EQ(status_notice.page_code, DRAFT_PAGE_ID);
    EXPECT_EQ(current_draft_league_id, 1);
    // The check only leaves the notice; the frames that follow act on it and put the page into the
    // content area.
    for (int32_t i = 0; i < 4; ++i)
        WM_TEST_BENCH::frame();
    // The program built this page, not the test, so it is fetched from the area and its class is
    // checked.
    auto* page = dynamic_cast<DRAFT_PAGE*>(static_cast<WM_PAGE_BASE*>(get_area_page(WM_AREA_CONTENT)));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->tab_id, DRAFT_TAB_RULES);
    EXPECT_EQ(page->league_id, 1);
    EXPECT_EQ(page->draft, league->inaugural_draft);
    EXPECT_EQ(page->draft_day, 1);
    EXPECT_STREQ(page->get_main_title(), "Northern League Draft");
}

}  // namespace

namespace {

// F1 opens the page's help on the open tab.
TEST_F(DraftPage, F1OpensTheHelpOfTheOpenTab)
{
    // Two tabs, so that the request's value is seen to follow the open tab and not a fixed one.
    for (int32_t tab : {int32_t(DRAFT_TAB_ORDER), int32_t(DRAFT_TAB_LOG)}) {
        DRAFT_PAGE* page = open(tab);
        // A box an earlier test left up would rightly hold the help back.
        while (WM_SCREEN_OBJECT* popup = wm_topmost_shown_popup())
            wm_remove_popup(nullptr, popup, true);
        // Reset on each pass, so a count of 1 belongs to this monitor() call alone.
        last_help_page_request = {};
        // monitor() takes the key from this global. It is set right before the call, with no frame
        // run in between that could use it up.
        last_key = VK_F1;
        EXPECT_EQ(page->monitor(), 0);
        EXPECT_EQ(last_help_page_request.count, 1);
        EXPECT_EQ(last_help_page_request.mode, 2);
        EXPECT_EQ(last_help_page_request.topic, DRAFT_PAGE_ID);
        EXPECT_EQ(last_help_page_request.value, tab);
    }
    // F1 must not stay behind as the last key, or a later test's page could answer it.
    last_key = -1;
    last_help_page_request = {};
}

}  // namespace
