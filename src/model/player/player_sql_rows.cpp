// The dump rows of a player: his nine tables and his awards, streaks and
// league-leader places. Texts go to the table object as they are; quoting
// them for a dialect, or binding them for a direct write, is the dump's.

#include "model/player/player_sql_rows.h"

#include <cstdio>

#include "model/database/database.h"
#include "model/exchange/sqldb_table.h"
#include "model/league/player_league_leader.h"
#include "model/player/player.h"
#include "model/player/player_sub_records.h"
#include "model/player/stat_sql_rows.h"
#include "model/world/world.h"
#include "platform/kelm_string.h"
#include "platform/message_boxes.h"
#include "platform/number_texts.h"

namespace {

// "<prefix><index>", the name of one column of a numbered group.
class NUMBERED_COLUMN {
public:
    // snprintf never writes past the buffer and always ends the text, so a name that is too long
    // would be cut, not overflow. With "salary" and 3 the name is "salary3"; the index is written
    // without padding.
    NUMBERED_COLUMN(const char* prefix, int index) { std::snprintf(name, sizeof name, "%s%d", prefix, index); }
    // The conversion lets a temporary stand directly in a setter call. The pointer leads into that
    // temporary's own buffer, which lives until the end of the full statement, so it must not be
    // kept in a variable for later use.
    operator const char*() const { return name; }

private:
    // Room for 63 characters and the closing null. The longest names built here, such as
    // "fielding_experience9", take 20.
    char name[64];
};

// "<group>_<rating>", the name of one column of a rating group.
class GROUP_COLUMN {
public:
    // The underscore is added here, so groups are passed without a trailing one:
    // "batting_ratings_vsr" and "gap" give "batting_ratings_vsr_gap".
    GROUP_COLUMN(const char* group, const char* rating) { std::snprintf(name, sizeof name, "%s_%s", group, rating); }
    // The same lifetime rule holds as for the numbered names: the pointer is good for the
    // statement that creates the object, no longer.
    operator const char*() const { return name; }

private:
    // The longest name made here, "pitching_ratings_pitches_talent_circlechange", has 44
    // characters. A cut name could fall together with another column's, so a longer group or
    // rating name has to stay within 95.
    char name[96];
};

// Writes one group of seven ratings under the given column prefix. The order of the calls is the
// order of the columns in the row, so a new rating changes the layout of each table that uses the
// group.
void set_batting_group(SQLDB_TABLE* table, const char* group, const BATTING_RATINGS& r)
{
    table->set_byte(GROUP_COLUMN(group, "contact"), r.contact);
    table->set_byte(GROUP_COLUMN(group, "gap"), r.gap);
    table->set_byte(GROUP_COLUMN(group, "eye"), r.eye);
    table->set_byte(GROUP_COLUMN(group, "strikeouts"), r.strikeouts);
    table->set_byte(GROUP_COLUMN(group, "hp"), r.hp);
    // Power is the one rating of the group with a 16-bit column. The byte setter would keep just
    // the low eight bits, so 300 would arrive as 44.
    table->set_short(GROUP_COLUMN(group, "power"), r.power);
    table->set_byte(GROUP_COLUMN(group, "babip"), r.babip);
}

// Fills 32 columns: four groups of seven, then four single ratings. Table types 1 and 8 both go
// through here, so their batting parts cannot drift apart, and a change made for one also changes
// the other.
void set_batting_columns(SQLDB_TABLE* table, const PLAYER& p)
{
    set_batting_group(table, "batting_ratings_overall", p.batting_ratings_overall);
    set_batting_group(table, "batting_ratings_vsr", p.batting_ratings_vsr);
    set_batting_group(table, "batting_ratings_vsl", p.batting_ratings_vsl);
    set_batting_group(table, "batting_ratings_talent", p.batting_ratings_talent);
    table->set_byte("batting_ratings_misc_bunt", p.batting_ratings_misc.bunt);
    table->set_byte("batting_ratings_misc_bunt_for_hit", p.batting_ratings_misc.bunt_for_hit);
    table->set_byte("batting_ratings_misc_hitter_type", p.batting_ratings_misc.hitter_type);
    table->set_byte("batting_ratings_misc_groundball_pct", p.batting_ratings_misc.groundball_pct);
}

// Writes the six ratings of one pitching group, all as bytes. It is called for the overall, vsr,
// vsl and talent groups, which differ in the prefix and the source record alone.
void set_pitching_group(SQLDB_TABLE* table, const char* group, const PITCHING_RATINGS& r)
{
    table->set_byte(GROUP_COLUMN(group, "stuff"), r.stuff);
    table->set_byte(GROUP_COLUMN(group, "control"), r.control);
    table->set_byte(GROUP_COLUMN(group, "movement"), r.movement);
    table->set_byte(GROUP_COLUMN(group, "balk"), r.balk);
    table->set_byte(GROUP_COLUMN(group, "hp"), r.hp);
    table->set_byte(GROUP_COLUMN(group, "wild_pitch"), r.wild_pitch);
}

// Writes one value for each of twelve pitches. The current and the talent values share this code;
// the prefix keeps them apart, as in "pitching_ratings_pitches_cutter" and
// "pitching_ratings_pitches_talent_cutter".
void set_pitch_block(SQLDB_TABLE* table, const char* group, const PITCH_RATINGS& r)
{
    table->set_byte(GROUP_COLUMN(group, "fastball"), r.fastball);
    table->set_byte(GROUP_COLUMN(group, "slider"), r.slider);
    table->set_byte(GROUP_COLUMN(group, "curveball"), r.curveball);
    table->set_byte(GROUP_COLUMN(group, "screwball"), r.screwball);
    table->set_byte(GROUP_COLUMN(group, "forkball"), r.forkball);
    table->set_byte(GROUP_COLUMN(group, "changeup"), r.changeup);
    table->set_byte(GROUP_COLUMN(group, "sinker"), r.sinker);
    table->set_byte(GROUP_COLUMN(group, "splitter"), r.splitter);
    table->set_byte(GROUP_COLUMN(group, "knuckleball"), r.knuckleball);
    table->set_byte(GROUP_COLUMN(group, "cutter"), r.cutter);
    table->set_byte(GROUP_COLUMN(group, "circlechange"), r.circlechange);
    table->set_byte(GROUP_COLUMN(group, "knucklecurve"), r.knucklecurve);
}

// Fills 52 columns: four groups of six, two blocks of twelve pitches and four single ratings.
// Table types 2 and 8 share it, so a column added here appears in both rows.
void set_pitching_columns(SQLDB_TABLE* table, const PLAYER& p)
{
    set_pitching_group(table, "pitching_ratings_overall", p.pitching_ratings_overall);
    set_pitching_group(table, "pitching_ratings_vsr", p.pitching_ratings_vsr);
    set_pitching_group(table, "pitching_ratings_vsl", p.pitching_ratings_vsl);
    set_pitching_group(table, "pitching_ratings_talent", p.pitching_ratings_talent);
    set_pitch_block(table, "pitching_ratings_pitches", p.pitching_ratings_pitches);
    set_pitch_block(table, "pitching_ratings_pitches_talent", p.pitching_ratings_pitches_talent);
    table->set_byte("pitching_ratings_misc_velocity", p.pitching_ratings_misc.velocity);
    table->set_byte("pitching_ratings_misc_stamina", p.pitching_ratings_misc.stamina);
    table->set_byte("pitching_ratings_misc_ground_fly", p.pitching_ratings_misc.ground_fly);
    table->set_byte("pitching_ratings_misc_hold", p.pitching_ratings_misc.hold);
}

// Takes the rating record instead of the player. The caller adds what differs between its rows:
// table type 3 follows with the experience columns, table type 8 does not.
void set_fielding_ratings(SQLDB_TABLE* table, const FIELDING_RATINGS& r)
{
    table->set_byte("fielding_ratings_infield_range", r.infield_range);
    table->set_byte("fielding_ratings_infield_arm", r.infield_arm);
    table->set_byte("fielding_ratings_turn_doubleplay", r.turn_doubleplay);
    table->set_byte("fielding_ratings_outfield_range", r.outfield_range);
    table->set_byte("fielding_ratings_outfield_arm", r.outfield_arm);
    table->set_byte("fielding_ratings_catcher_arm", r.catcher_arm);
    table->set_byte("fielding_ratings_catcher_ability", r.catcher_ability);
    table->set_byte("fielding_ratings_infield_error", r.infield_error);
    table->set_byte("fielding_ratings_outfield_error", r.outfield_error);
}

// The record is a parameter because two different ones are written under the same column names:
// the players row passes the internal running ratings, the scouted-ratings row the listed ones.
void set_running_ratings(SQLDB_TABLE* table, const RUNNING_RATINGS& r)
{
    table->set_byte("running_ratings_speed", r.speed);
    table->set_byte("running_ratings_stealing", r.stealing);
    table->set_byte("running_ratings_baserunning", r.baserunning);
}

// fielding_rating_pos1 to 9 of the fielding and scouted-ratings rows.
void set_position_ratings(SQLDB_TABLE* table, const PLAYER& p)
{
    // These ratings are calculated for the row, not read from a field. The position serves as both
    // the argument and the column suffix, so position 6 fills fielding_rating_pos6. Counting
    // starts at 1; there is no fielding_rating_pos0.
    for (int32_t position = 1; position <= 9; ++position)
        table->set_short(NUMBERED_COLUMN("fielding_rating_pos", position),
                         p.calc_position_rating(false, true, position));
}

// Gives null when no database is current, and also when the current one has no world, so callers
// must test the result before they read a date or a setting from it.
const WORLD* the_world() { return current_database ? current_database->world : nullptr; }

// An amount in the world's currency, rounded half away from zero.
int32_t in_world_currency(int32_t amount)
{
    // Without a world the factor is 1.0 and the amount goes out unchanged.
    const WORLD* world = the_world();
    // The product is rounded once, after the multiplication. With a coefficient of 1.5 an amount
    // of 7 becomes 10.5 and then 11; with 0.5 an amount of -1 becomes -0.5 and then -1.
    return round_to_int(amount * (world ? world->settings.financial_coefficient : 1.0));
}

// Writes one contract under fixed column names. The current contract and the extension both use
// it, so their rows have the same columns and are told apart by the table type.
void set_contract_columns(SQLDB_TABLE* table, const PLAYER_CONTRACT& c)
{
    // One stored option kind is spread over three flag columns. A vesting option gives 0, 0, 1 for
    // team, player and vesting; a kind that matches none of the three constants leaves all of them
    // 0.
    const uint8_t last_year_option = c.option_type[1];
    table->set_byte("is_major", c.is_major);
    table->set_byte("no_trade", c.no_trade);
    table->set_char("last_year_team_option", last_year_option == CONTRACT_OPTION_TEAM ? 1 : 0);
    table->set_char("last_year_player_option", last_year_option == CONTRACT_OPTION_PLAYER ? 1 : 0);
    table->set_char("last_year_vesting_option", last_year_option == CONTRACT_OPTION_VESTING ? 1 : 0);
    table->set_long("contract_team_id", c.contract_team_id);
    table->set_long("contract_league_id", c.contract_league_id);
    table->set_long("season_year", c.season_year);
    // All salary slots are written, whatever the number of years in the contract, so the row has
    // the same columns for each player. The suffix is the array index and starts at 0: the first
    // year is salary0.
    for (int i = 0; i < PLAYER_CONTRACT_MAX_YEARS; ++i)
        table->set_long(NUMBERED_COLUMN("salary", i), in_world_currency(c.salary[i]));
    table->set_byte("years", c.years);
    table->set_byte("current_year", c.current_year);
    // The minimum is a threshold and goes out as stored; the bonus tied to it is money and goes
    // through the currency conversion. The same split holds for minimum_ip, and a new money column
    // needs the conversion too.
    table->set_short("minimum_pa", c.minimum_pa);
    table->set_long("minimum_pa_bonus", in_world_currency(c.minimum_pa_bonus));
    table->set_short("minimum_ip", c.minimum_ip);
    table->set_long("minimum_ip_bonus", in_world_currency(c.minimum_ip_bonus));
    table->set_long("mvp_bonus", in_world_currency(c.mvp_bonus));
    table->set_long("cyyoung_bonus", in_world_currency(c.cyyoung_bonus));
    table->set_long("allstar_bonus", in_world_currency(c.allstar_bonus));
}

// Copies the stored values as they are; nothing is recalculated here, so the row is as current as
// the record it is given.
void set_value_columns(SQLDB_TABLE* table, const PLAYER_VALUES& v)
{
    table->set_short("offensive_value", v.offensive_value);
    table->set_short("offensive_value_talent", v.offensive_value_talent);
    table->set_short("offensive_value_vsl", v.offensive_value_vsl);
    table->set_short("offensive_value_vsr", v.offensive_value_vsr);
    table->set_short("pitching_value", v.pitching_value);
    table->set_short("pitching_value_talent", v.pitching_value_talent);
    table->set_short("pitching_value_vsl", v.pitching_value_vsl);
    table->set_short("pitching_value_vsr", v.pitching_value_vsr);
    table->set_short("overall_value", v.overall_value);
    table->set_short("overall_value_vsl", v.overall_value_vsl);
    table->set_short("overall_value_vsr", v.overall_value_vsr);
    table->set_short("talent_value", v.talent_value);
    table->set_short("career_value", v.career_value);
    table->set_short("leadoff_value_vsl", v.leadoff_value_vsl);
    table->set_short("leadoff_value_vsr", v.leadoff_value_vsr);
    table->set_short("running_value", v.running_value);
    table->set_short("stealing_value", v.stealing_value);
    // The one fractional column of this row. A short setter would drop the part after the decimal
    // point.
    table->set_double("season_performance", v.season_performance);
    table->set_short("stats_value", v.stats_value);
    table->set_short("stats_mod", v.stats_mod);
    table->set_short("ratings_value", v.ratings_value);
}

// Copies the roster state straight from the player's fields. The service times come in two sizes:
// the year counts are bytes, while the day counts are shorts because a byte ends at 255.
void set_roster_columns(SQLDB_TABLE* table, const PLAYER& p)
{
    // This is the roster's own number, not the field uniform_number, although both rows call the
    // column uniform_number. A player can have 12 in the players row and 34 here.
    table->set_byte("uniform_number", p.roster_uniform_number);
    table->set_byte("playing_level", p.playing_level);
    table->set_byte("is_active", p.is_active);
    table->set_byte("is_on_secondary", p.is_on_secondary);
    table->set_byte("is_on_dl", p.is_on_dl);
    table->set_byte("is_on_dl60", p.is_on_dl60);
    table->set_byte("must_be_active", p.must_be_active);
    table->set_byte("just_signed", p.just_signed);
    table->set_byte("was_on_active", p.was_on_active);
    table->set_byte("was_on_secondary", p.was_on_secondary);
    table->set_byte("was_on_dl", p.was_on_dl);
    table->set_byte("mlb_service_years", p.mlb_service_years);
    table->set_byte("secondary_service_years", p.secondary_service_years);
    table->set_byte("pro_service_years", p.pro_service_years);
    table->set_short("mlb_service_days", p.mlb_service_days);
    table->set_short("secondary_service_days", p.secondary_service_days);
    table->set_short("pro_service_days", p.pro_service_days);
    table->set_short("mlb_service_days_this_year", p.mlb_service_days_this_year);
    table->set_short("secondary_service_days_this_year", p.secondary_service_days_this_year);
    table->set_short("pro_service_days_this_year", p.pro_service_days_this_year);
    table->set_short("dl_days_this_year", p.dl_days_this_year);
    table->set_short("years_protected_from_rule_5", p.years_protected_from_rule_5);
    table->set_byte("is_on_waivers", p.is_on_waivers);
    table->set_byte("designated_for_assignment", p.designated_for_assignment);
    table->set_byte("irrevocable_waivers", p.irrevocable_waivers);
    table->set_byte("days_on_waivers", p.days_on_waivers);
    table->set_byte("days_on_waivers_left", p.days_on_waivers_left);
    table->set_byte("days_on_dfa_left", p.days_on_dfa_left);
    table->set_long("claimed_team_id", p.claimed_team_id);
    table->set_short("last_day_on_waivers", p.last_day_on_waivers);
    table->set_short("options_used", p.options_used);
    table->set_byte("option_used_this_year", p.option_used_this_year);
    table->set_byte("has_received_arbitration", p.has_received_arbitration);
    table->set_byte("was_traded", p.was_traded);
    table->set_byte("trade_status", p.trade_status);
}

}  // namespace

// Writes what follows the three id columns in a table type 0 row. It is not a pure copy: the age
// is refreshed in the player first, so building this row can change him, and the method cannot be
// const.
void PLAYER::set_player_sql_columns(SQLDB_TABLE* table)
{
    // The age on the world's day, kept in the person too; without a world
    // day there is nothing to measure against and the kept age stands.
    const WORLD* world = the_world();
    // Both the world and its date are tested before the calculation. For a birth date of 15 June
    // 1980 and a world day of 14 June 2010 the result is 29, because the thirtieth birthday is
    // still a day away.
    if (world && world->current_date.is_set())
        age = int16_t(date_of_birth.years_between(world->current_date));

    // The c_str() pointers are meant for the length of the call. A table object that keeps the
    // text beyond it has to copy the characters.
    table->set_text("first_name", get_first_name().c_str());
    table->set_text("last_name", get_last_name().c_str());
    table->set_text("nick_name", get_nick_name().c_str());
    table->set_short("age", age);
    // Dates have their own setter, which decides how an empty date is written, so no test for one
    // is needed here.
    table->set_date("date_of_birth", date_of_birth);
    table->set_long("city_of_birth_id", city_of_birth_id);
    table->set_long("nation_id", nation_id);
    table->set_long("second_nation_id", second_nation_id);
    table->set_short("weight", weight);
    table->set_short("height", height);
    table->set_byte("retired", retired);
    table->set_byte("free_agent", free_agent);
    table->set_long("last_league_id", last_league_id);
    table->set_long("last_team_id", last_team_id);
    table->set_long("organization_id", organization_id);
    table->set_long("last_organization_id", last_organization_id);
    table->set_long("language_ids0", language_ids0);
    table->set_long("language_ids1", language_ids1);
    table->set_byte("uniform_number", uniform_number);
    table->set_short("experience", experience);
    table->set_byte("person_type", person_type);
    // The hand columns are signed, unlike the other byte fields of this row. The cast keeps the
    // bits and changes the reading: a stored 200 goes out as -56.
    table->set_char("bats", int8_t(bats));
    table->set_char("throws", int8_t(throws));
    table->set_byte("personality_greed", personality_greed);
    table->set_byte("personality_loyalty", personality_loyalty);
    table->set_byte("personality_play_for_winner", personality_play_for_winner);
    table->set_byte("personality_work_ethic", personality_work_ethic);
    table->set_byte("personality_intelligence", personality_intelligence);
    table->set_byte("personality_leader", personality_leader);
    table->set_text("historical_id", historical_id.c_str());
    table->set_text("historical_team_id", historical_team_id.c_str());
    table->set_long("best_contract_offer_id", best_contract_offer_id);
    table->set_byte("injury_is_injured", injury_is_injured);
    table->set_byte("injury_dtd_injury", injury_dtd_injury);
    table->set_byte("injury_career_ending", injury_career_ending);
    table->set_byte("injury_dl_left", injury_dl_left);
    table->set_short("injury_left", injury_left);
    table->set_short("dtd_injury_effect", dtd_injury_effect);
    table->set_long("injury_id", injury_id);
    table->set_byte("prone_overall", prone_overall);
    table->set_byte("prone_leg", prone_leg);
    table->set_byte("prone_back", prone_back);
    table->set_byte("prone_arm", prone_arm);
    // One column for each stored day, with the index as suffix from 0 up. A change of
    // PLAYER_FATIGUE_DAYS changes the number of columns in the row.
    for (int i = 0; i < PLAYER_FATIGUE_DAYS; ++i)
        table->set_ushort(NUMBERED_COLUMN("fatigue_pitches", i), fatigue_pitches[i]);
    table->set_ushort("fatigue_points", fatigue_points);
    table->set_byte("fatigue_played_today", fatigue_played_today);
    // The players row holds the stored (internal) running ratings; the
    // listed ones, which the dump fills per its rating options, belong to
    // the scouted-ratings row.
    set_running_ratings(table, internal_running_ratings);
    table->set_byte("position", position);
    table->set_byte("role", role);
    table->set_byte("college", college);
    table->set_ushort("draft_year", draft_year);
    table->set_byte("draft_round", draft_round);
    table->set_byte("draft_supplemental", draft_supplemental);
    table->set_byte("draft_pick", draft_pick);
    table->set_ushort("draft_overall_pick", draft_overall_pick);
    table->set_byte("draft_eligible", draft_eligible);
    table->set_byte("hidden", hidden);
    table->set_long("draft_league_id", draft_league_id);
    table->set_long("draft_team_id", draft_team_id);
    table->set_byte("turned_coach", turned_coach);
    table->set_byte("hall_of_fame", hall_of_fame);
    table->set_short("rust", rust);
    table->set_short("inducted", inducted);
    // The strategy settings mix long and byte columns. The setter chosen decides the kind of the
    // column, so it has to stay as it is for each name even where neighbours look alike.
    table->set_byte("strategy_override_team", strategy_override_team);
    table->set_long("strategy_stealing", strategy_stealing);
    table->set_long("strategy_running", strategy_running);
    table->set_long("strategy_bunt_for_hit", strategy_bunt_for_hit);
    table->set_long("strategy_sac_bunt", strategy_sac_bunt);
    table->set_long("strategy_hit_run", strategy_hit_run);
    table->set_long("strategy_hook_start", strategy_hook_start);
    table->set_long("strategy_hook_relief", strategy_hook_relief);
    table->set_long("strategy_pitch_count", strategy_pitch_count);
    table->set_byte("strategy_only_allow_single_inning_saves", strategy_only_allow_single_inning_saves);
    table->set_long("strategy_pitch_around", strategy_pitch_around);
    table->set_byte("strategy_sticky_lineup", strategy_sticky_lineup);
    table->set_byte("strategy_sticky_position", strategy_sticky_position);
    table->set_byte("strategy_no_pinch_if_rested", strategy_no_pinch_if_rested);
    table->set_byte("strategy_never_pinch_hit", strategy_never_pinch_hit);
    table->set_byte("strategy_defensive_sub", strategy_defensive_sub);
    table->set_byte("strategy_never_defensive_sub_for", strategy_never_defensive_sub_for);
    table->set_byte("local_pop", local_pop);
    table->set_byte("national_pop", national_pop);
    table->set_byte("draft_protected", draft_protected);
    table->set_short("morale", morale);
    table->set_short("morale_player_performance", morale_player_performance);
    table->set_short("morale_team_performance", morale_team_performance);
    table->set_short("morale_team_transactions", morale_team_transactions);
    table->set_byte("expectation", expectation);
    table->set_short("morale_player_role", morale_player_role);
}

// Builds one row: the ids first, then the columns that belong to the table type, 0 to 8. The
// result is false for a null table or an unknown type, each with an error box.
bool PLAYER::sqldb_copy_values_into_table_object(SQLDB_TABLE* table, int32_t table_type)
{
    // This test has to come before anything else. The setters need the object, and table type 0
    // would otherwise refresh the player's age for a row that is never built.
    if (!table)
        return refuse_missing_sql_table("PLAYER");
    // These three columns open the row of each table type and are set before the type is looked
    // at. After a refusal for an unknown type they are already in the table object, so a caller
    // has to drop the row on false.
    table->set_long("player_id", id);
    table->set_long("team_id", team_id);
    table->set_long("league_id", league_id);
    switch (table_type) {
    case 0:
        set_player_sql_columns(table);
        break;
    case 1:
        set_batting_columns(table, *this);
        break;
    case 2:
        set_pitching_columns(table, *this);
        break;
    case 3:
        set_fielding_ratings(table, fielding_ratings);
        // Experience is stored with an index that starts at 0, while the position ratings after it
        // start at 1. Both use the position number as suffix, so fielding_experience6 goes with
        // fielding_rating_pos6.
        for (int i = 0; i < PLAYER_FIELDING_EXPERIENCE; ++i)
            table->set_byte(NUMBERED_COLUMN("fielding_experience", i), fielding_experience[i]);
        set_position_ratings(table, *this);
        break;
    case 4:
        set_roster_columns(table, *this);
        break;
    case 5:
        set_contract_columns(table, contract);
        break;
    // The same columns as table type 5, filled from the extension instead of the contract in
    // force.
    case 6:
        set_contract_columns(table, contract_extension);
        break;
    case 7:
        set_value_columns(table, values);
        break;
    // The scouted-ratings row joins the running, batting, pitching and fielding parts of the other
    // rows. It leaves out the fielding experience, and the order of the five calls fixes the order
    // of its columns.
    case 8:
        set_running_ratings(table, running_ratings);
        set_batting_columns(table, *this);
        set_pitching_columns(table, *this);
        set_fielding_ratings(table, fielding_ratings);
        set_position_ratings(table, *this);
        break;
    default:
        error_msgbox("PLAYER::sqldb_copy_values_into_table_object - unknown table type");
        return false;
    }
    // True means that the table object was there and its type was known. The setters' own results
    // are not part of the answer.
    return true;
}

// The player id comes from the caller, while the rest of the row is read from the award. Year and
// season are separate columns and may differ, as with year 2010 and season 2009.
bool sqldb_copy_values_into_table_object(int32_t player_id, SQLDB_TABLE* table, const PLAYER_AWARD& award)
{
    if (!table)
        return refuse_missing_sql_table("PLAYER_AWARD");
    table->set_long("player_id", player_id);
    table->set_long("league_id", award.league_id);
    table->set_long("team_id", award.team_id);
    table->set_byte("sub_league_id", award.sub_league_id);
    table->set_byte("award_id", award.award_id);
    table->set_short("year", award.year);
    table->set_short("season", award.season);
    table->set_byte("position", award.position);
    table->set_byte("day", award.day);
    table->set_byte("month", award.month);
    return true;
}

// The row of one streak. Its value column is a byte, so it can carry 0 to 255.
bool sqldb_copy_values_into_table_object(int32_t player_id, SQLDB_TABLE* table, const PLAYER_STREAK& streak)
{
    if (!table)
        return refuse_missing_sql_table("PLAYER_STREAK");
    table->set_long("player_id", player_id);
    table->set_long("league_id", streak.league_id);
    table->set_byte("streak_id", streak.streak_id);
    table->set_byte("value", streak.value);
    table->set_byte("has_ended", streak.has_ended);
    // Both dates go through the date setter, so a streak without an end date needs no case of its
    // own here; has_ended is a separate column and is not derived from the date.
    table->set_date("started", streak.started);
    table->set_date("ended", streak.ended);
    return true;
}

// The league id is handed in beside the entry. With 99 stored in the entry and 2 given, the row
// says 2, so the caller decides which league the place is filed under.
bool sqldb_copy_values_into_table_object(int32_t player_id, SQLDB_TABLE* table, const PLAYER_LEAGUE_LEADER& leader,
                                         int32_t league_id)
{
    if (!table)
        return refuse_missing_sql_table("PLAYER_LEAGUE_LEADER");
    table->set_long("player_id", player_id);
    table->set_long("league_id", league_id);
    // The sub-league is an unsigned byte, so the LEADER_WHOLE_LEAGUE marker appears in the row as
    // 255, not as a negative number.
    table->set_byte("sub_league_id", leader.sub_league_id);
    table->set_short("year", leader.year);
    table->set_byte("category", leader.category);
    table->set_byte("place", leader.place);
    table->set_double("amount", leader.amount);
    return true;
}
