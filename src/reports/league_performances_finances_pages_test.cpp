/*
 * Checks the two scoring rules against tables of worked lines, then builds both league pages in a
 * small test league and reads the HTML back as text. The fixture sets up a fresh league for each
 * of its tests, and the tests change that league's lines, contracts or state before they call a
 * page maker. They judge the result by searching for exact cells, rows and links, so a change in
 * the page's markup can fail a test although the figures are right. Unknown leagues and cut-off
 * writes are checked through the written flag.
 */
#include "reports/league_performances_finances_pages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/stat_records.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/file_size_limit_test_support.h"
#include "reports/game_page_links.h"
#include "reports/testing/report_test_kit.h"

namespace {

namespace fs = std::filesystem;

TEST(TopGamePerformances, GameScores)
{
    // The first row is 5 x 2 + 6 x 4 + 4 x 1 + 5 x 3 = 53, with no at-bat lost. The second shows
    // that a listed score may be negative: 6 x 2 - 5 x 3 = -3. The third has one hit, below the
    // mark, so its score is never compared.
    const struct {
        int32_t ab, h, r, rbi, bb, hr;
        bool listed;
        int32_t score;
    } batting[] = {
        {4, 4, 2, 3, 0, 1, true, 53},
        {5, 2, 0, 0, 0, 0, true, -3},
        {4, 1, 1, 4, 2, 1, false, 0},
        {3, 2, 1, 1, 2, 0, true, 27},
    };
    for (const auto& c : batting) {
        BASIC_BATTING_STATS line;
        line.ab = int16_t(c.ab);
        line.h = int16_t(c.h);
        line.r = int16_t(c.r);
        line.rbi = int16_t(c.rbi);
        line.bb = int16_t(c.bb);
        line.hr = int16_t(c.hr);
        int32_t score = 0;
        EXPECT_EQ(batting_game_score(line, &score), c.listed) << c.h << "-" << c.ab;
        if (c.listed) {
            EXPECT_EQ(score, c.score) << c.h << "-" << c.ab;
        }
    }
    // The first row is 42 + 45 + 10 - 8 - 2 - 2 - 2 = 83. Four innings and two outs stay below the
    // mark even with nine strikeouts. In the last row the extra out adds one: 42 + 30 + 1 + 5 - 12
    // - 6 - 4 - 1 = 55.
    const struct {
        int32_t ip, ipf, k, ha, r, er, bb;
        bool listed;
        int32_t score;
    } pitching[] = {
        {9, 0, 10, 4, 1, 1, 2, true, 83},
        {4, 2, 9, 0, 0, 0, 0, false, 0},
        {5, 0, 0, 10, 8, 8, 4, true, 11},
        {6, 1, 5, 6, 3, 2, 1, true, 55},
    };
    for (const auto& c : pitching) {
        BASIC_PITCHING_STATS line;
        line.ip = int16_t(c.ip);
        line.ipf = c.ipf;
        line.k = int16_t(c.k);
        line.ha = int16_t(c.ha);
        line.r = int16_t(c.r);
        line.er = int16_t(c.er);
        line.bb = int16_t(c.bb);
        int32_t score = 0;
        EXPECT_EQ(pitching_game_score(line, &score), c.listed) << c.ip << "." << c.ipf;
        if (c.listed) {
            EXPECT_EQ(score, c.score) << c.ip << "." << c.ipf;
        }
    }
}

// The first batting line of the league with a scheduled game behind it.
BASIC_BATTING_STATS* first_line(PLAYER* player, int32_t skip)
{
    // The skip count goes down just for lines whose game is found, because the test before it ends
    // the condition early otherwise. So skip 0 gives the first such line, skip 1 the second, and
    // null means there are too few.
    for (int32_t i = 0; i < player->batting_game_logs.count; ++i) {
        auto* line = static_cast<BASIC_BATTING_STATS*>(player->batting_game_logs.get(i));
        if (line && current_database->world->get_scheduled_game(line->game_id) && skip-- == 0)
            return line;
    }
    return nullptr;
}

// Cuts the page from the Attendance heading to the end of its table, so that a figure elsewhere
// cannot satisfy a check. A missing heading gives an empty text, in which a "not found" check
// passes; pair it with a check that something is found.
std::string attendance_box(const std::string& text)
{
    const size_t start = text.find("<th colspan=\"3\">Attendance</th>");
    return start == std::string::npos ? "" : text.substr(start, text.find("</table>", start) - start);
}

// The kit holds the league, its database and the folder the pages go to. It is built anew before
// each test, so changes to players or clubs do not carry over through it.
class ReportLeagueMoneyAndFeats : public ::testing::Test {
protected:
    void SetUp() override
    {
        kit = small_report_league();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use kit
        // without a check of their own.
        ASSERT_TRUE(kit);
        stub_report_tree_targets(kit->html(), *kit->database);
        stub_league_pictures(kit->html(), *kit->league);
    }
    fs::path page(const char* ending) const { return kit->html() / "leagues" / (std::string("league_1") + ending); }
    std::unique_ptr<SMALL_REPORT_LEAGUE> kit;
};

TEST_F(ReportLeagueMoneyAndFeats, TopGamePerformances)
{
    // One batter's game made the best of the season, a second one still
    // better but in spring training.
    PLAYER* batter = nullptr;
    // Asking for the second line also ensures the first, so the batter found has two different
    // lines to rewrite. Position 1 is passed over to get a batter.
    for (int32_t i = 0; i < kit->database->players.count && !batter; ++i) {
        auto* p = static_cast<PLAYER*>(kit->database->players.get(i));
        if (p && p->position != 1 && first_line(p, 1))
            batter = p;
    }
    ASSERT_TRUE(batter);
    BASIC_BATTING_STATS* best = first_line(batter, 0);
    // Six hits in six at-bats make the 5 (H - AB) term zero, which keeps the expected score easy
    // to add up.
    best->ab = 6, best->h = 6, best->hr = 4, best->r = 5, best->rbi = 10, best->bb = 0;
    BASIC_BATTING_STATS* spring = first_line(batter, 1);
    spring->ab = 7, spring->h = 7, spring->hr = 5, spring->r = 7, spring->rbi = 12, spring->bb = 0;
    // The game type belongs to the scheduled game and not to the batting line, so this changes the
    // kind of game for everybody who played in it.
    current_database->world->get_scheduled_game(spring->game_id)->game_type = GAME_TYPE_SPRING_TRAINING;

    bool written = false;
    EXPECT_STREQ(make_league_top_game_performances_page(1, &written).c_str(), "league_1_top_game_performances.html");
    ASSERT_TRUE(written);
    const std::string text = read_report_page(page("_top_game_performances.html"));
    // 5 x 5 + 6 x 6 + 4 x 4 + 5 x 10 = 127 heads the list; the spring game's 164 is not there.
    const size_t first = text.find("<tr class=\"g\"><td>1</td>");
    ASSERT_NE(first, std::string::npos);
    EXPECT_NE(text.find("<td>127</td>", first), std::string::npos);
    // Places the score inside the first row: it must come before the start of row 2, not just
    // somewhere further down.
    EXPECT_LT(text.find("<td>127</td>", first), text.find("<tr class=\"\"><td>2</td>", first));
    EXPECT_EQ(text.find("<td>164</td>"), std::string::npos);
    EXPECT_NE(text.find(("player_" + std::to_string(batter->id) + ".html").c_str(), first), std::string::npos);
    // 25 lines in each table at most.
    EXPECT_EQ(text.find("<td>26</td><td><a href=\"../players"), std::string::npos);
    EXPECT_TRUE(check_report_page(page("_top_game_performances.html")));

    // Within a run that takes only the best game's box score, a line links
    // its box score when the run takes it or an earlier one left it in the
    // tree, and names it as text when neither.
    const std::string best_name = "game_box_" + std::to_string(best->game_id) + ".html";
    // It is taken from the page itself, so it is sure to belong to a listed line when the page is
    // made again.
    std::string kept_name;  // another game's box score on the page
    for (size_t at = text.find("../box_scores/"); at != std::string::npos && kept_name.empty();
         at = text.find("../box_scores/", at + 1)) {
        const size_t from = at + std::strlen("../box_scores/");
        const std::string name = text.substr(from, text.find('"', from) - from);
        if (name != best_name)
            kept_name = name;
    }
    ASSERT_FALSE(kept_name.empty());
    // The paths are gathered first and removed afterwards, since it is unspecified whether a
    // directory iterator notices files deleted while it runs.
    std::vector<fs::path> gone;
    for (const fs::directory_entry& file : fs::directory_iterator(kit->box_scores()))
        if (file.path().filename() != best_name && file.path().filename() != kept_name)
            gone.push_back(file.path());
    for (const fs::path& file : gone)
        fs::remove(file);
    GAME_PAGES_IN_RUN run;
    run.add(GAME_PAGE::BOX_SCORE, best->game_id);
    // The setting takes a pointer to a local object. It has to be set back to null before run goes
    // out of scope, and there is no ASSERT in between that could leave the test early.
    set_game_pages_in_run(&run);
    make_league_top_game_performances_page(1, &written);
    set_game_pages_in_run(nullptr);
    const std::string in_run = read_report_page(page("_top_game_performances.html"));
    const std::string best_box = "<a href=\"../box_scores/" + best_name + "\">Box</a>";
    const std::string kept_box = "<a href=\"../box_scores/" + kept_name + "\">Box</a>";
    EXPECT_NE(in_run.find(best_box, in_run.find("<tr class=\"g\"><td>1</td>")), std::string::npos);
    EXPECT_GT(count_in_page(in_run, kept_box), 0u);
    // The two known links must account for every box score link on the page; one more to a deleted
    // file would break the sum.
    EXPECT_EQ(count_in_page(in_run, "../box_scores/"), count_in_page(in_run, best_box) + count_in_page(in_run, kept_box));
    EXPECT_GT(count_in_page(in_run, "<td>Box</td>"), 0u);

    EXPECT_STREQ(make_league_top_game_performances_page(42, &written).c_str(), "league_42_top_game_performances.html");
    EXPECT_FALSE(written);
    EXPECT_FALSE(fs::exists(kit->html() / "leagues" / "league_42_top_game_performances.html"));
}

TEST_F(ReportLeagueMoneyAndFeats, FinancialReport)
{
    PTRARRAY teams;
    kit->league->get_teams(&teams, true);
    auto* team = static_cast<TEAM*>(teams.get(2));
    // The two seasons get figures that are easy to tell apart, so the box shows which season it
    // was filled from.
    team->finances.attendance = 7;
    team->finances_last_season.attendance = 123456;
    bool written = false;
    EXPECT_STREQ(make_league_financial_report(1, &written).c_str(), "league_1_financial_report.html");
    ASSERT_TRUE(written);
    std::string text = read_report_page(page("_financial_report.html"));
    EXPECT_EQ(attendance_box(text).find("123,456"), std::string::npos);
    // This also proves that the box exists, which the check before it cannot do on an empty text.
    EXPECT_NE(attendance_box(text).find("<td>7</td>"), std::string::npos);
    for (const char* title : {"Payroll", "Attendance", "Gate Revenue", "Media Revenue", "Merchandising", "Current Budget"})
        EXPECT_NE(text.find(std::string("<th colspan=\"3\">") + title + "</th>"), std::string::npos) << title;
    stub_page_images(page("_financial_report.html"));
    EXPECT_TRUE(check_report_page(page("_financial_report.html")));
    // Every club has its section, Z to A.
    size_t at = 0;
    // Each search starts where the last name was found, so a name out of order is not found. After
    // a miss the start stays put and the later names are still checked.
    for (const char* name : {"FENWICK", "ELMS &amp; OAKS", "D\xFBNMORE", "CORBY &quot;REDS&quot;", "BRINDLE &lt;NORTH&gt;",
                             "ASH &amp; VALE"}) {
        const size_t found = text.find(name, at);
        EXPECT_NE(found, std::string::npos) << name;
        at = found == std::string::npos ? at : found;
    }

    // The offseason shows last season's attendance.
    kit->league->league_state = LEAGUE_STATE_OFFSEASON;
    make_league_financial_report(1, &written);
    text = read_report_page(page("_financial_report.html"));
    EXPECT_NE(attendance_box(text).find("<td>123,456</td>"), std::string::npos);
}

TEST_F(ReportLeagueMoneyAndFeats, AMinorLeagueContractOnlyFillsUpTheBestPaid)
{
    // A player on a minor-league deal with a big figure on it.
    PLAYER* minor = nullptr;
    std::vector<PLAYER*> league_players;
    for (int32_t i = 0; i < kit->database->players.count; ++i) {
        auto* p = static_cast<PLAYER*>(kit->database->players.get(i));
        if (p && p->league_id == 1 && !p->deleted)
            league_players.push_back(p);
    }
    // More than thirty players leave at least thirty others, enough to fill the 25 places without
    // the minor-league player.
    ASSERT_GT(league_players.size(), 30u);
    minor = league_players[0];
    minor->contract.is_major = 0;
    minor->contract.current_year = 0;
    // Far above the 500,000 or so of the others, so ranking by the bare figure would put him
    // first.
    minor->contract.salary[0] = 900000000;
    const std::string id_link = "player_" + std::to_string(minor->id) + ".html";
    for (size_t i = 1; i < league_players.size(); ++i) {
        league_players[i]->contract.is_major = 1;
        league_players[i]->contract.current_year = 0;
        league_players[i]->contract.salary[0] = int32_t(500000 + i);
    }
    make_league_financial_report(1);
    // The search covers the whole page, so his link may not appear in any other section either.
    EXPECT_EQ(read_report_page(page("_financial_report.html")).find(id_link), std::string::npos);

    // With only ten others in the league he comes after them, at no salary.
    for (size_t i = 11; i < league_players.size(); ++i)
        league_players[i]->league_id = 0;
    make_league_financial_report(1);
    const std::string text = read_report_page(page("_financial_report.html"));
    const size_t at = text.find(id_link);
    ASSERT_NE(at, std::string::npos);
    EXPECT_NE(text.rfind("<td>11</td>", at), std::string::npos);
    EXPECT_NE(text.find(std::string("<td>") + DATABASE::format_money(current_database, 0) + "</td>", at),
              std::string::npos);
}

TEST_F(ReportLeagueMoneyAndFeats, AFailedWriteIsReported)
{
    // The flag starts as true, so a result of 0 shows that the call itself cleared it when the
    // page could not be written in full.
    const int result = run_with_file_size_limit(2048, [] {
        bool written = true;
        make_league_financial_report(1, &written);
        return written ? 1 : 0;
    });
    EXPECT_EQ(result, 0);
    bool written = true;
    EXPECT_STREQ(make_league_financial_report(7, &written).c_str(), "league_7_financial_report.html");
    EXPECT_FALSE(written);
}

}  // namespace
