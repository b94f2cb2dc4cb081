// The commissioner's edits of one player: each group's ranges (a value
// outside leaves the field as it was, rather than wrapping it), the rules
// that tie fields together, and the team change that checks the new team
// before it touches the old one.

#include <gtest/gtest.h>

#include <string>

#include "model/codes.h"
#include "model/contracts/player_contract.h"
#include "model/player/player_editing.h"
#include "model/team/team_test_world.h"

namespace {

// The tests edit one player in a small world and check two things: what each edit function
// returns, and what the fields hold afterwards. The fixture puts him on a club's roster list under
// a three-year major-league contract, so edits to team, contract and status all start from a known
// state. Tables of cases cover the range limits; the steps after them run in sequence and often
// rely on what the step before stored. A refusal therefore counts only when the old value is still
// there. Team changes are checked on both sides, the player's own record and the club's list.
class PlayerEditing : public TeamTestWorld {
protected:
    void SetUp() override
    {
        TeamTestWorld::SetUp();
        // The arguments run month, year, day, so today is 10 June 2014; the age worked out in the
        // last test depends on it.
        today.set_date(6, 2014, 10);
        database->world->current_date = today;
        club = add_team();
        player = add_player(6);
        // Membership is held twice, as his id in the club's list and as the team in his own
        // record, so both are set here.
        put(club, ROSTER_ALL, player->id);
        player->set_team(club->team_id, club->league_id, club->team_id);
        // Later tests count on these terms: the farm move must turn the major flag off, and a
        // refused move must leave the three years alone.
        player->contract.is_major = 1;
        player->contract.years = 3;
        player->contract.salary[0] = 500000;
    }

    // Searches the club's list for his id instead of reading his team_id, so a change that updated
    // only one of the two shows up.
    bool on_roster(const TEAM* team) const
    {
        for (int32_t slot : team->rosters[ROSTER_ALL])
            if (slot == player->id)
                return true;
        return false;
    }

    CALENDAR_DATE today;
    // Both pointers are filled in by SetUp for each test; the fixture does not delete them.
    TEAM* club = nullptr;
    PLAYER* player = nullptr;
};

TEST_F(PlayerEditing, StatusValuesOutsideTheirRangeLeaveTheFieldAlone)
{
    struct CASE {
        PLAYER_STATUS_FIELD field;
        int64_t value;
        bool stored;
        const char* why;
    };
    // Most rows sit at a limit or just past it. In a byte, -5 would read as 256 - 5 = 251, and in
    // 16 bits 70000 would read as 70000 - 65536 = 4464, so both must be refused before they are
    // narrowed.
    const CASE cases[] = {
        {PLAYER_STATUS_LOYALTY, 201, false, "above the labelled 200"},
        {PLAYER_STATUS_LOYALTY, 200, true, "the top of the range"},
        {PLAYER_STATUS_LOYALTY, -5, false, "a negative trait would wrap to 251"},
        {PLAYER_STATUS_GREED, 0, false, "the range starts at 1"},
        {PLAYER_STATUS_MORALE_TEAM_PERFORMANCE, 501, false, "morale parts stop at 500"},
        {PLAYER_STATUS_MORALE_TEAM_PERFORMANCE, -500, true, "and at -500"},
        {PLAYER_STATUS_MORALE_ROLE, 5000, true, "the role part goes to 5000"},
        {PLAYER_STATUS_MORALE_ROLE, 5001, false, ""},
        {PLAYER_STATUS_GAMES_SUSPENDED, 70000, false, "a 16-bit count would wrap"},
        {PLAYER_STATUS_SUSPENDED, 2, false, "a flag is 0 or 1"},
    };
    // The fields are set afresh for each row so that no row depends on an earlier one. Only the
    // return value is checked here; the stored values are checked after the loop.
    for (const CASE& c : cases) {
        player->personality_loyalty = 100;
        player->personality_greed = 100;
        player->morale_team_performance = 7;
        player->morale_player_role = 7;
        player->suspension_games = 3;
        player->suspended = 1;
        EXPECT_EQ(set_player_status(*player, c.field, c.value), c.stored) << c.field << " " << c.value << " " << c.why;
    }
    // A good value goes in first, then a bad one: finding 200 again shows that the refusal wrote
    // nothing.
    EXPECT_TRUE(set_player_status(*player, PLAYER_STATUS_LOYALTY, 200));
    EXPECT_EQ(player->personality_loyalty, 200);
    EXPECT_FALSE(set_player_status(*player, PLAYER_STATUS_LOYALTY, -5));
    EXPECT_EQ(player->personality_loyalty, 200);
    EXPECT_FALSE(set_player_status(*player, PLAYER_STATUS_MORALE_TEAM_PERFORMANCE, 501));
    // The 7 comes from the loop's last reset, which also undid the -500 an earlier row had stored.
    EXPECT_EQ(player->morale_team_performance, 7);
    // The suspension flag follows the games left.
    EXPECT_TRUE(set_player_status(*player, PLAYER_STATUS_GAMES_SUSPENDED, 0));
    // The last row left him suspended with three games, so the flag can be down only because
    // storing 0 games cleared it.
    EXPECT_FALSE(player->suspended);
}

TEST_F(PlayerEditing, IdentityRangesAndThePositionChoice)
{
    struct CASE {
        PLAYER_IDENTITY_FIELD field;
        int64_t value;
        bool stored;
    };
    // Position codes 1 and 14 lie just outside the accepted 2..13. Nation 42 is refused because
    // the test world has no such nation.
    const CASE cases[] = {
        {PLAYER_IDENTITY_UNIFORM, 99, true},         {PLAYER_IDENTITY_UNIFORM, 300, false},
        {PLAYER_IDENTITY_HEIGHT, 70000, false},      {PLAYER_IDENTITY_HEIGHT, 0, false},
        {PLAYER_IDENTITY_WEIGHT, 215, true},         {PLAYER_IDENTITY_BATS, 4, false},
        {PLAYER_IDENTITY_THROWS, 2, true},           {PLAYER_IDENTITY_LOCAL_POPULARITY, 8, false},
        {PLAYER_IDENTITY_POSITION_OR_ROLE, 14, false}, {PLAYER_IDENTITY_POSITION_OR_ROLE, 1, false},
        {PLAYER_IDENTITY_NATION, 42, false},         {PLAYER_IDENTITY_ETHNICITY, 0, false},
        {PLAYER_IDENTITY_ETHNICITY, 6, false},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(set_player_identity(*database, *player, c.field, c.value), c.stored) << c.field << " " << c.value;

    // One value sets two fields. The closer goes first so that the move to shortstop has a role to
    // clear; in the other order a role left behind would go unnoticed.
    ASSERT_TRUE(set_player_identity(*database, *player, PLAYER_IDENTITY_POSITION_OR_ROLE, ROLE_CLOSER));
    EXPECT_EQ(player->position, POSITION_PITCHER);
    EXPECT_EQ(player->role, ROLE_CLOSER);
    ASSERT_TRUE(set_player_identity(*database, *player, PLAYER_IDENTITY_POSITION_OR_ROLE, POSITION_SHORTSTOP));
    EXPECT_EQ(player->position, POSITION_SHORTSTOP);
    EXPECT_EQ(player->role, 0);
}

TEST_F(PlayerEditing, InjuryDaysMarkHimInjuredFromToday)
{
    ASSERT_TRUE(set_player_injury(*database, *player, PLAYER_INJURY_DAYS_LEFT, 10, today));
    EXPECT_TRUE(player->injury_is_injured);
    EXPECT_EQ(player->injury_length, 10);
    EXPECT_TRUE(player->injury_date.equals(today));

    player->injury_id = 0;
    // Set by hand so that the next edit, which takes the days to 0, can be seen to end the injury
    // without touching this flag.
    player->injury_career_ending = 1;
    ASSERT_TRUE(set_player_injury(*database, *player, PLAYER_INJURY_DAYS_LEFT, 0, today));
    EXPECT_FALSE(player->injury_is_injured);
    EXPECT_TRUE(player->injury_career_ending) << "the diagnosis stays";

    // A career-ending injury on a healthy player lasts.
    player->injury_career_ending = 0;
    // The first edit already dated the injury today, so the date is blanked; otherwise the check
    // below would pass even if nothing wrote it.
    player->injury_date = CALENDAR_DATE();
    ASSERT_TRUE(set_player_injury(*database, *player, PLAYER_INJURY_CAREER_ENDING, 1, today));
    // The previous edit left 0 days, which is the case where the career-ending flag supplies the
    // 999.
    EXPECT_EQ(player->injury_left, CAREER_ENDING_DAYS);
    EXPECT_TRUE(player->injury_is_injured);
    EXPECT_TRUE(player->injury_date.equals(today));

    // The 8-bit and bounded fields refuse what they cannot hold.
    EXPECT_FALSE(set_player_injury(*database, *player, PLAYER_INJURY_DL_DAYS, 300, today));
    EXPECT_FALSE(set_player_injury(*database, *player, PLAYER_INJURY_PRONE_ARM, 201, today));
    EXPECT_FALSE(set_player_injury(*database, *player, PLAYER_INJURY_KIND, 5, today)) << "no such injury";
    EXPECT_TRUE(set_player_injury(*database, *player, PLAYER_INJURY_DTD_EFFECT, 15, today));
    EXPECT_TRUE(player->injury_dtd_injury);
}

TEST_F(PlayerEditing, ServiceDaysCountYearsByTheLeaguesRule)
{
    player->league_id = league->league_id;
    struct CASE {
        int32_t days_per_year;
        int64_t days;
        int32_t years;
    };
    // Years are whole years, rounded down: 350 / 172 gives 2, a rule of 0 counts as 172 and gives
    // 2 again, and 350 / 100 gives 3.
    const CASE cases[] = {{172, 350, 2}, {0, 350, 2}, {100, 350, 3}};
    for (const CASE& c : cases) {
        league->rules_min_service_days = uint16_t(c.days_per_year);
        ASSERT_TRUE(set_player_roster_status(*database, *player, PLAYER_ROSTER_SERVICE_DAYS, c.days));
        EXPECT_EQ(player->mlb_service_years, c.years) << c.days_per_year;
        EXPECT_EQ(player->mlb_service_days, c.days);
    }
    EXPECT_FALSE(set_player_roster_status(*database, *player, PLAYER_ROSTER_SERVICE_DAYS, 40000));
    // A minor league counts by its top league's rule; a league gone, by
    // his last league's.
    LEAGUE* minor = add_league(2);
    minor->parent_league_id = league->league_id;
    // The minor league gets a rule of its own, yet the lookup must still return its parent.
    minor->rules_min_service_days = 50;
    player->league_id = minor->league_id;
    EXPECT_EQ(player_roster_league(*database, *player), league);
    // No league has id 99, so the lookup falls back to his last league and climbs from there to
    // the same parent.
    player->league_id = 99;
    player->last_league_id = minor->league_id;
    EXPECT_EQ(player_roster_league(*database, *player), league);
    // Without a league there is no rule to count by.
    player->league_id = player->last_league_id = 0;
    EXPECT_FALSE(set_player_roster_status(*database, *player, PLAYER_ROSTER_40_MAN_DAYS, 10));
    EXPECT_EQ(player_roster_league(*database, *player), nullptr);
}

TEST_F(PlayerEditing, AMissingTeamLeavesHimWithHisOwn)
{
    player->free_agent = 0;
    EXPECT_EQ(change_player_team(*database, *player, 77), PLAYER_TEAM_NOT_FOUND);
    EXPECT_EQ(player->team_id, club->team_id);
    EXPECT_EQ(player->contract.years, 3);
    // This team exists, unlike 77, but the all-star mark must give the same answer.
    TEAM* stars = add_team();
    stars->allstar_team = 1;
    EXPECT_EQ(change_player_team(*database, *player, stars->team_id), PLAYER_TEAM_NOT_FOUND);
    EXPECT_EQ(player->team_id, club->team_id);
    EXPECT_EQ(change_player_team(*database, *player, club->team_id), PLAYER_TEAM_UNCHANGED);
    // A club whose roster list is full cannot take him: he stays.
    TEAM* full = add_team();
    // Every slot is taken by a made-up id, leaving no free place for him.
    for (int32_t i = 0; i < TEAM_ROSTER_SLOTS; ++i)
        put(full, ROSTER_ALL, 1000 + i);
    EXPECT_EQ(change_player_team(*database, *player, full->team_id), PLAYER_TEAM_NO_ROOM);
    EXPECT_EQ(player->team_id, club->team_id);
    // The list is checked as well as his record, because room must be found before he is taken off
    // his old club.
    EXPECT_TRUE(on_roster(club));
}

TEST_F(PlayerEditing, AFarmTeamMakesTheContractMinorAndNoTeamReleasesHim)
{
    TEAM* farm = add_team();
    // The parent is what makes this a farm team, and so what turns his contract into a
    // minor-league one.
    farm->parent_team_id = club->team_id;
    ASSERT_EQ(change_player_team(*database, *player, farm->team_id), PLAYER_TEAM_JOINED);
    EXPECT_EQ(player->team_id, farm->team_id);
    EXPECT_FALSE(player->contract.is_major);
    EXPECT_EQ(player->contract.years, 3) << "he keeps his contract";
    EXPECT_FALSE(player->free_agent);

    // The extension is given years only now, so that the release has something to clear.
    player->contract_extension.years = 2;
    ASSERT_EQ(change_player_team(*database, *player, 0), PLAYER_TEAM_RELEASED);
    EXPECT_EQ(player->team_id, 0);
    EXPECT_EQ(player->contract.years, 0);
    EXPECT_EQ(player->contract_extension.years, 0);
}

TEST_F(PlayerEditing, TheOptionalBoxStandsOnTheLastYearsOnly)
{
    struct CASE {
        int32_t length;
        int32_t last_option;
        int32_t indexes[4];  // by year
    };
    // Each row lists the option index for years 0 to 3. A four-year deal with an option on its
    // last year gives index 1 to year 3 and index 0 to year 2; years past the length give -1, and
    // so does the only year of a one-year deal.
    const CASE cases[] = {
        {1, 0, {-1, -1, -1, -1}},
        {2, 0, {-1, 1, -1, -1}},
        {3, 0, {-1, -1, 1, -1}},
        {3, 2, {-1, 0, 1, -1}},  // with the last year's option, the year before may have one
        {4, 2, {-1, -1, 0, 1}},
    };
    for (const CASE& c : cases) {
        PLAYER_CONTRACT contract;
        contract.years = uint8_t(c.length);
        // Slot 1 belongs to the last year, and filling it is what opens slot 0 to the year before.
        contract.option_type[1] = uint8_t(c.last_option);
        for (int32_t year = 0; year < 4; ++year)
            EXPECT_EQ(contract_option_index(contract, year), c.indexes[year]) << c.length << " years, year " << year;
    }
}

TEST_F(PlayerEditing, ContractRules)
{
    player->contract.years = 5;
    // Years count from 0, so 3 is the fourth year. Cutting the length to 3 resets it to 0 and does
    // not move it to the new last year.
    player->contract.current_year = 3;
    ASSERT_TRUE(edit_player_contract(*player, false, PLAYER_CONTRACT_LENGTH, 0, 3));
    EXPECT_EQ(player->contract.current_year, 0) << "the 4th year of a 3-year deal";
    EXPECT_FALSE(edit_player_contract(*player, false, PLAYER_CONTRACT_LENGTH, 0, 0)) << "at least a year";
    // The length is still 3 after the refused 0, so the years run 0..2 and 3 is the first one past
    // the end.
    EXPECT_FALSE(edit_player_contract(*player, false, PLAYER_CONTRACT_CURRENT_YEAR, 0, 3));

    // Unchecking the last year's option takes the year before's with it.
    player->contract.option_type[0] = 1;
    player->contract.option_type[1] = 2;
    ASSERT_TRUE(edit_player_contract(*player, false, PLAYER_CONTRACT_OPTIONAL, 1, 0));
    EXPECT_EQ(player->contract.option_type[0], 0);
    EXPECT_EQ(player->contract.option_type[1], 0);

    // A vesting option starts from the statistic of his role.
    struct PRESET {
        int32_t position;
        int32_t role;
        int32_t stat;
    };
    const PRESET presets[] = {{1, ROLE_CLOSER, 4}, {1, ROLE_STARTER, 2}, {1, ROLE_RELIEVER, 3}, {6, 0, 0}};
    for (const PRESET& p : presets) {
        player->position = uint8_t(p.position);
        player->role = uint8_t(p.role);
        // No row expects 1, so a statistic left unset by the edit would fail every row.
        player->contract.vesting_stat[1] = 1;
        ASSERT_TRUE(edit_player_contract(*player, false, PLAYER_CONTRACT_OPTION_TYPE, 1, 3));
        EXPECT_EQ(player->contract.vesting_stat[1], p.stat) << p.role;
    }

    // Negative amounts are stored as 0; a huge one is held at the field's end.
    ASSERT_TRUE(edit_player_contract(*player, false, PLAYER_CONTRACT_BUYOUT, 0, -100));
    EXPECT_EQ(player->contract.option_buyout[0], 0);
    ASSERT_TRUE(edit_player_contract(*player, false, PLAYER_CONTRACT_VESTING_NEEDED, 1, -5));
    EXPECT_EQ(player->contract.vesting_needed[1], 0);
    // Money past the 32-bit field is held at its maximum and accepted, while an oversized count
    // such as 40000 plate appearances is refused.
    ASSERT_TRUE(edit_player_contract(*player, false, PLAYER_CONTRACT_SALARY, 2, int64_t(1) << 40));
    EXPECT_EQ(player->contract.salary[2], INT32_MAX);
    // Salaries are indexed 0..9 for at most ten years, so 10 is the first bad index.
    EXPECT_FALSE(edit_player_contract(*player, false, PLAYER_CONTRACT_SALARY, 10, 1));
    EXPECT_FALSE(edit_player_contract(*player, false, PLAYER_CONTRACT_MINIMUM_PA, 0, 40000));
    EXPECT_FALSE(edit_player_contract(*player, false, PLAYER_CONTRACT_OPTION_TYPE, 2, 1)) << "two options only";

    // "Closer" is stored as the closer's role.
    ASSERT_TRUE(edit_player_contract(*player, false, PLAYER_CONTRACT_PROMISE, 0, ROLE_RELIEVER));
    EXPECT_EQ(player->contract.promised_role, ROLE_CLOSER);
    EXPECT_FALSE(edit_player_contract(*player, false, PLAYER_CONTRACT_PROMISE, 0, 5));
}

TEST_F(PlayerEditing, ClearingTheExtensionWipesItAndAnEmptyContractGetsAYear)
{
    player->contract_extension.is_major = 1;
    player->contract_extension.years = 3;
    // A salary is stored so that the last check can tell a full wipe from merely lowering the
    // major flag.
    player->contract_extension.salary[1] = 900000;
    ASSERT_TRUE(edit_player_contract(*player, true, PLAYER_CONTRACT_LENGTH, 0, 0)) << "an extension may be empty";
    ASSERT_TRUE(edit_player_contract(*player, true, PLAYER_CONTRACT_MAJOR, 0, 0));
    EXPECT_FALSE(player->contract_extension.is_major);
    EXPECT_EQ(player->contract_extension.salary[1], 0);

    // The major flag from SetUp still stands, and the mending applies only to a major-league
    // contract. The second call finds one year and has nothing to mend.
    player->contract.years = 0;
    EXPECT_TRUE(mend_contract_length(*player));
    EXPECT_EQ(player->contract.years, 1);
    EXPECT_FALSE(mend_contract_length(*player));
}

TEST_F(PlayerEditing, NamesAndTheBirthDate)
{
    ASSERT_TRUE(set_player_name_text(*database, *player, PLAYER_NAME_FIRST, "Zebulon"));
    EXPECT_STREQ(player->get_first_name().c_str(), "Zebulon");
    EXPECT_FALSE(set_player_name_text(*database, *player, PLAYER_NAME_LAST, "")) << "a player keeps a last name";
    ASSERT_TRUE(set_player_name_text(*database, *player, PLAYER_NAME_HISTORICAL_ID, "smithjo01"));
    EXPECT_STREQ(player->historical_id.c_str(), "smithjo01");

    CALENDAR_DATE birth;
    // Born 20 July 1990, he turns 24 only in July 2014, so on 10 June he is still 23.
    birth.set_date(7, 1990, 20);
    ASSERT_TRUE(set_player_birth_date(*player, birth, today));
    EXPECT_EQ(player->age, 23);
    CALENDAR_DATE later;
    // This date lies after today, so it is refused and the age must stay as it was.
    later.set_date(1, 2020, 1);
    EXPECT_FALSE(set_player_birth_date(*player, later, today));
    EXPECT_EQ(player->age, 23);
}

}  // namespace
