#include "ui/html/browser.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "model/database/database_test_support.h"
#include "platform/file_helpers.h"
#include "reports/news_file_pages.h"
#include "reports/templates_cache.h"
#include "reports/templates_engine.h"
#include "ui/framework/dialog_test_support.h"
#include "ui/help/help_engine.h"
#include "ui/html/browser_location.h"
#include "ui/html/html_records.h"
#include "ui/html/html_test_support.h"
#include "ui/html/html_widgets.h"
#include "ui/wm/grid.h"

namespace {

namespace fs = std::filesystem;

class Browser : public dialog_test::SKINNED_BENCH {
protected:
    void SetUp() override
    {
        SKINNED_BENCH::SetUp();
        html_test::boxes().clear();
        set_game_message_box_handler(html_test::record_box);
        clear_browser_cache();
        pages = root / "html" / "pages";
        fs::create_directories(pages);
        ASSERT_TRUE(folder.set_path_if_exists(pages.c_str()));
        my_browser_exe.set("true");
        sort_descending = false;
        last_sort_link = nullptr;
    }
    void TearDown() override
    {
        delete browser;
        my_browser_exe.set("");
        page_too_big = false;
        clear_templates();
        TEMPLATES_ENGINE::set_templates_folder(nullptr);
        set_game_message_box_handler(nullptr);
        clear_browser_cache();
        SKINNED_BENCH::TearDown();
    }
    void write(const std::string& name, const std::string& bytes) const
    {
        std::ofstream(pages / name, std::ios::binary) << bytes;
    }
    std::string read(const std::string& name) const
    {
        std::ifstream in(pages / name, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    BROWSER* open(const std::string& name, int16_t height = 300)
    {
        delete browser;
        next_browser_folder = folder;
        next_browser_file.set(name.c_str());
        browser = new BROWSER(0, 400, 0, height);
        return browser;
    }
    static std::string text_of(const HTML_ELEMENT_NODE* node)
    {
        if (!node->text.empty())
            return node->text;
        for (const HTML_ELEMENT_NODE* child : node->children)
            if (std::string text = text_of(child); !text.empty())
                return text;
        return "";
    }
    // The table's first column, row by row.
    std::vector<std::string> first_column() const
    {
        std::vector<std::string> texts;
        HTML_ELEMENT_NODE* table = html_test::find(browser->body, HTML_TYPE_TABLE);
        for (HTML_ELEMENT_NODE* row : table->children)
            if (row->type == HTML_TYPE_TR && !row->children.empty())
                texts.push_back(text_of(row->children[0]));
        return texts;
    }
    static HTML_LINK* first_link(HTML_ELEMENT_NODE* node)
    {
        if (node == nullptr)
            return nullptr;
        if (!node->links.empty())
            return node->links[0];
        for (HTML_ELEMENT_NODE* child : node->children)
            if (HTML_LINK* link = first_link(child))
                return link;
        return nullptr;
    }
    HTML_LINK* header(int column) const { return first_link(html_test::find(browser->body, HTML_TYPE_TH, column)); }

    fs::path pages;
    FOLDER folder;
    BROWSER* browser = nullptr;
};

TEST_F(Browser, ShowsThePageAsOneLabelInAGrid)
{
    write("short.html", html_test::page("<p>Hello</p>", "<title> Short page </title>"));
    open("short.html");
    ASSERT_NE(browser->grid, nullptr);
    ASSERT_NE(browser->script, nullptr);
    EXPECT_STREQ(browser->get_page_title().c_str(), "Short page");
    EXPECT_EQ(browser->content_width, 380);
    // A page lower than the view is stretched to it: no second row.
    EXPECT_FALSE(browser->tall_page);
    EXPECT_EQ(browser->body->height, 299);
    EXPECT_EQ(browser->grid->row_count, 1);
    EXPECT_EQ(browser->grid->line_step, 0);
    EXPECT_STREQ(last_opened_file.c_str(), "short.html");

    std::string rows;
    for (int i = 0; i < 60; ++i)
        rows += "<p>Line " + std::to_string(i) + "</p>";
    write("tall.html", html_test::page(rows));
    open("tall.html");
    EXPECT_TRUE(browser->tall_page);
    EXPECT_EQ(browser->grid->row_count, 2);
    EXPECT_EQ(browser->grid->line_step, BROWSER_LINE_STEP);
    EXPECT_EQ(browser->grid->page_step, 300);

    // Nothing to open: an empty browser, nothing remembered.
    open("");
    EXPECT_EQ(browser->grid, nullptr);
    EXPECT_TRUE(last_opened_file.is_empty());
}

TEST_F(Browser, IdsComeFromTheLocationOrTheCounter)
{
    next_browser_id = 5;
    open("");
    EXPECT_EQ(browser->browser_id, 5);
    EXPECT_EQ(next_browser_id, 5);
    next_browser_id = -1;
    const int32_t first = open("")->browser_id;
    EXPECT_EQ(open("")->browser_id, first + 1);
    next_scroll_position = 40;
    EXPECT_EQ(open("")->initial_scroll, 40);
    EXPECT_EQ(next_scroll_position, -1);
}

// Local documents open outside only from the report tree or the help folder
// and of a document kind; web addresses always go outside. Neither is shown.
TEST_F(Browser, OutsideAddressesAreHandedOnNotShown)
{
    write("page.html", html_test::page("x"));
    for (const char* name : {"file://localhost/etc/passwd", "https://example.com/x.html"}) {
        open(name);
        EXPECT_EQ(browser->grid, nullptr) << name;
        EXPECT_TRUE(last_opened_file.is_empty()) << name;
    }
    // Without a game no folder is allowed; in capitals the prefix is only
    // a file name (missing, so nothing is shown either).
    EXPECT_FALSE(open_browser_document((pages / "page.html").c_str()));
    EXPECT_FALSE(open_browser_document("page.html"));
    EXPECT_FALSE(open_browser_document("/etc/passwd"));
    open(("FILE://LOCALHOST" + (pages / "page.html").string()).c_str());
    EXPECT_EQ(browser->grid, nullptr);
    EXPECT_FALSE(html_test::boxes().empty());
}

// The help folder's own documents are handed on; a link out of it, another
// kind of file or a folder is not.
TEST_F(Browser, HelpDocumentsOpenOutside)
{
    help_engine = new HELP_ENGINE();
    ASSERT_TRUE(help_engine->folders_ready);
    const fs::path help = help_engine->help_folder.path;
    std::ofstream(help / "manual.html") << "m";
    std::ofstream(help / "run.sh") << "m";
    fs::create_directories(help / "dir.html");
    fs::create_symlink("/etc/passwd", help / "passwd.html");
    struct CASE {
        const char* name;
        bool opened;
    };
    for (const CASE& c : {CASE{"manual.html", true}, CASE{"run.sh", false}, CASE{"dir.html", false},
                          CASE{"passwd.html", false}, CASE{"../manual.html", false}})
        EXPECT_EQ(open_browser_document((help / c.name).c_str()), c.opened) << c.name;
    delete help_engine;
    help_engine = nullptr;
}

// A numeric column: "1,234" after "999"; the same header again reverses;
// the heading row and a total row keep their places; rows of another
// column with an empty text come first and equal rows keep their order.
TEST_F(Browser, HeaderSortKeepsFixedRowsAndOrdersStably)
{
    write("table.html",
          html_test::page("<table>"
                          "<tr><th class=\"hsn\">N</th><th class=\"hsc\">Name</th></tr>"
                          "<tr><td>999</td><td>b</td></tr>"
                          "<tr><td>1,234</td><td></td></tr>"
                          "<tr class=\"hsx\"><td>Total</td><td>zz</td></tr>"
                          "<tr><td>5</td><td>a</td></tr>"
                          "<tr><td>7</td><td>b</td></tr>"
                          "<tr><td>8</td><td></td></tr>"
                          "</table>",
                          "<style>th.hsn { color: #000000; } th.hsc { color: #000000; }</style>"));
    open("table.html");
    ASSERT_NE(header(0), nullptr);
    ASSERT_NE(header(1), nullptr);
    EXPECT_EQ(header(0)->data_command, HTML_LINK_SORT);
    HTML_ELEMENT_NODE* table = html_test::find(browser->body, HTML_TYPE_TABLE);
    std::vector<int16_t> tops;
    for (HTML_ELEMENT_NODE* row : table->children)
        tops.push_back(row->y);

    struct CASE {
        int column;
        std::vector<std::string> order;
    };
    const CASE cases[] = {
        {0, {"", "5", "7", "Total", "8", "999", "1,234"}},
        {0, {"", "1,234", "999", "Total", "8", "7", "5"}},
        // Another header keeps the direction: descending, empty texts last.
        {1, {"", "999", "7", "Total", "5", "1,234", "8"}},
        {1, {"", "1,234", "8", "Total", "5", "999", "7"}},
    };
    for (const CASE& c : cases) {
        sort_html_table(header(c.column));
        std::vector<std::string> shown = first_column();
        shown[0] = "";  // the heading row
        EXPECT_EQ(shown, c.order) << c.column;
        // The rows stand one below the other from the same top.
        int16_t top = tops[0];
        for (HTML_ELEMENT_NODE* row : table->children) {
            EXPECT_EQ(row->y, top);
            top = int16_t(top + row->height);
        }
    }
    EXPECT_FALSE(sort_descending);
    // A link without its cell sorts nothing.
    HTML_LINK loose(nullptr, "x");
    sort_html_table(&loose);
    sort_html_table(nullptr);
}

// An oversized page goes to "toolong_" + its name, a notice with a file
// address in forward slashes takes its place and is shown; when the notice
// cannot be written the page is put back and shown as it is.
TEST_F(Browser, OversizedPageIsSetAside)
{
    const std::string big = html_test::page("<p>Many lines</p>");
    write("news_1.html", big);
    write("toolong_news_1.html", "an older copy");
    page_too_big = true;
    open("news_1.html");
    // No templates: no notice, the page stays.
    EXPECT_FALSE(page_too_big);
    EXPECT_EQ(read("news_1.html"), big);
    EXPECT_FALSE(fs::exists(pages / "toolong_news_1.html"));
    EXPECT_NE(browser->grid, nullptr);

    TEMPLATES_ENGINE::set_templates_folder((fs::path(installed_data_path()) / "templates").c_str());
    page_too_big = true;
    open("news_1.html");
    EXPECT_EQ(read("toolong_news_1.html"), big);
    const std::string notice = read("news_1.html");
    EXPECT_NE(notice.find("file://localhost/" + (pages / "toolong_news_1.html").string().substr(1)), std::string::npos)
        << notice;
    EXPECT_EQ(notice.find('\\'), std::string::npos);
    EXPECT_NE(browser->grid, nullptr);
    EXPECT_STREQ(last_opened_file.c_str(), "news_1.html");
}

}  // namespace
