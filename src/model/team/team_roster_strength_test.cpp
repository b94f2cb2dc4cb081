// The rankings' roster strength and the position grades against the league.

#include <algorithm>
#include <cmath>
#include <string>

#include "model/contracts/ai_trade_context.h"
#include "model/player/test_player.h"
#include "model/transactions/organisation_test_world.h"

namespace {

class RosterStrength : public OrganisationTestWorld {
protected:
    PLAYER* hitter(int32_t position, uint8_t batting)
    {
        PLAYER* p = player_of(top, true);
        TEST_PLAYER_PROFILE profile{position};
        profile.batting = {batting, batting, batting, batting, 5, batting, batting};
        make_test_player(*p, profile);
        return p;
    }

    PLAYER* starter(uint8_t control)
    {
        PLAYER* p = player_of(top, true);
        TEST_PLAYER_PROFILE profile{1};
        profile.stamina = 100;
        profile.pitching = {0, control, control, 0, 5, 3};
        profile.pitches = {100, 100, 100};
        make_test_player(*p, profile);
        return p;
    }
};

TEST_F(RosterStrength, ASecondPlayerAtAPositionCountsHalf)
{
    PLAYER* first = hitter(2, 120);
    PLAYER* second = hitter(2, 80);
    PLAYER* other = hitter(6, 100);
    const double strength = top->calc_roster_strength(0, 0);
    EXPECT_EQ(strength, first->values.overall_value + second->values.overall_value / 2 + other->values.overall_value);
    ASSERT_GT(first->values.overall_value, second->values.overall_value);
}

TEST_F(RosterStrength, StarterPlacesAreTheRotationLessOne)
{
    top->rotation_size = 3;
    PLAYER* a = starter(120);
    PLAYER* b = starter(100);
    PLAYER* c = starter(80);
    ASSERT_GT(a->values.pitching_value, b->values.pitching_value);
    ASSERT_GT(b->values.pitching_value, c->values.pitching_value);
    EXPECT_EQ(top->calc_roster_strength(0, 0),
              a->values.pitching_value + b->values.pitching_value + c->values.pitching_value / 2);
}

TEST_F(RosterStrength, TheCatcherGradeFollowsTheLeagueAverage)
{
    PLAYER* catcher = hitter(2, 100);
    int32_t grades[TEAM_POSITION_GRADES];
    top->grade_positions(grades);
    const int32_t v = catcher->values.overall_value;
    ASSERT_GT(v, 0);
    struct CASE {
        double share;  // the catcher's value as a share of the league's
        int32_t grade;
    };
    for (const CASE& c : {CASE{0.6, -3}, CASE{0.8, -2}, CASE{0.9, -1}, CASE{1.0, 0}, CASE{1.1, 1}, CASE{1.2, 2},
                          CASE{1.3, 3}}) {
        league->position_value_avg[2] = int16_t(std::lround(v / c.share));
        top->grade_positions(grades);
        EXPECT_EQ(grades[2], c.grade) << c.share;
    }
    EXPECT_EQ(grades[10], 0);  // the designated hitter is not graded
    EXPECT_EQ(top->player_list.count, 1);
}

TEST_F(RosterStrength, AShortRotationIsDividedByItsFullSize)
{
    top->rotation_size = 5;
    int32_t sum = 0;
    for (int i = 0; i < 4; ++i) {
        PLAYER* p = starter(100);
        ASSERT_GE(p->rate_as_starting_pitcher(league->league_id, false), 3);
        sum += p->values.overall_value;
    }
    // As a mean over four the rotation would be average; over five it is
    // at 80 % of it.
    league->position_value_avg[11] = int16_t(std::lround(sum / 4.0));
    int32_t grades[TEAM_POSITION_GRADES];
    top->grade_positions(grades);
    EXPECT_EQ(grades[11], -3);
    league->position_value_avg[11] = int16_t(std::lround(sum / 5.0));
    top->grade_positions(grades);
    EXPECT_EQ(grades[11], 0);
}

TEST_F(RosterStrength, GradesReadTheBestAtEachPlaceWhateverTheRosterOrder)
{
    // Entered worst first: the grades still take the better catcher, and
    // the better starter for a rotation of one with the other closing.
    top->rotation_size = 1;
    PLAYER* weak_catcher = hitter(2, 80);
    PLAYER* catcher = hitter(2, 120);
    PLAYER* weak_starter = starter(80);
    PLAYER* ace = starter(120);
    int32_t grades[TEAM_POSITION_GRADES];
    top->grade_positions(grades);
    ASSERT_GT(catcher->values.overall_value, weak_catcher->values.overall_value);
    ASSERT_GT(ace->values.pitching_value, weak_starter->values.pitching_value);
    ASSERT_GE(ace->rate_as_starting_pitcher(league->league_id, false), 3);
    struct CASE {
        const char* place;
        int32_t code;        // the graded place
        int32_t reference;   // the league's reference it is graded against
        int32_t best_value;  // the value the grade should read
        int32_t other_value;
    } cases[] = {
        {"catcher", 2, 2, catcher->values.overall_value, weak_catcher->values.overall_value},
        {"rotation", 11, 11, ace->values.overall_value, weak_starter->values.overall_value},
        {"closer", 13, 1, weak_starter->values.pitching_value, ace->values.pitching_value},
    };
    for (const CASE& c : cases) {
        // At the reference the grade is even; a grade from the other
        // player would be far off it.
        ASSERT_GT(std::abs(c.best_value - c.other_value), c.best_value / 10) << c.place;
        league->position_value_avg[c.reference] = int16_t(c.best_value);
        top->grade_positions(grades);
        EXPECT_EQ(grades[c.code], 0) << c.place;
    }
}

// The league's values give the closer and the bullpen their reference: a
// staff whose relievers are the league's relievers grades even.
TEST_F(RosterStrength, ABullpenAtTheLeaguesReferenceGradesNeutral)
{
    auto* sub_league = new SUB_LEAGUE;
    auto* division = new DIVISION;
    division->add_team_id(top->team_id);
    sub_league->divisions.add(division);
    league->sub_leagues.add(sub_league);
    top->rotation_size = 1;
    starter(120);
    for (int i = 0; i < 6; ++i) {
        PLAYER* p = player_of(top, true);
        TEST_PLAYER_PROFILE profile{1};
        profile.pitching = {0, 100, 100, 0, 5, 3};
        profile.pitches = {100, 100, 0};
        make_test_player(*p, profile);
        ASSERT_EQ(p->role, 12);
    }
    league->calculate_league_values();
    ASSERT_GT(league->position_value_avg[1], 0) << "the relievers' reference";
    int32_t grades[TEAM_POSITION_GRADES];
    top->grade_positions(grades);
    EXPECT_EQ(grades[12], 0);
    EXPECT_EQ(grades[13], 0);
}

TEST_F(RosterStrength, TheStaffIsReadBestFirstInEveryRosterOrder)
{
    // A rotation of one: the best starter starts and the second best
    // closes, however the active roster lists the three.
    top->rotation_size = 1;
    PLAYER* staff[] = {starter(120), starter(90), starter(60)};
    int32_t grades[TEAM_POSITION_GRADES];
    top->grade_positions(grades);
    for (const PLAYER* p : staff)
        ASSERT_GE(p->rate_as_starting_pitcher(league->league_id, false), 3);
    ASSERT_GT(staff[0]->values.pitching_value, staff[1]->values.pitching_value * 21 / 20);
    ASSERT_GT(staff[1]->values.pitching_value, staff[2]->values.pitching_value * 21 / 20);
    league->position_value_avg[11] = staff[0]->values.overall_value;
    league->position_value_avg[1] = staff[1]->values.pitching_value;
    const int32_t orders[][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
    for (const auto& order : orders) {
        std::ranges::fill(top->rosters.edit(ROSTER_ACTIVE), 0);
        for (int32_t i = 0; i < 3; ++i)
            top->rosters.set(ROSTER_ACTIVE, i, staff[order[i]]->id);
        top->grade_positions(grades);
        const std::string listed = std::to_string(order[0]) + std::to_string(order[1]) + std::to_string(order[2]);
        EXPECT_EQ(grades[11], 0) << "listed " << listed;
        EXPECT_EQ(grades[13], 0) << "listed " << listed;
    }
}

TEST_F(RosterStrength, TheTalksKeptStarterGradesGradeAsGradesWorkedOutAfresh)
{
    // Starters and relievers about the bar: the rotation holds the better
    // two, the closer and bullpen the rest.
    top->rotation_size = 2;
    for (uint8_t control : {120, 60, 100, 30, 90})
        starter(control);
    for (int32_t i = 0; i < 3; ++i) {
        PLAYER* p = player_of(top, true);
        TEST_PLAYER_PROFILE profile{1};
        profile.stamina = uint8_t(i == 1 ? 100 : 10);
        profile.pitching = {0, uint8_t(60 + 20 * i), uint8_t(60 + 20 * i), 0, 5, 3};
        profile.pitches = {90, uint8_t(i == 1 ? 90 : 0), 0};
        make_test_player(*p, profile);
    }
    TRADE_TALK_GRADES kept;
    kept.open();
    struct CASE {
        const char* when;
    } cases[] = {{"nothing kept yet"}, {"every grade kept"}, {"a pitcher changed, the talks forgot"}};
    for (const CASE& c : cases) {
        const std::string when = c.when;
        if (when == "a pitcher changed, the talks forgot") {
            // His stamina now makes him a starter; a trade's refresh opens
            // the grades anew.
            auto* p = static_cast<PLAYER*>(top->player_list.get(top->player_list.count - 1));
            p->internal_pitching_ratings_misc.stamina = 100;
            p->internal_pitching_ratings_pitches.fastball = p->internal_pitching_ratings_pitches.slider = 100;
            kept.clear();
            kept.open();
        }
        int32_t fresh[TEAM_POSITION_GRADES];
        top->grade_positions(fresh);
        int32_t with_kept[TEAM_POSITION_GRADES];
        top->grade_positions(with_kept, &kept);
        for (int32_t code = 0; code < TEAM_POSITION_GRADES; ++code)
            EXPECT_EQ(with_kept[code], fresh[code]) << when << ", code " << code;
        for (int32_t i = 0; i < top->player_list.count; ++i) {
            const auto* p = static_cast<const PLAYER*>(top->player_list.get(i));
            EXPECT_EQ(kept.starter_grade(p, top->league_id, false), p->rate_as_starting_pitcher(top->league_id, false))
                << when << ", pitcher " << i;
        }
    }
}

// A need is a place graded below the league: a player fills one when his
// place (a pitcher's by role) is such a place, and the computer's look
// before a roster repair finds one when any place is. The caller's working
// list of the team stays as it was.
TEST_F(RosterStrength, APlaceBelowTheLeagueIsANeed)
{
    PLAYER* catcher = hitter(2, 100);
    int32_t grades[TEAM_POSITION_GRADES];
    top->grade_positions(grades);
    const int32_t v = catcher->values.overall_value;
    ASSERT_GT(v, 0);
    struct CANDIDATE {
        uint8_t position;
        uint8_t role;
    };
    const struct {
        double share;          // the team's catcher against the league's
        int16_t pitcher_avg;   // the bullpen's reference
        CANDIDATE candidate;
        bool fills;
        bool any_need;
        const char* why;
    } cases[] = {
        {0.6, 0, {2, 0}, true, true, "the catcher grades -3"},
        {0.9, 0, {2, 0}, true, true, "-1 is a need too"},
        {1.0, 0, {2, 0}, false, false, "an even grade is no need"},
        {0.6, 0, {6, 0}, false, true, "the league has no shortstop figure to fall below"},
        {0.6, 0, {10, 0}, false, true, "the designated hitter is not graded"},
        {1.0, 0, {1, 12}, false, false, "a bullpen the league does not measure"},
        {1.0, 500, {1, 12}, true, true, "an empty bullpen below the league's"},
        {1.0, 500, {1, 0}, true, true, "a pitcher without a role counts as a reliever"},
        {1.0, 500, {1, 11}, false, true, "a starter's place is the rotation"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        league->position_value_avg[2] = int16_t(std::lround(v / c.share));
        league->position_value_avg[1] = c.pitcher_avg;
        top->player_list.remove_all();
        top->player_list.add(catcher);
        top->player_list.add(catcher);
        PLAYER candidate;
        candidate.position = c.candidate.position;
        candidate.role = c.candidate.role;
        EXPECT_EQ(top->player_fills_need(&candidate, 0, 1), c.fills);
        EXPECT_EQ(top->player_fills_need(&candidate, 1, 0), c.fills);
        EXPECT_EQ(top->assess_roster_needs(), c.any_need);
        EXPECT_EQ(top->player_list.count, 2);
    }
}

}  // namespace
