#include "reports/team/team_stats_pages.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "model/player/person_order.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "platform/file_size_limit_test_support.h"
#include "platform/link_markup.h"
#include "platform/message_boxes.h"
#include "platform/ptrarray.h"
#include "reports/testing/report_test_kit.h"

namespace {

namespace fs = std::filesystem;

using MAKE = void (*)(KELM_STRING*, int32_t, int32_t, int32_t, bool*);

std::string g_boxes;

struct PAGE_KIND {
    const char* name;
    MAKE make;
    int32_t sets;
    int32_t splits;
};

const PAGE_KIND BATTING{"batting", make_team_batting_stats_report, 2, 74};
const PAGE_KIND PITCHING{"pitching", make_team_pitching_stats_report, 4, 32};

struct SHOWN {
    std::string file;
    std::string page;
    bool written = false;
};

SHOWN show(const SMALL_REPORT_LEAGUE& kit, const PAGE_KIND& kind, int32_t team_id, int32_t set, int32_t split)
{
    KELM_STRING name;
    SHOWN shown;
    kind.make(&name, team_id, set, split, &shown.written);
    shown.file = name.c_str();
    if (shown.written)
        shown.page = read_report_page(kit.html() / "teams" / shown.file);
    return shown;
}

size_t table_lines(const std::string& page)
{
    return count_in_page(page, "<tr class=\"line");
}

// The link of each listed player, in the page's order.
std::vector<std::string> listed_files(const std::string& page)
{
    std::vector<std::string> files;
    const std::string mark = "<td><a href=\"../players/";
    for (size_t at = page.find(mark); at != std::string::npos; at = page.find(mark, at + 1)) {
        const size_t from = at + mark.size();
        files.push_back(page.substr(from, page.find('"', from) - from));
    }
    return files;
}

std::string file_of(const PLAYER* player)
{
    return player->make_html_file_name().c_str();
}

// Every club's pages of every set the page offers pass the page check,
// names escaped; the set and split selectors offer two or four sets and
// 74 or 32 splits, the chosen ones marked, the URLs holding TOKEN.
TEST(TeamStatsPages, EverySetOfEveryClubIsWhole)
{
    auto kit = small_report_league();
    ASSERT_TRUE(kit);
    stub_report_tree_targets(kit->html(), *kit->database);
    stub_league_pictures(kit->html(), *kit->league);
    stub_team_logos(kit->html(), *kit->database, 40);
    for (const PAGE_KIND* kind : {&BATTING, &PITCHING}) {
        for (int32_t id = 1; id <= SMALL_REPORT_LEAGUE::TEAMS; ++id) {
            for (int32_t set = 0; set < kind->sets; ++set) {
                for (int32_t split : {1, 2, 25, kind->splits}) {
                    const SHOWN shown = show(*kit, *kind, id, set, split);
                    const std::string expected = "team_" + std::to_string(id) + "_" + kind->name + "_stats_" +
                                                 std::to_string(set) + "_" + std::to_string(split) + ".html";
                    ASSERT_EQ(shown.file, expected);
                    ASSERT_TRUE(shown.written) << expected;
                    const fs::path file = kit->html() / "teams" / shown.file;
                    stub_page_images(file);
                    EXPECT_TRUE(check_report_page(file)) << expected;
                    for (const char* raw : {"Q<uill", "T&esh", "Van\"tor", "An&sel", "Bro\"dy", "Cur<tis"})
                        EXPECT_EQ(shown.page.find(raw), std::string::npos) << raw;
                    EXPECT_EQ(count_in_page(shown.page, "<option"), size_t(kind->sets + kind->splits));
                    EXPECT_EQ(count_in_page(shown.page, "selected=\"1\""), 2u);
                    EXPECT_NE(shown.page.find("<option value=\"" + std::to_string(set) + "\" selected=\"1\">"),
                              std::string::npos);
                    EXPECT_NE(shown.page.find("<option value=\"" + std::to_string(split) + "\" selected=\"1\">"),
                              std::string::npos);
                    const std::string stem = std::string("'../teams/team_") + std::to_string(id) + "_" +
                                             kind->name + "_stats_";
                    EXPECT_NE(shown.page.find(stem + "TOKEN_" + std::to_string(split) + ".html'"),
                              std::string::npos);
                    EXPECT_NE(shown.page.find(stem + std::to_string(set) + "_TOKEN.html'"), std::string::npos);
                }
            }
        }
    }
    // The overall batting page of a club that played lists its batters.
    const SHOWN overall = show(*kit, BATTING, 1, 0, 1);
    EXPECT_GT(table_lines(overall.page), 9u);
    EXPECT_NE(overall.page.find("Basic Batting Stats Report - Split: Overall"), std::string::npos);
    EXPECT_NE(overall.page.find("BASIC BATTING STATS REPORT - SPLIT: OVERALL"), std::string::npos);
    const SHOWN expanded = show(*kit, PITCHING, 1, 2, 1);
    EXPECT_NE(expanded.page.find("<th>FIP</th>"), std::string::npos) << "the expanded 2 columns";
    EXPECT_GT(table_lines(expanded.page), 0u) << "the pitchers who pitched";

    // A failed write is reported, never taken as written.
    const int result = run_with_file_size_limit(64, [&] {
        bool whole = true;
        make_team_pitching_stats_report(nullptr, 1, 0, 1, &whole);
        return whole ? 1 : 0;
    });
    EXPECT_EQ(result, 0);
}

// Split 0 is written under its own name with the overall statistics, split
// 1 selected; a split the page does not define lists nobody; a set outside
// the four names the error and takes the batting page's expanded and the
// pitching page's basic columns.
TEST(TeamStatsPages, SplitsAndSetsOutsideTheLists)
{
    auto kit = small_report_league();
    ASSERT_TRUE(kit);
    const SHOWN zero = show(*kit, BATTING, 2, 0, 0);
    ASSERT_TRUE(zero.written);
    EXPECT_EQ(zero.file, "team_2_batting_stats_0_0.html");
    EXPECT_NE(zero.page.find("<title>Basic Batting Stats Report - Split: Overall</title>"), std::string::npos);
    EXPECT_NE(zero.page.find("<option value=\"1\" selected=\"1\">Overall</option>"), std::string::npos);
    EXPECT_NE(zero.page.find("_batting_stats_TOKEN_1.html'"), std::string::npos);
    EXPECT_EQ(table_lines(zero.page), table_lines(show(*kit, BATTING, 2, 0, 1).page));
    EXPECT_GT(table_lines(zero.page), 0u);

    const SHOWN last = show(*kit, BATTING, 2, 1, 74);
    EXPECT_TRUE(last.written);
    EXPECT_NE(last.page.find("Expanded Batting Stats Report - Split: Batting 9th"), std::string::npos);
    const SHOWN beyond = show(*kit, BATTING, 2, 1, 75);
    ASSERT_TRUE(beyond.written);
    EXPECT_NE(beyond.page.find("Split: Overall"), std::string::npos);
    EXPECT_NE(beyond.page.find("<th>TPA</th>"), std::string::npos) << "the column header stays";
    EXPECT_EQ(table_lines(beyond.page), 0u);
    EXPECT_EQ(count_in_page(beyond.page, "selected=\"1\""), 1u) << "no split of the list is chosen";
    const SHOWN far = show(*kit, PITCHING, 2, 3, 40000);
    ASSERT_TRUE(far.written);
    EXPECT_EQ(far.file, "team_2_pitching_stats_3_40000.html");
    EXPECT_EQ(table_lines(far.page), 0u);

    const SHOWN odd_batting = show(*kit, BATTING, 2, 7, 1);
    EXPECT_NE(odd_batting.page.find("#ERROR - No text found for set! Batting Stats Report - Split: Overall"),
              std::string::npos);
    EXPECT_NE(odd_batting.page.find("<th>TPA</th>"), std::string::npos);
    const SHOWN odd_pitching = show(*kit, PITCHING, 2, 7, 1);
    EXPECT_NE(odd_pitching.page.find("<th>ERA</th>"), std::string::npos);
    EXPECT_EQ(odd_pitching.page.find("<th>FIP</th>"), std::string::npos);
    EXPECT_EQ(count_in_page(odd_pitching.page, "selected=\"1\""), 1u) << "no set of the list is chosen";
}

// A wrong id: the box, no file, the name still the one asked for.
TEST(TeamStatsPages, WrongTeamIdShowsTheBox)
{
    auto kit = small_report_league();
    ASSERT_TRUE(kit);
    g_boxes.clear();
    set_message_box_answer_provider([](const char*, const char* text) {
        g_boxes += std::string(text ? text : "") + "\n";
        return int(MESSAGE_BOX_ANSWER_OK);
    });
    for (int32_t id : {0, SMALL_REPORT_LEAGUE::TEAMS + 50}) {
        const SHOWN batting = show(*kit, BATTING, id, 1, 0);
        EXPECT_FALSE(batting.written);
        EXPECT_EQ(batting.file, "team_" + std::to_string(id) + "_batting_stats_1_0.html");
        EXPECT_FALSE(fs::exists(kit->html() / "teams" / batting.file));
        EXPECT_FALSE(show(*kit, PITCHING, id, 3, 32).written);
    }
    set_message_box_answer_provider([](const char*, const char*) { return int(MESSAGE_BOX_ANSWER_OK); });
    EXPECT_EQ(count_in_page(g_boxes, "Wrong Team ID in team report!\n"), 4u);
}

// Batters by at-bats, equal ones by name A to Z; pitchers by ERA, equal ones
// by name Z to A. A player without a game and a plate appearance (pitching:
// a game, an at-bat or a batter faced) is left out and the LINE alternation
// goes on past him.
TEST(TeamStatsPages, OrderAndLinesShown)
{
    auto kit = small_report_league();
    ASSERT_TRUE(kit);
    TEAM* team = kit->database->get_team(1);
    std::vector<PLAYER*> batters, pitchers;
    PTRARRAY& active = kit->database->active_players;
    for (int32_t i = 0; i < active.count; ++i) {
        auto* player = static_cast<PLAYER*>(active.get(i));
        if (!player || !player->played_for_team_in_year(0, team->team_id))
            continue;
        player->calc_batting_stats(0, 0, team->team_id, 1, -1);
        if (player->position != 1 && player->batting_totals.ab > 0 && batters.size() < 3)
            batters.push_back(player);
        player->calc_pitching_stats(0, 0, team->team_id, 1, -1);
        if (player->position == 1 && player->pitching_totals.bf > 0 && player->pitching_totals.ip > 0 &&
            pitchers.size() < 3)
            pitchers.push_back(player);
    }
    ASSERT_EQ(batters.size(), 3u);
    ASSERT_EQ(pitchers.size(), 3u);

    // Equal at-bats for the first two, the third one more; his season
    // lines of the split carry the figures.
    auto set_batting = [&](PLAYER* player, int32_t ab, int32_t games) {
        for (int32_t i = 0; i < player->batting_lines.count; ++i) {
            auto* line = static_cast<BASIC_BATTING_STATS*>(player->batting_lines.get(i));
            if (line->team_id == team->team_id && line->split_id == 1 && line->year == kit->league->season_year) {
                line->ab = ab;
                line->g = games;
                line->pa = games ? ab + 1 : 0;
                ab = games = 0;  // one line carries the season
            }
        }
    };
    set_batting(batters[0], 500, 100);
    set_batting(batters[1], 500, 100);
    set_batting(batters[2], 501, 100);
    auto set_pitching = [&](PLAYER* player, int32_t er) {
        int32_t ip = 90;
        for (int32_t i = 0; i < player->pitching_lines.count; ++i) {
            auto* line = static_cast<BASIC_PITCHING_STATS*>(player->pitching_lines.get(i));
            if (line->team_id == team->team_id && (line->split_id == 1 || line->split_id == 0) &&
                line->year == kit->league->season_year) {
                line->ip = ip;
                line->ipf = 0;
                line->er = er;
                ip = er = 0;
            }
        }
    };
    // ERA 0.10 for the first two; the third at 0.00 goes first.
    set_pitching(pitchers[0], 1);
    set_pitching(pitchers[1], 1);
    set_pitching(pitchers[2], 0);

    // Only the chosen players, and one more who has played nothing.
    PTRARRAY saved;
    for (int32_t i = 0; i < active.count; ++i)
        saved.add(active.get(i));
    active.remove_all();
    for (PLAYER* player : batters)
        active.add(player);
    for (PLAYER* player : pitchers)
        active.add(player);

    const bool names_in_order = compare_persons_by_name_in_list(batters[0], batters[1], 0) < 0;
    const std::vector<std::string> batting_order = {
        file_of(batters[2]), file_of(names_in_order ? batters[0] : batters[1]),
        file_of(names_in_order ? batters[1] : batters[0])};
    const bool reversed_in_order = compare_persons_by_name_in_list(pitchers[0], pitchers[1], 1) < 0;
    const std::vector<std::string> pitching_order = {
        file_of(pitchers[2]), file_of(reversed_in_order ? pitchers[0] : pitchers[1]),
        file_of(reversed_in_order ? pitchers[1] : pitchers[0])};

    const SHOWN batting = show(*kit, BATTING, 1, 0, 1);
    const std::vector<std::string> listed = listed_files(batting.page);
    ASSERT_GE(listed.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(listed.begin(), listed.begin() + 3), batting_order);
    const SHOWN pitching = show(*kit, PITCHING, 1, 0, 1);
    const std::vector<std::string> pitched = listed_files(pitching.page);
    ASSERT_GE(pitched.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(pitched.begin(), pitched.begin() + 3), pitching_order);
    EXPECT_NE(pitching.page.find("<td>0.10</td>"), std::string::npos);
    EXPECT_NE(pitching.page.find("<td>90.0</td>"), std::string::npos);

    // The middle batter without games or plate appearances drops out; the
    // lines after him keep alternating from where they were.
    const size_t before = listed.size();
    set_batting(names_in_order ? batters[0] : batters[1], 0, 0);
    const SHOWN thinner = show(*kit, BATTING, 1, 0, 1);
    const std::vector<std::string> left = listed_files(thinner.page);
    EXPECT_EQ(left.size(), before - 1);
    EXPECT_EQ(left[0], batting_order[0]);
    EXPECT_EQ(left[1], batting_order[2]);
    EXPECT_LT(thinner.page.find("<tr class=\"line1\">"), thinner.page.find("<tr class=\"line2\">"));
    EXPECT_EQ(count_in_page(thinner.page, "<tr class=\"line1\">"), (left.size() + 1) / 2);

    active.remove_all();
    for (int32_t i = 0; i < saved.count; ++i)
        active.add(saved.get(i));
}

}  // namespace

// While a pool is held, every page of a club lists the players its first
// page worked out, the same as without one; once the outermost holder goes,
// the pages see the world as it now is.
TEST(TeamStatsPages, PlayerPoolsLastWhileHeld)
{
    auto kit = small_report_league();
    ASSERT_TRUE(kit);
    const SHOWN fresh = show(*kit, BATTING, 1, 0, 1);
    const std::vector<std::string> listed = listed_files(fresh.page);
    ASSERT_GE(listed.size(), 2u);
    PTRARRAY& active = kit->database->active_players;
    PTRARRAY saved;
    int32_t first = -1;
    for (int32_t i = 0; i < active.count; ++i) {
        saved.add(active.get(i));
        const auto* player = static_cast<const PLAYER*>(active.get(i));
        if (player && file_of(player) == listed[0])
            first = i;
    }
    ASSERT_GE(first, 0);
    {
        const TEAM_PLAYER_POOLS pools;
        EXPECT_EQ(show(*kit, BATTING, 1, 0, 1).page, fresh.page);
        {
            const TEAM_PLAYER_POOLS inner;
            active.remove_all();
            for (int32_t i = 0; i < saved.count; ++i)
                if (i != first)
                    active.add(saved.get(i));
            EXPECT_EQ(show(*kit, BATTING, 1, 0, 1).page, fresh.page) << "the pool of the first page";
        }
        EXPECT_EQ(listed_files(show(*kit, BATTING, 1, 0, 1).page), listed) << "the outer holder keeps it";
    }
    const std::vector<std::string> now = listed_files(show(*kit, BATTING, 1, 0, 1).page);
    EXPECT_EQ(now, std::vector<std::string>(listed.begin() + 1, listed.end()));
    active.remove_all();
    for (int32_t i = 0; i < saved.count; ++i)
        active.add(saved.get(i));
}
