// The manager's "Game Controls" box below the field and the quick-play bar
// at the bottom of the live views. Both are built hidden where they can be
// used; the strategy commands refresh shows what fits the moment.

#include <algorithm>
#include <string>

#include "model/database/database.h"
#include "model/game/game.h"
#include "model/season/scheduled_game.h"
#include "model/world/world.h"
#include "pages/game/game_page.h"
#include "pages/game/game_pbp_output.h"
#include "platform/clamp16.h"
#include "platform/local_user.h"
#include "platform/position_and_ordinal_texts.h"
#include "platform/sys/presentation.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/widget_layouts.h"
#include "ui/wm/button.h"
#include "ui/wm/grid.h"
#include "ui/wm/menu.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"

namespace {

// The numbers are on the scale of the game's infield_positioning, which create_game_controls hands
// to the menu as the selected value. A text and its number belong together: 2 must stay with
// "Infield In", or the menu would show another alignment than the one the game holds.
constexpr WM_LIST_ITEM INFIELD_ITEMS[] = {
    {"Infield Normal", 1}, {"Infield In", 2},  {"Corners In", 3}, {"Third Baseman In", 4},
    {"First Baseman In", 5}, {"Guard Lines", 6}, {"Shift Left", 7}, {"Shift Right", 8},
};
// Same pairing for outfield_positioning, with its own scale of 1 to 3.
constexpr WM_LIST_ITEM OUTFIELD_ITEMS[] = {{"Outfield Normal", 1}, {"Outfield In", 2}, {"Outfield Deep", 3}};

constexpr int16_t CONTROLS_LEFT = 602;
constexpr int16_t CONTROLS_RIGHT_LIMIT = 1062;
constexpr int16_t CONTROLS_TOP_LIMIT = 600;
constexpr int16_t CONTROLS_MIN_HEIGHT = 160;
// A command button is 22 high and the next one starts 25 lower, so 3 pixels stay free between
// them.
constexpr int16_t COMMAND_TOP = 28;
constexpr int16_t COMMAND_LEFT = 8;
constexpr int16_t COMMAND_HEIGHT = 22;
constexpr int16_t COMMAND_STEP = 25;
constexpr int16_t MENU_WIDTH = 150;
constexpr int16_t MENU_HEIGHT = 18;
constexpr int16_t PBP_LEFT = 600;
constexpr int16_t PBP_WIDTH_LIMIT = 460;
constexpr int16_t PBP_TITLE_HEIGHT = 19;
constexpr int16_t PBP_TEXT_TOP = 21;
constexpr int16_t PBP_GRID_TOP = 24;
constexpr int16_t PBP_BASE_ROW = 16;
// With these limits and the base row of 16, a row is 12 to 24 pixels high before the extra 2 for a
// large screen or the big box.
constexpr int32_t PBP_SMALLEST_STEP = -4;
constexpr int32_t PBP_LARGEST_STEP = 8;
// A screen above this size reads its play-by-play a little larger.
constexpr int32_t LARGE_SCREEN_WIDTH = 1024;
constexpr int32_t LARGE_SCREEN_HEIGHT = 800;

// Builds one button of the bottom bar and hands it to the page's area. The layout width is 0 and
// callers read the finished button's width to place the next one. The result is null when the
// button could not be made, so callers have to test it.
WM_BUTTON* quick_button(GAME_PAGE& page, int16_t x, int16_t top, int16_t height, const char* caption, int32_t code,
                        const char* tip)
{
    auto* button = make_widget<WM_BUTTON>(nullptr, WM_BUTTON_LAYOUT{.rect = {x, top, 0, height},
                                                                  .style = "GAME_SCREEN_BOTTOM_BUTTON",
                                                                  .caption = caption,
                                                                  .code = code,
                                                                  .tool_tip = tip});
    if (button)
        page.add_to_area(button, true);
    return button;
}

// Tells whether this game is one of the world's games in progress. The comparison is by address,
// so a copy of a listed game does not count. Without a database or a world the answer is false.
bool in_real_time_day(const GAME& game)
{
    const WORLD* world = game.database ? game.database->world : nullptr;
    // The world is tested in the loop condition, so a null one ends the loop before its list is
    // read.
    for (int32_t i = 0; world && i < world->games_in_progress.count; ++i)
        if (world->games_in_progress.get(i) == &game)
            return true;
    return false;
}

}  // namespace

// The box starts at 600 but keeps at least 160 pixels on a low frame. At a height of 768 the top
// is min(600, 608) = 600; at 700 it is 540 and the bottom 699. The right edge follows the frame up
// to 1062.
GAME_CONTROLS_GEOMETRY game_controls_geometry(int32_t width, int32_t height)
{
    const int32_t top = std::min<int32_t>(CONTROLS_TOP_LIMIT, height - CONTROLS_MIN_HEIGHT);
    return {CONTROLS_LEFT, top, std::min<int32_t>(width, CONTROLS_RIGHT_LIMIT), height - 1};
}

// The small form uses the same top as the controls box, so it covers the same band. The width is
// what remains right of 600, at most 460: a frame 1280 wide gives a right edge of 1060, one 1024
// wide gives 1024.
GAME_CONTROLS_GEOMETRY game_pbp_box_geometry(int32_t width, int32_t height, bool big)
{
    const int32_t top = big ? 0 : std::min<int32_t>(CONTROLS_TOP_LIMIT, height - CONTROLS_MIN_HEIGHT);
    return {PBP_LEFT, top, PBP_LEFT + std::min<int32_t>(width - PBP_LEFT, PBP_WIDTH_LIMIT), height - 1};
}

int32_t game_pbp_row_height(int32_t font_size, bool big, int32_t screen_width, int32_t screen_height)
{
    // Both sides must exceed their limit: 1280 by 800 does not count as large, 1280 by 801 does.
    const bool large = screen_width > LARGE_SCREEN_WIDTH && screen_height > LARGE_SCREEN_HEIGHT;
    // The stored size comes from the user's profile: a damaged one must not
    // make rows of nothing or of half the box.
    const int32_t step = std::clamp(font_size, PBP_SMALLEST_STEP, PBP_LARGEST_STEP);
    // The 2 extra pixels come once, even if the screen is large and the box is big. A stored size
    // of 0 thus gives 16 or 18, and a stored 50 is cut to 8 and gives 24 or 26.
    return step + PBP_BASE_ROW + (large || big ? 2 : 0);
}

// Takes the smaller of the rows the user's size asks for and the rows the real text height allows.
// A box of 160 with rows of 16 wants 128 / 17 = 7; a grid of 130 with text 20 high fits 6, so the
// answer is 6.
int32_t game_pbp_grid_rows(int32_t box_height, int32_t row_height, int32_t grid_height, int32_t text_height)
{
    // The title and the hint above the lines take 32 pixels of the box.
    const int32_t wanted = (box_height - 32) / std::max<int32_t>(row_height + 1, 1);
    // Never rows lower than their text: a font taller than the row the
    // user's size asks for gets fewer rows.
    const int32_t fitting = grid_height / std::max<int32_t>(text_height, 1);
    // At least one row is returned even when there is no room, because create_pbp_box divides by
    // this number.
    return std::max<int32_t>(std::min(wanted, fitting), 1);
}

// Builds the controls box with its title, menus and buttons, then the play-by-play box. Children
// are placed by coordinates relative to the box, most of them from its finished width. If the box
// itself cannot be made, the play-by-play box is not built either.
void GAME_PAGE::create_game_controls()
{
    if (!game)
        return;
    // Cleared before anything can fail: the early return below would otherwise leave pointers from
    // a former build in place.
    for (WM_BUTTON*& button : command_buttons)
        button = nullptr;
    pitch_mode_button = replay_pbp_button = nullptr;
    const GAME_CONTROLS_GEOMETRY place = game_controls_geometry(frame->get_content_width(), frame->get_content_height());
    // In the frame's content, as the overlay panel above it: placed in the
    // page's area it stood the frame's margins higher and further left, over
    // the overlay's last rows.
    auto* box = make_widget<WM_SCRIPT>(
        frame, WM_LABEL_LAYOUT{.rect = WM_RECT::from_corners(place.left, place.top, place.right, place.bottom),
                             .style = "WIDGET_BACKGROUND"});
    if (!box)
        return;
    controls_box = box;
    const int16_t width = box->width;
    std::string title = "GAME CONTROLS";
    if (game_new_pitcher_in(*game))
        title += "  !!NEW PITCHER!!";
    if (auto* label = make_widget<WM_SCRIPT>(box, WM_LABEL_LAYOUT{.rect = {4, 2, 0, 0},
                                                                .style = "WIDGET_TITLE",
                                                                .text = title.c_str()})) {
        label->label_flags = WM_SCRIPT_LEFT_JUSTIFY;
        controls_title = label;
    }
    // This label gets no text here; it starts left of the two alignment menus.
    if (auto* label = make_widget<WM_SCRIPT>(box, WM_LABEL_LAYOUT{.rect = WM_RECT::from_corners(width - 416, 2, width - 2, 1),
                                                                .style = "WIDGET_TITLE"})) {
        label->label_flags = WM_SCRIPT_LEFT_JUSTIFY;
        defense_label = label;
    }
    // Both menus differ only in place, code, rows and chosen value. A menu that could not be made
    // comes back as null and is stored that way.
    const auto alignment_menu = [&](int16_t x, int32_t code, const WM_LIST_ITEM* items, int32_t count, int32_t chosen) {
        auto* menu = make_widget<WM_LIST_BOX>(box, WM_LIST_BOX_LAYOUT{.rect = {x, 0, MENU_WIDTH, MENU_HEIGHT},
                                                                    .item_style = "DIALOG_LIST_BOX_ITEM",
                                                                    .popup_style = "DIALOG_LIST_BOX_POPUP",
                                                                    .readout_style = "DIALOG_LIST_BOX_READOUT",
                                                                    .alternate_item_style = "DIALOG_LIST_BOX_ITEM_ALTERNATE",
                                                                    .items = items,
                                                                    .item_count = count,
                                                                    .selected_value = chosen,
                                                                    .code = code});
        if (menu)
            menu->hide(false, true);
        return menu;
    };
    // The menus are set from the right edge: this one covers width - 312 to width - 162, then come
    // 4 free pixels, and the outfield menu ends 8 pixels before the edge.
    infield_menu = alignment_menu(int16_t(width - 312), GAME_CODE_INFIELD_ALIGNMENT, INFIELD_ITEMS,
                                  int32_t(std::size(INFIELD_ITEMS)), game->infield_positioning);
    outfield_menu = alignment_menu(int16_t(width - 158), GAME_CODE_OUTFIELD_ALIGNMENT, OUTFIELD_ITEMS,
                                   int32_t(std::size(OUTFIELD_ITEMS)), game->outfield_positioning);
    // Buttons grow with the font; a column that is full starts the next.
    const int16_t button_width = int16_t(130 + 20 * wm_font_size_modifier);
    int16_t x = COMMAND_LEFT;
    int16_t y = COMMAND_TOP;
    // The slots are made without caption or code, as blank places for commands. The loop variable
    // is a reference, so the assignment below fills the member array itself.
    for (WM_BUTTON*& slot : command_buttons) {
        auto* button = make_widget<WM_BUTTON>(box, WM_BUTTON_LAYOUT{.rect = {x, y, button_width, COMMAND_HEIGHT},
                                                                  .style = "GAME_SCREEN_PBP_BUTTON"});
        if (button) {
            button->user_data = nullptr;
            button->hide(false, true);
        }
        // A failed button leaves null in its slot and still uses up its place, so the others keep
        // their positions.
        slot = button;
        y = int16_t(y + COMMAND_STEP);
        // Tests whether another whole step fits above a 4 pixel margin. In a box 160 high the
        // limit is 156: buttons stand at 28, 53, 78, 103 and 128, and the sixth, which would reach
        // 178, opens the next column.
        if (y + COMMAND_STEP > box->height - 4) {
            y = COMMAND_TOP;
            x = int16_t(x + 133 + 20 * wm_font_size_modifier);
        }
    }
    // The caption names the mode a click leads to, not the one in force.
    const char* mode_text = game->one_pitch_mode ? "To Pitch-by-Pitch" : "Switch to One-Pitch";
    if (auto* button = make_widget<WM_BUTTON>(box, WM_BUTTON_LAYOUT{.rect = {0, 0, 0, COMMAND_HEIGHT},
                                                                  .style = "GAME_SCREEN_PBP_BUTTON",
                                                                  .caption = mode_text,
                                                                  .code = GAME_CODE_ONE_PITCH_MODE})) {
        // Moved only after it is made, since its place in the lower right corner depends on its
        // finished width. Unlike the layout rectangles, move_to is given the box's own position as
        // well.
        button->move_to(int16_t(box->x + width - 8 - button->width), int16_t(box->y + box->height - 8 - button->height));
        button->hide(false, true);
        pitch_mode_button = button;
        // Nested because it borrows the mode button's width and position; without that button
        // there is no replay button.
        if (auto* replay = make_widget<WM_BUTTON>(box, WM_BUTTON_LAYOUT{.rect = {0, 0, int16_t(button->width - 1), COMMAND_HEIGHT},
                                                                      .style = "GAME_SCREEN_PBP_BUTTON",
                                                                      .caption = "Replay last PbP",
                                                                      .code = GAME_CODE_REPLAY_PBP})) {
            // With a height of 22, going up 26 leaves 4 pixels between the two buttons.
            replay->move_to(button->x, int16_t(button->y - 26));
            replay->hide(false, true);
            replay_pbp_button = replay;
        }
    }
    create_pbp_box();
}

// The play-by-play box takes the controls' place while a play is written;
// the big form reaches up to the top of the area.
void GAME_PAGE::create_pbp_box()
{
    // Read once, because the box's geometry and the row height have to follow the same choice.
    const bool big = local_user.big_pbp_box != 0;
    const GAME_CONTROLS_GEOMETRY place =
        game_pbp_box_geometry(frame->get_content_width(), frame->get_content_height(), big);
    auto* box = make_widget<WM_SCRIPT>(
        frame, WM_LABEL_LAYOUT{.rect = WM_RECT::from_corners(place.left, place.top, place.right, place.bottom),
                             .style = "WIDGET_BACKGROUND"});
    if (!box)
        return;
    // It comes up over the view while a play is told.
    box->floats = 1;
    box->hide(false, true);
    pbp_box = box;
    const int16_t width = box->width;
    const int16_t height = box->height;
    // Starts below the 19 pixel title. Both backgrounds share this rectangle, and the grid for the
    // lines lies just inside it.
    const WM_RECT text_area = WM_RECT::from_corners(2, PBP_TEXT_TOP, width - 3, height - 3);
    make_widget<WM_SCRIPT>(box, WM_LABEL_LAYOUT{.rect = text_area, .style = "WHITE_BACKGROUND"});
    make_widget<WM_SCRIPT>(box, WM_LABEL_LAYOUT{.rect = text_area, .style = "PBP_BACKGROUND_OVERLAY"});
    if (auto* title = make_widget<WM_SCRIPT>(box, WM_LABEL_LAYOUT{.rect = {4, 0, 0, PBP_TITLE_HEIGHT},
                                                                .style = "WIDGET_TITLE",
                                                                .text = "Play-by-Play"}))
        title->label_flags = WM_SCRIPT_LEFT_JUSTIFY;
    // This is the row the user's size asks for; text_height below is what the font really needs.
    // The two can differ, and game_pbp_grid_rows weighs them.
    const int32_t row = game_pbp_row_height(local_user.pbp_font_size, big, get_screen_width(0), get_screen_height(0));
    // Must be set before pbp_grid_row_height is called, which takes this style to find the text
    // height.
    pbp_style.font_x_sz = pbp_style.font_y_sz = int16_t(row);
    const int16_t weights[1] = {1};
    const int16_t text_height = pbp_grid_row_height(pbp_style, *skin_style("GRID_BLANK"));
    pbp_grid = make_widget<WM_GRID>(box, WM_GRID_LAYOUT{.rect = WM_RECT::from_corners(4, PBP_GRID_TOP, width - 2, height - 3),
                                                      .style = "GRID_BLANK",
                                                      .scroll_bar_style = "HTML_SCROLLBAR",
                                                      .columns = 1,
                                                      .column_weights = weights,
                                                      .row_height = text_height});
    if (pbp_grid) {
        // The lines share the box's height in the rows it has room for, also
        // after a resize.
        const WM_STYLE_SET& grid_style = pbp_grid->style;
        // One y_spacing is added so that each row can be reckoned with a gap behind it, though the
        // last one needs none. A height of 130 with a spacing of 1 and border gaps of 2 leaves
        // 127.
        const int32_t room = pbp_grid->height + grid_style.y_spacing - grid_style.border_bottom_gap -
                             grid_style.border_top_gap;
        pbp_grid->rows_per_page = clamp16(game_pbp_grid_rows(height, row, room, text_height));
        // The room is split evenly, and what the division leaves over stays unused: 127 over 6
        // rows gives 21 each and 1 pixel spare.
        pbp_grid->apply_row_height(room / pbp_grid->rows_per_page);
    }
    // Only the caption depends on the setting. The button is made in either case and carries the
    // same dismiss code.
    const char* hint = local_user.pause_after_each_play ? "Hit any key or click mouse to continue." : "";
    if (auto* button = make_widget<WM_BUTTON>(box, WM_BUTTON_LAYOUT{.rect = {0, 1, int16_t(width - 4), 0},
                                                                  .style = "DEFAULT",
                                                                  .caption = hint,
                                                                  .code = GAME_CODE_DISMISS_PLAY})) {
        button->hide(false, true);
        continue_hint = button;
    }
}

// Lays the bar out from left to right: x holds the next free position and moves on by the finished
// width of each widget. These widgets go into the page's area, not the frame's content as the
// controls do. Nothing is built without a game or once it is over.
void GAME_PAGE::create_quick_play_menu()
{
    if (!game || game->game_over)
        return;
    // The bar itself is the bottom bar every started game has.
    const int16_t height = get_area_height();
    const int16_t bar = lower_area_height;
    const int16_t top = int16_t(height - bar);
    const int16_t button_top = int16_t(top + 6);
    // The buttons start 6 pixels below the bar's top and end 4 above its bottom: a bar of 30 gives
    // a height of 20. A bar lower than 10 gives 0 instead of a negative height.
    const int16_t button_height = int16_t(std::max(0, bar - 10));
    const auto bar_label = [&](int16_t x, const char* text) {
        auto* label = make_widget<WM_SCRIPT>(nullptr, WM_LABEL_LAYOUT{.rect = {x, top, 0, bar},
                                                                    .style = "VERDANA_WHITE_BOLD",
                                                                    .text = text});
        if (label)
            add_to_area(label, true);
        return label;
    };
    WM_SCRIPT* quick = bar_label(4, "Quick-Play...");
    int16_t x = int16_t((quick ? quick->width : 0) + 12);
    // Moves x past a button and passes the button through. The button is built with the old x
    // before this runs, so the calls below must stay in their order on screen. One that could not
    // be made takes no room.
    const auto next = [&](WM_BUTTON* button, int16_t gap) {
        if (button)
            x = int16_t(x + button->width + gap);
        return button;
    };
    at_bat_button = next(quick_button(*this, x, button_top, button_height, "At Bat (SPACE or Enter)", GAME_CODE_AT_BAT,
                                      "Simulates the current at-bat."), 2);
    half_inning_button = next(quick_button(*this, x, button_top, button_height, "Half Inning", GAME_CODE_QUICK_HALF_INNING,
                                           "Simulates the current half-inning."), 2);
    inning_button = next(quick_button(*this, x, button_top, button_height, "Inning", GAME_CODE_QUICK_INNING,
                                      "Simulates until the next inning."), 2);
    risp_button = next(quick_button(*this, x, button_top, button_height, "Until RISP", GAME_CODE_QUICK_UNTIL_RISP,
                                    "Simulates until runners reach scoring position or the half-inning ends."), 2);
    game_button = next(quick_button(*this, x, button_top, button_height, "GAME", GAME_CODE_QUICK_GAME,
                                    "Simulates the entire game."), 6);
    // Without a scheduled game the bar is laid out as for the first inning.
    const int32_t inning = game->scheduled_game ? game->scheduled_game->innings : 1;
    // Cleared first, since the loop below fills just the innings still to come and the hiding loop
    // at the end visits the whole array.
    for (WM_BUTTON*& button : quick_play_to_buttons)
        button = nullptr;
    if (inning < 9) {
        if (WM_SCRIPT* label = bar_label(x, "Quick-Play to..."))
            x = int16_t(x + label->width + 6);
        // Offers the innings after the current one, up to the ninth: in the sixth these are 7, 8
        // and 9. The lower bound of 2 keeps the first inning out even when the count is still 0.
        for (int32_t i = std::max(inning + 1, 2); i <= 9; ++i)
            quick_play_to_buttons[i] =
                next(quick_button(*this, x, button_top, button_height, ordinal_text(i), GAME_CODE_QUICK_TO_INNING + i, nullptr), 2);
    }
    // Caption and code both hang on this one answer, so the text cannot promise a save while the
    // code leaves a real-time game.
    const bool real_time = in_real_time_day(*game);
    leave_button = quick_button(*this, int16_t(x + 4), button_top, button_height, real_time ? "Leave Game" : "Save & Leave",
                                real_time ? GAME_CODE_LEAVE_REAL_TIME_GAME : GAME_CODE_SAVE_AND_LEAVE, nullptr);
    // Just the buttons are hidden, the bar's labels stay as they are. Any of these pointers may be
    // null after a failed build.
    for (WM_BUTTON* button : {at_bat_button, half_inning_button, inning_button, risp_button, game_button, leave_button})
        if (button)
            button->hide(false, true);
    for (WM_BUTTON* button : quick_play_to_buttons)
        if (button)
            button->hide(false, true);
}
