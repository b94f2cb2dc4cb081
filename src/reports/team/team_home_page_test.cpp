/*
 * Tests the team home page, both as a whole file and section by section. Each test that needs a
 * league builds a small one, changes the teams, players, games or messages it is about, and then
 * reads either the written HTML file or the text of a template filled by a single section
 * function. The helpers at the top create the files that links point to, make news, empty the
 * template and pick pieces out of the page text. Tokens stay set on the template between calls, so
 * tests clear them where an earlier section could show through. The last test writes the other
 * team pages and follows the home page's links to them.
 */
#include "model/league/standings.h"
#include "reports/league_standings_page.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "model/league/league.h"
#include "model/mail/mail_message.h"
#include "model/player/player.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "model/team/team_player_roles.h"
#include "model/world/world.h"
#include "platform/file_size_limit_test_support.h"
#include "platform/ptrarray.h"
#include "reports/team/team_fielding_page.h"
#include "reports/team/team_financial_report.h"
#include "reports/team/team_home_page.h"
#include "reports/team/team_leaders_page.h"
#include "reports/team/team_minor_system_report.h"
#include "reports/team/team_personnel_page.h"
#include "reports/team/team_young_talent_page.h"
#include "reports/team/team_ratings_pages.h"
#include "reports/team/team_roster_page.h"
#include "reports/team/team_salary_report.h"
#include "reports/team/team_schedule_page.h"
#include "reports/team/team_stats_pages.h"
#include "reports/team/team_strength_page.h"
#include "reports/templates_cache.h"
#include "reports/templates_engine.h"
#include "reports/testing/report_test_kit.h"

namespace {

namespace fs = std::filesystem;

// The pages the links box names (other generators write them) and the
// pictures, so that every link of the page can be followed.
void add_link_targets(const SMALL_REPORT_LEAGUE& kit, const TEAM& team)
{
    stub_report_tree_targets(kit.html(), *kit.database);
    stub_league_pictures(kit.html(), *kit.league);
    // Opening the stream is enough to create an empty file. The name is what follows the last
    // slash, so "../teams/team_1_news.html" becomes "team_1_news.html" in the teams folder.
    for (const LINK_ENTRY& link : team_home_links(team, *kit.league))
        std::ofstream(kit.html() / "teams" / link.url.substr(link.url.rfind('/') + 1), std::ios::binary).flush();
    std::ofstream(kit.html() / "leagues" / ("league_" + std::to_string(kit.league->league_id) + "_news.html"),
                  std::ios::binary)
        .flush();
}

// Messages are marked as deleted and stay in the list, which is enough because the news collector
// passes over deleted ones. Positions in the list do not change.
void drop_all_news(DATABASE* database)
{
    for (int32_t i = 0; i < database->messages.count; ++i)
        if (auto* message = static_cast<MAIL_MESSAGE*>(database->messages.get(i)))
            message->deleted = 1;
}

// Adds an April 2013 message for the team. The database is given the message, and the returned
// pointer serves only to compare identity later; the tests do not free it.
MAIL_MESSAGE* add_team_news(DATABASE* database, int32_t team_id, int day, uint8_t hype, const char* subject)
{
    auto* message = new MAIL_MESSAGE();
    message->importance = 3;
    message->team_id[0] = team_id;
    message->date.set_date(4, 2013, day);
    message->hype = hype;
    message->set_subject(subject);
    message->set_body("Body of the news.");
    database->add_mail_message(message, 0);
    return message;
}

// A missing text gives npos, the largest size_t, so an EXPECT_LT with the missing text on its left
// side fails.
size_t at(const std::string& page, const std::string& text)
{
    return page.find(text);
}

// The page template, emptied, for a section step to fill.
TEMPLATES_ENGINE* empty_page()
{
    // The template may come from the cache with values of an earlier page still set, hence the
    // clearing. Null is passed on, and the tests assert on it.
    TEMPLATES_ENGINE* page = report_template("team_report_page.tpl");
    if (page)
        page->clear_token_values();
    return page;
}

std::string page_text(TEMPLATES_ENGINE* page)
{
    // Built from pointer and length, so the string has exactly the length the engine reports.
    return std::string(page->get_text(), size_t(page->get_text_length()));
}

// The values of class="lineN" in the text, in order.
std::string line_marks(const std::string& text)
{
    // The searched text is 11 characters long, so at + 11 is the character right after it:
    // class="line2" adds "2". Two alternating rows give "12".
    std::string marks;
    for (size_t at = text.find("class=\"line"); at != std::string::npos; at = text.find("class=\"line", at + 1))
        marks += text[at + 11];
    return marks;
}

// The piece starts with the from text itself and ends just before the to text. Without from it is
// empty; without to it runs to the end of the page.
std::string between(const std::string& text, const std::string& from, const std::string& to)
{
    const size_t a = text.find(from);
    if (a == std::string::npos)
        return "";
    const size_t b = text.find(to, a + from.size());
    return text.substr(a, b == std::string::npos ? std::string::npos : b - a);
}

// Copies the active list into a vector, because player_list is the team's working list and section
// functions change it: the hot and cold section leaves only the marked players in it.
std::vector<PLAYER*> active_players(TEAM* team)
{
    team->build_active_list(false);
    std::vector<PLAYER*> players;
    for (int32_t i = 0; i < team->player_list.count; ++i)
        if (auto* player = static_cast<PLAYER*>(team->player_list.get(i)))
            players.push_back(player);
    return players;
}

// The boxes take their numbers in order: links, news (only with news),
// standings, information, the two rank boxes, then the minor league system
// (only with an affiliate). The five newest messages show, the same day by
// hype then by the higher id, subjects escaped.
TEST(TeamHome, PageBoxesAndNews)
{
    auto kit = small_report_league();
    ASSERT_TRUE(kit);
    TEAM* team = kit->database->get_team(1);
    ASSERT_TRUE(team);
    // The targets must exist before check_report_page follows the links of the page.
    add_link_targets(*kit, *team);
    const fs::path file = kit->html() / "teams" / "team_1.html";

    // The league's own messages are dropped first, so the first page has no headlines box and the
    // later count of messages is exact.
    drop_all_news(kit->database);
    KELM_STRING name;
    bool written = false;
    make_team_report(&name, 1, &written);
    EXPECT_STREQ(name.c_str(), "team_1.html");
    ASSERT_TRUE(written);
    stub_page_images(file);
    EXPECT_TRUE(check_report_page(file));
    std::string page = read_report_page(file);
    // With no news and no affiliate the order is links, standings, information, batting ranks,
    // pitching ranks; the comparisons below check neighbouring pairs.
    EXPECT_EQ(at(page, "box_headlines"), std::string::npos);
    EXPECT_LT(at(page, "box_links"), at(page, "standings_box"));
    EXPECT_LT(at(page, "standings_box"), at(page, "TEAM INFORMATION"));
    EXPECT_LT(at(page, "TEAM INFORMATION"), at(page, "TEAM BATTING STATS &amp; RANKINGS"));
    EXPECT_LT(at(page, "TEAM BATTING STATS &amp; RANKINGS"), at(page, "TEAM PITCHING STATS &amp; RANKINGS"));
    EXPECT_EQ(at(page, "MINOR LEAGUE SYSTEM"), std::string::npos);
    // Five boxes filled, BOX_6 and BOX_7 empty.
    EXPECT_EQ(count_in_page(page, "<div class=\"box\"></div>"), 2u);
    // The ampersand in the name has to arrive escaped, and the raw form must not appear anywhere
    // on the page.
    EXPECT_NE(at(page, "Ash &amp; Vale"), std::string::npos);
    EXPECT_EQ(at(page, "Ash & Vale"), std::string::npos);
    // Two blanks stand before "in": one ends the rank, the other begins the sub-league part.
    EXPECT_GE(count_in_page(page, "  in North &amp; &quot;Upper&quot;"), 21u) << "every rank names the sub-league";
    EXPECT_NE(at(page, "LINEUP VS RHP"), std::string::npos);
    EXPECT_NE(at(page, "PITCHING STAFF"), std::string::npos);

    // This message has the highest hype but the earliest day, so it shows that the day is compared
    // before the hype.
    add_team_news(kit->database, 1, 2, 9, "Oldest, not shown");
    for (int day = 3; day <= 5; ++day)
        add_team_news(kit->database, 1, day, 1, ("Day " + std::to_string(day)).c_str());
    // The two low messages share day and hype, so just their ids decide: the one added later must
    // come first. The markup in the subject checks the escaping.
    const MAIL_MESSAGE* low = add_team_news(kit->database, 1, 9, 1, "Low <b>hype</b>");
    add_team_news(kit->database, 1, 9, 5, "High hype");
    const MAIL_MESSAGE* later = add_team_news(kit->database, 1, 9, 1, "Low hype, later id");
    PTRARRAY news;
    collect_team_home_news(1, &news);
    // One message of day 2, three of days 3 to 5 and three of day 9 make seven. The dropped
    // messages are not among them.
    ASSERT_EQ(news.count, 7);
    EXPECT_EQ(static_cast<MAIL_MESSAGE*>(news.get(0))->hype, 5);
    EXPECT_EQ(news.get(1), later);
    EXPECT_EQ(news.get(2), low);
    make_team_report(&name, 1, &written);
    ASSERT_TRUE(written);
    EXPECT_TRUE(check_report_page(file));
    page = read_report_page(file);
    EXPECT_LT(at(page, "box_links"), at(page, "box_headlines"));
    EXPECT_LT(at(page, "box_headlines"), at(page, "standings_box"));
    // News fills a sixth box and moves the later ones up by one number, so one of the seven stays
    // empty.
    EXPECT_EQ(count_in_page(page, "<div class=\"box\"></div>"), 1u);
    EXPECT_LT(at(page, "High hype"), at(page, "Low hype, later id"));
    EXPECT_LT(at(page, "Low hype, later id"), at(page, "Low &lt;b&gt;hype&lt;/b&gt;"));
    // The five shown are the three of day 9, then day 5 and day 4. Day 3 is the sixth and falls
    // off.
    EXPECT_NE(at(page, "Day 4"), std::string::npos);
    EXPECT_EQ(at(page, "Day 3"), std::string::npos);
    EXPECT_EQ(at(page, "Oldest, not shown"), std::string::npos);

    // An affiliate slot naming no team: the box is made, without lines.
    team->affiliates[3] = 999;
    make_team_report(&name, 1, &written);
    page = read_report_page(file);
    EXPECT_NE(at(page, "MINOR LEAGUE SYSTEM"), std::string::npos);
    // News and the affiliate slot together fill all seven boxes.
    EXPECT_EQ(count_in_page(page, "<div class=\"box\"></div>"), 0u);
    // The slot is emptied again so that the calls below see the team as it was.
    team->affiliates[3] = 0;

    // A failed write is reported, never taken as written.
    const int result = run_with_file_size_limit(64, [&] {
        bool whole = true;
        make_team_report(nullptr, 1, &whole);
        return whole ? 1 : 0;
    });
    EXPECT_EQ(result, 0);
    // 0 and -3 lie below the valid ids and 999 above the number of teams. The name is still set,
    // since that happens before the lookup, but no file may appear.
    for (int32_t id : {0, -3, 999}) {
        bool none = true;
        make_team_report(&name, id, &none);
        EXPECT_FALSE(none);
        EXPECT_EQ(std::string(name.c_str()), "team_" + std::to_string(id) + ".html");
        EXPECT_FALSE(fs::exists(kit->html() / "teams" / name.c_str()));
    }
}

// 13 links always; an affiliate adds its parent (14), a top club its
// prospects and positional strength (15) and with finances its salaries and
// financial report (17); a filled affiliate slot the minor league system.
TEST(TeamHome, LinksDependOnTheOrganisation)
{
    auto kit = small_report_league();
    ASSERT_TRUE(kit);
    // July makes the schedule link end in "_schedule_7.html", which is checked below.
    kit->database->world->current_date.set_date(7, 2013, 4);
    // This team is not added to the database. team_home_links reads its id, parent and affiliate
    // slots straight from the object.
    TEAM team("Test <City>", "TC", "Nicks");
    team.team_id = 12;
    // The count is 13 plus what applies. Case {0, true, 5} gives 13 + 2 + 2 + 1 = 18. Case {1,
    // true, 0} gives 14, because finances change nothing for an affiliate. Parent 999 names no
    // team but still adds its link.
    struct CASE {
        int32_t parent;
        bool finances;
        int32_t affiliate;
        size_t links;
    } cases[] = {{1, true, 0, 14}, {1, false, 5, 15}, {0, false, 0, 15}, {0, false, 5, 16},
                 {0, true, 0, 17},  {0, true, 5, 18},  {999, true, 0, 14}};
    for (const CASE& c : cases) {
        team.parent_team_id = c.parent;
        team.affiliates[0] = c.affiliate;
        kit->league->rules_financials = c.finances;
        const std::vector<LINK_ENTRY> links = team_home_links(team, *kit->league);
        // The box sets two links to a line, so an odd count leaves one empty anchor at the end.
        if (links.size() % 2) {
            EXPECT_NE(links_box_text(links, "box_links2.tpl", "box_links_line2.tpl").find("<a href=\"#\"></a>"),
                      std::string::npos);
        }
        ASSERT_EQ(links.size(), c.links) << c.parent << " " << c.finances << " " << c.affiliate;
        EXPECT_EQ(links[0].title, "Roster");
        EXPECT_EQ(links[0].url, "../teams/team_12_roster_page.html");
        EXPECT_EQ(links[12].title, "Schedule");
        EXPECT_EQ(links[12].url, "../teams/team_12_schedule_7.html");
        // Index 13 is the first place after the fixed links, so the parent club must stand there.
        // An unknown parent has a single blank as its title.
        if (c.parent) {
            EXPECT_EQ(links[13].url, "../teams/team_" + std::to_string(c.parent) + ".html");
            EXPECT_EQ(links[13].title, c.parent == 1 ? std::string(kit->database->get_team(1)->get_team_name(true)) : " ");
        }
        // The minor league system is the last row of the table, so when it is shown it must be the
        // last link.
        EXPECT_EQ(links.back().title == "Minor League System", c.affiliate > 0);
    }

    // An odd count (15) leaves the last line's second slot empty.
    team.parent_team_id = 0;
    team.affiliates[0] = 0;
    kit->league->rules_financials = 0;
    const std::string box = links_box_text(team_home_links(team, *kit->league), "box_links2.tpl", "box_links_line2.tpl");
    // Fifteen links at two to a line make eight lines, the last of them half filled.
    EXPECT_EQ(line_marks(box), "12121212");
    EXPECT_EQ(count_in_page(box, "<a href=\"#\"></a>"), 1u);
}

// Hot lines first, cold lines after, each alternating from "1"; the record
// forms of a closer, a starter and a batter; names escaped. The page keeps
// the recomputed marks on the players and leaves only the marked ones in the
// working list.
TEST(TeamHome, WhosHotWhosNot)
{
    auto kit = small_report_league();
    ASSERT_TRUE(kit);
    TEAM* team = kit->database->get_team(2);
    std::vector<PLAYER*> players = active_players(team);
    ASSERT_GE(players.size(), 6u);
    PTRARRAY list;
    // Players 0 to 3 are hot and 4 and 5 cold, so one list serves both calls and each must pick
    // out its own.
    for (size_t i = 0; i < 6; ++i) {
        players[i]->is_hot = i < 4;
        players[i]->is_cold = i >= 4;
        list.add(players[i]);
    }
    players[0]->set_first_name(kit->database, "<b>X</b>");
    // Position 1 marks a pitcher. The closer has a save and gets the save form, with an ERA left
    // at 0.00; the starter has none and gets wins and losses; the batter gets average and home
    // runs.
    PLAYER closer, starter, batter;
    closer.position = starter.position = 1;
    closer.totals.write_pitching().s = 1;
    starter.totals.write_pitching().w = 2;
    starter.totals.write_pitching().l = 1;
    starter.totals.write_pitching().era = 1.5;
    batter.position = 8;
    batter.totals.write_batting().avg = 0.412;
    batter.totals.write_batting().hr = 5;
    EXPECT_EQ(hot_cold_record_text(closer), "1 SV, 0.00");
    EXPECT_EQ(hot_cold_record_text(starter), "2-1, 1.50");
    EXPECT_EQ(hot_cold_record_text(batter), ".412, 5 HR");

    const std::string hot = whos_hot_lines(list, true);
    const std::string cold = whos_hot_lines(list, false);
    // Four hot lines give "1212". The cold lines start again from "1" instead of carrying on from
    // the hot ones.
    EXPECT_EQ(line_marks(hot), "1212");
    EXPECT_EQ(line_marks(cold), "12");
    EXPECT_NE(hot.find("&lt;b&gt;X&lt;/b&gt;"), std::string::npos);
    EXPECT_EQ(hot.find("<b>X"), std::string::npos);
    EXPECT_NE(hot.find("games</td>"), std::string::npos);
    // A plain name is put back before the whole section is run on this team.
    players[0]->set_first_name(kit->database, "Emmet");

    // Every player starts with both marks set, so any mark missing afterwards must have been taken
    // away by the section's own recomputing.
    for (PLAYER* player : players)
        player->is_hot = player->is_cold = 1;
    TEMPLATES_ENGINE* page = empty_page();
    ASSERT_TRUE(page);
    add_whos_hot_whos_not(page, team, *kit->league);
    size_t marked = 0;
    for (PLAYER* player : players) {
        // The marks left by the section are saved before update_hot_cold_status works them out
        // once more. Equal results show that the section stored the same marks on the players.
        const bool hot_now = player->is_hot, cold_now = player->is_cold;
        marked += hot_now || cold_now;
        player->update_hot_cold_status(kit->league->league_id);
        EXPECT_EQ(bool(player->is_hot), hot_now);
        EXPECT_EQ(bool(player->is_cold), cold_now);
    }
    // The working list must have shrunk to exactly the players who are hot or cold.
    EXPECT_EQ(size_t(team->player_list.count), marked);
    EXPECT_LT(marked, players.size()) << "the marks set before were recomputed";
    // With nobody marked the block must be absent, so the check holds whatever the league's
    // figures give.
    EXPECT_EQ(page_text(page).find("WHO'S HOT") != std::string::npos, marked > 0);
}

// The information box's place in the division, games behind with the
// one-half sign; the ranks' value texts with their blanks.
TEST(TeamHome, InformationAndRankTexts)
{
    // The one-half sign is the single byte BD of Latin-1. A half game alone shows no leading zero,
    // and 7.5 puts the sign straight after the 7.
    EXPECT_EQ(games_behind_text(0.5), "\xBD");
    EXPECT_EQ(games_behind_text(7.5), "7\xBD");
    EXPECT_EQ(games_behind_text(12), "12");
    EXPECT_EQ(games_behind_text(0), "-");

    // Values 5, 4, 4, 3 rank 1, 2, 2, 4.
    EXPECT_EQ(team_rank_value_text("5", 1, false, "North"), "5 - 1st  in North");
    EXPECT_EQ(team_rank_value_text("4", 2, true, "North"), "4 -  tied for 2nd  in North");
    EXPECT_EQ(team_rank_value_text("3", 4, false, "North"), "3 - 4th  in North");
    // An empty sub-league name drops the "in" part but keeps the blank that follows the ordinal.
    EXPECT_EQ(team_rank_value_text(".265", 3, false, ""), ".265 - 3rd ");
    EXPECT_EQ(team_rank_value_text("3.45", 1, false, "A<B>"), "3.45 - 1st  in A&lt;B&gt;");

    auto kit = small_report_league();
    ASSERT_TRUE(kit);
    TEAM* team = kit->database->get_team(1);
    // Place and games behind are set by hand, so "2nd" and the one-half sign in the box can come
    // only from these fields.
    team->standing.pos = 2;
    team->standing.gb = 0.5;
    std::string box = add_team_information_box(team);
    EXPECT_NE(box.find("2nd, \xBD GB"), std::string::npos);
    // The team has games in April but none in May, so only April gets a line.
    EXPECT_NE(box.find("Record in April"), std::string::npos);
    EXPECT_EQ(box.find("Record in May"), std::string::npos);
    EXPECT_NE(box.find(" PCT"), std::string::npos);
    // Nine fixed lines and April: the month line has no class.
    EXPECT_EQ(count_in_page(box, "class=\"g\""), 5u);
    // A leader has zero games behind, which shows as a dash in front of "GB".
    team->standing.pos = 1;
    team->standing.gb = 0;
    EXPECT_NE(add_team_information_box(team).find("1st, - GB"), std::string::npos);

    // Record, percentage and games behind are set to known values, so the whole line can be
    // checked: 60-40, .600 and two and a half games. Level 2 must read as AAA.
    TEAM* affiliate = kit->database->get_team(4);
    affiliate->standing.w = 60;
    affiliate->standing.l = 40;
    affiliate->standing.pct = 0.6;
    affiliate->standing.gb = 2.5;
    affiliate->level = 2;
    team->affiliates[5] = affiliate->team_id;
    std::string minors;
    ASSERT_TRUE(add_minor_league_system_box(*team, &minors));
    // The name holds a single Latin-1 byte, which must reach the box unchanged. The hex escape
    // ends at "n" because that is not a hex digit; a letter from a to f there would become part of
    // it.
    EXPECT_NE(minors.find("D\xFBnmore"), std::string::npos);
    EXPECT_NE(minors.find(" (AAA)"), std::string::npos);
    EXPECT_NE(minors.find("60-40, .600, 2\xBD GB"), std::string::npos);
    team->affiliates[5] = 0;
    // The string still holds the box of the call before, so finding it empty shows that the
    // function clears it even when it returns false.
    EXPECT_FALSE(add_minor_league_system_box(*team, &minors));
    EXPECT_TRUE(minors.empty());
}

// The next five games from today: "@" away, "vs" home; deleted games, games
// past and games against a team that does not exist are skipped; an
// opponent without a starter leaves the starter's fields empty.
TEST(TeamHome, UpcomingGames)
{
    auto kit = small_report_league();
    ASSERT_TRUE(kit);
    WORLD* world = kit->database->world;
    // Today is 8 April 2014, a Tuesday; the weekday names checked below follow from it.
    world->current_date.set_date(4, 2014, 8);
    // Makes an April 2014 game and hands it to the world's list. The id is set after the add, so
    // it equals the new count: the first entry of an empty list gets 1.
    auto add_game = [&](int day, int32_t home, int32_t away, bool deleted) {
        auto* game = new SCHEDULED_GAME;
        game->home_team = home;
        game->away_team = away;
        game->day = uint8_t(day);
        game->month = 4;
        game->year = 2014;
        game->deleted = deleted;
        world->scheduled_games.add(game);
        game->game_id = world->scheduled_games.count;
    };
    add_game(7, 2, 1, false);    // yesterday
    add_game(8, 2, 999, false);  // no such opponent
    add_game(8, 1, 3, true);     // deleted
    // Team 1 is the away side here, so its line must carry "@".
    add_game(8, 2, 1, false);    // today, away: Tue 4/8
    add_game(9, 1, 3, false);
    // With the games of the 8th and 9th this makes seven that qualify. The five shown are the 8th
    // to the 12th, so the 13th and 14th must be missing.
    for (int day = 10; day <= 14; ++day)
        add_game(day, 1, 2, false);
    TEAM* opponent = kit->database->get_team(2);
    // All the opponent's pitching slots are emptied, so no starter can be found for its games.
    for (int32_t& slot : opponent->pitching_slots)
        slot = 0;

    TEMPLATES_ENGINE* page = empty_page();
    ASSERT_TRUE(page);
    add_upcoming_games(page, *kit->database->get_team(1));
    const std::string text = page_text(page);
    EXPECT_EQ(count_in_page(text, "class=\"upcoming_game\""), 5u);
    EXPECT_NE(text.find("<th>Tue 4/8</th>"), std::string::npos);
    EXPECT_LT(text.find("Tue 4/8"), text.find("Wed 4/9"));
    EXPECT_NE(text.find("Sat 4/12"), std::string::npos);
    EXPECT_EQ(text.find("Sun 4/13"), std::string::npos);
    // Yesterday's game is against an existing team and not deleted, so its date alone keeps it
    // out.
    EXPECT_EQ(text.find("Mon 4/7"), std::string::npos);
    // The text is cut down to one game's table, so a sign or a name from another game cannot
    // satisfy the checks.
    const std::string away = between(text, "Tue 4/8", "</table>");
    EXPECT_NE(away.find("<td>@ "), std::string::npos);
    EXPECT_NE(away.find("Brindle &lt;North&gt;"), std::string::npos);
    // Without a starter the link keeps its folder but has neither a page name nor a text.
    EXPECT_NE(away.find("<a href=\"../players/\"></a>"), std::string::npos) << "no starter";
    const std::string home = between(text, "Wed 4/9", "</table>");
    EXPECT_NE(home.find("<td>vs "), std::string::npos);
}

// The injury table only when someone is hurt or has DL days left; the name
// cut, the status texts. The readiness words; closer before stopper; the
// position tables' LINE running on; the lineups of the sub-league.
TEST(TeamHome, InjuriesStaffAndLineups)
{
    // The blank stands at index 33, the first at or after 30, so the 33 letters stay and the dots
    // take the place of the rest.
    EXPECT_EQ(shown_injury_name((std::string(33, 'a') + " " + std::string(11, 'b')).c_str()),
              std::string(33, 'a') + "...");
    EXPECT_EQ(shown_injury_name("Sprained ankle"), "Sprained ankle");
    // Forty letters without a blank offer no place to cut, so the name stays whole although it is
    // longer than 30.
    EXPECT_EQ(shown_injury_name(std::string(40, 'c').c_str()), std::string(40, 'c'));
    // The blank after "left" is at index 25, too early; the one after "elbow," is at 32, and the
    // cut falls there.
    EXPECT_EQ(shown_injury_name("Torn ligament in the left elbow, surgery needed"),
              "Torn ligament in the left elbow,...");
    // The values sit on the edges: 10 and 35 already belong to the next better word, while 50 and
    // 75 still belong to the lower one.
    const struct {
        double ready;
        const char* text;
    } readiness[] = {{9, "Totally Exhausted"}, {10, "Exhausted"},     {35, "Tired"},
                     {50, "Tired"},            {75, "Slightly Tired"}, {75.5, "Rested"}};
    for (const auto& r : readiness)
        EXPECT_STREQ(readiness_status_text(r.ready), r.text) << r.ready;

    auto kit = small_report_league();
    ASSERT_TRUE(kit);
    TEAM* team = kit->database->get_team(3);
    std::vector<PLAYER*> players = active_players(team);
    // Everybody is made healthy first, so the table can appear only because of the players changed
    // below.
    for (PLAYER* player : players) {
        player->injury_is_injured = 0;
        player->injury_dl_left = 0;
    }
    TEMPLATES_ENGINE* page = empty_page();
    ASSERT_TRUE(page);
    add_team_injuries_table(page, team);
    EXPECT_EQ(page_text(page).find("INJURIES"), std::string::npos);

    players[0]->injury_dl_left = 4;  // not hurt: the table, no line for him
    add_team_injuries_table(page, team);
    EXPECT_NE(page_text(page).find("INJURIES"), std::string::npos);
    EXPECT_EQ(count_in_page(page_text(page), "day(s) left"), 0u);

    // A second player is hurt while the first keeps his DL days. This one has none, so his line
    // must say that he is not on the DL.
    PLAYER* hurt = players[1];
    hurt->set_first_name(kit->database, "<b>X</b>");
    hurt->injury_is_injured = 1;
    hurt->injury_left = 1000;
    hurt->injury_career_ending = 1;
    // Cleared so that the text read next holds only what this call puts in.
    page->clear_token_values();
    add_team_injuries_table(page, team);
    std::string text = page_text(page);
    EXPECT_NE(text.find("Career Over!"), std::string::npos);
    EXPECT_NE(text.find("&lt;b&gt;X&lt;/b&gt;"), std::string::npos);
    EXPECT_EQ(text.find("<b>X"), std::string::npos);
    EXPECT_NE(text.find("Not on DL"), std::string::npos);
    // Just the career-ending flag changes; the same injury then has to read as still being
    // diagnosed.
    hurt->injury_career_ending = 0;
    add_team_injuries_table(page, team);
    EXPECT_NE(page_text(page).find("Diagnosis pending"), std::string::npos);

    // Pitching staff: one closer and one stopper list the closer; without
    // the closer the stopper closes.
    PLAYER* closer = nullptr;
    PLAYER* stopper = nullptr;
    // Takes the first two pitchers of the active list and sets the role of every pitcher to 0, so
    // no one else can be listed as closer or stopper.
    for (PLAYER* player : players)
        if (player->position == 1) {
            primary_role(player) = 0;
            if (!closer)
                closer = player;
            else if (!stopper)
                stopper = player;
        }
    ASSERT_TRUE(closer && stopper);
    // With no pitcher assigned to a slot, the roles set below decide who is listed as closer.
    for (int32_t& slot : team->pitching_slots)
        slot = 0;
    // Role 8 is the closer and 7 the stopper. With both present there must be one closer row, and
    // the stopper must not appear in the table.
    primary_role(closer) = 8;
    primary_role(stopper) = 7;
    closer->set_first_name(kit->database, "Closerman");
    stopper->set_first_name(kit->database, "Stopperman");
    page->clear_token_values();
    add_pitching_staff_table(page, team);
    text = page_text(page);
    EXPECT_EQ(count_in_page(text, ">Closer<"), 1u);
    EXPECT_NE(text.find("Closerman"), std::string::npos);
    EXPECT_EQ(text.find("Stopperman"), std::string::npos);
    // Taking the closer's role away leaves the stopper as the only candidate.
    primary_role(closer) = 0;
    page->clear_token_values();
    add_pitching_staff_table(page, team);
    text = page_text(page);
    // The search stays inside the stopper's own table row, so a closer label on another row would
    // not count.
    EXPECT_NE(between(text, "Stopperman", "</tr>").find(">Closer<"), std::string::npos);

    // Two catchers and three infielders: 1 2, then 1 2 1.
    int32_t fielders = 0;
    // The first two position players become catchers (2), the next three infielders (4) and the
    // rest outfielders (8). Pitchers are left alone.
    for (PLAYER* player : players)
        if (player->position != 1) {
            player->position = uint8_t(fielders < 2 ? 2 : fielders < 5 ? 4 : 8);
            ++fielders;
        }
    page->clear_token_values();
    add_position_player_tables(page, team);
    text = page_text(page);
    EXPECT_EQ(line_marks(between(text, ">CATCHERS<", ">INFIELDERS<")), "12");
    EXPECT_EQ(line_marks(between(text, ">INFIELDERS<", ">OUTFIELDERS<")), "121");

    // Lineups: the designated-hitter pair only where the sub-league uses it
    // (the sub-league found by its id, here its place in the list).
    for (bool dh : {false, true}) {
        // Each id is set to the place in the list, so looking up a sub-league by id or by index
        // finds the same one, and all share the same setting.
        for (int32_t i = 0; i < kit->league->sub_leagues.count; ++i) {
            kit->league->get_sub_league(i)->id = i;
            kit->league->get_sub_league(i)->designated_hitter = dh;
        }
        // Lineups 2 and up are the pair with the designated hitter, 0 and up the pair without.
        // Emptying the fifth place of the lineup in use must give row 5 a dash.
        team->lineups[dh ? 2 : 0][4].player_id = 0;
        page->clear_token_values();
        add_lineups_overview(page, team, *kit->league);
        text = page_text(page);
        EXPECT_EQ(text.find("LINEUP VS RHP+DH") != std::string::npos, dh);
        EXPECT_EQ(text.find("LINEUP VS LHP+DH") != std::string::npos, dh);
        // The "<" after RHP keeps this search from also matching the title that ends in "+DH".
        EXPECT_EQ(text.find("LINEUP VS RHP<") != std::string::npos, !dh);
        EXPECT_NE(text.find("<td>5</td><td>-</td>"), std::string::npos) << "an empty slot links nowhere";
    }
}


// The home page's links to the team pages built so far resolve to the pages
// those generators write: roster, leaders, the batting and pitching pages
// of the first set and split, and (with finances) the financial report.
// Every link of the home page to a team page resolves once the team pages
// are written; only the news and transaction pages (not written by the
// team pages) are left out.
TEST(TeamHome, LinksToTheBuiltTeamPagesResolve)
{
    auto kit = small_report_league();
    ASSERT_TRUE(kit);
    const fs::path teams = kit->html() / "teams";
    stub_report_tree_targets(kit->html(), *kit->database);  // the parent club's home page
    // The tie is set on both sides: team 1 gets the affiliate slot and team 2 the parent id. Team
    // 1 then links to its minor league system and team 2 to its parent club.
    kit->database->get_team(1)->add_affiliate(2, false);
    kit->database->get_team(2)->parent_team_id = 1;
    // The schedule page must be written for the same month that team_home_links puts in its link,
    // so both take it from the world's date.
    const int month = kit->database->world->current_date.month;
    for (int32_t id = 1; id <= SMALL_REPORT_LEAGUE::TEAMS; ++id) {
        std::vector<bool> results;
        // Runs one generator and stores its flag, which starts as false, so a page that is never
        // reported as written counts as a failure.
        auto page = [&](auto make) {
            bool written = false;
            make(&written);
            results.push_back(written);
        };
        page([&](bool* w) { make_team_roster_page(nullptr, id, w); });
        page([&](bool* w) { make_team_stats_report(nullptr, id, w); });
        // The arguments 0 and 1 must match the ending "_batting_stats_0_1.html" in the link table;
        // the pitching page below follows the same pattern.
        page([&](bool* w) { make_team_batting_stats_report(nullptr, id, 0, 1, w); });
        page([&](bool* w) { make_team_pitching_stats_report(nullptr, id, 0, 1, w); });
        page([&](bool* w) { make_team_financial_report(nullptr, id, w); });
        page([&](bool* w) { make_team_ratings_report(nullptr, id, -1, w); });
        page([&](bool* w) { make_team_potential_ratings_report(nullptr, id, -1, w); });
        page([&](bool* w) { make_team_personnel_page(nullptr, id, w); });
        page([&](bool* w) { make_team_fielding_stats_report(nullptr, id, w); });
        page([&](bool* w) { make_team_schedule_page(nullptr, id, month, w); });
        page([&](bool* w) { make_team_top_prospects_page(nullptr, id, w); });
        page([&](bool* w) { make_team_positional_strength_overview(nullptr, id, w); });
        page([&](bool* w) { make_team_player_salary_report(nullptr, id, w); });
        page([&](bool* w) { make_team_minor_league_system_report(nullptr, id, w); });
        for (size_t i = 0; i < results.size(); ++i)
            EXPECT_TRUE(results[i]) << id << " page " << i;
        const TEAM* team = kit->database->get_team(id);
        size_t resolved = 0, links = 0;
        for (const LINK_ENTRY& link : team_home_links(*team, *kit->league)) {
            const std::string url = link.url;
            // The injuries link is passed over too. Searching for "transactions_" catches both the
            // major and the full transaction lists. Links that do not start with "../teams/" are
            // left out.
            if (url.find("_news.html") != std::string::npos || url.find("transactions_") != std::string::npos ||
                url.find("_injuries.html") != std::string::npos || url.rfind("../teams/", 0) != 0)
                continue;
            ++links;
            // "../teams/" is 9 characters long, so the rest is the file name inside the teams
            // folder.
            const bool exists = fs::exists(teams / url.substr(9));
            EXPECT_TRUE(exists) << url;
            resolved += exists;
        }
        EXPECT_EQ(resolved, links) << id;
        // Guards against a filter that leaves out too much. An affiliate keeps 9 of the 13 fixed
        // links and its parent's page, which makes exactly 10.
        EXPECT_GE(links, 10u) << id;
    }
}

}  // namespace
