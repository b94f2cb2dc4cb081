// The pick orders of the drafts and the queued changes between two drafts:
// pick transfers, extra picks and the supplemental round.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/league/league_event.h"
#include "model/league/league_version.h"
#include "model/season/daily_passes_test_world.h"
#include "model/staff/team_history.h"
#include "model/transactions/draft.h"
#include "model/world/association.h"
#include "platform/game_random.h"

namespace {

// The generator value that makes the standard draw from 1 to n give v.
int32_t draw_for(int32_t v, int32_t n)
{
    return ((v - 1) * DUVA_RAND_MAX + n - 1) / n;
}

class DraftOrder : public DailyPassesWorld {
protected:
    void SetUp() override
    {
        DailyPassesWorld::SetUp();
        draft = league->amateur_draft;
        draft->league_id = league->league_id;
        draft->rounds = 3;
    }

    // count teams with the given winning percentages (or .500), in order.
    std::vector<TEAM*> add_teams(int count, std::vector<double> pcts = {})
    {
        std::vector<TEAM*> added;
        for (int i = 0; i < count; ++i) {
            TEAM* team = add_league_team();
            team->standing.pct = i < static_cast<int>(pcts.size()) ? pcts[static_cast<size_t>(i)] : 0.5;
            added.push_back(team);
        }
        return added;
    }

    void script_draws(const std::vector<int32_t>& values)
    {
        script = values;
        set_random_script(script.data(), static_cast<int>(script.size()));
    }

    // The teams of a round's picks by place, "-" for a missing place, "*"
    // after a supplemental pick.
    std::string round_text(int32_t round) const
    {
        std::string text;
        int32_t count = draft->count_picks_in_round(round, false);
        for (int32_t place = 1; place <= count; ++place) {
            const DRAFT_PICK* pick = draft->find_pick(round, place);
            if (!text.empty())
                text += " ";
            text += pick ? std::to_string(pick->team_id) + (pick->supplemental ? "*" : "") : "-";
        }
        return text;
    }

    // An order of the given teams in every round of the draft.
    void set_order(const std::vector<int32_t>& team_ids)
    {
        draft->clear_picks();
        for (int32_t round = 1; round <= draft->rounds; ++round)
            for (size_t i = 0; i < team_ids.size(); ++i)
                draft->picks.add(new DRAFT_PICK{round, static_cast<int32_t>(i) + 1, team_ids[i], 0});
    }

    std::vector<int32_t> compensation_teams() const
    {
        std::vector<int32_t> teams;
        for (int32_t i = 0; i < draft->compensation_picks.count; ++i)
            teams.push_back(static_cast<COMPENSATION_PICK*>(draft->compensation_picks.get(i))->team_id);
        return teams;
    }

    DRAFT* draft = nullptr;
    std::vector<int32_t> script;
};

TEST_F(DraftOrder, RandomOrderMovesEachDrawnTeamToTheEnd)
{
    add_teams(4);
    draft->current_round = 2;
    draft->current_pick = 3;
    draft->last_drafted_player_id = 9;
    // 2 of 4, 1 of 3, 2 of 2, 1 of 1: teams 2, 1, 4, 3.
    script_draws({draw_for(2, 4), draw_for(1, 3), draw_for(2, 2), draw_for(1, 1), 32767});
    draft->create_random_draft_order();
    for (int32_t round = 1; round <= 3; ++round)
        EXPECT_EQ(round_text(round), "2 1 4 3") << round;
    EXPECT_EQ(draft->picks.count, 12);
    EXPECT_EQ(draft->current_round, 1);
    EXPECT_EQ(draft->current_pick, 1);
    EXPECT_EQ(draft->last_drafted_player_id, 0);
    EXPECT_EQ(duva_rand(), 32767);  // four draws, the last from 1 to 1
}

TEST_F(DraftOrder, BuildersChangeNothingWithoutTeamsOrLeague)
{
    for (bool by_records : {false, true}) {
        SCOPED_TRACE(by_records);
        set_order({7, 8});
        draft->current_pick = 2;
        by_records ? draft->create_draft_order() : draft->create_random_draft_order();
        EXPECT_EQ(round_text(1), "7 8");
        EXPECT_EQ(draft->current_pick, 2);
    }
    add_teams(2);
    draft->league_id = 42;  // names no league
    draft->create_draft_order();
    draft->create_random_draft_order();
    EXPECT_EQ(round_text(1), "7 8");
}

TEST_F(DraftOrder, ByRecordsTheWorstPicksFirstAndAFormerExpansionClubLeads)
{
    std::vector<TEAM*> teams = add_teams(3, {0.6, 0.4, 0.5});
    draft->create_draft_order();
    for (int32_t round = 1; round <= 3; ++round)
        EXPECT_EQ(round_text(round), "2 3 1");
    EXPECT_EQ(teams[0]->playoff_sort_key, 600);  // the key is stored in the team

    teams[0]->draft_mark = 1;  // picks first in the next draft
    draft->create_draft_order();
    for (int32_t round = 1; round <= 3; ++round)
        EXPECT_EQ(round_text(round), "1 2 3");
}

TEST_F(DraftOrder, ByRecordsLastSeasonDecidesUntilTheDraftIsHeld)
{
    std::vector<TEAM*> teams = add_teams(2, {0.7, 0.3});
    auto* last = new TEAM_HISTORY(teams[1]->team_id);
    last->pct = 0.8;
    teams[1]->history.add(last);
    auto* other = new TEAM_HISTORY(teams[0]->team_id);
    other->pct = 0.2;
    teams[0]->history.add(other);

    struct CASE {
        const char* what;
        int32_t event_in_days;  // -1: no event
        bool done;
        const char* order;
    };
    const CASE cases[] = {
        {"no draft event: the standings", -1, false, "2 1"},
        {"the draft still to come: last season", 20, false, "1 2"},
        {"the draft today: last season", 0, false, "1 2"},
        {"the draft held today: the standings", 0, true, "2 1"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        database->world->league_events.remove_all();
        if (c.event_in_days >= 0)
            add_event(LEAGUE_EVENT_FIRST_YEAR_DRAFT, 1, c.event_in_days)->event_over = c.done ? 1 : 0;
        draft->create_draft_order();
        EXPECT_EQ(round_text(1), c.order);
    }
}

TEST_F(DraftOrder, WithoutGamesTheOrderIsRandomUnlessOneExists)
{
    add_teams(3, {0, 0, 0});
    script_draws({draw_for(3, 3), draw_for(1, 2), draw_for(1, 1)});
    draft->create_draft_order();
    EXPECT_EQ(round_text(1), "3 1 2");

    // An order exists: rebuilt from the team list, every key 0, no draw.
    script_draws({32767});
    draft->create_draft_order();
    EXPECT_EQ(round_text(1), "1 2 3");
    EXPECT_EQ(round_text(3), "1 2 3");
    EXPECT_EQ(duva_rand(), 32767);
}

TEST_F(DraftOrder, AnExpansionDraftTakesOnlyExpansionClubs)
{
    std::vector<TEAM*> teams = add_teams(4);
    draft->draft_type = DRAFT_TYPE_EXPANSION;
    set_order({1, 2});
    draft->create_random_draft_order();  // no expansion club: the old order stays
    EXPECT_EQ(round_text(1), "1 2");

    teams[1]->expansion_flag = 1;
    teams[3]->expansion_flag = 1;
    script_draws({draw_for(2, 2), draw_for(1, 1)});
    draft->create_random_draft_order();
    EXPECT_EQ(round_text(1), "4 2");

    // By records without expansion clubs the old order goes and none comes.
    teams[1]->expansion_flag = 0;
    teams[3]->expansion_flag = 0;
    draft->create_draft_order();
    EXPECT_EQ(draft->picks.count, 0);
}

TEST_F(DraftOrder, ACommonDraftOrdersTheTeamsOfTheWholeAssociation)
{
    add_teams(2, {0.6, 0.5});
    LEAGUE* other = add_league(2);
    auto* sub_league = new SUB_LEAGUE;
    auto* division2 = new DIVISION;
    sub_league->divisions.add(division2);
    other->sub_leagues.add(sub_league);
    TEAM* team = add_team(2);
    team->standing.pct = 0.3;
    division2->add_team_id(team->team_id);
    auto* association = new ASSOCIATION;
    database->world->associations.add(association);
    association->association_id = database->world->associations.count;
    association->add_league(1);
    association->add_league(2);
    association->shared_amateur_draft = 1;
    draft->association_id = association->association_id;
    draft->create_draft_order();
    EXPECT_EQ(round_text(1), "3 2 1");

    association->shared_amateur_draft = 0;
    draft->create_draft_order();
    EXPECT_EQ(round_text(1), "2 1");
}

TEST_F(DraftOrder, TheBonusOfThePickOnTheClockUsesTheShownRound)
{
    add_teams(4);
    set_order({1, 2, 3, 4});
    struct CASE {
        const char* what;
        int16_t round;
        bool compensation;
        bool supplemental;
        int32_t shown_round;
    };
    const CASE cases[] = {
        {"round 1", 1, true, false, 1},
        {"round 3 with compensation picks", 3, true, false, 4},
        {"round 3 without", 3, false, false, 3},
        {"the supplemental round", 1, true, true, 2},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        draft->clear_compensation_picks();
        if (c.compensation)
            draft->compensation_picks.add(new COMPENSATION_PICK{2, 1500});
        draft->current_round = c.round;
        draft->current_pick = 1;
        draft->in_supplemental_round = c.supplemental ? 1 : 0;
        draft->supplemental_index = 1;
        EXPECT_EQ(draft->get_current_pick_bonus(), league->get_draft_bonus_demand(c.shown_round, 1));
    }
    // The classes differ at pick 1: round 3 and display round 4 are told apart.
    EXPECT_NE(league->get_draft_bonus_demand(3, 1), league->get_draft_bonus_demand(4, 1));
    draft->league_id = 42;
    EXPECT_EQ(draft->get_current_pick_bonus(), 0);
}

// 30 teams; the order is kept as set (no first-year draft comes next), so
// the protection alone decides.
class PickProtection : public DraftOrder {
protected:
    void SetUp() override
    {
        DraftOrder::SetUp();
        draft->rounds = 4;
        add_teams(30);
        league->next_draft_type = 1;
        for (int32_t i = 1; i <= 30; ++i)
            order.push_back(i);
    }

    // Team 30 at the given round-1 places (1-based) only; team 1 takes its
    // own place.
    void place_team_30(const std::vector<int32_t>& places)
    {
        std::vector<int32_t> first = order;
        first[29] = 1;
        for (int32_t place : places)
            first[static_cast<size_t>(place - 1)] = 30;
        set_order(order);
        for (size_t i = 0; i < first.size(); ++i)
            draft->find_pick(1, static_cast<int32_t>(i) + 1)->team_id = first[i];
    }

    std::vector<int32_t> order;
};

TEST_F(PickProtection, OnlyAPickOutsideTheTopOfTheFirstRoundCanGo)
{
    struct CASE {
        const char* what;
        std::vector<int32_t> places;
        bool modern;
        int32_t round;
        bool expected;
    };
    const CASE cases[] = {
        {"only pick 12th, top 15 protected", {12}, false, 1, false},
        {"12th and 20th", {12, 20}, false, 1, true},
        {"only pick 15th", {15}, false, 1, false},
        {"only pick 16th", {16}, false, 1, true},
        {"modern rules: top 10 protected", {12}, true, 1, true},
        {"round 2", {12}, false, 2, true},
        {"round 5 of a 4-round draft", {12, 20}, false, 5, false},
        {"round 0", {12}, false, 0, false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        league->cba_2012_rules = c.modern ? 1 : 0;
        place_team_30(c.places);
        EXPECT_EQ(draft->team_has_unprotected_pick(30, c.round), c.expected);
    }
}

TEST_F(PickProtection, SupplementalPicksInTheTopMoveTheProtectionDown)
{
    // 15th, pushed to 16th by a supplemental pick at place 3: the top 15
    // regular places and that pick are protected.
    place_team_30({15});
    draft->add_extra_pick(5, 3, 1);
    EXPECT_FALSE(draft->team_has_unprotected_pick(30, 1));
    EXPECT_EQ(draft->find_pick(1, 16)->team_id, 30);
}

TEST_F(PickProtection, QueuedTransfersCountBeforeTheOrder)
{
    place_team_30({20});
    draft->add_pick_transfer(30, 0, 2, false);
    EXPECT_FALSE(draft->team_has_unprotected_pick(30, 2));  // already given up
    EXPECT_EQ(draft->count_team_picks_after_transfers(30, 2), 0);
    draft->add_pick_transfer(4, 30, 3, false);
    EXPECT_TRUE(draft->team_has_unprotected_pick(30, 3));
    EXPECT_EQ(draft->count_team_picks_after_transfers(30, 3), 2);
    EXPECT_EQ(draft->count_team_picks_after_transfers(30, 5), 0);  // beyond the rounds
}

TEST_F(PickProtection, TheProjectionFollowsTheRecordsWhenTheFirstYearDraftIsNext)
{
    league->next_draft_type = 0;
    set_order(order);
    static_cast<TEAM*>(database->teams.get(29))->standing.pct = 0.1;  // team 30: picks first
    EXPECT_FALSE(draft->team_has_unprotected_pick(30, 1));
    EXPECT_EQ(draft->find_pick(1, 1)->team_id, 30);

    // On the draft's day the order stands as it is.
    set_order(order);
    add_event(LEAGUE_EVENT_FIRST_YEAR_DRAFT, 1, 0);
    EXPECT_TRUE(draft->team_has_unprotected_pick(30, 1));
    EXPECT_EQ(draft->find_pick(1, 30)->team_id, 30);
}

TEST_F(PickProtection, RepeatedProjectionsApplyTheQueuedChangesOnce)
{
    place_team_30({12, 20});
    // Forfeits the 12th pick (only the top 8 are kept from a transfer); the
    // 20th, 20th again after the extra pick at place 5, stays unprotected.
    draft->add_pick_transfer(30, 0, 1, false);
    draft->add_pick_transfer(3, 7, 2, false);
    draft->add_extra_pick(9, 5, 1);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(draft->team_has_unprotected_pick(30, 1)) << i;
        EXPECT_FALSE(draft->team_has_unprotected_pick(3, 2)) << i;
    }
    EXPECT_EQ(draft->count_picks_in_round(1, false), 30);  // one out, one in
    EXPECT_EQ(draft->count_team_picks_in_round(30, 1), 1);
    EXPECT_EQ(draft->find_pick(1, 20)->team_id, 30);
    EXPECT_EQ(draft->find_pick(1, 5)->team_id, 9);
    EXPECT_EQ(draft->find_pick(1, 6)->team_id, 5);
    EXPECT_EQ(draft->count_team_picks_in_round(7, 2), 2);  // its own and team 3's
    EXPECT_EQ(draft->count_team_picks_in_round(3, 2), 0);
    EXPECT_EQ(draft->pick_transfers.count, 2);
    EXPECT_EQ(draft->extra_picks.count, 1);

    // A change queued between projections joins the others, once.
    draft->add_pick_transfer(4, 0, 3, false);
    draft->apply_pick_transfers(false);
    draft->apply_pick_transfers(false);
    EXPECT_EQ(draft->count_picks_in_round(3, false), 29);
    EXPECT_EQ(draft->count_picks_in_round(1, false), 30);

    // Applied for good: the lists are emptied and the order stays.
    draft->apply_pick_transfers(true);
    EXPECT_EQ(draft->pick_transfers.count + draft->extra_picks.count, 0);
    draft->apply_pick_transfers(false);
    EXPECT_EQ(draft->count_picks_in_round(3, false), 29);
    EXPECT_EQ(draft->find_pick(1, 5)->team_id, 9);
}

TEST_F(PickProtection, AProjectedOrderIsStoredWithoutItsChanges)
{
    place_team_30({12, 20});
    draft->add_pick_transfer(30, 0, 1, false);
    draft->add_extra_pick(9, 5, 1);
    EXPECT_TRUE(draft->team_has_unprotected_pick(30, 1));

    MEMORY_DEVICE device;
    ASSERT_TRUE(draft->put_to_data_device(&device));
    MEMORY_DEVICE input(device.data(), device.size());
    ASSERT_TRUE(draft->get_from_data_device(&input, LEAGUE_RECORD_VERSION));
    EXPECT_EQ(draft->count_team_picks_in_round(30, 1), 2);  // as before the projection
    EXPECT_EQ(draft->pick_transfers.count + draft->extra_picks.count, 2);

    EXPECT_TRUE(draft->team_has_unprotected_pick(30, 1));
    EXPECT_EQ(draft->count_picks_in_round(1, false), 30);
    EXPECT_EQ(draft->count_team_picks_in_round(30, 1), 1);
    EXPECT_EQ(draft->find_pick(1, 5)->team_id, 9);
}

class PickTransfers : public DraftOrder {
protected:
    void SetUp() override
    {
        DraftOrder::SetUp();
        add_teams(30);
        for (int32_t i = 1; i <= 30; ++i)
            order.push_back(i);
        set_order(order);
    }

    std::vector<int32_t> order;
};

TEST_F(PickTransfers, AForfeitedPickLeavesItsRoundAndTheLaterPicksMoveUp)
{
    draft->find_pick(3, 25)->team_id = 4;  // team 4 holds places 4 and 25
    draft->add_pick_transfer(4, 0, 3, false);
    draft->apply_pick_transfers(false);
    EXPECT_EQ(draft->count_picks_in_round(3, false), 29);
    EXPECT_EQ(draft->find_pick(3, 4)->team_id, 5);
    EXPECT_EQ(draft->find_pick(3, 24)->team_id, 4);  // its second pick stays
    EXPECT_EQ(draft->find_pick(3, 29)->team_id, 30);
    EXPECT_EQ(draft->find_pick(3, 30), nullptr);
    EXPECT_EQ(draft->count_picks_in_round(1, false), 30);
}

TEST_F(PickTransfers, EachTransferMovesOneRegularPick)
{
    struct CASE {
        const char* what;
        int32_t from;
        int32_t round;
        bool any_pick;
        const char* round_1;
    };
    // 30 teams: places 1 to 8 of round 1 are kept unless any pick may go.
    const CASE cases[] = {
        {"a club without a regular pick of the round", 31, 1, false, ""},
        {"a protected first-round pick stays", 8, 1, false, ""},
        {"the first unprotected one", 9, 1, false, "9>2"},
        {"any pick", 8, 1, true, "8>2"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        set_order(order);
        draft->clear_pick_transfers();
        draft->add_pick_transfer(c.from, 2, c.round, c.any_pick);
        draft->apply_pick_transfers(false);
        std::string moved;
        for (int32_t place = 1; place <= 30; ++place)
            if (draft->find_pick(1, place)->team_id != place)
                moved += std::to_string(place) + ">" + std::to_string(draft->find_pick(1, place)->team_id);
        EXPECT_EQ(moved, c.round_1);
        EXPECT_EQ(draft->pick_transfers.count, 1);  // stays until cleared
    }

    // A supplemental pick is never transferred.
    set_order(order);
    draft->clear_pick_transfers();
    draft->find_pick(2, 1)->supplemental = 1;
    draft->add_pick_transfer(1, 5, 2, false);
    draft->apply_pick_transfers(true);
    EXPECT_EQ(draft->find_pick(2, 1)->team_id, 1);
    EXPECT_EQ(draft->pick_transfers.count, 0);
}

TEST_F(PickTransfers, ExtraPicksAtOnePlaceBothLand)
{
    draft->add_extra_pick(11, 5, 1);
    draft->add_extra_pick(12, 5, 1);
    draft->add_extra_pick(13, 2, 2);
    draft->add_extra_pick(14, 1, 1);
    draft->apply_pick_transfers(false);
    // Sorted 14 (1:1), 11 (1:5), 12 (1:5), 13 (2:2); the later at 5 pushes
    // the earlier to 6, and the pick at 1 came before both.
    EXPECT_EQ(round_text(1).substr(0, 21), "14* 1 2 3 12* 11* 4 5");
    EXPECT_EQ(draft->count_picks_in_round(1, false), 33);
    EXPECT_EQ(round_text(2).substr(0, 8), "1 13* 2 ");
    EXPECT_EQ(draft->extra_picks.count, 4);
    EXPECT_EQ(static_cast<DRAFT_PICK*>(draft->extra_picks.get(0))->team_id, 14);
}

TEST_F(PickTransfers, DamagedRoundsAndPlacesStayInBounds)
{
    draft->add_extra_pick(11, 500, 1);       // past the end: appended
    draft->add_extra_pick(12, -3, 2);        // before the start: first
    draft->add_extra_pick(13, 1, 4);         // a round the draft lacks
    draft->add_extra_pick(14, 1, 2000000);   // an absurd round
    draft->add_pick_transfer(1, 0, 40000, false);
    draft->apply_pick_transfers(true);
    EXPECT_EQ(draft->find_pick(1, 31)->team_id, 11);
    EXPECT_EQ(draft->find_pick(2, 1)->team_id, 12);
    EXPECT_EQ(draft->count_picks_in_round(4, false), 0);
    EXPECT_EQ(draft->picks.count, 92);

    draft->rounds = 30000;
    draft->create_draft_order();
    EXPECT_EQ(draft->picks.count, DRAFT_MAX_ROUNDS * 30);
}

TEST_F(DraftOrder, CompensationPicksGoRoundRobinWithinEachClass)
{
    std::vector<TEAM*> teams = add_teams(4);
    teams[0]->playoff_sort_key = 300;  // A: the worse record
    teams[1]->playoff_sort_key = 400;  // B
    teams[2]->playoff_sort_key = 0;    // C: no win
    teams[3]->playoff_sort_key = 450;  // D
    teams[3]->deleted = 1;
    draft->add_compensation_pick(1, 1900);
    draft->add_compensation_pick(4, 1500);  // a deleted team
    draft->add_compensation_pick(2, 0);     // an unsigned supplemental pick of B
    draft->add_compensation_pick(1, 1850);
    draft->add_compensation_pick(99, 1800);  // a team that does not exist
    draft->add_compensation_pick(3, 0);
    draft->add_compensation_pick(1, 1800);
    draft->add_compensation_pick(2, 1700);
    draft->order_compensation_picks();
    // First class A 1700 x3, B 1600, C's unsigned pick at 1000; then B's 600.
    EXPECT_EQ(compensation_teams(), (std::vector<int32_t>{1, 2, 3, 1, 1, 2}));
    const auto* first = static_cast<COMPENSATION_PICK*>(draft->compensation_picks.get(0));
    const auto* third = static_cast<COMPENSATION_PICK*>(draft->compensation_picks.get(2));
    const auto* last = static_cast<COMPENSATION_PICK*>(draft->compensation_picks.get(5));
    EXPECT_EQ(first->order_value, 1700);
    EXPECT_EQ(third->order_value, 1000);
    EXPECT_EQ(last->order_value, 600);
}

TEST_F(DraftOrder, TheOrderByRecordsOrdersTheSupplementalRound)
{
    add_teams(2, {0.6, 0.4});
    draft->add_compensation_pick(1, 1000);
    draft->add_compensation_pick(2, 1000);
    draft->create_draft_order();
    EXPECT_EQ(compensation_teams(), (std::vector<int32_t>{2, 1}));
    EXPECT_EQ(draft->pick_transfers.count, 0);
}

}  // namespace
