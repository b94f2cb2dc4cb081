#pragma once
// A report set: one complete run of the HTML reports over the loaded game.
// It holds the 113 report switches (an OPTION_LIST kept as "<name>.cfg"),
// the kinds of reports wanted per league and the run's other settings (kept
// as "<name>.cfgb"), both in the league's settings folder. create_reports
// builds the pages the switches select and writes "<name>_files.txt" into
// the import_export folder: one line per file made or found, its folder's
// letter (report_tree.h), a tab and its name, for the upload and the
// almanac to take exactly those files.

#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/calendar_date.h"
#include "platform/kelm_string.h"
#include "platform/ptrarray.h"

class DATA_DEVICE;
class GAME_PAGES_IN_RUN;
class LEAGUE;
class OPTION_LIST;
class PLAYER;
class TEXT_FILE;

// The set's names become file names: one base name of letters, digits, ".",
// "_", "-" and blanks, at most 64 characters, neither "." nor "..", never a
// path.
bool is_report_set_name(const char* name);

// The kinds of reports of a league entry, by index.
enum REPORT_KIND : int32_t {
    REPORT_KIND_LEAGUE = 0,  // not tested: every league of the set gets its pages
    REPORT_KIND_TEAMS = 1,
    REPORT_KIND_PLAYERS = 2,
    REPORT_KIND_BOX_SCORES = 3,
    REPORT_KIND_GAME_LOGS = 4,
    REPORT_KIND_NEWS = 5,
    REPORT_KIND_SCORES = 6,
    REPORT_KIND_HISTORY = 7,
    REPORT_KIND_COUNT = 10,  // 8 and 9 are stored only
};

// One league of a set. A new entry has every kind on but History.
class REPORTS_SET_LEAGUE {
public:
    REPORTS_SET_LEAGUE();

    LEAGUE* league = nullptr;  // not owned
    KELM_STRING league_name;
    // The upload dialog's while it shows the set; never stored.
    int32_t dialog_values[3] = {};
    void* dialog_widgets[10] = {};
    uint8_t report_kinds[REPORT_KIND_COUNT] = {};
};
// The empty row of the upload dialog: no league, no name, zero dialog
// fields; the kinds as a new entry has them.
void init_league_entry(REPORTS_SET_LEAGUE* entry);

// The switch file's highest switch id.
constexpr int32_t REPORT_SWITCH_COUNT = 113;
enum REPORT_SWITCH : int32_t {
    SWITCH_RETIRED_PLAYERS = 0,
    SWITCH_COACH_REPORT = 1,
    SWITCH_EVALUATE_SCHEDULE = 2,
    SWITCH_BOX_SCORE_FILE = 3,
    SWITCH_GAME_LOG_FILE = 4,
    SWITCH_HUMAN_MANAGER_REPORT = 12,
    SWITCH_LEAGUE_NEWS_ARTICLE = 20,
    SWITCH_LEAGUE_SCORES = 27,
    SWITCH_PLAYER_REPORT = 40,
    SWITCH_DUZ_HOME_PAGE = 42,
    SWITCH_LEAGUE_PRESEASON_PREDICTION = 112,
};

class REPORTS_SET {
public:
    REPORTS_SET();
    ~REPORTS_SET();
    REPORTS_SET(const REPORTS_SET&) = delete;
    REPORTS_SET& operator=(const REPORTS_SET&) = delete;

    // Declares the 113 report switches in their order; with_history is the
    // default of the retired players' switch and the history section's.
    static void define_options(OPTION_LIST* list, bool with_history);
    // A new switch file for the name with the default switches; false
    // without a game, for a name that is no set name or a failed write.
    static bool create_default_settings(const char* name);
    // The switch file (made with the defaults when missing) and the set file
    // of the name. A league stored that is gone is dropped, a league added
    // since gets a new entry. False without a game, for a bad name, or when
    // a file cannot be read or is damaged (logged): the set then holds the
    // defaults and no file is changed.
    static bool load_settings(const char* name, REPORTS_SET* set);
    // Both files; false without a game, a switch list or a complete write
    // (the files saved before stay as they were).
    bool save_settings();
    // Takes the entry over; an entry for a league already in the set is
    // deleted instead.
    void add_league(REPORTS_SET_LEAGUE* entry);
    // First date := the world's date (1 January 1900 without one) moved back
    // by days days.
    void set_days_back(int32_t days);
    // Complete reports, pictures, every kind of every league on.
    bool select_all_leagues();
    // The step text + " (Total: " + the file count + ")" into the progress
    // dialog, the tick remembered.
    void show_progress();
    KELM_STRING progress_line() const;

    // The whole run: true when it ran to its end; false without a switch
    // list, when the files list cannot be made, an image or script folder
    // cannot be listed, or the user cancelled (the finishing steps done and
    // the list closed).
    bool create_reports(const CALENDAR_DATE* first_date_for_files, const char* title);
    // Between pages: the progress text at most every 1500 ms, the cancel
    // asked at most every 300 ms; the running flag.
    bool poll_progress();

    // The set file's form (version 3) and its reading (versions 1 to 3);
    // false for a damaged file, the set unchanged.
    bool write_set_file(DATA_DEVICE* device) const;
    bool read_set_file(DATA_DEVICE* device);

    uint8_t report_level = 1;  // 1 online league reports, 0 complete
    uint8_t include_images = 1;
    KELM_STRING copy_folder;
    uint8_t update_pictures = 0;
    int32_t upload_mode = 0;
    uint8_t copy_raw_messages = 0;
    int16_t days_back = 7;
    CALENDAR_DATE first_date;
    OPTION_LIST* switches = nullptr;  // owned
    KELM_STRING name;
    PTRARRAY leagues;  // owned REPORTS_SET_LEAGUE
    bool running = false;
    uint32_t last_pump_tick = 0;
    uint32_t last_progress_tick = 0;
    KELM_STRING progress_text;
    int32_t file_count = 0;

private:
    REPORTS_SET_LEAGUE* entry(int32_t index) const;
    bool has_league(const LEAGUE* league) const;
    void add_missing_leagues();
    // The run's pieces (reports_set_run.cpp).
    bool switch_on(int32_t id);
    void list_file(char letter, const KELM_STRING& file_name);
    void set_progress(const char* text);
    void make_league_pages(REPORTS_SET_LEAGUE* entry);
    void make_team_pages();
    // The players whose pages the run writes, each once, in the order the
    // pages are made.
    std::vector<PLAYER*> collect_player_pages() const;
    void make_person_pages(const std::vector<PLAYER*>& players);
    bool in_days_back(const CALENDAR_DATE& date) const;
    void collect_game_pages(GAME_PAGES_IN_RUN* pages) const;
    void list_games_and_news(const GAME_PAGES_IN_RUN& game_pages);
    void make_history_pages(LEAGUE* league);
    bool list_folder_files(char letter, bool images_only, const CALENDAR_DATE* after);

    TEXT_FILE* files_list = nullptr;
    // The lines of this run's list: a page two steps write (the history
    // index of every league, a sub-league's team leaderboards) is one line.
    std::unordered_set<std::string> listed_files;
};

// Prepares "reports_set_season_almanac" for the almanac: kind 1 every page
// with pictures and images, kind 2 only box scores, game logs and scores.
// False when the set's settings could not be read or written.
bool create_season_almanac_report_set(int32_t kind);
// The almanac's reports: the almanac set loaded and run with its title.
bool create_almanac_reports(int32_t year);
// Registers create_almanac_reports with the almanac step.
void register_report_set_services();
