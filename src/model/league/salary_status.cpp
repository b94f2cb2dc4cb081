#include "model/league/salary_status.h"

SALARY_STATUS classify_salary_status(int32_t service_years, int32_t arbitration_years, int32_t free_agent_years,
                                     bool early)
{
    // The order matters: an early case one year short of arbitration is
    // already an arbitration case, and the free-agency tests come last.
    if (service_years < arbitration_years - 1)
        return SALARY_STATUS_MINIMUM;
    if (service_years == arbitration_years - 1 && !early)
        return SALARY_STATUS_POSSIBLE_ARBITRATION;
    if (service_years < free_agent_years - 1 || early)
        return SALARY_STATUS_ARBITRATION;
    if (service_years == free_agent_years - 1)
        return SALARY_STATUS_ARBITRATION_POSSIBLE_FA;
    return SALARY_STATUS_FREE_AGENT;
}
