// The world options' checked setters and a running game's follow-ups.

#include "model/world/world_options.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "model/database/accounts_data.h"
#include "model/database/database.h"
#include "model/database/database_load.h"
#include "model/database/database_records.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/pictures/face_styles.h"
#include "model/player/rating_scale.h"
#include "model/team/team.h"
#include "model/text/storyline_engine.h"
#include "model/text/storylines.h"
#include "model/world/world.h"
#include "model/world/world_settings.h"
#include "platform/config_file.h"

namespace {

// Where an option lives and the codes it takes.
struct OPTION_FIELD {
    // At most one of these three pointers is set, and it tells the width of the setting. All three
    // null means there is no such option, which the getter and the setter both test for.
    uint8_t WORLD_SETTINGS::* byte = nullptr;
    int16_t WORLD_SETTINGS::* half = nullptr;
    int32_t WORLD_SETTINGS::* word = nullptr;
    // Both limits are inclusive and checked before the value is narrowed, so they must fit the
    // field the pointer names. Left alone, they describe an on/off switch, 0 or 1.
    int32_t lowest = 0;
    int32_t highest = 1;
};

// Called without limits, it makes an on/off switch. The other two pointers stay null through their
// defaults, which keeps the one-pointer rule.
OPTION_FIELD byte_field(uint8_t WORLD_SETTINGS::* field, int32_t lowest = 0, int32_t highest = 1)
{
    return OPTION_FIELD{.byte = field, .lowest = lowest, .highest = highest};
}
// The limits have no defaults here: the 32-bit settings hold graded choices, so each row has to
// state its own range.
OPTION_FIELD word_field(int32_t WORLD_SETTINGS::* field, int32_t lowest, int32_t highest)
{
    return OPTION_FIELD{.word = field, .lowest = lowest, .highest = highest};
}

// Single table behind world_option and set_world_option. A new option needs a row here, or it
// reads as 0 and refuses every value.
OPTION_FIELD field_of(WORLD_OPTION option)
{
    using S = WORLD_SETTINGS;
    switch (option) {
    case WORLD_OPTION_COMPLETE_SCOUTING: return byte_field(&S::complete_scouting);
    case WORLD_OPTION_SCOUTING_REPORT_UPDATES: return word_field(&S::scouting_report_updates, 0, 2);
    case WORLD_OPTION_SCOUTING_REPORT_HISTORY: return word_field(&S::scouting_report_history, 0, 2);
    case WORLD_OPTION_KEEP_RETIRED_REPORTS: return byte_field(&S::keep_retired_reports);
    // The 16-bit fields have no helper and name their pointer directly. Designated initializers
    // must follow the order of the struct's members.
    case WORLD_OPTION_SCOUTING_ACCURACY: return OPTION_FIELD{.half = &S::scouting_accuracy, .lowest = -2, .highest = 3};
    case WORLD_OPTION_COMPLETE_COACHING: return byte_field(&S::complete_coaching);
    case WORLD_OPTION_SUSPENSIONS: return byte_field(&S::suspensions_enabled);
    case WORLD_OPTION_SUSPENSION_FREQUENCY: return word_field(&S::suspension_frequency, -2, 2);
    case WORLD_OPTION_DRUG_SUSPENSIONS: return byte_field(&S::drug_suspensions_enabled);
    case WORLD_OPTION_INJURIES: return byte_field(&S::injuries_enabled);
    case WORLD_OPTION_INJURY_FREQUENCY: return word_field(&S::injury_frequency, -2, 2);
    case WORLD_OPTION_DELAYED_INJURY_DIAGNOSIS: return byte_field(&S::delayed_injury_diagnosis);
    case WORLD_OPTION_HIDE_INJURY_RATING: return byte_field(&S::hide_injury_rating);
    case WORLD_OPTION_POSITION_PLAYER_FATIGUE: return word_field(&S::position_player_fatigue, 0, 3);
    case WORLD_OPTION_ACTUAL_RATINGS_SCALE: return byte_field(&S::actual_ratings_scale, 0, SCALE_1_TO_100);
    case WORLD_OPTION_POTENTIAL_RATINGS_SCALE: return byte_field(&S::potential_ratings_scale, 0, SCALE_1_TO_100);
    case WORLD_OPTION_OTHER_RATINGS_SCALE: return byte_field(&S::other_ratings_scale, 0, SCALE_1_TO_100);
    case WORLD_OPTION_STAFF_RATINGS_SCALE: return byte_field(&S::staff_ratings_scale, 0, SCALE_1_TO_100);
    case WORLD_OPTION_CAP_RATINGS_AT_MAX: return byte_field(&S::cap_ratings_at_max);
    case WORLD_OPTION_SHOW_POTENTIAL_BELOW_ACTUAL: return byte_field(&S::show_potential_below_actual);
    case WORLD_OPTION_OVERALL_RATING_DISPLAY: return byte_field(&S::overall_rating_display, 0, 2);
    case WORLD_OPTION_OVERALL_RATING_AI_BASED: return byte_field(&S::overall_rating_ai_based);
    case WORLD_OPTION_OVERALL_RATING_ALL_PLAYERS: return byte_field(&S::overall_rating_all_players);
    case WORLD_OPTION_TOP_PROSPECT_LIST: return byte_field(&S::top_prospect_list_mode);
    case WORLD_OPTION_PRESEASON_PREDICTIONS_ON_DEMAND: return byte_field(&S::preseason_predictions_on_demand);
    // The range starts at 1, so 0 is refused here and can't be used to mean "off".
    case WORLD_OPTION_AUTO_SAVE_FREQUENCY: return byte_field(&S::auto_save_frequency, 1, 4);
    case WORLD_OPTION_BOX_SCORES_FROM: return byte_field(&S::box_scores_from, 0, SCOPE_NONE);
    case WORLD_OPTION_GAME_LOGS_FROM: return byte_field(&S::game_logs_from, 0, SCOPE_NONE);
    case WORLD_OPTION_REPLAYS_FROM: return byte_field(&S::replays_from, 0, SCOPE_NONE);
    case WORLD_OPTION_KEEP_NEWS_LOGS: return byte_field(&S::keep_news_logs, 0, LOG_AGE_ALL);
    case WORLD_OPTION_KEEP_INJURY_LOGS: return byte_field(&S::keep_injury_logs, 0, LOG_AGE_ALL);
    case WORLD_OPTION_KEEP_TRANSACTION_LOGS: return byte_field(&S::keep_transaction_logs, 0, LOG_AGE_ALL);
    // The same 1 to 200 range is written out in set_talent_change_randomness, so a change to one
    // has to be made in the other.
    case WORLD_OPTION_TALENT_CHANGE_RANDOMNESS: return byte_field(&S::talent_change_randomness, 1, 200);
    case WORLD_OPTION_DEVELOPMENT_DISABLED: return byte_field(&S::development_disabled);
    case WORLD_OPTION_DRAFT_ELIGIBLE_DEVELOPMENT_DISABLED: return byte_field(&S::draft_eligible_development_disabled);
    case WORLD_OPTION_PERSONALITY_RATINGS: return byte_field(&S::personality_ratings);
    case WORLD_OPTION_MORALE_SYSTEM: return byte_field(&S::morale_system);
    case WORLD_OPTION_KEEP_CAREER_SPLITS: return byte_field(&S::keep_career_splits, 0, 2);
    case WORLD_OPTION_KEEP_CAREER_FIELDING: return byte_field(&S::keep_career_fielding, 0, 2);
    case WORLD_OPTION_KEEP_CAREER_POSTSEASON: return byte_field(&S::keep_career_postseason, 0, 2);
    case WORLD_OPTION_DELETE_NEVER_MAJORS_RETIREES: return byte_field(&S::delete_never_majors_retirees);
    case WORLD_OPTION_PLAYER_PICTURES_FOR: return word_field(&S::player_pictures_for, 0, 2);
    case WORLD_OPTION_CREATE_PLAYER_PICTURES: return word_field(&S::create_player_pictures, 0, 1);
    // Here 1 and 2 are the two codes, so 0 and a plain true/false switch won't do: 0 is refused.
    case WORLD_OPTION_UPDATE_PLAYER_PICTURES: return word_field(&S::update_player_pictures, 1, 2);
    case WORLD_OPTION_COACH_PICTURES_FOR: return word_field(&S::coach_pictures_for, 0, 1);
    case WORLD_OPTION_FACE_COLOR_MODE: return word_field(&S::face_color_mode, 0, 2);
    case WORLD_OPTION_FACE_BACKGROUND_MODE: return word_field(&S::face_background_mode, 1, 2);
    case WORLD_OPTION_TRADITIONAL_LINEUPS: return byte_field(&S::traditional_lineups);
    // The four weights take the full range of their byte. Without the upper limit 256 would be
    // stored as 0.
    case WORLD_OPTION_RATINGS_WEIGHT: return byte_field(&S::ratings_weight, 0, 255);
    case WORLD_OPTION_CURRENT_YEAR_STATS_WEIGHT: return byte_field(&S::current_year_stats_weight, 0, 255);
    case WORLD_OPTION_PREVIOUS_YEAR_STATS_WEIGHT: return byte_field(&S::previous_year_stats_weight, 0, 255);
    case WORLD_OPTION_TWO_YEARS_AGO_STATS_WEIGHT: return byte_field(&S::two_years_ago_stats_weight, 0, 255);
    case WORLD_OPTION_AI_TRADING_FREQUENCY: return word_field(&S::ai_trading_frequency, -2, 2);
    case WORLD_OPTION_TRADING_DIFFICULTY: return word_field(&S::trading_difficulty, -2, 2);
    case WORLD_OPTION_TRADING_PREFERENCE: return word_field(&S::trading_preference, -2, 2);
    case WORLD_OPTION_ARCHIVE_HTML_ANNUALLY: return byte_field(&S::archive_html_annually);
    case WORLD_OPTION_MONTHLY_DUMP_CSV: return byte_field(&S::monthly_dump_csv);
    case WORLD_OPTION_MONTHLY_DUMP_ACCESS: return byte_field(&S::monthly_dump_access);
    case WORLD_OPTION_MONTHLY_DUMP_MYSQL: return byte_field(&S::monthly_dump_mysql);
    case WORLD_OPTION_YEARLY_DUMP_CSV: return byte_field(&S::yearly_dump_csv);
    case WORLD_OPTION_YEARLY_DUMP_ACCESS: return byte_field(&S::yearly_dump_access);
    case WORLD_OPTION_YEARLY_DUMP_MYSQL: return byte_field(&S::yearly_dump_mysql);
    case WORLD_OPTION_ONLINE_LEAGUE_FORMAT: return OPTION_FIELD{.half = &S::online_league_format, .lowest = 0, .highest = 2};
    case WORLD_OPTION_ONLINE_PLAYER_KIND: return OPTION_FIELD{.half = &S::online_player_kind, .lowest = 0, .highest = 3};
    case WORLD_OPTION_ONLINE_SIMS_PER_WEEK:
        // No limit but that of the 16-bit field itself, so the later cast can't change the number.
        return OPTION_FIELD{.half = &S::online_sims_per_week, .lowest = 0, .highest = INT16_MAX};
    case WORLD_OPTION_ONLINE_GAME_DAYS_PER_SIM:
        return OPTION_FIELD{.half = &S::online_game_days_per_sim, .lowest = 0, .highest = INT16_MAX};
    case WORLD_OPTION_ONLINE_OPEN_FOR_REQUESTS: return byte_field(&S::online_open_for_requests);
    case WORLD_OPTION_COUNT: break;
    }
    // Reached for WORLD_OPTION_COUNT and for any number outside the enum. The empty result has no
    // pointer set, which callers take as "no such option".
    return {};
}

// Gives only the place of the value. The allowed range isn't kept here but in
// set_world_decimal_option, since the financial coefficient has rules of its own.
double WORLD_SETTINGS::* decimal_field_of(WORLD_DECIMAL_OPTION option)
{
    switch (option) {
    case WORLD_OPTION_BATTER_AGING_SPEED: return &WORLD_SETTINGS::batter_aging_speed;
    case WORLD_OPTION_BATTER_DEVELOPMENT_SPEED: return &WORLD_SETTINGS::batter_development_speed;
    case WORLD_OPTION_PITCHER_AGING_SPEED: return &WORLD_SETTINGS::pitcher_aging_speed;
    case WORLD_OPTION_PITCHER_DEVELOPMENT_SPEED: return &WORLD_SETTINGS::pitcher_development_speed;
    case WORLD_OPTION_FINANCIAL_COEFFICIENT: return &WORLD_SETTINGS::financial_coefficient;
    case WORLD_DECIMAL_OPTION_COUNT: break;
    }
    return nullptr;
}

// Null for WORLD_TEXT_OPTION_COUNT or an unknown number; both text functions below check for that
// before using the pointer.
KELM_STRING WORLD_SETTINGS::* text_field_of(WORLD_TEXT_OPTION option)
{
    switch (option) {
    case WORLD_OPTION_ONLINE_LEAGUE_NAME: return &WORLD_SETTINGS::online_league_name;
    case WORLD_OPTION_ONLINE_WEBSITE_URL: return &WORLD_SETTINGS::online_website_url;
    case WORLD_OPTION_ONLINE_LOGO_URL: return &WORLD_SETTINGS::online_logo_url;
    case WORLD_OPTION_ONLINE_EXPORT_DEADLINES: return &WORLD_SETTINGS::online_export_deadlines;
    case WORLD_OPTION_ONLINE_DESCRIPTION: return &WORLD_SETTINGS::online_description;
    case WORLD_TEXT_OPTION_COUNT: break;
    }
    return nullptr;
}

}  // namespace

// Widens whichever field the option uses to 32 bits, keeping the sign of codes such as -2. An
// unknown option also gives 0, so the result alone can't tell it from a stored 0.
int32_t world_option(const WORLD_SETTINGS& settings, WORLD_OPTION option)
{
    const OPTION_FIELD field = field_of(option);
    if (field.byte)
        return settings.*field.byte;
    if (field.half)
        return settings.*field.half;
    if (field.word)
        return settings.*field.word;
    return 0;
}

// Only stores the number. Work that a running game needs after a change, such as new budgets,
// reports or display scales, is done by the separate switch_ and apply_ functions below.
bool set_world_option(WORLD_SETTINGS& settings, WORLD_OPTION option, int64_t value)
{
    const OPTION_FIELD field = field_of(option);
    // The value is compared as 64 bits, before any cast. 4294967297 for an on/off option is
    // therefore refused, where cutting it to 32 bits first would have turned it into 1. A refused
    // value leaves the settings as they were.
    if ((!field.byte && !field.half && !field.word) || value < field.lowest || value > field.highest)
        return false;
    if (field.byte)
        settings.*field.byte = static_cast<uint8_t>(value);
    else if (field.half)
        settings.*field.half = static_cast<int16_t>(value);
    else
        settings.*field.word = static_cast<int32_t>(value);
    return true;
}

void set_talent_change_randomness(WORLD_SETTINGS& settings, int64_t value)
{
    // Pulls the value into range where set_world_option would refuse it: 0 becomes 1 and 500
    // becomes 200. Clamping comes before the cast, as 500 cut to a byte would be 244.
    settings.talent_change_randomness = static_cast<uint8_t>(value < 1 ? 1 : value > 200 ? 200 : value);
}

double world_decimal_option(const WORLD_SETTINGS& settings, WORLD_DECIMAL_OPTION option)
{
    double WORLD_SETTINGS::* field = decimal_field_of(option);
    // An unknown option reads as 0.0, a value the speeds can also hold.
    return field ? settings.*field : 0.0;
}

bool set_world_decimal_option(WORLD_SETTINGS& settings, WORLD_DECIMAL_OPTION option, double value)
{
    double WORLD_SETTINGS::* field = decimal_field_of(option);
    if (!field)
        return false;
    // The coefficient is repaired rather than refused when it is 0, NaN or infinite, so true
    // doesn't promise that the number passed in is the one stored.
    if (option == WORLD_OPTION_FINANCIAL_COEFFICIENT) {
        // Every amount is multiplied and divided by it: never 0.
        if (value == 0.0 || !std::isfinite(value))
            value = 1.0;
        // Comes after the repair, so negative infinity has already become 1.0 and is accepted,
        // while -2.5 is refused.
        if (value < 0.0)
            return false;
    } else if (!std::isfinite(value) || value < 0.0) {
        // The speeds may be 0, unlike the coefficient. The isfinite test is needed for NaN,
        // because NaN < 0.0 is false and would slip past the second test.
        return false;
    }
    settings.*field = value;
    return true;
}

// Sets the option and brings a running game in line with it. The setting is written first, so that
// all the recalculation after it runs with the new mode in place.
void switch_complete_scouting(WORLD* world, bool on)
{
    if (!world)
        return;
    world->settings.complete_scouting = on ? 1 : 0;
    world->update_league_values();
    if (!on)
        current_scouting_director_id = -1;
    // Budgets are set up again in both directions, on and off. Empty slots and deleted teams are
    // passed over.
    if (DATABASE* database = world->database) {
        for (int32_t i = 0; i < database->teams.count; ++i)
            if (auto* team = static_cast<TEAM*>(database->teams.data[i]); team && !team->deleted)
                team->init_budget();
    }
    // Reports are redone only when the option goes on, with the same call that
    // apply_scouting_accuracy makes.
    if (on)
        world->update_scouting_reports(0, 1);
    // Runs a second time because budgets, and perhaps reports, have changed since the first call.
    world->update_league_values();
}

// The accuracy isn't passed in, so store it in the world's settings before calling this.
void apply_scouting_accuracy(WORLD* world)
{
    if (world)
        world->update_scouting_reports(0, 1);
}

// Hands over the four scales as plain values. A later change to the settings doesn't reach the
// display until this is called again.
void apply_rating_display_scales(const WORLD_SETTINGS& settings)
{
    set_rating_display_scales(RATING_DISPLAY_SCALES{.actual = settings.actual_ratings_scale,
                                                    .potential = settings.potential_ratings_scale,
                                                    .other = settings.other_ratings_scale,
                                                    .staff = settings.staff_ratings_scale});
}

// Zeroes both statistics values of every player in the list; nothing but an empty slot is skipped.
void clear_evaluation_markers(DATABASE* database)
{
    if (!database)
        return;
    for (int32_t i = 0; i < database->players.count; ++i)
        if (auto* player = static_cast<PLAYER*>(database->players.data[i])) {
            player->values.stats_value = 0;
            player->values.pitching_stats_value = 0;
        }
}

void apply_evaluation_weights(WORLD* world)
{
    if (!world)
        return;
    // Each pass clears the markers before it updates, so the second update doesn't start from
    // statistics values left by the first. A world without a database is fine, as the clearing
    // step returns at once.
    for (int pass = 0; pass < 2; ++pass) {
        clear_evaluation_markers(world->database);
        world->update_league_values();
    }
}

// The switch takes effect in memory even if saving fails. With a database given, false means only
// that the setting couldn't be written to its file.
bool switch_storylines(DATABASE* database, bool on)
{
    if (!database)
        return false;
    database->set_storylines_enabled(on);
    // A database without a settings file (not saved yet) has none to keep.
    const bool written = !database->settings_file ||
                         (database->settings_file->set_int("storylines_enabled", on ? 1 : 0) &&
                          database->settings_file->save_cache());
    // Loads only into an empty list, so switching off and on again doesn't load the storylines
    // twice. It is done whether or not the write above succeeded.
    if (on && database->storyline_engine && database->storyline_engine->storylines.count == 0)
        load_storylines(database);
    return written;
}

namespace {

// The first two switches are program-wide variables, the other two belong to a database. Without a
// database only the first two have a field to point to.
uint8_t* picture_switch_field(DATABASE* database, PICTURE_SWITCH which)
{
    switch (which) {
    case PICTURE_SWITCH_LOAD_REAL_PICTURES: return &load_real_pictures;
    case PICTURE_SWITCH_LOAD_PHOTOFIT_FILES: return &load_photofit_files;
    case PICTURE_SWITCH_BB_CARDS: return database ? &database->bb_cards_enabled : nullptr;
    case PICTURE_SWITCH_AWAY_UNIFORMS: return database ? &database->away_uniforms_enabled : nullptr;
    }
    return nullptr;
}

// These are the names the switches are saved under, so renaming one would cut it off from values
// already in settings files. A switch added here also needs its case in picture_switch_field.
const char* picture_switch_key(PICTURE_SWITCH which)
{
    switch (which) {
    case PICTURE_SWITCH_LOAD_REAL_PICTURES: return "load_real_pictures";
    case PICTURE_SWITCH_LOAD_PHOTOFIT_FILES: return "load_photofit_files";
    case PICTURE_SWITCH_BB_CARDS: return "bb_cards_enabled";
    case PICTURE_SWITCH_AWAY_UNIFORMS: return "away_uniforms_enabled";
    }
    return nullptr;
}

}  // namespace

bool picture_switch(const DATABASE* database, PICTURE_SWITCH which)
{
    // The const_cast lets reader and setter share one lookup; nothing is written through the
    // pointer here. With a null database the program-wide switches can still be read, and the
    // other two read as off.
    const uint8_t* field = picture_switch_field(const_cast<DATABASE*>(database), which);
    return field && *field != 0;
}

bool set_picture_switch(DATABASE* database, PICTURE_SWITCH which, bool on)
{
    uint8_t* field = picture_switch_field(database, which);
    // Setting needs a database even for the program-wide switches, because the settings file
    // belongs to it. An unknown switch also stops here, so the key lookup below can't return null.
    if (!field || !database)
        return false;
    *field = on ? 1 : 0;
    // The field has already changed by now, so false from this line means switched but not saved.
    // The cache is saved only if the value was accepted.
    return !database->settings_file || (database->settings_file->set_int(picture_switch_key(which), *field) &&
                                        database->settings_file->save_cache());
}

namespace {

// Limits a weight to 0 through 32767, the top of the 16-bit field. A bare cast would turn 40000
// into -25536, and a negative weight would spoil the sum in derive_beards_enabled.
int16_t beard_weight(int64_t weight)
{
    return static_cast<int16_t>(weight < 0 ? 0 : weight > 32767 ? 32767 : weight);
}

// Works out the on/off flag from the style weights, so it must run after any of them changes.
// Weights of 0, 0 and 5 switch beards on; setting the 5 to 0 switches them off.
void derive_beards_enabled(WORLD_SETTINGS& settings)
{
    int64_t total = 0;
    // The first list is enough, because set_beard_style_weight gives a style the same weight in
    // every list that has it.
    for (int32_t i = 0; i < beard_lists[0].count; ++i)
        if (const BEARD_STYLE* style = beard_lists[0].style(i))
            total += style->weight;
    settings.beards_enabled = total > 0 ? 1 : 0;
}

}  // namespace

void set_no_beard_weight(WORLD_SETTINGS& settings, int64_t weight)
{
    // This weight isn't part of the sum that decides the flag, so neither 0 nor a large number
    // here switches beards on or off by itself.
    settings.beard_frequency = beard_weight(weight);
    derive_beards_enabled(settings);
}

// The weights live in beard_lists, outside the settings passed in; only the derived flag is
// written to those.
bool set_beard_style_weight(WORLD_SETTINGS& settings, int32_t index, int64_t weight)
{
    // The first list decides which indexes are valid.
    if (index < 0 || index >= beard_lists[0].count)
        return false;
    // The other lists may be shorter than the first, so the index is checked against each one, and
    // a list without that style is skipped.
    for (BEARD_LIST& list : beard_lists)
        if (BEARD_STYLE* style = index < list.count ? list.style(index) : nullptr)
            style->weight = beard_weight(weight);
    derive_beards_enabled(settings);
    return true;
}

const char* world_text_option(const WORLD_SETTINGS& settings, WORLD_TEXT_OPTION option)
{
    KELM_STRING WORLD_SETTINGS::* field = text_field_of(option);
    // An unknown option gives an empty string rather than null, so the caller can't tell it from a
    // text that was never filled in.
    return field ? (settings.*field).c_str() : "";
}

// Null counts as empty text and clears the option. Text that is too long is refused whole, never
// cut; exactly WORLD_TEXT_OPTION_LENGTH bytes still fits.
bool set_world_text_option(WORLD_SETTINGS& settings, WORLD_TEXT_OPTION option, const char* text)
{
    KELM_STRING WORLD_SETTINGS::* field = text_field_of(option);
    const char* value = text ? text : "";
    if (!field || std::strlen(value) > size_t(WORLD_TEXT_OPTION_LENGTH))
        return false;
    // The league name is fixed while the game is registered online. The other texts can still be
    // changed then.
    if (option == WORLD_OPTION_ONLINE_LEAGUE_NAME && settings.online_registered)
        return false;
    (settings.*field).set(value);
    return true;
}

bool switch_online_league_mode(DATABASE* database, bool on)
{
    WORLD* world = database ? database->world : nullptr;
    // A registered game can't leave online mode, and the refusal comes before anything is changed.
    // Switching on isn't held back by registration.
    if (!world || (!on && world->settings.online_registered))
        return false;
    // The mode is set before the accounts are read, so that loading them already sees the new
    // mode. The reload happens when switching off as well as on.
    set_online_league_mode(database, on);
    // The accounts hold who may act as commissioner and GM in an online
    // game; they are read for the game that is loaded.
    if (database == current_database)
        load_accounts_data();
    return true;
}
