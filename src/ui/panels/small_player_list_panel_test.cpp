#include "ui/panels/small_player_list_panel.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/rating_scale.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/image.h"
#include "platform/number_texts.h"
#include "ui/framework/dialog_test_support.h"
#include "ui/framework/page_base.h"
#include "ui/menus/drop_pages.h"
#include "ui/app/link_dispatcher.h"
#include "ui/skin_names.h"
#include "ui/panels/star_panel.h"
#include "ui/wm/button.h"
#include "ui/wm/check_box.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/grid.h"
#include "ui/wm/image_widget.h"
#include "ui/wm/menu.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"
#include "ui/wm/wm_test_bench.h"

namespace {

class FAKE_TEAM_PAGE : public PAGE_BASE, public TEAM_DROP_PAGE {
public:
    FAKE_TEAM_PAGE() : PAGE_BASE(TEAM_PAGE_ID) {}
    bool write_to_page_link(PAGE_LINK*) override { return true; }
    void create_page() override {}
    bool drop_cell(const WM_SCREEN_OBJECT*, DROP_CELL*) override { return false; }
    void refresh_after_drop() override {}
    TEAM* drop_team() override { return nullptr; }
    int32_t drop_view() override { return view; }
    int32_t list_panel_count() override { return 0; }
    int32_t list_panel_kind(int32_t) override { return 0; }
    bool list_panel_hit(int32_t, int32_t, int32_t) override { return false; }
    void set_strategy_player(int32_t) override {}
    int32_t view = 5;
};
FAKE_TEAM_PAGE* shown_page = nullptr;

class SmallPlayerListPanel : public dialog_test::SKINNED_BENCH {
protected:
    void SetUp() override
    {
        SKINNED_BENCH::SetUp();
        database = new DATABASE("Rosters.lg");
        database->world = new WORLD(database);
        database->world->current_date.set_date(6, 2027, 15);
        current_database = database;
        major = add_league(1, 0, 1);
        minor = add_league(2, 1, 2);
        minor->abbr.set("IL");
        club = add_team(1, 1, "Harbor", "HAR");
        farm = add_team(2, 2, "Mill Town", "MIL");
        farm->parent_team_id = 1;
        club->affiliates[0] = 2;
        current_league_id = 1;
        saved_reader = drop_page_reader;
    }
    void TearDown() override
    {
        delete panel;
        drop_page_reader = saved_reader;
        delete shown_page;
        shown_page = nullptr;
        current_database = nullptr;
        delete database;
        SKINNED_BENCH::TearDown();
    }
    LEAGUE* add_league(int32_t id, int32_t parent, int32_t level)
    {
        auto* league = new LEAGUE();
        league->league_id = id;
        league->parent_league_id = parent;
        league->league_level = uint8_t(level);
        league->league_state = LEAGUE_STATE_REGULAR_SEASON;
        database->world->leagues.add(league);
        return league;
    }
    TEAM* add_team(int32_t id, int32_t league_id, const char* name, const char* abbr)
    {
        auto* team = new TEAM(name, abbr, "");
        team->team_id = id;
        team->league_id = league_id;
        database->teams.add(team);
        return team;
    }
    PLAYER* add_player(TEAM* team, const char* first, const char* last, int32_t position, int32_t roster_slot)
    {
        auto* player = new PLAYER();
        player->id = database->players.count + 1;
        player->set_first_name(database, first);
        player->set_last_name(database, last);
        player->position = uint8_t(position);
        player->team_id = team->team_id;
        player->league_id = team->league_id;
        player->organization_id = 1;
        player->age = 24;
        database->players.add(player);
        team->rosters.set(ROSTER_ALL, roster_slot, player->id);
        team->rosters.set(ROSTER_ACTIVE, roster_slot, player->id);
        return player;
    }
    SMALL_PLAYER_LIST_PANEL* make(TEAM* team, SMALL_PLAYER_LIST_SETTINGS* record, bool check_boxes = false)
    {
        delete panel;
        panel = new SMALL_PLAYER_LIST_PANEL(0, 0, 399, 399, team, -1, record, check_boxes);
        return panel;
    }
    // The selection box of a row (0 the heading) in the first column.
    WM_CHECK_BOX* check_box(int32_t row) const
    {
        WM_SCREEN_OBJECT* label = panel->grid ? panel->grid->get_cell_object(GRID_COLUMN{0}, GRID_ROW{row}) : nullptr;
        if (!label || label->children.count() != 1)
            return nullptr;
        return dynamic_cast<WM_CHECK_BOX*>(label->children.at(0));
    }
    std::string cell_text(int32_t row, int32_t column) const
    {
        auto* label = dynamic_cast<WM_SCRIPT*>(panel->grid->get_cell_object(GRID_COLUMN{column}, GRID_ROW{row}));
        return label ? std::string(label->get_text()) : std::string("(none)");
    }
    HUMAN_MANAGER* add_manager(int32_t team_id)
    {
        auto* manager = new HUMAN_MANAGER();
        manager->id = 1;
        manager->team_id = team_id;
        database->human_managers.add(manager);
        database->world->settings.active_manager_id = 1;
        return manager;
    }
    std::vector<std::string> roster_entries() const
    {
        std::vector<std::string> texts;
        WM_LIST_BOX* box = panel->roster_menu;
        for (int32_t i = 0; box && box->popup && i < box->item_count; ++i)
            if (WM_BUTTON* item = box->popup->get_item(i))
                texts.push_back(item->get_text());
        return texts;
    }
    // The name texts of the grid's rows, "" for an empty row.
    std::vector<std::string> names(int32_t column = 1) const
    {
        std::vector<std::string> found;
        for (int32_t row = 1; panel->grid && row < panel->grid->row_count; ++row) {
            auto* button = dynamic_cast<WM_BUTTON*>(panel->grid->get_cell_object(GRID_COLUMN{column}, GRID_ROW{row}));
            found.push_back(button ? button->get_text() : "");
        }
        return found;
    }

    DATABASE* database = nullptr;
    LEAGUE* major = nullptr;
    LEAGUE* minor = nullptr;
    TEAM* club = nullptr;
    TEAM* farm = nullptr;
    SMALL_PLAYER_LIST_PANEL* panel = nullptr;
    WM_PAGE_BASE* (*saved_reader)(int32_t) = nullptr;
};

// A record never chosen shows the active roster and keeps that choice; an
// absurd kind is taken back to it too.
TEST_F(SmallPlayerListPanel, UnchosenOrAbsurdKindShowsActiveRoster)
{
    add_player(club, "Ann", "Lee", 2, 0);
    add_player(club, "Bo", "Ray", 1, 1);
    for (int16_t kind : {int16_t(0), int16_t(-4), int16_t(35), int16_t(9999)}) {
        SMALL_PLAYER_LIST_SETTINGS record;
        record.kind = kind;
        record.show_statistics = 1;
        make(club, &record);
        EXPECT_EQ(record.kind, SMALL_LIST_ACTIVE) << kind;
        ASSERT_NE(panel->roster_menu, nullptr);
        EXPECT_EQ(panel->roster_menu->selected_value, SMALL_LIST_ACTIVE);
        // Pitchers first, then by position; both are open to the Rule 5 draft.
        EXPECT_EQ(names(), (std::vector<std::string>{"Bo Ray #", "Ann Lee #"})) << kind;
    }
}

// A minor-league club offers only its active roster and the disabled list.
TEST_F(SmallPlayerListPanel, MinorLeagueTeamEntries)
{
    add_player(farm, "Cy", "Moe", 3, 0);
    SMALL_PLAYER_LIST_SETTINGS record;
    make(farm, &record);
    EXPECT_EQ(roster_entries(), (std::vector<std::string>{"Mill Town Active Roster (1/25 Players)", "Disabled List"}));

    // While the club plays with its playoff roster, the two playoff
    // entries stand first; a minor league's club never gets them.
    major->rosters_expanded = 1;
    make(club, &record);
    const std::vector<std::string> entries = roster_entries();
    ASSERT_GE(entries.size(), 3u);
    EXPECT_EQ(entries[0], "Harbor Playoff Roster (0/25 Players)");
    EXPECT_EQ(entries[1], "Players eligible for Playoff Roster");
    EXPECT_EQ(entries[2], "Harbor Active Roster (0/40 Players)");
}

TEST_F(SmallPlayerListPanel, TopClubEntriesAndAffiliate)
{
    add_player(farm, "Cy", "Moe", 3, 0);
    SMALL_PLAYER_LIST_SETTINGS record;
    make(club, &record);
    const std::vector<std::string> entries = roster_entries();
    const std::vector<std::string> expected = {"Harbor Active Roster (0/25 Players)",
                                               "Harbor 40-Man Roster (0/40 Players)",
                                               "Disabled List",
                                               " ",
                                               "Mill Town (IL, Triple A, 1/25 Players)",
                                               "International Complex (0/50 Players)",
                                               " ",
                                               "Waivers",
                                               "Players Designated for Assignment",
                                               " ",
                                               "Players on the Trading Block",
                                               "Untouchable Players",
                                               "Players on \"Not interested\" list"};
    EXPECT_EQ(entries, expected);

    // The affiliate's entry shows its active roster.
    record.kind = SMALL_LIST_FIRST_AFFILIATE;
    make(club, &record);
    EXPECT_EQ(panel->affiliate, farm);
    EXPECT_EQ(names(), (std::vector<std::string>{"Cy Moe #"}));
    // An empty slot lists nobody.
    record.kind = SMALL_LIST_FIRST_AFFILIATE + 5;
    make(club, &record);
    EXPECT_EQ(panel->affiliate, nullptr);
    EXPECT_TRUE(names().empty());
}

// Choosing a blank separator keeps the list shown; a real entry rebuilds
// only in the next monitor.
TEST_F(SmallPlayerListPanel, BlankEntryKeepsKindAndRebuildWaitsForMonitor)
{
    add_player(club, "Ann", "Lee", 2, 0);
    SMALL_PLAYER_LIST_SETTINGS record;
    make(club, &record);
    WM_LIST_BOX* box = panel->roster_menu;
    ASSERT_NE(box, nullptr);
    box->select_by_value(0, true);
    box->selected_value = 0;
    SMALL_PLAYER_LIST_PANEL::handle_callback(box, panel, SMALL_LIST_ROSTER_MENU);
    EXPECT_EQ(record.kind, SMALL_LIST_ACTIVE);
    EXPECT_FALSE(panel->rebuild_pending);
    EXPECT_EQ(box->selected_value, SMALL_LIST_ACTIVE);

    box->select_by_value(SMALL_LIST_DISABLED, true);
    SMALL_PLAYER_LIST_PANEL::handle_callback(box, panel, SMALL_LIST_ROSTER_MENU);
    EXPECT_EQ(record.kind, SMALL_LIST_DISABLED);
    EXPECT_TRUE(panel->rebuild_pending);
    EXPECT_EQ(panel->roster_menu, box);  // nothing rebuilt yet
    panel->monitor();
    EXPECT_FALSE(panel->rebuild_pending);
    ASSERT_NE(panel->roster_menu, nullptr);
    EXPECT_EQ(panel->roster_menu->selected_value, SMALL_LIST_DISABLED);
    // The disabled list has no statistics drop-down.
    EXPECT_EQ(panel->stats_menu, nullptr);
}

// The grid stands where it stood when the page is built again.
TEST_F(SmallPlayerListPanel, FirstRowComesBackAfterRebuild)
{
    for (int32_t i = 0; i < 30; ++i)
        add_player(club, "Player", std::string(1, char('A' + i % 26)).append(std::to_string(i)).c_str(), 2 + i % 8, i);
    SMALL_PLAYER_LIST_SETTINGS record;
    record.show_statistics = 1;
    make(club, &record);
    ASSERT_NE(panel->grid, nullptr);
    const int32_t maximum = panel->grid->scroll_maximum();
    ASSERT_GT(maximum, 40);
    // A new record shows the top.
    EXPECT_EQ(panel->grid->scroll_value(), maximum);
    panel->grid->scroll.set_int(PARAMETER_VALUE, maximum - 40);
    delete panel;
    panel = nullptr;
    EXPECT_EQ(record.first_row, 40);
    make(club, &record);
    EXPECT_EQ(panel->grid->scroll_value(), maximum - 40);
}

// Disabled list: own players first, then a blank row and the affiliates'
// players in the short form.
TEST_F(SmallPlayerListPanel, DisabledListRows)
{
    PLAYER* own = add_player(club, "Ann", "Lee", 2, 0);
    PLAYER* farmer = add_player(farm, "Cy", "Moe", 3, 0);
    club->rosters.set(ROSTER_DL60, 0, own->id);
    farm->rosters.set(ROSTER_DL60, 0, farmer->id);
    own->injury_dl_left = 12;
    own->is_on_dl60 = 1;
    own->injury_left = 3;
    farmer->injury_career_ending = 1;
    SMALL_PLAYER_LIST_SETTINGS record;
    record.kind = SMALL_LIST_DISABLED;
    make(club, &record);
    EXPECT_EQ(names(), (std::vector<std::string>{"Ann Lee", "", "C. Moe (MIL, AAA)"}));
    auto text = [&](int32_t row, int32_t column) {
        auto* label = dynamic_cast<WM_SCRIPT*>(panel->grid->get_cell_object(GRID_COLUMN{column}, GRID_ROW{row}));
        return label ? std::string(label->get_text()) : std::string("(none)");
    };
    EXPECT_EQ(text(1, 2), "12 day(s) (60)");
    EXPECT_EQ(text(1, 3), "3 Days");
    EXPECT_EQ(text(3, 2), "None");
    EXPECT_EQ(text(3, 3), "Career Over");
}

// On the team page's lineup and depth chart views a name drags as a plain
// player (kind 0); the depth chart view marks its starters, which the fixed
// form shows green even when they are hurt.
TEST_F(SmallPlayerListPanel, TeamPageViewsDragKindAndStarterMarks)
{
    PLAYER* catcher = add_player(club, "Ann", "Lee", 2, 0);
    PLAYER* bench = add_player(club, "Bo", "Ray", 3, 1);
    catcher->status_code = 5;
    club->depth_charts[0][2].starter = catcher->id;
    shown_page = new FAKE_TEAM_PAGE();
    drop_page_reader = [](int32_t) -> WM_PAGE_BASE* { return shown_page; };
    auto drag_kinds = [&] {
        std::vector<int32_t> kinds;
        for (int32_t row = 1; row < panel->grid->row_count; ++row)
            if (auto* button = dynamic_cast<WM_BUTTON*>(panel->grid->get_cell_object(GRID_COLUMN{1}, GRID_ROW{row})))
                kinds.push_back(button->drag_value2);
        return kinds;
    };
    const struct {
        int32_t view;
        int32_t drag_kind;
        uint8_t starter_mark;
    } cases[] = {{5, SMALL_LIST_FIXED_ACTIVE, 0}, {17, 0, 0}, {43, 0, 1}};
    for (const auto& c : cases) {
        catcher->lineup_mark = 0;
        shown_page->view = c.view;
        SMALL_PLAYER_LIST_SETTINGS record;
        record.kind = SMALL_LIST_FIXED_ACTIVE;
        record.show_statistics = 1;
        make(club, &record);
        EXPECT_EQ(panel->roster_menu, nullptr);
        EXPECT_EQ(drag_kinds(), (std::vector<int32_t>{c.drag_kind, c.drag_kind})) << c.view;
        EXPECT_EQ(catcher->lineup_mark, c.starter_mark) << c.view;
        EXPECT_EQ(bench->lineup_mark, 0) << c.view;
        auto* name = dynamic_cast<WM_BUTTON*>(panel->grid->get_cell_object(GRID_COLUMN{1}, GRID_ROW{1}));
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->click_argument, catcher->id);
        EXPECT_EQ(name->click_code, LINK_PLAYER_MENU);
    }
}

// The first matching rule picks the name's style.
TEST_F(SmallPlayerListPanel, NameStylePrecedence)
{
    PLAYER* player = add_player(club, "Ann", "Lee", 2, 0);
    const struct {
        int32_t kind;
        bool statistics;
        uint8_t lineup_mark, suspended;
        int16_t status;
        bool on_playoff_roster;
        const char* style;
    } cases[] = {
        {SMALL_LIST_PLAYOFF_ELIGIBLE, true, 1, 1, 5, true, "TABLE_CELL_GREEN"},
        {SMALL_LIST_PLAYOFF_ELIGIBLE, false, 0, 0, 0, true, "TABLE_CELL_HIGHLIGHTED_HIGH_VALUE"},
        {SMALL_LIST_PLAYOFF_ELIGIBLE, true, 0, 1, 5, false, STYLE_TABLE_CELL_BUTTON},
        {SMALL_LIST_FIXED_ACTIVE, true, 1, 1, 5, false, "TABLE_CELL_GREEN"},
        {SMALL_LIST_ACTIVE, true, 1, 1, 5, false, "TABLE_CELL_HIGHLIGHTED_VERY_HIGH_VALUE"},
        {SMALL_LIST_ACTIVE, true, 0, 0, 6, false, STYLE_TABLE_CELL_ORANGE},
        {SMALL_LIST_ACTIVE, true, 0, 0, 5, false, STYLE_TABLE_CELL_RED},
        {SMALL_LIST_ACTIVE, true, 0, 0, 3, false, STYLE_TABLE_CELL_YELLOW},
        {SMALL_LIST_40_MAN, false, 0, 0, 4, false, STYLE_TABLE_CELL_YELLOW},
        {SMALL_LIST_ACTIVE, true, 0, 0, 1, false, STYLE_TABLE_CELL_BUTTON},
    };
    for (const auto& c : cases) {
        player->lineup_mark = c.lineup_mark;
        player->suspended = c.suspended;
        player->status_code = c.status;
        club->rosters.set(ROSTER_PLAYOFF, 0, c.on_playoff_roster ? player->id : 0);
        EXPECT_STREQ(small_list_name_style(*player, c.kind, c.statistics, club), c.style) << c.kind << " " << c.status;
    }
}

// The statistics drop-down switches to ratings and picks the scout; the
// choice rebuilds the same list with the ratings columns.
TEST_F(SmallPlayerListPanel, StatisticsDropDown)
{
    add_player(club, "Ann", "Lee", 2, 0);
    SMALL_PLAYER_LIST_SETTINGS record;
    record.show_statistics = 1;
    make(club, &record);
    ASSERT_NE(panel->stats_menu, nullptr);
    EXPECT_EQ(panel->stats_menu->selected_value, 1);
    auto heading = [&](int32_t column) {
        auto* label = dynamic_cast<WM_SCRIPT*>(panel->grid->get_cell_object(GRID_COLUMN{column}, GRID_ROW{0}));
        return label ? std::string(label->get_text()) : std::string();
    };
    EXPECT_EQ(heading(3), "Stats");
    auto* stats = dynamic_cast<WM_SCRIPT*>(panel->grid->get_cell_object(GRID_COLUMN{3}, GRID_ROW{1}));
    ASSERT_NE(stats, nullptr);
    EXPECT_STREQ(stats->get_text(), ".000/.000/.000, 0 AB, 0 HR, 0 SB");

    panel->scout = 7;
    panel->stats_menu->select_by_value(-1, true);
    SMALL_PLAYER_LIST_PANEL::handle_callback(panel->stats_menu, panel, SMALL_LIST_STATS_MENU);
    EXPECT_EQ(record.show_statistics, 0);
    EXPECT_EQ(panel->scout, -1);
    EXPECT_TRUE(panel->rebuild_pending);
    panel->monitor();
    EXPECT_EQ(record.kind, SMALL_LIST_ACTIVE);
    EXPECT_EQ(panel->stats_menu->selected_value, -1);
    EXPECT_EQ(heading(3), "Con/Stu");
    EXPECT_EQ(heading(7), "Potential");
}

// The waiver lists show the days left and the claim; the 40-man list the
// player's team with its league and level, and the short statistics line.
TEST_F(SmallPlayerListPanel, WaiverStatusAndTeamColumn)
{
    PLAYER* waived = add_player(club, "Ann", "Lee", 2, 0);
    PLAYER* claimed = add_player(club, "Bo", "Ray", 3, 1);
    PLAYER* cleared = add_player(club, "Cy", "Moe", 4, 2);
    PLAYER* designated = add_player(club, "Di", "Fox", 5, 3);
    for (PLAYER* p : {waived, claimed, cleared})
        p->is_on_waivers = 1;
    waived->days_on_waivers_left = 1;
    ASSERT_TRUE(waived->mark_pull_back_if_claimed());
    claimed->days_on_waivers_left = 0;
    claimed->claimed_team_id = farm->team_id;
    claimed->irrevocable_waivers = 1;
    designated->designated_for_assignment = 1;
    designated->days_on_dfa_left = 4;
    auto cell = [&](int32_t row, int32_t column) {
        auto* label = dynamic_cast<WM_SCRIPT*>(panel->grid->get_cell_object(GRID_COLUMN{column}, GRID_ROW{row}));
        return label ? std::string(label->get_text()) : std::string("(none)");
    };
    SMALL_PLAYER_LIST_SETTINGS record;
    record.kind = SMALL_LIST_WAIVERS;
    make(club, &record);
    EXPECT_EQ(names(), (std::vector<std::string>{"Ann Lee", "Bo Ray", "Cy Moe"}));
    EXPECT_EQ(cell(1, 2), "1 Day left, pull back if claimed");
    EXPECT_EQ(cell(2, 2), "0 Days left, Claimed by MIL (irrevocable)");
    EXPECT_EQ(cell(3, 2), "CLEARED Waivers");
    record.kind = SMALL_LIST_DESIGNATED;
    make(club, &record);
    EXPECT_EQ(names(), (std::vector<std::string>{"Di Fox"}));
    EXPECT_EQ(cell(1, 2), "4 Days left");

    club->rosters.set(ROSTER_40_MAN, 0, waived->id);
    record.kind = SMALL_LIST_40_MAN;
    record.show_statistics = 1;
    make(club, &record);
    major->abbr.set("DBL");
    make(club, &record);
    EXPECT_EQ(cell(1, 3), "HAR (DBL, ML)");
    EXPECT_EQ(cell(1, 4), ".000/.000/.000, 0 AB");
}

// With selection boxes every form but the fixed roster leads with a box
// column; the boxes show and change the database's shortlist.
TEST_F(SmallPlayerListPanel, CheckBoxesMarkTheShortlist)
{
    PLAYER* ann = add_player(club, "Ann", "Lee", 2, 0);
    PLAYER* bo = add_player(club, "Bo", "Ray", 3, 1);
    PLAYER* elsewhere = add_player(farm, "Cy", "Moe", 4, 0);
    database->add_to_shortlist(bo);
    database->add_to_shortlist(elsewhere);
    SMALL_PLAYER_LIST_SETTINGS record;
    record.show_statistics = 1;
    make(club, &record, true);
    // The names moved one column right.
    EXPECT_EQ(names(2), (std::vector<std::string>{"Ann Lee #", "Bo Ray #"}));
    WM_CHECK_BOX* heading = check_box(0);
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->callback_code, SMALL_LIST_SELECT_ALL_BOX);
    EXPECT_FALSE(heading->is_checked());
    ASSERT_NE(check_box(1), nullptr);
    ASSERT_NE(check_box(2), nullptr);
    EXPECT_EQ(check_box(1)->callback_code, SMALL_LIST_PLAYER_BOX + ann->id);
    EXPECT_FALSE(check_box(1)->is_checked());
    EXPECT_TRUE(check_box(2)->is_checked());

    // A row box changes its own player only, at once, without a rebuild.
    check_box(1)->toggle();
    EXPECT_TRUE(database->is_shortlisted(ann));
    EXPECT_FALSE(panel->rebuild_pending);
    check_box(2)->toggle();
    EXPECT_FALSE(database->is_shortlisted(bo));
    EXPECT_TRUE(database->is_shortlisted(elsewhere));
    // A code naming nobody changes nothing.
    SMALL_PLAYER_LIST_PANEL::handle_callback(check_box(1), panel, SMALL_LIST_PLAYER_BOX + 999);
    EXPECT_EQ(database->shortlist.count, 2);

    // The heading box marks every listed player; the rows follow after the
    // next frame.
    check_box(0)->toggle();
    EXPECT_TRUE(panel->select_all);
    EXPECT_TRUE(panel->rebuild_pending);
    EXPECT_TRUE(database->is_shortlisted(bo));
    EXPECT_EQ(database->shortlist.count, 3);
    panel->monitor();
    EXPECT_TRUE(check_box(0)->is_checked());
    EXPECT_TRUE(check_box(1)->is_checked());
    EXPECT_TRUE(check_box(2)->is_checked());
    // Unticking it empties the whole shortlist, players of other lists too.
    check_box(0)->toggle();
    EXPECT_EQ(database->shortlist.count, 0);
    panel->monitor();
    EXPECT_FALSE(check_box(1)->is_checked());

    // The fixed roster has no box column; without boxes no form has one.
    record.kind = SMALL_LIST_FIXED_ACTIVE;
    make(club, &record, true);
    EXPECT_EQ(check_box(0), nullptr);
    EXPECT_EQ(names(1), (std::vector<std::string>{"Ann Lee #", "Bo Ray #"}));
    record.kind = SMALL_LIST_DISABLED;
    club->rosters.set(ROSTER_DL60, 0, ann->id);
    make(club, &record, true);
    ASSERT_NE(check_box(1), nullptr);
    EXPECT_EQ(names(2), (std::vector<std::string>{"Ann Lee"}));
    make(club, &record, false);
    EXPECT_EQ(check_box(1), nullptr);
}

// On an affiliate's list the manager controls, a name carries the arrow of
// the advice; a player on rehab shows the injured picture instead.
TEST_F(SmallPlayerListPanel, AffiliateAdviceArrowsAndRehabPicture)
{
    // Absolute levels: 0.9 x 333 and more suits the major league, under
    // 0.38 x 333 the rookie league.
    major->allow_ghost_players = true;
    major->position_value_avg[3] = 333;
    farm->level = 3;
    TEAM* lower = add_team(3, 2, "Low Town", "LOW");
    lower->parent_team_id = 1;
    lower->level = 4;
    club->affiliates[1] = 3;
    auto first_baseman = [&](const char* last, int32_t slot, int16_t value) {
        PLAYER* player = add_player(farm, "Sam", last, 3, slot);
        player->best_position_cache = 3;
        player->values.overall_value = value;
        return player;
    };
    first_baseman("Ahead", 0, 300);
    first_baseman("Behind", 1, 10);
    first_baseman("Steady", 2, 210);
    PLAYER* rehab = first_baseman("Mend", 3, 300);
    rehab->rehab_days_left = 5;
    // Locked by the user: one who would be advised up, one on rehab.
    first_baseman("Kept", 4, 300)->set_locked_to_minor_team(true);
    PLAYER* locked_rehab = first_baseman("Held", 5, 300);
    locked_rehab->set_locked_to_minor_team(true);
    locked_rehab->rehab_days_left = 5;

    static int32_t up_index = -1, down_index = -1, injured_index = -1, lock_index = -1;
    const IMAGE* up = get_skin_image("MINORS_UP", &up_index);
    const IMAGE* down = get_skin_image("MINORS_DOWN", &down_index);
    const IMAGE* injured = get_skin_image("PLAYER_STATUS_INJURED", &injured_index);
    const IMAGE* lock = get_skin_image("LOCK", &lock_index);
    ASSERT_TRUE(up && up->has_pixels() && down && down->has_pixels() && injured && injured->has_pixels() && lock &&
                lock->has_pixels());
    // The picture a button was given as its up image, or null.
    auto arrow_of = [](const WM_BUTTON* button) -> const IMAGE* {
        const IMAGE* picture = &button->icon;
        return picture && picture->has_pixels() ? picture : nullptr;
    };
    auto same = [](const IMAGE* a, const IMAGE* b) {
        if (!a || a->width != b->width || a->height != b->height)
            return false;
        for (int32_t y = 0; y < a->height; ++y)
            if (std::memcmp(a->pixels + y * a->stride, b->pixels + y * b->stride, sizeof(uint32_t) * size_t(a->width)))
                return false;
        return true;
    };
    auto button_of = [&](const char* name) -> WM_BUTTON* {
        for (int32_t row = 1; row < panel->grid->row_count; ++row)
            if (auto* button = dynamic_cast<WM_BUTTON*>(panel->grid->get_cell_object(GRID_COLUMN{1}, GRID_ROW{row})))
                if (std::string(button->get_text()).find(name) != std::string::npos)
                    return button;
        return nullptr;
    };

    SMALL_PLAYER_LIST_SETTINGS record;
    record.kind = SMALL_LIST_FIRST_AFFILIATE;
    record.show_statistics = 1;
    // Nobody controls the club: no arrows, and the lock is nobody's.
    make(club, &record);
    ASSERT_NE(button_of("Ahead"), nullptr);
    EXPECT_EQ(arrow_of(button_of("Ahead")), nullptr);
    ASSERT_NE(button_of("Kept"), nullptr);
    EXPECT_EQ(button_of("Kept")->children.count(), 0);

    add_manager(club->team_id);
    make(club, &record);
    WM_BUTTON* ahead = button_of("Ahead");
    WM_BUTTON* behind = button_of("Behind");
    WM_BUTTON* steady = button_of("Steady");
    WM_BUTTON* mend = button_of("Mend");
    ASSERT_TRUE(ahead && behind && steady && mend);
    EXPECT_TRUE(same(arrow_of(ahead), up));
    EXPECT_EQ(ahead->right_gap, 20);
    EXPECT_TRUE(ahead->button_flags & WM_BUTTON_ICON_RIGHT);
    EXPECT_TRUE(same(arrow_of(behind), down));
    EXPECT_EQ(arrow_of(steady), nullptr);
    EXPECT_EQ(steady->children.count(), 0);
    // On rehab: no advice, the injured picture at the name's right end.
    EXPECT_EQ(arrow_of(mend), nullptr);
    ASSERT_EQ(mend->children.count(), 1);
    auto* mark = dynamic_cast<WM_IMAGE*>(mend->children.at(0));
    ASSERT_NE(mark, nullptr);
    // A square of side h - 1 at x = w - h - 1 inside the button.
    EXPECT_EQ(mark->get_height(), mend->get_height() - 1);
    EXPECT_EQ(mark->get_width(), mend->get_height() - 1);
    EXPECT_EQ(mark->x - mend->x, mend->get_width() - mend->get_height() - 1);
    EXPECT_EQ(mark->y, mend->y);
    EXPECT_TRUE(same(&mark->picture, injured));
    // The user's lock comes first: the lock picture, no arrow, no rehab mark.
    for (const char* name : {"Kept", "Held"}) {
        SCOPED_TRACE(name);
        WM_BUTTON* button = button_of(name);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(arrow_of(button), nullptr);
        ASSERT_EQ(button->children.count(), 1);
        auto* picture = dynamic_cast<WM_IMAGE*>(button->children.at(0));
        ASSERT_NE(picture, nullptr);
        EXPECT_TRUE(same(&picture->picture, lock));
    }

    // The club's own active roster is no affiliate list: no arrows there.
    // Nor a lock for a player on the organisation's own team.
    PLAYER* top = add_player(club, "Sam", "Top", 3, 0);
    top->best_position_cache = 3;
    top->values.overall_value = 10;
    top->set_locked_to_minor_team(true);
    record.kind = SMALL_LIST_ACTIVE;
    make(club, &record);
    ASSERT_NE(button_of("Top"), nullptr);
    EXPECT_EQ(arrow_of(button_of("Top")), nullptr);
    EXPECT_EQ(button_of("Top")->children.count(), 0);
}

// The ratings form: contact, power and eye (stuff, movement, control for a
// pitcher) on the display scale, "-" for an unknown rating; the overall and
// potential grades as numbers, stars or nothing by the world's option.
TEST_F(SmallPlayerListPanel, RatingCells)
{
    PLAYER* pitcher = add_player(club, "Bo", "Ray", 1, 0);
    PLAYER* batter = add_player(club, "Ann", "Lee", 2, 1);
    // Without scouting the listed ratings are the player's own.
    database->world->settings.complete_scouting = 0;
    batter->internal_batting_ratings_overall.contact = 120;
    batter->internal_batting_ratings_overall.power = 0;
    batter->internal_batting_ratings_overall.eye = 45;
    pitcher->internal_pitching_ratings_overall.movement = 9;
    pitcher->internal_pitching_ratings_overall.control = 250;
    ASSERT_EQ(get_rating_display_scales().actual, 4);  // 1 to 20
    SMALL_PLAYER_LIST_SETTINGS record;
    record.show_statistics = 0;
    database->world->settings.overall_rating_display = 1;
    make(club, &record);
    // Pitchers first.
    EXPECT_EQ(names(), (std::vector<std::string>{"Bo Ray #", "Ann Lee #"}));
    // The listed stuff comes from the pitches: none, the lowest.
    EXPECT_EQ(cell_text(1, 3), "1");
    EXPECT_EQ(cell_text(1, 4), "1");
    EXPECT_EQ(cell_text(1, 5), "20");
    EXPECT_EQ(cell_text(2, 3), "13");
    EXPECT_EQ(cell_text(2, 4), "-");
    EXPECT_EQ(cell_text(2, 5), "5");
    // The grades of the panel's league (a major league is its own
    // potential league).
    for (int32_t row : {1, 2}) {
        PLAYER* player = row == 1 ? pitcher : batter;
        EXPECT_EQ(cell_text(row, 6), int_to_text(player->get_rating_20_80(1, true))) << row;
        EXPECT_EQ(cell_text(row, 7), int_to_text(player->get_rating_20_80(1, false))) << row;
    }

    // With scouting on, a player no scout has seen shows no ratings.
    database->world->settings.complete_scouting = 1;
    make(club, &record);
    EXPECT_EQ(cell_text(2, 3), "-");
    EXPECT_EQ(cell_text(1, 5), "-");
    database->world->settings.complete_scouting = 0;

    database->world->settings.overall_rating_display = 0;
    make(club, &record);
    EXPECT_NE(dynamic_cast<STAR_PANEL*>(panel->grid->get_cell_object(GRID_COLUMN{6}, GRID_ROW{2})), nullptr);
    EXPECT_NE(dynamic_cast<STAR_PANEL*>(panel->grid->get_cell_object(GRID_COLUMN{7}, GRID_ROW{2})), nullptr);
    database->world->settings.overall_rating_display = 2;
    make(club, &record);
    EXPECT_EQ(panel->grid->get_cell_object(GRID_COLUMN{6}, GRID_ROW{2}), nullptr);
    EXPECT_EQ(panel->grid->get_cell_object(GRID_COLUMN{7}, GRID_ROW{2}), nullptr);
}

// The active roster on the screen, with a hurt and a suspended name.
TEST_F(SmallPlayerListPanel, LooksAsDesigned)
{
    const char* last_names[] = {"Ruiz", "Okafor", "Lind", "Marsh", "Tanaka", "Brandt", "Osei"};
    for (int32_t i = 0; i < 7; ++i) {
        PLAYER* player = add_player(club, "Sam", last_names[i], 1 + i, i);
        player->age = 21 + i;
        player->role = i == 0 ? 11 : 0;
    }
    static_cast<PLAYER*>(database->players.get(2))->injury_is_injured = 1;
    static_cast<PLAYER*>(database->players.get(2))->injury_left = 20;
    static_cast<PLAYER*>(database->players.get(4))->suspended = 1;
    SMALL_PLAYER_LIST_SETTINGS record;
    record.show_statistics = 1;
    panel = new SMALL_PLAYER_LIST_PANEL(20, 20, 419, 259, club, -1, &record, false);
    wm_areas[WM_AREA_CONTENT]->add_child(panel, false);
    wm_test::WM_TEST_BENCH::frame();
    EXPECT_TRUE(dialog_test::snapshot("small_player_list_panel", dialog_test::rect_of(panel->background)));
    wm_areas[WM_AREA_CONTENT]->remove_child(panel, true, false);
    panel = nullptr;
}

// The 40-man roster with its box column: one player on the shortlist.
TEST_F(SmallPlayerListPanel, CheckBoxColumnLooksAsDesigned)
{
    const char* last_names[] = {"Ruiz", "Okafor", "Lind", "Marsh"};
    for (int32_t i = 0; i < 4; ++i) {
        PLAYER* player = add_player(club, "Sam", last_names[i], 1 + i, i);
        club->rosters.set(ROSTER_40_MAN, i, player->id);
        player->age = 22 + i;
    }
    database->add_to_shortlist(static_cast<PLAYER*>(database->players.get(1)));
    SMALL_PLAYER_LIST_SETTINGS record;
    record.kind = SMALL_LIST_40_MAN;
    record.show_statistics = 1;
    panel = new SMALL_PLAYER_LIST_PANEL(20, 20, 419, 199, club, -1, &record, true);
    wm_areas[WM_AREA_CONTENT]->add_child(panel, false);
    wm_test::WM_TEST_BENCH::frame();
    EXPECT_TRUE(dialog_test::snapshot("small_player_list_check_boxes", dialog_test::rect_of(panel->background)));
    wm_areas[WM_AREA_CONTENT]->remove_child(panel, true, false);
    panel = nullptr;
}

}  // namespace
