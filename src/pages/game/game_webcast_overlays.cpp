// The overlays of the webcast view's panel, one chosen with the selector
// above them, and the texts they share with other screens.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/game/game.h"
#include "model/league/league.h"
#include "model/player/batting_stats.h"
#include "model/player/pitching_stats.h"
#include "model/player/player.h"
#include "model/player/rating_scale.h"
#include "model/player/stat_records.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "model/world/park.h"
#include "model/world/score_update.h"
#include "model/world/world.h"
#include "pages/game/game_other_games.h"
#include "pages/game/game_page.h"
#include "pages/game/game_webcast.h"
#include "pages/game/game_webcast_sections.h"
#include "platform/label_texts.h"
#include "platform/number_texts.h"
#include "platform/position_and_ordinal_texts.h"
#include "platform/upper_text.h"
#include "ui/app/deferred_startup.h"
#include "ui/app/person_picture_images.h"
#include "ui/framework/game_menu_pages.h"
#include "ui/framework/widget_layouts.h"
#include "ui/panels/rating_grid_styles.h"
#include "ui/wm/button.h"
#include "ui/wm/grid.h"
#include "ui/wm/grid_fit.h"
#include "ui/wm/image_widget.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"

namespace {

// The photo's place on the matchup cards. photo() is called at x = 4, so the place ends at 94, and
// the tables at CARD_LEFT (98) start 4 pixels to its right. A wider photo needs CARD_LEFT moved
// with it.
constexpr int16_t PHOTO_WIDTH = 90;
constexpr int16_t PHOTO_HEIGHT = 135;
constexpr int16_t CARD_LEFT = 98;

// The ratings grids hold a header and two rows: in two row heights the
// rows are too low for the letters' tails ("Ratings" lost its "g").
constexpr int16_t RATINGS_EXTRA = 6;

// The scoring plays alternate rows of these two heights, an update and then a gap. UPDATE_ROW also
// goes negated into the second column of game_scoring_plays_columns, so changing it changes that
// column along with the row.
constexpr int16_t UPDATE_ROW = 36;
constexpr int16_t SPACER_ROW = 4;

// Follows the user's font size: 20, 23 or 26 pixels for a modifier of 0, 1 or 2. A modifier
// outside that range counts as the nearest end.
int16_t standard_row_height() { return int16_t(20 + 3 * std::clamp<int32_t>(wm_font_size_modifier, 0, 2)); }

// The overlays' table below the selector.
WM_GRID* overlay_grid(WM_SCREEN_OBJECT* panel, int32_t columns, const int16_t* weights, int16_t row_height)
{
    // Starts at y = 24 to leave the selector its strip, and keeps 4 pixels free at the sides. The
    // callers then change columns and row height as they go down the grid, so the values given
    // here serve its first row.
    return make_widget<WM_GRID>(panel, WM_GRID_LAYOUT{.rect = WM_RECT::from_corners(4, 24, int16_t(panel->width - 4),
                                                                                  int16_t(panel->height - 3)),
                                                    .style = "GRID_WEBCAST",
                                                    .scroll_bar_style = "TABLE_SCROLLBAR",
                                                    .columns = columns,
                                                    .column_weights = weights,
                                                    .row_height = row_height});
}

// The flags replace whatever the new cell had, they are not added to it; the headings pass 0 for
// neither left nor right. A cell that was not made, or that is not a script widget, is passed
// over.
void cell_text(WM_GRID* grid, int32_t column, int32_t row, const char* style, const char* text, uint8_t flags)
{
    if (WM_SCREEN_OBJECT* cell = grid->add_text_cell(column, row, skin_style(style), text))
        if (auto* label = dynamic_cast<WM_SCRIPT*>(cell))
            label->label_flags = flags;
}

// A card's title strip that opens the player. The id travels as the button's value, while code and
// callback come from the link, so the screen that shows the card decides what a click does.
WM_BUTTON* name_button(WM_SCREEN_OBJECT* panel, int16_t y, const char* text, int32_t player_id,
                       const WEBCAST_PLAYER_LINK& link)
{
    return make_widget<WM_BUTTON>(panel, WM_BUTTON_LAYOUT{.rect = WM_RECT::from_corners(4, y, int16_t(panel->width - 4), int16_t(y + 19)),
                                                        .style = "WIDGET_TITLE",
                                                        .caption = text,
                                                        .code = link.code,
                                                        .value = player_id,
                                                        .callback = link.callback});
}

// A picture file larger than the card's place is drawn at that place's
// size, not over the tables beside and below it.
void photo(WM_SCREEN_OBJECT* panel, int16_t x, int16_t y, PLAYER& player, bool away)
{
    // The widget is made before the picture is loaded, so a player without a usable picture keeps
    // an empty place and the rest of the card stays where it is.
    auto* image = make_widget<WM_IMAGE>(panel, WM_IMAGE_LAYOUT{.rect = {x, y, PHOTO_WIDTH, PHOTO_HEIGHT}});
    if (!image)
        return;
    IMAGE picture;
    if (load_person_picture(&player, &picture, false, away) && picture.width > 0 && picture.height > 0) {
        IMAGE fitted;
        game_fit_picture(picture, PHOTO_WIDTH, PHOTO_HEIGHT, &fitted);
        // A fitted image without width means there is no scaled copy to draw, and the loaded
        // picture is shown as it is. The widget is resized to the image drawn, which may be
        // smaller than the 90 by 135 place.
        const IMAGE& shown = fitted.width > 0 ? fitted : picture;
        image->resize(int16_t(shown.width), int16_t(shown.height), false);
        image->picture.copy_image(&shown);
    }
}

// A grid of text cells, a row of texts each; the first column left-aligned.
// The cards' places are fixed, so the rows share the grid's height (a
// third row makes them shorter) rather than push the grid past its place.
WM_GRID* text_grid(WM_SCREEN_OBJECT* panel, const WM_RECT& rect, const int16_t* weights, int32_t columns,
                   const std::vector<std::vector<std::string>>& rows, bool header = true)
{
    // At least one row is assumed, so that an empty list does not divide by zero below.
    const int32_t count = std::max<int32_t>(int32_t(rows.size()), 1);
    // Three pixels of the height are kept back and the rest is shared. In a grid 43 pixels high
    // two rows get 20 each, a third brings them down to 13. No row goes under 8 pixels, nor over
    // the standard height when there is room to spare.
    const auto row_height = int16_t(std::clamp<int32_t>((rect.height() - 3) / count, 8, standard_row_height()));
    auto* grid = make_widget<WM_GRID>(panel, WM_GRID_LAYOUT{.rect = rect,
                                                          .style = "GRID_BLANK",
                                                          .columns = columns,
                                                          .column_weights = weights,
                                                          .row_height = row_height});
    if (!grid)
        return nullptr;
    const WM_STYLE_SET* heading = skin_style("VERDANA_YELLOW");
    const WM_STYLE_SET* text = skin_style("VERDANA_WHITE_BOLD_SMALL");
    // A row may hold fewer texts than there are columns: no cell is made for the rest, which the
    // matchup cards use to put rating cells there afterwards. Texts past the last column are
    // dropped.
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t c = 0; c < rows[r].size() && int32_t(c) < columns; ++c)
            if (WM_SCREEN_OBJECT* cell = grid->add_text_cell(int32_t(c), int32_t(r), r == 0 && header ? heading : text, rows[r][c].c_str()))
                if (auto* label = dynamic_cast<WM_SCRIPT*>(cell))
                    label->label_flags = c == 0 ? WM_SCRIPT_LEFT_JUSTIFY : WM_SCRIPT_RIGHT_JUSTIFY;
    // The card's narrow columns would cut labels such as "Stamina:" by their
    // weights alone; the columns with room to spare give.
    wm_fit_columns(*grid);
    return grid;
}

std::string number(int32_t value) { return std::to_string(value); }

// A rating on its display scale in the style of its band: the actual
// ratings' scale for the batting and pitching ratings, the other ratings'
// for the rest.
void rating_cell(WM_GRID* grid, int32_t column, int32_t row, int16_t rating, bool actual)
{
    // The callers may pass on a grid that could not be made.
    if (!grid)
        return;
    // The scale, the number shown and the band must all come from the same family, actual or
    // other. Mixing them would colour a rating by the limits of a different scale.
    const int32_t scale = actual ? get_rating_display_scales().actual : get_rating_display_scales().other;
    const int32_t shown = actual ? rating_on_actual_scale(rating) : rating_on_other_scale(rating);
    const WM_STYLE_SET* band = actual ? get_grid_entry_style_for_rating(shown) : get_rating_style_set(shown);
    // The text is made from the raw rating and its scale, while the colour below goes by the
    // converted value. A rating that converts to 0 or less, or has no band, keeps the white of the
    // card's style.
    if (WM_SCREEN_OBJECT* cell = grid->add_text_cell(column, row, skin_style("VERDANA_WHITE_BOLD_SMALL"),
                                                     get_rating_on_scale_string(scale, rating)))
        if (auto* label = dynamic_cast<WM_SCRIPT*>(cell)) {
            // The band's colour on the card's own small bold text.
            if (band && shown > 0)
                label->text_colour = band->fg_colour;
            label->label_flags = 0;
        }
}

// The figure after the point counts outs, not tenths: 5 innings and 1 out give "5.1".
std::string innings(int32_t whole, int32_t outs) { return number(whole) + "." + number(outs); }

// Recalculates the pitcher's totals, which the card then reads from pitching_totals, so it has to
// run before those are read. A period of 0 takes the season way, by the league's current year;
// without a league the id or the year is given as 0.
void fill_pitching(PLAYER& player, const LEAGUE* league, const GAME_MATCHUP_PERIOD& period)
{
    if (period.period > 0)
        player.calc_pitching_stats_by_period(period.period, league ? league->league_id : 0, 0, 0, 0);
    else
        player.calc_pitching_stats_for_year(league ? league->season_year : 0, 0, 0, -1, 0);
}

// The same choice for the batter, whose card reads batting_totals after it.
void fill_batting(PLAYER& player, const LEAGUE* league, const GAME_MATCHUP_PERIOD& period)
{
    if (period.period > 0)
        player.calc_batting_stats_by_period(period.period, league ? league->league_id : 0, 0, 0, 0);
    else
        player.calc_batting_stats_for_year(league ? league->season_year : 0, 0, 0, -1, 0);
}

}  // namespace

void game_pitcher_status_text(int32_t limit, int32_t pitches, char* out, size_t size)
{
    if (!out || size == 0)
        return;
    // Past a fifth over his limit he is spent; the limit itself is still OK.
    const auto spent = int32_t(std::lround(double(limit) * 1.2));
    // The format below puts no space before the bracket, so "OK " brings its own and the other two
    // words stand right against it.
    const char* word = pitches > spent ? "Exhausted" : pitches > limit ? "Tired" : "OK ";
    std::snprintf(out, size, "%s(%d Pitches)", word, pitches);
}

GAME_MATCHUP_PERIOD game_matchup_period(int32_t league_state)
{
    // Phases 3 and 1 have statistics periods of their own; any other value, also the 2 that the
    // matchup passes when there is no league, falls to the season. The labels are literals, so the
    // returned pointer stays valid.
    switch (league_state) {
    case 3:
        return {"Playoffs", SPLIT_PLAYOFFS};
    case 1:
        return {"Spring", SPLIT_SPRING_TRAINING};
    default:
        return {"Season", 0};
    }
}

const int16_t* game_scoring_plays_columns(int32_t panel_width)
{
    // The array lives as long as the program, so the returned pointer can be kept. All callers
    // share it, and the width of the first call decides it for the later ones.
    static int16_t columns[4] = {};
    static bool made = false;
    if (!made) {
        columns[0] = 1;
        columns[1] = -UPDATE_ROW;
        // A first panel 400 pixels wide gives 60 - 400 = -340. The upper bound keeps a panel
        // narrower than 60 from turning the value positive, and the lower one keeps it inside 16
        // bits.
        columns[2] = int16_t(std::clamp(60 - panel_width, -32000, 0));
        columns[3] = 1;
        made = true;
    }
    return columns;
}

void game_park_fence_text(int32_t distance, int32_t wall_height, char* out, size_t size)
{
    if (out && size > 0)
        std::snprintf(out, size, "%d ft, %d ft", distance, wall_height);
}

// The one place that turns the selector's value into a panel. A value without a section builds
// nothing. The scoring plays and the ballpark take no link because their builders make no player
// buttons.
void build_webcast_section(WM_SCREEN_OBJECT* panel, GAME& game, int32_t section, const WEBCAST_PLAYER_LINK& link)
{
    if (!panel)
        return;
    switch (section) {
    case GAME_WEBCAST_MATCHUP: build_webcast_matchup(panel, game, link); return;
    case GAME_WEBCAST_STATS: build_webcast_statistics(panel, game, link); return;
    case GAME_WEBCAST_BOX_SCORES: build_webcast_box_scores(panel, game, link); return;
    case GAME_WEBCAST_SCORING_PLAYS: build_webcast_scoring_plays(panel, game); return;
    case GAME_WEBCAST_BALLPARK_INFO: build_webcast_ballpark(panel, game); return;
    case GAME_WEBCAST_TEAM_INFO: build_webcast_team_info(panel, game, link); return;
    default: return;
    }
}

WM_GRID* build_webcast_scoring_plays(WM_SCREEN_OBJECT* panel, GAME& webcast_game)
{
    GAME* const game = &webcast_game;
    const int16_t* columns = game_scoring_plays_columns(panel->width);
    const int16_t one[1] = {1};
    // The grid's own row height is preferred once it is set; until then the one derived from the
    // font size serves.
    WM_GRID* grid = overlay_grid(panel, 1, one, gs_grid_row_height > 0 ? gs_grid_row_height : standard_row_height());
    if (!grid)
        return nullptr;
    cell_text(grid, 0, 0, "WIDGET_TITLE", upper_text("Scoring Updates").c_str(), 0);
    // The title is already placed, in one column at text height. The update rows need the greater
    // height and the four columns, so both changes come after the title and before the loop.
    grid->apply_row_height(UPDATE_ROW);
    grid->set_columns(4, columns);
    // A missing club is looked up as -1, which keeps the loop from reading through a null team.
    const int32_t away = game->teams[0] ? game->teams[0]->team_id : -1;
    const int32_t home = game->teams[1] ? game->teams[1]->team_id : -1;
    const WORLD* world = game->database ? game->database->world : nullptr;
    int32_t row = 1;
    // Without a database or a world the loop does not start and the overlay shows its title alone.
    for (int32_t i = 0; world && i < world->score_updates.count; ++i) {
        // An update belongs here when both clubs match in their places, the away club first. One
        // between the same two clubs with the sides changed is left out.
        const auto* update = static_cast<const SCORE_UPDATE*>(world->score_updates.get(i));
        if (!update || update->team_ids[0] != away || update->team_ids[1] != home)
            continue;
        // Each update takes two grid rows, itself and a spacer: updates stand in rows 1, 3, 5 and
        // spacers in 2, 4, 6. The text gets the panel's width less 61, one pixel under the text
        // column's size when that was made for the same panel width.
        add_score_update_row(grid, 1, row, *update, int16_t(panel->width - 61));
        grid->set_row_height(SPACER_ROW);
        cell_text(grid, 1, row + 1, "BLANK", "", 0);
        // Back to the full height before the next update is placed, which would otherwise be laid
        // into a 4-pixel row.
        grid->set_row_height(UPDATE_ROW);
        row += 2;
    }
    return grid;
}

WM_GRID* build_webcast_ballpark(WM_SCREEN_OBJECT* panel, GAME& webcast_game)
{
    GAME* const game = &webcast_game;
    const PARK* park = game->park;
    // Without a park there is nothing to tell but the selector.
    if (!park)
        return nullptr;
    const int16_t one[1] = {1};
    const int16_t row_height = int16_t((gs_grid_row_height > 0 ? gs_grid_row_height : standard_row_height()) - 2);
    WM_GRID* grid = overlay_grid(panel, 1, one, row_height);
    if (!grid)
        return nullptr;
    // The grid is filled from the top while its columns change: one for the title, two for the
    // headings, four for the figures. Each set_columns has to stand before the cells of its rows.
    cell_text(grid, 0, 0, "WIDGET_TITLE", upper_text((std::string(park->name.c_str()) + " Info").c_str()).c_str(), 0);
    const int16_t halves[2] = {1, 1};
    grid->set_columns(2, halves);
    cell_text(grid, 0, 1, "WIDGET_TITLE", "Park Factors", WM_SCRIPT_LEFT_JUSTIFY);
    cell_text(grid, 1, 1, "WIDGET_TITLE", "Distances & Wall Heights", WM_SCRIPT_LEFT_JUSTIFY);
    const int16_t quarters[4] = {2, 1, 2, 1};
    grid->set_columns(4, quarters);
    // Left and right halves of a row have nothing to do with each other; they just share the line.
    // The index k also picks distances[k] and wall_heights[k], so the fence names must stay in the
    // park's order, from the left field line to the right field line.
    const struct {
        const char* label;
        double factor;
        const char* fence;
    } rows[7] = {
        {"Batting AVG LHB", park->avg_l, "Left Field Line"}, {"Batting AVG RHB", park->avg_r, "Left Field"},
        {"Doubles", park->d, "Left-Center"},                 {"Triples", park->t, "Center Field"},
        {"Home Runs LHB", park->hr_l, "Right-Center"},       {"Home Runs RHB", park->hr_r, "Right Field"},
        {"Attendance", 0.0, "Right Field Line"},
    };
    // Two 32-bit numbers with their signs and the words around them come to 30 characters at most,
    // so 48 bytes hold any fence.
    char fence[48];
    for (int32_t k = 0; k < 7; ++k) {
        // Rows 0 and 1 are the title and the headings, so k = 0 goes to row 2 and k = 6 to row 8.
        const int32_t row = 2 + k;
        cell_text(grid, 0, row, "STAT_LABEL", rows[k].label, WM_SCRIPT_LEFT_JUSTIFY);
        // The seventh row has no park factor: its 0.0 is a filler that is not shown, and the
        // attendance takes its place. The other rows show three decimals, so a factor of 1 reads
        // "1.000".
        const std::string value = k == 6 ? std::string(int_to_text_with_commas(game->attendance))
                                         : decimal_to_text(3, rows[k].factor);
        cell_text(grid, 1, row, "STAT_LINE", value.c_str(), WM_SCRIPT_LEFT_JUSTIFY);
        cell_text(grid, 2, row, "STAT_LABEL", rows[k].fence, WM_SCRIPT_LEFT_JUSTIFY);
        game_park_fence_text(park->distances[k], park->wall_heights[k], fence, sizeof fence);
        cell_text(grid, 3, row, "STAT_LINE", fence, WM_SCRIPT_LEFT_JUSTIFY);
    }
    // A fence of two walls' figures is wider than its weight's share; the
    // factors have room to spare.
    game_fit_stat_table(*grid, quarters, 0);
    return grid;
}

WM_GRID* build_webcast_box_scores(WM_SCREEN_OBJECT* panel, GAME& webcast_game, const WEBCAST_PLAYER_LINK& link)
{
    GAME* const game = &webcast_game;
    const int16_t one[1] = {1};
    // Four pixels lower than the usual row, as this overlay stacks two whole lineups with their
    // headings.
    const int16_t row_height = int16_t((gs_grid_row_height > 0 ? gs_grid_row_height : standard_row_height()) - 4);
    WM_GRID* grid = overlay_grid(panel, 1, one, row_height);
    DATABASE* database = game->database;
    // The lineup holds ids, not players, so without the database there is no one to list.
    if (!grid || !database)
        return nullptr;
    const LEAGUE* league = game->league;
    const int16_t columns[11] = {1, 6, 1, 1, 1, 1, 1, 1, 1, 2, 2};
    const char* headers[11] = {"#", "Player", "AB", "R", "H", "BI", "HR", "BB", "K", "AVG", "OPS"};
    const WM_STYLE_SET* white = skin_style("VERDANA_WHITE");
    // One counter runs through both clubs, which puts the home block right under the away block. A
    // missing club takes no rows at all.
    int32_t row = 0;
    for (int side = 0; side < 2; ++side) {
        TEAM* team = game->teams[side];
        if (!team)
            continue;
        // The first club's block leaves the grid at eleven columns, so the title needs the single
        // column set again for each club.
        grid->set_columns(1, one);
        cell_text(grid, 0, row++, "WIDGET_TITLE", (upper_text(team->get_team_name(true)) + " QUICK BOX-SCORES").c_str(), 0);
        grid->set_columns(11, columns);
        for (int32_t c = 0; c < 11; ++c)
            cell_text(grid, c, row, "STAT_HEADER", headers[c],
                      c == 0 ? uint8_t(0) : uint8_t(c == 1 ? WM_SCRIPT_LEFT_JUSTIFY : WM_SCRIPT_RIGHT_JUSTIFY));
        ++row;
        // The slot of this side's place in the order is drawn in yellow. Each club has its own
        // index, so both blocks mark a batter whichever side is at bat.
        const int32_t current = game->order_index[side];
        for (int32_t slot = 0; slot < TEAM_LINEUP_SPOTS; ++slot, ++row) {
            // The row number advances in the loop's header, so each continue below still moves on
            // and a later batter keeps the row of his slot.
            PLAYER* player = database->get_player(team->game_lineup[slot].player_id);
            // An empty slot keeps its row.
            if (!player)
                continue;
            // Refreshes the totals that season refers to; the AVG and OPS cells below would
            // otherwise show whatever period was calculated for him last.
            player->calc_batting_stats_for_year(league ? league->season_year : 0, 0, 0, -1, 0);
            const BATTING_STATS& season = player->batting_totals;
            // Null for a player without a line in this game; his figures are then written as
            // zeros.
            const BASIC_BATTING_STATS* today = player->game_block.game_batting_line;
            cell_text(grid, 0, row, "VERDANA_WHITE", std::to_string(slot + 1).c_str(), 0);
            // Kept apart from the name because its length tells the button how many characters at
            // the end must survive the cut.
            const std::string tail = std::string(", ") + game_position_abbreviation(player->game_block.game_position);
            const std::string name =
                std::string(bats_text(player->bats, false)) + " " + player->get_short_name(true).c_str() + tail;
            // Made without a parent, since place_in_grid puts it into its cell. When that fails,
            // the player's figures are skipped as well, so no line of numbers stands without a
            // name.
            if (auto* button = make_widget<WM_BUTTON>(nullptr, WM_BUTTON_LAYOUT{.style = slot == current ? "VERDANA_YELLOW"
                                                                                                     : "VERDANA_WHITE_BOLD",
                                                                              .caption = name.c_str(),
                                                                              .code = link.code,
                                                                              .value = player->id,
                                                                              .callback = link.callback})) {
                // A long name gives way to "..." where the figures leave too
                // little room; his position stays whole after the dots.
                button->elide = true;
                // The kept length is stored in 8 bits, hence the limit of 255.
                button->elide_kept_tail = uint8_t(std::min<size_t>(tail.size(), 255));
                if (!place_in_grid(grid, 1, row, button))
                    continue;
            }
            // The order has to match headers 2 to 8 (AB, R, H, BI, HR, BB, K), because the loop
            // writes numbers[c] into column 2 + c.
            const int32_t numbers[7] = {today ? today->ab : 0, today ? today->r : 0,  today ? today->h : 0,
                                        today ? today->rbi : 0, today ? today->hr : 0, today ? today->bb : 0,
                                        today ? today->k : 0};
            for (int32_t c = 0; c < 7; ++c)
                if (WM_SCREEN_OBJECT* cell = grid->add_text_cell(2 + c, row, white, std::to_string(numbers[c]).c_str()))
                    if (auto* label = dynamic_cast<WM_SCRIPT*>(cell))
                        label->label_flags = WM_SCRIPT_RIGHT_JUSTIFY;
            // These two are the season's averages, beside counts that are for today's game.
            cell_text(grid, 9, row, "VERDANA_WHITE", decimal_to_text(3, season.avg).c_str(), WM_SCRIPT_RIGHT_JUSTIFY);
            cell_text(grid, 10, row, "VERDANA_WHITE", decimal_to_text(3, season.ops).c_str(), WM_SCRIPT_RIGHT_JUSTIFY);
        }
    }
    // The player column's weight leaves "AB" and "HR" too little room; the
    // names give way.
    game_fit_stat_table(*grid, columns, 1);
    return grid;
}

void build_webcast_matchup(WM_SCREEN_OBJECT* panel, GAME& webcast_game, const WEBCAST_PLAYER_LINK& link)
{
    GAME* const game = &webcast_game;
    // After the game the panel holds the selector alone.
    if (game->game_over || !game->pitcher || !game->batter)
        return;
    GAME& g = *game;
    PLAYER& pitcher = *g.pitcher;
    PLAYER& batter = *g.batter;
    const LEAGUE* league = g.league;
    // Without a league the phase is taken as 2, which gives the season row.
    const GAME_MATCHUP_PERIOD period = game_matchup_period(league ? league->league_state : 2);
    const int16_t r = standard_row_height();
    const int16_t right = int16_t(panel->width - 4);
    // Taken from the game, not from the batter's own bats field: it is the side he bats from in
    // this plate appearance. It picks the pitcher's split ratings and the hand in the batter's
    // title.
    const bool left_batter = g.batter_bats_left != 0;

    // Pitcher card.
    std::string title = std::string("PITCHING: ") + handedness_abbreviation(pitcher.throws == 1, true) + " " +
                        pitcher.get_full_name(false).c_str();
    name_button(panel, 24, title.c_str(), pitcher.id, link);
    // The pitcher wears the picture of the fielding club and the batter below that of the batting
    // club. A side other than 1 counts as 0, so the index stays within the two teams.
    photo(panel, 4, 44, pitcher, game_player_box_away_picture(g, g.teams[g.fielding_side == 1 ? 1 : 0]));
    // Must precede the rows below, which copy the totals into texts.
    fill_pitching(pitcher, league, period);
    const PITCHING_STATS& p = pitcher.pitching_totals;
    std::vector<std::vector<std::string>> rows = {
        {"Stats", "W-L", "IP", "H", "ER", "BB", "K", "ERA"},
        {period.label, number(p.w) + "-" + number(p.l), innings(p.ip, p.ipf), number(p.ha), number(p.er), number(p.bb),
         number(p.k), decimal_to_text(2, p.era)},
    };
    // The third row appears when he has a line in this game. The rectangle stays the same, so
    // text_grid makes all three rows lower. The record and the ERA have no figure for one game and
    // stay empty.
    if (const BASIC_PITCHING_STATS* today = pitcher.game_block.game_pitching_line)
        rows.push_back({"Today", "", innings(today->ip, today->ipf), number(today->ha), number(today->er),
                        number(today->bb), number(today->k), ""});
    const int16_t pitching_weights[8] = {7, 6, 6, 4, 4, 4, 4, 5};
    // Each table hangs on the bottom of the one above. With 20-pixel rows the statistics take 48
    // to 88, the ratings 92 to 138 and the stamina table 142 to 185, just over the batter's title
    // at 188. A change to one height moves all that follow.
    const auto stats_bottom = int16_t(48 + 2 * r);
    text_grid(panel, WM_RECT::from_corners(CARD_LEFT, 48, right, stats_bottom), pitching_weights, 8, rows);
    // Ratings for this batter's side.
    const int16_t ratings_weights[5] = {2, 1, 1, 1, 2};
    const auto ratings_top = int16_t(stats_bottom + 4);
    const auto ratings_bottom = int16_t(ratings_top + 2 * r + RATINGS_EXTRA);
    const PITCHING_RATINGS& overall = pitcher.pitching_ratings_overall;
    // The second ratings row shows how he does against the side this batter stands on; its label
    // further down is chosen by the same flag.
    const PITCHING_RATINGS& hand = left_batter ? pitcher.pitching_ratings_vsl : pitcher.pitching_ratings_vsr;
    const uint8_t band = pitcher.pitching_ratings_misc.velocity;
    // The band's text carries its unit already ("91-93 Mph"), and "-" for none.
    const std::string velocity = velocity_text(band);
    if (WM_GRID* ratings = text_grid(panel, WM_RECT::from_corners(CARD_LEFT, ratings_top, right, ratings_bottom),
                                     ratings_weights, 5,
                                     {{"Ratings", "STU", "MOV", "CON", "VELO"},
                                      {"Overall", "", "", "", velocity},
                                      {left_batter ? "Vs LHB" : "Vs RHB"}})) {
        // Row 0 is the header. The split row has no velocity, as that does not depend on the
        // batter's side.
        for (int32_t row = 1; row <= 2; ++row) {
            const PITCHING_RATINGS& set = row == 1 ? overall : hand;
            rating_cell(ratings, 1, row, set.stuff, true);
            rating_cell(ratings, 2, row, set.movement, true);
            rating_cell(ratings, 3, row, set.control, true);
        }
    }
    char status[48];
    // The pitcher's stamina for this game serves as his pitch limit.
    game_pitcher_status_text(pitcher.game_block.game_stamina, pitcher.game_block.game_pitch_count, status, sizeof status);
    const auto status_top = int16_t(ratings_bottom + 4);
    const int16_t stamina_weights[5] = {1, 1, 1, 1, 2};
    // The place is two rows high but one row of texts is passed, so text_grid allows the full
    // standard height and leaves space for the status line added below. With no header, the labels
    // take the small white style instead of yellow.
    if (WM_GRID* stamina = text_grid(panel, WM_RECT::from_corners(CARD_LEFT, status_top, right, int16_t(status_top + 2 * r + 3)),
                                     stamina_weights, 5, {{"Stamina:", "", "Hold:"}}, false)) {
        rating_cell(stamina, 1, 0, pitcher.pitching_ratings_misc.stamina, false);
        rating_cell(stamina, 3, 0, pitcher.pitching_ratings_misc.hold, false);
        // The status line needs one wide column for its text, so the grid goes from five columns
        // to two before row 1 is filled.
        const int16_t status_weights[2] = {1, 5};
        stamina->set_columns(2, status_weights);
        cell_text(stamina, 0, 1, "VERDANA_WHITE_BOLD_SMALL", "Status:", WM_SCRIPT_LEFT_JUSTIFY);
        cell_text(stamina, 1, 1, "VERDANA_WHITE", status, WM_SCRIPT_LEFT_JUSTIFY);
    }

    // Batter card, below.
    const auto y = int16_t(188 + 10 * std::clamp<int32_t>(wm_font_size_modifier, 0, 2));
    const uint8_t position = batter.game_block.game_position;
    title = std::string("AT BAT: ") + handedness_abbreviation(!left_batter, false) + " " +
            batter.get_full_name(false).c_str() + ", " + (position > 10 ? "PH" : position_text(position, false));
    name_button(panel, y, title.c_str(), batter.id, link);
    photo(panel, 4, int16_t(y + 20), batter, game_player_box_away_picture(g, g.teams[g.batting_side == 1 ? 1 : 0]));
    fill_batting(batter, league, period);
    const BATTING_STATS& b = batter.batting_totals;
    // The pitcher's rows are replaced as a whole, including his "Today" row if there was one.
    rows = {
        {"Stats", "AB", "H", "HR", "RBI", "AVG", "OBP", "OPS"},
        {period.label, number(b.ab), number(b.h), number(b.hr), number(b.rbi), decimal_to_text(3, b.avg),
         decimal_to_text(3, b.obp), decimal_to_text(3, b.ops)},
    };
    // As on the pitcher's card, today's row comes with a game line; the three averages are left
    // empty for it.
    if (const BASIC_BATTING_STATS* today = batter.game_block.game_batting_line)
        rows.push_back({"Today", number(today->ab), number(today->h), number(today->hr), number(today->rbi), "", "", ""});
    const int16_t batting_weights[8] = {6, 3, 3, 3, 4, 4, 4, 4};
    // With y = 188 and 20-pixel rows the statistics take 212 to 252, the ratings 256 to 302, and
    // the bunting line starts at 312.
    const auto batting_bottom = int16_t(y + 24 + 2 * r);
    text_grid(panel, WM_RECT::from_corners(CARD_LEFT, int16_t(y + 24), right, batting_bottom), batting_weights, 8, rows);
    const bool lefty = pitcher.throws == 2;
    const int16_t batter_weights[6] = {2, 1, 1, 1, 1, 1};
    const auto batter_ratings_bottom = int16_t(batting_bottom + 4 + 2 * r + RATINGS_EXTRA);
    // Just the labels are given for the two lower rows; the rating cells are put in below, each in
    // the colour of its band.
    if (WM_GRID* ratings = text_grid(panel, WM_RECT::from_corners(CARD_LEFT, int16_t(batting_bottom + 4), right,
                                                                  batter_ratings_bottom),
                                     batter_weights, 6,
                                     {{"Ratings", "CON", "POW", "EYE", "SPE", "STE"},
                                      {"Overall"},
                                      {lefty ? "Vs LHP" : "Vs RHP"}})) {
        for (int32_t row = 1; row <= 2; ++row) {
            const BATTING_RATINGS& set = row == 1 ? batter.batting_ratings_overall
                                         : lefty  ? batter.batting_ratings_vsl
                                                  : batter.batting_ratings_vsr;
            rating_cell(ratings, 1, row, set.contact, true);
            rating_cell(ratings, 2, row, set.power, true);
            rating_cell(ratings, 3, row, set.eye, true);
        }
        // Speed and stealing have no split by the pitcher's hand, so they stand in the overall row
        // and the split row ends after EYE. They go by the scale of the other ratings.
        rating_cell(ratings, 4, 1, batter.running_ratings.speed, false);
        rating_cell(ratings, 5, 1, batter.running_ratings.stealing, false);
    }
    const int16_t bunt_weights[4] = {4, 1, 4, 1};
    const auto bunt_top = int16_t(batter_ratings_bottom + 10);
    if (WM_GRID* bunting = text_grid(panel, WM_RECT::from_corners(CARD_LEFT, bunt_top, right, int16_t(bunt_top + r + 3)),
                                     bunt_weights, 4, {{"Bunt for Hit:", "", "Sacrifice Bunt:"}}, false)) {
        rating_cell(bunting, 1, 0, batter.batting_ratings_misc.bunt_for_hit, false);
        rating_cell(bunting, 3, 0, batter.batting_ratings_misc.bunt, false);
    }
}

WM_GRID* build_webcast_team_info(WM_SCREEN_OBJECT* panel, GAME& webcast_game, const WEBCAST_PLAYER_LINK& link)
{
    GAME* const game = &webcast_game;
    TEAM* teams[2] = {game->teams[0], game->teams[1]};
    // A missing club hides the comparison rather than reading through null.
    if (!teams[0] || !teams[1])
        return nullptr;
    // 12 pixels stand in while the small row height is not set, which with the 2 added makes rows
    // of 14.
    const int16_t small = gs_grid_small_row_height > 0 ? gs_grid_small_row_height : int16_t(12);
    const auto row_height = int16_t(small + 2);
    const int16_t one[1] = {1};
    WM_GRID* grid = overlay_grid(panel, 1, one, row_height);
    if (!grid)
        return nullptr;
    cell_text(grid, 0, 0, "WIDGET_TITLE", "TEAM INFO", 0);
    const int16_t halves[2] = {1, 1};
    grid->set_columns(2, halves);
    for (int side = 0; side < 2; ++side)
        cell_text(grid, side, 1, "VERDANA_YELLOW", upper_text(teams[side]->get_team_name_alt(true)).c_str(), WM_SCRIPT_LEFT_JUSTIFY);
    const int16_t quarters[4] = {2, 1, 2, 1};
    grid->set_columns(4, quarters);
    const LEAGUE* league = game->league;
    const int32_t phase = league ? league->league_state : 2;
    // Hides the function of the same name above and picks the period from the phase itself. The
    // rule must agree with game_matchup_period: 3 the playoffs, 1 spring training, anything else
    // the season.
    const auto fill_batting = [&](PLAYER& player) {
        if (phase == 3 || phase == 1)
            player.calc_batting_stats_by_period(phase == 3 ? SPLIT_PLAYOFFS : SPLIT_SPRING_TRAINING, league ? league->league_id : 0, 0, 0, 0);
        else
            player.calc_batting_stats_for_year(league ? league->season_year : 0, 0, 0, -1, 0);
    };
    const auto fill_pitching = [&](PLAYER& player) {
        if (phase == 3 || phase == 1)
            player.calc_pitching_stats_by_period(phase == 3 ? SPLIT_PLAYOFFS : SPLIT_SPRING_TRAINING, league ? league->league_id : 0, 0, 0, 0);
        else
            player.calc_pitching_stats_for_year(league ? league->season_year : 0, 0, 0, -1, 0);
    };
    // Gathered in the same pass that counts them, but listed later: the lists stand under the
    // comparison table, which has to be complete for both clubs first.
    std::vector<PLAYER*> hitters[2], relievers[2];
    for (int side = 0; side < 2; ++side) {
        TEAM& team = *teams[side];
        int32_t bench = 0, available_relievers = 0;
        for (int32_t i = 0; i < team.game_roster_list.count; ++i) {
            auto* player = static_cast<PLAYER*>(team.game_roster_list.get(i));
            if (!player)
                continue;
            // Players at position 1 are handled as pitchers, and anyone else who is available
            // counts as a possible pinch hitter. Pitchers whose role is 1 go into neither the
            // counts nor the lists.
            if (player->position != 1) {
                if (player->is_available(false)) {
                    ++bench;
                    hitters[side].push_back(player);
                }
            } else if (team.get_pitching_role(player->id) != 1) {
                // Two separate tests: is_available(false) counts for "Available Relievers",
                // is_available(true) for "Rested Relievers". The rested ones are kept by name, and
                // the number shown is the length of that list.
                if (player->is_available(false))
                    ++available_relievers;
                if (player->is_available(true))
                    relievers[side].push_back(player);
            }
        }
        const TEAM_SEASON_STATS& season = team.season_stats;
        // The values and the labels below are matched by position alone, so a new row must go into
        // both arrays at the same place, and the row numbers further down move with it.
        const std::string values[9] = {
            std::to_string(bench),
            std::to_string(available_relievers),
            std::to_string(relievers[side].size()),
            decimal_to_text(3, season.batting.avg),
            std::to_string(season.batting.r),
            std::to_string(season.batting.hr),
            decimal_to_text(2, season.pitching.era),
            decimal_to_text(2, season.bullpen_pitching.era),
            // Two decimals here, whatever other screens show.
            decimal_to_text(2, team.calc_defensive_efficiency()),
        };
        const char* labels[9] = {"Available PH", "Available Relievers", "Rested Relievers", "Batting AVG", "Runs Scored",
                                 "Home Runs",    "Team ERA",            "Bullpen ERA",      "Team DEF"};
        // Away figures take columns 0 and 1, home figures 2 and 3. The nine values fill rows 2 to
        // 10, which is why the spacer is row 11 and the lists start at 12.
        for (int32_t k = 0; k < 9; ++k) {
            cell_text(grid, 2 * side, 2 + k, "STAT_HEADER", labels[k], WM_SCRIPT_LEFT_JUSTIFY);
            cell_text(grid, 2 * side + 1, 2 + k, "VERDANA_WHITE", values[k].c_str(), WM_SCRIPT_LEFT_JUSTIFY);
        }
    }
    // "Available Relievers" is wider than its column's weight gives.
    wm_fit_columns(*grid);
    grid->set_columns(1, one);
    // A thin gap between table and lists. The normal height is set again right after it, or the
    // list rows would be 4 pixels high too.
    grid->set_row_height(4);
    cell_text(grid, 0, 11, "BLANK", " ", 0);
    grid->set_row_height(row_height);
    grid->set_columns(2, halves);
    for (int side = 0; side < 2; ++side) {
        // Each club counts its rows on its own from 12, so the two halves may differ in length.
        // With five pinch hitters the names take rows 13 to 17 and "Rested Relievers:" comes in
        // row 18, whatever the other club has.
        int32_t row = 12;
        cell_text(grid, side, row++, "STAT_HEADER", "Pinch Hitters:", WM_SCRIPT_LEFT_JUSTIFY);
        for (PLAYER* player : hitters[side]) {
            // The totals are worked out here, for those who are listed, and must be ready before
            // the caption takes the OPS from them.
            fill_batting(*player);
            const std::string text = std::string(bats_text(player->bats, false)) + " " + player->get_last_name().c_str() +
                                     ", " + position_text(player->position, false) + ", " +
                                     decimal_to_text(3, player->batting_totals.ops) + " OPS";
            // The button is made without a parent and handed to the grid for its cell. The row
            // advances whether or not it was placed.
            place_in_grid(grid, side, row++,
                          make_widget<WM_BUTTON>(nullptr, WM_BUTTON_LAYOUT{.style = "STAT_LINE",
                                                                         .caption = text.c_str(),
                                                                         .code = link.code,
                                                                         .value = player->id,
                                                                         .callback = link.callback}));
        }
        cell_text(grid, side, row++, "STAT_HEADER", "Rested Relievers:", WM_SCRIPT_LEFT_JUSTIFY);
        for (PLAYER* player : relievers[side]) {
            // As with the hitters, the ERA in the caption needs this first.
            fill_pitching(*player);
            const std::string text = std::string(throws_text(player->throws, false)) + "HP " + player->get_last_name().c_str() +
                                     ", " + decimal_to_text(2, player->pitching_totals.era) + " ERA";
            place_in_grid(grid, side, row++,
                          make_widget<WM_BUTTON>(nullptr, WM_BUTTON_LAYOUT{.style = "STAT_LINE",
                                                                         .caption = text.c_str(),
                                                                         .code = link.code,
                                                                         .value = player->id,
                                                                         .callback = link.callback}));
        }
    }
    return grid;
}

// The game screen's overlays: its name buttons go to its own handler, and
// the scoring plays make its league the game's.
namespace {

// Sends a click on a name to the page's own callback with the code that opens a player;
// name_button and the grids add the player's id as the value.
WEBCAST_PLAYER_LINK game_page_player_link()
{
    return WEBCAST_PLAYER_LINK{.code = GAME_CODE_OPEN_PLAYER, .callback = &page_event_callback};
}

}  // namespace

// Anything outside 0 to GAME_WEBCAST_OVERLAYS - 1 is ignored. The scoring plays go by their own
// method instead of build_webcast_section, because that method also sets the page's league.
void GAME_PAGE::create_webcast_overlay(WM_SCREEN_OBJECT* panel, int32_t overlay)
{
    if (!panel || !game || overlay < 0 || overlay >= GAME_WEBCAST_OVERLAYS)
        return;
    if (overlay == GAME_WEBCAST_SCORING_PLAYS) {
        create_scoring_plays_overlay(panel);
        return;
    }
    build_webcast_section(panel, *game, overlay, game_page_player_link());
}

void GAME_PAGE::create_matchup_overlay(WM_SCREEN_OBJECT* panel)
{
    if (panel && game)
        build_webcast_matchup(panel, *game, game_page_player_link());
}

void GAME_PAGE::create_statistics_overlay(WM_SCREEN_OBJECT* panel)
{
    if (panel && game)
        build_webcast_statistics(panel, *game, game_page_player_link());
}

WM_GRID* GAME_PAGE::create_box_scores_overlay(WM_SCREEN_OBJECT* panel)
{
    // Null when there is no panel or game, and also when the builder makes no grid, so the result
    // needs a check before use.
    return panel && game ? build_webcast_box_scores(panel, *game, game_page_player_link()) : nullptr;
}

WM_GRID* GAME_PAGE::create_scoring_plays_overlay(WM_SCREEN_OBJECT* panel)
{
    if (!panel || !game)
        return nullptr;
    // The page's league is set before the rows are built. A game without a schedule entry leaves
    // the league the page already had.
    if (const SCHEDULED_GAME* scheduled = game->scheduled_game)
        game_league_id = scheduled->league_id;
    return build_webcast_scoring_plays(panel, *game);
}

WM_GRID* GAME_PAGE::create_ballpark_overlay(WM_SCREEN_OBJECT* panel)
{
    return panel && game ? build_webcast_ballpark(panel, *game) : nullptr;
}

WM_GRID* GAME_PAGE::create_team_info_overlay(WM_SCREEN_OBJECT* panel)
{
    return panel && game ? build_webcast_team_info(panel, *game, game_page_player_link()) : nullptr;
}
