// The totals modifiers of a historical league: their file and their
// calibration against the real seasons.

#include "model/historical/total_modifiers.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "model/database/database.h"
#include "model/game/engine_settings.h"
#include "model/historical/csv_field_list.h"
#include "model/historical/era_files.h"
#include "model/league/league.h"
#include "model/player/batting_stats.h"
#include "model/player/fielding_stats.h"
#include "model/player/pitching_stats.h"
#include "model/player/player.h"
#include "model/player/stat_records.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "platform/kelm_string.h"
#include "platform/log_file.h"
#include "platform/number_texts.h"
#include "platform/progress_dialog.h"
#include "platform/ptrarray.h"
#include "platform/text_file.h"

namespace {

// The 22 league-wide factors in the order of a record.
double* league_factors(LEAGUE* league, int32_t index)
{
    // The order of this array is the file format: entry i is field i + 1 of a record, for writing
    // and reading alike, so moving an entry makes records already on disk load into the wrong
    // factors. The index is not checked; callers must stay below LEAGUE_FACTORS.
    double* factors[] = {
        &league->league_totals_mod_h,   &league->league_totals_mod_d,  &league->league_totals_mod_t,
        &league->league_totals_mod_hr,  &league->league_totals_mod_bb, &league->league_totals_mod_hp,
        &league->league_totals_mod_k,   &league->league_totals_mod_babip, &league->mod_error,
        &league->mod_sp_stamina,        &league->mod_rp_stamina,       &league->mod_groundball,
        &league->mod_wild_pitch,        &league->mod_passed_ball,      &league->mod_balk,
        &league->mod_sac_bunt,          &league->mod_sac_fly,          &league->mod_sb_attempt,
        &league->mod_sb_success,        &league->mod_grounder_dp,      &league->mod_of_assist,
        &league->mod_line_drive_dp,
    };
    return factors[index];
}
// Must equal the number of entries in league_factors. With field 0 the year, these take fields 1
// to 22, and the position pairs start at 23.
constexpr int32_t LEAGUE_FACTORS = 22;

double clamp(double value, double low, double high)
{
    return value < low ? low : value > high ? high : value;
}

// Rates of the real data: a zero denominator gives no rate (negative), and
// the factor is left.
double rate(double numerator, double denominator)
{
    // The -1.0 is a marker that scale() recognises on either side, so callers can pass a rate on
    // without testing the denominator themselves.
    return denominator != 0.0 ? numerator / denominator : -1.0;
}

// A real rate of the era line; an empty field (a column the table's
// source did not have) is no rate, so its factor is left rather than
// scaled to 0.
double real_rate(const ERA_LINE& line, int32_t n)
{
    const char* text = line.get_text(n);
    return text && *text ? line.get_double(n) : -1.0;
}

// The ratio rule: f × real / simulated when both rates exist and the
// simulated one is above 0. True when the factor changed.
bool scale(double* factor, double real, double simulated)
{
    // Written as a negated comparison so that a simulated 0, the -1.0 marker and a NaN all leave
    // the factor alone. With a factor of 1.2, a real rate of 0.10 and a simulated one of 0.12, the
    // result is 1.0.
    if (!(simulated > 0.0) || real < 0.0)
        return false;
    *factor *= real / simulated;
    return true;
}

// The era_fielding column of a fielding position.
int32_t fielding_column(int32_t position)
{
    // Indexed by position 1 to 9; entry 0 only fills the slot. Positions 7, 8 and 9 share column
    // 20, since the real data has one figure for the whole outfield.
    static const int32_t columns[10] = {0, 21, 15, 16, 17, 18, 19, 20, 20, 20};
    return columns[position];
}

// The row of the year from a calibration file, else its last non-empty line
// (only when the fallback is allowed). False when the file cannot be opened
// or gives no row.
bool read_calibration_row(const FOLDER& folder, const char* name, int32_t year, bool fallback, std::string* row)
{
    TEXT_FILE* file = open_text_file(&folder, name, TEXT_FILE_READ);
    if (!file)
        return false;
    char line[ERA_LINE_SIZE];
    bool found = false;
    // With the fallback, each line read overwrites the row, so a year beyond the table ends up
    // with the last line, while a match stops the loop at once. Without it, the row stays
    // untouched unless the year is found. The text is copied into the string because the buffer is
    // reused by the next read.
    while (read_era_line(file, line, ERA_LINE_SIZE)) {
        if (ERA_LINE(line).get_int(0) == year) {
            *row = line;
            found = true;
            break;
        }
        if (fallback) {
            *row = line;
            found = true;
        }
    }
    close_text_file(&file);
    return found;
}

// The folder of the modifier file: the game's own custom database folder
// (for loading only when it holds the file), else $MYCUSTDATA/database when
// it exists. Nothing outside these two is ever written.
bool find_modifiers_folder(const char* name, bool loading, FOLDER* folder)
{
    const FOLDER* custom = current_database ? current_database->get_custom_folder(0) : nullptr;
    // Loading passes over a custom folder that lacks the file and tries the macro folder, but
    // saving takes the custom folder regardless, so the file can be started there. From then on,
    // loading finds that file first.
    if (custom && (!loading || custom->file_exists(name))) {
        *folder = *custom;
        return true;
    }
    return select_macro_folder(folder, "$MYCUSTDATA") && folder->enter_sub_folder("database", false);
}

// The 0.0 for no chances doubles as "no rate": the calibration pass skips percentages that are not
// strictly between 0 and 1. 1000 chances with 20 errors give 0.98.
double fielding_pct(int64_t chances, int64_t errors)
{
    return chances > 0 ? double(chances - errors) / double(chances) : 0.0;
}

}  // namespace

const char* get_total_modifiers_file_name(const LEAGUE* league)
{
    // Loading and saving both take the name from here, so factors calibrated for one kind of
    // ratings base are not applied to the other.
    return league->ratings_base_neutralized ? "total_modifiers_neutralized.txt" : "total_modifiers.txt";
}

void format_total_modifiers_record(const LEAGUE* league, char* out, int32_t size)
{
    // The cast is needed only because league_factors hands out writable pointers; nothing is
    // modified here.
    LEAGUE* l = const_cast<LEAGUE*>(league);
    int32_t used = std::snprintf(out, size, "%d,", int32_t(league->historical_year));
    auto put = [&](double value) {
        // snprintf returns the length the text would have needed, so used can pass size once the
        // buffer is full. This test then drops the remaining values instead of computing a
        // negative room. Values keep three decimals: 1.23456 is stored as 1.235.
        if (used >= 0 && used < size)
            used += std::snprintf(out + used, size - used, "%.3f,", value);
    };
    for (int32_t i = 0; i < LEAGUE_FACTORS; ++i)
        put(*league_factors(l, i));
    // Range and error alternate by position, which is the layout apply_total_modifiers_record
    // relies on.
    for (int32_t p = 1; p <= 9; ++p) {
        put(league->mod_position_range[p]);
        put(league->mod_position_error[p]);
    }
    if (used >= 0 && used < size)
        std::snprintf(out + used, size - used, "\n");
}

void apply_total_modifiers_record(LEAGUE* league, const PTRARRAY* fields)
{
    // The field's text has to live until strtod has read it, which holds because the whole
    // conversion is one expression. Text with no leading number converts to 0.0.
    auto value = [&](int32_t n) { return std::strtod(get_csv_field(fields, n).c_str(), nullptr); };
    for (int32_t i = 0; i < LEAGUE_FACTORS; ++i)
        *league_factors(league, i) = value(1 + i);
    for (int32_t p = 1; p <= 9; ++p) {
        // Position 1 reads fields 23 and 24, position 9 fields 39 and 40, directly after the 22
        // league factors.
        league->mod_position_range[p] = value(21 + 2 * p);
        league->mod_position_error[p] = value(22 + 2 * p);
    }
}

// When no folder or file is found, or no record carries the year, the league's present factors
// stay as they are.
void LEAGUE::load_total_modifiers()
{
    const char* name = get_total_modifiers_file_name(this);
    FOLDER folder;
    if (!find_modifiers_folder(name, true, &folder))
        return;
    TEXT_FILE* file = open_text_file(&folder, name, TEXT_FILE_READ);
    if (!file)
        return;
    // The buffer is static and therefore shared by all leagues, so two loads must not run at the
    // same time.
    static char line[TOTAL_MODIFIER_LINE_SIZE];
    PTRARRAY fields(15);
    // The loop does not stop at a match. Saving appends, so a year can have several records, and
    // the last one in the file, the newest, must win.
    while (read_era_line(file, line, TOTAL_MODIFIER_LINE_SIZE)) {
        if (line[0] == '/')
            continue;
        make_csv_field_list(&fields, line);
        if (std::atoi(get_csv_field(&fields, 0).c_str()) == historical_year)
            apply_total_modifiers_record(this, &fields);
    }
    free_csv_field_list(&fields);
    close_text_file(&file);
}

bool LEAGUE::save_total_modifiers()
{
    const char* name = get_total_modifiers_file_name(this);
    FOLDER folder;
    if (!find_modifiers_folder(name, false, &folder))
        return false;
    // Appending keeps the records of other years as well as older ones of this year;
    // load_total_modifiers settles duplicates by taking the last.
    TEXT_FILE* file = open_text_file(&folder, name, TEXT_FILE_APPEND);
    if (!file) {
        add_to_log_file("LEAGUE::save_total_modifiers", "could not open the modifier file", true);
        return false;
    }
    char record[TOTAL_MODIFIER_LINE_SIZE];
    format_total_modifiers_record(this, record, sizeof record);
    bool ok = file->write_text(record);
    // close() stands before && so that it runs even after a failed write. Success needs both, as
    // buffered text may fail to reach the disk only at closing.
    ok = file->close(true) && ok;
    close_text_file(&file);
    if (!ok)
        add_to_log_file("LEAGUE::save_total_modifiers", "could not write the modifier file", true);
    return ok;
}

// Factors are multiplied, not replaced, so each pass refines what the league already holds, and
// the simulated totals must come from games played with those same factors. A real and a simulated
// rate must share one definition, or the factor drifts even when the play matches.
void apply_total_modifiers_pass(LEAGUE* league, const ERA_LINE& stats, const ERA_LINE* fielding,
                                const SIMULATED_TOTALS& sim, const TOTALS_CALIBRATION_OPTIONS& options)
{
    double ab_r = stats.get_int(1), h_r = stats.get_int(2), d_r = stats.get_int(3), t_r = stats.get_int(4);
    double hr_r = stats.get_int(5), bb_r = stats.get_int(6), hp_r = stats.get_int(7), k_r = stats.get_int(8);
    // Only these eight batting counts are replaced; the stamina, fielding and running rates below
    // still come from the era row.
    if (options.use_league_totals) {
        ab_r = league->league_totals_ab;
        h_r = league->league_totals_h;
        d_r = league->league_totals_d;
        t_r = league->league_totals_t;
        hr_r = league->league_totals_hr;
        bb_r = league->league_totals_bb;
        hp_r = league->league_totals_hp;
        k_r = league->league_totals_k;
    }
    const double pa_r = ab_r + bb_r + hp_r;
    const double fpct_r = stats.get_double(18);

    // Both columns must be filled, because the new stamina mixes the two ratios and could not use
    // one alone.
    const bool stamina_known = real_rate(stats, 33) >= 0.0 && real_rate(stats, 29) >= 0.0;
    if (options.calibrate_stamina && sim.starts > 0 && stamina_known) {
        const double cg_s = double(sim.complete_games) / double(sim.starts);
        // Counted in outs per start, not innings: 600 innings and 50 extra outs over 100 starts
        // give 18.5. Column 29 is compared with it directly, and the "IP/GS" log line shows the
        // same unit.
        const double ipgs_s = double(3 * sim.starter_innings + sim.starter_extra_outs) / double(sim.starts);
        const double cg_r = stats.get_double(33);
        const double ipgs_r = stats.get_double(29);
        const int32_t weights = options.ipgs_weight + options.cgp_weight;
        // A weighted mean of the two ratios. With weights 100 and 50, an innings ratio of 1.1 and
        // a complete-game ratio of 0.8 give (110 + 40) / 150 = 1.0, so stamina stays put. Zero
        // weights or a zero simulated rate would divide by zero.
        if (cg_s > 0.0 && ipgs_s > 0.0 && weights != 0)
            league->mod_sp_stamina *=
                ((ipgs_r / ipgs_s) * options.ipgs_weight + (cg_r / cg_s) * options.cgp_weight) / weights;
        league->mod_sp_stamina = clamp(league->mod_sp_stamina, 0.5, 2.0);
        const int32_t y = league->historical_year - 1;
        char text[128];
        std::snprintf(text, sizeof text, "%d Real %d%%, Sim %d%%", y, round_to_int(cg_r * 100.0),
                      round_to_int(cg_s * 100.0));
        add_to_log_file("CG%", text);
        std::snprintf(text, sizeof text, "%d Real %.1f, Sim %.1f", y, ipgs_r, ipgs_s);
        add_to_log_file("IP/GS", text);
    }

    const double outs = double(3 * sim.innings + sim.extra_outs);
    const double bip_outs = double(3 * sim.innings - sim.pitching_k);
    const double singles = double(sim.h - sim.d - sim.t - sim.hr);
    // Batters who reached first base by a single, walk or hit by pitch: the shared denominator for
    // steal attempts and double plays, which need a runner there.
    const double on_first = singles + double(sim.bb + sim.hp);

    scale(&league->mod_of_assist, real_rate(stats, 24), rate(double(sim.outfield_assists), bip_outs));
    // The clamp runs even when scale() left the factor alone, so a value loaded from the file is
    // brought into range too.
    league->mod_of_assist = clamp(league->mod_of_assist, 0.2, 3.0);
    scale(&league->mod_wild_pitch, real_rate(stats, 37), rate(double(sim.wild_pitches), outs));
    scale(&league->mod_balk, real_rate(stats, 38), rate(double(sim.balks), outs));
    scale(&league->mod_passed_ball, real_rate(stats, 39), rate(double(sim.passed_balls), outs));
    // Double-play grounders are added to the ground balls, and line-drive double plays to the
    // other side of the ratio. 4000 + 400 against 4500 + 100 gives 4400 / 9000, about 0.49.
    const double grounders = double(sim.ground_balls + sim.gidp);
    scale(&league->mod_groundball, real_rate(stats, 32),
          rate(grounders, grounders + double(sim.fly_balls + sim.line_drive_dps)));
    scale(&league->mod_sac_fly, real_rate(stats, 40), rate(double(sim.sf), outs - double(sim.k)));
    const double bunt_rate = rate(double(sim.sh), double(sim.ab));
    // Unlike the other factors, this one goes back to 1.0 when no bunt was simulated (rate 0) or
    // there were no at bats (rate -1), so the next pass starts from neutral.
    if (bunt_rate > 0.0) {
        scale(&league->mod_sac_bunt, real_rate(stats, 11) < 0.0 ? -1.0 : rate(stats.get_int(11), ab_r), bunt_rate);
        if (league->mod_sac_bunt > 50.0)
            league->mod_sac_bunt = 50.0;
    } else {
        league->mod_sac_bunt = 1.0;
    }
    scale(&league->mod_sb_attempt, real_rate(stats, 15), rate(double(sim.sb + sim.cs), on_first));
    if (league->mod_sb_attempt > 20.0)
        league->mod_sb_attempt = 20.0;
    const bool line_drive_dp_known = real_rate(stats, 23) >= 0.0 && real_rate(stats, 24) >= 0.0;
    // The real rate is the product of two columns, so both must be filled; otherwise -1.0 makes
    // scale() leave the factor.
    const bool grounder_dp_known = real_rate(stats, 21) >= 0.0 && real_rate(stats, 22) >= 0.0;
    const double line_drive_dp_r = line_drive_dp_known ? (1.0 - stats.get_double(23)) * stats.get_double(24) : -1.0;
    const double grounder_dp_r = grounder_dp_known ? stats.get_double(21) * stats.get_double(22) : -1.0;
    scale(&league->mod_line_drive_dp, line_drive_dp_r, rate(double(sim.line_drive_dps), on_first));
    if (league->mod_line_drive_dp > 10.0)
        league->mod_line_drive_dp = 10.0;
    scale(&league->mod_grounder_dp, grounder_dp_r, rate(double(sim.gidp), on_first));
    if (league->mod_grounder_dp > 10.0)
        league->mod_grounder_dp = 10.0;
    // Success is steals per attempt. Without any attempt the denominator is 0, rate() gives -1.0
    // and the factor stays.
    scale(&league->mod_sb_success, real_rate(stats, 16), rate(double(sim.sb), double(sim.sb + sim.cs)));

    const double ab_s = double(sim.ab), h_s = double(sim.h), hr_s = double(sim.hr), k_s = double(sim.k);
    const double pa_s = double(sim.ab + sim.bb + sim.hp);
    // Hits on balls in play: home runs leave both sides and strikeouts leave the at bats. 1400
    // hits, 150 home runs, 5500 at bats and 1000 strikeouts give 1250 / 4350, about 0.287. Home
    // runs and strikeouts have factors of their own, so they must not count here as well.
    scale(&league->league_totals_mod_h, rate(h_r - hr_r, ab_r - k_r - hr_r), rate(h_s - hr_s, ab_s - k_s - hr_s));
    scale(&league->league_totals_mod_d, rate(d_r, h_r), rate(double(sim.d), h_s));
    scale(&league->league_totals_mod_t, rate(t_r, h_r), rate(double(sim.t), h_s));
    // A played season measures home runs per at bat without a strikeout, a test season per hit.
    // The ratings factor is applied only if scale() changed something, so a season without a
    // usable rate leaves the factor wholly alone.
    if (options.from_season) {
        if (scale(&league->league_totals_mod_hr, rate(hr_r, ab_r - k_r), rate(hr_s, ab_s - k_s)))
            league->league_totals_mod_hr *= options.ratings_factor;
    } else {
        scale(&league->league_totals_mod_hr, rate(hr_r, h_r), rate(hr_s, h_s));
    }
    if (sim.k > 0)
        scale(&league->league_totals_mod_k, rate(k_r, ab_r), rate(k_s, ab_s));
    // Walks and hit batters are taken per ab + bb + hp, strikeouts per at bat; the real and
    // simulated sides use the same base.
    if (sim.bb > 0)
        scale(&league->league_totals_mod_bb, rate(bb_r, pa_r), rate(double(sim.bb), pa_s));
    if (sim.hp > 0)
        scale(&league->league_totals_mod_hp, rate(hp_r, pa_r), rate(double(sim.hp), pa_s));
    // Errors scale with the error rate, one minus the fielding percentage.
    if (sim.fielding_pct > 0.0 && sim.fielding_pct < 1.0)
        league->mod_error *= (1.0 - fpct_r) / (1.0 - sim.fielding_pct);

    if (options.position_errors && fielding) {
        for (int32_t p = 1; p <= 9; ++p) {
            const double pct_s = sim.position_fielding_pct[p];
            // 0 means no chances, and 1.0 would divide by zero below. With a real 0.970 and a
            // simulated 0.960 the factor is multiplied by 0.03 / 0.04 = 0.75.
            if (!(pct_s > 0.0 && pct_s < 1.0))
                continue;
            const double pct_r = fielding->get_double(fielding_column(p));
            league->mod_position_error[p] *= (1.0 - pct_r) / (1.0 - pct_s);
            if (league->mod_position_error[p] > 10.0)
                league->mod_position_error[p] = 10.0;
        }
    }
}

// The tweaks multiply on top of the calibrated factors, so they must run once per calibration; a
// second call would compound them. Stamina goes by historical_year, the batting factors by
// season_year.
void apply_era_tweaks(LEAGUE* league)
{
    if (league->historical_year > 1993)
        league->mod_sp_stamina = 1.0;
    // With historical lineups, a season_year of 1950 gives hits x 1.02, home runs x 1.07 and walks
    // x 1.02, while 1915 only gets home runs x 0.85. Without them, walks and home runs are lowered
    // in every year.
    if (league->use_historical_lineups) {
        if (league->season_year > 1920) {
            league->league_totals_mod_h *= 1.02;
            league->league_totals_mod_hr *= 1.07;
        } else {
            league->league_totals_mod_hr *= 0.85;
        }
        if (league->season_year >= 1940)
            league->league_totals_mod_bb *= 1.02;
    } else {
        league->league_totals_mod_bb *= 0.98;
        league->league_totals_mod_hr *= league->season_year > 1920 ? 0.98 : 0.9;
    }
}

namespace {

// Null until the program registers one; simulate_test_season then reports failure instead of
// calling it.
TEST_SEASON_SIMULATOR test_season_simulator = nullptr;

// Adds to what is there, as the other add_ helpers do, so the gather functions reset the totals
// first.
void add_batting(SIMULATED_TOTALS* sim, const BATTING_STATS& line)
{
    sim->ab += line.ab;
    sim->h += line.h;
    sim->d += line.d;
    sim->t += line.t;
    sim->hr += line.hr;
    sim->bb += line.bb;
    sim->hp += line.hp;
    sim->k += line.k;
    sim->sh += line.sh;
    sim->sf += line.sf;
    sim->sb += line.sb;
    sim->cs += line.cs;
    sim->gidp += line.gdp;
}

// Innings are kept as whole innings plus leftover outs: 6 and 2 stand for 3 * 6 + 2 = 20 outs.
// pitching_ab enters no rate; it tells the test-season calibration whether any game was played.
void add_pitching(SIMULATED_TOTALS* sim, const PITCHING_STATS& line)
{
    sim->pitching_ab += line.ab;
    sim->innings += line.ip;
    sim->extra_outs += line.ipf;
    sim->pitching_k += line.k;
    sim->wild_pitches += line.wp;
    sim->balks += line.bk;
    sim->ground_balls += line.gb;
    sim->fly_balls += line.fb;
}

// The starters go into fields of their own, so adding them beside the full pitching line does not
// count their innings twice.
void add_starters(SIMULATED_TOTALS* sim, const PITCHING_STATS& line)
{
    sim->starts += line.gs;
    sim->complete_games += line.cg;
    sim->starter_innings += line.ip;
    sim->starter_extra_outs += line.ipf;
}

// Position errors are left alone under a parent league that is missing or
// fills its rosters with ghost players.
bool calibrates_position_errors(const LEAGUE* league)
{
    if (!league->parent_league_id)
        return true;
    // Without a database the parent cannot be looked up, and the result is false, the same as for
    // a missing parent.
    const LEAGUE* parent = current_database ? current_database->get_league(league->parent_league_id) : nullptr;
    return parent && !parent->allow_ghost_players;
}

// The era rows the calibrations compare with. False, with nothing read,
// when "era_stats.txt" gives no row or "era_fielding.txt" cannot be opened.
bool read_era_rows(int32_t year, bool fielding_fallback, std::string* stats, std::string* fielding,
                   bool* have_fielding)
{
    FOLDER folder;
    if (!open_era_database_folder(&folder, "LEAGUE::adjust_total_modifiers"))
        return false;
    if (!read_calibration_row(folder, "era_stats.txt", year, true, stats))
        return false;
    // The fielding file must exist, but a missing row in it is no failure: have_fielding becomes
    // false, the callers pass a null row, and only the position errors are skipped.
    if (!folder.file_exists("era_fielding.txt"))
        return false;
    *have_fielding = read_calibration_row(folder, "era_fielding.txt", year, fielding_fallback, fielding);
    return true;
}

}  // namespace

void set_test_season_simulator(TEST_SEASON_SIMULATOR simulator)
{
    test_season_simulator = simulator;
}

bool simulate_test_season(LEAGUE* league)
{
    return test_season_simulator && test_season_simulator(league);
}

void gather_test_season_totals(const LEAGUE* league, SIMULATED_TOTALS* sim)
{
    // The test season is played off the record: its games are exhibitions,
    // whose totals the teams' exhibition lines and the league's exhibition
    // fielding hold, while the season lines stay as the real season left
    // them.
    *sim = SIMULATED_TOTALS{};
    PTRARRAY teams;
    league->get_teams(&teams, true);
    int64_t chances = 0;
    int64_t errors = 0;
    for (int32_t i = 0; i < teams.count; ++i) {
        const TEAM* team = static_cast<const TEAM*>(teams.get(i));
        add_starters(sim, team->exhibition_stats.starting_pitching);
        add_pitching(sim, team->exhibition_stats.pitching);
        add_batting(sim, team->exhibition_stats.batting);
        chances += team->exhibition_stats.fielding.tc;
        errors += team->exhibition_stats.fielding.e;
        sim->passed_balls += team->exhibition_stats.fielding.pb;
    }
    // Taken from the summed chances and errors, so teams count by their chances; an average of
    // team percentages would not.
    sim->fielding_pct = fielding_pct(chances, errors);
    // Outfield assists are the assists of the three outfield positions; the
    // line-drive double plays are counted for the regular season only, so
    // their factor stays as it is (a simulated count of 0 leaves it).
    for (int32_t p = 7; p <= 9 && p < LEAGUE_FIELDING_LINES; ++p)
        if (const FIELDING_STATS* line = league->exhibition_fielding[p])
            sim->outfield_assists += line->a;
    // A position without a line keeps its 0, which the calibration pass reads as no chances.
    for (int32_t p = 1; p <= 9 && p < LEAGUE_FIELDING_LINES; ++p)
        if (const FIELDING_STATS* line = league->exhibition_fielding[p])
            sim->position_fielding_pct[p] = fielding_pct(line->tc, line->e);
}

void gather_played_season_totals(const LEAGUE* league, SIMULATED_TOTALS* sim)
{
    *sim = SIMULATED_TOTALS{};
    if (league->season_batting[0])
        add_batting(sim, *league->season_batting[0]);
    if (league->season_pitching)
        add_pitching(sim, *league->season_pitching);
    PTRARRAY teams;
    league->get_teams(&teams, true);
    // Only the teams' lines supply the starters' figures; the league's season_pitching line above
    // fills the totals for all pitchers.
    for (int32_t i = 0; i < teams.count; ++i)
        add_starters(sim, static_cast<const TEAM*>(teams.get(i))->season_stats.starting_pitching);
    sim->line_drive_dps = league->line_drive_dp_count;

    // The players' fielding lines of the season just played; during the
    // playoffs the league already names the coming season.
    const int32_t year = league->historical_year + (league->league_state == 3 ? 1 : 0) - 1;
    int64_t chances[10] = {};
    int64_t errors[10] = {};
    int64_t outfield_assists = 0;
    PTRARRAY lines;
    // Without a database the still empty lines array stands in for the players, so the loop below
    // does nothing.
    const PTRARRAY& players = current_database ? current_database->players : lines;
    for (int32_t i = 0; i < players.count; ++i) {
        const PLAYER* player = static_cast<const PLAYER*>(players.get(i));
        if (!player || player->deleted)
            continue;
        player->get_fielding_lines(&lines, year, 0);
        for (int32_t k = 0; k < lines.count; ++k) {
            const BASIC_FIELDING_STATS* line = static_cast<const BASIC_FIELDING_STATS*>(lines.get(k));
            // The position check also guards the arrays indexed below, and the league check keeps
            // out a player's work in other leagues during the same year.
            if (line->league_id != league->league_id || line->position < 1 || line->position > 9)
                continue;
            // The three outfield positions count as one.
            const int32_t p = line->position >= 7 ? 7 : line->position;
            chances[p] += line->tc;
            errors[p] += line->e;
            sim->passed_balls += line->pb;
            if (p == 7)
                outfield_assists += line->a;
        }
    }
    lines.remove_all();
    int64_t all_chances = 0;
    int64_t all_errors = 0;
    // Stopping at 7 still covers every position, because the outfield was gathered there and
    // entries 8 and 9 stay 0.
    for (int32_t p = 1; p <= 7; ++p) {
        all_chances += chances[p];
        all_errors += errors[p];
        sim->position_fielding_pct[p] = fielding_pct(chances[p], errors[p]);
    }
    // The calibration pass walks all nine positions; without this copy, 8 and 9 would read as no
    // chances and their factors would not move with position 7.
    sim->position_fielding_pct[8] = sim->position_fielding_pct[9] = sim->position_fielding_pct[7];
    sim->fielding_pct = fielding_pct(all_chances, all_errors);
    sim->outfield_assists = outfield_assists;
}

double get_ratings_home_run_factor(const LEAGUE* league)
{
    // The tests for positive recalculated averages also protect the two divisions below.
    if (league->historical_year >= 2011 || !league->recalc_ratings || league->recalc_avg_power <= 0
        || league->recalc_avg_movement <= 0 || league->league_state == 3)
        return 1.0;
    // The relative gap between the present average and the recalculated one. Equal gaps in power
    // and movement cancel out, as dp - dm is then 0.
    const double dp = double(league->avg_rating_power - league->recalc_avg_power) / league->recalc_avg_power;
    const double dm =
        double(league->avg_rating_movement - league->recalc_avg_movement) / league->recalc_avg_movement;
    const double divisor = 1.0 + dp - dm;
    // Takes half of the full correction 1 / divisor. Power at 55 against 50 with movement
    // unchanged gives a divisor of 1.1 and a factor of (1 + 0.909) / 2, about 0.955.
    return divisor != 0.0 ? (1.0 + 1.0 / divisor) / 2.0 : 1.0;
}

void LEAGUE::adjust_total_modifiers(bool use_league_totals)
{
    WORLD* world = current_database ? current_database->world : nullptr;
    if (world)
        world->auto_manage_all_rosters(1);
    std::string stats_row;
    std::string fielding_row;
    bool have_fielding = false;
    if (!read_era_rows(historical_year, true, &stats_row, &fielding_row, &have_fielding))
        return;
    const ERA_LINE stats(stats_row.c_str());
    const ERA_LINE fielding(fielding_row.c_str());
    const double real_ab = use_league_totals ? league_totals_ab : stats.get_int(1);

    // The bar covers all three passes: a 180-day schedule makes 540 steps. A negative span counts
    // as 0.
    const int32_t days = get_last_scheduled_game_date().days_since(start_date);
    open_progress_bar_dialog("Please wait...", "Calculating league stats settings...",
                             3 * (days > 0 ? days : 0), false);
    TOTALS_CALIBRATION_OPTIONS options;
    options.use_league_totals = use_league_totals;
    options.position_errors = calibrates_position_errors(this);
    options.ipgs_weight = engine_settings.sp_stamina_ipgs_weight;
    options.cgp_weight = engine_settings.sp_stamina_cgp_weight;
    // Each pass plays with the factors the previous one corrected, so the error that remains is
    // scaled again.
    for (int32_t pass = 0; pass < 3; ++pass) {
        // Leaving by break keeps the factors of completed passes and still reaches the tweaks, the
        // recalculation and the closing of the dialog.
        if (!simulate_test_season(this))
            break;
        SIMULATED_TOTALS sim;
        gather_test_season_totals(this, &sim);
        // No at bats on one side means there is nothing to compare. This return skips the end of
        // the function, so it has to close the dialog itself.
        if (sim.pitching_ab == 0 || real_ab == 0) {
            close_progress_bar_dialog();
            return;
        }
        apply_total_modifiers_pass(this, stats, have_fielding ? &fielding : nullptr, sim, options);
    }
    // Must follow the loop: inside it, the next pass would compare with the real rates again and
    // scale the tweaks back out. The league values are calculated after it, from the final
    // factors.
    apply_era_tweaks(this);
    calculate_league_values();
    if (world)
        world->auto_manage_all_rosters(1);
    close_progress_bar_dialog();
}

// A season already played cannot be replayed with new factors, so there is a single pass, without
// the era tweaks.
void LEAGUE::adjust_total_modifiers_from_season()
{
    std::string stats_row;
    std::string fielding_row;
    bool have_fielding = false;
    // No fallback for the fielding row here: if the year is not in the table, position errors stay
    // as they are. The batting row may still be the table's last line.
    if (!read_era_rows(historical_year, false, &stats_row, &fielding_row, &have_fielding))
        return;
    const ERA_LINE stats(stats_row.c_str());
    const ERA_LINE fielding(fielding_row.c_str());
    // The null test must come before the at bats are read. All checks stand ahead of the
    // gathering, so a league without a played season keeps its factors.
    if (!season_batting[0] || season_batting[0]->ab <= 0 || stats.get_int(1) <= 0)
        return;
    SIMULATED_TOTALS sim;
    gather_played_season_totals(this, &sim);
    TOTALS_CALIBRATION_OPTIONS options;
    options.from_season = true;
    options.calibrate_stamina = historical_year < 2011;
    options.position_errors = calibrates_position_errors(this);
    options.ratings_factor = get_ratings_home_run_factor(this);
    options.ipgs_weight = engine_settings.sp_stamina_ipgs_weight;
    options.cgp_weight = engine_settings.sp_stamina_cgp_weight;
    apply_total_modifiers_pass(this, stats, have_fielding ? &fielding : nullptr, sim, options);
    // Applied after the pass, so it also caps a stamina factor that the pass left untouched, as it
    // does from historical_year 2011 on.
    if (season_year >= 2014 && mod_sp_stamina > 1.0)
        mod_sp_stamina = 1.0;
}
