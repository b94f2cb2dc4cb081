// The settings rows as real widgets on the bench: a page that hosts the
// editor shows the structure tab of an invented league, and a drop-down's
// change reaches the league through the grid's control ids.

#include "pages/league_settings/wm_settings_grid.h"

#include <gtest/gtest.h>

#include <memory>
#include <new>
#include <string>
#include <vector>

#include "model/newgame/fictional_league.h"
#include "model/newgame/new_game.h"
#include "pages/league_settings/league_settings_editor.h"
#include "pages/league_settings/league_structure_tab.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/framework/panel_frame.h"
#include "ui/wm/grid.h"
#include "ui/wm/menu.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using content_page_test::CONTENT_PAGE_BENCH;
using wm_test::WM_TEST_BENCH;

// A host page as small as the editor allows: the frame, the tab's grid and
// the change routed back.
class SETTINGS_HOST_PAGE final : public PAGE_BASE, public LEAGUE_SETTINGS_HOST {
public:
    SETTINGS_HOST_PAGE(DATABASE* database, int32_t league_id)
        : PAGE_BASE(22), database(database), league_id(league_id)
    {
    }

    bool write_to_page_link(PAGE_LINK*) override { return true; }
    // Runs again for each refresh of the same page, so every member it sets is replaced and
    // nothing from an earlier build may be relied on.
    void create_page() override
    {
        const auto right = int16_t(get_area_width() - 1);
        const auto bottom = int16_t(get_area_height() - 1);
        frame = new (std::nothrow)
            PANEL_FRAME(&wm_skin, 0, 0, right, bottom, "Structure", nullptr, 0, 0, 0, nullptr, nullptr, nullptr);
        // A failed assertion returns from this void function, so neither the grid nor the build
        // count below is touched with a null frame.
        ASSERT_NE(frame, nullptr);
        add_to_area(frame, true);
        // On a rebuild the new grid object is constructed before the assignment deletes the old
        // one.
        grid = std::make_unique<WM_SETTINGS_GRID>(
            frame, WM_RECT{0, 0, frame->get_content_width(), frame->get_content_height()});
        build_league_settings_tab(this, grid.get());
        // Counted last, so a raised count means that the frame, the grid and the tab's build call
        // were all gone through.
        ++builds;
    }
    // Takes only the settings change for itself. The value argument is not used for it, since the
    // grid reads the value from the object.
    int32_t handle_page(WM_SCREEN_OBJECT* object, int32_t code, int32_t value) override
    {
        if (code == LEAGUE_SETTINGS_CODE_CHANGE) {
            route_league_setting(this, SETTINGS_PAGE::NEW_GAME, grid.get(), object);
            return 0;
        }
        return PAGE_BASE::handle_page(object, code, value);
    }

    DATABASE* settings_database() override { return database; }
    SETTINGS_PAGE settings_page() const override { return SETTINGS_PAGE::NEW_GAME; }
    int32_t selected_league_id() const override { return league_id; }
    void select_league(int32_t id) override { league_id = id; }
    int32_t selected_tab() const override { return LEAGUE_TAB_STRUCTURE; }
    // The plan belongs to the page object, not to a build, so it outlasts a refresh.
    NEW_GAME_COUNTS* structure_plan() override { return &plan; }
    void request_rebuild() override { request_refresh(); }
    void show_error(const char* text) override { errors.push_back(text); }

    // The control widget of the grid for the id; null when none shows it.
    WM_SCREEN_OBJECT* control(const SETTINGS_CONTROL_ID& id) const
    {
        // Without a grid the table is null and the loop condition ends the search before its first
        // row.
        WM_GRID* table = grid ? grid->grid() : nullptr;
        for (int32_t r = 0; table && r < table->row_count; ++r)
            for (int32_t c = 0; c < table->column_count; ++c) {
                WM_SCREEN_OBJECT* object = table->get_cell_object(GRID_COLUMN{c}, GRID_ROW{r});
                // A cell that holds no control of the grid gives null here, so the pointer is
                // tested before the ids are compared.
                if (const SETTINGS_CONTROL_ID* made = grid->control_of(object); made && *made == id)
                    return object;
            }
        return nullptr;
    }

    DATABASE* database;
    int32_t league_id;
    NEW_GAME_COUNTS plan;
    PANEL_FRAME* frame = nullptr;
    std::unique_ptr<WM_SETTINGS_GRID> grid;
    std::vector<std::string> errors;
    int32_t builds = 0;
};

class SettingsGrid : public CONTENT_PAGE_BENCH {};

TEST_F(SettingsGrid, TheStructureTabShowsAndADropDownReshapesTheLeague)
{
    NEW_GAME_COUNTS counts;
    // Two sub-leagues, two divisions in the first and one in the second, with 3 + 2 + 4 = 9 teams.
    counts.counts[0] = 2;
    counts.counts[1] = 2;
    counts.counts[2] = 1;
    counts.teams(0, 0) = 3;
    counts.teams(0, 1) = 2;
    counts.teams(1, 0) = 4;
    const int32_t id = create_fictional_league(database, &counts, 0, 1, nation_id, nullptr);
    ASSERT_GT(id, 0);
    auto* page = show(new SETTINGS_HOST_PAGE(database, id));
    WM_TEST_BENCH::frame();

    // Sub-league 0, division 1 was planned with 2 teams, hence the value expected below. The cast
    // gives null for a missing control and for one that is no list box, so one assertion covers
    // both.
    auto* second = dynamic_cast<WM_LIST_BOX*>(page->control(SETTINGS_CONTROL_ID{ROW_TEAM_COUNT, 0, 1}));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->selected_value, 2);
    second->select_by_value(5, true);
    // The change is reported by hand with the code the grid's controls use, which takes it through
    // handle_page and route_league_setting.
    page->handle(second, LEAGUE_SETTINGS_CODE_CHANGE, 0);
    const LEAGUE* league = database->get_league(id);
    ASSERT_NE(league, nullptr);
    // Checked before the next frame: the write reshapes the league at once, and only the redrawing
    // waits.
    EXPECT_EQ(league->get_division(0, 1)->team_ids.count, 5);
    EXPECT_TRUE(page->errors.empty());
    // Taken after the write and before the frame, so the difference of one shows that the change
    // itself rebuilt nothing.
    const int32_t builds = page->builds;
    WM_TEST_BENCH::frame();
    EXPECT_EQ(page->builds, builds + 1);  // rebuilt on the next frame

    // An object the grid did not make is an invalid object; nothing changes.
    auto* fresh = static_cast<SETTINGS_HOST_PAGE*>(get_area_page(WM_AREA_CONTENT));
    // The refresh rebuilds inside the same page object, which keeps the page pointer usable below.
    ASSERT_EQ(fresh, page);
    // Emptied so that the single box counted below can only come from the next report.
    boxes.boxes.clear();
    // The frame holds the grid but is no control of it, so control_of finds nothing and the write
    // gets a null control.
    page->handle(page->frame, LEAGUE_SETTINGS_CODE_CHANGE, 0);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text, "GAME_CREATE_NEW_GAME_PAGE::handle_callback - invalid object");
    EXPECT_EQ(database->get_league(id)->get_division(0, 1)->team_ids.count, 5);
}

}  // namespace
