/*
 * Checks which players in the last season of a contract a team offers an extension to. Each test
 * builds players through the fixture, calls ai_offer_contract_extensions and then searches the
 * player's own offer list. The return value and the list are checked separately, because the call
 * can return true without making a given player an offer.
 */
#include <gtest/gtest.h>

#include "model/contracts/contract_offer.h"
#include "model/contracts/player_contract.h"
#include "model/player/stat_records.h"
#include "model/team/team_test_world.h"
#include "platform/game_random.h"

namespace {

class ExtensionOffers : public TeamTestWorld {
protected:
    void SetUp() override
    {
        // Must run first, since the lines below already use the league.
        TeamTestWorld::SetUp();
        use_contract_rules();
        league->rules_schedule_games_per_team = 162;
        league->league_state = LEAGUE_STATE_REGULAR_SEASON;
        team = add_team(1);
        team->finances.budget = 500'000'000;
        team->projected_budget_override = 500'000'000;
    }

    // A major leaguer of the team in the last season of his contract, on
    // the active roster, with a line for the team this season.
    PLAYER* add_expiring(int32_t service_years, int32_t age)
    {
        PLAYER* player = add_player();
        player->league_id = 1;
        player->team_id = team->team_id;
        player->age = uint8_t(age);
        player->mlb_service_years = uint8_t(service_years);
        put(team, ROSTER_ALL, player->id);
        put(team, ROSTER_ACTIVE, player->id);
        PLAYER_CONTRACT& c = player->contract;
        c.is_major = 1;
        // One year starting in 2020 makes salary[0] both the first and the last season's pay; the
        // batting line below carries the same year.
        c.years = 1;
        c.salary[0] = 1'000'000;
        c.season_year = 2020;
        c.player_id = player->id;
        c.contract_team_id = team->team_id;
        c.contract_league_id = 1;
        add_batting_line(player, team, 2020);
        return player;
    }

    // Only an active offer of the extension kind counts; empty entries and other offers are
    // skipped.
    static bool has_extension_offer(const PLAYER* player)
    {
        for (int32_t i = 0; i < player->contract_offers.count; ++i) {
            const auto* offer = static_cast<const CONTRACT_OFFER*>(player->contract_offers.get(i));
            if (offer && offer->offer_kind == OFFER_KIND_EXTENSION && offer->active)
                return true;
        }
        return false;
    }

    TEAM* team = nullptr;
};

// Both players have four service years and equal pay, so only age, 35 against 34, can separate
// them.
TEST_F(ExtensionOffers, RebuildingOrganisationPassesOverItsVeterans)
{
    team->team_focus = 2;
    PLAYER* veteran = add_expiring(4, 35);
    PLAYER* younger = add_expiring(4, 34);
    veteran->contract.salary[0] = younger->contract.salary[0] = 400'000;
    EXPECT_TRUE(team->ai_offer_contract_extensions(false, true));
    EXPECT_FALSE(has_extension_offer(veteran));
    EXPECT_TRUE(has_extension_offer(younger));
    const auto* offer = static_cast<const CONTRACT_OFFER*>(younger->contract_offers.get(0));
    EXPECT_EQ(offer->offer_round, 1);
    EXPECT_EQ(offer->contract_team_id, team->team_id);
}

TEST_F(ExtensionOffers, PendingFreeAgentsAreOfferedWithoutCandidacy)
{
    // 34 in the regular season: never a candidate by chance.
    PLAYER* player = add_expiring(7, 34);
    const int32_t ones[12] = {};
    set_random_script(ones, 12);  // every 1-to-10 draw would give 1
    // True here although no offer follows; the next call differs only in its first argument, and
    // that brings the offer.
    EXPECT_TRUE(team->ai_offer_contract_extensions(false, false));
    set_random_script(nullptr, 0);
    EXPECT_FALSE(has_extension_offer(player));
    EXPECT_TRUE(team->ai_offer_contract_extensions(true, false));
    EXPECT_TRUE(has_extension_offer(player));
}

TEST_F(ExtensionOffers, NoOfferThroughAClosedGateOrWithoutFinancials)
{
    PLAYER* player = add_expiring(7, 30);
    team->prevent_any_moves = 1;
    EXPECT_FALSE(team->ai_offer_contract_extensions(true, false));
    // The gate is opened again so that the second refusal can come only from the financial rules.
    team->prevent_any_moves = 0;
    league->rules_financials = 0;
    EXPECT_FALSE(team->ai_offer_contract_extensions(true, false));
    EXPECT_FALSE(has_extension_offer(player));
}

}  // namespace
