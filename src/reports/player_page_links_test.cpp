#include "reports/player_page_links.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct RUN {
    explicit RUN(const PLAYER_PAGES_IN_RUN* pages) { set_player_pages_in_run(pages); }
    ~RUN() { set_player_pages_in_run(nullptr); }
    RUN(const RUN&) = delete;
    RUN& operator=(const RUN&) = delete;
};

// Within a run only an anchor around a name alone, of a player whose page
// the run does not write, is taken apart; anything else stays as written.
TEST(PlayerPageLinks, OnlyAnchorsOfPlayersWithoutPagesLoseTheirLink)
{
    PLAYER_PAGES_IN_RUN pages;
    pages.add(12);
    pages.add(0);   // no player's id: ignored
    pages.add(-4);
    const struct {
        const char* html;
        const char* shown;
    } cases[] = {
        {"<a href=\"../players/player_12.html\">Kept Name</a> retires.",
         "<a href=\"../players/player_12.html\">Kept Name</a> retires."},
        {"SS <a href=\"../players/player_7.html\">Gone &amp; Name</a> retires.", "SS Gone &amp; Name retires."},
        {"<a href=\"../players/player_7.html\">A</a>, <a href=\"../players/player_12.html\">B</a> and "
         "<a href=\"../players/player_8.html\">C</a>",
         "A, <a href=\"../players/player_12.html\">B</a> and C"},
        // Not the plain anchor of a name: left alone.
        {"<a href=\"../players/player_7.html\"><b>Bold</b></a>", "<a href=\"../players/player_7.html\"><b>Bold</b></a>"},
        {"<a href=\"../players/player_.html\">No id</a>", "<a href=\"../players/player_.html\">No id</a>"},
        {"<a href=\"../players/player_7.htm\">Odd</a>", "<a href=\"../players/player_7.htm\">Odd</a>"},
        {"<a href=\"../players/player_7.html\">Never closed", "<a href=\"../players/player_7.html\">Never closed"},
        {"<a href=\"../players/player_99999999999.html\">Too long</a>",
         "<a href=\"../players/player_99999999999.html\">Too long</a>"},
        {"<a href=\"../teams/team_7.html\">A club</a>", "<a href=\"../teams/team_7.html\">A club</a>"},
    };
    {
        const RUN run(&pages);
        EXPECT_TRUE(is_player_page_written(12));
        EXPECT_FALSE(is_player_page_written(7));
        EXPECT_FALSE(is_player_page_written(0));
        for (const auto& c : cases)
            EXPECT_EQ(unlink_unwritten_player_pages(c.html), c.shown) << c.html;
    }
    // Outside a run every page is made when it is opened.
    EXPECT_TRUE(is_player_page_written(7));
    for (const auto& c : cases)
        EXPECT_EQ(unlink_unwritten_player_pages(c.html), c.html);
}

}  // namespace
