// The daily finds of independent leaguers and international amateurs: how
// many a league expects, how the organisation's scouting shapes their quality
// and where a find goes.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

#include "model/mail/mail_message.h"
#include "model/season/daily_passes_test_world.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "platform/number_texts.h"
#include "model/team/team_outside_signings.h"

namespace {

TEST(OutsideFinds, IndependentLeaguersPerSeasonByOption)
{
    struct CASE {
        int32_t teams;
        int32_t option;
        int32_t expected;
    };
    const CASE cases[] = {{20, 2, 4}, {10, 1, 0}, {20, 1, 1}, {20, 3, 8}, {20, 4, 20}, {20, 0, 0}, {30, 2, 6}};
    for (const CASE& c : cases)
        EXPECT_EQ(independent_league_finds_per_season(c.teams, c.option), c.expected) << c.teams << " " << c.option;
}

TEST(OutsideFinds, TiersByTheQualityDraw)
{
    // p 0.5: tier 6 needs R <= 3 (2.5 rounded away from zero).
    EXPECT_EQ(international_amateur_tier(0.5, 3), 6);
    EXPECT_EQ(international_amateur_tier(0.5, 4), 5);
    EXPECT_EQ(international_amateur_tier(0.5, 50), 4);
    EXPECT_EQ(international_amateur_tier(0.5, 100), 7);
    EXPECT_EQ(international_amateur_tier(0.5, 250), 3);
    EXPECT_EQ(international_amateur_tier(0.5, 1000), 2);
    EXPECT_EQ(international_amateur_tier(0.5, 1001), 1);
    EXPECT_EQ(independent_league_tier(1.0, 100), 4);
    EXPECT_EQ(independent_league_tier(1.0, 101), 3);
    EXPECT_EQ(independent_league_tier(1.0, 1001), 2);
}

class OutsideSignings : public DailyPassesWorld {
protected:
    void SetUp() override
    {
        DailyPassesWorld::SetUp();
        team = add_league_team();
    }

    TEAM* team = nullptr;
};

TEST_F(OutsideSignings, TheScoutingFactor)
{
    // No spending and no director: the lowest factor.
    EXPECT_DOUBLE_EQ(outside_scouting_factor(*team, *league, true), 0.5);
    auto* director = new COACH;
    database->coaches.add(director);
    director->id = database->coaches.count;
    director->scout_international = 200;
    team->head_scout = director->id;
    team->finances.scouting_budget = 10000000;
    team->finances.scouting_international = 100;
    // S 200, B 200: Q = 200.
    EXPECT_DOUBLE_EQ(outside_scouting_factor(*team, *league, true), 1.5);
    // A league without a reference budget gives no budget points.
    league->rules_average_coach_salary = 0;
    EXPECT_DOUBLE_EQ(outside_scouting_factor(*team, *league, true), 0.875);
    database->world->settings.complete_scouting = 0;
    EXPECT_DOUBLE_EQ(outside_scouting_factor(*team, *league, true), 1.0);
}

TEST_F(OutsideSignings, AFullComplexSpendsTheDaysFind)
{
    league->intl_amateur_fa_amount = 2;
    league->intl_complex_limit = 1;
    team->rosters.set(ROSTER_INTERNATIONAL, 0, add_player()->id);
    const int32_t players = database->players.count;
    static const int32_t draws[] = {0, 4242};
    set_random_script(draws, 2);
    EXPECT_FALSE(team->sign_international_amateur());
    EXPECT_EQ(database->players.count, players);
    EXPECT_EQ(duva_rand(), 4242);
}

TEST_F(OutsideSignings, AnInternationalFindCarriesItsSigningYearAndIsAnnounced)
{
    league->intl_amateur_fa_amount = 2;
    league->intl_complex_limit = 5;
    league->season_year = 2013;  // the signing year is the calendar's
    auto* manager = new HUMAN_MANAGER;
    database->add_human_manager(manager);
    team->human_team = 1;
    team->human_id = manager->id;
    manager->team_id = team->team_id;
    database->world->settings.complete_scouting = 0;
    static const int32_t draw[] = {0};
    set_random_script(draw, 1);
    ASSERT_TRUE(team->sign_international_amateur());
    auto* found = static_cast<PLAYER*>(database->players.get(database->players.count - 1));
    EXPECT_EQ(found->intl_amateur_year, database->world->current_date.year);
    // Without complete scouting and without a head scout the complex's
    // own letter goes out.
    ASSERT_EQ(database->messages.count, 1);
    auto* message = static_cast<MAIL_MESSAGE*>(database->messages.get(0));
    EXPECT_EQ(message->recipient_id, manager->id);
    EXPECT_STREQ(message->subject_text()->c_str(), "Amateur Player Added To International Complex");
    const std::string nation = database->world->get_nation_name(found->nation_id).c_str();
    EXPECT_NE(std::string(message->body_text()->c_str())
                  .find(std::string(found->get_link_tag(true).c_str()) + " has been discovered by your scouts in "
                        + nation + " and assigned to your international complex."),
              std::string::npos);

    // With complete scouting and no head scout nobody writes.
    database->world->settings.complete_scouting = 1;
    set_random_script(draw, 1);
    ASSERT_TRUE(team->sign_international_amateur());
    EXPECT_EQ(database->messages.count, 1);
}

// The daily pass keeps the league's average of affiliates per club from the
// first club that asks: the kept form draws as the plain one, and an average
// kept for another league (or an older, different one) is not trusted.
TEST_F(OutsideSignings, TheKeptAffiliateAverageAnswersAsThePlainForm)
{
    league->intl_amateur_fa_amount = 2;  // N = the average + 4
    league->intl_complex_limit = 50;
    database->world->settings.complete_scouting = 0;
    // 360 of 32767 draws 5 of 365: a find with an affiliate a club, none without.
    static const int32_t draw[] = {360, 4242};
    for (int32_t slot : {0, 77}) {
        team->affiliates[0] = slot;
        const int32_t average = slot > 0 ? 1 : 0;
        set_random_script(draw, 2);
        const bool found = team->sign_international_amateur();
        EXPECT_EQ(found, average == 1) << slot;
        const KEPT_AFFILIATE_AVERAGE starts[] = {{}, {league->league_id + 1, 1 - average}};
        for (const KEPT_AFFILIATE_AVERAGE& start : starts) {
            KEPT_AFFILIATE_AVERAGE kept = start;
            set_random_script(draw, 2);
            EXPECT_EQ(team->sign_international_amateur(&kept), found) << slot << " " << start.league_id;
            EXPECT_EQ(kept.league_id, league->league_id);
            EXPECT_EQ(kept.affiliates, average);
            if (!found) {
                EXPECT_EQ(duva_rand(), 4242) << "the one draw of the day";
            }
        }
    }
    // Null keeps nothing and answers as the plain form.
    set_random_script(draw, 2);
    EXPECT_TRUE(team->sign_international_amateur(nullptr));
}

TEST_F(OutsideSignings, NoFindWithoutTheOptionsOrWithoutForeigners)
{
    league->independent_fa_amount = 1;  // "Few" on one team: N = 0
    static const int32_t draws[] = {0, 4242};
    set_random_script(draws, 2);
    EXPECT_FALSE(team->sign_independent_league_player());
    EXPECT_EQ(duva_rand(), 4242);

    league->rules_foreigner_limit = -1;
    static const int32_t marker[] = {4242};
    set_random_script(marker, 1);
    EXPECT_FALSE(team->sign_international_amateur());
    EXPECT_EQ(duva_rand(), 4242);
}

}  // namespace

namespace {

class IndependentFinds : public DailyPassesWorld {
protected:
    void SetUp() override
    {
        DailyPassesWorld::SetUp();
        for (int i = 0; i < 5; ++i)
            add_league_team();  // N = 1 under "Default"
        league->independent_fa_amount = 2;
    }

    // The day's draw finds a player (d = 1 of 1,825).
    PLAYER* find_for(TEAM* team)
    {
        static const int32_t draw[] = {0};
        set_random_script(draw, 1);
        const int32_t before = database->players.count;
        if (!team->sign_independent_league_player() || database->players.count != before + 1)
            return nullptr;
        return static_cast<PLAYER*>(database->players.get(database->players.count - 1));
    }
};

TEST_F(IndependentFinds, AHumanTeamsFindStaysAHeldFreeAgent)
{
    TEAM* team = database->get_team(1);
    team->human_team = 1;
    auto* manager = new HUMAN_MANAGER;
    database->add_human_manager(manager);
    manager->set_first_name(database, "Ed");
    team->human_id = manager->id;
    PLAYER* found = find_for(team);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->free_agent, 1);
    EXPECT_EQ(found->exclusive_rights_days, 14);
    EXPECT_EQ(found->team_id, 0);
    PTRARRAY pool;
    league->get_free_agents(&pool);
    for (int32_t i = 0; i < pool.count; ++i)
        EXPECT_NE(pool.get(i), found) << "held out of the pool";

    // The manager hears of him from the scouts (no head scout, no report)
    // and finds him on his shortlist.
    ASSERT_EQ(database->messages.count, 1);
    auto* message = static_cast<MAIL_MESSAGE*>(database->messages.get(0));
    EXPECT_EQ(message->recipient_id, manager->id);
    EXPECT_STREQ(message->subject_text()->c_str(), "Interesting Independent League Player Discovered");
    const std::string body = message->body_text()->c_str();
    const std::string position = found->position >= 1 && found->position <= 10 ? position_text(found->position) : "-";
    EXPECT_EQ(body.rfind("Good morning Ed,\nI have been monitoring the independent leagues", 0), 0u);
    EXPECT_NE(body.find("our organization: " + position + " " + found->get_link_tag(true).c_str()
                        + ".\n\nYou have 14 days to sign him"),
              std::string::npos);
    EXPECT_NE(body.find("Regards,\nYour head scout"), std::string::npos);
    ASSERT_EQ(manager->player_shortlist.count, 1);
    EXPECT_EQ(manager->player_shortlist.get(0), found);
}

TEST_F(IndependentFinds, AComputerTeamsFindJoinsTheRosterListNotTheActiveRoster)
{
    TEAM* team = database->get_team(2);
    PLAYER* found = find_for(team);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->free_agent, 0);
    EXPECT_EQ(found->team_id, team->team_id);
    EXPECT_FALSE(team->is_on_active_roster(found->id));
    EXPECT_NE(std::find(std::begin(team->rosters[ROSTER_ALL]), std::end(team->rosters[ROSTER_ALL]), found->id),
              std::end(team->rosters[ROSTER_ALL]));
}

TEST_F(IndependentFinds, ADayWithoutAFindCreatesNobody)
{
    static const int32_t draw[] = {32767};  // d = 1,825 > N
    set_random_script(draw, 1);
    const int32_t before = database->players.count;
    EXPECT_FALSE(database->get_team(1)->sign_independent_league_player());
    EXPECT_EQ(database->players.count, before);
}

}  // namespace
