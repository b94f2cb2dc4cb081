/*
 * Draws the boards of a leaders page, each with a headline leader and ranked rows under him, and
 * the filter menus above them. The caller passes a list already in order, best first, since
 * nothing here sorts it; the grid gives the measures and may replace the default texts and ranking
 * values. The menus read the user's choices from local_user, and each returns the x at which the
 * next one starts. The scope has to be normalised before its menu is added, because the menu uses
 * it as an index.
 */
#include "pages/league_stats/league_leader_boards.h"

#include <algorithm>
#include <new>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/player_comparators.h"
#include "model/player/batting_stats.h"
#include "model/player/pitching_stats.h"
#include "model/staff/human_manager.h"
#include "pages/league_stats/league_stats_page.h"
#include "platform/image.h"
#include "platform/local_user.h"
#include "platform/message_boxes.h"
#include "platform/number_texts.h"
#include "platform/position_and_ordinal_texts.h"
#include "platform/ptrarray.h"
#include "ui/app/app_framework.h"
#include "ui/app/person_picture_images.h"
#include "ui/app/starting_pages.h"
#include "ui/framework/display_settings.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/widget_layouts.h"
#include "ui/skin_names.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/frames.h"
#include "ui/wm/image_widget.h"
#include "ui/wm/menu.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"

namespace {

constexpr int32_t BOARD_GAP = 4;
constexpr int32_t TITLE_HEIGHT = 20;
constexpr int32_t FACE_LEFT = 2;
constexpr int32_t FACE_TOP = 22;
constexpr int32_t FACE_WIDTH = 45;
constexpr int32_t FACE_HEIGHT = 67;
// The text block starts where the picture ends: 2 + 45 = 47.
constexpr int32_t BLOCK_LEFT = 47;
// The rule lies on the picture's last pixel row, 22 + 67 - 1 = 88, and the rows begin just under
// it.
constexpr int32_t RULE_Y = 88;
constexpr int32_t FIRST_SUMMARY_Y = 62;
constexpr int32_t SECOND_SUMMARY_Y = 74;
constexpr int32_t FIRST_ROW_Y = 90;
constexpr int32_t RANK_LEFT = 4;
constexpr int32_t NAME_LEFT = 22;
constexpr int32_t MENU_WIDTH = 300;
constexpr int32_t MENU_HEIGHT = 20;
// The menu's width plus a gap of 4.
constexpr int32_t MENU_STEP = 304;
// All the filter menus send the same event code, so the item values must not overlap: 1 to 3 and
// from 42 up are scopes, 10 and up are player kinds, 20 to 29 are positions. The player kinds have
// room for ten labels before they would run into the positions.
constexpr int32_t SCOPE_COMBINED_VALUE = 3;
constexpr int32_t SCOPE_THIRD_VALUE_BASE = 40;
constexpr int32_t PLAYERS_VALUE_BASE = 10;
constexpr int32_t POSITION_VALUE_BASE = 20;

// Gives 0 when there is no database or no active manager, which users_player takes as no team.
int32_t user_team_id()
{
    const HUMAN_MANAGER* manager = current_database ? current_database->active_human_manager : nullptr;
    return manager ? manager->team_id : 0;
}

bool users_player(const PLAYER& player, int32_t user_team)
{
    // Without the test for 0, every player without a team would be marked as the user's own
    // whenever the user has no team.
    return player.team_id != 0 && player.team_id == user_team;
}

void add_label(WM_SCREEN_OBJECT* parent, const char* style, int32_t left, int32_t top, int32_t right,
               const std::string& text, uint32_t alignment)
{
    auto* label = new (std::nothrow) WM_SCRIPT(skin_style(style), clamp16(left), clamp16(top), clamp16(right),
                                               int16_t(-1), text.c_str());
    // A label that can't be made is logged and left out; the rest of the board is still drawn.
    if (!label) {
        log_failed_widget("WM_SCRIPT", "it could not be made");
        return;
    }
    label->label_flags = alignment;
    parent->add_child(label, true);
}

// A name that opens the player's page, or his action menu on the other
// button; one longer than its room ends in dots. A centred name stands in
// the middle of left .. centre_right.
WM_BUTTON* add_name(WM_SCREEN_OBJECT* parent, const char* style, int32_t left, int32_t top, int32_t right,
                    int32_t centre_right, const PLAYER& player)
{
    const std::string name = club_leader_name(player);
    auto* button = new (std::nothrow)
        WM_BUTTON(skin_style(style), clamp16(left), clamp16(top), int16_t(-1), int16_t(-1), name.c_str(), nullptr,
                  &APP_FRAMEWORK::global_handle_callback, widget_code(LINK_PLAYER), player.id,
                  WM_BUTTON_EVENT_CLICK);
    if (!button) {
        log_failed_widget("WM_BUTTON", "it could not be made");
        return nullptr;
    }
    // The constructor set the ordinary click to the player's page; this second handler carries the
    // menu's code. Both pass the player's id rather than a pointer to him.
    button->click_handler = &APP_FRAMEWORK::global_handle_callback;
    button->click_code = LINK_PLAYER_MENU;
    button->click_argument = player.id;
    // Both ends count, hence the + 1, and the floor of 1 keeps the width positive when a wide
    // value leaves no space.
    const int32_t room = std::max(right - left + 1, 1);
    if (button->width > room) {
        button->resize(clamp16(room), button->height, false);
        button->elide = true;
    } else if (centre_right > left) {
        // With left 47, centre_right 122 and a button 60 wide, 16 pixels are spare and the button
        // moves to 55. List rows pass 0 as centre_right, which is not beyond their left edge, so
        // they stay where they were made.
        const int32_t spare = centre_right - left + 1 - button->width;
        button->move_to(clamp16(left + std::max(spare, 0) / 2), clamp16(top));
    }
    parent->add_child(button, true);
    return button;
}

// The leader's picture at its own size, or the skin's default face.
void add_face(WM_SCREEN_OBJECT* box, PLAYER& leader, IMAGE* picture)
{
    auto* face = make_widget<WM_IMAGE>(box, WM_IMAGE_LAYOUT{.rect = {FACE_LEFT, FACE_TOP, FACE_WIDTH, FACE_HEIGHT}});
    if (!face)
        return;
    // A failed load and a picture without pixels are treated alike. If the skin has no default
    // face either, the widget stays empty.
    if (!load_person_picture(&leader, picture, false, false) || !picture->has_pixels()) {
        if (const IMAGE* fallback = get_skin_image(IMAGE_DEFAULT_PLAYER_PHOTO, nullptr))
            picture->copy_image(fallback);
    }
    if (!picture->has_pixels())
        return;
    // The scaling is done on the widget's own copy, so the caller's image keeps its size and may
    // go away once the board is built.
    face->picture.copy_image(picture);
    face->picture.scale_to(FACE_WIDTH, FACE_HEIGHT);
}

std::string board_text(const LEADER_GRID& grid, const PLAYER& player, const LEADER_BOARD& board, bool headline)
{
    // A grid's own text function replaces the default entirely, so it must add any suffix to the
    // headline itself. The default puts the suffix on the headline only, not on the rows.
    if (grid.text)
        return grid.text(player, board, headline, grid.context);
    const std::string value = club_leader_value_text(player, board);
    return headline ? value + board.suffix : value;
}

double rank_value(const LEADER_GRID& grid, const PLAYER& player, const LEADER_BOARD& board)
{
    return grid.rank_value ? grid.rank_value(player, board) : club_leader_rank_value(player, board);
}

WM_MENU* add_filter_menu(LEAGUE_STATS_PAGE& page, int32_t x, const std::string& caption)
{
    auto* menu = make_widget<WM_MENU>(nullptr, WM_MENU_LAYOUT{.rect = {x, 0, MENU_WIDTH, MENU_HEIGHT},
                                                              .caption = caption.c_str()});
    // A missing menu ends the program, unlike a missing label, so the callers use the result
    // without testing it.
    if (!menu)
        fatal_error_exit("PLAYER_PAGE:: undable to create view menu");
    page.panel_frame->add_child(menu, true);
    return menu;
}

void add_item(WM_MENU* menu, const char* text, int32_t value, bool separator_before)
{
    menu->popup->add_item(&page_event_callback, widget_code(STATS_CODE_VIEW_MENU), value, separator_before, text);
}

}  // namespace

int32_t six_board_width(int32_t content_width)
{
    // The 20 is the five gaps of BOARD_GAP between six boards and has to change with it. The pixel
    // taken off keeps rounding up from overrunning: a width of 1000 gives 163 - 1 = 162, and 6 *
    // 162 + 20 = 992.
    return round_to_int((content_width - 20) / 6.0) - 1;
}

int32_t leader_board_rows(int32_t board_height, int32_t line_height)
{
    // The count includes the leader, whom build_leader_board draws as the headline and not as a
    // row.
    return club_leader_rows(board_height, line_height);
}

void build_leader_board(PANEL_FRAME* frame, const LEADER_GRID& grid, int32_t index, const LEADER_BOARD& board,
                        PTRARRAY* list)
{
    // Zero columns would divide by zero in the placing below.
    if (!frame || !list || grid.columns <= 0)
        return;
    const int32_t w = grid.width;
    // Boards fill the grid row by row: with 6 columns and a width of 162, index 7 falls in column
    // 1 of the second row, at x = 166.
    const int32_t x = (index % grid.columns) * (w + BOARD_GAP);
    const int32_t y = grid.top + (index / grid.columns) * (grid.height + BOARD_GAP);
    auto* box = make_widget<WM_SCRIPT>(
        frame, WM_LABEL_LAYOUT{.rect = WM_RECT::from_corners(x, y, x + w - 1, y + grid.height - 1),
                               .style = STYLE_BOX_STATS_ALT,
                               .text = ""});
    if (!box)
        return;
    if (auto* title = make_widget<WM_SCRIPT>(box, WM_LABEL_LAYOUT{.rect = {4, 0, 0, TITLE_HEIGHT},
                                                                  .style = STYLE_BOX_STATS_ALT_TITLE,
                                                                  .text = board.title})) {
        title->label_flags = WM_SCRIPT_LEFT_JUSTIFY;
        // A title wider than a narrow board ends in dots inside it.
        if (title->width > w - 4 && w > 8) {
            title->resize(clamp16(w - 4), title->height, false);
            title->elide = true;
        }
    }
    // An empty list leaves a box with only its title.
    const int32_t rows = std::min(leader_board_rows(grid.height, gs_grid_small_row_height), list->count);
    if (rows < 1)
        return;
    // Values are gathered for all rows before the ranks are worked out, and the ranks before
    // anything is drawn. A null entry keeps the value 0.0 and its place, so its line stays blank
    // and the rows below do not move up.
    std::vector<double> values(size_t(rows), 0.0);
    for (int32_t k = 0; k < rows; ++k)
        if (const auto* player = static_cast<const PLAYER*>(list->get(k)))
            values[size_t(k)] = rank_value(grid, *player, board);
    std::vector<int32_t> ranks(size_t(rows), 0);
    club_leader_ranks(values.data(), rows, stat_code_lowest_first(board.code), ranks.data());
    const int32_t user_team = user_team_id();
    IMAGE picture;
    for (int32_t k = 0; k < rows; ++k) {
        auto* player = static_cast<PLAYER*>(list->get(k));
        if (!player)
            continue;
        // Only entry 0 becomes the headline; if it is null, the second player is not moved up into
        // its place.
        if (k == 0) {
            add_face(box, *player, &picture);
            if (WM_SCRIPT* rule = create_black_background(int16_t(FACE_LEFT), int16_t(RULE_Y),
                                                          clamp16(std::max(w - 2 - FACE_LEFT, 1)), int16_t(1)))
                box->add_child(rule, true);
            add_label(box, STYLE_VERDANA_BLACK_BIG, BLOCK_LEFT, grid.headline_y, w + 2,
                      board_text(grid, *player, board, true), 0);
            const char* style = users_player(*player, user_team) ? STYLE_VERDANA_RED_BOLD_SMALL_BUTTON
                                                                  : STYLE_VERDANA_BLUE_BOLD_SMALL_BUTTON;
            // The name is centred over the same span as the labels around it, up to w + 2, but is
            // cut with dots if it would pass w - 2.
            if (WM_BUTTON* name = add_name(box, style, BLOCK_LEFT, grid.name_y, w - 2, w + 2, *player))
                name->set_style_flags(0);
            if (grid.summary) {
                add_label(box, STYLE_VERDANA_BLACK_SMALL, BLOCK_LEFT, FIRST_SUMMARY_Y, w + 2, grid.summary(*player, 1),
                          0);
                add_label(box, STYLE_VERDANA_BLACK_SMALL, BLOCK_LEFT, SECOND_SUMMARY_Y, w + 2,
                          grid.summary(*player, 2), 0);
            }
            continue;
        }
        // The first row under the headline is k = 1, hence the - 1: with rows 14 high, k = 3
        // stands at 90 + 28 = 118.
        const int32_t row_y = FIRST_ROW_Y + (k - 1) * gs_grid_small_row_height;
        add_label(box, STYLE_VERDANA_BLACK_SMALL, RANK_LEFT, row_y, -1, std::to_string(ranks[size_t(k)]) + ".",
                  WM_SCRIPT_LEFT_JUSTIFY);
        const char* style =
            users_player(*player, user_team) ? STYLE_VERDANA_RED_SMALL_BUTTON : STYLE_VERDANA_BLUE_SMALL_BUTTON;
        const std::string value = board_text(grid, *player, board, false);
        // The name gives way to the value beside it.
        const int32_t value_width = wm_styled_text_width(value.c_str(), skin_style(STYLE_VERDANA_BLACK_SMALL),
                                                         screen_pointer);
        add_name(box, style, NAME_LEFT, row_y, w - 2 - value_width - 4, 0, *player);
        add_label(box, STYLE_VERDANA_BLACK_SMALL, grid.value_left, row_y, w - 2, value, WM_SCRIPT_RIGHT_JUSTIFY);
    }
}

int32_t normalise_leaders_scope(const LEAGUE& league, bool projected)
{
    // A reference, so the corrected scope is stored back as the user's choice. Projected figures
    // force -1, the combined view, and fewer than two sub-leagues force 0. An index left from a
    // larger league, such as 2 where there are only two sub-leagues, falls back to -1.
    int32_t& scope = local_user.leaders_scope;
    if (projected)
        scope = -1;
    else if (league.sub_leagues.count < 2)
        scope = 0;
    else if (scope < -1 || scope >= league.sub_leagues.count)
        scope = -1;
    return scope;
}

int32_t scope_item_value(int32_t index)
{
    // Indexes 0 and 1 give 1 and 2; 3 is taken by Combined, so index 2 jumps to 42.
    // scope_of_item_value must stay the exact reverse.
    return index < 2 ? index + 1 : SCOPE_THIRD_VALUE_BASE + index;
}

int32_t scope_of_item_value(int32_t value)
{
    if (value == SCOPE_COMBINED_VALUE)
        return -1;
    if (value == 1 || value == 2)
        return value - 1;
    if (value >= SCOPE_THIRD_VALUE_BASE + 2 && value <= SCOPE_THIRD_VALUE_BASE + 99)
        return value - SCOPE_THIRD_VALUE_BASE;
    // Not a scope item, for instance 10 from the players menu. It can't be -1, which already means
    // the combined scope.
    return -2;
}

int32_t add_scope_menu(LEAGUE_STATS_PAGE& page, const LEAGUE& league, int32_t x)
{
    const int32_t scope = local_user.leaders_scope;
    // A scope of -1 or a null entry leaves this null, and the caption then reads Combined.
    const auto* chosen = scope >= 0 ? static_cast<const SUB_LEAGUE*>(league.sub_leagues.get(scope)) : nullptr;
    const std::string caption = std::string("League Scope: ") + (chosen ? chosen->name.c_str() : "Combined");
    page.scope_menu = add_filter_menu(page, x, caption);
    add_item(page.scope_menu, "Combined", SCOPE_COMBINED_VALUE, false);
    // The separator goes before the first sub-league and sets Combined apart; each item keeps its
    // index even when a null entry is passed over.
    for (int32_t i = 0; i < league.sub_leagues.count; ++i)
        if (const auto* sub_league = static_cast<const SUB_LEAGUE*>(league.sub_leagues.get(i)))
            add_item(page.scope_menu, sub_league->name.c_str(), scope_item_value(i), i == 0);
    page.scope_menu->position_popup();
    return x + MENU_STEP;
}

int32_t add_players_menu(LEAGUE_STATS_PAGE& page, const char* const* labels, int32_t count, int32_t x)
{
    const int32_t kind = local_user.leaders_players;
    // A stored kind outside the labels shows the first one, so the caller must pass at least one
    // label. Only the caption falls back; the stored choice is not changed.
    const char* label = kind >= 0 && kind < count ? labels[kind] : labels[0];
    page.players_menu = add_filter_menu(page, x, std::string("Players: ") + label);
    for (int32_t k = 0; k < count; ++k)
        add_item(page.players_menu, labels[k], PLAYERS_VALUE_BASE + k, false);
    page.players_menu->position_popup();
    return x + MENU_STEP;
}

int32_t add_position_menu(LEAGUE_STATS_PAGE& page, int32_t x)
{
    const int32_t position = local_user.leaders_position;
    const char* chosen = position >= 1 && position <= 10 ? position_text(position) : "Combined";
    page.position_menu = add_filter_menu(page, x, std::string("Position: ") + chosen);
    // The base value itself stands for position 0, no filter; position p is 20 + p, so 6 is sent
    // as 26.
    add_item(page.position_menu, "Combined", POSITION_VALUE_BASE, false);
    for (int32_t p = 1; p <= 9; ++p)
        add_item(page.position_menu, position_text(p), POSITION_VALUE_BASE + p, p == 1);
    page.position_menu->position_popup();
    return x + MENU_STEP;
}

std::string batting_leader_summary(const PLAYER& leader, int32_t line)
{
    // Reads the player's totals as they stand, so they must be filled for the wanted season before
    // the board is built. Any line other than 1 gives the second text.
    const BATTING_STATS& stats = leader.batting_totals;
    if (line == 1)
        return decimal_to_text(3, stats.avg) + " AVG - " + std::to_string(stats.hr) + " HR";
    return std::to_string(stats.rbi) + " RBI - " + std::to_string(stats.sb) + " SB";
}

std::string pitching_leader_summary(const PLAYER& leader, int32_t line)
{
    const PITCHING_STATS& stats = leader.pitching_totals;
    // Wins and losses lead the first line, so 15 wins and 8 losses begin it with 15-8, followed by
    // the ERA and the saves.
    if (line == 1)
        return std::to_string(stats.w) + "-" + std::to_string(stats.l) + ", " + decimal_to_text(2, stats.era) +
               " - " + std::to_string(stats.s) + " SV";
    return decimal_to_text(2, stats.whip) + " WHIP - " + decimal_to_text(2, stats.k9) + " K/9";
}
