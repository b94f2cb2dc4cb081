/*
 * Sums a player's game-log lines of one league and one day into his totals, turns that sum into a
 * single score, and words the line and the game's result as text. The list search scores its
 * players one after another and sorts those who played. The totals are shared state: scoring
 * overwrites them and the line text reads them back, so ask for the text after scoring and before
 * the same player is scored for another day. The result text looks its game up again by id
 * instead.
 */
#include "model/player/day_performance.h"

#include <algorithm>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/player/batting_stats.h"
#include "model/player/pitching_stats.h"
#include "model/player/player.h"
#include "model/player/stat_records.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"
#include "platform/ptrarray.h"

namespace {

constexpr int32_t NO_HIT_INNINGS = 5;

// Ids start at 1 and a game sits at index id - 1, so the default id 0 finds nothing. A game
// returned from here also means that current_database is set.
const SCHEDULED_GAME* find_game(int32_t game_id)
{
    const WORLD* world = current_database ? current_database->world : nullptr;
    if (!world || game_id < 1 || game_id > world->scheduled_games.count)
        return nullptr;
    return static_cast<const SCHEDULED_GAME*>(world->scheduled_games.get(game_id - 1));
}

template <typename LINE, typename TOTAL>
int32_t fill_day(TOTAL& total, const PTRARRAY& logs, int32_t league_id, int64_t day, DAY_PERFORMANCE* out)
{
    total.clear();
    int32_t lines = 0;
    // Going from the end of the log lets the earliest entry write to out last: with games 1 and 2
    // of a doubleheader logged in that order, total holds both and out keeps game_id 1.
    for (int32_t i = logs.count - 1; i >= 0; --i) {
        const auto* line = static_cast<const LINE*>(logs.get(i));
        const SCHEDULED_GAME* game = line ? find_game(line->game_id) : nullptr;
        // The date comes from the schedule, not from the line, so a line whose game can't be found
        // is left out.
        if (!game || line->league_id != league_id || game->get_date().day_key() != day)
            continue;
        total.add_game_stats(*line);
        out->game_id = line->game_id;
        out->team_id = line->team_id;
        ++lines;
    }
    return lines;
}

void append_count(std::string* text, int32_t count, const char* abbreviation)
{
    if (count <= 0)
        return;
    *text += ", ";
    // A single one goes without its number: one double adds ", 2B", two home runs add ", 2 HR".
    if (count > 1)
        *text += std::to_string(count) + " ";
    *text += abbreviation;
}

}  // namespace

double pitching_performance_score(const PITCHING_STATS& line)
{
    double score = double(line.ip) + double(line.w) + 0.3 * double(line.ipf) - 1.5 * double(line.r) -
                   0.3 * double(line.ha) - 0.3 * double(line.bb) + 0.3 * double(line.k);
    if (line.ha == 0 && line.ip >= NO_HIT_INNINGS)
        score += double(line.ip);
    return score;
}

double batting_performance_score(const BATTING_STATS& line)
{
    return 0.7 * double(line.h) - 0.2 * double(line.ab - line.h) + 0.5 * double(line.bb) + 0.5 * double(line.r) +
           double(line.rbi) + 0.7 * double(line.hr);
}

bool calc_day_performance(PLAYER* player, int32_t league_id, const CALENDAR_DATE& date, DAY_PERFORMANCE* out)
{
    if (!player || !out)
        return false;
    *out = DAY_PERFORMANCE{};
    out->player = player;
    const int64_t day = date.day_key();
    if (player->position == POSITION_PITCHER) {
        PITCHING_STATS& line = player->totals.write_pitching();
        // The totals are cleared before the log is read, so a player without a matching line loses
        // what they held.
        if (fill_day<BASIC_PITCHING_STATS>(line, player->pitching_game_logs, league_id, day, out) == 0 || line.g < 1)
            return false;
        out->score = pitching_performance_score(line);
    } else {
        BATTING_STATS& line = player->totals.write_batting();
        if (fill_day<BASIC_BATTING_STATS>(line, player->batting_game_logs, league_id, day, out) == 0 || line.g < 1)
            return false;
        out->score = batting_performance_score(line);
    }
    return true;
}

void find_day_performances(const PTRARRAY& players, int32_t league_id, const CALENDAR_DATE& date,
                           std::vector<DAY_PERFORMANCE>* out)
{
    if (!out)
        return;
    out->clear();
    for (int32_t i = 0; i < players.count; ++i) {
        DAY_PERFORMANCE performance;
        // A null entry in the list is refused by the call and so skipped.
        if (calc_day_performance(static_cast<PLAYER*>(players.get(i)), league_id, date, &performance))
            out->push_back(performance);
    }
    // Equal scores keep the players' order, so a day reads the same twice.
    std::stable_sort(out->begin(), out->end(),
                     [](const DAY_PERFORMANCE& a, const DAY_PERFORMANCE& b) { return a.score > b.score; });
}

std::string day_performance_line_text(const PLAYER& player)
{
    std::string text;
    if (player.position == POSITION_PITCHER) {
        const PITCHING_STATS& line = player.pitching_totals;
        // The digit after the point counts outs and isn't a decimal: ip 6 and ipf 2 read "6.2".
        text = std::to_string(line.ip) + "." + std::to_string(line.ipf) + " IP, " + std::to_string(line.ha) + " H, " +
               std::to_string(line.er) + " ER, " + std::to_string(line.bb) + " BB, " + std::to_string(line.k) + " K";
        if (line.w > 0)
            text += ", W";
        return text;
    }
    const BATTING_STATS& line = player.batting_totals;
    text = std::to_string(line.h) + " for " + std::to_string(line.ab);
    append_count(&text, line.d, "2B");
    append_count(&text, line.t, "3B");
    append_count(&text, line.hr, "HR");
    append_count(&text, line.rbi, "RBI");
    append_count(&text, line.r, "R");
    append_count(&text, line.bb, "BB");
    return text;
}

std::string day_performance_result_text(const DAY_PERFORMANCE& performance)
{
    const SCHEDULED_GAME* game = find_game(performance.game_id);
    if (!game)
        return "";
    // runs[0] is the visitors' and runs[1] the home side's; a team_id other than the home team's
    // is read as the visitors'.
    const int32_t side = game->home_team == performance.team_id ? 1 : 0;
    const int32_t own = game->runs[side];
    const int32_t other = game->runs[1 - side];
    const TEAM* opponent = current_database->get_team(side == 1 ? game->away_team : game->home_team);
    // The higher figure comes first in both texts, and equal runs take the second branch.
    std::string text = own > other ? std::to_string(own) + "-" + std::to_string(other) + " win versus "
                                   : std::to_string(other) + "-" + std::to_string(own) + " loss versus ";
    if (opponent)
        text += opponent->get_team_name(false);
    return text;
}
