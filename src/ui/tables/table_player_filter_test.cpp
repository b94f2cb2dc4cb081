/*
 * Checks that a table filter, used through the PLAYER_FILTER interface, keeps and rejects players
 * by its conditions.
 */
#include "ui/tables/table_player_filter.h"

#include <gtest/gtest.h>

#include "model/player/player.h"
#include "ui/tables/table_filter.h"

namespace {

constexpr int16_t PLAYER_ID_FIELD = 1;

// Knows one field, the player's id, and reports any other as unknown.
int32_t read_player(const void* record, int16_t field_id, uint8_t, const char**, double* number, void*)
{
    if (field_id != PLAYER_ID_FIELD)
        return TABLE_FIELD_UNKNOWN;
    *number = static_cast<const PLAYER*>(record)->id;
    return TABLE_FIELD_NUMBER;
}

TEST(TablePlayerFilter, AListBuilderAsksTheTablesConditions)
{
    TABLE_FILTER filter;
    TABLE_FILTER_CONDITION condition;
    condition.field_id = PLAYER_ID_FIELD;
    condition.type = TABLE_OPERATOR_IS_BETWEEN;
    // The bounds stand in reverse order on purpose: 15 lies between 10 and 20 and passes, while 21
    // does not.
    condition.first_value = 20;
    condition.second_value = 10;
    condition.enabled = 1;
    filter.add_condition(condition);
    TABLE_FIELD_READER reader;
    reader.read = &read_player;
    const TABLE_PLAYER_FILTER as_player_filter(filter, reader);
    const PLAYER_FILTER& builder_view = as_player_filter;

    PLAYER inside, outside;
    inside.id = 15;
    outside.id = 21;
    EXPECT_TRUE(builder_view.passes(&inside));
    EXPECT_FALSE(builder_view.passes(&outside));
    EXPECT_FALSE(builder_view.passes(nullptr));
    // With its only condition disabled the filter lets 21 through, because the adapter refers to
    // the filter and holds no copy.
    filter.get_condition(0)->enabled = 0;
    EXPECT_TRUE(builder_view.passes(&outside)) << "the filter is read as it is now";
}

}  // namespace
