/*
 * Builds five HTML pages of a league from the current database: top prospects, farm systems, top
 * players, trading block and waiver wire. A page maker clears its written flag, finds the league,
 * starts the page from its template, selects and orders the players or clubs, and fills a line
 * template for each. The line templates are shared and refilled, so the text of a line must be
 * taken before the next one is filled; it gathers in strings that go into the page at the end. The
 * file name is returned even when no page could be made, so only the written flag tells success.
 */
#include "reports/league_ranking_pages.h"

#include <algorithm>
#include <string>
#include <vector>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/person_order.h"
#include "model/player/player_comparators.h"
#include "model/player/player.h"
#include "model/player/rating_scale.h"
#include "model/season/league_farm_rankings.h"
#include "model/season/player_rankings.h"
#include "model/staff/scouted_ratings.h"
#include "model/staff/scouting_report.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"
#include "platform/list_order.h"
#include "platform/number_texts.h"
#include "platform/ptrarray.h"
#include "platform/startup_settings.h"
#include "reports/page_frame.h"
#include "reports/templates_cache.h"
#include "reports/templates_engine.h"

namespace {

// Limits the prospects page and also the scoring of the farm systems, so both work on the same
// hundred players.
constexpr int32_t LISTED_PROSPECTS = 100;
// Counts per table: up to twenty batters and up to twenty pitchers.
constexpr int32_t LISTED_PLAYERS = 20;
constexpr int32_t SYSTEM_ITEMS = 5;
constexpr int DATE_STYLE = 2;

// Which ratings and statistics a table's lines show.
enum class SHOWN { CURRENT, POTENTIAL };

// The working state of one page's two tables. The templates are only borrowed from report_template
// and not freed here; the finished lines gather in the two strings.
struct TABLE_LINES {
    TEMPLATES_ENGINE* batters = nullptr;
    TEMPLATES_ENGINE* pitchers = nullptr;
    std::string batter_lines;
    std::string pitcher_lines;
    int32_t lines = 0;  // the stripe runs on from one table into the next
};

// The two line templates of the page's tables (null without a page).
TABLE_LINES table_lines(TEMPLATES_ENGINE* page, const char* batters, const char* pitchers)
{
    TABLE_LINES tables;
    tables.batters = page ? report_template(batters) : nullptr;
    tables.pitchers = page ? report_template(pitchers) : nullptr;
    return tables;
}

LEAGUE* league_of(int32_t league_id)
{
    // No database, no world and an unknown id all end in null, which the page makers treat as "no
    // page".
    WORLD* world = current_database ? current_database->world : nullptr;
    return world ? world->get_league(league_id) : nullptr;
}

const TEAM* team_of(int32_t team_id)
{
    // An id of 0 or below stands for no team and is answered without a lookup, so callers can pass
    // a free agent's id as it is.
    return team_id > 0 && current_database ? current_database->get_team(team_id) : nullptr;
}

// Only the roles 11 to 13 have a text among the positions; any other role shows a dash.
const char* role_text(int32_t role) { return role >= 11 && role <= 13 ? position_text(role) : "-"; }

std::string innings_text(const PITCHING_STATS& stats)
{
    // The two whole numbers are joined by a point without any rounding: ip 45 and ipf 2 give
    // "45.2".
    return std::to_string(stats.ip) + "." + std::to_string(stats.ipf);
}

const char* rating_text(int32_t scale, int16_t rating) { return get_rating_on_scale_string(scale, rating); }

// The page, its head, the league header and the values every page of the
// family shows; null (caches cleared when off) without league or templates.
TEMPLATES_ENGINE* start_page(LEAGUE* league, const char* template_name, const char* title)
{
    // A null league skips the template as well, so callers need just one null check for both
    // cases. On null they go on to clear the template cache themselves.
    TEMPLATES_ENGINE* page = league ? report_template(template_name) : nullptr;
    if (!page)
        return nullptr;
    set_head_bits_token(page);
    fill_league_page_header(page, title, league);
    page->set_token("LEAGUE_FG_COLOR", league_color_text(league->get_text_color()).c_str());
    page->set_token("LEAGUE_BG_COLOR", league_color_text(league->get_background_color()).c_str());
    // Without a world the page carries the date of a default-built CALENDAR_DATE.
    CALENDAR_DATE today;
    if (current_database->world)
        today = current_database->world->current_date;
    page->set_token("DATE", get_date_text(today, DATE_STYLE));
    page->set_text_token("LEAGUE_NAME", league->name.c_str());
    page->set_token("TITLE", title);
    return page;
}

void clear_caches_when_off()
{
    // Called on the ways out that give up before a page is finished. With caching on, the loaded
    // templates are kept for the next page.
    if (!gs_startup_settings.cache_templates)
        clear_templates();
}

// A page of two player tables started with its line templates; null (the
// caches cleared when off) without league or templates.
TEMPLATES_ENGINE* start_table_page(LEAGUE* league, const char* page_template, const char* title,
                                   const char* batters, const char* pitchers, TABLE_LINES* tables)
{
    TEMPLATES_ENGINE* page = start_page(league, page_template, title);
    *tables = table_lines(page, batters, pitchers);
    // One missing line template is enough to give up, because fill_player_line picks between the
    // two without a check of its own.
    if (tables->batters && tables->pitchers)
        return page;
    clear_caches_when_off();
    return nullptr;
}

void set_common_player_tokens(TEMPLATES_ENGINE* line, PLAYER* p, const char* rank)
{
    line->set_token("Rank", rank);
    line->set_token("Player_ID", int_to_text(p->id));
    line->set_text_token("Player_Name", p->get_full_name(false).c_str());
    // The team comes from the organisation and not from the club he plays for, so a player on a
    // farm club is listed under the organisation that holds him.
    const TEAM* team = team_of(p->organization_id);
    if (team) {
        line->set_token("Team_ID", int_to_text(team->team_id));
        line->set_text_token("Team_Name", team->name.c_str());
    }
    // The top players may list a free agent without an organisation: his
    // team cell links nowhere.
    std::string team_cell = "Free Agent";
    if (team) {
        // The cell is put together as ready markup, so the name is escaped before it goes between
        // the tags; escaping the whole cell would destroy the link.
        KELM_STRING name(team->name.c_str());
        name.escape_html();
        team_cell = std::string("<a href=\"../teams/team_") + int_to_text(team->team_id) + ".html\">" + name.c_str() + "</a>";
    }
    line->set_token("Team", team_cell.c_str());
    line->set_token("Age", int_to_text(p->age));
}

// One player's line of the batters' or the pitchers' table, filled but not
// yet added. The agency's view is loaded first; stats_level -1 leaves the
// statistics out, 0 takes all levels of the league.
TEMPLATES_ENGINE* fill_player_line(TABLE_LINES* tables, PLAYER* p, const char* rank, SHOWN shown, int32_t stats_league,
                     int32_t stats_level, int32_t level_shown)
{
    load_scouted_ratings(p->id, SCOUT_ID_AGENCY);
    const RATING_DISPLAY_SCALES& scales = get_rating_display_scales();
    const bool potential = shown == SHOWN::POTENTIAL;
    // The potential view uses one scale for everything. The current view keeps two: the actual
    // scale for the main ratings, the other one for speed and defense.
    const int32_t main_scale = potential ? scales.potential : scales.actual;
    const int32_t other_scale = potential ? scales.potential : scales.other;
    // Position 1 is the pitcher; the same test decides throughout which table a player belongs to.
    const bool pitcher = p->position == 1;
    TEMPLATES_ENGINE* line = pitcher ? tables->pitchers : tables->batters;
    // The template still holds the values of the player before. Some tokens below are set only
    // under a condition, such as the level or the team id, and would otherwise carry over from
    // him.
    line->clear_token_values();
    set_common_player_tokens(line, p, rank);
    if (level_shown > 0)
        line->set_token("Level", league_level_text(level_shown, false));
    if (!pitcher) {
        const BATTING_RATINGS& r = potential ? p->batting_ratings_talent : p->batting_ratings_overall;
        line->set_token("Pos", position_text(p->position));
        line->set_token("Contact", rating_text(main_scale, r.contact));
        line->set_token("Power", rating_text(main_scale, r.power));
        line->set_token("EyeDiscipline", rating_text(main_scale, r.eye));
        // Speed and defense have no separate potential here: both views read the same values and
        // differ only in the scale.
        line->set_token("Speed", rating_text(other_scale, p->running_ratings.speed));
        line->set_token("Defense", rating_text(other_scale, p->calc_listed_position_rating(true, p->position)));
        if (stats_level >= 0) {
            // The calculation leaves its result in the player's batting_totals, which the next
            // lines read, so it has to come first.
            p->calc_batting_stats(stats_league, stats_level, 0, 1, -1);
            line->set_token("AVG", average_to_text_3(p->batting_totals.avg));
            line->set_token("HR", int_to_text(p->batting_totals.hr));
            line->set_token("RBI", int_to_text(p->batting_totals.rbi));
        }
    } else {
        const PITCHING_RATINGS& r = potential ? p->pitching_ratings_talent : p->pitching_ratings_overall;
        line->set_token("Role", role_text(p->role));
        line->set_token("Stuff", rating_text(main_scale, r.stuff));
        line->set_token("Control", rating_text(main_scale, r.control));
        line->set_token("Movement", rating_text(main_scale, r.movement));
        if (stats_level >= 0) {
            p->calc_pitching_stats(stats_league, stats_level, 0, 1, -1);
            // A reference to the totals just calculated, not a copy; another calculation for this
            // player would change what it shows.
            const PITCHING_STATS& s = p->pitching_totals;
            line->set_token("Rec", (std::to_string(s.w) + "-" + std::to_string(s.l)).c_str());
            line->set_token("ERA", average_to_text_2(s.era));
            line->set_token("IP", innings_text(s).c_str());
            line->set_token("HA", int_to_text(s.ha));
            line->set_token("BB", int_to_text(s.bb));
            line->set_token("K", int_to_text(s.k));
        }
    }
    // The first line filled is striped and then every second one, counted over both tables. After
    // three batters the first pitcher finds the count at 3 and stays plain.
    line->set_token("CLASS", tables->lines % 2 == 0 ? "g" : "");
    ++tables->lines;
    return line;
}

void add_player_line(TABLE_LINES* tables, PLAYER* p, const char* rank, SHOWN shown, int32_t stats_league,
                     int32_t stats_level, int32_t level_shown)
{
    // The text is taken at once, before the next player of the same table overwrites the
    // template's values.
    TEMPLATES_ENGINE* line = fill_player_line(tables, p, rank, shown, stats_league, stats_level, level_shown);
    (p->position == 1 ? tables->pitcher_lines : tables->batter_lines) += line->get_text();
}

bool finish(TEMPLATES_ENGINE* page, TABLE_LINES* tables, const KELM_STRING& file_name, const char* generator)
{
    // Both tokens are set even when a table has no lines, so an empty table leaves an empty place
    // in the page.
    page->set_token("LINES_BATTERS", tables->batter_lines.c_str());
    page->set_token("LINES_PITCHERS", tables->pitcher_lines.c_str());
    set_page_footer_tokens(page);
    return finish_league_report_page(page, file_name.c_str(), generator);
}

KELM_STRING league_file_name(int32_t league_id, const char* tail)
{
    // League 1 with the tail "_trading_block.html" gives "league_1_trading_block.html".
    return KELM_STRING(("league_" + std::to_string(league_id) + tail).c_str());
}

// The league whose season lines a prospect's rank level names: his own
// league when it is of that level, else the page league's farm league of
// that level, else the page's league itself (a level with no league of its
// own, such as the international complex, then shows no line).
int32_t league_of_level(const LEAGUE& page_league, const PLAYER& p, int32_t level)
{
    // A level equal to the page league's own is settled first, without a look at the player's
    // league.
    if (page_league.league_level == level)
        return page_league.league_id;
    WORLD* world = current_database->world;
    // His own league counts only when it is a direct farm league of the page's league; the same
    // level under another parent is passed over.
    if (const LEAGUE* own = world ? world->get_league(p.league_id) : nullptr;
        own && own->league_level == level && (own->parent_league_id == page_league.league_id))
        return own->league_id;
    // Several farm leagues may share a level; the first in the world's list that is not deleted is
    // taken.
    for (int32_t i = 0; world && i < world->leagues.count; ++i) {
        const auto* farm = static_cast<const LEAGUE*>(world->leagues.get(i));
        if (farm && !farm->deleted && farm->parent_league_id == page_league.league_id && farm->league_level == level)
            return farm->league_id;
    }
    return page_league.league_id;
}

// The players of the league's teams (and its free agents who last played
// there) of one kind, ranked by current value.
void build_top_players(PTRARRAY* list, const LEAGUE& league, bool pitchers)
{
    // The caller uses one list for the batters and then for the pitchers, so the earlier players
    // must go first.
    list->remove_all();
    for (int32_t i = 0; i < current_database->players.count; ++i) {
        auto* p = static_cast<PLAYER*>(current_database->players.get(i));
        if (!p || p->deleted || (p->position == 1) != pitchers)
            continue;
        const TEAM* team = team_of(p->team_id);
        // A free agent has no club to tie him to a league, so the league he last played in
        // decides. Retired players are left out by this test.
        const bool free_agent = p->team_id <= 0 && !p->retired && p->last_league_id == league.league_id;
        // This goes by the club he plays for, not his organisation, so players on farm clubs in
        // other leagues do not appear.
        if (free_agent || (team && team->league_id == league.league_id))
            list->add(p);
    }
    rank_players(list, league.season_year, 0);
}

// A listed prospect's level: his main one of the season, or his league's
// when that is none or beyond the eight levels of a league.
int32_t prospect_level(const PLAYER& p, int32_t season_year)
{
    const int32_t level = p.get_main_level_in_year(season_year);
    // A main level of 9, for example, is replaced by the level of his league, say 4. If that
    // league is not found, the level stays as it was.
    if (level == 0 || level > 8)
        if (const LEAGUE* own = current_database->get_league(p.league_id))
            return own->league_level;
    return level;
}

}  // namespace

// Fills the list for the prospects page and for the farm systems, so a place means the same on
// both. A null list is left alone; for an unknown league the list comes back empty.
void build_league_prospect_list(PTRARRAY* list, int32_t league_id)
{
    if (!list)
        return;
    list->remove_all();
    LEAGUE* league = league_of(league_id);
    if (!league)
        return;
    // The world can be read without a check because league_of found the league through it.
    const bool dynamic = current_database->world->settings.top_prospect_list_mode == 1;
    const int32_t year = current_database->world->current_date.year;
    for (int32_t i = 0; i < current_database->players.count; ++i) {
        auto* p = static_cast<PLAYER*>(current_database->players.get(i));
        // The dynamic list considers every player of an organisation. The yearly one takes only
        // those who hold a place in it, a rank other than 0.
        if (!p || p->deleted || p->organization_id <= 0 || (!dynamic && p->prospect_rank == 0))
            continue;
        const TEAM* organisation = team_of(p->organization_id);
        // It is the organisation's league that counts, so a prospect on a farm club belongs to the
        // parent club's league. Eligibility is judged by the calendar year, the ranking below by
        // the season year.
        if (!organisation || organisation->league_id != league_id || !is_prospect(*p, year))
            continue;
        list->add(p);
    }
    // Mode 1 ranks the players afresh on each call; otherwise the stored places only have to be
    // put in order.
    if (dynamic)
        rank_prospects(list, league->season_year, 0);
    else
        sort_list(list, compare_players_by_prospect_rank, 1);  // lowest place first
}

// Lists the first hundred prospects in two tables, with potential ratings and the statistics of
// the level each one is ranked at.
KELM_STRING make_league_top_prospects_page(int32_t league_id, bool* written)
{
    if (written)
        *written = false;
    const KELM_STRING file_name = league_file_name(league_id, "_top_prospects.html");
    LEAGUE* league = league_of(league_id);
    TABLE_LINES tables;
    TEMPLATES_ENGINE* page = start_table_page(league, "league_young_talent.tpl", "Annual Top 100 Prospects", "league_young_talent_batter.tpl",
                                              "league_young_talent_pitcher.tpl", &tables);
    if (!page)
        return file_name;
    PTRARRAY list;  // the players are not owned
    build_league_prospect_list(&list, league_id);
    const bool dynamic = current_database->world->settings.top_prospect_list_mode == 1;
    const int32_t shown = std::min(list.count, LISTED_PROSPECTS);
    // The batters' table first, then the pitchers' of the same hundred.
    for (int pass = 0; pass < 2; ++pass)
        for (int32_t i = 0; i < shown; ++i) {
            auto* p = static_cast<PLAYER*>(list.get(i));
            // The rank shown is the place among the whole hundred and does not restart per table:
            // with a pitcher in second place the batters' table runs 1, 3 and so on.
            if ((p->position == 1) != (pass == 1))
                continue;
            // The dynamic list's ranking found each one's level; the yearly
            // list's players stand at their own.
            int32_t level = dynamic ? p->rank_level : prospect_level(*p, league->season_year);
            const TEAM* organisation = team_of(p->organization_id);
            if (pass == 0 && organisation && organisation->is_in_international_complex(p->id))
                level = LEVEL_INTERNATIONAL;
            add_player_line(&tables, p, int_to_text(i + 1), SHOWN::POTENTIAL, league_of_level(*league, *p, level), level,
                            level);
        }
    // Until here written has stayed false, so the early return above already reports that no page
    // was made.
    const bool whole = finish(page, &tables, file_name, "make_league_top_prospects_page");
    if (written)
        *written = whole;
    return file_name;
}

// Ranks the clubs by the points their prospects earn through their places among the first hundred,
// and names up to five of these prospects per club.
KELM_STRING make_league_top_minor_league_systems_page(int32_t league_id, bool* written)
{
    if (written)
        *written = false;
    const KELM_STRING file_name = league_file_name(league_id, "_top_minor_league_systems.html");
    LEAGUE* league = league_of(league_id);
    TEMPLATES_ENGINE* page = start_page(league, "league_top_minor_league_systems.tpl", "Annual Top Systems");
    TEMPLATES_ENGINE* line = page ? report_template("league_top_minor_league_systems_line.tpl") : nullptr;
    TEMPLATES_ENGINE* item = line ? report_template("league_top_minor_league_systems_item.tpl") : nullptr;
    // Each template is asked for only when the one before was found, so this single test covers a
    // missing league and any of the three templates.
    if (!item) {
        clear_caches_when_off();
        return file_name;
    }
    PTRARRAY list;  // the players are not owned
    build_league_prospect_list(&list, league_id);
    PTRARRAY team_list;  // the teams are not owned
    league->get_teams(&team_list, true);
    // Each club starts at 0 points, so one without a listed prospect still gets its line.
    std::vector<std::pair<const TEAM*, int32_t>> teams;  // each club's points
    for (int32_t t = 0; t < team_list.count; ++t)
        if (const auto* team = static_cast<const TEAM*>(team_list.get(t)))
            teams.emplace_back(team, 0);
    const int32_t scored = std::min(list.count, LISTED_PROSPECTS);
    for (int32_t j = 0; j < scored; ++j) {
        const auto* p = static_cast<const PLAYER*>(list.get(j));
        // The points depend on the place counted from 0, so the best prospect is scored with j =
        // 0. A prospect whose organisation is not among these clubs adds nothing.
        for (auto& [team, points] : teams)
            if (team->team_id == p->organization_id)
                points += farm_system_points(j);
    }
    // Clubs with equal points keep the order in which the league returned them.
    std::stable_sort(teams.begin(), teams.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    std::string systems;
    for (size_t k = 0; k < teams.size(); ++k) {
        const TEAM* team = teams[k].first;
        std::string items;
        int32_t count = 0;
        // The list is already in order of rank, so the first five matches are the club's best
        // five.
        for (int32_t l = 0; l < scored && count < SYSTEM_ITEMS; ++l) {
            auto* p = static_cast<PLAYER*>(list.get(l));
            if (p->organization_id != team->team_id)
                continue;
            item->clear_token_values();
            // This token carries the separator, empty before the first name; the position itself
            // is part of the name text below.
            item->set_token("Pos", count == 0 ? "" : ", ");
            item->set_token("Player_ID", int_to_text(p->id));
            const std::string name = std::string(position_text(p->position)) + " " + p->get_short_name(true).c_str();
            item->set_text_token("Player_Name", name.c_str());
            // The place among the league's prospects, not within the club: index 11 shows as
            // "(12th)".
            item->set_token("Text", (std::string("(") + ordinal_text(l + 1) + ")").c_str());
            items += item->get_text();
            ++count;
        }
        // By now the item texts of this club are gathered in a string, so filling the club's line
        // does not disturb them.
        line->clear_token_values();
        line->set_token("Rank", ordinal_text(int32_t(k) + 1));
        line->set_token("Team_ID", int_to_text(team->team_id));
        line->set_text_token("Team_Name", (std::string(team->name.c_str()) + " " + team->nickname.c_str()).c_str());
        line->set_token("Points", int_to_text(teams[k].second));
        line->set_token("Top5Prospects", items.c_str());
        line->set_token("CLASS", k % 2 == 0 ? "g" : "");
        systems += line->get_text();
    }
    page->set_token("SYSTEMS", systems.c_str());
    // The standings blocks are left empty: they would only repeat one team.
    page->set_token("STANDINGS", "");
    fill_wide_page_header(page);
    set_page_footer_tokens(page);
    const bool whole = finish_league_report_page(page, file_name.c_str(), "make_league_top_minor_league_systems_page");
    if (written)
        *written = whole;
    return file_name;
}

// Lists the twenty best batters and the twenty best pitchers by current value. Unlike the
// prospects page, the two kinds are ranked apart, so both tables count from 1.
KELM_STRING make_league_top_players_page(int32_t league_id, bool* written)
{
    if (written)
        *written = false;
    const KELM_STRING file_name = league_file_name(league_id, "_top_players_page.html");
    LEAGUE* league = league_of(league_id);
    TABLE_LINES tables;
    TEMPLATES_ENGINE* page = start_table_page(league, "league_top_players.tpl", "BREKKA Top 20 Players", "league_top_players_batters_line.tpl",
                                              "league_top_players_pitchers_line.tpl", &tables);
    if (!page)
        return file_name;
    PTRARRAY list;  // the players are not owned
    for (bool pitchers : {false, true}) {
        build_top_players(&list, *league, pitchers);
        // A shorter list simply gives a shorter table.
        for (int32_t i = 0; i < list.count && i < LISTED_PLAYERS; ++i) {
            auto* p = static_cast<PLAYER*>(list.get(i));
            // The ranked level serves twice: it selects the statistics and is the level shown in
            // the line.
            add_player_line(&tables, p, int_to_text(i + 1), SHOWN::CURRENT, 0, p->rank_level, p->rank_level);
        }
    }
    const bool whole = finish(page, &tables, file_name, "make_league_top_players_page");
    if (written)
        *written = whole;
    return file_name;
}

// Lists the players whom the league's organisations have put on the trading block, with potential
// ratings and a running number in each table.
KELM_STRING make_league_trading_block_page(int32_t league_id, bool* written)
{
    if (written)
        *written = false;
    const KELM_STRING file_name = league_file_name(league_id, "_trading_block.html");
    LEAGUE* league = league_of(league_id);
    TABLE_LINES tables;
    TEMPLATES_ENGINE* page = start_table_page(league, "league_trading_block.tpl", "Trading Block", "league_trading_block_batters_line.tpl",
                                              "league_trading_block_pitchers_line.tpl", &tables);
    if (!page)
        return file_name;
    std::vector<PLAYER*> players;
    for (int32_t i = 0; i < current_database->players.count; ++i) {
        auto* p = static_cast<PLAYER*>(current_database->players.get(i));
        // A missing or deleted player yields no organisation here, so the one test below drops him
        // along with players of no club.
        const TEAM* organisation = p && !p->deleted ? team_of(p->organization_id) : nullptr;
        if (organisation && organisation->league_id == league_id && p->trade_status == ON_TRADING_BLOCK)
            players.push_back(p);
    }
    // Players of one organisation stand together, the higher id first; within it they keep the
    // order of the database.
    std::stable_sort(players.begin(), players.end(),
                     [](const PLAYER* a, const PLAYER* b) { return a->organization_id > b->organization_id; });
    // One counter for batters and one for pitchers, as both kinds come mixed: batter, pitcher,
    // batter are numbered 1, 1, 2.
    int32_t rank[2] = {0, 0};
    for (PLAYER* p : players) {
        const int32_t n = ++rank[p->position == 1 ? 1 : 0];
        // The statistics cover all levels of this league, while the level shown is his main one of
        // the season.
        add_player_line(&tables, p, int_to_text(n), SHOWN::POTENTIAL, league_id, 0,
                        p->get_main_level_in_year(league->season_year));
    }
    const bool whole = finish(page, &tables, file_name, "make_league_trading_block_page");
    if (written)
        *written = whole;
    return file_name;
}

// Lists the players on waivers by name, with the days left and the club that has claimed them; the
// lines carry neither rank nor statistics.
KELM_STRING make_league_waiver_wire_block_page(int32_t league_id, bool* written)
{
    if (written)
        *written = false;
    const KELM_STRING file_name = league_file_name(league_id, "_waiver_wire_block.html");
    LEAGUE* league = league_of(league_id);
    TABLE_LINES tables;
    TEMPLATES_ENGINE* page = start_table_page(league, "league_waiver_wire_block.tpl", "Waiver Wire", "league_waiver_wire_block_batters_line.tpl",
                                              "league_waiver_wire_block_pitchers_line.tpl", &tables);
    if (!page)
        return file_name;
    KELM_STRING title_upper("Waiver Wire");
    title_upper.to_upper();
    page->set_token("TITLE_UPPER", title_upper.c_str());
    KELM_STRING name_upper(league->name.c_str());
    name_upper.to_upper();
    page->set_text_token("LEAGUE_NAME_UPPER", name_upper.c_str());
    std::vector<PLAYER*> players;
    // In a league without a waiver period the loop never runs, and the page is still written, with
    // empty tables.
    for (int32_t i = 0; league->rules_waiver_period_length > 0 && i < current_database->players.count; ++i) {
        auto* p = static_cast<PLAYER*>(current_database->players.get(i));
        const TEAM* organisation = p && !p->deleted ? team_of(p->organization_id) : nullptr;
        // The mark alone is not enough: once no days are left the player is no longer listed.
        if (organisation && organisation->league_id == league_id && p->is_on_waivers && p->days_on_waivers_left > 0)
            players.push_back(p);
    }
    std::stable_sort(players.begin(), players.end(),
                     [](const PLAYER* a, const PLAYER* b) { return compare_persons_by_name(a, b, 0) < 0; });
    for (PLAYER* p : players) {
        // The line comes back filled but not yet turned into text, because the days left and the
        // claiming club must be added first. The level -1 leaves out the statistics and the 0
        // leaves out the level.
        TEMPLATES_ENGINE* line = fill_player_line(&tables, p, "", SHOWN::CURRENT, 0, -1, 0);
        line->set_token("DaysLeft", int_to_text(p->days_on_waivers_left));
        // Without a claim both tokens stay unset; the clearing at the start of the line keeps an
        // earlier player's claim from showing here.
        if (const TEAM* claimed = team_of(p->claimed_team_id)) {
            line->set_token("TeamClaimed_ID", int_to_text(claimed->team_id));
            line->set_text_token("TeamClaimed_Name", claimed->name.c_str());
        }
        (p->position == 1 ? tables.pitcher_lines : tables.batter_lines) += line->get_text();
    }
    const bool whole = finish(page, &tables, file_name, "make_league_waiver_wire_block_page");
    if (written)
        *written = whole;
    return file_name;
}
