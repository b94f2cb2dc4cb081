/*
 * Builds a season one sub-league at a time, first as a grid and then as games. The shuffled teams
 * are paired into rounds, and the rounds become three parallel arrays indexed by team and slot:
 * opponent, length and home flag. Whole series are flipped in that grid while no game exists yet.
 * After create_games has written games to the world's list, the two last passes edit those games
 * and leave the grid alone. The home and away columns of team_table link the stages, so they must
 * be current whenever a balancing pass starts.
 */
#include "model/season/schedule_generator2.h"

#include <algorithm>
#include <string>
#include <utility>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/season/schedule_arrays.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/game_random.h"
#include "platform/log_file.h"
#include "platform/message_boxes.h"

namespace {

constexpr const char* LOG_NAME = "Schedule Generator";
constexpr int32_t BALANCE_SERIES_PASSES = 500;
constexpr int16_t NO_OPPONENT = -2;
// Unused slots keep this negative length, which is why readers of the grid test for a length above
// zero before using a slot.
constexpr int16_t NO_SERIES = -1;
// The rotation holds team numbers from 1 up, so a value of zero or less can't be mistaken for a
// team; lay_series skips a pair on that test.
constexpr int16_t BYE = -1;

// The text follows the league name directly, so callers begin it with their own separator.
void log_league_line(const LEAGUE& league, const std::string& text)
{
    std::string line = std::string("League = ") + league.name.c_str() + text;
    add_to_log_file(LOG_NAME, line.c_str());
}

SCHEDULED_GAME* game_at(const WORLD& world, int32_t index)
{
    return static_cast<SCHEDULED_GAME*>(world.scheduled_games.get(index));
}

bool same_day(const SCHEDULED_GAME& a, const SCHEDULED_GAME& b)
{
    return a.day == b.day && a.month == b.month && a.year == b.year;
}

// Packs the date so that integer order equals calendar order: year 3, month 4, day 9 gives 30409.
// Month and day stay below 100, so the fields can't overlap.
int32_t day_key(const SCHEDULED_GAME& game)
{
    return game.year * 10000 + game.month * 100 + game.day;
}

}  // namespace

// Rounding up to an even number makes half of games_per_team exact, and the balancing passes aim
// at that half: 161 becomes 162, with 81 at home. A failed lookup leaves league null, which
// generate tests before doing anything.
SCHEDULE_GENERATOR2::SCHEDULE_GENERATOR2(int32_t league_number, int32_t games, const CALENDAR_DATE& start,
                                         int32_t series, int32_t type)
    : league_id(league_number), games_per_team(games % 2 ? games + 1 : games), start_date(start),
      series_length(series), game_type(type)
{
    world = get_game_world();
    league = world ? world->get_league(league_number) : nullptr;
    if (!league)
        error_msgbox("SCHEDULE_GENERATOR2::SCHEDULE_GENERATOR2 - invalid league id");
}

// Defined here because the header only forward-declares the array classes, and unique_ptr needs
// the complete types to delete them.
SCHEDULE_GENERATOR2::~SCHEDULE_GENERATOR2() = default;

// Once this has run, the count and balancing steps have no arrays to work on, so they may run only
// between the setup and the end of generate_sub_leagues.
void SCHEDULE_GENERATOR2::release_work_arrays()
{
    teams.clear();
    team_count = 0;
    team_table.reset();
    rotation.reset();
    rounds.reset();
    series_opponent.reset();
    series_games.reset();
    series_at_home.reset();
}

bool SCHEDULE_GENERATOR2::generate()
{
    if (!league || !world)
        return false;
    log_league_line(*league, " - generate schedule");
    if (game_type == GAME_TYPE_REGULAR_SEASON)
        log_league_line(*league, " - game type = GT_REGULAR");
    else if (game_type == GAME_TYPE_SPRING_TRAINING)
        log_league_line(*league, " - game type = GT_SPRING");
    else
        log_league_line(*league, " - game type = " + std::to_string(game_type));

    release_work_arrays();
    if (league->count_teams(-1) == 0) {
        log_league_line(*league, " - No teams! Didn't generate a schedule");
        return true;
    }
    const int32_t sub_leagues = league->sub_leagues.count;
    // All sub-leagues are checked before the first one is generated; testing inside the generating
    // loop could leave games for the earlier ones when a later one turns out empty.
    for (int32_t k = 0; k < sub_leagues; ++k) {
        if (league->count_teams(k) == 0) {
            log_league_line(*league,
                            ", sub league " + std::to_string(k + 1) + " - No teams! Didn't generate a schedule");
            return true;
        }
    }
    // A false result comes only from the guard at the top of generate_sub_leagues. Its conditions
    // don't change between sub-leagues, so a failure strikes at the first one, before games are
    // made.
    bool ok = true;
    for (int32_t k = 0; k < sub_leagues && ok; ++k)
        ok = generate_sub_leagues(k);
    log_league_line(*league, ok ? " - SUCCESSFULLY generated a schedule" : " - FAILED to generate a schedule");
    return ok;
}

// Teams that the database can't find are left out, so the list may be shorter than the divisions'
// id lists. A missing sub-league or database leaves it empty.
void SCHEDULE_GENERATOR2::build_team_list(int32_t sub_league_index)
{
    teams.clear();
    const SUB_LEAGUE* sub_league = league->get_sub_league(sub_league_index);
    DATABASE* database = current_database;
    if (!sub_league || !database)
        return;
    for (int32_t d = 0; d < sub_league->divisions.count; ++d) {
        const DIVISION* division = sub_league->get_division(d);
        if (!division)
            continue;
        for (int32_t t = 0; t < division->team_ids.count; ++t) {
            const TEAM* team = database->get_team(division->get_team_id(t));
            if (!team)
                continue;
            teams.push_back({team->team_id, d, team->sub_league_id});
        }
    }
    // Shuffles in place: position i swaps with any position from 0 to i, itself included. The
    // rounds pair teams by position, so this order decides who meets whom and when.
    for (int32_t i = static_cast<int32_t>(teams.size()) - 1; i > 0; --i)
        std::swap(teams[i], teams[rand_in_range(0, i)]);
}

// Pairs positions of the rotation, then shifts the rotation by one for the next round. The cycle
// is n - 1 rounds for even n and n for odd n, so it is odd either way. Home sides alternate by
// round, so a pairing that returns one cycle later has the other team at home: with 6 teams, round
// 6 repeats round 1 with parks reversed.
void SCHEDULE_GENERATOR2::make_rounds()
{
    const int32_t n = team_count;
    const int32_t round_count = (games_per_team + series_length - 1) / series_length;
    const bool even = n % 2 == 0;
    // For n = 6 the first round pairs positions 1-4 and 2-3, and the special pair is 5-6. For n =
    // 5 it pairs 1-4 and 2-3 too, and position 5 sits out.
    const int32_t ordinary_pairs = even ? n / 2 - 1 : (n - 1) / 2;
    const int32_t last_ordinary = even ? n - 2 : n - 1;
    const int32_t last_rotating = even ? n - 1 : n;

    // The loop flips this before its first use, so a draw of 2 gives round 1 the orientation 1,
    // where the lower position is at home.
    int32_t orientation = percent_chance(50) ? 2 : 1;
    for (int32_t r = 1; r <= round_count; ++r) {
        orientation = orientation == 1 ? 2 : 1;
        for (int32_t p = 1; p <= ordinary_pairs; ++p) {
            int16_t lower = rotation->get(p, 0);
            int16_t higher = rotation->get(last_ordinary + 1 - p, 0);
            rounds->set(r, p, 1, orientation == 1 ? lower : higher);
            rounds->set(r, p, 2, orientation == 1 ? higher : lower);
        }
        // With even n the team in position n never moves and meets whoever has rotated into
        // position n - 1. It is at home in odd rounds, whatever the orientation drawn.
        if (even) {
            int16_t before_last = rotation->get(n - 1, 0);
            int16_t last = rotation->get(n, 0);
            rounds->set(r, ordinary_pairs + 1, 1, r % 2 == 0 ? before_last : last);
            rounds->set(r, ordinary_pairs + 1, 2, r % 2 == 0 ? last : before_last);
        } else {
            rounds->set(r, ordinary_pairs + 1, 1, rotation->get(n, 0));
            rounds->set(r, ordinary_pairs + 1, 2, BYE);
        }
        // Saved first because the shift overwrites the last rotating position. Copying from the
        // top down keeps each value until it has been moved: 1 2 3 4 5 becomes 5 1 2 3 4.
        int16_t wrapped = rotation->get(last_rotating, 0);
        for (int32_t position = last_rotating; position > 1; --position)
            rotation->set(position, 0, rotation->get(position - 1, 0));
        rotation->set(1, 0, wrapped);
    }
}

// Turns rounds into series, one slot per round, writing each series into the rows of both teams.
// Rounds count teams from 1 and the grid from 0, hence the subtractions.
void SCHEDULE_GENERATOR2::lay_series()
{
    const int32_t G = games_per_team;
    const int32_t P = series_length;
    int32_t other_count = 0;
    int32_t other_length = 0;
    // Looks for a small even number of series, one game longer or shorter than usual, that lets
    // the rest divide evenly. For 160 games in threes, two series of 4 leave 152, which doesn't
    // divide, but two of 2 leave 156, which does. For each count the longer length is tried first.
    if (G % P != 0) {
        other_count = 6;
        for (int32_t c = 2; c <= 6; c += 2) {
            if ((G - c * (P + 1)) % P == 0) {
                other_count = c;
                other_length = P + 1;
                break;
            }
            if ((G - c * (P - 1)) % P == 0) {
                other_count = c;
                other_length = P - 1;
                break;
            }
        }
    }

    const int32_t pairs = rounds->get_size_y() - 1;
    int32_t games_left = G;
    int32_t others_used = 0;
    bool other_next = true;
    for (int32_t r = 1; r <= G; ++r) {
        int32_t length = P;
        // The odd-length series take every second round from the first until their number is used
        // up, so they don't fall in adjacent rounds.
        if (others_used < other_count) {
            if (other_next) {
                length = other_length;
                ++others_used;
            }
            other_next = !other_next;
        }
        // The cap keeps the total at G. Once games_left is 0 the length is 0 too, and the
        // remaining slots keep their unused marks.
        length = std::min(length, games_left);
        for (int32_t p = 1; p <= pairs && length >= 1; ++p) {
            int16_t home = rounds->get(r, p, 1);
            int16_t visitor = rounds->get(r, p, 2);
            if (home <= 0 || visitor <= 0)
                continue;
            series_opponent->set(home - 1, r - 1, static_cast<int16_t>(visitor - 1));
            series_games->set(home - 1, r - 1, static_cast<int16_t>(length));
            series_at_home->set(home - 1, r - 1, 1);
            series_opponent->set(visitor - 1, r - 1, static_cast<int16_t>(home - 1));
            series_games->set(visitor - 1, r - 1, static_cast<int16_t>(length));
            series_at_home->set(visitor - 1, r - 1, 0);
        }
        games_left -= length;
    }
}

bool SCHEDULE_GENERATOR2::generate_sub_leagues(int32_t k)
{
    if (!league || !world || series_length <= 0 || games_per_team <= 0)
        return false;
    release_work_arrays();
    build_team_list(k);
    team_count = static_cast<int32_t>(teams.size());
    const int32_t n = team_count;
    const int32_t G = games_per_team;

    team_table = std::make_unique<ARRAY_2D_LONG>(n, static_cast<int32_t>(TEAM_TABLE_COLUMNS));
    for (int32_t i = 0; i < n; ++i)
        team_table->set(i, TEAM_TABLE_ID, teams[i].team_id);

    rotation = std::make_unique<ARRAY_2D_SHORT>(n + 1, 1);
    for (int32_t i = 1; i <= n; ++i)
        rotation->set(i, 0, static_cast<int16_t>(i));
    // Rounds, pairs and sides are numbered from 1, so each dimension has an extra element at index
    // 0. The pair count (n + 1) / 2 is 3 for both 5 and 6 teams, which leaves room for the bye
    // pair.
    rounds = std::make_unique<ARRAY_3D_SHORT>(G + 1, (n + 1) / 2 + 1, 3);
    if (n > 0)
        make_rounds();

    // One slot per game is the most a season can need, since a series has at least one game;
    // longer series leave the tail unused.
    series_opponent = std::make_unique<ARRAY_2D_SHORT>(n, G);
    series_games = std::make_unique<ARRAY_2D_SHORT>(n, G);
    series_at_home = std::make_unique<ARRAY_2D_CBOOL>(n, G);
    if (n > 0) {
        if (!series_opponent->is_allocated())
            error_msgbox("Could not create series array");
        if (!series_games->is_allocated())
            error_msgbox("Could not create series_length array");
        if (!series_at_home->is_allocated())
            error_msgbox("Could not create series loc array");
    }
    series_opponent->fill(NO_OPPONENT);
    series_games->fill(NO_SERIES);
    series_at_home->fill(0);
    lay_series();

    // balance_series reads its starting counts from team_table, so they must be filled from the
    // grid first.
    for (int32_t i = 0; i < n; ++i) {
        count_home_games(i);
        count_away_games(i);
    }
    // Has to come before create_games, so that the old season's games are gone before the new ones
    // join the list. Spring training leaves existing games in place.
    if (game_type == GAME_TYPE_REGULAR_SEASON)
        league->clear_schedule(k);

    balance_series();
    for (int32_t i = 0; i < n; ++i) {
        count_home_games(i);
        count_away_games(i);
    }
    bool ok = create_games();
    // Turning comes first because it needs just one game between the two teams; exchanging handles
    // pairs that turning couldn't settle. Both rely on team_table, so the arrays are released only
    // afterwards.
    balance_by_turning_games();
    balance_by_exchanging_games();
    release_work_arrays();
    return ok;
}

int32_t SCHEDULE_GENERATOR2::count_home_games(int32_t team_index)
{
    int32_t sum = 0;
    for (int32_t s = 0; s < games_per_team; ++s) {
        int16_t length = series_games->get(team_index, s);
        if (length > 0 && series_at_home->get(team_index, s))
            sum += length;
    }
    team_table->set(team_index, TEAM_TABLE_HOME, sum);
    return sum;
}

int32_t SCHEDULE_GENERATOR2::count_away_games(int32_t team_index)
{
    int32_t sum = 0;
    for (int32_t s = 0; s < games_per_team; ++s) {
        int16_t length = series_games->get(team_index, s);
        // The length test matters here: an unused slot has a home flag of 0 and would otherwise
        // count as an away series of -1 games.
        if (length > 0 && !series_at_home->get(team_index, s))
            sum += length;
    }
    team_table->set(team_index, TEAM_TABLE_AWAY, sum);
    return sum;
}

int32_t SCHEDULE_GENERATOR2::home_games(int32_t team_index) const
{
    return team_table->get(team_index, TEAM_TABLE_HOME);
}

int32_t SCHEDULE_GENERATOR2::away_games(int32_t team_index) const
{
    return team_table->get(team_index, TEAM_TABLE_AWAY);
}

// Used once games exist. The later passes don't touch the grid, so recounting from it would undo
// their progress; they adjust the stored counts instead. Opposite changes keep a team's total the
// same.
void SCHEDULE_GENERATOR2::add_to_counts(int32_t team_index, int32_t home_change, int32_t away_change)
{
    team_table->add_to_element(team_index, TEAM_TABLE_HOME, home_change);
    team_table->add_to_element(team_index, TEAM_TABLE_AWAY, away_change);
}

// Gives teams below half the home side of series they play at teams above half. A host may drop
// below half itself: with half 81, a host at 82 that loses a three-game series falls to 79 and is
// treated as short in turn. The passes therefore repeat, with a cap, and stop early when no team
// is short or nothing changed.
void SCHEDULE_GENERATOR2::balance_series()
{
    const int32_t half = games_per_team / 2;
    const int32_t n = team_count;
    bool go_on = true;
    for (int32_t pass = 0; pass < BALANCE_SERIES_PASSES && go_on; ++pass) {
        bool found_short = false;
        bool changed = false;
        for (int32_t j = 0; j < n; ++j) {
            if (home_games(j) >= half)
                continue;
            found_short = true;
            int32_t need = half - home_games(j);
            for (int32_t k = 0; k < n && need > 0; ++k) {
                if (k == j || home_games(k) <= half)
                    continue;
                for (int32_t s = 0; s < games_per_team; ++s) {
                    int16_t length = series_games->get(j, s);
                    // A series longer than the need is passed over, so team j never rises above
                    // half. At most one series per host is taken in each pass.
                    if (series_opponent->get(j, s) != k || series_at_home->get(j, s) || length <= 0
                        || length > need)
                        continue;
                    // Both rows must change together: create_games makes games from rows marked
                    // home, so two marks would make the series twice and none would lose it.
                    series_at_home->set(j, s, 1);
                    series_at_home->set(k, s, 0);
                    count_home_games(j);
                    count_away_games(j);
                    count_home_games(k);
                    count_away_games(k);
                    need -= length;
                    changed = true;
                    break;
                }
            }
        }
        go_on = found_short && changed;
    }
    for (int32_t i = 0; i < n; ++i) {
        count_home_games(i);
        count_away_games(i);
    }
}

bool SCHEDULE_GENERATOR2::create_games()
{
    CALENDAR_DATE day = start_date;
    if (world->current_date.is_later_than(day))
        day = world->current_date;
    int32_t days_without_break = 0;
    // A season of thousands of clubs adds hundreds of thousands of games:
    // each search for a free slot goes on from the last one.
    int32_t search_from = 0;

    bool break_pending = game_type == GAME_TYPE_REGULAR_SEASON && league->allstar_game;
    CALENDAR_DATE allstar_plan = day;
    // The plan counts plain calendar days from the first day: for 24 games it is 11 days later.
    // With three-day series the fourth slot ends with day at 12, so the all-star game falls on day
    // 13 and play resumes on day 15.
    if (break_pending)
        allstar_plan.add_days(games_per_team / 2 - 1);

    for (int32_t s = 0; s < games_per_team; ++s) {
        int32_t longest = 0;
        for (int32_t j = 0; j < team_count; ++j) {
            if (!series_at_home->get(j, s))
                continue;
            int32_t length = series_games->get(j, s);
            int32_t visitor = series_opponent->get(j, s);
            if (length <= 0 || visitor < 0)
                continue;
            CALENDAR_DATE game_day = day;
            for (int32_t g = 0; g < length; ++g) {
                auto* game = new SCHEDULED_GAME;
                game->league_id = league->league_id;
                game->home_team = team_table->get(j, TEAM_TABLE_ID);
                game->away_team = team_table->get(visitor, TEAM_TABLE_ID);
                game->game_type = static_cast<int16_t>(game_type);
                game->day = game_day.day;
                game->month = game_day.month;
                game->year = game_day.year;
                game->set_random_start_time();
                world->add_scheduled_game(game, &search_from);
                game_day.add_days(1);
            }
            longest = std::max(longest, length);
        }
        // All series of a slot start on the same day, and the next slot waits for the longest, so
        // no team is booked twice on one day.
        day.add_days(longest);
        if (break_pending && allstar_plan.is_set() && allstar_plan.is_on_or_before_day(day)) {
            league->allstar_date = day;
            league->allstar_date.add_days(1);
            day.add_days(3);
            days_without_break = 0;
            break_pending = false;
        } else {
            days_without_break += longest;
            // Checked only between slots, so an off day never splits a series. With five-game
            // series the count goes 5, 10, 15, and the off day comes after fifteen days.
            if (days_without_break > 11) {
                day.add_days(1);
                days_without_break = 0;
            }
        }
    }
    return true;
}

// The league isn't compared here; callers narrow the match by team ids.
bool SCHEDULE_GENERATOR2::qualifies(const SCHEDULED_GAME* game) const
{
    return game && !game->deleted && !game->played && game->game_type == game_type;
}

// Reverses single games in which a team above half hosts one below half. The date stays, so both
// teams still play once that day. With half 81 and teams at 79 and 83, two turned games bring them
// to 81 and 81.
void SCHEDULE_GENERATOR2::balance_by_turning_games()
{
    const int32_t half = games_per_team / 2;
    const int32_t n = team_count;
    const int32_t list_count = world->scheduled_games.count;
    // An empty list would give the random draw an invalid range and the step below a modulo by
    // zero.
    if (list_count <= 0)
        return;
    for (int32_t i = 0; i < n; ++i) {
        // d stays equal to half minus team i's home games and only moves toward zero, so its sign,
        // and with it the short and long roles, holds for the whole j loop.
        int32_t d = half - home_games(i);
        for (int32_t j = 0; j < n && d != 0; ++j) {
            if (j == i || !((home_games(j) > half && d > 0) || (home_games(j) < half && d < 0)))
                continue;
            const int32_t short_team = d > 0 ? i : j;
            const int32_t long_team = d > 0 ? j : i;
            const int32_t short_id = team_table->get(short_team, TEAM_TABLE_ID);
            const int32_t long_id = team_table->get(long_team, TEAM_TABLE_ID);
            // A game that does not qualify now never will later in the walk:
            // turning a game only moves both teams toward the half. So one
            // cycle finds every game that the repeated passes would, in the
            // same order.
            const int32_t start = rand_in_range(0, list_count - 1);
            for (int32_t step = 0; step < list_count && d != 0; ++step) {
                if (home_games(short_team) >= half || home_games(long_team) <= half)
                    break;
                SCHEDULED_GAME* game = game_at(*world, (start + step) % list_count);
                if (!qualifies(game) || game->away_team != short_id || game->home_team != long_id)
                    continue;
                game->home_team = short_id;
                game->away_team = long_id;
                add_to_counts(short_team, 1, -1);
                add_to_counts(long_team, -1, 1);
                d += d > 0 ? -1 : 1;
            }
        }
    }
}

// Helps a short team S and a long team L without needing a game of S at L. If L hosts V and, on
// the same day, H hosts S, the games become S hosting L and H hosting V. S gains a home game, L
// loses one, H and V keep their counts, and all four still play once that day.
void SCHEDULE_GENERATOR2::balance_by_exchanging_games()
{
    const int32_t half = games_per_team / 2;
    const int32_t n = team_count;
    const int32_t list_count = world->scheduled_games.count;

    // Dates and the deleted and played marks do not change during the pass,
    // so the index made once holds for all of it. Games of a day stay in
    // list order, so the first partner found is the plain walk's.
    std::vector<std::pair<int32_t, int32_t>> by_day;
    if (use_date_index) {
        by_day.reserve(list_count);
        for (int32_t g = 0; g < list_count; ++g) {
            const SCHEDULED_GAME* game = game_at(*world, g);
            if (qualifies(game))
                by_day.emplace_back(day_key(*game), g);
        }
        std::sort(by_day.begin(), by_day.end());
    }

    auto find_partner = [&](const SCHEDULED_GAME& q, int32_t short_id, int32_t long_id) -> SCHEDULED_GAME* {
        auto matches = [&](const SCHEDULED_GAME* x) {
            // The partner's host must be neither L nor V: the first would be a game between the
            // two teams themselves, the second would leave V playing itself.
            return qualifies(x) && same_day(*x, q) && x->away_team == short_id && x->home_team != long_id
                   && x->home_team != q.away_team;
        };
        if (!use_date_index) {
            for (int32_t g = 0; g < list_count; ++g) {
                SCHEDULED_GAME* x = game_at(*world, g);
                if (matches(x))
                    return x;
            }
            return nullptr;
        }
        // INT32_MIN sorts before every list index, so the search lands on the first entry of that
        // day.
        auto first = std::lower_bound(by_day.begin(), by_day.end(), std::make_pair(day_key(q), INT32_MIN));
        for (auto it = first; it != by_day.end() && it->first == day_key(q); ++it) {
            SCHEDULED_GAME* x = game_at(*world, it->second);
            if (matches(x))
                return x;
        }
        return nullptr;
    };

    for (int32_t i = 0; i < n; ++i) {
        int32_t d = half - home_games(i);
        for (int32_t j = 0; j < n && d != 0; ++j) {
            if (j == i || !((home_games(j) > half && d > 0) || (home_games(j) < half && d < 0)))
                continue;
            const int32_t short_team = d > 0 ? i : j;
            const int32_t long_team = d > 0 ? j : i;
            const int32_t short_id = team_table->get(short_team, TEAM_TABLE_ID);
            const int32_t long_id = team_table->get(long_team, TEAM_TABLE_ID);
            for (int32_t g = 0; g < list_count; ++g) {
                if (d == 0 || home_games(short_team) >= half || home_games(long_team) <= half)
                    break;
                SCHEDULED_GAME* q = game_at(*world, g);
                if (!qualifies(q) || q->home_team != long_id || q->away_team == short_id)
                    continue;
                SCHEDULED_GAME* x = find_partner(*q, short_id, long_id);
                if (!x)
                    continue;
                // Kept before q is overwritten, because this team moves into the partner game as
                // visitor.
                int32_t former_visitor = q->away_team;
                q->home_team = short_id;
                q->away_team = long_id;
                x->away_team = former_visitor;
                add_to_counts(short_team, 1, -1);
                add_to_counts(long_team, -1, 1);
                d += d > 0 ? -1 : 1;
                ++exchanges_made;
            }
        }
    }
}
