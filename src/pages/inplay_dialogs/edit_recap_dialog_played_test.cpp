// The game recap dialog over a league made through the new-game road and
// played for a few weeks: it shows the box score page the day loop wrote
// for a played game, and the recap typed goes into that very page.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "model/database/database.h"
#include "model/database/frame_requests.h"
#include "model/database/report_styles.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "pages/inplay_dialogs/edit_recap_dialog.h"
#include "pages/testing/page_test_league.h"
#include "platform/folder.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/framework/text_box.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/skin.h"
#include "ui/wm/text_edit.h"
#include "ui/wm/wm_manager.h"
#include "ui/wm/wm_test_bench.h"

namespace fs = std::filesystem;

namespace {

using wm_test::WM_TEST_BENCH;

class EditRecapDialogPlayed : public content_page_test::CONTENT_PAGE_BENCH {
protected:
    void TearDown() override
    {
        if (dialog && wm_state.popups.contains(dialog))
            wm_remove_popup(wm_areas[WM_AREA_CONTENT], dialog, true);
        CONTENT_PAGE_BENCH::TearDown();
    }
    static std::string read(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    EDIT_RECAP_DIALOG* dialog = nullptr;
};

TEST_F(EditRecapDialogPlayed, ThePlayedGamesBoxScoreTakesTheRecap)
{
    auto kit = page_test_league();
    ASSERT_TRUE(kit);
    DATABASE* played = current_database;
    ASSERT_NE(played, nullptr);
    ASSERT_NE(played->box_scores_folder, nullptr);
    // The report style sheet of the skin, as the program's load installs
    // it from the user's templates: the box score page reads it.
    FOLDER custom;
    ASSERT_TRUE(custom.set_to_macro("$MYCUSTDATA", false, nullptr, true));
    const fs::path templates = fs::path(custom.path) / "templates";
    fs::create_directories(templates / "images");
    const std::string skin = wm_current_skin_name;
    fs::copy_file(fs::path(installed_data_path()) / "templates" / ("styles_" + skin + ".css"),
                  templates / ("styles_" + skin + ".css"), fs::copy_options::overwrite_existing);
    fs::copy_file(fs::path(installed_data_path()) / "templates" / "images" / ("duz_bg_" + skin + ".jpg"),
                  templates / "images" / ("duz_bg_" + skin + ".jpg"), fs::copy_options::overwrite_existing);
    ASSERT_TRUE(install_styles_css(played, wm_current_skin_name));

    const SCHEDULED_GAME* game = nullptr;
    fs::path page;
    for (int32_t i = 0; i < played->world->scheduled_games.count && !game; ++i)
        if (const auto* g = static_cast<const SCHEDULED_GAME*>(played->world->scheduled_games.get(i)); g && g->played) {
            page = fs::path(played->box_scores_folder->path) / ("game_box_" + std::to_string(g->game_id) + ".html");
            if (fs::exists(page))
                game = g;
        }
    ASSERT_NE(game, nullptr) << "the day loop writes every box score";
    const std::string before = read(page);

    // The new game left its first screen waiting for the content area.
    clear_frame_requests();
    for (int32_t i = 0; i < 2; ++i) {
        wm_apply_area_switch(WM_AREA_CONTENT, wm_page_manager);
        WM_TEST_BENCH::frame();
    }
    ASSERT_TRUE(open_edit_recap_dialog(game->game_id));
    dialog = dynamic_cast<EDIT_RECAP_DIALOG*>(wm_state.popups.last());
    ASSERT_NE(dialog, nullptr);
    frames(3);
    const std::string home = played->get_team(game->home_team)->get_team_name_alt(false);
    const std::string away = played->get_team(game->away_team)->get_team_name_alt(false);
    // Typed into the empty edit without the End key of type_into: the box
    // score panel takes End as its own and would scroll to the page's end.
    click_centre(dialog->headline_edit);
    for (const char* p = "Late rally"; *p; ++p) {
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        event.text.text[0] = *p;
        WM_TEST_BENCH::send(event);
        frames(1);
    }
    dialog->text_box->set_text((home + " came back against " + away + ".").c_str());
    frames(2);
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("edit_recap_dialog"));

    press_dialog_button(dialog, "Save Recap");
    EXPECT_FALSE(wm_state.popups.contains(dialog));
    dialog = nullptr;
    const std::string after = read(page);
    EXPECT_NE(after.find("Late rally"), std::string::npos);
    // The box score itself stays as the day loop wrote it.
    const size_t start = before.find("<!--RECAP_START-->");
    ASSERT_NE(start, std::string::npos);
    EXPECT_EQ(after.substr(0, start), before.substr(0, start));
}

}  // namespace
