/*
 * Builds the four grids that show a player's ratings: defence above positions in a narrow column,
 * and batting above pitching in the wide area to its right. add_player_ratings_view divides the
 * host's area, creates each grid, has a fill function add its cells and then adds it to the
 * content. The fill functions write through VIEW_GRID, which turns captions and ratings into text
 * cells and bars. A grid's current column layout applies to the rows added next, so the order of
 * set_columns and cell calls matters. The scales come from the shared display settings, and the
 * host decides whether the pitching grid includes the projected role.
 */
#include "pages/player/player_ratings_view.h"

#include <new>
#include <string>

#include "model/player/player.h"
#include "model/player/rating_scale.h"
#include "pages/player/personal_details.h"
#include "pages/player/player_page.h"
#include "pages/player/player_rating_rows.h"
#include "pages/player/profile_ratings_band.h"
#include "platform/kelm_string.h"
#include "platform/label_texts.h"
#include "platform/position_and_ordinal_texts.h"
#include "ui/app/deferred_startup.h"
#include "ui/app/style_sets.h"
#include "ui/framework/widget_layouts.h"
#include "ui/panels/grid_background.h"
#include "ui/panels/rating_panel.h"
#include "ui/wm/grid.h"
#include "ui/wm/grid_fit.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"

namespace {

constexpr int16_t ONE[1] = {1};
// Relative widths, 22 parts in all. Column 0 holds the caption, columns 1, 3 and 5 are spacers,
// and the bars sit in 2, 4 and 6. The current/potential bar gets 8 parts, twice the width of each
// hand's.
constexpr int16_t SPLIT_COLUMNS[7] = {3, 1, 8, 1, 4, 1, 4};
constexpr int16_t LABEL_AND_VALUE[2] = {5, 4};
// Two caption and value pairs side by side, with column 2 as the gap between them.
constexpr int16_t OTHER_OFFENCE[5] = {3, 2, 1, 3, 2};
constexpr int16_t FOUR_EQUAL[4] = {1, 1, 1, 1};
// The first two columns take a quarter each, as in FOUR_EQUAL, so captions and bars stay aligned
// when the layout changes between rows. The last column joins the other two quarters to give the
// role label half the width.
constexpr int16_t OTHER_PITCHING[3] = {1, 1, 2};
constexpr int16_t PITCH_COLUMNS[3] = {1, 2, 3};

struct DEFENSIVE_ROW {
    const char* caption;
    // A pointer to member, so one constant table serves whichever player is shown.
    uint8_t FIELDING_RATINGS::*rating;
};
// The order here is the order on screen. The bound is fixed at 9: with fewer entries the rest
// would have a null caption and a null member pointer, which fill_defensive_grid would then use.
constexpr DEFENSIVE_ROW DEFENSIVE_ROWS[9] = {
    {"Catcher Abil.", &FIELDING_RATINGS::catcher_ability},  {"Catcher Arm", &FIELDING_RATINGS::catcher_arm},
    {"Infield Rng", &FIELDING_RATINGS::infield_range},      {"Infield Err.", &FIELDING_RATINGS::infield_error},
    {"Infield Arm", &FIELDING_RATINGS::infield_arm},        {"Turn DP", &FIELDING_RATINGS::turn_doubleplay},
    {"Outfield Rng.", &FIELDING_RATINGS::outfield_range},   {"Outfield Err.", &FIELDING_RATINGS::outfield_error},
    {"Outfield Arm", &FIELDING_RATINGS::outfield_arm},
};

// A current/potential row of the batting or pitching grid: the rating in
// its four forms.
struct SPLIT_ROW {
    const char* caption;
    int32_t current, potential, versus_left, versus_right;
};

// A thin wrapper that does not delete its grid. The methods are const because the pointer stays
// the same, though they do add cells to the grid it points to.
struct VIEW_GRID {
    WM_GRID* grid = nullptr;

    void title(int32_t column, int32_t row, const char* caption) const
    {
        KELM_STRING upper(caption);
        upper.to_upper();
        grid->add_text_cell(column, row, skin_style(STYLE_GRID_TITLE_LEFT), upper.c_str());
    }
    void label(int32_t column, int32_t row, const char* caption) const
    {
        grid->add_text_cell(column, row, skin_style(STYLE_PANEL_PROFILE_LABEL), caption);
    }
    void text(int32_t column, int32_t row, const char* style, const char* shown) const
    {
        grid->add_text_cell(column, row, skin_style(style), shown);
    }
    // Potential comes before the current value, and both are plain integers, so swapped arguments
    // would compile. Ratings with a single value pass 0 as potential.
    void panel(int32_t column, int32_t row, int32_t potential, int32_t value, int32_t scale) const
    {
        put_in_cell(grid, GRID_COLUMN{column}, GRID_ROW{row},
                    new (std::nothrow) RATING_PANEL(potential, value, scale, true, false));
    }
    // The header of a split grid: title, the current/potential header and,
    // when current ratings are shown, the two hands.
    void split_header(const char* caption, const char* left, const char* right) const
    {
        const RATING_DISPLAY_SCALES& scales = get_rating_display_scales();
        KELM_STRING legend(current_potential_legend(scales.actual, scales.potential));
        legend.to_upper();
        title(0, 0, caption);
        // The spacer columns get a blank in title style so that the header runs as one band across
        // the grid.
        text(1, 0, STYLE_GRID_TITLE, " ");
        text(2, 0, STYLE_GRID_TITLE_RIGHT, legend.c_str());
        text(3, 0, STYLE_GRID_TITLE, " ");
        text(4, 0, STYLE_GRID_TITLE_RIGHT, scales.actual ? left : " ");
        text(5, 0, STYLE_GRID_TITLE, " ");
        text(6, 0, STYLE_GRID_TITLE_RIGHT, scales.actual ? right : " ");
    }
    void split_row(int32_t row, const SPLIT_ROW& rating) const
    {
        const int32_t actual = get_rating_display_scales().actual;
        label(0, row, rating.caption);
        panel(2, row, rating.potential, rating.current, actual);
        // Without current ratings on show the hands have nothing to show.
        if (actual == 0)
            return;
        // The hands have a current rating but no potential, hence the 0.
        panel(4, row, 0, rating.versus_left, actual);
        panel(6, row, 0, rating.versus_right, actual);
    }
};

void fill_defensive_grid(const VIEW_GRID& g, const PLAYER& player)
{
    const int32_t other = get_rating_display_scales().other;
    g.title(0, 0, "Defensive Ratings");
    // The title was added under the single-column layout the grid was created with, so it spans
    // the full width. Switching to two columns any earlier would squeeze it into the caption
    // column.
    g.grid->set_columns(2, LABEL_AND_VALUE);
    int32_t row = 1;
    for (const DEFENSIVE_ROW& rating : DEFENSIVE_ROWS) {
        g.label(0, row, rating.caption);
        // The row advances here, after the caption has used it, so caption and bar share a row.
        // Row 0 is the title.
        g.panel(1, row++, 0, player.fielding_ratings.*rating.rating, other);
    }
}

void fill_position_grid(const VIEW_GRID& g, const PLAYER& player)
{
    const int32_t other = get_rating_display_scales().other;
    g.title(0, 0, "Position Ratings");
    g.grid->set_columns(2, LABEL_AND_VALUE);
    for (int32_t position = 1; position <= 9; ++position) {
        g.label(0, position, position_text(position, true));
        const int32_t rating = player.calc_listed_position_rating(true, position);
        // 0 means the position has no rating, which is shown as a dash and not as an empty bar.
        if (rating != 0)
            g.panel(1, position, 0, rating, other);
        else
            g.text(1, position, STYLE_GRID_ENTRY_RIGHT, "-");
    }
}

// The split rows' first column holds "PITCHING" and "Movement", which its
// weight alone cuts at 1024 pixels; the spacers beside the bars give the
// room. Fitted while the split rows are the grid's layout.
void fit_split_columns(const VIEW_GRID& g)
{
    wm_fit_columns(*g.grid);
}

void fill_batting_grid(const VIEW_GRID& g, const PLAYER& player)
{
    const int32_t other = get_rating_display_scales().other;
    const BATTING_RATINGS& now = player.batting_ratings_overall;
    const BATTING_RATINGS& talent = player.batting_ratings_talent;
    const BATTING_RATINGS& left = player.batting_ratings_vsl;
    const BATTING_RATINGS& right = player.batting_ratings_vsr;
    g.split_header("Batting", "vs. LHP", "vs. RHP");
    // These five fill rows 1 to 5, and the rows below are numbered by hand from 6. Another split
    // rating would mean moving all of them down.
    const SPLIT_ROW rows[5] = {
        {"Contact", now.contact, talent.contact, left.contact, right.contact},
        {"Gap", now.gap, talent.gap, left.gap, right.gap},
        {"Power", now.power, talent.power, left.power, right.power},
        {"Eye", now.eye, talent.eye, left.eye, right.eye},
        {"Avoid K's", now.strikeouts, talent.strikeouts, left.strikeouts, right.strikeouts},
    };
    for (int32_t i = 0; i < 5; ++i)
        g.split_row(i + 1, rows[i]);
    fit_split_columns(g);
    // The column fitting has to come before this line, while the seven split columns are still the
    // layout. One column then lets the next title span the grid.
    g.grid->set_columns(1, ONE);
    g.title(0, 6, "Other Offensive Ratings");
    g.grid->set_columns(5, OTHER_OFFENCE);
    g.label(0, 7, "Running Speed");
    g.panel(1, 7, 0, player.running_ratings.speed, other);
    g.label(3, 7, "Sacrifice Bunt");
    g.panel(4, 7, 0, player.batting_ratings_misc.bunt, other);
    g.label(0, 8, "Stealing Bases");
    g.panel(1, 8, 0, player.running_ratings.stealing, other);
    g.label(3, 8, "Bunt for Hit");
    g.panel(4, 8, 0, player.batting_ratings_misc.bunt_for_hit, other);
    g.label(0, 9, "Baserunning");
    g.panel(1, 9, 0, player.running_ratings.baserunning, other);
    g.label(3, 9, "Hitter Type");
    g.text(4, 9, STYLE_GRID_ENTRY_RIGHT, hitter_type_text(player.batting_ratings_misc.hitter_type));
}

// Uses columns 2 and 3 of the four equal columns, so it must run before fill_pitching_grid changes
// to three.
void add_projected_role(const VIEW_GRID& g, const PLAYER_VIEW_HOST& host)
{
    g.label(2, 5, "Projected Role in");
    add_role_league_box(g.grid, 3, 5, host.league_id, "No League Selected");
}

void add_role_label(const VIEW_GRID& g, const PLAYER_VIEW_HOST& host, const PLAYER& player)
{
    auto* label = dynamic_cast<WM_SCRIPT*>(g.grid->add_text_cell(2, 6, skin_style(STYLE_GRID_ENTRY_LEFT), ""));
    if (label)
        label->label_flags = WM_SCRIPT_RIGHT_JUSTIFY;
    // Hands the label back to the host so that it can be filled again later. It is written even
    // when null, so the host does not keep a pointer to a label from an earlier grid.
    if (host.role_label)
        *host.role_label = label;
    // The last argument is true on tabs other than tab 1, where the role text is indented.
    fill_suggested_role_label(label, player, host.league_id, host.tab_item_id != 1);
}

void fill_pitching_grid(const VIEW_GRID& g, const PLAYER_VIEW_HOST& host, const PLAYER& player)
{
    const RATING_DISPLAY_SCALES& scales = get_rating_display_scales();
    const PITCHING_RATINGS& now = player.pitching_ratings_overall;
    const PITCHING_RATINGS& talent = player.pitching_ratings_talent;
    const PITCHING_RATINGS& left = player.pitching_ratings_vsl;
    const PITCHING_RATINGS& right = player.pitching_ratings_vsr;
    const PITCHING_MISC_RATINGS& misc = player.pitching_ratings_misc;
    // The role block is for the player page alone. Other hosts keep the four equal columns through
    // row 8, and the left-hand cells stay in the same place either way.
    const bool role_block = host.kind == PLAYER_VIEW_ON_PLAYER_PAGE;
    g.split_header("Pitching", "vs. LHB", "vs. RHB");
    const SPLIT_ROW rows[3] = {
        {"Stuff", now.stuff, talent.stuff, left.stuff, right.stuff},
        {"Movement", now.movement, talent.movement, left.movement, right.movement},
        {"Control", now.control, talent.control, left.control, right.control},
    };
    for (int32_t i = 0; i < 3; ++i)
        g.split_row(i + 1, rows[i]);
    fit_split_columns(g);
    g.grid->set_columns(1, ONE);
    g.title(0, 4, "Other Pitching Ratings");
    g.grid->set_columns(4, FOUR_EQUAL);
    g.label(0, 5, "Stamina");
    g.panel(1, 5, 0, misc.stamina, scales.other);
    if (role_block) {
        add_projected_role(g, host);
        g.grid->set_columns(3, OTHER_PITCHING);
    }
    g.label(0, 6, "Hold Runners");
    g.panel(1, 6, 0, misc.hold, scales.other);
    if (role_block)
        add_role_label(g, host, player);
    g.label(0, 7, "Groundball %");
    g.text(1, 7, STYLE_GRID_ENTRY_RIGHT, std::to_string(misc.ground_fly).c_str());
    g.label(0, 8, "Velocity");
    g.text(1, 8, STYLE_GRID_ENTRY_RIGHT, velocity_text(misc.velocity));
    g.grid->set_columns(3, PITCH_COLUMNS);
    KELM_STRING legend(current_potential_legend(scales.actual, scales.potential));
    legend.to_upper();
    g.title(0, 9, "Pitches");
    g.text(1, 9, STYLE_GRID_TITLE_RIGHT, legend.c_str());
    g.text(2, 9, STYLE_GRID_TITLE_RIGHT, " ");
    // The pitches come last because their number varies with the player. Nothing below them
    // depends on a fixed row number.
    int32_t row = 10;
    for (const PITCH_ROW* pitch : thrown_pitches(player.pitching_ratings_pitches)) {
        g.label(0, row, pitch->caption);
        // The same member pointer reads both sets: the talent set gives the potential and the
        // other the current rating.
        g.panel(1, row++, player.pitching_ratings_pitches_talent.*pitch->rating,
                player.pitching_ratings_pitches.*pitch->rating, scales.actual);
    }
}

}  // namespace

void add_player_ratings_view(const PLAYER_VIEW_HOST& host, PLAYER& player)
{
    if (!host.content)
        return;
    const int32_t w = host.width;
    const int32_t h = host.height;
    const int16_t r = gs_grid_row_height;
    const int32_t l = host.left_column_width + 4;
    // The narrow column takes a quarter of what is left, less a gap of 4. With w = 1000 and a left
    // column of 200, l is 204, q is 796 / 4 - 4 = 195, and the wide grids start at l2 = 403.
    const int32_t q = (w - l) / 4 - 4;
    // The split lies 24 above the middle, which gives the lower grids more height. With h = 600
    // the upper ones end at 276 and the lower ones start at 280.
    const int32_t m = h / 2 - 24;
    const int32_t l2 = l + q + 4;
    const WM_STYLE_SET* fixed_top = skin_style(STYLE_GRID_DEFAULT_FIXED_TOP);
    const WM_STYLE_SET* scroll = skin_style(STYLE_TABLE_SCROLLBAR);
    const VIEW_GRID defensive{create_grid_with_background(host.content, int16_t(l), 0, int16_t(l + q), int16_t(m), r,
                                                          1, ONE, fixed_top, scroll)};
    // Each grid is checked on its own, so one that could not be created leaves the others in
    // place.
    if (defensive.grid) {
        fill_defensive_grid(defensive, player);
        host.content->add_child(defensive.grid, true);
    }
    const VIEW_GRID positions{create_grid_with_background(host.content, int16_t(l), int16_t(m + 4), int16_t(l + q),
                                                          int16_t(h - 1), r, 1, ONE, fixed_top, scroll)};
    if (positions.grid) {
        fill_position_grid(positions, player);
        host.content->add_child(positions.grid, true);
    }
    // A zero row height (an unread skin) still gives the grids one row.
    const int32_t rows_of = r > 0 ? r : 1;
    // The row count is what fits the height: 276 / 20 gives 13 rows. Batting has a fixed ten rows
    // and gets a blank scrollbar style, while pitching grows with the pitches thrown and gets the
    // real one.
    const VIEW_GRID batting{create_styled_grid_with_background(host.content, int16_t(l2), 0, int16_t(w), int16_t(m), 7,
                                                               SPLIT_COLUMNS, int16_t(m / rows_of), fixed_top,
                                                               skin_style(STYLE_BLANK))};
    if (batting.grid) {
        fill_batting_grid(batting, player);
        host.content->add_child(batting.grid, true);
    }
    const VIEW_GRID pitching{create_styled_grid_with_background(host.content, int16_t(l2), int16_t(m + 4),
                                                                int16_t(w - 1), int16_t(h - 1), 7, SPLIT_COLUMNS,
                                                                int16_t((h - m - 4) / rows_of), fixed_top, scroll)};
    if (pitching.grid) {
        fill_pitching_grid(pitching, host, player);
        host.content->add_child(pitching.grid, true);
    }
}

void PLAYER_PAGE::create_ratings_view()
{
    // The player is looked up by id on each build, and nothing is added if he is not found or the
    // page has no frame yet.
    PLAYER* player = find_shown_player(player_id);
    if (!player || !frame)
        return;
    add_player_page_personal_details(this);
    add_player_ratings_view(view_host(), *player);
}
