/*
 * Turns a player's stored fielding lines into display rows. The choice picks one of three line
 * sources, the lines are sorted, and each passes through the player's own work line, which yields
 * its row and feeds a sum per position. Those sums become the closing total rows, so the player is
 * written to while the table is built.
 */
#include "model/player/fielding_table.h"

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/stat_line_comparators.h"
#include "model/player/stat_records.h"
#include "model/world/world.h"
#include "platform/list_order.h"
#include "platform/position_and_ordinal_texts.h"
#include "platform/ptrarray.h"

namespace {

// Positions 1 "P" to 10 "DH" have totals; slot 0 takes a line without a
// position, which no row shows.
constexpr int32_t TOTALLED_POSITIONS = 11;

}  // namespace

int32_t fielding_table_season(const PLAYER& player)
{
    DATABASE* database = current_database;
    if (!database || !database->world)
        return 0;
    // An id that finds no league falls through just as an id of 0 does: with ids 99 and 98 both
    // unknown, the main league's year is the answer.
    const LEAGUE* league = player.league_id > 0 ? database->get_league(player.league_id) : nullptr;
    if (!league && player.last_league_id > 0)
        league = database->get_league(player.last_league_id);
    if (!league)
        league = DATABASE::get_main_league(database);
    return league ? league->season_year : database->world->current_date.year;
}

void build_fielding_table(PLAYER& player, const FIELDING_TABLE_CHOICE& choice, std::vector<FIELDING_ROW>* rows)
{
    rows->clear();
    PTRARRAY lines;
    // Neutralized counts only together with real life, and real life only together with career;
    // other combinations read the ordinary lines, where year 0 asks for every season.
    if (choice.career && choice.real_life && choice.neutralized)
        player.get_neutralized_fielding_lines(&lines, choice.level_id);
    else if (choice.career && choice.real_life)
        player.get_real_fielding_lines(&lines, choice.level_id);
    else
        player.get_fielding_lines(&lines, choice.career ? 0 : fielding_table_season(player), choice.level_id);
    sort_list(&lines, compare_fielding_lines_by_year, 1);
    FIELDING_STATS totals[TOTALLED_POSITIONS];
    FIELDING_STATS& work = player.fielding_totals;
    for (int32_t i = 0; i < lines.count; ++i) {
        const auto* line = static_cast<const BASIC_FIELDING_STATS*>(lines.get(i));
        if (!line)
            continue;
        // The work line is shared by all passes, so it must be emptied before each line and copied
        // into the row before the next.
        work.clear();
        work.add_with_zone_rating(*line);
        // A damaged position below 0 has no slot; 11..13 are pitcher roles.
        if (line->position >= 0 && line->position < TOTALLED_POSITIONS)
            totals[line->position].add(work);
        rows->push_back(FIELDING_ROW{FIELDING_ROW_LINE, std::string(), work});
    }
    work.clear();
    // The empty row stands even under no lines, as the table always ends
    // with it before its totals.
    if (choice.blank_before_totals)
        rows->push_back(FIELDING_ROW{FIELDING_ROW_BLANK, std::string(), FIELDING_STATS{}});
    // Totals follow position number, and a position whose lines sum to 0 games gets none, though
    // its lines keep their rows.
    for (int32_t position = 1; position < TOTALLED_POSITIONS; ++position)
        if (totals[position].g > 0)
            rows->push_back(FIELDING_ROW{FIELDING_ROW_POSITION_TOTAL,
                                         std::string("Total ") + position_text(position), totals[position]});
}
