// The historical road's third and fourth steps: the real transactions and
// lineups, the minor leagues and their rosters, then what happens over
// successive seasons (player development, expansion, financials). Each
// choice goes into the league through its rules.

#include <algorithm>
#include <iterator>
#include <new>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/league_rules.h"
#include "model/newgame/wizard_historical.h"
#include "model/world/world.h"
#include "pages/setup_dialogs/wizard_dialog.h"
#include "ui/framework/dialog_sizes.h"
#include "ui/framework/widget_layouts.h"
#include "ui/skin_names.h"
#include "ui/wm/check_box.h"
#include "ui/wm/grid.h"
#include "ui/wm/menu.h"
#include "ui/wm/rect.h"
#include "ui/wm/script.h"

namespace {

// Vertical space between two sections of a page. Half of it, 4, separates a paragraph from the
// controls it introduces, so that text and controls read as one block.
constexpr int32_t SECTION_GAP = 8;
// Relative widths of the caption and control columns: one part to two, so a column 300 wide gives
// about 100 to the caption.
constexpr int16_t FORM_WEIGHTS[2] = {1, 2};
// Real transactions and lineups exist from this season on.
constexpr int32_t FIRST_REAL_TRANSACTIONS_SEASON = 1901;

constexpr const char* REAL_TRANSACTIONS_TEXT =
    "Please select if you want to use real historical transactions and lineups. Using these options will disable the "
    "following rules & options: Financial system, minor leagues, roster limits, trades, draft, injuries, "
    "suspensions.";
constexpr const char* FULL_ROSTERS_TEXT =
    "Please specify if you want the minor leagues to require complete rosters. If enabled, the game will fill the "
    "minor leagues with fictional players. If disabled, no fictional players are generated and ghost players are "
    "used to fill empty roster spots when simulating minor league games. If you use full roster, you may block "
    "fictional players from reaching the major leagues.";
constexpr const char* DEVELOPMENT_TEXT =
    "The following options apply when you play multiple successive seasons. In your historical league, you can "
    "either have the players develop based on their talent ratings or the way they did in reality. If enabling the "
    "following option, players will get recalculated ratings before each season, and primary positions based on "
    "where they played in real life.";
constexpr const char* EXPANSION_TEXT =
    "Now please select whether you want the league to expand at the proper time, and whether you want to hold an "
    "expansion draft. If enabled, the game will also automatically handle team name & nickname changes, league "
    "alignment changes, and update ballpark names and park factors.";
constexpr const char* FINANCIALS_TEXT =
    "DUVA supports importing adjusted financial settings after each season. When you start in 1940 for example, "
    "ticket prices, attendance and salaries are low, but will increase once you progress in time.";

// The values travel both ways: wizard_player_development yields one of them to pick the selected
// entry, and the chosen entry's value goes back unchanged to set_wizard_player_development.
// Reordering the entries is harmless, while changing a value breaks that pairing.
constexpr WM_LIST_ITEM DEVELOPMENTS[] = {
    {"Recalculate player ratings before each season using real stats", WIZARD_DEVELOPMENT_RECALCULATED},
    {"Use talent ratings and DUVA development engine", WIZARD_DEVELOPMENT_ENGINE},
    {"Disable player development (recommended for replay leagues)", WIZARD_DEVELOPMENT_DISABLED}};

// Gives null for a missing database or world, an id of zero or less, an unknown league and one
// marked deleted, so callers need a single test. The conditions run left to right, which keeps
// database->world from being read through a null database.
LEAGUE* league_of(DATABASE* database, int32_t league_id)
{
    LEAGUE* league = database && database->world && league_id > 0 ? database->world->get_league(league_id) : nullptr;
    return league && !league->deleted ? league : nullptr;
}

// Anything that is not a check box, null included, counts as unchecked. That lets
// handle_historical_rule call this before it knows which kind of control reported.
bool checked(WM_SCREEN_OBJECT* control)
{
    auto* box = dynamic_cast<WM_CHECK_BOX*>(control);
    return box && box->is_checked();
}

// The box the wizard made last, enabled or not.
void enable_last_box(WM_SCREEN_OBJECT* content, bool enabled)
{
    // Works by position: the box must be the newest child of the content, so the call has to
    // follow directly on the add_check_box it is meant for. With another widget added in between,
    // the cast fails or a different box is changed.
    if (content && !content->children.empty())
        if (auto* box = dynamic_cast<WM_CHECK_BOX*>(content->children.last()))
            box->set_enabled(enabled);
}

}  // namespace

// Lays the page out from top to bottom, each helper taking the current height and returning the
// next free one. What appears depends on rules already stored in the league, which is why the
// handler asks for a rebuild after changing a rule that other controls depend on.
void WIZARD_DIALOG::build_historical_rules_page()
{
    LEAGUE* league = league_of(database, league_id);
    if (!league)
        return;
    int32_t top = SECTION_GAP;
    // All three conditions must hold for the offer: a league starting in 1901 gets the two boxes,
    // one starting in 1900 goes straight to the minor league boxes, and so does any league while
    // hist_all_eras is set.
    if (league->historical_league && league->historical_year >= FIRST_REAL_TRANSACTIONS_SEASON &&
        !database->historical_import.hist_all_eras) {
        top = add_paragraph(REAL_TRANSACTIONS_TEXT, top) + SECTION_GAP / 2;
        top = add_check_box("Use real historical transactions", league->use_historical_transactions != 0,
                            WIZARD_CODE_REAL_TRANSACTIONS, top);
        top = add_check_box("Use real historical lineups", league->use_historical_lineups != 0,
                            WIZARD_CODE_REAL_LINEUPS, top) +
              SECTION_GAP;
        // Real lineups can be chosen only together with real transactions. This must run while the
        // lineups box is still the last child, before anything else is added.
        enable_last_box(content, league->use_historical_transactions != 0);
        // History makes the rosters: no minor leagues of the league's own.
        if (league->use_historical_transactions)
            return;
    }
    // Reached when real transactions are off or were not offered. A league that is not historical
    // gets these level boxes and nothing more.
    top = build_minor_level_boxes(top) + SECTION_GAP;
    if (!league->historical_league)
        return;
    // Ghost players fill the rosters: there are no fictional players to block.
    if (league->allow_ghost_players && league->block_fictional_players)
        set_league_rule(database, league, LEAGUE_RULE_BLOCK_FICTIONAL, 0, !on_game_being_created());
    top = add_paragraph(FULL_ROSTERS_TEXT, top) + SECTION_GAP / 2;
    // The box is the reverse of the stored rule: ticked means allow_ghost_players is 0. The
    // handler turns it round again with 1 - on.
    top = add_check_box("Require full minor league rosters", league->allow_ghost_players == 0,
                        WIZARD_CODE_FULL_MINOR_ROSTERS, top);
    add_check_box("Block fictional players from reaching majors", league->block_fictional_players != 0,
                  WIZARD_CODE_BLOCK_FICTIONAL, top);
    // Acts on the blocking box just added, which is open to the user only while full rosters are
    // required.
    enable_last_box(content, league->allow_ghost_players == 0);
}

// Builds the development, expansion and financial sections in that order. The draft rule is
// settled first, since its box takes its state from the league further down.
void WIZARD_DIALOG::build_historical_seasons_page()
{
    LEAGUE* league = league_of(database, league_id);
    if (!league)
        return;
    // Tells set_league_rule whether the league belongs to a game already under way, as opposed to
    // one the wizard is still creating.
    const bool running = !on_game_being_created();
    // No expansion, no expansion draft.
    if (!league->auto_expand && league->expansion_mode)
        set_league_rule(database, league, LEAGUE_RULE_EXPANSION_DRAFT, 0, running);
    const int32_t row_height = dialog_form_row_height();
    int32_t top = add_paragraph(DEVELOPMENT_TEXT, SECTION_GAP) + SECTION_GAP / 2;
    // A grid of one row and two columns, 2 taller than the row itself. If it cannot be made, the
    // list is left out and the rest of the page is still built.
    if (WM_GRID* grid = make_widget<WM_GRID>(content, WM_GRID_LAYOUT{.rect = {column_left(), top, column_width(),
                                                                              row_height + 2},
                                                                     .style = STYLE_GRID_BLANK,
                                                                     .columns = 2,
                                                                     .column_weights = FORM_WEIGHTS,
                                                                     .row_height = row_height})) {
        grid->add_text_cell(0, 0, skin_style(STYLE_WIZARD_FORM_LABEL), "Player development...");
        bind_list(make_cell_widget<WM_LIST_BOX>(
                      grid, GRID_COLUMN{1}, GRID_ROW{0},
                      WM_LIST_BOX_LAYOUT{.items = DEVELOPMENTS,
                                         .item_count = int32_t(std::size(DEVELOPMENTS)),
                                         .selected_value = wizard_player_development(*database, *league)}),
                  WIZARD_CODE_DEVELOPMENT);
    }
    // Moves on by the grid's full height plus a gap, whether or not the grid was made, so the
    // sections below keep their places.
    top += row_height + 2 + SECTION_GAP;
    top = add_paragraph(EXPANSION_TEXT, top) + SECTION_GAP / 2;
    top = add_check_box("Automatically expand league", league->auto_expand != 0, WIZARD_CODE_AUTO_EXPAND, top);
    top = add_check_box("Hold expansion draft", league->expansion_mode != 0, WIZARD_CODE_EXPANSION_DRAFT, top) +
          SECTION_GAP;
    // Has to come before the financial box is added; afterwards the last child would be that box
    // and not the draft's.
    enable_last_box(content, league->auto_expand != 0);
    top = add_paragraph(FINANCIALS_TEXT, top) + SECTION_GAP / 2;
    add_check_box("Enable automatic import of financial settings", league->import_financial_settings != 0,
                  WIZARD_CODE_IMPORT_FINANCIALS, top);
}

// Applies one control's choice to the league. True means the code was dealt with here; false
// leaves it unhandled, as happens for a foreign code, another page or a league that is gone.
bool WIZARD_DIALOG::handle_historical_rule(WM_SCREEN_OBJECT* control, int32_t code)
{
    // Codes are accepted only while one of the two historical pages is the current step, so the
    // same code arriving from a different page changes nothing here.
    const WIZARD_STEP* shown = current_step();
    if (!shown || (shown->page != WIZARD_PAGE::HISTORICAL_RULES && shown->page != WIZARD_PAGE::HISTORICAL_SEASONS))
        return false;
    LEAGUE* league = league_of(database, league_id);
    if (!league)
        return false;
    const bool running = !on_game_being_created();
    // Worked out once for all cases. It is 0 for the development list, whose case ignores it and
    // reads the selected value instead.
    const int32_t on = checked(control) ? 1 : 0;
    switch (code) {
    case WIZARD_CODE_REAL_TRANSACTIONS:
        // The test that follows reads the league again and not the box, so the minor levels are
        // cleared only if the rule really ended up on. Turning it off later does not bring the
        // levels back.
        set_league_rule(database, league, LEAGUE_RULE_HISTORICAL_TRANSACTIONS, on, running);
        // History brings its own minor leaguers: none of the wizard's.
        if (league->use_historical_transactions)
            std::fill(std::begin(minor_levels), std::end(minor_levels), false);
        // The page has a different shape with and without real transactions: the lineups box opens
        // or closes, and the whole minor league part comes or goes.
        rebuild_requested = true;
        return true;
    case WIZARD_CODE_REAL_LINEUPS:
        // Needs no rebuild, as no other control on the page depends on this rule.
        set_league_rule(database, league, LEAGUE_RULE_HISTORICAL_LINEUPS, on, running);
        return true;
    case WIZARD_CODE_FULL_MINOR_ROSTERS:
        // Ticked gives 0, no ghost players; unticked gives 1, ghost players allowed. The rebuild
        // then opens or closes the blocking box and clears its rule where ghost players are in
        // use.
        set_league_rule(database, league, LEAGUE_RULE_GHOST_PLAYERS, 1 - on, running);
        rebuild_requested = true;
        return true;
    case WIZARD_CODE_BLOCK_FICTIONAL:
        set_league_rule(database, league, LEAGUE_RULE_BLOCK_FICTIONAL, on, running);
        return true;
    case WIZARD_CODE_DEVELOPMENT:
        if (auto* list = dynamic_cast<WM_LIST_BOX*>(control))
            set_wizard_player_development(database, league, list->selected_value);
        // The rebuilt list takes its selection from the league again, so it shows what was stored
        // and not merely what was clicked.
        rebuild_requested = true;
        return true;
    case WIZARD_CODE_AUTO_EXPAND:
        // Turning expansion off leaves the draft rule as it was for the moment; the rebuild asked
        // for here clears it and disables its box.
        set_league_rule(database, league, LEAGUE_RULE_AUTO_EXPAND, on, running);
        rebuild_requested = true;
        return true;
    case WIZARD_CODE_EXPANSION_DRAFT:
        set_league_rule(database, league, LEAGUE_RULE_EXPANSION_DRAFT, on, running);
        rebuild_requested = true;
        return true;
    case WIZARD_CODE_IMPORT_FINANCIALS:
        set_league_rule(database, league, LEAGUE_RULE_AUTO_IMPORT_FINANCIALS, on, running);
        return true;
    default: return false;
    }
}
