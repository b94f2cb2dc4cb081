#include "model/contracts/player_contract.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

PLAYER_CONTRACT make_contract(std::initializer_list<int32_t> salaries, int years)
{
    PLAYER_CONTRACT contract;
    int i = 0;
    for (int32_t salary : salaries)
        contract.salary[i++] = salary;
    contract.years = static_cast<uint8_t>(years);
    return contract;
}

TEST(PlayerContractAverageSalary, RoundedHalfAwayFromZero)
{
    const struct {
        std::initializer_list<int32_t> salaries;
        int years;
        int32_t average;
    } cases[] = {
        {{}, 0, 0},
        {{500000}, 0, 0},                      // no seasons: no average
        {{2, 3}, 2, 3},                        // 2.5 up
        {{1, 1, 5}, 3, 2},                     // 2.33 down
        {{1, 1, 6}, 3, 3},                     // 2.67 up
        {{-2, -3}, 2, -3},                     // -2.5 away from zero
        {{2000000000, 2000000000}, 2, 2000000000},  // no overflow on the way
        {{100, 200, 999}, 2, 150},             // entries beyond the seasons ignored
    };
    for (const auto& c : cases)
        EXPECT_EQ(make_contract(c.salaries, c.years).average_salary(), c.average);

    // A damaged season count reads no further than the salary table.
    PLAYER_CONTRACT damaged = make_contract({10, 10, 10, 10, 10, 10, 10, 10, 10, 10}, 200);
    EXPECT_EQ(damaged.average_salary(), 10);
}

TEST(PlayerContractTotalValue, BonusPlusSeasons)
{
    PLAYER_CONTRACT contract = make_contract({100, 200, 300}, 2);
    contract.signing_bonus = 50;
    EXPECT_EQ(contract.get_total_value(), 350);
}

}  // namespace
