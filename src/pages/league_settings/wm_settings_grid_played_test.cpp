// The structure tab on a league made through the new-game road and played
// for its days: its name, nation and sub-leagues with the clubs in them, as
// the page that hosts the settings editor shows them.

#include <gtest/gtest.h>

#include <memory>
#include <new>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/database/frame_requests.h"
#include "model/database/status_notice.h"
#include "model/newgame/new_game.h"
#include "pages/league_settings/league_settings_editor.h"
#include "pages/league_settings/wm_settings_grid.h"
#include "pages/testing/page_test_league.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/framework/panel_frame.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using content_page_test::CONTENT_PAGE_BENCH;
using wm_test::WM_TEST_BENCH;

// The editor's structure tab over the whole content area, nothing else.
class STRUCTURE_HOST_PAGE final : public PAGE_BASE, public LEAGUE_SETTINGS_HOST {
public:
    STRUCTURE_HOST_PAGE(DATABASE* database, int32_t league_id)
        : PAGE_BASE(22), database(database), league_id(league_id)
    {
    }

    bool write_to_page_link(PAGE_LINK*) override { return true; }
    void create_page() override
    {
        frame = new (std::nothrow) PANEL_FRAME(&wm_skin, 0, 0, int16_t(get_area_width() - 1),
                                               int16_t(get_area_height() - 1), "Structure", nullptr, 0, 0, 0, nullptr,
                                               nullptr, nullptr);
        ASSERT_NE(frame, nullptr);
        add_to_area(frame, true);
        grid = std::make_unique<WM_SETTINGS_GRID>(
            frame, WM_RECT{0, 0, frame->get_content_width(), frame->get_content_height()});
        build_league_settings_tab(this, grid.get());
    }

    DATABASE* settings_database() override { return database; }
    SETTINGS_PAGE settings_page() const override { return SETTINGS_PAGE::NEW_GAME; }
    int32_t selected_league_id() const override { return league_id; }
    void select_league(int32_t id) override { league_id = id; }
    int32_t selected_tab() const override { return LEAGUE_TAB_STRUCTURE; }
    NEW_GAME_COUNTS* structure_plan() override { return &plan; }
    void request_rebuild() override { request_refresh(); }
    void show_error(const char* text) override { errors.push_back(text); }

    DATABASE* database;
    int32_t league_id;
    NEW_GAME_COUNTS plan;
    PANEL_FRAME* frame = nullptr;
    std::unique_ptr<WM_SETTINGS_GRID> grid;
    std::vector<std::string> errors;
};

class PlayedSettingsGrid : public CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        CONTENT_PAGE_BENCH::SetUp();
        kit = page_test_league();
        ASSERT_NE(kit, nullptr);
        kit->database->is_open = 1;
        // What the played days left for the screen (a notice and the news
        // it opens) is not this picture's business.
        clear_frame_requests();
        status_notice = STATUS_NOTICE{};
    }
    void TearDown() override
    {
        kit.reset();
        CONTENT_PAGE_BENCH::TearDown();
    }

    std::unique_ptr<SMALL_REPORT_LEAGUE> kit;
};

}  // namespace

TEST_F(PlayedSettingsGrid, TheStructureTabLooksAsItsGolden)
{
    auto* page = show(new STRUCTURE_HOST_PAGE(kit->database, kit->league->league_id));
    WM_TEST_BENCH::frame();
    EXPECT_TRUE(page->errors.empty());
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("league_settings_structure_tab", 0, 160, 1023, 719));
}
