/*
 * Lays out one league's summary from left to right: logo, title and events up to a separator, then
 * either a note or two grids, each placed from the right edge of the part before it. The
 * league_summary_* functions choose teams, events and texts from the model, and the helpers in the
 * unnamed namespace turn the result into widgets. league_state decides which right half is built.
 * The box is filled once, from the state of the model at that moment, and its children are pinned
 * to their sizes as the last step.
 */
#include "pages/association/league_summary_box.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/league_event.h"
#include "model/league/standings.h"
#include "model/player/player.h"
#include "model/player/stat_codes.h"
#include "model/player/stat_compare.h"
#include "model/season/playoff_series.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"
#include "platform/date_texts.h"
#include "platform/image.h"
#include "platform/label_texts.h"
#include "platform/number_texts.h"
#include "platform/ptrarray.h"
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

constexpr int32_t LOGO_SIZE = 75;
constexpr int32_t TEAM_LOGO_SIZE = 150;
// The logo starts at 6 and is 75 wide, so it ends before 81 and leaves 7 pixels free before the
// texts.
constexpr int32_t TEXT_LEFT = 88;
constexpr int32_t EVENTS_TOP = 50;
// Four events stand at 50, 68, 86 and 104; the last step ends at 122, inside the smallest box
// height of 130. A higher LEAGUE_SUMMARY_EVENTS needs a taller box.
constexpr int32_t EVENT_STEP = 18;
constexpr int32_t DATE_STYLE_SHORT = 2;
constexpr int32_t LABEL_ROOM = 2;
// The events of the periodic awards (player of the month and of the week)
// would crowd out the season's milestones.
constexpr int32_t FIRST_PERIODIC_EVENT = LEAGUE_EVENT_BATTER_OF_MONTH;

// One row of the leaders grid. The code serves twice, to find the leader and to read his value, so
// both come from the same statistic.
struct LEADER_ROW {
    const char* label;
    int32_t code;
    int32_t decimals;  // 0: a count
};
constexpr LEADER_ROW LEADER_ROWS[] = {
    {"Batting AVG:", STAT_BATTING_AVG, 3}, {"Home Runs:", STAT_BATTING_HR, 0}, {"Runs Batted In:", STAT_BATTING_RBI, 0},
    {"ERA:", STAT_PITCHING_ERA, 2},        {"Wins:", STAT_PITCHING_W, 0},     {"Strikeouts:", STAT_PITCHING_K, 0},
};

bool is_today_or_later(const CALENDAR_DATE& date, const CALENDAR_DATE& today)
{
    return date.equals(today) || date.is_later_than(today);
}

// Gives 0 without a database or an active manager. A caller must therefore test an id for being
// above 0 before comparing, or a player with team id 0 would count as the user's.
int32_t user_team_id()
{
    const HUMAN_MANAGER* manager = current_database ? current_database->active_human_manager : nullptr;
    return manager ? manager->team_id : 0;
}

// A grid that holds the box sizes it to its cell and would pass the change
// on to the box's widgets: they keep their own places and sizes.
void keep_sizes(WM_SCRIPT* box)
{
    // Reaches only the children present now, so it has to run after the last widget was added.
    for (int32_t i = 0; i < box->children.count(); ++i)
        box->children.at(i)->fixed_size = 1;
}

// The separator is an empty label in a line style. Corners are both counted, as in the box itself,
// where a right edge of 899 gives a width of 900; x to x + 1 is thus two pixels wide.
void add_line(WM_SCRIPT* box, int32_t x, int32_t top, int32_t bottom)
{
    make_widget<WM_SCRIPT>(box, WM_LABEL_LAYOUT{.rect = WM_RECT::from_corners(x, top, x + 1, bottom),
                                                .style = STYLE_COMPLEX_MENU_LINE,
                                                .text = ""});
}

WM_SCRIPT* add_label(WM_SCRIPT* box, const WM_RECT& rect, const char* style, const char* text, bool wrap)
{
    auto* label = make_widget<WM_SCRIPT>(box, WM_LABEL_LAYOUT{.rect = rect, .style = style, .text = text});
    if (label)
        label->label_flags |= WM_SCRIPT_LEFT_JUSTIFY | (wrap ? WM_SCRIPT_WRAP_TEXT | WM_SCRIPT_TOP_ALIGN : 0);
    return label;
}

// A click goes to the global callback with the link's code and the id of the team or player. Null
// when the cell could not be made or is not a button.
WM_BUTTON* add_link(WM_GRID* grid, int32_t column, int32_t row, const char* text, const char* style, int32_t link,
                    int32_t id)
{
    auto* button = dynamic_cast<WM_BUTTON*>(grid->add_button_cell(column, row, text, skin_style(style),
                                                                  &app_global_event, widget_code(link), id,
                                                                  WM_BUTTON_EVENT_CLICK));
    if (button) {
        button->button_flags |= WM_BUTTON_LEFT_JUSTIFY;
        button->elide = true;
    }
    return button;
}

void add_logo(WM_GRID* grid, int32_t row, TEAM* team)
{
    auto* logo =
        make_cell_widget<WM_IMAGE>(grid, GRID_COLUMN{0}, GRID_ROW{row}, WM_IMAGE_LAYOUT{.callback = nullptr});
    // The picture stays null when the widget could not be made, so the test below covers both
    // cases before it reads the logo's size. The team's image is const; the scaling works on the
    // widget's own picture.
    const IMAGE* picture = logo ? team->get_logo_image(TEAM_LOGO_SIZE, TEAM_LOGO_SIZE) : nullptr;
    if (picture && picture->width > 0 && picture->height > 0 && logo->width > 0 && logo->height > 0) {
        logo->picture.copy_image(picture);
        logo->picture.scale_to(logo->width, logo->height);
    }
}

void add_header(WM_SCRIPT* box, LEAGUE* league, int32_t right)
{
    if (auto* logo = make_widget<WM_IMAGE>(box, WM_IMAGE_LAYOUT{.rect = {6, 6, LOGO_SIZE, LOGO_SIZE},
                                                                .callback = nullptr})) {
        const IMAGE* picture = league->get_logo_image(LOGO_SIZE, LOGO_SIZE);
        if (picture && picture->width > 0 && picture->height > 0) {
            logo->picture.copy_image(picture);
            logo->picture.scale_to(LOGO_SIZE, LOGO_SIZE);
        }
    }
    const std::string title = league_summary_title(*league);
    const int32_t width = std::max(1, right - TEXT_LEFT);
    // The button is made with no size and takes that of its title. Only a title wider than the
    // room up to the box's right edge is elided and cut to it: with a right edge of 899 that is
    // 899 - 88 = 811 pixels.
    if (auto* button = make_widget<WM_BUTTON>(box, WM_BUTTON_LAYOUT{.rect = {TEXT_LEFT, 8, 0, 0},
                                                                     .style = STYLE_VERDANA_BLUE_BIG_BUTTON,
                                                                     .caption = title.c_str(),
                                                                     .code = LINK_LEAGUE_HOME,
                                                                     .value = league->league_id,
                                                                     .callback = &app_global_event})) {
        button->button_flags |= WM_BUTTON_LEFT_JUSTIFY;
        if (button->width > width) {
            button->elide = true;
            button->resize(clamp16(width), button->height, false);
        }
    }
}

void add_events(WM_SCRIPT* box, const LEAGUE& league, int32_t line_x)
{
    const WORLD* world = current_database ? current_database->world : nullptr;
    if (!world)
        return;
    // Ends 4 pixels before the separator: with line_x at 408 the texts get 408 - 4 - 88 = 316
    // pixels.
    const int32_t width = std::max(1, line_x - 4 - TEXT_LEFT);
    add_label(box, {TEXT_LEFT, 32, width, 0}, STYLE_VERDANA_BLUE_BOLD, "Upcoming Events:", false);
    int32_t y = EVENTS_TOP;
    for (const LEAGUE_EVENT* event : league_summary_events(league, world->current_date)) {
        const std::string line = league_summary_event_line(*event, world->current_date);
        if (auto* label = add_label(box, {TEXT_LEFT, y, width, 0}, STYLE_VERDANA_BLACK_SMALL, line.c_str(), false))
            label->elide = true;
        // Moves on even when a label could not be made, so the other events keep their places.
        y += EVENT_STEP;
    }
}

// The playoff teams; its right edge comes back.
int32_t add_playoff_grid(WM_SCRIPT* box, LEAGUE* league, int32_t left, int32_t height, int32_t f)
{
    // With the font setting at 0 the grid runs from 416 to 676, at 2 from 576 to 956.
    const int32_t right = left + 260 + 60 * f;
    const int16_t columns[3] = {int16_t(-gs_grid_row_height), 1, int16_t(-(80 + 20 * f))};
    WM_GRID* grid = create_grid_with_background(box, clamp16(left), 4, clamp16(right), clamp16(height - 1 - 12),
                                                gs_grid_row_height, 3, columns,
                                                skin_style(STYLE_GRID_DEFAULT_FIXED_TOP),
                                                skin_style(STYLE_TABLE_SCROLLBAR));
    // The right edge is returned even without a grid, so the separator and the leaders still land
    // in their usual places.
    if (!grid) {
        log_failed_widget("WM_GRID", "it could not be made");
        return right;
    }
    box->add_child(grid, true);
    // The heading gets a row of a single column. The three columns are set only after it, for the
    // team rows; in the other order the heading would be squeezed into the narrow logo column.
    grid->set_columns(1, nullptr);
    grid->add_text_cell(0, 0, skin_style(STYLE_VERDANA_BLUE_BOLD),
                        league->league_state == LEAGUE_STATE_REGULAR_SEASON ? "Playoff-bound Teams:"
                                                                            : "Teams that made the Play-Offs:");
    grid->set_columns(3, columns);
    const LEAGUE_SUMMARY_TEAMS shown = league_summary_teams(league);
    int32_t row = 1;
    for (TEAM* team : shown.teams) {
        add_logo(grid, row, team);
        add_link(grid, 1, row, team->get_team_name(true),
                 shown.champion_id != 0 && team->team_id == shown.champion_id ? STYLE_GRID_ENTRY_BUTTON_BOLD_RED
                                                                              : STYLE_GRID_ENTRY_BUTTON,
                 LINK_TEAM, team->team_id);
        const int32_t wins = team->standing.w, losses = team->standing.l;
        // A team without games shows 0 instead of dividing by zero. 90 wins and 72 losses give 90
        // / 162, and the cell reads "90-72, .556".
        const double pct = wins + losses > 0 ? double(wins) / double(wins + losses) : 0.0;
        const std::string record =
            std::to_string(wins) + "-" + std::to_string(losses) + ", " + decimal_to_text(3, pct);
        grid->add_text_cell(2, row, skin_style(STYLE_GRID_ENTRY_RIGHT), record.c_str());
        ++row;
    }
    return right;
}

void add_leaders_grid(WM_SCRIPT* box, LEAGUE* league, int32_t left, int32_t box_right, int32_t height, int32_t f)
{
    // The grid is cut at the box's edge, or left out when no room remains. At font setting 0 it
    // starts at 692 and wants to reach 992: a box ending at 899 cuts it there, one ending at 600
    // gets no leaders.
    const int32_t right = std::min(left + 300 + 80 * f, box_right);
    if (right <= left)
        return;
    const int16_t columns[3] = {2, int16_t(-(34 + 10 * f)), 3};
    // The small text's rows, two pixels taller so that the labels' taller
    // font is not cut.
    const int16_t row_height =
        gs_grid_small_row_height > 0 ? int16_t(gs_grid_small_row_height + LABEL_ROOM) : gs_grid_row_height;
    WM_GRID* grid = create_grid_with_background(box, clamp16(left), 4, clamp16(right), clamp16(height - 1),
                                                row_height, 3, columns, skin_style(STYLE_GRID_BLANK),
                                                skin_style(STYLE_TABLE_SCROLLBAR));
    if (!grid) {
        log_failed_widget("WM_GRID", "it could not be made");
        return;
    }
    box->add_child(grid, true);
    grid->set_columns(1, nullptr);
    // The heading keeps the normal row height; the smaller one is set again before the statistic
    // rows are added.
    grid->set_row_height(gs_grid_row_height);
    grid->add_text_cell(0, 0, skin_style(STYLE_VERDANA_BLUE_BOLD), "League Leaders:");
    grid->set_row_height(row_height);
    grid->set_columns(3, columns);
    const int32_t users = user_team_id();
    int32_t row = 1;
    for (const LEADER_ROW& stat : LEADER_ROWS) {
        // Views of the league's players, each with his season line cached.
        PTRARRAY leaders;
        league->get_stat_leaders(&leaders, stat.code, -1, 0, 0, 0, false, SPLIT_REGULAR_SEASON);
        const auto* player = leaders.count > 0 ? static_cast<const PLAYER*>(leaders.get(0)) : nullptr;
        // A statistic without a leader takes no row: the counter moves only at the end of the
        // loop, so the next one closes the gap.
        if (!player)
            continue;
        // Reads the season line that get_stat_leaders cached on the player, so it must follow that
        // call with the same code.
        const double amount = get_player_cached_stat_value(player, stat.code);
        grid->add_text_cell(0, row, skin_style(STYLE_PANEL_PROFILE_LABEL), stat.label);
        const std::string value =
            stat.decimals > 0 ? decimal_to_text(stat.decimals, amount) : std::to_string(std::lround(amount));
        grid->add_text_cell(1, row, skin_style(STYLE_GRID_ENTRY_LEFT), value.c_str());
        std::string name = player->get_full_name(false).c_str();
        // The team is looked up first, so a player without a team, or with one the database does
        // not hold, shows his name alone.
        if (player->team_id > 0 && current_database->get_team(player->team_id))
            name += std::string(", ") + DATABASE::get_team_abbreviation(player->team_id, current_database);
        add_link(grid, 2, row, name.c_str(),
                 player->team_id > 0 && player->team_id == users ? STYLE_VERDANA_RED_BOLD_SMALL_BUTTON
                                                                 : STYLE_VERDANA_BLUE_BOLD_SMALL_BUTTON,
                 LINK_PLAYER, player->id);
        ++row;
    }
}

}  // namespace

int32_t league_summary_box_height(int32_t font_size_modifier)
{
    // Settings outside 0 to 2 are pulled to the nearer end: -1 gives 130 and 5 gives 170. The
    // builder clamps the same way, so height and columns always belong to the same step.
    return 130 + 20 * std::clamp(font_size_modifier, 0, 2);
}

std::string league_summary_title(const LEAGUE& league)
{
    std::string title = league.name.c_str();
    const LEAGUE* parent = league.parent_league_id != 0 && current_database
                               ? current_database->get_league(league.parent_league_id)
                               : nullptr;
    if (!parent)
        return title;
    title += " (";
    title += DATABASE::get_league_abbreviation(current_database, league.parent_league_id);
    // Searches the title as built so far for the level's long name. "Northern Triple A League"
    // already holds it and becomes "Northern Triple A League (NL)", while "Capital League" on the
    // same level becomes "Capital League (NL, AAA)".
    if (title.find(league_level_text(league.league_level, true)) != std::string::npos)
        return title + ")";
    return title + ", " + league_level_text(league.league_level, false) + ")";
}

// The pointers lead into the world's own event list, so the result is for use at once and not for
// keeping. Without a world it is empty.
std::vector<const LEAGUE_EVENT*> league_summary_events(const LEAGUE& league, const CALENDAR_DATE& today)
{
    std::vector<const LEAGUE_EVENT*> events;
    const WORLD* world = current_database ? current_database->world : nullptr;
    if (!world)
        return events;
    for (int32_t i = 0; i < world->league_events.count; ++i) {
        const auto* event = static_cast<const LEAGUE_EVENT*>(world->league_events.get(i));
        // The type test relies on the order of the event codes: a new milestone numbered at or
        // above the first periodic award would never be listed.
        if (event && !event->deleted && !event->event_over && event->league_id == league.league_id &&
            event->type < FIRST_PERIODIC_EVENT && is_today_or_later(event->start_date, today))
            events.push_back(event);
    }
    // Sorting comes before the cut, or a late event early in the world's list could push out a
    // nearer one. Events of the same day keep their order in that list.
    std::stable_sort(events.begin(), events.end(), [](const LEAGUE_EVENT* a, const LEAGUE_EVENT* b) {
        return a->start_date.is_earlier_than(b->start_date);
    });
    if (events.size() > size_t(LEAGUE_SUMMARY_EVENTS))
        events.resize(size_t(LEAGUE_SUMMARY_EVENTS));
    return events;
}

std::string league_summary_event_line(const LEAGUE_EVENT& event, const CALENDAR_DATE& today)
{
    std::string line = event.start_date.equals(today) ? "Today"
                                                      : get_date_string(event.start_date, DATE_STYLE_SHORT).c_str();
    return line + ": " + event.name.c_str();
}

// Takes its teams from two sources: clinch_state during the regular season, the playoff series
// afterwards. The loop runs over the league's team list in both cases, so the order stays that of
// the league and no team of the list is added twice for playing in several series.
LEAGUE_SUMMARY_TEAMS league_summary_teams(LEAGUE* league)
{
    LEAGUE_SUMMARY_TEAMS shown;
    // Relies on the states being numbered in the order of the season, with pre-season and spring
    // training below the regular season.
    if (!league || league->league_state < LEAGUE_STATE_REGULAR_SEASON)
        return shown;
    const bool regular_season = league->league_state == LEAGUE_STATE_REGULAR_SEASON;
    // The marks are brought up to date before the loop reads them. The champion stays 0 in this
    // branch, whatever champion_team_id holds, so no team is shown in red during the regular
    // season.
    if (regular_season)
        mark_playoff_teams(league, false);
    else
        shown.champion_id = league->champion_team_id;
    PTRARRAY teams;
    league->get_teams(&teams, true);
    for (int32_t i = 0; i < teams.count; ++i) {
        auto* team = static_cast<TEAM*>(teams.get(i));
        if (!team)
            continue;
        const bool kept = regular_season ? team->clinch_state == 1 || team->clinch_state == 2
                                         : series_list_holds_team(league->playoff_series, team->team_id);
        if (kept)
            shown.teams.push_back(team);
    }
    return shown;
}

WM_SCRIPT* create_league_summary_box(LEAGUE* league, int32_t right)
{
    if (!league)
        return nullptr;
    const int32_t f = std::clamp(gs_font_size_modifier, 0, 2);
    const int32_t height = league_summary_box_height(f);
    right = std::max(right, 1);
    auto* box = make_widget<WM_SCRIPT>(nullptr, WM_LABEL_LAYOUT{.rect = WM_RECT::from_corners(0, 0, right, height - 1),
                                                                .style = STYLE_LEAGUE_SUMMARY_BOX,
                                                                .text = ""});
    if (!box)
        return nullptr;
    // A grid cell that holds the box keeps its size.
    box->fixed_size = 1;
    // 408, 488 or 568 by font setting; everything to the right of the events is placed from here.
    const int32_t line_x = 408 + 80 * f;
    add_header(box, league, right);
    add_events(box, *league, line_x);
    add_line(box, line_x, 4, height - 1 - 14);
    if (league->league_state < LEAGUE_STATE_REGULAR_SEASON) {
        // The right corner stays beyond the left one even in a narrow box: a right edge of 899
        // gives 416 to 891, one of 300 gives 416 to 417.
        add_label(box, WM_RECT::from_corners(line_x + 8, 8, std::max(line_x + 9, right - 8), height - 1 - 14),
                  STYLE_VERDANA_BLUE_BOLD,
                  league->league_state == LEAGUE_STATE_PRESEASON
                      ? "The league is in pre-season mode. There is not much to report at the moment."
                      : "The league is in spring training mode. There is not much to report at the moment.",
                  true);
        keep_sizes(box);
        return box;
    }
    // The playoff grid has to come first, since its right edge places the rest. An edge of 676
    // puts the separator at 684 and the leaders at 692.
    const int32_t playoff_right = add_playoff_grid(box, league, line_x + 8, height, f);
    add_line(box, playoff_right + 8, 4, height - 1 - 14);
    add_leaders_grid(box, league, playoff_right + 16, right, height, f);
    keep_sizes(box);
    return box;
}
