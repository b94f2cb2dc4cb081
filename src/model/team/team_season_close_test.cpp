/*
 * Closes seasons on a small test world and checks what the team's history, the human manager, the
 * status notice and the staff hold afterwards. The fixture gives each test a team with a finished
 * .600 season; helpers add players with one stat line each or put a human manager in charge. The
 * helpers work on the fixture's current team, so a test that replaces it must do so before calling
 * them. The text cache and the status notice are globals, so they are set up before and put back
 * or blanked after each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/database/status_notice.h"
#include "model/player/person_name.h"
#include "model/player/stat_records.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/staff/team_history.h"
#include "model/team/team_test_world.h"
#include "platform/txt_file_cache.h"

namespace {

// The league's season year and the players' stat lines must share this year, otherwise
// close_season would pass the players over.
constexpr int16_t SEASON = 2020;

class SeasonClose : public TeamTestWorld {
protected:
    // The base class comes first because it provides the league and database used here. The old
    // cache pointer is saved before it is replaced, and the team must exist before finish_season
    // writes its standing.
    void SetUp() override
    {
        TeamTestWorld::SetUp();
        saved_cache = gs_txt_file_cache;
        gs_txt_file_cache = &cache;
        league->name.set("Union League");
        league->season_year = SEASON;
        league->rules_schedule_games_per_team = 162;
        status_notice = STATUS_NOTICE{};
        team = add_team();
        finish_season(0.6);
    }

    // The global cache pointer is given back while the fixture's own cache is still alive, and the
    // base class cleans up last.
    void TearDown() override
    {
        status_notice = STATUS_NOTICE{};
        cache.used = -1;
        gs_txt_file_cache = saved_cache;
        TeamTestWorld::TearDown();
    }

    // .600 over a full season scores 118, .000 scores 1.
    void finish_season(double pct)
    {
        team->standing.g = 162;
        // Adding 0.5 before the cut rounds to the nearest win: 162 * 0.6 + 0.5 = 97.7 gives 97
        // wins and 65 losses. The pct field keeps the exact 0.6 and not 97 / 162.
        team->standing.w = int16_t(162 * pct + 0.5);
        team->standing.l = int16_t(162 - team->standing.w);
        team->standing.pct = pct;
    }

    // Gives a fielder one line whose year, team and league match what close_season asks for. Hits
    // and at-bats are the same for each hitter, so only rbi and runs set their values apart.
    PLAYER* hitter(int16_t rbi, int16_t runs)
    {
        PLAYER* player = add_player(7);
        put(team, ROSTER_ALL, player->id);
        auto* line = new BASIC_BATTING_STATS;
        line->year = SEASON;
        line->team_id = team->team_id;
        line->league_id = team->league_id;
        line->level_id = 1;
        line->split_id = 1;
        line->g = 100;
        line->pa = 400;
        line->ab = 400;
        line->h = 120;
        line->rbi = rbi;
        line->r = runs;
        player->batting_lines.add(line);
        return player;
    }

    // Position 1 sends the player down the pitching branch. Batters faced and at-bats follow from
    // the innings: 200 innings give 800 and 600.
    PLAYER* pitcher(int16_t ip, int16_t wins)
    {
        PLAYER* player = add_player(1);
        put(team, ROSTER_ALL, player->id);
        auto* line = new BASIC_PITCHING_STATS;
        line->year = SEASON;
        line->team_id = team->team_id;
        line->league_id = team->league_id;
        line->level_id = 1;
        line->split_id = 1;
        line->g = 30;
        line->ip = ip;
        line->w = uint8_t(wins);
        line->bf = int16_t(ip * 4);
        line->ab = int16_t(ip * 3);
        player->pitching_lines.add(line);
        return player;
    }

    // Both human_team and human_id are set because close_season looks a manager up only when both
    // are there. The name belongs to the fixture, so managers made in one test share it and it
    // outlives the calls that read it.
    HUMAN_MANAGER* make_human()
    {
        auto* human = new HUMAN_MANAGER;
        database->add_human_manager(human);
        first.text.set("Ada");
        human->first_name = &first;
        team->human_team = 1;
        team->human_id = human->id;
        return human;
    }

    // The newest entry of the current team, or null while it has no history.
    const TEAM_HISTORY* closed() const
    {
        return team->history.count ? static_cast<const TEAM_HISTORY*>(team->history.get(team->history.count - 1))
                                   : nullptr;
    }

    TEAM* team = nullptr;
    TXT_FILE_CACHE cache{512};
    TXT_FILE_CACHE* saved_cache = nullptr;
    PERSON_NAME first;
};

TEST_F(SeasonClose, BestPlayersAndTheSeasonsLines)
{
    hitter(50, 40);
    PLAYER* later = hitter(50, 40);  // the same value: the later one wins
    // Added after the two equal hitters, so that simply keeping the last player would fail the
    // test.
    PLAYER* weaker = hitter(10, 10);
    team->season_stats.batting.h = 1400;
    team->close_season();
    const TEAM_HISTORY* entry = closed();
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->year, SEASON);
    EXPECT_EQ(entry->w, 97);
    EXPECT_EQ(entry->batting_stats.h, 1400);
    EXPECT_EQ(entry->best_hitter_id, later->id);
    EXPECT_NE(entry->best_hitter_id, weaker->id);
    EXPECT_EQ(entry->best_pitcher_id, 0);  // nobody pitched
    EXPECT_EQ(entry->performance_score, 118);
    EXPECT_EQ(entry->made_playoffs, 0);

    // The ace's innings and wins bring 1000 / 9 + 90, about 201; the other pitcher's bring about
    // 40.
    PLAYER* ace = pitcher(200, 15);
    pitcher(50, 2);
    // The second close of the same year finds the first entry and fills it again, now with
    // pitchers on the roster.
    team->close_season();
    EXPECT_EQ(team->history.count, 1);  // the season's entry is completed, not doubled
    EXPECT_EQ(closed()->best_pitcher_id, ace->id);
    EXPECT_EQ(closed()->best_hitter_id, later->id);  // a pitcher is never the best hitter
}

// The league's season end stores the season's money in the entry before the
// year-end rollover empties the team's block for the coming season; the
// close completes that entry and must not take the emptied block. With no
// entry yet it copies the block as it stands.
TEST_F(SeasonClose, TheSeasonsMoneyOutlivesTheYearEndRollover)
{
    HUMAN_MANAGER* human = make_human();
    team->finances.attendance = 2100000;
    team->finances.player_expenses = 48000000;
    // Stands for the entry that the league's season end makes: same year and same league, which
    // are the two keys close_season matches on.
    auto* stored = new TEAM_HISTORY(team->team_id);
    stored->year = SEASON;
    stored->league_id = team->league_id;
    stored->finances = team->finances;
    team->history.add(stored);
    team->finances.attendance = 0;  // the rollover's new season
    team->finances.player_expenses = 0;
    team->close_season();
    ASSERT_EQ(team->history.count, 1);
    EXPECT_EQ(closed()->finances.attendance, 2100000);
    EXPECT_EQ(closed()->finances.player_expenses, 48000000);
    // The manager's copy must show the stored money too, since it is filled from the entry and not
    // from the emptied block.
    const TEAM_HISTORY* own = human->get_team_history(team->team_id, SEASON, false);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->finances.attendance, 2100000);
    EXPECT_EQ(own->finances.player_expenses, 48000000);

    // This team has no entry for the year, so its 1,500,000 can only come from its own block.
    TEAM* fresh = add_team();
    fresh->finances.attendance = 1500000;
    fresh->close_season();
    ASSERT_EQ(fresh->history.count, 1);
    EXPECT_EQ(static_cast<const TEAM_HISTORY*>(fresh->history.get(0))->finances.attendance, 1500000);
}

TEST_F(SeasonClose, OnlyTheFirstTenSeriesAreKept)
{
    TEAM* other = add_team();
    for (int i = 0; i < 11; ++i) {
        // The team is the second side in even series and the first in odd ones. The first side
        // wins each series 4 to 1, so this team loses the even ones and wins the odd ones.
        start_series(i % 2 ? team : other, i % 2 ? other : team);
        auto* series = static_cast<PLAYOFF_SERIES*>(league->playoff_series.get(i));
        // The round doubles as a serial number: the last slot must show 9, which proves that the
        // eleventh series, round 10, did not overwrite it.
        series->round = uint8_t(i);
        series->result0 = 4;
        series->result1 = 1;
    }
    league->champion_team_id = team->team_id;
    team->close_season();
    const TEAM_HISTORY* entry = closed();
    EXPECT_EQ(entry->made_playoffs, 1);
    EXPECT_EQ(entry->won_playoffs, 1);
    EXPECT_EQ(entry->playoff_series[9].round, 9);
    EXPECT_EQ(entry->playoff_series[0].opponent_id, other->team_id);
    EXPECT_EQ(entry->playoff_series[0].wins, 1);  // the other side won the first
    EXPECT_EQ(entry->playoff_series[1].wins, 4);
    EXPECT_EQ(entry->playoff_series[1].opponent_wins, 1);
}

// Covers the top text, a low text and the title text. An achievement of 0 in the table means none
// is expected; the title case expects 63 as well, because the score is rewarded apart from the
// notice.
TEST_F(SeasonClose, TheHumanManagerHearsHisScore)
{
    struct Case {
        double pct;
        bool champion;
        int32_t page;
        const char* text;
        int32_t achievement;
    };
    const Case cases[] = {
        {0.6, false, 5,
         "The season is over! Your season score this year is 118 out of 100. THIS IS THE PERFECT SCORE! YOU ARE AN "
         "DUVA GOD!",
         63},
        {0.0, false, 5, "The season is over! Your season score this year is 1 out of 100. This is just a terrible "
                        "score Ada.",
         0},
        {0.6, true, 19,
         "Congratulations, you have won it all! You and your players join the immortals in the Union League "
         "Champions section. Well done, Ada!",
         63},
    };
    for (const Case& c : cases) {
        status_notice = STATUS_NOTICE{};
        // A new team for each case starts without history, and finish_season, make_human and
        // closed all follow this member, so it is replaced before they are called.
        team = add_team();
        finish_season(c.pct);
        league->champion_team_id = c.champion ? team->team_id : 0;
        HUMAN_MANAGER* human = make_human();
        // Only the active manager is told, so without this line the notice would stay blank.
        database->active_human_manager = human;
        team->close_season();
        EXPECT_STREQ(status_notice.text.c_str(), c.text);
        EXPECT_EQ(status_notice.page_code, c.page);
        EXPECT_EQ(closed()->manager_id, human->id);
        EXPECT_EQ(closed()->human_managed, 1);
        const TEAM_HISTORY* own = human->get_team_history(team->team_id, SEASON, false);
        ASSERT_NE(own, nullptr);
        EXPECT_EQ(own->performance_score, closed()->performance_score);
        // Each case has its own manager, so achievements do not add up from one case to the next.
        ASSERT_EQ(human->achievements.count, c.achievement ? 1 : 0);
        if (c.achievement) {
            auto* won = static_cast<ACHIEVEMENT*>(human->achievements.get(0));
            EXPECT_EQ(won->kind, c.achievement);
            EXPECT_STREQ(won->text.c_str(), "Season score of 118");
        }
    }
}

TEST_F(SeasonClose, AManagerOnVacationOrAnotherGetsNoNotice)
{
    HUMAN_MANAGER* human = make_human();
    // He is the active manager of the team, which leaves the vacation as the one reason for
    // silence. The mode of 0 is that of the blank notice from SetUp.
    human->on_vacation = 1;
    database->active_human_manager = human;
    team->close_season();
    EXPECT_EQ(status_notice.mode, 0);
}

TEST_F(SeasonClose, TheStaffKeepsTheClosedSeason)
{
    auto* coach = new COACH;
    database->set_coach(coach);
    coach->occupation = STAFF_JOB_MANAGER;
    // The team refers to its manager by coach id, and through that link the closed season reaches
    // the coach's own history.
    team->manager = coach->id;
    team->close_season();
    const TEAM_HISTORY* entry = coach->get_team_history(SEASON, team->team_id, false);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->w, 97);
    // The score is worked out late in close_season, so finding it here shows that the staff got
    // the completed entry.
    EXPECT_EQ(entry->performance_score, 118);
    EXPECT_EQ(entry->person_role, STAFF_JOB_MANAGER);
}

}  // namespace
