/*
 * Fills one prospect row from a player: shared tokens first, then a batting or a pitching set,
 * depending on position. set_team supplies the team tokens for both kinds. The season figures are
 * read from batting_totals and pitching_totals as they stand, so the caller must have worked out
 * the wanted totals beforehand.
 */
#include "reports/team/team_young_player_lines.h"

#include <string>

#include "model/database/database.h"
#include "model/player/player.h"
#include "model/player/rating_scale.h"
#include "model/team/team.h"
#include "platform/kelm_string.h"
#include "platform/number_texts.h"
#include "platform/position_and_ordinal_texts.h"
#include "reports/player/player_report_blocks.h"
#include "reports/templates_engine.h"

namespace {

void set_team(TEMPLATES_ENGINE* line, const PLAYER& player)
{
    // A team_id of 0 or less, no current database, or an id that finds no team all end as "Free
    // Agent", with Team_ID and Team_Name left unset.
    const TEAM* team = player.team_id > 0 && current_database ? current_database->get_team(player.team_id) : nullptr;
    std::string cell = "Free Agent";
    if (team) {
        line->set_token("Team_ID", long_to_text(team->team_id));
        line->set_text_token("Team_Name", team->get_team_name_alt(false));
        // The cell carries its own markup, so only the name is escaped, before it goes between the
        // tags; escaping the finished cell would turn the link into plain text.
        KELM_STRING name(team->get_team_name_alt(false));
        name.escape_html();
        cell = "<a href=\"../teams/team_" + std::to_string(team->team_id) + ".html\">" + name.c_str() + "</a>";
    }
    line->set_token("Team", cell.c_str());
}

}  // namespace

void fill_prospect_line(TEMPLATES_ENGINE* line, const PLAYER& p)
{
    const RATING_DISPLAY_SCALES& scales = get_rating_display_scales();
    // Has to come before the first token is set. The two branches fill different tokens, so a
    // pitcher following a batter on the same template would otherwise keep the batter's ratings
    // and totals.
    line->clear_token_values();
    line->set_token("Player_ID", long_to_text(p.id));
    line->set_text_token("Player_Name", p.get_full_name(false).c_str());
    set_team(line, p);
    line->set_token("Age", short_to_text(p.age));
    if (p.position != 1) {
        line->set_token("Pos", position_text(p.position));
        // Talent ratings are shown on the potential scale; speed and defence below go on the other
        // one.
        line->set_token("Contact", get_rating_on_scale_string(scales.potential, p.batting_ratings_talent.contact));
        line->set_token("Power", get_rating_on_scale_string(scales.potential, p.batting_ratings_talent.power));
        line->set_token("EyeDiscipline", get_rating_on_scale_string(scales.potential, p.batting_ratings_talent.eye));
        line->set_token("Speed", get_rating_on_scale_string(scales.other, p.running_ratings.speed));
        line->set_token("Defense",
                        get_rating_on_scale_string(scales.other, p.calc_listed_position_rating(true, p.position)));
        line->set_token("AVG", average_to_text_3(p.batting_totals.avg));
        line->set_token("HR", long_to_text(p.batting_totals.hr));
        line->set_token("RBI", long_to_text(p.batting_totals.rbi));
        return;
    }
    const PITCHING_STATS& s = p.pitching_totals;
    line->set_token("Role", position_text(p.position));
    line->set_token("Stuff", get_rating_on_scale_string(scales.potential, p.pitching_ratings_talent.stuff));
    line->set_token("Control", get_rating_on_scale_string(scales.potential, p.pitching_ratings_talent.control));
    line->set_token("Movement", get_rating_on_scale_string(scales.potential, p.pitching_ratings_talent.movement));
    line->set_token("Rec", (std::to_string(s.w) + "-" + std::to_string(s.l)).c_str());
    line->set_token("ERA", average_to_text_2(s.era));
    line->set_token("IP", innings_text(s.ip, s.ipf).c_str());
    line->set_token("HA", long_to_text(s.ha));
    line->set_token("BB", long_to_text(s.bb));
    line->set_token("K", long_to_text(s.k));
}
