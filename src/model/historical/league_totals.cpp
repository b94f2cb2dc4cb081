// The statistics baseline of a historical league and the yearly move of its
// players on to their next real season.

#include "model/historical/league_totals.h"

#include "model/database/database.h"
#include "model/historical/historical_fielding.h"
#include "model/historical/historical_ratings.h"
#include "model/league/league.h"
#include "model/player/batting_stats.h"
#include "model/player/fielding_stats.h"
#include "model/player/player.h"
#include "model/player/stat_records.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/number_texts.h"
#include "platform/ptrarray.h"

namespace {

// Whether the player belongs to the league: by league, last league or the
// league of his organisation's team.
bool belongs_to_league(const PLAYER* player, const LEAGUE* league)
{
    // The last league counts too, so a player who is currently without a league still feeds the
    // baseline and is rated.
    if (player->league_id == league->league_id || player->last_league_id == league->league_id)
        return true;
    const TEAM* team = player->organization_id ? current_database->get_team(player->organization_id) : nullptr;
    return team && team->league_id == league->league_id;
}

void add_batting_lines(BATTING_STATS* total, const PTRARRAY& lines, int32_t year)
{
    for (int32_t i = 0; i < lines.count; ++i) {
        const BASIC_BATTING_STATS* line = static_cast<const BASIC_BATTING_STATS*>(lines.get(i));
        if (line && line->year == year)
            total->add_game_stats(*line);
    }
}

// The position indexes the league's baseline array, so lines outside the range are dropped before
// that. below_position is exclusive: 10 lets positions 0 to 9 through.
void add_fielding_lines(LEAGUE* league, const PTRARRAY& lines, int32_t year, int32_t below_position)
{
    for (int32_t i = 0; i < lines.count; ++i) {
        const BASIC_FIELDING_STATS* line = static_cast<const BASIC_FIELDING_STATS*>(lines.get(i));
        if (!line || line->year != year || line->position < 0 || line->position >= below_position)
            continue;
        league->stats_baseline_fielding[line->position]->add_with_zone_rating(*line);
    }
}

// Whether his real career reaches season year: a real batting or pitching
// line of a later season than year - 1.
bool career_reaches(const PLAYER* player, int32_t year)
{
    for (const PTRARRAY* lines : {&player->real_batting_lines})
        for (int32_t i = 0; i < lines->count; ++i)
            if (static_cast<const BASIC_BATTING_STATS*>(lines->get(i))->year > year - 1)
                return true;
    for (int32_t i = 0; i < player->real_pitching_lines.count; ++i)
        if (static_cast<const BASIC_PITCHING_STATS*>(player->real_pitching_lines.get(i))->year > year - 1)
            return true;
    return false;
}

int32_t scaled(int32_t value, double factor)
{
    return round_to_int(double(value) * factor);
}

}  // namespace

// Rescales the summed line to a fixed 550 at-bats. For 1100 at-bats the factor is 0.5, so 280 hits
// become 140, 100 walks 50 and 10 hit batsmen 5. Plate appearances are then rebuilt as 550 + 50 +
// 5 = 605, so that they agree with the rounded parts. An empty line is left alone, as it would
// divide by zero.
void scale_baseline_to_550_at_bats(BATTING_STATS* line)
{
    if (line->ab == 0)
        return;
    // Taken before ab is overwritten on the next line; afterwards it would always be 1.
    const double factor = 550.0 / line->ab;
    line->ab = 550;
    line->h = scaled(line->h, factor);
    line->d = scaled(line->d, factor);
    line->t = scaled(line->t, factor);
    line->hr = scaled(line->hr, factor);
    line->bb = scaled(line->bb, factor);
    line->hp = scaled(line->hp, factor);
    line->k = scaled(line->k, factor);
    line->pa = 550 + line->bb + line->hp;
}

// Moves each player's own historical year on by one. Someone without such a year starts at
// season_year + 1, for example 1963 after the 1962 season. Run it before calculate_league_totals,
// which picks the lines to add by that year.
void LEAGUE::advance_historical_stats_year()
{
    if (!current_database)
        return;
    const int32_t this_year = current_database->world ? current_database->world->current_date.year : 0;
    const PTRARRAY& players = current_database->players;
    for (int32_t i = 0; i < players.count; ++i) {
        PLAYER* player = static_cast<PLAYER*>(players.get(i));
        if (!player || player->retired)
            continue;
        // A player can belong to one league and have another as his last league, so the step may
        // meet him twice in a calendar year. The stamp lets him move once; a player who has no
        // historical year yet passes regardless.
        if (player->historical_stats_year != 0 && player->historical_stats_moved == this_year)
            continue;
        if (!belongs_to_league(player, this) && player->draft_league_id != league_id)
            continue;
        player->historical_stats_moved = this_year;
        player->historical_stats_year =
            player->historical_stats_year != 0 ? player->historical_stats_year + 1 : season_year + 1;
        // A drafted player without any league would be missed by belongs_to_league. Giving him the
        // draft league as his last league brings him into the totals.
        if (player->last_league_id == 0 && player->league_id == 0)
            player->last_league_id = player->draft_league_id;
    }
}

void LEAGUE::calculate_league_totals()
{
    calculate_league_totals_for(this, nullptr);
}

// Works in two stages: the baseline is summed over the whole league, then players are rated
// against it. The list narrows the second stage only, so a few players can be rated again without
// distorting the norm; null means everyone collected.
void calculate_league_totals_for(LEAGUE* league, const PTRARRAY* list)
{
    if (!current_database)
        return;
    league->recalc_avg_power = league->avg_rating_power;
    league->recalc_avg_movement = league->avg_rating_movement;
    WORLD* world = current_database->world;
    if (league->season_year == 2013 && world)
        world->settings.development_disabled = 0;
    BATTING_STATS* batting = league->stats_baseline_batting;
    // The baseline lines are running sums that belong to the league, so without clearing them each
    // call would add to the last one.
    batting->clear();
    for (FIELDING_STATS* line : league->stats_baseline_fielding)
        line->clear();

    PTRARRAY collected(100);
    const PTRARRAY& players = current_database->players;
    for (int32_t i = 0; i < players.count; ++i) {
        PLAYER* player = static_cast<PLAYER*>(players.get(i));
        if (player && belongs_to_league(player, league))
            collected.add(player);
    }
    for (int32_t i = 0; i < collected.count; ++i) {
        const PLAYER* player = static_cast<const PLAYER*>(collected.get(i));
        // The year is the player's own, not the league's season, so players at different points of
        // their real careers can share one baseline.
        const int32_t y = player->historical_stats_year;
        if (league->ratings_base_neutralized) {
            // Neutralized fielding is filed under the season after.
            add_batting_lines(batting, player->neutralized_batting_lines, y);
            add_fielding_lines(league, player->neutralized_fielding_lines, y + 1, 10);
        } else {
            add_batting_lines(batting, player->real_batting_lines, y);
            add_fielding_lines(league, player->real_fielding_lines, y, 10);
        }
    }
    // Too few at-bats for a norm: the real season before is added too.
    if (batting->ab < 1000) {
        for (int32_t i = 0; i < collected.count; ++i) {
            const PLAYER* player = static_cast<const PLAYER*>(collected.get(i));
            const int32_t y = player->historical_stats_year;
            add_batting_lines(batting, player->real_batting_lines, y - 1);
            add_fielding_lines(league, player->real_fielding_lines, y - 1, 9);
        }
    }
    for (int32_t p = 1; p <= 9; ++p) {
        FIELDING_STATS* line = league->stats_baseline_fielding[p];
        // Chances per nine innings times 0.8: with 300 assists, 150 putouts, 50 double plays and
        // 1000 innings, 0.8 * 500 / 1000 * 9 = 3.6. A position nobody played has no innings and is
        // skipped, which avoids a division by zero.
        if (line->ip != 0)
            line->range = 0.8 * double(line->a + line->po + line->dp) / line->ip * 9.0;
    }
    scale_baseline_to_550_at_bats(batting);

    const PTRARRAY& targets = list ? *list : collected;
    for (int32_t i = 0; i < targets.count; ++i) {
        PLAYER* player = static_cast<PLAYER*>(targets.get(i));
        // Once a player's real lines all lie before his historical year there is nothing new to
        // rate him on, so he keeps the ratings he has.
        if (!player || !career_reaches(player, player->historical_stats_year))
            continue;
        league->calc_pitcher_role_from_stats(player);
        if (!league->skip_potential_recalc)
            league->calc_potential_from_stats(player);
        league->calc_talents_from_stats(player);
        league->calc_running_from_stats(player);
        // Fielding is rated against the baseline, so it is left alone when position 6 has no games
        // there, and also when the league's fielding base is 2.
        if (league->rookie_fielding_base != 2 && league->stats_baseline_fielding[6]->g > 0)
            calc_fielding_ratings_from_stats(player, static_cast<int16_t>(player->historical_stats_year),
                                             league->rookie_fielding_base, league->ratings_base_neutralized,
                                             league->stats_baseline_fielding);
        // Comes after the rating steps, so that the player's values reflect the new ratings. The
        // league's values follow once all targets are done, and the rosters are arranged last.
        player->calc_values();
    }
    league->calculate_league_values();
    if (world)
        world->auto_manage_all_rosters(1);
}
