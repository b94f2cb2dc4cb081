// The table the roster-fit tests' kept organisation sides look a run's
// candidates up in: each answer must be the one a search of the list gives.
// And the roster without the candidate that a run of roster tests keeps:
// kept again for another pool, it answers as a fresh one, and what it
// shows of how far the builder's walks went holds for the candidates it
// passes over.

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "model/contracts/ideal_roster.h"
#include "model/contracts/scouted_working_values.h"
#include "model/contracts/team_roster_fit.h"
#include "model/player/test_player.h"
#include "model/transactions/organisation_test_world.h"

namespace {

// Every list a table is filled from answers for each of its players, for
// players it does not hold and for none as a search of the list does,
// whatever the list's size against the table's room; a list with a null
// entry or a player twice is not held at all.
TEST(ListedPlayers, HoldsExactlyThePlayersASearchOfTheListFinds)
{
    std::vector<PLAYER> pool(700);
    struct CASE {
        size_t count;  // players from the pool's start, every other one
        int damage;    // 0: none, 1: a null entry, 2: the first player again at the end
        bool fills;
    } cases[] = {
        {0, 0, true},  {1, 0, true},  {31, 0, true},  {32, 0, true}, {33, 0, true},
        {64, 0, true}, {300, 0, true}, {1, 1, false}, {40, 1, false}, {40, 2, false},
    };
    LISTED_PLAYERS table;  // one table for all: its room is reused
    for (const CASE& c : cases) {
        std::vector<PLAYER*> list;
        for (size_t i = 0; i < c.count; ++i)
            list.push_back(&pool[2 * i]);
        if (c.damage == 1)
            list.push_back(nullptr);
        if (c.damage == 2)
            list.push_back(list.front());
        EXPECT_EQ(table.fill(list.data(), list.size()), c.fills) << c.count << " " << c.damage;
        for (PLAYER& p : pool) {
            const bool listed = std::find(list.begin(), list.end(), &p) != list.end();
            EXPECT_EQ(table.holds(&p), c.fills && listed) << c.count << " " << c.damage;
        }
        EXPECT_FALSE(table.holds(nullptr));
    }
}

// A key with a place orders as the scouted key of the same value and id,
// whatever the places, and gives its place back: values and ids of either
// sign and at their ends, ties of value settled by the id.
TEST(KeyWithPlace, OrdersAsTheScoutedKeyAndCarriesThePlace)
{
    const int16_t values[] = {INT16_MIN, -300, -1, 0, 1, 450, INT16_MAX};
    const int32_t ids[] = {INT32_MIN, -7, 0, 1, 2, 65535, 65536, INT32_MAX};
    const size_t places[] = {0, 1, 0x7FFF, KEYED_PLACES - 1};
    struct KEYED {
        int16_t value;
        int32_t id;
    };
    std::vector<KEYED> keys;
    for (const int16_t value : values)
        for (const int32_t id : ids)
            keys.push_back({value, id});
    for (const KEYED& a : keys)
        for (const KEYED& b : keys)
            for (const size_t place_a : places)
                for (const size_t place_b : places) {
                    if (a.value == b.value && a.id == b.id)
                        continue;
                    const uint64_t with_a = key_with_place(a.value, a.id, place_a);
                    const uint64_t with_b = key_with_place(b.value, b.id, place_b);
                    ASSERT_EQ(with_a > with_b, scouted_key(a.value, a.id) > scouted_key(b.value, b.id))
                        << a.value << "/" << a.id << "@" << place_a << " against " << b.value << "/" << b.id << "@"
                        << place_b;
                }
    for (const KEYED& a : keys)
        for (const size_t place : places)
            EXPECT_EQ(place_of_key(key_with_place(a.value, a.id, place)), place) << a.value << "/" << a.id;
}

class BareRosterKeptAgain : public OrganisationTestWorld {
protected:
    // A pitcher or a hitter at a position drawn, with fielding ratings and
    // a stamina drawn and every scouted value drawn.
    PLAYER* drawn_player(std::mt19937& random)
    {
        auto draw = [&](int n) { return int(random() % uint32_t(n)); };
        const bool is_pitcher = draw(100) < 45;
        TEST_PLAYER_PROFILE profile{is_pitcher ? 1 : 2 + draw(8)};
        profile.fielding = uint8_t(20 + draw(120));
        if (is_pitcher) {
            profile.stamina = uint8_t(draw(140));
            profile.pitches = {uint8_t(40 + draw(80)), uint8_t(draw(120)), uint8_t(draw(120))};
        }
        PLAYER* p = add_player(profile.position);
        make_test_player(*p, profile);
        if (is_pitcher)
            p->role = 11;
        revalue(p, random);
        return p;
    }

    // Count players drawn one after another.
    std::vector<PLAYER*> drawn_players(std::mt19937& random, int count)
    {
        std::vector<PLAYER*> players;
        for (int i = 0; i < count; ++i)
            players.push_back(drawn_player(random));
        return players;
    }

    static void revalue(PLAYER* p, std::mt19937& random)
    {
        auto value = [&] { return int16_t(300 + 10 * int(random() % 60u)); };
        PLAYER_VALUES& v = p->scouted_values;
        v.overall_value = value();
        v.offensive_value = value();
        v.pitching_value = value();
        v.pitching_value_vsl = value();
    }
};

// The walks of a bare roster keep what they found for the candidates after:
// kept again over the same object for the pool revalued, or for a smaller
// pool, each candidate's answer is the one a fresh bare roster gives, and
// enough answers differ from the first pool's for that to mean something.
TEST_F(BareRosterKeptAgain, AnswersAsAFreshOneForTheNewPool)
{
    int changed = 0;
    int passed_over = 0;
    for (uint32_t seed = 1; seed <= 12; ++seed)
        for (const bool designated_hitter : {false, true}) {
            SetUp();
            std::mt19937 random(seed);
            std::vector<PLAYER*> pool = drawn_players(random, 60);
            const std::vector<PLAYER*> candidates = drawn_players(random, 16);
            BARE_ROSTER kept;
            keep_bare_roster(pool, {}, *top, *league, designated_hitter, &kept);
            std::vector<bool> first;
            for (PLAYER* candidate : candidates)
                first.push_back(bare_roster_passes_over(kept, candidate));
            for (const int change : {0, 1}) {
                SCOPED_TRACE(testing::Message() << "seed " << seed << ", designated hitter " << designated_hitter
                                                << (change == 0 ? ", revalued" : ", smaller"));
                if (change == 0)
                    for (PLAYER* p : pool)
                        revalue(p, random);
                else
                    pool.resize(40);
                keep_bare_roster(pool, {}, *top, *league, designated_hitter, &kept);
                BARE_ROSTER fresh;
                keep_bare_roster(pool, {}, *top, *league, designated_hitter, &fresh);
                // Asked in the other order of the fresh one: the first asked
                // of the kept one walk furthest for the last of the fresh.
                std::vector<bool> answers(candidates.size());
                for (size_t i = candidates.size(); i-- > 0;)
                    answers[i] = bare_roster_passes_over(fresh, candidates[i]);
                for (size_t i = 0; i < candidates.size(); ++i) {
                    const bool answer = bare_roster_passes_over(kept, candidates[i]);
                    EXPECT_EQ(answer, answers[i]) << "candidate " << i;
                    changed += answer != first[i] ? 1 : 0;
                    passed_over += answer ? 1 : 0;
                }
            }
        }
    EXPECT_GT(changed, 20);
    EXPECT_GT(passed_over, 50);
}

// A candidate the build with him left out answers for those after him:
// whatever the bare roster then passes over, the build with the candidate
// leaves out, the roster the bare one, and some it passes over only so.
// Kept again for the pool revalued, it answers as a fresh one until it
// learns again.
TEST_F(BareRosterKeptAgain, LearnsFromTheCandidatesTheBuildLeftOutUntilKeptAgain)
{
    int learned_only = 0;
    for (uint32_t seed = 1; seed <= 12; ++seed)
        for (const bool designated_hitter : {false, true}) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << ", designated hitter " << designated_hitter);
            SetUp();
            std::mt19937 random(seed);
            std::vector<PLAYER*> pool = drawn_players(random, 60);
            const std::vector<PLAYER*> candidates = drawn_players(random, 24);
            BARE_ROSTER kept;
            for (const int round : {0, 1}) {
                SCOPED_TRACE(round == 0 ? "first pool" : "revalued");
                if (round == 1)
                    for (PLAYER* p : pool)
                        revalue(p, random);
                keep_bare_roster(pool, {}, *top, *league, designated_hitter, &kept);
                BARE_ROSTER fresh;
                keep_bare_roster(pool, {}, *top, *league, designated_hitter, &fresh);
                const std::vector<PLAYER*> bare_roster = kept.roster;
                // Nothing learned yet: the fresh one's answers.
                for (size_t i = 0; i < candidates.size(); ++i)
                    EXPECT_EQ(bare_roster_passes_over(kept, candidates[i]),
                              bare_roster_passes_over(fresh, candidates[i]))
                        << "candidate " << i;
                for (size_t i = 0; i < candidates.size(); ++i) {
                    PLAYER* candidate = candidates[i];
                    const bool passed = bare_roster_passes_over(kept, candidate);
                    std::vector<PLAYER*> whole{candidate};
                    whole.insert(whole.end(), pool.begin(), pool.end());
                    std::vector<PLAYER*> roster;
                    build_ideal_roster(whole, *top, *league, designated_hitter, &roster);
                    if (passed) {
                        EXPECT_FALSE(candidate->ideal_roster_mark) << "candidate " << i;
                        EXPECT_EQ(roster, bare_roster) << "candidate " << i;
                        learned_only += bare_roster_passes_over(fresh, candidate) ? 0 : 1;
                    } else {
                        bare_roster_learns(kept, candidate);
                    }
                }
            }
        }
    EXPECT_GT(learned_only, 10);
}

// The full 40-man test: three places, one locked by the active roster; two
// batters on major-league contracts rated 200 and 170 and a weak one, a
// prospect, for the other two. A candidate from outside rated 185 takes the
// second unless the prospect pass gives it to the prospect first, which it
// does only for a prospect on the club's 40-man list ranked within reach
// (four ranks a club, one club). The active member himself is in whatever
// the rest.
class FortyManProspectPass : public OrganisationTestWorld {
protected:
    PLAYER* member(bool active, uint8_t rating)
    {
        PLAYER* p = player_of(top, active);
        TEST_PLAYER_PROFILE profile{6};
        profile.batting = {rating, rating, rating, rating, 5, rating, rating};
        make_test_player(*p, profile);
        p->contract.is_major = 1;
        return p;
    }
};

TEST_F(FortyManProspectPass, TakesOnlyARankedProspectOnTheListAheadOfTheRest)
{
    struct CASE {
        const char* when;
        uint16_t rank;
        bool listed;
        bool ask_the_active_one;
        bool makes_it;
    } cases[] = {
        {"ranked 2nd, on the list", 2, true, false, false},
        {"ranked 4th, the last within reach", 4, true, false, false},
        {"ranked 5th, out of reach", 5, true, false, true},
        {"not ranked, on the list", 0, true, false, true},
        {"ranked 2nd, off the list", 2, false, false, true},
        {"the active member asked", 2, true, true, true},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.when);
        SetUp();
        league->rules_secondary_roster_limit = 3;
        auto* sub_league = new SUB_LEAGUE;
        auto* division = new DIVISION;
        sub_league->divisions.add(division);
        league->sub_leagues.add(sub_league);
        division->add_team_id(top->team_id);
        PLAYER* active = member(true, 120);
        PLAYER* first = member(false, 200);
        PLAYER* second = member(false, 130);
        PLAYER* prospect = member(false, 60);
        prospect->prospect_rank = c.rank;
        if (c.listed)
            put(top, ROSTER_40_MAN, prospect->id);
        PLAYER* outside = add_player(6);
        TEST_PLAYER_PROFILE profile{6};
        profile.batting = {185, 185, 185, 185, 5, 185, 185};
        make_test_player(*outside, profile);
        PLAYER* candidate = c.ask_the_active_one ? active : outside;

        SCOUTED_VALUES_STEP step;
        EXPECT_EQ(top->would_make_40_man_roster(candidate), c.makes_it);
        EXPECT_EQ(active->ideal_roster_mark, 1);
        if (c.ask_the_active_one)
            continue;
        const bool prospect_in = !c.makes_it;
        EXPECT_EQ(prospect->ideal_roster_mark, prospect_in ? 1 : 0);
        EXPECT_EQ(first->ideal_roster_mark, 1);
        EXPECT_EQ(second->ideal_roster_mark, 0);
        EXPECT_EQ(candidate->ideal_roster_mark, c.makes_it ? 1 : 0);
    }
}

// The active players and those on the club's 60-day list but not flagged
// as on it are placed first, whatever their talent: with three places, an
// unflagged disabled member takes the one the candidate would get. Each
// case's world holds the same ids as the one before, so an answer kept from
// the last test's lists shows too.
TEST_F(FortyManProspectPass, PlacesTheActiveAndTheUnflaggedSixtyDayPlayersFirst)
{
    struct CASE {
        const char* when;
        bool on_sixty_day_list;
        bool flagged;
        bool makes_it;
    } cases[] = {
        {"on the 60-day list", true, false, false},
        {"on the 60-day list and flagged", true, true, true},
        {"off the 60-day list", false, false, true},
        {"on the 60-day list again", true, false, false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.when);
        SetUp();
        league->rules_secondary_roster_limit = 3;
        PLAYER* active = member(true, 120);
        PLAYER* disabled = member(false, 60);
        PLAYER* first = member(false, 200);
        if (c.on_sixty_day_list)
            put(top, ROSTER_DL60, disabled->id);
        disabled->is_on_dl60 = c.flagged ? 1 : 0;
        PLAYER* candidate = add_player(6);
        TEST_PLAYER_PROFILE profile{6};
        profile.batting = {185, 185, 185, 185, 5, 185, 185};
        make_test_player(*candidate, profile);

        SCOUTED_VALUES_STEP step;
        EXPECT_EQ(top->would_make_40_man_roster(candidate), c.makes_it);
        EXPECT_EQ(active->ideal_roster_mark, 1);
        EXPECT_EQ(disabled->ideal_roster_mark, c.on_sixty_day_list && !c.flagged ? 1 : 0);
        EXPECT_EQ(first->ideal_roster_mark, 1);
        EXPECT_EQ(candidate->ideal_roster_mark, c.makes_it ? 1 : 0);
    }
}

// A historical league that keeps fictional players out protects only the
// players of the real records: with three places (one locked by the active
// roster) two members valued above the candidate take the rest, unless the
// league drops the second for his want of a historical id. The candidate
// asked about is weighed whatever his own id.
TEST_F(FortyManProspectPass, AHistoricalLeagueDropsTheFictionalPlayers)
{
    struct CASE {
        const char* when;
        bool historical;
        bool block_fictional;
        bool second_real;
        bool makes_it;
    } cases[] = {
        {"historical, fictional players blocked, both real", true, true, true, false},
        {"historical, fictional players blocked, the second fictional", true, true, false, true},
        {"historical, fictional players allowed", true, false, false, false},
        {"the block set in a league that is not historical", false, true, false, false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.when);
        SetUp();
        league->rules_secondary_roster_limit = 3;
        league->historical_league = c.historical ? 1 : 0;
        league->block_fictional_players = c.block_fictional ? 1 : 0;
        PLAYER* active = member(true, 120);
        PLAYER* first = member(false, 220);
        PLAYER* second = member(false, 210);
        active->historical_id.set("activ01");
        first->historical_id.set("first01");
        if (c.second_real)
            second->historical_id.set("secon01");
        PLAYER* candidate = add_player(6);
        TEST_PLAYER_PROFILE profile{6};
        profile.batting = {185, 185, 185, 185, 5, 185, 185};
        make_test_player(*candidate, profile);

        SCOUTED_VALUES_STEP step;
        EXPECT_EQ(top->would_make_40_man_roster(candidate), c.makes_it);
        EXPECT_EQ(active->ideal_roster_mark, 1);
        EXPECT_EQ(first->ideal_roster_mark, 1);
        EXPECT_EQ(second->ideal_roster_mark, c.makes_it ? 0 : 1);
    }
}

// A run of waiver roster tests on a kept side with the team's claims: one
// of another organisation, one of its own in the pool (active, so his own
// bonus is not a claim's pricing) and one of its own out injured (priced as
// a claim). Each answer and how the organisation is left valued and marked
// are the fresh test's, once the kept list's table serves the run too.
class RosterTestClaims : public OrganisationTestWorld {
protected:
    PLAYER* batter(TEAM* team, uint8_t rating, bool active)
    {
        PLAYER* p = team ? player_of(team, active) : add_player(6);
        TEST_PLAYER_PROFILE profile{6};
        profile.batting = {rating, rating, rating, rating, 5, rating, rating};
        make_test_player(*p, profile);
        return p;
    }

    void claimed(PLAYER* p)
    {
        p->is_on_waivers = 1;
        p->claimed_team_id = top->team_id;
        league->waiver_players.add(p);
    }

    // Outside candidates of the given ratings, each judged in turn on the
    // kept side, give the fresh test's answers and leave the watched players
    // (the organisation and any other) and themselves marked and valued as
    // the fresh test left them (all in one evaluation step). How many of
    // them were taken.
    int judge_as_fresh_tests(std::initializer_list<uint8_t> ratings, const std::vector<PLAYER*>& watched,
                             ORGANIZATION_FIT& fit)
    {
        std::vector<PLAYER*> candidates;
        for (const uint8_t rating : ratings)
            candidates.push_back(batter(nullptr, rating, false));
        const auto state = [&](PLAYER* candidate) {
            std::vector<int> s;
            for (PLAYER* p : watched) {
                s.push_back(p->ideal_roster_mark);
                s.push_back(p->scouted_values.overall_value);
                s.push_back(p->scouted_overall_before);
            }
            s.push_back(candidate->ideal_roster_mark);
            return s;
        };
        SCOUTED_VALUES_STEP step;
        std::vector<bool> fresh;
        std::vector<std::vector<int>> fresh_state;
        for (PLAYER* c : candidates) {
            fresh.push_back(top->would_make_roster(c, true, true));
            fresh_state.push_back(state(c));
        }
        int taken = 0;
        for (size_t i = 0; i < candidates.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(top->would_make_roster(candidates[i], true, true, &fit), fresh[i]);
            EXPECT_EQ(state(candidates[i]), fresh_state[i]);
            taken += fresh[i] ? 1 : 0;
        }
        return taken;
    }
};

TEST_F(RosterTestClaims, AKeptRunAnswersAsFreshTestsWithClaimsInAndOutOfItsList)
{
    league->rules_active_roster_limit = 3;
    PLAYER* own_claim = batter(top, 130, true);
    PLAYER* injured_claim = batter(top, 160, false);
    injured_claim->injury_dl_left = 40;
    const std::vector<PLAYER*> organisation = {batter(top, 100, true), own_claim, injured_claim};
    PLAYER* other_claim = batter(add_team(1), 160, false);
    for (PLAYER* p : {own_claim, injured_claim, other_claim})
        claimed(p);
    std::vector<PLAYER*> watched = organisation;
    watched.push_back(other_claim);
    ORGANIZATION_FIT fit;
    const int taken = judge_as_fresh_tests({80, 200, 140, 128, 132, 90, 120, 60}, watched, fit);
    EXPECT_TRUE(fit.known);
    EXPECT_GT(taken, 0);
    EXPECT_LT(taken, 8);
}

// A kept side's first candidates the bare roster can't answer are built
// for alone, the later ones on the pool kept as a base: whichever way, with
// weak ones passed over in between, each answer and how the organisation is
// left marked and valued are the fresh test's.
TEST_F(RosterTestClaims, CandidatesBuiltForAloneOrOnTheBaseAreJudgedAsFreshTestsJudgeThem)
{
    league->rules_active_roster_limit = 3;
    const std::vector<PLAYER*> organisation = {batter(top, 100, true), batter(top, 120, true), batter(top, 110, false)};
    ORGANIZATION_FIT fit;
    EXPECT_EQ(judge_as_fresh_tests({200, 60, 190, 180, 70, 170, 160, 65}, organisation, fit), 5);
    EXPECT_TRUE(fit.base.known);
}

// The designated-hitter rule of the team's sub-league, read once for a kept
// side: a run's later candidates are judged under the rule its first one
// was, even should the rule change in between (nothing in a waiver pass
// changes it), and the next run, its side worked out afresh, under the rule
// as it then stands. The rule matters here: with it the roster keeps a
// place for the best bat, taken by a poor fielder who hits well.
class RosterTestRule : public RosterTestClaims {
protected:
    void SetUp() override
    {
        RosterTestClaims::SetUp();
        auto* sub_league = new SUB_LEAGUE;
        sub_league->id = 7;
        league->sub_leagues.add(sub_league);
        top->sub_league_id = sub_league->id;
        rule = sub_league;
        // Ten fielders for nine places on the field and one more: without
        // the rule the last goes by overall value, with it by the bat.
        league->rules_active_roster_limit = 10;
        league->position_players_dh = 10;
        league->position_players_non_dh = 9;
        for (int i = 0; i < 10; ++i)
            organisation.push_back(hitter(top, 100, 120, true));
    }

    PLAYER* hitter(TEAM* team, uint8_t batting, uint8_t fielding, bool active)
    {
        PLAYER* p = team ? player_of(team, active) : add_player(6);
        TEST_PLAYER_PROFILE profile{6};
        profile.batting = {batting, batting, batting, batting, 5, batting, batting};
        profile.fielding = fielding;
        make_test_player(*p, profile);
        return p;
    }

    // Candidates who hit from poorly to very well and field poorly.
    std::vector<PLAYER*> candidates()
    {
        std::vector<PLAYER*> list;
        for (const uint8_t batting : {60, 200, 120, 180, 90, 160, 140, 220})
            list.push_back(hitter(nullptr, batting, 20, false));
        return list;
    }

    std::vector<bool> fresh_answers(const std::vector<PLAYER*>& list, bool designated_hitter)
    {
        rule->designated_hitter = designated_hitter ? 1 : 0;
        std::vector<bool> answers;
        for (PLAYER* c : list)
            answers.push_back(top->would_make_roster(c, true, true));
        return answers;
    }

    SUB_LEAGUE* rule = nullptr;
    std::vector<PLAYER*> organisation;
};

TEST_F(RosterTestRule, ARunReadsTheRuleOnceAndTheNextOneReadsItAfresh)
{
    const std::vector<PLAYER*> list = candidates();
    SCOUTED_VALUES_STEP step;
    const std::vector<bool> without = fresh_answers(list, false);
    const std::vector<bool> with = fresh_answers(list, true);
    ASSERT_NE(with, without);
    ORGANIZATION_FIT fit;
    for (const bool first_rule : {false, true, false}) {
        SCOPED_TRACE(first_rule ? "run begun with the rule" : "run begun without it");
        // Each run starts as a waiver pass starts its own.
        fit.known = false;
        fit.values_serial = 0;
        fit.claims_known = false;
        fit.base.known = false;
        rule->designated_hitter = first_rule ? 1 : 0;
        const std::vector<bool>& expected = first_rule ? with : without;
        for (size_t i = 0; i < list.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(top->would_make_roster(list[i], true, true, &fit), expected[i]);
            // Changed under the run: its side still judges by the first rule.
            rule->designated_hitter = first_rule ? 0 : 1;
        }
        EXPECT_TRUE(fit.known);
    }
}

// Two relievers behind one starter, a hitter at each position: the
// bullpen's last place goes by the value against left-handers only while
// no left-hander was taken. A left-hander on the bare roster shows the walk
// against left-handers never reaches an arm below him there (it never
// turned to it, or took someone at least as good); kept again for a pool
// whose left-hander throws right now, or is valued lower, the roster shows
// it afresh, and the arm the turn reaches is not passed over.
class BareRosterLeftHander : public OrganisationTestWorld {
protected:
    void SetUp() override
    {
        OrganisationTestWorld::SetUp();
        league->rotation_size = 1;
        league->relievers_non_dh = 2;
        league->position_players_non_dh = 9;
        league->rules_active_roster_limit = 11;
    }

    PLAYER* hitter(int32_t position, int16_t value)
    {
        PLAYER* p = add_player(position);
        p->best_position_cache = position;
        p->scouted_values.overall_value = value;
        p->scouted_values.offensive_value = value;
        return p;
    }

    // A starter by his stamina, throwing right.
    PLAYER* arm(int16_t value, int16_t vsl)
    {
        PLAYER* p = add_player(1);
        TEST_PLAYER_PROFILE profile{1};
        profile.stamina = 100;
        profile.pitches = {100, 100, 100};
        make_test_player(*p, profile);
        p->role = 11;
        p->throws = 1;
        p->scouted_values.pitching_value = value;
        p->scouted_values.overall_value = value;
        p->scouted_values.pitching_value_vsl = vsl;
        return p;
    }

    // The cases' pool: a hitter at each place from 2 to 9 and four arms, the
    // second of them (450, 450 against left-handers) the one each case
    // changes, which is returned.
    PLAYER* fill_pool(std::vector<PLAYER*>& pool)
    {
        for (int position = 2; position <= 9; ++position)
            pool.push_back(hitter(position, 500));
        pool.push_back(arm(500, 500));
        PLAYER* changed = arm(450, 450);
        pool.push_back(changed);
        pool.push_back(arm(440, 100));
        pool.push_back(arm(400, 200));
        return changed;
    }

    // Whether a real build of the candidate and the pool takes him.
    bool build_takes(const std::vector<PLAYER*>& pool, PLAYER* candidate)
    {
        std::vector<PLAYER*> whole{candidate};
        whole.insert(whole.end(), pool.begin(), pool.end());
        std::vector<PLAYER*> roster;
        build_ideal_roster(whole, *top, *league, false, &roster);
        return candidate->ideal_roster_mark != 0;
    }
};

TEST_F(BareRosterLeftHander, ShowsTheWalkAgainstLeftHandersStopsAboveHimWhileHeStands)
{
    std::vector<PLAYER*> pool;
    PLAYER* lefty = fill_pool(pool);
    struct CASE {
        const char* what;
        int8_t throws;       // the 450 arm's
        int16_t lefty_vsl;   // his value against left-handers
        int16_t vsl;         // the candidate's (his pitching value is 300)
        bool passed_over;
        bool taken;
    } cases[] = {
        {"below the left-hander", 2, 450, 250, true, false},
        {"above the left-hander", 2, 450, 460, false, false},
        {"no left-hander: the turn reaches him", 1, 450, 250, false, true},
        {"the left-hander valued below him", 2, 240, 250, false, false},
        {"the left-hander again", 2, 450, 250, true, false},
    };
    BARE_ROSTER kept;  // kept again for each case over the same object
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        lefty->throws = c.throws;
        lefty->scouted_values.pitching_value_vsl = c.lefty_vsl;
        keep_bare_roster(pool, {}, *top, *league, false, &kept);
        ASSERT_TRUE(kept.known);
        ASSERT_TRUE(lefty->ideal_roster_mark);
        PLAYER* candidate = arm(300, c.vsl);
        EXPECT_EQ(bare_roster_passes_over(kept, candidate), c.passed_over);
        EXPECT_EQ(build_takes(pool, candidate), c.taken);
    }
}

// The rotation's and the bullpen's walks by pitching value stop at their
// last picks: an arm between the one left out and the last taken is not
// reached, but only the roster shows it. When the bullpen turned to the
// order against left-handers for its last place, that pick is no sign of
// how far the walk by pitching value went; with a left-hander taken before
// it never turns, and the arm above the last taken by pitching value is
// reached. Kept again over the same object for each case.
TEST_F(BareRosterLeftHander, ShowsHowFarTheWalksByPitchingValueWent)
{
    std::vector<PLAYER*> pool;
    PLAYER* reliever = fill_pool(pool);
    struct CASE {
        const char* what;
        int8_t throws;     // the 450 arm's
        int16_t pitching;  // the candidate's (100 overall, 50 against left-handers)
        bool passed_over;
        bool taken;
    } cases[] = {
        {"the turn took the last place", 1, 445, true, false},
        {"a left-hander before it: no turn", 2, 445, false, true},
        {"below the last taken without a turn", 2, 420, true, false},
        {"the turn again", 1, 445, true, false},
        {"above the last taken by pitching value", 1, 455, false, true},
    };
    BARE_ROSTER kept;
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        reliever->throws = c.throws;
        keep_bare_roster(pool, {}, *top, *league, false, &kept);
        ASSERT_TRUE(kept.known);
        PLAYER* candidate = arm(c.pitching, 50);
        candidate->scouted_values.overall_value = 100;  // below all left out: the last pass never reaches him
        EXPECT_EQ(bare_roster_passes_over(kept, candidate), c.passed_over);
        EXPECT_EQ(build_takes(pool, candidate), c.taken);
    }
}

}  // namespace
