#pragma once
// Test code: the player page on the league pages' small real league after
// its ten scripted days, with a Halifax hitter and a Halifax pitcher who
// played in its games: a batting line for each of the club's games, and
// the pitcher's starts and relief outings with the decisions the games
// credit him with. The tenth day is a doubleheader.

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "model/player/player.h"
#include "model/player/stat_records.h"
#include "model/season/scheduled_game.h"
#include "pages/league/league_pages_test_support.h"
#include "pages/player/player_page.h"
#include "pages/player/player_view_test_support.h"
#include "ui/wm/button.h"
#include "ui/wm/grid.h"

namespace player_games_test {

using league_pages_test::LEAGUE_ID;
using league_pages_test::SEASON;

// The pitcher's part in each of Halifax's games, in the order played.
enum ROLE : uint8_t { STARTED, RELIEVED };
struct OUTING {
    ROLE role;
    bool won, lost, saved, blown_save;
    int16_t ip;
    uint8_t ipf;
    int16_t hits, runs, earned, walks, strikeouts;
};

inline const OUTING OUTINGS[] = {
    {STARTED, true, false, false, false, 7, 0, 5, 2, 2, 1, 6},
    {STARTED, true, false, false, false, 6, 1, 6, 3, 3, 2, 5},
    {RELIEVED, false, false, true, false, 1, 0, 0, 0, 0, 0, 2},
    // He blew the lead and took the loss.
    {RELIEVED, false, true, false, true, 0, 1, 2, 2, 2, 1, 0},
    // He blew it again, and the game ended level.
    {RELIEVED, false, false, false, true, 1, 0, 2, 1, 1, 1, 1},
    {STARTED, true, false, false, false, 8, 0, 4, 1, 1, 0, 9},
    {STARTED, true, false, false, false, 6, 0, 6, 2, 2, 2, 4},
    // Knocked out in the first inning: a game score below zero.
    {STARTED, false, true, false, false, 0, 2, 7, 7, 7, 3, 0},
    {STARTED, false, true, false, false, 5, 0, 8, 5, 4, 3, 2},
    // Both games of the doubleheader; in the second he blew the save and
    // then won.
    {RELIEVED, true, false, false, false, 1, 1, 1, 0, 0, 0, 2},
    {RELIEVED, true, false, false, true, 1, 0, 1, 1, 1, 0, 1},
};

class PLAYER_GAMES_BENCH : public league_pages_test::LEAGUE_PAGES_BENCH {
protected:
    void SetUp() override
    {
        LEAGUE_PAGES_BENCH::SetUp();
        database->is_open = 1;
        halifax = club("Halifax");
        // The doubleheader's second game, Quebec at Halifax.
        add_game(league_pages_test::SCRIPTED_DAYS, club("Quebec"), halifax, 2, 4);
        for (int32_t i = 0; i < database->world->scheduled_games.count; ++i) {
            auto* game = static_cast<SCHEDULED_GAME*>(database->world->scheduled_games.get(i));
            if (game && (game->home_team == halifax->team_id || game->away_team == halifax->team_id))
                games.push_back(game);
        }
        hitter = add_player(int32_t(database->players.count) + 1, "Abel", "Marchand", halifax, 6);
        pitcher = add_player(int32_t(database->players.count) + 1, "Bruno", "Tessier", halifax, 1);
        ASSERT_EQ(games.size(), std::size(OUTINGS)) << "Halifax plays every day, twice on the last";
        // The scores his outings ask for: the fifth game level after his
        // blown save, the eighth and ninth lost.
        score(*games[4], 3, 3);
        score(*games[7], 2, 9);
        score(*games[8], 3, 5);
        for (size_t g = 0; g < games.size(); ++g) {
            hitter->batting_game_logs.add(batting_line(*games[g], int32_t(g) + 1));
            if (g < std::size(OUTINGS))
                pitch(*games[g], OUTINGS[g]);
        }
        register_player_pages();
    }

    void score(SCHEDULED_GAME& game, int32_t halifax_runs, int32_t other_runs) const
    {
        const bool home = game.home_team == halifax->team_id;
        game.runs[home ? 1 : 0] = uint8_t(halifax_runs);
        game.runs[home ? 0 : 1] = uint8_t(other_runs);
    }

    // His line of the n-th game: four at-bats, hits and extra bases by turns.
    BASIC_BATTING_STATS* batting_line(const SCHEDULED_GAME& game, int32_t n)
    {
        auto* line = new BASIC_BATTING_STATS;
        own_line(line, game);
        line->g = 1;
        line->pa = 4;
        line->ab = int16_t(n % 5 == 0 ? 3 : 4);
        line->hr = uint8_t(n == 5 || n == 9);
        line->h = int16_t(n % 3 + (n == 9));
        line->d = uint8_t(n % 4 == 0);
        line->r = int16_t(line->h > 0) + line->hr;
        line->rbi = int16_t(2 * line->hr + n % 2);
        line->bb = int16_t(n % 5 == 0);
        line->k = int16_t(1 + n % 2);
        line->sb = int16_t(n == 7);
        return line;
    }

    void pitch(SCHEDULED_GAME& game, const OUTING& o)
    {
        auto* line = new BASIC_PITCHING_STATS;
        own_line(line, game);
        line->g = 1;
        line->gs = o.role == STARTED;
        line->ip = o.ip;
        line->ipf = o.ipf;
        line->ha = o.hits;
        line->r = o.runs;
        line->er = o.earned;
        line->bb = o.walks;
        line->k = o.strikeouts;
        line->bf = int16_t(3 * o.ip + o.ipf + o.hits + o.walks);
        line->pi = int16_t(4 * line->bf);
        line->gb = int16_t(o.ip + 1);
        line->fb = o.ip;
        line->w = o.won;
        line->l = o.lost;
        line->s = o.saved;
        line->bs = o.blown_save;
        pitcher->pitching_game_logs.add(line);
        const int32_t side = game.home_team == halifax->team_id ? 1 : 0;
        if (o.role == STARTED)
            game.starter[side] = pitcher->id;
        if (o.won)
            game.winning_pitcher = pitcher->id;
        if (o.lost)
            game.losing_pitcher = pitcher->id;
        if (o.saved)
            game.save_pitcher = pitcher->id;
    }

    template <class LINE>
    void own_line(LINE* line, const SCHEDULED_GAME& game)
    {
        line->year = int16_t(SEASON);
        line->team_id = halifax->team_id;
        line->league_id = LEAGUE_ID;
        line->level_id = 1;
        line->split_id = 1;
        line->game_id = game.game_id;
    }

    PLAYER_PAGE* open(const PLAYER* player, int32_t tab) { return show(new PLAYER_PAGE(player->id, tab)); }

    // The view's table: the grid whose header row begins with the title.
    static const WM_GRID* table(const PLAYER_PAGE* page, const std::string& title)
    {
        return player_view_test::grid_titled(page ? page->frame : nullptr, title);
    }
    static std::vector<std::string> rows(const PLAYER_PAGE* page, const std::string& title)
    {
        return player_view_test::grid_rows(table(page, title));
    }
    static const WM_BUTTON* button_at(const WM_GRID* grid, int32_t column, int32_t row)
    {
        return grid ? dynamic_cast<const WM_BUTTON*>(grid->get_cell_object(GRID_COLUMN{column}, GRID_ROW{row}))
                    : nullptr;
    }

    TEAM* halifax = nullptr;
    std::vector<SCHEDULED_GAME*> games;  // Halifax's, in the order played
    PLAYER* hitter = nullptr;
    PLAYER* pitcher = nullptr;
};

}  // namespace player_games_test
