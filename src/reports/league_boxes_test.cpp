/*
 * Checks the leader box's line plan and the standings order on hand-made values, then builds real
 * boxes from a small seeded league. The first three tests set up no database: they feed texts or
 * bare TEAM objects straight to the functions. The last one joins the boxes it makes into one
 * page, copying each out of g_report_box_text because the next builder call empties it. It also
 * installs its own message box answers to count the dialogs that failed lookups raise.
 */
#include "reports/league_boxes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <fstream>
#include <string>
#include <vector>

#include "model/league/standings.h"
#include "reports/games_tables.h"
#include "reports/testing/report_test_kit.h"

namespace {

namespace fs = std::filesystem;

// Holds plain C strings, yet value and text are compared by content, since the other side of each
// comparison is a std::string.
struct EXPECTED_LINE {
    LEADER_BOX_LINE::KIND kind;
    int32_t position;
    int16_t rank;
    const char* value;
    const char* text;
};

// The planner does not sort, so the numbers must be given leader first.
std::vector<std::string> texts(std::initializer_list<int> values)
{
    std::vector<std::string> out;
    for (int v : values)
        out.push_back(std::to_string(v));
    return out;
}

using K = LEADER_BOX_LINE;

// Competition ranks, groups that do not fit the five lines, a tied lead and
// a tie run that reaches past the tenth place.
TEST(LeaderBox, TiesAndRanksOnTheFiveLines)
{
    const struct {
        const char* name;
        std::vector<std::string> values;
        EXPECTED_LINE lines[5];
    } cases[] = {
        {"five tied at 2nd",
         texts({10, 9, 9, 9, 9, 9, 8}),
         {{K::PLAYER, 0, 1, "10", ""},
          {K::PLAYER, 1, 2, "9", ""},
          {K::PLAYER, 2, 2, "9", ""},
          {K::PLAYER, 3, 2, "9", ""},
          {K::MORE_TIED, 4, 2, "9", "2 more tied with"}}},
        {"three tied at 2nd fit",
         texts({10, 9, 9, 9, 8, 7}),
         {{K::PLAYER, 0, 1, "10", ""},
          {K::PLAYER, 1, 2, "9", ""},
          {K::PLAYER, 2, 2, "9", ""},
          {K::PLAYER, 3, 2, "9", ""},
          {K::PLAYER, 4, 5, "8", ""}}},
        {"a group starting on the last line",
         texts({10, 9, 8, 7, 6, 6, 6}),
         {{K::PLAYER, 0, 1, "10", ""},
          {K::PLAYER, 1, 2, "9", ""},
          {K::PLAYER, 2, 3, "8", ""},
          {K::PLAYER, 3, 4, "7", ""},
          {K::TIED, 4, 5, "6", "3 tied with"}}},
        {"a tied lead",
         texts({12, 12, 12, 11}),
         {{K::TIED, 0, 1, "12", "3 tied with"},
          {K::PLAYER, 0, 1, "12", ""},
          {K::PLAYER, 1, 1, "12", ""},
          {K::PLAYER, 2, 1, "12", ""},
          {K::PLAYER, 3, 4, "11", ""}}},
        {"two players",
         texts({4, 3}),
         {{K::PLAYER, 0, 1, "4", ""},
          {K::PLAYER, 1, 2, "3", ""},
          {K::FILLER, -1, 0, "&#160;", "&#160;"},
          {K::FILLER, -1, 0, "&#160;", "&#160;"},
          {K::FILLER, -1, 0, "&#160;", "&#160;"}}},
        {"a tied lead counted past the tenth place",
         texts({5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 4}),
         {{K::TIED, 0, 1, "5", "12 tied with"},
          {K::PLAYER, 0, 1, "5", ""},
          {K::PLAYER, 1, 1, "5", ""},
          {K::PLAYER, 2, 1, "5", ""},
          {K::MORE_TIED, 3, 1, "5", "9 more tied with"}}},
    };
    for (const auto& c : cases) {
        const std::vector<LEADER_BOX_LINE> lines = plan_leader_box_lines(c.values);
        // Stops the test on a wrong size, as the loop below indexes five lines.
        ASSERT_EQ(lines.size(), 5u) << c.name;
        for (size_t n = 0; n < 5; ++n) {
            const EXPECTED_LINE& want = c.lines[n];
            EXPECT_EQ(lines[n].kind, want.kind) << c.name << " line " << n + 1;
            EXPECT_EQ(lines[n].position, want.position) << c.name << " line " << n + 1;
            EXPECT_EQ(lines[n].rank, want.rank) << c.name << " line " << n + 1;
            EXPECT_EQ(lines[n].value, want.value) << c.name << " line " << n + 1;
            EXPECT_EQ(lines[n].text, want.text) << c.name << " line " << n + 1;
        }
    }
    // No values means no lines at all, not five fillers.
    EXPECT_TRUE(plan_leader_box_lines({}).empty());
}

// Ties are judged on the printed value, not on the figure behind it.
TEST(LeaderBox, AveragesTieOnTheirPrintedText)
{
    EXPECT_EQ(leader_box_value_text(0.3004, 0), ".300");
    EXPECT_EQ(leader_box_value_text(0.2996, 0), ".300");
    EXPECT_EQ(leader_box_value_text(3.414, 4), "3.41");
    EXPECT_EQ(leader_box_value_text(41, 1), "41");
    const std::vector<LEADER_BOX_LINE> lines = plan_leader_box_lines(
        {leader_box_value_text(0.3004, 0), leader_box_value_text(0.2996, 0), leader_box_value_text(0.281, 0)});
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0].kind, K::TIED);
    EXPECT_EQ(lines[0].text, "2 tied with");
    EXPECT_EQ(lines[3].rank, 3);
}

TEST(StandingsBox, DivisionOrderAndGamesBehind)
{
    // Owns the teams. The vector may move its pointers as it grows, but the TEAM objects stay
    // where they are, so the raw pointers handed out below remain valid.
    std::vector<std::unique_ptr<TEAM>> teams;
    auto team = [&](const char* name, int32_t id, double gb, double pct, int16_t w, int16_t g) {
        teams.push_back(std::make_unique<TEAM>(name, "X", ""));
        TEAM* t = teams.back().get();
        t->team_id = id;
        t->standing.gb = gb;
        t->standing.pct = pct;
        t->standing.w = w;
        t->standing.g = g;
        return t;
    };
    const TEAM *a = team("Avon", 4, 0, .5, 10, 20), *b = team("Avon", 2, 0, .5, 10, 20), *c = team("Bree", 1, 0, .5, 10, 20),
               *d = team("Carr", 3, 0, .5, 10, 19), *e = team("Dale", 5, 0, .5, 11, 22), *f = team("Esk", 6, 0, .55, 9, 16),
               *g = team("Fyne", 7, 1.5, .9, 20, 21);
    // The full order is f, e, b, a, c, d, g. f leads e on percentage despite fewer wins, e leads b
    // on wins, b leads a on id alone, a leads c on name despite the higher id, c leads d on games,
    // and g comes last on games behind although its percentage is .900.
    const struct {
        const TEAM* before;
        const TEAM* after;
    } pairs[] = {{f, e}, {e, b}, {b, d}, {d, g}, {b, a}, {a, c}, {c, d}};
    for (const auto& pair : pairs) {
        EXPECT_TRUE(standings_box_before(pair.before, pair.after)) << pair.before->name.c_str() << pair.before->team_id;
        // The reverse must be false as well, since std::sort needs an order in which two teams
        // never each come before the other.
        EXPECT_FALSE(standings_box_before(pair.after, pair.before)) << pair.after->name.c_str() << pair.after->team_id;
    }
    EXPECT_EQ(games_behind_text(0.0, GAMES_BEHIND_ONE_DECIMAL), "-");
    EXPECT_EQ(games_behind_text(0.5, GAMES_BEHIND_ONE_DECIMAL), ".5");
    EXPECT_EQ(games_behind_text(3.0, GAMES_BEHIND_ONE_DECIMAL), "3.0");
    EXPECT_EQ(games_behind_text(12.5, GAMES_BEHIND_ONE_DECIMAL), "12.5");
}

// Kept at namespace scope so that the provider lambda can raise it without a capture.
int g_boxes_shown = 0;

// Every box of the small league is well-formed in a page, names the seeded
// clubs escaped, and a box that cannot be made leaves the text empty.
TEST(ReportLeague, StandingsAndLeaderBoxes)
{
    auto kit = small_report_league();
    ASSERT_TRUE(kit);
    stub_report_tree_targets(kit->html(), *kit->database);
    stub_league_pictures(kit->html(), *kit->league);
    const int32_t league_id = kit->league->league_id;
    std::string page = "<html><head><title>t</title></head><body>";
    for (int32_t s = 0; s < 2; ++s) {
        add_league_standings_box(s, league_id);
        ASSERT_FALSE(g_report_box_text.is_empty()) << s;
        page += g_report_box_text.c_str();
    }
    // The entities are still in lower case, which shows that the title was raised first and
    // escaped afterwards.
    EXPECT_NE(page.find("NORTH &amp; &quot;UPPER&quot; STANDINGS"), std::string::npos);
    EXPECT_NE(page.find("Brindle &lt;North&gt;"), std::string::npos);
    EXPECT_EQ(page.find("Brindle <North>"), std::string::npos);
    // Index 2 is one past the two sub-leagues. The call before filled the text, so finding it
    // empty shows that the builder cleared it.
    add_league_standings_box(2, league_id);
    EXPECT_TRUE(g_report_box_text.is_empty());
    add_league_standings_box(0, 999);
    EXPECT_TRUE(g_report_box_text.is_empty());

    add_league_standings_box2(1);
    const std::string division = g_report_box_text.c_str();
    EXPECT_NE(division.find("STANDINGS"), std::string::npos);
    EXPECT_NE(division.find("team_1.html"), std::string::npos);
    EXPECT_EQ(division.find("team_4.html"), std::string::npos) << "a club of the other sub-league";
    page += division;
    // Id 0 is turned away before any team lookup.
    add_league_standings_box2(0);
    EXPECT_TRUE(g_report_box_text.is_empty());

    g_boxes_shown = 0;
    set_message_box_answer_provider([](const char*, const char*) {
        ++g_boxes_shown;
        return int(MESSAGE_BOX_ANSWER_OK);
    });
    int32_t made = 0;
    for (int32_t c = 0; c < LEADER_BOX_CATEGORIES; ++c) {
        if (get_leader_box(league_id, true, c)) {
            ++made;
            page += g_report_box_text.c_str();
        }
        // Team boxes are not counted in made, so a team without a leader in some category does not
        // fail the test.
        if (get_leader_box(1, false, c))
            page += g_report_box_text.c_str();
    }
    EXPECT_EQ(made, LEADER_BOX_CATEGORIES) << "20 days give every category its qualified leaders";
    EXPECT_NE(page.find("LEAGUE LEADERS HR"), std::string::npos);
    EXPECT_NE(page.find("TEAM LEADERS ERA"), std::string::npos);
    EXPECT_EQ(g_boxes_shown, 0);
    EXPECT_FALSE(get_leader_box(league_id, true, 6));
    EXPECT_TRUE(g_report_box_text.is_empty());
    EXPECT_EQ(g_boxes_shown, 0) << "a category outside 0 to 5 shows nothing";
    // One call fails on the league lookup and the other on the team lookup, each with a single
    // dialog.
    EXPECT_FALSE(get_leader_box(999, true, 0));
    EXPECT_FALSE(get_leader_box(999, false, 0));
    EXPECT_EQ(g_boxes_shown, 2) << "a missing league or team is reported";
    // Replaces the counting answers, so later dialogs are still answered but no longer counted.
    set_message_box_answer_provider([](const char*, const char*) { return int(MESSAGE_BOX_ANSWER_OK); });

    page += "</body></html>";
    // The leader boxes link to clubs through ../teams, so the page has to sit in a folder beside
    // that one.
    const fs::path file = kit->html() / "leagues" / "boxes.html";
    // The stream is a temporary, flushed and closed at the end of this statement, before
    // check_report_page looks at the file.
    std::ofstream(file, std::ios::binary) << page;
    EXPECT_TRUE(check_report_page(file));
}

}  // namespace
