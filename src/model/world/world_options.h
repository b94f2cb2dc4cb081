#pragma once
// The world-wide game options as the setup pages change them: one checked
// setter per option, so a page never writes a WORLD_SETTINGS field itself,
// and the follow-ups a running game owes a change (league values, scouting
// reports, budgets, the display scales, storylines).
//
// A plain store changes only the option; the new-game page stores this way
// alone, since its world has nothing to recompute yet.

#include <cstdint>

class DATABASE;
class WORLD;
class WORLD_SETTINGS;

// The options that hold a small code or a switch.
enum WORLD_OPTION : int32_t {
    WORLD_OPTION_COMPLETE_SCOUTING,
    WORLD_OPTION_SCOUTING_REPORT_UPDATES,
    WORLD_OPTION_SCOUTING_REPORT_HISTORY,
    WORLD_OPTION_KEEP_RETIRED_REPORTS,
    WORLD_OPTION_SCOUTING_ACCURACY,
    WORLD_OPTION_COMPLETE_COACHING,
    WORLD_OPTION_SUSPENSIONS,
    WORLD_OPTION_SUSPENSION_FREQUENCY,
    WORLD_OPTION_DRUG_SUSPENSIONS,
    WORLD_OPTION_INJURIES,
    WORLD_OPTION_INJURY_FREQUENCY,
    WORLD_OPTION_DELAYED_INJURY_DIAGNOSIS,
    WORLD_OPTION_HIDE_INJURY_RATING,
    WORLD_OPTION_POSITION_PLAYER_FATIGUE,
    WORLD_OPTION_ACTUAL_RATINGS_SCALE,
    WORLD_OPTION_POTENTIAL_RATINGS_SCALE,
    WORLD_OPTION_OTHER_RATINGS_SCALE,
    WORLD_OPTION_STAFF_RATINGS_SCALE,
    WORLD_OPTION_CAP_RATINGS_AT_MAX,
    WORLD_OPTION_SHOW_POTENTIAL_BELOW_ACTUAL,
    WORLD_OPTION_OVERALL_RATING_DISPLAY,
    WORLD_OPTION_OVERALL_RATING_AI_BASED,
    WORLD_OPTION_OVERALL_RATING_ALL_PLAYERS,
    WORLD_OPTION_TOP_PROSPECT_LIST,
    WORLD_OPTION_PRESEASON_PREDICTIONS_ON_DEMAND,
    WORLD_OPTION_AUTO_SAVE_FREQUENCY,
    WORLD_OPTION_BOX_SCORES_FROM,
    WORLD_OPTION_GAME_LOGS_FROM,
    WORLD_OPTION_REPLAYS_FROM,
    WORLD_OPTION_KEEP_NEWS_LOGS,
    WORLD_OPTION_KEEP_INJURY_LOGS,
    WORLD_OPTION_KEEP_TRANSACTION_LOGS,
    WORLD_OPTION_TALENT_CHANGE_RANDOMNESS,
    WORLD_OPTION_DEVELOPMENT_DISABLED,
    WORLD_OPTION_DRAFT_ELIGIBLE_DEVELOPMENT_DISABLED,
    WORLD_OPTION_PERSONALITY_RATINGS,
    WORLD_OPTION_MORALE_SYSTEM,
    WORLD_OPTION_KEEP_CAREER_SPLITS,
    WORLD_OPTION_KEEP_CAREER_FIELDING,
    WORLD_OPTION_KEEP_CAREER_POSTSEASON,
    WORLD_OPTION_DELETE_NEVER_MAJORS_RETIREES,
    WORLD_OPTION_PLAYER_PICTURES_FOR,
    WORLD_OPTION_CREATE_PLAYER_PICTURES,
    WORLD_OPTION_UPDATE_PLAYER_PICTURES,
    WORLD_OPTION_COACH_PICTURES_FOR,
    WORLD_OPTION_FACE_COLOR_MODE,
    WORLD_OPTION_FACE_BACKGROUND_MODE,
    WORLD_OPTION_TRADITIONAL_LINEUPS,
    WORLD_OPTION_RATINGS_WEIGHT,
    WORLD_OPTION_CURRENT_YEAR_STATS_WEIGHT,
    WORLD_OPTION_PREVIOUS_YEAR_STATS_WEIGHT,
    WORLD_OPTION_TWO_YEARS_AGO_STATS_WEIGHT,
    WORLD_OPTION_AI_TRADING_FREQUENCY,
    WORLD_OPTION_TRADING_DIFFICULTY,
    WORLD_OPTION_TRADING_PREFERENCE,
    WORLD_OPTION_ARCHIVE_HTML_ANNUALLY,
    WORLD_OPTION_MONTHLY_DUMP_CSV,
    WORLD_OPTION_MONTHLY_DUMP_ACCESS,
    WORLD_OPTION_MONTHLY_DUMP_MYSQL,
    WORLD_OPTION_YEARLY_DUMP_CSV,
    WORLD_OPTION_YEARLY_DUMP_ACCESS,
    WORLD_OPTION_YEARLY_DUMP_MYSQL,
    // The online league's description the service shows.
    WORLD_OPTION_ONLINE_LEAGUE_FORMAT,   // 0 modern, 1 historical, 2 fictional
    WORLD_OPTION_ONLINE_PLAYER_KIND,     // 0 fictional, 1 historical, 2 modern, 3 mixed
    WORLD_OPTION_ONLINE_SIMS_PER_WEEK,   // 0..32767
    WORLD_OPTION_ONLINE_GAME_DAYS_PER_SIM,
    WORLD_OPTION_ONLINE_OPEN_FOR_REQUESTS,  // the service takes GM requests
    WORLD_OPTION_COUNT
};

// The option's value; 0 for an option that is not one.
int32_t world_option(const WORLD_SETTINGS& settings, WORLD_OPTION option);
// Stores the value. False, nothing changed, for a value outside the
// option's codes (a weight outside 0..255, a scale code above 6, ...) or an
// option that is not one.
bool set_world_option(WORLD_SETTINGS& settings, WORLD_OPTION option, int64_t value);
// Talent change randomness as typed: held to 1..200.
void set_talent_change_randomness(WORLD_SETTINGS& settings, int64_t value);

// The options that hold a decimal number.
enum WORLD_DECIMAL_OPTION : int32_t {
    WORLD_OPTION_BATTER_AGING_SPEED,
    WORLD_OPTION_BATTER_DEVELOPMENT_SPEED,
    WORLD_OPTION_PITCHER_AGING_SPEED,
    WORLD_OPTION_PITCHER_DEVELOPMENT_SPEED,
    WORLD_OPTION_FINANCIAL_COEFFICIENT,
    WORLD_DECIMAL_OPTION_COUNT
};
double world_decimal_option(const WORLD_SETTINGS& settings, WORLD_DECIMAL_OPTION option);
// Stores the value. A speed must be finite and not negative. The financial
// coefficient is every money amount's factor: 0 (what an unreadable text
// reads as) and a value that is not finite store 1; a negative one is
// refused. False, nothing changed, when refused.
bool set_world_decimal_option(WORLD_SETTINGS& settings, WORLD_DECIMAL_OPTION option, double value);

// The online league's texts the service shows; each at most
// WORLD_TEXT_OPTION_LENGTH characters.
enum WORLD_TEXT_OPTION : int32_t {
    WORLD_OPTION_ONLINE_LEAGUE_NAME,
    WORLD_OPTION_ONLINE_WEBSITE_URL,
    WORLD_OPTION_ONLINE_LOGO_URL,
    WORLD_OPTION_ONLINE_EXPORT_DEADLINES,
    WORLD_OPTION_ONLINE_DESCRIPTION,
    WORLD_TEXT_OPTION_COUNT
};
constexpr int32_t WORLD_TEXT_OPTION_LENGTH = 255;
// The text; "" for an option that is not one.
const char* world_text_option(const WORLD_SETTINGS& settings, WORLD_TEXT_OPTION option);
// Stores the text. False, nothing changed, for a longer text, an option
// that is not one, or the league name of a league the online service has
// registered (the service's name stands).
bool set_world_text_option(WORLD_SETTINGS& settings, WORLD_TEXT_OPTION option, const char* text);

// ---- A running game's follow-ups (the game setup page).

// The online league mode switched: stored, the accounts data read again
// (a failure is shown by the load and leaves the mode switched), and with
// the mode on the active human manager given commissioner rights when he
// lacks them; switching off takes none away. False without a world, or
// for a league the online service has registered, which stays online.
bool switch_online_league_mode(DATABASE* database, bool on);

// The complete scouting system on or off: stored, the league values
// computed, every team given a new budget, the scouting reports rebuilt
// (on) or the user's scouting director cleared (off), the league values
// computed again.
void switch_complete_scouting(WORLD* world, bool on);
// A stored scouting accuracy takes effect: every scouting report is made
// again.
void apply_scouting_accuracy(WORLD* world);
// The program-wide rating display scales taken from the world's options.
void apply_rating_display_scales(const WORLD_SETTINGS& settings);
// Evaluation weights changed: every player's evaluation is computed afresh
// when next read.
void clear_evaluation_markers(DATABASE* database);
// "Apply Changes Now": markers cleared and the league values computed,
// twice.
void apply_evaluation_weights(WORLD* world);
// The database's storylines switch: its flag and the engine's, the key
// "storylines_enabled" of db.cfg, and the storylines loaded when switched
// on over an empty list. False when db.cfg could not be written (the
// switch itself is made); a database without one has nothing to write.
bool switch_storylines(DATABASE* database, bool on);

// The picture switches kept in db.cfg under their own names.
enum PICTURE_SWITCH : int32_t {
    PICTURE_SWITCH_LOAD_REAL_PICTURES,   // program-wide
    PICTURE_SWITCH_LOAD_PHOTOFIT_FILES,  // program-wide
    PICTURE_SWITCH_BB_CARDS,             // the database's
    PICTURE_SWITCH_AWAY_UNIFORMS,        // the database's
};
bool picture_switch(const DATABASE* database, PICTURE_SWITCH which);
// The switch made and written to db.cfg; false when db.cfg could not be
// written (the switch itself is made) or for a switch that is not one. A
// database without db.cfg has nothing to write.
bool set_picture_switch(DATABASE* database, PICTURE_SWITCH which, bool on);

// The beard weights of the face pictures, as typed (held to 0..32767): the
// weight of "No beard" (beard_frequency), or of the style at the index in
// every hair colour's list. Beards are enabled while the styles' weights
// add up to more than 0. False, nothing changed, for an index outside the
// styles.
void set_no_beard_weight(WORLD_SETTINGS& settings, int64_t weight);
bool set_beard_style_weight(WORLD_SETTINGS& settings, int32_t index, int64_t weight);
