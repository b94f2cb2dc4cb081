// The league home page's news box (the chosen article above the newest
// headlines) and its score strip (yesterday's results and today's games).

#include <algorithm>
#include <climits>
#include <new>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/mail/mail_message.h"
#include "model/season/scheduled_game.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "pages/league/league_home_page.h"
#include "pages/league/league_home_texts.h"
#include "pages/league/league_home_views.h"
#include "pages/league/league_schedule_page.h"
#include "platform/date_texts.h"
#include "platform/image.h"
#include "platform/ptrarray.h"
#include "reports/league_home_page.h"
#include "ui/app/starting_pages.h"
#include "ui/framework/display_settings.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/widget_layouts.h"
#include "ui/panels/article_panel.h"
#include "ui/skin_names.h"
#include "ui/wm/button.h"
#include "ui/wm/grid.h"
#include "ui/wm/image_widget.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"

namespace {

// The news lookup's code for every category.
constexpr int32_t ANY_CATEGORY = 10;
constexpr int32_t DATE_COLUMN_WIDTH = 80;
constexpr int32_t FONT_STEP = 20;

// A cell is laid out from both ends. At 200 wide the left logo starts at 5, text runs between 34
// and 166, and the right logo starts at 170, which leaves the same 5 pixels free at its edge.
constexpr int32_t CELL_WIDTH = 200;
constexpr int32_t CELL_HEIGHT = 27;
constexpr int32_t LABEL_WIDTH = 100;
constexpr int32_t LABEL_TOP = 3;
constexpr int32_t LABEL_HEIGHT = 21;
constexpr int32_t LOGO_SIDE = 25;
constexpr int32_t LOGO_LEFT = 5;
constexpr int32_t TEXT_INSET = 34;

void add_label(WM_SCREEN_OBJECT* parent, const WM_RECT& rect, const char* style, const char* text, uint32_t flags)
{
    if (auto* label = make_widget<WM_SCRIPT>(parent, WM_LABEL_LAYOUT{.rect = rect, .style = style, .text = text}))
        label->label_flags = flags;
}

// Leaves the cell without a logo when there is no database, no such team or no usable picture; the
// rest of the cell is still drawn.
void add_logo(WM_SCREEN_OBJECT* cell, int32_t team_id, int32_t x)
{
    TEAM* team = current_database ? current_database->get_team(team_id) : nullptr;
    const IMAGE* picture = team ? team->get_logo_image(LOGO_SIDE, LOGO_SIDE) : nullptr;
    if (!picture || picture->width <= 0 || picture->height <= 0)
        return;
    auto* logo = make_widget<WM_IMAGE>(
        cell, WM_IMAGE_LAYOUT{.rect = {x, 1, LOGO_SIDE, LOGO_SIDE}, .callback = nullptr});
    if (!logo)
        return;
    logo->picture.copy_image(picture);
    logo->picture.scale_to(LOGO_SIDE, LOGO_SIDE);
}

// The line sits in the cell's last pixel column, x 199 for a cell 200 wide, so it parts this game
// from the next one.
void add_separator(WM_SCREEN_OBJECT* cell, int32_t cell_width)
{
    if (WM_SCRIPT* line = create_white_background(clamp16(cell_width - 1), 1, 1, 25))
        cell->add_child(line, true);
}

std::string abbreviation(int32_t team_id)
{
    return DATABASE::get_team_abbreviation(team_id, current_database);
}

// The runs array holds the away team first, then the home team. The winner's text is bold; at
// equal runs neither comparison holds and both stay plain. The home text puts its runs first, so
// the two scores meet at the dash in the middle.
void add_result(WM_SCREEN_OBJECT* cell, const SCHEDULED_GAME& game, int32_t width)
{
    const int32_t away_runs = game.runs[0];
    const int32_t home_runs = game.runs[1];
    // The whole cell opens the box score; what the cell shows lies on it.
    make_widget<WM_BUTTON>(cell, WM_BUTTON_LAYOUT{.rect = {0, 0, cell->width, cell->height},
                                                  .style = STYLE_DEFAULT_BUTTON,
                                                  .caption = "",
                                                  .code = HOME_CODE_BOX_SCORE,
                                                  .value = game.game_id});
    add_separator(cell, width);
    add_logo(cell, game.away_team, LOGO_LEFT);
    add_label(cell, WM_RECT::from_corners(TEXT_INSET, LABEL_TOP, width / 2, 23),
              away_runs > home_runs ? STYLE_VERDANA_WHITE_BOLD : STYLE_VERDANA_WHITE,
              (abbreviation(game.away_team) + " " + std::to_string(away_runs)).c_str(), 0);
    add_label(cell, WM_RECT::from_corners(width / 2 - 10, LABEL_TOP, width / 2 + 10, 23), STYLE_VERDANA_WHITE, "-",
              0);
    add_logo(cell, game.home_team, width - 30);
    add_label(cell, WM_RECT::from_corners(width / 2, LABEL_TOP, width - TEXT_INSET, 23),
              home_runs > away_runs ? STYLE_VERDANA_WHITE_BOLD : STYLE_VERDANA_WHITE,
              (std::to_string(home_runs) + " " + abbreviation(game.home_team)).c_str(), 0);
}

// A game still to come gets no button, so unlike a result it opens nothing. The start time is
// asked for in the active manager's time zone, or in zone 0 when there is no manager.
void add_schedule(WM_SCREEN_OBJECT* cell, const SCHEDULED_GAME& game, int32_t width)
{
    const HUMAN_MANAGER* manager = current_database ? current_database->active_human_manager : nullptr;
    const int32_t time = game.get_universal_start_time(manager ? manager->time_zone : 0.0f);
    // The time is clamped to 0 to 9999 before the narrowing to int16_t, which would otherwise turn
    // a large value into a wrong one: 40000 would become -25536.
    const std::string text = abbreviation(game.away_team) + " @ " + abbreviation(game.home_team) + ", " +
                             format_game_time(int16_t(std::clamp(time, 0, 9999)), true);
    add_separator(cell, width);
    add_logo(cell, game.away_team, LOGO_LEFT);
    add_label(cell, WM_RECT::from_corners(TEXT_INSET, 5, width - TEXT_INSET, 23), STYLE_VERDANA_WHITE_SMALL,
              text.c_str(), 0);
    add_logo(cell, game.home_team, width - 30);
}

// Empty entries are dropped before the sort, so callers can dereference each pointer they get.
// Nothing here deletes the games; the vector only points to them.
std::vector<SCHEDULED_GAME*> games_of_day(WORLD& world, const LEAGUE& league, const CALENDAR_DATE& day)
{
    PTRARRAY list;
    world.get_games_on_date(&list, league.league_id, day);
    std::vector<SCHEDULED_GAME*> games;
    for (int32_t i = 0; i < list.count; ++i)
        if (auto* game = static_cast<SCHEDULED_GAME*>(list.get(i)))
            games.push_back(game);
    sort_schedule_games(&games);
    return games;
}

void add_cells(WM_SCREEN_OBJECT* strip, const std::vector<SCHEDULED_GAME*>& games, int32_t left, int32_t width,
               bool results_only)
{
    for (size_t k = 0; k < games.size(); ++k) {
        // The product is taken in 64 bits so that a long list cannot overflow before the check.
        // With left 100 and width 200, index 163 lands at 32700 and is placed; 164 would land at
        // 32900, past 32767, and ends the loop.
        const int64_t x = left + int64_t(k) * width;
        if (x > INT16_MAX)
            break;  // beyond what a screen object can place
        auto* cell = make_widget<WM_SCRIPT>(
            strip, WM_LABEL_LAYOUT{.rect = {int32_t(x), 0, width, CELL_HEIGHT}, .style = STYLE_BLANK, .text = ""});
        // Positions come from the index, so a cell that could not be made leaves a gap and the
        // later games keep their places.
        if (!cell)
            continue;
        // Yesterday's list comes in with results_only set and shows scores throughout; today's is
        // decided game by game, so finished and coming games can stand side by side.
        if (results_only || games[k]->played)
            add_result(cell, *games[k], width);
        else
            add_schedule(cell, *games[k], width);
    }
}

}  // namespace

// Needs page.frame to be set. The chosen article takes the upper two thirds and the headlines the
// rest: a height of 400 gives 2 * (400 / 3) = 266, so the article is 262 high and the grid runs
// from 265 to 396. page.article and page.headline_grid are set only for widgets that were made;
// create_page nulls them beforehand.
void build_home_news_box(LEAGUE_HOME_PAGE& page, LEAGUE& league, const WM_RECT& rect)
{
    PTRARRAY news;  // views of the database's messages
    DATABASE::get_league_messages(ANY_CATEGORY, &news, league.league_id);
    sort_news_newest_first(&news);
    auto* box = make_widget<WM_SCRIPT>(page.frame, WM_LABEL_LAYOUT{.rect = rect, .style = STYLE_BOX_STATS, .text = ""});
    if (!box)
        return;
    add_label(box, {4, 2, 0, 19}, STYLE_BOX_STATS_TITLE, "LEAGUE NEWS", WM_SCRIPT_LEFT_JUSTIFY);
    const int32_t width = rect.w;
    const int32_t height = rect.h;
    // A link's negative index reads as the newest headline; one past the
    // end shows no article and marks no headline.
    const int32_t selected = std::max(page.selected_headline, 0);
    if (selected < news.count) {
        auto* message = static_cast<MAIL_MESSAGE*>(news.get(selected));
        auto* article = new (std::nothrow)
            ARTICLE_PANEL(2, gs_grid_row_height, clamp16(width - 4), clamp16(2 * (height / 3) - 4), message, false, false);
        if (article) {
            box->add_child(article, true);
            page.article = article;
        } else {
            log_failed_widget("ARTICLE_PANEL", "it could not be made");
        }
    }
    const int16_t columns[2] = {1, int16_t(-(DATE_COLUMN_WIDTH + FONT_STEP * gs_font_size_modifier))};
    auto* grid = make_widget<WM_GRID>(
        nullptr, WM_GRID_LAYOUT{.rect = WM_RECT::from_corners(2, 2 * (height / 3) - 1, width - 4, height - 4),
                                .style = STYLE_GRID_DEFAULT_FIXED_TOP,
                                .columns = 2,
                                .column_weights = columns,
                                .row_height = gs_grid_row_height});
    if (!grid)
        return;
    // The row count depends on the height the grid ended up with, so it can be worked out only
    // once the grid exists.
    const int32_t rows = home_news_rows(news.count, grid->height);
    for (int32_t i = 0; i < rows; ++i) {
        auto* message = static_cast<MAIL_MESSAGE*>(news.get(i));
        // A missing message leaves its row blank instead of closing the gap, which keeps the row
        // number equal to the index in the sorted list.
        if (!message)
            continue;
        KELM_STRING subject;
        message->get_subject(&subject);
        // A click sends i back through handle_page, which stores it as selected_headline. The
        // index is remembered, not the message, so the list has to be fetched and sorted the same
        // way on each build for the article to match the click.
        make_cell_widget<WM_BUTTON>(
            grid, GRID_COLUMN{0}, GRID_ROW{i},
            WM_BUTTON_LAYOUT{.style = i == selected ? STYLE_GRID_ENTRY_BUTTON_BOLD_RED
                                                                  : STYLE_GRID_ENTRY_BUTTON,
                             .caption = subject.c_str(),
                             .code = HOME_CODE_HEADLINE,
                             .value = i});
        grid->add_text_cell(1, i, skin_style(STYLE_GRID_ENTRY_LEFT), ARTICLE_PANEL::date_label(message));
    }
    box->add_child(grid, true);
    page.headline_grid = grid;
}

// Must run after the page's ticker_frame is made. On an early return page.ticker_strip stays null,
// and monitor() then does not try to slide it.
void build_home_score_strip(LEAGUE_HOME_PAGE& page, LEAGUE& league)
{
    WORLD* world = current_database ? current_database->world : nullptr;
    if (!world || !page.ticker_frame)
        return;
    const int32_t width = CELL_WIDTH + FONT_STEP * gs_font_size_modifier;
    CALENDAR_DATE day = world->current_date;
    day.subtract_days(1);
    const std::vector<SCHEDULED_GAME*> yesterday = games_of_day(*world, league, day);
    const std::vector<SCHEDULED_GAME*> today = games_of_day(*world, league, world->current_date);
    // Both days' counts are needed before the strip is made, because the layout gives its full
    // width as well as the place of the TODAY heading.
    const STRIP_LAYOUT layout = score_strip_layout(int32_t(yesterday.size()), int32_t(today.size()), width);
    // The width is capped at 32767, the same limit at which add_cells stops placing games.
    auto* strip = make_widget<WM_SCRIPT>(
        nullptr, WM_LABEL_LAYOUT{.rect = {0, 0, std::min<int32_t>(layout.width, INT16_MAX), CELL_HEIGHT},
                                 .style = STYLE_BLANK,
                                 .text = ""});
    if (!strip)
        return;
    add_label(strip, {0, LABEL_TOP, LABEL_WIDTH + 1, LABEL_HEIGHT}, STYLE_VERDANA_WHITE_BOLD, "YESTERDAY : ", 0);
    if (yesterday.empty())
        add_label(strip, {LABEL_WIDTH, LABEL_TOP, LABEL_WIDTH + 1, LABEL_HEIGHT}, STYLE_VERDANA_WHITE_BOLD,
                  "No Games.", 0);
    else
        add_cells(strip, yesterday, LABEL_WIDTH, width, true);
    add_label(strip, {layout.today_x, LABEL_TOP, LABEL_WIDTH + 1, LABEL_HEIGHT}, STYLE_VERDANA_WHITE_BOLD,
              "TODAY : ", 0);
    add_cells(strip, today, layout.today_x + LABEL_WIDTH, width, false);
    page.ticker_frame->add_child(strip, true);
    // Made apart from the frame, the strip shows once it is in it.
    if (page.ticker_frame->shown)
        strip->show(true);
    page.ticker_strip = strip;
}
