#include "reports/league_scores_page.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/stat_records.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/file_size_limit_test_support.h"
#include "platform/link_markup.h"
#include "reports/game_page_links.h"
#include "reports/testing/report_test_kit.h"

namespace {

namespace fs = std::filesystem;

// The pictures and the game logs the score tables link to.
void add_link_targets(const SMALL_REPORT_LEAGUE& kit)
{
    stub_report_tree_targets(kit.html(), *kit.database);
    stub_league_pictures(kit.html(), *kit.league);
    stub_team_logos(kit.html(), *kit.database, 25);
    const WORLD& world = *kit.database->world;
    fs::create_directories(kit.html() / "game_logs");
    fs::create_directories(kit.box_scores());
    for (int32_t i = 0; i < world.scheduled_games.count; ++i)
        if (const auto* game = static_cast<const SCHEDULED_GAME*>(world.scheduled_games.get(i))) {
            const std::string id = std::to_string(game->game_id);
            for (const fs::path& file : {kit.html() / "game_logs" / ("log_" + id + ".html"),
                                         kit.box_scores() / ("game_box_" + id + ".html")})
                if (!fs::exists(file))
                    std::ofstream(file, std::ios::binary).flush();
        }
}

std::vector<SCHEDULED_GAME*> games_on(WORLD* world, int32_t league_id, int month, int day)
{
    CALENDAR_DATE date;
    date.set_date(month, 2013, day);
    PTRARRAY list;
    world->get_games_on_date(&list, league_id, date);
    std::vector<SCHEDULED_GAME*> games;
    for (int32_t i = 0; i < list.count; ++i)
        games.push_back(static_cast<SCHEDULED_GAME*>(list.get(i)));
    return games;
}

// The pages of the strip's other days, written when asked for.
void stub_strip_days(const SMALL_REPORT_LEAGUE& kit, CALENDAR_DATE day)
{
    day.subtract_days(7);
    for (int32_t i = 0; i < 15; ++i, day.add_days(1))
        std::ofstream(kit.html() / "leagues" /
                          league_scores_page_name(kit.league->league_id, day.year, day.month, day.day).c_str(),
                      std::ios::binary)
            .flush();
}

// The header cells of the line-score columns, "3|4|...|R|H|E|".
std::string inning_titles(const std::string& page, size_t from)
{
    std::string titles;
    const size_t end = page.find("</tr>", from);
    for (size_t at = page.find("<th>", from); at < end; at = page.find("<th>", at + 1)) {
        const size_t close = page.find("</th>", at);
        titles += page.substr(at + 4, close - at - 4) + "|";
    }
    return titles;
}

class ScoresPage : public ::testing::Test {
protected:
    void SetUp() override
    {
        kit = small_report_league();
        ASSERT_TRUE(kit);
        add_link_targets(*kit);
        world = kit->database->world;
        id = kit->league->league_id;
    }

    std::unique_ptr<SMALL_REPORT_LEAGUE> kit;
    WORLD* world = nullptr;
    int32_t id = 0;
};

// A day's page: the strip, the pickers and every game of the day once, two
// to a line, each block of a sub-league; the notes carry the pitchers of
// record and the home runs of the home side alone.
TEST_F(ScoresPage, OfAPlayedDay)
{
    std::vector<SCHEDULED_GAME*> games = games_on(world, id, 4, 10);
    ASSERT_EQ(games.size(), 3u);
    ASSERT_TRUE(games[0]->played);

    // The first game went 15 innings, the home side won without batting in
    // the 15th; the second 11 innings.
    SCHEDULED_GAME& long_game = *games[0];
    long_game.innings = 15;
    for (int32_t side = 0; side < 2; ++side)
        for (int32_t inning = 0; inning < 15; ++inning)
            long_game.line_score[side][inning] = uint8_t(inning == 2 + side ? 1 : 0);
    long_game.line_score[1][3] = 1;
    long_game.runs[0] = 1;
    long_game.runs[1] = 2;
    games[1]->innings = 11;
    // Only a home batter of the long game homered: twice.
    PLAYER* hitter = nullptr;
    for (int32_t i = 0; i < kit->database->players.count; ++i) {
        auto* player = static_cast<PLAYER*>(kit->database->players.get(i));
        for (int32_t k = 0; player && k < player->batting_game_logs.count; ++k) {
            auto* line = static_cast<BASIC_BATTING_STATS*>(player->batting_game_logs.get(k));
            if (line->game_id != long_game.game_id)
                continue;
            line->hr = 0;
            if (!hitter && line->team_id == long_game.home_team) {
                hitter = player;
                line->hr = 2;
            }
        }
    }
    ASSERT_NE(hitter, nullptr);

    CALENDAR_DATE page_day;
    page_day.set_date(4, 2013, 10);
    stub_strip_days(*kit, page_day);
    bool written = false;
    EXPECT_STREQ(make_league_scores_page(id, 2013, 4, 10, &written).c_str(), "league_1_scores_2013_04_10.html");
    ASSERT_TRUE(written);
    const fs::path file = kit->html() / "leagues" / "league_1_scores_2013_04_10.html";
    EXPECT_TRUE(check_report_page(file));
    const std::string page = read_report_page(file);
    EXPECT_NE(page.find("SCOREBOARD: WEDNESDAY, APRIL 10TH, 2013"), std::string::npos);
    EXPECT_NE(page.find("<td class=\"day current\">10</td>"), std::string::npos);
    EXPECT_NE(page.find("league_1_scores_2013_04_03.html\">3</a>"), std::string::npos) << "the strip starts 7 days back";
    EXPECT_NE(page.find("league_1_scores_2013_04_17.html\">17</a>"), std::string::npos);
    EXPECT_EQ(page.find("league_1_scores_2013_04_18.html"), std::string::npos);
    EXPECT_EQ(count_in_page(page, "<td class=\"games current\">3</td>"), 1u);
    EXPECT_NE(page.find("'../leagues/league_1_scores_2013_04_TOKEN.html'"), std::string::npos);
    EXPECT_NE(page.find("'../leagues/league_1_scores_2013_TOKEN_10.html'"), std::string::npos);
    EXPECT_NE(page.find("'../leagues/league_1_scores_TOKEN_04_10.html'"), std::string::npos);
    EXPECT_NE(page.find("<option value=\"4\" selected=\"selected\">April</option>"), std::string::npos);
    EXPECT_NE(page.find("<option value=\"2013\" selected=\"selected\">2013</option>"), std::string::npos);

    EXPECT_EQ(count_in_page(page, "<table class=\"linescore\">"), 3u) << "every game once";
    EXPECT_EQ(count_in_page(page, "<table class=\"scores_block\">"), 2u);
    EXPECT_EQ(count_in_page(page, "<td class=\"game\"></td>"), 1u) << "3 games: a full line and a line of one";
    EXPECT_NE(page.find("NORTH &amp; &quot;UPPER&quot;"), std::string::npos);
    EXPECT_NE(page.find("SOUTH &lt;LOWER&gt;"), std::string::npos);

    // The long game's table comes first in its block only by start time; look
    // its columns up by its box-score link instead.
    const std::string box = "game_box_" + std::to_string(long_game.game_id) + ".html\">Box Score";
    const size_t long_table = page.rfind("<table class=\"linescore\">", page.find(box));
    EXPECT_EQ(inning_titles(page, long_table), "3|4|5|6|7|8|9|10|11|12|13|14|15|R|H|E|");
    const size_t long_home = page.find(
        "<a href=\"../teams/team_" + std::to_string(long_game.home_team) + ".html\">", long_table);
    const size_t long_end = page.find("</table>", long_table);
    EXPECT_NE(page.substr(long_home, long_end - long_home).find("<td class=\"inning\">X</td><td class=\"total"),
              std::string::npos)
        << "the home side won without batting in the 15th";
    const std::string notes = page.substr(page.find("<td class=\"notes\"", long_table), long_end - long_table);
    EXPECT_NE(notes.find("W: <a href=\"../players/"), std::string::npos);
    EXPECT_NE(notes.find("<br>HR - " + std::string(escape_html_text(kit->database->get_team(long_game.home_team)->abbr.c_str())) +
                         ": " + hitter->get_html_link() + " 2 ("),
              std::string::npos)
        << notes;

    const std::string eleven = "game_box_" + std::to_string(games[1]->game_id) + ".html\">Box Score";
    const size_t short_table = page.rfind("<table class=\"linescore\">", page.find(eleven));
    const std::string titles = inning_titles(page, short_table);
    EXPECT_EQ(titles, "1|2|3|4|5|6|7|8|9|10|11|&#160;|&#160;|R|H|E|");

    // A league keeping no detailed statistics lists no home runs.
    kit->league->stats_detail = 0;
    const std::string plain = league_scores_game_notes(long_game, *kit->league);
    EXPECT_NE(plain.find("<br>HR - None"), std::string::npos) << plain;
    EXPECT_EQ(plain.find(" ("), std::string::npos);
}

// A scoreboard links only pages there to open: within a run, the box
// scores and logs it takes, those an earlier run left in the tree, and the
// days it writes; the strip never links a day of another year than the
// league's; an all-star game names its teams as text with no logo, as they
// have no pages.
TEST_F(ScoresPage, LinksOnlyPagesThereToOpen)
{
    std::vector<SCHEDULED_GAME*> games = games_on(world, id, 4, 10);
    ASSERT_GE(games.size(), 3u);
    const std::string first = std::to_string(games[0]->game_id), second = std::to_string(games[1]->game_id),
                      third = std::to_string(games[2]->game_id);
    // The third game's pages lie in the tree from an earlier run; the
    // second's box score and the first two's logs are not there.
    fs::remove(kit->box_scores() / ("game_box_" + second + ".html"));
    for (const std::string& gone : {first, second})
        fs::remove(kit->html() / "game_logs" / ("log_" + gone + ".html"));
    GAME_PAGES_IN_RUN run;
    run.add(GAME_PAGE::BOX_SCORE, games[0]->game_id);
    set_game_pages_in_run(&run);
    make_league_scores_page(id, 2013, 4, 10);
    set_game_pages_in_run(nullptr);
    std::string page = read_report_page(kit->html() / "leagues" / "league_1_scores_2013_04_10.html");
    EXPECT_NE(page.find("<a href=\"../box_scores/game_box_" + first + ".html\">Box Score</a> | Game Log"),
              std::string::npos);
    EXPECT_EQ(page.find("game_box_" + second + ".html"), std::string::npos);
    EXPECT_NE(page.find("<a href=\"../box_scores/game_box_" + third + ".html\">Box Score</a>"), std::string::npos);
    EXPECT_NE(page.find("<a href=\"../game_logs/log_" + third + ".html\">Game Log</a>"), std::string::npos);
    EXPECT_EQ(count_in_page(page, "../game_logs/"), 1u);
    EXPECT_EQ(page.find("_scores_2013_04_09.html"), std::string::npos) << "the run writes no daily scoreboards";
    EXPECT_NE(page.find("<td class=\"day\">9</td>"), std::string::npos);

    // The season's last days: the strip runs into the next year unlinked.
    make_league_scores_page(id, 2013, 12, 29);
    page = read_report_page(kit->html() / "leagues" / "league_1_scores_2013_12_29.html");
    EXPECT_NE(page.find("league_1_scores_2013_12_31.html\">31</a>"), std::string::npos);
    EXPECT_EQ(page.find("_scores_2014_"), std::string::npos);
    EXPECT_NE(page.find("<td class=\"day\">5</td>"), std::string::npos) << "5 January shown as text";

    // An all-star game of the day.
    TEAM* away = kit->database->get_team(games[1]->away_team);
    TEAM* home = kit->database->get_team(games[1]->home_team);
    away->allstar_team = home->allstar_team = 1;
    make_league_scores_page(id, 2013, 4, 10);
    away->allstar_team = home->allstar_team = 0;
    page = read_report_page(kit->html() / "leagues" / "league_1_scores_2013_04_10.html");
    for (const TEAM* team : {away, home}) {
        EXPECT_EQ(page.find("teams/team_" + std::to_string(team->team_id) + ".html"), std::string::npos);
        EXPECT_NE(page.find("<td class=\"team\">" + std::string(escape_html_text(team->name.c_str())) + "</td>"),
                  std::string::npos);
    }
    EXPECT_NE(page.find("<img src=\"../images/pixel.gif\" alt=\"\"><img src=\"../images/pixel.gif\" alt=\"\">"),
              std::string::npos)
        << "no logo";
}

// February 30 shows the world's day under the name asked for; the world's
// day shows its own games' probable starters, a later day none.
TEST_F(ScoresPage, DatesAndScheduledGames)
{
    // Two unplayed games today, both with team 1 at home; one tomorrow.
    CALENDAR_DATE today = world->current_date;
    CALENDAR_DATE tomorrow = today;
    tomorrow.add_days(1);
    auto add_game = [&](const CALENDAR_DATE& day, int32_t away, int32_t home, uint16_t time) {
        auto* game = new SCHEDULED_GAME();
        game->league_id = id;
        game->away_team = away;
        game->home_team = home;
        game->day = day.day;
        game->month = day.month;
        game->year = day.year;
        game->time = time;
        world->add_scheduled_game(game);
        return game;
    };
    add_game(today, 2, 1, 1905);
    add_game(today, 3, 1, 1305);
    add_game(tomorrow, 5, 4, 1905);
    add_link_targets(*kit);
    stub_strip_days(*kit, today);

    bool written = false;
    EXPECT_STREQ(make_league_scores_page(id, 2013, 2, 30, &written).c_str(), "league_1_scores_2013_02_30.html");
    ASSERT_TRUE(written);
    const fs::path file = kit->html() / "leagues" / "league_1_scores_2013_02_30.html";
    EXPECT_TRUE(check_report_page(file));
    std::string page = read_report_page(file);
    const std::string day_title = std::string("Scoreboard: ") + get_date_text(today, 8);
    EXPECT_NE(page.find(day_title), std::string::npos) << "the world's day";
    EXPECT_EQ(count_in_page(page, "<table class=\"matchup\">"), 2u);
    EXPECT_EQ(count_in_page(page, "On Road: "), 2u);
    EXPECT_EQ(count_in_page(page, "At Home: "), 2u);
    EXPECT_NE(page.find("Ash &amp; Vale"), std::string::npos);
    TEAM* home = kit->database->get_team(1);
    const std::string home_abbr = std::string(escape_html_text(home->abbr.c_str())) + ": ";
    EXPECT_EQ(count_in_page(page, "<br>" + home_abbr), 2u) << "the probable starters of both games";
    // The 13:05 game comes first and gets the home team's first starter.
    EXPECT_LT(page.find("1:05"), page.find("7:05"));
    PLAYER* first = kit->database->get_player(home->get_probable_starter(0));
    PLAYER* second = kit->database->get_player(home->get_probable_starter(1));
    if (first && second && first != second) {
        const std::string first_link = first->get_html_link();
        const std::string second_link = second->get_html_link();
        EXPECT_LT(page.find(first_link, page.find("1:05")), page.find(second_link, page.find("1:05")));
    }

    EXPECT_STREQ(make_league_scores_page(id, 0, 0, 0, &written).c_str(), "league_1_scores.html");
    ASSERT_TRUE(written);
    EXPECT_NE(read_report_page(kit->html() / "leagues" / "league_1_scores.html").find(day_title), std::string::npos);

    make_league_scores_page(id, tomorrow.year, tomorrow.month, tomorrow.day, &written);
    ASSERT_TRUE(written);
    page = read_report_page(kit->html() / "leagues" /
                            league_scores_page_name(id, tomorrow.year, tomorrow.month, tomorrow.day).c_str());
    EXPECT_EQ(count_in_page(page, "<table class=\"matchup\">"), 1u);
    EXPECT_EQ(count_in_page(page, "ERA)"), 0u) << "no probable starters on a later day";

    // A failed write is reported; no league, no page.
    const int result = run_with_file_size_limit(64, [&] {
        bool whole = true;
        make_league_scores_page(id, 2013, 4, 10, &whole);
        return whole ? 1 : 0;
    });
    EXPECT_EQ(result, 0);
    EXPECT_STREQ(make_league_scores_page(999, 0, 0, 0, &written).c_str(), "league_999_scores.html");
    EXPECT_FALSE(written);
}

}  // namespace
