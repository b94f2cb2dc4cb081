// The team screen's home view: a dashboard of framed blocks in four
// columns (five on a wide screen for a club with a farm system). This file
// builds the frame, the division and wild-card races and the fourteen-day
// schedule; the other blocks have their builders below, which fill in as
// they are made.

#include <algorithm>
#include <string>
#include <vector>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/standings.h"
#include "model/player/pitching_stats.h"
#include "model/player/player.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "pages/team/team_home_view.h"
#include "pages/team/team_page.h"
#include "platform/calendar_date.h"
#include "platform/image.h"
#include "platform/kelm_string.h"
#include "platform/label_texts.h"
#include "platform/number_texts.h"
#include "platform/ptrarray.h"
#include "ui/app/app_framework.h"
#include "ui/app/screen_areas.h"
#include "ui/framework/app_hooks.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/widget_layouts.h"
#include "ui/panels/grid_background.h"
#include "ui/skin_names.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/grid.h"
#include "ui/wm/grid_fit.h"
#include "ui/wm/image_widget.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"
#include "ui/app/person_picture_images.h"

namespace {

// Pixels left free between neighbouring blocks. A panel 600 high gives half_height 600 / 2 - 4 =
// 296, so the upper block covers 0 to 295 and the lower one starts at 296 + 4 = 300.
constexpr int32_t BLOCK_GAP = 4;
constexpr int32_t WIDE_PANEL_WIDTH = 1200;
constexpr int32_t WIDE_COLUMNS = 5;
constexpr int32_t LOGO_SIZE = 150;
constexpr int32_t RACE_ROW_HEIGHT = 25;  // the wild-card and schedule rows
constexpr int32_t STARTER_ROW_HEIGHT = 18;
constexpr int32_t SCHEDULE_DAYS = 14;    // yesterday and the next 13 days
constexpr int32_t DATE_STYLE_WEEKDAY_MONTH_DAY_YEAR = 17;

using BLOCK_RECT = TEAM_HOME_RECT;

WM_GRID* add_block(PANEL_FRAME* frame, const BLOCK_RECT& r, int32_t row_height, int32_t columns,
                   const int16_t* weights, const char* grid_style, bool beige)
{
    return add_team_home_block(frame, r, row_height, columns, weights, grid_style, beige);
}

void add_logo(WM_GRID* grid, int32_t column, int32_t row, TEAM& team)
{
    add_team_home_logo(grid, column, row, team);
}

}  // namespace

// Coordinates, row height and column count are clamped to 16 bits before they reach the grid. The
// result is null when the grid could not be made, and nothing is added to the frame then, so
// callers test it before they fill the block.
WM_GRID* add_team_home_block(PANEL_FRAME* frame, const TEAM_HOME_RECT& r, int32_t row_height, int32_t columns,
                             const int16_t* weights, const char* grid_style, bool beige)
{
    const WM_STYLE_SET* style = skin_style(grid_style);
    const WM_STYLE_SET* bar = skin_style(STYLE_TABLE_SCROLLBAR);
    WM_GRID* grid =
        beige ? create_grid_with_beige_background(frame, clamp16(r.left), clamp16(r.top), clamp16(r.right),
                                                  clamp16(r.bottom), clamp16(row_height), clamp16(columns), weights,
                                                  style, bar)
              : create_grid_with_background(frame, clamp16(r.left), clamp16(r.top), clamp16(r.right),
                                            clamp16(r.bottom), clamp16(row_height), clamp16(columns), weights, style,
                                            bar);
    if (grid)
        frame->add_child(grid, true);
    return grid;
}

void add_team_home_logo(WM_GRID* grid, int32_t column, int32_t row, TEAM& team)
{
    auto* logo = make_cell_widget<WM_IMAGE>(grid, GRID_COLUMN{column}, GRID_ROW{row},
                                            WM_IMAGE_LAYOUT{.callback = nullptr});
    if (!logo)
        return;
    const IMAGE* picture = team.get_logo_image(LOGO_SIZE, LOGO_SIZE);
    // An empty picture or a cell without area leaves the widget blank. The scaling works on the
    // widget's picture and not through the team's pointer, which is const.
    if (picture && picture->has_pixels() && logo->width > 0 && logo->height > 0) {
        logo->picture.copy_image(picture);
        logo->picture.scale_to(logo->width, logo->height);
    }
}

// The cell carries two actions for the same player: LINK_PLAYER goes to app_global_event, while
// the click handler gets LINK_PLAYER_MENU. Both hold player_id, so a change of player has to be
// made in both places.
WM_BUTTON* add_team_home_player_cell(WM_GRID* grid, int32_t column, int32_t row, const char* text,
                                     int32_t player_id, const char* style)
{
    auto* button = static_cast<WM_BUTTON*>(grid->add_button_cell(column, row, text, skin_style(style),
                                                                 &app_global_event, widget_code(LINK_PLAYER),
                                                                 player_id, WM_BUTTON_EVENT_CLICK));
    if (button) {
        button->click_handler = &APP_FRAMEWORK::global_handle_callback;
        button->click_code = LINK_PLAYER_MENU;
        button->click_argument = player_id;
        button->elide = true;
    }
    return button;
}

WM_BUTTON* add_team_home_player_link(WM_SCREEN_OBJECT* panel, int32_t left, int32_t top, int32_t right,
                                     int32_t bottom, const char* text, int32_t player_id, const char* style)
{
    auto* button = make_widget<WM_BUTTON>(panel, WM_BUTTON_LAYOUT{.rect = WM_RECT::from_corners(left, top, right, bottom),
                                                                  .style = style,
                                                                  .caption = text,
                                                                  .code = LINK_PLAYER,
                                                                  .value = player_id,
                                                                  .callback = &app_global_event});
    if (button) {
        button->click_handler = &APP_FRAMEWORK::global_handle_callback;
        button->click_code = LINK_PLAYER_MENU;
        button->click_argument = player_id;
        button->button_flags = WM_BUTTON_LEFT_JUSTIFY;
        button->elide = true;
    }
    return button;
}

WM_SCRIPT* add_team_home_label(WM_SCREEN_OBJECT* panel, int32_t left, int32_t top, int32_t right, int32_t bottom,
                               const char* style, const char* text, uint32_t justify)
{
    auto* label = make_widget<WM_SCRIPT>(
        panel, WM_LABEL_LAYOUT{.rect = WM_RECT::from_corners(left, top, right, bottom), .style = style, .text = text});
    if (label) {
        // Both justify bits are cleared first, so that the label's earlier setting cannot combine
        // with the one asked for. Passing 0 leaves the label with neither bit; its other flags
        // stay as they were.
        label->label_flags = (label->label_flags & ~(WM_SCRIPT_LEFT_JUSTIFY | WM_SCRIPT_RIGHT_JUSTIFY)) | justify;
        label->elide = true;
    }
    return label;
}

// Makes a panel that other blocks can place their own lines on inside one grid cell. It is created
// without a parent and gets its place through put_in_cell. Null means that there is no panel to
// add lines to.
WM_SCRIPT* add_team_home_panel(WM_GRID* grid, int32_t column, int32_t row, int32_t width, int32_t height)
{
    auto* panel = make_widget<WM_SCRIPT>(nullptr, WM_LABEL_LAYOUT{.rect = WM_RECT::from_corners(0, 0, width - 1, height - 1),
                                                                  .style = STYLE_GRID_ENTRY,
                                                                  .text = ""});
    if (!panel || !put_in_cell(grid, GRID_COLUMN{column}, GRID_ROW{row}, panel))
        return nullptr;
    // The cell's size, and then no other: a later layout of the grid (a
    // scroll bar coming in) would otherwise stretch every line on it by the
    // panel's change.
    int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    if (grid->get_cell_rect(column, row, &x1, &y1, &x2, &y2))
        panel->resize(clamp16(std::max(x2 - x1 + 1, 1)), clamp16(std::max(y2 - y1 + 1, 1)), false);
    // Set after the resize above, so that the panel first takes the cell's real size. The flag is
    // also the mark by which settle_team_home_panels finds these panels among the other cells of a
    // column.
    panel->fixed_size = 1;
    return panel;
}

// Call this once the grid has its rows and the panels have their lines: whether a scroll bar comes
// in is judged from the last row's bottom, and the lines are corrected together with their panel.
// A second call finds no difference in width and changes nothing.
void settle_team_home_panels(WM_GRID* grid, int32_t column)
{
    for (int32_t row = 0; grid && row < grid->row_count; ++row) {
        WM_SCREEN_OBJECT* panel = grid->get_cell_object(GRID_COLUMN{column}, GRID_ROW{row});
        if (!panel || !panel->fixed_size)
            continue;
        // The bar comes in at the first paint, when the rows run past the
        // grid's foot.
        const bool with_bar = grid->rows[grid->row_count - 1]->bottom > grid->visible_height();
        int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        grid->rows[row]->get_cell_span(column, with_bar, &x1, &y1, &x2, &y2);
        if (x2 < x1)
            continue;
        const int32_t dw = (x2 - x1 + 1) - panel->width;
        if (dw == 0)
            continue;
        // Every line keeps its distance to the panel's right edge.
        WM_OBJECT_LIST::WALK walk(panel->children);
        while (WM_SCREEN_OBJECT* line = walk.next())
            line->resize(clamp16(std::max(line->width + dw, 1)), line->height, false);
        // The fixed size is lifted for this one resize and put back at once, so that later layouts
        // of the grid still leave the panel alone.
        panel->fixed_size = 0;
        panel->resize(clamp16(x2 - x1 + 1), panel->height, false);
        panel->fixed_size = 1;
    }
}

void add_team_home_picture(WM_GRID* grid, int32_t column, int32_t row, PLAYER& player)
{
    auto* image = make_cell_widget<WM_IMAGE>(grid, GRID_COLUMN{column}, GRID_ROW{row},
                                             WM_IMAGE_LAYOUT{.callback = nullptr});
    if (!image || image->width <= 0 || image->height <= 0)
        return;
    // His face where the face generator can make one, else his picture or
    // the club's card.
    IMAGE picture;
    // The second loader runs only when the first reports failure. When neither gives pixels, the
    // image cell stays in the grid without a picture.
    const bool loaded = load_person_face_picture(&player, &picture) || load_person_picture(&player, &picture, false, false);
    if (loaded && picture.has_pixels()) {
        image->picture.copy_image(&picture);
        image->picture.scale_to(image->width, image->height);
    }
}

std::string team_home_title(const char* text)
{
    KELM_STRING title(text);
    title.to_upper();
    return title.c_str();
}

namespace {

// A name longer than its column ends in "..." rather than at the edge.
void add_team_link(WM_GRID* grid, int32_t column, int32_t row, const std::string& text, int32_t team_id,
                   const char* style)
{
    if (auto* link = dynamic_cast<WM_BUTTON*>(grid->add_button_cell(column, row, text.c_str(), skin_style(style),
                                                                    &app_global_event, widget_code(LINK_TEAM),
                                                                    team_id, WM_BUTTON_EVENT_CLICK)))
        link->elide = true;
}

// Null entries are dropped, and teams that compare equal keep the order of the list. The sort goes
// by the teams' current standings, so the matching calculation, division or wild card, has to run
// before this call.
std::vector<TEAM*> sorted_teams(const PTRARRAY& list)
{
    std::vector<TEAM*> teams;
    for (int32_t i = 0; i < list.count; ++i)
        if (auto* team = static_cast<TEAM*>(list.get(i)))
            teams.push_back(team);
    std::stable_sort(teams.begin(), teams.end(), standings_before_by_gb);
    return teams;
}

// The title of the standings block: the division's name, or the
// sub-league's when the division has none, upper-cased and shortened.
std::string division_heading(const LEAGUE& league, const TEAM& team)
{
    const int32_t division = league.get_division_of_team(team.sub_league_id, team.team_id);
    const DIVISION* record = league.get_division(team.sub_league_id, division);
    KELM_STRING text(record ? record->name.c_str() : "");
    if (text.length() == 0) {
        const SUB_LEAGUE* sub_league = league.get_sub_league(team.sub_league_id);
        text.set(sub_league ? sub_league->name.c_str() : "");
    }
    // Upper-casing comes before the search because find() is case-sensitive. "East Division"
    // becomes "EAST DIVISION" and then "EAST DIV."; a name without that word is just upper-cased.
    text.to_upper();
    std::string heading = text.c_str();
    if (const size_t at = heading.find("DIVISION"); at != std::string::npos)
        heading.replace(at, 8, "DIV.");
    return heading;
}

// The width a column of that layout asks more than it has, over the rows of
// that layout; 0 when its texts fit.
int32_t column_shortfall(WM_GRID* grid, int32_t count, int32_t column)
{
    int32_t shortfall = 0;
    for (int32_t row = 0; row < grid->row_count; ++row) {
        if (grid->rows[row]->cell_count != count)
            continue;
        int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        if (!grid->get_cell_rect(column, row, &x1, &y1, &x2, &y2))
            continue;
        // A figure pressed to its exact width loses its last glyph's edge.
        const int32_t wanted = wm_wanted_width(grid->get_cell_object(GRID_COLUMN{column}, GRID_ROW{row})) + 2;
        // With a wanted width of 38 + 2 = 40 and a cell from 30 to 65, which is 36 wide, the
        // column is 4 short. The largest shortfall over the rows counts, and starting from 0 keeps
        // spare room from showing as a negative number.
        shortfall = std::max(shortfall, wanted - (x2 - x1 + 1));
    }
    return shortfall;
}

// What the texts of a column of that layout need at the least: a label
// gives up its side gaps before its text is cut.
int32_t column_least(WM_GRID* grid, int32_t count, int32_t column)
{
    int32_t least = 0;
    for (int32_t row = 0; row < grid->row_count; ++row) {
        if (grid->rows[row]->cell_count != count)
            continue;
        const WM_SCREEN_OBJECT* cell = grid->get_cell_object(GRID_COLUMN{column}, GRID_ROW{row});
        int32_t need = wm_wanted_width(cell);
        // A label that wants 40 with side gaps of 4 and 4 needs 40 - (4 + 4 + 2) = 30. Negative
        // gaps count as 0, and a cell that is not a label, such as a team link, keeps its full
        // wanted width.
        if (const auto* label = dynamic_cast<const WM_SCRIPT*>(cell); label && need > 0)
            need -= std::max<int32_t>(label->left_gap, 0) + std::max<int32_t>(label->right_gap, 0) + 2;
        least = std::max(least, need);
    }
    return least;
}

// Widens the texts of one layout's rows where the shares alone cut them,
// from the room other text columns spare; the columns before first_text
// (logos, gaps) keep their width.
void fit_text_columns(WM_GRID* grid, int16_t count, const int16_t* weights, int32_t first_text)
{
    // Makes this layout the grid's current one before anything is measured or weighed again:
    // reweigh_columns below is handed weights without a count, so the grid must already be set to
    // the right number of columns.
    grid->set_columns(count, weights);
    int32_t first = -1;
    std::vector<int32_t> widths(size_t(count), 1), wanted(size_t(count), 0);
    for (int32_t row = 0; row < grid->row_count; ++row) {
        if (grid->rows[row]->cell_count != count)
            continue;
        if (first < 0)
            first = row;
        for (int32_t c = first_text; c < count; ++c)
            wanted[size_t(c)] = std::max(wanted[size_t(c)],
                                         wm_wanted_width(grid->get_cell_object(GRID_COLUMN{c}, GRID_ROW{row})));
    }
    // No row uses this layout, for example the played one in a schedule without finished games, so
    // there is nothing to measure.
    if (first < 0)
        return;
    for (int32_t c = 0; c < count; ++c) {
        int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        // One row is enough to read the present widths, since rows of one layout share their
        // columns; the wanted widths above had to be gathered from every such row.
        grid->get_cell_rect(c, first, &x1, &y1, &x2, &y2);
        widths[size_t(c)] = std::max(x2 - x1 + 1, 1);
        if (c < first_text)
            wanted[size_t(c)] = widths[size_t(c)];
    }
    const std::vector<int32_t> fitted = fitted_column_widths(widths, wanted, 2);
    if (fitted == widths)
        return;
    grid->reweigh_columns(wm_weights_for_widths(*grid, fitted).data());
}

// Fills the standings grid from top to bottom, with row as the next free line. Two layouts
// alternate: five columns for a heading and six for a team, which has a logo in front. Call
// add_heading, then start_team_rows, then add_team_row for each team, and fit_figures once at the
// end, when every text is in place to be measured.
class STANDINGS_BLOCK {
public:
    STANDINGS_BLOCK(WM_GRID* block_grid, const TEAM& shown, int32_t row_height)
        : grid(block_grid), team(shown), r(row_height)
    {
    }

    // The heading's layout: the title's share and the four figures.
    std::vector<int16_t> heading_weights() const
    {
        // A negative weight is a fixed width in pixels and a positive one a share of what is left.
        // Both layouts end in the same four fixed widths, which is what puts each heading above
        // its figures although the column numbers differ by one.
        return {1, int16_t(-figures[0]), int16_t(-figures[1]), int16_t(-figures[2]), int16_t(-figures[3])};
    }
    std::vector<int16_t> team_weights() const
    {
        return {int16_t(-(r + 5)), 1, int16_t(-figures[0]), int16_t(-figures[1]), int16_t(-figures[2]),
                int16_t(-figures[3])};
    }

    void add_heading(const char* title)
    {
        grid->set_columns(5, heading_weights().data());
        grid->set_row_height(clamp16(r));
        grid->add_text_cell(0, row, skin_style(STYLE_GRID_TITLE_LEFT), title);
        const char* numbers[] = {"W", "L", "PCT", "GB"};
        for (int32_t c = 0; c < 4; ++c)
            grid->add_text_cell(c + 1, row, skin_style(STYLE_GRID_TITLE_RIGHT), numbers[c]);
        ++row;
    }

    void start_team_rows(int32_t height)
    {
        grid->set_columns(6, team_weights().data());
        grid->set_row_height(clamp16(height));
    }

    void add_team_row(TEAM* listed)
    {
        add_logo(grid, 0, row, *listed);
        std::string name = listed->clinch_prefix.c_str();
        name += listed->get_team_name(false);
        // The shown team is recognised by its address, so it stands out in red only when the list
        // holds the very object the page was given; an equal copy would look like the other teams.
        add_team_link(grid, 1, row, name, listed->team_id,
                      listed == &team ? STYLE_GRID_ENTRY_BUTTON_BOLD_RED : STYLE_GRID_ENTRY_BUTTON);
        const TEAM_STANDING& s = listed->standing;
        const std::string cells[] = {std::to_string(s.w), std::to_string(s.l), decimal_to_text(3, s.pct),
                                     games_behind_text(s.gb)};
        for (int32_t c = 0; c < 4; ++c)
            grid->add_text_cell(c + 2, row, skin_style(STYLE_GRID_ENTRY_RIGHT), cells[c].c_str());
        ++row;
    }

    // A figure the fixed widths would cut ("1.000", "12\xBD" at a large
    // text size) widens its column in the headings and the team rows
    // alike, so the headings stay over their figures. Where the team names
    // are then cut ("San Ant..."), the figures give them the room their
    // texts do not need, their side gaps the last.
    void fit_figures()
    {
        // Example with r = 20, so figures are 26, 26, 32, 30. PCT is 6 short and the names are 10
        // short, so names_short is 16. With least widths of 20, 20, 36 and 28 the columns give 6,
        // 6, 2 and 2. The figures end at 20, 20, 36 and 28, together 10 less than before, which is
        // what the names lacked.
        int32_t wider[4] = {};
        bool any = false;
        for (int32_t i = 0; i < 4; ++i) {
            wider[i] = std::max({column_shortfall(grid, 5, i + 1), column_shortfall(grid, 6, i + 2), 0});
            any = any || wider[i] > 0;
        }
        int32_t names_short = column_shortfall(grid, 6, 1);
        for (int32_t i = 0; i < 4; ++i)
            names_short += wider[i];
        for (int32_t i = 0; i < 4 && names_short > 0; ++i) {
            const int32_t least = std::max(column_least(grid, 5, i + 1), column_least(grid, 6, i + 2)) + 2;
            // A column can give what it would have beyond its least width, up to what the names
            // still lack. The loop's condition keeps names_short above 0 here, so the upper bound
            // of the clamp is never below the lower one.
            const int32_t given = std::clamp(figures[i] + wider[i] - least, 0, names_short);
            wider[i] -= given;
            names_short -= given;
            // Columns that only shrink must count as a change too, or the return below would drop
            // the room just given to the names.
            any = any || given > 0;
        }
        if (!any)
            return;
        for (int32_t i = 0; i < 4; ++i)
            figures[i] += wider[i];
        // Each layout is made current before it is weighed again, because reweigh_columns takes no
        // count. Both read the same updated figures, so neither may be left out.
        grid->set_columns(5, heading_weights().data());
        grid->reweigh_columns(heading_weights().data());
        grid->set_columns(6, team_weights().data());
        grid->reweigh_columns(team_weights().data());
    }

    WM_GRID* grid;
    const TEAM& team;
    int32_t r;
    // Widths of W, L, PCT and GB, in the order of the heading texts and the team cells. The
    // initialisers read r, and members are initialised in the order of their declaration, so r has
    // to stay declared above this line.
    int32_t figures[4] = {r + 6, r + 6, r + 12, r + 10};
    int32_t row = 0;
};

void build_standings_block(PANEL_FRAME* frame, const BLOCK_RECT& rect, LEAGUE& league, const TEAM& team)
{
    const int32_t r = team_view_row_height();
    // The same widths as the starting values of figures, written out because the grid has to exist
    // before a STANDINGS_BLOCK can be made for it. add_heading sets the layout again from figures.
    const int16_t weights[] = {1, int16_t(-(r + 6)), int16_t(-(r + 6)), int16_t(-(r + 12)), int16_t(-(r + 10))};
    WM_GRID* grid = add_block(frame, rect, r, 5, weights, STYLE_GRID_DEFAULT_FIXED_TOP, false);
    if (!grid)
        return;
    calculate_standings(&league);
    STANDINGS_BLOCK block(grid, team, r);
    block.add_heading(division_heading(league, team).c_str());
    block.start_team_rows(r + 5);
    PTRARRAY division;
    league.get_teams_of_division(team.sub_league_id, &division,
                                 league.get_division_of_team(team.sub_league_id, team.team_id));
    for (TEAM* listed : sorted_teams(division))
        block.add_team_row(listed);

    const int32_t height = grid->height;
    // The race needs room for its heading and at least one team. The rows so far are counted at 25
    // pixels each, whatever their real height: a heading and five teams give (6 + 2) * 25 = 200,
    // so a block 200 high goes without the race and one 201 high gets it.
    if (league.playoff_wildcards == 0 || league.playoffs_disabled || (block.row + 2) * RACE_ROW_HEIGHT >= height) {
        block.fit_figures();
        return;
    }
    // This puts wild-card values into the teams' standings in place of the division ones. The
    // division rows above are already text in their cells, so they do not change.
    calculate_wildcard_standings(&league);
    PTRARRAY sub_league;
    league.get_teams_of_sub_league(&sub_league, team.sub_league_id);
    std::vector<TEAM*> race = sorted_teams(sub_league);
    // A team leading its division alone is out of the race; one tied for
    // the lead is still in it.
    race.erase(std::remove_if(race.begin(), race.end(), [](const TEAM* t) { return t->standing.pos == 0; }),
               race.end());
    block.add_heading("WILD CARD");
    block.start_team_rows(RACE_ROW_HEIGHT);
    for (TEAM* listed : race) {
        // With a height of 300 the last row that still fits is number 11, as (11 + 1) * 25 = 300.
        // Teams further down the race are left out rather than scrolled to.
        if ((block.row + 1) * RACE_ROW_HEIGHT > height)
            break;
        block.add_team_row(listed);
    }
    block.fit_figures();
    // The rest of the view and the other screens read division values.
    calculate_standings(&league);
}

// The game's own date, a part out of range read as none.
CALENDAR_DATE game_date(const SCHEDULED_GAME& game)
{
    CALENDAR_DATE date;
    // set_date takes month, year, day in that order; all three are numbers, so a swap would still
    // compile.
    date.set_date(game.month, game.year, game.day);
    return date;
}

std::string schedule_day_text(const CALENDAR_DATE& date, const CALENDAR_DATE& today)
{
    CALENDAR_DATE tomorrow = today;
    tomorrow.add_days(1);
    // Every earlier date reads as yesterday, which holds because the schedule starts one day
    // before today. A list that reached further back would need another test here.
    if (today.is_later_than(date))
        return "Yesterday";
    if (date.equals(today))
        return "Today";
    if (date.equals(tomorrow))
        return "Tomorrow";
    return get_date_text(date, DATE_STYLE_WEEKDAY_MONTH_DAY_YEAR);
}

// "Win " or "Loss " and the runs, seen from the team; a tie is a loss at
// home and a win away.
std::string result_text(const SCHEDULED_GAME& game, bool at_home)
{
    // runs[0] belongs to the away team and runs[1] to the home team. The team's own runs come
    // first in the text: a 3 to 5 game reads "Loss 3-5" for the home team and "Win 5-3" for the
    // visitors.
    const int32_t home = game.runs[1];
    const int32_t away = game.runs[0];
    const bool won = at_home ? home > away : !(home > away);
    const int32_t own = at_home ? home : away;
    const int32_t other = at_home ? away : home;
    return std::string(won ? "Win " : "Loss ") + std::to_string(own) + "-" + std::to_string(other);
}

std::string starter_text(PLAYER& starter, int32_t league_id)
{
    std::string text = std::string(throws_text(starter.throws, false)) + "HP " + starter.get_full_name(false).c_str();
    // Must run before pitching_totals is read, and it changes the player's own totals, which is
    // why the starter is not const. A pitcher without a game in them gets no brackets instead of a
    // row of zeros.
    starter.calc_pitching_stats(league_id, 0, 0, SPLIT_REGULAR_SEASON, -1);
    const PITCHING_STATS& line = starter.pitching_totals;
    // build_schedule_block finds the record again by its opening " (", so a change to this format
    // has to be made there as well.
    if (line.g > 0)
        text += " (" + std::to_string(line.w) + "-" + std::to_string(line.l) + ", " + decimal_to_text(2, line.era) +
                ")";
    return text;
}

void build_schedule_block(PANEL_FRAME* frame, const BLOCK_RECT& rect, WORLD& world, const LEAGUE& league,
                          const TEAM& team)
{
    const int32_t r = team_view_row_height();
    WM_GRID* grid = add_block(frame, rect, r, 1, nullptr, STYLE_GRID_DEFAULT_ONLY_USED, false);
    if (!grid)
        return;
    KELM_STRING heading("Schedule");
    heading.to_upper();
    grid->add_text_cell(0, 0, skin_style(STYLE_GRID_TITLE_LEFT), heading.c_str());
    int32_t row = 1;

    CALENDAR_DATE today;
    today.set_date(world.current_date.month, world.current_date.year, world.current_date.day);
    std::vector<SCHEDULED_GAME*> games;
    CALENDAR_DATE day = today;
    day.subtract_days(1);
    for (int32_t d = 0; d < SCHEDULE_DAYS; ++d, day.add_days(1)) {
        PTRARRAY list;
        world.get_games_on_date(&list, league.league_id, day);
        // A day can bring more than one game for the team, and each gets its own row. Deleted
        // games and those of other teams are passed over.
        for (int32_t i = 0; i < list.count; ++i) {
            auto* game = static_cast<SCHEDULED_GAME*>(list.get(i));
            if (game && !game->deleted && (game->home_team == team.team_id || game->away_team == team.team_id))
                games.push_back(game);
        }
    }

    // Unplayed rows hold logo, gap, day and opponent; played rows have the result between day and
    // opponent, which moves the opponent from column 3 to 4. The first column is 25 wide like the
    // row is high, and in a starter row it stays empty as an indent.
    const int16_t unplayed_columns[] = {-25, -4, 2, 1};
    const int16_t played_columns[] = {-25, -4, 1, 1, 1};
    const int16_t starter_columns[] = {-25, 1};
    const int32_t height = grid->height;
    DATABASE* database = current_database;
    for (const SCHEDULED_GAME* game : games) {
        // Every row above counts as 25 pixels here, the lower starter rows too. In a block 300
        // high a game can start at row 11 at the latest.
        if ((row + 1) * RACE_ROW_HEIGHT > height)
            break;
        const bool at_home = game->home_team == team.team_id;
        TEAM* opponent = database->get_team(at_home ? game->away_team : game->home_team);
        // Height and columns are set for each game anew, before its cells are added, since the row
        // before may have been a starter row with another height and layout.
        grid->set_row_height(RACE_ROW_HEIGHT);
        if (game->played)
            grid->set_columns(5, played_columns);
        else
            grid->set_columns(4, unplayed_columns);
        if (opponent)
            add_logo(grid, 0, row, *opponent);
        const CALENDAR_DATE date = game_date(*game);
        grid->add_text_cell(2, row, skin_style(STYLE_GRID_ENTRY_LEFT), schedule_day_text(date, today).c_str());
        if (opponent)
            add_team_link(grid, game->played ? 4 : 3, row, (at_home ? " vs " : " @ ") + std::string(opponent->abbr.c_str()),
                          opponent->team_id, STYLE_GRID_ENTRY_BUTTON);
        if (game->played) {
            grid->add_button_cell(3, row, result_text(*game, at_home).c_str(), skin_style(STYLE_GRID_ENTRY_BUTTON),
                                  &page_event_callback, widget_code(TEAM_CODE_BOX_SCORE), game->game_id,
                                  WM_BUTTON_EVENT_CLICK);
            ++row;
            continue;
        }
        ++row;
        // The probable starter is the opponent's, asked for by the game's distance from today in
        // days. Without an opponent or a starter the game keeps its single row.
        PLAYER* starter = opponent ? database->get_player(opponent->get_probable_starter(date.days_since(today)))
                                   : nullptr;
        if (!starter)
            continue;
        grid->set_row_height(STARTER_ROW_HEIGHT);
        grid->set_columns(2, starter_columns);
        const std::string text = starter_text(*starter, team.league_id);
        auto* button = static_cast<WM_BUTTON*>(grid->add_button_cell(1, row, text.c_str(),
                                                                     skin_style(STYLE_GRID_ENTRY_BUTTON),
                                                                     &app_global_event, widget_code(LINK_PLAYER),
                                                                     starter->id, WM_BUTTON_EVENT_CLICK));
        if (button) {
            button->click_handler = &APP_FRAMEWORK::global_handle_callback;
            button->click_code = LINK_PLAYER_MENU;
            button->click_argument = starter->id;
            // A long name in a narrow block is shortened, never his record
            // after it.
            button->elide = true;
            // The search runs from the end, so a bracket inside the name does not count when a
            // record follows. For " (12-7, 3.41)" the kept tail is 13 characters; the cap of 255
            // is what the 8-bit field can hold.
            if (const size_t record = text.rfind(" ("); record != std::string::npos)
                button->elide_kept_tail = uint8_t(std::min<size_t>(text.size() - record, 255));
        }
        ++row;
    }
    // Each layout is fitted on its own after the last row is in. With first_text 1 only the first
    // column is held at its width, and the narrow gap column takes part in the fitting.
    fit_text_columns(grid, 5, played_columns, 1);
    fit_text_columns(grid, 4, unplayed_columns, 1);
    fit_text_columns(grid, 2, starter_columns, 1);
}

}  // namespace

// Opens the file-local fitting to the builders of the other blocks, which cannot reach a function
// in an unnamed namespace.
void fit_team_home_text_columns(WM_GRID* grid, int16_t count, const int16_t* weights, int32_t first_text)
{
    fit_text_columns(grid, count, weights, first_text);
}

TEAM_HOME_LAYOUT team_home_layout(int32_t panel_width, int32_t panel_height, bool has_affiliates)
{
    TEAM_HOME_LAYOUT layout;
    layout.wide = panel_width > WIDE_PANEL_WIDTH && has_affiliates;
    // A wide panel of 1205 pixels gives 1205 / 5 - 4 = 237, so the columns start at 0, 241, 482,
    // 723 and 964. At exactly 1200 the layout is still the narrow one.
    const int32_t t = layout.wide ? panel_width / WIDE_COLUMNS - BLOCK_GAP : content_column_span(3);
    layout.half_height = panel_height / 2 - BLOCK_GAP;
    for (int32_t c = 0; c < TEAM_HOME_COLUMNS; ++c) {
        layout.column_left[c] = c * (t + BLOCK_GAP);
        layout.column_right[c] = c * (t + BLOCK_GAP) + t;
    }
    const int32_t last = layout.wide ? TEAM_HOME_COLUMNS - 1 : TEAM_HOME_COLUMNS - 2;
    // The last column runs to the panel's edge and takes up what the division left over: in a
    // panel of 1205 it ends at 1204 instead of 1201. In the narrow layout the entry after it is
    // filled but lies outside the layout, so readers go by columns or wide.
    layout.column_right[last] = panel_width - 1;
    layout.columns = last + 1;
    return layout;
}

void TEAM_PAGE::create_home_view()
{
    DATABASE* database = current_database;
    WORLD* world = database ? database->world : nullptr;
    // A league found here also proves that the world and the team exist, so the one test below
    // covers all three before they are dereferenced.
    LEAGUE* league = world && team ? world->get_league(team->league_id) : nullptr;
    if (!league || !frame)
        return;
    const int32_t pw = frame->get_content_width();
    const int32_t ph = frame->get_content_height();
    const TEAM_HOME_LAYOUT layout = team_home_layout(pw, ph, team->has_affiliates());
    const int32_t h = layout.half_height;
    const int32_t r = team_view_row_height();
    auto upper = [&](int32_t c) { return BLOCK_RECT{layout.column_left[c], 0, layout.column_right[c], h - 1}; };
    auto lower = [&](int32_t c) {
        return BLOCK_RECT{layout.column_left[c], h + BLOCK_GAP, layout.column_right[c], ph - 1};
    };
    build_standings_block(frame, upper(0), *league, *team);
    build_schedule_block(frame, lower(0), *world, *league, *team);
    build_batting_leaders_block(frame, upper(1), *team);
    build_team_rankings_block(frame, lower(1), *team);
    build_pitching_leaders_block(frame, upper(2), *team);
    build_injuries_block(frame, lower(2), *team);
    // The fourth column is split by row height and not in the middle. With r = 20 the lineup
    // covers 0 to 207 and the next block starts at 212, again 4 pixels apart; the blocks under it
    // share the rest of the panel.
    build_lineup_block(frame, BLOCK_RECT{layout.column_left[3], 0, layout.column_right[3], 10 * r + 7}, *team);
    build_rotation_bullpen_and_streaks_blocks(
        frame, BLOCK_RECT{layout.column_left[3], 10 * r + 8 + BLOCK_GAP, layout.column_right[3], ph - 1}, *team);
    // The fifth column has a place on the panel only in the wide layout, so its two blocks must
    // stay behind this test.
    if (layout.wide) {
        build_minor_league_system_block(frame, upper(4), *team);
        build_top_prospects_block(frame, lower(4), *team);
    }
}
