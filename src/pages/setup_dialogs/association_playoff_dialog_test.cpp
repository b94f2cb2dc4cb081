/*
 * Runs the association playoff dialog against a small world built in memory: one association of
 * two leagues, each with one sub-league of two divisions of four teams. A test opens the dialog
 * through its open function, takes it back from the popups, and calls its handlers directly with
 * widget codes instead of imitating clicks. Edits are checked in the dialog's format, and the
 * outcome of confirm or reset in the association itself. SetUp builds the world that open()
 * depends on.
 */
#include "pages/setup_dialogs/association_playoff_dialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/season/custom_playoff_format.h"
#include "model/world/association.h"
#include "model/world/world.h"
#include "platform/sys/message_box.h"
#include "ui/framework/dialog_test_support.h"
#include "ui/ui_codes.h"
#include "ui/wm/check_box.h"
#include "ui/wm/grid.h"
#include "ui/wm/menu.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/screen_check.h"
#include "ui/wm/script.h"
#include "ui/wm/wm_manager.h"

namespace {

// A list box is matched by its code and any other widget by its callback_code, so a list box whose
// callback_code happens to match is passed over. The first match in row order wins; a null grid or
// an unknown code gives null.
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

class AssociationPlayoffDialog : public dialog_test::SKINNED_BENCH {
protected:
    void SetUp() override
    {
        SKINNED_BENCH::SetUp();
        // Message boxes are answered with OK at once, so one does not hold up a test.
        set_message_box_answer_provider([](const char*, const char*) { return int(MESSAGE_BOX_ANSWER_OK); });
        database = new DATABASE("Association.lg");
        database->world = new WORLD(database);
        current_database = database;
        association = new ASSOCIATION;
        association->association_id = 1;
        association->name.set("Grand Union of Baseball");
        database->world->associations.add(association);
        // Team ids run on across both leagues: the first takes 1 to 8 and the second 9 to 16, four
        // to a division.
        int32_t team_id = 1;
        for (const auto& [name, abbr] : {std::pair{"Northern League", "NL"}, std::pair{"Southern League", "SL"}}) {
            auto* league = new LEAGUE;
            league->league_id = database->world->leagues.count + 1;
            league->name.set(name);
            league->abbr.set(abbr);
            auto* side = new SUB_LEAGUE;
            side->name.set((std::string(name) + " Conference").c_str());
            side->abbr.set("C");
            for (const char* division_name : {"East Division", "West Division"}) {
                auto* division = new DIVISION;
                division->name.set(division_name);
                for (int32_t t = 0; t < 4; ++t)
                    division->add_team_id(team_id++);
                side->divisions.add(division);
            }
            league->sub_leagues.add(side);
            database->world->leagues.add(league);
            association->leagues.push_back(league->league_id);
        }
    }
    void TearDown() override
    {
        // The popup goes before the database whose records it was opened on. The contains() test
        // skips a dialog the window manager has already dropped.
        if (dialog && wm_state.popups.contains(dialog))
            wm_remove_popup(wm_areas[WM_AREA_CONTENT], dialog, true);
        delete database;
        current_database = nullptr;
        set_message_box_answer_provider(nullptr);
        SKINNED_BENCH::TearDown();
    }
    // The ASSERT macros return from the function they stand in, so helpers that use them must
    // return void.
    void open()
    {
        ASSERT_TRUE(open_association_playoff_dialog(association->association_id));
        dialog = dynamic_cast<ASSOCIATION_PLAYOFF_DIALOG*>(wm_state.popups.last());
        ASSERT_NE(dialog, nullptr);
        frames(3);
    }
    // The handler gets the value 0 whether the box is ticked or not, so the state has to be in the
    // box before the call. The box is looked up by its code each time, and no widget pointer is
    // kept across the frames.
    void tick(int32_t league_place, int32_t row, int32_t place, bool on)
    {
        const int32_t code = association_qualifier_code(league_place, 0, row, place);
        auto* box = dynamic_cast<WM_CHECK_BOX*>(find_code(dialog->qualifier_grid, code));
        ASSERT_NE(box, nullptr) << code;
        box->set_checked(on);
        dialog->handle(box, code, 0);
        frames(2);
    }

    DATABASE* database = nullptr;
    ASSOCIATION* association = nullptr;
    ASSOCIATION_PLAYOFF_DIALOG* dialog = nullptr;
};

TEST_F(AssociationPlayoffDialog, PicksByPositionAreSeededAndConfirmed)
{
    open();
    EXPECT_EQ(count_association_qualifiers(dialog->format), 2) << "two champions by default";
    dialog->handle(nullptr, ASSOCIATION_PLAYOFF_CODE_QUALIFYING_MODE, ASSOCIATION_QUALIFY_BY_POSITION);
    frames(2);
    EXPECT_EQ(count_association_qualifiers(dialog->format), 0) << "a new mode drops the entries";
    tick(0, 0, 1, true);
    tick(1, 1, 1, true);
    tick(0, 2, 1, true);  // the wild-card column past the two divisions
    EXPECT_EQ(count_association_qualifiers(dialog->format), 3);
    EXPECT_EQ(dialog->format.slot_entry.size(), 4u);
    // Slot 0 is expected to show the wild card of the third tick, its text made of the league's
    // "NL", the sub-league's "C" and the place.
    auto* slot = dynamic_cast<WM_LIST_BOX*>(find_code(dialog->matchup_grid, ASSOCIATION_PLAYOFF_CODE_SLOT + 0));
    ASSERT_NE(slot, nullptr);
    EXPECT_STREQ(slot->get_text(), "NL C WC #1");

    EXPECT_EQ(ASSOCIATION_PLAYOFF_DIALOG::handle_callback(dialog->confirm_button, dialog,
                                                          ASSOCIATION_PLAYOFF_CODE_CONFIRM),
              WM_RESULT_REMOVE_POPUP);
    EXPECT_EQ(association->slots.count, 4);
    EXPECT_EQ(association->disable_playoffs, 0);
    EXPECT_EQ(association->qualifying_mode, ASSOCIATION_QUALIFY_BY_POSITION);
}

TEST_F(AssociationPlayoffDialog, ResetLeavesTheAssociationWithoutPlayoffs)
{
    // Playoffs are switched on beforehand, so the 1 expected below has to come from the reset and
    // not from a default.
    association->disable_playoffs = 0;
    open();
    EXPECT_EQ(ASSOCIATION_PLAYOFF_DIALOG::handle_callback(dialog->reset_button, dialog, ASSOCIATION_PLAYOFF_CODE_RESET),
              WM_RESULT_REMOVE_POPUP);
    EXPECT_EQ(association->disable_playoffs, 1);
    EXPECT_EQ(association->slots.count, 0);
}

// The league's name has its row and each sub-league's name the half of it:
// neither is shortened to its first letters in one column of the bands.
TEST_F(AssociationPlayoffDialog, TheLeagueAndSubLeagueNamesAreShownWhole)
{
    open();
    dialog->handle(nullptr, ASSOCIATION_PLAYOFF_CODE_QUALIFYING_MODE, ASSOCIATION_QUALIFY_BY_POSITION);
    frames(2);
    std::vector<std::string> names;
    for (int32_t i = 0; i < database->world->leagues.count; ++i) {
        const auto* league = static_cast<const LEAGUE*>(database->world->leagues.get(i));
        names.emplace_back(league->name.c_str());
        for (int32_t s = 0; s < league->sub_leagues.count; ++s)
            names.emplace_back(league->get_sub_league(s)->name.c_str());
    }
    int32_t found = 0;
    for (int32_t r = 0; r < dialog->qualifier_grid->row_count; ++r)
        for (int32_t c = 0; c < dialog->qualifier_grid->rows[r]->cell_count; ++c) {
            auto* label = dynamic_cast<WM_SCRIPT*>(dialog->qualifier_grid->rows[r]->cells[c]);
            // A null text is ruled out before the search, because comparing a std::string with a
            // null pointer is undefined.
            if (!label || !label->get_text() || std::find(names.begin(), names.end(), label->get_text()) == names.end())
                continue;
            ++found;
            // A label passes when fitting its text to its own width and font gives the same text
            // back, which means nothing had to be cut.
            EXPECT_EQ(wm_elided_text(label->get_text(), label->width, label->font_id, label->font_x_size,
                                     label->font_y_size),
                      label->get_text())
                << label->get_text() << " in " << label->width;
        }
    // Without this count the loops would also pass when no label held a full name. Here it has to
    // be 4.
    EXPECT_EQ(found, int32_t(names.size())) << "two leagues of one sub-league each";
}

}  // namespace
