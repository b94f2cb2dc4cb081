/*
 * Turns the text of Teams.csv into one line of league totals and rates per season, and swaps that
 * table into a folder in place of the old one. Each accepted row is split into fields and added to
 * the running sums of its year; once all the rows are in, the sums are formatted year by year. A
 * sum carries a flag beside its value, so one unreadable field empties every output column that
 * depends on it instead of giving a total that is too low. The file is touched only after the
 * whole table stands in memory and holds at least one season.
 */
#include "model/historical/era_stats_writer.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

#include "model/historical/csv_field_list.h"
#include "model/historical/era_files.h"
#include "platform/folder.h"
#include "platform/kelm_string.h"
#include "platform/ptrarray.h"
#include "platform/text_file.h"

namespace {

const char* const ERA_STATS_FILE = "era_stats.txt";
// Lies in the target folder itself, because a rename cannot replace a file across file systems.
const char* const SCRATCH_NAME = "era_stats.txt.new";

// The columns of Teams.csv read here.
enum TEAMS_FIELD : int32_t {
    TEAMS_YEAR = 0,
    TEAMS_LEAGUE = 1,
    TEAMS_GAMES = 6,
    TEAMS_RUNS = 14,
    TEAMS_AB = 15,
    TEAMS_H = 16,
    TEAMS_2B = 17,
    TEAMS_3B = 18,
    TEAMS_HR = 19,
    TEAMS_BB = 20,
    TEAMS_SO = 21,
    TEAMS_SB = 22,
    TEAMS_CS = 23,
    TEAMS_HBP = 24,
    TEAMS_SF = 25,
    TEAMS_CG = 29,
    TEAMS_OUTS = 32,
    TEAMS_ERRORS = 37,
    TEAMS_FIELDING_PCT = 39,
};

// The counts summed over a year's clubs, in this order.
enum COUNT : int32_t {
    C_GAMES, C_RUNS, C_AB, C_H, C_2B, C_3B, C_HR, C_BB, C_SO, C_SB, C_CS, C_HBP, C_SF, C_CG, C_OUTS, C_ERRORS,
    COUNTS
};
// Indexed by COUNT, so both lists must keep the same order. A COUNT added without its entry here
// would read as 0, which is TEAMS_YEAR, and the years themselves would be summed.
constexpr int32_t COUNT_FIELDS[COUNTS] = {TEAMS_GAMES, TEAMS_RUNS, TEAMS_AB, TEAMS_H,   TEAMS_2B,   TEAMS_3B,
                                          TEAMS_HR,    TEAMS_BB,   TEAMS_SO, TEAMS_SB,  TEAMS_CS,   TEAMS_HBP,
                                          TEAMS_SF,    TEAMS_CG,   TEAMS_OUTS, TEAMS_ERRORS};

// Lines longer than a Teams.csv row can be are damage, skipped whole.
constexpr size_t TEAMS_LINE_LIMIT = CSV_LINE_SIZE - 1;

// A sum that stays known only while every club's field was a number.
struct SUM {
    // Once known is false the value is only a partial total, so whoever reads it must check known
    // first. No later add sets known back to true.
    double value = 0.0;
    bool known = true;
    void add(bool given, double amount)
    {
        known = known && given;
        value += amount;
    }
};

// A fresh entry starts with zero sums that count as known; it is made only when a club is about to
// be added, so a year without clubs never shows up as a row of zeros.
struct YEAR_TOTALS {
    SUM counts[COUNTS];
    // The clubs' chances, from their errors and fielding percentage.
    SUM chances;
};

// A whole field read as a number; an empty field, "NA" or trailing text is
// no number.
bool field_number(const KELM_STRING& field, double* value)
{
    const char* text = field.c_str();
    if (!text || !*text)
        return false;
    // strtod sets errno on a range error but does not clear it on success, so an older error would
    // otherwise reject a good number.
    errno = 0;
    char* end = nullptr;
    const double read = std::strtod(text, &end);
    // The finite test is needed because strtod accepts "inf" and "nan" as numbers. On any failure
    // *value is left as the caller set it.
    if (end == text || *end != 0 || errno == ERANGE || !std::isfinite(read) || read < 0.0)
        return false;
    *value = read;
    return true;
}

void add_club(YEAR_TOTALS* totals, const PTRARRAY& fields)
{
    for (int32_t c = 0; c < COUNTS; ++c) {
        // Stays 0 when the field is no number, so the sum loses its known flag but its value is
        // not disturbed.
        double value = 0.0;
        const bool given = field_number(get_csv_field(&fields, COUNT_FIELDS[c]), &value);
        totals->counts[c].add(given, value);
    }
    double errors = 0.0, percentage = 0.0;
    // A percentage of 1 would divide by zero, and no number of chances follows from it. One such
    // club makes the chances unknown for the whole year.
    const bool given = field_number(get_csv_field(&fields, TEAMS_ERRORS), &errors) &&
                       field_number(get_csv_field(&fields, TEAMS_FIELDING_PCT), &percentage) && percentage < 1.0;
    // Errors are the share of chances not fielded: 98 errors at .980 give 98 / 0.02 = 4900
    // chances.
    totals->chances.add(given, given ? errors / (1.0 - percentage) : 0.0);
}

std::string count_text(const SUM& sum)
{
    // An unknown count becomes an empty field, while a known count of nothing is written as "0".
    if (!sum.known)
        return "";
    char text[32];
    std::snprintf(text, sizeof text, "%.0f", sum.value);
    return text;
}

// A rate, empty when a part is not known or the denominator is 0.
std::string rate_text(bool known, double numerator, double denominator)
{
    // Callers pass plain values, so they must combine the known flags of all the sums they used
    // into this one.
    if (!known || !(denominator > 0.0))
        return "";
    char text[32];
    std::snprintf(text, sizeof text, "%.6f", numerator / denominator);
    return text;
}

std::string year_line(int32_t year, const YEAR_TOTALS& t)
{
    const SUM* c = t.counts;
    std::string columns[ERA_STATS_COLUMNS];
    columns[0] = std::to_string(year);
    // The output order of columns 1 to 10, which is not the order of COUNT: hit batsmen come
    // before strikeouts. The loop bound must match the length of this list.
    const COUNT counted[] = {C_AB, C_H, C_2B, C_3B, C_HR, C_BB, C_HBP, C_SO, C_SB, C_CS};
    for (int32_t i = 0; i < 10; ++i)
        columns[1 + i] = count_text(c[counted[i]]);
    // Computed even from unknown sums; on_first_known keeps such a result out of the line.
    const double singles = c[C_H].value - c[C_2B].value - c[C_3B].value - c[C_HR].value;
    const bool on_first_known = c[C_H].known && c[C_2B].known && c[C_3B].known && c[C_HR].known &&
                                c[C_BB].known && c[C_HBP].known;
    const bool steals_known = c[C_SB].known && c[C_CS].known;
    // Steal attempts per time on first base, and their success rate.
    columns[15] = rate_text(steals_known && on_first_known, c[C_SB].value + c[C_CS].value,
                            singles + c[C_BB].value + c[C_HBP].value);
    columns[16] = rate_text(steals_known, c[C_SB].value, c[C_SB].value + c[C_CS].value);
    // Runs per club and game.
    columns[17] = rate_text(c[C_RUNS].known && c[C_GAMES].known, c[C_RUNS].value, c[C_GAMES].value);
    // Weighs each club by its chances: two clubs of 4900 chances and 98 errors give (9800 - 196) /
    // 9800 = 0.980000.
    if (t.chances.known && c[C_ERRORS].known && t.chances.value > 0.0)
        columns[18] = rate_text(true, t.chances.value - c[C_ERRORS].value, t.chances.value);
    // Every club's game has one start of his.
    columns[33] = rate_text(c[C_CG].known && c[C_GAMES].known, c[C_CG].value, c[C_GAMES].value);
    columns[40] = rate_text(c[C_SF].known && c[C_OUTS].known, c[C_SF].value, c[C_OUTS].value);
    std::string line;
    for (int32_t i = 0; i < ERA_STATS_COLUMNS; ++i) {
        // Empty columns still get their comma, so a column keeps its position whatever is missing
        // before it.
        if (i)
            line += ',';
        line += columns[i];
    }
    return line + "\n";
}

bool is_league_of_import(const KELM_STRING& league)
{
    return std::strcmp(league.c_str(), "NL") == 0 || std::strcmp(league.c_str(), "AL") == 0;
}

}  // namespace

ERA_STATS_TABLE era_stats_from_teams(const std::string& teams_csv)
{
    std::map<int32_t, YEAR_TOTALS> years;
    std::istringstream in(teams_csv);
    PTRARRAY fields;
    std::string line;
    while (std::getline(in, line)) {
        // getline removes only the line feed; the carriage return of a CRLF file would stay in the
        // last field.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line.size() > TEAMS_LINE_LIMIT)
            continue;
        split_csv_line(&fields, line.data());
        int32_t year = 0;
        // The header falls out here as well, since "lgID" is neither of the two leagues.
        if (!parse_csv_number(get_csv_field(&fields, TEAMS_YEAR).c_str(), &year) || year <= 0 ||
            !is_league_of_import(get_csv_field(&fields, TEAMS_LEAGUE)))
            continue;
        add_club(&years[year], fields);
    }
    free_csv_field_list(&fields);
    ERA_STATS_TABLE table;
    // The map runs in ascending year order whatever the order of the rows, so the first pass gives
    // first_year and the last one last_year.
    for (const auto& [year, totals] : years) {
        table.text += year_line(year, totals);
        if (table.years++ == 0)
            table.first_year = year;
        table.last_year = year;
    }
    return table;
}

ERA_STATS_OUTCOME write_era_stats(const FOLDER& historical, const FOLDER& target)
{
    ERA_STATS_OUTCOME outcome;
    std::ifstream teams(historical.get_file_path("Teams.csv"), std::ios::binary);
    if (!teams) {
        outcome.message = std::string("Teams.csv could not be read in ") + historical.path + ".";
        return outcome;
    }
    std::error_code size_error;
    const auto size = std::filesystem::file_size(historical.get_file_path("Teams.csv"), size_error);
    // Checked before the file is read into memory. The error comes first, because the size means
    // nothing when it could not be obtained.
    if (size_error || size > uint64_t(TEAMS_FILE_LIMIT)) {
        outcome.message = std::string("Teams.csv in ") + historical.path + " is not the table of club seasons: " +
                          (size_error ? "its size cannot be read." : "it is far too large.");
        return outcome;
    }
    const std::string text((std::istreambuf_iterator<char>(teams)), std::istreambuf_iterator<char>());
    if (teams.bad()) {
        outcome.message = std::string("Teams.csv could not be read whole in ") + historical.path + ".";
        return outcome;
    }
    const ERA_STATS_TABLE table = era_stats_from_teams(text);
    // Returns before the scratch file is opened, so an input without seasons cannot replace a
    // table with an empty one.
    if (table.years == 0) {
        outcome.message = "Teams.csv holds no season of the National or American League: nothing was written.";
        return outcome;
    }
    TEXT_FILE file;
    bool written = file.open(&target, SCRATCH_NAME, TEXT_FILE_WRITE, false) && file.write_text(table.text.c_str());
    // close stands left of && so that it runs even when opening or writing failed, and its own
    // failure counts as a failed write.
    written = file.close(true) && written;
    if (!written) {
        target.delete_file(SCRATCH_NAME);
        outcome.message = std::string("era_stats.txt could not be written in ") + target.path + ".";
        return outcome;
    }
    // Over the file in one step: a reader sees the old table or the new.
    std::string scratch = target.get_file_path(SCRATCH_NAME);
    if (std::rename(scratch.c_str(), target.get_file_path(ERA_STATS_FILE)) != 0 || !target.sync()) {
        target.delete_file(SCRATCH_NAME);
        outcome.message = std::string("era_stats.txt could not be put in place in ") + target.path + ".";
        return outcome;
    }
    outcome.written = true;
    outcome.years = table.years;
    outcome.message = std::string("era_stats.txt written in ") + target.path + ": " + std::to_string(table.years) +
                      " seasons, " + std::to_string(table.first_year) + " to " + std::to_string(table.last_year) +
                      ".";
    return outcome;
}

ERA_STATS_OUTCOME install_era_stats(const FOLDER& historical)
{
    FOLDER database;
    if (!open_era_database_folder(&database, "install_era_stats")) {
        ERA_STATS_OUTCOME outcome;
        outcome.message = "The database folder of the custom data could not be opened or created.";
        return outcome;
    }
    return write_era_stats(historical, database);
}
