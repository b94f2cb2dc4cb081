// A player's streaks (games in a row with a hit, a run, a win...) and his
// hot or cold mark from his latest games against his league.

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/batting_stats.h"
#include "model/player/pitching_stats.h"
#include "model/player/player.h"
#include "model/player/player_sub_records.h"
#include "model/player/stat_records.h"
#include "model/season/scheduled_game.h"
#include "model/world/world.h"

namespace {

CALENDAR_DATE today()
{
    const WORLD* world = current_database ? current_database->world : nullptr;
    return world ? world->current_date : CALENDAR_DATE{};
}

// Returns the index of the first match, or -1. update_streak leaves at most one open and one ended
// streak for a league and kind as it adds and ends them, which is why the first match is enough.
int32_t find_streak(const PTRARRAY& streaks, int32_t league_id, int32_t kind, bool ended)
{
    for (int32_t i = 0; i < streaks.count; i++) {
        const auto* streak = static_cast<const PLAYER_STREAK*>(streaks.get(i));
        if (streak && streak->league_id == league_id && streak->streak_id == kind &&
            (streak->has_ended != 0) == ended)
            return i;
    }
    return -1;
}

// The list owns its streaks: removing one frees it.
void delete_streak_at(PTRARRAY& streaks, int32_t index)
{
    streaks.remove_at(index);
}

}  // namespace

// Returns the streak's length after this call, or 0 if none was open before it, even when one has
// just been started. Three games with a hit and one without give 0, 2, 3 and 3.
int32_t PLAYER::update_streak(int32_t kind, int32_t for_league_id, bool continues)
{
    const int32_t open = find_streak(streaks, for_league_id, kind, false);
    if (open < 0) {
        if (continues) {
            auto* streak = new PLAYER_STREAK;
            streak->league_id = for_league_id;
            streak->streak_id = static_cast<uint8_t>(kind);
            streak->value = 1;
            streak->started = today();
            streaks.add(streak);
        }
        return 0;
    }
    auto* streak = static_cast<PLAYER_STREAK*>(streaks.get(open));
    if (continues) {
        // A streak past the width of its count stays at the top.
        if (streak->value < UINT8_MAX)
            streak->value++;
        return streak->value;
    }
    const int32_t length = streak->value;
    streak->ended = today();
    // Looked up before has_ended is set, or the streak just ended could be found as its own
    // record.
    const int32_t record = find_streak(streaks, for_league_id, kind, true);
    if (record < 0) {
        streak->has_ended = 1;
        return length;
    }
    // With a record of 10, an 8-game streak is deleted and the record stays; one of 10 or more
    // takes its place.
    if (static_cast<PLAYER_STREAK*>(streaks.get(record))->value > length) {
        delete_streak_at(streaks, open);
        return length;
    }
    // An equal streak is the newer record.
    delete_streak_at(streaks, record);
    streak->has_ended = 1;
    return length;
}

namespace {

template <typename LINE>
const LINE* game_line(const PTRARRAY& logs, int32_t game_id)
{
    for (int32_t i = logs.count - 1; i >= 0; i--) {
        const auto* line = static_cast<const LINE*>(logs.get(i));
        if (line && line->game_id == game_id)
            return line;
    }
    return nullptr;
}

}  // namespace

// Needs the game's lines to be in the logs already; a side without a line is passed as null and
// feeds nothing.
void PLAYER::feed_game_streaks(const SCHEDULED_GAME* game)
{
    if (!game)
        return;
    feed_game_streaks(game, game_line<BASIC_BATTING_STATS>(batting_game_logs, game->game_id),
                      game_line<BASIC_PITCHING_STATS>(pitching_game_logs, game->game_id));
}

void PLAYER::feed_game_streaks(const SCHEDULED_GAME* game, const BASIC_BATTING_STATS* batting,
                               const BASIC_PITCHING_STATS* pitching)
{
    if (!game || game->game_type != GAME_TYPE_REGULAR_SEASON || no_history)
        return;
    // A kind is fed only by a game that decides it either way.
    auto feed = [this](int32_t kind, bool continues, bool ends) {
        // If both are true, as with a save and a blown save in one game, continues wins. With
        // neither, the streak is left untouched.
        if (continues || ends)
            update_streak(kind, league_id, continues);
    };
    if (batting && batting->pa > 0) {
        // A game of walks only, with pa 2 and ab 0, neither extends nor ends the hitting streak,
        // but the three kinds below do count it and end if it brought no run, homer or RBI.
        feed(0, batting->ab > 0 && batting->h > 0, batting->ab > 0 && batting->h == 0);
        feed(1, batting->r > 0, batting->r == 0);
        feed(2, batting->hr > 0, batting->hr == 0);
        feed(3, batting->rbi > 0, batting->rbi == 0);
    }
    if (pitching && pitching->bf > 0) {
        const bool won = game->winning_pitcher == id;
        const bool lost = game->losing_pitcher == id;
        const bool started = pitching->gs > 0;
        // Appearances without a save or a blown save leave kind 4 alone, and those without a
        // decision leave 5 and 6 alone. Kind 7 goes on through a start without a decision, ends
        // with a lost start and ignores relief.
        feed(4, game->save_pitcher == id, pitching->bs > 0);
        feed(5, won, lost);
        feed(6, lost, won);
        feed(7, started && !lost, started && lost);
    }
}

int32_t PLAYER::get_current_hitting_streak(int32_t for_league_id) const
{
    const int32_t open = find_streak(streaks, for_league_id, 0, false);
    return open < 0 ? 0 : static_cast<const PLAYER_STREAK*>(streaks.get(open))->value;
}

PLAYER_STREAK* PLAYER::find_best_streak(int32_t for_league_id, int32_t kind, int32_t from_year) const
{
    PLAYER_STREAK* best = nullptr;
    for (int32_t i = 0; i < streaks.count; i++) {
        auto* streak = static_cast<PLAYER_STREAK*>(streaks.get(i));
        if (!streak || streak->league_id != for_league_id || streak->streak_id != kind)
            continue;
        // Only ended streaks are tested by year: with from_year 2020 one that ended in 2019 is
        // passed over, while an open one counts whenever it began.
        if (streak->has_ended && streak->ended.year < from_year)
            continue;
        if (!best || streak->value >= best->value)
            best = streak;
    }
    return best;
}

int32_t PLAYER::get_best_streak_length(int32_t for_league_id, int32_t kind, int32_t from_year)
{
    const PLAYER_STREAK* best = find_best_streak(for_league_id, kind, from_year);
    if (!best)
        return 0;
    // Written only when a streak is found, so the flag belongs to this result only after a
    // non-zero return.
    best_streak_is_open = best->has_ended ? 0 : 1;
    return best->value;
}

// ---- Hot and cold ---------------------------------------------------------------------

namespace {

// How far the running figure must move back, in ERA or OPS, to count as a turn; smaller moves are
// taken as part of the stretch.
constexpr double PITCHER_MARGIN = 0.3;
constexpr double BATTER_MARGIN = 0.05;

enum CANDIDATE { NONE, HOT, COLD };

bool game_counts(int32_t game_id)
{
    const WORLD* world = current_database ? current_database->world : nullptr;
    if (!world || game_id < 1 || game_id > world->scheduled_games.count)
        return false;
    const auto* game = static_cast<const SCHEDULED_GAME*>(world->scheduled_games.get(game_id - 1));
    return game && !game->deleted &&
           (game->game_type == GAME_TYPE_REGULAR_SEASON || game->game_type == GAME_TYPE_PLAYOFF);
}

CANDIDATE judge_pitcher(const PITCHING_STATS& a, double league_era)
{
    if (a.gs < 3 && !(a.gs == 0 && a.ip >= 15))
        return NONE;
    // With a league ERA of 4.00, cold begins above 7.00; hot is below 2.00 with starts and below
    // 1.00 in pure relief.
    if (a.era > league_era + 3.0)
        return COLD;
    if (a.era < (a.gs > 0 ? league_era - 2.0 : league_era * 0.25))
        return HOT;
    return NONE;
}

CANDIDATE judge_batter(const BATTING_STATS& a, const BATTING_STATS& league_line)
{
    if (a.ab < 20 || league_line.ab <= 100)
        return NONE;
    // With a league OPS of 0.720, hot begins above 1.120 and cold below 0.400.
    if (a.ops > league_line.ops + 0.4)
        return HOT;
    if (a.ops < league_line.ops / 1.8)
        return COLD;
    return NONE;
}

}  // namespace

// Adds up the game logs from the latest backwards. The a totals hold the league's games so far,
// the b totals the last state judged hot or cold. When an older game pulls a back toward normal by
// more than the margin while a is still judged hot or cold, the stretch is taken to start after
// that game: b is stored as the totals and the mark is set. If no such turn is found, both marks
// stay 0.
void PLAYER::update_hot_cold_status(int32_t for_league_id)
{
    is_hot = 0;
    is_cold = 0;
    if (for_league_id == 0)
        return;
    totals.write_batting().clear();
    const LEAGUE* league = current_database ? current_database->get_league(for_league_id) : nullptr;
    const bool pitcher = position == 1;

    // The league's yardstick, its rates worked out afresh on a copy.
    PITCHING_STATS league_pitching;
    BATTING_STATS league_batting;
    if (league && pitcher && league->season_pitching) {
        league_pitching = *league->season_pitching;
        league_pitching.calc_rates();
    } else if (league && !pitcher && position < LEAGUE_BATTING_LINES && league->season_batting[position]) {
        league_batting = *league->season_batting[position];
        league_batting.calc_rates();
    } else {
        return;
    }

    const PTRARRAY& lines = pitcher ? pitching_game_logs : batting_game_logs;
    PITCHING_STATS pitching_a, pitching_b;
    BATTING_STATS batting_a, batting_b;
    for (int32_t i = lines.count - 1; i >= 0; i--) {
        int32_t line_game_id = 0;
        CANDIDATE candidate = NONE;
        bool back_toward_normal = false;
        bool b_empty = false;
        if (pitcher) {
            const auto* line = static_cast<const BASIC_PITCHING_STATS*>(lines.get(i));
            if (!line || !game_counts(line->game_id))
                continue;
            line_game_id = line->game_id;
            if (line->league_id == for_league_id) {
                pitching_a.add_game_stats(*line);
                pitching_a.calc_rates();
            }
            candidate = judge_pitcher(pitching_a, league_pitching.era);
            // Until a stretch has been judged once there is no b to compare with, so the first
            // verdict cannot end it.
            b_empty = pitching_b.g == 0;
            back_toward_normal = candidate == COLD ? pitching_a.era < pitching_b.era - PITCHER_MARGIN
                                                   : pitching_a.era > pitching_b.era + PITCHER_MARGIN;
        } else {
            const auto* line = static_cast<const BASIC_BATTING_STATS*>(lines.get(i));
            if (!line || !game_counts(line->game_id))
                continue;
            line_game_id = line->game_id;
            if (line->league_id == for_league_id) {
                batting_a.add_game_stats(*line);
                batting_a.calc_rates();
            }
            candidate = judge_batter(batting_a, league_batting);
            b_empty = batting_b.g == 0;
            // For a hot batter with b at 1.300, an older game that brings a to 1.240 passes the
            // 0.05 margin, as 1.240 < 1.250.
            back_toward_normal = candidate == HOT ? batting_a.ops < batting_b.ops - BATTER_MARGIN
                                                  : batting_a.ops > batting_b.ops + BATTER_MARGIN;
        }
        // An undecided step leaves b at the last judged state.
        if (candidate == NONE)
            continue;
        if (!b_empty && back_toward_normal) {
            // The stretch ended with the game before this one.
            if (pitcher)
                totals.write_pitching() = pitching_b;
            else
                totals.write_batting() = batting_b;
            is_hot = candidate == HOT ? 1 : 0;
            is_cold = candidate == COLD ? 1 : 0;
            // The id of the older game that broke the stretch, which the stored totals leave out.
            hot_cold_game_id = line_game_id;
            return;
        }
        if (pitcher)
            pitching_b = pitching_a;
        else
            batting_b = batting_a;
    }
}
