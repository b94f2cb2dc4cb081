// The current season on the player's report page: for every league of the
// world he played in this season, in the world's order, his line, his lines
// against left- and right-handers and his situational splits.

#include <string>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/batting_stats.h"
#include "model/player/pitching_stats.h"
#include "model/player/player.h"
#include "model/world/world.h"
#include "platform/data_file.h"
#include "platform/label_texts.h"
#include "platform/number_texts.h"
#include "reports/player/player_report_blocks.h"
#include "reports/templates_cache.h"
#include "reports/templates_engine.h"

namespace {

constexpr int32_t ALL = 0;
// The situational splits start at this code; the lines against left- and right-handers are written
// separately.
constexpr int32_t FIRST_PERIOD = 4;
constexpr int32_t LAST_BATTING_PERIOD = 75;
// Pitchers' splits end with "As Reliever / Substitution": the codes after
// it read plate appearances, which a pitcher's lines do not have.
constexpr int32_t LAST_PITCHING_PERIOD = 32;

// Takes the name as a string, so that callers can pass one put together on the spot, such as a
// prefix plus "AVG".
void set_value(TEMPLATES_ENGINE* engine, const std::string& name, const char* value)
{
    engine->set_token(name.c_str(), value);
}

// The last part must bring its own leading blank, as " Batting Stats" does, because none is added
// after the year.
std::string season_title(const LEAGUE& league, const char* what)
{
    return std::string(league.name.c_str()) + " " + std::to_string(league.season_year) + what;
}

// Expects cleared tokens and a copy of the totals in which war is already filled in. The names
// starting with Ov1 and Ov2 keep the two groups of figures apart within one template.
void set_batting_line(TEMPLATES_ENGINE* stats1, const BATTING_STATS& s, const LEAGUE& league)
{
    stats1->set_text_token("Title", season_title(league, " Batting Stats").c_str());
    set_count_tokens(stats1, "Ov1",
               {{"G", s.g}, {"AB", s.ab}, {"H", s.h}, {"2B", s.d}, {"3B", s.t}, {"HR", s.hr}, {"RBI", s.rbi},
                {"R", s.r}, {"BB", s.bb}, {"K", s.k}});
    set_value(stats1, "Ov1AVG", average_to_text_3(s.avg));
    set_value(stats1, "Ov1OBP", average_to_text_3(s.obp));
    set_value(stats1, "Ov1SLG", average_to_text_3(s.slg));
    set_value(stats1, "Ov1OPS", average_to_text_3(s.ops));
    set_value(stats1, "Ov1WOBA", average_to_text_3(s.woba));
    set_value(stats1, "Ov1ISO", average_to_text_3(s.iso));
    set_value(stats1, "Ov1VORP", average_to_text_1(s.vorp));
    set_count_tokens(stats1, "Ov2",
               {{"GS", s.gs}, {"PA", s.pa}, {"HP", s.hp}, {"IW", s.ibb}, {"CI", s.ci}, {"GDP", s.gdp},
                {"SH", s.sh}, {"SF", s.sf}, {"TB", s.tb}, {"EBH", s.ebh}, {"SB", s.sb}, {"CS", s.cs}});
    set_value(stats1, "Ov2SBPct", double_to_text_1(s.sbp));
    set_value(stats1, "Ov2RC", double_to_text_1(s.rc));
    set_value(stats1, "Ov2RC27", double_to_text_2(s.rc27));
    set_value(stats1, "Ov2WAR", average_to_text_1(s.war));
}

// Shared by the lines against each hand and the situational ones. Split name, games and shading
// are left to the caller, since they differ between the two tables.
void set_batting_split(TEMPLATES_ENGINE* line, const BATTING_STATS& s)
{
    set_count_tokens(line, "",
               {{"AB", s.ab}, {"H", s.h}, {"2B", s.d}, {"3B", s.t}, {"HR", s.hr}, {"RBI", s.rbi}, {"R", s.r},
                {"BB", s.bb}, {"K", s.k}, {"SH", s.sh}, {"SF", s.sf}, {"HP", s.hp}});
    set_value(line, "AVG", average_to_text_3(s.avg));
    set_value(line, "OBP", average_to_text_3(s.obp));
    set_value(line, "SLG", average_to_text_3(s.slg));
    set_value(line, "OPS", average_to_text_3(s.ops));
}

// Writes one league's tables in page order: season line, the two hands, then the situations. A
// failed write does not stop the rest; it only turns the result to false. A missing season or line
// template is passed over without changing the result.
bool write_batting_league(PLAYER* player, const LEAGUE& league, DATA_FILE* file)
{
    const int32_t L = league.league_id;
    player->calc_batting_stats(L, ALL, ALL, SPLIT_REGULAR_SEASON, ANY_SUB_LEAGUE);
    // A league without a game of his adds nothing to the file, not even a header, and that counts
    // as success.
    if (player->totals.batting().g <= 0)
        return true;
    // The line's own copy of his totals carries his wins above
    // replacement; the totals stay the player's scratch.
    const double war = player->calc_batting_war(league.season_year, L, ALL, ALL, ANY_SUB_LEAGUE);
    BATTING_STATS s = player->totals.batting();
    s.war = war;
    bool ok = true;
    if (TEMPLATES_ENGINE* stats1 = loaded_report_template("player_report_batting_stats1.tpl")) {
        stats1->clear_token_values();
        set_batting_line(stats1, s, league);
        // The write stands to the left of && so that it is carried out even after an earlier
        // failure. With ok first, one failed write would suppress all later ones.
        ok = stats1->append_buffer_to_file(file) && ok;
    }
    ok = append_plain_template("player_report_batting_stats2_header.tpl", file) && ok;
    TEMPLATES_ENGINE* line = loaded_report_template("player_report_batting_stats2_line.tpl");
    // Runs over the codes from left to right, so it relies on the code for left not being above
    // the one for right, and a code between them would get a line too. Both lines are written even
    // when they hold only zeros. Without the template the loop does not run.
    for (int32_t period = SPLIT_VS_LEFT; line && period <= SPLIT_VS_RIGHT; ++period) {
        player->calc_batting_stats_by_period(period, L, ALL, ALL, ALL);
        line->clear_token_values();
        line->set_text_token("Split", split_name_text(uint8_t(period)));
        set_batting_split(line, player->batting_totals);
        if (period == SPLIT_VS_RIGHT)
            line->set_token("CLASS", "g");
        ok = line->append_buffer_to_file(file) && ok;
    }
    // The same header again opens the second table, the one for the situations.
    ok = append_plain_template("player_report_batting_stats2_header.tpl", file) && ok;
    for (int32_t period = FIRST_PERIOD, written = 0; line && period <= LAST_BATTING_PERIOD; ++period) {
        player->calc_batting_stats_by_period(period, L, ALL, ALL, ALL);
        // A reference to the player's working totals, which each calculation for a split
        // overwrites, so it must be used before the next one.
        const BATTING_STATS& p = player->batting_totals;
        // A split is dropped only when both counts are empty. With 0 games but 12 plate
        // appearances it keeps its line, and the games cell below gets a blank instead of a 0.
        if (p.g <= 0 && p.pa <= 0)
            continue;
        line->clear_token_values();
        line->set_text_token("Split", split_name_text(uint8_t(period)));
        line->set_token("G", p.g < 1 ? " " : int_to_text(p.g));
        set_batting_split(line, p);
        // Counts the lines written and not the codes, so dropped splits do not upset the
        // alternation. The first line is plain and the second shaded.
        if (written++ % 2)
            line->set_token("CLASS", "g");
        ok = line->append_buffer_to_file(file) && ok;
    }
    // The closing part is appended even when the line template was missing and no splits were
    // written.
    return append_plain_template("player_report_batting_stats_end.tpl", file) && ok;
}

// Expects cleared tokens and a copy of the totals that already carries war, like its batting
// counterpart.
void set_pitching_line(TEMPLATES_ENGINE* stats1, const PITCHING_STATS& s, const LEAGUE& league)
{
    stats1->set_text_token("Title", season_title(league, " Pitching Stats").c_str());
    set_count_tokens(stats1, "Ov1", {{"G", s.g}, {"GS", s.gs}, {"W", s.w}, {"L", s.l}, {"SV", s.s}});
    set_value(stats1, "Ov1ERA", double_to_text_2(s.era));
    set_value(stats1, "Ov1IP", innings_text(s.ip, s.ipf).c_str());
    set_count_tokens(stats1, "Ov1",
               {{"HA", s.ha}, {"R", s.r}, {"ER", s.er}, {"HR", s.hra}, {"BB", s.bb}, {"K", s.k}, {"CG", s.cg}});
    // The share is kept as a fraction and shown in percent: 0.25 is passed on as 25. The quality
    // start and save shares below are treated alike.
    set_value(stats1, "Ov1CGPct", double_to_text_1(s.cgp * 100.0));
    set_count_tokens(stats1, "Ov1", {{"SHO", s.sho}, {"QS", s.qs}});
    set_value(stats1, "Ov1QSPct", double_to_text_1(s.qsp * 100.0));
    set_count_tokens(stats1, "Ov2", {{"SVO", s.svo}, {"BS", s.bs}});
    set_value(stats1, "Ov2SV%", double_to_text_1(s.svp * 100.0));
    set_count_tokens(stats1, "Ov2", {{"RA", s.ra}, {"GF", s.gf}});
    set_value(stats1, "Ov2R/9", double_to_text_2(s.r9));
    set_value(stats1, "Ov2H/9", double_to_text_2(s.h9));
    set_value(stats1, "Ov2K/9", double_to_text_2(s.k9));
    set_value(stats1, "Ov2BB/9", double_to_text_2(s.bb9));
    set_value(stats1, "Ov2FIP", double_to_text_2(s.fip));
    set_value(stats1, "Ov2WHIP", double_to_text_2(s.whip));
    set_value(stats1, "Ov2VORP", double_to_text_1(s.vorp));
    set_value(stats1, "Ov2WAR", double_to_text_1(s.war));
    set_value(stats1, "Ov2BABIP", average_to_text_3(s.babip));
}

// Both hands are shown by one template, and the prefix keeps their tokens apart, as in vL_AVG and
// vR_AVG.
void set_versus_hand(TEMPLATES_ENGINE* stats2, const char* prefix, const PITCHING_STATS& s)
{
    const std::string p = prefix;
    set_count_tokens(stats2, p,
               {{"AB", s.ab}, {"H", s.ha}, {"2B", s.da}, {"3B", s.ta}, {"HR", s.hra}, {"R", s.r}, {"BB", s.bb},
                {"K", s.k}, {"SF", s.sf}, {"SH", s.sh}, {"HP", s.hp}});
    set_value(stats2, p + "AVG", average_to_text_3(s.avg));
    set_value(stats2, p + "OBP", average_to_text_3(s.obp));
    set_value(stats2, p + "SLG", average_to_text_3(s.slg));
    set_value(stats2, p + "OPS", average_to_text_3(s.ops));
}

// Follows the same pattern as the batting tables: no games means nothing written and success, and
// a failed write is remembered while the rest goes on. The two hands share one template here
// instead of taking a line each.
bool write_pitching_league(PLAYER* player, const LEAGUE& league, DATA_FILE* file)
{
    const int32_t L = league.league_id;
    player->calc_pitching_stats(L, ALL, ALL, SPLIT_REGULAR_SEASON, ANY_SUB_LEAGUE);
    if (player->totals.pitching().g <= 0)
        return true;
    // The line's own copy of his totals carries his wins above
    // replacement; the totals stay the player's scratch.
    const double war = player->calc_pitching_war(league.season_year, L, ALL, ALL, ANY_SUB_LEAGUE);
    PITCHING_STATS s = player->totals.pitching();
    s.war = war;
    bool ok = true;
    if (TEMPLATES_ENGINE* stats1 = loaded_report_template("player_report_pitching_stats1.tpl")) {
        stats1->clear_token_values();
        set_pitching_line(stats1, s, league);
        ok = stats1->append_buffer_to_file(file) && ok;
    }
    if (TEMPLATES_ENGINE* stats2 = loaded_report_template("player_report_pitching_stats2.tpl")) {
        // Cleared once for both hands; clearing again between them would lose the left-handers'
        // values.
        stats2->clear_token_values();
        player->calc_pitching_stats(L, ALL, ALL, SPLIT_VS_LEFT, ANY_SUB_LEAGUE);
        // The values have to be set before the next calculation, which puts the right-handers'
        // figures into the same pitching_totals.
        set_versus_hand(stats2, "vL_", player->pitching_totals);
        player->calc_pitching_stats(L, ALL, ALL, SPLIT_VS_RIGHT, ANY_SUB_LEAGUE);
        set_versus_hand(stats2, "vR_", player->pitching_totals);
        ok = stats2->append_buffer_to_file(file) && ok;
    }
    if (TEMPLATES_ENGINE* start = loaded_report_template("player_report_pitching_stats_splits_start.tpl")) {
        start->clear_token_values();
        start->set_text_token("Title", season_title(league, " Pitching Splits").c_str());
        ok = start->append_buffer_to_file(file) && ok;
    }
    TEMPLATES_ENGINE* line = loaded_report_template("player_report_pitching_stats_splits_line.tpl");
    for (int32_t period = FIRST_PERIOD, written = 0; line && period <= LAST_PITCHING_PERIOD; ++period) {
        player->calc_pitching_stats_by_period(period, L, ALL, ALL, ALL);
        const PITCHING_STATS& p = player->pitching_totals;
        // Judged by games alone, as there are no plate appearances to fall back on.
        if (p.g <= 0)
            continue;
        line->clear_token_values();
        line->set_text_token("Split", split_name_text(uint8_t(period)));
        set_count_tokens(line, "", {{"G", p.g}, {"GS", p.gs}, {"W", p.w}, {"L", p.l}, {"SV", p.s}});
        set_value(line, "ERA", double_to_text_2(p.era));
        set_value(line, "IP", innings_text(p.ip, p.ipf).c_str());
        set_count_tokens(line, "", {{"HA", p.ha}, {"R", p.r}, {"ER", p.er}, {"HR", p.hra}, {"BB", p.bb}, {"K", p.k}});
        // Goes by the lines written, so the shading keeps alternating across splits that were left
        // out.
        if (written++ % 2)
            line->set_token("CLASS", "g");
        ok = line->append_buffer_to_file(file) && ok;
    }
    return append_plain_template("player_report_pitching_stats_splits_end.tpl", file) && ok;
}

}  // namespace

// Writes either pitching or batting tables, never both, as the flag says. True means that no write
// failed, so it is also the result when there is no world or he played nowhere.
bool add_player_season_tables(DATA_FILE* file, PLAYER* player, bool pitcher)
{
    WORLD* world = current_database ? current_database->world : nullptr;
    bool ok = true;
    for (int32_t i = 0; world && i < world->leagues.count; ++i) {
        const auto* league = static_cast<const LEAGUE*>(world->leagues.get(i));
        // The call comes before && ok, so the remaining leagues are still written after a failure
        // in one of them.
        if (league)
            ok = (pitcher ? write_pitching_league(player, *league, file) : write_batting_league(player, *league, file)) &&
                 ok;
    }
    return ok;
}
