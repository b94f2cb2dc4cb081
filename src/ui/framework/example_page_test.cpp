/*
 * Opens the example page on the content page bench and checks it without players, through its
 * widgets, and with pictures in place. Widgets are set first and then passed to the page's handle
 * with their code and the player's id, since the page reads the new value from the widget. The
 * page draws its players at random, so the tests learn who is shown from player_id or from a
 * link's click_argument. The second fixture builds on the first and adds a photo, a logo and
 * distinct figures for each player.
 */
#include "ui/framework/example_page.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "model/league/league.h"
#include "platform/folder.h"
#include "platform/game_random.h"
#include "platform/image.h"
#include "platform/image_file.h"
#include "platform/utility_functions.h"
#include "platform/log_file.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/framework/hyper_text.h"
#include "ui/framework/page_link.h"
#include "ui/framework/panel_frame.h"
#include "ui/help/help_page.h"
#include "ui/wm/check_box.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/image_widget.h"
#include "ui/wm/menu.h"
#include "ui/wm/text_edit.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using content_page_test::CONTENT_PAGE_BENCH;
using framework_test::BOX_RECORDER;
using wm_test::WM_TEST_BENCH;

class ExamplePage : public CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        CONTENT_PAGE_BENCH::SetUp();
        // A fixed seed makes the page draw the same players on each run, which the gallery picture
        // at the end relies on.
        duva_srand(5);
        // The page finds its player by id, as a game numbers them: by place.
        for (int32_t i = 0; i < database->players.count; ++i)
            static_cast<PLAYER*>(database->players.get(i))->id = i + 1;
        // The trace stream is set aside and the startup log emptied, so a test finds only its own
        // lines there.
        saved_stream = gs_trace_stream;
        gs_trace_stream = nullptr;
        gs_startup_log.set("");
    }
    void TearDown() override
    {
        gs_trace_stream = saved_stream;
        gs_startup_log.set("");
        CONTENT_PAGE_BENCH::TearDown();
    }
    DEBUG_STREAM* saved_stream = nullptr;
};

// Without players the page still opens, with the player parts left out and
// a line in the log saying so.
TEST_F(ExamplePage, WithoutPlayersThePlayerPartsAreSkippedAndLogged)
{
    // With a count of 0 no player can be drawn, and create_page returns after the label, leaving
    // the id 0 and both grids null.
    database->players.clear();
    database->active_players.remove_all();
    EXAMPLE_PAGE* page = show(new EXAMPLE_PAGE(1));
    EXPECT_EQ(page->player_id, 0);
    EXPECT_EQ(page->test_grid, nullptr);
    EXPECT_EQ(page->player_table, nullptr);
    EXPECT_NE(std::string(gs_startup_log.c_str()).find("EXAMPLE_PAGE::create_page: no game or no players"),
              std::string::npos)
        << gs_startup_log.c_str();
    // Missing players are only logged; a message box here would mean that the frame, the title or
    // the link failed.
    EXPECT_TRUE(BOX_RECORDER::boxes.empty());
}

// The "Test" button ages the shown player, the edit names him, the list box
// moves him, the check box sets his flag byte, a tab opens the page again on that tab, and F1 opens topic 46 with
// the tab.
TEST_F(ExamplePage, WidgetsChangeTheShownPlayerAndTabsReopenThePage)
{
    EXAMPLE_PAGE* page = show(new EXAMPLE_PAGE(1));
    ASSERT_NE(page->player_id, 0);
    ASSERT_NE(page->test_grid, nullptr);
    PLAYER* player = database->get_player(page->player_id);
    ASSERT_NE(player, nullptr);
    EXPECT_STREQ(upper_area_page->get_main_title(), "Northern League Test");
    EXPECT_STREQ(upper_area_page->get_sub_title(), "Sub Title XYZ");

    // Taken before the event, because the handler changes this same player object.
    const int16_t age = player->age;
    EXPECT_EQ(page->handle(page->test_grid->get_cell_object(GRID_COLUMN{3}, GRID_ROW{0}), EXAMPLE_CODE_TEST,
                           player->id),
              0);
    EXPECT_EQ(player->age, age + 1);

    auto* flag = dynamic_cast<WM_CHECK_BOX*>(page->test_grid->get_cell_object(GRID_COLUMN{3}, GRID_ROW{1}));
    ASSERT_NE(flag, nullptr);
    // The handler reads the state from the check box, not from the event, so it has to be set
    // before the call.
    flag->set_checked(true);
    page->handle(flag, EXAMPLE_CODE_FLAG, player->id);
    EXPECT_EQ(player->career_flag_a, 1);

    auto* edit = dynamic_cast<WM_TEXT_EDIT*>(page->test_grid->get_cell_object(GRID_COLUMN{1}, GRID_ROW{1}));
    ASSERT_NE(edit, nullptr);
    // The text must not be empty: the handler leaves the name alone for an empty edit.
    edit->set_text("Dubois");
    page->handle(edit, EXAMPLE_CODE_NAME, player->id);
    EXPECT_STREQ(player->get_last_name().c_str(), "Dubois");

    auto* positions = dynamic_cast<WM_LIST_BOX*>(page->test_grid->get_cell_object(GRID_COLUMN{2}, GRID_ROW{1}));
    ASSERT_NE(positions, nullptr);
    // Items are chosen by position code, not by index: 5 is the fifth entry, "Third Base".
    positions->select_by_value(5, true);
    page->handle(positions, EXAMPLE_CODE_POSITION, player->id);
    EXPECT_EQ(player->position, 5);

    // Cleared so that the count of 1 below can only come from this key press.
    last_help_page_request = {};
    key(SDLK_F1);
    EXPECT_EQ(last_help_page_request.count, 1);
    EXPECT_EQ(last_help_page_request.topic, EXAMPLE_PAGE_ID);
    EXPECT_EQ(last_help_page_request.value, 1);

    // Fetched again because the "Test" event asked for a refresh, and the page may have been
    // replaced since.
    page = static_cast<EXAMPLE_PAGE*>(get_area_page(WM_AREA_CONTENT));
    // Only selected_id goes to the new page, so it opens with tab_id 3; the second-level id 4 is
    // not passed on.
    page->frame->selected_id = 3;
    page->frame->selected_second_id = 4;
    // The tab is handled before the player is looked up, so the value 0, which is no player's id,
    // does not matter.
    EXPECT_EQ(page->handle(page->frame, EXAMPLE_CODE_TAB, 0), 10);
    // The switch is applied by hand here, and the page is then looked up anew, as the old pointer
    // no longer stands for the shown page.
    wm_apply_area_switch(WM_AREA_CONTENT, wm_page_manager);
    WM_TEST_BENCH::frame();
    auto* again = static_cast<EXAMPLE_PAGE*>(get_area_page(WM_AREA_CONTENT));
    EXPECT_EQ(again->tab_id, 3);
    EXPECT_TRUE(BOX_RECORDER::boxes.empty());
}

// The frame's two header menus of five items, the league's logo with the
// title, the hyper text row linking the player and his club, and the table
// with pictures, heights and weights.
class ExamplePageParts : public ExamplePage {
protected:
    void SetUp() override
    {
        ExamplePage::SetUp();
        // The size the table shows photos at, so no scaling blurs the colours that are compared
        // later.
        IMAGE photo(72, 48);
        photo.clear(0xFF3060A0u, true);
        photo.fill_rectangle(24, 8, 47, 40, 0xFFE0C090u, false);
        FOLDER pictures;
        std::filesystem::create_directories(root / "pictures");
        ASSERT_TRUE(pictures.set_path_if_exists((root / "pictures").c_str()));
        // Saved under the fallback name, which the page loads for a player whose own picture file
        // is not there.
        ASSERT_TRUE(save_png_image_file(&photo, &pictures, "default_player_photo.png"));
        // The database keeps a plain pointer, so the folder must outlive this function's local
        // one.
        picture_folder = new FOLDER(pictures);
        database->standard_picture_folder = picture_folder;
        auto* logo = new IMAGE(150, 150);
        logo->clear(0xFF206020u, true);
        database->get_league(1)->add_logo_image(logo);
        // Each player gets his own figures, so a row showing another's would fail: the one at
        // index 3 is 183 high, weighs 205 and is 24. Heights must stay within 255, as they are
        // passed on as a byte.
        for (int32_t i = 0; i < database->players.count; ++i) {
            auto* player = static_cast<PLAYER*>(database->players.get(i));
            player->height = int16_t(180 + i);
            player->weight = int16_t(190 + 5 * i);
            player->age = int16_t(21 + i);
        }
    }
    void TearDown() override
    {
        // Unhooked before the delete, so the database holds no dangling pointer while the base
        // fixture tears down.
        database->standard_picture_folder = nullptr;
        delete picture_folder;
        ExamplePage::TearDown();
    }
    FOLDER* picture_folder = nullptr;
};

TEST_F(ExamplePageParts, HeaderMenusLogoHyperTextAndPlayerTable)
{
    EXAMPLE_PAGE* page = show(new EXAMPLE_PAGE(1));
    ASSERT_NE(page->frame, nullptr);
    ASSERT_EQ(page->frame->header_objects.size(), 2u);
    const char* captions[2] = {"Test Menu", "Test Menu Down there"};
    for (int32_t m = 0; m < 2; ++m) {
        auto* menu = dynamic_cast<WM_MENU*>(page->frame->header_objects[size_t(m)]);
        ASSERT_NE(menu, nullptr);
        EXPECT_STREQ(menu->get_text(), captions[m]);
        ASSERT_NE(menu->popup, nullptr);
        std::vector<std::string> items;
        // A separator takes a place of its own in the count: five items and one group break give
        // six entries, the break at index 2.
        for (int32_t i = 0; i < menu->popup->item_count; ++i)
            items.push_back(menu->popup->is_separator(i) ? "-" : menu->popup->get_item(i)->get_text());
        EXPECT_EQ(items, (std::vector<std::string>{"Bogus 1", "Bogus 1", "-", "Bogus 1", "Bogus 1", "Bogus 1"}));
        EXPECT_EQ(page->handle(menu->popup->get_item(0), 0, -1), 0) << "the items do nothing";
    }
    EXPECT_EQ(upper_area_page->left_picture.width, 150) << "the league's logo beside the title";

    PLAYER* player = database->get_player(page->player_id);
    ASSERT_NE(player, nullptr);
    auto* text = dynamic_cast<HYPER_TEXT*>(page->test_grid->get_cell_object(GRID_COLUMN{0}, GRID_ROW{3}));
    ASSERT_NE(text, nullptr);
    ASSERT_GE(text->tag_count(), 1);
    // The player's tag comes first because "$" stands before "&" in the text.
    EXPECT_STREQ(text->tag_at(0)->value, std::to_string(player->id).c_str());
    // A player without a club gets the plain words "no team", and so no second tag.
    if (player->team_id > 0) {
        ASSERT_EQ(text->tag_count(), 2);
        EXPECT_STREQ(text->tag_at(1)->kind, "team");
        EXPECT_STREQ(text->tag_at(1)->value, std::to_string(player->team_id).c_str());
    }
    EXPECT_EQ(std::string(text->text).find('$'), std::string::npos);
    // The distance between the two bottoms is the height of row 3, which must hold the whole
    // wrapped text.
    EXPECT_GE(page->test_grid->rows[3]->bottom - page->test_grid->rows[2]->bottom, text->content_height);

    std::vector<std::string> rows = rows_of(page->player_table);
    // One heading row and forty players; draws may repeat, so the bench needs no forty different
    // ones.
    ASSERT_EQ(rows.size(), 41u);
    EXPECT_EQ(rows[0], "|NAME||TEAM|AGE|HEIGHT|WEIGHT|POSITION");
    for (int32_t r = 1; r <= 40; ++r) {
        SCOPED_TRACE(r);
        // The link carries the id of the player drawn for this row, which tells whose figures to
        // expect.
        auto* name = dynamic_cast<WM_BUTTON*>(page->player_table->get_cell_object(GRID_COLUMN{1}, GRID_ROW{r}));
        ASSERT_NE(name, nullptr);
        const PLAYER* shown = database->get_player(name->click_argument);
        ASSERT_NE(shown, nullptr);
        const std::string height = UTILITY_FUNCTIONS::get_player_height_string(uint8_t(shown->height));
        const std::string weight = UTILITY_FUNCTIONS::get_player_weight_string(shown->weight);
        // The bars on both sides tie the match to whole neighbouring cells, height first and then
        // weight.
        EXPECT_NE(rows[size_t(r)].find("|" + height + "|" + weight + "|"), std::string::npos) << rows[size_t(r)];
        WM_SCREEN_OBJECT* cell = page->player_table->get_cell_object(GRID_COLUMN{0}, GRID_ROW{r});
        ASSERT_NE(cell, nullptr);
        ASSERT_EQ(cell->children.count(), 1);
        auto* picture = dynamic_cast<WM_IMAGE*>(cell->children.at(0));
        ASSERT_NE(picture, nullptr);
        EXPECT_TRUE(picture->picture.has_pixels());
        // The picture ignores resizing, so it keeps its size although the grid sizes the cell
        // around it.
        EXPECT_EQ(picture->width, 72);
        EXPECT_EQ(picture->height, 48);
        // The photo itself: its light centre on the dark ground.
        EXPECT_EQ(*picture->picture.pixel_at(36, 24) & 0xFFFFFFu, 0xE0C090u);
        EXPECT_EQ(*picture->picture.pixel_at(2, 2) & 0xFFFFFFu, 0x3060A0u);
        WM_SCREEN_OBJECT* logo = page->player_table->get_cell_object(GRID_COLUMN{2}, GRID_ROW{r});
        ASSERT_NE(logo, nullptr);
        // The child is added even when there is no logo to show, so this also holds for a player
        // without a club.
        EXPECT_EQ(logo->children.count(), 1) << "a place for the club's logo";
    }
    EXPECT_TRUE(BOX_RECORDER::boxes.empty());

    // Everything is marked for redrawing, so the frame that is pictured is a complete one.
    wm_invalidate_all(nullptr);
    WM_TEST_BENCH::frame();
    const int32_t top = wm_areas[WM_AREA_CONTENT]->y;
    // The corners are inclusive: 1024 by 460 pixels from the top of the content area.
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("example_page", 0, top, 1023, top + 459));
}

}  // namespace
