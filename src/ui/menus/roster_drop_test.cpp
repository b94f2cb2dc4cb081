// Drops on the team page over a small organisation: the rules that turn a
// drop between two roster lists into a player action, the group drag and
// its label, the control and real-time checks, and the lineup, depth
// chart, seven-day and pitching-staff cells checked on the team.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "model/database/frame_requests.h"
#include "platform/sys/input.h"
#include "ui/framework/page_base.h"
#include "ui/menus/drop_pages.h"
#include "ui/menus/person_actions_test_world.h"
#include "ui/wm/button.h"

namespace {

using person_actions_test::PERSON_ACTION_WORLD;

// The team page as the drops see it: its list panels side by side, 100
// pixels wide each from x 0, and its cells by widget.
class DROP_TEST_TEAM_PAGE : public PAGE_BASE, public TEAM_DROP_PAGE {
public:
    DROP_TEST_TEAM_PAGE() : PAGE_BASE(TEAM_PAGE_ID) {}
    bool write_to_page_link(PAGE_LINK*) override { return true; }
    void create_page() override {}

    bool drop_cell(const WM_SCREEN_OBJECT* object, DROP_CELL* cell) override
    {
        auto found = cells.find(object);
        if (found == cells.end())
            return false;
        *cell = found->second;
        return true;
    }
    void refresh_after_drop() override { ++refreshes; }
    TEAM* drop_team() override { return team; }
    int32_t drop_view() override { return view; }
    int32_t list_panel_count() override { return int32_t(panels.size()); }
    int32_t list_panel_kind(int32_t panel) override { return panels[size_t(panel)]; }
    bool list_panel_hit(int32_t panel, int32_t x, int32_t) override { return x >= panel * 100 && x < panel * 100 + 100; }
    void set_strategy_player(int32_t id) override { strategy_player = id; }
    int32_t drop_depth_chart_kind() override { return chart_kind; }

    TEAM* team = nullptr;
    int32_t view = 5;
    int32_t chart_kind = 0;
    std::vector<int32_t> panels;
    std::map<const WM_SCREEN_OBJECT*, DROP_CELL> cells;
    int32_t refreshes = 0;
    int32_t strategy_player = 0;
};

class RosterDrop : public PERSON_ACTION_WORLD {
protected:
    void SetUp() override
    {
        PERSON_ACTION_WORLD::SetUp();
        clear_frame_requests();
        page = show(new DROP_TEST_TEAM_PAGE());
        page->team = top;
        // Active, 40-man, reserve, the block, playoff, the complex, the
        // first affiliate.
        page->panels = {1, 2, 4, 7, 9, 12, 15};
        page_rebuild_flag = 0;
    }
    void TearDown() override
    {
        database->world->rts_running = 0;
        PERSON_ACTION_WORLD::TearDown();
    }
    int16_t panel_x(int32_t kind) const
    {
        for (size_t i = 0; i < page->panels.size(); ++i) {
            if (page->panels[i] == kind)
                return int16_t(i * 100 + 50);
        }
        return 2000;  // outside every list
    }
    // Drags the player from a list of that kind and drops him on another
    // (-1 outside every list), over the page's background.
    void drag(PLAYER* player, int32_t from, int32_t to)
    {
        drop(nullptr, &background, player->id, from, panel_x(to));
    }
    void drop(WM_BUTTON* dragged, WM_SCREEN_OBJECT* target, int32_t value, int32_t source, int16_t x = 2000)
    {
        mouse_x = x;
        mouse_y = 10;
        roster_drop_callback(dragged, target, 0, 0, DROP_EVENT_DROPPED, value, source);
    }
    WM_SCREEN_OBJECT* cell(int32_t kind, int32_t row, int32_t column, int32_t part = 0)
    {
        cell_objects.push_back(std::make_unique<WM_SCREEN_OBJECT>(true, nullptr, nullptr, 0));
        page->cells[cell_objects.back().get()] = DROP_CELL{kind, row, column, part};
        return cell_objects.back().get();
    }

    DROP_TEST_TEAM_PAGE* page = nullptr;
    WM_SCREEN_OBJECT background{true, nullptr, nullptr, 0};
    std::vector<std::unique_ptr<WM_SCREEN_OBJECT>> cell_objects;
};

// Every path of the rules: (source list, target list) -> the action run,
// or the box that refuses.
TEST_F(RosterDrop, TheRulesChooseTheAction)
{
    const std::string secondary =
        "Move Players to the lower section of this page in order to remove him from the secondary roster.";
    const std::string waivers = "Move Players to the lower section of this page in order to remove him from waivers.";
    const std::string complex =
        "Invalid Transaction involving the international complex. Players can only be sent to a minor league team.";
    const struct {
        int32_t source, target, action;
        std::string box;
    } cases[] = {
        {1, -1, 177, ""},    {2, 4, 0, secondary}, {2, 1, 146, ""},      {7, 5, 132, ""},
        {7, -1, 132, ""},    {12, 1, 0, complex},  {3, 17, 158, ""},     {9, -1, 148, ""},
        {1, 9, 147, ""},     {14, -1, 128, ""},    {14, 1, 128, ""},     {5, 1, 0, waivers},
        {5, -1, 137, ""},    {2, -1, 144, ""},     {2, 5, 136, ""},      {2, 6, 135, ""},
        {8, -1, 132, ""},    {1, 7, 134, ""},      {4, 8, 133, ""},      {7, 12, 0, complex},
        {3, 1, 146, ""},     {1, 2, 143, ""},      {1, 3, 149, ""},      {6, 4, 145, ""},
        {1, 6, 135, ""},     {1, 16, 157, ""},     {15, 1, 146, ""},     {12, 17, 158, ""},
        {1, 5, 136, ""},     {15, -1, 177, ""},    {10, -1, 0, "Unable to perform invalid transaction."},
        {11, 3, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.source) + " -> " + std::to_string(c.target));
        shown.clear();
        EXPECT_EQ(roster_drop_action(c.source, c.target), c.action);
        if (c.box.empty()) {
            EXPECT_TRUE(shown.empty());
        } else {
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(shown[0].text, c.box);
            EXPECT_EQ(shown[0].title, "Information");
            EXPECT_EQ(shown[0].topic, c.box == secondary || c.box == waivers ? 30000071 : 0);
        }
    }
}

// The drops run the action with its rules and questions: outside every
// list the release question, onto the active roster the activation, onto
// the same list nothing, onto a list the rules refuse a box and no change.
TEST_F(RosterDrop, ADropRunsTheRosterMove)
{
    PLAYER* active = player_on(top, true, "Active");
    drag(active, 1, -1);
    EXPECT_EQ(frame_requests.question, 177);
    EXPECT_EQ(frame_requests.action_person_id, active->id);
    EXPECT_EQ(active->team_id, top->team_id);

    clear_frame_requests();
    PLAYER* forty = player_on(top, false, "Forty");
    on_40_man(forty);
    drag(forty, 2, 4);
    EXPECT_FALSE(top->is_on_active_roster(forty->id));
    ASSERT_EQ(shown.size(), 1u);
    drag(forty, 2, 1);
    EXPECT_TRUE(top->is_on_active_roster(forty->id));
    EXPECT_TRUE(forty->is_active);
    EXPECT_GE(page->refreshes, 1);

    const int32_t refreshes = page->refreshes;
    shown.clear();
    drag(active, 1, 1);
    drag(active, 7, 7);
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(frame_requests.question, 0);
    EXPECT_EQ(page->refreshes, refreshes);
    EXPECT_EQ(page_rebuild_flag, 1);

    // A drag from a cell that is no list, a drop outside the window, and an
    // id that names nobody change nothing.
    drop(nullptr, &background, active->id, 0, panel_x(4));
    drop(nullptr, nullptr, active->id, 1, panel_x(-1));
    drop(nullptr, &background, 99999, 1, panel_x(-1));
    drop(nullptr, &background, -5, 1, panel_x(-1));
    EXPECT_EQ(frame_requests.question, 0);
    EXPECT_TRUE(shown.empty());
}

// One of three selected players dragged onto an affiliate's list moves them
// all; when one may not go, one box names him and the others go. The button
// names the group while it is dragged.
TEST_F(RosterDrop, ASelectionMovesTogether)
{
    for (bool one_refused : {false, true}) {
        SCOPED_TRACE(one_refused);
        shown.clear();
        PLAYER* first = player_on(top, true, "First");
        PLAYER* second = player_on(top, true, "Second");
        PLAYER* third = player_on(top, true, "Third");
        second->must_be_active = one_refused ? 1 : 0;
        select({first, second, third});
        drag(first, 1, 15);
        EXPECT_EQ(first->team_id, triple_a->team_id);
        EXPECT_EQ(third->team_id, triple_a->team_id);
        EXPECT_EQ(second->team_id, one_refused ? top->team_id : triple_a->team_id);
        if (one_refused) {
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(shown[0].text,
                      "There was a problem handling the action for the following player(s): John Second");
        } else {
            EXPECT_TRUE(shown.empty());
        }
    }

    // Driven through the input layer: the label on the drag start, the move
    // on the drop.
    PLAYER* a = player_on(top, true, "Able");
    PLAYER* b = player_on(top, true, "Baker");
    PLAYER* c = player_on(top, true, "Charlie");
    c->must_be_active = 1;
    select({a, b, c});
    // The moves above asked for the area's rebuild: it happens first.
    wm_test::WM_TEST_BENCH::frame();
    auto* name = new WM_BUTTON(300, 400, 389, 419, 0xFF304060u, 0xFFFFFFFFu, "John Able", WM_BUTTON_MODE_NORMAL,
                               0, 15, nullptr, nullptr, 0, true, WM_BUTTON_EVENT_CLICK);
    name->drag_callback = &roster_drop_callback;
    name->drag_value1 = a->id;
    name->drag_value2 = 1;
    name->drag_event_mask = WM_DRAG_BEGAN | WM_DRAG_DROPPED_ELSEWHERE;
    wm_areas[WM_AREA_CONTENT]->add_child(name, false);
    wm_test::WM_TEST_BENCH::move_mouse(310, 410);
    wm_test::WM_TEST_BENCH::frame();
    wm_test::WM_TEST_BENCH::button(SDL_BUTTON_LEFT, true);
    wm_test::WM_TEST_BENCH::frame();
    wm_test::WM_TEST_BENCH::move_mouse(320, 415);
    wm_test::WM_TEST_BENCH::frame();
    EXPECT_EQ(std::string(name->get_text()), "3 Players");
    EXPECT_TRUE(drag_state.dragging);
    // Onto the affiliate's list (the seventh panel).
    wm_test::WM_TEST_BENCH::move_mouse(650, 300);
    wm_test::WM_TEST_BENCH::frame();
    wm_test::WM_TEST_BENCH::button(SDL_BUTTON_LEFT, false);
    shown.clear();
    wm_test::WM_TEST_BENCH::frame();
    EXPECT_FALSE(drag_state.dragging);
    EXPECT_EQ(a->team_id, triple_a->team_id);
    EXPECT_EQ(b->team_id, triple_a->team_id);
    EXPECT_EQ(c->team_id, top->team_id);
    // The dragged button is monitored among the popups, yet the drop is the
    // content area's: its box is shown and the content is rebuilt, not the
    // top bar.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "There was a problem handling the action for the following player(s): John Charlie");
    EXPECT_EQ(wm_areas[WM_AREA_CONTENT]->rebuild_now, 1);
    EXPECT_EQ(wm_areas[WM_AREA_TOP_BAR]->rebuild_now, 0);
}

// A manager who cannot control the page's team is told so; while the real
// time simulation runs no drop changes a roster.
TEST_F(RosterDrop, ControlAndRealTimeStopADrop)
{
    PLAYER* forty = player_on(top, false, "Forty");
    on_40_man(forty);
    page->team = montreal;
    drag(forty, 2, 1);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "You are not allowed to control this team.");
    EXPECT_FALSE(top->is_on_active_roster(forty->id));

    page->team = top;
    database->world->rts_running = 1;
    PLAYER* active = player_on(top, true, "Active");
    select({forty, active});
    for (auto [player, from, to] : {std::tuple{forty, 2, 1}, std::tuple{active, 1, 15}}) {
        shown.clear();
        drag(player, from, to);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].text, "Transactions are not allowed when the real time simulation is active.");
    }
    EXPECT_FALSE(top->is_on_active_roster(forty->id));
    EXPECT_EQ(active->team_id, top->team_id);
    EXPECT_EQ(frame_requests.question, 0);
}

// Lineups: from a list a player is inserted, within a lineup he moves (the
// two spots swap), onto nothing he leaves it; a depth cell takes a player
// from a list and from another cell, and onto nothing he leaves the chart.
TEST_F(RosterDrop, LineupAndDepthChartCells)
{
    page->view = 14;  // the lineups, depth chart of kind 2
    PLAYER* a = player_on(top, true, "Able");
    PLAYER* b = player_on(top, true, "Baker");
    drop(nullptr, cell(DROP_CELL_LINEUP, 2, 0), a->id, 0);
    drop(nullptr, cell(DROP_CELL_LINEUP, 2, 4), b->id, 0);
    EXPECT_EQ(top->lineups[2][0].player_id, a->id);
    EXPECT_EQ(top->lineups[2][4].player_id, b->id);
    // Within lineup 2 (source row 3): a to spot 4, b to spot 0.
    drop(nullptr, cell(DROP_CELL_LINEUP, 2, 4), a->id, 3);
    EXPECT_EQ(top->lineups[2][4].player_id, a->id);
    EXPECT_EQ(top->lineups[2][0].player_id, b->id);
    // Into another lineup from this one: he is in both.
    drop(nullptr, cell(DROP_CELL_LINEUP, 0, 1), a->id, 3);
    EXPECT_EQ(top->lineups[0][1].player_id, a->id);
    EXPECT_EQ(top->lineups[2][4].player_id, a->id);
    // Onto nothing: out of the lineup he came from only.
    drop(nullptr, &background, a->id, 3);
    EXPECT_EQ(top->lineups[2][4].player_id, 0);
    EXPECT_EQ(top->lineups[0][1].player_id, a->id);

    // The depth chart of the view's kind.
    drop(nullptr, cell(DROP_CELL_DEPTH, 6, 0), b->id, 0);
    EXPECT_EQ(top->depth_charts[2][6].starter, b->id);
    WM_BUTTON dragged(nullptr, 0, 0, 10, 10, "", nullptr, nullptr, nullptr, 0, 0);
    page->cells[&dragged] = DROP_CELL{DROP_CELL_DEPTH, 6, 0, 0};
    drop(&dragged, cell(DROP_CELL_DEPTH, 4, 0), b->id, 1);
    EXPECT_EQ(top->depth_charts[2][4].starter, b->id);
    EXPECT_EQ(top->depth_charts[2][6].starter, 0);
    page->cells[&dragged] = DROP_CELL{DROP_CELL_DEPTH, 4, 0, 0};
    drop(&dragged, &background, b->id, 1);
    EXPECT_EQ(top->depth_charts[2][4].starter, 0);

    // The depth chart views: chart = view - 18.
    page->view = 19;
    drop(nullptr, cell(DROP_CELL_DEPTH, 8, 0), a->id, 0);
    EXPECT_EQ(top->depth_charts[1][8].starter, a->id);
    // The graphical view: the chart of the kind it shows, no other.
    page->view = 43;
    page->chart_kind = 3;
    drop(nullptr, cell(DROP_CELL_DEPTH, 7, 0), a->id, 0);
    EXPECT_EQ(top->depth_charts[3][7].starter, a->id);
    EXPECT_NE(top->depth_charts[0][7].starter, a->id);
    // Absurd cells change nothing and do not crash.
    drop(nullptr, cell(DROP_CELL_DEPTH, 400, -3), a->id, 0);
    page->view = 12;
    drop(nullptr, cell(DROP_CELL_LINEUP, 9, 77), a->id, 0);
    drop(nullptr, &background, a->id, 99);
    EXPECT_EQ(top->lineups[0][1].player_id, a->id);
}

// Seven-day lineups: a spot takes a player from a list; his extra cell
// holds a day's extra player; from a day the first extra cell moves its
// value, the second swaps the two days' values.
TEST_F(RosterDrop, SevenDayCells)
{
    page->view = 17;
    PLAYER* a = player_on(top, true, "Able");
    PLAYER* b = player_on(top, true, "Baker");
    top->seven_day_uses_dh[1] = 1;
    drop(nullptr, cell(DROP_CELL_SEVEN_DAY, 1, 2), a->id, 0);
    EXPECT_EQ(top->seven_day_lineups[1][2].player_id, a->id);
    // The extra cell takes him out of that day's spots.
    drop(nullptr, cell(DROP_CELL_SEVEN_DAY_EXTRA, 1, 0), a->id, 0);
    EXPECT_EQ(top->seven_day_lineups[1][2].player_id, 0);
    EXPECT_EQ(top->seven_day_starters[1], a->id);
    drop(nullptr, cell(DROP_CELL_SEVEN_DAY_EXTRA, 3, 0), b->id, 0);
    // From day 1 (source 2) onto day 3's second extra cell: a swap.
    drop(nullptr, cell(DROP_CELL_SEVEN_DAY_EXTRA, 3, 0, 1), a->id, 2);
    EXPECT_EQ(top->seven_day_starters[1], b->id);
    EXPECT_EQ(top->seven_day_starters[3], a->id);
    // From day 3 onto day 5's first extra cell: a move.
    drop(nullptr, cell(DROP_CELL_SEVEN_DAY_EXTRA, 5, 0, 0), a->id, 4);
    EXPECT_EQ(top->seven_day_starters[5], a->id);
    EXPECT_EQ(top->seven_day_starters[3], 0);
    // Within a day the spots swap; onto nothing he leaves the day.
    top->seven_day_uses_dh[4] = 1;
    drop(nullptr, cell(DROP_CELL_SEVEN_DAY, 4, 0), a->id, 0);
    drop(nullptr, cell(DROP_CELL_SEVEN_DAY, 4, 1), b->id, 0);
    drop(nullptr, cell(DROP_CELL_SEVEN_DAY, 4, 1), a->id, 5);
    EXPECT_EQ(top->seven_day_lineups[4][1].player_id, a->id);
    EXPECT_EQ(top->seven_day_lineups[4][0].player_id, b->id);
    drop(nullptr, &background, a->id, 5);
    EXPECT_EQ(top->seven_day_lineups[4][1].player_id, 0);
    // A day out of the week is no day.
    drop(nullptr, cell(DROP_CELL_SEVEN_DAY_EXTRA, 9, 0), b->id, 0);
    drop(nullptr, &background, b->id, 8);
    EXPECT_EQ(top->seven_day_lineups[4][0].player_id, b->id);
}

// The pitching staff: a list drop puts him in a role slot; from a role cell
// the first cell column places him, the second swaps him with the slot's
// holder, and a drop on no cell takes him out of his group. The strategy
// view takes a player from a list.
TEST_F(RosterDrop, PitchingStaffAndStrategyCells)
{
    page->view = 11;
    PLAYER* a = player_on(top, true, "Able");
    PLAYER* b = player_on(top, true, "Baker");
    drop(nullptr, cell(DROP_CELL_PITCHING, 1, 0), a->id, 0);
    drop(nullptr, cell(DROP_CELL_PITCHING, 4, 1), b->id, 0);
    EXPECT_EQ(top->pitching_slots[0], a->id);
    EXPECT_EQ(top->pitching_slots[9], b->id);
    // a from the rotation's slot 0 onto group 4 slot 1, second column: swap.
    WM_BUTTON dragged(nullptr, 0, 0, 10, 10, "", nullptr, nullptr, nullptr, 0, 0);
    page->cells[&dragged] = DROP_CELL{DROP_CELL_PITCHING, 1, 0, 0};
    drop(&dragged, cell(DROP_CELL_PITCHING, 4, 1, 1), a->id, 1);
    EXPECT_EQ(top->pitching_slots[9], a->id);
    EXPECT_EQ(top->pitching_slots[0], b->id);
    // b from the rotation onto nothing: out of the rotation.
    drop(&dragged, &background, b->id, 1);
    EXPECT_EQ(top->pitching_slots[0], 0);
    // A cell that names no slot of the staff leaves him where he is.
    for (auto [group, slot] : {std::pair{0, 0}, std::pair{8, 0}, std::pair{7, 1}, std::pair{4, 4}, std::pair{1, -1}}) {
        drop(nullptr, cell(DROP_CELL_PITCHING, group, slot), a->id, 0);
        drop(&dragged, cell(DROP_CELL_PITCHING, group, slot), a->id, 1);
        EXPECT_EQ(top->pitching_slots[9], a->id);
    }
    // A list drop on no cell changes and refreshes nothing.
    const int32_t refreshes = page->refreshes;
    drop(nullptr, &background, b->id, 0);
    EXPECT_EQ(page->refreshes, refreshes);

    page->view = 23;
    drop(nullptr, cell(DROP_CELL_STRATEGY_PLAYER, 0, 0), b->id, 0);
    EXPECT_EQ(page->strategy_player, b->id);
}

}  // namespace
