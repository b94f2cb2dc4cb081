/*
 * Builds the preset leagues into real databases, fed from a scratch copy of the installed data
 * files, and compares the leagues, clubs, parents, cities, dates, rules and playoff formats that
 * come out with expected values listed in the tests. The fixture puts its database into the global
 * creation slot, because the fall league's builder takes no argument and builds there. Two
 * recording functions stand in for the message box and the nickname pass, and their lists are
 * cleared before each test. Team ids run on from league to league in a database that starts
 * without teams, so many expected ids hold only for the order in which the test calls the
 * builders.
 */
#include "model/newgame/preset_leagues.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/database/database_test_support.h"
#include "model/league/career_record_book.h"
#include "model/league/league.h"
#include "model/newgame/new_game.h"
#include "model/season/scheduled_game.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/transactions/draft.h"
#include "model/world/game_options.h"
#include "model/world/geography.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"
#include "platform/folder.h"
#include "platform/sys/message_box.h"

namespace fs = std::filesystem;

namespace {

// The texts of the message boxes raised since SetUp, oldest first. The list lives outside the
// fixture because record_box is a plain function and has no fixture object to write to.
std::vector<std::string> boxes_shown;

// Answers OK at once, so a build that reports an unknown parent club runs on without anybody at
// the screen. The first argument is dropped; tests look at the text alone.
int record_box(const char*, const char* text)
{
    // Building a std::string from a null pointer is undefined, so a box without text is kept as an
    // empty entry and still counts in the size of the list.
    boxes_shown.push_back(text ? text : "");
    return MESSAGE_BOX_ANSWER_OK;
}

// League ids in the order the pass was called for them. Tests compare the whole list, so a league
// passed twice or out of order shows up as well as one left out.
std::vector<int32_t> nickname_passes;

// Changes no team: what matters is which leagues the builder hands over, not the nicknames they
// would get.
void fake_nickname_pass(DATABASE*, int32_t league_id)
{
    nickname_passes.push_back(league_id);
}

// A minor league of one division whose clubs name their parents: two real
// ones that share a place name, and one that no database holds.
constexpr PRESET_CLUB FARM_CLUBS[] = {
    {"Scranton", "RailRiders", "SWB", "New York", "Yankees"},
    {"Binghamton", "Mets", "BNG", "New York", "Mets"},
    {"Gotham", "Owls", "GOT", "Gotham", "Knights"},
};
// The tables are linked by spans, which own nothing. Each array therefore stands at namespace
// scope, where it has static storage and outlives every league built from it.
constexpr PRESET_DIVISION FARM_DIVISIONS[] = {{"North", FARM_CLUBS}};
constexpr PRESET_SUB_LEAGUE FARM_SUB_LEAGUES[] = {{"Farm", "F", true, FARM_DIVISIONS}};
// Names no set_values hook and no finish hook, so what a test finds in this league comes from the
// builder's common steps. It uses id 10, the same as the International League, so a lookup by id
// would be ambiguous if both stood in one database.
constexpr PRESET_LEAGUE FARM_LEAGUE = {.name = "Farm League", .abbr = "FL", .league_id = 10, .level = 2,
                                       .parent_league_id = PRESET_MAJOR_LEAGUES_ID, .sub_leagues = FARM_SUB_LEAGUES,
                                       .start_month = 4, .start_day = 8, .start_weekday = 3};

// A scratch home with the installed database tables (the world file among
// them), and a database in the creation slot without a world.
class PresetLeagues : public ::testing::Test {
protected:
    // A member of the fixture is constructed before SetUp and destroyed after TearDown, so this
    // object spans the whole time in which $MYCUSTDATA names the scratch folder.
    SAVED_MACRO saved_custom_data{"$MYCUSTDATA"};

    void SetUp() override
    {
        // The scratch folder goes below DUVA_HOME; a variable that is unset or set to an empty
        // text falls back to /tmp.
        const char* home = std::getenv("DUVA_HOME");
        fs::path base = home && home[0] ? home : "/tmp";
        fs::create_directories(base);
        std::string pattern = (base / "preset_leagues_XXXXXX").string();
        // mkdtemp overwrites the six X in place with the name it chose, so it needs a writable
        // buffer of its own rather than the string's constant text.
        std::vector<char> name(pattern.begin(), pattern.end());
        // The copied range stops before the string's terminator, and mkdtemp reads a C string, so
        // the zero has to be added by hand.
        name.push_back('\0');
        ASSERT_NE(mkdtemp(name.data()), nullptr);
        root = name.data();
        const fs::path installed = installed_data_path();
        fs::copy(installed / "database", root / "database", fs::copy_options::recursive);
        // The second tree is laid over the first. With skip_existing a file found in both keeps
        // the copy made first; without it the copy would throw at the first file that is already
        // there.
        fs::copy(installed / "default_data" / "database_files" / "database", root / "database",
                 fs::copy_options::recursive | fs::copy_options::skip_existing);
        FOLDER custom;
        ASSERT_TRUE(custom.set_path_if_exists(root.c_str()));
        // From here on the database files are read from the scratch folder. That lets a test
        // delete or damage world_default.xml below root without touching the installed data.
        add_path_macro("$MYCUSTDATA", &custom);
        set_message_box_answer_provider(record_box);
        boxes_shown.clear();
        nickname_passes.clear();
        // The slot is global and outlives the test, so its value is kept for TearDown to put back.
        earlier_creation = creation_database;
        // Made without a world on purpose: the first builder called has to construct it. Tests
        // that want to alter nations or cities beforehand call construct_database themselves.
        database = new DATABASE("Preset Test");
        creation_database = database;
    }

    void TearDown() override
    {
        // The slot is put back before the database is deleted, so the global does not point at a
        // dead object in between.
        creation_database = earlier_creation;
        delete database;
        set_message_box_answer_provider(nullptr);
        fs::remove_all(root);
    }

    // Takes the position in the world's list, counted from 0 in the order of building, not a
    // league id: after the United States set, league(1) is the league with id 10. For an id use
    // database->get_league.
    LEAGUE* league(int32_t index) const { return static_cast<LEAGUE*>(database->world->leagues.get(index)); }
    TEAM* team(int32_t id) const { return database->get_team(id); }
    // Looks the city up by the pair of nation and city id. A club without a city gives an empty
    // text, which matches no expected city name. The text belongs to the city and must not be kept
    // after the database is deleted.
    const char* city_name(const TEAM* t) const
    {
        const CITY* city = database->world->get_city(t->nation_id, t->city_id);
        return city ? city->name.c_str() : "";
    }
    // Tests the parent's side of the link. The farm club holds parent_team_id and the parent lists
    // the farm club among its affiliates; the two are stored separately, so tests check both.
    bool has_affiliate(const TEAM* parent, int32_t id) const
    {
        for (int32_t affiliate : parent->affiliates)
            if (affiliate == id)
                return true;
        return false;
    }

    // The club of that name and nickname in the league.
    TEAM* club(int32_t league_id, const char* name, const char* nickname) const
    {
        // Walks the teams in list order and returns the first live match, so where two live clubs
        // of one league share name and nickname, the one built earlier is found.
        for (int32_t i = 0; i < database->teams.count; ++i) {
            auto* t = static_cast<TEAM*>(database->teams.get(i));
            // Teams of a removed league can still stand in the list, marked deleted and with their
            // old names. Without this check a search after a rebuild could return a club of the
            // removed set.
            if (!t->deleted && t->league_id == league_id && t->name.equals(name) && t->nickname.equals(nickname))
                return t;
        }
        // Null means no such club, so callers should assert the result before they read from it.
        return nullptr;
    }
    // Builds the ten leagues outside the United States. It can be const because only the pointer
    // is a member: the database it points at does change.
    void build_abroad() const
    {
        // The order matters twice: the Nippon league has to stand before the Ni-Gun league, whose
        // clubs look up their parents in it, and team ids and the list of clubs without a city
        // follow this sequence.
        for (void (*build)(DATABASE*) :
             {create_preset_mexican_league, create_preset_nippon_professional_league, create_preset_nippon_ni_gun_league,
              create_preset_taiwan_league, create_preset_cuban_league, create_preset_korean_league,
              create_preset_dominican_winter_league, create_preset_puerto_rican_winter_league,
              create_preset_venezuelan_winter_league, create_preset_mexican_winter_league})
            build(database);
    }

    fs::path root;
    // Owned by the fixture and deleted in TearDown. A test that wants a fresh one deletes it,
    // assigns a new one and points creation_database at it as well, or the slot would keep the
    // deleted object.
    DATABASE* database = nullptr;
    DATABASE* earlier_creation = nullptr;
};

TEST_F(PresetLeagues, TheMajorLeaguesAreTwoConferencesOfThreeDivisionsAndThirtyClubs)
{
    create_preset_major_leagues(database);
    ASSERT_NE(database->world, nullptr);
    ASSERT_EQ(database->world->leagues.count, 1);
    const LEAGUE* majors = league(0);
    EXPECT_STREQ(majors->name.c_str(), "Major American League");
    EXPECT_STREQ(majors->abbr.c_str(), "MAL");
    EXPECT_STREQ(majors->logo_file.c_str(), "");
    EXPECT_EQ(majors->league_level, 1);
    EXPECT_EQ(majors->league_id, 1);
    EXPECT_EQ(majors->career_records->league_id, 1);
    EXPECT_EQ(majors->parent_league_id, 0);
    EXPECT_EQ(majors->stats_detail, 3);
    const int32_t usa = database->world->get_usa_nation_id();
    // Id 0 means no nation. Without this check a league that found no nation would compare equal
    // to a failed lookup, and the next expectation would pass for the wrong reason.
    ASSERT_GT(usa, 0);
    EXPECT_EQ(majors->nation_id, usa);

    struct SUB {
        const char* name;
        const char* abbr;
        uint8_t dh;
    };
    const SUB subs[] = {{"American Conference", "AC", 1}, {"National Conference", "NC", 0}};
    const char* divisions[] = {"Eastern Division", "Central Division", "Western Division"};
    ASSERT_EQ(majors->sub_leagues.count, 2);
    // Runs through both conferences without a restart, so division index d of conference s holds
    // the ids 15s + 5d + 1 to 15s + 5d + 5. The National Conference's Central Division (s = 1, d =
    // 1) has 21 to 25, which is where St. Louis gets its 25.
    int32_t next_id = 1;
    for (int32_t s = 0; s < 2; ++s) {
        const SUB_LEAGUE* sub = majors->get_sub_league(s);
        // Sub-league ids count from 0 and equal the index.
        EXPECT_EQ(sub->id, s);
        EXPECT_STREQ(sub->name.c_str(), subs[s].name);
        EXPECT_STREQ(sub->abbr.c_str(), subs[s].abbr);
        EXPECT_EQ(sub->designated_hitter, subs[s].dh);
        ASSERT_EQ(sub->divisions.count, 3);
        for (int32_t d = 0; d < 3; ++d) {
            const DIVISION* division = sub->get_division(d);
            // Division ids count from 1, unlike those of the sub-leagues, so the division at index
            // 0 has id 1. Code that mixes index and id is off by one here.
            EXPECT_EQ(division->id, d + 1);
            EXPECT_STREQ(division->name.c_str(), divisions[d]);
            ASSERT_EQ(division->team_ids.count, 5);
            for (int32_t k = 0; k < 5; ++k, ++next_id) {
                EXPECT_EQ(division->get_team_id(k), next_id) << "clubs get their ids in table order";
                const TEAM* t = team(next_id);
                EXPECT_EQ(t->league_id, 1);
                EXPECT_EQ(t->sub_league_id, s);
                EXPECT_EQ(t->parent_team_id, 0);
            }
        }
    }
    EXPECT_EQ(database->teams.count, 30);

    struct CLUB {
        int32_t id;
        const char* name;
        const char* nickname;
        const char* abbr;
    };
    // A sample by id. It takes both New York and both Los Angeles clubs, which only nickname and
    // abbreviation tell apart.
    const CLUB clubs[] = {{1, "Baltimore", "Orioles", "BAL"},  {3, "New York", "Yankees", "NYA"},
                          {4, "Tampa Bay", "Rays", "TB"},      {5, "Toronto", "Blue Jays", "TOR"},
                          {12, "Los Angeles", "Angels", "ANA"}, {16, "Zuzorev", "Braves", "ATL"},
                          {18, "New York", "Mets", "NYN"},     {25, "St. Louis", "Cardinals", "STL"},
                          {28, "Los Angeles", "Dodgers", "LA"}, {30, "San Francisco", "Giants", "SF"}};
    for (const CLUB& c : clubs) {
        EXPECT_STREQ(team(c.id)->name.c_str(), c.name) << c.id;
        EXPECT_STREQ(team(c.id)->nickname.c_str(), c.nickname) << c.id;
        EXPECT_STREQ(team(c.id)->abbr.c_str(), c.abbr) << c.id;
    }

    // Only Toronto plays in Canada.
    const int32_t canada = database->world->get_nation_id_by_name("Canada");
    ASSERT_GT(canada, 0);
    for (int32_t id = 1; id <= 30; ++id)
        EXPECT_EQ(team(id)->nation_id, id == 5 ? canada : usa) << team(id)->get_team_name(true);
    EXPECT_STREQ(city_name(team(5)), "Toronto");

    // The real clubs' colours.
    EXPECT_EQ(team(26)->background_color_id, 0xFFA71930u);
    EXPECT_EQ(team(3)->text_color_id, 0xFF001133u);
    // The text after << is evaluated only when the expectation fails, which is when the list has
    // an entry, so front() is not called on an empty list.
    EXPECT_TRUE(boxes_shown.empty()) << boxes_shown.front();
}

TEST_F(PresetLeagues, ClubsFindTheirCitiesInTheirNationAndNeverMakeOne)
{
    create_preset_major_leagues(database);
    struct CASE {
        int32_t id;
        const char* city;
    };
    // Mixes clubs whose table gives another city text, such as Tampa Bay with Tampa, with clubs
    // found under their own name, such as New York and Baltimore.
    const CASE cases[] = {{4, "Tampa"},  {10, "Minneapolis"}, {15, "Arlington"}, {26, "Phoenix"},
                          {27, "Denver"}, {3, "New York"},    {21, "Chicago"},   {1, "Baltimore"}};
    for (const CASE& c : cases)
        EXPECT_STREQ(city_name(team(c.id)), c.city) << team(c.id)->get_team_name(true);

    // A walk of the clubs: only the one whose place the world does not know
    // is without a city.
    std::vector<std::string> without_city;
    for (int32_t id = 1; id <= 30; ++id)
        if (team(id)->city_id == 0)
            without_city.push_back(team(id)->name.c_str());
    // Comparing the whole list shows in one step that this club has no city and that the other 29
    // have one.
    EXPECT_EQ(without_city, std::vector<std::string>{"Zuzorev"});
}

TEST_F(PresetLeagues, AWorldWithoutTampaLeavesOnlyThatClubWithoutACity)
{
    // The world is constructed ahead of the builder so that it can be altered first. The builder
    // constructs only where there is no world or no nation, so it keeps the altered one.
    ASSERT_TRUE(construct_database(database));
    const int32_t cities = database->world->cities.count;
    for (int32_t i = 0; i < cities; ++i) {
        auto* city = static_cast<CITY*>(database->world->cities.get(i));
        // The loop does not stop at the first hit, so a Tampa in any nation is renamed. Renaming
        // instead of removing leaves the number of cities as it was, and the count at the end can
        // show that the builder added none.
        if (city && city->name.equals("Tampa"))
            city->name.set("Tampa Springs");
    }
    create_preset_major_leagues(database);
    EXPECT_EQ(team(4)->city_id, 0);
    EXPECT_STREQ(city_name(team(10)), "Minneapolis");
    int32_t without = 0;
    for (int32_t id = 1; id <= 30; ++id)
        without += team(id)->city_id == 0;
    // Ids 4 and 16. Club 16 has no city in the unaltered world either, so only one of the two
    // comes from the renaming.
    EXPECT_EQ(without, 2) << "Tampa Bay and Zuzorev";
    EXPECT_EQ(database->world->cities.count, cities) << "no city is made";
}

TEST_F(PresetLeagues, WithoutCanadaTorontoHasNeitherNationNorCity)
{
    ASSERT_TRUE(construct_database(database));
    const int32_t canada = database->world->get_nation_id_by_name("Canada");
    ASSERT_GT(canada, 0);
    // The nation and its cities stay in the world and only the name is gone. Toronto therefore
    // still exists as a city, yet the club must not get it, because the search for a city is bound
    // to the club's nation and that is now 0.
    database->world->get_nation(canada)->name.set("Dominion");
    const int32_t nations = database->world->nations.count;
    create_preset_major_leagues(database);
    EXPECT_EQ(team(5)->nation_id, 0);
    EXPECT_EQ(team(5)->city_id, 0);
    EXPECT_STREQ(city_name(team(4)), "Tampa");
    EXPECT_EQ(database->world->nations.count, nations) << "no nation is made";
}

TEST_F(PresetLeagues, AMissingOrDamagedWorldFileStillGivesTheClubsWithoutPlaces)
{
    struct CASE {
        const char* why;
        const char* content;  // null: no file
    };
    // The second text breaks off inside an attribute, so the file exists and can be opened but is
    // not complete XML.
    const CASE cases[] = {{"no world file", nullptr},
                          {"a damaged world file", "<WORLD><CONTINENTS><CONTINENT id=\"1\" name="}};
    for (const CASE& c : cases) {
        const fs::path file = root / "database" / "world_default.xml";
        // Removing a file that is not there is no error, which the second round relies on: the
        // first round has already deleted it.
        fs::remove(file);
        if (c.content) {
            FILE* out = std::fopen(file.c_str(), "w");
            ASSERT_NE(out, nullptr);
            std::fputs(c.content, out);
            std::fclose(out);
        }
        // Each case needs a database without a world, since a world constructed in the round
        // before would be kept and the changed file not read. The creation slot moves along with
        // it.
        delete database;
        database = new DATABASE("Preset Test");
        creation_database = database;
        create_preset_major_leagues(database);
        ASSERT_NE(database->world, nullptr) << c.why;
        ASSERT_EQ(database->world->leagues.count, 1) << c.why;
        ASSERT_EQ(database->teams.count, 30) << c.why;
        for (int32_t id = 1; id <= 30; ++id) {
            EXPECT_EQ(team(id)->nation_id, 0) << c.why;
            EXPECT_EQ(team(id)->city_id, 0) << c.why;
        }
        // The start year does not depend on the world file: dates are still set when no nation or
        // city could be loaded.
        EXPECT_EQ(league(0)->preferred_start_date.year, 2013) << c.why;
    }
}

TEST_F(PresetLeagues, MinorClubsFindTheirParentsByNameAndNickname)
{
    create_preset_major_leagues(database);
    LEAGUE* farm = build_preset_league(database, FARM_LEAGUE);
    ASSERT_NE(farm, nullptr);
    // The majors take the ids 1 to 30, so the three farm clubs are 31, 32 and 33 in the order of
    // FARM_CLUBS.
    ASSERT_EQ(database->teams.count, 33);
    EXPECT_EQ(team(31)->parent_team_id, 3) << "the Yankees, not the Mets";
    EXPECT_EQ(team(32)->parent_team_id, 18) << "the Mets, not the Yankees";
    EXPECT_TRUE(has_affiliate(team(3), 31));
    EXPECT_TRUE(has_affiliate(team(18), 32));
    EXPECT_FALSE(has_affiliate(team(3), 32));
    EXPECT_EQ(team(33)->parent_team_id, 0) << "an unknown parent: the club is still made";
    // One box for three clubs: the two that find a parent raise none, and the unknown parent is
    // reported a single time.
    ASSERT_EQ(boxes_shown.size(), 1u);
    EXPECT_EQ(boxes_shown[0], "DATABASE::get_team_id - unknown team name (Gotham, Knights)");

    // A minor league: normal detail, the majors as parent, rules cleared
    // but the two that stay.
    EXPECT_EQ(farm->stats_detail, 1);
    EXPECT_EQ(farm->parent_league_id, 1);
    // FARM_LEAGUE has no hook that would fill the rules again, so the cleared values are still
    // visible here.
    EXPECT_EQ(farm->rules_minimum_salary, 0u);
    EXPECT_EQ(farm->rules_rule_5, 0);
    EXPECT_EQ(farm->rules_trading, 0);
    // One of the two values that the clearing leaves alone; the other is the opening weekday
    // below, which is the table's start_weekday.
    EXPECT_EQ(farm->rules_average_attendance, 30000u);
    EXPECT_EQ(farm->rules_schedule_preferred_start_day, 3);
    EXPECT_EQ(farm->rules_schedule_force_start_day, 1) << "step 8 sets it after the clearing";
    EXPECT_EQ(team(31)->league_id, 10);
}

TEST_F(PresetLeagues, OfTwoClubsOfOneNameTheLaterIsTheParent)
{
    create_preset_major_leagues(database);
    create_preset_major_leagues(database);  // no check for a league already built
    ASSERT_EQ(database->world->leagues.count, 2);
    // Both leagues carry id 1, so only the position in the list tells them apart.
    EXPECT_EQ(league(1)->league_id, 1);
    EXPECT_EQ(database->teams.count, 60);
    build_preset_league(database, FARM_LEAGUE);
    // The second set has the ids 31 to 60, each 30 above its twin: the later Yankees are 30 + 3 =
    // 33 and the later Mets 30 + 18 = 48. The farm clubs follow from 61.
    EXPECT_EQ(team(61)->parent_team_id, 33);
    EXPECT_EQ(team(62)->parent_team_id, 48);
    EXPECT_TRUE(has_affiliate(team(33), 61));
    // The earlier Yankees must not list the club too, or one farm club would hang on two parents.
    EXPECT_FALSE(has_affiliate(team(3), 61));
}

TEST_F(PresetLeagues, PlayoffModeFollowsTheFirstSubLeaguesDivisions)
{
    struct CASE {
        int32_t sub_leagues;
        int32_t divisions;
        uint16_t mode;
    };
    // The pairs at the edges matter most: one division gives 1 in a single sub-league but 0 in
    // two, even numbers give 0 whatever the sub-leagues, and a league without any sub-league gives
    // 0 although there is no first one to count.
    const CASE cases[] = {{1, 1, 1}, {1, 3, 1}, {2, 3, 1}, {1, 5, 1}, {2, 7, 1}, {1, 2, 0},
                          {2, 4, 0}, {1, 6, 0}, {2, 1, 0}, {0, 0, 0}};
    for (const CASE& c : cases) {
        // A bare league without a database is enough, because the mode is worked out from nothing
        // but the sub-leagues and their divisions.
        LEAGUE l;
        for (int32_t s = 0; s < c.sub_leagues; ++s) {
            auto* sub = new SUB_LEAGUE();
            for (int32_t d = 0; d < c.divisions; ++d)
                sub->divisions.add(new DIVISION());
            l.sub_leagues.add(sub);
        }
        EXPECT_EQ(preset_playoff_mode(l), c.mode) << c.sub_leagues << " of " << c.divisions;
    }
}

TEST_F(PresetLeagues, TheMajorLeaguesValuesAndPlayoffsFieldByField)
{
    create_preset_major_leagues(database);
    const LEAGUE& l = *league(0);
    EXPECT_EQ(l.rules_schedule_games_per_team, 162);
    EXPECT_EQ(l.rules_schedule_typical_series, 3);
    EXPECT_EQ(l.rules_active_roster_limit, 25);
    EXPECT_EQ(l.rules_expanded_roster_limit, 40);
    EXPECT_EQ(l.rules_secondary_roster_limit, 40);
    EXPECT_EQ(l.rules_waiver_period_length, 3);
    EXPECT_EQ(l.rules_dfa_period_length, 10);
    EXPECT_EQ(l.rules_min_service_days, 172);
    EXPECT_EQ(l.rules_schedule_inter_league, 1);
    EXPECT_EQ(l.start_fantasy_draft, 1);
    EXPECT_EQ(l.rules_fa_minimum_years, 6);
    EXPECT_EQ(l.rules_salary_arbitration_minimum_years, 3);
    EXPECT_EQ(l.rules_minor_league_fa_minimum_years, 6);
    for (uint8_t on : {l.rules_fa_compensation, l.rules_rule_5, l.rules_minor_league_options, l.rules_amateur_draft,
                       l.rules_financials, l.rules_trading, l.rules_spring_training})
        EXPECT_EQ(on, 1);
    EXPECT_EQ(l.rules_schedule_balanced, 0);
    EXPECT_EQ(l.rules_foreigner_limit, 0);
    EXPECT_EQ(l.rules_foreigner_pitcher_limit, 0);
    EXPECT_EQ(l.rules_foreigner_hitter_limit, 0);
    // Holds a reference to the league's own date, so the table must not outlive the league.
    struct DATE_CASE {
        const CALENDAR_DATE& date;
        int month, day;
    };
    const DATE_CASE dates[] = {{l.draft_date, 6, 5}, {l.rule_5_draft_date, 12, 1}, {l.roster_expand_date, 9, 1},
                               {l.preferred_start_date, 4, 1}};
    for (const DATE_CASE& d : dates) {
        EXPECT_EQ(d.date.year, 2013);
        EXPECT_EQ(d.date.month, d.month);
        EXPECT_EQ(d.date.day, d.day);
        EXPECT_EQ(d.date.hour, 0);
        EXPECT_EQ(d.date.minute, 0);
        EXPECT_EQ(d.date.second, 0);
    }
    // 1 April 2013 is a Monday: the season opens on the Sunday after.
    EXPECT_EQ(l.start_date.month, 4);
    EXPECT_EQ(l.start_date.day, 7);
    EXPECT_EQ(l.rules_schedule_auto_adjust_dates, 1);
    EXPECT_EQ(l.rules_schedule_preferred_start_day, 1);
    EXPECT_EQ(l.rules_schedule_force_start_day, 1);
    EXPECT_EQ(l.rules_amateur_draft_rounds, 30);
    // One more than the rounds of the draft. The independent leagues keep the same relation, for
    // example 6 rounds and 7 generated.
    EXPECT_EQ(l.draft_generate_rounds, 31);
    // The draft object has its own count of rounds besides the league's rule, and both have to be
    // set to the same number.
    EXPECT_EQ(l.amateur_draft->rounds, 30);
    EXPECT_EQ(l.strategy_closers, 2);
    EXPECT_EQ(l.strategy_relievers, 2);
    EXPECT_EQ(l.strategy_ph_pitchers, 2);
    EXPECT_EQ(l.strategy_ph_position, -1);
    EXPECT_EQ(l.strategy_bunting, -1);
    EXPECT_EQ(l.strategy_hit_and_run, -1);
    EXPECT_EQ(l.strategy_stamina, -1);
    EXPECT_EQ(l.foreigner_percentage, 0);
    EXPECT_EQ(l.strategy_stealing, 0);
    EXPECT_EQ(l.strategy_defensive_subs, 0);
    EXPECT_EQ(l.rotation_size, 5);
    EXPECT_EQ(l.cba_2012_rules, 1);
    EXPECT_EQ(l.evolution_enabled, 1);
    for (uint8_t kind : l.evolution_kinds)
        EXPECT_EQ(kind, 1);

    EXPECT_EQ(l.playoff_rounds, 4);
    EXPECT_EQ(l.playoff_wildcards, 2);
    EXPECT_EQ(l.playoff_mode, 1);
    // The first round is a single game, and it is also the one round whose home pattern is 0; the
    // others share pattern 3.
    const uint16_t best_of[] = {1, 5, 7, 7};
    const uint16_t pattern[] = {0, 3, 3, 3};
    const char* names[] = {"Wildcard Series", "Division Series", "League Series", "Championship Series"};
    for (int r = 0; r < 4; ++r) {
        EXPECT_EQ(l.round_best_of[r], best_of[r]) << r;
        EXPECT_EQ(l.round_home_pattern[r], pattern[r]) << r;
        EXPECT_STREQ(l.round_names[r].c_str(), names[r]) << r;
    }
    EXPECT_EQ(l.custom_playoffs, 1);
    EXPECT_EQ(l.asg_home_field, 1);
    EXPECT_EQ(l.round_matchup[0], 1);
    EXPECT_EQ(l.later_rounds_reseed, 0);
    EXPECT_EQ(l.wildcards_seeded_lowest, 1);
    // Counts every flag in the whole grid. Together with the ten single checks below, the total of
    // 10, which is 2 x (3 division winners + 2 wild cards), proves that no other flag is set.
    int32_t flagged = 0;
    for (int s = 0; s < LEAGUE_QUALIFIER_SUB_LEAGUES; ++s)
        for (int row = 0; row < LEAGUE_QUALIFIER_ROWS; ++row)
            for (int p = 0; p < LEAGUE_QUALIFIER_POSITIONS; ++p)
                flagged += l.playoff_qualifiers[s][row][p];
    EXPECT_EQ(flagged, 10);
    for (int s = 0; s < 2; ++s) {
        for (int d = 0; d < 3; ++d)
            EXPECT_EQ(l.playoff_qualifiers[s][d][0], 1);
        // The last row of a sub-league's grid is kept for the wild cards, one position each, while
        // the rows from 0 hold the divisions with the winner at position 0.
        EXPECT_EQ(l.playoff_qualifiers[s][LEAGUE_QUALIFIER_ROWS - 1][0], 1);
        EXPECT_EQ(l.playoff_qualifiers[s][LEAGUE_QUALIFIER_ROWS - 1][1], 1);
    }
    struct SIDE {
        int16_t seed;
        uint8_t sub_league, bye;
    };
    // Four pairings for each conference, in bracket order. Where the first side has its bye set,
    // the seed on the other side has no opponent in this round: that covers seeds 1, 3 and 2. The
    // only game played is seed 5 against seed 4, and conference 1 repeats the pattern.
    const SIDE pairings[8][2] = {{{255, 0, 1}, {1, 0, 0}}, {{5, 0, 0}, {4, 0, 0}}, {{255, 0, 1}, {3, 0, 0}},
                                 {{255, 0, 1}, {2, 0, 0}}, {{255, 1, 1}, {1, 1, 0}}, {{5, 1, 0}, {4, 1, 0}},
                                 {{255, 1, 1}, {3, 1, 0}}, {{255, 1, 1}, {2, 1, 0}}};
    for (int k = 0; k < 8; ++k)
        for (int side = 0; side < 2; ++side) {
            // The middle index is the round, so only the first round is compared here.
            const PLAYOFF_SLOT& slot = l.playoff_bracket[k][0][side];
            EXPECT_EQ(slot.seed, pairings[k][side].seed) << k << "/" << side;
            EXPECT_EQ(slot.sub_league, pairings[k][side].sub_league) << k << "/" << side;
            EXPECT_EQ(slot.bye, pairings[k][side].bye) << k << "/" << side;
        }
    EXPECT_EQ(l.playoff_bracket[8][0][0].seed, 0) << "nothing past the eight pairings";
    EXPECT_GT(l.origin_default.count, 0) << "the major leagues' mix of nations";
    EXPECT_GT(l.relievers_dh + l.position_players_dh, 0) << "the roster targets are set last";
}

TEST_F(PresetLeagues, DatesFallInTheWorldsStartYear)
{
    // A world without nations is constructed first: its start year is 2013.
    database->world = new WORLD(database);
    // A year that must not survive. The world has no nations, so the builder constructs it anew
    // and the start year is 2013 again.
    database->world->settings.starting_year = 2020;
    create_preset_major_leagues(database);
    EXPECT_EQ(database->world->settings.starting_year, 2013);
    EXPECT_GT(database->world->nations.count, 0);
    EXPECT_EQ(league(0)->preferred_start_date.year, 2013);
    EXPECT_EQ(league(0)->draft_date.year, 2013);

    // A world whose calendar has moved on keeps its start year's dates.
    database->world->current_date.set_date(5, 2015, 10);
    create_preset_major_leagues(database);
    // The second build adds another league instead of replacing the first, so the new one is at
    // index 1.
    const LEAGUE* second = league(1);
    EXPECT_EQ(second->preferred_start_date.year, 2013);
    EXPECT_EQ(second->preferred_start_date.month, 4);
    EXPECT_EQ(second->preferred_start_date.day, 1);
}

TEST_F(PresetLeagues, FictionalNicknamesOnlyWhenTheRealOnesAreNotKept)
{
    // The pass is given although the names are kept, so an empty list proves that the switch
    // decides and not a missing pass.
    create_preset_united_states_leagues(database, true, fake_nickname_pass);
    EXPECT_TRUE(nickname_passes.empty());
    EXPECT_STREQ(team(3)->nickname.c_str(), "Yankees");

    // Building again into the same database would add every league a second time and double the
    // count of teams checked below.
    delete database;
    database = new DATABASE("Preset Test");
    creation_database = database;
    create_preset_united_states_leagues(database, false, fake_nickname_pass);
    // One call for each league, in the order of building, the major leagues included.
    const std::vector<int32_t> united_states = {1, 10, 11, 20, 21, 22, 30, 31, 32, 33, 34, 40, 41, 50, 51, 52, 53};
    EXPECT_EQ(nickname_passes, united_states);
    // 30 clubs of the major leagues and 189 of the minor leagues.
    EXPECT_EQ(database->teams.count, 219);
}

// Every preset league built into one database, in the order the parents
// need: the clubs whose place the world file does not know.
TEST_F(PresetLeagues, AWalkOfEveryPresetTableListsTheClubsWithoutACity)
{
    create_preset_united_states_leagues(database, true, nullptr);
    // Built between the two groups, so its clubs stand after the Gulf Coast League and before the
    // Mexican League in the list below.
    create_preset_arizona_fall_league();
    build_abroad();
    // 17 leagues of the United States, the fall league and 10 abroad.
    EXPECT_EQ(database->world->leagues.count, 28);
    EXPECT_TRUE(boxes_shown.empty()) << boxes_shown.front();
    std::vector<std::string> without_city;
    for (int32_t i = 0; i < database->teams.count; ++i) {
        const auto* t = static_cast<const TEAM*>(database->teams.get(i));
        if (t->city_id == 0) {
            const LEAGUE* l = database->get_league(t->league_id);
            // League abbreviation and club name, because a place name alone repeats between
            // leagues: Hokkaido, for one, is in both Japanese leagues.
            without_city.push_back(std::string(l ? l->abbr.c_str() : "?") + " " + t->name.c_str());
        }
    }
    // In the United States: names of no place, and the Part's own spelling
    // of one city; abroad: club names of companies, regions and nicknames,
    // and Korean cities in their older spellings.
    const std::vector<std::string> expected = {
        "MAL Zuzorev", "IL Scranton WB", "IL Gwinnett", "PCL Iowa", "PCL Salt Lake", "FSL St. Lucie",
        "NYP Connecticut", "NYP Tri-City", "NWL Tri-City", "GCL Tampa (NYA)", "GCL Tampa (NYA)",
        "ARI Grand Canyon", "ARI Maryvale",
        "MEX Laguna", "MEX Mexico", "MEX Quintana Roo", "MEX Tabasco", "MEX Yucatan",
        "NPB Hokkaido", "NPB Orix", "NPB Tohoku", "NPB Seibu", "NPB Chunichi", "NPB Hanshin", "NPB Yomiuri",
        "NGN Hokkaido", "NGN Tohoku", "NGN Seibu", "NGN Shonan", "NGN Yomiuri", "NGN Chunichi", "NGN Hanshin",
        "NGN Surpass",
        "TPBL Brother", "TPBL China-Trust", "TPBL Macato", "TPBL Sinon", "TPBL Uni-President",
        "TPBL First Securities",
        "CBL Isla de la Juventud", "CBL Metropolitanos", "CBL Habana", "CBL Industriales",
        "KBO Taejon", "KBO Kwangju", "KBO Pusan", "KBO Taegu", "KBO Inchon",
        "DOM Aguilas", "DOM Azucareros", "DOM Escogido", "DOM Estrellas", "DOM Gigantes", "DOM Licey",
        "PUE Santurce",
        "VEN Caribes de Oriente", "VEN Leones de Caracas", "VEN Magallanes", "VEN Tiburones de la Guaira",
        "VEN Aguilas de Zulia", "VEN Cardenales de Lara", "VEN Pastora de los Llanos", "VEN Tigres de Aragua",
        "MXW Mochis", "MXW Obregon",
    };
    // The order counts as well as the names: teams are walked in the order they were built, league
    // by league and in table order. GCL Tampa (NYA) is listed twice because two clubs of that
    // league bear the name. A club added without a known city has to be entered at its place.
    EXPECT_EQ(without_city, expected);
}

// The page's United States set: each league with its ids, place in the
// order, dates and schedule, all its parents found.
TEST_F(PresetLeagues, TheUnitedStatesSetLeagueByLeague)
{
    create_preset_united_states_leagues(database, true, nullptr);
    EXPECT_TRUE(boxes_shown.empty()) << boxes_shown.front();
    struct CASE {
        int32_t id;
        const char* abbr;
        uint8_t level;
        // Both ends are included, and each league starts where the one before it ended, from 31 to
        // 219. A club added to one table therefore shifts the ranges of that league and of all
        // leagues after it.
        int32_t first_team, last_team;
        int32_t month, day;  // the preferred opening day
        uint16_t weekday;
        uint16_t games;
        uint8_t inter_league, balanced;
        uint16_t mode;
        uint8_t split;
    };
    const CASE cases[] = {
        {10, "IL", 2, 31, 44, 4, 5, 5, 144, 1, 0, 1, 0},    {11, "PCL", 2, 45, 60, 4, 5, 5, 144, 0, 0, 0, 0},
        {20, "EL", 3, 61, 72, 4, 5, 5, 142, 0, 0, 0, 0},    {21, "SL", 3, 73, 82, 4, 5, 5, 140, 0, 0, 0, 1},
        {22, "TEX", 3, 83, 90, 4, 5, 5, 140, 0, 0, 0, 1},   {30, "CAL", 4, 91, 100, 4, 5, 5, 140, 0, 0, 0, 1},
        {31, "CAR", 4, 101, 108, 4, 5, 5, 140, 0, 1, 0, 1}, {32, "FSL", 4, 109, 120, 4, 5, 5, 140, 0, 0, 0, 1},
        {33, "MID", 4, 121, 136, 4, 5, 5, 140, 0, 0, 0, 1}, {34, "SAL", 4, 137, 150, 4, 5, 5, 140, 0, 0, 0, 1},
        {40, "NYP", 5, 151, 164, 6, 19, 3, 76, 0, 0, 1, 0}, {41, "NWL", 5, 165, 172, 6, 19, 3, 76, 0, 0, 0, 0},
        {50, "APP", 6, 173, 182, 6, 19, 3, 68, 0, 0, 0, 0}, {51, "AZL", 6, 183, 195, 6, 22, 6, 56, 0, 1, 1, 0},
        {52, "GCL", 6, 196, 211, 6, 19, 3, 60, 0, 0, 0, 0}, {53, "PIO", 6, 212, 219, 6, 19, 3, 76, 0, 0, 0, 1},
    };
    ASSERT_EQ(database->world->leagues.count, 17);
    ASSERT_EQ(database->teams.count, 219);
    for (size_t k = 0; k < std::size(cases); ++k) {
        const CASE& c = cases[k];
        SCOPED_TRACE(c.abbr);
        // Index 0 holds the major leagues, which have no row in the table.
        const LEAGUE* l = league(int32_t(k) + 1);
        EXPECT_EQ(l->league_id, c.id) << "the page's order";
        EXPECT_STREQ(l->abbr.c_str(), c.abbr);
        EXPECT_EQ(l->league_level, c.level);
        EXPECT_EQ(l->parent_league_id, 1);
        EXPECT_EQ(l->stats_detail, 1);
        EXPECT_EQ(l->nation_id, database->world->get_usa_nation_id());
        EXPECT_EQ(l->preferred_start_date.year, 2013);
        EXPECT_EQ(l->preferred_start_date.month, c.month);
        EXPECT_EQ(l->preferred_start_date.day, c.day);
        EXPECT_EQ(l->rules_schedule_preferred_start_day, c.weekday);
        EXPECT_EQ(l->start_date.get_weekday(), c.weekday);
        // The season opens on the first wanted weekday on or after the preferred day, so 0 to 6
        // days later. 5 April 2013 is a Friday; weekday 5 is Thursday, so the International League
        // opens on 11 April, six days on.
        EXPECT_GE(l->start_date.days_since(l->preferred_start_date), 0);
        EXPECT_LT(l->start_date.days_since(l->preferred_start_date), 7);
        EXPECT_EQ(l->rules_schedule_games_per_team, c.games);
        EXPECT_EQ(l->rules_schedule_typical_series, 3);
        EXPECT_EQ(l->rules_schedule_inter_league, c.inter_league);
        EXPECT_EQ(l->rules_schedule_balanced, c.balanced);
        // The average falls with the level: 12000 at level 2, 9000 at level 4 and 6000 at level 6.
        EXPECT_EQ(l->rules_average_attendance, (10u - c.level) * 1500u);
        EXPECT_EQ(l->dl_minimum_days, 7);
        EXPECT_EQ(l->postseason_roster_rules, 0);
        EXPECT_EQ(l->control_engine, 1);
        EXPECT_EQ(l->rules_minimum_salary, 0u) << "the rules block cleared";
        EXPECT_EQ(l->split_season, c.split);
        // The mode of the split-season leagues is left out here; they are compared with a copy
        // built without halves in a test of their own.
        if (!c.split) {
            EXPECT_EQ(l->playoff_mode, c.mode);
        }
        EXPECT_GT(l->relievers_dh + l->position_players_dh, 0) << "the roster targets";
        for (int32_t id = c.first_team; id <= c.last_team; ++id) {
            const TEAM* t = team(id);
            EXPECT_EQ(t->league_id, c.id) << id;
            // Has to stop the test, because the parent is looked up by this id right after and a
            // club without a parent would leave nothing to read from.
            ASSERT_GT(t->parent_team_id, 0) << t->get_team_name(true);
            // Major league clubs hold the ids 1 to 30, so no minor league club may have another
            // minor league club as its parent.
            EXPECT_LE(t->parent_team_id, 30);
            EXPECT_TRUE(has_affiliate(team(t->parent_team_id), id)) << t->get_team_name(true);
        }
    }
    // The Pacific Conference is the second sub-league.
    EXPECT_EQ(club(11, "Portland", "Beavers")->sub_league_id, 1);
    EXPECT_EQ(club(11, "Iowa", "Cubs")->sub_league_id, 0);
    const TEAM* vancouver = club(41, "Vancouver", "Canadians");
    // The league is in the United States but this club is not: the nation is chosen club by club,
    // and the city is then looked up in the club's nation.
    EXPECT_EQ(vancouver->nation_id, database->world->get_nation_id_by_name("Canada"));
    EXPECT_STREQ(city_name(vancouver), "Vancouver");
}

// The real clubs get invented players: no preset league, at home or
// abroad, waits for historical files to bring its rookies.
TEST_F(PresetLeagues, EveryPresetLeagueDrawsItsRookies)
{
    create_preset_united_states_leagues(database, true, nullptr);
    build_abroad();
    // Makes sure that the leagues abroad were added, so the loop covers more than the 17 leagues
    // at home.
    ASSERT_GT(database->world->leagues.count, 17);
    for (int32_t i = 0; i < database->world->leagues.count; ++i) {
        SCOPED_TRACE(league(i)->abbr.c_str());
        EXPECT_EQ(league(i)->rules_historical_import_rookies, 0);
    }
}

TEST_F(PresetLeagues, StrongerSingleAAndRookieLeaguesRaiseTheirEquivalencies)
{
    create_preset_united_states_leagues(database, true, nullptr);
    // Puts the six factors into one vector, so that two leagues can be compared by position.
    auto factors = [&](int32_t id) {
        const LEAGUE* l = database->get_league(id);
        return std::vector<double>{l->ml_equivalencies_avg, l->ml_equivalencies_hr, l->ml_equivalencies_eb,
                                   l->ml_equivalencies_bb, l->ml_equivalencies_k, l->ml_equivalencies_hp};
    };
    struct CASE {
        int32_t id;
        int32_t like;  // a league of the same level without the raise
        double raise;
    };
    // The two leagues of a row have the same level and so the same talent modifiers, which leaves
    // the table's own raise as the only difference. Rows with a raise of 0.0 show that the other
    // leagues of the level stay as they are.
    const CASE cases[] = {{30, 33, 0.02}, {31, 33, 0.02}, {32, 34, 0.02}, {34, 33, 0.0},
                          {50, 51, 0.01}, {53, 52, 0.01}, {52, 51, 0.0}};
    for (const CASE& c : cases) {
        const std::vector<double> raised = factors(c.id);
        const std::vector<double> plain = factors(c.like);
        for (size_t f = 0; f < raised.size(); ++f)
            EXPECT_DOUBLE_EQ(raised[f], plain[f] + c.raise) << c.id << " factor " << f;
    }
}

// The halves are switched on after everything else: the playoff format is
// what the league gets without them.
TEST_F(PresetLeagues, SplitSeasonsKeepThePlayoffsOfTheLeagueWithoutThem)
{
    create_preset_united_states_leagues(database, true, nullptr);
    build_abroad();
    for (int32_t id : {21, 22, 30, 31, 32, 33, 34, 53, 6, 64}) {
        SCOPED_TRACE(id);
        // Fetched before the copy is built. After that two leagues share the id, and a lookup
        // could no longer tell which of them is meant.
        const LEAGUE* split = database->get_league(id);
        ASSERT_NE(split, nullptr);
        EXPECT_EQ(split->split_season, 1);
        // Copies the table's values but not what its spans and pointers refer to; clubs and hooks
        // are shared with the real table. The table itself stays unchanged when the switch is
        // turned off in the copy.
        PRESET_LEAGUE whole = *get_preset_league(id);
        whole.split_season = false;
        const LEAGUE* copy = build_preset_league(database, whole);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->split_season, 0);
        EXPECT_EQ(split->playoff_mode, copy->playoff_mode);
        EXPECT_EQ(split->playoff_rounds, copy->playoff_rounds);
        EXPECT_EQ(split->playoff_wildcards, copy->playoff_wildcards);
        // Compares the whole array, so entries beyond the rounds in use have to agree too.
        EXPECT_EQ(0, std::memcmp(split->round_best_of, copy->round_best_of, sizeof split->round_best_of));
        EXPECT_EQ(0, std::memcmp(split->round_home_pattern, copy->round_home_pattern, sizeof split->round_home_pattern));
        EXPECT_EQ(0, std::memcmp(split->playoff_qualifiers, copy->playoff_qualifiers, sizeof split->playoff_qualifiers));
        EXPECT_EQ(0, std::memcmp(split->playoff_bracket, copy->playoff_bracket, sizeof split->playoff_bracket));
        EXPECT_EQ(split->relievers_dh, copy->relievers_dh);
    }
    for (int32_t id : {10, 11, 20, 40, 41, 50, 51, 52, 2, 61})
        EXPECT_EQ(database->get_league(id)->split_season, 0) << id;
}

TEST_F(PresetLeagues, ClubsThatNameOnePlaceShareItsCity)
{
    create_preset_united_states_leagues(database, true, nullptr);
    struct CASE {
        const char* city;
        std::vector<const TEAM*> clubs;
    };
    // The first club of a row gives the city that the others must share. Some bear the name of the
    // place and others reach it through the city text of their table, such as Vermont in
    // Burlington or Lake County in Cleveland.
    const CASE cases[] = {
        {"Portland", {club(11, "Portland", "Beavers"), club(20, "Portland", "Sea Dogs")}},
        {"Charlotte", {club(10, "Charlotte", "Knights"), club(32, "Charlotte", "Stone Crabs")}},
        {"Tampa", {club(1, "Tampa Bay", "Rays"), club(32, "Tampa", "Yankees")}},
        {"Burlington",
         {club(33, "Burlington", "Bees"), club(50, "Burlington", "Royals"), club(40, "Vermont", "Lake Monsters")}},
        {"New York",
         {club(1, "New York", "Yankees"), club(1, "New York", "Mets"), club(40, "Staten Island", "Yankees")}},
        {"Cleveland", {club(1, "Cleveland", "Indians"), club(33, "Lake County", "Captains")}},
        {"Charleston", {club(34, "Charleston", "RiverDogs"), club(34, "West Virginia", "Power")}},
        {"Salem", {club(31, "Salem", "Red Sox"), club(41, "Salem-Keizer", "Volcanoes")}},
        {"Sarasota", {club(51, "Goodyear", "Reds"), club(51, "Arizona (CLE)", "Indians"), club(52, "Sarasota", "Orioles")}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.city);
        // Checked before city_name reads from it, since club returns null for a name that is not
        // in the league.
        ASSERT_NE(c.clubs.front(), nullptr);
        EXPECT_STREQ(city_name(c.clubs.front()), c.city);
        for (const TEAM* t : c.clubs) {
            ASSERT_NE(t, nullptr);
            EXPECT_EQ(t->city_id, c.clubs.front()->city_id) << t->get_team_name(true);
            EXPECT_EQ(t->nation_id, c.clubs.front()->nation_id);
        }
    }
}

TEST_F(PresetLeagues, RealColoursOnlyWhereTheFullNameIsARealClubs)
{
    create_preset_united_states_leagues(database, true, nullptr);
    create_preset_arizona_fall_league();
    build_abroad();
    const TEAM* gulf_dunedin = club(52, "Dunedin", "Blue Jays");
    const TEAM* florida_dunedin = club(32, "Dunedin", "Blue Jays");
    ASSERT_NE(gulf_dunedin, nullptr);
    EXPECT_NE(gulf_dunedin->background_color_id, 1u);
    // Two clubs in different leagues with the same full name get the same colours: they go by the
    // name and not by the league.
    EXPECT_EQ(gulf_dunedin->background_color_id, florida_dunedin->background_color_id);
    EXPECT_EQ(gulf_dunedin->jersey_main_color_id, florida_dunedin->jersey_main_color_id);
    EXPECT_NE(club(51, "Surprise", "Royals")->background_color_id, 1u);

    // The unset colour marker: background 1, third colour 2, text 0.
    std::vector<const TEAM*> unset = {club(52, "Tampa (NYA)", "Yankees1"), club(52, "Tampa (NYA)", "Yankees2")};
    for (int32_t i = 0; i < database->teams.count; ++i) {
        const auto* t = static_cast<const TEAM*>(database->teams.get(i));
        const LEAGUE* l = database->get_league(t->league_id);
        if (l->league_level >= 7 || l->nation_id != database->world->get_usa_nation_id() || t->league_id == 12
            || t->league_id == 2)
            unset.push_back(t);
    }
    // Added up league by league: the two Gulf Coast clubs, the six of the fall league and then the
    // leagues abroad in the order of build_abroad, 106 in all. A club added to one of those tables
    // changes its term.
    EXPECT_EQ(unset.size(), 2u + 6 + 16 + 12 + 12 + 6 + 16 + 8 + 6 + 6 + 8 + 8);
    for (const TEAM* t : unset) {
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->background_color_id, 1u) << t->get_team_name(true);
        EXPECT_EQ(t->third_color_id, 2u) << t->get_team_name(true);
        EXPECT_EQ(t->text_color_id, 0u) << t->get_team_name(true);
    }
}

TEST_F(PresetLeagues, TheFallLeagueBuildsIntoTheCreationDatabaseWithoutParents)
{
    create_preset_major_leagues(database);
    // Takes no database and builds into the creation slot. SetUp put this test's database there,
    // which is why the league is found in it below.
    create_preset_arizona_fall_league();
    const LEAGUE* fall = database->get_league(60);
    ASSERT_NE(fall, nullptr);
    EXPECT_EQ(fall->league_level, 8);
    EXPECT_EQ(fall->parent_league_id, 1);
    // The rule of the minor leagues holds here too: (10 - 8) x 1500 = 3000.
    EXPECT_EQ(fall->rules_average_attendance, 3000u);
    EXPECT_EQ(fall->rules_schedule_games_per_team, 30);
    EXPECT_EQ(fall->rules_schedule_balanced, 1);
    EXPECT_EQ(fall->preferred_start_date.month, 4);
    EXPECT_EQ(fall->preferred_start_date.day, 1);
    EXPECT_EQ(fall->rules_schedule_preferred_start_day, 2);
    EXPECT_EQ(fall->playoff_mode, 0);
    EXPECT_TRUE(boxes_shown.empty()) << "a club without parent asks for none";
    for (int32_t id = 31; id <= 36; ++id) {
        EXPECT_EQ(team(id)->parent_team_id, 0);
        EXPECT_STREQ(team(id)->nickname.c_str(), "");
    }
    // The empty nickname has to be passed as a text, since club compares it with the one the team
    // holds.
    EXPECT_STREQ(city_name(club(60, "Mesa", "")), "Mesa");
}

TEST_F(PresetLeagues, TheLeaguesAbroadInTheirNations)
{
    build_abroad();
    WORLD* world = database->world;
    const int32_t mexico = world->get_nation_id_by_name("United Mexican States");
    ASSERT_GT(mexico, 0);
    // This lookup knows only the long name, so a table that says Mexico depends on the builder's
    // second try with the short name.
    EXPECT_EQ(world->get_nation_id_by_name("Mexico"), 0) << "the long name only";
    EXPECT_EQ(database->get_league(6)->nation_id, mexico) << "found by its short name";
    EXPECT_EQ(database->get_league(64)->nation_id, mexico);
    EXPECT_EQ(club(6, "Monterrey", "Sultanes")->nation_id, mexico);
    EXPECT_STREQ(city_name(club(6, "Monterrey", "Sultanes")), "Monterrey");
    EXPECT_STREQ(city_name(club(62, "Ponce", "")), "Ponce") << "Puerto Rico is a nation of the world";

    const TEAM* bears = club(4, "Seoul", "Bears");
    const TEAM* twins = club(4, "Seoul", "Twins");
    ASSERT_NE(bears, nullptr);
    // Without this check two clubs that both have no city would pass the next line as 0 equal to
    // 0.
    EXPECT_GT(bears->city_id, 0);
    EXPECT_EQ(bears->city_id, twins->city_id);

    const TEAM* searex = club(12, "Shonan", "SeaRex");
    const TEAM* baystars = club(2, "Yokohama", "BayStars");
    ASSERT_NE(searex, nullptr);
    // Compared through team_id and not with a fixed number, since the ids depend on which leagues
    // were built before.
    EXPECT_EQ(searex->parent_team_id, baystars->team_id);
    EXPECT_TRUE(has_affiliate(baystars, searex->team_id));
    EXPECT_EQ(club(12, "Surpass", "Buffaloes")->parent_team_id, club(2, "Orix", "Buffaloes")->team_id);
    EXPECT_TRUE(boxes_shown.empty()) << boxes_shown.front();
    const LEAGUE* farm = database->get_league(12);
    EXPECT_EQ(farm->parent_league_id, 2);
    EXPECT_EQ(farm->stats_detail, 1);
    EXPECT_EQ(farm->league_level, 2);
    EXPECT_GT(farm->relievers_dh + farm->position_players_dh, 0) << "its roster targets, like every league";

    const LEAGUE* nippon = database->get_league(2);
    EXPECT_STREQ(nippon->get_sub_league(1)->name.c_str(), "Central League");
    EXPECT_EQ(nippon->get_sub_league(1)->designated_hitter, 0);
    EXPECT_EQ(nippon->get_sub_league(0)->designated_hitter, 1);
    EXPECT_EQ(nippon->draft_date.month, 11);
    EXPECT_EQ(nippon->draft_date.day, 1);
    EXPECT_EQ(nippon->rule_5_draft_date.month, 12);
    EXPECT_EQ(nippon->rule_5_draft_date.day, 1);

    // Season and playoffs: opening day, weekday, games, mode and the first
    // rounds' series lengths.
    struct SEASON {
        int32_t id;
        int32_t month, day;
        uint16_t weekday, games;
        uint8_t inter_league, balanced;
        uint16_t mode;
        uint16_t first_best_of, second_best_of;  // 0: the default format's
    };
    const SEASON seasons[] = {
        {6, 3, 20, 3, 110, 0, 0, 0, 7, 7},   {2, 3, 24, 7, 144, 1, 0, 0, 7, 0}, {12, 3, 22, 7, 96, 1, 0, 0, 0, 0},
        {5, 3, 15, 7, 100, 0, 1, 1, 7, 0},   {7, 11, 15, 6, 90, 1, 1, 1, 0, 0}, {4, 4, 5, 7, 126, 0, 1, 1, 0, 0},
        {61, 10, 18, 6, 50, 0, 1, 1, 0, 0},  {62, 11, 12, 3, 40, 0, 1, 1, 0, 0}, {64, 10, 7, 2, 68, 0, 0, 1, 0, 0},
        {63, 10, 5, 5, 62, 0, 0, 0, 0, 0},
    };
    for (const SEASON& c : seasons) {
        SCOPED_TRACE(c.id);
        const LEAGUE* l = database->get_league(c.id);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->preferred_start_date.month, c.month);
        EXPECT_EQ(l->preferred_start_date.day, c.day);
        EXPECT_EQ(l->rules_schedule_preferred_start_day, c.weekday);
        EXPECT_EQ(l->rules_schedule_games_per_team, c.games);
        EXPECT_EQ(l->rules_schedule_typical_series, 3);
        EXPECT_EQ(l->rules_schedule_inter_league, c.inter_league);
        EXPECT_EQ(l->rules_schedule_balanced, c.balanced);
        if (!l->split_season) {
            EXPECT_EQ(l->playoff_mode, c.mode);
        }
        // 0 in the table leaves the round unchecked; it does not expect a series length of 0.
        if (c.first_best_of) {
            EXPECT_EQ(l->round_best_of[0], c.first_best_of);
        }
        if (c.second_best_of) {
            EXPECT_EQ(l->round_best_of[1], c.second_best_of);
        }
        EXPECT_EQ(l->parent_league_id, c.id == 12 ? 2 : 0);
    }

    // Dates across the year's end.
    const LEAGUE* cuba = database->get_league(7);
    for (const CALENDAR_DATE* date : {&cuba->trade_deadline_date, &cuba->roster_expand_date}) {
        EXPECT_EQ(date->year, 2014);
        EXPECT_EQ(date->month, 1);
        EXPECT_EQ(date->day, 15);
    }
    const LEAGUE* puerto_rico = database->get_league(62);
    EXPECT_EQ(puerto_rico->preferred_start_date.year, 2013);
    for (int32_t id : {61, 62, 63, 64}) {
        const LEAGUE* l = database->get_league(id);
        EXPECT_EQ(l->trade_deadline_date.year, 2013) << id;
        EXPECT_EQ(l->trade_deadline_date.month, 12) << id;
        EXPECT_EQ(l->trade_deadline_date.day, 30) << id;
        const bool call_ups = id == 61 || id == 62;
        // Compares two truth values, so it checks both ways: leagues 61 and 62 must have 30
        // December as the day the rosters expand, and leagues 63 and 64 must not.
        EXPECT_EQ(l->roster_expand_date.month == 12 && l->roster_expand_date.day == 30, call_ups) << id;
    }
    const LEAGUE* venezuela = database->get_league(63);
    EXPECT_STREQ(venezuela->get_sub_league(0)->get_division(1)->name.c_str(), "Division Occidental");
}

// Each independent league's rule set, field by field.
TEST_F(PresetLeagues, EachIndependentLeaguesRuleSet)
{
    build_abroad();
    struct RULES {
        int32_t id;
        uint16_t active, secondary, expanded, waiver, dfa, service, fa_years, arbitration;
        // money_and_trades is expected of both the financial and the trading switch, and
        // from_other_leagues of both switches for free agents from other leagues. A league in
        // which the two differ would need another column.
        uint8_t compensation, money_and_trades, from_other_leagues;
        int16_t foreigners;
        uint16_t foreign_pitchers, foreign_hitters;
        uint32_t salary[8];
        uint32_t coach, scouting, development, attendance;
        double ticket;
        uint32_t national, local, merchandising;
        uint8_t sharing;
        uint32_t cash;
        uint8_t postseason_rules;
        double random_origin;
        uint8_t rounds;
    };
    const uint32_t BASE[8] = {25000, 35000, 42000, 50000, 65000, 75000, 85000, 100000};
    // Fills in what the plain independent leagues have in common, so that a row states only
    // service days and limits on foreigners. The values go by position: a field added to RULES has
    // to be added here at the same place, or the later ones shift.
    auto independent = [&](int32_t id, uint16_t service, int16_t foreigners, uint16_t pitchers, uint16_t hitters) {
        RULES r = {id, 28, 0, 0, 0, 0, service, 3, 0, 0, 1, 1, foreigners, pitchers, hitters, {},
                   42000, 1260000, 1890000, 5000, 3.0, 100000, 100000, 50000, 0, 0, 0, 5.0, 10};
        // An array member cannot be initialised from another array, so the salaries are left empty
        // above and copied in here.
        std::copy(std::begin(BASE), std::end(BASE), r.salary);
        return r;
    };
    // Starts from the common set and changes six values, which makes its differences from the
    // other independent leagues plain to see.
    RULES taiwan = independent(5, 125, 3, 1, 2);
    taiwan.active = 25;
    taiwan.fa_years = 1;
    taiwan.ticket = 6.0;
    taiwan.random_origin = 3.0;
    taiwan.rounds = 6;
    taiwan.postseason_rules = 1;  // not written: the league's own
    const RULES cases[] = {
        independent(6, 125, 5, 2, 3),
        taiwan,
        {2, 25, 40, 40, 3, 10, 155, 9, 2, 1, 1, 1, 4, 2, 2,
         {50000, 70000, 100000, 200000, 300000, 400000, 1000000, 4000000},
         100000, 1000000, 1500000, 24000, 15.0, 7000000, 7000000, 300000, 0, 0, 0, 3.0, 10},
        {7, 25, 0, 0, 0, 0, 100, 0, 0, 0, 0, 0, 1, 1, 1, {1825, 2150, 2485, 2700, 3000, 3200, 3500, 3800},
         3500, 17500, 17500, 6300, 1.0, 0, 5000, 5000, 0, 0, 1, 0.0, 10},
        {4, 25, 0, 0, 0, 0, 125, 9, 3, 0, 1, 1, 2, 1, 1, {20000, 35000, 50000, 75000, 100000, 125000, 170000, 200000},
         50000, 500000, 500000, 15000, 15.0, 1000000, 1000000, 500000, 1, 1000000, 1, 5.0, 10},
        independent(61, 50, 0, 0, 0),
        independent(62, 40, 0, 0, 0),
        independent(63, 60, 0, 0, 0),
        independent(64, 70, 0, 0, 0),
    };
    for (const RULES& c : cases) {
        SCOPED_TRACE(c.id);
        const LEAGUE& l = *database->get_league(c.id);
        EXPECT_EQ(l.rules_active_roster_limit, c.active);
        EXPECT_EQ(l.rules_secondary_roster_limit, c.secondary);
        EXPECT_EQ(l.rules_expanded_roster_limit, c.expanded);
        EXPECT_EQ(l.rules_waiver_period_length, c.waiver);
        EXPECT_EQ(l.rules_dfa_period_length, c.dfa);
        EXPECT_EQ(l.rules_min_service_days, c.service);
        EXPECT_EQ(l.rules_fa_minimum_years, c.fa_years);
        EXPECT_EQ(l.rules_salary_arbitration_minimum_years, c.arbitration);
        EXPECT_EQ(l.rules_minor_league_fa_minimum_years, 0);
        EXPECT_EQ(l.rules_rule_5, 0);
        EXPECT_EQ(l.rules_minor_league_options, 0);
        EXPECT_EQ(l.rules_fa_compensation, c.compensation);
        EXPECT_EQ(l.rules_amateur_draft, 1);
        EXPECT_EQ(l.rules_financials, c.money_and_trades);
        EXPECT_EQ(l.rules_trading, c.money_and_trades);
        EXPECT_EQ(l.rules_spring_training, 1);
        EXPECT_EQ(l.start_fantasy_draft, 0);
        EXPECT_EQ(l.rules_free_agents_from_other_leagues, c.from_other_leagues);
        EXPECT_EQ(l.rules_free_agents_leave_other_leagues, c.from_other_leagues);
        EXPECT_EQ(l.rules_foreigner_limit, c.foreigners);
        EXPECT_EQ(l.rules_foreigner_pitcher_limit, c.foreign_pitchers);
        EXPECT_EQ(l.rules_foreigner_hitter_limit, c.foreign_hitters);
        // The lowest step of the salary scale is also the league's minimum salary, so the table
        // has no column for it.
        EXPECT_EQ(l.rules_minimum_salary, c.salary[0]);
        for (int s = 0; s < 8; ++s)
            EXPECT_EQ(l.rules_player_salary[s], c.salary[s]) << s;
        EXPECT_EQ(l.rules_average_coach_salary, c.coach);
        // Taken from the third step of the scale: 42000 in the leagues with the common set, 100000
        // in league 2.
        EXPECT_EQ(l.slot_bonus_baseline, int32_t(c.salary[2]));
        EXPECT_EQ(l.average_scouting_budget, c.scouting);
        EXPECT_EQ(l.average_development_budget, c.development);
        EXPECT_EQ(l.rules_average_attendance, c.attendance);
        EXPECT_DOUBLE_EQ(l.rules_average_ticket_price, c.ticket);
        EXPECT_EQ(l.rules_average_national_media_contract, c.national);
        EXPECT_EQ(l.average_local_media_contract, c.local);
        EXPECT_EQ(l.average_merchandising_revenue, c.merchandising);
        EXPECT_EQ(l.rules_national_media_contract_fixed, 0);
        EXPECT_EQ(l.rules_owner_decides_budget, 1);
        EXPECT_EQ(l.rules_revenue_sharing, c.sharing);
        EXPECT_EQ(l.rules_cash_maximum, c.cash);
        EXPECT_EQ(l.postseason_roster_rules, c.postseason_rules);
        EXPECT_EQ(l.intl_established_fa_amount, c.id == 7 ? 0 : 2);
        EXPECT_EQ(l.evolution_enabled, 1);
        for (uint8_t kind : l.evolution_kinds)
            EXPECT_EQ(kind, 1);
        EXPECT_DOUBLE_EQ(l.origin_default_random, c.random_origin);
        EXPECT_EQ(l.rules_amateur_draft_rounds, c.rounds);
        EXPECT_EQ(l.amateur_draft->rounds, c.rounds);
        EXPECT_EQ(l.draft_generate_rounds, c.rounds + 1);
        EXPECT_EQ(l.parent_league_id, 0);
        EXPECT_EQ(l.origin_default.count, 1) << "the one nation of its clubs";
        EXPECT_GT(l.relievers_dh + l.position_players_dh, 0) << "the roster targets, last";
    }
}

TEST_F(PresetLeagues, WithoutJapanTheJapaneseLeaguesHaveNoNationAndNoCities)
{
    ASSERT_TRUE(construct_database(database));
    WORLD* world = database->world;
    const int32_t japan = world->get_nation_id_by_name("Japan");
    ASSERT_GT(japan, 0);
    NATION* nation = world->get_nation(japan);
    // Both names have to go, because a league's nation is found by either of them.
    nation->name.set("Nihon");
    nation->short_name.set("Nihon");
    const int32_t nations = world->nations.count;
    const int32_t cities = world->cities.count;
    create_preset_nippon_professional_league(database);
    create_preset_nippon_ni_gun_league(database);
    ASSERT_EQ(database->teams.count, 24);
    EXPECT_EQ(database->get_league(2)->nation_id, 0);
    EXPECT_EQ(database->get_league(12)->nation_id, 0);
    for (int32_t id = 1; id <= 24; ++id) {
        EXPECT_EQ(team(id)->nation_id, 0) << id;
        EXPECT_EQ(team(id)->city_id, 0) << id;
    }
    // The farm clubs are 13 to 24, so this is the last of them. Parents are looked up by club name
    // and nickname, which needs no nation.
    EXPECT_EQ(team(24)->parent_team_id, 10) << "the parents are still found";
    EXPECT_TRUE(boxes_shown.empty());
    EXPECT_EQ(world->nations.count, nations);
    EXPECT_EQ(world->cities.count, cities);
}

TEST_F(PresetLeagues, TheSetRemovedByIdIsNotBuiltTwice)
{
    create_preset_united_states_leagues(database, true, nullptr);
    remove_preset_united_states_leagues(database);
    EXPECT_EQ(database->world->leagues.count, 0);
    create_preset_united_states_leagues(database, true, nullptr);
    EXPECT_EQ(database->world->leagues.count, 17);
    int32_t live = 0;
    // Counts the teams that are not marked deleted, because the list can still hold the 219 of the
    // removed set.
    for (int32_t i = 0; i < database->teams.count; ++i)
        live += !static_cast<const TEAM*>(database->teams.get(i))->deleted;
    EXPECT_EQ(live, 219);
    const TEAM* scranton = club(10, "Scranton WB", "RailRiders");
    // A missing club leaves the parent null, so the test ends at the assertion below instead of
    // reading through a null pointer.
    const TEAM* parent = scranton ? database->get_team(scranton->parent_team_id) : nullptr;
    ASSERT_NE(parent, nullptr);
    EXPECT_FALSE(parent->deleted) << "the new Yankees, not the removed ones";
    EXPECT_STREQ(parent->nickname.c_str(), "Yankees");
}

TEST_F(PresetLeagues, AGameOnTheMajorLeaguesPassesTheStartsChecks)
{
    create_preset_major_leagues(database);
    database->add_human_manager(new HUMAN_MANAGER());
    // Null means that nothing stands against the start; otherwise the result is the text of the
    // refusal. It is streamed only if the expectation fails, when it is not null.
    const char* refusal = validate_new_game(database);
    EXPECT_EQ(refusal, nullptr) << refusal;
}

// With no schedule file to load, the new game's schedule comes from the
// generator, which keeps each conference to itself: fifteen clubs make 54
// rounds of seven three-game series with one club idle, so 2268 games and
// 150 or 153 per club, not 162 (a schedule file with interleague play is
// what gives the full season). Each game's designated hitter is its home
// conference's rule: on in the American, off in the National.
TEST_F(PresetLeagues, WithoutAScheduleFileEachConferencePlaysItsOwnSeasonWithItsOwnDhRule)
{
    create_preset_major_leagues(database);
    DATABASE* earlier_current = current_database;
    current_database = database;
    WORLD* world = database->world;
    const LEAGUE* majors = league(0);
    ASSERT_TRUE(world->generate_league_schedule(majors->league_id, majors->rules_schedule_games_per_team,
                                                majors->start_date, majors->rules_schedule_typical_series,
                                                majors->rules_schedule_balanced != 0,
                                                majors->rules_schedule_inter_league != 0, 0, false));
    // Indexed by team id, so 31 entries for the ids 1 to 30; entry 0 stays unused.
    std::vector<int32_t> games(31);
    int32_t total = 0;
    for (int32_t i = 0; i < world->scheduled_games.count; ++i) {
        const auto* game = static_cast<const SCHEDULED_GAME*>(world->scheduled_games.get(i));
        // Only games of type 0 that are not deleted are counted; other kinds would upset the
        // totals.
        if (!game || game->deleted || game->game_type != 0)
            continue;
        ++total;
        ++games[size_t(game->home_team)];
        ++games[size_t(game->away_team)];
        const TEAM* home = team(game->home_team);
        EXPECT_EQ(home->sub_league_id, team(game->away_team)->sub_league_id) << "no interleague game";
        GAME_FACTS facts;
        facts.league = majors;
        // The rule is taken from the home club's conference. Since both clubs are of the same
        // conference here, the visitors' rule could not differ.
        facts.home_sub_league_id = home->sub_league_id;
        GAME_OPTIONS options;
        options.fill(START_IN_BACKGROUND, facts);
        EXPECT_EQ(options.use_dh, home->sub_league_id == 0 ? 1 : 0) << home->get_team_name(true);
    }
    current_database = earlier_current;
    EXPECT_EQ(total, 2 * 54 * 7 * 3);
    for (int32_t s = 0; s < 2; ++s) {
        int32_t with_three_byes = 0;
        for (int32_t id = 1 + 15 * s; id <= 15 * (s + 1); ++id) {
            // A club idle in three of the 54 rounds plays 51 series, 153 games; one idle in four
            // plays 50 series, 150 games.
            EXPECT_TRUE(games[size_t(id)] == 150 || games[size_t(id)] == 153) << id << ": " << games[size_t(id)];
            with_three_byes += games[size_t(id)] == 153;
        }
        // Three turns of the circle are 45 rounds; in the other nine, nine
        // clubs sit out a fourth time.
        EXPECT_EQ(with_three_byes, 15 - 9) << "conference " << s;
    }
}

}  // namespace
