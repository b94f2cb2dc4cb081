/*
 * Drives the playoff dialog in a skinned test bench against a small league built by hand. Each
 * test opens the dialog through open_playoff_dialog, finds widgets by the code they report,
 * changes them as a user would and lets frames run so that pending rebuilds happen. Checks then
 * read the dialog's copy of the format, the texts shown or the league itself. Widget pointers have
 * to be looked up again after a rebuild, since the grid that held them is replaced.
 */
#include "pages/setup_dialogs/playoff_dialog.h"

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
#include "ui/ui_codes.h"
#include "ui/wm/check_box.h"
#include "ui/wm/grid.h"
#include "ui/wm/menu.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/wm_manager.h"

namespace {

constexpr int32_t WC = CUSTOM_PLAYOFF_WILDCARD_ROW;

// The cell object of the grid that reports the code.
WM_SCREEN_OBJECT* find_code(WM_GRID* grid, int32_t code)
{
    // List boxes keep their code in a field of their own, so they are matched by that one alone
    // and their callback_code is not consulted. A null grid gives null, like a code nobody has.
    for (int32_t r = 0; grid && r < grid->row_count; ++r)
        for (int32_t c = 0; c < grid->rows[r]->cell_count; ++c) {
            WM_SCREEN_OBJECT* cell = grid->rows[r]->cells[c];
            if (!cell)
                continue;
            if (auto* list = dynamic_cast<WM_LIST_BOX*>(cell); list && list->code == code)
                return cell;
            if (!dynamic_cast<WM_LIST_BOX*>(cell) && cell->callback_code == code)
                return cell;
        }
    return nullptr;
}

// Two sub-leagues of two divisions with four teams each, without any qualifier ticked. Tests that
// need a stored format write it into the league before open().
class PlayoffDialog : public dialog_test::SKINNED_BENCH {
protected:
    void SetUp() override
    {
        SKINNED_BENCH::SetUp();
        // Answers each message box with OK, so a refusal in the dialog does not hold up the run.
        set_message_box_answer_provider([](const char*, const char*) { return int(MESSAGE_BOX_ANSWER_OK); });
        database = new DATABASE("Playoffs.lg");
        database->world = new WORLD(database);
        database->world->current_date.set_date(4, 2024, 1);
        current_database = database;
        league = new LEAGUE;
        league->league_id = 1;
        league->name.set("Continental Baseball League");
        // Wins fall by 3 from team to team over all 16, from 100 down to 55, so no two teams are
        // level and each division is listed in order of its standings.
        int16_t wins = 100;
        for (const auto& [name, abbr] : {std::pair{"Atlantic League", "AL"}, std::pair{"Pacific League", "PL"}}) {
            auto* side = new SUB_LEAGUE;
            side->name.set(name);
            side->abbr.set(abbr);
            for (const char* division_name : {"East Division", "West Division"}) {
                auto* division = new DIVISION;
                division->name.set(division_name);
                for (int32_t t = 0; t < 4; ++t, wins -= 3)
                    add_test_team(database, league->league_id, division, wins, int16_t(162 - wins));
                side->divisions.add(division);
            }
            league->sub_leagues.add(side);
        }
        league->custom_playoffs = 1;
        league->set_default_playoff_format();
        database->world->leagues.add(league);
    }
    void TearDown() override
    {
        // The dialog keeps bare pointers to the league and the database, so it has to go before
        // they are deleted. Calling handle_callback directly only returns the wish to close, so
        // the popup is usually still there.
        if (dialog && wm_state.popups.contains(dialog))
            wm_remove_popup(wm_areas[WM_AREA_CONTENT], dialog, true);
        delete database;
        current_database = nullptr;
        set_message_box_answer_provider(nullptr);
        SKINNED_BENCH::TearDown();
    }
    void open()
    {
        ASSERT_TRUE(open_playoff_dialog(league->league_id));
        dialog = dynamic_cast<PLAYOFF_DIALOG*>(wm_state.popups.last());
        ASSERT_NE(dialog, nullptr);
        // Gives monitor a few passes before the test touches anything.
        frames(3);
    }
    // Ticks or unticks the box as a click does, then lets the dialog rebuild.
    void tick(int32_t sub_league, int32_t row, int32_t place, bool on)
    {
        // Looked up on each call, because an earlier tick may have had the upper grid rebuilt.
        auto* box = dynamic_cast<WM_CHECK_BOX*>(
            find_code(dialog->qualifier_grid, playoff_qualifier_code(sub_league, row, place)));
        ASSERT_NE(box, nullptr) << sub_league << " " << row << " " << place;
        // The state is set before handle is called, since handle reads it from the box; the value
        // argument plays no part for boxes.
        box->set_checked(on);
        dialog->handle(box, playoff_qualifier_code(sub_league, row, place), 0);
        frames(2);
    }

    DATABASE* database = nullptr;
    LEAGUE* league = nullptr;
    PLAYOFF_DIALOG* dialog = nullptr;
};

TEST_F(PlayoffDialog, ShowsTheQualifiersAndTheDefaultBracket)
{
    open();
    for (int32_t s = 0; s < 2; ++s) {
        // Three ticks per side, two division winners and one wild card, make six qualifiers; the
        // bracket is filled up to eight.
        tick(s, 0, 1, true);
        tick(s, 1, 1, true);
        tick(s, WC, 1, true);
    }
    ASSERT_NE(dialog->matchup_grid, nullptr);
    EXPECT_EQ(dialog->format.entries.size(), 8u) << "six qualifiers and two byes";
    // Eight teams less two divisions leave 6 wild card places, so place 6 is the last box.
    EXPECT_NE(find_code(dialog->qualifier_grid, playoff_qualifier_code(0, WC, 6)), nullptr)
        << "a wild card for every team of the sub-league beyond its divisions";
    // By position the bye meets the first entry of the side, its wild card.
    for (const auto& [slot, text] : {std::pair{0, "AL WC #1"}, {1, "Bye"}, {2, "AL EaDi #1"}, {3, "AL WeDi #1"}}) {
        auto* list = dynamic_cast<WM_LIST_BOX*>(find_code(dialog->matchup_grid, PLAYOFF_CODE_SLOT + slot));
        ASSERT_NE(list, nullptr);
        EXPECT_STREQ(list->get_text(), text) << slot;
    }
}

TEST_F(PlayoffDialog, ConfirmFollowsTheCountAndHandsTheCopyOver)
{
    open();
    ASSERT_NE(dialog->confirm_button, nullptr);
    EXPECT_FALSE(dialog->confirm_button->enabled) << "nobody qualifies yet";
    // Steps through zero, one and two qualifiers, to catch a limit that is off by one on either
    // side.
    tick(0, 0, 1, true);
    EXPECT_FALSE(dialog->confirm_button->enabled);
    tick(1, 0, 1, true);
    EXPECT_TRUE(dialog->confirm_button->enabled);
    EXPECT_EQ(league->count_custom_qualifiers(), 0) << "the league takes nothing before Confirm";

    // Escape closes nothing.
    key(SDLK_ESCAPE);
    ASSERT_TRUE(wm_state.popups.contains(dialog));

    // The callback is called directly, so the test sees the answer that asks for closing and can
    // then look at what the league received.
    EXPECT_EQ(PLAYOFF_DIALOG::handle_callback(dialog->confirm_button, dialog, PLAYOFF_CODE_CONFIRM),
              WM_RESULT_REMOVE_POPUP);
    EXPECT_EQ(league->count_custom_qualifiers(), 2);
    // Two qualifiers need a single series, hence one round; the two entries of that series are the
    // last index of playoff_bracket.
    EXPECT_EQ(league->playoff_rounds, 1);
    EXPECT_EQ(league->playoff_bracket[0][0][0].sub_league, 1) << "the second side visits";
    EXPECT_EQ(league->playoff_bracket[0][0][1].sub_league, 0);
}

TEST_F(PlayoffDialog, SeriesLengthResetsThePatternAndSlotPicksSwap)
{
    open();
    // Four places of one division give four slots and no bye, so slots 0 and 3 both hold a team to
    // trade.
    for (int32_t place = 1; place <= 4; ++place)
        tick(0, 0, place, true);
    auto* length = dynamic_cast<WM_LIST_BOX*>(find_code(dialog->matchup_grid, PLAYOFF_CODE_SERIES_LENGTH + 0));
    auto* pattern = dynamic_cast<WM_LIST_BOX*>(find_code(dialog->matchup_grid, PLAYOFF_CODE_HOME_AWAY + 0));
    ASSERT_NE(pattern, nullptr);
    // This text exists for a series of five only, which is the length the round starts with; it is
    // third in the list, index 2.
    choose_list_item(pattern, "2 away, 3 home");
    EXPECT_EQ(dialog->format.home_away[0], 2);
    choose_list_item(length, "Best Of Seven");
    frames(2);
    EXPECT_EQ(dialog->format.series_games[0], 7);
    // An index chosen for five games would name another pattern among those for seven, so it goes
    // back to 0.
    EXPECT_EQ(dialog->format.home_away[0], 0);
    // The new length replaced the lower grid, so the earlier pointer must not be used any more.
    pattern = dynamic_cast<WM_LIST_BOX*>(find_code(dialog->matchup_grid, PLAYOFF_CODE_HOME_AWAY + 0));
    ASSERT_NE(pattern, nullptr);
    EXPECT_STREQ(pattern->get_text(), "7 home, 0 away");

    const int32_t first = dialog->format.slot_entry[0];
    const int32_t fourth = dialog->format.slot_entry[3];
    auto* slot = dynamic_cast<WM_LIST_BOX*>(find_code(dialog->matchup_grid, PLAYOFF_CODE_SLOT + 0));
    choose_list_item(slot, playoff_entry_label(*league, dialog->format.entries[size_t(fourth)]).c_str());
    frames(2);
    // Both sides of the trade are checked: the picked entry arrives and the displaced one takes
    // its old slot, so none is lost or shown twice.
    EXPECT_EQ(dialog->format.slot_entry[0], fourth);
    EXPECT_EQ(dialog->format.slot_entry[3], first);
}

TEST_F(PlayoffDialog, StoredBracketIsShownUntilAQualifierChanges)
{
    // Written straight into the league before opening, because the dialog reads the format once,
    // in its constructor.
    league->playoff_qualifiers[0][0][0] = 1;
    league->playoff_qualifiers[1][0][0] = 1;
    league->playoff_bracket[0][0][0].sub_league = 0;
    league->playoff_bracket[0][0][0].position = 1;
    league->playoff_bracket[0][0][1].sub_league = 1;
    league->playoff_bracket[0][0][1].position = 1;
    open();
    auto* home = dynamic_cast<WM_LIST_BOX*>(find_code(dialog->matchup_grid, PLAYOFF_CODE_SLOT + 1));
    ASSERT_NE(home, nullptr);
    EXPECT_STREQ(home->get_text(), "PL EaDi #1") << "the stored bracket";
    // A third qualifier makes the bracket four slots with one bye, so the stored pairing of two no
    // longer fits and slot 1 changes from a team to the bye.
    tick(0, 1, 1, true);
    home = dynamic_cast<WM_LIST_BOX*>(find_code(dialog->matchup_grid, PLAYOFF_CODE_SLOT + 1));
    ASSERT_NE(home, nullptr);
    EXPECT_STREQ(home->get_text(), "Bye") << "the default pairing of three";
}

TEST_F(PlayoffDialog, ResetEndsCustomPlayoffsAndRightsAreCheckedAgain)
{
    league->playoff_qualifiers[0][0][0] = 1;
    open();
    HUMAN_MANAGER manager;  // no commissioner
    // Set only after opening, so the test shows that the right is checked at each action. The
    // manager lives on the stack, so the pointer is cleared again before the test ends.
    database->active_human_manager = &manager;
    tick(0, 0, 2, true);
    EXPECT_EQ(dialog->format.qualifiers[0][0][1], 0) << "the user lost the right";
    // A refused Reset gives the same answer as a successful one; only the league's own fields tell
    // them apart.
    EXPECT_EQ(PLAYOFF_DIALOG::handle_callback(dialog->reset_button, dialog, PLAYOFF_CODE_RESET),
              WM_RESULT_REMOVE_POPUP);
    EXPECT_EQ(league->custom_playoffs, 1) << "refused";
    // With no active manager anyone may change the format, so the same call on the same dialog now
    // goes through.
    database->active_human_manager = nullptr;
    EXPECT_EQ(PLAYOFF_DIALOG::handle_callback(dialog->reset_button, dialog, PLAYOFF_CODE_RESET),
              WM_RESULT_REMOVE_POPUP);
    EXPECT_EQ(league->custom_playoffs, 0);
    EXPECT_EQ(league->count_custom_qualifiers(), 0);
}

}  // namespace
