/*
 * Checks and applies changes to a draft offer, and puts the draft to the player. The setters test
 * is_draft first, so an offer that is active or withdrawn answers OFFER_NOT_A_DRAFT whatever value
 * was asked for; a value is checked next, and only then is the offer written. Money and counts go
 * through money_field or count_field, which turn a term and index into a pointer, and
 * change_draft_field, which writes through it. The functions that reach the player share
 * may_put_to and differ in when they set is_inquiry and when he answers.
 */
#include "model/contracts/contract_offer_terms.h"

#include <algorithm>
#include <limits>

#include "model/codes.h"
#include "model/contracts/contract_offer.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/world/world.h"

namespace {

// Counts are stored in 16 bits; 40000 is held to 32767 instead of wrapping to a negative number.
constexpr int32_t COUNT_MAX = std::numeric_limits<int16_t>::max();

bool is_draft(const CONTRACT_OFFER& offer)
{
    return !offer.active && !offer.withdrawn;
}

bool is_slot(int32_t slot)
{
    return slot == 0 || slot == 1;
}

bool league_played_online()
{
    // Without a database or a world this is false, so the callers take the path where the player
    // answers at once.
    return current_database && current_database->world && current_database->world->settings.online_league_mode;
}

int32_t offer_years(const CONTRACT_OFFER& offer)
{
    // Keeps loops and indexes built on the years inside the salary array, whatever the years byte
    // holds.
    return std::min<int32_t>(offer.years, PLAYER_CONTRACT_MAX_YEARS);
}

// The amount's field, or null for an index the term does not have.
int32_t* money_field(CONTRACT_OFFER& offer, OFFER_MONEY term, int32_t index)
{
    switch (term) {
    // The range follows the offer's present length: with 3 years index 2 is the last and 3 gives
    // null, and with 0 years no salary can be set.
    case OFFER_MONEY::SALARY: return index >= 0 && index < offer_years(offer) ? &offer.salary[index] : nullptr;
    case OFFER_MONEY::BUYOUT: return is_slot(index) ? &offer.option_buyout[index] : nullptr;
    // From here on the index is ignored, so any value of it reaches the field.
    case OFFER_MONEY::SIGNING_BONUS: return &offer.signing_bonus;
    case OFFER_MONEY::MINIMUM_PA_BONUS: return &offer.minimum_pa_bonus;
    case OFFER_MONEY::MINIMUM_IP_BONUS: return &offer.minimum_ip_bonus;
    case OFFER_MONEY::PITCHER_AWARD_BONUS: return &offer.cyyoung_bonus;
    case OFFER_MONEY::HITTER_AWARD_BONUS: return &offer.mvp_bonus;
    case OFFER_MONEY::ALLSTAR_BONUS: return &offer.allstar_bonus;
    }
    // Reached only by a term outside the enumeration, which change_draft_field then refuses like a
    // bad index.
    return nullptr;
}

int16_t* count_field(CONTRACT_OFFER& offer, OFFER_COUNT term, int32_t index)
{
    switch (term) {
    case OFFER_COUNT::VESTING_NEEDED: return is_slot(index) ? &offer.vesting_needed[index] : nullptr;
    case OFFER_COUNT::MINIMUM_PA: return &offer.minimum_pa;
    case OFFER_COUNT::MINIMUM_IP: return &offer.minimum_ip;
    }
    return nullptr;
}

// What every putting of an offer to a player asks first.
OFFER_CHANGE may_put_to(const PLAYER& player, const CONTRACT_OFFER& offer, int32_t kind)
{
    if (!is_draft(offer))
        return OFFER_NOT_A_DRAFT;
    if (kind != OFFER_KIND_FREE_AGENT && kind != OFFER_KIND_EXTENSION)
        return OFFER_VALUE_REFUSED;
    // The offer must already name this player. A free agent offer also needs him to be a free
    // agent; for an extension his status is not tested here.
    if (offer.player_id != player.id || (kind == OFFER_KIND_FREE_AGENT && !player.free_agent))
        return OFFER_NOT_NEGOTIABLE;
    // This is 0, so callers can treat any other result as the refusal to pass on.
    return OFFER_CHANGED;
}

}  // namespace

int32_t add_money_held(int32_t amount, int64_t delta)
{
    // Added in 64 bits so that the sum can be compared before it is narrowed: 2,000,000,000 plus
    // 500,000,000 is held to 2,147,483,647, and 300 less 500 gives 0.
    const int64_t sum = int64_t(amount) + delta;
    if (sum < 0)
        return 0;
    if (sum > std::numeric_limits<int32_t>::max())
        return std::numeric_limits<int32_t>::max();
    return int32_t(sum);
}

int32_t league_minimum_salary(const LEAGUE* league)
{
    // The rule is compared as unsigned and capped before the cast, so a very large value cannot
    // turn into a negative salary.
    return league ? int32_t(std::min<uint32_t>(league->rules_minimum_salary, INT32_MAX)) : 0;
}

uint8_t default_vesting_stat(const PLAYER* player)
{
    // A missing player is treated as a position player. Among pitchers, any role but starter and
    // closer falls through to innings.
    if (!player || player->position != POSITION_PITCHER)
        return VESTING_PLATE_APPEARANCES;
    return player->role == ROLE_STARTER  ? VESTING_GAMES_STARTED
           : player->role == ROLE_CLOSER ? VESTING_GAMES_FINISHED
                                         : VESTING_INNINGS;
}

OFFER_CHANGE copy_offer_terms(CONTRACT_OFFER& offer, const PLAYER_CONTRACT& terms)
{
    if (!is_draft(offer))
        return OFFER_NOT_A_DRAFT;
    // The assignment below replaces the whole contract part, club and player included. As the same
    // club is put back, its cached places need no change and readdress_offer is not called.
    const int32_t team = offer.contract_team_id;
    const int32_t player = offer.player_id;
    static_cast<PLAYER_CONTRACT&>(offer) = terms;
    offer.contract_team_id = team;
    offer.player_id = player;
    return OFFER_CHANGED;
}

OFFER_CHANGE set_offer_kind(CONTRACT_OFFER& offer, int32_t kind)
{
    if (!is_draft(offer))
        return OFFER_NOT_A_DRAFT;
    if (kind != OFFER_KIND_FREE_AGENT && kind != OFFER_KIND_EXTENSION)
        return OFFER_VALUE_REFUSED;
    offer.offer_kind = uint8_t(kind);
    return OFFER_CHANGED;
}

OFFER_CHANGE set_offer_years(CONTRACT_OFFER& offer, int32_t years)
{
    if (!is_draft(offer))
        return OFFER_NOT_A_DRAFT;
    // Tested at full width before the cast to a byte, where 257 would become 1.
    if (years < 1 || years > PLAYER_CONTRACT_MAX_YEARS)
        return OFFER_VALUE_REFUSED;
    offer.years = uint8_t(years);
    // Cleared so that a later lengthening does not bring old amounts back. Going from 5 years to 2
    // empties index 2 and up, which fill_empty_offer_salaries then sees as years without a salary.
    for (int32_t i = years; i < PLAYER_CONTRACT_MAX_YEARS; ++i)
        offer.salary[i] = 0;
    // An option names the last or second-to-last year: what no longer fits
    // goes.
    if (years == 1)
        offer.option_type[0] = offer.option_type[1] = CONTRACT_OPTION_NONE;
    else if (years == 2)
        offer.option_type[0] = CONTRACT_OPTION_NONE;
    return OFFER_CHANGED;
}

OFFER_CHANGE hold_offer_years(CONTRACT_OFFER& offer)
{
    if (!is_draft(offer))
        return OFFER_NOT_A_DRAFT;
    // The clamp raises 0 years to 1. A minor league offer keeps whatever years it has and still
    // answers OFFER_CHANGED.
    if (offer.is_major)
        offer.years = uint8_t(std::clamp<int32_t>(offer.years, 1, PLAYER_CONTRACT_MAX_YEARS));
    return OFFER_CHANGED;
}

OFFER_CHANGE fill_empty_offer_salaries(CONTRACT_OFFER& offer, const LEAGUE* league)
{
    if (!is_draft(offer))
        return OFFER_NOT_A_DRAFT;
    const int32_t years = offer.is_major ? offer_years(offer) : 1;
    // Going upwards lets a filled year serve the next one: with a minimum of 300, the salaries 0,
    // 0, 500, 0 become 300, 300, 500, 500. Without a league the minimum is 0, so leading empty
    // years stay empty.
    for (int32_t i = 0; i < years; ++i)
        if (offer.salary[i] == 0)
            offer.salary[i] = i == 0 ? league_minimum_salary(league) : offer.salary[i - 1];
    return OFFER_CHANGED;
}

OFFER_CHANGE use_first_salary_for_all_years(CONTRACT_OFFER& offer)
{
    if (!is_draft(offer))
        return OFFER_NOT_A_DRAFT;
    // Starts at the second year, so an offer of one year or none is unchanged.
    for (int32_t i = 1; i < offer_years(offer); ++i)
        offer.salary[i] = offer.salary[0];
    return OFFER_CHANGED;
}

OFFER_CHANGE set_offer_contract_type(CONTRACT_OFFER& offer, int32_t type, const LEAGUE* league)
{
    if (!is_draft(offer))
        return OFFER_NOT_A_DRAFT;
    if (type < OFFER_TYPE_MINOR || type > OFFER_TYPE_MINOR_WITH_OPTION)
        return OFFER_VALUE_REFUSED;
    // Only the two flags change here. An offer that has no years still needs hold_offer_years
    // before its salaries can be set.
    if (type == OFFER_TYPE_MAJOR) {
        offer.is_major = 1;
        offer.major_league_option = 0;
        return OFFER_CHANGED;
    }
    // The offer keeps its league and season, so that a switch back to a
    // major league contract still names the right seasons.
    const int32_t league_id = offer.contract_league_id;
    const int32_t season = offer.season_year;
    offer.reset_terms();
    offer.contract_league_id = league_id;
    offer.season_year = season;
    offer.is_major = 0;
    if (type == OFFER_TYPE_MINOR_WITH_OPTION) {
        // One year makes salary index 0 a year the offer has, so that money_field accepts later
        // changes to it.
        offer.years = 1;
        offer.major_league_option = 1;
        offer.salary[0] = league_minimum_salary(league);
    }
    return OFFER_CHANGED;
}

OFFER_CHANGE set_offer_no_trade(CONTRACT_OFFER& offer, bool included)
{
    if (!is_draft(offer))
        return OFFER_NOT_A_DRAFT;
    offer.no_trade = included ? 1 : 0;
    return OFFER_CHANGED;
}

OFFER_CHANGE set_offer_optional(CONTRACT_OFFER& offer, int32_t slot, bool optional)
{
    if (!is_draft(offer))
        return OFFER_NOT_A_DRAFT;
    if (!is_slot(slot))
        return OFFER_VALUE_REFUSED;
    if (optional) {
        // Replaces whatever type the slot held, so a vesting option becomes a team option.
        offer.option_type[slot] = CONTRACT_OPTION_TEAM;
        return OFFER_CHANGED;
    }
    offer.option_type[slot] = CONTRACT_OPTION_NONE;
    if (slot == 1)
        offer.option_type[0] = CONTRACT_OPTION_NONE;
    return OFFER_CHANGED;
}

OFFER_CHANGE set_offer_option_type(CONTRACT_OFFER& offer, int32_t slot, int32_t type, const PLAYER* player)
{
    if (!is_draft(offer))
        return OFFER_NOT_A_DRAFT;
    if (!is_slot(slot) || type < CONTRACT_OPTION_NONE || type > CONTRACT_OPTION_VESTING)
        return OFFER_VALUE_REFUSED;
    offer.option_type[slot] = uint8_t(type);
    // Choosing the vesting type again resets the statistic, so set_offer_vesting_stat has to come
    // after this call. The other types leave the stored statistic as it is.
    if (type == CONTRACT_OPTION_VESTING)
        offer.vesting_stat[slot] = default_vesting_stat(player);
    return OFFER_CHANGED;
}

OFFER_CHANGE set_offer_vesting_stat(CONTRACT_OFFER& offer, int32_t slot, int32_t stat)
{
    if (!is_draft(offer))
        return OFFER_NOT_A_DRAFT;
    if (!is_slot(slot) || stat < VESTING_PLATE_APPEARANCES || stat > VESTING_GAMES_FINISHED)
        return OFFER_VALUE_REFUSED;
    offer.vesting_stat[slot] = uint8_t(stat);
    return OFFER_CHANGED;
}

OFFER_CHANGE set_offer_promised_role(CONTRACT_OFFER& offer, int32_t role)
{
    if (!is_draft(offer))
        return OFFER_NOT_A_DRAFT;
    // The lineup promise and the pitching roles share one field, so the value is matched against a
    // list instead of a range. Whether the player can fill the role is left to the offer's
    // evaluation.
    if (role != 0 && role != PROMISED_STARTING_LINEUP && role != ROLE_STARTER && role != ROLE_CLOSER)
        return OFFER_VALUE_REFUSED;
    offer.promised_role = uint8_t(role);
    return OFFER_CHANGED;
}

OFFER_CHANGE set_offer_guaranteed(CONTRACT_OFFER& offer, bool guaranteed)
{
    if (!is_draft(offer))
        return OFFER_NOT_A_DRAFT;
    // The field holds the opposite of the argument: 0 means guaranteed.
    offer.non_guaranteed = guaranteed ? 0 : 1;
    return OFFER_CHANGED;
}

namespace {

// A money or count term of a draft offer, set through its field: refused
// for an offer no longer a draft or a term the offer does not have.
template <typename FIELD, typename SET>
OFFER_CHANGE change_draft_field(const CONTRACT_OFFER& offer, FIELD* field, SET&& set)
{
    // The caller has already looked the field up, which writes nothing. Testing the draft before
    // the pointer means that a submitted offer with a bad index is reported as no draft, not as a
    // refused value.
    if (!is_draft(offer))
        return OFFER_NOT_A_DRAFT;
    if (!field)
        return OFFER_VALUE_REFUSED;
    *field = set(*field);
    return OFFER_CHANGED;
}

}  // namespace

OFFER_CHANGE set_offer_money(CONTRACT_OFFER& offer, OFFER_MONEY term, int32_t index, int32_t amount)
{
    return change_draft_field(offer, money_field(offer, term, index),
                              [amount](int32_t) { return std::max(amount, 0); });
}

OFFER_CHANGE step_offer_money(CONTRACT_OFFER& offer, OFFER_MONEY term, int32_t index, int64_t delta)
{
    // The held amount is passed to the step, so the limits apply to the result and not to delta.
    return change_draft_field(offer, money_field(offer, term, index),
                              [delta](int32_t held) { return add_money_held(held, delta); });
}

OFFER_CHANGE set_offer_count(CONTRACT_OFFER& offer, OFFER_COUNT term, int32_t index, int32_t count)
{
    // Clamped as a 32-bit number first, because the cast to 16 bits would otherwise change the
    // value.
    return change_draft_field(offer, count_field(offer, term, index),
                              [count](int16_t) { return int16_t(std::clamp(count, 0, COUNT_MAX)); });
}

OFFER_CHANGE submit_contract_offer(PLAYER& player, CONTRACT_OFFER& offer, int32_t kind)
{
    if (const OFFER_CHANGE refused = may_put_to(player, offer, kind))
        return refused;
    offer.offer_kind = uint8_t(kind);
    // As a binding offer it takes the place of the club's earlier ones.
    player.submit_offer(&offer);
    offer.is_inquiry = 0;
    // Ids count from 1, so the 0 names no single offer. A player under contract is not asked to
    // answer here, even outside online play.
    if (player.free_agent && !league_played_online())
        player.process_contract_offers(0);
    return OFFER_CHANGED;
}

OFFER_CHANGE ask_contract_offer_response(PLAYER& player, CONTRACT_OFFER& offer, int32_t kind)
{
    if (const OFFER_CHANGE refused = may_put_to(player, offer, kind))
        return refused;
    offer.offer_kind = uint8_t(kind);
    // An inquiry leaves the club's earlier offers standing.
    offer.is_inquiry = 1;
    // The inquiry flag has to be set before this call, since submitting a binding offer replaces
    // the club's earlier ones.
    player.submit_offer(&offer);
    // Only a free agent in online play is left waiting; a player under contract answers there too.
    // The id passed on names this offer.
    if (!(player.free_agent && league_played_online()))
        player.process_contract_offers(offer.offer_id);
    return OFFER_CHANGED;
}

OFFER_CHANGE put_demand_to_player(PLAYER& player, CONTRACT_OFFER& offer)
{
    // The kind is the one already stored in the offer, so it must be set beforehand. A new offer
    // holds the free agent kind, which is refused for a player under contract.
    if (const OFFER_CHANGE refused = may_put_to(player, offer, offer.offer_kind))
        return refused;
    // Submitted as binding, so that it replaces the club's earlier offers,
    // and then answered as an inquiry.
    player.submit_offer(&offer);
    if (!league_played_online()) {
        // Set between submitting and answering: earlier it would make the submission an inquiry,
        // later the answer would be given to a binding offer. In online play the flag is not set
        // here.
        offer.is_inquiry = 1;
        player.process_contract_offers(offer.offer_id);
    }
    return OFFER_CHANGED;
}
