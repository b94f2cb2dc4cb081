/*
 * Builds a league's free-agent pages, current or upcoming, and its rookie draft pool pages as HTML
 * from templates. Each page maker finds the league, picks its players, sorts them by name, and
 * fills one line template per player after loading the agency's view of his ratings. Header, lines
 * and footer are joined into the CONTENT token of the page, which finish_league_report_page then
 * completes. One line template serves all rows of a page, so its tokens are cleared before each
 * row. The free-agent report comes in four tables, the draft pool in slices of
 * DRAFT_POOL_PAGE_SIZE entries.
 */
#include "reports/league_player_pool_reports.h"

#include <algorithm>
#include <string>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/person_order.h"
#include "model/player/player.h"
#include "model/player/rating_scale.h"
#include "model/staff/scouted_ratings.h"
#include "model/staff/scouting_report.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/label_texts.h"
#include "platform/message_boxes.h"
#include "platform/number_texts.h"
#include "platform/position_and_ordinal_texts.h"
#include "platform/ptrarray.h"
#include "platform/startup_settings.h"
#include "reports/page_frame.h"
#include "reports/templates_cache.h"
#include "reports/templates_engine.h"

namespace {

constexpr const char* SCOUTING_AGENCY = "BREKKA";
constexpr const char* WRONG_LEAGUE = "Wrong League ID in league report!";
// Explains the " *" that free_agent_lines puts after a name; it is shown on upcoming reports of
// leagues with a minor-league free agency rule.
constexpr const char* MINOR_LEAGUE_NOTE = "(* = Minor League FA)";

// The values serve as indexes into FREE_AGENT_TABLES, so the order here and the order of the rows
// there must change together.
enum class TABLE { BATTING, PITCHING, FIELDING, POSITIONS };

struct TABLE_FILES {
    const char* header;
    const char* line;
};

constexpr TABLE_FILES FREE_AGENT_TABLES[] = {
    {"league_free_agents_report_batters_header.tpl", "league_free_agents_report_batters_line.tpl"},
    {"league_free_agents_report_pitchers_header.tpl", "league_free_agents_report_pitchers_line.tpl"},
    {"league_free_agents_report_fielding_ratings_header.tpl", "league_free_agents_report_fielding_ratings_line.tpl"},
    {"league_free_agents_report_fielding_position_ratings_header.tpl",
     "league_free_agents_report_fielding_position_ratings_line.tpl"},
};

// Gives null without a database, without a world or for an id the world does not find, so callers
// need just one check.
LEAGUE* league_of(int32_t league_id)
{
    WORLD* world = current_database ? current_database->world : nullptr;
    return world ? world->get_league(league_id) : nullptr;
}

// Called where a report gives up because a template is missing, so that templates already loaded
// do not stay behind when caching is switched off.
void clear_caches_when_off()
{
    if (!gs_startup_settings.cache_templates)
        clear_templates();
}

// Equal names compare as neither before the other, which the sort requires; with stable_sort such
// players keep the order in which they were collected.
bool before_by_name(const PLAYER* a, const PLAYER* b) { return compare_persons_by_name_in_list(a, b, 0) < 0; }

// Every number outside -1 to 2 ends at POSITIONS, so the result is a valid index whatever kind a
// caller passes.
TABLE table_of_kind(int16_t kind)
{
    switch (kind) {
    case -1:
    case 0: return TABLE::BATTING;
    case 1: return TABLE::PITCHING;
    case 2: return TABLE::FIELDING;
    default: return TABLE::POSITIONS;
    }
}

const char* rating_text(int32_t scale, int32_t rating) { return get_rating_on_scale_string(scale, int16_t(rating)); }

// Roles 11 to 13 have a text of their own; any other value is shown as a dash.
const char* role_text(int32_t role) { return role >= 11 && role <= 13 ? position_text(role) : "-"; }

// The page, its head, the league header and the title placeholders; null
// without its template.
TEMPLATES_ENGINE* start_page(LEAGUE* league, const char* page_template, const std::string& title)
{
    // The callers load their other templates only when this one is there, so a null page leads to
    // their common early return.
    TEMPLATES_ENGINE* page = report_template(page_template);
    if (!page)
        return nullptr;
    set_head_bits_token(page);
    page->set_text_token("LEAGUE_NAME", league->name.c_str());
    page->set_token("LEAGUE_ID", int_to_text(league->league_id));
    page->set_token("TITLE", title.c_str());
    fill_league_page_header(page, title.c_str(), league);
    // A copy is turned to capitals because the title is also needed as it was written.
    KELM_STRING upper(title.c_str());
    upper.to_upper();
    page->set_token("TITLE_UPPER", upper.c_str());
    return page;
}

void set_current_batting(TEMPLATES_ENGINE* line, const PLAYER& p, const RATING_DISPLAY_SCALES& scales)
{
    // Batting ratings use the scale for actual ratings, while speed and stealing use the scale for
    // other ratings. Mixing them up would show figures on the wrong scale without any error.
    const BATTING_RATINGS& r = p.batting_ratings_overall;
    line->set_token("Pos", position_text(p.position));
    line->set_token("Contact", rating_text(scales.actual, r.contact));
    line->set_token("Gap", rating_text(scales.actual, r.gap));
    line->set_token("Power", rating_text(scales.actual, r.power));
    line->set_token("Eye", rating_text(scales.actual, r.eye));
    line->set_token("Strikeouts", rating_text(scales.actual, r.strikeouts));
    line->set_token("Speed", rating_text(scales.other, p.running_ratings.speed));
    line->set_token("Stealing", rating_text(scales.other, p.running_ratings.stealing));
    // The suffix, with its leading space, is part of the token name: "Power" and " vsR" fill the
    // placeholder "Power vsR". The ratings are held by reference, so nothing is copied.
    const struct {
        const BATTING_RATINGS& ratings;
        const char* side;
    } splits[] = {{p.batting_ratings_vsl, " vsL"}, {p.batting_ratings_vsr, " vsR"}};
    for (const auto& split : splits) {
        line->set_token((std::string("Contact") + split.side).c_str(), rating_text(scales.actual, split.ratings.contact));
        line->set_token((std::string("Power") + split.side).c_str(), rating_text(scales.actual, split.ratings.power));
        line->set_token((std::string("Eye") + split.side).c_str(), rating_text(scales.actual, split.ratings.eye));
    }
}

void set_current_pitching(TEMPLATES_ENGINE* line, const PLAYER& p, const RATING_DISPLAY_SCALES& scales)
{
    line->set_token("Role", role_text(p.role));
    // The overall ratings have an empty suffix and so fill the plain tokens "Stuff", "Control" and
    // "Movement"; the two splits add " vsL" and " vsR" to the same names.
    const struct {
        const PITCHING_RATINGS& ratings;
        const char* side;
    } sides[] = {{p.pitching_ratings_overall, ""}, {p.pitching_ratings_vsl, " vsL"}, {p.pitching_ratings_vsr, " vsR"}};
    for (const auto& side : sides) {
        line->set_token((std::string("Stuff") + side.side).c_str(), rating_text(scales.actual, side.ratings.stuff));
        line->set_token((std::string("Control") + side.side).c_str(), rating_text(scales.actual, side.ratings.control));
        line->set_token((std::string("Movement") + side.side).c_str(), rating_text(scales.actual, side.ratings.movement));
    }
    line->set_text_token("Velocity", velocity_text(p.pitching_ratings_misc.velocity));
    line->set_token("Stamina", rating_text(scales.other, p.pitching_ratings_misc.stamina));
}

void set_fielding(TEMPLATES_ENGINE* line, const PLAYER& p, const RATING_DISPLAY_SCALES& scales)
{
    const FIELDING_RATINGS& r = p.fielding_ratings;
    line->set_token("Pos", position_text(p.position));
    // The names are the template's placeholders, spaces included, so a renamed column has to be
    // changed in both places.
    const struct {
        const char* name;
        uint8_t rating;
    } columns[] = {{"C Ability", r.catcher_ability}, {"C Arm", r.catcher_arm},         {"INF Range", r.infield_range},
                   {"INF Arm", r.infield_arm},       {"INF Error", r.infield_error},   {"Turn DP", r.turn_doubleplay},
                   {"OF Range", r.outfield_range},   {"OF Arm", r.outfield_arm},       {"OF Error", r.outfield_error}};
    for (const auto& column : columns)
        line->set_token(column.name, rating_text(scales.other, column.rating));
}

void set_position_ratings(TEMPLATES_ENGINE* line, const PLAYER& p, const RATING_DISPLAY_SCALES& scales)
{
    // The listed ratings: what the agency's view loaded, not the truth.
    for (int32_t position = 1; position <= 9; ++position)
        line->set_token(position_text(position), rating_text(scales.other, p.calc_listed_position_rating(true, position)));
}

// The cell naming the player's organisation on the upcoming report.
std::string team_cell(TEMPLATES_ENGINE* link, const PLAYER& p)
{
    // The cell stays empty for a player without an organisation, for a club that is not found and
    // when the link template could not be loaded.
    const TEAM* team = p.organization_id > 0 && current_database ? current_database->get_team(p.organization_id) : nullptr;
    if (!team || !link)
        return "";
    // The same link template is filled again for each player, so the last club's values are
    // removed first.
    link->clear_token_values();
    link->set_token("TEAM_ID", int_to_text(team->team_id));
    link->set_text_token("TEAM_NAME", team->get_team_name_alt(true));
    link->set_text_token("TEAM", team->abbr.c_str());
    return link->get_text();
}

// Makes the rows of one table from the sorted players. The pitching table takes position 1 and the
// other three tables take everyone else, so one list of players serves all four.
std::string free_agent_lines(const LEAGUE& league, TABLE table, bool upcoming, const std::vector<PLAYER*>& players,
                             TEMPLATES_ENGINE* line)
{
    TEMPLATES_ENGINE* link = upcoming ? report_template("league_free_agents_report_team_link.tpl") : nullptr;
    const RATING_DISPLAY_SCALES& scales = get_rating_display_scales();
    std::string lines;
    bool first_stripe = true;
    for (PLAYER* p : players) {
        // Players of the wrong group leave before the stripe is switched, so the shading
        // alternates over the rows really printed.
        if ((p->position == 1) != (table == TABLE::PITCHING))
            continue;
        // This has to come before any rating is read, as the cells below show the agency's view of
        // the player.
        load_scouted_ratings(p->id, SCOUT_ID_AGENCY);
        line->clear_token_values();
        line->set_token("LINE", first_stripe ? "1" : "2");
        first_stripe = !first_stripe;
        line->set_token("PLAYER_URL", ("player_" + std::to_string(p->id) + ".html").c_str());
        std::string name = p->get_full_name(false).c_str();
        const bool rates_table = table == TABLE::BATTING || table == TABLE::PITCHING;
        // Only the two rates tables mark minor-league free agents. A player whose contract also
        // ends is reported as CONTRACT_ENDS and gets no star.
        if (upcoming && rates_table && upcoming_free_agency(league, *p) == UPCOMING_FREE_AGENCY::MINOR_LEAGUE)
            name += " *";
        line->set_text_token("PLAYER_NAME", name.c_str());
        // The cell is finished template output and goes in through set_token, unlike the name,
        // which goes in as text.
        if (upcoming)
            line->set_token("Team", team_cell(link, *p).c_str());
        if (rates_table)
            line->set_token("Age", int_to_text(p->age));
        if (table == TABLE::BATTING)
            set_current_batting(line, *p, scales);
        else if (table == TABLE::PITCHING)
            set_current_pitching(line, *p, scales);
        else if (table == TABLE::FIELDING)
            set_fielding(line, *p, scales);
        else
            set_position_ratings(line, *p, scales);
        lines += line->get_text();
    }
    return lines;
}

// Tells whether a player has outgrown a league that feeds this one. His present league counts, and
// his last one only when the present one is not found.
bool over_feeder_age(const LEAGUE& league, const PLAYER& p)
{
    LEAGUE* own = league_of(p.league_id);
    if (!own)
        own = league_of(p.last_league_id);
    // A roster maximum of 0 means no age limit, so nobody can be over it.
    if (!own || own->feeding_league_id != league.league_id || own->roster_age_maximum == 0)
        return false;
    // Age is taken at the draft date, not today, and must exceed the limit: with a maximum of 22,
    // a player of 22 is not over it and one of 23 is.
    return p.date_of_birth.years_between(league.draft_date) > own->roster_age_maximum;
}

// Unlike the free-agent rows, this shows talent ratings on the potential scale. Speed, stealing,
// velocity and stamina are read from the same fields as there.
void set_draft_pool_line(TEMPLATES_ENGINE* line, const PLAYER& p, bool batters, bool first_stripe)
{
    const RATING_DISPLAY_SCALES& scales = get_rating_display_scales();
    line->clear_token_values();
    line->set_token("LINE", first_stripe ? "1" : "2");
    line->set_token("PLAYER_URL", ("player_" + std::to_string(p.id) + ".html").c_str());
    line->set_text_token("PLAYER_NAME", p.get_full_name(false).c_str());
    line->set_token("Age", int_to_text(p.age));
    if (batters) {
        const BATTING_RATINGS& r = p.batting_ratings_talent;
        line->set_token("Pos", position_text(p.position));
        line->set_token("Contact", rating_text(scales.potential, r.contact));
        line->set_token("Gap", rating_text(scales.potential, r.gap));
        line->set_token("Power", rating_text(scales.potential, r.power));
        line->set_token("Eye", rating_text(scales.potential, r.eye));
        line->set_token("Strikeouts", rating_text(scales.potential, r.strikeouts));
        line->set_token("Speed", rating_text(scales.other, p.running_ratings.speed));
        line->set_token("Stealing", rating_text(scales.other, p.running_ratings.stealing));
    } else {
        const PITCHING_RATINGS& r = p.pitching_ratings_talent;
        line->set_token("Role", role_text(p.role));
        line->set_token("Stuff", rating_text(scales.potential, r.stuff));
        line->set_token("Control", rating_text(scales.potential, r.control));
        line->set_token("Movement", rating_text(scales.potential, r.movement));
        line->set_text_token("Velocity", velocity_text(p.pitching_ratings_misc.velocity));
        line->set_token("Stamina", rating_text(scales.other, p.pitching_ratings_misc.stamina));
    }
}

// The menu of every slice, when the list takes more than one page.
std::string draft_pool_menu(int32_t league_id, bool batters, size_t count)
{
    // A pool that fits on one page, or an empty one, needs no menu. A missing item template gives
    // the same empty text, and the report is still written without it.
    if (count <= size_t(DRAFT_POOL_PAGE_SIZE))
        return "";
    TEMPLATES_ENGINE* item = report_template("league_rookie_draft_pool_report_data_menu.tpl");
    if (!item)
        return "";
    std::string menu;
    // Were the page size 100, a pool of 250 would give the entries 1 to 100, 101 to 200 and 201 to
    // 250, with the starts 0, 100 and 200.
    for (size_t from = 0; from < count; from += DRAFT_POOL_PAGE_SIZE) {
        item->clear_token_values();
        item->set_token("LEAGUE_ID", int_to_text(league_id));
        item->set_token("TYPE", batters ? "batter" : "pitcher");
        item->set_token("FROM", int_to_text(int32_t(from + 1)));
        item->set_token("TO", int_to_text(int32_t(std::min(from + DRAFT_POOL_PAGE_SIZE, count))));
        // This suffix must match the one make_league_rookie_draft_pool_report puts into its file
        // names: none for the first slice, else the zero-based start, while FROM counts from one.
        // The temporary string lives until the whole statement ends, so its pointer is still valid
        // in the call.
        item->set_token("PARAM", from > 0 ? ("_" + std::to_string(from)).c_str() : "");
        menu += item->get_text();
    }
    return menu;
}

}  // namespace

// Decides whether and why a player becomes free. A contract extension rules out both reasons, and
// the ending contract is tested first, so it wins when both apply.
UPCOMING_FREE_AGENCY upcoming_free_agency(const LEAGUE& league, const PLAYER& p)
{
    const int32_t minimum = league.rules_minor_league_fa_minimum_years;
    const bool no_extension = p.contract_extension.years == 0;
    // The current year counts from zero, so a difference of 1 means the last season of the deal:
    // three years with current_year 2 qualify, with current_year 1 they do not.
    if (no_extension && p.contract.years - p.contract.current_year == 1 && league.will_be_free_agent(&p))
        return UPCOMING_FREE_AGENCY::CONTRACT_ENDS;
    // Either difference is enough. With a minimum of 6, eight professional years less two
    // secondary years make 6 and qualify, even if three major-league years leave just 5. A minimum
    // of 0 switches this rule off.
    if (minimum != 0 && no_extension && !p.contract.is_major &&
        (p.pro_service_years - p.secondary_service_years >= minimum || p.pro_service_years - p.mlb_service_years >= minimum))
        return UPCOMING_FREE_AGENCY::MINOR_LEAGUE;
    return UPCOMING_FREE_AGENCY::NONE;
}

// Gathers the players from the organisation lists of the league's clubs; a null league gives an
// empty list. The pointers still belong to the database, so the result must not be used after
// players are freed.
std::vector<PLAYER*> upcoming_free_agents(LEAGUE* league)
{
    std::vector<PLAYER*> players;
    if (!league)
        return players;
    PTRARRAY teams;  // not owned
    league->get_teams(&teams, true);
    for (int32_t t = 0; t < teams.count; ++t) {
        auto* team = static_cast<TEAM*>(teams.get(t));
        if (!team)
            continue;
        // Rebuilds the club's player_list, which the loop below reads, so it must run first. It
        // changes the club object, not a private copy.
        team->build_organization_list();
        for (int32_t i = 0; i < team->player_list.count; ++i) {
            auto* p = static_cast<PLAYER*>(team->player_list.get(i));
            if (p && upcoming_free_agency(*league, *p) != UPCOMING_FREE_AGENCY::NONE)
                players.push_back(p);
        }
    }
    std::stable_sort(players.begin(), players.end(), before_by_name);
    return players;
}

namespace {

bool in_draft_pool(const LEAGUE& league, const PLAYER* p, bool batters)
{
    // Rejects null and the wrong group in one test: with batters set, position 1 is out; without
    // it, everybody else is.
    if (!p || (p->position == 1) == batters)
        return false;
    // A draft_league_id of 0 ties the player to no single league, so he counts for whichever
    // league is asked about.
    const bool eligible = !p->deleted && !p->retired && !p->hidden && p->draft_eligible &&
                          (p->draft_league_id == league.league_id || p->draft_league_id == 0);
    // The feeder league test is a second way in, and it is tried when the first one fails.
    return eligible || over_feeder_age(league, *p);
}

}  // namespace

// Goes through every player of the database, since draft candidates need not be in this league.
// The order is fixed by name, so the slices of a pool fit together as long as the pool does not
// change between calls.
std::vector<PLAYER*> draft_pool_candidates(const LEAGUE& league, bool batters)
{
    std::vector<PLAYER*> players;
    if (!current_database)
        return players;
    const PTRARRAY& all = current_database->players;
    for (int32_t i = 0; i < all.count; ++i) {
        auto* p = static_cast<PLAYER*>(all.get(i));
        if (in_draft_pool(league, p, batters))
            players.push_back(p);
    }
    std::stable_sort(players.begin(), players.end(), before_by_name);
    return players;
}

// Uses the same test as draft_pool_candidates, so the two agree on whether the pool is empty, but
// it stops at the first hit and neither collects nor sorts.
bool has_draft_pool_candidates(const LEAGUE& league, bool batters)
{
    if (!current_database)
        return false;
    const PTRARRAY& all = current_database->players;
    for (int32_t i = 0; i < all.count; ++i)
        if (in_draft_pool(league, static_cast<const PLAYER*>(all.get(i)), batters))
            return true;
    return false;
}

KELM_STRING make_league_free_agents_report(int32_t league_id, bool upcoming, int16_t kind, bool* written)
{
    // Cleared at the start, so each early return below reports that nothing was written.
    if (written)
        *written = false;
    // Kinds -1 and 0 show the same table and share one file. League 1, upcoming, kind 2 gives
    // "league_1_upcoming_free_agents_report_2.html".
    const int16_t shown_kind = kind == -1 ? 0 : kind;
    const KELM_STRING file_name(("league_" + std::to_string(league_id) + (upcoming ? "_upcoming" : "") +
                                 "_free_agents_report_" + std::to_string(shown_kind) + ".html")
                                    .c_str());
    LEAGUE* league = league_of(league_id);
    if (!league) {
        error_msgbox(WRONG_LEAGUE);
        return file_name;
    }
    const bool minor_league_agency = league->rules_minor_league_fa_minimum_years != 0;
    std::string title = "League Free Agents Report - Scouted by: ";
    const char* note = "";
    if (upcoming && minor_league_agency) {
        title = "League Upcoming FA Report - Scouted by: ";
        note = MINOR_LEAGUE_NOTE;
    } else if (upcoming) {
        title = "League Upcoming Free Agents Report - Scouted by: ";
    }
    title += SCOUTING_AGENCY;
    const TABLE table = table_of_kind(kind);
    const TABLE_FILES& files = FREE_AGENT_TABLES[int(table)];
    TEMPLATES_ENGINE* page = start_page(league, "league_free_agents_report_page.tpl", title);
    TEMPLATES_ENGINE* header = page ? report_template(files.header) : nullptr;
    TEMPLATES_ENGINE* line = page ? report_template(files.line) : nullptr;
    TEMPLATES_ENGINE* footer = page ? report_template("league_free_agents_report_data_footer.tpl") : nullptr;
    // Without the page template the other three are null as well, so this test covers all four.
    if (!header || !line || !footer) {
        clear_caches_when_off();
        return file_name;
    }
    std::vector<PLAYER*> players;
    if (upcoming) {
        players = upcoming_free_agents(league);
    } else {
        // The array holds borrowed pointers; they are copied into the vector without nulls, so
        // sorting does not touch the league's own data.
        PTRARRAY list;  // not owned
        league->get_free_agents(&list);
        for (int32_t i = 0; i < list.count; ++i)
            if (auto* p = static_cast<PLAYER*>(list.get(i)))
                players.push_back(p);
        std::stable_sort(players.begin(), players.end(), before_by_name);
    }
    header->set_token("MinorLeagueFAInfo", note);
    header->set_token("LEAGUE_ID", int_to_text(league->league_id));
    // This name has neither the league id nor the kind number in it; the id is passed beside it as
    // a token of its own.
    header->set_token("FILE_NAME", upcoming ? "upcoming_free_agents_report" : "free_agents_report");
    header->set_token("TITLE", title.c_str());
    KELM_STRING upper(title.c_str());
    upper.to_upper();
    header->set_token("TITLE_UPPER", upper.c_str());
    std::string content = header->get_text();
    content += free_agent_lines(*league, table, upcoming, players, line);
    content += footer->get_text();
    page->set_token("CONTENT", content.c_str());
    set_page_footer_tokens(page);
    // The caller learns here whether the page was finished whole; the file name is returned either
    // way.
    const bool whole = finish_league_report_page(page, file_name.c_str(), "make_league_free_agents_report");
    if (written)
        *written = whole;
    return file_name;
}

// Writes one slice of the pool, starting at the zero-based first_entry. An unknown league or a
// start past the end gives an empty name, whereas a missing template still gives the file name,
// with written false.
KELM_STRING make_league_rookie_draft_pool_report(bool batters, int32_t league_id, int32_t first_entry, bool* written)
{
    if (written)
        *written = false;
    LEAGUE* league = league_of(league_id);
    if (!league) {
        error_msgbox(WRONG_LEAGUE);
        return KELM_STRING("");
    }
    const std::vector<PLAYER*> players = draft_pool_candidates(*league, batters);
    const size_t first = size_t(std::max(first_entry, 0));
    // An empty pool ends here too, since 0 is not below a size of 0. A negative start was raised
    // to 0 before, which also keeps the conversion to size_t from wrapping to a huge number.
    if (first >= players.size())
        return KELM_STRING("");
    const size_t end = std::min(players.size(), first + DRAFT_POOL_PAGE_SIZE);
    std::string name = "league_" + std::to_string(league_id) +
                       (batters ? "_rookie_draft_pool_batter_report" : "_rookie_draft_pool_pitcher_report");
    // The first slice has no number in its name. The menu links to multiples of the page size, so
    // a start in between gives a file that no menu entry leads to.
    if (first > 0)
        name += "_" + std::to_string(first);
    const KELM_STRING file_name((name + ".html").c_str());
    const std::string title = std::string(batters ? "League Rookie Draft Pool Batter Report - Scouted by: "
                                                  : "League Rookie Draft Pool Pitcher Report - Scouted by: ") +
                              SCOUTING_AGENCY;
    TEMPLATES_ENGINE* page = start_page(league, "league_rookie_draft_pool_report_page.tpl", title);
    TEMPLATES_ENGINE* header = page ? report_template(batters ? "league_rookie_draft_pool_report_batters_header.tpl"
                                                              : "league_rookie_draft_pool_report_pitchers_header.tpl")
                                    : nullptr;
    TEMPLATES_ENGINE* line = page ? report_template(batters ? "league_rookie_draft_pool_report_batters_line.tpl"
                                                            : "league_rookie_draft_pool_report_pitchers_line.tpl")
                                  : nullptr;
    TEMPLATES_ENGINE* footer = page ? report_template("league_rookie_draft_pool_report_data_footer.tpl") : nullptr;
    if (!header || !line || !footer) {
        clear_caches_when_off();
        return file_name;
    }
    // The menu needs the size of the whole pool, not of this slice, so that every page lists all
    // the slices.
    page->set_token("SUBMENU", draft_pool_menu(league_id, batters, players.size()).c_str());
    std::string content = header->get_text();
    bool first_stripe = true;
    // Scouted ratings are loaded just for the players on this slice. The striping starts afresh on
    // each page, so its first row always has the same shade.
    for (size_t i = first; i < end; ++i) {
        load_scouted_ratings(players[i]->id, SCOUT_ID_AGENCY);
        set_draft_pool_line(line, *players[i], batters, first_stripe);
        first_stripe = !first_stripe;
        content += line->get_text();
    }
    content += footer->get_text();
    page->set_token("CONTENT", content.c_str());
    set_page_footer_tokens(page);
    const bool whole = finish_league_report_page(page, file_name.c_str(), "make_league_rookie_draft_pool_report");
    if (written)
        *written = whole;
    return file_name;
}
