// The league's structure and schedule queries the season code and the
// associations rely on.

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/season/scheduled_game.h"
#include "model/world/world.h"

int32_t LEAGUE::count_teams(int32_t sub_league_index) const
{
    int32_t n = 0;
    for (int32_t s = 0; s < sub_leagues.count; ++s) {
        if (sub_league_index != -1 && s != sub_league_index)
            continue;
        const SUB_LEAGUE* sub_league = static_cast<const SUB_LEAGUE*>(sub_leagues.get(s));
        if (!sub_league)
            continue;
        for (int32_t d = 0; d < sub_league->divisions.count; ++d) {
            const DIVISION* division = static_cast<const DIVISION*>(sub_league->divisions.get(d));
            if (division)
                n += division->team_ids.count;
        }
    }
    return n;
}

bool LEAGUE::has_minor_leagues() const
{
    WORLD* world = get_game_world();
    if (!world)
        return false;
    for (int32_t i = 0; i < world->leagues.count; ++i) {
        const LEAGUE* league = static_cast<const LEAGUE*>(world->leagues.get(i));
        if (league && !league->deleted && league->parent_league_id == league_id && league->feeding_league_id == 0)
            return true;
    }
    return false;
}

CALENDAR_DATE LEAGUE::get_last_scheduled_game_date() const
{
    CALENDAR_DATE last = start_date;
    WORLD* world = get_game_world();
    if (!world)
        return last;
    for (int32_t i = 0; i < world->scheduled_games.count; ++i) {
        const SCHEDULED_GAME* game = static_cast<const SCHEDULED_GAME*>(world->scheduled_games.get(i));
        if (!game || game->deleted || game->league_id != league_id || game->game_type != GAME_TYPE_REGULAR_SEASON)
            continue;
        CALENDAR_DATE date = game->get_date();
        if (date.is_later_than(last))
            last = date;
    }
    return last;
}
