// The team screen's depth-chart views on the skinned bench: the table of
// positions of one lineup kind (views 18-21) and the graphical depth chart
// (view 43) with its field picture, scout choice and chart chooser, driven
// with the mouse where a user would; and where the field's boxes stand.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/codes.h"
#include "model/staff/coach.h"
#include "model/team/team.h"
#include "pages/team/team_depth_field.h"
#include "pages/team/team_page.h"
#include "ui/app/app_settings.h"
#include "ui/app/team_screen_selections.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/framework/panel_frame.h"
#include "ui/panels/player_list_panel.h"
#include "ui/panels/player_selections.h"
#include "ui/panels/small_player_list_panel.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/grid.h"
#include "ui/wm/menu.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using content_page_test::CONTENT_PAGE_BENCH;
using wm_test::WM_TEST_BENCH;

// The field's boxes: sizes and corners for the picture sizes the view meets.
TEST(DepthFieldLayout, ThePictureKeepsItsShapeAndTheBoxesTheirPlaces)
{
    // A row holds the four arguments of depth_field_layout first and then the five results
    // expected from them; why is printed when a result differs.
    struct CASE {
        int32_t panel_width, panel_height, row_height, font_step;
        int32_t width, height, face, box_width, box_height;
        const char* why;
    };
    // The first row by hand: the side and height spaces leave a room of 600 x 500, exactly 1.2 :
    // 1. The face is 500 * 36 / 491 = 36.7, rounded to 37, and the box height 37 + 3 * 20 - 10 =
    // 87. In the second row the face would be 88 without its limit, and in the last one two font
    // steps add 2 * 20 to the width.
    const CASE cases[] = {
        {608, 528, 20, 0, 600, 500, 37, 180, 87, "exactly the field's shape"},
        {1448, 1228, 20, 0, 1440, 1200, 72, 180, 122, "a large screen: the face stops at 72"},
        {1008, 528, 20, 0, 600, 500, 37, 180, 87, "wider than 1.2 : 1: limited by the height"},
        {608, 1028, 20, 0, 600, 500, 37, 180, 87, "a tall narrow panel: limited by the width"},
        {608, 528, 24, 2, 600, 500, 37, 220, 99, "a larger text size widens and heightens the boxes"},
    };
    for (const CASE& c : cases) {
        const DEPTH_FIELD_LAYOUT layout = depth_field_layout(c.panel_width, c.panel_height, c.row_height, c.font_step);
        EXPECT_EQ(layout.width, c.width) << c.why;
        EXPECT_EQ(layout.height, c.height) << c.why;
        EXPECT_EQ(layout.face_size, c.face) << c.why;
        EXPECT_EQ(layout.box_width, c.box_width) << c.why;
        EXPECT_EQ(layout.box_height, c.box_height) << c.why;
    }
    // The catcher's place is 0.45 and 13/15 of a 600 x 500 picture, so left is 270 - (180 - 68) /
    // 2 = 214 and top is 433 - (87 - 6) / 2 = 393, where the half pixel of 81 / 2 is cut off.
    const DEPTH_FIELD_LAYOUT layout = depth_field_layout(608, 528, 20, 0);
    int32_t left = 0, top = 0;
    depth_field_box_corner(layout, DEPTH_FIELD_PLACE_TABLE[0], &left, &top);
    EXPECT_EQ(DEPTH_FIELD_PLACE_TABLE[0].position, POSITION_CATCHER);
    EXPECT_EQ(left, 214);
    EXPECT_EQ(top, 393);
}

// A tiny panel gives a face of 0 and boxes larger than the picture: every
// box is cut to the picture and stays inside it.
TEST(DepthFieldLayout, ATinyPanelKeepsEveryBoxInsideThePicture)
{
    // Sizes 0 and 5 leave no room, so the picture becomes 1 x 1. Size 30 leaves 22 x 2 and gives a
    // 2 x 2 picture; size 120 leaves 112 x 92 and gives 110 x 92, where the box is as wide as the
    // picture but 57 high.
    for (const int32_t size : {0, 5, 30, 120}) {
        const DEPTH_FIELD_LAYOUT layout = depth_field_layout(size, size, 20, 0);
        ASSERT_GE(layout.width, 1) << size;
        ASSERT_GE(layout.height, 1) << size;
        EXPECT_GE(layout.face_size, 0) << size;
        EXPECT_GE(layout.box_width, 1) << size;
        EXPECT_GE(layout.box_height, 1) << size;
        for (const DEPTH_FIELD_PLACE& place : DEPTH_FIELD_PLACE_TABLE) {
            // Both start at -1, so a corner that was not written fails the checks against 0.
            int32_t left = -1, top = -1;
            depth_field_box_corner(layout, place, &left, &top);
            EXPECT_GE(left, 0) << size << " " << place.label;
            EXPECT_GE(top, 0) << size << " " << place.label;
            EXPECT_LE(left + layout.box_width, layout.width) << size << " " << place.label;
            EXPECT_LE(top + layout.box_height, layout.height) << size << " " << place.label;
        }
    }
}

// A batter that SetUp adds to the club; his index in ROSTER is the number that id() and batters
// take.
struct ROSTER_ENTRY {
    const char* first;
    const char* last;
    uint8_t position;
};
// The first eight entries have the position codes 2 to 9 in order, so SetUp can pair them with the
// positions from the catcher on. Entries 8 to 13 serve as DH, substitutes, pinch hitters and pinch
// runner. Keep the order, because the tests name players by index.
constexpr ROSTER_ENTRY ROSTER[] = {
    {"Hugo", "Arsenault", 2}, {"Liam", "Boucher", 3},   {"Noah", "Caron", 4},     {"Omar", "Dufresne", 5},
    {"Ravi", "Emond", 6},     {"Theo", "Fortin", 7},    {"Yves", "Gagnon", 8},    {"Zack", "Hebert", 9},
    {"Abel", "Isabelle", 3},  {"Cole", "Jolicoeur", 6}, {"Dale", "Kirouac", 8},   {"Eric", "Lapointe", 2},
    {"Finn", "Mercier", 4},   {"Gus", "Nadeau", 7},
};
constexpr int32_t ROSTER_SIZE = int32_t(sizeof(ROSTER) / sizeof(ROSTER[0]));

// Gives one club a roster and depth charts of two kinds, opens its team page on the bench and
// finds widgets there by caption, by player or by chart cell. It changes globals, which TearDown
// puts back so that other tests do not see them.
class TeamDepthChartViews : public CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        CONTENT_PAGE_BENCH::SetUp();
        database->is_open = 1;
        // The old values must be read before anything below overwrites them.
        saved_selections = team_screen_selections;
        saved_list_settings = player_list_state().list_settings;
        saved_scout = shown_scout;
        // -1 stands for the agency, so a test starts with no coach chosen.
        shown_scout = -1;
        current_league_id = 1;
        register_team_pages();
        manager = add_manager("Dana", "Whitley", montreal, 0, 0);
        database->active_human_manager = manager;
        director = add_coach(database->coaches.count + 1, "Marc", "Roy", montreal, 0);
        // Makes director the club's own head scout, whom the scout menu then offers. The stranger
        // below belongs to another club and serves as the choice that must be refused.
        montreal->head_scout = director->id;
        stranger = add_coach(database->coaches.count + 1, "Olga", "Price", denver, 0);
        for (int32_t i = 0; i < ROSTER_SIZE; ++i) {
            PLAYER* player = add_player(database->players.count + 1, ROSTER[i].first, ROSTER[i].last, montreal,
                                        ROSTER[i].position);
            // The player goes into the first free slot of each of the three lists. A free slot
            // holds 0; without the break he would fill every free slot that is left.
            for (int32_t list : {ROSTER_ALL, ROSTER_ACTIVE, ROSTER_40_MAN})
                for (int32_t& slot : montreal->rosters.edit(list))
                    if (slot == 0) {
                        slot = player->id;
                        break;
                    }
            batters.push_back(player);
        }
        // Kind 2 (with the DH): starters everywhere, a utility player at
        // short (every 3rd game), a third and a fourth substitute at
        // second, two pinch hitters and a pinch runner. Kind 1 only a
        // catcher.
        DEPTH_CHART_ENTRY* chart = montreal->depth_charts[2];
        // The distance from POSITION_CATCHER is the index in ROSTER: the catcher is entry 0 and
        // the right fielder entry 7.
        for (int32_t position = POSITION_CATCHER; position <= POSITION_RIGHT_FIELD; ++position)
            chart[position].starter = id(position - POSITION_CATCHER);
        chart[POSITION_DH].starter = id(8);
        // The braces begin with the player's id and his starts code. The table shows code 3 as
        // every 3rd game, 0 as never and 20 as every 20th.
        chart[POSITION_SHORTSTOP].backups[0] = {id(9), 3, 0};
        // backups counts from 0, so [2] and [3] are the third and fourth substitutes. The first
        // two stay empty, and the table test sees that such a gap keeps its columns.
        chart[POSITION_SECOND_BASE].backups[2] = {id(10), 0, 0};
        chart[POSITION_SECOND_BASE].backups[3] = {id(11), 20, 0};
        chart[POSITION_PINCH_HITTER].backups[0] = {id(11), 0, 0};
        chart[POSITION_PINCH_HITTER].backups[1] = {id(12), 0, 0};
        chart[POSITION_PINCH_RUNNER].backups[0] = {id(13), 0, 0};
        // Entry 11 starts for kind 1 but is a mere substitute and pinch hitter in kind 2, which
        // lets the tests tell the two charts apart.
        montreal->depth_charts[1][POSITION_CATCHER].starter = id(11);
    }
    void TearDown() override
    {
        team_screen_selections = saved_selections;
        player_list_state().list_settings = saved_list_settings;
        // This flag is cleared, not restored; SetUp keeps no old value of it.
        player_list_state().keep_list_settings = 0;
        shown_scout = saved_scout;
        CONTENT_PAGE_BENCH::TearDown();
    }
    // Ids are dealt from the database's player count when SetUp runs, so tests ask by ROSTER index
    // and need no fixed ids.
    int32_t id(int32_t index) const { return batters[size_t(index)]->id; }
    // Shows a new page of the club and runs one frame. For the table views the kind follows from
    // the tab, the first table tab plus the kind; chart_kind is for the graphical view.
    TEAM_PAGE* open(int32_t tab, int32_t chart_kind = 0)
    {
        auto* page = new TEAM_PAGE(montreal->team_id, tab, 0);
        // Set before show(), so that the kind is in place when the page first appears.
        page->depth_chart_lineup_kind = chart_kind;
        show(page);
        WM_TEST_BENCH::frame();
        return page;
    }
    // Returns the object as a menu if its caption begins with caption_start, else null. The start
    // is enough because some captions end in the current choice, as in "Scouted by: Marc Roy".
    // rfind with position 0 looks at the start of the text and nowhere else.
    static WM_MENU* menu_of(WM_SCREEN_OBJECT* object, const std::string& caption_start)
    {
        auto* menu = dynamic_cast<WM_MENU*>(object);
        return menu && std::string(menu->get_text()).rfind(caption_start, 0) == 0 ? menu : nullptr;
    }
    // The first match in one of the frame's object lists. Null is a useful answer too: a test uses
    // it to check that a menu is absent.
    static WM_MENU* menu_in(const std::vector<WM_SCREEN_OBJECT*>& objects, const std::string& caption_start)
    {
        for (WM_SCREEN_OBJECT* object : objects)
            if (WM_MENU* menu = menu_of(object, caption_start))
                return menu;
        return nullptr;
    }
    // A menu among the children of the frame's content or theirs.
    static WM_MENU* content_menu(const TEAM_PAGE* page, const std::string& caption_start)
    {
        const WM_SCREEN_OBJECT* content = page->frame->content;
        for (int32_t i = 0; i < content->children.count(); ++i) {
            WM_SCREEN_OBJECT* child = content->children.at(i);
            for (int32_t j = 0; j < child->children.count(); ++j)
                if (WM_MENU* menu = menu_of(child->children.at(j), caption_start))
                    return menu;
        }
        return nullptr;
    }
    // The popup's captions from top to bottom, with "--" for an entry that has no button, so that
    // separators count in a comparison. A null menu gives an empty list.
    static std::vector<std::string> items_of(const WM_MENU* menu)
    {
        std::vector<std::string> items;
        for (int32_t i = 0; menu && i < menu->popup->item_count; ++i) {
            const WM_BUTTON* item = menu->popup->get_item(i);
            items.push_back(item ? item->get_text() : "--");
        }
        return items;
    }
    // Unlike menu_of this needs the whole caption. Entries without a button are passed over; a
    // null menu or an unknown caption gives null.
    static WM_BUTTON* item_named(const WM_MENU* menu, const std::string& text)
    {
        for (int32_t i = 0; menu && i < menu->popup->item_count; ++i)
            if (WM_BUTTON* item = menu->popup->get_item(i))
                if (text == item->get_text())
                    return item;
        return nullptr;
    }
    // Presses and releases the left button over the widget's middle. A frame runs after each step,
    // so that move, press and release are handled one by one, and one more follows the release.
    // The object must not be null.
    static void click(const WM_SCREEN_OBJECT* object)
    {
        WM_TEST_BENCH::move_mouse(object->x + object->width / 2, object->y + object->height / 2);
        WM_TEST_BENCH::frame();
        WM_TEST_BENCH::button(SDL_BUTTON_LEFT, true);
        WM_TEST_BENCH::frame();
        WM_TEST_BENCH::button(SDL_BUTTON_LEFT, false);
        WM_TEST_BENCH::frame();
        WM_TEST_BENCH::frame();
    }
    // Carries the pressed button from the middle of one widget to the middle of the other. Both
    // points are worked out before the press, so neither widget is read again if the page changes
    // during the drag.
    static void drag(const WM_SCREEN_OBJECT* from, const WM_SCREEN_OBJECT* to)
    {
        const int32_t x0 = from->x + from->width / 2, y0 = from->y + from->height / 2;
        const int32_t x1 = to->x + to->width / 2, y1 = to->y + to->height / 2;
        WM_TEST_BENCH::move_mouse(x0, y0);
        WM_TEST_BENCH::frame();
        WM_TEST_BENCH::button(SDL_BUTTON_LEFT, true);
        WM_TEST_BENCH::frame();
        // Eight moves with a frame each make a path and not a single jump. Multiplying before
        // dividing puts the last move exactly on the target: over 100 pixels the stops are 12, 25,
        // 37, 50, 62, 75, 87 and 100.
        for (int32_t k = 1; k <= 8; ++k) {
            WM_TEST_BENCH::move_mouse(x0 + (x1 - x0) * k / 8, y0 + (y1 - y0) * k / 8);
            WM_TEST_BENCH::frame();
        }
        WM_TEST_BENCH::button(SDL_BUTTON_LEFT, false);
        WM_TEST_BENCH::frame();
        WM_TEST_BENCH::frame();
    }
    // Searches depth first for the button that drags this player. The id alone is not enough: the
    // button must have a drag callback as well. A null holder, or a player who is not listed,
    // gives null.
    static WM_BUTTON* drag_source_of(const WM_SCREEN_OBJECT* holder, int32_t player_id)
    {
        for (int32_t i = 0; holder && i < holder->children.count(); ++i) {
            WM_SCREEN_OBJECT* child = holder->children.at(i);
            if (auto* button = dynamic_cast<WM_BUTTON*>(child))
                if (button->drag_callback && button->drag_value1 == player_id)
                    return button;
            if (WM_BUTTON* found = drag_source_of(child, player_id))
                return found;
            // A grid is also asked cell by cell. The count is taken from each row, because rows of
            // one grid may have different numbers of cells.
            if (auto* grid = dynamic_cast<WM_GRID*>(child))
                for (int32_t r = 0; r < grid->row_count; ++r)
                    for (int32_t c = 0; c < grid->rows[r]->cell_count; ++c)
                        if (auto* button =
                                dynamic_cast<WM_BUTTON*>(grid->get_cell_object(GRID_COLUMN{c}, GRID_ROW{r})))
                            if (button->drag_callback && button->drag_value1 == player_id)
                                return button;
        }
        return nullptr;
    }
    // Here row is a position code and column counts players: 0 is the starter, 1 and up the
    // substitutes. The kind is compared too, so a drop cell of another kind with the same numbers
    // does not match. The pointer leads into the page's own list, so fetch it again once the page
    // has changed.
    const TEAM_DROP_CELL_ENTRY* cell_at(const TEAM_PAGE* page, int32_t row, int32_t column) const
    {
        for (const TEAM_DROP_CELL_ENTRY& entry : page->drop_cells.entries)
            if (entry.cell.kind == DROP_CELL_DEPTH && entry.cell.row == row && entry.cell.column == column)
                return &entry;
        return nullptr;
    }
    // The cell `offset` columns right of the object's cell, in whichever
    // grid under the holder holds it.
    static WM_SCREEN_OBJECT* beside(const WM_SCREEN_OBJECT* holder, const WM_SCREEN_OBJECT* object, int32_t offset)
    {
        // The tests use offset 1 to get from a substitute to the starts box on his right. The
        // offset is not compared with the row's cell count, so it must stay within the row.
        for (int32_t i = 0; holder && i < holder->children.count(); ++i) {
            WM_SCREEN_OBJECT* child = holder->children.at(i);
            if (auto* grid = dynamic_cast<WM_GRID*>(child))
                for (int32_t r = 0; r < grid->row_count; ++r)
                    for (int32_t c = 0; c < grid->rows[r]->cell_count; ++c)
                        if (grid->get_cell_object(GRID_COLUMN{c}, GRID_ROW{r}) == object)
                            return grid->get_cell_object(GRID_COLUMN{c + offset}, GRID_ROW{r});
            if (WM_SCREEN_OBJECT* found = beside(child, object, offset))
                return found;
        }
        return nullptr;
    }
    // Takes the last grid directly under the content, since the loop does not stop at the first;
    // null if there is none.
    static WM_GRID* table_of(const TEAM_PAGE* page)
    {
        WM_GRID* found = nullptr;
        for (int32_t i = 0; i < page->frame->content->children.count(); ++i)
            if (auto* grid = dynamic_cast<WM_GRID*>(page->frame->content->children.at(i)))
                found = grid;
        return found;
    }

    TEAM_SCREEN_SELECTIONS saved_selections;
    PLAYER_LIST_SETTINGS saved_list_settings;
    int32_t saved_scout = 0;
    HUMAN_MANAGER* manager = nullptr;
    COACH* director = nullptr;
    COACH* stranger = nullptr;
    // In ROSTER order, so batters[n] was made from ROSTER[n].
    std::vector<PLAYER*> batters;
};

// The table shows every position of the kind with its starter and four
// substitutes; the DH row only with the designated hitter.
TEST_F(TeamDepthChartViews, TheTableListsThePositionsOfTheKind)
{
    TEAM_PAGE* page = open(TEAM_TAB_DEPTH_CHART_FIRST + 2);
    WM_GRID* table = table_of(page);
    ASSERT_NE(table, nullptr);
    const std::vector<std::string> rows = rows_of(table);
    ASSERT_EQ(rows.size(), 10u) << "a header, C to RF and the DH";
    EXPECT_EQ(rows[0], "Position|Starter|Substitute 1|Starts|Substitute 2|Starts|Substitute 3|Starts|Substitute "
                       "4|Starts");
    // rows_of puts "|" between the cells. Position, starter and four pairs of substitute and
    // starts make ten cells, so a row with just a starter ends in eight empty ones.
    EXPECT_EQ(rows[1], "Catcher |Hugo Arsenault||||||||");
    // The last readout is cut to its column.
    EXPECT_EQ(rows[3].rfind("Second Base |Noah Caron|||||Dale Kirouac|Never|Eric Lapointe|Ev. 20th", 0), 0u)
        << rows[3];
    EXPECT_EQ(rows[5], "Shortstop |Ravi Emond|Cole Jolicoeur|Ev. 3rd Game||||||");
    EXPECT_EQ(rows[9], "Designated Hitter |Abel Isabelle||||||||");
    EXPECT_EQ(rows_of(table_of(open(TEAM_TAB_DEPTH_CHART_FIRST))).size(), 9u) << "kind 0 has no DH row";

    // The cells the drag handler reads: the starter and four substitutes
    // of each row.
    page = open(TEAM_TAB_DEPTH_CHART_FIRST + 2);
    for (int32_t column : {0, 1, 2, 3, 4})
        EXPECT_NE(cell_at(page, POSITION_SECOND_BASE, column), nullptr) << column;
    // The drop cells count five players to a row although the grid has ten columns. Column 3 is
    // therefore the third substitute, backups[2], and not a starts column.
    EXPECT_EQ(cell_at(page, POSITION_SECOND_BASE, 5), nullptr);
    EXPECT_EQ(cell_at(page, POSITION_SECOND_BASE, 3)->player_id, id(10));
}

// A frequency chosen for the third substitute lands in that substitute's
// slot of the shown kind; a bench player dragged onto an empty cell takes
// that place.
TEST_F(TeamDepthChartViews, TheMouseEditsTheShownChart)
{
    TEAM_PAGE* page = open(TEAM_TAB_DEPTH_CHART_FIRST + 2);
    // Row 3 is second base, below the header, the catcher and first base. Grid column 7 is the
    // third substitute's starts box: position is 0, starter 1, and the pairs begin at 2, 4, 6 and
    // 8.
    auto* box = dynamic_cast<WM_LIST_BOX*>(table_of(page)->get_cell_object(GRID_COLUMN{7}, GRID_ROW{3}));
    ASSERT_NE(box, nullptr);
    click(box);
    // Searched here because item_named takes a menu and this popup belongs to a list box.
    WM_BUTTON* fifth = nullptr;
    for (int32_t i = 0; i < box->popup->item_count; ++i)
        if (WM_BUTTON* item = box->popup->get_item(i))
            if (std::string(item->get_text()) == "Ev. 5th Game")
                fifth = item;
    ASSERT_NE(fifth, nullptr);
    click(fifth);
    // Slots 6 and 8 are the starts codes of the third and fourth substitutes. The third goes from
    // 0 to the chosen 5.
    EXPECT_EQ(montreal->get_depth_chart_slot(2, POSITION_SECOND_BASE, 6), 5);
    EXPECT_EQ(montreal->get_depth_chart_slot(2, POSITION_SECOND_BASE, 8), 20) << "the fourth keeps his";
    WM_TEST_BENCH::frame();
    WM_TEST_BENCH::frame();

    page = open(TEAM_TAB_DEPTH_CHART_FIRST + 2);
    const TEAM_DROP_CELL_ENTRY* open_place = cell_at(page, POSITION_LEFT_FIELD, 1);
    ASSERT_NE(open_place, nullptr);
    ASSERT_EQ(open_place->player_id, 0);
    // Entry 12 is a pinch hitter in this chart and has no fielding position yet, so the drop gives
    // him his first one.
    WM_BUTTON* bench_player = drag_source_of(page->player_list, id(12));
    ASSERT_NE(bench_player, nullptr);
    drag(bench_player, open_place->object);
    EXPECT_EQ(montreal->depth_charts[2][POSITION_LEFT_FIELD].backups[0].player_id, id(12));
    EXPECT_EQ(montreal->depth_charts[0][POSITION_LEFT_FIELD].backups[0].player_id, 0) << "another kind stays";
    WM_TEST_BENCH::frame();

    // The last column's fourth substitute takes a drop as the others do.
    page = open(TEAM_TAB_DEPTH_CHART_FIRST + 2);
    const TEAM_DROP_CELL_ENTRY* fourth = cell_at(page, POSITION_LEFT_FIELD, 4);
    ASSERT_NE(fourth, nullptr);
    ASSERT_EQ(fourth->player_id, 0);
    // The same player is dragged a second time, so this drop has to empty the place he took with
    // the first one.
    bench_player = drag_source_of(page->player_list, id(12));
    ASSERT_NE(bench_player, nullptr);
    drag(bench_player, fourth->object);
    EXPECT_EQ(montreal->depth_charts[2][POSITION_LEFT_FIELD].backups[3].player_id, id(12));
    EXPECT_EQ(montreal->depth_charts[2][POSITION_LEFT_FIELD].backups[0].player_id, 0) << "moved, not copied";
    WM_TEST_BENCH::frame();

    page = open(TEAM_TAB_DEPTH_CHART_FIRST + 2);
    WM_MENU* action = menu_in(page->frame->toolbar_objects, "ACTION");
    ASSERT_NE(action, nullptr);
    click(action);
    WM_BUTTON* clear = item_named(action, "Clear Depth Chart versus RHP + DH");
    ASSERT_NE(clear, nullptr);
    click(clear);
    // Only the starters are read back here; the substitutes' slots are not checked.
    for (int32_t position = POSITION_CATCHER; position <= POSITION_DH; ++position)
        EXPECT_EQ(montreal->depth_charts[2][position].starter, 0) << position;
    EXPECT_EQ(montreal->depth_charts[1][POSITION_CATCHER].starter, id(11)) << "another kind keeps its chart";
}

// The field shows a box for each position of the kind; the utility players'
// boxes say "If tired" for code 1.
TEST_F(TeamDepthChartViews, TheFieldShowsTheKindsBoxes)
{
    // Replaces the 3 from SetUp, and has to happen before the pages below are opened.
    montreal->depth_charts[2][POSITION_SHORTSTOP].backups[0].starts = 1;
    for (const int32_t kind : {0, 2}) {
        TEAM_PAGE* page = open(TEAM_TAB_GRAPHICAL_DEPTH_CHART, kind);
        ASSERT_NE(page->small_list_panel, nullptr);
        EXPECT_EQ(page->small_list_panel->settings->kind, SMALL_LIST_FIXED_ACTIVE);
        // One check covers both kinds: the DH cell must exist for kind 2 and be missing for kind
        // 0.
        EXPECT_EQ(cell_at(page, POSITION_DH, 0) != nullptr, kind == 2) << kind;
        // The field is checked for the starter and the first three substitutes of each position;
        // the table view also has a fourth.
        for (int32_t position = POSITION_CATCHER; position <= POSITION_RIGHT_FIELD; ++position)
            for (int32_t slot : {0, 1, 2, 3})
                EXPECT_NE(cell_at(page, position, slot), nullptr) << kind << " " << position << " " << slot;
        for (int32_t bench : {POSITION_PINCH_HITTER, POSITION_PINCH_RUNNER})
            for (int32_t slot : {0, 1, 2, 3})
                EXPECT_NE(cell_at(page, bench, slot), nullptr) << kind << " " << bench << " " << slot;
    }
    TEAM_PAGE* page = open(TEAM_TAB_GRAPHICAL_DEPTH_CHART, 2);
    const TEAM_DROP_CELL_ENTRY* utility = cell_at(page, POSITION_SHORTSTOP, 1);
    ASSERT_NE(utility, nullptr);
    EXPECT_EQ(utility->player_id, id(9));
    const auto* starts = dynamic_cast<const WM_LIST_BOX*>(beside(page->frame->content, utility->object, 1));
    ASSERT_NE(starts, nullptr);
    EXPECT_STREQ(starts->get_text(), "If tired");
}

// The roster beside the field marks the starters of the chart shown.
TEST_F(TeamDepthChartViews, TheRosterMarksTheShownChartsStarters)
{
    // The marks expected on the starting catchers of kind 2 (entry 0) and kind 1 (entry 11) while
    // the chart of this kind is shown.
    struct CASE {
        int32_t kind;
        uint8_t kind_2_catcher, kind_1_catcher;
    };
    // The mark is kept on the player, so it must be read before the next page is opened. The
    // second case also shows that entry 11 loses the mark he got in the first, although kind 2
    // lists him as a substitute: being in the chart is not enough.
    for (const CASE& c : {CASE{TEAM_LINEUP_VS_LHP, 0, 1}, CASE{TEAM_LINEUP_VS_RHP_DH, 1, 0}}) {
        open(TEAM_TAB_GRAPHICAL_DEPTH_CHART, c.kind);
        EXPECT_EQ(batters[0]->lineup_mark, c.kind_2_catcher) << c.kind;
        EXPECT_EQ(batters[11]->lineup_mark, c.kind_1_catcher) << c.kind;
    }
}

// Choosing "Versus LHP" on the field shows kind 1's chart, and a drop there
// changes kind 1's chart alone.
TEST_F(TeamDepthChartViews, TheChosenChartTakesTheDrop)
{
    TEAM_PAGE* page = open(TEAM_TAB_GRAPHICAL_DEPTH_CHART, 0);
    WM_MENU* chooser = content_menu(page, "Selected Depth Chart: ");
    ASSERT_NE(chooser, nullptr);
    EXPECT_STREQ(chooser->get_text(), "Selected Depth Chart: versus RHP");
    click(chooser);
    WM_BUTTON* lhp = item_named(chooser, "Versus LHP");
    ASSERT_NE(lhp, nullptr);
    click(lhp);
    WM_TEST_BENCH::frame();
    WM_TEST_BENCH::frame();
    // The page object opened above has changed its own kind; the test opens no second page.
    ASSERT_EQ(page->depth_chart_lineup_kind, TEAM_LINEUP_VS_LHP);
    ASSERT_EQ(cell_at(page, POSITION_CATCHER, 0)->player_id, id(11)) << "kind 1's catcher shows";

    // Copies, not references, so that they still hold the state from before the drop when the
    // other kinds are compared.
    const DEPTH_CHART_ENTRY before[4] = {montreal->depth_charts[0][POSITION_FIRST_BASE],
                                         montreal->depth_charts[1][POSITION_FIRST_BASE],
                                         montreal->depth_charts[2][POSITION_FIRST_BASE],
                                         montreal->depth_charts[3][POSITION_FIRST_BASE]};
    const TEAM_DROP_CELL_ENTRY* first_base = cell_at(page, POSITION_FIRST_BASE, 0);
    ASSERT_NE(first_base, nullptr);
    // The drag starts in the small list beside the field; in the table view it starts in
    // player_list.
    WM_BUTTON* listed = drag_source_of(page->small_list_panel, id(12));
    ASSERT_NE(listed, nullptr);
    drag(listed, first_base->object);
    EXPECT_EQ(montreal->depth_charts[1][POSITION_FIRST_BASE].starter, id(12));
    for (int32_t kind : {0, 2, 3})
        EXPECT_EQ(montreal->depth_charts[kind][POSITION_FIRST_BASE].starter, before[kind].starter) << kind;
}

// "Scouted by: " offers the agency and the user's scouting director;
// choosing the director shows his ratings; a coach of another club is
// refused.
TEST_F(TeamDepthChartViews, TheScoutMenuChoosesWhoseRatingsShow)
{
    TEAM_PAGE* page = open(TEAM_TAB_GRAPHICAL_DEPTH_CHART);
    WM_MENU* scouts = menu_in(page->frame->header_objects, "Scouted by: ");
    ASSERT_NE(scouts, nullptr);
    EXPECT_STREQ(scouts->get_text(), "Scouted by: BREKKA");
    EXPECT_EQ(items_of(scouts), (std::vector<std::string>{"BREKKA", "--", "Marc Roy (Scouting Director)"}));
    EXPECT_EQ(page->small_list_panel->scout, -1);
    click(scouts);
    click(item_named(scouts, "Marc Roy (Scouting Director)"));
    WM_TEST_BENCH::frame();
    WM_TEST_BENCH::frame();
    EXPECT_EQ(shown_scout, director->id);
    ASSERT_NE(page->small_list_panel, nullptr);
    EXPECT_EQ(page->small_list_panel->scout, director->id) << "the roster shows the director's ratings";
    // The menu is looked up again, because the earlier pointer may belong to a header that has
    // since been built anew.
    EXPECT_STREQ(menu_in(page->frame->header_objects, "Scouted by: ")->get_text(), "Scouted by: Marc Roy");

    struct CASE {
        int32_t value;
        int32_t shown;
        const char* why;
    };
    // The order matters: the two refused values come first and must leave the director in place,
    // then -1 is accepted. With -1 in front, a refusal could not be told from a fall back to the
    // agency.
    const CASE cases[] = {
        {stranger->id, director->id, "another club's coach"},
        {12345, director->id, "an id that names no coach"},
        {-1, -1, "the agency"},
    };
    for (const CASE& c : cases) {
        // Sent to the page directly, because the menu does not offer the refused values and the
        // mouse could not choose them.
        page->handle_page(nullptr, TEAM_CODE_SHOWN_SCOUT, c.value);
        EXPECT_EQ(shown_scout, c.shown) << c.why;
    }
    // A commissioner may look through any club's scout.
    manager->set_commissioner_mode(true);
    // Stops here if the mode did not take, since the check below would then fail for a reason that
    // has nothing to do with scouts.
    ASSERT_TRUE(manager->is_commissioner());
    page->handle_page(nullptr, TEAM_CODE_SHOWN_SCOUT, stranger->id);
    EXPECT_EQ(shown_scout, stranger->id);
    manager->set_commissioner_mode(false);
}

// Another user's team: no "Action" menu, disabled boxes; the owner gets the
// depth-chart list of items.
TEST_F(TeamDepthChartViews, OnlyAControllerGetsTheMenusAndBoxes)
{
    // The cast gives both elements of the braced list one type, which the range-for needs.
    for (const int32_t tab : {TEAM_TAB_DEPTH_CHART_FIRST + 2, int32_t(TEAM_TAB_GRAPHICAL_DEPTH_CHART)}) {
        // Set again in each round, because the second half leaves the manager with the other club.
        // The page is the same club's both times; only the manager's team changes.
        manager->team_id = montreal->team_id;
        TEAM_PAGE* page = open(tab, 2);
        EXPECT_EQ(items_of(menu_in(page->frame->toolbar_objects, "ACTION")),
                  (std::vector<std::string>{"Ask Bench Coach for Depth Chart versus RHP + DH",
                                            "Ask Bench Coach for all Depth Charts", "--",
                                            "Clear Depth Chart versus RHP + DH", "Clear all Depth Charts"}))
            << tab;
        manager->team_id = denver->team_id;
        page = open(tab, 2);
        EXPECT_EQ(menu_in(page->frame->toolbar_objects, "ACTION"), nullptr) << tab;
        // The drop cells exist for a mere viewer too, so the same lookup works; the difference is
        // in the box's enabled flag.
        const TEAM_DROP_CELL_ENTRY* utility = cell_at(page, POSITION_SHORTSTOP, 1);
        ASSERT_NE(utility, nullptr);
        const auto* box = dynamic_cast<const WM_LIST_BOX*>(beside(page->frame->content, utility->object, 1));
        ASSERT_NE(box, nullptr) << tab;
        EXPECT_FALSE(box->enabled) << tab;
    }
}

}  // namespace
