#include "pages/setup_dialogs/expansion_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/staff/human_manager.h"
#include "model/world/season_test_world.h"
#include "model/world/world.h"
#include "platform/sys/message_box.h"
#include "ui/framework/dialog_test_support.h"
#include "ui/framework/message_box.h"
#include "ui/ui_codes.h"
#include "ui/wm/check_box.h"
#include "ui/wm/grid.h"
#include "ui/wm/menu.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/text_edit.h"
#include "ui/wm/wm_manager.h"

namespace {

WM_SCREEN_OBJECT* find_code(WM_GRID* grid, int32_t code)
{
    for (int32_t r = 0; grid && r < grid->row_count; ++r)
        for (int32_t c = 0; c < grid->rows[r]->cell_count; ++c) {
            WM_SCREEN_OBJECT* cell = grid->rows[r]->cells[c];
            if (auto* list = dynamic_cast<WM_LIST_BOX*>(cell); list && list->code == code)
                return cell;
            if (cell && !dynamic_cast<WM_LIST_BOX*>(cell) && cell->callback_code == code)
                return cell;
        }
    return nullptr;
}

class ExpansionDialog : public dialog_test::SKINNED_BENCH {
protected:
    void SetUp() override
    {
        SKINNED_BENCH::SetUp();
        set_message_box_answer_provider([](const char*, const char*) { return int(MESSAGE_BOX_ANSWER_OK); });
        database = new DATABASE("Expansion.lg");
        database->world = new WORLD(database);
        database->world->current_date.set_date(11, 2024, 10);
        current_database = database;
        league = new LEAGUE;
        league->league_id = 1;
        league->name.set("Continental Baseball League");
        league->league_state = 4;
        for (const auto& [name, abbr] : {std::pair{"Atlantic League", "AL"}, std::pair{"Pacific League", "PL"}}) {
            auto* side = new SUB_LEAGUE;
            side->name.set(name);
            side->abbr.set(abbr);
            for (const char* division_name : {"East Division", "West Division"}) {
                auto* division = new DIVISION;
                division->name.set(division_name);
                for (int32_t t = 0; t < 5; ++t)
                    add_test_team(database, league->league_id, division, 81, 81);
                side->divisions.add(division);
            }
            league->sub_leagues.add(side);
        }
        database->world->leagues.add(league);
        teams_before = database->teams.count;
        ASSERT_TRUE(open_expansion_dialog(league->league_id));
        dialog = dynamic_cast<EXPANSION_DIALOG*>(wm_state.popups.last());
        ASSERT_NE(dialog, nullptr);
        frames(3);
    }
    void TearDown() override
    {
        while (auto* box = dynamic_cast<MESSAGE_BOX*>(wm_state.popups.last()))
            wm_remove_popup(nullptr, box, true);
        if (dialog && wm_state.popups.contains(dialog))
            wm_remove_popup(wm_areas[WM_AREA_CONTENT], dialog, true);
        delete database;
        current_database = nullptr;
        set_message_box_answer_provider(nullptr);
        SKINNED_BENCH::TearDown();
    }
    void choose(int32_t code, int32_t value)
    {
        WM_GRID* grid = code >= EXPANSION_CODE_TARGET ? dialog->team_grid : dialog->draft_grid;
        auto* list = dynamic_cast<WM_LIST_BOX*>(find_code(grid, code));
        ASSERT_NE(list, nullptr) << code;
        list->select_by_value(value, true);
        dialog->handle(list, code, value);
        frames(2);
    }
    void set_count(int32_t count)
    {
        dialog->handle(dialog, EXPANSION_CODE_TEAM_COUNT, count);
        frames(2);
    }
    // The error box in front of the dialog, closed; "" without one.
    std::string take_error()
    {
        auto* box = dynamic_cast<MESSAGE_BOX*>(wm_state.popups.last());
        if (!box)
            return "";
        wm_remove_popup(nullptr, box, true);
        frames(1);
        return dialog->last_error;
    }

    DATABASE* database = nullptr;
    LEAGUE* league = nullptr;
    EXPANSION_DIALOG* dialog = nullptr;
    int32_t teams_before = 0;
};

TEST_F(ExpansionDialog, OpensWithTwoUnplacedClubsAndRefusesToExpandThem)
{
    auto* name = dynamic_cast<WM_TEXT_EDIT*>(find_code(dialog->team_grid, EXPANSION_CODE_NAME + 1));
    ASSERT_NE(name, nullptr);
    EXPECT_STREQ(name->get_text(), "New Team");
    EXPECT_NE(find_code(dialog->team_grid, EXPANSION_CODE_TARGET + 1), nullptr);
    EXPECT_EQ(find_code(dialog->team_grid, EXPANSION_CODE_TARGET + 2), nullptr);
    auto* draft = dynamic_cast<WM_CHECK_BOX*>(find_code(dialog->draft_grid, EXPANSION_CODE_HOLD_DRAFT));
    ASSERT_NE(draft, nullptr);
    EXPECT_TRUE(draft->is_checked()) << "the draft box starts ticked";

    EXPECT_EQ(EXPANSION_DIALOG::handle_callback(dialog->expand_button, dialog, EXPANSION_CODE_EXPAND), 0);
    EXPECT_EQ(take_error(), "You have not selected a target division for one of the expansion teams!");
    choose(EXPANSION_CODE_TARGET + 0, 0);
    choose(EXPANSION_CODE_TARGET + 1, 101);
    EXPECT_EQ(EXPANSION_DIALOG::handle_callback(dialog->expand_button, dialog, EXPANSION_CODE_EXPAND), 0);
    EXPECT_EQ(take_error(), "Cannot expand league this way, a sub-league would end up with an odd number of teams!");
    EXPECT_EQ(database->teams.count, teams_before);
    EXPECT_TRUE(wm_state.popups.contains(dialog));

    // Only the commissioner expands.
    HUMAN_MANAGER manager;
    database->active_human_manager = &manager;
    choose(EXPANSION_CODE_TARGET + 1, 1);
    EXPECT_EQ(EXPANSION_DIALOG::handle_callback(dialog->expand_button, dialog, EXPANSION_CODE_EXPAND), 0);
    EXPECT_EQ(take_error(), "Only the commissioner can expand the league.");
    EXPECT_EQ(database->teams.count, teams_before);
    database->active_human_manager = nullptr;
}

TEST_F(ExpansionDialog, RecordsOutsideTheCountKeepTheirEntries)
{
    set_count(6);
    auto* name = dynamic_cast<WM_TEXT_EDIT*>(find_code(dialog->team_grid, EXPANSION_CODE_NAME + 5));
    ASSERT_NE(name, nullptr);
    name->set_text("Harbor City");
    choose(EXPANSION_CODE_TARGET + 5, 100);
    set_count(2);
    EXPECT_EQ(find_code(dialog->team_grid, EXPANSION_CODE_NAME + 5), nullptr);
    set_count(6);
    name = dynamic_cast<WM_TEXT_EDIT*>(find_code(dialog->team_grid, EXPANSION_CODE_NAME + 5));
    ASSERT_NE(name, nullptr);
    EXPECT_STREQ(name->get_text(), "Harbor City");
    EXPECT_EQ(dialog->teams[5].placement, 100);
}

TEST_F(ExpansionDialog, DraftRulesAreTheLeaguesAndTheHintFollowsTheLimit)
{
    EXPECT_EQ(dialog->pick_limit_hint(), "") << "no limit, no hint";
    set_count(4);
    choose(EXPANSION_CODE_PICK_LIMIT, 2);
    EXPECT_EQ(league->expansion_pick_limit, 2) << "written at once";
    EXPECT_EQ(dialog->pick_limit_hint(), "This limit results in 10 maximum picks per expansion team.");
    choose(EXPANSION_CODE_PROTECTED_PLAYERS, 40);
    choose(EXPANSION_CODE_AUTO_PROTECT, 6);
    EXPECT_EQ(league->expansion_protected_players, 40);
    EXPECT_EQ(league->expansion_auto_protect_years, 6);

    auto* draft = dynamic_cast<WM_CHECK_BOX*>(find_code(dialog->draft_grid, EXPANSION_CODE_HOLD_DRAFT));
    ASSERT_NE(draft, nullptr);
    draft->set_checked(false);
    dialog->handle(draft, EXPANSION_CODE_HOLD_DRAFT, 0);
    frames(2);
    EXPECT_FALSE(dialog->expansion_draft);
    for (int32_t code : {EXPANSION_CODE_PROTECTED_PLAYERS, EXPANSION_CODE_AUTO_PROTECT, EXPANSION_CODE_PICK_LIMIT}) {
        auto* list = dynamic_cast<WM_LIST_BOX*>(find_code(dialog->draft_grid, code));
        ASSERT_NE(list, nullptr);
        EXPECT_FALSE(list->enabled) << code;
    }
    // Cancel keeps the rules written.
    EXPECT_EQ(EXPANSION_DIALOG::handle_callback(dialog->cancel_button, dialog, EXPANSION_CODE_CLOSE),
              WM_RESULT_REMOVE_POPUP);
    EXPECT_EQ(league->expansion_pick_limit, 2);
}

}  // namespace
