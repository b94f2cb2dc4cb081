/*
 * Settles who a scout's letter goes to and how its scores are worded. potential_sentence reads the
 * world's display mode once and uses it for both the number and the unit, so the two agree.
 */
#include "model/mail/scouting_letter_texts.h"

#include <cstdio>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/staff/human_manager.h"
#include "model/staff/scouting_report.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/number_texts.h"

HUMAN_MANAGER* scout_addressee(const TEAM* team)
{
    DATABASE* database = current_database;
    if (database == nullptr || team == nullptr)
        return nullptr;
    // The active manager is matched by the team id he holds himself; the team's human_team and
    // human_id matter only when that match fails.
    HUMAN_MANAGER* current = database->active_human_manager;
    if (current && !current->deleted && current->team_id == team->team_id)
        return current;
    if (!team->human_team || team->human_id <= 0)
        return nullptr;
    HUMAN_MANAGER* manager = database->get_human_manager(team->human_id);
    return manager && !manager->deleted ? manager : nullptr;
}

int32_t score_display_mode()
{
    const WORLD* world = current_database ? current_database->world : nullptr;
    return world ? world->settings.overall_rating_display : -1;
}

std::string score_text(int32_t score, int32_t mode)
{
    if (mode == MODE_20_80)
        return std::to_string(score);
    if (mode != MODE_STARS)
        return std::string();
    char stars[32];
    // One decimal keeps half stars visible: a score of 45 is written "2.5".
    std::snprintf(stars, sizeof stars, "%.1f", rating_to_stars(score));
    return stars;
}

std::string potential_sentence(const SCOUTING_REPORT* report, const TEAM& team)
{
    const int32_t mode = score_display_mode();
    if (report == nullptr || (mode != MODE_STARS && mode != MODE_20_80))
        return std::string();
    // A null abbreviation must become empty text here, because a null char pointer may not be
    // appended to a std::string.
    const char* abbreviation = DATABASE::get_league_abbreviation(current_database, team.league_id);
    return std::string("His potential, relative to the ") + (abbreviation ? abbreviation : "") + ", is "
           + score_text(report->potential_20_80, mode) + (mode == MODE_20_80 ? " out of 80." : " stars.");
}
