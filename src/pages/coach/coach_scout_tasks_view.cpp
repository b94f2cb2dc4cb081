// The coach page's scout task list: what the scout does now and the queue
// of players the user asked him to scout. Only the scouts of the user's
// own team are his to manage.

#include <string>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/team/team.h"
#include "model/world/geography.h"
#include "model/world/world.h"
#include "pages/coach/coach_page.h"
#include "pages/coach/coach_view_parts.h"
#include "platform/position_and_ordinal_texts.h"
#include "ui/framework/widget_layouts.h"
#include "ui/panels/grid_background.h"
#include "ui/skin_names.h"
#include "ui/wm/button.h"
#include "ui/wm/grid.h"
#include "ui/wm/skin.h"

namespace {

constexpr int16_t TASK_COLUMNS = 5;
// The weights add up to 18, so the subject, the longest text, gets a third of the width and the
// button column a ninth.
constexpr int16_t TASK_WEIGHTS[TASK_COLUMNS] = {3, 4, 6, 3, 2};
constexpr int16_t VISIBLE_ROWS = 20;
constexpr int16_t REFUSAL_HEIGHT = 40;

// Indexed by the task's type, so the order must follow the COACH_TASK_* values; an entry put in
// the middle would rename every type after it.
constexpr const char* TASK_TYPE_TEXTS[] = {
    "Scout Player",   "Scout Team",          "Scout Organization", "Scout League",
    "Scout Draft Class", "Scout Nation",     "Quick-Scout Team",   "Quick-Scout Player",
    "Quick-Scout Organization", "Quick-Scout League", "Scouting Opponent",
};

std::string days_text(int32_t days)
{
    return std::to_string(days) + " day(s)";
}

// The position (a pitcher's role) and his full name.
std::string player_subject(const PLAYER& player)
{
    // Position 1 covers all pitchers, so the role takes its place there and tells them apart;
    // other players keep their position.
    const int32_t position = player.position == 1 ? player.role : player.position;
    return std::string(position_text(position)) + " " + player.get_full_name(false).c_str();
}

// With a link code the cell becomes a button carrying the id; with 0 the id is not used. Callers
// pass a fresh one, because the league and opponent cases fill in the text alone.
struct SUBJECT_CELL {
    std::string text;
    int32_t link = 0;  // 0 plain text
    int32_t id = 0;
};

// The subject of a task as the row shows it; false when it is not found.
bool task_subject(const COACH_TASK& task, SUBJECT_CELL* cell)
{
    DATABASE* database = current_database;
    // The type decides what data means: a player, team, league or nation id. Ids below 1 are not
    // looked up, and a lookup that finds nothing returns false with the cell untouched.
    switch (task.type) {
    case COACH_TASK_SCOUT_PLAYER:
    case COACH_TASK_QUICK_SCOUT_PLAYER: {
        const PLAYER* player = task.data > 0 ? database->get_player(task.data) : nullptr;
        if (!player)
            return false;
        *cell = {player_subject(*player), LINK_PLAYER, player->id};
        return true;
    }
    case COACH_TASK_SCOUT_TEAM:
    case COACH_TASK_SCOUT_ORGANIZATION:
    case COACH_TASK_QUICK_SCOUT_TEAM:
    case COACH_TASK_QUICK_SCOUT_ORGANIZATION: {
        const TEAM* team = task.data > 0 ? database->get_team(task.data) : nullptr;
        if (!team)
            return false;
        *cell = {DATABASE::get_team_name(team->team_id, database, true), LINK_TEAM, team->team_id};
        return true;
    }
    case COACH_TASK_SCOUT_LEAGUE:
    case COACH_TASK_SCOUT_DRAFT_CLASS:
    case COACH_TASK_QUICK_SCOUT_LEAGUE: {
        const LEAGUE* league = task.data > 0 ? database->get_league(task.data) : nullptr;
        if (!league)
            return false;
        // The link stays 0, so a league is shown as plain text. For a draft class " Draft" follows
        // the league's name.
        cell->text = std::string(league->name.c_str()) + (task.type == COACH_TASK_SCOUT_DRAFT_CLASS ? " Draft" : "");
        return true;
    }
    case COACH_TASK_SCOUT_NATION: {
        // Nations are kept by the world and not by the database itself, so a missing world also
        // counts as not found.
        const NATION* nation = database->world && task.data > 0 ? database->world->get_nation(task.data) : nullptr;
        if (!nation)
            return false;
        *cell = {nation->name.c_str(), LINK_NATION, nation->id};
        return true;
    }
    // This type needs no lookup, since the text is the same whatever data holds.
    case COACH_TASK_SCOUT_OPPONENT: cell->text = "Next Opponent"; return true;
    default: return false;
    }
}

// The cell in that column: a link button or a text.
void add_subject(WM_GRID* grid, int16_t column, int16_t row, const SUBJECT_CELL& cell)
{
    // Plain text returns here, so the button below always has a real link code.
    if (cell.link == 0) {
        grid->add_text_cell(column, row, skin_style(STYLE_GRID_ENTRY_LEFT), cell.text.c_str());
        return;
    }
    // The link code and the id travel in the button, and LINK_CALLBACK handles the click in place
    // of the default callback. The flag is set afterwards, and only if the button could be made,
    // so that names line up with the plain text cells.
    if (WM_BUTTON* link = make_cell_widget<WM_BUTTON>(grid, GRID_COLUMN{column}, GRID_ROW{row},
                                                      WM_BUTTON_LAYOUT{.style = STYLE_GRID_ENTRY_BUTTON,
                                                                       .caption = cell.text.c_str(),
                                                                       .code = cell.link,
                                                                       .value = cell.id,
                                                                       .callback = LINK_CALLBACK}))
        link->button_flags |= WM_BUTTON_LEFT_JUSTIFY;
}

// No callback is named here, so the button keeps the layout's default one. For a queued task the
// value is its index in the list.
void add_button(WM_GRID* grid, int16_t column, int16_t row, const char* style, const char* caption, int32_t code,
                int32_t value)
{
    make_cell_widget<WM_BUTTON>(grid, GRID_COLUMN{column}, GRID_ROW{row},
                                WM_BUTTON_LAYOUT{.style = style, .caption = caption, .code = code, .value = value});
}

// Heads both blocks of the grid; only the first title differs. The last column holds buttons and
// gets an empty title, so that the band runs the full width.
void add_titles(WM_GRID* grid, int16_t row, const char* first)
{
    const char* titles[] = {first, "Task Type", "Scouting Subject", "Duration"};
    for (int16_t column = 0; column < 4; ++column)
        grid->add_text_cell(column, row, skin_style(STYLE_GRID_TITLE_LEFT), titles[column]);
    grid->add_text_cell(4, row, skin_style(STYLE_GRID_TITLE), "");
}

}  // namespace

// A type outside the table, such as -1 or 11, gives an empty text instead of reading past the
// array.
const char* coach_task_type_text(int32_t type)
{
    return type >= 0 && type < int32_t(std::size(TASK_TYPE_TEXTS)) ? TASK_TYPE_TEXTS[type] : "";
}

// The grid is filled from the top: the note in row 0, titles in row 1, the current task in row 2,
// titles again in row 3 and the queue from row 4 on.
void COACH_PAGE::create_scout_task_list_view(COACH& coach)
{
    const int16_t right = int16_t(frame->get_content_width() - 1);
    // Checked before anything else is built. The early return leaves another team's scout with
    // this one line and without the toolbar button added at the end.
    if (!coach_task_list_is_users(coach)) {
        const int16_t weights[1] = {1};
        WM_GRID* refusal = create_grid_with_background(frame, 0, 0, right, REFUSAL_HEIGHT - 1, 0, 1, weights,
                                                       skin_style(STYLE_GRID_DEFAULT_ONLY_USED),
                                                       skin_style(STYLE_BLANK));
        if (!refusal)
            return;
        frame->add_child(refusal, true);
        refusal->add_text_cell(0, 0, skin_style(STYLE_GRID_TITLE_LEFT),
                               "You can only set a task list for coaches on your team!");
        return;
    }
    WM_GRID* grid = create_styled_grid_with_background(frame, 0, 0, right, int16_t(frame->get_content_height() - 1),
                                                       TASK_COLUMNS, TASK_WEIGHTS, VISIBLE_ROWS,
                                                       skin_style(STYLE_GRID_DEFAULT_FIXED_TOP),
                                                       skin_style(STYLE_TABLE_SCROLLBAR));
    if (!grid)
        return;
    frame->add_child(grid, true);
    // The note is one long sentence, so it gets a single column of full width; the five columns
    // are set before the first titles go in.
    grid->set_columns(1, nullptr);
    grid->add_text_cell(0, 0, skin_style(STYLE_GRID_ENTRY_SMALL),
                        "This screen lists the players you requested scouting reports for (via right-clicking on a "
                        "player name and requesting a scouting report)");
    grid->set_columns(TASK_COLUMNS, TASK_WEIGHTS);
    add_titles(grid, 1, "Current Task");
    const COACH_TASK& current = coach.current_task;
    // The busy flag decides, not the task's data: an idle scout has no type, subject, duration or
    // Clear button in his row.
    if (!current.busy) {
        grid->add_text_cell(0, 2, skin_style(STYLE_GRID_ENTRY_LEFT), "Idle");
    } else {
        grid->add_text_cell(0, 2, skin_style(STYLE_GRID_ENTRY_LEFT), "Busy");
        grid->add_text_cell(1, 2, skin_style(STYLE_GRID_ENTRY_LEFT), coach_task_type_text(current.type));
        // The column moves on only when a subject was found. With one, the duration stands in
        // column 3 and the button in column 4; without one, they stand in columns 2 and 3.
        int16_t column = 2;
        SUBJECT_CELL subject;
        if (task_subject(current, &subject))
            add_subject(grid, column++, 2, subject);
        grid->add_text_cell(column++, 2, skin_style(STYLE_GRID_ENTRY_LEFT), days_text(current.days_left).c_str());
        add_button(grid, column, 2, STYLE_PANEL_BUTTON_SMALL, "Clear", COACH_CODE_CLEAR_CURRENT_TASK, 0);
    }
    add_titles(grid, 3, "Task List");
    int16_t row = 4;
    // Row and index advance together, so the task at index i stands in row i + 4. A null entry
    // leaves its row blank and the rows after it keep their places.
    for (int32_t i = 0; i < coach.task_list.count; ++i, ++row) {
        const COACH_TASK* task = coach.get_task(i);
        if (!task)
            continue;
        // The caption counts from 1 and the command from 0: "Task #1" sends 0. The button makes
        // that task the current one.
        add_button(grid, 0, row, STYLE_GRID_ENTRY_BUTTON, ("Task #" + std::to_string(i + 1)).c_str(),
                   COACH_CODE_MAKE_TASK_CURRENT, i);
        // The queue is shown as a list of players, so the type text is fixed here and data is read
        // as a player id.
        grid->add_text_cell(1, row, skin_style(STYLE_GRID_ENTRY_LEFT), coach_task_type_text(COACH_TASK_SCOUT_PLAYER));
        int16_t column = 2;
        if (const PLAYER* player = task->data > 0 ? current_database->get_player(task->data) : nullptr) {
            std::string text = player_subject(*player);
            // A player without a team gets no brackets after his name.
            if (player->team_id > 0)
                text += std::string(" (") + DATABASE::get_team_abbreviation(player->team_id, current_database) + ")";
            add_subject(grid, column++, row, {text, LINK_PLAYER, player->id});
        }
        grid->add_text_cell(column++, row, skin_style(STYLE_GRID_ENTRY_LEFT), days_text(task->days_left).c_str());
        // The index is the task's place when the page was built, so once the list changes the rows
        // must be built again before their buttons are used.
        add_button(grid, column, row, STYLE_PANEL_BUTTON_SMALL, "Delete", COACH_CODE_DELETE_TASK, i);
    }
    // Made without a parent, because it goes on the toolbar and not into the grid. It carries no
    // index, as the command concerns the whole list.
    if (auto* clear = make_widget<WM_BUTTON>(nullptr, WM_BUTTON_LAYOUT{.style = STYLE_PANEL_BUTTON,
                                                                       .caption = "Clear Tasklist",
                                                                       .code = COACH_CODE_CLEAR_TASK_LIST}))
        frame->add_toolbar_button(clear);
}
