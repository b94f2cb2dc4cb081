#include "ui/panels/browser_panel.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "model/database/database.h"
#include "model/database/database_test_support.h"
#include "platform/sys/input.h"
#include "reports/testing/report_test_kit.h"
#include "reports/league_home_page.h"
#include "ui/wm/screen_areas.h"
#include "ui/app/app_framework.h"
#include "ui/app/page_history.h"
#include "ui/framework/page_link.h"
#include "ui/framework/panel_frame.h"
#include "ui/app/link_dispatcher.h"
#include "ui/wm/button.h"
#include "ui/wm/skin.h"
#include "ui/app/screen_ports.h"
#include "ui/framework/dialog_test_support.h"
#include "ui/help/browser_history.h"
#include "ui/help/help_page.h"
#include "ui/html/browser.h"
#include "ui/html/browser_location.h"
#include "ui/html/html_records.h"
#include "ui/html/html_widgets.h"
#include "ui/wm/grid.h"
#include "ui/wm/text_edit.h"

namespace {

namespace fs = std::filesystem;

class BrowserPanel : public dialog_test::SKINNED_BENCH {
protected:
    void SetUp() override
    {
        SKINNED_BENCH::SetUp();
        // Inside the bench's own folder, which the bench removes.
        files = root / "browser";
        fs::create_directories(files / "box_scores");
        fs::create_directories(files / "help");
        ASSERT_TRUE(box_scores.set_path_if_exists((files / "box_scores").c_str()));
        ASSERT_TRUE(help.set_path_if_exists((files / "help").c_str()));
        browser_reload_requested = false;
        browser_history_step = false;
        pending_browser_file.set("");
    }
    void TearDown() override
    {
        delete first;
        delete panel;
        for (BROWSER_HISTORY** history : {&help_browser_history, &game_page_browser_history, &recap_browser_history}) {
            delete *history;
            *history = nullptr;
        }
        browser_reload_requested = false;
        browser_history_step = false;
        SKINNED_BENCH::TearDown();
    }
    BROWSER_PANEL* make(bool game_page, const char* file)
    {
        return new BROWSER_PANEL(box_scores, 400, 300, nullptr, false, game_page, false, KELM_STRING(file));
    }
    // Shows the file in the panel as a followed link would.
    void show(const char* file)
    {
        request_browser_location(box_scores, file);
        panel->monitor();
    }
    void press(int32_t code)
    {
        BROWSER_PANEL::handle_callback(nullptr, panel, code);
        panel->monitor();
    }

    fs::path files;
    FOLDER box_scores, help;
    BROWSER_PANEL* panel = nullptr;
    BROWSER_PANEL* first = nullptr;
    friend class BrowserPanelTestAccess;
};

// What a check run outside the fixture's own test body may use.
class BrowserPanelTestAccess {
public:
    explicit BrowserPanelTestAccess(BrowserPanel* test) : test(test) {}
    BROWSER_PANEL*& panel() { return test->panel; }
    void show_page(const char* file) { test->show(file); }
    void press_button(int32_t code) { test->press(code); }

private:
    BrowserPanel* test;
};

// The panel opens its page and records it in its history; Back and Forward
// walk the history and stop at its ends, showing the end page again.
TEST_F(BrowserPanel, HistoryStepsAndEnds)
{
    panel = make(true, "game_box_1.html");
    ASSERT_NE(panel->browser, nullptr);
    EXPECT_STREQ(panel->current_file.c_str(), "game_box_1.html");
    EXPECT_EQ(current_browser_panel, panel);
    // The external-browser button opens what the newest browser shows.
    KELM_STRING folder, file;
    ASSERT_TRUE(in_game_browser_location(&folder, &file));
    EXPECT_STREQ(folder.c_str(), box_scores.path);
    EXPECT_STREQ(file.c_str(), "game_box_1.html");
    ASSERT_NE(game_page_browser_history, nullptr);
    EXPECT_EQ(game_page_browser_history->count(), 1);
    show("game_box_2.html");
    show("game_box_3.html");
    EXPECT_EQ(game_page_browser_history->count(), 3);
    EXPECT_EQ(game_page_browser_history->current_index, 2);

    press(BROWSER_GAME_PAGE_FORWARD);  // at the newest: shown again
    EXPECT_EQ(game_page_browser_history->current_index, 2);
    EXPECT_STREQ(panel->current_file.c_str(), "game_box_3.html");
    press(BROWSER_GAME_PAGE_BACK);
    press(BROWSER_GAME_PAGE_BACK);
    EXPECT_EQ(game_page_browser_history->current_index, 0);
    EXPECT_STREQ(panel->current_file.c_str(), "game_box_1.html");
    press(BROWSER_GAME_PAGE_BACK);  // at the oldest: the same page again
    EXPECT_EQ(game_page_browser_history->current_index, 0);
    EXPECT_STREQ(panel->current_file.c_str(), "game_box_1.html");
    EXPECT_FALSE(browser_reload_requested);
    EXPECT_FALSE(browser_history_step);
    // Steps are not recorded again.
    EXPECT_EQ(game_page_browser_history->count(), 3);
    // A new page after steps back drops the steps forward.
    show("game_box_9.html");
    EXPECT_EQ(game_page_browser_history->count(), 2);
    // Buttons without their panel do nothing.
    BROWSER_PANEL::handle_callback(nullptr, nullptr, BROWSER_GAME_PAGE_BACK);
    EXPECT_FALSE(browser_reload_requested);
}

// 101 pages keep the newest 100; the same page twice is one entry.
TEST_F(BrowserPanel, HistoryLimitAndRepeats)
{
    panel = make(true, "game_box_0.html");
    for (int32_t i = 1; i <= 100; ++i)
        show(("game_box_" + std::to_string(i) + ".html").c_str());
    ASSERT_EQ(game_page_browser_history->count(), 100);
    EXPECT_STREQ(game_page_browser_history->at(0)->file_name.c_str(), "game_box_1.html");
    EXPECT_STREQ(game_page_browser_history->at(99)->file_name.c_str(), "game_box_100.html");
    show("game_box_100.html");
    EXPECT_EQ(game_page_browser_history->count(), 100);
    EXPECT_EQ(game_page_browser_history->current_index, 99);
}

// Every construction starts all mode histories afresh: the older panel's
// Back then changes nothing and its pages are not recorded.
TEST_F(BrowserPanel, ConstructionDeletesModeHistories)
{
    first = make(true, "game_box_1.html");
    ASSERT_NE(game_page_browser_history, nullptr);
    panel = new BROWSER_PANEL(help, 400, 300, nullptr, true, false, false, KELM_STRING("help_index.html"));
    EXPECT_EQ(game_page_browser_history, nullptr);
    ASSERT_NE(help_browser_history, nullptr);
    EXPECT_EQ(help_browser_history->count(), 1);
    BROWSER_PANEL::handle_callback(nullptr, first, BROWSER_GAME_PAGE_BACK);
    EXPECT_FALSE(browser_reload_requested);
    request_browser_location(box_scores, "game_box_2.html");
    first->monitor();
    EXPECT_STREQ(first->current_file.c_str(), "game_box_2.html");
    EXPECT_EQ(game_page_browser_history, nullptr);
    EXPECT_EQ(help_browser_history->count(), 1);
}

// A location the page history left wins over the creator's, once.
TEST_F(BrowserPanel, PendingLocationWinsOnce)
{
    pending_browser_folder = box_scores;
    pending_browser_file.set("game_box_44.html");
    panel = make(false, "game_box_1.html");
    EXPECT_STREQ(panel->current_file.c_str(), "game_box_44.html");
    EXPECT_EQ(pending_browser_file.length(), 0);
    delete panel;
    panel = make(false, "game_box_1.html");
    EXPECT_STREQ(panel->current_file.c_str(), "game_box_1.html");
    // Without a history of its own a panel records nothing itself.
    EXPECT_EQ(game_page_browser_history, nullptr);
}

// Links of a page: a report link goes through the report mapping, a person
// link without an id does nothing, a picture's link likewise, and a
// selection list fills its template.
TEST_F(BrowserPanel, PageLinksFollowTheReportMapping)
{
    DATABASE* saved = current_database;
    DATABASE* database = make_current_test_database("Browse.lg");
    delete database->box_scores_folder;
    database->box_scores_folder = new FOLDER(box_scores);
    panel = make(false, "game_box_1.html");

    HTML_LINK link(nullptr, "Box");
    link.target = "../box_scores/game_box_7.html";
    EXPECT_EQ(BROWSER_PANEL::handle_callback(&link, nullptr, HTML_CALLBACK_LINK), 0);
    EXPECT_TRUE(browser_reload_requested);
    panel->monitor();
    EXPECT_STREQ(panel->current_file.c_str(), "game_box_7.html");

    link.data_command = HTML_LINK_PLAYER;
    link.data_id = 0;
    EXPECT_EQ(BROWSER_PANEL::handle_callback(&link, nullptr, HTML_CALLBACK_LINK), 0);
    EXPECT_FALSE(browser_reload_requested);

    HTML_IMAGE picture(10, 10);
    EXPECT_EQ(BROWSER_PANEL::handle_callback(&picture, nullptr, HTML_CALLBACK_IMAGE), 0);
    EXPECT_FALSE(browser_reload_requested);
    picture.link_target = "../box_scores/game_box_8.html";
    BROWSER_PANEL::handle_callback(&picture, nullptr, HTML_CALLBACK_IMAGE);
    panel->monitor();
    EXPECT_STREQ(panel->current_file.c_str(), "game_box_8.html");

    current_database = saved;
    delete database;
}

// A panel without a history of its own records its pages in the main
// history; Back there shows the earlier page in the same panel again, with
// the browser id of its entry, and records nothing.
TEST_F(BrowserPanel, PagesOfAPanelWithoutHistoryGoToTheMainHistory)
{
    BROWSER_HISTORY& history = BROWSER_HISTORY::main_history();
    history.clear();
    APP_FRAMEWORK::clear_recent_page_links();
    PAGE_LINK shown;
    shown.page_id = 26;
    shown.set_title_string("Box scores");
    APP_FRAMEWORK::set_current_page_link(shown);
    panel = make(false, "game_box_1.html");
    show("game_box_2.html");
    show("game_box_3.html");
    ASSERT_EQ(history.count(), 2);
    EXPECT_STREQ(history.get_current_file(), "game_box_3.html");
    const int32_t second_id = history.at(0)->browser_id;
    EXPECT_EQ(navigate_page_history(true, false), 0) << "no page is made";
    EXPECT_EQ(pending_browser_file.length(), 0) << "the panel takes the file, no new page";
    panel->monitor();
    EXPECT_STREQ(panel->current_file.c_str(), "game_box_2.html");
    EXPECT_EQ(panel->browser->browser_id, second_id);
    EXPECT_EQ(history.count(), 2);
    EXPECT_EQ(history.current_index, 0);
    EXPECT_EQ(navigate_page_history(false, false), 0);
    panel->monitor();
    EXPECT_STREQ(panel->current_file.c_str(), "game_box_3.html");
    EXPECT_EQ(history.count(), 2);
    history.clear();
    APP_FRAMEWORK::clear_recent_page_links();
}

// In a frame the panel puts the external-browser button and its history
// buttons into the header row; a click on Back steps its history.
TEST_F(BrowserPanel, FrameCarriesTheButtons)
{
    auto* frame = new PANEL_FRAME(&wm_skin, 0, 0, 599, 399, "Box score", nullptr, 0, 0, 0, nullptr, nullptr, nullptr);
    panel = new BROWSER_PANEL(box_scores, 400, 300, frame, false, true, false, KELM_STRING("game_box_1.html"));
    show("game_box_2.html");
    ASSERT_EQ(frame->header_objects.size(), 5u);
    struct CASE {
        const char* text;
        void* data;
        int32_t code;
    };
    const CASE cases[] = {{"Open in external Browser...", reinterpret_cast<void*>(intptr_t(LINK_OPEN_BROWSER_FILE)), 0},
                          {"Forward", panel, BROWSER_GAME_PAGE_FORWARD},
                          {"   ", panel, BROWSER_GAME_PAGE_FORWARD},
                          {"   ", panel, BROWSER_GAME_PAGE_BACK},
                          {"Back", panel, BROWSER_GAME_PAGE_BACK}};
    for (size_t i = 0; i < 5; ++i) {
        auto* button = dynamic_cast<WM_BUTTON*>(frame->header_objects[i]);
        ASSERT_NE(button, nullptr) << i;
        EXPECT_STREQ(button->get_text(), cases[i].text) << i;
        EXPECT_EQ(button->user_data, cases[i].data) << i;
        EXPECT_EQ(button->callback_code, cases[i].code) << i;
    }
    // Read from the right: the external-browser button is rightmost.
    EXPECT_GT(frame->header_objects[0]->x, frame->header_objects[4]->x);
    WM_SCREEN_OBJECT* back = frame->header_objects[4];
    back->event_callback(back, back->user_data, back->callback_code);
    panel->monitor();
    EXPECT_STREQ(panel->current_file.c_str(), "game_box_1.html");
    delete panel;
    panel = nullptr;
    delete frame;
}

// The scrolling keys move the page's grid and are consumed; F1 asks for
// the help of the page shown.
TEST_F(BrowserPanel, KeysScrollThePageAndAskForHelp)
{
    std::string lines;
    for (int i = 0; i < 80; ++i)
        lines += "<p>Line " + std::to_string(i) + "</p>";
    std::ofstream(files / "box_scores" / "long.html") << "<html><body>" << lines << "</body></html>";
    panel = make(true, "long.html");
    ASSERT_NE(panel->browser, nullptr);
    WM_GRID* grid = panel->browser->grid;
    ASSERT_NE(grid, nullptr);
    const int32_t top = grid->scroll_maximum();
    ASSERT_GT(top, 2 * grid->height);
    struct CASE {
        int32_t key;
        int32_t value;
    };
    const CASE cases[] = {
        {VK_UP, top},          {VK_DOWN, top - 30},    {VK_NEXT, top - 30 - grid->height},
        {VK_PRIOR, top - 30},  {VK_END, 0},            {VK_DOWN, 0},
        {VK_HOME, top},
    };
    for (const CASE& c : cases) {
        last_key = c.key;
        panel->monitor();
        EXPECT_EQ(grid->scroll_value(), c.value) << c.key;
        EXPECT_EQ(last_key, -1) << c.key;
    }
    const int32_t asked = last_help_page_request.count;
    last_key = VK_F1;
    panel->monitor();
    EXPECT_EQ(last_key, -1);
    EXPECT_EQ(last_help_page_request.count, asked + 1);
    EXPECT_EQ(last_help_page_request.mode, BROWSER_HELP_MODE);
    // Another key is left to the rest of the screen.
    last_key = VK_TAB;
    panel->monitor();
    EXPECT_EQ(last_key, VK_TAB);
    last_key = -1;

    // While a text field has the focus, Home and End are its own (they move
    // its caret); the other keys still scroll the page.
    WM_TEXT_EDIT field(nullptr, 0, 0, 100, 20, "a search", nullptr, nullptr, 0);
    field.shown = true;
    wm_state.focus = &field;
    grid->scroll.set_int(PARAMETER_VALUE, top - 30);
    for (const int32_t key : {VK_HOME, VK_END}) {
        last_key = key;
        panel->monitor();
        EXPECT_EQ(last_key, key) << key << " is left to the field";
        EXPECT_EQ(grid->scroll_value(), top - 30) << key;
    }
    last_key = VK_DOWN;
    panel->monitor();
    EXPECT_EQ(grid->scroll_value(), top - 60);
    EXPECT_EQ(last_key, -1);
    wm_state.focus = nullptr;
}

HTML_LINK* find_link(HTML_ELEMENT_NODE* node, int32_t command)
{
    if (node == nullptr)
        return nullptr;
    for (HTML_LINK* link : node->links)
        if (link->data_command == command)
            return link;
    for (HTML_ELEMENT_NODE* child : node->children)
        if (HTML_LINK* link = find_link(child, command))
            return link;
    return nullptr;
}

// The check of the test below, in a process of its own: a failure is
// written out and gives exit code 1.
int check_report_page_in_panel(BrowserPanelTestAccess* test)
{
    const auto fail = [](const std::string& why) {
        std::fprintf(stderr, "%s\n", why.c_str());
        return 1;
    };
    auto kit = small_report_league();
    if (!kit)
        return fail("no report league");
    stub_report_tree_targets(kit->html(), *kit->database);
    FOLDER boxes;
    if (!boxes.set_path_if_exists(kit->box_scores().c_str()))
        return fail("no box score folder");
    std::string first;
    for (const auto& entry : fs::directory_iterator(kit->box_scores()))
        if (entry.path().extension() == ".html" && (first.empty() || entry.path().filename().string() < first))
            first = entry.path().filename().string();
    if (first.empty())
        return fail("no box score written");
    BROWSER_PANEL*& panel = test->panel();
    panel = new BROWSER_PANEL(boxes, 600, 300, nullptr, false, true, false, KELM_STRING(first.c_str()));
    if (!panel->browser || !panel->browser->grid || !panel->browser->tall_page)
        return fail("the box score " + first + " is not shown as a tall page");
    const HTML_LINK* player = find_link(panel->browser->body, HTML_LINK_PLAYER);
    if (!player || player->data_id < 1)
        return fail("no player link");
    WM_GRID* grid = panel->browser->grid;
    const int32_t scrolled = grid->scroll_maximum() - 100;
    if (scrolled <= 0)
        return fail("the page does not scroll");
    grid->scroll.set_int(PARAMETER_VALUE, scrolled);
    test->show_page("missing.html");
    test->press_button(BROWSER_GAME_PAGE_BACK);
    if (!panel->browser || panel->current_file.c_str() != first)
        return fail(std::string("Back shows ") + panel->current_file.c_str());
    if (!panel->browser->grid || panel->browser->initial_scroll != scrolled ||
        panel->browser->grid->scroll_value() != scrolled)
        return fail("the scroll position is not restored");
    delete panel;
    panel = nullptr;
    return 0;
}

// A box score the report kit's league wrote opens with its player links;
// another page and Back bring the box score back at the place it was left.
// The league is made in a process of its own, so that nothing it leaves
// behind reaches the other tests.
TEST_F(BrowserPanel, ReportPageOpensAndBackRestoresTheScroll)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    BrowserPanelTestAccess access(this);
    EXPECT_EXIT(std::exit(check_report_page_in_panel(&access)), ::testing::ExitedWithCode(0), "");
}

// Only page, text and picture files of a page's file links are opened.
TEST(BrowserFileLinks, OnlyPagesTextsAndPictures)
{
    for (const char* path : {"/league/news/html/teams/team_1.html", "/a/b.HTM", "/a/b.txt", "/a/b.csv", "/a/b.png",
                             "/a/b.JPG", "/a/b.gif", "/a/b.pdf", "/a/b.jpeg"})
        EXPECT_TRUE(browser_file_link_allowed(path)) << path;
    const char* refused[] = {"/a/run.sh", "/a/b.desktop", "/a/b", "/a.html/b", "/a/b.html.exe", "", "/a/.", nullptr};
    for (const char* path : refused)
        EXPECT_FALSE(browser_file_link_allowed(path)) << (path ? path : "(null)");
}

// The report pages' own style sheet, as a loaded game has it beside its
// report folders.
void install_report_style_sheet(const fs::path& html)
{
    fs::copy_file(fs::path(installed_data_path()) / "templates" / "styles_duva default.css", html / "styles.css",
                  fs::copy_options::overwrite_existing);
    clear_browser_cache();
}

// Shows the panel on the bench in a content area of the game's size.
void show_on_bench(BROWSER_PANEL* panel)
{
    wm_areas[WM_AREA_CONTENT]->move_to(10, 38);
    wm_areas[WM_AREA_CONTENT]->resize(1004, 692, false);
    wm_add_popup(panel, wm_areas[WM_AREA_CONTENT], true);
    panel->show(true);
    screen_image.clear(0xFF000000u, true);
    wm_invalidate_all(nullptr);
    wm_test::WM_TEST_BENCH::frame();
    wm_test::WM_TEST_BENCH::frame();
}

// Contrast ratio of two colours by their relative luminance.
double contrast(uint32_t a, uint32_t b)
{
    const auto luminance = [](uint32_t c) {
        const auto channel = [](uint32_t v) {
            const double s = double(v & 0xFFu) / 255.0;
            return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c >> 16) + 0.7152 * channel(c >> 8) + 0.0722 * channel(c);
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The kit's first box score and its league's home page, both taller than
// the view, in a browser panel of the game's size: each shows below its
// header, and each looks as pictured. In a process of its own (the kit's
// league).
int check_report_pages_in_game_panel(BrowserPanelTestAccess* test)
{
    const auto fail = [](const std::string& why) {
        std::fprintf(stderr, "%s\n", why.c_str());
        return 1;
    };
    auto kit = small_report_league();
    if (!kit)
        return fail("no report league");
    stub_report_tree_targets(kit->html(), *kit->database);
    stub_league_pictures(kit->html(), *kit->league);
    install_report_style_sheet(kit->html());
    bool written = false;
    const std::string home = make_league_home_page(kit->league->league_id, &written).c_str();
    if (!written)
        return fail("no league home page");
    std::string first;
    for (const auto& entry : fs::directory_iterator(kit->box_scores()))
        if (entry.path().extension() == ".html" && (first.empty() || entry.path().filename().string() < first))
            first = entry.path().filename().string();
    if (first.empty())
        return fail("no box score written");
    struct PAGE {
        fs::path folder;
        std::string file;
        const char* golden;
    } const pages[] = {{kit->box_scores(), first, "browser_report_box_score"},
                       {kit->html() / "leagues", home, "browser_report_league_home"}};
    for (const PAGE& page : pages) {
        FOLDER folder;
        if (!folder.set_path_if_exists(page.folder.c_str()))
            return fail("no folder " + page.folder.string());
        BROWSER_PANEL*& panel = test->panel();
        panel = new BROWSER_PANEL(folder, 1004, 692, nullptr, false, true, false, KELM_STRING(page.file.c_str()));
        if (!panel->browser || !panel->browser->grid || !panel->browser->tall_page)
            return fail(page.file + " is not shown as a tall page");
        show_on_bench(panel);
        if (panel->browser->grid->last_visible_row < 0)
            return fail(page.file + ": no row of the page counts visible");
        // Below the header: the page's ground and its texts, not one colour.
        const uint32_t ground = wm_test::WM_TEST_BENCH::pixel(panel->x + 960, panel->y + 300);
        int32_t other = 0;
        for (int32_t y = panel->y + 200; y < panel->y + 680; y += 2)
            for (int32_t x = panel->x + 10; x < panel->x + 600; x += 2)
                other += wm_test::WM_TEST_BENCH::pixel(x, y) != ground;
        if (other < 2000)
            return fail(page.file + ": below the header the page is blank");
        const dialog_test::RECT shown = dialog_test::rect_of(panel);
        if (const ::testing::AssertionResult same = dialog_test::snapshot(page.golden, shown); !same)
            return fail(same.message());
        wm_remove_popup(wm_areas[WM_AREA_CONTENT], panel, true);
        panel = nullptr;
    }
    return 0;
}

TEST_F(BrowserPanel, ReportPagesShowInTheGamePanelAsPictured)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    BrowserPanelTestAccess access(this);
    EXPECT_EXIT(std::exit(check_report_pages_in_game_panel(&access)), ::testing::ExitedWithCode(0), "");
}

// A short page of a game's report folder under the report style sheet:
// its text stands off its ground by a contrast of at least 4.5.
TEST_F(BrowserPanel, ReportTextReadsOnItsGround)
{
    // The game's report folder is where the page may reach its style sheet.
    struct GAME {
        DATABASE* saved = current_database;
        DATABASE* database = make_current_test_database("Short.lg");
        ~GAME()
        {
            clear_browser_cache();
            current_database = saved;
            delete database;
        }
    } game;
    game.database->html_folder = new FOLDER();
    ASSERT_TRUE(game.database->html_folder->set_path_if_exists(files.c_str()));
    install_report_style_sheet(files);
    std::ofstream(files / "box_scores" / "short.html", std::ios::binary)
        << "<html><head><link rel=\"stylesheet\" type=\"text/css\" href=\"../styles.css\"></head><body>"
           "<p>Final: Ash &amp; Vale 5, Fenwick 3</p></body></html>";
    panel = new BROWSER_PANEL(box_scores, 1004, 692, nullptr, false, true, false, KELM_STRING("short.html"));
    ASSERT_NE(panel->browser, nullptr);
    ASSERT_NE(panel->browser->grid, nullptr);
    EXPECT_FALSE(panel->browser->tall_page);
    show_on_bench(panel);
    // The page's one text lies in its top left; the ground fills the rest.
    const uint32_t ground = wm_test::WM_TEST_BENCH::pixel(panel->x + 500, panel->y + 400);
    double best = 1.0;
    for (int32_t y = panel->y + 2; y < panel->y + 40; ++y)
        for (int32_t x = panel->x + 2; x < panel->x + 300; ++x)
            best = std::max(best, contrast(wm_test::WM_TEST_BENCH::pixel(x, y), ground));
    EXPECT_GE(best, 4.5) << std::hex << "on the ground " << ground;
    wm_remove_popup(wm_areas[WM_AREA_CONTENT], panel, true);
    panel = nullptr;
}

}  // namespace
