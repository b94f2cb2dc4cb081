/*
 * Plays finished games through GAME::update_streaks and checks what they leave on players, teams,
 * managers and playoff series. The fixture hooks the award and news observers, which append to
 * lists that the tests compare with the expected kinds and composers. A test prepares streaks,
 * managers or series, then calls finish with a score and a game type. State carries over from one
 * finish to the next within a test, so tables of cases either reset what they measure or count on
 * from the last game.
 */
#include "model/game/team_results.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/game/game_setup_test_world.h"
#include "model/mail/game_news.h"
#include "model/player/player_sub_records.h"
#include "model/player/stat_records.h"
#include "model/season/playoff_series.h"
#include "model/staff/human_manager.h"
#include "model/world/association.h"
#include "model/world/world_settings.h"

namespace {

struct AWARD {
    int32_t kind;
    std::string text;
};

std::vector<AWARD>& awards()
{
    // A function-local static, because the observer is a plain function pointer and cannot carry a
    // fixture or a list of its own. The list outlives each test, so SetUp empties it.
    static std::vector<AWARD> list;
    return list;
}

void watch_award(HUMAN_MANAGER*, int32_t kind, const char* text)
{
    awards().push_back({kind, text ? text : ""});
}

std::vector<std::string>& news()
{
    static std::vector<std::string> list;
    return list;
}

void watch_news(const char* composer, int32_t, int32_t)
{
    // Only the composer's name is kept, enough to tell league championship news from association
    // news.
    news().push_back(composer);
}

std::vector<int32_t> award_kinds()
{
    std::vector<int32_t> kinds;
    for (const AWARD& a : awards())
        kinds.push_back(a.kind);
    return kinds;
}

}  // namespace

// Adds a third club, the observers and helpers to the base world. In these helpers the away team
// is side 0 and the home team side 1, as in the scheduled game.
class TeamResults : public GameSetupWorld {
protected:
    void SetUp() override
    {
        // Has to run first: the league and database used below come from the base fixture.
        GameSetupWorld::SetUp();
        awards().clear();
        news().clear();
        team_results_observer = watch_award;
        game_news_observer = watch_news;
        // A third club, so that the lowest third of the league's payrolls
        // is one team: the last in the database's order at equal payrolls.
        third = new TEAM("Third", "TH", "Nick");
        third->league_id = league->league_id;
        // The club joins before create() runs, and after the base fixture's clubs, which is what
        // places it last among equal payrolls.
        database->add_team(third);
        create();
    }

    void TearDown() override
    {
        // The observers are globals, so they are cleared to keep later tests in the same process
        // from reporting into these lists.
        team_results_observer = nullptr;
        game_news_observer = nullptr;
        GameSetupWorld::TearDown();
    }

    // Sets the score and type on the one scheduled game and applies it at once. The same game can
    // be finished repeatedly, each call counting as a further game. Scores must fit a byte.
    void finish(int away_runs, int home_runs, int16_t type = GAME_TYPE_REGULAR_SEASON)
    {
        scheduled->runs[0] = static_cast<uint8_t>(away_runs);
        scheduled->runs[1] = static_cast<uint8_t>(home_runs);
        scheduled->game_type = type;
        game->update_streaks();
    }

    HUMAN_MANAGER* give_manager(TEAM* team)
    {
        auto* manager = new HUMAN_MANAGER();
        database->add_human_manager(manager);
        // The id is read after the manager has joined the database. Awards look the manager up
        // through human_id, so a team without this link earns none.
        team->human_id = manager->id;
        team->human_team = 1;
        return manager;
    }

    // Adds a league series with the away team as team_id0, so home wins count in result1. It also
    // moves the league to the given round, since the final is recognised from the league's round
    // numbers and not from the series: round 2 of 3 is a final.
    PLAYOFF_SERIES* add_series(int best_of, int round, int rounds)
    {
        auto* series = new PLAYOFF_SERIES;
        series->team_id0 = away->team_id;
        series->team_id1 = home->team_id;
        series->best_of = static_cast<uint8_t>(best_of);
        series->round = static_cast<uint8_t>(round);
        league->playoff_series.add(series);
        league->playoff_round = static_cast<uint16_t>(round);
        league->playoff_rounds = static_cast<uint16_t>(rounds);
        return series;
    }

    TEAM* third = nullptr;

    PLAYER* first_rostered(const TEAM* team)
    {
        return static_cast<PLAYER*>(team->game_roster_list.get(0));
    }
};

// The home side takes a tied score; the away side wins only with more runs.
TEST_F(TeamResults, WinnerAndStandings)
{
    struct CASE {
        int away_runs, home_runs;
        bool home_wins;
    } cases[] = {{3, 3, true}, {2, 5, true}, {4, 3, false}};
    for (const CASE& c : cases) {
        // Both lines start from zero in each case, so one win must read exactly 1 game, a streak
        // of 1 and 1.000.
        home->standing = TEAM_STANDING{};
        away->standing = TEAM_STANDING{};
        finish(c.away_runs, c.home_runs);
        const TEAM* winner = c.home_wins ? home : away;
        const TEAM* loser = c.home_wins ? away : home;
        SCOPED_TRACE(std::to_string(c.away_runs) + "-" + std::to_string(c.home_runs));
        EXPECT_EQ(winner->standing.w, 1);
        EXPECT_EQ(winner->standing.streak, 1);
        EXPECT_DOUBLE_EQ(winner->standing.pct, 1.0);
        EXPECT_EQ(loser->standing.l, 1);
        EXPECT_EQ(loser->standing.g, 1);
        EXPECT_EQ(loser->standing.streak, -1);
        EXPECT_DOUBLE_EQ(loser->standing.pct, 0.0);
    }
}

// A long streak before the game doubles the morale event; a playoff game
// has its own pair and a spring-training game none.
TEST_F(TeamResults, MoraleEventsByStreakAndType)
{
    // The first two rows stand on either side of the limits: 7 wins or 5 losses before the game
    // double the event, 6 and 4 do not.
    struct CASE {
        int16_t type;
        int16_t home_streak, away_streak;
        int home_wins_kind_count, away_loss_kind_count;
        int32_t win_kind, loss_kind;
    } cases[] = {
        {GAME_TYPE_REGULAR_SEASON, 7, -5, 2, 2, 12, 13},
        {GAME_TYPE_REGULAR_SEASON, 6, -4, 1, 1, 12, 13},
        {GAME_TYPE_PLAYOFF, 9, -9, 1, 1, 14, 15},
        {GAME_TYPE_SPRING_TRAINING, 9, -9, 0, 0, 12, 13},
    };
    // The team-performance share one event of the kind gives the player.
    auto one_event = [](const PLAYER* like, int32_t kind) {
        // The size of an event is measured on a scratch player with the same personality value, so
        // the test checks how many events were sent without fixing what one is worth.
        PLAYER scratch;
        scratch.personality_play_for_winner = like->personality_play_for_winner;
        scratch.add_morale_event(kind);
        return static_cast<int32_t>(scratch.morale_team_performance);
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.type * 100 + c.home_streak);
        PLAYER* h = first_rostered(home);
        PLAYER* a = first_rostered(away);
        ASSERT_TRUE(h && a);
        // Cleared in each case so that the total holds this game's events alone.
        h->morale_team_performance = 0;
        a->morale_team_performance = 0;
        home->standing.streak = c.home_streak;
        away->standing.streak = c.away_streak;
        // The home side wins 2-1 in every row, so its streak tests the winning limit and the away
        // streak the losing one.
        finish(1, 2, c.type);
        EXPECT_EQ(h->morale_team_performance, c.home_wins_kind_count * one_event(h, c.win_kind));
        EXPECT_EQ(a->morale_team_performance, c.away_loss_kind_count * one_event(a, c.loss_kind));
    }
}

TEST_F(TeamResults, FatiguePointsByPositionAndLines)
{
    PLAYER player;
    BASIC_FIELDING_STATS* fielding = new BASIC_FIELDING_STATS;
    BASIC_BATTING_STATS batting;
    struct CASE {
        int position;
        bool with_fielding;
        int ip, ipf, pa;
        int setting;
        int expected;
    } cases[] = {
        {2, true, 9, 0, 4, 10, 180},   // a catcher's nine innings
        {10, false, 0, 0, 4, 10, 40},  // a designated hitter without a fielding line
        {10, true, 9, 0, 4, 10, 36},   // one with a line: 0.4 of a full fielder
        {3, true, 9, 0, 4, 10, 59},    // 10 x 0.5 x 0.66 x 2 x 9 = 59.4
        {6, true, 8, 2, 4, 2, 17},     // 8 2/3 innings at the average setting: 17.33
        {7, false, 0, 0, 1, 10, 0},    // one plate appearance and no fielding
        {1, true, 9, 0, 0, 10, -1},    // pitchers are never counted here
        {0, false, 0, 0, 4, 10, -1},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.position * 1000 + c.expected);
        player.game_block.game_position = static_cast<uint8_t>(c.position);
        fielding->ip = static_cast<int16_t>(c.ip);
        fielding->ipf = static_cast<int16_t>(c.ipf);
        // Taking the fielding line away is what lets the batting line count; with both present,
        // the innings decide. Hence the designated hitter gets 40 points without a line and 36
        // with one.
        player.game_block.game_fielding_record = c.with_fielding ? fielding : nullptr;
        batting.pa = static_cast<int16_t>(c.pa);
        player.game_block.game_batting_line = &batting;
        EXPECT_EQ(position_player_fatigue_points(&player, c.setting), c.expected);
    }
    // Both pointers are dropped before the fielding line is freed, so the player does not keep an
    // address of a deleted or local object.
    player.game_block.game_fielding_record = nullptr;
    player.game_block.game_batting_line = nullptr;
    delete fielding;
}

TEST_F(TeamResults, FatigueReachesTheRosteredFielders)
{
    database->world->settings.position_player_fatigue = 10;
    PLAYER* catcher = first_rostered(home);
    BASIC_BATTING_STATS line;
    line.pa = 4;
    catcher->game_block.game_position = 2;
    catcher->game_block.game_batting_line = &line;
    // Starts above zero to show that a game adds to the fatigue already there and does not replace
    // it.
    catcher->fatigue_points = 5;
    catcher->fatigue_played_today = 0;
    finish(0, 1);
    // Without a fielding line the catcher's factor does not apply: 8 x 5.
    EXPECT_EQ(catcher->fatigue_points, 5 + 40);
    EXPECT_EQ(catcher->fatigue_played_today, 1);
    // The batting line is a local of this test, while the player lives on in the fixture, so the
    // pointer must go before the line does.
    catcher->game_block.game_batting_line = nullptr;
}

TEST_F(TeamResults, WinningStreakEndsWithItsAchievement)
{
    give_manager(home);
    struct CASE {
        // The length before the loss. The rows surround the tier edges: 4 earns nothing, 5 and 9
        // the first kind, 14 still the second, 15 and above the third.
        int16_t streak;
        int32_t kind;  // 0: none
    } cases[] = {{4, 0}, {5, 48}, {9, 48}, {12, 49}, {14, 49}, {15, 50}, {25, 50}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.streak);
        awards().clear();
        home->standing.streak = c.streak;
        // The away side wins 3-2, so the home team's streak ends here.
        finish(3, 2);
        EXPECT_EQ(home->standing.streak, -1);
        if (c.kind == 0) {
            EXPECT_TRUE(awards().empty());
            continue;
        }
        ASSERT_EQ(awards().size(), 1u);
        EXPECT_EQ(awards()[0].kind, c.kind);
        EXPECT_EQ(awards()[0].text, "Winning streak of " + std::to_string(c.streak));
    }
    // A losing streak grows, and a minor league's managers earn nothing.
    home->standing.streak = -3;
    finish(3, 2);
    EXPECT_EQ(home->standing.streak, -4);
    awards().clear();
    // Any parent id other than 0 makes this a lower league; the streak of 12 would otherwise earn
    // kind 49.
    league->parent_league_id = 99;
    home->standing.streak = 12;
    finish(3, 2);
    EXPECT_TRUE(awards().empty());
}

TEST_F(TeamResults, GameResultsAndRecordsByGameType)
{
    struct CASE {
        int16_t type;
        int results_added;
        int standing_games_added;
    } cases[] = {{GAME_TYPE_REGULAR_SEASON, 1, 1},
                 {GAME_TYPE_SPRING_TRAINING, 1, 0},
                 {GAME_TYPE_EXHIBITION, 0, 0},
                 {GAME_TYPE_PLAYOFF, 0, 0},
                 {GAME_TYPE_ALL_STAR, 1, 0}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.type);
        // The home count serves as the baseline for both teams, which works because each game adds
        // the same number of results to both lists.
        const int32_t results_before = home->game_results.count;
        const int16_t games_before = home->standing.g;
        finish(2, 7, c.type);
        EXPECT_EQ(home->game_results.count, results_before + c.results_added);
        EXPECT_EQ(away->game_results.count, results_before + c.results_added);
        EXPECT_EQ(home->standing.g, games_before + c.standing_games_added);
    }
    // The newest entry comes from the all-star row, the last in the table. From the away side the
    // 2-7 score reads as 2 runs for and 7 against.
    const auto* last = static_cast<const GAME_RESULT*>(away->game_results.get(away->game_results.count - 1));
    EXPECT_EQ(last->opponent_id, home->team_id);
    EXPECT_EQ(last->runs_for, 2);
    EXPECT_EQ(last->runs_against, 7);
    EXPECT_EQ(last->at_home, 0);
    EXPECT_EQ(last->day, 10);
    EXPECT_EQ(last->month, 6);
}

// Exhibitions keep a record of their own, with its own streak, and touch
// neither the season's record nor its results.
TEST_F(TeamResults, ExhibitionsCountOnTheExhibitionRecordAlone)
{
    // The expected totals run on from game to game. In the third game, a 5-3 away win, the home
    // streak turns from 2 to -1 while its wins stay at 2 and its losses become 1.
    const struct {
        int away_runs, home_runs;
        int16_t home_wins, home_losses, home_streak, away_streak;
    } games[] = {
        {1, 4, 1, 0, 1, -1}, {2, 2, 2, 0, 2, -2},  // a tie is the home side's
        {5, 3, 2, 1, -1, 1}, {6, 0, 2, 2, -2, 2}, {0, 1, 3, 2, 1, -1},
    };
    // Copies taken before the games, to be compared field by field afterwards.
    const TEAM_STANDING home_standing = home->standing;
    const TEAM_STANDING away_standing = away->standing;
    const int32_t results_before = home->game_results.count + away->game_results.count;
    int16_t played = 0;
    for (const auto& g : games) {
        SCOPED_TRACE(++played);
        finish(g.away_runs, g.home_runs, GAME_TYPE_EXHIBITION);
        EXPECT_EQ(home->predicted_record.games, played);
        EXPECT_EQ(home->predicted_record.wins, g.home_wins);
        EXPECT_EQ(home->predicted_record.losses, g.home_losses);
        EXPECT_DOUBLE_EQ(home->predicted_record.pct, double(g.home_wins) / played);
        // With two teams and no ties, one side's losses are the other's wins.
        EXPECT_EQ(away->predicted_record.wins, g.home_losses);
        EXPECT_EQ(away->predicted_record.losses, g.home_wins);
        EXPECT_EQ(home->exhibition_streak, g.home_streak);
        EXPECT_EQ(away->exhibition_streak, g.away_streak);
        EXPECT_EQ(home->exhibition_games_played, played);
    }
    for (const auto& [team, standing] : {std::pair{home, home_standing}, std::pair{away, away_standing}}) {
        EXPECT_EQ(team->standing.g, standing.g);
        EXPECT_EQ(team->standing.w, standing.w);
        EXPECT_EQ(team->standing.l, standing.l);
        EXPECT_EQ(team->standing.streak, standing.streak);
    }
    EXPECT_EQ(home->game_results.count + away->game_results.count, results_before);
    EXPECT_TRUE(awards().empty());
    EXPECT_TRUE(news().empty());
}

TEST_F(TeamResults, AllStarWinnerIsTheWinningSubLeague)
{
    home->sub_league_id = 1;
    away->sub_league_id = 0;
    finish(5, 2, GAME_TYPE_ALL_STAR);
    EXPECT_EQ(league->allstar_winner_sub_league, 0);
    // A second game with the other winner shows that the stored sub-league is overwritten each
    // time.
    finish(2, 5, GAME_TYPE_ALL_STAR);
    EXPECT_EQ(league->allstar_winner_sub_league, 1);
}

// A best-of-7 goes to the first side with four wins; the finals' sweep is
// its own achievement.
TEST_F(TeamResults, FinalsSeriesDecidedAtTheFourthWin)
{
    give_manager(home);
    // Round 2 of 3 is the final, and best of 7 needs four wins.
    PLAYOFF_SERIES* series = add_series(7, 2, 3);
    for (int game_number = 1; game_number <= 4; ++game_number) {
        SCOPED_TRACE(game_number);
        finish(1, 2, GAME_TYPE_PLAYOFF);
        EXPECT_EQ(series->played, game_number);
        EXPECT_EQ(series->result1, game_number);
        // The flag is already 1 after the first win, since it says only that the loser has no win
        // so far.
        EXPECT_EQ(game->series_sweep, 1);
        EXPECT_EQ(series->finished, game_number == 4 ? 1 : 0);
    }
    EXPECT_EQ(series->winner, home->team_id);
    // Kind 55 stands alone: a swept final replaces the ordinary title kind 54, and the third club
    // takes the one low-payroll place, so 56 is not earned.
    EXPECT_EQ(award_kinds(), (std::vector<int32_t>{55}));
    EXPECT_EQ(awards()[0].text, std::string(" Versus ") + away->get_link_text(false, false));
    EXPECT_EQ(news(), (std::vector<std::string>{"send_championship_news"}));
    // A decided series takes no more games.
    finish(1, 2, GAME_TYPE_PLAYOFF);
    EXPECT_EQ(series->played, 4);
}

TEST_F(TeamResults, SeriesAchievementsByRound)
{
    HUMAN_MANAGER* manager = give_manager(home);
    (void)manager;
    struct CASE {
        int round, rounds;
        int away_wins_first;  // games the loser takes before the winner's four
        std::vector<int32_t> kinds;
        bool champion_news;
    } cases[] = {
        {2, 3, 1, {54}, true},       // finals won 4-1
        {0, 3, 0, {52}, false},      // an earlier round swept
        {1, 3, 0, {52, 53}, false},  // a swept semi-final reaches the finals
        {1, 3, 2, {53}, false},
        {0, 3, 2, {}, false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.round * 10 + c.away_wins_first);
        // The same two teams meet in each case, so the earlier, decided series is removed;
        // otherwise it could be found in place of the new one.
        league->playoff_series.remove_all();
        awards().clear();
        news().clear();
        PLAYOFF_SERIES* series = add_series(7, c.round, c.rounds);
        // The loser's wins come first, so the series ends on a home win. Two of them make it 4-2,
        // which rules out the sweep and leaves the reached-the-finals award alone in round 1.
        for (int i = 0; i < c.away_wins_first; ++i)
            finish(3, 2, GAME_TYPE_PLAYOFF);
        for (int i = 0; i < 4; ++i)
            finish(1, 2, GAME_TYPE_PLAYOFF);
        EXPECT_EQ(series->winner, home->team_id);
        EXPECT_EQ(award_kinds(), c.kinds);
        EXPECT_EQ(!news().empty(), c.champion_news);
    }
}

// The lowest third of the league's payrolls wins the title on a budget:
// with three teams, only the last of them.
TEST_F(TeamResults, FinalsWinOnTheLowestPayrollEarnsMoneyball)
{
    give_manager(home);
    // Each club's payroll is the salary of one more player under a major
    // league contract on its roster list.
    auto salaried = [&](TEAM* team) {
        auto* player = new PLAYER;
        database->add_player(player);
        player->contract.is_major = 1;
        player->contract.years = 1;
        // A slot holding 0 is free. The player takes the first one, and the loop stops so that he
        // is listed, and paid, once.
        for (int32_t& slot : team->rosters.edit(ROSTER_ALL))
            if (slot == 0) {
                slot = player->id;
                break;
            }
        return player;
    };
    PLAYER* home_pay = salaried(home);
    salaried(away)->contract.salary[0] = 200;
    salaried(third)->contract.salary[0] = 300;
    struct CASE {
        // Against 200 for the away club and 300 for the third, 100 puts the home team last and
        // earns 56, while 250 ranks second and 400 first, so both earn just the title.
        int32_t home_payroll;
        std::vector<int32_t> kinds;
    } cases[] = {{100, {55, 56}}, {250, {55}}, {400, {55}}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.home_payroll);
        league->playoff_series.remove_all();
        awards().clear();
        home_pay->contract.salary[0] = c.home_payroll;
        // Best of 1 in the sole round: a single win decides the final, and as the loser has none
        // it also counts as a sweep, kind 55.
        PLAYOFF_SERIES* series = add_series(1, 0, 1);
        finish(1, 2, GAME_TYPE_PLAYOFF);
        EXPECT_EQ(series->finished, 1);
        EXPECT_EQ(award_kinds(), c.kinds);
    }
}

// While the league's association plays its playoffs, the game counts in the
// association's series only, and its final brings the association's news.
TEST_F(TeamResults, AssociationSeriesWhileItsPlayoffsRun)
{
    auto* association = new ASSOCIATION;
    database->world->associations.add(association);
    // The count after the add gives an id of at least 1. An id of 0 or less on the league would
    // mean that it has no association.
    association->association_id = database->world->associations.count;
    league->association_id = association->association_id;
    association->playoffs_running = 1;
    association->playoff_rounds = 2;
    // With two rounds this is the last, so the deciding game is the association's final.
    association->current_round = 1;
    auto* series = new PLAYOFF_SERIES;
    // The home team is team_id0 here, the reverse of add_series, so its wins are read from
    // result0.
    series->team_id0 = home->team_id;
    series->team_id1 = away->team_id;
    series->best_of = 3;
    association->series.add(series);
    // A league series between the same teams, still open, so a game that went to the wrong place
    // would show up in its played count.
    PLAYOFF_SERIES* own = add_series(3, 1, 2);
    // With a manager in place, the empty award list at the end shows that association games bring
    // no achievements, not merely that nobody was there to receive them.
    give_manager(home);

    finish(1, 2, GAME_TYPE_PLAYOFF);
    finish(3, 2, GAME_TYPE_PLAYOFF);
    // After one win each, the latest loser has a win, so this is no sweep. Two wins are needed in
    // a best of 3, hence no news yet.
    EXPECT_EQ(game->series_sweep, 0);
    EXPECT_TRUE(news().empty());
    finish(1, 2, GAME_TYPE_PLAYOFF);
    EXPECT_EQ(series->finished, 1);
    EXPECT_EQ(series->winner, home->team_id);
    EXPECT_EQ(series->result0, 2);
    EXPECT_EQ(series->result1, 1);
    EXPECT_EQ(own->played, 0);
    EXPECT_EQ(news(), (std::vector<std::string>{"send_association_championship_news"}));
    // The league's achievements belong to its own playoffs.
    EXPECT_TRUE(awards().empty());
}
