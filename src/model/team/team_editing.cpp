// The team screen's edits of a club (see team_editing.h).

#include "model/team/team_editing.h"

#include <algorithm>
#include <cstdlib>
#include <cmath>
#include <iterator>
#include <limits>
#include <string>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/staff/coach.h"
#include "model/team/team.h"
#include "model/world/park.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"

namespace {

// Inclusive bounds of one number field. They are 64 bits wide so that a typed value is compared
// before it is narrowed to the field's own type.
struct NUMBER_FIELD {
    int64_t lowest, highest;
};
constexpr int64_t INT16_LOW = std::numeric_limits<int16_t>::min();
constexpr int64_t INT16_HIGH = std::numeric_limits<int16_t>::max();
constexpr int64_t INT32_LOW = std::numeric_limits<int32_t>::min();
constexpr int64_t INT32_HIGH = std::numeric_limits<int32_t>::max();
// By TEAM_NUMBER.
constexpr NUMBER_FIELD NUMBER_FIELDS[] = {
    {0, 100}, {INT16_LOW, INT16_HIGH}, {0, 10}, {0, 20}, {INT32_LOW, INT32_HIGH}, {INT32_LOW, INT32_HIGH},
};

// Has to pass before NUMBER_FIELDS is indexed: the enum is 32 bits wide, so a caller can hand in a
// value such as 99 or -1 that has no row. The rows must follow the order of TEAM_NUMBER.
bool known_number(TEAM_NUMBER which)
{
    return which >= 0 && which < int32_t(std::size(NUMBER_FIELDS));
}

// Gives team_money and set_team_money the same address for a field, so reading and writing cannot
// drift apart. The projected budget lives in the team itself and last season's merchandising in
// finances_last_season, the others in finances; an unknown field gives nullptr.
int32_t* money_field(TEAM& team, TEAM_MONEY which)
{
    TEAM_FINANCES& f = team.finances;
    switch (which) {
    case TEAM_MONEY_CASH: return &f.cash;
    case TEAM_MONEY_BUDGET: return &f.budget;
    case TEAM_MONEY_PROJECTED_BUDGET: return &team.projected_budget_override;
    case TEAM_MONEY_NATIONAL_MEDIA_CONTRACT: return &f.national_media_contract;
    case TEAM_MONEY_LOCAL_MEDIA_CONTRACT: return &f.local_media_contract;
    case TEAM_MONEY_MEDIA_REVENUE: return &f.media_revenue;
    case TEAM_MONEY_MERCHANDISING_REVENUE: return &f.merchandising_revenue;
    case TEAM_MONEY_LAST_MERCHANDISING_REVENUE: return &team.finances_last_season.merchandising_revenue;
    case TEAM_MONEY_PLAYER_EXPENSES: return &f.player_expenses;
    case TEAM_MONEY_STAFF_EXPENSES: return &f.staff_expenses;
    }
    return nullptr;
}

// The numbering crosses over: patience is held in owner_value_2, spending in owner_value_1. Getter
// and setter both go through here.
int16_t* trait_field(COACH& owner, OWNER_TRAIT which)
{
    switch (which) {
    case OWNER_TRAIT_PATIENCE: return &owner.owner_value_2;
    case OWNER_TRAIT_SPENDING: return &owner.owner_value_1;
    }
    return nullptr;
}

}  // namespace

bool set_team_focus(TEAM& team, int32_t focus)
{
    if (focus < FOCUS_NEUTRAL || focus > FOCUS_REBUILDING)
        return false;
    team.team_focus = uint8_t(focus);
    return true;
}

bool set_ticket_price(TEAM& team, const LEAGUE& league, double price)
{
    // isfinite is needed for NaN as well as infinity: NaN would pass the second test, since NaN <=
    // 0.0 is false.
    if (!std::isfinite(price) || price <= 0.0)
        return false;
    // With an average of 25.0 the limit is 250.0, so a price of 1000.0 is stored as 250.0 and
    // still returns true. An average of 0 or less gives no limit, and the price is stored as
    // typed.
    const double limit = TICKET_PRICE_LIMIT_FACTOR * league.rules_average_ticket_price;
    team.finances.ticket_price = limit > 0.0 ? std::min(price, limit) : price;
    return true;
}

int32_t team_number(const TEAM& team, TEAM_NUMBER which)
{
    const TEAM_FINANCES& f = team.finances;
    switch (which) {
    case TEAM_NUMBER_FAN_INTEREST: return f.fan_interest;
    case TEAM_NUMBER_FAN_MODIFIER: return f.fan_modifier;
    case TEAM_NUMBER_FAN_LOYALTY: return f.fan_loyalty;
    case TEAM_NUMBER_MARKET: return f.market;
    case TEAM_NUMBER_NATIONAL_MEDIA_YEARS: return f.national_media_contract_expires;
    case TEAM_NUMBER_LOCAL_MEDIA_YEARS: return f.local_media_contract_expires;
    }
    return 0;
}

bool set_team_number(TEAM& team, TEAM_NUMBER which, int64_t value)
{
    if (!known_number(which))
        return false;
    // After this clamp the narrowing casts below lose nothing: 150 for the fan interest becomes
    // 100 and -3 becomes 0.
    const int64_t held = std::clamp(value, NUMBER_FIELDS[which].lowest, NUMBER_FIELDS[which].highest);
    TEAM_FINANCES& f = team.finances;
    switch (which) {
    case TEAM_NUMBER_FAN_INTEREST: f.fan_interest = int16_t(held); break;
    case TEAM_NUMBER_FAN_MODIFIER: f.fan_modifier = int16_t(held); break;
    case TEAM_NUMBER_FAN_LOYALTY: f.fan_loyalty = int16_t(held); break;
    case TEAM_NUMBER_MARKET: f.market = int16_t(held); break;
    case TEAM_NUMBER_NATIONAL_MEDIA_YEARS: f.national_media_contract_expires = int32_t(held); break;
    case TEAM_NUMBER_LOCAL_MEDIA_YEARS: f.local_media_contract_expires = int32_t(held); break;
    }
    return true;
}

bool set_team_number_text(TEAM& team, TEAM_NUMBER which, const char* text)
{
    if (!text)
        return false;
    // Parsing stops at the first character that is no digit, so 3x counts as 3 and many as 0; the
    // empty text is dealt with before that.
    const bool empty = text[0] == '\0';
    if (empty && (which == TEAM_NUMBER_NATIONAL_MEDIA_YEARS || which == TEAM_NUMBER_LOCAL_MEDIA_YEARS))
        return false;
    // strtoll saturates a number too long for 64 bits, which the field's
    // bounds then hold.
    return set_team_number(team, which, empty ? 0 : std::strtoll(text, nullptr, 10));
}

int32_t team_money(const TEAM& team, TEAM_MONEY which)
{
    // The const_cast serves to share money_field; the pointer is read here and not written
    // through. An unknown field yields 0, the same as a field that holds 0.
    const int32_t* field = money_field(const_cast<TEAM&>(team), which);
    return field ? *field : 0;
}

bool set_team_money(TEAM& team, TEAM_MONEY which, int32_t amount)
{
    int32_t* field = money_field(team, which);
    if (!field)
        return false;
    *field = amount;
    return true;
}

void set_team_roster_hold(TEAM& team, bool hold)
{
    team.prevent_any_moves = hold ? 1 : 0;
}

bool set_team_city(const DATABASE& database, TEAM& team, int32_t city_id)
{
    // An id of 0 skips the lookup, so a club can be left without a city even when the database has
    // no world.
    if (city_id != 0 && (!database.world || !database.world->find_city_by_id(city_id)))
        return false;
    team.city_id = city_id;
    return true;
}

bool set_team_park(const DATABASE& database, TEAM& team, int32_t park_id)
{
    const PARK* park = database.get_park(park_id);
    if (!park || park->deleted)
        return false;
    team.park_id = park_id;
    return true;
}

bool rename_team_park(DATABASE& database, const TEAM& team, const char* name)
{
    PARK* park = database.get_park(team.park_id);
    if (!park || !name)
        return false;
    // substr counts bytes, so a name of 150 bytes keeps its first 100. The name belongs to the
    // park record, so another club with the same park_id gets it too.
    park->name.set(std::string(name).substr(0, TEAM_PARK_NAME_LENGTH).c_str());
    return true;
}

int32_t owner_trait(const COACH& owner, OWNER_TRAIT which)
{
    const int16_t* field = trait_field(const_cast<COACH&>(owner), which);
    return field ? *field : 0;
}

bool set_owner_trait(COACH& owner, OWNER_TRAIT which, int64_t value)
{
    int16_t* field = trait_field(owner, which);
    if (!field)
        return false;
    *field = int16_t(std::clamp<int64_t>(value, OWNER_TRAIT_LOWEST, OWNER_TRAIT_HIGHEST));
    return true;
}

bool set_owner_birth_date(COACH& owner, const CALENDAR_DATE& date, const CALENDAR_DATE& today)
{
    if (!date.is_set())
        return false;
    owner.date_of_birth = date;
    // The lower bound keeps a birth date after today from giving a negative age; the upper one
    // makes the cast to 16 bits fit.
    owner.age = int16_t(std::clamp<int32_t>(date.years_between(today), 0, INT16_HIGH));
    return true;
}
