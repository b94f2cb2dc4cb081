// The crowd of a starting game: how full the park is from the fans'
// interest, the day and hour, the kind of game, the pennant race, the
// weather and the price of a ticket; then the money the gate, the
// merchandise and the per-game share of the salaries book.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/game/game.h"
#include "model/league/league.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "model/world/park.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"
#include "platform/game_random.h"
#include "platform/number_texts.h"

namespace {

constexpr int SATURDAY = 7;
constexpr int32_t EVENING_FROM = 1700;
constexpr int32_t SKY_RAIN = 4;
constexpr double MOST_FULL = 115.0;
constexpr int32_t FEWEST_FANS = 10;

// Season totals are 32-bit: a damaged price or scale must not wrap them.
void book(int32_t& total, double amount)
{
    const double sum = static_cast<double>(total) + amount;
    total = static_cast<int32_t>(std::clamp(sum, static_cast<double>(INT32_MIN), static_cast<double>(INT32_MAX)));
}

double half_away(double x) { return std::round(x); }

// The weekday of the world's date, 0 when there is no date to go by.
int world_weekday()
{
    const WORLD* world = current_database ? current_database->world : nullptr;
    if (!world || !world->current_date.is_set())
        return 0;
    return world->current_date.get_weekday();
}

// The team has a played regular-season home game of its league. The walk
// stops at the first one, so after the opening days it is short.
bool played_at_home(const TEAM* team)
{
    const WORLD* world = current_database ? current_database->world : nullptr;
    if (!world)
        return false;
    for (int32_t i = 0; i < world->scheduled_games.count; ++i) {
        const auto* game = static_cast<const SCHEDULED_GAME*>(world->scheduled_games.data[i]);
        if (game && game->home_team == team->team_id && game->played && !game->deleted
            && game->game_type == GAME_TYPE_REGULAR_SEASON && game->league_id == team->league_id)
            return true;
    }
    return false;
}

// How full the park is, in percent, before the weather and the price, for
// a regular-season game of the home team.
double pennant_race(const LEAGUE* league, const TEAM* home, double percent)
{
    if (!played_at_home(home))
        percent *= 2;  // the home opener
    const int32_t games_left = (league ? league->rules_schedule_games_per_team : 0) - home->standing.g;
    const double behind = home->standing.gb;
    if (games_left < 1)
        percent += 60;
    else if (games_left < 10 && behind <= 3)
        percent += 8 + rand_1_to_n(5);
    else if (games_left < 30 && behind == 0)
        percent += 8 + rand_1_to_n(3);
    else if (games_left < 15 && behind <= 5)
        percent += 5 + rand_1_to_n(3);
    else if (games_left < 30 && behind > 0 && league
             && home->standing.pct > league->get_playoff_line_percentage(home->sub_league_id))
        percent += 5 + rand_1_to_n(3);
    else if (games_left < 60 && behind <= 5)
        percent += 5 - behind;
    else if (behind <= 3)
        percent += 2 + rand_1_to_n(2);
    else if (behind > 5)
        percent -= 1.5 * (behind - 5);
    if (behind == 0)
        percent += 3;
    return percent;
}

}  // namespace

void GAME::compute_attendance()
{
    TEAM* home = teams[1];
    TEAM* away = teams[0];
    if (!home || !away || !scheduled_game)
        return;
    const int32_t game_type = scheduled_game->game_type;
    const int32_t capacity = park ? std::max(park->capacity, 0) : 0;

    // Without seats to fill the park's share of the expected crowd means
    // nothing: the kind of game and the price alone decide.
    const int32_t interest = std::clamp(home->finances.fan_interest + home->finances.fan_modifier, 1, 100);
    double percent = 0.0;
    if (capacity > 0 && league)
        percent = std::min(100.0 * league->expected_attendance(interest) / capacity, MOST_FULL);

    const int weekday = world_weekday();
    const bool weekend = weekday == SUNDAY || weekday == SATURDAY;
    if (weekday == SUNDAY)
        percent += 3;
    else if (weekday == SATURDAY)
        percent += 4;
    if (scheduled_game->time >= EVENING_FROM || weekend)
        percent += 5;
    else
        percent -= 10;

    if (game_type == GAME_TYPE_ALL_STAR) {
        percent = 100;
    } else if (game_type == GAME_TYPE_PLAYOFF) {
        const int32_t round = league ? league->playoff_round : 0;
        if (league && round + 1 >= league->playoff_rounds)
            percent = 200;
        else
            percent += 30 * (round + 1);
    } else if (game_type == GAME_TYPE_REGULAR_SEASON) {
        percent = pennant_race(league, home, percent);
    }

    percent += -2 + rand_1_to_n(3);
    if (sky == SKY_RAIN)
        percent -= 10 + rand_1_to_n(10);

    // An average price of 0 gives nothing to measure the home team's price
    // by; its price is then left as it is.
    const double average_price = league ? league->rules_average_ticket_price : 0.0;
    if (average_price > 0) {
        double& price = home->finances.ticket_price;
        if (price > 10 * average_price)
            price = 10 * average_price;
        double ratio = price / average_price;
        if (percent > 80 && ratio > 1.1)
            ratio -= 0.1;
        if (percent > 90 && ratio > 1.1)
            ratio -= 0.1;
        if (ratio > 0)
            percent /= ratio;
    }
    if (percent >= 100)
        percent = 99;
    else if (percent < 10)
        percent = 10;

    int32_t crowd = round_to_int(percent * capacity / 100.0);
    crowd += rand_1_to_n(capacity / 100);
    crowd -= rand_1_to_n(50);
    crowd = std::max(crowd, FEWEST_FANS);
    attendance = crowd;
    scheduled_game->attendance = crowd;
    if (game_type != GAME_TYPE_EXHIBITION && game_type != GAME_TYPE_SPRING_TRAINING)
        book(home->finances.attendance, crowd);

    if (!league || !league->rules_financials || league->parent_league_id != 0
        || game_type == GAME_TYPE_SPRING_TRAINING)
        return;

    const double gate = crowd * home->finances.ticket_price;
    const int32_t share = std::min<int32_t>(league->visiting_gate_share, 100);
    double home_gate = std::trunc(gate);
    double away_gate = 0.0;
    if (share > 0) {
        away_gate = half_away(share * gate / 100.0);
        home_gate = half_away((100 - share) * gate / 100.0);
    }
    if (game_type == GAME_TYPE_REGULAR_SEASON || game_type == GAME_TYPE_ALL_STAR) {
        book(home->finances.gate_revenue, home_gate);
        book(away->finances.gate_revenue, away_gate);
    } else if (game_type == GAME_TYPE_PLAYOFF) {
        book(home->finances.playoff_revenue, home_gate);
        book(away->finances.playoff_revenue, away_gate);
    }

    if (game_type != GAME_TYPE_REGULAR_SEASON)
        return;
    // Per-game shares need a season length to divide by; without one no
    // share is booked rather than a whole season's worth every game.
    const int32_t season_games = league->rules_schedule_games_per_team;
    for (TEAM* team : {away, home}) {
        if (season_games > 0) {
            if (team == home) {
                const TEAM_FINANCES& money = home->finances;
                const double m = ((money.market - 5) / 50.0 + 1) * (money.fan_loyalty / 10.0) * 2.5 + 4;
                const double k = 0.07 * interest / 100.0 + 0.03;
                const double season = half_away(m * k * 2.5 * league->average_merchandising_revenue);
                book(home->finances.merchandising_revenue, half_away(2 * season / season_games));
            }
            if (season_games - team->standing.g > 0) {
                book(team->finances.staff_expenses, half_away(double(team->compute_staff_payroll()) / season_games));
                book(team->finances.player_expenses,
                     half_away(double(team->compute_player_payroll()) / season_games));
            }
        }
        team->build_game_roster();
    }
}
