// Every page id the factory knows, registered classes and placeholders alike,
// walked as the program moves between pages: opened as a navigation opens
// it, drawn, its link written, rebuilt from that link, drawn again, left.
// Each walk runs on the program's screen of 1024 x 768 and of 1400 x 900,
// and the screen check's records of every page opened must be those of the
// known list (wm/testdata/screen_check_known.txt).
// The walk reads the factory's own table after the pages of this folder have
// registered, so a page added later is walked without a word here.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "pages/new_game/new_game_page_test_support.h"
#include "pages/pages.h"
#include "ui/app/screen_areas.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/framework/page_factory.h"
#include "ui/framework/page_link.h"
#include "ui/panels/player_list_panel.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/screen_check.h"
#include "ui/wm/screen_check_test_support.h"
#include "ui/wm/script.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using content_page_test::CONTENT_PAGE_BENCH;
using framework_test::BOX_RECORDER;
using wm_test::WM_TEST_BENCH;

class PageWalk : public CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        CONTENT_PAGE_BENCH::SetUp();
        register_pages();
        saved_list_split = player_list_state().list_settings.split;
    }
    // A page may set the player lists' split for the whole program (the
    // league history page shows careers); the next test starts as before.
    void TearDown() override
    {
        player_list_state().list_settings.split = saved_list_split;
        CONTENT_PAGE_BENCH::TearDown();
    }
    uint8_t saved_list_split = 1;
    // The content area's page once a frame has switched to it and drawn it.
    static PAGE_BASE* drawn()
    {
        wm_apply_area_switch(WM_AREA_CONTENT, wm_page_manager);
        WM_TEST_BENCH::frame();
        wm_current_area = WM_AREA_CONTENT;
        return dynamic_cast<PAGE_BASE*>(static_cast<WM_PAGE_BASE*>(get_area_page(WM_AREA_CONTENT)));
    }
    // The page's link as a visit records it: its id and its parameters.
    static bool link_of(PAGE_BASE* page, PAGE_LINK* link)
    {
        link->clear_link();
        link->page_id = page->page_id;
        return page->write_to_page_link(link);
    }
    static std::string title_of(const PAGE_BASE* page)
    {
        return page->get_main_title() ? page->get_main_title() : "";
    }
    // The texts of the labels of the content area, its frames' included.
    static void label_texts(const WM_SCREEN_OBJECT* object, std::vector<std::string>* texts)
    {
        if (const auto* label = dynamic_cast<const WM_SCRIPT*>(object); label && label->get_text())
            texts->push_back(label->get_text());
        for (int32_t i = 0; i < object->children.count(); ++i)
            label_texts(object->children.at(i), texts);
    }
    // The new-game page makes its creation database on the way.
    new_game_page_test::SCRATCH_SAVED_GAMES saved_games;
    static std::vector<std::string> shown_boxes()
    {
        std::vector<std::string> texts;
        for (const framework_test::SHOWN_BOX& box : BOX_RECORDER::boxes)
            texts.push_back(box.title + ": " + box.text);
        return texts;
    }
    // Each page opens from its default link (the one it writes when opened
    // with no arguments) and gives the same link back once rebuilt from it,
    // without a box; the ids without a class yet open their placeholder,
    // named after the class.
    // The records of the page shown in the content area (and its popups).
    static std::vector<WM_SCREEN_RECORD> records_of_page(int32_t id)
    {
        const std::string page = page_class_name(id);
        std::vector<WM_SCREEN_RECORD> records;
        for (const WM_SCREEN_RECORD& record : wm_check_screen())
            if (record.page.compare(0, page.size(), page) == 0)
                records.push_back(record);
        return records;
    }
    // Every page id walked on a screen of each size; `who` names the game.
    void walk_every_page_id_at_both_sizes(const std::string& who)
    {
        struct SIZE {
            int16_t width, height;
        };
        for (const SIZE size : {SIZE{1024, 768}, SIZE{1400, 900}}) {
            const std::string screen =
                "walk " + who + " " + std::to_string(size.width) + "x" + std::to_string(size.height);
            SCOPED_TRACE(screen);
            WM_TEST_BENCH::set_screen_size(size.width, size.height);
            layout_screen_areas();
            std::vector<WM_SCREEN_RECORD> records;
            walk_every_page_id(&records);
            EXPECT_TRUE(wm_test::screen_records_as_known(screen, records));
        }
    }
    void walk_every_page_id(std::vector<WM_SCREEN_RECORD>* records)
    {
        int32_t walked = 0;
        for (int32_t id = PAGE_ID_FIRST; id <= PAGE_ID_LAST; ++id) {
            if (!is_factory_page_id(id))
                continue;
            SCOPED_TRACE(page_class_name(id));
            BOX_RECORDER::boxes.clear();

            ASSERT_EQ(create_page_from_arguments(id, nullptr, 0), PAGE_CREATED);
            PAGE_BASE* opened = drawn();
            ASSERT_NE(opened, nullptr);
            EXPECT_EQ(opened->page_id, id);
            const std::string opened_title = title_of(opened);
            for (const WM_SCREEN_RECORD& record : records_of_page(id))
                records->push_back(record);
            PAGE_LINK default_link;
            ASSERT_TRUE(link_of(opened, &default_link));

            ASSERT_TRUE(default_link.create_page());
            PAGE_BASE* rebuilt = drawn();
            ASSERT_NE(rebuilt, nullptr);
            EXPECT_EQ(rebuilt->page_id, id);
            // No page is titled by its class's name, whether opened by a
            // navigation or from a link; a page without its class has the
            // title its screen will have.
            for (const std::string& title : {opened_title, title_of(rebuilt)}) {
                EXPECT_NE(title, page_class_name(id));
                if (!registered_page_class(id)) {
                    EXPECT_EQ(title, page_screen_title(id));
                }
            }
            PAGE_LINK again;
            ASSERT_TRUE(link_of(rebuilt, &again));
            EXPECT_TRUE(again.equal_contents(default_link)) << default_link.size() << " bytes, then " << again.size();

            wm_reset_area(wm_areas[WM_AREA_CONTENT]);
            // A dialog the page opened (the new-game page's wizard) goes
            // with it, so the next page is drawn and checked alone.
            wm_close_dialogs();
            for (int32_t i = 0; i < 3; ++i)
                WM_TEST_BENCH::frame();
            EXPECT_EQ(get_area_page(WM_AREA_CONTENT), nullptr);
            EXPECT_EQ(shown_boxes(), std::vector<std::string>());
            ++walked;
        }
        // The ids a link may name: all of the table but its four gaps.
        EXPECT_EQ(walked, PAGE_ID_LAST - PAGE_ID_FIRST + 1 - 4);
    }
};

// A screen not built yet still tells the user what it is: its title is the
// screen's own, never a class name, and one line says what it will show.
TEST_F(PageWalk, EveryPlaceholderNamesItsScreenAndWhatItWillShow)
{
    int32_t placeholders = 0;
    for (int32_t id = PAGE_ID_FIRST; id <= PAGE_ID_LAST; ++id) {
        if (!is_factory_page_id(id) || registered_page_class(id))
            continue;
        SCOPED_TRACE(page_class_name(id));
        BOX_RECORDER::boxes.clear();
        const int32_t parameters[] = {1, 2};
        ASSERT_EQ(create_page_from_arguments(id, parameters, 2), PAGE_CREATED);
        PAGE_BASE* opened = drawn();
        ASSERT_NE(opened, nullptr);
        const std::string title = title_of(opened);
        EXPECT_FALSE(title.empty());
        EXPECT_EQ(title.find('_'), std::string::npos) << title;
        EXPECT_EQ(title, page_screen_title(id));
        std::vector<std::string> texts;
        label_texts(wm_areas[WM_AREA_CONTENT], &texts);
        const std::string line = std::string("This screen is not ready yet. It will show ") + page_screen_contents(id) + ".";
        EXPECT_NE(std::find(texts.begin(), texts.end(), line), texts.end()) << "the page does not say what it will show";
        // The top bar shows it.
        EXPECT_EQ(upper_area_page ? std::string(upper_area_page->get_main_title()) : "", title);
        EXPECT_EQ(shown_boxes(), std::vector<std::string>());
        wm_reset_area(wm_areas[WM_AREA_CONTENT]);
        WM_TEST_BENCH::frame();
        ++placeholders;
    }
    // Every page of the game is built: none is a placeholder any more.
    EXPECT_EQ(placeholders, 0);
}

// A game with nobody playing it yet, and one whose manager runs a club: the
// pages read the active manager, his club and its league.
TEST_F(PageWalk, EveryPageIdWithoutAManager) { walk_every_page_id_at_both_sizes("without a manager"); }

TEST_F(PageWalk, EveryPageIdWithTheManagerOfAClub)
{
    HUMAN_MANAGER* manager = add_manager("Ann", "Lachance", montreal, 90, 72);
    database->active_human_manager = manager;
    database->is_open = true;
    walk_every_page_id_at_both_sizes("with a club manager");
}

}  // namespace
