// The home page's four leaderboards: for each statistic the top three
// players or clubs with their values, the leader with his picture or the
// club's logo.

#include <cmath>
#include <string>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/stat_codes.h"
#include "model/player/stat_compare.h"
#include "model/season/team_rankings.h"
#include "model/team/team.h"
#include "pages/league/league_home_texts.h"
#include "pages/league/league_home_views.h"
#include "platform/image.h"
#include "platform/kelm_string.h"
#include "platform/number_texts.h"
#include "platform/ptrarray.h"
#include "reports/player/player_report_blocks.h"
#include "ui/app/person_picture_images.h"
#include "ui/app/app_framework.h"
#include "ui/framework/app_hooks.h"
#include "ui/framework/display_settings.h"
#include "ui/framework/widget_layouts.h"
#include "ui/panels/grid_background.h"
#include "ui/skin_names.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/grid.h"
#include "ui/wm/image_widget.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"

namespace {

enum VALUE_FORMAT : uint8_t { WHOLE, ONE_PLACE, TWO_PLACES, THREE_PLACES, INNINGS };

struct LEADER_STAT {
    const char* title;
    int32_t code;
    VALUE_FORMAT format;
};

constexpr int32_t STATS_PER_BOX = 7;
constexpr int32_t LEADERS_SHOWN = 3;
constexpr int32_t DEFENSIVE_EFFICIENCY = 718;

const LEADER_STAT LEADER_STATS[4][STATS_PER_BOX] = {
    {{"Batting AVG", STAT_BATTING_AVG, THREE_PLACES},
     {"Home Runs", STAT_BATTING_HR, WHOLE},
     {"Runs Batted In", STAT_BATTING_RBI, WHOLE},
     {"Stolen Bases", STAT_BATTING_SB, WHOLE},
     {"WAR", STAT_BATTING_WAR, ONE_PLACE},
     {"On-Base PCT", STAT_BATTING_OBP, THREE_PLACES},
     {"On-Base + Slugging", STAT_BATTING_OPS, THREE_PLACES}},
    {{"Earned Run Average", STAT_PITCHING_ERA, TWO_PLACES},
     {"Wins", STAT_PITCHING_W, WHOLE},
     {"Strikeouts", STAT_PITCHING_K, WHOLE},
     {"Saves", STAT_PITCHING_S, WHOLE},
     {"WAR", STAT_PITCHING_WAR, ONE_PLACE},
     {"FIP", STAT_PITCHING_FIP, TWO_PLACES},
     {"Innings Pitched", STAT_PITCHING_IP, INNINGS}},
    {{"Runs Scored", STAT_BATTING_R, WHOLE},
     {"Batting AVG", STAT_BATTING_AVG, THREE_PLACES},
     {"Home Runs", STAT_BATTING_HR, WHOLE},
     {"Stolen Bases", STAT_BATTING_SB, WHOLE},
     {"On-Base PCT", STAT_BATTING_OBP, THREE_PLACES},
     {"Slugging PCT", STAT_BATTING_SLG, THREE_PLACES},
     {"On Base + Slugging", STAT_BATTING_OPS, THREE_PLACES}},
    {{"Runs Against", STAT_PITCHING_R, WHOLE},
     {"Defensive Efficiency", DEFENSIVE_EFFICIENCY, THREE_PLACES},
     {"Starter ERA", STAT_PITCHING_STARTERS_ERA, TWO_PLACES},
     {"Bullpen ERA", STAT_PITCHING_BULLPEN_ERA, TWO_PLACES},
     {"Fielding Ind. Pitching", STAT_PITCHING_FIP, TWO_PLACES},
     {"Strikeouts", STAT_PITCHING_K, WHOLE},
     {"Quality Starts", STAT_PITCHING_QS, WHOLE}},
};

const char* const BOX_TITLES[4] = {"Batting Leaders", "Pitching Leaders", "Team Batting Leaders",
                                   "Team Pitching Leaders"};

constexpr int32_t PLAYER_ROW = 72;
constexpr int32_t TEAM_ROW = 65;
constexpr int32_t PICTURE_WIDTH = 48;
constexpr int32_t PICTURE_GAP = 8;
constexpr int32_t PLAYER_LINE = 18;
constexpr int32_t TEAM_LINE = 16;
constexpr int32_t LOGO_SIZE = 150;
constexpr int32_t TITLE_HEIGHT = 21;
// The leader searches' modes: rates among the qualified, counts among all.
constexpr int32_t QUALIFIED = 0;
constexpr int32_t BATTERS_WITHOUT_MINIMUM = 2;
constexpr int32_t PITCHERS_WITHOUT_MINIMUM = 3;
constexpr int32_t REGULAR_SEASON = 1;

std::string value_text(const LEADER_STAT& stat, double value)
{
    switch (stat.format) {
    case ONE_PLACE: return decimal_to_text(1, value);
    case TWO_PLACES: return decimal_to_text(2, value);
    case THREE_PLACES: return decimal_to_text(3, value);
    case INNINGS: break;
    case WHOLE: return std::to_string(std::lround(value));
    }
    return "";
}

std::string player_value(const LEADER_STAT& stat, const PLAYER& player)
{
    if (stat.format == INNINGS) {
        const auto& pitching = player.totals.pitching();
        return innings_text(pitching.ip, pitching.ipf);
    }
    return value_text(stat, get_player_cached_stat_value(&player, stat.code));
}

std::string team_value(const LEADER_STAT& stat, const TEAM& team)
{
    double value = 0.0;
    get_team_stat_value(&team, stat.code, &value);
    return value_text(stat, value);
}

int32_t leader_mode(const LEADER_STAT& stat, bool pitching)
{
    if (stat.format != WHOLE && stat.format != INNINGS)
        return QUALIFIED;
    return pitching ? PITCHERS_WITHOUT_MINIMUM : BATTERS_WITHOUT_MINIMUM;
}

void add_picture(WM_GRID* grid, int32_t row, bool players, void* leader)
{
    auto* image = make_cell_widget<WM_IMAGE>(grid, GRID_COLUMN{0}, GRID_ROW{row}, WM_IMAGE_LAYOUT{.callback = nullptr});
    if (!image)
        return;
    IMAGE loaded;
    if (players) {
        if (!load_person_picture(static_cast<PLAYER*>(leader), &loaded, false, false))
            return;
    } else if (const IMAGE* logo = static_cast<TEAM*>(leader)->get_logo_image(LOGO_SIZE, LOGO_SIZE)) {
        loaded.copy_image(logo);
    }
    if (!loaded.has_pixels() || image->width <= 0 || image->height <= 0)
        return;
    loaded.scale_to(image->width, image->height);
    image->picture.copy_image(&loaded);
}

// The grid sizes its cells again as it draws them, and a cell passes its
// change on to its children: the block's lines keep their own sizes.
void keep_size(WM_SCREEN_OBJECT* block)
{
    for (int32_t i = 0; i < block->children.count(); ++i)
        block->children.at(i)->fixed_size = 1;
}

// The statistic's block: its title, then up to three names and values.
void add_block(WM_GRID* grid, int32_t row, bool players, const LEADER_STAT& stat, const PTRARRAY& list)
{
    auto* block = make_cell_widget<WM_SCRIPT>(grid, GRID_COLUMN{2}, GRID_ROW{row},
                                              WM_LABEL_LAYOUT{.style = STYLE_GRID_ENTRY, .text = ""});
    if (!block)
        return;
    const int32_t width = block->width;
    if (auto* title = make_widget<WM_SCRIPT>(
            block, WM_LABEL_LAYOUT{.rect = {0, 0, width, TITLE_HEIGHT}, .style = STYLE_VERDANA_BLACK_BIG,
                                   .text = stat.title}))
        title->label_flags = WM_SCRIPT_LEFT_JUSTIFY;
    keep_size(block);
    const int32_t step = players ? PLAYER_LINE : TEAM_LINE;
    const int32_t user_team = home_user_team_id();
    for (int32_t k = 1; k <= LEADERS_SHOWN && k <= list.count; ++k) {
        std::string name, value;
        int32_t link = LINK_TEAM, id = 0, team_id = 0;
        if (players) {
            const auto* player = static_cast<const PLAYER*>(list.get(k - 1));
            name = std::string(player->get_short_name(true).c_str()) + " (" +
                   DATABASE::get_team_abbreviation(player->team_id, current_database) + ")";
            value = player_value(stat, *player);
            link = LINK_PLAYER;
            id = player->id;
            team_id = player->team_id;
        } else {
            const auto* team = static_cast<const TEAM*>(list.get(k - 1));
            name = team->get_team_name_alt(true);
            value = team_value(stat, *team);
            id = team_id = team->team_id;
        }
        auto* button = make_widget<WM_BUTTON>(
            block, WM_BUTTON_LAYOUT{.rect = {0, k * step + 2, width, step + 1},
                                    .style = team_id > 0 && team_id == user_team ? STYLE_GRID_ENTRY_BUTTON_RED
                                                                                 : STYLE_GRID_ENTRY_BUTTON,
                                    .caption = name.c_str(),
                                    .code = link,
                                    .value = id,
                                    .callback = &app_global_event});
        if (button) {
            button->button_flags |= WM_BUTTON_LEFT_JUSTIFY;
            button->elide = true;
            if (players) {
                button->click_handler = &APP_FRAMEWORK::global_handle_callback;
                button->click_code = LINK_PLAYER_MENU;
                button->click_argument = id;
            }
        }
        const int32_t value_left = 2 * (width / 3);
        if (auto* label = make_widget<WM_SCRIPT>(
                block, WM_LABEL_LAYOUT{.rect = {value_left, k * step + 4, width - 4 - value_left + 1, 0},
                                       .style = STYLE_GRID_ENTRY_LEFT,
                                       .text = value.c_str()}))
            label->label_flags = WM_SCRIPT_RIGHT_JUSTIFY;
        keep_size(block);
    }
}

// A box taller than its grid scrolls, and the bar then covers the right
// end of the statistics' blocks: their values move left of it.
void keep_values_beside_bar(WM_GRID* grid)
{
    if (!grid->is_scrollable())
        return;
    for (int32_t r = 1; r < grid->row_count; ++r) {
        WM_GRID_ROW* row = grid->rows[r];
        WM_SCREEN_OBJECT* block = row->cell_count > 2 ? grid->get_cell_object(GRID_COLUMN{2}, GRID_ROW{r}) : nullptr;
        if (!block)
            continue;
        int32_t left = 0, top = 0, right = 0, bottom = 0, bar_right = 0;
        row->get_cell_span(2, false, &left, &top, &right, &bottom);
        row->get_cell_span(2, true, &left, &top, &bar_right, &bottom);
        const int32_t covered = right - bar_right;
        if (covered <= 0)
            continue;
        for (int32_t i = 0; i < block->children.count(); ++i)
            if (auto* value = dynamic_cast<WM_SCRIPT*>(block->children.at(i));
                value && (value->label_flags & WM_SCRIPT_RIGHT_JUSTIFY))
                value->move_to(clamp16(value->x - covered), value->y);
    }
}

}  // namespace

WM_GRID* build_home_leader_box(WM_SCREEN_OBJECT* parent, LEAGUE& league, HOME_LEADER_BOX box, const WM_RECT& rect,
                               int32_t sub_league_index)
{
    if (!parent || box < HOME_BATTING_LEADERS || box > HOME_TEAM_PITCHING_LEADERS)
        return nullptr;
    WM_GRID* grid = create_grid_with_beige_background(parent, rect.left(), rect.top(), rect.right(), rect.bottom(),
                                                      gs_grid_row_height, 1, nullptr,
                                                      skin_style(STYLE_GRID_BEIGE_ONLY_USED),
                                                      skin_style(STYLE_TABLE_SCROLLBAR));
    if (!grid) {
        log_failed_widget("WM_GRID", "it could not be made");
        return nullptr;
    }
    const bool players = box == HOME_BATTING_LEADERS || box == HOME_PITCHING_LEADERS;
    const bool pitching = box == HOME_PITCHING_LEADERS || box == HOME_TEAM_PITCHING_LEADERS;
    KELM_STRING title(BOX_TITLES[box]);
    title.to_upper();
    grid->add_text_cell(0, 0, skin_style(STYLE_GRID_TITLE_BEIGE_LEFT), title.c_str());
    const int32_t row_height = players ? PLAYER_ROW : TEAM_ROW;
    const int16_t columns[3] = {int16_t(-(players ? PICTURE_WIDTH : TEAM_ROW)), int16_t(-PICTURE_GAP), 1};
    grid->set_row_height(int16_t(row_height));
    grid->set_columns(3, columns);
    const LEADER_ROWS rows = leader_rows(grid->height, gs_grid_row_height, row_height);
    for (int32_t i = 1; i <= rows.statistics; ++i) {
        PTRARRAY list;  // views of the database's players or teams
        if (i <= STATS_PER_BOX) {
            const LEADER_STAT& stat = LEADER_STATS[box][i - 1];
            if (players)
                league.get_stat_leaders(&list, stat.code, sub_league_index, 0, leader_mode(stat, pitching), 0, false,
                                        REGULAR_SEASON);
            else
                league.get_sorted_teams(&list, stat.code, sub_league_index);
            if (list.count > 0) {
                add_picture(grid, i, players, list.get(0));
                add_block(grid, i, players, stat, list);
                continue;
            }
        }
        // An empty row keeps the rows below in their places.
        grid->add_text_cell(0, i, skin_style(STYLE_BLANK), "");
    }
    if (rows.filler >= 0) {
        grid->set_columns(1, nullptr);
        grid->set_row_height(rows.filler == 0 ? gs_grid_row_height : clamp16(rows.filler));
        grid->add_text_cell(0, rows.statistics + 1, skin_style(STYLE_BLANK), " ");
    }
    keep_values_beside_bar(grid);
    parent->add_child(grid, true);
    return grid;
}
