#include "reports/error_pages.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "model/database/database.h"
#include "platform/file_size_limit_test_support.h"
#include "reports/testing/report_test_kit.h"

namespace {

namespace fs = std::filesystem;

TEST(ReportLeague, ErrorAndStatusPages)
{
    auto kit = small_report_league();
    ASSERT_TRUE(kit);
    stub_report_tree_targets(kit->html(), *kit->database);
    FOLDER leagues;
    ASSERT_TRUE(leagues.set_path_if_exists((kit->html() / "leagues").c_str()));

    // The help variant is chosen by the flag alone, never by the name.
    for (const bool help : {false, true}) {
        // The names are crossed with the flag: the plain variant gets a name starting with help_,
        // the help variant one without it. Choosing by name would fail both rounds.
        EXPECT_STREQ(make_file_not_found_page(&leagues, help, "/a/<b>", help ? "x&y.html" : "help_x.html").c_str(),
                     "file_not_found.html");
        const fs::path file = kit->html() / "leagues" / "file_not_found.html";
        EXPECT_TRUE(check_report_page(file));
        const std::string page = read_report_page(file);
        // The manual class must be there exactly when help is true.
        EXPECT_EQ(page.find("class=\"manual\"") != std::string::npos, help);
        EXPECT_NE(page.find(help ? "x&amp;y.html" : "help_x.html"), std::string::npos);
        EXPECT_NE(page.find("/a/&lt;b&gt;"), std::string::npos);
        EXPECT_NE(page.find("league_1_home.html"), std::string::npos) << "the wide header names the league";
    }

    // A notice under the page's name, linking the moved page.
    std::ofstream(kit->html() / "leagues" / "toolong_big.html", std::ios::binary) << "<html></html>";
    // This call writes the notice alone and moves nothing, which is why the test puts the moved
    // page in place itself.
    EXPECT_TRUE(make_page_too_big_page(&leagues, "big.html"));
    const std::string notice = read_report_page(kit->html() / "leagues" / "big.html");
    const std::string url = page_too_big_url(leagues, "big.html").c_str();
    EXPECT_EQ(url.rfind("file://localhost/", 0), 0u);
    // Index 16 is the slash right after localhost, so the search passes over the pair after
    // "file:" but catches a doubled slash where the path begins.
    EXPECT_EQ(url.find("//", 16), std::string::npos) << url;
    // The expected ending is 24 characters long: 8 for "leagues/", 8 for "toolong_" and 8 for
    // "big.html".
    EXPECT_EQ(url.substr(url.size() - 24), "leagues/toolong_big.html");
    EXPECT_NE(notice.find(url), std::string::npos);

    const char* content = "Step 1: <import> done\nStep 2 & 3\nfinished";
    EXPECT_STREQ(make_online_league_status_page(content).c_str(), "online_league_status.html");
    const fs::path status = fs::path(kit->database->import_export_folder->get_file_path("online_league_status.html"));
    EXPECT_TRUE(check_report_page(status));
    const std::string page = read_report_page(status);
    EXPECT_NE(page.find("<title>Online league status, "), std::string::npos);
    EXPECT_NE(page.find("Step 1: &lt;import&gt; done<br>Step 2 &amp; 3<br>finished"), std::string::npos);
    // Three lines have two breaks between them, and the last line has none after it.
    EXPECT_EQ(count_in_page(page, "<br>"), 2u);

    bool written = false;
    make_online_league_status_page(content, &written);
    EXPECT_TRUE(written);
    const int result = run_with_file_size_limit(16, [&] {
        // Starts as true, so a result of 0 can come only from the call having set it to false.
        bool whole = true;
        make_online_league_status_page(content, &whole);
        return whole ? 1 : 0;
    });
    EXPECT_EQ(result, 0) << "a failed write is reported";
}

// A path with backslashes gives a URL in forward slashes only.
TEST(ErrorPages, TooBigUrlUsesForwardSlashes)
{
    const fs::path root = fs::temp_directory_path() / ("too_big_" + std::to_string(::getpid()));
    // Where a backslash is an ordinary character in a name, this makes a single folder, yet the
    // URL shows it as the two levels a/b.
    fs::create_directories(root / "a\\b");
    FOLDER folder;
    ASSERT_TRUE(folder.set_path_if_exists((root / "a\\b").c_str()));
    const std::string url = page_too_big_url(folder, "p.html").c_str();
    EXPECT_EQ(url.find('\\'), std::string::npos) << url;
    EXPECT_EQ(url.substr(url.size() - 18), "a/b/toolong_p.html");
    fs::remove_all(root);
}

// Without a game the not-found page is still written, its header without a
// league.
TEST(ErrorPages, NotFoundPageWithoutAGame)
{
    const fs::path root = fs::temp_directory_path() / ("not_found_" + std::to_string(::getpid()));
    fs::create_directories(root);
    FOLDER folder;
    ASSERT_TRUE(folder.set_path_if_exists(root.c_str()));
    // The global is put back by hand below. No ASSERT stands in between, since a failing one would
    // return before the global is restored.
    DATABASE* saved = current_database;
    current_database = nullptr;
    TEMPLATES_ENGINE::set_templates_folder((fs::path(installed_data_path()) / "templates").c_str());
    make_file_not_found_page(&folder, false, root.c_str(), "gone.html");
    TEMPLATES_ENGINE::set_templates_folder(nullptr);
    current_database = saved;
    const std::string page = read_report_page(root / "file_not_found.html");
    EXPECT_NE(page.find("gone.html"), std::string::npos);
    // The id between the two underscores is empty, and so is the link's text. With a league loaded
    // the first test finds league_1_home.html here.
    EXPECT_NE(page.find("league__home.html\"></a>"), std::string::npos) << "no league id or abbreviation";
    fs::remove_all(root);
}

}  // namespace
