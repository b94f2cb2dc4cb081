/*
 * Fills seven report templates in page order to write one HTML page: header, a line for each
 * league, sub-league, division and team shown, then the footer. The uniforms are rendered on a
 * single player who is moved from team to team, so his team must be set and his former picture
 * dropped before each photo. The template objects are reused as well: each is cleared, filled and
 * written or read before its next use. A cancel ends the nested loops, but the file and the
 * progress dialog are still closed.
 */
#include "ui/app/picture_preview_pages.h"

#include <cstdint>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/pictures/person_photos.h"
#include "model/player/player.h"
#include "model/player/player_actions.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "platform/kelm_string.h"
#include "platform/progress_dialog.h"
#include "platform/startup_settings.h"
#include "platform/sys/window.h"
#include "reports/templates_cache.h"
#include "reports/templates_engine.h"
#include "ui/app/basic_game_data.h"

namespace {

constexpr const char* PAGE_NAME = "picture_preview.html";
// Relative to the temp folder, where the page lies. The rendered uniforms are written beside the
// page and need no path.
constexpr const char* TEAM_LOGO_URL = "../news/html/images/team_logos/";
constexpr const char* LEAGUE_LOGO_URL = "../news/html/images/league_logos/";

// The struct looks up the templates when it is created and deletes none of them. Its pointers are
// not to be used once clear_templates has run.
struct PREVIEW_PIECES {
    TEMPLATES_ENGINE* header = report_template("picture_preview_page_header.tpl");
    TEMPLATES_ENGINE* league = report_template("picture_preview_page_line_league.tpl");
    TEMPLATES_ENGINE* sub_league = report_template("picture_preview_page_line_subleague.tpl");
    TEMPLATES_ENGINE* division = report_template("picture_preview_page_line_division.tpl");
    TEMPLATES_ENGINE* team = report_template("picture_preview_page_line_team.tpl");
    TEMPLATES_ENGINE* imgtag = report_template("picture_preview_page_imgtag.tpl");
    TEMPLATES_ENGINE* footer = report_template("picture_preview_page_footer.tpl");

    // All or nothing: asked before the page is opened, so one missing template means that no page
    // is written at all.
    bool loaded() const
    {
        for (const TEMPLATES_ENGINE* piece : {header, league, sub_league, division, team, imgtag, footer})
            if (!piece || !piece->is_loaded())
                return false;
        return true;
    }
};

// The preview person wears every team's uniform in turn: a player of 20
// without pictures of his own.
void prepare_preview_person(DATABASE* database, PLAYER* person)
{
    person->delete_picture_files(database->profile_picture_folder, database->standard_picture_folder, false);
    const CALENDAR_DATE& today = database->world->current_date;
    // Kept from going below year 0: in 2014 the birth year is 1994, in the year 15 it is 0.
    const int year = today.year - 20 > 0 ? today.year - 20 : 0;
    person->date_of_birth.set_year(year);
    // Has to follow the change of the birth year, from which the age is worked out.
    set_age_on(*person, today);
}

// Appends one image tag to pictures. The one template serves every tag, so its tokens are emptied
// first and its text is taken before the next call.
void add_picture(TEMPLATES_ENGINE* imgtag, const std::string& url, const char* title, const char* height,
                 std::string* pictures)
{
    imgtag->clear_token_values();
    imgtag->set_token("URL", url.c_str());
    // The title is plain text and goes in escaped; the URL and height go in as they are.
    imgtag->set_text_token("TITLE", title);
    imgtag->set_token("HEIGHT", height);
    *pictures += imgtag->get_text();
}

// The logo's file name without its last extension: "boston.png" gives "boston", "a.b.png" gives
// "a.b", and a name without a dot stays whole. An empty name stays empty, which the caller tests
// for.
std::string logo_base_name(const TEAM& team)
{
    const std::string name = team.logo_file.c_str();
    const size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

// Renders the team's uniforms into the temp folder and returns the image tags for them, followed
// on request by the uniform templates and the logo sizes. The person stays on this team
// afterwards; the next call moves him on.
std::string team_pictures(DATABASE* database, TEAM* team, PLAYER* person, bool with_templates,
                          TEMPLATES_ENGINE* imgtag)
{
    std::string pictures;
    const bool away_uniforms = database->away_uniforms_enabled != 0;
    person->set_team(team->team_id, team->league_id, team->team_id);
    for (const bool away : {false, true}) {
        // Home comes first in the list, so leaving the loop here drops the away picture alone.
        if (away && !away_uniforms)
            break;
        // The person still has the picture of the uniform before, perhaps another team's. Without
        // this it could stand in for the new one.
        person->invalidate_picture();
        // Id and side make the name unique on the page: team 1 gives team_1_home.png and
        // team_1_away.png.
        const std::string name = "team_" + std::to_string(team->team_id) + (away ? "_away.png" : "_home.png");
        make_photo(person, database->temp_folder, name.c_str(), false, away);
        add_picture(imgtag, name, away ? "Away uniform" : "Home uniform", "154", &pictures);
    }
    if (!with_templates)
        return pictures;
    for (const bool away : {false, true}) {
        if (away && !away_uniforms)
            break;
        KELM_STRING cap, jersey;
        team->get_cap_file_name(&cap, false, away);
        team->get_jersey_file_name(&jersey, false, away);
        add_picture(imgtag, std::string("../ballcaps/") + cap.c_str(),
                    away ? "Ballcap away template" : "Ballcap home template", "150", &pictures);
        add_picture(imgtag, std::string("../jerseys/") + jersey.c_str(),
                    away ? "Jersey away template" : "Jersey home template", "150", &pictures);
    }
    const std::string base = logo_base_name(*team);
    // Without a logos folder or a logo file name the loop does not run at all.
    for (int32_t i = 0; database->team_logos_folder && !base.empty() && i < database->logo_sizes.count; ++i) {
        // The list holds the sizes themselves in its pointer slots, not addresses of numbers, so
        // the entry is cast back and never dereferenced.
        const auto size = static_cast<int32_t>(reinterpret_cast<intptr_t>(database->logo_sizes.get(i)));
        const std::string name = base + "_" + std::to_string(size) + ".png";
        // Size 150 is passed over even when its file exists. With sizes 40, 150 and 300 and only
        // boston_300.png in the folder, one tag is added, 300 high.
        if (size != 150 && database->team_logos_folder->file_exists(name.c_str()))
            add_picture(imgtag, TEAM_LOGO_URL + name, name.c_str(), std::to_string(size).c_str(), &pictures);
    }
    return pictures;
}

// The lines of one league; false when the user cancelled.
bool write_league(DATABASE* database, const LEAGUE& league, PREVIEW_PIECES& pieces, PLAYER* person,
                  bool with_templates, DATA_FILE* page, int32_t* team_lines)
{
    pieces.league->clear_token_values();
    pieces.league->set_text_token("LEAGUE_NAME", league.name.c_str());
    pieces.league->set_token("LEAGUE_ID", std::to_string(league.league_id).c_str());
    pieces.league->set_image_tokens(LEAGUE_LOGO_URL, league.logo_file.c_str(), "LEAGUE_LOGO_");
    // Each line is written before the lines below it are filled, which puts the parent above its
    // children in the page.
    pieces.league->append_buffer_to_file(page);
    for (int32_t s = 0; s < league.sub_leagues.count; ++s) {
        const SUB_LEAGUE* sub = league.get_sub_league(s);
        if (!sub)
            continue;
        pieces.sub_league->clear_token_values();
        pieces.sub_league->set_text_token("SUB_LEAGUE_NAME", sub->name.c_str());
        pieces.sub_league->append_buffer_to_file(page);
        for (int32_t d = 0; d < sub->divisions.count; ++d) {
            const DIVISION* division = sub->get_division(d);
            if (!division)
                continue;
            pieces.division->clear_token_values();
            pieces.division->set_text_token("DIVISION_NAME", division->name.c_str());
            pieces.division->append_buffer_to_file(page);
            for (int32_t t = 0; t < division->team_ids.count; ++t) {
                // Divisions hold team ids, not teams. An id without a team, or with a deleted one,
                // gives no line and is not counted.
                TEAM* team = database->get_team(division->get_team_id(t));
                if (!team || team->deleted)
                    continue;
                set_progress_bar_text(team->name.c_str(), true);
                // Asked once per team, before the slow rendering. The lines written so far stay in
                // the file.
                if (progress_dialog_cancelled())
                    return false;
                const std::string pictures = team_pictures(database, team, person, with_templates, pieces.imgtag);
                pieces.team->clear_token_values();
                pieces.team->set_text_token("TEAM_NAME", team->get_team_name_alt(false));
                pieces.team->set_text_token("TEAM_NICKNAME", team->nickname.c_str());
                pieces.team->set_token("TEAM_ID", std::to_string(team->team_id).c_str());
                pieces.team->set_image_tokens(TEAM_LOGO_URL, team->logo_file.c_str(), "TEAM_LOGO_");
                // The pictures are finished markup and must not be escaped, unlike the names
                // above.
                pieces.team->set_token("PICTURES", pictures.c_str());
                pieces.team->append_buffer_to_file(page);
                ++*team_lines;
            }
        }
    }
    return true;
}

}  // namespace

void create_picture_preview_pages(const LEAGUE* only, bool with_templates)
{
    DATABASE* database = current_database;
    // The page and the photos go to the temp folder and the person's age needs the world's date,
    // so nothing starts without them.
    if (!database || !database->world || !database->temp_folder)
        return;
    PREVIEW_PIECES pieces;
    if (!pieces.loaded())
        return;
    PLAYER own_person;
    // The shared preview player is used when there is one; the local one only stands in for him.
    PLAYER* person = gs_temp_player ? gs_temp_player : &own_person;
    prepare_preview_person(database, person);

    DATA_FILE* page = TEMPLATES_ENGINE::open_target_file(PAGE_NAME, database->temp_folder);
    if (!page)
        return;
    pieces.header->clear_token_values();
    pieces.header->set_text_token("TITLE", database->league_name.c_str());
    pieces.header->append_buffer_to_file(page);

    open_progress_bar_dialog("Creating preview pictures", "Please wait...", database->teams.count, true);
    int32_t team_lines = 0;
    bool cancelled = false;
    const WORLD* world = database->world;
    for (int32_t i = 0; i < world->leagues.count && !cancelled; ++i) {
        const auto* league = static_cast<const LEAGUE*>(world->leagues.get(i));
        // The league is compared by address, so it must be the very object in the world's list.
        // Another object gives a page without team lines, even with the same id.
        if (!league || league->deleted || (only && league != only))
            continue;
        cancelled = !write_league(database, *league, pieces, person, with_templates, page, &team_lines);
    }
    // The person may be the shared one, so he is not left on the last team shown.
    person->set_team(0, 0, 0);
    if (!cancelled) {
        pieces.footer->clear_token_values();
        pieces.footer->append_buffer_to_file(page);
    }
    // Closed after a cancel too, and before the browser is given the file. The result is needed
    // below.
    const bool written = TEMPLATES_ENGINE::close_target_file(page);
    close_progress_bar_dialog();
    // Comes after the last use of pieces, whose templates are dropped here when they are not to be
    // kept.
    if (!gs_startup_settings.cache_templates)
        clear_templates();
    // The browser opens only for a page that is complete, was written without failure and shows a
    // team, and only when the program has a main window.
    if (!cancelled && written && team_lines > 0 && main_window_handle())
        shell_open_file(database->temp_folder, PAGE_NAME);
}
