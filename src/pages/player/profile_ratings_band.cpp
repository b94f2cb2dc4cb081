/*
 * Builds the band of three rating grids to the right of a player view's left column: fielding,
 * basic batting or pitching, and the remaining ratings with the overall grades.
 * add_profile_ratings_band makes each grid, has it filled from top to bottom and then adds it to
 * the host's content. Row height and columns are settings of the grid that hold for the rows added
 * after them, so the fill functions set them before the cells they shape and set them back
 * afterwards. The role list box, its label and the choice of grading leagues are separate
 * functions that can also be called from outside.
 */
#include "pages/player/profile_ratings_band.h"

#include <new>
#include <string>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/rating_scale.h"
#include "model/staff/human_manager.h"
#include "model/world/world.h"
#include "pages/player/player_rating_rows.h"
#include "platform/kelm_string.h"
#include "platform/label_texts.h"
#include "platform/number_texts.h"
#include "platform/position_and_ordinal_texts.h"
#include "ui/app/deferred_startup.h"
#include "ui/app/style_sets.h"
#include "ui/framework/hyper_text.h"
#include "ui/framework/widget_layouts.h"
#include "ui/panels/grid_background.h"
#include "ui/panels/rating_grid_styles.h"
#include "ui/panels/rating_panel.h"
#include "ui/panels/star_panel.h"
#include "ui/wm/grid.h"
#include "ui/wm/menu.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"

namespace {

// Sets the height of each grid in standard rows; the rows inside can be thinner or taller than
// that.
constexpr int32_t BAND_ROWS = 15;
constexpr int32_t SUGGESTED_ROLE_CODE = 513;
// The column arrays are shares of the grid's width, not pixels: {3, 4} gives the label three
// sevenths and the legend four.
constexpr int16_t ONE[1] = {1};
constexpr int16_t HALVES[2] = {1, 1};
constexpr int16_t LEGEND_COLUMNS[2] = {3, 4};
constexpr int16_t ROLE_LABEL_COLUMNS[2] = {1, 10};
// Also the display used when there is no world to read the setting from.
constexpr int32_t STARS_DISPLAY = 0;
constexpr int32_t VALUES_DISPLAY = 1;

// One grid of the band and the cells the rows are made of.
struct BAND_GRID {
    // Null when no grid could be made. The helpers below use it unchecked, so the caller tests it
    // before filling.
    WM_GRID* grid = nullptr;

    void title(int32_t row, const char* caption) const
    {
        KELM_STRING upper(caption);
        upper.to_upper();
        grid->add_text_cell(0, row, skin_style(STYLE_GRID_TITLE_LEFT), upper.c_str());
    }
    void caption(int32_t column, int32_t row, const char* text) const
    {
        grid->add_text_cell(column, row, skin_style(STYLE_PANEL_PROFILE_LABEL), text);
    }
    void text(int32_t column, int32_t row, const char* style, const char* shown) const
    {
        grid->add_text_cell(column, row, skin_style(style), shown);
    }
    // Potential comes before value, and both are plain integers, so swapped arguments would still
    // compile. Ratings without a potential pass 0.
    void panel(int32_t column, int32_t row, int32_t potential, int32_t value, int32_t scale) const
    {
        put_in_cell(grid, GRID_COLUMN{column}, GRID_ROW{row},
                    new (std::nothrow) RATING_PANEL(potential, value, scale, true, false));
    }
    // A caption row and the panel row under it.
    void rating_rows(int32_t row, const char* label, int32_t potential, int32_t value, int32_t scale) const
    {
        caption(0, row, label);
        panel(0, row + 1, potential, value, scale);
    }
};

BAND_GRID make_band_grid(const PLAYER_VIEW_HOST& host, int32_t x, int32_t g)
{
    const int32_t r = gs_grid_row_height;
    BAND_GRID band;
    // The right edge stops four pixels short of the next grid: with x 204 and g 300 this one ends
    // at 500 and its neighbour starts at 504. The grid is not yet a child of the content here.
    band.grid = create_grid_with_background(host.content, int16_t(x), 0, int16_t(x + g - 4), int16_t(r * BAND_ROWS),
                                            int16_t(r), 1, ONE, skin_style(STYLE_GRID_DEFAULT_NO_LINES),
                                            skin_style(STYLE_TABLE_SCROLLBAR));
    return band;
}

// Fills rows 0 and 1, and the caller goes on at row 2 even if the text view could not be
// allocated.
void add_personality(const BAND_GRID& band, const PLAYER& player, int32_t g)
{
    band.title(0, "Personality");
    KELM_STRING words;
    player.get_personality_text(&words);
    auto* view = new (std::nothrow) HYPER_TEXT("BLACK", 0, 0, int16_t(g - 5), -1);
    if (view) {
        view->set_text(words.c_str());
        // The height of the text is known only once the words are set, so the row is sized after
        // set_text and before the view goes into its cell.
        band.grid->set_row_height(int16_t(view->content_height + 8));
        put_in_cell(band.grid, GRID_COLUMN{0}, GRID_ROW{1}, view);
    }
    // Puts back the normal height, or the rating rows that follow would be as tall as the text.
    band.grid->set_row_height(int16_t(gs_grid_row_height - 2));
    band.grid->set_columns(1, ONE);
}

void fill_fielding_grid(const BAND_GRID& band, const PLAYER& player, int32_t g, bool personality)
{
    const int32_t other = get_rating_display_scales().other;
    int32_t row = 0;
    if (personality) {
        add_personality(band, player, g);
        row = 2;
    }
    band.title(row++, "Defensive Ratings");
    band.grid->set_row_height(int16_t(gs_grid_row_height - 2));
    band.grid->set_columns(2, HALVES);
    // The player's position decides which fielding ratings are listed; each entry carries a member
    // pointer that picks its value out of fielding_ratings.
    for (const FIELDING_ROW& rating : profile_fielding_rows(player.position)) {
        band.caption(0, row, rating.caption);
        band.panel(1, row++, 0, player.fielding_ratings.*rating.rating, other);
    }
    // Two thin rows keep the positions apart from the group above.
    band.grid->set_row_height(8);
    // Steps over one row without giving it a cell; the blank text goes in the row after it.
    ++row;
    band.text(0, row++, STYLE_BLANK, "");
    band.grid->set_row_height(int16_t(gs_grid_row_height - 2));
    // Position 1 is tried only for pitchers; the others start at catcher, 2.
    for (int32_t position = player.position == 1 ? 1 : 2; position <= 9; ++position) {
        const int32_t rating = player.calc_listed_position_rating(true, position);
        // The row counter moves on only when a panel is added, so a position without a rating
        // leaves no gap.
        if (rating <= 0)
            continue;
        band.caption(0, row, position_text(position, true));
        band.panel(1, row++, 0, rating, other);
    }
}

// Row 1 holds the first label beside the legend, and its panel follows in row 2. The further
// ratings take pairs of rows from 3 on: a batter's end at row 10, a pitcher's at row 6, with his
// pitches below.
void fill_basic_grid(const BAND_GRID& band, const PLAYER& player)
{
    const RATING_DISPLAY_SCALES& scales = get_rating_display_scales();
    const int32_t actual = scales.actual;
    const bool pitcher = player.position == 1;
    band.title(0, pitcher ? "Basic Pitching Ratings" : "Basic Batting Ratings");
    band.grid->set_row_height(int16_t(gs_grid_row_height - 2));
    band.grid->set_columns(2, LEGEND_COLUMNS);
    band.caption(0, 1, pitcher ? "Stuff" : "Contact");
    band.text(1, 1, STYLE_GRID_ENTRY_SMALL_RIGHT, current_potential_legend(scales.actual, scales.potential));
    // Back to one column, so that the panels span the whole grid and not just the label's share.
    band.grid->set_columns(1, ONE);
    if (!pitcher) {
        const BATTING_RATINGS& now = player.batting_ratings_overall;
        const BATTING_RATINGS& talent = player.batting_ratings_talent;
        band.panel(0, 2, talent.contact, now.contact, actual);
        band.rating_rows(3, "Gap Power", talent.gap, now.gap, actual);
        band.rating_rows(5, "Home Run Power", talent.power, now.power, actual);
        band.rating_rows(7, "Eye / Discipline", talent.eye, now.eye, actual);
        band.rating_rows(9, "Avoid K's", talent.strikeouts, now.strikeouts, actual);
        return;
    }
    const PITCHING_RATINGS& now = player.pitching_ratings_overall;
    const PITCHING_RATINGS& talent = player.pitching_ratings_talent;
    band.panel(0, 2, talent.stuff, now.stuff, actual);
    band.rating_rows(3, "Movement", talent.movement, now.movement, actual);
    band.rating_rows(5, "Control", talent.control, now.control, actual);
    // A thin spacer in row 7 parts the ratings from the pitches; the normal height has to return
    // before the title in row 8.
    band.grid->set_row_height(4);
    band.text(0, 7, STYLE_BLANK, " ");
    band.grid->set_columns(1, ONE);
    band.grid->set_row_height(int16_t(gs_grid_row_height - 2));
    band.title(8, "Pitches");
    int32_t row = 9;
    // The list is drawn from the current pitch ratings, not the talent ones. One member pointer
    // then reads both groups, so value and potential belong to the same pitch. Three pitches fill
    // rows 9 to 14.
    for (const PITCH_ROW* pitch : thrown_pitches(player.pitching_ratings_pitches)) {
        band.rating_rows(row, pitch->caption, player.pitching_ratings_pitches_talent.*pitch->rating,
                         player.pitching_ratings_pitches.*pitch->rating, actual);
        row += 2;
    }
}

int32_t active_manager_league()
{
    const HUMAN_MANAGER* manager = current_database ? current_database->active_human_manager : nullptr;
    // Without a database or an active manager the league is 0.
    return manager ? manager->league_id : 0;
}

// The overall and potential grades in the rows 1 and 2; the row the other
// ratings start in.
int32_t add_grades(const BAND_GRID& band, PLAYER& player, int32_t display)
{
    // With any other setting no grades are shown and the ratings start right under the title, in
    // row 1. Otherwise they start in row 4, leaving row 3 empty below the grades.
    if (display != STARS_DISPLAY && display != VALUES_DISPLAY)
        return 1;
    band.grid->set_columns(2, HALVES);
    const int32_t league = active_manager_league();
    if (display == VALUES_DISPLAY) {
        // As numbers the two grades can be measured against different leagues: in a league with a
        // parent, the potential is taken against the parent. The stars below use the manager's own
        // league for both.
        const GRADE_LEAGUES against = grade_leagues_of(league);
        band.caption(0, 1, "Overall");
        band.caption(1, 1, "Potential");
        const int32_t overall = player.get_rating_20_80(against.overall, true);
        const int32_t potential = player.get_rating_20_80(against.potential, false);
        band.grid->add_text_cell(0, 2, get_rating_grid_style(int16_t(overall)), std::to_string(overall).c_str());
        band.grid->add_text_cell(1, 2, get_rating_grid_style(int16_t(potential)),
                                 std::to_string(potential).c_str());
        return 4;
    }
    band.caption(0, 1, "Overall Rating");
    band.caption(1, 1, "Potential Rating");
    const int32_t overall = player.get_rating_20_80(league, true);
    const int32_t potential = player.get_rating_20_80(league, false);
    const WM_STYLE_SET* blank = skin_style(STYLE_BLANK);
    // A grade of zero or less is not converted and shows as no stars.
    put_in_cell(band.grid, GRID_COLUMN{0}, GRID_ROW{2},
                new (std::nothrow) STAR_PANEL(true, blank, false, overall > 0 ? rating_to_stars(overall) : 0.0));
    put_in_cell(band.grid, GRID_COLUMN{1}, GRID_ROW{2},
                new (std::nothrow) STAR_PANEL(false, blank, false, potential > 0 ? rating_to_stars(potential) : 0.0));
    return 4;
}

// Takes two rows, the league box in the first and the suggested role in the second.
void add_role_block(const BAND_GRID& band, const PLAYER_VIEW_HOST& host, const PLAYER& player, int32_t row)
{
    band.caption(0, row, "Sugg. Role in:");
    // The caption goes in first, so the row is already there when the box asks for the rectangle
    // of its cell.
    add_role_league_box(band.grid, 1, row, host.league_id, "None");
    // Narrows the first column to one eleventh, leaving the role text nearly the full width.
    band.grid->set_columns(2, ROLE_LABEL_COLUMNS);
    auto* label = dynamic_cast<WM_SCRIPT*>(
        band.grid->add_text_cell(1, row + 1, skin_style(STYLE_GRID_ENTRY_LEFT), ""));
    // Hands the label out before it is filled, so that the host can rewrite it later. If the cell
    // is no WM_SCRIPT the host gets null.
    if (host.role_label)
        *host.role_label = label;
    fill_suggested_role_label(label, player, host.league_id, host.tab_item_id != 1);
    // The rating rows after this block count on two equal columns.
    band.grid->set_columns(2, HALVES);
}

void fill_other_grid(const BAND_GRID& band, const PLAYER_VIEW_HOST& host, PLAYER& player, int32_t display)
{
    const int32_t other = get_rating_display_scales().other;
    band.title(0, "Other Ratings");
    // The first free row, 1 or 4; the rows below are counted from it, so one layout serves with
    // and without grades.
    const int32_t a = add_grades(band, player, display);
    // Set here again because add_grades can return before it touches the columns.
    band.grid->set_row_height(int16_t(gs_grid_row_height - 2));
    band.grid->set_columns(2, HALVES);
    auto rating_row = [&](int32_t row, const char* label, int32_t value) {
        band.caption(0, row, label);
        band.panel(1, row, 0, value, other);
    };
    // Rows a + 3 and a + 6 stay empty to part running, bunting and hitter type. With a at 4, speed
    // is in row 4, the bunts are in 8 and 9 and the type is in 11.
    if (player.position != 1) {
        rating_row(a, "Speed", player.running_ratings.speed);
        rating_row(a + 1, "Stealing", player.running_ratings.stealing);
        rating_row(a + 2, "Baserunning", player.running_ratings.baserunning);
        rating_row(a + 4, "Sacrifice Bunt", player.batting_ratings_misc.bunt);
        rating_row(a + 5, "Bunt for Hit", player.batting_ratings_misc.bunt_for_hit);
        band.grid->set_columns(2, HALVES);
        band.caption(0, a + 7, "Hitter Type");
        band.text(1, a + 7, STYLE_GRID_ENTRY_RIGHT,
                  hitter_type_text(player.batting_ratings_misc.hitter_type));
        return;
    }
    const PITCHING_MISC_RATINGS& misc = player.pitching_ratings_misc;
    band.caption(0, a, "Groundball %");
    band.text(1, a, STYLE_GRID_ENTRY_RIGHT, (std::to_string(misc.ground_fly) + " %").c_str());
    band.caption(0, a + 1, "Velocity");
    band.text(1, a + 1, STYLE_GRID_ENTRY_RIGHT, velocity_text(misc.velocity));
    rating_row(a + 3, "Stamina", misc.stamina);
    int32_t next = a + 5;
    // Only the player page has the role block, in rows a + 4 and a + 5, which moves the last three
    // ratings down by two. With a at 4 they start in row 11 there and in row 9 on other hosts.
    if (host.kind == PLAYER_VIEW_ON_PLAYER_PAGE) {
        add_role_block(band, host, player, a + 4);
        next = a + 7;
    }
    rating_row(next, "Hold Runners", misc.hold);
    rating_row(next + 1, "Sacrifice Bunt", player.batting_ratings_misc.bunt);
    rating_row(next + 2, "Bunt for Hit", player.batting_ratings_misc.bunt_for_hit);
}

}  // namespace

void add_role_league_box(WM_GRID* grid, int32_t column, int32_t row, int32_t league_id, const char* first)
{
    int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    // The box is built at the cell's own rectangle, so the grid's columns must already be as they
    // will stay for this row.
    grid->get_cell_rect(column, row, &x1, &y1, &x2, &y2);
    auto* box = new (std::nothrow)
        WM_LIST_BOX(skin_style(STYLE_DIALOG_LIST_BOX_ITEM), skin_style(STYLE_DIALOG_LIST_BOX_POPUP),
                    skin_style(STYLE_DIALOG_LIST_BOX_READOUT), int16_t(x1), int16_t(y1), int16_t(x2), int16_t(y2),
                    &page_list_box_callback, widget_code(SUGGESTED_ROLE_CODE), 0,
                    skin_style(STYLE_DIALOG_LIST_BOX_ITEM_ALTERNATE));
    if (!box)
        return;
    for (const LEAGUE_CHOICE& choice : league_choices(current_database ? current_database->world : nullptr, first))
        box->add_item(choice.caption.c_str(), false, choice.value);
    // A league no entry offers leaves the first entry chosen.
    box->select_index(0, true);
    box->select_by_value(league_id, true);
    put_in_cell(grid, GRID_COLUMN{column}, GRID_ROW{row}, box);
}

GRADE_LEAGUES grade_leagues_of(int32_t league_id)
{
    GRADE_LEAGUES leagues;
    // An id of zero or less is not looked up; like an unknown league it returns the defaults of
    // GRADE_LEAGUES.
    const LEAGUE* league = current_database && league_id > 0 ? current_database->get_league(league_id) : nullptr;
    if (!league)
        return leagues;
    leagues.overall = league_id;
    leagues.potential = league_id;
    // A league 12 under parent 5 gives overall 12 and potential 5. If the parent can't be found,
    // potential becomes 0 and does not fall back to 12.
    if (league->parent_league_id > 0)
        leagues.potential =
            current_database->get_league(league->parent_league_id) ? league->parent_league_id : 0;
    return leagues;
}

void fill_suggested_role_label(WM_SCRIPT* label, const PLAYER& player, int32_t league_id, bool indented)
{
    if (!label)
        return;
    // Only the text is replaced, so a kept label can be filled again for another league without
    // rebuilding the grid.
    label->set_text(suggested_role_text(player.rate_as_starting_pitcher(league_id, false), indented).c_str(), false);
}

void add_profile_ratings_band(const PLAYER_VIEW_HOST& host, PLAYER& player)
{
    if (!host.content)
        return;
    const WORLD* world = current_database ? current_database->world : nullptr;
    // Division drops up to two pixels. With a width of 1100 and a left column of 200, g is 300,
    // the grids start at 204, 504 and 804, and the last ends at 1100.
    const int32_t g = (host.width - host.left_column_width) / 3;
    const int32_t left = host.left_column_width + 4;
    const BAND_GRID fielding = make_band_grid(host, left, g);
    // Each grid is tested by itself, so one that could not be made leaves its third empty and the
    // others are still built.
    if (fielding.grid) {
        // Without a world the personality text is left out.
        fill_fielding_grid(fielding, player, g, world && world->settings.personality_ratings);
        host.content->add_child(fielding.grid, true);
    }
    const BAND_GRID basic = make_band_grid(host, left + g, g);
    if (basic.grid) {
        fill_basic_grid(basic, player);
        host.content->add_child(basic.grid, true);
    }
    const BAND_GRID others = make_band_grid(host, left + 2 * g, g);
    if (others.grid) {
        fill_other_grid(others, host, player, world ? world->settings.overall_rating_display : STARS_DISPLAY);
        host.content->add_child(others.grid, true);
    }
}
