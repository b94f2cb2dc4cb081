/*
 * Loads and saves the stored record of a player's contract and works out what the contract is
 * worth. Loading checks the record's length for its version, resets the contract, then reads field
 * by field and adds the blocks newer versions brought; saving writes the fullest layout. The field
 * order is shared by reader, writer and size calculation, so a change to one needs the other two.
 * The value methods sum in 64 bits over a bounded number of seasons and clamp the result to 32
 * bits.
 */
#include "model/contracts/player_contract.h"

#include <cmath>
#include <cstdlib>

#include "model/database/database.h"
#include "model/database/id_updates.h"
#include "model/exchange/id_change_map.h"
#include "model/league/league.h"
#include "model/world/world.h"

// Read by get_from_data_device for each record, so it must hold the version of the data being
// loaded; read_contract takes the version directly.
int32_t contract_record_version = PLAYER_CONTRACT_VERSION;

namespace {

// A damaged record may carry more seasons than the salary table holds.
int contract_seasons(uint8_t years)
{
    return years > PLAYER_CONTRACT_MAX_YEARS ? PLAYER_CONTRACT_MAX_YEARS : years;
}

// Summed in 64 bits, as ten seasons of 300,000,000 make 3,000,000,000, more than an int32_t holds.
int64_t salary_total(const PLAYER_CONTRACT& contract)
{
    int64_t total = 0;
    for (int i = 0; i < contract_seasons(contract.years); ++i)
        total += contract.salary[i];
    return total;
}

// Stops at the nearest limit, so 3,000,000,000 becomes 2,147,483,647 instead of wrapping to a
// negative sum.
int32_t clamp_to_int32(int64_t value)
{
    if (value > INT32_MAX)
        return INT32_MAX;
    if (value < INT32_MIN)
        return INT32_MIN;
    return static_cast<int32_t>(value);
}

// Bytes of the stored record under a version.
int32_t stored_contract_size(int32_t version)
{
    // The 82 are 16 bytes of flags and ids, 40 of salaries and 26 of season, year and bonus
    // fields. Version 3 makes the record 107 bytes and version 5 makes it 111; the same version
    // steps must stand in read_contract.
    int32_t size = 82 + 4;  // the fixed part and the trailing reserved word
    if (version >= 3)
        size += 21;
    if (version >= 5)
        size += 4;
    return size;
}

// Takes 21 bytes: two flags, nine bytes for each of two slots and the role. A failed read stops at
// once and leaves the earlier fields filled.
bool read_option_block(DATA_DEVICE* device, PLAYER_CONTRACT* c)
{
    if (!read_char(device, &c->major_league_option) || !read_char(device, &c->non_guaranteed))
        return false;
    for (int slot = 0; slot < 2; ++slot)
        if (!read_char(device, &c->option_mark[slot]) || !read_char(device, &c->option_type[slot]) ||
            !read_char(device, &c->vesting_stat[slot]) || !read_short(device, &c->vesting_needed[slot]) ||
            !read_long(device, &c->option_buyout[slot]))
            return false;
    return read_char(device, &c->promised_role);
}

bool write_option_block(DATA_DEVICE* device, const PLAYER_CONTRACT& c)
{
    if (!write_char(device, c.major_league_option) || !write_char(device, c.non_guaranteed))
        return false;
    for (int slot = 0; slot < 2; ++slot)
        if (!write_char(device, c.option_mark[slot]) || !write_char(device, c.option_type[slot]) ||
            !write_char(device, c.vesting_stat[slot]) || !write_short(device, c.vesting_needed[slot]) ||
            !write_long(device, c.option_buyout[slot]))
            return false;
    return write_char(device, c.promised_role);
}

// A season count past the salary table is taken from the salaries that are
// there: the leading non-zero ones, at least one season.
uint8_t repaired_years(const PLAYER_CONTRACT& c)
{
    if (c.years <= PLAYER_CONTRACT_MAX_YEARS)
        return c.years;
    // Salaries of 5, 6, 0 and 7 give two seasons, because counting stops at the first zero; an
    // empty table gives one.
    int n = 0;
    while (n < PLAYER_CONTRACT_MAX_YEARS && c.salary[n] != 0)
        ++n;
    return static_cast<uint8_t>(n == 0 ? 1 : n);
}

}  // namespace

PLAYER_CONTRACT::PLAYER_CONTRACT(int32_t league_id)
{
    years = 1;
    current_year = 0;
    // Without a database, a world or a matching league, the salary and league id keep their
    // defaults.
    LEAGUE* league = nullptr;
    if (current_database && current_database->world)
        league = current_database->world->get_league(league_id);
    if (league) {
        salary[0] = clamp_to_int32(league->rules_minimum_salary);
        contract_league_id = league_id;
    }
}

bool PLAYER_CONTRACT::get_from_data_device(DATA_DEVICE* device)
{
    return read_contract(device, contract_record_version);
}

bool PLAYER_CONTRACT::read_contract(DATA_DEVICE* device, int32_t version)
{
    // A record cut short is caught here, before any field changes.
    if (device->remaining() < stored_contract_size(version)) {
        device->error = 1;
        return false;
    }
    // Fields an older version lacks get defaults, not leftovers. When the contract is part of a
    // CONTRACT_OFFER, the offer's own fields stay untouched.
    static_cast<PLAYER_CONTRACT&>(*this) = PLAYER_CONTRACT();
    uint8_t reserved_byte = 0;
    if (!read_char(device, &is_major) || !read_char(device, &no_trade) || !read_char(device, &reserved_byte) ||
        !read_char(device, &reserved_byte) || !read_long(device, &contract_team_id) ||
        !read_long(device, &player_id) || !read_long(device, &contract_league_id))
        return false;
    for (int32_t& value : salary)
        if (!read_long(device, &value))
            return false;
    if (!read_char(device, &years) || !read_char(device, &current_year) || !read_long(device, &season_year) ||
        !read_short(device, &minimum_pa) || !read_long(device, &minimum_pa_bonus) ||
        !read_short(device, &minimum_ip) || !read_long(device, &minimum_ip_bonus) ||
        !read_long(device, &mvp_bonus) || !read_long(device, &cyyoung_bonus))
        return false;
    // Has to follow the salaries, since the repair counts them.
    years = repaired_years(*this);
    if (version >= 3 && !read_option_block(device, this))
        return false;
    if (version >= 5 && !read_long(device, &signing_bonus))
        return false;
    // Read and dropped, so that the device stands at the start of the next record.
    int32_t reserved_word = 0;
    return read_long(device, &reserved_word);
}

// Writes the option block and signing bonus whatever contract_record_version says, so the data
// must be read back as version 5 or later.
bool PLAYER_CONTRACT::put_to_data_device(DATA_DEVICE* device)
{
    if (!write_char(device, is_major) || !write_char(device, no_trade) || !write_char(device, uint8_t(0)) ||
        !write_char(device, uint8_t(0)) || !write_long(device, contract_team_id) || !write_long(device, player_id) ||
        !write_long(device, contract_league_id))
        return false;
    for (int32_t value : salary)
        if (!write_long(device, value))
            return false;
    return write_char(device, years) && write_char(device, current_year) && write_long(device, season_year) &&
           write_short(device, minimum_pa) && write_long(device, minimum_pa_bonus) &&
           write_short(device, minimum_ip) && write_long(device, minimum_ip_bonus) &&
           write_long(device, mvp_bonus) && write_long(device, cyyoung_bonus) && write_option_block(device, *this) &&
           write_long(device, signing_bonus) && write_long(device, 0);
}

int32_t PLAYER_CONTRACT::get_total_value() const
{
    return clamp_to_int32(salary_total(*this) + signing_bonus);
}

int32_t PLAYER_CONTRACT::get_average_salary() const
{
    const int seasons = contract_seasons(years);
    // Guards the division below; the average is then 0 even with a signing bonus.
    if (seasons == 0)
        return 0;
    const int64_t total = salary_total(*this) + signing_bonus;
    // Rounds halves away from zero in whole numbers: 5 over two seasons is (10 + 2) / 4 = 3, and
    // -5 gives -3.
    const int64_t magnitude = (std::llabs(total) * 2 + seasons) / (2 * seasons);
    return clamp_to_int32(total < 0 ? -magnitude : magnitude);
}

int32_t PLAYER_CONTRACT::get_guaranteed_value(bool discounted) const
{
    // Only the bonus is certain for a minor league or non-guaranteed contract.
    if (non_guaranteed || !is_major)
        return signing_bonus;
    const int seasons = contract_seasons(years);
    int64_t total = signing_bonus;
    for (int i = 0; i < seasons; ++i) {
        // Slot 0 belongs to the season before last and slot 1 to the last; an option season counts
        // its buyout, undiscounted, in place of the salary. Three seasons of 10,000,000 with a
        // 1,000,000 buyout in slot 1 give 21,000,000, or 20,700,000 discounted, as the second
        // season loses 3 percent. A single season never matches slot 0.
        if (i == seasons - 2 && option_type[0] != 0)
            total += option_buyout[0];
        else if (i == seasons - 1 && option_type[1] != 0)
            total += option_buyout[1];
        else if (discounted)
            total += std::llround(salary[i] * (1.0 - 0.03 * i));
        else
            total += salary[i];
    }
    return clamp_to_int32(total);
}

int32_t PLAYER_CONTRACT::get_maximum_value() const
{
    // Counts every bonus as earned in each season: three seasons with 500,000 of bonuses add
    // 1,500,000. The first term is widened so the sum cannot overflow.
    const int64_t bonuses =
        int64_t(minimum_pa_bonus) + minimum_ip_bonus + mvp_bonus + cyyoung_bonus + allstar_bonus;
    return clamp_to_int32(salary_total(*this) + signing_bonus + contract_seasons(years) * bonuses);
}

void remap_contract_ids(PLAYER_CONTRACT* contract, const ID_CHANGE_MAP* map)
{
    if (!contract || !map)
        return;
    // Each id is looked up under its own kind, as a player and a team may share a number.
    contract->player_id = map_changed_id(contract->player_id, ID_KIND_PLAYER, map);
    contract->contract_team_id = map_changed_id(contract->contract_team_id, ID_KIND_TEAM, map);
    contract->contract_league_id = map_changed_id(contract->contract_league_id, ID_KIND_LEAGUE, map);
}

void PLAYER_CONTRACT::reset_terms()
{
    // The assignment below wipes the whole contract, so both ids are saved first. The league id is
    // not kept and returns to its default.
    const int32_t team = contract_team_id;
    const int32_t player = player_id;
    *this = PLAYER_CONTRACT();
    is_major = 1;
    contract_team_id = team;
    player_id = player;
}
