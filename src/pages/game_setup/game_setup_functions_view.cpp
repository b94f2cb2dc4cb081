// The game setup page's league functions: the view's three columns of
// buttons with what each does, and the commands that the view and the
// header's "Functions" menu send.

#include <algorithm>
#include <iterator>
#include <new>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/league_functions.h"
#include "model/league/league_setup_commands.h"
#include "model/exchange/db_dump_engine.h"
#include "model/exchange/season_adjustment.h"
#include "model/exchange/league_structure_xml.h"
#include "model/exchange/stats_text_files.h"
#include "model/league/roster_text_files.h"
#include "model/newgame/names_database.h"
#include "model/newgame/new_game.h"
#include "model/newgame/team_cities.h"
#include "model/pictures/picture_runs.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "pages/game_setup/game_setup_league_functions.h"
#include "pages/setup_dialogs/expansion_dialog.h"
#include "pages/game_setup/game_setup_page.h"
#include "pages/league_config/edit_schedule_page.h"
#include "pages/league_config/league_configuration_page.h"
#include "pages/world/park_page.h"
#include "platform/folder.h"
#include "platform/message_boxes.h"
#include "ui/app/picture_preview_pages.h"
#include "ui/framework/message_box.h"
#include "ui/framework/text_box.h"
#include "ui/framework/text_entry_dialog.h"
#include "ui/framework/widget_layouts.h"
#include "ui/skin_names.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/grid.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/skin.h"
#include "ui/wm/style_set.h"

namespace {

// Sets both the split of the frame's width and the number of grids that build_functions_view
// makes. The division is in whole pixels, so a frame 1000 wide gives columns of 333 and leaves one
// pixel unused at the right.
constexpr int32_t COLUMNS = 3;
// The cell's padding and the scroll bar a long column shows.
constexpr int32_t TEXT_MARGIN = 32;
// Help topic for a question that has none; in the confirmation table the league deletion uses it.
constexpr int32_t NO_HELP = -1;
// Longest file name the entry box takes. The typed name still has to pass new_game_name_is_safe
// before anything is written.
constexpr int32_t ROSTER_FILE_NAME_LENGTH = 50;
// Longest password the entry box takes.
constexpr int32_t PASSWORD_LENGTH = 32;
// Indexed by the dump kind, 0 to 2, so the order access, mysql, csv must stay that of the three
// SETUP_FUNCTION_DUMP codes. Swapping two entries would run one format with another format's
// profile.
constexpr const char* DUMP_PROFILES[] = {"db_dump_standard_access", "db_dump_standard_mysql",
                                         "db_dump_standard_csv"};

// The manual dump of the kind into the game's import_export folder; false
// when there is no folder or the dump did not complete.
bool run_manual_dump(int32_t kind)
{
    // With no game loaded the folder stays null, and the next test turns that into a plain false.
    const FOLDER* folder = current_database ? current_database->import_export_folder : nullptr;
    // The range test comes before DUMP_PROFILES is indexed. The kind is worked out by subtracting
    // command codes, so a value outside 0 to 2 would read past the array.
    if (!folder || kind < 0 || kind > 2)
        return false;
    // The kind is used twice, as the engine's format and as the index of its profile: kind 1 takes
    // "db_dump_standard_mysql".
    DB_DUMP_ENGINE engine(kind, folder, false, DUMP_PROFILES[kind]);
    return engine.dump();
}

// The words of the text in lines that fit the width in the style's font.
std::vector<std::string> wrap_words(const char* text, const WM_STYLE_SET* style, int32_t width)
{
    // Greedy wrapping: words are added to a line until the next one would make it too wide. If
    // "one two" fits and "one two three" does not, "one two" is stored and "three" starts the next
    // line. Only spaces separate words; a newline in the text is measured as part of its word.
    std::vector<std::string> lines;
    std::string line;
    std::string rest = text;
    while (!rest.empty()) {
        // For the last word find returns npos, and substr(0, npos) then takes all that is left.
        const size_t space = rest.find(' ');
        const std::string word = rest.substr(0, space);
        // The npos case needs its own branch: npos + 1 wraps to 0, so substr would return the
        // whole rest again and the loop would never end.
        rest = space == std::string::npos ? "" : rest.substr(space + 1);
        const std::string candidate = line.empty() ? word : line + " " + word;
        // Without a style nothing is measured and the width stays 0, so the whole text comes back
        // as one line.
        int32_t w = 0, h = 0;
        if (style)
            style->measure_text(candidate.c_str(), &w, &h);
        // A line is closed only when it already holds something. A single word wider than the
        // column therefore gets a line of its own, too wide but whole, and no empty line is stored
        // before it.
        if (!line.empty() && w > width) {
            lines.push_back(line);
            line = word;
        } else {
            line = candidate;
        }
    }
    // Stores the line still being filled when the words run out. An empty text, or one made only
    // of spaces, gives no lines and so takes no grid row.
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

// Changes only the ASCII letters a to z, by their distance from 'a': 'c' is 2 past 'a' and becomes
// 'C', 2 past 'A'. Other bytes stay as they are, so accented letters in a heading are not
// converted and multi-byte characters are not broken.
std::string upper(const std::string& text)
{
    std::string out = text;
    for (char& c : out)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    return out;
}

// Runs one operation on the league's teams, skipping null entries. The work is a plain function
// pointer, so a lambda passed here cannot capture anything; whatever it needs must come from the
// TEAM itself.
void for_each_team(const LEAGUE& league, void (*work)(TEAM*))
{
    // The teams are gathered into a separate list first, and the loop walks that list and not the
    // league.
    PTRARRAY teams;
    league.get_teams(&teams, true);
    for (int32_t i = 0; i < teams.count; ++i)
        if (auto* team = static_cast<TEAM*>(teams.get(i)))
            work(team);
}

// Counts the leagues not marked as deleted. A deleted league can still stand in the world's array
// with its flag set, so the array's count alone may be too high. Without a world the loop does not
// start and the result is 0.
int32_t live_leagues(const WORLD* world)
{
    int32_t count = 0;
    for (int32_t i = 0; world && i < world->leagues.count; ++i)
        if (const auto* league = static_cast<const LEAGUE*>(world->leagues.get(i)); league && !league->deleted)
            ++count;
    return count;
}

// A confirmed command: the first code asks, the follow-up does the work.
struct CONFIRMED {
    // The code the button or menu sends. It only opens the question and changes nothing.
    int32_t code;
    const char* question;
    // Handed to confirm() with the question; NO_HELP when there is no topic.
    int32_t help_topic;
    // The code that arrives when the question is accepted. It needs its own case in
    // run_league_function's second switch: without one the answer ends in the default branch and
    // does nothing.
    int32_t followup;
};
// Adding a row here does more than add a question. Both of its codes become the commissioner's
// through is_commissioner_function, and a refused follow-up closes its box through
// is_confirmed_followup. Codes must be unique, as the first matching row is taken.
constexpr CONFIRMED CONFIRMED_COMMANDS[] = {
    {SETUP_FUNCTION_DELETE_LEAGUE,
     "ARE YOU SURE?\nThis will delete the league, its teams and release all their players.", NO_HELP,
     SETUP_FUNCTION_DELETE_LEAGUE_CONFIRMED},
    {SETUP_FUNCTION_TEAM_FINANCES,
     "ARE YOU SURE?\nThis will reset all team financials and set them to calculated fictional values, based on "
     "payroll!",
     20000050, SETUP_FUNCTION_TEAM_FINANCES_CONFIRMED},
    {SETUP_FUNCTION_PLAYER_CONTRACTS,
     "ARE YOU SURE?\nThis will turn all player contracts into fictional calculated contracts based on player "
     "ratings/value.",
     20000051, SETUP_FUNCTION_PLAYER_CONTRACTS_CONFIRMED},
    {SETUP_FUNCTION_STAFF_CONTRACTS,
     "ARE YOU SURE?\nThis will turn all personnel contracts into fictional calculated contracts based on "
     "ratings/value.",
     20000049, SETUP_FUNCTION_STAFF_CONTRACTS_CONFIRMED},
    {SETUP_FUNCTION_ERASE_LEAGUE_STATS, "ARE YOU SURE?\nThis will erase this league's career stats of every player!",
     20000046, SETUP_FUNCTION_ERASE_LEAGUE_STATS_CONFIRMED},
    {SETUP_FUNCTION_ERASE_ALL_STATS, "ARE YOU SURE?\nThis will erase the entire career stats of every player!",
     20000044, SETUP_FUNCTION_ERASE_ALL_STATS_CONFIRMED},
    {SETUP_FUNCTION_CONTROL_ALL_TEAMS,
     "ARE YOU SURE?\nThis will put you in the GM spot of every team and fires every other human manager controlling a "
     "team in this league!",
     20000047, SETUP_FUNCTION_CONTROL_ALL_TEAMS_CONFIRMED},
    {SETUP_FUNCTION_RELEASE_PLAYERS, "ARE YOU SURE?\nThis will reset all rosters and turn all players to free agents!",
     20000053, SETUP_FUNCTION_RELEASE_PLAYERS_CONFIRMED},
    {SETUP_FUNCTION_FILL_ROSTERS, "ARE YOU SURE?\nThis will fill up all teams of this league with fictional players.",
     20000052, SETUP_FUNCTION_FILL_ROSTERS_CONFIRMED},
    {SETUP_FUNCTION_RELEASE_STAFF,
     "ARE YOU SURE?\nThis will release all coaches / scouts / managers (including minors)!", 20000053,
     SETUP_FUNCTION_RELEASE_STAFF_CONFIRMED},
    {SETUP_FUNCTION_FREE_AGENT_DRAFT, "ARE YOU SURE?\nThis will schedule the free agent draft for today.", 20000055,
     SETUP_FUNCTION_FREE_AGENT_DRAFT_CONFIRMED},
    {SETUP_FUNCTION_IMPORT_STATS,
     "ARE YOU SURE?\nThis will import & overwrite all career batting & pitching & fielding stats of all players!",
     20000053, SETUP_FUNCTION_IMPORT_STATS_CONFIRMED},
    {SETUP_FUNCTION_EXPORT_STATS,
     "ARE YOU SURE?\nThis will export all career batting & pitching & fielding stats of all players, and overwrite "
     "existing stats export files!",
     20000053, SETUP_FUNCTION_EXPORT_STATS_CONFIRMED},
    {SETUP_FUNCTION_ERASE_SERVICE_TIME, "ARE YOU SURE?\nThis will erase the service time of every player!", 20000048,
     SETUP_FUNCTION_ERASE_SERVICE_TIME_CONFIRMED},
    {SETUP_FUNCTION_FILL_STAFF,
     "ARE YOU SURE?\nThis will fill up all teams of this league with fictional coaches / scouts.", 20000052,
     SETUP_FUNCTION_FILL_STAFF_CONFIRMED},
    {SETUP_FUNCTION_INAUGURAL_DRAFT,
     "ARE YOU SURE?\nThis will reset all rosters, turn all players to free agents and schedule the inaugural draft!",
     20000055, SETUP_FUNCTION_INAUGURAL_DRAFT_CONFIRMED},
    {SETUP_FUNCTION_ERASE_HISTORY,
     "ARE YOU SURE?\nThis will erase the entire history of all leagues/teams/players of the game!", 20000045,
     SETUP_FUNCTION_ERASE_HISTORY_CONFIRMED},
};

// The functions that change every club, player or season of the game at
// once: in an online league they are the commissioner's, whatever a view
// built earlier offered.
constexpr int32_t COMMISSIONER_FUNCTIONS[] = {
    SETUP_FUNCTION_RANDOMIZE_CITIES, SETUP_FUNCTION_INAUGURAL_DRAFT, SETUP_FUNCTION_INAUGURAL_DRAFT_CONFIRMED,
    SETUP_FUNCTION_ERASE_HISTORY,    SETUP_FUNCTION_ERASE_HISTORY_CONFIRMED, SETUP_FUNCTION_MLB_ADJUSTMENT,
    SETUP_FUNCTION_RECALC_RATINGS,
};

// Shared by the check at the top of run_league_function and by the separate one for the picture
// runs.
constexpr const char* COMMISSIONER_ONLY = "Only the commissioner can do this in an online league!";

// The answer of a question box: refused, the box goes with it.
bool is_confirmed_followup(int32_t code)
{
    // Looks at the follow-up codes only. The picture runs have a table of their own and are not
    // found here; run_league_function compares their codes itself.
    for (const CONFIRMED& command : CONFIRMED_COMMANDS)
        if (command.followup == code)
            return true;
    return false;
}

// Every function that asks "ARE YOU SURE?" changes the whole league too:
// its question and its follow-up are the commissioner's as well.
bool is_commissioner_function(int32_t code)
{
    // This list matters for the commands that ask no question, such as
    // SETUP_FUNCTION_RECALC_RATINGS. The two of its functions that do ask would also be found in
    // the table searched next.
    if (std::find(std::begin(COMMISSIONER_FUNCTIONS), std::end(COMMISSIONER_FUNCTIONS), code) !=
        std::end(COMMISSIONER_FUNCTIONS))
        return true;
    for (const CONFIRMED& command : CONFIRMED_COMMANDS)
        if (command.code == code || command.followup == code)
            return true;
    return false;
}

// What the user is told when a league function is refused.
const char* refusal_text(LEAGUE_FUNCTION_RESULT result)
{
    // Callers come here only after comparing the result with OK, so OK is listed for completeness
    // and shares the closing text with NO_LEAGUE.
    switch (result) {
    case LEAGUE_FUNCTION_RESULT::NOT_TOP_LEVEL:
        return "Only a top-level league holds an inaugural draft!";
    case LEAGUE_FUNCTION_RESULT::NOT_PRESEASON:
        return "The inaugural draft can only be scheduled during the preseason!";
    case LEAGUE_FUNCTION_RESULT::NOT_DEVELOPER:
        return "This is a developer tool: it runs only with the developer tools on.";
    case LEAGUE_FUNCTION_RESULT::NO_LEAGUE:
    case LEAGUE_FUNCTION_RESULT::OK:
        break;
    }
    return "The league could not be found!";
}

const char* refusal_text(CITY_DRAW_RESULT result)
{
    // The caller asks for a text only when the result is not PLACED, so PLACED has no message of
    // its own.
    switch (result) {
    case CITY_DRAW_RESULT::NO_CITIES:
        return "No cities to choose from: the league's nation (or region) has no cities!";
    case CITY_DRAW_RESULT::NO_TEAM:
    case CITY_DRAW_RESULT::NO_LEAGUE:
    case CITY_DRAW_RESULT::PLACED:
        break;
    }
    return "The league could not be found!";
}

// The picture runs: the question's code, its text and help topic, the
// follow-up, the kind of people, whether it makes new pictures, forces the
// update, and whether it is for every league.
enum class PEOPLE : uint8_t { PLAYERS, COACHES, MANAGERS };
// One row describes a whole picture command, from its question to the call that run_pictures
// makes. A new row needs no case in run_league_function's switches, because the loop over this
// table handles both of its codes.
struct PICTURE_RUN {
    // The code that asks the question.
    int32_t code;
    const char* question;
    int32_t help_topic;
    // The code sent back when the question is accepted. The rows give it as a plain number, and it
    // must differ from the other commands' codes: this table is searched before the switches, so a
    // shared number would start a picture run in place of the other command.
    int32_t followup;
    // Selects the group of calls in run_pictures. By the questions' wording, COACHES takes in
    // scouts and managers as well, while MANAGERS stands for the human managers.
    PEOPLE people;
    // fresh is tested first and forced is read only when fresh is false, so a row with both set
    // would act as a fresh one. No row sets both: "new" is true/false, "update" false/false and
    // "force" false/true.
    bool fresh, forced, every_league;
};
constexpr PICTURE_RUN PICTURE_RUNS[] = {
    {SETUP_PICTURES_NEW_PLAYERS,
     "ARE YOU SURE?\nThis will overwrite all the fictional pictures of all players in this league!", 20000042, 5071,
     PEOPLE::PLAYERS, true, false, false},
    {SETUP_PICTURES_UPDATE_PLAYERS,
     "ARE YOU SURE?\nThis will update pictures for all players in this league where necessary and will create all "
     "missing pictures!",
     20000043, 5072, PEOPLE::PLAYERS, false, false, false},
    {SETUP_PICTURES_FORCE_PLAYERS,
     "ARE YOU SURE?\nThis will force an update for all player pictures in this league and will create all missing "
     "pictures!",
     20000043, 5074, PEOPLE::PLAYERS, false, true, false},
    {SETUP_PICTURES_NEW_COACHES,
     "ARE YOU SURE?\nThis will overwrite all the fictional pictures of all coaches, scouts and managers in this "
     "league!",
     20000038, 5067, PEOPLE::COACHES, true, false, false},
    {SETUP_PICTURES_UPDATE_COACHES,
     "ARE YOU SURE?\nThis will update fictional pictures for all coaches, scouts and managers in this league where "
     "necessary and will create all missing pictures!",
     20000039, 5068, PEOPLE::COACHES, false, false, false},
    {SETUP_PICTURES_FORCE_COACHES,
     "ARE YOU SURE?\nThis will force an update of the fictional pictures for all coaches, scouts and managers in "
     "this league and will create all missing pictures!",
     20000039, 5076, PEOPLE::COACHES, false, true, false},
    {SETUP_PICTURES_NEW_MANAGERS,
     "ARE YOU SURE?\nThis will overwrite all the fictional pictures of all human managers in this league!", 20000040,
     5069, PEOPLE::MANAGERS, true, false, false},
    {SETUP_PICTURES_UPDATE_MANAGERS,
     "ARE YOU SURE?\nThis will update fictional pictures for all human managers in this league where necessary and "
     "will create all missing pictures!",
     20000041, 5070, PEOPLE::MANAGERS, false, false, false},
    {SETUP_PICTURES_FORCE_MANAGERS,
     "ARE YOU SURE?\nThis will force an update of all fictional pictures for all human managers in this league and "
     "will create all missing pictures!",
     20000041, 5078, PEOPLE::MANAGERS, false, true, false},
    {SETUP_PICTURES_ALL_NEW_PLAYERS, "ARE YOU SURE?\nThis will overwrite all the fictional pictures of all players!",
     20000036, 5057, PEOPLE::PLAYERS, true, false, true},
    {SETUP_PICTURES_ALL_UPDATE_PLAYERS,
     "ARE YOU SURE?\nThis will update pictures for all players where necessary and will create all missing "
     "pictures!",
     20000037, 5058, PEOPLE::PLAYERS, false, false, true},
    {SETUP_PICTURES_ALL_FORCE_PLAYERS,
     "ARE YOU SURE?\nThis will force an update for all player pictures and will create all missing pictures!",
     20000037, 5060, PEOPLE::PLAYERS, false, true, true},
    {SETUP_PICTURES_ALL_NEW_COACHES,
     "ARE YOU SURE?\nThis will overwrite all the fictional pictures of all coaches, scouts and managers!", 20000031,
     5051, PEOPLE::COACHES, true, false, true},
    {SETUP_PICTURES_ALL_UPDATE_COACHES,
     "ARE YOU SURE?\nThis will update pictures for all coaches, scouts and managers where necessary and will create "
     "all missing pictures!",
     20000037, 5055, PEOPLE::COACHES, false, false, true},
    {SETUP_PICTURES_ALL_FORCE_COACHES,
     "ARE YOU SURE?\nThis will force an update of all fictional pictures for all coaches, scouts and managers and "
     "will create all missing pictures!",
     20000032, 5053, PEOPLE::COACHES, false, true, true},
    {SETUP_PICTURES_ALL_NEW_MANAGERS, "ARE YOU SURE?\nThis will overwrite all the fictional pictures of all human "
                                      "managers!",
     20000033, 5054, PEOPLE::MANAGERS, true, false, true},
    {SETUP_PICTURES_ALL_UPDATE_MANAGERS,
     "ARE YOU SURE?\nThis will update fictional pictures for all human managers where necessary and will create all "
     "missing pictures!",
     20000035, 5056, PEOPLE::MANAGERS, false, false, true},
    {SETUP_PICTURES_ALL_FORCE_MANAGERS,
     "ARE YOU SURE?\nThis will force an update of all fictional pictures for all human managers and will create all "
     "missing pictures!",
     20000035, 5048, PEOPLE::MANAGERS, false, true, true},
};

// Turns a table row into one generator call. SETUP_PICTURES_NEW_PLAYERS on league 5 becomes
// generate_faces(5), and SETUP_PICTURES_ALL_FORCE_COACHES becomes generate_coach_pictures(-1,
// true).
void run_pictures(const PICTURE_RUN& run, int32_t league_id)
{
    // -1 stands for all leagues. The row's own flag decides, so a league id passed along with an
    // every-league run is ignored.
    const int32_t target = run.every_league ? -1 : league_id;
    switch (run.people) {
    case PEOPLE::PLAYERS:
        // The calls for new pictures take no forced flag, which is why the flag matters only in
        // the other branch.
        if (run.fresh)
            generate_faces(target);
        else
            generate_player_pictures(target, run.forced);
        break;
    case PEOPLE::COACHES:
        if (run.fresh)
            reset_coach_pictures(target);
        else
            generate_coach_pictures(target, run.forced);
        break;
    case PEOPLE::MANAGERS:
        if (run.fresh)
            reset_manager_pictures(target);
        else
            generate_manager_pictures(target, run.forced);
        break;
    }
}

}  // namespace

// Three grids side by side, each a third of the width; the explanations
// wrap over as many rows as they need.
void GAME_SETUP_PAGE::build_functions_view(const LEAGUE& league)
{
    // Worked out once, before the loop, so that the three columns are built from the same state of
    // the league.
    const LEAGUE_FUNCTIONS_CONTEXT context = league_functions_context(league);
    const int32_t width = frame->get_content_width() / COLUMNS;
    // The same style measures the explanations in wrap_words and draws them in the cells. Using
    // two different ones would make lines break too early or run past the column.
    const WM_STYLE_SET* text_style = skin_style(STYLE_GRID_ENTRY_LEFT_LIGHT);
    for (int32_t column = 0; column < COLUMNS; ++column) {
        // The column's left edge is its index times the width: with a width of 400 the grids start
        // at 0, 400 and 800.
        WM_GRID* grid = make_widget<WM_GRID>(
            frame, WM_GRID_LAYOUT{.rect = {column * width, 0, width, frame->get_content_height()},
                                  .style = STYLE_GRID_DEFAULT_NO_LINES,
                                  .columns = 1,
                                  .background = true});
        // Stored before the null test, so a grid that could not be made leaves null in its slot
        // and not a pointer from an earlier build. The other columns are still built.
        function_grids[column] = grid;
        if (!grid)
            continue;
        // Counts grid rows, not entries: an explanation that wraps into three lines moves the
        // following entries down by three.
        int32_t row = 0;
        for (const LEAGUE_FUNCTION_ENTRY& entry : league_functions_column(context, column)) {
            switch (entry.kind) {
            case LEAGUE_FUNCTION_ENTRY::HEADING:
                // The upper-cased copy is a temporary that lasts until the end of this statement,
                // long enough for the call to read it.
                grid->add_text_cell(0, row++, skin_style(STYLE_GRID_TITLE_LEFT), upper(entry.text).c_str());
                break;
            case LEAGUE_FUNCTION_ENTRY::BUTTON:
                // The row is advanced while the arguments are built, so it counts even if the
                // button cannot be made. That leaves a blank row, and the entries after it keep
                // their places.
                if (WM_BUTTON* button = make_cell_widget<WM_BUTTON>(
                        grid, GRID_COLUMN{0}, GRID_ROW{row++},
                        WM_BUTTON_LAYOUT{
                            .style = STYLE_GRID_ENTRY_BUTTON, .caption = entry.text.c_str(), .code = entry.code}))
                    button->set_enabled(entry.enabled);
                // A disabled entry is still shown. Greying it out is only a display matter, so
                // run_league_function tests conditions again when a command arrives.
                break;
            case LEAGUE_FUNCTION_ENTRY::TEXT:
                // The lines must fit the column less TEXT_MARGIN: in a column 400 wide the text
                // wraps at 368.
                for (const std::string& line : wrap_words(entry.text.c_str(), text_style, width - TEXT_MARGIN))
                    grid->add_text_cell(0, row++, text_style, line.c_str());
                break;
            case LEAGUE_FUNCTION_ENTRY::EMPTY:
                // An empty text cell keeps the row as a gap between groups.
                grid->add_text_cell(0, row++, text_style, "");
                break;
            }
        }
    }
}

// Each command calls one model operation on the league selected when it
// arrives; confirmed ones do so only on their follow-up.
bool GAME_SETUP_PAGE::run_league_function(int32_t code, int32_t* result)
{
    // Tells the user why nothing was done and sets the page's result. It returns true because a
    // refused command has still been dealt with, so callers can return its value directly. The
    // result is passed in since a refused answer must close its question box, while a refused
    // button has no box.
    const auto refuse = [&](const char* text, int32_t code_result) {
        show_message_box_with_help(0, area_index, "Error!", text);
        *result = code_result;
        return true;
    };
    // Stands before the other branches, so neither the question nor the work of such a command is
    // reached without the right. The follow-up is tested too, because rights can change while the
    // question is open.
    if (is_commissioner_function(code) && !may_run_league_functions(current_database))
        return refuse(COMMISSIONER_ONLY, is_confirmed_followup(code) ? WM_RESULT_REMOVE_POPUP : WM_RESULT_NONE);
    // A league that may not hold the draft is told so before the question.
    if (code == SETUP_FUNCTION_INAUGURAL_DRAFT)
        if (const LEAGUE_FUNCTION_RESULT refused = check_inaugural_draft(selected_league());
            refused != LEAGUE_FUNCTION_RESULT::OK)
            return refuse(refusal_text(refused), WM_RESULT_NONE);
    // Matches only the first code of a row. A follow-up finds nothing in this loop and goes on to
    // the switch that does the work.
    for (const CONFIRMED& command : CONFIRMED_COMMANDS) {
        if (command.code != code)
            continue;
        // The world keeps its last league: refused before the question.
        const WORLD* world = current_database ? current_database->world : nullptr;
        // At least two live leagues are needed, so that one remains after the deletion. The count
        // is tested here to spare the user a pointless question, and the deletion reports
        // ONLY_LEAGUE again on the answer.
        if (code == SETUP_FUNCTION_DELETE_LEAGUE && live_leagues(world) < 2) {
            show_message_box_with_help(0, area_index, "Error!", "Cannot delete the only league!");
        } else {
            confirm(command.question, command.help_topic, command.followup);
        }
        *result = WM_RESULT_NONE;
        return true;
    }
    // Unlike the loop before it, this one takes both codes of a row, asking on the first and
    // working on the second.
    for (const PICTURE_RUN& run : PICTURE_RUNS) {
        if (run.code != code && run.followup != code)
            continue;
        // The picture codes are in neither list that is_commissioner_function searches, so the
        // right is tested here, for the question and again for the answer.
        if (!may_run_league_functions(current_database))
            return refuse(COMMISSIONER_ONLY, code == run.followup ? WM_RESULT_REMOVE_POPUP : WM_RESULT_NONE);
        if (code == run.code) {
            confirm(run.question, run.help_topic, run.followup);
            *result = WM_RESULT_NONE;
            return true;
        }
        // The league is looked up when the answer arrives, so a run for one league works on the
        // selection of that moment, not on that of the question.
        const LEAGUE* league = selected_league();
        // A run for every league goes ahead with no league selected. A run for one league is
        // skipped in that case, since its missing id would be passed as -1 and reach all leagues;
        // the box closes either way.
        if (run.every_league || league)
            run_pictures(run, league ? league->league_id : -1);
        *result = WM_RESULT_REMOVE_POPUP;
        return true;
    }
    // The dumps and their password dialog are handled before the test for a selected league,
    // because they work on the whole database.
    switch (code) {
    case SETUP_FUNCTION_DUMP_ACCESS:
    case SETUP_FUNCTION_DUMP_MYSQL:
    case SETUP_FUNCTION_DUMP_CSV:
        // The subtraction gives the kind: 0 for access, 1 for mysql and 2 for csv. It relies on
        // the three codes being consecutive in that order.
        ask_dump(code - SETUP_FUNCTION_DUMP_ACCESS);
        *result = WM_RESULT_NONE;
        return true;
    case SETUP_FUNCTION_DUMP_ACCESS_PASSWORD:
    case SETUP_FUNCTION_DUMP_MYSQL_PASSWORD:
    case SETUP_FUNCTION_DUMP_CSV_PASSWORD:
        // The same step back from code to kind as for the direct dumps, undoing the addition made
        // in ask_dump.
        dump_after_password(code - SETUP_FUNCTION_DUMP_ACCESS_PASSWORD);
        *result = WM_RESULT_REMOVE_POPUP;
        return true;
    case SETUP_FUNCTION_PASSWORD_CANCELLED:
        // The pointer is dropped with the dialog, so a later answer cannot be matched against one
        // that has gone.
        password_dialog = nullptr;
        request_refresh();
        *result = WM_RESULT_REMOVE_POPUP;
        return true;
    default:
        break;
    }
    WORLD* world = current_database ? current_database->world : nullptr;
    LEAGUE* league = selected_league();
    // The commands below use the world or the league without testing them again. On this and the
    // other false returns *result is left untouched; it is set only when the function returns
    // true.
    if (!world || !league)
        return false;
    const auto complete = [&](const char* text) { show_message_box_with_help(0, area_index, "Information", text); };
    // Cases leave in two ways. Those that return have set *result themselves; those that break
    // reach the common ending, which reports "Operation complete!" and removes the question box.
    // Only follow-ups of a question may break, because the ending assumes there is a box to
    // remove.
    switch (code) {
    case SETUP_FUNCTION_DELETE_LEAGUE_CONFIRMED: {
        // Filled by the deletion with the id of the league to show next.
        int32_t selected = 0;
        const LEAGUE_DELETE_RESULT deleted = delete_league_of_game(current_database, league->league_id, &selected);
        if (deleted == LEAGUE_DELETE_RESULT::ONLY_LEAGUE) {
            show_message_box_with_help(0, area_index, "Error!", "Cannot delete the only league!");
        } else {
            // The page's selection moves to the reported league before the pages are marked for
            // update, so they do not look up the deleted id. The league pointer is not used again
            // after the deletion.
            selected_league_id = selected;
            mark_all_pages_for_update();
        }
        *result = WM_RESULT_REMOVE_POPUP;
        return true;
    }
    case SETUP_FUNCTION_TEAM_FINANCES_CONFIRMED:
    case SETUP_FUNCTION_PLAYER_CONTRACTS_CONFIRMED:
    case SETUP_FUNCTION_STAFF_CONTRACTS_CONFIRMED: {
        // Checked again on the answer: the league may have lost its money
        // system since the question was asked.
        const FICTIONAL_MONEY_RESULT money = code == SETUP_FUNCTION_TEAM_FINANCES_CONFIRMED
                                                 ? assign_fictional_team_finances(league)
                                             : code == SETUP_FUNCTION_PLAYER_CONTRACTS_CONFIRMED
                                                 ? assign_fictional_player_contracts(league)
                                                 : assign_fictional_staff_contracts(league);
        // A refusal must return here. Breaking out of the switch would tell the user that the
        // operation was complete.
        if (money != FICTIONAL_MONEY_RESULT::DONE) {
            show_message_box_with_help(0, area_index, "Error!", fictional_money_refusal(money));
            *result = WM_RESULT_REMOVE_POPUP;
            return true;
        }
        break;
    }
    case SETUP_FUNCTION_ERASE_LEAGUE_STATS_CONFIRMED:
    case SETUP_FUNCTION_ERASE_ALL_STATS_CONFIRMED: {
        // 0 asks for the statistics of all leagues: for league 3 the players get
        // reset_stats_for_league(3), for the full erase reset_stats_for_league(0).
        const int32_t stats_league = code == SETUP_FUNCTION_ERASE_LEAGUE_STATS_CONFIRMED ? league->league_id : 0;
        // Walks the game's players and not the league's teams, so players without a club, or now
        // in another league, lose their statistics of this league too.
        for (int32_t i = 0; i < current_database->players.count; ++i)
            if (auto* player = static_cast<PLAYER*>(current_database->players.get(i)))
                player->reset_stats_for_league(stats_league);
        // Saving comes after the erase and does not undo it on failure: the statistics are then
        // gone from the running game while the save did not succeed, which is what the message
        // says.
        if (!current_database->save_database(false)) {
            show_message_box_with_help(0, area_index, "Error!",
                                       "The stats were erased, but the game could not be saved!");
            *result = WM_RESULT_REMOVE_POPUP;
            return true;
        }
        break;
    }
    case SETUP_FUNCTION_CONTROL_ALL_TEAMS_CONFIRMED:
    case SETUP_FUNCTION_ALL_TEAMS_TO_COMPUTER: {
        // Only a commissioner hands out or takes back every club: checked
        // again here, whatever the greyed row showed.
        HUMAN_MANAGER* manager = current_database->active_human_manager;
        // Taking back the clubs is not in the confirmation table, so the check at the top does not
        // cover it and this test is the one that guards it. Without a manager or the rights the
        // command ends with no message.
        if (!manager || !manager->has_commissioner_rights()) {
            *result = WM_RESULT_REMOVE_POPUP;
            return true;
        }
        if (code == SETUP_FUNCTION_CONTROL_ALL_TEAMS_CONFIRMED) {
            take_control_of_league_teams(current_database, *league, manager);
            complete("Operation complete! You now control every team in this league!");
        } else {
            release_all_teams_to_computer(current_database);
            complete("Operation complete! All teams in this league are now computer-controlled again!");
        }
        // Both commands change who controls the clubs, so pages already open are marked for update
        // as well.
        mark_all_pages_for_update();
        *result = WM_RESULT_REMOVE_POPUP;
        return true;
    }
    case SETUP_FUNCTION_RELEASE_PLAYERS_CONFIRMED:
        league->release_all_players(false);
        break;
    case SETUP_FUNCTION_FILL_ROSTERS_CONFIRMED:
        // Returns without the common ending, so the question box closes with no completion
        // message.
        for_each_team(*league, [](TEAM* team) { team->fill_roster_holes(0); });
        *result = WM_RESULT_REMOVE_POPUP;
        return true;
    case SETUP_FUNCTION_RELEASE_STAFF_CONFIRMED:
        league->release_all_staff();
        break;
    case SETUP_FUNCTION_FILL_STAFF_CONFIRMED:
        // Like the roster fill, this works through the teams one by one and closes the box
        // silently.
        for_each_team(*league, [](TEAM* team) { team->hire_generated_coach(true); });
        *result = WM_RESULT_REMOVE_POPUP;
        return true;
    case SETUP_FUNCTION_INAUGURAL_DRAFT_CONFIRMED:
        // The league selected now is the one released, checked again.
        if (const LEAGUE_FUNCTION_RESULT refused = schedule_inaugural_draft(current_database, league);
            refused != LEAGUE_FUNCTION_RESULT::OK)
            return refuse(refusal_text(refused), WM_RESULT_REMOVE_POPUP);
        // Reached only when the draft was scheduled; a refusal has already returned with its own
        // text.
        complete("Operation complete! The draft takes place today and is available now in the league menu!");
        mark_all_pages_for_update();
        *result = WM_RESULT_REMOVE_POPUP;
        return true;
    case SETUP_FUNCTION_ERASE_HISTORY_CONFIRMED:
        erase_game_history(current_database);
        // Marked before the save is tried: the history is gone from memory even if the save fails,
        // and open pages must not go on showing it.
        mark_all_pages_for_update();
        if (!current_database->save_database(false))
            return refuse("The history was erased, but the game could not be saved!", WM_RESULT_REMOVE_POPUP);
        break;
    case SETUP_FUNCTION_RANDOMIZE_CITIES:
        // This command asks no question, so a refusal returns WM_RESULT_NONE, there being no box
        // to remove. On success the page is rebuilt.
        if (const CITY_DRAW_RESULT drawn = randomize_team_cities(current_database, league->league_id, 0);
            drawn != CITY_DRAW_RESULT::PLACED)
            return refuse(refusal_text(drawn), WM_RESULT_NONE);
        *result = WM_RESULT_REBUILD_PAGE;
        return true;
    case SETUP_FUNCTION_MLB_ADJUSTMENT: {
        // Filled by run_season_adjustment with the reason when it returns false, and shown to the
        // user as it stands.
        KELM_STRING refusal;
        if (!run_season_adjustment(&refusal))
            return refuse(refusal.c_str(), WM_RESULT_NONE);
        mark_all_pages_for_update();
        *result = WM_RESULT_NONE;
        return true;
    }
    case SETUP_FUNCTION_RECALC_RATINGS:
        // The refusal texts are shared with the inaugural draft; NOT_DEVELOPER is the one that
        // speaks of the developer tools.
        if (const LEAGUE_FUNCTION_RESULT refused = recalculate_all_player_values(current_database);
            refused != LEAGUE_FUNCTION_RESULT::OK)
            return refuse(refusal_text(refused), WM_RESULT_NONE);
        *result = WM_RESULT_NONE;
        return true;
    case SETUP_FUNCTION_FREE_AGENT_DRAFT_CONFIRMED:
        schedule_free_agent_draft(current_database, league);
        complete("Operation complete! The draft takes place today and is available now in the league menu!");
        mark_all_pages_for_update();
        *result = WM_RESULT_REMOVE_POPUP;
        return true;
    case SETUP_FUNCTION_EXPORT_ROSTERS:
        // First half of the export: it only opens the name dialog. Its "OK" sends
        // SETUP_FUNCTION_EXPORT_ROSTERS_NAMED, and that case writes the file.
        ask_roster_file_name(*league);
        *result = WM_RESULT_NONE;
        return true;
    case SETUP_FUNCTION_EXPORT_ROSTERS_NAMED:
        export_rosters(league);
        *result = WM_RESULT_NONE;
        return true;
    case SETUP_FUNCTION_IMPORT_STATS_CONFIRMED:
    case SETUP_FUNCTION_EXPORT_STATS_CONFIRMED: {
        // Both directions fill the same report, which is shown whatever the outcome.
        KELM_STRING report;
        if (code == SETUP_FUNCTION_IMPORT_STATS_CONFIRMED)
            import_stats_text_files(current_database, &report, STATS_FILES_TEXT);
        else
            export_stats_text_files(current_database, &report, STATS_FILES_BY_IDS, nullptr);
        complete(report.c_str());
        mark_all_pages_for_update();
        *result = WM_RESULT_REMOVE_POPUP;
        return true;
    }
    case SETUP_FUNCTION_EXPORT_STRUCTURE:
        // A failed write has shown its own error box.
        if (export_league_structure()) {
            // The path in the message is put together from the game's folder name, for the user to
            // read; it is not used to write the file.
            const std::string text = std::string("The league structure has been written to the file '") +
                                     current_database->folder_name.c_str() + "/import_export/league_structure.xml'";
            complete(text.c_str());
        } else {
            show_message_box_with_help(0, area_index, "Error", "Could not write the league structure!");
        }
        *result = WM_RESULT_NONE;
        return true;
    case SETUP_FUNCTION_RESET_INJURIES:
    case SETUP_FUNCTION_RESET_FATIGUE:
    case SETUP_FUNCTION_RESET_MORALE:
    case SETUP_FUNCTION_RESET_COMPENSATION: {
        constexpr PLAYER_RESET RESETS[] = {PLAYER_RESET::INJURIES, PLAYER_RESET::FATIGUE, PLAYER_RESET::MORALE,
                                           PLAYER_RESET::COMPENSATION};
        // The code's distance from SETUP_FUNCTION_RESET_INJURIES is the index into RESETS, so
        // morale, two further on, picks the third entry. The four codes must stay consecutive and
        // in the array's order, or another reset would run or the index would pass the end.
        reset_all_players(current_database, RESETS[code - SETUP_FUNCTION_RESET_INJURIES]);
        complete("Operation complete!");
        *result = WM_RESULT_NONE;
        return true;
    }
    case SETUP_FUNCTION_ERASE_SERVICE_TIME_CONFIRMED:
        // Uses the same operation as the four resets above, but comes from a question, so it
        // breaks to the ending that also removes the box.
        reset_all_players(current_database, PLAYER_RESET::SERVICE_TIME);
        break;
    case SETUP_FUNCTION_RANDOMIZE_NICKNAMES:
        // Limited to the selected league by its id. The page is rebuilt afterwards.
        current_database->assign_team_nick_names(league->league_id);
        *result = WM_RESULT_REBUILD_PAGE;
        return true;
    case SETUP_FUNCTION_RANDOMIZE_PLAYER_NAMES:
        randomize_player_names();
        *result = WM_RESULT_REBUILD_PAGE;
        return true;
    case SETUP_FUNCTION_RESCOUT:
        world->update_scouting_reports(0, 1);
        *result = WM_RESULT_NONE;
        return true;
    case SETUP_FUNCTION_EDIT_STRUCTURE:
        // Greyed out in the season; a command that comes anyway changes no
        // structure under a running schedule.
        if (const LEAGUE_FUNCTIONS_CONTEXT c = league_functions_context(*league);
            !c.between_seasons && !c.developer_tools) {
            *result = WM_RESULT_NONE;
            // Refused without a message. Either condition is enough to go on: being between
            // seasons, or having the developer tools on.
            return true;
        }
        // Opened for the selected league. Failing to make the page ends the program, as with the
        // other two editors; WM_RESULT_SWITCH is returned only once the page exists.
        if (!open_page<LEAGUE_CONFIGURATION_PAGE>(league->league_id))
            fatal_error_exit("PAGE_LINK::create_page - unable to create page");
        *result = WM_RESULT_SWITCH;
        return true;
    case SETUP_FUNCTION_EDIT_PARK:
        // The park editor opens on the game's first park; its selector reaches the others.
        if (!open_page<PARK_PAGE>(0, int32_t(PARK_TAB_PROFILE), 0))
            fatal_error_exit("PAGE_LINK::create_page - unable to create page");
        *result = WM_RESULT_SWITCH;
        return true;
    case SETUP_FUNCTION_EDIT_SCHEDULE:
        if (!open_page<EDIT_SCHEDULE_PAGE>(league->league_id))
            fatal_error_exit("PAGE_LINK::create_page - unable to create page");
        *result = WM_RESULT_SWITCH;
        return true;
    case SETUP_FUNCTION_EXPAND_LEAGUE:
        // A pending draft blocks the expansion. The reason is given in an information box, and the
        // dialog is not opened.
        if (league_draft_pending(world, league->league_id))
            complete("Cannot expand the league before the inaugural / FA draft is held!");
        else
            open_expansion_dialog(league->league_id);
        *result = WM_RESULT_NONE;
        return true;
    case SETUP_FUNCTION_AI_MANAGE_ROSTERS:
        for_each_team(*league, [](TEAM* team) { team->ai_manage_roster(0, false, false); });
        complete("Operation complete!");
        *result = WM_RESULT_NONE;
        return true;
    case SETUP_FUNCTION_FORBID_AI_MOVES:
        // Applies to the league as a whole, whereas allowing the moves again also takes the
        // database.
        forbid_ai_roster_moves(*league);
        complete("Operation complete! No teams in this league allow any AI roster moves.");
        *result = WM_RESULT_NONE;
        return true;
    case SETUP_FUNCTION_ALLOW_AI_MOVES:
        allow_ai_roster_moves(current_database, *league);
        complete("Operation complete! All computer controlled teams are allowed to make roster changes.");
        *result = WM_RESULT_NONE;
        return true;
    case SETUP_FUNCTION_PICTURE_PREVIEW:
    case SETUP_FUNCTION_FULL_PICTURE_PREVIEW:
        // Both preview commands share this call; the flag is true only for the full preview.
        create_picture_preview_pages(league, code == SETUP_FUNCTION_FULL_PICTURE_PREVIEW);
        *result = WM_RESULT_NONE;
        return true;
    default:
        // Not a command of this function: *result stays as the caller set it, and false leaves the
        // code to be handled elsewhere.
        return false;
    }
    // The confirmed work done: its box goes and the user is told.
    complete("Operation complete!");
    *result = WM_RESULT_REMOVE_POPUP;
    return true;
}

// The name typed last is offered again, whichever page or league asks; at
// first the league's abbreviation, lower-cased, before "_rosters.txt".
std::string& remembered_roster_file_name()
{
    // Kept as long as the program runs and not written to disk here. The function returns a
    // reference, so assigning to its result changes the remembered name.
    static std::string name;
    return name;
}

// Opens the dialog for the name and returns at once. The export follows when "OK" sends its code
// and export_rosters reads the text from the dialog stored here.
void GAME_SETUP_PAGE::ask_roster_file_name(const LEAGUE& league)
{
    // A reference, not a copy: the default built below is itself remembered, even if the dialog is
    // then cancelled.
    std::string& roster_file_name = remembered_roster_file_name();
    // The default is built only while no name is held. A league abbreviated "ABC" gives
    // "abc_rosters.txt".
    if (roster_file_name.empty()) {
        roster_file_name = league.abbr.c_str();
        for (char& c : roster_file_name)
            if (c >= 'A' && c <= 'Z')
                c = char(c - 'A' + 'a');
        roster_file_name += "_rosters.txt";
    }
    const DIALOG_BUTTON_LAYOUT ok{"OK", SETUP_FUNCTION_EXPORT_ROSTERS_NAMED, 0, DIALOG_BUTTON_POSITIVE};
    const DIALOG_BUTTON_LAYOUT cancel{"Cancel", PAGE_CODE_DISMISS, 0, DIALOG_BUTTON_NEGATIVE};
    auto* dialog = new (std::nothrow)
        ENTER_TEXT_DIALOG(&wm_skin, "Enter Text File Name", nullptr, "File Name :", roster_file_name.c_str(),
                          ROSTER_FILE_NAME_LENGTH, ENTER_TEXT_NEEDED, ok, cancel, &page_event_callback, 0);
    // Nothing has been attached to the page yet, so logging and returning leaves no half-made
    // dialog behind.
    if (!dialog) {
        log_failed_widget("ENTER_TEXT_DIALOG", "it could not be made");
        return;
    }
    add_screen_object(false, dialog);
    dialog->show(true);
    // The "OK" code carries no text, so the page keeps the dialog to read the name from it.
    roster_file_dialog = dialog;
}

// The typed name becomes a file of the league's import_export folder: a
// name that could reach outside it (a path, "..") is refused and nothing
// is written.
void GAME_SETUP_PAGE::export_rosters(LEAGUE* league)
{
    // The member is cleared before anything else, so one dialog is answered at most once; a second
    // "OK" finds null and returns.
    ENTER_TEXT_DIALOG* dialog = roster_file_dialog;
    roster_file_dialog = nullptr;
    // The stored pointer is only compared here, not followed. The dialog is used only after it
    // proves to be the popup shown on top, so a pointer to one already closed is not read.
    if (!dialog || wm_topmost_shown_popup() != dialog)
        return;
    // Copied into a string while the dialog is still there, because the next step removes it and
    // the name is needed to the end of the method.
    const std::string name = dialog->get_text();
    wm_remove_popup(wm_areas[area_index], dialog, true);
    if (!new_game_name_is_safe(name.c_str())) {
        const std::string text = "Could not export the rosters: \"" + name +
                                 "\" is not a plain file name (at most 28 characters, no folder).";
        show_message_box_with_help(0, area_index, "Error!", text.c_str());
        return;
    }
    // Only a name that passed the check is remembered, so a refused one is not offered the next
    // time.
    remembered_roster_file_name() = name;
    // The export returns its outcome as text, which is shown to the user whether or not the file
    // was written.
    const KELM_STRING report = export_roster_text_file(league, name.c_str());
    show_message_box_with_help(0, area_index, "Information", report.c_str());
}

// Dumps at once when the commissioner's functions are not locked; otherwise the dump waits for the
// password. A dump that succeeds is not announced, only a failed one is.
void GAME_SETUP_PAGE::ask_dump(int32_t kind)
{
    if (!commissioner_locked()) {
        if (!run_manual_dump(kind))
            show_message_box_with_help(0, area_index, "Error!", "The database dump could not be written!");
        return;
    }
    // The kind travels inside the "OK" code: kind 1 is added to the access code and gives
    // SETUP_FUNCTION_DUMP_MYSQL_PASSWORD, from which run_league_function subtracts it again. The
    // password codes must therefore follow the same order as the dump codes.
    ask_password(SETUP_FUNCTION_DUMP_ACCESS_PASSWORD + kind);
}

// Shows the password dialog and returns without waiting. The caller's code is sent on "OK", so the
// dialog itself knows nothing of what the password is for.
void GAME_SETUP_PAGE::ask_password(int32_t ok_code)
{
    const DIALOG_BUTTON_LAYOUT ok{"OK", ok_code, 0, DIALOG_BUTTON_POSITIVE};
    const DIALOG_BUTTON_LAYOUT cancel{"Cancel", SETUP_FUNCTION_PASSWORD_CANCELLED, 0, DIALOG_BUTTON_NEGATIVE};
    // An empty entry is accepted here, unlike in the roster file dialog, and is left for
    // check_commish_password to judge.
    auto* dialog = new (std::nothrow) ENTER_TEXT_DIALOG(&wm_skin, "Main Commish Password", nullptr, "Password:", "",
                                                        PASSWORD_LENGTH, ENTER_TEXT_EMPTY_OK, ok, cancel,
                                                        &page_event_callback, 0);
    if (!dialog) {
        log_failed_widget("ENTER_TEXT_DIALOG", "it could not be made");
        return;
    }
    // A password is never shown as typed.
    if (dialog->input) {
        // Set before the dialog is shown, so the field is masked from its first drawing.
        dialog->input->flags |= TEXT_BOX_PASSWORD;
        WM_SCREEN_OBJECT::invalidate(dialog->input);
    }
    add_screen_object(false, dialog);
    dialog->show(true);
    // Kept for dump_after_password, which reads the entry, and cleared there or on "Cancel".
    password_dialog = dialog;
}

// Only the dialog still shown on top is the one answered; a wrong password
// dumps nothing and leaves the commissioner locked out.
void GAME_SETUP_PAGE::dump_after_password(int32_t kind)
{
    ENTER_TEXT_DIALOG* dialog = password_dialog;
    // Cleared first, so whichever way this method ends the same dialog cannot be answered again.
    password_dialog = nullptr;
    WORLD* world = current_database ? current_database->world : nullptr;
    // Without a world there is nothing to check the password against, so the method ends before
    // the dialog is touched.
    if (!dialog || !world || wm_topmost_shown_popup() != dialog)
        return;
    // Taken before the popup is removed, since the check below still needs the text.
    const std::string entered = dialog->get_text();
    wm_remove_popup(wm_areas[area_index], dialog, true);
    // The password is checked before the dump starts, and the failed branch returns, so
    // run_manual_dump is reached only after a match.
    if (!world->check_commish_password(entered.c_str())) {
        show_message_box_with_help(0, area_index, "Error!", "Wrong commish password entered!");
        request_refresh();
        return;
    }
    if (!run_manual_dump(kind))
        show_message_box_with_help(0, area_index, "Error!", "The database dump could not be written!");
    // The page is refreshed after the attempt, whether the dump succeeded or failed.
    request_refresh();
}
