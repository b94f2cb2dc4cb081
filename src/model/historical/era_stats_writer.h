#pragma once
// era_stats.txt made from the public historical tables: for each season the
// real league totals of the National and American League clubs of
// Teams.csv (the leagues a historical import builds), summed, one line a
// year in the columns the era readers take. A column the tables cannot give
// for a year (a count missing for a club, a rate with nothing to divide by,
// a column no table holds) is left empty: the readers take an empty field
// as a value that is not there.

#include <cstdint>
#include <string>

class FOLDER;

// The columns a line carries: the year and the columns 1 to 40 the readers
// look at.
constexpr int32_t ERA_STATS_COLUMNS = 41;

struct ERA_STATS_TABLE {
    std::string text;  // the file's lines, in year order
    int32_t years = 0;
    int32_t first_year = 0;
    int32_t last_year = 0;
};

// The table from the text of Teams.csv: its header, the rows of other
// leagues, lines without a year and lines longer than a row can be are
// passed over.
ERA_STATS_TABLE era_stats_from_teams(const std::string& teams_csv);

// Far beyond the public table (about half a megabyte): a larger file is
// not that table.
constexpr int64_t TEAMS_FILE_LIMIT = 64 * 1024 * 1024;

// What a run of the tool did: written, or why not, in a line the user reads.
struct ERA_STATS_OUTCOME {
    bool written = false;
    int32_t years = 0;
    std::string message;
};

// Reads Teams.csv of the historical folder (at most TEAMS_FILE_LIMIT bytes)
// and writes era_stats.txt into the target folder under a scratch name,
// renamed over the file once whole: a failure leaves the file that was there
// as it was. No year found writes nothing.
ERA_STATS_OUTCOME write_era_stats(const FOLDER& historical, const FOLDER& target);
// write_era_stats into the "database" folder of $MYCUSTDATA, created when
// missing, where the league, the importers and the accuracy view read it.
ERA_STATS_OUTCOME install_era_stats(const FOLDER& historical);
