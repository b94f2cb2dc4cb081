/*
 * Checks how a storyline modifier moves a value, then how a block of effects lands on a player, a
 * coach or a team. The fixture makes a database current, puts one player into its storyline engine
 * as the person and points the engine at the fixture's own effects block. A test fills that block
 * and calls apply_storyline_effects, which finds both the actors and the effects through the
 * engine. The block is not cleared between calls within a test, so a value set for one step still
 * counts in the next unless the test resets it.
 */
#include "model/text/storyline_effects.h"

#include <gtest/gtest.h>

#include "model/contracts/scouted_working_values.h"
#include "model/database/database.h"
#include "model/database/database_test_support.h"
#include "model/league/league.h"
#include "model/player/free_agency_day.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/team/team.h"
#include "model/text/storyline_article.h"
#include "model/text/storyline_engine.h"
#include "model/text/storylines.h"
#include "model/world/world.h"

namespace {

TEST(StorylineModifier, StepsAndBounds)
{
    // Small ranges show the two limits at work: for 6 in 0..6, 5 percent is 0.3, raised to a step
    // of 1, and the resulting 7 is cut back to 6. For 19 in 1..20, 15 percent of 19 is 2.85, a
    // step of 3, and 22 is cut to 20.
    const struct {
        int32_t value, m, low, high, expected;
    } cases[] = {
        {100, -2, 1, 200, 80},  // a step of round(2 x 5 x 199 / 100) = 20
        {100, 2, 1, 200, 120},
        {100, 5, 1, 200, 200},
        {3, -5, 1, 200, 1},
        {100, 4, 1, 200, 170},  // int(200 - 199 / 100 x 15)
        {100, -4, 1, 200, 30},  // int(1 + 29.85)
        {100, 0, 1, 200, 100},
        {6, 1, 0, 6, 6},        // a step of at least 1, within the bounds
        {0, -1, 0, 6, 0},
        {3, 1, 1, 7, 4},
        {19, 3, 1, 20, 20},
    };
    for (const auto& row : cases)
        EXPECT_EQ(apply_storyline_modifier(row.value, row.m, row.low, row.high), row.expected)
            << row.value << " " << row.m << " " << row.low << ".." << row.high;
}

// The engine holds plain pointers to the player and to the effects member. The member is destroyed
// only after TearDown, so it outlives the database that refers to it.
class StorylineEffects : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The current database is a global, so the one in place before the test is kept here for
        // TearDown to put back.
        saved_current = current_database;
        database = make_current_test_database("Effects.lg");
        engine = database->storyline_engine;
        database->world->current_date.set_date(6, 2015, 10);
        auto* league = new LEAGUE();
        league->league_id = 1;
        database->world->leagues.add(league);
        player = new PLAYER();
        player->league_id = 1;
        // A round weight makes the percentages easy to follow: 5 percent of 200 is 10.
        player->weight = 200;
        player->injury_length = 0;
        database->players.add(player);
        // Read after the add, so the count already includes this player and the id cannot be 0.
        player->id = database->players.count;
        engine->person = player;
        // The engine gets the address, not a copy: what a test later writes into the block is seen
        // by the next apply without setting this again.
        engine->effects = &effects;
    }
    void TearDown() override
    {
        // Drops the pointers to the fixture's block and to a test's local actors before the
        // database goes. It only overwrites them, so it does not matter that a local coach has
        // already been destroyed.
        engine->clear_message();
        delete database;
        current_database = saved_current;
    }

    DATABASE* saved_current = nullptr;
    DATABASE* database = nullptr;
    STORYLINE_ENGINE* engine = nullptr;
    PLAYER* player = nullptr;
    STORYLINE_EFFECTS effects;
};

TEST_F(StorylineEffects, SuspensionsByFlagAndByCount)
{
    WORLD_SETTINGS& settings = database->world->settings;
    // The flag-driven suspension follows its world option.
    effects.set_suspension(true);
    // The flag-driven suspension takes its games from the injury length, hence the 4 expected
    // below.
    effects.injury_length = 4;
    effects.injury_description.set("a brawl");
    settings.suspensions_enabled = 0;
    apply_storyline_effects(database);
    EXPECT_EQ(player->suspension_games, 0);
    settings.suspensions_enabled = 1;
    apply_storyline_effects(database);
    EXPECT_EQ(player->suspension_games, 4);
    EXPECT_TRUE(player->suspended);

    // The injury flag with injuries off: neither injury nor suspension.
    player->suspension_games = 0;
    // Both fields go back to zero, or the 4 games of the step before would hide whether anything
    // was written.
    player->suspended = 0;
    // Suspensions are still enabled and the length is still 4, so the 0 games below show that a
    // blocked injury does not turn into a suspension.
    effects.set_injury(true);
    settings.injuries_enabled = 0;
    apply_storyline_effects(database);
    EXPECT_FALSE(player->injury_is_injured);
    EXPECT_EQ(player->suspension_games, 0);

    // The count always applies.
    effects.set_injury(false);
    // Differs from the length of 4 still in the block, so a result of 6 can only come from the
    // count.
    effects.suspension_games = 6;
    settings.suspensions_enabled = 0;
    apply_storyline_effects(database);
    EXPECT_EQ(player->suspension_games, 6);
}

// A storyline injury begins today with nothing served of it; its length
// replaces the present injury's only when it is longer.
TEST_F(StorylineEffects, AnInjuryBeginsTodayAndLastsAtLeastWhatWasLeft)
{
    database->world->settings.injuries_enabled = 1;
    effects.set_injury(true);
    effects.injury_description.set("a pulled hamstring");
    const struct {
        const char* what;
        int16_t left_before;
        int16_t length;
        int16_t left_after;
        const char* text_after;
    } cases[] = {
        {"healthy", 0, 20, 20, "a pulled hamstring"},
        {"a shorter injury is lengthened", 3, 20, 20, "a pulled hamstring"},
        {"a longer injury stays", 30, 20, 30, "a sprained wrist"},
    };
    // Every row sets the old injury up again, because the apply before it has changed it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        player->injury_is_injured = c.left_before > 0;
        player->injury_left = c.left_before;
        player->injury_length = c.left_before;
        player->injury_text.set("a sprained wrist");
        player->injury_date.set_date(5, 2015, 1);
        // A nonzero count and an old date make the restart visible. Both are renewed even in the
        // last row, where the longer injury keeps its 30 days and its text.
        player->injury_days_served = 12;
        effects.injury_length = c.length;
        apply_storyline_effects(database);
        EXPECT_TRUE(player->injury_is_injured);
        EXPECT_TRUE(player->injury_date.equals(database->world->current_date));
        EXPECT_EQ(player->injury_days_served, 0);
        // The lengths are compared, not added: 3 days left and a new 20 give 20, not 23.
        EXPECT_EQ(player->injury_left, c.left_after);
        EXPECT_EQ(player->injury_length, c.left_after);
        EXPECT_STREQ(player->injury_text.c_str(), c.text_after);
    }
}

TEST_F(StorylineEffects, RatingsPopularityAndWeight)
{
    player->personality_greed = 100;
    player->local_pop = 3;
    player->batting_ratings_overall.contact = 100;
    player->batting_ratings_talent.contact = 160;
    player->contract.no_trade = 1;
    effects.rating_modifiers[3] = -2;   // greed
    effects.rating_modifiers[12] = 5;   // contact
    effects.other_modifiers[0] = 5;     // local popularity
    effects.other_modifiers[2] = 1;     // weight: 5 percent
    effects.waives_ntc = 1;
    apply_storyline_effects(database);
    EXPECT_EQ(player->personality_greed, 80);
    // Overall and talent end on the same 170 although they began at 100 and 160.
    EXPECT_EQ(player->batting_ratings_overall.contact, 170);
    EXPECT_EQ(player->batting_ratings_talent.contact, 170);
    EXPECT_EQ(player->local_pop, 6);
    // The percentage is taken of the weight itself, not of a range: 200 + 10.
    EXPECT_EQ(player->weight, 210);
    EXPECT_EQ(player->contract.no_trade, 0);
}

// A storyline may land while the clubs shop or the managers make their
// moves: the answers those keep for the day were worked out from ratings
// its effects may have moved, so each open scope goes on under a fresh one.
TEST_F(StorylineEffects, EffectsRenewTheOpenDayAndStep)
{
    effects.rating_modifiers[12] = 5;  // contact
    {
        // Both objects open their scope when constructed and close it at the end of this inner
        // block, which is why the block has its own braces.
        const FREE_AGENCY_DAY day;
        const STEADY_RATINGS_STEP step;
        const uint32_t day_before = open_free_agency_day_serial();
        const uint32_t keep_before = open_steady_leagues_serial();
        apply_storyline_effects(database);
        EXPECT_NE(open_free_agency_day_serial(), day_before);
        // A closed scope would also differ from the earlier serial; being nonzero proves that a
        // new day is open.
        EXPECT_NE(open_free_agency_day_serial(), 0U);
        EXPECT_NE(open_steady_leagues_serial(), keep_before);
    }
    EXPECT_EQ(open_free_agency_day_serial(), 0U);
    // Outside them nothing opens.
    apply_storyline_effects(database);
    EXPECT_EQ(open_free_agency_day_serial(), 0U);
    EXPECT_EQ(open_steady_leagues_serial(), 0U);
}

TEST_F(StorylineEffects, MoraleAndWeightKeptBesideIt)
{
    // Morale is (500 + components) / 10 cut to a whole number: 507 gives 50,
    // the modifier's 3 more give 51.
    player->morale = 7;
    const int32_t before = player->compute_morale();
    // An assertion that ends the test on failure, since the 51 further down rests on this starting
    // value.
    ASSERT_EQ(before, 50);
    effects.morale = 3;
    apply_storyline_effects(database);
    EXPECT_EQ(player->morale, 10);
    EXPECT_EQ(player->compute_morale(), 51);
    effects.morale = 0;
    apply_storyline_effects(database);
    EXPECT_EQ(player->morale, 10);
    // Kept within the component's 16 bits.
    player->morale = INT16_MIN + 2;
    // -32766 - 5 would be -32771, which wraps to 32765 in 16 bits; the result has to stop at
    // -32768 instead.
    effects.morale = -5;
    apply_storyline_effects(database);
    EXPECT_EQ(player->morale, INT16_MIN);

    // Weight and the gain waiting beside it move together, up and down.
    effects.morale = 0;
    // Starting from 2 shows that the gain is added to and not overwritten: 2 + 20 = 22, then 22 -
    // 11 = 11.
    player->pending_weight_gain = 2;
    effects.other_modifiers[2] = 2;  // 10 percent of 200
    apply_storyline_effects(database);
    EXPECT_EQ(player->weight, 220);
    EXPECT_EQ(player->pending_weight_gain, 22);
    effects.other_modifiers[2] = -1;  // 5 percent of 220
    apply_storyline_effects(database);
    EXPECT_EQ(player->weight, 209);
    EXPECT_EQ(player->pending_weight_gain, 11);
}

TEST_F(StorylineEffects, TalentChangesAreCountedWhenMade)
{
    // One application counts once, whatever the size of the modifier: 3 adds 1 to the increases
    // and -4 adds 1 to the decreases.
    const struct {
        int32_t m;
        bool draft_eligible_kept_out;
        int32_t increases, decreases;
    } cases[] = {
        {0, false, 0, 0},
        {1, false, 1, 0},
        {3, false, 1, 0},
        {-1, false, 0, 1},
        {-4, false, 0, 1},
        {2, true, 0, 0},   // a protected draft-eligible player changes nothing
        {-2, true, 0, 0},
    };
    // Set for every row, so the world setting alone decides whether the change is held back.
    player->draft_eligible = 1;
    for (const auto& row : cases) {
        database->talent_increase_sl_count = 0;
        database->talent_decrease_sl_count = 0;
        database->world->settings.draft_eligible_development_disabled = row.draft_eligible_kept_out ? 1 : 0;
        effects.talent = row.m;
        apply_storyline_effects(database);
        EXPECT_EQ(database->talent_increase_sl_count, row.increases) << row.m;
        EXPECT_EQ(database->talent_decrease_sl_count, row.decreases) << row.m;
    }
    // A retired player has no development to change: nothing is counted.
    database->world->settings.draft_eligible_development_disabled = 0;
    database->talent_increase_sl_count = 0;
    // The same modifier of 3 was counted in the table above, so the 0 below is due to retirement.
    player->retired = 1;
    effects.talent = 3;
    apply_storyline_effects(database);
    EXPECT_EQ(database->talent_increase_sl_count, 0);
}

TEST_F(StorylineEffects, ACoachOnlyPutsOnWeight)
{
    COACH coach;
    coach.weight = 180;
    coach.personality_greed = 100;
    // The coach takes the player's place as the engine's person, so the suspension count must not
    // reach the fixture's player either.
    engine->person = &coach;
    effects.rating_modifiers[3] = 5;
    effects.suspension_games = 3;
    effects.other_modifiers[2] = -1;
    apply_storyline_effects(database);
    // 5 percent of 180 is 9, leaving 171; the greed modifier of 5 in the same block leaves his 100
    // alone.
    EXPECT_EQ(coach.weight, 171);
    EXPECT_EQ(coach.personality_greed, 100);
    EXPECT_EQ(player->suspension_games, 0);
}

TEST_F(StorylineEffects, TheTeamsFansAndFocus)
{
    TEAM team;
    team.finances.fan_modifier = 0;
    team.finances.market = 10;
    team.team_focus = 2;
    engine->team = &team;
    // With no person in the engine, the team's effects have to work on their own.
    engine->person = nullptr;
    effects.other_modifiers[3] = 2;   // fan interest
    effects.other_modifiers[5] = -5;  // market size
    apply_storyline_effects(database);
    EXPECT_EQ(team.finances.fan_modifier, 10);
    EXPECT_EQ(team.finances.market, 1);
    // A block without a focus leaves the team's alone; 1 asks for Win Now.
    EXPECT_EQ(team.team_focus, 2);
    // The fan and market modifiers are still in the block and go in with this call too, so only
    // the focus is compared afterwards.
    effects.team_focus_changes = 1;
    apply_storyline_effects(database);
    EXPECT_EQ(team.team_focus, 1);
    // The team is a local of this test, so the engine lets go of it before it is destroyed.
    engine->team = nullptr;
}

}  // namespace
