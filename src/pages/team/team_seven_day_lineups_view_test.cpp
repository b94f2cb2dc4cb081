// The team screen's 7-day lineups on the skinned bench: a small league on a
// Friday with a week of games at home, away, in a designated-hitter park
// and against a club whose starter is unknown; the week's dates and hands as
// the columns show them, a pitcher dragged onto a day's starter cell with
// the mouse, and what a user without control may still do.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/codes.h"
#include "model/league/league.h"
#include "model/season/scheduled_game.h"
#include "model/staff/coach.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "pages/team/team_page.h"
#include "ui/app/team_screen_selections.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/framework/panel_frame.h"
#include "ui/panels/player_list_panel.h"
#include "ui/panels/player_selections.h"
#include "ui/panels/small_player_list_panel.h"
#include "ui/wm/button.h"
#include "ui/wm/grid.h"
#include "ui/wm/menu.h"
#include "ui/wm/script.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using content_page_test::CONTENT_PAGE_BENCH;
using wm_test::WM_TEST_BENCH;

struct ROSTER_ENTRY {
    const char* first;
    const char* last;
    uint8_t position;
    uint8_t throws;
};
// The tests rely on this order. Entries 0 to 7 play positions 2 to 9, so lineup spot i can take
// position i + 2; entry 8 is a second man for position 3; entries 9 and 10 are the pitchers, one
// left-handed and one right-handed.
constexpr ROSTER_ENTRY ROSTER[] = {
    {"Hugo", "Arsenault", 2, THROWS_RIGHT}, {"Liam", "Boucher", 3, THROWS_RIGHT}, {"Noah", "Caron", 4, THROWS_RIGHT},
    {"Omar", "Dufresne", 5, THROWS_RIGHT},  {"Ravi", "Emond", 6, THROWS_RIGHT},   {"Theo", "Fortin", 7, THROWS_LEFT},
    {"Yves", "Gagnon", 8, THROWS_RIGHT},    {"Zack", "Hebert", 9, THROWS_RIGHT},  {"Abel", "Isabelle", 3, THROWS_LEFT},
    {"Cole", "Jolicoeur", 1, THROWS_LEFT},  {"Dale", "Kirouac", 1, THROWS_RIGHT},
};
constexpr int32_t ROSTER_SIZE = int32_t(sizeof(ROSTER) / sizeof(ROSTER[0]));
constexpr int32_t FRIDAY = 5;    // day index, 0 Sunday
constexpr int32_t SATURDAY = 6;
constexpr int32_t SUNDAY = 0;
constexpr int32_t MONDAY = 1;

// Sets up a league in which each game day differs in what its column has to show. The user manages
// montreal; quebec plays in the sub-league with the designated hitter and has a rotation, halifax
// has neither. Globals that the page reads or changes are saved before each test and put back
// after it.
class TeamSevenDayLineupsView : public CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        CONTENT_PAGE_BENCH::SetUp();
        database->is_open = 1;
        // These are globals shared by all tests in the program, so their values are kept here for
        // TearDown.
        saved_selections = team_screen_selections;
        saved_scout = shown_scout;
        shown_scout = -1;
        current_league_id = 1;
        register_team_pages();
        // The arguments are month, year and day, in that order. The expected dates, game days and
        // column indexes below all hang on this Friday.
        database->world->current_date.set_date(7, 2014, 4);  // a Friday
        LEAGUE* league = database->world->get_league(1);
        // The id is the count before the add, so with an empty list the league without the
        // designated hitter becomes 0 and the one with him 1, the id quebec is given below.
        for (const bool dh : {false, true}) {
            auto* sub_league = new SUB_LEAGUE;
            sub_league->id = league->sub_leagues.count;
            sub_league->designated_hitter = dh ? 1 : 0;
            league->sub_leagues.add(sub_league);
        }
        quebec = add_team("Quebec", "Harfangs", 1);
        quebec->sub_league_id = 1;
        halifax = add_team("Halifax", "Gulls", 1);
        // This manager controls montreal, which is what makes the page's commands work; the last
        // test swaps him for another club's manager.
        manager = add_manager("Dana", "Whitley", montreal, 0, 0);
        database->active_human_manager = manager;
        for (int32_t i = 0; i < ROSTER_SIZE; ++i) {
            PLAYER* player = add_player(database->players.count + 1, ROSTER[i].first, ROSTER[i].last, montreal,
                                        ROSTER[i].position);
            player->throws = ROSTER[i].throws;
            player->bats = ROSTER[i].throws;
            // Puts the player in the first free slot, marked by 0, of each of the three lists. The
            // break leaves only the slot loop, so he enters every list once.
            for (int32_t list : {ROSTER_ALL, ROSTER_ACTIVE, ROSTER_40_MAN})
                for (int32_t& slot : montreal->rosters.edit(list))
                    if (slot == 0) {
                        slot = player->id;
                        break;
                    }
            // Keeps roster[i] in step with ROSTER[i], which the tests use to pick players by
            // index.
            roster.push_back(player);
        }
        // Quebec's strict rotation: a left-hander today, a right-hander
        // tomorrow; Halifax has nobody in its rotation.
        lefty = add_player(database->players.count + 1, "Gil", "Parent", quebec, 1);
        lefty->throws = THROWS_LEFT;
        righty = add_player(database->players.count + 1, "Max", "Roy", quebec, 1);
        righty->throws = THROWS_RIGHT;
        // next_starter_slot counts from 1 while pitching_slots is indexed from 0, so a value of 1
        // gives today's game to entry 0, the left-hander, and the next game to entry 1.
        quebec->rotation_mode = 1;
        quebec->rotation_size = 2;
        quebec->next_starter_slot = 1;
        quebec->pitching_slots[0] = lefty->id;
        quebec->pitching_slots[1] = righty->id;
        // The offsets 0, 1, 3, 4 and 6 leave Sunday and Wednesday without a game. Five game days
        // mean five Clear Lineup buttons, a number the last test counts.
        game_on(0, montreal, quebec);  // Friday
        game_on(1, quebec, montreal);  // Saturday, in the DH park
        game_on(3, halifax, montreal); // Monday
        game_on(4, montreal, halifax); // Tuesday
        game_on(6, quebec, montreal);  // Thursday
        // Friday's lineup is planned; Saturday's starter too.
        for (int32_t spot = 0; spot < 8; ++spot)
            montreal->seven_day_lineups[FRIDAY][spot] = {roster[size_t(spot)]->id, uint8_t(spot + 2)};
        // Fills the ninth spot, so that Friday has a player in all nine and therefore nine
        // position boxes.
        montreal->seven_day_lineups[FRIDAY][8] = {roster[8]->id, 0};
        // Friday's starter is left empty on purpose of the drag test, which needs a free cell
        // there and checks that Saturday's entry survives the drop.
        montreal->seven_day_starters[SATURDAY] = roster[10]->id;
        montreal->use_seven_day_lineups = 1;
    }
    // The page state is put back before the base class takes its bench down. Clearing
    // keep_list_settings makes the next test's roster list start from a reset position.
    void TearDown() override
    {
        team_screen_selections = saved_selections;
        player_list_state().keep_list_settings = 0;
        shown_scout = saved_scout;
        CONTENT_PAGE_BENCH::TearDown();
    }
    // Counts from the world's current date, and add_days carries over month ends, so callers give
    // only the distance: 3 from Friday, July 4 is Monday, July 7. The first team is the home team,
    // whose park decides the designated hitter.
    void game_on(int32_t days_ahead, const TEAM* home, const TEAM* away)
    {
        CALENDAR_DATE day = database->world->current_date;
        day.add_days(days_ahead);
        auto* game = new SCHEDULED_GAME;
        game->league_id = 1;
        game->home_team = home->team_id;
        game->away_team = away->team_id;
        game->day = uint8_t(day.day), game->month = uint8_t(day.month), game->year = int16_t(day.year);
        database->world->add_scheduled_game(game);
    }
    // Runs one frame after showing the page, so that the widgets have been through a pass of the
    // window system before a test reads their texts or positions.
    TEAM_PAGE* open()
    {
        auto* page = new TEAM_PAGE(montreal->team_id, TEAM_TAB_7_DAY_LINEUPS, 0);
        show(page);
        WM_TEST_BENCH::frame();
        return page;
    }
    // Every object under the holder, grid cells included.
    static void walk(WM_SCREEN_OBJECT* holder, const std::function<void(WM_SCREEN_OBJECT*)>& visit)
    {
        // Cells are not among a grid's children, so they are fetched by row and column, with each
        // row's own cell count because rows differ in their columns. Only a grid found below the
        // holder is opened this way: a caller that passes a grid as the holder must visit its
        // cells itself.
        for (int32_t i = 0; holder && i < holder->children.count(); ++i) {
            WM_SCREEN_OBJECT* child = holder->children.at(i);
            visit(child);
            walk(child, visit);
            if (auto* grid = dynamic_cast<WM_GRID*>(child))
                for (int32_t r = 0; r < grid->row_count; ++r)
                    for (int32_t c = 0; c < grid->rows[r]->cell_count; ++c)
                        if (WM_SCREEN_OBJECT* cell = grid->get_cell_object(GRID_COLUMN{c}, GRID_ROW{r})) {
                            visit(cell);
                            walk(cell, visit);
                        }
        }
    }
    // Objects that are neither labels nor buttons give an empty text, which column_texts then
    // drops.
    static std::string text_of(const WM_SCREEN_OBJECT* object)
    {
        if (const auto* label = dynamic_cast<const WM_SCRIPT*>(object))
            return label->get_text();
        if (const auto* button = dynamic_cast<const WM_BUTTON*>(object))
            return button->get_text();
        return "";
    }
    // The day columns, left to right.
    static std::vector<WM_SCRIPT*> day_columns(TEAM_PAGE* page)
    {
        // A day column is recognised as a label that has children, which holds for off-days too,
        // as they carry their two texts. The columns are created from Sunday to Saturday, so the
        // index in the result is the day index.
        std::vector<WM_SCRIPT*> columns;
        WM_SCREEN_OBJECT* content = page->frame->content;
        for (int32_t i = 0; i < content->children.count(); ++i)
            if (auto* column = dynamic_cast<WM_SCRIPT*>(content->children.at(i)); column && column->children.count())
                columns.push_back(column);
        return columns;
    }
    // The texts of the day columns, a list per column.
    static std::vector<std::vector<std::string>> column_texts(TEAM_PAGE* page)
    {
        std::vector<std::vector<std::string>> columns;
        for (WM_SCRIPT* column : day_columns(page)) {
            std::vector<std::string> texts;
            walk(column, [&](WM_SCREEN_OBJECT* object) {
                // Dropping empty texts removes the blank cells and today's tint, which is created
                // before the heading. That is why the first text of each column is its date.
                if (const std::string text = text_of(object); !text.empty())
                    texts.push_back(text);
            });
            columns.push_back(texts);
        }
        return columns;
    }
    static bool holds(const std::vector<std::string>& texts, const std::string& text)
    {
        for (const std::string& t : texts)
            if (t == text)
                return true;
        return false;
    }
    static WM_BUTTON* drag_source_of(WM_SCREEN_OBJECT* holder, int32_t player_id)
    {
        WM_BUTTON* found = nullptr;
        walk(holder, [&](WM_SCREEN_OBJECT* object) {
            // A drag callback tells a drag source from a button that only links to the player; the
            // first match wins, and null means there is none.
            if (auto* button = dynamic_cast<WM_BUTTON*>(object))
                if (!found && button->drag_callback && button->drag_value1 == player_id)
                    found = button;
        });
        return found;
    }
    static const TEAM_DROP_CELL_ENTRY* cell_of(const TEAM_PAGE* page, int32_t kind, int32_t day, int32_t column)
    {
        // A cell's row holds the day and its column the lineup spot, or -1 for the starter. The
        // pointer leads into the page's own list, so it must not be used after the page has
        // rebuilt itself.
        for (const TEAM_DROP_CELL_ENTRY& entry : page->drop_cells.entries)
            if (entry.cell.kind == kind && entry.cell.row == day && entry.cell.column == column)
                return &entry;
        return nullptr;
    }
    static void drag(const WM_SCREEN_OBJECT* from, const WM_SCREEN_OBJECT* to)
    {
        // Both centres are read before the button goes down. The pointer then moves in eight steps
        // with a frame after each, so the page sees a real drag and not a jump: from 100 to 180 it
        // passes 110, 120 and so on, and the last step lands exactly on the target.
        const int32_t x0 = from->x + from->width / 2, y0 = from->y + from->height / 2;
        const int32_t x1 = to->x + to->width / 2, y1 = to->y + to->height / 2;
        WM_TEST_BENCH::move_mouse(x0, y0);
        WM_TEST_BENCH::frame();
        WM_TEST_BENCH::button(SDL_BUTTON_LEFT, true);
        WM_TEST_BENCH::frame();
        for (int32_t k = 1; k <= 8; ++k) {
            WM_TEST_BENCH::move_mouse(x0 + (x1 - x0) * k / 8, y0 + (y1 - y0) * k / 8);
            WM_TEST_BENCH::frame();
        }
        WM_TEST_BENCH::button(SDL_BUTTON_LEFT, false);
        WM_TEST_BENCH::frame();
        WM_TEST_BENCH::frame();
    }

    TEAM_SCREEN_SELECTIONS saved_selections;
    int32_t saved_scout = 0;
    HUMAN_MANAGER* manager = nullptr;
    TEAM* quebec = nullptr;
    TEAM* halifax = nullptr;
    PLAYER* lefty = nullptr;
    PLAYER* righty = nullptr;
    std::vector<PLAYER*> roster;
};

// Each column names the date its weekday next falls on, today first in
// red; what the game gives it: the opponent, his starter's hand, the paste
// button's kind and the designated hitter of the home park.
TEST_F(TeamSevenDayLineupsView, EachColumnShowsItsDateGameAndHand)
{
    TEAM_PAGE* page = open();
    const auto columns = column_texts(page);
    ASSERT_EQ(columns.size(), size_t(TEAM_SEVEN_DAYS));
    struct CASE {
        const char* why;
        int32_t day;
        const char* date;
        const char* game;   // "" for an off-day
        const char* hand;   // the opposing starter's button, "" for none
        const char* paste;
    };
    // On a game day an empty hand or paste text skips that check, apart from Monday, where the
    // loop looks for the unknown starter's label. Thursday's row is there for its date: the day
    // before a Friday falls at the end of the coming week, July 4 + 6 = July 10.
    const CASE cases[] = {
        {"today is today", FRIDAY, "Friday, 7/4/2014", "vs Quebec", "vs. LHP G. Parent", "Paste LU vs. vs. LHP"},
        {"the rotation's next man", SATURDAY, "Saturday, 7/5/2014", "at Quebec", "vs. RHP M. Roy",
         "Paste LU vs. vs. RHP"},
        {"an off-day", SUNDAY, "Sunday, 7/6/2014", "", "", ""},
        {"an unknown starter counts as right-handed", MONDAY, "Monday, 7/7/2014", "at Halifax", "",
         "Paste LU vs. vs. RHP"},
        {"yesterday's weekday is six days ahead", 4, "Thursday, 7/10/2014", "at Quebec", "", ""},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        const std::vector<std::string>& texts = columns[size_t(c.day)];
        // Has to stop the test here, since front() on an empty list is undefined.
        ASSERT_FALSE(texts.empty());
        EXPECT_EQ(texts.front(), c.date);
        if (!*c.game) {
            // Exactly two texts, the date and the off-day line, also show that no grid or button
            // was built below them.
            EXPECT_EQ(texts.size(), 2u);
            EXPECT_TRUE(holds(texts, "Off-day!"));
            continue;
        }
        EXPECT_TRUE(holds(texts, c.game));
        if (*c.hand) {
            EXPECT_TRUE(holds(texts, c.hand));
        } else if (c.day == MONDAY) {
            EXPECT_TRUE(holds(texts, "Unknown Starter"));
        }
        if (*c.paste) {
            EXPECT_TRUE(holds(texts, c.paste));
        }
    }
    // The kind joins the hand and the park's rule: Friday at home against the left-hander,
    // Saturday against the right-hander in the park with the designated hitter, Monday with no
    // known starter and no designated hitter.
    EXPECT_EQ(montreal->seven_day_lineup_kind(FRIDAY), TEAM_LINEUP_VS_LHP);
    EXPECT_EQ(montreal->seven_day_lineup_kind(SATURDAY), TEAM_LINEUP_VS_RHP_DH);
    EXPECT_EQ(montreal->seven_day_lineup_kind(MONDAY), TEAM_LINEUP_VS_RHP);
    EXPECT_TRUE(holds(columns[SATURDAY], "RHP D.Kirouac")) << "the planned starter";
    EXPECT_TRUE(holds(columns[SUNDAY], "Sunday, 7/6/2014"));
    EXPECT_TRUE(holds(columns[MONDAY], "Drag&Drop SP here."));
}

// The position boxes offer the designated hitter only on a day whose home
// park plays with him, whichever club is at home.
TEST_F(TeamSevenDayLineupsView, ThePositionBoxesOfferTheDesignatedHitterOfTheHomePark)
{
    // Saturday has only a starter from SetUp, and a position box is built only for a filled spot.
    // The player has to be placed before open(), because the page reads the lineup while it is
    // built.
    montreal->seven_day_lineups[SATURDAY][0] = {roster[0]->id, 2};
    TEAM_PAGE* page = open();
    const std::vector<WM_SCRIPT*> columns = day_columns(page);
    ASSERT_EQ(columns.size(), size_t(TEAM_SEVEN_DAYS));
    // Returns the last item of every position box of a day, so the size of the list is also the
    // number of boxes. Looking at the last item is enough, as the designated hitter comes after
    // "RF" when he is offered.
    auto last_items = [&](int32_t day) {
        std::vector<std::string> lasts;
        walk(columns[size_t(day)], [&](WM_SCREEN_OBJECT* object) {
            if (auto* box = dynamic_cast<WM_LIST_BOX*>(object))
                lasts.push_back(box->popup->get_item(box->popup->item_count - 1)->get_text());
        });
        return lasts;
    };
    EXPECT_EQ(last_items(SATURDAY), (std::vector<std::string>{"DH"})) << "away in the DH park";
    const std::vector<std::string> friday = last_items(FRIDAY);
    // Without this check an empty list would let the loop below pass without comparing anything.
    ASSERT_EQ(friday.size(), 9u);
    for (const std::string& last : friday)
        EXPECT_EQ(last, "RF") << "at home, no designated hitter";
}

// A pitcher of the roster dragged onto a day's empty starter cell becomes
// that day's starter, and the view shows him there.
TEST_F(TeamSevenDayLineupsView, APitcherDroppedOnADaysStarterCellStartsThatDay)
{
    TEAM_PAGE* page = open();
    ASSERT_NE(page->small_list_panel, nullptr);
    PLAYER* pitcher = roster[9];
    // Searches only the roster panel, so the drag starts from the list and not from a name
    // elsewhere on the page.
    WM_BUTTON* listed = drag_source_of(page->small_list_panel, pitcher->id);
    ASSERT_NE(listed, nullptr);
    const TEAM_DROP_CELL_ENTRY* cell = cell_of(page, DROP_CELL_SEVEN_DAY_EXTRA, FRIDAY, -1);
    ASSERT_NE(cell, nullptr);
    ASSERT_EQ(cell->player_id, 0);
    // The day's grid is taller than its column on this screen: the user
    // turns the wheel over it until the starter's cell shows.
    const WM_SCRIPT* friday = day_columns(page)[FRIDAY];
    // A point 40 pixels above the column's lower edge lies over the grid and not over the
    // headings, so the wheel reaches the grid.
    WM_TEST_BENCH::move_mouse(friday->x + friday->width / 2, friday->y + friday->height - 40);
    WM_TEST_BENCH::frame();
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.preciseY = -4.0f;
    // The cell's widget moves with the scrolling, so its position is kept for comparison.
    // Scrolling does not rebuild the page, and the entry found above remains usable.
    const int32_t before_wheel = cell->object->y;
    WM_TEST_BENCH::send(wheel);
    WM_TEST_BENCH::frame();
    ASSERT_LT(cell->object->y, before_wheel) << "the grid scrolled";
    // The drop is aimed at the cell's centre, so the cell has to lie within the column before the
    // drag begins.
    ASSERT_LT(cell->object->y + cell->object->height, friday->y + friday->height) << "the cell shows";
    drag(listed, cell->object);
    EXPECT_EQ(montreal->seven_day_starters[FRIDAY], pitcher->id);
    EXPECT_EQ(montreal->seven_day_starters[SATURDAY], roster[10]->id) << "another day keeps its starter";
    // The page rebuilds itself in place after the drop.
    WM_TEST_BENCH::frame();
    // The columns are collected anew, since the widgets found before the drop belong to the page
    // as it was before its rebuild.
    EXPECT_TRUE(holds(column_texts(page)[FRIDAY], "LHP C.Jolicoeur"));
}

// Without control of the team every setting and button is disabled, but
// the scout menu still chooses whose ratings the roster shows.
TEST_F(TeamSevenDayLineupsView, WithoutControlOnlyTheScoutMenuAndTheNamesWork)
{
    // A manager of another club becomes the active one, so the page for montreal opens without
    // control of the team.
    database->active_human_manager = add_manager("Olga", "Price", denver, 0, 0);
    TEAM_PAGE* page = open();
    int32_t boxes = 0, buttons = 0;
    // The roster's own choices stay the user's: the settings and the
    // columns are looked at.
    WM_SCREEN_OBJECT* content = page->frame->content;
    std::vector<WM_SCREEN_OBJECT*> parts;
    for (int32_t i = 0; i < content->children.count(); ++i)
        if (content->children.at(i) != page->small_list_panel)
            parts.push_back(content->children.at(i));
    // Counts every list box, but only those buttons whose text begins with "Clear" and that are no
    // drag sources; rfind from position 0 is a test for the beginning. The auto-fill and paste
    // buttons are not counted.
    auto check = [&](WM_SCREEN_OBJECT* object) {
        if (auto* box = dynamic_cast<WM_LIST_BOX*>(object)) {
            ++boxes;
            EXPECT_FALSE(box->enabled);
        } else if (auto* button = dynamic_cast<WM_BUTTON*>(object);
                   button && button->drag_callback == nullptr && text_of(button).rfind("Clear", 0) == 0) {
            ++buttons;
            EXPECT_FALSE(button->enabled) << text_of(button);
        }
    };
    for (WM_SCREEN_OBJECT* part : parts) {
        check(part);
        // The settings grid is itself one of the parts, and walk does not open the cells of the
        // holder it is given, so its cells are visited here.
        if (auto* grid = dynamic_cast<WM_GRID*>(part))
            for (int32_t r = 0; r < grid->row_count; ++r)
                for (int32_t c = 0; c < grid->rows[r]->cell_count; ++c)
                    if (WM_SCREEN_OBJECT* cell = grid->get_cell_object(GRID_COLUMN{c}, GRID_ROW{r}))
                        check(cell);
        walk(part, check);
    }
    // Five settings and the nine filled spots of Friday; the other days have no planned lineup and
    // so add no boxes.
    EXPECT_GE(boxes, 5 + 9);
    EXPECT_EQ(buttons, 1 + 5) << "Clear all Lineups and the game days' Clear Lineup";
    WM_MENU* scout = nullptr;
    // The scout menu sits among the frame's header objects, not in its content, so the walk above
    // does not meet it.
    for (WM_SCREEN_OBJECT* object : page->frame->header_objects)
        if (auto* menu = dynamic_cast<WM_MENU*>(object); menu && std::string(menu->get_text()) == "Scouted by: BREKKA")
            scout = menu;
    ASSERT_NE(scout, nullptr);
    EXPECT_TRUE(scout->enabled);
    EXPECT_EQ(page->handle_page(scout, TEAM_CODE_SHOWN_SCOUT, -1), WM_RESULT_NONE);
    const int32_t before = montreal->seven_day_starters[SATURDAY];
    // The command goes straight to the handler, past the disabled button, so the refusal must come
    // from the handler itself. Saturday's starter was set in SetUp, which makes a clearing that
    // did go through visible.
    page->handle_page(nullptr, TEAM_CODE_CLEAR_SEVEN_DAY_LINEUPS, 0);
    EXPECT_EQ(montreal->seven_day_starters[SATURDAY], before) << "a command from a stale widget is refused";
}

}  // namespace
