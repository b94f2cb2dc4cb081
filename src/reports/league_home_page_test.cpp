/*
 * Builds a small league, has its front page written to disk and checks the text read back. Each
 * test starts from its own kit, changes the league, its news or its players through the kit's
 * pointers and then calls make_league_home_page, so state set before the call is what the page
 * shows. Files that the page's links and pictures point at are put in place beforehand. Order on
 * the page is checked by comparing the positions of two texts, and the link list is also examined
 * directly through league_home_links.
 */
#include "reports/league_home_page.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "model/league/league.h"
#include "model/mail/mail_message.h"
#include "model/player/player.h"
#include "platform/file_size_limit_test_support.h"
#include "reports/league_player_pool_reports.h"
#include "reports/testing/report_test_kit.h"

namespace {

namespace fs = std::filesystem;

// The league's pages other generators write and the pictures, so that the
// home page's links can be followed.
void add_link_targets(const SMALL_REPORT_LEAGUE& kit)
{
    stub_league_pictures(kit.html(), *kit.league);
    // Only the part after the last slash names the file: "../leagues/league_1_news.html" becomes
    // "league_1_news.html" in the leagues folder. Opening the stream is enough to create an empty
    // file. Entries that link "#" have no target and are passed over.
    for (const LINK_ENTRY& link : league_home_links(*kit.league))
        if (link.url != "#")
            std::ofstream(kit.html() / "leagues" / link.url.substr(link.url.rfind('/') + 1), std::ios::binary).flush();
    for (const char* ending : {"_news.html", "_scores.html", "_standings.html", "_stats.html"})
        std::ofstream(kit.html() / "leagues" / ("league_" + std::to_string(kit.league->league_id) + ending),
                      std::ios::binary)
            .flush();
}

// Marks the messages deleted and leaves them in the list, so this also relies on the collector
// passing over deleted messages. Empty slots of the list are skipped.
void drop_all_news(DATABASE* database)
{
    for (int32_t i = 0; i < database->messages.count; ++i)
        if (auto* message = static_cast<MAIL_MESSAGE*>(database->messages.get(i)))
            message->deleted = 1;
}

// Month and year are the same for every message made here, so the order among them depends on day,
// hype and id alone. The pointer returned is the one the tests later expect to find in the
// collected list.
MAIL_MESSAGE* add_news(DATABASE* database, int32_t league_id, int day, uint8_t hype, const char* subject)
{
    auto* message = new MAIL_MESSAGE();
    message->importance = 3;
    message->league_id[0] = league_id;
    message->date.set_date(4, 2013, day);
    message->hype = hype;
    message->set_subject(subject);
    message->set_body("Body of the news.");
    database->add_mail_message(message, 0);
    return message;
}

// A text that is not there gives npos, the largest size_t, so in an EXPECT_LT the check fails when
// the left-hand text is missing from the page.
size_t at(const std::string& page, const char* text)
{
    return page.find(text);
}

// The boxes take their numbers in order: headlines (only with more news
// than the three breaking articles), links, one standings box per
// sub-league.
TEST(ReportLeague, HomePageBoxesAndNews)
{
    auto kit = small_report_league();
    ASSERT_TRUE(kit);
    stub_report_tree_targets(kit->html(), *kit->database);
    add_link_targets(*kit);
    const int32_t id = kit->league->league_id;
    const fs::path file = kit->html() / "leagues" / "league_1_home.html";

    // The news has to go before the first page is made, because that page is expected to show the
    // empty-news text, no article and no headlines box.
    drop_all_news(kit->database);
    bool written = false;
    EXPECT_STREQ(make_league_home_page(id, &written).c_str(), "league_1_home.html");
    ASSERT_TRUE(written);
    EXPECT_TRUE(check_report_page(file));
    std::string page = read_report_page(file);
    EXPECT_NE(at(page, "NO NEWS YET!"), std::string::npos);
    EXPECT_EQ(at(page, "class=\"article\""), std::string::npos);
    EXPECT_EQ(at(page, "box_headlines"), std::string::npos);
    // Links in box 1, the two standings boxes in boxes 2 and 3.
    EXPECT_LT(at(page, "box_links"), at(page, "NORTH &amp; &quot;UPPER&quot; STANDINGS"));
    EXPECT_LT(at(page, "NORTH &amp; &quot;UPPER&quot; STANDINGS"), at(page, "SOUTH &lt;LOWER&gt; STANDINGS"));
    // The league's name holds an ampersand, quotes and angle brackets, so it must appear in
    // escaped form, and the raw "<One>" must appear nowhere on the page.
    EXPECT_NE(at(page, "Kit &amp; &quot;League&quot; &lt;One&gt; HOME"), std::string::npos);
    EXPECT_EQ(at(page, "<One>"), std::string::npos);
    for (const char* leaders : {"LEAGUE LEADERS AVG", "LEAGUE LEADERS HR", "LEAGUE LEADERS RBI", "LEAGUE LEADERS W",
                                "LEAGUE LEADERS ERA", "LEAGUE LEADERS K"})
        EXPECT_NE(at(page, leaders), std::string::npos) << leaders;

    // Four messages: three articles and a headlines box of one line, first
    // of the boxes. The same day goes by hype, then by the higher id.
    add_news(kit->database, id, 3, 1, "Oldest & least");
    // Three messages share day 9. Hype 5 puts "High hype" first; the two with hype 1 are split by
    // id, so the one added later comes before this one. Day 3 puts "Oldest & least" last, giving
    // the order High hype, later, low, oldest.
    const MAIL_MESSAGE* low = add_news(kit->database, id, 9, 1, "Low <hype>");
    add_news(kit->database, id, 9, 5, "High hype");
    const MAIL_MESSAGE* later = add_news(kit->database, id, 9, 1, "Low hype, later id");
    PTRARRAY news;
    collect_league_home_news(id, &news);
    ASSERT_EQ(news.count, 4);
    EXPECT_EQ(static_cast<MAIL_MESSAGE*>(news.get(0))->hype, 5);
    EXPECT_EQ(news.get(1), later);
    EXPECT_EQ(news.get(2), low);
    make_league_home_page(id, &written);
    ASSERT_TRUE(written);
    EXPECT_TRUE(check_report_page(file));
    page = read_report_page(file);
    EXPECT_NE(at(page, "BREAKING NEWS"), std::string::npos);
    EXPECT_LT(at(page, "High hype"), at(page, "Low hype, later id"));
    EXPECT_LT(at(page, "Low hype, later id"), at(page, "Low &lt;hype&gt;"));
    // With four messages, three become articles and 4 - 3 = 1 is left for the headlines box, which
    // then takes its place ahead of the links box.
    EXPECT_LT(at(page, "box_headlines"), at(page, "box_links"));
    EXPECT_NE(at(page, "Oldest &amp; least"), std::string::npos);
    EXPECT_LT(at(page, "Low &lt;hype&gt;"), at(page, "box_headlines")) << "the oldest only in the headlines";

    // A failed write is reported, never taken as written.
    const int result = run_with_file_size_limit(64, [&] {
        // The flag starts as true, so the expected 0 can only come about when the call itself sets
        // it to false under the size limit.
        bool whole = true;
        make_league_home_page(id, &whole);
        return whole ? 1 : 0;
    });
    EXPECT_EQ(result, 0);
    // No league has this id: the file name is still built from it and returned, while the flag,
    // set to true beforehand, must come back false.
    bool none = true;
    EXPECT_STREQ(make_league_home_page(999, &none).c_str(), "league_999_home.html");
    EXPECT_FALSE(none);
}

// 27 links for a top league with minor leagues and a waiver period, 23 for
// a minor league without waivers; two to a line.
TEST(ReportLeague, HomePageLinksBoxDependsOnTheLeague)
{
    auto kit = small_report_league();
    ASSERT_TRUE(kit);
    LEAGUE* league = kit->league;
    // Naming the kit's league as parent does two jobs: it gives that league a minor league, which
    // brings in "Top Systems", and it makes this one a league under a parent for the second half
    // of the test.
    auto* minor = new LEAGUE();
    minor->league_id = 2;
    minor->parent_league_id = league->league_id;
    kit->database->world->leagues.add(minor);  // the world owns it from here
    // A waiver period above zero brings in "Waiver Wire"; with the minor league added above, no
    // entry is left out and the full 27 remain.
    league->rules_waiver_period_length = 3;
    std::vector<LINK_ENTRY> links = league_home_links(*league);
    EXPECT_EQ(links.size(), 27u);
    EXPECT_EQ(links.front().title, "News");
    EXPECT_EQ(links.front().url, "../leagues/league_1_news.html");
    EXPECT_EQ(links.back().title, "Preseason Predictions");

    // From 27, the parent takes away two entries, having no minor leagues of its own takes one and
    // the zero waiver period one more: 27 - 2 - 1 - 1 = 23.
    minor->rules_waiver_period_length = 0;
    links = league_home_links(*minor);
    EXPECT_EQ(links.size(), 23u);
    // The title is a std::string, so each comparison is of the text and not of pointers.
    for (const LINK_ENTRY& link : links)
        for (const char* absent : {"Top Prospects", "Financial Report", "Top Systems", "Waiver Wire"})
            EXPECT_NE(link.title, absent);

    stub_report_tree_targets(kit->html(), *kit->database);
    add_link_targets(*kit);
    make_league_home_page(league->league_id);
    const std::string page = read_report_page(kit->html() / "leagues" / "league_1_home.html");
    // Counts the rows whose first cell links into the leagues folder; other rows with a "line"
    // class add nothing. A row can match at most one of the two starts, so it counts once. A "#"
    // link in a first cell would not be counted, but the draft pool entries at index 11 and 13
    // fall in second cells. 27 links give 13 full rows and one with a single link.
    size_t lines = 0;
    for (size_t i = page.find("<tr class=\"line"); i != std::string::npos; i = page.find("<tr class=\"line", i + 1))
        for (const std::string start : {"<tr class=\"line1\"><td><a href=\"../leagues",
                                         "<tr class=\"line2\"><td><a href=\"../leagues"})
            lines += page.compare(i, start.size(), start) == 0;
    EXPECT_EQ(lines, 14u) << "27 links, two to a line";
}

// The draft pool entries keep their places, and link the pool's page only
// when its writer makes one: an empty pool writes none, so its entry links
// nowhere instead of at a file no run writes.
TEST(ReportLeague, HomePageLinksTheDraftPoolOnlyWhenItHasAPage)
{
    auto kit = small_report_league();
    ASSERT_TRUE(kit);
    DATABASE* database = kit->database;
    LEAGUE* league = kit->league;
    // Nobody may be eligible at the start, so that both pools are empty until a case below puts
    // one player in.
    for (int32_t i = 0; i < database->players.count; ++i)
        if (auto* player = static_cast<PLAYER*>(database->players.get(i)))
            player->draft_eligible = 0;
    // Takes the first player who is not deleted, retired or hidden and whose position is not 1,
    // the pitcher's. Making him eligible fills the batters' pool and leaves the pitchers' pool
    // empty.
    PLAYER* batter = nullptr;
    for (int32_t i = 0; i < database->players.count && !batter; ++i) {
        auto* player = static_cast<PLAYER*>(database->players.get(i));
        if (player && !player->deleted && !player->retired && !player->hidden && player->position != 1)
            batter = player;
    }
    ASSERT_TRUE(batter);
    stub_report_tree_targets(kit->html(), *database);
    stub_league_pictures(kit->html(), *league);
    // The links are built anew on each call, so the answer follows the eligibility set by the
    // current case. The "(none)" for a missing title matches neither "#" nor a page address, so a
    // dropped entry fails the checks.
    auto pool_link = [&](const char* title) {
        for (const LINK_ENTRY& link : league_home_links(*league))
            if (link.title == title)
                return link.url;
        return std::string("(none)");
    };
    // Runs the pool page's own writer and turns its result into the link expected: an empty name
    // means no page and becomes "#". The name is copied into a std::string because the returned
    // KELM_STRING is gone after that statement.
    auto pool_page = [&](bool batters) {
        const std::string file = make_league_rookie_draft_pool_report(batters, league->league_id, 0).c_str();
        return file.empty() ? std::string("#") : "../leagues/" + file;
    };
    const struct {
        bool batter_eligible;
        const char* batters_link;
    } cases[] = {
        {false, "#"},
        {true, "../leagues/league_1_rookie_draft_pool_batter_report.html"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.batter_eligible);
        // Eligibility and draft league are set together in both directions, so each case describes
        // the player completely.
        batter->draft_eligible = c.batter_eligible;
        batter->draft_league_id = c.batter_eligible ? league->league_id : 0;
        EXPECT_EQ(pool_link("Rookie Draft Pool B."), c.batters_link);
        EXPECT_EQ(pool_link("Rookie Draft Pool B."), pool_page(true));
        // Only a batter is ever made eligible, so the pitchers' entry links "#" in both cases.
        EXPECT_EQ(pool_link("Rookie Draft Pool P."), "#");
        EXPECT_EQ(pool_link("Rookie Draft Pool P."), pool_page(false));
        const std::vector<LINK_ENTRY> links = league_home_links(*league);
        // Guards the fixed indexes below, the highest being 13. Their titles must be the same in
        // both cases, which shows that an empty pool changes an entry's address and not its place.
        ASSERT_GE(links.size(), 14u);
        EXPECT_EQ(links[11].title, "Rookie Draft Pool B.");
        EXPECT_EQ(links[13].title, "Rookie Draft Pool P.");
        make_league_home_page(league->league_id);
        const std::string page = read_report_page(kit->html() / "leagues" / "league_1_home.html");
        EXPECT_NE(page.find(std::string("<a href=\"") + c.batters_link + "\">Rookie Draft Pool B.</a>"),
                  std::string::npos);
        EXPECT_EQ(page.find("_rookie_draft_pool_pitcher_report"), std::string::npos);
    }
}

}  // namespace
