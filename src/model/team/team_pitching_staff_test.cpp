#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "model/league/league_historical_lineup.h"
#include "model/player/stat_records.h"
#include "model/season/scheduled_game.h"
#include "model/team/team_player_roles.h"
#include "model/team/team_test_world.h"
#include "model/transactions/team_transactions.h"

namespace {

class TeamPitching : public TeamTestWorld {
protected:
    void SetUp() override
    {
        TeamTestWorld::SetUp();
        team = add_team();
        league->rules_schedule_games_per_team = 162;
        league->league_state = LEAGUE_STATE_REGULAR_SEASON;
    }

    // A starter of stamina 100 whose last outing was that many days ago
    // (1 = yesterday) with that many pitches; 0 days: never pitched.
    PLAYER* starter(int32_t days_ago, int32_t pitches = 100)
    {
        PLAYER* p = add_player(1);
        p->internal_pitching_ratings_misc.stamina = 100;
        if (days_ago > 0)
            p->fatigue_pitches[PLAYER_FATIGUE_DAYS - 1 - days_ago] = uint16_t(pitches);
        return p;
    }

    // An appearance of his in a game that many days before today (a later
    // day when negative), as his pitching game log keeps it.
    void appeared(PLAYER* p, int32_t days_ago)
    {
        CALENDAR_DATE date = database->world->current_date;
        if (days_ago >= 0)
            date.subtract_days(days_ago);
        else
            date.add_days(-days_ago);
        auto* game = new SCHEDULED_GAME;
        game->day = date.day;
        game->month = date.month;
        game->year = date.year;
        database->world->scheduled_games.add(game);
        game->game_id = database->world->scheduled_games.count;
        add_log_line(p, game->game_id);
    }

    static void add_log_line(PLAYER* p, int32_t game_id)
    {
        auto* line = new BASIC_PITCHING_STATS;
        line->game_id = game_id;
        line->g = 1;
        p->pitching_game_logs.add(line);
    }

    void rotation(std::initializer_list<PLAYER*> pitchers)
    {
        int i = 0;
        for (PLAYER* p : pitchers)
            team->pitching_slots[i++] = p->id;
        team->rotation_size = uint8_t(pitchers.size());
    }

    TEAM* team = nullptr;
};

TEST_F(TeamPitching, PennantRaceLevel)
{
    struct CASE {
        int16_t played, pos, magic;
        double gb;
        int32_t expected;
    };
    const CASE cases[] = {
        {159, 1, 3, 0, 2},    // leader, 3 left, magic 3
        {150, 1, 12, 0, 1},   // 12 left, magic 12: lowered for 10 or more left
        {150, 1, 5, 0, 0},    // ratio below 0.6
        {100, 1, 60, 0, 0},   // more than a fifth left
        {160, 2, 0, 2, 2},    // 2 left, 2 behind: exactly as many as left
        {155, 2, 0, 4, 1},    // 7 left, 4 behind
        {162, 3, 0, 9, 2},    // none left
    };
    for (const CASE& c : cases) {
        team->standing.g = c.played;
        team->standing.pos = c.pos;
        team->standing.magic_number = c.magic;
        team->standing.gb = c.gb;
        EXPECT_EQ(team->get_pennant_race_level(), c.expected) << c.played << " " << c.pos;
    }
    league->league_state = LEAGUE_STATE_PLAYOFFS;
    EXPECT_EQ(team->get_pennant_race_level(), 2);
    league->league_state = LEAGUE_STATE_SPRING_TRAINING;
    EXPECT_EQ(team->get_pennant_race_level(), 0);
}

// Mode 0, a five-man rotation: in a tight race a pitcher on three days'
// rest who is 90 % ready goes before a fully rested one further down.
TEST_F(TeamPitching, TightRaceShortensTheRest)
{
    database->world->settings.complete_coaching = 0;  // rest as with a doctor of 100
    PLAYER* tired = starter(1);
    PLAYER* short_rest = starter(4, 85);  // three days' rest, 90 % ready
    PLAYER* rested = starter(0);
    rotation({tired, short_rest, rested, starter(2), starter(3)});
    team->rotation_mode = 0;
    team->pick_starting_pitcher(2);
    EXPECT_EQ(team->next_starter_slot, 2);
    team->pick_starting_pitcher(0);
    EXPECT_EQ(team->next_starter_slot, 3);
    team->rotation_mode = 1;  // strict: untouched
    team->pick_starting_pitcher(2);
    EXPECT_EQ(team->next_starter_slot, 3);
}

TEST_F(TeamPitching, SixManRotationRestByMode)
{
    PLAYER* four_days = starter(5);  // four days' rest, fully ready
    PLAYER* five_days = starter(0);
    rotation({four_days, five_days, starter(1), starter(1), starter(2), starter(3)});
    database->world->current_date.set_date(6, 2020, 10);

    struct CASE {
        uint8_t mode;
        int32_t race;
        int32_t seed;
        uint8_t expected;
    };
    const CASE cases[] = {
        {0, 0, 1, 1},  // mode 0 needs four days
        {2, 0, 1, 2},  // mode 2 needs five: the parity test fails (10 + 1 odd)
        {2, 0, 2, 1},  // parity passes
        {2, 1, 1, 1},  // race level 1
    };
    for (const CASE& c : cases) {
        team->rotation_mode = c.mode;
        four_days->seed1 = c.seed;
        team->next_starter_slot = 0;
        team->pick_starting_pitcher(c.race);
        EXPECT_EQ(team->next_starter_slot, c.expected) << int(c.mode) << " " << c.race << " " << c.seed;
    }
}

TEST_F(TeamPitching, NobodyReadyTakesTheMostRestedOrSlotOne)
{
    PLAYER* a = starter(1, 100);
    PLAYER* b = starter(2, 60);  // more rested, still short of ready
    rotation({a, b});
    team->rotation_mode = 0;
    team->pick_starting_pitcher(0);
    EXPECT_EQ(team->next_starter_slot, 2);
    b->injury_is_injured = 1;
    team->pick_starting_pitcher(0);
    EXPECT_EQ(team->next_starter_slot, 1);  // every usable readiness is 0
}

// Mode 2, nobody rested enough by the rotation's rule (both candidates on
// four days' rest, fully ready, the day's parity against them): the pitcher
// longest since his last game by his game log's dates starts.
TEST_F(TeamPitching, OccasionallyHighestRestedGoesByTheGameLogDates)
{
    database->world->current_date.set_date(6, 2020, 10);
    constexpr int32_t UNKNOWN_GAME = 100000;  // a line whose game the schedule lacks
    struct CASE {
        const char* why;
        std::vector<int32_t> first, second;  // days ago of their appearances, oldest first
        uint8_t expected;
    };
    const CASE cases[] = {
        {"nobody has a log: both 1000, the first slot", {}, {}, 1},
        {"the longer since his last game", {5}, {7}, 2},
        {"only his newest appearance counts", {9, 5}, {6}, 2},
        {"no log counts as 1000 days", {5}, {}, 2},
        {"a tie goes to the first slot", {6}, {6}, 1},
        {"a game today is no day since", {0}, {3}, 2},
        {"a line of a game not in the schedule is passed over", {8, UNKNOWN_GAME}, {6}, 1},
        {"a line of a later day is of another schedule", {7, -3}, {6}, 1},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        PLAYER* first = starter(5);  // four days' rest, fully ready
        PLAYER* second = starter(5);
        first->seed1 = second->seed1 = 1;  // 10 + 1 is odd: the parity test fails
        for (int32_t days : c.first)
            days == UNKNOWN_GAME ? add_log_line(first, days) : appeared(first, days);
        for (int32_t days : c.second)
            appeared(second, days);
        rotation({first, second, starter(1), starter(1), starter(2)});
        team->rotation_mode = 2;
        team->next_starter_slot = 0;
        team->pick_starting_pitcher(0);
        EXPECT_EQ(team->next_starter_slot, c.expected);
    }
}

// The day's starter as the rotation's rules name him, every test asked of
// every pitcher in full: the pick must name the same slot over rotations of
// every mix of rest, readiness, injuries and suspensions, in each mode, race
// and season state.
int32_t plain_starting_slot(const TEAM& team, int32_t race_level, bool playoffs, int32_t today)
{
    auto find = [](int32_t id) { return id > 0 ? current_database->get_player(id) : nullptr; };
    auto ready = [](const PLAYER* p) {
        FATIGUE_STATE state;
        p->calc_fatigue_state(&state, true);
        return state.percent_ready;
    };
    auto rest_of = [](const PLAYER* p) {
        int32_t zeros = 0;
        for (int i = PLAYER_FATIGUE_DAYS - 1; i >= 0 && p->fatigue_pitches[i] == 0; --i)
            ++zeros;
        return zeros - 1;
    };
    // From the newest line of his game log whose game the schedule holds on
    // today or before.
    auto days_since_last_game = [](const PLAYER* p) {
        const WORLD* world = current_database->world;
        for (int32_t i = p->pitching_game_logs.count - 1; i >= 0; --i) {
            const auto* line = static_cast<const BASIC_PITCHING_STATS*>(p->pitching_game_logs.get(i));
            const auto* game = static_cast<const SCHEDULED_GAME*>(world->scheduled_games.get(line->game_id - 1));
            if (game && game->get_date().day_key() <= world->current_date.day_key())
                return world->current_date.days_since(game->get_date());
        }
        return 1000;
    };
    const int32_t size = std::clamp<int32_t>(team.rotation_size, 1, 6);
    int32_t needed = size == 6 ? 5 : size;
    int32_t chosen = -1;
    if (team.rotation_mode == 0 || race_level > 1) {
        if (race_level == 2 && needed > 4)
            --needed;
        for (int i = 0; i < size && chosen < 0; ++i) {
            const PLAYER* p = find(team.pitching_slots[i]);
            const bool fit = p && !p->suspended && (!p->injury_is_injured || p->injury_dtd_injury);
            const bool ready_enough = fit && ready(p) >= 85 - 0.025 * race_level;
            const int32_t rest = p ? rest_of(p) : 0;
            if (ready_enough && (rest >= needed - 1 || (needed > 4 && playoffs && rest >= needed - 2)))
                chosen = i;
        }
    } else {
        for (int i = 0; i < size && chosen < 0; ++i) {
            const PLAYER* p = find(team.pitching_slots[i]);
            const bool ready_enough = p && !p->suspended && !p->injury_is_injured && ready(p) >= 100;
            const int32_t rest = p ? rest_of(p) : 0;
            if (ready_enough && (rest >= needed || (rest >= needed - 1 && ((today + p->seed1) % 2 == 0 || race_level > 0)) ||
                                 (rest >= 3 && playoffs)))
                chosen = i;
        }
        if (chosen < 0) {
            int32_t most = 0;
            for (int i = 0; i < size; ++i) {
                const PLAYER* p = find(team.pitching_slots[i]);
                if (!p || p->suspended || p->injury_is_injured || ready(p) < 100)
                    continue;
                const int32_t days = days_since_last_game(p);
                if (days > 0 && days > most) {
                    most = days;
                    chosen = i;
                }
            }
        }
    }
    if (chosen < 0) {
        double best = 0.0;
        for (int i = 0; i < size; ++i) {
            const PLAYER* p = find(team.pitching_slots[i]);
            if (!p || p->suspended || (p->injury_is_injured && !p->injury_dtd_injury))
                continue;
            if (ready(p) > best) {
                best = ready(p);
                chosen = i;
            }
        }
    }
    return chosen < 0 ? 1 : chosen + 1;
}

TEST_F(TeamPitching, StarterPickMatchesTheRulesOverMixedRotations)
{
    database->world->current_date.set_date(6, 2020, 10);
    PLAYER* staff[6] = {};
    for (PLAYER*& p : staff) {
        p = starter(0);
        p->team_id = team->team_id;  // his league's stamina and rotation settings apply
        p->age = 30;
    }
    uint32_t state = 12345;
    auto next = [&](uint32_t n) {
        state = state * 1103515245u + 12345u;
        return (state >> 16) % n;
    };
    struct CASE {
        uint8_t mode;
        int32_t race;
        uint8_t league_state;
    };
    const CASE cases[] = {
        {0, 0, LEAGUE_STATE_REGULAR_SEASON}, {0, 2, LEAGUE_STATE_REGULAR_SEASON}, {0, 1, LEAGUE_STATE_PLAYOFFS},
        {2, 0, LEAGUE_STATE_REGULAR_SEASON}, {2, 1, LEAGUE_STATE_REGULAR_SEASON}, {2, 2, LEAGUE_STATE_REGULAR_SEASON},
        {2, 0, LEAGUE_STATE_PLAYOFFS},       {3, 1, LEAGUE_STATE_PLAYOFFS},
    };
    int32_t fallbacks = 0;
    for (const CASE& c : cases) {
        league->league_state = c.league_state;
        team->rotation_mode = c.mode;
        for (int round = 0; round < 300; ++round) {
            team->rotation_size = uint8_t(2 + next(5));
            league->strategy_stamina = int16_t(int32_t(next(7)) - 3);
            league->rotation_size = int16_t(next(8));
            for (int i = 0; i < 6; ++i) {
                PLAYER* p = staff[i];
                team->pitching_slots[i] = next(12) == 0 ? 0 : p->id;
                // Now and then a worn position player in the rotation, who
                // is not ready though he has thrown nothing.
                p->position = next(10) == 0 ? 3 : 1;
                p->fatigue_points = uint16_t(next(2) == 0 ? 0 : 300);
                p->internal_pitching_ratings_misc.stamina = int16_t(next(120));
                p->internal_pitching_ratings_pitches.knuckleball = uint8_t(next(4) == 0 ? 60 : 0);
                p->role = uint8_t(next(14));
                // A third have thrown nothing in their window.
                const bool idle = next(3) == 0;
                for (uint16_t& pitches : p->fatigue_pitches)
                    pitches = !idle && next(3) == 0 ? uint16_t(next(110)) : 0;
                // Some have a game log, its newest game up to nine days ago
                // or, from a schedule since renewed, on a later day.
                while (p->pitching_game_logs.count > 0)
                    p->pitching_game_logs.remove_at(0);
                for (uint32_t lines = next(3); lines > 0; --lines)
                    appeared(p, int32_t(next(12)) - 2);
                p->injury_is_injured = next(8) == 0;
                p->injury_dtd_injury = next(2) == 0;
                p->suspended = next(10) == 0;
                p->seed1 = int32_t(next(4));
            }
            const int32_t expected = plain_starting_slot(*team, c.race, c.league_state == LEAGUE_STATE_PLAYOFFS,
                                                         database->world->current_date.day);
            team->next_starter_slot = 0;
            team->pick_starting_pitcher(c.race);
            ASSERT_EQ(team->next_starter_slot, expected) << int(c.mode) << " " << c.race << " round " << round;
            fallbacks += expected == 1;
        }
    }
    // The rotations reach the fallbacks as well as a rested starter.
    EXPECT_GT(fallbacks, 50);
    EXPECT_LT(fallbacks, 8 * 300 - 50);
}

TEST_F(TeamPitching, ProbableStarterTodayIsTheNextSlot)
{
    PLAYER* a = starter(0);
    PLAYER* b = starter(0);
    rotation({a, b});
    team->next_starter_slot = 2;
    EXPECT_EQ(team->get_probable_starter(0), b->id);
}

class TeamStaffSetup : public TeamPitching {
protected:
    void staff(int count)
    {
        for (int i = 0; i < count; ++i) {
            PLAYER* p = starter(0);
            p->internal_pitching_ratings_pitches.fastball = 60;
            p->internal_pitching_ratings_pitches.slider = 60;
            p->internal_pitching_ratings_pitches.changeup = 60;
            p->values.overall_value = int16_t(100 - i);
            p->values.relief_value = int16_t(50 + i);
            put(team, ROSTER_ACTIVE, p->id);
        }
        team->build_active_list(false);
    }
    // A fresh staff of eight, a rotation of five and one closer, where the
    // arm at place stray of the list takes the id of the one at the other
    // of the first two places (the owner).
    PLAYER* fresh_staff_with_copied_id(int32_t stray, PLAYER** owner)
    {
        TearDown();
        SetUp();
        staff(8);
        league->rotation_size = 5;
        league->strategy_closers = 1;
        PLAYER* copy = static_cast<PLAYER*>(team->player_list.get(stray));
        *owner = static_cast<PLAYER*>(team->player_list.get(1 - stray));
        copy->id = (*owner)->id;
        return copy;
    }
    int32_t roles(int16_t role)
    {
        int32_t count = 0;
        for (int32_t i = 0; i < team->player_list.count; ++i)
            count += primary_role(static_cast<PLAYER*>(team->player_list.get(i))) == role;
        return count;
    }
};

TEST_F(TeamStaffSetup, PlayoffRoundAndSpringTrainingSetTheRotation)
{
    staff(12);
    league->rotation_size = 5;
    league->league_state = LEAGUE_STATE_PLAYOFFS;
    league->playoff_round = 0;
    league->round_best_of[0] = 5;
    start_series(team, add_team());
    team->auto_set_pitching_staff();
    EXPECT_EQ(team->rotation_size, 3);
    EXPECT_NE(team->pitching_slots[2], 0);
    EXPECT_EQ(team->pitching_slots[3], 0);

    league->league_state = LEAGUE_STATE_SPRING_TRAINING;
    team->auto_set_pitching_staff();
    EXPECT_EQ(team->rotation_size, 6);
    EXPECT_EQ(team->rotation_mode, 1);
    for (int i = 0; i < 6; ++i)
        EXPECT_NE(team->pitching_slots[i], 0) << i;
    // The best overall values start.
    EXPECT_EQ(team->pitching_slots[0], 1);
}

TEST_F(TeamStaffSetup, CloserUseDecidesTheLateInningRoles)
{
    staff(12);
    league->rotation_size = 5;
    struct CASE {
        int16_t closers;
        int32_t closer, stopper, setup;
    };
    const CASE cases[] = {{2, 1, 0, 2}, {-1, 0, 1, 2}, {-2, 0, 0, 0}};
    for (const CASE& c : cases) {
        league->strategy_closers = c.closers;
        team->auto_set_pitching_staff();
        EXPECT_EQ(roles(8), c.closer) << c.closers;
        EXPECT_EQ(roles(7), c.stopper) << c.closers;
        EXPECT_EQ(roles(6), c.setup) << c.closers;
        EXPECT_EQ(roles(4) + roles(5) + roles(3) + roles(6) + roles(7) + roles(8), 7);
    }
}

// Arms of equal value go by the lower id: none grades as a starter, so the
// bullpen's first arm (the lowest id) is the closer and the rotation takes
// the next five by id.
TEST_F(TeamStaffSetup, EqualArmsGoByTheLowerId)
{
    staff(12);
    league->rotation_size = 5;
    league->strategy_closers = 2;
    int32_t first = 0;
    for (int32_t i = 0; i < team->player_list.count; ++i) {
        PLAYER* p = static_cast<PLAYER*>(team->player_list.get(i));
        p->values.overall_value = 100;
        p->values.relief_value = 50;
        first = first == 0 ? p->id : std::min(first, p->id);
    }
    team->auto_set_pitching_staff();
    for (int32_t slot = 0; slot < 5; ++slot)
        EXPECT_EQ(team->pitching_slots[slot], first + 1 + slot) << slot;
    for (int32_t i = 0; i < team->player_list.count; ++i) {
        PLAYER* p = static_cast<PLAYER*>(team->player_list.get(i));
        EXPECT_EQ(primary_role(p) == 8, p->id == first) << p->id;
        EXPECT_EQ(p->role == 13, p->id == first) << p->id;
    }
}

// With more than one reliever in the league's strategy, the bullpen's
// specialist is the left-hander left unplaced who is best against
// left-handed hitters, by the lower id on a tie. Of a staff of twelve the
// rotation takes the first five and the closer and the two setup men the
// best three in relief, so the arms at places 6 and 7 are still open.
TEST_F(TeamStaffSetup, TheLeftySpecialistIsTheBestArmAgainstLeftiesThenTheLowerId)
{
    struct CASE {
        int16_t vsl_6, vsl_7;
        int expected;  // the place of the specialist, 6 or 7
    };
    const CASE cases[] = {{130, 120, 6}, {120, 130, 7}, {130, 130, 6}, {90, 130, 7}};
    for (const CASE& c : cases) {
        TearDown();
        SetUp();
        staff(12);
        league->rotation_size = 5;
        league->strategy_closers = 1;
        league->strategy_relievers = 2;
        PLAYER* six = static_cast<PLAYER*>(team->player_list.get(6));
        PLAYER* seven = static_cast<PLAYER*>(team->player_list.get(7));
        ASSERT_LT(six->id, seven->id);
        for (PLAYER* p : {six, seven}) {
            p->throws = 2;
            p->values.pitching_value_vsr = 50;
        }
        six->values.pitching_value_vsl = c.vsl_6;
        seven->values.pitching_value_vsl = c.vsl_7;
        team->auto_set_pitching_staff();
        const PLAYER* specialist = c.expected == 6 ? six : seven;
        const PLAYER* other = c.expected == 6 ? seven : six;
        EXPECT_EQ(primary_role(specialist), 3) << c.vsl_6 << " " << c.vsl_7;
        EXPECT_NE(primary_role(other), 3) << c.vsl_6 << " " << c.vsl_7;
    }
}

// The group of each primary role, and the rotation's over any role; and a
// setup leaves every arm of the staff in a group.
TEST_F(TeamStaffSetup, EveryRoleHasItsGroupAndTheSetupPlacesEveryArm)
{
    staff(1);
    PLAYER* p = static_cast<PLAYER*>(team->player_list.get(0));
    const int32_t group_of_role[10] = {0, 0, 2, 5, 3, 4, 5, 6, 6, 0};
    for (int16_t role = 0; role < 10; ++role) {
        primary_role(p) = role;
        team->pitching_slots[0] = 0;
        EXPECT_EQ(team->get_pitching_role(p->id), group_of_role[role]) << role;
        team->pitching_slots[0] = p->id;
        EXPECT_EQ(team->get_pitching_role(p->id), 1) << role;
    }
    EXPECT_EQ(team->get_pitching_role(0), 0);
    EXPECT_EQ(team->get_pitching_role(p->id + 1000), 0);  // nobody of that id

    for (const int arms : {3, 8, 14}) {
        SCOPED_TRACE(arms);
        TearDown();
        SetUp();
        staff(arms);
        league->rotation_size = 5;
        league->strategy_closers = 1;
        league->strategy_relievers = 2;
        team->auto_set_pitching_staff();
        int32_t in_rotation = 0;
        for (int32_t i = 0; i < team->player_list.count; ++i) {
            const PLAYER* arm = static_cast<PLAYER*>(team->player_list.get(i));
            const int32_t group = team->get_pitching_role(arm->id);
            EXPECT_NE(group, 0) << arm->id;
            in_rotation += group == 1;
        }
        EXPECT_EQ(in_rotation, std::min(arms, 5));
    }
}

// The rotation goes by the overall value and the bullpen roles by relief
// (closer, setup, four middle arms, then long relief), even
// where the pitching value orders the arms the other way round, whether or
// not the computer sets the roles first.
TEST_F(TeamStaffSetup, RotationByOverallAndBullpenByReliefOverAReversedPitchingOrder)
{
    for (const bool human : {false, true}) {
        SCOPED_TRACE(human);
        TearDown();
        SetUp();
        staff(12);
        league->rotation_size = 5;
        league->strategy_closers = 2;
        league->strategy_relievers = 0;
        team->human_team = uint8_t(human);
        for (int32_t i = 0; i < team->player_list.count; ++i) {
            PLAYER* p = static_cast<PLAYER*>(team->player_list.get(i));
            p->values.pitching_value = int16_t(10 * p->id);
        }
        team->auto_set_pitching_staff();
        for (int32_t slot = 0; slot < 5; ++slot)
            EXPECT_EQ(team->pitching_slots[slot], 1 + slot) << slot;
        for (int32_t i = 0; i < team->player_list.count; ++i) {
            const PLAYER* p = static_cast<PLAYER*>(team->player_list.get(i));
            const int16_t role = p->id <= 5 ? primary_role(p) : p->id == 12 ? 8 : p->id == 11 ? 6 : p->id >= 7 ? 5 : 4;
            EXPECT_EQ(primary_role(p), role) << p->id;
        }
    }
}

TEST_F(TeamStaffSetup, PlacingAndRemovingInGroups)
{
    staff(3);
    const int32_t id = static_cast<PLAYER*>(team->player_list.get(0))->id;
    team->place_in_staff_group(4, id, 2);
    EXPECT_EQ(team->pitching_slots[10], id);
    team->place_in_staff_group(7, id, 5);
    EXPECT_EQ(team->pitching_slots[10], 0);
    EXPECT_EQ(team->pitching_slots[18], id);
    team->place_in_staff_group(1, id, 0);
    EXPECT_EQ(team->get_pitching_role(id), 1);
    team->remove_from_pitching_roles(id);
    EXPECT_EQ(team->get_pitching_role(id), 0);
    for (int32_t slot : team->pitching_slots)
        EXPECT_NE(slot, id);
}

}  // namespace

namespace {

// A listed closer who has held the job (more than two saves, at least twice
// as many as blown) counts 2 % more: enough to keep the role against a
// reliever of 1 % more relief value, and only then.
TEST_F(TeamStaffSetup, ProvenCloserKeepsTheRoleOverASlightlyBetterArm)
{
    staff(12);
    league->rotation_size = 5;
    league->strategy_closers = 0;
    league->season_year = 2020;
    PLAYER* closer = static_cast<PLAYER*>(team->player_list.get(10));
    PLAYER* rival = static_cast<PLAYER*>(team->player_list.get(11));
    closer->values.relief_value = 100;
    rival->values.relief_value = 101;
    auto* line = new BASIC_PITCHING_STATS;
    line->year = 2020;
    line->league_id = league->league_id;
    line->team_id = team->team_id;
    line->split_id = 1;
    closer->pitching_lines.add(line);
    struct CASE {
        int32_t saves, blown;
        const PLAYER* expected;
        const char* why;
    };
    const CASE cases[] = {
        {30, 5, closer, "30 saves, 5 blown"},
        {30, 15, closer, "exactly twice as many saves"},
        {30, 16, rival, "fewer than twice as many saves"},
        {2, 0, rival, "two saves are not enough"},
    };
    for (const CASE& c : cases) {
        line->s = c.saves;
        line->bs = c.blown;
        closer->role = 13;
        rival->role = 12;
        team->auto_set_pitching_staff();
        EXPECT_EQ(primary_role(c.expected), 8) << c.why;
        EXPECT_EQ(c.expected->role, 13) << c.why;
    }
}

}  // namespace

namespace {

// An arm on the list whose id belongs to another pitcher: once either of the
// two is placed in the rotation under that id, the other counts as placed
// too, so no id takes two rotation slots and the rotation still fills.
TEST_F(TeamStaffSetup, AnIdSharedByTwoArmsTakesOneRotationSlot)
{
    // The copy ranks just before or just after the arm it takes the id of.
    for (const int32_t stray : {0, 1}) {
        SCOPED_TRACE(stray);
        PLAYER* owner = nullptr;
        fresh_staff_with_copied_id(stray, &owner);
        team->auto_set_pitching_staff();
        int32_t shared = 0;
        for (int slot = 0; slot < 5; ++slot) {
            EXPECT_NE(team->pitching_slots[slot], 0) << slot;
            shared += team->pitching_slots[slot] == owner->id;
            for (int other = 0; other < slot; ++other)
                EXPECT_NE(team->pitching_slots[slot], team->pitching_slots[other]) << slot;
        }
        EXPECT_EQ(shared, 1);
    }
}

// An arm the list holds twice, at its head or further down, takes one
// rotation slot: the five best others by overall value follow him in order.
TEST_F(TeamStaffSetup, AnArmListedTwiceTakesOneRotationSlot)
{
    for (const int32_t twice : {0, 2}) {
        SCOPED_TRACE(testing::Message() << "listed twice at " << twice);
        TearDown();
        SetUp();
        staff(8);
        league->rotation_size = 5;
        std::vector<int32_t> best;
        for (int32_t i = 0; i < 5; ++i)
            best.push_back(static_cast<PLAYER*>(team->player_list.get(i))->id);
        team->player_list.add(team->player_list.get(twice));
        team->auto_set_pitching_staff();
        for (int slot = 0; slot < 5; ++slot)
            EXPECT_EQ(team->pitching_slots[slot], best[size_t(slot)]) << slot;
    }
}

// An arm on the list whose id nobody has, at the head of the list or
// further down: each slot he is given counts as empty again and goes to the
// next arm, so the rotation fills with the others, every slot an arm the
// database knows, none twice; and with too few such arms for the rotation
// the slots past them stay open.
TEST_F(TeamStaffSetup, AnArmOfAnIdNobodyHasLeavesHisSlotsToTheOthers)
{
    struct CASE {
        int32_t arms;
        int32_t stray;  // place on the list of the arm whose id nobody has
        int32_t filled;
    } cases[] = {{8, 0, 5}, {8, 3, 5}, {5, 0, 4}, {4, 2, 3}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << c.arms << " arms, stray " << c.stray);
        TearDown();
        SetUp();
        staff(c.arms);
        league->rotation_size = 5;
        static_cast<PLAYER*>(team->player_list.get(c.stray))->id = 900000;
        team->auto_set_pitching_staff();
        for (int slot = 0; slot < 5; ++slot) {
            const int32_t id = team->pitching_slots[slot];
            if (slot >= c.filled) {
                EXPECT_TRUE(id == 0 || database->get_player(id) == nullptr) << slot;
                continue;
            }
            EXPECT_NE(database->get_player(id), nullptr) << slot;
            for (int other = 0; other < slot; ++other)
                EXPECT_NE(id, team->pitching_slots[other]) << slot;
        }
    }
}

// With too few other arms for the rotation, the arm whose id nobody has is
// walked again each time his slot is given to the next arm, and ends in the
// first slot left open, where he counts as in the rotation and the bullpen
// gives him no role: wherever he stands on the list, and whether the slots
// are filled by the grades alone (an affiliate in a league that plays
// ghosts fills no slot by stamina) or by stamina after them.
TEST_F(TeamStaffSetup, AnArmOfAnIdNobodyHasEndsInTheFirstOpenSlot)
{
    for (const bool ghosts : {false, true})
        for (const int32_t stray : {0, 2}) {
            SCOPED_TRACE(testing::Message() << "stray " << stray << (ghosts ? ", ghosts" : ""));
            TearDown();
            SetUp();
            staff(5);
            league->rotation_size = 5;
            if (ghosts) {
                team->parent_team_id = add_team()->team_id;
                league->allow_ghost_players = true;
            }
            // Arms of three pitches good anywhere: each grades as a starter.
            for (int32_t i = 0; i < team->player_list.count; ++i) {
                PLAYER* p = static_cast<PLAYER*>(team->player_list.get(i));
                p->values.talent_value = int16_t(100 - i);
                p->internal_pitching_ratings_misc.velocity = 20;
                p->internal_pitching_ratings_pitches.fastball = 200;
                p->internal_pitching_ratings_pitches.slider = 200;
                p->internal_pitching_ratings_pitches.changeup = 200;
            }
            PLAYER* arm = static_cast<PLAYER*>(team->player_list.get(stray));
            arm->id = 900000;
            team->auto_set_pitching_staff();
            EXPECT_EQ(arm->rate_as_starting_pitcher(team->league_id, false), 4);
            EXPECT_EQ(team->pitching_slots[4], 900000);
            EXPECT_EQ(team->get_pitching_role(900000), 1);
            EXPECT_EQ(primary_role(arm), 0);
        }
}

// An arm out of the rotation whose id nobody has is never found in a
// bullpen group, so every walk for a setup or middle role meets him before
// the arms behind him and gives the role to him again. The last pass gives
// long relief to every arm found in no group, him too, and he keeps the
// usage of the last middle role and the closer's second role of the first
// setup walk; no arm keeps a setup or middle role.
TEST_F(TeamStaffSetup, AnArmOfAnIdNobodyHasTakesEachBullpenWalk)
{
    staff(8);
    league->rotation_size = 5;
    league->strategy_closers = 1;
    league->strategy_relievers = 2;
    PLAYER* arm = static_cast<PLAYER*>(team->player_list.get(6));
    arm->id = 900000;
    team->auto_set_pitching_staff();
    EXPECT_EQ(roles(6), 0);
    EXPECT_EQ(roles(5), 0);
    EXPECT_EQ(primary_role(arm), 4);
    EXPECT_EQ(usage_option(arm), 1);
    EXPECT_EQ(secondary_role(arm), 8);
    EXPECT_EQ(primary_role(static_cast<PLAYER*>(team->player_list.get(5))), 4);
    EXPECT_EQ(primary_role(static_cast<PLAYER*>(team->player_list.get(7))), 8);
}

// Two arms of one id and the same overall and relief values keep the order
// of their pitching values (a starter's weighed up by 1 %) through the later
// orders: the first of them becomes the closer, whichever of them the list
// names first.
TEST_F(TeamStaffSetup, ArmsSharingAnIdAndTheirValuesGoByPitchingValue)
{
    struct CASE {
        const char* what;
        int16_t copy_pitching, owner_pitching;
        bool owner_starter;
        bool copy_closes;
    };
    const CASE cases[] = {
        {"the copy pitches better", 120, 100, false, true},
        {"the owner pitches better", 100, 120, false, false},
        {"the copy by one, but the owner was a starter", 201, 200, true, false},
        {"the owner by one, neither a starter", 200, 201, false, false},
    };
    for (const CASE& c : cases) {
        for (const int32_t stray : {0, 1}) {
            SCOPED_TRACE(testing::Message() << c.what << ", stray " << stray);
            PLAYER* owner = nullptr;
            PLAYER* copy = fresh_staff_with_copied_id(stray, &owner);
            for (PLAYER* p : {copy, owner}) {
                p->values.overall_value = 10;
                p->values.relief_value = 200;
            }
            copy->values.pitching_value = c.copy_pitching;
            owner->values.pitching_value = c.owner_pitching;
            owner->role = uint8_t(c.owner_starter ? 11 : 0);
            team->auto_set_pitching_staff();
            EXPECT_EQ(copy->role, c.copy_closes ? 13 : 12);
            EXPECT_EQ(owner->role, c.copy_closes ? 12 : 13);
        }
    }
}

}  // namespace

namespace {

// A league replaying the 1985 season with the players' real statistics, on
// 10 June of it; the club is known by its historical id "SPR" too.
class TeamHistoricalStaff : public TeamStaffSetup {
protected:
    void SetUp() override
    {
        TeamStaffSetup::SetUp();
        league->historical_league = 1;
        league->historical_totals_switch = 1;
        league->season_year = 1985;
        league->rotation_size = 5;
        database->world->current_date.set_date(6, 1985, 10);
        team->historical_id.set("SPR");
    }

    // His real regular-season line of the year for the club.
    static BASIC_PITCHING_STATS* real_line(PLAYER* p, int16_t year, const TEAM* club, int16_t innings)
    {
        auto* line = new BASIC_PITCHING_STATS;
        line->year = year;
        line->team_id = club->team_id;
        line->league_id = club->league_id;
        line->level_id = 1;
        line->split_id = 1;
        line->ip = innings;
        p->real_pitching_lines.add(line);
        return line;
    }

    PLAYER* arm(int32_t i) const { return static_cast<PLAYER*>(team->player_list.get(i)); }

    // Arms of three pitches good anywhere: each grades as a starter.
    void make_starters(int32_t count) const
    {
        for (int32_t i = 0; i < count; ++i) {
            PLAYER* p = arm(i);
            p->internal_pitching_ratings_misc.velocity = 20;
            p->internal_pitching_ratings_pitches.fastball = 200;
            p->internal_pitching_ratings_pitches.slider = 200;
            p->internal_pitching_ratings_pitches.changeup = 200;
        }
    }
};

// A reliever's real season for the club weighs his pitching and relief
// values by the games he finished and twice his saves (0.8 % each): arm 6
// (relief 56) with 10 finished and 5 saved counts 65 and closes before arm
// 11 (61). Only the line of the season replayed (the next one in the
// offseason), for this club, with innings or outs in it, and only where the
// league is historical and replays the real statistics.
TEST_F(TeamHistoricalStaff, ARelieversFinishesAndSavesOfTheRealSeasonWeighHim)
{
    struct CASE {
        const char* what;
        int16_t year;
        bool other_club, by_historical_id;
        int16_t innings;
        uint8_t thirds, finished, saves;
        int32_t state;
        uint8_t historical, statistics;
        int32_t closer;
    };
    const CASE cases[] = {
        {"10 finished, 5 saved", 1985, false, false, 50, 0, 10, 5, LEAGUE_STATE_REGULAR_SEASON, 1, 1, 6},
        {"5 finished, 2 saved: 60", 1985, false, false, 50, 0, 5, 2, LEAGUE_STATE_REGULAR_SEASON, 1, 1, 11},
        {"no innings and no outs", 1985, false, false, 0, 0, 10, 5, LEAGUE_STATE_REGULAR_SEASON, 1, 1, 11},
        {"two outs", 1985, false, false, 0, 2, 10, 5, LEAGUE_STATE_REGULAR_SEASON, 1, 1, 6},
        {"another club's line", 1985, true, false, 50, 0, 10, 5, LEAGUE_STATE_REGULAR_SEASON, 1, 1, 11},
        {"the club by its historical id", 1985, false, true, 50, 0, 10, 5, LEAGUE_STATE_REGULAR_SEASON, 1, 1, 6},
        {"the season before", 1984, false, false, 50, 0, 10, 5, LEAGUE_STATE_REGULAR_SEASON, 1, 1, 11},
        {"the offseason reads the next season", 1986, false, false, 50, 0, 10, 5, LEAGUE_STATE_OFFSEASON, 1, 1, 6},
        {"the offseason passes this season", 1985, false, false, 50, 0, 10, 5, LEAGUE_STATE_OFFSEASON, 1, 1, 11},
        {"real statistics off", 1985, false, false, 50, 0, 10, 5, LEAGUE_STATE_REGULAR_SEASON, 1, 0, 11},
        {"no historical league", 1985, false, false, 50, 0, 10, 5, LEAGUE_STATE_REGULAR_SEASON, 0, 1, 11},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        staff(12);
        league->strategy_closers = 1;
        league->league_state = c.state;
        league->historical_league = c.historical;
        league->historical_totals_switch = c.statistics;
        ASSERT_LT(arm(6)->rate_as_starting_pitcher(team->league_id, false), 3);
        BASIC_PITCHING_STATS* line = real_line(arm(6), c.year, c.other_club ? add_team() : team, c.innings);
        line->ipf = c.thirds;
        line->gf = c.finished;
        line->s = c.saves;
        if (c.by_historical_id) {
            line->team_id = 0;
            line->historical_team_id.set("SPR");
        }
        team->auto_set_pitching_staff();
        EXPECT_EQ(primary_role(arm(c.closer)), 8);
    }
}

// A starter's real season weighs his overall value by 0.6 + 2 % of his
// starts: of six starters for five slots (overall 100 down to 95), the last
// with 30 starts counts 114 and heads the rotation, the first with 5 starts
// counts 70 and drops out of it; 20 starts or a line without innings leave
// the order as it is.
TEST_F(TeamHistoricalStaff, AStartersRealStartsWeighHisOverallValue)
{
    struct CASE {
        int32_t who;
        uint8_t starts;
        int16_t innings;
        int32_t rotation[5];
    };
    const CASE cases[] = {
        {5, 30, 180, {5, 0, 1, 2, 3}},
        {0, 5, 30, {1, 2, 3, 4, 5}},
        {0, 20, 120, {0, 1, 2, 3, 4}},
        {0, 5, 0, {0, 1, 2, 3, 4}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << "arm " << c.who << ", " << int(c.starts) << " starts");
        TearDown();
        SetUp();
        staff(8);
        make_starters(6);
        ASSERT_EQ(arm(c.who)->rate_as_starting_pitcher(team->league_id, false), 4);
        real_line(arm(c.who), 1985, team, c.innings)->gs = c.starts;
        team->auto_set_pitching_staff();
        for (int slot = 0; slot < 5; ++slot)
            EXPECT_EQ(team->pitching_slots[slot], arm(c.rotation[slot])->id) << slot;
    }
}

// A league replaying the real line-ups starts the arms who started this
// club's games from today on: the first game in the next starter's slot
// (2), each later game in the slot after, for as many games as the
// rotation has slots. Past games and other clubs' games are passed over; a
// game whose starter is not on the list, or starts in a slot already, leaves
// its slot to the best of the other starters. The rotation is then strict.
TEST_F(TeamHistoricalStaff, TheRealGamesOfTheComingDaysSetTheRotation)
{
    for (const bool replays : {true, false}) {
        SCOPED_TRACE(replays ? "real line-ups" : "no real line-ups");
        TearDown();
        SetUp();
        staff(10);
        make_starters(7);
        for (int32_t i = 0; i < 10; ++i)
            arm(i)->historical_id.set(("h" + std::to_string(i)).c_str());
        league->use_historical_lineups = uint8_t(replays);
        team->next_starter_slot = 2;
        struct GAME {
            int32_t days_ahead;
            const char *first, *first_starter, *second, *second_starter;
        };
        const GAME games[] = {
            {-1, "Springfield", "h1", "Shelbyville", "x"},  // yesterday
            {0, "Shelbyville", "x", "SPR", "h7"},           // slot 2
            {0, "Shelbyville", "h2", "Capital City", "h3"},  // not this club's
            {1, "Springfield", "nobody", "Shelbyville", "x"},  // slot 3 open
            {2, "Springfield", "h8", "Shelbyville", "x"},    // slot 4
            {3, "Shelbyville", "x", "Springfield", "h7"},    // slot 5 open: h7 starts already
            {4, "Springfield", "h9", "Shelbyville", "x"},    // slot 1
            {5, "Springfield", "h6", "Shelbyville", "x"},    // a sixth game: not read
        };
        for (const GAME& g : games) {
            auto* record = new LEAGUE_HISTORICAL_LINEUP;
            record->date = database->world->current_date;
            if (g.days_ahead < 0)
                record->date.subtract_days(-g.days_ahead);
            else
                record->date.add_days(g.days_ahead);
            record->first_club.set(g.first);
            record->first_starter.set(g.first_starter);
            record->second_club.set(g.second);
            record->second_starter.set(g.second_starter);
            league->historical_lineups.add(record);
        }
        team->auto_set_pitching_staff();
        const int32_t expected[5] = {replays ? 9 : 0, replays ? 7 : 1, replays ? 0 : 2, replays ? 8 : 3,
                                     replays ? 1 : 4};
        for (int slot = 0; slot < 5; ++slot)
            EXPECT_EQ(team->pitching_slots[slot], arm(expected[slot])->id) << slot;
        EXPECT_EQ(team->rotation_mode, replays ? 1 : 0);
    }
}

// A closer, or a stopper, who pitched more than 100 innings of the real
// season takes the middle innings as his second role.
TEST_F(TeamHistoricalStaff, ACloserOfMoreThan100RealInningsAlsoPitchesTheMiddle)
{
    struct CASE {
        int16_t closers;
        int16_t innings;
        uint8_t thirds;
        uint8_t statistics;
        int16_t role, second;
    };
    const CASE cases[] = {
        {1, 101, 0, 1, 8, 5}, {1, 100, 0, 1, 8, 0}, {1, 100, 1, 1, 8, 5},
        {-1, 101, 0, 1, 7, 5}, {1, 150, 0, 0, 8, 0},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << c.closers << " " << c.innings << "." << int(c.thirds));
        TearDown();
        SetUp();
        staff(12);
        league->strategy_closers = c.closers;
        league->historical_totals_switch = c.statistics;
        real_line(arm(11), 1985, team, c.innings)->ipf = c.thirds;
        team->auto_set_pitching_staff();
        EXPECT_EQ(primary_role(arm(11)), c.role);
        EXPECT_EQ(secondary_role(arm(11)), c.second);
    }
}

// Up to the 2012 season the four middle relievers are those who pitched in
// most real games, equal games by name, the first of them used more often;
// from 2013 on they go by relief value. Of twelve arms the rotation takes
// five, the closer and the one setup man the best two in relief (11, 10);
// the arm left over pitches long relief.
TEST_F(TeamHistoricalStaff, MiddleRelieversOfTheEarlierSeasonsAreThoseOfMostRealGames)
{
    for (const int16_t season : {1985, 2012, 2013}) {
        SCOPED_TRACE(season);
        TearDown();
        SetUp();
        staff(12);
        league->season_year = season;
        league->strategy_closers = 1;
        league->strategy_relievers = 0;
        const struct {
            int32_t arm;
            uint8_t games;
            const char* name;
        } lines[] = {{5, 70, "Young"}, {6, 40, "Zimmer"}, {7, 40, "Adams"}, {8, 30, "Baker"}, {9, 10, "Cole"}};
        for (const auto& l : lines) {
            real_line(arm(l.arm), season, team, 60)->g = l.games;
            arm(l.arm)->set_first_name(database, "Pat");
            arm(l.arm)->set_last_name(database, l.name);
        }
        team->auto_set_pitching_staff();
        const bool by_games = season <= 2012;
        EXPECT_EQ(primary_role(arm(11)), 8);
        EXPECT_EQ(primary_role(arm(10)), 6);
        const int32_t first = by_games ? 5 : 9;
        const int32_t left_over = by_games ? 9 : 5;
        EXPECT_EQ(primary_role(arm(first)), 5);
        EXPECT_EQ(usage_option(arm(first)), 2);
        EXPECT_EQ(primary_role(arm(left_over)), 4);
        for (const int32_t other : {6, 7, 8}) {
            EXPECT_EQ(primary_role(arm(other)), 5) << other;
            EXPECT_EQ(usage_option(arm(other)), 1) << other;
        }
    }
}

}  // namespace

namespace {

// A human club that prevents any moves has its staff set up by the
// computer (the rotation size of its league, 4) only while the application
// setting locked_team_override is on; the user's move override does not
// open it. Otherwise it keeps its own size (none: 5).
TEST_F(TeamStaffSetup, ALockedHumanTeamIsSetUpOnlyWithTheLockedTeamSetting)
{
    struct CASE {
        bool locked, setting, user_override;
        uint8_t size;
    };
    const CASE cases[] = {
        {true, false, false, 5}, {true, false, true, 5}, {true, true, false, 4}, {false, false, false, 4},
    };
    const bool was = locked_team_override;
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << c.locked << c.setting << c.user_override);
        TearDown();
        SetUp();
        staff(8);
        league->rotation_size = 4;
        team->human_team = 1;
        team->prevent_any_moves = uint8_t(c.locked);
        team->rotation_size = 0;
        locked_team_override = c.setting;
        if (c.user_override) {
            USER_MOVE_OVERRIDE raised;
            team->auto_set_pitching_staff();
        } else {
            team->auto_set_pitching_staff();
        }
        EXPECT_EQ(team->rotation_size, c.size);
    }
    locked_team_override = was;
}

}  // namespace
