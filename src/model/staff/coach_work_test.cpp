// Coaches at work: role values and reputation, career sums, team interest
// and willingness, contract demand, scouting task lengths and the daily
// step with its task list.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/mail/mail_message.h"
#include "model/staff/human_manager.h"
#include "model/season/scheduled_game.h"
#include "model/staff/scouting_test_world.h"
#include "model/staff/team_history.h"
#include "model/world/geography.h"
#include "platform/game_random.h"

namespace {

// Builds a bare season on the heap for a list to take over; the lists delete their entries, so a
// test must not delete one it has added. Division place 3 earns no reputation, which lets the
// percentage act alone until a test overwrites the place.
TEAM_HISTORY* season(int32_t team_id, int32_t year, double pct)
{
    auto* entry = new TEAM_HISTORY(team_id);
    entry->year = year;
    entry->pct = pct;
    entry->position_in_division = 3;  // no place bonus
    return entry;
}

// Fixture with two subjects. The scout and his team come from ScoutingWorld and serve the task
// tests, while coach is a second, clubless person for the value, interest and demand tests. The
// club named other shares league 1 with the scout's team, so moves between leagues need a further
// club, which the tests make for themselves.
class CoachWork : public ScoutingWorld {
protected:
    void SetUp() override
    {
        // The base goes first because it creates major, database and world, which the following
        // lines use. The new club is then added to the database before its team_id is read for the
        // league's list.
        ScoutingWorld::SetUp();
        major->avg_rating_overall = 100;  // the main league
        other = new TEAM("Port Mesa", "PM", "Herons");
        other->league_id = 1;
        other->level = 1;
        database->add_team(other);
        place_in_league(major, other->team_id);
        coach = new COACH;
        database->set_coach(coach);
    }
    void TearDown() override
    {
        // Drops a random script that is still set when a test stops early at an ASSERT. Left in
        // place, its remaining draws would feed the next test, and the scripts are local arrays
        // that die with the test.
        set_random_script(nullptr, 0);
        ScoutingWorld::TearDown();
    }

    // A nation with two cities: the first at 1N 10E, the second moved east
    // until it lies the given miles away.
    void place_cities(int32_t miles)
    {
        // The nation, state and cities are made on the first call alone. Later calls just move the
        // far city, so a test can call this in a loop without adding a second pair of cities under
        // ids 1 and 2.
        if (!nation) {
            nation = new NATION;
            nation->id = 1;
            world->add_nation(nation);
            auto* state = new STATE;
            world->add_state(state, nation);
            near_city = new CITY;
            near_city->id = 1;
            world->add_city(nation, near_city, state);
            far_city = new CITY;
            far_city->id = 2;
            world->add_city(nation, far_city, state);
        }
        // Both cities start from the same point on each call, otherwise a shorter distance after a
        // longer one would end the walk at once with the old gap.
        near_city->latitude = far_city->latitude = 1.0;
        near_city->longitude = far_city->longitude = 10.0;
        double longitude = 10.0;
        // Each step of 0.0005 degrees is about 0.035 miles this close to the equator, so the walk
        // cannot jump over a whole mile. The longest distance used, 7000 miles, is reached near
        // 101 degrees east of the start, well inside the limit of 180 that stops an endless loop.
        while (CITY::get_distance(near_city, far_city) < miles && longitude < 180.0) {
            longitude += 0.0005;
            far_city->longitude = longitude;
        }
        // A failed ASSERT leaves this helper but not the test that called it, which then runs on
        // with the wrong distance and may report further failures.
        ASSERT_EQ(CITY::get_distance(near_city, far_city), miles);
    }

    TEAM* other = nullptr;
    COACH* coach = nullptr;
    NATION* nation = nullptr;
    CITY* near_city = nullptr;
    CITY* far_city = nullptr;
};

// ---- Role values and reputation

TEST_F(CoachWork, ManagerValueAddsTenTimesTheReputation)
{
    coach->teach_hitting = 100;
    coach->teach_pitching = 101;
    coach->teach_fielding = 102;
    coach->handle_players = 0;
    coach->compute_role_values();
    // No seasons give grade 0, so the value below is the abilities' share alone: 100 + 101 + 102 +
    // 0 = 303 over 6.
    EXPECT_EQ(coach->compute_reputation(), 0);
    EXPECT_EQ(coach->manager_value, 51);  // 303 / 6 = 50.5, not / 4

    for (int i = 0; i < 2; ++i)
        coach->team_histories.add(season(team->team_id, 2028 + i, i == 0 ? 0.9 : 0.1));
    // Two seasons give a flat 2, although .900 and .100 would score very differently. Ten times
    // that grade lifts the manager value from 51 to 71.
    EXPECT_EQ(coach->compute_reputation(), 2);  // whatever the seasons held
    coach->compute_role_values();
    EXPECT_EQ(coach->manager_value, 71);

    // The two earlier seasons must go first: the count of seasons decides how the grade is formed,
    // and five would not test the rule for three.
    coach->clear_team_histories();
    for (int i = 0; i < 3; ++i)
        coach->team_histories.add(season(team->team_id, 2027 + i, 0.45));
    EXPECT_EQ(coach->compute_reputation(), 6);  // A = 0: grade 5, R(5.5)
    // The four abilities add up to 1200, and 1200 / 6 = 200. The grade of 6 would add 60 more,
    // which carries the sum over the ceiling of 250.
    coach->teach_hitting = coach->teach_pitching = coach->teach_fielding = coach->handle_players = 300;
    coach->compute_role_values();
    EXPECT_EQ(coach->manager_value, 250);  // 200 + 60, kept at 250
}

TEST_F(CoachWork, ALowLevelSeasonDividesOnlyWhatWasSummedBeforeIt)
{
    // The club has to be in the database because a season stores just a team_id; the level 6 that
    // triggers the division is found through it.
    auto* rookie_club = new TEAM("Dry Wells", "DW", "Pups");
    rookie_club->level = 6;
    database->add_team(rookie_club);
    // Oldest first: five plain seasons, a +35 season, the rookie-level
    // season, the newest at +30. Walking from the newest: 30 / 4 = 7.5,
    // then + 35 = 42.5 over 8 seasons: A = 5.3, grade 6. Dividing the
    // whole sum would give 2.0 (grade 5), not dividing 8.1 (grade 7).
    for (int i = 0; i < 5; ++i)
        coach->team_histories.add(season(team->team_id, 2020 + i, 0.45));
    // A season scores 100 x (pct - .450): .800 gives +35, .750 gives +30 and the plain .450
    // seasons give 0. The grade is then 5 + A / 5 rounded, so A = 5.3 gives 6.06 and grade 6.
    coach->team_histories.add(season(team->team_id, 2025, 0.80));
    coach->team_histories.add(season(rookie_club->team_id, 2026, 0.45));
    coach->team_histories.add(season(team->team_id, 2027, 0.75));
    EXPECT_EQ(coach->compute_reputation(), 6);

    // A team that no longer exists divides nothing: 65 / 8 = 8.1.
    coach->get_team_history(6)->team_id = 999;
    // Index 6 is the rookie-level season, since the list runs oldest first: five plain seasons at
    // 0 to 4, the +35 season at 5. With its club unknown the earlier 30 stays whole, and 30 + 35 =
    // 65 goes over 8 seasons.
    EXPECT_EQ(coach->compute_reputation(), 7);
}

TEST_F(CoachWork, PlayoffsPlacesAndFiringMoveTheGrade)
{
    // Each case repeats one season three times, so the average A equals what that single season
    // scores. The bonuses do not pile up: a playoff winner in first place scores 20, not 20 + 10 +
    // 5, and a playoff team in first place scores 10.
    struct CASE {
        const char* name;
        uint8_t won, made, place, fired;
        // With three seasons the grade g is averaged with 6 before rounding. A fired coach has A =
        // -10, so g = 5 - 2 = 3, and (3 + 6) / 2 = 4.5 rounds up to 5.
        int32_t grade;  // three seasons: R((g + 6) / 2)
    } cases[] = {
        {"nothing", 0, 0, 3, 0, 6},           // A 0: 5
        {"top-two place", 0, 0, 2, 0, 6},     // A 5: 6 -> 6
        {"made playoffs", 0, 1, 1, 0, 7},     // A 10: 7 -> 6.5 -> 7
        {"won playoffs", 1, 1, 1, 0, 8},      // A 20: 9 -> 7.5 -> 8
        {"fired", 0, 0, 3, 1, 5},             // A -10: 3 -> R(4.5)
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        // Seasons left from the case before would raise the count above three and change both the
        // average and the way it is blended with 6.
        coach->clear_team_histories();
        for (int i = 0; i < 3; ++i) {
            TEAM_HISTORY* entry = season(team->team_id, 2027 + i, 0.45);
            entry->won_playoffs = c.won;
            entry->made_playoffs = c.made;
            entry->position_in_division = c.place;
            entry->fired = c.fired;
            coach->team_histories.add(entry);
        }
        EXPECT_EQ(coach->compute_reputation(), c.grade);
    }
}

TEST_F(CoachWork, OtherRoleValues)
{
    coach->handle_players = 10;
    coach->teach_pitching = 101;
    coach->teach_hitting = 50;
    coach->scout_amateur = 10;
    coach->scout_major = 20;
    coach->scout_minor = 31;
    coach->scout_international = 5;
    coach->heal_legs = 1;
    coach->heal_arms = 2;
    coach->heal_back = 3;
    coach->heal_other = 4;
    coach->heal_rest = 2;
    coach->compute_role_values();
    // The coach's own subject weighs three times against handling players once: 3 x 101 + 10 = 313
    // here, and 3 x 50 + 10 = 160 for the hitting coach. Both are divided by the weights' sum of
    // 4.
    EXPECT_EQ(coach->pitching_coach_value, 78);  // 313 / 4 = 78.25
    EXPECT_EQ(coach->hitting_coach_value, 40);   // 160 / 4
    // Amateur and major scouting weigh 3 each, minor 2 and international 1, together 9. That is 3
    // x 10 + 3 x 20 = 90, then 2 x 31 = 62, then 5. The healing abilities below weigh the same,
    // five of them adding up to 12.
    EXPECT_EQ(coach->scout_value, 17);           // (90 + 62 + 5) / 9 = 17.4
    EXPECT_EQ(coach->doctor_value, 2);           // 12 / 5 = 2.4
}

// ---- Career

TEST_F(CoachWork, CareerSumsAndQueries)
{
    // The seasons mix jobs and leagues so that each filter has something to leave out: league 1
    // has a bench coach year beside two manager years, and league 2 has a year without a job
    // beside a pitching coach year.
    struct SEASON {
        int32_t year, team_id, league_id;
        uint8_t job;
        int16_t g, w, l;
    } seasons[] = {
        {2020, 5, 1, STAFF_JOB_BENCH_COACH, 162, 90, 72},
        {2021, 5, 1, STAFF_JOB_MANAGER, 162, 81, 81},
        {2022, 6, 2, STAFF_JOB_NONE, 140, 70, 70},
        {2023, 5, 1, STAFF_JOB_MANAGER, 162, 100, 62},
        {2024, 7, 2, STAFF_JOB_PITCHING_COACH, 140, 60, 80},
    };
    for (const SEASON& s : seasons) {
        TEAM_HISTORY* entry = season(s.team_id, s.year, 0.5);
        entry->league_id = s.league_id;
        entry->person_role = s.job;
        entry->g = s.g;
        entry->w = s.w;
        entry->l = s.l;
        coach->team_histories.add(entry);
    }
    // League 0 stands for all leagues. The manager filter keeps 2021, 2022 and 2023: 162 + 140 +
    // 162 = 464 games, with 81 + 70 + 100 = 251 wins.
    struct SUM {
        int32_t league_id;
        bool manager_only;
        int16_t g, w, l;
    } sums[] = {
        {0, false, 766, 401, 365},
        {0, true, 464, 251, 213},  // job 0 counts as managing
        {1, false, 486, 271, 215},
        {1, true, 324, 181, 143},
        {2, true, 140, 70, 70},
        {3, false, 0, 0, 0},
    };
    for (const SUM& s : sums) {
        SCOPED_TRACE(testing::Message() << s.league_id << " " << s.manager_only);
        WIN_LOSS_RECORD record;
        // A leftover value that the sum has to clear, since a career has no games behind. Without
        // it a record left untouched would pass unnoticed.
        record.gb = 9.0;
        coach->sum_career_record(&record, s.league_id, s.manager_only);
        EXPECT_EQ(record.games, s.g);
        EXPECT_EQ(record.wins, s.w);
        EXPECT_EQ(record.losses, s.l);
        // The percentage comes from the summed wins and games, not from the seasons' own pct of
        // .500. League 3 has no games, where the result must be 0 and not a division by zero.
        EXPECT_DOUBLE_EQ(record.pct, s.g > 0 ? double(s.w) / s.g : 0.0);
        EXPECT_EQ(record.gb, 0.0);
    }
    EXPECT_TRUE(coach->has_managed_in_league(0));
    // League 2 counts as managed through the 2022 season with no job recorded, not through the
    // pitching coach year 2024. That is also why his first and last manager years there are both
    // 2022.
    EXPECT_TRUE(coach->has_managed_in_league(2));
    EXPECT_FALSE(coach->has_managed_in_league(3));
    // The bench coach year 2020 does not open the span, so it runs from 2021 to 2023. A league he
    // has not managed in answers 0 as its year.
    EXPECT_EQ(coach->get_first_manager_year(1), 2021);
    EXPECT_EQ(coach->get_last_manager_year(1), 2023);
    EXPECT_EQ(coach->get_first_manager_year(2), 2022);
    EXPECT_EQ(coach->get_last_manager_year(2), 2022);
    EXPECT_EQ(coach->get_first_manager_year(3), 0);
    // These counts ignore the job: the bench coach year is included, which makes three seasons
    // both in league 1 and with team 5.
    EXPECT_EQ(coach->count_seasons_in_league(1), 3);
    EXPECT_EQ(coach->count_seasons_with_team(5), 3);
    EXPECT_EQ(coach->count_seasons_with_team(7), 1);
}

// ---- Team interest and willingness

// No cities and no loyalty: r = R((100 + 2 x 100 + f) / 5), so a winning
// part f of 0, 50 and 100 gives 60, 70 and 80.
TEST_F(CoachWork, WinningPartFollowsTheRecordsAvailable)
{
    // With play_for_winner at 100, a winning share of .450, .500 and .550 gives f = 0, 50 and 100,
    // hence interest 60, 70 and 80. Twenty games are too few for this season to count; from 21 on
    // it is averaged with last season, as .400 and .600 make .500.
    struct CASE {
        const char* name;
        int16_t games;
        double pct;
        bool history;
        // A last percentage of 0.0 means that no record was kept. Without enough current games
        // either, f falls back to the neutral 50, and the playoff flags of that season are ignored
        // as well.
        double last_pct;
        uint8_t made, won;
        uint8_t play_for_winner;
        int32_t interest;
    } cases[] = {
        {"20 games, no last season record", 20, 0.600, true, 0.0, 0, 0, 0, 70},
        {"no record: the playoffs do not count either", 20, 0.600, true, 0.0, 1, 1, 0, 70},
        {"21 games count", 21, 0.600, true, 0.0, 0, 0, 0, 80},
        {".500 against p .1", 21, 0.500, true, 0.0, 0, 0, 100, 70},
        {".450 against p .1", 21, 0.450, true, 0.0, 0, 0, 100, 60},
        {".550 against p .1", 21, 0.550, true, 0.0, 0, 0, 100, 80},
        {"last .600 and .400 now: W .500", 21, 0.400, true, 0.600, 0, 0, 100, 70},
        {"last season alone", 5, 0.0, true, 0.500, 0, 0, 100, 70},
        {"made the playoffs adds 50", 21, 0.450, true, 0.450, 1, 0, 100, 70},
        {"won them: 100", 21, 0.300, true, 0.300, 1, 1, 100, 80},
        {"no history: the standing stands for last season", 10, 0.550, false, 0.0, 0, 0, 100, 80},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        other->history.remove_all();  // the list deletes its seasons
        other->standing.g = c.games;
        other->standing.pct = c.pct;
        // An empty history is a different case from a season with pct 0.0. With the list empty,
        // ten games at .550 are taken as last season's record and give f = 100, although ten games
        // would not count as the current one.
        if (c.history) {
            TEAM_HISTORY* last = season(other->team_id, 2029, c.last_pct);
            last->made_playoffs = c.made;
            last->won_playoffs = c.won;
            other->history.add(last);
        }
        coach->personality_play_for_winner = c.play_for_winner;
        EXPECT_EQ(coach->get_team_interest(other->team_id), c.interest);
    }
}

TEST_F(CoachWork, DistanceFromHomeAndTheLeaguesStrength)
{
    other->standing.g = 0;
    coach->personality_trait_a = 200;  // he minds the distance fully
    // The distance is free up to 250 miles, costs 95 at 260 and then eases off: 40 at 3000,
    // nothing at 5000. For 3000 miles, (60 + 200 + 50) / 5 = 62. A negative D at 7000 cannot lift
    // m above 100.
    struct CASE {
        int32_t miles;
        int32_t interest;  // f 50: R((m + 200 + 50) / 5)
    } cases[] = {
        {250, 70},   // D 0: m 100
        {260, 51},   // D 95: m = 100 - 95 = 5
        {3000, 62},  // D 40: m 60
        {5000, 70},  // D 0
        {7000, 70},  // D -40: m kept at 100
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.miles);
        // The cities have to be placed before their ids are read below, because the first call is
        // what creates them.
        place_cities(c.miles);
        other->nation_id = 1;
        other->city_id = near_city->id;
        coach->nation_id = 1;
        coach->city_of_birth_id = far_city->id;
        EXPECT_EQ(coach->get_team_interest(other->team_id), c.interest);
    }
    coach->city_of_birth_id = 99;  // a birth city nobody knows: D 0
    EXPECT_EQ(coach->get_team_interest(other->team_id), 70);

    coach->city_of_birth_id = 0;
    // An average rating of 0 cannot be divided by, so the strength part drops from 100 to a
    // neutral 50: (100 + 2 x 50 + 50) / 5 = 50.
    major->avg_rating_overall = 0;  // no strength to compare: u 50
    EXPECT_EQ(coach->get_team_interest(other->team_id), 50);
    major->avg_rating_overall = 100;
    // The rating was put back first, so this 50 comes from the missing league alone. The loyalty
    // of 200 shows that the personality no longer plays a part. A team that does not exist gives 0
    // instead.
    other->league_id = 77;  // no league: 50 whatever else
    coach->personality_loyalty = 200;
    EXPECT_EQ(coach->get_team_interest(other->team_id), 50);
    EXPECT_EQ(coach->get_team_interest(4242), 0);
}

TEST_F(CoachWork, FormerEmployerAndLevel)
{
    auto* minor_club = new TEAM("Low Plains", "LP", "Hares");
    minor_club->league_id = 1;
    minor_club->level = 2;
    database->add_team(minor_club);
    place_in_league(major, minor_club->team_id);
    const int32_t major_club = other->team_id;
    // Starting from the plain 70, a former organisation or a step down after ten seasons divides
    // by three: 70 / 3 = 23. A free agent has no current club, so his level is read from the last
    // one. The move up to the majors still gives 100 when the major club is also his last
    // organisation.
    struct CASE {
        const char* name;
        uint8_t free_agent;
        int32_t team_id, last_team_id, last_organization_id;
        // Ten seasons is the border for minding a step down: with 9 the interest stays at 70, with
        // 10 it falls to 23.
        uint8_t experience;
        int32_t asked;
        int32_t interest;
    } cases[] = {
        {"plain", 0, 0, 0, 0, 0, major_club, 70},
        {"free agent asked by his last club", 1, 0, major_club, 0, 0, major_club, 0},
        {"his last organisation", 0, 0, 0, major_club, 0, major_club, 23},
        {"major to minor, experienced", 0, major_club, 0, 0, 10, minor_club->team_id, 23},
        {"major to minor, 9 seasons", 0, major_club, 0, 0, 9, minor_club->team_id, 70},
        {"minor to major", 0, minor_club->team_id, 0, major_club, 0, major_club, 100},
        {"free agent from the minors", 1, 0, minor_club->team_id, 0, 12, major_club, 100},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        coach->free_agent = c.free_agent;
        coach->team_id = c.team_id;
        coach->last_team_id = c.last_team_id;
        coach->last_organization_id = c.last_organization_id;
        coach->experience = c.experience;
        EXPECT_EQ(coach->get_team_interest(c.asked), c.interest);
    }
}

TEST_F(CoachWork, Willingness)
{
    const int32_t t = other->team_id;
    // The rules are tried in order. A free agent refuses his last club before his few seasons are
    // looked at, since experience 0 would otherwise make him willing. Up to three seasons he then
    // agrees even at interest 23 with unfavourable hidden values; from the fourth on, interest
    // decides.
    struct CASE {
        const char* name;
        uint8_t free_agent;
        int32_t last_team_id, last_organization_id;
        uint8_t experience;
        // Subtracting t in the table cancels the team id in the mix, so the remainders 22 and 23
        // fall on either side of interest 23 whatever id the club was given.
        int32_t hidden_1, hidden_2;
        bool willing;
    } cases[] = {
        {"free agent and his last club", 1, t, 0, 0, 0, 0, false},
        {"three seasons talk to anyone", 0, 0, t, 3, 99, 99, true},
        {"interest 70", 0, 0, 0, 4, 99, 99, true},
        // Interest 23: willing when (t + hidden 1) mod 100 is below 23.
        {"interest 23, mix 22", 0, 0, t, 4, 22 - t, 0, true},
        {"interest 23, mix 23", 0, 0, t, 4, 23 - t, 0, false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        coach->free_agent = c.free_agent;
        coach->last_team_id = c.last_team_id;
        coach->last_organization_id = c.last_organization_id;
        coach->experience = c.experience;
        coach->hidden_value_1 = c.hidden_1;
        coach->hidden_value_2 = c.hidden_2;
        EXPECT_EQ(coach->is_interested_in_team(t), c.willing);
    }

    // Below 20 (his last organisation and a step down after 10 seasons:
    // 70 / 3 / 3 = 7) only when (t + hidden 2) mod 4 is 1.
    auto* minor_club = new TEAM("Low Plains", "LP", "Hares");
    minor_club->league_id = 1;
    minor_club->level = 2;
    database->add_team(minor_club);
    place_in_league(major, minor_club->team_id);
    coach->free_agent = 0;
    coach->team_id = other->team_id;
    coach->last_organization_id = minor_club->team_id;
    coach->experience = 10;
    // Stops the test if the interest is not the 7 that the low branch needs; at 20 or more the
    // loop below would test the other rule, which reads hidden value 1.
    ASSERT_EQ(coach->get_team_interest(minor_club->team_id), 7);
    // Four successive values run through each remainder of 4 once, so exactly one of them makes
    // him willing, whichever id the club has.
    for (int32_t hidden = 0; hidden < 4; ++hidden) {
        coach->hidden_value_2 = hidden;
        EXPECT_EQ(coach->is_interested_in_team(minor_club->team_id), (minor_club->team_id + hidden) % 4 == 1) << hidden;
    }
}

// ---- Contract demand

TEST_F(CoachWork, DemandPricesTheRoleAgainstTheAverageSalary)
{
    major->rules_average_coach_salary = 1000000;
    major->budget_step = 1;
    auto* low_club = new TEAM("Cold Creek", "CC", "Elk");
    low_club->league_id = 2;  // a minor league: the top league pays
    low_club->level = 3;
    database->add_team(low_club);
    // If the club's own league set the price, switched-off finances would give 0 and an average of
    // 1 would give next to nothing. The 2,000,000 expected below can come just from the major
    // league's rules.
    minor->rules_financials = 0;
    minor->rules_average_coach_salary = 1;
    struct CASE {
        const char* name;
        uint8_t position, occupation;
        uint8_t value;  // the role value that counts
        int32_t team_id;
        bool extension;
        // The cut comes before the raise. With a step of 300,000, the 1,950,000 is first cut to
        // 1,800,000 and then raised to 1,900,000; the other order would end at 1,800,000. The
        // raise goes to the next multiple strictly above, so 1,950,000 becomes 2,000,000 and
        // 3,000,000 becomes 3,200,000.
        int32_t step;
        int32_t salary;
    } cases[] = {
        // F 3.0: 3,000,000, raised a step of 200,000.
        {"manager 150, level 1", COACH_ROLE_MANAGER, STAFF_JOB_MANAGER, 150, other->team_id, false, 1, 3200000},
        // F 3.0 x 0.65 = 1.95: 1,950,000, a step of 100,000.
        {"manager 150, level 3", COACH_ROLE_MANAGER, STAFF_JOB_MANAGER, 150, low_club->team_id, false, 1, 2000000},
        {"cut to the salary step", COACH_ROLE_MANAGER, STAFF_JOB_MANAGER, 150, low_club->team_id, false, 300000,
         1900000},
        {"no salary step: no cut", COACH_ROLE_MANAGER, STAFF_JOB_MANAGER, 150, low_club->team_id, false, 0, 2000000},
        // F -0.3 kept at 0.2: 200,000, a step of 10,000.
        {"scout 20", COACH_ROLE_SCOUT, STAFF_JOB_SCOUT_1, 20, other->team_id, false, 1, 210000},
        // A bench coach's extension: (150 - 100) / 100 + 0.4 = 0.9.
        {"bench extension of a manager", COACH_ROLE_MANAGER, STAFF_JOB_BENCH_COACH, 150, other->team_id, true, 1,
         950000},
        // F 1.0: 1,000,000 is not above 1,000,000, so a step of 50,000.
        {"pitching coach 150", COACH_ROLE_PITCHING_COACH, STAFF_JOB_PITCHING_COACH, 150, other->team_id, false, 1,
         1050000},
        {"trainer 100", COACH_ROLE_TRAINER, STAFF_JOB_TRAINER, 100, other->team_id, false, 1, 1600000},
        {"no such team", COACH_ROLE_MANAGER, STAFF_JOB_MANAGER, 150, 4242, false, 1, 0},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        major->budget_step = c.step;
        coach->position = c.position;
        coach->occupation = c.occupation;
        // The value goes into all four role values, so the position in the table decides how it is
        // priced: 150 gives F 3.0 for a manager but 1.0 for a pitching coach.
        coach->manager_value = coach->pitching_coach_value = coach->doctor_value = coach->scout_value = c.value;
        COACH_DEMAND demand;
        // A stale figure that must be overwritten even when there is no such team, where the
        // demand is 0 for 0 years.
        demand.salary = 77;
        coach->compute_contract_demand(&demand, c.team_id, c.extension);
        EXPECT_EQ(demand.salary, c.salary);
        EXPECT_EQ(demand.years == 0, c.salary == 0);
    }
    // A general manager is priced by his seasons, not by a role value. Twenty seasons give F 3.0
    // and so the same 3,200,000 as a manager of 150.
    coach->position = COACH_ROLE_GENERAL_MANAGER;
    coach->experience = 20;  // F 3.0
    COACH_DEMAND demand;
    coach->compute_contract_demand(&demand, other->team_id, false);
    EXPECT_EQ(demand.salary, 3200000);

    // With the finances off in the paying league, both figures go to 0, although the same demand
    // object still holds the salary computed just before.
    major->rules_financials = 0;
    coach->compute_contract_demand(&demand, other->team_id, false);
    EXPECT_EQ(demand.salary, 0);
    EXPECT_EQ(demand.years, 0);
}

TEST_F(CoachWork, DemandYearsAndTheExtensionFloor)
{
    major->rules_average_coach_salary = 1000000;
    coach->age = 50;
    coach->position = COACH_ROLE_SCOUT;
    coach->scout_value = 20;  // F 0.2: the hidden values decide, 1 to 3 years
    const int32_t t = other->team_id;
    struct CASE {
        // A hidden value of t % 2 makes 50 + hidden + t even, and (t + 1) % 2 makes it odd, so the
        // table holds for any team id. With t = 7 and both values 1, 58 is even twice: 0 + 1 + 0 =
        // 1 year.
        int32_t hidden_1, hidden_2;
        int32_t years;
    } cases[] = {
        // (50 + hidden 1 + t) mod 2 + 1, then + (50 + hidden 2 + t) mod 2
        {t % 2, t % 2, 1},
        {(t + 1) % 2, t % 2, 2},
        {(t + 1) % 2, (t + 1) % 2, 3},
        {t % 2, (t + 1) % 2, 2},
    };
    for (const CASE& c : cases) {
        coach->hidden_value_1 = c.hidden_1;
        coach->hidden_value_2 = c.hidden_2;
        COACH_DEMAND demand;
        coach->compute_contract_demand(&demand, t, false);
        EXPECT_EQ(demand.years, c.years) << c.hidden_1 << " " << c.hidden_2;
        // Asking twice must give the same answer. The hidden values take the place of a random
        // draw, so a demand does not change each time it is computed.
        COACH_DEMAND again;
        coach->compute_contract_demand(&again, t, false);
        EXPECT_EQ(again.years, demand.years);
        EXPECT_EQ(again.salary, demand.salary);
    }

    // A manager at F 3.0: interest 70 / 20 = 3 years, one more by hidden 2.
    coach->position = COACH_ROLE_MANAGER;
    // At this price the interest sets the base length: 70 / 20 = 3.5, cut to 3. Hidden value 1 no
    // longer matters, and hidden value 2 adds a year when 50 + hidden + t is odd.
    coach->manager_value = 150;
    for (int32_t hidden = 0; hidden < 2; ++hidden) {
        coach->hidden_value_2 = hidden;
        COACH_DEMAND demand;
        coach->compute_contract_demand(&demand, t, false);
        EXPECT_EQ(demand.years, 3 + (50 + hidden + t) % 2);
    }

    coach->team_id = t;
    // His present salary is a floor for an extension alone: the computed 3,200,000 is lifted to
    // 5,000,000. Asked as a new signing, he may demand less than he earns now.
    coach->contract_salary = 5000000;
    COACH_DEMAND demand;
    coach->compute_contract_demand(&demand, t, true);
    EXPECT_EQ(demand.salary, 5000000);
    coach->compute_contract_demand(&demand, t, false);
    EXPECT_EQ(demand.salary, 3200000);
    int32_t salary = 0;
    int32_t years = 0;
    // The short form takes the club from his team_id, set above, and prices a new contract rather
    // than an extension, since the floor of 5,000,000 is not applied.
    coach->compute_contract_demand(&salary, &years);  // his own club
    EXPECT_EQ(salary, 3200000);
    EXPECT_EQ(years, demand.years);
}

TEST_F(CoachWork, BestOfferRecomputesTheValues)
{
    // The highest salary is declined and so is out for either flag. With false, the 2,000,000 is
    // skipped as not yet considered, leaving the two equal offers, where the earlier one at index
    // 3 wins. With true, the 2,000,000 at index 2 wins.
    struct OFFER {
        int32_t salary;
        uint8_t considered;
        int16_t declined;
    } offers[] = {
        {1000000, 1, 0},
        {3000000, 1, -1},  // declined
        {2000000, 0, 0},   // not considered yet
        {1500000, 1, 0},
        {1500000, 1, 0},   // as good as the one before
    };
    coach->personality_loyalty = 0;
    for (const OFFER& o : offers) {
        auto* offer = new COACH_CONTRACT;
        offer->salary = o.salary;
        offer->years = 1;
        offer->job = STAFF_JOB_MANAGER;
        offer->coach_id = coach->id;
        offer->offering_team_id = other->team_id;
        offer->considered = o.considered;
        offer->declined = o.declined;
        // If this stored value were used, the five offers would tie at it. Finding index 3 as the
        // best, with a lower value, shows that the comparison works each value out again.
        offer->offer_value = 999999999;  // stale
        coach->offer_list.add(offer);
    }
    EXPECT_EQ(coach->get_best_offer(false), coach->get_offer(3));
    EXPECT_EQ(coach->get_offer(3)->offer_value, coach->get_offer(4)->offer_value);
    EXPECT_LT(coach->get_offer(3)->offer_value, 999999999);
    EXPECT_EQ(coach->get_best_offer(true), coach->get_offer(2));
    coach->clear_offers();
    EXPECT_EQ(coach->get_best_offer(true), nullptr);
}

// ---- Scouting task lengths

TEST_F(CoachWork, TeamAndOrganisationTasks)
{
    scout->scout_value = 200;
    auto* far_club = new TEAM("Far Bay", "FB", "Seals");
    far_club->league_id = 2;
    database->add_team(far_club);
    place_cities(3000);
    team->nation_id = far_club->nation_id = 1;
    team->city_id = near_city->id;
    far_club->city_id = far_city->id;
    other->nation_id = 1;
    other->city_id = near_city->id;
    // Filled affiliate slots are what lengthens an organisation task. At scout value 100, four of
    // them give 2 x 4 + 3 + 4 = 15 days, the same sum that gives 2 + 3 + 1 = 6 for one in the
    // setters' test.
    for (int i = 0; i < 4; ++i)
        team->affiliates[i] = 100 + i;  // four affiliates
    const int32_t s = scout->id;
    struct CASE {
        const char* name;
        uint8_t value;
        int32_t type, target;
        // The ability takes off value / 40 days, and in another league also value / 50, both cut
        // to whole numbers: at 200 that is 12 - 5 + 6 - 4 = 9, plus 1 for the miles. A quick task
        // halves the 9 to 4 before adding the miles' day. Nation and opponent tasks have no
        // computed length, hence 0.
        int32_t days;
    } cases[] = {
        {"another league, 3,000 miles", 200, COACH_TASK_SCOUT_TEAM, far_club->team_id, 10},  // 12-5+6-4+1
        {"quick", 200, COACH_TASK_QUICK_SCOUT_TEAM, far_club->team_id, 5},                    // 9/2+1
        {"own league, nearby", 255, COACH_TASK_SCOUT_TEAM, other->team_id, 6},                // 12-6+0
        {"own team", 255, COACH_TASK_SCOUT_TEAM, team->team_id, 3},
        {"own team, quick", 255, COACH_TASK_QUICK_SCOUT_TEAM, team->team_id, 2},
        {"own organisation, 4 affiliates", 100, COACH_TASK_SCOUT_ORGANIZATION, team->team_id, 15},
        {"own organisation, quick", 100, COACH_TASK_QUICK_SCOUT_ORGANIZATION, team->team_id, 9},
        // (0 + 1) x (12-2+6-2) = 14, plus 0 affiliates and 1 for the miles.
        {"another organisation", 100, COACH_TASK_SCOUT_ORGANIZATION, far_club->team_id, 15},
        {"another organisation, quick", 100, COACH_TASK_QUICK_SCOUT_ORGANIZATION, far_club->team_id, 8},
        {"no such team", 100, COACH_TASK_SCOUT_TEAM, 4242, 0},
        {"quick player", 100, COACH_TASK_QUICK_SCOUT_PLAYER, 4242, 1},
        {"nation", 100, COACH_TASK_SCOUT_NATION, 1, 0},
        {"next opponent", 100, COACH_TASK_SCOUT_OPPONENT, 0, 0},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        scout->scout_value = c.value;
        EXPECT_EQ(COACH::get_scouting_task_days(s, c.type, c.target), c.days);
    }

    // An unknown city on either side counts as far: D 1.
    scout->scout_value = 255;
    other->city_id = 0;
    EXPECT_EQ(COACH::get_scouting_task_days(s, COACH_TASK_SCOUT_TEAM, other->team_id), 7);
    EXPECT_EQ(COACH::get_scouting_task_days(4242, COACH_TASK_SCOUT_TEAM, other->team_id), 0);
    // A scout without a club gets 0 days even for the quick player task, which otherwise takes 1
    // day without looking at its target.
    scout->team_id = 0;
    EXPECT_EQ(COACH::get_scouting_task_days(s, COACH_TASK_QUICK_SCOUT_PLAYER, 1), 0);
}

TEST_F(CoachWork, LeagueAndDraftClassTasks)
{
    auto* big = new LEAGUE;
    big->league_id = 30;
    big->league_state = LEAGUE_STATE_REGULAR_SEASON;
    // The length depends on how many ids the league lists, so thirty entries are enough and no
    // clubs are built for them.
    for (int i = 0; i < 30; ++i)
        place_in_league(big, 500 + i);
    world->leagues.add(big);
    auto* tiny = new LEAGUE;
    tiny->league_id = 31;
    tiny->league_state = LEAGUE_STATE_REGULAR_SEASON;
    place_in_league(tiny, 600);
    world->leagues.add(tiny);
    const int32_t s = scout->id;
    struct CASE {
        const char* name;
        uint8_t value;
        int32_t league_id;
        // Spring training counts like the regular season. Out of season the same thirty teams take
        // 15 days more, 325 instead of 310.
        uint8_t state;
        int32_t league_nation;
        int32_t type;
        // At value 100 a team costs 12 - 2 = 10 days. Thirty teams make 300 - 5 + 15 = 310, where
        // the last part is half the number of teams; quick scouting halves the total to 155, and a
        // league abroad adds 3.
        int32_t days;
    } cases[] = {
        {"30 teams in season", 100, 30, LEAGUE_STATE_REGULAR_SEASON, 0, COACH_TASK_SCOUT_LEAGUE, 310},
        {"spring training is in season", 100, 30, LEAGUE_STATE_SPRING_TRAINING, 0, COACH_TASK_SCOUT_LEAGUE, 310},
        {"out of season", 100, 30, LEAGUE_STATE_OFFSEASON, 0, COACH_TASK_SCOUT_LEAGUE, 325},
        {"quick", 100, 30, LEAGUE_STATE_REGULAR_SEASON, 0, COACH_TASK_QUICK_SCOUT_LEAGUE, 155},
        {"abroad", 100, 30, LEAGUE_STATE_REGULAR_SEASON, 9, COACH_TASK_SCOUT_LEAGUE, 313},
        {"one team, v 255: at least a day", 255, 31, LEAGUE_STATE_REGULAR_SEASON, 0, COACH_TASK_SCOUT_LEAGUE, 1},
        {"draft class", 100, 30, LEAGUE_STATE_REGULAR_SEASON, 0, COACH_TASK_SCOUT_DRAFT_CLASS, 23},
        {"draft class abroad", 255, 30, LEAGUE_STATE_REGULAR_SEASON, 9, COACH_TASK_SCOUT_DRAFT_CLASS, 18},
        {"no such league", 100, 4242, LEAGUE_STATE_REGULAR_SEASON, 0, COACH_TASK_SCOUT_DRAFT_CLASS, 0},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        scout->scout_value = c.value;
        big->league_state = tiny->league_state = c.state;
        big->nation_id = tiny->nation_id = c.league_nation;
        EXPECT_EQ(COACH::get_scouting_task_days(s, c.type, c.league_id), c.days);
    }
}

TEST_F(CoachWork, ScoutPlayerTestsInOrder)
{
    scout->last_team_id = 40;
    scout->last_organization_id = 41;
    const int32_t own = team->team_id;
    // Each of the first seven rows meets one condition and fails the rest, with 50, 99 and 9 as
    // ids that match nothing on the scout. A broken check therefore shows up in its own row, with
    // 2 days instead of 1.
    struct CASE {
        const char* name;
        int32_t team_id, last_team_id, organization_id, last_organization_id, league_id, draft_league_id;
        int32_t days;
    } cases[] = {
        {"on his team", own, 0, 99, 0, 9, 9, 1},
        {"same last team", 50, 40, 99, 0, 9, 9, 1},
        {"his organisation", 50, 0, own, 0, 9, 9, 1},
        {"in his last organisation", 50, 0, 41, 0, 9, 9, 1},
        {"last in his organisation", 50, 0, 99, own, 9, 9, 1},
        {"his league", 50, 0, 99, 0, 1, 9, 1},
        {"drafted in his league", 50, 0, 99, 0, 9, 1, 1},
        {"far from him", 50, 0, 99, 0, 9, 9, 2},
        {"no last team on either side", 50, 0, 99, 0, 9, 9, 2},
    };
    PLAYER* player = add_player(6, 0);
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        player->team_id = c.team_id;
        player->last_team_id = c.last_team_id;
        player->organization_id = c.organization_id;
        player->last_organization_id = c.last_organization_id;
        player->league_id = c.league_id;
        player->draft_league_id = c.draft_league_id;
        // The names are compared as strings because comparing the two char pointers would not
        // compare the text. This change to the scout is not undone, so the row has to stay last.
        // Two last teams of 0 must not count as the same club.
        if (std::string(c.name) == "no last team on either side")
            scout->last_team_id = 0;
        EXPECT_EQ(COACH::get_scouting_task_days(scout->id, COACH_TASK_SCOUT_PLAYER, player->id), c.days);
    }
    // Both without an organisation count as the same organisation.
    scout->organization_id = 0;
    player->organization_id = 0;
    EXPECT_EQ(COACH::get_scouting_task_days(scout->id, COACH_TASK_SCOUT_PLAYER, player->id), 1);
    EXPECT_EQ(COACH::get_scouting_task_days(scout->id, COACH_TASK_SCOUT_PLAYER, 4242), 0);
}

TEST_F(CoachWork, SettersGiveTheCoachARunningTask)
{
    const int32_t s = scout->id;
    scout->scout_value = 100;
    team->affiliates[0] = affiliate->team_id;
    COACH::set_nation_scouting_task(s, 7);
    EXPECT_EQ(scout->current_task.type, COACH_TASK_SCOUT_NATION);
    EXPECT_EQ(scout->current_task.data, 7);
    // The nation task gets its 2 days from the setter; get_scouting_task_days answers 0 for this
    // type.
    EXPECT_EQ(scout->current_task.days_left, 2);
    EXPECT_EQ(scout->current_task.busy, 1);
    COACH::set_team_scouting_task(s, team->team_id, true);
    EXPECT_EQ(scout->current_task.type, COACH_TASK_QUICK_SCOUT_TEAM);
    EXPECT_EQ(scout->current_task.days_left, 2);
    // The argument order differs between the setters: the quick flag comes last for a team but
    // second for an organisation and a league, and the draft class takes the league before the
    // coach. A bool and an id convert into each other silently, so a swap still compiles.
    COACH::set_organization_scouting_task(s, false, team->team_id);
    EXPECT_EQ(scout->current_task.type, COACH_TASK_SCOUT_ORGANIZATION);
    EXPECT_EQ(scout->current_task.days_left, 2 * 1 + 3 + 1);  // one affiliate
    COACH::set_league_scouting_task(s, true, 1);
    EXPECT_EQ(scout->current_task.type, COACH_TASK_QUICK_SCOUT_LEAGUE);
    EXPECT_EQ(scout->current_task.days_left, ((12 - 2) * 2 - 5 + 1) / 2);  // two teams
    COACH::set_draft_class_scouting_task(1, s);
    EXPECT_EQ(scout->current_task.type, COACH_TASK_SCOUT_DRAFT_CLASS);
    EXPECT_EQ(scout->current_task.data, 1);
    // The same 23 days as for the league of thirty teams at this scout value, so the number of
    // teams does not enter into a draft class.
    EXPECT_EQ(scout->current_task.days_left, 23);
    // Without a club the setter still writes the task, but with no days to run.
    scout->team_id = 0;
    COACH::set_draft_class_scouting_task(1, s);
    EXPECT_EQ(scout->current_task.days_left, 0);
    EXPECT_EQ(scout->current_task.type, COACH_TASK_SCOUT_DRAFT_CLASS);

    COACH_TASK before = coach->current_task;
    COACH::set_nation_scouting_task(4242, 7);  // nobody: nothing changes
    EXPECT_EQ(coach->current_task.type, before.type);
}

// ---- The daily step

COACH_TASK* queued(int32_t type, int32_t data, int32_t days)
{
    // The days are given by hand instead of computed. Odd counts such as 41 let a test tell
    // whether an entry kept its days or had them worked out again. The task list takes the
    // returned object.
    auto* task = new COACH_TASK;
    task->task_flag = 1;
    task->type = type;
    task->data = data;
    task->days_left = days;
    return task;
}

// Fixture for process_day and the task list, run on the scout. The tests usually queue entries and
// then copy one into current_task by hand, which gives a running task without going through the
// setters.
class CoachDay : public CoachWork {
protected:
    void SetUp() override
    {
        CoachWork::SetUp();
        // The daily step works out scout_value from these four abilities again. They must agree
        // with the value set below, or the task lengths would change after the first day. Dates
        // are given as month, year, day.
        scout->scout_major = scout->scout_minor = scout->scout_amateur = scout->scout_international = 100;
        scout->occupation = STAFF_JOB_SCOUT_1;  // no growth draws
        scout->scout_value = 100;  // as the daily step computes it
        scout->repeat_task_list = 0;
        scout->date_of_birth.set_date(1, 1970, 1);
        scout->set_first_name(database, "Abel");
        scout->set_last_name(database, "Lowry");
    }

    // The human manager of the scout's club, who reads his letters.
    HUMAN_MANAGER* add_manager()
    {
        // The manager is added to the database before his id is read, and the link is set on both
        // sides: he knows the team and the team knows him.
        auto* manager = new HUMAN_MANAGER;
        database->add_human_manager(manager);
        manager->team_id = team->team_id;
        team->human_id = manager->id;
        return manager;
    }
    int32_t letters_from_scout() const
    {
        // Letters from other senders in the shared message list are left out. The count includes
        // the letters of earlier steps, so tests that write several compare it with the count
        // before.
        int32_t n = 0;
        for (int32_t i = 0; i < database->messages.count; ++i) {
            const auto* letter = static_cast<const MAIL_MESSAGE*>(database->messages.get(i));
            n += letter->sender_type == 1 && letter->sender_id == scout->id ? 1 : 0;
        }
        return n;
    }

    // The kind, subject and days of the current task, or "idle".
    std::string state() const
    {
        // For example, "4/1/22" is a draft class task for league 1 with 22 days left. The type
        // comes first, and the days are the running task's own, not those of its list entry.
        if (!scout->current_task.busy)
            return "idle";
        return std::to_string(scout->current_task.type) + "/" + std::to_string(scout->current_task.data) + "/"
               + std::to_string(scout->current_task.days_left);
    }
    void run_days(int n)
    {
        for (int i = 0; i < n; ++i)
            scout->process_day();
    }
};

TEST_F(CoachDay, AComputerClubsCoachLosesHisListButNotHisStandingTask)
{
    team->human_team = 0;
    scout->task_list.add(queued(COACH_TASK_SCOUT_TEAM, other->team_id, 4));
    scout->task_list.add(queued(COACH_TASK_SCOUT_TEAM, team->team_id, 3));
    scout->task_list_index = 1;
    scout->current_task = *scout->get_task(1);
    scout->current_task.busy = 1;
    scout->standing_task.type = COACH_TASK_SCOUT_DRAFT_CLASS;
    scout->standing_task.data = 1;
    // The step drops the list along with the running task taken from it. With nothing running it
    // starts the standing task and counts this day as well, which is why 22 of the 23 days are
    // left.
    scout->process_day();
    EXPECT_EQ(scout->task_list.count, 0);
    EXPECT_EQ(scout->task_list_index, 0);
    EXPECT_EQ(scout->standing_task.type, COACH_TASK_SCOUT_DRAFT_CLASS);
    EXPECT_EQ(scout->standing_task.data, 1);
    EXPECT_EQ(state(), "4/1/22");  // he falls back on it: 23 days, one done

    // Losing the club also ends the task in progress, while the standing task stays stored.
    scout->team_id = 0;  // without a club nothing starts
    scout->process_day();
    EXPECT_EQ(state(), "idle");
    EXPECT_EQ(scout->standing_task.type, COACH_TASK_SCOUT_DRAFT_CLASS);
}

TEST_F(CoachDay, ARepeatedListStartsAgainWithFreshDays)
{
    scout->repeat_task_list = 1;
    // Stale day counts that the list's restart computes anew.
    scout->task_list.add(queued(COACH_TASK_SCOUT_TEAM, other->team_id, 40));
    scout->task_list.add(queued(COACH_TASK_SCOUT_TEAM, team->team_id, 41));
    scout->task_list.add(queued(COACH_TASK_SCOUT_DRAFT_CLASS, 1, 42));
    scout->current_task = *scout->get_task(0);
    scout->current_task.busy = 1;
    std::vector<std::string> seen;
    for (int i = 0; i < 3; ++i) {
        // Calling this directly skips the daily countdown, so the recorded days are exactly those
        // each task starts with. The third call passes the end of the list and goes back to the
        // first entry.
        scout->start_next_task();
        seen.push_back(state());
    }
    const std::string other_team = std::to_string(other->team_id);
    const std::string own_team = std::to_string(team->team_id);
    // B and C keep the days they were queued with; the restart recomputes
    // every entry: A 12 - 2 + 0 (own league, no cities) + 1.
    EXPECT_EQ(seen, (std::vector<std::string>{"1/" + own_team + "/41", "4/1/42", "1/" + other_team + "/11"}));
    EXPECT_EQ(scout->task_list_index, 0);
    EXPECT_EQ(scout->get_task(1)->days_left, 3);
    EXPECT_EQ(scout->get_task(2)->days_left, 23);
}

TEST_F(CoachDay, FinishedEntriesLeaveTheListAndTheNextOneRuns)
{
    scout->task_list.add(queued(COACH_TASK_SCOUT_TEAM, other->team_id, 2));
    scout->task_list.add(queued(COACH_TASK_SCOUT_NATION, 3, 0));  // 0 days: starts with 1
    scout->task_list.add(queued(COACH_TASK_SCOUT_TEAM, team->team_id, 3));
    scout->current_task = *scout->get_task(0);
    scout->current_task.busy = 1;
    const std::string own_team = std::to_string(team->team_id);
    std::vector<std::string> seen;
    std::vector<int32_t> left;
    // The first entry runs on day 1 and ends on day 2. That same day its entry leaves the list and
    // the nation task begins, but its one day is counted on day 3. The own team task then shows 3,
    // 2 and 1 before the list is empty on day 6.
    for (int i = 0; i < 7; ++i) {
        scout->process_day();
        seen.push_back(state());
        left.push_back(scout->task_list.count);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"1/" + std::to_string(other->team_id) + "/1", "5/3/1", "1/" + own_team + "/3",
                                              "1/" + own_team + "/2", "1/" + own_team + "/1", "idle", "idle"}));
    EXPECT_EQ(left, (std::vector<int32_t>{3, 2, 1, 1, 1, 0, 0}));
}

TEST_F(CoachDay, TheSearchForTheRunningEntryStartsAtTheEnd)
{
    // The same team queued twice: running the second copy, nothing follows.
    scout->task_list.add(queued(COACH_TASK_SCOUT_TEAM, other->team_id, 4));
    scout->task_list.add(queued(COACH_TASK_SCOUT_TEAM, team->team_id, 4));
    scout->task_list.add(queued(COACH_TASK_SCOUT_TEAM, other->team_id, 4));
    scout->task_list_index = 2;
    scout->current_task = *scout->get_task(2);
    scout->current_task.busy = 1;
    // The running entry is found by its type and subject. From the end that is index 2, with
    // nothing after it; a search from the front would stop at index 0 and wrongly start the own
    // team entry. The 11 days are 12 - 2 + 1.
    scout->start_next_task();
    EXPECT_EQ(state(), "idle");
    EXPECT_EQ(scout->get_task(2)->days_left, 11);  // recomputed when found
    EXPECT_EQ(scout->get_task(0)->days_left, 4);
}

TEST_F(CoachDay, AQueuedEntryCountsDownWithTheRunningTask)
{
    scout->task_list.add(queued(COACH_TASK_SCOUT_TEAM, other->team_id, 5));
    scout->task_list.add(queued(COACH_TASK_SCOUT_TEAM, team->team_id, 5));
    scout->current_task = *scout->get_task(0);
    scout->current_task.busy = 1;
    // The running task is a copy of its list entry, so each day has to be taken off both. The
    // entry that is still waiting keeps its 5.
    run_days(2);
    EXPECT_EQ(scout->current_task.days_left, 3);
    EXPECT_EQ(scout->get_task(0)->days_left, 3);
    EXPECT_EQ(scout->get_task(1)->days_left, 5);
}

TEST_F(CoachDay, WithoutRepeatTheStandingTaskRunsAgainAndAgain)
{
    scout->standing_task.type = COACH_TASK_SCOUT_LEAGUE;
    scout->standing_task.data = 1;
    scout->standing_task.task_flag = 1;
    scout->task_list.add(queued(COACH_TASK_SCOUT_TEAM, other->team_id, 1));
    scout->current_task = *scout->get_task(0);
    scout->current_task.busy = 1;
    const int32_t league_days = COACH::get_scouting_task_days(scout->id, COACH_TASK_SCOUT_LEAGUE, 1);
    ASSERT_EQ(league_days, (12 - 2) * 2 - 5 + 1);
    // The one-day entry ends and the standing task starts in its place with its full 16 days, as a
    // task that follows another one does not lose a day at the start.
    scout->process_day();
    EXPECT_EQ(state(), "3/1/" + std::to_string(league_days));
    run_days(league_days);
    EXPECT_EQ(state(), "3/1/" + std::to_string(league_days));  // done and begun anew
    EXPECT_EQ(scout->standing_task.type, COACH_TASK_SCOUT_LEAGUE);

    // A standing Scout Player counts as none.
    scout->standing_task.type = COACH_TASK_SCOUT_PLAYER;
    scout->standing_task.data = 5;
    // The running league task has to be dropped first, so that the idle state can come just from
    // the standing task being passed over.
    scout->reset_current_task();
    scout->start_next_task();
    EXPECT_EQ(state(), "idle");
}

TEST_F(CoachDay, QueuingScoutPlayer)
{
    PLAYER* player = add_player();
    PLAYER* second = add_player();
    scout->task_list_index = 3;  // kept: the new task does not come from the list's order
    scout->add_scout_player_task(player->id);
    // The second request for the same player is ignored, so neither the list nor the running task
    // changes.
    scout->add_scout_player_task(player->id);
    ASSERT_EQ(scout->task_list.count, 1);
    EXPECT_EQ(scout->get_task(0)->task_flag, 1);
    EXPECT_EQ(scout->get_task(0)->days_left, 1);  // on his own team
    EXPECT_EQ(state(), "0/" + std::to_string(player->id) + "/1");  // idle: started at once
    EXPECT_EQ(scout->task_list_index, 3);

    // Clearing the list leaves current_task alone. The check for a duplicate must therefore look
    // at the running task too, while a different player can still be queued behind it.
    scout->clear_task_list();  // the running task alone still blocks a second
    scout->add_scout_player_task(player->id);
    EXPECT_EQ(scout->task_list.count, 0);
    scout->add_scout_player_task(second->id);
    EXPECT_EQ(scout->task_list.count, 1);
    EXPECT_EQ(scout->current_task.data, player->id);  // busy: the new one waits

    scout->add_scout_own_team_task();
    ASSERT_EQ(scout->task_list.count, 2);
    EXPECT_EQ(scout->get_task(1)->type, COACH_TASK_SCOUT_TEAM);
    EXPECT_EQ(scout->get_task(1)->data, team->team_id);
    EXPECT_EQ(scout->get_task(1)->days_left, 3);
}

TEST_F(CoachDay, AFinishedScoutPlayerFilesAReportAndALetter)
{
    // The club needs a human manager here: the finished task also puts the player on this
    // manager's shortlist, beside writing the letter and the report.
    HUMAN_MANAGER* manager = add_manager();
    PLAYER* player = add_player(6, other->team_id);
    scout->add_scout_player_task(player->id);
    ASSERT_EQ(scout->current_task.days_left, 1);  // his league
    scout->process_day();
    EXPECT_EQ(letters_from_scout(), 1);
    EXPECT_TRUE(manager->is_player_shortlisted(player->id));
    SCOUTING_REPORT* report = database->find_scouting_report(scout->id, player->id);
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->scout_id, scout->id);
    EXPECT_EQ(scout->task_list.count, 0);
    EXPECT_EQ(state(), "idle");

    // Again: the same report is refreshed, not a second one made.
    scout->add_scout_player_task(player->id);
    // Comparing the pointers shows that the report was updated in place, while a second letter is
    // written all the same.
    scout->process_day();
    EXPECT_EQ(database->find_scouting_report(scout->id, player->id), report);
    EXPECT_EQ(letters_from_scout(), 2);

    // A player who is gone: the task still ends, with no letter about nobody.
    scout->current_task.busy = 1;
    scout->current_task.type = COACH_TASK_SCOUT_PLAYER;
    scout->current_task.data = 4242;
    scout->current_task.days_left = 1;
    scout->process_day();
    EXPECT_EQ(letters_from_scout(), 2);
    EXPECT_EQ(state(), "idle");

    // Other kinds end without a report.
    scout->current_task.busy = 1;
    scout->current_task.type = COACH_TASK_QUICK_SCOUT_PLAYER;
    scout->current_task.data = player->id;
    scout->current_task.days_left = 1;
    scout->process_day();
    EXPECT_EQ(letters_from_scout(), 2);
}

TEST_F(CoachDay, CountdownOnlyWithScoutsAndTasksWithASubject)
{
    scout->task_list.add(queued(COACH_TASK_SCOUT_TEAM, other->team_id, 5));
    scout->current_task = *scout->get_task(0);
    scout->current_task.busy = 1;
    // With scouting switched off the days stand still in both places, the running task and its
    // list entry, and the task itself stays busy.
    world->settings.complete_scouting = 0;
    run_days(3);
    EXPECT_EQ(scout->current_task.days_left, 5);
    EXPECT_EQ(scout->get_task(0)->days_left, 5);

    world->settings.complete_scouting = 1;
    scout->clear_task_list();
    // A subject of 0 ends a team task at once. The opponent task is the exception: it carries no
    // subject, so it goes on and counts from 5 to 4 with data still 0.
    scout->current_task.data = 0;  // no subject: stops
    scout->process_day();
    EXPECT_EQ(state(), "idle");
    scout->current_task.busy = 1;
    scout->current_task.type = COACH_TASK_SCOUT_OPPONENT;
    scout->current_task.days_left = 5;
    scout->process_day();
    EXPECT_EQ(state(), "10/0/4");
}

TEST_F(CoachDay, QuickLeftFollowsTheScoutValue)
{
    // Below 50 a scout gets no quick tasks. From 50 on the number is value / 25 rounded up, plus
    // 1: 50 gives 2 + 1 = 3, 51 gives 3 + 1 = 4 and 200 gives 8 + 1 = 9.
    struct CASE {
        int16_t ability;  // all four scouting abilities: the scout value
        int16_t quick_left;
    } cases[] = {{0, 0}, {49, 0}, {50, 3}, {51, 4}, {76, 5}, {100, 5}, {125, 6}, {200, 9}};
    for (const CASE& c : cases) {
        scout->scout_major = scout->scout_minor = scout->scout_amateur = scout->scout_international = c.ability;
        // A value the step cannot produce, so that a result of 0 proves the field was written.
        // Four equal abilities make the weighted scout value equal to the ability.
        scout->quick_left = -7;
        scout->process_day();
        EXPECT_EQ(scout->scout_value, c.ability);
        EXPECT_EQ(scout->quick_left, c.quick_left) << c.ability;
    }
    EXPECT_EQ(scout->age, 60);  // born 1 January 1970, today 15 May 2030
}

TEST_F(CoachDay, AbilitiesGrowInTheJobsOrder)
{
    constexpr int32_t GAIN = 0;             // a draw of 1: at most any chance
    constexpr int32_t MISS = DUVA_RAND_MAX;  // 2000
    // The script holds raw draws, scaled to 1 to 2000. Here 6 x 32767 / 2000 is cut to 98, which
    // scales back to 5.98, is cut to 5 and gives 6 with the 1 added. In the same way 114 gives 7.
    constexpr int32_t SIX = 6 * 32767 / 2000;      // a draw of 6: gains at 6 and 10
    constexpr int32_t SEVEN = 7 * 32767 / 2000;    // a draw of 7: gains at 10 only
    struct CASE {
        const char* name;
        uint8_t occupation;
        std::vector<int32_t> draws;
        // The order is part of the rule, because each ability takes the next draw from the script.
        // Changing the order in which a job trains would hand the draws to the wrong abilities.
        std::vector<int16_t COACH::*> abilities;  // in draw order
        // The draws 6 and 7 separate the two chances. A pitching coach gains at 7 in pitching, his
        // own subject, but not in handling veterans. A manager gains at 6 but not at 7 in what he
        // teaches.
        std::vector<int> gains;
        int16_t handle_players;  // -1: untouched
    } cases[] = {
        {"manager", STAFF_JOB_MANAGER, {GAIN, MISS, SIX, SEVEN, GAIN},
         {&COACH::handle_veterans, &COACH::handle_rookies, &COACH::teach_hitting, &COACH::teach_pitching,
          &COACH::teach_fielding},
         {1, 0, 1, 0, 1}, 101},  // R((100 + 101) / 2)
        {"bench coach", STAFF_JOB_BENCH_COACH, {MISS, GAIN, MISS, MISS, MISS},
         {&COACH::handle_veterans, &COACH::handle_rookies, &COACH::teach_hitting, &COACH::teach_pitching,
          &COACH::teach_fielding},
         {0, 1, 0, 0, 0}, 101},
        {"pitching coach", STAFF_JOB_PITCHING_COACH, {SEVEN, SEVEN, SIX},
         {&COACH::teach_pitching, &COACH::handle_veterans, &COACH::handle_rookies}, {1, 0, 1}, 101},
        {"hitting coach", STAFF_JOB_HITTING_COACH, {GAIN, GAIN, GAIN},
         {&COACH::teach_hitting, &COACH::handle_veterans, &COACH::handle_rookies}, {1, 1, 1}, 101},
        {"scouting director", STAFF_JOB_SCOUTING_DIRECTOR, {GAIN, MISS, GAIN, MISS},
         {&COACH::scout_major, &COACH::scout_minor, &COACH::scout_international, &COACH::scout_amateur},
         {1, 0, 1, 0}, -1},
        {"trainer", STAFF_JOB_TRAINER, {MISS, GAIN, MISS, GAIN, MISS},
         {&COACH::heal_legs, &COACH::heal_arms, &COACH::heal_back, &COACH::heal_rest, &COACH::heal_other},
         {0, 1, 0, 1, 0}, -1},
        {"general manager", STAFF_JOB_GENERAL_MANAGER, {}, {}, {}, -1},
        {"scout", STAFF_JOB_SCOUT_5, {}, {}, {}, -1},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        coach->team_id = other->team_id;
        coach->free_agent = 0;
        coach->occupation = c.occupation;
        // The abilities go back to 100 before each job, so growth from the job before cannot count
        // as a gain here.
        for (int16_t COACH::*a : {&COACH::handle_veterans, &COACH::handle_rookies, &COACH::teach_hitting,
                                  &COACH::teach_pitching, &COACH::teach_fielding, &COACH::scout_major,
                                  &COACH::scout_minor, &COACH::scout_international, &COACH::scout_amateur,
                                  &COACH::heal_legs, &COACH::heal_arms, &COACH::heal_back, &COACH::heal_rest,
                                  &COACH::heal_other})
            coach->*a = 100;
        // An unlikely value that the average of 100 and 101 would replace. Jobs that do not train
        // the handling of veterans and rookies must leave it at 7.
        coach->handle_players = 7;
        coach->is_changed = 0;
        // One more draw than the job makes: it must still be there after.
        std::vector<int32_t> script = c.draws;
        script.push_back(12345);
        set_random_script(script.data(), int(script.size()));
        coach->process_day();
        EXPECT_EQ(duva_rand(), 12345);
        bool any = false;
        for (size_t i = 0; i < c.abilities.size(); ++i) {
            EXPECT_EQ(coach->*c.abilities[i], 100 + c.gains[i]) << i;
            any = any || c.gains[i] > 0;
        }
        EXPECT_EQ(coach->handle_players, c.handle_players < 0 ? 7 : c.handle_players);
        // The change mark follows an actual gain, not the draws: a job whose draws all missed
        // would leave it at 0.
        EXPECT_EQ(coach->is_changed, any ? 1 : 0);
        // The script is released while its vector still exists, since the next pass builds a new
        // one.
        set_random_script(nullptr, 0);
    }
}

TEST_F(CoachDay, NoGrowthAt200ForFreeAgentsOrWithoutTheStaffOptions)
{
    coach->team_id = other->team_id;
    coach->occupation = STAFF_JOB_TRAINER;
    coach->heal_legs = 200;
    coach->heal_arms = coach->heal_back = coach->heal_rest = coach->heal_other = 199;
    // Four draws only: heal_legs at 200 draws nothing.
    const int32_t gains[] = {0, 0, 0, 0, 12345};
    set_random_script(gains, 5);
    coach->is_changed = 0;
    coach->process_day();
    EXPECT_EQ(duva_rand(), 12345);
    EXPECT_EQ(coach->heal_legs, 200);
    EXPECT_EQ(coach->heal_arms, 200);
    EXPECT_EQ(coach->heal_other, 200);
    EXPECT_EQ(coach->is_changed, 1);

    // The other healing abilities now stand at 200 and draw nothing, so in the cases below at most
    // one draw is made, for heal_arms.
    coach->heal_arms = 100;
    struct CASE {
        const char* name;
        uint8_t free_agent, use_coaches, use_scouts;
        bool grows;
    } cases[] = {
        {"free agent", 1, 1, 1, false},
        {"neither option", 0, 0, 0, false},
        {"coaches only", 0, 1, 0, true},
        {"scouts only", 0, 0, 1, true},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        coach->free_agent = c.free_agent;
        world->settings.complete_coaching = c.use_coaches;
        world->settings.complete_scouting = c.use_scouts;
        const int32_t script[] = {0, 12345};
        set_random_script(script, 2);
        coach->heal_arms = 100;
        coach->process_day();
        EXPECT_EQ(coach->heal_arms, c.grows ? 101 : 100);
        // The next value tells whether a draw was made. After growth the 0 is used up and 12345
        // follows; without growth the 0 itself is still there, so a blocked coach does not even
        // draw.
        EXPECT_EQ(duva_rand(), c.grows ? 12345 : 0);
        set_random_script(nullptr, 0);
    }
}

TEST_F(CoachDay, TheScoutingDirectorReportsOnTodaysSeries)
{
    add_manager();
    // Three games on successive days against one opponent make the series, the first on 15 May
    // 2030, which is today in this world. The id is read from the count after adding, so ids start
    // at 1.
    for (int day = 15; day <= 17; ++day) {
        auto* game = new SCHEDULED_GAME;
        game->league_id = 1;
        game->home_team = other->team_id;
        game->away_team = team->team_id;
        game->day = uint8_t(day);
        game->month = 5;
        game->year = 2030;
        world->scheduled_games.add(game);
        game->game_id = world->scheduled_games.count;
    }
    // The first row has each condition met, and each later row takes away one of them. A single
    // missing condition has to be enough to stop the report.
    struct CASE {
        const char* name;
        uint8_t send, mail, use_scouts, human;
        bool director;
        bool reports;
    } cases[] = {
        {"director of a human club", 1, 1, 1, 1, true, true},
        {"reports switched off", 0, 1, 1, 1, true, false},
        {"second switch off", 1, 0, 1, 1, true, false},
        {"no scouting", 1, 1, 0, 1, true, false},
        {"computer club", 1, 1, 1, 0, true, false},
        {"not the director", 1, 1, 1, 1, false, false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        const int32_t before = letters_from_scout();
        scout->send_opponent_reports = c.send;
        scout->opponent_report_mail = c.mail;
        world->settings.complete_scouting = c.use_scouts;
        team->human_team = c.human;
        team->head_scout = c.director ? scout->id : 0;
        scout->process_day();
        // This has to be an ASSERT: if the letter were absent, the cast below would take another
        // message, or none, as the scout's report.
        ASSERT_EQ(letters_from_scout(), before + (c.reports ? 1 : 0));
        if (c.reports) {
            auto* letter = static_cast<MAIL_MESSAGE*>(database->messages.get(database->messages.count - 1));
            const std::string body = letter->body_text()->c_str();
            EXPECT_NE(body.find("3-game series"), std::string::npos) << body;
            EXPECT_NE(body.find(other->get_link_text(true, false)), std::string::npos) << body;
            EXPECT_EQ(letter->notify, 0);
        }
    }
    // The next day the series goes on: no new report.
    static_cast<SCHEDULED_GAME*>(world->scheduled_games.get(0))->played = 1;
    const int32_t before = letters_from_scout();
    team->human_team = 1;
    team->head_scout = scout->id;
    scout->send_opponent_reports = scout->opponent_report_mail = 1;
    world->settings.complete_scouting = 1;
    // The switches are set back to the row that did report, so the date and the first game being
    // played are what hold the letter back.
    world->current_date.set_date(5, 2030, 16);
    scout->process_day();
    EXPECT_EQ(letters_from_scout(), before);
}

TEST_F(CoachDay, TaskTexts)
{
    // Called here for the nation it creates, which the nation task looks up under id 1; the
    // distance plays no part in the texts.
    place_cities(100);
    nation->name.set("Erewhon");
    PLAYER* player = add_player();
    const std::string name = scout->get_full_name(false).c_str();
    const std::string player_name = DATABASE::get_player_name(player->id, false);
    const std::string team_name = DATABASE::get_team_name(other->team_id, database, false);
    const std::string league = DATABASE::get_league_abbreviation(database, 1);
    // Quick and full scouting of a player read the same. The nation and opponent texts leave out
    // the days, although days_left is 4 for them too. The two spaces after "draft pool," belong to
    // the expected text.
    struct CASE {
        int32_t type, data;
        std::string text;
    } cases[] = {
        {COACH_TASK_SCOUT_PLAYER, player->id, " is busy scouting Player " + player_name + ", it'll take him 4 more day(s)."},
        {COACH_TASK_QUICK_SCOUT_PLAYER, player->id, " is busy scouting Player " + player_name + ", it'll take him 4 more day(s)."},
        {COACH_TASK_SCOUT_TEAM, other->team_id, " is busy scouting the " + team_name + ", it'll take him 4 more day(s)."},
        {COACH_TASK_QUICK_SCOUT_ORGANIZATION, other->team_id,
         " is busy scouting the " + team_name + " organization, it'll take him 4 more day(s)."},
        {COACH_TASK_SCOUT_LEAGUE, 1, " is busy scouting the " + league + ", it'll take him 4 more day(s)."},
        {COACH_TASK_SCOUT_DRAFT_CLASS, 1, " is busy scouting the " + league + " draft pool,  it'll take him 4 more day(s)."},
        {COACH_TASK_SCOUT_NATION, 1, " is busy scouting Erewhon."},
        {COACH_TASK_SCOUT_OPPONENT, 0, " is busy scouting next opponent."},
    };
    for (const CASE& c : cases) {
        scout->current_task.busy = 1;
        scout->current_task.type = c.type;
        scout->current_task.data = c.data;
        scout->current_task.days_left = 4;
        EXPECT_EQ(std::string(scout->get_task_text().c_str()), name + c.text);
    }
    scout->current_task.busy = 0;
    // An idle scout gives a single space rather than an empty string or his name.
    EXPECT_EQ(std::string(scout->get_task_text().c_str()), " ");
}

}  // namespace
