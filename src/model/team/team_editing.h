#pragma once
// The club's settings as its front office and a commissioner change them
// on the team screen: the focus and ticket price, the fan base and market,
// the money fields, the media contracts' years, the roster hold, the city
// and ballpark, and the owner's birth date and traits. A typed value
// reaches here as it came: each operation bounds it to what the field
// holds and reports whether it changed the club.

#include <cstdint>

class CALENDAR_DATE;
class COACH;
class DATABASE;
class LEAGUE;
class TEAM;

// The focus 0 neutral, 1 win now, 2 rebuilding; false, nothing changed, for
// another value.
bool set_team_focus(TEAM& team, int32_t focus);

// A price of 0 or less (or one that is no number) keeps the old one, false;
// above ten times the league's average ticket price that limit is stored.
constexpr double TICKET_PRICE_LIMIT_FACTOR = 10.0;
bool set_ticket_price(TEAM& team, const LEAGUE& league, double price);

// The whole numbers of the editor, each held within its range.
enum TEAM_NUMBER : int32_t {
    TEAM_NUMBER_FAN_INTEREST,         // 0..100
    TEAM_NUMBER_FAN_MODIFIER,         // the 16-bit range
    TEAM_NUMBER_FAN_LOYALTY,          // 0..10
    TEAM_NUMBER_MARKET,               // 0..20
    TEAM_NUMBER_NATIONAL_MEDIA_YEARS, // years left, the 32-bit range
    TEAM_NUMBER_LOCAL_MEDIA_YEARS,
};
int32_t team_number(const TEAM& team, TEAM_NUMBER which);
// The value bounded to the field's range; false for an unknown field.
bool set_team_number(TEAM& team, TEAM_NUMBER which, int64_t value);
// The number as typed into its edit: a text that is no number counts as 0,
// except that an empty text leaves the contracts' years left as they are.
// False when nothing was stored.
bool set_team_number_text(TEAM& team, TEAM_NUMBER which, const char* text);

// The money fields of the editor, in the base currency.
enum TEAM_MONEY : int32_t {
    TEAM_MONEY_CASH,
    TEAM_MONEY_BUDGET,
    TEAM_MONEY_PROJECTED_BUDGET,  // 0: computed
    TEAM_MONEY_NATIONAL_MEDIA_CONTRACT,
    TEAM_MONEY_LOCAL_MEDIA_CONTRACT,
    TEAM_MONEY_MEDIA_REVENUE,
    TEAM_MONEY_MERCHANDISING_REVENUE,
    TEAM_MONEY_LAST_MERCHANDISING_REVENUE,
    TEAM_MONEY_PLAYER_EXPENSES,
    TEAM_MONEY_STAFF_EXPENSES,
};
int32_t team_money(const TEAM& team, TEAM_MONEY which);
// False for an unknown field.
bool set_team_money(TEAM& team, TEAM_MONEY which, int32_t amount);

// "Prevent any AI roster changes".
void set_team_roster_hold(TEAM& team, bool hold);

// The club's city: 0 for none or a city of the world; false, nothing
// changed, for an id that names no city.
bool set_team_city(const DATABASE& database, TEAM& team, int32_t city_id);
// The club's ballpark: a park of the database that is not deleted.
bool set_team_park(const DATABASE& database, TEAM& team, int32_t park_id);
// The park the club plays in takes the name (at most TEAM_PARK_NAME_LENGTH
// bytes kept); false when the club has no park.
constexpr int32_t TEAM_PARK_NAME_LENGTH = 100;
bool rename_team_park(DATABASE& database, const TEAM& team, const char* name);

// The owner's traits, 1..10.
enum OWNER_TRAIT : int32_t { OWNER_TRAIT_PATIENCE, OWNER_TRAIT_SPENDING };
constexpr int32_t OWNER_TRAIT_LOWEST = 1;
constexpr int32_t OWNER_TRAIT_HIGHEST = 10;
int32_t owner_trait(const COACH& owner, OWNER_TRAIT which);
bool set_owner_trait(COACH& owner, OWNER_TRAIT which, int64_t value);
// The owner's birth date, and his age from it to today; false, nothing
// changed, for a date that is not set.
bool set_owner_birth_date(COACH& owner, const CALENDAR_DATE& date, const CALENDAR_DATE& today);
