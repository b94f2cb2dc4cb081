/*
 * Collects copies of the plate appearances against the pitcher in one walk over the database, then
 * has the pitcher sum that same set once per split, reading each result from batting_totals before
 * the next split's call.
 */
#include "model/player/opponent_splits.h"

#include "model/database/database.h"
#include "model/player/player.h"
#include "model/player/stat_records.h"
#include "platform/ptrarray.h"

void opponents_batting_splits(const DATABASE& database, PLAYER& pitcher, const OPPONENT_SPLIT_CHOICE& choice,
                              std::vector<OPPONENT_SPLIT_LINE>* lines)
{
    // Cleared ahead of the early return below, so a pitcher nobody faced does not keep an earlier
    // call's lines.
    lines->clear();
    std::vector<SHORT_BATTING_STATS> faced;
    for (int32_t i = 0; i < database.players.count; ++i) {
        const auto* batter = static_cast<const PLAYER*>(database.players.get(i));
        if (!batter || batter->deleted)
            continue;
        for (int32_t j = 0; j < batter->plate_appearances.count; ++j) {
            const auto* pa = static_cast<const SHORT_BATTING_STATS*>(batter->plate_appearances.get(j));
            if (!pa || pa->opponent_player_id != pitcher.id)
                continue;
            faced.push_back(*pa);
            faced.back().opponent_player_id = batter->id;
        }
    }
    if (faced.empty())
        return;
    PTRARRAY records(256, int32_t(faced.size()));
    // Pointers are taken only once faced is complete: a later push_back could reallocate it and
    // leave them dangling.
    for (SHORT_BATTING_STATS& pa : faced)
        records.add(&pa);
    for (int32_t split = 1; split <= OPPONENT_SPLIT_COUNT; ++split) {
        pitcher.calc_batting_stats_for_plate_appearances(records, split, 0, choice.level_id, choice.versus_team,
                                                         choice.double_split);
        if (pitcher.batting_totals.pa > 0)
            lines->push_back(OPPONENT_SPLIT_LINE{uint8_t(split), pitcher.batting_totals});
    }
}
