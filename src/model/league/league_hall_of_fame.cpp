// The league's Hall of Fame: the career standards and the yearly class.

#include "model/codes.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/mail/award_news.h"
#include "model/player/batting_stats.h"
#include "model/player/pitching_stats.h"
#include "model/player/player.h"
#include "model/world/world.h"

// Passing one standard is enough, and a mark of 0 switches that standard off. The call
// recalculates the player's career totals for this league's regular seasons, so his earlier
// batting_totals and pitching_totals do not survive it.
bool LEAGUE::meets_hall_of_fame_standards(PLAYER* player)
{
    if (!player || parent_league_id != 0 || hof_disabled)
        return false;
    if (!player->has_stats_in_league_cached(this))
        return false;
    player->calc_career_batting_stats(league_id, SPLIT_REGULAR_SEASON, 0, 0, 0);
    player->calc_career_pitching_stats(league_id, SPLIT_REGULAR_SEASON, 0, 0);
    const BATTING_STATS& bat = player->batting_totals;
    const PITCHING_STATS& pitch = player->pitching_totals;
    // Every standard is strict: reaching the mark is not passing it.
    if (hof_vorp > 0 && (bat.vorp > hof_vorp || pitch.vorp > hof_vorp))
        return true;
    if (hof_homeruns > 0 && bat.hr > hof_homeruns)
        return true;
    if (hof_hits > 0 && bat.h > hof_hits)
        return true;
    if (hof_avg > 0.0 && bat.avg > hof_avg && bat.h > hof_avg_hits)
        return true;
    if (hof_wins > 0 && pitch.w > hof_wins)
        return true;
    if (hof_saves > 0 && pitch.s > hof_saves)
        return true;
    // A lower ERA is better, so this comparison runs the other way. The minimum of wins keeps out
    // a short career with a low ERA.
    if (hof_era > 0.0 && pitch.era < hof_era && pitch.w > hof_era_wins)
        return true;
    return false;
}

void LEAGUE::induct_hall_of_famers()
{
    // Minor leagues, leagues with no waiting period and leagues that feed another have no yearly
    // class.
    if (parent_league_id != 0 || hof_waiting_years == 0 || feeding_league_id != 0)
        return;
    DATABASE* database = current_database;
    if (!database || !database->world)
        return;
    const int32_t year = database->world->current_date.year;
    const int32_t class_year = year - hof_waiting_years;
    for (int32_t i = 0; i < database->players.count; ++i) {
        auto* player = static_cast<PLAYER*>(database->players.get(i));
        // Skipping members already inducted makes a second run in the same year harmless: no
        // second message and no second history line.
        if (!player || player->deleted || !player->retired || player->hall_of_fame)
            continue;
        // The match is exact. With a wait of 5 years, 2030 considers those who retired in 2025 and
        // nobody who retired earlier, so a player passed over is not looked at again the next
        // year.
        if (player->retirement_year != class_year)
            continue;
        if (!meets_hall_of_fame_standards(player))
            continue;
        send_hall_of_fame_message(player, this);
        player->induct_into_hall_of_fame(year);
        player->add_history_line("Was inducted to the Hall of Fame!", HISTORY_GENERAL);
    }
}
