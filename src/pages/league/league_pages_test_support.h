/*
 * Builds a fixed league in memory for page tests and offers helpers to add games and hitters and
 * to find grids on a built page. SetUp creates the clubs, then plays the scripted games, then
 * counts records from them; each step reads what the one before left behind. Results follow from
 * the strengths and the day number, with nothing random, so tests can rely on exact standings. A
 * test that adds games itself must call count_records again before it reads the standings.
 */
#pragma once
// Test code: the league pages on the content bench with a small real
// league of their own: two sub-leagues of two divisions of three clubs,
// ten scripted days of games (every club plays once a day), the clubs'
// records counted from those games, a manager on one club and a few
// hitters with season lines.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/league/standings.h"
#include "model/player/stat_records.h"
#include "model/season/scheduled_game.h"
#include "platform/local_user.h"
#include "ui/framework/content_page_test_support.h"

namespace league_pages_test {

constexpr int32_t LEAGUE_ID = 2;
constexpr int32_t SEASON = 2027;
constexpr int32_t SCRIPTED_DAYS = 10;

struct CLUB {
    const char* city;
    const char* nickname;
    const char* abbreviation;
    // Only compared, never added up. Monterey and Boise both have 4, but no pairing brings them
    // together, so a game never starts from equal strengths.
    int32_t strength;  // the stronger side wins, but not every day
};

// Sub-league by sub-league, division by division.
inline const CLUB CLUBS[12] = {
    {"Halifax", "Harbourmen", "HAL", 9}, {"Quebec", "Voyageurs", "QUE", 6},  {"Portland", "Gulls", "POR", 3},
    {"Boston", "Beacons", "BOS", 8},     {"Norfolk", "Admirals", "NOR", 5},  {"Savannah", "Oaks", "SAV", 2},
    {"Victoria", "Orcas", "VIC", 7},     {"Monterey", "Otters", "MON", 4},   {"Eugene", "Loggers", "EUG", 1},
    {"Tucson", "Saguaros", "TUC", 10},   {"Reno", "Aces", "REN", 5},         {"Boise", "Pines", "BOI", 4},
};

// Tests derive from this fixture and reach the league through league, clubs and club(). It also
// sets shared globals, which TearDown puts back for the next test.
class LEAGUE_PAGES_BENCH : public content_page_test::CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        // The base bench goes first because the lines below already use its database.
        CONTENT_PAGE_BENCH::SetUp();
        local_user.standings_page_option = 0;
        // The day after the last scripted game, so all ten scripted days lie in the past.
        database->world->current_date.set_date(4, SEASON, SCRIPTED_DAYS + 1);
        make_league();
        play_scripted_days();
        count_records();
        current_league_id = LEAGUE_ID;
    }
    void TearDown() override
    {
        local_user.standings_page_option = 0;
        current_league_id = 1;
        CONTENT_PAGE_BENCH::TearDown();
    }

    void make_league()
    {
        league = new LEAGUE();
        league->league_id = LEAGUE_ID;
        league->name.set("Duvanelle Association");
        league->abbr.set("DBA");
        league->league_state = LEAGUE_STATE_REGULAR_SEASON;
        league->season_year = SEASON;
        // Far more than the ten games played, so the season is still open when the standings are
        // calculated.
        league->rules_schedule_games_per_team = 162;
        league->playoff_wildcards = 1;
        league->playoff_mode = 1;
        database->world->leagues.add(league);
        const char* sub_names[2][2] = {{"Atlantic Conference", "ATL"}, {"Pacific Conference", "PAC"}};
        const char* division_names[4] = {"North", "South", "Coast", "Desert"};
        for (int32_t s = 0; s < 2; ++s) {
            auto* sub_league = new SUB_LEAGUE();
            sub_league->name.set(sub_names[s][0]);
            sub_league->abbr.set(sub_names[s][1]);
            for (int32_t d = 0; d < 2; ++d) {
                auto* division = new DIVISION();
                division->name.set(division_names[2 * s + d]);
                for (int32_t t = 0; t < 3; ++t) {
                    // Flattens the three loop counters into the order of CLUBS: sub-league 1,
                    // division 0, club 1 gives 6 + 0 + 1 = 7, Monterey.
                    const CLUB& club = CLUBS[6 * s + 3 * d + t];
                    TEAM* team = add_team(club.city, club.nickname, 1);
                    team->abbr.set(club.abbreviation);
                    team->league_id = LEAGUE_ID;
                    team->sub_league_id = s;
                    // clubs and strengths grow together and share their index with CLUBS;
                    // play_scripted_days relies on that.
                    clubs.push_back(team);
                    strengths.push_back(club.strength);
                    division->add_team_id(team->team_id);
                }
                sub_league->divisions.add(division);
            }
            league->sub_leagues.add(sub_league);
        }
    }

    // Each day pairs the six clubs of a sub-league by one of three
    // pairings in turn, home and away changing with the day; the stronger
    // side wins unless the day and the pairing say otherwise.
    void play_scripted_days()
    {
        // Each row names the indices 0 to 5 exactly once, which is what gives every club one game
        // a day. Day 1 starts with the second row, as 1 % 3 is 1.
        static const int32_t pairings[3][3][2] = {
            {{0, 3}, {1, 4}, {2, 5}}, {{0, 1}, {2, 3}, {4, 5}}, {{0, 5}, {1, 2}, {3, 4}}};
        for (int32_t day = 1; day <= SCRIPTED_DAYS; ++day) {
            for (int32_t s = 0; s < 2; ++s) {
                for (int32_t pair = 0; pair < 3; ++pair) {
                    const int32_t first = 6 * s + pairings[day % 3][pair][0];
                    const int32_t second = 6 * s + pairings[day % 3][pair][1];
                    // a is the away side and b the home side; on odd days the first club of the
                    // pair travels.
                    const int32_t a = day % 2 ? first : second;
                    const int32_t b = day % 2 ? second : first;
                    const bool upset = (day + pair + s) % 4 == 0;
                    // The inequality flips the result on an upset. On day 1, pair 2 of sub-league
                    // 1 sums to 4, so Reno (5) loses at home-side Boise (4), by 2 to 5.
                    const bool a_wins = (strengths[size_t(a)] > strengths[size_t(b)]) != upset;
                    // A winning away side scores 5 to 7 against 3, a losing one 2 against 4 to 6,
                    // so no game ends level.
                    add_game(day, clubs[size_t(a)], clubs[size_t(b)], a_wins ? 5 + pair : 2, a_wins ? 3 : 4 + day % 3);
                }
            }
        }
    }

    // Adds a finished game in month 4 of the season. The game type keeps its default, and
    // count_records takes in regular season games only.
    SCHEDULED_GAME* add_game(int32_t day, TEAM* away, TEAM* home, int32_t away_runs, int32_t home_runs)
    {
        auto* game = new SCHEDULED_GAME();
        game->league_id = LEAGUE_ID;
        game->away_team = away->team_id;
        game->home_team = home->team_id;
        game->day = uint8_t(day);
        game->month = 4;
        game->year = SEASON;
        game->played = 1;
        // Day 3 goes to extra innings, so pages have both lengths to show.
        game->innings = uint8_t(day == 3 ? 11 : 9);
        game->runs[0] = uint8_t(away_runs);
        game->runs[1] = uint8_t(home_runs);
        database->world->add_scheduled_game(game);
        return game;
    }

    // The clubs' season lines as the games left them: wins, losses, the
    // streak, and the runs for and against.
    void count_records()
    {
        // Starting from zero lets a test call this again after adding games without counting the
        // earlier ones twice.
        for (TEAM* team : clubs) {
            team->standing = TEAM_STANDING();
            team->season_stats.batting.r = 0;
            team->season_stats.pitching.r = 0;
        }
        // Streaks depend on the order of this walk, so games must be added in day order, as
        // play_scripted_days does.
        for (int32_t i = 0; i < database->world->scheduled_games.count; ++i) {
            const auto* game = static_cast<const SCHEDULED_GAME*>(database->world->scheduled_games.get(i));
            if (!game || !game->played || game->game_type != GAME_TYPE_REGULAR_SEASON)
                continue;
            for (int32_t side = 0; side < 2; ++side) {
                TEAM* team = database->get_team(side ? game->home_team : game->away_team);
                // runs[0] belongs to the away club and runs[1] to the home club, matching side. A
                // level score would count as a loss for both.
                const bool won = game->runs[side] > game->runs[1 - side];
                TEAM_STANDING& s = team->standing;
                ++(won ? s.w : s.l);
                s.g = int16_t(s.w + s.l);
                // A result of the same kind lengthens the streak, the other kind restarts it: 3
                // becomes 4 after a win and -1 after a loss.
                s.streak = int16_t(won ? (s.streak > 0 ? s.streak + 1 : 1) : (s.streak < 0 ? s.streak - 1 : -1));
                team->season_stats.batting.r += game->runs[side];
                team->season_stats.pitching.r += game->runs[1 - side];
            }
        }
        calculate_standings(league);
    }

    // An unknown city marks the test as failed but does not end it, so the caller still receives
    // null.
    TEAM* club(const char* city) const
    {
        for (TEAM* team : clubs)
            if (team->name.equals(city))
                return team;
        ADD_FAILURE() << "no club " << city;
        return nullptr;
    }

    // The season line has fixed at-bats, so hits set the average: 12 hits in 40 at-bats give .300.
    // Runs batted in are three per home run.
    PLAYER* add_hitter(int32_t id, const char* first, const char* last, TEAM* team, int16_t hits, int16_t home_runs)
    {
        PLAYER* player = add_player(id, first, last, team, 6);
        database->active_players.add(player);
        auto* line = new BASIC_BATTING_STATS();
        line->year = SEASON;
        line->league_id = LEAGUE_ID;
        line->team_id = team->team_id;
        line->level_id = 1;
        line->split_id = 1;
        line->g = 10;
        line->pa = 45;
        line->ab = 40;
        line->h = hits;
        line->hr = uint8_t(home_runs);
        line->rbi = int16_t(home_runs * 3);
        player->batting_lines.add(line);
        return player;
    }

    // The grids below the object, in the order they were added; a grid's
    // own cells are not searched.
    static std::vector<WM_GRID*> grids_in(WM_SCREEN_OBJECT* object)
    {
        std::vector<WM_GRID*> found;
        collect_grids(object, &found);
        return found;
    }
    // Goes depth first and stops at each grid, which keeps the order on the page. A null object
    // adds nothing.
    static void collect_grids(WM_SCREEN_OBJECT* object, std::vector<WM_GRID*>* found)
    {
        for (int32_t i = 0; object && i < object->children.count(); ++i) {
            WM_SCREEN_OBJECT* child = object->children.at(i);
            if (auto* grid = dynamic_cast<WM_GRID*>(child))
                found->push_back(grid);
            else
                collect_grids(child, found);
        }
    }
    // The standings tables (their first cell is "#") and the leaders boxes.
    static std::vector<WM_GRID*> tables_in(WM_SCREEN_OBJECT* object, bool leaders_boxes)
    {
        std::vector<WM_GRID*> found;
        for (WM_GRID* grid : grids_in(object)) {
            const std::vector<std::string> rows = rows_of(grid);
            // rfind from position 0 tests for a prefix, so a "#|" further along the first row does
            // not count.
            const bool table = !rows.empty() && rows[0].rfind("#|", 0) == 0;
            const bool box = !rows.empty() && rows[0].find("LEADERS") != std::string::npos;
            if (leaders_boxes ? box : table)
                found.push_back(grid);
        }
        return found;
    }

    LEAGUE* league = nullptr;
    std::vector<TEAM*> clubs;
    std::vector<int32_t> strengths;
};

}  // namespace league_pages_test
