// A league's playoff format, its series and their games on the schedule.

#include <algorithm>
#include <cstring>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/season/playoff_series.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/log_file.h"
#include "platform/number_texts.h"

namespace {

// The number of times x can be halved while it is above 1.
int32_t halvings(int32_t x)
{
    int32_t n = 0;
    // Whole-number halving rounds down, so 6 goes to 3 and then 1 and gives 2. For a power of two
    // the result is its exponent; 0 and 1 give 0.
    while (x > 1) {
        x /= 2;
        ++n;
    }
    return n;
}


// Without sub-leagues the formulas come to -1, which would turn into 65535 in the unsigned field.
uint16_t rounds_value(int32_t rounds) { return static_cast<uint16_t>(rounds > 0 ? rounds : 0); }

// Also the null check for the loops below, so it has to come before anything that reads the game.
bool is_league_game(const SCHEDULED_GAME* game, int32_t league_id)
{
    return game && !game->deleted && game->league_id == league_id;
}

// Team id 0 stands for any team.
bool involves(const SCHEDULED_GAME* game, int32_t team_id)
{
    return team_id == 0 || game->home_team == team_id || game->away_team == team_id;
}

}  // namespace

// Copies the format of the playoffs and the current round, but not the series already created.
// Returns the destination in every case, also when there is nothing to copy.
LEAGUE* LEAGUE::copy_playoff_setup(LEAGUE* destination, const LEAGUE* source)
{
    if (!destination || !source || destination == source)
        return destination;
    LEAGUE& d = *destination;
    const LEAGUE& s = *source;
    d.playoff_mode = s.playoff_mode;
    d.playoff_round = s.playoff_round;
    d.playoff_rounds = s.playoff_rounds;
    d.playoff_wildcards = s.playoff_wildcards;
    std::copy(std::begin(s.round_best_of), std::end(s.round_best_of), std::begin(d.round_best_of));
    std::copy(std::begin(s.round_home_pattern), std::end(s.round_home_pattern), std::begin(d.round_home_pattern));
    std::copy(std::begin(s.round_matchup), std::end(s.round_matchup), std::begin(d.round_matchup));
    for (int32_t r = 0; r < LEAGUE_PLAYOFF_ROUNDS; ++r)
        d.round_names[r].set(s.round_names[r].c_str());
    d.split_season = s.split_season;
    d.asg_home_field = s.asg_home_field;
    d.custom_playoffs = s.custom_playoffs;
    std::memcpy(d.playoff_qualifiers, s.playoff_qualifiers, sizeof d.playoff_qualifiers);
    // Walks the three-dimensional bracket as one run of slots, which works because nested arrays
    // lie in memory without gaps.
    std::copy(&s.playoff_bracket[0][0][0], &s.playoff_bracket[0][0][0] + sizeof s.playoff_bracket / sizeof(PLAYOFF_SLOT),
              &d.playoff_bracket[0][0][0]);
    d.later_rounds_reseed = s.later_rounds_reseed;
    d.wildcards_seeded_lowest = s.wildcards_seeded_lowest;
    d.playoffs_disabled = s.playoffs_disabled;
    return destination;
}

// Takes the number of divisions from the first sub-league and applies it to all. The current
// split_season and playoff_mode are the wish it starts from; either can be changed when the
// structure does not fit.
void LEAGUE::set_default_playoff_format()
{
    const int32_t n = sub_leagues.count;
    const SUB_LEAGUE* first = get_sub_league(0);
    const int32_t d = first ? first->divisions.count : 0;

    // An odd number of division pairs cannot be split into halves.
    if (d > 2 && (d / 2) % 2 == 1)
        split_season = 0;
    // Two sub-leagues of four divisions give 2 + 3 - 1 = 4 rounds: three halvings of the eight
    // places in a sub-league, and one round between the sub-leagues.
    if (split_season) {
        playoff_rounds = rounds_value(n + halvings(2 * d) - 1);
        playoff_mode = 0;
        playoff_wildcards = 0;
        return;
    }
    // Mode 0 has no wild cards, so it stays only where the divisions halve evenly. A lone division
    // in a lone sub-league, or a count such as 3 or 6, moves on to mode 1.
    if (playoff_mode == 0) {
        if (n == 1 && d == 1)
            playoff_mode = 1;
        else if (d < 3 || is_power_of_two(d))
            playoff_rounds = rounds_value(halvings(d) + n - 1);
        else
            playoff_mode = 1;
    }
    // Not an else of the block above, because that block may just have switched to mode 1.
    if (playoff_mode == 1) {
        int32_t a = 1;
        // Stops at the first power of two above d, never at d itself, so there is at least one
        // wild card. Three divisions give 4 and one wild card; four give 8 and four wild cards.
        while (a <= d)
            a *= 2;
        playoff_wildcards = static_cast<uint16_t>(a - d);
        playoff_rounds = rounds_value(n + halvings(a) - 1);
    } else {
        playoff_wildcards = 0;
    }
}

// Rounds count from 0. False means only that the round does not exist: a length that had to be
// changed is stored in its changed form, logged, and still returns true.
bool LEAGUE::set_round_best_of(int32_t round, uint16_t best_of)
{
    if (round < 0 || round >= LEAGUE_PLAYOFF_ROUNDS)
        return false;
    const uint16_t length = coerce_series_length(best_of);
    if (length != best_of) {
        KELM_STRING line("League = ");
        line.append(name.c_str());
        line.append(": round ");
        // The log counts rounds from 1.
        line.append_int(round + 1);
        line.append(" was best of ");
        line.append_int(best_of);
        line.append(", which no series schedule has; it is best of ");
        line.append_int(length);
        line.append(" now");
        add_to_log_file("LEAGUE::set_round_best_of", line.c_str(), true);
    }
    round_best_of[round] = length;
    return true;
}

// The second team has home field. The series is recorded first and its games are scheduled after
// that, so a length without a day table leaves a series with no games.
void LEAGUE::create_playoff_series(int32_t team_a_id, int32_t team_b_id)
{
    // A round past the last one uses the settings of the last.
    const int32_t round = playoff_round < LEAGUE_PLAYOFF_ROUNDS ? playoff_round : LEAGUE_PLAYOFF_ROUNDS - 1;
    auto* series = new PLAYOFF_SERIES;
    series->team_id0 = team_a_id;
    series->team_id1 = team_b_id;
    series->round = static_cast<uint8_t>(round);
    series->best_of = static_cast<uint8_t>(round_best_of[round] & 0xFF);
    if (!playoff_series.add(series)) {
        // The list did not take the record, so it is still ours to free.
        delete series;
        return;
    }
    const int32_t length = round_best_of[round];
    // The default pattern is written back to the league, so the stored setting shows what was
    // played. Custom playoffs keep theirs.
    if (!custom_playoffs)
        round_home_pattern[round] = static_cast<uint16_t>(default_series_format(length, round_home_pattern[round]));
    const SERIES_DAY* days = series_days(length, round_home_pattern[round]);
    WORLD* world = get_game_world();
    if (!days || !world)
        return;
    const CALENDAR_DATE today = world->current_date;
    for (int32_t game = 0; game < length; ++game) {
        // Each game counts from today and not from the game before, because the table holds
        // offsets from the start: 1, 2 and 4 on 1 October give the 2nd, 3rd and 5th.
        CALENDAR_DATE date = today;
        date.add_days(days[game].day);
        if (days[game].home_side)
            add_playoff_game(date, team_a_id, team_b_id);
        else
            add_playoff_game(date, team_b_id, team_a_id);
    }
}

// Mind the order: the away team comes before the home team.
void LEAGUE::add_playoff_game(const CALENDAR_DATE& date, int32_t away_team_id, int32_t home_team_id)
{
    WORLD* world = get_game_world();
    if (!world)
        return;
    auto* game = new SCHEDULED_GAME;
    game->league_id = league_id;
    game->away_team = away_team_id;
    game->home_team = home_team_id;
    game->day = date.day;
    game->month = date.month;
    game->year = date.year;
    game->time = SCHEDULED_GAME_EXTRA_TIME;
    game->game_type = GAME_TYPE_PLAYOFF;
    game->extra_game = 1;
    world->add_scheduled_game(game);
}

// Marks the unplayed playoff games of this league that involve both teams, whichever is at home.
// With 0 for one team all such games of the other go, and with 0 for both, all of the league's.
// Marked games stay in the list.
void LEAGUE::cancel_playoff_games(int32_t team_x_id, int32_t team_y_id)
{
    WORLD* world = get_game_world();
    if (!world)
        return;
    for (int32_t i = 0; i < world->scheduled_games.count; ++i) {
        auto* game = static_cast<SCHEDULED_GAME*>(world->scheduled_games.get(i));
        if (!is_league_game(game, league_id) || game->game_type != GAME_TYPE_PLAYOFF || game->played)
            continue;
        if (involves(game, team_x_id) && involves(game, team_y_id))
            game->deleted = 1;
    }
}

// True only when mark_decided reports a decision. The games the series no longer needs are then
// cancelled; those already played are kept.
bool LEAGUE::check_series_decided(PLAYOFF_SERIES* series)
{
    if (!series || !series->mark_decided())
        return false;
    cancel_playoff_games(series->team_id0, series->team_id1);
    return true;
}

// With flag 0 the season is made ready to play again: regular games stay on the schedule and lose
// their results. With flag 1 only the playoff games are marked deleted. Other values change
// nothing.
void LEAGUE::reset_season_games(int32_t flag)
{
    WORLD* world = get_game_world();
    if (!world)
        return;
    if (flag == 0)
        world->delete_league_games(league_id, true);
    // Runs after the deletion above, and is_league_game passes over what that has marked.
    for (int32_t i = 0; i < world->scheduled_games.count; ++i) {
        auto* game = static_cast<SCHEDULED_GAME*>(world->scheduled_games.get(i));
        if (!is_league_game(game, league_id))
            continue;
        if (flag == 0 && game->game_type == GAME_TYPE_REGULAR_SEASON)
            game->clear_result();
        else if (flag == 1 && game->game_type == GAME_TYPE_PLAYOFF)
            game->deleted = 1;
    }
}

// A negative index clears the regular and all-star games of the whole league, otherwise those in
// which at least one team belongs to the sub-league.
void LEAGUE::clear_schedule(int32_t sub_league_index)
{
    WORLD* world = get_game_world();
    if (!world)
        return;
    // Takes only the league, so this step is not narrowed by sub_league_index.
    world->delete_league_games(league_id, true);
    for (int32_t i = 0; i < world->scheduled_games.count; ++i) {
        auto* game = static_cast<SCHEDULED_GAME*>(world->scheduled_games.get(i));
        if (!is_league_game(game, league_id)
            || (game->game_type != GAME_TYPE_REGULAR_SEASON && game->game_type != GAME_TYPE_ALL_STAR))
            continue;
        if (sub_league_index >= 0) {
            const TEAM* home = current_database ? current_database->get_team(game->home_team) : nullptr;
            const TEAM* away = current_database ? current_database->get_team(game->away_team) : nullptr;
            // A game with a team that is not in the database cannot be placed in a sub-league and
            // stays, unless the whole league is cleared.
            if (!home || !away
                || (home->sub_league_id != sub_league_index && away->sub_league_id != sub_league_index))
                continue;
        }
        game->clear_result();
        game->deleted = 1;
    }
}
