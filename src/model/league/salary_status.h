#pragma once
// Where a player stands on the road from the minimum salary to free agency,
// from his major-league service years and his league's thresholds. The
// personal details and the contract page both word it; the rule is here so
// that they cannot drift apart.

#include <cstdint>

enum SALARY_STATUS : int32_t {
    SALARY_STATUS_MINIMUM = 0,               // two or more years short of arbitration
    SALARY_STATUS_POSSIBLE_ARBITRATION = 1,  // one year short, not (yet) an early case
    SALARY_STATUS_ARBITRATION = 2,
    SALARY_STATUS_ARBITRATION_POSSIBLE_FA = 3,  // one year short of free agency
    SALARY_STATUS_FREE_AGENT = 4,
};

// service_years: his full major-league years; arbitration_years and
// free_agent_years: the league's minimums; early: he is an early
// arbitration case (which only matters one year short of arbitration).
SALARY_STATUS classify_salary_status(int32_t service_years, int32_t arbitration_years, int32_t free_agent_years,
                                     bool early);
