// A computer club's focus from its race and age, the contract clause's free
// agency and the major-league contracts of its rosters.

#include <algorithm>
#include <string>
#include <vector>

#include "model/transactions/organisation_test_world.h"
#include "platform/txt_file_cache.h"

namespace {

class TeamFocus : public OrganisationTestWorld {
protected:
    void SetUp() override
    {
        OrganisationTestWorld::SetUp();
        league->rules_schedule_games_per_team = 162;
        league->playoff_wildcards = 1;
        league->avg_rating_age = 28.0;
        saved_cache = gs_txt_file_cache;
        gs_txt_file_cache = &cache;
    }

    void TearDown() override
    {
        gs_txt_file_cache = saved_cache;
        OrganisationTestWorld::TearDown();
    }

    // A roster of the given age, the birthday today.
    void roster_aged(int16_t age, int count = 3)
    {
        for (int i = 0; i < count; ++i) {
            PLAYER* p = player_of(top, true);
            p->age = age;
            p->date_of_birth = database->world->current_date;
        }
    }

    bool news_has(const char* text) const
    {
        for (int32_t i = 0; i <= cache.used; i++) {
            const TXT_FILE_CACHE_ITEM& item = cache.items[i];
            if (!item.free && item.kind == TXT_TEAM_NEWS &&
                std::string(item.buffer, size_t(item.length)).find(text) != std::string::npos)
                return true;
        }
        return false;
    }

    TXT_FILE_CACHE cache{100};
    TXT_FILE_CACHE* saved_cache = nullptr;
};

TEST_F(TeamFocus, TheRaceAndTheAgeChooseTheFocus)
{
    struct CASE {
        uint8_t focus;
        double gb;
        double wild_gb;
        uint16_t wild_cards;
        int16_t age;
        int16_t core_age;  // the age of the three best players; 0 none
        uint8_t expected;
    };
    const CASE cases[] = {
        {0, 8.0, 6.0, 1, 30, 0, 2},   // far behind on both counts and old: rebuilding
        {0, 8.0, 5.9, 1, 30, 0, 0},   // still near a wild card
        {0, 8.0, 0.0, 0, 30, 0, 2},   // no wild card: the division alone
        {0, 8.0, 6.0, 1, 28, 0, 0},   // not older than the league by half a year
        {0, 3.0, 9.0, 1, 30, 0, 1},   // in contention and old: win now
        {0, 5.0, 3.0, 1, 30, 0, 1},   // in the wild-card race
        {0, 5.0, 3.0, 0, 30, 0, 0},   // a wild-card distance counts only with wild cards
        {0, 3.0, 9.0, 1, 25, 34, 1},  // young but with a veteran core
        {0, 3.0, 9.0, 1, 25, 33, 0},  // 33 is no veteran yet
        {2, 3.0, 9.0, 1, 30, 0, 0},   // a rebuilding club back in the race
        {2, 8.0, 9.0, 1, 30, 0, 2},
        {1, 8.0, 6.0, 1, 30, 0, 0},   // a contender who fell far behind
        {1, 7.9, 6.0, 1, 30, 0, 1},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.focus) << " " << c.gb << " " << c.wild_gb << " " << c.age);
        SetUp();
        roster_aged(c.age, 5);
        if (c.core_age != 0)
            for (int i = 0; i < 3; ++i) {
                PLAYER* p = player_of(top, true);
                p->age = c.core_age;
                p->values.overall_value = 80;
            }
        league->playoff_wildcards = c.wild_cards;
        top->team_focus = c.focus;
        top->standing.gb = c.gb;
        top->wild_card_games_behind = c.wild_gb;
        top->standing.g = 100;
        top->update_team_focus(false);
        EXPECT_EQ(top->team_focus, c.expected);
        EXPECT_EQ(top->focus_set_this_season, c.expected != c.focus ? 1 : 0);
    }
}

TEST_F(TeamFocus, TheNewsSpellsTheFocusAndNamesTheClub)
{
    roster_aged(31);
    top->standing.g = 100;
    top->standing.gb = 10.0;
    top->wild_card_games_behind = 10.0;
    top->update_team_focus(false);
    EXPECT_TRUE(news_has("set their team focus to 'Rebuilding'"));
    EXPECT_FALSE(news_has("Rebulding"));
    EXPECT_TRUE(news_has(("The " + std::string(top->get_html_link(true)) + " have announced").c_str()));
}

TEST_F(TeamFocus, TheDailyReviewWaitsForAThirdOfTheSeasonAndChangesOnce)
{
    roster_aged(31);
    top->standing.gb = 10.0;
    top->wild_card_games_behind = 10.0;
    top->standing.g = 53;
    top->update_team_focus(false);
    EXPECT_EQ(top->team_focus, 0);
    top->standing.g = 54;
    top->update_team_focus(false);
    EXPECT_EQ(top->team_focus, 2);

    // Back in the race the same season: the daily review keeps the focus,
    // a forced one does not.
    top->standing.gb = 1.0;
    top->update_team_focus(false);
    EXPECT_EQ(top->team_focus, 2);
    league->league_state = LEAGUE_STATE_OFFSEASON;
    league->trading_deadline = 1;
    top->standing.g = 0;
    top->update_team_focus(true);
    EXPECT_EQ(top->team_focus, 0);
}

TEST_F(TeamFocus, TheDailyReviewRestsOutsideTheSeasonAndAfterTheDeadline)
{
    roster_aged(31);
    top->standing.g = 100;
    top->standing.gb = 10.0;
    top->wild_card_games_behind = 10.0;
    league->trading_deadline = 1;
    top->update_team_focus(false);
    EXPECT_EQ(top->team_focus, 0);
    league->trading_deadline = 0;
    league->league_state = LEAGUE_STATE_PLAYOFFS;
    top->update_team_focus(false);
    EXPECT_EQ(top->team_focus, 0);
}

TEST_F(TeamFocus, AHumanClubAndAnEmptyRosterKeepTheirFocus)
{
    top->standing.g = 100;
    top->standing.gb = 10.0;
    top->wild_card_games_behind = 10.0;
    league->avg_rating_age = -1.0;  // anyone would count as old
    EXPECT_EQ(top->calc_average_age(), 0.0);
    league->avg_rating_age = 0.0;
    top->update_team_focus(true);
    EXPECT_EQ(top->team_focus, 0);  // age 0 is never old

    roster_aged(35);
    top->human_team = 1;
    top->update_team_focus(true);
    EXPECT_EQ(top->team_focus, 0);
}

TEST_F(TeamFocus, TheAverageAgeCountsTheDaysSinceTheBirthdayAndTheLongDisabledList)
{
    PLAYER* a = player_of(top, true);
    a->age = 30;
    a->date_of_birth.set_date(3, 1985, 10);  // 31 days before 10 April
    PLAYER* b = add_player(6);
    b->age = 20;
    b->date_of_birth.set_date(4, 1994, 11);  // tomorrow: 364 days since
    put(top, ROSTER_DL60, b->id);
    EXPECT_NEAR(top->calc_average_age(), (30.0 + 31.0 / 365 + 20.0 + 364.0 / 365) / 2, 1e-9);
    EXPECT_EQ(top->player_list.count, 2);
}

class ContractUpkeep : public TeamFocus {
protected:
    PLAYER* clause_player(TEAM* team, bool active)
    {
        PLAYER* p = player_of(team, active);
        p->contract.is_major = 0;
        p->contract.major_league_option = 1;
        p->contract.years = 1;
        p->contract.salary[0] = 1'620'000;
        return p;
    }

    void day(int32_t since_start)
    {
        database->world->current_date = league->start_date;
        database->world->current_date.add_days(since_start);
    }
};

TEST_F(ContractUpkeep, TheClauseFreesItsHoldersOnlyOnTheThirtiethDay)
{
    TEAM* farm = add_affiliate(2);
    for (const int32_t d : {29, 31}) {
        day(d);
        PLAYER* p = clause_player(farm, false);
        EXPECT_FALSE(top->grant_contract_clause_free_agency()) << d;
        EXPECT_EQ(p->team_id, farm->team_id);
    }
    day(30);
    PLAYER* minor = player_of(farm, false);
    minor->contract.is_major = 0;
    PLAYER* freed = clause_player(farm, false);
    freed->strategy_stealing = 3;
    freed->offered_arbitration = 1;
    EXPECT_FALSE(farm->grant_contract_clause_free_agency());  // an affiliate frees nobody itself
    EXPECT_TRUE(top->grant_contract_clause_free_agency());
    EXPECT_EQ(freed->team_id, 0);
    EXPECT_EQ(freed->strategy_stealing, 0);
    EXPECT_EQ(freed->offered_arbitration, 0);
    EXPECT_EQ(minor->team_id, farm->team_id);
    EXPECT_NE(std::string(farm->daily_texts[0].c_str()).find("he was granted free agency because of a contract clause"),
              std::string::npos);
    EXPECT_NE(std::string(top->transactions_text.c_str()).find("free agency because of a contract clause."),
              std::string::npos);
}

TEST_F(ContractUpkeep, AnActiveClausePlayerIsMadeMajorAndStays)
{
    day(30);
    top->standing.g = 27;
    PLAYER* p = clause_player(top, true);
    top->enforce_major_league_contracts();
    EXPECT_EQ(p->contract.is_major, 1);
    EXPECT_EQ(p->contract.major_league_option, 0);
    EXPECT_EQ(p->contract.contract_team_id, top->team_id);
    EXPECT_EQ(p->contract.season_year, 2014);
    EXPECT_EQ(top->finances.player_expenses, 270'000);  // 27 of 162 games of 1,620,000
    EXPECT_FALSE(top->grant_contract_clause_free_agency());
    EXPECT_EQ(p->team_id, top->team_id);
}

TEST_F(ContractUpkeep, AnInvalidContractBecomesTheLeagueDefault)
{
    day(5);
    PLAYER* minor = player_of(top, true);
    minor->contract.is_major = 0;
    minor->contract.years = 3;
    minor->contract.salary[0] = 10'000;
    PLAYER* cheap = add_player(6);
    put(top, ROSTER_40_MAN, cheap->id);
    cheap->contract.salary[0] = MINIMUM_SALARY - 1;
    PLAYER* fine = player_of(top, true);
    fine->contract.salary[0] = MINIMUM_SALARY;
    fine->contract.years = 2;
    top->enforce_major_league_contracts();
    for (PLAYER* p : {minor, cheap}) {
        EXPECT_EQ(p->contract.is_major, 1);
        EXPECT_EQ(p->contract.years, 1);
        EXPECT_EQ(p->contract.salary[0], int32_t(MINIMUM_SALARY));
        EXPECT_EQ(p->contract.contract_team_id, top->team_id);
        EXPECT_EQ(p->contract.player_id, p->id);
    }
    EXPECT_EQ(fine->contract.years, 2);
    EXPECT_EQ(fine->contract.player_id, fine->id);
    EXPECT_EQ(fine->contract.contract_team_id, 0);
}

// Every filled slot of both lists is checked wherever it lies: in the
// first and the last slot, on either side of a block's edge, past empty
// slots and on the 40-man list alone.
TEST_F(ContractUpkeep, EveryFilledSlotOfBothListsIsChecked)
{
    day(5);
    std::ranges::fill(top->rosters.edit(ROSTER_ACTIVE), 0);
    std::ranges::fill(top->rosters.edit(ROSTER_40_MAN), 0);
    std::vector<PLAYER*> listed;
    const auto list_at = [&](int32_t list, int32_t slot) {
        PLAYER* p = add_player(6);
        top->rosters.set(list, slot, p->id);
        p->contract.is_major = 0;
        p->contract.years = 3;
        p->contract.salary[0] = 10'000;
        listed.push_back(p);
    };
    for (const int32_t slot : {0, 15, 16, 63, 64, 130, 199})
        list_at(ROSTER_ACTIVE, slot);
    for (const int32_t slot : {1, 197})
        list_at(ROSTER_40_MAN, slot);
    top->enforce_major_league_contracts();
    for (const PLAYER* p : listed) {
        EXPECT_EQ(p->contract.is_major, 1) << p->id;
        EXPECT_EQ(p->contract.years, 1) << p->id;
        EXPECT_EQ(p->contract.player_id, p->id);
        EXPECT_EQ(p->contract.contract_team_id, top->team_id) << p->id;
    }
}

TEST_F(ContractUpkeep, NothingChangesOnTheStartDateOrWithoutASchedule)
{
    day(0);
    top->standing.g = 1;
    PLAYER* p = clause_player(top, true);
    top->enforce_major_league_contracts();
    EXPECT_EQ(p->contract.is_major, 0);

    // Without a schedule length the clause contract turns major at no charge.
    day(1);
    league->rules_schedule_games_per_team = 0;
    top->enforce_major_league_contracts();
    EXPECT_EQ(p->contract.is_major, 1);
    EXPECT_EQ(top->finances.player_expenses, 0);
}

}  // namespace
