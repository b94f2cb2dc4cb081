/*
 * Tests the all-star teams from creation to the end of the vote, on leagues built in a scratch
 * world. The helpers at the top make a league of a given shape and give players statistic lines,
 * which decide who is chosen. Tests that check a park run on scripted random numbers, while roster
 * tests rely on the order of scores. The finish tests share a fixture that fills the two rosters
 * by hand, without any scoring. Hooks and scripts are global, so a test that sets one also resets
 * it.
 */
#include "model/season/league_allstars.h"

#include <gtest/gtest.h>

#include <string>

#include "model/codes.h"
#include "model/league/league_event.h"
#include "model/player/player_sub_records.h"
#include "model/player/stat_records.h"
#include "model/world/season_test_world.h"
#include "platform/game_random.h"

namespace {

// An empty DUVA_HOME counts as unset and falls back to /tmp.
std::string scratch(const char* name)
{
    const char* home = std::getenv("DUVA_HOME");
    return std::string(home && home[0] ? home : "/tmp") + "/" + name;
}

// A league of the given divisions per sub-league, each of two teams.
LEAGUE* add_league(SEASON_TEST_WORLD& w, std::initializer_list<int> divisions_per_sub_league)
{
    auto* league = new LEAGUE;
    // Matches the league's place in the world's list counted from 1, once it is added below.
    league->league_id = w.world->leagues.count + 1;
    league->name.set("Star League");
    league->season_year = 2014;
    league->league_level = 1;
    int32_t s = 0;
    for (int divisions : divisions_per_sub_league) {
        auto* sub_league = new SUB_LEAGUE;
        for (int d = 0; d < divisions; ++d) {
            auto* division = new DIVISION;
            for (int t = 0; t < 2; ++t) {
                TEAM* team = add_test_team(w.database, league->league_id, division, 0, 0);
                team->sub_league_id = s;
                // A park number that tells its club: 102 is the park of team 2. The game test
                // reads from it which club was drawn as host.
                team->park_id = 100 + team->team_id;
            }
            sub_league->divisions.add(division);
        }
        league->sub_leagues.add(sub_league);
        ++s;
    }
    w.world->leagues.add(league);
    return league;
}

// Adds a season line in the league for the player's present club, so his team_id must be set
// before. Games and starts are stored in 8 bits, which limits them to 255.
void give_pitching_line(PLAYER* player, const LEAGUE& league, int g, int gs, int ip)
{
    auto* line = new BASIC_PITCHING_STATS;
    line->year = int16_t(league.season_year);
    line->league_id = league.league_id;
    line->team_id = player->team_id;
    line->split_id = 1;
    line->g = uint8_t(g);
    line->gs = uint8_t(gs);
    line->ip = int16_t(ip);
    player->pitching_lines.add(line);
}

// The rbi is the figure that differs between hitters. The 100 games are there because a hitter
// without games is not scored at all.
void give_batting_line(PLAYER* player, const LEAGUE& league, int rbi)
{
    auto* line = new BASIC_BATTING_STATS;
    line->year = int16_t(league.season_year);
    line->league_id = league.league_id;
    line->team_id = player->team_id;
    line->split_id = 1;
    line->g = 100;
    line->rbi = int16_t(rbi);
    player->batting_lines.add(line);
}

PLAYER* roster_player(DATABASE* database, const TEAM* team, int list, int slot)
{
    return database->get_player(team->rosters[list][slot]);
}

}  // namespace

// Runs each league shape with and without named parts and checks the names, abbreviations and ids
// that come out.
TEST(AllStarTeams, AreMadeAfterTheLeaguesShape)
{
    struct CASE {
        std::initializer_list<int> shape;
        bool name_parts;
        uint8_t game;
        const char* names[2];
        const char* abbrs[2];
    };
    // Three divisions in one sub-league cannot be halved, so no game is expected. Two give
    // division names or numbered ones, four have no single name per side, and two sub-leagues lend
    // their own names with "SL" abbreviations because none is set here.
    const CASE cases[] = {
        {{3}, true, 0, {nullptr, nullptr}, {nullptr, nullptr}},
        {{2}, true, 1, {"East", "West"}, {"AS1", "AS2"}},
        {{2}, false, 1, {"Divisions 1", "Divisions 2"}, {"AS1", "AS2"}},
        {{4}, true, 1, {"Team 1", "Team 2"}, {"AS1", "AS2"}},
        {{1, 1}, true, 1, {"American", "National"}, {"SL1", "SL2"}},
        {{1, 1}, false, 1, {"Subleague 1", "Subleague 2"}, {"SL1", "SL2"}},
    };
    for (const CASE& c : cases) {
        SEASON_TEST_WORLD w(scratch("allstar_teams"), 2014);
        LEAGUE* league = add_league(w, c.shape);
        if (c.name_parts) {
            // Sets the names of sub-leagues and divisions alike, so a case also shows which of the
            // two is used: two sub-leagues must give "American" and not "East".
            for (int32_t s = 0; s < league->sub_leagues.count; ++s) {
                league->get_sub_league(s)->name.set(s ? "National" : "American");
                for (int32_t d = 0; d < league->get_sub_league(s)->divisions.count; ++d)
                    league->get_division(s, d)->name.set(d ? "West" : "East");
            }
        }
        const int32_t teams_before = w.database->teams.count;
        league->create_allstar_teams();
        EXPECT_EQ(league->allstar_game, c.game) << c.names[0];
        if (!c.game) {
            // A refused league must not leave half-made teams behind in the database.
            EXPECT_EQ(w.database->teams.count, teams_before);
            EXPECT_EQ(league->allstar_team_id0, 0);
            continue;
        }
        for (int32_t side = 0; side < 2; ++side) {
            const TEAM* team = w.database->get_team(side ? league->allstar_team_id1 : league->allstar_team_id0);
            ASSERT_NE(team, nullptr);
            // The two teams are appended in side order: with four teams before, they get ids 5 and
            // 6.
            EXPECT_EQ(team->team_id, teams_before + side + 1);
            EXPECT_STREQ(team->name.c_str(), c.names[side]);
            EXPECT_STREQ(team->abbr.c_str(), c.abbrs[side]);
            EXPECT_STREQ(team->nickname.c_str(), "All-Stars");
            EXPECT_EQ(team->allstar_team, 1);
            EXPECT_EQ(team->league_id, league->league_id);
            // With a single sub-league both teams stay at 0 instead of carrying the side number.
            EXPECT_EQ(team->sub_league_id, league->sub_leagues.count == 2 ? side : 0);
            EXPECT_EQ(team->level, 1);
            EXPECT_NE(team->background_color_id, team->text_color_id);
        }
    }
}

// Checks the order of sources: the model's value without a hook, the skin's value with one, the
// model's again for a colour the skin lacks, and 0 for an unknown name.
TEST(AllStarTeams, SkinColoursComeFromTheHookWithFallbacks)
{
    EXPECT_EQ(get_team_skin_colour("TEAM_COLOR_WHITE"), 0xFFFFFFFFu);
    // Index 11 is the first letter after "TEAM_COLOR_", so this skin knows just the names that go
    // on with R and answers 0 for the others.
    set_skin_colour_lookup([](const char* name) -> uint32_t { return name[11] == 'R' ? 0xFF123456u : 0u; });
    EXPECT_EQ(get_team_skin_colour("TEAM_COLOR_RED_1"), 0xFF123456u);
    EXPECT_EQ(get_team_skin_colour("TEAM_COLOR_BLACK"), 0xFF000000u);  // the skin lacks it
    // The hook is global; left in place it would colour the teams of later tests.
    set_skin_colour_lookup(nullptr);
    EXPECT_EQ(get_team_skin_colour("NO_SUCH_COLOUR"), 0u);
}

// Plans the same game twice and checks sides, park and events after each round, then covers the
// odd year and a league that loses its structure.
TEST(AllStarGame, IsPlannedWithItsEvents)
{
    SEASON_TEST_WORLD w(scratch("allstar_game"), 2014);
    LEAGUE* league = add_league(w, {1, 1});
    league->allstar_date.set_date(8, 2014, 1);
    // Done before the script is set, because picking jerseys and caps draws random numbers too and
    // would use up the two meant for the parks.
    league->create_allstar_teams();  // new teams draw their seeds
    // One number for each planning: the highest draws the last club and 0 the first. Sub-league 0
    // holds teams 1 and 2, so the first host is team 2 with park 102. The second planning draws
    // from teams 3 and 4 and takes team 3 with park 103.
    const int32_t script[] = {32767, 0};
    set_random_script(script, 2);
    make_allstar_game_events(league);
    SCHEDULED_GAME* game = w.world->find_all_star_game(league->league_id);
    ASSERT_NE(game, nullptr);
    // An even year: team 0 at home, in a park of its sub-league's last team.
    EXPECT_EQ(game->home_team, league->allstar_team_id0);
    EXPECT_EQ(game->away_team, league->allstar_team_id1);
    EXPECT_EQ(game->time, 1905);
    EXPECT_EQ(game->extra_game, 0);
    EXPECT_EQ(std::to_string(game->month) + "/" + std::to_string(game->day), "8/1");
    EXPECT_EQ(w.database->get_team(league->allstar_team_id0)->park_id, 102);

    // Planning again swaps the sides and leaves one live game and one live
    // pair of events.
    make_allstar_game_events(league);
    set_random_script(nullptr, 0);
    SCHEDULED_GAME* again = w.world->find_all_star_game(league->league_id);
    ASSERT_NE(again, nullptr);
    // Planning again makes a new record and flags the old one, which stays in the world's list and
    // can still be read.
    EXPECT_NE(again, game);
    EXPECT_EQ(game->deleted, 1);
    EXPECT_EQ(again->home_team, league->allstar_team_id1);
    EXPECT_EQ(w.database->get_team(league->allstar_team_id1)->park_id, 103);
    int live = 0;
    for (int32_t i = 0; i < w.world->league_events.count; ++i) {
        auto* event = static_cast<LEAGUE_EVENT*>(w.world->league_events.get(i));
        if (!event || event->deleted)
            continue;
        ++live;
        if (event->type == LEAGUE_EVENT_ALL_STAR_TEAMS_ANNOUNCED) {
            // Two days before 1 August is 30 July, so the announcement has to cross into the month
            // before.
            EXPECT_EQ(event->start_date.month, 7);
            EXPECT_EQ(event->start_date.day, 30);
            EXPECT_STREQ(event->name.c_str(), "2014 All-Star Teams announced");
        } else {
            EXPECT_EQ(event->type, LEAGUE_EVENT_ALL_STAR_GAME);
            EXPECT_EQ(event->start_date.day, 1);
            EXPECT_STREQ(event->name.c_str(), "2014 All-Star Game");
        }
    }
    // Four events exist after two plannings, and the first pair must be closed.
    EXPECT_EQ(live, 2);

    // An odd year without a game: team 1 at home. A structure without a game
    // loses the one planned.
    SEASON_TEST_WORLD odd(scratch("allstar_game_odd"), 2015);
    LEAGUE* other = add_league(odd, {2});
    other->season_year = 2015;
    other->allstar_date.set_date(7, 2015, 14);
    // Called without making the teams first, so this also covers their creation inside the
    // planning.
    other->schedule_allstar_game();
    SCHEDULED_GAME* odd_game = odd.world->find_all_star_game(other->league_id);
    ASSERT_NE(odd_game, nullptr);
    EXPECT_EQ(odd_game->home_team, other->allstar_team_id1);
    // A third division makes the count odd, so the next planning must flag the game as deleted and
    // switch allstar_game off.
    other->get_sub_league(0)->divisions.add(new DIVISION);
    other->schedule_allstar_game();
    EXPECT_EQ(odd_game->deleted, 1);
    EXPECT_EQ(other->allstar_game, 0);
}

// A new date moves the one game and its events; the sides stay, and a day
// that is none changes nothing.
TEST(AllStarGame, ANewDateMovesTheGameAndKeepsItsSides)
{
    SEASON_TEST_WORLD w(scratch("allstar_new_date"), 2014);
    LEAGUE* league = add_league(w, {1, 1});
    league->allstar_date.set_date(7, 2014, 15);
    make_allstar_game_events(league);
    const SCHEDULED_GAME* before = w.world->find_all_star_game(league->league_id);
    ASSERT_NE(before, nullptr);
    // Kept as a number, because the game record itself is replaced when the date moves.
    const int32_t home = before->home_team;

    CALENDAR_DATE impossible;
    impossible.set_date(7, 2014, 1);
    // Written to the field directly, to get a day that July does not have.
    impossible.day = 32;
    EXPECT_FALSE(set_allstar_game_date(league, impossible));
    EXPECT_FALSE(set_allstar_game_date(nullptr, league->allstar_date));
    // Both refused calls must leave the stored date alone.
    EXPECT_EQ(league->allstar_date.day, 15);

    CALENDAR_DATE later;
    later.set_date(7, 2014, 20);
    ASSERT_TRUE(set_allstar_game_date(league, later));
    EXPECT_EQ(league->allstar_date.day, 20);
    const SCHEDULED_GAME* moved = w.world->find_all_star_game(league->league_id);
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(moved->day, 20);
    EXPECT_EQ(moved->home_team, home);
    int games = 0;
    for (int32_t i = 0; i < w.world->scheduled_games.count; ++i) {
        const auto* game = static_cast<const SCHEDULED_GAME*>(w.world->scheduled_games.get(i));
        // Adds 1 for each live all-star game; flagged ones remain in the list and must not count.
        games += game && !game->deleted && game->game_type == GAME_TYPE_ALL_STAR;
    }
    EXPECT_EQ(games, 1);
    int events_on_new_days = 0;
    for (int32_t i = 0; i < w.world->league_events.count; ++i) {
        const auto* event = static_cast<const LEAGUE_EVENT*>(w.world->league_events.get(i));
        // The game belongs on the 20th and the announcement two days earlier, on the 18th.
        if (event && !event->deleted)
            events_on_new_days += event->type == LEAGUE_EVENT_ALL_STAR_GAME ? event->start_date.day == 20
                                                                             : event->start_date.day == 18;
    }
    EXPECT_EQ(events_on_new_days, 2);
}

// Gives one club's players chosen statistics so that each pass has a known result, then checks
// roster order, counts, awards, the announcement text and the clearing afterwards.
TEST(AllStarRosters, AreChosenInPassesAndAnnounced)
{
    SEASON_TEST_WORLD w(scratch("allstar_rosters"), 2014);
    LEAGUE* league = add_league(w, {1, 1});
    // Sets the quotas to 6 starters and 6 relievers. With just four pitchers who pass as starters,
    // two places are left for the last pass.
    league->rotation_size = 5;
    league->allstar_date.set_date(7, 2014, 15);
    // Side 0: two full clubs (24 pitchers, 26 hitters); side 1: one club.
    for (int32_t id = 1; id <= 3; ++id)
        give_generated_roster(w.database, w.database->get_team(id));
    const TEAM* first = w.database->get_team(1);
    PLAYER* real_starter = nullptr;
    PLAYER* part_time = nullptr;
    PLAYER* short_season = nullptr;
    // The first twelve slots are the club's pitchers. The three full-time starters get slightly
    // falling innings, so their order is fixed and slot 0 leads. One pitcher has 12 starts in 30
    // games and fails the starter test. Another has 3 in 5, which passes, though five games are
    // one too few for a score.
    for (int slot = 0; slot < 12; ++slot) {
        PLAYER* pitcher = roster_player(w.database, first, ROSTER_ALL, slot);
        if (slot < 3)
            give_pitching_line(pitcher, *league, 30, 30, 200 - slot);  // starters
        else if (slot == 3)
            give_pitching_line(part_time = pitcher, *league, 30, 12, 300);  // best score, no starter
        else if (slot == 4)
            give_pitching_line(short_season = pitcher, *league, 5, 3, 400);  // score -1, still a starter
        else
            give_pitching_line(pitcher, *league, 40, 0, 60);
        if (slot == 0) {
            real_starter = pitcher;
            // Role 11 gives the label "SP" that the announcement text is searched for below.
            pitcher->role = 11;
            // A name cannot close its link mark early or start another.
            pitcher->set_first_name(w.database, "Jo<b>e");
            pitcher->set_last_name(w.database, "O'Neil & Co:player#9");
        }
    }
    // Rising rbi from 120 to 240 ranks the hitters of this club by slot.
    for (int slot = 12; slot < 25; ++slot)
        give_batting_line(roster_player(w.database, first, ROSTER_ALL, slot), *league, 10 * slot);
    first = nullptr;

    // No all-star teams exist yet, so this call has to make them as well.
    league->select_allstars(true);
    const TEAM* side0 = w.database->get_team(league->allstar_team_id0);
    const TEAM* side1 = w.database->get_team(league->allstar_team_id1);
    ASSERT_NE(side0, nullptr);
    ASSERT_NE(side1, nullptr);
    // Four starters (no other pitcher has more starts than half his games),
    // then six relievers with the best scores first.
    EXPECT_EQ(side0->rosters[ROSTER_ACTIVE][0], real_starter->id);
    // The pitcher without a score ranks behind the three others but is still taken in the starter
    // pass, ahead of the part-timer with more innings.
    EXPECT_EQ(side0->rosters[ROSTER_ACTIVE][3], short_season->id);
    EXPECT_EQ(side0->rosters[ROSTER_ACTIVE][4], part_time->id);
    int pitchers = 0;
    int filled = 0;
    for (int slot = 0; slot < TEAM_ROSTER_SLOTS; ++slot) {
        PLAYER* player = roster_player(w.database, side0, ROSTER_ACTIVE, slot);
        // The list has more slots than the roster has players, and the empty ones give no player.
        if (!player)
            continue;
        ++filled;
        pitchers += player->position == 1;
        EXPECT_EQ(side0->rosters[ROSTER_ALL][slot], player->id);
        if (slot < 10) {
            EXPECT_EQ(player->position, 1) << slot;
        }
        ASSERT_EQ(player->awards.count, 1);
        EXPECT_EQ(static_cast<PLAYER_AWARD*>(player->awards.get(0))->award_id, 9);
    }
    // The quotas bring 4 + 6 pitchers, 9 fielders, 1 extra hitter and 6 reserves, which is 26; the
    // last pass adds two.
    EXPECT_EQ(filled, 28);
    EXPECT_EQ(pitchers, 12);  // 4 + 6, then 2 of the fill
    // A side of one club ends short of 28.
    int side1_filled = 0;
    for (int32_t id : side1->rosters[ROSTER_ACTIVE])
        side1_filled += id != 0;
    // The second club of this side has no players, so the 25 of the first are all there is to
    // choose from.
    EXPECT_EQ(side1_filled, 25);

    // The marks < > : and # are gone from the name, leaving a single link to the right id. The
    // record and the ERA are zero because the given line holds just games, starts and innings.
    const std::string text = league->allstar_selection_text[0].c_str();
    EXPECT_NE(text.find("SP <Jobe O'Neil & Coplayer9:player#" + std::to_string(real_starter->id)
                        + "> (CTY) - 0-0, 0.00 ERA\n"),
              std::string::npos)
        << text;
    // The generated players have no names, so their link starts directly with the colon.
    EXPECT_NE(text.find("C <:player#"), std::string::npos);

    // Checks every list, not just the two that the selection fills.
    league->clear_allstar_rosters();
    for (const TEAM* team : {side0, side1})
        for (const auto& list : team->rosters)
            for (int32_t id : list)
                EXPECT_EQ(id, 0);
}

// A rotation no staff has (a damaged or edited league) never takes the fill
// past the all-star roster, however many starters the side offers.
TEST(AllStarRosters, StayWithinTheRosterWhateverTheRotation)
{
    // The values count as 6, 1 and 1 once they are clamped.
    for (int16_t rotation : {int16_t(30000), int16_t(-300), int16_t(0)}) {
        SEASON_TEST_WORLD w(scratch("allstar_rotation"), 2014);
        LEAGUE* league = add_league(w, {1, 1});
        league->rotation_size = rotation;
        league->allstar_date.set_date(7, 2014, 15);
        // 250 starters on side 0's two clubs, every one also short of a
        // starter's stamina.
        for (int i = 0; i < 250; ++i) {
            // Players go to the two clubs in turn, so i / 2 numbers the slots of each club without
            // gaps: 125 players in slots 0 to 124.
            TEAM* club = w.database->get_team(1 + i % 2);
            auto* pitcher = new PLAYER;
            w.database->players.add(pitcher);
            pitcher->id = w.database->players.count;
            pitcher->team_id = club->team_id;
            pitcher->position = 1;
            // Below 100, so the reliever pass finds them too and both pitching passes can reach
            // their full quota.
            pitcher->pitching_ratings_misc.stamina = 50;
            club->rosters.set(ROSTER_ALL, i / 2, pitcher->id);
            give_pitching_line(pitcher, *league, 30, 30, 100 + i);
        }
        // Without an announcement, as just the lists matter here.
        league->select_allstars(false);
        const TEAM* side0 = w.database->get_team(league->allstar_team_id0);
        ASSERT_NE(side0, nullptr);
        for (int list : {ROSTER_ALL, ROSTER_ACTIVE}) {
            int filled = 0;
            for (int32_t id : side0->rosters[list])
                filled += id != 0;
            // There are no hitters on this side, so the last pass has to bring the roster from 12
            // up to 28.
            EXPECT_EQ(filled, 28) << rotation << " list " << list;
            // Anything written past the full roster would show up in these slots.
            for (int slot = 28; slot < TEAM_ROSTER_SLOTS; ++slot)
                EXPECT_EQ(side0->rosters[list][slot], 0) << rotation << " slot " << slot;
        }
    }
}

// The vote page's FINISH of the user's picks.
class AllStarFinish : public ::testing::Test {
protected:
    void SetUp() override
    {
        league = add_league(w, {1, 1});
        league->create_allstar_teams();
        // A leap day on purpose: the finish moves the date a year ahead, to a year without that
        // day.
        league->allstar_date.set_date(2, 2016, 29);
        sides[0] = w.database->get_team(league->allstar_team_id0);
        sides[1] = w.database->get_team(league->allstar_team_id1);
        // Made by hand, so the tests can see whether the finish closes it. Five days ahead it
        // counts as still to come.
        auto* event = new LEAGUE_EVENT;
        event->type = LEAGUE_EVENT_ALL_STAR_TEAMS_ANNOUNCED;
        event->league_id = league->league_id;
        event->start_date = w.world->current_date;
        event->start_date.add_days(5);
        w.world->league_events.add(event);
        teams_event = event;
    }
    // Picks the count of players of the club into the all-star side.
    std::vector<PLAYER*> pick(int32_t side, int32_t count)
    {
        std::vector<PLAYER*> picked;
        for (int32_t i = 0; i < count; ++i) {
            auto* player = new PLAYER;
            w.database->players.add(player);
            player->id = w.database->players.count;
            // Club 1 for side 0 and club 3 for side 1, which is the first club of each sub-league.
            player->team_id = 1 + side * 2;
            // Goes through positions 1 to 9 in turn, so 20 players cover every position at least
            // twice.
            player->position = uint8_t(1 + i % 9);
            sides[side]->rosters.set(ROSTER_ALL, i, player->id);
            picked.push_back(player);
        }
        return picked;
    }
    // Counts just all-star awards, so other awards would not disturb the result.
    static int32_t allstar_awards(const PLAYER* player)
    {
        int32_t count = 0;
        for (int32_t i = 0; i < player->awards.count; ++i)
            count += static_cast<const PLAYER_AWARD*>(player->awards.get(i))->award_id == AWARD_ALLSTAR;
        return count;
    }

    // Made anew for each test and initialised before SetUp runs; the pointers below refer to
    // records inside it.
    SEASON_TEST_WORLD w{scratch("allstar_finish"), 2014};
    LEAGUE* league = nullptr;
    TEAM* sides[2] = {nullptr, nullptr};
    LEAGUE_EVENT* teams_event = nullptr;
};

// Puts the short team first on one side and then on the other. The second round matters most: side
// 0 is complete there and would already be announced if the teams were checked one at a time.
TEST_F(AllStarFinish, EitherTeamShortRecordsNothingOnEither)
{
    for (int32_t short_side : {0, 1}) {
        // The fixture lives through both rounds, so the picks of the first must be cleared before
        // the next.
        for (TEAM* side : sides)
            for (int32_t slot = 0; slot < TEAM_ROSTER_SLOTS; ++slot)
                side->rosters.set(ROSTER_ALL, slot, 0);
        // 19 is one below the minimum and 20 just meets it.
        const std::vector<PLAYER*> first = pick(0, short_side == 0 ? 19 : 20);
        pick(1, short_side == 1 ? 19 : 20);
        EXPECT_EQ(finish_allstar_vote(*league), ALLSTAR_TEAM_SHORT) << short_side;
        EXPECT_EQ(allstar_awards(first.front()), 0) << short_side;
        // An empty active list shows that the organisation was not copied over either.
        EXPECT_EQ(sides[0]->rosters[ROSTER_ACTIVE][0], 0) << short_side;
        EXPECT_EQ(teams_event->deleted, 0) << short_side;
        EXPECT_EQ(league->allstar_date.year, 2016) << short_side;
    }
}

// Exactly the minimum on both sides must go through, with the roster copy, the awards, the closed
// event and the new date all checked.
TEST_F(AllStarFinish, TwentyEachAreSetUpAwardedAndTheDateMovesAYear)
{
    const std::vector<PLAYER*> first = pick(0, 20);
    const std::vector<PLAYER*> second = pick(1, 20);
    ASSERT_EQ(finish_allstar_vote(*league), ALLSTAR_FINISHED);
    // The last of the twenty picks, which shows that the whole list was copied.
    EXPECT_EQ(sides[0]->rosters[ROSTER_ACTIVE][19], first[19]->id) << "the organisation is the active roster";
    EXPECT_EQ(allstar_awards(first.front()), 1);
    EXPECT_EQ(allstar_awards(second.back()), 1);
    EXPECT_EQ(teams_event->deleted, 1) << "the all-star-teams event is done";
    // 29 February moved a year is the 28th, not a day 0.
    EXPECT_EQ(league->allstar_date.year, 2017);
    EXPECT_EQ(league->allstar_date.month, 2);
    EXPECT_EQ(league->allstar_date.day, 28);
}

namespace {

TEST_F(AllStarFinish, TheVoteOpensThirtyDaysBeforeTheGameWhileTheTeamsAreToCome)
{
    struct CASE {
        int32_t days_before_game;
        bool announced;
        bool open;
    };
    // At 30 days the limit is today and today is not later than itself, so the vote is closed; at
    // 29 it is open. The last case shows that an announced team closes the vote even within the
    // period.
    const CASE cases[] = {{31, false, false}, {30, false, false}, {29, false, true}, {1, false, true},
                          {29, true, false}};
    for (const CASE& c : cases) {
        // The game is moved relative to today, so the world's own date can stay as it is.
        league->allstar_date = w.world->current_date;
        league->allstar_date.add_days(c.days_before_game);
        teams_event->event_over = c.announced;
        EXPECT_EQ(allstar_vote_open(*league), c.open) << c.days_before_game << " " << c.announced;
    }
}

TEST_F(AllStarFinish, RemoveTakesThePickOffThatTeamOnly)
{
    const std::vector<PLAYER*> first = pick(0, 2);
    sides[0]->rosters.set(ROSTER_ACTIVE, 0, first[0]->id);
    // The same player is put on the other team as well, to show that the removal stays on the side
    // that was asked for.
    sides[1]->rosters.set(ROSTER_ALL, 0, first[0]->id);
    // Side 2 and an unknown player must both be refused without touching the lists.
    EXPECT_FALSE(remove_allstar_pick(*league, 2, first[0]->id));
    EXPECT_FALSE(remove_allstar_pick(*league, 0, 9999));
    ASSERT_TRUE(remove_allstar_pick(*league, 0, first[0]->id));
    for (int list : {ROSTER_ALL, ROSTER_ACTIVE})
        for (int32_t id : sides[0]->rosters[list])
            EXPECT_NE(id, first[0]->id) << list;
    // The other pick keeps his slot when the one before him is removed.
    EXPECT_EQ(sides[0]->rosters[ROSTER_ALL][1], first[1]->id);
    EXPECT_EQ(sides[1]->rosters[ROSTER_ALL][0], first[0]->id) << "the other team keeps him";
}

// The single sub-league is split by its divisions here, so side 1 has no sub-league of its own and
// its awards must carry 0.
TEST(AllStarFinishOneSubLeague, AwardsAreOfSubLeagueZero)
{
    SEASON_TEST_WORLD w{scratch("allstar_finish_one"), 2014};
    LEAGUE* league = add_league(w, {2});
    league->create_allstar_teams();
    TEAM* sides[2] = {w.database->get_team(league->allstar_team_id0), w.database->get_team(league->allstar_team_id1)};
    ASSERT_TRUE(sides[0] && sides[1]);
    std::vector<PLAYER*> second_side;
    for (int32_t side = 0; side < 2; ++side)
        for (int32_t i = 0; i < ALLSTAR_ROSTER_MINIMUM; ++i) {
            auto* player = new PLAYER;
            w.database->players.add(player);
            player->id = w.database->players.count;
            // Clubs 1 and 3 belong to different divisions of the one sub-league, matching the
            // halves the two sides stand for.
            player->team_id = 1 + side * 2;
            player->position = uint8_t(1 + i % 9);
            sides[side]->rosters.set(ROSTER_ALL, i, player->id);
            if (side == 1)
                second_side.push_back(player);
        }
    ASSERT_EQ(finish_allstar_vote(*league), ALLSTAR_FINISHED);
    for (const PLAYER* player : second_side) {
        // Exactly one award each, so the entry read next is the one the finish gave.
        ASSERT_EQ(player->awards.count, 1);
        EXPECT_EQ(static_cast<const PLAYER_AWARD*>(player->awards.get(0))->sub_league_id, 0);
    }
}

}  // namespace
