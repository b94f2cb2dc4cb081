/*
 * Checks the storyline condition evaluators against small hand-built players, staff, teams,
 * leagues and storylines. The fixture makes a fresh test database current and puts one league with
 * id 1 in its world, in the regular season of 2015 with the world's date at 10 June. A test then
 * sets fields on a subject, hangs one or more conditions on a list, and asks the matching check
 * function whether the subject passes. Most bounds are tried with two neighbouring values, one
 * that must pass and one that must fail, so that a shifted or reversed comparison shows up. Some
 * tests build on state left by their earlier lines, so the order of statements inside a test
 * matters.
 */
#include "model/text/storyline_conditions.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "model/database/database.h"
#include "model/database/database_test_support.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/player_sub_records.h"
#include "model/player/stat_records.h"
#include "model/season/scheduled_game.h"
#include "model/staff/team_history.h"
#include "model/staff/coach.h"
#include "model/team/team.h"
#include "model/text/ongoing_story.h"
#include "model/text/storyline.h"
#include "model/text/storyline_article.h"
#include "model/text/storyline_engine.h"
#include "model/text/text_engine.h"
#include "model/world/geography.h"
#include "model/world/park.h"
#include "model/world/world.h"
#include "platform/ptrarray.h"

namespace {

// A condition list that owns its conditions.
struct CONDITIONS {
    // Ownership is switched on before anything is added, so the clear in the destructor disposes
    // of the conditions along with the list.
    CONDITIONS() { own_storyline_conditions(&list); }
    ~CONDITIONS() { list.clear(); }
    // Returns the list itself so that conditions can be chained, as in add(a, 1).add(b, 2). A
    // subject must satisfy all the conditions on one list to pass.
    CONDITIONS& add(int32_t attribute, int16_t value)
    {
        add_storyline_condition(&list, attribute, value);
        return *this;
    }
    PTRARRAY list;
};

// The league belongs to the world, so no test deletes it. The team and the player are plain
// members that are not registered in the database; tests that need a lookup by id build their own
// team and add it.
class StorylineConditions : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Taken before the next line, which replaces the global. Swapping the two would save the
        // test database itself, and TearDown would then leave the global pointing at deleted
        // memory.
        saved_current = current_database;
        database = make_current_test_database("Conditions.lg");
        // The arguments run month, year, day: this is 10 June 2015. The day counts in the tests
        // below are measured from it.
        database->world->current_date.set_date(6, 2015, 10);
        league = new LEAGUE();
        league->league_id = 1;
        league->season_year = 2015;
        league->league_state = LEAGUE_STATE_REGULAR_SEASON;
        database->world->leagues.add(league);
        // Team conditions need a league that can be found by this id; with an unknown id they
        // fail, as the team record test shows at its end.
        team.league_id = 1;
        player.nation_id = 5;
        player.position = 3;
        // The storyline points at the fixture's array instead of holding a copy, so a test can
        // change sources[0] or sources[1] directly and the storyline sees it. The slots are
        // cleared first and then slot 0 is given the league.
        storyline.sources = sources;
        clear_data_sources(sources);
        sources[0].object = league;
        sources[0].type = DATA_OBJECT_LEAGUE;
    }
    void TearDown() override
    {
        // The engine is reached through the database, so its stories have to go before the
        // database is deleted.
        database->storyline_engine->delete_ongoing_stories();
        delete database;
        // Put back only after the delete, so that code run while the database is being destroyed
        // still finds it as the current one.
        current_database = saved_current;
    }
    // Asks a single condition of the fixture's player. The final false leaves out the test for
    // being a main actor of an ongoing story, so the answer depends on the player's state and the
    // condition alone.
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
    // An id of 0 means the name is refused, either because it is unknown or because the family may
    // not carry it. Case and surrounding blanks do not matter, as the second row shows. The same
    // name can be good for one family and refused for another: person_age_min gives 18 for an
    // owner and 0 for a team. Both spellings of the money attribute lead to 74.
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
    // Walks the ids in the other direction, from id to name and back to id, so that a name which
    // leads to a different id is caught even if it has no row above.
    int named = 0;
    for (int32_t id = 1; id <= STORYLINE_ATTRIBUTE_LAST; ++id) {
        const char* name = storyline_attribute_name(id);
        // Ids without a name are gaps in the numbering and are skipped here; the four known ones
        // are checked by themselves at the end.
        if (!name)
            continue;
        ++named;
        // Articles may carry all the named attributes except 79, which belongs to the storyline as
        // a whole, so that one must come back as 0.
        EXPECT_EQ(storyline_attribute_from_name(name, FAMILY_ARTICLE), id == 79 ? 0 : id) << name;
    }
    // Naming a further attribute or dropping one changes this count, so it has to be kept in step
    // with the vocabulary.
    EXPECT_EQ(named, 191);
    for (int32_t id : {89, 90, 131, 133})
        EXPECT_EQ(storyline_attribute_name(id), nullptr);
}

TEST_F(StorylineConditions, TheCommonRules)
{
    // With no list, or an empty one, there is nothing to fail: even an injured player passes, and
    // even with the main actor test switched on.
    CONDITIONS none;
    player.injury_is_injured = 1;
    EXPECT_TRUE(check_player_conditions(database, &player, &none.list, true));
    EXPECT_TRUE(check_player_conditions(database, &player, nullptr, true));
    // Any condition at all turns the injured player away, whatever it asks.
    EXPECT_FALSE(player_passes(ATTRIBUTE_PLAYER_POSITION, 0));
    // Asking for an injured player does not help, since the injury turns him away before the
    // condition's own answer can count. A value of 1 for this attribute therefore has no player
    // who passes it while conditions are in force.
    EXPECT_FALSE(player_passes(ATTRIBUTE_PLAYER_IS_INJURED, 1));
    player.injury_is_injured = 0;
    // A suspension with games left works like an injury: position 0, which accepts any position,
    // still fails.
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
    // The league's season is 2015, so a demand for 1900 cannot be met. A missing subject fails as
    // soon as there is a condition to judge, and the real league fails on the year.
    CONDITIONS some;
    some.add(ATTRIBUTE_LEAGUE_YEAR, 1900);
    EXPECT_FALSE(check_player_conditions(database, nullptr, &some.list, false));
    EXPECT_FALSE(check_team_conditions(database, nullptr, &some.list));
    EXPECT_FALSE(check_league_conditions(database, nullptr, &some.list));
    EXPECT_FALSE(check_league_conditions(database, league, &some.list));
    // With the switch on, the same list that has just failed passes, and the injury no longer
    // turns the player away either.
    database->ignore_storyline_conditions = 1;
    EXPECT_TRUE(check_league_conditions(database, league, &some.list));
    player.injury_is_injured = 1;
    EXPECT_TRUE(check_player_conditions(database, &player, &some.list, false));
    database->ignore_storyline_conditions = 0;
}

TEST_F(StorylineConditions, PlayerPosition)
{
    // The role matters only to a player at position 1. Asked for 11 he passes because his role is
    // 11, and asked for 12 he fails, while a player at position 3 with the same role 11 fails. The
    // value 14 accepts position 3 but not position 1. The values 0, 99 and -4 put no limit on the
    // position, and 3 or 10 must match it exactly.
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
    // Some rows rest on how a field is coded. A trade_status of 2 is the trade block and 1 the
    // untouchable list, and throws is 2 for a left-hander. A player is on the major-league team
    // when his team and organization are the same, and in the minors when they differ. The current
    // contract year counts from 0, so year 2 of 3 is the last, and year 1 of 4 leaves 4 - 1 - 1 =
    // 2 more.
    const struct {
        int32_t attribute;
        int16_t value;
        // Changes just the fields that the row is about, so that the difference between the two
        // players below comes from that one trait.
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
        {ATTRIBUTE_PLAYER_LOCAL_POPULARITY_MIN, 4, [](PLAYER* p) { p->local_pop = 4; }},
        {ATTRIBUTE_PLAYER_NATIONAL_POPULARITY_MIN, 6, [](PLAYER* p) { p->national_pop = 6; }},
        {ATTRIBUTE_PLAYER_ATTENDED_COLLEGE, 1, [](PLAYER* p) { p->college = 1; }},
        {ATTRIBUTE_PLAYER_IS_DFA, 1, [](PLAYER* p) { p->designated_for_assignment = 1; }},
        {ATTRIBUTE_PLAYER_IS_HIDDEN_TALENT, 1, [](PLAYER* p) { p->hidden = 1; }},
        {ATTRIBUTE_PLAYER_IS_LEFTHANDED, 1, [](PLAYER* p) { p->throws = 2; }},
        {ATTRIBUTE_PLAYER_LAST_CONTRACT_YEAR, 1, [](PLAYER* p) { p->contract.years = 3, p->contract.current_year = 2; }},
        // Two seasons after this one.
        {ATTRIBUTE_PLAYER_CONTRACT_LEFT_MIN, 2, [](PLAYER* p) { p->contract.years = 4, p->contract.current_year = 1; }},
        {ATTRIBUTE_PLAYER_CONTRACT_VALUE_MIN, 900, [](PLAYER* p) { p->contract.years = 1, p->contract.salary[0] = 900; }},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(storyline_attribute_name(row.attribute));
        // Work ethic and loyalty are raised to 5 for the rows that set a maximum, 1 and 2. The
        // plain player has to lie above those bounds to fail; both players start out equal and the
        // row then lowers the one.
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
    // The tier is read from the player instead of being written down, so the test holds whatever
    // tier a new player gets. Both bounds include the tier itself, and one step beyond it fails.
    const int16_t tier = int16_t(player.get_ability_tier());
    EXPECT_TRUE(player_passes(ATTRIBUTE_PLAYER_QUALITY_MIN, tier));
    EXPECT_FALSE(player_passes(ATTRIBUTE_PLAYER_QUALITY_MIN, int16_t(tier + 1)));
    EXPECT_TRUE(player_passes(ATTRIBUTE_PLAYER_QUALITY_MAX, tier));
    EXPECT_FALSE(player_passes(ATTRIBUTE_PLAYER_QUALITY_MAX, int16_t(tier - 1)));
    // Not on a team: on no roster.
    EXPECT_TRUE(player_passes(ATTRIBUTE_PLAYER_ON_ACTIVE, 0));
    // The other side of the line above: he is on no roster, so asking for 0 passes and asking for
    // 1 fails.
    EXPECT_FALSE(player_passes(ATTRIBUTE_PLAYER_ON_SECONDARY, 1));
    // No major-league service at all, for a maximum below 1.
    CONDITIONS rookie;
    rookie.add(ATTRIBUTE_PLAYER_MLB_SERVICE_MAX, 0);
    EXPECT_TRUE(check_player_conditions(database, &player, &rookie.list, false));
    // Zero full years are not enough for a maximum of 0: the 12 days already count as service and
    // turn him away.
    player.mlb_service_days = 12;
    EXPECT_FALSE(check_player_conditions(database, &player, &rookie.list, false));
}

// The lower bounds the table above cannot show with a plain player.
TEST_F(StorylineConditions, PlayerMaximaAndContractEdges)
{
    player.local_pop = 3;
    EXPECT_TRUE(player_passes(ATTRIBUTE_PLAYER_LOCAL_POPULARITY_MAX, 3));
    EXPECT_FALSE(player_passes(ATTRIBUTE_PLAYER_LOCAL_POPULARITY_MAX, 2));
    // He is in the first year of the contract, so the salary judged is the one at index 0. The
    // maximum is inclusive: 700 passes and 699 fails.
    player.contract.years = 2;
    player.contract.salary[0] = 700;
    EXPECT_TRUE(player_passes(ATTRIBUTE_PLAYER_CONTRACT_VALUE_MAX, 700));
    EXPECT_FALSE(player_passes(ATTRIBUTE_PLAYER_CONTRACT_VALUE_MAX, 699));
    // The last year of a minor-league contract is no last contract year;
    // a left-handed batter who throws right is no left-hander.
    player.contract.current_year = 1;
    EXPECT_TRUE(player_passes(ATTRIBUTE_PLAYER_LAST_CONTRACT_YEAR, 1));
    // A new contract counts as a major-league one, so clearing this flag is the only thing that
    // changes between the two checks of the last contract year.
    player.contract.is_major = 0;
    EXPECT_FALSE(player_passes(ATTRIBUTE_PLAYER_LAST_CONTRACT_YEAR, 1));
    EXPECT_TRUE(player_passes(ATTRIBUTE_PLAYER_CONTRACT_VALUE_MAX, 0));  // no major-league salary
    player.bats = 2;
    player.throws = 1;
    EXPECT_TRUE(player_passes(ATTRIBUTE_PLAYER_IS_LEFTHANDED, 0));
}

// Career counts near a milestone: only the windows just below each mark
// pass, never the mark itself or the first window below the first mark.
TEST_F(StorylineConditions, MilestoneWindows)
{
    // A window starts at the mark less its width, so hits pass from 1993 to 1999 for the mark of
    // 2000. The marks also come to an end: 4999 hits pass but 5995 do not, 999 home runs pass but
    // 1099 do not, and 1299 steals pass but 1399 do not. The strikeout rows have edges of their
    // own: 990 and 5999 pass, 1985 does not.
    const struct {
        int32_t attribute;
        int32_t count;
        bool near;
    } cases[] = {
        {ATTRIBUTE_PLAYER_WITHIN_7_OF_EVERY_1000TH_HIT_STARTING_AT_2000, 1992, false},
        {ATTRIBUTE_PLAYER_WITHIN_7_OF_EVERY_1000TH_HIT_STARTING_AT_2000, 1993, true},
        {ATTRIBUTE_PLAYER_WITHIN_7_OF_EVERY_1000TH_HIT_STARTING_AT_2000, 2000, false},
        {ATTRIBUTE_PLAYER_WITHIN_7_OF_EVERY_1000TH_HIT_STARTING_AT_2000, 999, false},
        {ATTRIBUTE_PLAYER_WITHIN_7_OF_EVERY_1000TH_HIT_STARTING_AT_2000, 4999, true},
        {ATTRIBUTE_PLAYER_WITHIN_7_OF_EVERY_1000TH_HIT_STARTING_AT_2000, 5995, false},
        {ATTRIBUTE_PLAYER_WITHIN_5_OF_EVERY_100TH_HR_STARTING_AT_300, 199, false},
        {ATTRIBUTE_PLAYER_WITHIN_5_OF_EVERY_100TH_HR_STARTING_AT_300, 295, true},
        {ATTRIBUTE_PLAYER_WITHIN_5_OF_EVERY_100TH_HR_STARTING_AT_300, 294, false},
        {ATTRIBUTE_PLAYER_WITHIN_5_OF_EVERY_100TH_HR_STARTING_AT_300, 999, true},
        {ATTRIBUTE_PLAYER_WITHIN_5_OF_EVERY_100TH_HR_STARTING_AT_300, 1099, false},
        {ATTRIBUTE_PLAYER_WITHIN_10_OF_EVERY_1000TH_RBI_STARTING_AT_1000, 990, true},
        {ATTRIBUTE_PLAYER_WITHIN_10_OF_EVERY_1000TH_RBI_STARTING_AT_1000, 989, false},
        {ATTRIBUTE_PLAYER_WITHIN_10_OF_EVERY_1000TH_RBI_STARTING_AT_1000, 5990, false},
        {ATTRIBUTE_PLAYER_WITHIN_5_OF_EVERY_100TH_SB_STARTING_AT_500, 499, true},
        {ATTRIBUTE_PLAYER_WITHIN_5_OF_EVERY_100TH_SB_STARTING_AT_500, 399, false},
        {ATTRIBUTE_PLAYER_WITHIN_5_OF_EVERY_100TH_SB_STARTING_AT_500, 1299, true},
        {ATTRIBUTE_PLAYER_WITHIN_5_OF_EVERY_100TH_SB_STARTING_AT_500, 1399, false},
        {ATTRIBUTE_PLAYER_WITHIN_15_OF_EVERY_1000TH_K_STARTING_AT_2000, 990, true},
        {ATTRIBUTE_PLAYER_WITHIN_15_OF_EVERY_1000TH_K_STARTING_AT_2000, 5999, true},
        {ATTRIBUTE_PLAYER_WITHIN_15_OF_EVERY_1000TH_K_STARTING_AT_2000, 1985, false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << storyline_attribute_name(row.attribute) << " " << row.count);
        PLAYER veteran;
        veteran.league_id = 1;
        // Spread over seasons, as no season line holds a whole career; a
        // line of another league is no part of it.
        for (int32_t left = row.count, year = 2000; left > 0; ++year) {
            // For 1993 this makes thirteen lines of 150 and a last one of 43. The part must stay
            // at or below 255, because the home runs of a line are stored in eight bits.
            const int32_t part = std::min<int32_t>(left, 150);
            left -= part;
            // Strikeouts are counted from the pitching lines, the other four milestones from the
            // batting lines. The batting line gets the same part as hits, runs batted in, steals
            // and home runs, so one branch serves all four.
            if (row.attribute == ATTRIBUTE_PLAYER_WITHIN_15_OF_EVERY_1000TH_K_STARTING_AT_2000) {
                auto* line = new BASIC_PITCHING_STATS();
                line->league_id = 1, line->year = int16_t(year), line->split_id = 1, line->level_id = 1;
                line->k = int16_t(part);
                veteran.pitching_lines.add(line);
            } else {
                auto* line = new BASIC_BATTING_STATS();
                line->league_id = 1, line->year = int16_t(year), line->split_id = 1, line->level_id = 1;
                line->ab = 600;
                line->h = int16_t(part), line->rbi = int16_t(part), line->sb = int16_t(part);
                line->hr = uint8_t(part);
                veteran.batting_lines.add(line);
            }
        }
        // These seven would show up if they were counted: 1992 hits would become 1999 and pass,
        // and 1993 would become 2000 and fail.
        auto* elsewhere = new BASIC_BATTING_STATS();
        elsewhere->league_id = 2, elsewhere->year = 1999, elsewhere->split_id = 1;
        elsewhere->h = elsewhere->rbi = elsewhere->sb = 7;
        elsewhere->hr = 7;
        veteran.batting_lines.add(elsewhere);
        // The same career is asked with 1 and with 0, and the answers must be opposite. An
        // evaluator that ignored the condition's value would fail one of the two.
        CONDITIONS near, far;
        near.add(row.attribute, 1);
        far.add(row.attribute, 0);
        EXPECT_EQ(check_player_conditions(database, &veteran, &near.list, false), row.near);
        EXPECT_EQ(check_player_conditions(database, &veteran, &far.list, false), !row.near);
    }
}

TEST_F(StorylineConditions, CareerAndSeasonLines)
{
    player.league_id = 1;
    // Adds one season in league 1, the player's own league, so that it counts towards his career.
    // Calls add up: a later call changes the career totals of all checks after it.
    auto batting = [&](int16_t year, int16_t ab, int16_t h) {
        auto* line = new BASIC_BATTING_STATS();
        line->league_id = 1, line->year = year, line->split_id = 1, line->level_id = 1;
        line->ab = ab, line->h = h;
        player.batting_lines.add(line);
    };
    batting(2013, 250, 70);
    batting(2014, 350, 110);  // a .300 career of 600 at-bats
    auto* pitching = new BASIC_PITCHING_STATS();
    pitching->league_id = 1, pitching->year = 2014, pitching->split_id = 1, pitching->level_id = 1;
    // Earned runs per nine innings: 31 * 9 / 90 = 3.10. The conditions hold whole numbers, so this
    // is compared as 310, and a batting average of .300 as 300.
    pitching->ip = 90, pitching->er = 31;  // 3.10
    player.pitching_lines.add(pitching);
    // The two values of a row are neighbours, which shows that the bound itself is included: 600
    // career at-bats pass a minimum of 600 and fail one of 601.
    const struct {
        int32_t attribute;
        int16_t passes;
        int16_t fails;
    } cases[] = {
        {ATTRIBUTE_PLAYER_CAREER_BATTING_AVG_MIN, 300, 301},
        {ATTRIBUTE_PLAYER_CAREER_BATTING_AVG_MAX, 300, 299},
        {ATTRIBUTE_PLAYER_CAREER_AB_MIN, 600, 601},
        {ATTRIBUTE_PLAYER_CAREER_AB_MAX, 600, 599},
        {ATTRIBUTE_PLAYER_CAREER_ERA_MIN, 310, 311},
        {ATTRIBUTE_PLAYER_CAREER_ERA_MAX, 310, 309},
        {ATTRIBUTE_PLAYER_CAREER_IP_MIN, 90, 91},
        // Nothing yet in the league's season of 2015: last season speaks.
        {ATTRIBUTE_PLAYER_AB_MIN, 350, 351},
        {ATTRIBUTE_PLAYER_IP_MAX, 90, 89},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(storyline_attribute_name(row.attribute));
        EXPECT_TRUE(player_passes(row.attribute, row.passes));
        EXPECT_FALSE(player_passes(row.attribute, row.fails));
    }
    // As soon as there is a line for 2015, the season attributes read it and no longer the one of
    // 2014, so the at-bats drop from 350 to 20. The career goes on adding: 600 + 20 = 620.
    batting(2015, 20, 5);
    EXPECT_TRUE(player_passes(ATTRIBUTE_PLAYER_AB_MAX, 20));
    EXPECT_FALSE(player_passes(ATTRIBUTE_PLAYER_AB_MIN, 21));
    EXPECT_TRUE(player_passes(ATTRIBUTE_PLAYER_CAREER_AB_MIN, 620));
}

TEST_F(StorylineConditions, PlayerLeagueQuestions)
{
    // The same nation as the player's, so he starts out as no foreigner; changing his nation to 7
    // below makes him one.
    league->nation_id = 5;
    league->rules_fa_minimum_years = 6;
    player.league_id = 1;
    // Foreign by his governing league's nation; without a league his last
    // one answers; without either the test fails.
    EXPECT_TRUE(player_passes(ATTRIBUTE_PLAYER_FOREIGN, 0));
    player.nation_id = 7;
    EXPECT_TRUE(player_passes(ATTRIBUTE_PLAYER_FOREIGN, 1));
    player.league_id = 0;
    player.last_league_id = 1;
    EXPECT_TRUE(player_passes(ATTRIBUTE_PLAYER_FOREIGN, 1));
    player.last_league_id = 0;
    EXPECT_FALSE(player_passes(ATTRIBUTE_PLAYER_FOREIGN, 1));
    // Asking for 0 fails as well as asking for 1. Without a league there is nothing to compare
    // with, and that is not the same as not being foreign.
    EXPECT_FALSE(player_passes(ATTRIBUTE_PLAYER_FOREIGN, 0));
    EXPECT_FALSE(player_passes(ATTRIBUTE_PLAYER_IS_UPCOMING_FA, 0));

    // Upcoming free agent: last major-league year, no extension, enough
    // service under the league's rules.
    player.league_id = 1;
    // The service equals the six years set in the rules above, and year index 2 of 3 is the last
    // year, so the requirements are just met.
    player.mlb_service_years = 6;
    player.contract.years = 3;
    player.contract.current_year = 2;
    EXPECT_TRUE(player_passes(ATTRIBUTE_PLAYER_IS_UPCOMING_FA, 1));
    player.contract_extension.years = 2;
    EXPECT_FALSE(player_passes(ATTRIBUTE_PLAYER_IS_UPCOMING_FA, 1));
    // The extension is taken away again so that the five years of service, one short of six, are
    // the only reason left for him not to be an upcoming free agent.
    player.contract_extension.years = 0;
    player.mlb_service_years = 5;
    EXPECT_TRUE(player_passes(ATTRIBUTE_PLAYER_IS_UPCOMING_FA, 0));

    // All-Star selections count only in the main league.
    auto* other = new PLAYER_AWARD();
    other->league_id = 2, other->award_id = 9;
    player.awards.add(other);
    EXPECT_TRUE(player_passes(ATTRIBUTE_PLAYER_IS_ALLSTAR, 0));
    auto* selection = new PLAYER_AWARD();
    selection->league_id = 1, selection->award_id = 9;
    player.awards.add(selection);
    EXPECT_TRUE(player_passes(ATTRIBUTE_PLAYER_IS_ALLSTAR, 1));

    // No lines this world year: a season performance of nothing.
    EXPECT_TRUE(player_passes(ATTRIBUTE_PLAYER_SEASON_PERFORMANCE_MAX, 0));
    // Asked before the college lines below are added, since one of them is for 2015 and would end
    // the season without any lines.
    EXPECT_FALSE(player_passes(ATTRIBUTE_PLAYER_SEASON_PERFORMANCE_MIN, 1));

    // The college year: his college seasons, in a college league only.
    for (int16_t year : {2014, 2015}) {
        auto* line = new BASIC_BATTING_STATS();
        // Level 9 marks a season as a college one. Two such seasons put him in his second college
        // year, and the value must match exactly: 1 fails.
        line->league_id = 1, line->year = year, line->split_id = 1, line->level_id = 9;
        player.batting_lines.add(line);
    }
    EXPECT_FALSE(player_passes(ATTRIBUTE_PLAYER_YEAR_IN_COLLEGE, 2));
    // The player's two college seasons are already there; the failed check above and the passed
    // one below differ only in the level of the league.
    league->league_level = 9;
    EXPECT_TRUE(player_passes(ATTRIBUTE_PLAYER_YEAR_IN_COLLEGE, 2));
    EXPECT_FALSE(player_passes(ATTRIBUTE_PLAYER_YEAR_IN_COLLEGE, 1));

}

TEST_F(StorylineConditions, StaffFields)
{
    // A league with a parent is a minor league. It is needed to tell the two rows apart that place
    // a coach in league 2, in the minors, and in league 1, on a major-league team.
    LEAGUE* minor = new LEAGUE();
    minor->league_id = 2;
    minor->parent_league_id = 1;
    database->world->leagues.add(minor);
    // The fiscal attributes read owner_value_1 and patience reads owner_value_2. The row for the
    // fiscal maximum also sets the second value to 9, so reading the wrong field would make it
    // fail.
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
        {ATTRIBUTE_OWNER_PATIENCE_MIN, 4, [](COACH* c) { c->owner_value_2 = 4; }},
        {ATTRIBUTE_OWNER_FISCAL_MIN, 5, [](COACH* c) { c->owner_value_1 = 5; }},
        {ATTRIBUTE_OWNER_FISCAL_MAX, 2, [](COACH* c) { c->owner_value_1 = 2, c->owner_value_2 = 9; }},
        // Quality is what his job asks of him: a pitching coach's pitching.
        {ATTRIBUTE_PERSONNEL_QUALITY_MIN, 70,
         [](COACH* c) { c->occupation = STAFF_JOB_PITCHING_COACH, c->pitching_coach_value = 70; }},
        {ATTRIBUTE_PERSONNEL_QUALITY_MAX, 30,
         [](COACH* c) { c->occupation = STAFF_JOB_TRAINER, c->doctor_value = 30; }},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(storyline_attribute_name(row.attribute));
        // The plain coach is chosen to fail all rows. His age of 60 and his 80 for players lie
        // above the maxima of 40 and 20. His fiscal value of 3 lies between the maximum of 2 and
        // the minimum of 5, and his 50 as a trainer lies between the quality bounds of 30 and 70.
        COACH plain;
        plain.age = 60;
        plain.handle_players = 80;
        plain.owner_value_1 = 3;
        plain.doctor_value = 50;
        plain.occupation = STAFF_JOB_TRAINER;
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
    // Half a degree of latitude on the same meridian, which is roughly 35 miles.
    const double latitudes[] = {40.0, 40.5};
    for (int i = 0; i < 2; ++i) {
        auto* city = new CITY();
        // Ids start at 1, because a birth city of 0 is used below for a player whose home town is
        // not known.
        city->id = i + 1;
        city->latitude = latitudes[i];
        city->longitude = -75.0;
        city->nation = nation;
        // Only the second city lies in a state, so the first can stand for a town that has none.
        city->state = i == 1 ? state : nullptr;
        world->cities.add(city);
        nation->cities.add(city);
    }
    auto* club = new TEAM();
    club->nation_id = 5;
    club->city_id = 2;
    club->league_id = 1;
    database->teams.add(club);
    // A team's id is its place in the database's list counted from 1, so it can be read off the
    // count only after the team has been added.
    club->team_id = database->teams.count;
    player.nation_id = 5;
    player.team_id = club->team_id;
    // Taken from the same function that measures the cities, so the strict bounds can be tried to
    // the mile without writing down a distance. The two asserts make sure the result is a
    // plausible one before it is used as a bound.
    const int32_t miles = CITY::get_distance(world->get_city(5, 1), world->get_city(5, 2));
    ASSERT_GT(miles, 10);
    ASSERT_LT(miles, 100);
    player.city_of_birth_id = 1;
    EXPECT_TRUE(player_passes(ATTRIBUTE_PERSON_HOMETOWN_DISTANCE_FROM_TEAM_MAX, int16_t(miles + 1)));
    EXPECT_FALSE(player_passes(ATTRIBUTE_PERSON_HOMETOWN_DISTANCE_FROM_TEAM_MAX, int16_t(miles)));
    EXPECT_TRUE(player_passes(ATTRIBUTE_PERSON_HOMETOWN_DISTANCE_FROM_TEAM_MIN, int16_t(miles - 1)));
    // The exact distance fails as a minimum and also as a maximum, since both comparisons are
    // strict.
    EXPECT_FALSE(player_passes(ATTRIBUTE_PERSON_HOMETOWN_DISTANCE_FROM_TEAM_MIN, int16_t(miles)));
    EXPECT_FALSE(player_passes(ATTRIBUTE_PERSON_STATE_ID, 8));
    player.city_of_birth_id = 2;
    EXPECT_TRUE(player_passes(ATTRIBUTE_PERSON_STATE_ID, 8));
    // With the home town unknown even a maximum of 30000 miles fails, although the real distance
    // would be far below it.
    player.city_of_birth_id = 0;
    EXPECT_FALSE(player_passes(ATTRIBUTE_PERSON_HOMETOWN_DISTANCE_FROM_TEAM_MAX, 30000));
    CONDITIONS team_state;
    team_state.add(ATTRIBUTE_TEAM_STATE_ID, 8);
    EXPECT_TRUE(check_team_conditions(database, club, &team_state.list));
    // The team's state is looked up through its city each time, so moving the team to the town
    // without a state is enough to make it fail.
    club->city_id = 1;
    EXPECT_FALSE(check_team_conditions(database, club, &team_state.list));
}

TEST_F(StorylineConditions, TeamRecordNeedsMoreThanTwentyGames)
{
    CONDITIONS conditions;
    // A minimum of 0 would be met by any record, so only the number of games can make this fail:
    // 15-5 is 20 games and not enough, 16-5 is 21.
    conditions.add(ATTRIBUTE_TEAM_RECORD_MIN, 0);
    team.standing.w = 15;
    team.standing.l = 5;
    EXPECT_FALSE(check_team_conditions(database, &team, &conditions.list));
    team.standing.w = 16;
    EXPECT_TRUE(check_team_conditions(database, &team, &conditions.list));
    CONDITIONS strict;
    // 16 / 21 is .7619, which is rounded to 762 before it is compared. Cut off instead of rounded
    // it would be 761 and pass.
    strict.add(ATTRIBUTE_TEAM_RECORD_MAX, 761);  // 16-5 is .762
    EXPECT_FALSE(check_team_conditions(database, &team, &strict.list));
    // A losing streak is a negative number in the standings, and the conditions ask for its
    // length: -4 meets both the minimum of 4 and the exact 4 on the same list.
    team.standing.streak = -4;
    CONDITIONS streak;
    streak.add(ATTRIBUTE_TEAM_LOSING_STREAK_MIN, 4).add(ATTRIBUTE_TEAM_LOSING_STREAK, 4);
    EXPECT_TRUE(check_team_conditions(database, &team, &streak.list));
    // The streak is unchanged and has just passed; only the league lookup now fails, and with it
    // the whole list.
    team.league_id = 7;  // a league that does not exist
    EXPECT_FALSE(check_team_conditions(database, &team, &streak.list));
}

// The team's last games, played in the world's schedule, and its standings
// and history.
TEST_F(StorylineConditions, TeamGamesAndHistory)
{
    auto* club = new TEAM();
    club->league_id = 1;
    database->teams.add(club);
    club->team_id = database->teams.count;
    auto* park = new PARK();
    // The attendance tests are a share of this capacity: 30,000 of 40,000 is 75 percent.
    park->capacity = 40000;
    database->parks.add(park);
    // Like a team's id, a park's id is its place in the list counted from 1.
    club->park_id = database->parks.count;
    const auto team_passes = [&](int32_t attribute, int16_t value) {
        CONDITIONS conditions;
        conditions.add(attribute, value);
        return check_team_conditions(database, club, &conditions.list);
    };
    // Nothing played yet: every last-game and recent-form test fails.
    for (int32_t attribute : {ATTRIBUTE_TEAM_LAST_GAME_WON, ATTRIBUTE_TEAM_LAST_GAME_AT_HOME,
                              ATTRIBUTE_TEAM_DAYS_SINCE_LAST_GAME, ATTRIBUTE_TEAM_LAST_5_GAMES_WINNING_PCT_MAX,
                              ATTRIBUTE_TEAM_LAST_GAME_ATTENDANCE_PCT_MIN}) {
        SCOPED_TRACE(storyline_attribute_name(attribute));
        // Neither 0 nor 1 passes, so having played no game is not mistaken for having lost the
        // last one or having played it away.
        EXPECT_FALSE(team_passes(attribute, 0));
        EXPECT_FALSE(team_passes(attribute, 1));
    }
    // Six games up to 8 June: won, lost, won, won, lost, then won at home
    // before 30,000.
    const bool won[] = {true, false, true, true, false, true};
    for (int day = 3; day <= 8; ++day) {
        auto* game = new SCHEDULED_GAME();
        game->league_id = 1;
        game->played = 1;
        game->day = uint8_t(day), game->month = 6, game->year = 2015;
        const bool home = day == 8;
        // The opponent is just an id that the team does not have; no such team is added to the
        // database.
        game->home_team = home ? club->team_id : 99;
        game->away_team = home ? 99 : club->team_id;
        // Runs are stored with the away team at 0 and the home team at 1. The opponent always
        // scores 3, so 5 is a win and 2 a loss.
        const int us = home ? 1 : 0;
        game->runs[us] = won[day - 3] ? 5 : 2;
        game->runs[1 - us] = 3;
        game->attendance = 30000;
        database->world->scheduled_games.add(game);
    }
    // The last five games, from 4 to 8 June, are three wins and two losses, or 600. The spans of
    // ten and twenty games take what there is: 4 of 6, rounded to 667. The history has its last
    // playoff season in 2012, so two years are missed, and three years pass without a
    // championship.
    const struct {
        int32_t attribute;
        int16_t passes;
        int16_t fails;
    } cases[] = {
        {ATTRIBUTE_TEAM_DAYS_SINCE_LAST_GAME, 2, 1},  // the world's date is 10 June
        {ATTRIBUTE_TEAM_LAST_GAME_AT_HOME, 1, 0},
        {ATTRIBUTE_TEAM_LAST_GAME_WON, 1, 0},
        {ATTRIBUTE_TEAM_LAST_GAME_ATTENDANCE_PCT_MIN, 75, 76},
        {ATTRIBUTE_TEAM_LAST_GAME_ATTENDANCE_PCT_MAX, 75, 74},
        {ATTRIBUTE_TEAM_LAST_5_GAMES_WINNING_PCT_MIN, 600, 601},  // 3 of the last 5
        {ATTRIBUTE_TEAM_LAST_10_GAMES_WINNING_PCT_MAX, 667, 666},  // 4 of 6
        {ATTRIBUTE_TEAM_LAST_20_GAMES_WINNING_PCT_MIN, 667, 668},
        {ATTRIBUTE_TEAM_GAMES_OUT_OF_PLAYOFFS_MIN, 4, 5},
        {ATTRIBUTE_TEAM_GAMES_OUT_OF_PLAYOFFS_MAX, 4, 3},
        {ATTRIBUTE_TEAM_BATTING_AVG_MIN, 266, 267},
        {ATTRIBUTE_TEAM_ERA_MAX, 346, 345},
        {ATTRIBUTE_TEAM_MISSED_PLAYOFFS_YEARS_MIN, 2, 3},
        {ATTRIBUTE_TEAM_MISSED_PLAYOFFS_YEARS_MAX, 2, 1},
        {ATTRIBUTE_TEAM_NO_CHAMPIONSHIPS_YEARS_MIN, 3, 4},  // never: the whole history
        // Made the playoffs last season? Not since 2012.
        {ATTRIBUTE_TEAM_IN_PLAYOFFS, 0, 1},
    };
    club->race_games_behind = 4;
    // Both figures are rounded to the scale of the conditions: .2655 becomes 266 and 3.456 becomes
    // 346.
    club->season_stats.batting.avg = 0.2655;
    club->season_stats.pitching.era = 3.456;
    for (int year = 2012; year <= 2014; ++year) {
        auto* entry = new TEAM_HISTORY();
        entry->year = year;
        entry->made_playoffs = year == 2012;
        club->history.add(entry);
    }
    for (const auto& row : cases) {
        SCOPED_TRACE(storyline_attribute_name(row.attribute));
        EXPECT_TRUE(team_passes(row.attribute, row.passes));
        EXPECT_FALSE(team_passes(row.attribute, row.fails));
    }
    // Last season in the playoffs counts until this season's begin: then
    // only this season's field does.
    static_cast<TEAM_HISTORY*>(club->history.get(2))->made_playoffs = 1;
    EXPECT_TRUE(team_passes(ATTRIBUTE_TEAM_IN_PLAYOFFS, 1));
    // Only the phase of the league changes here. The history still says yes for 2014, but it is no
    // longer asked, and the team's own field for this season is not set.
    league->league_state = LEAGUE_STATE_PLAYOFFS;
    EXPECT_FALSE(team_passes(ATTRIBUTE_TEAM_IN_PLAYOFFS, 1));
    // A team not listed in its league's divisions has no rank.
    EXPECT_FALSE(team_passes(ATTRIBUTE_TEAM_RANK_RUNS_SCORED_LAST_SEASON_MAX, 30));
    // The loosest bounds, a maximum of 30 and a minimum of 0, still fail, since there is no rank
    // to compare them with.
    EXPECT_FALSE(team_passes(ATTRIBUTE_TEAM_RANK_RUNS_ALLOWED_LAST_SEASON_MIN, 0));
    // A road game last: no attendance of its own to judge.
    static_cast<SCHEDULED_GAME*>(database->world->scheduled_games.get(5))->home_team = 99;
    // Index 5 is the game of 8 June. Only the teams change sides and the runs stay where they are,
    // so the 5-3 home win turns into a 3-5 loss on the road.
    static_cast<SCHEDULED_GAME*>(database->world->scheduled_games.get(5))->away_team = club->team_id;
    EXPECT_FALSE(team_passes(ATTRIBUTE_TEAM_LAST_GAME_ATTENDANCE_PCT_MAX, 100));
    // The staff hear of the team's last game.
    COACH coach;
    coach.team_id = club->team_id;
    CONDITIONS won_last;
    won_last.add(ATTRIBUTE_PERSONNEL_TEAM_WON_LAST_GAME, 1);
    EXPECT_FALSE(check_personnel_conditions(database, &coach, &won_last.list, false));  // 3-5 away
    // Index 0 is now the team's own side, so the score becomes 6-5 and the last game is a win for
    // the coach too.
    static_cast<SCHEDULED_GAME*>(database->world->scheduled_games.get(5))->runs[0] = 6;
    EXPECT_TRUE(check_personnel_conditions(database, &coach, &won_last.list, false));
}

TEST_F(StorylineConditions, LeagueDatesAndPhases)
{
    league->allstar_date.set_date(6, 2015, 1);    // 9 days before the world's date
    league->trade_deadline_date.set_date(6, 2015, 15);  // 5 days after
    // The phase conditions are not turned round by a value of 0: ONLY_IN_SEASON passes with 0 as
    // it does with 1. IS_MINOR_LEAGUE with 0 does ask for a league that is not minor, and 7 gives
    // the same answer as 0 here. WORLD_DATE_MAX with 11 refuses the 10th, because the world's
    // bounds work in reverse.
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
        // Only the world's date moves; the league's season stays at 2015. A minimum of 2015
        // therefore accepts 2014 and 2015 and refuses 2016.
        database->world->current_date.set_date(6, year, 10);
        EXPECT_EQ(check_league_conditions(database, league, &conditions.list), year <= 2015) << year;
    }
    player.nation_id = 5;
    EXPECT_TRUE(player_passes(ATTRIBUTE_PERSON_NATION_ID, 3));
    EXPECT_FALSE(player_passes(ATTRIBUTE_PERSON_NATION_ID, 5));
    // The nationality attribute works the opposite way to the nation attribute above: here 5
    // passes because it is the player's own nation.
    EXPECT_TRUE(player_passes(ATTRIBUTE_PLAYER_NATIONALITY_ID, 5));
}

TEST_F(StorylineConditions, AMainActorOfAFinishedStoryStaysTaken)
{
    auto* story = new ONGOING_STORY();
    story->sources[1].object = &player;
    story->sources[1].type = DATA_OBJECT_PLAYER;
    // The player counts as taken because he is marked as a main actor in the story, and the
    // finished flag set below does not release him.
    story->sources[1].main_actor = 1;
    story->finished = 1;
    database->storyline_engine->add_ongoing_story(story);
    CONDITIONS conditions;
    // Position 0 accepts any player, so the main actor test alone decides the two checks that
    // follow.
    conditions.add(ATTRIBUTE_PLAYER_POSITION, 0);
    EXPECT_TRUE(is_main_actor_of_ongoing_story(database, OBJECT_KIND_PLAYER, &player));
    // The kind must match as well as the object: the same pointer asked for as a coach is not
    // found.
    EXPECT_FALSE(is_main_actor_of_ongoing_story(database, OBJECT_KIND_COACH, &player));
    EXPECT_FALSE(check_player_conditions(database, &player, &conditions.list, true));
    // Same story and same list, but with the last argument false the main actor test is left out
    // and he passes.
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
    // The check below is given no date, so today comes from this global. It has to be set before
    // the usage interval can be judged.
    storyline_today.set_date(6, 2015, 10);
    CONDITIONS once;
    // The year 1900 would fail if it were looked at, so the first check passes only because the
    // switch is on. The once-only rule on the same list still holds and refuses the storyline as
    // soon as it has been used.
    once.add(ATTRIBUTE_STORYLINE_HAPPENS_ONLY_ONCE, 1).add(ATTRIBUTE_LEAGUE_YEAR, 1900);
    EXPECT_TRUE(check_storyline_conditions(&storyline, &storyline.last_used, &once.list));
    storyline.usage_count = 1;
    EXPECT_FALSE(check_storyline_conditions(&storyline, &storyline.last_used, &once.list));

    CONDITIONS interval;
    interval.add(ATTRIBUTE_MIN_USAGE_INTERVAL_DAYS, 30);
    CALENDAR_DATE used;
    // From 20 May to 10 June is 21 days, short of the 30 asked for; from 1 May it is 40 days and
    // passes. The date is the one handed to the check, which need not be the storyline's own last
    // use.
    used.set_date(5, 2015, 20);
    EXPECT_FALSE(check_storyline_conditions(&storyline, &used, &interval.list));
    used.set_date(5, 2015, 1);
    EXPECT_TRUE(check_storyline_conditions(&storyline, &used, &interval.list));

    // The list and the date have just passed, so the refusal comes from the interaction: the team
    // in slot 1 has no human manager.
    storyline.has_interaction = 1;
    sources[1].object = &team;
    sources[1].type = DATA_OBJECT_TEAM;
    EXPECT_FALSE(check_storyline_conditions(&storyline, &used, &interval.list));
    sources[0].type = DATA_OBJECT_TEAM;
    // With the interaction off again, the changed type of slot 0 is what remains to refuse the
    // storyline.
    storyline.has_interaction = 0;
    EXPECT_FALSE(check_storyline_conditions(&storyline, &used, &interval.list));
    database->ignore_storyline_conditions = 0;
}

}  // namespace
