/*
 * Writes team 2's fielding page for a small test league, reads it back from disk and compares it
 * with totals worked out afresh from the players. The page is cut into one table per position by
 * its title, and the links in each table are matched to the season's players. The same test then
 * forces a failed write and asks for an unknown team. A second test checks position names and zone
 * rating texts without a page.
 */
#include "reports/team/team_fielding_page.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "model/player/player.h"
#include "platform/file_size_limit_test_support.h"
#include "platform/message_boxes.h"
#include "reports/team/team_stats_pages.h"
#include "reports/testing/report_test_kit.h"

namespace {

namespace fs = std::filesystem;

// Indexed by position - 1, so block() takes positions 1 to 9 and nothing else.
const char* const TITLES[] = {"Pitcher",   "Catcher",    "First Base",   "Second Base", "Third Base",
                              "Shortstop", "Left Field", "Center Field", "Right Field"};

std::string block(const std::string& page, int32_t position)
{
    // The angle bracket ties the match to the end of the title's text, where the next tag begins.
    const size_t title = page.find(std::string("Fielding, ") + TITLES[position - 1] + "<");
    if (title == std::string::npos)
        return "";
    // The title stands inside its table, so the search runs backwards from it to the nearest
    // opening tag.
    const size_t from = page.rfind("<table", title);
    const size_t to = page.find("</table>", title) + 8;
    return page.substr(from, to == std::string::npos ? std::string::npos : to - from);
}

// The player files linked in the block, in order.
std::vector<std::string> linked_players(const std::string& part)
{
    std::vector<std::string> files;
    const std::string mark = "href=\"../players/";
    // Going on from at + 1 steps past the match just taken; from at itself the loop would find the
    // same link for ever.
    for (size_t at = part.find(mark); at != std::string::npos; at = part.find(mark, at + 1)) {
        const size_t start = at + mark.size();
        // The name runs from behind the mark to the closing quote, so it has no path and compares
        // directly with make_html_file_name().
        files.push_back(part.substr(start, part.find('"', start) - start));
    }
    return files;
}

// Nine blocks in the page's order, each with its data header (the catchers'
// wider), its column heads and footer; each lists exactly the season's
// players with games there, most games first; a man of several positions is
// in each of their tables; names are escaped.
TEST(TeamFieldingPage, BlocksListTheSeasonsFieldersByGames)
{
    auto kit = small_report_league();
    ASSERT_TRUE(kit);
    stub_report_tree_targets(kit->html(), *kit->database);
    stub_league_pictures(kit->html(), *kit->league);
    KELM_STRING name;
    bool written = false;
    make_team_fielding_stats_report(&name, 2, &written);
    EXPECT_STREQ(name.c_str(), "team_2_fielding_stats.html");
    ASSERT_TRUE(written);
    const fs::path file = kit->html() / "teams" / name.c_str();
    stub_page_images(file);
    EXPECT_TRUE(check_report_page(file));
    const std::string page = read_report_page(file);
    for (const char* raw : {"Q<uill", "T&esh", "Van\"tor", "An&sel", "Bro\"dy", "Cur<tis"})
        EXPECT_EQ(page.find(raw), std::string::npos) << raw;
    EXPECT_EQ(page.find("Designated Hitter"), std::string::npos);

    const std::vector<PLAYER*> season = team_season_players(2);
    size_t at = 0;
    size_t several = 0;
    // Runs parallel to season: entry i counts the tables in which player i is expected.
    std::vector<int> tables_of(season.size(), 0);
    for (int32_t position = 1; position <= 9; ++position) {
        const std::string part = block(page, position);
        ASSERT_FALSE(part.empty()) << position;
        const size_t here = page.find(part);
        EXPECT_GT(here, at) << position;
        at = here;
        EXPECT_NE(part.find(position == 2 ? "colspan=\"16\"" : "colspan=\"11\""), std::string::npos) << position;
        EXPECT_EQ(part.find("<th>PB</th>") != std::string::npos, position == 2) << position;
        EXPECT_NE(part.find("</table>"), std::string::npos) << position;
        std::vector<std::string> expected;
        for (size_t i = 0; i < season.size(); ++i) {
            // A player's totals hold one calculation at a time, so they are worked out again for
            // each position before g is read.
            season[i]->calc_fielding_stats(0, 0, 2, position, -1);
            if (season[i]->fielding_totals.g > 0) {
                expected.push_back(season[i]->make_html_file_name().c_str());
                ++tables_of[i];
            }
        }
        const std::vector<std::string> listed = linked_players(part);
        EXPECT_EQ(listed.size(), expected.size()) << position;
        // 2^30 is above any real number of games, so the first player passes; after him equal
        // games are accepted, more games are not.
        int32_t previous = 1 << 30;
        for (const std::string& listed_file : listed) {
            const PLAYER* player = nullptr;
            for (const PLAYER* p : season)
                if (listed_file == p->make_html_file_name().c_str())
                    player = p;
            ASSERT_TRUE(player) << listed_file;
            const_cast<PLAYER*>(player)->calc_fielding_stats(0, 0, 2, position, -1);
            EXPECT_LE(player->fielding_totals.g, previous) << position << " " << listed_file;
            previous = player->fielding_totals.g;
        }
    }
    // Without a player in two tables the league would not exercise that case at all, so the test
    // insists on one.
    for (int count : tables_of)
        several += count > 1;
    EXPECT_GT(several, 0u) << "somebody played two positions";

    // The page does not fit into a limit of 64. The flag starts as true, so a result of 0 shows
    // that the report itself cleared it.
    const int result = run_with_file_size_limit(64, [&] {
        bool whole = true;
        make_team_fielding_stats_report(nullptr, 2, &whole);
        return whole ? 1 : 0;
    });
    EXPECT_EQ(result, 0) << "a failed write is reported";

    int boxes = 0;
    // A static can be used in a lambda without being captured, which lets the provider below reach
    // the counter.
    static int* shown = &boxes;
    set_message_box_answer_provider([](const char*, const char* text) {
        if (std::string(text) == "Wrong Team ID in team report!")
            ++*shown;
        return int(MESSAGE_BOX_ANSWER_OK);
    });
    // written is still true from the first page, so the check after this call proves that it was
    // reset.
    make_team_fielding_stats_report(&name, 99, &written);
    EXPECT_FALSE(written);
    EXPECT_FALSE(fs::exists(kit->html() / "teams" / "team_99_fielding_stats.html"));
    EXPECT_EQ(boxes, 1);
    // The counter is a local of this test, so the provider that points to it must be replaced
    // before the test ends.
    set_message_box_answer_provider([](const char*, const char*) { return int(MESSAGE_BOX_ANSWER_OK); });
}

TEST(TeamFieldingPage, TokenNamesAndZoneRatings)
{
    // These names are spelt differently from the page titles: an underscore in First_Base, one
    // word for Leftfield. 0 and 15 lie outside the named positions and give a dash.
    const struct {
        int32_t position;
        const char* name;
    } names[] = {{1, "Pitcher"},     {3, "First_Base"},        {7, "Leftfield"},  {9, "Rightfield"},
                 {10, "Designated Hitter"}, {12, "Reliever"}, {14, "All Batters"}, {0, "-"}, {15, "-"}};
    for (const auto& c : names)
        EXPECT_STREQ(position_token_name(c.position), c.name) << c.position;
    // The sign follows the value before rounding: 0.04 prints as +0.0, while an exact 0 has no
    // sign.
    const struct {
        double zr;
        const char* text;
    } ratings[] = {{2.0, "+2.0"}, {0.04, "+0.0"}, {0.0, "0.0"}, {-1.5, "-1.5"}};
    for (const auto& c : ratings)
        EXPECT_EQ(fielding_zone_rating_text(c.zr), c.text) << c.zr;
}

}  // namespace
