/*
 * Builds retired players from season lines and checks first which careers pass the league's
 * standards, then which players a yearly pass inducts. The marks and the waiting period come from
 * the league of the shared test world, so the expected results depend on its settings, such as
 * 3000 hits, 500 home runs and a wait of five years. Tests that change a setting do so on that
 * same league.
 */
#include <gtest/gtest.h>

#include "model/player/stat_records.h"
#include "model/team/team_test_world.h"

namespace {

constexpr int16_t THIS_YEAR = 2030;

class HallOfFameTest : public TeamTestWorld {
protected:
    void SetUp() override
    {
        // The base set-up has to run first, as it provides the database and league used by the
        // next two lines.
        TeamTestWorld::SetUp();
        database->world->current_date.year = THIS_YEAR;
        team = add_team();
    }

    // A retired player whose career totals are split over seasons so that
    // every one-byte season field stays in range.
    PLAYER* retired_player(int16_t retired_in = THIS_YEAR - 5)
    {
        PLAYER* player = add_player();
        player->retired = 1;
        player->retirement_year = retired_in;
        return player;
    }

    void add_batting(PLAYER* player, int32_t hits, int32_t homers, int32_t at_bats)
    {
        // Runs until all three totals are used up, one line a season. 3001 hits in 12000 at-bats
        // take 15 seasons: twelve of 250 hits, a thirteenth with the last hit, and two more for
        // the remaining at-bats at 800 a year.
        for (int16_t year = 2000; hits > 0 || homers > 0 || at_bats > 0; ++year) {
            auto* line = new BASIC_BATTING_STATS;
            line->year = year;
            line->team_id = team->team_id;
            line->league_id = team->league_id;
            line->level_id = 1;
            line->split_id = 1;
            line->g = 150;
            line->h = int16_t(std::min(hits, 250));
            line->hr = uint8_t(std::min(homers, 60));
            line->ab = int16_t(std::min(at_bats, 800));
            line->pa = line->ab;
            hits -= line->h;
            homers -= line->hr;
            at_bats -= line->ab;
            player->batting_lines.add(line);
        }
    }

    void add_pitching(PLAYER* player, int32_t wins, int32_t innings, int32_t earned_runs)
    {
        // 201 wins at 25 a season take nine lines, eight full ones and one with the last win; the
        // innings run out earlier and the later lines carry 0.
        for (int16_t year = 2000; wins > 0 || innings > 0 || earned_runs > 0; ++year) {
            auto* line = new BASIC_PITCHING_STATS;
            line->year = year;
            line->team_id = team->team_id;
            line->league_id = team->league_id;
            line->level_id = 1;
            line->split_id = 1;
            line->g = 35;
            line->w = uint8_t(std::min(wins, 25));
            line->ip = int16_t(std::min(innings, 300));
            line->er = int16_t(std::min(earned_runs, 200));
            wins -= line->w;
            innings -= line->ip;
            earned_runs -= line->er;
            player->pitching_lines.add(line);
        }
    }

    TEAM* team = nullptr;
};

TEST_F(HallOfFameTest, CareerStandardsAreStrict)
{
    struct Case {
        const char* what;
        int32_t hits, homers, at_bats, wins, innings, earned_runs;
        bool inducted;
    };
    // Rows come in pairs on either side of a mark, with the other figures kept low: 3000 hits in
    // 12000 at-bats is only .250. For the ERA, 399 earned runs in 900 innings make 9 x 399 / 900 =
    // 3.99, and 400 make 4.00.
    const Case cases[] = {
        {"3000 hits", 3000, 0, 12000, 0, 0, 0, false},
        {"3001 hits", 3001, 0, 12000, 0, 0, 0, true},
        {"500 home runs", 1000, 500, 5000, 0, 0, 0, false},
        {"501 home runs", 1000, 501, 5000, 0, 0, 0, true},
        {".310 with 2000 hits", 2000, 0, 6452, 0, 0, 0, false},
        {".310 with 2001 hits", 2001, 0, 6455, 0, 0, 0, true},
        {"ERA 3.99 with 201 wins", 0, 0, 0, 201, 900, 399, true},
        {"ERA 4.00 with 201 wins", 0, 0, 0, 201, 900, 400, false},
        {"ERA 3.99 with 200 wins", 0, 0, 0, 200, 900, 399, false},
    };
    for (const Case& c : cases) {
        PLAYER* player = retired_player();
        add_batting(player, c.hits, c.homers, c.at_bats);
        add_pitching(player, c.wins, c.innings, c.earned_runs);
        EXPECT_EQ(league->meets_hall_of_fame_standards(player), c.inducted) << c.what;
    }
}

TEST_F(HallOfFameTest, SwitchedOffStandardsAndMinorLeaguesNeverQualify)
{
    PLAYER* hitter = retired_player();
    add_batting(hitter, 3500, 0, 20000);
    // 3500 hits in 20000 at-bats is .175, so hits are all he can qualify on. Each setting is put
    // back before the next is changed, and the final success shows that nothing else was holding
    // him back.
    league->hof_hits = 0;
    EXPECT_FALSE(league->meets_hall_of_fame_standards(hitter));
    league->hof_hits = 3000;
    league->parent_league_id = 7;
    EXPECT_FALSE(league->meets_hall_of_fame_standards(hitter));
    league->parent_league_id = 0;
    league->hof_disabled = 1;
    EXPECT_FALSE(league->meets_hall_of_fame_standards(hitter));
    league->hof_disabled = 0;
    EXPECT_TRUE(league->meets_hall_of_fame_standards(hitter));

    PLAYER* elsewhere = retired_player();
    add_batting(elsewhere, 3500, 0, 20000);
    static_cast<BASIC_BATTING_STATS*>(elsewhere->batting_lines.get(0))->league_id = 9;
    // Every season has to move to the other league, since a single one left behind would still
    // give him statistics in this one.
    for (int32_t i = 0; i < elsewhere->batting_lines.count; ++i)
        static_cast<BASIC_BATTING_STATS*>(elsewhere->batting_lines.get(i))->league_id = 9;
    EXPECT_FALSE(league->meets_hall_of_fame_standards(elsewhere));
}

TEST_F(HallOfFameTest, OnlyTheClassOfExactlyTheWaitingPeriodIsInducted)
{
    PLAYER* due = retired_player(THIS_YEAR - 5);
    PLAYER* late = retired_player(THIS_YEAR - 6);
    PLAYER* early = retired_player(THIS_YEAR - 4);
    PLAYER* short_career = retired_player(THIS_YEAR - 5);
    PLAYER* active = add_player();
    // These four have the same passing career of 3100 hits, so the year of retirement, or not
    // having retired, is all that separates them.
    for (PLAYER* p : {due, late, early, active})
        add_batting(p, 3100, 0, 12000);
    add_batting(short_career, 1500, 0, 6000);

    league->induct_hall_of_famers();

    EXPECT_EQ(due->hall_of_fame, 1);
    EXPECT_EQ(due->inducted, THIS_YEAR);
    EXPECT_EQ(late->hall_of_fame, 0);
    EXPECT_EQ(early->hall_of_fame, 0);
    EXPECT_EQ(short_career->hall_of_fame, 0);
    EXPECT_EQ(active->hall_of_fame, 0);

    // Inducted once: a second pass changes nothing.
    due->inducted = 1999;
    // 1999 is a marker: a repeated induction would overwrite it with 2030.
    league->induct_hall_of_famers();
    EXPECT_EQ(due->inducted, 1999);
}

TEST_F(HallOfFameTest, LeaguesWithoutAClassInductNobody)
{
    PLAYER* due = retired_player(THIS_YEAR - 5);
    add_batting(due, 3100, 0, 12000);
    league->hof_waiting_years = 0;
    league->induct_hall_of_famers();
    // The waiting period is restored so that the feeding league alone stops the second pass. One
    // check at the end covers both, as an induction in either pass would leave the flag set.
    league->hof_waiting_years = 5;
    league->feeding_league_id = 3;
    league->induct_hall_of_famers();
    EXPECT_EQ(due->hall_of_fame, 0);
}

}  // namespace
