// The computer general manager's waiver claims, its pull-backs of claimed
// players and the release of expired designations.

#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "model/contracts/ideal_roster.h"
#include "model/contracts/scouted_working_values.h"
#include "model/contracts/team_roster_fit.h"
#include "model/contracts/trade.h"
#include "model/transactions/organisation_test_world.h"

namespace {

constexpr int16_t AVERAGE = 100;

class WaiverDecisions : public OrganisationTestWorld {
protected:
    void SetUp() override
    {
        OrganisationTestWorld::SetUp();
        league->rules_waiver_period_length = 3;
        league->rules_secondary_roster_limit = 0;
        for (int16_t& v : league->position_value_avg)
            v = AVERAGE;
        for (int16_t& v : league->position_potential_avg)
            v = AVERAGE;
        waiving = add_team(1);
        waiving->level = 1;
    }

    // A first baseman of the team judged (own and scouted) at the value.
    PLAYER* hitter(TEAM* team, int16_t value, bool active)
    {
        PLAYER* p = player_of(team, active);
        p->best_position_cache = 3;
        p->age = 28;
        p->values.overall_value = value;
        p->values.offensive_value = value;
        p->values.talent_value = value;
        p->values.offensive_value_talent = value;
        return p;
    }

    // Twenty-five better hitters on the active roster: nobody weaker makes i
    void fill_roster(TEAM* team)
    {
        for (int i = 0; i < 25; ++i)
            hitter(team, 500, true);
    }

    PLAYER* waived(int16_t value, int32_t age)
    {
        PLAYER* p = hitter(waiving, value, false);
        p->age = age;
        p->is_on_waivers = 1;
        p->days_on_waivers_left = 2;
        league->waiver_players.add(p);
        return p;
    }

    // The decision with every scouted block as the player's own.
    template <class DECIDE>
    bool decide(DECIDE decision)
    {
        SCOUTED_VALUES_STEP step;
        for (int32_t i = 0; i < database->players.count; ++i) {
            auto* p = static_cast<PLAYER*>(database->players.get(i));
            for (TEAM* t : {top, waiving}) {
                update_scouted_values_for_player(team_viewer_id(*t), p);
                p->scouted_memo = p->values;
            }
        }
        return decision();
    }

    bool claim() { return decide([this] { return top->ai_claim_waiver_players(); }); }
    bool pull_back() { return decide([this] { return waiving->ai_pull_back_claimed_players(); }); }

    TEAM* waiving = nullptr;
};

// A talent the roster does not want is claimed only while young and unable
// to refuse an assignment, whichever of the two rules him out.
TEST_F(WaiverDecisions, AnOlderOrRefusingTalentIsClaimedOnlyWhenTheRosterWantsHim)
{
    struct CASE {
        const char* name;
        bool full_roster;
        int16_t talent;
        int32_t age;
        bool claimed;
        bool can_refuse = false;
    };
    const CASE cases[] = {
        {"average, 26, full roster", true, AVERAGE, 26, false},
        {"average, 26, room on the roster", false, AVERAGE, 26, true},
        {"well above the reference but 26", true, 200, 26, false},
        {"well above the reference and 24", true, 200, 24, true},
        {"24 at 1.15 times the reference", true, 115, 24, false},
        {"24 just above it", true, 116, 24, true},
        {"well above the reference and 24 but he can refuse an assignment", true, 200, 24, false, true},
        {"well above the reference, 26 and he can refuse an assignment", true, 200, 26, false, true},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        if (c.full_roster)
            fill_roster(top);
        PLAYER* p = waived(c.talent, c.age);
        if (c.can_refuse) {
            // A veteran of a club with affiliates on a running major contract.
            TEAM* affiliate = add_team(2);
            affiliate->parent_team_id = waiving->team_id;
            waiving->add_affiliate(affiliate->team_id, false);
            p->mlb_service_years = 12;
            p->contract.is_major = 1;
            p->contract.years = 2;
            p->contract.salary[0] = 1;
            ASSERT_TRUE(p->can_refuse_assignment(top->team_id));
            // Nothing but the refusal stands in the way of his claim.
            league->rules_financials = 0;
            ASSERT_TRUE(top->owner_approves_contract(&p->contract));
        }
        EXPECT_EQ(claim(), c.claimed);
        EXPECT_EQ(p->claimed_team_id, c.claimed ? top->team_id : 0);
    }
}

TEST_F(WaiverDecisions, NoClaimWithoutWaiversOnAPendingTradeOrForOnesOwnFormerPlayer)
{
    struct CASE {
        const char* name;
        std::function<void(PLAYER*)> change;
    };
    const CASE cases[] = {
        {"a waiver period of 0", [this](PLAYER*) { league->rules_waiver_period_length = 0; }},
        {"his own former player (not wanted by the roster)",
         [this](PLAYER* p) {
             fill_roster(top);
             p->last_organization_id = top->team_id;
         }},
        {"the team's own player", [this](PLAYER* p) { p->organization_id = top->team_id; }},
        {"in a pending trade with the team",
         [this](PLAYER* p) {
             auto* trade = new TRADE;
             trade->team_id[0] = waiving->team_id;
             trade->team_id[1] = top->team_id;
             trade->player_id[0][0] = p->id;
             trade->proposed = 1;
             database->add_trade(trade);
         }},
        {"an affiliate", [this](PLAYER*) { top->parent_team_id = waiving->team_id; }},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        PLAYER* p = waived(200, 24);
        c.change(p);
        EXPECT_FALSE(claim());
        EXPECT_EQ(p->claimed_team_id, 0);
    }
}

TEST_F(WaiverDecisions, AClaimedPlayerComesBackOnlyAboveTheAverageOrWantedAndNeverWhenHeCanRefuse)
{
    struct CASE {
        const char* name;
        int16_t talent;
        bool full_roster;
        bool can_refuse;
        bool irrevocable;
        bool pulled_back;
    };
    const CASE cases[] = {
        {"exactly 1.1 times the average, full roster", 110, true, false, false, false},
        {"exactly 1.1 times the average, the roster wants him", 110, false, false, false, true},
        {"just above it", 111, true, false, false, true},
        {"far above it but he can refuse an assignment", 300, true, true, false, false},
        {"far above it on irrevocable waivers", 300, true, false, true, false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        TEAM* claimant = add_team(1);
        claimant->human_team = 1;
        if (c.can_refuse) {
            // A veteran of a club with affiliates on a running major contrac
            TEAM* affiliate = add_team(2);
            affiliate->parent_team_id = waiving->team_id;
            waiving->add_affiliate(affiliate->team_id, false);
        }
        if (c.full_roster)
            fill_roster(waiving);
        PLAYER* p = hitter(waiving, c.talent, false);
        p->is_on_waivers = 1;
        p->days_on_waivers_left = 1;
        p->claimed_team_id = claimant->team_id;
        p->irrevocable_waivers = c.irrevocable ? 1 : 0;
        if (c.can_refuse) {
            p->mlb_service_years = 12;
            p->contract.is_major = 1;
            p->contract.years = 2;
            p->contract.salary[0] = 5000000;
            ASSERT_TRUE(p->can_refuse_assignment(waiving->team_id));
        }
        league->waiver_players.add(p);
        const int32_t letters = database->messages.count;

        EXPECT_EQ(pull_back(), c.pulled_back);
        EXPECT_EQ(p->is_on_waivers, c.pulled_back ? 0 : 1);
        EXPECT_EQ(p->claimed_team_id, c.pulled_back ? 0 : claimant->team_id);
        // The human claimant hears that the waiving team took him back.
        EXPECT_EQ(database->messages.count, letters + (c.pulled_back ? 1 : 0));
    }
}

// The pass keeps the organisation's side of its tests for the candidates
// after the first, and judges one with nobody after him on the list by the
// tests alone: either way each is claimed as he is wanted, and the
// organisation is left as a fresh roster test of the last one asked leaves it.
TEST_F(WaiverDecisions, EachCandidateIsJudgedAlikeWhereverHeStandsOnTheList)
{
    struct CASE {
        const char* name;
        // u, v: passed over by the full roster; w, y: young talents; o: the
        // team's own
        const char* list;
        const char* claimed;
        uint16_t forty_man_places = 0;
    };
    const CASE cases[] = {
        {"passed over, alone", "u", ""},
        {"passed over after another", "vu", ""},
        {"passed over before the team's own", "uo", ""},
        {"passed over after the team's own", "ou", ""},
        {"talent alone", "w", "w"},
        {"talent last", "uw", "w"},
        {"talent first", "wu", "w"},
        {"talent before the team's own", "wo", "w"},
        {"talent on 40 places, alone", "w", "w", 40},
        {"talent on 40 places, an older one after", "wu", "w", 40},
        {"talent on 40 places, another after", "wy", "wy", 40},
        {"talent on 40 places after another", "yw", "wy", 40},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        league->rules_secondary_roster_limit = c.forty_man_places;
        fill_roster(top);
        std::vector<PLAYER*> organisation;
        for (int16_t value : {90, 120, 150})
            hitter(top, value, false);
        for (int32_t i = 0; i < database->players.count; ++i)
            organisation.push_back(static_cast<PLAYER*>(database->players.get(i)));
        std::map<char, PLAYER*> waived_as;
        PLAYER* last = nullptr;
        for (const char* k = c.list; *k; ++k) {
            PLAYER* p = *k == 'w' ? waived(200, 24) : *k == 'y' ? waived(180, 23) : waived(*k == 'u' ? 100 : 110, 27);
            if (*k == 'o')
                p->set_team(top->team_id, top->league_id, top->team_id);
            else
                last = p;
            waived_as[*k] = p;
        }
        const auto state = [&] {
            std::vector<int> s;
            for (const PLAYER* p : organisation)
                s.insert(s.end(), {p->ideal_roster_mark, p->scouted_values.overall_value,
                                   p->scouted_values.pitching_value_vsl, p->scouted_overall_before});
            return s;
        };
        std::vector<int> left;
        std::vector<int> fresh;
        decide([&] {
            top->ai_claim_waiver_players();
            left = state();
            if (!top->would_make_roster(last, true, true) && c.forty_man_places > 0 && last->age < 25)
                top->would_make_40_man_roster(last);
            fresh = state();
            return true;
        });
        EXPECT_EQ(left, fresh);
        for (const auto& [kind, p] : waived_as)
            EXPECT_EQ(p->claimed_team_id == top->team_id, std::strchr(c.claimed, kind) != nullptr) << kind;
    }
}

// A roster test values the organisation as its players' own factors scale
// them: an active player's place bonus, nothing for the others, who keep
// their values; each notes his overall value before.
TEST_F(WaiverDecisions, ARosterTestScalesTheOrganisationByEachPlayersOwnFactor)
{
    PLAYER* active = hitter(top, 400, true);
    PLAYER* reserve = hitter(top, 300, false);
    PLAYER* candidate = waived(100, 27);
    for (PLAYER* p : {active, reserve})
        p->scouted_overall_before = -1;
    decide([&] { return top->would_make_roster(candidate, true, true); });
    EXPECT_EQ(active->scouted_values.overall_value, 420);
    EXPECT_EQ(active->scouted_values.offensive_value, 420);
    EXPECT_EQ(active->scouted_overall_before, 400);
    EXPECT_EQ(reserve->scouted_values.overall_value, 300);
    EXPECT_EQ(reserve->scouted_values.offensive_value, 300);
    EXPECT_EQ(reserve->scouted_overall_before, 300);
}

// The last candidate of a pass that asks the 40-man test works out no side
// of the organisation for nobody after him, and drops one kept for other
// terms; a side kept still answers him.
TEST_F(WaiverDecisions, AFortyManTestWithNobodyAfterItAnswersAsTheFullTestAndKeepsNoSide)
{
    // Three places: one locked by the active roster, the best two of the
    // four others on major-league contracts ranked by talent for the rest.
    league->rules_secondary_roster_limit = 3;
    hitter(top, 500, true);
    for (int16_t value : {100, 200, 300, 400})
        hitter(top, value, false)->contract.is_major = 1;
    struct CASE {
        const char* name;
        int16_t talent;
        bool taken;
    };
    const CASE cases[] = {{"ranked below the places", 250, false}, {"ranked second, pushing out the 300", 450, true}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        PLAYER* candidate = waived(c.talent, 24);
        std::vector<PLAYER*> judged;
        for (int32_t i = 0; i < database->players.count; ++i)
            judged.push_back(static_cast<PLAYER*>(database->players.get(i)));
        const auto state = [&] {
            std::vector<int> s;
            for (const PLAYER* p : judged)
                s.insert(s.end(), {p->ideal_roster_mark, p->scouted_values.talent_value, p->scouted_overall_before});
            return s;
        };
        decide([&] {
            const bool fresh = top->would_make_40_man_roster(candidate);
            EXPECT_EQ(fresh, c.taken);
            const std::vector<int> fresh_state = state();
            FORTY_MAN_FIT fit;
            struct STEP {
                const char* when;
                bool none_after;
                int32_t limit;  // the 40-man places the league allows for the step
                bool kept;      // a side is kept after it
            } steps[] = {
                {"nobody after him", true, 3, false},
                {"others after him", false, 3, true},
                {"nobody after him, the side kept", true, 3, true},
                {"nobody after him, the side kept for four places", true, 4, false},
                {"nobody after him, three places again", true, 3, false},
            };
            for (const STEP& step : steps) {
                league->rules_secondary_roster_limit = step.limit;
                fit.none_after = step.none_after;
                const bool answer = top->would_make_40_man_roster(candidate, &fit);
                settle_forty_man_values(&fit);
                EXPECT_EQ(fit.known, step.kept) << step.when;
                if (step.limit != 3)
                    continue;
                EXPECT_EQ(answer, fresh) << step.when;
                EXPECT_EQ(state(), fresh_state) << step.when;
            }
            return true;
        });
        league->waiver_players.remove_all();
    }
}

// A full 40-man test just after a kept roster test of the same run gives
// back their pricing only to the players that test scaled by their own
// factor (the active one, the one just signed), and answers and leaves every
// value, overall before and mark as it does after a roster test keeping no
// side.
TEST_F(WaiverDecisions, AFortyManTestAfterAKeptRosterTestLeavesTheOrganisationAsOneOfItsOwn)
{
    // Three places: one locked by the active roster, the best two of the
    // four others on major-league contracts ranked by talent for the rest.
    league->rules_secondary_roster_limit = 3;
    hitter(top, 500, true);
    for (int16_t value : {100, 200, 300, 400})
        hitter(top, value, false)->contract.is_major = 1;
    PLAYER* signed_now = hitter(top, 350, false);
    signed_now->just_signed = 1;
    // Scaled by the 40-man test's own bonus: a second full test must price
    // him again too.
    PLAYER* listed = hitter(top, 220, false);
    put(top, ROSTER_40_MAN, listed->id);
    struct CASE {
        const char* name;
        int16_t talent;
        bool taken;
    };
    const CASE cases[] = {{"ranked below the places", 250, false}, {"ranked first, pushing out the 350", 500, true}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        PLAYER* candidate = waived(c.talent, 24);
        const auto state = [&] {
            std::vector<int> s;
            for (int32_t i = 0; i < database->players.count; ++i) {
                const auto* p = static_cast<const PLAYER*>(database->players.get(i));
                const PLAYER_VALUES& v = p->scouted_values;
                s.insert(s.end(), {p->ideal_roster_mark, v.talent_value, v.overall_value, v.offensive_value,
                                   v.pitching_value_vsl, p->scouted_overall_before});
            }
            return s;
        };
        decide([&] {
            top->would_make_roster(candidate, true, true);
            const bool own = top->would_make_40_man_roster(candidate);
            EXPECT_EQ(own, c.taken);
            const std::vector<int> own_state = state();
            // Asked again straight after, with no roster test between.
            EXPECT_EQ(top->would_make_40_man_roster(candidate), own);
            const std::vector<int> again_state = state();
            ORGANIZATION_FIT fit;
            FORTY_MAN_FIT forty_man_fit;
            forty_man_fit.roster_side = &fit;
            top->would_make_roster(candidate, true, true, &fit);
            EXPECT_TRUE(fit.known);
            forty_man_fit.drawn = &fit.players;
            EXPECT_EQ(top->would_make_40_man_roster(candidate, &forty_man_fit), own);
            settle_forty_man_values(&forty_man_fit);
            EXPECT_EQ(state(), own_state);
            // A test that keeps no side of its own is the full test again.
            FORTY_MAN_FIT last_fit;
            last_fit.roster_side = &fit;
            last_fit.drawn = &fit.players;
            last_fit.none_after = true;
            EXPECT_EQ(top->would_make_40_man_roster(candidate, &last_fit), own);
            settle_forty_man_values(&last_fit);
            EXPECT_EQ(state(), again_state);
            return true;
        });
        league->waiver_players.remove_all();
    }
}

TEST_F(WaiverDecisions, AnExpiredDesignationIsReleasedWithItsTextUnlessClaimed)
{
    league->rules_dfa_period_length = 10;
    PLAYER* expired = hitter(top, 50, false);
    expired->designated_for_assignment = 1;
    PLAYER* claimed = hitter(top, 50, false);
    claimed->designated_for_assignment = 1;
    claimed->claimed_team_id = waiving->team_id;
    PLAYER* running = hitter(top, 50, false);
    running->designated_for_assignment = 1;
    running->days_on_dfa_left = 4;

    EXPECT_TRUE(top->release_expired_dfa_players());
    EXPECT_EQ(expired->team_id, 0);
    EXPECT_EQ(slots_holding(*top, ROSTER_ALL, expired->id), 0);
    EXPECT_NE(std::string(top->transactions_text.c_str()).find("Released"), std::string::npos);
    EXPECT_EQ(claimed->team_id, top->team_id);
    EXPECT_EQ(running->team_id, top->team_id);
    EXPECT_FALSE(top->release_expired_dfa_players());

    // The computer does not release for a team held by prevent_any_moves.
    PLAYER* held = hitter(top, 50, false);
    held->designated_for_assignment = 1;
    top->prevent_any_moves = 1;
    EXPECT_FALSE(top->release_expired_dfa_players());
    EXPECT_EQ(held->team_id, top->team_id);
}

}  // namespace
