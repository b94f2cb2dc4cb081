/*
 * Checks the text built by make_team_sim_email against fake template services that print each
 * template's name and token values in braces. The fixture installs these fakes and a message box
 * handler, sets up a league with two clubs, and puts the earlier services back afterwards. Each
 * test adds games, standings or player logs, calls body() and searches the result for fragments.
 * The callbacks reach the running test through one global pointer, so they work only between SetUp
 * and TearDown.
 */
#include "model/team/team_sim_email.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "model/player/stat_records.h"
#include "model/season/scheduled_game.h"
#include "model/team/team_test_world.h"
#include "model/world/sim_emails.h"
#include "platform/message_boxes.h"

namespace {

// Templates that print their name and tokens: "{name|TOKEN=value|...}".
struct FAKE_TEMPLATES {
    // Keyed by template name, then by token. The inner map is sorted, so tokens print
    // alphabetically and not in the order they were set; expectations that include the
    // neighbouring bar rely on this.
    std::map<std::string, std::map<std::string, std::string>> tokens;
    std::vector<std::string> loaded;
    std::vector<std::string> boxes;
    // The template that load_template refuses, for testing a failed load.
    std::string missing;
};
// The services are installed as plain functions, which carry no state of their own, so they find
// the current fixture's data through this pointer.
FAKE_TEMPLATES* fakes = nullptr;

bool load_template(const char* name)
{
    fakes->loaded.push_back(name);
    // Compares the characters, since one side is a std::string. The name has been recorded by
    // then, so refused loads show up in loaded as well.
    return fakes->missing != name;
}
void clear_tokens(const char* name) { fakes->tokens[name].clear(); }
void set_token(const char* name, const char* token, const char* value) { fakes->tokens[name][token] = value; }
bool rebuild(const char* name, KELM_STRING* out)
{
    std::string text = std::string("{") + name;
    // A template without tokens prints as its bare name in braces, which is how the start and end
    // of the results are recognised.
    for (const auto& [token, value] : fakes->tokens[name])
        text += "|" + token + "=" + value;
    out->set((text + "}").c_str());
    return true;
}
int box_handler(const char*, const char* text, int, const char*, const char*, int)
{
    fakes->boxes.push_back(text);
    return 0;
}

class SimEmailBody : public TeamTestWorld {
protected:
    void SetUp() override
    {
        TeamTestWorld::SetUp();
        fakes = &state;
        // Kept because the services are shared by the whole program; TearDown restores them for
        // whatever runs next.
        saved_services = get_sim_email_services();
        SIM_EMAIL_SERVICES services;
        services.load_template = load_template;
        services.clear_token_values = clear_tokens;
        services.set_token = set_token;
        services.rebuild = rebuild;
        set_sim_email_services(services);
        set_game_message_box_handler(box_handler);
        database->world->current_date.set_date(6, 2015, 10);
        league->league_state = 2;
        // Detailed statistics are off by default, so game descriptions stay at "HR - None" unless
        // a test raises this.
        league->stats_detail = 0;
        home = add_team();
        home->name.set("Home & Co");
        away = add_team();
        away->name.set("Visitors");
        from.set_date(6, 2015, 1);
    }
    void TearDown() override
    {
        set_game_message_box_handler(nullptr);
        set_sim_email_services(saved_services);
        // Cleared after the handler and services are detached, because the fakes dereference this
        // pointer without checking it.
        fakes = nullptr;
        TeamTestWorld::TearDown();
    }

    // Runs are given away side first, matching the order of runs[]. The game goes into the world
    // and also into period, the list that body() passes as the games of the simulation.
    SCHEDULED_GAME* game(int day, int away_runs, int home_runs)
    {
        auto* g = new SCHEDULED_GAME;
        g->league_id = 1;
        g->home_team = home->team_id;
        g->away_team = away->team_id;
        g->month = 6;
        g->day = uint8_t(day);
        g->year = 2015;
        g->played = 1;
        g->runs[0] = uint8_t(away_runs);
        g->runs[1] = uint8_t(home_runs);
        database->world->add_scheduled_game(g);
        period.add(g);
        return g;
    }

    std::string body(TEAM* team, bool html = true)
    {
        KELM_STRING out;
        // Old content is put in on purpose: tests that expect the intro at position 0 would fail
        // if the function appended without emptying the text.
        out.set("left over");
        make_team_sim_email(team, html, from, &period, &out);
        return out.c_str();
    }

    static size_t count(const std::string& text, const std::string& part)
    {
        size_t n = 0;
        // Moves on one character after each hit, so overlapping matches would be counted too.
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
            ++n;
        return n;
    }

    FAKE_TEMPLATES state;
    SIM_EMAIL_SERVICES saved_services;
    TEAM* home = nullptr;
    TEAM* away = nullptr;
    CALENDAR_DATE from;
    PTRARRAY period;
};

TEST_F(SimEmailBody, NoGamesGivesTheNoGamesIntroAndStillTheStanding)
{
    home->standing.w = 11;
    home->standing.l = 9;
    home->standing.gb = 2.5;
    const std::string text = body(home);
    EXPECT_EQ(0u, text.find("{email_sim_msg_intro_no_games_html.tpl|"));
    EXPECT_NE(std::string::npos, text.find("|NUMBER_OF_GAMES=0|"));
    EXPECT_NE(std::string::npos, text.find("|LEAGUE_STATE=the regular season|"));
    EXPECT_EQ(std::string::npos, text.find("results_start"));
    EXPECT_EQ(std::string::npos, text.find("results_end"));
    // 11 wins in 20 decisions give .550, and the sentence appears although no game was played in
    // the period.
    EXPECT_NE(std::string::npos,
              text.find(" Your team currently has a record of 11-9 (.550 PCT), trailing the division leader by 2.5 "
                        "game(s).<br><br>"));
    EXPECT_EQ(std::string::npos, text.find("top three"));
    EXPECT_NE(std::string::npos, text.find("TEAM_NAME=Home &amp; Co"));
}

TEST_F(SimEmailBody, OneGameListsItWithoutPerformers)
{
    SCHEDULED_GAME* g = game(5, 2, 7);
    g->day = 5;
    PLAYER* batter = add_player(6);
    put(home, ROSTER_ALL, batter->id);
    const std::string text = body(home);
    EXPECT_EQ(1u, count(text, "{email_sim_msg_results_start_html.tpl}"));
    EXPECT_EQ(1u, count(text, "{email_sim_msg_results_end_html.tpl}"));
    EXPECT_NE(std::string::npos, text.find("AWAY_TEAM=6/5: Visitors"));
    EXPECT_NE(std::string::npos, text.find("|RESULT=Win, 2-7.<br>"));
    // No pitcher ids are set, so the credits are empty and the description opens with its period.
    EXPECT_NE(std::string::npos, text.find("DESCRIPTION=.<br>HR - None<br>"));
    // The club has a rostered player, but performers need more than one game.
    EXPECT_EQ(std::string::npos, text.find("top three"));
    // No closing bar is expected, because WINS sorts last among the intro's tokens and is followed
    // by the brace.
    EXPECT_NE(std::string::npos, text.find("|WINS=1"));
}

TEST_F(SimEmailBody, TieIsALossAndMessageFormBreaks)
{
    game(3, 4, 4);
    // Seen from the away club and in the message form, so the template name has no "_html" and
    // lines end in a blank and a newline.
    const std::string text = body(away, false);
    EXPECT_EQ(0u, text.find("{email_sim_msg_intro.tpl|"));
    EXPECT_NE(std::string::npos, text.find("|RESULT=Loss, 4-4. \n"));
    EXPECT_NE(std::string::npos, text.find("|LOSSES=1|"));
    EXPECT_NE(std::string::npos, text.find("|WINS=0"));
}

TEST_F(SimEmailBody, LeaderGetsTwoBreaks)
{
    home->standing.w = 3;
    home->standing.l = 1;
    home->standing.gb = 0;
    const std::string text = body(home);
    EXPECT_NE(std::string::npos, text.find("(.750 PCT), leading the division.<br><br>"));
    // The same record is no longer mentioned once the league leaves state 2.
    league->league_state = 3;
    EXPECT_EQ(std::string::npos, body(home).find("record of"));
}

TEST_F(SimEmailBody, PerformersOfTwoGamesIncludeAFiveAtBatBatter)
{
    SCHEDULED_GAME* first = game(3, 1, 2);
    SCHEDULED_GAME* second = game(4, 1, 2);
    PLAYER* batter = add_player(6);
    batter->set_last_name(database, "Quinn");
    put(home, ROSTER_ALL, batter->id);
    for (SCHEDULED_GAME* g : {first, second}) {
        auto* line = new BASIC_BATTING_STATS;
        line->game_id = g->game_id;
        line->league_id = 1;
        line->team_id = home->team_id;
        line->year = 2015;
        line->g = 1;
        // 3 and 2 at-bats add up to 5, just short of the more than five needed for a batting
        // value. The batter keeps a value of 0.0 and must still be listed, because he has games in
        // the period.
        line->ab = g == first ? 3 : 2;
        line->pa = line->ab;
        batter->batting_game_logs.add(line);
    }
    const std::string text = body(home);
    const size_t header = text.find("Here are your top three performers for the simulation:<br>");
    ASSERT_NE(std::string::npos, header) << text;
    // The first break ends the performer's line and the second closes the section.
    EXPECT_NE(std::string::npos, text.find(" : 5 AB, 0 H, 0 HR, 0 RBI, .000 AVG, .000 OPS<br><br>", header)) << text;
}

TEST_F(SimEmailBody, DetailedGamesCreditPitchersAndHomeRunsBySide)
{
    league->stats_detail = 3;
    away->abbr.set("V<S");
    home->abbr.set("HOM");
    SCHEDULED_GAME* g = game(5, 3, 4);
    // These players are not put on a roster; the team id in the game log alone places them on a
    // side.
    auto hitter = [&](TEAM* team, const char* last, int hr) {
        PLAYER* player = add_player(7);
        player->set_first_name(database, "Al");
        player->set_last_name(database, last);
        auto* line = new BASIC_BATTING_STATS;
        line->game_id = g->game_id;
        line->league_id = 1;
        line->team_id = team->team_id;
        line->year = 2015;
        line->g = 1;
        line->hr = uint8_t(hr);
        player->batting_game_logs.add(line);
        return player;
    };
    hitter(away, "Abel", 2);
    hitter(home, "Baker", 1);
    hitter(home, "Cole", 0);
    PLAYER* winner = add_player(1);
    winner->set_first_name(database, "Will");
    winner->set_last_name(database, "Wynn");
    auto* line = new BASIC_PITCHING_STATS;
    line->game_id = g->game_id;
    line->league_id = 1;
    line->team_id = home->team_id;
    line->year = 2015;
    line->g = 1;
    line->w = 1;
    winner->pitching_game_logs.add(line);
    g->winning_pitcher = winner->id;

    const std::string text = body(home);
    const size_t w = text.find("DESCRIPTION=W: ");
    ASSERT_NE(std::string::npos, w) << text;
    // The blank before the period belongs to the win credit. The away abbreviation must come out
    // escaped, being taken from a club field like the names.
    EXPECT_NE(std::string::npos, text.find("W.Wynn (1-0) .<br>HR - V&lt;S: ", w)) << text;
    const size_t away_list = text.find("HR - V&lt;S: ");
    // The away list comes first, and two blanks separate it from the home list.
    const size_t two = text.find("A.Abel2 (2)  HOM: ", away_list);
    EXPECT_NE(std::string::npos, two) << text;
    EXPECT_NE(std::string::npos, text.find("A.Baker(1)<br>", two)) << text;
    // Has a log for this game but no home run in it, so he must not be listed.
    EXPECT_EQ(std::string::npos, text.find("Cole")) << text;
}

TEST_F(SimEmailBody, MissingTemplateIsReportedAndEndsTheText)
{
    game(3, 1, 2);
    state.missing = "email_sim_msg_results_line_html.tpl";
    const std::string text = body(home);
    EXPECT_EQ((std::vector<std::string>{"TEAM::make_sim_email - could not load email_sim_msg_results_line_html.tpl"}),
              state.boxes);
    EXPECT_EQ(0u, text.find("{email_sim_msg_intro_html.tpl|"));
    // The start template did load, but nothing of the results is written until all three have, so
    // the text ends after the intro.
    EXPECT_EQ(std::string::npos, text.find("results_start"));
}

}  // namespace
