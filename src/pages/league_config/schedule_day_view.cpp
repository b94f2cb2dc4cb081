// The schedule editor's day view: the league's games of the selected day,
// each changed on its own, and below them the block that adds a series.
// Every change is one model operation, which refuses what would make a
// game of no club, of a club against itself, or change a played game.

#include <algorithm>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/season/schedule_edits.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "pages/league_config/edit_schedule_page.h"
#include "pages/league_config/league_config_menus.h"
#include "platform/date_texts.h"
#include "ui/framework/date_selector.h"
#include "ui/framework/message_box.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/widget_layouts.h"
#include "ui/skin_names.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/grid.h"
#include "ui/wm/menu.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/skin.h"
#include "ui/wm/text_edit.h"

namespace {

// Fills the page's frame with two grids, the games of selected_date above and the choices for a
// new series below, and carries out the commands their widgets send. Each widget is given a code
// and, where needed, a value: a game id in the upper grid, a side in the lower one, 0 for visiting
// and 1 for home. day_command reads the new choice from the widget itself and either hands it to a
// model function or stores it in the page's series fields. Those fields hold the series until its
// button is pressed, and the lower grid is rebuilt from them on a refresh. A model result other
// than DONE becomes a message box.
constexpr int32_t ROW_HEIGHT = 24;
// The add block's rows, and room for the grid's own margins.
constexpr int32_t SERIES_ROWS = 7;
constexpr int32_t SERIES_MARGIN = 12;
constexpr int32_t DATE_STYLE_WITH_WEEKDAY = 8;
constexpr int32_t GAME_COLUMNS = 7;
// One weight for each column, in the order of the captions in build_day_games; they add up to 100.
constexpr int16_t GAME_WEIGHTS[GAME_COLUMNS] = {8, 24, 24, 14, 8, 12, 10};
constexpr int16_t DATE_WEIGHTS[2] = {40, 60};
constexpr int32_t SERIES_COLUMNS = 3;
constexpr int16_t SERIES_WEIGHTS[SERIES_COLUMNS] = {30, 30, 40};
constexpr int16_t SELECTOR_YEARS_AROUND = 1;

// Indexed directly by game type, so the texts must stay in the order of the GAME_TYPE values, with
// the all-star game last.
constexpr const char* GAME_TYPE_TEXTS[] = {"Regular Season", "Exhibition", "Spring Training", "Playoff Game",
                                           "All-Star Game"};

// The add block's game types in their list order; no all-star game.
constexpr WM_LIST_ITEM SERIES_TYPES[] = {
    {"Regular Season Game", GAME_TYPE_REGULAR_SEASON},
    {"Spring Training Game", GAME_TYPE_SPRING_TRAINING},
    {"Exhibition Game", GAME_TYPE_EXHIBITION},
    {"Playoff Game", GAME_TYPE_PLAYOFF},
};

const char* game_type_text(int16_t type)
{
    // The type is signed, so both ends are checked before it is used as an index; an unknown type
    // shows as empty text.
    return type >= 0 && type <= GAME_TYPE_ALL_STAR ? GAME_TYPE_TEXTS[type] : "";
}

const TEAM* live_team(int32_t team_id)
{
    // Ids of 0 or less are never looked up, and a deleted club counts as none, so callers have one
    // null case to handle.
    const TEAM* team = current_database && team_id > 0 ? current_database->get_team(team_id) : nullptr;
    return team && !team->deleted ? team : nullptr;
}

std::string team_text(const TEAM& team)
{
    return std::string(team.name.c_str()) + " " + team.nickname.c_str();
}

// The league's clubs by name (ties by id), the all-star clubs left out.
std::vector<const TEAM*> league_teams(int32_t league_id)
{
    std::vector<const TEAM*> teams;
    // League 0, the "No League Selected" entry, gives an empty list without a scan.
    for (int32_t i = 0; current_database && league_id > 0 && i < current_database->teams.count; ++i) {
        const auto* team = static_cast<const TEAM*>(current_database->teams.get(i));
        if (team && !team->deleted && !team->allstar_team && team->league_id == league_id)
            teams.push_back(team);
    }
    std::sort(teams.begin(), teams.end(), [](const TEAM* a, const TEAM* b) {
        const int order = std::strcmp(a->name.c_str(), b->name.c_str());
        // The id settles equal names because std::sort doesn't keep the order of equal elements;
        // clubs of the same name could otherwise change places.
        return order != 0 ? order < 0 : a->team_id < b->team_id;
    });
    return teams;
}

// "No Team Selected", then the clubs; a chosen club of another league is
// kept at the end so that the list shows it. The texts live in `texts`.
std::vector<WM_LIST_ITEM> team_items(int32_t league_id, int32_t chosen, std::vector<std::string>* texts)
{
    std::vector<const TEAM*> teams = league_teams(league_id);
    // An all-star club is added here too, since league_teams leaves it out even in its own league.
    // A chosen id of 0 or of a deleted club adds nothing.
    if (const TEAM* current = live_team(chosen); current && std::find(teams.begin(), teams.end(), current) == teams.end())
        teams.push_back(current);
    texts->clear();
    // The items point into these strings. Growing the vector would move them and leave earlier
    // pointers dangling, so the full size is reserved first. The caller must keep `texts` alive
    // and unchanged while it uses the items.
    texts->reserve(teams.size());
    std::vector<WM_LIST_ITEM> items{{"No Team Selected", 0}};
    for (const TEAM* team : teams) {
        texts->push_back(team_text(*team));
        items.push_back({texts->back().c_str(), team->team_id});
    }
    return items;
}

// The items point into `texts` as in team_items, so the same rule holds for its lifetime.
std::vector<WM_LIST_ITEM> league_items(std::vector<std::string>* texts)
{
    const std::vector<LEAGUE*> leagues = live_leagues();
    texts->clear();
    texts->reserve(leagues.size());
    std::vector<WM_LIST_ITEM> items{{"No League Selected", 0}};
    for (const LEAGUE* league : leagues) {
        texts->push_back(league_entry_text(*league));
        items.push_back({texts->back().c_str(), league->league_id});
    }
    return items;
}

// `code` tells day_command what to do and `value` tells it which game or side is meant; the chosen
// entry is read from the list box when the command arrives.
WM_LIST_BOX* list_cell(WM_GRID* grid, int32_t column, int32_t row, const std::vector<WM_LIST_ITEM>& items,
                       int32_t selected, int32_t code, int32_t value)
{
    return make_cell_widget<WM_LIST_BOX>(grid, GRID_COLUMN{column}, GRID_ROW{row},
                                         WM_LIST_BOX_LAYOUT{.items = items.data(),
                                                            .item_count = int32_t(items.size()),
                                                            .selected_value = selected,
                                                            .code = code,
                                                            .value = value});
}

void text_cell(WM_GRID* grid, int32_t column, int32_t row, const char* style, const std::string& text)
{
    grid->add_text_cell(column, row, skin_style(style), text.c_str());
}

// What the user is told when the model keeps a game as it was.
const char* refusal_text(SCHEDULE_EDIT result)
{
    switch (result) {
    case SCHEDULE_EDIT::PLAYED: return "This game has already been played and cannot be changed.";
    case SCHEDULE_EDIT::NO_TEAM: return "Please select a team for both sides of the game.";
    case SCHEDULE_EDIT::SAME_TEAMS: return "A team cannot play against itself.";
    case SCHEDULE_EDIT::BAD_TIME: return "Please enter a start time such as 7:05 pm.";
    case SCHEDULE_EDIT::BAD_SERIES: return "Please select a day and the number of games of the series.";
    case SCHEDULE_EDIT::NO_GAME: return "This game is no longer on the schedule.";
    case SCHEDULE_EDIT::DONE: break;
    }
    // Null means there is nothing to report, which callers take as success. A new refusal
    // therefore needs its own case above, or it would pass in silence.
    return nullptr;
}

}  // namespace

void EDIT_SCHEDULE_PAGE::build_day_view(const LEAGUE& edited)
{
    const int32_t width = frame->get_content_width();
    const int32_t height = frame->get_content_height();
    // The series block sits at the bottom and the games get the rest. With a height of 600 it
    // starts at 600 - 168 - 12 = 420 and the day grid ends at 419. With a height of 200 the sum
    // gives 20, so the floor of 72 applies and keeps three rows: title, captions and one game.
    const int32_t series_top = std::max(ROW_HEIGHT * 3, height - ROW_HEIGHT * SERIES_ROWS - SERIES_MARGIN);
    day_grid = make_widget<WM_GRID>(frame, WM_GRID_LAYOUT{.rect = {0, 0, clamp16(width), clamp16(series_top - 1)},
                                                          .style = STYLE_GRID_DEFAULT_NO_LINES,
                                                          .columns = GAME_COLUMNS,
                                                          .column_weights = GAME_WEIGHTS,
                                                          .row_height = ROW_HEIGHT,
                                                          .background = true});
    series_grid =
        make_widget<WM_GRID>(frame, WM_GRID_LAYOUT{.rect = {0, clamp16(series_top), clamp16(width), clamp16(height)},
                                                   .style = STYLE_GRID_DEFAULT_NO_LINES,
                                                   .columns = SERIES_COLUMNS,
                                                   .column_weights = SERIES_WEIGHTS,
                                                   .row_height = ROW_HEIGHT,
                                                   .background = true});
    // Either grid may be missing; the other is still filled.
    if (day_grid)
        build_day_games(edited);
    if (series_grid)
        build_series_block();
}

void EDIT_SCHEDULE_PAGE::build_day_games(const LEAGUE& edited)
{
    WM_GRID* grid = day_grid;
    // The title row has two wide cells. The seven game columns are set only after it is filled and
    // before the captions are written, so this order has to stay.
    grid->set_columns(2, DATE_WEIGHTS);
    const KELM_STRING day_text = get_date_string(selected_date, DATE_STYLE_WITH_WEEKDAY);
    text_cell(grid, 0, 0, STYLE_GRID_TITLE_LEFT, std::string("Selected Date: ") + day_text.c_str());
    int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    grid->get_cell_rect(1, 0, &x1, &y1, &x2, &y2);
    // Without a selected date the years offered centre on the league's season: a season of 2000
    // gives 1999 to 2001.
    const int16_t year = selected_date.is_set() ? selected_date.year : edited.season_year;
    // Sized from the cell: at most 260 wide and 2 less than its height. A failed allocation gives
    // null, and the rest of the view is built without the selector. The pointer is kept because
    // day_command compares the sender with it.
    date_selector = new (std::nothrow)
        DATE_SELECTOR(&page_event_callback, widget_code(EDIT_SCHEDULE_CODE_DATE), EDIT_SCHEDULE_CODE_DATE,
                      clamp16(std::min(x2 - x1, 260)), clamp16(y2 - y1 - 2), selected_date,
                      int16_t(year - SELECTOR_YEARS_AROUND), int16_t(year + SELECTOR_YEARS_AROUND), "PANEL_FRAME");
    if (date_selector)
        grid->set_cell_object(1, 0, date_selector);

    grid->set_columns(GAME_COLUMNS, GAME_WEIGHTS);
    const char* captions[GAME_COLUMNS] = {"Game ID", "Visiting Team", "Home Team", "Game Type", "League", "Time", ""};
    for (int32_t c = 0; c < GAME_COLUMNS; ++c)
        text_cell(grid, c, 1, STYLE_GRID_TITLE_LEFT, captions[c]);

    const WORLD* world = current_database->world;
    int32_t row = 2;
    // Shared by all the lists below and cleared by each team_items call, so items must go into
    // their list box before the next call.
    std::vector<std::string> texts;
    for (int32_t i = 0; world && i < world->scheduled_games.count; ++i) {
        const auto* game = static_cast<const SCHEDULED_GAME*>(world->scheduled_games.get(i));
        // Skipped games don't advance `row`, so the rows shown have no gaps.
        if (!game || game->deleted || game->league_id != edited.league_id || !game->get_date().equals(selected_date))
            continue;
        // Visiting club first, so a side's index also gives its column, 1 + side.
        const TEAM* sides[2] = {live_team(game->away_team), live_team(game->home_team)};
        const LEAGUE* game_league = current_database->get_league(game->league_id);
        text_cell(grid, 0, row, STYLE_GRID_DEFAULT_NO_LINES, std::to_string(game->game_id));
        text_cell(grid, 3, row, STYLE_GRID_DEFAULT_NO_LINES, game_type_text(game->game_type));
        text_cell(grid, 4, row, STYLE_GRID_DEFAULT_NO_LINES, game_league ? game_league->abbr.c_str() : "");
        // A played game is history: its teams and time are shown, not offered.
        const bool open = !game->played && !game->in_progress;
        for (int32_t side = 0; side < 2; ++side) {
            // A side without a live club is plain empty text even in an open game, while the other
            // side can still be a list.
            if (!sides[side] || !open) {
                text_cell(grid, 1 + side, row, STYLE_GRID_DEFAULT_NO_LINES, sides[side] ? team_text(*sides[side]) : "");
                continue;
            }
            // The clubs offered come from this side's own league, which need not be the edited
            // one.
            const std::vector<WM_LIST_ITEM> items = team_items(sides[side]->league_id, sides[side]->team_id, &texts);
            list_cell(grid, 1 + side, row, items, sides[side]->team_id,
                      side == 0 ? EDIT_SCHEDULE_CODE_VISITING_TEAM : EDIT_SCHEDULE_CODE_HOME_TEAM, game->game_id);
        }
        const std::string time = format_schedule_time(game->time);
        // Only an open game gets the time field and the delete button; otherwise the last column
        // stays empty.
        if (open) {
            make_cell_widget<WM_TEXT_EDIT>(grid, GRID_COLUMN{5}, GRID_ROW{row},
                                           WM_TEXT_EDIT_LAYOUT{.text = time.c_str(),
                                                               .maximum_length = EDIT_SCHEDULE_TIME_LENGTH,
                                                               .code = EDIT_SCHEDULE_CODE_TIME,
                                                               .value = game->game_id});
            make_cell_widget<WM_BUTTON>(grid, GRID_COLUMN{6}, GRID_ROW{row},
                                        WM_BUTTON_LAYOUT{.style = STYLE_DIALOG_BUTTON,
                                                         .caption = "Delete",
                                                         .code = EDIT_SCHEDULE_CODE_DELETE_GAME,
                                                         .value = game->game_id});
        } else {
            text_cell(grid, 5, row, STYLE_GRID_DEFAULT_NO_LINES, time);
        }
        ++row;
    }
}

// Fills rows 0 to 6, the seven that SERIES_ROWS makes room for; another row here needs a higher
// count there. The selections shown come from the page's fields, so they survive a refresh.
void EDIT_SCHEDULE_PAGE::build_series_block()
{
    WM_GRID* grid = series_grid;
    text_cell(grid, 0, 0, STYLE_GRID_TITLE_LEFT, "Add new Series / Game");
    text_cell(grid, 0, 1, STYLE_GRID_DEFAULT_NO_LINES, "Select Visiting Team");
    text_cell(grid, 1, 1, STYLE_GRID_DEFAULT_NO_LINES, "Select Home Team");
    std::vector<std::string> texts;
    const std::vector<WM_LIST_ITEM> leagues = league_items(&texts);
    for (int32_t side = 0; side < 2; ++side) {
        list_cell(grid, side, 2, leagues, series_league_id[side], EDIT_SCHEDULE_CODE_SERIES_LEAGUE, side);
        // Separate from `texts`, which still backs the league entries used for both sides;
        // team_items would clear it.
        std::vector<std::string> team_texts;
        const std::vector<WM_LIST_ITEM> teams = team_items(series_league_id[side], series_team_id[side], &team_texts);
        list_cell(grid, side, 3, teams, series_team_id[side], EDIT_SCHEDULE_CODE_SERIES_TEAM, side);
    }
    text_cell(grid, 0, 4, STYLE_GRID_DEFAULT_NO_LINES, "Select Game Type");
    text_cell(grid, 1, 4, STYLE_GRID_DEFAULT_NO_LINES, "Select Number of Games");
    list_cell(grid, 0, 5, std::vector<WM_LIST_ITEM>(std::begin(SERIES_TYPES), std::end(SERIES_TYPES)),
              series_game_type, EDIT_SCHEDULE_CODE_SERIES_TYPE, 0);
    std::vector<std::string> counts;
    std::vector<WM_LIST_ITEM> count_items;
    // Reserved in full because count_items points into these strings, as in team_items.
    counts.reserve(SCHEDULE_SERIES_MAX_GAMES);
    for (int32_t n = 1; n <= SCHEDULE_SERIES_MAX_GAMES; ++n) {
        counts.push_back(std::to_string(n) + " Game");
        count_items.push_back({counts.back().c_str(), n});
    }
    list_cell(grid, 1, 5, count_items, series_games, EDIT_SCHEDULE_CODE_SERIES_GAMES, 0);
    // The button carries no value: schedule_series_now takes the whole series from the page's
    // fields.
    make_cell_widget<WM_BUTTON>(grid, GRID_COLUMN{0}, GRID_ROW{6},
                                WM_BUTTON_LAYOUT{.style = STYLE_DIALOG_BUTTON,
                                                 .caption = "Schedule Series / Game",
                                                 .code = EDIT_SCHEDULE_CODE_SCHEDULE_SERIES});
}

// The day view's commands; -1 for a code that is none of them.
int32_t EDIT_SCHEDULE_PAGE::day_command(WM_SCREEN_OBJECT* object, int32_t code, int32_t value)
{
    WORLD* world = current_database->world;
    const auto* list = dynamic_cast<const WM_LIST_BOX*>(object);
    // 0 stands both for "no list" and for the entry "No Team Selected", so the cases below test
    // `list` before they use it.
    const int32_t chosen = list ? list->selected_value : 0;
    SCHEDULE_EDIT result = SCHEDULE_EDIT::DONE;
    switch (code) {
    case EDIT_SCHEDULE_CODE_DATE:
        // Accepted only from the page's own selector and only with a date set; otherwise the view
        // stays on its day.
        if (object && object == date_selector && date_selector->date.is_set()) {
            selected_date = date_selector->date;
            request_refresh();
        }
        return WM_RESULT_NONE;
    case EDIT_SCHEDULE_CODE_VISITING_TEAM:
    case EDIT_SCHEDULE_CODE_HOME_TEAM:
        // Without a list there is no choice, and going on would send team 0 to the model.
        if (!list)
            return WM_RESULT_NONE;
        // The side is 0 for visiting and 1 for home, as in build_day_games, and `value` is the
        // game id.
        result = set_scheduled_game_team(world, selected_league_id, value,
                                         code == EDIT_SCHEDULE_CODE_VISITING_TEAM ? 0 : 1, chosen);
        break;
    case EDIT_SCHEDULE_CODE_TIME: {
        const auto* edit = dynamic_cast<const WM_TEXT_EDIT*>(object);
        const std::string text = edit ? edit->get_text() : "";
        // An empty field, or an object that is no text field, leaves the time alone and shows no
        // message.
        if (text.empty())
            return WM_RESULT_NONE;
        uint16_t hhmm = 0;
        // Text that can't be read as a time doesn't reach the model; it takes the same path to a
        // message as a refusal by the model.
        result = parse_schedule_time(text.c_str(), &hhmm) ? set_scheduled_game_time(world, selected_league_id, value, hhmm)
                                                          : SCHEDULE_EDIT::BAD_TIME;
        break;
    }
    case EDIT_SCHEDULE_CODE_DELETE_GAME:
        result = delete_scheduled_game(world, selected_league_id, value);
        // The game's row has to go and other pages may show the game, so all are marked. A refused
        // deletion gets its refresh after the message at the end.
        if (result == SCHEDULE_EDIT::DONE) {
            mark_all_pages_for_update();
            request_refresh();
        }
        break;
    case EDIT_SCHEDULE_CODE_SERIES_LEAGUE:
    case EDIT_SCHEDULE_CODE_SERIES_TEAM:
        // `value` indexes the two-element series fields, so anything but 0 or 1 is dropped first.
        if (!list || value < 0 || value > 1)
            return WM_RESULT_NONE;
        if (code == EDIT_SCHEDULE_CODE_SERIES_LEAGUE) {
            // The old club must be cleared with the league: team_items would otherwise add it to
            // the end of the new league's list as a chosen club from elsewhere.
            series_league_id[value] = chosen;
            series_team_id[value] = 0;  // the team lists follow the leagues
        } else {
            series_team_id[value] = chosen;
        }
        // The lists are rebuilt from the fields, so a new league brings its own clubs.
        request_refresh();
        return WM_RESULT_NONE;
    case EDIT_SCHEDULE_CODE_SERIES_TYPE:
        // No other list depends on the type or the number of games, so both are stored without a
        // refresh.
        if (list)
            series_game_type = int16_t(chosen);
        return WM_RESULT_NONE;
    case EDIT_SCHEDULE_CODE_SERIES_GAMES:
        if (list)
            series_games = chosen;
        return WM_RESULT_NONE;
    case EDIT_SCHEDULE_CODE_SCHEDULE_SERIES:
        return schedule_series_now();
    default:
        return -1;
    }
    // Shared end of the game commands. DONE has no text and passes straight through.
    if (const char* why = refusal_text(result)) {
        show_message_box_with_help(0, area_index, "Information", why);
        // The control shows what it was told; the game is as it was.
        request_refresh();
    }
    return WM_RESULT_NONE;
}

int32_t EDIT_SCHEDULE_PAGE::schedule_series_now()
{
    SCHEDULE_SERIES series;
    // The series goes under the home side's league, and the visiting club may come from another.
    // The day view lists only the edited league's games, so a series of a different league doesn't
    // appear there.
    series.league_id = series_league_id[1];
    series.away_team = series_team_id[0];
    series.home_team = series_team_id[1];
    series.games = series_games;
    series.game_type = series_game_type;
    series.first_day = selected_date;
    const SCHEDULE_EDIT result = schedule_series(current_database->world, series);
    // A refusal leaves the fields and the lists as they are, so the user can correct one choice
    // and press the button again.
    if (const char* why = refusal_text(result)) {
        show_message_box_with_help(0, area_index, "Information", why);
        return WM_RESULT_NONE;
    }
    // The refresh brings in any new game of the selected day. The series fields aren't reset, so
    // the same choices stand for the next one.
    mark_all_pages_for_update();
    request_refresh();
    return WM_RESULT_NONE;
}
