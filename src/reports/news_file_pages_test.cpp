#include "reports/news_file_pages.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "platform/file_size_limit_test_support.h"
#include "platform/link_markup.h"
#include "reports/player_page_links.h"
#include "reports/testing/report_test_kit.h"

namespace {

namespace fs = std::filesystem;

fs::path text_folder(const SMALL_REPORT_LEAGUE& kit, bool teams)
{
    const FOLDER* folder = teams ? kit.database->team_text_folder : kit.database->league_text_folder;
    return folder ? fs::path(folder->get_file_path("")) : fs::path();
}

void write_lines(const fs::path& file, const std::vector<std::string>& lines)
{
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    for (const std::string& line : lines)
        out << line << "\n";
}

// The page written, checked once its pictures and the pages it links to are
// stood in.
std::string checked_page(const SMALL_REPORT_LEAGUE& kit, const char* folder, const KELM_STRING& name)
{
    const fs::path file = kit.html() / folder / name.c_str();
    stub_page_images(file);
    EXPECT_TRUE(check_report_page(file)) << name.c_str();
    return read_report_page(file);
}

class NewsFilePage : public ::testing::Test {
protected:
    void SetUp() override
    {
        kit = small_report_league();
        ASSERT_TRUE(kit);
        stub_report_tree_targets(kit->html(), *kit->database);
        stub_league_pictures(kit->html(), *kit->league);
        ASSERT_FALSE(text_folder(*kit, false).empty());
        page_too_big = false;
    }
    void TearDown() override { page_too_big = false; }

    std::unique_ptr<SMALL_REPORT_LEAGUE> kit;
};

// Three days of two lines: the newest day first, a day's lines in file
// order, each day's rows striped from "1"; a line without a whole date is
// ignored; the text is escaped, the anchors the model wrote survive.
TEST_F(NewsFilePage, DaysNewestFirstAndTextEscaped)
{
    PLAYER* player = kit->database->get_player(2);
    ASSERT_NE(player, nullptr);
    const std::string anchor = player->get_html_link();
    write_lines(text_folder(*kit, false) / "league_1_news.txt",
                {"20100301\tfirst of day 1", "20100301\tsecond of day 1 <script>x</script> & more",
                 "2010030\tseven date characters", "20100302\tfirst of day 2 " + anchor, "20100302\tsecond of day 2",
                 "", "20100303\tfirst of day 3", "20100303\tsecond of day 3"});
    const KELM_STRING name = convert_txt_news_file_to_html(6, 1, 0, 0, NEWS_FILE_VIEW);
    ASSERT_STREQ(name.c_str(), "league_1_news.html");
    const std::string page = checked_page(*kit, "leagues", name);
    const size_t day3 = page.find("Wednesday, March 3rd, 2010");
    const size_t day2 = page.find("Tuesday, March 2nd, 2010");
    const size_t day1 = page.find("Monday, March 1st, 2010");
    ASSERT_NE(day1, std::string::npos);
    EXPECT_LT(day3, day2);
    EXPECT_LT(day2, day1);
    EXPECT_LT(page.find("first of day 3"), page.find("second of day 3"));
    EXPECT_LT(page.find("second of day 3"), day2);
    EXPECT_LT(page.find("first of day 1"), page.find("second of day 1"));
    EXPECT_EQ(count_in_page(page, "<tr class=\"line1\">"), 3u);
    EXPECT_EQ(count_in_page(page, "<tr class=\"line2\">"), 3u);
    EXPECT_EQ(page.find("seven date characters"), std::string::npos);
    EXPECT_NE(page.find("&lt;script&gt;x&lt;/script&gt; &amp; more"), std::string::npos);
    EXPECT_EQ(page.find("<script>"), std::string::npos);
    EXPECT_NE(page.find("first of day 2 " + anchor), std::string::npos) << "the player's anchor as the model wrote it";
    EXPECT_NE(page.find("<div class=\"page_title\">NEWS</div>"), std::string::npos);
    EXPECT_FALSE(page_too_big);

    // No file: the title says there is nothing yet.
    const std::string empty = checked_page(*kit, "leagues", convert_txt_news_file_to_html(7, 1, 0, 0, NEWS_FILE_VIEW));
    EXPECT_NE(empty.find("INJURIES: NO INJURIES FOUND"), std::string::npos);
    EXPECT_EQ(empty.find("news_date"), std::string::npos);
}

// Month pages: the last month of the file by default, another by page and
// year, every line in one page for the report set; a menu of the months.
TEST_F(NewsFilePage, TransactionMonthsAndTheReportSetPage)
{
    write_lines(text_folder(*kit, false) / "league_1_transactions.txt",
                {"20100215\tFebruary deal", "20100301\tMarch deal one", "20100320\tMarch deal two",
                 "20100402\tApril deal"});
    const KELM_STRING newest = convert_txt_news_file_to_html(4, 1, 0, 0, NEWS_FILE_VIEW);
    ASSERT_STREQ(newest.c_str(), "league_1_transactions_4_2010.html");
    const KELM_STRING march = convert_txt_news_file_to_html(4, 1, 3, 2010, NEWS_FILE_VIEW);
    ASSERT_STREQ(march.c_str(), "league_1_transactions_3_2010.html");
    ASSERT_STREQ(convert_txt_news_file_to_html(4, 1, 2, 2010, NEWS_FILE_VIEW).c_str(),
                 "league_1_transactions_2_2010.html");
    std::string page = checked_page(*kit, "leagues", newest);
    EXPECT_NE(page.find("April deal"), std::string::npos);
    EXPECT_EQ(page.find("March deal"), std::string::npos);
    page = checked_page(*kit, "leagues", march);
    EXPECT_NE(page.find("<title>Major Transactions Mar 2010</title>"), std::string::npos);
    EXPECT_NE(page.find("March deal one"), std::string::npos);
    EXPECT_LT(page.find("March deal two"), page.find("March deal one")) << "the later day first";
    EXPECT_EQ(page.find("April deal"), std::string::npos);
    EXPECT_NE(page.find("<a href=\"league_1_transactions_2_2010.html\">Feb 2010</a> | "
                        "<a href=\"league_1_transactions_3_2010.html\">Mar 2010</a> | "
                        "<a href=\"league_1_transactions_4_2010.html\">Apr 2010</a>"),
              std::string::npos);

    const KELM_STRING all = convert_txt_news_file_to_html(4, 1, 0, 0, NEWS_FILE_REPORT_SET);
    ASSERT_STREQ(all.c_str(), "league_1_transactions_0_0.html");
    page = checked_page(*kit, "leagues", all);
    EXPECT_EQ(page.find("<a href=\"league_1_transactions_"), std::string::npos) << "no menu";
    EXPECT_LT(page.find("April deal"), page.find("March deal two"));
    EXPECT_LT(page.find("March deal one"), page.find("February deal"));

    // The yearly archive of a team, under the history header.
    TEAM* team = kit->database->get_team(3);
    write_lines(text_folder(*kit, true) / "team_3_transactions_2009.txt", {"20090510\tArchived & kept"});
    const KELM_STRING archive = convert_txt_news_file_to_html(2, 3, 5, 2009, NEWS_FILE_VIEW);
    ASSERT_STREQ(archive.c_str(), "team_3_transactions_5_2009.html");
    page = checked_page(*kit, "history", archive);
    EXPECT_NE(page.find("Archived &amp; kept"), std::string::npos);
    EXPECT_NE(page.find("CORBY &quot;REDS&quot; 2009"), std::string::npos) << team->name.c_str();
}

// A retirement written when it happened names a player the report run
// writes no page of (not of its leagues, no statistics in them): within the
// run his name is plain text, while a player whose page the run writes
// keeps his link, whether the line holds an anchor or a link mark. Outside
// a run both are links, as every player page is made when it is opened.
TEST_F(NewsFilePage, WithinARunOnlyPlayersWithPagesAreLinked)
{
    PLAYER* kept = kit->database->get_player(2);
    PLAYER* gone = kit->database->get_player(3);
    ASSERT_TRUE(kept && gone);
    const std::string kept_anchor = kept->get_html_link();
    const std::string gone_anchor = gone->get_html_link();
    const std::string gone_mark = "<" + std::string(gone->get_full_name(false).c_str()) + ":player#3>";
    write_lines(text_folder(*kit, true) / "team_3_transactions.txt",
                {"20131001	MR " + gone_anchor + " retires.", "20131001	SS " + kept_anchor + " retires.",
                 "20131002	And " + gone_mark + " again."});
    PLAYER_PAGES_IN_RUN pages;
    pages.add(kept->id);
    struct RUN {
        explicit RUN(const PLAYER_PAGES_IN_RUN* p) { set_player_pages_in_run(p); }
        ~RUN() { set_player_pages_in_run(nullptr); }
    };
    for (const bool in_run : {true, false}) {
        SCOPED_TRACE(in_run);
        std::string page;
        {
            const RUN run(in_run ? &pages : nullptr);
            page = checked_page(*kit, "teams", convert_txt_news_file_to_html(9, 3, 0, 0, NEWS_FILE_REPORT_SET));
        }
        EXPECT_NE(page.find("SS " + kept_anchor + " retires."), std::string::npos);
        const std::string gone_name = escape_html_text(gone->get_full_name(false).c_str());
        EXPECT_EQ(page.find("MR " + gone_name + " retires.") != std::string::npos, in_run);
        EXPECT_EQ(page.find("And " + gone_name + " again.") != std::string::npos, in_run);
        EXPECT_EQ(page.find("player_3.html") == std::string::npos, in_run);
    }
}

// An entry dated 99999999 (no day of the calendar) is undated: its block
// has no heading, no month of the menu is made of it, and the dated entries
// keep theirs.
TEST_F(NewsFilePage, AnImpossibleDateIsUndated)
{
    write_lines(text_folder(*kit, false) / "league_1_transactions.txt",
                {"20100301	March deal", "99999999	Undated deal", "20100402	April deal"});
    for (int16_t mode : {NEWS_FILE_VIEW, NEWS_FILE_REPORT_SET}) {
        SCOPED_TRACE(mode);
        const KELM_STRING name = convert_txt_news_file_to_html(4, 1, 0, 0, mode);
        const std::string page = read_report_page(kit->html() / "leagues" / name.c_str());
        EXPECT_EQ(page.find("9999"), std::string::npos);
        EXPECT_EQ(page.find("----"), std::string::npos);
        EXPECT_EQ(page.find("_99_"), std::string::npos) << "no month 99 in the menu";
    }
    EXPECT_STREQ(convert_txt_news_file_to_html(4, 1, 0, 0, NEWS_FILE_VIEW).c_str(), "league_1_transactions_4_2010.html");
    const std::string all = checked_page(*kit, "leagues", convert_txt_news_file_to_html(4, 1, 0, 0, NEWS_FILE_REPORT_SET));
    EXPECT_NE(all.find("Undated deal"), std::string::npos);
    EXPECT_NE(all.find("Friday, April 2nd, 2010"), std::string::npos);
    EXPECT_NE(all.find("Monday, March 1st, 2010"), std::string::npos);
}

// Ten rounds to a group: the newest group by default, labels R1-R9 for the
// first whatever the draft's length, a supplemental round's own heading.
TEST_F(NewsFilePage, DraftLogRoundGroups)
{
    std::vector<std::string> lines;
    for (int round = 1; round <= 25; ++round)
        lines.push_back("\tRound " + std::to_string(round) + ", Pick 1 - Ash & Vale: a pick");
    lines.insert(lines.begin() + 1, "\tRound 1 (Supplemental Round), Pick 2 - Fenwick: extra");
    lines.push_back("no tab: ignored");
    write_lines(text_folder(*kit, false) / "league_1_draft_log.txt", lines);
    const KELM_STRING newest = convert_txt_news_file_to_html(8, 1, 0, 0, NEWS_FILE_VIEW);
    ASSERT_STREQ(newest.c_str(), "league_1_draft_log_2.html");
    ASSERT_STREQ(convert_txt_news_file_to_html(8, 1, 1, 1, NEWS_FILE_VIEW).c_str(), "league_1_draft_log_1.html");
    const KELM_STRING first = convert_txt_news_file_to_html(8, 1, 0, 1, NEWS_FILE_VIEW);
    ASSERT_STREQ(first.c_str(), "league_1_draft_log_0.html");
    std::string page = checked_page(*kit, "leagues", newest);
    const std::string year = std::to_string(kit->database->world->current_date.year);
    EXPECT_NE(page.find("<title>" + year + " Draft Log Round 20 - Round 25</title>"), std::string::npos);
    EXPECT_NE(page.find(">R1-R9</a> | <a href=\"league_1_draft_log_1.html\">R10-R19</a> | "
                        "<a href=\"league_1_draft_log_2.html\">R20-R25</a>"),
              std::string::npos);
    EXPECT_NE(page.find("Round 20</th>"), std::string::npos);
    EXPECT_EQ(page.find("Round 19</th>"), std::string::npos);
    page = checked_page(*kit, "leagues", first);
    EXPECT_LT(page.find("Round 1</th>"), page.find("Supplemental Round 1</th>")) << "rounds in file order";
    EXPECT_LT(page.find("Supplemental Round 1</th>"), page.find("Round 2</th>"));
    EXPECT_NE(page.find("Ash &amp; Vale: a pick"), std::string::npos);
    EXPECT_EQ(page.find("no tab"), std::string::npos);
}

// More than 2000 pieces flag the page as too big: a heading, 1999 lines and
// a footer are 2001; a failed write gives no name; an unknown type none.
TEST_F(NewsFilePage, TooBigFlagAndFailures)
{
    std::vector<std::string> lines(1998, "20100301\ta line");
    write_lines(text_folder(*kit, true) / "team_1_news.txt", lines);
    stub_team_logos(kit->html(), *kit->database, 150);
    KELM_STRING name = convert_txt_news_file_to_html(11, 1, 0, 0, NEWS_FILE_VIEW);
    ASSERT_STREQ(name.c_str(), "team_1_news.html");
    checked_page(*kit, "teams", name);
    EXPECT_FALSE(page_too_big) << "2000 pieces";
    lines.push_back("20100301\tone more");
    write_lines(text_folder(*kit, true) / "team_1_news.txt", lines);
    EXPECT_STREQ(convert_txt_news_file_to_html(11, 1, 0, 0, NEWS_FILE_VIEW).c_str(), "team_1_news.html");
    EXPECT_TRUE(page_too_big);

    const int result = run_with_file_size_limit(256, [&] {
        return convert_txt_news_file_to_html(11, 1, 0, 0, NEWS_FILE_VIEW).is_empty() ? 0 : 1;
    });
    EXPECT_EQ(result, 0) << "a page not written whole gives no name";
    EXPECT_TRUE(convert_txt_news_file_to_html(14, 1, 0, 0, NEWS_FILE_VIEW).is_empty());
    EXPECT_TRUE(convert_txt_news_file_to_html(-1, 1, 0, 0, NEWS_FILE_VIEW).is_empty());
}

}  // namespace
