#include "reports/testing/report_test_kit.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// The checker on small pages: each fault is named, each allowed form passes.
TEST(ReportTestKit, CheckReportPageFindsEachFault)
{
    const fs::path root = fs::temp_directory_path() / ("report_kit_" + std::to_string(getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "pages");
    fs::create_directories(root / "teams");
    std::ofstream(root / "teams" / "team_1.html") << "";
    std::ofstream(root / "styles.css") << "";
    struct CASE {
        const char* why;
        const char* body;
        const char* fault;  // null: the page passes
    };
    const CASE cases[] = {
        {"a plain page", "<p>Text &amp; more &#160; &nbsp; &lt;tag&gt; &quot;</p><br>", nullptr},
        {"links to files that exist, and skipped addresses",
         "<a href=\"../teams/team_1.html#top\">t</a><a href=\"http://x.example/a\">x</a><a href=\"#here\">h</a>"
         "<a href=\"javascript:void(0)\">j</a>",
         nullptr},
        {"comments and a style block", "<!-- a <comment> & --><style>td > b { color: #FF0000; }</style>", nullptr},
        {"an unknown tag", "<blink>x</blink>", "unknown tag <blink>"},
        {"an unclosed element", "<div><b>x</b>", "</body> closes <div>"},
        {"misnested elements", "<b><i>x</b></i>", "</b> closes <i>"},
        {"an unquoted attribute", "<td colspan=2>x</td>", "unquoted value of colspan"},
        {"an unknown entity", "<p>&copy;</p>", "entity outside"},
        {"a bare ampersand", "<p>Ash & Vale</p>", "bare \"&\""},
        {"a bare less-than", "<p>5 < 7</p>", "bare \"<\""},
        {"a self-closing break", "<p>a<br/>b</p>", "self-closing"},
        {"a dangling link", "<a href=\"../teams/team_2.html\">t</a>", "names no file"},
        {"a dangling picture", "<img src=\"../images/none.png\">", "names no file"},
        {"a folder is not a file", "<a href=\"../teams/\">t</a>", "names no file"},
        {"a bare ampersand in a value", "<a href=\"../teams/team_1.html?a=1&b=2\">t</a>", "bare \"&\" in the value"},
    };
    for (const CASE& c : cases) {
        const fs::path page = root / "pages" / "page.html";
        std::ofstream(page, std::ios::binary)
            << "<html><head><title>T</title><link rel=\"stylesheet\" href=\"../styles.css\"></head><body>" << c.body
            << "</body></html>";
        const ::testing::AssertionResult result = check_report_page(page);
        if (!c.fault) {
            EXPECT_TRUE(result) << c.why;
            continue;
        }
        EXPECT_FALSE(result) << c.why;
        EXPECT_NE(std::string(result.message()).find(c.fault), std::string::npos) << c.why << ": " << result.message();
    }
    fs::remove_all(root);
}

}  // namespace
