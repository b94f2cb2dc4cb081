/*
 * Expands short texts and compares the results with the expected wording. The fixture makes its
 * own database current, registers a category in an engine and gives that category an actor table;
 * a test puts objects into the table's slots with a kind and then calls expand, which runs
 * TEXT_ENGINE::expand_tokens on a copy. The current database and the scripted random draws are
 * state outside the fixture, so tests that change them have to mind the order of setting and
 * restoring. Tests needing a world or stored teams switch to a second database for their duration.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/database/database_test_support.h"
#include "model/game/game.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "model/text/text_engine.h"
#include "model/text/text_engine_test_support.h"
#include "platform/game_random.h"

namespace {

// Expands texts against a table of objects filled by each test.
class TextTokens : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The current database is remembered before it is replaced, and the names below are set
        // only after the new one is in place.
        saved_database = current_database;
        current_database = &database;
        category = new TEXT_CATEGORY(10);
        engine.categories.add(category);
        table.clear();
        category->actors = &table;
        player.set_first_name(&database, "Tom");
        player.set_last_name(&database, "Ortiz");
        game.scheduled_game = &scheduled;
        game.teams[0] = &away;
        game.teams[1] = &home;
    }
    // This runs before the members are destroyed, so the global pointer no longer refers to the
    // fixture's database when that goes away.
    void TearDown() override { current_database = saved_database; }
    // The table keeps a bare pointer, so the object has to live until the last expansion, and the
    // kind must fit its real type because nothing here checks it.
    void put(int slot, void* object, int32_t kind)
    {
        table.entries[slot].object = object;
        table.entries[slot].kind = kind;
    }
    std::string expand(const char* text)
    {
        KELM_STRING result(text);
        TEXT_ENGINE::expand_tokens(category, &result);
        return result.c_str();
    }

    DATABASE database{"Tokens.lg"};
    DATABASE* saved_database = nullptr;
    TEXT_ENGINE engine;
    // Takes the address of the engine, which is why it is declared after it; members are built in
    // this order and destroyed in reverse.
    SCOPED_TEXT_ENGINE global{&engine};
    TEXT_CATEGORY* category = nullptr;
    TEXT_ACTOR_TABLE table;
    PLAYER player;
    GAME game;
    SCHEDULED_GAME scheduled;
    TEAM away{"Riverton", "RIV", "Otters"};
    TEAM home{"Kingsport", "KIN", "Kings"};
};

TEST_F(TextTokens, TheExpansionLoop)
{
    // The table holds one text and one person. The cases asking for a second text or a second
    // person therefore test what happens when it is missing.
    KELM_STRING one("Ann");
    put(1, &one, OBJECT_KIND_TEXT);
    put(2, &player, OBJECT_KIND_PERSON);
    struct CASE {
        const char* text;
        const char* expanded;
    };
    const CASE cases[] = {
        {"[%string] and [%string", "Ann and [%string"},  // an unclosed one stops the expansion
        {"[%string2]!", " !"},                           // nothing to say: one blank
        {"[%STRING] [%PersonName L]", "Ann Ortiz"},      // names without case
        {"[%personname#2 l]", "Ortiz"},                  // a second person that is not there: the first
        {"[%personname#9 l]", "personname#9 l"},         // no such rank: the name itself
        {"[%coachname]", "coachname"},                   // unknown names give themselves
        {"[%teamplayerwhatever]", " "},                  // but not in the team-player family
        {"[%help=Trades=Trade Rules]", "<trade rules:help#trades>"},
        {"[%help=trades]", " "},
        {"[%nothing known]", "nothing known"},
        {"100%s of [%string]%n", "100%s of Ann%n"},  // a text is never a format
        {"[%]", " "},                                // an empty name gives itself: a blank
    };
    for (const CASE& c : cases)
        EXPECT_EQ(expand(c.text), c.expanded) << c.text;
}

TEST_F(TextTokens, InsertedValuesAreNeverReadAsTokens)
{
    // A name or a caller's text that looks like a token stays as it is.
    player.set_first_name(&database, "[%personname f]");
    // The value looks exactly like the token that asks for it, so reading it again would repeat
    // the replacement until the limit.
    KELM_STRING nested("[%string]");
    put(1, &player, OBJECT_KIND_PERSON);
    put(2, &nested, OBJECT_KIND_TEXT);
    EXPECT_EQ(expand("[%personname f] / [%string] / [%personname l]"), "[%personname f] / [%string] / Ortiz");
    // A person named "[%personname]" is told once, whichever form is drawn.
    player.set_first_name(&database, "[%personname]");
    player.set_last_name(&database, "[%personname]");
    // The draws are not scripted here, so the checks hold for every form. The longest, first and
    // last name with a blank, has 13 + 1 + 13 = 27 characters, below the bound of 40.
    for (int i = 0; i < 8; ++i) {
        const std::string told = expand("[%personname]");
        EXPECT_NE(told.find("[%personname]"), std::string::npos) << told;
        EXPECT_LT(told.size(), 40u) << told;
    }
    // And a text of many tokens stops after 1,000 replacements.
    KELM_STRING x("x");
    put(2, &x, OBJECT_KIND_TEXT);
    std::string many;
    // Five tokens more than the limit: the last five must remain as written.
    for (int i = 0; i < TEXT_REPLACEMENT_LIMIT + 5; ++i)
        many += "[%string]";
    const std::string expanded = expand(many.c_str());
    EXPECT_EQ(expanded, std::string(TEXT_REPLACEMENT_LIMIT, 'x') + "[%string][%string][%string][%string][%string]");
}

TEST_F(TextTokens, PersonsAndTheirFallbacks)
{
    PLAYER hurt;
    PLAYER second;
    second.set_first_name(&database, "Ray");
    second.set_last_name(&database, "Banks");
    put(1, &player, OBJECT_KIND_PERSON);
    // One person of kind 7: the second person is the second entry of the
    // other person kinds.
    put(2, &hurt, OBJECT_KIND_PLAYER);
    put(3, &second, OBJECT_KIND_COACH);
    player.id = 12;
    player.age = 27;
    EXPECT_EQ(expand("[%personname l, f]|[%personname#2 f l]|[%personage]"), "Ortiz, Tom|Ray Banks|27");
    // The second person was entered with the coach kind, yet his mark says player: the mark
    // follows the person's own type and not the kind in the table. His id was not set and shows as
    // 0.
    EXPECT_EQ(expand("[%personlink]|[%personlink#2 l]"), "<Tom Ortiz:player#12>|<Banks:player#0>");
    // Position 1 with role 13 is told by the role, which gives "closer" in place of "pitcher".
    player.position = 1;
    player.role = 13;
    player.bats = 3;
    player.throws = 2;
    EXPECT_EQ(expand("[%playerposition]|[%playerposition abbr]|[%playerposition capital]"), "closer|CL|Closer");
    EXPECT_EQ(expand("[%player bats cap]|[%player throws]handed|[%playerwhatever]"),
              "Switch hitter|left-handed|playerwhatever");

    // The random name form: each draw in its order.
    struct CASE {
        // Raw random values, used up from the left. For a coin, 0 means yes and 32767 means no.
        std::vector<int32_t> draws;
        bool nickname;
        const char* name;
    };
    const CASE cases[] = {
        {{32767, 0}, false, "Tom"},             // d >= 50, then a coin: first name
        {{32767, 32767}, false, "Ortiz"},       // d >= 50, no coin: last name
        {{0, 32767}, false, "Tom Ortiz"},       // k = 6
        {{0, 0}, false, "Tom Ortiz"},           // k = 1 without a nickname
        {{0, 0, 0}, true, "Tommy"},             // k = 1, coin: the nickname alone
        {{0, 0, 32767, 0}, true, "Tom \"Tommy\" Ortiz"},
        {{0, 0, 32767, 32767}, true, "\"Tommy\" Ortiz"},
    };
    for (const CASE& c : cases) {
        // The player is shared by all cases, so the nickname is cleared as well as set; otherwise
        // a case without one would depend on its place in the list.
        player.set_nick_name(c.nickname ? "Tommy" : "");
        set_random_script(c.draws.data(), int(c.draws.size()));
        EXPECT_EQ(expand("[%personname]"), c.name) << c.name;
    }
    // Ends the scripted draws, so that later random calls do not go on with this test's values.
    set_random_script(nullptr, 0);
}

TEST_F(TextTokens, TeamsAndLeagues)
{
    DATABASE* saved = current_database;
    DATABASE* world_database = make_current_test_database("Leagues.lg");
    LEAGUE* league = new LEAGUE();
    league->league_id = 1;
    league->name.set("Coastal League");
    league->abbr.set("CL");
    auto* sub = new SUB_LEAGUE();
    // The one-letter name and the missing abbreviation are both deliberate: each makes the
    // sub-league tokens fall back to the texts of the league.
    sub->name.set("N");
    league->sub_leagues.add(sub);
    world_database->world->leagues.add(league);
    // The team is tied to the league by id alone. The league tokens find it through the first
    // team, as no league is put into the table.
    home.league_id = 1;
    home.sub_league_id = 0;
    home.team_id = 4;
    home.standing.w = 10;
    home.standing.l = 6;
    home.standing.pct = 0.625;
    home.standing.streak = -3;
    put(1, &home, OBJECT_KIND_TEAM);
    put(2, &away, OBJECT_KIND_TEAM);
    put(3, &player, OBJECT_KIND_PERSON);
    player.team_id = 4;
    player.position = 6;
    // The rank mark stands in the middle of the name and is taken out before the comparison. There
    // are only two teams, so the third request gives the first one.
    EXPECT_EQ(expand("[%teamname nick]|[%team#2name]|[%team#3name]"), "Kingsport Kings|Riverton|Kingsport");
    EXPECT_EQ(expand("[%team record num]|[%team record pct]|[%teamlosingstreak]|[%teamwinningstreak]"),
              "10-6|.625|3|0");
    EXPECT_EQ(expand("[%teamlink nick]|[%teamlink abbr]"), "<Kingsport Kings:team#4>|<KIN:team#4>");
    // A one-letter sub-league: the league's name. The league comes from
    // the team when no league was given.
    EXPECT_EQ(expand("[%subleaguename]|[%subleague abbr]|[%leaguename]"), "Coastal League|CL|Coastal League");
    delete world_database;
    // The fixture's database becomes current again after the second one is deleted, so the global
    // pointer is valid when the test ends.
    current_database = saved;
}

TEST_F(TextTokens, TeamPlayersTakeThePossessiveOfTheirTeam)
{
    DATABASE* saved = current_database;
    DATABASE* world_database = make_current_test_database("Teams.lg");
    // The teams are looked up by the ids 1 and 2 below, in the order in which they are added.
    world_database->add_team(new TEAM("Kingsport", "KIN", "Kings"));
    world_database->add_team(new TEAM("Riverton", "RIV", "Bay"));
    player.position = 6;
    put(1, &player, OBJECT_KIND_PERSON);
    player.team_id = 1;
    EXPECT_EQ(expand("[%teamplayerposition]"), "Kingsport Kings' shortstop");
    player.team_id = 2;
    EXPECT_EQ(expand("[%teamplayerposition nolink]"), "Riverton Bay's shortstop");
    // No team is found for id 0, so only the position remains, with the blank that separates it
    // from a team name.
    player.team_id = 0;
    EXPECT_EQ(expand("[%teamplayerposition]"), " shortstop");
    delete world_database;
    current_database = saved;
}

TEST_F(TextTokens, StatisticsTokens)
{
    put(1, &player, OBJECT_KIND_PERSON);
    BATTING_STATS& batting = player.totals.write_batting();
    PITCHING_STATS& pitching = player.totals.write_pitching();
    batting.hr = 0;
    batting.ab = 0;
    batting.hp = 2;
    batting.cs = 0;
    // The fourth decimal shows the rounding: 0.3125 becomes ".313" without a leading zero, while
    // 1.0234 keeps its whole part as "1.023".
    batting.avg = 0.3125;
    batting.ops = 1.0234;
    pitching.l = 2;
    pitching.pi = 1;
    pitching.hp = 2;
    pitching.era = 0.5;
    // Whole innings and the outs beyond them are separate fields, told together as "45.2". With
    // ipf at 0 the point disappears and "45" is left.
    pitching.ip = 45;
    pitching.ipf = 2;
    struct CASE {
        const char* text;
        const char* expanded;
    };
    const CASE cases[] = {
        {"[%batting hr word]", "no home runs"},
        {"[%batting ab word]", "no at-bats"},
        {"[%batting hp word]", "2 hit by pitchs"},
        {"[%batting cs word]", "no caught stealings"},
        {"[%batting hr]", "0"},
        {"[%batting avg]", ".313"},
        {"[%batting ops]", "1.023"},
        {"[%pitching l word]", "2 losses"},
        {"[%pitching pi word]", "1 pitch"},
        {"[%pitching hp word]", "2 hit batsmen"},
        {"[%pitching era]", "0.50"},
        {"[%pitching ip]", "45.2"},
        {"[%pitching ip word]", "45.2 innings"},
        {"[%batting nonsense]", "batting nonsense"},
        {"[%batting avg word]", "batting avg word"},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(expand(c.text), c.expanded) << c.text;
    batting.hr = 1;
    EXPECT_EQ(expand("[%batting hr word]"), "1 home run");
    pitching.ipf = 0;
    EXPECT_EQ(expand("[%pitching ip]"), "45");
    player.fielding_totals.ip = 7;
    EXPECT_EQ(expand("[%fielding ip word]"), "7 innings played");
    // The RBI phrase takes its coin at every request.
    batting.rbi = 3;
    // One value for each request: the first coin gives the abbreviation, the second the
    // spelled-out words.
    const int32_t draws[] = {0, 32767};
    set_random_script(draws, 2);
    EXPECT_EQ(expand("[%batting rbi word]"), "3 RBI");
    EXPECT_EQ(expand("[%batting rbi word]"), "3 runs batted in");
    // Without a person every statistics token is a blank.
    table.clear();
    EXPECT_EQ(expand("[%batting hr]|[%pitching era]|[%fielding e word]"), " | | ");
}

TEST_F(TextTokens, GameTokens)
{
    EXPECT_EQ(expand("[%game score]|[%game balls]"), " | ");  // no game
    put(1, &game, OBJECT_KIND_GAME);
    game.balls = 0;
    game.strikes = 2;
    game.outs = 1;
    // The "+1" and "+2" in the names are added to the outs before wording: with one out they give
    // "second" and "three outs".
    EXPECT_EQ(expand("[%game balls long word]|[%game strikes word]|[%game outs+1 order long]|[%game outs+2 long word]"),
              "no balls|2 strikes|second|three outs");
    scheduled.innings = 12;
    // Side 1 bats in the bottom half. It has 3 runs against 4, so it trails by "1 run", told in
    // the singular.
    game.batting_side = 1;
    scheduled.runs[0] = 4;
    scheduled.runs[1] = 3;
    EXPECT_EQ(expand("[%game inning order long]|[%game run differential trail]|[%game score]"),
              "bottom of the 12th|1 run|4-3");
    // The long form spells out the seventh inning but gave "12th" above, so large numbers stay in
    // figures.
    scheduled.innings = 7;
    game.batting_side = 0;
    EXPECT_EQ(expand("[%game inning order long]|[%game inning order]"), "top of the seventh|top of the 7th");

    // The pitch's location by the batter's side.
    game.current_pitch.zone_y = 4;
    game.current_pitch.zone_x = 0;
    // The same pitch is told from the batter's side: with zone_x at 0 it is inside for a
    // left-handed batter and outside for a right-handed one.
    game.batter_bats_left = 1;
    EXPECT_EQ(expand("[%game pitch location]"), "way inside");
    game.batter_bats_left = 0;
    EXPECT_EQ(expand("[%game pitch location]"), "way outside");

    // Fly balls: depth 4 to direction 1; the right-field line has a phrase.
    game.ball_depth = 4;
    game.ball_sector = 1;
    EXPECT_EQ(expand("[%game flyball location]"), "to deep left field");
    // Only the depth changes, which drops the word "deep" and keeps the direction.
    game.ball_depth = 2;
    EXPECT_EQ(expand("[%game flyball location]"), "to left field");
    game.ball_sector = 6;
    EXPECT_EQ(expand("[%game flyball location]|[%game ball direction]"), "down the right field line|right");
    game.ball_location = 5;
    EXPECT_EQ(expand("[%game groundball location]|[%game whatever]"), "down the first base line|game whatever");
}

TEST_F(TextTokens, APitchDescriptionComesFromItsCategory)
{
    // Each category holds a single text, so the choice within it is fixed and only the choice
    // between the two categories is tested, which depends on the speed.
    add_test_text(&engine, 314, 1, "a [%game pitch speed] fastball");
    add_test_text(&engine, 315, 1, "heat [%personname l]!");
    put(1, &game, OBJECT_KIND_GAME);
    put(2, &player, OBJECT_KIND_PERSON);
    game.current_pitch.pitch_type = 1;
    struct CASE {
        uint8_t speed;
        const char* expanded;
    };
    // The nested request leaves the outer text's objects as they were.
    const CASE cases[] = {{95, "a 95 mph fastball by Ortiz"}, {97, "heat  ! by Ortiz"}};
    for (const CASE& c : cases) {
        game.current_pitch.speed = c.speed;
        EXPECT_EQ(expand("[%game pitch description] by [%personname l]"), c.expanded) << int(c.speed);
    }
    // No description is found for this pitch type, and the token ends as one blank.
    game.current_pitch.pitch_type = 13;
    EXPECT_EQ(expand("[%game pitch description]"), " ");
}

}  // namespace
