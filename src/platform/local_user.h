#pragma once
// The profile of the person using this computer, as the application's
// profile page keeps it. The game database reads it to make a default human
// manager for a league that has none. Incomplete: only the fields that the
// database reads; the application fills them from its settings.

#include <cstdint>

#include "platform/calendar_date.h"
#include "platform/kelm_string.h"

struct LOCAL_USER {
    KELM_STRING first_name;
    KELM_STRING last_name;
    int32_t nation_id = 0;
    CALENDAR_DATE birth_date;
};

extern LOCAL_USER local_user;
