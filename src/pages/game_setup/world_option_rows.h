#pragma once
// The world-wide option rows of the league settings editor's tables: the
// game setup page's global, player and picture, and AI views, whose rows
// the new-game page's "Game Options" view shares under the same codes.
// Each row reads and writes its option through the model's checked setter
// (model/world/world_options.h); on the game setup page a change also runs
// what a running game owes it, on the new-game page it is only stored.

#include <cstdint>
#include <vector>

#include "pages/league_settings/league_settings_editor.h"

class WORLD;
class WORLD_SETTINGS;

// The rows' codes (views 8 to 10 of the game setup page).
enum WORLD_OPTION_ROW : int32_t {
    ROW_USE_SCOUTS = 8001,
    ROW_SCOUTING_UPDATES,
    ROW_SCOUTING_HISTORY,
    ROW_RETIRED_REPORTS,
    ROW_SCOUTING_ACCURACY,
    ROW_USE_COACHES,
    ROW_FINANCIAL_COEFFICIENT,
    ROW_SUSPENSIONS,
    ROW_SUSPENSION_FREQUENCY,
    ROW_DRUG_SUSPENSIONS,
    ROW_INJURIES,
    ROW_INJURY_FREQUENCY,
    ROW_INJURY_DIAGNOSIS,
    ROW_HIDE_INJURY_RATING,
    ROW_FATIGUE,
    ROW_ACTUAL_SCALE,
    ROW_POTENTIAL_SCALE,
    ROW_OTHER_SCALE,
    ROW_CUT_OFF_RATINGS,
    ROW_POTENTIAL_BELOW_ACTUAL,
    ROW_OVERALL_DISPLAY,
    ROW_OVERALL_AI_BASED,
    ROW_OVERALL_NOTE,
    ROW_OVERALL_ALL_PLAYERS,
    ROW_STAFF_SCALE,
    ROW_TOP_PROSPECTS,
    ROW_PREDICTIONS,
    ROW_STORYLINES,
    ROW_AUTO_SAVE,
    ROW_BOX_SCORES_FROM,
    ROW_GAME_LOGS_FROM,
    ROW_REPLAYS_FROM,
    ROW_NEWS_LOGS,
    ROW_INJURY_LOGS,
    ROW_TRANSACTION_LOGS,

    ROW_BATTER_AGING = 9001,
    ROW_BATTER_DEVELOPMENT,
    ROW_PITCHER_AGING,
    ROW_PITCHER_DEVELOPMENT,
    ROW_TALENT_RANDOMNESS,
    ROW_RANDOMNESS_NOTE,
    ROW_DEVELOPMENT_DISABLED,
    ROW_DRAFT_ELIGIBLE_DISABLED,
    ROW_PERSONALITY,
    ROW_MORALE,
    ROW_CAREER_SPLITS,
    ROW_CAREER_FIELDING,
    ROW_CAREER_POSTSEASON,
    ROW_DELETE_NEVER_MAJORS,
    ROW_PLAYER_PICTURES_FOR,
    ROW_CREATE_PLAYER_PICTURES,
    ROW_UPDATE_PLAYER_PICTURES,
    ROW_COACH_PICTURES_FOR,
    ROW_FACE_COLOR_MODE,
    ROW_FACE_BACKGROUND_MODE,
    ROW_LOAD_REAL_PICTURES,
    ROW_LOAD_PHOTOFIT_FILES,
    ROW_BB_CARDS,
    ROW_AWAY_UNIFORMS,

    ROW_LINEUP_SELECTION = 10001,
    ROW_RATINGS_WEIGHT,
    ROW_CURRENT_YEAR_WEIGHT,
    ROW_PREVIOUS_YEAR_WEIGHT,
    ROW_TWO_YEARS_AGO_WEIGHT,
    ROW_TRADING_FREQUENCY,
    ROW_TRADING_DIFFICULTY,
    ROW_TRADING_PREFERENCE,
    ROW_APPLY_WEIGHTS,

    ROW_ARCHIVE_HTML = 11001,
    ROW_ALMANAC_NOTE_1,
    ROW_ALMANAC_NOTE_2,
    ROW_LOAD_COMPLETE_ALMANAC,
    ROW_LOAD_BOX_SCORE_ALMANAC,
    ROW_MONTHLY_DUMP_CSV,
    ROW_MONTHLY_DUMP_ACCESS,
    ROW_MONTHLY_DUMP_MYSQL,
    ROW_YEARLY_DUMP_CSV,
    ROW_YEARLY_DUMP_ACCESS,
    ROW_YEARLY_DUMP_MYSQL,
    ROW_EDIT_MONTHLY_CSV,
    ROW_EDIT_MONTHLY_ACCESS,
    ROW_EDIT_MONTHLY_MYSQL,
    ROW_EDIT_YEARLY_CSV,
    ROW_EDIT_YEARLY_ACCESS,
    ROW_EDIT_YEARLY_MYSQL,
    ROW_REIMPORT_NAMES = 8101,
    ROW_REIMPORT_INJURIES,
    ROW_CLEAN_UP_SCOUTING,
    ROW_UPDATE_CARDS = 9101,
    ROW_BEARD_NOTE,
    ROW_NO_BEARD,
    ROW_BEARD_STYLE,  // index: the style's place in the style list
    // The picture functions of the player and picture view.
    ROW_UPDATE_ALL_PLAYER_PICTURES = 9201,
    ROW_FORCE_ALL_PLAYER_PICTURES,
    ROW_NEW_ALL_PLAYER_PICTURES,
    ROW_UPDATE_ALL_COACH_PICTURES,
    ROW_FORCE_ALL_COACH_PICTURES,
    ROW_NEW_ALL_COACH_PICTURES,
    ROW_LEAGUE_PICTURES,  // the current league's block: heading, buttons, notes
    ROW_UPDATE_ALL_MANAGER_PICTURES,
    ROW_FORCE_ALL_MANAGER_PICTURES,
    ROW_NEW_ALL_MANAGER_PICTURES,
    ROW_RESET_TEAM_LOGOS,
    ROW_RESET_CAP_LOGOS,
    ROW_RESET_JERSEY_LOGOS,
    ROW_RESET_CAP_TEXTURES,
    ROW_RESET_JERSEY_TEXTURES,

    // The new-game page's "Source Databases" view.
    ROW_DATABASE_COMPLEXITY = 15001,
    ROW_DATABASE_FOLDER,
    ROW_LOGOS_FOLDER,
    ROW_JERSEYS_FOLDER,
    ROW_BALLCAPS_FOLDER,
    ROW_PHOTOS_FOLDER,
};

// The page commands of the source view's "..." buttons and of the folder
// chooser they open: a button's command is the first plus the custom
// folder's slot (DATABASE_CUSTOM_*).
enum SOURCE_FOLDER_CODE : int32_t {
    SOURCE_CODE_CHOOSE_FOLDER = 15101,
    SOURCE_CODE_CHOOSE_FOLDER_LAST = 15105,
    SOURCE_CODE_SELECT_FOLDER = 15111,
    SOURCE_CODE_FOLDER_HELP,
    SOURCE_CODE_FOLDER_CANCEL,
};

// The world the row's context names; null without a database or world.
WORLD* world_of(const SETTINGS_CONTEXT& context);

// True while the world holds no league (none, or all marked deleted): the
// complexity and the database folder may change until the first comes.
bool world_holds_no_league(const WORLD* world);

// The game setup page's views.
const SETTINGS_TAB& setup_global_options_tab();
const SETTINGS_TAB& setup_player_options_tab();
const SETTINGS_TAB& setup_ai_options_tab();
const SETTINGS_TAB& setup_almanac_options_tab();
// The new-game page's "Game Options" view (its setup tab 7).
const SETTINGS_TAB& new_game_options_tab();
// Its "Source Databases" view (setup tab 15).
const SETTINGS_TAB& new_game_source_databases_tab();

// Lays two columns of rows side by side in one grid of four columns (label
// and control each), headings in their own column; a side that ends first
// leaves its cells blank. A right heading stands above the right rows.
void add_option_rows_side_by_side(SETTINGS_GRID* grid, OPTION_TABLE<SETTINGS_CONTEXT> left,
                                  OPTION_TABLE<SETTINGS_CONTEXT> right, const SETTINGS_CONTEXT& context,
                                  const char* right_heading = nullptr);
