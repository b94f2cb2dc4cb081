/*
 * Checks the code that fills the frame around a report page: the headers for a team, a league or a
 * wide page, the head bits and the footer. The fixture writes tiny templates that print their
 * placeholders, then builds a database with one league and one team whose values make escaping and
 * rounding visible. Each page test takes an engine from page(), calls the fill functions on it and
 * compares the whole text, so a placeholder nobody filled shows up as a gap between the
 * separators. The current database, current league and page counter are globals shared with the
 * tested code, which is why the fixture saves and restores the first two. The last test covers two
 * small text helpers that need no page.
 */
#include "reports/page_frame.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "model/database/database.h"
#include "model/database/database_test_support.h"
#include "model/league/league.h"
#include "model/season/power_rankings.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"
#include "platform/kelm_string.h"
#include "platform/ptrarray.h"
#include "reports/templates_test_support.h"

namespace {

// Basic templates that show each value they take; the page is "[%...]" of
// the frame's placeholders.
class PageFrame : public TEMPLATES_FOLDER_TEST {
protected:
    void SetUp() override
    {
        TEMPLATES_FOLDER_TEST::SetUp();
        write_basic_templates({
            {E_TEMPLATE_HEAD_BITS, "<head>"},
            {E_TEMPLATE_PAGE_HEADER_WIDE, "wide [%LEAGUE_ID] [%LEAGUE_ABBR]"},
            {E_TEMPLATE_PAGE_HEADER_TEAM,
             "team [%TEAM_NAME]|[%TEAM_NAME_UPPER]|[%TEAM_ID]|[%TEAM_BG_COLOR]|[%TEAM_FG_COLOR]|[%DATE]|"
             "[%TEAM_LOGO_50]|[%LEAGUE_ABBR]|[%LEAGUE_NAME_UPPER]|[%LEAGUE_LOGO]|{[%TITLE_SECTION]}"},
            {E_TEMPLATE_PAGE_HEADER_TEAM_DATA1, "title [%TITLE_UPPER] [%TEAM_BG_COLOR]"},
            {E_TEMPLATE_PAGE_HEADER_TEAM_DATA2,
             "[%TEAM_NAME]: [%POSITION]; [%RECORD]; [%MAGIC]; [%LAST10]; [%RUNS]; [%RUNS_AGAINST]; [%PAYROLL]"},
            {E_TEMPLATE_PAGE_HEADER_LEAGUE,
             "league [%TITLE]|[%TITLE_UPPER]|[%LEAGUE_ID]|[%LEAGUE_NAME]|[%LEAGUE_FG_COLOR]|[%LEAGUE_BG_COLOR]|"
             "[%LEAGUE_LOGO_150]|[%DATE]"},
            {E_TEMPLATE_PAGE_FOOTER, "<footer>"},
            {E_TEMPLATE_PAGE_BOTTOM_LINE, "bottom [%VERSION]"},
        });
        write("page.tpl", "[%HEAD_BITS]/[%PAGE_HEADER_LEAGUE][%PAGE_HEADER_TEAM][%PAGE_HEADER_WIDE]/"
                          "[%PAGE_FOOTER]/[%PAGE_BOTTOM_LINE]");
        // Must run before the test database is made and league 4 becomes current, or TearDown
        // would put the test's own values back.
        saved_database = current_database;
        saved_league_id = current_league_id;
        database = make_current_test_database("Frame.lg");
        // The arguments are month, year, day: this is the "06/15/2014" that the headers print.
        database->world->current_date.set_date(6, 2014, 15);
        league = new LEAGUE;
        league->league_id = 4;
        league->name.set("North & South");
        league->abbr.set("NSL");
        // The top byte of each colour is dropped when it is printed: 0x80FFEEDD becomes "#FFEEDD",
        // whatever its alpha.
        league->text_color = 0xFF0A0B0C;
        league->background_color = 0x80FFEEDD;
        database->world->leagues.add(league);
        current_league_id = 4;
        // The name holds characters special to HTML: the page must show them escaped while the
        // summary keeps them raw.
        team = new TEAM("A<b>&\"", "AB", "Nick");
        database->teams.add(team);
        team->team_id = 1;
        team->league_id = 4;
        team->level = 1;
        team->background_color_id = 0xFF102030;
        team->text_color_id = 0xFFFFFFFF;
        team->logo_file.set("a_b.png");
        team->standing.pos = 2;
        team->standing.w = 10;
        team->standing.l = 5;
        // 10 wins in 15 games is 0.6667, printed as ".667".
        team->standing.pct = 10.0 / 15.0;
        team->standing.magic_number = 1000;
        team->season_stats.batting.r = 71;
        team->season_stats.pitching.r = 52;
    }
    void TearDown() override
    {
        // The globals go back first, so current_database no longer points to the test database
        // when that is deleted.
        current_database = saved_database;
        current_league_id = saved_league_id;
        delete database;
        TEMPLATES_FOLDER_TEST::TearDown();
    }

    // A finished game of the team (home or away) by its own and the other
    // side's runs.
    SCHEDULED_GAME* game(bool home, int own, int other, int32_t league_id = 4, int16_t type = 0)
    {
        auto* g = new SCHEDULED_GAME;
        g->league_id = league_id;
        g->home_team = home ? 1 : 2;
        g->away_team = home ? 2 : 1;
        // Index 1 holds the home side's runs and index 0 the away side's, so own and other swap
        // places with the home flag.
        g->runs[1] = uint8_t(home ? own : other);
        g->runs[0] = uint8_t(home ? other : own);
        g->played = 1;
        g->game_type = type;
        g->month = 6;
        g->day = 1;
        g->year = 2014;
        database->world->add_scheduled_game(g);
        // The game is already in the world when it is returned; callers change its flags through
        // this pointer.
        return g;
    }
    TEMPLATES_ENGINE* page() { return get_template("page.tpl", true, TEMPLATE_MODE_REPORT, true, false); }

    DATABASE* saved_database = nullptr;
    int32_t saved_league_id = 0;
    DATABASE* database = nullptr;
    LEAGUE* league = nullptr;
    TEAM* team = nullptr;
};

TEST_F(PageFrame, TeamSummaryAndStandingsSection)
{
    // Oldest first: the four oldest fall out of the last ten.
    for (int i = 0; i < 4; ++i)
        game(true, 0, 9);
    // Even turns are home games and odd ones away, so a count that read the wrong side's runs
    // would not reach six wins.
    for (int i = 0; i < 6; ++i)
        game(i % 2 == 0, 5, 1);  // six wins, home and away
    game(false, 3, 3);           // a tie counts as a loss
    game(true, 1, 2);
    game(true, 2, 4);
    // This game and the next three are 9-0 wins added last: counting even one would push out an
    // old loss and give 7-3.
    game(true, 9, 0, 5);                     // another league
    game(true, 9, 0, 4, 2);                  // spring training
    game(true, 9, 0)->played = 0;            // not played
    game(true, 9, 0)->deleted = 1;           // skipped
    int32_t wins = 0, losses = 0;
    // Thirteen games qualify. Going back from the last one added, ten of them are two losses, the
    // tie, six wins and one 0-9 loss, hence 6-4.
    count_last_ten_games(*team, &wins, &losses);
    EXPECT_EQ(6, wins);
    EXPECT_EQ(4, losses);

    // The old text shows that the summary is replaced, not appended to.
    KELM_STRING summary("old");
    TEMPLATES_ENGINE* engine = page();
    fill_team_page_header(engine, true, nullptr, team, &summary);
    const std::string payroll = DATABASE::format_money(database, 0);
    EXPECT_EQ("A<b>&\" Nick - 2nd place, 10-5 (.667), M# -, Last 10: 6-4, R: 71, RA: 52, Payroll: " + payroll,
              summary.c_str());
    KELM_STRING logo;
    league->get_logo_file_name(&logo, true);
    // The first slash follows the unfilled head bits and the last two surround the unfilled
    // footer, so this also shows that the team header leaves other placeholders alone.
    EXPECT_EQ("/team A&lt;b&gt;&amp;&quot; Nick|A&lt;B&gt;&amp;&quot; NICK|1|#102030|#FFFFFF|06/15/2014|"
              "../images/team_logos/a_b_50.png|NSL|NORTH &amp; SOUTH|../images/league_logos/" +
                  std::string(logo.c_str()) + "|{A&lt;b&gt;&amp;&quot; Nick: 2nd place; 10-5 (.667); -; 6-4; 71; 52; " +
                  payroll + "}//",
              engine->get_text());
}

TEST_F(PageFrame, MagicNumberLevelAndTitleForms)
{
    // 1000 prints as a dash, and zero or less as "Clinched"; a number between, such as 7, prints
    // as it is.
    const std::pair<int16_t, const char*> magic[] = {{1000, "-"}, {7, "7"}, {0, "Clinched"}, {-3, "Clinched"}};
    for (const auto& [number, text] : magic) {
        team->standing.magic_number = number;
        KELM_STRING summary;
        fill_team_page_header(page(), true, nullptr, team, &summary);
        EXPECT_NE(std::string::npos, std::string(summary.c_str()).find(std::string(", M# ") + text + ","))
            << number;
    }
    // Level 1 added nothing to the name in the test above, while level 3 adds "(Double A)". With
    // an empty nickname no extra space is left.
    team->level = 3;
    team->nickname.set("");
    KELM_STRING summary("old");
    TEMPLATES_ENGINE* engine = page();
    fill_team_page_header(engine, false, "Roster Page", team, &summary);
    // With false and a title, the summary is the team name followed directly by the title, with no
    // separator and no standings.
    EXPECT_STREQ("A<b>&\" (Double A)Roster Page", summary.c_str());
    const std::string text = engine->get_text();
    EXPECT_NE(std::string::npos, text.find("{title ROSTER PAGE #102030}")) << text;
    EXPECT_NE(std::string::npos, text.find("team A&lt;b&gt;&amp;&quot; (Double A)|")) << text;
}

TEST_F(PageFrame, WithoutAGameTheBareTeamHeader)
{
    current_database = nullptr;
    TEMPLATES_ENGINE* engine = page();
    KELM_STRING summary("old");
    fill_team_page_header(engine, true, "T", team, &summary);
    EXPECT_STREQ("", summary.c_str());
    // Position 1 skips the slash after the head bits; 17 characters cover "team ", ten bars and
    // the empty braces. The title "T" is ignored too.
    EXPECT_EQ("team ||||||||||{}", std::string(engine->get_text()).substr(1, 17));
    current_database = database;
}

TEST_F(PageFrame, LeagueAndWideHeaders)
{
    TEMPLATES_ENGINE* engine = page();
    // With null as the last argument the header describes league 4, the current one.
    fill_league_page_header(engine, "Stats <All>", nullptr);
    fill_wide_page_header(engine);
    KELM_STRING logo;
    league->get_logo_file_name(&logo, true);
    EXPECT_EQ("/league Stats &lt;All&gt;|STATS &lt;ALL&gt;|4|North &amp; South|#0A0B0C|#FFEEDD|"
              "../images/league_logos/" + std::string(logo.c_str()) + "|06/15/2014wide 4 NSL//",
              std::string(engine->get_text()));
}

TEST_F(PageFrame, HeadFooterAndPageCount)
{
    report_page_count = 41;
    // A null engine gives false and must not count a page.
    EXPECT_FALSE(set_head_bits_token(nullptr));
    EXPECT_EQ(41u, report_page_count);
    TEMPLATES_ENGINE* engine = page();
    EXPECT_TRUE(set_head_bits_token(engine));
    EXPECT_EQ(42u, report_page_count);
    // At the largest value the counter stays where it is instead of wrapping to 0.
    report_page_count = UINT32_MAX;
    EXPECT_TRUE(set_head_bits_token(engine));
    EXPECT_EQ(UINT32_MAX, report_page_count);
    report_page_count = 0;
    set_page_footer_tokens(engine);
    EXPECT_EQ("<head>//<footer>/bottom " + std::string(make_version_footer_text().c_str()), engine->get_text());

    CALENDAR_DATE day;
    day.set_date(3, 2014, 7);
    EXPECT_STREQ("Friday, March 7th, 2014 - DUVA Baseball 14.7 Build 42", make_version_footer_text(day).c_str());
}

TEST_F(PageFrame, AlphabetListAndHalfSign)
{
    PTRARRAY list;
    list.delete_callback = [](void* item) { delete static_cast<KELM_STRING*>(item); };
    // One entry is there beforehand: the count of 26, not 27, proves that the list is emptied
    // first.
    list.add(new KELM_STRING("old"));
    make_alphabet_list(&list);
    ASSERT_EQ(26, list.count);
    EXPECT_STREQ("A", static_cast<KELM_STRING*>(list.get(0))->c_str());
    EXPECT_STREQ("Z", static_cast<KELM_STRING*>(list.get(25))->c_str());
    list.remove_all();

    KELM_STRING* half = append_half_sign(KELM_STRING(""));
    // The half sign is the single byte BD, as in Latin-1, not a UTF-8 sequence.
    EXPECT_STREQ("\xBD", half->c_str());
    // The returned string belongs to the caller, so it is deleted before the pointer is reused.
    delete half;
    half = append_half_sign(KELM_STRING("3"));
    EXPECT_STREQ("3\xBD", half->c_str());
    delete half;
}

}  // namespace
