/*
 * Writes the awards index, Hall of Fame and accomplishment pages for a small league and checks the
 * text that comes out. One league kit is built for the whole suite, so names, ids and flags
 * changed on it stay changed until a test puts them back. A page test first swaps templates for
 * ones that echo token values behind a marker, then lets page() write the report and read the file
 * back, and finally picks fields out by token name. Message boxes raised on the way go to a
 * collector, so a test can count them and look at their text.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/league_accomplishment.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "platform/message_boxes.h"
#include "platform/sys/message_box.h"
#include "reports/history/history_accomplishments.h"
#include "reports/history/history_report.h"
#include "reports/testing/history_records_test_kit.h"
#include "reports/testing/history_test_kit.h"
#include "reports/testing/report_test_kit.h"

namespace fs = std::filesystem;

namespace {

// Lives outside the fixture because keep_box gets nothing but two strings and has no fixture to
// write to. SetUp empties it, so a count never includes boxes from an earlier test.
std::vector<std::string> shown_boxes;

// Answers OK at once, so code that raises a box carries on without a user. A null text is kept as
// an empty string, because building a std::string from null is undefined, and the box still
// counts.
int keep_box(const char*, const char* text)
{
    shown_boxes.push_back(text ? text : "");
    return int(MESSAGE_BOX_ANSWER_OK);
}

// Token names to echo for a Hall of Fame batter. The spelling and case must match what a check
// passes to echoed(): Player_ID here, but PLAYER_ID on the accomplishment line.
const std::vector<std::string> BATTER_LINE = {"Player_ID", "Player_Name", "From-To", "G",   "AB",  "R",
                                              "H",         "2B",          "3B",      "HR",  "RBI", "SB",
                                              "CS",        "BB",          "SO",      "AVG", "OBP", "SLG",
                                              "OPS",       "VORP",        "CLASS"};
const std::vector<std::string> PITCHER_LINE = {"Player_ID", "Player_Name", "From-To", "W",  "L",  "Pct",
                                               "ERA",       "G",           "CG",      "SHO", "SV", "IP",
                                               "H",         "ER",          "BB",      "SO", "VORP", "CLASS"};
const std::vector<std::string> ACCOMPLISHMENT_LINE = {"PLAYER_ID", "PLAYER_NAME", "DATE", "ALIGN", "VALUE", "CLASS"};

}  // namespace

// Fixture for the three kinds of page. The kit outlives the single test, while the message box
// provider is set and replaced around each one.
class HistoryAwards : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The raw static pointer takes over ownership from the smart pointer, and
        // TearDownTestSuite deletes it. Building the kit once saves repeating the work for each
        // test.
        kit = small_report_league().release();
        if (kit)
            add_report_past_seasons(kit->league, 3);
    }
    static void TearDownTestSuite()
    {
        delete kit;
        kit = nullptr;
    }
    void SetUp() override
    {
        // A kit that could not be built stops the test here, before its body would dereference a
        // null pointer; TearDown still runs.
        ASSERT_TRUE(kit);
        shown_boxes.clear();
        set_message_box_answer_provider(&keep_box);
    }
    void TearDown() override
    {
        // The replacement still answers OK but records nothing, so boxes raised after this test do
        // not land in shown_boxes.
        set_message_box_answer_provider([](const char*, const char*) { return int(MESSAGE_BOX_ANSWER_OK); });
    }
    fs::path history() const { return kit->html() / "history"; }
    TEAM* team(int32_t index) const
    {
        // Teams are picked by their place in the league's own list, not by team_id, so callers
        // read the id from the result.
        PTRARRAY teams;
        kit->league->get_teams(&teams, true);
        return static_cast<TEAM*>(teams.get(index));
    }
    std::string page(int32_t type, int32_t kind = 1) const
    {
        // The report call returns the file's name, which is then looked up in the history folder.
        // League 1 is fixed, and kind goes in as the last argument, which chooses the
        // accomplishment page for type 58.
        const KELM_STRING name = make_history_report(nullptr, type, 1, -1, -1, -1, -1, 0, 0, kind);
        return read_report_file(history() / name.c_str());
    }
    // Players of the kit league who played in it, pitchers or not.
    std::vector<PLAYER*> league_players(bool pitchers, size_t wanted) const
    {
        // The walk stops as soon as enough players are found and may also end with fewer, so
        // callers assert the size before indexing. The pointers belong to the database.
        std::vector<PLAYER*> found;
        for (int32_t i = 0; i < kit->database->players.count && found.size() < wanted; ++i) {
            auto* player = static_cast<PLAYER*>(kit->database->players.get(i));
            // Position 1 is the pitcher. Comparing that test with the flag lets one condition
            // select either group: with pitchers false, a shortstop gives false == false and
            // passes.
            if (player && (player->position == 1) == pitchers && player->has_stats_in_league(1))
                found.push_back(player);
        }
        return found;
    }

    static SMALL_REPORT_LEAGUE* kit;
};

SMALL_REPORT_LEAGUE* HistoryAwards::kit = nullptr;

TEST_F(HistoryAwards, AwardsIndexLinksEachSubLeagueByItsPosition)
{
    // The echo object has to be alive while page() runs, since that is when the templates are
    // filled.
    ECHO_TEMPLATES echo({{"history_league_awards_index_line.tpl", "@" + echo_of({"LINK", "TEXT"}) + "\n"}});
    LEAGUE* league = kit->league;
    league->defense_award_name.set("Glove Wizard Award");
    league->custom_award_name.set("");
    // The pages are named by position: an id that differs must not leak in.
    const int32_t kept_id = league->get_sub_league(1)->id;
    // With id 7 on the second sub-league, a link built from the id would end in _7, while the
    // expected links end in _1, its position.
    league->get_sub_league(1)->id = 7;
    std::vector<std::string> lines = marked(page(57), "@");
    // Two sub-leagues with two links apiece, awards and gloves, plus the Hall of Fame link make
    // five. The empty custom award name adds no link.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(echoed(lines[0], "LINK"), "sl_award_winners_1_0.html");
    EXPECT_EQ(echoed(lines[0], "TEXT"), "North &amp; &quot;Upper&quot; Award Winners");
    EXPECT_EQ(echoed(lines[1], "LINK"), "sl_golden_glove_award_winners_1_0.html");
    EXPECT_EQ(echoed(lines[1], "TEXT"), "North &amp; &quot;Upper&quot; Glove Wizard Award Winners");
    EXPECT_EQ(echoed(lines[3], "LINK"), "sl_golden_glove_award_winners_1_1.html");
    EXPECT_EQ(echoed(lines[4], "LINK"), "league_1_hall_of_fame_inductees.html");
    EXPECT_EQ(echoed(lines[4], "TEXT"), "Hall of Fame Inductees");
    league->custom_award_name.set("Iron <Man>");
    lines = marked(page(57), "@");
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(echoed(lines[2], "LINK"), "sl_custom_award_winners_1_0.html");
    // Award and sub-league names are both escaped, so the angle brackets of the award reach the
    // page as entities.
    EXPECT_EQ(echoed(lines[2], "TEXT"), "North &amp; &quot;Upper&quot; Iron &lt;Man&gt; Winners");
    EXPECT_EQ(echoed(lines[5], "LINK"), "sl_custom_award_winners_1_1.html");
    // The name and the id go back by hand because later tests use the same league.
    league->custom_award_name.set("");
    league->get_sub_league(1)->id = kept_id;
}

TEST_F(HistoryAwards, HallOfFameListsTheLeaguesInducteesByName)
{
    const std::vector<PLAYER*> batters = league_players(false, 3);
    const std::vector<PLAYER*> pitchers = league_players(true, 2);
    ASSERT_EQ(batters.size(), 3u);
    ASSERT_EQ(pitchers.size(), 2u);
    // Two players share the last name Zed, so the first name has to decide between them. The array
    // order is wrong on purpose: the sorted page is index 2, 1, 0.
    const char* names[3][2] = {{"Bob", "Zed"}, {"Al", "Zed"}, {"Cy", "Young"}};
    for (size_t i = 0; i < 3; ++i) {
        batters[i]->set_first_name(kit->database, names[i][0]);
        batters[i]->set_last_name(kit->database, names[i][1]);
        batters[i]->hall_of_fame = 1;
    }
    pitchers[0]->set_last_name(kit->database, "Pb");
    pitchers[1]->set_last_name(kit->database, "Pa");
    for (PLAYER* pitcher : pitchers)
        pitcher->hall_of_fame = 1;
    // A Hall of Famer who never played in the league is not listed.
    RECORD_PLAYERS made(kit->database, 1, team(0)->team_id);
    // This player gets the flag but no statistics, so the flag alone must not be enough to be
    // listed.
    made.add("Never", "Here")->hall_of_fame = 1;
    // Different markers for batters and pitchers let one page be split into its two tables, while
    // BH and PF show where the first begins and the second ends.
    ECHO_TEMPLATES echo({{"history_league_hall_of_fame_batters_line.tpl", "@B|" + echo_of(BATTER_LINE) + "\n"},
                         {"history_league_hall_of_fame_pitchers_line.tpl", "@P|" + echo_of(PITCHER_LINE) + "\n"},
                         {"history_league_hall_of_fame_batters_header.tpl", "BH\n"},
                         {"history_league_hall_of_fame_pitchers_footer.tpl", "PF\n"}});
    const std::string text = page(59);
    const std::vector<std::string> b = marked(text, "@B|");
    const std::vector<std::string> p = marked(text, "@P|");
    ASSERT_EQ(b.size(), 3u) << text;
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(echoed(b[0], "Player_ID"), std::to_string(batters[2]->id)) << "Young before Zed";
    EXPECT_EQ(echoed(b[1], "Player_ID"), std::to_string(batters[1]->id)) << "Al Zed before Bob Zed";
    EXPECT_EQ(echoed(b[2], "Player_ID"), std::to_string(batters[0]->id));
    EXPECT_EQ(echoed(p[0], "Player_ID"), std::to_string(pitchers[1]->id));
    // A player with a single season shows that year at both ends of the range.
    EXPECT_EQ(echoed(b[0], "From-To"), "2013-2013");
    EXPECT_NE(echoed(b[0], "G"), "0");
    // Shading follows one row counter over both tables: rows 0, 2 and 4 get "g". The three batters
    // are rows 0 to 2, so the first pitcher is row 3 and stays plain.
    EXPECT_EQ(echoed(b[0], "CLASS"), "g");
    EXPECT_EQ(echoed(b[1], "CLASS"), "");
    EXPECT_EQ(echoed(b[2], "CLASS"), "g");
    EXPECT_EQ(echoed(p[0], "CLASS"), "") << "the alternation runs on from the batters";
    EXPECT_EQ(echoed(p[1], "CLASS"), "g");
    // Innings are printed with a decimal part, even where the count is whole.
    EXPECT_NE(echoed(p[0], "IP").find('.'), std::string::npos);
    // The header must come before the first batter and the footer after the last pitcher, hence
    // find on one side and rfind on the other.
    EXPECT_LT(text.find("BH"), text.find("@B|"));
    EXPECT_GT(text.find("PF"), text.rfind("@P|"));
    for (PLAYER* player : batters)
        player->hall_of_fame = 0;
    for (PLAYER* player : pitchers)
        player->hall_of_fame = 0;
}

TEST_F(HistoryAwards, AccomplishmentTitlesAndCaptions)
{
    struct CASE {
        int32_t kind;
        const char* title;
        const char* caption;
        size_t boxes;
    };
    // Kind 0 gives empty texts silently, whereas 12 and -1 lie outside the known kinds and raise a
    // box from the title call and another from the caption call. Captions leave out the threshold:
    // "20+ Win Seasons" becomes "Win Seasons".
    const CASE cases[] = {{1, "3+ HRs", "Home Runs", 0},        {5, "No-Hitters", "No-Hitters", 0},
                          {8, "20+ Win Seasons", "Win Seasons", 0}, {10, "Milestones", "Milestones", 0},
                          {11, "Hitting Streaks", "Hitting Streaks", 0}, {0, "", "", 0},
                          {12, "", "", 2},                       {-1, "", "", 2}};
    for (const CASE& c : cases) {
        shown_boxes.clear();
        // The strings start with old text, so an empty result shows that the functions do not hand
        // back what the caller had in them.
        KELM_STRING title("stale"), caption("stale");
        EXPECT_STREQ(get_accomplishments_title(c.kind, title).c_str(), c.title) << c.kind;
        EXPECT_STREQ(accomplishment_value_caption(c.kind, caption).c_str(), c.caption) << c.kind;
        ASSERT_EQ(shown_boxes.size(), c.boxes) << c.kind;
        for (const std::string& box : shown_boxes)
            EXPECT_NE(box.find("get_accomplishments_title - unknown accomplishment_type"), std::string::npos);
    }
}

// Each kind's description, every token replaced once and nothing read
// again from a substituted name.
TEST_F(HistoryAwards, AccomplishmentDescriptions)
{
    TEAM* home = team(5);
    TEAM* away = team(0);
    // The name itself contains text that looks like tokens. If a description were scanned again
    // after the name went in, %h or %t would be replaced inside it.
    home->name.set("%h club %t");
    RECORD_PLAYERS made(kit->database, 1, home->team_id);
    PLAYER* slugger = made.add("Big", "Season");
    // 600 at-bats, 180 hits and 52 home runs, with no walks, give .300 for average and on-base.
    // Slugging is (180 + 3 * 52) / 600 = 336 / 600 = .560.
    BASIC_BATTING_STATS* line = made.bat(slugger, 2005, 600, 180, 52);
    line->rbi = 130;
    line->r = 100;
    PLAYER* ace = made.add("Big", "Winner", 1);
    // 250 innings and one out with 80 earned runs: 80 * 9 / 250.333 = 2.876, printed as 2.88.
    BASIC_PITCHING_STATS* pitched = made.pitch(ace, 2005, 250, 1, 80);
    pitched->w = 21;
    pitched->l = 8;
    pitched->bb = 50;
    pitched->k = 200;
    // Read after the rename above, so the expected texts contain the odd name too.
    const std::string h = home->get_name_in_year(2013, false);
    const std::string a = away->get_name_in_year(2013, false);
    struct CASE {
        uint8_t kind;
        int32_t player_id, team_id;
        int16_t year, v1, v2, v3, v4, opponent;
        std::string text;
    };
    // The opponent's id travels in a 16-bit value field of the record; without the cast the braces
    // below would reject the narrowing.
    const int16_t opp = int16_t(away->team_id);
    // The meaning of v1 to v4 depends on the type. For type 5 they are innings, walks, strikeouts
    // and a perfect game flag; for type 2 hits, at-bats, home runs and RBI, with zero home runs
    // left out of the text; for type 1 home runs, at-bats, hits and RBI. Types 6 to 8 need a real
    // player, since the remaining figures come from his 2005 season line.
    const CASE cases[] = {
        {5, 0, home->team_id, 2013, 9, 0, 12, 1, opp,
         "12 K, 0 BB and 9 IP versus " + a + " while playing for " + h + " (PERFECT GAME)"},
        {5, 0, home->team_id, 2013, 9, 2, 10, 0, opp, "10 K, 2 BB and 9 IP versus " + a + " while playing for " + h},
        {2, 0, home->team_id, 2013, 6, 6, 0, 3, opp, "6 Hits in 6 AB, 3 RBI versus " + a + " while playing for " + h},
        {2, 0, home->team_id, 2013, 6, 6, 1, 3, opp,
         "6 Hits in 6 AB, 1 HR and 3 RBI versus " + a + " while playing for " + h},
        {4, 0, home->team_id, 2013, 4, 5, 1, 4, opp,
         "4 Hits in 5 AB, 1 HR and 4 RBI versus " + a + " while playing for " + h},
        {3, 0, home->team_id, 2013, 9, 2, 15, 0, opp,
         "15 K, 2 BB and 9.0 IP versus " + a + " while playing for " + h},
        {1, 0, home->team_id, 2013, 3, 4, 3, 5, opp,
         "3 Home Runs, 3 for 4, 5 RBI versus " + a + " while playing for " + h},
        {11, 0, home->team_id, 2013, 500, 0, 0, 0, 0, "500 Home Runs, while playing for " + h},
        {12, 0, home->team_id, 2013, 1500, 0, 0, 0, 0, "1500 Runs Batted In, while playing for " + h},
        {16, 0, home->team_id, 2013, 300, 0, 0, 0, 0, "300 Saves, while playing for " + h},
        {17, 0, home->team_id, 2013, 30, 0, 0, 0, 0, "30 Games, while playing for " + h},
        // A team that is not found leaves its field empty.
        {10, 0, 9999, 2013, 3000, 0, 0, 0, 0, "3000 Hits, while playing for "},
        {1, 0, away->team_id, 2013, 3, 4, 3, 5, 9999, "3 Home Runs, 3 for 4, 5 RBI versus  while playing for " + a},
        {6, slugger->id, home->team_id, 2005, 52, 0, 0, 0, 0, "52 Home Runs, .300/.300/.560, 130 RBI and 100 Runs in 600 AB, "},
        {7, slugger->id, home->team_id, 2005, 130, 0, 0, 0, 0, "130 RBI, .300/.300/.560, 52 Home Runs and 100 Runs in 600 AB, "},
        {8, ace->id, home->team_id, 2005, 21, 0, 0, 0, 0, "21-8, 2.88 ERA, 250.1 IP, 50 BB and 200 K"},
    };
    for (const CASE& c : cases) {
        LEAGUE_ACCOMPLISHMENT record;
        record.type = c.kind;
        record.player_id = c.player_id;
        record.team_id = c.team_id;
        record.season_year = c.year;
        record.value = c.v1;
        record.value_2 = c.v2;
        record.value_3 = c.v3;
        record.value_4 = c.v4;
        record.value_5 = c.opponent;
        const std::string text = accomplishment_description(record, 1);
        // These two texts end in a VORP figure that the test does not pin down, so it compares the
        // beginning and the last five characters.
        if (c.kind == 6 || c.kind == 7) {
            EXPECT_EQ(text.substr(0, c.text.size()), c.text) << int(c.kind);
            EXPECT_EQ(text.substr(text.size() - 5), " VORP") << text;
        } else {
            EXPECT_EQ(text, c.text) << int(c.kind);
        }
    }
    EXPECT_NE(h.find("%h club %t"), std::string::npos) << "the name is printed as it is";
    // The team is shared with the other tests, so a plain name is set again.
    home->name.set("Fenwick");
}

TEST_F(HistoryAwards, AccomplishmentPagesWithTheirMenus)
{
    LEAGUE* league = kit->league;
    // Starts from an empty list, so the line counts below depend on the six records added here
    // alone.
    league->accomplishments.remove_all();
    RECORD_PLAYERS made(kit->database, 1, team(0)->team_id);
    PLAYER* one = made.add("Feat", "D<oer>");
    // Record types are not page kinds: the page of kind 10 gathers the milestones, here types 10
    // and 12, and the page of kind 11 shows type 17.
    auto add = [&](uint8_t kind, int32_t player_id, int month, int day, int16_t v1) {
        auto* record = new LEAGUE_ACCOMPLISHMENT;
        record->type = kind;
        record->player_id = player_id;
        record->team_id = team(0)->team_id;
        record->date.set_date(month, 2013, day);
        record->season_year = 2013;
        record->value = v1;
        league->accomplishments.add(record);
    };
    add(1, one->id, 7, 4, 3);
    add(6, one->id, 9, 30, 50);
    add(12, one->id, 8, 1, 1500);
    add(17, one->id, 8, 2, 31);
    add(10, one->id, 8, 3, 3000);
    add(1, 999999, 7, 5, 3);  // his player is gone: skipped
    // Angle brackets mark a plain menu entry and braces a linked one, so the two can be told apart
    // in the echoed menu.
    ECHO_TEMPLATES echo({{"history_league_accomplishment_line.tpl", "@" + echo_of(ACCOMPLISHMENT_LINE) + "\n"},
                         {"history_league_accomplishment_start.tpl",
                          "START|" + echo_of({"SUB_MENU", "ALIGN", "VALUE_CAPTION"}) + "\n"},
                         {"history_league_accomplishment_menu_text.tpl", "<[%Accomplishment]>"},
                         {"history_league_accomplishment_menu_link.tpl",
                          "{[%LEAGUE_ID]:[%Accomplishment_ID]:[%Accomplishment]}"},
                         {"history_league_accomplishment_menu_delim.tpl", "/"}});
    std::string text = page(58, 1);
    std::vector<std::string> lines = marked(text, "@");
    ASSERT_EQ(lines.size(), 1u) << text;
    EXPECT_EQ(echoed(lines[0], "DATE"), "07/04/2013");
    EXPECT_EQ(echoed(lines[0], "PLAYER_NAME"), "Feat D&lt;oer&gt;");
    EXPECT_EQ(echoed(lines[0], "ALIGN"), "l");
    EXPECT_EQ(echoed(lines[0], "CLASS"), "g");
    const std::string menu = echoed(text, "SUB_MENU");
    // The kind being shown is plain text, and the first brace opens the link to the next kind.
    EXPECT_EQ(menu.substr(0, menu.find('{')), "<3+ HRs>/");
    // Ten delimiters separate eleven entries, one for each kind from 1 to 11.
    EXPECT_EQ(count_in_page(menu, "/"), 10u);
    EXPECT_NE(menu.find("{1:2:6+ Hits}"), std::string::npos);
    EXPECT_EQ(echoed(text, "VALUE_CAPTION"), "Home Runs");

    lines = marked(page(58, 6), "@");
    ASSERT_EQ(lines.size(), 1u);
    // The record holds 30 September as its date, yet the page prints the year.
    EXPECT_EQ(echoed(lines[0], "DATE"), "2013") << "a season's feat is dated by its year";
    lines = marked(page(58, 10), "@");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(echoed(lines[0], "VALUE").substr(0, 19), "1500 Runs Batted In");
    EXPECT_EQ(echoed(lines[1], "VALUE").substr(0, 9), "3000 Hits");
    EXPECT_EQ(echoed(lines[1], "CLASS"), "");
    text = page(58, 11);
    lines = marked(text, "@");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(echoed(lines[0], "VALUE").substr(0, 8), "31 Games");
    const std::string last_menu = echoed(text, "SUB_MENU");
    // The last kind ends the menu without a trailing delimiter; the expected text is 18 characters
    // long. The first entry is now a link, so the menu opens with a brace.
    EXPECT_EQ(last_menu.substr(last_menu.size() - 18), "/<Hitting Streaks>");
    EXPECT_EQ(last_menu[0], '{');
    EXPECT_TRUE(marked(page(58, 9), "@").empty()) << "no triple crowns";
    // A page without records still writes its start block, caption included.
    EXPECT_EQ(echoed(page(58, 9), "VALUE_CAPTION"), "Triple Crowns");
    // Building the menus and captions for these pages must never ask for an unknown kind.
    EXPECT_TRUE(shown_boxes.empty());
}
