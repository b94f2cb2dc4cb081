// The network view: while the real-time day runs, the league's games of the
// day as score cards (a column per sub-league, the user's own first), the
// league's latest score updates and the day's top performers. A snapshot
// of the moment it is built; it keeps no state of its own.

#include <algorithm>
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
#include "model/world/score_update.h"
#include "model/world/world.h"
#include "pages/game/game_network_view.h"
#include "pages/game/game_other_games.h"
#include "pages/game/game_page.h"
#include "pages/game/game_score_cards.h"
#include "platform/kelm_string.h"
#include "platform/upper_text.h"
#include "reports/real_time_sim_page.h"
#include "ui/app/deferred_startup.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/widget_layouts.h"
#include "ui/wm/grid.h"
#include "ui/wm/script.h"

namespace {

// Builds the view's widgets in one pass under a single background label that is left hidden.
// create_network_view finds the league, the user's sub-league and the day's games, then splits the
// height between a card grid on top and two boxes below. fill_cards feeds live games and then
// finished ones to a CARD_LIST, which keeps the next free cell, while the two lower boxes read
// their rows from the world. Row height is a running setting of each grid: it is set before a row
// of another kind is placed and put back afterwards, so the order of those calls matters.
constexpr int16_t HEADER_ROW = 28;
constexpr int16_t CARD_ROW = 170;
constexpr int16_t SPACER_ROW = 4;
constexpr int16_t UPDATE_ROW = 36;
// Each list stops once its next row would pass this one.
constexpr int32_t LAST_ROW = 50;

// Takes both corners as inclusive pixels and narrows them to 16 bits here, so callers can do their
// arithmetic in 32 bits without casts.
WM_SCRIPT* add_label(WM_SCREEN_OBJECT* parent, const char* style, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                     const char* text)
{
    return make_widget<WM_SCRIPT>(
        parent, WM_LABEL_LAYOUT{.rect = WM_RECT::from_corners(int16_t(x1), int16_t(y1), int16_t(x2), int16_t(y2)),
                              .style = style,
                              .text = text});
}

WM_GRID* add_grid(WM_SCREEN_OBJECT* parent, int32_t x1, int32_t y1, int32_t x2, int32_t y2, const char* style,
                  int32_t columns, const int16_t* weights, int16_t row_height)
{
    return make_widget<WM_GRID>(
        parent, WM_GRID_LAYOUT{.rect = WM_RECT::from_corners(int16_t(x1), int16_t(y1), int16_t(x2), int16_t(y2)),
                             .style = style,
                             .scroll_bar_style = STYLE_TABLE_SCROLLBAR,
                             .columns = columns,
                             .column_weights = weights,
                             .row_height = row_height});
}

// Does nothing for a null pointer or a widget that is not a WM_SCRIPT, so the result of
// label_in_grid can be passed straight in. It replaces the label's flags as a whole rather than
// adding one to them.
void left_aligned(WM_SCREEN_OBJECT* object)
{
    if (auto* label = dynamic_cast<WM_SCRIPT*>(object))
        label->label_flags = WM_SCRIPT_LEFT_JUSTIFY;
}

// One card list of the grid: the cards go down one column (column_step 0)
// or fill two columns a row (column_step 2) with a spacer row after each
// row; false once the list must stop.
struct CARD_LIST {
    WM_GRID* grid;
    GAME_PAGE* page;
    int32_t column = 0;
    int32_t first_column = 0;
    int32_t row = 0;
    bool two_a_row = false;
    // Counts only cards that were really placed; fill_cards uses it to tell whether the list
    // stayed empty.
    int32_t cards = 0;

    // The position moves on even if the card could not be placed. A list that starts at row 1 uses
    // rows 1, 3, 5 and so on, and returns false after its 25th card, when row reaches 51. Two to a
    // row from row 0, it returns false after 26 full rows, at row 52.
    bool add(WM_SCRIPT* card)
    {
        if (place_fixed_in_grid(grid, column, row, card))
            ++cards;
        // The first card of a pair leaves the row open: the next goes two columns on, past the
        // narrow gap column, and the row limit is not tested until the pair is complete.
        if (two_a_row && column == first_column) {
            column += 2;
            return true;
        }
        column = first_column;
        ++row;
        // The spacer needs its own height, and CARD_ROW must be back before the next add, which
        // sets no height for its card.
        grid->set_row_height(SPACER_ROW);
        label_in_grid(grid, first_column, row++, STYLE_BLANK, " ");
        grid->set_row_height(CARD_ROW);
        return row <= LAST_ROW;
    }
};

// A negative sub_league means no filter, and home_sub_league is then not asked for at all. Games
// that are neither in progress nor finished get no card.
void fill_cards(CARD_LIST* list, WORLD& world, int32_t league_id, const std::vector<SCHEDULED_GAME*>& day,
                int32_t sub_league)
{
    for (int32_t i = 0; i < world.games_in_progress.count; ++i) {
        auto* live = static_cast<GAME*>(world.games_in_progress.get(i));
        if (!live || !game_belongs_to_league(*live, league_id))
            continue;
        if (sub_league >= 0 && live->scheduled_game->home_sub_league() != sub_league)
            continue;
        if (!list->add(create_live_score_card(live, league_id)))
            break;
    }
    for (SCHEDULED_GAME* finished : day) {
        if (!game_finished_for_card(*finished))
            continue;
        if (sub_league >= 0 && finished->home_sub_league() != sub_league)
            continue;
        if (!list->add(create_final_score_card(finished, league_id)))
            break;
    }
    if (list->cards == 0)
        label_in_grid(list->grid, list->first_column, list->row, STYLE_VERDANA_WHITE_BOLD, "No games scheduled today.");
}

void add_score_updates(WM_SCREEN_OBJECT* parent, WORLD& world, int32_t league_id, int32_t x0, int32_t y0,
                       int32_t height)
{
    // A white box with a grey one inset by a pixel on each side gives the panel a one-pixel
    // border.
    add_label(parent, STYLE_WHITE_BACKGROUND, x0 + 2, y0, x0 + 478, height - 1, "");
    add_label(parent, STYLE_GREY_BACKGROUND, x0 + 3, y0 + 1, x0 + 477, height - 2, "");
    WM_GRID* grid = add_grid(parent, x0 + 10, y0 + 4, x0 + 476, height - 4, STYLE_GRID_BLANK_FIXED_TOP, 1, nullptr,
                             HEADER_ROW);
    if (!grid)
        return;
    tighten_card_grid(grid, HEADER_ROW);
    // The heading goes in while the grid still has a single column; the split into two columns
    // comes after it, for the update rows.
    label_in_grid(grid, 0, 0, STYLE_VERDANA_WHITE_BIG_BOLD, upper_text("Scoring Updates").c_str());
    const int16_t columns[2] = {-UPDATE_ROW, 1};
    grid->set_columns(2, columns);
    grid->set_row_height(UPDATE_ROW);
    // A counting pass comes first because the right edge of the boxes must be known before the
    // first row is built. Each update takes 36 + 4 pixels: in a grid 180 high three need 148 and
    // fit, while four need 188, so the boxes end 16 pixels further left.
    int32_t concerning = 0;
    for (int32_t i = world.score_updates.count - 1; i >= 0; --i)
        if (const auto* update = static_cast<const SCORE_UPDATE*>(world.score_updates.get(i)))
            concerning += score_update_belongs_to_league(*update, league_id) ? 1 : 0;
    // A scroll bar takes its width from the boxes when they do not all fit.
    const bool scrolls = grid->height < concerning * (UPDATE_ROW + SPACER_ROW) + HEADER_ROW;
    const auto box_right = int16_t(grid->width - (scrolls ? 53 : 37));
    int32_t row = 1;
    // Walks from the end of the list backwards. Updates take the odd rows and spacers the even
    // ones, so the last possible update is in row 49, the 25th.
    for (int32_t i = world.score_updates.count - 1; i >= 0 && row <= LAST_ROW; --i) {
        const auto* update = static_cast<const SCORE_UPDATE*>(world.score_updates.get(i));
        if (!update || !score_update_belongs_to_league(*update, league_id))
            continue;
        add_score_update_row(grid, 0, row++, *update, box_right);
        grid->set_row_height(SPACER_ROW);
        label_in_grid(grid, 0, row++, STYLE_BLANK, "");
        grid->set_row_height(UPDATE_ROW);
    }
}

void add_top_performers(WM_SCREEN_OBJECT* parent, WORLD& world, int32_t league_id, int32_t x0, int32_t y0,
                        int32_t height)
{
    add_label(parent, STYLE_WHITE_BACKGROUND, x0 + 492, y0, x0 + 966, height - 1, "");
    add_label(parent, STYLE_GREY_BACKGROUND, x0 + 493, y0 + 1, x0 + 965, height - 2, "");
    // Starts 32 pixels down, which is the grid's offset of 4 plus the heading row of 28, so it
    // lies behind the performer rows only.
    add_label(parent, STYLE_LIVE_SCRIPT_BACKGROUND, x0 + 493, y0 + 32, x0 + 965, height - 2, "");
    WM_GRID* grid = add_grid(parent, x0 + 500, y0 + 4, x0 + 956, height - 2, STYLE_GRID_BLANK_FIXED_TOP, 1, nullptr,
                             HEADER_ROW);
    if (!grid)
        return;
    label_in_grid(grid, 0, 0, STYLE_VERDANA_WHITE_BIG_BOLD, upper_text("Top Performers").c_str());
    const int16_t columns[3] = {-140, -40, 2};
    grid->set_columns(3, columns);
    const int16_t row_height = gs_grid_row_height > 0 ? gs_grid_row_height : int16_t(0);
    grid->set_row_height(row_height);
    // Without a positive global row height the grid's own is used, and at least 1, so the division
    // below cannot be by zero.
    const int32_t step = row_height > 0 ? row_height : std::max<int32_t>(grid->row_height, 1);
    // Whole rows that fit under the heading: a grid 188 high with rows of 20 has room for 8. A
    // grid shorter than its heading gives 0 and lists nobody.
    const int32_t room = std::max<int32_t>((grid->height - HEADER_ROW) / step, 0);
    std::vector<DAY_PERFORMER> performers;
    collect_day_performers(*current_database, world, league_id, &performers);
    int32_t shown = 0;
    for (const DAY_PERFORMER& performer : performers) {
        if (shown >= room)
            break;
        const std::string text = game_network_performer_text(performer);
        // A performer without a text takes no row, so the list has no gaps and the next one moves
        // up.
        if (text.empty())
            continue;
        const int32_t row = 1 + shown++;
        label_in_grid(grid, 0, row, STYLE_LIVE_SCRIPT_TEAM_BOLD, performer.player->get_full_name(false).c_str());
        label_in_grid(grid, 1, row, STYLE_LIVE_SCRIPT_TEAM,
                      DATABASE::get_team_abbreviation(performer.player->team_id, current_database));
        left_aligned(label_in_grid(grid, 2, row, STYLE_LIVE_SCRIPT_SCORE, text.c_str()));
    }
}

}  // namespace

// The lower boxes get a third of the height less 8, at most 196. A height of 600 gives 192 and a
// grid_bottom of 400; 768 would give 248, is capped at 196 and leaves 564. A width under 986 makes
// left negative.
GAME_NETWORK_GEOMETRY game_network_geometry(int32_t width, int32_t height)
{
    GAME_NETWORK_GEOMETRY g;
    g.left = (width - 986) / 2;
    g.lower_height = std::min(height / 3 - 8, 196);
    g.grid_bottom = height - 8 - g.lower_height;
    return g;
}

// For a user in sub-league 0 the position is the sub-league; otherwise the two swap, so position 0
// gives 1 and position 1 gives 0. The caller passes only these two positions.
int32_t game_network_sub_league_at(int32_t position, int32_t user_sub_league)
{
    if (user_sub_league == 0)
        return position;
    return position == 0 ? 1 : 0;
}

std::string game_network_performer_text(const DAY_PERFORMER& performer)
{
    return performer.pitcher ? rts_pitching_text(performer.pitching) : game_batting_counts_text(performer.batting, false);
}

void GAME_PAGE::create_network_view()
{
    if (!frame)
        return;
    const int32_t width = frame->get_content_width();
    const int32_t height = frame->get_content_height();
    // Parent of everything below, so hiding or showing this one label does the same for the whole
    // view.
    WM_SCRIPT* background = add_label(frame, STYLE_BLANK, 0, 0, width - 1, height - 1, "");
    if (!background)
        return;
    DATABASE* database = current_database;
    WORLD* world = database ? database->world : nullptr;
    // The league is the application's current one; a league that no longer
    // exists (or none) shows the view as off rather than a list of nothing.
    LEAGUE* league = world ? world->get_league(current_league_id) : nullptr;
    // Finished games alone do not bring the view up: at least one game must be in progress.
    if (!world || world->games_in_progress.count == 0 || !league) {
        add_label(background, STYLE_GRID_TITLE, 0, 0, width - 1, 20, "Live Simulation is not active!");
        background->show(false);
        return;
    }
    const int32_t league_id = league->league_id;
    // Set only once the view is really built; the early returns above leave the page's value as it
    // was.
    game_league_id = league_id;
    const HUMAN_MANAGER* manager = database->active_human_manager;
    const TEAM* own = manager ? database->get_team(manager->team_id) : nullptr;
    // Without a manager or a team this is 0, which keeps the sub-leagues in their plain order.
    const int32_t user_sub = own ? own->sub_league_id : 0;
    std::vector<SCHEDULED_GAME*> day;
    games_of_the_day(*world, league_id, &day);

    const GAME_NETWORK_GEOMETRY g = game_network_geometry(width, height);
    // Cards go in columns 0 and 2 with an 8-pixel gap column between, hence the 2 * position below
    // and the step of 2 in CARD_LIST.
    const int16_t columns[4] = {-SCORE_CARD_WIDTH, -8, -SCORE_CARD_WIDTH, 1};
    WM_GRID* grid = add_grid(background, g.left, 0, g.left + 985, g.grid_bottom, STYLE_GRID_BLANK, 4, columns,
                             HEADER_ROW);
    if (grid) {
        tighten_card_grid(grid, HEADER_ROW);
        const int32_t subs = league->count_sub_leagues();
        // A league kept without sub-leagues lists its games as one: by
        // sub-league it would show none of them.
        if (subs <= 1) {
            grid->set_row_height(CARD_ROW);
            CARD_LIST list{grid, this};
            list.two_a_row = true;
            fill_cards(&list, *world, league_id, day, -1);
        } else {
            // The grid has two columns of cards: the first two positions.
            for (int32_t position = 0; position < std::min(subs, 2); ++position) {
                const int32_t sub = game_network_sub_league_at(position, user_sub);
                grid->set_row_height(HEADER_ROW);
                label_in_grid(grid, 2 * position, 0, STYLE_VERDANA_WHITE_BIG_BOLD,
                              upper_text(std::string(GAME::get_sub_league_name(sub, league)) + " Games").c_str());
                grid->set_row_height(CARD_ROW);
                // Starts at row 1, under the heading. column and first_column must be equal at the
                // start, since the list returns to first_column after each card.
                CARD_LIST list{grid, this, 2 * position, 2 * position, 1};
                fill_cards(&list, *world, league_id, day, sub);
            }
        }
    }
    // The grid starts at the top of the background, so its height is also where it ends; the lower
    // boxes begin 9 pixels further down. If the grid could not be made, the planned bottom edge
    // stands in for it.
    const int32_t y0 = (grid ? grid->height : g.grid_bottom + 1) + 9;
    add_score_updates(background, *world, league_id, g.left, y0, height);
    add_top_performers(background, *world, league_id, g.left, y0, height);
    background->show(false);
}
