// What a finished game means for its two teams: morale and fatigue of the
// players, the teams' results, records and streaks, the managers'
// achievements, and the playoff series with its titles.

#include <algorithm>
#include <cmath>
#include <vector>

#include "model/database/database.h"
#include "model/game/game.h"
#include "model/game/team_results.h"
#include "model/league/league.h"
#include "model/mail/game_news.h"
#include "model/player/player.h"
#include "model/player/stat_records.h"
#include "model/season/playoff_series.h"
#include "model/season/scheduled_game.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/text/ongoing_story.h"
#include "model/text/storyline_triggers.h"
#include "model/world/association.h"
#include "model/world/world.h"

TEAM_RESULTS_OBSERVER team_results_observer = nullptr;

namespace {

constexpr int32_t MORALE_WIN = 12;
constexpr int32_t MORALE_LOSS = 13;
constexpr int32_t MORALE_PLAYOFF_WIN = 14;
constexpr int32_t MORALE_PLAYOFF_LOSS = 15;

// The three streak kinds are tiers by length: 5 to 9 wins, 10 to 14, and 15 or more. The choice is
// made in update_streaks at the loss that ends the streak.
constexpr int32_t ACHIEVEMENT_STREAK_5 = 48;
constexpr int32_t ACHIEVEMENT_STREAK_10 = 49;
constexpr int32_t ACHIEVEMENT_STREAK_15 = 50;
constexpr int32_t ACHIEVEMENT_SWEEP = 52;
constexpr int32_t ACHIEVEMENT_REACHED_FINALS = 53;
constexpr int32_t ACHIEVEMENT_WON_IT_ALL = 54;
constexpr int32_t ACHIEVEMENT_SWEPT_FINALS = 55;
constexpr int32_t ACHIEVEMENT_MONEYBALL = 56;


// Null stands for a team without a human manager, that is, a human_id of 0 or less. Callers pass
// the result on unchecked, since award ignores a null manager.
HUMAN_MANAGER* human_manager_of(const TEAM* team)
{
    if (!team || !current_database || team->human_id <= 0)
        return nullptr;
    return current_database->get_human_manager(team->human_id);
}

void award(HUMAN_MANAGER* manager, int32_t kind, const char* text)
{
    if (!manager)
        return;
    // The observer below runs after the manager has received the achievement, and is not called
    // for a team without one.
    manager->award_achievement(kind, text);
    if (team_results_observer)
        team_results_observer(manager, kind, text);
}

void trigger_team_story(int32_t event, LEAGUE* league, TEAM* team)
{
    trigger_storyline_event(event, current_database, league, team, DATA_OBJECT_TEAM);
}

// The season's win-loss line after one more game. Percentages stay within
// the line's own games.
void count_loss(TEAM_STANDING& line)
{
    // The streak is left alone here, unlike in count_win: the caller still needs the old value to
    // see whether this loss ends a winning streak.
    line.g++;
    line.l++;
    line.pct = line.g > 0 ? static_cast<double>(line.w) / line.g : 0.0;
}

void count_win(TEAM_STANDING& line)
{
    // Both counters move before the percentage is taken, so a first win gives 1 / 1 = 1.0. A
    // losing streak restarts at 1: -3 becomes 1, while 4 becomes 5.
    line.w++;
    line.g++;
    line.pct = line.g > 0 ? static_cast<double>(line.w) / line.g : 0.0;
    line.streak = line.streak > 0 ? static_cast<int16_t>(line.streak + 1) : int16_t(1);
}

// The exhibition record after one more game: no achievements, no stories.
void count_exhibition(TEAM* team, bool won)
{
    // For exhibitions the record is kept in predicted_record, apart from standing, so the season
    // line stays as it was.
    WIN_LOSS_RECORD& line = team->predicted_record;
    line.games++;
    (won ? line.wins : line.losses)++;
    // games was raised just above, so the divisor is at least 1 for a record that started from
    // zero.
    line.pct = static_cast<double>(line.wins) / line.games;
    int16_t& streak = team->exhibition_streak;
    if (won)
        streak = streak > 0 ? static_cast<int16_t>(streak + 1) : int16_t(1);
    else
        streak = streak < 0 ? static_cast<int16_t>(streak - 1) : int16_t(-1);
    team->exhibition_games_played++;
}

// Stores one game from one team's point of view, so the caller runs it once per side with the runs
// swapped.
void append_result(TEAM* team, int32_t opponent_id, int32_t runs_for, int32_t runs_against, bool at_home,
                   const SCHEDULED_GAME* game)
{
    if (!team)
        return;
    auto* result = new GAME_RESULT();
    const WORLD* world = current_database ? current_database->world : nullptr;
    // The day the game is played on; a world without a date yet keeps the
    // schedule's.
    const bool dated = world && world->current_date.day != 0;
    result->day = dated ? world->current_date.day : game->day;
    result->month = dated ? world->current_date.month : game->month;
    result->opponent_id = opponent_id;
    // The result keeps a byte per score; a higher score is kept at its top.
    result->runs_for = static_cast<uint8_t>(std::clamp(runs_for, 0, 255));
    result->runs_against = static_cast<uint8_t>(std::clamp(runs_against, 0, 255));
    result->at_home = at_home ? 1 : 0;
    // The list takes over the result when add succeeds; otherwise it still belongs to this
    // function and has to be freed here.
    if (!team->game_results.add(result))
        delete result;
}

// The association whose playoffs the game belongs to: while its league's
// association plays its playoffs, the game is one of theirs and counts only
// there, since the same two teams may have met in the league's own final
// before. Null when the game is the league's own.
ASSOCIATION* association_playing(const LEAGUE* league)
{
    if (!current_database || !league || league->association_id <= 0)
        return nullptr;
    ASSOCIATION* association = current_database->get_association(league->association_id);
    // A deleted association, or one whose playoffs are not running, gives null, which sends the
    // game to the league's own series.
    return association && !association->deleted && association->playoffs_running ? association : nullptr;
}

KELM_STRING versus_text(const TEAM* loser)
{
    KELM_STRING text(" Versus ");
    if (loser)
        text.append(loser->get_link_text(false, false));
    return text;
}

// The winner stands in the lowest third of his league's payrolls.
bool among_lowest_payrolls(const TEAM* winner, const LEAGUE* league)
{
    if (!current_database || !league)
        return false;
    // Pairs each live team of the league with its payroll, so that calc_payroll runs once per team
    // and not in every comparison of the sort.
    std::vector<std::pair<int64_t, const TEAM*>> payrolls;
    for (int32_t i = 0; i < current_database->teams.count; ++i) {
        auto* team = static_cast<TEAM*>(current_database->teams.get(i));
        if (team && !team->deleted && team->league_id == league->league_id)
            payrolls.emplace_back(team->calc_payroll(), team);
    }
    // Highest payroll first. The stable sort keeps teams with equal payrolls in database order, so
    // among equals the later team counts as the poorer one.
    std::stable_sort(payrolls.begin(), payrolls.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    // Index where the low group begins: 30 teams give 20, so places 20 to 29 qualify; 3 teams give
    // 2, so just the last does.
    const size_t first_low = (payrolls.size() / 3) * 2;
    for (size_t i = first_low; i < payrolls.size(); ++i)
        if (payrolls[i].second == winner)
            return true;
    return false;
}

}  // namespace

int32_t position_player_fatigue_points(const PLAYER* player, int32_t setting)
{
    if (!player)
        return 0;
    const int32_t position = player->game_block.game_position;
    if (position < 2 || position > 10)
        return -1;
    // Half the setting is the base weight: setting 10 gives 5.0. The position factors below apply
    // only when there is a fielding line.
    double w = setting * 0.5;
    if (const BASIC_FIELDING_STATS* fielding = player->game_block.game_fielding_record) {
        if (position == 2)
            w *= 2.0;
        else if (position == 3)
            w *= 0.66;
        else if (position == 10)
            w *= 0.4;
        // Each count in ipf adds about a third of an inning. A catcher's 9 innings at setting 10
        // give 5 x 2 = 10, then 2 x 10 x 9 = 180; 8 innings and 2 thirds at shortstop with setting
        // 2 give 17.33, rounded to 17.
        w = 2.0 * w * (fielding->ip + 0.333 * fielding->ipf);
    } else if (const BASIC_BATTING_STATS* batting = player->game_block.game_batting_line; batting && batting->pa >= 2) {
        // A flat amount that ignores position and innings: setting 10 gives 8 x 5 = 40.
        w = 8.0 * w;
    } else {
        return 0;
    }
    return static_cast<int32_t>(std::lround(w));
}

// Applies one finished game to both teams. The order matters: morale and fatigue come first and
// read the streaks as they stood before the game, then the results are stored, and only then do
// the records change by game type. Calling it again counts the game again.
void GAME::update_streaks()
{
    if (!scheduled_game || !teams[0] || !teams[1])
        return;
    const int32_t type = scheduled_game->game_type;
    // Index 0 is the away side and 1 the home side. Equal runs go to side 1, so 3-3 is a home win.
    const int winner_side = scheduled_game->runs[0] <= scheduled_game->runs[1] ? 1 : 0;
    const int loser_side = 1 - winner_side;
    TEAM* winner = teams[winner_side];
    TEAM* loser = teams[loser_side];
    const WORLD* world = current_database ? current_database->world : nullptr;
    const int32_t fatigue_setting = world ? world->settings.position_player_fatigue : 0;

    for (int side = 0; side < 2; side++) {
        TEAM* team = teams[side];
        const bool won = side == winner_side;
        const int16_t streak_before = team->standing.streak;
        for (int32_t i = 0; i < team->game_roster_list.count; ++i) {
            auto* player = static_cast<PLAYER*>(team->game_roster_list.get(i));
            if (!player)
                continue;
            if (type == GAME_TYPE_REGULAR_SEASON) {
                player->add_morale_event(won ? MORALE_WIN : MORALE_LOSS);
                // A second event of the same kind follows when the streak was already long: a win
                // after 7 or more straight wins, or a loss after 5 or more straight losses.
                if (won ? streak_before > 6 : streak_before < -4)
                    player->add_morale_event(won ? MORALE_WIN : MORALE_LOSS);
            } else if (type == GAME_TYPE_PLAYOFF) {
                player->add_morale_event(won ? MORALE_PLAYOFF_WIN : MORALE_PLAYOFF_LOSS);
            }
            const int32_t points = position_player_fatigue_points(player, fatigue_setting);
            // A negative value marks someone who is not counted as a fielder, and he is left
            // untouched. Zero points still go on and set the played-today flag.
            if (points < 0)
                continue;
            // The sum is made in 32 bits and clamped before the cast, so a high total stays at
            // 65535 and does not wrap to a small number.
            const int32_t total = player->fatigue_points + points;
            player->fatigue_points = static_cast<uint16_t>(std::clamp(total, 0, 65535));
            player->fatigue_played_today = 1;
        }
    }

    if (type != GAME_TYPE_PLAYOFF && type != GAME_TYPE_EXHIBITION)
        for (int side = 0; side < 2; side++)
            append_result(teams[side], teams[1 - side]->team_id, scheduled_game->runs[side],
                          scheduled_game->runs[1 - side], side == 1, scheduled_game);

    switch (type) {
    case GAME_TYPE_REGULAR_SEASON: {
        TEAM_STANDING& lost = loser->standing;
        count_loss(lost);
        if (lost.streak < 0) {
            lost.streak--;
        } else {
            // A streak of 5 or more wins ends here. Without a league, or in one without a parent,
            // the manager is rewarded; a streak of 12 gives the 10-win tier. The value is read
            // before it is reset to -1 below.
            if (lost.streak >= 5 && (!league || league->parent_league_id == 0)) {
                const int32_t kind = lost.streak >= 15   ? ACHIEVEMENT_STREAK_15
                                     : lost.streak >= 10 ? ACHIEVEMENT_STREAK_10
                                                         : ACHIEVEMENT_STREAK_5;
                KELM_STRING text("Winning streak of ");
                text.append_int(lost.streak);
                award(human_manager_of(loser), kind, text.c_str());
            }
            lost.streak = -1;
        }
        loser->check_manager_milestones(false);
        trigger_team_story(TRIGGER_TEAM_LOSES_GAME, league, loser);
        count_win(winner->standing);
        winner->check_manager_milestones(true);
        trigger_team_story(TRIGGER_TEAM_WINS_GAME, league, winner);
        break;
    }
    case GAME_TYPE_EXHIBITION:
        count_exhibition(loser, false);
        count_exhibition(winner, true);
        break;
    case GAME_TYPE_ALL_STAR:
        if (league)
            league->allstar_winner_sub_league = winner->sub_league_id;
        break;
    case GAME_TYPE_PLAYOFF:
        update_playoff_series(winner, loser);
        break;
    default:
        break;
    }
}

// Expects two non-null teams and a scheduled game, which update_streaks has checked.
void GAME::update_playoff_series(TEAM* winner, TEAM* loser)
{
    ASSOCIATION* association = association_playing(league);
    PLAYOFF_SERIES* series = nullptr;
    if (association)
        series = association->find_playoff_series(winner->team_id, loser->team_id);
    else if (league)
        series = find_series_between(league->playoff_series, winner->team_id, loser->team_id);
    // A decided series takes no more games.
    if (!series || series->finished)
        return;
    series->played++;
    // result0 belongs to team_id0 and result1 to the other side, so the winner's counter is picked
    // by id. It is a reference, so the increment lands in the series.
    uint8_t& winner_wins = winner->team_id == series->team_id0 ? series->result0 : series->result1;
    const uint8_t loser_wins = winner->team_id == series->team_id0 ? series->result1 : series->result0;
    if (winner_wins < 255)
        winner_wins++;
    // Recomputed after each game: 1 while the loser has no win in the series. At the deciding game
    // it therefore tells whether the series was a sweep.
    series_sweep = loser_wins == 0 ? 1 : 0;
    scheduled_game->played = 1;

    if (association) {
        if (!series->check_decided())
            return;
        // Rounds count from 0, so with 2 rounds the final is current_round 1. The return below
        // keeps the association's games away from the league's achievements.
        if (association->current_round + 1 >= association->playoff_rounds)
            send_association_championship_news(this, winner, loser);
        return;
    }
    // A league's series cancels only its own league's games: the same two
    // teams may meet in another league's schedule.
    if (!league->check_series_decided(series))
        return;
    const bool top_league = league->parent_league_id == 0;
    HUMAN_MANAGER* manager = human_manager_of(winner);
    const KELM_STRING versus = versus_text(loser);
    // The final is the last round counted from 0: round 2 of 3. A league with a parent has its
    // series decided too, but gets neither news, story nor achievements.
    if (league->playoff_round + 1 >= league->playoff_rounds) {
        if (top_league) {
            send_championship_news(this, winner, loser);
            trigger_team_story(TRIGGER_TEAM_WINS_CHAMPIONSHIP, league, winner);
            if (manager) {
                award(manager, series_sweep ? ACHIEVEMENT_SWEPT_FINALS : ACHIEVEMENT_WON_IT_ALL, versus.c_str());
                if (among_lowest_payrolls(winner, league))
                    award(manager, ACHIEVEMENT_MONEYBALL, versus.c_str());
            }
        }
    } else if (series_sweep && manager && top_league) {
        award(manager, ACHIEVEMENT_SWEEP, versus.c_str());
    }
    // The round before the final, such as round 1 of 3, sends its winner there. This comes on top
    // of a sweep award, so a swept semi-final earns both, the sweep first.
    if (league->playoff_round + 2 == league->playoff_rounds && manager && top_league
        && current_database->human_managers.count > 0)
        award(manager, ACHIEVEMENT_REACHED_FINALS, " ");
}
