/*
 * Draws a playoff bracket as one grid per round, placed side by side in the parent.
 * build_playoff_bracket checks the shape and adds the rounds from left to right; each round writes
 * its title, picks its series from the league's list and fills two rows per slot. Every slot gets
 * its rows even when no series or team fills it, because the rounds line up only if their row
 * counts and heights stay fixed. The teams are looked up in the current database, and nothing in
 * the league is changed.
 */
#include "pages/league/playoff_bracket.h"

#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/season/playoff_series.h"
#include "model/team/team.h"
#include "platform/image.h"
#include "platform/number_texts.h"
#include "ui/framework/app_hooks.h"
#include "ui/framework/widget_layouts.h"
#include "ui/panels/grid_background.h"
#include "ui/skin_names.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/grid.h"
#include "ui/wm/image_widget.h"
#include "ui/wm/skin.h"

namespace {

constexpr int32_t LOGO_SOURCE_SIZE = 150;
constexpr int32_t COLUMN_GAP = 4;

// Scales the widget's own copy, so the team's picture keeps its size for other users. A missing
// widget or picture, or one without any area, leaves the image as it was.
void copy_logo(WM_IMAGE* image, TEAM* team)
{
    const IMAGE* picture = image ? team->get_logo_image(LOGO_SOURCE_SIZE, LOGO_SOURCE_SIZE) : nullptr;
    if (picture && picture->width > 0 && picture->height > 0 && image->width > 0 && image->height > 0) {
        image->picture.copy_image(picture);
        image->picture.scale_to(image->width, image->height);
    }
}

// The logo either fills the cell or sits as a child image in a text cell, which gives the tall row
// its background.
void add_logo(WM_GRID* grid, int32_t row, TEAM* team, const char* plain_style, const PLAYOFF_BRACKET_SHAPE& shape,
              int32_t row_height)
{
    if (!shape.logo_centred) {
        copy_logo(make_cell_widget<WM_IMAGE>(grid, GRID_COLUMN{0}, GRID_ROW{row}, WM_IMAGE_LAYOUT{.callback = nullptr}),
                  team);
        return;
    }
    WM_SCREEN_OBJECT* cell = grid->add_text_cell(0, row, skin_style(plain_style), " ");
    if (!cell)
        return;
    // Centres the logo in the row: a row of 80 and a logo of 25 put it 27 pixels down.
    const int32_t top = (row_height - shape.logo_size) / 2;
    copy_logo(make_widget<WM_IMAGE>(cell, WM_IMAGE_LAYOUT{.rect = {0, top, shape.logo_size, shape.logo_size},
                                                         .callback = nullptr}),
              team);
}

// The round's series in list order.
std::vector<const PLAYOFF_SERIES*> round_series(const LEAGUE& league, int32_t round)
{
    // A series' place in this list becomes its slot in the bracket, so the league's list order
    // decides which series stand next to each other.
    std::vector<const PLAYOFF_SERIES*> series;
    for (int32_t i = 0; i < league.playoff_series.count; ++i)
        if (auto* one = static_cast<const PLAYOFF_SERIES*>(league.playoff_series.get(i)); one && one->round == round)
            series.push_back(one);
    return series;
}

// The row exists even when nothing is in it, so the rows below keep their
// places.
void add_empty_row(WM_GRID* grid, int32_t row)
{
    // Three cells, one for each column that add_round sets for the team rows.
    for (int32_t c = 0; c < 3; ++c)
        grid->add_text_cell(c, row, skin_style(STYLE_GRID_ENTRY), "");
}

void add_side(WM_GRID* grid, int32_t row, const PLAYOFF_SERIES& series, int32_t side, int32_t slot,
              const PLAYOFF_BRACKET_SHAPE& shape, int32_t row_height)
{
    const int32_t team_id = side == 0 ? series.team_id0 : series.team_id1;
    TEAM* team = team_id > 0 && current_database ? current_database->get_team(team_id) : nullptr;
    if (!team) {
        add_empty_row(grid, row);
        return;
    }
    // The id is above 0 here, so a series whose winner is 0 marks neither side.
    const bool winner = series.winner == team_id;
    // Both teams of a series share one style and neighbouring series alternate, which keeps the
    // pairs apart to the eye.
    const char* plain = slot % 2 == 0 ? STYLE_PLAYOFF_ENTRY_1 : STYLE_PLAYOFF_ENTRY_2;
    const char* bold = slot % 2 == 0 ? STYLE_PLAYOFF_ENTRY_1_BOLD : STYLE_PLAYOFF_ENTRY_2_BOLD;
    const char* style = winner ? bold : plain;
    add_logo(grid, row, team, plain, shape, row_height);
    grid->add_button_cell(1, row, team->get_team_name(shape.nicknames), skin_style(style), &app_global_event,
                          reinterpret_cast<void*>(intptr_t(LINK_TEAM)), team_id, WM_BUTTON_EVENT_CLICK);
    const int32_t other = side == 0 ? series.team_id1 : series.team_id0;
    const int32_t wins = side == 0 ? series.result0 : series.result1;
    // A team without an opponent shows "Bye" in place of its wins, while the opponent's row stays
    // empty.
    grid->add_text_cell(2, row, skin_style(style), other > 0 ? std::to_string(wins).c_str() : "Bye");
}

void add_round(WM_SCREEN_OBJECT* parent, const LEAGUE& league, const PLAYOFF_BRACKET_SHAPE& shape, int32_t round)
{
    // With columns of 200 starting at 0, the rounds begin at 0, 204 and 408.
    const int32_t left = shape.left + round * (shape.column_width + COLUMN_GAP);
    // The round's name spans the column; the team rows below have three.
    const int16_t title_column[1] = {1};
    const int16_t columns[3] = {shape.logo_column, 4, shape.wins_column};
    WM_GRID* grid = create_grid_with_background(parent, clamp16(left), 0, clamp16(left + shape.column_width - 1),
                                                clamp16(shape.height - 1), clamp16(shape.title_row_height), 1,
                                                title_column, skin_style(STYLE_GRID_DEFAULT_NO_LINES),
                                                skin_style(STYLE_BLANK));
    if (!grid)
        return;
    parent->add_child(grid, true);
    grid->add_text_cell(0, 0, skin_style(shape.title_style), league.round_names[round].c_str());
    // Comes after the title cell, which needs the single column, and before any team row, which
    // needs three.
    grid->set_columns(3, columns);
    // Doubling the height offsets the halved number of rows. With three rounds and a unit of 20,
    // the rounds have 8 rows of 20, 4 of 40 and 2 of 80, each 160 high in all.
    const int32_t row_height = shape.row_unit << round;
    grid->set_row_height(clamp16(row_height));
    const std::vector<const PLAYOFF_SERIES*> series = round_series(league, round);
    const int32_t slots = playoff_bracket_team_rows(shape.rounds, round) / 2;
    for (int32_t slot = 0; slot < slots; ++slot) {
        // Row 0 is the title, so slot 0 takes rows 1 and 2 and slot 1 takes rows 3 and 4.
        const int32_t row = 2 * slot + 1;
        // Slots beyond the known series still get two empty rows, so a later round keeps its shape
        // before its pairings exist.
        if (size_t(slot) >= series.size()) {
            add_empty_row(grid, row);
            add_empty_row(grid, row + 1);
            continue;
        }
        for (int32_t side = 0; side < 2; ++side)
            add_side(grid, row + side, *series[size_t(slot)], side, slot, shape, row_height);
    }
}

}  // namespace

int32_t playoff_bracket_team_rows(int32_t rounds, int32_t round)
{
    // Keeps the exponent below between 1 and 8, so a valid round has at least two rows. Four
    // rounds give 16, 8, 4 and 2.
    if (rounds <= 0 || rounds > PLAYOFF_BRACKET_MOST_ROUNDS || round < 0 || round >= rounds)
        return 0;
    return power_of_two(rounds - round);
}

void build_playoff_bracket(WM_SCREEN_OBJECT* parent, const LEAGUE& league, const PLAYOFF_BRACKET_SHAPE& shape)
{
    // A column width of 0 is how a shape says that it can't be drawn. The limit on rounds also
    // bounds the shift that makes the row heights.
    if (!parent || shape.rounds <= 0 || shape.rounds > PLAYOFF_BRACKET_MOST_ROUNDS || shape.column_width <= 0)
        return;
    for (int32_t r = 0; r < shape.rounds; ++r)
        add_round(parent, league, shape, r);
}
