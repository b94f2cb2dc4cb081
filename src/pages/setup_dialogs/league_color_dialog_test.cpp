#include "pages/setup_dialogs/league_color_dialog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/newgame/random_logos.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "platform/image.h"
#include "platform/image_file.h"
#include "platform/sys/message_box.h"
#include "ui/framework/dialog_test_support.h"
#include "ui/framework/message_box.h"
#include "ui/wm/image_widget.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/skin_records.h"
#include "ui/wm/text_edit.h"
#include "ui/wm/wm_manager.h"

namespace {

namespace fs = std::filesystem;

int logo_font(const char* name)
{
    const WM_LYT_FONT_INFO* font = wm_skin.find_font(name);
    return font && font->font_slot != 255 ? font->font_slot : -1;
}

// The loaded green picture, give or take the reader's gamma.
bool green(uint32_t pixel)
{
    return ((pixel >> 8) & 0xFF) > 0x90 && ((pixel >> 16) & 0xFF) < 0x50;
}

int answer_ok(const char*, const char*)
{
    return MESSAGE_BOX_ANSWER_OK;
}

// A game with one league whose logo the logo maker painted.
class LeagueColorDialog : public dialog_test::SKINNED_BENCH {
protected:
    void SetUp() override
    {
        SKINNED_BENCH::SetUp();
        earlier = current_database;
        database = new DATABASE("Leagues.lg");
        database->world = new WORLD(database);
        for (const char* sub : {"league_logos", "mine"})
            fs::create_directories(root / "league" / sub);
        database->league_logos_folder = new FOLDER;
        ASSERT_TRUE(database->league_logos_folder->set_path_if_exists((root / "league" / "league_logos").c_str()));
        ASSERT_TRUE(mine.set_path_if_exists((root / "league" / "mine").c_str()));
        current_database = database;
        league = new LEAGUE;
        league->league_id = 1;
        league->name = "Coastal League";
        league->abbr = "CL";
        league->background_color = 0xFF1F4E9C;
        league->text_color = 0xFFFFFFFF;
        database->world->leagues.add(league);
        set_logo_font_lookup(&logo_font);
        ASSERT_TRUE(create_random_league_logo(database, league));
        set_message_box_answer_provider(&answer_ok);
    }
    void TearDown() override
    {
        wm_close_dialogs();
        frames(2);
        league_color_dialog = nullptr;
        set_message_box_answer_provider(nullptr);
        set_logo_font_lookup(nullptr);
        current_database = earlier;
        delete database;
        SKINNED_BENCH::TearDown();
    }
    LEAGUE_COLOR_DIALOG* open()
    {
        EXPECT_TRUE(open_league_color_dialog(league->league_id));
        frames(4);
        return league_color_dialog;
    }
    std::string code(int32_t row) const { return league_color_dialog->rows.code_edits[row]->get_text(); }

    DATABASE* earlier = nullptr;
    DATABASE* database = nullptr;
    LEAGUE* league = nullptr;
    FOLDER mine;
};

TEST_F(LeagueColorDialog, TheTwoColoursAndTheLogoWithoutTheLeaguesName)
{
    LEAGUE_COLOR_DIALOG* dialog = open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->width, 640);
    EXPECT_EQ(dialog->height, 440);
    EXPECT_EQ(std::string(dialog->get_title()), "LEAGUE COLORS & LOGO");
    EXPECT_EQ(code(0), "1F4E9C");
    EXPECT_EQ(code(1), "FFFFFF");
    ASSERT_NE(dialog->logo, nullptr);
    EXPECT_EQ(dialog->logo->picture.width, 150);

    // Typed codes reach the league at once; OK of the opener takes the
    // code fields again.
    type_into(dialog->rows.code_edits[1], "zz0000");
    key(SDLK_RETURN);
    EXPECT_EQ(league->text_color, 0xFFFF0000u);
    dialog->rows.code_edits[0]->set_text("123456");
    EXPECT_TRUE(dialog->apply_colour_codes());
    EXPECT_EQ(league->background_color, 0xFF123456u);
}

// A loaded logo's name colours the league; without colour parts both
// colours stay; Regenerate answered Yes paints a new logo.
TEST_F(LeagueColorDialog, ALoadedLogoColoursTheLeagueAndRegeneratingPaintsANewOne)
{
    LEAGUE_COLOR_DIALOG* dialog = open();
    IMAGE picture(200, 100);
    picture.clear(0xFF40A040, true);
    ASSERT_TRUE(save_png_image_file(&picture, &mine, "coast_FF0000_0000FF_logo.png"));
    ASSERT_TRUE(save_png_image_file(&picture, &mine, "coast.png"));
    dialog->pending_load = LEAGUE_COLOR_LOAD;
    EXPECT_TRUE(dialog->load_logo_file(&mine, "coast_FF0000_0000FF_logo.png"));
    EXPECT_EQ(league->background_color, 0xFFFF0000u);
    EXPECT_EQ(league->text_color, 0xFF0000FFu);
    EXPECT_EQ(code(0), "FF0000");
    EXPECT_EQ(code(1), "0000FF");
    EXPECT_TRUE(green(dialog->logo->picture.get_pixel(75, 75))) << "the loaded picture";
    EXPECT_TRUE(dialog->load_logo_file(&mine, "coast.png"));
    EXPECT_EQ(league->background_color, 0xFFFF0000u) << "no colour parts";
    EXPECT_EQ(dialog->handle(LEAGUE_COLOR_FIND), WM_RESULT_NONE);
    EXPECT_EQ(league->text_color, 0xFF0000FFu) << "Find keeps the colours";

    EXPECT_EQ(dialog->handle(LEAGUE_COLOR_REGENERATE), WM_RESULT_NONE);
    frames(2);
    auto* question = dynamic_cast<MESSAGE_BOX*>(wm_state.popups.last());
    ASSERT_NE(question, nullptr);
    press_dialog_button(question, "Yes");
    EXPECT_TRUE(fs::exists(root / "league" / "league_logos" / "coastal_league.png"));
    EXPECT_FALSE(green(dialog->logo->picture.get_pixel(75, 75))) << "a painted logo";
}

}  // namespace
