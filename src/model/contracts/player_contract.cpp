#include "model/contracts/player_contract.h"

#include <cstdlib>

namespace {

// A damaged record may carry more seasons than the salary table holds.
int contract_seasons(uint8_t years)
{
    return years > PLAYER_CONTRACT_MAX_YEARS ? PLAYER_CONTRACT_MAX_YEARS : years;
}

int64_t salary_total(const PLAYER_CONTRACT& contract)
{
    int64_t total = 0;
    for (int i = 0; i < contract_seasons(contract.years); ++i)
        total += contract.salary[i];
    return total;
}

int32_t clamp_to_int32(int64_t value)
{
    if (value > INT32_MAX)
        return INT32_MAX;
    if (value < INT32_MIN)
        return INT32_MIN;
    return static_cast<int32_t>(value);
}

}  // namespace

int32_t PLAYER_CONTRACT::get_total_value() const
{
    return clamp_to_int32(salary_total(*this) + signing_bonus);
}

int32_t PLAYER_CONTRACT::average_salary() const
{
    const int seasons = contract_seasons(years);
    if (seasons == 0)
        return 0;
    const int64_t total = salary_total(*this);
    const int64_t magnitude = (std::llabs(total) * 2 + seasons) / (2 * seasons);
    return clamp_to_int32(total < 0 ? -magnitude : magnitude);
}
