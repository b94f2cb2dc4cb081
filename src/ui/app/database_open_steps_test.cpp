// What opening a game asks of the application, through the model's own
// initialisation: each game's panel and shadow pictures, the icon bar's
// rebuild and a shown page forgotten.

#include "ui/app/database_open_steps.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "model/database/database.h"
#include "model/database/database_init.h"
#include "model/database/database_load.h"
#include "model/database/database_test_support.h"
#include "model/player/player.h"
#include "model/text/text_engine.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "platform/image.h"
#include "platform/image_file.h"
#include "ui/app/app_framework.h"
#include "ui/app/app_page_links.h"
#include "ui/framework/dialog_test_support.h"
#include "ui/framework/lower_area_page.h"
#include "ui/framework/page_link.h"
#include "ui/html/html_layout.h"
#include "ui/panels/player_list_panel.h"
#include "ui/wm/screen_areas.h"

namespace fs = std::filesystem;

namespace {

constexpr uint32_t RED = 0xFFFF0000;
constexpr uint32_t BLUE = 0xFF0000FF;

class DatabaseOpenSteps : public dialog_test::SKINNED_BENCH {
protected:
    void SetUp() override
    {
        SKINNED_BENCH::SetUp();
        saved_services = registered_database_load_services();
        saved_database = current_database;
        std::error_code error;
        fs::copy(fs::path(installed_data_path()) / "text", root / "custom" / "text", fs::copy_options::recursive,
                 error);
        ASSERT_FALSE(error) << error.message();
        register_database_open_steps();
        free_html_page_pictures();
    }
    void TearDown() override
    {
        for (DATABASE* game : games) {
            game->is_open = 0;  // nothing to save
            delete game;
        }
        current_database = saved_database;
        delete text_engine;
        text_engine = nullptr;
        free_html_page_pictures();
        reset_page_link_slots();
        set_database_load_services(saved_services);
        SKINNED_BENCH::TearDown();
    }

    // A game whose images folder holds panel1_m.png in the colour, or
    // none when the colour is 0.
    DATABASE* game(const char* name, uint32_t colour)
    {
        const fs::path folder = root / name / "images";
        fs::create_directories(folder);
        auto* database = new DATABASE(name);
        games.push_back(database);
        database->world = new WORLD(database);
        database->league_folder = new FOLDER();
        EXPECT_TRUE(database->league_folder->set_path_if_exists((root / name).c_str()));
        database->images_folder = new FOLDER();
        EXPECT_TRUE(database->images_folder->set_path_if_exists(folder.c_str()));
        if (colour != 0) {
            IMAGE picture(4, 3);
            picture.clear(colour, true);
            EXPECT_TRUE(save_png_image_file(&picture, database->images_folder, "panel1_m.png"));
        }
        return database;
    }
    static void open(DATABASE* database)
    {
        current_database = database;
        initialize_database(database);
    }
    static uint32_t held_middle_colour()
    {
        const IMAGE* held = html_page_picture("panel1_m.png");
        return held && held->pixels && held->width > 0 ? held->pixels[0] : 0;
    }

    DATABASE_LOAD_SERVICES saved_services;
    DATABASE* saved_database = nullptr;
    std::vector<DATABASE*> games;
};

// A second game shows its own panel pictures; one without the file keeps
// what the game before it showed.
TEST_F(DatabaseOpenSteps, EachGameReadsItsOwnPanelPictures)
{
    open(game("A.lg", RED));
    EXPECT_EQ(held_middle_colour(), 0u) << "a load that shows no page reads no picture";
    ensure_html_page_pictures(current_database->images_folder);  // its first page
    EXPECT_EQ(held_middle_colour(), RED);
    open(game("B.lg", BLUE));
    EXPECT_EQ(held_middle_colour(), BLUE);
    open(game("C.lg", 0));
    EXPECT_EQ(held_middle_colour(), BLUE);
    const IMAGE* held = html_page_picture("panel1_m.png");
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->width, 4);
    EXPECT_EQ(held->height, 3);
    EXPECT_EQ(html_page_picture("duz_bg.jpg"), nullptr) << "not one of the panel pictures";
}

// After a game is opened the icon bar is built again at the next frame, and
// the page shown in the game before is forgotten.
TEST_F(DatabaseOpenSteps, TheIconBarIsRebuiltAndTheShownPageForgotten)
{
    LOWER_AREA_PAGE bar(false);
    wm_areas[WM_AREA_ICON_BAR]->rebuild_now = 0;
    PAGE_LINK shown;
    shown.page_id = 5;
    APP_FRAMEWORK::set_current_page_link(shown);
    PAGE_LINK copy;
    ASSERT_TRUE(APP_FRAMEWORK::get_current_page_link(&copy));

    open(game("A.lg", RED));
    EXPECT_EQ(wm_areas[WM_AREA_ICON_BAR]->rebuild_now, 1);
    EXPECT_FALSE(APP_FRAMEWORK::get_current_page_link(&copy));
    wm_areas[WM_AREA_ICON_BAR]->rebuild_now = 0;
}

// The first game's starting and default pages (a player of that game, say)
// are not the second's: a game without a bookmark file of its own opens on
// its home page.
TEST_F(DatabaseOpenSteps, AGameWithoutBookmarksKeepsNoPageOfTheGameBefore)
{
    open(game("A.lg", RED));
    PAGE_LINK first;
    first.page_id = 4;
    APP_FRAMEWORK::set_current_page_link(first);  // the first page shown becomes both
    PAGE_LINK copy;
    ASSERT_TRUE(get_starting_page_link(&copy));
    ASSERT_TRUE(get_default_page_link(&copy));

    open(game("B.lg", BLUE));
    EXPECT_FALSE(get_starting_page_link(&copy));
    EXPECT_FALSE(get_default_page_link(&copy));
}

// A player page browses through the players the last list showed: those of
// the game before are gone once another is opened.
TEST_F(DatabaseOpenSteps, TheListedPlayersOfTheGameBeforeAreForgotten)
{
    open(game("A.lg", RED));
    PLAYER gone;
    player_list_state().source_players.add(&gone);
    player_list_state().shown_players.add(&gone);
    open(game("B.lg", BLUE));
    EXPECT_EQ(player_list_state().source_players.count, 0);
    EXPECT_EQ(player_list_state().shown_players.count, 0);
    forget_listed_players();
}

}  // namespace
