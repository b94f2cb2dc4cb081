/*
 * Tests the recap's round trip through a page file and the conversion of report lines to HTML. The
 * fixture makes a temporary folder serve as the current database's box-scores folder, because the
 * code under test finds its pages through that global. Tests write a recap or a handmade page,
 * read it back, and compare the bytes around the markers as well as the text. The last test needs
 * no files and runs a table of lines through report_entry_html.
 */
#include "reports/box_score_recap.h"
#include "reports/templates_test_support.h"

#include <gtest/gtest.h>

#include <string>

#include "model/database/database.h"
#include "model/database/database_test_support.h"
#include "platform/file_size_limit_test_support.h"
#include "platform/folder.h"
#include "platform/kelm_string.h"

namespace {

// A box score page with its outer recap markers, the installed recap
// template, and the page folder as the database's box-scores folder.
class BoxScoreRecap : public TEMPLATES_FOLDER_TEST {
protected:
    // The base class goes first, since the template and the page are written into the folder it
    // prepares. The recap template is the installed one, so the round trip also covers the markers
    // it contains.
    void SetUp() override
    {
        TEMPLATES_FOLDER_TEST::SetUp();
        write_basic_templates({{E_TEMPLATE_RECAP, read(std::filesystem::path(installed_data_path()) / "templates" /
                                                       "boxscores_recap.tpl")}});
        database = make_current_test_database("BoxScoreRecap.lg");
        database->box_scores_folder = new FOLDER;
        ASSERT_TRUE(database->box_scores_folder->set_path_if_exists(root.c_str()));
        write("game_box_77.html", HEAD + "<!--RECAP_START--><!--RECAP_END-->" + TAIL);
    }
    void TearDown() override
    {
        // The global is cleared right after the delete, so nothing later can follow a pointer to
        // the freed database.
        delete database;
        current_database = nullptr;
        TEMPLATES_FOLDER_TEST::TearDown();
    }
    std::string page() const { return read(root / "game_box_77.html"); }

    // A byte above 0x7F and mixed line endings show that the page is copied byte for byte, with no
    // text conversion.
    const std::string HEAD = "<html><head><title>Box \xE9</title></head>\n<body>\r\n<p>before</p>";
    const std::string TAIL = "<p>after &amp; done</p>\n</body></html>\n";
    DATABASE* database = nullptr;
};

// The text carries what is most easily lost: a blank line, "<" and "&", and a word with the
// letters "br" in it.
TEST_F(BoxScoreRecap, WrittenThenReadGivesTheRecapBackAndTheRestOfThePageStays)
{
    const KELM_STRING subject("Comeback & \"walk-off\"");
    const KELM_STRING text("First line\nIn February they won 5 < 7 & more\n\nThe end");
    ASSERT_TRUE(write_recap_into_box_scores(77, subject, text));
    std::string written = page();
    // 18 is the length of "<!--RECAP_START-->", and the 16 below that of "<!--RECAP_END-->".
    EXPECT_EQ(written.compare(0, HEAD.size() + 18, HEAD + "<!--RECAP_START-->"), 0);
    EXPECT_EQ(written.substr(written.size() - TAIL.size() - 16), "<!--RECAP_END-->" + TAIL);
    KELM_STRING read_subject, read_text;
    ASSERT_TRUE(read_recap_from_box_score(77, &read_subject, &read_text));
    EXPECT_STREQ(read_subject.c_str(), subject.c_str());
    EXPECT_STREQ(read_text.c_str(), text.c_str()) << "line feeds kept, the template's HTML gone, February whole";

    // A second recap replaces the first; outside the markers nothing moves.
    ASSERT_TRUE(write_recap_into_box_scores(77, KELM_STRING("Second"), KELM_STRING("Only this")));
    written = page();
    EXPECT_EQ(written.find("February"), std::string::npos);
    EXPECT_EQ(written.compare(0, HEAD.size(), HEAD), 0);
    EXPECT_EQ(written.substr(written.size() - TAIL.size()), TAIL);
    ASSERT_TRUE(read_recap_from_box_score(77, &read_subject, &read_text));
    EXPECT_STREQ(read_text.c_str(), "Only this");
}

// The page must not hold the typed tags as markup, yet reading has to return them exactly: they
// are stored as entities, which pass the tag stripping and are decoded afterwards.
TEST_F(BoxScoreRecap, AScriptInTheRecapStaysText)
{
    const KELM_STRING text("<script>alert('x')</script>\n<b>bold</b>");
    ASSERT_TRUE(write_recap_into_box_scores(77, KELM_STRING("<script>"), text));
    const std::string written = page();
    EXPECT_EQ(written.find("<script>"), std::string::npos);
    EXPECT_EQ(written.find("<b>bold"), std::string::npos);
    KELM_STRING subject, read_text;
    ASSERT_TRUE(read_recap_from_box_score(77, &subject, &read_text));
    EXPECT_STREQ(subject.c_str(), "<script>");
    EXPECT_STREQ(read_text.c_str(), text.c_str());
}

TEST_F(BoxScoreRecap, ReadingDropsTagsAndKeepsWordsWithBr)
{
    // A handmade page, so reading is tested without the template. "<br>" turns into a line feed,
    // while the "i" tags vanish and leave their word.
    write("game_box_78.html",
          "<!--RECAP_START--><!--RECAP_SUBJECT_START-->Sub<!--RECAP_SUBJECT_END--><!--RECAP_TEXT_START-->"
          "Brisk February<br>a <i>tag</i> here<!--RECAP_TEXT_END--><!--RECAP_END-->");
    KELM_STRING subject, text;
    ASSERT_TRUE(read_recap_from_box_score(78, &subject, &text));
    EXPECT_STREQ(subject.c_str(), "Sub");
    EXPECT_STREQ(text.c_str(), "Brisk February\na tag here");
}

TEST_F(BoxScoreRecap, MissingPagesAndMarkersChangeNothing)
{
    // The old values show that a failed read empties both strings instead of leaving them alone.
    KELM_STRING subject("old"), text("old");
    EXPECT_FALSE(read_recap_from_box_score(5, &subject, &text));
    EXPECT_TRUE(subject.is_empty() && text.is_empty());
    EXPECT_FALSE(write_recap_into_box_scores(5, KELM_STRING("s"), KELM_STRING("t")));
    EXPECT_FALSE(std::filesystem::exists(root / "game_box_5.html"));

    const std::string plain = "<html><body>no markers</body></html>";
    write("game_box_6.html", plain);
    EXPECT_TRUE(read_recap_from_box_score(6, &subject, &text));
    EXPECT_TRUE(subject.is_empty() && text.is_empty());
    // A page without markers counts as success, although nothing is written to it.
    EXPECT_TRUE(write_recap_into_box_scores(6, KELM_STRING("s"), KELM_STRING("t")));
    EXPECT_EQ(read(root / "game_box_6.html"), plain);
}

TEST_F(BoxScoreRecap, AFailedWriteIsReportedAndLeavesThePage)
{
    // The limit lets the present page fit but not one with 4096 more bytes, so the write fails on
    // the temporary file before any rename.
    const std::string before = page();
    const int result = run_with_file_size_limit(before.size() + 8, [] {
        return write_recap_into_box_scores(77, KELM_STRING("A long subject line"),
                                           KELM_STRING(std::string(4096, 'x').c_str()))
                   ? 1
                   : 0;
    });
    EXPECT_EQ(result, 0) << "the write past the limit is a failure";
    EXPECT_EQ(page(), before);
    // The partly written temporary file has to be removed as well.
    EXPECT_FALSE(std::filesystem::exists(root / "game_box_77.html.tmp"));
}

}  // namespace

namespace {

// The model's text lines carry report anchors with escaped names: they are
// kept, their names escaped once; everything else is data text.
TEST(ReportEntryHtml, AnchorsKeptOnceEscapedTheRestEscaped)
{
    // Besides the valid anchors, the table holds near misses: a tag inside the name, an id that is
    // not a number, and an address outside the report folders. Each fails one condition of the
    // anchor check and comes out as text. The "Cur T&esh" line uses the game's own link mark,
    // which becomes an anchor with its name escaped.
    struct CASE {
        const char* line;
        const char* html;
    } cases[] = {
        {"Signed <a href=\"../players/player_12.html\">An&amp;sel Van&quot;tor</a> & more",
         "Signed <a href=\"../players/player_12.html\">An&amp;sel Van&quot;tor</a> &amp; more"},
        {"<a href=\"../teams/team_3.html\">A & B</a> won", "<a href=\"../teams/team_3.html\">A &amp; B</a> won"},
        {"<script>alert(1)</script>", "&lt;script&gt;alert(1)&lt;/script&gt;"},
        {"<a href=\"../players/player_1.html\"><b>x</b></a>",
         "&lt;a href=&quot;../players/player_1.html&quot;&gt;&lt;b&gt;x&lt;/b&gt;&lt;/a&gt;"},
        {"<a href=\"../players/player_x.html\">y</a>", "&lt;a href=&quot;../players/player_x.html&quot;&gt;y&lt;/a&gt;"},
        {"<a href=\"http://elsewhere\">z</a>", "&lt;a href=&quot;http://elsewhere&quot;&gt;z&lt;/a&gt;"},
        {"Traded <Cur T&esh:player#7> away", "Traded <a href=\"../players/player_7.html\">Cur T&amp;esh</a> away"},
        {"", ""},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(report_entry_html(c.line), c.html) << c.line;
}

}  // namespace
