// Ten seasons of weekly development over a mixed group of players: the young
// must improve, the old must decline, and no rating may leave its bounds.
// Slow beside the other tests, so CTest labels it "realism".

#include "model/creation/development.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/database/database.h"
#include "model/player/player.h"
#include "model/world/world.h"
#include "platform/game_random.h"

namespace {

int32_t batting_sum(const PLAYER& p)
{
    const BATTING_RATINGS& r = p.internal_batting_ratings_vsl;
    return r.babip + r.gap + r.power + r.eye + r.strikeouts;
}

void set_group(BATTING_RATINGS& g, int32_t value)
{
    g.babip = g.gap = g.eye = g.strikeouts = static_cast<uint8_t>(value);
    g.power = static_cast<int16_t>(value);
}

bool within_bounds(const BATTING_RATINGS& g)
{
    for (int32_t v : {int32_t(g.babip), int32_t(g.gap), int32_t(g.power), int32_t(g.eye), int32_t(g.strikeouts)})
        if (v < 1 || v > 255)
            return false;
    return true;
}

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
        development_context = DEVELOPMENT_CONTEXT();
        delete database;
        current_database = nullptr;
    }

    DATABASE* database = nullptr;
};

TEST_F(DevelopmentRealism, TenYearsOfDevelopment)
{
    database->world->current_date.set_date(6, 2015, 10);
    duva_srand(2015);

    std::vector<PLAYER*> players;
    for (int i = 0; i < 200; ++i) {
        auto* p = new PLAYER;
        database->add_player(p);
        p->position = static_cast<uint8_t>(2 + i % 8);
        p->age = static_cast<int16_t>(17 + i % 24);
        p->seed1 = rand_1_to_n(PLAYER_SEED_RANGE);
        p->seed2 = rand_1_to_n(PLAYER_SEED_RANGE);
        p->development_seed1 = rand_1_to_n(PLAYER_SEED_RANGE);
        p->development_seed2 = rand_1_to_n(PLAYER_SEED_RANGE);
        p->personality_work_ethic = static_cast<uint8_t>(rand_1_to_n(200));
        p->personality_intelligence = static_cast<uint8_t>(rand_1_to_n(200));
        const int32_t talent = 40 + rand_1_to_n(120);
        const int32_t current = p->age < 24 ? talent - 10 - rand_1_to_n(30) : talent - 5 + rand_1_to_n(10);
        set_group(p->internal_batting_ratings_overall, current);
        set_group(p->internal_batting_ratings_vsl, current);
        set_group(p->internal_batting_ratings_vsr, current);
        set_group(p->internal_batting_ratings_talent, talent);
        set_group(p->true_potential_batting, talent + rand_1_to_n(20));
        players.push_back(p);
    }

    int64_t young_change = 0, old_change = 0;
    int32_t young = 0, old = 0;
    for (int season = 0; season < 10; ++season) {
        std::vector<int32_t> before;
        for (PLAYER* p : players)
            before.push_back(batting_sum(*p));
        for (int week = 0; week < 52; ++week)
            for (PLAYER* p : players)
                if (set_development_context(p))
                    develop_player();
        for (size_t i = 0; i < players.size(); ++i) {
            PLAYER* p = players[i];
            for (const BATTING_RATINGS* g : {&p->internal_batting_ratings_vsl, &p->internal_batting_ratings_vsr,
                                             &p->internal_batting_ratings_overall, &p->true_potential_batting})
                ASSERT_TRUE(within_bounds(*g)) << "player " << p->id << " season " << season;
            const int32_t change = batting_sum(*p) - before[i];
            if (p->age <= 23) {
                young_change += change;
                ++young;
            } else if (p->age >= 33) {
                old_change += change;
                ++old;
            }
            ++p->age;
        }
    }
    ASSERT_GT(young, 0);
    ASSERT_GT(old, 0);
    // Per season, the five ratings together: about +28 young, -23 old.
    EXPECT_GT(static_cast<double>(young_change) / young, 5.0);
    EXPECT_LT(static_cast<double>(old_change) / old, -5.0);
}

}  // namespace
