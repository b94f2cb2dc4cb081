/*
 * Tests the readiness note as a plain function of numbers, then writes whole reports for a club
 * with two affiliates and for one with none. The page test sets up the affiliates by hand, reads
 * the HTML back and follows the line classes through each affiliate's block. It ends with a failed
 * write and a wrong team id.
 */
#include "reports/team/team_minor_system_report.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "model/player/player.h"
#include "model/team/team.h"
#include "platform/file_size_limit_test_support.h"
#include "platform/message_boxes.h"
#include "reports/testing/report_test_kit.h"

namespace {

namespace fs = std::filesystem;

TEST(TeamMinorSystemReport, ReadinessNotes)
{
    // Each row holds the inputs, the expected note and a reason that is printed when the row
    // fails. Most rows are at level 3, where 2 is one step up and 4 one step down.
    const struct {
        const char* why;
        int32_t suggested;
        bool uncertain;
        double performance;
        int32_t level;
        bool lowest;
        const char* note;
    } cases[] = {
        {"one level up, playing well", 2, false, 0.5, 3, false, "Ready for Triple A"},
        {"one level up, not playing well", 2, false, 0.0, 3, false, ""},
        {"two levels up: regardless", 1, false, -5.0, 3, false, "Ready for Major League Level"},
        {"uncertain", 2, true, 0.5, 3, false, "Possibly ready for Triple A"},
        {"own level, playing badly", 3, false, -7.0, 3, false, "Probably overmatched at Double A"},
        {"own level, nowhere lower to go", 3, false, -7.0, 3, true, ""},
        {"own level, just above the line", 3, false, -6.9, 3, false, ""},
        {"own level, uncertain", 3, true, -8.0, 3, false, "Not ready for Double A"},
        {"one level down, playing badly", 4, false, -2.5, 3, false, "Probably overmatched at Double A"},
        {"one level down, at the line", 4, false, -2.0, 3, false, ""},
        {"two levels down: regardless", 5, false, 3.0, 3, false, "Probably overmatched at Double A"},
        {"no league to judge by", 50, false, -10.0, 3, false, ""},
        {"no league, better than his level", 50, false, 10.0, 60, false, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(level_suggestion_text(c.suggested, c.uncertain, c.performance, c.level, c.lowest), c.note) << c.why;
}

// Cuts the page into table rows that carry a class, each from its opening tag up to but without
// the closing one. The search goes on one character past the last match, so no row is found twice.
std::vector<std::string> lines_of(const std::string& page)
{
    std::vector<std::string> found;
    for (size_t at = page.find("<tr class=\""); at != std::string::npos; at = page.find("<tr class=\"", at + 1))
        found.push_back(page.substr(at, page.find("</tr>", at) - at));
    return found;
}

// Two affiliates, the higher level first, each with its header, batters
// and pitchers; CLASS starts again at "g" with each affiliate's batters and
// runs on into its pitchers; a club without affiliates writes only the
// start and the end; a player of a league that is gone gets no note.
TEST(TeamMinorSystemReport, AffiliatesInLevelOrder)
{
    auto kit = small_report_league();
    ASSERT_TRUE(kit);
    stub_report_tree_targets(kit->html(), *kit->database);
    stub_league_pictures(kit->html(), *kit->league);
    stub_team_logos(kit->html(), *kit->database, 40);
    DATABASE* database = kit->database;
    TEAM* top = database->get_team(1);
    TEAM* triple_a = database->get_team(2);
    TEAM* double_a = database->get_team(3);
    triple_a->level = 2;
    double_a->level = 3;
    // The lower level is added first, so the order checked on the page must come from the levels
    // and not from the order of adding.
    top->add_affiliate(3, false);
    top->add_affiliate(2, false);
    triple_a->parent_team_id = 1;
    double_a->parent_team_id = 1;
    // The roster has to be built before a player can be taken from it.
    double_a->build_roster_list();
    auto* lost = static_cast<PLAYER*>(double_a->player_list.get(0));
    ASSERT_TRUE(lost);
    // No league has id 999, so his level cannot be estimated. He stays on the roster, and the
    // report below has to cope with him too.
    lost->league_id = 999;
    EXPECT_EQ(get_level_suggestion(*lost, *kit->league, 3, *double_a), "");

    KELM_STRING name;
    bool written = false;
    make_team_minor_league_system_report(&name, 1, &written);
    EXPECT_STREQ(name.c_str(), "team_1_minor_league_system.html");
    ASSERT_TRUE(written);
    const fs::path file = kit->html() / "teams" / name.c_str();
    stub_page_images(file);
    EXPECT_TRUE(check_report_page(file));
    const std::string page = read_report_page(file);
    for (const char* raw : {"Q<uill", "T&esh", "Van\"tor", "An&sel", "Bro\"dy", "Cur<tis"})
        EXPECT_EQ(page.find(raw), std::string::npos) << raw;
    // The link to an affiliate's own page marks where its block starts.
    const size_t first = page.find("<a href=\"team_2.html\">");
    const size_t second = page.find("<a href=\"team_3.html\">");
    ASSERT_NE(first, std::string::npos);
    ASSERT_NE(second, std::string::npos);
    EXPECT_LT(first, second);
    EXPECT_NE(page.find("- AAA, "), std::string::npos);
    // The closing quote in the pattern keeps class names that merely begin with "affiliate" out of
    // the count.
    EXPECT_EQ(count_in_page(page, "<div class=\"affiliate\""), 2u);
    EXPECT_EQ(count_in_page(page, "</html>"), 1u);
    for (const size_t from : {first, second}) {
        const size_t batters = page.find(">Batters</th>", from);
        // The slice runs from the batters' heading to the end of the affiliate, so it holds
        // batters and pitchers and shows the classes running on between them.
        const std::vector<std::string> lines = lines_of(page.substr(batters, page.find("affiliate_end", batters) - batters));
        // With two rows or fewer the alternation would hardly be tested.
        ASSERT_GT(lines.size(), 2u);
        for (size_t i = 0; i < lines.size(); ++i)
            EXPECT_EQ(lines[i].rfind(i % 2 == 0 ? "<tr class=\"g\">" : "<tr class=\"\">", 0), 0u) << i;
    }

    // Team 4 was given no affiliates.
    make_team_minor_league_system_report(&name, 4, &written);
    ASSERT_TRUE(written);
    const std::string alone = read_report_page(kit->html() / "teams" / name.c_str());
    EXPECT_EQ(alone.find("stats_table"), std::string::npos);
    EXPECT_EQ(alone.find("class=\"affiliate"), std::string::npos);
    EXPECT_NE(alone.find("</html>"), std::string::npos);

    const int result = run_with_file_size_limit(64, [&] {
        bool whole = true;
        make_team_minor_league_system_report(nullptr, 1, &whole);
        return whole ? 1 : 0;
    });
    EXPECT_EQ(result, 0) << "a failed write is reported";

    int boxes = 0;
    // The provider captures nothing but can use a static, so the local counter is reached through
    // this pointer. The pointer outlives the counter, which is why the provider is replaced before
    // the test returns.
    static int* shown = &boxes;
    set_message_box_answer_provider([](const char*, const char* text) {
        if (std::string(text) == "Wrong Team ID in team report!")
            ++*shown;
        return int(MESSAGE_BOX_ANSWER_OK);
    });
    make_team_minor_league_system_report(nullptr, 0, &written);
    EXPECT_FALSE(written);
    EXPECT_EQ(boxes, 1);
    set_message_box_answer_provider([](const char*, const char*) { return int(MESSAGE_BOX_ANSWER_OK); });
}

}  // namespace
