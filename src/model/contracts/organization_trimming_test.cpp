// The computer's trimming of an organisation's lowest level: who is kept,
// who is released, and when nothing happens at all.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "model/contracts/scouted_working_values.h"
#include "model/text/storyline_triggers.h"
#include "model/transactions/organisation_test_world.h"

namespace {

constexpr int16_t REFERENCE = 100;

std::vector<std::pair<int32_t, void*>> released_triggers;  // event, player

class OrganizationTrimming : public OrganisationTestWorld {
protected:
    void SetUp() override
    {
        OrganisationTestWorld::SetUp();
        league->rules_schedule_games_per_team = 162;
        for (LEAGUE* l : {league, minors}) {
            l->rules_schedule_games_per_team = 162;
            for (int16_t& v : l->position_value_avg)
                v = REFERENCE;
            for (int16_t& v : l->position_potential_avg)
                v = REFERENCE;
        }
    }

    // A 30-year-old first baseman of the team on a one-year minor-league
    // contract, judged (own and scouted) at the value.
    PLAYER* veteran(TEAM* team, int16_t value)
    {
        PLAYER* p = player_of(team, false);
        p->best_position_cache = 3;
        p->age = 30;
        p->contract.years = 1;
        p->values.overall_value = value;
        p->values.offensive_value = value;
        p->values.talent_value = value;
        p->values.offensive_value_talent = value;
        return p;
    }

    // The trimming with every scouted block as the player's own: the
    // scouting step's memo holds them.
    bool trim()
    {
        SCOUTED_VALUES_STEP step;
        for (int32_t i = 0; i < database->players.count; ++i) {
            auto* p = static_cast<PLAYER*>(database->players.get(i));
            update_scouted_values_for_player(team_viewer_id(*top), p);
            p->scouted_memo = p->values;
        }
        return top->ai_trim_organization();
    }

    static bool released(const PLAYER* p) { return p->team_id == 0; }
};

TEST_F(OrganizationTrimming, TheReleaseRulesKeepEachKindOfPlayerWorthKeeping)
{
    struct CASE {
        const char* name;
        void (*change)(PLAYER*);
        bool kept;
    };
    const CASE cases[] = {
        {"a 30-year-old below the reference on one small year",
         [](PLAYER* p) {
             p->contract.is_major = 1;
             p->contract.salary[0] = 600000;
         },
         false},
        {"signed 5 days ago", [](PLAYER* p) { p->recently_signed_days = 85; }, true},
        {"signed 5 days ago but suspended 41 games",
         [](PLAYER* p) {
             p->recently_signed_days = 85;
             p->suspension_games = 41;
         },
         false},
        {"an extension", [](PLAYER* p) { p->contract_extension.years = 2; }, true},
        {"two contract years", [](PLAYER* p) { p->contract.years = 2; }, true},
        {"overall above the reference", [](PLAYER* p) { p->values.overall_value = REFERENCE + 1; }, true},
        {"talent above the reference (a club without affiliates)",
         [](PLAYER* p) { p->values.talent_value = REFERENCE + 1; }, true},
        {"23 with talent above 80 %",
         [](PLAYER* p) {
             p->age = 23;
             p->values.talent_value = 81;
         },
         true},
        {"23 with talent at 80 %",
         [](PLAYER* p) {
             p->age = 23;
             p->values.talent_value = 80;
         },
         false},
        {"paid the third salary tier",
         [](PLAYER* p) {
             p->contract.is_major = 1;
             p->contract.salary[0] = 2500000;
         },
         true},
        {"paid just below it",
         [](PLAYER* p) {
             p->contract.is_major = 1;
             p->contract.salary[0] = 2499999;
         },
         false},
        {"a top-100 prospect", [](PLAYER* p) { p->prospect_rank = 100; }, true},
        {"ranked 101st", [](PLAYER* p) { p->prospect_rank = 101; }, false},
        {"drafted this season", [](PLAYER* p) { p->draft_year = 2014; }, true},
        {"drafted last season", [](PLAYER* p) { p->draft_year = 2013; }, false},
    };
    std::vector<PLAYER*> players;
    for (const CASE& c : cases) {
        PLAYER* p = veteran(top, 50);
        c.change(p);
        players.push_back(p);
    }
    EXPECT_TRUE(trim());
    for (size_t i = 0; i < players.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(!released(players[i]), cases[i].kept);
        EXPECT_EQ(slots_holding(*top, ROSTER_ALL, players[i]->id), cases[i].kept ? 1 : 0);
    }
}

TEST_F(OrganizationTrimming, NothingHappensForADraftFeederALeaguesPlayoffsOrAnAffiliate)
{
    struct CASE {
        const char* name;
        bool affiliates;
        std::function<void()> change;
    };
    const CASE cases[] = {
        {"a league feeding a draft", false, [this] { league->feeding_league_id = 7; }},
        {"the lowest affiliate's league in its playoffs", true,
         [this] { minors->league_state = LEAGUE_STATE_PLAYOFFS; }},
        {"held by prevent_any_moves", false, [this] { top->prevent_any_moves = 1; }},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        TEAM* affiliate = c.affiliates ? add_affiliate(3) : nullptr;
        TEAM* pool_team = affiliate ? affiliate : top;
        std::vector<PLAYER*> weak;
        for (int i = 0; i < 40; ++i)
            weak.push_back(veteran(pool_team, 10));
        c.change();
        EXPECT_FALSE(trim());
        for (const PLAYER* p : weak)
            EXPECT_FALSE(released(p));
    }
    // An affiliate never trims itself.
    SetUp();
    TEAM* affiliate = add_affiliate(3);
    PLAYER* p = veteran(affiliate, 10);
    EXPECT_FALSE(affiliate->ai_trim_organization());
    EXPECT_FALSE(released(p));
}

TEST_F(OrganizationTrimming, AnAffiliateKeepsItsLimitPlusFiveAndANewSigningThoughTheWeakest)
{
    minors->rules_active_roster_limit = 1;  // keeps 1 + 5
    TEAM* affiliate = add_affiliate(3);
    std::vector<PLAYER*> pool;
    for (int16_t i = 0; i < 9; ++i)
        pool.push_back(veteran(affiliate, int16_t(60 + i)));
    PLAYER* new_signing = veteran(affiliate, 20);
    new_signing->recently_signed_days = 85;

    EXPECT_TRUE(trim());
    EXPECT_FALSE(released(new_signing));
    int32_t kept = 0;
    for (const PLAYER* p : pool)
        kept += released(p) ? 0 : 1;
    // The new signing takes one of the six places (his doubled worth puts
    // him on top) or stays by the release rules; the weakest go.
    EXPECT_LE(kept, 6);
    EXPECT_GE(kept, 5);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(released(pool[size_t(i)])) << i;
    EXPECT_FALSE(released(pool.back()));
}

TEST_F(OrganizationTrimming, AnAffiliateWithinItsTargetReleasesByItsPlayersOwnValuesWhateverTheScoutsSaw)
{
    // Six players for the six places (limit 1 + 5): no keep list, so the
    // release rules alone decide, by the players' own values; the scouted
    // copies here say the opposite of the truth.
    minors->rules_active_roster_limit = 1;
    TEAM* affiliate = add_affiliate(3);
    std::vector<PLAYER*> weak;
    for (int16_t i = 0; i < 5; ++i)
        weak.push_back(veteran(affiliate, int16_t(20 + i)));
    PLAYER* strong = veteran(affiliate, 2 * REFERENCE);
    for (PLAYER* p : weak)
        p->scouted_values.talent_value = p->scouted_values.overall_value = 3 * REFERENCE;
    strong->scouted_values.talent_value = strong->scouted_values.overall_value = 1;

    EXPECT_TRUE(top->ai_trim_organization());
    for (size_t i = 0; i < weak.size(); ++i)
        EXPECT_TRUE(released(weak[i])) << i;
    EXPECT_FALSE(released(strong));
    EXPECT_EQ(strong->values.overall_value, 2 * REFERENCE);
}

TEST_F(OrganizationTrimming, ALevelKeptWholeReleasesWhomTheFullWalkReleasesAndIsPricedOnlyThen)
{
    // A level within its target and under any reserve limit is asked
    // before its pricing whether anyone goes. Each case changes one thing
    // that question reads; the answer must be the one the full walk gives
    // (a release priced and done), and a level nobody leaves is left as
    // the walk left it, mended positions and all, but unpriced.
    struct CASE {
        const char* name;
        bool affiliate;
        // Adds the level's players and, for each, whether he stays.
        std::function<void(TEAM*, std::vector<std::pair<PLAYER*, bool>>&)> build;
    };
    const auto kept_by_contract = [this](TEAM* team) {
        PLAYER* p = veteran(team, 50);
        p->contract.years = 2;
        return p;
    };
    const auto kept_by_value = [this](TEAM* team) {
        return veteran(team, REFERENCE + 1);
    };
    // Without a position: the walk gives him first base and judges him by
    // its reference, which here is far above the table's empty place.
    const auto without_position = [this](TEAM* team) {
        PLAYER* p = veteran(team, 50);
        p->position = 0;
        p->best_position_cache = 0;
        league->position_value_avg[0] = 0;
        return p;
    };
    const CASE cases[] = {
        {"everyone kept by his contract", false,
         [&](TEAM* team, auto& level) {
             for (int i = 0; i < 3; ++i)
                 level.emplace_back(kept_by_contract(team), true);
         }},
        {"one suspended 41 games", false,
         [&](TEAM* team, auto& level) {
             level.emplace_back(kept_by_contract(team), true);
             PLAYER* p = kept_by_contract(team);
             p->suspension_games = 41;
             level.emplace_back(p, false);
             level.emplace_back(kept_by_contract(team), true);
         }},
        {"one whom no rule keeps, last", false,
         [&](TEAM* team, auto& level) {
             level.emplace_back(kept_by_contract(team), true);
             level.emplace_back(kept_by_contract(team), true);
             level.emplace_back(veteran(team, 50), false);
         }},
        {"without a position, below first base's reference", false,
         [&](TEAM* team, auto& level) {
             level.emplace_back(kept_by_contract(team), true);
             level.emplace_back(without_position(team), false);
         }},
        {"without a position, kept by his contract", false,
         [&](TEAM* team, auto& level) {
             PLAYER* p = without_position(team);
             p->contract.years = 2;
             level.emplace_back(p, true);
         }},
        {"an affiliate's signing of 40 days ago after eleven kept", true,
         [&](TEAM* team, auto& level) {
             for (int i = 0; i < 11; ++i)
                 level.emplace_back(kept_by_value(team), true);
             PLAYER* p = veteran(team, 50);
             p->recently_signed_days = 50;
             level.emplace_back(p, false);
         }},
        {"an affiliate's signing of 40 days ago first", true,
         [&](TEAM* team, auto& level) {
             PLAYER* p = veteran(team, 50);
             p->recently_signed_days = 50;
             level.emplace_back(p, true);
             for (int i = 0; i < 11; ++i)
                 level.emplace_back(kept_by_value(team), true);
         }},
    };
    constexpr int16_t UNPRICED = -7;
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        minors->rules_active_roster_limit = 20;  // a target of 25: nobody is over it
        TEAM* pool_team = c.affiliate ? add_affiliate(3) : top;
        std::vector<std::pair<PLAYER*, bool>> level;
        c.build(pool_team, level);
        bool anyone_goes = false;
        // A level with a player without a position is priced as before:
        // asking his best position first would have the pricing price him
        // at first base.
        bool unpositioned = false;
        for (const auto& [p, stays] : level) {
            anyone_goes = anyone_goes || !stays;
            unpositioned = unpositioned || p->position == 0;
        }

        // The pricing gives each player his own block (the step's memo);
        // the blocks are marked so that a pricing shows.
        bool trimmed = false;
        {
            SCOUTED_VALUES_STEP step;
            for (int32_t i = 0; i < database->players.count; ++i) {
                auto* p = static_cast<PLAYER*>(database->players.get(i));
                update_scouted_values_for_player(team_viewer_id(*top), p);
                p->scouted_memo = p->values;
                p->scouted_values.overall_value = UNPRICED;
            }
            trimmed = top->ai_trim_organization();
        }
        EXPECT_EQ(trimmed, anyone_goes);
        for (size_t i = 0; i < level.size(); ++i) {
            const auto& [p, stays] = level[i];
            SCOPED_TRACE(i);
            EXPECT_EQ(!released(p), stays);
            EXPECT_EQ(p->values.overall_value, p->values.talent_value);
            // Asked his best position as the walk asks it: first base for
            // one without a position.
            EXPECT_NE(p->position, 0);
            if (stays) {
                EXPECT_EQ(p->scouted_values.overall_value == UNPRICED, !anyone_goes && !unpositioned);
            }
        }
    }
}

TEST_F(OrganizationTrimming, AReserveLimitReleasesTheLowestOutsideTheKeepListFirst)
{
    league->reserve_roster_limit = 40;
    // The weakest of the pool is the only catcher: the keep list takes him
    // for his position, so the five released are the next five.
    PLAYER* catcher = veteran(top, 10);
    catcher->position = 2;
    catcher->best_position_cache = 2;
    catcher->contract.years = 3;  // the release rules would keep him anyway
    std::vector<PLAYER*> pool;
    for (int16_t i = 0; i < 44; ++i) {
        PLAYER* p = veteran(top, int16_t(11 + i));
        p->contract.years = 3;  // only the limit releases anyone
        pool.push_back(p);
    }

    EXPECT_TRUE(trim());
    EXPECT_FALSE(released(catcher));
    for (size_t i = 0; i < pool.size(); ++i)
        EXPECT_EQ(released(pool[i]), i < 5) << "talent " << pool[i]->values.talent_value;
    top->build_reserve_list();
    EXPECT_EQ(top->player_list.count, 40);
}

TEST_F(OrganizationTrimming, ATrimRightAfterOneThatReleasedStartsFromTheLevelAsItNowStands)
{
    // The working lists are reused from trim to trim: the second one must
    // see only the forty left, keep them all and release nobody.
    league->reserve_roster_limit = 40;
    std::vector<PLAYER*> pool;
    for (int16_t i = 0; i < 45; ++i) {
        PLAYER* p = veteran(top, int16_t(11 + i));
        p->contract.years = 3;
        pool.push_back(p);
    }
    ASSERT_TRUE(trim());
    std::vector<bool> before;
    for (const PLAYER* p : pool)
        before.push_back(released(p));

    EXPECT_FALSE(trim());
    for (size_t i = 0; i < pool.size(); ++i)
        EXPECT_EQ(released(pool[i]), before[i]) << i;
    top->build_reserve_list();
    EXPECT_EQ(top->player_list.count, 40);
}

TEST_F(OrganizationTrimming, OnlyAReleasedVeteranOfMoreThanTenYearsStartsAStoryline)
{
    PLAYER* veteran_11 = veteran(top, 50);
    veteran_11->experience = 11;
    PLAYER* veteran_10 = veteran(top, 50);
    veteran_10->experience = 10;
    PLAYER* kept = veteran(top, 50);
    kept->experience = 15;
    kept->contract.years = 2;
    released_triggers.clear();
    storyline_trigger_observer = [](int32_t event, LEAGUE*, void* object, int32_t) {
        released_triggers.emplace_back(event, object);
    };
    EXPECT_TRUE(trim());
    storyline_trigger_observer = nullptr;
    EXPECT_TRUE(released(veteran_10));
    EXPECT_FALSE(released(kept));
    const std::vector<std::pair<int32_t, void*>> expected = {{TRIGGER_PLAYER_RELEASED, veteran_11}};
    EXPECT_EQ(released_triggers, expected);
}

}  // namespace
