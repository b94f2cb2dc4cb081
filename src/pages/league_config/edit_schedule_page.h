#pragma once
// The schedule editor: one league's schedule made, cleared, written to and
// read from schedule files (.lsdl) and reported on as a whole, and below
// that one day's games, changed game by game, with a block that adds a
// series. Replacing the whole schedule is a preseason step (or one of the
// developer tools); the single games may be edited in every phase, those
// already played excepted.

#include <cstdint>

#include "platform/calendar_date.h"
#include "ui/framework/page_base.h"

class DATE_SELECTOR;
class LEAGUE;
class PANEL_FRAME;
class SELECT_FILE_DIALOG;
class WM_GRID;

// The page's commands (handle_page) and the values they carry.
enum EDIT_SCHEDULE_CODE : int32_t {
    // The day view's.
    EDIT_SCHEDULE_CODE_TIME = 1,           // game id: the time field's text
    EDIT_SCHEDULE_CODE_DELETE_GAME = 2,    // game id
    EDIT_SCHEDULE_CODE_DATE = 3,           // the date selector
    EDIT_SCHEDULE_CODE_SERIES_TEAM = 4,    // side: 0 visiting, 1 home
    EDIT_SCHEDULE_CODE_SERIES_LEAGUE = 5,  // side
    EDIT_SCHEDULE_CODE_SERIES_TYPE = 6,
    EDIT_SCHEDULE_CODE_SERIES_GAMES = 7,
    EDIT_SCHEDULE_CODE_SCHEDULE_SERIES = 10,
    EDIT_SCHEDULE_CODE_HOME_TEAM = 11,     // game id
    EDIT_SCHEDULE_CODE_VISITING_TEAM = 12, // game id
    // The whole schedule's.
    EDIT_SCHEDULE_CODE_SELECT_LEAGUE = 8,  // league id
    EDIT_SCHEDULE_CODE_GENERATE = 9,
    EDIT_SCHEDULE_CODE_EXPORT = 20,
    EDIT_SCHEDULE_CODE_EXPORT_SAVE = 21,
    EDIT_SCHEDULE_CODE_EXPORT_HELP = 22,
    EDIT_SCHEDULE_CODE_EXPORT_CANCEL = 23,
    EDIT_SCHEDULE_CODE_REPORT_GRID = 24,
    EDIT_SCHEDULE_CODE_REPORT_EVALUATION = 25,
    EDIT_SCHEDULE_CODE_REBUILD = 26,
    EDIT_SCHEDULE_CODE_IMPORT = 27,        // the whole league
    EDIT_SCHEDULE_CODE_IMPORT_LOAD = 28,
    EDIT_SCHEDULE_CODE_IMPORT_HELP = 29,
    EDIT_SCHEDULE_CODE_IMPORT_CANCEL = 30,
    EDIT_SCHEDULE_CODE_IMPORT_1 = 31,      // the first sub-league
    EDIT_SCHEDULE_CODE_IMPORT_1_LOAD = 32,
    EDIT_SCHEDULE_CODE_IMPORT_1_CANCEL = 33,
    EDIT_SCHEDULE_CODE_IMPORT_2 = 34,      // the second sub-league
    EDIT_SCHEDULE_CODE_IMPORT_2_LOAD = 35,
    EDIT_SCHEDULE_CODE_IMPORT_2_CANCEL = 36,
    EDIT_SCHEDULE_CODE_CLEAR = 37,         // asks first
    EDIT_SCHEDULE_CODE_CLEAR_CONFIRMED = 38,
};

// The longest text of a game's time field.
constexpr int32_t EDIT_SCHEDULE_TIME_LENGTH = 50;

class EDIT_SCHEDULE_PAGE final : public PAGE_BASE {
public:
    // The day shown starts at the league's first day; a league id that
    // names no league shows nothing.
    explicit EDIT_SCHEDULE_PAGE(int32_t league_id);
    ~EDIT_SCHEDULE_PAGE() override;

    bool write_to_page_link(PAGE_LINK* link) override;
    void create_page() override;
    int32_t monitor() override;
    int32_t handle_page(WM_SCREEN_OBJECT* object, int32_t code, int32_t value) override;

    // The edited league; null when it is gone.
    LEAGUE* league() const;

    int32_t selected_league_id = -1;
    CALENDAR_DATE selected_date;
    // The add-series block's choices: side 0 visiting, side 1 home.
    int32_t series_league_id[2] = {};
    int32_t series_team_id[2] = {};
    int32_t series_games = 1;
    int16_t series_game_type = 1;  // exhibition

    PANEL_FRAME* frame = nullptr;
    WM_GRID* day_grid = nullptr;
    WM_GRID* series_grid = nullptr;
    DATE_SELECTOR* date_selector = nullptr;

private:
    void build_header(const LEAGUE& league);
    void build_day_view(const LEAGUE& league);
    void build_day_games(const LEAGUE& league);
    void build_series_block();
    int32_t day_command(WM_SCREEN_OBJECT* object, int32_t code, int32_t value);
    int32_t schedule_series_now();

    // The schedule-wide operations; each refused outside the preseason
    // says so in its box.
    bool replaceable_or_refused(const LEAGUE& league, const char* title, const char* text);
    void generate(LEAGUE& league);
    void open_export_chooser(const LEAGUE& league);
    void export_chosen(const LEAGUE& league);
    void open_import_chooser(const LEAGUE& league, int32_t sub_league_index);
    void import_chosen(LEAGUE& league, int32_t sub_league_index);
    void open_report(const LEAGUE& league, bool evaluation);
    // The chooser opened last; the window manager owns it.
    SELECT_FILE_DIALOG* chooser = nullptr;
};

// The page's link builder and constructor (league id) for page 38.
PAGE_BASE* edit_schedule_page_from_link(PAGE_LINK* link);
PAGE_BASE* edit_schedule_page_from_arguments(const int32_t* arguments, int32_t count);
void register_edit_schedule_page();
