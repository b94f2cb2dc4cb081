/*
 * Checks the ranking of team strengths on its own, then the two league pages that show such
 * places. The page test first changes a small league from the test kit (ages, one club's level,
 * two clubs' catchers), then writes each page and reads it back to count table cells. Both pages
 * are made from the same changed league, so the edits have to come before the first page. A write
 * cut short and an unknown league close the test.
 */
#include "reports/league_positional_strength_pages.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "model/league/league.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "platform/file_size_limit_test_support.h"
#include "platform/ptrarray.h"
#include "reports/testing/report_test_kit.h"

namespace {

namespace fs = std::filesystem;

TEST(PositionalStrengthPlaces, TiesShareTheEarlierPlace)
{
    // Team 3 and team 2 level at 8: the higher id first, the second tied.
    const std::vector<POSITIONAL_PLACE> places = rank_positional_strengths({10, 8, 8, 5, 0}, {1, 2, 3, 4, 5});
    // Sorted order is team 1, 3, 2, 4, 5. Team 2 stands third but takes place 2 from team 3; team
    // 4 keeps its own position, so place 3 goes to nobody. The expected rows follow the input
    // order, which puts the tied row ahead of the one it is tied to.
    ASSERT_EQ(places.size(), 5u);
    const struct {
        int32_t place;
        bool tied, tied_next;
    } expected[] = {{1, false, false}, {2, true, false}, {2, false, true}, {4, false, false}, {5, false, false}};
    for (size_t i = 0; i < places.size(); ++i) {
        EXPECT_EQ(places[i].place, expected[i].place) << i;
        EXPECT_EQ(places[i].tied, expected[i].tied) << i;
        EXPECT_EQ(places[i].tied_next, expected[i].tied_next) << i;
    }
    // The order is 9, 8, 7: place 1 passes from 9 to 8 and on to 7, so a tie runs through a whole
    // chain and just its first team is not tied.
    const std::vector<POSITIONAL_PLACE> all_level = rank_positional_strengths({0, 0, 0}, {7, 9, 8});
    EXPECT_EQ(all_level[1].place, 1);
    EXPECT_FALSE(all_level[1].tied);
    EXPECT_EQ(all_level[2].place, 1);
    EXPECT_TRUE(all_level[2].tied);
    EXPECT_EQ(all_level[0].place, 1);
    EXPECT_TRUE(all_level[0].tied);
    EXPECT_TRUE(rank_positional_strengths({}, {}).empty());
}

TEST(ReportLeague, PositionalStrengthPages)
{
    auto kit = small_report_league();
    ASSERT_TRUE(kit);
    stub_report_tree_targets(kit->html(), *kit->database);
    stub_league_pictures(kit->html(), *kit->league);
    for (int32_t i = 0; i < kit->database->players.count; ++i) {
        auto* p = static_cast<PLAYER*>(kit->database->players.get(i));
        // One age for everybody, so age cannot set one player apart from another.
        p->age = 22;
    }
    PTRARRAY list;
    kit->league->get_teams(&list, true);
    TEAM* minor = nullptr;
    for (int32_t i = 0; i < list.count && !minor; ++i)
        if (static_cast<TEAM*>(list.get(i))->name.equals("Fenwick"))
            minor = static_cast<TEAM*>(list.get(i));
    ASSERT_TRUE(minor);
    // This level is what the page spells out as " (Triple A)"; the count of one below shows that
    // no other club carries the mark.
    minor->level = 2;
    // Two clubs without a catcher share the last place at C.
    std::vector<TEAM*> catcherless = {static_cast<TEAM*>(list.get(0)), static_cast<TEAM*>(list.get(1))};
    for (TEAM* team : catcherless) {
        team->build_organization_list();
        for (int32_t i = 0; i < team->player_list.count; ++i) {
            auto* p = static_cast<PLAYER*>(team->player_list.get(i));
            if (p->position == 2)
                p->position = 3;
        }
    }

    bool written = false;
    KELM_STRING name = make_league_positional_strength_overview_teams(1, &written);
    EXPECT_STREQ(name.c_str(), "league_1_positional_strength_overview_teams.html");
    ASSERT_TRUE(written);
    fs::path file = kit->html() / "leagues" / name.c_str();
    stub_page_images(file);
    EXPECT_TRUE(check_report_page(file));
    std::string page = read_report_page(file);
    EXPECT_EQ(count_in_page(page, " (Triple A)"), 1u);
    EXPECT_NE(page.find("Fenwick O&amp;wls (Triple A)"), std::string::npos) << "the minor-league club";
    EXPECT_EQ(count_in_page(page, "<td>Catchers</td>"), size_t(SMALL_REPORT_LEAGUE::TEAMS));
    EXPECT_EQ(count_in_page(page, "<td>Designated Hitters</td>"), 0u);
    // By teams only the later of the two level clubs is "Tied for".
    EXPECT_EQ(count_in_page(page, "<td>Catchers</td><td><a href=\"#\"></a></td><td>Tied for 5th</td>"), 1u);
    // Four clubs stand ahead, so the level pair sits at positions 5 and 6 and both carry place 5.
    EXPECT_EQ(count_in_page(page, "<td>Catchers</td><td><a href=\"#\"></a></td><td>5th</td>"), 1u);
    EXPECT_NE(page.find("Ash &amp; Vale"), std::string::npos);
    EXPECT_EQ(page.find("Ash & Vale"), std::string::npos);

    name = make_league_positional_strength_overview_positions(1, &written);
    EXPECT_STREQ(name.c_str(), "league_1_positional_strength_overview_positions.html");
    ASSERT_TRUE(written);
    file = kit->html() / "leagues" / name.c_str();
    EXPECT_TRUE(check_report_page(file));
    page = read_report_page(file);
    EXPECT_EQ(count_in_page(page, "<h3>"), 11u);
    // By positions both level clubs carry it.
    const size_t catchers = page.find("<h3>Catchers</h3>");
    ASSERT_NE(catchers, std::string::npos);
    // Cut at the next heading, so that ties at other positions cannot add to the count.
    const std::string section = page.substr(catchers, page.find("<h3>", catchers + 1) - catchers);
    EXPECT_EQ(count_in_page(section, "<a href=\"#\"></a></td><td>Tied for 5th</td><td><a href="), 2u);

    const int result = run_with_file_size_limit(64, [&] {
        bool whole = true;
        // Starts true: the result is 0 only if the call itself clears it.
        make_league_positional_strength_overview_positions(1, &whole);
        return whole ? 1 : 0;
    });
    EXPECT_EQ(result, 0) << "a failed write is reported";
    // written is still true from the positions page, so this also shows that an unknown league
    // resets it.
    make_league_positional_strength_overview_teams(999, &written);
    EXPECT_FALSE(written);
}

}  // namespace
