#pragma once
// The league settings editor's form. Both pages that edit a league (the
// new-game page and the game setup page) build every league tab from tables
// of SETTINGS_ROW (option rows over a SETTINGS_CONTEXT, ui/forms/
// option_grid.h) and write a control's change back through one function
// (league_settings_editor.h), so a tab is a table of rows and a build
// function that lays them out; nothing of a tab is written twice.
//
// A control names its row by an address (row code, sub-league, index)
// rather than by a number range that encodes an index: any league,
// division or team id fits, and two kinds of control never share a number.

#include <cstdint>
#include <string>
#include <vector>

#include "ui/forms/option_grid.h"

class DATABASE;
class LEAGUE;
class TEAM;
struct NEW_GAME_COUNTS;

// The page that hosts the editor; it picks which rows are shown and what a
// change reaches (a running game's clubs, or a league being composed).
enum class SETTINGS_PAGE : uint8_t { NEW_GAME = 0, SETUP = 1 };

// The host page's names for the form's values and controls.
using SETTINGS_CHOICE = OPTION_CHOICE;
using SETTINGS_CHOICES = OPTION_CHOICES;
using SETTINGS_VALUE = OPTION_VALUE;
using SETTINGS_CONTROL_ID = OPTION_ADDRESS;

class LEAGUE_SETTINGS_HOST;

// What a row's functions see: the host, its database and page, the edited
// league (found again by id), the structure plan, and (OPTION_PLACE) the
// user and the control's place: the sub-league (0 or 1) and the index
// (division index, team id, ...).
struct SETTINGS_CONTEXT : OPTION_PLACE {
    LEAGUE_SETTINGS_HOST* host = nullptr;
    DATABASE* database = nullptr;
    SETTINGS_PAGE page = SETTINGS_PAGE::NEW_GAME;
    LEAGUE* league = nullptr;
    NEW_GAME_COUNTS* plan = nullptr;
};
using SETTINGS_ROW = OPTION_ROW<SETTINGS_CONTEXT>;

// Where a tab's rows go: the page's real grid of widgets, or a test's fake.
using SETTINGS_GRID = OPTION_LAYOUT;

// What the editor needs of the page that hosts it.
class LEAGUE_SETTINGS_HOST {
public:
    virtual ~LEAGUE_SETTINGS_HOST() = default;
    virtual DATABASE* settings_database() = 0;
    virtual SETTINGS_PAGE settings_page() const = 0;
    virtual int32_t selected_league_id() const = 0;
    // Makes the league the selected one (0: none); the page keeps it over a
    // rebuild.
    virtual void select_league(int32_t league_id) = 0;
    virtual int32_t selected_tab() const = 0;
    // The page's structure plan (sub-leagues, divisions, teams).
    virtual NEW_GAME_COUNTS* structure_plan() = 0;
    // The whole page is built again from the model on the next frame.
    virtual void request_rebuild() = 0;
    // An error box over the page.
    virtual void show_error(const char* text) = 0;
    // Who changes the league: on the new-game page its maker, on the game
    // setup page the database's active human manager.
    virtual OPTION_USER settings_user();
    // The year the game setup page's "Totals from year:" shows (its page
    // parameter); 0 for none.
    virtual int32_t totals_year() const { return 0; }
};

// ---- Helpers for tab build functions and rows.

// The row of the tables with that code; null when none has it.
const SETTINGS_ROW* find_settings_row(int32_t row_id);

// A row's getter of a number and of a text, and its answer for a model
// operation's result.
OPTION_VALUE settings_number(int64_t number);
OPTION_VALUE settings_text(const class KELM_STRING* text);
OPTION_REPORT settings_report(bool done, const char* why);
// Who may change the league: the one making a new game, or a manager with
// the commissioner's rights.
constexpr OPTION_MAY SETTINGS_MAY = OPTION_MAY::COMMISSIONER;
