// Drops on the other content pages over the small organisation of the
// player actions: the ballpark's markers, the ballots and all-star rosters,
// the draft and Rule 5 picks and protection, and the transactions page's
// trade, draft lists and shopping, each with the values out of range it
// must ignore.

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/contracts/trade.h"
#include "model/transactions/draft.h"
#include "model/transactions/rule5_draft.h"
#include "model/world/park.h"
#include "platform/sys/input.h"
#include "ui/framework/page_base.h"
#include "ui/menus/drop_pages.h"
#include "ui/menus/person_actions_test_world.h"

namespace {

using person_actions_test::PERSON_ACTION_WORLD;

// One fake for four of the pages: the page id chooses which of its sides the
// callback reads.
class DROP_TEST_PAGE : public WM_PAGE_BASE,
                       public PARK_DROP_PAGE,
                       public VOTE_DROP_PAGE,
                       public DRAFT_DROP_PAGE,
                       public TRANSACTIONS_DROP_PAGE {
public:
    explicit DROP_TEST_PAGE(int32_t id) : WM_PAGE_BASE(id, WM_AREA_CONTENT) {}
    void create() override {}

    bool drop_cell(const WM_SCREEN_OBJECT* object, DROP_CELL* cell) override
    {
        auto found = cells.find(object);
        if (found == cells.end())
            return false;
        *cell = found->second;
        return true;
    }
    void refresh_after_drop() override { ++refreshes; }
    PARK_COORDINATES* shown_park_points() override { return &points; }
    void drop_scale(double* x, double* y) override
    {
        *x = scale_x;
        *y = scale_y;
    }
    double scale_x = 1.0;
    double scale_y = 1.0;
    int32_t drop_view() override { return view; }
    LEAGUE* drop_league() override { return league; }
    int32_t* ballot_slots(int32_t* count) override
    {
        *count = ballot_count;
        return ballot;
    }
    int32_t ballot_box_of(int32_t slot) override { return box_size > 0 ? slot / box_size : 0; }
    DRAFT* drop_draft() override { return draft; }
    void set_selected_pick(int32_t id) override { selected_pick = id; }
    TRADE* drop_trade() override { return trade; }
    int32_t shown_draft_list() override { return 2; }
    int32_t shopped_player() override { return shopped; }
    void set_shopped_player(int32_t id) override { shopped = id; }
    void clear_pending_change() override { ++pending_cleared; }

    std::map<const WM_SCREEN_OBJECT*, DROP_CELL> cells;
    int32_t refreshes = 0;
    PARK_COORDINATES points;
    int32_t view = 0;
    LEAGUE* league = nullptr;
    int32_t ballot[200] = {};
    int32_t ballot_count = 200;
    int32_t box_size = 0;  // slots per award box; 0 one box
    DRAFT* draft = nullptr;
    int32_t selected_pick = 0;
    TRADE* trade = nullptr;
    int32_t shopped = 0;
    int32_t pending_cleared = 0;
};

// The Rule 5 page's draft is another type: a second fake.
class RULE5_TEST_PAGE : public WM_PAGE_BASE, public RULE5_DROP_PAGE {
public:
    RULE5_TEST_PAGE() : WM_PAGE_BASE(RULE5_DRAFT_PAGE_ID, WM_AREA_CONTENT) {}
    void create() override {}
    bool drop_cell(const WM_SCREEN_OBJECT* object, DROP_CELL* cell) override
    {
        if (object != pick_cell)
            return false;
        *cell = DROP_CELL{DROP_CELL_PICK, 0, 0, 0};
        return true;
    }
    void refresh_after_drop() override { ++refreshes; }
    RULE5_DRAFT* drop_draft() override { return &draft; }
    void set_selected_pick(int32_t id) override { selected_pick = id; }

    RULE5_DRAFT draft;
    const WM_SCREEN_OBJECT* pick_cell = nullptr;
    int32_t selected_pick = 0;
    int32_t refreshes = 0;
};

WM_PAGE_BASE* shown_page = nullptr;

class PageDrops : public PERSON_ACTION_WORLD {
protected:
    void SetUp() override
    {
        PERSON_ACTION_WORLD::SetUp();
        saved_reader = drop_page_reader;
        drop_page_reader = [](int32_t area) { return area == WM_AREA_CONTENT ? shown_page : nullptr; };
    }
    void TearDown() override
    {
        drop_page_reader = saved_reader;
        shown_page = nullptr;
        pages.clear();
        PERSON_ACTION_WORLD::TearDown();
    }
    DROP_TEST_PAGE* page_of(int32_t id)
    {
        pages.push_back(std::make_unique<DROP_TEST_PAGE>(id));
        shown_page = pages.back().get();
        return pages.back().get();
    }
    WM_SCREEN_OBJECT* cell(DROP_TEST_PAGE* page, int32_t kind, int32_t row, int32_t column = 0, int32_t part = 0)
    {
        objects.push_back(std::make_unique<WM_SCREEN_OBJECT>(true, nullptr, nullptr, 0));
        page->cells[objects.back().get()] = DROP_CELL{kind, row, column, part};
        return objects.back().get();
    }
    // A drag started at (x0, y0) and dropped at (x1, y1) on the target.
    static void drag(WM_SCREEN_OBJECT* target, int32_t value, int32_t source, int16_t x0, int16_t y0, int16_t x1,
                     int16_t y1)
    {
        mouse_x = x0;
        mouse_y = y0;
        roster_drop_callback(nullptr, target, 0, 0, DROP_EVENT_STARTED, value, source);
        mouse_x = x1;
        mouse_y = y1;
        roster_drop_callback(nullptr, target, 0, 0, DROP_EVENT_DROPPED, value, source);
    }
    static void drop(WM_SCREEN_OBJECT* target, int32_t value, int32_t source = 0)
    {
        drag(target, value, source, 0, 0, 0, 0);
    }

    WM_PAGE_BASE* (*saved_reader)(int32_t) = nullptr;
    std::vector<std::unique_ptr<DROP_TEST_PAGE>> pages;
    std::vector<std::unique_ptr<WM_SCREEN_OBJECT>> objects;
    WM_SCREEN_OBJECT background{true, nullptr, nullptr, 0};
};

// The park page's markers move their point by the raw drag; every named
// ball location (marker 100 + i) stops at 0; numbers that name no point of
// the park's data, and drops beside the picture, change nothing.
TEST_F(PageDrops, ParkMarkersMoveTheirPoints)
{
    DROP_TEST_PAGE* page = page_of(PARK_PAGE_ID);
    PARK_COORDINATES& p = page->points;
    WM_SCREEN_OBJECT* picture = cell(page, DROP_CELL_PARK_PICTURE, 0);
    p.positions_x[3] = 100;
    p.positions_y[3] = 200;
    p.ball_x[2] = 10;
    p.ball_y[2] = 40;
    p.ball_x[86] = 5;
    p.bases_x[1] = 300;
    p.batter_right_y = 32760;
    drag(picture, 3, 0, 50, 50, 62, 45);
    EXPECT_EQ(p.positions_x[3], 112);
    EXPECT_EQ(p.positions_y[3], 195);
    drag(picture, 13, 0, 50, 50, 40, 50);
    EXPECT_EQ(p.bases_x[1], 290);
    // Location 2 ("15") dragged 30 pixels left from x 10, and the last
    // named one ("2F") as far as the first.
    drag(picture, 102, 0, 100, 100, 70, 90);
    EXPECT_EQ(p.ball_x[2], 0);
    EXPECT_EQ(p.ball_y[2], 30);
    drag(picture, 186, 0, 100, 100, 93, 100);
    EXPECT_EQ(p.ball_x[86], 0);
    // A move past the coordinate's range stops at its end.
    drag(picture, 11, 0, 0, 0, 0, 50);
    EXPECT_EQ(p.batter_right_y, 32767);
    EXPECT_EQ(page->refreshes, 5);

    // A picture shown stretched moves the spot in the picture's own units.
    page->scale_x = 0.8;
    page->scale_y = 2.0;
    drag(picture, 3, 0, 50, 50, 75, 40);
    EXPECT_EQ(p.positions_x[3], 132);
    EXPECT_EQ(p.positions_y[3], 175);
    page->scale_x = page->scale_y = 1.0;
    EXPECT_EQ(page->refreshes, 6);

    const PARK_COORDINATES before = p;
    for (int32_t marker : {0, -1, 15, 19, 99, 187, 199, 5000}) {
        SCOPED_TRACE(marker);
        drag(picture, marker, 0, 0, 0, 20, 20);
    }
    drag(&background, 3, 0, 0, 0, 20, 20);
    drag(nullptr, 3, 0, 0, 0, 20, 20);
    EXPECT_EQ(std::memcmp(&before, &p, sizeof p), 0);
    EXPECT_EQ(page->refreshes, 6);
}

// All-star rosters: a drop on a team's cell puts him into the first free
// slot of its organisation and active lists, unless either team has him
// active already or a list is full.
TEST_F(PageDrops, AllStarRosters)
{
    DROP_TEST_PAGE* page = page_of(VOTE_PAGE_ID);
    page->view = 2;
    page->league = league;
    TEAM* east = add_team("East", "Stars", 1);
    TEAM* west = add_team("West", "Stars", 1);
    league->allstar_team_id0 = east->team_id;
    league->allstar_team_id1 = west->team_id;
    east->rosters.set(ROSTER_ALL, 0, 7777);
    east->rosters.set(ROSTER_ACTIVE, 0, 7777);
    PLAYER* star = player_on(top, true, "Star");
    drop(cell(page, DROP_CELL_ALLSTAR_TEAM, 0), star->id);
    EXPECT_EQ(east->rosters[ROSTER_ALL][1], star->id);
    EXPECT_EQ(east->rosters[ROSTER_ACTIVE][1], star->id);
    EXPECT_EQ(page_rebuild_flag, 1);
    // Active for the East: not for the West too, nor twice for the East.
    drop(cell(page, DROP_CELL_ALLSTAR_TEAM, 1), star->id);
    drop(cell(page, DROP_CELL_ALLSTAR_TEAM, 0), star->id);
    EXPECT_EQ(west->rosters[ROSTER_ACTIVE][0], 0);
    EXPECT_EQ(east->rosters[ROSTER_ACTIVE][2], 0);
    // A full active list takes nobody and keeps its 200 slots.
    PLAYER* other = player_on(top, true, "Other");
    for (int32_t& slot : west->rosters.edit(ROSTER_ACTIVE))
        slot = 8888;
    drop(cell(page, DROP_CELL_ALLSTAR_TEAM, 1), other->id);
    EXPECT_EQ(west->rosters[ROSTER_ALL][0], 0);
    // From a ballot's slot, onto a row that is no team, or with an id out of
    // range: nothing.
    drop(cell(page, DROP_CELL_ALLSTAR_TEAM, 0), other->id, 3);
    drop(cell(page, DROP_CELL_ALLSTAR_TEAM, 7), other->id);
    drop(cell(page, DROP_CELL_ALLSTAR_TEAM, 0), 123456);
    EXPECT_EQ(east->rosters[ROSTER_ALL][2], 0);
}

// Ballots: a list drop puts the player on a slot, a slot's drop swaps the
// two slots, onto no slot he leaves every slot; slots outside the ballot
// are none.
TEST_F(PageDrops, Ballots)
{
    DROP_TEST_PAGE* page = page_of(VOTE_PAGE_ID);
    page->view = 1;
    page->ballot_count = 5;
    PLAYER* a = player_on(top, true, "Able");
    PLAYER* b = player_on(top, true, "Baker");
    drop(cell(page, DROP_CELL_BALLOT_SLOT, 0), a->id);
    drop(cell(page, DROP_CELL_BALLOT_SLOT, 3), b->id);
    drop(cell(page, DROP_CELL_BALLOT_SLOT, 4), a->id);
    EXPECT_EQ(std::vector<int32_t>(page->ballot, page->ballot + 5), (std::vector<int32_t>{a->id, 0, 0, b->id, a->id}));
    // a from slot 1 (source 1) onto slot 3: swapped with b.
    drop(cell(page, DROP_CELL_BALLOT_SLOT, 3), a->id, 1);
    EXPECT_EQ(std::vector<int32_t>(page->ballot, page->ballot + 5), (std::vector<int32_t>{b->id, 0, 0, a->id, a->id}));
    drop(&background, a->id, 4);
    EXPECT_EQ(std::vector<int32_t>(page->ballot, page->ballot + 5), (std::vector<int32_t>{b->id, 0, 0, 0, 0}));
    const int32_t refreshes = page->refreshes;
    drop(cell(page, DROP_CELL_BALLOT_SLOT, 5), a->id);
    drop(cell(page, DROP_CELL_BALLOT_SLOT, -1), a->id);
    drop(cell(page, DROP_CELL_BALLOT_SLOT, 0), a->id, 6);
    drop(cell(page, DROP_CELL_BALLOT_SLOT, 0), a->id, 201);
    page->ballot_count = 100000;
    drop(cell(page, DROP_CELL_BALLOT_SLOT, 250), a->id);
    EXPECT_EQ(page->refreshes, refreshes);
    EXPECT_EQ(page->ballot[0], b->id);
}

// A pick dragged from one award's box onto another's is copied: the target
// gets him and the source keeps him; within a box the two are exchanged.
TEST_F(PageDrops, BallotDropsAcrossBoxesCopy)
{
    DROP_TEST_PAGE* page = page_of(VOTE_PAGE_ID);
    page->view = 1;
    page->ballot_count = 6;
    page->box_size = 3;
    PLAYER* a = player_on(top, true, "Able");
    PLAYER* b = player_on(top, true, "Baker");
    drop(cell(page, DROP_CELL_BALLOT_SLOT, 0), a->id);
    drop(cell(page, DROP_CELL_BALLOT_SLOT, 4), b->id);
    drop(cell(page, DROP_CELL_BALLOT_SLOT, 4), a->id, 1);  // slot 0 onto the second box
    EXPECT_EQ(std::vector<int32_t>(page->ballot, page->ballot + 6), (std::vector<int32_t>{a->id, 0, 0, 0, a->id, 0}));
    drop(cell(page, DROP_CELL_BALLOT_SLOT, 5), a->id, 5);  // within the second box: exchanged
    EXPECT_EQ(std::vector<int32_t>(page->ballot, page->ballot + 6), (std::vector<int32_t>{a->id, 0, 0, 0, 0, a->id}));
}

// The draft page: expansion protection up to the league's limit, for the
// player or the whole selection; the pick cell while a team the manager
// controls is on the clock.
TEST_F(PageDrops, DraftProtectionAndPick)
{
    DROP_TEST_PAGE* page = page_of(DRAFT_PAGE_ID);
    page->view = 4;
    WM_SCREEN_OBJECT* protected_list = cell(page, DROP_CELL_PROTECTED_LIST, 0);
    league->expansion_protected_players = 2;
    PLAYER* a = player_on(top, true, "Able");
    PLAYER* b = player_on(top, true, "Baker");
    PLAYER* c = player_on(top, true, "Charlie");
    PLAYER* stranger = player_on(montreal, true, "Stranger");
    stranger->organization_id = montreal->team_id;
    drop(protected_list, a->id);
    EXPECT_TRUE(a->draft_protected);
    select({b, c, stranger});
    drop(protected_list, c->id);
    EXPECT_TRUE(b->draft_protected);
    EXPECT_FALSE(c->draft_protected) << "the limit of two is reached";
    EXPECT_FALSE(stranger->draft_protected) << "not the manager's club";
    database->shortlist.remove_all();

    DRAFT draft;
    draft.league_id = league->league_id;
    draft.current_round = 1;
    draft.current_pick = 1;
    auto* pick = new DRAFT_PICK{1, 1, top->team_id, 0};
    draft.picks.add(pick);
    page->draft = &draft;
    page->view = 1;
    WM_SCREEN_OBJECT* pick_cell = cell(page, DROP_CELL_PICK, 0);
    drop(&background, c->id);
    EXPECT_EQ(page->selected_pick, 0);
    drop(pick_cell, c->id);
    EXPECT_EQ(page->selected_pick, c->id);
    const struct {
        const char* what;
        int32_t team_id;
        uint8_t finished;
    } refused[] = {{"another club on the clock", montreal->team_id, 0}, {"the draft is over", top->team_id, 1}};
    for (const auto& r : refused) {
        SCOPED_TRACE(r.what);
        page->selected_pick = 0;
        pick->team_id = r.team_id;
        draft.finished = r.finished;
        drop(pick_cell, c->id);
        EXPECT_EQ(page->selected_pick, 0);
    }
    rights(true);
    draft.finished = 0;
    drop(pick_cell, c->id);
    EXPECT_EQ(page->selected_pick, c->id) << "a commissioner picks for any club";
}

// The Rule 5 pick: not a player of the club's own organisation.
TEST_F(PageDrops, Rule5Pick)
{
    auto page = std::make_unique<RULE5_TEST_PAGE>();
    shown_page = page.get();
    WM_SCREEN_OBJECT pick_cell(true, nullptr, nullptr, 0);
    page->pick_cell = &pick_cell;
    page->draft.current_round = 1;
    page->draft.current_pick = 1;
    page->draft.picks.add(new RULE5_PICK{1, 1, top->team_id});
    PLAYER* own = player_on(salem, false, "Own");
    PLAYER* stranger = player_on(montreal, false, "Stranger");
    drop(&pick_cell, own->id);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "The player is already part of your organization!");
    EXPECT_EQ(shown[0].title, "Error!");
    EXPECT_EQ(page->selected_pick, 0);
    drop(&pick_cell, stranger->id);
    EXPECT_EQ(page->selected_pick, stranger->id);
    EXPECT_EQ(page->refreshes, 1);
}

// A trade proposal takes a player on either side once; without a trade the
// page asks for the second team.
TEST_F(PageDrops, TradeProposal)
{
    DROP_TEST_PAGE* page = page_of(LEAGUE_TRANSACTIONS_PAGE_ID);
    page->view = 8;
    PLAYER* player = player_on(montreal, true, "Wanted");
    WM_SCREEN_OBJECT* their_side = cell(page, DROP_CELL_TRADE_SIDE, 1);
    drop(their_side, player->id);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "Please select a second team first.");

    TRADE trade;
    page->trade = &trade;
    shown.clear();
    drop(their_side, player->id);
    EXPECT_TRUE(trade.has_player(player->id));
    EXPECT_EQ(trade.get_player_count(1), 1);
    EXPECT_TRUE(shown.empty());
    drop(cell(page, DROP_CELL_TRADE_SIDE, 0), player->id);
    drop(cell(page, DROP_CELL_TRADE_SIDE, 2), player->id);
    EXPECT_EQ(trade.get_player_count(0), 0);
    EXPECT_EQ(trade.get_player_count(1), 1);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].text.rfind("The player could not be added to the trade!", 0), 0u);
    EXPECT_EQ(page->pending_cleared, 3);
}

// Draft lists: row r is position r + 1; a row's drag moves, its second
// column swaps, onto nothing it leaves the list; a row past position 999 or
// a stale source row changes nothing.
TEST_F(PageDrops, DraftLists)
{
    DROP_TEST_PAGE* page = page_of(LEAGUE_TRANSACTIONS_PAGE_ID);
    page->view = 5;
    PTRARRAY* board = &top->draft_list;
    PLAYER* a = player_on(montreal, false, "Able");
    PLAYER* b = player_on(montreal, false, "Baker");
    auto at = [&](int32_t position) {
        const DRAFT_LIST* entry = TEAM::find_draft_list_entry(board, 2, position);
        return entry ? entry->player_id : 0;
    };
    drop(cell(page, DROP_CELL_DRAFT_LIST_ROW, 0), a->id);
    EXPECT_EQ(at(1), a->id);
    drop(cell(page, DROP_CELL_DRAFT_LIST_ROW, 4), b->id);
    EXPECT_EQ(at(5), b->id);
    // a from position 1 onto row 2: moved to position 3.
    drop(cell(page, DROP_CELL_DRAFT_LIST_ROW, 2), a->id, 1);
    EXPECT_EQ(at(1), 0);
    EXPECT_EQ(at(3), a->id);
    // a from position 3 onto row 4's second column: swapped with b.
    drop(cell(page, DROP_CELL_DRAFT_LIST_ROW, 4, 0, 1), a->id, 3);
    EXPECT_EQ(at(5), a->id);
    EXPECT_EQ(at(3), b->id);
    drop(&background, a->id, 5);
    EXPECT_EQ(at(5), 0);
    // Out of range rows and a row that no longer holds him.
    drop(cell(page, DROP_CELL_DRAFT_LIST_ROW, 999), a->id);
    drop(cell(page, DROP_CELL_DRAFT_LIST_ROW, -4), a->id);
    drop(&background, a->id, 3);
    drop(&background, a->id, 1000);
    EXPECT_EQ(at(3), b->id);
    EXPECT_EQ(board->count, 1);
    drop(cell(page, DROP_CELL_DRAFT_LIST_ROW, 998), a->id);
    EXPECT_EQ(at(999), a->id);
}

// Shopping: three players a day, each once; a fourth gets the limit box and
// changes nothing.
TEST_F(PageDrops, ShoppingIsLimited)
{
    DROP_TEST_PAGE* page = page_of(LEAGUE_TRANSACTIONS_PAGE_ID);
    page->view = 9;
    WM_SCREEN_OBJECT* shop = cell(page, DROP_CELL_SHOP, 0);
    manager->shop_allowance = 3;
    std::vector<PLAYER*> players;
    for (const char* name : {"One", "Two", "Three", "Four"})
        players.push_back(player_on(top, true, name));
    // Shopped around, a player takes it badly.
    std::vector<int32_t> morale;
    for (const PLAYER* player : players)
        morale.push_back(player->morale_team_transactions);
    for (int i = 0; i < 3; ++i) {
        drop(shop, players[size_t(i)]->id);
        EXPECT_EQ(page->shopped, players[size_t(i)]->id);
        EXPECT_LT(players[size_t(i)]->morale_team_transactions, morale[size_t(i)]);
        EXPECT_EQ(manager->shop_allowance, 2 - i);
    }
    // The one shopped already again: no use taken.
    manager->shop_allowance = 1;
    const int32_t third_morale = players[2]->morale_team_transactions;
    drop(shop, players[2]->id);
    EXPECT_EQ(manager->shop_allowance, 1);
    EXPECT_EQ(players[2]->morale_team_transactions, third_morale);
    manager->shop_allowance = 0;
    drop(shop, players[3]->id);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "You may only shop around three players per day.");
    EXPECT_EQ(shown[0].title, "Error!");
    EXPECT_EQ(page->shopped, players[2]->id);
    EXPECT_EQ(players[3]->morale_team_transactions, morale[3]);
    EXPECT_EQ(page->refreshes, 3);
}

// A page whose id says one kind but which is another takes nothing.
TEST_F(PageDrops, APageOfTheWrongKindTakesNothing)
{
    struct PLAIN_PAGE : WM_PAGE_BASE {
        PLAIN_PAGE() : WM_PAGE_BASE(LEAGUE_TRANSACTIONS_PAGE_ID, WM_AREA_CONTENT) {}
        void create() override {}
    } plain;
    shown_page = &plain;
    manager->shop_allowance = 0;
    PLAYER* player = player_on(top, true, "Any");
    for (int32_t id : {LEAGUE_TRANSACTIONS_PAGE_ID, TEAM_PAGE_ID, PARK_PAGE_ID, VOTE_PAGE_ID,
                       DRAFT_PAGE_ID, RULE5_DRAFT_PAGE_ID}) {
        plain.page_id = id;
        drop(&background, player->id, 1);
    }
    EXPECT_TRUE(shown.empty());
}

}  // namespace
