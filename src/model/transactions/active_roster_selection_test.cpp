// The computer's choice of an active roster: the quotas of the league's
// roster setup, the bullpen's left-hander, returning players, the limits,
// an affiliate's copy and the value multiplier; the running strategies.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "model/staff/foreign_person.h"
#include "model/transactions/organisation_test_world.h"
#include "model/transactions/roster_run.h"
#include "model/transactions/team_transactions.h"

namespace {

// The one number a roster sort compares orders every pair as the value,
// then the id, would: across the whole range of both, signs included.
TEST(RosterSortKey, OrdersAsTheValueThenTheId)
{
    const int32_t values[] = {INT16_MIN, -1, 0, 1, 250, INT16_MAX, INT32_MIN, INT32_MAX};
    const int32_t ids[] = {INT32_MIN, -7, 0, 1, 2, 99999, INT32_MAX - 1, INT32_MAX};
    for (int32_t va : values)
        for (int32_t ia : ids)
            for (int32_t vb : values)
                for (int32_t ib : ids) {
                    const bool after = va != vb ? va > vb : ia > ib;
                    ASSERT_EQ(roster_sort_key(va, ia) > roster_sort_key(vb, ib), after)
                        << va << "/" << ia << " against " << vb << "/" << ib;
                }
}

// The number a roster sort moves orders as the value, then the id, whatever
// place each stands at, and gives the place back.
TEST(RosterSortKey, TheSortedNumberOrdersAsTheValueThenTheIdAndKeepsThePlace)
{
    const int16_t values[] = {INT16_MIN, -1, 0, 1, 250, INT16_MAX};
    const int32_t ids[] = {INT32_MIN, -7, 0, 1, 2, 99999, INT32_MAX - 1, INT32_MAX};
    const size_t places[] = {0, 1, 200, ROSTER_ORDER_PLACES - 1};
    for (int16_t va : values)
        for (int32_t ia : ids)
            for (int16_t vb : values)
                for (int32_t ib : ids) {
                    if (va == vb && ia == ib)
                        continue;
                    const bool after = va != vb ? va > vb : ia > ib;
                    for (size_t pa : places)
                        for (size_t pb : places)
                            ASSERT_EQ(roster_order_key(va, ia, pa) > roster_order_key(vb, ib, pb), after)
                                << va << "/" << ia << "@" << pa << " against " << vb << "/" << ib << "@" << pb;
                }
    for (size_t place : places)
        EXPECT_EQ(roster_order_place(roster_order_key(INT16_MIN, INT32_MAX, place)), place);
}

// A working value is scaled as v + lround(v x m) would, halves away from
// zero, within the value's range.
TEST(ScaleWorkingValue, RoundsAsTheLibraryRoundAndStaysInRange)
{
    const int16_t values[] = {0, 1, -1, 3, 7, 10, -10, 150, 999, -999, 1234, INT16_MAX, INT16_MIN};
    const double factors[] = {0.0, 0.05, -0.05, 0.15, 0.1, -0.2, 0.25, 0.5, -0.5, 1.0, 1.15, 3.0, -3.0,
                              0.49999999999999994, 0.35, 0.07, -0.07, 1e-17, 40.0, -40.0};
    for (int16_t v : values)
        for (double m : factors) {
            const long expected = std::clamp<long>(long(v) + std::lround(double(v) * m), INT16_MIN, INT16_MAX);
            ASSERT_EQ(scale_working_value(v, m), expected) << v << " x " << m;
        }
    // Halves of both signs, exactly.
    EXPECT_EQ(scale_working_value(10, 0.25), 13);   // 2.5 goes up
    EXPECT_EQ(scale_working_value(10, -0.25), 7);   // -2.5 goes down
    EXPECT_EQ(scale_working_value(-10, 0.25), -13);
    EXPECT_EQ(scale_working_value(30000, 1.0), INT16_MAX);
}

class ActiveRosterSelection : public OrganisationTestWorld {
protected:
    void SetUp() override
    {
        OrganisationTestWorld::SetUp();
        league->rotation_size = 0;
        league->relievers_non_dh = 0;
        league->position_players_non_dh = 0;
        league->rules_financials = 0;
        league->rules_minor_league_options = 1;
    }

    // A top-team hitter whose best position is fixed, with an overall
    // working value.
    PLAYER* hitter(int32_t best, int16_t overall)
    {
        PLAYER* p = player_of(top, false);
        p->position = uint8_t(best);
        p->best_position_cache = best;
        p->values.overall_value = overall;
        p->values.offensive_value = overall;
        p->scouted_values = p->values;
        return p;
    }

    PLAYER* pitcher(int16_t pitching, int16_t against_left, uint8_t throws = 1)
    {
        PLAYER* p = player_of(top, false);
        p->position = 1;
        p->role = 12;
        p->throws = throws;
        p->values.pitching_value = pitching;
        p->values.pitching_value_vsl = against_left;
        p->values.overall_value = pitching;
        p->scouted_values = p->values;
        return p;
    }

    // The nine regulars of a league without the designated hitter.
    void regulars()
    {
        hitter(2, 500);
        hitter(2, 490);
        for (int32_t pos = 3; pos <= 9; ++pos)
            hitter(pos, int16_t(480 - pos));
    }

    int32_t active_at(int32_t best) const
    {
        int32_t count = 0;
        for (int32_t id : top->rosters[ROSTER_ACTIVE])
            if (const PLAYER* p = id ? database->get_player(id) : nullptr; p && p->best_position_cache == best)
                ++count;
        return count;
    }

    void select()
    {
        top->build_organization_list();
        top->select_active_roster(true);
    }
};

TEST_F(ActiveRosterSelection, BenchSplitsBetweenInfieldAndOutfieldByThePositionPlayers)
{
    struct CASE {
        int16_t position_players;
        int32_t infield_bench;
        int32_t outfield_bench;
    };
    for (const CASE c : {CASE{13, 2, 2}, CASE{14, 3, 2}}) {
        SCOPED_TRACE(c.position_players);
        SetUp();
        league->position_players_non_dh = c.position_players;
        league->rules_active_roster_limit = uint16_t(c.position_players);
        regulars();
        // Infielders rank above outfielders: a wrong split takes more of them.
        for (int i = 0; i < 5; ++i)
            hitter(4, int16_t(300 - i));
        for (int i = 0; i < 5; ++i)
            hitter(8, int16_t(200 - i));
        select();
        EXPECT_EQ(top->count_active_roster(), c.position_players);
        EXPECT_EQ(active_at(4), 1 + c.infield_bench);
        EXPECT_EQ(active_at(8), 1 + c.outfield_bench);
        TearDown();
    }
    SetUp();
}

// A top team's choice draws its organisation list itself: whatever its
// working list held before (nothing, another club's player, part of the
// organisation), every organisation player is marked as he stood and is a
// candidate, and no one outside is touched.
TEST_F(ActiveRosterSelection, TheChoiceDrawsTheOrganisationWhateverTheWorkingListHeld)
{
    enum HELD { NOTHING, OTHER_CLUB, PART };
    for (const HELD held : {NOTHING, OTHER_CLUB, PART}) {
        SCOPED_TRACE(int(held));
        SetUp();
        league->position_players_non_dh = 9;
        league->rules_active_roster_limit = 9;
        TEAM* farm = add_affiliate(2);
        TEAM* other = add_team(1);
        regulars();
        // The best catcher stands on the affiliate, and was active above.
        PLAYER* catcher = player_of(farm, false);
        catcher->position = 2;
        catcher->best_position_cache = 2;
        catcher->values.overall_value = catcher->values.offensive_value = 700;
        catcher->scouted_values = catcher->values;
        put(top, ROSTER_ACTIVE, catcher->id);
        PLAYER* outsider = player_of(other, true);
        outsider->is_active = 1;
        outsider->was_on_active = 0;
        top->player_list.remove_all();
        if (held == OTHER_CLUB)
            top->player_list.add(outsider);
        if (held == PART)
            top->player_list.add(database->get_player(top->rosters[ROSTER_ALL][0]));
        top->select_active_roster(true);
        EXPECT_EQ(top->count_active_roster(), 9);
        EXPECT_TRUE(top->is_on_active_roster(catcher->id));
        EXPECT_EQ(catcher->was_on_active, 1);
        EXPECT_EQ(outsider->is_active, 1);
        EXPECT_EQ(outsider->was_on_active, 0);
        EXPECT_TRUE(other->is_on_active_roster(outsider->id));
        TearDown();
    }
    SetUp();
}

// A top team's choice notes where each organisation player stood, read of
// the lists by marks: on the active roster (above or lent from below), on the
// 40-man roster, on a 60-day list of the organisation down its tree, or on
// none. The notes must be what the lists themselves answer as the choice
// begins, in a second choice too, after the first moved players and the
// lists were laid out anew.
TEST_F(ActiveRosterSelection, TheChoiceNotesWhereEachPlayerStood)
{
    league->position_players_non_dh = 9;
    league->rules_active_roster_limit = 9;
    TEAM* farm = add_affiliate(2);
    TEAM* low = add_affiliate(3);
    regulars();
    struct CASE {
        const char* name;
        TEAM* team;
        bool active, forty_man;
        TEAM* disabled_at;  // the 60-day list he is on, if any
    };
    const CASE cases[] = {
        {"active and on the 40-man roster", top, true, true, nullptr},
        {"on the 40-man roster only", top, false, true, nullptr},
        {"below, lent to the active roster", farm, true, false, nullptr},
        {"on his club's 60-day list", top, false, true, top},
        {"on the 60-day list below", farm, false, false, farm},
        {"on the lowest level's 60-day list", low, false, false, low},
        {"on no list", farm, false, false, nullptr},
    };
    const size_t n = std::size(cases);
    std::vector<PLAYER*> players;
    for (const CASE& c : cases) {
        PLAYER* p = player_of(c.team, false);
        p->position = 2;
        p->best_position_cache = 2;
        players.push_back(p);
    }
    for (bool swapped : {false, true}) {
        for (size_t i = 0; i < n; ++i) {
            const CASE& c = cases[swapped ? n - 1 - i : i];
            const int32_t id = players[i]->id;
            for (TEAM* t : {top, farm, low})
                for (int32_t list : {ROSTER_ACTIVE, ROSTER_40_MAN, ROSTER_DL60})
                    std::ranges::replace(t->rosters.edit(list), id, 0);
            if (c.active)
                put(top, ROSTER_ACTIVE, id);
            if (c.forty_man)
                put(top, ROSTER_40_MAN, id);
            if (c.disabled_at)
                put(c.disabled_at, ROSTER_DL60, id);
        }
        // What the lists answer as the choice begins, of those it walks.
        top->build_organization_list();
        struct STOOD {
            bool walked, active, forty_man, disabled;
            int32_t team_id;
        };
        std::vector<STOOD> stood;
        const PTRARRAY& listed = top->player_list;
        for (PLAYER* p : players)
            stood.push_back(STOOD{std::find(listed.data, listed.data + listed.count, p) != listed.data + listed.count,
                                  top->is_on_active_roster(p->id), top->is_on_40_man_roster(p->id),
                                  top->is_on_disabled_list(p->id, false), p->team_id});
        if (!swapped)
            for (size_t i = 0; i < n; ++i) {
                // The world lays the players out as the cases say.
                SCOPED_TRACE(cases[i].name);
                ASSERT_TRUE(stood[i].walked);
                ASSERT_EQ(stood[i].active, cases[i].active);
                ASSERT_EQ(stood[i].forty_man, cases[i].forty_man);
                ASSERT_EQ(stood[i].disabled, cases[i].disabled_at != nullptr);
            }
        top->select_active_roster(true);
        int32_t walked = 0;
        for (size_t i = 0; i < n; ++i) {
            SCOPED_TRACE(std::string(cases[swapped ? n - 1 - i : i].name) + (swapped ? ", second choice" : ""));
            if (!stood[i].walked)
                continue;
            ++walked;
            EXPECT_EQ(players[i]->was_on_active, stood[i].active ? 1 : 0);
            EXPECT_EQ(players[i]->was_on_secondary, stood[i].forty_man ? 1 : 0);
            // A move to another level takes him off his old club's lists
            // and clears the mark with them.
            if (players[i]->team_id == stood[i].team_id) {
                EXPECT_EQ(players[i]->is_on_dl, stood[i].disabled ? 1 : 0);
            }
        }
        EXPECT_GE(walked, 5);
    }
}

TEST_F(ActiveRosterSelection, WithTheDesignatedHitterTheBenchStillGoesByOverallValue)
{
    // The designated hitter is chosen by offence; the bench after him by
    // overall value, here the reverse order among the infielders.
    auto* sub_league = new SUB_LEAGUE;
    sub_league->designated_hitter = 1;
    sub_league->id = 7;
    league->sub_leagues.add(sub_league);
    top->sub_league_id = sub_league->id;
    league->position_players_dh = 12;
    league->rules_active_roster_limit = 12;
    regulars();
    PLAYER* bench[4];
    const int16_t offence[4] = {100, 110, 120, 400};
    for (int i = 0; i < 4; ++i) {
        bench[i] = hitter(4, int16_t(300 - 10 * i));
        bench[i]->values.offensive_value = offence[i];
        bench[i]->scouted_values = bench[i]->values;
    }
    select();
    EXPECT_EQ(top->count_active_roster(), 12);
    // The best bat is the designated hitter; the infield place and the one
    // left over go to the two best overall.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(top->is_on_active_roster(bench[i]->id), i != 2) << "bench player " << i;
}

TEST_F(ActiveRosterSelection, LastBullpenPlaceGoesToTheBestArmAgainstLeftHandersWhenNoLefty)
{
    league->relievers_non_dh = 3;
    league->rules_active_roster_limit = 3;
    PLAYER* first = pitcher(300, 100);
    PLAYER* second = pitcher(290, 100);
    PLAYER* third_by_value = pitcher(280, 100);
    PLAYER* against_left = pitcher(100, 400);
    select();
    EXPECT_TRUE(top->is_on_active_roster(first->id));
    EXPECT_TRUE(top->is_on_active_roster(second->id));
    EXPECT_TRUE(top->is_on_active_roster(against_left->id));
    EXPECT_FALSE(top->is_on_active_roster(third_by_value->id));

    // A left-hander among the first two leaves the order by value alone.
    SetUp();
    league->relievers_non_dh = 3;
    league->rules_active_roster_limit = 3;
    pitcher(300, 100, 2);
    pitcher(290, 100);
    third_by_value = pitcher(280, 100);
    against_left = pitcher(100, 400);
    select();
    EXPECT_TRUE(top->is_on_active_roster(third_by_value->id));
    EXPECT_FALSE(top->is_on_active_roster(against_left->id));
}

// With no id twice the rotation and the bullpen sort their pitchers apart
// from the hitters. The roster they fill must be the one the passes give
// sorting every candidate, as a run that has not noted the order by overall
// value (the playoff roster's) still sorts them: the same players in the same
// slots, the same counts, the same positions. The hitters' pitching values lie
// among the pitchers', so the full sort mixes the two.
TEST_F(ActiveRosterSelection, PitchersSortedApartFillAsTheSortOfEveryCandidate)
{
    struct CASE {
        const char* name;
        int16_t rotation;
        int16_t relievers;
        int32_t pitchers;
        int32_t lefty_at;  // place by pitching value of the one left-hander; -1: none
        int16_t foreigner_limit;
        int32_t limit;
    };
    const CASE cases[] = {
        {"no left-hander: the last place by the order against left-handers", 5, 7, 14, -1, 0, 25},
        {"a left-hander early", 5, 7, 14, 1, 0, 25},
        {"a left-hander among the last", 5, 7, 14, 11, 0, 25},
        {"one bullpen place from the start", 0, 1, 6, -1, 0, 25},
        {"too few arms: one place left open before the hitters", 0, 6, 5, -1, 0, 25},
        {"too few arms, a left-hander among them", 2, 6, 5, 3, 0, 25},
        {"foreign arms over their limit", 5, 7, 14, -1, 2, 25},
        {"no pitchers", 5, 7, 0, -1, 0, 25},
        {"a short roster", 5, 7, 14, -1, 0, 8},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        league->rotation_size = c.rotation;
        league->relievers_non_dh = c.relievers;
        league->position_players_non_dh = 13;
        league->rules_active_roster_limit = c.limit;
        league->rules_foreigner_limit = c.foreigner_limit;
        league->rules_foreigner_pitcher_limit = 0;
        league->rules_foreigner_hitter_limit = 0;
        league->nation_id = 1;
        top->nation_id = 1;
        std::vector<PLAYER*> players;
        for (int32_t i = 0; i < c.pitchers; ++i) {
            const int16_t value = int16_t(400 - 13 * i);
            PLAYER* p = pitcher(value, int16_t(100 + (i * 37) % 300), i == c.lefty_at ? 2 : 1);
            p->nation_id = c.foreigner_limit > 0 && i % 3 == 0 ? 77 : 1;
            // The order by overall value is not the one by pitching value.
            p->scouted_values.overall_value = int16_t(200 + (i * 71) % 250);
            players.push_back(p);
        }
        regulars();
        for (int32_t i = 0; i < 8; ++i)
            hitter(3 + i % 7, int16_t(300 - 9 * i));
        top->build_organization_list();
        // Pitching values among the pitchers' for every hitter.
        for (int32_t i = 0; i < top->player_list.count; ++i)
            if (auto* p = static_cast<PLAYER*>(top->player_list.get(i)); p->position != 1) {
                p->nation_id = 1;
                p->scouted_values.pitching_value = int16_t(395 - 11 * i);
                p->scouted_values.pitching_value_vsl = int16_t(90 + (i * 53) % 320);
                players.push_back(p);
            }
        std::vector<uint8_t> positions;
        for (const PLAYER* p : players)
            positions.push_back(p->position);

        auto fill = [&](bool note_order) {
            std::ranges::fill(top->rosters.edit(ROSTER_ACTIVE), 0);
            for (size_t i = 0; i < players.size(); ++i)
                players[i]->position = positions[i];
            ROSTER_RUN run(top, league);
            // The candidates in another order each time: only the sorts may
            // order them.
            for (size_t i = 0; i < players.size(); ++i) {
                PLAYER* p = players[note_order ? i : players.size() - 1 - i];
                run.candidates.push_back({p, p->position == 1 ? 1 : int32_t(p->best_position_cache), false, 0});
            }
            run.set_quotas();
            run.begin_fill();
            // Nobody returns: the pass only notes the order by overall value.
            if (note_order)
                run.add_returning_players();
            run.fill_by_position();
            run.end_fill();
            std::vector<int32_t> outcome(std::begin(top->rosters[ROSTER_ACTIVE]), std::end(top->rosters[ROSTER_ACTIVE]));
            outcome.insert(outcome.end(), {run.sp, run.rp, run.ib, run.ob, run.n, run.foreign_pitchers});
            for (const PLAYER* p : players)
                outcome.push_back(p->position);
            return outcome;
        };
        const std::vector<int32_t> sorted_apart = fill(true);
        EXPECT_EQ(fill(false), sorted_apart);
        EXPECT_GT(std::count_if(std::begin(top->rosters[ROSTER_ACTIVE]), std::end(top->rosters[ROSTER_ACTIVE]),
                                [](int32_t id) { return id != 0; }),
                  0);
    }
}

TEST_F(ActiveRosterSelection, RuleFivePickBackFromTheListGoesInOverAFullRotation)
{
    league->rotation_size = 1;
    league->rules_active_roster_limit = 1;
    PLAYER* ace = pitcher(400, 100);
    PLAYER* rule5 = pitcher(200, 100);
    for (PLAYER* p : {ace, rule5}) {
        p->role = 11;
        p->was_on_dl = 1;
    }
    rule5->must_be_active = 1;
    PLAYER* other = pitcher(150, 100);
    other->role = 11;
    other->was_on_dl = 1;
    select();
    EXPECT_TRUE(top->is_on_active_roster(ace->id));
    EXPECT_TRUE(top->is_on_active_roster(rule5->id));
    EXPECT_FALSE(top->is_on_active_roster(other->id));
    EXPECT_EQ(top->count_active_roster(), 2);
}

TEST_F(ActiveRosterSelection, LimitOfTheRoster)
{
    struct CASE {
        const char* name;
        uint16_t limit;
        bool feeder;
        int32_t active;
    };
    const CASE cases[] = {
        {"the league's limit", 20, false, 20},
        {"no limit: 25", 0, false, 25},
        {"no limit, a draft-pool feeder: every candidate", 0, true, 30},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        league->rules_active_roster_limit = c.limit;
        league->feeding_league_id = c.feeder ? 7 : 0;
        for (int i = 0; i < 30; ++i)
            hitter(3, int16_t(100 + i));
        select();
        EXPECT_EQ(top->count_active_roster(), c.active);
        TearDown();
    }
    SetUp();
}

TEST_F(ActiveRosterSelection, InjuredAndDesignatedPlayersAreNoCandidates)
{
    league->rules_active_roster_limit = 25;
    PLAYER* healthy = hitter(3, 100);
    PLAYER* listed = hitter(3, 900);
    put(top, ROSTER_DL60, listed->id);
    PLAYER* claimed = hitter(3, 800);
    claimed->designated_for_assignment = 1;
    claimed->is_on_waivers = 1;
    claimed->claimed_team_id = 99;
    PLAYER* rehab = hitter(3, 700);
    rehab->rehab_days_left = 5;
    select();
    EXPECT_TRUE(top->is_on_active_roster(healthy->id));
    for (PLAYER* p : {listed, claimed, rehab})
        EXPECT_FALSE(top->is_on_active_roster(p->id)) << p->id;
}

TEST_F(ActiveRosterSelection, YoungTopProspectOutOfOptionsDoublesHisValues)
{
    PLAYER* prospect = hitter(3, 100);
    PLAYER* plain = hitter(3, 100);
    for (PLAYER* p : {prospect, plain}) {
        put(top, ROSTER_ACTIVE, p->id);
        p->age = 24;
        p->draft_year = 2005;
    }
    prospect->options_used = 3;
    prospect->prospect_rank = 50;
    select();
    // m = 0.1 (was active) + 0.02 (keep bonus: out of options) + 1.0: his
    // value more than doubles; the other gains the 10 % of a returning player.
    EXPECT_EQ(plain->scouted_values.overall_value, 110);
    EXPECT_EQ(prospect->scouted_values.overall_value, 212);
}

TEST_F(ActiveRosterSelection, KeepBonusOfAnOutOfOptionsPlayerRisesWhenHeIsYoungAndAboveHisPositionsReference)
{
    struct CASE {
        int32_t age;
        int16_t talent;
        int16_t options_used;
        double bonus;
    };
    // Out of options 0.02; young and above the reference 0.1 more.
    const CASE cases[] = {{25, 101, 3, 0.12}, {25, 100, 3, 0.02}, {26, 101, 3, 0.02}, {25, 101, 2, 0.0}};
    league->position_potential_ref[3] = 100;
    PLAYER* p = hitter(3, 100);
    p->draft_year = 2005;
    for (const CASE& c : cases) {
        p->age = int16_t(c.age);
        p->values.talent_value = c.talent;
        p->options_used = c.options_used;
        EXPECT_NEAR(player_keep_bonus(league, p), c.bonus, 1e-9) << c.age << " " << c.talent << " " << c.options_used;
    }
}

// The salary term is that of the lowest tier whose salary he reaches, as a
// walk from the top tier down that lets each tier reached replace the term
// finds it: on ascending tiers, on tiers out of order and on a salary below
// every tier or exactly at one.
TEST_F(ActiveRosterSelection, KeepBonusSalaryTermIsThatOfTheLowestTierReached)
{
    using LADDER = std::array<uint32_t, LEAGUE_PLAYER_SALARIES>;
    const LADDER ladders[] = {
        {0, 100, 200, 400, 800, 1600, 3200, 6400},
        {0, 5000, 200, 400, 800, 1600, 3200, 6400},
        {0, 9000, 8000, 7000, 6000, 5000, 4000, 3000},
        {0, 700, 700, 300, 300, 9000, 100, 9000},
    };
    const int64_t salaries[] = {0, 99, 100, 150, 299, 300, 700, 3000, 4000, 6400, 10000};
    static constexpr double TIER_BONUS[LEAGUE_PLAYER_SALARIES] = {0.0, 0.02, 0.05, 0.1, 0.2, 0.35, 0.7, 1.0};
    league->rules_financials = 1;
    PLAYER* p = hitter(3, 100);
    p->draft_year = 1900;
    p->contract.years = 1;
    p->contract.current_year = 0;
    p->contract.is_major = 0;
    p->contract_extension.salary[0] = 0;
    for (const LADDER& ladder : ladders) {
        std::copy(ladder.begin(), ladder.end(), league->rules_player_salary);
        for (int64_t salary : salaries) {
            p->contract.salary[0] = int32_t(salary);
            double term = 0.0;
            for (int32_t tier = LEAGUE_PLAYER_SALARIES - 1; tier >= 1; --tier)
                if (salary >= int64_t(ladder[size_t(tier)]))
                    term = TIER_BONUS[tier];
            // A salary of at least tier 3 on a contract of more than two
            // years to run would add more: the contract runs one year.
            EXPECT_NEAR(player_keep_bonus(league, p), term / 2.0, 1e-12)
                << "tier 1 at " << ladder[1] << ", salary " << salary;
        }
    }
}

// Expanded rosters: the 40-man limit less the short list caps the roster,
// and the places beyond the regular limit split by the roster setup.
TEST_F(ActiveRosterSelection, ExpandedRostersGrowToTheFortyManLimitLessTheShortList)
{
    league->rotation_size = 5;
    league->relievers_non_dh = 7;
    league->position_players_non_dh = 13;
    league->rules_active_roster_limit = 25;
    league->rules_expanded_roster_limit = 40;
    league->rules_secondary_roster_limit = 40;
    struct CASE {
        const char* name;
        bool expanded;
        int32_t active;
        int32_t pitchers;
    };
    // 13 more places: round(13 x 13 / 25) = 7 hitters and 6 pitchers.
    const CASE cases[] = {{"expanded", true, 38, 12 + 6}, {"not expanded", false, 25, 12}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        for (auto& list : top->rosters.edit_all())
            std::fill(std::begin(list), std::end(list), 0);
        league->rosters_expanded = c.expanded ? 1 : 0;
        for (int i = 0; i < 25; ++i) {
            PLAYER* p = pitcher(int16_t(300 - i), 100);
            if (i < 5)
                p->role = 11;
            put(top, ROSTER_40_MAN, p->id);
        }
        for (int i = 0; i < 25; ++i)
            put(top, ROSTER_40_MAN, hitter(2 + i % 8, int16_t(200 - i))->id);
        for (int i = 0; i < 2; ++i) {
            PLAYER* hurt = hitter(3, 900);
            hurt->injury_is_injured = 1;
            hurt->injury_left = 10;
            put(top, ROSTER_DL60, hurt->id);
        }
        select();
        EXPECT_EQ(top->count_active_roster(), c.active);
        int32_t pitchers = 0;
        for (int32_t id : top->rosters[ROSTER_ACTIVE])
            if (const PLAYER* p = id ? database->get_player(id) : nullptr; p && p->position == 1)
                ++pitchers;
        EXPECT_EQ(pitchers, c.pitchers);
    }
}

TEST_F(ActiveRosterSelection, AffiliateTakesItsFirstHealthyIdsUpToTheLimit)
{
    TEAM* affiliate = add_affiliate(2);
    minors->league_state = LEAGUE_STATE_REGULAR_SEASON;
    minors->rules_active_roster_limit = 25;
    std::vector<PLAYER*> players;
    for (int i = 0; i < 30; ++i)
        players.push_back(player_of(affiliate, false));
    put(affiliate, ROSTER_DL60, players[3]->id);
    affiliate->select_active_roster(false);
    EXPECT_EQ(affiliate->count_active_roster(), 25);
    EXPECT_FALSE(affiliate->is_on_active_roster(players[3]->id));
    EXPECT_TRUE(affiliate->is_on_active_roster(players[25]->id));
    EXPECT_FALSE(affiliate->is_on_active_roster(players[26]->id));
}

// An affiliate's copy answers as a walk of every slot in turn would: each
// healthy listed id goes to the same slot of the active roster, and in
// season the walk stops once the limit is reached. The listed players stand
// anywhere among the slots, with empty slots, a damaged id and disabled
// players between them.
TEST_F(ActiveRosterSelection, AffiliateCopyAnswersAsTheSlotBySlotWalk)
{
    struct CASE {
        const char* name;
        uint16_t limit;
        bool in_season;
        std::vector<int> slots;  // where the players stand, in order of creation
        std::vector<int> disabled;  // which of them are on the 60-day list
    };
    const CASE cases[] = {
        {"limit reached past a gap", 25, true, {0, 1, 2, 3, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53,
                                                  54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 199}, {2}},
        {"limit within the first block", 3, true, {5, 6, 7, 8, 9, 150}, {1}},
        {"out of season nobody stops it", 3, false, {5, 6, 7, 8, 9, 150, 199}, {}},
        {"no limit", 0, true, {16, 31, 32, 100, 198}, {0}},
        {"a limit of one with the first slot empty", 1, true, {1, 9, 10}, {}},
        {"a limit of one with the first listed disabled", 1, true, {0, 9, 10}, {0}},
        {"the limit reached by the last listed player", 4, true, {12, 77, 140, 199}, {}},
    };
    for (const CASE& c : cases) {
        TearDown();
        SetUp();
        TEAM* affiliate = add_affiliate(2);
        minors->league_state = c.in_season ? LEAGUE_STATE_REGULAR_SEASON : LEAGUE_STATE_PRESEASON;
        minors->rules_active_roster_limit = c.limit;
        std::vector<PLAYER*> players;
        for (size_t i = 0; i < c.slots.size(); ++i)
            players.push_back(player_of(affiliate, false));
        std::ranges::fill(affiliate->rosters.edit(ROSTER_ALL), 0);
        for (size_t i = 0; i < c.slots.size(); ++i)
            affiliate->rosters.set(ROSTER_ALL, c.slots[i], players[i]->id);
        for (int k : c.disabled)
            put(affiliate, ROSTER_DL60, players[size_t(k)]->id);
        if (affiliate->rosters[ROSTER_ALL][11] == 0)
            affiliate->rosters.set(ROSTER_ALL, 11, -7);

        // The plain walk: every slot in turn.
        int32_t expected[TEAM_ROSTER_SLOTS] = {};
        const bool capped = c.limit != 0 && c.in_season;
        int32_t copied = 0;
        for (int32_t slot = 0; slot < TEAM_ROSTER_SLOTS; ++slot) {
            const int32_t id = affiliate->rosters[ROSTER_ALL][slot];
            if (id > 0 && !affiliate->is_on_disabled_list(id, false)) {
                expected[slot] = id;
                ++copied;
            }
            if (capped && copied >= c.limit)
                break;
        }

        affiliate->select_active_roster(false);
        for (int32_t slot = 0; slot < TEAM_ROSTER_SLOTS; ++slot)
            EXPECT_EQ(affiliate->rosters[ROSTER_ACTIVE][slot], expected[slot]) << c.name << ", slot " << slot;
        for (const PLAYER* p : players)
            EXPECT_EQ(p->is_active != 0, std::count(std::begin(expected), std::end(expected), p->id) == 1)
                << c.name << ", player " << p->id;
    }
}

TEST_F(ActiveRosterSelection, ForeignPlayerLimits)
{
    struct CASE {
        int16_t limit;
        uint16_t pitchers;
        uint16_t hitters;
        int32_t foreign_pitchers;
        int32_t foreign_hitters;
        bool pitcher;
        bool may;
    };
    const CASE cases[] = {
        {0, 0, 0, 9, 9, false, true},  {-1, 0, 0, 0, 0, false, false}, {3, 0, 0, 1, 1, false, true},
        {3, 0, 0, 2, 1, true, false},  {3, 1, 0, 0, 5, true, true},    {3, 1, 0, 1, 0, true, false},
        {3, 0, 2, 5, 1, false, true},
    };
    league->nation_id = 1;
    PLAYER* p = add_player(3);
    p->nation_id = 77;  // not the league's nation
    for (const CASE& c : cases) {
        league->rules_foreigner_limit = c.limit;
        league->rules_foreigner_pitcher_limit = c.pitchers;
        league->rules_foreigner_hitter_limit = c.hitters;
        p->position = c.pitcher ? 1 : 3;
        ASSERT_TRUE(is_foreign_player(top->team_id, league->league_id, p));
        EXPECT_EQ(top->may_add_foreign_player(league, p, c.foreign_pitchers, c.foreign_hitters), c.may)
            << c.limit << " " << c.pitchers << " " << c.hitters;
    }
    // A player of the club's nation comes under every limit, also one that
    // closes the league to foreigners.
    top->nation_id = 5;
    p->nation_id = 5;
    ASSERT_FALSE(is_foreign_player(top->team_id, league->league_id, p));
    for (int16_t limit : {int16_t(-1), int16_t(0), int16_t(3)}) {
        league->rules_foreigner_limit = limit;
        EXPECT_TRUE(top->may_add_foreign_player(league, p, 9, 9)) << limit;
    }
}

TEST_F(ActiveRosterSelection, RunningStrategiesFollowSpeed)
{
    struct CASE {
        bool historical;
        int16_t stealing;
        int16_t running;
        int32_t steal_level;
        int32_t run_level;
        bool override_team;
    };
    const CASE cases[] = {
        {false, 66, 171, 1, 1, false}, {true, 66, 170, 4, 7, true},  {false, 81, 221, 2, 4, false},
        {false, 65, 220, 7, 3, false}, {true, 45, 200, 7, 2, false}, {true, 0, 191, -2, 2, false},
        {true, 46, 0, 1, 7, true},     {true, 81, 201, 5, 3, true},
    };
    for (const CASE& c : cases) {
        league->historical_league = c.historical;
        PLAYER* p = player_of(top, true);
        p->values.stealing_value = c.stealing;
        p->values.running_value = c.running;
        p->strategy_stealing = 7;
        p->strategy_running = 7;
        top->set_player_running_strategies();
        EXPECT_EQ(p->strategy_stealing, c.steal_level) << c.stealing;
        EXPECT_EQ(p->strategy_running, c.run_level) << c.running;
        EXPECT_EQ(p->strategy_override_team != 0, c.override_team) << c.stealing;
    }
}

}  // namespace
