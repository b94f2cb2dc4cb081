/*
 * Reads and writes the world's options as a plain run of values with no names or tags between
 * them, so each put method must write in the very order its get partner reads. The get methods
 * take the save's version and read, skip or leave alone a value by it; the put methods write the
 * newest layout alone, which matches versions from 71 on. A failed read or write ends the call
 * with false, and values read before it stay stored. The remaining code works on loaded settings:
 * it derives the beard switch, brings the evaluation weights to percentages, checks the export
 * handling code and overrides the rating options for a limited time.
 */
#include "model/world/world_settings.h"

#include "platform/data_device.h"

namespace {

// For options that are an int32_t in memory but one byte in the save. The byte is widened without
// a sign, giving 0..255, and a failed read leaves the option as it was.
bool read_int32_from_byte(DATA_DEVICE* device, int32_t* value)
{
    uint8_t byte = 0;
    if (!read_char(device, &byte))
        return false;
    *value = byte;
    return true;
}

// Keeps the low eight bits only: 2 comes back as 2, but 256 would come back as 0 and -1 as 255. An
// option stored this way must stay within 0..255.
bool write_int32_as_byte(DATA_DEVICE* device, int32_t value)
{
    return write_char(device, static_cast<uint8_t>(value));
}

// Steps over values that older saves hold and the settings no longer keep. Without it every later
// value would be read from the wrong place.
bool skip_bytes(DATA_DEVICE* device, int n)
{
    uint8_t byte = 0;
    for (int i = 0; i < n; i++) {
        if (!read_char(device, &byte))
            return false;
    }
    return true;
}

// A text has no byte count known here, so it is read in full by the string's own reader and then
// dropped.
bool skip_text(DATA_DEVICE* device)
{
    KELM_STRING discarded;
    return discarded.get_from_data_device(device);
}

bool read_scrambled_text(DATA_DEVICE* device, KELM_STRING* text)
{
    if (!text->get_from_data_device(device))
        return false;
    text->unscramble_from_base64();
    return true;
}

// Scrambles a copy, so saving leaves the text in the settings readable.
bool write_scrambled_text(DATA_DEVICE* device, const KELM_STRING& text)
{
    KELM_STRING scrambled(text);
    scrambled.scramble_to_base64();
    return scrambled.put_to_data_device(device);
}

// A short date is a 16-bit year, a month byte and a day byte. Out-of-range
// parts are cleared by the date's checking setter, so a damaged value never
// becomes an impossible date.
bool read_short_date(DATA_DEVICE* device, CALENDAR_DATE* date)
{
    uint16_t year = 0;
    uint8_t month = 0;
    uint8_t day = 0;
    if (!read_ushort(device, &year) || !read_char(device, &month) || !read_char(device, &day))
        return false;
    // The save's order is year, month, day, but the setter takes the month first. The cast brings
    // back a negative year: 65535 becomes -1, the reverse of the cast in write_short_date.
    date->set_date(month, static_cast<int16_t>(year), day);
    return true;
}

bool write_short_date(DATA_DEVICE* device, const CALENDAR_DATE& date)
{
    return write_ushort(device, static_cast<uint16_t>(date.year)) && write_char(device, date.month) &&
           write_char(device, date.day);
}

// Fills the fields in the order of the table, so a table's order is part of the save format. The
// count must match the table's length; on a failure the fields before it are already set.
bool read_bytes(DATA_DEVICE* device, uint8_t* const* fields, int n)
{
    for (int i = 0; i < n; i++) {
        if (!read_char(device, fields[i]))
            return false;
    }
    return true;
}

bool write_bytes(DATA_DEVICE* device, const uint8_t* const* fields, int n)
{
    for (int i = 0; i < n; i++) {
        if (!write_char(device, *fields[i]))
            return false;
    }
    return true;
}

}  // namespace

// An option newer than the save's version keeps the value it had before the call, so the settings
// should hold their defaults beforehand. The version tests stand at the place of their value in
// the save and cannot be moved or grouped.
bool WORLD_SETTINGS::get_options(DATA_DEVICE* device, int32_t v)
{
    if (!read_char(device, &complete_scouting) || !read_char(device, &complete_coaching) ||
        !read_double(device, &batter_development_speed) || !read_double(device, &batter_aging_speed) ||
        !read_double(device, &pitcher_development_speed) || !read_double(device, &pitcher_aging_speed) ||
        !read_double(device, &financial_coefficient))
        return false;
    if (v <= 25 && !skip_bytes(device, 1))
        return false;
    if (!read_char(device, &injuries_enabled) || !read_long(device, &injury_frequency) ||
        !read_long(device, &trading_preference) || !read_long(device, &trading_difficulty) ||
        !read_long(device, &ai_trading_frequency))
        return false;
    // Saves up to version 17 carry three texts and two longs here, and a further text at three
    // later places in this method. Each is skipped where it lies.
    if (v <= 17) {
        int32_t discarded = 0;
        if (!skip_text(device) || !skip_text(device) || !skip_text(device) || !read_long(device, &discarded) ||
            !read_long(device, &discarded))
            return false;
    }
    if (!read_char(device, &development_disabled))
        return false;
    if (v <= 17 && !skip_text(device))
        return false;
    if (!read_char(device, &online_league_mode))
        return false;
    if (v >= 36 && (!read_char(device, &online_registered) || !read_scrambled_text(device, &online_access_text_1)))
        return false;
    if (v >= 38 && !read_scrambled_text(device, &online_access_text_2))
        return false;
    if (v >= 39 && !read_long(device, &online_world_id))
        return false;
    // Only versions 40 to 42 have these four bytes. In version 40 they are followed directly by
    // the fatigue value, in 41 and 42 by the two league file texts.
    if (v >= 40 && v <= 42 && !skip_bytes(device, 4))
        return false;
    if (v >= 41 && (!league_file_name.get_from_data_device(device) || !league_file_url.get_from_data_device(device)))
        return false;
    if (!read_long(device, &position_player_fatigue) || !read_char(device, &actual_ratings_scale) ||
        !read_char(device, &potential_ratings_scale) || !read_char(device, &staff_ratings_scale) ||
        !read_char(device, &box_scores_from) || !read_char(device, &game_logs_from) ||
        !read_char(device, &auto_save_frequency) || !read_char(device, &setup_flag))
        return false;
    if (v <= 17 && !skip_text(device))
        return false;
    if (!read_char(device, &personality_ratings) || !read_char(device, &delete_never_majors_retirees) ||
        !read_long(device, &active_manager_id) || !read_char(device, &traditional_lineups) ||
        !read_char(device, &overall_rating_display))
        return false;
    // The ratings weight comes last in the save. The tables in put_options and
    // normalize_evaluation_weights use the same order.
    uint8_t* const weights[] = {&current_year_stats_weight, &previous_year_stats_weight, &two_years_ago_stats_weight,
                                &ratings_weight};
    if (!read_bytes(device, weights, 4))
        return false;
    // The thresholds lie in the save as 2, 1, 4, 3. put_options writes them in that order too, so
    // sorting them in one method alone would swap their values.
    if (!read_short(device, &stat_threshold_2) || !read_short(device, &stat_threshold_1) ||
        !read_short(device, &stat_threshold_4) || !read_short(device, &stat_threshold_3) ||
        !read_char(device, &historical_import_option) || !read_char(device, &morale_system) ||
        !read_char(device, &keep_career_splits) || !read_char(device, &keep_career_fielding) ||
        !read_char(device, &keep_career_postseason) || !read_int32_from_byte(device, &player_pictures_for) ||
        !read_int32_from_byte(device, &create_player_pictures) ||
        !read_int32_from_byte(device, &update_player_pictures) || !read_int32_from_byte(device, &coach_pictures_for))
        return false;
    uint8_t* const dumps[] = {&monthly_dump_csv, &monthly_dump_access, &monthly_dump_mysql, &yearly_dump_csv,
                              &yearly_dump_access, &yearly_dump_mysql, &archive_html_annually};
    if (!read_bytes(device, dumps, 7))
        return false;
    if (v <= 4 && !skip_bytes(device, 9))
        return false;
    if (!read_char(device, &other_ratings_scale) || !read_char(device, &acting_as_warning_shown))
        return false;
    if (v <= 17 && !skip_text(device))
        return false;
    uint8_t* const logs[] = {&keep_news_logs, &keep_injury_logs, &keep_transaction_logs};
    if (!read_bytes(device, logs, 3) || !read_char(device, &cap_ratings_at_max) ||
        !read_int32_from_byte(device, &face_color_mode))
        return false;
    if (v >= 61 && !read_int32_from_byte(device, &face_background_mode))
        return false;
    // Runs for every version, since before 61 the save has no such byte and the value is the one
    // from before the call. Only 1 and 2 are valid: a 0 or a 3 becomes 2.
    if (face_background_mode != 1 && face_background_mode != 2)
        face_background_mode = 2;
    if (v >= 8 && !read_ulong(device, &last_backup_stamp))
        return false;
    if (v >= 24 && (!read_short_date(device, &last_backup_real_date) ||
                    !read_short_date(device, &last_backup_game_date)))
        return false;
    if (!read_char(device, &overall_rating_all_players) || !read_char(device, &reserved_player_option) ||
        !read_char(device, &talent_change_randomness) || !read_char(device, &top_prospect_list_mode))
        return false;
    // Valid randomness runs from 1 to 200, so a stored 0 is no setting and is read as 100.
    if (talent_change_randomness == 0)
        talent_change_randomness = 100;
    // From version 6 the save holds nine switch bytes followed by three longs. For older saves all
    // twelve keep their values.
    if (v >= 6) {
        uint8_t* const automator[] = {&automate_backup,       &automate_dfa_release,  &automate_retrieve_from_server,
                                      &automate_retrieve_from_pc, &automate_auto_play, &automate_league_file,
                                      &automate_html_reports, &automate_status_report, &automate_break_on_missing_files};
        if (!read_bytes(device, automator, 9) || !read_long(device, &automate_dfa_days) ||
            !read_long(device, &automate_auto_play_days) || !read_long(device, &team_export_handling))
            return false;
    }
    if (v >= 7 && (!read_char(device, &suspensions_enabled) || !read_char(device, &drug_suspensions_enabled)))
        return false;
    if (v >= 9) {
        if (!read_char(device, &replays_from))
            return false;
    } else {
        // Replays were kept for human teams before the option existed.
        replays_from = SCOPE_HUMAN_TEAMS;
    }
    // Read as a signed short because the accuracy codes go below zero, down to -2.
    if (v >= 10 && !read_short(device, &scouting_accuracy))
        return false;
    if (v <= 4 && !skip_bytes(device, 13))
        return false;
    // Comes last in every version, behind the bytes skipped above. derive_beards_enabled needs
    // this value, so it can run only after this method.
    return read_short(device, &beard_frequency);
}

// Takes no version because it writes one layout: each value get_options reads from some version
// on, and none of those it skips. The save must therefore be marked as version 61 or later, 61
// being the highest version get_options tests for. A new option needs a version test there and its
// write at the same place here.
bool WORLD_SETTINGS::put_options(DATA_DEVICE* device)
{
    // The operands of || run from left to right and stop at the first failure, so the order in
    // this condition is the byte order of the save.
    if (!write_char(device, complete_scouting) || !write_char(device, complete_coaching) ||
        !write_double(device, batter_development_speed) || !write_double(device, batter_aging_speed) ||
        !write_double(device, pitcher_development_speed) || !write_double(device, pitcher_aging_speed) ||
        !write_double(device, financial_coefficient) || !write_char(device, injuries_enabled) ||
        !write_long(device, injury_frequency) || !write_long(device, trading_preference) ||
        !write_long(device, trading_difficulty) || !write_long(device, ai_trading_frequency) ||
        !write_char(device, development_disabled) || !write_char(device, online_league_mode) ||
        !write_char(device, online_registered) || !write_scrambled_text(device, online_access_text_1) ||
        !write_scrambled_text(device, online_access_text_2) || !write_long(device, online_world_id) ||
        !league_file_name.put_to_data_device(device) || !league_file_url.put_to_data_device(device) ||
        !write_long(device, position_player_fatigue) || !write_char(device, actual_ratings_scale) ||
        !write_char(device, potential_ratings_scale) || !write_char(device, staff_ratings_scale) ||
        !write_char(device, box_scores_from) || !write_char(device, game_logs_from) ||
        !write_char(device, auto_save_frequency) || !write_char(device, setup_flag) ||
        !write_char(device, personality_ratings) || !write_char(device, delete_never_majors_retirees) ||
        !write_long(device, active_manager_id) || !write_char(device, traditional_lineups) ||
        !write_char(device, overall_rating_display))
        return false;
    const uint8_t* const weights[] = {&current_year_stats_weight, &previous_year_stats_weight,
                                      &two_years_ago_stats_weight, &ratings_weight};
    if (!write_bytes(device, weights, 4) || !write_short(device, stat_threshold_2) ||
        !write_short(device, stat_threshold_1) || !write_short(device, stat_threshold_4) ||
        !write_short(device, stat_threshold_3) || !write_char(device, historical_import_option) ||
        !write_char(device, morale_system) || !write_char(device, keep_career_splits) ||
        !write_char(device, keep_career_fielding) || !write_char(device, keep_career_postseason) ||
        !write_int32_as_byte(device, player_pictures_for) || !write_int32_as_byte(device, create_player_pictures) ||
        !write_int32_as_byte(device, update_player_pictures) || !write_int32_as_byte(device, coach_pictures_for))
        return false;
    const uint8_t* const dumps[] = {&monthly_dump_csv, &monthly_dump_access, &monthly_dump_mysql, &yearly_dump_csv,
                                    &yearly_dump_access, &yearly_dump_mysql, &archive_html_annually};
    const uint8_t* const logs[] = {&keep_news_logs, &keep_injury_logs, &keep_transaction_logs};
    if (!write_bytes(device, dumps, 7) || !write_char(device, other_ratings_scale) ||
        !write_char(device, acting_as_warning_shown) || !write_bytes(device, logs, 3) ||
        !write_char(device, cap_ratings_at_max) || !write_int32_as_byte(device, face_color_mode) ||
        !write_int32_as_byte(device, face_background_mode) || !write_ulong(device, last_backup_stamp) ||
        !write_short_date(device, last_backup_real_date) || !write_short_date(device, last_backup_game_date) ||
        !write_char(device, overall_rating_all_players) || !write_char(device, reserved_player_option) ||
        !write_char(device, talent_change_randomness) || !write_char(device, top_prospect_list_mode))
        return false;
    // The same nine switches in the same order as in get_options; the count passed to write_bytes
    // must grow with the table.
    const uint8_t* const automator[] = {&automate_backup,           &automate_dfa_release, &automate_retrieve_from_server,
                                        &automate_retrieve_from_pc, &automate_auto_play,   &automate_league_file,
                                        &automate_html_reports,     &automate_status_report,
                                        &automate_break_on_missing_files};
    return write_bytes(device, automator, 9) && write_long(device, automate_dfa_days) &&
           write_long(device, automate_auto_play_days) && write_long(device, team_export_handling) &&
           write_char(device, suspensions_enabled) && write_char(device, drug_suspensions_enabled) &&
           write_char(device, replays_from) && write_short(device, scouting_accuracy) &&
           write_short(device, beard_frequency);
}

// A save older than version 17 has no such byte: the test succeeds at once, the device is not
// touched and the option keeps its value. The other short readers below work the same way.
bool WORLD_SETTINGS::get_result_emails_option(DATA_DEVICE* device, int32_t v)
{
    return v < 17 || read_char(device, &automate_result_emails);
}

bool WORLD_SETTINGS::put_result_emails_option(DATA_DEVICE* device)
{
    return write_char(device, automate_result_emails);
}

// A version 27 save, for example, gives the first three options but not game_just_created, which
// starts with version 28.
bool WORLD_SETTINGS::get_display_and_transfer_options(DATA_DEVICE* device, int32_t v)
{
    if (v >= 20 && !read_char(device, &overall_rating_ai_based))
        return false;
    if (v >= 26 && (!read_char(device, &prefer_html) || !read_int32_from_byte(device, &force_ftp_mode)))
        return false;
    return v < 28 || read_char(device, &game_just_created);
}

bool WORLD_SETTINGS::put_display_and_transfer_options(DATA_DEVICE* device)
{
    return write_char(device, overall_rating_ai_based) && write_char(device, prefer_html) &&
           write_int32_as_byte(device, force_ftp_mode) && write_char(device, game_just_created);
}

// The save's order is not the order in which the options appeared: the league name, from version
// 36, lies before the logo and website of version 31. A version 43 save has everything here except
// show_potential_below_actual, from 45, and online_open_for_requests, from 46.
bool WORLD_SETTINGS::get_listing_options(DATA_DEVICE* device, int32_t v)
{
    if (v >= 30 && !read_char(device, &hide_injury_rating))
        return false;
    if (v >= 36 && !online_league_name.get_from_data_device(device))
        return false;
    if (v >= 31 && (!online_logo_url.get_from_data_device(device) || !online_website_url.get_from_data_device(device)))
        return false;
    // A text found only in versions 31 to 36. Version 36 is the one that holds both this text and
    // the league name.
    if (v >= 31 && v <= 36 && !skip_text(device))
        return false;
    if (v >= 45 && !read_char(device, &show_potential_below_actual))
        return false;
    if (v >= 42 && (!read_short(device, &online_league_format) || !read_short(device, &online_player_kind) ||
                    !online_export_deadlines.get_from_data_device(device) ||
                    !online_description.get_from_data_device(device) || !read_short(device, &online_sims_per_week) ||
                    !read_short(device, &online_game_days_per_sim)))
        return false;
    return v < 46 || read_char(device, &online_open_for_requests);
}

// Writes all values without any version test, in the order get_listing_options reads them when all
// its tests hold.
bool WORLD_SETTINGS::put_listing_options(DATA_DEVICE* device)
{
    return write_char(device, hide_injury_rating) && online_league_name.put_to_data_device(device) &&
           online_logo_url.put_to_data_device(device) && online_website_url.put_to_data_device(device) &&
           write_char(device, show_potential_below_actual) && write_short(device, online_league_format) &&
           write_short(device, online_player_kind) && online_export_deadlines.put_to_data_device(device) &&
           online_description.put_to_data_device(device) && write_short(device, online_sims_per_week) &&
           write_short(device, online_game_days_per_sim) && write_char(device, online_open_for_requests);
}

bool WORLD_SETTINGS::get_report_upload_method(DATA_DEVICE* device, int32_t v)
{
    return v < 33 || read_long(device, &report_upload_method);
}

bool WORLD_SETTINGS::put_report_upload_method(DATA_DEVICE* device)
{
    return write_long(device, report_upload_method);
}

bool WORLD_SETTINGS::get_injury_diagnosis_option(DATA_DEVICE* device, int32_t v)
{
    return v < 47 || read_char(device, &delayed_injury_diagnosis);
}

bool WORLD_SETTINGS::put_injury_diagnosis_option(DATA_DEVICE* device)
{
    return write_char(device, delayed_injury_diagnosis);
}

// Each test adds a block behind the earlier ones. A version 65 save ends after the broadcast path,
// so the three scouting report options keep their values.
bool WORLD_SETTINGS::get_season_options(DATA_DEVICE* device, int32_t v)
{
    if (v >= 58 && !read_long(device, &suspension_frequency))
        return false;
    if (v >= 62 && !read_char(device, &preseason_predictions_on_demand))
        return false;
    if (v >= 63 && (!read_char(device, &broadcast_enabled) || !read_ulong(device, &broadcast_interval) ||
                    !read_char(device, &broadcast_box_scores) || !read_char(device, &broadcast_game_logs)))
        return false;
    if (v >= 64 && !broadcast_target_path.get_from_data_device(device))
        return false;
    // The && chain fixes the order history, updates, retired reports; put_season_options has to
    // keep to it.
    return v < 67 || (read_long(device, &scouting_report_history) && read_long(device, &scouting_report_updates) &&
                      read_char(device, &keep_retired_reports));
}

bool WORLD_SETTINGS::put_season_options(DATA_DEVICE* device)
{
    return write_long(device, suspension_frequency) && write_char(device, preseason_predictions_on_demand) &&
           write_char(device, broadcast_enabled) && write_ulong(device, broadcast_interval) &&
           write_char(device, broadcast_box_scores) && write_char(device, broadcast_game_logs) &&
           broadcast_target_path.put_to_data_device(device) && write_long(device, scouting_report_history) &&
           write_long(device, scouting_report_updates) && write_char(device, keep_retired_reports);
}

// Version 71 is the highest tested in these readers, so a save written by the put methods must be
// marked at least that high to be read back in full.
bool WORLD_SETTINGS::get_draft_eligible_option(DATA_DEVICE* device, int32_t v)
{
    return v < 71 || read_char(device, &draft_eligible_development_disabled);
}

bool WORLD_SETTINGS::put_draft_eligible_option(DATA_DEVICE* device)
{
    return write_char(device, draft_eligible_development_disabled);
}

// None of the put methods here writes beards_enabled, so it has to be worked out again after
// loading. With no stored styles the no-beard weight decides: 99 enables beards, 100 does not.
// With styles that weight is ignored and only the caller's finding counts, whether any style has a
// weight above zero.
void WORLD_SETTINGS::derive_beards_enabled(int32_t stored_style_count, bool any_positive_weight)
{
    if (stored_style_count == 0)
        beards_enabled = beard_frequency < 100 ? 1 : 0;
    else
        beards_enabled = any_positive_weight ? 1 : 0;
}

// Scales the four weights to shares of 100. Weights that already add up to 100 are left as they
// are, and four zeros, which have no proportions to keep, become 50, 15, 5 and 30.
void WORLD_SETTINGS::normalize_evaluation_weights()
{
    uint8_t* const weights[] = {&current_year_stats_weight, &previous_year_stats_weight, &two_years_ago_stats_weight,
                                &ratings_weight};
    static const uint8_t defaults[] = {50, 15, 5, 30};
    // The sum is taken in full before any weight is rewritten, because each share is measured
    // against the original total. Four bytes give at most 1020, so it cannot overflow.
    int32_t sum = 0;
    for (uint8_t* weight : weights)
        sum += *weight;
    if (sum == 100)
        return;
    // With 100, 30, 10 and 60 the sum is 200, and the first weight becomes (100 * 200 + 200) / 400
    // = 50; the others become 15, 5 and 30. Each share is rounded by itself, so the total can miss
    // 100: weights of 1, 1, 1 and 0 become 33, 33, 33 and 0.
    for (int i = 0; i < 4; i++) {
        if (sum == 0)
            *weights[i] = defaults[i];
        else  // the share rounded half up, in whole numbers
            *weights[i] = static_cast<uint8_t>((*weights[i] * 200 + sum) / (2 * sum));
    }
}

// Overrides the rating options for as long as the object lives: ratings for all players off,
// AI-based ratings on and, if asked, complete scouting off. The destructor puts the old values
// back, so the object must be a named local spanning the calculation, and the settings must
// outlive it. Null settings are allowed and make both ends do nothing.
COMPUTER_RATING_OPTIONS::COMPUTER_RATING_OPTIONS(WORLD_SETTINGS* options, bool without_complete_scouting)
    : settings(options)
{
    if (!settings)
        return;
    // Saved before anything is overwritten. Complete scouting is saved even when it is not
    // switched off, because the destructor restores all three without asking.
    all_players = settings->overall_rating_all_players;
    ai_based = settings->overall_rating_ai_based;
    complete_scouting = settings->complete_scouting;
    settings->overall_rating_all_players = 0;
    settings->overall_rating_ai_based = 1;
    if (without_complete_scouting)
        settings->complete_scouting = 0;
}

// A change made to these three options during the object's life is lost here. Objects may be
// nested: the inner one ends first and restores the outer one's overrides, then the outer one
// restores the original values.
COMPUTER_RATING_OPTIONS::~COMPUTER_RATING_OPTIONS()
{
    if (!settings)
        return;
    settings->overall_rating_all_players = all_players;
    settings->overall_rating_ai_based = ai_based;
    settings->complete_scouting = complete_scouting;
}

// Accepts the codes 0, 1 and 2. For another value, such as 3 or -1, it returns false and the
// earlier handling stays.
bool set_team_export_handling(WORLD_SETTINGS& settings, int32_t handling)
{
    if (handling < 0 || handling > 2)
        return false;
    settings.team_export_handling = handling;
    return true;
}
