// Reloading the team logos, as after the logo files were exchanged.

#include "model/database/database.h"
#include "model/team/team.h"

void DATABASE::reload_team_logos()
{
    for (int32_t i = 0; i < teams.count; ++i) {
        auto* team = static_cast<TEAM*>(teams.get(i));
        if (team == nullptr || team->deleted || team->logo_file.length() == 0)
            continue;
        team->delete_logo_cache();
        team->create_logo(team_logos_folder, false);
    }
}
