// A whole created league read back as season lines: its regulars must hit
// and pitch like a major league, and better tiers must be worth more.
// Slow beside the other tests, so CTest labels it "realism".

#include "model/creation/player_creation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "model/creation/creation_context.h"
#include "model/database/database_test_support.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/rates.h"
#include "platform/game_random.h"

namespace {

// Thirty groups of 40 make 1,200 players. The 9 best hitters and 10 best pitchers of a group stand
// for a team, so at most 270 hitters and 300 pitchers enter the averages.
constexpr int TEAMS = 30;
constexpr int PER_TEAM = 40;
constexpr int REGULARS = 9;
constexpr int STAFF = 10;

class CreatedLeagueIsPlausible : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The fixed seed repeats the same rolls in each run, so the bounds below judge the same
        // sample until the creation code or its order of rolls changes.
        duva_srand(20261218);
        database = make_current_test_database("Realism.lg");
        database->world->current_date.set_date(4, 2030, 1);
        league = new LEAGUE;
        league->league_id = 1;
        league->league_level = 1;
        database->world->leagues.add(league);
        for (int i = 0; i < 50; ++i) {
            DATABASE::add_first_name(database, ("First" + std::to_string(i)).c_str());
            DATABASE::add_last_name(database, ("Last" + std::to_string(i)).c_str());
        }
    }
    void TearDown() override
    {
        delete database;
        // The global must not go on pointing at the deleted database, because a later test in the
        // same program may read it.
        current_database = nullptr;
        duva_srand(1);
    }

    // Position 0 leaves the position to chance, and stage 3 asks for fully developed players, so
    // the current ratings that the tests read are those of finished players.
    std::unique_ptr<PLAYER> create(int32_t quality, int32_t stage = 3)
    {
        return std::unique_ptr<PLAYER>(
            create_random_player(0, database, league, CREATED_DEFAULT, 0, stage, quality, false, false));
    }

    DATABASE* database = nullptr;
    LEAGUE* league = nullptr;
};

bool by_value(const std::unique_ptr<PLAYER>& a, const std::unique_ptr<PLAYER>& b)
{
    return a->values.overall_value > b->values.overall_value;
}

TEST_F(CreatedLeagueIsPlausible, RegularsHitAndPitchLikeAMajorLeague)
{
    double avg = 0, hr = 0, k = 0, bb = 0, era = 0;
    int batters = 0, pitchers = 0;
    for (int t = 0; t < TEAMS; ++t) {
        std::vector<std::unique_ptr<PLAYER>> hitters, arms;
        for (int i = 0; i < PER_TEAM; ++i) {
            auto p = create(0);
            (p->position == 1 ? arms : hitters).push_back(std::move(p));
        }
        std::sort(hitters.begin(), hitters.end(), by_value);
        std::sort(arms.begin(), arms.end(), by_value);
        // Chance splits the group between hitters and pitchers, so either list may be shorter than
        // its quota and its size has to be checked too.
        for (size_t i = 0; i < hitters.size() && i < REGULARS; ++i) {
            BATTING_RATINGS group = hitters[i]->internal_batting_ratings_overall;
            BATTING_RATES rates;
            batting_ratings_to_rates(*hitters[i], rates, group, 550, false);
            avg += rates.avg;
            hr += rates.home_runs;
            k += rates.strikeouts;
            bb += rates.walks;
            ++batters;
        }
        for (size_t i = 0; i < arms.size() && i < STAFF; ++i) {
            PITCHING_RATES rates;
            pitching_ratings_to_rates(arms[i]->internal_pitching_ratings_overall, rates, *arms[i], 550, false, false,
                                      0.298);
            era += rates.era;
            ++pitchers;
        }
    }
    // More than 240 of each must have been counted. A failure ends the test here, before the
    // divisions, so a count of zero never divides.
    ASSERT_GT(batters, TEAMS * 8);
    ASSERT_GT(pitchers, TEAMS * 8);
    avg /= batters;
    hr /= batters;
    k /= batters;
    bb /= batters;
    era /= pitchers;
    EXPECT_GE(avg, 0.240);
    EXPECT_LE(avg, 0.290);
    EXPECT_GE(hr, 10);
    EXPECT_LE(hr, 25);
    EXPECT_GE(k, 80);
    EXPECT_LE(k, 140);
    EXPECT_GE(bb, 35);
    EXPECT_LE(bb, 65);
    EXPECT_GE(era, 3.2);
    EXPECT_LE(era, 5.2);
    RecordProperty("avg", std::to_string(avg));
    RecordProperty("era", std::to_string(era));
}

TEST_F(CreatedLeagueIsPlausible, BetterTiersAreWorthMore)
{
    // The start value lies far below a real mean, so the first tier passes and serves as the mark
    // for the second.
    double previous = -1e9;
    for (int32_t quality = QUALITY_SCRUB; quality <= QUALITY_LEGEND; ++quality) {
        double sum = 0;
        // Single players of neighbouring tiers may overlap in value; the mean of 400 evens that
        // out, and it must rise strictly from tier to tier.
        const int n = 400;
        for (int i = 0; i < n; ++i)
            sum += create(quality)->values.overall_value;
        const double mean = sum / n;
        EXPECT_GT(mean, previous) << "quality " << quality;
        previous = mean;
    }
}

}  // namespace
