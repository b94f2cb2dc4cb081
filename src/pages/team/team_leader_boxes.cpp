/*
 * Lays out a grid of boxes, each ranking a team's players in one statistic. Control runs from
 * build_team_leader_boxes, which computes each box's place, to build_box, which fills a shared
 * player list, ranks its first rows and adds the widgets for the leader and the rows below him.
 * Listing has to come first, because the value and rank helpers read figures cached on the
 * players. One list and one scratch image serve all boxes in turn, so a box empties the list
 * before the next is built. The club_leader functions hold the rules for row counts, ranks and
 * texts apart from the widgets.
 */
#include "pages/team/team_leader_boxes.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

#include "model/database/database.h"
#include "model/player/player.h"
#include "model/player/player_comparators.h"
#include "model/player/stat_compare.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "platform/image.h"
#include "platform/number_texts.h"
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
#include "ui/wm/image_widget.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"

namespace {

constexpr int32_t BOXES_PER_ROW = 6;
constexpr int32_t BOX_GAP = 4;
// Logo and face both start at 22, just under the 21 pixel title, and are 67 high, so they reach
// down to 88, where the separator lies.
constexpr int32_t LOGO_SIZE = 67;
constexpr int32_t LOGO_TOP = 22;
// The logo lies behind the leader's value and name: at full strength a dark
// club logo left black text on purple; at about a quarter it stays the
// box's mark and the texts over it read.
constexpr uint8_t LOGO_STRENGTH = 64;
constexpr int32_t FACE_LEFT = 2;
constexpr int32_t FACE_TOP = 22;
constexpr int32_t FACE_WIDTH = 45;
constexpr int32_t FACE_HEIGHT = 67;
// The face takes the columns 2 to 46, so the leader's texts begin right beside it. A change of
// FACE_LEFT or FACE_WIDTH has to be followed here.
constexpr int32_t BLOCK_LEFT = 47;
constexpr int32_t SEPARATOR_Y = 88;
// The summary lines stand one line apart, as on the league leader boards: at
// 64 the first line's text reached under the second.
constexpr int32_t FIRST_SUMMARY_Y = 62;
constexpr int32_t SECOND_SUMMARY_Y = 74;
// Both the placing of the rows and club_leader_rows count from this line, so the number of rows
// and their positions stay in step.
constexpr int32_t FIRST_RANK_ROW_Y = 90;
constexpr int32_t RANK_LEFT = 4;
constexpr int32_t NAME_LEFT = 22;
constexpr int32_t VALUE_WIDTH = 48;  // the rows' values end 2 pixels inside the box
constexpr int32_t TITLE_HEIGHT = 21;

// Gives 0 without a database or an active manager; users_player matches no one against that.
int32_t user_team_id()
{
    const HUMAN_MANAGER* manager = current_database ? current_database->active_human_manager : nullptr;
    return manager ? manager->team_id : 0;
}

bool users_player(const PLAYER& player, int32_t user_team)
{
    // The test for 0 keeps a player without a team from counting as the user's when the user has
    // no team either, since both ids would then be 0.
    return player.team_id != 0 && player.team_id == user_team;
}

WM_SCRIPT* add_label(WM_SCREEN_OBJECT* parent, const char* style, int32_t left, int32_t top, int32_t right,
                     const std::string& text, uint32_t alignment)
{
    // The nothrow form gives null instead of an exception, so a failed label is logged and left
    // out while the rest of the box is still built.
    auto* label = new (std::nothrow) WM_SCRIPT(skin_style(style), clamp16(left), clamp16(top), clamp16(right),
                                               int16_t(-1), text.c_str());
    if (!label) {
        log_failed_widget("WM_SCRIPT", "it could not be made");
        return nullptr;
    }
    label->label_flags = alignment;
    parent->add_child(label, true);
    return label;
}

// A name that opens the player's page, or his action menu on the other
// button. Fitted to its text; a name longer than the room up to the right
// edge ends in dots rather than under the value beside it. A centred name
// stands in the middle of left .. centre_right.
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
    button->click_handler = &APP_FRAMEWORK::global_handle_callback;
    button->click_code = LINK_PLAYER_MENU;
    button->click_argument = player.id;
    // Both edges belong to the room, hence the 1 added. In a box 160 wide a rank row's name runs
    // from 22 to 110 and has 89 pixels. At least 1 remains in a very narrow box.
    const int32_t room = std::max(right - left + 1, 1);
    if (button->width > room) {
        button->resize(clamp16(room), button->height, false);
        button->elide = true;
    } else if (centre_right > left) {
        // With left 47, centre_right 162 and a button 80 wide, 36 pixels are spare and the name
        // moves 18 to the right, to 65. Rank rows pass 0 as centre_right, which is never beyond
        // their left edge, so their names stay where they start.
        const int32_t spare = centre_right - left + 1 - button->width;
        button->move_to(clamp16(left + std::max(spare, 0) / 2), clamp16(top));
    }
    parent->add_child(button, true);
    return button;
}

void add_logo(WM_SCREEN_OBJECT* box, int32_t box_width, const PLAYER& leader)
{
    // The club is looked up by the leader's present team, which can differ from the team whose
    // page is shown. When none is found, no image widget is added at all.
    TEAM* club = current_database ? current_database->get_team(leader.team_id) : nullptr;
    if (!club)
        return;
    auto* logo = make_widget<WM_IMAGE>(
        box, WM_IMAGE_LAYOUT{.rect = {box_width - LOGO_SIZE, LOGO_TOP, LOGO_SIZE, LOGO_SIZE}});
    const IMAGE* picture = logo ? club->get_logo_image(LOGO_SIZE, LOGO_SIZE) : nullptr;
    if (picture && picture->has_pixels()) {
        // Scaling and fading come after the copy and work on the widget's own picture, because the
        // club's logo is only read here.
        logo->picture.copy_image(picture);
        logo->picture.scale_to(LOGO_SIZE, LOGO_SIZE);
        logo->picture.set_alpha(LOGO_STRENGTH, true);
    }
}

// The leader's picture, or the skin's default face when he has none.
void add_face(WM_SCREEN_OBJECT* box, PLAYER& leader, IMAGE* picture)
{
    auto* face = make_widget<WM_IMAGE>(box, WM_IMAGE_LAYOUT{.rect = {FACE_LEFT, FACE_TOP, FACE_WIDTH, FACE_HEIGHT}});
    if (!face)
        return;
    // A load that reports success but brings no pixels also gets the default face. If that gives
    // none either, the image widget stays in the box without a picture.
    if (!load_person_picture(&leader, picture, false, false) || !picture->has_pixels()) {
        if (const IMAGE* fallback = get_skin_image(IMAGE_DEFAULT_PLAYER_PHOTO, nullptr))
            picture->copy_image(fallback);
    }
    if (!picture->has_pixels())
        return;
    // The widget takes its own copy, as the scratch image is used again for the next box's leader.
    face->picture.copy_image(picture);
    face->picture.scale_to(FACE_WIDTH, FACE_HEIGHT);
}

void add_leader_block(WM_SCREEN_OBJECT* box, int32_t w, PLAYER& leader, const CLUB_LEADER_STAT& stat,
                      const CLUB_LEADER_GRID& grid, int32_t user_team, IMAGE* picture)
{
    add_face(box, leader, picture);
    // The line runs from 2 to w - 2, both included, and is kept at least 1 pixel wide.
    if (WM_SCRIPT* line = create_black_background(int16_t(FACE_LEFT), int16_t(SEPARATOR_Y),
                                                  clamp16(std::max(w - 2 - FACE_LEFT + 1, 1)), int16_t(1)))
        box->add_child(line, true);
    // The suffix goes to the big value alone, as in "85.2 IP"; the rank rows write the bare value.
    const std::string big = club_leader_value_text(leader, stat) + stat.suffix;
    add_label(box, STYLE_VERDANA_BLACK_BIG, BLOCK_LEFT, grid.value_y, w + 2, big, 0);
    const char* style = users_player(leader, user_team) ? STYLE_VERDANA_RED_BOLD_SMALL_BUTTON
                                                         : STYLE_VERDANA_BLUE_BOLD_SMALL_BUTTON;
    // The name may be as wide as w - 2 allows, but is centred up to w + 2, the right edge also
    // given to the labels of the block.
    if (WM_BUTTON* name = add_name(box, style, BLOCK_LEFT, grid.name_y, w - 2, w + 2, leader))
        name->set_style_flags(0);
    if (!grid.summary)
        return;
    add_label(box, STYLE_VERDANA_BLACK_SMALL, BLOCK_LEFT, FIRST_SUMMARY_Y, w + 2, grid.summary(leader, 1), 0);
    add_label(box, STYLE_VERDANA_BLACK_SMALL, BLOCK_LEFT, SECOND_SUMMARY_Y, w + 2, grid.summary(leader, 2), 0);
}

void add_rank_row(WM_SCREEN_OBJECT* box, int32_t w, int32_t y, int32_t rank, const PLAYER& player,
                  const CLUB_LEADER_STAT& stat, int32_t user_team)
{
    add_label(box, STYLE_VERDANA_BLACK_SMALL, RANK_LEFT, y, -1, std::to_string(rank) + ".", WM_SCRIPT_LEFT_JUSTIFY);
    const char* style = users_player(player, user_team) ? STYLE_VERDANA_RED_SMALL_BUTTON : STYLE_VERDANA_BLUE_SMALL_BUTTON;
    // The name's room ends at w - 50, two pixels before the value's label starts at w - 48, so a
    // long name is cut short instead of meeting the value.
    add_name(box, style, NAME_LEFT, y, w - VALUE_WIDTH - 2, 0, player);
    add_label(box, STYLE_VERDANA_BLACK_SMALL, w - VALUE_WIDTH, y, w - 2, club_leader_value_text(player, stat),
              WM_SCRIPT_RIGHT_JUSTIFY);
}

void build_box(PANEL_FRAME* frame, TEAM* team, const CLUB_LEADER_STAT& stat, const CLUB_LEADER_GRID& grid,
               int32_t x, int32_t y, int32_t w, PTRARRAY* list, IMAGE* picture, int32_t user_team)
{
    // One panel holds the logo first, so that the texts lie over it.
    auto* box = make_widget<WM_SCRIPT>(
        frame, WM_LABEL_LAYOUT{.rect = WM_RECT::from_corners(x, y, x + w, y + grid.box_height),
                               .style = STYLE_BOX_STATS,
                               .text = ""});
    if (!box)
        return;
    // Besides choosing and ordering the players, this call fills the cached values that are read
    // below. Those must be used before the next box lists another statistic.
    team->list_players_with_stats(list, stat.code, nullptr, grid.position, grid.group, 0);
    auto* leader = list->count > 0 ? static_cast<PLAYER*>(list->get(0)) : nullptr;
    if (leader)
        add_logo(box, w, *leader);
    if (auto* title = make_widget<WM_SCRIPT>(
            box, WM_LABEL_LAYOUT{.rect = {4, 0, 0, TITLE_HEIGHT}, .style = STYLE_BOX_STATS_TITLE, .text = stat.title})) {
        title->label_flags = WM_SCRIPT_LEFT_JUSTIFY;
        // A title wider than a narrow box ends in dots inside it.
        if (title->width > w - 4 && w > 8) {
            title->resize(clamp16(w - 4), title->height, false);
            title->elide = true;
        }
    }
    // The box shows what fits or what the list holds, whichever is less. An empty list gives 0,
    // and the box keeps only its title.
    const int32_t rows = std::min(club_leader_rows(grid.box_height, gs_grid_small_row_height), list->count);
    if (rows < 1) {
        // This exit empties the list as well, so that no player is carried over to the next box.
        list->remove_all();
        return;
    }
    // An empty slot in the list keeps the value 0.0, so values and ranks stay aligned with the
    // list's positions.
    std::vector<double> values(size_t(rows), 0.0);
    for (int32_t k = 0; k < rows; ++k)
        if (const auto* player = static_cast<const PLAYER*>(list->get(k)))
            values[size_t(k)] = club_leader_rank_value(*player, stat);
    std::vector<int32_t> ranks(size_t(rows), 0);
    // Only the rows shown are ranked. That is enough, since a rank depends on the values before it
    // and not on those after.
    club_leader_ranks(values.data(), rows, stat_code_lowest_first(stat.code), ranks.data());
    // Position 0 becomes the leader block, which shows no rank. Position 1 then stands at 90 and,
    // with lines of 12 pixels, position 2 at 102.
    for (int32_t k = 0; k < rows; ++k) {
        auto* player = static_cast<PLAYER*>(list->get(k));
        if (!player)
            continue;
        if (k == 0)
            add_leader_block(box, w, *player, stat, grid, user_team, picture);
        else
            add_rank_row(box, w, FIRST_RANK_ROW_Y + (k - 1) * gs_grid_small_row_height, ranks[size_t(k)], *player,
                         stat, user_team);
    }
    list->remove_all();
}

}  // namespace

// At height 200 and line height 12, 110 / 12 gives 9 rows and the leader makes 10. At 79, -11 / 12
// is 0 and the leader remains; at 78, -12 / 12 is -1 and the result is 0.
int32_t club_leader_rows(int32_t box_height, int32_t line_height)
{
    if (line_height <= 0)
        return 0;
    // Truncating toward zero: a box a little lower than the leader block
    // still shows the leader.
    return std::max((box_height - FIRST_RANK_ROW_Y) / line_height + 1, 0);
}

// The values must come sorted with the best first. Only a value worse than the reference opens a
// new rank, so a better one further down would share the rank before it.
void club_leader_ranks(const double* values, int32_t count, bool lowest_first, int32_t* ranks)
{
    int32_t rank = 1;
    double reference = 0.0;
    for (int32_t k = 0; k < count; ++k) {
        // The first value has to set the reference whatever it is. Left at 0.0, the reference
        // would make 5, 4, 3 all rank 1, because none of them is below 0.
        const bool new_rank = k == 0 || (lowest_first ? values[k] > reference : values[k] < reference);
        if (new_rank) {
            rank = k + 1;
            reference = values[k];
        }
        ranks[k] = rank;
    }
}

std::string club_leader_number_text(CLUB_LEADER_FORMAT format, double value)
{
    switch (format) {
    case CLUB_LEADER_ONE_PLACE: return decimal_to_text(1, value);
    case CLUB_LEADER_TWO_PLACES: return decimal_to_text(2, value);
    case CLUB_LEADER_THREE_PLACES: return decimal_to_text(3, value);
    // The share is multiplied only for display: 0.41666 reads 41.7, while the ranking still uses
    // 0.41666.
    case CLUB_LEADER_PERCENT: return decimal_to_text(1, value * 100.0);
    case CLUB_LEADER_ZONE: {
        std::string text = decimal_to_text(1, value);
        // A value that rounds to nothing reads 0.0, not -0.0.
        if (text == "-0.0")
            text = "0.0";
        // The sign is decided on the rounded text too: 4.26 reads +4.3, but 0.04 rounds to 0.0 and
        // gets no plus.
        return value > 0.0 && text != "0.0" ? "+" + text : text;
    }
    case CLUB_LEADER_WHOLE:
    case CLUB_LEADER_INNINGS: break;
    }
    // The cast drops the fraction and does not round, so 41.9 would read 41. The innings form,
    // when it arrives here, gives the whole innings only.
    return std::to_string(int64_t(value));
}

std::string club_leader_value_text(const PLAYER& player, const CLUB_LEADER_STAT& stat)
{
    // Innings are put together from two counters, since the digit after the point counts outs, not
    // tenths: 85 innings and 2 outs read 85.2. The statistic's code decides between the pitching
    // and the fielding totals.
    if (stat.format == CLUB_LEADER_INNINGS) {
        const bool pitching = is_pitching_stat_code(stat.code);
        const int32_t ip = pitching ? player.pitching_totals.ip : player.fielding_totals.ip;
        const int32_t outs = pitching ? player.pitching_totals.ipf : player.fielding_totals.ipf;
        return std::to_string(ip) + "." + std::to_string(outs);
    }
    return club_leader_number_text(stat.format, get_player_cached_stat_value(&player, stat.code));
}

double club_leader_rank_value(const PLAYER& player, const CLUB_LEADER_STAT& stat)
{
    // Innings rank by whole innings: 85.2 and 85.1 share a rank.
    if (stat.format == CLUB_LEADER_INNINGS)
        return is_pitching_stat_code(stat.code) ? player.pitching_totals.ip : player.fielding_totals.ip;
    return get_player_cached_stat_value(&player, stat.code);
}

std::string club_leader_name(const PLAYER& player)
{
    std::string name = player.get_short_name(true).c_str();
    // The abbreviation follows the player's present team, so someone who has left shows his new
    // club even in his old team's boxes.
    if (player.team_id != 0) {
        name += ", ";
        name += DATABASE::get_team_abbreviation(player.team_id, current_database);
    }
    return name;
}

void build_team_leader_boxes(PANEL_FRAME* frame, TEAM* team, const CLUB_LEADER_STAT* stats, int32_t count,
                             const CLUB_LEADER_GRID& grid)
{
    if (!frame || !team || !stats)
        return;
    // The 20 pixels are the five gaps of 4 between six boxes, so this number depends on
    // BOXES_PER_ROW and BOX_GAP. A content width of 1000 gives boxes of 163; the division's
    // remainder stays free at the right.
    const int32_t w = (frame->get_content_width() - 20) / BOXES_PER_ROW;
    PTRARRAY list;  // views of the database's players
    IMAGE picture;
    const int32_t user_team = user_team_id();
    for (int32_t i = 0; i < count; ++i) {
        // With boxes 163 wide and 200 high, index 7 falls in the second column of the second row,
        // at x 167 and 204 below the grid's top.
        const int32_t x = (i % BOXES_PER_ROW) * (w + BOX_GAP);
        const int32_t y = grid.top + (i / BOXES_PER_ROW) * (grid.box_height + BOX_GAP);
        build_box(frame, team, stats[i], grid, x, y, w, &list, &picture, user_team);
    }
}
