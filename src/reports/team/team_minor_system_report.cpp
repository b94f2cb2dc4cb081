/*
 * Writes a club's minor league page in pieces, so the whole page is not built up in one template.
 * The shared frame checks the team and fills the start piece, then each affiliate adds a start, a
 * middle and an end piece, and the closing piece finishes the file. The same few templates serve
 * all affiliates and players, so each one is cleared, filled and used before its next turn. The
 * readiness note is made in two steps: one gathers the estimate and the season's performance from
 * the player, the other turns plain numbers into text. A lower level number means a higher level
 * of play.
 */
#include "reports/team/team_minor_system_report.h"

#include "model/codes.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/staff/scouted_ratings.h"
#include "model/staff/scouting_report.h"
#include "model/team/team.h"
#include "model/transactions/minor_league_distribution.h"
#include "platform/label_texts.h"
#include "platform/number_texts.h"
#include "platform/ptrarray.h"
#include "reports/page_frame.h"
#include "reports/team/team_page_frame.h"
#include "reports/team/team_young_player_lines.h"
#include "reports/templates_cache.h"
#include "reports/templates_engine.h"

namespace {

constexpr const char* TITLE = "Minor League System Report";
// The levels of the game's leagues; an estimate beyond them means the
// player's league is missing.
constexpr int32_t LAST_LEVEL = LEVEL_HIGH_SCHOOL;

// Returns a std::string because the KELM_STRING holding the capitals ends with the function.
std::string upper(const char* text)
{
    KELM_STRING up(text);
    up.to_upper();
    return up.c_str();
}

// Serves both the start and the middle piece. It clears the template first, so it must run before
// the caller sets the player lines, or they would be lost.
void set_affiliate_header(TEMPLATES_ENGINE* piece, TEAM& affiliate)
{
    piece->clear_token_values();
    const char* name = affiliate.get_team_name_alt(true);
    // Names go in through set_text_token because they may hold characters such as an ampersand
    // that HTML needs escaped; numbers and colours use set_token.
    piece->set_text_token("TEAM_NAME", name);
    piece->set_text_token("TEAM_NAME_UPPER", upper(name).c_str());
    piece->set_token("TEAM_ID", long_to_text(affiliate.team_id));
    piece->set_token("LEAGUE_ID", long_to_text(affiliate.league_id));
    piece->set_token("TEAM_BG_COLOR", team_colour_text(affiliate.get_background_color()).c_str());
    piece->set_token("TEAM_FG_COLOR", team_colour_text(affiliate.get_text_color()).c_str());
    KELM_STRING logo;
    affiliate.get_logo_file_name(&logo, true);
    piece->set_image_tokens("../images/team_logos/", logo.c_str(), "TEAM_LOGO_");
    const TEAM_STANDING& s = affiliate.standing;
    piece->set_token("RECORD", (std::to_string(s.w) + "-" + std::to_string(s.l) + ", " + decimal_to_text(3, s.pct)).c_str());
    piece->set_text_token("LEAGUE", DATABASE::get_league_name(current_database, affiliate.league_id));
    // The false form is the short one, "AAA" for level 2, where the true form used in the notes
    // gives "Triple A".
    piece->set_token("LEVEL", league_level_text(affiliate.level, false));
}

// The players of the affiliate's roster of one kind, one line each; CLASS
// continues from the batters into the pitchers.
std::string player_lines(TEMPLATES_ENGINE* line, TEAM& affiliate, const LEAGUE& league, bool pitchers, bool* flag)
{
    std::string lines;
    // Reads the list as it stands, so add_affiliate has to build the roster before it calls this.
    PTRARRAY& list = affiliate.player_list;
    for (int32_t i = 0; i < list.count; ++i) {
        auto* p = static_cast<PLAYER*>(list.get(i));
        // Position 1 is the pitcher, and all other positions count as batters, so the two calls
        // for an affiliate divide the roster with nobody listed twice. Empty slots are skipped.
        if (!p || (p->position == 1) != pitchers)
            continue;
        // Ratings are loaded and the values, best position and statistics worked out before
        // fill_prospect_line and get_level_suggestion use the player.
        load_scouted_ratings(p->id, SCOUT_ID_AGENCY);
        p->calc_values();
        p->find_best_position(false);
        if (pitchers)
            p->calc_pitching_stats(p->league_id, 0, 0, 1, -1);
        else
            p->calc_batting_stats(p->league_id, 0, 0, 1, -1);
        fill_prospect_line(line, *p);
        line->set_token("Suggestion", get_level_suggestion(*p, league, affiliate.level, affiliate).c_str());
        // CLASS is set only on every other line and nothing in this loop empties it, so the plain
        // lines rely on fill_prospect_line starting from a cleared template.
        if (*flag)
            line->set_token("CLASS", "g");
        *flag = !*flag;
        // The text is copied out here because the next player reuses the same template.
        lines += line->get_text();
    }
    return lines;
}

// Fetched once by the page function and shared by all affiliates; the struct only points at the
// templates and does not free them.
struct AFFILIATE_TEMPLATES {
    TEMPLATES_ENGINE* start = nullptr;
    TEMPLATES_ENGINE* middle = nullptr;
    TEMPLATES_ENGINE* end = nullptr;
    TEMPLATES_ENGINE* batter = nullptr;
    TEMPLATES_ENGINE* pitcher = nullptr;
};

// The flag starts true for each affiliate and is passed on by address. After three batters (g,
// blank, g) the first pitcher is therefore blank.
void add_affiliate(PIECEWISE_PAGE* page, const AFFILIATE_TEMPLATES& t, TEAM& affiliate, const LEAGUE& league)
{
    set_affiliate_header(t.start, affiliate);
    bool flag = true;
    // Must come before both player_lines calls, which walk the list built here.
    affiliate.build_roster_list();
    t.start->set_token("LINES_BATTERS", player_lines(t.batter, affiliate, league, false, &flag).c_str());
    page->add(t.start);
    set_affiliate_header(t.middle, affiliate);
    t.middle->set_token("LINES_PITCHERS", player_lines(t.pitcher, affiliate, league, true, &flag).c_str());
    page->add(t.middle);
    t.end->clear_token_values();
    page->add(t.end);
}

}  // namespace

std::string level_suggestion_text(int32_t suggested, bool uncertain, double performance, int32_t level,
                                  bool lowest_affiliate)
{
    // An estimate outside 1 to LAST_LEVEL gives no note, and testing it first keeps such a number
    // out of the comparisons below.
    if (suggested < 1 || suggested > LAST_LEVEL)
        return "";
    // He seems good enough for a higher level. At level 3, an estimate of 2 needs a performance
    // above 0, while an estimate of 1 is two steps up and gets the note however he plays. The note
    // names the suggested level.
    if (suggested < level) {
        if (performance > 0 || suggested < level - 1)
            return std::string(uncertain ? "Possibly ready for " : "Ready for ") + league_level_text(suggested, true);
        return "";
    }
    // At level 3, an estimate of 4 needs a performance below -2, an estimate of 5 needs none, and
    // an estimate of 3, his own level, needs -7 or less. The limits differ: -2 itself gives no
    // note, -7 does.
    const bool overmatched = suggested > level ? performance < -2 || suggested > level + 1 : performance <= -7;
    // At the lowest affiliate there is no lower level to send him to.
    if (!overmatched || lowest_affiliate)
        return "";
    // This note names the level he plays at now, not the suggested one.
    return std::string(uncertain ? "Not ready for " : "Probably overmatched at ") + league_level_text(level, true);
}

std::string get_level_suggestion(PLAYER& player, const LEAGUE& league, int32_t level, const TEAM& team)
{
    bool uncertain = false;
    const int32_t suggested = suggest_player_level(&league, &player, &uncertain);
    // Leaves before the season's performance is worked out. The text function repeats the test
    // because it is also called directly.
    if (suggested < 1 || suggested > LAST_LEVEL)
        return "";
    // Only a player at his own level or one step from it is judged by how
    // he plays this season.
    const bool judged = suggested >= level - 1 && suggested <= level + 1;
    // The 0.0 for a player two or more steps away cannot change his note, since
    // level_suggestion_text decides those cases by distance alone.
    const double performance = judged ? player.calc_current_season_performance() : 0.0;
    return level_suggestion_text(suggested, uncertain, performance, level, team.is_lowest_affiliate());
}

void make_team_minor_league_system_report(KELM_STRING* out, int32_t team_id, bool* written)
{
    // Set before anything can fail, so each early return reports false.
    if (written)
        *written = false;
    TEAM_REPORT_FRAME frame;
    frame.file_suffix = "_minor_league_system.html";
    frame.template_name = "team_minor_league_system_report_start.tpl";
    frame.title = TITLE;
    frame.wrong_id_text = "Wrong Team ID in team report!";
    // On false the file name is already in out and any box has been shown, so there is nothing
    // left to do. No text is given for a missing league, so that case ends without a box.
    if (!open_team_page(&frame, out, team_id))
        return;
    // After a true return the team, league, page template and teams folder are all non-null, which
    // the dereferences below depend on.
    TEAM& team = *frame.team;
    TEMPLATES_ENGINE* start = frame.page;
    start->set_token("TITLE_UPPER", upper(TITLE).c_str());
    std::string name = team.get_team_name_alt(true);
    // Only a club below the top level gets its level in brackets, for example "(AAA)" after the
    // name.
    if (team.level != 1)
        name += std::string(" (") + league_level_text(team.level, false) + ")";
    start->set_text_token("TEAM_NAME", name.c_str());
    start->set_text_token("TEAM_NAME_UPPER", upper(name.c_str()).c_str());
    start->set_token("TEAM_ID", long_to_text(team_id));
    start->set_token("LEAGUE_ID", long_to_text(team.league_id));
    PIECEWISE_PAGE page(KELM_STRING(frame.file_name.c_str()), frame.database->html_teams_folder,
                        "make_team_minor_league_system_report");
    page.add(start);
    AFFILIATE_TEMPLATES t;
    t.start = report_template("team_minor_league_system_report_team_start.tpl");
    t.middle = report_template("team_minor_league_system_report_team_middle.tpl");
    t.end = report_template("team_minor_league_system_report_team_end.tpl");
    t.batter = report_template("team_minor_league_system_report_batters_line.tpl");
    t.pitcher = report_template("team_minor_league_system_report_pitchers_line.tpl");
    PTRARRAY affiliates;  // the teams are not owned
    // If the file did not open, the list stays empty and no affiliate is worked out, but finish
    // still runs and supplies the result.
    if (page.open())
        team.get_affiliate_list(&affiliates);
    for (int32_t i = 0; i < affiliates.count; ++i)
        if (auto* affiliate = static_cast<TEAM*>(affiliates.get(i)))
            add_affiliate(&page, t, *affiliate, *frame.league);
    TEMPLATES_ENGINE* end = report_template("team_minor_league_system_report_end.tpl");
    end->clear_token_values();
    const bool whole = page.finish(end);
    if (written)
        *written = whole;
}
