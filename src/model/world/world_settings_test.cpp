/*
 * Checks the settings block in three ways: the defaults of a new block, the bytes each stored
 * group takes in every version of world.dat, and the corrections and derived values. The layout
 * tests run off one table, segments(), whose rows name a field, its stored form and the versions
 * that have it. From a row and its seed, set_sample fills a block and encode_sample builds the
 * matching bytes by hand, so the block's own get and put are measured against a second
 * description. Seeds run on through the groups in table order, so a test that walks several groups
 * has to move the seed past each of them, also past rows its version lacks.
 */
#include "model/world/world_settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <variant>
#include <vector>

#include "platform/data_device.h"

namespace {

using WS = WORLD_SETTINGS;
using MEMBER = std::variant<std::monostate, uint8_t WS::*, int16_t WS::*, int32_t WS::*, uint32_t WS::*, double WS::*,
                            KELM_STRING WS::*, CALENDAR_DATE WS::*>;

// ---------------------------------------------------------------------------
// Defaults of a new game.

struct DEFAULT_ROW {
    const char* name;
    // A pointer to a member rather than a value, so the same row can be applied to whichever block
    // a test has made. The variant remembers the member's type, and with it the width.
    MEMBER member;
    // Double holds every 8, 16 and 32 bit integer exactly, so one column serves all numeric
    // members without rounding.
    double expected;
};

// Reads a numeric member of whatever type as a double. The alternatives are tried in turn, and
// get_if gives null for each one the variant does not hold. A text, a date or an empty member is a
// mistake in the calling table and is reported as a test failure.
double numeric_value(const WS& settings, const MEMBER& member)
{
    // get_if returns a pointer to the stored member pointer, hence the two steps: *p is the member
    // pointer, settings.*(*p) the field.
    if (auto p = std::get_if<uint8_t WS::*>(&member))
        return settings.*(*p);
    if (auto p = std::get_if<int16_t WS::*>(&member))
        return settings.*(*p);
    if (auto p = std::get_if<int32_t WS::*>(&member))
        return settings.*(*p);
    if (auto p = std::get_if<uint32_t WS::*>(&member))
        return settings.*(*p);
    if (auto p = std::get_if<double WS::*>(&member))
        return settings.*(*p);
    // This failure does not end the function, so a value still has to be returned; the test is
    // already marked as failed by then.
    ADD_FAILURE() << "not a number";
    return -1;
}

// The codes are written as plain numbers, 4 for SCALE_1_TO_20 and SCOPE_ALL_MAJOR_LEAGUES, 3 for
// SCOPE_HUMAN_TEAMS. A renumbered enumerator therefore fails here as well as a changed default,
// which matters because the numbers are what world.dat stores. A field is checked only if it has a
// row; texts and dates are not numbers and are looked at in the test itself.
const DEFAULT_ROW default_rows[] = {
    {"starting_year", &WS::starting_year, 2013},
    {"active_manager_id", &WS::active_manager_id, 0},
    {"game_just_created", &WS::game_just_created, 0},
    {"acting_as_warning_shown", &WS::acting_as_warning_shown, 0},
    {"setup_flag", &WS::setup_flag, 0},
    {"reserved_player_option", &WS::reserved_player_option, 0},
    {"complete_scouting", &WS::complete_scouting, 1},
    {"scouting_report_updates", &WS::scouting_report_updates, 1},
    {"scouting_report_history", &WS::scouting_report_history, 0},
    {"keep_retired_reports", &WS::keep_retired_reports, 0},
    {"scouting_accuracy", &WS::scouting_accuracy, 0},
    {"complete_coaching", &WS::complete_coaching, 1},
    {"batter_development_speed", &WS::batter_development_speed, 1.0},
    {"batter_aging_speed", &WS::batter_aging_speed, 1.0},
    {"pitcher_development_speed", &WS::pitcher_development_speed, 1.0},
    {"pitcher_aging_speed", &WS::pitcher_aging_speed, 1.0},
    {"talent_change_randomness", &WS::talent_change_randomness, 100},
    {"development_disabled", &WS::development_disabled, 0},
    {"draft_eligible_development_disabled", &WS::draft_eligible_development_disabled, 0},
    {"personality_ratings", &WS::personality_ratings, 1},
    {"morale_system", &WS::morale_system, 1},
    {"keep_career_splits", &WS::keep_career_splits, 1},
    {"keep_career_fielding", &WS::keep_career_fielding, 1},
    {"keep_career_postseason", &WS::keep_career_postseason, 1},
    {"delete_never_majors_retirees", &WS::delete_never_majors_retirees, 0},
    {"financial_coefficient", &WS::financial_coefficient, 1.0},
    {"traditional_lineups", &WS::traditional_lineups, 1},
    {"ratings_weight", &WS::ratings_weight, 30},
    {"current_year_stats_weight", &WS::current_year_stats_weight, 50},
    {"previous_year_stats_weight", &WS::previous_year_stats_weight, 15},
    {"two_years_ago_stats_weight", &WS::two_years_ago_stats_weight, 5},
    {"ai_trading_frequency", &WS::ai_trading_frequency, 0},
    {"trading_difficulty", &WS::trading_difficulty, 0},
    {"trading_preference", &WS::trading_preference, 0},
    {"injuries_enabled", &WS::injuries_enabled, 1},
    {"injury_frequency", &WS::injury_frequency, 0},
    {"delayed_injury_diagnosis", &WS::delayed_injury_diagnosis, 1},
    {"hide_injury_rating", &WS::hide_injury_rating, 0},
    {"position_player_fatigue", &WS::position_player_fatigue, 2},
    {"suspensions_enabled", &WS::suspensions_enabled, 1},
    {"suspension_frequency", &WS::suspension_frequency, 0},
    {"drug_suspensions_enabled", &WS::drug_suspensions_enabled, 1},
    {"actual_ratings_scale", &WS::actual_ratings_scale, 4},
    {"potential_ratings_scale", &WS::potential_ratings_scale, 4},
    {"other_ratings_scale", &WS::other_ratings_scale, 4},
    {"staff_ratings_scale", &WS::staff_ratings_scale, 4},
    {"cap_ratings_at_max", &WS::cap_ratings_at_max, 1},
    {"show_potential_below_actual", &WS::show_potential_below_actual, 0},
    {"overall_rating_display", &WS::overall_rating_display, 0},
    {"overall_rating_ai_based", &WS::overall_rating_ai_based, 0},
    {"overall_rating_all_players", &WS::overall_rating_all_players, 0},
    {"top_prospect_list_mode", &WS::top_prospect_list_mode, 0},
    {"preseason_predictions_on_demand", &WS::preseason_predictions_on_demand, 0},
    {"auto_save_frequency", &WS::auto_save_frequency, 1},
    {"box_scores_from", &WS::box_scores_from, 4},
    {"game_logs_from", &WS::game_logs_from, 4},
    {"replays_from", &WS::replays_from, 3},
    {"keep_news_logs", &WS::keep_news_logs, 0},
    {"keep_injury_logs", &WS::keep_injury_logs, 0},
    {"keep_transaction_logs", &WS::keep_transaction_logs, 0},
    {"monthly_dump_csv", &WS::monthly_dump_csv, 0},
    {"monthly_dump_access", &WS::monthly_dump_access, 0},
    {"monthly_dump_mysql", &WS::monthly_dump_mysql, 0},
    {"yearly_dump_csv", &WS::yearly_dump_csv, 0},
    {"yearly_dump_access", &WS::yearly_dump_access, 0},
    {"yearly_dump_mysql", &WS::yearly_dump_mysql, 0},
    {"archive_html_annually", &WS::archive_html_annually, 0},
    {"player_pictures_for", &WS::player_pictures_for, 2},
    {"create_player_pictures", &WS::create_player_pictures, 0},
    {"update_player_pictures", &WS::update_player_pictures, 1},
    {"coach_pictures_for", &WS::coach_pictures_for, 1},
    {"face_color_mode", &WS::face_color_mode, 0},
    {"face_background_mode", &WS::face_background_mode, 1},
    {"beard_frequency", &WS::beard_frequency, 70},
    {"beards_enabled", &WS::beards_enabled, 1},
    {"stat_threshold_1", &WS::stat_threshold_1, 250},
    {"stat_threshold_2", &WS::stat_threshold_2, 50},
    {"stat_threshold_3", &WS::stat_threshold_3, 25},
    {"stat_threshold_4", &WS::stat_threshold_4, 10},
    {"historical_import_option", &WS::historical_import_option, 1},
    {"last_backup_stamp", &WS::last_backup_stamp, 0},
    {"automate_backup", &WS::automate_backup, 1},
    {"automate_retrieve_from_server", &WS::automate_retrieve_from_server, 1},
    {"automate_retrieve_from_pc", &WS::automate_retrieve_from_pc, 1},
    {"automate_break_on_missing_files", &WS::automate_break_on_missing_files, 1},
    {"team_export_handling", &WS::team_export_handling, 0},
    {"automate_dfa_release", &WS::automate_dfa_release, 1},
    {"automate_dfa_days", &WS::automate_dfa_days, 3},
    {"automate_auto_play", &WS::automate_auto_play, 1},
    {"automate_auto_play_days", &WS::automate_auto_play_days, 3},
    {"automate_league_file", &WS::automate_league_file, 1},
    {"automate_html_reports", &WS::automate_html_reports, 1},
    {"automate_status_report", &WS::automate_status_report, 1},
    {"automate_result_emails", &WS::automate_result_emails, 1},
    {"broadcast_enabled", &WS::broadcast_enabled, 0},
    {"broadcast_interval", &WS::broadcast_interval, 60},
    {"broadcast_box_scores", &WS::broadcast_box_scores, 1},
    {"broadcast_game_logs", &WS::broadcast_game_logs, 0},
    {"online_league_mode", &WS::online_league_mode, 0},
    {"online_registered", &WS::online_registered, 0},
    {"online_world_id", &WS::online_world_id, 0},
    {"online_league_format", &WS::online_league_format, 0},
    {"online_player_kind", &WS::online_player_kind, 0},
    {"online_sims_per_week", &WS::online_sims_per_week, 0},
    {"online_game_days_per_sim", &WS::online_game_days_per_sim, 0},
    {"online_open_for_requests", &WS::online_open_for_requests, 0},
    {"report_upload_method", &WS::report_upload_method, 0},
    {"prefer_html", &WS::prefer_html, 0},
    {"force_ftp_mode", &WS::force_ftp_mode, 0},
};

TEST(WorldSettings, NewBlockHasTheDefaultsOfANewGame)
{
    WS settings;
    // Exact comparison is right even for the doubles, as 1.0 has an exact binary form. The row's
    // name is the only hint at the field when a line fails.
    for (const DEFAULT_ROW& row : default_rows)
        EXPECT_EQ(numeric_value(settings, row.member), row.expected) << row.name;

    // league_file_url is left out on purpose of this list, being the one text that starts with a
    // value; it is checked after the loop.
    KELM_STRING WS::* const empty_texts[] = {
        &WS::broadcast_target_path, &WS::online_access_text_1,    &WS::online_access_text_2,
        &WS::league_file_name,      &WS::online_league_name,      &WS::online_website_url,
        &WS::online_logo_url,       &WS::online_export_deadlines, &WS::online_description,
    };
    for (KELM_STRING WS::* text : empty_texts)
        EXPECT_TRUE((settings.*text).is_empty());
    // Only the tail of the default address is looked for, so the host part can change without
    // touching this test. A result of -1 means the text was not found.
    EXPECT_NE(settings.league_file_url.find("/your-league/files/"), -1);
    EXPECT_FALSE(settings.last_backup_real_date.is_set());
    EXPECT_EQ(settings.last_backup_game_date.year, 0);
}

// ---------------------------------------------------------------------------
// Stored layout: every field of every stored group with its width and the
// versions of world.dat that carry it, in file order.

enum KIND { BYTE, INT16, INT32, UINT32, DOUBLE, TEXT, SCRAMBLED, SHORT_DATE, BYTE_FROM_INT32, SKIP_BYTES, SKIP_TEXT };

// One stored field, or one stretch of bytes the reader has to pass over. Rows are filled by
// position, so a row that needs a late member must spell out the ones before it:
// face_background_mode gives 61, 1000, 0, 2 only to reach sample. The member's type has to agree
// with kind, and the SKIP_ kinds leave the member empty.
struct ROW {
    const char* name;
    KIND kind;
    MEMBER member;
    // Both limits belong to the range. Left at 0 and 1000 they cover all the versions the tests
    // use.
    int32_t from = 0;      // first version that has the field
    int32_t to = 1000;     // last version that has it
    int skip_count = 0;    // SKIP_BYTES: how many
    // Needed where the load would correct a generated value. face_background_mode sits at seed 74
    // and would be stored as 84, which the load turns into 2; storing 2 from the start lets it
    // come back unchanged.
    int sample = -1;       // a byte value to store instead of the generated one
};

// A group of fields that is read and written by one pair of methods. The get takes the file's
// version and the put does not, because writing knows the current layout only.
struct SEGMENT {
    const char* name;
    bool (WS::*get)(DATA_DEVICE*, int32_t);
    bool (WS::*put)(DATA_DEVICE*);
    std::vector<ROW> rows;
};

// The reference for the layout, built once on the first call. Row order is byte order within a
// group, so a new field goes exactly where the put writes it, with the version that brought it as
// from. Rows of dropped fields have to stay, since older files still contain their bytes: without
// the 8 bytes of the old numbers, every later field of a version 17 file would be expected in the
// wrong place. Inserting a row shifts the seeds after it, which does no harm as nothing stores
// them.
const std::vector<SEGMENT>& segments()
{
    static const std::vector<SEGMENT> table = {
        {"options", &WS::get_options, &WS::put_options,
         {
             {"complete_scouting", BYTE, &WS::complete_scouting},
             {"complete_coaching", BYTE, &WS::complete_coaching},
             {"batter_development_speed", DOUBLE, &WS::batter_development_speed},
             {"batter_aging_speed", DOUBLE, &WS::batter_aging_speed},
             {"pitcher_development_speed", DOUBLE, &WS::pitcher_development_speed},
             {"pitcher_aging_speed", DOUBLE, &WS::pitcher_aging_speed},
             {"financial_coefficient", DOUBLE, &WS::financial_coefficient},
             {"old byte", SKIP_BYTES, {}, 0, 25, 1},
             {"injuries_enabled", BYTE, &WS::injuries_enabled},
             {"injury_frequency", INT32, &WS::injury_frequency},
             {"trading_preference", INT32, &WS::trading_preference},
             {"trading_difficulty", INT32, &WS::trading_difficulty},
             {"ai_trading_frequency", INT32, &WS::ai_trading_frequency},
             {"old text 1", SKIP_TEXT, {}, 0, 17},
             {"old text 2", SKIP_TEXT, {}, 0, 17},
             {"old text 3", SKIP_TEXT, {}, 0, 17},
             {"old numbers", SKIP_BYTES, {}, 0, 17, 8},
             {"development_disabled", BYTE, &WS::development_disabled},
             {"old text 4", SKIP_TEXT, {}, 0, 17},
             {"online_league_mode", BYTE, &WS::online_league_mode},
             {"online_registered", BYTE, &WS::online_registered, 36},
             {"online_access_text_1", SCRAMBLED, &WS::online_access_text_1, 36},
             {"online_access_text_2", SCRAMBLED, &WS::online_access_text_2, 38},
             {"online_world_id", INT32, &WS::online_world_id, 39},
             {"old number", SKIP_BYTES, {}, 40, 42, 4},
             {"league_file_name", TEXT, &WS::league_file_name, 41},
             {"league_file_url", TEXT, &WS::league_file_url, 41},
             {"position_player_fatigue", INT32, &WS::position_player_fatigue},
             {"actual_ratings_scale", BYTE, &WS::actual_ratings_scale},
             {"potential_ratings_scale", BYTE, &WS::potential_ratings_scale},
             {"staff_ratings_scale", BYTE, &WS::staff_ratings_scale},
             {"box_scores_from", BYTE, &WS::box_scores_from},
             {"game_logs_from", BYTE, &WS::game_logs_from},
             {"auto_save_frequency", BYTE, &WS::auto_save_frequency},
             {"setup_flag", BYTE, &WS::setup_flag},
             {"old text 5", SKIP_TEXT, {}, 0, 17},
             {"personality_ratings", BYTE, &WS::personality_ratings},
             {"delete_never_majors_retirees", BYTE, &WS::delete_never_majors_retirees},
             {"active_manager_id", INT32, &WS::active_manager_id},
             {"traditional_lineups", BYTE, &WS::traditional_lineups},
             {"overall_rating_display", BYTE, &WS::overall_rating_display},
             {"current_year_stats_weight", BYTE, &WS::current_year_stats_weight},
             {"previous_year_stats_weight", BYTE, &WS::previous_year_stats_weight},
             {"two_years_ago_stats_weight", BYTE, &WS::two_years_ago_stats_weight},
             {"ratings_weight", BYTE, &WS::ratings_weight},
             {"stat_threshold_2", INT16, &WS::stat_threshold_2},
             {"stat_threshold_1", INT16, &WS::stat_threshold_1},
             {"stat_threshold_4", INT16, &WS::stat_threshold_4},
             {"stat_threshold_3", INT16, &WS::stat_threshold_3},
             {"historical_import_option", BYTE, &WS::historical_import_option},
             {"morale_system", BYTE, &WS::morale_system},
             {"keep_career_splits", BYTE, &WS::keep_career_splits},
             {"keep_career_fielding", BYTE, &WS::keep_career_fielding},
             {"keep_career_postseason", BYTE, &WS::keep_career_postseason},
             {"player_pictures_for", BYTE_FROM_INT32, &WS::player_pictures_for},
             {"create_player_pictures", BYTE_FROM_INT32, &WS::create_player_pictures},
             {"update_player_pictures", BYTE_FROM_INT32, &WS::update_player_pictures},
             {"coach_pictures_for", BYTE_FROM_INT32, &WS::coach_pictures_for},
             {"monthly_dump_csv", BYTE, &WS::monthly_dump_csv},
             {"monthly_dump_access", BYTE, &WS::monthly_dump_access},
             {"monthly_dump_mysql", BYTE, &WS::monthly_dump_mysql},
             {"yearly_dump_csv", BYTE, &WS::yearly_dump_csv},
             {"yearly_dump_access", BYTE, &WS::yearly_dump_access},
             {"yearly_dump_mysql", BYTE, &WS::yearly_dump_mysql},
             {"archive_html_annually", BYTE, &WS::archive_html_annually},
             {"old flags", SKIP_BYTES, {}, 0, 4, 9},
             {"other_ratings_scale", BYTE, &WS::other_ratings_scale},
             {"acting_as_warning_shown", BYTE, &WS::acting_as_warning_shown},
             {"old text 6", SKIP_TEXT, {}, 0, 17},
             {"keep_news_logs", BYTE, &WS::keep_news_logs},
             {"keep_injury_logs", BYTE, &WS::keep_injury_logs},
             {"keep_transaction_logs", BYTE, &WS::keep_transaction_logs},
             {"cap_ratings_at_max", BYTE, &WS::cap_ratings_at_max},
             {"face_color_mode", BYTE_FROM_INT32, &WS::face_color_mode},
             {"face_background_mode", BYTE_FROM_INT32, &WS::face_background_mode, 61, 1000, 0, 2},
             {"last_backup_stamp", UINT32, &WS::last_backup_stamp, 8},
             {"last_backup_real_date", SHORT_DATE, &WS::last_backup_real_date, 24},
             {"last_backup_game_date", SHORT_DATE, &WS::last_backup_game_date, 24},
             {"overall_rating_all_players", BYTE, &WS::overall_rating_all_players},
             {"reserved_player_option", BYTE, &WS::reserved_player_option},
             {"talent_change_randomness", BYTE, &WS::talent_change_randomness},
             {"top_prospect_list_mode", BYTE, &WS::top_prospect_list_mode},
             {"automate_backup", BYTE, &WS::automate_backup, 6},
             {"automate_dfa_release", BYTE, &WS::automate_dfa_release, 6},
             {"automate_retrieve_from_server", BYTE, &WS::automate_retrieve_from_server, 6},
             {"automate_retrieve_from_pc", BYTE, &WS::automate_retrieve_from_pc, 6},
             {"automate_auto_play", BYTE, &WS::automate_auto_play, 6},
             {"automate_league_file", BYTE, &WS::automate_league_file, 6},
             {"automate_html_reports", BYTE, &WS::automate_html_reports, 6},
             {"automate_status_report", BYTE, &WS::automate_status_report, 6},
             {"automate_break_on_missing_files", BYTE, &WS::automate_break_on_missing_files, 6},
             {"automate_dfa_days", INT32, &WS::automate_dfa_days, 6},
             {"automate_auto_play_days", INT32, &WS::automate_auto_play_days, 6},
             {"team_export_handling", INT32, &WS::team_export_handling, 6},
             {"suspensions_enabled", BYTE, &WS::suspensions_enabled, 7},
             {"drug_suspensions_enabled", BYTE, &WS::drug_suspensions_enabled, 7},
             {"replays_from", BYTE, &WS::replays_from, 9},
             {"scouting_accuracy", INT16, &WS::scouting_accuracy, 10},
             {"old block", SKIP_BYTES, {}, 0, 4, 13},
             {"beard_frequency", INT16, &WS::beard_frequency},
         }},
        {"result e-mails", &WS::get_result_emails_option, &WS::put_result_emails_option,
         {{"automate_result_emails", BYTE, &WS::automate_result_emails, 17}}},
        {"display and transfer", &WS::get_display_and_transfer_options, &WS::put_display_and_transfer_options,
         {
             {"overall_rating_ai_based", BYTE, &WS::overall_rating_ai_based, 20},
             {"prefer_html", BYTE, &WS::prefer_html, 26},
             {"force_ftp_mode", BYTE_FROM_INT32, &WS::force_ftp_mode, 26},
             {"game_just_created", BYTE, &WS::game_just_created, 28},
         }},
        {"listing", &WS::get_listing_options, &WS::put_listing_options,
         {
             {"hide_injury_rating", BYTE, &WS::hide_injury_rating, 30},
             {"online_league_name", TEXT, &WS::online_league_name, 36},
             {"online_logo_url", TEXT, &WS::online_logo_url, 31},
             {"online_website_url", TEXT, &WS::online_website_url, 31},
             {"old text", SKIP_TEXT, {}, 31, 36},
             {"show_potential_below_actual", BYTE, &WS::show_potential_below_actual, 45},
             {"online_league_format", INT16, &WS::online_league_format, 42},
             {"online_player_kind", INT16, &WS::online_player_kind, 42},
             {"online_export_deadlines", TEXT, &WS::online_export_deadlines, 42},
             {"online_description", TEXT, &WS::online_description, 42},
             {"online_sims_per_week", INT16, &WS::online_sims_per_week, 42},
             {"online_game_days_per_sim", INT16, &WS::online_game_days_per_sim, 42},
             {"online_open_for_requests", BYTE, &WS::online_open_for_requests, 46},
         }},
        {"report upload", &WS::get_report_upload_method, &WS::put_report_upload_method,
         {{"report_upload_method", INT32, &WS::report_upload_method, 33}}},
        {"injury diagnosis", &WS::get_injury_diagnosis_option, &WS::put_injury_diagnosis_option,
         {{"delayed_injury_diagnosis", BYTE, &WS::delayed_injury_diagnosis, 47}}},
        {"season", &WS::get_season_options, &WS::put_season_options,
         {
             {"suspension_frequency", INT32, &WS::suspension_frequency, 58},
             {"preseason_predictions_on_demand", BYTE, &WS::preseason_predictions_on_demand, 62},
             {"broadcast_enabled", BYTE, &WS::broadcast_enabled, 63},
             {"broadcast_interval", UINT32, &WS::broadcast_interval, 63},
             {"broadcast_box_scores", BYTE, &WS::broadcast_box_scores, 63},
             {"broadcast_game_logs", BYTE, &WS::broadcast_game_logs, 63},
             {"broadcast_target_path", TEXT, &WS::broadcast_target_path, 64},
             {"scouting_report_history", INT32, &WS::scouting_report_history, 67},
             {"scouting_report_updates", INT32, &WS::scouting_report_updates, 67},
             {"keep_retired_reports", BYTE, &WS::keep_retired_reports, 67},
         }},
        {"draft eligible", &WS::get_draft_eligible_option, &WS::put_draft_eligible_option,
         {{"draft_eligible_development_disabled", BYTE, &WS::draft_eligible_development_disabled, 71}}},
    };
    return table;
}

// Distinct values per field, so a swapped or misplaced field shows.
uint8_t sample_byte(const ROW& row, int seed) { return row.sample >= 0 ? uint8_t(row.sample) : uint8_t(10 + seed); }
// The sign changes from seed to seed, so negative values are stored too: seed 45 gives -1045, seed
// 46 gives 1046. Both bytes are in use, and a field written with one byte would not survive.
int16_t sample_int16(int seed) { return int16_t(seed % 2 ? -(1000 + seed) : 1000 + seed); }
// From seed 1 on the size is above 65535, so a field cut to 16 bits shows: seed 9 gives -900007,
// seed 10 gives 1000007.
int32_t sample_int32(int seed) { return seed % 2 ? -(100000 * seed + 7) : 100000 * seed + 7; }
// The top bit is set, so a value that passed through a signed 32 bit member would come back
// negative in the comparison.
uint32_t sample_uint32(int seed) { return 0x80000000u + uint32_t(seed); }
// A quarter is exact in binary, so the stored eight bytes and the later test for equality leave no
// rounding to allow for.
double sample_double(int seed) { return seed + 0.25; }
std::string sample_text(int seed) { return "text " + std::to_string(seed); }
// The day stays within 1 to 28 and the month within 1 to 12, so each sample exists in every year
// and the load's date checks leave it alone. Seed 76 gives 21 May 2066.
CALENDAR_DATE sample_date(int seed)
{
    CALENDAR_DATE date;
    date.set_date(seed % 12 + 1, 1990 + seed, seed % 28 + 1);
    return date;
}

// Puts the sample of a row into its field, the counterpart of encode_sample for the same row and
// seed. If a row's kind does not fit the type of its member, std::get throws and the test fails,
// so a wrong table entry does not go unnoticed.
void set_sample(WS& settings, const ROW& row, int seed)
{
    switch (row.kind) {
    case BYTE: settings.*std::get<uint8_t WS::*>(row.member) = sample_byte(row, seed); break;
    // The member has 32 bits but the file keeps one byte, so the sample must fit a byte; a larger
    // number could not come back from the file.
    case BYTE_FROM_INT32: settings.*std::get<int32_t WS::*>(row.member) = sample_byte(row, seed); break;
    case INT16: settings.*std::get<int16_t WS::*>(row.member) = sample_int16(seed); break;
    case INT32: settings.*std::get<int32_t WS::*>(row.member) = sample_int32(seed); break;
    case UINT32: settings.*std::get<uint32_t WS::*>(row.member) = sample_uint32(seed); break;
    case DOUBLE: settings.*std::get<double WS::*>(row.member) = sample_double(seed); break;
    case TEXT:
    case SCRAMBLED: (settings.*std::get<KELM_STRING WS::*>(row.member)).set(sample_text(seed).c_str()); break;
    case SHORT_DATE: settings.*std::get<CALENDAR_DATE WS::*>(row.member) = sample_date(seed); break;
    // Bytes that are passed over have no field in the block, so there is nothing to set.
    case SKIP_BYTES:
    case SKIP_TEXT: break;
    }
}

// Compares one field of two blocks by the type of its member, not by the row's kind. Texts and
// dates need their own comparison, the rest goes through numeric_value.
bool same_value(const WS& a, const WS& b, const ROW& row)
{
    if (auto p = std::get_if<KELM_STRING WS::*>(&row.member))
        return (a.*(*p)).equals_string(b.*(*p));
    if (auto p = std::get_if<CALENDAR_DATE WS::*>(&row.member))
        return (a.*(*p)).year == (b.*(*p)).year && (a.*(*p)).month == (b.*(*p)).month &&
               (a.*(*p)).day == (b.*(*p)).day;
    // Rows of skipped bytes name no field and count as equal. They have to be caught here, as
    // numeric_value would report them as a failure.
    if (std::holds_alternative<std::monostate>(row.member))
        return true;
    return numeric_value(a, row.member) == numeric_value(b, row.member);
}

// Little-endian bytes written by hand, apart from the device primitives.
void put_le(std::vector<uint8_t>& out, uint64_t value, int width)
{
    for (int i = 0; i < width; i++)
        out.push_back(uint8_t(value >> (8 * i)));
}

// A stored text is its length in four bytes and then the characters, with no terminating zero:
// "text 5" takes 10 bytes.
void put_text(std::vector<uint8_t>& out, const char* text)
{
    put_le(out, std::strlen(text), 4);
    out.insert(out.end(), text, text + std::strlen(text));
}

// Writes the bytes a row must have in the file. The value comes from the same sample function that
// set_sample uses, but the bytes do not come from the device class, so a mistake there cannot
// cancel itself out between writing and reading.
void encode_sample(std::vector<uint8_t>& out, const ROW& row, int seed)
{
    switch (row.kind) {
    case BYTE:
    case BYTE_FROM_INT32: out.push_back(sample_byte(row, seed)); break;
    // Negative numbers go out in two's complement: -1045 becomes 64491, or 0xFBEB, and is stored
    // as EB FB.
    case INT16: put_le(out, uint16_t(sample_int16(seed)), 2); break;
    case INT32: put_le(out, uint32_t(sample_int32(seed)), 4); break;
    case UINT32: put_le(out, sample_uint32(seed), 4); break;
    case DOUBLE: {
        double value = sample_double(seed);
        uint64_t bits;
        // Copies the bit pattern of the double. A plain conversion to an integer would store 2 for
        // 2.25.
        std::memcpy(&bits, &value, 8);
        put_le(out, bits, 8);
        break;
    }
    case TEXT: put_text(out, sample_text(seed).c_str()); break;
    case SCRAMBLED: {
        // The scrambling itself is the string class's own work; only the length in front and the
        // place in the group are made by hand here.
        KELM_STRING scrambled(sample_text(seed).c_str());
        scrambled.scramble_to_base64();
        put_text(out, scrambled.c_str());
        break;
    }
    case SHORT_DATE: {
        CALENDAR_DATE date = sample_date(seed);
        // Four bytes in all: the year in two, then month and day in one each.
        // BackupDatesAreCheckedPartByPart relies on this size to find the start of a date.
        put_le(out, uint16_t(date.year), 2);
        out.push_back(date.month);
        out.push_back(date.day);
        break;
    }
    // What these bytes hold is of no interest to the reader, but their number is: one too many or
    // too few shifts everything behind them.
    case SKIP_BYTES: out.insert(out.end(), size_t(row.skip_count), uint8_t(0xA5)); break;
    // A dropped text still has its length in front, so the reader has to take the length to know
    // how far to skip; here that makes 4 + 9 bytes.
    case SKIP_TEXT: put_text(out, "forgotten"); break;
    }
}

// Both ends count: the old number with 40 to 42 is there in versions 40, 41 and 42 and gone in 43.
// In the listing group version 36 has both online_league_name, which starts there, and the old
// text, which ends there.
bool present(const ROW& row, int32_t version) { return version >= row.from && version <= row.to; }

// The seed of a row is its place among all rows, so no two fields share a value.
template <typename F>
void for_each_row(const SEGMENT& segment, int& seed, F f)
{
    // The seed moves on for every row, also for one the callback ignores, so a field has the same
    // sample in all versions. It is the caller's own variable and ends at the first seed of the
    // next group: the options fill 0 to 99, so the result e-mails start at 100. The last row has
    // seed 130 and byte 140; past seed 245 the byte samples would wrap around.
    for (const ROW& row : segment.rows)
        f(row, seed++);
}

// Builds the file image of one group as the given version stored it. The seed is taken by value,
// so a caller that goes on to the next group has to advance its own. If asked for, boundaries
// receives the end offset of each row that was written; absent rows add no entry, so its index
// counts present rows and not table rows.
std::vector<uint8_t> encode_segment(const SEGMENT& segment, int first_seed, int32_t version,
                                    std::vector<size_t>* boundaries = nullptr)
{
    std::vector<uint8_t> out;
    int seed = first_seed;
    for_each_row(segment, seed, [&](const ROW& row, int s) {
        if (!present(row, version))
            return;
        encode_sample(out, row, s);
        if (boundaries)
            boundaries->push_back(out.size());
    });
    return out;
}

// Compares written bytes with the hand-made encoding of the samples. The
// scrambled form differs from one write to the next, so those texts are
// compared by what they unscramble to.
void expect_current_layout(const SEGMENT& segment, int first_seed, const std::vector<uint8_t>& actual)
{
    size_t at = 0;
    int seed = first_seed;
    for_each_row(segment, seed, [&](const ROW& row, int s) {
        // 71 is the layout the put methods write, the first one with the draft eligible option.
        // When the layout grows, this number and the 71 in the tests have to go up together.
        if (!present(row, 71))
            return;
        std::vector<uint8_t> expected;
        encode_sample(expected, row, s);
        if (row.kind == SCRAMBLED) {
            // A failed ASSERT leaves only this callback, not the walk. The rows after it are still
            // compared, from an offset that did not move, so the first field reported is the one
            // to look at.
            ASSERT_LE(at + 4, actual.size()) << row.name;
            // Puts the little-endian length together. The top byte is widened first, because a
            // byte of 128 or more shifted by 24 does not fit a signed int.
            uint32_t n = actual[at] | actual[at + 1] << 8 | actual[at + 2] << 16 | uint32_t(actual[at + 3]) << 24;
            ASSERT_LE(at + 4 + n, actual.size()) << row.name;
            // The stored characters have no terminator; the std::string in between supplies it for
            // the constructor.
            KELM_STRING text(std::string(actual.begin() + long(at) + 4, actual.begin() + long(at + 4 + n)).c_str());
            text.unscramble_from_base64();
            EXPECT_STREQ(text.c_str(), sample_text(s).c_str()) << row.name;
            // Moves on by the length found in the file, not by that of the expected text, which
            // was scrambled separately.
            at += 4 + n;
            return;
        }
        ASSERT_LE(at + expected.size(), actual.size()) << row.name;
        EXPECT_TRUE(std::equal(expected.begin(), expected.end(), actual.begin() + long(at))) << row.name;
        at += expected.size();
    });
    // Fields that are missing fail inside the walk; this catches the opposite, a put that writes
    // more than the table knows.
    EXPECT_EQ(at, actual.size()) << "bytes beyond the last field";
}

// Takes each group through write, read and write again at version 71. The first write is compared
// with the hand-made bytes, so an error that put and get have in common, such as two swapped
// fields, is still found.
TEST(WorldSettings, CurrentLayoutWritesEveryFieldWithItsWidthInFileOrderAndReadsItBack)
{
    int seed = 0;
    for (const SEGMENT& segment : segments()) {
        SCOPED_TRACE(segment.name);
        // The walk that fills the block moves the seed on, while the comparisons have to start
        // again at the group's first one.
        const int first_seed = seed;
        WS written;
        for_each_row(segment, seed, [&](const ROW& row, int s) { set_sample(written, row, s); });

        MEMORY_DEVICE device;
        ASSERT_TRUE((written.*segment.put)(&device));
        expect_current_layout(segment, first_seed, std::vector<uint8_t>(device.data(), device.data() + device.size()));

        device.seek(0, false);
        // A fresh block, so a field the get passes over still has its default. No sample equals
        // the default of its field (talent_change_randomness, for one, is 100 by default and 90 as
        // a sample), so such a gap shows.
        WS read;
        ASSERT_TRUE((read.*segment.get)(&device, 71));
        EXPECT_EQ(device.remaining(), 0);
        for (const ROW& row : segment.rows)
            EXPECT_TRUE(same_value(read, written, row)) << row.name;

        // What was read writes the same layout again.
        MEMORY_DEVICE again;
        ASSERT_TRUE((read.*segment.put)(&again));
        expect_current_layout(segment, first_seed, std::vector<uint8_t>(again.data(), again.data() + again.size()));
    }
}

TEST(WorldSettings, OlderFilesAreReadByTheirVersionGatesAndAbsentFieldsKeepTheirValues)
{
    // For every limit in the table the versions on both sides are listed: 16 and 17 for fields
    // that start at 17, 17 and 18 for those that end at 17. A new limit needs its own pair here.
    // 72 shows that a version above the current one is read like 71.
    const int32_t versions[] = {1,  4,  5,  6,  7,  8,  9,  10, 16, 17, 18, 19, 20, 23, 24, 25, 26, 27, 28,
                                29, 30, 31, 32, 33, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 57,
                                58, 60, 61, 62, 63, 64, 66, 67, 70, 71, 72};
    for (int32_t version : versions) {
        int seed = 0;
        for (const SEGMENT& segment : segments()) {
            SCOPED_TRACE(std::string(segment.name) + " version " + std::to_string(version));
            const int first_seed = seed;
            WS expected;
            for_each_row(segment, seed, [&](const ROW& row, int s) {
                // Absent rows keep the default in the expected block, just as they should in the
                // one that is read.
                if (present(row, version))
                    set_sample(expected, row, s);
            });
            // replays_from belongs to the main group, and files before version 9 do not have it;
            // there the load sets it to 3. face_background_mode needs no such exception before
            // version 61, because its default of 1 passes the correction unchanged.
            const bool main_group = segment.get == &WS::get_options;
            if (main_group && version < 9)
                expected.replays_from = 3;

            const std::vector<uint8_t> bytes = encode_segment(segment, first_seed, version);
            MEMORY_DEVICE device(bytes.data(), int32_t(bytes.size()));
            WS read;
            // The default is 3 already, so without this 0 a load that left the field alone would
            // pass as well. From version 9 on the stored sample, 106, replaces it.
            if (main_group)
                read.replays_from = 0;  // an older file always gives 3, whatever was set
            ASSERT_TRUE((read.*segment.get)(&device, version));
            // A gate that is off by one version reads too many or too few bytes. Even when the
            // values happen to look right, the count gives it away.
            EXPECT_EQ(device.remaining(), 0) << "the gates consumed a different amount";
            for (const ROW& row : segment.rows)
                EXPECT_TRUE(same_value(read, expected, row)) << row.name;
            // For the main group the loop above has covered this field; for the other groups it
            // shows that reading them does not touch it.
            EXPECT_EQ(read.replays_from, expected.replays_from);
        }
    }
}

// Cuts each group before each of its fields and expects the get to return false every time. A get
// that ignores the result of a single transfer would report success for one of these cuts.
TEST(WorldSettings, TruncatedGroupsFailAtTheFieldThatIsMissing)
{
    int seed = 0;
    for (const SEGMENT& segment : segments()) {
        SCOPED_TRACE(segment.name);
        std::vector<size_t> boundaries;
        const std::vector<uint8_t> bytes = encode_segment(segment, seed, 71, &boundaries);
        // encode_segment works on a copy of the seed, so the step to the next group is made here.
        seed += int(segment.rows.size());
        // The last end offset is the complete group, which must succeed and so is no case for this
        // test. The 0 put in front adds the cut before the first field. A group with one field is
        // left with just that empty file.
        boundaries.pop_back();  // the whole group
        boundaries.insert(boundaries.begin(), 0);
        for (size_t cut : boundaries) {
            MEMORY_DEVICE device(bytes.data(), int32_t(cut));
            WS read;
            EXPECT_FALSE((read.*segment.get)(&device, 71)) << "cut after " << cut << " bytes";
        }
    }
}

TEST(WorldSettings, DamagedTextLengthFailsCleanly)
{
    // online_league_name claims far more bytes than the file holds.
    std::vector<uint8_t> bytes = {1};
    // The leading 1 is the byte of hide_injury_rating, so these four bytes are the length of the
    // text. It is close to the largest positive 32 bit number, so a check for negative lengths
    // alone would let it through.
    put_le(bytes, 0x7FFFFFF0u, 4);
    MEMORY_DEVICE device(bytes.data(), int32_t(bytes.size()));
    WS read;
    EXPECT_FALSE(read.get_listing_options(&device, 71));
    // Besides the false result, the text must be left empty and not partly filled.
    EXPECT_TRUE(read.online_league_name.is_empty());
}

// ---------------------------------------------------------------------------
// Corrections made while reading.

// Reads the main group of the current layout with one byte replaced.
WS read_options_with_byte(const char* field, uint8_t value, int32_t version = 71)
{
    // The options are the first group in the table, which is why index 0 and first seed 0 belong
    // together.
    const SEGMENT& options = segments()[0];
    std::vector<size_t> boundaries;
    std::vector<uint8_t> bytes = encode_segment(options, 0, version, &boundaries);
    size_t index = 0;
    for (const ROW& row : options.rows) {
        // boundaries has entries for present rows only, so the index must not count the absent
        // ones; otherwise another field's byte would be replaced.
        if (!present(row, version))
            continue;
        // The boundary is the offset behind the field, so one less is its last byte, and for a
        // one-byte field the whole of it. Wider fields would have only their highest byte changed.
        // A name that matches no present row leaves the bytes as they are.
        if (std::strcmp(row.name, field) == 0)
            bytes[boundaries[index] - 1] = value;
        index++;
    }
    MEMORY_DEVICE device(bytes.data(), int32_t(bytes.size()));
    WS read;
    // EXPECT and not ASSERT, since ASSERT returns without a value and does not compile in a
    // function that returns a block.
    EXPECT_TRUE(read.get_options(&device, version));
    return read;
}

TEST(WorldSettings, StoredValuesOutsideTheirCodesAreCorrectedOnLoad)
{
    struct CASE {
        uint8_t stored;
        int32_t face_background_mode;
    };
    // Only 1 is kept as it is; each of the other stored values tried here, 0 included, ends up as
    // 2.
    const CASE cases[] = {{0, 2}, {1, 1}, {2, 2}, {3, 2}, {255, 2}};
    for (const CASE& c : cases)
        EXPECT_EQ(read_options_with_byte("face_background_mode", c.stored).face_background_mode,
                  c.face_background_mode)
            << int(c.stored);

    struct RANDOMNESS {
        uint8_t stored, read;
    };
    // 0 lies below the range of 1 to 200 and becomes the average, 100. Both ends of the range are
    // kept.
    const RANDOMNESS randomness[] = {{0, 100}, {1, 1}, {100, 100}, {200, 200}};
    for (const RANDOMNESS& c : randomness)
        EXPECT_EQ(read_options_with_byte("talent_change_randomness", c.stored).talent_change_randomness, c.read);

    // Version 9 is the first that stores this field, so a 0 from the file has to stay and must not
    // become the 3 given to older files. The 5 below, SCOPE_NONE, is the highest of the scope
    // codes and is kept too.
    EXPECT_EQ(read_options_with_byte("replays_from", 0, 9).replays_from, 0);
    EXPECT_EQ(read_options_with_byte("replays_from", 5, 71).replays_from, 5);
}

TEST(WorldSettings, FaceBackgroundIsCorrectedAlsoWhenTheFileIsTooOldToStoreIt)
{
    const SEGMENT& options = segments()[0];
    // Version 60 is the last without the byte, so the correction has only the value the block
    // already holds to work on: 1 stays, and 0, 2 and 7 give 2.
    const std::vector<uint8_t> bytes = encode_segment(options, 0, 60);
    for (int32_t held : {0, 1, 2, 7}) {
        MEMORY_DEVICE device(bytes.data(), int32_t(bytes.size()));
        WS read;
        read.face_background_mode = held;
        ASSERT_TRUE(read.get_options(&device, 60));
        EXPECT_EQ(read.face_background_mode, held == 1 ? 1 : 2) << held;
    }
}

// Each part of a stored date is judged by itself: a bad one is set to 0 and the others stay. 29
// February 2023 keeps its year and month and loses its day, while a month of 13 is cleared and
// leaves the day 5 alone.
TEST(WorldSettings, BackupDatesAreCheckedPartByPart)
{
    struct CASE {
        uint16_t year;
        uint8_t month, day;
        // Signed, unlike the stored form: the bytes FF FF are 65535 when written and -1 when read
        // as a year, and the load turns that into 0.
        int16_t read_year;
        uint8_t read_month, read_day;
    };
    const CASE cases[] = {
        {2024, 2, 29, 2024, 2, 29},  // leap day
        {2023, 2, 29, 2023, 2, 0},   // no such day
        {2023, 13, 5, 2023, 0, 5},   // no such month
        {0xFFFF, 6, 1, 0, 6, 1},     // a negative year
    };
    const SEGMENT& options = segments()[0];
    for (const CASE& c : cases) {
        std::vector<size_t> boundaries;
        std::vector<uint8_t> bytes = encode_segment(options, 0, 71, &boundaries);
        size_t index = 0;
        for (const ROW& row : options.rows) {
            if (!present(row, 71))
                continue;
            if (std::strcmp(row.name, "last_backup_real_date") == 0) {
                // A stored date is four bytes long, so it starts four before its end offset.
                size_t at = boundaries[index] - 4;
                // The low byte of the year comes first: 2024 is 0x07E8, stored as E8 07.
                bytes[at] = uint8_t(c.year);
                bytes[at + 1] = uint8_t(c.year >> 8);
                bytes[at + 2] = c.month;
                bytes[at + 3] = c.day;
            }
            index++;
        }
        MEMORY_DEVICE device(bytes.data(), int32_t(bytes.size()));
        WS read;
        ASSERT_TRUE(read.get_options(&device, 71));
        EXPECT_EQ(read.last_backup_real_date.year, c.read_year);
        EXPECT_EQ(read.last_backup_real_date.month, c.read_month);
        EXPECT_EQ(read.last_backup_real_date.day, c.read_day);
    }
}

TEST(WorldSettings, BeardsFollowTheStoredStylesOrElseTheFrequency)
{
    struct CASE {
        int32_t styles;
        bool any_positive;
        int16_t frequency;
        uint8_t enabled;
    };
    // Without stored styles only the frequency counts: 70 and 99 enable beards, 100 and 150 do
    // not, even if the second argument is true. With styles the frequency is ignored: 100 with a
    // positive weight enables them, 70 without one does not.
    const CASE cases[] = {
        {0, false, 70, 1}, {0, true, 100, 0}, {0, false, 99, 1}, {0, false, 150, 0},
        {5, false, 70, 0}, {5, true, 100, 1}, {1, true, 0, 1},
    };
    for (const CASE& c : cases) {
        WS settings;
        // 7 is neither of the two results, so a call that leaves the field untouched fails in
        // every case.
        settings.beards_enabled = 7;
        settings.beard_frequency = c.frequency;
        settings.derive_beards_enabled(c.styles, c.any_positive);
        EXPECT_EQ(settings.beards_enabled, c.enabled) << c.styles << " " << c.any_positive << " " << c.frequency;
    }
}

TEST(WorldSettings, EvaluationWeightsAreNormalizedToOneHundred)
{
    // current, previous, two years ago, ratings
    struct CASE {
        uint8_t in[4];
        uint8_t out[4];
    };
    // Each share is rounded by itself. {1, 1, 0, 6} adds up to 8, so a 1 is worth 12.5 and becomes
    // 13, the 6 becomes 75, and the new sum is 101. Three equal weights give 33 each and a sum of
    // 99. Four times 255 is 1020, so the sum has to be formed in something wider than the fields'
    // own byte.
    const CASE cases[] = {
        {{50, 15, 5, 30}, {50, 15, 5, 30}},
        {{0, 0, 0, 100}, {0, 0, 0, 100}},
        {{0, 0, 0, 0}, {50, 15, 5, 30}},
        {{10, 10, 10, 10}, {25, 25, 25, 25}},
        {{1, 1, 0, 6}, {13, 13, 0, 75}},          // 12.5 rounds up
        {{1, 1, 1, 0}, {33, 33, 33, 0}},          // the sum may stay off 100
        {{2, 1, 0, 0}, {67, 33, 0, 0}},
        {{255, 255, 255, 255}, {25, 25, 25, 25}},  // no overflow
        {{0, 7, 0, 0}, {0, 100, 0, 0}},
    };
    for (const CASE& c : cases) {
        WS settings;
        // The order of the columns is that of the file, not of the declarations in the block,
        // where ratings_weight comes first.
        settings.current_year_stats_weight = c.in[0];
        settings.previous_year_stats_weight = c.in[1];
        settings.two_years_ago_stats_weight = c.in[2];
        settings.ratings_weight = c.in[3];
        settings.normalize_evaluation_weights();
        EXPECT_EQ(settings.current_year_stats_weight, c.out[0]);
        EXPECT_EQ(settings.previous_year_stats_weight, c.out[1]);
        EXPECT_EQ(settings.two_years_ago_stats_weight, c.out[2]);
        EXPECT_EQ(settings.ratings_weight, c.out[3]);
    }
}

// The profile's handling of imported team files reaches the world only as
// one of its three values: a damaged profile leaves the world's as it was.
TEST(TeamExportHandling, TakesKeepDeleteOrRenameAndRefusesAnythingElse)
{
    WORLD_SETTINGS settings;
    // 0 comes last because it is also the default: by then the field holds 2, so accepting 0 has
    // to change it.
    for (const int32_t handling : {1, 2, 0}) {
        EXPECT_TRUE(set_team_export_handling(settings, handling));
        EXPECT_EQ(settings.team_export_handling, handling);
    }
    // Starts the refusals from a value other than the default, so that a refusal which resets the
    // field to 0 is noticed too.
    ASSERT_TRUE(set_team_export_handling(settings, 2));
    // -1 and 3 are the direct neighbours of the accepted range, 0 to 2.
    for (const int32_t bad : {-1, 3, 255}) {
        EXPECT_FALSE(set_team_export_handling(settings, bad)) << bad;
        EXPECT_EQ(settings.team_export_handling, 2) << bad;
    }
}

}  // namespace
