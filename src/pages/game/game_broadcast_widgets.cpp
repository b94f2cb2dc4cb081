// The broadcast view's own boxes: the controls with the live play-by-play,
// the scoreboard, both lineups, the pitcher's and the batter's cards, the
// quick box scores and the team information. Each is built at its kind's
// place and size step; the strategy commands, the situation refresh and the
// play-by-play writer fill what is left empty here.

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string>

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
#include "model/season/team_rankings.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "pages/game/game_page.h"
#include "pages/game/game_pbp_output.h"
#include "platform/label_texts.h"
#include "platform/local_user.h"
#include "platform/number_texts.h"
#include "platform/position_and_ordinal_texts.h"
#include "platform/ptrarray.h"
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
#include "ui/wm/menu.h"
#include "ui/wm/screen_check.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"

namespace {

// The second number is the item's value. create_controls_widget opens the menu with
// game->infield_positioning as its selected value, so these numbers must stay the ones the game
// keeps in that field; the order of the items is free. OUTFIELD_ITEMS stands in the same relation
// to outfield_positioning.
constexpr WM_LIST_ITEM INFIELD_ITEMS[] = {
    {"Infield Normal", 1}, {"Infield In", 2},  {"Corners In", 3}, {"Third Baseman In", 4},
    {"First Baseman In", 5}, {"Guard Lines", 6}, {"Shift Left", 7}, {"Shift Right", 8},
};
constexpr WM_LIST_ITEM OUTFIELD_ITEMS[] = {{"Outfield Normal", 1}, {"Outfield In", 2}, {"Outfield Deep", 3}};
// Period codes of the home and away rows on the two cards. The fielding club decides for both:
// with side 1 in the field the pitcher's row reads PERIOD_HOME and the batter's PERIOD_AWAY,
// otherwise the two change places.
constexpr int32_t PERIOD_HOME = 25;
constexpr int32_t PERIOD_AWAY = 26;
// The last year is included: a historical league in 2011 still gets the "Real" row from
// game_card_fifth_row, one in 2012 gets the season or the month instead.
constexpr int32_t LAST_REAL_YEAR = 2011;

// The flags replace what the style gave the label, and 0 centres the text. The result is null when
// the widget could not be made, so a caller that puts another label inside this one checks it
// first.
WM_SCRIPT* label(WM_SCREEN_OBJECT* parent, WM_RECT rect, const char* style, const std::string& text, uint32_t flags)
{
    auto* made = make_widget<WM_SCRIPT>(parent, WM_LABEL_LAYOUT{.rect = rect, .style = style, .text = text.c_str()});
    if (made)
        made->label_flags = flags;
    return made;
}

// Column comes before row, as in add_text_cell. As in label, the flags overwrite those of the
// style; the default here is left, so columns of figures pass the right flag themselves.
WM_SCRIPT* grid_cell(WM_GRID* grid, int32_t column, int32_t row, const char* style, const std::string& text,
                     uint32_t flags = WM_SCRIPT_LEFT_JUSTIFY)
{
    auto* made = static_cast<WM_SCRIPT*>(grid->add_text_cell(column, row, skin_style(style), text.c_str()));
    if (made)
        made->label_flags = flags;
    return made;
}

// The title strip of a box the view made; its background, drag handle and
// window buttons are the view's.
void widget_title(WM_SCREEN_OBJECT* box, const char* title, int16_t title_left = 5)
{
    // The right edge is held at or beyond the left one, so a very narrow box gives an empty strip
    // and not a reversed rectangle: with a width of 18 and a left of 5 the edges are 5 and max(5,
    // -2) = 5.
    label(box, WM_RECT::from_corners(title_left, 1, std::max<int32_t>(title_left, box->width - 20), 20), "WIDGET_TITLE",
          upper_text(title), WM_SCRIPT_LEFT_JUSTIFY);
}

// The game's own database goes before the current one. The result is null for a game without a
// schedule or a database, and the callers then work with league id 0 and the regular season.
const LEAGUE* game_league(const GAME& game)
{
    const DATABASE* database = game.database ? game.database : current_database;
    return database && game.scheduled_game ? database->get_league(game.scheduled_game->league_id) : nullptr;
}

// The kind of this one game, which picks the rows of the cards' expanded tables. The cards' top
// grids go by the league's state instead, through fill_phase_batting, fill_phase_pitching and
// phase_label.
int16_t game_type_of(const GAME& game)
{
    return game.scheduled_game ? game.scheduled_game->game_type : int16_t(GAME_TYPE_REGULAR_SEASON);
}

// The season line of the league's phase: playoffs, spring or the season.
void fill_phase_batting(PLAYER& player, const LEAGUE* league)
{
    // The result is left in player.batting_totals, over whatever an earlier calculation put there.
    // Callers therefore read or print the line before they ask the same player for another one.
    // Without a league the id is 0 and the regular season is used.
    const int32_t id = league ? league->league_id : 0;
    const int32_t state = league ? int32_t(league->league_state) : int32_t(LEAGUE_STATE_REGULAR_SEASON);
    if (state == LEAGUE_STATE_PLAYOFFS)
        player.calc_batting_stats_by_period(SPLIT_PLAYOFFS, id, 0, 0, 0);
    else if (state == LEAGUE_STATE_SPRING_TRAINING)
        player.calc_batting_stats_by_period(SPLIT_SPRING_TRAINING, id, 0, 0, 0);
    else
        player.calc_batting_stats(id, 0, 0, SPLIT_REGULAR_SEASON, -1);
}

std::string three(double value)
{
    return decimal_to_text(3, value);
}

}  // namespace

// ---- Rules the widgets share ----------------------------------------------------

int32_t game_widget_pbp_line_height(int32_t step, int32_t box_height, int32_t font_size)
{
    // The result serves as the font size of the play-by-play text, and the row height follows from
    // it. At steps 0 and 1 a box higher than 200 gains one for each full 100 of height: step 0,
    // height 340 and font size 0 give 0 + 3 + 0 + 16 = 19. Step 2 takes no such gain and gives 18
    // at any height.
    int32_t s = step;
    if (s < 2 && box_height > 200)
        s += box_height / 100;
    return s + font_size + 16;
}

// The kind tells the caller which calculation to run, and the code counts only with
// GAME_CARD_BY_PERIOD: for GAME_CARD_SEASON both cards call the season calculation with its split
// written out. The label must go with the line that is calculated, as it is the row's only
// heading.
GAME_CARD_ROW game_card_period_row(int16_t game_type)
{
    if (game_type == GAME_TYPE_PLAYOFF)
        return {"Playoffs", GAME_CARD_BY_PERIOD, SPLIT_PLAYOFFS};
    if (game_type == GAME_TYPE_SPRING_TRAINING)
        return {"Spring", GAME_CARD_BY_PERIOD, SPLIT_SPRING_TRAINING};
    return {"Season", GAME_CARD_SEASON, SPLIT_REGULAR_SEASON};
}

// Row 5 of the expanded tables, chosen so that it does not repeat row 3 from game_card_period_row.
// A playoff game has "Playoffs" there and gets the season here; other games get the current month.
GAME_CARD_ROW game_card_fifth_row(bool historical_league, int32_t historical_year, int16_t game_type, int32_t month)
{
    // Tested before the game type, so a historical league shows the real line in its playoffs as
    // well. The code 0 is not read, since the cards branch on GAME_CARD_REAL first.
    if (historical_league && historical_year <= LAST_REAL_YEAR)
        return {"Real", GAME_CARD_REAL, 0};
    if (game_type == GAME_TYPE_PLAYOFF)
        return {"Season", GAME_CARD_SEASON, SPLIT_REGULAR_SEASON};
    // The month is held to 1 to 12 before it becomes a label and a period code, so that a month of
    // 0 still names January. Month codes start at 6: April, month 4, gives 4 + 5 = 9, and December
    // gives 17.
    const int32_t m = std::clamp(month, 1, 12);
    return {month_text(uint8_t(m), true), GAME_CARD_BY_PERIOD, m + 5};
}

// The exact counts are tested before the comparison of balls and strikes, and that order matters:
// 3-2 would otherwise fall into the row for more balls than strikes. The last argument changes the
// wording only; the period code for a count is the same on both cards.
GAME_CARD_ROW game_card_count_row(int32_t balls, int32_t strikes, bool batter_card)
{
    if (balls == 0 && strikes == 0)
        return {"First Pitch", GAME_CARD_BY_PERIOD, 52};
    if (balls == 3 && strikes == 2)
        return {"Full Count", GAME_CARD_BY_PERIOD, 63};
    if (balls == 2 && strikes == 2)
        return {"Count 2-2", GAME_CARD_BY_PERIOD, 60};
    if (balls == 1 && strikes == 1)
        return {"Count 1-1", GAME_CARD_BY_PERIOD, 56};
    // Fewer balls than strikes: the pitcher is ahead, the batter behind.
    if (balls < strikes)
        return batter_card ? GAME_CARD_ROW{"Behind in Count", GAME_CARD_BY_PERIOD, 64}
                           : GAME_CARD_ROW{"Ahead in Count", GAME_CARD_BY_PERIOD, 64};
    // With at most two strikes this is reached with more balls than strikes, as the ties 0-0, 1-1
    // and 2-2 have returned above. At 2-0 the batter's card says "Ahead in Count" and the
    // pitcher's "Behind in Count", both with code 65.
    return batter_card ? GAME_CARD_ROW{"Ahead in Count", GAME_CARD_BY_PERIOD, 65}
                       : GAME_CARD_ROW{"Behind in Count", GAME_CARD_BY_PERIOD, 65};
}

// Each bound belongs to the earlier group: inning 3 gives code 35 and inning 4 gives 36. There is
// no lower check, so an inning of 0 counts with the first group.
GAME_CARD_ROW game_card_inning_row(int32_t inning)
{
    if (inning <= 3)
        return {"Inning 1-3", GAME_CARD_BY_PERIOD, 35};
    if (inning <= 6)
        return {"Inning 4-6", GAME_CARD_BY_PERIOD, 36};
    if (inning <= 9)
        return {"Inning 7-9", GAME_CARD_BY_PERIOD, 37};
    return {"Inning 10+", GAME_CARD_BY_PERIOD, 38};
}

GAME_CARD_ROW game_card_bases_row(bool first, bool second, bool third)
{
    if (first && second && third)
        return {"Bases loaded", GAME_CARD_BY_PERIOD, 50};
    if (!first && !second && !third)
        return {"Bases Empty", GAME_CARD_BY_PERIOD, 43};
    if (first && !second && !third)
        return {"Runner on 1st", GAME_CARD_BY_PERIOD, 44};
    // Whatever is left has a runner on second or third without the bases being full. First and
    // third together lands here too, as the test above wants first base alone.
    return {"Scoring Pos.", GAME_CARD_BY_PERIOD, 42};
}

// bats_left is the side the batter takes in this plate appearance, handed in by the caller from
// the game, and not read from the player's own record. The whole title is put in capitals at the
// end, so the parts can be written in normal case.
std::string game_batter_card_title(const PLAYER& batter, bool bats_left)
{
    const uint8_t position = batter.game_block.game_position;
    std::string text = "At Bat: ";
    text += bats_left ? "LHB" : "RHB";
    text += " ";
    text += batter.get_full_name(false).c_str();
    text += ", ";
    // Positions from 11 up are all written as "PH"; 10 and below go through position_text.
    text += position >= 11 ? "PH" : position_text(position);
    return upper_text(text);
}

std::string game_pitcher_card_title(const PLAYER& pitcher)
{
    std::string text = "Pitching: ";
    // A value of 2 in throws stands for a left-hander, here as in the batter card's choice of
    // splits, so the first argument is true for everyone else.
    text += handedness_abbreviation(pitcher.throws != 2, true);
    text += " ";
    text += pitcher.get_full_name(false).c_str();
    return upper_text(text);
}

// The higher bound is tested first, as a count beyond it is beyond the limit too. With a limit of
// 80 the second bound is 96: 80 pitches read "OK (80 Pitches)", 81 to 96 "Tired", and 97 or more
// "Exhausted". The pitcher's card passes game_stamina as the limit.
std::string game_pitcher_status_text(int32_t pitch_limit, int32_t pitches)
{
    // The word keeps the blank after "OK" and none after the others.
    const char* word = pitches > round_to_int(pitch_limit * 1.2) ? "Exhausted" : pitches > pitch_limit ? "Tired" : "OK ";
    return std::string(word) + "(" + int_to_text(pitches) + " Pitches)";
}

std::string game_quick_box_title(const TEAM& team)
{
    return upper_text(std::string("  ") + team.get_team_name(true) + " Quick Box-Scores");
}

std::string game_team_info_header(const TEAM& team)
{
    // The name must stay the first part and come from get_team_name(false): fit_team_info_headers
    // measures that same name to tell where the record begins, and shortens only what stands
    // before it. A club at 10 wins and 5 losses gets " (10-5, " and its percentage after the name.
    return std::string(team.get_team_name(false)) + " (" + int_to_text(team.standing.w) + "-" +
           int_to_text(team.standing.l) + ", " + three(team.standing.pct) + ")";
}

// ---- The widgets ---------------------------------------------------------------

void GAME_PAGE::create_controls_widget(WM_SCREEN_OBJECT* box, int32_t step)
{
    // Builds the controls with the menus and buttons hidden, so that after the build only the
    // title and the defence label show in this box. The checks stand before the first pointer is
    // touched: without a game or a box the page keeps the widgets it had.
    if (!game || !box)
        return;
    // Cleared before anything is made, so that a widget that fails to be made leaves a null
    // pointer and not the address of one from an earlier build.
    for (WM_BUTTON*& button : command_buttons)
        button = nullptr;
    pitch_mode_button = replay_pbp_button = nullptr;
    controls_box = box;
    widget_title(box, "Controls");
    const int16_t width = box->width;
    const std::string defense = std::string(game_new_pitcher_in(*game) ? "NEW PITCHER!!          " : "") + "Defense:";
    defense_label = label(box, WM_RECT::from_corners(8, 24, width - 8, 40), "VERDANA_WHITE", defense, WM_SCRIPT_LEFT_JUSTIFY);
    // Both menus share the strip from 24 to 40 and start hidden. The lambda returns the list box
    // even when it is null, and the page keeps that result, so users of infield_menu and
    // outfield_menu have to allow for null.
    const auto menu = [&](int16_t x1, int16_t x2, int32_t code, const WM_LIST_ITEM* items, int32_t count, int32_t chosen) {
        auto* made = make_widget<WM_LIST_BOX>(box, WM_LIST_BOX_LAYOUT{.rect = WM_RECT::from_corners(x1, 24, x2, 40),
                                                                    .item_style = "DIALOG_LIST_BOX_ITEM",
                                                                    .popup_style = "DIALOG_LIST_BOX_POPUP",
                                                                    .readout_style = "DIALOG_LIST_BOX_READOUT",
                                                                    .alternate_item_style = "DIALOG_LIST_BOX_ITEM_ALTERNATE",
                                                                    .items = items,
                                                                    .item_count = count,
                                                                    .selected_value = chosen,
                                                                    .code = code});
        if (made)
            made->hide(false, true);
        return made;
    };
    infield_menu = menu(112, 262, GAME_CODE_INFIELD_ALIGNMENT, INFIELD_ITEMS, int32_t(std::size(INFIELD_ITEMS)),
                        game->infield_positioning);
    outfield_menu = menu(270, 420, GAME_CODE_OUTFIELD_ALIGNMENT, OUTFIELD_ITEMS, int32_t(std::size(OUTFIELD_ITEMS)),
                         game->outfield_positioning);
    // The button width and the step to the next column grow by the same 20 for each step of the
    // font size modifier. The gap between columns thus stays 3 wide: 130 against 133 at modifier
    // 0, 150 against 153 at 1. Change both together.
    const int16_t button_width = int16_t(130 + 20 * wm_font_size_modifier);
    int16_t x = 8;
    int16_t y = 48;
    for (WM_BUTTON*& slot : command_buttons) {
        slot = make_widget<WM_BUTTON>(box, WM_BUTTON_LAYOUT{.rect = {x, y, button_width, 22}, .style = "GAME_SCREEN_PBP_BUTTON"});
        if (slot)
            slot->hide(false, true);
        // A column that is full starts the next one.
        if (y + 25 + 25 > box->height - 4) {
            // The test looks one button ahead, as the one at y is already made. In a box 180 high
            // the buttons stand at 48, 73, 98, 123 and 148; after the last, 148 + 50 = 198 is more
            // than 176, so the next goes to the top of a new column. In a box lower than 102 every
            // button starts a column of its own.
            y = 48;
            x = int16_t(x + 133 + 20 * wm_font_size_modifier);
        } else {
            y = int16_t(y + 25);
        }
    }
    // The caption names the mode a click leads to, not the one in force.
    const char* mode_text = game->one_pitch_mode ? "Switch to pitch-by-pitch" : "Switch to one-pitch mode";
    if (auto* button = make_widget<WM_BUTTON>(box, WM_BUTTON_LAYOUT{.rect = {0, 0, 0, 22},
                                                                  .style = "GAME_SCREEN_PBP_BUTTON",
                                                                  .caption = mode_text,
                                                                  .code = GAME_CODE_ONE_PITCH_MODE})) {
        // The button is made with a width of 0 and placed afterwards, because its place depends on
        // the width it got: its right and bottom edges keep 8 from those of the box. move_to takes
        // the box's own x and y added in, unlike the layout rectangles, which count from the
        // parent.
        button->move_to(int16_t(box->x + width - 8 - button->width), int16_t(box->y + box->height - 8 - button->height));
        button->hide(false, true);
        pitch_mode_button = button;
        // The replay button borrows the width and the left edge of the mode button, so it is made
        // inside that button's branch and after its move. The 26 is its own height of 22 and a gap
        // of 4.
        if (auto* replay = make_widget<WM_BUTTON>(box, WM_BUTTON_LAYOUT{.rect = {0, 0, button->width, 22},
                                                                      .style = "GAME_SCREEN_PBP_BUTTON",
                                                                      .caption = "Replay last PbP",
                                                                      .code = GAME_CODE_REPLAY_PBP})) {
            replay->move_to(button->x, int16_t(button->y - 26));
            replay->hide(false, true);
            replay_pbp_button = replay;
        }
    }
    // Handed the size of the controls box, so that the small form of the play-by-play covers
    // exactly that much. It becomes a child of the frame and not of this box.
    create_broadcast_pbp_box(box->width, box->height, step);
}

void GAME_PAGE::create_broadcast_pbp_box(int16_t width, int16_t height, int32_t step)
{
    const bool big = local_user.big_pbp_box != 0;
    // The stored places are those of the boxes, inside the frame's content:
    // the box stands among them, over the controls it takes the place of.
    if (!frame)
        return;
    const int32_t area_width = frame->get_content_width();
    const int32_t area_height = frame->get_content_height();
    // The small form starts at the stored place of the controls and has their height; the big one
    // runs from 94 to the last row of the area. In an area 600 high the big form covers rows 94 to
    // 599, whatever height was passed in.
    int32_t top = big ? 94 : local_user.widget_y[GAME_BOX_CONTROLS - 1];
    int32_t left = local_user.widget_x[GAME_BOX_CONTROLS - 1];
    // A place stored for a larger window can lie outside this area and is pulled back to 128
    // before its edge. The floor at 0 has to come after that: with an area 100 high and a stored
    // top of 120 the first step gives -28. It also catches a negative stored place.
    if (top > area_height)
        top = area_height - 128;
    if (left > area_width)
        left = area_width - 128;
    top = std::max(0, top);
    left = std::max(0, left);
    // The corners are inclusive, hence the -1: a top of 50 and a height of 100 end at 149.
    const int32_t bottom = big ? area_height - 1 : top + height - 1;
    auto* box = make_widget<WM_SCRIPT>(frame, WM_LABEL_LAYOUT{.rect = WM_RECT::from_corners(left, top, left + width - 1,
                                                                                            bottom),
                                                            .style = "WIDGET_BACKGROUND"});
    if (!box)
        return;
    // It comes up over the view while a play is told.
    box->floats = 1;
    // The page keeps the box so that create_broadcast_view can raise it once the remaining boxes
    // are built; those come after the controls and would otherwise stand over it.
    pbp_box = box;
    constexpr int16_t title_left = 5;
    WM_SCRIPT* title =
        label(box, WM_RECT::from_corners(title_left, 1, box->width - 20, 20), "WIDGET_TITLE", "LIVE PLAY-BY-PLAY", WM_SCRIPT_LEFT_JUSTIFY);
    // The font size setting is held to -4 to 8, so a stored value outside that range cannot shrink
    // the row to nothing. At step 0 in a box 200 high the row is then between 12 and 24.
    const int32_t row = game_widget_pbp_line_height(step, box->height, std::clamp(local_user.pbp_font_size, -4, 8));
    // Set before the grid is made, since pbp_grid_row_height below takes its row height from
    // pbp_style. With the order turned round the rows would be measured for the earlier font size.
    pbp_style.font_x_sz = pbp_style.font_y_sz = int16_t(row);
    const WM_RECT text_area = WM_RECT::from_corners(1, 20, box->width - 3, box->height - 3);
    // The plain background, the overlay and then the text grid share nearly the same area and are
    // made in this order, so that the text ends up on top.
    label(box, text_area, local_user.hide_announcer_picture ? "WHITE_BACKGROUND" : "PBP_BACKGROUND", "", 0);
    label(box, text_area, "PBP_BACKGROUND_OVERLAY", "", 0);
    const int16_t weights[1] = {1};
    pbp_grid = make_widget<WM_GRID>(box, WM_GRID_LAYOUT{.rect = WM_RECT::from_corners(8, 24, box->width - 2, box->height - 8),
                                                      .style = "GRID_BLANK",
                                                      .scroll_bar_style = "HTML_SCROLLBAR",
                                                      .columns = 1,
                                                      .column_weights = weights,
                                                      .row_height = pbp_grid_row_height(pbp_style, *skin_style("GRID_BLANK"))});
    const char* hint = local_user.pause_after_each_play ? "Hit any key or click mouse to continue." : "";
    // As high as its text (a height of 0 sizes it so). It stands in the
    // title bar beside the title: over the whole bar its centred text ran
    // into "LIVE PLAY-BY-PLAY" in a narrow box.
    const int16_t hint_left = int16_t(title ? title_left + wm_wanted_width(title) : 0);
    // The width is what remains from the end of the title to 11 before the right edge: a box 500
    // wide with the title ending at 150 leaves 500 - 11 - 150 = 339. The button is made even
    // without the pause setting, with no caption, so continue_hint does not depend on that
    // setting.
    if (auto* button = make_widget<WM_BUTTON>(box, WM_BUTTON_LAYOUT{.rect = {hint_left, 2, int16_t(box->width - 11 - hint_left), 0},
                                                                  .style = "VERDANA_YELLOW",
                                                                  .caption = hint,
                                                                  .code = GAME_CODE_DISMISS_PLAY})) {
        button->hide(false, true);
        continue_hint = button;
    }
    // Hidden last, after its contents are in place, and hidden as a whole: the controls below stay
    // in view until a play is told. The hint has been hidden by itself as well, so showing the box
    // does not have to bring it up.
    box->hide(false, true);
}

void game_fit_picture(const IMAGE& source, int32_t width, int32_t height, IMAGE* out)
{
    // With an empty source or a size of zero or less the target is left as it was. This also keeps
    // the divisions below from a source width or height of 0.
    if (!out || !source.has_pixels() || width <= 0 || height <= 0)
        return;
    // The scaling works on the copy, so a skin image that other widgets draw from keeps its size.
    out->copy_image(&source);
    // Scaled down to the box, its proportions kept; never up.
    const double scale = std::min({1.0, double(width) / source.width, double(height) / source.height});
    // The smaller ratio wins and fractions are cut off: a 74 x 56 picture in 37 x 14 has the
    // ratios 0.5 and 0.25 and becomes 18 x 14. The floor of 1 keeps a very long, thin picture from
    // losing one side altogether.
    if (scale < 1.0)
        out->scale_to(std::max(1, int32_t(source.width * scale)), std::max(1, int32_t(source.height * scale)));
}

void GAME_PAGE::create_scoreboard_widget(WM_SCREEN_OBJECT* panel)
{
    // The scoreboard needs the schedule entry because the inning is read from it. Without one
    // nothing is built, and the cell pointers of the page are not touched either.
    if (!game || !game->scheduled_game || !panel)
        return;
    const GAME& g = *game;
    const SCHEDULED_GAME& scheduled = *g.scheduled_game;
    const int16_t width = panel->width;
    label(panel, WM_RECT::from_corners(1, 20, width - 3, panel->height - 3), "LIVE_SCRIPT_BACKGROUND", "", 0);
    label(panel, WM_RECT::from_corners(40, 1, std::max(40, width - 40), 20), "WIDGET_TITLE", "SCOREBOARD", 0);
    if (auto* image = make_widget<WM_IMAGE>(panel, WM_IMAGE_LAYOUT{.rect = {3, 3, 37, 14}}))
        if (const IMAGE* picture = get_skin_image("DUZ", nullptr))
            game_fit_picture(*picture, image->width, image->height, &image->picture);
    // scheduled.innings is used as the inning in play. The floor of 1 gives "Top" of the first
    // inning before the count has begun.
    const int32_t inning = std::max<int32_t>(1, scheduled.innings);
    const int32_t batting = g.batting_side == 1 ? 1 : 0;
    char text[48];
    std::snprintf(text, sizeof text, "%s %s", batting == 1 ? "Btm" : "Top", ordinal_text(inning));
    inning_label = label(panel, WM_RECT::from_corners(8, 23, 68, 43), "VERDANA_YELLOW", text, WM_SCRIPT_LEFT_JUSTIFY);
    const GAME_LINE_SCORE_WINDOW window = game_line_score_window(inning);
    // After the loop last_x is the left edge of the last inning head, and the totals are placed
    // from it. If the window runs from 1 to 9, the heads stand at 114, 134 and so on to 274. The
    // starting value keeps the totals in place should the window be empty.
    int32_t last_x = 114;
    for (int32_t k = window.first; k <= window.last; ++k) {
        last_x = 114 + 20 * (k - window.first);
        label(panel, WM_RECT::from_corners(last_x, 23, last_x + 17, 40), "VERDANA_WHITE", int_to_text(k), 0);
    }
    const char* totals[] = {"R", "H", "E"};
    for (int32_t t = 0; t < 3; ++t) {
        // Must come to the same x as the total cells further down, last_x + 24 + 24 * t. With
        // last_x at 274 both give 298, 322 and 346 for R, H and E.
        const int32_t x = last_x + 4 + 24 * t + 20;
        label(panel, WM_RECT::from_corners(x, 23, x + 21, 40), "VERDANA_WHITE", totals[t], WM_SCRIPT_RIGHT_JUSTIFY);
    }
    // Both arrays are emptied first, so entries that get no cell below, such as index 9 of the
    // innings, are null for whoever fills the cells later.
    for (WM_SCREEN_OBJECT*& cell : broadcast_inning_cells)
        cell = nullptr;
    for (WM_SCREEN_OBJECT*& cell : broadcast_total_cells)
        cell = nullptr;
    // Two labels for one field: the outer draws the dark cell, the inner carries the text. The
    // inner one is returned, as that is where a new value has to be written; it is null if either
    // could not be made.
    const auto digit_cell = [&](int32_t x1, int32_t y, int32_t x2, const std::string& value, uint32_t flags) -> WM_SCRIPT* {
        WM_SCRIPT* holder = label(panel, WM_RECT::from_corners(x1, y, x2, y + 19), "DISPLAY_CELL", "", 0);
        return holder ? label(holder, WM_RECT::from_corners(0, 0, x2 - x1, 19), "YELLOW_DIGIT_BIG", value, flags) : nullptr;
    };
    for (int32_t side = 0; side < 2; ++side) {
        const int32_t y = side == 0 ? 41 : 63;
        const TEAM* team = g.teams[side];
        WM_SCRIPT* name = digit_cell(8, y, 108, team ? team->name.c_str() : "", WM_SCRIPT_LEFT_JUSTIFY);
        // A club's name is data: one longer than the cell ends in "...".
        if (name)
            name->elide = true;
        // The totals array runs in pairs, visitors before home: 0 and 1 for runs, 2 and 3 for
        // hits, 4 and 5 for errors, and 6 and 7 for the club names stored here.
        broadcast_total_cells[6 + side] = name;
        // Each side has ten places in the array but nine cells: the visitors use 0 to 8 and the
        // home club 10 to 18. The cells are tied to their column and not to an inning number, so a
        // writer has to subtract the first inning of the window.
        for (int32_t j = 0; j < 9; ++j)
            broadcast_inning_cells[side * 10 + j] = digit_cell(114 + 20 * j, y, 114 + 20 * j + 17, "", 0);
        for (int32_t t = 0; t < 3; ++t) {
            const int32_t x = last_x + 24 + 24 * t;
            broadcast_total_cells[2 * t + side] = digit_cell(x, y, x + 21, "", WM_SCRIPT_RIGHT_JUSTIFY);
        }
    }
    // The page writes the line score through these two pointers. Setting them here makes this
    // scoreboard's cells the target; the arrays belong to the page and outlive this call.
    inning_cells = broadcast_inning_cells;
    total_cells = broadcast_total_cells;
    const int32_t count_y = 87;
    // x1 is where the digit cell begins; the caption runs from x to two before it, so the two
    // never overlap. The digit label is returned for the page to keep, and the caption is not
    // needed again.
    const auto count_part = [&](int32_t x, const char* name, int32_t x1, int32_t x2, const std::string& value) {
        label(panel, WM_RECT::from_corners(x, count_y, x1 - 2, count_y + 19), "VERDANA_WHITE_BIG", name, WM_SCRIPT_LEFT_JUSTIFY);
        return digit_cell(x1, count_y, x2, value, 0);
    };
    balls_digit = count_part(8, "Balls", 54, 72, int_to_text(g.balls));
    strikes_digit = count_part(86, "Strikes", 142, 160, int_to_text(g.strikes));
    outs_digit = count_part(182, "Outs", 227, 245, int_to_text(g.outs));
    // The count is held to the size of at_bat_pitches before it serves as an index. With three
    // pitches thrown the speed comes from entry 2; before the first one of the at-bat it comes
    // from last_pitch_speed. A speed of 0 leaves the cell empty.
    const int32_t count = std::clamp<int32_t>(g.at_bat_pitch_count, 0, GAME_AT_BAT_PITCHES);
    const int32_t speed = count > 0 ? g.at_bat_pitches[count - 1].speed : g.last_pitch_speed;
    last_pitch_label = count_part(299, "LP", 323, std::max(324, width - 12), speed > 0 ? int_to_text(speed) : "");
}

void GAME_PAGE::create_lineup_widget(WM_SCREEN_OBJECT* panel, int32_t kind)
{
    // Serves both lineup boxes; any other kind is turned away here, since everything below takes
    // what is not the offense for the defense.
    if (!game || !panel || (kind != GAME_BOX_LINEUP_OFFENSE && kind != GAME_BOX_LINEUP_DEFENSE))
        return;
    GAME& g = *game;
    // A side other than 1 counts as 0, which keeps the index into teams within its two entries.
    // The lineups follow the half-inning and not the club: when the sides change, each box has to
    // show the other team.
    const int32_t side = kind == GAME_BOX_LINEUP_OFFENSE ? (g.batting_side == 1 ? 1 : 0) : (g.fielding_side == 1 ? 1 : 0);
    TEAM* team = g.teams[side];
    if (!team)
        return;
    widget_title(panel, kind == GAME_BOX_LINEUP_OFFENSE ? "Offensive Team" : "Defensive Team");
    const int16_t width = panel->width;
    WM_SCRIPT* title_cell = label(panel, WM_RECT::from_corners(8, 23, width - 11, 46), "DISPLAY_CELL", "", 0);
    WM_SCRIPT* title = title_cell ? label(title_cell, WM_RECT::from_corners(4, 0, width - 23, 22), "VERDANA_YELLOW_BIG_BOLD",
                                          team->name.c_str() + std::string(" Lineup"), WM_SCRIPT_LEFT_JUSTIFY)
                                  : nullptr;
    lineup_title = kind == GAME_BOX_LINEUP_OFFENSE ? title : nullptr;
    WM_SCRIPT* heads = label(panel, WM_RECT::from_corners(8, 49, width - 11, 66), "DISPLAY_CELL", "", 0);
    struct COLUMN {
        const char* name;
        int16_t x1, x2;
        uint32_t flags;
    };
    // The edges are those in the panel. The head strip and the rows start at 8, so 8 is taken off
    // where the columns are used: AVG at 228 to 272 becomes 220 to 264 inside its row. Heads and
    // figures read the same table and therefore stay aligned.
    static const COLUMN columns[] = {{"Player", 12, 178, WM_SCRIPT_LEFT_JUSTIFY}, {"Pos", 180, 207, 0}, {"B", 209, 226, 0},
                                     {"AVG", 228, 272, WM_SCRIPT_RIGHT_JUSTIFY}, {"HR", 274, 300, WM_SCRIPT_RIGHT_JUSTIFY},
                                     {"RBI", 302, 334, WM_SCRIPT_RIGHT_JUSTIFY}, {"SB", 336, 361, WM_SCRIPT_RIGHT_JUSTIFY}};
    for (const COLUMN& column : columns)
        if (heads)
            label(heads, WM_RECT::from_corners(column.x1 - 8, 0, column.x2 - 8, 16), "STAT_LABEL", column.name, column.flags);
    const DATABASE* database = g.database ? g.database : current_database;
    const LEAGUE* league = game_league(g);
    // Held to the nine slots, so a stored index outside them still marks the first or the last row
    // as due.
    const int32_t due = std::clamp<int32_t>(g.order_index[side], 0, 8);
    for (int32_t slot = 0; slot < 9; ++slot) {
        PLAYER* player = database ? database->get_player(team->game_lineup[slot].player_id) : nullptr;
        // A slot without a player leaves its row empty. The rows below do not move up, as y is
        // worked out from the slot: slot 3 stands at 69 + 54 = 123 with or without the others.
        if (!player)
            continue;
        // line below refers to the player's own totals, so the row has to be written before
        // anything calculates another line for him.
        fill_phase_batting(*player, league);
        const BATTING_STATS& line = player->batting_totals;
        const int32_t y = 69 + 18 * slot;
        const bool up = slot == due;
        // The batter due up stands out in yellow; both styles at size 14.
        const char* style = up ? "VERDANA_YELLOW_BIG_BOLD" : "VERDANA_WHITE_BIG_BOLD";
        // skin_style hands out a style set that other widgets look up as well. The sizes are
        // changed to 14 while this row is made and put back at the end of the pass. An early exit
        // added in between would leave the style at 14 for everything made with it afterwards.
        WM_STYLE_SET* set = skin_style(style);
        const int16_t saved_x = set->font_x_sz, saved_y = set->font_y_sz;
        set->font_x_sz = set->font_y_sz = 14;
        WM_SCRIPT* row = label(panel, WM_RECT::from_corners(8, y, width - 11, y + 17), "DISPLAY_CELL", "", 0);
        if (row) {
            const std::string name = std::string(int_to_text(slot + 1)) + " " + player->get_full_name(false).c_str();
            make_widget<WM_BUTTON>(row, WM_BUTTON_LAYOUT{.rect = WM_RECT::from_corners(4, 0, 170, 17),
                                                        .style = style,
                                                        .caption = name.c_str(),
                                                        .code = GAME_CODE_OPEN_PLAYER,
                                                        .value = player->id});
            // The position he holds in the game goes first; a 0 there means that none is set, and
            // the lineup's own entry is used. The values stand in the order of columns from "Pos"
            // on.
            const std::string values[] = {game_position_abbreviation(player->game_block.game_position ? player->game_block.game_position
                                                                                             : team->game_lineup[slot].position),
                                          bats_text(player->bats, false), three(line.avg), int_to_text(line.hr),
                                          int_to_text(line.rbi), int_to_text(line.sb)};
            // Starts at 1 because the player column is filled by the button above, which is also
            // why values is read one place back.
            for (int32_t c = 1; c < 7; ++c)
                label(row, WM_RECT::from_corners(columns[c].x1 - 8, 0, columns[c].x2 - 8, 17), style, values[c - 1],
                      columns[c].flags);
        }
        // Puts back the sizes saved before the row was made, also when the row itself could not be
        // made.
        set->font_x_sz = saved_x;
        set->font_y_sz = saved_y;
    }
}

namespace {

// One row of a card's expanded table from the line the operation left.
// The expanded tables are stat grids; the cards' top grids stand on the
// card itself and read in light text.
struct ROW_STYLES {
    // The style of the first column, which names the row, and below it the style of the figures.
    // batting_row and pitching_row fall back on TABLE_ROW when no pair is passed.
    const char* label;
    const char* value;
};
constexpr ROW_STYLES TABLE_ROW = {"STAT_HEADER", "STAT_LINE"};
constexpr ROW_STYLES CARD_ROW = {"STAT_LABEL", "VERDANA_WHITE_BOLD_SMALL"};

void batting_row(WM_GRID* grid, int32_t row, const std::string& name, const BATTING_STATS& line,
                 const ROW_STYLES& styles = TABLE_ROW)
{
    grid_cell(grid, 0, row, styles.label, name);
    // The order has to match the heads that create_batter_card writes in row 0 of its table: AB,
    // H, HR, RBI, BB, K, AVG, OBP, SLG. Nothing ties a value to its head but the position.
    const std::string values[] = {int_to_text(line.ab), int_to_text(line.h),  int_to_text(line.hr),
                                  int_to_text(line.rbi), int_to_text(line.bb), int_to_text(line.k),
                                  three(line.avg), three(line.obp), three(line.slg)};
    for (int32_t c = 0; c < 9; ++c)
        grid_cell(grid, c + 1, row, styles.value, values[c], WM_SCRIPT_RIGHT_JUSTIFY);
}

// The part after the point is a count of its own and not a decimal fraction: an ip of 6 with an
// ipf of 2 reads "6.2".
std::string innings_text(const PITCHING_STATS& line)
{
    return std::string(int_to_text(line.ip)) + "." + int_to_text(line.ipf);
}

void pitching_row(WM_GRID* grid, int32_t row, const std::string& name, const PITCHING_STATS& line,
                  const ROW_STYLES& styles = TABLE_ROW)
{
    grid_cell(grid, 0, row, styles.label, name);
    // Same rule as in batting_row: the order is that of the heads in create_pitcher_card, W, L, S,
    // IP, H, HR, BB, K, ERA. The hits and home runs are those allowed, ha and hra.
    const std::string values[] = {int_to_text(line.w),  int_to_text(line.l),   int_to_text(line.s),
                                  innings_text(line),   int_to_text(line.ha),  int_to_text(line.hra),
                                  int_to_text(line.bb), int_to_text(line.k),   decimal_to_text(2, line.era)};
    for (int32_t c = 0; c < 9; ++c)
        grid_cell(grid, c + 1, row, styles.value, values[c], WM_SCRIPT_RIGHT_JUSTIFY);
}

void spacer_row(WM_GRID* grid, int32_t row, int16_t next_height)
{
    // Columns and row height set on the grid hold for the rows added afterwards, not for those
    // already there. The height is given back at the end, but the grid stays at one column: the
    // caller must set its columns again before the next row.
    grid->set_columns(1, nullptr);
    grid->set_row_height(4);
    grid->add_text_cell(0, row, skin_style("BLANK"), " ");
    grid->set_row_height(next_height);
}

// Without a world the month is 1, which game_card_fifth_row turns into the January row.
int32_t world_month(const GAME& game)
{
    const DATABASE* database = game.database ? game.database : current_database;
    return database && database->world ? database->world->current_date.month : 1;
}

// The label of the card's season row by the league's phase; the line is the
// one fill_phase_batting or fill_phase_pitching leaves.
const char* phase_label(const LEAGUE* league)
{
    // The test has to run exactly as in the two fill functions. If one of them learned a new phase
    // and this did not, the row would carry the wrong name over the right figures.
    const int32_t state = league ? int32_t(league->league_state) : int32_t(LEAGUE_STATE_REGULAR_SEASON);
    return state == LEAGUE_STATE_PLAYOFFS ? "Playoffs" : state == LEAGUE_STATE_SPRING_TRAINING ? "Spring" : "Season";
}

void fill_phase_pitching(PLAYER& player, const LEAGUE* league)
{
    // The twin of fill_phase_batting, with the result in player.pitching_totals. The next pitching
    // calculation for the same player overwrites it.
    const int32_t id = league ? league->league_id : 0;
    const int32_t state = league ? int32_t(league->league_state) : int32_t(LEAGUE_STATE_REGULAR_SEASON);
    if (state == LEAGUE_STATE_PLAYOFFS)
        player.calc_pitching_stats_by_period(SPLIT_PLAYOFFS, id, 0, 0, 0);
    else if (state == LEAGUE_STATE_SPRING_TRAINING)
        player.calc_pitching_stats_by_period(SPLIT_SPRING_TRAINING, id, 0, 0, 0);
    else
        player.calc_pitching_stats(id, 0, 0, SPLIT_REGULAR_SEASON, -1);
}

// The band colours are those of the light tables: on the dark card each
// rating sits on a light chip of its own so that it reads, as on the
// field's player boxes.
constexpr uint32_t RATING_CHIP_COLOUR = 0xFFE8EEF6u;

// The rating picks both the text and the style set of the cell, so the colour band follows the
// value without a choice at the call.
void rating_cell(WM_GRID* grid, int32_t column, int32_t row, int32_t rating, uint32_t flags)
{
    auto* made = static_cast<WM_SCRIPT*>(grid->add_text_cell(column, row, get_rating_style_set(rating), rating_text(rating)));
    if (made) {
        made->label_flags = flags;
        made->background_colour = RATING_CHIP_COLOUR;
    }
}

// The card's photograph, 80 x 120; a player without a picture leaves it
// empty.
void card_photo(WM_SCREEN_OBJECT* panel, PLAYER& player, const GAME& game, GAME_PHOTOS& photos)
{
    auto* photo = make_widget<WM_IMAGE>(panel, WM_IMAGE_LAYOUT{.rect = {8, 21, 80, 120}});
    if (!photo)
        return;
    const DATABASE* database = game.database ? game.database : current_database;
    // The away picture is asked for only if the database has away uniforms switched on and the
    // player belongs to teams[0], the visitors. In every other case the home picture is taken.
    const bool away = database && database->away_uniforms_enabled && game.teams[0] && player.team_id == game.teams[0]->team_id;
    photos.get(player, away, 80, 120, &photo->picture);
}

// The row height comes from the rectangle, so the number of rows must be the one the caller fills
// and may not be 0. A rectangle 40 high with 3 rows gives (40 - 4) / 3 = 12. Ratings, figures and
// labels on a card share this, with the height never below 1.
WM_GRID* card_grid(WM_SCREEN_OBJECT* panel, WM_RECT rect, int32_t columns, const int16_t* weights, int32_t rows)
{
    auto* grid = make_widget<WM_GRID>(panel, WM_GRID_LAYOUT{.rect = rect,
                                                          .style = "GRID_BLANK",
                                                          .columns = columns,
                                                          .column_weights = weights,
                                                          .row_height = int16_t(std::max(1, (rect.height() - 4) / rows))});
    // A card's row is one line of text high: with the grid's gaps above
    // and below a cell, the tall and the hanging letters ("Today",
    // "Ratings") were cut. The cells take the whole row.
    if (grid)
        grid->style.cell_top_gap = grid->style.cell_bottom_gap = 0;
    return grid;
}

enum GAME_BENCH_GROUP { GAME_BENCH_PINCH_HITTERS, GAME_BENCH_RELIEVERS, GAME_BENCH_RESTED_RELIEVERS };

// The club's game-roster players still free to come in, in roster order: the
// position players, or the pitchers outside the rotation (rested ones with
// the rest check). Whoever has been in this game is not.
template <class VISIT>
void for_each_bench_player(const GAME& game, int32_t side, GAME_BENCH_GROUP group, VISIT&& visit)
{
    // A side other than 0 or 1 has no team, and the visitor is then never called, so the counts of
    // game_bench_counts stay as they started.
    const TEAM* team = side == 0 || side == 1 ? game.teams[side] : nullptr;
    if (!team)
        return;
    for (int32_t i = 0; i < team->game_roster_list.count; ++i) {
        auto* player = static_cast<PLAYER*>(team->game_roster_list.get(i));
        // A game position other than 0 marks a player who is in the game or has been. The pitcher
        // on the mound is ruled out by his pointer as well, so he does not depend on that field.
        if (!player || player->game_block.game_position != 0 || player == game.pitcher)
            continue;
        const bool pitcher = player->position == 1;
        // Read as two cases: for pinch hitters pitchers are passed over; for both groups of
        // relievers everyone who is not a pitcher is passed over, and so is a pitcher with role 1,
        // the rotation.
        if (group == GAME_BENCH_PINCH_HITTERS ? pitcher : !pitcher || team->get_pitching_role(player->id) == 1)
            continue;
        // The argument switches the rest check on, and only the rested group asks for it. The
        // other two groups count a player who is free but has not rested.
        if (player->is_available(group == GAME_BENCH_RESTED_RELIEVERS))
            visit(*player);
    }
}

// The card's narrow columns cut labels such as "Stamina:" and "Season" by
// their weights alone; the columns with room to spare give.
void fit_card_grid(WM_GRID* grid)
{
    if (grid)
        wm_fit_columns(*grid);
}

constexpr uint32_t LEFT = WM_SCRIPT_LEFT_JUSTIFY;
constexpr uint32_t RIGHT = WM_SCRIPT_RIGHT_JUSTIFY;
constexpr uint32_t CENTRE = 0;

}  // namespace

void GAME_PAGE::create_pitcher_card(WM_SCREEN_OBJECT* panel, int32_t step)
{
    // The card runs one calculation after another on the pitcher himself. Each overwrites
    // pitching_totals, so a row must be written right after its calculation. When the expanded
    // card is done, pitching_totals and batting_totals hold the last lines made here, and other
    // code has to calculate its own again.
    if (!game || !game->pitcher || !panel)
        return;
    GAME& g = *game;
    PLAYER& pitcher = *g.pitcher;
    const int16_t width = panel->width;
    make_widget<WM_BUTTON>(panel, WM_BUTTON_LAYOUT{.rect = WM_RECT::from_corners(5, 1, width - 20, 20),
                                                 .style = "WIDGET_TITLE",
                                                 .caption = game_pitcher_card_title(pitcher).c_str(),
                                                 .code = GAME_CODE_OPEN_PLAYER,
                                                 .value = pitcher.id});
    card_photo(panel, pitcher, g, photos);
    const LEAGUE* league = game_league(g);
    const int32_t league_id = league ? league->league_id : 0;
    const int16_t type = game_type_of(g);
    // The line of the season's phase and today's, as the matchup card
    // shows them.
    const BASIC_PITCHING_STATS* today_line = pitcher.game_block.game_pitching_line;
    static const int16_t stat_weights[8] = {7, 6, 6, 4, 4, 4, 4, 5};
    if (WM_GRID* stats = card_grid(panel, WM_RECT::from_corners(102, 25, width - 11, 65), 8, stat_weights, 3)) {
        const char* heads[] = {"Stats", "W-L", "IP", "H", "ER", "BB", "K", "ERA"};
        for (int32_t c = 0; c < 8; ++c)
            grid_cell(stats, c, 0, "STAT_LABEL", heads[c], c ? RIGHT : LEFT);
        // The top grid goes by the league's phase, and phase_label names the row by the same
        // state. line refers to the totals this call fills.
        fill_phase_pitching(pitcher, league);
        const PITCHING_STATS& line = pitcher.pitching_totals;
        const std::string season[] = {phase_label(league), std::string(int_to_text(line.w)) + "-" + int_to_text(line.l),
                                      innings_text(line), int_to_text(line.ha), int_to_text(line.er), int_to_text(line.bb),
                                      int_to_text(line.k), decimal_to_text(2, line.era)};
        for (int32_t c = 0; c < 8; ++c)
            grid_cell(stats, c, 1, c ? "VERDANA_WHITE_BOLD_SMALL" : "STAT_LABEL", season[c], c ? RIGHT : LEFT);
        // Without a line for this game the third row stays empty, while the grid keeps room for
        // it. The record and the earned run average are left blank because the row carries just
        // the counts of one game.
        if (today_line) {
            const std::string today[] = {"Today", "", std::string(int_to_text(today_line->ip)) + "." + int_to_text(today_line->ipf),
                                         int_to_text(today_line->ha), int_to_text(today_line->er), int_to_text(today_line->bb),
                                         int_to_text(today_line->k), ""};
            for (int32_t c = 0; c < 8; ++c)
                grid_cell(stats, c, 2, c ? "VERDANA_WHITE_BOLD_SMALL" : "STAT_LABEL", today[c], c ? RIGHT : LEFT);
        }
        fit_card_grid(stats);
    }
    // His ratings overall and against the batter's side of the plate.
    const bool batter_left = g.batter_bats_left != 0;
    static const int16_t rating_weights[5] = {2, 1, 1, 1, 2};
    if (WM_GRID* ratings = card_grid(panel, WM_RECT::from_corners(102, 69, width - 11, 109), 5, rating_weights, 3)) {
        const char* heads[] = {"Ratings", "STU", "MOV", "CON", "VELO"};
        const uint32_t flags[] = {LEFT, CENTRE, CENTRE, CENTRE, RIGHT};
        for (int32_t c = 0; c < 5; ++c)
            grid_cell(ratings, c, 0, "STAT_LABEL", heads[c], flags[c]);
        // The split follows the side the batter stands on now, taken from the game. The row label
        // below uses the same flag, so that name and ratings cannot part.
        const PITCHING_RATINGS& hand = batter_left ? pitcher.pitching_ratings_vsl : pitcher.pitching_ratings_vsr;
        const PITCHING_RATINGS* rows[] = {&pitcher.pitching_ratings_overall, &hand};
        for (int32_t r = 0; r < 2; ++r) {
            grid_cell(ratings, 0, r + 1, "STAT_LABEL", r == 0 ? "Overall" : batter_left ? "Vs LHB" : "Vs RHB");
            rating_cell(ratings, 1, r + 1, rows[r]->stuff, CENTRE);
            rating_cell(ratings, 2, r + 1, rows[r]->movement, CENTRE);
            rating_cell(ratings, 3, r + 1, rows[r]->control, CENTRE);
            // The velocity comes from the ratings that have no split, so it stands in the overall
            // row and its place in the second stays empty.
            grid_cell(ratings, 4, r + 1, "VERDANA_WHITE_BOLD_SMALL", r == 0 ? velocity_text(pitcher.pitching_ratings_misc.velocity) : "",
                      RIGHT);
        }
        fit_card_grid(ratings);
    }
    if (WM_GRID* stamina = card_grid(panel, WM_RECT::from_corners(102, 109, width - 11, 139), 6, nullptr, 2)) {
        grid_cell(stamina, 0, 0, "STAT_LABEL", "Stamina:");
        rating_cell(stamina, 1, 0, pitcher.pitching_ratings_misc.stamina, CENTRE);
        grid_cell(stamina, 2, 0, "STAT_LABEL", "Hold:");
        rating_cell(stamina, 3, 0, pitcher.pitching_ratings_misc.hold, CENTRE);
        grid_cell(stamina, 4, 0, "STAT_LABEL", "Ground%:");
        grid_cell(stamina, 5, 0, "VERDANA_WHITE_BOLD_SMALL", int_to_text(pitcher.pitching_ratings_misc.ground_fly));
        // Fitted while the grid still has its six columns; the status row after it has two.
        // Fitting first keeps the long status text out of the widths for the stamina, hold and
        // ground ball figures.
        fit_card_grid(stamina);
        stamina->set_columns(2, nullptr);
        grid_cell(stamina, 0, 1, "STAT_LABEL", "Status:");
        grid_cell(stamina, 1, 1, "VERDANA_WHITE",
                  game_pitcher_status_text(pitcher.game_block.game_stamina, pitcher.game_block.game_pitch_count));
    }
    // Step 0 ends with the small card. The table begins at 150, below everything above, and needs
    // the height that the larger step gives the box.
    if (step < 1)
        return;
    static const int16_t weights[10] = {6, 2, 2, 2, 3, 2, 2, 2, 2, 3};
    WM_GRID* table = make_widget<WM_GRID>(panel, WM_GRID_LAYOUT{.rect = WM_RECT::from_corners(8, 150, width - 11, panel->height - 4),
                                                              .style = "STAT_GRID",
                                                              .columns = 10,
                                                              .column_weights = weights,
                                                              .row_height = 12});
    if (!table)
        return;
    const char* heads[] = {"Stats", "W", "L", "S", "IP", "H", "HR", "BB", "K", "ERA"};
    for (int32_t c = 0; c < 10; ++c)
        grid_cell(table, c, 0, "STAT_HEADER", heads[c], c ? WM_SCRIPT_RIGHT_JUSTIFY : WM_SCRIPT_LEFT_JUSTIFY);
    const int32_t year = league ? league->season_year : 0;
    pitcher.calc_pitching_stats_for_year(year - 1, league_id, 0, -1, 0);
    pitching_row(table, 1, "Last Yr.", pitcher.pitching_totals);
    pitcher.calc_career_pitching_stats(league_id, SPLIT_REGULAR_SEASON, 0, 0);
    pitching_row(table, 2, "Career", pitcher.pitching_totals);
    // Here the game's own type decides, unlike in the top grid. The code is meaningful in the
    // period case alone; otherwise the season is calculated with its split written out.
    const GAME_CARD_ROW period = game_card_period_row(type);
    if (period.kind == GAME_CARD_BY_PERIOD)
        pitcher.calc_pitching_stats_by_period(period.code, league_id, 0, 0, 0);
    else
        pitcher.calc_pitching_stats(league_id, 0, 0, SPLIT_REGULAR_SEASON, -1);
    pitching_row(table, 3, period.label, pitcher.pitching_totals);
    // He pitches for the fielding club, so side 1 in the field means that he is at home. The
    // batter's card uses the same flag the other way round.
    const bool home_fielding = g.fielding_side == 1;
    pitcher.calc_pitching_stats_by_period(home_fielding ? PERIOD_HOME : PERIOD_AWAY, league_id, 0, 0, 0);
    pitching_row(table, 4, home_fielding ? "Home" : "Away", pitcher.pitching_totals);
    const GAME_CARD_ROW fifth = game_card_fifth_row(league && league->historical_league, league ? league->historical_year : 0,
                                                    type, world_month(g));
    if (fifth.kind == GAME_CARD_REAL)
        pitcher.calc_real_pitching_stats_for_year(league_id, year);
    else if (fifth.kind == GAME_CARD_BY_PERIOD)
        pitcher.calc_pitching_stats_by_period(fifth.code, league_id, 0, 0, 0);
    else
        pitcher.calc_pitching_stats(league_id, 0, 0, SPLIT_REGULAR_SEASON, -1);
    pitching_row(table, 5, fifth.label, pitcher.pitching_totals);
    // A separate line, so that pitching_totals is not involved. Adding the game line also works
    // out the rates, which the bare game line shown in the top grid does not offer. If he has no
    // line yet, a fresh one is printed.
    PITCHING_STATS today;
    if (pitcher.game_block.game_pitching_line)
        today.add_game_stats(*pitcher.game_block.game_pitching_line);
    pitching_row(table, 6, "Today", today);
    spacer_row(table, 7, gs_grid_small_row_height);
    static const int16_t opponent_weights[10] = {4, 1, 1, 1, 1, 1, 1, 2, 2, 2};
    // Needed after spacer_row, which leaves one column. The weights differ from those of the upper
    // half because the label is longer and the last three columns hold averages.
    table->set_columns(10, opponent_weights);
    const char* opponent_heads[] = {"Opp. Batting", "AB", "R", "H", "HR", "BB", "K", "AVG", "OBP", "SLG"};
    for (int32_t c = 0; c < 10; ++c)
        grid_cell(table, c, 8, "STAT_HEADER", opponent_heads[c], c ? WM_SCRIPT_RIGHT_JUSTIFY : WM_SCRIPT_LEFT_JUSTIFY);
    // Against the batter's side in this plate appearance, from the
    // opponents' fields of his pitching lines.
    const bool left = g.batter_bats_left != 0;
    // Reads whatever pitching_totals holds at the moment of the call, so each call has to follow
    // its own calculation directly. line.avg, obp and slg are what batters did against him.
    const auto opponents_row = [&](int32_t row, const char* name) {
        const PITCHING_STATS& line = pitcher.pitching_totals;
        grid_cell(table, 0, row, "STAT_HEADER", name);
        const std::string values[] = {int_to_text(line.ab),  int_to_text(line.r),  int_to_text(line.ha),
                                      int_to_text(line.hra), int_to_text(line.bb), int_to_text(line.k),
                                      three(line.avg),       three(line.obp),      three(line.slg)};
        for (int32_t c = 0; c < 9; ++c)
            grid_cell(table, c + 1, row, "STAT_LINE", values[c], WM_SCRIPT_RIGHT_JUSTIFY);
    };
    // Split 2 is for batters on the left side and 3 for those on the right; the batter's card uses
    // the same pair for the pitcher's hand. The label in the next line must follow the same flag.
    pitcher.calc_career_pitching_stats(league_id, left ? 2 : 3, 0, 0);
    opponents_row(9, left ? "Career vsL" : "Career vsR");
    pitcher.calc_pitching_stats(league_id, 0, 0, left ? 2 : 3, -1);
    opponents_row(10, left ? "Season vsL" : "Season vsR");
    // The situation rows read the plate appearances batters had against
    // him, summed into his batting line.
    const DATABASE* database = g.database ? g.database : current_database;
    // Holds pointers to the batters' own records and not copies. They are used within this call
    // only, before anything can change the lists they come from.
    PTRARRAY faced(64);
    // Goes through all players of the database and all their plate appearances, which makes it by
    // far the longest part of the card; the small card returns before it. Retired and deleted
    // batters are passed over, so what they did against him is missing from the three rows below.
    for (int32_t i = 0; database && i < database->players.count; ++i) {
        const auto* batter = static_cast<const PLAYER*>(database->players.get(i));
        if (!batter || batter->retired || batter->deleted)
            continue;
        for (int32_t k = 0; k < batter->plate_appearances.count; ++k) {
            auto* record = static_cast<SHORT_BATTING_STATS*>(batter->plate_appearances.get(k));
            if (record && record->opponent_player_id == pitcher.id)
                faced.add(record);
        }
    }
    // All three functions give rows by period, so the kind is not looked at and the code is passed
    // straight on. The false asks for the count in the pitcher's words: at 0-1 his row reads
    // "Ahead in Count".
    const GAME_CARD_ROW situations[] = {
        game_card_bases_row(g.runner[0] != nullptr, g.runner[1] != nullptr, g.runner[2] != nullptr),
        game_card_inning_row(g.scheduled_game ? g.scheduled_game->innings : 1),
        game_card_count_row(g.balls, g.strikes, false),
    };
    int32_t row = 11;
    for (const GAME_CARD_ROW& situation : situations) {
        // The opponents' appearances are summed into his batting_totals, which afterwards do not
        // describe his own hitting. The records were gathered once above; each pass picks out
        // those for its situation by the code.
        pitcher.calc_batting_stats_for_plate_appearances(faced, situation.code, league_id, 0, 0, 0);
        const BATTING_STATS& line = pitcher.batting_totals;
        grid_cell(table, 0, row, "STAT_HEADER", situation.label);
        const std::string values[] = {int_to_text(line.ab), int_to_text(line.r),  int_to_text(line.h),
                                      int_to_text(line.hr), int_to_text(line.bb), int_to_text(line.k),
                                      three(line.avg),      three(line.obp),      three(line.slg)};
        for (int32_t c = 0; c < 9; ++c)
            grid_cell(table, c + 1, row, "STAT_LINE", values[c], WM_SCRIPT_RIGHT_JUSTIFY);
        ++row;
    }
    // Comes after the last row so that both column layouts of the table, the one above and the one
    // below the spacer, have their texts in.
    fit_card_grid(table);
}

void GAME_PAGE::create_batter_card(WM_SCREEN_OBJECT* panel, int32_t step)
{
    // Works as the pitcher's card does: each calculation overwrites the batter's batting_totals,
    // and its row is written before the next one runs. A missing pitcher is allowed here and
    // checked where he is needed.
    if (!game || !game->batter || !panel)
        return;
    GAME& g = *game;
    PLAYER& batter = *g.batter;
    const int16_t width = panel->width;
    make_widget<WM_BUTTON>(panel, WM_BUTTON_LAYOUT{.rect = WM_RECT::from_corners(5, 1, width - 20, 20),
                                                 .style = "WIDGET_TITLE",
                                                 .caption = game_batter_card_title(batter, g.batter_bats_left != 0).c_str(),
                                                 .code = GAME_CODE_OPEN_PLAYER,
                                                 .value = batter.id});
    card_photo(panel, batter, g, photos);
    const LEAGUE* league = game_league(g);
    const int32_t league_id = league ? league->league_id : 0;
    const int16_t type = game_type_of(g);
    const BASIC_BATTING_STATS* today_line = batter.game_block.game_batting_line;
    static const int16_t stat_weights[8] = {6, 3, 3, 3, 4, 4, 4, 4};
    if (WM_GRID* stats = card_grid(panel, WM_RECT::from_corners(102, 25, width - 11, 65), 8, stat_weights, 3)) {
        const char* top_heads[] = {"Stats", "AB", "H", "HR", "RBI", "AVG", "OBP", "OPS"};
        for (int32_t c = 0; c < 8; ++c)
            grid_cell(stats, c, 0, "STAT_LABEL", top_heads[c], c ? RIGHT : LEFT);
        fill_phase_batting(batter, league);
        const BATTING_STATS& line = batter.batting_totals;
        const std::string season[] = {phase_label(league), int_to_text(line.ab), int_to_text(line.h), int_to_text(line.hr),
                                      int_to_text(line.rbi), three(line.avg), three(line.obp), three(line.ops)};
        for (int32_t c = 0; c < 8; ++c)
            grid_cell(stats, c, 1, c ? "VERDANA_WHITE_BOLD_SMALL" : "STAT_LABEL", season[c], c ? RIGHT : LEFT);
        // The averages stay blank: the game's basic line supplies the counts, and the row has no
        // rates to show. Without a line yet, the row is left empty.
        if (today_line) {
            const std::string today[] = {"Today", int_to_text(today_line->ab), int_to_text(today_line->h),
                                         int_to_text(today_line->hr), int_to_text(today_line->rbi), "", "", ""};
            for (int32_t c = 0; c < 8; ++c)
                grid_cell(stats, c, 2, c ? "VERDANA_WHITE_BOLD_SMALL" : "STAT_LABEL", today[c], c ? RIGHT : LEFT);
        }
        fit_card_grid(stats);
    }
    // His ratings overall and against the pitcher's hand.
    const bool pitcher_left = g.pitcher && g.pitcher->throws == 2;
    static const int16_t rating_weights[6] = {2, 1, 1, 1, 1, 1};
    if (WM_GRID* ratings = card_grid(panel, WM_RECT::from_corners(102, 69, width - 11, 109), 6, rating_weights, 3)) {
        const char* rating_heads[] = {"Ratings", "CON", "POW", "EYE", "SPE", "STE"};
        for (int32_t c = 0; c < 6; ++c)
            grid_cell(ratings, c, 0, "STAT_LABEL", rating_heads[c], c ? CENTRE : LEFT);
        // The split goes by the hand the pitcher throws with. With no pitcher pitcher_left is
        // false, so the row shows the ratings against right-handers under "Vs RHP".
        const BATTING_RATINGS& hand = pitcher_left ? batter.batting_ratings_vsl : batter.batting_ratings_vsr;
        const BATTING_RATINGS* rows[] = {&batter.batting_ratings_overall, &hand};
        for (int32_t r = 0; r < 2; ++r) {
            grid_cell(ratings, 0, r + 1, "STAT_LABEL", r == 0 ? "Overall" : pitcher_left ? "Vs LHP" : "Vs RHP");
            rating_cell(ratings, 1, r + 1, rows[r]->contact, CENTRE);
            rating_cell(ratings, 2, r + 1, rows[r]->power, CENTRE);
            rating_cell(ratings, 3, r + 1, rows[r]->eye, CENTRE);
            // Speed and stealing have no split by hand, so they are written in the overall row
            // alone.
            if (r == 0) {
                rating_cell(ratings, 4, 1, batter.running_ratings.speed, CENTRE);
                rating_cell(ratings, 5, 1, batter.running_ratings.stealing, CENTRE);
            }
        }
        fit_card_grid(ratings);
    }
    static const int16_t bunt_weights[4] = {4, 1, 4, 1};
    if (WM_GRID* bunting = card_grid(panel, WM_RECT::from_corners(102, 115, width - 11, 147), 4, bunt_weights, 2)) {
        grid_cell(bunting, 0, 0, "STAT_LABEL", "Bunt for Hit:");
        rating_cell(bunting, 1, 0, batter.batting_ratings_misc.bunt_for_hit, CENTRE);
        grid_cell(bunting, 2, 0, "STAT_LABEL", "Sacrifice Bunt:");
        rating_cell(bunting, 3, 0, batter.batting_ratings_misc.bunt, CENTRE);
        fit_card_grid(bunting);
        // As on the pitcher's card, the fit is done with the four columns of the first row before
        // the second row changes to two.
        bunting->set_columns(2, nullptr);
        grid_cell(bunting, 0, 1, "STAT_LABEL", "Hitter Type:");
        grid_cell(bunting, 1, 1, "VERDANA_WHITE_BOLD_SMALL", hitter_type_text(batter.batting_ratings_misc.hitter_type));
    }
    const char* heads[] = {"Stats", "AB", "H", "HR", "RBI", "BB", "K", "AVG", "OBP", "SLG"};
    // The small card ends here; the table with its fourteen rows belongs to step 1 and above.
    if (step < 1)
        return;
    static const int16_t weights[10] = {3, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    WM_GRID* table = make_widget<WM_GRID>(panel, WM_GRID_LAYOUT{.rect = WM_RECT::from_corners(8, 150, width - 11, panel->height - 4),
                                                              .style = "STAT_GRID",
                                                              .columns = 10,
                                                              .column_weights = weights,
                                                              .row_height = 12});
    if (!table)
        return;
    for (int32_t c = 0; c < 10; ++c)
        grid_cell(table, c, 0, "STAT_HEADER", heads[c], c ? WM_SCRIPT_RIGHT_JUSTIFY : WM_SCRIPT_LEFT_JUSTIFY);
    const int32_t year = league ? league->season_year : 0;
    batter.calc_batting_stats_for_year(year - 1, league_id, 0, -1, 0);
    batting_row(table, 1, "Last Yr.", batter.batting_totals);
    batter.calc_career_batting_stats(league_id, SPLIT_REGULAR_SEASON, 0, 0, 0);
    batting_row(table, 2, "Career", batter.batting_totals);
    const GAME_CARD_ROW period = game_card_period_row(type);
    if (period.kind == GAME_CARD_BY_PERIOD)
        batter.calc_batting_stats_by_period(period.code, league_id, 0, 0, 0);
    else
        batter.calc_batting_stats(league_id, 0, 0, SPLIT_REGULAR_SEASON, -1);
    batting_row(table, 3, period.label, batter.batting_totals);
    const bool home_fielding = g.fielding_side == 1;
    // The batter belongs to the club that is not in the field, so side 1 fielding makes this an
    // away game for him.
    batter.calc_batting_stats_by_period(home_fielding ? PERIOD_AWAY : PERIOD_HOME, league_id, 0, 0, 0);
    batting_row(table, 4, home_fielding ? "Away" : "Home", batter.batting_totals);
    const GAME_CARD_ROW fifth = game_card_fifth_row(league && league->historical_league, league ? league->historical_year : 0,
                                                    type, world_month(g));
    if (fifth.kind == GAME_CARD_REAL)
        batter.calc_real_batting_stats_for_year(league_id, year);
    else if (fifth.kind == GAME_CARD_BY_PERIOD)
        batter.calc_batting_stats_by_period(fifth.code, league_id, 0, 0, 0);
    else
        batter.calc_batting_stats(league_id, 0, 0, SPLIT_REGULAR_SEASON, -1);
    batting_row(table, 5, fifth.label, batter.batting_totals);
    // Summed in a line of its own, which leaves batting_totals alone and gives the row the same
    // fields as the others. Without a game line the fresh one is printed.
    BATTING_STATS today;
    if (batter.game_block.game_batting_line)
        today.add_game_stats(*batter.game_block.game_batting_line);
    batting_row(table, 6, "Today", today);
    // His record against this pitcher, the newest first.
    const PLAYER* pitcher = g.pitcher;
    BATTING_STATS versus;
    // Runs from the end of the list and stops at the first record of this pitcher, so if there are
    // several the one added last counts. Without a pitcher the loop does not run and the row
    // prints the untouched line.
    for (int32_t i = batter.batting_vs_pitchers.count - 1; pitcher && i >= 0; --i) {
        const auto* record = static_cast<const INDIVIDUAL_BATTING_STATS*>(batter.batting_vs_pitchers.get(i));
        if (record && record->opponent_id == pitcher->id) {
            versus.ab = record->ab;
            versus.h = record->h;
            versus.hr = record->hr;
            // Worked out here from the two counts: 3 hits in 8 at-bats give 0.375. With no at-bats
            // it is set to 0 to avoid the division. RBI, walks, strikeouts, OBP and SLG are not
            // taken over from the record and keep their starting values.
            versus.avg = record->ab > 0 ? double(record->h) / record->ab : 0.0;
            break;
        }
    }
    batting_row(table, 7, std::string("Vs. ") + (pitcher ? pitcher->get_last_name().c_str() : ""), versus);
    spacer_row(table, 8, 13);
    // Gives the table its ten columns back after the spacer, with the same weights as above, as
    // the rows below have the same figures.
    table->set_columns(10, weights);
    const bool lefty = pitcher && pitcher->throws == 2;
    batter.calc_career_batting_stats(league_id, lefty ? 2 : 3, 0, 0, 0);
    batting_row(table, 9, lefty ? "Career vsL" : "Career vsR", batter.batting_totals);
    batter.calc_batting_stats(league_id, 0, 0, lefty ? 2 : 3, -1);
    batting_row(table, 10, lefty ? "Season vsL" : "Season vsR", batter.batting_totals);
    // This row and the two after it come by period in every case, so the code is used without a
    // look at the kind. The batter's own calculation finds the appearances here; the pitcher's
    // card has to gather them from his opponents.
    const GAME_CARD_ROW bases = game_card_bases_row(g.runner[0] != nullptr, g.runner[1] != nullptr, g.runner[2] != nullptr);
    batter.calc_batting_stats_by_period(bases.code, league_id, 0, 0, 0);
    batting_row(table, 11, bases.label, batter.batting_totals);
    const GAME_CARD_ROW inning = game_card_inning_row(g.scheduled_game ? g.scheduled_game->innings : 1);
    batter.calc_batting_stats_by_period(inning.code, league_id, 0, 0, 0);
    batting_row(table, 12, inning.label, batter.batting_totals);
    // The true asks for the batter's words: at 0-1 the row reads "Behind in Count", with the same
    // code the pitcher's card uses.
    const GAME_CARD_ROW count = game_card_count_row(g.balls, g.strikes, true);
    batter.calc_batting_stats_by_period(count.code, league_id, 0, 0, 0);
    batting_row(table, 13, count.label, batter.batting_totals);
    fit_card_grid(table);
}

void GAME_PAGE::create_quick_box_widget(WM_SCREEN_OBJECT* panel, int32_t kind)
{
    // Each of the two kinds is tied to one club for the whole game, visitors 0 and home 1, unlike
    // the lineup boxes, which follow the half-inning.
    if (!game || !panel || (kind != GAME_BOX_QUICK_VISITOR && kind != GAME_BOX_QUICK_HOME))
        return;
    GAME& g = *game;
    const int32_t side = kind == GAME_BOX_QUICK_HOME ? 1 : 0;
    TEAM* team = g.teams[side];
    if (!team)
        return;
    label(panel, WM_RECT::from_corners(5, 1, panel->width - 20, 20), "WIDGET_TITLE", game_quick_box_title(*team),
          WM_SCRIPT_LEFT_JUSTIFY);
    static const int16_t weights[11] = {1, 6, 1, 1, 1, 1, 1, 1, 1, 2, 2};
    WM_GRID* grid = make_widget<WM_GRID>(panel, WM_GRID_LAYOUT{.rect = WM_RECT::from_corners(8, 28, panel->width - 11, panel->height - 8),
                                                             .style = "STAT_GRID",
                                                             .columns = 11,
                                                             .column_weights = weights,
                                                             .row_height = gs_grid_small_row_height});
    if (!grid)
        return;
    const char* heads[] = {"#", "Player", "AB", "R", "H", "BI", "HR", "BB", "K", "AVG", "OPS"};
    for (int32_t c = 0; c < 11; ++c)
        grid_cell(grid, c, 0, "STAT_HEADER", heads[c], c == 1 ? WM_SCRIPT_LEFT_JUSTIFY : WM_SCRIPT_RIGHT_JUSTIFY);
    const DATABASE* database = g.database ? g.database : current_database;
    const LEAGUE* league = game_league(g);
    const int32_t due = std::clamp<int32_t>(g.order_index[side], 0, 8);
    // Remembers the players found in the first pass for the second one, which writes the names. A
    // slot without a player stays null and is passed over both times, leaving its row empty.
    PLAYER* batters[9] = {};
    for (int32_t slot = 0; slot < 9; ++slot) {
        PLAYER* player = database ? database->get_player(team->game_lineup[slot].player_id) : nullptr;
        if (!player)
            continue;
        batters[slot] = player;
        const int32_t row = slot + 1;
        fill_phase_batting(*player, league);
        const BATTING_STATS& season = player->batting_totals;
        grid_cell(grid, 0, row, "STAT_LINE", int_to_text(slot + 1), WM_SCRIPT_RIGHT_JUSTIFY);
        const BASIC_BATTING_STATS* today = player->game_block.game_batting_line;
        // The order is that of the heads from "AB" to "K", with the runs batted in before the home
        // runs. A player who has no line for this game yet gets zeros, so the row is full from the
        // first pitch; the two averages beside them are those of the season.
        const int32_t counts[] = {today ? today->ab : 0, today ? today->r : 0,  today ? today->h : 0, today ? today->rbi : 0,
                                  today ? today->hr : 0, today ? today->bb : 0, today ? today->k : 0};
        for (int32_t c = 0; c < 7; ++c)
            grid_cell(grid, c + 2, row, "STAT_LINE", int_to_text(counts[c]), WM_SCRIPT_RIGHT_JUSTIFY);
        grid_cell(grid, 9, row, "STAT_LINE", three(season.avg), WM_SCRIPT_RIGHT_JUSTIFY);
        grid_cell(grid, 10, row, "STAT_LINE", three(season.ops), WM_SCRIPT_RIGHT_JUSTIFY);
    }
    // The player column's weight leaves "AB", "HR" and an OPS past 1.000
    // too little room; the names give, ending in dots. They come in after
    // the columns are fitted: a whole name asked its full width of the fit
    // and kept the figures' headers cut.
    wm_fit_columns(*grid);
    for (int32_t slot = 0; slot < 9; ++slot) {
        PLAYER* player = batters[slot];
        if (!player)
            continue;
        // Same rule as in the lineup box: the position in the game, or the one from the lineup
        // while that is 0.
        const uint8_t position = player->game_block.game_position ? player->game_block.game_position : team->game_lineup[slot].position;
        const std::string tail = std::string(", ") + game_position_abbreviation(position);
        const std::string name =
            std::string(bats_text(player->bats, false)) + " " + player->get_short_name(true).c_str() + tail;
        // A long name gives way to "..." in the narrow column; his position
        // stays readable after the dots.
        if (auto* button = make_cell_widget<WM_BUTTON>(grid, GRID_COLUMN{1}, GRID_ROW{slot + 1},
                                                       WM_BUTTON_LAYOUT{.style = slot == due ? "STAT_HEADER" : "STAT_LINE",
                                                                        .caption = name.c_str(),
                                                                        .code = GAME_CODE_OPEN_PLAYER,
                                                                        .value = player->id})) {
            button->elide = true;
            // Keeps the end of the caption when it is shortened: with the tail ", SS" the last 4
            // characters stay and the dots go before them. The field takes one byte, hence the cap
            // at 255.
            button->elide_kept_tail = uint8_t(std::min<size_t>(tail.size(), 255));
        }
    }
}

namespace {

// The clubs' names and records over their halves of the team info: a name
// too long for its half gives way to "..." and the record after it stays
// whole. Done once every row is in: only then is it known whether a
// scroll bar takes its width from the cells.
void fit_team_info_headers(WM_GRID* grid, const GAME& g)
{
    for (int32_t side = 0; side < 2; ++side) {
        // The cast gives null for a missing cell and for one that is not a text label; that side
        // is then left as it is.
        auto* cell = dynamic_cast<WM_SCRIPT*>(grid->get_cell_object(GRID_COLUMN{side}, GRID_ROW{0}));
        if (!cell)
            continue;
        // Both teams must be there. create_team_info_widget checks them before it makes the grid,
        // so a new caller has to do the same.
        const TEAM& team = *g.teams[side];
        const std::string header = game_team_info_header(team);
        // The minimum keeps the subtraction further down from going below zero, which for a size_t
        // would be a huge number. What remains is the length of the record, the part that must not
        // be cut.
        const size_t name_length = std::min(std::string(team.get_team_name(false)).size(), header.size());
        // The span the cell has once the scroll bar, if the rows call for
        // one, stands beside them (it is made when the grid is shown).
        int32_t left = 0, top = 0, right = -1, bottom = 0;
        grid->rows[0]->get_cell_span(side, grid->is_scrollable(), &left, &top, &right, &bottom);
        // A text no wider than its label takes the label's gaps; where the
        // bar leaves the cell narrower than the label, the text keeps its
        // left gap and ends at the cell's edge.
        const int32_t span = right - left + 1;
        // A label 150 wide in a span of 160 offers its 150. If a scroll bar brings the span down
        // to 140 and the left gap is 3, the text gets 137. A negative gap counts as 0, so it
        // cannot make the room larger than the span.
        const int32_t room =
            cell->width <= span ? cell->width : span - std::max<int32_t>(cell->left_gap, 0);
        // The last argument is the number of characters kept at the end, here the whole record
        // from its leading blank on. Font id 255 on the cell is passed as -1; the cell's own font
        // sizes go along, so the text is measured as it will be drawn.
        const std::string shown = wm_elided_text(header.c_str(), room, cell->font_id == 255 ? -1 : cell->font_id,
                                                 cell->font_x_size, cell->font_y_size, header.size() - name_length);
        cell->set_text(shown.c_str(), false);
    }
}

}  // namespace

void GAME_PAGE::create_team_info_widget(WM_SCREEN_OBJECT* panel, int32_t step)
{
    // Both clubs are required at once, since the two halves are filled side by side and
    // fit_team_info_headers reads both without a check of its own.
    if (!game || !panel || !game->teams[0] || !game->teams[1])
        return;
    GAME& g = *game;
    widget_title(panel, "Team Info");
    const int16_t row_height = int16_t(gs_grid_small_row_height + 1);
    WM_GRID* grid = make_widget<WM_GRID>(panel, WM_GRID_LAYOUT{.rect = WM_RECT::from_corners(8, 22, panel->width - 2, panel->height - 2),
                                                             .style = "STAT_GRID_NR",
                                                             .columns = 2,
                                                             .row_height = row_height});
    if (!grid)
        return;
    for (int32_t side = 0; side < 2; ++side)
        grid_cell(grid, side, 0, "VERDANA_YELLOW", game_team_info_header(*g.teams[side]));
    static const int16_t weights[4] = {2, 1, 2, 1};
    // The header row above has two columns; from here on each half has two of its own, a name and
    // a figure. Side 0 therefore writes to columns 0 and 1, side 1 to 2 and 3, as the 2 * side
    // below works out.
    grid->set_columns(4, weights);
    const bool expanded = step >= 1;
    int32_t row = 1;
    // The small form gives the number of bench players, the expanded one lists them by name
    // further down. The rows counted off here move the figures: they start at row 4 in the small
    // form and at row 1 in the expanded one.
    if (!expanded) {
        const char* names[] = {"Available PH", "Available Relievers", "Rested Relievers"};
        for (int32_t k = 0; k < 3; ++k, ++row)
            for (int32_t side = 0; side < 2; ++side) {
                const GAME_BENCH_COUNTS counts = game_bench_counts(g, side);
                const int32_t values[] = {counts.pinch_hitters, counts.relievers, counts.rested_relievers};
                grid_cell(grid, 2 * side, row, "STAT_HEADER", names[k]);
                grid_cell(grid, 2 * side + 1, row, "STAT_LINE", int_to_text(values[k]));
            }
    }
    struct FIGURE {
        const char* name;
        int32_t code;
        int32_t decimals;
    };
    // The code is handed to get_team_stat_value, and the decimals decide how the result is
    // written: 3 or 2 places, or with 0 a whole number with any fraction cut off.
    static const FIGURE figures[] = {{"Batting AVG", 526, 3}, {"Runs Scored", 515, 0}, {"Home Runs", 511, 0},
                                     {"Team ERA", 634, 2},    {"Bullpen ERA", 635, 2}, {"Team DEF", 718, 3}};
    for (const FIGURE& figure : figures) {
        for (int32_t side = 0; side < 2; ++side) {
            // Set to 0 anew for each club, so a figure the call leaves alone prints as zero and
            // not as the value of the club before.
            double value = 0.0;
            get_team_stat_value(g.teams[side], figure.code, &value);
            grid_cell(grid, 2 * side, row, "STAT_HEADER", figure.name);
            grid_cell(grid, 2 * side + 1, row, "STAT_LINE",
                      figure.decimals ? decimal_to_text(figure.decimals, value) : std::string(int_to_text(int32_t(value))));
        }
        ++row;
    }
    // "Available Relievers" is wider than its column's weight gives; the
    // figures' columns have room to spare.
    wm_fit_columns(*grid);
    // After the fit, so that the widths for the four columns are settled first. The grid goes back
    // to two halves for the lists, with a spacer row 4 high; its place is row 10 in the small form
    // and row 7 in the expanded one.
    grid->set_columns(2, nullptr);
    grid->set_row_height(4);
    grid->add_text_cell(0, row++, skin_style("BLANK"), " ");
    grid->set_row_height(row_height);
    if (!expanded) {
        // The small form is complete at this point, so the headers can be fitted before leaving.
        // The expanded form does the same at its end, once the lists have decided whether the grid
        // scrolls.
        fit_team_info_headers(grid, g);
        return;
    }
    // Who is left to come in, each a button that opens the player; the
    // lines are those of the league's season phase.
    const LEAGUE* league = game_league(g);
    for (int32_t side = 0; side < 2; ++side) {
        // Both halves start at the same row and then count by themselves, so a long list on one
        // side does not push the other down.
        int32_t at = row;
        // A long entry gives way to "..." in its half of the box; the
        // figure at its end stays whole after the dots.
        const auto entry = [&](PLAYER* player, const std::string& name, const std::string& figure) {
            // The lambda moves at on by one for each button it tries to make, and the heading
            // cells use the same counter. The figure is passed apart from the name because its
            // length is what the button keeps when it shortens the text.
            const std::string text = name + figure;
            if (auto* button = make_cell_widget<WM_BUTTON>(grid, GRID_COLUMN{side}, GRID_ROW{at++},
                                                           WM_BUTTON_LAYOUT{.style = "STAT_LINE",
                                                                            .caption = text.c_str(),
                                                                            .code = GAME_CODE_OPEN_PLAYER,
                                                                            .value = player->id})) {
                button->elide = true;
                button->elide_kept_tail = uint8_t(std::min<size_t>(figure.size(), 255));
            }
        };
        grid_cell(grid, side, at++, "STAT_HEADER", "Pinch Hitters:");
        for_each_bench_player(g, side, GAME_BENCH_PINCH_HITTERS, [&](PLAYER& player) {
            // The line is calculated just before entry reads the OPS from batting_totals. Inside
            // the visit this happens one player at a time, so no list of results has to be kept.
            fill_phase_batting(player, league);
            entry(&player, std::string(bats_text(player.bats, false)) + " " + player.get_last_name().c_str(),
                  std::string(", ") + position_text(player.position) + ", " + three(player.batting_totals.ops) + " OPS");
        });
        grid_cell(grid, side, at++, "STAT_HEADER", "Rested Relievers:");
        for_each_bench_player(g, side, GAME_BENCH_RESTED_RELIEVERS, [&](PLAYER& player) {
            // As with the hitters, but into pitching_totals, from which the earned run average is
            // read at once.
            fill_phase_pitching(player, league);
            entry(&player, std::string(throws_text(player.throws, false)) + "HP " + player.get_last_name().c_str(),
                  ", " + decimal_to_text(2, player.pitching_totals.era) + " ERA");
        });
    }
    // Runs after the last list entry, as the number of rows decides whether the scroll bar narrows
    // the headers.
    fit_team_info_headers(grid, g);
}

GAME_BENCH_COUNTS game_bench_counts(const GAME& game, int32_t side)
{
    // Walks the roster once per group with the same filter as the lists of the expanded box, so
    // the numbers and the names agree. The groups are not exclusive: a rested reliever can be
    // counted among the relievers as well, so the three must not be added up.
    GAME_BENCH_COUNTS counts;
    for_each_bench_player(game, side, GAME_BENCH_PINCH_HITTERS, [&](PLAYER&) { ++counts.pinch_hitters; });
    for_each_bench_player(game, side, GAME_BENCH_RELIEVERS, [&](PLAYER&) { ++counts.relievers; });
    for_each_bench_player(game, side, GAME_BENCH_RESTED_RELIEVERS, [&](PLAYER&) { ++counts.rested_relievers; });
    return counts;
}
