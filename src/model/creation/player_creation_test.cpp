/*
 * Creates players in bulk in a small in-memory world and checks ranges, shares and exact values on
 * the results. The fixture seeds the random generator and builds the world, create() wraps the
 * production call, and the checks then read both the player and last_creation_context(), which
 * describes only the latest creation and so must be read before the next one. The generator, the
 * current database and the creation database are globals that TearDown puts back. Later tests call
 * roll_service_time and raise_talents_to_current directly on hand-filled players, where exact
 * results can be stated.
 */
#include "model/creation/player_creation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "model/creation/creation_context.h"
#include "model/database/database_test_support.h"
#include "model/league/league.h"
#include "model/player/person_name.h"
#include "model/player/player.h"
#include "model/contracts/player_contract.h"
#include "model/player/stat_records.h"
#include "model/staff/scouting_report.h"
#include "model/team/team.h"
#include "platform/data_device.h"
#include "model/world/geography.h"
#include "model/world/world.h"
#include "platform/game_random.h"

namespace {

constexpr int16_t YEAR = 2030;

// A world on 15 June 2030 with one top league (id 1) of nation 40, a
// nation of two cities and a names database of 30 first and last names
// and twelve nicknames.
class PlayerCreation : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Many tests below compare random shares with fixed limits; the fixed seed keeps their
        // samples the same from run to run.
        duva_srand(20261217);
        database = make_current_test_database("Creation.lg");
        world = database->world;
        world->current_date.set_date(6, YEAR, 15);
        league = add_league(1, 1);
        nation = new NATION;
        nation->id = 40;
        nation->baseball_quality = 3;
        nation->set_language_weight(8, 1);
        // The order matters: the nation is in the world before its state, and the state before the
        // cities that name it. A failed assertion in SetUp also keeps the test body from running.
        ASSERT_TRUE(world->add_nation(nation));
        auto* state = new STATE;
        ASSERT_TRUE(world->add_state(state, nation));
        for (int i = 0; i < 2; ++i) {
            auto* city = new CITY;
            city->id = 501 + i;
            // Cities are drawn by population, so city 501 should be the birthplace about nine
            // times in ten and 502 once in ten.
            city->population = i == 0 ? 900 : 100;
            ASSERT_TRUE(world->add_city(nation, city, state));
        }
        for (int i = 0; i < 30; ++i) {
            DATABASE::add_first_name(database, ("First" + std::to_string(i)).c_str());
            DATABASE::add_last_name(database, ("Last" + std::to_string(i)).c_str());
        }
        // Twelve is above the limit of ten that a names database must pass before nicknames are
        // given.
        add_nicknames(12);
    }

    // Runs after a failed assertion as well, so it also clears globals that a test set and had no
    // chance to reset, such as creation_database.
    void TearDown() override
    {
        set_random_script(nullptr, 0);
        creation_database = nullptr;
        delete database;
        current_database = nullptr;
        duva_srand(1);
    }

    // The world's list takes the league, and tests keep only a plain pointer to it. Nation 40 is
    // the fixture's nation, which is why created players are expected to come from there.
    LEAGUE* add_league(int32_t id, int32_t level)
    {
        auto* made = new LEAGUE;
        made->league_id = id;
        made->league_level = static_cast<uint8_t>(level);
        made->nation_id = 40;
        world->leagues.add(made);
        return made;
    }

    // The names always start at Nick0, so a second call on the same database offers the same names
    // again.
    void add_nicknames(int count)
    {
        for (int i = 0; i < count; ++i)
            DATABASE::add_nick_name(database, ("Nick" + std::to_string(i)).c_str());
    }

    // The new player belongs to the caller, so the pointer is wrapped at once. The parameters
    // stand in another order than in create_random_player: quality and league come before age band
    // and stage, because the tests vary them more often.
    std::unique_ptr<PLAYER> create(int32_t code, int32_t type = CREATED_DEFAULT, int32_t quality = 0,
                                   LEAGUE* in = nullptr, int32_t band = 0, int32_t stage = 0, bool placeholder = false,
                                   bool amateur_line = false)
    {
        return std::unique_ptr<PLAYER>(create_random_player(code, database, in ? in : league, type, band, stage,
                                                            quality, placeholder, amateur_line));
    }

    DATABASE* database = nullptr;
    WORLD* world = nullptr;
    LEAGUE* league = nullptr;
    NATION* nation = nullptr;
};

// Both ends count as inside. The value comes in as a 32-bit number, so one beyond a byte is
// compared as it is and does not wrap into the range.
bool byte_in(int32_t value, int32_t low, int32_t high)
{
    return value >= low && value <= high;
}

// Every field creation writes lies in its range.
::testing::AssertionResult fields_in_range(const PLAYER& p, int32_t code, int32_t type, int32_t requested)
{
    // This refers to the latest creation, so p must be the player made last; after another
    // create() the two-way flag and quality would describe someone else.
    const CREATION_CONTEXT& context = last_creation_context();
    auto fail = [&](const char* what) {
        return ::testing::AssertionFailure() << what << " (code " << code << ", type " << type << ", quality "
                                             << requested << ")";
    };
    if (!byte_in(p.position, 1, 10))
        return fail("position");
    if (code == 0 && p.position == 10)
        return fail("a random designated hitter");
    // A two-way player may end at his other position, so the requested position and role are
    // checked only for the rest. For him it is enough to stand at pitcher or at his second
    // position.
    if (!context.two_way) {
        if (code >= 2 && code <= 10 && p.position != code)
            return fail("requested position");
        // Codes 11 to 13 must give a pitcher. The exact role is not demanded of the two amateur
        // types, because creation may change it by their grade as a starter.
        if (code >= 11 && code <= 13 && (p.position != 1 || (type != CREATED_AMATEUR && type != CREATED_INTERNATIONAL_AMATEUR && p.role != code)))
            return fail("requested role");
    } else if (p.position != 1 && p.position != context.second_position) {
        return fail("two-way position");
    }
    if (p.position == 1 && !byte_in(p.role, 11, 13))
        return fail("pitcher's role");
    // Request 0 rolls a tier and request 7 may be turned into another one, so only requests 1 to 6
    // must come back unchanged.
    if (!byte_in(context.quality, 0, 7) || (requested != 0 && requested != 7 && context.quality != requested))
        return fail("quality");
    // Positions 1 to 3 are pitcher, catcher and first base, where a speed specialist may not
    // stand. A request for one at catcher or first base has to come out as QUALITY_GOOD, as the
    // next check demands.
    if (context.quality == QUALITY_SPEED_SPECIALIST && p.position < 4 && !context.two_way)
        return fail("speed specialist below second base");
    if (requested == 7 && (code == 2 || code == 3) && context.quality != QUALITY_GOOD)
        return fail("speed specialist at catcher or first base");
    if (!p.date_of_birth.is_set() || !byte_in(p.age, 14, 50))
        return fail("birth date or age");
    if (type == CREATED_INTERNATIONAL_AMATEUR && p.age < 16)
        return fail("international amateur under 16");
    if (!byte_in(p.bats, 1, 3) || !byte_in(p.throws, 1, 2))
        return fail("bats or throws");
    if (p.height <= 0 || p.weight <= 0)
        return fail("height or weight");
    if (!byte_in(p.uniform_number, 1, 99))
        return fail("uniform number");
    for (int32_t seed : {p.seed1, p.seed2, p.seed3, p.seed4, p.development_seed1, p.development_seed2})
        if (!byte_in(seed, 1, 10000000))
            return fail("seed");
    for (int32_t seed : p.seed_list)
        if (!byte_in(seed, 1, 10000000))
            return fail("seed list");
    const BATTING_RATINGS& b = p.internal_batting_ratings_overall;
    const BATTING_RATINGS& bt = p.internal_batting_ratings_talent;
    for (int32_t r : {b.contact, b.gap, b.eye, b.strikeouts, b.babip})
        if (!byte_in(r, 1, 255))
            return fail("batting rating");
    // Power has a wider scale than the other batting ratings: it may reach 400, where they end at
    // 255.
    if (!byte_in(b.power, 1, 400))
        return fail("power");
    // Talent is the ceiling of the current rating, so it may equal it but not lie below. Babip is
    // left out of this comparison.
    if (bt.contact < b.contact || bt.gap < b.gap || bt.eye < b.eye || bt.strikeouts < b.strikeouts
        || bt.power < b.power)
        return fail("a batting talent below the current rating");
    const PITCHING_RATINGS& pc = p.internal_pitching_ratings_overall;
    const PITCHING_RATINGS& pt = p.internal_pitching_ratings_talent;
    if (pt.stuff < pc.stuff || pt.control < pc.control || pt.movement < pc.movement)
        return fail("a pitching talent below the current rating");
    // The two-way flag counts here even if he ended in the field, since he still needs a full set
    // of pitching ratings and at least one pitch. A plain position player has stamina and hold at
    // exactly 1.
    if (p.position == 1 || context.two_way) {
        if (pc.stuff < 1 || pc.control < 1 || pc.movement < 1 || p.internal_pitching_ratings_misc.stamina < 1)
            return fail("pitching ratings");
        if (p.count_pitches(false) < 1)
            return fail("no pitches");
    } else if (p.internal_pitching_ratings_misc.stamina != 1 || p.internal_pitching_ratings_misc.hold != 1) {
        return fail("a position player's stamina and hold");
    }
    if (!byte_in(p.internal_running_ratings.speed, 1, 255))
        return fail("speed");
    if (!p.first_name || !p.last_name || p.first_name_id <= 0 || p.last_name_id <= 0)
        return fail("names");
    // The fixture has one nation with the cities 501 and 502, so a birthplace elsewhere, or none,
    // is an error here.
    if (p.nation_id != 40 || !byte_in(p.city_of_birth_id, 501, 502))
        return fail("birthplace");
    for (int32_t v : {p.prone_leg, p.prone_back, p.prone_arm})
        if (!byte_in(v, 1, 200))
            return fail("proneness");
    for (int32_t v : {p.personality_greed, p.personality_loyalty, p.personality_play_for_winner,
                      p.personality_work_ethic, p.personality_intelligence, p.personality_leader})
        if (!byte_in(v, 1, 200))
            return fail("personality");
    if (p.experience < 0 || !byte_in(p.options_used, 0, 3))
        return fail("experience or options");
    if (type == CREATED_AMATEUR && (p.experience != 0 || p.draft_eligible != 1))
        return fail("amateur's experience or draft eligibility");
    // These ids fit only players made in the fixture's main league; players of other leagues
    // cannot be passed to this function.
    if (p.free_agent != 1 || p.league_id != 1 || p.draft_league_id != 1)
        return fail("league and draft fields");
    // An 18-year-old gets five protected years, a 19-year-old four.
    if (p.years_protected_from_rule_5 != (p.age <= 18 ? 5 : 4))
        return fail("rule 5 protection");
    return ::testing::AssertionSuccess();
}

// Five types, 14 position codes and 8 qualities with 100 players each make 56,000 creations. The
// first bad one ends the test, and its message names the code, type and quality.
TEST_F(PlayerCreation, EveryTypePositionCodeAndQualityGivesFieldsInRange)
{
    for (int32_t type = CREATED_DEFAULT; type <= CREATED_INDEPENDENT; ++type)
        for (int32_t code = 0; code <= 13; ++code)
            for (int32_t quality = 0; quality <= 7; ++quality)
                for (int i = 0; i < 100; ++i) {
                    auto p = create(code, type, quality);
                    ASSERT_TRUE(p);
                    ASSERT_TRUE(fields_in_range(*p, code, type, quality));
                }
}

TEST_F(PlayerCreation, PitchersGetARepertoireAndRandomPositionsSpreadOverTheField)
{
    int with_more_than_fastball = 0;
    // The comparison adds 1 or 0, so more than 95 percent of 400 pitchers must have a second
    // pitch.
    for (int i = 0; i < 400; ++i)
        with_more_than_fastball += create(1)->count_pitches(false) >= 2;
    EXPECT_GT(with_more_than_fastball, 380);

    // Eleven slots let the position from 1 to 10 serve as the index directly. With 500 shares in
    // 1100, about 1,364 of 3,000 players should be pitchers; the tolerance of 0.04 allows 120
    // either way.
    int seen[11] = {};
    for (int i = 0; i < 3000; ++i)
        ++seen[create(0)->position];
    EXPECT_EQ(seen[10], 0);
    for (int position = 1; position <= 9; ++position)
        EXPECT_GT(seen[position], 60) << position;
    // Pitchers above 600 of 1100 (two-way players aside).
    EXPECT_NEAR(seen[1] / 3000.0, 500.0 / 1100, 0.04);
}

TEST_F(PlayerCreation, AgeLimitsAreSwappedAndHeld)
{
    // The limits are entered the wrong way round on purpose and must act as the range 22 to 25.
    league->created_age_minimum = 25;
    league->created_age_maximum = 22;
    // Bands 1 and 6 ask for teenagers and for players of 34 and more, both outside the range, so
    // this shows that the league's limits win over the band.
    for (int32_t band : {0, 1, 3, 6})
        for (int i = 0; i < 300; ++i) {
            auto p = create(0, CREATED_DEFAULT, 0, nullptr, band);
            ASSERT_GE(p->age, 22) << band;
            ASSERT_LE(p->age, 25) << band;
        }
    // An international amateur ignores the maximum and is at least 16.
    league->created_age_minimum = 0;
    // A maximum of 14 contradicts the lowest age of 16 for international amateurs; the type's own
    // rule has to win.
    league->created_age_maximum = 14;
    for (int i = 0; i < 300; ++i)
        ASSERT_GE(create(0, CREATED_INTERNATIONAL_AMATEUR)->age, 16);
}

TEST_F(PlayerCreation, TheTwentyNinthOfFebruaryBecomesTheTwentySeventh)
{
    int feb27 = 0, feb26 = 0;
    // About one birth year in four is a leap year, so an even spread puts roughly 24000 / 4 / 366,
    // or 16, births on a single leap-year day. Far fewer creations would make the comparison of
    // two days meaningless.
    for (int i = 0; i < 24000; ++i) {
        auto p = create(0);
        const CALENDAR_DATE& d = p->date_of_birth;
        ASSERT_FALSE(d.month == 2 && d.day == 29);
        ASSERT_LE(d.day, get_days_in_month(d.year, d.month));
        // The length of February tells a leap year without repeating the calendar rule here.
        const bool leap = get_days_in_month(d.year, 2) == 29;
        if (leap && d.month == 2) {
            feb27 += d.day == 27;
            feb26 += d.day == 26;
        }
    }
    // In a leap year the 27th takes its own share and the 29th's.
    ASSERT_GT(feb26, 10);
    // With 16 births on the 26th, the 27th needs more than 24. A double share would bring about
    // 32, a single share only about 16.
    EXPECT_GT(feb27, feb26 * 3 / 2);
}

TEST_F(PlayerCreation, LowerLevelsHaveNoExperienceAndPlaceholdersAreNameless)
{
    // A level 3 league below the main league: even the established international type must start
    // there without experience.
    LEAGUE* lower = add_league(2, 3);
    lower->parent_league_id = 1;
    for (int32_t type : {CREATED_DEFAULT, CREATED_INTERNATIONAL_ESTABLISHED})
        for (int i = 0; i < 300; ++i)
            ASSERT_EQ(create(0, type, 0, lower)->experience, 0);

    for (int i = 0; i < 50; ++i) {
        // The seventh argument asks for a placeholder, who skips the naming, birthplace,
        // personality and service-time rolls, so those fields must still be zero.
        auto p = create(0, CREATED_DEFAULT, 0, nullptr, 0, 0, true);
        EXPECT_STREQ(p->get_first_name().c_str(), "Jim");
        EXPECT_STREQ(p->get_last_name().c_str(), "Unknown");
        EXPECT_EQ(p->nation_id, 0);
        EXPECT_EQ(p->city_of_birth_id, 0);
        EXPECT_EQ(p->personality_work_ethic, 0);
        EXPECT_EQ(p->personality_leader, 0);
        EXPECT_EQ(p->mlb_service_days, 0);
        EXPECT_EQ(p->pro_service_years, 0);
        EXPECT_EQ(p->no_history, 1);
    }
    // The filler names are found again, not added for every player.
    EXPECT_EQ(database->names.count, 60 + 12 + 2);
}

TEST_F(PlayerCreation, IndependentLeaguersAreMostlyBenchOrAverage)
{
    int middling = 0;
    // With an expected share of 0.96, 6,000 rolls have a standard deviation of about 0.0025, so
    // the tolerance of 0.012 is more than four deviations wide.
    const int n = 6000;
    for (int i = 0; i < n; ++i) {
        // The player is destroyed at the end of this statement; his quality is still readable
        // because the creation context outlives him.
        create(0, CREATED_INDEPENDENT);
        const int32_t q = last_creation_context().quality;
        middling += q == QUALITY_BENCH || q == QUALITY_AVERAGE;
    }
    // 19 in 20 are re-rolled to 2 or 3; a kept roll is 2 a fifth of the time.
    EXPECT_NEAR(double(middling) / n, 0.95 + 0.05 * 0.2, 0.012);
}

TEST_F(PlayerCreation, NicknamesNeedMoreThanTenAndStarsAlwaysTryOne)
{
    for (int i = 0; i < 20; ++i)
        EXPECT_GT(create(0, CREATED_DEFAULT, QUALITY_STAR)->nick_name_id, 0);

    // Ten nicknames: none is given (the fixture has twelve; start over).
    delete database;
    // The world and league pointers led into the deleted database and are set anew. The nation
    // pointer is not, so it must not be used in the rest of this test.
    database = make_current_test_database("Creation10.lg");
    world = database->world;
    world->current_date.set_date(6, YEAR, 15);
    league = add_league(1, 1);
    add_nicknames(10);
    for (int i = 0; i < 20; ++i) {
        auto p = create(0, CREATED_DEFAULT, QUALITY_STAR);
        EXPECT_EQ(p->nick_name_id, 0);
        // An empty names database and a nation without cities: the filler
        // names and no birthplace, found once.
        EXPECT_STREQ(p->get_first_name().c_str(), "Jim");
        EXPECT_STREQ(p->get_last_name().c_str(), "Unknown");
        EXPECT_EQ(p->city_of_birth_id, 0);
    }
    // Ten nicknames plus one entry each for Jim and Unknown; twenty players must not add the
    // filler names twenty times.
    EXPECT_EQ(database->names.count, 12);
}

TEST_F(PlayerCreation, AWorldWithoutADateStillEnds)
{
    world->current_date = CALENDAR_DATE{};
    // An age range combined with an unset world date must not keep creation rolling for a fitting
    // birth date. If it did, the test would hang here and not fail with a message.
    league->created_age_minimum = 25;
    league->created_age_maximum = 30;
    auto p = create(0);
    ASSERT_TRUE(p);
    EXPECT_NE(p->date_of_birth.day, 0);
}

// Four sets of values, two leagues, five types and 40 players each make 1,600 creations. The sets
// are all zero, absurdly large, negative and neutral.
TEST_F(PlayerCreation, ModifiersOfZeroOrAbsurdAndDamagedLeaguesStayInRange)
{
    struct MODS {
        double modifier;
        double equivalency;
        int32_t average;
    } cases[] = {{0.0, 0.0, 0}, {1000.0, 1e9, 100000}, {-5.0, -3.0, -40}, {1.0, 1.0, 0}};
    LEAGUE* minor = add_league(2, 4);
    minor->parent_league_id = 1;
    LEAGUE* feeder = add_league(3, 9);
    feeder->feeding_league_id = 77;  // a league that does not exist
    for (const MODS& c : cases) {
        // The main league gets the values as well, although no player is made in it here, because
        // it is the parent of the minor league.
        for (LEAGUE* l : {league, minor, feeder}) {
            for (double* m : {&l->player_creation_modifier_contact, &l->player_creation_modifier_gap,
                              &l->player_creation_modifier_power, &l->player_creation_modifier_eye,
                              &l->player_creation_modifier_strikeouts, &l->player_creation_modifier_stuff,
                              &l->player_creation_modifier_movement, &l->player_creation_modifier_control,
                              &l->player_creation_modifier_speed, &l->player_creation_modifier_fielding,
                              &l->player_creation_modifier_stamina})
                *m = c.modifier;
            for (double* e : {&l->ml_equivalencies_avg, &l->ml_equivalencies_hr, &l->ml_equivalencies_eb,
                              &l->ml_equivalencies_bb, &l->ml_equivalencies_k, &l->ml_equivalencies_hp})
                *e = c.equivalency;
            for (int32_t* a : {&l->avg_rating_contact, &l->avg_rating_gap, &l->avg_rating_power, &l->avg_rating_eye,
                               &l->avg_rating_strikeouts, &l->avg_rating_stuff, &l->avg_rating_movement,
                               &l->avg_rating_control})
                *a = c.average;
        }
        for (LEAGUE* l : {minor, feeder})
            for (int32_t type = CREATED_DEFAULT; type <= CREATED_INDEPENDENT; ++type)
                for (int i = 0; i < 40; ++i) {
                    // Forty rounds over 14 codes use every position code at least twice.
                    auto p = create(i % 14, type, 0, l);
                    ASSERT_TRUE(p);
                    const BATTING_RATINGS& b = p->internal_batting_ratings_overall;
                    for (int32_t r : {b.contact, b.gap, b.eye, b.strikeouts, b.babip})
                        ASSERT_TRUE(byte_in(r, 1, 255)) << c.modifier;
                    // Power and stamina are checked only from below, unlike the five ratings
                    // above, which must also stay within 255.
                    ASSERT_GE(b.power, 1);
                    ASSERT_GE(p->internal_pitching_ratings_misc.stamina, 1);
                    ASSERT_EQ(p->league_id, l->league_id);
                }
    }
    // The feeder's players are measured against itself and are college
    // players there.
    auto p = create(3, CREATED_AMATEUR, 0, feeder);
    EXPECT_EQ(p->college, 1);
    // A player of a feeder league carries that league's own id for the draft, even though the
    // league it feeds does not exist.
    EXPECT_EQ(p->draft_league_id, 3);
}

TEST_F(PlayerCreation, ANullLeagueMeansTheMainLeagueAndNoLeagueMeansNoPlayer)
{
    auto p = std::unique_ptr<PLAYER>(create_random_player(0, database, nullptr, 0, 0, 0, 0, false, false));
    ASSERT_TRUE(p);
    EXPECT_EQ(p->league_id, 1);
    // The league stays in the list but is marked deleted, so it no longer counts as the main
    // league and creation has nowhere to put a player.
    league->deleted = 1;
    EXPECT_EQ(create_random_player(0, database, nullptr, 0, 0, 0, 0, false, false), nullptr);
}

TEST_F(PlayerCreation, TwoWayPlayersEndAtTheBetterOfTheirPositions)
{
    int two_way = 0, rolled_stamina = 0;
    // Two-way players are rare, so the loop goes on until it has 40 and gives up after 3,000
    // tries. Odd rounds ask for a pitcher and even rounds for position 6, which covers both ways
    // of becoming two-way.
    for (int i = 0; i < 3000 && two_way < 40; ++i) {
        auto p = create(i % 2 ? 1 : 6, CREATED_AMATEUR);
        const CREATION_CONTEXT& c = last_creation_context();
        if (!c.two_way)
            continue;
        ++two_way;
        ASSERT_TRUE(p->position == 1 || p->position == c.second_position);
        ASSERT_TRUE(byte_in(c.second_position, 2, 9));
        // The pitching role must be set even if he ended at his field position.
        ASSERT_TRUE(byte_in(p->role, 11, 13));
        ASSERT_GE(p->count_pitches(false), 1);
        rolled_stamina += p->internal_pitching_ratings_misc.stamina > 1;
    }
    EXPECT_GE(two_way, 40);
    // They pitch: their stamina is rolled, not the position player's 1.
    EXPECT_GE(rolled_stamina, 36);
}

TEST_F(PlayerCreation, ACollegeFirstBasemanGetsOneCollegeBattingLine)
{
    int college = 0;
    for (int i = 0; i < 200 && college < 10; ++i) {
        auto p = create(3, CREATED_AMATEUR, 0, nullptr, 0, 0, false, true);
        // Amateurs without the college flag are skipped, and so are two-way players, whose
        // pitching could upset the expected count of zero pitching lines.
        if (!p->college || last_creation_context().two_way)
            continue;
        ++college;
        ASSERT_EQ(p->batting_lines.count, 1);
        EXPECT_EQ(p->pitching_lines.count, 0);
        const auto* line = static_cast<const BASIC_BATTING_STATS*>(p->batting_lines.get(0));
        EXPECT_EQ(line->level_id, 9);
        EXPECT_EQ(line->year, YEAR);
    }
    // Fails if 200 tries brought fewer than ten college players; without it, the checks in the
    // loop could pass by never running.
    EXPECT_EQ(college, 10);
}

TEST_F(PlayerCreation, AmateurPitchersTakeTheRoleTheirGradeGivesUnlessTheGameIsBeingBuilt)
{
    for (int32_t type : {CREATED_AMATEUR, CREATED_INTERNATIONAL_AMATEUR})
        for (int i = 0; i < 100; ++i) {
            auto p = create(12, type);
            if (last_creation_context().two_way)
                continue;
            // Grade 3 or better makes a starter: a pitcher asked for as 12 becomes 11 with grade 4
            // and stays 12 with grade 2.
            const int32_t grade = p->rate_as_starting_pitcher(1, false);
            ASSERT_EQ(p->role, grade >= 3 ? 11 : 12) << type;
            // From here on the context describes the closer, so the two-way check of the first
            // pitcher has to come before this creation.
            auto closer = create(13, type);
            if (!last_creation_context().two_way && closer->rate_as_starting_pitcher(1, false) < 3) {
                ASSERT_EQ(closer->role, 13) << type;
            }
        }
    // A new game keeps the roles asked for.
    creation_database = database;
    // While creation_database is set, the grade does not change the role, so each code must come
    // back even for amateurs.
    for (int32_t code : {11, 12, 13})
        for (int i = 0; i < 50; ++i) {
            auto p = create(code, CREATED_AMATEUR);
            if (!last_creation_context().two_way) {
                ASSERT_EQ(p->role, code);
            }
        }
    creation_database = nullptr;
}

// EXPECT is used because ASSERT can only stand in a function that returns void. The bytes are
// copied out, as the device ends with this call.
std::vector<uint8_t> bytes_of(PLAYER& player)
{
    MEMORY_DEVICE device;
    EXPECT_TRUE(player.put_to_data_device(&device));
    return std::vector<uint8_t>(device.data(), device.data() + device.size());
}

TEST_F(PlayerCreation, CreatedPlayersSaveAndLoadEqual)
{
    // The newest record layouts for this test; the earlier ones come back.
    int32_t* versions[] = {&person_record_version,          &batting_stats_record_version,
                           &pitching_stats_record_version,  &fielding_stats_record_version,
                           &contract_record_version,        &scouting_file_version,
                           &players_file_version};
    // The entries must stand in the same order as the pointers above, because they are paired by
    // index; a new version needs an entry in both lists and a larger count in the loops.
    const int32_t newest[] = {PERSON_RECORD_VERSION,          BATTING_STATS_RECORD_VERSION,
                              PITCHING_STATS_RECORD_VERSION,  FIELDING_STATS_RECORD_VERSION,
                              PLAYER_CONTRACT_VERSION,        SCOUTING_FILE_VERSION,
                              PLAYER_RECORD_VERSION};
    int32_t saved[7];
    for (int i = 0; i < 7; ++i) {
        saved[i] = *versions[i];
        *versions[i] = newest[i];
    }
    for (int32_t type = CREATED_DEFAULT; type <= CREATED_INDEPENDENT; ++type)
        for (int32_t code : {0, 1, 2, 6, 10, 11, 13}) {
            // Amateurs also get a school season, so that the saved record contains a statistics
            // line for some of the players.
            auto p = create(code, type, 0, nullptr, 0, 0, false, type == CREATED_AMATEUR);
            const std::vector<uint8_t> first = bytes_of(*p);
            PLAYER back;
            MEMORY_DEVICE device(first.data(), int32_t(first.size()));
            ASSERT_TRUE(back.get_from_data_device(&device)) << type << " " << code;
            // Loading must use up the whole record; a leftover byte would shift the start of
            // whatever follows it in a file.
            ASSERT_EQ(device.remaining(), 0);
            // Saving the loaded player again and comparing bytes covers everything the record
            // holds without naming the fields one by one.
            ASSERT_EQ(bytes_of(back), first) << type << " " << code;
        }
    for (int i = 0; i < 7; ++i)
        *versions[i] = saved[i];
}

// ---- Service time

TEST_F(PlayerCreation, ServiceTimeFollowsExperienceAndAge)
{
    league->rules_min_service_days = 0;  // counts as 172
    // Three years of experience at age 28 must give 517 to 566 major-league days, that is three
    // seasons of 172 and 1 to 50 days more, and so exactly three service years.
    struct CASE {
        int16_t experience;
        int16_t age;
        int32_t low_pro, high_pro;  // professional years
        int32_t low_days, high_days;  // major-league days
    } cases[] = {
        {0, 18, 0, 0, 0, 0},
        {0, 21, 0, 3, 0, 0},
        {0, 30, 8, 10, 0, 0},
        {3, 28, 4, 7, 3 * 172 + 1, 3 * 172 + 50},
        {-2, 30, 8, 10, 0, 0},  // negative experience counts as none
    };
    for (const CASE& c : cases)
        for (int i = 0; i < 200; ++i) {
            PLAYER p;
            p.experience = c.experience;
            p.age = c.age;
            p.date_of_birth.set_date(5, YEAR - c.age, 3);
            p.seed1 = 7;
            p.seed2 = 8;
            roll_service_time(league, p);
            ASSERT_TRUE(byte_in(p.pro_service_years, c.low_pro, c.high_pro)) << c.experience << " " << c.age;
            ASSERT_TRUE(byte_in(p.mlb_service_days, c.low_days, c.high_days)) << c.experience << " " << c.age;
            ASSERT_EQ(p.mlb_service_years, p.mlb_service_days / 172);
            // Secondary days never fall below the major-league seasons: three years need at least
            // 516. The maximum turns -2 into 0, and its type is spelled out because the arguments
            // would otherwise differ.
            ASSERT_GE(p.secondary_service_days, std::max<int32_t>(c.experience, 0) * 172);
            ASSERT_EQ(p.secondary_service_years, p.secondary_service_days / 172);
            ASSERT_TRUE(byte_in(p.options_used, 0, 3));
            // Four holds for the 18-year-old here too. The five years that fields_in_range expects
            // up to that age show only on players from create_random_player.
            ASSERT_EQ(p.years_protected_from_rule_5, 4);
        }
    // A league feeding a draft pool gives no service time.
    league->feeding_league_id = 5;
    PLAYER p;
    // Outside a feeder league, four years of experience would bring at least 688 days, so the
    // zeros below show that the roll was skipped.
    p.experience = 4;
    p.age = 30;
    roll_service_time(league, p);
    EXPECT_EQ(p.mlb_service_days, 0);
    EXPECT_EQ(p.pro_service_years, 0);
}

// In a historical league every season but the last is a full one; the last
// counts the days he played in the league's year, at most a season. His
// team plays in the league's second sub-league.
TEST_F(PlayerCreation, HistoricalServiceTimeCountsEveryEarlierSeasonInFull)
{
    league->historical_league = 1;
    // The league's year differs from the world's 2030 on purpose: a season line counts only if it
    // matches 1950.
    league->historical_year = 1950;
    league->rules_min_service_days = 172;
    auto* team = new TEAM("Team", "T", "Nick");
    team->league_id = league->league_id;
    team->sub_league_id = 1;
    // The team is added before the season lines are made, since they copy its id. Sub-league 1 is
    // the second one, as counting starts at 0.
    database->add_team(team);
    struct CASE {
        const char* name;
        uint8_t position;
        int16_t games, starts, year;
        int32_t days, years;
    };
    // Five years of experience give four full seasons, 688 days, plus the last one. 100 games add
    // 120 days: 808 / 172 is 4 whole years. 160 games reach the cap of 172 and bring 860 days,
    // exactly 5 years.
    const CASE cases[] = {
        {"no games last season", 6, 0, 0, 1950, 4 * 172, 4},
        {"100 games: 120 days", 6, 100, 0, 1950, 4 * 172 + 120, 4},
        {"160 games: a full season at most", 6, 160, 0, 1950, 5 * 172, 5},
        {"games of another year", 6, 160, 0, 1949, 4 * 172, 4},
        {"pitcher, 30 games 10 starts: 50 + 50 days", 1, 30, 10, 1950, 4 * 172 + 100, 4},
        {"pitcher, 35 starts: a full season at most", 1, 35, 35, 1950, 5 * 172, 5},
    };
    for (const CASE& c : cases) {
        PLAYER p;
        p.position = c.position;
        p.experience = 5;
        p.age = 30;
        p.date_of_birth.set_date(5, YEAR - 30, 3);
        // With no games the player has no line at all, so the empty list is covered as well.
        if (c.games > 0) {
            if (c.position == 1) {
                auto* line = new BASIC_PITCHING_STATS;
                line->team_id = team->team_id;
                line->league_id = league->league_id;
                line->year = c.year;
                line->split_id = 1;
                line->g = c.games;
                line->gs = c.starts;
                p.pitching_lines.add(line);
            } else {
                auto* line = new BASIC_BATTING_STATS;
                line->team_id = team->team_id;
                line->league_id = league->league_id;
                line->year = c.year;
                line->split_id = 1;
                line->g = c.games;
                p.batting_lines.add(line);
            }
        }
        roll_service_time(league, p);
        // Exact values are possible because the historical count follows from experience and
        // games, whereas the ordinary roll above only promises a range.
        EXPECT_EQ(p.mlb_service_days, c.days) << c.name;
        EXPECT_EQ(p.mlb_service_years, c.years) << c.name;
    }
}

TEST(RaiseTalentsToCurrent, RaisesOrCopiesAndFillsTheTruePotentials)
{
    for (bool copy_first : {false, true}) {
        PLAYER p;
        // The values follow the field order, with contact and gap first and power last. Contact
        // has talent above the current rating, gap and power below it, so both directions are
        // covered.
        p.internal_batting_ratings_overall = {100, 90, 80, 70, 5, 60, 150};
        p.internal_batting_ratings_talent = {120, 50, 80, 90, 5, 60, 100};
        p.internal_pitching_ratings_overall.stuff = 100;
        p.internal_pitching_ratings_overall.control = 110;
        p.internal_pitching_ratings_talent.stuff = 90;
        p.internal_pitching_ratings_talent.control = 140;
        p.internal_pitching_ratings_pitches.fastball = 100;
        p.internal_pitching_ratings_pitches_talent.fastball = 130;
        // The current slider stays 0, so raising keeps the talent of 40, while copying first wipes
        // it out.
        p.internal_pitching_ratings_pitches_talent.slider = 40;
        raise_talents_to_current(p, copy_first);
        const BATTING_RATINGS& t = p.internal_batting_ratings_talent;
        EXPECT_EQ(t.contact, copy_first ? 100 : 120);
        EXPECT_EQ(t.gap, 90);
        EXPECT_EQ(t.power, 150);
        EXPECT_EQ(p.internal_pitching_ratings_talent.stuff, 100);
        EXPECT_EQ(p.internal_pitching_ratings_talent.control, copy_first ? 110 : 140);
        EXPECT_EQ(p.internal_pitching_ratings_pitches_talent.fastball, copy_first ? 100 : 130);
        EXPECT_EQ(p.internal_pitching_ratings_pitches_talent.slider, copy_first ? 0 : 40);
        // The true potentials must be taken after the raise: here power is 150, while an earlier
        // copy would have kept the old talent of 100.
        EXPECT_EQ(p.true_potential_batting.power, t.power);
        EXPECT_EQ(p.true_potential_pitching.control, p.internal_pitching_ratings_talent.control);
        EXPECT_EQ(p.true_potential_pitches.fastball, p.internal_pitching_ratings_pitches_talent.fastball);
    }
}

}  // namespace
