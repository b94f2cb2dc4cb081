// The bullpen, right of the rotation: one row per pitcher of the page's
// bullpen list with his primary role, its usage option, his secondary role
// and a short season line. A changed primary role rebuilds this part alone,
// in the list's order of the last full build, so the pitcher stays where he
// was until the view is built again.

#include <algorithm>
#include <new>
#include <string>
#include <vector>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/team/team_player_roles.h"
#include "pages/team/team_page.h"
#include "pages/team/team_staff_cells.h"
#include "platform/label_texts.h"
#include "platform/number_texts.h"
#include "ui/app/app_settings.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/widget_layouts.h"
#include "ui/panels/grid_background.h"
#include "ui/wm/grid.h"

namespace {

// Builds a grid inside bullpen_area, a holder that the page keeps between calls: the first call
// makes and places it, later calls only empty it and fill it anew. Rows follow candidate_players
// as it stands, without sorting, and each pitcher's stored roles select the entries of his list
// boxes. The choices come from two constant tables, one filtered per pitcher by role_items, the
// other looked up by usage_items_of. Each box is given a code for the kind of setting and the
// player's id, which together tell whose setting it stands for.
constexpr int32_t AREA_LEFT_EXTRA = 34;
constexpr int32_t STRIP_GAP = 4;
constexpr int32_t ROW_INSET = 2;
constexpr int32_t SPACER_HEIGHT = 8;
constexpr int16_t BULLPEN_COLUMNS = 9;
constexpr int32_t BULLPEN_DRAG_KIND = 0;  // dropped on a rotation slot, he takes it

// A role of either list: its code and text; the secondary list names the
// specialist and "none" its own way.
struct ROLE_ITEM {
    int32_t role;
    const char* primary;
    const char* secondary;
};
// The order here is the order of the choices in both lists, since role_items walks the table from
// top to bottom and only leaves entries out.
constexpr ROLE_ITEM ROLE_ITEMS[] = {
    {STAFF_ROLE_CLOSER, "Closer", "Closer"},
    {STAFF_ROLE_STOPPER, "Stopper", "Stopper"},
    {STAFF_ROLE_SETUP, "Setup", "Setup"},
    {STAFF_ROLE_SPECIALIST, "Specialist", "Lefty Specialist"},
    {STAFF_ROLE_MIDDLE, "Middle Relief", "Middle Relief"},
    {STAFF_ROLE_LONG, "Long Relief", "Long Relief"},
    {STAFF_ROLE_EMERGENCY_STARTER, "Emergency SP", "Emergency SP"},
    {STAFF_ROLE_ROTATION, "Starting Rotation", "Starting Rotation"},
    {STAFF_ROLE_NONE, "None specified", "-"},
};

// The usage options of a primary role, highest value first; none for the
// roles without (0, 1, 2, 4).
struct USAGE_ITEMS {
    int32_t role;
    // Room for the longest list; the specialist fills just two places, so readers must go by count
    // and not by the array's size.
    WM_LIST_ITEM items[3];
    int32_t count;
};
constexpr USAGE_ITEMS USAGES[] = {
    {STAFF_ROLE_CLOSER, {{"9th or later", 2}, {"8th+ or later", 1}, {"8th or later", 0}}, 3},
    {STAFF_ROLE_STOPPER, {{"8th or later & lead", 2}, {"8th & close game", 1}, {"7th & close game", 0}}, 3},
    {STAFF_ROLE_SETUP, {{"8th or later", 2}, {"7th or later", 1}, {"6th or later", 0}}, 3},
    {STAFF_ROLE_MIDDLE, {{"Use more often", 2}, {"Normal Usage", 1}, {"Use less often", 0}}, 3},
    {STAFF_ROLE_SPECIALIST, {{"vs Left-Handed", 0}, {"vs Right-Handed", 1}}, 2},
};

// The result points into the constant table and needs no freeing. Null means that the role has no
// usage options, and the view then puts an empty cell in place of a box.
const USAGE_ITEMS* usage_items_of(int32_t role)
{
    for (const USAGE_ITEMS& usage : USAGES)
        if (usage.role == role)
            return &usage;
    return nullptr;
}

// "Use of Closers" above Normal keeps the stopper's role to the pitchers
// who hold it already.
bool stopper_offered(const LEAGUE* league, int32_t held)
{
    // Without a league the stopper is offered to everybody. With the strategy at 1, a closer does
    // not get the choice, but a pitcher who is a stopper now still finds his own role in the list.
    return !league || league->strategy_closers <= 0 || held == STAFF_ROLE_STOPPER;
}

std::vector<WM_LIST_ITEM> role_items(const TEAM& team, const LEAGUE* league, const PLAYER& pitcher, bool secondary)
{
    const bool rotation = team.get_pitching_role(pitcher.id) == 1;
    const int32_t held = primary_role(&pitcher);
    std::vector<WM_LIST_ITEM> items;
    for (const ROLE_ITEM& item : ROLE_ITEMS) {
        // Both lists ask about the primary role.
        if (item.role == STAFF_ROLE_STOPPER && !stopper_offered(league, held))
            continue;
        // The rotation entry appears only for a pitcher whose get_pitching_role is 1, whatever his
        // primary role says.
        if (item.role == STAFF_ROLE_ROTATION && !rotation)
            continue;
        // Throwing hand matters for the secondary list alone; the primary list offers the
        // specialist to right-handers as well.
        if (secondary && item.role == STAFF_ROLE_SPECIALIST && pitcher.throws != THROWS_LEFT)
            continue;
        items.push_back(WM_LIST_ITEM{secondary ? item.secondary : item.primary, item.role});
    }
    return items;
}

WM_LIST_BOX* role_box(WM_GRID* grid, int32_t column, int32_t row, const WM_LIST_ITEM* items, int32_t count,
                      int32_t selected, int32_t code, int32_t player_id, bool enabled)
{
    auto* box = make_widget<WM_LIST_BOX>(nullptr, WM_LIST_BOX_LAYOUT{.rect = {0, 0, 2, 2},
                                                                   .item_style = STYLE_DIALOG_LIST_BOX_ITEM,
                                                                   .popup_style = STYLE_DIALOG_LIST_BOX_POPUP,
                                                                   .readout_style = STYLE_DIALOG_LIST_BOX_READOUT,
                                                                   .alternate_item_style =
                                                                       STYLE_DIALOG_LIST_BOX_ITEM_ALTERNATE,
                                                                   .items = items,
                                                                   .item_count = count,
                                                                   .selected_value = selected,
                                                                   .code = code,
                                                                   .value = player_id});
    if (!box)
        return nullptr;
    // A disabled box is still built and placed, so a user who may not act for the team sees the
    // same roles without being able to change them.
    box->set_enabled(enabled);
    // Null stands for a box that could not be made or could not be placed. The view ignores the
    // result and goes on with the row's other cells.
    return put_in_cell(grid, GRID_COLUMN{column}, GRID_ROW{row}, box) ? box : nullptr;
}

}  // namespace

void TEAM_PAGE::create_bullpen_view()
{
    if (!team || !frame)
        return;
    const int32_t width = frame->get_content_width();
    const int32_t height = frame->get_content_height();
    // Position and size are set in this branch only, so a rebuild keeps the area of the first
    // build even if the frame's measurements differ by then.
    if (!bullpen_area) {
        // A plain holder: it draws nothing and hands its input to the grid.
        bullpen_area = new (std::nothrow) WM_SCREEN_OBJECT(true, nullptr, nullptr, 0);
        if (!bullpen_area) {
            log_failed_widget("WM_SCREEN_OBJECT", "it could not be made");
            return;
        }
        // For a width of 1010 this is 1002 / 3 + 34 = 368, which leaves 642 for the bullpen.
        const int32_t left = (width - 8) / 3 + AREA_LEFT_EXTRA;
        const int32_t top = usable_view_height + STRIP_GAP;
        bullpen_area->move_to(clamp16(left), clamp16(top));
        bullpen_area->resize(clamp16(std::max(width - left, 1)), clamp16(std::max(height - top, 1)), false);
        frame->add_child(bullpen_area, true);
    } else {
        // The old grid has to go before a new one is added, or both would be children of the
        // holder. The list shrinks with each removal, so the loop asks whether it is empty instead
        // of counting.
        while (!bullpen_area->children.empty())
            bullpen_area->remove_child(bullpen_area->children.last(), true, true);
    }
    // A negative font setting counts as 0, so columns grow with larger fonts but never fall below
    // their base: at 2 the name column's 130 becomes 170 and the innings column's 42 becomes 52.
    // The throwing hand and the three box columns do not depend on it.
    const int32_t fonts = std::max<int32_t>(gs_font_size_modifier, 0);
    const int16_t weights[BULLPEN_COLUMNS] = {-24,
                                              int16_t(-(130 + 20 * fonts)),
                                              1,
                                              1,
                                              1,
                                              int16_t(-(42 + 5 * fonts)),
                                              int16_t(-(32 + 5 * fonts)),
                                              int16_t(-(38 + 5 * fonts)),
                                              int16_t(-(28 + 5 * fonts))};
    WM_GRID* grid = create_grid_with_background(
        bullpen_area, 0, 0, clamp16(std::max(bullpen_area->width - 1, 1)),
        clamp16(std::max(bullpen_area->height - 1, 1)), clamp16(team_view_row_height() - ROW_INSET),
        BULLPEN_COLUMNS, weights, skin_style(STYLE_GRID_LINEUP), skin_style(STYLE_TABLE_SCROLLBAR));
    if (!grid) {
        log_failed_widget("WM_GRID", "it could not be made");
        return;
    }
    staff_title(grid, 0, 0, STYLE_GRID_TITLE, "T");
    const char* left_titles[] = {"Bullpen", "Primary Role", "Usage Option", "Secondary Role"};
    for (int32_t c = 0; c < 4; ++c)
        staff_title(grid, 1 + c, 0, STYLE_GRID_TITLE_LEFT, left_titles[c]);
    const char* count_titles[] = {"IP", "K/9", "ERA", "SV"};
    for (int32_t c = 0; c < 4; ++c)
        staff_title(grid, 5 + c, 0, STYLE_GRID_TITLE_SMALL_RIGHT, count_titles[c]);
    // The league may be null from here on; stopper_offered allows for that.
    const LEAGUE* league = current_database ? current_database->get_league(team->league_id) : nullptr;
    const bool editable = may_act_for_team();
    // Row 0 holds the titles. The row is counted apart from i because null entries take no row and
    // spacers take one extra.
    int32_t row = 1;
    int32_t previous_role = -1;
    for (int32_t i = 0; i < candidate_players.count; ++i) {
        auto* pitcher = static_cast<PLAYER*>(candidate_players.get(i));
        if (!pitcher)
            continue;
        const int32_t role = primary_role(pitcher);
        // -1 means that no pitcher has been written yet, so no spacer comes before the first. Only
        // neighbours are compared: if the middle one of three setup men is made closer, he keeps
        // his place and gets a spacer above and below him.
        if (previous_role >= 0 && role != previous_role) {
            // The empty cell goes in before rows[row] is used, since the titles and earlier
            // pitchers have filled only the rows above this one.
            grid->add_text_cell(0, row, skin_style(STYLE_GRID_ENTRY), "");
            grid->rows[row]->set_height(SPACER_HEIGHT + grid->style.y_spacing, grid->style);
            ++row;
        }
        previous_role = role;
        grid->add_text_cell(0, row, skin_style(STYLE_GRID_ENTRY), throws_text(pitcher->throws, false));
        // This must run before the totals are read below. line refers to the player's own totals
        // and is no copy, so another calculation for him before the texts are made would change
        // what the row shows.
        pitcher->calc_pitching_stats(team->league_id, 0, 0, SPLIT_REGULAR_SEASON, team->sub_league_id);
        const PITCHING_STATS& line = pitcher->pitching_totals;
        staff_name_button(grid, 1, row, *pitcher, BULLPEN_DRAG_KIND);
        const std::vector<WM_LIST_ITEM> primary = role_items(*team, league, *pitcher, false);
        role_box(grid, 2, row, primary.data(), int32_t(primary.size()), role, TEAM_CODE_BULLPEN_ROLE, pitcher->id,
                 editable);
        // The options follow the primary role, so a change of that role can swap this box for
        // another list or for an empty cell; that is why the part is rebuilt.
        if (const USAGE_ITEMS* usage = usage_items_of(role))
            role_box(grid, 3, row, usage->items, usage->count, usage_option(pitcher), TEAM_CODE_ROLE_USAGE,
                     pitcher->id, editable);
        else
            grid->add_text_cell(3, row, skin_style(STYLE_GRID_ENTRY), "");
        const std::vector<WM_LIST_ITEM> secondary = role_items(*team, league, *pitcher, true);
        // Index 1 holds the secondary role, whereas the box before it shows the result of
        // primary_role.
        role_box(grid, 4, row, secondary.data(), int32_t(secondary.size()), pitcher->pitching_role_values[1],
                 TEAM_CODE_SECONDARY_ROLE, pitcher->id, editable);
        const std::string values[] = {innings_text(line), decimal_to_text(1, line.k9), decimal_to_text(2, line.era),
                                      std::to_string(line.s)};
        for (int32_t c = 0; c < 4; ++c)
            grid->add_text_cell(5 + c, row, skin_style(STYLE_GRID_ENTRY_RIGHT), values[c].c_str());
        ++row;
    }
    // The grid joins the holder only once its rows are complete; if it could not be made, the
    // early return above leaves the holder empty.
    bullpen_area->add_child(grid, true);
}
