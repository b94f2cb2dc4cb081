/*
 * Builds small sets of statistics lines with chosen splits, levels, leagues and years, runs the
 * player's cleanup methods on them and checks what is left, mostly by list counts. The fixture
 * supplies the player and sets the world's keep options, which decide how much the cleanup spares.
 * A separate test without the fixture works numbers through the triples share, Rule 5 and contract
 * helpers and a contract reset.
 */
#include <gtest/gtest.h>

#include "model/contracts/player_contract.h"
#include "model/league/player_league_leader.h"
#include "model/player/player.h"
#include "model/player/player_sub_records.h"
#include "model/player/rates.h"
#include "model/player/stat_records.h"
#include "model/player/stats_test_league.h"

namespace {

class StatsCleanup : public StatsTestLeague {
protected:
    // The list takes over the new line, so the returned pointer is good only until a cleanup
    // deletes it.
    BASIC_BATTING_STATS* bat(PTRARRAY& list, uint8_t split, uint8_t level, int32_t league = LEAGUE_ID,
                             int16_t year = CURRENT_YEAR)
    {
        auto* line = new BASIC_BATTING_STATS;
        line->year = year;
        line->league_id = league;
        line->level_id = level;
        line->split_id = split;
        list.add(line);
        return line;
    }
    void pitch(uint8_t split, uint8_t level)
    {
        auto* line = new BASIC_PITCHING_STATS;
        line->year = CURRENT_YEAR;
        line->league_id = LEAGUE_ID;
        line->level_id = level;
        line->split_id = split;
        player.pitching_lines.add(line);
    }
    void field(uint8_t level)
    {
        auto* line = new BASIC_FIELDING_STATS;
        line->year = CURRENT_YEAR;
        line->league_id = LEAGUE_ID;
        line->level_id = level;
        line->split_id = 1;
        line->position = 6;
        player.fielding_lines.add(line);
    }
    // Four splits at two levels make 8 batting and 8 pitching lines, and three levels make 3
    // fielding lines. The counts in the test table start from these numbers.
    void fill()
    {
        for (uint8_t split : {1, 2, 3, 21})
            for (uint8_t level : {1, 2}) {
                bat(player.batting_lines, split, level);
                pitch(split, level);
            }
        for (uint8_t level : {1, 2, 7})
            field(level);
        bat(player.batting_game_logs, 1, 1);
        bat(player.batting_game_logs, 1, 1, 6);
        auto* pa = new SHORT_BATTING_STATS;
        player.plate_appearances.add(pa);
        player.batting_vs_pitchers.add(new INDIVIDUAL_BATTING_STATS);
    }
    void keep(uint8_t splits, uint8_t postseason, uint8_t fielding)
    {
        database.world->settings.keep_career_splits = splits;
        database.world->settings.keep_career_postseason = postseason;
        database.world->settings.keep_career_fielding = fielding;
    }

    PLAYER player;
};

TEST_F(StatsCleanup, KeepOptionsDecideWhichCareerLinesSurvive)
{
    // Each row is worked from 8, 8 and 3. Splits option 1 drops the level 2 lines of splits 2 and
    // 3, leaving 6; option 0 drops both levels, leaving 4. Postseason option 1 drops one split 21
    // line, leaving 7. With all options 0 only the two split 1 lines remain.
    struct CASE {
        uint8_t splits, postseason, fielding;
        int32_t batting, pitching, fielding_lines;
    } cases[] = {
        {2, 2, 2, 8, 8, 3},  // only logs, plate appearances and vs-pitcher records go
        {1, 2, 2, 6, 6, 3},  // split lines of level 1 survive
        {0, 2, 2, 4, 4, 3},
        {2, 1, 1, 7, 7, 2},  // fielding lines of levels 1 and 7 survive
        {0, 0, 0, 2, 2, 0},
    };
    for (const CASE& c : cases) {
        // Survivors of the previous row have to go before fill() adds its lines. The logs and the
        // other lists need no such step, since the cleanup with id 0 has emptied them.
        player.batting_lines.remove_all();
        player.pitching_lines.remove_all();
        player.fielding_lines.remove_all();
        fill();
        keep(c.splits, c.postseason, c.fielding);
        player.delete_stats_for_league(0);
        EXPECT_EQ(player.batting_lines.count, c.batting) << int(c.splits) << int(c.postseason) << int(c.fielding);
        EXPECT_EQ(player.pitching_lines.count, c.pitching);
        EXPECT_EQ(player.fielding_lines.count, c.fielding_lines);
        EXPECT_EQ(player.batting_game_logs.count, 0);
        EXPECT_EQ(player.plate_appearances.count, 0);
        EXPECT_EQ(player.batting_vs_pitchers.count, 0);
    }
}

TEST_F(StatsCleanup, OneLeagueKeepsOtherLeaguesAndYears)
{
    // With all options 0 neither split 2 nor level 2 affects the outcome, so league and year alone
    // decide.
    keep(0, 0, 0);
    bat(player.batting_lines, 2, 2);
    bat(player.batting_lines, 2, 2, 6);
    bat(player.batting_lines, 2, 2, LEAGUE_ID, HISTORY_YEAR);
    bat(player.batting_lines, 2, 2);
    bat(player.batting_game_logs, 1, 1);
    bat(player.batting_game_logs, 1, 1, 6);
    player.batting_vs_pitchers.add(new INDIVIDUAL_BATTING_STATS);
    // A line the running game writes into is let go with the line.
    player.game_block.game_batting_line = static_cast<BASIC_BATTING_STATS*>(player.batting_game_logs.get(0));
    // The first and fourth career lines match both league and season; the second fails on the
    // league and the third on the year.
    player.delete_stats_for_league(LEAGUE_ID);
    ASSERT_EQ(player.batting_lines.count, 2);  // two lines in a row deleted: the second is not skipped
    EXPECT_EQ(static_cast<BASIC_BATTING_STATS*>(player.batting_lines.get(0))->league_id, 6);
    EXPECT_EQ(static_cast<BASIC_BATTING_STATS*>(player.batting_lines.get(1))->year, HISTORY_YEAR);
    ASSERT_EQ(player.batting_game_logs.count, 1);
    EXPECT_EQ(player.game_block.game_batting_line, nullptr);
    EXPECT_EQ(player.batting_vs_pitchers.count, 1);
}

TEST_F(StatsCleanup, ResetEmptiesTheLeagueAndEveryLeaderEntry)
{
    // Thinning is switched off, so the missing career line shows that the reset deletes lines by
    // itself.
    keep(2, 2, 2);
    bat(player.batting_lines, 1, 1);
    bat(player.batting_lines, 1, 1, 6);
    auto* award = new PLAYER_AWARD;
    award->league_id = LEAGUE_ID;
    player.awards.add(award);
    auto* leader = new PLAYER_LEAGUE_LEADER;
    // A league other than the one being reset, to show that leader entries go regardless of
    // league.
    leader->league_id = 6;
    player.league_leader_entries.add(leader);
    player.reset_stats_for_league(LEAGUE_ID);
    EXPECT_EQ(player.batting_lines.count, 1);
    EXPECT_EQ(player.awards.count, 0);
    EXPECT_EQ(player.league_leader_entries.count, 0);
}

TEST(PlayerHelpers, TriplesShareRule5AndContractTerms)
{
    PLAYER p;
    struct CASE {
        double doubles, triples, share;
    } cases[] = {{20, 0, 0.025}, {2, 8, 0.7}, {0, 0, 0.1}, {6, 4, 0.4}};
    for (const CASE& c : cases) {
        BATTING_RATES rates;
        rates.doubles = c.doubles;
        rates.triples = c.triples;
        p.set_triples_share(rates);
        EXPECT_DOUBLE_EQ(p.triples_share, c.share) << c.doubles << " " << c.triples;
    }

    // 3 + 1 falls short of 5 and 4 + 1 reaches it. The 4 then stays, so each later refusal comes
    // from the flag under test alone.
    p.years_protected_from_rule_5 = 5;
    p.pro_service_years = 3;
    EXPECT_FALSE(p.is_rule5_eligible());
    p.pro_service_years = 4;
    EXPECT_TRUE(p.is_rule5_eligible());
    p.is_on_dl60 = 1;
    EXPECT_FALSE(p.is_rule5_eligible());
    p.is_on_dl60 = 0;
    p.designated_for_assignment = 1;
    p.mlb_service_years = 4;
    EXPECT_FALSE(p.is_rule5_eligible());
    p.mlb_service_years = 3;
    EXPECT_TRUE(p.is_rule5_eligible());

    p.contract.years = 5;
    p.contract.current_year = 2;
    EXPECT_EQ(p.get_contract_years_left(), 3);

    PLAYER_CONTRACT contract;
    // These terms start at values the reset has to change, while the team and player ids are there
    // to show that they are kept.
    contract.is_major = 0;
    contract.contract_team_id = 7;
    contract.player_id = 9;
    contract.years = 3;
    contract.salary[1] = 500;
    contract.cyyoung_bonus = 10;
    contract.no_trade = 1;
    contract.reset_terms();
    EXPECT_EQ(contract.is_major, 1);
    EXPECT_EQ(contract.contract_team_id, 7);
    EXPECT_EQ(contract.player_id, 9);
    EXPECT_EQ(contract.years, 0);
    EXPECT_EQ(contract.salary[1], 0);
    EXPECT_EQ(contract.cyyoung_bonus, 0);
    EXPECT_EQ(contract.no_trade, 0);
}

}  // namespace
