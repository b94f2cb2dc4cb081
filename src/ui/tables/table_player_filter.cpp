/*
 * Rejects a null player before the filter's conditions are evaluated.
 */
#include "ui/tables/table_player_filter.h"

bool TABLE_PLAYER_FILTER::passes(const PLAYER* player) const
{
    return player != nullptr && table_filter_passes(filter, player, reader);
}
