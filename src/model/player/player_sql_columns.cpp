// The columns of a player's nine dump tables, by table type.

#include <string_view>

#include "model/exchange/sql_columns.h"
#include "model/exchange/sqldb_table.h"
#include "model/player/player.h"

namespace {

// Describes the columns of the player tables as constant arrays of name, field type and, for text,
// a length. PLAYER::sqldb_create_fields_list_in_table_object picks an array by table type and puts
// these three id columns with it. Table type 8 has no array of its own:
// add_scouted_ratings_columns assembles it from whole arrays and from slices cut by position. The
// order of entries therefore matters beyond the table they belong to, and a column added to the
// batting or pitching array turns up in two tables.
constexpr SQL_COLUMN players_common_columns[] = {
    {"player_id", SQL_FIELD_LONG}, {"team_id", SQL_FIELD_LONG}, {"league_id", SQL_FIELD_LONG},
};

// Text columns carry a length of 50, and the other types leave it out. The three running_ratings
// columns are also cut out of this array by index for table type 8, so an entry added or removed
// before them has to be matched in running_ratings_first, while one added after them does not.
// uniform_number is a byte column here and a short one in the roster status table.
constexpr SQL_COLUMN players_basic_columns[] = {
    {"first_name", SQL_FIELD_TEXT, 50}, {"last_name", SQL_FIELD_TEXT, 50}, {"nick_name", SQL_FIELD_TEXT, 50},
    {"age", SQL_FIELD_SHORT}, {"date_of_birth", SQL_FIELD_DATE}, {"city_of_birth_id", SQL_FIELD_LONG},
    {"nation_id", SQL_FIELD_LONG}, {"second_nation_id", SQL_FIELD_LONG}, {"weight", SQL_FIELD_SHORT},
    {"height", SQL_FIELD_SHORT}, {"retired", SQL_FIELD_FLAG}, {"free_agent", SQL_FIELD_FLAG},
    {"last_league_id", SQL_FIELD_LONG}, {"last_team_id", SQL_FIELD_LONG}, {"organization_id", SQL_FIELD_LONG},
    {"last_organization_id", SQL_FIELD_LONG}, {"language_ids0", SQL_FIELD_LONG}, {"language_ids1", SQL_FIELD_LONG},
    {"uniform_number", SQL_FIELD_BYTE}, {"experience", SQL_FIELD_SHORT}, {"person_type", SQL_FIELD_BYTE},
    {"bats", SQL_FIELD_BYTE}, {"throws", SQL_FIELD_BYTE}, {"personality_greed", SQL_FIELD_BYTE},
    {"personality_loyalty", SQL_FIELD_BYTE}, {"personality_play_for_winner", SQL_FIELD_BYTE},
    {"personality_work_ethic", SQL_FIELD_BYTE}, {"personality_intelligence", SQL_FIELD_BYTE},
    {"personality_leader", SQL_FIELD_BYTE}, {"historical_id", SQL_FIELD_TEXT, 50},
    {"historical_team_id", SQL_FIELD_TEXT, 50}, {"best_contract_offer_id", SQL_FIELD_LONG},
    {"injury_is_injured", SQL_FIELD_FLAG}, {"injury_dtd_injury", SQL_FIELD_FLAG},
    {"injury_career_ending", SQL_FIELD_FLAG}, {"injury_dl_left", SQL_FIELD_SHORT}, {"injury_left", SQL_FIELD_SHORT},
    {"dtd_injury_effect", SQL_FIELD_SHORT}, {"injury_id", SQL_FIELD_LONG}, {"prone_overall", SQL_FIELD_SHORT},
    {"prone_leg", SQL_FIELD_SHORT}, {"prone_back", SQL_FIELD_SHORT}, {"prone_arm", SQL_FIELD_SHORT},
    {"fatigue_pitches0", SQL_FIELD_SHORT}, {"fatigue_pitches1", SQL_FIELD_SHORT},
    {"fatigue_pitches2", SQL_FIELD_SHORT}, {"fatigue_pitches3", SQL_FIELD_SHORT},
    {"fatigue_pitches4", SQL_FIELD_SHORT}, {"fatigue_pitches5", SQL_FIELD_SHORT}, {"fatigue_points", SQL_FIELD_SHORT},
    {"fatigue_played_today", SQL_FIELD_FLAG}, {"running_ratings_speed", SQL_FIELD_SHORT},
    {"running_ratings_stealing", SQL_FIELD_SHORT}, {"running_ratings_baserunning", SQL_FIELD_SHORT},
    {"position", SQL_FIELD_SHORT}, {"role", SQL_FIELD_SHORT}, {"college", SQL_FIELD_FLAG},
    {"draft_year", SQL_FIELD_SHORT}, {"draft_round", SQL_FIELD_SHORT}, {"draft_supplemental", SQL_FIELD_FLAG},
    {"draft_pick", SQL_FIELD_SHORT}, {"draft_overall_pick", SQL_FIELD_SHORT}, {"draft_eligible", SQL_FIELD_FLAG},
    {"hidden", SQL_FIELD_FLAG}, {"draft_league_id", SQL_FIELD_LONG}, {"draft_team_id", SQL_FIELD_LONG},
    {"turned_coach", SQL_FIELD_FLAG}, {"hall_of_fame", SQL_FIELD_FLAG}, {"rust", SQL_FIELD_SHORT},
    {"inducted", SQL_FIELD_SHORT}, {"strategy_override_team", SQL_FIELD_FLAG}, {"strategy_stealing", SQL_FIELD_LONG},
    {"strategy_running", SQL_FIELD_LONG}, {"strategy_bunt_for_hit", SQL_FIELD_LONG},
    {"strategy_sac_bunt", SQL_FIELD_LONG}, {"strategy_hit_run", SQL_FIELD_LONG},
    {"strategy_hook_start", SQL_FIELD_LONG}, {"strategy_hook_relief", SQL_FIELD_LONG},
    {"strategy_pitch_count", SQL_FIELD_LONG}, {"strategy_only_allow_single_inning_saves", SQL_FIELD_FLAG},
    {"strategy_pitch_around", SQL_FIELD_LONG}, {"strategy_sticky_lineup", SQL_FIELD_FLAG},
    {"strategy_sticky_position", SQL_FIELD_FLAG}, {"strategy_no_pinch_if_rested", SQL_FIELD_FLAG},
    {"strategy_never_pinch_hit", SQL_FIELD_FLAG}, {"strategy_defensive_sub", SQL_FIELD_FLAG},
    {"strategy_never_defensive_sub_for", SQL_FIELD_FLAG}, {"local_pop", SQL_FIELD_BYTE},
    {"national_pop", SQL_FIELD_BYTE}, {"draft_protected", SQL_FIELD_FLAG}, {"morale", SQL_FIELD_SHORT},
    {"morale_player_performance", SQL_FIELD_SHORT}, {"morale_team_performance", SQL_FIELD_SHORT},
    {"morale_team_transactions", SQL_FIELD_SHORT}, {"expectation", SQL_FIELD_BYTE},
    {"morale_player_role", SQL_FIELD_SHORT},
};

// Seven ratings repeat in the same order for overall, vsr, vsl and talent, followed by four misc
// columns: 4 * 7 + 4 = 32. Power is the one short column among bytes in each group, so a group
// copied for a new split must keep that difference. Table type 8 takes this array whole.
constexpr SQL_COLUMN players_batting_columns[] = {
    {"batting_ratings_overall_contact", SQL_FIELD_BYTE}, {"batting_ratings_overall_gap", SQL_FIELD_BYTE},
    {"batting_ratings_overall_eye", SQL_FIELD_BYTE}, {"batting_ratings_overall_strikeouts", SQL_FIELD_BYTE},
    {"batting_ratings_overall_hp", SQL_FIELD_BYTE}, {"batting_ratings_overall_power", SQL_FIELD_SHORT},
    {"batting_ratings_overall_babip", SQL_FIELD_BYTE}, {"batting_ratings_vsr_contact", SQL_FIELD_BYTE},
    {"batting_ratings_vsr_gap", SQL_FIELD_BYTE}, {"batting_ratings_vsr_eye", SQL_FIELD_BYTE},
    {"batting_ratings_vsr_strikeouts", SQL_FIELD_BYTE}, {"batting_ratings_vsr_hp", SQL_FIELD_BYTE},
    {"batting_ratings_vsr_power", SQL_FIELD_SHORT}, {"batting_ratings_vsr_babip", SQL_FIELD_BYTE},
    {"batting_ratings_vsl_contact", SQL_FIELD_BYTE}, {"batting_ratings_vsl_gap", SQL_FIELD_BYTE},
    {"batting_ratings_vsl_eye", SQL_FIELD_BYTE}, {"batting_ratings_vsl_strikeouts", SQL_FIELD_BYTE},
    {"batting_ratings_vsl_hp", SQL_FIELD_BYTE}, {"batting_ratings_vsl_power", SQL_FIELD_SHORT},
    {"batting_ratings_vsl_babip", SQL_FIELD_BYTE}, {"batting_ratings_talent_contact", SQL_FIELD_BYTE},
    {"batting_ratings_talent_gap", SQL_FIELD_BYTE}, {"batting_ratings_talent_eye", SQL_FIELD_BYTE},
    {"batting_ratings_talent_strikeouts", SQL_FIELD_BYTE}, {"batting_ratings_talent_hp", SQL_FIELD_BYTE},
    {"batting_ratings_talent_power", SQL_FIELD_SHORT}, {"batting_ratings_talent_babip", SQL_FIELD_BYTE},
    {"batting_ratings_misc_bunt", SQL_FIELD_BYTE}, {"batting_ratings_misc_bunt_for_hit", SQL_FIELD_BYTE},
    {"batting_ratings_misc_hitter_type", SQL_FIELD_BYTE}, {"batting_ratings_misc_groundball_pct", SQL_FIELD_BYTE},
};

// Six ratings repeat for overall, vsr, vsl and talent, then twelve pitch types come twice, first
// current and then talent, and four misc columns close the list: 24 + 24 + 4 = 52, each a byte. A
// new pitch type needs an entry in both runs of twelve to keep them parallel. Table type 8 takes
// this array whole as well.
constexpr SQL_COLUMN players_pitching_columns[] = {
    {"pitching_ratings_overall_stuff", SQL_FIELD_BYTE}, {"pitching_ratings_overall_control", SQL_FIELD_BYTE},
    {"pitching_ratings_overall_movement", SQL_FIELD_BYTE}, {"pitching_ratings_overall_balk", SQL_FIELD_BYTE},
    {"pitching_ratings_overall_hp", SQL_FIELD_BYTE}, {"pitching_ratings_overall_wild_pitch", SQL_FIELD_BYTE},
    {"pitching_ratings_vsr_stuff", SQL_FIELD_BYTE}, {"pitching_ratings_vsr_control", SQL_FIELD_BYTE},
    {"pitching_ratings_vsr_movement", SQL_FIELD_BYTE}, {"pitching_ratings_vsr_balk", SQL_FIELD_BYTE},
    {"pitching_ratings_vsr_hp", SQL_FIELD_BYTE}, {"pitching_ratings_vsr_wild_pitch", SQL_FIELD_BYTE},
    {"pitching_ratings_vsl_stuff", SQL_FIELD_BYTE}, {"pitching_ratings_vsl_control", SQL_FIELD_BYTE},
    {"pitching_ratings_vsl_movement", SQL_FIELD_BYTE}, {"pitching_ratings_vsl_balk", SQL_FIELD_BYTE},
    {"pitching_ratings_vsl_hp", SQL_FIELD_BYTE}, {"pitching_ratings_vsl_wild_pitch", SQL_FIELD_BYTE},
    {"pitching_ratings_talent_stuff", SQL_FIELD_BYTE}, {"pitching_ratings_talent_control", SQL_FIELD_BYTE},
    {"pitching_ratings_talent_movement", SQL_FIELD_BYTE}, {"pitching_ratings_talent_balk", SQL_FIELD_BYTE},
    {"pitching_ratings_talent_hp", SQL_FIELD_BYTE}, {"pitching_ratings_talent_wild_pitch", SQL_FIELD_BYTE},
    {"pitching_ratings_pitches_fastball", SQL_FIELD_BYTE}, {"pitching_ratings_pitches_slider", SQL_FIELD_BYTE},
    {"pitching_ratings_pitches_curveball", SQL_FIELD_BYTE}, {"pitching_ratings_pitches_screwball", SQL_FIELD_BYTE},
    {"pitching_ratings_pitches_forkball", SQL_FIELD_BYTE}, {"pitching_ratings_pitches_changeup", SQL_FIELD_BYTE},
    {"pitching_ratings_pitches_sinker", SQL_FIELD_BYTE}, {"pitching_ratings_pitches_splitter", SQL_FIELD_BYTE},
    {"pitching_ratings_pitches_knuckleball", SQL_FIELD_BYTE}, {"pitching_ratings_pitches_cutter", SQL_FIELD_BYTE},
    {"pitching_ratings_pitches_circlechange", SQL_FIELD_BYTE},
    {"pitching_ratings_pitches_knucklecurve", SQL_FIELD_BYTE},
    {"pitching_ratings_pitches_talent_fastball", SQL_FIELD_BYTE},
    {"pitching_ratings_pitches_talent_slider", SQL_FIELD_BYTE},
    {"pitching_ratings_pitches_talent_curveball", SQL_FIELD_BYTE},
    {"pitching_ratings_pitches_talent_screwball", SQL_FIELD_BYTE},
    {"pitching_ratings_pitches_talent_forkball", SQL_FIELD_BYTE},
    {"pitching_ratings_pitches_talent_changeup", SQL_FIELD_BYTE},
    {"pitching_ratings_pitches_talent_sinker", SQL_FIELD_BYTE},
    {"pitching_ratings_pitches_talent_splitter", SQL_FIELD_BYTE},
    {"pitching_ratings_pitches_talent_knuckleball", SQL_FIELD_BYTE},
    {"pitching_ratings_pitches_talent_cutter", SQL_FIELD_BYTE},
    {"pitching_ratings_pitches_talent_circlechange", SQL_FIELD_BYTE},
    {"pitching_ratings_pitches_talent_knucklecurve", SQL_FIELD_BYTE},
    {"pitching_ratings_misc_velocity", SQL_FIELD_BYTE}, {"pitching_ratings_misc_stamina", SQL_FIELD_BYTE},
    {"pitching_ratings_misc_ground_fly", SQL_FIELD_BYTE}, {"pitching_ratings_misc_hold", SQL_FIELD_BYTE},
};

// Three blocks whose sizes are relied on further down: byte ratings at indexes 0 to 8,
// fielding_experience0 to 9 at 9 to 18, and fielding_rating_pos1 to 9 at 19 to 27. The experience
// names count from 0 but the position names from 1, so the same digit sits at a different offset
// in its block: fielding_experience1 is the second of its block, fielding_rating_pos1 the first. A
// rating added to the first block must go before fielding_experience0 and raise
// fielding_rating_count.
constexpr SQL_COLUMN players_fielding_columns[] = {
    {"fielding_ratings_infield_range", SQL_FIELD_BYTE}, {"fielding_ratings_infield_arm", SQL_FIELD_BYTE},
    {"fielding_ratings_turn_doubleplay", SQL_FIELD_BYTE}, {"fielding_ratings_outfield_range", SQL_FIELD_BYTE},
    {"fielding_ratings_outfield_arm", SQL_FIELD_BYTE}, {"fielding_ratings_catcher_arm", SQL_FIELD_BYTE},
    {"fielding_ratings_catcher_ability", SQL_FIELD_BYTE}, {"fielding_ratings_infield_error", SQL_FIELD_BYTE},
    {"fielding_ratings_outfield_error", SQL_FIELD_BYTE}, {"fielding_experience0", SQL_FIELD_SHORT},
    {"fielding_experience1", SQL_FIELD_SHORT}, {"fielding_experience2", SQL_FIELD_SHORT},
    {"fielding_experience3", SQL_FIELD_SHORT}, {"fielding_experience4", SQL_FIELD_SHORT},
    {"fielding_experience5", SQL_FIELD_SHORT}, {"fielding_experience6", SQL_FIELD_SHORT},
    {"fielding_experience7", SQL_FIELD_SHORT}, {"fielding_experience8", SQL_FIELD_SHORT},
    {"fielding_experience9", SQL_FIELD_SHORT}, {"fielding_rating_pos1", SQL_FIELD_SHORT},
    {"fielding_rating_pos2", SQL_FIELD_SHORT}, {"fielding_rating_pos3", SQL_FIELD_SHORT},
    {"fielding_rating_pos4", SQL_FIELD_SHORT}, {"fielding_rating_pos5", SQL_FIELD_SHORT},
    {"fielding_rating_pos6", SQL_FIELD_SHORT}, {"fielding_rating_pos7", SQL_FIELD_SHORT},
    {"fielding_rating_pos8", SQL_FIELD_SHORT}, {"fielding_rating_pos9", SQL_FIELD_SHORT},
};

// Service time is kept as three measures, years, days and days this year, each for mlb, secondary
// and pro, so a further measure takes three columns. claimed_team_id is the one long column
// because it holds an id, and it is among the ids that PLAYER::remap_ids renumbers.
constexpr SQL_COLUMN players_roster_status_columns[] = {
    {"uniform_number", SQL_FIELD_SHORT}, {"playing_level", SQL_FIELD_SHORT}, {"is_active", SQL_FIELD_FLAG},
    {"is_on_secondary", SQL_FIELD_FLAG}, {"is_on_dl", SQL_FIELD_FLAG}, {"is_on_dl60", SQL_FIELD_FLAG},
    {"must_be_active", SQL_FIELD_FLAG}, {"just_signed", SQL_FIELD_FLAG}, {"was_on_active", SQL_FIELD_FLAG},
    {"was_on_secondary", SQL_FIELD_FLAG}, {"was_on_dl", SQL_FIELD_FLAG}, {"mlb_service_years", SQL_FIELD_SHORT},
    {"secondary_service_years", SQL_FIELD_SHORT}, {"pro_service_years", SQL_FIELD_SHORT},
    {"mlb_service_days", SQL_FIELD_SHORT}, {"secondary_service_days", SQL_FIELD_SHORT},
    {"pro_service_days", SQL_FIELD_SHORT}, {"mlb_service_days_this_year", SQL_FIELD_SHORT},
    {"secondary_service_days_this_year", SQL_FIELD_SHORT}, {"pro_service_days_this_year", SQL_FIELD_SHORT},
    {"dl_days_this_year", SQL_FIELD_SHORT}, {"years_protected_from_rule_5", SQL_FIELD_SHORT},
    {"is_on_waivers", SQL_FIELD_FLAG}, {"designated_for_assignment", SQL_FIELD_FLAG},
    {"irrevocable_waivers", SQL_FIELD_FLAG}, {"days_on_waivers", SQL_FIELD_SHORT},
    {"days_on_waivers_left", SQL_FIELD_SHORT}, {"days_on_dfa_left", SQL_FIELD_SHORT},
    {"claimed_team_id", SQL_FIELD_LONG}, {"last_day_on_waivers", SQL_FIELD_SHORT}, {"options_used", SQL_FIELD_SHORT},
    {"option_used_this_year", SQL_FIELD_FLAG}, {"has_received_arbitration", SQL_FIELD_FLAG},
    {"was_traded", SQL_FIELD_FLAG}, {"trade_status", SQL_FIELD_BYTE},
};

// The prefix in contract_team_id and contract_league_id keeps them apart from the team_id and
// league_id of players_common_columns, which go into the same table; without it the table would
// hold two columns of one name. Salaries have ten fixed slots, salary0 to salary9. This array
// serves table types 5 and 6, so a change here alters both.
constexpr SQL_COLUMN players_contract_columns[] = {
    {"is_major", SQL_FIELD_FLAG}, {"no_trade", SQL_FIELD_FLAG}, {"last_year_team_option", SQL_FIELD_FLAG},
    {"last_year_player_option", SQL_FIELD_FLAG}, {"last_year_vesting_option", SQL_FIELD_FLAG},
    {"contract_team_id", SQL_FIELD_LONG}, {"contract_league_id", SQL_FIELD_LONG}, {"season_year", SQL_FIELD_LONG},
    {"salary0", SQL_FIELD_LONG}, {"salary1", SQL_FIELD_LONG}, {"salary2", SQL_FIELD_LONG},
    {"salary3", SQL_FIELD_LONG}, {"salary4", SQL_FIELD_LONG}, {"salary5", SQL_FIELD_LONG},
    {"salary6", SQL_FIELD_LONG}, {"salary7", SQL_FIELD_LONG}, {"salary8", SQL_FIELD_LONG},
    {"salary9", SQL_FIELD_LONG}, {"years", SQL_FIELD_SHORT}, {"current_year", SQL_FIELD_SHORT},
    {"minimum_pa", SQL_FIELD_SHORT}, {"minimum_pa_bonus", SQL_FIELD_LONG}, {"minimum_ip", SQL_FIELD_SHORT},
    {"minimum_ip_bonus", SQL_FIELD_LONG}, {"mvp_bonus", SQL_FIELD_LONG}, {"cyyoung_bonus", SQL_FIELD_LONG},
    {"allstar_bonus", SQL_FIELD_LONG},
};

// season_performance is the one floating-point column here; the other twenty are short integers.
// None of these values goes into the scouted ratings table, so this array can change without
// touching table type 8.
constexpr SQL_COLUMN players_value_columns[] = {
    {"offensive_value", SQL_FIELD_SHORT}, {"offensive_value_talent", SQL_FIELD_SHORT},
    {"offensive_value_vsl", SQL_FIELD_SHORT}, {"offensive_value_vsr", SQL_FIELD_SHORT},
    {"pitching_value", SQL_FIELD_SHORT}, {"pitching_value_talent", SQL_FIELD_SHORT},
    {"pitching_value_vsl", SQL_FIELD_SHORT}, {"pitching_value_vsr", SQL_FIELD_SHORT},
    {"overall_value", SQL_FIELD_SHORT}, {"overall_value_vsl", SQL_FIELD_SHORT},
    {"overall_value_vsr", SQL_FIELD_SHORT}, {"talent_value", SQL_FIELD_SHORT}, {"career_value", SQL_FIELD_SHORT},
    {"leadoff_value_vsl", SQL_FIELD_SHORT}, {"leadoff_value_vsr", SQL_FIELD_SHORT},
    {"running_value", SQL_FIELD_SHORT}, {"stealing_value", SQL_FIELD_SHORT}, {"season_performance", SQL_FIELD_DOUBLE},
    {"stats_value", SQL_FIELD_SHORT}, {"stats_mod", SQL_FIELD_SHORT}, {"ratings_value", SQL_FIELD_SHORT},
};

// The first nine of the fielding table are its ratings, then come the ten
// experience columns and the nine position ratings.
constexpr size_t fielding_rating_count = 9;
// Together with the nine ratings this gives the index where the position ratings start: 9 + 10 =
// 19, fielding_rating_pos1. If an eleventh experience column were added and this stayed at 10,
// that column would slip into the scouted ratings.
constexpr size_t fielding_experience_count = 10;

// "players_scouted_ratings": the scout's coach id, then the running
// ratings of "players" and every rating of the batting, pitching and
// fielding tables, without the fielding experience.
constexpr SQL_COLUMN scouting_coach_column[] = {{"scouting_coach_id", SQL_FIELD_LONG}};

// Index counted from 0 in players_basic_columns: fatigue_played_today is entry 50, so the speed
// rating is 51, stealing 52 and baserunning 53.
constexpr size_t running_ratings_first = 51;
// These checks stop the build when an edit to players_basic_columns shifts the slice. They pin its
// first and last entries by name, so the stealing rating has to stay between the two. Going
// through string_view compares the characters of the names, where == on plain character pointers
// would compare addresses.
static_assert(std::string_view(players_basic_columns[running_ratings_first].name) == "running_ratings_speed");
static_assert(std::string_view(players_basic_columns[running_ratings_first + 2].name) ==
              "running_ratings_baserunning");

// Expects a table that is not null and already has the common columns; its caller sees to both. It
// contributes 1 + 3 + 32 + 52 + 9 + 9 = 106 columns, 109 with the three common ones. The result is
// a constant true, which lets the caller return it directly.
bool add_scouted_ratings_columns(SQLDB_TABLE* table)
{
    add_sql_columns(table, scouting_coach_column);
    // Takes entries 51 to 53 as a view into the array, so the names and types are written down
    // once and both tables follow the same definition.
    add_sql_columns(table, SQL_COLUMNS(players_basic_columns).subspan(running_ratings_first, 3));
    add_sql_columns(table, players_batting_columns);
    add_sql_columns(table, players_pitching_columns);
    // A view over the whole array, named because two separate cuts are taken from it.
    const SQL_COLUMNS fielding(players_fielding_columns);
    // Entries 0 to 8, the byte ratings from infield range to outfield error.
    add_sql_columns(table, fielding.first(fielding_rating_count));
    // Starts at 19 and runs to the end of the array, leaving out entries 9 to 18. With no length
    // given, a column appended after fielding_rating_pos9 would join the scouted ratings by
    // itself.
    add_sql_columns(table, fielding.subspan(fielding_rating_count + fielding_experience_count));
    return true;
}

}  // namespace

// Types 0 to 7 are looked up in by_type, and type 8 is built by hand because its columns come from
// several arrays.
bool PLAYER::sqldb_create_fields_list_in_table_object(SQLDB_TABLE* table, int32_t table_type)
{
    // The position in this list is the table type: 0 is the basic table, 3 fielding, 7 values.
    // Reordering the entries would give tables each other's columns. The contract columns stand at
    // both 5 and 6 on purpose, and dropping one of them would move the value table from 7 to 6.
    // The entries are views of the arrays above, not copies.
    static constexpr SQL_COLUMNS by_type[] = {
        players_basic_columns,    players_batting_columns,  players_pitching_columns,
        players_fielding_columns, players_roster_status_columns, players_contract_columns,
        players_contract_columns, players_value_columns,
    };
    // Type 8 lies just past the last index of by_type, so it has to be caught before the general
    // call. A ninth entry in by_type would be hidden by this branch. With a null table the branch
    // is skipped, because add_scouted_ratings_columns does not test for one.
    if (table && table_type == 8) {
        // This branch bypasses the general call, which is handed the common columns as an
        // argument, so they are added here, ahead of the ratings.
        add_sql_columns(table, players_common_columns);
        return add_scouted_ratings_columns(table);
    }
    // Takes the remaining cases: types 0 to 7, type numbers outside the list, and a null table of
    // whatever type. Its result is passed on unchanged.
    return add_typed_sql_columns(table, "PLAYER", players_common_columns, table_type, by_type);
}
