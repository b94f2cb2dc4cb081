#pragma once
// A table's filter over players, in the form the model's list builders take
// it (TEAM::list_players_with_stats and the other builders that keep a
// player only when a PLAYER_FILTER passes him): the conditions mean what
// they mean in every table, the player list's reader gives the fields.

#include "model/player/player_filter.h"
#include "ui/tables/table_filter_evaluate.h"

class TABLE_FILTER;

class TABLE_PLAYER_FILTER : public PLAYER_FILTER {
public:
    // The filter must outlive this object.
    TABLE_PLAYER_FILTER(const TABLE_FILTER& table_filter, const TABLE_FIELD_READER& field_reader)
        : filter(table_filter), reader(field_reader)
    {
    }
    bool passes(const PLAYER* player) const override;

private:
    const TABLE_FILTER& filter;
    TABLE_FIELD_READER reader;
};
