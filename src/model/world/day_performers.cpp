/*
 * Ranks a league's players by what they did on the world's current date, and lists who homered in
 * one given game. Both collectors walk the whole player list, refill the caller's vector and read
 * each log from its end backwards, so they rely on logs being kept oldest first. The daily ranking
 * sums a player's lines into a fresh entry, scores the total with one of the two formulas and
 * sorts once everyone is gathered.
 */
#include "model/world/day_performers.h"

#include <algorithm>

#include "model/database/database.h"
#include "model/player/player.h"
#include "model/season/scheduled_game.h"
#include "model/world/world.h"

namespace {

// Older lines are of earlier days: a player plays at most a double-header
// and a resumed game on one date.
constexpr int32_t NEWEST_GAME_LINES = 3;

// A game id the world does not know gives false, so a line whose game cannot be found is left out.
bool dated_today(int32_t game_id, const WORLD& world)
{
    const SCHEDULED_GAME* game = world.get_scheduled_game(game_id);
    return game && game->day == world.current_date.day && game->month == world.current_date.month &&
           game->year == world.current_date.year;
}

// Adds the player's newest lines of the league dated today into today; false
// when none was.
template <class LINE>
bool add_todays_lines(const PTRARRAY& logs, int32_t league_id, const WORLD& world, LINE* today)
{
    bool counted = false;
    // An empty slot or a line of another league or date uses up a read too: the limit is on lines
    // looked at, not on lines counted.
    for (int32_t k = logs.count - 1, seen = 0; k >= 0 && seen < NEWEST_GAME_LINES; --k, ++seen) {
        const auto* line = static_cast<const LINE*>(logs.get(k));
        if (line && line->league_id == league_id && dated_today(line->game_id, world)) {
            today->add(*line);
            counted = true;
        }
    }
    return counted;
}

}  // namespace

double pitcher_day_score(const BASIC_PITCHING_STATS& line)
{
    const double ip = line.ip;
    double score = ip + 0.3 * line.ipf + line.w - 1.5 * line.r - 0.3 * line.ha - 0.3 * line.bb + 0.3 * line.k;
    // The bonus repeats whole innings only: 5 innings and 2 outs without a hit give 5 + 0.6 + 5 =
    // 10.6. Walks and runs lower the score but do not forfeit it.
    if (line.ha == 0 && line.ip >= 5)
        score += ip;
    return score;
}

double batter_day_score(const BASIC_BATTING_STATS& line)
{
    // A home run counts in four terms: a solo one in a single at-bat gives 0.7 + 0.5 + 1 + 0.7 =
    // 2.9.
    return 0.7 * line.h - 0.2 * (line.ab - line.h) + 0.5 * line.bb + 0.5 * line.r + line.rbi + 0.7 * line.hr;
}

void collect_day_performers(const DATABASE& database, const WORLD& world, int32_t league_id,
                            std::vector<DAY_PERFORMER>* out)
{
    if (!out)
        return;
    out->clear();
    for (int32_t i = 0; i < database.players.count; ++i) {
        auto* player = static_cast<PLAYER*>(database.players.get(i));
        if (!player || player->league_id != league_id)
            continue;
        DAY_PERFORMER entry;
        entry.player = player;
        entry.pitcher = player->position == 1;
        if (entry.pitcher) {
            // The running line is a fallback and not an addition: one stored line of today keeps
            // it out, even if its counts are all zero.
            if (!add_todays_lines(player->pitching_game_logs, league_id, world, &entry.pitching) &&
                player->game_block.game_pitching_line)
                entry.pitching.add(*player->game_block.game_pitching_line);
            if (entry.pitching.bf <= 0)
                continue;
            entry.score = pitcher_day_score(entry.pitching);
        } else {
            if (!add_todays_lines(player->batting_game_logs, league_id, world, &entry.batting) &&
                player->game_block.game_batting_line)
                entry.batting.add(*player->game_block.game_batting_line);
            // A man who only ran for another has none of these and is dropped, even if he scored.
            if (entry.batting.pa <= 0 && entry.batting.ab <= 0 && entry.batting.bb <= 0)
                continue;
            entry.score = batter_day_score(entry.batting);
        }
        out->push_back(entry);
    }
    std::stable_sort(out->begin(), out->end(),
                     [](const DAY_PERFORMER& a, const DAY_PERFORMER& b) { return a.score > b.score; });
}

void collect_game_home_run_hitters(const DATABASE& database, int32_t game_id, std::vector<GAME_HOME_RUN_HITTER>* out)
{
    if (!out)
        return;
    out->clear();
    for (int32_t i = 0; i < database.players.count; ++i) {
        auto* player = static_cast<PLAYER*>(database.players.get(i));
        if (!player)
            continue;
        GAME_HOME_RUN_HITTER hitter;
        for (int32_t k = player->batting_game_logs.count - 1, seen = 0; k >= 0; --k, ++seen) {
            const auto* line = static_cast<const BASIC_BATTING_STATS*>(player->batting_game_logs.get(k));
            if (line && line->game_id == game_id && line->hr > 0) {
                hitter.home_runs += line->hr;
                hitter.team_id = line->team_id;
                // Skips the stop below while seen still advances, so a matching third line lets a
                // fourth be read. Home runs of several matching lines add up; team_id ends as the
                // oldest one's.
                continue;
            }
            if (seen >= NEWEST_GAME_LINES - 1)
                break;
        }
        if (hitter.home_runs <= 0)
            continue;
        hitter.player = player;
        out->push_back(hitter);
    }
}
