/*
 * Writes two team pages from one scout's view of the players. A report opens its page frame, loads
 * the scouted ratings into the team's working list, renders tables to strings, puts them into the
 * page's tokens and finishes the frame. The loading has to come before the tables, because the
 * fill functions read the ratings straight from the players. Template engines are reused from line
 * to line and the footer from table to table, so their token values are cleared before reuse.
 */
#include "reports/team/team_ratings_pages.h"

#include <algorithm>
#include <vector>

#include "model/database/database.h"
#include "model/player/person_order.h"
#include "model/player/player.h"
#include "model/player/rating_scale.h"
#include "model/staff/coach.h"
#include "model/staff/scouted_ratings.h"
#include "model/team/team.h"
#include "platform/label_texts.h"
#include "platform/number_texts.h"
#include "platform/position_and_ordinal_texts.h"
#include "platform/ptrarray.h"
#include "reports/team/team_page_frame.h"
#include "reports/team/team_roster_page.h"
#include "reports/templates_cache.h"
#include "reports/templates_engine.h"

namespace {

// The two templates that differ from table to table; the footer is passed separately because a
// page's tables share it. The pointers come from report_template and are not released here.
struct TABLE_TEMPLATES {
    TEMPLATES_ENGINE* header = nullptr;
    TEMPLATES_ENGINE* line = nullptr;
};

// Looks up the scale on each call, so a changed display setting takes effect with the next rating
// shown. Used for current batting, pitching and position ratings.
const char* actual(int16_t rating)
{
    return get_rating_on_scale_string(get_rating_display_scales().actual, rating);
}

// Counterpart of actual() for the talent ratings, which can be displayed on a different scale.
const char* potential(int16_t rating)
{
    return get_rating_on_scale_string(get_rating_display_scales().potential, rating);
}

// Scale for running, stamina and fielding. The potential page uses it too, for speed, stealing and
// stamina, as those come from the same fields on both pages.
const char* other(int16_t rating)
{
    return get_rating_on_scale_string(get_rating_display_scales().other, rating);
}

// Has to run before a fill function, because it clears the line's tokens and would wipe what the
// fill had set. line_number counts from 0, so the first line gets "1", the second "2" and the
// third "1" again.
void set_common(TEMPLATES_ENGINE* line, const PLAYER& player, int32_t line_number, bool with_age)
{
    line->clear_token_values();
    line->set_token("LINE", line_number % 2 == 0 ? "1" : "2");
    line->set_text_token("PLAYER_URL", player.make_html_file_name().c_str());
    line->set_text_token("PLAYER_NAME", player.get_full_name(false).c_str());
    if (with_age)
        line->set_token("Age", short_to_text(player.age));
}

// The splits against left and right carry just contact, power and eye; gap and strikeouts are
// shown from the overall ratings alone. A token name must match the line template's exactly,
// including the space in "Contact vsL".
void set_batter(TEMPLATES_ENGINE* line, const PLAYER& p)
{
    line->set_token("Pos", position_text(p.position));
    const BATTING_RATINGS& b = p.batting_ratings_overall;
    line->set_token("Contact", actual(b.contact));
    line->set_token("Gap", actual(b.gap));
    line->set_token("Power", actual(b.power));
    line->set_token("Eye", actual(b.eye));
    line->set_token("Strikeouts", actual(b.strikeouts));
    line->set_token("Speed", other(p.running_ratings.speed));
    line->set_token("Stealing", other(p.running_ratings.stealing));
    line->set_token("Contact vsL", actual(p.batting_ratings_vsl.contact));
    line->set_token("Power vsL", actual(p.batting_ratings_vsl.power));
    line->set_token("Eye vsL", actual(p.batting_ratings_vsl.eye));
    line->set_token("Contact vsR", actual(p.batting_ratings_vsr.contact));
    line->set_token("Power vsR", actual(p.batting_ratings_vsr.power));
    line->set_token("Eye vsR", actual(p.batting_ratings_vsr.eye));
}

// Shared by the current and potential pitcher lines. Velocity has its own text and bypasses the
// rating scales.
void set_velocity_and_stamina(TEMPLATES_ENGINE* line, const PLAYER& p)
{
    line->set_text_token("Velocity", velocity_text(p.pitching_ratings_misc.velocity));
    line->set_token("Stamina", other(p.pitching_ratings_misc.stamina));
}

void set_pitcher(TEMPLATES_ENGINE* line, const PLAYER& p)
{
    line->set_token("Role", roster_position_text(p));
    // The members are references into the player, so no ratings are copied. The suffix starts with
    // a space: "Stuff" plus " vsL" gives the token "Stuff vsL", while the empty suffix gives plain
    // "Stuff" for the overall rating.
    const struct {
        const char* suffix;
        const PITCHING_RATINGS& r;
    } groups[] = {{"", p.pitching_ratings_overall}, {" vsL", p.pitching_ratings_vsl}, {" vsR", p.pitching_ratings_vsr}};
    for (const auto& g : groups) {
        line->set_token((std::string("Stuff") + g.suffix).c_str(), actual(g.r.stuff));
        line->set_token((std::string("Control") + g.suffix).c_str(), actual(g.r.control));
        line->set_token((std::string("Movement") + g.suffix).c_str(), actual(g.r.movement));
    }
    set_velocity_and_stamina(line, p);
}

// Pos uses the roster text here, so a pitcher shows a role such as "SP", whereas the batter lines
// show the plain position.
void set_fielding(TEMPLATES_ENGINE* line, const PLAYER& p)
{
    line->set_token("Pos", roster_position_text(p));
    const FIELDING_RATINGS& f = p.fielding_ratings;
    line->set_token("C Ability", other(f.catcher_ability));
    line->set_token("C Arm", other(f.catcher_arm));
    line->set_token("INF Range", other(f.infield_range));
    line->set_token("INF Arm", other(f.infield_arm));
    line->set_token("INF Error", other(f.infield_error));
    line->set_token("Turn DP", other(f.turn_doubleplay));
    line->set_token("OF Range", other(f.outfield_range));
    line->set_token("OF Arm", other(f.outfield_arm));
    line->set_token("OF Error", other(f.outfield_error));
}

// The position's own text doubles as the token name, so the line template's placeholders must
// follow position_text. Positions 1 to 9 are covered; 10, the designated hitter, has no column.
// These values use the actual scale, unlike the fielding ratings.
void set_position_ratings(TEMPLATES_ENGINE* line, const PLAYER& p)
{
    for (int32_t position = 1; position <= 9; ++position)
        line->set_token(position_text(position), actual(p.calc_listed_position_rating(true, position)));
}

// Batting comes from the talent ratings, but speed and stealing are the same running ratings as on
// the current page. Pos is the plain position, which gives "P" for the pitchers that this page
// lists among the batters.
void set_potential_batter(TEMPLATES_ENGINE* line, const PLAYER& p)
{
    line->set_token("Pos", position_text(p.position));
    const BATTING_RATINGS& b = p.batting_ratings_talent;
    line->set_token("Contact", potential(b.contact));
    line->set_token("Gap", potential(b.gap));
    line->set_token("Power", potential(b.power));
    line->set_token("Eye", potential(b.eye));
    line->set_token("Strikeouts", potential(b.strikeouts));
    line->set_token("Speed", other(p.running_ratings.speed));
    line->set_token("Stealing", other(p.running_ratings.stealing));
}

// Stuff, control and movement come from talent; velocity and stamina are the current values.
void set_potential_pitcher(TEMPLATES_ENGINE* line, const PLAYER& p)
{
    line->set_token("Role", roster_position_text(p));
    line->set_token("Stuff", potential(p.pitching_ratings_talent.stuff));
    line->set_token("Control", potential(p.pitching_ratings_talent.control));
    line->set_token("Movement", potential(p.pitching_ratings_talent.movement));
    set_velocity_and_stamina(line, p);
}

// The table's header, a line per player and the shared footer.
std::string table(const TABLE_TEMPLATES& t, TEMPLATES_ENGINE* footer, const std::vector<PLAYER*>& players,
                  bool with_age, void (*fill)(TEMPLATES_ENGINE*, const PLAYER&))
{
    // The footer engine is shared by the page's tables, so values left in it are dropped first.
    // With no players the result is still a complete table, header followed directly by footer.
    footer->clear_token_values();
    std::string content = t.header->get_text();
    int32_t line_number = 0;
    for (const PLAYER* player : players) {
        // The order is fixed: common tokens, then the table's own, then the text. The next round
        // clears the same engine, so the text must be taken before it.
        set_common(t.line, *player, line_number++, with_age);
        fill(t.line, *player);
        content += t.line->get_text();
    }
    content += footer->get_text();
    return content;
}

// A stem of "team_ratings_report_batters" loads "team_ratings_report_batters_header.tpl" and
// "team_ratings_report_batters_line.tpl".
TABLE_TEMPLATES table_templates(const std::string& stem)
{
    return {report_template((stem + "_header.tpl").c_str()), report_template((stem + "_line.tpl").c_str())};
}

// Takes the vector by value and sorts that copy, so the caller's order is left alone. Players who
// compare equal keep their order from the working list.
std::vector<PLAYER*> sorted_by_name(std::vector<PLAYER*> players)
{
    std::stable_sort(players.begin(), players.end(),
                     [](const PLAYER* a, const PLAYER* b) { return compare_persons_by_name_in_list(a, b, 0) < 0; });
    return players;
}

// The team's working list with the scout's view loaded into every player.
std::vector<PLAYER*> scouted_players(TEAM* team, int32_t scout_id)
{
    // Refills the team's player_list, which the loop then reads. Null slots are skipped, so the
    // fill functions can rely on non-null players.
    team->build_active_list(false);
    std::vector<PLAYER*> players;
    for (int32_t i = 0; i < team->player_list.count; ++i)
        if (auto* player = static_cast<PLAYER*>(team->player_list.get(i))) {
            load_scouted_ratings(player->id, scout_id);
            players.push_back(player);
        }
    return players;
}

// Position 1 is the pitcher. The flag picks the side: true keeps the pitchers, false everyone
// else, so the two calls split a list without overlap.
std::vector<PLAYER*> pitchers_only(const std::vector<PLAYER*>& players, bool pitchers)
{
    std::vector<PLAYER*> chosen;
    for (PLAYER* player : players)
        if ((player->position == 1) == pitchers)
            chosen.push_back(player);
    return chosen;
}

// The frame stores a bare pointer into *title. The caller must therefore keep that string alive
// and unchanged until finish_team_page has run, which is why it is declared beside the frame and
// not in here.
bool open_ratings_page(TEAM_REPORT_FRAME* frame, KELM_STRING* out, int32_t team_id, int32_t scout_id, bool potential_page,
                       std::string* title)
{
    *title = std::string(potential_page ? "Player Potential Ratings Report - Scouted by: "
                                        : "Player Ratings Report - Scouted by: ") +
             scout_title_name(scout_id);
    frame->file_suffix = potential_page ? "_potential_ratings_report.html" : "_ratings_report.html";
    frame->template_name = potential_page ? "team_potential_ratings_report_page.tpl" : "team_ratings_report_page.tpl";
    frame->title = title->c_str();
    frame->wrong_id_text = "Wrong Team ID in team report!";
    return open_team_page(frame, out, team_id);
}

}  // namespace

std::string scout_title_name(int32_t scout_id)
{
    // The agency's -1 is handled before the lookup, which accepts positive ids alone. Zero, other
    // negative ids, a missing database, an id without a coach and a deleted coach all end as
    // "Unknown Scout".
    if (scout_id == -1)
        return "BREKKA";
    const COACH* coach = current_database && scout_id > 0 ? current_database->get_coach(scout_id) : nullptr;
    return coach && !coach->deleted ? coach->get_full_name(false).c_str() : "Unknown Scout";
}

void make_team_ratings_report(KELM_STRING* out, int32_t team_id, int32_t scout_id, bool* written)
{
    // Set first so that the early return for a page that can't be opened already reports failure.
    if (written)
        *written = false;
    TEAM_REPORT_FRAME frame;
    std::string title;
    if (!open_ratings_page(&frame, out, team_id, scout_id, false, &title))
        return;
    TEMPLATES_ENGINE* footer = report_template("team_ratings_report_data_footer.tpl");
    const std::vector<PLAYER*> players = scouted_players(frame.team, scout_id);
    // Sorted once and used for both tables that list everybody, which keeps their rows in the same
    // order.
    const std::vector<PLAYER*> everybody = sorted_by_name(players);
    frame.page->set_token("BATTERS", table(table_templates("team_ratings_report_batters"), footer,
                                           sorted_by_name(pitchers_only(players, false)), true, set_batter)
                                         .c_str());
    frame.page->set_token("PITCHERS", table(table_templates("team_ratings_report_pitchers"), footer,
                                            sorted_by_name(pitchers_only(players, true)), true, set_pitcher)
                                          .c_str());
    frame.page->set_token("FIELDING_RATINGS", table(table_templates("team_ratings_report_fielding_ratings"), footer,
                                                    everybody, false, set_fielding)
                                                  .c_str());
    frame.page->set_token("FIELDING_POSITION_RATINGS",
                          table(table_templates("team_ratings_report_fielding_position_ratings"), footer, everybody,
                                false, set_position_ratings)
                              .c_str());
    // The tables must be in the page's tokens by now. The result is passed on as the answer to
    // whether the whole page was written.
    const bool whole = finish_team_page(&frame, "make_team_ratings_report");
    if (written)
        *written = whole;
}

// Follows the same steps as the ratings report with two tables instead of four. A pitcher appears
// in both of them, so the row counts add up to more than the roster.
void make_team_potential_ratings_report(KELM_STRING* out, int32_t team_id, int32_t scout_id, bool* written)
{
    if (written)
        *written = false;
    TEAM_REPORT_FRAME frame;
    std::string title;
    if (!open_ratings_page(&frame, out, team_id, scout_id, true, &title))
        return;
    TEMPLATES_ENGINE* footer = report_template("team_potential_ratings_report_data_footer.tpl");
    // Loads the scout's view again rather than relying on an earlier report, which may have been
    // made for another scout.
    const std::vector<PLAYER*> players = scouted_players(frame.team, scout_id);
    // Every player is a batter here, the pitchers included.
    frame.page->set_token("BATTERS", table(table_templates("team_potential_ratings_report_batters"), footer,
                                           sorted_by_name(players), true, set_potential_batter)
                                         .c_str());
    frame.page->set_token("PITCHERS", table(table_templates("team_potential_ratings_report_pitchers"), footer,
                                            sorted_by_name(pitchers_only(players, true)), true,
                                            set_potential_pitcher)
                                          .c_str());
    const bool whole = finish_team_page(&frame, "make_team_potential_ratings_report");
    if (written)
        *written = whole;
}
