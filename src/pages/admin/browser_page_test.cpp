// The in-game browser page: the box-score and report links open it on
// their file, its link brings the same file back through the history, a
// missing file shows the panel's not-found page, and a damaged or empty
// link is reported without losing the page.

#include "pages/admin/browser_page.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "model/database/database.h"
#include "model/database/database_test_support.h"
#include "pages/admin/database_info_page.h"
#include "platform/data_device.h"
#include "reports/templates_engine.h"
#include "ui/app/app_framework.h"
#include "ui/app/page_history.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/framework/dialog_ports.h"
#include "ui/framework/page_factory.h"
#include "ui/framework/page_link.h"
#include "ui/framework/upper_area_page.h"
#include "ui/html/browser.h"
#include "ui/panels/browser_panel.h"
#include "ui/ui_codes.h"
#include "ui/wm/screen_areas.h"

namespace {

namespace fs = std::filesystem;
using content_page_test::CONTENT_PAGE_BENCH;

class BrowserPage : public CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        CONTENT_PAGE_BENCH::SetUp();
        register_browser_page();
        register_database_info_page();
        // Below a folder of the user's, as a game's report folders are, so
        // that the link's folder record reads back.
        root = fs::path(FOLDER("$USERDATA", true).path) / "browser_page_test";
        fs::remove_all(root);
        fs::create_directories(root / "html" / "box_scores");
        league_folder = folder_at(root);
        box_scores = folder_at(root / "html" / "box_scores");
        database->league_folder = league_folder;
        database->box_scores_folder = box_scores;
        std::ofstream(root / "html" / "box_scores" / "game_box_7.html")
            << "<html><head><title>Denver at Montreal</title></head><body><p>FINAL 3-2</p></body></html>";
    }
    void TearDown() override
    {
        register_page_class(BROWSER_PAGE_ID, nullptr);
        register_page_constructor(BROWSER_PAGE_ID, nullptr);
        register_page_class(DATABASE_INFO_PAGE_ID, nullptr);
        register_page_constructor(DATABASE_INFO_PAGE_ID, nullptr);
        register_screen_opener("BROWSER_PAGE", nullptr);
        pending_browser_file.set("");
        for (int32_t i = 0; i < wm_area_count; ++i)
            wm_clear_page_slot(true, &wm_areas[i]->pending_slot());
        database->league_folder = database->box_scores_folder = nullptr;
        delete league_folder;
        delete box_scores;
        BROWSER_HISTORY::main_history().clear();
        CONTENT_PAGE_BENCH::TearDown();
        fs::remove_all(root);
    }
    static FOLDER* folder_at(const fs::path& path)
    {
        auto* folder = new FOLDER();
        EXPECT_TRUE(folder->set_path_if_exists(path.c_str()));
        return folder;
    }
    static WM_PAGE_BASE* pending_page()
    {
        return static_cast<WM_PAGE_BASE*>(wm_areas[WM_AREA_CONTENT]->pending_slot().user_data);
    }
    // The page the next frame makes current, which must be a browser page.
    BROWSER_PAGE* shown_browser_page()
    {
        auto* page = dynamic_cast<BROWSER_PAGE*>(pending_page());
        if (!page)
            return nullptr;
        show(page);
        return page;
    }

    fs::path root;
    FOLDER* league_folder = nullptr;
    FOLDER* box_scores = nullptr;
};

// A box-score link opens the page on the stored file, in a panel that shows
// it under the page's title; a step away and back through the history, and
// forward again, finds the same file.
TEST_F(BrowserPage, ABoxScoreLinkOpensThePageAndTheHistoryKeepsIt)
{
    EXPECT_EQ(upper_area_page->handle(nullptr, 600000, 7), 10);
    BROWSER_PAGE* page = shown_browser_page();
    ASSERT_NE(page, nullptr);
    EXPECT_STREQ(page->file_name().c_str(), "game_box_7.html");
    EXPECT_TRUE(page->folder().is_same(box_scores));
    ASSERT_NE(page->panel(), nullptr);
    ASSERT_NE(page->panel()->browser, nullptr);
    EXPECT_STREQ(page->panel()->browser->get_page_title().c_str(), "Denver at Montreal");
    EXPECT_STREQ(page->get_main_title(), "DUZ - game_box_7.html");
    EXPECT_TRUE(boxes.errors().empty());

    ASSERT_TRUE(open_page<DATABASE_INFO_PAGE>());
    show(pending_page());
    ASSERT_EQ(navigate_page_history(true, false), LINK_RESULT_PAGE_CREATED);
    page = shown_browser_page();
    ASSERT_NE(page, nullptr) << "back: the browser page again";
    EXPECT_STREQ(page->file_name().c_str(), "game_box_7.html");
    ASSERT_NE(page->panel(), nullptr);
    EXPECT_STREQ(page->panel()->current_file.c_str(), "game_box_7.html");

    ASSERT_EQ(navigate_page_history(false, false), LINK_RESULT_PAGE_CREATED);
    show(pending_page());
    EXPECT_EQ(dynamic_cast<BROWSER_PAGE*>(static_cast<WM_PAGE_BASE*>(get_area_page(WM_AREA_CONTENT))), nullptr);
    ASSERT_EQ(navigate_page_history(true, false), LINK_RESULT_PAGE_CREATED);
    page = shown_browser_page();
    ASSERT_NE(page, nullptr) << "back after forward";
    EXPECT_STREQ(page->panel()->current_file.c_str(), "game_box_7.html");
}

// A file that is not there (a box score never written, a folder gone)
// shows the panel's not-found page in the frame, never an empty area.
TEST_F(BrowserPage, AMissingFileShowsTheNotFoundPage)
{
    // The not-found page comes from the installed templates.
    TEMPLATES_ENGINE::set_templates_folder((fs::path(installed_data_path()) / "templates").c_str());
    for (const std::string& path : {(root / "html" / "box_scores" / "game_box_99.html").string(),
                                   (root / "gone" / "game_box_7.html").string()}) {
        ASSERT_TRUE(open_browser_page(path.c_str())) << path;
        BROWSER_PAGE* page = shown_browser_page();
        ASSERT_NE(page, nullptr) << path;
        ASSERT_NE(page->panel(), nullptr) << path;
        ASSERT_NE(page->panel()->browser, nullptr) << path;
        EXPECT_NE(page->panel()->browser->body, nullptr) << path << ": the not-found page";
        EXPECT_GT(fs::file_size(root / "news" / "html" / "temp" / "file_not_found.html"), 0u) << path;
    }
    TEMPLATES_ENGINE::set_templates_folder(nullptr);
}

// The report links of the views (a list report opened in the game, the
// in-game view's file links) come as a path to the link dispatcher.
TEST_F(BrowserPage, AnHtmlFileLinkOpensThePageOnThatFile)
{
    const std::string path = (root / "html" / "box_scores" / "game_box_7.html").string();
    EXPECT_EQ(APP_FRAMEWORK::global_handle_callback(nullptr, LINK_HTML_FILE, reinterpret_cast<intptr_t>(path.c_str())),
              LINK_RESULT_PAGE_CREATED);
    BROWSER_PAGE* page = shown_browser_page();
    ASSERT_NE(page, nullptr);
    EXPECT_STREQ(page->file_name().c_str(), "game_box_7.html");
    EXPECT_TRUE(page->folder().is_same(box_scores));
    // A link without a file opens nothing.
    EXPECT_EQ(APP_FRAMEWORK::global_handle_callback(nullptr, LINK_HTML_FILE, intptr_t(0)), LINK_RESULT_NONE);
    EXPECT_EQ(pending_page(), nullptr);
    // A file entry of the page history names its file alone, in the folder
    // the history leaves for the next panel.
    pending_browser_folder = *box_scores;
    ASSERT_TRUE(open_screen_port("BROWSER_PAGE", 0, "game_box_7.html"));
    page = shown_browser_page();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->folder().is_same(box_scores));
    ASSERT_NE(page->panel(), nullptr);
    EXPECT_STREQ(page->panel()->browser->get_page_title().c_str(), "Denver at Montreal");
}

// The link is the folder record and the name: it rebuilds the page on the
// same file; a damaged folder record is said and leaves no name; only a
// caller's empty name is reported, a stored one is not.
TEST_F(BrowserPage, TheLinkKeepsTheFileAndDamagedOrEmptyOnesAreSaid)
{
    // A page registers itself as the area's next page, which owns it.
    auto* written = new BROWSER_PAGE(*box_scores, "game_box_7.html");
    PAGE_LINK link;
    link.page_id = BROWSER_PAGE_ID;
    ASSERT_TRUE(written->write_to_page_link(&link));
    ASSERT_TRUE(link.create_page());
    auto* read = dynamic_cast<BROWSER_PAGE*>(pending_page());
    ASSERT_NE(read, nullptr);
    EXPECT_STREQ(read->file_name().c_str(), "game_box_7.html");
    EXPECT_TRUE(read->folder().is_same(box_scores));
    EXPECT_EQ(link.error, 0);
    wm_clear_page_slot(true, &wm_areas[WM_AREA_CONTENT]->pending_slot());
    EXPECT_TRUE(boxes.errors().empty());

    PAGE_LINK empty_name;
    empty_name.page_id = BROWSER_PAGE_ID;
    KELM_STRING none("");
    ASSERT_TRUE(box_scores->put_to_data_device(&empty_name));
    ASSERT_TRUE(none.put_to_data_device(&empty_name));
    struct CASE {
        const char* what;
        const PAGE_LINK* from;  // the link's first bytes, or null for a caller's null name
        int32_t keep_bytes;
        const char* error;  // the box said, or ""
    };
    const CASE cases[] = {
        {"a cut folder record", &link, 1, "BROWSER_PAGE::BROWSER_PAGE - unable to read html_disk_manager from page link"},
        {"a cut name", &link, link.size() - 3, "BROWSER_PAGE::BROWSER_PAGE - unable to read html_filename from page link"},
        {"an empty stored name", &empty_name, empty_name.size(), ""},
        {"a caller's null name", nullptr, 0, "BROWSER_PAGE::BROWSER_PAGE - empty html_filename"},
    };
    for (const CASE& c : cases) {
        boxes.boxes.clear();
        if (c.from) {
            PAGE_LINK cut;
            cut.page_id = BROWSER_PAGE_ID;
            ASSERT_EQ(cut.write(c.from->bytes(), c.keep_bytes), c.keep_bytes) << c.what;
            ASSERT_TRUE(cut.create_page()) << c.what << ": the page is made all the same";
        } else {
            ASSERT_TRUE(open_page<BROWSER_PAGE>(*box_scores, static_cast<const char*>(nullptr))) << c.what;
        }
        BROWSER_PAGE* page = shown_browser_page();
        ASSERT_NE(page, nullptr) << c.what;
        EXPECT_STREQ(page->file_name().c_str(), "") << c.what;
        EXPECT_EQ(boxes.errors(), c.error[0] ? std::vector<std::string>{c.error} : std::vector<std::string>{})
            << c.what;
        EXPECT_STREQ(page->get_main_title(), "DUZ - ") << c.what << ": the frame and panel are shown";
    }
}
}  // namespace
