// Whole seasons through the day loop: the league's states follow each other
// on the right days and the season ends with a champion.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "model/league/career_record_book.h"
#include "model/league/league.h"
#include "model/world/day_loop.h"
#include "model/world/step_observer.h"
#include "model/world/season_test_world.h"
#include "model/database/status_notice.h"
#include "model/season/playoff_series.h"
#include "model/staff/team_history.h"
#include "platform/folder.h"
#include "platform/txt_file_cache.h"
#include "platform/game_random.h"

namespace {

FOLDER* text_log_folder = nullptr;

const FOLDER* resolve_text_log_folder(int)
{
    return text_log_folder;
}

std::string test_root(const char* name)
{
    const char* home = std::getenv("DUVA_HOME");
    return std::string(home && home[0] ? home : "/tmp") + "/" + name;
}

struct STATE_CHANGE {
    int state;
    int day;  // days after the first
};

TEST(SeasonRun, LeagueGoesFromPreseasonToOffseasonWithAChampion)
{
    SEASON_TEST_WORLD game(test_root("season_run_playoffs"), 2013);
    game.world->current_date.set_date(3, 2013, 25);
    game.world->latest_date_simulated = game.world->current_date;
    LEAGUE* league = game.add_league(8, true);
    league->round_best_of[0] = 7;
    CALENDAR_DATE first;
    first.set_date(4, 2013, 1);
    game.schedule_season(league, first, 60);

    std::vector<STATE_CHANGE> changes;
    int last_state = league->league_state;
    int day = 0;
    for (; day < 200 && league->league_state != 4; ++day) {
        status_notice.mode = 0;
        ASSERT_TRUE(advance_world(game.world, false)) << "stopped on day " << day;
        if (league->league_state != last_state) {
            last_state = league->league_state;
            changes.push_back({last_state, day});
        }
    }
    ASSERT_EQ(league->league_state, 4) << "no offseason within 200 days";
    ASSERT_GE(changes.size(), 3u);
    EXPECT_EQ(changes[0].state, 2);  // opening day
    EXPECT_EQ(changes[1].state, 3);  // the playoffs after the 60th game day
    EXPECT_GT(changes[1].day, 60);
    EXPECT_EQ(changes.back().state, 4);
    EXPECT_GT(league->champion_team_id, 0);
    EXPECT_TRUE(game.world->regular_season_over(league->league_id));
    EXPECT_TRUE(game.world->playoffs_over(league->league_id));
}

TEST(SeasonRun, LeagueWithoutPlayoffsCrownsTheBestRecord)
{
    SEASON_TEST_WORLD game(test_root("season_run_no_playoffs"), 2013);
    game.world->current_date.set_date(3, 2013, 30);
    game.world->latest_date_simulated = game.world->current_date;
    LEAGUE* league = game.add_league(6, false);
    CALENDAR_DATE first;
    first.set_date(4, 2013, 1);
    game.schedule_season(league, first, 30);

    for (int day = 0; day < 120 && league->league_state != 4; ++day) {
        status_notice.mode = 0;
        ASSERT_TRUE(advance_world(game.world, false));
    }
    ASSERT_EQ(league->league_state, 4);
    ASSERT_GT(league->champion_team_id, 0);
    const TEAM* champion = static_cast<TEAM*>(game.database->teams.get(league->champion_team_id - 1));
    for (int32_t i = 0; i < game.database->teams.count; ++i) {
        const TEAM* team = static_cast<TEAM*>(game.database->teams.get(i));
        EXPECT_LE(team->standing.pct, champion->standing.pct) << team->name.c_str();
    }
}

// Two sub-leagues of two four-team divisions play a seeded season through
// the day loop: tie-breakers when needed, two playoff rounds, a champion
// and its offseason. The dated course is kept as a golden list.
TEST(SeasonRun, TwoSubLeaguesPlayTheirSeasonToAChampion)
{
    SEASON_TEST_WORLD game(test_root("season_run_sub_leagues"), 2013);
    duva_srand(7);
    game.world->current_date.set_date(3, 2013, 25);
    game.world->latest_date_simulated = game.world->current_date;
    // The weekly development draws from the same generator and moves the
    // ratings; the golden course is about the season's flow, so it is kept
    // out.
    game.world->settings.development_disabled = 1;
    LEAGUE* league = game.add_league(0, true);
    league->sub_leagues.remove_all();
    for (int32_t s = 0; s < 2; ++s) {
        auto* sub_league = new SUB_LEAGUE;
        for (int32_t d = 0; d < 2; ++d) {
            auto* division = new DIVISION;
            for (int32_t t = 0; t < 4; ++t)
                add_test_team(game.database, league->league_id, division, 0, 0)->sub_league_id = s;
            sub_league->divisions.add(division);
        }
        league->sub_leagues.add(sub_league);
    }
    league->set_default_playoff_format();
    league->round_names[2].set("Final");
    CALENDAR_DATE first;
    first.set_date(4, 2013, 1);
    game.schedule_season(league, first, 28);

    std::string course;
    int last_state = league->league_state;
    for (int day = 0; day < 200 && league->league_state != 4; ++day) {
        status_notice.mode = 0;
        ASSERT_TRUE(advance_world(game.world, false)) << "stopped on day " << day;
        if (league->league_state != last_state) {
            last_state = league->league_state;
            course += std::to_string(last_state) + "@" + std::to_string(game.world->current_date.month) + "/" +
                      std::to_string(game.world->current_date.day) + " ";
        }
    }
    ASSERT_EQ(league->league_state, 4);
    int32_t tiebreakers = 0;
    for (int32_t i = 0; i < game.world->scheduled_games.count; ++i) {
        auto* g = static_cast<const SCHEDULED_GAME*>(game.world->scheduled_games.get(i));
        tiebreakers += g->game_type == GAME_TYPE_REGULAR_SEASON && g->extra_game;
    }
    course += "tb" + std::to_string(tiebreakers) + " ";
    for (int32_t i = 0; i < league->playoff_series.count; ++i) {
        auto* series = static_cast<const PLAYOFF_SERIES*>(league->playoff_series.get(i));
        course += std::to_string(series->round) + ":" + std::to_string(series->team_id0) + "@" +
                  std::to_string(series->team_id1) + ">" + std::to_string(series->winner) + " ";
    }
    course += "champion " + std::to_string(league->champion_team_id);
    // Two division winners and two wild cards a sub-league: three rounds.
    // The final's winner is the champion, and each sub-league sent one team.
    ASSERT_EQ(league->playoff_series.count, 7) << course;
    auto* final_series = static_cast<const PLAYOFF_SERIES*>(league->playoff_series.get(6));
    EXPECT_EQ(final_series->winner, league->champion_team_id);
    const TEAM* a = game.database->get_team(final_series->team_id0);
    const TEAM* b = game.database->get_team(final_series->team_id1);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a->sub_league_id, b->sub_league_id);
    // The draws of the daily trade step and of the free-agent pass (its
    // team order and the day's outside finds) are part of the seeded
    // course, and so are the ratings the clubs' scouts show them and the
    // staff the clubs hire through their daily offers; and so is the morale
    // the playoff field's events give each roster, and the morale of the
    // players whose feats made the news; and so are the morale their daily
    // playing time gives the players and the draws of their complaints,
    // trade demands, extension wishes and retirements, and the draws of the
    // computer's daily trade proposals.
    EXPECT_EQ(course, "2@4/1 3@5/2 4@5/26 tb5 0:4@6>6 0:8@3>3 0:13@15>13 0:16@11>16 1:3@6>6 1:13@16>16 "
                      "2:16@6>6 champion 6");
}

// The turn of the season through the day loop: the first season ends and is
// stored, the preseason resets the league and renews its schedule, and the
// second season is played to a champion too.
TEST(SeasonRun, TwoSeasonsBackToBack)
{
    SEASON_TEST_WORLD game(test_root("season_run_two_seasons"), 2013);
    duva_srand(11);
    game.world->current_date.set_date(3, 2013, 25);
    game.world->latest_date_simulated = game.world->current_date;
    game.world->settings.keep_news_logs = LOG_AGE_ALL;
    game.world->settings.keep_transaction_logs = LOG_AGE_ALL;
    LEAGUE* league = game.add_league(6, true);
    CALENDAR_DATE first;
    first.set_date(4, 2013, 1);
    league->start_date = first;
    league->preferred_start_date = first;
    league->rules_schedule_games_per_team = 30;
    game.schedule_season(league, first, 30);
    // The season's running logs, to be closed under the season's year.
    const std::string logs = test_root("season_run_two_seasons_logs");
    std::filesystem::remove_all(logs);
    std::filesystem::create_directories(logs);
    FOLDER folder;
    ASSERT_TRUE(folder.set_path_if_exists(logs.c_str()));
    text_log_folder = &folder;
    set_txt_file_folder_resolver(resolve_text_log_folder);
    struct RESOLVER_RESET {
        ~RESOLVER_RESET()
        {
            set_txt_file_folder_resolver(nullptr);
            text_log_folder = nullptr;
        }
    } resolver_reset;
    for (const char* name : {"league_1_news.txt", "league_1_transactions.txt", "team_1_news.txt"})
        std::ofstream(logs + "/" + name) << "line\n";

    auto play_to_offseason = [&](int limit) {
        int day = 0;
        // Leave the offseason of the season before first.
        for (; day < limit && league->league_state == 4; ++day) {
            status_notice.mode = 0;
            if (!advance_world(game.world, false))
                return false;
        }
        for (; day < limit && league->league_state != 4; ++day) {
            status_notice.mode = 0;
            if (!advance_world(game.world, false))
                return false;
        }
        return league->league_state == 4;
    };

    ASSERT_TRUE(play_to_offseason(200)) << "no first offseason";
    const int32_t first_champion = league->champion_team_id;
    EXPECT_GT(first_champion, 0);
    EXPECT_EQ(league->season_year, 2013);

    ASSERT_TRUE(play_to_offseason(500)) << "no second offseason";
    EXPECT_EQ(league->season_year, 2014);
    EXPECT_GT(league->champion_team_id, 0);

    PTRARRAY teams;
    league->get_teams(&teams, true);
    ASSERT_EQ(teams.count, 6);
    int32_t titles = 0;
    for (int32_t t = 0; t < teams.count; ++t) {
        auto* team = static_cast<TEAM*>(teams.get(t));
        ASSERT_EQ(team->history.count, 2) << team->name.c_str();
        auto* one = static_cast<TEAM_HISTORY*>(team->history.get(0));
        auto* two = static_cast<TEAM_HISTORY*>(team->history.get(1));
        EXPECT_EQ(one->year, 2013);
        EXPECT_EQ(two->year, 2014);
        EXPECT_GT(one->w + one->l, 0);
        EXPECT_GT(two->w + two->l, 0);
        EXPECT_EQ(one->won_playoffs != 0, team->team_id == first_champion);
        titles += two->won_playoffs;
    }
    EXPECT_EQ(titles, 1);
    EXPECT_NE(league->find_history(2013), nullptr);
    EXPECT_NE(league->find_history(2014), nullptr);
    for (const char* name : {"league_1_news_2013.txt", "league_1_transactions_2013.txt", "team_1_news_2013.txt"})
        EXPECT_TRUE(std::filesystem::exists(logs + "/" + name)) << name;
    EXPECT_FALSE(std::filesystem::exists(logs + "/league_1_news.txt"));
    std::filesystem::remove_all(logs);
}

// What the new-season steps of the second season found: the running line
// and the closed season's line when the league evolution ran.
struct SEASON_TURN_WATCH {
    int32_t league_id = 0;
    int32_t ended = 0;             // offseasons begun
    int32_t first_ip = -1;         // the first season's pitching line at its end
    int32_t first_er = -1;
    int32_t running_ip_at_evolution = -1;
    int32_t closed_ip_at_evolution = -1;
    int32_t closed_er_at_evolution = -1;
};
SEASON_TURN_WATCH season_turn;

void watch_season_turn(const char* service, int32_t id, int32_t)
{
    LEAGUE* league = current_database ? current_database->get_league(id) : nullptr;
    if (!league || id != season_turn.league_id)
        return;
    const std::string name = service;
    if (name == "LEAGUE::end_season" && season_turn.ended++ == 0) {
        // The first season closes with an ERA of about 5, so that a raised
        // mound is due when that season is the one judged.
        PITCHING_STATS* line = league->season_pitching;
        line->er = (line->ip * 3 + line->ipf) * 5 / 27 + 1;
        season_turn.first_ip = line->ip;
        season_turn.first_er = line->er;
    } else if (name == "LEAGUE::evolve_league" && league->league_state == LEAGUE_STATE_PRESEASON &&
               season_turn.ended == 1) {
        season_turn.running_ip_at_evolution = league->season_pitching->ip;
        season_turn.closed_ip_at_evolution = league->last_season_pitching->ip;
        season_turn.closed_er_at_evolution = league->last_season_pitching->er;
        static const int32_t fires[] = {0};  // the 1-in-30 roll of the raised mound
        set_random_script(fires, 1);
    }
}

// Two seasons in a row: the preseason reset empties the league's running
// totals, so the second season's totals hold its own games only, and the
// raised mound of the new season judges the season the reset closed.
TEST(SeasonRun, EachSeasonsLeagueTotalsHoldOnlyItsOwnGames)
{
    SEASON_TEST_WORLD game(test_root("season_run_totals"), 2013);
    duva_srand(11);
    game.world->current_date.set_date(3, 2013, 25);
    game.world->latest_date_simulated = game.world->current_date;
    LEAGUE* league = game.add_league(6, true);
    CALENDAR_DATE first;
    first.set_date(4, 2013, 1);
    league->start_date = first;
    league->preferred_start_date = first;
    league->rules_schedule_games_per_team = 30;
    game.schedule_season(league, first, 30);
    league->evolution_enabled = 1;
    for (uint8_t& on : league->evolution_kinds)
        on = 0;
    league->evolution_kinds[16] = 1;  // the raised mound
    // Records of long-gone players, as a loaded book holds them: the
    // opening days' rebuilds keep them.
    constexpr int32_t SEASON_HR = 3, CAREER_HR = 3 + CAREER_RECORD_STAT_COUNT, GONE = 900000;
    for (int32_t list : {SEASON_HR, CAREER_HR}) {
        auto* entry = new CAREER_RECORD_ENTRY;
        entry->player_id = GONE;
        entry->value = list == SEASON_HR ? 73 : 755;
        entry->date.set_date(10, 1961, 1);
        league->career_records->lists[list].add(entry);
    }
    season_turn = SEASON_TURN_WATCH();
    season_turn.league_id = league->league_id;
    world_step_observer = watch_season_turn;
    struct OBSERVER_RESET {
        ~OBSERVER_RESET()
        {
            world_step_observer = nullptr;
            set_random_script(nullptr, 0);
        }
    } observer_reset;

    auto play_to_offseason = [&](int limit) {
        int day = 0;
        for (; day < limit && league->league_state == 4; ++day) {
            status_notice.mode = 0;
            if (!advance_world(game.world, false))
                return false;
        }
        for (; day < limit && league->league_state != 4; ++day) {
            status_notice.mode = 0;
            if (!advance_world(game.world, false))
                return false;
        }
        return league->league_state == 4;
    };
    // The league's at-bats against those its teams' season lines hold.
    auto team_at_bats = [&](int32_t year) {
        int64_t sum = 0;
        PTRARRAY teams;
        league->get_teams(&teams, true);
        for (int32_t t = 0; t < teams.count; ++t) {
            auto* team = static_cast<TEAM*>(teams.get(t));
            for (int32_t h = 0; h < team->history.count; ++h) {
                auto* entry = static_cast<TEAM_HISTORY*>(team->history.get(h));
                if (entry->year == year)
                    sum += entry->batting_stats.ab;
            }
        }
        return sum;
    };

    ASSERT_TRUE(play_to_offseason(200)) << "no first offseason";
    const int64_t first_at_bats = team_at_bats(2013);
    ASSERT_GT(first_at_bats, 0);
    EXPECT_EQ(league->season_batting[0]->ab, first_at_bats);
    const double mod_k_before = league->league_totals_mod_k;

    ASSERT_TRUE(play_to_offseason(500)) << "no second offseason";
    const int64_t second_at_bats = team_at_bats(2014);
    ASSERT_GT(second_at_bats, 0);
    EXPECT_EQ(league->season_batting[0]->ab, second_at_bats);
    EXPECT_LT(league->season_batting[0]->ab, first_at_bats + second_at_bats);

    // The evolution step of 2014 ran after the reset and judged 2013.
    EXPECT_EQ(season_turn.running_ip_at_evolution, 0);
    EXPECT_GT(season_turn.first_ip, 0);
    EXPECT_EQ(season_turn.closed_ip_at_evolution, season_turn.first_ip);
    EXPECT_EQ(season_turn.closed_er_at_evolution, season_turn.first_er);
    EXPECT_DOUBLE_EQ(league->league_totals_mod_k, mod_k_before + 0.1);
    EXPECT_EQ(league->evolution_last_year[16], 2014);

    // The book kept its records through two opening days and holds the
    // players of the two seasons behind them.
    const CAREER_RECORD_BOOK* book = league->career_records;
    for (int32_t list : {SEASON_HR, CAREER_HR}) {
        ASSERT_GE(book->lists[list].count, 2) << list;
        EXPECT_EQ(book->get_entry(list, 0)->player_id, GONE) << list;
        EXPECT_NE(game.database->get_player(book->get_entry(list, 1)->player_id), nullptr) << list;
    }
}

}  // namespace
