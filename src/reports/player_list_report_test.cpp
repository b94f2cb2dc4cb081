/*
 * Checks the player list page from outside: the wording of star counts first, then whole pages
 * written to disk and read back as text. The page test gets its folder and file name from
 * write_player_list_page itself, so the file must be opened through those two outputs. It runs
 * once with three rows and once with none.
 */
#include "reports/player_list_report.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "reports/testing/report_test_kit.h"

namespace {

namespace fs = std::filesystem;

TEST(PlayerListStars, RoundedHalfAwayFromZero)
{
    struct CASE {
        double stars;
        const char* text;
    };
    // 2.5 and 0.5 lie exactly on the half: rounding to the even number would give 2 and 0, not the
    // expected 3 and 1. 4.49 must not climb to 5.
    const CASE cases[] = {{2.5, "3 stars"}, {0.4, "No star"}, {1.0, "1 star"}, {1.2, "1 star"},
                          {0.5, "1 star"},  {4.49, "4 stars"}, {0.0, "No star"}};
    for (const CASE& c : cases)
        EXPECT_EQ(player_list_star_text(c.stars), c.text) << c.stars;
}

// The page of a table: headings of line 0 aligned by the first row, rows
// alternating 1 and 2, texts escaped, stars as words; a well-formed page.
TEST(PlayerListPage, WritesHeadingsRowsAndStars)
{
    auto kit = small_report_league();
    ASSERT_TRUE(kit);
    stub_report_tree_targets(kit->html(), *kit->database);
    PLAYER_LIST_PAGE_TABLE table;
    table.headings = {"Name", "Pot", "AVG"};
    // The third row has two cells for three headings, so its AVG cell must print empty and
    // left-aligned; as row three it is back on line style 1.
    table.rows = {{{"<b>", false}, {"", false, true, 2.5}, {".301", true}},
                  {{"A & B", false}, {"", false, true, 0.4}, {".250", true}},
                  {{"C", false}, {"", false, true, 1.0}}};
    FOLDER folder;
    KELM_STRING name;
    ASSERT_TRUE(write_player_list_page(table, "Player List", "All <players>", &folder, &name));
    const fs::path file = fs::path(folder.path) / name.c_str();
    EXPECT_EQ(file.parent_path().filename(), "temp");
    std::ifstream in(file, std::ios::binary);
    const std::string page((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (const char* shown : {"<th class=\"line0_l\">Name</th>", "<th class=\"line0_r\">AVG</th>",
                              "<td class=\"line1_l\">&lt;b&gt;</td>", "<td class=\"line1_l\">3 stars</td>",
                              "<td class=\"line2_l\">No star</td>", "<td class=\"line2_l\">A &amp; B</td>",
                              "<td class=\"line1_l\">1 star</td>", "<td class=\"line1_l\"></td>",
                              "All &lt;players&gt;"})
        EXPECT_NE(page.find(shown), std::string::npos) << shown << "\n" << page;
    // The only bold tag in the input is the player's name, so finding one would mean an unescaped
    // text.
    EXPECT_EQ(page.find("<b>"), std::string::npos);
    EXPECT_TRUE(check_report_page(file));

    // No rows: the headings, all left, and the footer.
    PLAYER_LIST_PAGE_TABLE empty;
    empty.headings = {"Name", "AVG"};
    ASSERT_TRUE(write_player_list_page(empty, "Player List", "", &folder, &name));
    std::ifstream again(fs::path(folder.path) / name.c_str(), std::ios::binary);
    const std::string bare((std::istreambuf_iterator<char>(again)), std::istreambuf_iterator<char>());
    EXPECT_NE(bare.find("<th class=\"line0_l\">AVG</th>"), std::string::npos);
    // Without rows not a single table cell may be written.
    EXPECT_EQ(bare.find("<td"), std::string::npos);
}

}  // namespace
