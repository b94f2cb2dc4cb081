// The draft settings and steps the draft screen changes: rounds typed, the
// order copied across rounds, budgets by city population, the protection
// rules, the slot bonus offer and the waiver reset after a draft.

#include "model/transactions/draft_settings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/season/daily_passes_test_world.h"
#include "model/transactions/draft.h"
#include "model/world/geography.h"
#include "platform/folder_tree.h"
#include "platform/number_texts.h"

namespace {

class DraftSettings : public DailyPassesWorld {
protected:
    void SetUp() override
    {
        DailyPassesWorld::SetUp();
        draft = league->amateur_draft;
        draft->league_id = league->league_id;
        draft->rounds = 3;
        for (int i = 0; i < 4; ++i)
            teams.push_back(add_league_team());
    }

    // An order of the teams' ids, the same in every round.
    void set_order(const std::vector<int32_t>& team_ids)
    {
        draft->clear_picks();
        for (int32_t round = 1; round <= draft->rounds; ++round)
            for (size_t i = 0; i < team_ids.size(); ++i)
                draft->picks.add(new DRAFT_PICK{round, static_cast<int32_t>(i) + 1, team_ids[i], 0});
    }
    std::string round_text(int32_t round) const
    {
        std::string text;
        for (int32_t place = 1; place <= draft->count_picks_in_round(round, false); ++place) {
            const DRAFT_PICK* pick = draft->find_pick(round, place);
            text += (text.empty() ? "" : " ") + (pick ? std::to_string(pick->team_id) : std::string("-"));
        }
        return text;
    }
    CITY* add_city(int32_t population)
    {
        if (!nation) {
            nation = new NATION;
            nation->id = 3;
            database->world->add_nation(nation);
            state = new STATE;
            database->world->add_state(state, nation);
        }
        auto* city = new CITY;
        city->population = population;
        database->world->add_city(nation, city, state);
        return city;
    }
    void live_in(TEAM* team, const CITY* city)
    {
        team->nation_id = nation->id;
        team->city_id = city->id;
    }

    DRAFT* draft = nullptr;
    std::vector<TEAM*> teams;
    NATION* nation = nullptr;
    STATE* state = nullptr;
};

// A typed number of rounds is taken from 1 to 999; anything else keeps the
// rounds. The order is built again either way, so it always matches them.
TEST_F(DraftSettings, RoundsTypedKeepTheRoundsUnlessInRangeAndTheOrderIsRebuiltAlways)
{
    struct CASE {
        const char* text;
        bool taken;
        int16_t rounds;
    };
    const CASE cases[] = {
        {"0", false, 3}, {"1000", false, 3}, {"x", false, 3}, {"", false, 3}, {"-2", false, 3},
        {"99999999999999999999", false, 3}, {"999", true, 999}, {"5", true, 5},
    };
    for (const CASE& c : cases) {
        draft->rounds = 3;
        draft->clear_picks();  // an order that no longer matches anything
        EXPECT_EQ(set_draft_rounds_from_text(*draft, c.text), c.taken) << c.text;
        EXPECT_EQ(draft->rounds, c.rounds) << c.text;
        EXPECT_EQ(draft->picks.count, c.rounds * int32_t(teams.size())) << c.text << ": the order was not rebuilt";
    }
    draft->rounds = 3;
    EXPECT_FALSE(set_draft_rounds_from_text(*draft, nullptr));
    EXPECT_EQ(draft->rounds, 3);
}

// The current round's order is copied to every later round pick by pick
// number; a pick the current round lacks keeps its team, and earlier rounds
// stay as they were.
TEST_F(DraftSettings, TheCurrentOrderIsCopiedToTheLaterRoundsByPickNumber)
{
    const int32_t a = teams[0]->team_id, b = teams[1]->team_id, c = teams[2]->team_id, d = teams[3]->team_id;
    set_order({a, b, c});
    draft->current_round = 2;
    draft->find_pick(1, 1)->team_id = d;
    draft->find_pick(2, 1)->team_id = c;
    draft->find_pick(2, 3)->team_id = a;
    draft->picks.add(new DRAFT_PICK{3, 4, d, 0});
    EXPECT_EQ(use_current_order_for_remaining_rounds(*draft), 2);
    EXPECT_EQ(round_text(1), std::to_string(d) + " " + std::to_string(b) + " " + std::to_string(c));
    const std::string second = std::to_string(c) + " " + std::to_string(b) + " " + std::to_string(a);
    EXPECT_EQ(round_text(2), second);
    EXPECT_EQ(round_text(3), second + " " + std::to_string(d));

    // The team menu of a pick: only an existing pick and team.
    EXPECT_TRUE(set_current_round_pick_team(*draft, 2, d));
    EXPECT_EQ(draft->find_pick(2, 2)->team_id, d);
    EXPECT_FALSE(set_current_round_pick_team(*draft, 9, a));
    EXPECT_FALSE(set_current_round_pick_team(*draft, 1, 9999));
    EXPECT_EQ(draft->find_pick(2, 1)->team_id, c);
}

// Budgets by city population for a base of 1,000,000: a city of average
// population gets the base, a huge one is held to one and a half times it,
// a tiny one to half of it; a total of 0 changes nothing and a team without
// a city keeps its budget (it still counts among the teams).
TEST_F(DraftSettings, BudgetsByPopulationFollowTheCityWithinHalfAndOneAndAHalfTheBase)
{
    constexpr int32_t BASE = 1000000;
    struct CASE {
        const char* name;
        std::vector<int32_t> populations;  // -1: no city
        std::vector<int32_t> budgets;
    };
    const CASE cases[] = {
        {"no population", {0, 0, 0, 0}, {7, 7, 7, 7}},
        {"average cities", {200000, 200000, 200000, 200000}, {BASE, BASE, BASE, BASE}},
        // T = 12,000,000 over N = 4 teams: 3,000,000 is the average.
        {"average, huge, tiny", {3000000, 8999999, 1, -1}, {1000000, 1500000, 500000, 7}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        for (size_t i = 0; i < teams.size(); ++i) {
            teams[i]->fixed_draft_budget = 7;
            teams[i]->city_id = 0;
            if (c.populations[i] >= 0)
                live_in(teams[i], add_city(c.populations[i]));
        }
        adjust_draft_budgets_by_population(teams, BASE, *database->world);
        for (size_t i = 0; i < teams.size(); ++i)
            EXPECT_EQ(teams[i]->fixed_draft_budget, c.budgets[i]) << "team " << i;
    }
    // No base gives no budget, and the largest base no overflow.
    for (TEAM* team : teams)
        live_in(team, add_city(100000));
    adjust_draft_budgets_by_population(teams, 0, *database->world);
    for (const TEAM* team : teams)
        EXPECT_EQ(team->fixed_draft_budget, 0);
    live_in(teams[0], add_city(900000));
    adjust_draft_budgets_by_population(teams, INT32_MAX, *database->world);
    EXPECT_EQ(teams[0]->fixed_draft_budget, INT32_MAX);
    EXPECT_GT(teams[1]->fixed_draft_budget, 0);

    // An amount between money steps goes up to the next step.
    for (TEAM* team : teams)
        live_in(team, add_city(100));
    live_in(teams[0], add_city(160));
    adjust_draft_budgets_by_population(teams, BASE, *database->world);
    // 4 x 1,000,000 x (115 + 160) / 920 = 1,195,652.
    EXPECT_EQ(teams[0]->fixed_draft_budget, round_up_money_amount(1195652 - 1, false));
    EXPECT_GT(teams[0]->fixed_draft_budget, 1195652);
}

// Lowering the protected players per team below what the user's team
// protects clears its whole list; raising it keeps the list.
TEST_F(DraftSettings, FewerProtectedPlayersThanTheTeamHasClearItsWholeList)
{
    TEAM* team = teams[0];
    std::vector<PLAYER*> players;
    for (int i = 0; i < 4; ++i) {
        PLAYER* player = add_player();
        sign(team, player);
        player->draft_protected = i < 3 ? 1 : 0;
        players.push_back(player);
    }
    league->expansion_protected_players = 3;
    set_expansion_protected_players(*league, 5, team);
    EXPECT_EQ(league->expansion_protected_players, 5);
    EXPECT_EQ(team->count_protected_players(), 3);
    set_expansion_protected_players(*league, 3, team);
    EXPECT_EQ(team->count_protected_players(), 3) << "as many as allowed";
    set_expansion_protected_players(*league, 2, team);
    EXPECT_EQ(league->expansion_protected_players, 2);
    EXPECT_EQ(team->count_protected_players(), 0);
    for (const PLAYER* player : players)
        EXPECT_EQ(player->draft_protected, 0);

    // The stored rules are bytes: a larger value is held, not wrapped.
    set_expansion_protected_players(*league, 300, nullptr);
    set_expansion_pick_limit(*league, 256);
    set_expansion_auto_protect_years(*league, -4);
    EXPECT_EQ(league->expansion_protected_players, 255);
    EXPECT_EQ(league->expansion_pick_limit, 255);
    EXPECT_EQ(league->expansion_auto_protect_years, 0);

    EXPECT_FALSE(unprotect_from_expansion_draft(*players[0]));
    players[0]->draft_protected = 1;
    EXPECT_TRUE(unprotect_from_expansion_draft(*players[0]));
    EXPECT_EQ(players[0]->draft_protected, 0);
}

// The slot bonus offer replaces every earlier offer and is handed in.
TEST_F(DraftSettings, TheSlotBonusOfferReplacesEarlierOffersAndIsHandedIn)
{
    PLAYER* player = add_player();
    player->signing_bonus_counter = 3;
    player->signing_record_a.value1 = 123;
    player->signing_record_a.byte4 = 1;
    player->signing_record_b.value1 = 456;
    offer_draftee_slot_bonus(*player, 850000);
    EXPECT_EQ(player->signing_record_a.value1, 850000);
    EXPECT_EQ(player->signing_record_b.value1, 0);
    EXPECT_EQ(player->signing_bonus_counter, 1);
    EXPECT_EQ(player->signing_record_a.byte5, 1) << "pending";
    EXPECT_EQ(player->signing_record_a.byte4, 0) << "answered";
    EXPECT_TRUE(player->signing_record_a.date.equals(database->world->current_date));
}

// The waiver reset touches the draft leagues' players on waivers alone.
TEST_F(DraftSettings, TheWaiverResetKeepsTheDraftLeaguesWaiversWithoutDaysOrClaims)
{
    PLAYER* waived = add_player();
    waived->league_id = league->league_id;
    waived->is_on_waivers = 1;
    waived->days_on_waivers_left = 3;
    waived->days_on_dfa_left = 9;
    waived->claimed_team_id = teams[1]->team_id;
    PLAYER* elsewhere = add_player();
    elsewhere->league_id = league->league_id + 1;
    elsewhere->is_on_waivers = 1;
    elsewhere->days_on_waivers_left = 3;
    PLAYER* not_waived = add_player();
    not_waived->league_id = league->league_id;
    not_waived->days_on_dfa_left = 5;

    reset_waivers_of_draft_leagues(*database, {league});
    EXPECT_EQ(waived->is_on_waivers, 1);
    EXPECT_EQ(waived->days_on_waivers_left, 0);
    EXPECT_EQ(waived->days_on_dfa_left, 2);
    EXPECT_EQ(waived->claimed_team_id, 0);
    EXPECT_EQ(elsewhere->days_on_waivers_left, 3);
    EXPECT_EQ(not_waived->days_on_dfa_left, 5);
    EXPECT_EQ(not_waived->is_on_waivers, 0);
}

}  // namespace

namespace {

struct PROGRESS_RECORD {
    static inline std::vector<int32_t> opened;  // the steps of each opening
    static inline int32_t steps = 0;
    static inline int32_t closed = 0;
};

// A pool of more than 2000 players shows its progress, a step for every
// hundred; a smaller one shows none. Every player gets his listed grades.
TEST_F(DraftSettings, ListingALargePoolShowsItsProgressByHundreds)
{
    const PROGRESS_DIALOG_HOOKS saved = registered_progress_dialog_hooks();
    PROGRESS_DIALOG_HOOKS hooks;
    hooks.open = [](const char*, const char*, int32_t steps, bool) { PROGRESS_RECORD::opened.push_back(steps); };
    hooks.step = [] { ++PROGRESS_RECORD::steps; };
    hooks.close = [] { ++PROGRESS_RECORD::closed; };
    set_progress_dialog_hooks(hooks);
    struct CASE {
        int32_t players;
        std::vector<int32_t> opened;
        int32_t steps;
    };
    for (const CASE& c : {CASE{2000, {}, 0}, CASE{2001, {20}, 20}, CASE{2350, {23}, 23}}) {
        PROGRESS_RECORD::opened.clear();
        PROGRESS_RECORD::steps = PROGRESS_RECORD::closed = 0;
        draft->eligible_players.clear();
        for (int32_t i = 0; i < c.players; ++i) {
            PLAYER* player = add_player();
            player->listed_overall_grade = 1;
            draft->eligible_players.add(player);
        }
        prepare_draft_pool_listing(*draft, -1, league->league_id);
        EXPECT_EQ(PROGRESS_RECORD::opened, c.opened) << c.players;
        EXPECT_EQ(PROGRESS_RECORD::steps, c.steps) << c.players;
        EXPECT_EQ(PROGRESS_RECORD::closed, c.opened.empty() ? 0 : 1) << c.players;
        const auto* last = static_cast<const PLAYER*>(draft->eligible_players.get(c.players - 1));
        EXPECT_EQ(last->listed_overall_grade, uint8_t(const_cast<PLAYER*>(last)->get_rating_20_80(league->league_id, true)));
    }
    set_progress_dialog_hooks(saved);
}

}  // namespace
