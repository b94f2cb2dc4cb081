/*
 * Checks how the options of a game are filled, switched and remembered. The tests share the global
 * local_user, so the fixture saves it, starts each test with nothing given to the computer, and
 * puts it back afterwards. Most tests set the remembered choices first, then fill a record and
 * compare its fields, which shows which kinds of start let the choices through. The fixture's
 * league, with one sub-league for each designated hitter setting, supplies the facts for the
 * fills.
 */
#include "model/world/game_options.h"

#include <gtest/gtest.h>

#include "model/league/league.h"
#include "platform/data_device.h"
#include "platform/local_user.h"

namespace {

class GameOptions : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Must come before forget_choices, which already overwrites the profile; otherwise
        // TearDown would restore the cleared flags.
        saved_user = local_user;
        forget_choices();
        // Sub-league 7 plays without the DH, sub-league 8 with it.
        add_sub_league(7, 0);
        add_sub_league(8, 1);
    }
    void TearDown() override { local_user = saved_user; }

    // Nothing handed to the computer, no warm-up rule.
    static void forget_choices() { remember_choices(0, 0); }

    void add_sub_league(int32_t id, uint8_t designated_hitter)
    {
        SUB_LEAGUE* sub_league = new SUB_LEAGUE;
        sub_league->id = id;
        sub_league->designated_hitter = designated_hitter;
        league.sub_leagues.add(sub_league);
    }

    // Gives all five switches the same value. The switches go through remember_computer_switch,
    // which inverts them for the profile, while the warm-up flag is stored directly.
    static void remember_choices(uint8_t switches, uint8_t warmup)
    {
        for (int which = 0; which < GAME_SWITCHES; which++)
            remember_computer_switch(which, switches);
        local_user.use_warmup_rule = warmup;
    }

    LEAGUE league;
    LOCAL_USER saved_user;
};

// Also requires every computer switch to be 0, since a side run by the computer needs no switches:
// they only hand over parts of a human side.
void expect_no_human_side(const GAME_OPTIONS& options)
{
    for (int side = 0; side < GAME_SIDES; side++) {
        EXPECT_EQ(options.human_control[side], 0) << side;
        EXPECT_EQ(options.computer_offense[side], 0) << side;
        EXPECT_EQ(options.computer_defense[side], 0) << side;
        EXPECT_EQ(options.computer_pitching[side], 0) << side;
        EXPECT_EQ(options.computer_substitutions[side], 0) << side;
        EXPECT_EQ(options.computer_baserunning[side], 0) << side;
    }
}

TEST_F(GameOptions, NewRecordRunsInTheBackgroundAndIsNeverStored)
{
    GAME_OPTIONS options;
    EXPECT_EQ(options.background_game, 1);
    EXPECT_EQ(options.use_dh, 0);
    EXPECT_EQ(options.pitcher_warmup, 0);
    EXPECT_EQ(options.park_id, 0);
    expect_no_human_side(options);

    MEMORY_DEVICE device;
    // Both calls go through the base class with a real device, so the size of 0 below shows that
    // the record succeeds without writing a byte.
    EXPECT_TRUE(DATA_DEVICE_CLIENT::put_to_data_device(&options, &device));
    EXPECT_TRUE(DATA_DEVICE_CLIENT::get_from_data_device(&options, &device));
    EXPECT_EQ(device.size(), 0);
    EXPECT_EQ(device.error, 0);
}

TEST_F(GameOptions, EachKindOfGameFillsParkDesignatedHitterAndControl)
{
    // The first group of fields is what goes into the fill, and park, use_dh and background are
    // what must come out.
    struct CASE {
        const char* name;
        GAME_START start;
        int16_t game_type;
        int32_t home_sub_league;
        int32_t spring_ballpark;
        int32_t park;
        uint8_t use_dh;
        uint8_t background;
    };
    // The home park is 12 in every row and the spring ballpark is usually 40, so the park number
    // shows which branch was taken. For example, game type 2 in the background gives 40, but the
    // same type as a copy gives 12. Sub-league 9 does not exist in the league and so gives no
    // designated hitter.
    const CASE cases[] = {
        {"regular season in the background", START_IN_BACKGROUND, 0, 8, 40, 12, 1, 1},
        {"spring training in the background", START_IN_BACKGROUND, 2, 7, 40, 40, 0, 1},
        {"spring training without a spring ballpark", START_IN_BACKGROUND, 2, 8, 0, 0, 1, 1},
        {"playoff game on the game screen", START_ON_GAME_SCREEN, 3, 7, 40, 12, 0, 0},
        {"spring training on the game screen", START_ON_GAME_SCREEN, 2, 8, 40, 40, 1, 0},
        {"exhibition copy", START_AS_COPY, 1, 8, 40, 12, 1, 1},
        {"spring training copy stays at home", START_AS_COPY, 2, 8, 40, 12, 1, 1},
        {"home sub-league not in the league", START_IN_BACKGROUND, 0, 9, 40, 12, 0, 1},
    };
    // Remembered menu choices reach only games on the game screen.
    remember_choices(1, 1);
    for (const CASE& c : cases) {
        GAME_FACTS facts;
        facts.game_type = c.game_type;
        facts.league = &league;
        facts.home_sub_league_id = c.home_sub_league;
        facts.home_park_id = 12;
        facts.spring_ballpark_id = c.spring_ballpark;
        GAME_OPTIONS options;
        options.fill(c.start, facts);
        EXPECT_EQ(options.park_id, c.park) << c.name;
        EXPECT_EQ(options.use_dh, c.use_dh) << c.name;
        EXPECT_EQ(options.background_game, c.background) << c.name;
        // The remembered rule is 1 for all rows, so a 0 here proves that the start kind blocked
        // it.
        EXPECT_EQ(options.pitcher_warmup, c.start == START_ON_GAME_SCREEN ? 1 : 0) << c.name;
        // Holds even for the game screen rows, because facts.human_team is left false for both
        // sides.
        expect_no_human_side(options);
    }
}

TEST_F(GameOptions, GameScreenGivesOnlyHumanSidesTheRememberedChoices)
{
    // A mixed pattern, so that two swapped switches would show up, which equal values would hide.
    const uint8_t remembered[GAME_SWITCHES] = {1, 0, 1, 1, 0};
    for (int which = 0; which < GAME_SWITCHES; which++)
        remember_computer_switch(which, remembered[which]);

    GAME_FACTS facts;
    facts.league = &league;
    // Only the home side is human, so side 0 must stay at 0 although the profile holds choices set
    // to 1.
    facts.human_team[1] = true;
    GAME_OPTIONS options;
    options.fill(START_ON_GAME_SCREEN, facts);

    EXPECT_EQ(options.human_control[0], 0);
    EXPECT_EQ(options.human_control[1], 1);
    for (int which = 0; which < GAME_SWITCHES; which++) {
        EXPECT_EQ(*options.get_switch(0, which), 0) << which;
        EXPECT_EQ(*options.get_switch(1, which), remembered[which]) << which;
    }

    // Both sides human; then a later fill for two computer teams keeps nothing.
    facts.human_team[0] = true;
    // Filling the same record again must now give side 0 the choices too: pitching is entry 2 of
    // the pattern and so 1, baserunning is entry 4 and so 0.
    options.fill(START_ON_GAME_SCREEN, facts);
    EXPECT_EQ(options.human_control[0], 1);
    EXPECT_EQ(options.computer_pitching[0], 1);
    EXPECT_EQ(options.computer_baserunning[0], 0);

    facts.human_team[0] = facts.human_team[1] = false;
    // The record still holds human flags and switches from the fill before, so this passes only if
    // fill resets it first.
    options.fill(START_ON_GAME_SCREEN, facts);
    expect_no_human_side(options);
}

// Human teams and remembered choices are both present here, leaving the start kind as the only
// reason for the fields to stay 0.
TEST_F(GameOptions, BackgroundGamesIgnoreHumanTeams)
{
    remember_choices(1, 1);
    GAME_FACTS facts;
    facts.league = &league;
    facts.human_team[0] = facts.human_team[1] = true;
    for (GAME_START start : {START_IN_BACKGROUND, START_AS_COPY}) {
        GAME_OPTIONS options;
        options.fill(start, facts);
        expect_no_human_side(options);
        EXPECT_EQ(options.pitcher_warmup, 0);
    }
}

TEST_F(GameOptions, RealTimeGameRebuiltFromItsStoredState)
{
    remember_choices(1, 1);
    GAME_OPTIONS options;
    // These two values differ from a new record's, so the checks below show that the rebuild
    // clears what was there. The warm-up rule is the exception that comes from the profile, and
    // therefore ends as 1.
    options.human_control[1] = 1;
    options.background_game = 0;
    options.fill_from_real_time_state(33, 1);
    EXPECT_EQ(options.park_id, 33);
    EXPECT_EQ(options.use_dh, 1);
    EXPECT_EQ(options.background_game, 1);
    EXPECT_EQ(options.pitcher_warmup, 1);
    expect_no_human_side(options);
}

TEST_F(GameOptions, MenuChangesDuringTheGameAreRemembered)
{
    GAME_OPTIONS options;
    EXPECT_TRUE(options.choose_switch(1, SWITCH_SUBSTITUTIONS, 1));
    EXPECT_EQ(options.computer_substitutions[1], 1);
    EXPECT_EQ(options.computer_substitutions[0], 0);
    EXPECT_EQ(remembered_computer_switch(SWITCH_SUBSTITUTIONS), 1);
    // Giving substitutions to the computer stores 0 here, because the profile records whether the
    // human manages them.
    EXPECT_EQ(local_user.human_substitutions_default, 0) << "the profile keeps the user's side";

    options.choose_pitcher_warmup(1);
    EXPECT_EQ(options.pitcher_warmup, 1);
    EXPECT_EQ(local_user.use_warmup_rule, 1);

    // Out-of-range sides and switches change nothing.
    const uint8_t before = remembered_computer_switch(SWITCH_OFFENSE);
    // The bad values lie just outside the ranges: sides are 0 and 1, and GAME_SWITCHES is one past
    // the last switch. A refused change must leave both the record and the profile alone.
    EXPECT_FALSE(options.choose_switch(2, SWITCH_OFFENSE, 1));
    EXPECT_FALSE(options.choose_switch(-1, SWITCH_OFFENSE, 1));
    EXPECT_FALSE(options.choose_switch(0, GAME_SWITCHES, 1));
    EXPECT_EQ(remembered_computer_switch(SWITCH_OFFENSE), before);
    EXPECT_EQ(options.computer_offense[0], 0);
}

TEST_F(GameOptions, SubLeagueUsesDhLooksForAnyMatchingSubLeagueWithTheFlag)
{
    EXPECT_FALSE(league.sub_league_uses_dh(7));
    EXPECT_TRUE(league.sub_league_uses_dh(8));
    EXPECT_FALSE(league.sub_league_uses_dh(0));

    // A repeated id: the search goes past the first match with the flag clear.
    add_sub_league(7, 1);
    // Sub-league 7 now appears twice, first with the flag clear and then with it set. Stopping at
    // the first match would give false.
    EXPECT_TRUE(league.sub_league_uses_dh(7));

    LEAGUE empty;
    EXPECT_FALSE(empty.sub_league_uses_dh(0));

    // A game without a league has no designated hitter.
    GAME_OPTIONS options;
    GAME_FACTS facts;
    facts.home_sub_league_id = 8;
    // Sub-league 8 has the designated hitter in the fixture's league, but facts.league is null
    // here, so the id is not looked up.
    options.fill(START_IN_BACKGROUND, facts);
    EXPECT_EQ(options.use_dh, 0);
}

}  // namespace
