// The team screen's commands that set how the team plays, on the skinned
// bench and a small league: what each changes, what it answers the window
// manager, the boxes it shows, and that nobody without control of the team
// changes anything. The tabs and F1 are driven by SDL input.

#include "pages/team/team_page.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/codes.h"
#include "model/season/scheduled_game.h"
#include "model/team/team_player_roles.h"
#include "pages/setup_dialogs/team_color_dialog.h"
#include "platform/sys/input.h"
#include "ui/app/team_screen_selections.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/framework/message_box.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/text_box.h"
#include "ui/help/help_page.h"
#include "ui/panels/panel_slider.h"
#include "ui/panels/player_list_panel.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/check_box.h"
#include "ui/wm/grid.h"
#include "ui/wm/menu.h"
#include "ui/wm/scrollbar.h"
#include "ui/wm/skin.h"
#include "ui/wm/text_edit.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using content_page_test::CONTENT_PAGE_BENCH;

constexpr int32_t STRATEGY_PLAYER = 1;  // José Ortega of Montréal

// The fixture hires Dana Whitley as Montréal's human manager, so a test starts with full control
// of the team. The refusal tests take that away by replacing active_human_manager before they open
// a page. The free list box and edit carry a choice or a text into handle_page without being part
// of any view.
class TeamPlayCommands : public CONTENT_PAGE_BENCH {
protected:
    // The base set-up must run first: it provides the database, Montréal and the bench that the
    // lines below build on.
    void SetUp() override
    {
        CONTENT_PAGE_BENCH::SetUp();
        database->is_open = 1;
        // The screen's selections and the player list's settings are shared state that outlives a
        // page. They are copied here before a test can change them and written back in TearDown,
        // so one test's choice of cell or list filter does not reach the next.
        saved_selections = team_screen_selections;
        saved_list_settings = player_list_state().list_settings;
        league = database->get_league(1);
        // The sub-league is handed to the league's list and the fixture does not delete it. It
        // sits at index 0, where the designated-hitter test looks it up.
        auto* american = new SUB_LEAGUE;
        american->name.set("American");
        league->sub_leagues.add(american);
        league->league_level = 1;
        current_league_id = 1;
        register_team_pages();
        database->world->current_date.set_date(4, 2020, 15);  // a Wednesday
        database->active_human_manager = add_manager("Dana", "Whitley", montreal, 0, 0);
        // The coach is tied to the team from both sides: he is created with Montréal as his team,
        // and the team's manager field is set to his id. The strategy tests rely on that field,
        // where 0 means no manager. No bench coach is hired.
        manager = add_coach(database->coaches.count + 1, "Hal", "Meyer", montreal, COACH_ROLE_MANAGER);
        montreal->manager = manager->id;
        // Ids name their slot of the player table.
        pitcher = add_player(database->players.count + 1, "Carl", "Wynn", montreal, 1);
        // The first zero entry of the active roster takes the pitcher, and the break keeps him
        // from filling the remaining free entries too. He has to be on the active roster for the
        // case that clears the pitching staff, which expects the listed pitchers to lose their
        // roles.
        for (int32_t& slot : montreal->rosters.edit(ROSTER_ACTIVE))
            if (slot == 0) {
                slot = pitcher->id;
                break;
            }
        // Both free widgets are made with null callbacks, so setting a value on them triggers
        // nothing by itself. A command sees the value only when the test passes the widget to
        // handle_page or handle_callback. They belong to the fixture and are deleted in TearDown.
        list_box = new WM_LIST_BOX(skin_style("DIALOG_LIST_BOX_ITEM"), skin_style("DIALOG_LIST_BOX_POPUP"),
                                   skin_style("DIALOG_LIST_BOX_READOUT"), 0, 0, 99, 19, nullptr, nullptr, 0,
                                   skin_style("DIALOG_LIST_BOX_ITEM_ALTERNATE"));
        edit = new WM_TEXT_EDIT(nullptr, 0, 0, 80, 12, "", nullptr, nullptr, 0);
    }
    void TearDown() override
    {
        // The widgets go before the base tears down the bench they were made on.
        delete list_box;
        delete edit;
        team_screen_selections = saved_selections;
        player_list_state().list_settings = saved_list_settings;
        // This flag lies beside the saved settings, not inside them, so restoring the copy would
        // leave it set after a command that keeps the list's state.
        player_list_state().keep_list_settings = 0;
        CONTENT_PAGE_BENCH::TearDown();
    }
    // Each call builds a new page and hands it to show. The last argument names the strategy
    // view's player, so the player strategy tab opens with Ortega already chosen; tests of the
    // empty view build their page with 0 instead.
    TEAM_PAGE* open(TEAM* team, int32_t tab)
    {
        return show(new TEAM_PAGE(team->team_id, tab, STRATEGY_PLAYER));
    }
    // The team page shown after a click: the frames of the click may have
    // switched to it already.
    TEAM_PAGE* page_after_click()
    {
        // A page still waiting in the content area's pending slot is shown at once. Otherwise one
        // more frame runs and the area's current page is taken. The cast there gives null if that
        // page is not a team page, so callers assert the result before using it.
        if (auto* pending = static_cast<WM_PAGE_BASE*>(wm_areas[WM_AREA_CONTENT]->pending_slot().user_data))
            return show(dynamic_cast<TEAM_PAGE*>(pending));
        wm_test::WM_TEST_BENCH::frame();
        return dynamic_cast<TEAM_PAGE*>(static_cast<WM_PAGE_BASE*>(get_area_page(WM_AREA_CONTENT)));
    }
    // The player strategy view's control of the code; null when it shows
    // none.
    static WM_SCREEN_OBJECT* strategy_control(const TEAM_PAGE* page, int32_t code)
    {
        // Either grid holder can be null, as it is for a manager without control, and so can the
        // grid inside it. Both are tested in the loop condition before row_count is read, so such
        // a holder is passed over instead of crashing.
        for (const auto& grid : page->strategy_grids)
            for (int32_t r = 0; grid && grid->grid() && r < grid->grid()->row_count; ++r)
                for (int32_t column = 0; column < grid->grid()->column_count; ++column) {
                    WM_SCREEN_OBJECT* object = grid->grid()->get_cell_object(GRID_COLUMN{column}, GRID_ROW{r});
                    // The grid holder is asked which option the cell's object controls. An object
                    // it has no option for gives null and is skipped; the first control with the
                    // wanted code ends the search.
                    if (const OPTION_ADDRESS* control = grid->control_of(object); control && control->code == code)
                        return object;
                }
        return nullptr;
    }
    // The message boxes shown, oldest first: "title|text|help topic".
    static std::vector<std::string> shown_boxes()
    {
        std::vector<std::string> lines;
        // Popups of other kinds fail the cast and are left out, so an open menu or dialog does not
        // disturb a comparison with the expected boxes. Boxes that were not closed are still
        // listed, which is why tests call close_boxes between checks.
        for (int32_t i = 0; i < wm_state.popups.count(); ++i)
            if (auto* box = dynamic_cast<MESSAGE_BOX*>(wm_state.popups.at(i))) {
                // The topic is taken from the user value of the box's help button; a box without
                // one is listed with topic 0.
                int32_t topic = 0;
                for (const DIALOG_BUTTON_SLOT& slot : box->buttons)
                    if (slot.type == DIALOG_BUTTON_HELP_KIND)
                        topic = slot.user_value;
                lines.push_back(std::string(box->get_title()) + "|" +
                                (box->text_box ? box->text_box->get_text() : "") + "|" + std::to_string(topic));
            }
        return lines;
    }
    static void close_boxes()
    {
        // Boxes are removed from the top down until the topmost popup is something else or there
        // is none. A message box lying under another kind of popup therefore stays.
        while (auto* box = dynamic_cast<MESSAGE_BOX*>(wm_topmost_shown_popup()))
            wm_remove_popup(nullptr, box, true);
    }
    // The request is read straight from the content area's rebuild flag. It can be seen only
    // because the tests call the command directly and look before running a frame. Call
    // forget_refresh just before the command, or a request left by opening the page would count as
    // the command's.
    static bool refresh_requested() { return wm_areas[WM_AREA_CONTENT]->rebuild_now != 0; }
    static void forget_refresh() { wm_areas[WM_AREA_CONTENT]->rebuild_now = 0; }
    // The frame's tab button of that caption.
    static WM_BUTTON* tab_button(const TEAM_PAGE* page, const char* caption)
    {
        // The array can hold null entries, which are skipped. A caption that no button carries
        // gives null.
        for (WM_BUTTON* button : page->frame->tab_buttons)
            if (button && std::string(button->get_text()) == caption)
                return button;
        return nullptr;
    }

    LEAGUE* league = nullptr;
    PLAYER* pitcher = nullptr;
    COACH* manager = nullptr;
    WM_LIST_BOX* list_box = nullptr;
    WM_TEXT_EDIT* edit = nullptr;
    TEAM_SCREEN_SELECTIONS saved_selections;
    PLAYER_LIST_SETTINGS saved_list_settings;
};


// ---- One table of commands ------------------------------------------------------

// A free widget, or the view's own control of the command's code.
enum WIDGET : uint8_t { NO_WIDGET, LIST_BOX, EDIT, VIEW_LIST, VIEW_EDIT };

// Each command on a fresh page of Montréal: what it answers, whether it
// keeps the player list's state for the rebuild and asks for a refresh, and
// the one value it changes.
TEST_F(TeamPlayCommands, EachCommandChangesItsFieldAndAnswersTheFrame)
{
    // The lambdas of the table capture this local, ortega and the fixture by reference, so the
    // table is usable only inside this test body.
    TEAM* m = montreal;
    PLAYER* ortega = database->get_player(STRATEGY_PLAYER);
    // In these rows a command either answers 5 and keeps the list's state without asking for a
    // refresh, or answers 0, leaves the list's state alone and may ask for a refresh. A new row
    // that breaks this pattern deserves a second look.
    struct CASE {
        const char* why;
        int32_t view, code, value;
        WIDGET widget;
        // The choice is for the two list kinds and the typed text for the two edit kinds; a row
        // leaves the one it does not use at 0 or null.
        int32_t choice;
        const char* typed;
        // This runs after the page is built, so building the view cannot overwrite what it
        // prepares. An empty function means the row starts from whatever the rows above left on
        // the team.
        std::function<void()> before;
        // Several fields are folded into one number by decimal places, so a single comparison
        // shows both the change and what must stay. Clearing the lineup versus LHP reads
        // lineups[1] * 10 + lineups[0]: both hold player 1, giving 11 before the command, and 1
        // afterwards because only lineup 1 was emptied.
        std::function<int64_t()> seen;
        // A frequency slot is packed with the second value in the upper 16 bits and the chosen
        // frequency in the lower ones. With second_value 3 and choice 10 the expected number is (3
        // << 16) | 10 = 196618, which proves that setting the frequency keeps the second value.
        // Slot index 2 reads the first backup and index 4 the second.
        int64_t expected;
        int32_t result;
        bool keeps_list, refreshes;
    };
    // The rows share one team and their order matters. Pasting a lineup uses the clipboard filled
    // by the copy row above it: copying lineup 2 gives filled 1 and position 10, so 1 * 10 + 10 =
    // 20, and the paste puts that 10 into lineup 0. The frequency 9 that no list offers is
    // expected to leave the 15 chosen one row earlier. Inserting or moving a row can change what
    // later rows see.
    const CASE cases[] = {
        {"clear the lineup vs LHP only", 13, 91, 0, NO_WIDGET, 0, nullptr,
         [&] { m->lineups[1][0] = {1, 6}, m->lineups[0][0] = {1, 6}; },
         [&] { return m->lineups[1][0].player_id * 10 + m->lineups[0][0].player_id; }, 1, 5, true, false},
        {"clear every lineup", 12, 95, 0, NO_WIDGET, 0, nullptr, [&] { m->lineups[3][8] = {1, 6}; },
         [&] { return m->lineups[3][8].player_id; }, 0, 5, true, false},
        {"clear depth chart 2 only", 20, 112, 0, NO_WIDGET, 0, nullptr,
         [&] { m->depth_charts[2][6].starter = 1, m->depth_charts[3][6].starter = 1; },
         [&] { return m->depth_charts[2][6].starter * 10 + m->depth_charts[3][6].starter; }, 1, 5, true, false},
        {"copy a lineup", 12, 194, 2, NO_WIDGET, 0, nullptr, [&] { m->lineups[2][0] = {1, 10}; },
         [&] { return m->lineup_clipboard_filled * 10 + m->lineup_clipboard[0].position; }, 20, 5, true, false},
        {"paste it into vs RHP", 12, 195, 0, NO_WIDGET, 0, nullptr, nullptr,
         [&] { return m->lineups[0][0].position; }, 10, 5, true, false},
        {"view 20's frequency box: kind 2, second backup", 20, 306, 1, LIST_BOX, 10, nullptr,
         [&] { m->depth_charts[2][6].backups[1].second_value = 3; },
         [&] { return m->get_depth_chart_slot(2, 6, 4); }, (3 << 16) | 10, 0, false, false},
        {"view 20's frequency box: first backup", 20, 306, 0, LIST_BOX, 15, nullptr,
         [&] { m->depth_charts[2][6].backups[0].second_value = 5; },
         [&] { return m->get_depth_chart_slot(2, 6, 2); }, (5 << 16) | 15, 0, false, false},
        {"a frequency no list offers", 20, 306, 0, LIST_BOX, 9, nullptr, nullptr,
         [&] { return m->get_depth_chart_slot(2, 6, 2); }, (5 << 16) | 15, 0, false, false},
        {"the frequency box of the 1B row on the vs RHP lineup", 12, 303, 0, LIST_BOX, 2, nullptr, nullptr,
         [&] { return m->depth_charts[0][3].backups[0].starts * 10 + m->depth_charts[2][3].backups[0].starts; },
         20, 0, false, false},
        {"graphical depth chart shows kind 3", 43, 434, 3, NO_WIDGET, 0, nullptr, nullptr,
         [&] { return int64_t(0); }, 0, 0, false, true},
        {"use the 7-day lineups", 17, 401, 0, LIST_BOX, 1, nullptr, nullptr,
         [&] { return m->use_seven_day_lineups; }, 1, 0, false, false},
        {"sit a tired starter", 17, 186, 0, LIST_BOX, 1, nullptr, nullptr, [&] { return m->sit_tired_starter; }, 1,
         0, false, false},
        {"clear the 7-day lineups", 17, 405, 0, NO_WIDGET, 0, nullptr, [&] { m->seven_day_starters[4] = 40; },
         [&] { return m->seven_day_starters[4]; }, 0, 0, false, true},
        {"clear Tuesday", 17, 407, 3, NO_WIDGET, 0, nullptr,
         [&] { m->seven_day_lineups[2][0] = {1, 6}, m->seven_day_lineups[1][0] = {1, 6}; },
         [&] { return m->seven_day_lineups[2][0].player_id * 10 + m->seven_day_lineups[1][0].player_id; }, 1, 0,
         false, true},
        {"Monday's second spot to second base", 17, 409, 12, LIST_BOX, 4, nullptr,
         [&] { m->seven_day_lineups[1][0] = {}, m->seven_day_lineups[1][1] = {1, 6}; },
         [&] { return m->seven_day_lineups[1][1].position; }, 4, 0,
         false, true},
        {"clear the pitching staff", 11, 130, 0, NO_WIDGET, 0, nullptr,
         [&] {
             // Before the command the folded value is 1 * 100 + 5 * 10 + 40 = 190. Afterwards it
             // must be 50: the relief setting and the first pitching slot are cleared while the
             // rotation size of 5 survives.
             m->allow_sp_in_relief = 1, m->rotation_size = 5, m->pitching_slots[0] = 40;
             m->build_active_list(false);
             // A role is given first so that the check after the command can tell a cleared role
             // from one that was 0 all along.
             primary_role(pitcher) = 8;
         },
         [&] { return m->allow_sp_in_relief * 100 + m->rotation_size * 10 + m->pitching_slots[0]; }, 50, 5, true,
         false},
        {"rotation size", 11, 150, 0, LIST_BOX, 4, nullptr, nullptr, [&] { return m->rotation_size; }, 4, 5, true,
         false},
        {"allow starters in relief", 11, 549, 0, LIST_BOX, 1, nullptr, nullptr,
         [&] { return m->allow_sp_in_relief; }, 1, 5, true, false},
        {"250 typed for a paired slot is held to 100", 11, 175, 1, EDIT, 0, "250", nullptr,
         [&] { return m->paired_relief_slots[1].flag; }, 100, 0, false, true},
        {"100 is stored as it is", 11, 175, 0, EDIT, 0, "100", nullptr,
         [&] { return m->paired_relief_slots[0].flag; }, 100, 0, false, false},
        {"a closer after usage 0", 11, 545, pitcher->id, LIST_BOX, 8, nullptr, [&] { usage_option(pitcher) = 0; },
         [&] { return primary_role(pitcher) * 10 + usage_option(pitcher); }, 82, 0, false, false},
        {"secondary role", 11, 546, pitcher->id, LIST_BOX, 4, nullptr, nullptr,
         [&] { return int64_t(pitcher->pitching_role_values[1]); }, 4, 0, false, false},
        {"pitch count from the bullpen", 11, 548, pitcher->id, EDIT, 0, "95", nullptr,
         [&] { return pitcher->strategy_pitch_count; }, 95, 0, false, false},
        {"the manager's strategy", 22, 162, 0, NO_WIDGET, 0, nullptr,
         [&] { manager->bunt = 4, manager->favor_avg_to_obp = -6; },
         [&] { return m->strategy[3][8][STRATEGY_BUNT] * 100 + m->favor_avg_obp; }, 394, 5, true, false},
        {"reset the strategy", 22, 163, 0, NO_WIDGET, 0, nullptr, nullptr,
         [&] { return m->strategy[3][8][STRATEGY_BUNT] * 100 + m->favor_avg_obp; }, 0, 5, true, false},
        {"override the team's settings", 23, 174, 0, VIEW_LIST, 1, nullptr, nullptr,
         [&] { return ortega->strategy_override_team; }, 1, 0, false, false},
        {"70000 days on the bench", 23, 177, 0, VIEW_EDIT, 0, "70000", nullptr,
         [&] { return ortega->unavailable_days; }, 32767, 0, false, false},
        {"a pitch count that is no number", 23, 173, 0, VIEW_EDIT, 0, "lots",
         [&] { ortega->strategy_pitch_count = 80; }, [&] { return ortega->strategy_pitch_count; }, 0, 0, false,
         false},
        {"forced to third base", 23, 185, 0, VIEW_LIST, 5, nullptr, nullptr,
         [&] { return assigned_position(ortega); }, 5, 0, false, true},
        {"a free list box is not the view's", 23, 174, 0, LIST_BOX, 1, nullptr,
         [&] { ortega->strategy_override_team = 0; }, [&] { return ortega->strategy_override_team; }, 0, 0, false,
         false},
        {"a code nobody sends", 12, 999, 0, NO_WIDGET, 0, nullptr, nullptr, [&] { return int64_t(0); }, 0, 0,
         false, false},
    };
    // Numbers outside a field's range are held to its limit: 250 becomes 100 and 70000 becomes
    // 32767, the largest signed 16-bit value. Text that is no number gives 0. The held 250 also
    // asks for a refresh, while a plain 100 does not. The manager's strategy row mixes signs: bunt
    // 4 and favour -6 give 4 * 100 - 6 = 394.
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        TEAM_PAGE* page = open(m, c.view);
        if (c.before)
            c.before();
        // Both flags are cleared after the page is open and the row is prepared, so what is found
        // set later was set by handle_page alone.
        player_list_state().keep_list_settings = 0;
        forget_refresh();
        WM_SCREEN_OBJECT* widget = nullptr;
        // The bullpen, staff and lineup commands accept a list box from outside the view and read
        // its selected value. The player strategy commands do not: the row with a free list box
        // for code 174 leaves the override at 0.
        if (c.widget == LIST_BOX) {
            list_box->selected_value = c.choice;
            widget = list_box;
        } else if (c.widget == EDIT) {
            edit->set_text(c.typed);
            widget = edit;
        } else if (c.widget == VIEW_LIST) {
            // The control has to come from the page opened in this pass, since the command takes a
            // strategy value only from the view's own widget. Were the view to lose that control,
            // the assertion would stop the test before a null is used.
            auto* box = dynamic_cast<WM_LIST_BOX*>(strategy_control(page, c.code));
            ASSERT_NE(box, nullptr);
            box->select_by_value(c.choice, true);
            widget = box;
        } else if (c.widget == VIEW_EDIT) {
            auto* field = dynamic_cast<WM_TEXT_EDIT*>(strategy_control(page, c.code));
            ASSERT_NE(field, nullptr);
            field->set_text(c.typed);
            widget = field;
        }
        // The command is called directly, with no frame before the checks, so the flags are still
        // as it left them.
        EXPECT_EQ(page->handle_page(widget, c.code, c.value), c.result);
        EXPECT_EQ(c.seen(), c.expected);
        EXPECT_EQ(player_list_state().keep_list_settings != 0, c.keeps_list);
        EXPECT_EQ(refresh_requested(), c.refreshes);
        // This command changes the page and not the team, so its row has a constant for the seen
        // value and the real check is made here.
        if (c.code == TEAM_CODE_SELECTED_DEPTH_CHART) {
            EXPECT_EQ(page->depth_chart_lineup_kind, 3);
        }
        // Choosing a role only marks the bullpen for rebuilding; the work itself waits for the
        // next frame.
        if (c.code == TEAM_CODE_BULLPEN_ROLE) {
            EXPECT_EQ(page->bullpen_refresh_pending, 1);
        }
        if (c.code == TEAM_CODE_CLEAR_PITCHING_STAFF) {
            EXPECT_EQ(primary_role(pitcher), 0) << "the listed pitchers lose their roles";
        }
        // With control of the team none of these commands opens a box, not even for a value it
        // ignores or a code it does not know.
        EXPECT_TRUE(shown_boxes().empty());
    }
}

// ---- Asking the manager and the bench coach --------------------------------------

TEST_F(TeamPlayCommands, IncompleteDepthChartsGiveTheirBoxOnlyWhereAsked)
{
    // Every place of the chart versus RHP but the catcher's.
    for (int32_t position = 3; position <= 9; ++position) {
        // The ids run from 63 to 69 for positions 3 to 9. Position 2, the catcher, stays empty,
        // and that one gap is enough to make the chart incomplete.
        PLAYER* p = add_player(60 + position, "Field", "Er", montreal, uint8_t(position));
        montreal->depth_charts[0][position].starter = p->id;
    }
    // The two texts differ only in "lineup" and "lineups": codes 54 and 100 report on a single
    // lineup, 410 and 96 on several.
    const std::string one =
        "Attention!|Could not fill the lineup properly because the depth charts are not complete!|30000036";
    const std::string every =
        "Attention!|Could not fill the lineups properly because the depth charts are not complete!|30000036";
    struct CASE {
        int32_t code;
        std::vector<std::string> boxes;
    };
    // Codes 59 and 123 meet the same incomplete chart but say nothing. All six commands still
    // answer with a rebuild and keep the list's state, so the box is the only difference between
    // them.
    for (const CASE& c : {CASE{54, {one}}, CASE{100, {one}}, CASE{410, {every}}, CASE{96, {every}}, CASE{59, {}},
                          CASE{123, {}}}) {
        SCOPED_TRACE(c.code);
        TEAM_PAGE* page = open(montreal, TEAM_TAB_LINEUP_VS_RHP);
        player_list_state().keep_list_settings = 0;
        EXPECT_EQ(page->handle_page(nullptr, c.code, 0), WM_RESULT_REBUILD_PAGE);
        EXPECT_EQ(shown_boxes(), c.boxes);
        EXPECT_EQ(player_list_state().keep_list_settings, 1);
        // Without this the next case would find the box of this one in its list.
        close_boxes();
    }
}

TEST_F(TeamPlayCommands, AStrategyFromAMissingCoachSaysSo)
{
    TEAM_PAGE* page = open(montreal, TEAM_TAB_OVERALL_STRATEGY);
    // A value other than 0 is placed in the strategy so that the last check can show that neither
    // refused command overwrote or reset it.
    montreal->strategy[0][0][STRATEGY_BUNT] = 2;
    // The set-up hires a manager but no bench coach, so this request fails without further
    // preparation.
    EXPECT_EQ(page->handle_page(nullptr, TEAM_CODE_ASK_BENCH_COACH_STRATEGY, 0), WM_RESULT_NONE);
    EXPECT_EQ(shown_boxes(), std::vector<std::string>({"Information|You have no bench coach!|30000038"}));
    // The next comparison expects exactly one box, so this one has to go first.
    close_boxes();
    // The coach himself still exists; clearing the team's reference to him is enough for the
    // command to find no manager.
    montreal->manager = 0;
    EXPECT_EQ(page->handle_page(nullptr, TEAM_CODE_ASK_MANAGER_STRATEGY, 0), WM_RESULT_NONE);
    EXPECT_EQ(shown_boxes(), std::vector<std::string>({"Information|You have no manager!|30000037"}));
    EXPECT_EQ(montreal->strategy[0][0][STRATEGY_BUNT], 2);
}

// ---- The strategy cell and its copies ----------------------------------------------

TEST_F(TeamPlayCommands, TheSelectedCellIsCopiedIntoItsScopeAndPastedOnlyAfterACopy)
{
    TEAM_PAGE* page = open(montreal, TEAM_TAB_OVERALL_STRATEGY);
    // "Tied" of "Inning 7 & 8", chosen by the view's own buttons.
    EXPECT_EQ(TEAM_PAGE::handle_callback(list_box, page, 202), WM_RESULT_NONE);
    // The first callback picks the time, 202 giving index 2, and the second the situation, 220
    // giving index 0. Together they select strategy[2][0], the cell the rest of the test writes
    // and copies.
    EXPECT_EQ(TEAM_PAGE::handle_callback(list_box, page, 220), WM_RESULT_NONE);
    struct CASE {
        int32_t code;
        int32_t cells;  // cells holding the selected cell's value afterwards
    };
    // The strategy table has 4 times by 9 situations. Code 165 reaches 4 cells, one situation at
    // all four times; 166 reaches 9, the situations of one time; 164 reaches all 36.
    for (const CASE& c : {CASE{165, 4}, CASE{166, 9}, CASE{164, 36}}) {
        SCOPED_TRACE(c.code);
        // The reset removes the copies made by the previous case, which would otherwise be counted
        // again. It also clears the selected cell, so the -3 must be written after it.
        montreal->reset_strategy();
        montreal->strategy[2][0][STRATEGY_SQUEEZE] = -3;
        // This setting belongs to the team as a whole and not to a cell; the 5 shows that copying
        // cells leaves it alone.
        montreal->favor_speed_power = 5;
        EXPECT_EQ(page->handle_page(nullptr, c.code, 0), WM_RESULT_REBUILD_PAGE);
        int32_t cells = 0;
        for (auto& phase : montreal->strategy)
            for (auto& cell : phase)
                cells += cell[STRATEGY_SQUEEZE] == -3;
        EXPECT_EQ(cells, c.cells);
        EXPECT_EQ(montreal->favor_speed_power, 5);
    }
    // Paste before any copy: the item is disabled, and a paste that comes
    // anyway changes nothing.
    montreal->strategy[2][0][STRATEGY_SQUEEZE] = 1;
    // A paste with an empty buffer still answers with a rebuild, so the answer does not tell
    // whether anything was pasted; only the cell does.
    EXPECT_EQ(page->handle_page(nullptr, TEAM_CODE_PASTE_STRATEGY, 0), WM_RESULT_REBUILD_PAGE);
    EXPECT_EQ(montreal->strategy[2][0][STRATEGY_SQUEEZE], 1);
    // The last case left -3 in all 36 cells and the selected one was then set to 1. After this
    // copy the time moves to index 0 with the situation unchanged, so the paste must turn
    // strategy[0][0] from -3 into 1. The buffer is held by the page, unlike the lineup clipboard
    // on the team, so copy and paste have to use the same page.
    EXPECT_EQ(page->handle_page(nullptr, TEAM_CODE_COPY_STRATEGY, 0), WM_RESULT_REBUILD_PAGE);
    EXPECT_EQ(TEAM_PAGE::handle_callback(list_box, page, 200), WM_RESULT_NONE);
    EXPECT_EQ(page->handle_page(nullptr, TEAM_CODE_PASTE_STRATEGY, 0), WM_RESULT_REBUILD_PAGE);
    EXPECT_EQ(montreal->strategy[0][0][STRATEGY_SQUEEZE], 1);
    EXPECT_EQ((new TEAM_PAGE(montreal->team_id, TEAM_TAB_OVERALL_STRATEGY, 0))->strategy_clipboard_filled, 0)
        << "each new page starts with an empty buffer";
}

// ---- The 7-day auto-fill -------------------------------------------------------------

TEST_F(TeamPlayCommands, AutoFillOnAWednesdayGivesMondayTheStarterFiveDaysAhead)
{
    // The next starter slot counts from 1, so slot 1 is pitching_slots[0], pitcher 500, who starts
    // today. Monday is five days after Wednesday: index 0 + 5 = 5 gives pitcher 505. Six starters
    // are just enough for this to work out without wrapping round to the first.
    montreal->rotation_mode = 1;
    montreal->rotation_size = 6;
    montreal->next_starter_slot = 1;
    for (int i = 0; i < 6; ++i)
        montreal->pitching_slots[i] = 500 + i;
    // A game every day but next Tuesday, six days ahead: the view finds the
    // game days when it is built.
    CALENDAR_DATE day = database->world->current_date;
    // The games fall on Wednesday to Monday, zero to five days ahead, and are handed to the
    // world's schedule. They must exist before the page opens.
    for (int i = 0; i < 6; ++i, day.add_days(1)) {
        auto* game = new SCHEDULED_GAME;
        game->away_team = montreal->team_id;
        game->day = day.day, game->month = day.month, game->year = day.year;
        database->world->scheduled_games.add(game);
    }
    // A starter and a lineup are left on Tuesday, the day without a game, so that the auto-fill
    // has something to clear there.
    montreal->seven_day_starters[2] = 77;
    montreal->seven_day_lineups[2][0] = {1, 6};
    TEAM_PAGE* page = open(montreal, TEAM_TAB_7_DAY_LINEUPS);
    // Index 1 is Monday and index 2 Tuesday. If the view had not found these game days, the
    // results below would say nothing about the auto-fill, so the test stops here.
    ASSERT_EQ(montreal->seven_day_game_days[2], 0);
    ASSERT_EQ(montreal->seven_day_game_days[1], 1);
    forget_refresh();
    EXPECT_EQ(page->handle_page(nullptr, TEAM_CODE_AUTO_FILL_SEVEN_DAY_LINEUPS, 0), WM_RESULT_NONE);
    EXPECT_TRUE(refresh_requested());
    // The first check ties the fill to the team's own forecast for five days ahead; the second
    // fixes the pitcher by number, so a shift in both together would still be noticed.
    EXPECT_EQ(montreal->seven_day_starters[1], montreal->get_probable_starter(5));
    EXPECT_EQ(montreal->seven_day_starters[1], 505);
    EXPECT_EQ(montreal->seven_day_starters[2], 0);
    EXPECT_EQ(montreal->seven_day_lineups[2][0].player_id, 0);
}

// ---- The bullpen is rebuilt at the next frame ------------------------------------------

TEST_F(TeamPlayCommands, ARoleChangeRebuildsTheBullpenAtTheNextFrameEvenForNobody)
{
    TEAM_PAGE* page = open(montreal, TEAM_TAB_PITCHING);
    list_box->selected_value = 8;
    // The id 9999 matches no player, so no role can be stored, yet the command still marks the
    // bullpen for rebuilding.
    EXPECT_EQ(page->handle_page(list_box, TEAM_CODE_BULLPEN_ROLE, 9999), WM_RESULT_NONE);
    EXPECT_EQ(page->bullpen_refresh_pending, 1) << "an id naming no player still asks for the rebuild";
    // One frame has to do the rebuild and clear the mark; a mark that stayed would repeat the work
    // on later frames.
    wm_test::WM_TEST_BENCH::frame();
    EXPECT_EQ(page->bullpen_refresh_pending, 0);
}

// ---- Nobody without control changes anything -----------------------------------------------

TEST_F(TeamPlayCommands, AManagerOfAnotherTeamIsRefusedAndNothingChanges)
{
    // Rita Hale manages Denver and becomes the active manager before any page is opened. The
    // values set next differ from what the commands would write, so an unwanted change would show.
    database->active_human_manager = add_manager("Rita", "Hale", denver, 0, 0);
    montreal->allow_sp_in_relief = 1;
    montreal->pitching_slots[0] = 40;
    montreal->strategy[1][1][STRATEGY_BUNT] = 3;
    montreal->lineups[0][0] = {1, 6};
    // The box carries the general help topic.
    const std::string refused = "Information|You are not allowed to control this team.|";
    struct CASE {
        int32_t code, value;
    };
    // These four codes all have an effect or answer a rebuild for Montréal's own manager in the
    // tests above: filling a lineup, clearing the staff, taking the manager's strategy and setting
    // a bullpen role. Here they must answer nothing and show one box.
    for (const CASE& c : {CASE{59, 0}, CASE{130, 0}, CASE{162, 0}, CASE{545, pitcher->id}}) {
        SCOPED_TRACE(c.code);
        TEAM_PAGE* page = open(montreal, TEAM_TAB_PITCHING);
        // The 8 would become the pitcher's role if code 545 went through, so his role of 0 at the
        // end shows that it did not.
        list_box->selected_value = 8;
        player_list_state().keep_list_settings = 0;
        EXPECT_EQ(page->handle_page(list_box, c.code, c.value), WM_RESULT_NONE);
        EXPECT_EQ(shown_boxes().size(), 1u);
        // Only the title and text are compared; the help topic number that follows the last bar is
        // left open.
        EXPECT_EQ(shown_boxes().front().substr(0, refused.size()), refused);
        EXPECT_EQ(player_list_state().keep_list_settings, 0);
        EXPECT_EQ(page->bullpen_refresh_pending, 0);
        close_boxes();
    }
    EXPECT_EQ(montreal->allow_sp_in_relief, 1);
    EXPECT_EQ(montreal->pitching_slots[0], 40);
    EXPECT_EQ(montreal->strategy[1][1][STRATEGY_BUNT], 3);
    EXPECT_EQ(primary_role(pitcher), 0);
    EXPECT_EQ(montreal->lineups[0][0].player_id, 1);
    // The position boxes and the colours dialog report to the callback.
    TEAM_PAGE* page = open(montreal, TEAM_TAB_LINEUP_VS_RHP);
    // With control this choice would make the first spot of the lineup versus RHP the catcher,
    // position 2. The spot must keep its 6.
    list_box->selected_value = 2;
    EXPECT_EQ(TEAM_PAGE::handle_callback(list_box, page, 1), WM_RESULT_NONE);
    EXPECT_EQ(montreal->lineups[0][0].position, 6);
    EXPECT_EQ(TEAM_PAGE::handle_callback(list_box, page, TEAM_CALLBACK_EDIT_COLOURS), WM_RESULT_NONE);
    EXPECT_EQ(team_color_dialog, nullptr);
    // The loop closed its own boxes, so these two are the refusals of the position change and of
    // the colours dialog.
    EXPECT_EQ(shown_boxes().size(), 2u);
}

// ---- The widget callback ----------------------------------------------------------------------

TEST_F(TeamPlayCommands, TheCallbackSetsItsSelectionsAndPositions)
{
    TEAM_PAGE* page = open(montreal, TEAM_TAB_LINEUP_VS_LHP_DH);
    // A missing sender and a missing page are treated alike: each is reported as an error and
    // nothing else happens, hence two identical messages.
    EXPECT_EQ(TEAM_PAGE::handle_callback(nullptr, page, 1), WM_RESULT_NONE);
    EXPECT_EQ(TEAM_PAGE::handle_callback(list_box, nullptr, 1), WM_RESULT_NONE);
    EXPECT_EQ(boxes.errors(), std::vector<std::string>(2, "TEAM_PAGE::handle_callback - invalid object"));

    montreal->lineups[3][0] = {1, 6};
    // Player 40 already catches in the fifth spot. Giving position 2 to the first spot must take
    // it from him, leaving 0, because a lineup cannot have two players at one position.
    montreal->lineups[3][4] = {40, 2};
    list_box->selected_value = 2;
    player_list_state().keep_list_settings = 0;
    forget_refresh();
    // In this view code 31 addresses the first spot of lineup 3. A position change both keeps the
    // list's state and asks for a refresh.
    EXPECT_EQ(TEAM_PAGE::handle_callback(list_box, page, 31), WM_RESULT_NONE);
    EXPECT_EQ(montreal->lineups[3][0].position, 2);
    EXPECT_EQ(montreal->lineups[3][4].position, 0) << "one catcher";
    EXPECT_EQ(player_list_state().keep_list_settings, 1);
    EXPECT_TRUE(refresh_requested());
    // 30 names no spot: nothing.
    list_box->selected_value = 7;
    EXPECT_EQ(TEAM_PAGE::handle_callback(list_box, page, 30), WM_RESULT_NONE);
    EXPECT_EQ(montreal->lineups[3][0].position, 2);

    struct CASE {
        int32_t code;
        const int32_t* field;
        int32_t expected;
    };
    // The rows hold pointers, since some choices live in the selections shared between pages and
    // others only on this page. The first two codes are the ends of their ranges: 200 + 3 is the
    // last of four times and 220 + 8 the last of nine situations.
    const CASE cases[] = {
        {203, &team_screen_selections.strategy_time, 3},
        {228, &team_screen_selections.strategy_situation, 8},
        {460, &page->selected_scout, 0},
        {474, &page->scouting_time_frame, 3},  // past the items: the last, as the link reader keeps it
        {481, &page->scouting_report_filter, 1},
        {484, &page->scouting_report_filter, 1},
    };
    for (const CASE& c : cases) {
        forget_refresh();
        EXPECT_EQ(TEAM_PAGE::handle_callback(list_box, page, c.code), WM_RESULT_NONE);
        EXPECT_EQ(*c.field, c.expected) << c.code;
        EXPECT_TRUE(refresh_requested()) << c.code;
    }
    // These lie just past the ranges: 204 would be a fifth time and 229 a tenth situation. They
    // are ignored without a refresh, which keeps the indexes inside the 4 by 9 strategy table.
    for (int32_t code : {204, 229, 230}) {
        forget_refresh();
        EXPECT_EQ(TEAM_PAGE::handle_callback(list_box, page, code), WM_RESULT_NONE);
        EXPECT_FALSE(refresh_requested()) << code;
    }
    // The colours dialog: one at a time, OK and Cancel close it.
    EXPECT_EQ(TEAM_PAGE::handle_callback(list_box, page, TEAM_CALLBACK_EDIT_COLOURS), WM_RESULT_NONE);
    ASSERT_NE(team_color_dialog, nullptr);
    EXPECT_EQ(team_color_dialog->team_id, montreal->team_id);
    // No colour is chosen in the dialog, so confirming it must leave the team's colour as it was.
    const uint32_t colour = montreal->background_color_id;
    // The callback answers that popups should be dropped and leaves the removal to its caller. As
    // the test calls it directly, the dialog is still there for the Cancel check and has to be
    // removed by hand below.
    EXPECT_EQ(TEAM_PAGE::handle_callback(list_box, page, TEAM_CALLBACK_COLOURS_CONFIRMED), WM_RESULT_DROP_POPUPS);
    EXPECT_EQ(montreal->background_color_id, colour);
    EXPECT_EQ(TEAM_PAGE::handle_callback(list_box, page, TEAM_CALLBACK_COLOURS_CANCELLED), WM_RESULT_DROP_POPUPS);
    wm_remove_popup(nullptr, team_color_dialog, true);
    // Removing the dialog must clear the global pointer as well, because that pointer tells
    // whether a dialog is already open.
    EXPECT_EQ(team_color_dialog, nullptr);
}

// ---- Tabs and help, by SDL input -----------------------------------------------------------------

TEST_F(TeamPlayCommands, LineupsOfADhTeamOpenOnTheDhLineupAndF1OpensTheViewsHelp)
{
    // The rule is set on the sub-league at index 0 and the team is pointed at it, so the page
    // finds a designated hitter for Montréal when LINEUPS is clicked.
    static_cast<SUB_LEAGUE*>(league->sub_leagues.get(0))->designated_hitter = 1;
    montreal->sub_league_id = 0;
    TEAM_PAGE* page = open(montreal, TEAM_TAB_HOME);
    // The list's position filter is cleared after the page opens, so the 14 found later can only
    // come from the click.
    player_list_state().list_settings.position = 0;
    WM_BUTTON* lineups = tab_button(page, "LINEUPS");
    ASSERT_NE(lineups, nullptr);
    click_centre(lineups);
    page = page_after_click();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->tab_item_id, TEAM_TAB_LINEUP_VS_RHP_DH);
    EXPECT_EQ(player_list_state().list_settings.position, 14);
    EXPECT_EQ(team_screen_selections.last_tab_item, TEAM_TAB_LINEUP_VS_RHP_DH);

    // The record of the last help request is emptied first, so a count of 1 means that this key
    // press made exactly one request.
    last_help_page_request = {};
    key(SDLK_F1);
    EXPECT_EQ(last_help_page_request.count, 1);
    EXPECT_EQ(last_help_page_request.mode, 2);
    EXPECT_EQ(last_help_page_request.topic, TEAM_PAGE_ID);
    EXPECT_EQ(last_help_page_request.value, TEAM_TAB_LINEUP_VS_RHP_DH);

    // The same tab leads elsewhere when a lineup is already shown: from the DH lineup it goes to
    // the plain one versus RHP, although the team still plays with a designated hitter.
    click_centre(tab_button(page, "LINEUPS"));
    page = page_after_click();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->tab_item_id, TEAM_TAB_LINEUP_VS_RHP) << "from among the lineups";

    // With a menu open F1 does nothing.
    ASSERT_NE(page->header_menu, nullptr);
    click_centre(page->header_menu);
    // The open menu is the only popup. This confirms that the click opened it before F1 is tried,
    // as otherwise a count of 0 would prove nothing about menus.
    ASSERT_EQ(wm_count_shown_popups(), 1);
    last_help_page_request = {};
    key(SDLK_F1);
    EXPECT_EQ(last_help_page_request.count, 0);
}

// ---- The player strategy view --------------------------------------------------

// The player's own settings as the manager of his team sees them; another
// team's manager sees only why not, and a view without a player asks for
// one.
TEST_F(TeamPlayCommands, ThePlayerStrategyViewShowsHisSettingsToHisManagerOnly)
{
    PLAYER* ortega = database->get_player(STRATEGY_PLAYER);
    // The settings are stored before the page is opened, since the view takes them over when it is
    // built.
    ortega->strategy_override_team = 1;
    ortega->strategy_stealing = 3;
    ortega->strategy_running = -5;
    ortega->strategy_pitch_count = 100;
    ortega->strategy_never_pinch_hit = 1;
    ortega->unavailable_days = 2;
    assigned_position(ortega) = 5;
    TEAM_PAGE* page = open(montreal, TEAM_TAB_PLAYER_STRATEGY);
    struct SHOWN {
        int32_t code;
        int32_t value;  // a list's choice or a box's state
        const char* text;  // a field's
    };
    for (const SHOWN& s : {SHOWN{TEAM_CODE_PLAYER_OVERRIDE_TEAM, 1, nullptr}, SHOWN{TEAM_CODE_PLAYER_STEALING, 3, nullptr},
                           SHOWN{TEAM_CODE_PLAYER_RUNNING, -5, nullptr},
                           SHOWN{TEAM_CODE_PLAYER_FORCED_POSITION, 5, nullptr},
                           SHOWN{TEAM_CODE_PLAYER_NEVER_PINCH_HIT, 1, nullptr},
                           SHOWN{TEAM_CODE_PLAYER_NO_PINCH_IF_RESTED, 0, nullptr},
                           SHOWN{TEAM_CODE_PLAYER_PITCH_COUNT, 0, "100"}, SHOWN{TEAM_CODE_PLAYER_BENCH_DAYS, 0, "2"}}) {
        SCOPED_TRACE(s.code);
        WM_SCREEN_OBJECT* control = strategy_control(page, s.code);
        ASSERT_NE(control, nullptr);
        // The kinds are tried in turn, and a slider has to be looked for through its control. Only
        // the edit branch reads the text, so rows for other kinds can leave it null.
        if (const PANEL_SLIDER* slider = option_slider_of(control))
            EXPECT_EQ(slider->scroll_bar->value->get_int(PARAMETER_VALUE), s.value);
        else if (const auto* box = dynamic_cast<const WM_LIST_BOX*>(control))
            EXPECT_EQ(box->selected_value, s.value);
        else if (const auto* check = dynamic_cast<const WM_CHECK_BOX*>(control))
            EXPECT_EQ(check->is_checked() ? 1 : 0, s.value);
        else if (const auto* field = dynamic_cast<const WM_TEXT_EDIT*>(control))
            EXPECT_EQ(std::string(field->get_text()), s.text);
        else
            ADD_FAILURE() << "no control of a known kind";
    }

    // A tendency beyond its range is the model's to refuse: nothing changes.
    PANEL_SLIDER* stealing = option_slider_of(strategy_control(page, TEAM_CODE_PLAYER_STEALING));
    ASSERT_NE(stealing, nullptr);
    *stealing->target = 9;
    // Both the slider's target and the passed value say 9, so the refusal must come from the
    // player's own limits; he keeps his 3.
    EXPECT_EQ(page->handle_page(stealing, TEAM_CODE_PLAYER_STEALING, 9), WM_RESULT_NONE);
    EXPECT_EQ(ortega->strategy_stealing, 3);
    // A move of the slider with the mouse reaches him.
    {
        // The target was pushed to 9 above and is put back to 3, so the mouse starts from the
        // player's real value. The click lands three pixels inside the right end of the bar and
        // moves it one step, from 3 to 4. Moving, pressing and releasing get a frame each so that
        // they are handled as separate events.
        const WM_SCROLLBAR* bar = stealing->scroll_bar;
        *stealing->target = 3;
        wm_test::WM_TEST_BENCH::move_mouse(bar->x + bar->width - 3, bar->y + bar->height / 2);
        wm_test::WM_TEST_BENCH::frame();
        wm_test::WM_TEST_BENCH::button(SDL_BUTTON_LEFT, true);
        wm_test::WM_TEST_BENCH::frame();
        wm_test::WM_TEST_BENCH::button(SDL_BUTTON_LEFT, false);
        wm_test::WM_TEST_BENCH::frame();
        EXPECT_EQ(ortega->strategy_stealing, 4);
    }

    // Not his team's manager: the reason only, and no control to change.
    database->active_human_manager = add_manager("Rita", "Hale", denver, 0, 0);
    // The page is opened again after the change of manager, since the grids are built for whoever
    // is active at that time.
    page = open(montreal, TEAM_TAB_PLAYER_STRATEGY);
    wm_test::WM_TEST_BENCH::frame();
    EXPECT_EQ(page->strategy_grids[0], nullptr);
    EXPECT_EQ(page->strategy_grids[1], nullptr);
    EXPECT_EQ(page->strategy_drop_area, nullptr);

    // No player dropped yet: each grid asks for one.
    database->active_human_manager = add_manager("Lee", "Park", montreal, 0, 0);
    page = show(new TEAM_PAGE(montreal->team_id, TEAM_TAB_PLAYER_STRATEGY, 0));
    wm_test::WM_TEST_BENCH::frame();
    // Without a player the grids exist but hold no controls, unlike the view without control of
    // the team, where the grids themselves are null.
    ASSERT_NE(page->strategy_grids[0], nullptr);
    EXPECT_EQ(strategy_control(page, TEAM_CODE_PLAYER_OVERRIDE_TEAM), nullptr);
}

// The pitch count and the bench days take effect as they are typed, each
// character stored at once; a pitcher is forced only to a pitching role.
TEST_F(TeamPlayCommands, TheStrategyNumbersAreStoredAsTheyAreTyped)
{
    PLAYER* ortega = database->get_player(STRATEGY_PLAYER);
    TEAM_PAGE* page = open(montreal, TEAM_TAB_PLAYER_STRATEGY);
    wm_test::WM_TEST_BENCH::frame();
    struct CASE {
        int32_t code;
        const char* typed;
        std::vector<int64_t> stored;
    };
    const CASE cases[] = {
        {TEAM_CODE_PLAYER_PITCH_COUNT, "120", {1, 12, 120}},
        {TEAM_CODE_PLAYER_BENCH_DAYS, "35", {3, 35}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.code);
        auto* field = dynamic_cast<WM_TEXT_EDIT*>(strategy_control(page, c.code));
        ASSERT_NE(field, nullptr);
        // Text events go to the focused field, so focus comes first. The field is then emptied;
        // otherwise the first character would be added to the number already shown and the stored
        // values would not start at 1 or 3.
        field->take_focus();
        field->set_text("");
        std::vector<int64_t> stored;
        for (const char* p = c.typed; *p; ++p) {
            // The event starts zeroed, so the single character written to the text is followed by
            // the terminating zero that SDL text needs.
            SDL_Event event{};
            event.type = SDL_TEXTINPUT;
            event.text.text[0] = *p;
            wm_test::WM_TEST_BENCH::send(event);
            wm_test::WM_TEST_BENCH::frame();
            // The player is read after each frame and not only at the end. Typing 120 must give 1,
            // then 12, then 120, which shows that a value is stored without leaving the field or
            // pressing Enter.
            stored.push_back(c.code == TEAM_CODE_PLAYER_PITCH_COUNT ? ortega->strategy_pitch_count
                                                                    : ortega->unavailable_days);
        }
        EXPECT_EQ(stored, c.stored);
    }

    // The position is changed before the page is reopened because the choices of the forced
    // position list are made with the view.
    ortega->position = POSITION_PITCHER;
    page = open(montreal, TEAM_TAB_PLAYER_STRATEGY);
    wm_test::WM_TEST_BENCH::frame();
    auto* forced = dynamic_cast<WM_LIST_BOX*>(strategy_control(page, TEAM_CODE_PLAYER_FORCED_POSITION));
    ASSERT_NE(forced, nullptr);
    std::vector<std::string> items;
    for (int32_t i = 0; i < forced->popup->item_count; ++i)
        if (const WM_BUTTON* item = forced->popup->get_item(i))
            items.push_back(item->get_text());
    EXPECT_EQ(items, (std::vector<std::string>{"None", "Starting Pitcher", "Reliever", "Closer"}));
}

// "Drag & drop a player here": a player of the list dropped on either grid
// becomes the view's player, whose settings the rebuilt view shows.
TEST_F(TeamPlayCommands, APlayerDroppedOnTheStrategyGridsBecomesItsPlayer)
{
    TEAM_PAGE* page = show(new TEAM_PAGE(montreal->team_id, TEAM_TAB_PLAYER_STRATEGY, 0));
    wm_test::WM_TEST_BENCH::frame();
    ASSERT_NE(page->strategy_grids[1], nullptr);
    WM_GRID* grid = page->strategy_grids[1]->grid();
    ASSERT_NE(grid, nullptr);
    DROP_CELL cell;
    // The answer tells whether the object takes a drop at all, and the cell then says what kind of
    // target it is. Any kind other than the strategy player would send the drop to another part of
    // the page.
    ASSERT_TRUE(page->drop_cell(grid->get_cell_object(GRID_COLUMN{0}, GRID_ROW{0}), &cell));
    EXPECT_EQ(cell.kind, DROP_CELL_STRATEGY_PLAYER);
    // The drop is made on the second grid and only changes the page's player. The controls appear
    // once the frames that follow have rebuilt the view, on the same page object.
    drop_on_team_page(page, nullptr, grid, STRATEGY_PLAYER, 0);
    EXPECT_EQ(page->strategy_player_id, STRATEGY_PLAYER);
    wm_test::WM_TEST_BENCH::frame();
    wm_test::WM_TEST_BENCH::frame();
    EXPECT_NE(strategy_control(page, TEAM_CODE_PLAYER_OVERRIDE_TEAM), nullptr);
    // The gap between the two grids belongs to the view's holder and takes
    // the drop too; the frame around them is no drop target.
    WM_GRID* offense = page->strategy_grids[0]->grid();
    ASSERT_NE(offense, nullptr);
    // The point lies one pixel past the right edge of the first grid at half its height, so it
    // hits neither grid. The frame's own lookup must return the holder behind them.
    WM_SCREEN_OBJECT* gap = page->frame->object_at(offense->x + offense->width + 1, offense->y + offense->height / 2);
    ASSERT_NE(gap, nullptr);
    EXPECT_EQ(gap, page->strategy_drop_area);
    ASSERT_TRUE(page->drop_cell(gap, &cell));
    EXPECT_EQ(cell.kind, DROP_CELL_STRATEGY_PLAYER);
    EXPECT_FALSE(page->drop_cell(page->frame, &cell));
}

}  // namespace
