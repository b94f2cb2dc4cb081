// The schedule page's two live views of a real-time day: the coverage of
// the league's games (their score cards with the page's buttons, the
// scoring updates and the day's top performers) and the frame of the
// webcast of one game. Both are rebuilt from the model at every call; the
// real-time step calls them again at most once a second.

#include <algorithm>
#include <cmath>
#include <new>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/game/game.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/season/scheduled_game.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/day_performers.h"
#include "model/world/park.h"
#include "model/world/real_time_day.h"
#include "model/world/score_update.h"
#include "model/world/world.h"
#include "pages/game/game_network_view.h"
#include "pages/game/game_other_games.h"
#include "pages/game/game_page.h"
#include "pages/game/game_score_cards.h"
#include "pages/game/game_webcast.h"
#include "pages/game/game_webcast_sections.h"
#include "pages/league/league_schedule_page.h"
#include "platform/image.h"
#include "platform/kelm_string.h"
#include "platform/label_texts.h"
#include "platform/number_texts.h"
#include "platform/upper_text.h"
#include "reports/real_time_sim_page.h"
#include "ui/framework/app_hooks.h"
#include "ui/framework/widget_layouts.h"
#include "ui/skin_names.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/grid.h"
#include "ui/wm/image_widget.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"

namespace {

// Row heights in pixels. The functions below set the height before they fill a row, so each change
// of row kind needs its own set_row_height call.
constexpr int16_t HEADER_ROW = 28;
constexpr int16_t TILE_ROW = 170;
constexpr int16_t SPACER_ROW = 4;
constexpr int16_t UPDATE_ROW = 36;
constexpr int16_t PERFORMER_ROW = 20;
constexpr int32_t LAST_TILE_ROW = 50;
constexpr int32_t LAST_UPDATE_ROW = 500;
constexpr int32_t TILE_GRID_WIDTH = 986;
constexpr int16_t TILE_BUTTON_WIDTH = 110;
constexpr int16_t BOX_SCORE_BUTTON_WIDTH = 94;
constexpr int16_t FINAL_BUTTON_WIDTH = 44;
constexpr int16_t BUTTON_HEIGHT = 18;
constexpr int32_t WEBCAST_LEFT_RIGHT = 602;  // the left column's last x
constexpr int32_t WEBCAST_MIDDLE_MOST = 460;

constexpr int32_t WEBCAST_FIELD_LEFT = 4;
constexpr int32_t WEBCAST_FIELD_TOP = 15;
constexpr int16_t WEBCAST_FIELD_SIZE = 600;
constexpr int32_t WEBCAST_COUNT_LEFT = 420;
constexpr int32_t WEBCAST_COUNT_TOP = 40;
constexpr int32_t WEBCAST_COUNT_RIGHT = 600;
constexpr int32_t WEBCAST_COUNT_BOTTOM = 140;
constexpr int32_t WEBCAST_PITCHES_TOP = 440;
constexpr int32_t WEBCAST_PITCHES_RIGHT = 179;
constexpr int32_t WEBCAST_BOARD_BOTTOM = 130;
// The right column shows the other games only when wider than this.
constexpr int32_t WEBCAST_OTHERS_NARROWEST = 501;
// Serves twice: negated as the width of the text column and as the right limit passed to
// add_score_update_row. Change both together by changing it here.
constexpr int16_t WEBCAST_UPDATE_TEXT = 444;
// Live tiles stop once the column's grid holds more rows than this.
constexpr int32_t WEBCAST_LIVE_TILE_ROWS = 70;

// Null when no database is open or it has no world; the views test for that before they build
// anything.
WORLD* open_world()
{
    DATABASE* database = current_database;
    return database ? database->world : nullptr;
}

// Takes corners, not a width and height, and limits each to 16 bits before the rectangle is made.
// The result can be null. The left switch changes the justification; without it the label keeps
// its default flags.
WM_SCRIPT* add_label(WM_SCREEN_OBJECT* parent, const char* style, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                     const char* text, bool left = false)
{
    auto* label = make_widget<WM_SCRIPT>(
        parent, WM_LABEL_LAYOUT{.rect = WM_RECT::from_corners(clamp16(x1), clamp16(y1), clamp16(x2),
                                                            clamp16(y2)),
                              .style = style,
                              .text = text});
    if (label && left)
        label->label_flags = WM_SCRIPT_LEFT_JUSTIFY;
    return label;
}

// One-column grids pass null weights. In the weight lists of this file a negative number is a
// width in pixels and a positive one a share of what is left.
WM_GRID* add_grid(WM_SCREEN_OBJECT* parent, int32_t x1, int32_t y1, int32_t x2, int32_t y2, const char* style,
                  int32_t columns, const int16_t* weights, int16_t row_height)
{
    return make_widget<WM_GRID>(
        parent, WM_GRID_LAYOUT{.rect = WM_RECT::from_corners(clamp16(x1), clamp16(y1), clamp16(x2),
                                                           clamp16(y2)),
                             .style = style,
                             .scroll_bar_style = STYLE_TABLE_SCROLLBAR,
                             .columns = columns,
                             .column_weights = weights,
                             .row_height = row_height});
}

// The tile is the button's parent, so the result need not be kept. No callback is named here; the
// click is told apart by code and value.
void add_tile_button(WM_SCREEN_OBJECT* tile, int32_t left, int32_t width, int32_t top, const char* caption,
                     int32_t code, int32_t value)
{
    make_widget<WM_BUTTON>(tile, WM_BUTTON_LAYOUT{.rect = {clamp16(left), clamp16(top), clamp16(width),
                                                          BUTTON_HEIGHT},
                                                .style = STYLE_LIVE_SCRIPT_BUTTON,
                                                .caption = caption,
                                                .code = code,
                                                .value = value});
}

// Takes the last child until none is left. The loop ends because remove_child shortens the list it
// reads from.
void clear_children(WM_SCREEN_OBJECT* holder)
{
    while (WM_SCREEN_OBJECT* child = holder->children.last())
        holder->remove_child(child, true, true);
}

// One column of tiles (or two side by side for a league kept as one), a
// spacer row under each row of tiles; false once the column must stop.
struct TILE_LIST {
    // row and column name the next free place, and tiles counts the tiles that were really placed.
    // page supplies the tiles and grid receives them.
    LEAGUE_SCHEDULE_PAGE* page;
    WM_GRID* grid;
    int32_t first_column = 0;
    int32_t row = 0;
    bool two_a_row = false;
    // Declared after first_column, so a list that names a first column but no column starts in the
    // right place.
    int32_t column = first_column;
    int32_t tiles = 0;

    // Places one tile and moves to the next place. In the two-a-row mode the left tile just moves
    // the column on; the row is closed when the right one follows.
    bool add(WM_SCREEN_OBJECT* tile)
    {
        if (place_fixed_in_grid(grid, column, row, tile))
            ++tiles;
        // The step is 2 because column 1 is the narrow gap between the cards: the left tile is in
        // column 0, the right one in column 2.
        if (two_a_row && column == first_column) {
            column += 2;
            return true;
        }
        column = first_column;
        ++row;
        // The low height is for the spacer alone and is set back at once, so that the next tile
        // gets a full row.
        grid->set_row_height(SPACER_ROW);
        label_in_grid(grid, first_column, row++, STYLE_BLANK, " ");
        grid->set_row_height(TILE_ROW);
        // A row of tiles uses two grid rows. Starting at 0, the 25th leaves row at 50 and the
        // column goes on; the 26th leaves 52 and ends it. Starting at 1 under a heading, the 25th
        // leaves 51 and ends it.
        return row <= LAST_TILE_ROW;
    }
};

// Games in progress come first, then the finished ones of the day, until the list reports that it
// is full. A sub_league of 0 or more keeps the games whose home team is in it; -1 keeps them all.
// The grid's row height must be TILE_ROW on entry.
void fill_tiles(TILE_LIST* list, WORLD& world, int32_t league_id, const std::vector<SCHEDULED_GAME*>& day,
                int32_t sub_league)
{
    bool open = true;
    for (int32_t i = 0; open && i < world.games_in_progress.count; ++i) {
        auto* live = static_cast<GAME*>(world.games_in_progress.get(i));
        // The scheduled game is tested here because the sub-league test and the tile's buttons
        // read it without a test.
        if (!live || !live->scheduled_game || !game_belongs_to_league(*live, league_id))
            continue;
        if (sub_league >= 0 && live->scheduled_game->home_sub_league() != sub_league)
            continue;
        // A tile that couldn't be made is passed over and leaves open as it was, so the next game
        // takes its place.
        if (WM_SCREEN_OBJECT* tile = list->page->create_live_game_tile(live))
            open = list->add(tile);
    }
    for (size_t i = 0; open && i < day.size(); ++i) {
        SCHEDULED_GAME* finished = day[i];
        if (!game_finished_for_card(*finished))
            continue;
        if (sub_league >= 0 && finished->home_sub_league() != sub_league)
            continue;
        if (WM_SCREEN_OBJECT* tile = list->page->create_final_game_tile(finished))
            open = list->add(tile);
    }
    // The text goes into the list's own first column, so with two sub-leagues one side can show it
    // beside the other's tiles.
    if (list->tiles == 0)
        label_in_grid(list->grid, list->first_column, list->row, STYLE_VERDANA_WHITE_BOLD, "No games scheduled today.");
}

// Builds the lower left box: a frame, a title row and the league's updates, newest first. x0 and
// y0 are the box's corner, but height is that of the whole view, so the box reaches down to the
// view's last pixel. Returns null when the grid can't be made.
WM_GRID* add_score_updates(WM_SCREEN_OBJECT* parent, WORLD& world, int32_t league_id, int32_t x0, int32_t y0,
                           int32_t height)
{
    // The grey panel lies one pixel inside the white one, which leaves a thin white border.
    add_label(parent, STYLE_WHITE_BACKGROUND, x0 + 2, y0, x0 + 478, height - 1, "");
    add_label(parent, STYLE_GREY_BACKGROUND, x0 + 3, y0 + 1, x0 + 477, height - 2, "");
    WM_GRID* grid = add_grid(parent, x0 + 10, y0 + 4, x0 + 476, height - 4, STYLE_GRID_BLANK_FIXED_TOP, 1, nullptr,
                             HEADER_ROW);
    if (!grid)
        return nullptr;
    tighten_card_grid(grid, HEADER_ROW);
    // The title is placed while the grid has one column and so gets the whole width; the split
    // into picture and text columns follows for the updates.
    label_in_grid(grid, 0, 0, STYLE_VERDANA_WHITE_BIG_BOLD, upper_text("Scoring Updates").c_str());
    const int16_t columns[2] = {-UPDATE_ROW, 1};
    grid->set_columns(2, columns);
    grid->set_row_height(UPDATE_ROW);
    // A first pass over the updates, needed because the box width depends on whether they all fit.
    // It must use the same league test as the loop that adds them.
    int32_t concerning = 0;
    for (int32_t i = 0; i < world.score_updates.count; ++i)
        if (const auto* update = static_cast<const SCORE_UPDATE*>(world.score_updates.get(i)))
            concerning += score_update_belongs_to_league(*update, league_id) ? 1 : 0;
    // The scroll bar takes its width from the boxes when they do not all fit.
    const bool scrolls = grid->height < concerning * (UPDATE_ROW + SPACER_ROW) + HEADER_ROW;
    const auto box_right = int16_t(grid->width - (scrolls ? 53 : 37));
    int32_t row = 1;
    // New updates stand at the end of the world's list, so it is read backwards. Each one takes
    // two rows from row 1 on: after 249 the row is 499, after 250 it is 501 and the loop stops.
    for (int32_t i = world.score_updates.count - 1; i >= 0 && row <= LAST_UPDATE_ROW; --i) {
        const auto* update = static_cast<const SCORE_UPDATE*>(world.score_updates.get(i));
        if (!update || !score_update_belongs_to_league(*update, league_id))
            continue;
        add_score_update_row(grid, 0, row++, *update, box_right);
        grid->set_row_height(SPACER_ROW);
        label_in_grid(grid, 0, row++, STYLE_BLANK, "");
        grid->set_row_height(UPDATE_ROW);
    }
    // The newest update is always in sight after a rebuild.
    grid->scroll_to_row(0);
    return grid;
}

// Builds the lower right box. It uses the same corner and view height as add_score_updates, with
// its x offsets starting where that box has ended, so the two need the same arguments to line up.
// current_database must be open.
void add_top_performers(WM_SCREEN_OBJECT* parent, WORLD& world, int32_t league_id, int32_t x0, int32_t y0,
                        int32_t height)
{
    add_label(parent, STYLE_WHITE_BACKGROUND, x0 + 492, y0, x0 + 959, height - 1, "");
    add_label(parent, STYLE_GREY_BACKGROUND, x0 + 493, y0 + 1, x0 + 958, height - 2, "");
    // The third panel starts 32 pixels down, which leaves the grey one visible as a band behind
    // the title.
    add_label(parent, STYLE_LIVE_SCRIPT_BACKGROUND, x0 + 493, y0 + 32, x0 + 958, height - 2, "");
    WM_GRID* grid = add_grid(parent, x0 + 500, y0 + 4, x0 + 950, height - 2, STYLE_GRID_BLANK_FIXED_TOP, 1, nullptr,
                             HEADER_ROW);
    if (!grid)
        return;
    tighten_card_grid(grid, HEADER_ROW);
    label_in_grid(grid, 0, 0, STYLE_VERDANA_WHITE_BIG_BOLD, upper_text("Top Performers").c_str());
    // The abbreviation column grows with the font: 40 pixels at modifier 0, 50 at modifier 2. The
    // cast is needed, as braces don't allow an int to be narrowed to int16_t here.
    const int16_t columns[3] = {-140, int16_t(-(40 + 5 * wm_font_size_modifier)), 2};
    grid->set_columns(3, columns);
    grid->set_row_height(PERFORMER_ROW);
    // Counts the whole rows under the title: a grid 188 high has room for (188 - 28) / 20 = 8.
    // Performers beyond that are left off, so this list doesn't outgrow its box. The lower limit
    // of 0 covers a grid shorter than its title.
    const int32_t room = std::max<int32_t>((grid->height - HEADER_ROW) / PERFORMER_ROW, 0);
    std::vector<DAY_PERFORMER> performers;
    collect_day_performers(*current_database, world, league_id, &performers);
    for (int32_t shown = 0; shown < room && shown < int32_t(performers.size()); ++shown) {
        const DAY_PERFORMER& performer = performers[size_t(shown)];
        // Row 0 holds the title, so the first performer is in row 1.
        const int32_t row = 1 + shown;
        auto* name = make_widget<WM_BUTTON>(nullptr, WM_BUTTON_LAYOUT{.style = STYLE_LIVE_SCRIPT_TEAM_BOLD,
                                                                    .caption =
                                                                        performer.player->get_full_name(false).c_str(),
                                                                    .code = LINK_PLAYER,
                                                                    .value = performer.player->id,
                                                                    .callback = &app_global_event});
        if (name) {
            // The other button opens the player's action menu.
            name->click_handler = &app_global_callback;
            name->click_code = LINK_PLAYER_MENU;
            name->click_argument = performer.player->id;
            name->button_flags |= WM_BUTTON_LEFT_JUSTIFY;
            place_in_grid(grid, 0, row, name);
        }
        label_in_grid(grid, 1, row, STYLE_LIVE_SCRIPT_TEAM,
                      DATABASE::get_team_abbreviation(performer.player->team_id, current_database));
        // A batter who has only walked shows no line.
        const std::string text = game_network_performer_text(performer);
        // label_in_grid returns the general widget type; the cast gets at the label's flags and
        // also covers a null result.
        if (auto* label = dynamic_cast<WM_SCRIPT*>(label_in_grid(grid, 2, row, STYLE_LIVE_SCRIPT_SCORE, text.c_str())))
            label->label_flags = WM_SCRIPT_LEFT_JUSTIFY;
    }
}

}  // namespace

// Scoring updates keep the live tabs up after the clock has stopped. create_page picks its tabs by
// this test and update_live_coverage decides by it between the view and its message, so the two
// agree.
bool schedule_live_view_showing(const WORLD& world)
{
    return world.rts_running || world.score_updates.count > 0;
}

// The game must have a scheduled game, which the callers check first. A game whose clock has not
// moved yet gets the bare card without buttons, and a card that could not be made is returned as
// null.
WM_SCREEN_OBJECT* LEAGUE_SCHEDULE_PAGE::create_live_game_tile(GAME* game)
{
    WM_SCRIPT* tile = create_live_score_card(game, league_id);
    if (!tile || game->game_seconds <= 0)
        return tile;
    const WORLD* world = open_world();
    const HUMAN_MANAGER* manager = current_database->active_human_manager;
    const SCHEDULED_GAME& scheduled = *game->scheduled_game;
    // The buttons start 28 pixels above the card's lower edge and are 18 high, which leaves 10
    // pixels under them.
    const int32_t top = SCORE_CARD_HEIGHT - 28;
    // Both settings are needed. During an online broadcast the tile offers neither taking over nor
    // the webcast, and Box Score moves from x 252 to the free first place at 12.
    const bool broadcast = world && world->settings.online_league_mode && world->settings.broadcast_enabled;
    if (!broadcast) {
        // The test for a team id above 0 keeps a manager without a team from matching a game whose
        // side has id 0.
        const bool own = manager && manager->team_id > 0 &&
                         (scheduled.home_team == manager->team_id || scheduled.away_team == manager->team_id);
        // The two captions share one code, so the handler has to find out again whether the
        // manager's own team plays. The buttons are 110 wide at 12, 132 and 252, which leaves 10
        // pixels between them.
        add_tile_button(tile, 12, TILE_BUTTON_WIDTH, top, own ? "PLAY GAME" : "WATCH GAME", SCHEDULE_CODE_TAKE_OVER,
                        scheduled.game_id);
        add_tile_button(tile, 132, TILE_BUTTON_WIDTH, top, "WEBCAST", SCHEDULE_CODE_WEBCAST_GAME, scheduled.game_id);
    }
    add_tile_button(tile, broadcast ? 12 : 252, BOX_SCORE_BUTTON_WIDTH, top, "Box Score", SCHEDULE_CODE_LIVE_BOX_SCORE,
                    scheduled.game_id);
    return tile;
}

// Adds the box score and log buttons to a finished game's card, or returns null if there is no
// card.
WM_SCREEN_OBJECT* LEAGUE_SCHEDULE_PAGE::create_final_game_tile(SCHEDULED_GAME* game)
{
    WM_SCRIPT* tile = create_final_score_card(game, league_id);
    if (!tile)
        return nullptr;
    const int32_t top = SCORE_CARD_HEIGHT - 28;
    // Here the game id is added to the code and the value is 0, whereas the live tile sends a
    // fixed code with the id as value. The handler recovers the id by subtracting the base code.
    // The two buttons end at 54 and 6 pixels from the card's right edge.
    add_tile_button(tile, SCORE_CARD_WIDTH - 98, FINAL_BUTTON_WIDTH, top, "Box ", SCHEDULE_GAME_BOX_SCORE + game->game_id,
                    0);
    add_tile_button(tile, SCORE_CARD_WIDTH - 50, FINAL_BUTTON_WIDTH, top, "Log ", SCHEDULE_GAME_LOG + game->game_id, 0);
    return tile;
}

// Rebuilds the whole coverage inside view_holder: tiles above, updates and performers below. It
// can be called at any time; without a holder or a world it does nothing.
void LEAGUE_SCHEDULE_PAGE::update_live_coverage()
{
    WM_SCRIPT* holder = view_holder;
    DATABASE* database = current_database;
    WORLD* world = open_world();
    if (!holder || !world)
        return;
    // The two grids are children of the holder, so their pointers are dropped along with them.
    // Left as they were, they would point at removed widgets.
    clear_children(holder);
    coverage_grid_1 = coverage_grid_2 = nullptr;
    const int32_t width = holder->width;
    const int32_t height = holder->height;
    // The league is read afresh from current_league_id and then stored in league_id, so the view
    // follows a change of the current league at its next refresh.
    LEAGUE* league = world->get_league(current_league_id);
    if (!schedule_live_view_showing(*world) || !league) {
        add_label(holder, STYLE_GRID_TITLE, 0, 0, width - 1, 19, "Live Simulation is not active!");
        holder->show(true);
        return;
    }
    league_id = league->league_id;
    const HUMAN_MANAGER* manager = database->active_human_manager;
    const TEAM* own = manager ? database->get_team(manager->team_id) : nullptr;
    // A manager without a team, or no manager, counts as being in sub-league 0.
    const int32_t own_sub_league = own ? own->sub_league_id : 0;
    std::vector<SCHEDULED_GAME*> day;
    games_of_the_day(*world, league_id, &day);

    // Centres the fixed-width block: a holder 1200 wide gives (1200 - 986) / 2 = 107. The boxes
    // below take the same left edge.
    const int32_t left = (width - TILE_GRID_WIDTH) / 2;
    // The lower band gets a third of the height less 8, up to 196: a height of 600 gives 192, and
    // from 612 on it stays at 196. The tiles get the rest.
    const int32_t lower = std::min(height / 3 - 8, 196);
    const int16_t columns[4] = {-SCORE_CARD_WIDTH, -8, -SCORE_CARD_WIDTH, 1};
    WM_GRID* grid =
        add_grid(holder, left, 0, left + TILE_GRID_WIDTH - 1, height - 8 - lower, STYLE_GRID_BLANK, 4, columns,
                 TILE_ROW);
    coverage_grid_1 = grid;
    if (grid) {
        tighten_card_grid(grid, TILE_ROW);
        const int32_t subs = league->count_sub_leagues();
        // A league kept without sub-leagues lists its games as one: by
        // sub-league it would show none of them.
        if (subs <= 1) {
            // The tiles fill columns 0 and 2 by turns from row 0, with no heading, and -1 switches
            // the sub-league test off.
            TILE_LIST list{this, grid};
            list.two_a_row = true;
            fill_tiles(&list, *world, league_id, day, -1);
        } else {
            for (int32_t position = 0; position < 2; ++position) {
                const int32_t sub = game_network_sub_league_at(position, own_sub_league);
                // The height is set again for each position, because filling the first column has
                // left the grid at TILE_ROW.
                grid->set_row_height(HEADER_ROW);
                label_in_grid(grid, 2 * position, 0, STYLE_VERDANA_WHITE_BIG_BOLD,
                              upper_text(std::string(GAME::get_sub_league_name(sub, league)) + " Games").c_str());
                grid->set_row_height(TILE_ROW);
                // The list starts in row 1, under its heading. Position 0 fills grid column 0 and
                // position 1 fills column 2; both run down the same rows, each with its own count.
                TILE_LIST list{this, grid, 2 * position, 1};
                list.column = 2 * position;
                fill_tiles(&list, *world, league_id, day, sub);
            }
        }
        // The grid is new at each rebuild, so the remembered position is put back or the list
        // would jump at each refresh. -1 means that there is none to restore.
        if (coverage_scroll_1 != -1)
            grid->set_scroll_position(coverage_scroll_1);
    }
    const int32_t y0 = height - lower;
    coverage_grid_2 = add_score_updates(holder, *world, league_id, left, y0, height);
    add_top_performers(holder, *world, league_id, left, y0, height);
    holder->show(true);
}

namespace {

// The park's diagram at its 600-pixel size in the field's box and, while
// a pitch is to come, the name labels of the players on it and the fence
// distances.
void build_webcast_field(WM_SCREEN_OBJECT* holder, const GAME& game)
{
    // Returns early with the bare picture when no labels are due. create_webcast_view chooses the
    // game's coordinate set before it calls this, and the spots read below depend on that order.
    WM_SCRIPT* field = add_label(holder, STYLE_BLANK, WEBCAST_FIELD_LEFT, WEBCAST_FIELD_TOP,
                                 WEBCAST_FIELD_LEFT + WEBCAST_FIELD_SIZE + 2, WEBCAST_FIELD_TOP + WEBCAST_FIELD_SIZE + 2, "");
    if (!field)
        return;
    field->show(false);
    const IMAGE* diagram = game.park ? game.park->diagram_image.get() : nullptr;
    double scale_x = 1.0, scale_y = 1.0;
    if (diagram && diagram->width > 0 && diagram->height > 0) {
        if (auto* picture =
                make_widget<WM_IMAGE>(field, WM_IMAGE_LAYOUT{.rect = {1, 1, WEBCAST_FIELD_SIZE, WEBCAST_FIELD_SIZE}})) {
            // The scaling works on the widget's picture; the park's diagram is const here and
            // keeps its own size.
            picture->picture.copy_image(diagram);
            if (picture->picture.width != WEBCAST_FIELD_SIZE || picture->picture.height != WEBCAST_FIELD_SIZE)
                picture->picture.scale_to(WEBCAST_FIELD_SIZE, WEBCAST_FIELD_SIZE);
        }
        // The spots are in the units of the park's own picture.
        scale_x = double(WEBCAST_FIELD_SIZE) / diagram->width;
        scale_y = double(WEBCAST_FIELD_SIZE) / diagram->height;
    }
    if (game.game_over || game.half_inning_changed || game.delay_happened)
        return;
    const PARK_COORDINATES& points = game_player_box_points(game);
    // where has two meanings, told apart by attacking: for the batting side -2 and -1 are the left
    // and right batter's box and 0 to 2 the bases; for the fielders 1 to 9 are the positions. So 1
    // is second base with true and the first position with false. A null label adds nothing.
    const auto place = [&](int16_t x, int16_t y, int16_t where, bool attacking) {
        if (WM_SCRIPT* label = game_webcast_name_label(game, int16_t(std::lround(x * scale_x)),
                                                       int16_t(std::lround(y * scale_y)), where, attacking))
            field->add_child(label, true);
    };
    const bool left = game.batter_bats_left != 0;
    place(left ? points.batter_left_x : points.batter_right_x, left ? points.batter_left_y : points.batter_right_y,
          int16_t(left ? -2 : -1), true);
    for (int16_t base = 0; base < 3; ++base)
        place(points.bases_x[base], points.bases_y[base], base, true);
    // The position arrays are indexed by the position's number, so entry 0 is not read.
    for (int16_t position = 1; position <= 9; ++position)
        place(points.positions_x[position], points.positions_y[position], position, false);
    game_webcast_fence_distances(game, field, nullptr);
}

// A row of the other games' grid: a 4-pixel spacer after each update and
// tile.
void add_spacer_row(WM_GRID* grid, int32_t column, int32_t* row, int16_t next_height)
{
    grid->set_row_height(SPACER_ROW);
    label_in_grid(grid, column, (*row)++, STYLE_BLANK, "");
    grid->set_row_height(next_height);
}

// The league's latest scoring updates, newest first: 3, or 5 in a view
// taller than 700 pixels.
void add_webcast_updates(WM_GRID* grid, WORLD& world, int32_t league_id, int32_t view_height, int32_t* row)
{
    grid->set_row_height(HEADER_ROW);
    label_in_grid(grid, 0, (*row)++, STYLE_VERDANA_WHITE_BIG_BOLD, upper_text("Scoring Updates").c_str());
    // The title row above still has the single column. From here on two equal shares on the
    // outside keep the 36 + 444 pixels of an update in the middle.
    const int16_t columns[4] = {1, -UPDATE_ROW, -WEBCAST_UPDATE_TEXT, 1};
    grid->set_columns(4, columns);
    grid->set_row_height(UPDATE_ROW);
    const int32_t most = score_updates_shown(view_height);
    int32_t shown = 0;
    for (int32_t i = world.score_updates.count - 1; i >= 0 && shown < most; --i) {
        const auto* update = static_cast<const SCORE_UPDATE*>(world.score_updates.get(i));
        // An update of another league is skipped without being counted, so the search goes on
        // until enough of this league's are shown or the list ends.
        if (!update || !score_update_belongs_to_league(*update, league_id))
            continue;
        add_score_update_row(grid, 1, (*row)++, *update, WEBCAST_UPDATE_TEXT);
        add_spacer_row(grid, 1, row, UPDATE_ROW);
        ++shown;
    }
}

// Every game of the league under way, then the day's finished ones.
void add_webcast_scores(LEAGUE_SCHEDULE_PAGE& page, WM_GRID* grid, WORLD& world, int32_t* row)
{
    // The tile stands in the middle column between two equal margins. Changing the columns here
    // leaves the updates above in their own layout.
    const int16_t columns[3] = {1, -SCORE_CARD_WIDTH, 1};
    grid->set_columns(3, columns);
    grid->set_row_height(HEADER_ROW);
    label_in_grid(grid, 1, (*row)++, STYLE_VERDANA_WHITE_BIG_BOLD, upper_text("Scores").c_str());
    grid->set_row_height(TILE_ROW);
    // The limit looks at the rows of the whole grid, the updates and their spacers included, so
    // many updates leave room for fewer live tiles.
    for (int32_t i = 0; i < world.games_in_progress.count && grid->row_count <= WEBCAST_LIVE_TILE_ROWS; ++i) {
        auto* live = static_cast<GAME*>(world.games_in_progress.get(i));
        if (!live || !live->scheduled_game || !game_belongs_to_league(*live, page.league_id))
            continue;
        if (place_fixed_in_grid(grid, 1, *row, page.create_live_game_tile(live)))
            ++*row;
        add_spacer_row(grid, 1, row, TILE_ROW);
    }
    PTRARRAY today;
    world.get_games_on_date(&today, page.league_id, world.current_date);
    // sort_schedule_games takes a vector and reads each entry without a test, so the games are
    // moved over from the untyped array with null entries left out.
    std::vector<SCHEDULED_GAME*> day;
    for (int32_t i = 0; i < today.count; ++i)
        if (auto* game = static_cast<SCHEDULED_GAME*>(today.get(i)))
            day.push_back(game);
    sort_schedule_games(&day);
    for (SCHEDULED_GAME* finished : day) {
        // The day's list also holds games still to come or under way; the latter already have a
        // tile from the loop above.
        if (!game_finished_for_card(*finished))
            continue;
        if (!place_fixed_in_grid(grid, 1, *row, page.create_final_game_tile(finished)))
            break;  // the grid is full
        ++*row;
        add_spacer_row(grid, 1, row, TILE_ROW);
    }
}

// The right column beside the board: the league's latest scoring updates
// and a tile for each of its games of the day. Its grid is the page's
// first coverage grid, scrolled where the page's monitor last saw it.
void build_webcast_other_games(LEAGUE_SCHEDULE_PAGE& page, WM_SCRIPT* column, WORLD& world, const GAME& game,
                               int32_t view_height)
{
    // column is the direct result of add_label and may be null. A narrow column stays an empty
    // panel, and coverage_grid_1 then remains null.
    if (!column || column->width < WEBCAST_OTHERS_NARROWEST)
        return;
    // Must come before the updates and the tiles: both filter by the page's league, which may
    // differ from that of the game being watched.
    if (game.scheduled_game)
        page.league_id = game.scheduled_game->league_id;
    WM_GRID* grid = add_grid(column, 2, 22, column->width - 2, column->height - 4, STYLE_GRID_BLANK, 1, nullptr,
                             HEADER_ROW);
    if (!grid)
        return;
    tighten_card_grid(grid, HEADER_ROW);
    // Both parts share this counter by pointer, so the scores continue below the last update.
    int32_t row = 0;
    add_webcast_updates(grid, world, page.league_id, view_height, &row);
    add_webcast_scores(page, grid, world, &row);
    page.coverage_grid_1 = grid;
    if (page.coverage_scroll_1 != -1)
        grid->set_scroll_position(page.coverage_scroll_1);
}

// The half inning as the board shows it: TOP 3RD, MID 4TH, END 8TH,
// DELAYED, and FINAL once the last out is made.
std::string webcast_inning_text(const GAME& game)
{
    return game.game_over ? std::string("FINAL") : upper_text(rts_running_title(game));
}

// The stadium board, filled as the game stands (the view is built again
// at every refresh, so nothing follows the pitches in between).
void build_webcast_scoreboard(WM_SCREEN_OBJECT* holder, const GAME& game, int32_t right)
{
    // Two panels with the second set in from the first; the board's parts go into the inner one,
    // and nothing is filled when that can't be made.
    add_label(holder, STYLE_BLACK_TRANSPARENT_BACKGROUND, WEBCAST_LEFT_RIGHT, 0, right, WEBCAST_BOARD_BOTTOM, "");
    WM_SCRIPT* board = add_label(holder, STYLE_BLACK_TRANSPARENT_BACKGROUND, WEBCAST_LEFT_RIGHT + 2, 2, right - 1,
                                 WEBCAST_BOARD_BOTTOM - 2, "");
    if (!board)
        return;
    // game_webcast_scoreboard makes the widgets and notes them in cells. The inning text and the
    // line score are written through those notes, so it has to run first.
    GAME_SCOREBOARD_CELLS cells;
    game_webcast_scoreboard(game, board, &cells);
    if (cells.inning_label)
        cells.inning_label->set_text(webcast_inning_text(game).c_str(), false);
    game_fill_line_score(game, cells.inning_cells, cells.total_cells);
}

}  // namespace

// Rebuilds the webcast in view_holder for the game named by webcast_game_id. Three columns are
// placed from left to right, with the later ones depending on the width the holder has left. Like
// the coverage it can be called again at any time.
void LEAGUE_SCHEDULE_PAGE::create_webcast_view()
{
    WM_SCRIPT* holder = view_holder;
    WORLD* world = open_world();
    if (!holder || !world)
        return;
    clear_children(holder);
    // The grid belonged to the children just removed. It gets a new value only if the other games'
    // column is wide enough.
    coverage_grid_1 = nullptr;
    const int32_t width = holder->width;
    const int32_t height = holder->height;
    GAME* game = find_webcast_game(*world);
    // The chosen game is no longer found once it has left the games in progress, so this message
    // also follows the end of a webcast.
    if (!game) {
        WM_GRID* grid = add_grid(holder, 0, 0, width - 1, height - 1, STYLE_GRID_DEFAULT_FIXED_TOP, 1, nullptr, 0);
        if (grid)
            if (auto* title = dynamic_cast<WM_SCRIPT*>(label_in_grid(
                    grid, 0, 0, STYLE_GRID_TITLE_LEFT,
                    "No game is selected, click \"WEBCAST\" on the game of your choice in the live coverage tab.")))
                title->label_flags = WM_SCRIPT_LEFT_JUSTIFY;
        holder->show(true);
        return;
    }
    // The diagram is loaded when it is absent or empty, and so not at each refresh. The scheduled
    // game can be read without a test because find_webcast_game returns no game without one.
    // Starts at 1900 or later pass true.
    if (game->park && (!game->park->diagram_image || game->park->diagram_image->height == 0))
        game->park->load_pictures(game->scheduled_game->time >= 1900);
    // The field's labels stand at the park's webcast places.
    game->set_option(GAME_OPTION_COORDINATE_SET, GAME_COORDINATE_SET_WEBCAST);

    // The left column: the field, and over its top the header with the
    // clubs and the weather.
    add_label(holder, STYLE_BLACK_TRANSPARENT_BACKGROUND, 0, 0, WEBCAST_LEFT_RIGHT, height - 1, "");
    build_webcast_field(holder, *game);
    // Created after the field, whose box starts at y 15, so the header's 35 pixels overlap it by
    // 20.
    WM_SCRIPT* header = add_label(holder, STYLE_BLACK_TRANSPARENT_BACKGROUND, 0, 0, WEBCAST_LEFT_RIGHT, 35, "");
    if (header) {
        add_label(header, STYLE_BLANK, 1, 1, 600, 30, "");
        // Side 0 fills the left half and side 1 mirrors it. The texts run from 38 to 301 and from
        // 301 to 562, which leaves the outer ends to the 30-pixel logos at 2 and 570.
        for (int32_t side = 0; side < 2; ++side) {
            TEAM* team = game->teams[side];
            const WEBCAST_HEADER_TEXTS texts = webcast_header_texts(*game, side);
            auto* logo = make_widget<WM_IMAGE>(header, WM_IMAGE_LAYOUT{.rect = {int16_t(side == 0 ? 2 : 570), 2, 30, 30}});
            if (logo && team)
                if (IMAGE* picture = team->get_logo_image(30, 30))
                    logo->picture.copy_image(picture);
            const int32_t x1 = side == 0 ? 38 : WEBCAST_LEFT_RIGHT / 2;
            const int32_t x2 = side == 0 ? WEBCAST_LEFT_RIGHT / 2 : 562;
            WM_SCRIPT* line = add_label(header, STYLE_VERDANA_WHITE_BOLD, x1, 2, x2, 20, texts.team_line.c_str(),
                                        side == 0);
            WM_SCRIPT* chance = add_label(header, STYLE_VERDANA_WHITE_SMALL, x1, 22, x2, 34,
                                          texts.win_probability.c_str(), side == 0);
            // The second club's texts are pushed to the right, towards its logo. Either label may
            // be null.
            if (side == 1) {
                for (WM_SCRIPT* label : {line, chance})
                    if (label)
                        label->label_flags = WM_SCRIPT_RIGHT_JUSTIFY;
            }
        }
        if (game->park)
            add_label(header, STYLE_VERDANA_WHITE_BOLD_SMALL, 150, 22, 450, 34, game->park->name.c_str());
    }
    const std::vector<std::string> weather = webcast_weather_lines(*game);
    // Each line moves y by 18. Two lines stand at 40 and 58, and the icon then starts at 76; its
    // place follows the number of lines.
    int32_t y = 40;
    for (const std::string& text : weather) {
        add_label(holder, STYLE_VERDANA_WHITE_SMALL, 4, y, 300, y + 13, text.c_str(), true);
        y += 14 + 4;
    }
    if (const char* icon = webcast_weather_icon(*game)) {
        auto* image = make_widget<WM_IMAGE>(holder, WM_IMAGE_LAYOUT{.rect = {4, clamp16(y), 32, 31}});
        if (image)
            if (IMAGE* picture = get_skin_image(icon, nullptr))
                image->picture.copy_image(picture);
    }
    // The count and the plate appearance's pitches, filled as they stand.
    if (WM_SCRIPT* count = add_label(holder, STYLE_BLANK, WEBCAST_COUNT_LEFT, WEBCAST_COUNT_TOP, WEBCAST_COUNT_RIGHT,
                                     WEBCAST_COUNT_BOTTOM, "")) {
        count->show(false);
        game_count_lights(*game, count);
    }
    // In a holder of 440 pixels or less the list would end above its own top, so it is left out.
    if (height - 1 >= WEBCAST_PITCHES_TOP)
        if (WM_SCRIPT* pitches =
                add_label(holder, STYLE_BLANK, 0, WEBCAST_PITCHES_TOP, WEBCAST_PITCHES_RIGHT, height - 1, "")) {
            pitches->show(false);
            game_pitch_sequence(*game, pitches);
        }
    // The middle column: the stadium board over the section list and the
    // chosen section; beside it, when there is room, the other games.
    const int32_t middle = std::min(width - 603, WEBCAST_MIDDLE_MOST);
    const int32_t middle_right = WEBCAST_LEFT_RIGHT - 1 + middle;
    if (middle > 0)
        build_webcast_scoreboard(holder, *game, middle_right);
    if (middle > 0)
        if (WM_SCRIPT* sections =
                add_label(holder, STYLE_WIDGET_BACKGROUND, WEBCAST_LEFT_RIGHT, 130, middle_right, height - 1, "")) {
            // The remembered choice is limited to the existing sections before it is used to pick
            // one.
            const int32_t section = std::clamp(webcast_overlay_choice, 0, GAME_WEBCAST_OVERLAYS - 1);
            create_webcast_section_list(sections, section, SCHEDULE_CODE_WEBCAST_SECTION);
            // The scoring plays are the game's league's news: the page
            // follows that league from then on.
            if (section == GAME_WEBCAST_SCORING_PLAYS && game->scheduled_game)
                league_id = game->scheduled_game->league_id;
            // The names open the player's page, as links do elsewhere.
            build_webcast_section(sections, *game, section,
                                  WEBCAST_PLAYER_LINK{.code = LINK_PLAYER, .callback = &app_global_event});
        }
    // The column's panel is made even when it is narrow; build_webcast_other_games decides by its
    // width whether anything goes in.
    if (middle_right < width)
        build_webcast_other_games(*this,
                                  add_label(holder, STYLE_BLACK_TRANSPARENT_BACKGROUND, middle_right, 0, width - 1,
                                            height - 1, ""),
                                  *world, *game, height);
    holder->show(true);
}

// Matches by the scheduled game's id. Games without a scheduled game are passed over, so a result
// that is not null has one, and create_webcast_view relies on that.
GAME* LEAGUE_SCHEDULE_PAGE::find_webcast_game(WORLD& world)
{
    for (int32_t i = 0; i < world.games_in_progress.count; ++i) {
        auto* game = static_cast<GAME*>(world.games_in_progress.get(i));
        if (game && game->scheduled_game && game->scheduled_game->game_id == world.webcast_game_id)
            return game;
    }
    return nullptr;
}

// Finds a game in progress by the id that a tile's button carries. The world is tested first in
// the loop condition, ahead of the list it owns. An id of 0 or less finds nothing.
GAME* LEAGUE_SCHEDULE_PAGE::find_live_game(int32_t game_id)
{
    WORLD* world = open_world();
    for (int32_t i = 0; world && game_id > 0 && i < world->games_in_progress.count; ++i) {
        auto* game = static_cast<GAME*>(world->games_in_progress.get(i));
        if (game && game->scheduled_game && game->scheduled_game->game_id == game_id)
            return game;
    }
    return nullptr;
}

WEBCAST_HEADER_TEXTS webcast_header_texts(const GAME& game, int32_t side)
{
    WEBCAST_HEADER_TEXTS texts;
    // A side other than 0 or 1 has no team, and then the team line stays empty.
    const TEAM* team = side >= 0 && side < 2 ? game.teams[side] : nullptr;
    if (team) {
        // Only wins and losses count as decided: 12-8 gives 12 / 20 = 0.6. A team that is still
        // 0-0 gets 0 and no division takes place.
        const int32_t decided = team->standing.w + team->standing.l;
        const double pct = decided > 0 ? double(team->standing.w) / decided : 0.0;
        texts.team_line = std::string(team->get_team_name_alt(true)) + " (" + std::to_string(team->standing.w) + "-" +
                          std::to_string(team->standing.l) + ", " + decimal_to_text(3, pct) + ")";
    }
    texts.win_probability = "Win probability " + decimal_to_text(2, game.get_win_probability(side)) + "%";
    return texts;
}

// Returns one line under a closed roof and otherwise two, sky and wind. create_webcast_view places
// the icon below however many there are.
std::vector<std::string> webcast_weather_lines(const GAME& game)
{
    const std::string degrees = std::to_string(game.temperature);
    if (game.roof_closed)
        return {"Weather: Roof closed, " + degrees + " degrees"};
    // A sky value outside 1 to 3 means precipitation, and the temperature decides the kind: 33
    // gives snow, 34 rain. webcast_weather_icon splits at the same point, so text and icon agree;
    // change the two together.
    const char* sky = game.sky == 1   ? "Clear skies"
                      : game.sky == 2 ? "Partly Cloudy"
                      : game.sky == 3 ? "Cloudy"
                      : game.temperature < 34 ? "Snow"
                                              : "Rain";
    std::string wind = "No wind";
    if (game.wind_speed != 0) {
        // Each marker occurs once in the text, so both finds succeed. A speed of 8 ends as "at 8
        // mph", with the direction's text in front.
        wind = "Wind %d at %m mph";
        wind.replace(wind.find("%m"), 2, std::to_string(game.wind_speed));
        wind.replace(wind.find("%d"), 2, wind_direction_text(game.wind_direction, false));
    }
    // The F is a literal of its own because it is a hex digit: written directly after \xB0 it
    // would be read as part of the escape.
    return {std::string("Weather: ") + sky + ", " + degrees + " \xB0" + "F", wind};
}

const char* webcast_weather_icon(const GAME& game)
{
    if (game.roof_closed)
        return nullptr;
    // The default branch takes the values that webcast_weather_lines calls snow or rain. Under a
    // closed roof there is no icon at all.
    switch (game.sky) {
    case 1: return "WEATHER_SUNNY";
    case 2: return "WEATHER_PARTLY_CLOUDY";
    case 3: return "WEATHER_CLOUDY";
    default: return game.temperature > 33 ? "WEATHER_RAIN" : "WEATHER_SNOW";
    }
}

// Rebuilds the live view if the content area shows this page with one, and returns whether it did.
// Another page, a day view or a page without a holder gives false.
bool refresh_live_schedule_page()
{
    WM_SCREEN_AREA* area = WM_AREA_CONTENT < wm_area_count ? wm_areas[WM_AREA_CONTENT] : nullptr;
    // The slot's user data is read back as WM_PAGE_BASE, the type it must have been stored as, and
    // dynamic_cast then finds out whether it is this page. A null pointer passes through both
    // casts as null.
    auto* page = area ? dynamic_cast<LEAGUE_SCHEDULE_PAGE*>(static_cast<WM_PAGE_BASE*>(area->current_slot().user_data))
                      : nullptr;
    if (!page)
        return false;
    // The holder is tested as well as the view, since create_page can return before it makes one.
    // Only the holder's content is rebuilt, so the header controls stay as they are.
    if (page->view == SCHEDULE_VIEW_LIVE_COVERAGE && page->view_holder) {
        page->update_live_coverage();
        return true;
    }
    if (page->view == SCHEDULE_VIEW_WEBCAST && page->view_holder) {
        page->create_webcast_view();
        return true;
    }
    return false;
}
