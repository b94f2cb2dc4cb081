/*
 * Builds real panels over a small game in memory and checks what they leave in the table, the
 * shared list state and the frame. The fixture supplies a database, a league, a frame and progress
 * hooks that record their calls; the tests add players, make a panel and then read its table or
 * call its filter, sort, row-building and callback methods directly. The list state and several
 * globals outlive a test, so the fixture resets them before and after. A panel is dropped before
 * the next is made, so its destructor has stored its view by then. The tests run from construction
 * and saved views through filters, statistics and styles to column fitting, menus and callbacks.
 */
#include "ui/panels/player_list_panel.h"

#include <gtest/gtest.h>

#include <typeinfo>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/database/database_lookups.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/stat_records.h"
#include "model/team/team.h"
#include "model/world/geography.h"
#include "model/world/world.h"
#include "platform/folder_tree.h"
#include "platform/local_user.h"
#include "ui/framework/box_recorder_test_support.h"
#include "ui/framework/dialog_test_support.h"
#include "ui/framework/page_selector.h"
#include "ui/framework/panel_frame.h"
#include "ui/wm/check_box.h"
#include "ui/tables/table.h"
#include "ui/tables/table_cell_styles.h"
#include "ui/tables/table_filter.h"
#include "ui/tables/player_filter_dialog.h"
#include "ui/wm/grid.h"
#include "ui/wm/grid_fit.h"
#include "ui/wm/menu.h"
#include "ui/wm/script.h"
#include "ui/wm/button.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/screen_check.h"
#include "ui/wm/wm_test_bench.h"
#include "ui/framework/message_box.h"
#include "ui/wm/floating_menu.h"

namespace {

// What the progress hooks were told. steps_asked starts at -1, so a dialog that never opened
// differs from one opened with 0 steps.
struct PROGRESS_LOG {
    int32_t opened = 0;
    int32_t steps_asked = -1;
    int32_t steps_taken = 0;
    int32_t closed = 0;
    std::string title;
    std::string text;
};
// At namespace scope, so the hooks' lambdas can write to it without capturing the fixture.
PROGRESS_LOG progress;

// Each test starts with league 1, an empty player list and a frame in the content area. One panel
// is under test at a time: make replaces it, drop removes it from the frame. The players array
// only borrows the players that add_players also puts into the database's list.
class PlayerListPanel : public dialog_test::SKINNED_BENCH {
protected:
    void SetUp() override
    {
        SKINNED_BENCH::SetUp();
        database = new DATABASE("Lists.lg");
        database->world = new WORLD(database);
        // The arguments are month, year, day: 15 June 2027.
        database->world->current_date.set_date(6, 2027, 15);
        current_database = database;
        auto* league = new LEAGUE();
        league->league_id = 1;
        database->world->leagues.add(league);
        current_league_id = 1;
        frame = new PANEL_FRAME(&wm_skin, 0, 0, 1023, 559, "Players", nullptr, 0, 0, PANEL_FRAME_HOLDER, nullptr,
                                nullptr, nullptr);
        wm_areas[WM_AREA_CONTENT]->add_child(frame, false);
        saved_area = wm_current_area;
        // Any area but the game's makes a panel build its Report menu. The area found here is put
        // back in TearDown.
        wm_current_area = WM_AREA_CONTENT;

        progress = PROGRESS_LOG();
        PROGRESS_DIALOG_HOOKS hooks;
        hooks.open = [](const char* title, const char* text, int32_t steps, bool) {
            progress.opened++;
            progress.title = title;
            progress.text = text;
            progress.steps_asked = steps;
        };
        hooks.step = [] { progress.steps_taken++; };
        hooks.close = [] { progress.closed++; };
        // Kept before the recording hooks replace them, so that TearDown can register them again.
        saved_hooks = registered_progress_dialog_hooks();
        set_progress_dialog_hooks(hooks);
        saved_selectors = local_user.use_page_selectors;
        reset_shared_state();
    }
    void TearDown() override
    {
        // The panel goes while its frame still exists, then the frame. The global database pointer
        // is cleared before the database is deleted, so nothing can reach a deleted database
        // through it.
        drop();
        wm_areas[WM_AREA_CONTENT]->remove_child(frame, true, false);
        set_progress_dialog_hooks(saved_hooks);
        local_user.use_page_selectors = saved_selectors;
        wm_current_area = saved_area;
        reset_shared_state();
        current_database = nullptr;
        delete database;
        SKINNED_BENCH::TearDown();
    }
    // Runs at both ends of a test. In TearDown it has to come after drop, because the destructor
    // of a panel with a slot writes a view name into this state.
    static void reset_shared_state()
    {
        // Emptied names make each slot start again on its standard view, and a fresh settings
        // object brings back all players, all levels and split 1.
        PLAYER_LIST_STATE& state = player_list_state();
        for (KELM_STRING& name : state.last_view_names)
            name.set("");
        state.scouting_source = -1;
        state.list_settings = PLAYER_LIST_SETTINGS();
        state.keep_list_settings = 0;
        state.source_players.remove_all();
        state.shown_players.remove_all();
    }
    // Players of the world, in the database's list.
    void add_players(int32_t n)
    {
        // Ids count on from the database's size, so after a first call the player at index i has
        // id i + 1; the expected id lists below rely on that. Positions run from 1 to 9 and start
        // over, so the tenth player is a 1 again.
        for (int32_t i = 0; i < n; ++i) {
            auto* player = new PLAYER();
            player->id = database->players.count + 1;
            player->league_id = 1;
            player->position = uint8_t(1 + i % 9);
            player->date_of_birth.set_date(4, 2000, 2);
            database->players.add(player);
            players.add(player);
        }
    }
    PLAYER_LIST_PANEL* make(uint8_t kind, int32_t slot = 0, uint8_t single_split = 0, int16_t right = 1000)
    {
        // The old panel has to go first: its destructor stores the slot's view name, which the new
        // panel may read. Only the right edge varies; the default of 1000 makes a panel 991 pixels
        // wide, and 500 one of 491.
        drop();
        panel = new PLAYER_LIST_PANEL(10, 40, right, 520, kind, players, frame, single_split, slot);
        frame->add_child(panel, false);
        return panel;
    }
    void drop()
    {
        // Without a panel this does nothing, so make, forget_saved_views and TearDown can all call
        // it whatever the test did before.
        if (panel != nullptr)
            frame->remove_child(panel, true, false);
        panel = nullptr;
    }
    // A views key used for the first time.
    void forget_saved_views()
    {
        // Dropped before the folder is deleted, so that nothing a closing table might save turns
        // up again afterwards.
        drop();
        std::filesystem::remove_all(root / "custom" / "tables");
    }
    // The names in the table's own order, which lets a test compare the order of the views as well
    // as their presence. It needs a panel with a table.
    std::vector<std::string> saved_view_names() const
    {
        std::vector<std::string> names;
        for (int32_t i = 0; i < panel->table->saved_views.count; ++i)
            names.push_back(static_cast<const TABLE_VIEW*>(panel->table->saved_views.get(i))->name.c_str());
        return names;
    }
    // Copies the name into a string, so the result stays valid after the panel is dropped.
    std::string current_view() const { return panel->table->current_view.name.c_str(); }

    DATABASE* database = nullptr;
    PANEL_FRAME* frame = nullptr;
    PLAYER_LIST_PANEL* panel = nullptr;
    PTRARRAY players;
    PROGRESS_DIALOG_HOOKS saved_hooks;
    uint8_t saved_selectors = 0;
    int32_t saved_area = 0;
};

// Spells the kinds and keys out as literals, so a changed constant or key is noticed. Saved views
// and filters are stored under these keys, and a renamed one would lose sight of them.
TEST_F(PlayerListPanel, EachKindOpensOnItsCatalogueAndKeys)
{
    // The width of column 20 tells the catalogues apart: -44 in the general one, -40 in the
    // others, a negative width being a fixed one. The team catalogue also has one column fewer,
    // 257 instead of 258.
    const struct {
        uint8_t kind;
        const char* list_key;
        const char* views_key;
        const char* filters_key;
        int32_t columns;
        int16_t team_short_width;
    } cases[] = {
        {1, "all_players", "all_players_views", "all_players_filters", 258, -44},
        {3, "team_players", "all_players_views", "all_players_filters", 257, -40},
        {4, "search_players", "all_players_views", "all_players_filters", 258, -44},
        {5, "search_players", "all_players_views", "all_players_filters", 258, -44},
        {6, "league_stats_players", "all_players_views", "all_players_filters", 258, -44},
        {8, "draft_players", "draft_players_views", "draft_players_filters", 258, -40},
        {10, "retired_players", "retired_players_views", "retired_players_filters", 258, -44},
        {11, "fa_players", "fa_players_views", "fa_players_filters", 258, -40},
        {12, "team_ml_players", "team_ml_views", "all_players_filters", 258, -40},
        {13, "international_players", "international_views", "international_filters", 258, -40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.kind));
        make(c.kind);
        ASSERT_NE(panel->table, nullptr);
        EXPECT_EQ(std::string(panel->table->state_key.c_str()), c.list_key);
        EXPECT_EQ(std::string(panel->table->views_key.c_str()), c.views_key);
        EXPECT_EQ(std::string(panel->table->filters_key.c_str()), c.filters_key);
        const auto* base = static_cast<const TABLE_VIEW*>(panel->table->default_views.get(0));
        EXPECT_EQ(std::string(base->name.c_str()), "Default");
        EXPECT_EQ(base->column_count(), c.columns);
        EXPECT_EQ(base->categories.count, 8);
        EXPECT_EQ(base->find_column(20)->width, c.team_short_width);
        // The plain flags without a page selector, since these lists are empty.
        EXPECT_EQ(panel->table->flags, 0x2A92u);
        // The panel covers 10 to 1000 and 40 to 520, so it measures 991 by 481. The table starts
        // one pixel inside at 11, 41 and ends at 998, 519, which gives 988 by 479.
        EXPECT_EQ(panel->table->x, 11);
        EXPECT_EQ(panel->table->y, 41);
        EXPECT_EQ(panel->table->width, 988);
        EXPECT_EQ(panel->table->height, 479);
    }
    // The pointers start on empty texts, so a null afterwards shows that the call wrote it.
    const char *list = "", *views = "", *filters = "";
    EXPECT_FALSE(player_list_keys(2, &list, &views, &filters));
    EXPECT_EQ(list, nullptr);
}

// Compares whole lists of names, so a missing view, an extra one and a changed order all fail. The
// folder of saved views is cleared before each kind, because the standard views are added only to
// a table that has none.
TEST_F(PlayerListPanel, FreshViewsKeysGetTheKindsStandardViews)
{
    const std::vector<std::string> full = {
        "Batting Ratings",  "Batting Potential",  "Batting Stats 1",          "Batting Stats 2",
        "Pitching Ratings", "Pitching Potential", "Individual Pitch Ratings", "Individual Pitch Potential",
        "Pitching Stats 1", "Pitching Stats 2",   "Fielding Stats",           "Fielding Ratings",
        "Position Ratings", "Financial Info",     "Popularity Info"};
    const struct {
        uint8_t kind;
        std::vector<std::string> views;
    } cases[] = {
        {1, full},
        {12, {"Potential Ratings"}},
        {13, {"Current Ratings"}},
        {8,
         {"HS / College Stats", "Batting Ratings", "Batting Potential", "Pitching Ratings", "Pitching Potential",
          "Individual Pitch Ratings", "Individual Pitch Potential", "Fielding Ratings", "Position Ratings"}},
        {10, {"Batting Stats 1", "Batting Stats 2", "Pitching Stats 1", "Pitching Stats 2", "Fielding Stats"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.kind));
        forget_saved_views();
        make(c.kind);
        EXPECT_EQ(saved_view_names(), c.views);
        // Adding the standard views must not switch the table away from its default view when the
        // panel has no slot.
        EXPECT_EQ(current_view(), "Default");
    }
    // The standard views are the first use's only: a kept views file is
    // read back as it was, nothing added.
    forget_saved_views();
    // Kinds 1 and 3 share a views key. The view removed from the first panel is missing in the
    // second, and with fourteen views left the constructor adds none.
    make(1);
    panel->table->saved_views.remove_at(0);
    make(3);
    EXPECT_EQ(saved_view_names().size(), full.size() - 1);
    EXPECT_EQ(saved_view_names().front(), "Batting Potential");
    // "Current Ratings" shows the potential columns on the international list.
    forget_saved_views();
    make(13);
    panel->table->select_view_by_name("Current Ratings");
    // The view behind this name uses the potential ratings columns, so the six ids below are shown
    // and 101 is hidden.
    const TABLE_VIEW& view = panel->table->current_view;
    for (int16_t id : {116, 118, 119, 210, 211, 212})
        EXPECT_TRUE(view.find_column(id)->shown) << id;
    EXPECT_FALSE(view.find_column(101)->shown);
}

// A damaged saved-views file is the only copy of the views past the
// damage: the user is told once and the file's bytes are kept aside before
// the panel writes its views again; a file that is only garbage leaves the
// standard views.
TEST_F(PlayerListPanel, ADamagedViewsFileIsReportedOnceAndKeptAside)
{
    // The folder the tables keep their files in, one file for each key.
    const std::filesystem::path tables = root / "custom" / "tables";
    // Reads in binary mode, so the comparison is byte for byte. A file that cannot be opened gives
    // an empty string.
    auto bytes_of = [](const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    forget_saved_views();
    make(1);
    // The number of views a first use creates, against which both damaged files are measured.
    const size_t standard_count = saved_view_names().size();
    drop();
    // Read after the panel has gone, when the views are on disk.
    const std::string whole = bytes_of(tables / "all_players_views");
    ASSERT_FALSE(whole.empty());
    // The cut file still holds some whole views at its front, so a part of them is read and no
    // standard view is added. The garbage yields no view at all, and the empty table gets the
    // standard ones.
    const struct {
        const char* why;
        std::string bytes;
        bool standard_views;
    } cases[] = {
        {"cut to 60 %", whole.substr(0, whole.size() * 6 / 10), false},
        {"garbage", std::string("\xff\xff\xff\x7fnot a views file"), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // The copy kept aside by the case before is removed, so the comparison below sees this
        // case's bytes.
        std::filesystem::remove(tables / "all_players_views.damaged");
        std::ofstream(tables / "all_players_views", std::ios::binary | std::ios::trunc) << c.bytes;
        // Declared inside the loop, so each case counts its own boxes.
        framework_test::BOX_RECORDER boxes;
        make(1);
        const size_t read = saved_view_names().size();
        if (c.standard_views) {
            EXPECT_EQ(read, standard_count);
        } else {
            EXPECT_GT(read, 0u);
            EXPECT_LT(read, standard_count);
        }
        drop();
        // The second panel reads the file the first one saved anew. The box count below must
        // therefore still be 1.
        make(1);
        drop();
        ASSERT_EQ(framework_test::BOX_RECORDER::boxes.size(), 1u);
        EXPECT_NE(framework_test::BOX_RECORDER::boxes[0].text.find("all_players_views"), std::string::npos)
            << framework_test::BOX_RECORDER::boxes[0].text;
        // The copy equals the damaged bytes as they were before the panel wrote its views again.
        EXPECT_EQ(bytes_of(tables / "all_players_views.damaged"), c.bytes) << "the original bytes are kept";
        EXPECT_FALSE(bytes_of(tables / "all_players_views").empty()) << "the views read are saved anew";
    }
}

TEST_F(PlayerListPanel, ListsSharingAViewsKeyShareTheirSavedViews)
{
    // A view saved in the search results shows in the shortlist and every
    // list of "all_players_views", never in another key's list.
    forget_saved_views();
    make(4);
    // A copy of the current view under a new name. It is added at the end of the list, which is
    // why the loop below looks at the last name.
    TABLE_VIEW mine;
    mine.copy_from(panel->table->current_view);
    mine.name.set("Mine");
    panel->table->add_saved_view(mine);
    drop();
    // Every other kind that uses the same views key. Each make reads the views as the panel before
    // left them.
    for (uint8_t kind : {5, 1, 3, 6}) {
        make(kind);
        EXPECT_EQ(saved_view_names().back(), "Mine") << int(kind);
    }
    // These kinds have views keys of their own, so the whole list of names is searched.
    for (uint8_t kind : {8, 10, 11, 12, 13}) {
        make(kind);
        for (const std::string& name : saved_view_names())
            EXPECT_NE(name, "Mine") << int(kind);
    }
}

// A slot's name is stored when its panel is destroyed, so each step needs a drop or another make
// before the stored name can be seen.
TEST_F(PlayerListPanel, ViewSlotsRememberTheirOwnViews)
{
    forget_saved_views();
    // The slot's name is still empty, and slot 2 starts on pitching.
    make(3, 2);
    EXPECT_EQ(current_view(), "Pitching Stats 1");
    panel->table->select_view_by_name("Batting Ratings");
    drop();
    EXPECT_EQ(std::string(player_list_state().last_view_names[2].c_str()), "Batting Ratings");
    make(3, 2);
    EXPECT_EQ(current_view(), "Batting Ratings");

    // Slots 1 and 3 both start on "Batting Stats 1" but keep apart.
    make(3, 1);
    EXPECT_EQ(current_view(), "Batting Stats 1");
    panel->table->select_view_by_name("Fielding Stats");
    // Making the panel for slot 3 drops the one for slot 1, which stores "Fielding Stats" under 1.
    // Slot 3 has no name yet and still starts on its own standard view.
    make(3, 3);
    EXPECT_EQ(current_view(), "Batting Stats 1");
    drop();
    make(3, 1);
    EXPECT_EQ(current_view(), "Fielding Stats");

    // A remembered name the table lacks keeps its current view (the one
    // the list's state file brought back).
    player_list_state().last_view_names[4].set("No Such View");
    make(3, 4);
    EXPECT_EQ(current_view(), "Fielding Stats");

    // A slot outside 1-4 counts as none: nothing restored, nothing saved.
    for (int32_t slot : {-1, 5, 1000}) {
        make(3, slot);
        // The number handed in is replaced by 0, the value the constructor and the destructor both
        // take for no slot.
        EXPECT_EQ(panel->view_slot, 0);
        panel->table->select_view_by_name("Batting Stats 2");
        drop();
    }
    // Entry 0 must stay empty although three panels without a slot have closed. Slot 1 still has
    // its name, so those panels touched no other slot either.
    EXPECT_TRUE(player_list_state().last_view_names[0].is_empty());
    EXPECT_EQ(std::string(player_list_state().last_view_names[1].c_str()), "Fielding Stats");
}

// The limit itself shows no dialog: 5000 players are prepared silently, 5001 open it with 50 steps
// and 12345 with 123.
TEST_F(PlayerListPanel, OnlyLongListsShowTheProgressDialog)
{
    for (int32_t count : {5000, 5001, 12345}) {
        SCOPED_TRACE(count);
        // Empties only the fixture's array; players added in an earlier round stay in the
        // database. The source count is then made up of three real players and null entries.
        players.remove_all();
        add_players(3);
        // Null entries count like players for the steps.
        while (players.count < count)
            players.add(nullptr);
        // Cleared before each panel, so the counts belong to this list alone.
        progress = PROGRESS_LOG();
        make(6);
        if (count <= 5000) {
            EXPECT_EQ(progress.opened, 0);
            continue;
        }
        EXPECT_EQ(progress.opened, 1);
        EXPECT_EQ(progress.title, "Please wait...");
        EXPECT_EQ(progress.text, "Building player list...");
        // Whole hundreds only: the last 45 of 12345 entries bring no step, and the steps asked for
        // and taken agree.
        EXPECT_EQ(progress.steps_asked, count / 100);
        EXPECT_EQ(progress.steps_taken, count / 100);
        EXPECT_EQ(progress.closed, 1);
    }
}

// Checks both reasons for a selector at their edges. 200 and 201 lie on either side of the
// preference's threshold; 8190 and 8191 lie on either side of the grid's limit, where the selector
// comes even with the preference off.
TEST_F(PlayerListPanel, LongListsGetAPageSelector)
{
    const struct {
        int32_t players;
        uint8_t preference;
        bool selector;
    } cases[] = {
        {200, 1, false}, {201, 1, true}, {201, 0, false}, {8190, 0, false}, {8191, 0, true},
    };
    for (const auto& c : cases) {
        local_user.use_page_selectors = c.preference;
        EXPECT_EQ((PLAYER_LIST_PANEL::table_flags_for(c.players) & TABLE_PAGE_SELECTOR) != 0, c.selector)
            << c.players << " " << int(c.preference);
    }
    local_user.use_page_selectors = 1;
    // The same edge on real panels. Null entries are enough, because the flags follow the number
    // of source entries and not the rows shown.
    for (int32_t count : {200, 201}) {
        players.remove_all();
        while (players.count < count)
            players.add(nullptr);
        make(1);
        EXPECT_EQ(panel->table->page_selector != nullptr, count > 200) << count;
    }
}

TEST_F(PlayerListPanel, PlayersArePreparedOnceAndNullEntriesKept)
{
    add_players(4);
    auto* first = static_cast<PLAYER*>(players.get(0));
    players.add(nullptr);
    // A grade of 7 lies below the scale, so finding it replaced shows that the preparation ran.
    first->listed_overall_grade = 7;
    first->listed_potential_grade = 7;
    make(3);
    const PLAYER_LIST_STATE& state = player_list_state();
    // The source list keeps the null entry at its place, while the shown list below leaves it out:
    // five entries, four rows.
    EXPECT_EQ(state.source_players.count, 5);
    EXPECT_EQ(state.source_players.get(4), nullptr);
    // The second argument tells the two grades apart: true for the overall grade, false for the
    // potential.
    EXPECT_EQ(first->listed_overall_grade, first->get_rating_20_80(1, true));
    EXPECT_EQ(first->listed_potential_grade, first->get_rating_20_80(1, false));
    EXPECT_GE(first->listed_overall_grade, 20);
    // The table's first fill lists the players, never a null one.
    EXPECT_EQ(state.shown_players.count, 4);
    EXPECT_EQ(panel->table->row_count, 4);
    // The caller keeps its own list.
    EXPECT_EQ(players.count, 5);
}

// Only the retired list works ages out, so each player starts at 99 and must end with the age
// worked out from his date of birth.
TEST_F(PlayerListPanel, RetiredPlayersAgeByTheWorldsDay)
{
    // The world's day is 15 June 2027.
    const struct {
        int month, year, day;
        int16_t age;
    } cases[] = {
        {6, 1960, 15, 67}, {6, 1960, 16, 66}, {7, 1960, 1, 66}, {5, 1960, 31, 67},
        {2, 1960, 29, 67}, {6, 0, 15, 0},     {1, 2030, 1, 0},
    };
    for (const auto& c : cases) {
        add_players(1);
        auto* player = static_cast<PLAYER*>(players.get(players.count - 1));
        player->date_of_birth.set_date(c.month, c.year, c.day);
        // An age no case expects, so a player who was skipped stands out.
        player->age = 99;
    }
    players.add(nullptr);
    // A birthday counts from its own day: born on 15 June 1960 a player is 67, born a day later he
    // is 66. A birth year of 0 and a birth after the world's day both give 0. The null entry at
    // the end must be passed over.
    make(10);
    for (int32_t i = 0; i < int32_t(std::size(cases)); ++i)
        EXPECT_EQ(static_cast<PLAYER*>(players.get(i))->age, cases[i].age) << i;
    // A world day without a day part ages nobody.
    database->world->current_date.day = 0;
    make(10);
    // The first player had 67 from the panel before, so the 0 comes from this build.
    EXPECT_EQ(static_cast<PLAYER*>(players.get(0))->age, 0);
}

// Every setting gets a value that differs from its default, so a field that was reset can be told
// from one that was kept.
TEST_F(PlayerListPanel, SharedStateResetsOnlyWhatAPanelOwns)
{
    PLAYER_LIST_STATE& state = player_list_state();
    state.keep_list_settings = 1;
    state.list_settings.league = 7;
    state.list_settings.position = 14;
    state.list_settings.split = 5;
    state.list_settings.double_split = 3;
    state.scouting_source = 42;
    // Without the single split only the league scope goes back to 0.
    make(3, 0, 0);
    EXPECT_EQ(state.keep_list_settings, 1) << "the team page's kept filter holds across panels";
    EXPECT_EQ(state.list_settings.league, 0);
    EXPECT_EQ(state.list_settings.position, 14);
    EXPECT_EQ(state.list_settings.split, 5);
    EXPECT_EQ(state.list_settings.double_split, 3);
    EXPECT_EQ(state.scouting_source, 42);
    make(3, 0, 1);
    // The single split is what puts the double split back to 1; it was still 3 after the first
    // panel.
    EXPECT_EQ(state.list_settings.double_split, 1);
    // The panel starts with its statistics dirty; the table's first fill
    // computed them.
    EXPECT_EQ(panel->stats_dirty, 0);
    // Another game opened: its lists start afresh, the kept filter gone.
    drop();
    forget_listed_players();
    EXPECT_EQ(state.keep_list_settings, 0);
    EXPECT_EQ(state.source_players.count, 0);
}

// The menu belongs in the holder's header bar and not in the panel, so the frame's toolbar has to
// hold the same object as report_menu.
TEST_F(PlayerListPanel, TheReportMenuGoesIntoTheFramesBar)
{
    make(1);
    ASSERT_NE(panel->report_menu, nullptr);
    ASSERT_EQ(frame->toolbar_objects.size(), 1u);
    EXPECT_EQ(frame->toolbar_objects[0], panel->report_menu);
    EXPECT_STRCASEEQ(panel->report_menu->get_text(), "Report");
    // Not on the game screen.
    drop();
    wm_current_area = WM_AREA_GAME;
    // Built directly and deleted by hand, because this panel is never added to the frame.
    auto* game_panel = new PLAYER_LIST_PANEL(10, 40, 1000, 520, 3, players, frame, 0, 0);
    EXPECT_EQ(game_panel->report_menu, nullptr);
    delete game_panel;
    wm_current_area = WM_AREA_CONTENT;
}

TEST_F(PlayerListPanel, AnInvalidKindShowsAnErrorAndBuildsNoTable)
{
    // Collects the message boxes, so the test can count them and read their texts.
    framework_test::BOX_RECORDER boxes;
    make(0);
    // The table stays null for kind 0, and dropping such a panel in TearDown goes through the
    // destructor's null test.
    EXPECT_EQ(panel->table, nullptr);
    ASSERT_EQ(framework_test::BOX_RECORDER::boxes.size(), 1u);
    EXPECT_EQ(framework_test::BOX_RECORDER::boxes[0].text, "PLAYER_LIST_PANEL::PLAYER_LIST_PANEL - invalid type");
}

TEST_F(PlayerListPanel, KindsWithoutATableEndTheProgram)
{
    // In this style each death check starts the test program anew and runs the test up to the
    // statement in that process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // 2 and 7 are gaps between the kinds, 14 and 200 lie above them. The empty pattern accepts any
    // output, so only the end of the program is checked.
    for (uint8_t kind : {2, 7, 14, 200})
        EXPECT_DEATH(make(kind), "") << int(kind);
}

TEST_F(PlayerListPanel, HeadingsFollowTheCatalogueAndSortOnAClick)
{
    // The view has to come from the catalogue, not from what an earlier panel saved, for the
    // heading and sort checks to hold.
    forget_saved_views();
    add_players(3);
    make(12);
    for (int32_t i = 0; i < 3; ++i)
        wm_test::WM_TEST_BENCH::frame();
    TABLE* table = panel->table;
    // A reference to the table's own view, so it also shows what the clicks below change.
    const TABLE_VIEW& view = table->current_view;
    // The tag column's heading is the mass-select box; the others are
    // buttons.
    const TABLE_VIEW_COLUMN* tag = view.get_shown_column(0);
    EXPECT_EQ(tag->id, 39);
    EXPECT_EQ(tag->heading_button, nullptr);
    EXPECT_EQ(tag->heading_label, nullptr);
    ASSERT_NE(panel->mass_select_box, nullptr);
    // Row 0 of the grid holds the headings; the rows of players start at 1.
    EXPECT_EQ(table->grid->get_cell_object(GRID_COLUMN{0}, GRID_ROW{0}),
              static_cast<WM_SCREEN_OBJECT*>(panel->mass_select_box));
    EXPECT_TRUE(dialog_test::snapshot("player_list_panel_team_ml", dialog_test::rect_of(panel)));

    // A click on "Position", already a key, makes it the only key and flips
    // its direction; a click on "Age" keeps the catalogue's direction.
    TABLE_VIEW_COLUMN* position = view.find_column(16);
    ASSERT_NE(position->heading_button, nullptr);
    click_centre(position->heading_button);
    // One sort key is left after the click, whatever number the catalogue's view had.
    ASSERT_EQ(table->current_view.sort_count(), 1);
    EXPECT_EQ(table->current_view.get_sort_column(0)->id, 16);
    EXPECT_EQ(table->current_view.get_sort_column(0)->direction, 0);
    TABLE_VIEW_COLUMN* age = table->current_view.find_column(7);
    ASSERT_NE(age->heading_button, nullptr);
    click_centre(age->heading_button);
    ASSERT_EQ(table->current_view.sort_count(), 1);
    EXPECT_EQ(table->current_view.get_sort_column(0)->id, 7);
    EXPECT_EQ(table->current_view.get_sort_column(0)->direction, 0);
}

// ---- The data path: filters, statistics, sorting, the state line and styles.

TABLE_FILTER_CONDITION condition(int16_t field, uint8_t type, const char* text, double first, double second,
                                 bool logical_or, bool enabled = true)
{
    // enabled is true unless a test says otherwise. logical_or says how the condition joins the
    // result so far: true for or, false for and. For a range, the two values are its ends, in
    // either order.
    TABLE_FILTER_CONDITION c;
    c.field_id = field;
    c.type = type;
    c.text.set(text);
    c.first_value = first;
    c.second_value = second;
    c.enabled = enabled ? 1 : 0;
    c.logical_or = logical_or ? 1 : 0;
    return c;
}

// The ids in the order the list shows them, so a test can check a filter and a sort in the same
// way. Every entry is read without a null test, which holds because the filter leaves null entries
// out.
std::vector<int32_t> shown_ids()
{
    std::vector<int32_t> ids;
    const PTRARRAY& shown = player_list_state().shown_players;
    for (int32_t i = 0; i < shown.count; ++i)
        ids.push_back(static_cast<const PLAYER*>(shown.get(i))->id);
    return ids;
}

using IDS = std::vector<int32_t>;

// Returns what the array holds without a test, so the index must be that of a real player.
PLAYER* player_at(const PTRARRAY& players, int32_t i) { return static_cast<PLAYER*>(players.get(i)); }

// The result so far is combined with each next condition in turn, with no precedence of and over
// or. A disabled condition is passed over as if it were not there, and the first enabled one
// starts the chain whatever its own joining word.
TEST_F(PlayerListPanel, ConditionsChainLeftToRightFromTheFirstEnabledOne)
{
    add_players(4);
    make(PLAYER_LIST_ALL);
    // Ages 20, 25, 30, 35; heights 170, 180, 190, 200.
    for (int32_t i = 0; i < 4; ++i) {
        player_at(players, i)->age = int16_t(20 + 5 * i);
        player_at(players, i)->height = int16_t(170 + 10 * i);
    }
    // In the first case ages 20 or 35 keep players 1 and 4, and the height of at least 180 then
    // drops player 1, who has 170. If and bound tighter than or, player 1 would stay. In the
    // second, the ends 30 and 25 are given the wrong way round and still keep ages 25 and 30.
    struct CASE {
        const char* why;
        std::vector<TABLE_FILTER_CONDITION> conditions;
        IDS kept;
    } cases[] = {
        {"A or B, and C: (A or B) and C",
         {condition(7, TABLE_OPERATOR_IS, "", 20, 0, false), condition(7, TABLE_OPERATOR_IS, "", 35, 0, true),
          condition(10, TABLE_OPERATOR_IS_AT_LEAST, "", 180, 0, false)},
         {4}},
        {"Is Between 60 and 40 keeps 40-60 (here 25-30)",
         {condition(7, TABLE_OPERATOR_IS_BETWEEN, "", 30, 25, false)},
         {2, 3}},
        {"a disabled first condition: the AND after it starts the chain",
         {condition(7, TABLE_OPERATOR_IS, "", 20, 0, false, false),
          condition(10, TABLE_OPERATOR_IS_BELOW, "", 190, 0, false)},
         {1, 2}},
        {"a disabled first condition: the OR after it decides alone",
         {condition(7, TABLE_OPERATOR_IS, "", 20, 0, false, false),
          condition(7, TABLE_OPERATOR_IS, "", 30, 0, true)},
         {3}},
        {"no enabled condition keeps everybody",
         {condition(7, TABLE_OPERATOR_IS, "", 99, 0, false, false)},
         {1, 2, 3, 4}},
    };
    for (const CASE& c : cases) {
        TABLE_FILTER filter;
        for (const TABLE_FILTER_CONDITION& k : c.conditions)
            filter.conditions.add(new TABLE_FILTER_CONDITION(k));
        // Called directly, so neither a sort nor the building of rows can change the order: the
        // ids come out in source order.
        panel->filter_players(filter);
        EXPECT_EQ(shown_ids(), c.kept) << c.why;
    }
}

// The same column is compared in two ways, depending on the operator: by the number for is and is
// not, by the nation's name for the text operators.
TEST_F(PlayerListPanel, NationalityIsComparesIdsAndContainsComparesNames)
{
    for (int32_t id : {5, 6}) {
        auto* nation = new NATION();
        nation->id = id;
        nation->name.set(id == 5 ? "Duvanelle" : "Kelmar");
        database->world->add_nation(nation);
    }
    add_players(2);
    // Player 1 has nation 5, "Duvanelle", and player 2 has nation 6, "Kelmar". Only player 1 has a
    // last name.
    player_at(players, 0)->nation_id = 5;
    player_at(players, 1)->nation_id = 6;
    player_at(players, 0)->set_last_name(database, "Smith");
    make(PLAYER_LIST_ALL);
    // The first case has the text "Kelmar" but the number 5, and keeps player 1: the number
    // decides. In the third, "ELMA" finds "Kelmar" in spite of its capitals and the number 5 is
    // ignored. The fifth keeps nobody: player 1 is called Smith, and player 2 has no name to
    // compare.
    struct CASE {
        TABLE_FILTER_CONDITION condition;
        IDS kept;
    } cases[] = {
        {condition(9, TABLE_OPERATOR_IS, "Kelmar", 5, 0, false), {1}},
        {condition(9, TABLE_OPERATOR_IS_NOT, "", 5, 0, false), {2}},
        {condition(9, TABLE_OPERATOR_CONTAINS, "ELMA", 5, 0, false), {2}},
        {condition(9, TABLE_OPERATOR_ENDS_WITH, "nelle", 0, 0, false), {1}},
        // Empty texts match no text operator, on either side.
        {condition(2, TABLE_OPERATOR_IS_NOT, "Smith", 0, 0, false), {}},
        {condition(2, TABLE_OPERATOR_BEGINS_WITH, "", 0, 0, false), {}},
    };
    for (const CASE& c : cases) {
        TABLE_FILTER filter;
        filter.conditions.add(new TABLE_FILTER_CONDITION(c.condition));
        panel->filter_players(filter);
        EXPECT_EQ(shown_ids(), c.kept) << int(c.condition.field_id) << "/" << int(c.condition.type);
    }
}

TEST_F(PlayerListPanel, PositionAndShowFiltersPickTheirPlayers)
{
    // The four players cover a catcher, a second baseman and two pitchers of different roles, 12
    // for the reliever and 11 for the starter.
    add_players(4);
    PLAYER* catcher = player_at(players, 0);
    PLAYER* second = player_at(players, 1);
    PLAYER* reliever = player_at(players, 2);
    PLAYER* starter = player_at(players, 3);
    catcher->position = 2;
    second->position = 4;
    reliever->position = 1;
    reliever->role = 12;
    starter->position = 1;
    starter->role = 11;
    // The catcher has played second base; the pitchers have not.
    catcher->fielding_ratings.infield_range = 60;
    catcher->fielding_ratings.infield_arm = 60;
    catcher->fielding_ratings.turn_doubleplay = 60;
    catcher->fielding_ratings.infield_error = 60;
    catcher->fielding_experience[4] = 200;
    // Guards the setup: the checks below mean something only if the catcher has a rating at second
    // base and the pitchers have none.
    ASSERT_NE(catcher->calc_listed_position_rating(true, 4), 0);
    ASSERT_EQ(reliever->calc_listed_position_rating(true, 4), 0);
    ASSERT_EQ(starter->calc_listed_position_rating(true, 4), 0);
    // The catcher passes for position 4 by his rating there, the second baseman by his own
    // position.
    EXPECT_TRUE(player_passes_position_filter(*catcher, 4));
    EXPECT_TRUE(player_passes_position_filter(*second, 4));
    EXPECT_FALSE(player_passes_position_filter(*reliever, 4));
    // 12 asks for this one pitcher's role, while 19 takes any reliever. The starter passes
    // neither.
    EXPECT_TRUE(player_passes_position_filter(*reliever, 12));
    EXPECT_FALSE(player_passes_position_filter(*starter, 12));
    EXPECT_TRUE(player_passes_position_filter(*reliever, 19));
    EXPECT_FALSE(player_passes_position_filter(*starter, 19));
    EXPECT_FALSE(player_passes_position_filter(*starter, 14));
    // 17 stands for the infielders and 18 for the outfielders, so a second baseman passes the
    // first alone.
    EXPECT_TRUE(player_passes_position_filter(*second, 17));
    EXPECT_FALSE(player_passes_position_filter(*second, 18));

    // The draft pool's show filter: 15 high-school players only.
    player_at(players, 0)->college = 1;
    player_at(players, 2)->college = 1;
    // The draft list is the one that applies the show setting. Players 1 and 3 are marked as
    // college players, so 15 leaves 2 and 4, and 16 leaves 1 and 3.
    make(PLAYER_LIST_DRAFT);
    player_list_state().list_settings.show = 15;
    // Without a condition, and with the position setting at 0, the show setting alone decides.
    TABLE_FILTER none;
    panel->filter_players(none);
    EXPECT_EQ(shown_ids(), (IDS{2, 4}));
    player_list_state().list_settings.show = 16;
    panel->filter_players(none);
    EXPECT_EQ(shown_ids(), (IDS{1, 3}));
    // Other lists ignore it.
    make(PLAYER_LIST_ALL);
    // The setting is still 16 here, so four players in the result show that this kind does not
    // look at it.
    panel->filter_players(none);
    EXPECT_EQ(shown_ids(), (IDS{1, 2, 3, 4}));
}

// With thirty players, a message raised for each of them would bring thirty boxes. The condition
// is to be judged once for the whole filter, and a condition that cannot be compared keeps nobody.
TEST_F(PlayerListPanel, ABadConditionShowsOneBoxPerBuildWhateverThePlayers)
{
    add_players(30);
    make(PLAYER_LIST_ALL);
    const struct {
        int16_t field;
        std::vector<std::string> boxes;
    } cases[] = {
        // The date of birth is known but has no kind: the note alone.
        {6, {"PLAYER_LIST_PANEL::filter_players - is_string/is_numeric flags not set"}},
        // An unknown id, then the note.
        {99,
         {"PLAYER_LIST_PANEL::filter_players - unknown condition.get_id() 99",
          "PLAYER_LIST_PANEL::filter_players - is_string/is_numeric flags not set"}},
    };
    for (const auto& c : cases) {
        // A recorder of its own for each case, so the boxes of the first do not count in the
        // second.
        framework_test::BOX_RECORDER boxes;
        TABLE_FILTER filter;
        filter.conditions.add(new TABLE_FILTER_CONDITION(condition(c.field, TABLE_OPERATOR_IS, "", 1, 0, false)));
        panel->filter_players(filter);
        EXPECT_TRUE(shown_ids().empty()) << c.field;
        std::vector<std::string> texts;
        for (const auto& box : framework_test::BOX_RECORDER::boxes)
            texts.push_back(box.text);
        // Compares the whole list, so the number and the order of the boxes are checked along with
        // their texts.
        EXPECT_EQ(texts, c.boxes) << c.field;
    }
}

// Velocity conditions are given in mph; the record keeps a band code.
TEST_F(PlayerListPanel, VelocityComparesTheBandsTopSpeed)
{
    add_players(3);
    make(PLAYER_LIST_ALL);
    // Bands 5 (top 86 mph), 9 (90) and 10 (92); the listed ratings are set
    // once the panel has loaded them.
    const int16_t bands[3] = {5, 9, 10};
    // Set after the panel is built, because its preparation loads the listed ratings and would
    // overwrite them.
    for (int32_t i = 0; i < 3; ++i) {
        player_at(players, i)->position = 1;
        player_at(players, i)->pitching_ratings_misc.velocity = bands[i];
    }
    // At least 90 includes band 9, whose top speed is exactly 90. Below 90 leaves band 5 with its
    // 86, and 92 picks band 10. Compared by their codes, none of the three bands would reach 90.
    const struct {
        TABLE_FILTER_CONDITION condition;
        IDS kept;
    } cases[] = {
        {condition(213, TABLE_OPERATOR_IS_AT_LEAST, "", 90, 0, false), {2, 3}},
        {condition(213, TABLE_OPERATOR_IS_BELOW, "", 90, 0, false), {1}},
        {condition(213, TABLE_OPERATOR_IS, "", 92, 0, false), {3}},
    };
    for (const auto& c : cases) {
        TABLE_FILTER filter;
        filter.conditions.add(new TABLE_FILTER_CONDITION(c.condition));
        panel->filter_players(filter);
        EXPECT_EQ(shown_ids(), c.kept) << int(c.condition.type) << " " << c.condition.first_value;
    }
}

// One batting line to give a player. The caller uses a different power of ten for each line's
// at-bats, so the digits of a total show which lines went into it.
struct STAT_LINE {
    int16_t level;
    int16_t split;
    int32_t ab;
};

// The lines belong to the current season and to league 1, so only the level and the split decide
// whether one is counted.
void add_batting_lines(PLAYER* player, std::initializer_list<STAT_LINE> lines)
{
    for (const STAT_LINE& l : lines) {
        auto* line = new BASIC_BATTING_STATS;
        line->year = int16_t(get_league_season_year(0));
        line->league_id = 1;
        line->level_id = l.level;
        line->split_id = l.split;
        line->ab = l.ab;
        player->batting_lines.add(line);
    }
}

// Split 1 over every level adds 1, 10, 1000 and 10000 to 11011, while level 1 alone gives 1. Level
// 1 with split 2 gives the single line of 100. The draft list takes levels 9 and 10, which make
// 11000, although the settings ask for level 1 and split 2.
TEST_F(PlayerListPanel, StatisticsFollowTheScopeForEveryListedPlayer)
{
    add_players(60);
    for (int32_t i = 0; i < players.count; ++i)
        add_batting_lines(player_at(players, i), {{1, 1, 1}, {2, 1, 10}, {1, 2, 100}, {9, 1, 1000}, {10, 1, 10000}});
    // A reference into the shared state, so a change made here is what the panel reads.
    PLAYER_LIST_SETTINGS& s = player_list_state().list_settings;
    struct CASE {
        uint8_t kind, level, split;
        int32_t ab;
    } cases[] = {
        {PLAYER_LIST_ALL, 1, 1, 1},                // the majors, regular season
        {PLAYER_LIST_ALL, 0, 1, 11011},            // every level
        {PLAYER_LIST_ALL, 1, 2, 100},              // another split
        {PLAYER_LIST_DRAFT, 1, 2, 11000},          // college and high school whatever the scope
    };
    for (const CASE& c : cases) {
        make(c.kind);
        // Set after the panel is built, whose first fill has already summed with the settings it
        // found then.
        s.level = c.level;
        s.split = c.split;
        // The standard views are picked by their place: the first of the draft list is "HS /
        // College Stats", the third of the full list "Batting Stats 1". The view has to show
        // batting, because only the kinds of line it shows are summed.
        panel->table->set_view(*static_cast<const TABLE_VIEW*>(panel->table->saved_views.get(
            c.kind == PLAYER_LIST_DRAFT ? 0 : 2)));
        panel->stats_dirty = 1;
        panel->populate_player_stats();
        EXPECT_EQ(panel->stats_dirty, 0);
        // Every source player, the ones off the shown page too.
        for (int32_t i : {0, 59})
            EXPECT_EQ(player_at(players, i)->batting_totals.ab, c.ab) << int(c.kind) << "/" << int(c.level);
    }
    // Splits above 3 are periods with the double split handed through; a
    // period total differs from the split 1 line, which would stay else.
    make(PLAYER_LIST_ALL);
    panel->table->set_view(*static_cast<const TABLE_VIEW*>(panel->table->saved_views.get(2)));
    s.level = 1;
    s.split = 5;
    s.double_split = 2;
    // The expected total comes from a direct call for the period. A second call then overwrites
    // the player's totals with the plain split 1 line, so a match at the end can only come from
    // populate_player_stats.
    PLAYER* p = player_at(players, 0);
    p->calc_batting_stats_by_period(5, 0, 1, 0, 2);
    const int32_t period_ab = p->batting_totals.ab;
    p->calc_batting_stats(0, 1, 0, 1, -1);
    // If the two totals were equal, the final check could not tell the right sum from the leftover
    // one.
    ASSERT_NE(p->batting_totals.ab, period_ab);
    panel->populate_player_stats();
    EXPECT_EQ(p->batting_totals.ab, period_ab);
    s = PLAYER_LIST_SETTINGS();
}

// Gives one player 7 games as a pitcher and 3 at second base, so the total tells which lines were
// counted.
TEST_F(PlayerListPanel, FieldingFollowsThePositionFilterAndAPitcherRoleMeansPitching)
{
    add_players(1);
    PLAYER* p = player_at(players, 0);
    for (int16_t position : {1, 4}) {
        auto* line = new BASIC_FIELDING_STATS;
        line->year = int16_t(get_league_season_year(0));
        line->league_id = 1;
        line->level_id = 1;
        line->split_id = 1;
        line->position = position;
        line->g = position == 1 ? 7 : 3;
        p->fielding_lines.add(line);
    }
    make(PLAYER_LIST_ALL);
    // Searched for by name, so the test does not depend on the view's place in the list.
    for (int32_t i = 0; i < panel->table->saved_views.count; ++i) {
        const auto* view = static_cast<const TABLE_VIEW*>(panel->table->saved_views.get(i));
        if (view->name.equals("Fielding Stats"))
            panel->table->set_view(*view);
    }
    PLAYER_LIST_SETTINGS& s = player_list_state().list_settings;
    // Position 12 is a pitcher's role and has no fielding lines of its own, so it counts those of
    // position 1, which give 7. Position 4 gives 3. All players and all batters do not name one
    // position and add both lines to 10.
    const struct {
        uint8_t position;
        int32_t games;
    } cases[] = {{12, 7}, {4, 3}, {0, 10}, {14, 10}};
    for (const auto& c : cases) {
        s.position = c.position;
        panel->populate_player_stats();
        EXPECT_EQ(p->fielding_totals.g, c.games) << int(c.position);
    }
    s = PLAYER_LIST_SETTINGS();
}

// The table's first fill runs with the view it kept from its last list; the
// view the page then chooses may show kinds of line that fill did not sum
// (the team screen's pitching staff after its lineups: every pitcher with
// 0 G and 0.0 IP, his lines untouched).
TEST_F(PlayerListPanel, AViewChosenAfterTheFirstFillSumsTheLinesItShows)
{
    // One player with a batting, a pitching and a fielding line, all for this season, league 1,
    // level 1 and split 1, so each kind of total shows whether its lines were summed.
    add_players(1);
    PLAYER* p = player_at(players, 0);
    const int16_t year = int16_t(get_league_season_year(0));
    auto* batting = new BASIC_BATTING_STATS;
    batting->year = year;
    batting->league_id = 1;
    batting->level_id = 1;
    batting->split_id = 1;
    batting->g = 1;
    batting->ab = 4;
    p->batting_lines.add(batting);
    auto* pitching = new BASIC_PITCHING_STATS;
    pitching->year = year;
    pitching->league_id = 1;
    pitching->level_id = 1;
    pitching->split_id = 1;
    pitching->g = 1;
    pitching->ip = 7;
    p->pitching_lines.add(pitching);
    auto* fielding = new BASIC_FIELDING_STATS;
    fielding->year = year;
    fielding->league_id = 1;
    fielding->level_id = 1;
    fielding->split_id = 1;
    fielding->position = 1;
    fielding->g = 1;
    p->fielding_lines.add(fielding);
    player_list_state().list_settings.level = 1;

    // The totals of both views must be there at the end, and a kind neither view shows stays at 0.
    // In the first two cases that leaves the fielding games at 0; in the last only they are
    // summed.
    const struct {
        const char* first_view;
        const char* chosen_view;
        int32_t batting_ab, pitching_g, pitching_ip, fielding_g;
    } cases[] = {
        {"Batting Stats 1", "Pitching Stats 1", 4, 1, 7, 0},   // the pitching staff after the lineups
        {"Pitching Stats 1", "Batting Stats 1", 4, 1, 7, 0},   // the lineups after the staff
        {"Batting Ratings", "Fielding Stats", 0, 0, 0, 1},     // no line summed at first
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.first_view) + " -> " + c.chosen_view);
        make(PLAYER_LIST_TEAM);
        // A game just opened: nothing summed into the player's lines yet.
        p->totals.write_batting().clear();
        // Cleared after the panel is built, since its first fill may already have summed some
        // lines.
        p->totals.write_pitching().clear();
        p->fielding_totals.clear();
        panel->stats_dirty = 1;
        panel->table->select_view_by_name(c.first_view);
        // Builds one row only. The statistics are summed for every source player whatever the
        // range, and the build clears stats_dirty.
        panel->create_player_list(panel->table, 0, 0);
        panel->table->select_view_by_name(c.chosen_view);
        // Guards the setup: had the table not found the view, the second build would show nothing
        // new.
        ASSERT_STREQ(panel->table->current_view.name.c_str(), c.chosen_view);
        // stats_dirty is already clear here, so this build sums again only because the lines
        // summed before do not hold every kind the new view shows.
        panel->create_player_list(panel->table, 0, 0);
        EXPECT_EQ(p->batting_totals.ab, c.batting_ab);
        EXPECT_EQ(p->pitching_totals.g, c.pitching_g);
        EXPECT_EQ(p->pitching_totals.ip, c.pitching_ip);
        EXPECT_EQ(p->fielding_totals.g, c.fielding_g);
    }
}

// The line is put together from the view, the filter, the position, the scope and the count,
// joined by " - ". Level 1 reads as "Majors".
TEST_F(PlayerListPanel, TheFooterTellsViewFilterPositionScopeAndCount)
{
    add_players(25);
    make(PLAYER_LIST_LEAGUE_STATS);
    player_list_state().list_settings.level = 1;
    panel->table->select_view_by_name("Batting Stats 1");
    panel->create_player_list(panel->table, 0, 24);
    ASSERT_NE(panel->table->footer_line, nullptr);
    EXPECT_STREQ(panel->table->footer_line->get_text(),
                 "Batting Stats 1 View - No Filter - Position: All Players - Stats Scope: Majors - 25 Players found");
    KELM_STRING text;
    // The count text is checked on its own for 0 and 1, where its wording differs from the plural.
    panel->compose_count_text(0, &text);
    EXPECT_STREQ(text.c_str(), "No Players found");
    panel->compose_count_text(1, &text);
    EXPECT_STREQ(text.c_str(), "1 Player found");

    // An empty list: the state line and "No Players found".
    player_list_state().list_settings.position = 14;
    // With everybody made a pitcher, the filter for all batters leaves nobody.
    for (int32_t i = 0; i < players.count; ++i)
        player_at(players, i)->position = 1;
    panel->create_player_list(panel->table, 0, 24);
    EXPECT_STREQ(panel->table->footer_line->get_text(),
                 "Batting Stats 1 View - No Filter - Position: All Batters - Stats Scope: Majors - No Players found");
    player_list_state().list_settings = PLAYER_LIST_SETTINGS();

    // A range with first after last builds no row and still writes the
    // lines.
    player_list_state().list_settings.level = 1;
    // Emptied first, so the text found below must come from this build.
    panel->table->set_footer_text("");
    panel->create_player_list(panel->table, 5, 2);
    // The settings can go back before the check, because the footer's text has already been
    // written.
    player_list_state().list_settings = PLAYER_LIST_SETTINGS();
    EXPECT_STREQ(panel->table->footer_line->get_text(),
                 "Batting Stats 1 View - No Filter - Position: All Players - Stats Scope: Majors - 25 Players found");

    make(PLAYER_LIST_DRAFT);
    // The number need not match the list: the text depends on the count handed in and on the kind.
    panel->compose_count_text(3, &text);
    EXPECT_STREQ(text.c_str(), "3 Players found... (* High-School Player)");
}

// A panel without a holder still filters and counts, so row_count is 4, but it builds no cell and
// reports the missing frame in a box.
TEST_F(PlayerListPanel, WithoutAFrameTheListIsFilteredButNoCellIsBuilt)
{
    add_players(4);
    framework_test::BOX_RECORDER boxes;
    auto* orphan = new PLAYER_LIST_PANEL(10, 40, 1000, 520, PLAYER_LIST_ALL, players, nullptr, 0, 0);
    ASSERT_NE(orphan->table, nullptr);
    orphan->create_player_list(orphan->table, 0, 3);
    EXPECT_EQ(player_list_state().shown_players.count, 4);
    EXPECT_EQ(orphan->table->row_count, 4);
    ASSERT_FALSE(framework_test::BOX_RECORDER::boxes.empty());
    // Only the last box is read: the table's first fill during construction may have raised the
    // same message before the direct call.
    EXPECT_EQ(framework_test::BOX_RECORDER::boxes.back().text,
              "PLAYER_LIST_PANEL::create_player_list - invalid panel frame");
    EXPECT_EQ(orphan->table->get_cell(0, 0), nullptr);
    // No frame owns this panel, so the test deletes it.
    delete orphan;
}

// The filter fills the shown list anew in source order at each build, and the sort follows.
// Leaving the sort out once therefore shows the source order, and the flag is cleared by the build
// that used it.
TEST_F(PlayerListPanel, SkipSortOnceKeepsTheOrderForOneBuild)
{
    add_players(3);
    // Baker, Adams and Clark get the ids 1, 2 and 3, so sorting by name gives 2, 1, 3, which
    // differs from the source order.
    const char* names[] = {"Baker", "Adams", "Clark"};
    for (int32_t i = 0; i < 3; ++i)
        player_at(players, i)->set_last_name(database, names[i]);
    make(PLAYER_LIST_ALL);
    panel->create_player_list(panel->table, 0, 2);
    panel->sort_players(2, 1);
    const IDS a_to_z = shown_ids();
    panel->sort_players(4, 1);
    EXPECT_EQ(shown_ids(), a_to_z);  // "Name" sorts as "Last Name"
    EXPECT_EQ(a_to_z, (IDS{2, 1, 3}));
    panel->skip_sort_once = 1;
    panel->create_player_list(panel->table, 0, 2);
    EXPECT_EQ(panel->skip_sort_once, 0);
    EXPECT_EQ(shown_ids(), (IDS{1, 2, 3}));  // the filter's order, unsorted
}

// The states are laid on one player step by step, so each check shows which state wins over those
// already set.
TEST_F(PlayerListPanel, NameColoursAndRatingBandsPickTheirStyles)
{
    PLAYER p;
    EXPECT_STREQ(player_name_style_name(p, false), "TABLE_CELL_BUTTON");
    EXPECT_STREQ(player_name_style_name(p, true), "TABLE_CELL_HIGHLIGHTED_BUTTON");
    p.status_code = 4;
    EXPECT_STREQ(player_name_style_name(p, false), "TABLE_CELL_YELLOW");
    // The player is still day-to-day, and the lineup mark wins over it.
    p.lineup_mark = 1;
    EXPECT_STREQ(player_name_style_name(p, false), "TABLE_CELL_GREEN");
    // The lineup mark stays set; statuses 5 and 6 win over it.
    p.status_code = 5;
    EXPECT_STREQ(player_name_style_name(p, false), "TABLE_CELL_RED");
    p.status_code = 6;
    EXPECT_STREQ(player_name_style_name(p, true), "TABLE_CELL_HIGHLIGHTED_ORANGE");
    // A suspension wins over an injury, and being in the game wins over both.
    p.suspended = 1;  // suspended and injured
    EXPECT_STREQ(player_name_style_name(p, false), "TABLE_CELL_VERY_HIGH_VALUE");
    p.game_block.game_has_played = 1;  // in the game and suspended
    EXPECT_STREQ(player_name_style_name(p, false), "TABLE_CELL_RED");
    EXPECT_STREQ(player_name_style_name(p, true), "TABLE_CELL_HIGHLIGHTED_RED");

    // The values sit on both sides of the band edges: 30 is still band 1 and 31 already band 2, 60
    // is band 3 and 61 band 4, 75 is band 4 and 76 band 5.
    const struct {
        int32_t grade, band;
    } grades[] = {{0, 1}, {30, 1}, {31, 2}, {45, 2}, {60, 3}, {61, 4}, {75, 4}, {76, 5}};
    for (const auto& g : grades)
        EXPECT_EQ(grade_band(g.grade), g.band) << g.grade;
    // Bands outside 1 to 5 get the style for no value, here 0 below and 6 above.
    EXPECT_STREQ(rating_band_style_name(0, false), "TABLE_CELL_NO_VALUE");
    EXPECT_STREQ(rating_band_style_name(6, true), "TABLE_CELL_HIGHLIGHTED_NO_VALUE");
    EXPECT_STREQ(rating_band_style_name(5, true), "TABLE_CELL_HIGHLIGHTED_VERY_HIGH_VALUE");
    // A rating of 0 has no value on a scale, while the grade 0 is very low.
    int32_t cached = -1;
    EXPECT_EQ(PLAYER_LIST_PANEL::highlight_cell_by_other_rating(0, false),
              get_style_set(nullptr, "TABLE_CELL_NO_VALUE", &wm_skin, &cached));
    // Set back to -1 before each further lookup, since one variable serves several style names.
    cached = -1;
    EXPECT_EQ(PLAYER_LIST_PANEL::highlight_cell_by_grade(0, false),
              get_style_set(nullptr, "TABLE_CELL_VERY_LOW_VALUE", &wm_skin, &cached));
    cached = -1;
    EXPECT_EQ(get_rating_cell_style(0, true, false),
              get_style_set(nullptr, "TABLE_CELL_HIGHLIGHTED_NO_VALUE", &wm_skin, &cached));
}

// Compares background colours instead of style names: the cells of the sort column must differ
// from those of the others, and the difference must move with the sort.
TEST_F(PlayerListPanel, TheSortColumnsCellsAreHighlightedAndNumbersAlignTheirHeadings)
{
    add_players(3);
    make(PLAYER_LIST_TEAM_ML);
    for (int32_t i = 0; i < 3; ++i)
        wm_test::WM_TEST_BENCH::frame();
    TABLE* table = panel->table;
    const TABLE_VIEW& view = table->current_view;
    ASSERT_GE(view.sort_count(), 1);
    const int16_t sort_id = view.get_sort_column(0)->id;
    // The catalogue sorts this list by column 16 at first; the comparison with the age column
    // depends on it.
    ASSERT_EQ(sort_id, 16);
    WM_SCRIPT* sorted = nullptr;
    WM_SCRIPT* age = nullptr;
    for (int32_t n = 0; n < view.shown_count(); ++n) {
        const TABLE_VIEW_COLUMN* column = view.get_shown_column(n);
        // Cells that are not plain labels, such as a box or a button, give null here and are not
        // used.
        auto* label = dynamic_cast<WM_SCRIPT*>(table->get_cell(0, n));
        if (column->id == 16)
            sorted = label;
        if (column->id == 7)
            age = label;
        // A right-aligned number (the age) makes its heading right-aligned;
        // a rating keeps its centred band style and centres its heading.
        if (column->id == 7 && column->heading_button) {
            EXPECT_TRUE(column->heading_button->button_flags & WM_BUTTON_RIGHT_JUSTIFY);
        }
        // Neither flag set means a centred heading.
        if (column->id >= 100 && column->heading_button) {
            EXPECT_FALSE(column->heading_button->button_flags & (WM_BUTTON_RIGHT_JUSTIFY | WM_BUTTON_LEFT_JUSTIFY))
                << column->id;
        }
    }
    ASSERT_NE(sorted, nullptr);
    ASSERT_NE(age, nullptr);
    EXPECT_NE(sorted->background_colour, age->background_colour);
    // Moving the sort moves the highlight at the next build.
    const uint32_t plain = age->background_colour, marked = sorted->background_colour;
    for (int32_t n = 0; n < view.shown_count(); ++n)
        if (view.get_shown_column(n)->id == 7)
            table->current_view.toggle_sort(n, false);
    // toggle_sort takes the place of a shown column and not its id, hence the search for id 7
    // before it.
    ASSERT_EQ(table->current_view.get_sort_column(0)->id, 7);
    panel->create_player_list(table, 0, 2);
    for (int32_t n = 0; n < view.shown_count(); ++n) {
        auto* label = dynamic_cast<WM_SCRIPT*>(table->get_cell(0, n));
        if (view.get_shown_column(n)->id == 7) {
            EXPECT_EQ(label->background_colour, marked);
        }
        if (view.get_shown_column(n)->id == 16) {
            EXPECT_EQ(label->background_colour, plain);
        }
    }
}


TEST_F(PlayerListPanel, ATeamListPicturesItsCells)
{
    // Names and their colours, status and mood marks, a nation, the tag
    // box of a tagged player and the grades as gold and silver stars.
    forget_saved_views();
    // The nation needs an abbreviation besides its name for the picture of its cell.
    auto* nation = new NATION();
    nation->id = 5;
    nation->name.set("Duvanelle");
    nation->abbreviation.set("DUV");
    database->world->add_nation(nation);
    add_players(4);
    // Each row brings another state into the picture: a player with equal grades, a suspended one,
    // a hot one and one with status 3. The grades run from 80 down to 20, so the stars differ from
    // row to row.
    const struct {
        const char* first;
        const char* last;
        uint8_t suspended, hot;
        int16_t status;
        uint8_t overall, potential;
    } rows[] = {
        {"Anna", "Berg", 0, 0, 0, 80, 80},
        {"Carl", "Dahl", 1, 0, 5, 60, 72},
        {"Eva", "Falk", 0, 1, 0, 45, 65},
        {"Gus", "Holm", 0, 0, 3, 20, 34},
    };
    for (int32_t i = 0; i < 4; ++i) {
        PLAYER* p = player_at(players, i);
        p->set_first_name(database, rows[i].first);
        p->set_last_name(database, rows[i].last);
        p->suspended = rows[i].suspended;
        p->is_hot = rows[i].hot;
        p->uniform_number = uint8_t(10 + i);
        p->nation_id = 5;
        p->height = int16_t(180 + i * 4);
        p->weight = int16_t(190 + i * 5);
        p->bats = uint8_t(1 + i % 3);
        p->throws = uint8_t(1 + i % 2);
    }
    make(PLAYER_LIST_TEAM);
    // Tags the third player, so that one box in the tag column is checked.
    database->add_to_shortlist(player_at(players, 2));
    // The preparation works the status and grades out; the picture wants
    // these.
    for (int32_t i = 0; i < 4; ++i) {
        // Written after the panel is built and before the rows are built again, so the rows show
        // these values and not the prepared ones.
        PLAYER* p = player_at(players, i);
        p->is_hot = rows[i].hot;
        p->status_code = rows[i].status;
        p->listed_overall_grade = rows[i].overall;
        p->listed_potential_grade = rows[i].potential;
    }
    panel->create_player_list(panel->table, 0, 3);
    for (int32_t i = 0; i < 3; ++i)
        wm_test::WM_TEST_BENCH::frame();
    EXPECT_TRUE(dialog_test::snapshot("player_list_panel_team_cells", dialog_test::rect_of(panel)));
    database->clear_shortlist();
}

// ---- The list menus and the callbacks.

std::vector<int32_t> menu_codes(const WM_MENU* menu)
{
    // The codes in the order of the entries. A missing menu or popup gives an empty list, so a
    // test can compare without checking first, and an index without an item is passed over.
    std::vector<int32_t> codes;
    if (menu == nullptr || menu->popup == nullptr)
        return codes;
    for (int32_t i = 0; i < menu->popup->item_count; ++i)
        if (const WM_BUTTON* item = menu->popup->get_item(i))
            codes.push_back(item->callback_code);
    return codes;
}

// Which menus exist depends on the columns shown: statistics bring the scope and split menus,
// ratings the scouting menu, and a view with neither leaves the position menu alone.
TEST_F(PlayerListPanel, TheMenusFollowTheViewsColumns)
{
    forget_saved_views();
    add_players(3);
    make(PLAYER_LIST_ALL);
    const struct {
        const char* view;
        bool scope, split, double_split, scouting;
        size_t splits;
    } cases[] = {
        {"Financial Info", false, false, false, false, 0},
        {"Batting Stats 2", true, true, true, false, 74},
        {"Pitching Stats 1", true, true, true, false, 32},
        {"Batting Ratings", false, false, false, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.view);
        panel->table->select_view_by_name(c.view);
        ASSERT_EQ(current_view(), c.view);
        // The rows come before the menus, as they do in the table's own rows event.
        panel->create_player_list(panel->table, 0, 2);
        panel->create_list_menus();
        ASSERT_NE(panel->position_menu, nullptr);
        EXPECT_EQ(panel->show_menu, nullptr);
        EXPECT_EQ(panel->scope_menu != nullptr, c.scope);
        EXPECT_EQ(panel->split_menu != nullptr, c.split);
        EXPECT_EQ(panel->double_split_menu != nullptr, c.double_split);
        EXPECT_EQ(panel->scouting_menu != nullptr, c.scouting);
        if (!c.split)
            continue;
        // The codes run from 601 up to 674 for batting and up to 632 for pitching, one for each
        // split.
        const std::vector<int32_t> splits = menu_codes(panel->split_menu);
        ASSERT_EQ(splits.size(), c.splits);
        EXPECT_EQ(splits.front(), 601);
        EXPECT_EQ(splits.back(), int32_t(600 + c.splits));
        const std::vector<int32_t> doubles = menu_codes(panel->double_split_menu);
        // Three fewer than the splits, 71 or 29, because the codes 722 to 724 are left out.
        EXPECT_EQ(doubles.size(), c.splits - 3);
        for (int32_t code : doubles)
            EXPECT_TRUE(code < 722 || code > 724) << code;
    }
    // The table's own menus end left of 300: the list menus start at 320.
    int16_t left = 0;
    panel->table->get_menu_bar_space(nullptr, &left, nullptr, nullptr);
    ASSERT_LT(left, 300);
    EXPECT_EQ(panel->position_menu->x - panel->x, 320);
    // The last view of the loop shows ratings, so the scouting menu is there. It offers the agency
    // alone, as the test adds no scouts.
    EXPECT_EQ(menu_codes(panel->scouting_menu), (std::vector<int32_t>{22}));
    EXPECT_STREQ(panel->scouting_menu->popup->get_item(0)->get_text(), "DUVA Scouting Association ");
    // Panels built with a single split never get the double split.
    make(PLAYER_LIST_ALL, 0, 1);
    panel->table->select_view_by_name("Batting Stats 2");
    panel->create_player_list(panel->table, 0, 2);
    panel->create_list_menus();
    EXPECT_NE(panel->split_menu, nullptr);
    EXPECT_EQ(panel->double_split_menu, nullptr);
    // The draft pool's show menu, with the draft pool's position menu.
    make(PLAYER_LIST_DRAFT);
    panel->create_list_menus();
    ASSERT_NE(panel->show_menu, nullptr);
    EXPECT_STREQ(panel->show_menu->get_text(), "Show: All Players");
    // Everybody, then the college players, then the high-school players: the entries do not follow
    // the order of their codes.
    EXPECT_EQ(menu_codes(panel->show_menu), (std::vector<int32_t>{900, 916, 915}));
    // The choice works without a sender, since the code alone says what was chosen.
    PLAYER_LIST_PANEL::handle_callback(nullptr, panel, 915);
    EXPECT_STREQ(panel->show_menu->get_text(), "Show: High-School Players");
    player_list_state().list_settings = PLAYER_LIST_SETTINGS();
}

// A column is short when its least width is more than it has. Only a short weighted column starts
// a new layout; one that merely loses its gaps, or a short fixed one, leaves everything as it is.
// The new widths always use up the old total, a left-out column keeping one pixel.
TEST_F(PlayerListPanel, ColumnsTooNarrowForTheirCellsKeepTheLeadingOnesWhole)
{
    // Widths, what the texts need at the least and with their gaps, and
    // the view's weights (negative: fixed).
    const struct {
        const char* why;
        std::vector<int32_t> widths, least, wanted;
        std::vector<int16_t> weights;
        int32_t kept;
        std::vector<int16_t> fitted;  // empty: the layout stays
    } cases[] = {
        {"every cell fits", {40, 30, 20, 20}, {30, 24, 6, 14}, {38, 30, 10, 20}, {-40, 3, 2, 2}, 4, {}},
        {"a text fits once its gaps give way", {40, 30}, {30, 28}, {38, 34}, {-40, 3}, 2, {}},
        {"a fixed column alone too narrow is not helped", {40, 30, 20}, {54, 6, 6}, {60, 10, 10}, {-40, 3, 2}, 3, {}},
        // Spare room left by the kept columns goes to their weighted ones.
        {"a short weighted column with room to spare", {40, 30, 40}, {34, 44, 6}, {40, 50, 10}, {-40, 3, 3}, 3,
         {-40, 55, 15}},
        // 40 + 50 fit the 100 pixels with a pixel for the column left out.
        {"the last column finds no room", {40, 30, 30}, {34, 44, 34}, {40, 50, 40}, {-40, 3, 3}, 2, {-40, 59, 1}},
        {"a fixed column after a wide one is left out too", {40, 40, 40, 40}, {34, 94, 6, 6}, {40, 100, 10, 10},
         {-40, 4, -40, 2}, 2, {-40, 118, 1, 1}},
        {"not even the first column fits", {20, 20}, {6, 54}, {10, 60}, {-50, 2}, 2, {}},
    };
    // For the fourth case, 110 pixels less 40 fixed and the 50 and 10 wanted leave 10, shared
    // equally: 55 and 15. In the fifth, 40 and 50 of 100 leave no room for 40 more; one pixel goes
    // to the left-out column and 9 to the second: 59. In the sixth, 160 less 140 and two single
    // pixels leave 18, which makes 118.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const PLAYER_LIST_COLUMN_FIT fit = fit_player_list_columns(c.widths, c.least, c.wanted, c.weights);
        EXPECT_EQ(fit.kept, c.kept);
        EXPECT_EQ(fit.weights, c.fitted);
    }
}

// A kind-1 list in half a 1024-pixel screen: its sixteen columns cannot
// all hold their texts, so it shows those from the left that do, whole,
// and the list menus stay inside it.
TEST_F(PlayerListPanel, AHalfScreenListShowsItsLeadingColumnsWholeAndItsMenusInside)
{
    // The columns have to be the catalogue's own sixteen, which the expected counts rely on.
    forget_saved_views();
    auto* team = new TEAM();
    team->team_id = 1;
    team->league_id = 1;
    // The angle brackets must come out in the cell as written, and the name is long enough to need
    // its column's full width.
    team->name.set("Brindle <North>");
    team->abbr.set("BRN");
    database->add_team(team);
    add_players(4);
    for (int32_t i = 0; i < players.count; ++i) {
        auto* player = static_cast<PLAYER*>(players.get(i));
        player->team_id = 1;
        player->bats = 3;
        player->set_first_name(database, "Emmet");
        player->set_last_name(database, "Quill");
    }
    // The same list at 991 and at 491 pixels: everything fits in the first, while the second has
    // to leave columns out.
    for (int16_t right : {int16_t(1000), int16_t(500)}) {
        SCOPED_TRACE(right);
        make(PLAYER_LIST_ALL, 0, 1, right);
        panel->create_player_list(panel->table, 0, 3);
        panel->create_list_menus();
        WM_GRID* grid = panel->table->grid;
        ASSERT_NE(grid, nullptr);
        ASSERT_EQ(grid->column_count, 16);
        int32_t shown_columns = 0;
        for (int32_t c = 0; c < grid->column_count; ++c) {
            // Row 1 holds the first player. Its cell tells whether the column is shown.
            const bool shown = grid->get_cell_object(GRID_COLUMN{c}, GRID_ROW{1})->shown != 0;
            // A shown column's number must equal the count of those shown before it, so a gap in
            // the row of columns fails here.
            EXPECT_TRUE(!shown || c == shown_columns) << "the columns shown lead, column " << c;
            shown_columns += shown ? 1 : 0;
            // The columns left out show nothing, heading included.
            EXPECT_EQ(grid->get_cell_object(GRID_COLUMN{c}, GRID_ROW{0})->shown != 0, shown) << c;
        }
        // Looks for texts the screen check found cut. Those that begin outside the panel belong to
        // other objects and are not counted.
        for (const WM_SCREEN_RECORD& record : wm_check_screen())
            EXPECT_FALSE(record.kind == WM_RECORD_CUT && record.rect.left >= panel->x &&
                         record.rect.left < panel->x + panel->width)
                << record.line();
        // Tag, position, number, name, status, team, league, level, age.
        if (right == 1000)
            EXPECT_EQ(shown_columns, 16);
        else
            EXPECT_EQ(shown_columns, 9);
        // Column 5 is the team's, the fourth column from the right among the nine the narrow list
        // still shows.
        auto* club = static_cast<WM_BUTTON*>(grid->get_cell_object(GRID_COLUMN{5}, GRID_ROW{1}));
        EXPECT_STREQ(club->get_text(), "Brindle <North>");
        // The club's column is wide enough for its name again.
        EXPECT_STREQ(static_cast<WM_BUTTON*>(grid->get_cell_object(GRID_COLUMN{5}, GRID_ROW{0}))->get_text(), "Team");
        for (WM_MENU* menu : {panel->position_menu, panel->scouting_menu}) {
            ASSERT_NE(menu, nullptr);
            EXPECT_LE(menu->x + menu->width, panel->x + panel->width) << menu->get_text();
        }
        // The position menu has to end before the scouting menu begins, even after both were moved
        // to stay inside.
        EXPECT_LT(panel->position_menu->x + panel->position_menu->width, panel->scouting_menu->x);
    }
}

// Rows that overflow the list are drawn beside its scroll bar: the columns
// kept whole are those that fit there, as in a list as much narrower whose
// rows fit; a rebuild to rows that fit no longer measures beside the bar
// the last paint drew.
TEST_F(PlayerListPanel, AnOverflowingListKeepsTheColumnsThatFitBesideItsScrollBar)
{
    forget_saved_views();
    auto* team = new TEAM();
    team->team_id = 1;
    team->league_id = 1;
    team->name.set("Brindle <North>");
    team->abbr.set("BRN");
    database->add_team(team);
    // Forty-five rows overflow the list at this height, while the nine in the short list below do
    // not.
    add_players(45);
    PTRARRAY few;
    for (int32_t i = 0; i < players.count; ++i) {
        auto* player = static_cast<PLAYER*>(players.get(i));
        player->team_id = 1;
        player->bats = 3;
        player->set_first_name(database, "Emmet");
        player->set_last_name(database, "Quill");
        if (i < 9)
            few.add(player);
    }
    // The reference: a panel of the given width whose rows need no scroll bar, and the number of
    // columns it keeps. It replaces the panel under test.
    auto kept_by_few = [&](int16_t right) {
        drop();
        panel = new PLAYER_LIST_PANEL(10, 40, right, 520, PLAYER_LIST_ALL, few, frame, 1, 0);
        frame->add_child(panel, false);
        panel->create_player_list(panel->table, 0, few.count - 1);
        EXPECT_FALSE(panel->table->grid->is_scrollable());
        return panel->columns_kept;
    };
    // Reports each cut text as a failure of its own without stopping the test, and returns their
    // number.
    auto cut_in_panel = [&] {
        int32_t cuts = 0;
        for (const WM_SCREEN_RECORD& record : wm_check_screen()) {
            if (record.kind == WM_RECORD_CUT && record.rect.left >= panel->x &&
                record.rect.left < panel->x + panel->width) {
                ADD_FAILURE() << record.line();
                ++cuts;
            }
        }
        return cuts;
    };
    // Thirteen widths in steps of 20 pixels, so that the edge of the room falls at different
    // places among the columns.
    for (int16_t right = 400; right <= 640; right = int16_t(right + 20)) {
        SCOPED_TRACE(right);
        make(PLAYER_LIST_ALL, 0, 1, right);
        panel->create_player_list(panel->table, 0, players.count - 1);
        WM_GRID* grid = panel->table->grid;
        ASSERT_TRUE(grid->is_scrollable());
        const int32_t kept = panel->columns_kept;
        ASSERT_LT(kept, grid->column_count) << "the last column, a pixel narrower beside the bar, is left out";
        EXPECT_EQ(cut_in_panel(), 0);
        ASSERT_NE(grid->scroll_bar, nullptr);
        const int16_t bar = grid->style.grid_scrollbar_width;
        ASSERT_GT(bar, 0);
        // Rebuilt (sorted, say) with the bar drawn: the headings' last cell
        // reaches over the bar, the rows' does not.
        panel->create_player_list(panel->table, 0, players.count - 1);
        EXPECT_EQ(panel->columns_kept, kept);

        // The rows of one screen, built in the list the bar was drawn in.
        panel->create_player_list(panel->table, 0, few.count - 1);
        ASSERT_FALSE(grid->is_scrollable());
        // Stored as a number, because the reference panels below replace this one.
        const int32_t rebuilt = panel->columns_kept;
        EXPECT_EQ(cut_in_panel(), 0);

        // With the bar drawn, the list must keep as many columns as a list narrower by the bar's
        // width. Once the rows fit, it must keep as many as one of the full width, so the old bar
        // takes no room.
        EXPECT_EQ(kept, kept_by_few(int16_t(right - bar)));
        EXPECT_EQ(rebuilt, kept_by_few(right));
    }
}

// The list menus the table's first fill makes lie on the table's menu bar:
// a click there finds the menu, not the table built after it.
TEST_F(PlayerListPanel, TheListMenusLieAboveTheTable)
{
    // No call makes the menus here: the ones tested are those the first fill made while the panel
    // was being built.
    forget_saved_views();
    add_players(3);
    for (uint8_t kind : {PLAYER_LIST_ALL, PLAYER_LIST_DRAFT}) {
        SCOPED_TRACE(int(kind));
        make(kind);
        for (WM_MENU* menu : {panel->show_menu, panel->position_menu, panel->scouting_menu}) {
            if (menu == nullptr)
                continue;
            SCOPED_TRACE(menu->get_text());
            // Asks for the object at the middle of the menu, as a click would. The answer may be
            // the menu or one of its children, but not the table.
            WM_SCREEN_OBJECT* found = panel->object_at(menu->x + menu->width / 2, menu->y + menu->height / 2);
            EXPECT_TRUE(found == menu || (found && menu->children.contains(found)))
                << (found ? typeid(*found).name() : "nothing");
        }
        EXPECT_NE(panel->position_menu, nullptr);
    }
}

// The view changes only when the filter moves between batters and pitchers and the view is one of
// the standard pairs. In any other case the position changes and the view stays.
TEST_F(PlayerListPanel, APositionChoiceSwitchesOnlyTheStandardPairs)
{
    forget_saved_views();
    add_players(3);
    make(PLAYER_LIST_ALL);
    PLAYER_LIST_SETTINGS& s = player_list_state().list_settings;
    const struct {
        uint8_t old_position;
        const char* view;
        int32_t code;
        const char* after;
    } cases[] = {
        {0, "Batting Stats 2", 801, "Pitching Stats 2"},
        {1, "Individual Pitch Ratings", 802, "Batting Ratings"},
        {12, "Pitching Potential", 817, "Batting Potential"},
        {14, "Batting Stats 1", 800, "Batting Stats 1"},    // "All Players" is neither
        {1, "Batting Stats 1", 811, "Batting Stats 1"},     // pitchers to pitchers
        {2, "Fielding Stats", 801, "Fielding Stats"},       // no counterpart
    };
    // In the first case position 0 moves to 1, a pitcher, and "Batting Stats 2" becomes "Pitching
    // Stats 2". In the third, 12 is a pitcher's role and 17 the infielders, so the change goes the
    // other way.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.view);
        // Written straight into the settings, so the callback finds this as the old position.
        s.position = c.old_position;
        panel->table->select_view_by_name(c.view);
        EXPECT_EQ(PLAYER_LIST_PANEL::handle_callback(nullptr, panel, c.code), 0);
        EXPECT_EQ(current_view(), c.after);
        EXPECT_EQ(s.position, c.code - 800);
        // Still dirty on return, so the sums are worked out at the next build of the rows.
        EXPECT_EQ(panel->stats_dirty, 1);
    }
    // A name that only contains a standard one has no counterpart, so a user's own view is left
    // alone.
    EXPECT_STREQ(player_list_counterpart_view(0, 801, "My Batting Stats 2"), nullptr);
    EXPECT_STREQ(player_list_counterpart_view(14, 813, "Batting Ratings"), "Pitching Ratings");
    s = PLAYER_LIST_SETTINGS();
}

TEST_F(PlayerListPanel, CallbacksSetTheListSettingsTagsAndBoxes)
{
    add_players(3);
    make(PLAYER_LIST_ALL);
    PLAYER_LIST_STATE& state = player_list_state();
    PLAYER_LIST_SETTINGS& s = state.list_settings;
    // The codes run one after the other and build on each other. 1001 chooses league 1 and clears
    // the level, and 410 chooses level 10 and clears the league: the two scopes exclude each
    // other. 607 and 705 change one split each and leave the scope alone.
    const struct {
        int32_t code;
        uint8_t level, split, double_split;
        int32_t league;
    } codes[] = {{403, 3, 1, 1, 0}, {1001, 0, 1, 1, 1}, {607, 0, 7, 1, 1}, {705, 0, 7, 5, 1}, {410, 10, 7, 5, 0}};
    for (const auto& c : codes) {
        EXPECT_EQ(PLAYER_LIST_PANEL::handle_callback(nullptr, panel, c.code), 0);
        EXPECT_EQ(s.level, c.level) << c.code;
        EXPECT_EQ(s.split, c.split) << c.code;
        EXPECT_EQ(s.double_split, c.double_split) << c.code;
        EXPECT_EQ(s.league, c.league) << c.code;
    }
    s = PLAYER_LIST_SETTINGS();
    // The codes that close a box answer 4, on which the toolkit removes the popup.
    for (int32_t code : {1, 4, 5})
        EXPECT_EQ(PLAYER_LIST_PANEL::handle_callback(nullptr, panel, code), 4) << code;
    EXPECT_EQ(PLAYER_LIST_PANEL::handle_callback(nullptr, panel, 12345), 0);

    // A tag box tags and untags its player; an id without a player does
    // nothing.
    PLAYER* second = player_at(players, 1);
    // A box that belongs to no grid is enough, since the callback reads only whether its sender is
    // checked.
    WM_CHECK_BOX box(nullptr, 0, 0, "", nullptr, nullptr, 0);
    box.set_checked(true);
    PLAYER_LIST_PANEL::handle_callback(&box, panel, 5000000 + second->id);
    EXPECT_TRUE(database->is_shortlisted(second));
    PLAYER_LIST_PANEL::handle_callback(&box, panel, 5000000 + 3 + 1);  // no player 4
    // The count of 1 is the player tagged just before; the id without a player added nothing.
    EXPECT_EQ(database->shortlist.count, 1);
    box.set_checked(false);
    PLAYER_LIST_PANEL::handle_callback(&box, panel, 5000000 + second->id);
    EXPECT_FALSE(database->is_shortlisted(second));
    // The mass-select box tags every shown player, and clears every tag.
    box.set_checked(true);
    PLAYER_LIST_PANEL::handle_callback(&box, panel, 52);
    EXPECT_EQ(panel->select_all, 1);
    // The box tags the shown players, not the whole source list; with no filter set, that is all
    // three here.
    EXPECT_EQ(database->shortlist.count, state.shown_players.count);
    box.set_checked(false);
    PLAYER_LIST_PANEL::handle_callback(&box, panel, 52);
    EXPECT_EQ(database->shortlist.count, 0);

    // A name link for no player opens nothing.
    EXPECT_EQ(PLAYER_LIST_PANEL::handle_callback(nullptr, panel, 1000000 + 99), 0);
    // Scouting: the agency, then a scout; the ratings are loaded again.
    PLAYER_LIST_PANEL::handle_callback(nullptr, panel, 200007);
    // The scout's id is what remains of the code after 200000: 7.
    EXPECT_EQ(state.scouting_source, 7);
    PLAYER_LIST_PANEL::handle_callback(nullptr, panel, 22);
    EXPECT_EQ(state.scouting_source, -1);

    // "Clear Shortlist" asks, and its answers close the box.
    EXPECT_EQ(PLAYER_LIST_PANEL::handle_callback(nullptr, panel, 3), 0);
    // The question is the topmost popup. It is removed by hand below, because no answer is
    // clicked.
    auto* question = dynamic_cast<MESSAGE_BOX*>(wm_topmost_shown_popup());
    ASSERT_NE(question, nullptr);
    EXPECT_STREQ(question->get_title(), "Clear Shortlist");
    wm_remove_popup(nullptr, question, true);

    framework_test::BOX_RECORDER boxes;
    // Called once without a panel and once with user data 0. Each shows its own box and answers 0,
    // with nothing changed.
    EXPECT_EQ(PLAYER_LIST_PANEL::handle_callback(nullptr, nullptr, 800), 0);
    EXPECT_EQ(PLAYER_LIST_PANEL::table_callback(panel->table, 1, 0, 0, 0, nullptr, nullptr), 0);
    ASSERT_EQ(framework_test::BOX_RECORDER::boxes.size(), 2u);
    EXPECT_EQ(framework_test::BOX_RECORDER::boxes[0].text,
              "PLAYER_LIST_PANEL::handle_callback - invalid player list panel");
    EXPECT_EQ(framework_test::BOX_RECORDER::boxes[1].text,
              "PLAYER_LIST_PANEL::table_callback - invalid player list panel");
}

TEST_F(PlayerListPanel, TheTablesEventsOpenTheFilterDialogAndRebuild)
{
    add_players(3);
    make(PLAYER_LIST_ALL);
    // The event is handed over as the table would send it, with the panel's address as user data.
    EXPECT_EQ(PLAYER_LIST_PANEL::table_callback(panel->table, TABLE_EVENT_CUSTOMIZE_FILTER, 0, 0,
                                                reinterpret_cast<intptr_t>(panel), nullptr, nullptr),
              0);
    ASSERT_NE(panel->filter_dialog, nullptr);
    EXPECT_TRUE(wm_is_popup(panel->filter_dialog));
    // Kept here because closing sets filter_dialog to null, while the popup itself still has to be
    // removed.
    WM_SCREEN_OBJECT* dialog = panel->filter_dialog;
    // "Cancel" closes it: the toolkit removes the popup on the answer 4.
    EXPECT_EQ(PLAYER_LIST_PANEL::handle_callback(nullptr, panel, 1), 4);
    EXPECT_EQ(panel->filter_dialog, nullptr);
    wm_remove_popup(nullptr, dialog, true);
    // The rows event builds the rows and the menus after them.
    EXPECT_EQ(PLAYER_LIST_PANEL::table_callback(panel->table, TABLE_EVENT_FILL, 0, 2,
                                                reinterpret_cast<intptr_t>(panel), nullptr, nullptr),
              0);
    EXPECT_NE(panel->position_menu, nullptr);
    EXPECT_EQ(panel->table->row_count, 3);
}

// Both entries of the Report menu, writing and opening, end in an error box when no report comes
// about. The callback still answers 0.
TEST_F(PlayerListPanel, AReportThatCannotBeWrittenSaysSo)
{
    add_players(3);
    make(PLAYER_LIST_ALL);
    for (int32_t code : {20, 21}) {
        EXPECT_EQ(PLAYER_LIST_PANEL::handle_callback(nullptr, panel, code), 0);
        auto* box = dynamic_cast<MESSAGE_BOX*>(wm_topmost_shown_popup());
        ASSERT_NE(box, nullptr) << code;
        EXPECT_STREQ(box->get_title(), "Error");
        // Removed in each round, so the second code has to bring up a box of its own.
        wm_remove_popup(nullptr, box, true);
    }
}

}  // namespace
