/*
 * Writes a team's batting or pitching statistics page for one column set and one split. Both
 * public report functions lead to a single page maker, which opens the team page frame, has the
 * split's totals computed into the players, turns each player with something to show into a table
 * row, and then finishes the frame. The totals live in the player objects themselves, so the rows
 * must be written before anything computes another split. Finding a team's players means going
 * through the whole active list; while a TEAM_PLAYER_POOLS object lives, the result is kept per
 * team and used again.
 */
#include "reports/team/team_stats_pages.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>
#include <vector>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/player/person_order.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "platform/label_texts.h"
#include "platform/link_markup.h"
#include "platform/number_texts.h"
#include "platform/ptrarray.h"
#include "reports/player/player_report_blocks.h"
#include "reports/team/team_page_frame.h"
#include "reports/team/team_roster_page.h"
#include "reports/templates_cache.h"
#include "reports/templates_engine.h"

namespace {

// Splits 1 to 3 are kept on the season lines; the later ones are summed
// from the game lines and plate appearances.
constexpr int32_t LAST_LINE_SPLIT = SPLIT_VS_RIGHT;

// The range is checked before the cast, since 257 cut to a byte would be 1 and take the name of
// split 1. Anything outside 0 to 255 reads "Overall".
const char* split_title(int32_t split)
{
    return split >= 0 && split <= 255 ? split_name_text(static_cast<uint8_t>(split)) : "Overall";
}

// The four templates are used together or not at all: with one of them absent, the page is still
// finished, but its table stays empty.
struct STATS_TEMPLATES {
    TEMPLATES_ENGINE* data_header = nullptr;
    TEMPLATES_ENGINE* header = nullptr;
    TEMPLATES_ENGINE* line = nullptr;
    TEMPLATES_ENGINE* footer = nullptr;
    bool ready() const { return data_header && header && line && footer; }
};

// The header and line of the set; the batting page knows two looks, the
// pitching page four (an unknown set: batting expanded, pitching basic).
STATS_TEMPLATES load_templates(bool batting, int32_t set)
{
    // Only header and line depend on the look; data header and footer are shared by all sets.
    // Pitching set 2 takes team_pitching_stats_report_expanded2_line.tpl, batting set 2 takes
    // team_batting_stats_report_expanded_line.tpl.
    const std::string stem = batting ? "team_batting_stats_report_" : "team_pitching_stats_report_";
    const char* look = "basic";
    if (batting)
        look = set == 0 ? "basic" : "expanded";
    else if (set == 1)
        look = "expanded";
    else if (set == 2)
        look = "expanded2";
    else if (set == 3)
        look = "opponent";
    STATS_TEMPLATES t;
    t.data_header = report_template((stem + "data_header.tpl").c_str());
    t.header = report_template((stem + look + "_header.tpl").c_str());
    t.line = report_template((stem + look + "_line.tpl").c_str());
    t.footer = report_template((stem + "footer.tpl").c_str());
    return t;
}

// The single quotes are part of the result. The name has to follow the same pattern as the file
// suffix in make_stats_page, or the links miss the pages: team 5 with "TOKEN" and "1" gives
// '../teams/team_5_batting_stats_TOKEN_1.html'.
std::string stats_url(bool batting, int32_t team_id, const char* set_part, const char* split_part)
{
    return std::string("'../teams/team_") + long_to_text(team_id) + (batting ? "_batting_stats_" : "_pitching_stats_") +
           set_part + "_" + split_part + ".html'";
}

void set_identity(TEMPLATES_ENGINE* line, const PLAYER& player, int32_t line_number)
{
    // Rows alternate between 1 and 2, beginning with 1 for row number 0.
    line->set_token("LINE", line_number % 2 == 0 ? "1" : "2");
    line->set_text_token("PLAYER_URL", player.make_html_file_name().c_str());
    line->set_text_token("PLAYER_NAME", player.get_full_name(false).c_str());
    line->set_token("PLAYER_POSITION", roster_position_text(player));
}

// Copies totals that are already worked out, rates included, so the split must have been computed
// into the player before. Several token names differ from the fields: 2B is d, 3B is t, TPA is pa,
// XBH is ebh.
void set_batting_line(TEMPLATES_ENGINE* line, const BATTING_STATS& s)
{
    set_count_tokens(line, "",
                     {{"G", s.g},     {"AB", s.ab},   {"R", s.r},     {"H", s.h},     {"2B", s.d},
                      {"3B", s.t},    {"HR", s.hr},   {"RBI", s.rbi}, {"TB", s.tb},   {"BB", s.bb},
                      {"K", s.k},     {"SB", s.sb},   {"SF", s.sf},   {"SH", s.sh},   {"HBP", s.hp},
                      {"IBB", s.ibb}, {"TPA", s.pa},  {"CS", s.cs},   {"GS", s.gs},   {"GDP", s.gdp},
                      {"NP", s.pitches_seen},         {"XBH", s.ebh}});
    line->set_token("SBP", average_to_text_1(s.sbp));
    line->set_token("WOBA", average_to_text_3(s.woba));
    line->set_token("ISO", average_to_text_3(s.iso));
    line->set_token("RC", double_to_text_1(s.rc));
    line->set_token("RC27", double_to_text_2(s.rc27));
    line->set_token("WS", double_to_text_1(s.ws));
    line->set_token("VORP", double_to_text_1(s.vorp));
    line->set_token("AVG", average_to_text_3(s.avg));
    line->set_token("OBP", average_to_text_3(s.obp));
    line->set_token("SLG", average_to_text_3(s.slg));
    line->set_token("OPS", average_to_text_3(s.ops));
}

// As with batting, nothing is computed here. H and HA both carry the hits allowed, so a template
// may use either name; IBB comes from iw and GDP from dp.
void set_pitching_line(TEMPLATES_ENGINE* line, const PITCHING_STATS& s)
{
    set_count_tokens(line, "",
                     {{"W", s.w},     {"L", s.l},     {"S", s.s},     {"R", s.r},     {"ER", s.er},
                      {"CG", s.cg},   {"SHO", s.sho}, {"QS", s.qs},   {"RA", s.ra},   {"GF", s.gf},
                      {"HLD", s.hld}, {"SVO", s.svo}, {"BS", s.bs},   {"WP", s.wp},   {"BK", s.bk},
                      {"G", s.g},     {"GS", s.gs},   {"H", s.ha},    {"HA", s.ha},   {"HR", s.hra},
                      {"BB", s.bb},   {"K", s.k},     {"AB", s.ab},   {"2B", s.da},   {"3B", s.ta},
                      {"TB", s.tb},   {"SB", s.sb},   {"CS", s.cs},   {"SF", s.sf},   {"SH", s.sh},
                      {"HBP", s.hp},  {"IBB", s.iw},  {"GDP", s.dp},  {"BF", s.bf}});
    line->set_token("ERA", double_to_text_2(s.era));
    line->set_token("IP", innings_text(s.ip, s.ipf).c_str());
    line->set_token("WHIP", double_to_text_2(s.whip));
    line->set_token("BABIP", average_to_text_3(s.babip));
    line->set_token("WINP", average_to_text_3(s.winp));
    line->set_token("QSP", average_to_text_3(s.qsp));
    line->set_token("CGP", average_to_text_3(s.cgp));
    line->set_token("SVP", average_to_text_3(s.svp));
    line->set_token("KBB", double_to_text_2(s.kbb));
    line->set_token("H9", double_to_text_2(s.h9));
    line->set_token("BB9", double_to_text_2(s.bb9));
    line->set_token("K9", double_to_text_2(s.k9));
    line->set_token("GBFBP", double_to_text_2(s.gbfbp));
    line->set_token("R9", double_to_text_2(s.r9));
    line->set_token("FIP", double_to_text_2(s.fip));
    line->set_token("PIG", double_to_text_1(s.pig));
    line->set_token("WS", double_to_text_1(s.ws));
    line->set_token("VORP", double_to_text_1(s.vorp));
    // The average against the pitcher goes out under two names, OAVG and AVG; both must keep the
    // same value.
    line->set_token("OAVG", average_to_text_3(s.avg));
    line->set_token("AVG", average_to_text_3(s.avg));
    line->set_token("OBP", average_to_text_3(s.obp));
    line->set_token("SLG", average_to_text_3(s.slg));
    line->set_token("OPS", average_to_text_3(s.ops));
}

// An earned run average that is not a number sorts last.
double era_key(const PLAYER* player)
{
    // Not-a-number is the one value that differs from itself. Left as it is, it would compare as
    // neither smaller nor larger than any other average, and the sort needs a consistent order.
    const double era = player->pitching_totals.era;
    return era == era ? era : std::numeric_limits<double>::infinity();
}

// The pools of the living TEAM_PLAYER_POOLS, by team id, and the game
// they were worked out in.
int32_t g_pool_holders = 0;
uint64_t g_pools_run = 0;  // counts the outermost holders
const DATABASE* g_pools_database = nullptr;
std::unordered_map<int32_t, std::vector<PLAYER*>> g_pools;

// The active players who played for the team this season, in the order
// of the active list.
std::vector<PLAYER*> season_players(int32_t team_id)
{
    // The result points at the players of the current database and does not own them; empty slots
    // of the active list are passed over.
    std::vector<PLAYER*> players;
    const PTRARRAY& active = current_database->active_players;
    for (int32_t i = 0; i < active.count; ++i) {
        auto* player = static_cast<PLAYER*>(active.get(i));
        if (player && player->played_for_team_in_year(0, team_id))
            players.push_back(player);
    }
    return players;
}

// The season's players of the team with the split's statistics computed
// into them, in the page's order.
std::vector<PLAYER*> team_players(bool batting, int32_t team_id, int32_t split)
{
    // This is a copy of the list, so sorting it leaves a kept pool in its order. The players
    // behind the pointers are shared, and their earlier totals are overwritten.
    std::vector<PLAYER*> players = team_season_players(team_id);
    for (PLAYER* player : players) {
        // The split is the fourth argument of the first call but the first one of the by-period
        // call. A negative split also takes the by-period way; 0 does not get here from the page
        // maker, which has turned it into 1.
        if (batting && split >= 1 && split <= LAST_LINE_SPLIT)
            player->calc_batting_stats(0, 0, team_id, split, -1);
        else if (batting)
            player->calc_batting_stats_by_period(split, 0, 0, team_id, 0);
        else if (split >= 1 && split <= LAST_LINE_SPLIT)
            player->calc_pitching_stats(0, 0, team_id, split, -1);
        else
            player->calc_pitching_stats_by_period(split, 0, 0, team_id, 0);
    }
    // Sorting has to wait until the loop is done, because it reads the totals computed there. Most
    // at bats come first, and equal counts go by name.
    if (batting)
        std::stable_sort(players.begin(), players.end(), [](const PLAYER* a, const PLAYER* b) {
            if (a->batting_totals.ab != b->batting_totals.ab)
                return a->batting_totals.ab > b->batting_totals.ab;
            return compare_persons_by_name_in_list(a, b, 0) < 0;
        });
    else
        std::stable_sort(players.begin(), players.end(), [](const PLAYER* a, const PLAYER* b) {
            // The lowest average comes first. Pitchers whose average is not a number all get
            // infinity, so they are equal here and are ordered by name at the end.
            const double era_a = era_key(a), era_b = era_key(b);
            if (era_a != era_b)
                return era_a < era_b;
            return compare_persons_by_name_in_list(a, b, 1) < 0;
        });
    return players;
}

// One count above zero is enough, so a player with plate appearances or batters faced gets a row
// even if his games for the split are 0.
bool shown(bool batting, const PLAYER& player)
{
    if (batting)
        return player.batting_totals.g > 0 || player.batting_totals.pa > 0;
    const PITCHING_STATS& s = player.pitching_totals;
    return s.g > 0 || s.ab > 0 || s.bf > 0;
}

void make_stats_page(bool batting, KELM_STRING* out, int32_t team_id, int32_t set_number, int32_t split_number,
                     bool* written)
{
    // Set first, so that leaving early over a wrong team id already reports a failure.
    if (written)
        *written = false;
    // The numbers travel as 16-bit ones; the file name keeps them as passed.
    const auto set = static_cast<int16_t>(set_number);
    // A split of 65537 becomes 1 here and shows the figures of split 1, while the file name still
    // says 65537.
    auto split = static_cast<int16_t>(split_number);
    const std::string suffix = std::string(batting ? "_batting_stats_" : "_pitching_stats_") +
                               std::to_string(set_number) + "_" + std::to_string(split_number) + ".html";
    // Split 0 is titled as split 1 here, ahead of the variable itself being changed further down.
    // The file name keeps the 0.
    const std::string title = team_stats_page_title(batting, set, split == 0 ? 1 : split);
    KELM_STRING upper(title.c_str());
    upper.to_upper();
    // The frame takes bare character pointers into suffix and title, so both strings must stay
    // alive and unchanged until the page is finished.
    TEAM_REPORT_FRAME frame;
    frame.file_suffix = suffix.c_str();
    frame.template_name = batting ? "team_batting_stats_report_page.tpl" : "team_pitching_stats_report_page.tpl";
    frame.title = title.c_str();
    frame.wrong_id_text = "Wrong Team ID in team report!";
    if (!open_team_page(&frame, out, team_id))
        return;
    if (split == 0)
        split = 1;
    // Split names hold "&" ("Runner on 1st & 2nd").
    frame.page->set_text_token("TITLE_UPPER", upper.c_str());
    // The templates come from a cache and keep their token values between uses. That is why each
    // one is cleared before it is filled, and the line template again for each player.
    const STATS_TEMPLATES t = load_templates(batting, set);
    std::string content;
    if (t.ready()) {
        TEMPLATES_ENGINE* data = t.data_header;
        data->clear_token_values();
        data->set_text_token("TITLE", title.c_str());
        data->set_text_token("TITLE_UPPER", upper.c_str());
        // Each address keeps one choice and leaves the word TOKEN for the other. For team 5, set 2
        // and split 1 on the batting page, SETURL ends in _TOKEN_1.html and SPLITURL in
        // _2_TOKEN.html.
        data->set_token("SETURL", stats_url(batting, team_id, "TOKEN", short_to_text(split)).c_str());
        data->set_token("SPLITURL", stats_url(batting, team_id, short_to_text(set), "TOKEN").c_str());
        data->set_token("SET_OPTIONS", stats_set_options_html(set, batting));
        data->set_token("SPLIT_OPTIONS", split_options_html(split, batting));
        content += data->get_text();
        t.header->clear_token_values();
        content += t.header->get_text();
        // Counts only the rows written, so players left out do not disturb the alternation of the
        // row styles.
        int32_t line_number = 0;
        for (PLAYER* player : team_players(batting, team_id, split)) {
            if (!shown(batting, *player))
                continue;
            t.line->clear_token_values();
            set_identity(t.line, *player, line_number++);
            if (batting)
                set_batting_line(t.line, player->batting_totals);
            else
                set_pitching_line(t.line, player->pitching_totals);
            content += t.line->get_text();
        }
        t.footer->clear_token_values();
        content += t.footer->get_text();
    }
    // The content is finished markup, so it goes in with set_token and not with set_text_token,
    // which the titles and names use.
    frame.page->set_token("STATS_TABLE", content.c_str());
    const bool whole =
        finish_team_page(&frame, batting ? "make_team_batting_stats_report" : "make_team_pitching_stats_report");
    if (written)
        *written = whole;
}

}  // namespace

// Without a living holder the active list is searched on every call and nothing is kept. With one,
// a team's list is fixed at its first request, so later changes to the active list don't show
// until the last holder is gone.
std::vector<PLAYER*> team_season_players(int32_t team_id)
{
    if (g_pool_holders == 0)
        return season_players(team_id);
    // The kept lists point at players of the database they were made from, so they must go as soon
    // as another one is current, even in the middle of a run.
    if (g_pools_database != current_database) {
        g_pools.clear();
        g_pools_database = current_database;
    }
    // A team without players is stored too, as an empty list, and is not searched for again. The
    // caller gets a copy either way.
    auto found = g_pools.find(team_id);
    if (found == g_pools.end())
        found = g_pools.emplace(team_id, season_players(team_id)).first;
    return found->second;
}

// Numbers start at 1, so 0 can only mean that no holder lives. Nested holders share one number,
// and a change of database within a run does not alter it.
uint64_t team_player_pools_run()
{
    return g_pool_holders > 0 ? g_pools_run : 0;
}

// Holders may be nested: only the step from 0 to 1 begins a new run, a second one merely raises
// the count. The count is a plain integer without a lock, so holders belong on one thread.
TEAM_PLAYER_POOLS::TEAM_PLAYER_POOLS()
{
    if (g_pool_holders++ == 0)
        ++g_pools_run;
}

TEAM_PLAYER_POOLS::~TEAM_PLAYER_POOLS()
{
    // An inner holder going from 2 to 1 leaves the pools in place for the outer one. Dropping the
    // last also forgets the database, so no pointer to it outlives the run.
    if (--g_pool_holders == 0) {
        g_pools.clear();
        g_pools_database = nullptr;
    }
}

// Takes the split as given: 0 is not turned into 1 here, so a caller who wants the title of the
// page itself must do that first, as the page maker does. Split 300 ends in "Split: Overall".
std::string team_stats_page_title(bool batting, int32_t set, int32_t split)
{
    return std::string(stats_set_name(set)) + (batting ? " Batting Stats Report - Split: " : " Pitching Stats Report - Split: ") +
           split_title(split);
}

// Set 0 gives the basic columns, any other set the expanded ones.
void make_team_batting_stats_report(KELM_STRING* out, int32_t team_id, int32_t set, int32_t split, bool* written)
{
    make_stats_page(true, out, team_id, set, split, written);
}

// Sets 1, 2 and 3 have columns of their own; any other set gives the basic ones.
void make_team_pitching_stats_report(KELM_STRING* out, int32_t team_id, int32_t set, int32_t split, bool* written)
{
    make_stats_page(false, out, team_id, set, split, written);
}
