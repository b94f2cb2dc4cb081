// The batting environment of the import season: its line of era_stats.txt
// as a league-average batting line per 550 at-bats, and on request the
// season's totals of the league being built.

#include <cstring>

#include "model/database/database.h"
#include "model/historical/era_files.h"
#include "model/historical/historical_importer.h"
#include "model/historical/league_totals.h"
#include "model/league/league.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "platform/text_file.h"

namespace {

// Stands in for the season's line when the file has none for the year, or
// one without at-bats to scale by.
constexpr const char* DEFAULT_ERA_LINE = "2005,166335,43991,8863,888,5160,15207,1802,30644,";
constexpr int32_t ERROR_MODIFIER_LAST_YEAR = 1949;
constexpr double REFERENCE_FIELDING = 0.975;

enum ERA_FIELD { YEAR, AB, H, D, T, HR, BB, HP, K, FIELDING_PERCENTAGE = 18 };

// The season's counts: their field, their counter of a batting line and
// their total of the league.
struct ERA_COUNT {
    ERA_FIELD field;
    int32_t BATTING_STATS::*line;
    int32_t LEAGUE::*total;
};
constexpr ERA_COUNT ERA_COUNTS[] = {
    {AB, &BATTING_STATS::ab, &LEAGUE::league_totals_ab}, {H, &BATTING_STATS::h, &LEAGUE::league_totals_h},
    {D, &BATTING_STATS::d, &LEAGUE::league_totals_d},    {T, &BATTING_STATS::t, &LEAGUE::league_totals_t},
    {HR, &BATTING_STATS::hr, &LEAGUE::league_totals_hr}, {BB, &BATTING_STATS::bb, &LEAGUE::league_totals_bb},
    {HP, &BATTING_STATS::hp, &LEAGUE::league_totals_hp}, {K, &BATTING_STATS::k, &LEAGUE::league_totals_k},
};

// The line without its double quotes, which may surround a field.
void drop_quotes(char* line)
{
    char* out = line;
    for (const char* p = line; *p; ++p)
        if (*p != '"')
            *out++ = *p;
    *out = '\0';
}

// The season's line of the file, or the default line; false when the folder
// or the file cannot be opened (the folder's failure logged under the
// operation's name).
bool read_season_line(int32_t year, const char* operation, char* line)
{
    FOLDER folder;
    if (!open_era_database_folder(&folder, operation))
        return false;
    TEXT_FILE* file = open_text_file(&folder, "era_stats.txt", TEXT_FILE_READ);
    if (!file)
        return false;
    bool found = false;
    while (!found && read_era_line(file, line, ERA_LINE_SIZE)) {
        drop_quotes(line);
        found = ERA_LINE(line).get_int(YEAR) == year;
    }
    close_text_file(&file);
    // A season without at-bats gives no scale: the default line serves.
    if (!found || ERA_LINE(line).get_int(AB) <= 0)
        std::strcpy(line, DEFAULT_ERA_LINE);
    return true;
}

void store_league_totals(LEAGUE* league, const ERA_LINE& fields, const BATTING_STATS& scaled, int32_t year)
{
    for (const ERA_COUNT& count : ERA_COUNTS)
        league->*count.total = fields.get_int(count.field);
    const int64_t pa = int64_t(fields.get_int(AB)) + fields.get_int(BB) + fields.get_int(HP);
    league->league_totals_pa = static_cast<int32_t>(pa > INT32_MAX ? INT32_MAX : pa < INT32_MIN ? INT32_MIN : pa);
    // From the line per 550 at-bats, not the raw totals.
    const int32_t in_play = scaled.ab - scaled.hr - scaled.k;
    league->league_totals_babip = in_play != 0 ? double(scaled.h - scaled.hr) / in_play : 0.0;
    if (year <= ERROR_MODIFIER_LAST_YEAR) {
        // A fielding percentage of 1 or more would leave no errors at all,
        // or a negative modifier: only a real fraction scales it.
        const double fielding = fields.get_double(FIELDING_PERCENTAGE);
        if (fielding > 0.0 && fielding < 1.0)
            league->mod_error *= (1.0 - fielding) / (1.0 - REFERENCE_FIELDING);
    }
}

// The one logic of both importers.
void import_season_averages(DATABASE* database, BATTING_STATS* average, bool set_league_totals,
                            const char* operation)
{
    if (!database)
        return;
    const HISTORICAL_IMPORT_SETTINGS& options = database->historical_import;
    char line[ERA_LINE_SIZE];
    if (!read_season_line(options.hist_year, operation, line))
        return;
    const ERA_LINE fields(line);
    average->clear();
    for (const ERA_COUNT& count : ERA_COUNTS)
        average->*count.line = fields.get_int(count.field);
    scale_baseline_to_550_at_bats(average);
    if (!set_league_totals || !database->world)
        return;
    if (LEAGUE* league = database->world->get_league(options.hist_league_id))
        store_league_totals(league, fields, *average, options.hist_year);
}

}  // namespace

void HISTORICAL_IMPORTER::import_league_averages(bool set_league_totals)
{
    import_season_averages(database, &league_batting_line, set_league_totals,
                           "HISTORICAL_IMPORTER::import_league_averages");
}

void DB_HISTORICAL_IMPORTER::import_league_averages(bool set_league_totals)
{
    import_season_averages(database, &league_batting_line, set_league_totals,
                           "DB_HISTORICAL_IMPORTER::import_league_averages");
}
