// The computer's roster management of an organisation: its gates (the
// prevent flag, a season that is over, only when needed), the disabled list
// before the choice, the affiliates through their parent, and the roster
// moves mail of a human-run affiliate.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <numeric>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "model/league/league_event.h"
#include "model/mail/mail_message.h"
#include "model/staff/human_manager.h"
#include "model/player/person_name.h"
#include "model/team/roster_list_append.h"
#include "model/transactions/organisation_test_world.h"
#include "model/transactions/roster_run.h"
#include "model/transactions/team_transactions.h"

namespace {

class ComputerRoster : public OrganisationTestWorld {
protected:
    void SetUp() override
    {
        OrganisationTestWorld::SetUp();
        league->rotation_size = 0;
        league->relievers_non_dh = 0;
        league->position_players_non_dh = 0;
        league->rules_financials = 0;
        league->rules_secondary_roster_limit = 0;
    }

    PLAYER* hitter(TEAM* team, int16_t overall)
    {
        PLAYER* p = player_of(team, false);
        p->position = uint8_t(3 + p->id % 7);
        p->values.overall_value = overall;
        return p;
    }
};

TEST_F(ComputerRoster, ThePreventFlagKeepsTheDailyRunOutButNotTheUsersOwnRequest)
{
    league->rules_active_roster_limit = 5;
    TEAM* affiliate = add_affiliate(2);
    minors->league_state = LEAGUE_STATE_REGULAR_SEASON;
    minors->rules_active_roster_limit = 3;
    for (int i = 0; i < 8; ++i) {
        hitter(top, int16_t(100 + i));
        hitter(affiliate, int16_t(100 + i));
    }
    top->prevent_any_moves = 1;
    affiliate->prevent_any_moves = 1;
    top->ai_manage_roster(1, false, false);
    EXPECT_EQ(top->count_active_roster(), 0);
    EXPECT_EQ(affiliate->count_active_roster(), 0);
    {
        // The override lasts through the affiliates' runs.
        USER_MOVE_OVERRIDE override;
        top->ai_manage_roster(0, false, false);
    }
    EXPECT_EQ(top->count_active_roster(), 5);
    EXPECT_EQ(affiliate->count_active_roster(), 3);
}

TEST_F(ComputerRoster, TheRosterIsChosenOnlyWhenNeededAndOnlyWhileTheSeasonGoesOn)
{
    league->rules_active_roster_limit = 5;
    for (int i = 0; i < 8; ++i)
        hitter(top, int16_t(100 + i));
    TEAM* other = add_team(1);
    struct CASE {
        const char* name;
        bool only_when_needed;
        bool just_signed;
        bool opening_day;
        bool playoffs;
        bool open_series;
        bool even_if_eliminated;
        bool chosen;
    };
    const CASE cases[] = {
        {"every day", false, false, false, false, false, false, true},
        {"only when needed, nobody new", true, false, false, false, false, false, false},
        {"only when needed, a signing", true, true, false, false, false, false, true},
        {"only when needed, opening day", true, false, true, false, false, false, true},
        {"playoffs, a series to play", false, false, false, true, true, false, true},
        {"playoffs, eliminated", false, false, false, true, false, false, false},
        {"playoffs, eliminated, asked anyway", false, false, false, true, false, true, true},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        std::ranges::fill(top->rosters.edit(ROSTER_ACTIVE), 0);
        top->build_organization_list();
        static_cast<PLAYER*>(top->player_list.get(3))->just_signed = c.just_signed ? 1 : 0;
        database->world->league_events.remove_all();
        if (c.opening_day) {
            auto* event = new LEAGUE_EVENT;
            event->type = LEAGUE_EVENT_REGULAR_SEASON_BEGINS;
            event->league_id = 1;
            event->start_date = database->world->current_date;
            database->world->league_events.add(event);
        }
        league->league_state = c.playoffs ? LEAGUE_STATE_PLAYOFFS : LEAGUE_STATE_REGULAR_SEASON;
        league->playoff_series.remove_all();
        if (c.playoffs) {
            start_series(top, other);
            static_cast<PLAYOFF_SERIES*>(league->playoff_series.get(0))->finished = c.open_series ? 0 : 1;
        }
        top->ai_manage_roster(1, c.only_when_needed, c.even_if_eliminated);
        EXPECT_EQ(top->count_active_roster(), c.chosen ? 5 : 0);
    }
}

// Only when needed: a player just signed anywhere in the organisation calls
// for the roster, one signed by another organisation does not.
TEST_F(ComputerRoster, ASigningAnywhereInTheOrganisationCallsForTheRoster)
{
    league->rules_active_roster_limit = 5;
    for (int i = 0; i < 8; ++i)
        hitter(top, int16_t(100 + i));
    TEAM* affiliate = add_affiliate(2);
    TEAM* other = add_team(1);
    other->level = 1;
    PLAYER* at_top = hitter(top, 90);
    PLAYER* at_affiliate = hitter(affiliate, 90);
    PLAYER* elsewhere = hitter(other, 90);
    // Good enough to stay on the active roster whenever it is chosen.
    PLAYER* hurt = hitter(top, 200);
    hurt->position = 2;
    league->dl_minimum_days = 0;
    struct CASE {
        const char* name;
        PLAYER* signed_player;
        bool hurt_today;  // the disabled-list pass lists him, which counts as a signing
        bool chosen;
    };
    const CASE cases[] = {
        {"nobody new", nullptr, false, false},
        {"at the top", at_top, false, true},
        {"at an affiliate", at_affiliate, false, true},
        {"at another organisation", elsewhere, false, false},
        {"hurt at the top", nullptr, true, true},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        std::ranges::fill(top->rosters.edit(ROSTER_ACTIVE), 0);
        std::ranges::fill(top->rosters.edit(ROSTER_DL60), 0);
        for (PLAYER* p : {at_top, at_affiliate, elsewhere, hurt})
            p->just_signed = p == c.signed_player ? 1 : 0;
        hurt->injury_is_injured = c.hurt_today ? 1 : 0;
        hurt->injury_left = c.hurt_today ? 20 : 0;
        hurt->injury_length = hurt->injury_left;
        hurt->injury_date = database->world->current_date;
        hurt->is_on_dl = hurt->is_on_dl60 = 0;
        top->build_organization_list();
        std::vector<PLAYER*> organisation;
        for (int32_t i = 0; i < top->player_list.count; ++i)
            organisation.push_back(static_cast<PLAYER*>(top->player_list.get(i)));
        const uint64_t moves_before = disabled_list_move_count();
        top->ai_manage_roster(1, true, false);
        // Whoever the run let go left from his club: the status step did not
        // take him for a listed free agent and let him go again.
        for (const PLAYER* p : organisation) {
            if (p->free_agent) {
                EXPECT_NE(p->last_team_id, 0) << p->id;
            }
        }
        // The pass's count says whether it changed a list.
        EXPECT_EQ(disabled_list_move_count() != moves_before, c.hurt_today);
        EXPECT_EQ(top->is_on_disabled_list(hurt->id, false), c.hurt_today);
        EXPECT_EQ(top->count_active_roster(), c.chosen ? 5 : 0);
        // The run's status flags of the top team's players are those the
        // status step gives afresh (the affiliates' own runs come after it
        // and set their players' flags their way).
        auto flags = [&] {
            std::vector<int32_t> all;
            top->build_organization_list();
            for (int32_t i = 0; i < top->player_list.count; ++i)
                if (const auto* p = static_cast<const PLAYER*>(top->player_list.get(i)); p->team_id == top->team_id)
                    all.insert(all.end(), {p->id, p->is_active, p->is_on_secondary, p->is_on_dl, p->was_on_dl,
                                           p->designated_for_assignment, p->contract.is_major});
            return all;
        };
        const std::vector<int32_t> after_run = flags();
        top->update_roster_status_flags();
        EXPECT_EQ(flags(), after_run);
    }
}

// The choice works from the organisation's own values whatever its players'
// scouted values held before the run (another club's pricing, the last
// run's working values): a run that chooses copies them before its choice,
// and before the disabled-list pass's first move; one that chooses nothing
// reads none of them. Each case is run on an organisation of its own with
// fresh scouted values, as a copy at the start would leave them, and again
// on a like one with stale values that order the players the other way; the
// two outcomes must match.
TEST_F(ComputerRoster, TheChoiceWorksFromTheOwnValuesHoweverTheScoutedOnesStoodBefore)
{
    league->rules_active_roster_limit = 5;
    league->dl_minimum_days = 0;
    constexpr int AT_TOP = 8;
    constexpr int HURT = 7;
    struct CASE {
        const char* name;
        bool only_when_needed;
        int signed_player;  // -1: nobody; AT_TOP and on: the affiliate's
        bool hurt_today;
        bool chosen;
    };
    const CASE cases[] = {
        {"nobody new", true, -1, false, false},
        {"a signing at the top", true, 0, false, true},
        {"a signing at the affiliate", true, AT_TOP + 1, false, true},
        {"hurt at the top", true, -1, true, true},
        {"every day", false, -1, false, true},
        {"every day, hurt at the top", false, -1, true, true},
    };
    auto run = [&](const CASE& c, bool stale) {
        TEAM* team = add_team(1);
        team->level = 1;
        TEAM* affiliate = add_team(2);
        affiliate->level = 2;
        affiliate->parent_team_id = team->team_id;
        team->add_affiliate(affiliate->team_id, false);
        std::vector<PLAYER*> hitters;
        for (int i = 0; i < AT_TOP + 3; ++i) {
            PLAYER* p = hitter(i < AT_TOP ? team : affiliate, int16_t(100 + 10 * i));
            p->position = uint8_t(3 + i % 7);
            p->just_signed = i == c.signed_player ? 1 : 0;
            if (stale) {
                p->scouted_values.overall_value = int16_t(300 - p->values.overall_value);
                p->scouted_values.offensive_value = int16_t(300 - p->values.offensive_value);
            } else {
                p->scouted_values = p->values;
            }
            hitters.push_back(p);
        }
        PLAYER* hurt = hitters[HURT];
        hurt->injury_is_injured = c.hurt_today ? 1 : 0;
        hurt->injury_left = c.hurt_today ? 20 : 0;
        hurt->injury_length = hurt->injury_left;
        hurt->injury_date = database->world->current_date;
        team->ai_manage_roster(1, c.only_when_needed, false);
        // Each player by his place in the organisation as built.
        std::vector<int32_t> outcome;
        for (const PLAYER* p : hitters) {
            outcome.insert(outcome.end(), {p->team_id == team->team_id, p->team_id == affiliate->team_id});
            for (const TEAM* at : {team, affiliate})
                for (int list : {ROSTER_ACTIVE, ROSTER_ALL, ROSTER_DL60})
                    outcome.push_back(slots_holding(*at, list, p->id));
            // What the choice made of his values.
            if (c.chosen && p->team_id != 0)
                outcome.insert(outcome.end(), {p->scouted_values.overall_value, p->scouted_values.offensive_value});
        }
        EXPECT_EQ(team->count_active_roster(), c.chosen ? 5 : 0);
        EXPECT_EQ(team->is_on_disabled_list(hurt->id, false), c.hurt_today);
        return outcome;
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<int32_t> fresh = run(c, false);
        EXPECT_EQ(run(c, true), fresh);
    }
}

// Day by day regulars are hurt for weeks and heal: each morning's run puts
// the hurt on the list, brings the healed back and keeps the roster at its
// limit with nobody listed on it.
TEST_F(ComputerRoster, DailyManagementKeepsTheRosterFullThroughInjuries)
{
    league->rules_active_roster_limit = 25;
    league->dl_minimum_days = 0;
    for (int i = 0; i < 40; ++i)
        hitter(top, int16_t(100 + i));
    top->ai_manage_roster(0, false, false);
    ASSERT_EQ(top->count_active_roster(), 25);
    for (int day = 0; day < 60; ++day) {
        top->build_organization_list();
        int32_t injured = 0;
        for (int32_t i = 0; i < top->player_list.count; ++i)
            injured += static_cast<PLAYER*>(top->player_list.get(i))->injury_left > 0;
        for (int32_t i = 0; i < top->player_list.count; ++i) {
            auto* p = static_cast<PLAYER*>(top->player_list.get(i));
            // The daily player step: the injury and the days owed on the
            // list run down.
            if (p->injury_dl_left > 0)
                --p->injury_dl_left;
            if (p->injury_left > 0 && --p->injury_left == 0)
                p->injury_is_injured = 0;
            else if (p->injury_left == 0 && injured < 10 && (p->id + day) % 17 == 0 && top->is_on_active_roster(p->id)) {
                ++injured;
                p->injury_is_injured = 1;
                p->injury_left = 20;
                p->injury_length = 20;
                p->injury_date = database->world->current_date;
            }
        }
        top->ai_manage_roster(1, false, false);
        ASSERT_EQ(top->count_active_roster(), 25) << "day " << day;
        for (int32_t id : top->rosters[ROSTER_ACTIVE])
            ASSERT_FALSE(id != 0 && top->is_on_disabled_list(id, false)) << "day " << day;
        database->world->current_date.add_days(1);
    }
}

TEST_F(ComputerRoster, AffiliatesAreManagedThroughTheirParentAndAHumanOneHearsOfItsMoves)
{
    league->rules_active_roster_limit = 2;
    TEAM* affiliate = add_affiliate(2);
    minors->league_state = LEAGUE_STATE_REGULAR_SEASON;
    minors->rules_active_roster_limit = 3;
    // The top team's own players are the better: nobody moves up.
    for (int i = 0; i < 5; ++i) {
        hitter(top, int16_t(100 + i));
        hitter(affiliate, int16_t(10 + i));
    }
    auto* manager = new HUMAN_MANAGER;
    database->add_human_manager(manager);
    PERSON_NAME first;
    first.text.set("Ada");
    manager->first_name = &first;
    affiliate->human_team = 1;
    affiliate->human_id = manager->id;
    affiliate->players_lost.set("Lost 1B Someone.\n");

    top->ai_manage_roster(1, false, false);
    EXPECT_EQ(top->count_active_roster(), 2);
    EXPECT_EQ(affiliate->count_active_roster(), 3);
    ASSERT_EQ(database->messages.count, 1);
    auto* message = static_cast<MAIL_MESSAGE*>(database->messages.get(0));
    KELM_STRING subject;
    KELM_STRING body;
    message->get_subject(&subject);
    message->get_body(&body);
    EXPECT_STREQ(subject.c_str(), "Player Transaction News");
    EXPECT_EQ(message->recipient_id, manager->id);
    // The levels' distribution adds its own moves to the lists.
    const std::string text = body.c_str();
    const std::string opening = "Good morning, Ada,\nI'd like to inform you that we have made some roster moves that "
                                "involve players from your team. Here is a breakdown:\n\n";
    const std::string closing = "\nSincerely,\nthe general manager of the " + std::string(top->get_link_text(true, false));
    EXPECT_EQ(text.substr(0, opening.size()), opening);
    EXPECT_NE(text.find("Players lost:\nLost 1B Someone.\n"), std::string::npos);
    ASSERT_GE(text.size(), closing.size());
    EXPECT_EQ(text.substr(text.size() - closing.size()), closing);
    EXPECT_TRUE(affiliate->players_lost.is_empty());
    manager->first_name = nullptr;

    // Nothing to tell, nothing sent.
    top->ai_manage_roster(1, false, false);
    EXPECT_EQ(database->messages.count, 1);
}

// An affiliate's running strategies reach every player of its roster list,
// none of a club below it, however its run went: nobody new, a signing that
// calls for its roster, or a new roster whose lineups are set anew.
TEST_F(ComputerRoster, AnAffiliatesRunningStrategiesReachItsWholeRosterListHoweverItsRunWent)
{
    minors->league_state = LEAGUE_STATE_REGULAR_SEASON;
    minors->rules_active_roster_limit = 2;
    TEAM* affiliate = add_affiliate(2);
    PLAYER* own[4];
    for (PLAYER*& p : own)
        p = hitter(affiliate, 50);
    // A club hanging below the affiliate that moves nobody of its own.
    TEAM* below = add_team(2);
    below->level = 3;
    below->parent_team_id = affiliate->team_id;
    below->prevent_any_moves = 1;
    PLAYER* beneath = hitter(below, 50);
    enum CALL { NOBODY_NEW, A_SIGNING, A_NEW_ROSTER };
    struct CASE {
        const char* name;
        bool club_below;
        CALL call;
    };
    const CASE cases[] = {
        {"nobody new", false, NOBODY_NEW},          {"a signing", false, A_SIGNING},
        {"a new roster", false, A_NEW_ROSTER},      {"nobody new, a club below", true, NOBODY_NEW},
        {"a signing, a club below", true, A_SIGNING}, {"a new roster, a club below", true, A_NEW_ROSTER},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        std::fill(std::begin(affiliate->affiliates), std::end(affiliate->affiliates), 0);
        if (c.club_below)
            affiliate->add_affiliate(below->team_id, false);
        for (PLAYER* p : {own[0], own[1], own[2], own[3], beneath}) {
            p->values.stealing_value = 90;
            p->strategy_stealing = 7;
            p->just_signed = 0;
        }
        own[3]->just_signed = c.call == A_SIGNING ? 1 : 0;
        // The active roster as the copy of the roster list makes it: the
        // first two; the snapshot says whether it changed.
        std::ranges::fill(affiliate->rosters.edit(ROSTER_ACTIVE), 0);
        affiliate->rosters.set(ROSTER_ACTIVE, 0, own[0]->id);
        affiliate->rosters.set(ROSTER_ACTIVE, 1, own[1]->id);
        std::copy(std::begin(affiliate->rosters[ROSTER_ACTIVE]), std::end(affiliate->rosters[ROSTER_ACTIVE]),
                  affiliate->active_roster_snapshot);
        if (c.call == A_NEW_ROSTER)
            std::fill(std::begin(affiliate->active_roster_snapshot), std::end(affiliate->active_roster_snapshot), 0);
        // Written here, not by a run: no stamp vouches for it.
        affiliate->active_roster_snapshot_stamp = 0;
        affiliate->ai_manage_roster(1, c.call != A_NEW_ROSTER, false);
        EXPECT_EQ(affiliate->count_active_roster(), 2);
        for (PLAYER* p : own)
            EXPECT_EQ(p->strategy_stealing, 2) << p->id;
        EXPECT_EQ(beneath->strategy_stealing, 7);
    }
}

// The managers' loop runs an affiliate again after its parent's run managed
// it. With nothing moved since, the second run is passed over: it leaves the
// club as a run would, and a run afterwards changes nothing. Anything its
// key must see moved since (a list of the club or its parent, an injury,
// the day) and the run is made: the strategy its players had written over
// meanwhile is set again.
TEST_F(ComputerRoster, AnAffiliatesSecondRunOfTheDayIsPassedOverOnlyWhileNothingMoved)
{
    league->rules_active_roster_limit = 2;
    minors->league_state = LEAGUE_STATE_REGULAR_SEASON;
    minors->rules_active_roster_limit = 2;
    TEAM* affiliate = add_affiliate(2);
    for (int i = 0; i < 3; ++i)
        hitter(top, int16_t(100 + i));
    PLAYER* own[3];
    for (int i = 0; i < 3; ++i) {
        own[i] = hitter(affiliate, int16_t(50 + i));
        own[i]->values.stealing_value = 90;
    }
    const auto state = [&]() {
        std::vector<int32_t> s(std::begin(affiliate->rosters[ROSTER_ACTIVE]),
                               std::end(affiliate->rosters[ROSTER_ACTIVE]));
        for (PLAYER* p : own)
            s.push_back(p->strategy_stealing);
        s.push_back(affiliate->count_active_roster());
        return s;
    };
    // The parent's run, the affiliate's inside it; a second one leaves the
    // active rosters as the first chose them.
    const auto parents_run = [&]() {
        top->ai_manage_roster(1, false, false);
        top->ai_manage_roster(1, false, false);
    };

    parents_run();
    const std::vector<int32_t> managed = state();
    ASSERT_EQ(own[0]->strategy_stealing, 2);
    affiliate->ai_manage_roster(1, true, false);
    EXPECT_EQ(state(), managed) << "passed over";
    affiliate->ai_manage_roster(1, true, false);
    EXPECT_EQ(state(), managed) << "a run after it";

    // An input the key does not see: the run is passed over.
    parents_run();
    own[0]->strategy_stealing = 7;
    affiliate->ai_manage_roster(1, true, false);
    EXPECT_EQ(own[0]->strategy_stealing, 7);

    struct CASE {
        const char* name;
        std::function<void()> move;
    };
    const CASE cases[] = {
        {"the affiliate's list", [&] { affiliate->rosters.edit(ROSTER_40_MAN); }},
        {"the parent's list", [&] { top->rosters.edit(ROSTER_40_MAN); }},
        {"an injury", [&] { own[2]->injury_is_injured = 1; }},
        {"the day", [&] { database->world->current_date.set_date(4, 2014, 11); }},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        database->world->current_date.set_date(4, 2014, 10);
        own[2]->injury_is_injured = 0;
        parents_run();
        own[0]->strategy_stealing = 7;
        c.move();
        affiliate->ai_manage_roster(1, true, false);
        EXPECT_EQ(own[0]->strategy_stealing, 2);
    }
    // Nor is a run with other flags passed over: it asks for the roster.
    database->world->current_date.set_date(4, 2014, 10);
    own[2]->injury_is_injured = 0;
    parents_run();
    own[0]->strategy_stealing = 7;
    affiliate->ai_manage_roster(1, false, false);
    EXPECT_EQ(own[0]->strategy_stealing, 2);
}

// Firing the general manager clears every override of the organisation,
// the affiliates' players too, and leaves other clubs' players alone.
// Each rating sets its own strategy from its lowest level up; one below
// its lowest level leaves that strategy as it was, whatever the other does.
TEST_F(ComputerRoster, RunningStrategiesMoveOnlyFromTheLowestLevelUp)
{
    struct CASE {
        bool historical;
        int16_t stealing, running;
        int32_t steal_level, run_level;  // 7: as it was
    };
    const CASE cases[] = {
        {false, 65, 170, 7, 7}, {false, 66, 170, 1, 7}, {false, 65, 171, 7, 1}, {false, 0, 0, 7, 7},
        {true, 65, 170, 3, 7},  {true, 47, 100, 1, 7},  {true, 45, 170, 7, 7},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << c.historical << " " << c.stealing << " " << c.running);
        league->historical_league = c.historical;
        PLAYER* p = player_of(top, true);
        p->values.stealing_value = c.stealing;
        p->values.running_value = c.running;
        p->strategy_stealing = 7;
        p->strategy_running = 7;
        p->strategy_override_team = 0;
        top->set_player_running_strategies();
        EXPECT_EQ(p->strategy_stealing, c.steal_level);
        EXPECT_EQ(p->strategy_running, c.run_level);
        EXPECT_EQ(p->strategy_override_team != 0, c.historical && c.stealing > 45);
    }
}

TEST_F(ComputerRoster, FiringTheGeneralManagerClearsTheOrganisationsStrategyOverrides)
{
    TEAM* affiliate = add_affiliate(2);
    PLAYER* own = hitter(top, 100);
    PLAYER* farm = hitter(affiliate, 50);
    TEAM* other = add_team(1);
    PLAYER* elsewhere = hitter(other, 80);
    for (PLAYER* p : {own, farm, elsewhere}) {
        p->strategy_override_team = 1;
        p->strategy_stealing = 5;
        p->strategy_hook_relief = 3;
        p->strategy_never_defensive_sub_for = 1;
    }
    top->fire_general_manager();
    for (PLAYER* p : {own, farm}) {
        EXPECT_EQ(p->strategy_override_team, 0);
        EXPECT_EQ(p->strategy_stealing, 0);
        EXPECT_EQ(p->strategy_hook_relief, 0);
        EXPECT_EQ(p->strategy_never_defensive_sub_for, 0);
    }
    EXPECT_EQ(elsewhere->strategy_stealing, 5);
    EXPECT_EQ(elsewhere->strategy_override_team, 1);
}

// The run's comparison of an active roster with the one before it marks the
// ids of lists laid out anew instead of sorting them: it must answer as the
// sorting comparison does, whatever the slots, the order, the repeats, ids
// beyond the marks, and the marks earlier comparisons left behind.
TEST(ActiveRosterComparison, AnswersAsTheSortingComparisonDoes)
{
    using LIST = std::vector<std::pair<int32_t, int32_t>>;  // (slot, id)
    struct CASE {
        const char* name;
        LIST a;
        LIST b;
    };
    const int32_t beyond = (int32_t(1) << 24);
    const CASE cases[] = {
        {"both empty", {}, {}},
        {"same slots", {{0, 5}, {7, 9}}, {{0, 5}, {7, 9}}},
        {"other slots, same order", {{0, 5}, {7, 9}}, {{3, 5}, {199, 9}}},
        {"other order", {{0, 5}, {7, 9}}, {{3, 9}, {4, 5}}},
        {"one more", {{0, 5}}, {{1, 6}, {0, 5}}},
        {"one less", {{0, 5}, {1, 6}}, {{1, 6}}},
        {"listed twice on one side", {{0, 5}, {1, 5}, {2, 6}}, {{10, 6}, {11, 5}}},
        {"listed twice, the other missing", {{0, 5}, {1, 5}, {2, 6}}, {{10, 5}, {11, 5}}},
        {"one exchanged", {{0, 5}, {1, 6}}, {{0, 7}, {1, 5}}},
        {"empty against one", {}, {{199, 1}}},
        {"an id beyond the marks, same", {{0, beyond}, {5, 3}}, {{1, 3}, {2, beyond}}},
        {"an id beyond the marks, exchanged", {{0, beyond}, {5, 3}}, {{1, 3}, {2, beyond + 1}}},
        {"negative ids", {{0, -4}, {5, 3}}, {{1, 3}, {2, -4}}},
        {"negative ids, exchanged", {{0, -4}, {5, 3}}, {{1, 3}, {2, -5}}},
    };
    auto fill = [](const LIST& list, int32_t (&slots)[TEAM_ROSTER_SLOTS]) {
        std::fill(std::begin(slots), std::end(slots), 0);
        for (const auto& [slot, id] : list)
            slots[slot] = id;
    };
    for (const CASE& c : cases) {
        int32_t a[TEAM_ROSTER_SLOTS];
        int32_t b[TEAM_ROSTER_SLOTS];
        fill(c.a, a);
        fill(c.b, b);
        EXPECT_EQ(same_ids_in_any_order(a, b), same_listed_ids(a, b)) << c.name;
        EXPECT_EQ(same_ids_in_any_order(b, a), same_listed_ids(a, b)) << c.name << ", the other way";
    }

    // Rosters of a day in a row, each compared after the last: about thirty
    // ids over the 200 slots, the second a shuffle of the first with now and
    // then an id dropped, added, doubled or exchanged. The ids are few, so
    // each comparison meets the marks of the ones before.
    std::mt19937 random(3007);
    int same = 0;
    for (int round = 0; round < 600; ++round) {
        int32_t a[TEAM_ROSTER_SLOTS] = {};
        int32_t b[TEAM_ROSTER_SLOTS] = {};
        std::vector<int32_t> ids;
        for (int32_t i = 0; i < 30; ++i)
            ids.push_back(int32_t(random() % 60) + 1);
        std::vector<int32_t> slots(TEAM_ROSTER_SLOTS);
        std::iota(slots.begin(), slots.end(), 0);
        std::shuffle(slots.begin(), slots.end(), random);
        for (size_t i = 0; i < ids.size(); ++i)
            a[slots[i]] = ids[i];
        switch (random() % 6) {
        case 0: ids.pop_back(); break;
        case 1: ids.push_back(int32_t(random() % 60) + 1); break;
        case 2: ids.push_back(ids.front()); break;
        case 3: ids.back() = int32_t(random() % 60) + 1; break;
        default: break;
        }
        if (random() % 2)
            std::shuffle(ids.begin(), ids.end(), random);
        std::shuffle(slots.begin(), slots.end(), random);
        for (size_t i = 0; i < ids.size(); ++i)
            b[slots[i]] = ids[i];
        const bool expected = same_listed_ids(a, b);
        same += expected;
        ASSERT_EQ(same_ids_in_any_order(a, b), expected) << "round " << round;
        ASSERT_EQ(same_ids_in_any_order(b, a), expected) << "round " << round << ", the other way";
    }
    EXPECT_GT(same, 150);
    EXPECT_LT(same, 570);
}

}  // namespace
