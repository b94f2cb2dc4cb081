// The select-nation dialog over a league of the game being created, in a
// world of four nations (one with an accented name) and one region.

#include "pages/setup_dialogs/select_nation_dialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/league_origins.h"
#include "model/world/geography.h"
#include "model/world/world.h"
#include "platform/number_texts.h"
#include "ui/framework/dialog_test_support.h"
#include "ui/framework/display_settings.h"
#include "ui/help/help_page.h"
#include "ui/wm/button.h"
#include "ui/wm/check_box.h"
#include "ui/wm/grid.h"
#include "ui/wm/menu.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/script.h"
#include "ui/wm/text_edit.h"
#include "ui/wm/wm_manager.h"

namespace {

// The ids follow the alphabet, while SetUp() adds the nations in another order, so a sorted result
// can be told from the world's own order.
constexpr int32_t CANADA = 1, DORLAND = 2, ELBONIA = 3, ZAREVIA = 4;
constexpr int32_t NORTHLANDS = 7;

// Each test gets its own database, world and league; open() shows the dialog, and the helpers find
// its controls by code. frames() has to run after a change that rebuilds the content, because
// monitor() does the rebuilding.
class SelectNationDialog : public dialog_test::SKINNED_BENCH {
protected:
    void SetUp() override
    {
        SKINNED_BENCH::SetUp();
        // Both are globals shared with other tests; TearDown() puts them back.
        saved_font = gs_font_size_modifier;
        earlier_creation = creation_database;
        creation = new DATABASE("Created.lg");
        creation->world = new WORLD(creation);
        creation_database = creation;
        struct NATION_ROW {
            int32_t id;
            const char* name;
            int32_t quality;
        };
        // Canada and Elbonia share quality 3, which gives the quality order a tie to settle. \xC9
        // is a capital E with an acute accent in Latin-1; the escape ends at the l because that is
        // no hexadecimal digit.
        for (const NATION_ROW& row : {NATION_ROW{ZAREVIA, "Zarevia", 1}, NATION_ROW{CANADA, "Canada", 3},
                                      NATION_ROW{ELBONIA, "\xC9lbonia", 3}, NATION_ROW{DORLAND, "Dorland", 5}}) {
            auto* nation = new NATION;
            nation->id = row.id;
            nation->name.set(row.name);
            // Both names are needed: the sorting reads short_name, the rows show name.
            nation->short_name.set(row.name);
            nation->baseball_quality = row.quality;
            creation->world->add_nation(nation);
        }
        auto* region = new REGION;
        region->id = NORTHLANDS;
        region->name.set("Northlands");
        // Looked up in the world, so the region refers to the same nation objects and not to
        // copies. The league isn't tied to the region until a test sets its region_id.
        region->nations.add(creation->world->get_nation(CANADA));
        region->nations.add(creation->world->get_nation(DORLAND));
        creation->world->add_region(region);
        league = new LEAGUE;
        league->league_id = 5;
        league->name.set("Lakeshore League");
        creation->world->leagues.add(league);
        add_league_origin(creation->world, league, LEAGUE_ORIGIN_DRAFT_POOL, CANADA);
        add_league_origin(creation->world, league, LEAGUE_ORIGIN_DRAFT_POOL, ZAREVIA);
        // Set after the adding, which gives a nation a starting share of its own. 30 and 50 with
        // the random 1 come to 81, so rounding has to change them.
        set_league_origin_share(league, LEAGUE_ORIGIN_DRAFT_POOL, CANADA, 30.0);
        set_league_origin_share(league, LEAGUE_ORIGIN_DRAFT_POOL, ZAREVIA, 50.0);
        league->origin_draft_pool_random = 1.0;
    }
    void TearDown() override
    {
        // The dialog goes before the database because it holds plain pointers to the league and
        // the world's owner. A test that closed it with OK has already taken it out of the popups.
        if (dialog && wm_state.popups.contains(dialog))
            wm_remove_popup(wm_areas[WM_AREA_CONTENT], dialog, true);
        creation_database = earlier_creation;
        delete creation;
        gs_font_size_modifier = saved_font;
        SKINNED_BENCH::TearDown();
    }
    // Closes a dialog left from an earlier call, so a test can open several in turn. Expects the
    // given list to exist.
    SELECT_NATION_DIALOG* open(int32_t list = LEAGUE_ORIGIN_DRAFT_POOL)
    {
        if (dialog && wm_state.popups.contains(dialog))
            wm_remove_popup(wm_areas[WM_AREA_CONTENT], dialog, true);
        dialog = nullptr;
        // The opening function returns a bool, so the dialog itself is fetched as the topmost
        // popup.
        if (open_select_nation_dialog(wm_areas[WM_AREA_CONTENT], list, league, creation))
            dialog = dynamic_cast<SELECT_NATION_DIALOG*>(wm_topmost_shown_popup());
        EXPECT_NE(dialog, nullptr);
        // The content is still empty after opening; the first monitor() pass within these frames
        // fills it.
        frames(3);
        return dialog;
    }
    // Every widget of the kind in the content, the grids' cells too.
    template <class T>
    std::vector<T*> widgets() const
    {
        std::vector<T*> found;
        // Used as a stack, so the walk goes depth first and the result isn't in screen order;
        // captions() sorts by y for that reason.
        std::vector<WM_SCREEN_OBJECT*> open_list{dialog->content};
        while (!open_list.empty()) {
            WM_SCREEN_OBJECT* object = open_list.back();
            open_list.pop_back();
            if (auto* typed = dynamic_cast<T*>(object))
                found.push_back(typed);
            for (int32_t i = 0; i < object->children.count(); ++i)
                open_list.push_back(object->children.at(i));
            // Cells are asked for separately because a walk over the children alone isn't relied
            // on to reach them. An empty cell gives null and is skipped.
            if (auto* grid = dynamic_cast<WM_GRID*>(object))
                for (int32_t row = 0; row < grid->row_count; ++row)
                    for (int32_t column = 0; column < grid->column_count; ++column)
                        if (WM_SCREEN_OBJECT* cell = grid->get_cell_object(GRID_COLUMN{column}, GRID_ROW{row}))
                            open_list.push_back(cell);
        }
        return found;
    }
    // Null when there is no such control, which tests use to show that a share field is gone. The
    // pointer is good until the next rebuild, so fetch it again after frames().
    template <class T>
    T* control(int32_t code) const
    {
        for (T* each : widgets<T>())
            if (each->callback_code == code && each->user_data == dialog)
                return each;
        return nullptr;
    }
    // The buttons below the list, top to bottom.
    std::vector<std::string> captions() const
    {
        std::vector<WM_BUTTON*> buttons;
        // The codes from 3 to 7 take in the rounding button and the resets, and leave out OK,
        // whose code is 8.
        for (WM_BUTTON* each : widgets<WM_BUTTON>())
            if (each->user_data == dialog && each->callback_code >= SELECT_NATION_CODE_ROUND &&
                each->callback_code <= SELECT_NATION_CODE_RESET_MODERN)
                buttons.push_back(each);
        std::sort(buttons.begin(), buttons.end(), [](const WM_BUTTON* a, const WM_BUTTON* b) { return a->y < b->y; });
        std::vector<std::string> found;
        for (const WM_BUTTON* each : buttons)
            found.push_back(each->get_text());
        return found;
    }
    std::vector<int32_t> order(int32_t sort) const
    {
        // Sets the mode directly and asks for no rebuild, so this tests listed_nations() and not
        // what is on the screen. The mode stays changed afterwards.
        dialog->sort_mode = sort;
        std::vector<int32_t> ids;
        for (const NATION* nation : dialog->listed_nations())
            ids.push_back(nation->id);
        return ids;
    }
    // -1 means not listed, which keeps it apart from a listed share of 0. It reads the draft pool
    // list, whichever list the dialog shows.
    double share(int32_t nation) const
    {
        const PLAYER_ORIGIN* origin = find_league_origin(*league, LEAGUE_ORIGIN_DRAFT_POOL, nation);
        return origin ? origin->percent : -1.0;
    }

    DATABASE* creation = nullptr;
    DATABASE* earlier_creation = nullptr;
    LEAGUE* league = nullptr;  // the world's
    // May point to a dialog that is already closed, so it is looked up among the popups before
    // use, or set to null by the test.
    SELECT_NATION_DIALOG* dialog = nullptr;
    int32_t saved_font = 0;
};

TEST_F(SelectNationDialog, ListsTheWorldsNationsWithTheirSharesAtEachTextSize)
{
    for (auto [size, name] : {std::pair{0, "select_nation"}, std::pair{2, "select_nation_f2"}}) {
        SCOPED_TRACE(size);
        // Set before open(), since the constructor works out the dialog's size from it: 560 by 580
        // at 0, 640 by 700 at 2.
        gs_font_size_modifier = size;
        open();
        EXPECT_EQ(dialog->width, 560 + 40 * size);
        EXPECT_EQ(dialog->height, 580 + 60 * size);
        EXPECT_STREQ(dialog->get_title(), "SELECT NATIONS");
        EXPECT_EQ(captions(), (std::vector<std::string>{"Round nation % to match 100 in total",
                                                        "Reset to 100% league nation",
                                                        "Reset to modern Major League defaults"}));
        EXPECT_TRUE(dialog_test::snapshot(name, dialog_test::rect_of(dialog)));
    }
}

// By share (a nation not listed counts 0), by quality (equal ones by name
// from Z to A), by name: an accented letter sorts as its plain one.
TEST_F(SelectNationDialog, SortsByShareQualityAndNameWithAccentsFolded)
{
    open();
    EXPECT_EQ(dialog->sort_mode, SELECT_NATION_BY_SHARE);
    struct CASE {
        int32_t sort;
        std::vector<int32_t> ids;
    };
    // By share Zarevia (50) and Canada (30) lead, then Elbonia and Dorland tie at 0 and stay in
    // the order they were added. By quality Dorland (5) leads, Elbonia precedes Canada at 3, and
    // Zarevia (1) is last. By name a plain byte comparison would put \xC9 after Z; folding puts it
    // between D and Z.
    const CASE cases[] = {{SELECT_NATION_BY_SHARE, {ZAREVIA, CANADA, ELBONIA, DORLAND}},
                          {SELECT_NATION_BY_QUALITY, {DORLAND, ELBONIA, CANADA, ZAREVIA}},
                          {SELECT_NATION_BY_NAME, {CANADA, DORLAND, ELBONIA, ZAREVIA}}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.sort);
        EXPECT_EQ(order(c.sort), c.ids);
    }
    // The list box changes the order shown.
    WM_LIST_BOX* sorts = nullptr;
    // control() can't find the list box, which carries its code in another field than the other
    // widgets.
    for (WM_LIST_BOX* each : widgets<WM_LIST_BOX>())
        if (each->code == SELECT_NATION_CODE_SORT)
            sorts = each;
    ASSERT_NE(sorts, nullptr);
    sorts->select_by_value(SELECT_NATION_BY_NAME, false);
    frames(3);
    EXPECT_EQ(dialog->sort_mode, SELECT_NATION_BY_NAME);
}

// A league of a region lists that region's nations and offers its two
// resets.
TEST_F(SelectNationDialog, ARegionsLeagueListsItsNationsAndItsResets)
{
    // Set before opening, so the first build already sees the region and makes room for the second
    // reset.
    league->region_id = NORTHLANDS;
    open();
    EXPECT_EQ(order(SELECT_NATION_BY_NAME), (std::vector<int32_t>{CANADA, DORLAND}));
    EXPECT_EQ(captions(), (std::vector<std::string>{"Round nation % to match 100 in total",
                                                    "Reset to match team nation distribution",
                                                    "Reset to even distribution",
                                                    "Reset to modern Major League defaults"}));
}

// Checking adds the nation at its starting share with its edit; unchecking
// takes both away at once, and checking again starts afresh.
TEST_F(SelectNationDialog, TheBoxesAddAndRemoveNations)
{
    open();
    struct CASE {
        int32_t nation;
        double share;  // -1: not listed
    };
    // The steps build on each other in one dialog. Dorland is added and removed again, Elbonia is
    // added, and Zarevia, listed at 50 by SetUp(), is removed by its first click and comes back by
    // its second at 0.5, not at its old 50.
    const CASE cases[] = {{DORLAND, 20.0}, {DORLAND, -1.0}, {ELBONIA, 10.0}, {ZAREVIA, -1.0}, {ZAREVIA, 0.5}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nation << " " << c.share);
        // Fetched anew at each step, because the click before it led to a rebuild that replaced
        // the boxes.
        WM_CHECK_BOX* box = control<WM_CHECK_BOX>(SELECT_NATION_CODE_CHECK + c.nation);
        ASSERT_NE(box, nullptr);
        click_centre(box);
        frames(3);
        EXPECT_DOUBLE_EQ(share(c.nation), c.share);
        WM_TEXT_EDIT* edit = control<WM_TEXT_EDIT>(SELECT_NATION_CODE_SHARE + c.nation);
        // The share field has to exist exactly when the nation is listed.
        EXPECT_EQ(edit != nullptr, c.share >= 0);
        if (edit) {
            EXPECT_STREQ(edit->get_text(), decimal_to_text(2, c.share).c_str());
        }
    }
}

// Typed shares are the league's at once; OK rounds them to 100 with the
// random share, in order, marks the pages and closes.
TEST_F(SelectNationDialog, OkRoundsTheSharesTo100AndCloses)
{
    open();
    click_centre(control<WM_CHECK_BOX>(SELECT_NATION_CODE_CHECK + DORLAND));
    // Dorland's share field doesn't exist until the rebuild after the click.
    frames(3);
    type_into(control<WM_TEXT_EDIT>(SELECT_NATION_CODE_SHARE + DORLAND), "40");
    EXPECT_DOUBLE_EQ(share(DORLAND), 40.0);
    // No frames are needed between these entries: typing a share doesn't rebuild, so the other
    // fields stay in place.
    type_into(control<WM_TEXT_EDIT>(SELECT_NATION_CODE_SHARE + ZAREVIA), "30");
    type_into(control<WM_TEXT_EDIT>(SELECT_NATION_CODE_RANDOM_SHARE), "1");
    EXPECT_DOUBLE_EQ(league->origin_draft_pool_random, 1.0);
    press_dialog_button(dialog, "OK");
    EXPECT_FALSE(wm_state.popups.contains(dialog));
    // The popup is gone, so the pointer must not be used again, by TearDown() included.
    dialog = nullptr;
    const PTRARRAY* entries = league_origin_entries(*league, LEAGUE_ORIGIN_DRAFT_POOL);
    // An assertion that stops the test, since the loop below reads three entries.
    ASSERT_EQ(entries->count, 3);
    // The nations hold 40, 30 and Canada's untouched 30, together 100, but 1 is kept for the
    // random share. Scaled to 99 they become 40 * 0.99 = 39.6 and 30 * 0.99 = 29.7 twice. The list
    // ends up ordered by share, not by the order of adding.
    const std::vector<std::pair<int32_t, double>> expected = {{DORLAND, 39.6}, {ZAREVIA, 29.7}, {CANADA, 29.7}};
    for (int32_t i = 0; i < 3; ++i) {
        const auto* origin = static_cast<const PLAYER_ORIGIN*>(entries->get(i));
        EXPECT_EQ(origin->nation_id, expected[size_t(i)].first) << i;
        EXPECT_NEAR(origin->percent, expected[size_t(i)].second, 1e-9) << i;
    }
}

// "Round" scales the shown list only; the resets build all four lists of
// the league again.
TEST_F(SelectNationDialog, RoundingTouchesOneListAndResetsAllFour)
{
    // A second list of the same league, there to show that rounding leaves it alone.
    add_league_origin(creation->world, league, LEAGUE_ORIGIN_DEFAULT, DORLAND);
    open();
    click_centre(control<WM_BUTTON>(SELECT_NATION_CODE_ROUND));
    frames(3);
    // 30 + 50 = 80 is scaled to 99, the part the random share of 1 leaves: 99 * 50 / 80 = 61.875.
    EXPECT_NEAR(share(ZAREVIA), 99.0 * 50 / 80, 1e-9);
    EXPECT_DOUBLE_EQ(find_league_origin(*league, LEAGUE_ORIGIN_DEFAULT, DORLAND)->percent, 20.0);

    click_centre(control<WM_BUTTON>(SELECT_NATION_CODE_RESET_MODERN));
    frames(3);
    // The dialog shows the draft pool, yet the random shares of two other lists are set and
    // Dorland is gone from the default list.
    EXPECT_DOUBLE_EQ(league->origin_default_random, 1.0);
    EXPECT_DOUBLE_EQ(league->origin_intl_random, 2.0);
    EXPECT_EQ(find_league_origin(*league, LEAGUE_ORIGIN_DEFAULT, DORLAND), nullptr);
    EXPECT_EQ(find_league_origin(*league, LEAGUE_ORIGIN_DRAFT_POOL, ZAREVIA), nullptr);
}

// Only the league's four lists are offered.
TEST_F(SelectNationDialog, OpensForEachOfTheFourListsOnly)
{
    for (int32_t list = 0; list < LEAGUE_ORIGIN_LIST_COUNT; ++list) {
        SCOPED_TRACE(list);
        ASSERT_NE(open(list), nullptr);
        EXPECT_EQ(dialog->list_kind, list);
    }
    // The last dialog has to be closed first, or the final check for no shown popup couldn't tell
    // whether the refused calls had opened one.
    wm_remove_popup(wm_areas[WM_AREA_CONTENT], dialog, true);
    dialog = nullptr;
    // 4 is one past the last kind, as the kinds count from 0.
    EXPECT_FALSE(open_select_nation_dialog(wm_areas[WM_AREA_CONTENT], 4, league, creation));
    EXPECT_FALSE(open_select_nation_dialog(wm_areas[WM_AREA_CONTENT], 0, nullptr, creation));
    EXPECT_EQ(wm_topmost_shown_popup(), nullptr);
}

TEST_F(SelectNationDialog, F1OpensItsHelp)
{
    open();
    // The request record outlives a single test, so the count is compared with its value before
    // the key press.
    const int32_t before = last_help_page_request.count;
    wm_test::WM_TEST_BENCH::press(SDLK_F1);
    frames(2);
    ASSERT_EQ(last_help_page_request.count, before + 1);
    EXPECT_EQ(last_help_page_request.topic, SELECT_NATION_DIALOG_ID);
    // Help leaves the dialog open: monitor() returns 0 after F1, not the code that removes the
    // popup.
    EXPECT_TRUE(wm_state.popups.contains(dialog));
}

}  // namespace
