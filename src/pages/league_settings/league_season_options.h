#pragma once
// The options tab's season blocks before the playoffs: spring training
// (top leagues), the schedule's making (its start, a forced weekday, the
// games, balance, series and interleague play, and on the game setup page
// the schedule files the league was loaded from) and the all-star game. On
// the game setup page they change only in the preseason and the offseason;
// in any other phase the two "can only be changed" texts stand in their
// place and the all-star block is not shown. Its rows are a table of their
// own under the options tab's id. Every row writes through set_league_rule
// or set_league_date (model/league/league_rules.h).

#include <cstdint>
#include <string>

#include "pages/league_settings/league_settings_editor.h"

enum LEAGUE_SEASON_OPTIONS_ROW : int32_t {
    ROW_SEASON_START_DATE = 7451,
    ROW_SEASON_START_WEEKDAY,
    ROW_SEASON_AUTO_ADJUST,
    ROW_SEASON_GAMES_PER_TEAM,
    ROW_SEASON_BALANCED,
    ROW_SEASON_TYPICAL_SERIES,
    ROW_SEASON_INTER_LEAGUE,
    ROW_SEASON_ALLSTAR_DATE,
    ROW_SEASON_ALLSTAR_HOME_FIELD,
    // Their changes hide, show or grey out the rows above.
    ROW_SEASON_AUTO_SCHEDULE_ALLSTAR,
    ROW_SEASON_HOLD_ALLSTAR,
    ROW_SEASON_FORCE_WEEKDAY,
    ROW_SEASON_SPRING_TRAINING,
};

// ">" of a schedule file row (game setup page): the host opens the file of
// the selected league, the value 0 for its first schedule file, 1 for its
// second, with the desktop's opener.
constexpr int32_t LEAGUE_SETTINGS_CODE_OPEN_SCHEDULE_FILE = 60003;

// The rows under the options tab's id.
const SETTINGS_TAB& league_season_option_rows();
// Lays them out into the options tab's grid of two columns.
void build_league_season_options(SETTINGS_BUILD& build);

// The league's schedule file of that index (0 or 1) as a path in the
// schedules folder; false for none, or a name that is no schedule file
// there (a name a league file carries is never trusted as a path).
bool league_schedule_file_path(const class LEAGUE& league, int32_t index, std::string* path,
                               class FOLDER* folder);
