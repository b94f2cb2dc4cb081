// Signing a player: the level he lands at, the lists he enters, designation
// under DFA rules, his contract and bonus, the compensation his former club
// earns and the received-players line; one slot per list however often he
// is added.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/contracts/player_contract.h"
#include "model/mail/mail_message.h"
#include "model/staff/human_manager.h"
#include "model/team/team_test_world.h"
#include "model/transactions/draft.h"

namespace {

// A top club with a minor league below its own league, and one contract of each kind. Helpers
// attach affiliates, switch off designation and collect letters, so each test sets only what it is
// about.
class TeamSigning : public TeamTestWorld {
protected:
    void SetUp() override
    {
        TeamTestWorld::SetUp();
        top = add_team();
        minor_league = add_league(2);
        // Makes the second league a minor one: its clubs are not held to the active limit when
        // they place a player, and a contract's season is taken from league 1.
        minor_league->parent_league_id = 1;
        minor_league->rules_active_roster_limit = 25;
        // A secondary limit of 0 means no 40-man roster and no designation at the affiliates.
        minor_league->rules_secondary_roster_limit = 0;
        minor_contract.is_major = 0;
        minor_contract.years = 1;
        major_contract.is_major = 1;
        major_contract.years = 3;
    }

    // Links both directions, because the signing code reads both: the affiliate slot to find the
    // team, the parent id to tell whether a club is at the top.
    TEAM* add_affiliate(int slot)
    {
        TEAM* team = add_team(2);
        team->parent_team_id = top->team_id;
        top->affiliates[slot] = team->team_id;
        return team;
    }

    // With a period of 0 an unforced signing can go straight to the top club's active roster.
    void no_dfa_rules() { league->rules_dfa_period_length = 0; }

    // Compensation letters are written only for teams with human_team set; the returned manager's
    // id is what the tests match recipients against.
    HUMAN_MANAGER* make_human(TEAM* team)
    {
        auto* human = new HUMAN_MANAGER;
        database->add_human_manager(human);
        team->human_team = 1;
        team->human_id = human->id;
        return human;
    }

    // Holds copies of the texts, so a test can search them without touching the message objects.
    struct MAIL {
        int32_t recipient;
        std::string subject;
        std::string body;
    };
    std::vector<MAIL> mails() const
    {
        std::vector<MAIL> out;
        for (int32_t i = 0; i < database->messages.count; ++i) {
            auto* m = static_cast<MAIL_MESSAGE*>(database->messages.get(i));
            if (m && !m->deleted)
                out.push_back({m->recipient_id, m->subject_text()->c_str(), m->body_text()->c_str()});
        }
        return out;
    }

    // Counts through the whole list instead of stopping at the first hit, so a player entered
    // twice shows up as 2.
    static int count_slots(const TEAM* team, int list, int32_t id)
    {
        int n = 0;
        for (int32_t slot : team->rosters[list])
            n += slot == id;
        return n;
    }

    TEAM* top = nullptr;
    LEAGUE* minor_league = nullptr;
    PLAYER_CONTRACT minor_contract;
    PLAYER_CONTRACT major_contract;
};

// ---- Where he lands ---------------------------------------------------------------------

TEST_F(TeamSigning, AMinorContractGoesToTheHighestAffiliateSlotWithRoom)
{
    struct CASE {
        int active[3];     // active players of the affiliates in slots 0, 1, 2
        bool rule5_pick;   // must stay on an active roster
        int expected;      // affiliate slot that takes him, -1 the top club
        const char* why;
    };
    const CASE cases[] = {
        {{0, 0, 0}, false, 2, "the last slot is tried first"},
        {{25, 25, 24}, false, 2, "24 of 25 still has room"},
        {{24, 25, 25}, false, 0, "full affiliates are passed over"},
        {{25, 25, 25}, false, -1, "with every affiliate full he stays at the top club"},
        {{0, 0, 0}, true, -1, "a Rule 5 pick is never sent down"},
    };
    for (const CASE& c : cases) {
        // Each case needs a fresh world, since the players and affiliates of the case before would
        // change who has room. The fixture's pointers are set again by SetUp.
        TearDown();
        SetUp();
        // The cases that end at the top club expect him on its active roster, which DFA rules
        // would keep him off.
        no_dfa_rules();
        TEAM* affiliates[3];
        for (int i = 0; i < 3; ++i) {
            affiliates[i] = add_affiliate(i);
            fill(affiliates[i], ROSTER_ACTIVE, c.active[i]);
        }
        PLAYER* player = add_player();
        player->must_be_active = c.rule5_pick;
        ASSERT_TRUE(top->sign_player(player, &minor_contract)) << c.why;
        const TEAM* expected = c.expected < 0 ? top : affiliates[c.expected];
        EXPECT_EQ(player->team_id, expected->team_id) << c.why;
        // Even at an affiliate, the organisation and the contract belong to the top club; only
        // team_id names the affiliate.
        EXPECT_EQ(player->organization_id, top->team_id) << c.why;
        EXPECT_EQ(player->contract.contract_team_id, top->team_id) << c.why;
        // He must be on the roster list of exactly one team, so a try that moved on must not leave
        // an entry behind.
        for (const TEAM* team : {top, affiliates[0], affiliates[1], affiliates[2]})
            EXPECT_EQ(count_slots(team, ROSTER_ALL, player->id), team == expected ? 1 : 0) << c.why;
        EXPECT_EQ(count_slots(expected, ROSTER_ACTIVE, player->id), 1) << c.why;
    }
}

TEST_F(TeamSigning, DfaRulesDesignateATopClubsUnforcedSigning)
{
    struct CASE {
        bool force_roster;
        bool active;
        bool designated;
    };
    // Both players sign the same major contract; only force_roster differs. The forced one gets an
    // active and a 40-man slot, the other waits on the roster list with the 7 days running.
    const CASE cases[] = {{false, false, true}, {true, true, false}};
    league->rules_dfa_period_length = 7;
    for (const CASE& c : cases) {
        PLAYER* player = add_player();
        ASSERT_TRUE(top->sign_player(player, &major_contract, 0, c.force_roster)) << c.force_roster;
        EXPECT_EQ(count_slots(top, ROSTER_ALL, player->id), 1);
        EXPECT_EQ(count_slots(top, ROSTER_ACTIVE, player->id), c.active ? 1 : 0);
        EXPECT_EQ(count_slots(top, ROSTER_40_MAN, player->id), c.active ? 1 : 0);
        EXPECT_EQ(player->is_active, c.active);
        EXPECT_EQ(player->is_on_secondary, c.active);
        EXPECT_EQ(player->designated_for_assignment, c.designated);
        EXPECT_EQ(player->days_on_dfa_left, c.designated ? 7 : 0);
    }

    // A period longer than the player's byte holds keeps the longest it can.
    league->rules_dfa_period_length = 300;
    PLAYER* player = add_player();
    ASSERT_TRUE(top->sign_player(player, &major_contract));
    EXPECT_EQ(player->days_on_dfa_left, 255);
}

TEST_F(TeamSigning, OnlyIgnoringTheLimitPassesAFullActiveRoster)
{
    no_dfa_rules();
    // This club has no affiliates, so the active limit applies to it.
    fill(top, ROSTER_ACTIVE, 25);
    PLAYER* kept_off = add_player();
    // A full active roster does not refuse the signing: he joins the roster list only, and without
    // DFA rules he is not designated.
    ASSERT_TRUE(top->sign_player(kept_off, &major_contract));
    EXPECT_EQ(count_slots(top, ROSTER_ALL, kept_off->id), 1);
    EXPECT_EQ(count_slots(top, ROSTER_ACTIVE, kept_off->id), 0);
    EXPECT_FALSE(kept_off->designated_for_assignment);

    PLAYER* placed = add_player();
    // The fourth argument, force_roster, stays false; the fifth, ignore_active_limit, is what lets
    // him past.
    ASSERT_TRUE(top->sign_player(placed, &major_contract, 0, false, true));
    EXPECT_EQ(count_slots(top, ROSTER_ACTIVE, placed->id), 1);
    EXPECT_EQ(top->count_roster(ROSTER_ACTIVE), 26);
}

TEST_F(TeamSigning, AFullListRefusesAndLeavesThePlayerAsHeWas)
{
    no_dfa_rules();
    fill(top, ROSTER_ALL, TEAM_ROSTER_SLOTS);
    PLAYER* player = add_player();
    player->free_agent = 1;
    // Even a forced signing is refused, because force_roster does not make room on the roster
    // list.
    EXPECT_FALSE(top->sign_player(player, &major_contract, 0, true));
    // The refusal comes before the steps that change his club, so he is still a free agent without
    // a team.
    EXPECT_EQ(player->team_id, 0);
    EXPECT_TRUE(player->free_agent);
    EXPECT_EQ(top->count_roster(ROSTER_ACTIVE), 0);

    TEAM* other = add_team();
    // Only the international list is full here. The amateur is refused and not moved to the roster
    // list, which still has room.
    fill(other, ROSTER_INTERNATIONAL, TEAM_ROSTER_SLOTS);
    PLAYER* amateur = add_player();
    amateur->intl_amateur_eligible = 1;
    EXPECT_FALSE(other->sign_player(amateur));
    EXPECT_EQ(amateur->team_id, 0);
    EXPECT_TRUE(amateur->intl_amateur_eligible);

    EXPECT_FALSE(top->sign_player(nullptr));
}

TEST_F(TeamSigning, EveryAddFindsTheSlotThatAlreadyHoldsHim)
{
    no_dfa_rules();
    PLAYER* signed_twice = add_player();
    ASSERT_TRUE(top->sign_player(signed_twice, &major_contract, 0, true));
    // Signing him again finds the slot he already holds on each list instead of taking a second
    // one.
    ASSERT_TRUE(top->sign_player(signed_twice, &major_contract, 0, true));
    for (int list : {ROSTER_ALL, ROSTER_ACTIVE, ROSTER_40_MAN})
        EXPECT_EQ(count_slots(top, list, signed_twice->id), 1) << list;

    PLAYER* listed_twice = add_player();
    // The same rule is checked for the other way onto the lists, which does not go through
    // sign_player.
    EXPECT_TRUE(top->add_player_to_roster_lists(listed_twice));
    EXPECT_TRUE(top->add_player_to_roster_lists(listed_twice));
    EXPECT_EQ(count_slots(top, ROSTER_ALL, listed_twice->id), 1);
    EXPECT_EQ(count_slots(top, ROSTER_ACTIVE, listed_twice->id), 1);
    // The two are signed_twice and listed_twice, each counted once despite four adds.
    EXPECT_EQ(top->count_roster(ROSTER_ALL), 2);

    // Removing him once now takes him off for good.
    top->remove_player_from_roster_lists(true, listed_twice, true);
    EXPECT_EQ(count_slots(top, ROSTER_ALL, listed_twice->id), 0);
}

TEST_F(TeamSigning, RosterListsAddKeepsTheActiveRosterToTheLeaguesChoice)
{
    struct CASE {
        int reserve_limit;
        int filled;       // roster-list slots taken before
        bool taken;
        bool active;
    };
    const CASE cases[] = {
        {0, 0, true, true},
        {30, 0, true, false},   // a league with a reserve roster sets actives itself
        {0, TEAM_ROSTER_SLOTS, false, false},  // no roster-list slot: on no list at all
    };
    for (const CASE& c : cases) {
        TEAM* team = add_team();
        // The league is shared by the cases, so its reserve limit is set anew each time, while the
        // team is new and starts with empty lists.
        league->reserve_roster_limit = uint16_t(c.reserve_limit);
        fill(team, ROSTER_ALL, c.filled);
        PLAYER* player = add_player();
        player->free_agent = 1;
        player->draft_eligible = 1;
        EXPECT_EQ(team->add_player_to_roster_lists(player), c.taken);
        EXPECT_EQ(count_slots(team, ROSTER_ACTIVE, player->id), c.active ? 1 : 0);
        EXPECT_EQ(player->team_id, c.taken ? team->team_id : 0);
        // A refused player keeps both marks, free agent and draft eligible; a player who is taken
        // loses both.
        EXPECT_EQ(player->free_agent, !c.taken);
        EXPECT_EQ(player->draft_eligible, !c.taken);
    }
}

TEST_F(TeamSigning, DamagedOrganisationRecordsNeitherLoopNorLoseHim)
{
    no_dfa_rules();
    // The club lists itself, and an "affiliate" without a parent lists the
    // club back: passing down must stop after one level.
    top->affiliates[0] = top->team_id;
    TEAM* loop = add_team();
    top->affiliates[1] = loop->team_id;
    loop->affiliates[0] = top->team_id;
    top->affiliates[2] = 9999;  // names no team
    PLAYER* player = add_player();
    // Slots are tried from the last down: 9999 yields no team, then slot 1 takes him, so the
    // club's own entry in slot 0 is never reached. That team has no parent and lists the club, yet
    // does not send him back.
    ASSERT_TRUE(top->sign_player(player, &minor_contract));
    EXPECT_EQ(player->team_id, loop->team_id);
    EXPECT_EQ(count_slots(loop, ROSTER_ALL, player->id), 1);
    EXPECT_EQ(count_slots(top, ROSTER_ALL, player->id), 0);

    // A club whose league is gone still takes him, under no league's limits.
    TEAM* stray = add_team(77);
    PLAYER* other = add_player();
    // With no league found, the limits count as 0, which leaves the active roster open and
    // designation off.
    ASSERT_TRUE(stray->sign_player(other, &major_contract));
    EXPECT_EQ(count_slots(stray, ROSTER_ACTIVE, other->id), 1);
    EXPECT_FALSE(other->designated_for_assignment);
}

// ---- Contract and bonus ------------------------------------------------------------------

TEST_F(TeamSigning, AnInternationalBonusAboveThePoolIsChargedTwice)
{
    // expenses_added is the whole charge for a bonus of 500, including the second charge for the
    // part above the pool.
    struct CASE {
        int32_t spent_before;
        bool to_complex;
        int32_t expenses_added;
        const char* why;
    };
    const CASE cases[] = {
        {700, true, 700, "300 of 1,000 left: 500, then the 200 above the pool"},
        {1100, true, 1000, "the pool used up before: the whole bonus twice"},
        {0, true, 500, "within the pool: once"},
        {1100, false, 500, "not an international amateur: once, pool untouched"},
    };
    league->intl_amateur_signing_cap = 1000;
    // One contract serves all the cases: signing zeroes the bonus in the player's copy, so this
    // one still holds 500 for the next.
    PLAYER_CONTRACT with_bonus = minor_contract;
    with_bonus.signing_bonus = 500;
    for (const CASE& c : cases) {
        TEAM* team = add_team();
        team->intl_signing_spent = c.spent_before;
        team->finances.player_expenses = 10000;
        PLAYER* player = add_player();
        // This mark alone sends him to the international list and makes his bonus count against
        // the pool.
        player->intl_amateur_eligible = c.to_complex;
        ASSERT_TRUE(team->sign_player(player, &with_bonus)) << c.why;
        EXPECT_EQ(team->finances.player_expenses, 10000 + c.expenses_added) << c.why;
        // The spent amount grows by the bonus once, even when part of it is charged twice.
        EXPECT_EQ(team->intl_signing_spent, c.spent_before + (c.to_complex ? 500 : 0)) << c.why;
        EXPECT_EQ(player->contract.signing_bonus, 0) << c.why;
        EXPECT_EQ(count_slots(team, ROSTER_INTERNATIONAL, player->id), c.to_complex ? 1 : 0) << c.why;
        if (c.to_complex) {
            // An amateur at the complex is on the international list only, so he is not designated
            // although he has no active slot.
            EXPECT_EQ(count_slots(team, ROSTER_ALL, player->id), 0) << c.why;
            EXPECT_FALSE(player->designated_for_assignment) << c.why;
            EXPECT_FALSE(player->intl_amateur_eligible) << c.why;
        }
    }
}

TEST_F(TeamSigning, TheContractStartsInTheTopLeaguesSeason)
{
    struct CASE {
        int league_state;
        int32_t first_season;
        int32_t expected;
    };
    // State 4 is the offseason, which moves 2013 on to 2014; a first season given by the caller is
    // used as it is, offseason or not.
    const CASE cases[] = {{2, 0, 2013}, {4, 0, 2014}, {4, 2020, 2020}};
    league->season_year = 2013;
    for (const CASE& c : cases) {
        league->league_state = uint8_t(c.league_state);
        PLAYER* player = add_player();
        ASSERT_TRUE(top->sign_player(player, &major_contract, c.first_season));
        EXPECT_EQ(player->contract.season_year, c.expected);
        EXPECT_EQ(player->contract.years, 3);
        EXPECT_EQ(player->contract.contract_team_id, top->team_id);
    }
}

TEST_F(TeamSigning, WithoutAContractAMajorLeaguerBelowTheMinimumGetsTheDefaultOne)
{
    no_dfa_rules();
    league->rules_minimum_salary = 490000;
    PLAYER* underpaid = add_player();
    underpaid->contract.is_major = 1;
    underpaid->contract.years = 2;
    // The salary of the current year is what is compared with the minimum: 100 against 490,000.
    underpaid->contract.salary[0] = 100;
    ASSERT_TRUE(top->sign_player(underpaid, nullptr, 0, true));
    EXPECT_EQ(underpaid->contract.is_major, 1);
    // The two years of his old contract are gone, because the default contract replaces it whole
    // and is not a raise of one salary.
    EXPECT_EQ(underpaid->contract.years, 1);
    EXPECT_EQ(underpaid->contract.salary[0], 490000);
    EXPECT_EQ(underpaid->contract.contract_team_id, top->team_id);
    EXPECT_EQ(underpaid->contract.season_year, league->season_year);

    PLAYER* no_years = add_player();
    no_years->contract.is_major = 1;
    // A major contract without years is turned into a minor one first, so the minimum salary check
    // no longer applies and his salary stays 0.
    no_years->contract.years = 0;
    ASSERT_TRUE(top->sign_player(no_years, nullptr, 0, true));
    EXPECT_EQ(no_years->contract.is_major, 0);
    EXPECT_EQ(no_years->contract.salary[0], 0);
}

TEST_F(TeamSigning, ANewClubKeepsNothingOfTheOldOnesMarks)
{
    no_dfa_rules();
    PLAYER* player = add_player();
    // Every mark below starts with a value other than the one expected afterwards, so a reset left
    // out of the signing would show.
    player->is_on_waivers = 1;
    player->irrevocable_waivers = 1;
    player->claimed_team_id = 9;
    player->designated_for_assignment = 1;
    player->days_on_dfa_left = 4;
    player->trade_status = 2;
    player->strategy_override_team = 1;
    player->strategy_pitch_count = 90;
    player->morale_team_transactions = -20;
    player->morale_player_performance = 33;
    player->draft_eligible = 1;
    player->hidden = 1;
    // Signed without a contract, since these resets do not depend on one.
    ASSERT_TRUE(top->sign_player(player, nullptr, 0, true));
    EXPECT_FALSE(player->is_on_waivers);
    EXPECT_FALSE(player->irrevocable_waivers);
    EXPECT_EQ(player->claimed_team_id, 0);
    EXPECT_FALSE(player->designated_for_assignment);
    EXPECT_EQ(player->days_on_dfa_left, 0);
    EXPECT_EQ(player->trade_status, 0);
    EXPECT_EQ(player->strategy_override_team, 0);
    EXPECT_EQ(player->strategy_pitch_count, 0);
    EXPECT_EQ(player->morale, 150);
    EXPECT_EQ(player->morale_team_transactions, 0);
    EXPECT_EQ(player->morale_player_performance, 33);  // his own play stays his
    EXPECT_EQ(player->recently_signed_days, 90);
    EXPECT_TRUE(player->just_signed);
    EXPECT_FALSE(player->draft_eligible);
    EXPECT_FALSE(player->hidden);
    // Filled in only when it is still 0, so a player who already has a draft league keeps it.
    EXPECT_EQ(player->draft_league_id, top->league_id);
}

// ---- Compensation and texts -------------------------------------------------------------

class TeamSigningCompensation : public TeamSigning {
protected:
    void SetUp() override
    {
        TeamSigning::SetUp();
        former = add_team();
        // Gives the 550 that is subtracted in every pick value expected below.
        former->standing.pct = 0.550;
        // Fetched again in each SetUp, because tests that rebuild the world between cases would
        // otherwise hold the old league's draft.
        draft = league->amateur_draft;
        // The search for a pick to give up stops after this round.
        draft->rounds = 2;
    }

    // Meets every condition the player himself must meet for compensation: free agent, a former
    // organisation, a class and an arbitration offer. Each test then takes away the one it is
    // about. Position 6 is shortstop, the SS of the received line.
    PLAYER* free_agent(int32_t type)
    {
        PLAYER* player = add_player(6);
        player->free_agent = 1;
        player->last_organization_id = former->team_id;
        player->fa_compensation_class = type;
        player->offered_arbitration = 1;
        return player;
    }

    void give_pick(const TEAM* team, int32_t round)
    {
        draft->picks.add(new DRAFT_PICK{round, 1, team->team_id, 0});
    }

    // Rows of from, to and round; comparing whole vectors also checks that there are no extra
    // transfers.
    std::vector<std::vector<int32_t>> transfers() const
    {
        std::vector<std::vector<int32_t>> out;
        for (int32_t i = 0; i < draft->pick_transfers.count; ++i) {
            auto* t = static_cast<const PICK_TRANSFER*>(draft->pick_transfers.get(i));
            out.push_back({t->from_team_id, t->to_team_id, t->round});
        }
        return out;
    }

    // Rows of the team that gets the pick and its order value.
    std::vector<std::vector<int32_t>> compensation_picks() const
    {
        std::vector<std::vector<int32_t>> out;
        for (int32_t i = 0; i < draft->compensation_picks.count; ++i) {
            auto* c = static_cast<const COMPENSATION_PICK*>(draft->compensation_picks.get(i));
            out.push_back({c->team_id, c->order_value});
        }
        return out;
    }

    TEAM* former = nullptr;
    DRAFT* draft = nullptr;
};

TEST_F(TeamSigningCompensation, ClassicRulesPassAPickForTypeThreeAndQueueOneForEveryType)
{
    struct CASE {
        int32_t type;
        int32_t pick_round;  // the signing club's only pick; 0 none
        int32_t passed_round;
        int32_t value;
        const char* gain_text;
    };
    // At .550 the values are 4000 - 550 = 3450 for type 3 and 3000 - 550 = 2450 for type 2. The
    // second row has no pick in round 1, so the one in round 2 goes; the third shows that type 2
    // leaves the same pick alone.
    const CASE cases[] = {
        {3, 0, 0, 3450, "which in this case is a pick in the supplemental first round"},
        {3, 2, 2, 3450, "which in this case is a 2nd-round draft pick from the other team and a pick in the supplemental"},
        {2, 2, 0, 2450, "which in this case is a pick in the supplemental first round"},
    };
    for (const CASE& c : cases) {
        // Letters, picks and transfers are counted below, so those of one case must not reach the
        // next.
        TearDown();
        SetUp();
        HUMAN_MANAGER* signing_manager = make_human(top);
        HUMAN_MANAGER* former_manager = make_human(former);
        if (c.pick_round)
            give_pick(top, c.pick_round);
        PLAYER* player = free_agent(c.type);
        ASSERT_TRUE(top->sign_player(player, &major_contract));

        using ROWS = std::vector<std::vector<int32_t>>;
        const ROWS passed =
            c.passed_round ? ROWS{{top->team_id, former->team_id, c.passed_round}} : ROWS{};
        EXPECT_EQ(transfers(), passed) << c.type;
        EXPECT_EQ(compensation_picks(), (ROWS{{former->team_id, c.value}})) << c.type;
        EXPECT_EQ(player->compensation_pick_value, c.value);
        EXPECT_EQ(player->fa_compensation_class, 0);

        // The former club must get a single letter whether or not a pick was passed; the signing
        // club hears only when it loses one.
        int gains = 0;
        int losses = 0;
        for (const auto& mail : mails()) {
            if (mail.recipient == former_manager->id) {
                ++gains;
                EXPECT_NE(mail.body.find(c.gain_text), std::string::npos) << mail.body;
                EXPECT_NE(mail.subject.find(" Received!"), std::string::npos);
            } else if (mail.recipient == signing_manager->id) {
                ++losses;
                EXPECT_NE(mail.body.find("They received a 2nd-round draft pick from your team."), std::string::npos)
                    << mail.body;
            }
        }
        EXPECT_EQ(gains, 1) << c.type;
        EXPECT_EQ(losses, c.passed_round ? 1 : 0) << c.type;
    }
}

TEST_F(TeamSigningCompensation, ModernRulesRewardOnlyTypeFourAndForfeitThePick)
{
    league->cba_2012_rules = 1;
    // Only the signing club is human, so the forfeited pick must be the cause of the one letter
    // expected at the end.
    HUMAN_MANAGER* signing_manager = make_human(top);
    give_pick(top, 2);

    // Goes first to show that a type 3 signing leaves the round 2 pick in place, though his class
    // is used up all the same.
    PLAYER* lesser = free_agent(3);
    ASSERT_TRUE(top->sign_player(lesser, &major_contract));
    EXPECT_TRUE(transfers().empty());
    EXPECT_TRUE(compensation_picks().empty());
    EXPECT_EQ(lesser->fa_compensation_class, 0);

    PLAYER* star = free_agent(4);
    ASSERT_TRUE(top->sign_player(star, &major_contract));
    using ROWS = std::vector<std::vector<int32_t>>;
    // A receiving team of 0 means nobody gets the pick; the former club is paid with the queued
    // one, worth 5000 - 550 = 4450.
    EXPECT_EQ(transfers(), (ROWS{{top->team_id, 0, 2}}));
    EXPECT_EQ(compensation_picks(), (ROWS{{former->team_id, 4450}}));
    ASSERT_EQ(mails().size(), 1u);
    EXPECT_EQ(mails()[0].recipient, signing_manager->id);
    EXPECT_NE(mails()[0].body.find("results in a loss of a first round draft pick."), std::string::npos);
}

TEST_F(TeamSigningCompensation, NoCompensationWithoutAContractOrAnArbitrationOffer)
{
    // The club has a pick to lose, so the empty transfer list below is due to the missing contract
    // and offer.
    give_pick(top, 2);
    PLAYER* without_contract = free_agent(3);
    ASSERT_TRUE(top->sign_player(without_contract));
    PLAYER* not_offered = free_agent(3);
    not_offered->offered_arbitration = 0;
    ASSERT_TRUE(top->sign_player(not_offered, &major_contract));
    EXPECT_TRUE(transfers().empty());
    EXPECT_TRUE(compensation_picks().empty());
    // The class stays at 3 because compensation was turned down before reaching the point where it
    // is cleared.
    EXPECT_EQ(without_contract->fa_compensation_class, 3);
    EXPECT_EQ(not_offered->fa_compensation_class, 3);

    // Without the arbitration rule the offer is not needed.
    league->rules_salary_arbitration_minimum_years = 0;
    // Type 2 passes no pick on, so the single queued pick is the whole effect; the two signings
    // before added none.
    PLAYER* any = free_agent(2);
    any->offered_arbitration = 0;
    ASSERT_TRUE(top->sign_player(any, &major_contract));
    EXPECT_EQ(compensation_picks().size(), 1u);
}

TEST_F(TeamSigningCompensation, AFreeAgentFromAnotherClubLeavesOneReceivedLineUnlessQuiet)
{
    struct CASE {
        bool quiet;
        bool from_elsewhere;
        bool line;
    };
    const CASE cases[] = {{false, true, true}, {true, true, false}, {false, false, false}};
    for (const CASE& c : cases) {
        // Club and draft are shared by the cases, so the received lines and the queued picks are
        // cleared before each.
        top->players_received.empty();
        draft->clear_compensation_picks();
        PLAYER* player = free_agent(2);
        // Coming back to his last organisation he has no former club, so the third case expects
        // neither a line nor a pick.
        if (!c.from_elsewhere)
            player->last_organization_id = top->team_id;
        ASSERT_TRUE(top->sign_player(player, &major_contract, 0, false, false, false, c.quiet));
        const std::string expected =
            c.line ? std::string("Received SS ") + player->get_link_tag(true).c_str() + " (signed FA).\n" : "";
        EXPECT_EQ(std::string(top->players_received.c_str()), expected) << c.quiet << c.from_elsewhere;
        // The picks are owed whether or not the signing is announced.
        EXPECT_EQ(compensation_picks().size(), c.from_elsewhere ? 1u : 0u) << c.quiet << c.from_elsewhere;
    }
}

}  // namespace
