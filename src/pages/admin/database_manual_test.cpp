// The manual generator: which toc.csv lines make sections, how a template
// becomes a section, and the written manual.html.

#include "pages/admin/database_manual.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/folder.h"

namespace {

namespace fs = std::filesystem;

// Runs a table of lines through the parser. The refused rows cover a wrong number of fields, page
// names with a slash, made of two dots or empty, and levels that are no number, out of range or
// followed by a letter.
TEST(DatabaseManual, OnlyFiveFieldLinesWithALevelAndAPlainPageNameAreUsed)
{
    struct CASE {
        const char* line;
        bool used;
        int32_t level;
        const char* page;
        const char* heading;
    };
    const CASE cases[] = {
        {"1\tintro\tIntroduction\tx\t0", true, 1, "intro", "Introduction"},
        {"2\ttrades.page-1\tTrades\t\t7\r", true, 2, "trades.page-1", "Trades"},
        {"1\tintro\tIntroduction\tx", false, 0, "", ""},
        {"1\tintro\tIntroduction\tx\t0\textra", false, 0, "", ""},
        {"", false, 0, "", ""},
        {"1\t../x\tEscape\tx\t0", false, 0, "", ""},
        {"1\t..\tUp\tx\t0", false, 0, "", ""},
        {"1\tsub/page\tSub\tx\t0", false, 0, "", ""},
        {"1\t\tNameless\tx\t0", false, 0, "", ""},
        {"one\tintro\tIntroduction\tx\t0", false, 0, "", ""},
        {"0\tintro\tIntroduction\tx\t0", false, 0, "", ""},
        {"7\tintro\tIntroduction\tx\t0", false, 0, "", ""},
        {"2x\tintro\tIntroduction\tx\t0", false, 0, "", ""},
    };
    for (const CASE& c : cases) {
        // A fresh entry for each row keeps values of an earlier line from making a later one pass.
        MANUAL_TOC_ENTRY entry;
        EXPECT_EQ(parse_manual_toc_line(c.line, &entry), c.used) << c.line;
        // The fields are compared for used lines only; what a refused line leaves in the entry is
        // not tested here.
        if (c.used) {
            EXPECT_EQ(entry.level, c.level) << c.line;
            EXPECT_EQ(entry.page, c.page) << c.line;
            EXPECT_EQ(entry.heading, c.heading) << c.line;
        }
    }
}

TEST(DatabaseManual, ASectionDropsLeadingHeadingsAndFootersAndMakesLinksAnchors)
{
    const MANUAL_TOC_ENTRY intro{1, "intro", "Introduction"};
    // The head and tail are the same for all rows, since they depend on the entry alone; a row
    // therefore states just the body expected between the two comments.
    const std::string head = "\n\n<a name=\"intro\"><h1>Introduction</h1></a>\n\n<!-- intro.tpl -->\n";
    const std::string tail = "\n<!-- end of intro.tpl -->\n</i></b>";
    struct CASE {
        const char* template_text;
        const char* body;
    };
    // The rows run from plain trimming over headings, footers and links to pictures. The row that
    // starts with "Previous page:" holds the rule that a footer at position 0 is not cut.
    const CASE cases[] = {
        {"  <p>Welcome</p>  ", "<p>Welcome</p>"},
        {"", ""},
        // Its own heading goes, and a second one of a higher level number.
        {"<h2>Intro</h2><p>Text</p>", "<p>Text</p>"},
        {"<h1>Intro</h1><h3>Sub</h3><p>Text</p>", "<p>Text</p>"},
        // A lower level number after the first is kept.
        {"<h3>Intro</h3><h2>Kept</h2>", "<h2>Kept</h2>"},
        {"<p>Text</p>Previous page: <a>x</a> Next page: <a>y</a>", "<p>Text</p>"},
        {"<p>Text</p>Next page: <a>y</a>", "<p>Text</p>"},
        {"Previous page: first", "Previous page: first"},
        {"See <a href=\"../help/trades.html\">trades</a> and <a href=\"../help/a.html\">a</a>.",
         "See <a href=\"#trades\">trades</a> and <a href=\"#a\">a</a>."},
        {"<img src=\"images/bat.png\"><img src=\"images/ball.png\">",
         "<img src=\"../../../data/help/images/bat.png\"><img src=\"../../../data/help/images/ball.png\">"},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(manual_section(intro, c.template_text), head + c.body + tail) << c.template_text;
}

// Gives the file's bytes unchanged, and an empty string when the file cannot be opened.
std::string read(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(DatabaseManual, TheManualFollowsTheTocAndReplacesTheOldOne)
{
    const fs::path root = fs::path(::testing::TempDir()) / "database_manual";
    // Removes what an earlier run may have left, so that a stale manual.html or toc.csv cannot
    // decide the result.
    fs::remove_all(root);
    fs::create_directories(root / "work");
    fs::create_directories(root / "templates");
    // Each unnamed stream closes at the end of its statement, so the contents are on disk before
    // the generator reads them. The five lines are one good entry, one with four fields, a blank
    // one, one without a template and one whose page name climbs out of the folder.
    std::ofstream(root / "work" / "toc.csv") << "1\tintro\tIntroduction\tx\t0\n"
                                                "1\tfour\tFour\tx\n"
                                                "\n"
                                                "2\tmissing\tNo Template\tx\t0\n"
                                                "1\t../x\tEscape\tx\t0\n";
    std::ofstream(root / "templates" / "intro.tpl") << "<h1>Intro</h1>\n<p>Hello\n world</p>\n";
    // Lies one folder above the templates, just where "../x" would lead; its text must not turn up
    // in the manual.
    std::ofstream(root / "x.tpl") << "outside";
    std::ofstream(root / "work" / "manual.html") << "OLD MANUAL";
    FOLDER work, templates;
    ASSERT_TRUE(work.set_path_if_exists((root / "work").c_str()));
    ASSERT_TRUE(templates.set_path_if_exists((root / "templates").c_str()));
    // Starts at -1 to show that the generator sets the count to zero itself; adding to the old
    // value would give 1 instead of 2.
    int32_t skipped = -1;
    ASSERT_TRUE(generate_manual(work, templates, &skipped));
    // The four-field line and the "../x" line count. The blank line does not, and neither does the
    // entry without a template, which still makes a section.
    EXPECT_EQ(skipped, 2);
    // The expected text goes through manual_section as well, so this checks the order of the
    // sections and the joining of template lines: "Hello" and " world" meet as "Hello world".
    EXPECT_EQ(read(root / "work" / "manual.html"),
              manual_section({1, "intro", "Introduction"}, "<h1>Intro</h1><p>Hello world</p>") +
                  manual_section({2, "missing", "No Template"}, ""));
    // The file written aside must be gone after the rename.
    EXPECT_FALSE(fs::exists(root / "work" / "manual.html.new"));

    // Without toc.csv nothing is written and the manual stays.
    fs::remove(root / "work" / "toc.csv");
    const std::string before = read(root / "work" / "manual.html");
    EXPECT_FALSE(generate_manual(work, templates, &skipped));
    EXPECT_EQ(read(root / "work" / "manual.html"), before);
}

}  // namespace
