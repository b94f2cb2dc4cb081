/*
 * Writes the batting, pitching and fielding registers of a sub-league's season, and holds the line
 * setters and the table writer that other history pages share. A register picks its players with
 * season_players, whose callback can sum the season into totals kept on the PLAYER; the batting
 * and pitching lines are then filled from those same totals, so nothing may recalculate them in
 * between. Fielding differs: its totals cover one position at a time and are summed just before
 * the line is written. HISTORY_TABLE_LINES puts headers above the lines, alternates the shading
 * and counts the lines for the footer.
 */
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/person_order.h"
#include "model/player/player.h"
#include "model/player/player_involvement_caches.h"
#include "model/world/world.h"
#include "platform/data_file.h"
#include "platform/label_texts.h"
#include "platform/list_order.h"
#include "platform/number_texts.h"
#include "reports/history/history_menus.h"
#include "reports/history/history_sl_common.h"
#include "reports/history/history_sl_pages.h"
#include "reports/history/history_sections.h"
#include "reports/templates_cache.h"
#include "reports/templates_engine.h"

namespace {

constexpr int32_t LINES_PER_HEADLINE = 30;

std::string ld(int64_t value)
{
    return std::to_string(value);
}

// The players with a line of the season in the league for a team now in
// the sub-league, each kept when keep (which sums his season) holds; in
// name order.
template <typename KEEP>
std::vector<PLAYER*> season_players(int32_t league_id, int32_t sub_league, int32_t year, KEEP keep)
{
    std::vector<PLAYER*> kept;
    const LEAGUE* league = current_database->world ? current_database->world->get_league(league_id) : nullptr;
    // The order of the two tests matters: keep runs just for players with a line, and in the
    // batting and pitching registers it also leaves their season totals on the player, where the
    // lines are read from after the sort.
    for (PLAYER* player : involved_or_every_player(league ? league->player_involvement_cache : nullptr, year))
        if (player->has_batting_line(year, sub_league, league_id) && keep(player))
            kept.push_back(player);
    sort_list(&kept, compare_persons_by_name, 0);
    return kept;
}

void set_identity(TEMPLATES_ENGINE* line, const PLAYER& player, int32_t team_id, int32_t year)
{
    line->set_token("Year", ld(year).c_str());
    line->set_token("Team_ID", history_team_id_text(team_id).c_str());
    line->set_text_token("Team_Name", history_team_abbreviation(team_id, year));
    line->set_token("Player_ID", ld(player.id).c_str());
    line->set_text_token("Player_Name", player.get_full_name(false).c_str());
}

void set_counts(TEMPLATES_ENGINE* line, std::initializer_list<std::pair<const char*, int32_t>> counts)
{
    for (const auto& [name, value] : counts)
        line->set_token(name, ld(value).c_str());
}

}  // namespace

// Clearing the template is left to the caller, so identity and page-specific tokens such as GS or
// VORP can be set before or after. The rates are printed as they stand in the record, not worked
// out here.
void set_history_batting_line(TEMPLATES_ENGINE* line, const BATTING_STATS& b)
{
    set_counts(line, {{"G", b.g}, {"AB", b.ab}, {"R", b.r}, {"H", b.h}, {"2B", b.d}, {"3B", b.t}, {"HR", b.hr},
                      {"RBI", b.rbi}, {"SB", b.sb}, {"CS", b.cs}, {"BB", b.bb}, {"SO", b.k}});
    line->set_token("AVG", average_to_text_3(b.avg));
    line->set_token("OBP", average_to_text_3(b.obp));
    line->set_token("SLG", average_to_text_3(b.slg));
    line->set_token("OPS", average_to_text_3(b.ops));
}

// Uses some of the same token names as the batting line, among them G, H and HR, the last two
// holding ha and hra here; a template line should get one of the two setters between clears.
void set_history_pitching_line(TEMPLATES_ENGINE* line, const PITCHING_STATS& p)
{
    set_counts(line, {{"W", p.w}, {"L", p.l}});
    line->set_token("Pct", average_to_text_3(p.winp));
    line->set_token("ERA", double_to_text_2(p.era));
    set_counts(line, {{"G", p.g}, {"GS", p.gs}, {"CG", p.cg}, {"SHO", p.sho}, {"SV", p.s}});
    line->set_token("IP", history_innings_text(p.ip, p.ipf).c_str());
    set_counts(line, {{"H", p.ha}, {"ER", p.er}, {"HR", p.hra}, {"BB", p.bb}, {"SO", p.k}});
}

// Sets the counter to 1, so a caller may write the header itself ahead of the lines without append
// writing it a second time. The template is not cleared here: a page whose header has tokens
// clears and sets them in prepare_headline.
void HISTORY_TABLE_LINES::append_headline()
{
    TEMPLATES_ENGINE* head = report_template(headline);
    if (prepare_headline)
        prepare_headline(head);
    head->append_buffer_to_file(file);
    counter = 1;
}

// The line comes with its tokens set and must be cleared by the caller before the next one, or the
// g of a shaded line would stay on the unshaded line after it.
void HISTORY_TABLE_LINES::append(TEMPLATES_ENGINE* line)
{
    // The header is repeated above the 31st line, the 61st ...: never
    // after a table's last line.
    if (counter == 0) {
        append_headline();
    } else if (counter > LINES_PER_HEADLINE) {
        // The header leaves the counter at 1 and thirty lines bring it to 31, so the next call
        // finds 31 > 30 and repeats the header first.
        TEMPLATES_ENGINE* again = report_template(headline_add);
        if (prepare_headline)
            prepare_headline(again);
        again->append_buffer_to_file(file);
        counter = 1;
    }
    if (shaded)
        line->set_token("CLASS", "g");
    shaded = !shaded;
    history_append_text(file, history_without_empty_links(line->get_text()));
    ++written;
    ++counter;
}

// The word in what brings its own leading space: 25 and " Players" give "25 Players".
void append_history_count(DATA_FILE* file, const char* end_template, int32_t count, const char* what)
{
    TEMPLATES_ENGINE* end = report_template(end_template);
    end->clear_token_values();
    end->set_token("Count", (ld(count) + what).c_str());
    end->append_buffer_to_file(file);
}

bool add_history_batting_register(DATA_FILE* file, int32_t league_id, int32_t sub_league, int32_t year)
{
    LEAGUE* league = file ? history_sub_league_owner(league_id, sub_league) : nullptr;
    if (!league)
        return false;
    add_sl_page_sub_menu(file, league, sub_league, year, 2);
    report_template("history_batting_reg_table_start.tpl")->append_buffer_to_file(file);
    // The callback sums first and then tests the result; a player whose games come to 0 is left
    // out of the lines and so of the count.
    const std::vector<PLAYER*> players = season_players(league_id, sub_league, year, [&](PLAYER* player) {
        player->calc_batting_stats_for_year(year, league_id, 0, sub_league, 0);
        return player->batting_totals.g > 0;
    });
    HISTORY_TABLE_LINES lines{file, "history_batting_reg_headline.tpl", "history_batting_reg_headline_add.tpl"};
    TEMPLATES_ENGINE* line = report_template("history_batting_reg_line.tpl");
    for (PLAYER* player : players) {
        const BATTING_STATS& b = player->batting_totals;
        line->clear_token_values();
        set_identity(line, *player, b.team_id, year);
        line->set_token("GS", ld(b.gs).c_str());
        set_history_batting_line(line, b);
        line->set_token("VORP", double_to_text_1(b.vorp));
        lines.append(line);
    }
    append_history_count(file, "history_batting_reg_table_end.tpl", lines.written, " Players");
    return !file->has_error();
}

bool add_history_pitching_register(DATA_FILE* file, int32_t league_id, int32_t sub_league, int32_t year)
{
    LEAGUE* league = file ? history_sub_league_owner(league_id, sub_league) : nullptr;
    if (!league)
        return false;
    add_sl_page_sub_menu(file, league, sub_league, year, 3);
    report_template("history_pitching_reg_table_start.tpl")->append_buffer_to_file(file);
    const std::vector<PLAYER*> players = season_players(league_id, sub_league, year, [&](PLAYER* player) {
        player->calc_pitching_stats_for_year(year, league_id, 0, sub_league, 0);
        return player->pitching_totals.g > 0;
    });
    HISTORY_TABLE_LINES lines{file, "history_pitching_reg_headline.tpl", "history_pitching_reg_headline_add.tpl"};
    TEMPLATES_ENGINE* line = report_template("history_pitching_reg_line.tpl");
    for (PLAYER* player : players) {
        line->clear_token_values();
        set_identity(line, *player, player->pitching_totals.team_id, year);
        set_history_pitching_line(line, player->pitching_totals);
        lines.append(line);
    }
    append_history_count(file, "history_pitching_reg_table_end.tpl", lines.written, " Players");
    return !file->has_error();
}

bool add_history_fielding_register(DATA_FILE* file, int32_t league_id, int32_t sub_league, int32_t year)
{
    LEAGUE* league = file ? history_sub_league_owner(league_id, sub_league) : nullptr;
    if (!league)
        return false;
    add_sl_page_sub_menu(file, league, sub_league, year, 4);
    report_template("history_fielding_reg_table_start.tpl")->append_buffer_to_file(file);
    // Nobody is filtered out by games here, since the games depend on the position; the loop below
    // tests them for one position after another, and a player can have a line under several.
    const std::vector<PLAYER*> players = season_players(league_id, sub_league, year, [](PLAYER*) { return true; });
    // Whole-number division: 162 games ask for 81 starts at the position, 155 for 77.
    const int32_t starter_games = league->rules_schedule_games_per_team / 2;
    bool shaded = true;  // one alternation over the whole page
    for (int32_t p = 2; p <= 9; ++p) {
        const std::string title = position_group_text(true, p, true);
        TEMPLATES_ENGINE* group = report_template("history_fielding_reg_headline0.tpl");
        group->clear_token_values();
        group->set_text_token("Title", title.c_str());
        group->set_text_token("TITLE_UPPER", history_upper(title.c_str()).c_str());
        group->append_buffer_to_file(file);
        const bool catcher = p == 2;
        // Runs for the first header and for the repeats, so both start from cleared tokens.
        auto column_names = [](TEMPLATES_ENGINE* head) {
            head->clear_token_values();
            head->set_token("FieldingPct", "PCT");
            head->set_token("RangeFactor", "Range");
        };
        HISTORY_TABLE_LINES lines{file,
                                  catcher ? "history_fielding_reg_headline1.tpl" : "history_fielding_reg_headline2.tpl",
                                  catcher ? "history_fielding_reg_headline1_add.tpl"
                                          : "history_fielding_reg_headline2_add.tpl",
                                  column_names};
        lines.shaded = shaded;
        // The position's headline stands even above no lines.
        lines.append_headline();
        TEMPLATES_ENGINE* line =
            report_template(catcher ? "history_fielding_reg_line1.tpl" : "history_fielding_reg_line2.tpl");
        for (PLAYER* player : players) {
            // Here the position stands before the sub-league, unlike the batting and pitching
            // calls. The call replaces the totals of the previous position, so the line has to be
            // written before the next one is summed.
            player->calc_fielding_stats_for_year(year, league_id, 0, p, sub_league);
            const FIELDING_STATS& f = player->fielding_totals;
            if (f.g <= 0)
                continue;
            line->clear_token_values();
            set_identity(line, *player, f.team_id, year);
            if (f.gs >= starter_games)
                line->set_token("Starter", "X");
            line->set_token("Inn", history_innings_text(f.ip, f.ipf).c_str());
            set_counts(line, {{"GS", f.gs}, {"G", f.g}, {"PO", f.po}, {"A", f.a}, {"E", f.e}, {"DP", f.dp}});
            line->set_token("FieldingPct", average_to_text_3(f.pct));
            line->set_token("RangeFactor", double_to_text_2(f.range));
            // Only catchers get these three numbers, the others a non-breaking space; rtop is a
            // fraction, so 0.284 prints as 28.4.
            line->set_token("RSA", catcher ? ld(f.sba).c_str() : "&#160;");
            line->set_token("RTO", catcher ? double_to_text_1(f.rtop * 100.0) : "&#160;");
            line->set_token("PB", catcher ? ld(f.pb).c_str() : "&#160;");
            lines.append(line);
        }
        // Three catchers' lines shaded, plain, shaded leave the next position to start plain.
        shaded = lines.shaded;
        append_history_count(file, "history_fielding_reg_table_end.tpl", lines.written, " Players");
    }
    return !file->has_error();
}
