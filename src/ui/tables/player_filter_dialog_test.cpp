#include <gtest/gtest.h>

#include "ui/help/help_page.h"
#include "ui/tables/attribute_player_filter_dialog.h"
#include "ui/tables/filter_dialog_test_support.h"

namespace {

using filter_dialog_test::condition;
using filter_dialog_test::FILTER_BENCH;

class PlayerFilterDialog : public FILTER_BENCH {};

TEST_F(PlayerFilterDialog, Smoke)
{
    set_table_filter({condition(7, TABLE_OPERATOR_IS_BETWEEN, 20, 25), condition(17, TABLE_OPERATOR_IS, 13, -1, 1, 1)});
    open_player();
    EXPECT_TRUE(dialog_test::snapshot("player_filter_dialog", dialog_test::rect_of(dialog())));
}

}  // namespace
