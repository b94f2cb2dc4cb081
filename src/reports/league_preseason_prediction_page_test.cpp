/*
 * Checks a prediction from its arithmetic up to the written page: two seasons halved into one
 * record, the top-ten scores, games behind, the order of a division, and the days on which a
 * prediction may be made. The plain tests build their own teams and lines, while the fixture tests
 * share a small league with ten more game days and a fixed random seed. Several fixture tests take
 * a print of players, teams and date before the call and compare it with a second one afterwards,
 * for a good run, a failed run and a failed write.
 */
#include "reports/league_preseason_prediction_page.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "model/league/league.h"
#include "model/league/league_event.h"
#include "model/league/standings.h"
#include "model/player/batting_stats.h"
#include "model/player/pitching_stats.h"
#include "model/player/player.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "model/world/round_robin.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"
#include "platform/file_size_limit_test_support.h"
#include "platform/folder_tree.h"
#include "platform/game_random.h"
#include "platform/number_texts.h"
#include "reports/league_standings_page.h"
#include "reports/testing/report_test_kit.h"

namespace {

namespace fs = std::filesystem;

TEST(PreseasonPrediction, TwoRunsHalveIntoOneSeason)
{
    // A per_team of 0 sets no cap on the losses. 163-161 then halves to 82 and 81, both rounded
    // up, which is one decision more than the 162 games. The percentage is taken over the games,
    // so 82 / 162 gives .506 where 82 / 163 would give .503.
    const struct {
        int16_t games, wins, losses;
        int32_t per_team;
        int16_t out_games, out_wins, out_losses;
        const char* pct;
    } cases[] = {
        {324, 162, 162, 162, 162, 81, 81, ".500"},
        // 81.5 wins round up; the losses make room within the 162 games.
        {324, 163, 161, 162, 162, 82, 80, ".506"},
        {324, 163, 161, 0, 162, 82, 81, ".506"},
        {0, 0, 0, 162, 0, 0, 0, ".000"},
        {3, 1, 2, 0, 2, 1, 1, ".500"},
    };
    for (const auto& c : cases) {
        TEAM team;
        team.predicted_record.games = c.games;
        team.predicted_record.wins = c.wins;
        team.predicted_record.losses = c.losses;
        halve_predicted_record(&team, c.per_team);
        EXPECT_EQ(team.predicted_record.games, c.out_games) << c.wins << "-" << c.losses;
        EXPECT_EQ(team.predicted_record.wins, c.out_wins) << c.wins << "-" << c.losses;
        EXPECT_EQ(team.predicted_record.losses, c.out_losses) << c.wins << "-" << c.losses;
        EXPECT_STREQ(average_to_text_3(team.predicted_record.pct), c.pct) << c.wins << "-" << c.losses;
    }
}

TEST(PreseasonPrediction, TopTenScores)
{
    // (5/2 + 3/2 + 10 + 20 + 4 + 30) x .800: the halves are whole numbers.
    BATTING_STATS hitter;
    // The odd counts are chosen to tell whole-number halves from real ones: 5 / 2 and 3 / 2 add 2
    // + 1 = 3 and the sum is 67, where 2.5 + 1.5 would make it 68.
    hitter.bb = 5;
    hitter.sb = 3;
    hitter.r = 10;
    hitter.rbi = 20;
    hitter.hr = 4;
    hitter.h = 30;
    hitter.ops = 0.8;
    EXPECT_DOUBLE_EQ(predicted_hitter_score(hitter), 67 * 0.8);
    // 5 x 90 / 9 - 30 + 60 / 12 + 1.7 x 2 + 6.5 x 8 - 2 x 4 - 3 x 1.
    PITCHING_STATS pitcher;
    pitcher.ip = 90;
    pitcher.er = 30;
    pitcher.k = 60;
    pitcher.s = 2;
    pitcher.w = 8;
    pitcher.l = 4;
    pitcher.bs = 1;
    EXPECT_DOUBLE_EQ(predicted_pitcher_score(pitcher), 50.0 - 30.0 + 5.0 + 3.4 + 52.0 - 8.0 - 3.0);
}

// The injury, fatigue and line counts of every player, and the standings
// and totals of every team, as the prediction must leave them.
struct WORLD_PRINT {
    // The rows are compared by position, so a player or team that is lost, added or moved within
    // its list makes two prints differ, not only a changed value.
    std::vector<std::vector<int32_t>> players;
    std::vector<std::vector<int32_t>> teams;
    std::string date;
    bool operator==(const WORLD_PRINT&) const = default;
};

// The totals of a player are worked out anew from his stored lines before they are read. Without
// that step the print could show totals left over from an earlier calculation and miss lines that
// a run added or removed.
WORLD_PRINT print_of(const SMALL_REPORT_LEAGUE& kit)
{
    WORLD_PRINT print;
    const DATABASE& database = *kit.database;
    for (int32_t i = 0; i < database.players.count; ++i) {
        auto* p = static_cast<PLAYER*>(database.players.get(i));
        if (!p)
            continue;
        p->calc_batting_stats_by_period(0, kit.league->league_id, 0, 0, 0);
        p->calc_pitching_stats_by_period(0, kit.league->league_id, 0, 0, 0);
        // Of the pitch counts only the first and the last day are taken; the test that tires
        // players therefore sets the last one.
        print.players.push_back({p->id, p->injury_is_injured, p->injury_left, p->injury_dl_left, p->injury_id,
                                 p->fatigue_points, p->fatigue_pitches[0], p->fatigue_pitches[PLAYER_FATIGUE_DAYS - 1],
                                 p->batting_game_logs.count, p->pitching_game_logs.count, p->plate_appearances.count,
                                 p->batting_totals.ab, p->batting_totals.h, p->pitching_totals.ip, p->pitching_totals.k});
    }
    for (int32_t i = 0; i < database.teams.count; ++i)
        if (auto* t = static_cast<TEAM*>(database.teams.get(i)))
            print.teams.push_back({t->team_id, t->standing.w, t->standing.l, t->season_stats.batting.r,
                                   t->season_stats.pitching.k, t->exhibition_games_played});
    print.date = get_date_text(database.world->current_date, 2);
    return print;
}

// The search resumes one character after the last hit, so overlapping matches would be counted
// too.
int count_of(const std::string& text, const std::string& what)
{
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

class ReportLeaguePrediction : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The kit has to exist before anything else here, since the league, the world and the page
        // folder are all reached through it. An empty kit ends the set-up at the assertion.
        kit = small_report_league();
        ASSERT_TRUE(kit);
        stub_report_tree_targets(kit->html(), *kit->database);
        stub_league_pictures(kit->html(), *kit->league);
        league = kit->league;
        world = kit->database->world;
        // A season still to play after the kit's one: ten game days.
        CALENDAR_DATE first;
        // The arguments run month, year, day: this is 1 May 2013, so the ten game days end on 10
        // May.
        first.set_date(5, 2013, 1);
        schedule_round_robin(world, league, first, 10, false);
        // A fixed seed gives the runs a known starting point, and lets a later test tell whether a
        // prediction drew random numbers.
        duva_srand(7);
    }
    fs::path page() const { return kit->html() / "leagues" / "league_1_preseason_prediction_report.html"; }

    std::unique_ptr<SMALL_REPORT_LEAGUE> kit;
    LEAGUE* league = nullptr;
    WORLD* world = nullptr;
};

// The steps build on one another. The page written on the unsuitable day is the one that must
// survive the unforced call in spring training, and it has to be removed before a prediction can
// take its place.
TEST_F(ReportLeaguePrediction, OnlyOnASuitableDayAndOnce)
{
    // The regular season, no opening day today: no prediction.
    league->league_state = LEAGUE_STATE_REGULAR_SEASON;
    bool written = false;
    EXPECT_EQ(std::string(make_league_preseason_prediction_report(1, false, &written).c_str()),
              "league_1_preseason_prediction_report.html");
    ASSERT_TRUE(written);
    std::string text = read_report_page(page());
    EXPECT_NE(text.find("No preseason predictions are made"), std::string::npos);
    EXPECT_TRUE(check_report_page(page()));

    // Spring training: a prediction any day, but an existing page is kept.
    league->league_state = LEAGUE_STATE_SPRING_TRAINING;
    make_league_preseason_prediction_report(1, false, &written);
    // The day would now allow a prediction, yet the text is still the refusal written before:
    // without force, an existing page wins over a suitable day.
    EXPECT_EQ(read_report_page(page()), text);
    fs::remove(page());
    make_league_preseason_prediction_report(1, false, &written);
    ASSERT_TRUE(written);
    text = read_report_page(page());
    EXPECT_EQ(text.find("No preseason predictions are made"), std::string::npos);
    EXPECT_NE(text.find("PREDICTED STANDINGS"), std::string::npos);
    stub_page_images(page());
    EXPECT_TRUE(check_report_page(page()));

    // The opening day's event, dated today and not processed, also suits.
    fs::remove(page());
    league->league_state = LEAGUE_STATE_REGULAR_SEASON;
    LEAGUE_EVENT* opening = nullptr;
    for (int32_t i = 0; i < world->league_events.count; ++i) {
        auto* event = static_cast<LEAGUE_EVENT*>(world->league_events.get(i));
        // The month picks the opening day of the season scheduled in the set-up. The loop does not
        // stop at a match, so the last fitting event would be taken.
        if (event && event->type == LEAGUE_EVENT_REGULAR_SEASON_BEGINS && event->start_date.month == 5)
            opening = event;
    }
    ASSERT_TRUE(opening);
    // The league is in its regular season here, so the event is the only thing that can make the
    // day suitable; the next lines switch its processed mark on and off to show that.
    world->current_date = opening->start_date;
    EXPECT_TRUE(preseason_prediction_day(*league));
    opening->event_over = 1;
    EXPECT_FALSE(preseason_prediction_day(*league));
    opening->event_over = 0;
    make_league_preseason_prediction_report(1, false, &written);
    EXPECT_NE(read_report_page(page()).find("PREDICTED STANDINGS"), std::string::npos);

    // An unknown league: no name, no page.
    EXPECT_STREQ(make_league_preseason_prediction_report(99, true, &written).c_str(), "");
    // The variable still holds the result of the previous call, so this also shows that the call
    // resets it when the league is unknown.
    EXPECT_FALSE(written);
}

TEST_F(ReportLeaguePrediction, TheWorldIsPutBackButTheRunsDrew)
{
    // Some players hurt and tired before the prediction.
    for (int32_t i = 0; i < kit->database->players.count; i += 7)
        if (auto* p = static_cast<PLAYER*>(kit->database->players.get(i))) {
            p->injury_is_injured = 1;
            // The injury length grows with the index, so states handed back to the wrong players
            // would show in the print.
            p->injury_left = int16_t(10 + i);
            p->fatigue_points = 300;
            p->fatigue_pitches[PLAYER_FATIGUE_DAYS - 1] = 40;
        }
    // Taken after the injuries are set, because those are the state that must come back.
    const WORLD_PRINT before = print_of(*kit);
    bool written = false;
    make_league_preseason_prediction_report(1, true, &written);
    ASSERT_TRUE(written);
    EXPECT_TRUE(before == print_of(*kit));
    // The seed was 7 before the prediction. Had the generator been put back like the rest of the
    // world, this draw would equal the first draw after seeding with 7 again.
    const int32_t after_prediction = duva_rand();
    duva_srand(7);
    EXPECT_NE(after_prediction, duva_rand());

    // Two seasons of ten games: every team's predicted record is ten games,
    // one list of the ten best hitters and pitchers per sub-league.
    PTRARRAY teams;
    league->get_teams(&teams, true);
    int32_t wins = 0;
    for (int32_t i = 0; i < teams.count; ++i) {
        const auto* team = static_cast<const TEAM*>(teams.get(i));
        EXPECT_EQ(team->predicted_record.wins + team->predicted_record.losses, 10) << team->team_id;
        wins += team->predicted_record.wins;
    }
    // Six teams with twenty games each share 60 wins over both runs, 30 after halving. A team with
    // an odd number of wins gains half a win by rounding up, so the sum can reach 30 + 6 x 0.5 =
    // 33.
    EXPECT_NEAR(wins, 30, 3);
    const std::string text = read_report_page(page());
    EXPECT_EQ(count_of(text, "TOP 10 PREDICTED HITTERS"), league->sub_leagues.count);
    EXPECT_EQ(count_of(text, "TOP 10 PREDICTED PITCHERS"), league->sub_leagues.count);
    // The quote is left open so that a class which merely begins with "line" counts as well.
    // Expected are one row per team and, for each sub-league, ten hitters and ten pitchers.
    EXPECT_EQ(count_of(text, "<tr class=\"line"), SMALL_REPORT_LEAGUE::TEAMS + 2 * 10 * league->sub_leagues.count);
}

TEST_F(ReportLeaguePrediction, AFailedRunPutsTheWorldBackAndMakesNoPrediction)
{
    // The last game of the season names a club that does not exist: the
    // first run stops there.
    auto* broken = new SCHEDULED_GAME;
    // Placed on 10 May, the last game day, so the run has played games and tired players by the
    // time it fails and there is something to put back.
    broken->league_id = 1;
    broken->home_team = 9999;
    broken->away_team = static_cast<TEAM*>(kit->database->teams.get(0))->team_id;
    broken->day = 10;
    broken->month = 5;
    broken->year = 2013;
    world->scheduled_games.add(broken);
    broken->game_id = world->scheduled_games.count;
    const WORLD_PRINT before = print_of(*kit);
    bool written = false;
    make_league_preseason_prediction_report(1, true, &written);
    ASSERT_TRUE(written);
    EXPECT_TRUE(before == print_of(*kit));
    // A failed run still yields a written page, the one without a prediction, which is why written
    // is true above.
    EXPECT_NE(read_report_page(page()).find("No preseason predictions are made"), std::string::npos);
    EXPECT_TRUE(kit->database->storylines_enabled == 0);
}

// What the progress dialog saw: its steps, and whether the storylines were
// on at any step.
int32_t dialog_steps = 0, steps_taken = 0, steps_with_storylines = 0;

TEST_F(ReportLeaguePrediction, StorylinesAreSwitchedOffForTheRunsOnly)
{
    // Switched on first; otherwise a run that never touched the setting would pass as well.
    kit->database->set_storylines_enabled(true);
    // The hooks are registered globally, so the old ones are kept and set again before the
    // expectations.
    const PROGRESS_DIALOG_HOOKS saved = registered_progress_dialog_hooks();
    PROGRESS_DIALOG_HOOKS hooks;
    // The hook lambdas capture nothing and so report through the counters at namespace scope,
    // which are zeroed before the call.
    hooks.open = [](const char*, const char*, int32_t steps, bool) { dialog_steps = steps; };
    hooks.step = [] {
        ++steps_taken;
        steps_with_storylines += current_database->storylines_enabled ? 1 : 0;
    };
    dialog_steps = steps_taken = steps_with_storylines = 0;
    set_progress_dialog_hooks(hooks);
    make_league_preseason_prediction_report(1, true);
    set_progress_dialog_hooks(saved);
    EXPECT_EQ(kit->database->storylines_enabled, 1);
    // Ten game days from 1 May, twice.
    EXPECT_EQ(dialog_steps, 20);
    EXPECT_EQ(steps_taken, 20);
    EXPECT_EQ(steps_with_storylines, 0);
}

TEST_F(ReportLeaguePrediction, AFailedWriteIsReportedAndTheWorldStillPutBack)
{
    const WORLD_PRINT before = print_of(*kit);
    // The page is larger than 1024 bytes, so its write fails. The result tells the cases apart: 1
    // when the call claims a written page, 2 when the world differs from the print, 0 when both
    // are as they should be.
    const int result = run_with_file_size_limit(1024, [&] {
        bool written = true;
        make_league_preseason_prediction_report(1, true, &written);
        return written ? 1 : before == print_of(*kit) ? 0 : 2;
    });
    EXPECT_EQ(result, 0);
}

TEST_F(ReportLeaguePrediction, GamesBehindOfADivision)
{
    PTRARRAY teams;
    league->get_teams_of_sub_league(&teams, 0);
    ASSERT_EQ(teams.count, 3);
    // The leader is 10-5. The second team is ((10 - 9) + (5 - 5)) / 2 = 0.5 games behind, the
    // third ((10 - 3) + (13 - 5)) / 2 = 7.5.
    const int16_t records[3][2] = {{10, 5}, {9, 5}, {3, 13}};
    for (int32_t i = 0; i < 3; ++i) {
        auto* team = static_cast<TEAM*>(teams.get(i));
        team->predicted_record.wins = records[i][0];
        team->predicted_record.losses = records[i][1];
        team->predicted_record.games = int16_t(records[i][0] + records[i][1]);
        team->predicted_record.pct = double(records[i][0]) / team->predicted_record.games;
    }
    calc_prediction_games_behind(league);
    // The byte BD is the one-half sign in Latin-1; the leader shows a dash instead of a zero.
    const char* expected[3] = {"-", "\xBD", "7\xBD"};
    for (int32_t i = 0; i < 3; ++i)
        EXPECT_EQ(games_behind_text(static_cast<TEAM*>(teams.get(i))->predicted_record.gb), expected[i]) << i;
}

// The predicted standings of a division: fewest games behind first, a tie
// (and a games behind that is no number) decided by the higher team id; the
// teams' own list order plays no part.
TEST(PreseasonPrediction, ADivisionListsFewestGamesBehindFirstTiesByTheHigherId)
{
    struct ROW {
        int32_t id;
        double gb;
    };
    const ROW rows[] = {{4, 2.0}, {7, 0.0}, {2, 2.0}, {9, 0.5}, {3, 0.0}, {5, 2.0}};
    std::vector<std::unique_ptr<TEAM>> owned;
    std::vector<TEAM*> teams;
    for (const ROW& row : rows) {
        // The names are all alike, so nothing but the games behind and the id can decide the
        // order.
        owned.push_back(std::make_unique<TEAM>("Same", "ABC", "Nicks"));
        owned.back()->team_id = row.id;
        owned.back()->predicted_record.gb = row.gb;
        teams.push_back(owned.back().get());
    }
    order_predicted_division(&teams);
    std::vector<int32_t> ids;
    for (const TEAM* team : teams)
        ids.push_back(team->team_id);
    EXPECT_EQ(ids, (std::vector<int32_t>{7, 3, 9, 5, 4, 2}));
    // A null list is accepted and nothing happens.
    order_predicted_division(nullptr);

    // Comparisons with a value that is no number are false both ways, so the id has to decide. The
    // pair starts as 4, 7 and must be turned round.
    owned[1]->predicted_record.gb = std::nan("");
    std::vector<TEAM*> pair = {owned[0].get(), owned[1].get()};
    order_predicted_division(&pair);
    EXPECT_EQ(pair[0]->team_id, 7);
}

}  // namespace
