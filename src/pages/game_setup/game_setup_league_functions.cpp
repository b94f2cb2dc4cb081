/*
 * Turns fixed tables of rows into the entries of the "Functions" menu and of the view's three
 * columns. league_functions_context reads the league, the active manager and the developer switch
 * once into a snapshot; the menu and column builders then work from that snapshot alone. Both hand
 * their table to one shared template, which drops rows that don't apply, fills in names and works
 * out what is enabled. The import/export and graphics menus are plain lists without such
 * conditions. A context isn't updated later, so it has to be built anew after the league, its
 * season state or the manager changes.
 */
#include "pages/game_setup/game_setup_league_functions.h"

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/staff/human_manager.h"

namespace {

// When a row of the view or an entry of the menu is shown.
enum class SHOWN : uint8_t { ALWAYS, DEVELOPER, TOP_LEVEL, TOP_FINANCIALS };
// When it is enabled.
enum class ENABLED : uint8_t { ALWAYS, EXPANSION, PRESEASON, STRUCTURE, COMMISSIONER };

// One line of the tables below, made of plain literals so that the tables can be constexpr. The
// two conditions are stored as enum values because they can only be answered once a context is
// known; entries_of then turns the row into a LEAGUE_FUNCTION_ENTRY.
struct ROW {
    // In these tables only BUTTON rows carry a command; HEADING, TEXT and EMPTY rows have code 0.
    LEAGUE_FUNCTION_ENTRY::KIND kind;
    // Must not be null, because fill_in builds a std::string from it; that is why the EMPTY row
    // has "" here. It may hold the marks that fill_in replaces.
    const char* text;
    // One function can stand in the menu and in a column under different texts, so the code, not
    // the text, tells which function an entry is.
    int32_t code;
    // A row that fails this condition is left out of the result altogether, whatever its enabled
    // condition says.
    SHOWN shown;
    // A row that fails this condition stays in the result, but with enabled set to false.
    ENABLED enabled;
    // True only for rows of MENU_ROWS; the column tables have false throughout. The separator
    // belongs to its row and goes with it when the row is left out.
    bool separator_before;
};

// Answers a row's SHOWN condition from the context alone, so the same context gives the same rows
// each time.
bool is_shown(SHOWN shown, const LEAGUE_FUNCTIONS_CONTEXT& c)
{
    // There is no default label, so a compiler that warns about unhandled enum values can point
    // here when SHOWN grows. Until a case is added, a new value falls through to "shown".
    switch (shown) {
    case SHOWN::DEVELOPER:
        return c.developer_tools;
    case SHOWN::TOP_LEVEL:
        return c.top_level;
    case SHOWN::TOP_FINANCIALS:
        // Both must hold: a league with financials on but with a parent league gets none of the
        // financial rows, and neither does a top-level league with financials off.
        return c.top_level && c.financials;
    case SHOWN::ALWAYS:
        break;
    }
    return true;
}

// Answers a row's ENABLED condition. It is asked only for rows that is_shown has let through, so
// it doesn't repeat those tests.
bool is_enabled(ENABLED enabled, const LEAGUE_FUNCTIONS_CONTEXT& c)
{
    switch (enabled) {
    case ENABLED::EXPANSION:
        // Preseason and offseason both qualify, unless the league expands by itself. In the
        // offseason (state 4) a historical league with auto_expand set gives true && !true, so the
        // button is disabled.
        return c.between_seasons && !c.expands_automatically;
    case ENABLED::PRESEASON:
        // Narrower than the case above: the offseason doesn't count here. With state 4
        // between_seasons is true but preseason is false, so the draft button is disabled while
        // expansion may be enabled.
        return c.preseason;
    case ENABLED::STRUCTURE:
        // Developer tools lift the season limit for the structure editor only; the expansion and
        // preseason cases take no notice of them.
        return c.between_seasons || c.developer_tools;
    case ENABLED::COMMISSIONER:
        // Also false when there is no active human manager, as league_functions_context then
        // leaves no one to hold the rights.
        return c.commissioner;
    case ENABLED::ALWAYS:
        break;
    }
    return true;
}

using K = LEAGUE_FUNCTION_ENTRY;

// Order here is order in the menu. Many functions appear again in the column tables with their own
// text and conditions, so a changed condition has to be changed in both places. The first row of
// each group carries the separator and has the same SHOWN value as the rest of its group. So when
// the three financial rows are hidden their line goes too, and "Randomize Cities" still brings its
// own.
constexpr ROW MENU_ROWS[] = {
    {K::BUTTON, "Delete this League", SETUP_FUNCTION_DELETE_LEAGUE, SHOWN::ALWAYS, ENABLED::ALWAYS, false},
    {K::BUTTON, "Assign fictional Financials to Teams", SETUP_FUNCTION_TEAM_FINANCES, SHOWN::TOP_FINANCIALS,
     ENABLED::ALWAYS, true},
    {K::BUTTON, "Make fictional Player Contracts", SETUP_FUNCTION_PLAYER_CONTRACTS, SHOWN::TOP_FINANCIALS,
     ENABLED::ALWAYS, false},
    {K::BUTTON, "Make fictional Personnel Contracts", SETUP_FUNCTION_STAFF_CONTRACTS, SHOWN::TOP_FINANCIALS,
     ENABLED::ALWAYS, false},
    {K::BUTTON, "Randomize Cities", SETUP_FUNCTION_RANDOMIZE_CITIES, SHOWN::ALWAYS, ENABLED::ALWAYS, true},
    {K::BUTTON, "Randomize Team Nicknames", SETUP_FUNCTION_RANDOMIZE_NICKNAMES, SHOWN::ALWAYS, ENABLED::ALWAYS, false},
    {K::BUTTON, "Randomize Player Names", SETUP_FUNCTION_RANDOMIZE_PLAYER_NAMES, SHOWN::ALWAYS, ENABLED::ALWAYS,
     false},
    {K::BUTTON, "Run BREKKA & Human Teams Rescout", SETUP_FUNCTION_RESCOUT, SHOWN::ALWAYS, ENABLED::ALWAYS, true},
    {K::BUTTON, "Edit Park", SETUP_FUNCTION_EDIT_PARK, SHOWN::ALWAYS, ENABLED::ALWAYS, true},
    {K::BUTTON, "Edit Schedule", SETUP_FUNCTION_EDIT_SCHEDULE, SHOWN::ALWAYS, ENABLED::ALWAYS, false},
    {K::BUTTON, "Edit League Structure", SETUP_FUNCTION_EDIT_STRUCTURE, SHOWN::ALWAYS, ENABLED::STRUCTURE, false},
    {K::BUTTON, "Expand League & Expansion Draft", SETUP_FUNCTION_EXPAND_LEAGUE, SHOWN::TOP_LEVEL,
     ENABLED::EXPANSION, true},
    {K::BUTTON, "Release all players & schedule inaugural draft", SETUP_FUNCTION_INAUGURAL_DRAFT, SHOWN::TOP_LEVEL,
     ENABLED::PRESEASON, true},
    {K::BUTTON, "Reset all Injuries & DL status", SETUP_FUNCTION_RESET_INJURIES, SHOWN::ALWAYS, ENABLED::ALWAYS, true},
    {K::BUTTON, "Reset Fatigue of all Players", SETUP_FUNCTION_RESET_FATIGUE, SHOWN::ALWAYS, ENABLED::ALWAYS, false},
    {K::BUTTON, "Reset Morale of all Players", SETUP_FUNCTION_RESET_MORALE, SHOWN::ALWAYS, ENABLED::ALWAYS, false},
    {K::BUTTON, "Reset Compensation Type of all Free Agents", SETUP_FUNCTION_RESET_COMPENSATION, SHOWN::ALWAYS,
     ENABLED::ALWAYS, false},
    {K::BUTTON, "Erase the Service Time of all Players", SETUP_FUNCTION_ERASE_SERVICE_TIME, SHOWN::ALWAYS,
     ENABLED::ALWAYS, true},
    {K::BUTTON, "Erase %n career stats of all players", SETUP_FUNCTION_ERASE_LEAGUE_STATS, SHOWN::ALWAYS,
     ENABLED::ALWAYS, false},
    {K::BUTTON, "Erase all Career Stats of all players", SETUP_FUNCTION_ERASE_ALL_STATS, SHOWN::ALWAYS,
     ENABLED::ALWAYS, false},
    {K::BUTTON, "Erase the entire league history", SETUP_FUNCTION_ERASE_HISTORY, SHOWN::ALWAYS, ENABLED::ALWAYS,
     false},
    {K::BUTTON, "Clear Rosters", SETUP_FUNCTION_RELEASE_PLAYERS, SHOWN::ALWAYS, ENABLED::ALWAYS, true},
    {K::BUTTON, "Fill Teams with fictional Players", SETUP_FUNCTION_FILL_ROSTERS, SHOWN::ALWAYS, ENABLED::ALWAYS,
     false},
    {K::BUTTON, "Release all Coaches & Scouts", SETUP_FUNCTION_RELEASE_STAFF, SHOWN::ALWAYS, ENABLED::ALWAYS, true},
    {K::BUTTON, "Fill Teams with fictional Coaches / Scouts", SETUP_FUNCTION_FILL_STAFF, SHOWN::ALWAYS,
     ENABLED::ALWAYS, false},
    {K::BUTTON, "Run Computer Manager on all Teams", SETUP_FUNCTION_AI_MANAGE_ROSTERS, SHOWN::ALWAYS,
     ENABLED::ALWAYS, true},
    {K::BUTTON, "Set all teams to NOT allow AI roster changes", SETUP_FUNCTION_FORBID_AI_MOVES, SHOWN::ALWAYS,
     ENABLED::ALWAYS, true},
    {K::BUTTON, "Set all computer-controlled teams to allow AI roster changes", SETUP_FUNCTION_ALLOW_AI_MOVES,
     SHOWN::ALWAYS, ENABLED::ALWAYS, false},
    {K::BUTTON, "Set all teams to being controlled by %m", SETUP_FUNCTION_CONTROL_ALL_TEAMS, SHOWN::ALWAYS,
     ENABLED::COMMISSIONER, true},
    {K::BUTTON, "Fire all human managers, set all teams to computer", SETUP_FUNCTION_ALL_TEAMS_TO_COMPUTER,
     SHOWN::ALWAYS, ENABLED::COMMISSIONER, false},
    {K::BUTTON, "Create logo & picture preview", SETUP_FUNCTION_PICTURE_PREVIEW, SHOWN::ALWAYS, ENABLED::ALWAYS,
     true},
    {K::BUTTON, "Create FULL logo & picture preview", SETUP_FUNCTION_FULL_PICTURE_PREVIEW, SHOWN::ALWAYS,
     ENABLED::ALWAYS, false},
};

// A TEXT row explains the button above it and has the same SHOWN value as that button; otherwise
// the explanation would be left standing alone when the button is dropped. Its ENABLED value is
// ALWAYS even where the button's is not, so the explanation of a disabled button stays enabled.
// For a league with a parent and without developer tools, "Popular Functions" shrinks to the
// delete button and its text.
constexpr ROW LEFT_ROWS[] = {
    {K::HEADING, "Popular Functions", 0, SHOWN::ALWAYS, ENABLED::ALWAYS, false},
    {K::BUTTON, "MLB Adj.", SETUP_FUNCTION_MLB_ADJUSTMENT, SHOWN::DEVELOPER, ENABLED::ALWAYS, false},
    {K::BUTTON, "Recalc all player ratings", SETUP_FUNCTION_RECALC_RATINGS, SHOWN::DEVELOPER, ENABLED::ALWAYS, false},
    {K::BUTTON, "Expand League & Expansion Draft", SETUP_FUNCTION_EXPAND_LEAGUE, SHOWN::TOP_LEVEL, ENABLED::EXPANSION,
     false},
    {K::TEXT,
     "Starts the league expansion wizard where you can add teams to the league and schedule an expansion draft. "
     "Only available in preseason or offseason and if automatic expansion is disabled.",
     0, SHOWN::TOP_LEVEL, ENABLED::ALWAYS, false},
    {K::BUTTON, "Schedule Fantasy Draft", SETUP_FUNCTION_INAUGURAL_DRAFT, SHOWN::TOP_LEVEL, ENABLED::PRESEASON, false},
    {K::TEXT,
     "Releases all players and schedules a fantasy draft for the next day. Only available during the preseason.", 0,
     SHOWN::TOP_LEVEL, ENABLED::ALWAYS, false},
    {K::BUTTON, "Schedule Free Agent Draft", SETUP_FUNCTION_FREE_AGENT_DRAFT, SHOWN::TOP_LEVEL, ENABLED::ALWAYS,
     false},
    {K::TEXT, "This schedules a draft for which all free agents are eligible.", 0, SHOWN::TOP_LEVEL, ENABLED::ALWAYS,
     false},
    {K::BUTTON, "Delete this League", SETUP_FUNCTION_DELETE_LEAGUE, SHOWN::ALWAYS, ENABLED::ALWAYS, false},
    {K::TEXT,
     "When deleting a league, all its teams get deleted and the players get dumped into the free agent pool. A "
     "deleted league cannot be undeleted!",
     0, SHOWN::ALWAYS, ENABLED::ALWAYS, false},
    {K::HEADING, "Reset Functions", 0, SHOWN::ALWAYS, ENABLED::ALWAYS, false},
    {K::BUTTON, "Reset all Injuries & DL status", SETUP_FUNCTION_RESET_INJURIES, SHOWN::ALWAYS, ENABLED::ALWAYS,
     false},
    {K::BUTTON, "Reset Fatigue of all Players", SETUP_FUNCTION_RESET_FATIGUE, SHOWN::ALWAYS, ENABLED::ALWAYS, false},
    {K::BUTTON, "Reset Morale of all Players", SETUP_FUNCTION_RESET_MORALE, SHOWN::ALWAYS, ENABLED::ALWAYS, false},
    {K::BUTTON, "Reset Compensation Type of all Free Agents", SETUP_FUNCTION_RESET_COMPENSATION, SHOWN::ALWAYS,
     ENABLED::ALWAYS, false},
    {K::EMPTY, "", 0, SHOWN::ALWAYS, ENABLED::ALWAYS, false},
    {K::BUTTON, "Erase the Service Time of all Players", SETUP_FUNCTION_ERASE_SERVICE_TIME, SHOWN::ALWAYS,
     ENABLED::ALWAYS, false},
    {K::BUTTON, "Erase %n career stats of all players", SETUP_FUNCTION_ERASE_LEAGUE_STATS, SHOWN::ALWAYS,
     ENABLED::ALWAYS, false},
    {K::BUTTON, "Erase all Career Stats of all players", SETUP_FUNCTION_ERASE_ALL_STATS, SHOWN::ALWAYS,
     ENABLED::ALWAYS, false},
    {K::BUTTON, "Erase the entire league history", SETUP_FUNCTION_ERASE_HISTORY, SHOWN::ALWAYS, ENABLED::ALWAYS,
     false},
};

// Nothing in this column is ever hidden, so its length is the same for each league. Only the
// structure editor and the two functions that change who controls all teams can be disabled.
constexpr ROW MIDDLE_ROWS[] = {
    {K::HEADING, "Editors", 0, SHOWN::ALWAYS, ENABLED::ALWAYS, false},
    {K::BUTTON, "Edit League Structure", SETUP_FUNCTION_EDIT_STRUCTURE, SHOWN::ALWAYS, ENABLED::STRUCTURE, false},
    {K::TEXT,
     "Add/Delete Teams, Divisions or Sub-Leagues. Moving teams to different divisions is an option as well. You can "
     "also add historical teams! Only available in the offseason or preseason.",
     0, SHOWN::ALWAYS, ENABLED::ALWAYS, false},
    {K::BUTTON, "Edit League Schedule", SETUP_FUNCTION_EDIT_SCHEDULE, SHOWN::ALWAYS, ENABLED::ALWAYS, false},
    {K::TEXT,
     "Lets you modify the league schedule, or generate a completely new fictional schedule. Scheduling exhibition "
     "games is also possible.",
     0, SHOWN::ALWAYS, ENABLED::ALWAYS, false},
    {K::BUTTON, "Edit Ballparks", SETUP_FUNCTION_EDIT_PARK, SHOWN::ALWAYS, ENABLED::ALWAYS, false},
    {K::TEXT, "Opens the ballpark editor where you can add/delete/modify ballparks.", 0, SHOWN::ALWAYS,
     ENABLED::ALWAYS, false},
    {K::HEADING, "Roster Functions", 0, SHOWN::ALWAYS, ENABLED::ALWAYS, false},
    {K::BUTTON, "Run Computer Manager on all Teams", SETUP_FUNCTION_AI_MANAGE_ROSTERS, SHOWN::ALWAYS,
     ENABLED::ALWAYS, false},
    {K::TEXT,
     "Have the AI set up all organizations of the league. Use this if you have modified AI team rosters and want to "
     "revert the changes.",
     0, SHOWN::ALWAYS, ENABLED::ALWAYS, false},
    {K::BUTTON, "Clear Rosters", SETUP_FUNCTION_RELEASE_PLAYERS, SHOWN::ALWAYS, ENABLED::ALWAYS, false},
    {K::TEXT, "Clears all rosters in this league and dumps the players into the free agent pool.", 0, SHOWN::ALWAYS,
     ENABLED::ALWAYS, false},
    {K::BUTTON, "Fill Teams with fictional Players", SETUP_FUNCTION_FILL_ROSTERS, SHOWN::ALWAYS, ENABLED::ALWAYS,
     false},
    {K::TEXT, "Fills up all teams with generated fictional players up to the roster limit.", 0, SHOWN::ALWAYS,
     ENABLED::ALWAYS, false},
    {K::BUTTON, "Release all Coaches & Scouts", SETUP_FUNCTION_RELEASE_STAFF, SHOWN::ALWAYS, ENABLED::ALWAYS, false},
    {K::TEXT,
     "Releases all team personnel of this league and dumps the coaches / scouts into the available personnel pool.",
     0, SHOWN::ALWAYS, ENABLED::ALWAYS, false},
    {K::BUTTON, "Fill Teams with fictional Coaches / Scouts", SETUP_FUNCTION_FILL_STAFF, SHOWN::ALWAYS,
     ENABLED::ALWAYS, false},
    {K::TEXT, "Fills up all teams with generated fictional coaches / scouts.", 0, SHOWN::ALWAYS, ENABLED::ALWAYS,
     false},
    {K::BUTTON, "Set all teams to NOT allow AI roster changes", SETUP_FUNCTION_FORBID_AI_MOVES, SHOWN::ALWAYS,
     ENABLED::ALWAYS, false},
    {K::TEXT, "Prevents all AI controlled teams to modify their rosters.", 0, SHOWN::ALWAYS, ENABLED::ALWAYS, false},
    {K::BUTTON, "Set all computer teams to allow AI roster changes", SETUP_FUNCTION_ALLOW_AI_MOVES, SHOWN::ALWAYS,
     ENABLED::ALWAYS, false},
    {K::TEXT, "This restores the ability of the AI to control non-human teams.", 0, SHOWN::ALWAYS, ENABLED::ALWAYS,
     false},
    {K::BUTTON, "Set all teams to controlled by %m", SETUP_FUNCTION_CONTROL_ALL_TEAMS, SHOWN::ALWAYS,
     ENABLED::COMMISSIONER, false},
    {K::TEXT,
     "Puts you in charge of every team in this league. This is useful when you want no AI moves at all and want the "
     "game act as if you were managing every single team.",
     0, SHOWN::ALWAYS, ENABLED::ALWAYS, false},
    {K::BUTTON, "Set all teams to AI-control, fire all human managers", SETUP_FUNCTION_ALL_TEAMS_TO_COMPUTER,
     SHOWN::ALWAYS, ENABLED::COMMISSIONER, false},
    {K::TEXT, "This sets all teams back to being AI-controlled and AI-owned.", 0, SHOWN::ALWAYS, ENABLED::ALWAYS,
     false},
};

// The financial heading has the same TOP_FINANCIALS condition as the rows under it, so the whole
// block disappears together and the import and export heading becomes the first row.
constexpr ROW RIGHT_ROWS[] = {
    {K::HEADING, "Financial Functions", 0, SHOWN::TOP_FINANCIALS, ENABLED::ALWAYS, false},
    {K::BUTTON, "Assign fictional Financials to Teams", SETUP_FUNCTION_TEAM_FINANCES, SHOWN::TOP_FINANCIALS,
     ENABLED::ALWAYS, false},
    {K::TEXT, "Recalculates team financial figures, i.e. budget, based on the team payroll.", 0,
     SHOWN::TOP_FINANCIALS, ENABLED::ALWAYS, false},
    {K::BUTTON, "Make fictional Player Contracts", SETUP_FUNCTION_PLAYER_CONTRACTS, SHOWN::TOP_FINANCIALS,
     ENABLED::ALWAYS, false},
    {K::TEXT, "Gives each player of the league a new fictional contract based on player value and experience.", 0,
     SHOWN::TOP_FINANCIALS, ENABLED::ALWAYS, false},
    {K::BUTTON, "Make fictional Personnel Contracts", SETUP_FUNCTION_STAFF_CONTRACTS, SHOWN::TOP_FINANCIALS,
     ENABLED::ALWAYS, false},
    {K::TEXT, "Gives each staff member of the league a new fictional contract.", 0, SHOWN::TOP_FINANCIALS,
     ENABLED::ALWAYS, false},
    {K::HEADING, "Import / Export Functions", 0, SHOWN::ALWAYS, ENABLED::ALWAYS, false},
    {K::BUTTON, "Import Rosters", SETUP_FUNCTION_IMPORT_ROSTERS, SHOWN::ALWAYS, ENABLED::ALWAYS, false},
    {K::TEXT,
     "Imports all roster to a simple text file. Only use text files originally generated by the roster export "
     "below!",
     0, SHOWN::ALWAYS, ENABLED::ALWAYS, false},
    {K::BUTTON, "Export Rosters", SETUP_FUNCTION_EXPORT_ROSTERS, SHOWN::ALWAYS, ENABLED::ALWAYS, false},
    {K::TEXT,
     "Exports all rosters to a text file. You can edit this text file and re-import it to easily perform "
     "transactions.",
     0, SHOWN::ALWAYS, ENABLED::ALWAYS, false},
    {K::BUTTON, "Import Stats", SETUP_FUNCTION_IMPORT_STATS, SHOWN::ALWAYS, ENABLED::ALWAYS, false},
    {K::TEXT,
     "Imports all batting & pitching & fielding stats of all players to 3 text files. Only use text files "
     "originally generated by the stats export below!",
     0, SHOWN::ALWAYS, ENABLED::ALWAYS, false},
    {K::BUTTON, "Export Stats", SETUP_FUNCTION_EXPORT_STATS, SHOWN::ALWAYS, ENABLED::ALWAYS, false},
    {K::TEXT,
     "Exports all player batting & pitching & fielding stats to 3 text files. You can edit these text files and "
     "re-import them.",
     0, SHOWN::ALWAYS, ENABLED::ALWAYS, false},
    {K::BUTTON, "Export League Structure", SETUP_FUNCTION_EXPORT_STRUCTURE, SHOWN::ALWAYS, ENABLED::ALWAYS, false},
    {K::TEXT, "Exports the league structure into an XML file which can be read and used by external tools.", 0,
     SHOWN::ALWAYS, ENABLED::ALWAYS, false},
    {K::BUTTON, "Create SQL dump for MS Access", SETUP_FUNCTION_DUMP_ACCESS, SHOWN::ALWAYS, ENABLED::ALWAYS, false},
    {K::BUTTON, "Configure SQL dump for MS Access", SETUP_FUNCTION_CONFIGURE_ACCESS, SHOWN::ALWAYS, ENABLED::ALWAYS,
     false},
    {K::BUTTON, "Create SQL dump for MySQL", SETUP_FUNCTION_DUMP_MYSQL, SHOWN::ALWAYS, ENABLED::ALWAYS, false},
    {K::BUTTON, "Configure SQL dump for MySQL", SETUP_FUNCTION_CONFIGURE_MYSQL, SHOWN::ALWAYS, ENABLED::ALWAYS, false},
    {K::BUTTON, "Export data to CSV files", SETUP_FUNCTION_DUMP_CSV, SHOWN::ALWAYS, ENABLED::ALWAYS, false},
    {K::BUTTON, "Configure data export to CSV files", SETUP_FUNCTION_CONFIGURE_CSV, SHOWN::ALWAYS, ENABLED::ALWAYS,
     false},
    {K::TEXT,
     "The three functions above dump the entire database of the league (players, teams, stats, coaches etc.) into "
     "files of the desired format.",
     0, SHOWN::ALWAYS, ENABLED::ALWAYS, false},
    {K::HEADING, "Other Functions", 0, SHOWN::ALWAYS, ENABLED::ALWAYS, false},
    {K::BUTTON, "Randomize Cities", SETUP_FUNCTION_RANDOMIZE_CITIES, SHOWN::ALWAYS, ENABLED::ALWAYS, false},
    {K::BUTTON, "Randomize Team Nicknames", SETUP_FUNCTION_RANDOMIZE_NICKNAMES, SHOWN::ALWAYS, ENABLED::ALWAYS, false},
    {K::BUTTON, "Randomize Player Names", SETUP_FUNCTION_RANDOMIZE_PLAYER_NAMES, SHOWN::ALWAYS, ENABLED::ALWAYS,
     false},
    {K::BUTTON, "Run BREKKA & Human Scouts Rescout", SETUP_FUNCTION_RESCOUT, SHOWN::ALWAYS, ENABLED::ALWAYS, false},
};

// "%n" becomes the league's abbreviation, "%m" the manager's name.
std::string fill_in(const char* text, const LEAGUE_FUNCTIONS_CONTEXT& c)
{
    // Works on a copy, as the table text is constant and is used again for other leagues.
    std::string out = text;
    using MARK = std::pair<const char*, const std::string*>;
    // The pairs hold pointers, so the two names aren't copied for each row. Every mark must be two
    // characters long, since the replace below cuts out exactly 2, and only its first occurrence
    // in a text is replaced. With the abbreviation "ABC", "Erase %n career stats of all players"
    // becomes "Erase ABC career stats of all players"; an empty value just removes the mark.
    for (const auto& [mark, value] : {MARK{"%n", &c.abbr}, MARK{"%m", &c.manager_name}})
        if (const size_t at = out.find(mark); at != std::string::npos)
            out.replace(at, 2, *value);
    return out;
}

// Takes the table by reference so that its length N is deduced; a row added to a table needs no
// count changed elsewhere. The result keeps the table's order.
template <size_t N>
std::vector<LEAGUE_FUNCTION_ENTRY> entries_of(const ROW (&rows)[N], const LEAGUE_FUNCTIONS_CONTEXT& c)
{
    // Owns its texts as std::string, so callers may keep or change the entries without touching
    // the tables.
    std::vector<LEAGUE_FUNCTION_ENTRY> out;
    for (const ROW& row : rows) {
        // The values below are given by position and must follow the field order of
        // LEAGUE_FUNCTION_ENTRY. Its last two fields are both bool, so swapping them would still
        // compile and would mix up separators and enabled states.
        if (is_shown(row.shown, c))
            out.push_back({row.kind, fill_in(row.text, c), row.code, is_enabled(row.enabled, c), row.separator_before});
    }
    return out;
}

// These two are compared with LEAGUE::league_state. A state other than 0 or 4, say 2, counts as
// neither preseason nor offseason, which disables expansion and the preseason draft.
constexpr uint8_t STATE_PRESEASON = 0;
constexpr uint8_t STATE_OFFSEASON = 4;

}  // namespace

// Gathers the facts that the conditions above ask for. The strings are copied into the context, so
// it holds no pointer to the league or the manager.
LEAGUE_FUNCTIONS_CONTEXT league_functions_context(const LEAGUE& league)
{
    LEAGUE_FUNCTIONS_CONTEXT c;
    // A parent id of 0 means there is no parent league.
    c.top_level = league.parent_league_id == 0;
    c.financials = league.rules_financials != 0;
    c.preseason = league.league_state == STATE_PRESEASON;
    // Reads c.preseason, so it has to come after the line that sets it. State 0 makes both flags
    // true, state 4 only this one, and any other state neither.
    c.between_seasons = c.preseason || league.league_state == STATE_OFFSEASON;
    // Both flags are needed: a historical league with auto_expand off can still be expanded by
    // hand.
    c.expands_automatically = league.historical_league && league.auto_expand;
    c.developer_tools = gs_developer_tools;
    c.abbr = league.abbr.c_str();
    // Stays null without a database or without an active manager; both lines that use it below
    // allow for that.
    const HUMAN_MANAGER* manager = current_database ? current_database->active_human_manager : nullptr;
    c.commissioner = manager && manager->has_commissioner_rights();
    // Without a manager the name stays empty and "%m" is replaced by nothing. The full name is
    // copied within the one statement, before any temporary it came from is gone.
    if (manager)
        c.manager_name = manager->get_full_name(false).c_str();
    return c;
}

// Builds the menu from its table, then adds the one remark that depends on the season and so can't
// stand in a constant text.
std::vector<LEAGUE_FUNCTION_ENTRY> league_functions_menu(const LEAGUE_FUNCTIONS_CONTEXT& context)
{
    std::vector<LEAGUE_FUNCTION_ENTRY> out = entries_of(MENU_ROWS, context);
    // Goes by reference so that the change lands in the returned list, and looks for the code so
    // that rewording the row doesn't break it. The remark follows the season alone: with developer
    // tools on during a season, the entry is enabled and has the remark as well. The columns don't
    // need it, as a TEXT row there says the same.
    for (LEAGUE_FUNCTION_ENTRY& entry : out)
        if (entry.code == SETUP_FUNCTION_EDIT_STRUCTURE && !context.between_seasons)
            entry.text += " (only available during preseason or offseason)";
    return out;
}

std::vector<LEAGUE_FUNCTION_ENTRY> league_functions_column(const LEAGUE_FUNCTIONS_CONTEXT& context, int32_t column)
{
    // Each column has its own table, so moving a function to another column means moving its rows,
    // explanation included.
    switch (column) {
    case 0:
        return entries_of(LEFT_ROWS, context);
    case 1:
        return entries_of(MIDDLE_ROWS, context);
    case 2:
        return entries_of(RIGHT_ROWS, context);
    // Any other column number, negative ones included, gives an empty list instead of an error.
    default:
        return {};
    }
}

// Tests a range of numbers, not a list of names. Codes 572 to 584 cover the three dumps, the three
// settings editors, the "OK" codes of their password dialogs and the shared cancel. A new code
// numbered within that range would pass too, and a new dump numbered outside it would not; 560,
// for instance, gives false.
bool is_password_gated_dump(int32_t code)
{
    return code >= SETUP_FUNCTION_DUMP_ACCESS && code <= SETUP_FUNCTION_PASSWORD_CANCELLED;
}

// Needs no league, since no text or condition depends on one. World data export is offered here
// but not in the right column.
std::vector<SETUP_MENU_ENTRY> import_export_menu()
{
    // Entries with two values keep separator_before at its default of false. The two marked true
    // set off the dumps and then their settings, which the right column lists in pairs instead.
    return {{"Import Rosters", SETUP_FUNCTION_IMPORT_ROSTERS},
            {"Export Rosters", SETUP_FUNCTION_EXPORT_ROSTERS},
            {"Import Stats", SETUP_FUNCTION_IMPORT_STATS},
            {"Export Stats", SETUP_FUNCTION_EXPORT_STATS},
            {"Export League Structure", SETUP_FUNCTION_EXPORT_STRUCTURE},
            {"Export World Data", SETUP_FUNCTION_EXPORT_WORLD},
            {"Create SQL dump for MS Access", SETUP_FUNCTION_DUMP_ACCESS, true},
            {"Create SQL dump for MySQL", SETUP_FUNCTION_DUMP_MYSQL},
            {"Export data to CSV files", SETUP_FUNCTION_DUMP_CSV},
            {"Configure SQL dump for MS Access", SETUP_FUNCTION_CONFIGURE_ACCESS, true},
            {"Configure SQL dump for MySQL", SETUP_FUNCTION_CONFIGURE_MYSQL},
            {"Configure data export to CSV files", SETUP_FUNCTION_CONFIGURE_CSV}};
}

// Three groups of three follow the colours entry: players, coaches and human managers, each opened
// by a separator on its "Update" entry. All codes used here are those for the selected league, not
// the ones for every league.
std::vector<SETUP_MENU_ENTRY> graphics_menu(const LEAGUE& league)
{
    // Made a std::string first, because a literal can be joined to it with + but not to a plain
    // character pointer.
    const std::string abbr = league.abbr.c_str();
    return {{"Edit League Colors & Logo for " + abbr, SETUP_GRAPHICS_LEAGUE_COLOURS},
            {"Update Player Pictures for " + abbr, SETUP_PICTURES_UPDATE_PLAYERS, true},
            {"Force Update Player Pictures for " + abbr, SETUP_PICTURES_FORCE_PLAYERS},
            {"Generate New Player Pictures for " + abbr, SETUP_PICTURES_NEW_PLAYERS},
            {"Update Coach Pictures for " + abbr, SETUP_PICTURES_UPDATE_COACHES, true},
            {"Force Update Coach Pictures for " + abbr, SETUP_PICTURES_FORCE_COACHES},
            {"Generate New Coach Pictures for " + abbr, SETUP_PICTURES_NEW_COACHES},
            {"Update Human Manager Pictures for " + abbr, SETUP_PICTURES_UPDATE_MANAGERS, true},
            {"Force Update Human Manager Pictures for " + abbr, SETUP_PICTURES_FORCE_MANAGERS},
            {"Generate New Human Manager Pictures for " + abbr, SETUP_PICTURES_NEW_MANAGERS}};
}
