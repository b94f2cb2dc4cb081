/*
 * Writes the leaders pages of a small test league and reads the HTML back, then fills a single box
 * from a list built by hand. The page tests look at counts, escaping and the written flag, and the
 * box test looks at ranks, blank rows and number formats. Message boxes are answered by a provider
 * that adds their text to one shared string, so a test empties that string before it counts. A
 * test that changes the provider, a setting or a team slot puts a working one back before it ends.
 */
#include "reports/team/team_leaders_page.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "model/player/player.h"
#include "model/team/team.h"
#include "platform/file_size_limit_test_support.h"
#include "platform/message_boxes.h"
#include "platform/ptrarray.h"
#include "platform/startup_settings.h"
#include "reports/team/team_page_frame.h"
#include "reports/templates_cache.h"
#include "reports/templates_engine.h"
#include "reports/testing/report_test_kit.h"

namespace {

namespace fs = std::filesystem;

// At namespace scope because the provider in count_boxes captures nothing and so cannot reach a
// test's local variables.
std::string g_box_texts;

// Call it before the code under test: it drops texts left from earlier and answers OK to each box
// from then on. Each text gets a newline, so a search that includes the newline matches only texts
// that end there. A null text counts as an empty line.
void count_boxes()
{
    g_box_texts.clear();
    set_message_box_answer_provider([](const char*, const char* text) {
        g_box_texts += std::string(text ? text : "") + "\n";
        return int(MESSAGE_BOX_ANSWER_OK);
    });
}

// Copies by pointer and length, so the result stays valid after the same box is filled again.
std::string box_text(TEMPLATES_ENGINE* box)
{
    return std::string(box->get_text(), size_t(box->get_text_length()));
}

// The stats leaders page of every club passes the page check, names
// escaped; 25 boxes a section in lines of four, the last line one box.
TEST(TeamLeaders, EveryClubsPageIsWholeAndEscaped)
{
    auto kit = small_report_league();
    ASSERT_TRUE(kit);
    stub_report_tree_targets(kit->html(), *kit->database);
    stub_league_pictures(kit->html(), *kit->league);
    // The logos have to exist before check_report_page looks at the pages made in the loop below.
    stub_team_logos(kit->html(), *kit->database, 40);
    for (int32_t id = 1; id <= SMALL_REPORT_LEAGUE::TEAMS; ++id) {
        KELM_STRING name;
        bool written = false;
        make_team_stats_report(&name, id, &written);
        EXPECT_EQ(std::string(name.c_str()), "team_" + std::to_string(id) + "_stats.html");
        ASSERT_TRUE(written) << id;
        const fs::path file = kit->html() / "teams" / name.c_str();
        stub_page_images(file);
        EXPECT_TRUE(check_report_page(file)) << id;
        const std::string page = read_report_page(file);
        EXPECT_EQ(count_in_page(page, "class=\"leaders_box\""), 50u);
        // Four boxes a line put 24 boxes in six lines and the 25th in a seventh, so the two
        // sections give 14.
        EXPECT_EQ(count_in_page(page, "<tr><td><table"), 14u) << "seven lines a section";
        EXPECT_EQ(count_in_page(page, "</td><td></td><td></td><td></td></tr>"), 2u)
            << "the last line of each section holds Box1 only";
        EXPECT_LT(page.find("TEAM BATTING LEADERBOARDS"), page.find("TEAM PITCHING LEADERBOARDS"));
        EXPECT_NE(page.find("INNINGS PITCHED"), std::string::npos);
        EXPECT_NE(page.find("class=\"bold\""), std::string::npos);
        // The first club's name holds an ampersand, so finding it in raw form would mean that some
        // token skipped the escaping.
        EXPECT_EQ(page.find(SMALL_REPORT_LEAGUE::TEAM_NAMES[0]), std::string::npos) << "no raw name";
        for (const char* raw : {"Q<uill", "T&esh", "Van\"tor", "An&sel", "Bro\"dy", "Cur<tis"})
            EXPECT_EQ(page.find(raw), std::string::npos) << raw;
    }
    const std::string first = read_report_page(kit->html() / "teams" / "team_1_stats.html");
    EXPECT_NE(first.find("Ash &amp; Vale"), std::string::npos) << "the team header names the club";

    // A failed write is reported, never taken as written.
    const int result = run_with_file_size_limit(64, [&] {
        // Starts true so that a report that left the flag alone would return 1 and fail the test.
        bool whole = true;
        make_team_stats_report(nullptr, 1, &whole);
        return whole ? 1 : 0;
    });
    EXPECT_EQ(result, 0);
}

// A wrong id: the box, no file, the name still set, the caches kept.
TEST(TeamLeaders, WrongTeamIdShowsTheBoxAndWritesNothing)
{
    auto kit = small_report_league();
    ASSERT_TRUE(kit);
    const bool cache = gs_startup_settings.cache_templates;
    // With the setting off, open_team_page clears the templates on some failures. The wrong-id
    // path must not, which the pointer kept here shows when it is compared at the end.
    gs_startup_settings.cache_templates = false;
    TEMPLATES_ENGINE* kept = report_template("team_stats_leaders_box.tpl");
    count_boxes();
    // Index 5 is the slot of team id 6. The pointer is kept so that the database gets its team
    // back before the kit goes out of scope.
    void* sixth = kit->database->teams.data[5];
    kit->database->teams.data[5] = nullptr;  // an empty slot
    // Zero, a negative id, one past the count, and id 6, which is in range but names the emptied
    // slot.
    for (int32_t id : {0, -3, kit->database->teams.count + 1, 6}) {
        KELM_STRING name;
        // Starts true so that the false checked below must come from the call.
        bool written = true;
        make_team_stats_report(&name, id, &written);
        EXPECT_FALSE(written);
        EXPECT_EQ(std::string(name.c_str()), "team_" + std::to_string(id) + "_stats.html");
        EXPECT_FALSE(fs::exists(kit->html() / "teams" / name.c_str()));
    }
    kit->database->teams.data[5] = sixth;
    // One box for each of the four ids above, none doubled and none missing.
    EXPECT_EQ(count_in_page(g_box_texts, "Wrong Team ID in team report!\n"), 4u);
    EXPECT_EQ(find_named_template("team_stats_leaders_box.tpl"), kept) << "no cache clear";
    gs_startup_settings.cache_templates = cache;
    set_message_box_answer_provider([](const char*, const char*) { return int(MESSAGE_BOX_ANSWER_OK); });
}

TEST(TeamLeaders, ColoursTakeTheLow24Bits)
{
    // The top byte 0x12 is masked off, a small value is padded to six digits, and a full 32-bit
    // value still prints six.
    EXPECT_EQ(team_colour_text(0x12FFAA33u), "#FFAA33");
    EXPECT_EQ(team_colour_text(0x5u), "#000005");
    EXPECT_EQ(team_colour_text(0xFFFFFFFFu), "#FFFFFF");
}

// Ranks follow the printed text: two ".300" share the first rank and both
// are bold; the third is "a1" only. Rows past the list stay empty.
TEST(TeamLeaders, TiesAreDecidedOnThePrintedValue)
{
    auto kit = small_report_league();
    ASSERT_TRUE(kit);
    PTRARRAY list;  // not owned
    // 0.3004 and 0.2996 differ as numbers but both print as .300, so a rank taken from the raw
    // doubles would split them.
    const double averages[] = {0.3004, 0.2996, 0.287};
    for (int32_t i = 0; i < 3; ++i) {
        auto* player = static_cast<PLAYER*>(kit->database->players.get(i));
        ASSERT_TRUE(player);
        player->totals.write_batting().avg = averages[i];
        player->totals.write_batting().team_id = 1;
        list.add(player);
    }
    const TEAM_LEADER_STAT average{"Batting AVG", 526, LEADER_AVERAGE_3};
    TEMPLATES_ENGINE* box = report_template("team_stats_leaders_box.tpl");
    ASSERT_TRUE(box);
    fill_team_leaders_box(box, list, average, 2013);
    const std::string text = box_text(box);
    EXPECT_EQ(count_in_page(text, "<tr class=\"bold\"><td><a class=\"bold\""), 2u);
    EXPECT_EQ(count_in_page(text, "<tr class=\"\"><td><a class=\"a1\""), 1u);
    EXPECT_EQ(count_in_page(text, ".300</td>"), 2u);
    EXPECT_NE(text.find(".287</td>"), std::string::npos);
    EXPECT_NE(text.find("<td>T1</td>"), std::string::npos) << "the club's abbreviation";
    // The box has five rows and the list three players, which leaves two rows with every cell
    // blank.
    EXPECT_EQ(count_in_page(text, "<tr class=\"\"><td></td><td></td><td></td></tr>"), 2u)
        << "rows four and five are empty: no id, name, class or value";
    EXPECT_EQ(text.find("player_.html"), std::string::npos) << "an empty row links no page";
    EXPECT_NE(text.find("BATTING AVG"), std::string::npos);

    // A team id naming no club prints one blank.
    static_cast<PLAYER*>(list.get(2))->totals.write_batting().team_id = 999;
    // The same box is filled a second time, so values left from the first fill would show up here.
    fill_team_leaders_box(box, list, average, 2013);
    EXPECT_NE(box_text(box).find(".287</td>"), std::string::npos);
    EXPECT_NE(box_text(box).find("<td> </td><td>.287"), std::string::npos);

    auto* pitcher = static_cast<PLAYER*>(list.get(0));
    // 45 whole innings and one out are kept in two fields, and the text joins them as 45.1, which
    // is not a decimal fraction.
    pitcher->totals.write_pitching().ip = 45;
    pitcher->totals.write_pitching().ipf = 1;
    EXPECT_EQ(team_leader_value_text(*pitcher, {"Innings Pitched", 612, LEADER_INNINGS}), "45.1");
    // Batting and pitching each have their own vorp. Code 536 must read the batting one (12.46
    // prints as 12.5) and code 651 the pitching one (7.5 prints as 8).
    pitcher->totals.write_batting().vorp = 12.46;
    EXPECT_EQ(team_leader_value_text(*pitcher, {"VORP", 536, LEADER_DECIMAL_1}), "12.5");
    pitcher->totals.write_pitching().vorp = 7.5;
    EXPECT_EQ(team_leader_value_text(*pitcher, {"VORP", 651, LEADER_WHOLE}), "8");
    pitcher->totals.write_pitching().era = 3.456;
    EXPECT_EQ(team_leader_value_text(*pitcher, {"ERA", 634, LEADER_DECIMAL_2}), "3.46");
}

}  // namespace
