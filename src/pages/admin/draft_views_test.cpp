// The draft page's views on the skinned bench over a small real league:
// the board's boxes and commands for whose turn it is, the order of every
// round, the rules with their lists and the protection lists, each also
// through the screen check.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/database/status_notice.h"
#include "model/league/league_event.h"
#include "model/transactions/draft.h"
#include "pages/admin/draft_page.h"
#include "pages/league/league_pages_test_support.h"
#include "ui/framework/panel_frame.h"
#include "ui/menus/drop_pages.h"
#include "ui/framework/widget_layouts.h"
#include "ui/panels/player_list_panel.h"
#include "ui/wm/button.h"
#include "ui/wm/grid.h"
#include "ui/wm/menu.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/screen_check.h"
#include "ui/wm/script.h"
#include "ui/wm/text_edit.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using league_pages_test::LEAGUE_ID;
using league_pages_test::SEASON;
using wm_test::WM_TEST_BENCH;

// One prospect as the tests write him down; add_draftees turns the row into a player. The role
// matters only for position 1, and college also decides his age.
struct DRAFTEE {
    const char* first;
    const char* last;
    uint8_t position;
    uint8_t role;
    uint8_t college;
};

// Tests pick prospects by index, so the order counts: draftees[2] must stay the catcher without a
// college, for example. New rows belong at the end.
const DRAFTEE DRAFTEES[] = {
    {"Theo", "Marchand", 6, 0, 1},  {"Ike", "Brandt", 1, 11, 1},   {"Luis", "Ocampo", 2, 0, 0},
    {"Noah", "Pelletier", 8, 0, 1}, {"Sid", "Varga", 1, 13, 0},    {"Owen", "Kirby", 3, 0, 1},
    {"Raf", "Duarte", 5, 0, 0},     {"Cal", "Whitlock", 9, 0, 1},  {"Abe", "Lindqvist", 1, 12, 1},
    {"Milo", "Fenn", 4, 0, 0},      {"Jed", "Harrow", 7, 0, 1},    {"Ty", "Sorensen", 10, 0, 0},
};

// Sets up a first-year draft of three rounds that takes place today, with the user managing
// Halifax and not in commissioner mode. A test changes the draft, league or manager first, then
// calls open and reads the texts or widgets of the page it returns. The page is opened anew after
// a change, so what is read reflects the new state.
class DraftViews : public league_pages_test::LEAGUE_PAGES_BENCH {
protected:
    void SetUp() override
    {
        // The bench comes first: it provides the league, the database and the clubs used below.
        LEAGUE_PAGES_BENCH::SetUp();
        reset_player_lists();
        current_draft_league_id = LEAGUE_ID;
        league->next_draft_type = DRAFT_TYPE_FIRST_YEAR;
        league->rules_financials = 1;
        league->advanced_draftee_signing = 1;
        draft = league->amateur_draft;
        draft->league_id = LEAGUE_ID;
        draft->draft_type = DRAFT_TYPE_FIRST_YEAR;
        draft->rounds = 3;
        // The order is made from the type and the number of rounds, so both are set before it. A
        // test that changes the rounds has to call this again.
        draft->create_draft_order();
        draft->current_round = 1;
        draft->current_pick = 1;
        // The prospects must be in the database and marked eligible before the pool is built from
        // them on the next line.
        add_draftees();
        draft->build_eligible_player_list();
        // Today is the first-year draft's day.
        auto* event = new LEAGUE_EVENT;
        event->type = LEAGUE_EVENT_FIRST_YEAR_DRAFT;
        event->league_id = LEAGUE_ID;
        event->start_date = database->world->current_date;
        database->world->league_events.add(event);
        // Taken after the add, so the first event gets id 1 and not 0.
        event->event_id = database->world->league_events.count;
        manager = add_manager("Ann", "Baxter", club("Halifax"), 0, 0);
        database->active_human_manager = manager;
    }
    void TearDown() override
    {
        // The global league id is cleared before the bench goes, so that it does not name a league
        // of a finished test.
        current_draft_league_id = 0;
        reset_player_lists();
        LEAGUE_PAGES_BENCH::TearDown();
    }

    // The list settings all player lists share start as a new run's, so
    // what earlier tests chose (a position filter, a scout) shows nowhere.
    static void reset_player_lists()
    {
        PLAYER_LIST_STATE& lists = player_list_state();
        lists.list_settings = PLAYER_LIST_SETTINGS();
        lists.scouting_source = -1;
        lists.keep_list_settings = 0;
        for (KELM_STRING& name : lists.last_view_names)
            name.set("");
    }

    // The expansion draft's counterpart of the event SetUp adds. It is added beside the first-year
    // event and does not replace it.
    void add_expansion_event()
    {
        auto* event = new LEAGUE_EVENT;
        event->type = LEAGUE_EVENT_EXPANSION_DRAFT;
        event->league_id = LEAGUE_ID;
        event->start_date = database->world->current_date;
        database->world->league_events.add(event);
        event->event_id = database->world->league_events.count;
    }

    void add_draftees()
    {
        for (const DRAFTEE& d : DRAFTEES) {
            // Ids are the players' slots.
            const int32_t id = int32_t(database->players.count) + 1;
            PLAYER* player = add_player(id, d.first, d.last, nullptr, d.position);
            player->role = d.role;
            // Zero or one, and shown by the board as the kind of school.
            player->college = d.college;
            player->draft_eligible = 1;
            // Kept in step with the birth year below, which is worked out from it.
            player->age = int16_t(d.college ? 21 : 18);
            // The arguments are month, year and day. Id 30 gives month 30 % 12 + 1 = 7 and day 30
            // % 27 + 1 = 4; the day stays at 27 or below, so it exists in any month.
            player->date_of_birth.set_date(int(id % 12) + 1, SEASON - player->age, int(id % 27) + 1);
            player->height = int16_t(180 + id % 15);
            player->weight = int16_t(180 + id % 40);
            player->bats = uint8_t(1 + id % 3);
            player->throws = uint8_t(1 + id % 2);
            // Runs from 250,000 to 1,250,000 and is never 0, so the prospects all ask a bonus
            // unless a test changes that.
            player->amateur_value = 250000 * (1 + id % 5);
            // Keeps the order of DRAFTEES, which the tests' indexes rely on.
            draftees.push_back(player);
        }
    }

    // The page on a tab, once drawn.
    DRAFT_PAGE* open(int32_t tab, int32_t selected = 0, int32_t protection_team = 0)
    {
        auto* page = new DRAFT_PAGE(tab, selected);
        // Set before the page is shown, so its first build already knows whose protection list to
        // show.
        page->protection_team_id = protection_team;
        show(page);
        // The page's widgets are read only after these frames have run.
        for (int32_t i = 0; i < 2; ++i)
            WM_TEST_BENCH::frame();
        wm_current_area = WM_AREA_CONTENT;
        return page;
    }

    // Every text of the shown labels, buttons and grid cells under the object.
    static void texts_under(const WM_SCREEN_OBJECT* object, std::vector<std::string>* texts)
    {
        // A button is tried before a label, and the else keeps one object from adding its text
        // twice.
        if (const auto* button = dynamic_cast<const WM_BUTTON*>(object); button && button->get_text())
            texts->push_back(button->get_text());
        else if (const auto* label = dynamic_cast<const WM_SCRIPT*>(object); label && label->get_text())
            texts->push_back(label->get_text());
        // A grid adds whole rows on top, with the cells joined by "|". That is why a test can ask
        // for "Bonus Demand|$500,000" and so tie a value to its caption.
        if (const auto* grid = dynamic_cast<const WM_GRID*>(object))
            for (const std::string& row : rows_of(grid))
                texts->push_back(row);
        for (int32_t i = 0; i < object->children.count(); ++i)
            texts_under(object->children.at(i), texts);
    }
    static std::vector<std::string> texts_of(const DRAFT_PAGE* page)
    {
        std::vector<std::string> texts;
        // A page without a frame has no texts, so shows and shows_exactly answer false for it and
        // do not fail.
        if (page->get_frame())
            texts_under(page->get_frame(), &texts);
        return texts;
    }
    // A text shown whole, as a button's caption is.
    static bool shows_exactly(const DRAFT_PAGE* page, const std::string& text)
    {
        for (const std::string& shown : texts_of(page))
            if (shown == text)
                return true;
        return false;
    }
    // Finds the text inside a longer one, including a joined grid row. For a caption that may also
    // occur within other words, shows_exactly is the stricter choice.
    static bool shows(const DRAFT_PAGE* page, const std::string& text)
    {
        for (const std::string& shown : texts_of(page))
            if (shown.find(text) != std::string::npos)
                return true;
        return false;
    }
    // The screen check's records of the page.
    static std::vector<std::string> screen_faults()
    {
        std::vector<std::string> faults;
        for (const WM_SCREEN_RECORD& record : wm_check_screen())
            faults.push_back(record.line());
        return faults;
    }

    // Points at the league's amateur draft after SetUp. Tests of an expansion or inaugural draft
    // point it at the league's inaugural_draft and fill in its fields again.
    DRAFT* draft = nullptr;
    HUMAN_MANAGER* manager = nullptr;
    // The same players the database holds, in the order of DRAFTEES.
    std::vector<PLAYER*> draftees;
};

// ---- The board.

TEST_F(DraftViews, TheEmptyPickBoxTellsAManagerWhoseTurnItIsNot)
{
    ASSERT_NE(draft->get_current_team(), club("Halifax"));  // another club is on the clock
    DRAFT_PAGE* page = open(DRAFT_TAB_CONTINUE);
    EXPECT_TRUE(shows(page, "Not your turn!"));
    EXPECT_FALSE(shows(page, "DRAG & DROP A PLAYER HERE"));
    EXPECT_TRUE(shows_exactly(page, "CONTINUE DRAFT"));
    EXPECT_FALSE(shows(page, "SCOUTING DIRECTOR RECOMMENDATION"));

    // Only the mode changes: the same pick still belongs to another club, so the new message is
    // due to the commissioner's rights alone.
    manager->set_commissioner_mode(true);
    page = open(DRAFT_TAB_CONTINUE);
    EXPECT_TRUE(shows(page, "DRAG & DROP A PLAYER HERE"));
    EXPECT_FALSE(shows(page, "Not your turn!"));
}

TEST_F(DraftViews, OnItsOwnPickTheClubIsOfferedItsDirectorsChoice)
{
    // Round 1, pick 1 is where SetUp put the draft, so giving this pick to Halifax puts the user's
    // club on the clock.
    draft->find_pick(1, 1)->team_id = club("Halifax")->team_id;
    DRAFT_PAGE* page = open(DRAFT_TAB_CONTINUE);
    EXPECT_TRUE(shows(page, "DRAG & DROP A PLAYER HERE"));
    EXPECT_TRUE(shows(page, "SCOUTING DIRECTOR RECOMMENDATION"));
    // On his own pick the manager has to choose, so the command to run the draft onward is gone.
    EXPECT_FALSE(shows_exactly(page, "CONTINUE DRAFT"));
    ASSERT_NE(page->pick_drop_target, nullptr);
}

// A drop anywhere on the selected player's box lands on the board's drop
// target, and only the club on the clock (or the commissioner) may drop.
TEST_F(DraftViews, APlayerDroppedOnThePickBoxBecomesTheSelection)
{
    PLAYER* pick = draftees[4];
    struct CASE {
        bool own_pick;
        int32_t selected;
        const char* why;
    } cases[] = {{false, 0, "another club is on the clock"}, {true, pick->id, "his own pick"}};
    // The refused drop has to come first: once the pick is handed to Halifax it stays there for
    // the rest of the test.
    for (const CASE& c : cases) {
        if (c.own_pick)
            draft->find_pick(1, 1)->team_id = club("Halifax")->team_id;
        DRAFT_PAGE* page = open(DRAFT_TAB_CONTINUE);
        WM_SCREEN_OBJECT* target = page->pick_drop_target;
        ASSERT_NE(target, nullptr);
        // Near the top left corner, in the middle and near the bottom right corner the topmost
        // object must be the target itself. A label or button lying over it would catch the drop.
        for (const auto& [dx, dy] : {std::pair{8, 30}, std::pair{target->width / 2, target->height / 2},
                                     std::pair{target->width - 8, target->height - 8}})
            EXPECT_EQ(wm_object_at(target->x + dx, target->y + dy), target) << dx << "," << dy;
        drop_on_draft_page(page, target, pick->id);
        // A refused drop leaves the selection at 0, as the page was opened.
        EXPECT_EQ(page->selected_player_id, c.selected) << c.why;
    }
}

TEST_F(DraftViews, TheSlotBonusPickIsOfferedUpToTheFifthRound)
{
    PLAYER* pick = draftees[0];
    // SetUp's three rounds would not reach the limit. With eight rounds and a new order, rounds 5
    // and 6 both have picks.
    draft->rounds = 8;
    draft->create_draft_order();
    struct CASE {
        int16_t round;
        bool offered;
    } cases[] = {{1, true}, {5, true}, {6, false}};
    for (const CASE& c : cases) {
        draft->current_round = c.round;
        DRAFT_PAGE* page = open(DRAFT_TAB_CONTINUE, pick->id);
        EXPECT_TRUE(shows(page, "Draft Player")) << c.round;
        // The league's settings and the prospect's demand already allow the offer, so only the
        // round decides.
        EXPECT_EQ(shows(page, "Draft & Offer Slot"), c.offered) << "round " << c.round;
    }
}

// The bonus a prospect asks is his amateur value; one who signs for his
// pick's slot with the user's club shows "Recommended Slot" instead.
TEST_F(DraftViews, TheBonusDemandRowNamesTheSlotForWhoSignsForIt)
{
    PLAYER* pick = draftees[2];
    pick->seed2 = 50;  // not one of the few who are hard to sign
    // The first and third rows differ only in the advanced signings, the first and second only in
    // class_flag, so each of the two is shown to matter by itself.
    struct CASE {
        const char* why;
        uint8_t advanced, class_flag;
        int32_t demand;
        const char* row;
    } cases[] = {
        {"signs for the slot", 1, 3, 500000, "Bonus Demand|Recommended Slot"},
        {"committed to his school: his demand", 1, 1, 500000, "Bonus Demand|$500,000"},
        {"no advanced signings: his demand", 0, 3, 500000, "Bonus Demand|$500,000"},
        {"no demand", 1, 1, 0, "Bonus Demand| - "},
    };
    for (const CASE& c : cases) {
        league->advanced_draftee_signing = c.advanced;
        pick->draft_class_flag = c.class_flag;
        pick->amateur_value = c.demand;
        pick->draft_demand = 0;  // the fixed-budget draft's salary, not read here
        DRAFT_PAGE* page = open(DRAFT_TAB_CONTINUE, pick->id);
        // The exact match covers the caption and the value together, so an amount elsewhere on the
        // board cannot satisfy it.
        EXPECT_TRUE(shows_exactly(page, c.row)) << c.why;
    }
    // The club on the clock sums its unsigned picks' bonus demands.
    TEAM* on_the_clock = draft->get_current_team();
    ASSERT_NE(on_the_clock, nullptr);
    // This player alone is put on the club's unsigned list, so the sum must be exactly his
    // 300,000; the selected prospect's own demand does not count.
    draftees[5]->amateur_value = 300000;
    on_the_clock->unsigned_draft_picks.add(new int32_t(draftees[5]->id));
    EXPECT_TRUE(shows_exactly(open(DRAFT_TAB_CONTINUE, pick->id), "Bonus Demands of Drafted Players|$300,000"));
}

TEST_F(DraftViews, TheSelectedPlayersAgeCountsTheDaysSinceHisBirthday)
{
    PLAYER* pick = draftees[2];
    const CALENDAR_DATE today = database->world->current_date;
    // Born 18 years ago today and then moved back one day, he had his birthday yesterday: 18 years
    // and 1 day, the case without an s. The 18 matches the age add_draftees gave him.
    pick->date_of_birth.set_date(today.month, today.year - 18, today.day);
    pick->date_of_birth.subtract_days(1);
    DRAFT_PAGE* page = open(DRAFT_TAB_CONTINUE, pick->id);
    EXPECT_TRUE(shows(page, "18 years, 1 day")) << ::testing::PrintToString(texts_of(page));
    // These three follow from his row in DRAFTEES: the name, position 2 and no college.
    EXPECT_TRUE(shows(page, "Luis Ocampo"));
    EXPECT_TRUE(shows(page, "Catcher"));
    EXPECT_TRUE(shows(page, "Highschool"));
}

TEST_F(DraftViews, AFinishedDraftOffersNoCommands)
{
    // The flag alone is enough; round and pick still stand at 1.
    draft->finished = 1;
    DRAFT_PAGE* page = open(DRAFT_TAB_CONTINUE);
    EXPECT_TRUE(shows(page, "The Draft is finished!"));
    EXPECT_FALSE(shows(page, "AUTO-DRAFT"));
    EXPECT_FALSE(shows_exactly(page, "CONTINUE DRAFT"));
}

TEST_F(DraftViews, OnlineTheBoardIsEmptyForAllButTheCommissioner)
{
    // The manager is not the commissioner here, so the board is built without its player list. The
    // second half changes only his mode and expects the list back.
    database->world->settings.online_league_mode = 1;
    DRAFT_PAGE* page = open(DRAFT_TAB_CONTINUE);
    EXPECT_EQ(page->list_panel, nullptr);
    EXPECT_FALSE(shows(page, "AUTO-DRAFT"));
    manager->set_commissioner_mode(true);
    page = open(DRAFT_TAB_CONTINUE);
    EXPECT_NE(page->list_panel, nullptr);
}

// ---- The order, the rules and the protection lists.

TEST_F(DraftViews, TheOrderListsEveryRoundInTwoHalves)
{
    DRAFT_PAGE* page = open(DRAFT_TAB_ORDER);
    EXPECT_TRUE(shows(page, "Draft Order in Round 1"));
    EXPECT_TRUE(shows(page, "Draft Order in Round 3"));
    EXPECT_FALSE(shows(page, "Draft Order in Round 4"));
    // Twelve picks a round: six rows, picks 7 to 12 on the right.
    std::vector<WM_GRID*> grids = grids_in(page->get_frame());
    ASSERT_FALSE(grids.empty());
    const std::vector<std::string> rows = rows_of(grids[0]);
    // Eight rows are the one at index 0, the round's caption at index 1 and six rows of picks at 2
    // to 7.
    ASSERT_GE(rows.size(), 8u);
    EXPECT_EQ(rows[1], "Draft Order in Round 1");
    // Pick numbers are padded to two characters, hence the leading space.
    EXPECT_EQ(rows[2].substr(0, 3), " 1|");
    // The right half starts at 12 / 2 + 1 = 7, so picks 1 and 7 share the first row.
    EXPECT_NE(rows[2].find("| 7|"), std::string::npos) << rows[2];
}

TEST_F(DraftViews, TheExpansionRulesShowWhatThePickLimitComesTo)
{
    // The league's next draft type and the draft's own type are both switched, and the draft now
    // used is the league's inaugural_draft.
    league->next_draft_type = DRAFT_TYPE_EXPANSION;
    draft = league->inaugural_draft;
    draft->league_id = LEAGUE_ID;
    draft->draft_type = DRAFT_TYPE_EXPANSION;
    draft->rounds = 5;
    club("Boise")->expansion_flag = 1;
    club("Reno")->expansion_flag = 1;
    league->expansion_pick_limit = 3;
    DRAFT_PAGE* page = open(DRAFT_TAB_RULES);
    EXPECT_TRUE(shows(page, "Expansion Draft"));
    // Ten of the twelve clubs lose up to three players each, and the 30 are shared by the two new
    // clubs.
    EXPECT_TRUE(shows(page, "This limit results in 15 max. picks per expansion team."));  // 10 x 3 / 2
    EXPECT_TRUE(shows(page, "25 Players"));
    // A limit of 0 stands for "No Limit", so there is no number to work out and the line is left
    // out.
    league->expansion_pick_limit = 0;
    page = open(DRAFT_TAB_RULES);
    EXPECT_FALSE(shows(page, "This limit results in"));
}

TEST_F(DraftViews, OnlineTheRulesAreReadOnlyForAllButTheCommissioner)
{
    league->next_draft_type = DRAFT_TYPE_INAUGURAL;
    draft = league->inaugural_draft;
    draft->league_id = LEAGUE_ID;
    draft->draft_type = DRAFT_TYPE_INAUGURAL;
    draft->rounds = 20;
    database->world->settings.online_league_mode = 1;
    DRAFT_PAGE* page = open(DRAFT_TAB_RULES);
    std::vector<WM_GRID*> grids = grids_in(page->get_frame());
    ASSERT_FALSE(grids.empty());
    // Counted so that the test cannot pass on a grid without any edit, where the checks in the
    // loop would never run.
    int32_t edits = 0;
    for (int32_t row = 0; row < grids[0]->row_count; ++row)
        for (int32_t column = 0; column < grids[0]->rows[row]->cell_count; ++column) {
            WM_SCREEN_OBJECT* cell = grids[0]->get_cell_object(GRID_COLUMN{column}, GRID_ROW{row});
            if (auto* edit = dynamic_cast<WM_TEXT_EDIT*>(cell)) {
                ++edits;
                // The two kinds of widget are closed differently: an edit becomes read-only, a
                // list is disabled.
                EXPECT_TRUE(edit->read_only) << row;
            } else if (auto* list = dynamic_cast<WM_LIST_BOX*>(cell)) {
                EXPECT_FALSE(list->enabled) << row;
            }
        }
    EXPECT_GE(edits, 1);  // the number of rounds at least
    EXPECT_FALSE(shows(page, "ASSIGN RANDOM DRAFT ORDER"));
}

TEST_F(DraftViews, ACommissionerHandsAPickOfTheRoundToAnyClubOfTheDraft)
{
    manager->set_commissioner_mode(true);
    league->next_draft_type = DRAFT_TYPE_EXPANSION;
    draft = league->inaugural_draft;
    draft->league_id = LEAGUE_ID;
    draft->draft_type = DRAFT_TYPE_EXPANSION;
    draft->rounds = 2;
    // The new clubs are marked before the order is made, because only they pick in an expansion
    // draft: two clubs give two picks a round.
    club("Boise")->expansion_flag = 1;
    club("Reno")->expansion_flag = 1;
    draft->create_draft_order();
    add_expansion_event();
    DRAFT_PAGE* page = open(DRAFT_TAB_RULES);
    std::vector<WM_LIST_BOX*> lists;
    // Picks out the lists that hand over a pick. These carry the action in list_user_data and the
    // pick's number in code, so the other lists on the tab are passed over.
    for (WM_GRID* grid : grids_in(page->get_frame()))
        for (int32_t row = 0; row < grid->row_count; ++row)
            for (int32_t column = 0; column < grid->rows[row]->cell_count; ++column)
                if (auto* list = dynamic_cast<WM_LIST_BOX*>(grid->get_cell_object(GRID_COLUMN{column}, GRID_ROW{row})))
                    if (list->list_user_data == widget_code(DRAFT_ACTION_PICK_TEAM))
                        lists.push_back(list);
    // The draft has two rounds of two picks, yet just one round is listed.
    ASSERT_EQ(lists.size(), 2u);  // the round's two picks
    EXPECT_EQ(lists[0]->code, 1);  // the pick's number goes with the club chosen
    EXPECT_EQ(lists[1]->code, 2);
    for (WM_LIST_BOX* list : lists) {
        EXPECT_EQ(list->item_count, 2) << "only the new clubs";
        // Which of the two clubs picks first is left open; the list must merely show one of them
        // as the pick's owner.
        EXPECT_TRUE(list->selected_value == club("Boise")->team_id || list->selected_value == club("Reno")->team_id);
    }
}

TEST_F(DraftViews, WithoutAClubTheProtectionTabSaysSo)
{
    league->next_draft_type = DRAFT_TYPE_EXPANSION;
    // Neither the manager nor the page names a club, so there is nothing to fall back on.
    manager->team_id = 0;
    DRAFT_PAGE* page = open(DRAFT_TAB_PROTECTION, 0, 0);
    EXPECT_TRUE(shows(page, "No team!"));
    // The caption is the club's name, a space and the words; without a club only the space is left
    // in front.
    EXPECT_TRUE(shows_exactly(page, " PROTECTED PLAYERS"));
    EXPECT_EQ(page->list_panel, nullptr);
    EXPECT_FALSE(shows(page, "SUBMIT PROTECTION LIST"));
    EXPECT_FALSE(shows(page, "Ask Manager"));
}

TEST_F(DraftViews, TheProtectionListLeavesOutTheAutoProtected)
{
    league->next_draft_type = DRAFT_TYPE_EXPANSION;
    // Three years of service or fewer are protected automatically. The two players stand on either
    // side of that limit: 4 years is listed, 3 is not.
    league->expansion_auto_protect_years = 3;
    TEAM* halifax = club("Halifax");
    PLAYER* veteran = add_hitter(int32_t(database->players.count) + 1, "Gus", "Veteran", halifax, 10, 2);
    veteran->pro_service_years = 4;
    // The id is worked out again from the count, which the first player has raised by one.
    PLAYER* young = add_hitter(int32_t(database->players.count) + 1, "Kid", "Rookie", halifax, 10, 2);
    young->pro_service_years = 3;
    for (PLAYER* p : {veteran, young}) {
        p->set_team(halifax->team_id, LEAGUE_ID, halifax->team_id);
        // The player goes into the first free slot of the roster, where 0 means free. The break
        // keeps him from filling the remaining ones too.
        for (int32_t& slot : halifax->rosters.edit(ROSTER_ALL))
            if (slot == 0) {
                slot = p->id;
                break;
            }
    }
    // Only the listed veteran is marked, which gives the count of 1 and the "Unprotect" command
    // expected below.
    veteran->draft_protected = 1;
    DRAFT_PAGE* page = open(DRAFT_TAB_PROTECTION, 0, halifax->team_id);
    // The list's players are read from the state all player lists share, so this must be looked at
    // after the page was opened.
    const PTRARRAY& listed = player_list_state().source_players;
    // Stops the test when the count is wrong, before the first entry is read.
    ASSERT_EQ(listed.count, 1);
    EXPECT_EQ(listed.get(0), veteran);
    EXPECT_TRUE(shows(page, "HALIFAX HARBOURMEN PROTECTED PLAYERS"));
    EXPECT_TRUE(shows(page, "Gus Veteran"));
    EXPECT_TRUE(shows(page, "1 players protected. Maximum is 25!"));
    EXPECT_TRUE(shows(page, "SUBMIT PROTECTION LIST"));
    EXPECT_TRUE(shows(page, "Unprotect"));
    EXPECT_NE(page->protection_drop_target, nullptr);

    // Only this flag changes between the two openings, so the missing commands and the notice are
    // due to it.
    halifax->draft_page_flag = 1;  // handed in: closed to him
    page = open(DRAFT_TAB_PROTECTION, 0, halifax->team_id);
    EXPECT_FALSE(shows(page, "SUBMIT PROTECTION LIST"));
    EXPECT_FALSE(shows(page, "Unprotect"));
    EXPECT_TRUE(shows(page, "Protection list has been submitted!"));
}

}  // namespace
