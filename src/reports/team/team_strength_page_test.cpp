#include "reports/team/team_strength_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "model/player/player.h"
#include "model/team/team.h"
#include "platform/message_boxes.h"
#include "reports/league_positional_strength_pages.h"
#include "reports/team/team_stats_pages.h"
#include "reports/testing/report_test_kit.h"

namespace {

namespace fs = std::filesystem;

// Equal strengths for teams 4, 9 and 12: the highest id reads "1st", the
// others "Tied for 1st", the next team "4th".
TEST(TeamStrengthPage, TiedRanks)
{
    const std::vector<int32_t> ids = {4, 9, 12, 2, 7};
    const std::vector<double> strengths = {50.0, 50.0, 50.0, 30.0, 30.0};
    const std::vector<POSITIONAL_PLACE> places = rank_positional_strengths(strengths, ids);
    const char* const expected[] = {"Tied for 1st", "Tied for 1st", "1st", "Tied for 4th", "4th"};
    for (size_t i = 0; i < ids.size(); ++i)
        EXPECT_EQ(strength_rank_text(places[i].place, places[i].tied), expected[i]) << ids[i];
}

std::vector<std::string> lines_of(const std::string& page)
{
    std::vector<std::string> found;
    for (size_t at = page.find("<tr class=\""); at != std::string::npos; at = page.find("<tr class=\"", at + 1))
        found.push_back(page.substr(at, page.find("</tr>", at) - at));
    return found;
}

// The n-th cell (0-based) of a line.
std::string cell(const std::string& line, int n)
{
    size_t at = 0;
    for (int i = 0; i <= n; ++i)
        at = line.find("<td>", at) + 4;
    return line.substr(at, line.find("</td>", at) - at);
}

// Eleven lines, catchers first and closers last, "g" on every other; the
// ranks of the six clubs' pages at each position and in each mode form one
// ranking (each group of equals one plain rank, the rest "Tied for");
// a position nobody plays links nowhere and is still ranked.
TEST(TeamStrengthPage, LinesAndRanksAcrossTheLeague)
{
    auto kit = small_report_league();
    ASSERT_TRUE(kit);
    stub_report_tree_targets(kit->html(), *kit->database);
    stub_league_pictures(kit->html(), *kit->league);
    TEAM* first = kit->database->get_team(1);
    first->build_organization_list(false);
    for (int32_t i = 0; i < first->player_list.count; ++i) {
        auto* p = static_cast<PLAYER*>(first->player_list.get(i));
        if (p->position == 2)
            p->position = 3;
    }
    std::map<std::pair<int, int>, std::vector<std::string>> ranks;  // (line, mode) -> the clubs' texts
    for (int32_t id = 1; id <= SMALL_REPORT_LEAGUE::TEAMS; ++id) {
        KELM_STRING name;
        bool written = false;
        make_team_positional_strength_overview(&name, id, &written);
        ASSERT_TRUE(written) << id;
        EXPECT_EQ(std::string(name.c_str()), "team_" + std::to_string(id) + "_positional_strength_overview.html");
        const fs::path file = kit->html() / "teams" / name.c_str();
        stub_page_images(file);
        EXPECT_TRUE(check_report_page(file)) << id;
        const std::string page = read_report_page(file);
        for (const char* raw : {"Q<uill", "T&esh", "Van\"tor", "An&sel", "Bro\"dy", "Cur<tis"})
            EXPECT_EQ(page.find(raw), std::string::npos) << raw;
        const std::vector<std::string> lines = lines_of(page);
        ASSERT_EQ(lines.size(), 11u);
        EXPECT_EQ(cell(lines[0], 0), "Catchers");
        EXPECT_EQ(cell(lines[8], 0), "Starting Pitchers");
        EXPECT_EQ(cell(lines[10], 0), "Closers");
        for (size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].rfind(i % 2 == 0 ? "<tr class=\"g\">" : "<tr class=\"\">", 0), 0u) << i;
            for (int mode = 0; mode < 3; ++mode)
                ranks[{int(i), mode}].push_back(cell(lines[i], mode == 0 ? 2 : mode + 3));
        }
        if (id == 1) {
            EXPECT_EQ(cell(lines[0], 1), "<a href=\"#\"></a>") << "no catcher";
        }
    }
    for (const auto& [key, texts] : ranks) {
        std::map<int, std::pair<int, int>> groups;  // rank -> (plain, tied)
        for (const std::string& text : texts) {
            const bool tied = text.rfind("Tied for ", 0) == 0;
            const int rank = std::stoi(tied ? text.substr(9) : text);
            (tied ? groups[rank].second : groups[rank].first)++;
        }
        int next = 1;
        for (const auto& [rank, count] : groups) {
            EXPECT_EQ(rank, next) << key.first << " " << key.second;
            EXPECT_EQ(count.first, 1) << key.first << " " << key.second;
            next += count.first + count.second;
        }
        EXPECT_EQ(next, SMALL_REPORT_LEAGUE::TEAMS + 1);
    }

    int boxes = 0;
    static int* shown = &boxes;
    set_message_box_answer_provider([](const char*, const char* text) {
        if (std::string(text) == "Wrong Team ID in team report!")
            ++*shown;
        return int(MESSAGE_BOX_ANSWER_OK);
    });
    bool written = true;
    make_team_positional_strength_overview(nullptr, 0, &written);
    EXPECT_FALSE(written);
    EXPECT_EQ(boxes, 1);
    set_message_box_answer_provider([](const char*, const char*) { return int(MESSAGE_BOX_ANSWER_OK); });
}

// While the report set holds its team pools the league is valued once for
// all its clubs' pages: the pages read as they do when each values it
// afresh, and a new run values it again.
TEST(TeamStrengthPage, OneValuationPerRunReadsTheSame)
{
    auto kit = small_report_league();
    ASSERT_TRUE(kit);
    stub_report_tree_targets(kit->html(), *kit->database);
    auto pages = [&] {
        std::vector<std::string> texts;
        for (int32_t id = 1; id <= SMALL_REPORT_LEAGUE::TEAMS; ++id) {
            KELM_STRING name;
            make_team_positional_strength_overview(&name, id, nullptr);
            texts.push_back(read_report_page(kit->html() / "teams" / name.c_str()));
        }
        return texts;
    };
    const std::vector<std::string> alone = pages();
    {
        const TEAM_PLAYER_POOLS pools;
        EXPECT_EQ(pages(), alone);
    }
    // A new run sees a catcher gone from the first club.
    TEAM* first = kit->database->get_team(1);
    first->build_organization_list(false);
    for (int32_t i = 0; i < first->player_list.count; ++i) {
        auto* p = static_cast<PLAYER*>(first->player_list.get(i));
        if (p->position == 2)
            p->position = 3;
    }
    const TEAM_PLAYER_POOLS pools;
    const std::vector<std::string> after = pages();
    EXPECT_NE(after[0], alone[0]);
    EXPECT_NE(after[0].find("<a href=\"#\"></a>"), std::string::npos);
}

}  // namespace
