// Ten seasons of weekly development over a mixed group of players: the young
// must improve, the old must decline, and no rating may leave its bounds.
// Slow beside the other tests, so CTest labels it "realism".

#include "model/creation/development.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "model/database/database.h"
#include "model/player/pitch_repertoire.h"
#include "model/player/player.h"
#include "model/world/world.h"
#include "platform/game_random.h"

namespace {

// Counts the split against one side alone, so a season's change is the movement of five ratings,
// not of the three groups together.
int32_t batting_sum(const PLAYER& p)
{
    const BATTING_RATINGS& r = p.internal_batting_ratings_vsl;
    return r.babip + r.gap + r.power + r.eye + r.strikeouts;
}

// The values go into bytes except power, which is 16-bit. The test's highest value is 160 + 20 =
// 180, so nothing wraps.
void set_group(BATTING_RATINGS& g, int32_t value)
{
    g.babip = g.gap = g.eye = g.strikeouts = static_cast<uint8_t>(value);
    g.power = static_cast<int16_t>(value);
}

// Control and movement plus the three pitches set_pitching hands out. A pitch added during the run
// is left out, so it can't pass for growth of the old ones.
int32_t pitching_sum(const PLAYER& p)
{
    const PITCH_RATINGS& r = p.internal_pitching_ratings_pitches;
    return p.internal_pitching_ratings_vsl.control + p.internal_pitching_ratings_vsl.movement + r.fastball +
           r.slider + r.changeup;
}

// Fills three layers: the current ratings, the talent and the true potential. The constants for
// hp, wild_pitch and balk start inside the ranges pitching_within_bounds checks later.
void set_pitching(PLAYER& p, int32_t current, int32_t talent, int32_t potential)
{
    for (PITCHING_RATINGS* g : {&p.internal_pitching_ratings_overall, &p.internal_pitching_ratings_vsl,
                                &p.internal_pitching_ratings_vsr}) {
        g->control = g->movement = static_cast<uint8_t>(current);
        g->hp = g->wild_pitch = 5;
        g->balk = 3;
    }
    p.internal_pitching_ratings_talent.control = p.internal_pitching_ratings_talent.movement =
        static_cast<uint8_t>(talent);
    p.true_potential_pitching.control = p.true_potential_pitching.movement = static_cast<uint8_t>(potential);
    // The same three kinds must be non-zero in both the current ratings and the true potentials,
    // because pitching_within_bounds compares the two kind by kind.
    for (int kind : {PITCH_FASTBALL, PITCH_SLIDER, PITCH_CHANGEUP}) {
        pitch_rating_of(p.internal_pitching_ratings_pitches, kind) = static_cast<uint8_t>(current);
        pitch_rating_of(p.internal_pitching_ratings_pitches_talent, kind) = static_cast<uint8_t>(talent);
        pitch_rating_of(p.true_potential_pitches, kind) = static_cast<uint8_t>(potential);
    }
    PITCHING_MISC_RATINGS& misc = p.internal_pitching_ratings_misc;
    // Spreads the velocity over 8..16, inside the checked 2..20: a current rating of 100 gives 8 +
    // 100 % 9 = 9.
    misc.velocity = static_cast<uint8_t>(8 + current % 9);
    misc.stamina = 100;
    misc.ground_fly = 55;
    misc.hold = 50;
}

// Pitches he throws stay thrown and every rating keeps its range.
bool pitching_within_bounds(const PLAYER& p)
{
    for (int kind = 1; kind <= PITCH_KINDS; ++kind) {
        const bool thrown = pitch_rating_of(p.true_potential_pitches, kind) != 0;
        // Compares both ways: a pitch with potential but no current rating fails, and so does a
        // current rating whose potential has dropped to 0.
        if (thrown != (pitch_rating_of(p.internal_pitching_ratings_pitches, kind) != 0))
            return false;
    }
    for (const PITCHING_RATINGS* g : {&p.internal_pitching_ratings_vsl, &p.internal_pitching_ratings_overall,
                                      &p.true_potential_pitching})
        if (g->control < 1 || g->movement < 1)
            return false;
    const PITCHING_RATINGS& o = p.internal_pitching_ratings_overall;
    if (o.balk < 1 || o.balk > 6 || o.wild_pitch < 2 || o.wild_pitch > 6 || o.hp < 2 || o.hp > 10)
        return false;
    const PITCHING_MISC_RATINGS& misc = p.internal_pitching_ratings_misc;
    return misc.velocity >= 2 && misc.velocity <= 20 && misc.stamina >= 1;
}

// The nine fielding ratings share one range. Running ratings have only a lower limit here, and
// height and weight must stay above 100 from their starts of 185 and 195.
bool fielding_within_bounds(const PLAYER& p)
{
    const FIELDING_RATINGS& f = p.internal_fielding_ratings;
    for (int32_t v : {f.infield_range, f.infield_arm, f.turn_doubleplay, f.outfield_range, f.outfield_arm,
                      f.catcher_arm, f.catcher_ability, f.infield_error, f.outfield_error})
        if (v < 1 || v > 200)
            return false;
    const RUNNING_RATINGS& r = p.internal_running_ratings;
    return r.speed >= 1 && r.stealing >= 1 && r.baserunning >= 1 && p.height > 100 && p.weight > 100;
}

// The upper limit matters for power, the 16-bit member. The casts give the braced list one element
// type, which the loop needs to deduce it.
bool within_bounds(const BATTING_RATINGS& g)
{
    for (int32_t v : {int32_t(g.babip), int32_t(g.gap), int32_t(g.power), int32_t(g.eye), int32_t(g.strikeouts)})
        if (v < 1 || v > 255)
            return false;
    return true;
}

// Gives the test a world of its own through current_database, where the development code looks up
// its settings.
class DevelopmentRealism : public ::testing::Test {
protected:
    void SetUp() override
    {
        database = new DATABASE("Realism.lg");
        database->world = new WORLD(database);
        current_database = database;
    }

    void TearDown() override
    {
        // The context keeps bare pointers to the last player and his surroundings, so it is
        // emptied before the database goes.
        development_context = DEVELOPMENT_CONTEXT();
        delete database;
        current_database = nullptr;
    }

    DATABASE* database = nullptr;
};

// Runs 200 players through 10 x 52 weeks, checks the bounds after each season and averages the
// rating change per player-season for the young and the old.
TEST_F(DevelopmentRealism, TenYearsOfDevelopment)
{
    // The arguments are month, year and day, as the birth dates below show. The loop never moves
    // this date; a season passes by raising age and experience by hand.
    database->world->current_date.set_date(6, 2015, 10);
    duva_srand(2015);

    std::vector<PLAYER*> players;
    for (int i = 0; i < 200; ++i) {
        auto* p = new PLAYER;
        database->add_player(p);
        // One player in five is a pitcher, 40 in all; the others get positions 2..9. As 5 and 24
        // share no factor, the pitchers still cover all the ages 17..40.
        p->position = static_cast<uint8_t>(i % 5 == 0 ? 1 : 2 + i % 8);
        p->role = static_cast<uint8_t>(p->position == 1 ? 11 + i % 2 : 0);
        p->age = static_cast<int16_t>(17 + i % 24);
        p->seed1 = rand_1_to_n(PLAYER_SEED_RANGE);
        p->seed2 = rand_1_to_n(PLAYER_SEED_RANGE);
        p->development_seed1 = rand_1_to_n(PLAYER_SEED_RANGE);
        p->development_seed2 = rand_1_to_n(PLAYER_SEED_RANGE);
        p->personality_work_ethic = static_cast<uint8_t>(rand_1_to_n(200));
        p->personality_intelligence = static_cast<uint8_t>(rand_1_to_n(200));
        const int32_t talent = 40 + rand_1_to_n(120);
        // The young start 11 to 40 below their talent and so have room to grow; the rest start
        // within 5 of it. The lowest start is 41 - 40 = 1, just inside the bounds.
        const int32_t current = p->age < 24 ? talent - 10 - rand_1_to_n(30) : talent - 5 + rand_1_to_n(10);
        set_group(p->internal_batting_ratings_overall, current);
        set_group(p->internal_batting_ratings_vsl, current);
        set_group(p->internal_batting_ratings_vsr, current);
        set_group(p->internal_batting_ratings_talent, talent);
        set_group(p->true_potential_batting, talent + rand_1_to_n(20));
        set_pitching(*p, current, talent, talent + rand_1_to_n(20));
        // set_pitching ran for hitters too. Clearing the current pitches but not the potentials
        // would fail the thrown check; control and movement stay, since they are checked for
        // hitters as well.
        if (p->position != 1) {
            // A hitter throws no pitch.
            p->internal_pitching_ratings_pitches = PITCH_RATINGS();
            p->internal_pitching_ratings_pitches_talent = PITCH_RATINGS();
            p->true_potential_pitches = PITCH_RATINGS();
        }
        p->internal_fielding_ratings = FIELDING_RATINGS{80, 80, 80, 80, 80, 80, 80, 80, 80};
        p->internal_running_ratings = RUNNING_RATINGS{100, 100, 100};
        // Years as a professional, as the yearly step counts them.
        p->experience = static_cast<int16_t>(std::max(0, p->age - 20));
        p->height = 185;
        p->weight = 195;
        // The birth year agrees with the age at the start, and days 1..28 exist in all months.
        p->date_of_birth.set_date(1 + i % 12, 2015 - p->age, 1 + i % 28);
        for (int32_t k = 0; k < PLAYER_SEED_LIST; ++k)
            p->seed_list[k] = rand_1_to_n(PLAYER_SEED_RANGE);
        players.push_back(p);
    }

    // The counts are player-seasons: a player who starts at 17 adds seven to the young group, for
    // the ages 17 to 23.
    int64_t young_change = 0, old_change = 0, young_pitching = 0, old_pitching = 0;
    int32_t young = 0, old = 0, young_pitchers = 0, old_pitchers = 0;
    for (int season = 0; season < 10; ++season) {
        std::vector<int32_t> before;
        for (PLAYER* p : players)
            before.push_back(p->position == 1 ? pitching_sum(*p) : batting_sum(*p));
        // The context must be filled anew for each player and week, because develop_player uses up
        // its player.
        for (int week = 0; week < 52; ++week)
            for (PLAYER* p : players)
                if (set_development_context(p))
                    develop_player();
        for (size_t i = 0; i < players.size(); ++i) {
            PLAYER* p = players[i];
            for (const BATTING_RATINGS* g : {&p->internal_batting_ratings_vsl, &p->internal_batting_ratings_vsr,
                                             &p->internal_batting_ratings_overall, &p->true_potential_batting})
                ASSERT_TRUE(within_bounds(*g)) << "player " << p->id << " season " << season;
            ASSERT_TRUE(pitching_within_bounds(*p)) << "player " << p->id << " season " << season;
            ASSERT_TRUE(fielding_within_bounds(*p)) << "player " << p->id << " season " << season;
            if (p->position == 1) {
                const int32_t change = pitching_sum(*p) - before[i];
                // Grouped by the age he had during the season, before the increment below. Ages 24
                // to 32 count in neither group, though their bounds are checked.
                if (p->age <= 23) {
                    young_pitching += change;
                    ++young_pitchers;
                } else if (p->age >= 33) {
                    old_pitching += change;
                    ++old_pitchers;
                }
                // The continue skips the hitter's branch, so the pitcher's year has to be added
                // here as well.
                ++p->age;
                ++p->experience;
                continue;
            }
            const int32_t change = batting_sum(*p) - before[i];
            if (p->age <= 23) {
                young_change += change;
                ++young;
            } else if (p->age >= 33) {
                old_change += change;
                ++old;
            }
            ++p->age;
            ++p->experience;
        }
    }
    // An empty group would divide by zero below, so these stop the test first.
    ASSERT_GT(young, 0);
    ASSERT_GT(old, 0);
    ASSERT_GT(young_pitchers, 0);
    ASSERT_GT(old_pitchers, 0);
    // The limits sit well inside the usual averages noted below, so a moderate change of tuning
    // passes but a reversed or vanished trend fails.
    EXPECT_GT(static_cast<double>(young_pitching) / young_pitchers, 5.0);
    EXPECT_LT(static_cast<double>(old_pitching) / old_pitchers, -5.0);
    // Per season, the five ratings together: about +26 young, -26 old for
    // hitters, +15 and -30 for pitchers.
    EXPECT_GT(static_cast<double>(young_change) / young, 5.0);
    EXPECT_LT(static_cast<double>(old_change) / old, -5.0);
}

}  // namespace
