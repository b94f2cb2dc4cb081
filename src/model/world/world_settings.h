#pragma once
// The game-wide options of a saved game. The WORLD holds one block as a
// member; the setup pages write the fields directly, every other part only
// reads them. A new block carries the defaults of a new game.
//
// world.dat stores most of the block in one run behind the commissioner
// password (get_options/put_options) and the rest in small groups between
// the world's own records further on; each group has its read/write pair
// here, in file order, so the world reader only calls them in turn.

#include <cstdint>

#include "platform/calendar_date.h"
#include "platform/kelm_string.h"

class DATA_DEVICE;

// Value codes shared by several settings.
enum RATINGS_SCALE : uint8_t {
    SCALE_NONE = 0,
    SCALE_1_TO_5 = 1,
    SCALE_1_TO_10 = 2,
    SCALE_2_TO_8 = 3,
    SCALE_1_TO_20 = 4,
    SCALE_20_TO_80 = 5,
    SCALE_1_TO_100 = 6,
};

enum LEAGUE_SCOPE : uint8_t {
    SCOPE_ALL_LEAGUES = 0,
    SCOPE_HUMAN_LEAGUES = 1,
    SCOPE_HUMAN_ORGANIZATIONS = 2,
    SCOPE_HUMAN_TEAMS = 3,
    SCOPE_ALL_MAJOR_LEAGUES = 4,
    SCOPE_NONE = 5,
};

enum LOG_AGE : uint8_t {
    LOG_AGE_NONE = 0,
    LOG_AGE_LAST_2_YEARS = 1,
    LOG_AGE_LAST_10_YEARS = 2,
    LOG_AGE_ALL = 3,
};

// How the reports reach the league's web site (report_upload_method).
enum : int32_t {
    REPORT_UPLOAD_ONE_BY_ONE = 0,
    REPORT_UPLOAD_ARCHIVE = 1,
    REPORT_UPLOAD_MYSQL = 2,
};

class WORLD_SETTINGS {
public:
    WORLD_SETTINGS() = default;
    WORLD_SETTINGS(const WORLD_SETTINGS&) = default;
    WORLD_SETTINGS& operator=(const WORLD_SETTINGS&) = default;

    // Version of the block's own layout, kept from the file head; nothing
    // gates on it. Written as settings_version_written.
    static constexpr int32_t settings_version_written = 2;
    int32_t settings_version = settings_version_written;

    // Game and user interface state.
    int32_t starting_year = 2013;
    int32_t active_manager_id = 0;
    uint8_t game_just_created = 0;
    uint8_t acting_as_warning_shown = 0;
    uint8_t setup_flag = 0;               // held and stored, acted on nowhere
    uint8_t reserved_player_option = 0;   // held and stored, acted on nowhere

    // Scouting and coaching.
    uint8_t complete_scouting = 1;
    uint8_t scouting_budgets = 1;  // teams get scouting budgets; not stored yet
    int32_t scouting_report_updates = 1;  // 0 monthly, 1 bi-monthly, 2 season start & end
    int32_t scouting_report_history = 0;  // 0 one per season, 1 all, 2 none
    uint8_t keep_retired_reports = 0;
    int16_t scouting_accuracy = 0;        // -2 very low .. 2 very high, 3 exact
    uint8_t complete_coaching = 1;

    // Player development and history.
    double batter_development_speed = 1.0;
    double batter_aging_speed = 1.0;
    double pitcher_development_speed = 1.0;
    double pitcher_aging_speed = 1.0;
    uint8_t talent_change_randomness = 100;  // 1..200, 100 average
    uint8_t development_disabled = 0;
    uint8_t draft_eligible_development_disabled = 0;
    uint8_t personality_ratings = 1;
    uint8_t morale_system = 1;
    uint8_t keep_career_splits = 1;      // 2 all, 1 major league only, 0 none
    uint8_t keep_career_fielding = 1;    // same codes
    uint8_t keep_career_postseason = 1;  // same codes
    uint8_t delete_never_majors_retirees = 0;
    double financial_coefficient = 1.0;

    // AI options. The four evaluation weights are percentages meant to sum
    // to 100 (see normalize_evaluation_weights).
    uint8_t traditional_lineups = 1;
    // Batting orders weigh both platoon sides (a quarter of the other hand
    // against right-handers, half against left-handers). world.dat keeps
    // no such option: a run-time member until the setup page stores it.
    uint8_t blend_platoon_splits = 0;
    uint8_t ratings_weight = 30;
    uint8_t current_year_stats_weight = 50;
    uint8_t previous_year_stats_weight = 15;
    uint8_t two_years_ago_stats_weight = 5;
    int32_t ai_trading_frequency = 0;  // -2..2
    int32_t trading_difficulty = 0;    // -2..2
    int32_t trading_preference = 0;    // -2 veterans .. 2 prospects

    // Injuries, suspensions and fatigue.
    uint8_t injuries_enabled = 1;
    int32_t injury_frequency = 0;  // -2..2
    uint8_t delayed_injury_diagnosis = 1;
    uint8_t hide_injury_rating = 0;
    int32_t position_player_fatigue = 2;  // 0 none, 1 low, 2 average, 3 high
    uint8_t suspensions_enabled = 1;
    int32_t suspension_frequency = 0;  // -2..2
    uint8_t drug_suspensions_enabled = 1;

    // Rating display (RATINGS_SCALE codes).
    uint8_t actual_ratings_scale = SCALE_1_TO_20;
    uint8_t potential_ratings_scale = SCALE_1_TO_20;
    uint8_t other_ratings_scale = SCALE_1_TO_20;
    uint8_t staff_ratings_scale = SCALE_1_TO_20;
    uint8_t cap_ratings_at_max = 1;
    uint8_t show_potential_below_actual = 0;
    uint8_t overall_rating_display = 0;  // 0 stars, 1 values 20 to 80, 2 none
    uint8_t overall_rating_ai_based = 0;
    uint8_t overall_rating_all_players = 0;

    // Reports, logs and saving.
    uint8_t top_prospect_list_mode = 0;  // 0 annually, 1 dynamic
    uint8_t preseason_predictions_on_demand = 0;
    uint8_t auto_save_frequency = 1;     // 1 yearly, 2 monthly, 3 weekly, 4 daily
    uint8_t box_scores_from = SCOPE_ALL_MAJOR_LEAGUES;
    uint8_t game_logs_from = SCOPE_ALL_MAJOR_LEAGUES;
    uint8_t replays_from = SCOPE_HUMAN_TEAMS;
    uint8_t keep_news_logs = LOG_AGE_NONE;
    uint8_t keep_injury_logs = LOG_AGE_NONE;
    uint8_t keep_transaction_logs = LOG_AGE_NONE;
    uint8_t monthly_dump_csv = 0;
    uint8_t monthly_dump_access = 0;
    uint8_t monthly_dump_mysql = 0;
    uint8_t yearly_dump_csv = 0;
    uint8_t yearly_dump_access = 0;
    uint8_t yearly_dump_mysql = 0;
    uint8_t archive_html_annually = 0;

    // Pictures. The int32 members are stored as one byte each.
    int32_t player_pictures_for = 2;     // 2 all, 1 major league only, 0 none
    int32_t create_player_pictures = 0;  // 1 upon creation, 0 on demand
    int32_t update_player_pictures = 1;  // 2 each Jan. 1st, 1 always if needed
    int32_t coach_pictures_for = 1;      // 1 all, 0 none
    int32_t face_color_mode = 0;         // 0 normal, 1 black & white, 2 sepia
    int32_t face_background_mode = 1;    // 1 none, 2 all pictures
    int16_t beard_frequency = 70;        // percent of faces with a beard
    uint8_t beards_enabled = 1;          // derived at load, never stored

    // Historical leagues and league totals.
    int16_t stat_threshold_1 = 250;
    int16_t stat_threshold_2 = 50;
    int16_t stat_threshold_3 = 25;
    int16_t stat_threshold_4 = 10;
    uint8_t historical_import_option = 1;

    // Database backup.
    uint32_t last_backup_stamp = 0;
    CALENDAR_DATE last_backup_real_date;
    CALENDAR_DATE last_backup_game_date;

    // Commissioner's automator.
    uint8_t automate_backup = 1;
    uint8_t automate_retrieve_from_server = 1;
    uint8_t automate_retrieve_from_pc = 1;
    uint8_t automate_break_on_missing_files = 1;
    int32_t team_export_handling = 0;  // 0 keep, 1 delete, 2 rename after import
    uint8_t automate_dfa_release = 1;
    int32_t automate_dfa_days = 3;
    uint8_t automate_auto_play = 1;
    int32_t automate_auto_play_days = 3;
    uint8_t automate_league_file = 1;
    uint8_t automate_html_reports = 1;
    uint8_t automate_status_report = 1;
    uint8_t automate_result_emails = 1;

    // Real-time simulation broadcast.
    uint8_t broadcast_enabled = 0;
    uint32_t broadcast_interval = 60;  // seconds
    uint8_t broadcast_box_scores = 1;
    uint8_t broadcast_game_logs = 0;
    KELM_STRING broadcast_target_path;

    // Online league. league_file_name is set to the game name by the WORLD.
    uint8_t online_league_mode = 0;
    uint8_t online_registered = 0;
    int32_t online_world_id = 0;
    KELM_STRING online_access_text_1;  // held plain, stored scrambled
    KELM_STRING online_access_text_2;
    KELM_STRING league_file_name;
    KELM_STRING league_file_url{default_league_file_url};
    KELM_STRING online_league_name;
    KELM_STRING online_website_url;
    KELM_STRING online_logo_url;
    int16_t online_league_format = 0;  // 0 modern, 1 historical, 2 fictional
    int16_t online_player_kind = 0;    // 0 fictional, 1 historical, 2 modern, 3 mixed
    KELM_STRING online_export_deadlines;
    KELM_STRING online_description;
    int16_t online_sims_per_week = 0;
    int16_t online_game_days_per_sim = 0;
    uint8_t online_open_for_requests = 0;
    int32_t report_upload_method = 0;  // REPORT_UPLOAD_
    uint8_t prefer_html = 0;
    int32_t force_ftp_mode = 0;        // stored as one byte

    static constexpr const char* default_league_file_url = "http://www.example.com/your-league/files/";

    // The main run of options, from complete_scouting to beard_frequency.
    // data_version is the world record's own; fields its file does not have
    // keep their current values, and the load corrections of stored values
    // are made here (face background, talent randomness, replays of old
    // files). False at the first failed transfer.
    bool get_options(DATA_DEVICE* device, int32_t data_version);
    bool put_options(DATA_DEVICE* device);

    // The groups stored between the world's later records, in file order.
    bool get_result_emails_option(DATA_DEVICE* device, int32_t data_version);
    bool put_result_emails_option(DATA_DEVICE* device);
    // overall_rating_ai_based, prefer_html with force_ftp_mode, game_just_created.
    bool get_display_and_transfer_options(DATA_DEVICE* device, int32_t data_version);
    bool put_display_and_transfer_options(DATA_DEVICE* device);
    // hide_injury_rating, then the online league listing and
    // show_potential_below_actual, up to online_open_for_requests.
    bool get_listing_options(DATA_DEVICE* device, int32_t data_version);
    bool put_listing_options(DATA_DEVICE* device);
    bool get_report_upload_method(DATA_DEVICE* device, int32_t data_version);
    bool put_report_upload_method(DATA_DEVICE* device);
    bool get_injury_diagnosis_option(DATA_DEVICE* device, int32_t data_version);
    bool put_injury_diagnosis_option(DATA_DEVICE* device);
    // suspension_frequency up to keep_retired_reports.
    bool get_season_options(DATA_DEVICE* device, int32_t data_version);
    bool put_season_options(DATA_DEVICE* device);
    bool get_draft_eligible_option(DATA_DEVICE* device, int32_t data_version);
    bool put_draft_eligible_option(DATA_DEVICE* device);

    // After the face style weights are read: with no stored styles, beards
    // follow beard_frequency; otherwise any positive stored weight enables them.
    void derive_beards_enabled(int32_t stored_style_count, bool any_positive_weight);

    // A sum of 100 is kept; all zero gives 50/15/5/30 (current, previous,
    // two years ago, ratings); otherwise each weight becomes its share of
    // 100, rounded half away from zero.
    void normalize_evaluation_weights();
};

// The rating options the computer's own judgement of players uses (its
// evaluation, against the position, not for every player) while the scope
// lives, and with without_complete_scouting the scouts' complete view off
// too. The options come back on every way out; a null block changes nothing.
class COMPUTER_RATING_OPTIONS {
public:
    COMPUTER_RATING_OPTIONS(WORLD_SETTINGS* settings, bool without_complete_scouting);
    ~COMPUTER_RATING_OPTIONS();
    COMPUTER_RATING_OPTIONS(const COMPUTER_RATING_OPTIONS&) = delete;
    COMPUTER_RATING_OPTIONS& operator=(const COMPUTER_RATING_OPTIONS&) = delete;

private:
    WORLD_SETTINGS* settings = nullptr;
    uint8_t all_players = 0;
    uint8_t ai_based = 0;
    uint8_t complete_scouting = 0;
};

// What becomes of an imported team file (0 keep, 1 delete, 2 rename), as
// the user's profile has it; false and nothing changed for another value.
bool set_team_export_handling(WORLD_SETTINGS& settings, int32_t handling);
