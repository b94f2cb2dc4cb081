// The team screen's lineup views on the skinned bench: one lineup kind with
// its depth chart and bench (views 12-15) and the four lineups side by side
// (view 16), their menus, position and frequency boxes, in-lineup marks and
// drop cells, driven with the mouse where a user would.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/codes.h"
#include "model/team/team.h"
#include "pages/team/team_page.h"
#include "ui/app/app_settings.h"
#include "ui/app/team_screen_selections.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/framework/message_box.h"
#include "ui/framework/text_box.h"
#include "ui/framework/panel_frame.h"
#include "ui/panels/player_list_panel.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/menu.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using content_page_test::CONTENT_PAGE_BENCH;
using wm_test::WM_TEST_BENCH;

// One player of the fixture. The position and bats codes are copied into the PLAYER record and
// later come back as text in the grids: bats 1 reads "R" and 2 reads "L", position 8 reads "CF".
struct ROSTER_ENTRY {
    const char* first;
    const char* last;
    uint8_t position;
    uint8_t bats;
};
// Fourteen batters; the index is the player's place in `batters`.
constexpr ROSTER_ENTRY ROSTER[] = {
    {"Hugo", "Arsenault", 2, 1}, {"Liam", "Boucher", 3, 2},  {"Noah", "Caron", 4, 1},
    {"Omar", "Dufresne", 5, 3},  {"Ravi", "Emond", 6, 1},    {"Theo", "Fortin", 7, 2},
    {"Yves", "Gagnon", 8, 1},    {"Zack", "Hebert", 9, 1},   {"Abel", "Isabelle", 3, 2},
    {"Cole", "Jolicoeur", 6, 1}, {"Dale", "Kirouac", 8, 3}, {"Eric", "Lapointe", 2, 1},
    {"Finn", "Mercier", 4, 2},   {"Gus", "Nadeau", 7, 1},
};
// Taken from the array itself, so a batter added at the end joins the fixture unasked. Inserting
// one in the middle shifts the indexes that fill_lineups and the tests name.
constexpr int32_t ROSTER_SIZE = int32_t(sizeof(ROSTER) / sizeof(ROSTER[0]));

// Fixture shared by the tests below. It builds one team with known lineups and one known chart,
// and offers helpers that find the page's widgets, work them with the mouse and read back what
// they show.
class TeamLineupsView : public CONTENT_PAGE_BENCH {
protected:
    // The base bench has to be up first, because the database, the teams and the add_ helpers come
    // from it. The lineups are filled last, since they store the ids the loop has just handed out.
    void SetUp() override
    {
        CONTENT_PAGE_BENCH::SetUp();
        database->is_open = 1;
        // These two are process-wide state that opening team pages may change, so copies are taken
        // before the first page is made and put back in TearDown.
        saved_selections = team_screen_selections;
        saved_list_settings = player_list_state().list_settings;
        current_league_id = 1;
        register_team_pages();
        manager = add_manager("Dana", "Whitley", montreal, 0, 0);
        // The user acts as Montreal's manager, which is what makes that team's boxes editable and
        // gives it its menus. Denver stays a team the user does not control.
        database->active_human_manager = manager;
        for (int32_t i = 0; i < ROSTER_SIZE; ++i) {
            const ROSTER_ENTRY& e = ROSTER[i];
            // Ids name their slot of the player table.
            PLAYER* player = add_player(database->players.count + 1, e.first, e.last, montreal, e.position);
            player->bats = e.bats;
            // Puts the player into the first free slot of each of the three roster lists, 0 being
            // the free mark. The break leaves only the slot loop, so he enters each list once, and
            // a full list would simply not take him.
            for (int32_t list : {ROSTER_ALL, ROSTER_ACTIVE, ROSTER_40_MAN})
                for (int32_t& slot : montreal->rosters.edit(list))
                    if (slot == 0) {
                        slot = player->id;
                        break;
                    }
            batters.push_back(player);
        }
        fill_lineups();
    }
    // The globals go back before the base tears the bench down. keep_list_settings is cleared as
    // well, so that flag does not carry over into the next test.
    void TearDown() override
    {
        team_screen_selections = saved_selections;
        player_list_state().list_settings = saved_list_settings;
        player_list_state().keep_list_settings = 0;
        CONTENT_PAGE_BENCH::TearDown();
    }
    // Turns a roster index into a player id. Expectations are written with id(n) because ids
    // follow the database's own count and need not equal the index plus one.
    int32_t id(int32_t index) const { return batters[size_t(index)]->id; }
    // Kind 0: nine batters at C..RF; kind 2: eight batters with the DH, spot
    // 9 open; its chart with starters, a utility player at short (every 3rd
    // game), a defensive substitute in centre, two pinch hitters and one
    // pinch runner.
    void fill_lineups()
    {
        // Spot and batter index run together here: spot 0 is batter 0 at catcher, spot 7 is batter
        // 7 in right field.
        for (int32_t spot = 0; spot < 8; ++spot)
            montreal->lineups[0][spot] = {id(spot), uint8_t(POSITION_CATCHER + spot)};
        montreal->lineups[0][8] = {id(8), POSITION_PITCHER};  // a place no box offers
        // The two arrays are read in pairs: spot 0 is batter 6 at position 8, Yves Gagnon in
        // centre, and spot 3 is batter 8 at position 10, the DH. Nobody plays second base, and
        // spot 8 is left empty for the drop tests.
        const uint8_t dh_positions[8] = {8, 6, 3, 10, 5, 9, 7, 2};
        const int32_t dh_batters[8] = {6, 4, 1, 8, 3, 7, 5, 0};
        for (int32_t spot = 0; spot < 8; ++spot)
            montreal->lineups[2][spot] = {id(dh_batters[spot]), dh_positions[spot]};
        DEPTH_CHART_ENTRY* chart = montreal->depth_charts[2];
        // The chart is indexed by position code, so catcher takes batter 0 and right field batter
        // 7. Batter 2 thereby starts at second on the chart without being in this lineup.
        for (int32_t position = POSITION_CATCHER; position <= POSITION_RIGHT_FIELD; ++position)
            chart[position].starter = id(position - POSITION_CATCHER);
        chart[POSITION_DH].starter = id(8);
        // The second value is how often he starts, which the view reads as "Ev. 3rd Game" for 3.
        // Place 0 is the first utility player of that row.
        chart[POSITION_SHORTSTOP].backups[0] = {id(9), 3, 0};
        // Place 2 of a fielding row belongs to the defensive substitute. Places 0 and 1 stay
        // empty, so this row also shows that a gap does not move him to the left.
        chart[POSITION_CENTER_FIELD].backups[2] = {id(10), 0, 0};
        // In the pinch hitter and pinch runner rows the backups are a plain list from place 0, and
        // the starter is not used.
        chart[POSITION_PINCH_HITTER].backups[0] = {id(11), 0, 0};
        chart[POSITION_PINCH_HITTER].backups[1] = {id(12), 0, 0};
        chart[POSITION_PINCH_RUNNER].backups[0] = {id(13), 0, 0};
    }
    // Makes a page for one tab, Montreal's unless a team is given, and runs a frame so that its
    // widgets exist before the test looks at them. Pages read the team's data when built, so a
    // test that edits the team directly opens the page again.
    TEAM_PAGE* open(int32_t tab, TEAM* team = nullptr)
    {
        auto* page = new TEAM_PAGE((team ? team : montreal)->team_id, tab, 0);
        show(page);
        WM_TEST_BENCH::frame();
        return page;
    }
    // Finds a toolbar menu by its exact caption. A null result is a valid answer: the tests use it
    // to prove that a menu is not offered.
    static WM_MENU* toolbar_menu(const TEAM_PAGE* page, const std::string& caption)
    {
        for (WM_SCREEN_OBJECT* object : page->frame->toolbar_objects)
            if (auto* menu = dynamic_cast<WM_MENU*>(object))
                if (caption == menu->get_text())
                    return menu;
        return nullptr;
    }
    // The toolbar shows its captions in capitals.
    // The items' texts, "--" for a separator, "(off)" after a disabled one.
    static std::vector<std::string> items_of(const WM_MENU* menu)
    {
        std::vector<std::string> items;
        for (int32_t i = 0; menu && i < menu->popup->item_count; ++i) {
            const WM_BUTTON* item = menu->popup->get_item(i);
            // A popup stores a separator as a null item that still counts as an index, so item
            // numbers taken from this list can be passed to get_item.
            if (!item) {
                items.push_back("--");
                continue;
            }
            items.push_back(std::string(item->get_text()) + (item->enabled ? "" : " (off)"));
        }
        return items;
    }
    // Unlike items_of, this skips null items, so its indexes match the popup's only when the box
    // has no separator.
    static std::vector<std::string> box_items(const WM_LIST_BOX* box)
    {
        std::vector<std::string> items;
        for (int32_t i = 0; box && i < box->popup->item_count; ++i)
            if (const WM_BUTTON* item = box->popup->get_item(i))
                items.push_back(item->get_text());
        return items;
    }
    // The page's grids in the order made: the lineup grid first.
    static std::vector<WM_GRID*> grids_of(const TEAM_PAGE* page)
    {
        std::vector<WM_GRID*> grids;
        for (int32_t i = 0; i < page->frame->content->children.count(); ++i)
            if (auto* grid = dynamic_cast<WM_GRID*>(page->frame->content->children.at(i)))
                grids.push_back(grid);
        return grids;
    }
    // Searches depth first for a button that can be dragged and carries the player's id as its
    // first drag value. Requiring the callback leaves out buttons that merely hold the same
    // number. Returns null when there is none or the holder is null.
    static WM_BUTTON* list_button_of(const WM_SCREEN_OBJECT* holder, int32_t player_id)
    {
        for (int32_t i = 0; holder && i < holder->children.count(); ++i) {
            WM_SCREEN_OBJECT* child = holder->children.at(i);
            if (auto* button = dynamic_cast<WM_BUTTON*>(child))
                if (button->drag_callback && button->drag_value1 == player_id)
                    return button;
            if (WM_BUTTON* found = list_button_of(child, player_id))
                return found;
            // A grid keeps its cells in its rows.
            if (auto* grid = dynamic_cast<WM_GRID*>(child))
                for (int32_t r = 0; r < grid->row_count; ++r)
                    for (int32_t c = 0; c < grid->rows[r]->cell_count; ++c)
                        if (auto* button = dynamic_cast<WM_BUTTON*>(grid->get_cell_object(GRID_COLUMN{c}, GRID_ROW{r})))
                            if (button->drag_callback && button->drag_value1 == player_id)
                                return button;
        }
        return nullptr;
    }
    // Gives the middle of the widget in screen coordinates, well away from borders shared with a
    // neighbour.
    static void point_at(const WM_SCREEN_OBJECT* object, int32_t* x, int32_t* y)
    {
        *x = object->x + object->width / 2;
        *y = object->y + object->height / 2;
    }
    // Hover, press and release each get a frame of their own, so the widgets see them as separate
    // events in that order. The extra frame at the end leaves room for what the release set off.
    static void click(const WM_SCREEN_OBJECT* object)
    {
        int32_t x = 0, y = 0;
        point_at(object, &x, &y);
        WM_TEST_BENCH::move_mouse(x, y);
        WM_TEST_BENCH::frame();
        WM_TEST_BENCH::button(SDL_BUTTON_LEFT, true);
        WM_TEST_BENCH::frame();
        WM_TEST_BENCH::button(SDL_BUTTON_LEFT, false);
        WM_TEST_BENCH::frame();
        WM_TEST_BENCH::frame();
    }
    // Presses on the source, moves in eight steps with the button held, then releases over the
    // target. The intermediate frames make it a drag rather than a jump between two points.
    static void drag(const WM_SCREEN_OBJECT* from, const WM_SCREEN_OBJECT* to)
    {
        int32_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        point_at(from, &x0, &y0);
        point_at(to, &x1, &y1);
        WM_TEST_BENCH::move_mouse(x0, y0);
        WM_TEST_BENCH::frame();
        WM_TEST_BENCH::button(SDL_BUTTON_LEFT, true);
        WM_TEST_BENCH::frame();
        for (int32_t k = 1; k <= 8; ++k) {
            // Multiplying before dividing makes the last step land exactly on the target. From 100
            // to 120 the first step is 102 and the eighth 120; dividing first would stop at 116.
            WM_TEST_BENCH::move_mouse(x0 + (x1 - x0) * k / 8, y0 + (y1 - y0) * k / 8);
            WM_TEST_BENCH::frame();
        }
        WM_TEST_BENCH::button(SDL_BUTTON_LEFT, false);
        WM_TEST_BENCH::frame();
        WM_TEST_BENCH::frame();
    }
    // Returns the open message boxes as "title|text", one per line, and closes them. A test calls
    // it once beforehand to drop old boxes and again afterwards to read the new ones.
    static std::string take_boxes()
    {
        std::string lines;
        for (int32_t i = 0; i < wm_state.popups.count(); ++i)
            if (auto* box = dynamic_cast<MESSAGE_BOX*>(wm_state.popups.at(i)))
                lines += std::string(lines.empty() ? "" : "\n") + box->get_title() + "|" +
                         (box->text_box ? box->text_box->get_text() : "");
        // Closing works from the top and stops at the first popup that is not a message box, or
        // when none is shown, since the cast then gives null. The texts were gathered first
        // because a removed box can no longer be read.
        while (auto* box = dynamic_cast<MESSAGE_BOX*>(wm_topmost_shown_popup()))
            wm_remove_popup(nullptr, box, true);
        return lines;
    }
    // Looks a cell up by its place rather than by its widget. The pointer leads into the page's
    // own table, so use it before the page is rebuilt.
    const TEAM_DROP_CELL_ENTRY* cell_at(const TEAM_PAGE* page, int32_t kind, int32_t row, int32_t column) const
    {
        for (const TEAM_DROP_CELL_ENTRY& entry : page->drop_cells.entries)
            if (entry.cell.kind == kind && entry.cell.row == row && entry.cell.column == column)
                return &entry;
        return nullptr;
    }

    // Copies of the two globals, held from SetUp to TearDown.
    TEAM_SCREEN_SELECTIONS saved_selections;
    PLAYER_LIST_SETTINGS saved_list_settings;
    HUMAN_MANAGER* manager = nullptr;
    // Players in roster order, so a position in this vector is the index that id() takes.
    std::vector<PLAYER*> batters;
};

// Calls the box factories directly instead of reading a grid, so that combinations the fixture's
// lineups do not contain can be tried. The page serves only as the receiver the boxes are tied to.
TEST_F(TeamLineupsView, PositionBoxesOfferTheFieldAndTheDesignatedHitterOnlyWithIt)
{
    TEAM_PAGE* page = open(TEAM_TAB_LINEUP_VS_RHP);
    const std::vector<std::string> field = {"-", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};
    std::vector<std::string> with_dh = field;
    with_dh.push_back("DH");
    struct CASE {
        int32_t group;
        int32_t slot;
        int32_t position;
        bool dh;
        // The id expected on the box: ten times the group plus the slot counted from one. Group 2,
        // slot index 4 gives 25, and group 3, slot index 8 gives 39.
        int32_t id;
        const char* shown;
        const char* why;
    };
    const CASE cases[] = {
        {0, 0, POSITION_CATCHER, false, 1, "C", "vs RHP, first slot"},
        {2, 4, POSITION_DH, true, 25, "DH", "vs RHP + DH offers the DH"},
        {3, 8, 0, true, 39, "-", "a slot without a position shows \"-\""},
        {1, 2, POSITION_DH, false, 13, "-", "a DH where none is offered shows \"-\""},
    };
    for (const CASE& c : cases) {
        WM_LIST_BOX* box = TEAM_PAGE::create_position_menu(c.group, page, c.slot, c.position, c.dh);
        ASSERT_NE(box, nullptr) << c.why;
        EXPECT_EQ(box_items(box), c.dh ? with_dh : field) << c.why;
        EXPECT_EQ(box->code, c.id) << c.why;
        EXPECT_EQ(box->list_user_data, page) << c.why;
        // Guards the next line, which uses the selected index to fetch an item. Even an unknown
        // position must select something, namely "-".
        ASSERT_GE(box->selected, 0) << c.why;
        EXPECT_STREQ(box->popup->get_item(box->selected)->get_text(), c.shown) << c.why;
        // The box was made by the test and never placed on the page, so the test frees it.
        delete box;
    }
    // The 7-day lineups' box sends the page command with its id as value:
    // day 7 (index 6), slot 9 is 69.
    WM_LIST_BOX* day_box = TEAM_PAGE::create_position_command_menu(6, 8, POSITION_RIGHT_FIELD, false);
    ASSERT_NE(day_box, nullptr);
    // For this kind of box the user data is a command code stored in a pointer, not an address,
    // and must not be dereferenced.
    EXPECT_EQ(day_box->list_user_data, reinterpret_cast<void*>(intptr_t(TEAM_CODE_SEVEN_DAY_POSITION)));
    EXPECT_EQ(day_box->code, 69);
    EXPECT_EQ(box_items(day_box), field);
    EXPECT_EQ(day_box->selected_value, POSITION_RIGHT_FIELD);
    delete day_box;
}

TEST_F(TeamLineupsView, TheGridsShowTheLineupTheChartAndTheBench)
{
    TEAM_PAGE* page = open(TEAM_TAB_LINEUP_VS_RHP_DH);
    const std::vector<WM_GRID*> grids = grids_of(page);
    ASSERT_EQ(grids.size(), 3u);
    const std::vector<std::string> lineup = rows_of(grids[0]);
    // One heading row and nine spots, so grid row n shows lineup spot n - 1.
    ASSERT_EQ(lineup.size(), 10u);
    EXPECT_EQ(lineup[0], "#|B|Lineup vs. RHP+DH|POS");
    // Traced from fill_lineups: spot 0 holds batter 6, who bats 1 and plays position 8, hence "R"
    // and "CF".
    EXPECT_EQ(lineup[1], "1|R|Yves Gagnon|CF");
    EXPECT_EQ(lineup[4], "4|L|Abel Isabelle|DH");
    EXPECT_EQ(lineup[9], "9|||") << "an open spot is three blank cells";
    const std::vector<std::string> chart = rows_of(grids[1]);
    ASSERT_EQ(chart.size(), 10u) << "C to RF and the DH";
    EXPECT_EQ(chart[0], "POS|Depth Starter|Utility 1|Starts|Utility 2|Starts|Defense Sub.");
    // The chart row is the position code less one, as the heading takes row 0 and catcher is code
    // 2: shortstop, code 6, is row 5, and the DH, code 10, is row 9.
    EXPECT_EQ(chart[5], "SS|R. Emond|C. Jolicoeur|Ev. 3rd Game|||");
    EXPECT_EQ(chart[7], "CF|Y. Gagnon|||||D. Kirouac");
    EXPECT_EQ(chart[9], "DH|A. Isabelle|||||");
    const std::vector<std::string> bench = rows_of(grids[2]);
    // Two blocks in one grid, each a heading and four places: hitters in rows 0 to 4, runners in
    // rows 5 to 9.
    ASSERT_EQ(bench.size(), 10u);
    EXPECT_EQ(bench[0], "#|Pinch Hitters");
    EXPECT_EQ(bench[1], "1|E. Lapointe");
    EXPECT_EQ(bench[2], "2|F. Mercier");
    EXPECT_EQ(bench[3], "3|");
    EXPECT_EQ(bench[5], "#|Pinch Runners");
    EXPECT_EQ(bench[6], "1|G. Nadeau");

    // The utility player's box shows his frequency; without one, "Never".
    auto* starts = dynamic_cast<WM_LIST_BOX*>(grids[1]->get_cell_object(GRID_COLUMN{3}, GRID_ROW{5}));
    ASSERT_NE(starts, nullptr);
    EXPECT_EQ(starts->selected_value, 3);
    EXPECT_STREQ(starts->get_text(), "Ev. 3rd Game");
    // The cell may hold nothing or some other object; the one thing ruled out is a list box,
    // because there is no player whose frequency it could set.
    EXPECT_EQ(grids[1]->get_cell_object(GRID_COLUMN{5}, GRID_ROW{5}) == nullptr ||
                  !dynamic_cast<WM_LIST_BOX*>(grids[1]->get_cell_object(GRID_COLUMN{5}, GRID_ROW{5})),
              true)
        << "no box after an empty utility slot";
    // A frequency chosen in the box is the first backup's of that row.
    starts->select_by_value(10, false);
    WM_TEST_BENCH::frame();
    // The choice is written straight to the team's chart. The second backup must stay at 0, which
    // shows that the box knows which of the two utility places it serves.
    EXPECT_EQ(montreal->depth_charts[2][POSITION_SHORTSTOP].backups[0].starts, 10);
    EXPECT_EQ(montreal->depth_charts[2][POSITION_SHORTSTOP].backups[1].starts, 0);
    // Written past the box, so the page has to be opened again to show it. A frequency of 0 with a
    // player in place still gets a box, unlike an empty place.
    montreal->depth_charts[2][POSITION_SHORTSTOP].backups[0].starts = 0;
    page = open(TEAM_TAB_LINEUP_VS_RHP_DH);
    starts = dynamic_cast<WM_LIST_BOX*>(grids_of(page)[1]->get_cell_object(GRID_COLUMN{3}, GRID_ROW{5}));
    ASSERT_NE(starts, nullptr);
    EXPECT_STREQ(starts->get_text(), "Never");

    // An id that names no player shows an empty cell that still takes a drop.
    montreal->lineups[2][1].player_id = 9999;
    // Together with the 9999 above this covers ids on both sides of the valid range: one too high,
    // one negative.
    montreal->depth_charts[2][POSITION_CATCHER].starter = -3;
    page = open(TEAM_TAB_LINEUP_VS_RHP_DH);
    EXPECT_EQ(rows_of(grids_of(page)[0])[2], "2|||");
    EXPECT_EQ(rows_of(grids_of(page)[1])[1], "C||||||");
    EXPECT_NE(cell_at(page, DROP_CELL_LINEUP, 2, 1), nullptr);
    // The cell table reports 0 for the unknown id instead of passing 9999 on, so the place counts
    // as blank. Column 1 is the second spot, shown in grid row 2.
    EXPECT_EQ(cell_at(page, DROP_CELL_LINEUP, 2, 1)->player_id, 0);

    // Without the DH the chart has eight position rows and the boxes no DH.
    page = open(TEAM_TAB_LINEUP_VS_RHP);
    EXPECT_EQ(rows_of(grids_of(page)[1]).size(), 9u);
    auto* position = dynamic_cast<WM_LIST_BOX*>(grids_of(page)[0]->get_cell_object(GRID_COLUMN{3}, GRID_ROW{1}));
    ASSERT_NE(position, nullptr);
    // "-" and the eight fielding positions; with the DH it would be ten.
    EXPECT_EQ(position->popup->item_count, 9);
}

// The mark lives on the player, not on the page, and is set when the page is opened. Backups of
// every sort stay unmarked, even though they appear in the view's grids.
TEST_F(TeamLineupsView, OnlyLineupPlayersAndDepthStartersAreMarkedInTheList)
{
    TEAM_PAGE* page = open(TEAM_TAB_LINEUP_VS_RHP_DH);
    ASSERT_NE(page->player_list, nullptr);
    struct CASE {
        int32_t index;
        uint8_t marked;
        const char* why;
    };
    const CASE cases[] = {
        {6, 1, "in the lineup"},      {8, 1, "the DH's depth starter"}, {9, 0, "only a utility player"},
        {10, 0, "only a defensive substitute"}, {11, 0, "only a pinch hitter"}, {13, 0, "only a pinch runner"},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(batters[size_t(c.index)]->lineup_mark, c.marked) << c.why;
}

// The cells the drag handler reads for view 14: role 3 on the lineup, the
// row's position on the chart, 11 and 12 on the bench, no list filter, and
// a blank entry wherever nobody stands.
TEST_F(TeamLineupsView, TheCellTableAnswersEveryPlaceOfTheView)
{
    TEAM_PAGE* page = open(TEAM_TAB_LINEUP_VS_RHP_DH);
    int32_t lineup_cells = 0, depth_cells = 0, bench_cells = 0, blanks = 0;
    for (const TEAM_DROP_CELL_ENTRY& entry : page->drop_cells.entries) {
        EXPECT_EQ(entry.list_filter, 255);
        DROP_CELL answered;
        // Asks the page for the cell again by its widget, as a drop would, and expects the same
        // place the table lists. This ties lookup by widget and lookup by place together.
        ASSERT_TRUE(page->drop_cell(entry.object, &answered));
        EXPECT_EQ(answered.kind, entry.cell.kind);
        EXPECT_EQ(answered.row, entry.cell.row);
        EXPECT_EQ(answered.column, entry.cell.column);
        if (entry.player_id == 0)
            ++blanks;
        if (entry.cell.kind == DROP_CELL_LINEUP) {
            ++lineup_cells;
            EXPECT_EQ(entry.role, 3);
            EXPECT_EQ(entry.cell.row, 2);
            // For a lineup cell the row is the lineup kind and the column the spot, both counted
            // from 0.
            EXPECT_EQ(entry.player_id, montreal->lineups[2][entry.cell.column].player_id);
        } else {
            ASSERT_EQ(entry.cell.kind, DROP_CELL_DEPTH);
            // For a chart cell the row is the position code and doubles as the role. Columns 0 to
            // 3 are the starter and three backups on a fielding row, and the four places of the
            // list on a bench row.
            EXPECT_EQ(entry.role, entry.cell.row);
            EXPECT_GE(entry.cell.column, 0);
            EXPECT_LE(entry.cell.column, 3);
            (entry.cell.row >= POSITION_PINCH_HITTER ? bench_cells : depth_cells)++;
        }
    }
    EXPECT_EQ(lineup_cells, 9);
    EXPECT_EQ(depth_cells, 9 * 4);
    EXPECT_EQ(bench_cells, 8);
    // One open lineup spot; 36 chart cells less nine starters and two backups, 25; eight bench
    // cells less two hitters and one runner, 5. That makes 31.
    EXPECT_EQ(blanks, 1 + (36 - 9 - 2) + (8 - 3));
    const TEAM_DROP_CELL_ENTRY* sub = cell_at(page, DROP_CELL_DEPTH, POSITION_CENTER_FIELD, 3);
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->player_id, id(10)) << "the defensive substitute takes slot 3 of the team's numbering";
    // A widget that is none of the cells is no drop target.
    DROP_CELL none;
    // The frame contains the cells but is not one itself, so being an ancestor is not enough to
    // match.
    EXPECT_FALSE(page->drop_cell(page->frame, &none));
    EXPECT_FALSE(page->drop_cell(nullptr, &none));
}

// Goes through the menus in steps: nothing copied and no manager, a chart copied, a manager hired,
// complete coaching switched on, and last a team of someone else. Each step builds on the state
// the one before left.
TEST_F(TeamLineupsView, TheMenusFollowTheClipboardsTheManagerAndWhoMayAct)
{
    // Set explicitly, because the manager's items depend on it and the first lists must be without
    // them.
    database->world->settings.complete_coaching = 0;
    TEAM_PAGE* page = open(TEAM_TAB_LINEUP_VS_LHP);
    const std::vector<std::string> action = {
        "Copy lineup",
        "Paste lineup (off)",
        "--",
        "Copy depth chart",
        "Paste depth chart (off)",
        "--",
        "Generate depth chart versus LHP based on this lineup",
        "--",
        "Ask bench coach for this depth chart & lineup versus LHP",
        "Ask bench coach for all depth charts & lineups",
        "Ask bench coach for Lineup versus LHP",
        "Ask bench coach for all lineups",
    };
    EXPECT_EQ(items_of(toolbar_menu(page, "ACTION")), action);
    EXPECT_EQ(items_of(toolbar_menu(page, "CLEAR")),
              (std::vector<std::string>{"Clear all Lineups", "Clear all Depth Charts", "--",
                                        "Clear Lineup versus LHP", "Clear Depth Chart versus LHP"}));

    // A depth chart copied on one kind may be pasted on every kind.
    EXPECT_EQ(page->handle_page(nullptr, TEAM_CODE_COPY_DEPTH_CHART, TEAM_LINEUP_VS_LHP), WM_RESULT_REBUILD_PAGE);
    // The copy was made on a page that is no longer open, so the copied chart outlives its page.
    // The lineup item stays off, which shows that lineups and charts are copied separately.
    for (int32_t tab : {TEAM_TAB_LINEUP_VS_RHP, TEAM_TAB_LINEUP_VS_LHP_DH}) {
        page = open(tab);
        const std::vector<std::string> items = items_of(toolbar_menu(page, "ACTION"));
        ASSERT_GE(items.size(), 5u);
        EXPECT_EQ(items[4], "Paste depth chart") << tab;
        EXPECT_EQ(items[1], "Paste lineup (off)") << tab;
    }

    // The manager's items need a manager and complete coaching staffs.
    montreal->manager = add_coach(database->coaches.count + 1, "Mona", "Renaud", montreal, COACH_ROLE_MANAGER)->id;
    page = open(TEAM_TAB_LINEUP_VS_LHP);
    // A manager alone adds nothing while complete coaching is off; the setting below is the second
    // condition.
    EXPECT_EQ(items_of(toolbar_menu(page, "ACTION")).size(), action.size());
    database->world->settings.complete_coaching = 1;
    page = open(TEAM_TAB_LINEUP_VS_LHP);
    std::vector<std::string> with_manager = items_of(toolbar_menu(page, "ACTION"));
    // Five more entries: a separator and the four requests to the manager.
    ASSERT_EQ(with_manager.size(), action.size() + 5);
    EXPECT_EQ(std::vector<std::string>(with_manager.end() - 5, with_manager.end()),
              (std::vector<std::string>{"--", "Ask manager for this depth chart & lineup versus LHP",
                                        "Ask manager for all depth charts & lineups",
                                        "Ask manager for lineup versus LHP", "Ask manager for all lineups"}));

    // Another user's team: the grids, but no menus and no editable box.
    denver->lineups[0][0] = {id(0), POSITION_CATCHER};
    // The chart needs a utility player here, because without one no frequency box would exist to
    // be found disabled. Montreal's players serve, as only their ids are stored.
    denver->depth_charts[0][POSITION_SHORTSTOP].backups[0] = {id(9), 2, 0};
    page = open(TEAM_TAB_LINEUP_VS_RHP, denver);
    EXPECT_EQ(toolbar_menu(page, "ACTION"), nullptr);
    EXPECT_EQ(toolbar_menu(page, "CLEAR"), nullptr);
    auto* position = dynamic_cast<WM_LIST_BOX*>(grids_of(page)[0]->get_cell_object(GRID_COLUMN{3}, GRID_ROW{1}));
    ASSERT_NE(position, nullptr);
    // The box is still built so that the position can be read, but it takes no input.
    EXPECT_FALSE(position->enabled);
    auto* starts = dynamic_cast<WM_LIST_BOX*>(grids_of(page)[1]->get_cell_object(GRID_COLUMN{3}, GRID_ROW{5}));
    ASSERT_NE(starts, nullptr);
    EXPECT_FALSE(starts->enabled);
    page = open(TEAM_TAB_LINEUP_OVERVIEW, denver);
    EXPECT_EQ(toolbar_menu(page, "ACTION"), nullptr);
    EXPECT_EQ(grids_of(page).size(), 4u);
}

TEST_F(TeamLineupsView, TheOverviewShowsFourLineupsAndItsOwnMenu)
{
    montreal->manager = add_coach(database->coaches.count + 1, "Mona", "Renaud", montreal, COACH_ROLE_MANAGER)->id;
    database->world->settings.complete_coaching = 1;
    TEAM_PAGE* page = open(TEAM_TAB_LINEUP_OVERVIEW);
    EXPECT_EQ(items_of(toolbar_menu(page, "ACTION")),
              (std::vector<std::string>{"Generate Depth Charts based on these Lineups",
                                        "--",
                                        "Ask Bench Coach for Lineup versus RHP",
                                        "Ask Bench Coach for Lineup versus LHP",
                                        "Ask Bench Coach for Lineup versus RHP + DH",
                                        "Ask Bench Coach for Lineup versus LHP + DH",
                                        "Ask Bench Coach for all Lineups",
                                        "Ask Bench Coach for all Depth Charts & Lineups",
                                        "--",
                                        "Ask Manager for Lineup versus RHP",
                                        "Ask Manager for Lineup versus LHP",
                                        "Ask Manager for Lineup versus RHP + DH",
                                        "Ask Manager for Lineup versus LHP + DH",
                                        "Ask Manager for all Lineups",
                                        "Ask Manager for all Depth Charts & Lineups",
                                        "--",
                                        "Clear Lineup versus RHP",
                                        "Clear Lineup versus LHP",
                                        "Clear Lineup versus RHP + DH",
                                        "Clear Lineup versus LHP + DH",
                                        "Clear all Lineups"}));
    const std::vector<WM_GRID*> grids = grids_of(page);
    ASSERT_EQ(grids.size(), 4u);
    EXPECT_EQ(rows_of(grids[0])[0], "#|B|Lineup versus RHP|POS");
    // Spot 8 of kind 0 holds a batter at the pitcher's position, which the box cannot select, so
    // it falls back to "-" while the player is still shown.
    EXPECT_EQ(rows_of(grids[0])[9], "9|L|Abel Isabelle|-") << "the pitcher's place is no box item";
    EXPECT_EQ(rows_of(grids[1])[1], "1|||") << "an empty lineup";
    EXPECT_EQ(rows_of(grids[2])[4], "4|L|Abel Isabelle|DH");
    // Lineup players of any kind are marked; chart-only players are not.
    EXPECT_EQ(batters[10]->lineup_mark, 0);
    // Batter 0 stands in lineups 0 and 2, whereas batter 10 appears only as a substitute on a
    // chart.
    EXPECT_EQ(batters[0]->lineup_mark, 1);
    auto* dh_box = dynamic_cast<WM_LIST_BOX*>(grids[2]->get_cell_object(GRID_COLUMN{3}, GRID_ROW{1}));
    ASSERT_NE(dh_box, nullptr);
    EXPECT_EQ(dh_box->popup->item_count, 10);
    // Group 2, first slot: 2 * 10 + 1. The overview numbers its boxes by lineup kind, so the same
    // slot in another grid has a different id.
    EXPECT_EQ(dh_box->code, 21);
    // Four lineups of nine spots; this view has no chart or bench cells.
    EXPECT_EQ(page->drop_cells.entries.size(), 36u);
}

// A user's hand: a player of the list dragged onto the open lineup spot, a
// position chosen in a box and a "Clear" item chosen, each with the mouse.
TEST_F(TeamLineupsView, TheMouseEditsTheTeamThroughDropBoxAndMenu)
{
    TEAM_PAGE* page = open(TEAM_TAB_LINEUP_VS_RHP_DH);
    const TEAM_DROP_CELL_ENTRY* open_spot = cell_at(page, DROP_CELL_LINEUP, 2, 8);
    ASSERT_NE(open_spot, nullptr);
    ASSERT_EQ(open_spot->player_id, 0);
    // The button is looked up in the player list, not in the bench grid, where the same player
    // stands as a pinch hitter.
    WM_BUTTON* bench_player = list_button_of(page->player_list, id(12));
    ASSERT_NE(bench_player, nullptr);
    drag(bench_player, open_spot->object);
    EXPECT_EQ(montreal->lineups[2][8].player_id, id(12));
    // The drop changes the team at once, but the grids follow only with the page's rebuild, so a
    // frame has to pass before they are read.
    WM_TEST_BENCH::frame();
    EXPECT_EQ(rows_of(grids_of(page)[0])[9], "9|L|Finn Mercier|2B") << "the rebuilt view shows him at his position";

    // Fetched after the rebuild, since the widgets of the earlier view are gone. Spot 8 is grid
    // row 9.
    auto* box = dynamic_cast<WM_LIST_BOX*>(grids_of(page)[0]->get_cell_object(GRID_COLUMN{3}, GRID_ROW{9}));
    ASSERT_NE(box, nullptr);
    click(box);
    WM_BUTTON* shortstop = nullptr;
    // The item is found by its text, so the test does not depend on the order of the positions in
    // the box.
    for (int32_t i = 0; i < box->popup->item_count; ++i)
        if (WM_BUTTON* item = box->popup->get_item(i))
            if (std::string(item->get_text()) == "SS")
                shortstop = item;
    ASSERT_NE(shortstop, nullptr);
    click(shortstop);
    EXPECT_EQ(montreal->lineups[2][8].position, POSITION_SHORTSTOP);
    // The choice asked for the page's rebuild: the menu is the new page's.
    WM_TEST_BENCH::frame();
    WM_TEST_BENCH::frame();

    WM_MENU* clear = toolbar_menu(page, "CLEAR");
    ASSERT_NE(clear, nullptr);
    click(clear);
    // The separator counts as an item: two "Clear all" entries are 0 and 1, the separator is 2,
    // and this kind's lineup is 3. The text is checked before the click, so a changed menu cannot
    // clear something else.
    WM_BUTTON* clear_lineup = clear->popup->get_item(3);
    ASSERT_NE(clear_lineup, nullptr);
    ASSERT_STREQ(clear_lineup->get_text(), "Clear Lineup versus RHP + DH");
    click(clear_lineup);
    for (const LINEUP_SPOT& spot : montreal->lineups[2])
        EXPECT_EQ(spot.player_id, 0);
    EXPECT_EQ(montreal->lineups[0][0].player_id, id(0)) << "another kind keeps its lineup";
    EXPECT_EQ(montreal->depth_charts[2][POSITION_DH].starter, id(8)) << "the chart stays";
}

// Each kind of cell hands the drag handler the place the team's operations
// take: a player of the list dropped there lands in that place.
TEST_F(TeamLineupsView, APlayerDroppedOnACellTakesItsPlace)
{
    // A player who stands in no lineup or chart, so finding his id in a place can only come from a
    // drop made here.
    PLAYER* extra = add_player(database->players.count + 1, "Ian", "Ouellet", montreal, 5);
    struct CASE {
        int32_t kind;
        int32_t row;
        int32_t column;
        // Points into the team's own data rather than into a page, so it stays good while the loop
        // opens one page after another.
        int32_t* landed;
        const char* why;
    };
    // On fielding rows the column is one ahead of the backup index, as column 0 is the starter:
    // column 2 is backups[1]. On the pinch hitter row there is no starter and column 2 is
    // backups[2]. The last case drops on a place batter 3 already holds, so it also covers
    // replacing someone.
    const CASE cases[] = {
        {DROP_CELL_LINEUP, 2, 8, &montreal->lineups[2][8].player_id, "the open ninth spot"},
        {DROP_CELL_DEPTH, POSITION_SHORTSTOP, 2, &montreal->depth_charts[2][POSITION_SHORTSTOP].backups[1].player_id,
         "the second utility place"},
        {DROP_CELL_DEPTH, POSITION_LEFT_FIELD, 3,
         &montreal->depth_charts[2][POSITION_LEFT_FIELD].backups[2].player_id, "the defensive substitute's place"},
        {DROP_CELL_DEPTH, POSITION_PINCH_HITTER, 2,
         &montreal->depth_charts[2][POSITION_PINCH_HITTER].backups[2].player_id, "the third pinch hitter"},
        {DROP_CELL_DEPTH, POSITION_THIRD_BASE, 0, &montreal->depth_charts[2][POSITION_THIRD_BASE].starter,
         "the depth starter"},
    };
    for (const CASE& c : cases) {
        // A fresh page for each case, because the previous drop changed the team and the cell
        // table must match it.
        TEAM_PAGE* page = open(TEAM_TAB_LINEUP_VS_RHP_DH);
        const TEAM_DROP_CELL_ENTRY* target = cell_at(page, c.kind, c.row, c.column);
        ASSERT_NE(target, nullptr) << c.why;
        // Calls the drop handler directly, without the mouse. The cast is needed because the table
        // keeps its widgets as const while the handler takes a mutable one.
        drop_on_team_page(page, nullptr, const_cast<WM_SCREEN_OBJECT*>(target->object), extra->id, 0);
        EXPECT_EQ(*c.landed, extra->id) << c.why;
    }
}

// Another user's team takes no drop: the box says so and nothing moves.
TEST_F(TeamLineupsView, ADropOnATeamTheUserCannotControlIsRefused)
{
    TEAM_PAGE* page = open(TEAM_TAB_LINEUP_VS_RHP_DH);
    // Control is taken away after the page was built, so its cells still exist. The refusal
    // therefore has to come from a check made at the time of the drop.
    manager->team_id = denver->team_id;
    const TEAM_DROP_CELL_ENTRY* open_spot = cell_at(page, DROP_CELL_LINEUP, 2, 8);
    ASSERT_NE(open_spot, nullptr);
    // Clears boxes left from before, so the final comparison sees only what this drop brought up.
    take_boxes();
    drop_on_team_page(page, nullptr, const_cast<WM_SCREEN_OBJECT*>(open_spot->object), id(12), 0);
    EXPECT_EQ(montreal->lineups[2][8].player_id, 0);
    EXPECT_EQ(take_boxes(), "Information|You are not allowed to control this team.");
}

// The chart grid ends 150 pixels and 40 per text-size step before the
// right edge; the lineup's fixed columns grow with the text size too.
TEST_F(TeamLineupsView, TheFixedWidthsFollowTheTextSize)
{
    const int32_t saved = gs_font_size_modifier;
    // Step 0 gives the plain widths, step 2 shows that they grow in proportion. The page is opened
    // inside the loop because it lays out its grids with the size in force when it is built.
    for (int32_t step : {0, 2}) {
        gs_font_size_modifier = step;
        TEAM_PAGE* page = open(TEAM_TAB_LINEUP_VS_RHP);
        const std::vector<WM_GRID*> grids = grids_of(page);
        ASSERT_EQ(grids.size(), 3u);
        const int32_t width = page->frame->get_content_width();
        const WM_SCREEN_OBJECT* holder = page->frame->content;
        // Edges are measured from the content's left side, so the page's place on the screen does
        // not matter. With a content width of 1200 the lineup ends at 1200 / 4 - 15 + 1 = 286 for
        // both steps.
        EXPECT_EQ(grids[0]->x + grids[0]->width - holder->x, width / 4 - 15 + 1) << step;
        // With the same 1200 the chart ends at 1051 for step 0 and at 971 for step 2.
        EXPECT_EQ(grids[1]->x + grids[1]->width - holder->x, width - 150 - 40 * step + 1) << step;
        const WM_GRID_ROW* head = grids[0]->rows[0];
        EXPECT_EQ(head->right[0] - head->left[0], head->right[1] - head->left[1]) << "\"#\" and \"B\" alike";
        EXPECT_GT(head->right[3] - head->left[3], head->right[0] - head->left[0]) << "POS is the wider";
    }
    // The text size is a global that other tests lay out their pages with, so it is put back.
    gs_font_size_modifier = saved;
}

}  // namespace
