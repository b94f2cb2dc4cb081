/*
 * Writes two overview pages of the same figures, one box per team and one box per position.
 * STRENGTHS collects the league's teams and works out their strengths, best players and places for
 * all positions before the first box is filled; the pages then only look values up by position
 * index, mode and team index. Places come from rank_positional_strengths. Each page is added to
 * the file piece by piece, and a failed start returns the file name with written left false. The
 * progress dialog moves on once per finished box.
 */
#include "reports/league_positional_strength_pages.h"

#include <algorithm>
#include <cstring>
#include <numeric>
#include <string>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"
#include "platform/data_file.h"
#include "platform/folder_tree.h"
#include "platform/label_texts.h"
#include "platform/log_file.h"
#include "platform/number_texts.h"
#include "platform/progress_dialog.h"
#include "platform/ptrarray.h"
#include "platform/startup_settings.h"
#include "reports/page_frame.h"
#include "reports/templates_cache.h"
#include "reports/templates_engine.h"

namespace {

// The tables below are indexed by the place in this list, not by the position number itself: index
// 8 stands for position 11. Position 1 is not in it.
constexpr int32_t POSITIONS[] = {2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13};
constexpr int32_t POSITION_COUNT = int32_t(sizeof POSITIONS / sizeof POSITIONS[0]);
// Modes 0 and 1 are asked from the teams, while mode 2 is worked out from those two.
constexpr int32_t MODES = 3;  // current, prospects, both
constexpr int DATE_STYLE = 2;

// The text is stored in the caller's string, so that the returned pointer does not refer to a
// temporary. It holds until that string is changed or destroyed.
const char* colour_of(uint32_t colour, std::string* text)
{
    *text = league_color_text(colour).c_str();
    return text->c_str();
}

std::string full_team_name(const TEAM& team)
{
    return std::string(team.name.c_str()) + " " + team.nickname.c_str();
}

// Looks at tied alone, which is set for the later ones of equal teams: of two teams in second
// place the first reads "2nd" and the next "Tied for 2nd".
std::string ranking_text(const POSITIONAL_PLACE& place)
{
    return std::string(place.tied ? "Tied for " : "") + ordinal_text(place.place);
}

// The player's page from the leagues folder; "#" (this page) for nobody,
// so that a position without a player links nowhere.
std::string player_address(const PLAYER* player)
{
    return player ? std::string("../players/") + player->make_html_file_name().c_str() : "#";
}

// Every team's strength in every mode at every position, its best players
// now and in its farm, and the places they give, worked out once for the
// page.
struct STRENGTHS {
    // Only collects the teams. The strengths wait for compute(), so that a page can first put the
    // teams into the order it wants.
    explicit STRENGTHS(const LEAGUE& league)
    {
        PTRARRAY list;  // the teams are not owned
        league.get_teams(&list, true);
        for (int32_t i = 0; i < list.count; ++i)
            if (auto* team = static_cast<TEAM*>(list.get(i)))
                teams.push_back(team);
    }

    // All the tables below are parallel to this list, with the team's index as the last one. Once
    // compute() has run, the list must not be reordered, or the values would belong to other
    // teams.
    std::vector<TEAM*> teams;
    std::vector<POSITIONAL_PLACE> places[POSITION_COUNT][MODES];
    std::vector<double> strength[POSITION_COUNT][MODES];
    // For modes 0 and 1 only; the combined mode has a strength and a place but no best player of
    // its own.
    std::vector<PLAYER*> best[POSITION_COUNT][2];

    // In the order of teams as it stands.
    void compute()
    {
        // Kept parallel to the teams, because the ranking breaks ties by team id.
        std::vector<int32_t> ids;
        for (TEAM* team : teams)
            ids.push_back(team->team_id);
        // One call per team and mode gives the values for all positions at once. Appending them
        // team by team keeps each table in the order of the teams. Because values are appended,
        // compute() may run only once for an object.
        for (int32_t mode = 0; mode < 2; ++mode)
            for (TEAM* team : teams) {
                double at[POSITION_COUNT];
                PLAYER* leader[POSITION_COUNT];
                team->calc_positional_strengths(mode, POSITIONS, POSITION_COUNT, at, leader);
                for (int32_t p = 0; p < POSITION_COUNT; ++p) {
                    strength[p][mode].push_back(at[p]);
                    best[p][mode].push_back(leader[p]);
                }
            }
        for (int32_t p = 0; p < POSITION_COUNT; ++p) {
            // The farm counts half: a team with 40 now and 30 in its farm comes to 40 + 30 * 0.5 =
            // 55.
            for (size_t t = 0; t < teams.size(); ++t)
                strength[p][2].push_back(strength[p][0][t] + strength[p][1][t] * 0.5);
            for (int32_t mode = 0; mode < MODES; ++mode)
                places[p][mode] = rank_positional_strengths(strength[p][mode], ids);
        }
    }

    // The team's best players at the position now and in its farm.
    void set_best_players(TEMPLATES_ENGINE* line, int32_t p, size_t t) const
    {
        // The best player may be null for a position nobody fills. The address is then "#" and no
        // name is set.
        const PLAYER* now = best[p][0][t];
        line->set_token("PLAYER_URL", player_address(now).c_str());
        if (now)
            line->set_text_token("PLAYER_NAME", now->get_full_name(false).c_str());
        const PLAYER* prospect = best[p][1][t];
        line->set_token("TOP_PROSPECT_URL", player_address(prospect).c_str());
        if (prospect)
            line->set_text_token("TOP_PROSPECT_NAME", prospect->get_full_name(false).c_str());
    }
};

// Null without a database, without a world or for an unknown id; page_start accepts that null and
// ends the page there.
LEAGUE* league_of(int32_t league_id)
{
    WORLD* world = current_database ? current_database->world : nullptr;
    return world ? world->get_league(league_id) : nullptr;
}

// The progress dialog, opened unless one is open already.
struct PROGRESS {
    explicit PROGRESS(int32_t steps)
    {
        const PROGRESS_DIALOG_HOOKS& hooks = registered_progress_dialog_hooks();
        // A missing hook counts as no open dialog. If one is open already, it belongs to someone
        // else, and this object neither moves it on nor closes it.
        opened = !(hooks.is_open && hooks.is_open());
        if (opened)
            open_progress_bar_dialog("Please wait...", "Compiling Report", steps, false);
    }
    // Closes the dialog when the page function leaves the block, on whatever way, but only the one
    // opened here.
    ~PROGRESS()
    {
        if (opened)
            close_progress_bar_dialog();
    }
    void step() const
    {
        if (opened)
            advance_progress_bar();
    }
    bool opened = false;
};

// The page's start: head, title, league header and name; null (the caches
// cleared when off) without a league or the templates.
TEMPLATES_ENGINE* page_start(LEAGUE* league, const char* template_name, const char* title)
{
    TEMPLATES_ENGINE* start = league ? report_template(template_name) : nullptr;
    if (!start) {
        // The caller returns right after a null and never reaches the page's finish, so the
        // templates are cleared here when they are not to be kept.
        if (!gs_startup_settings.cache_templates)
            clear_templates();
        return nullptr;
    }
    set_head_bits_token(start);
    fill_league_page_header(start, title, league);
    start->set_token("TITLE", title);
    start->set_text_token("LEAGUE_NAME", league->name.c_str());
    return start;
}

const FOLDER* leagues_folder()
{
    return current_database ? current_database->html_leagues_folder : nullptr;
}

KELM_STRING overview_file_name(int32_t league_id, const char* kind)
{
    return KELM_STRING(("league_" + std::to_string(league_id) + "_positional_strength_overview_" + kind + ".html").c_str());
}

}  // namespace

// Sorts indexes instead of the strengths, so that the places can be returned in the order of the
// input. For strengths 50, 70, 70 with team ids 1, 2, 3 the order is third, second, first: the
// third team gets place 1 with tied_next, the second place 1 with tied, and the first place 3.
// Both lists must have the same length.
std::vector<POSITIONAL_PLACE> rank_positional_strengths(const std::vector<double>& strengths,
                                                        const std::vector<int32_t>& team_ids)
{
    std::vector<size_t> order(strengths.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if (strengths[a] != strengths[b])
            return strengths[a] > strengths[b];
        // Equal strengths are ordered by the higher team id, so the result does not depend on how
        // std::sort treats equal elements.
        return team_ids[a] > team_ids[b];
    });
    std::vector<POSITIONAL_PLACE> places(strengths.size());
    for (size_t k = 0; k < order.size(); ++k) {
        POSITIONAL_PLACE& place = places[order[k]];
        // A tied team takes over the place of the one before it, so a tie of three carries the
        // same place through. The next weaker team gets its position in the order, which leaves
        // the shared numbers out.
        if (k > 0 && strengths[order[k]] == strengths[order[k - 1]]) {
            place.place = places[order[k - 1]].place;
            place.tied = true;
        } else {
            place.place = int32_t(k) + 1;
        }
        // Looks one ahead, so that the first of several equal teams, which is not tied itself, can
        // be recognised too.
        place.tied_next = k + 1 < order.size() && strengths[order[k + 1]] == strengths[order[k]];
    }
    return places;
}

KELM_STRING make_league_positional_strength_overview_teams(int32_t league_id, bool* written)
{
    if (written)
        *written = false;
    const KELM_STRING file_name = overview_file_name(league_id, "teams");
    LEAGUE* league = league_of(league_id);
    const char* title = "Positional Strength Overview By Teams";
    TEMPLATES_ENGINE* start = page_start(league, "league_positional_strength_overview_teams_page_start.tpl", title);
    if (!start)
        return file_name;
    PIECEWISE_PAGE page(file_name, leagues_folder(), "make_league_positional_strength_overview_teams");
    if (page.open()) {
        page.add(start);
        STRENGTHS all(*league);
        all.compute();
        // Only indexes are sorted here, because compute() has already filled the tables in the
        // order of the teams.
        std::vector<size_t> order(all.teams.size());
        std::iota(order.begin(), order.end(), 0);
        std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
            // The larger name comes first, so the boxes run from Z to A; teams of the same name
            // follow by ascending id.
            const int c = std::strcmp(all.teams[a]->name.c_str(), all.teams[b]->name.c_str());
            return c != 0 ? c > 0 : all.teams[a]->team_id < all.teams[b]->team_id;
        });
        const PROGRESS progress(int32_t(order.size()));
        CALENDAR_DATE today;
        if (current_database->world)
            today = current_database->world->current_date;
        for (size_t t : order) {
            TEAM* team = all.teams[t];
            TEMPLATES_ENGINE* box = report_template("league_positional_strength_overview_teams_box_start.tpl");
            if (box) {
                std::string name = full_team_name(*team);
                // Teams of level 1 appear under their name alone, all others with their level in
                // brackets.
                if (team->level != 1)
                    name += std::string(" (") + league_level_text(team->level, true) + ")";
                KELM_STRING upper(name.c_str());
                upper.to_upper();
                box->set_text_token("TEAM_NAME", name.c_str());
                box->set_text_token("TEAM_NAME_UPPER", upper.c_str());
                box->set_token("TITLE", "Positional Strength Overview");
                std::string bg, fg;
                box->set_token("TEAM_BG_COLOR", colour_of(team->get_background_color(), &bg));
                box->set_token("TEAM_FG_COLOR", colour_of(team->get_text_color(), &fg));
                box->set_token("DATE", get_date_text(today, DATE_STYLE));
                box->set_image_tokens("../images/team_logos/", team->logo_file.c_str(), "TEAM_LOGO_");
                box->set_token("TEAM_ID", int_to_text(team->team_id));
                page.add(box);
            }
            page.add(report_template("league_positional_strength_overview_teams_header.tpl"));
            for (int32_t p = 0; p < POSITION_COUNT; ++p) {
                TEMPLATES_ENGINE* line = report_template("league_positional_strength_overview_teams_line.tpl");
                // Without the line template the rows of this box end, but its footer and the boxes
                // after it are still added.
                if (!line)
                    break;
                line->set_token("LINE", p % 2 == 0 ? "g" : "");
                line->set_token("Position", position_group_text(true, POSITIONS[p], true));
                all.set_best_players(line, p, t);
                // The three columns are the places in modes 0, 1 and 2: the team now, its farm,
                // and both together.
                line->set_token("TeamRanking", ranking_text(all.places[p][0][t]).c_str());
                line->set_token("OrganizationalRanking", ranking_text(all.places[p][1][t]).c_str());
                line->set_token("OverallRanking", ranking_text(all.places[p][2][t]).c_str());
                page.add(line);
            }
            page.add(report_template("league_positional_strength_overview_teams_data_footer.tpl"));
            progress.step();
        }
    }
    // Runs also when the page could not be opened, and its answer alone decides what written
    // reports.
    const bool whole = page.finish(report_template("league_positional_strength_overview_teams_page_end.tpl"));
    if (written)
        *written = whole;
    return file_name;
}

// Shows the same figures turned round: a box for each position, and in it the teams from strongest
// to weakest.
KELM_STRING make_league_positional_strength_overview_positions(int32_t league_id, bool* written)
{
    if (written)
        *written = false;
    const KELM_STRING file_name = overview_file_name(league_id, "positions");
    LEAGUE* league = league_of(league_id);
    const char* title = "Positional Strength Overview By Positions";
    TEMPLATES_ENGINE* start =
        page_start(league, "league_positional_strength_overview_positions_page_start.tpl", title);
    if (!start)
        return file_name;
    PIECEWISE_PAGE page(file_name, leagues_folder(), "make_league_positional_strength_overview_positions");
    if (page.open()) {
        page.add(start);
        STRENGTHS all(*league);
        // By name, A before Z: the order that equal strengths keep.
        std::stable_sort(all.teams.begin(), all.teams.end(), [](const TEAM* a, const TEAM* b) {
            return std::strcmp(a->name.c_str(), b->name.c_str()) < 0;
        });
        // Opened before compute(), so that the dialog is already up while the strengths are worked
        // out. It has one step per position, 11 in all.
        const PROGRESS progress(POSITION_COUNT);
        // Has to come after the sort above, since the tables follow the order the teams have at
        // this moment.
        all.compute();
        for (int32_t p = 0; p < POSITION_COUNT; ++p) {
            TEMPLATES_ENGINE* box = report_template("league_positional_strength_overview_positions_box_start.tpl");
            if (box) {
                KELM_STRING upper(position_group_text(true, POSITIONS[p], true));
                upper.to_upper();
                box->set_token("POSITION", position_group_text(true, POSITIONS[p], true));
                box->set_token("POSITION_UPPER", upper.c_str());
                page.add(box);
            }
            page.add(report_template("league_positional_strength_overview_positions_header.tpl"));
            // The rows follow the current strength only; the farm and combined places are shown
            // but do not affect the order.
            const std::vector<double>& strength = all.strength[p][0];
            std::vector<size_t> order(all.teams.size());
            std::iota(order.begin(), order.end(), 0);
            std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
                // The same rule as in rank_positional_strengths, higher strength first and then
                // the higher team id, so the places in the first ranking column never go down from
                // row to row.
                if (strength[a] != strength[b])
                    return strength[a] > strength[b];
                return all.teams[a]->team_id > all.teams[b]->team_id;
            });
            for (size_t k = 0; k < order.size(); ++k) {
                const size_t t = order[k];
                TEAM* team = all.teams[t];
                TEMPLATES_ENGINE* line = report_template("league_positional_strength_overview_positions_line.tpl");
                if (!line)
                    break;
                // Striped by the row in the sorted list and not by the team's index, which would
                // mix up the alternation.
                line->set_token("LINE", k % 2 == 0 ? "g" : "");
                line->set_token("TEAM_ID", int_to_text(team->team_id));
                const std::string name = full_team_name(*team);
                KELM_STRING upper(name.c_str());
                upper.to_upper();
                line->set_text_token("TEAM_NAME", name.c_str());
                line->set_text_token("TEAM_NAME_UPPER", upper.c_str());
                all.set_best_players(line, p, t);
                const POSITIONAL_PLACE& place = all.places[p][0][t];
                // Here the first of equal teams is named as tied as well: two teams sharing the
                // top both read "Tied for 1st". The two columns below use ranking_text, which says
                // so only for the later ones.
                line->set_token("TeamRanking",
                                (std::string(place.tied || place.tied_next ? "Tied for " : "") + ordinal_text(place.place))
                                    .c_str());
                line->set_token("OrganizationalRanking", ranking_text(all.places[p][1][t]).c_str());
                line->set_token("OverallRanking", ranking_text(all.places[p][2][t]).c_str());
                page.add(line);
            }
            page.add(report_template("league_positional_strength_overview_positions_data_footer.tpl"));
            progress.step();
        }
    }
    const bool whole = page.finish(report_template("league_positional_strength_overview_positions_page_end.tpl"));
    if (written)
        *written = whole;
    return file_name;
}
