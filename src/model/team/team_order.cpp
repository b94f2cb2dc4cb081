#include "model/team/team_order.h"

#include <cstring>

#include "model/team/team.h"

namespace {

// Byte-wise, with an absent text below every present one (even "").
int compare_present_texts(const KELM_STRING& a, const KELM_STRING& b)
{
    if (!a.text || !b.text)
        return (a.text ? 1 : 0) - (b.text ? 1 : 0);
    int result = std::strcmp(a.text, b.text);
    return result < 0 ? -1 : result > 0 ? 1 : 0;
}

}  // namespace

int compare_teams_by_name(const TEAM* a, const TEAM* b, int flag)
{
    if (!a || !b)
        return 0;
    // Flag 0 puts the greater name first.
    int names = compare_present_texts(a->name, b->name);
    if (names != 0)
        return flag ? names : -names;
    if (a->team_id == b->team_id)
        return 0;
    int ids = a->team_id < b->team_id ? 1 : -1;
    return flag ? -ids : ids;
}
