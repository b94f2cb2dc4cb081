#pragma once
// A table view's filter: a list of conditions, each switched on or off.

#include <cstdint>

#include "platform/ptrarray.h"

struct TABLE_FILTER_CONDITION {
    bool enabled = false;
};

class TABLE_FILTER {
public:
    TABLE_FILTER();

    PTRARRAY conditions;  // owned TABLE_FILTER_CONDITIONs
};

// The number of the filter's conditions that are switched on; 0 for null.
int32_t count_active_filter_conditions(const TABLE_FILTER* filter);
