#include "model/staff/owner_successor.h"

#include <algorithm>
#include <string>

#include "model/database/database.h"
#include "model/staff/coach.h"
#include "platform/game_random.h"

// Least version: the son carries his father's names with " Jr." and his
// nation, 20 to 35 years younger; his looks, personality, birth place and
// owner traits come with coach creation.
COACH* create_owner_successor(const COACH* old_owner)
{
    if (!old_owner)
        return nullptr;
    auto* son = new COACH;
    son->ethnicity = old_owner->ethnicity;
    son->nation_id = old_owner->nation_id;
    std::string last = old_owner->get_last_name().c_str();
    if (last.find("Jr.", 1) == std::string::npos)
        last += " Jr.";
    son->set_first_name(current_database, old_owner->get_first_name().c_str());
    son->set_last_name(current_database, last.c_str());
    son->age = static_cast<int16_t>(std::max(18, old_owner->age - 20 - random_1_to_n(15)));
    son->position = COACH_ROLE_OWNER;
    son->occupation = STAFF_JOB_OWNER;
    return son;
}
