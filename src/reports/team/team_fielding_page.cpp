/*
 * Builds a team's fielding page by filling one template block for each of the nine positions and
 * setting each block as a token of the page. The season's players are fetched once, but their
 * fielding totals are recomputed for every position in the player objects themselves. Computing,
 * sorting and printing must therefore be finished for one position before the next begins. The
 * frame functions open the page before this and write it afterwards.
 */
#include "reports/team/team_fielding_page.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "model/codes.h"
#include "model/player/person_order.h"
#include "model/player/player.h"
#include "platform/number_texts.h"
#include "reports/player/player_report_blocks.h"
#include "reports/team/team_page_frame.h"
#include "reports/team/team_stats_pages.h"
#include "reports/templates_cache.h"
#include "reports/templates_engine.h"

namespace {

// The templates are borrowed and not deleted here. Index 0 of the pairs serves all positions but
// the catcher's, index 1 the catcher's, and header and line must be taken with the same index.
struct FIELDING_TEMPLATES {
    TEMPLATES_ENGINE* data_header = nullptr;
    TEMPLATES_ENGINE* header[2] = {};  // type 1, type 2 (catchers)
    TEMPLATES_ENGINE* line[2] = {};
    TEMPLATES_ENGINE* footer = nullptr;
};

// Indexed by position - 1, so only positions 1 to 9 have a title.
const char* const POSITION_TITLES[] = {"Pitcher",     "Catcher",    "First Base",   "Second Base", "Third Base",
                                       "Shortstop",   "Left Field", "Center Field", "Right Field"};

void set_line(TEMPLATES_ENGINE* line, const PLAYER& player, int32_t line_number, bool catcher)
{
    // These totals are whatever was computed last, so calc_fielding_stats() must have run for the
    // position being printed.
    const FIELDING_STATS& f = player.fielding_totals;
    line->clear_token_values();
    line->set_token("LINE", line_number % 2 == 0 ? "1" : "2");
    line->set_text_token("PLAYER_URL", player.make_html_file_name().c_str());
    line->set_text_token("PLAYER_NAME", player.get_full_name(false).c_str());
    set_count_tokens(line, "",
                     {{"G", f.g}, {"GS", f.gs}, {"PO", f.po}, {"A", f.a}, {"DP", f.dp}, {"TC", f.tc}, {"E", f.e},
                      {"SBA", f.sba}, {"CS", f.rto}});
    // rtop is a fraction and the column a percentage: 0.25 is passed on as 25.0.
    line->set_token("CSP", double_to_text_1(f.rtop * 100.0));
    line->set_token("PCT", average_to_text_3(f.pct));
    line->set_token("IP", innings_text(f.ip, f.ipf).c_str());
    line->set_token("RANGE", double_to_text_2(f.range));
    line->set_token("ZR", fielding_zone_rating_text(f.zr).c_str());
    line->set_token("EFF", average_to_text_3(f.eff));
    line->set_token("CERA", double_to_text_2(f.cera));
    if (catcher)
        line->set_token("PB", long_to_text(f.pb));
}

// The position's block: data header, column heads, the lines of those who
// played there, most games first, and the footer.
std::string position_block(const FIELDING_TEMPLATES& t, const std::vector<PLAYER*>& season, int32_t team_id,
                           int32_t position)
{
    const bool catcher = position == POSITION_CATCHER;
    const int type = catcher ? 1 : 0;
    t.data_header->clear_token_values();
    t.footer->clear_token_values();
    t.header[0]->clear_token_values();
    t.header[1]->clear_token_values();
    t.data_header->set_token("TITLE", (std::string("Fielding, ") + POSITION_TITLES[position - 1]).c_str());
    t.data_header->set_token("COLSPAN", catcher ? "16" : "11");
    std::string content = t.data_header->get_text();
    content += t.header[type]->get_text();
    // Sorting a copy of the list leaves the caller's order alone for the next position. The
    // players behind the pointers are shared all the same.
    std::vector<PLAYER*> players = season;
    // Must come before the sort, which compares the games computed here.
    for (PLAYER* player : players)
        player->calc_fielding_stats(0, 0, team_id, position, -1);
    // Most games first, and names decide between equals: with 40, 12 and 40 games, the two with 40
    // lead in name order. Those who are equal in both keep the order of the season list.
    std::stable_sort(players.begin(), players.end(), [](const PLAYER* a, const PLAYER* b) {
        if (a->fielding_totals.g != b->fielding_totals.g)
            return a->fielding_totals.g > b->fielding_totals.g;
        return compare_persons_by_name_in_list(a, b, 0) < 0;
    });
    int32_t line_number = 0;
    for (const PLAYER* player : players) {
        if (player->fielding_totals.g <= 0)
            continue;
        // The number goes up only for players who are printed, so the row styles alternate without
        // a gap. One template serves all lines, so its text must be taken before the next player
        // overwrites the tokens.
        set_line(t.line[type], *player, line_number++, catcher);
        content += t.line[type]->get_text();
    }
    content += t.footer->get_text();
    return content;
}

}  // namespace

std::string fielding_zone_rating_text(double zr)
{
    char text[48];
    // The sign is chosen before rounding, so 0.04 gives "+0.0", while exactly 0 gives "0.0".
    // Negative values bring their own minus.
    std::snprintf(text, sizeof text, zr > 0.0 ? "+%.1f" : "%.1f", zr);
    return text;
}

const char* position_token_name(int32_t position)
{
    // These are parts of token names, not titles: "Leftfield" here is "Left Field" in the
    // headings. The page template must use the same spelling, or the block has no place to go.
    static const char* const NAMES[] = {"Pitcher",   "Catcher",           "First_Base",       "Second_Base",
                                        "Third_Base", "Shortstop",        "Leftfield",        "Centerfield",
                                        "Rightfield", "Designated Hitter", "Starting Pitcher", "Reliever",
                                        "Closer",     "All Batters"};
    return position >= 1 && position <= 14 ? NAMES[position - 1] : "-";
}

void make_team_fielding_stats_report(KELM_STRING* out, int32_t team_id, bool* written)
{
    // Set first, so that the early return below also reports false.
    if (written)
        *written = false;
    TEAM_REPORT_FRAME frame;
    frame.file_suffix = "_fielding_stats.html";
    frame.template_name = "team_fielding_stats_report_page.tpl";
    frame.title = "Fielding Stats Report";
    frame.wrong_id_text = "Wrong Team ID in team report!";
    if (!open_team_page(&frame, out, team_id))
        return;
    FIELDING_TEMPLATES t;
    t.data_header = report_template("team_fielding_stats_report_data_header.tpl");
    t.header[0] = report_template("team_fielding_stats_report_type1_header.tpl");
    t.line[0] = report_template("team_fielding_stats_report_type1_line.tpl");
    t.header[1] = report_template("team_fielding_stats_report_type2_header.tpl");
    t.line[1] = report_template("team_fielding_stats_report_type2_line.tpl");
    t.footer = report_template("team_fielding_stats_report_footer.tpl");
    // All six templates are needed. If one is missing, no position is filled in, but the page is
    // still finished below.
    if (t.data_header && t.header[0] && t.line[0] && t.header[1] && t.line[1] && t.footer) {
        const std::vector<PLAYER*> season = team_season_players(team_id);
        // After the loop the players' fielding_totals are left with the figures for position 9, so
        // later code must compute its own before reading them.
        for (int32_t position = 1; position <= 9; ++position)
            frame.page->set_token((std::string("Fielding_") + position_token_name(position)).c_str(),
                                  position_block(t, season, team_id, position).c_str());
    }
    const bool whole = finish_team_page(&frame, "make_team_fielding_stats_report");
    if (written)
        *written = whole;
}
