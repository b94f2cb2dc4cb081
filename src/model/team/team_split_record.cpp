// A team's win-loss record under a split, counted on demand from the world's
// schedule. Nothing is kept between calls and nothing is allocated: every
// caller asks again when it needs fresh numbers.

#include <cstdlib>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/league_event.h"
#include "model/player/player.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"
#include "platform/number_texts.h"

namespace {

constexpr int REGULATION_INNINGS = 9;

// The calendar day splitting the season at the all-star game: the league's
// last all-star game event, else July 15 of the world's year. The event's
// time of day is dropped, as games are compared by day.
CALENDAR_DATE all_star_day(WORLD* world, int32_t league_id)
{
    CALENDAR_DATE day;
    day.set_date(7, world->current_date.year, 15);
    if (world->get_league(league_id)) {
        if (const LEAGUE_EVENT* event = world->find_event(league_id, LEAGUE_EVENT_ALL_STAR_GAME))
            day.set_date(event->start_date.month, event->start_date.year, event->start_date.day);
    }
    return day;
}

// How many of the team's most recent games the kind looks at; 0 for all.
int32_t recent_games_limit(int32_t split_kind)
{
    switch (split_kind) {
    case SPLIT_LAST_10: return 10;
    case SPLIT_LAST_5: return 5;
    case SPLIT_LAST_20: return 20;
    case SPLIT_LAST_GAME: return 1;
    default: return 0;
    }
}

}  // namespace

int32_t TEAM::calc_split_record(WIN_LOSS_RECORD* record, int16_t game_type, int32_t split_kind,
                                int32_t opponent_id, const CALENDAR_DATE* date) const
{
    if (!record)
        return 0;
    *record = WIN_LOSS_RECORD{};
    WORLD* world = current_database ? current_database->world : nullptr;
    if (!world)
        return 0;
    if (split_kind == SPLIT_UP_TO_DATE && !date)
        return 0;

    const int32_t limit = recent_games_limit(split_kind);
    CALENDAR_DATE all_star;
    if (split_kind == SPLIT_BEFORE_ALL_STAR || split_kind == SPLIT_AFTER_ALL_STAR)
        all_star = all_star_day(world, league_id);

    // Counts every game of the team met in the walk, the most recent being
    // 0, whether or not the opponent filter takes it: the last ten games
    // against one opponent are those among the team's last ten.
    int32_t counter = 0;
    for (int32_t i = world->scheduled_games.count - 1; i >= 0; --i) {
        const auto* game = static_cast<const SCHEDULED_GAME*>(world->scheduled_games.get(i));
        if (!game || !game->played || game->deleted || game->league_id != league_id ||
            game->game_type != game_type)
            continue;
        const int side = game->home_team == team_id ? 1 : game->away_team == team_id ? 0 : -1;
        if (side < 0)
            continue;
        const int32_t index = counter++;
        if (limit > 0 && index >= limit)
            break;
        const int other = 1 - side;
        if (opponent_id != 0 && (side == 1 ? game->away_team : game->home_team) != opponent_id)
            continue;

        bool counts = false;
        switch (split_kind) {
        case SPLIT_ALL:
        case SPLIT_LAST_10:
        case SPLIT_LAST_5:
        case SPLIT_LAST_20:
        case SPLIT_LAST_GAME: counts = true; break;
        case SPLIT_HOME: counts = side == 1; break;
        case SPLIT_AWAY: counts = side == 0; break;
        case SPLIT_EXTRA_INNINGS: counts = game->innings > REGULATION_INNINGS; break;
        case SPLIT_ONE_RUN: counts = std::abs(game->runs[side] - game->runs[other]) == 1; break;
        case SPLIT_BEFORE_ALL_STAR: counts = game->get_date().is_earlier_than(all_star); break;
        case SPLIT_AFTER_ALL_STAR: counts = !game->get_date().is_earlier_than(all_star); break;
        case SPLIT_VS_LEFTY:
        case SPLIT_VS_RIGHTY: {
            const PLAYER* starter = current_database->get_player(game->starter[other]);
            if (starter)
                counts = starter->throws == (split_kind == SPLIT_VS_LEFTY ? THROWS_LEFT : THROWS_RIGHT);
            break;
        }
        case SPLIT_UP_TO_DATE: counts = !game->get_date().is_later_than(*date); break;
        default:
            counts = split_kind >= SPLIT_JANUARY && split_kind <= SPLIT_DECEMBER &&
                     game->month == split_kind - SPLIT_JANUARY + 1;
            break;
        }
        if (!counts)
            continue;
        ++record->games;
        if (game->runs[side] > game->runs[other])
            ++record->wins;
        else
            ++record->losses;
    }
    const int32_t decisions = record->wins + record->losses;
    if (decisions > 0)
        record->pct = static_cast<double>(record->wins) / decisions;
    return decisions;
}

void TEAM::calc_recent_season_record(WIN_LOSS_RECORD* record) const
{
    if (!record)
        return;
    *record = WIN_LOSS_RECORD{};
    WORLD* world = current_database ? current_database->world : nullptr;
    const LEAGUE* league = current_database ? current_database->get_league(league_id) : nullptr;
    if (!world || !league)
        return;
    const int32_t length = league->rules_schedule_games_per_team;
    for (int32_t i = world->scheduled_games.count - 1; i >= 0 && record->games < length; --i) {
        const auto* game = static_cast<const SCHEDULED_GAME*>(world->scheduled_games.get(i));
        if (!game || !game->played || game->deleted || game->league_id != league_id ||
            game->game_type != GAME_TYPE_REGULAR_SEASON)
            continue;
        const int side = game->home_team == team_id ? 1 : game->away_team == team_id ? 0 : -1;
        if (side < 0)
            continue;
        ++record->games;
        if (game->runs[side] > game->runs[1 - side])
            ++record->wins;
        else
            ++record->losses;
    }
    const int32_t decisions = record->wins + record->losses;
    if (decisions > 0)
        record->pct = static_cast<double>(record->wins) / decisions;
}

TEAM* TEAM::get_parent_team(const DATABASE* database) const
{
    if (!database)
        database = current_database;
    if (!database || parent_team_id == 0)
        return nullptr;
    return database->get_team(parent_team_id);
}

void TEAM::update_last_season_pct()
{
    const auto* last = history.count > 0 ? static_cast<const TEAM_HISTORY*>(history.get(history.count - 1)) : nullptr;
    // Kept in thousandths either way: the key is an integer, and a bare
    // percentage would truncate every team without a history to 0.
    playoff_sort_key = round_to_int(1000.0 * (last ? last->pct : standing.pct));
}

int32_t TEAM::get_last_season_result() const
{
    const auto* last = history.count > 0 ? static_cast<const TEAM_HISTORY*>(history.get(history.count - 1)) : nullptr;
    if (!last)
        return 0;
    if (last->won_playoffs)
        return 2;
    return last->made_playoffs ? 1 : 0;
}
