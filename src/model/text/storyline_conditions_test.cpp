#include "model/text/storyline_conditions.h"

#include <gtest/gtest.h>

#include "model/database/database.h"
#include "model/database/database_test_support.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/team/team.h"
#include "model/text/ongoing_story.h"
#include "model/text/storyline.h"
#include "model/text/storyline_article.h"
#include "model/text/storyline_engine.h"
#include "model/text/text_engine.h"
#include "model/world/geography.h"
#include "model/world/world.h"
#include "platform/ptrarray.h"

namespace {

// A condition list that owns its conditions.
struct CONDITIONS {
    CONDITIONS() { own_storyline_conditions(&list); }
    ~CONDITIONS() { list.clear(); }
    CONDITIONS& add(int32_t attribute, int16_t value)
    {
        add_storyline_condition(&list, attribute, value);
        return *this;
    }
    PTRARRAY list;
};

class StorylineConditions : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_current = current_database;
        database = make_current_test_database("Conditions.lg");
        database->world->current_date.set_date(6, 2015, 10);
        league = new LEAGUE();
        league->league_id = 1;
        league->season_year = 2015;
        league->league_state = LEAGUE_STATE_REGULAR_SEASON;
        database->world->leagues.add(league);
        team.league_id = 1;
        player.nation_id = 5;
        player.position = 3;
        storyline.sources = sources;
        clear_data_sources(sources);
        sources[0].object = league;
        sources[0].type = DATA_OBJECT_LEAGUE;
    }
    void TearDown() override
    {
        database->storyline_engine->delete_ongoing_stories();
        delete database;
        current_database = saved_current;
    }
    bool player_passes(int32_t attribute, int16_t value)
    {
        CONDITIONS conditions;
        conditions.add(attribute, value);
        return check_player_conditions(database, &player, &conditions.list, false);
    }

    DATABASE* saved_current = nullptr;
    DATABASE* database = nullptr;
    LEAGUE* league = nullptr;  // the world's
    TEAM team;
    PLAYER player;
    STORYLINE storyline;
    STORYLINE_DATA_SOURCE sources[STORY_SOURCE_COUNT];
};

TEST_F(StorylineConditions, TheVocabularyKnowsWhoMayCarryWhat)
{
    const struct {
        const char* name;
        int32_t family;
        int32_t id;
    } cases[] = {
        {"player_position", FAMILY_PLAYER, ATTRIBUTE_PLAYER_POSITION},
        {"  Player_Position ", FAMILY_ARTICLE, ATTRIBUTE_PLAYER_POSITION},
        {"player_position", FAMILY_TEAM, 0},
        {"player_position", FAMILY_STORYLINE, 0},
        {"storyline_happens_only_once", FAMILY_STORYLINE, 79},
        {"storyline_happens_only_once", FAMILY_ARTICLE, 0},
        {"min_usage_interval_days", FAMILY_ARTICLE, 80},
        {"world_year_min", FAMILY_LEAGUE, 0},
        {"league_year", FAMILY_LEAGUE, 6},
        {"person_age_min", FAMILY_OWNER, 18},
        {"person_age_min", FAMILY_TEAM, 0},
        {"coach_handle_players_min", FAMILY_MANAGER, 67},
        {"owner_fiscal_max", FAMILY_OWNER, 78},
        {"owner_fiscal_max", FAMILY_COACH, 0},
        {"personnel_quality_min", FAMILY_COACH, 153},
        {"team_money_availabe", FAMILY_TEAM, 74},
        {"team_money_available", FAMILY_TEAM, 74},
        {"not_in_offseason", FAMILY_STORYLINE, 190},
        {"player_potential_max", FAMILY_PLAYER, 195},
        {"anything", FAMILY_UNTYPED, 0},
        {"player_position", FAMILY_UNTYPED, 0},
        {"no_such_attribute", FAMILY_ARTICLE, 0},
    };
    for (const auto& row : cases)
        EXPECT_EQ(storyline_attribute_from_name(row.name, row.family), row.id) << row.name << " " << row.family;
    int named = 0;
    for (int32_t id = 1; id <= STORYLINE_ATTRIBUTE_LAST; ++id) {
        const char* name = storyline_attribute_name(id);
        if (!name)
            continue;
        ++named;
        EXPECT_EQ(storyline_attribute_from_name(name, FAMILY_ARTICLE), id == 79 ? 0 : id) << name;
    }
    EXPECT_EQ(named, 191);
    for (int32_t id : {89, 90, 131, 133})
        EXPECT_EQ(storyline_attribute_name(id), nullptr);
}

TEST_F(StorylineConditions, TheCommonRules)
{
    CONDITIONS none;
    player.injury_is_injured = 1;
    EXPECT_TRUE(check_player_conditions(database, &player, &none.list, true));
    EXPECT_TRUE(check_player_conditions(database, &player, nullptr, true));
    // Any condition at all turns the injured player away, whatever it asks.
    EXPECT_FALSE(player_passes(ATTRIBUTE_PLAYER_POSITION, 0));
    EXPECT_FALSE(player_passes(ATTRIBUTE_PLAYER_IS_INJURED, 1));
    player.injury_is_injured = 0;
    player.suspension_games = 2;
    EXPECT_FALSE(player_passes(ATTRIBUTE_PLAYER_POSITION, 0));
    player.suspension_games = 0;
    EXPECT_TRUE(player_passes(ATTRIBUTE_PLAYER_IS_INJURED, 0));
    EXPECT_FALSE(player_passes(ATTRIBUTE_PLAYER_IS_INJURED, 1));
    // Booleans read the low byte: 256 is 0, 2 fails.
    EXPECT_TRUE(player_passes(ATTRIBUTE_PLAYER_IS_INJURED, 256));
    EXPECT_FALSE(player_passes(ATTRIBUTE_PLAYER_IS_INJURED, 2));
    // An attribute the evaluator does not know passes.
    EXPECT_TRUE(player_passes(ATTRIBUTE_TEAM_RECORD_MIN, 999));
    CONDITIONS some;
    some.add(ATTRIBUTE_LEAGUE_YEAR, 1900);
    EXPECT_FALSE(check_player_conditions(database, nullptr, &some.list, false));
    EXPECT_FALSE(check_team_conditions(database, nullptr, &some.list));
    EXPECT_FALSE(check_league_conditions(database, nullptr, &some.list));
    EXPECT_FALSE(check_league_conditions(database, league, &some.list));
    database->ignore_storyline_conditions = 1;
    EXPECT_TRUE(check_league_conditions(database, league, &some.list));
    player.injury_is_injured = 1;
    EXPECT_TRUE(check_player_conditions(database, &player, &some.list, false));
    database->ignore_storyline_conditions = 0;
}

TEST_F(StorylineConditions, PlayerPosition)
{
    player.role = 11;
    const struct {
        uint8_t position;
        int16_t value;
        bool passes;
    } cases[] = {{3, 0, true},  {3, 99, true},  {3, -4, true},  {3, 3, true},   {3, 4, false}, {3, 14, true},
                 {1, 14, false}, {1, 11, true}, {1, 12, false}, {3, 11, false}, {10, 10, true}};
    for (const auto& row : cases) {
        player.position = row.position;
        EXPECT_EQ(player_passes(ATTRIBUTE_PLAYER_POSITION, row.value), row.passes)
            << int(row.position) << " " << row.value;
    }
}

// The player's own fields: each attribute against a player who has it and
// one who has not.
TEST_F(StorylineConditions, PlayerFields)
{
    const struct {
        int32_t attribute;
        int16_t value;
        void (*give)(PLAYER*);
    } cases[] = {
        {ATTRIBUTE_PLAYER_LEADERSHIP_MIN, 4, [](PLAYER* p) { p->personality_leader = 4; }},
        {ATTRIBUTE_PLAYER_WORK_ETHIC_MAX, 1, [](PLAYER* p) { p->personality_work_ethic = 1; }},
        {ATTRIBUTE_PLAYER_MLB_SERVICE_MIN, 3, [](PLAYER* p) { p->mlb_service_years = 3; }},
        {ATTRIBUTE_PLAYER_FA, 1, [](PLAYER* p) { p->free_agent = 1; }},
        {ATTRIBUTE_PLAYER_HAS_CEI, 1, [](PLAYER* p) { p->injury_career_ending = 1; }},
        {ATTRIBUTE_PLAYER_HAS_NTC, 1, [](PLAYER* p) { p->contract.no_trade = 1; }},
        {ATTRIBUTE_PLAYER_IS_ON_TRADE_BLOCK, 1, [](PLAYER* p) { p->trade_status = 2; }},
        {ATTRIBUTE_PLAYER_IS_ON_UNTOUCHABLE_LIST, 1, [](PLAYER* p) { p->trade_status = 1; }},
        {ATTRIBUTE_PLAYER_IS_REAL_PERSON, 1, [](PLAYER* p) { p->historical_id.set("ruthba01"); }},
        {ATTRIBUTE_PLAYER_IS_ON_MAJOR_LEAGUE_TEAM, 1, [](PLAYER* p) { p->team_id = p->organization_id = 4; }},
        {ATTRIBUTE_PLAYER_IN_MINORS, 1, [](PLAYER* p) { p->organization_id = 4, p->team_id = 9; }},
        {ATTRIBUTE_PERSON_AGE_MIN, 30, [](PLAYER* p) { p->age = 30; }},
        {ATTRIBUTE_PERSON_LOYALTY_MAX, 2, [](PLAYER* p) { p->personality_loyalty = 2; }},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(storyline_attribute_name(row.attribute));
        PLAYER plain;
        plain.personality_work_ethic = 5;
        plain.personality_loyalty = 5;
        PLAYER has;
        has.personality_work_ethic = 5;
        has.personality_loyalty = 5;
        row.give(&has);
        CONDITIONS conditions;
        conditions.add(row.attribute, row.value);
        EXPECT_TRUE(check_player_conditions(database, &has, &conditions.list, false));
        EXPECT_FALSE(check_player_conditions(database, &plain, &conditions.list, false));
    }
    const int16_t tier = int16_t(player.get_ability_tier());
    EXPECT_TRUE(player_passes(ATTRIBUTE_PLAYER_QUALITY_MIN, tier));
    EXPECT_FALSE(player_passes(ATTRIBUTE_PLAYER_QUALITY_MIN, int16_t(tier + 1)));
    EXPECT_TRUE(player_passes(ATTRIBUTE_PLAYER_QUALITY_MAX, tier));
    EXPECT_FALSE(player_passes(ATTRIBUTE_PLAYER_QUALITY_MAX, int16_t(tier - 1)));
    // Not on a team: on no roster.
    EXPECT_TRUE(player_passes(ATTRIBUTE_PLAYER_ON_ACTIVE, 0));
    EXPECT_FALSE(player_passes(ATTRIBUTE_PLAYER_ON_SECONDARY, 1));
    // No major-league service at all, for a maximum below 1.
    CONDITIONS rookie;
    rookie.add(ATTRIBUTE_PLAYER_MLB_SERVICE_MAX, 0);
    EXPECT_TRUE(check_player_conditions(database, &player, &rookie.list, false));
    player.mlb_service_days = 12;
    EXPECT_FALSE(check_player_conditions(database, &player, &rookie.list, false));
}

TEST_F(StorylineConditions, StaffFields)
{
    LEAGUE* minor = new LEAGUE();
    minor->league_id = 2;
    minor->parent_league_id = 1;
    database->world->leagues.add(minor);
    const struct {
        int32_t attribute;
        int16_t value;
        void (*give)(COACH*);
    } cases[] = {
        {ATTRIBUTE_COACH_HANDLE_ROOKIES_MIN, 60, [](COACH* c) { c->handle_rookies = 60; }},
        {ATTRIBUTE_COACH_HANDLE_PLAYERS_MAX, 20, [](COACH* c) { c->handle_players = 20; }},
        {ATTRIBUTE_PERSONNEL_IS_FORMER_PLAYER, 1, [](COACH* c) { c->former_player_id = 17; }},
        {ATTRIBUTE_PERSONNEL_LAST_CONTRACT_YEAR, 1, [](COACH* c) { c->contract_years = 1; }},
        {ATTRIBUTE_PERSONNEL_CONTRACT_VALUE_MIN, 900, [](COACH* c) { c->contract_salary = 900; }},
        {ATTRIBUTE_PERSONNEL_IN_MINORS, 1, [](COACH* c) { c->league_id = 2; }},
        {ATTRIBUTE_PERSONNEL_ON_MAJOR_LEAGUE_TEAM, 1, [](COACH* c) { c->league_id = 1; }},
        {ATTRIBUTE_PERSON_AGE_MAX, 40, [](COACH* c) { c->age = 40; }},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(storyline_attribute_name(row.attribute));
        COACH plain;
        plain.age = 60;
        plain.handle_players = 80;
        COACH has;
        has.age = 60;
        has.handle_players = 80;
        row.give(&has);
        CONDITIONS conditions;
        conditions.add(row.attribute, row.value);
        EXPECT_TRUE(check_personnel_conditions(database, &has, &conditions.list, false));
        EXPECT_FALSE(check_personnel_conditions(database, &plain, &conditions.list, false));
    }
}

// Home towns, teams' towns and their states: distances are strict, and
// without both towns the test fails.
TEST_F(StorylineConditions, HomeTownsAndStates)
{
    WORLD* world = database->world;
    auto* nation = new NATION();
    nation->id = 5;
    world->nations.add(nation);
    auto* state = new STATE();
    state->id = 8;
    world->states.add(state);
    const double latitudes[] = {40.0, 40.5};
    for (int i = 0; i < 2; ++i) {
        auto* city = new CITY();
        city->id = i + 1;
        city->latitude = latitudes[i];
        city->longitude = -75.0;
        city->nation = nation;
        city->state = i == 1 ? state : nullptr;
        world->cities.add(city);
        nation->cities.add(city);
    }
    auto* club = new TEAM();
    club->nation_id = 5;
    club->city_id = 2;
    club->league_id = 1;
    database->teams.add(club);
    club->team_id = database->teams.count;
    player.nation_id = 5;
    player.team_id = club->team_id;
    const int32_t miles = CITY::get_distance(world->get_city(5, 1), world->get_city(5, 2));
    ASSERT_GT(miles, 10);
    ASSERT_LT(miles, 100);
    player.city_of_birth_id = 1;
    EXPECT_TRUE(player_passes(ATTRIBUTE_PERSON_HOMETOWN_DISTANCE_FROM_TEAM_MAX, int16_t(miles + 1)));
    EXPECT_FALSE(player_passes(ATTRIBUTE_PERSON_HOMETOWN_DISTANCE_FROM_TEAM_MAX, int16_t(miles)));
    EXPECT_TRUE(player_passes(ATTRIBUTE_PERSON_HOMETOWN_DISTANCE_FROM_TEAM_MIN, int16_t(miles - 1)));
    EXPECT_FALSE(player_passes(ATTRIBUTE_PERSON_HOMETOWN_DISTANCE_FROM_TEAM_MIN, int16_t(miles)));
    EXPECT_FALSE(player_passes(ATTRIBUTE_PERSON_STATE_ID, 8));
    player.city_of_birth_id = 2;
    EXPECT_TRUE(player_passes(ATTRIBUTE_PERSON_STATE_ID, 8));
    player.city_of_birth_id = 0;
    EXPECT_FALSE(player_passes(ATTRIBUTE_PERSON_HOMETOWN_DISTANCE_FROM_TEAM_MAX, 30000));
    CONDITIONS team_state;
    team_state.add(ATTRIBUTE_TEAM_STATE_ID, 8);
    EXPECT_TRUE(check_team_conditions(database, club, &team_state.list));
    club->city_id = 1;
    EXPECT_FALSE(check_team_conditions(database, club, &team_state.list));
}

TEST_F(StorylineConditions, TeamRecordNeedsMoreThanTwentyGames)
{
    CONDITIONS conditions;
    conditions.add(ATTRIBUTE_TEAM_RECORD_MIN, 0);
    team.standing.w = 15;
    team.standing.l = 5;
    EXPECT_FALSE(check_team_conditions(database, &team, &conditions.list));
    team.standing.w = 16;
    EXPECT_TRUE(check_team_conditions(database, &team, &conditions.list));
    CONDITIONS strict;
    strict.add(ATTRIBUTE_TEAM_RECORD_MAX, 761);  // 16-5 is .762
    EXPECT_FALSE(check_team_conditions(database, &team, &strict.list));
    team.standing.streak = -4;
    CONDITIONS streak;
    streak.add(ATTRIBUTE_TEAM_LOSING_STREAK_MIN, 4).add(ATTRIBUTE_TEAM_LOSING_STREAK, 4);
    EXPECT_TRUE(check_team_conditions(database, &team, &streak.list));
    team.league_id = 7;  // a league that does not exist
    EXPECT_FALSE(check_team_conditions(database, &team, &streak.list));
}

TEST_F(StorylineConditions, LeagueDatesAndPhases)
{
    league->allstar_date.set_date(6, 2015, 1);    // 9 days before the world's date
    league->trade_deadline_date.set_date(6, 2015, 15);  // 5 days after
    const struct {
        int32_t attribute;
        int16_t value;
        bool passes;
    } cases[] = {
        {ATTRIBUTE_LEAGUE_DAYS_AFTER_ALLSTAR_GAME_MIN, 9, true},
        {ATTRIBUTE_LEAGUE_DAYS_AFTER_ALLSTAR_GAME_MIN, 10, false},
        {ATTRIBUTE_LEAGUE_DAYS_AFTER_ALLSTAR_GAME_MAX, 9, true},
        {ATTRIBUTE_LEAGUE_DAYS_UNTIL_TRADING_DEADLINE_MAX, 5, true},
        {ATTRIBUTE_LEAGUE_DAYS_UNTIL_TRADING_DEADLINE_MAX, 4, false},
        {ATTRIBUTE_LEAGUE_DAYS_UNTIL_TRADING_DEADLINE_MIN, 5, true},
        {ATTRIBUTE_ONLY_IN_SEASON, 1, true},
        {ATTRIBUTE_ONLY_IN_SEASON, 0, true},
        {ATTRIBUTE_ONLY_IN_SPRING, 1, false},
        {ATTRIBUTE_NOT_IN_SEASON, 1, false},
        {ATTRIBUTE_NOT_IN_OFFSEASON, 1, true},
        {ATTRIBUTE_IS_MINOR_LEAGUE, 1, false},
        {ATTRIBUTE_IS_MINOR_LEAGUE, 0, true},
        {ATTRIBUTE_IS_MINOR_LEAGUE, 7, true},
        {ATTRIBUTE_LEAGUE_YEAR_MIN, 2015, true},
        {ATTRIBUTE_LEAGUE_YEAR_MAX, 2014, false},
        {ATTRIBUTE_WORLD_MONTH, 6, true},
        {ATTRIBUTE_WORLD_DATE_MAX, 11, false},
    };
    for (const auto& row : cases) {
        CONDITIONS conditions;
        conditions.add(row.attribute, row.value);
        EXPECT_EQ(check_league_conditions(database, league, &conditions.list), row.passes)
            << storyline_attribute_name(row.attribute) << " " << row.value;
    }
    // A deadline that has passed fails whatever the bound.
    league->trade_deadline_date.set_date(6, 2015, 2);
    CONDITIONS passed;
    passed.add(ATTRIBUTE_LEAGUE_DAYS_UNTIL_TRADING_DEADLINE_MAX, 100);
    EXPECT_FALSE(check_league_conditions(database, league, &passed.list));
}

// The world's min and max run the other way round, as the storylines are
// written; nation ids pass when they differ.
TEST_F(StorylineConditions, WorldYearMinAndPersonNation)
{
    CONDITIONS conditions;
    conditions.add(ATTRIBUTE_WORLD_YEAR_MIN, 2015);
    for (int year : {2014, 2015, 2016}) {
        database->world->current_date.set_date(6, year, 10);
        EXPECT_EQ(check_league_conditions(database, league, &conditions.list), year <= 2015) << year;
    }
    player.nation_id = 5;
    EXPECT_TRUE(player_passes(ATTRIBUTE_PERSON_NATION_ID, 3));
    EXPECT_FALSE(player_passes(ATTRIBUTE_PERSON_NATION_ID, 5));
    EXPECT_TRUE(player_passes(ATTRIBUTE_PLAYER_NATIONALITY_ID, 5));
}

TEST_F(StorylineConditions, AMainActorOfAFinishedStoryStaysTaken)
{
    auto* story = new ONGOING_STORY();
    story->sources[1].object = &player;
    story->sources[1].type = DATA_OBJECT_PLAYER;
    story->sources[1].main_actor = 1;
    story->finished = 1;
    database->storyline_engine->add_ongoing_story(story);
    CONDITIONS conditions;
    conditions.add(ATTRIBUTE_PLAYER_POSITION, 0);
    EXPECT_TRUE(is_main_actor_of_ongoing_story(database, OBJECT_KIND_PLAYER, &player));
    EXPECT_FALSE(is_main_actor_of_ongoing_story(database, OBJECT_KIND_COACH, &player));
    EXPECT_FALSE(check_player_conditions(database, &player, &conditions.list, true));
    EXPECT_TRUE(check_player_conditions(database, &player, &conditions.list, false));
    // The world's save drops finished stories; only then is he free again.
    database->storyline_engine->delete_ongoing_stories();
    EXPECT_TRUE(check_player_conditions(database, &player, &conditions.list, true));
}

// With the ignore switch on, the storyline's own 79 and 80 and the
// human-manager test of an interactive storyline still hold.
TEST_F(StorylineConditions, TheIgnoreSwitchLeavesTheStorylinesOwnTests)
{
    database->ignore_storyline_conditions = 1;
    storyline_today.set_date(6, 2015, 10);
    CONDITIONS once;
    once.add(ATTRIBUTE_STORYLINE_HAPPENS_ONLY_ONCE, 1).add(ATTRIBUTE_LEAGUE_YEAR, 1900);
    EXPECT_TRUE(check_storyline_conditions(&storyline, &storyline.last_used, &once.list));
    storyline.usage_count = 1;
    EXPECT_FALSE(check_storyline_conditions(&storyline, &storyline.last_used, &once.list));

    CONDITIONS interval;
    interval.add(ATTRIBUTE_MIN_USAGE_INTERVAL_DAYS, 30);
    CALENDAR_DATE used;
    used.set_date(5, 2015, 20);
    EXPECT_FALSE(check_storyline_conditions(&storyline, &used, &interval.list));
    used.set_date(5, 2015, 1);
    EXPECT_TRUE(check_storyline_conditions(&storyline, &used, &interval.list));

    storyline.has_interaction = 1;
    sources[1].object = &team;
    sources[1].type = DATA_OBJECT_TEAM;
    EXPECT_FALSE(check_storyline_conditions(&storyline, &used, &interval.list));
    sources[0].type = DATA_OBJECT_TEAM;
    storyline.has_interaction = 0;
    EXPECT_FALSE(check_storyline_conditions(&storyline, &used, &interval.list));
    database->ignore_storyline_conditions = 0;
}

}  // namespace
