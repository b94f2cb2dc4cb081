// The team screen's pitching staff view on the skinned bench: the rotation's
// six slots and settings, the bullpen's role lists as the league and the
// pitchers' hands allow them, a role chosen with the mouse and the rebuild
// that keeps the rows in place, the pitch count edit and a user who may
// not change the team.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/codes.h"
#include "model/team/team.h"
#include "model/team/team_player_roles.h"
#include "pages/team/team_page.h"
#include "ui/app/team_screen_selections.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/framework/panel_frame.h"
#include "ui/panels/player_list_panel.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/menu.h"
#include "ui/wm/text_edit.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using content_page_test::CONTENT_PAGE_BENCH;
using wm_test::WM_TEST_BENCH;

struct STAFF_ENTRY {
    const char* first;
    const char* last;
    uint8_t throws;
    int16_t role;
    int16_t usage;
};
// Four starters for the rotation, then the bullpen.
constexpr STAFF_ENTRY STAFF[] = {
    {"Adam", "Archer", 1, 1, 0},  {"Bart", "Belanger", 2, 1, 0}, {"Carl", "Cote", 1, 1, 0},
    {"Dave", "Dion", 1, 1, 0},    {"Evan", "Ebert", 1, 8, 2},    {"Fred", "Faucher", 2, 6, 2},
    {"Gary", "Gauthier", 1, 5, 1}, {"Hank", "Hamel", 2, 5, 0},   {"Ivan", "Isler", 1, 7, 1},
};
constexpr int32_t STAFF_SIZE = int32_t(sizeof(STAFF) / sizeof(STAFF[0]));

class TeamPitchingStaffView : public CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        CONTENT_PAGE_BENCH::SetUp();
        database->is_open = 1;
        saved_selections = team_screen_selections;
        saved_list_settings = player_list_state().list_settings;
        current_league_id = 1;
        register_team_pages();
        manager = add_manager("Dana", "Whitley", montreal, 0, 0);
        database->active_human_manager = manager;
        database->world->settings.complete_coaching = 0;
        for (int32_t i = 0; i < STAFF_SIZE; ++i) {
            const STAFF_ENTRY& e = STAFF[i];
            PLAYER* player = add_player(database->players.count + 1, e.first, e.last, montreal, POSITION_PITCHER);
            player->throws = e.throws;
            primary_role(player) = e.role;
            usage_option(player) = e.usage;
            player->values.pitching_value = int16_t(100 - i);
            for (int32_t list : {ROSTER_ALL, ROSTER_ACTIVE, ROSTER_40_MAN})
                for (int32_t& slot : montreal->rosters.edit(list))
                    if (slot == 0) {
                        slot = player->id;
                        break;
                    }
            pitchers.push_back(player);
        }
        for (int32_t slot = 0; slot < 4; ++slot)
            montreal->pitching_slots[slot] = pitchers[size_t(slot)]->id;
        montreal->pitching_slots[4] = 9999;  // names nobody: an empty slot
        montreal->rotation_size = 4;
        montreal->next_starter_slot = 2;
        montreal->rotation_mode = 2;
        league()->strategy_closers = 0;
    }
    void TearDown() override
    {
        team_screen_selections = saved_selections;
        player_list_state().list_settings = saved_list_settings;
        player_list_state().keep_list_settings = 0;
        CONTENT_PAGE_BENCH::TearDown();
    }
    LEAGUE* league() const { return database->get_league(1); }
    TEAM_PAGE* open()
    {
        auto* page = new TEAM_PAGE(montreal->team_id, TEAM_TAB_PITCHING, 0);
        show(page);
        WM_TEST_BENCH::frame();
        return page;
    }
    // The rotation grid and the settings grid lie in the frame; the
    // bullpen's in its area.
    static std::vector<WM_GRID*> grids_of(const WM_SCREEN_OBJECT* holder)
    {
        std::vector<WM_GRID*> grids;
        for (int32_t i = 0; holder && i < holder->children.count(); ++i)
            if (auto* grid = dynamic_cast<WM_GRID*>(holder->children.at(i)))
                grids.push_back(grid);
        return grids;
    }
    static WM_GRID* bullpen_of(const TEAM_PAGE* page)
    {
        const std::vector<WM_GRID*> grids = grids_of(page->bullpen_area);
        return grids.empty() ? nullptr : grids[0];
    }
    static WM_LIST_BOX* box_at(const WM_GRID* grid, int32_t column, int32_t row)
    {
        return grid ? dynamic_cast<WM_LIST_BOX*>(grid->get_cell_object(GRID_COLUMN{column}, GRID_ROW{row})) : nullptr;
    }
    static std::vector<std::string> box_items(const WM_LIST_BOX* box)
    {
        std::vector<std::string> items;
        for (int32_t i = 0; box && i < box->popup->item_count; ++i)
            if (const WM_BUTTON* item = box->popup->get_item(i))
                items.push_back(item->get_text());
        return items;
    }
    static bool has(const std::vector<std::string>& items, const char* text)
    {
        for (const std::string& item : items)
            if (item == text)
                return true;
        return false;
    }
    // The bullpen row of a pitcher, -1 when he is not listed.
    static int32_t bullpen_row(const TEAM_PAGE* page, const PLAYER* pitcher)
    {
        const std::vector<std::string> rows = rows_of(bullpen_of(page));
        const std::string name = pitcher->get_full_name(false).c_str();
        for (size_t r = 0; r < rows.size(); ++r)
            if (rows[r].find("|" + name + "|") != std::string::npos)
                return int32_t(r);
        return -1;
    }
    static WM_MENU* toolbar_menu(const TEAM_PAGE* page, const std::string& caption)
    {
        for (WM_SCREEN_OBJECT* object : page->frame->toolbar_objects)
            if (auto* menu = dynamic_cast<WM_MENU*>(object))
                if (caption == menu->get_text())
                    return menu;
        return nullptr;
    }
    static std::vector<std::string> items_of(const WM_MENU* menu)
    {
        std::vector<std::string> items;
        for (int32_t i = 0; menu && i < menu->popup->item_count; ++i) {
            const WM_BUTTON* item = menu->popup->get_item(i);
            items.push_back(item ? item->get_text() : "--");
        }
        return items;
    }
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
    static void choose(WM_LIST_BOX* box, const char* text)
    {
        ASSERT_NE(box, nullptr);
        click(box);
        WM_BUTTON* wanted = nullptr;
        for (int32_t i = 0; i < box->popup->item_count; ++i)
            if (WM_BUTTON* item = box->popup->get_item(i))
                if (std::string(item->get_text()) == text)
                    wanted = item;
        ASSERT_NE(wanted, nullptr) << text;
        click(wanted);
    }

    TEAM_SCREEN_SELECTIONS saved_selections;
    PLAYER_LIST_SETTINGS saved_list_settings;
    HUMAN_MANAGER* manager = nullptr;
    std::vector<PLAYER*> pitchers;
};

// Six slot rows whatever the rotation's size, the next starter's number in
// the title style, a slot naming nobody shown empty; the settings offer the
// slots of the rotation's size only.
TEST_F(TeamPitchingStaffView, TheRotationShowsSixSlotsAndItsSettings)
{
    TEAM_PAGE* page = open();
    const std::vector<WM_GRID*> grids = grids_of(page->frame->content);
    ASSERT_GE(grids.size(), 2u);
    const std::vector<std::string> rotation = rows_of(grids[0]);
    ASSERT_EQ(rotation.size(), 7u);
    EXPECT_EQ(rotation[0], "#|T|STARTING ROTATION|GS|W|L|IP|ERA||PCnt");
    EXPECT_EQ(rotation[1], "1|R|Adam Archer|0|0|0|0.0|0.00||");
    EXPECT_EQ(rotation[2], "2|L|Bart Belanger|0|0|0|0.0|0.00||");
    EXPECT_EQ(rotation[5], "5|||||||||") << "the damaged slot is empty";
    EXPECT_EQ(rotation[6], "6|||||||||");
    const auto* next = dynamic_cast<const WM_SCRIPT*>(grids[0]->get_cell_object(GRID_COLUMN{0}, GRID_ROW{2}));
    const auto* other = dynamic_cast<const WM_SCRIPT*>(grids[0]->get_cell_object(GRID_COLUMN{0}, GRID_ROW{1}));
    ASSERT_NE(next, nullptr);
    ASSERT_NE(other, nullptr);
    // A label made of each style says which the number was made of.
    const WM_SCRIPT title(skin_style(STYLE_GRID_TITLE), 0, 0, 9, 9, "2");
    const WM_SCRIPT entry(skin_style(STYLE_GRID_ENTRY), 0, 0, 9, 9, "1");
    ASSERT_TRUE(title.font_id != entry.font_id || title.text_colour != entry.text_colour);
    EXPECT_EQ(next->font_id, title.font_id);
    EXPECT_EQ(next->text_colour, title.text_colour);
    EXPECT_EQ(other->font_id, entry.font_id);
    EXPECT_EQ(other->text_colour, entry.text_colour);

    const std::vector<std::string> settings = rows_of(grids[1]);
    ASSERT_EQ(settings.size(), 5u);
    EXPECT_EQ(settings[0], "ROTATION SETTINGS");
    EXPECT_EQ(box_items(box_at(grids[1], 1, 2)),
              (std::vector<std::string>{"1 - A. Archer", "2 - B. Belanger", "3 - C. Cote", "4 - D. Dion"}));
    EXPECT_EQ(box_at(grids[1], 1, 2)->selected_value, 2);
    EXPECT_EQ(box_items(box_at(grids[1], 1, 1)).size(), 6u);
    EXPECT_STREQ(box_at(grids[1], 1, 1)->get_text(), "4-Man Rotation");
    EXPECT_STREQ(box_at(grids[1], 1, 3)->get_text(), "Strict, on occasion highest rested");
    EXPECT_STREQ(box_at(grids[1], 1, 4)->get_text(), "No");
    for (int32_t slot = 0; slot < 4; ++slot)
        EXPECT_EQ(pitchers[size_t(slot)]->lineup_mark, 1) << "a starter is marked in the list";
    EXPECT_EQ(pitchers[4]->lineup_mark, 0);
}

// The bullpen's lists follow the pitcher: the rotation's pitchers only when
// starters may relieve, and then "Starting Rotation" for them alone; the
// stopper's role kept to its holder when the league uses its closers often;
// the lefty specialist offered to left-handers as a second role.
TEST_F(TeamPitchingStaffView, TheBullpenOffersTheRolesThePitcherMayHold)
{
    TEAM_PAGE* page = open();
    for (int32_t starter = 0; starter < 4; ++starter)
        EXPECT_EQ(bullpen_row(page, pitchers[size_t(starter)]), -1) << "no starter in the bullpen";
    EXPECT_EQ(rows_of(bullpen_of(page))[0], "T|Bullpen|Primary Role|Usage Option|Secondary Role|IP|K/9|ERA|SV");

    montreal->allow_sp_in_relief = 1;
    league()->strategy_closers = 1;
    page = open();
    const WM_GRID* bullpen = bullpen_of(page);
    struct CASE {
        int32_t pitcher;
        const char* text;
        bool primary;
        bool offered;
        const char* why;
    };
    const CASE cases[] = {
        {0, "Starting Rotation", true, true, "a starter who may relieve"},
        {0, "Starting Rotation", false, true, "and as his second role"},
        {6, "Starting Rotation", true, false, "a reliever out of the rotation"},
        {6, "Stopper", true, false, "closers used often: not for a middle reliever"},
        {6, "Stopper", false, false, "nor as his second role"},
        {8, "Stopper", true, true, "the stopper keeps his role"},
        {7, "Lefty Specialist", false, true, "a left-hander's second role"},
        {6, "Lefty Specialist", false, false, "not a right-hander's"},
        {6, "Specialist", true, true, "whose first role may still be specialist"},
        {6, "-", false, true, "no second role reads \"-\""},
    };
    for (const CASE& c : cases) {
        const int32_t row = bullpen_row(page, pitchers[size_t(c.pitcher)]);
        ASSERT_GT(row, 0) << c.why;
        EXPECT_EQ(has(box_items(box_at(bullpen, c.primary ? 2 : 4, row)), c.text), c.offered) << c.why;
    }
}

// A role chosen with the mouse: the pitcher's role and its usage reset,
// and the bullpen rebuilt alone keeps its rows where they were, with a
// spacer wherever two neighbours' roles now differ.
TEST_F(TeamPitchingStaffView, ARoleChosenWithTheMouseKeepsTheRowsInPlace)
{
    TEAM_PAGE* page = open();
    const std::vector<std::string> before = rows_of(bullpen_of(page));
    // Rows: closer, spacer, stopper, spacer, setup, spacer, middle (usage 1),
    // middle (usage 0).
    ASSERT_EQ(before.size(), 9u);
    PLAYER* third = pitchers[5];  // the setup man, the third pitcher listed
    ASSERT_EQ(bullpen_row(page, third), 5);
    usage_option(third) = 0;
    choose(box_at(bullpen_of(page), 2, 5), "Closer");
    EXPECT_EQ(primary_role(third), STAFF_ROLE_CLOSER);
    EXPECT_EQ(usage_option(third), 2) << "a closer's usage starts at \"9th or later\"";
    WM_TEST_BENCH::frame();
    const std::vector<std::string> after = rows_of(bullpen_of(page));
    EXPECT_EQ(bullpen_row(page, third), 5) << "he stays in his row";
    EXPECT_EQ(bullpen_row(page, pitchers[6]), 7);
    ASSERT_NE(box_at(bullpen_of(page), 3, 5), nullptr);
    EXPECT_STREQ(box_at(bullpen_of(page), 3, 5)->get_text(), "9th or later");

    // Long relief has no usage: the cell is emptied.
    choose(box_at(bullpen_of(page), 2, bullpen_row(page, third)), "Long Relief");
    WM_TEST_BENCH::frame();
    EXPECT_EQ(primary_role(third), STAFF_ROLE_LONG);
    EXPECT_EQ(box_at(bullpen_of(page), 3, bullpen_row(page, third)), nullptr);
}

// The pitch count edit stores the number as it grows.
TEST_F(TeamPitchingStaffView, ThePitchCountIsStoredAsItIsTyped)
{
    TEAM_PAGE* page = open();
    auto* edit = dynamic_cast<WM_TEXT_EDIT*>(grids_of(page->frame->content)[0]->get_cell_object(GRID_COLUMN{9},
                                                                                                  GRID_ROW{1}));
    ASSERT_NE(edit, nullptr);
    EXPECT_STREQ(edit->get_text(), "0");
    edit->take_focus();
    edit->set_text("");
    std::vector<int32_t> stored;
    for (char digit : std::string("120")) {
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        event.text.text[0] = digit;
        WM_TEST_BENCH::send(event);
        WM_TEST_BENCH::frame();
        stored.push_back(pitchers[0]->strategy_pitch_count);
    }
    EXPECT_EQ(stored, (std::vector<int32_t>{1, 12, 120}));
}

// The Action menu: the bench coach always, the manager only with one and
// the complete coaching staffs; no menu and no enabled box for a user who
// may not change the team.
TEST_F(TeamPitchingStaffView, TheMenuAndBoxesFollowWhoMayAct)
{
    TEAM_PAGE* page = open();
    EXPECT_EQ(items_of(toolbar_menu(page, "ACTION")),
              (std::vector<std::string>{"Ask Bench Coach for Staff ", "--", "Clear Pitching Staff"}));
    database->world->settings.complete_coaching = 1;
    page = open();
    EXPECT_EQ(items_of(toolbar_menu(page, "ACTION")).size(), 3u) << "complete coaching staffs, but no manager";
    COACH* coach = add_coach(database->coaches.count + 1, "Gil", "Roy", montreal, COACH_ROLE_MANAGER);
    montreal->manager = coach->id;
    database->world->settings.complete_coaching = 0;
    page = open();
    EXPECT_EQ(items_of(toolbar_menu(page, "ACTION")).size(), 3u) << "a manager, but no complete coaching staffs";
    database->world->settings.complete_coaching = 1;
    page = open();
    EXPECT_EQ(items_of(toolbar_menu(page, "ACTION")),
              (std::vector<std::string>{"Ask Bench Coach for Staff ", "Ask Manager for Staff ", "--",
                                        "Clear Pitching Staff"}));

    manager->team_id = denver->team_id;
    montreal->human_id = 0;
    page = open();
    EXPECT_EQ(toolbar_menu(page, "ACTION"), nullptr);
    std::vector<const WM_LIST_BOX*> controls;
    for (WM_GRID* grid : grids_of(page->frame->content))
        for (int32_t r = 0; r < grid->row_count; ++r)
            for (int32_t c = 0; c < grid->rows[r]->cell_count; ++c) {
                const WM_SCREEN_OBJECT* cell = grid->get_cell_object(GRID_COLUMN{c}, GRID_ROW{r});
                if (const auto* edit = dynamic_cast<const WM_TEXT_EDIT*>(cell))
                    EXPECT_FALSE(edit->editable) << "a pitch count edit";
                else if (const auto* box = dynamic_cast<const WM_LIST_BOX*>(cell))
                    controls.push_back(box);
            }
    const WM_GRID* bullpen = bullpen_of(page);
    for (int32_t r = 0; bullpen && r < bullpen->row_count; ++r)
        for (int32_t c = 0; c < bullpen->rows[r]->cell_count; ++c)
            if (const auto* box = box_at(bullpen, c, r))
                controls.push_back(box);
    EXPECT_GT(controls.size(), 15u);
    for (const WM_LIST_BOX* control : controls)
        EXPECT_FALSE(control->enabled);
}

// A pitcher of the list dropped on the empty slot takes it.
TEST_F(TeamPitchingStaffView, APitcherDroppedOnAnEmptySlotTakesIt)
{
    TEAM_PAGE* page = open();
    const TEAM_DROP_CELL_ENTRY* target = nullptr;
    for (const TEAM_DROP_CELL_ENTRY& entry : page->drop_cells.entries)
        if (entry.cell.kind == DROP_CELL_PITCHING && entry.cell.row == 1 && entry.cell.column == 5)
            target = &entry;
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->player_id, 0);
    drop_on_team_page(page, nullptr, const_cast<WM_SCREEN_OBJECT*>(target->object), pitchers[6]->id, 0);
    EXPECT_EQ(montreal->pitching_slots[5], pitchers[6]->id);
}

}  // namespace
