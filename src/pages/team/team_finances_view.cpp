// The team screen's finances view: its guards, the header bar's button and
// the left column (the summary with the league ranks, the owner, the
// general information with the ticket price and team focus); the middle
// and right columns have files of their own.

#include "pages/team/team_finances_view.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/season/team_rankings.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "pages/team/team_finance_cells.h"
#include "pages/team/team_page.h"
#include "platform/calendar_date.h"
#include "platform/clamp16.h"
#include "platform/label_texts.h"
#include "platform/position_and_ordinal_texts.h"
#include "platform/ptrarray.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/widget_layouts.h"
#include "ui/panels/grid_background.h"
#include "ui/panels/profile_panel_grid.h"
#include "ui/panels/rating_grid_styles.h"
#include "ui/panels/rating_panel.h"
#include "ui/skin_names.h"
#include "ui/wm/button.h"
#include "ui/wm/grid.h"
#include "ui/wm/menu.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"
#include "ui/wm/text_edit.h"

using namespace team_finance;

namespace {

// The panel's height in rows. The owner's values use rows 1 to 8, 10 and 11; row 9 stays empty and
// sets the expectation and mood apart.
constexpr int32_t OWNER_ROWS = 12;
constexpr int16_t OWNER_LABEL_WIDTH = 120;
constexpr int32_t BLOCK_GAP = 4;
constexpr int32_t TICKET_TEXT_LENGTH = 50;
constexpr int32_t DATE_STYLE_MONTH_DAY_YEAR = 2;
constexpr int32_t RATING_DISPLAY_SCALE_1_TO_10 = 2;
// Brings market and loyalty to the scale of the fan interest, which is doubled: a market of 7
// gives 140, as does a fan interest of 70.
constexpr int32_t RATING_UNITS_PER_STEP = 20;
constexpr int32_t TRAIT_TOP_BAND = 5;

// The owner's mood pictures, best first, with the lowest score of each.
struct MOOD_PICTURE {
    int32_t above;  // the score must be above this
    const char* name;
};
// The order must stay descending, since the first entry the score exceeds is taken. The test is
// strict: 91 gets the first picture, 90 the second, and 75 the third. The view's array of loaded
// pictures follows the same order.
constexpr MOOD_PICTURE MOOD_PICTURES[] = {
    {90, IMAGE_PLAYER_MOOD_GREAT},      {75, IMAGE_PLAYER_MOOD_VERY_GOOD},   {49, IMAGE_PLAYER_MOOD_GOOD},
    {40, IMAGE_PLAYER_MOOD_UNDECIDED},  {30, IMAGE_PLAYER_MOOD_UNHAPPY},     {15, IMAGE_PLAYER_MOOD_VERY_UNHAPPY},
    {INT32_MIN, IMAGE_PLAYER_MOOD_ANGRY},
};
constexpr int32_t MOOD_PICTURE_COUNT = int32_t(std::size(MOOD_PICTURES));

// Indexed by the owner's expectation, 1 to 5; entry 0 also serves for values outside that range.
const char* const EXPECTATION_TEXTS[] = {"None", "Close to .500-Ball", "Play .500-Ball", "Winning Record",
                                         "Reach the Playoffs", "Win the Championship!"};

// The focus list's items and the read-only texts, by focus value.
const WM_LIST_ITEM FOCUS_ITEMS[] = {
    {"Neutral", FOCUS_NEUTRAL}, {"Win Now!", FOCUS_WIN_NOW}, {"Rebuild", FOCUS_REBUILDING}};
// Indexed directly by the focus value, so the order must follow the FOCUS_ constants, whereas the
// list items above carry their values with them.
const char* const FOCUS_TEXTS[] = {"Neutral", "Win Now!", "Rebuilding"};

// Null when there is no database or no active manager; the two checks below treat both cases as
// having no rights.
HUMAN_MANAGER* active_manager(const DATABASE* database)
{
    return database ? database->active_human_manager : nullptr;
}

bool is_commissioner(const DATABASE* database)
{
    const HUMAN_MANAGER* manager = active_manager(database);
    return manager && manager->has_commissioner_rights();
}

// Decides two things: whether an online league shows the view at all, and whether price and focus
// can be edited or only read.
bool controls_team(const DATABASE* database, const TEAM& team)
{
    const HUMAN_MANAGER* manager = active_manager(database);
    return manager && manager->can_control_team(team.team_id);
}

// A message alone across the top of the panel.
void show_guard(const FINANCE_VIEW& view, const char* message)
{
    WM_GRID* grid = create_styled_grid_with_background(
        view.frame, 0, 0, clamp16(view.width - 1), clamp16(view.row), 1, nullptr, 1,
        skin_style(STYLE_GRID_DEFAULT_FIXED_TOP), skin_style(STYLE_TABLE_SCROLLBAR));
    if (!grid)
        return;
    grid->add_text_cell(0, 0, skin_style(STYLE_GRID_TITLE_LEFT), message);
    view.frame->add_child(grid, true);
}

// The title and the four rows that build_summary writes. A row added there needs this count
// raised, or the grid is too short and the blocks below do not move down.
constexpr int32_t SUMMARY_ROWS = 5;

// The left column's blocks one under the other: the summary's five rows,
// the owner's twelve and the general information below.
int32_t summary_bottom(const FINANCE_VIEW& view)
{
    // Edges are inclusive, so a grid 105 pixels high that starts at 0 ends at 104.
    return grid_height_for_rows(SUMMARY_ROWS, view.row) - 1;
}
int32_t owner_top(const FINANCE_VIEW& view)
{
    return summary_bottom(view) + 1 + BLOCK_GAP;
}
int32_t general_top(const FINANCE_VIEW& view)
{
    // If the summary ends at 104 and rows are 20 pixels high, the owner starts at 104 + 1 + 4 =
    // 109 and this block at 109 + 240 + 4 = 353.
    return owner_top(view) + OWNER_ROWS * view.row + BLOCK_GAP;
}

// "1st", or "t-2nd" when the value is shared: the team's place among the
// league's teams by the value.
std::string rank_text(const PTRARRAY& teams, const TEAM& team, int64_t (*value)(const TEAM&))
{
    bool tied = false;
    // The call also reports through tied whether another team has the same value, so it must run
    // before the prefix is chosen.
    const int32_t rank = rank_team_by_value(&teams, team, value, &tied);
    return std::string(tied ? "t-" : "") + ordinal_text(rank);
}

void build_summary(const FINANCE_VIEW& view)
{
    WM_GRID* grid = add_grid(view.frame, {0, 0, view.column, summary_bottom(view)}, view.row);
    if (!grid)
        return;
    CELLS cells(grid);
    PTRARRAY teams;
    view.league->get_teams(&teams, true);
    // Both ranks are kept as strings of their own because the cells below take pointers to their
    // text.
    const std::string budget_rank =
        rank_text(teams, *view.team, [](const TEAM& team) { return int64_t(team.finances.budget); });
    const std::string payroll_rank = rank_text(teams, *view.team, [](const TEAM& team) {
        return int64_t(team.compute_player_payroll());
    });
    // The list is needed only for the two ranks, whose texts do not point into it, so it can be
    // emptied before the cells are written.
    teams.remove_all();

    cells.header(0, "Financial Summary");
    // The header left the grid with one column, so the three-column layout has to be set before
    // the ranked rows. The last two rows have no rank and switch again.
    cells.layout(LAYOUT_RANKED);
    cells.label(0, 1, "Budget");
    cells.text(1, 1, budget_rank.c_str(), STYLE_GRID_ENTRY);
    cells.plain(2, 1, view.team->finances.budget);
    cells.label(0, 2, "Player Payroll");
    cells.text(1, 2, payroll_rank.c_str(), STYLE_GRID_ENTRY);
    cells.plain(2, 2, view.team->compute_player_payroll());
    cells.layout(LAYOUT_WIDE_PAIR);
    cells.label(0, 3, "Money for Free Agents");
    // The flag picks the kind of contract: false for free agents here, true for extensions in the
    // next row.
    cells.room(1, 3, view.team->compute_room_for_contract(false));
    cells.label(0, 4, "Money for Extensions");
    cells.room(1, 4, view.team->compute_room_for_contract(true));
}

// The band of a one-to-ten trait, its top values (9 and 10) in the top band.
uint32_t trait_style(int32_t value)
{
    // Whole-number halving puts two values in a band: 2 and 3 give band 2, 8 and 9 give band 5. A
    // 10 would give 6, which the limit holds at 5.
    return profile_style_for_band(std::min(value / 2 + 1, TRAIT_TOP_BAND));
}

const IMAGE* mood_picture(int32_t score, IMAGE* const (&pictures)[MOOD_PICTURE_COUNT])
{
    for (int32_t i = 0; i < MOOD_PICTURE_COUNT; ++i)
        if (score > MOOD_PICTURES[i].above)
            return pictures[i];
    // The last entry's bound is INT32_MIN, so only a score of exactly that value gets here.
    return nullptr;
}

// A picture after a value's text at the text's height, apart from it (a
// label's set_image would fill the whole cell with it, and a flag at its
// own size is cut to the line).
void set_value_icon(WM_SCRIPT* value, const IMAGE* picture)
{
    // Callers hand over the results of their lookups unchecked; a missing label, a missing picture
    // or one without pixels leaves the value as text only.
    if (!value || !picture || !picture->has_pixels())
        return;
    // The flags are added to those the label already has, so its other settings stay.
    value->label_flags |= WM_SCRIPT_ICON_RIGHT | WM_SCRIPT_ICON_ATTACH;
    value->set_line_icon(picture, WM_LINE_ICON_GAP);
}

void build_owner(const FINANCE_VIEW& view, IMAGE* const (&moods)[MOOD_PICTURE_COUNT])
{
    const int32_t r = view.row;
    const int32_t top = owner_top(view);
    KELM_STRING title("Owner Information");
    title.to_upper();
    auto* panel = new (std::nothrow) DUVA_PROFILE_PANEL_GRID(
        0, clamp16(top), clamp16(view.column), clamp16(top + OWNER_ROWS * r - 1), OWNER_ROWS, title.c_str(),
        OWNER_LABEL_WIDTH);
    if (!panel)
        return;
    // The panel joins the frame before the owner is looked up, so a team without one still shows
    // the block with its title.
    view.frame->add_child(panel, true);
    const TEAM& team = *view.team;
    COACH* owner = view.database->get_coach(team.owner);
    if (!owner) {
        panel->set_row_text(1, "Owner", "No Owner!", 0);
        // The rows below all read the owner's record, so the block must end here when there is
        // none.
        return;
    }
    panel->set_row_text(1, "First Name", owner->get_first_name().c_str(), 0);
    panel->set_row_text(2, "Last Name", owner->get_last_name().c_str(), 0);
    panel->set_row_text(3, "Age", std::to_string(owner->age).c_str(), 0);
    panel->set_row_text(4, "Date of Birth", get_date_text(owner->date_of_birth, DATE_STYLE_MONTH_DAY_YEAR), 0);
    // The empty label makes the birthplace read as a second line of the date of birth above it.
    panel->set_row_text(5, "", owner->get_birth_place_text(true), 0);
    WM_SCRIPT* nation =
        panel->set_row_text(6, "Nationality", view.world->get_nation_abbreviation(owner->nation_id).c_str(), 0);
    set_value_icon(nation, view.world->get_nation_flag(owner->nation_id));
    panel->set_row_text(7, "Patience", owner_patience_text(owner->owner_value_2), trait_style(owner->owner_value_2));
    panel->set_row_text(8, "Fiscal Personality", owner_fiscal_personality_text(owner->owner_value_1),
                        trait_style(owner->owner_value_1));
    const int32_t expectation = team.finances.owner_expectation;
    // The range is tested before the table is read: 4 shows "Reach the Playoffs", while 0 or 7
    // shows "None".
    panel->set_row_text(10, "Expectation",
                        EXPECTATION_TEXTS[expectation >= 1 && expectation <= 5 ? expectation : 0], 0);
    const HUMAN_MANAGER* manager = active_manager(view.database);
    // The mood is shown only to the team's own manager or to one with commissioner rights; for
    // others the block ends with the expectation.
    if (!manager || (manager->team_id != team.team_id && !manager->has_commissioner_rights()))
        return;
    const int32_t score = team.calc_adjusted_performance_score();
    WM_SCRIPT* mood = panel->set_row_text(11, "Current Mood", mood_text(score), 0);
    // A score of 0 or less keeps its text but gets no picture, so the last picture stands for
    // scores from 1 to 15.
    if (score > 0)
        set_value_icon(mood, mood_picture(score, moods));
}

void add_rating(WM_GRID* grid, int32_t row, int32_t value)
{
    // The rating goes into the middle column of a LAYOUT_TRIPLE row, between the label and the
    // text that names the value.
    put_in_cell(grid, GRID_COLUMN{1}, GRID_ROW{row},
                new (std::nothrow) RATING_PANEL(0, value, RATING_DISPLAY_SCALE_1_TO_10, false, false));
}

void build_ticket_and_focus(CELLS& cells, const FINANCE_VIEW& view)
{
    const TEAM& team = *view.team;
    cells.layout(LAYOUT_PAIR);
    cells.label(0, 1, "Ticket Price");
    cells.label(0, 2, "Team Focus");
    const char* price = DATABASE::format_money_decimal(view.database, team.finances.ticket_price);
    // A stored value above the last known focus is shown as neutral, which also keeps it from
    // reading past the end of FOCUS_TEXTS.
    const int32_t focus = team.team_focus <= FOCUS_REBUILDING ? team.team_focus : FOCUS_NEUTRAL;
    // Without control of the team both values are plain texts. The view then has no edit field or
    // list that could send a change to the page.
    if (!controls_team(view.database, team)) {
        cells.text(1, 1, price, STYLE_GRID_ENTRY_RIGHT);
        cells.text(1, 2, FOCUS_TEXTS[focus], STYLE_GRID_ENTRY_RIGHT);
        return;
    }
    auto* edit = make_cell_widget<WM_TEXT_EDIT>(
        cells.grid(), GRID_COLUMN{1}, GRID_ROW{1},
        WM_TEXT_EDIT_LAYOUT{.text = price, .maximum_length = TICKET_TEXT_LENGTH, .code = TEAM_CODE_TICKET_PRICE});
    if (edit)
        edit->report_changes = 1;
    // The list selects by value, not by position, so its items may be reordered without touching
    // the stored focus.
    make_cell_widget<WM_LIST_BOX>(cells.grid(), GRID_COLUMN{1}, GRID_ROW{2},
                                  WM_LIST_BOX_LAYOUT{.item_style = STYLE_DIALOG_LIST_BOX_ITEM,
                                                     .popup_style = STYLE_DIALOG_LIST_BOX_POPUP,
                                                     .readout_style = STYLE_DIALOG_LIST_BOX_READOUT,
                                                     .alternate_item_style = STYLE_DIALOG_LIST_BOX_ITEM_ALTERNATE,
                                                     .items = FOCUS_ITEMS,
                                                     .item_count = int32_t(std::size(FOCUS_ITEMS)),
                                                     .selected_value = focus,
                                                     .code = TEAM_CODE_TEAM_FOCUS});
}

void build_general(const FINANCE_VIEW& view)
{
    const int32_t r = view.row;
    // This block takes the rest of the column's height, so it grows and shrinks with the panel
    // while the two blocks above keep their row counts.
    WM_GRID* grid = add_grid(view.frame, {0, general_top(view), view.column, view.height - 1}, r);
    if (!grid)
        return;
    CELLS cells(grid);
    const TEAM& team = *view.team;
    cells.header(0, "General Information");
    build_ticket_and_focus(cells, view);
    // The blank spacer row still belongs to the two-column layout; the three columns start with
    // row 4.
    cells.text(0, 3, "", STYLE_GRID_ENTRY);
    cells.layout(LAYOUT_TRIPLE);
    const int32_t market = team.finances.market;
    const int32_t loyalty = team.finances.fan_loyalty;
    // The sum is held between 1 and 100: an interest of 95 with a modifier of 10 gives 100, and 3
    // with -8 gives 1.
    const int32_t fans = std::clamp(int32_t(team.finances.fan_interest) + team.finances.fan_modifier, 1, 100);
    cells.label(0, 4, "Market Size");
    add_rating(grid, 4, market * RATING_UNITS_PER_STEP);
    grid->add_text_cell(2, 4, get_grid_value_style(market), market_size_text(market));
    cells.label(0, 5, "Fan Loyalty");
    add_rating(grid, 5, loyalty * RATING_UNITS_PER_STEP);
    grid->add_text_cell(2, 5, get_grid_value_style(loyalty), fan_loyalty_text(loyalty));
    cells.label(0, 6, "Fan Interest");
    add_rating(grid, 6, 2 * fans);
    // The style is chosen by tenths, rounded to the nearest: 74 gives 7, 75 gives 8, and 1 to 4
    // give 0. The text beside the rating shows the exact figure.
    grid->add_text_cell(2, 6, get_grid_value_style(int32_t(std::lround(fans / 10.0))),
                        std::to_string(fans).c_str());
}

}  // namespace

// Resolves the league, shows a lone message when the finances may not be seen, and otherwise
// builds the three columns from one FINANCE_VIEW. The left blocks compute their places from that
// view, not from each other, so a block that could not be made does not shift the rest.
void TEAM_PAGE::create_finances_view()
{
    // The pictures are looked up on every build, so a skin change shows.
    IMAGE* moods[MOOD_PICTURE_COUNT] = {};
    for (int32_t i = 0; i < MOOD_PICTURE_COUNT; ++i) {
        // Reset for each picture, so no lookup result carries over from one name to the next.
        int32_t cached = -1;
        moods[i] = get_skin_image(MOOD_PICTURES[i].name, &cached);
    }
    DATABASE* database = current_database;
    WORLD* world = database ? database->world : nullptr;
    LEAGUE* league = world && team ? world->get_league(team->league_id) : nullptr;
    // Each pointer above is null if the one before it was, so a league here also proves the
    // database, world and team, and the code below uses them without further tests.
    if (!league || !frame)
        return;
    FINANCE_VIEW view{.frame = frame,
                      .database = database,
                      .world = world,
                      .league = league,
                      .team = team,
                      .width = frame->get_content_width(),
                      .height = frame->get_content_height(),
                      .row = team_view_row_height()};
    // The column width follows from the total width, so it is set after the view is filled, and
    // before any builder reads it.
    view.column = column_width(view.width);
    if (!league->rules_financials) {
        show_guard(view, "No financials in this league!");
        return;
    }
    // Only online leagues hide the finances of a team one does not control. Elsewhere the view
    // opens, with the price and focus as read-only texts.
    if (world->settings.online_league_mode && !controls_team(database, *team)) {
        show_guard(view, "You have no control over this team!");
        return;
    }
    // The button comes after both guards, so a page that shows only a message has none.
    if (is_commissioner(database))
        add_header_button(frame, "Edit Finances", TEAM_CODE_EDIT_FINANCES);
    build_summary(view);
    build_owner(view, moods);
    build_general(view);
    build_budget_column(view);
    build_overview_column(view, show_last_season_finances != 0);
}
