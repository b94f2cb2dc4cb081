// The draft rules tab: the rules of the draft in progress, those that may
// still change as lists and edits, and beside them the pick order of the
// current round, whose picks a commissioner may hand to other clubs. The
// toolbar offers the exchange files, copying the order to later rounds, a
// random order before the first pick and the way to the board.

#include <algorithm>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/team/team_order.h"
#include "model/transactions/draft.h"
#include "model/transactions/expansion_protection.h"
#include "model/world/association.h"
#include "pages/admin/draft_page.h"
#include "pages/admin/draft_view_texts.h"
#include "pages/admin/draft_view_widgets.h"
#include "platform/image.h"
#include "platform/ptrarray.h"
#include "ui/framework/app_hooks.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/widget_layouts.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/grid.h"
#include "ui/wm/image_widget.h"
#include "ui/wm/menu.h"
#include "ui/wm/text_edit.h"

using namespace draft_views;

namespace {

constexpr int32_t RULES_EXTRA_WIDTH = 46;
constexpr int32_t GRID_GAP = 4;
constexpr int32_t ORDER_ROW_EXTRA = 4;
constexpr int32_t PICK_NUMBER_WIDTH = 28;
constexpr int32_t LOGO_SIZE = 150;
constexpr int32_t ROUNDS_EDIT_LENGTH = 5;
constexpr int32_t BASELINE_EDIT_LENGTH = 50;
constexpr int32_t BUDGET_EDIT_LENGTH = 20;
// The rows after the expansion lists start here, whatever they held.
constexpr int32_t EXPANSION_RULES_END_ROW = 13;

const char* const FREE_AGENT_NOTE =
    "Players picked in the free agent draft will get an adequate 1-year contract assigned automatically. Drafted "
    "Players will be placed in the DFA-List or on the reserve roster.";
const char* const FIRST_YEAR_NOTE =
    "DUVA now supports more realistic first-year player drafts. If enabled, teams have to negotiate a signing bonus "
    "and/or a signing bonus with the picked players. The players may choose to refuse to sign, entering the draft "
    "pool again the following year. Teams will receive a compensation pick for players who do not sign prior to the "
    "deadline. The deadline is usually 2 months after the draft has concluded. If the advanced option is disabled, "
    "players will sign for their bonus demand automatically when picked. All these rules only apply to players "
    "picked in the first 5 rounds.";
const char* const BASELINE_NOTE =
    "If you have edited the slot bonus baseline or draft-eligible players, please use the function below to "
    "recalculate the bonus demands of the players.";
const char* const FIXED_BUDGET_NOTE =
    "DUVA now supports drafts with a fixed team draft budget. Players have a salary demand, and you can not draft "
    "players whose combined demands exceed the team draft budget. After the draft the team financials will be "
    "adjusted using the draft budget as the base. Please enable the option below if you want to use team draft "
    "budgets.";
const char* const ADJUST_NOTE =
    "If you have edited the league financial settings since league creation, please use the functions below to "
    "adjust demands & budgets. Player demands do NOT adjust to team budget settings however.";

const std::vector<WM_LIST_ITEM>& mode_items()
{
    // The values must agree with what build_rules_grid passes as the current choice: 1 for
    // serpentine, 0 for the rest.
    static const std::vector<WM_LIST_ITEM> items = {{"Straight Draft", 0}, {"Serpentine Draft", 1}};
    return items;
}

const std::vector<WM_LIST_ITEM>& yes_no_items()
{
    static const std::vector<WM_LIST_ITEM> items = {{"YES", 1}, {"No", 0}};
    return items;
}

const char* rules_type_text(int32_t type)
{
    switch (type) {
    case DRAFT_TYPE_EXPANSION: return "Expansion Draft";
    case DRAFT_TYPE_INAUGURAL: return "Inaugural Draft";
    case DRAFT_TYPE_FREE_AGENT: return "Free Agent Draft";
    // The default serves first-year drafts and unknown values alike, in step with
    // build_rules_grid, which sends each type it does not test by name to first_year_rows.
    default: return "First-Year Player Draft";
    }
}

std::string money(int64_t amount)
{
    return DATABASE::format_money(current_database, amount);
}

// The teams the rules league's lists take: the association's when the
// draft is shared, else the league's own, by name (A to Z).
std::vector<TEAM*> rules_teams(const LEAGUE& league, const ASSOCIATION* association)
{
    PTRARRAY list;
    // A null association, whether the draft is not shared or the lookup found nothing, means the
    // league's own teams. Null entries are dropped below, so callers may dereference what they
    // get.
    if (association)
        association->get_teams(&list);
    else
        league.get_teams(&list, true);
    std::vector<TEAM*> teams;
    for (int32_t i = 0; i < list.count; ++i)
        if (auto* team = static_cast<TEAM*>(list.get(i)))
            teams.push_back(team);
    std::sort(teams.begin(), teams.end(),
              [](const TEAM* a, const TEAM* b) { return compare_teams_by_name(a, b, 1) < 0; });
    return teams;
}

// One build's state, on the stack of build_draft_rules_view, which has tested draft and league for
// null; association may still be null. The two flags act apart: locked switches off the grid's
// controls and withholds the random order button, while commissioner opens toolbar commands and
// the club lists in the pick order.
struct RULES {
    DRAFT_PAGE& page;
    DRAFT& draft;
    LEAGUE& league;                  // the rules league
    const ASSOCIATION* association;  // when the draft is shared
    bool commissioner;
    bool locked;  // the expansion lists are shown, not changed
};

// Grid rows with their column count set row by row.
struct ROWS {
    WM_GRID* grid;
    // The next free row. Each method sets the column count before it fills its row, because the
    // row above may have used another. Code that writes cells through grid directly has to do the
    // same and advance row itself.
    int32_t row = 0;

    void full(const char* text, const char* style = STYLE_GRID_ENTRY_LEFT)
    {
        grid->set_columns(1, nullptr);
        text_cell(grid, 0, row++, text, style);
    }
    void pair(const char* caption, const std::string& value)
    {
        grid->set_columns(2, nullptr);
        caption_row(grid, row++, caption, value);
    }
    // The caption in column 0; the row's second cell is the caller's.
    int32_t caption(const char* text)
    {
        // Returns the row it has just captioned and moves on to the next, so it can stand as the
        // row argument of list_cell or edit_cell: arguments are evaluated before the call, so the
        // row already has its two columns when the second cell is placed. With row at 2, it
        // returns 2 and leaves row at 3.
        grid->set_columns(2, nullptr);
        text_cell(grid, 0, row, text, STYLE_GRID_TITLE_SMALL_LEFT);
        return row++;
    }
    void blank() { full(""); }
    void paragraph(const char* text)
    {
        grid->set_columns(1, nullptr);
        paragraph_row(grid, row++, text);
    }
    void button(const char* text, int32_t code)
    {
        grid->set_columns(1, nullptr);
        page_button_cell(grid, 0, row++, text, code, 0);
    }
};

void build_toolbar(RULES& r)
{
    PANEL_FRAME* frame = r.page.frame;
    if (!has_toolbar(frame))
        return;
    if (r.commissioner && !r.page.association_wide)
        if (auto* menu = make_widget<WM_MENU>(nullptr, WM_MENU_LAYOUT{.style = STYLE_PANEL_ACTION_BUTTON,
                                                                      .caption = "Import / Export"})) {
            menu->popup->add_item(&page_event_callback, widget_code(DRAFT_ACTION_EXPORT_CSV), 0, false,
                                  "Export Draft order & eligible players to CSV files");
            menu->popup->add_item(&page_event_callback, widget_code(DRAFT_ACTION_ASK_IMPORT_CSV), 0, false,
                                  "Import Draft result from CSV file");
            menu->position_popup();
            frame->add_toolbar_button(menu);
        }
    if (r.commissioner && !r.draft.in_supplemental_round)
        tool_button(frame, "Use current order for all remaining rounds", DRAFT_ACTION_ORDER_FOR_ALL_ROUNDS);
    if (!r.draft.started && !r.locked)
        tool_button(frame, "Assign Random Draft Order", DRAFT_CALLBACK_RANDOM_ORDER, &r.page);
    tool_button(frame, "Continue Draft", DRAFT_ACTION_CONTINUE_DRAFT);
    frame->arrange_toolbar();
}

void expansion_rows(RULES& r, ROWS& rows)
{
    // The arrays run in parallel: index i picks the code, caption, items and current value of one
    // rule. A further rule needs an entry in each, a higher loop bound and two more rows before
    // EXPANSION_RULES_END_ROW.
    const DRAFT_PAGE_ACTION codes[3] = {DRAFT_ACTION_PROTECTED_PER_TEAM, DRAFT_ACTION_AUTO_PROTECT_YEARS,
                                        DRAFT_ACTION_EXPANSION_PICK_LIMIT};
    const char* captions[3] = {"Number of protected Players per Team",
                               "Auto-protect Players with less than X Pro Service Years",
                               "Limit Picks from a single Team during Expansion Draft"};
    const std::vector<WM_LIST_ITEM>* items[3] = {&protected_players_items(), &auto_protect_items(),
                                                 &pick_limit_items()};
    const int32_t values[3] = {r.league.expansion_protected_players, r.league.expansion_auto_protect_years,
                               r.league.expansion_pick_limit};
    for (int32_t i = 0; i < 3; ++i) {
        rows.full(captions[i], STYLE_GRID_TITLE_SMALL_LEFT);
        rows.grid->set_columns(1, nullptr);
        list_cell(rows.grid, 0, rows.row++, *items[i], values[i], codes[i]);
    }
    const int32_t per_club = expansion_picks_per_club(r.league);
    if (per_club >= 0) {
        const std::string line =
            "This limit results in " + std::to_string(per_club) + " max. picks per expansion team.";
        rows.full(line.c_str());
    }
    // build_rules_grid has filled rows 0 to 3, the three rules take 4 to 9 and the limit line
    // takes row 10. Blanks then fill 11 and 12, or 10 to 12 when there is no limit line, so
    // "Current Round" lands on row 13 either way.
    while (rows.row < EXPANSION_RULES_END_ROW)
        rows.blank();
}

void first_year_rows(RULES& r, ROWS& rows)
{
    // Each early return cuts the block short. Without rules_financials nothing is added; with
    // advanced signings off, the note and the switch remain so that the option can be turned on,
    // but the baseline and the demand command do not show.
    if (!r.league.rules_financials)
        return;
    rows.blank();
    rows.paragraph(FIRST_YEAR_NOTE);
    list_cell(rows.grid, 1, rows.caption("Advanced Draftee Signings"), yes_no_items(),
              r.league.advanced_draftee_signing ? 1 : 0, DRAFT_ACTION_ADVANCED_SIGNINGS);
    if (!r.league.advanced_draftee_signing)
        return;
    edit_cell(rows.grid, 1, rows.caption("Slot Bonus Baseline"), money(r.league.slot_bonus_baseline).c_str(),
              BASELINE_EDIT_LENGTH, DRAFT_ACTION_SLOT_BASELINE, 0);
    rows.paragraph(BASELINE_NOTE);
    rows.button("Recalculate Player Demands", DRAFT_ACTION_RECALCULATE_BONUS_DEMANDS);
}

void inaugural_rows(RULES& r, ROWS& rows)
{
    rows.blank();
    rows.paragraph(FIXED_BUDGET_NOTE);
    list_cell(rows.grid, 1, rows.caption("Draft with fixed Budget"), yes_no_items(), r.league.fixed_budget_draft ? 1 : 0,
              DRAFT_CALLBACK_FIXED_BUDGET, &r.page);
    // The budget edits and commands show only while the fixed budget is on. The switch comes
    // before this test, or an option once turned off could not be turned on again from this grid.
    if (!r.league.fixed_budget_draft)
        return;
    edit_cell(rows.grid, 1, rows.caption("Team Draft Budget"), money(r.league.team_draft_budget).c_str(),
              BUDGET_EDIT_LENGTH, DRAFT_CALLBACK_LEAGUE_BUDGET, 0, &r.page);
    rows.button("Apply Budget to all Teams", DRAFT_ACTION_BUDGET_FOR_ALL);
    rows.paragraph(ADJUST_NOTE);
    rows.grid->set_columns(2, nullptr);
    // Both buttons share one row, so row moves on only with the second. The columns are set by
    // hand because no method of ROWS fills a row with two buttons.
    page_button_cell(rows.grid, 0, rows.row, "Recalculate Player Demands", DRAFT_ACTION_RECALCULATE_DEMANDS, 0);
    page_button_cell(rows.grid, 1, rows.row++, "Recalculate Budgets", DRAFT_ACTION_RECALCULATE_BUDGETS, 0);
    rows.paragraph("You may edit each team's budget below:");
    // The teams' edits share one code and are told apart by the team's id, which goes along as the
    // last argument; the league's own budget edit above passes 0 in that place.
    for (TEAM* team : rules_teams(r.league, r.association))
        edit_cell(rows.grid, 1, rows.caption(team->get_team_name(true)), money(team->fixed_draft_budget).c_str(),
                  BUDGET_EDIT_LENGTH, DRAFT_ACTION_TEAM_BUDGET, team->team_id);
    rows.button("Adjust Budgets using City Population", DRAFT_ACTION_BUDGETS_BY_POPULATION);
}

// Online, a user without the commissioner's rights reads the rules and
// changes none: every list, edit and command button of the grid is off
// (the page refuses the commands too).
void lock_rules(WM_GRID* grid)
{
    for (int32_t row = 0; row < grid->row_count; ++row)
        for (int32_t column = 0; column < grid->rows[row]->cell_count; ++column) {
            WM_SCREEN_OBJECT* cell = grid->get_cell_object(GRID_COLUMN{column}, GRID_ROW{row});
            // The edit test comes first, so an edit becomes read-only rather than disabled. Among
            // the other widgets, buttons are switched off unless their callback is
            // app_global_event. An empty cell gives null, which both casts pass over.
            if (auto* edit = dynamic_cast<WM_TEXT_EDIT*>(cell))
                edit->set_read_only(true);
            else if (auto* button = dynamic_cast<WM_BUTTON*>(cell); button && button->event_callback != &app_global_event)
                button->set_enabled(false);
        }
}

void build_rules_grid(RULES& r, const WM_RECT& rect)
{
    WM_GRID* grid = background_grid(r.page.frame, rect, 1);
    if (!grid)
        return;
    ROWS rows{grid};
    const DRAFT& d = r.draft;
    rows.full("Draft Rules & Info", STYLE_GRID_TITLE_LEFT);
    rows.pair("Draft Type", rules_type_text(d.draft_type));
    // A first-year draft offers no choice of mode, and the other types lose theirs once the draft
    // has started; the mode then shows as plain text. Only the value 1 counts as serpentine, so
    // anything else reads as straight.
    const bool mode_may_change = !d.started && d.draft_type != DRAFT_TYPE_FIRST_YEAR;
    if (mode_may_change)
        list_cell(grid, 1, rows.caption("Draft Mode"), mode_items(), d.serpentine == 1 ? 1 : 0, DRAFT_CALLBACK_MODE,
                  &r.page);
    else
        rows.pair("Draft Mode", d.serpentine == 1 ? "Serpentine Draft" : "Straight Draft");
    if (d.draft_type == DRAFT_TYPE_FIRST_YEAR)
        rows.pair("Number of Rounds", std::to_string(d.rounds));
    else
        edit_cell(grid, 1, rows.caption("Number of Rounds"), std::to_string(d.rounds).c_str(), ROUNDS_EDIT_LENGTH,
                  DRAFT_CALLBACK_ROUNDS, 0, &r.page);
    if (d.draft_type == DRAFT_TYPE_EXPANSION)
        expansion_rows(r, rows);
    rows.pair("Current Round", std::to_string(d.current_round) + (d.in_supplemental_round ? " (Supplemental)" : ""));
    rows.pair("Current Pick", std::to_string(d.current_pick));
    rows.pair("Eligible Players", std::to_string(d.eligible_players.count));
    if (d.draft_type == DRAFT_TYPE_FREE_AGENT) {
        rows.blank();
        rows.paragraph(FREE_AGENT_NOTE);
    } else if (d.draft_type == DRAFT_TYPE_INAUGURAL) {
        inaugural_rows(r, rows);
    } else if (d.draft_type != DRAFT_TYPE_EXPANSION) {
        first_year_rows(r, rows);
    }
    // Locking walks the cells already in the grid, so it has to follow the last row added; a
    // control put in after it would stay enabled.
    if (r.locked)
        lock_rules(grid);
    fit_cells(grid);
    grid->update_scroll_position();
}

// ---- The current round's order.

struct ORDER_PICK {
    int32_t number = 0;
    // Null for a pick without a club. build_order_grid tests it before calling add_order_pick,
    // which dereferences it unchecked.
    TEAM* team = nullptr;
    bool emphasis = false;
    // Wins over emphasis when the link's style is chosen. It stays false in a supplemental round,
    // where emphasis marks the pick at supplemental_index as well as the human teams.
    bool on_the_clock = false;
};

// Picks without a club are kept in the result, so the element at index i is pick number i + 1 and
// the split into two halves can go by position.
std::vector<ORDER_PICK> current_round_picks(const DRAFT& d)
{
    std::vector<ORDER_PICK> picks;
    const TEAM* on_the_clock = d.get_current_team();
    if (d.in_supplemental_round) {
        for (int32_t k = 1; k <= d.compensation_picks.count; ++k) {
            // Pick numbers and supplemental_index count from 1 but the array from 0, so pick 1 is
            // get(0).
            const auto* entry = static_cast<const COMPENSATION_PICK*>(d.compensation_picks.get(k - 1));
            TEAM* team = entry ? current_database->get_team(entry->team_id) : nullptr;
            picks.push_back({k, team, team && (k == d.supplemental_index || team->human_team), false});
        }
        return picks;
    }
    const int32_t n = d.count_picks_in_round(d.current_round, false);
    for (int32_t k = 1; k <= n; ++k) {
        const DRAFT_PICK* pick = d.find_pick(d.current_round, k);
        TEAM* team = pick && pick->team_id != 0 ? current_database->get_team(pick->team_id) : nullptr;
        // team is tested before the comparison, since a missing club would otherwise equal a null
        // team on the clock.
        picks.push_back({k, team, team && team->human_team, team && team == on_the_clock});
    }
    return picks;
}

// Fills three columns starting at column: number, logo and club. build_order_grid passes 0 for the
// left half and 3 for the right. The row comes before the column here, the other way round from
// text_cell and list_cell.
void add_order_pick(RULES& r, WM_GRID* grid, int32_t row, int32_t column, const ORDER_PICK& pick,
                    const std::vector<WM_LIST_ITEM>* team_items)
{
    text_cell(grid, column, row, std::to_string(pick.number).c_str());
    if (IMAGE* logo = pick.team->get_logo_image(LOGO_SIZE, LOGO_SIZE))
        if (auto* image =
                make_cell_widget<WM_IMAGE>(grid, GRID_COLUMN{column + 1}, GRID_ROW{row}, WM_IMAGE_LAYOUT{}))
            image->picture.copy_image(logo);
    if (team_items) {
        // The list takes the place of the link. pick.number goes along because the lists of the
        // round share one code and a club's id alone does not tell which pick is meant.
        list_cell(grid, column + 2, row, *team_items, pick.team->team_id, DRAFT_ACTION_PICK_TEAM, nullptr, pick.number);
        return;
    }
    const char* style = pick.on_the_clock ? STYLE_GRID_ENTRY_BUTTON_RED
                        : pick.emphasis   ? STYLE_GRID_ENTRY_BUTTON_BOLD
                                          : STYLE_GRID_ENTRY_BUTTON;
    link_cell(grid, column + 2, row, pick.team->get_team_name(true), LINK_TEAM, pick.team->team_id, style);
    (void)r;
}

void build_order_grid(RULES& r, const WM_RECT& rect)
{
    WM_GRID* grid = background_grid(r.page.frame, rect, 1);
    if (!grid)
        return;
    const DRAFT& d = r.draft;
    const std::string title = std::string(d.in_supplemental_round ? "Draft Order in Supplemental Round "
                                                                  : "Draft Order in Round ") +
                              std::to_string(d.current_round);
    text_cell(grid, 0, 0, title.c_str(), STYLE_GRID_TITLE_LEFT);
    // The row height is given with the rows' spacing.
    grid->set_row_height(int16_t(grid->row_height + grid->style.y_spacing + ORDER_ROW_EXTRA));
    // Read back after set_row_height, because the column widths below come from the final height.
    // Negative weights are fixed widths and each 1 takes a share of the rest: at a height of 24
    // the number gets 28 and the logo 24, at 40 both get 40.
    const int32_t height = grid->row_height;
    // The logo's column is square; the pick's number takes at least room for
    // three digits.
    const int16_t number = int16_t(-std::max(height, PICK_NUMBER_WIDTH));
    const int16_t weights[6] = {number, int16_t(-height), 1, number, int16_t(-height), 1};
    grid->set_columns(6, weights);

    // A commissioner hands regular picks to any club of the draft.
    std::vector<std::string> names;
    std::vector<WM_LIST_ITEM> items;
    const bool lists = r.commissioner && !d.in_supplemental_round;
    if (lists) {
        // The items point into names, so this loop must finish before the next one takes any
        // c_str(): a push_back may move the strings. Both loops need the same order and the same
        // test, or names and ids would drift apart. In an expansion draft only clubs with
        // expansion_flag are offered.
        for (TEAM* team : rules_teams(r.league, r.association))
            if (d.draft_type != DRAFT_TYPE_EXPANSION || team->expansion_flag)
                names.push_back(team->get_team_name(true));
        size_t i = 0;
        for (TEAM* team : rules_teams(r.league, r.association))
            if (d.draft_type != DRAFT_TYPE_EXPANSION || team->expansion_flag)
                items.push_back({names[i++].c_str(), team->team_id});
    }
    const std::vector<ORDER_PICK> picks = current_round_picks(d);
    const int32_t n = int32_t(picks.size());
    // An odd count gives the extra pick to the left. With 7 picks, all with clubs, half is 4: rows
    // 1 to 4 show picks 1 to 4 on the left and 5 to 7 on the right. At k = 3, k + half is 7, and
    // the bound test below stops a read past the end.
    const int32_t half = (n + 1) / 2;
    int32_t row = 1;
    for (int32_t k = 0; k < half; ++k) {
        if (!picks[size_t(k)].team)
            continue;
        add_order_pick(r, grid, row, 0, picks[size_t(k)], lists ? &items : nullptr);
        if (k + half < n && picks[size_t(k + half)].team)
            add_order_pick(r, grid, row, 3, picks[size_t(k + half)], lists ? &items : nullptr);
        ++row;
    }
    fit_cells(grid);
    grid->update_scroll_position();
}

}  // namespace

// The frame, draft, database and league are tested before anything is built, because the helpers
// use them unchecked. Without an active manager the user does not count as a commissioner. The
// association is looked up only when association_wide is set; otherwise it stays null and the
// lists take the league's teams.
void DRAFT_PAGE::build_draft_rules_view()
{
    if (!frame || !draft || !current_database)
        return;
    LEAGUE* league = draft_league();
    if (!league)
        return;
    const HUMAN_MANAGER* manager = current_database->active_human_manager;
    const bool commissioner = manager && manager->is_commissioner();
    const ASSOCIATION* association = association_wide ? current_database->get_association(league->association_id)
                                                      : nullptr;
    RULES rules{*this, *draft, *league, association, commissioner, is_online_locked()};
    build_toolbar(rules);
    const int32_t width = std::max<int32_t>(frame->get_content_width(), 1);
    const int32_t height = std::max<int32_t>(frame->get_content_height(), 1);
    // At a width of 1200 the rules take 400 + 46 = 446, and the order starts at 450 with 750 left.
    // At a width of 60 the rules are cut to 60 and the order would start at 64, so it is left out.
    const int32_t rules_width = std::min(width / 3 + RULES_EXTRA_WIDTH, width);
    build_rules_grid(rules, WM_RECT{0, 0, rules_width, height});
    const int32_t order_left = rules_width + GRID_GAP;
    if (order_left < width)
        build_order_grid(rules, WM_RECT{order_left, 0, width - order_left, height});
}
