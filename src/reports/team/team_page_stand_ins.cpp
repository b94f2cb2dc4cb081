#include "reports/team/team_page_stand_ins.h"

#include <cstdio>

namespace {

void name_team_page(KELM_STRING* out, int32_t team_id, const char* ending, bool* written)
{
    if (written)
        *written = false;
    if (!out)
        return;
    char name[96];
    std::snprintf(name, sizeof name, "team_%d%s", team_id, ending);
    out->set(name);
}

}  // namespace

// Least version: the team's positional strength; writes nothing yet.
void make_team_positional_strength_overview(KELM_STRING* out, int32_t team_id, bool* written)
{
    name_team_page(out, team_id, "_positional_strength_overview.html", written);
}

// Least version: the minor league system report; writes nothing yet.
void make_team_minor_league_system_report(KELM_STRING* out, int32_t team_id, bool* written)
{
    name_team_page(out, team_id, "_minor_league_system.html", written);
}
