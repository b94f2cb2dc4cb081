#include "model/player/retirement_rules.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/game_random.h"

namespace {

// A visible 30-year-old of an organisation at the major-league level, well
// above his position's reference, with a line this season: no rule touches
// him.
RETIREMENT_FACTS settled_player()
{
    RETIREMENT_FACTS f;
    f.age = 30;
    f.current_year = 2030;
    f.experience = 8;
    f.last_line_year = 2030;
    f.has_main_league = true;
    f.main_rating = 50;
    f.has_organization = true;
    f.level = 1;
    f.has_own_league = true;
    f.own_league_year = 2030;
    f.season_performance = 1.0;
    f.seed1 = 2;
    f.overall_value = 100;
    f.reference_value = 100;
    f.season_games = 100;
    f.season_average = 0.270;
    f.league_average = 0.260;
    return f;
}

// The share of 2000 decisions that retire him.
double retire_share(const RETIREMENT_FACTS& f)
{
    int retired = 0;
    for (int i = 0; i < 2000; ++i)
        retired += decide_player_retirement(f) ? 1 : 0;
    return retired / 2000.0;
}

class RetirementRules : public ::testing::Test {
protected:
    void SetUp() override { duva_srand(777); }
    void TearDown() override { duva_srand(1); }
};

TEST_F(RetirementRules, TheRulesInTurn)
{
    struct CASE {
        const char* name;
        std::function<void(RETIREMENT_FACTS&)> set;
        double low, high;  // the share that retires
    };
    const CASE cases[] = {
        {"settled", [](RETIREMENT_FACTS&) {}, 0.0, 0.0},
        {"career ended, young", [](RETIREMENT_FACTS& f) { f.career_ended = true; f.age = 19; }, 1.0, 1.0},
        {"announced", [](RETIREMENT_FACTS& f) { f.announced = true; }, 1.0, 1.0},
        // An idle free agent without an organisation: rating 26 keeps him.
        {"idle, rating 26",
         [](RETIREMENT_FACTS& f) {
             f.free_agent = true; f.has_organization = false; f.last_line_year = 2027; f.main_rating = 26;
         },
         0.0, 0.0},
        {"idle, rating 25",
         [](RETIREMENT_FACTS& f) {
             f.free_agent = true; f.has_organization = false; f.last_line_year = 2027; f.main_rating = 25;
         },
         1.0, 1.0},
        {"no organisation, 31, no main league",
         [](RETIREMENT_FACTS& f) { f.has_organization = false; f.age = 31; f.has_main_league = false; }, 1.0, 1.0},
        {"no organisation, 26", [](RETIREMENT_FACTS& f) { f.has_organization = false; f.age = 26; }, 0.0, 0.0},
        // Rookie league at 26 with a poor season: only an odd first seed.
        {"rookie league, odd seed",
         [](RETIREMENT_FACTS& f) { f.level = 6; f.age = 26; f.season_performance = 0; f.seed1 = 7; }, 1.0, 1.0},
        {"rookie league, even seed",
         [](RETIREMENT_FACTS& f) { f.level = 6; f.age = 26; f.season_performance = 0; f.seed1 = 8; }, 0.0, 0.0},
        {"rookie league, 25",
         [](RETIREMENT_FACTS& f) { f.level = 6; f.age = 25; f.season_performance = -1; f.seed1 = 7; }, 0.0, 0.0},
        // A poor season at 38: one in six.
        {"38, poor season", [](RETIREMENT_FACTS& f) { f.age = 38; f.season_performance = -0.5; }, 0.13, 0.21},
        // At 42 one in six and then one in three: 1 - 5/6 * 2/3.
        {"42, poor season", [](RETIREMENT_FACTS& f) { f.age = 42; f.season_performance = -0.5; }, 0.40, 0.49},
        // Below his reference at 36 with a short season he goes, unless a
        // milestone is near.
        {"36, fading",
         [](RETIREMENT_FACTS& f) { f.age = 36; f.overall_value = 69; f.season_games = 5; f.career_hits = 2849; },
         1.0, 1.0},
        {"36, fading, 2900 hits",
         [](RETIREMENT_FACTS& f) { f.age = 36; f.overall_value = 69; f.season_games = 5; f.career_hits = 2900; },
         0.0, 0.0},
        {"36, fading, 3000 hits",
         [](RETIREMENT_FACTS& f) { f.age = 36; f.overall_value = 69; f.season_games = 5; f.career_hits = 3000; },
         1.0, 1.0},
        {"36, fading pitcher, 290 wins",
         [](RETIREMENT_FACTS& f) {
             f.age = 36; f.pitcher = true; f.overall_value = 69; f.season_games = 3; f.career_wins = 290;
         },
         0.0, 0.0},
        // A Hall of Famer below his reference goes even after a good season.
        {"36, fading Hall of Famer",
         [](RETIREMENT_FACTS& f) { f.age = 36; f.overall_value = 69; f.meets_hall_of_fame = true; }, 1.0, 1.0},
        {"36, fading, good season", [](RETIREMENT_FACTS& f) { f.age = 36; f.overall_value = 69; }, 0.0, 0.0},
        {"36, at the reference", [](RETIREMENT_FACTS& f) { f.age = 36; f.overall_value = 70; f.season_games = 5; },
         0.0, 0.0},
        // From 45 a first seed of 3 modulo 17 always ends it; else a coin.
        {"45, seed 3 mod 17", [](RETIREMENT_FACTS& f) { f.age = 45; f.seed1 = 17 * 40 + 3; }, 1.0, 1.0},
        {"45, seed 9 mod 17", [](RETIREMENT_FACTS& f) { f.age = 45; f.seed1 = 17 * 40 + 9; }, 0.45, 0.55},
        {"44, seed 3 mod 17", [](RETIREMENT_FACTS& f) { f.age = 44; f.seed1 = 17 * 40 + 3; }, 0.0, 0.0},
        // A free agent of 35 below his reference.
        {"free agent 35, fading",
         [](RETIREMENT_FACTS& f) { f.free_agent = true; f.age = 35; f.overall_value = 60; }, 1.0, 1.0},
        {"hidden, 19", [](RETIREMENT_FACTS& f) { f.hidden = true; f.age = 19; }, 0.45, 0.55},
        {"hidden, 18", [](RETIREMENT_FACTS& f) { f.hidden = true; f.age = 18; }, 0.0, 0.0},
        // Retiring by history: whoever has no line after the replayed year
        // goes, those under 50 with one stay.
        {"history, no later line",
         [](RETIREMENT_FACTS& f) { f.history_mode = true; f.history_year = 1990; f.in_league = true; }, 1.0, 1.0},
        {"history, later line",
         [](RETIREMENT_FACTS& f) {
             f.history_mode = true; f.history_year = 1990; f.in_league = true; f.line_after_history_year = true;
             f.age = 49; f.announced = true;
         },
         0.0, 0.0},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        RETIREMENT_FACTS f = settled_player();
        c.set(f);
        const double share = retire_share(f);
        EXPECT_GE(share, c.low);
        EXPECT_LE(share, c.high);
    }
}

}  // namespace
