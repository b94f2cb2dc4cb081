#include "model/newgame/preset_leagues.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/database/database_test_support.h"
#include "model/league/career_record_book.h"
#include "model/league/league.h"
#include "model/newgame/new_game.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/transactions/draft.h"
#include "model/world/geography.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"
#include "platform/folder.h"
#include "platform/sys/message_box.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> boxes_shown;

int record_box(const char*, const char* text)
{
    boxes_shown.push_back(text ? text : "");
    return MESSAGE_BOX_ANSWER_OK;
}

std::vector<int32_t> nickname_passes;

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
constexpr PRESET_DIVISION FARM_DIVISIONS[] = {{"North", FARM_CLUBS}};
constexpr PRESET_SUB_LEAGUE FARM_SUB_LEAGUES[] = {{"Farm", "F", true, FARM_DIVISIONS}};
constexpr PRESET_LEAGUE FARM_LEAGUE = {.name = "Farm League", .abbr = "FL", .league_id = 10, .level = 2,
                                       .parent_league_id = PRESET_MAJOR_LEAGUES_ID, .sub_leagues = FARM_SUB_LEAGUES,
                                       .start_month = 4, .start_day = 8, .start_weekday = 3};

// A scratch home with the installed database tables (the world file among
// them), and a database in the creation slot without a world.
class PresetLeagues : public ::testing::Test {
protected:
    SAVED_MACRO saved_custom_data{"$MYCUSTDATA"};

    void SetUp() override
    {
        const char* home = std::getenv("DUVA_HOME");
        fs::path base = home && home[0] ? home : "/tmp";
        fs::create_directories(base);
        std::string pattern = (base / "preset_leagues_XXXXXX").string();
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        ASSERT_NE(mkdtemp(name.data()), nullptr);
        root = name.data();
        const fs::path installed = installed_data_path();
        fs::copy(installed / "database", root / "database", fs::copy_options::recursive);
        fs::copy(installed / "default_data" / "database_files" / "database", root / "database",
                 fs::copy_options::recursive | fs::copy_options::skip_existing);
        FOLDER custom;
        ASSERT_TRUE(custom.set_path_if_exists(root.c_str()));
        add_path_macro("$MYCUSTDATA", &custom);
        set_message_box_answer_provider(record_box);
        boxes_shown.clear();
        nickname_passes.clear();
        earlier_creation = creation_database;
        database = new DATABASE("Preset Test");
        creation_database = database;
    }

    void TearDown() override
    {
        creation_database = earlier_creation;
        delete database;
        set_message_box_answer_provider(nullptr);
        fs::remove_all(root);
    }

    LEAGUE* league(int32_t index) const { return static_cast<LEAGUE*>(database->world->leagues.get(index)); }
    TEAM* team(int32_t id) const { return database->get_team(id); }
    const char* city_name(const TEAM* t) const
    {
        const CITY* city = database->world->get_city(t->nation_id, t->city_id);
        return city ? city->name.c_str() : "";
    }
    bool has_affiliate(const TEAM* parent, int32_t id) const
    {
        for (int32_t affiliate : parent->affiliates)
            if (affiliate == id)
                return true;
        return false;
    }

    fs::path root;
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
    int32_t next_id = 1;
    for (int32_t s = 0; s < 2; ++s) {
        const SUB_LEAGUE* sub = majors->get_sub_league(s);
        EXPECT_EQ(sub->id, s);
        EXPECT_STREQ(sub->name.c_str(), subs[s].name);
        EXPECT_STREQ(sub->abbr.c_str(), subs[s].abbr);
        EXPECT_EQ(sub->designated_hitter, subs[s].dh);
        ASSERT_EQ(sub->divisions.count, 3);
        for (int32_t d = 0; d < 3; ++d) {
            const DIVISION* division = sub->get_division(d);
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
    EXPECT_TRUE(boxes_shown.empty()) << boxes_shown.front();
}

TEST_F(PresetLeagues, ClubsFindTheirCitiesInTheirNationAndNeverMakeOne)
{
    create_preset_major_leagues(database);
    struct CASE {
        int32_t id;
        const char* city;
    };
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
    EXPECT_EQ(without_city, std::vector<std::string>{"Zuzorev"});
}

TEST_F(PresetLeagues, AWorldWithoutTampaLeavesOnlyThatClubWithoutACity)
{
    ASSERT_TRUE(construct_database(database));
    const int32_t cities = database->world->cities.count;
    for (int32_t i = 0; i < cities; ++i) {
        auto* city = static_cast<CITY*>(database->world->cities.get(i));
        if (city && city->name.equals("Tampa"))
            city->name.set("Tampa Springs");
    }
    create_preset_major_leagues(database);
    EXPECT_EQ(team(4)->city_id, 0);
    EXPECT_STREQ(city_name(team(10)), "Minneapolis");
    int32_t without = 0;
    for (int32_t id = 1; id <= 30; ++id)
        without += team(id)->city_id == 0;
    EXPECT_EQ(without, 2) << "Tampa Bay and Zuzorev";
    EXPECT_EQ(database->world->cities.count, cities) << "no city is made";
}

TEST_F(PresetLeagues, WithoutCanadaTorontoHasNeitherNationNorCity)
{
    ASSERT_TRUE(construct_database(database));
    const int32_t canada = database->world->get_nation_id_by_name("Canada");
    ASSERT_GT(canada, 0);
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
    const CASE cases[] = {{"no world file", nullptr},
                          {"a damaged world file", "<WORLD><CONTINENTS><CONTINENT id=\"1\" name="}};
    for (const CASE& c : cases) {
        const fs::path file = root / "database" / "world_default.xml";
        fs::remove(file);
        if (c.content) {
            FILE* out = std::fopen(file.c_str(), "w");
            ASSERT_NE(out, nullptr);
            std::fputs(c.content, out);
            std::fclose(out);
        }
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
        EXPECT_EQ(league(0)->preferred_start_date.year, 2013) << c.why;
    }
}

TEST_F(PresetLeagues, MinorClubsFindTheirParentsByNameAndNickname)
{
    create_preset_major_leagues(database);
    LEAGUE* farm = build_preset_league(database, FARM_LEAGUE);
    ASSERT_NE(farm, nullptr);
    ASSERT_EQ(database->teams.count, 33);
    EXPECT_EQ(team(31)->parent_team_id, 3) << "the Yankees, not the Mets";
    EXPECT_EQ(team(32)->parent_team_id, 18) << "the Mets, not the Yankees";
    EXPECT_TRUE(has_affiliate(team(3), 31));
    EXPECT_TRUE(has_affiliate(team(18), 32));
    EXPECT_FALSE(has_affiliate(team(3), 32));
    EXPECT_EQ(team(33)->parent_team_id, 0) << "an unknown parent: the club is still made";
    ASSERT_EQ(boxes_shown.size(), 1u);
    EXPECT_EQ(boxes_shown[0], "DATABASE::get_team_id - unknown team name (Gotham, Knights)");

    // A minor league: normal detail, the majors as parent, rules cleared
    // but the two that stay.
    EXPECT_EQ(farm->stats_detail, 1);
    EXPECT_EQ(farm->parent_league_id, 1);
    EXPECT_EQ(farm->rules_minimum_salary, 0u);
    EXPECT_EQ(farm->rules_rule_5, 0);
    EXPECT_EQ(farm->rules_trading, 0);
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
    EXPECT_EQ(league(1)->league_id, 1);
    EXPECT_EQ(database->teams.count, 60);
    build_preset_league(database, FARM_LEAGUE);
    EXPECT_EQ(team(61)->parent_team_id, 33);
    EXPECT_EQ(team(62)->parent_team_id, 48);
    EXPECT_TRUE(has_affiliate(team(33), 61));
    EXPECT_FALSE(has_affiliate(team(3), 61));
}

TEST_F(PresetLeagues, PlayoffModeFollowsTheFirstSubLeaguesDivisions)
{
    struct CASE {
        int32_t sub_leagues;
        int32_t divisions;
        uint16_t mode;
    };
    const CASE cases[] = {{1, 1, 1}, {1, 3, 1}, {2, 3, 1}, {1, 5, 1}, {2, 7, 1}, {1, 2, 0},
                          {2, 4, 0}, {1, 6, 0}, {2, 1, 0}, {0, 0, 0}};
    for (const CASE& c : cases) {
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
    EXPECT_EQ(l.draft_generate_rounds, 31);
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
    int32_t flagged = 0;
    for (int s = 0; s < LEAGUE_QUALIFIER_SUB_LEAGUES; ++s)
        for (int row = 0; row < LEAGUE_QUALIFIER_ROWS; ++row)
            for (int p = 0; p < LEAGUE_QUALIFIER_POSITIONS; ++p)
                flagged += l.playoff_qualifiers[s][row][p];
    EXPECT_EQ(flagged, 10);
    for (int s = 0; s < 2; ++s) {
        for (int d = 0; d < 3; ++d)
            EXPECT_EQ(l.playoff_qualifiers[s][d][0], 1);
        EXPECT_EQ(l.playoff_qualifiers[s][LEAGUE_QUALIFIER_ROWS - 1][0], 1);
        EXPECT_EQ(l.playoff_qualifiers[s][LEAGUE_QUALIFIER_ROWS - 1][1], 1);
    }
    struct SIDE {
        int16_t seed;
        uint8_t sub_league, bye;
    };
    const SIDE pairings[8][2] = {{{255, 0, 1}, {1, 0, 0}}, {{5, 0, 0}, {4, 0, 0}}, {{255, 0, 1}, {3, 0, 0}},
                                 {{255, 0, 1}, {2, 0, 0}}, {{255, 1, 1}, {1, 1, 0}}, {{5, 1, 0}, {4, 1, 0}},
                                 {{255, 1, 1}, {3, 1, 0}}, {{255, 1, 1}, {2, 1, 0}}};
    for (int k = 0; k < 8; ++k)
        for (int side = 0; side < 2; ++side) {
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
    database->world->settings.starting_year = 2020;
    create_preset_major_leagues(database);
    EXPECT_EQ(database->world->settings.starting_year, 2013);
    EXPECT_GT(database->world->nations.count, 0);
    EXPECT_EQ(league(0)->preferred_start_date.year, 2013);
    EXPECT_EQ(league(0)->draft_date.year, 2013);

    // A world whose calendar has moved on keeps its start year's dates.
    database->world->current_date.set_date(5, 2015, 10);
    create_preset_major_leagues(database);
    const LEAGUE* second = league(1);
    EXPECT_EQ(second->preferred_start_date.year, 2013);
    EXPECT_EQ(second->preferred_start_date.month, 4);
    EXPECT_EQ(second->preferred_start_date.day, 1);
}

TEST_F(PresetLeagues, FictionalNicknamesOnlyWhenTheRealOnesAreNotKept)
{
    create_preset_united_states_leagues(database, true, fake_nickname_pass);
    EXPECT_TRUE(nickname_passes.empty());
    EXPECT_STREQ(team(3)->nickname.c_str(), "Yankees");

    delete database;
    database = new DATABASE("Preset Test");
    creation_database = database;
    create_preset_united_states_leagues(database, false, fake_nickname_pass);
    const std::vector<int32_t> united_states = {1, 10, 11, 20, 21, 22, 30, 31, 32, 33, 34, 40, 41, 50, 51, 52, 53};
    EXPECT_EQ(nickname_passes, united_states);
    EXPECT_EQ(database->teams.count, 219);
}

// Every preset league built into one database, in the order the parents
// need: the clubs whose place the world file does not know.
TEST_F(PresetLeagues, AWalkOfEveryPresetTableListsTheClubsWithoutACity)
{
    create_preset_united_states_leagues(database, true, nullptr);
    create_preset_arizona_fall_league();
    for (void (*build)(DATABASE*) : {create_preset_mexican_league, create_preset_nippon_professional_league,
                                     create_preset_nippon_ni_gun_league, create_preset_taiwan_league,
                                     create_preset_cuban_league, create_preset_korean_league,
                                     create_preset_dominican_winter_league, create_preset_puerto_rican_winter_league,
                                     create_preset_venezuelan_winter_league, create_preset_mexican_winter_league})
        build(database);
    EXPECT_EQ(database->world->leagues.count, 28);
    EXPECT_TRUE(boxes_shown.empty()) << boxes_shown.front();
    std::vector<std::string> without_city;
    for (int32_t i = 0; i < database->teams.count; ++i) {
        const auto* t = static_cast<const TEAM*>(database->teams.get(i));
        if (t->city_id == 0) {
            const LEAGUE* l = database->get_league(t->league_id);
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
    EXPECT_EQ(without_city, expected);
}

TEST_F(PresetLeagues, AGameOnTheMajorLeaguesPassesTheStartsChecks)
{
    create_preset_major_leagues(database);
    database->add_human_manager(new HUMAN_MANAGER());
    const char* refusal = validate_new_game(database);
    EXPECT_EQ(refusal, nullptr) << refusal;
}

}  // namespace
