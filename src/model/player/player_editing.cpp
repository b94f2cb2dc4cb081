/*
 * Edits single fields of a player, his contracts and his team. Values arrive as 64-bit numbers,
 * are checked against the field's range or held within it, and only then narrowed and stored.
 * Small lookup functions turn a field code into a pointer to the member, or null when the code
 * belongs to another group, and the caller then tries the next group. The setters call
 * mark_changed after storing, not after a refusal. Some edits also adjust related fields so that
 * they agree, such as a role with its position or service years with service days.
 */
#include "model/player/player_editing.h"

#include <cstdint>

#include "model/codes.h"
#include "model/contracts/player_contract.h"
#include "model/database/database.h"
#include "model/database/injury_tables.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/player_actions.h"
#include "model/team/roster_slots.h"
#include "model/team/team.h"
#include "model/world/geography.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"

namespace {

// The same 1 to 200 serves the injury proneness fields in set_player_injury.
constexpr int64_t PERSONALITY_LOW = 1, PERSONALITY_HIGH = 200;
constexpr int64_t MORALE_LIMIT = 500, ROLE_MORALE_LIMIT = 5000;
constexpr int64_t SHORT_HIGH = 32767, BYTE_HIGH = 255;
constexpr int32_t DEFAULT_SERVICE_DAYS = 172;

// Takes 64 bits so that callers can test a value before narrowing it; cast to uint8_t first, 256
// would pass as 0.
bool within(int64_t value, int64_t low, int64_t high)
{
    return value >= low && value <= high;
}

bool is_flag(int64_t value)
{
    return value == 0 || value == 1;
}

// The money fields hold 32 bits; a typed amount beyond them is held at the
// nearest end rather than wrapped.
int32_t money(int64_t value)
{
    if (value > INT32_MAX)
        return INT32_MAX;
    if (value < INT32_MIN)
        return INT32_MIN;
    return int32_t(value);
}

// Null means that the field is not a personality trait, not an error: set_player_status then goes
// on to the morale parts.
uint8_t* personality_field(PLAYER& player, PLAYER_STATUS_FIELD field)
{
    switch (field) {
    case PLAYER_STATUS_LEADERSHIP: return &player.personality_leader;
    case PLAYER_STATUS_PLAY_FOR_WINNER: return &player.personality_play_for_winner;
    case PLAYER_STATUS_LOYALTY: return &player.personality_loyalty;
    case PLAYER_STATUS_GREED: return &player.personality_greed;
    case PLAYER_STATUS_WORK_ETHIC: return &player.personality_work_ethic;
    case PLAYER_STATUS_INTELLIGENCE: return &player.personality_intelligence;
    default: return nullptr;
    }
}

int16_t* morale_field(PLAYER& player, PLAYER_STATUS_FIELD field)
{
    switch (field) {
    case PLAYER_STATUS_MORALE_TEAM_PERFORMANCE: return &player.morale_team_performance;
    case PLAYER_STATUS_MORALE_TEAM_TRANSACTIONS: return &player.morale_team_transactions;
    case PLAYER_STATUS_MORALE_PLAYER_PERFORMANCE: return &player.morale_player_performance;
    case PLAYER_STATUS_MORALE_ROLE: return &player.morale_player_role;
    default: return nullptr;
    }
}

uint8_t* proneness_field(PLAYER& player, PLAYER_INJURY_FIELD field)
{
    switch (field) {
    case PLAYER_INJURY_PRONE_OVERALL: return &player.prone_overall;
    case PLAYER_INJURY_PRONE_BACK: return &player.prone_back;
    case PLAYER_INJURY_PRONE_LEGS: return &player.prone_leg;
    case PLAYER_INJURY_PRONE_ARM: return &player.prone_arm;
    default: return nullptr;
    }
}

// Sets the flag and the start date together. The days left and the length stay with the caller,
// because the career-ending case must keep days already there.
void injured_from(PLAYER& player, const CALENDAR_DATE& today)
{
    player.injury_is_injured = 1;
    player.injury_date = today;
}

// The amounts found here share one rule in edit_contract_terms: they are held within 32 bits and
// otherwise stored as given, negative ones included.
int32_t* contract_money_field(PLAYER_CONTRACT& contract, PLAYER_CONTRACT_FIELD field)
{
    switch (field) {
    case PLAYER_CONTRACT_HITTER_AWARD_BONUS: return &contract.mvp_bonus;
    case PLAYER_CONTRACT_PITCHER_AWARD_BONUS: return &contract.cyyoung_bonus;
    case PLAYER_CONTRACT_ALL_STAR_BONUS: return &contract.allstar_bonus;
    case PLAYER_CONTRACT_MINIMUM_PA_BONUS: return &contract.minimum_pa_bonus;
    case PLAYER_CONTRACT_MINIMUM_IP_BONUS: return &contract.minimum_ip_bonus;
    default: return nullptr;
    }
}

uint8_t* contract_flag_field(PLAYER_CONTRACT& contract, PLAYER_CONTRACT_FIELD field)
{
    switch (field) {
    case PLAYER_CONTRACT_NON_GUARANTEED: return &contract.non_guaranteed;
    case PLAYER_CONTRACT_GUARANTEED_IF_PROMOTED: return &contract.major_league_option;
    case PLAYER_CONTRACT_NO_TRADE: return &contract.no_trade;
    default: return nullptr;
    }
}

bool is_promise(int64_t value)
{
    return value == 0 || value == 1 || value == ROLE_STARTER || value == ROLE_RELIEVER || value == ROLE_CLOSER;
}

// The fields that take an option index, or a year, and the ones that do not.
bool edit_contract_option(PLAYER& player, PLAYER_CONTRACT& contract, PLAYER_CONTRACT_FIELD field, int32_t index,
                          int64_t value)
{
    // Index 1 is the contract's last year and index 0 the year before it, as contract_option_index
    // returns them. The check comes first because the index goes straight into the option arrays;
    // the -1 that function can return is refused here too.
    if (index < 0 || index > 1)
        return false;
    switch (field) {
    case PLAYER_CONTRACT_OPTIONAL:
        if (!is_flag(value))
            return false;
        // Switching the option on stores type 2 whatever was there, so a type 3 chosen earlier is
        // replaced.
        contract.option_type[index] = value ? 2 : 0;
        // Without an option on the last year the year before has none.
        if (!value && index == 1)
            contract.option_type[0] = 0;
        return true;
    case PLAYER_CONTRACT_OPTION_TYPE:
        if (!within(value, 0, 3))
            return false;
        contract.option_type[index] = uint8_t(value);
        // Type 3 also presets the vesting stat from the player's position and role, overwriting an
        // earlier choice, so a stat picked by hand has to be set after the type.
        if (value == 3)
            contract.vesting_stat[index] = uint8_t(preset_vesting_stat(player));
        return true;
    case PLAYER_CONTRACT_VESTING_STAT:
        if (!within(value, 0, 4))
            return false;
        contract.vesting_stat[index] = uint8_t(value);
        return true;
    case PLAYER_CONTRACT_VESTING_NEEDED:
        // Held within range instead of refused: -5 is stored as 0 and 40000 as 32767.
        contract.vesting_needed[index] = int16_t(value < 0 ? 0 : value > SHORT_HIGH ? SHORT_HIGH : value);
        return true;
    case PLAYER_CONTRACT_BUYOUT:
        contract.option_buyout[index] = value < 0 ? 0 : money(value);
        return true;
    default: return false;
    }
}

bool edit_contract_terms(PLAYER_CONTRACT& contract, bool extension, PLAYER_CONTRACT_FIELD field, int32_t index,
                         int64_t value)
{
    if (uint8_t* flag = contract_flag_field(contract, field)) {
        if (!is_flag(value))
            return false;
        *flag = uint8_t(value);
        return true;
    }
    if (int32_t* amount = contract_money_field(contract, field)) {
        *amount = money(value);
        return true;
    }
    switch (field) {
    case PLAYER_CONTRACT_MAJOR:
        if (!is_flag(value))
            return false;
        // Clearing is_major on an extension empties it: the whole contract is replaced by a fresh
        // one, so a length and salaries entered before are lost. On the player's running contract
        // only the flag changes.
        if (extension && !value) {
            PLAYER_CONTRACT none;
            none.is_major = 0;
            contract = none;
            return true;
        }
        contract.is_major = uint8_t(value);
        return true;
    case PLAYER_CONTRACT_SIGNING_YEAR: contract.season_year = money(value); return true;
    case PLAYER_CONTRACT_LENGTH:
        if (!within(value, extension ? 0 : 1, PLAYER_CONTRACT_MAX_YEARS))
            return false;
        contract.years = uint8_t(value);
        // current_year counts from 0 and has to stay below years. Cutting a 5-year contract at
        // current year 3 to 3 years puts it back to 0, while cutting it to 4 leaves 3.
        if (contract.current_year >= contract.years)
            contract.current_year = 0;
        return true;
    case PLAYER_CONTRACT_CURRENT_YEAR:
        if (!within(value, 0, contract.years - 1))
            return false;
        contract.current_year = uint8_t(value);
        return true;
    case PLAYER_CONTRACT_SALARY:
        // Bounded by the array, not by the contract's length, so a salary can be entered for a
        // year that a later lengthening brings in.
        if (index < 0 || index >= PLAYER_CONTRACT_MAX_YEARS)
            return false;
        contract.salary[index] = money(value);
        return true;
    case PLAYER_CONTRACT_PROMISE:
        if (!is_promise(value))
            return false;
        // A promise as reliever is kept as one as closer, so ROLE_RELIEVER is accepted but does
        // not read back.
        contract.promised_role = uint8_t(value == ROLE_RELIEVER ? ROLE_CLOSER : value);
        return true;
    case PLAYER_CONTRACT_MINIMUM_PA:
    case PLAYER_CONTRACT_MINIMUM_IP:
        if (!within(value, 0, SHORT_HIGH))
            return false;
        (field == PLAYER_CONTRACT_MINIMUM_PA ? contract.minimum_pa : contract.minimum_ip) = int16_t(value);
        return true;
    default: return false;
    }
}

}  // namespace

// ---- Identity ----------------------------------------------------------------

bool set_player_name_text(DATABASE& database, PLAYER& player, PLAYER_NAME_FIELD field, const char* text)
{
    if (!text)
        return false;
    switch (field) {
    case PLAYER_NAME_FIRST:
    case PLAYER_NAME_LAST:
        // First and last names must not be empty; the nickname and the historical id may be.
        if (!*text)
            return false;
        if (field == PLAYER_NAME_FIRST)
            player.set_first_name(&database, text);
        else
            player.set_last_name(&database, text);
        break;
    case PLAYER_NAME_NICK: player.set_nick_name(text); break;
    case PLAYER_NAME_HISTORICAL_ID: player.historical_id.set(text); break;
    default: return false;
    }
    mark_changed(player);
    return true;
}

bool set_player_identity(DATABASE& database, PLAYER& player, PLAYER_IDENTITY_FIELD field, int64_t value)
{
    const WORLD* world = database.world;
    switch (field) {
    case PLAYER_IDENTITY_UNIFORM:
        if (!within(value, 0, 99))
            return false;
        player.uniform_number = uint8_t(value);
        break;
    case PLAYER_IDENTITY_HEIGHT:
    case PLAYER_IDENTITY_WEIGHT:
        if (!within(value, 1, SHORT_HIGH))
            return false;
        (field == PLAYER_IDENTITY_HEIGHT ? player.height : player.weight) = int16_t(value);
        break;
    case PLAYER_IDENTITY_BATS:
        if (!within(value, 1, 3))
            return false;
        player.bats = uint8_t(value);
        break;
    case PLAYER_IDENTITY_THROWS:
        if (!within(value, 1, 2))
            return false;
        player.throws = uint8_t(value);
        break;
    case PLAYER_IDENTITY_POSITION_OR_ROLE:
        // One value carries either a position or a pitching role. A position from catcher to DH
        // clears the role, and a role makes him a pitcher, so the two fields agree whichever is
        // chosen.
        if (within(value, POSITION_CATCHER, POSITION_DH)) {
            player.position = uint8_t(value);
            player.role = 0;
        } else if (within(value, ROLE_STARTER, ROLE_CLOSER)) {
            player.position = POSITION_PITCHER;
            player.role = uint8_t(value);
        } else {
            return false;
        }
        break;
    case PLAYER_IDENTITY_LOCAL_POPULARITY:
    case PLAYER_IDENTITY_NATIONAL_POPULARITY:
        if (!within(value, 0, 7))
            return false;
        (field == PLAYER_IDENTITY_LOCAL_POPULARITY ? player.local_pop : player.national_pop) = uint8_t(value);
        break;
    case PLAYER_IDENTITY_POPULARITY_LOCK:
        if (!is_flag(value))
            return false;
        player.popularity_fixed = uint8_t(value);
        break;
    case PLAYER_IDENTITY_NATION:
        // -1 is taken without a lookup; another id must be found in the world. The range test
        // stands before the cast, since 4294967297 would narrow to 1 and could match a nation.
        if (value != -1 && !(world && within(value, 1, INT32_MAX) && world->get_nation(int32_t(value))))
            return false;
        player.nation_id = int32_t(value);
        break;
    case PLAYER_IDENTITY_CITY:
        // The city is looked up under the player's present nation, so the nation has to be set
        // first. 0 is taken without a lookup.
        if (value != 0 && !(world && within(value, 1, INT32_MAX) && world->get_city(player.nation_id, int32_t(value))))
            return false;
        player.city_of_birth_id = int32_t(value);
        break;
    case PLAYER_IDENTITY_ETHNICITY:
        // Choosing the ethnicity he already has counts as refused, so his picture files are
        // deleted only on a real change.
        if (!within(value, 1, 5) || value == player.ethnicity)
            return false;
        player.ethnicity = int32_t(value);
        player.delete_picture_files(database.profile_picture_folder, database.standard_picture_folder, false);
        break;
    default: return false;
    }
    mark_changed(player);
    return true;
}

bool set_player_birth_date(PLAYER& player, const CALENDAR_DATE& birth, const CALENDAR_DATE& today)
{
    if (!birth.is_set() || birth.is_later_than(today))
        return false;
    player.date_of_birth = birth;
    player.age = int16_t(birth.years_between(today));
    mark_changed(player);
    return true;
}

// ---- Team ----------------------------------------------------------------------

PLAYER_TEAM_CHANGE change_player_team(DATABASE& database, PLAYER& player, int32_t team_id)
{
    if (team_id == player.team_id)
        return PLAYER_TEAM_UNCHANGED;
    TEAM* old_team = player.team_id ? database.get_team(player.team_id) : nullptr;
    if (team_id == 0) {
        // An old id that finds no team also ends here, so the release reports no change and
        // team_id stays as it is.
        if (!old_team)
            return PLAYER_TEAM_UNCHANGED;
        player.remove_from_team(old_team, true);
        mark_changed(player);
        return PLAYER_TEAM_RELEASED;
    }
    // The new team is checked first: a missing one leaves him where he is.
    TEAM* team = database.get_team(team_id);
    if (!team || team->deleted || team->allstar_team)
        return PLAYER_TEAM_NOT_FOUND;
    // A full roster list would leave him off both clubs.
    if (!roster_list_has_room(team, ROSTER_ALL, player.id))
        return PLAYER_TEAM_NO_ROOM;
    // He leaves the old club only now that the refusals are behind, and before the new club lists
    // him, so that he is not on both.
    if (old_team)
        player.remove_from_team(old_team, false);
    // A club with a parent team takes him without a major contract; joining a club with no parent
    // leaves the flag alone.
    if (team->parent_team_id != 0)
        player.contract.is_major = 0;
    team->add_player_to_roster_lists(&player);
    team->ai_manage_roster(1, false, false);
    player.free_agent = 0;
    player.clear_contract_offers();
    mark_changed(player);
    return PLAYER_TEAM_JOINED;
}

// ---- Status ----------------------------------------------------------------------

bool set_player_status(PLAYER& player, PLAYER_STATUS_FIELD field, int64_t value)
{
    if (uint8_t* trait = personality_field(player, field)) {
        if (!within(value, PERSONALITY_LOW, PERSONALITY_HIGH))
            return false;
        *trait = uint8_t(value);
    } else if (int16_t* part = morale_field(player, field)) {
        const int64_t limit = field == PLAYER_STATUS_MORALE_ROLE ? ROLE_MORALE_LIMIT : MORALE_LIMIT;
        if (!within(value, -limit, limit))
            return false;
        *part = int16_t(value);
    } else {
        switch (field) {
        case PLAYER_STATUS_SUSPENDED:
            if (!is_flag(value))
                return false;
            // The flag alone lasts until the next daily_update, which clears it when no games are
            // left to serve.
            player.suspended = uint8_t(value);
            break;
        case PLAYER_STATUS_GAMES_SUSPENDED:
            if (!within(value, 0, SHORT_HIGH))
                return false;
            player.suspension_games = int16_t(value);
            player.suspended = value != 0;
            break;
        case PLAYER_STATUS_DRAFT_LIST_UNAVAILABLE:
            if (!is_flag(value))
                return false;
            player.hidden = uint8_t(value);
            break;
        default: return false;
        }
    }
    mark_changed(player);
    return true;
}

// ---- Injury ----------------------------------------------------------------------

bool set_player_injury(DATABASE& database, PLAYER& player, PLAYER_INJURY_FIELD field, int64_t value,
                       const CALENDAR_DATE& today)
{
    if (uint8_t* proneness = proneness_field(player, field)) {
        if (!within(value, PERSONALITY_LOW, PERSONALITY_HIGH))
            return false;
        *proneness = uint8_t(value);
        mark_changed(player);
        return true;
    }
    switch (field) {
    case PLAYER_INJURY_DAYS_LEFT:
        if (!within(value, 0, SHORT_HIGH))
            return false;
        player.injury_left = int16_t(value);
        // A number of days other than 0 starts the injury afresh today, with the length equal to
        // the days left. 0 lowers the injured flag but keeps the old length, date and kind.
        if (value != 0) {
            player.injury_length = int16_t(value);
            injured_from(player, today);
        } else {
            player.injury_is_injured = 0;
        }
        break;
    case PLAYER_INJURY_DL_DAYS:
        if (!within(value, 0, BYTE_HIGH))
            return false;
        player.injury_dl_left = uint8_t(value);
        break;
    case PLAYER_INJURY_DTD_EFFECT:
        if (!within(value, 0, SHORT_HIGH))
            return false;
        player.dtd_injury_effect = int16_t(value);
        player.injury_dtd_injury = value != 0;
        break;
    case PLAYER_INJURY_CAREER_ENDING:
        if (!is_flag(value))
            return false;
        player.injury_career_ending = uint8_t(value);
        if (value) {
            injured_from(player, today);
            // Days already left are kept, so a player with 60 to go stays at 60 and one with none
            // gets CAREER_ENDING_DAYS. Clearing the career-ending flag takes neither the injury
            // nor its days away.
            if (player.injury_left == 0)
                player.injury_left = CAREER_ENDING_DAYS;
        }
        break;
    case PLAYER_INJURY_KIND:
        if (value != 0 && !(within(value, 1, INT32_MAX) && database.get_injury(int32_t(value))))
            return false;
        player.injury_id = int32_t(value);
        break;
    default: return false;
    }
    mark_changed(player);
    return true;
}

// ---- Roster status ----------------------------------------------------------------

LEAGUE* player_roster_league(DATABASE& database, const PLAYER& player)
{
    LEAGUE* league = player.league_id ? get_parent_league(player.league_id, &database) : nullptr;
    // Falls back on the last league when there is no current one or its parent is not found. The
    // result can still be null, so callers have to test it.
    if (!league && player.last_league_id)
        league = get_parent_league(player.last_league_id, &database);
    return league;
}

int32_t service_days_per_year(const LEAGUE* league)
{
    // A rule of 0 counts as not set, so the result can be used as a divisor.
    return league && league->rules_min_service_days ? league->rules_min_service_days : DEFAULT_SERVICE_DAYS;
}

bool set_player_roster_status(DATABASE& database, PLAYER& player, PLAYER_ROSTER_FIELD field, int64_t value)
{
    switch (field) {
    case PLAYER_ROSTER_FREE_AGENT_TYPE:
        if (!(value == 0 || within(value, 2, 4)))
            return false;
        player.free_agent_type = int32_t(value);
        break;
    case PLAYER_ROSTER_SERVICE_DAYS:
    case PLAYER_ROSTER_40_MAN_DAYS: {
        const LEAGUE* league = player_roster_league(database, player);
        if (!league || !within(value, 0, SHORT_HIGH))
            return false;
        const int64_t years = value / service_days_per_year(league);
        // The years follow from the days: at 172 a year, 400 days give 2. With a rule of 100,
        // 32767 days would give 327, which the byte field cannot hold, so 255 is stored.
        const uint8_t held_years = uint8_t(years > BYTE_HIGH ? BYTE_HIGH : years);
        if (field == PLAYER_ROSTER_SERVICE_DAYS) {
            player.mlb_service_days = int16_t(value);
            player.mlb_service_years = held_years;
        } else {
            player.secondary_service_days = int16_t(value);
            player.secondary_service_years = held_years;
        }
        break;
    }
    case PLAYER_ROSTER_PRO_SERVICE_YEARS:
        if (!within(value, 0, BYTE_HIGH))
            return false;
        player.pro_service_years = uint8_t(value);
        if (value == 0)
            player.pro_service_days_this_year = 0;
        break;
    case PLAYER_ROSTER_OPTIONS_USED:
        if (!within(value, 0, SHORT_HIGH))
            return false;
        player.options_used = int16_t(value);
        // Setting the count clears this year's flag, so PLAYER_ROSTER_OPTION_THIS_YEAR has to be
        // set after it.
        player.option_used_this_year = 0;
        break;
    case PLAYER_ROSTER_OPTION_THIS_YEAR:
    case PLAYER_ROSTER_PLAYOFF_ELIGIBLE:
        if (!is_flag(value))
            return false;
        (field == PLAYER_ROSTER_OPTION_THIS_YEAR ? player.option_used_this_year : player.playoff_eligible) =
            uint8_t(value);
        break;
    default: return false;
    }
    mark_changed(player);
    return true;
}

// ---- Contract ------------------------------------------------------------------------

int32_t preset_vesting_stat(const PLAYER& player)
{
    // The results are vesting stat codes that edit_contract_option accepts: 0 for a non-pitcher, 2
    // for a starter, 4 for a closer and 3 for another pitcher.
    if (player.position != POSITION_PITCHER)
        return 0;
    if (player.role == ROLE_STARTER)
        return 2;
    return player.role == ROLE_CLOSER ? 4 : 3;
}

int32_t contract_option_index(const PLAYER_CONTRACT& contract, int32_t year)
{
    const int32_t length = contract.years;
    // Years count from 0, and year 0 cannot carry an option. With 5 years, year 4 gives 1, year 3
    // gives 0 only when year 4 has an option, and the rest give -1. A 1-year contract has no
    // option year.
    if (year < 1 || year < length - 2 || year >= length)
        return -1;
    if (year == length - 1)
        return 1;
    return contract.option_type[1] != 0 ? 0 : -1;
}

bool mend_contract_length(PLAYER& player)
{
    // Gives a major contract that has 0 years a length of 1, and returns true only then. It does
    // not mark the player changed itself.
    if (!player.contract.is_major || player.contract.years != 0)
        return false;
    player.contract.years = 1;
    return true;
}

bool edit_player_contract(PLAYER& player, bool extension, PLAYER_CONTRACT_FIELD field, int32_t index,
                          int64_t value)
{
    PLAYER_CONTRACT& contract = extension ? player.contract_extension : player.contract;
    // This list has to match the cases of edit_contract_option; a field missing here would go to
    // edit_contract_terms and be refused there.
    const bool option_field = field == PLAYER_CONTRACT_OPTIONAL || field == PLAYER_CONTRACT_OPTION_TYPE ||
                              field == PLAYER_CONTRACT_VESTING_STAT || field == PLAYER_CONTRACT_VESTING_NEEDED ||
                              field == PLAYER_CONTRACT_BUYOUT;
    const bool stored = option_field ? edit_contract_option(player, contract, field, index, value)
                                     : edit_contract_terms(contract, extension, field, index, value);
    if (stored)
        mark_changed(player);
    return stored;
}
