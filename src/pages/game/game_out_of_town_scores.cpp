// The out-of-town scores: the league's other games being played now. At its
// normal size the box of the broadcast view shows one of them as a
// scoreboard with buttons to turn the pages (the monitor turns them every
// four seconds); enlarged, and in the webcast view, it lists the latest
// score updates and a card of every game of the day.

#include <algorithm>
#include <vector>

#include "model/database/database.h"
#include "model/game/game.h"
#include "model/season/scheduled_game.h"
#include "model/world/score_update.h"
#include "model/world/world.h"
#include "pages/game/game_other_games.h"
#include "pages/game/game_page.h"
#include "pages/game/game_score_cards.h"
#include "platform/image.h"
#include "platform/kelm_string.h"
#include "platform/local_user.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/widget_layouts.h"
#include "ui/menus/drop_pages.h"
#include "ui/wm/button.h"
#include "ui/wm/grid.h"
#include "ui/wm/image_widget.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"

namespace {

// Rebuilds one panel of other games' scores on each call, for the broadcast box or the webcast
// column. The profile supplies the broadcast box's size step and place; the panel widget is made
// once and refilled later. A pass over the world's running games fills score_pages, and its count
// and the size step choose the ending: a short notice, a single scoreboard picked by scores_page,
// or a scrolling grid. In the grid one running row number passes through updates, live cards and
// finished cards, so the order of the blocks is the order on screen.
constexpr int16_t SINGLE_WIDTH = 380;
constexpr int16_t SINGLE_HEIGHT = 190;
constexpr int16_t LIST_WIDTH = 500;
constexpr int16_t HEADER_ROW = 28;
// Also the width of the first column of an update row, so changing it reshapes that cell in both
// directions and narrows the text beside it.
constexpr int16_t UPDATE_ROW = 36;
// The height of a score card, which is built as 480 x 170.
constexpr int16_t CARD_ROW = 170;
constexpr int16_t SPACER_ROW = 4;
// Live cards stop past this row; the finished games' cards do not.
constexpr int32_t LIVE_CARD_ROWS = 70;

WM_SCRIPT* add_label(WM_SCREEN_OBJECT* parent, const char* style, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
                     const char* text)
{
    return make_widget<WM_SCRIPT>(parent, WM_LABEL_LAYOUT{.rect = WM_RECT::from_corners(x1, y1, x2, y2),
                                                        .style = style,
                                                        .text = text});
}

WM_BUTTON* add_button(WM_SCREEN_OBJECT* parent, const char* style, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
                      const char* caption, int32_t code, int32_t value)
{
    return make_widget<WM_BUTTON>(parent, WM_BUTTON_LAYOUT{.rect = WM_RECT::from_corners(x1, y1, x2, y2),
                                                         .style = style,
                                                         .caption = caption,
                                                         .code = code,
                                                         .value = value});
}

// Returns 0 without a game or without a schedule entry for it.
int32_t screen_league(const GAME* game)
{
    if (game && game->scheduled_game)
        return game->scheduled_game->league_id;
    return 0;
}

// An empty BLANK row of the list, then the row height for what follows.
int32_t add_spacer(WM_GRID* grid, int32_t row, int16_t next_height)
{
    // The grid keeps its row height until it is set again, so the spacer's 4 pixels must be
    // replaced before the caller adds its next row.
    grid->set_row_height(SPACER_ROW);
    label_in_grid(grid, 0, row, STYLE_BLANK, "");
    grid->set_row_height(next_height);
    return row + 1;
}

}  // namespace

// Repeats the last build at the same x. Before any build x is 0, the broadcast box, and the call
// then does nothing in other modes.
void GAME_PAGE::refresh_out_of_town_scores()
{
    create_out_of_town_scores(out_of_town_x);
}

void GAME_PAGE::create_out_of_town_scores(int16_t x)
{
    // x is both a place and a switch: 0 means the broadcast box, whose real left edge comes from
    // the profile, and any other value is the webcast column's left edge.
    const bool broadcast = x == 0;
    // Kinds count from 1 and the profile's tables from 0, so kind 12 is read at index 11. A
    // negative step builds nothing, 0 is the single scoreboard and 1 or more the list.
    const int16_t step = local_user.widget_state[GAME_BOX_OUT_OF_TOWN - 1];
    if (!frame || (broadcast && (mode != GAME_MODE_BROADCAST || step < 0)))
        return;
    out_of_town_x = x;
    const int16_t area_width = frame->get_content_width();
    const int16_t area_height = frame->get_content_height();
    int16_t left = x, top = 0, w = LIST_WIDTH, h = area_height;
    if (broadcast) {
        w = step == 0 ? SINGLE_WIDTH : LIST_WIDTH;
        left = int16_t(game_box_position(local_user.widget_x[GAME_BOX_OUT_OF_TOWN - 1], area_width,
                                         GAME_BOX_OUT_OF_TOWN, w));
        // The top is worked out with the normal height even for the enlarged box, so enlarging
        // keeps the upper edge and extends the box downwards.
        top = int16_t(game_box_position(local_user.widget_y[GAME_BOX_OUT_OF_TOWN - 1], area_height,
                                        GAME_BOX_OUT_OF_TOWN, SINGLE_HEIGHT));
        const bool stretched = std::find(std::begin(stretched_boxes), std::end(stretched_boxes),
                                         GAME_BOX_OUT_OF_TOWN) != std::end(stretched_boxes);
        // With an area 700 high and top at 300, the normal box is 190 high, a stretched one 397
        // and the enlarged one 400.
        h = step == 0 ? (stretched ? int16_t(area_height - top - 3) : SINGLE_HEIGHT) : int16_t(area_height - top);
    }
    if (w <= 0 || h <= 0)
        return;
    if (!out_of_town_panel) {
        // Corners are inclusive, hence the - 1: left 0 and width 380 give a right edge of 379.
        out_of_town_panel = make_widget<WM_SCRIPT>(
            frame, WM_LABEL_LAYOUT{.rect = WM_RECT::from_corners(left, top, int16_t(left + w - 1), int16_t(top + h - 1)),
                                 .style = STYLE_BLANK});
        if (!out_of_town_panel)
            return;
    } else {
        WM_SCREEN_OBJECT::unlink(out_of_town_panel, true, true);
    }
    WM_SCREEN_OBJECT* panel = out_of_town_panel;
    // Without hand arrangement the background is a plain label; otherwise it is a button that
    // serves as the drag handle. Its drag code 20 + 12 = 32 is the entry of box_drag_x and
    // box_drag_y that overlay_points fills and refresh_after_drop copies back to the profile.
    const bool automatic = !broadcast || local_user.widget_dialog_flag != 0;
    if (automatic)
        add_label(panel, STYLE_WIDGET_BACKGROUND, 0, 0, int16_t(w - 1), int16_t(h - 1), "");
    else if (WM_BUTTON* handle = add_button(panel, STYLE_WIDGET_BACKGROUND, 0, 0, int16_t(w - 1), int16_t(h - 1), "", 0, 0))
        enable_roster_drag(handle, GAME_BOX_DRAG_CODE + GAME_BOX_OUT_OF_TOWN, 0);
    add_label(panel, STYLE_WIDGET_TITLE, broadcast ? 20 : 4, 1, int16_t(w - 40), 20, "OUT OF TOWN SCORES");
    if (!automatic) {
        // The captions of the other boxes' window buttons.
        const struct {
            // Each button carries the box's kind as its value, since the codes are shared by all
            // boxes. At width 380 they span 320-337, 339-356 and 358-375, one pixel apart.
            int32_t code;
            const char* style;
            const char* caption;
            int16_t right_gap;
            bool enabled;
        } sizes[] = {{GAME_CODE_SHRINK_BOX, STYLE_WIDGET_BUTTON_MINIMIZE, "-", 60, step >= 1},
                     {GAME_CODE_ENLARGE_BOX, STYLE_WIDGET_BUTTON_MAXIMIZE, "+", 41, step <= 0},
                     {GAME_CODE_CLOSE_BOX, STYLE_WIDGET_BUTTON_CLOSE, "x", 22, true}};
        for (const auto& size : sizes)
            if (WM_BUTTON* button = add_button(panel, size.style, int16_t(w - size.right_gap), 2,
                                               int16_t(w - size.right_gap + 17), 19, size.caption, size.code,
                                               GAME_BOX_OUT_OF_TOWN))
                button->set_enabled(size.enabled);
    }
    if (auto* badge = make_widget<WM_IMAGE>(panel, WM_IMAGE_LAYOUT{.rect = {3, 3, 37, 14}}))
        if (const IMAGE* source = get_skin_image("DUZ", nullptr))
            badge->picture.copy_image(source);

    // Without a database world stays null, score_pages stays empty and the build ends at the
    // notice below.
    WORLD* world = current_database ? current_database->world : nullptr;
    const int32_t own_league = screen_league(game);
    score_pages.clear();
    for (int32_t i = 0; world && i < world->games_in_progress.count; ++i) {
        auto* other = static_cast<GAME*>(world->games_in_progress.get(i));
        // The screen's own game is no other game.
        if (!other || other == game || !other->scheduled_game)
            continue;
        if (other->scheduled_game->league_id == own_league || game_belongs_to_league(*other, game_league_id))
            score_pages.add(other);
    }
    if (score_pages.count == 0) {
        // The stat styles are dark on light; the box is dark.
        if (WM_SCRIPT* none = add_label(panel, STYLE_LIVE_SCRIPT_TEXT, 8, 28, int16_t(w - 11), 48, "No other games."))
            none->label_flags = WM_SCRIPT_LEFT_JUSTIFY;
        panel->show(false);
        return;
    }

    if (broadcast && step == 0) {
        // scores_page outlives the page while the list is rebuilt, so it may point past the end:
        // page 5 with three games left becomes 0.
        if (scores_page < 0 || scores_page >= score_pages.count)
            scores_page = 0;
        auto* shown = static_cast<GAME*>(score_pages.get(scores_page));
        // The scoreboard arrives unattached and must be added to the panel here; when none is
        // made, the buttons still appear.
        if (WM_SCRIPT* board = create_scoreboard_box(this, 8, 28, int16_t(w - 11), 168, shown))
            panel->add_child(board, true);
        add_button(panel, STYLE_LIVE_SCRIPT_BUTTON, 8, 172, 118, 186, "<< Previous", GAME_CODE_SCORES_BACK, 0);
        add_button(panel, STYLE_LIVE_SCRIPT_BUTTON, 123, 172, 233, 186, scores_rotation_paused ? "Play" : "Pause",
                   GAME_CODE_SCORES_PAUSE, 0);
        add_button(panel, STYLE_LIVE_SCRIPT_BUTTON, 238, 172, 348, 186, "Next >>", GAME_CODE_SCORES_NEXT, 0);
        panel->show(false);
        return;
    }

    // The list: the latest score updates, then a card of every game.
    game_league_id = own_league;
    std::vector<SCHEDULED_GAME*> day;
    if (world)
        games_of_the_day(*world, game_league_id, &day);
    // Negative entries are fixed pixel widths, positive ones share what is left, which centres the
    // card column.
    const int16_t thirds[3] = {1, -SCORE_CARD_WIDTH, 1};
    auto* grid = make_widget<WM_GRID>(
        panel, WM_GRID_LAYOUT{.rect = WM_RECT::from_corners(2, 22, int16_t(w - 2), int16_t(h - 4)),
                            .style = STYLE_GRID_BLANK,
                            .scroll_bar_style = STYLE_TABLE_SCROLLBAR,
                            .columns = 3,
                            .column_weights = thirds,
                            .row_height = HEADER_ROW});
    if (!grid) {
        panel->show(false);
        return;
    }
    tighten_card_grid(grid, HEADER_ROW);
    KELM_STRING heading("Scoring Updates");
    heading.to_upper();
    int32_t row = 0;
    label_in_grid(grid, 1, row++, STYLE_VERDANA_WHITE_BIG_BOLD, heading.c_str());
    // The two fixed columns, 36 and 444 pixels, add up to the card's 480, so updates line up with
    // the cards below them.
    const int16_t update_columns[4] = {1, -UPDATE_ROW, -(SCORE_CARD_WIDTH - UPDATE_ROW), 1};
    grid->set_columns(4, update_columns);
    grid->set_row_height(UPDATE_ROW);
    const int32_t most = score_updates_shown(area_height);
    int32_t listed = 0;
    // Runs from the end of the list backwards; updates of other leagues are skipped without using
    // up the limit.
    for (int32_t i = world ? world->score_updates.count - 1 : -1; i >= 0 && listed < most; --i) {
        const auto* update = static_cast<const SCORE_UPDATE*>(world->score_updates.get(i));
        if (!update || !score_update_belongs_to_league(*update, game_league_id))
            continue;
        // Each update takes two rows, itself and a spacer. With three updates they stand at rows
        // 1, 3 and 5, and the "Scores" heading at row 7.
        add_score_update_row(grid, 1, row++, *update, SCORE_CARD_WIDTH - UPDATE_ROW - 1);
        row = add_spacer(grid, row, UPDATE_ROW);
        ++listed;
    }
    // Back to three columns before the heading and the cards, which are placed in the middle one.
    grid->set_columns(3, thirds);
    grid->set_row_height(HEADER_ROW);
    KELM_STRING scores("Scores");
    scores.to_upper();
    label_in_grid(grid, 1, row++, STYLE_VERDANA_WHITE_BIG_BOLD, scores.c_str());
    grid->set_row_height(CARD_ROW);
    int32_t cards = 0;
    // The limit is on grid rows, not cards, so listed updates use it up too: after three updates
    // cards start at row 8 and the last possible one, the 32nd, is at row 70.
    for (int32_t i = 0; world && i < world->games_in_progress.count && row <= LIVE_CARD_ROWS; ++i) {
        auto* live = static_cast<GAME*>(world->games_in_progress.get(i));
        if (!live || !game_belongs_to_league(*live, game_league_id))
            continue;
        // The row is used up even when placing fails; only cards really placed are counted, for
        // the test at the end.
        if (place_fixed_in_grid(grid, 1, row++, create_live_score_card(this, live)))
            ++cards;
        row = add_spacer(grid, row, CARD_ROW);
    }
    for (SCHEDULED_GAME* finished : day) {
        if (!game_finished_for_card(*finished))
            continue;
        if (place_fixed_in_grid(grid, 1, row++, create_final_score_card(this, finished)))
            ++cards;
        row = add_spacer(grid, row, CARD_ROW);
    }
    // Returns to the low row first, or this one line of text would take a card's 170 pixels.
    if (cards == 0) {
        grid->set_row_height(HEADER_ROW);
        label_in_grid(grid, 1, row, STYLE_VERDANA_WHITE_BOLD, "No games scheduled today.");
    }
    panel->show(false);
}
