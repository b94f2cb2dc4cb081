/*
 * Checks the lookups, money texts and id rewrites against a small database built afresh for each
 * test. The fixture makes a temporary folder, points the path macros at it and sets
 * current_database, so that functions taking a null database or none at all work on the same
 * records. Tests add leagues, teams and games through the helpers or straight to the lists, then
 * call the lookups and compare texts, numbers or pointers. Records are reached by ids that follow
 * the order of adding, so that order matters in most tests.
 */
#include "model/database/database_lookups.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "model/contracts/scouted_working_values.h"
#include "model/contracts/trade.h"
#include "model/database/database.h"
#include "model/exchange/id_change_map.h"
#include "model/league/league.h"
#include "model/mail/mail_message.h"
#include "model/database/injury_tables.h"
#include "model/player/free_agency_day.h"
#include "model/player/player.h"
#include "model/season/scheduled_game.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/staff/team_history.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"
#include "platform/folder.h"

namespace fs = std::filesystem;

namespace {

class DatabaseLookups : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The temporary folder goes below DUVA_HOME when that is set and not empty, else below
        // /tmp.
        const char* home = std::getenv("DUVA_HOME");
        std::string base = home && home[0] ? home : "/tmp";
        fs::create_directories(base);
        std::string pattern = base + "/lookups_XXXXXX";
        // mkdtemp writes the final name over the X's, so it needs a writable buffer with a closing
        // zero, not the string's constant text.
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        ASSERT_NE(mkdtemp(name.data()), nullptr);
        root = name.data();
        ASSERT_TRUE(root_folder.set_path_if_exists(root.c_str()));
        // The macros hold the address of this fixture's folder, so the picture test finds its
        // source in templates/images below root.
        add_path_macro("$MYCUSTDATA", &root_folder);
        add_path_macro("$MYAPPDATA", &root_folder);
        database = new DATABASE("Lookups.lg");
        database->world = new WORLD(database);
        // The year 2031 is what get_league_season_year falls back to while the world has no
        // league.
        database->world->current_date.set_date(6, 2031, 15);
        current_database = database;
        // The current league's id is a global that outlives the test, so it is saved here and put
        // back in TearDown.
        saved_league_id = current_league_id;
    }

    void TearDown() override
    {
        current_league_id = saved_league_id;
        // Cleared before the delete, so nothing can reach the freed database through the global.
        current_database = nullptr;
        delete database;
        fs::remove_all(root);
    }

    // Adds to the world's list and hands the league over to it; the tests don't free it. They
    // number their leagues 1, 2, 3 and so on in the order of adding.
    LEAGUE* add_league(int32_t id, int level, int32_t rating, bool deleted = false)
    {
        LEAGUE* league = new LEAGUE();
        league->league_id = id;
        league->league_level = static_cast<uint8_t>(level);
        league->avg_rating_overall = rating;
        league->deleted = deleted ? 1 : 0;
        database->world->leagues.add(league);
        return league;
    }

    // Sets no id: the tests expect the first team added to answer to id 1, the second to id 2.
    TEAM* add_team(const char* name, const char* abbr, const char* nickname, int32_t league_id = 0)
    {
        TEAM* team = new TEAM();
        team->name.set(name);
        team->abbr.set(abbr);
        team->nickname.set(nickname);
        team->league_id = league_id;
        database->add_team(team);
        return team;
    }

    // Sets the rate that money texts are multiplied by and typed amounts divided by.
    void set_rate(double rate) { database->world->settings.financial_coefficient = rate; }

    std::string root;
    FOLDER root_folder;
    DATABASE* database = nullptr;
    int32_t saved_league_id = 0;
};

TEST_F(DatabaseLookups, MoneyTexts)
{
    struct CASE {
        double rate;
        int64_t amount;
        const char* text;
    };
    // The rows at 1.5 check rounding away from zero: 4.5 becomes 5 and -4.5 becomes -5. At 0.4 the
    // amount -1 is -0.4, which rounds to 0 and must lose its minus. 5 at 1e300 is still finite but
    // above the 9.0e18 bound, so it gives the error text.
    const CASE cases[] = {
        {1.0, 1234567, "$1,234,567"}, {1.0, -1234, "$-1,234"}, {1.0, 999, "$999"},   {1.0, 0, "$0"},
        {1.0, 1000, "$1,000"},        {1.0, 100000, "$100,000"}, {1.5, 3, "$5"},     {1.5, -3, "$-5"},
        {0.4, -1, "$0"},              {1.0, INT32_MIN, "$-2,147,483,648"},           {1e300, 5, "#ERROR"},
        // Season sums beyond 32 bits print whole.
        {1.0, 4000000001LL, "$4,000,000,001"}, {1.0, -3000000000LL, "$-3,000,000,000"},
        {2.0, INT32_MAX, "$4,294,967,294"},
    };
    for (const CASE& c : cases) {
        set_rate(c.rate);
        EXPECT_STREQ(DATABASE::format_money(database, c.amount), c.text) << c.amount << " at " << c.rate;
    }

    struct DECIMAL_CASE {
        double amount;
        const char* text;
    };
    // The loop above leaves the rate of its last row, 2.0, so it has to be set back before the
    // decimals.
    set_rate(1.0);
    // 1e200 prints as 201 digits, a point and two decimals, 204 characters in all, which is over
    // the limit of 100.
    const DECIMAL_CASE decimals[] = {
        {1234.5, "$1,234.50"}, {0.5, "$0.50"}, {-1234567.891, "$-1,234,567.89"}, {123.0, "$123.00"},
        {1e200, "#ERROR"},
    };
    for (const DECIMAL_CASE& c : decimals)
        EXPECT_STREQ(DATABASE::format_money_decimal(database, c.amount), c.text) << c.amount;

    // Three results of one operation may be held at once.
    const char* a = DATABASE::format_money(database, 1);
    const char* b = DATABASE::format_money(database, 2);
    const char* c = DATABASE::format_money(database, 3);
    EXPECT_STREQ(a, "$1");
    EXPECT_STREQ(b, "$2");
    EXPECT_STREQ(c, "$3");
    // A null database means the current one, whose rate is 1 here. As the fourth call in a row it
    // takes the slot a points to, so it has to come after the checks of a, b and c.
    EXPECT_STREQ(DATABASE::format_money(nullptr, 1000), "$1,000");
}

TEST_F(DatabaseLookups, ParsingMoneyTexts)
{
    struct CASE {
        double rate;
        const char* text;
        int32_t amount;
    };
    // "-$7" works because the "$" is taken out wherever it stands, while "$$5" keeps its second
    // one and reads as 0. 1001 at a rate of 2 is 500.5, rounded to 501, and a rate of 0 counts as
    // 1. The pound literal is split in two because a hex escape would otherwise swallow the digits
    // after it.
    const CASE cases[] = {
        {1.0, "$1,234", 1234}, {1.0, "1.234.567", 1234567}, {1.0, "12.50", 1250}, {1.0, "", 0},
        {1.0, "\xA3" "99", 99}, {1.0, "$$5", 0},            {1.0, "abc", 0},      {1.0, "-$7", -7},
        {2.0, "$1,001", 501},  {0.0, "$40", 40},            {1.0, "99999999999999", INT32_MAX},
        {1.0, "$-1,234", -1234},
    };
    for (const CASE& c : cases) {
        set_rate(c.rate);
        EXPECT_EQ(parse_money_text(c.text, database), c.amount) << c.text << " at " << c.rate;
    }
    // A null text is answered before any rate is read.
    EXPECT_EQ(parse_money_text(nullptr, database), 0);
}

TEST_F(DatabaseLookups, ParsingDecimalTexts)
{
    struct CASE {
        double rate;
        const char* text;
        double amount;
    };
    // "-3.5e2x" stops at the "x" and gives -350; "0x10" stops there too and gives 0; "3e" has no
    // digits in its exponent and stays 3. 1e10 divided by 1e-300 would be 1e310, beyond the
    // largest double of about 1.8e308, so the result is 0.
    const CASE cases[] = {
        {1.0, "$1,250,000", 1250000.0}, {1.0, "\xA3" "2,500.5", 2500.5}, {1.0, "", 0.0},
        {1.0, "-3.5e2x", -350.0},       {1.0, "$$5", 0.0},              {2.0, "$1,001", 500.5},
        // A world without a rate: the amount as it stands, never infinite.
        {0.0, "$40", 40.0},
        // Only sign, digits, point and exponent are read: no infinities, no
        // not-a-number, no hexadecimal, and an amount too large is none.
        {1.0, "inf", 0.0},              {1.0, "-infinity", 0.0},         {1.0, "nan", 0.0},
        {1.0, "0x10", 0.0},             {1.0, "1e999", 0.0},             {1.0, "+2.5E+1", 25.0},
        {1.0, ".5", 0.5},               {1.0, "7.", 7.0},                {1.0, "3e", 3.0},
        {1.0, "-.", 0.0},               {1.0, " 12", 12.0},
        // A tiny rate overflows a large amount: none, not an infinite one.
        {1e-300, "1e10", 0.0},          {1e-300, "-1e10", 0.0},          {1e-3, "2", 2000.0},
    };
    for (const CASE& c : cases) {
        set_rate(c.rate);
        // Compares with a tolerance of a few last digits, as a division such as 2 by 1e-3 need not
        // come out exact.
        EXPECT_DOUBLE_EQ(parse_decimal_text(c.text, database), c.amount) << c.text << " at " << c.rate;
    }
    EXPECT_DOUBLE_EQ(parse_decimal_text(nullptr, database), 0.0);
}

TEST_F(DatabaseLookups, LastGameOfTeamAndPersonsByKind)
{
    // The fields stand in the order the rows below fill them; played and deleted are 0 or 1.
    struct GAME_ROW {
        int32_t home, away;
        int16_t year;
        uint8_t month, day, played, deleted;
    };
    // The list is not in date order; the latest played game of team 7 is
    // the one of 2031-05-20.
    const GAME_ROW rows[] = {
        {7, 8, 2031, 5, 20, 1, 0}, {8, 7, 2031, 4, 30, 1, 0}, {7, 9, 2031, 6, 1, 0, 0},
        {9, 7, 2031, 6, 2, 1, 1},  {8, 9, 2031, 7, 1, 1, 0},  {8, 7, 2030, 9, 28, 1, 0},
    };
    for (const GAME_ROW& row : rows) {
        auto* game = new SCHEDULED_GAME;
        game->home_team = row.home;
        game->away_team = row.away;
        game->year = row.year;
        game->month = row.month;
        game->day = row.day;
        game->played = row.played;
        game->deleted = row.deleted;
        database->world->scheduled_games.add(game);
        // Numbered after the adding, so the ids run from 1 in the order of the rows and tell below
        // which row was found.
        game->game_id = database->world->scheduled_games.count;
    }
    // For team 7 the row of June 1 is not played and the one of June 2 is deleted, which leaves
    // 2031-05-20, 2031-04-30 and 2030-09-28; the latest of these is the first row.
    const SCHEDULED_GAME* last = find_last_game_of_team(database, 7);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->game_id, 1);
    // Team 9 has the same unplayed and deleted rows, so only the fifth row, as the away team, is
    // left.
    EXPECT_EQ(find_last_game_of_team(database, 9)->game_id, 5);
    EXPECT_EQ(find_last_game_of_team(database, 10), nullptr);

    auto* player = new PLAYER;
    database->players.add(player);
    auto* coach = new COACH;
    database->coaches.add(coach);
    auto* manager = new HUMAN_MANAGER;
    database->human_managers.add(manager);
    // The same id 1 gives three different persons, so it is the kind that picks the list.
    EXPECT_EQ(get_person_by_kind(1, 0), player);
    EXPECT_EQ(get_person_by_kind(1, 1), coach);
    EXPECT_EQ(get_person_by_kind(1, 2), manager);
    // One past the end of the list, an id of 0 and a kind beyond 2 all have to give null.
    EXPECT_EQ(get_person_by_kind(2, 0), nullptr);
    EXPECT_EQ(get_person_by_kind(0, 1), nullptr);
    EXPECT_EQ(get_person_by_kind(1, 3), nullptr);
}

TEST_F(DatabaseLookups, InjuryTextsAndSaveDescription)
{
    auto* injury = new INJURY;
    injury->diagnosis.set("Torn Hamstring");
    injury->phrase.set("a torn hamstring");
    database->injuries.add(injury);
    PLAYER player;
    // Ids count from 1, so this is the injury just added.
    player.injury_id = 1;
    EXPECT_STREQ(player.get_injury_name(), "Torn Hamstring");
    EXPECT_STREQ(player.get_injury_second_text(), "a torn hamstring");
    // There is just one injury record, so id 5 finds none and the player's own text is used.
    player.injury_id = 5;
    player.injury_text.set("Stiff Neck");
    EXPECT_STREQ(player.get_injury_second_text(), "Stiff Neck") << "no record: his own text";
    // With neither a record nor a text of his own, both functions give a single blank and not an
    // empty text.
    player.injury_text.set("");
    EXPECT_STREQ(player.get_injury_name(), " ");
    EXPECT_STREQ(player.get_injury_second_text(), " ");

    // Three results held at once; the fourth call takes the first's buffer.
    player.injury_id = 1;
    // Each call must leave the earlier pointers alone, so the texts differ and are compared only
    // after all three calls.
    const char* first = player.get_injury_name();
    player.injury_id = 0;
    player.injury_text.set("B");
    const char* second = player.get_injury_name();
    player.injury_text.set("C");
    const char* third = player.get_injury_name();
    EXPECT_STREQ(first, "Torn Hamstring");
    EXPECT_STREQ(second, "B");
    EXPECT_STREQ(third, "C");
    player.injury_text.set("D");
    player.get_injury_name();
    // The pointer is unchanged, but its buffer now holds the text of the fourth call.
    EXPECT_STREQ(first, "D");

    // At level 1 and the only league there is, it becomes the main league whose name the
    // description starts with.
    LEAGUE* league = add_league(1, 1, 50);
    league->name.set("Coastal League");
    KELM_STRING text;
    describe_save(database, &text);
    // The date is built with the same call and style as in describe_save, so this checks how the
    // parts are joined and not how a date looks.
    std::string expected = std::string("Coastal League, ") + get_date_text(database->world->current_date, 2);
    EXPECT_STREQ(text.c_str(), expected.c_str());
    // This database has neither a world nor a league. The string still holds the text from before,
    // so the empty result also shows that the old text is replaced.
    DATABASE bare("Bare.lg");
    describe_save(&bare, &text);
    EXPECT_STREQ(text.c_str(), "");

    // A new name leaves the folder the game was opened with.
    bare.set_name("Renamed");
    EXPECT_STREQ(bare.league_name.c_str(), "Renamed");
    bare.get_folder_name(&text);
    // set_name changed only league_name; the folder name is still the one given to the
    // constructor.
    EXPECT_STREQ(text.c_str(), "Bare.lg");
    bare.set_name(nullptr);
    EXPECT_STREQ(bare.league_name.c_str(), "");
}

TEST_F(DatabaseLookups, MainLeagueAndSeasonYear)
{
    // With no league at all there is no main league, and the season year then comes from the
    // world's date.
    EXPECT_EQ(DATABASE::get_main_league(database), nullptr);
    EXPECT_EQ(get_league_season_year(5), 2031);

    // The ratings are set so that each rule shows: the level 2 league is stronger than both live
    // level 1 leagues, and the deleted one is the strongest of all.
    LEAGUE* minor = add_league(1, 2, 90);
    LEAGUE* first = add_league(2, 1, 60);
    LEAGUE* second = add_league(3, 1, 60);
    add_league(4, 1, 99, true);
    // Equal strength: the later one; a stronger minor league does not count.
    EXPECT_EQ(DATABASE::get_main_league(database), second);
    // One point less for the later league breaks the tie in favour of the earlier one.
    second->avg_rating_overall = 59;
    EXPECT_EQ(DATABASE::get_main_league(database), first);
    first->league_level = 3;
    second->league_level = 3;
    // No active top league: the strongest of all active ones.
    EXPECT_EQ(DATABASE::get_main_league(database), minor);
    // A rating below 0 shuts a league out completely, so the choice is between 60 and 59 and falls
    // on first.
    minor->avg_rating_overall = -1;
    EXPECT_EQ(DATABASE::get_main_league(database), first);

    // While the leagues stand still the answer found first serves; the
    // next step sees them as they are then, and a league added meanwhile
    // counts at once.
    {
        const STEADY_RATINGS_STEP steady;
        // The first call in the step searches and keeps its answer; the second can be served from
        // what was kept.
        EXPECT_EQ(DATABASE::get_main_league(database), first);
        EXPECT_EQ(DATABASE::get_main_league(database), first);
    }
    // Changed between the two steps, so the answer kept in the earlier one must not come back in
    // the next.
    minor->avg_rating_overall = 100;
    {
        const FREE_AGENCY_DAY day;
        EXPECT_EQ(DATABASE::get_main_league(database), minor);
        // The new league changes the list's count, so the kept answer no longer fits even though
        // the day is still open. Rated only 10, it wins over 100 because it is the only one of
        // level 1.
        LEAGUE* top = add_league(5, 1, 10);
        EXPECT_EQ(DATABASE::get_main_league(database), top);
        // From here on it no longer counts, so the check after the block finds the strongest of
        // the other levels again.
        top->deleted = 1;
    }
    EXPECT_EQ(DATABASE::get_main_league(database), minor);
    minor->avg_rating_overall = -1;
    EXPECT_EQ(DATABASE::get_main_league(database), first);

    minor->season_year = 2001;
    first->season_year = 2002;
    // A league that exists gives its own year, even though it is not the main league.
    EXPECT_EQ(get_league_season_year(1), 2001);
    EXPECT_EQ(get_league_season_year(77), 2002);  // the main league's

    // A league that exists but has no name gives the same blank as an unknown one.
    EXPECT_STREQ(DATABASE::get_league_name(database, 1), " ");
    minor->name.set("Minor League");
    minor->abbr.set("ML");
    EXPECT_STREQ(DATABASE::get_league_name(database, 1), "Minor League");
    EXPECT_STREQ(DATABASE::get_league_abbreviation(database, 1), "ML");
    EXPECT_STREQ(DATABASE::get_league_abbreviation(database, 9), " ");
    EXPECT_EQ(DATABASE::get_league_level(database, 1), 2);
    EXPECT_EQ(DATABASE::get_league_level(database, 9), 0);
}

TEST_F(DatabaseLookups, TeamTexts)
{
    // The three teams get ids 1 to 3: one with all texts, one with a name only, and one with none.
    TEAM* bay = add_team("Bay City", "BAY", "Gulls", 3);
    TEAM* plain = add_team("Plainview", "", "", 3);
    add_team("", "", "", 4);
    bay->nation_id = 7;
    plain->nation_id = 7;

    EXPECT_STREQ(DATABASE::get_team_name(1, database, true), "Bay City Gulls");
    EXPECT_STREQ(DATABASE::get_team_name(1, database, false), "Bay City");
    EXPECT_STREQ(DATABASE::get_team_name(2, database, true), "Plainview");
    // Id 3 exists with an empty name and id 4 doesn't exist; both read as one blank.
    EXPECT_STREQ(DATABASE::get_team_name(3, database, true), " ");
    EXPECT_STREQ(DATABASE::get_team_name(4, database, true), " ");
    EXPECT_STREQ(get_team_name_and_nickname(bay), "Bay City Gulls");
    EXPECT_STREQ(get_team_name_and_nickname(nullptr), " ");
    EXPECT_STREQ(DATABASE::get_team_abbreviation(1, database), "BAY");
    // An empty abbreviation and an unknown team both give "-", where the names give a blank.
    EXPECT_STREQ(DATABASE::get_team_abbreviation(2, database), "-");
    EXPECT_STREQ(DATABASE::get_team_abbreviation(0, database), "-");
    EXPECT_STREQ(DATABASE::get_team_nickname(1), "Gulls");
    // Without a nickname the name stands in for it.
    EXPECT_STREQ(DATABASE::get_team_nickname(2), "Plainview");
    EXPECT_STREQ(DATABASE::get_team_nickname(9), " ");
    EXPECT_EQ(DATABASE::get_team_league_id(2), 3);
    EXPECT_EQ(DATABASE::get_team_league_id(9), 0);

    // The history of a year: the first entry with a name, else today's name.
    TEAM_HISTORY* unnamed = new TEAM_HISTORY(1);
    unnamed->year = 1990;
    TEAM_HISTORY* old = new TEAM_HISTORY(1);
    old->year = 1990;
    old->name.set("Old Town");
    old->nickname.set("Pilots");
    old->abbr.set("OTP");
    // The order counts: the entry without a name comes first, so the name lookup has to pass over
    // it to reach "Old Town", while the sub-league lookup further down must stop at it.
    bay->history.add(unnamed);
    bay->history.add(old);
    EXPECT_STREQ(DATABASE::get_team_name_in_year(1, 1990), "Old Town Pilots");
    EXPECT_STREQ(bay->get_name_in_year(1990, false), "Old Town");
    // There is no entry for 2000, so today's name is given.
    EXPECT_STREQ(DATABASE::get_team_name_in_year(1, 2000), "Bay City Gulls");
    EXPECT_STREQ(DATABASE::get_team_name_in_year(9, 2000), "-");
    EXPECT_STREQ(DATABASE::get_team_abbreviation_in_year(1, 1990), "OTP");
    EXPECT_STREQ(DATABASE::get_team_abbreviation_in_year(1, 2000), "BAY");
    // The team exists but has no abbreviation, which gives a blank here; get_team_abbreviation
    // gives "-" for the same team.
    EXPECT_STREQ(DATABASE::get_team_abbreviation_in_year(2, 2000), " ");
    EXPECT_STREQ(DATABASE::get_team_abbreviation_in_year(9, 2000), "-");
    EXPECT_EQ(database->find_team_by_year_abbreviation(1990, "OTP", 3), bay);

    // The sub-league of a year: the first entry of the year, else today's.
    bay->sub_league_id = 1;
    unnamed->sub_league_id = 0;
    old->sub_league_id = 1;
    // The two entries of 1990 disagree, 0 against 1, so the result shows that the first one
    // counts, name or not.
    EXPECT_EQ(bay->get_sub_league_in_year(1990), 0);
    EXPECT_EQ(bay->get_sub_league_in_year(2000), 1);

    // League id 0 takes in all leagues; the third team is not of nation 7 and so is not counted.
    EXPECT_EQ(DATABASE::count_teams_of_nation(0, database, 7), 2);
    // From here one more team drops out at each step: first as an all-star team, then as a deleted
    // one.
    plain->allstar_team = 1;
    EXPECT_EQ(DATABASE::count_teams_of_nation(3, database, 7), 1);
    bay->deleted = 1;
    EXPECT_EQ(DATABASE::count_teams_of_nation(3, database, 7), 0);
    EXPECT_EQ(DATABASE::count_teams_of_nation(4, database, 7), 0);
}

TEST_F(DatabaseLookups, PlayerName)
{
    PLAYER* player = new PLAYER();
    player->set_first_name(database, "Ada");
    player->set_last_name(database, "Stone");
    player->set_nick_name("Rock");
    database->add_player(player);
    EXPECT_STREQ(DATABASE::get_player_name(1, false), "Ada Stone");
    // The nickname goes in single quotes between the first and the last name.
    EXPECT_STREQ(DATABASE::get_player_name(1, true), "Ada 'Rock' Stone");
    EXPECT_STREQ(DATABASE::get_player_name(2, false), " ");
}

TEST_F(DatabaseLookups, TradesAndMessagesTakeNewIds)
{
    // These two teams stand for the state after the purge, with ids 1 and 2 already in force.
    add_team("A", "A", "");
    add_team("B", "B", "");
    ID_CHANGE_MAP map;
    // Teams 3 and 5 became 1 and 2; team 4 is gone. Player 10 became 1.
    ASSERT_TRUE(map.add_pair(ID_KIND_TEAM, 1, 3));
    // The arguments are the kind, the new id and then the old id: team 5 is now team 2.
    ASSERT_TRUE(map.add_pair(ID_KIND_TEAM, 2, 5));
    ASSERT_TRUE(map.add_pair(ID_KIND_PLAYER, 1, 10));

    TRADE* kept = new TRADE();
    kept->team_id[0] = 3;
    kept->team_id[1] = 5;
    kept->player_id[0][0] = 10;
    // Player 11 has no pair in the map, so he must come out unchanged. He is in the second side's
    // tenth place, which shows that both sides are walked through.
    kept->player_id[1][9] = 11;
    TRADE* gone = new TRADE();
    gone->team_id[0] = 3;
    // Team 4 has no pair, so the id stays 4, and with only two teams no such team is found.
    gone->team_id[1] = 4;
    TRADE* also_kept = new TRADE();
    also_kept->team_id[0] = 5;
    also_kept->team_id[1] = 3;
    // The trades to be removed stand first and third, each followed by one that stays. If the loop
    // moved on after a removal, the follower would be skipped and keep its old ids.
    database->trades.add(gone);
    database->trades.add(kept);
    database->trades.add(new TRADE());  // teams 0 and 0: gone too
    database->trades.add(also_kept);

    MAIL_MESSAGE* message = new MAIL_MESSAGE();
    message->player_id[4] = 10;
    message->team_id[0] = 5;
    message->team_id[1] = 4;
    database->messages.add(message);

    update_ids_in_trades_and_messages(database, &map);
    ASSERT_EQ(database->trades.count, 2);
    EXPECT_EQ(database->trades.get(0), kept);
    EXPECT_EQ(database->trades.get(1), also_kept);
    EXPECT_EQ(kept->team_id[0], 1);
    EXPECT_EQ(kept->team_id[1], 2);
    EXPECT_EQ(kept->player_id[0][0], 1);
    EXPECT_EQ(kept->player_id[1][9], 11);
    EXPECT_EQ(also_kept->team_id[0], 2);
    EXPECT_EQ(message->player_id[4], 1);
    EXPECT_EQ(message->team_id[0], 2);
    // A message keeps an id that has no new one, and is not removed for it as a trade would be.
    EXPECT_EQ(message->team_id[1], 4);
}

TEST_F(DatabaseLookups, ReportImagesAreCopiedWithoutFolders)
{
    refresh_league_report_images();  // no images folder: nothing happens
    // Together with the hidden file below, this folder shows what the copying leaves out.
    fs::create_directories(root + "/templates/images/sub");
    // The stream is a temporary, so the file is written and closed by the end of the statement,
    // before anything is copied.
    std::ofstream(root + "/templates/images/bg.png") << "png";
    std::ofstream(root + "/templates/images/.hidden") << "x";
    fs::create_directories(root + "/league/images");
    // A file of the same name with other contents, so the check at the end proves it was
    // overwritten.
    std::ofstream(root + "/league/images/bg.png") << "old";
    database->images_folder = new FOLDER();
    ASSERT_TRUE(database->images_folder->set_path_if_exists((root + "/league/images").c_str()));
    refresh_league_report_images();
    std::ifstream copied(root + "/league/images/bg.png");
    std::string text;
    copied >> text;
    EXPECT_EQ(text, "png");
    EXPECT_FALSE(fs::exists(root + "/league/images/sub"));
    EXPECT_FALSE(fs::exists(root + "/league/images/.hidden"));
}

}  // namespace
