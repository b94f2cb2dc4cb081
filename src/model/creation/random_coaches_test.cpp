/*
 * Builds coaches by the hundred in a small fixed world and checks their ranges, shares and links
 * to former players. The fixture sets the date, two leagues, one nation with two cities and a pool
 * of invented names, then each test calls the creator through one helper. Former players belong to
 * the fixture, while the world's candidate list holds plain pointers to them, so that list has to
 * be refilled before each pick that counts on a given set. The random generator is seeded before
 * each test, which makes the statistical bounds repeatable.
 */
#include "model/creation/random_coaches.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/database/database_test_support.h"
#include "model/league/league.h"
#include "model/player/person_face.h"
#include "model/player/person_name.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/world/geography.h"
#include "model/world/world.h"
#include "platform/game_random.h"

namespace {

// The ages below hang on this year: a player born in March 1985 is 45 on the test date, and an
// owner of 80 counts as born in 1950.
constexpr int16_t YEAR = 2030;

// A world on 15 June 2030 with a top league (id 1) and its farm league
// (id 2) of nation 40, two cities and a names database.
class RandomCoaches : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The same seed for each test keeps the share checks from passing in one run and failing
        // in the next.
        duva_srand(20261217);
        database = make_current_test_database("Coaches.lg");
        world = database->world;
        // The arguments run month, year, day.
        world->current_date.set_date(6, YEAR, 15);
        for (int32_t id : {1, 2}) {
            auto* made = new LEAGUE;
            made->league_id = id;
            made->league_level = static_cast<uint8_t>(id);
            // Only league 2 has a parent. Coaches are made for league 2 by default, so they come
            // from the farm league.
            made->parent_league_id = id == 2 ? 1 : 0;
            made->nation_id = 40;
            world->leagues.add(made);
        }
        auto* nation = new NATION;
        nation->id = 40;
        nation->set_language_weight(8, 1);
        // A fatal failure here stops the test body from running, but TearDown still runs.
        ASSERT_TRUE(world->add_nation(nation));
        auto* state = new STATE;
        ASSERT_TRUE(world->add_state(state, nation));
        for (int i = 0; i < 2; ++i) {
            auto* city = new CITY;
            // Gives 501 and 502, the two birthplaces the owner test accepts for an heir.
            city->id = 501 + i;
            city->population = 500;
            ASSERT_TRUE(world->add_city(nation, city, state));
        }
        // Names run First0 to First29 and Last0 to Last29. None equals "Former", "Player101" or
        // "Oldmoney", so a test can tell an invented name from an inherited one.
        for (int i = 0; i < 30; ++i) {
            DATABASE::add_first_name(database, ("First" + std::to_string(i)).c_str());
            DATABASE::add_last_name(database, ("Last" + std::to_string(i)).c_str());
        }
    }

    void TearDown() override
    {
        // The list points at players the fixture owns, so it is emptied while they still exist.
        world->coach_candidates.clear();
        delete database;
        // The global would otherwise point at the database just deleted.
        current_database = nullptr;
        // Later tests in the same program then start from a known seed, not from wherever this one
        // stopped.
        duva_srand(1);
    }

    // Wraps the raw result in a unique_ptr, since the test is his only owner. The league comes
    // last here, unlike in the creator, so that most calls can leave it at 2.
    std::unique_ptr<COACH> create(int32_t job, bool use_candidates = false, bool lesser = false,
                                  PLAYER* former = nullptr, int32_t league_id = 2)
    {
        return std::unique_ptr<COACH>(create_random_coach(database, job, league_id, use_candidates, lesser, former));
    }

    // A retired player born in 1985 at the given position.
    PLAYER* add_former_player(int32_t position)
    {
        // The vector holds pointers, so when it grows the players stay where they are and the raw
        // pointers handed out earlier remain valid.
        players.push_back(std::make_unique<PLAYER>());
        PLAYER* player = players.back().get();
        // Ids start at 101, so none can be mistaken for the 0 that marks a coach without a playing
        // past.
        player->id = static_cast<int32_t>(players.size()) + 100;
        player->position = static_cast<uint8_t>(position);
        player->retired = 1;
        player->date_of_birth.set_date(3, 1985, 10);
        player->set_first_name(database, "Former");
        player->set_last_name(database, ("Player" + std::to_string(player->id)).c_str());
        // A marker value: a coach who also shows 77 took his personality from this player.
        player->personality_leader = 77;
        player->height = 190;
        player->weight = 205;
        player->nation_id = 40;
        return player;
    }

    // Replaces the whole list and clears each player's turned_coach mark. The mark is set when he
    // is taken, and a marked player does not turn coach again, so the reset is what lets one
    // player serve in many rounds.
    void fill_candidates(const std::vector<PLAYER*>& list)
    {
        world->coach_candidates.clear();
        for (PLAYER* player : list) {
            player->turned_coach = 0;
            world->coach_candidates.add(player);
        }
    }

    DATABASE* database = nullptr;
    WORLD* world = nullptr;
    std::vector<std::unique_ptr<PLAYER>> players;
};

TEST_F(RandomCoaches, EveryJobGetsItsPositionAbilitiesAndSeeds)
{
    // 300 rounds of ten jobs make 3000 coaches, enough to reach rare combinations of job and age.
    for (int round = 0; round < 300; ++round) {
        for (int32_t job = 0; job <= 9; ++job) {
            auto coach = create(job);
            ASSERT_NE(coach, nullptr);
            // Job 6 comes out as position 7; the other given jobs keep their number. Job 0 is
            // checked apart, as its result may be anything from 1 to 8.
            const int32_t expected = job == 6 ? 7 : job;
            if (job != 0)
                EXPECT_EQ(coach->position, expected);
            else
                EXPECT_TRUE(coach->position >= 1 && coach->position <= 8);
            EXPECT_EQ(coach->weight % 5, 0);
            EXPECT_GE(coach->height, 170);
            EXPECT_LE(coach->height, 202);
            EXPECT_EQ(coach->free_agent, 1);
            EXPECT_EQ(coach->last_league_id, 2);
            EXPECT_FALSE(coach->get_last_name().is_empty());
            EXPECT_TRUE(coach->hidden_value_1 >= 1 && coach->hidden_value_1 <= 65535);
            EXPECT_TRUE(coach->hidden_value_2 >= 1 && coach->hidden_value_2 <= 65535);
            // Owners have their own values and a higher age range, so the ability checks further
            // down are skipped for them.
            if (job == COACH_ROLE_OWNER) {
                EXPECT_TRUE(coach->owner_value_1 >= 1 && coach->owner_value_1 <= 10);
                EXPECT_TRUE(coach->owner_value_2 >= 1 && coach->owner_value_2 <= 10);
                EXPECT_TRUE(coach->age >= 45 && coach->age <= 66) << coach->age;
                continue;
            }
            EXPECT_TRUE(coach->age >= 30 && coach->age <= 60) << coach->age;
            EXPECT_TRUE(coach->quick_left >= -3 && coach->quick_left <= 3);
            // Recomputed from the stored scout value, so the two fields must agree on the finished
            // coach. The bounds -3 and 3 belong to scout values 50 and 200.
            EXPECT_EQ(coach->quick_left, coach_quick_left(coach->scout_value));
            EXPECT_LE(coach->scout_major, 200);
            EXPECT_LE(coach->teach_hitting, 200);
            // Tests the resulting position, not the requested job, because job 0 can also produce
            // a trainer.
            if (coach->position == COACH_ROLE_TRAINER) {
                EXPECT_EQ(coach->scout_major, 0);
                EXPECT_EQ(coach->scout_minor, 0);
                EXPECT_TRUE(coach->scout_international >= 0 && coach->scout_international <= 20);
                EXPECT_TRUE(coach->scout_amateur >= 0 && coach->scout_amateur <= 20);
                EXPECT_EQ(coach->teach_hitting, 0);
                EXPECT_GT(coach->doctor_value, 0);
            } else {
                EXPECT_EQ(coach->heal_legs, 0);
            }
        }
    }
}

TEST_F(RandomCoaches, AScoutingDirectorRequestMakesAScoutOfFullAbility)
{
    // A former player's abilities are not scaled by age: the scout's own
    // ranges show.
    for (int i = 0; i < 200; ++i) {
        // Each pass adds a new player, since one who has already turned coach would be replaced by
        // an invented one.
        auto coach = create(COACH_ROLE_SCOUTING_DIRECTOR, false, false, add_former_player(3));
        EXPECT_EQ(coach->position, COACH_ROLE_SCOUT);
        // A halved value would be at most 100, so the lower bound of 101 shows that no scaling
        // took place.
        EXPECT_TRUE(coach->scout_major >= 101 && coach->scout_major <= 200) << coach->scout_major;
        EXPECT_TRUE(coach->scout_minor >= 101 && coach->scout_minor <= 200) << coach->scout_minor;
    }
}

TEST_F(RandomCoaches, ATrainerNeverComesFromTheCandidates)
{
    fill_candidates({add_former_player(1), add_former_player(5)});
    for (int i = 0; i < 200; ++i) {
        auto coach = create(COACH_ROLE_TRAINER, true);
        EXPECT_EQ(coach->former_player_id, 0);
        EXPECT_EQ(coach->scout_major, 0);
        EXPECT_EQ(coach->scout_minor, 0);
    }
    // Both players are still listed: the request for a candidate was ignored, not merely answered
    // with someone else.
    EXPECT_EQ(world->coach_candidates.count, 2);
}

// Only one of the six candidates is a pitcher. A blind pick would find him about once in six, so a
// hundred hits in a row show that the pick looks at the position.
TEST_F(RandomCoaches, CoachesTakenFromCandidatesPlayedTheirSpeciality)
{
    PLAYER* pitcher = add_former_player(1);
    std::vector<PLAYER*> hitters;
    for (int i = 0; i < 5; ++i)
        hitters.push_back(add_former_player(2 + i));
    std::vector<PLAYER*> everyone = hitters;
    everyone.push_back(pitcher);
    for (int i = 0; i < 100; ++i) {
        // Refilled in each pass, because the coach made in the pass before took the pitcher off
        // the list.
        fill_candidates(everyone);
        auto coach = create(COACH_ROLE_PITCHING_COACH, true);
        EXPECT_EQ(coach->former_player_id, pitcher->id);
        // Six were listed and one was taken.
        EXPECT_EQ(world->coach_candidates.count, 5);
        EXPECT_STREQ(coach->get_last_name().c_str(), pitcher->get_last_name().c_str());
        EXPECT_EQ(coach->personality_leader, 77);
        EXPECT_EQ(coach->age, 45);  // his own birth date stays
        EXPECT_EQ(pitcher->turned_coach, 1);

        // The pitcher stands first, so simply taking the head of the list would fail here.
        fill_candidates({pitcher, hitters[0]});
        auto hitting = create(COACH_ROLE_HITTING_COACH, true);
        EXPECT_EQ(hitting->former_player_id, hitters[0]->id);
    }
    // Without any pitcher the last pick is taken all the same.
    fill_candidates(hitters);
    // The five hitters are all that is left to choose from; one is used, which leaves four.
    auto coach = create(COACH_ROLE_PITCHING_COACH, true);
    EXPECT_NE(coach->former_player_id, 0);
    EXPECT_EQ(world->coach_candidates.count, 4);
    // An empty list falls back to a fictional coach.
    world->coach_candidates.clear();
    auto fictional = create(COACH_ROLE_PITCHING_COACH, true);
    EXPECT_EQ(fictional->former_player_id, 0);
    EXPECT_FALSE(fictional->get_last_name().is_empty());
}

TEST_F(RandomCoaches, AYoungFictionalManagerKnowsHalfAsMuchSevenTimesInEight)
{
    int samples = 0;
    int halved = 0;
    for (int i = 0; i < 6000; ++i) {
        auto coach = create(COACH_ROLE_MANAGER);
        // Only one age is sampled, so that the share of halved coaches is not mixed with that of
        // other ages.
        if (coach->age != 35)
            continue;
        ++samples;
        // Unscaled each value is 101..200; halved 51..100.
        const bool half = coach->teach_hitting <= 100;
        // One decision covers all the abilities: a coach is halved in each of the three values or
        // in none.
        EXPECT_EQ(half, coach->teach_pitching <= 100);
        EXPECT_EQ(half, coach->handle_veterans <= 100);
        halved += half ? 1 : 0;
    }
    // Stops the test before the division if too few coaches were 35, as a share of a handful would
    // mean nothing.
    ASSERT_GT(samples, 100);
    const double share = static_cast<double>(halved) / samples;
    // The expected share is 7/8 = 0.875; the bounds leave room for chance in a sample that may be
    // little over a hundred.
    EXPECT_GT(share, 0.78);
    EXPECT_LT(share, 0.95);
}

TEST_F(RandomCoaches, QuickLeftFollowsTheScoutValue)
{
    // Worked through: 175 gives 25 / 25 + 1 = 2, and 50 gives -100 / 25 + 1 = -3. At 49 the
    // formula no longer applies and the result is 0.
    const struct { int32_t value, expected; } cases[] = {
        {200, 3}, {175, 2}, {150, 1}, {100, -1}, {50, -3}, {49, 0}, {0, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(coach_quick_left(c.value), c.expected) << c.value;
}

TEST_F(RandomCoaches, AFormerPlayerTakesTheFirstDeletedCoachSlot)
{
    for (int i = 0; i < 3; ++i)
        database->set_coach(new COACH);
    // Index 1 is the second of three coaches. Ids run one ahead of the index, so the freed slot
    // gives the new coach id 2.
    static_cast<COACH*>(database->coaches.get(1))->deleted = 1;
    PLAYER* player = add_former_player(1);
    player->face = new PERSON_FACE(player->id, PERSON_TYPE_PLAYER);
    player->face->hair_color = 3;
    auto coach = create(COACH_ROLE_MANAGER, false, false, player);
    EXPECT_EQ(coach->id, 2);
    EXPECT_EQ(coach->former_player_id, player->id);
    ASSERT_NE(coach->face, nullptr);
    // The face has the coach's id, not the player's, while the hair colour 3 set above came
    // across.
    EXPECT_EQ(coach->face->person_id, 2);
    EXPECT_EQ(coach->face->hair_color, 3);
    EXPECT_EQ(coach->experience, 0);
    EXPECT_EQ(player->turned_coach, 1);

    // He cannot turn coach twice: the second coach is made up rather than
    // left without a name.
    auto again = create(COACH_ROLE_MANAGER, false, false, player);
    EXPECT_EQ(again->former_player_id, 0);
    EXPECT_FALSE(again->get_last_name().is_empty());
    // No name in the pool matches "Player101", so equal names could only mean he was used again.
    EXPECT_STRNE(again->get_last_name().c_str(), player->get_last_name().c_str());
    EXPECT_GT(again->age, 0);
}

TEST_F(RandomCoaches, AnOwnersSuccessorIsBornAGenerationLater)
{
    COACH old;
    old.set_first_name(database, "Henry");
    old.set_last_name(database, "Oldmoney");
    // Age is set directly and no birth date is given, so the test derives the birth year 1950 from
    // it.
    old.age = 80;
    old.nation_id = 40;
    old.ethnicity = 3;
    int juniors = 0;
    const int runs = 400;
    for (int i = 0; i < runs; ++i) {
        std::unique_ptr<COACH> heir(create_owner_successor(database, &old));
        ASSERT_NE(heir, nullptr);
        // An heir born in 1975 gives 1975 - 1950 = 25.
        const int32_t gap = heir->date_of_birth.year - (YEAR - 80);
        EXPECT_TRUE(gap >= 21 && gap <= 35) << gap;
        EXPECT_EQ(heir->position, COACH_ROLE_OWNER);
        EXPECT_EQ(heir->ethnicity, 3);
        EXPECT_TRUE(heir->city_of_birth_id == 501 || heir->city_of_birth_id == 502);
        EXPECT_TRUE(heir->hidden_value_1 >= 1 && heir->hidden_value_1 <= COACH_RANDOM_VALUE_MAX);
        // Compared as std::string, so the text counts and not the address. A namesake must also
        // share the first name; another heir keeps just the family name.
        if (std::string(heir->get_last_name().c_str()) == "Oldmoney Jr.") {
            ++juniors;
            EXPECT_STREQ(heir->get_first_name().c_str(), "Henry");
        } else {
            EXPECT_STREQ(heir->get_last_name().c_str(), "Oldmoney");
        }
    }
    // Half of 400 runs is 200, and the bounds allow 161 to 239.
    EXPECT_GT(juniors, runs * 4 / 10);
    EXPECT_LT(juniors, runs * 6 / 10);

    // A junior's heir is not named "Jr. Jr.".
    old.set_last_name(database, "Oldmoney Jr.");
    // Both outcomes now end in the same name: a namesake gets no second suffix, and another heir
    // inherits the family name as it stands.
    for (int i = 0; i < 50; ++i) {
        std::unique_ptr<COACH> heir(create_owner_successor(database, &old));
        EXPECT_STREQ(heir->get_last_name().c_str(), "Oldmoney Jr.");
    }
}

}  // namespace
