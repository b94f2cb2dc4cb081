/*
 * Checks the status rule against a table of service years, with the thresholds fixed at three and
 * six, so that both sides of each change of status are covered.
 */
#include "model/league/salary_status.h"

#include <gtest/gtest.h>

namespace {

TEST(SalaryStatus, ServiceYearsAgainstThreeYearArbitrationAndSixYearFreeAgency)
{
    struct CASE {
        int32_t years;
        bool early;
        SALARY_STATUS expected;
    };
    const CASE cases[] = {
        {0, false, SALARY_STATUS_MINIMUM},
        {1, false, SALARY_STATUS_MINIMUM},
        {1, true, SALARY_STATUS_MINIMUM},  // too far off for the early rule
        {2, false, SALARY_STATUS_POSSIBLE_ARBITRATION},
        {2, true, SALARY_STATUS_ARBITRATION},
        {3, false, SALARY_STATUS_ARBITRATION},
        {4, false, SALARY_STATUS_ARBITRATION},
        {5, false, SALARY_STATUS_ARBITRATION_POSSIBLE_FA},
        {6, false, SALARY_STATUS_FREE_AGENT},
        {11, false, SALARY_STATUS_FREE_AGENT},
    };
    // EXPECT_EQ does not stop the loop, so one run reports all failing rows, each with its years
    // and early flag.
    for (const CASE& c : cases)
        EXPECT_EQ(classify_salary_status(c.years, 3, 6, c.early), c.expected)
            << c.years << " years, early " << c.early;
}

}  // namespace
