// The schedule page's day views: the scores view (the day's games as boxes
// in two columns) and the coming week with its probable starters.

#include <algorithm>
#include <new>
#include <string>
#include <vector>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/game/game_to_date_stats.h"
#include "model/game/replays.h"
#include "model/league/league.h"
#include "model/player/day_performance.h"
#include "model/player/pitching_stats.h"
#include "model/player/player.h"
#include "model/season/playoff_series.h"
#include "model/season/scheduled_game.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "pages/league/league_schedule_page.h"
#include "platform/date_texts.h"
#include "platform/folder.h"
#include "platform/image.h"
#include "platform/kelm_string.h"
#include "platform/label_texts.h"
#include "platform/number_texts.h"
#include "platform/ptrarray.h"
#include "reports/real_time_sim_page.h"
#include "ui/app/app_framework.h"
#include "ui/app/deferred_startup.h"
#include "ui/app/person_picture_images.h"
#include "ui/framework/app_hooks.h"
#include "ui/framework/hyper_text.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/upper_area_page.h"
#include "ui/framework/widget_layouts.h"
#include "ui/panels/grid_background.h"
#include "ui/skin_names.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/colour_contrast.h"
#include "ui/wm/frames.h"
#include "ui/wm/grid.h"
#include "ui/wm/image_widget.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"

namespace {

constexpr int32_t DATE_STYLE_SHORT = 2;
constexpr int32_t UPCOMING_DAYS = 7;
constexpr int32_t FARTHEST_TURN = 5;  // starters are guessed no further ahead
constexpr int32_t LOGO_SIZE = 150;
constexpr int32_t BOX_WIDTH = 360;
constexpr int32_t BOX_HEIGHT = 180;
constexpr int32_t BOX_GAP = 8;
constexpr int32_t ROW_GAP = 4;
// Height of the spacer below the last row of boxes; ROW_GAP is the height of the spacers between
// the rows.
constexpr int32_t LAST_ROW_GAP = 40;
// Two boxes of 360 and the gap of 8 take 728, which leaves about 22 at the right for the scroll
// bar. A wider box or gap needs a wider grid, and then PERFORMANCE_LEFT has to move right too, as
// the performance boxes start at 758.
constexpr int32_t GRID_WIDTH = 750;
constexpr int32_t BUTTON_HEIGHT = 19;
constexpr int32_t INNING_COLUMNS = 9;
constexpr size_t PERFORMANCE_BOXES = 3;
constexpr int32_t PERFORMANCE_LEFT = 758;
constexpr int32_t PERFORMANCE_RIGHT = 1088;
// Distance from one box's top to the next. It has to stay above PERFORMANCE_HEIGHT, or the stacked
// boxes would touch.
constexpr int32_t PERFORMANCE_STEP = 88;
constexpr int32_t PERFORMANCE_HEIGHT = 84;

int16_t row_height()
{
    // The shared height counts once it has been set to something above zero; until then rows are
    // 20 high.
    return gs_grid_row_height > 0 ? gs_grid_row_height : int16_t(20);
}

const HUMAN_MANAGER* active_manager()
{
    return current_database ? current_database->active_human_manager : nullptr;
}

int32_t manager_team_id()
{
    const HUMAN_MANAGER* manager = active_manager();
    // 0 stands for "no manager". Callers that compare it with a game's teams have to rule out 0
    // first, as create_game_box does.
    return manager ? manager->team_id : 0;
}

bool is_commissioner()
{
    const HUMAN_MANAGER* manager = active_manager();
    return manager && manager->is_commissioner();
}

// The start time on the manager's clock.
const char* start_time_text(const SCHEDULED_GAME& game)
{
    const HUMAN_MANAGER* manager = active_manager();
    // Without an active manager the time is worked out for zone 0. The clamp to 0..9999 keeps the
    // value within int16_t, so the cast below cannot wrap.
    const int32_t time = game.get_universal_start_time(manager ? manager->time_zone : 0.0f);
    return format_game_time(int16_t(std::clamp(time, 0, 9999)), false);
}

std::string record_of(const TEAM& team, int16_t game_type, int32_t split)
{
    WIN_LOSS_RECORD record;
    // Gives text such as "12-7", wins first. The split picks which games count: all of them, those
    // on the road or those at home.
    team.calc_split_record(&record, game_type, split);
    return std::to_string(record.wins) + "-" + std::to_string(record.losses);
}

// The starter's season line in the league, by the game's kind.
const PITCHING_STATS& starter_line(PLAYER* starter, int32_t league_id, int16_t game_type)
{
    const int32_t split = game_type == GAME_TYPE_SPRING_TRAINING ? SPLIT_SPRING_TRAINING
                          : game_type == GAME_TYPE_PLAYOFF      ? SPLIT_PLAYOFFS
                                                                  : SPLIT_REGULAR_SEASON;
    // The result is the player's own pitching_totals, recalculated here, and not a separate copy.
    // The next calculation for the same player changes what the reference shows, so read the
    // numbers straight after the call. The starter must not be null.
    starter->calc_pitching_stats(league_id, 0, 0, split, -1);
    return starter->pitching_totals;
}

WM_SCRIPT* add_label(WM_SCREEN_OBJECT* parent, int32_t left, int32_t top, int32_t right, int32_t bottom,
                     const char* style, const char* text, uint32_t flags = 0)
{
    // Callers treat the corners as inclusive: a label of width w starting at x is given x + w - 1
    // as its right edge. The result can be null, so test it before use.
    auto* label = make_widget<WM_SCRIPT>(
        parent, WM_LABEL_LAYOUT{.rect = WM_RECT::from_corners(left, top, right, bottom), .style = style, .text = text});
    // The flags are added to those the label already has; none are cleared.
    if (label && flags)
        label->label_flags |= flags;
    return label;
}

void add_background(WM_SCREEN_OBJECT* parent, int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    // An empty label whose style paints the area. The callers add it before the logos, names and
    // numbers that lie on the same area, and that order should be kept when something is added to
    // a box.
    add_label(parent, left, top, right, bottom, STYLE_WHITE_TRANSPARENT_BACKGROUND, "");
}

void add_logo(WM_SCREEN_OBJECT* parent, TEAM* team, int32_t x, int32_t y)
{
    const IMAGE* logo = team->get_logo_image(20, 20);
    // A club without a logo gets no widget. The name beside it has a fixed position, so the place
    // simply stays empty and nothing moves.
    if (!logo || !logo->has_pixels())
        return;
    if (auto* image = make_widget<WM_IMAGE>(parent, WM_IMAGE_LAYOUT{.rect = {x, y, 20, 20}, .callback = nullptr}))
        image->picture.copy_image(logo);
}

// A player's picture at that size, in his club's away uniform when asked.
void add_person_picture(WM_SCREEN_OBJECT* parent, PLAYER* player, bool away, int32_t x, int32_t y, int32_t width,
                        int32_t height)
{
    IMAGE picture;
    // The picture is loaded before the widget is made, so a player without one leaves no empty
    // image in the box.
    if (!load_person_picture(player, &picture, false, away) || !picture.has_pixels())
        return;
    if (auto* image = make_widget<WM_IMAGE>(parent, WM_IMAGE_LAYOUT{.rect = {x, y, width, height}, .callback = nullptr})) {
        image->picture.copy_image(&picture);
        // Scaling follows the copy because it works on the widget's own picture.
        image->picture.scale_to(width, height);
    }
}

// A team's name that opens its page. A name that would run past its button
// ends in "..." there; one that fits the button keeps its whole text.
WM_BUTTON* add_team_button(WM_SCREEN_OBJECT* parent, const TEAM& team, int32_t left, int32_t top, int32_t right,
                           int32_t bottom, const char* style, const char* name)
{
    auto* button = make_widget<WM_BUTTON>(parent, WM_BUTTON_LAYOUT{.rect = WM_RECT::from_corners(left, top, right, bottom),
                                                                 .style = style,
                                                                 .caption = name,
                                                                 .code = LINK_TEAM,
                                                                 .value = team.team_id,
                                                                 .callback = &app_global_event});
    if (button) {
        button->button_flags |= WM_BUTTON_LEFT_JUSTIFY;
        // Elision is decided once, here, from the measured text plus the left gap, with a negative
        // gap counted as 0. In a button 100 wide with a gap of 4, a text of 96 fits and keeps its
        // whole length, while one of 97 is cut. Changing the caption, style or width later would
        // leave this flag out of date.
        button->elide = wm_styled_text_width(name, skin_style(style), screen_pointer) +
                            std::max<int32_t>(button->left_gap, 0) >
                        button->width;
    }
    return button;
}

void add_page_button(WM_SCREEN_OBJECT* parent, int32_t left, int32_t right, int32_t top, const char* caption,
                     int32_t code, int32_t value)
{
    // A game's id travels in one of two ways: the recap button passes it as the value, while the
    // replay, box score, log and play buttons add it to the code and pass 0. Unlike the team and
    // player links, these buttons name no app_global_event callback.
    make_widget<WM_BUTTON>(parent, WM_BUTTON_LAYOUT{.rect = WM_RECT::from_corners(left, top, right, top + BUTTON_HEIGHT - 1),
                                                  .style = STYLE_PANEL_BUTTON_SMALL,
                                                  .caption = caption,
                                                  .code = code,
                                                  .value = value});
}

// The width a caption needs in a button or label of the style.
int32_t caption_width(const char* caption, const char* style = STYLE_PANEL_BUTTON_SMALL)
{
    // The 12 is room around the text. The style has to be the one the widget is drawn with,
    // otherwise the measured width does not match the text shown.
    return wm_styled_text_width(caption, skin_style(style), screen_pointer) + 12;
}

// The game's replay lies in the league's replay folder (the game keeps no
// mark of it).
bool replay_stored(const SCHEDULED_GAME& game)
{
    const DATABASE* database = current_database;
    // The folder is asked when the box is built, so a replay saved or removed later shows up at
    // the next rebuild.
    return database && database->replays_folder &&
           database->replays_folder->file_exists(replay_file_name(game.game_id).c_str());
}

// A view built while the page is up (a rebuild in place) is shown with
// it; before the page is shown the area shows everything at once.
void show_with_frame(const PANEL_FRAME* frame, WM_SCREEN_OBJECT* view)
{
    if (frame->shown) {
        view->show(true);
        WM_SCREEN_OBJECT::invalidate(view);
    }
}

}  // namespace

// ---- The coming week ----------------------------------------------------------------------

void LEAGUE_SCHEDULE_PAGE::build_upcoming_view(LEAGUE* league)
{
    // Builds one block per day in a single grid: a heading row, then a row per unplayed game or
    // one "No Games." row. The days have to be walked in order from today, because the starter
    // shown for a game depends on how many turns its team has used up on the days before.
    DATABASE* database = current_database;
    WORLD* world = database ? database->world : nullptr;
    if (!world || !frame || !league)
        return;
    const int16_t rh = row_height();
    // Negative entries are fixed widths in pixels and positive ones share what is left. With a row
    // height of 17 the first four game columns take 84 + 22 + 22 + 4 = 132, the same as the first
    // heading column, so the four headings stand over names and starters. Both first columns grow
    // by the same 20 per step of the font size.
    const int16_t header_columns[] = {int16_t(-(132 + 20 * wm_font_size_modifier)), 1, 1, 1, 1};
    const int16_t game_columns[] = {int16_t(-(84 + 20 * wm_font_size_modifier)), int16_t(-(rh + 5)), int16_t(-(rh + 5)),
                                    -4, 1, 1, 1, 1};
    WM_GRID* grid = create_grid_with_background(
        frame, 0, 0, int16_t(frame->get_content_width() - 1), int16_t(frame->get_content_height() - 1), rh, 5,
        header_columns, skin_style(STYLE_GRID_DEFAULT_ROW_HIGHLIGHT), skin_style(STYLE_TABLE_SCROLLBAR));
    if (!grid)
        return;
    frame->add_child(grid, true);

    PTRARRAY team_list;
    league->get_teams(&team_list, true);
    std::vector<TEAM*> teams;
    for (int32_t i = 0; i < team_list.count; ++i)
        if (auto* team = static_cast<TEAM*>(team_list.get(i)))
            teams.push_back(team);
    // The counts are a member that outlives this call, and create_game_box raises them as well.
    // Without this reset a rebuild would go on from the old counts and show the wrong starters.
    for (TEAM* team : teams)
        starter_turns[team->team_id] = 0;
    const int32_t own_team = manager_team_id();
    int32_t row = 0;
    CALENDAR_DATE day = world->current_date;
    for (int32_t d = 0; d < UPCOMING_DAYS; ++d, day.add_days(1)) {
        // A day off uses up a turn just as a game does. A team that plays today, rests tomorrow
        // and plays the day after asks for turn 0, goes to 1 after today's game and to 2 for the
        // day off, and so asks for turn 2 in its second game. This has to run before the day's
        // games are filled in.
        for (TEAM* team : teams)
            if (!world->team_has_game_on_date(day, team->team_id))
                ++starter_turns[team->team_id];
        PTRARRAY list;
        world->get_games_on_date(&list, league->league_id, day);
        std::vector<SCHEDULED_GAME*> games;
        for (int32_t i = 0; i < list.count; ++i)
            if (auto* game = static_cast<SCHEDULED_GAME*>(list.get(i)))
                games.push_back(game);
        int earliest_first = 1;
        // Besides the display, the order decides the starters: when a team plays twice in a day,
        // the earlier game takes the earlier turn. The stable sort leaves games with equal start
        // times in the order the world gave them. The comparison function takes pointers to the
        // elements, hence &a and &b.
        std::stable_sort(games.begin(), games.end(), [&earliest_first](SCHEDULED_GAME* a, SCHEDULED_GAME* b) {
            return compare_games_by_start_time(&a, &b, &earliest_first) < 0;
        });

        // Heading and game rows have different column layouts, so the layout and row height are
        // set again before each kind of row is filled. Leaving this out would put the second day's
        // heading into the eight game columns.
        grid->set_columns(5, header_columns);
        grid->set_row_height(rh);
        KELM_STRING title(d == 0 ? "TODAY" : d == 1 ? "TOMORROW" : get_date_string(day, DATE_STYLE_SHORT).c_str());
        title.to_upper();
        const char* headers[] = {title.c_str(), "AWAY TEAM", "HOME TEAM", "AWAY STARTER", "HOME STARTER"};
        for (int32_t c = 0; c < 5; ++c)
            grid->add_text_cell(c, row, skin_style(STYLE_GRID_TITLE_LEFT), headers[c]);
        ++row;
        grid->set_columns(8, game_columns);
        grid->set_row_height(int16_t(rh + 7));
        bool any = false;
        for (SCHEDULED_GAME* game : games) {
            // Played games are skipped before the turn counts are touched, so a finished game of
            // today does not move its teams on to the next starter.
            if (game->played)
                continue;
            any = true;
            grid->add_text_cell(0, row, skin_style(STYLE_GRID_ENTRY_LEFT), start_time_text(*game));
            // Away is side 0 and home side 1. The side is also the offset into the column pairs:
            // logos in 1 and 2, names in 4 and 5, starters in 6 and 7. A team that cannot be found
            // leaves its cells empty, and the row stays.
            const int32_t sides[2] = {game->away_team, game->home_team};
            for (int32_t side = 0; side < 2; ++side) {
                TEAM* team = database->get_team(sides[side]);
                if (!team)
                    continue;
                if (auto* logo = make_cell_widget<WM_IMAGE>(grid, GRID_COLUMN{1 + side}, GRID_ROW{row},
                                                            WM_IMAGE_LAYOUT{.callback = nullptr})) {
                    // The logo is fetched large and scaled to the cell. The cell's size comes from
                    // the grid, so it is checked first, as there is nothing to scale to in a cell
                    // without width or height.
                    const IMAGE* picture = team->get_logo_image(LOGO_SIZE, LOGO_SIZE);
                    if (picture && picture->has_pixels() && logo->width > 0 && logo->height > 0) {
                        logo->picture.copy_image(picture);
                        logo->picture.scale_to(logo->width, logo->height);
                    }
                }
                std::string name = team->get_team_name(true);
                // Today's rows alone carry the record, for the game's own kind; later days show
                // the bare name.
                if (d == 0)
                    name += " (" + record_of(*team, game->game_type, SPLIT_ALL) + ")";
                grid->add_button_cell(4 + side, row, name.c_str(),
                                      skin_style(team->team_id == own_team ? STYLE_GRID_ENTRY_BUTTON_BOLD_RED
                                                                           : STYLE_GRID_ENTRY_BUTTON),
                                      &app_global_event, widget_code(LINK_TEAM), team->team_id,
                                      WM_BUTTON_EVENT_CLICK);
                // A reference, so that raising it below changes the stored count. A team that
                // plays every day uses turns 0 to 4 on the first five days, and its starter cells
                // stay empty on the last two.
                int64_t& turns = starter_turns[team->team_id];
                if (turns >= FARTHEST_TURN)
                    continue;
                PLAYER* starter = database->get_player(team->get_probable_starter(int32_t(turns)));
                // Raised before the null test, so a turn with no known starter is still used up
                // and later games keep their place in the order.
                ++turns;
                if (!starter)
                    continue;
                std::string text = std::string(throws_text(starter->throws, false)) + "HP " + starter->get_short_name(false).c_str();
                // The week shows the regular season line whatever the game's kind, unlike the
                // boxes of the scores view, which go by the game.
                const PITCHING_STATS& line = starter_line(starter, league->league_id, GAME_TYPE_REGULAR_SEASON);
                if (line.g > 0)
                    text += " (" + std::to_string(line.w) + "-" + std::to_string(line.l) + ", " +
                            decimal_to_text(2, line.era) + ")";
                auto* button = static_cast<WM_BUTTON*>(
                    grid->add_button_cell(6 + side, row, text.c_str(), skin_style(STYLE_GRID_ENTRY_BUTTON),
                                          &app_global_event, widget_code(LINK_PLAYER), starter->id,
                                          WM_BUTTON_EVENT_CLICK));
                if (button) {
                    button->click_handler = &APP_FRAMEWORK::global_handle_callback;
                    button->click_code = LINK_PLAYER_MENU;
                    button->click_argument = starter->id;
                }
            }
            ++row;
        }
        // Reached when nothing was listed, which includes a day whose games have all been played.
        // The row counter moves on here too, so the next heading gets a row of its own.
        if (!any)
            grid->add_text_cell(0, row++, skin_style(STYLE_GRID_ENTRY_BUTTON_BOLD_RED), "No Games.");
    }
    show_with_frame(frame, grid);
}

// ---- The scores view ----------------------------------------------------------------------

void LEAGUE_SCHEDULE_PAGE::build_scores_view()
{
    if (!frame)
        return;
    const int16_t columns[] = {-BOX_WIDTH, -BOX_GAP, -BOX_WIDTH, 1};
    auto* grid = new (std::nothrow)
        WM_GRID(0, 0, GRID_WIDTH, int16_t(frame->get_content_height() - 1), BOX_HEIGHT, 4, columns,
                skin_style(STYLE_GRID_BLANK), skin_style(STYLE_TABLE_SCROLLBAR), nullptr, nullptr);
    if (!grid)
        return;
    // The boxes are the cells' whole content: the style's cell gaps would
    // push the right column under the scroll bar of a long day.
    grid->style.cell_left_gap = 0;
    grid->style.cell_right_gap = 0;
    // The columns may differ in length, and the longer one sets the number of rows. With two games
    // at the left and one at the right there are two rows, and the second right cell is filled
    // with a blank.
    const size_t rows = std::max(left_games.size(), right_games.size());
    int32_t row = 0;
    // Each pass fills two grid rows, the boxes and the spacer below them: r = 0 takes rows 0 and
    // 1, r = 1 takes rows 2 and 3. The row counter is therefore raised once in the body and once
    // in the loop head.
    for (size_t r = 0; r < rows; ++r, ++row) {
        grid->set_row_height(BOX_HEIGHT);
        for (int32_t column : {0, 2}) {
            const std::vector<SCHEDULED_GAME*>& list = column == 0 ? left_games : right_games;
            WM_SCREEN_OBJECT* cell = nullptr;
            if (r < list.size()) {
                auto* holder = new (std::nothrow)
                    WM_SCRIPT(skin_style(STYLE_BLANK), 0, 0, BOX_WIDTH, BOX_HEIGHT, " ");
                if (holder) {
                    // Creating a box has a side effect: for a game still to be played it raises
                    // the starter counts of both teams. The boxes are made row by row, left before
                    // right, so that is the order in which a team's games get their starters. A
                    // null box leaves an empty holder in the cell.
                    if (WM_SCREEN_OBJECT* box = create_game_box(list[r]))
                        holder->add_child(box, true);
                    // A cell is drawn when shown itself: the grid does not
                    // show its cells with it.
                    holder->show(true);
                    cell = holder;
                }
            }
            if (cell) {
                // When the grid does not accept the holder, nobody else has it, so it is deleted
                // here.
                if (!grid->set_cell_object(column, row, cell))
                    delete cell;
            } else {
                grid->add_text_cell(column, row, skin_style(STYLE_BLANK), " ");
            }
        }
        grid->add_text_cell(1, row, skin_style(STYLE_BLANK), "");
        grid->add_text_cell(3, row, skin_style(STYLE_BLANK), "");
        ++row;
        grid->set_row_height(int16_t(r + 1 == rows ? LAST_ROW_GAP : ROW_GAP));
        grid->add_text_cell(0, row, skin_style(STYLE_BLANK), "");
        grid->add_text_cell(1, row, skin_style(STYLE_BLANK), "");
    }
    frame->add_child(grid, true);
    show_with_frame(frame, grid);
    // The performances give away results, so they are left out while scores are hidden.
    if (!hide_scores)
        build_day_performances();
}

void LEAGUE_SCHEDULE_PAGE::build_day_performances()
{
    DATABASE* database = current_database;
    if (!database || !frame)
        return;
    std::vector<DAY_PERFORMANCE> best;
    find_day_performances(database->players, league_id, date, &best);
    // The boxes end at 1088 or at the edge of the content, whichever comes first. Content 1000
    // wide gives boxes from 758 to 999; content 750 wide gives a right edge of 749, and no box is
    // built.
    const int32_t right = std::min(int32_t(frame->get_content_width()) - 1, PERFORMANCE_RIGHT);
    if (right <= PERFORMANCE_LEFT)
        return;  // no room beside the grid
    // The place in the list is the rank shown, so find_day_performances decides both which players
    // appear and their order. Fewer than three entries give fewer boxes.
    for (size_t i = 0; i < best.size() && i < PERFORMANCE_BOXES; ++i) {
        const DAY_PERFORMANCE& performance = best[i];
        PLAYER* player = performance.player;
        const int32_t top = PERFORMANCE_STEP * int32_t(i);
        auto* box = new (std::nothrow) WM_SCRIPT(skin_style(STYLE_BOX_STATS_ALT), int16_t(PERFORMANCE_LEFT),
                                                 int16_t(top), int16_t(right), int16_t(top + PERFORMANCE_HEIGHT), "");
        if (!box)
            return;
        frame->add_child(box, true);
        const std::string title = "#" + std::to_string(i + 1) + " Performance of the Day";
        add_label(box, 8, 0, 8 + caption_width(title.c_str(), STYLE_BOX_STATS_ALT_TITLE) - 1, 19,
                  STYLE_BOX_STATS_ALT_TITLE, title.c_str(), WM_SCRIPT_LEFT_JUSTIFY);
        const SCHEDULED_GAME* game = database->world ? database->world->get_scheduled_game(performance.game_id) : nullptr;
        // The uniform goes by the team the performance belongs to, while the abbreviation after
        // the name goes by the player's present team; the two need not be the same. If the game is
        // not found, the away uniform and the result button are both left out.
        const bool away = database->away_uniforms_enabled != 0 && game && game->away_team == performance.team_id;
        add_person_picture(box, player, away, 2, 18, 40, 60);
        std::string name = player->get_full_name(false).c_str();
        if (const TEAM* team = database->get_team(player->team_id))
            name += std::string(", ") + DATABASE::get_team_abbreviation(team->team_id, database);
        make_widget<WM_BUTTON>(
            box, WM_BUTTON_LAYOUT{.rect = {50, 26, caption_width(name.c_str(), STYLE_LEAGUE_SCHEDULE_BUTTON_BOLD), 18},
                                .style = STYLE_LEAGUE_SCHEDULE_BUTTON_BOLD,
                                .caption = name.c_str(),
                                .code = LINK_PLAYER,
                                .value = player->id,
                                .callback = &app_global_event});
        const std::string line = day_performance_line_text(*player);
        add_label(box, 50, 44, 50 + caption_width(line.c_str(), STYLE_VERDANA_BLACK) - 1, 61, STYLE_VERDANA_BLACK,
                  line.c_str(), WM_SCRIPT_LEFT_JUSTIFY);
        if (game) {
            const std::string result = day_performance_result_text(performance);
            make_widget<WM_BUTTON>(
                box, WM_BUTTON_LAYOUT{.rect = {50, 62, caption_width(result.c_str(), STYLE_VERDANA_BLUE_SMALL_BUTTON), 18},
                                    .style = STYLE_VERDANA_BLUE_SMALL_BUTTON,
                                    .caption = result.c_str(),
                                    .code = SCHEDULE_GAME_BOX_SCORE + game->game_id,
                                    .value = 0});
        }
        show_with_frame(frame, box);
    }
}

WM_SCREEN_OBJECT* LEAGUE_SCHEDULE_PAGE::create_game_box(SCHEDULED_GAME* game)
{
    // Returns a box without a parent, which the caller has to add to something, or null when there
    // is no world, no game or no memory. A played game is finished in the first half of the
    // method. A running one gets teams and a notice, and any other gets starters and perhaps play
    // buttons. Call it once per game and build, since the starter counts move on.
    DATABASE* database = current_database;
    WORLD* world = database ? database->world : nullptr;
    if (!world || !game)
        return nullptr;
    TEAM* away = database->get_team(game->away_team);
    TEAM* home = database->get_team(game->home_team);
    auto* box = new (std::nothrow) WM_SCRIPT(skin_style(STYLE_BOX_STATS), 0, 0, BOX_WIDTH, BOX_HEIGHT, "");
    if (!box)
        return nullptr;
    const int32_t W = box->width, H = box->height;
    const LEAGUE* league = database->get_league(league_id);

    // The title: the kind of game.
    std::string title;
    KELM_STRING round;
    // Gives two results: the series, tested before each use because it may be null, and the name
    // of the round for the title.
    const PLAYOFF_SERIES* series = find_game_playoff_series(*game, league, &round);
    if (game->game_type == GAME_TYPE_PLAYOFF) {
        title = std::string(round.c_str()) + " Game";
    } else if (game->game_type == GAME_TYPE_SPRING_TRAINING) {
        // The order of the tests matters: playoff and spring games may also pair teams of
        // different sub leagues and must not be titled as interleague. What is left takes the home
        // team's sub league, or a bare " Game" when that is not known.
        title = "Spring Training Game";
    } else if (away && home && away->sub_league_id != home->sub_league_id) {
        title = "Interleague Game";
    } else {
        const SUB_LEAGUE* sub_league = league && home ? league->get_sub_league(home->sub_league_id) : nullptr;
        title = std::string(sub_league ? sub_league->name.c_str() : "") + " Game";
    }
    // The title's strip: the kind of game at its left, its state at its
    // right, each over its own part so that neither paints over the other.
    add_label(box, 4, 2, W - 95, 20, STYLE_BOX_STATS_TITLE, title.c_str(), WM_SCRIPT_LEFT_JUSTIFY);
    const int32_t button_top = H - 22;

    if (game->played) {
        add_label(box, W - 94, 2, W - 6, 20, STYLE_BOX_STATS_TITLE, "FINAL", WM_SCRIPT_RIGHT_JUSTIFY);
        add_background(box, 2, 22, W - 3, 90);
        add_label(box, 2, 22, W - 3, 41, STYLE_LEAGUE_SCHEDULE_HEADLINE, "");
        // Clamped because inning - 1 is used below as an index into line_score.
        const int32_t innings = std::clamp(int32_t(game->innings), 0, int32_t(SCHEDULED_GAME_INNINGS));
        const int32_t first_inning = rts_first_inning(innings);
        const int32_t first_x = W - 230;
        // The nine inning columns are 18 apart and start at W - 230. The totals start 8 * 18 + 24
        // = 168 further on, at W - 62, and their three columns of 20 end at W - 3, the right edge
        // of the strip. Changing one width means working out the others again.
        const int32_t totals_x = first_x + (INNING_COLUMNS - 1) * 18 + 24;
        if (!hide_scores) {
            for (int32_t i = 0; i < INNING_COLUMNS; ++i)
                add_label(box, first_x + 18 * i, 22, first_x + 18 * i + 17, 41, STYLE_LEAGUE_SCHEDULE_HEADLINE,
                          std::to_string(first_inning + i).c_str());
            const char* totals[] = {"R", "H", "E"};
            for (int32_t k = 0; k < 3; ++k)
                add_label(box, totals_x + 20 * k, 22, totals_x + 20 * k + 19, 41, STYLE_LEAGUE_SCHEDULE_HEADLINE_BOLD,
                          totals[k]);
        }
        const int32_t tops[2] = {44, 68};
        TEAM* sides[2] = {away, home};
        for (int32_t side = 0; side < 2; ++side) {
            TEAM* team = sides[side];
            const int32_t top = tops[side];
            if (!team)
                continue;
            add_logo(box, team, 8, top);
            // With equal runs both sides count as winner and are bold. While scores are hidden
            // neither name is bold, as the style alone would tell the result.
            const bool winner = game->runs[side] >= game->runs[1 - side];
            add_team_button(box, *team, 32, top, W - 230, top + 20,
                            winner && !hide_scores ? STYLE_LEAGUE_SCHEDULE_BUTTON_BOLD : STYLE_LEAGUE_SCHEDULE_BUTTON,
                            team->get_team_name(false));
            if (hide_scores)
                continue;
            for (int32_t i = 0; i < INNING_COLUMNS; ++i) {
                const int32_t inning = first_inning + i;
                std::string cell;
                // Columns beyond the last inning stay blank. "X" needs a home lead and no run in
                // the last inning: a 5-3 home win with 0 in the ninth shows "X", while a 4-3 win
                // by a run in the ninth shows "1", since the side did bat. A visitors' 0 stays
                // "0".
                if (inning <= innings) {
                    const int32_t runs = game->line_score[side][inning - 1];
                    // The home side that did not need its last half.
                    cell = side == 1 && inning == innings && runs == 0 && game->runs[1] > game->runs[0]
                               ? "X"
                               : std::to_string(runs);
                }
                add_label(box, first_x + 18 * i, top, first_x + 18 * i + 17, top + 20, STYLE_LEAGUE_SCHEDULE_TEXT,
                          cell.c_str());
            }
            const int32_t totals[3] = {game->runs[side], game->hits[side], game->errors[side]};
            for (int32_t k = 0; k < 3; ++k)
                add_label(box, totals_x + 20 * k, top, totals_x + 20 * k + 19, top + 20,
                          STYLE_LEAGUE_SCHEDULE_TEXT_BOLD, std::to_string(totals[k]).c_str());
        }
        // Top and bottom are the same, which makes this label a thin line between the rows at 44
        // and 68.
        add_label(box, 4, 66, W - 4, 66, STYLE_LIGHT_GREY_BACKGROUND, "");
        add_background(box, 2, 92, W - 3, H - 24);
        if (!hide_scores) {
            const bool detail = league && league->stats_detail >= 1;
            KELM_STRING text;
            if (!game->recap_text.is_empty()) {
                // A recap is anyone's text (online leagues exchange them):
                // shown as it reads, no mark in it a link or a style.
                text.append(plain_hyper_text(game->recap_text.c_str()).c_str());
                text.append("\n");
            }
            append_game_pitchers_of_record(*game, league_id, detail, &text);
            text.append("\nHR - ");
            append_game_home_runs(*game, league_id, detail, database->players, &text);
            if (series) {
                text.append("\n");
                append_playoff_series_state(*series, true, &text);
            }
            if (auto* block = new (std::nothrow) HYPER_TEXT("BOX_STATS", 8, 94, int16_t(W - 3), int16_t(H - 24))) {
                block->set_text(text.c_str());
                box->add_child(block, true);
            }
        }
        const std::string recap = game->recap_text.is_empty() ? "Write Recap " : "Edit Recap ";
        // The width is measured from the same string that is shown, so the button fits either
        // caption.
        add_page_button(box, 8, 8 + caption_width(recap.c_str()), button_top, recap.c_str(), SCHEDULE_CODE_RECAP,
                        game->game_id);
        if (replay_stored(*game))
            add_page_button(box, 128, 128 + caption_width("Watch Replay "), button_top, "Watch Replay ",
                            SCHEDULE_GAME_REPLAY + game->game_id, 0);
        add_page_button(box, W - 100, W - 56, button_top, "Box ", SCHEDULE_GAME_BOX_SCORE + game->game_id, 0);
        add_page_button(box, W - 52, W - 8, button_top, "Log ", SCHEDULE_GAME_LOG + game->game_id, 0);
        return box;
    }

    // Not the same as in_progress: a running game is being played at this moment, while one that
    // is in_progress but not running can be taken up again further down.
    const bool running = world->is_game_running(game);
    add_label(box, W - 94, 2, W - 6, 20, STYLE_BOX_STATS_TITLE, running ? "In Progress!" : start_time_text(*game),
              WM_SCRIPT_RIGHT_JUSTIFY);
    add_background(box, 2, 22, W - 3, 70);
    const int32_t tops[2] = {24, 48};
    TEAM* sides[2] = {away, home};
    for (int32_t side = 0; side < 2; ++side) {
        TEAM* team = sides[side];
        if (!team)
            continue;
        const int32_t top = tops[side];
        add_logo(box, team, 8, top);
        WM_BUTTON* bar = add_team_button(box, *team, 32, top, W - 8, top + 20, STYLE_LEAGUE_SCHEDULE_BUTTON_BOLD,
                                         team->get_team_name(true));
        // The visitors show their road record and the home side its home record, as in "12-7, On
        // Road: 5-4".
        const std::string record = record_of(*team, game->game_type, SPLIT_ALL) +
                                   (side == 0 ? ", On Road: " + record_of(*team, game->game_type, SPLIT_AWAY)
                                              : ", At Home: " + record_of(*team, game->game_type, SPLIT_HOME));
        WM_SCRIPT* label = add_label(box, W / 2, top, W - 6, top + 20, STYLE_LEAGUE_SCHEDULE_TEXT, record.c_str(),
                                     WM_SCRIPT_RIGHT_JUSTIFY);
        // The record lies on the club's bar: its dark text would vanish on
        // a dark bar.
        if (label && bar)
            label->text_colour = wm_readable_text_colour(label->text_colour, bar->background_colour, 4.5);
    }
    add_label(box, 4, 46, W - 4, 46, STYLE_LIGHT_GREY_BACKGROUND, "");
    add_background(box, 2, 74, W - 3, H - 24);
    // A running game returns here, before the starters and the play buttons, so it leaves the
    // starter counts alone.
    if (running) {
        if (auto* block = new (std::nothrow) HYPER_TEXT("BOX_STATS", 62, 92, int16_t(W - 56), int16_t(H - 24))) {
            block->set_text("This game is currently in progress. Please check the live coverage screen for more "
                            "info and available options.");
            box->add_child(block, true);
        }
        return box;
    }
    std::string text;
    for (int32_t side = 0; side < 2; ++side) {
        TEAM* team = sides[side];
        if (!team)
            continue;
        if (side == 1)
            text += "\n";
        text += std::string(team->abbr.c_str()) + ": ";
        // The same counts as in the coming week, here without the limit of FARTHEST_TURN. If a
        // team has two unplayed games on the page, the second box shows its next starter. The
        // count is raised even when no starter is found, and the line then ends after the
        // abbreviation.
        int64_t& turns = starter_turns[team->team_id];
        PLAYER* starter = database->get_player(team->get_probable_starter(int32_t(turns)));
        ++turns;
        if (!starter)
            continue;
        // The visitors' starter wears the away uniform.
        add_person_picture(box, starter,
                           database->away_uniforms_enabled != 0 && side == 0 && starter->team_id == team->team_id,
                           side == 0 ? 2 : W - 58, 74, 56, 84);
        const PITCHING_STATS& line = starter_line(starter, league_id, game->game_type);
        // The name goes in as a link tag, which the text block turns into a link to the player.
        // The numbers are printed for each starter found, with no test for games pitched, unlike
        // in the coming week.
        text += std::string(starter->get_link_tag(true).c_str()) + " (" + std::to_string(line.w) + "-" +
                std::to_string(line.l) + ", " + decimal_to_text(2, line.era) + " ERA)";
    }
    if (series) {
        KELM_STRING state;
        append_playoff_series_state(*series, false, &state);
        text += std::string("\n") + state.c_str();
    }
    if (auto* block = new (std::nothrow) HYPER_TEXT("BOX_STATS", 62, 92, int16_t(W - 56), int16_t(H - 24))) {
        block->set_text(text.c_str());
        box->add_child(block, true);
    }
    // Play buttons belong to games of the current date; an unplayed game of another day ends here
    // without them.
    if (!game->get_date().equals(world->current_date))
        return box;
    const bool online = world->settings.online_league_mode != 0;
    // The test against 0 keeps a missing manager from matching a game whose team id is 0.
    const bool own = manager_team_id() != 0 &&
                     (game->home_team == manager_team_id() || game->away_team == manager_team_id());
    // Offline, managers get "Manage" or "Resume" and "Quick-Play" for their own games, and "Watch
    // Game" for the others. In an online league the commissioner alone gets the play buttons, for
    // any game, and other managers get none.
    if (own || is_commissioner()) {
        if (online && !is_commissioner())
            return box;
        // No second game may be started for a team that is already in a running one, so the box
        // stays without buttons until that game is over and the page is built again.
        if (world->rts_running && (world->team_in_running_game(game->home_team) ||
                                   world->team_in_running_game(game->away_team)))
            return box;
        // A game begun earlier is resumed instead of managed. The caption and the code below both
        // depend on in_progress and have to agree.
        KELM_STRING manage(game->in_progress ? "Resume" : "Manage");
        manage.to_upper();
        add_page_button(box, 6, 120, button_top, manage.c_str(),
                        (game->in_progress ? SCHEDULE_GAME_RESUME : SCHEDULE_GAME_MANAGE) + game->game_id, 0);
        add_page_button(box, W - 120, W - 5, button_top, "Quick-Play", SCHEDULE_GAME_QUICK_PLAY + game->game_id, 0);
    } else if (!online) {
        add_page_button(box, W / 2 - 80, W / 2 + 80, button_top, "Watch Game", SCHEDULE_GAME_WATCH + game->game_id, 0);
    }
    return box;
}
