// The loaders of both importers: one set of row rules per job, over two row
// sources. The comma-separated tables are tested on each raw line and split
// only when the job keeps the line; the container's entries, read once from
// historical_database.hvx, are walked per table code and kept as pointers.
// Where the two roads differ, a form says so.

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <unordered_set>
#include <utility>

#include "model/database/database.h"
#include "model/database/status_notice.h"
#include "model/historical/csv_field_list.h"
#include "model/historical/db_entry.h"
#include "model/historical/era_files.h"
#include "model/historical/historical_importer.h"
#include "model/historical/historical_rows.h"
#include "model/page_ids.h"
#include "platform/data_file.h"
#include "platform/kelm_string.h"
#include "platform/log_file.h"
#include "platform/progress_dialog.h"
#include "platform/text_file.h"

namespace {

constexpr int32_t YEAR_WINDOW = 25;
constexpr int32_t ID_SIZE = 256;

// The header line of a table names its columns ("playerID", "yearID"): no
// row of a player, whichever rule would otherwise keep it.
bool is_header_word(const char* field, const char* word)
{
    return strcasecmp(field, word) == 0;
}

void add_row(PTRARRAY* rows, char* line)
{
    PTRARRAY* row = new PTRARRAY(15);
    make_csv_field_list(row, line);
    rows->add(row);
}

// A raw line of a comma-separated table, as the row rules see it.
struct CSV_LINE {
    const char* line;

    // Column n compared whole; the line gets the comma the single-field
    // reader needs to reach its last column.
    bool field_is(int32_t n, const char* text) const
    {
        char copy[CSV_LINE_SIZE + 1];
        std::snprintf(copy, sizeof copy, "%s,", line);
        char field[CSV_LINE_SIZE];
        get_delimited_field(copy, n, field, sizeof field);
        return std::strcmp(field, text) == 0;
    }
    // The year of a date column; the line is split (on a copy), so a quoted
    // comma before it does not move the column.
    int32_t date_year(int32_t n) const
    {
        char copy[CSV_LINE_SIZE];
        std::snprintf(copy, sizeof copy, "%s", line);
        PTRARRAY fields(15);
        split_csv_line(&fields, copy);
        const int32_t year = debut_year(get_csv_field(&fields, n));
        free_csv_field_list(&fields);
        return year;
    }
};

// The fields of a raw line: its commas outside double quotes, plus one.
int32_t csv_field_count(const char* line)
{
    int32_t count = 1;
    bool quoted = false;
    for (const char* p = line; *p; ++p) {
        if (*p == '"')
            quoted = !quoted;
        else if (*p == ',' && !quoted)
            ++count;
    }
    return count;
}

// Whether a table was cut inside its last row. A last line without its line
// end is whole when it holds as many fields as the table's first line; with
// fewer, or with no earlier line to tell, the rows that are left would
// import as a shorter history and report success, so the load is refused
// and the log names the file.
class LAST_LINE_CHECK {
public:
    void saw(const char* line, bool line_ended)
    {
        ++lines;
        ended = line_ended;
        if (lines == 1)
            first_fields = csv_field_count(line);
        if (!line_ended)
            last_fields = csv_field_count(line);
    }
    bool cut_short(const char* name) const
    {
        if (ended || (lines > 1 && last_fields >= first_fields))
            return false;
        const std::string message = std::string("Error: ") + name +
                                    " ends in a line without its line end and with too few fields (the file may be "
                                    "cut short)";
        add_to_log_file("HISTORICAL_IMPORTER::load_tables", message.c_str(), true);
        return true;
    }

private:
    int32_t lines = 0;
    int32_t first_fields = 0;
    int32_t last_fields = 0;
    bool ended = true;
};

// Reads every line of the file and hands the ones whose year column holds a
// number to keep(the line, id, year); the rows it keeps are split into the list.
// A line whose year is no number (a header, a cut or shifted row) is skipped;
// so is a line too long for the buffer, whole. A table read without a year
// column (-1) hands year 0. False when the file does not open.
template <typename KEEP>
bool read_table(const FOLDER* folder, const char* name, PTRARRAY* rows, int32_t id_column,
                int32_t year_column, KEEP keep)
{
    TEXT_FILE* file = open_historical_file(folder, name);
    if (!file) {
        const std::string message = std::string("Error: could not open ") + name;
        add_to_log_file("HISTORICAL_IMPORTER::load_tables", message.c_str(), true);
        return false;
    }
    char line[CSV_LINE_SIZE];
    char id[ID_SIZE];
    char year_text[64];
    bool line_ended = true;
    LAST_LINE_CHECK last_line;
    while (read_era_line(file, line, CSV_LINE_SIZE, &line_ended)) {
        last_line.saw(line, line_ended);
        int32_t year = 0;
        if (year_column >= 0
            && (!get_delimited_field(line, year_column, year_text, sizeof year_text)
                || !parse_csv_number(year_text, &year)))
            continue;
        if (id_column >= 0) {
            get_delimited_field(line, id_column, id, ID_SIZE);
            if (!id[0] || is_header_word(id, "playerID"))
                continue;
        } else {
            id[0] = '\0';
        }
        if (keep(CSV_LINE{line}, id, year))
            add_row(rows, line);
    }
    close_text_file(&file);
    return !last_line.cut_short(name);
}

// The year rules of the loaders around the import year y.
struct YEAR_RULES {
    int32_t y;
    bool complete;  // the complete history up to the year
    bool all_eras;  // every year's rows

    explicit YEAR_RULES(const HISTORICAL_IMPORT_SETTINGS& options)
        : y(options.hist_year), complete(options.hist_complete_history != 0), all_eras(options.hist_all_eras != 0)
    {
    }
    bool window(int32_t year) const { return year >= y - YEAR_WINDOW && year <= y + YEAR_WINDOW; }
    bool open_window(int32_t year) const { return (complete || year >= y - YEAR_WINDOW) && year <= y + YEAR_WINDOW; }
    bool past(int32_t year) const { return (complete || year >= y - YEAR_WINDOW) && year <= y; }
    bool in_import(int32_t year) const { return year == y || (complete && year < y); }
};

// A file read advances the loader's progress dialog.
bool stepped(bool read)
{
    if (read)
        step_progress_bar();
    return read;
}

constexpr const char* LOADING_TITLE = "Please wait...";
constexpr const char* LOADING_TEXT = "Loading Database";
constexpr int32_t LOADING_STEPS = 4;

// ---- The two row sources. A table is named by its file and by its code
// in the container; the id and the year stand in the same columns in both.

struct TABLE {
    const char* file;
    uint8_t code;
    int32_t id_column;    // -1: the rule needs no id
    int32_t year_column;  // -1: the table is read without a year
};

constexpr TABLE MASTER{"Master.csv", HVX_MASTER, 1, -1};
constexpr TABLE BATTING{"Batting.csv", HVX_BATTING, 0, 1};
constexpr TABLE BATTING2{"Batting2.csv", HVX_BATTING2, 0, 1};
constexpr TABLE PITCHING{"Pitching.csv", HVX_PITCHING, 0, 1};
constexpr TABLE PITCHING2{"Pitching2.csv", HVX_PITCHING2, 0, 1};
constexpr TABLE FIELDING{"Fielding.csv", HVX_FIELDING, 0, 1};
constexpr TABLE FIELDING2{"Fielding2.csv", HVX_FIELDING2, 0, 1};
constexpr TABLE FIELDING_OF{"FieldingOF.csv", HVX_FIELDING_OF, 0, 1};
constexpr TABLE FIELDING_OF2{"FieldingOF2.csv", HVX_FIELDING_OF2, 0, 1};
constexpr TABLE ALLSTAR{"AllstarFull.csv", HVX_ALLSTAR, 0, 1};
constexpr TABLE AWARDS{"AwardsPlayers.csv", HVX_AWARDS, 0, 2};
constexpr TABLE HALL_OF_FAME{"HallOfFame.csv", HVX_HALL_OF_FAME, 0, 1};
constexpr TABLE UNI_NUMBERS{"UniNumbers.csv", HVX_UNI_NUMBERS, 0, 1};
constexpr TABLE MANAGERS{"Managers.csv", HVX_MANAGERS, -1, 1};

constexpr int32_t MASTER_ID_COLUMN = 1;
constexpr int32_t MASTER_DEBUT_COLUMN = 25;
constexpr int32_t TEAM_COLUMN = 3;

// The comma-separated tables of the folder: each read advances the progress
// dialog; a table that does not open ends the loader.
struct CSV_TABLES {
    const FOLDER* folder;

    template <typename KEEP>
    bool read(const TABLE& table, PTRARRAY* rows, KEEP keep)
    {
        return stepped(read_table(folder, table.file, rows, table.id_column, table.year_column, keep));
    }
};

// An entry of the container, as the row rules see it.
struct HVX_ROW {
    const DB_ENTRY* entry;

    bool field_is(int32_t n, const char* text) const { return std::strcmp(row_text(entry, n), text) == 0; }
    int32_t date_year(int32_t n) const { return db_entry_field_year(entry, n); }
};

// The entries read from the container: a table is a walk over the entries
// of its code, and every table is there.
struct HVX_TABLES {
    const PTRARRAY* entries;

    template <typename KEEP>
    bool read(const TABLE& table, PTRARRAY* rows, KEEP keep)
    {
        for (int32_t i = 0; i < entries->count; ++i) {
            auto* entry = static_cast<DB_ENTRY*>(entries->data[i]);
            if (!entry || entry->table_code != table.code)
                continue;
            const char* id = table.id_column >= 0 ? row_text(entry, table.id_column) : "";
            // The rules never hold an entry without its player.
            if (table.id_column >= 0 && !id[0])
                continue;
            const int32_t year =
                table.year_column >= 0 ? clamp_year(row_number(entry, table.year_column)) : 0;
            if (keep(HVX_ROW{entry}, id, year))
                rows->add(entry);
        }
        return true;
    }
    static int32_t clamp_year(int64_t year)
    {
        return static_cast<int32_t>(year < INT32_MIN ? INT32_MIN : year > INT32_MAX ? INT32_MAX : year);
    }
};

// ---- The row rules of the loaders of a set of players; with every_era set
// (a draft class of all eras) each keeps every row.

template <typename IMPORTER>
struct PLAYER_ROW_RULES {
    const IMPORTER* importer;
    YEAR_RULES years;
    bool every_era;

    auto listed_in_window() const
    {
        return [this](const auto&, const char* id, int32_t year) {
            return every_era || (years.window(year) && importer->is_listed_player(id));
        };
    }
    auto second_fielding() const
    {
        return [this](const auto&, const char* id, int32_t year) {
            return every_era
                   || (years.open_window(year)
                       && ((years.complete && year <= years.y) || importer->is_listed_player(id)));
        };
    }
    auto open_window() const
    {
        return [this](const auto&, const char*, int32_t year) { return every_era || years.open_window(year); };
    }
};

// Where the loaders of the two roads differ. The container's tables are all
// in memory, so its league and team loads keep the second fielding tables
// by the year alone and leave the Hall of Fame's induction to the step that
// reads it, while its one-player and draft-class loads take every table by
// "window and listed".
struct LOAD_FORM {
    // Fielding2 and FieldingOF2 rows by the second-fielding rule (the whole
    // open window without it).
    bool second_fielding_listed;
    // A new league: HallOfFame rows by their induction (year <= Y, "Y",
    // "Player"), not by the honours rule.
    bool hall_of_fame_inducted;
    // A new league: with neutralized set, no player collected ends it.
    bool neutral_needs_players;
    // One player, a draft class: every table but Master by "window and
    // listed" (the all-star and award rows too).
    bool every_table_listed;
    // A team: the honours tables of the 25 seasons up to Y (the whole
    // window without it); the container keeps the HallOfFame rows too.
    bool team_honours_past;
};

constexpr LOAD_FORM CSV_FORM{true, true, false, false, true};
constexpr LOAD_FORM HVX_FORM{false, false, true, true, false};

// Every player the statistics tables listed for a new league has his Master
// row: without it he is not made, and a Master.csv that lost its last rows
// (cut at a line end) would import clubs short of them with no word said.
// A league of all eras fills its clubs from the Master rows by its plan, so
// a listed player without a row only leaves the pool smaller there.
bool every_listed_player_has_master(const HISTORICAL_IMPORTER* importer)
{
    std::unordered_set<std::string> found;
    for (int32_t i = 0; i < importer->master_rows.count; ++i)
        found.insert(
            get_csv_field(static_cast<const PTRARRAY*>(importer->master_rows.get(i)), MASTER.id_column).c_str());
    for (int32_t i = 0; i < importer->player_ids.count; ++i) {
        const char* id = static_cast<const KELM_STRING*>(importer->player_ids.get(i))->c_str();
        if (found.count(id) == 0) {
            const std::string message = std::string("Error: Master.csv has no row of the listed player ") + id;
            add_to_log_file("HISTORICAL_IMPORTER::load_tables", message.c_str(), true);
            return false;
        }
    }
    return true;
}

// The Master step of a new league. The comma-separated road keeps the
// listed players' rows (every row with all eras) and, from the same file,
// the rows of managers, then the Managers rows up to Y.
bool league_master_rows(HISTORICAL_IMPORTER* importer, CSV_TABLES& source, const YEAR_RULES& rules)
{
    TEXT_FILE* file = open_historical_file(source.folder, MASTER.file);
    if (!file) {
        add_to_log_file("HISTORICAL_IMPORTER::load_tables", "Error: could not open Master.csv", true);
        return false;
    }
    char line[CSV_LINE_SIZE];
    char copy[CSV_LINE_SIZE];
    char id[ID_SIZE];
    char manager[ID_SIZE];
    bool line_ended = true;
    LAST_LINE_CHECK last_line;
    while (read_era_line(file, line, CSV_LINE_SIZE, &line_ended)) {
        last_line.saw(line, line_ended);
        get_delimited_field(line, 1, id, ID_SIZE);
        get_delimited_field(line, 2, manager, ID_SIZE);
        if (is_header_word(id, "playerID") || is_header_word(manager, "managerID"))
            continue;
        const bool player = (rules.all_eras && id[0]) || importer->is_listed_player(id);
        const bool manages = std::strlen(manager) > 1;
        if (player && manages)
            std::memcpy(copy, line, CSV_LINE_SIZE);
        if (player)
            add_row(&importer->master_rows, line);
        if (manages)
            add_row(&importer->manager_master_rows, player ? copy : line);
    }
    close_text_file(&file);
    if (last_line.cut_short(MASTER.file) || (!rules.all_eras && !every_listed_player_has_master(importer)))
        return false;
    return source.read(MANAGERS, &importer->manager_rows,
                       [&](const auto&, const char*, int32_t year) { return year <= rules.y; });
}

// The container keeps Master entries of listed players only; the steps
// that need managers walk the entries themselves.
bool league_master_rows(DB_HISTORICAL_IMPORTER* importer, HVX_TABLES& source, const YEAR_RULES&)
{
    return source.read(MASTER, &importer->master_rows,
                       [&](const auto&, const char* id, int32_t) { return importer->is_listed_player(id); });
}

// A new league or its season update.
template <typename IMPORTER, typename SOURCE>
bool load_league_rows(IMPORTER* importer, SOURCE& source, uint8_t skip_existing, const LOAD_FORM& form)
{
    DATABASE* database = importer->database;
    const YEAR_RULES rules(database->historical_import);
    const int32_t y = rules.y;
    const bool complete = rules.complete;
    const bool all_eras = rules.all_eras;
    const bool neutral = importer->neutralized != 0;

    auto collect = [&](const char* id, int32_t year) {
        if (!all_eras && !rules.in_import(year))
            return;
        if (importer->is_listed_player(id))
            return;
        if (skip_existing && year == y && database->find_player_by_hist_id(id))
            return;
        importer->add_player_id(id);
    };
    // Statistics rows: the whole open window, their players collected.
    auto statistics = [&](bool collects) {
        return [&, collects](const auto&, const char* id, int32_t year) {
            if (!all_eras && !rules.open_window(year))
                return false;
            if (collects)
                collect(id, year);
            return true;
        };
    };
    auto fielding = [&](bool whole_window) {
        return [&, whole_window](const auto&, const char* id, int32_t year) {
            return all_eras
                   || (rules.open_window(year)
                       && ((complete && year <= y) || whole_window || importer->is_listed_player(id)));
        };
    };
    const auto second_fielding = fielding(!form.second_fielding_listed);
    auto honours = [&](const auto&, const char* id, int32_t year) {
        return all_eras || (rules.past(year) && (complete || importer->is_listed_player(id)));
    };
    auto inducted = [&](const auto& row, const char* id, int32_t year) {
        if (!form.hall_of_fame_inducted)
            return honours(row, id, year);
        return year <= y && row.field_is(6, "Y") && row.field_is(7, "Player");
    };

    if (!source.read(BATTING, &importer->batting_rows, statistics(!neutral))
        || !source.read(PITCHING, &importer->pitching_rows, statistics(!neutral)))
        return false;
    if (importer->player_ids.count == 0 && !neutral)
        return false;
    if (!source.read(FIELDING, &importer->fielding_rows, fielding(neutral))
        || !source.read(FIELDING_OF, &importer->fielding_of_rows, fielding(neutral)))
        return false;
    // The neutralized lines come before the second fielding table: their
    // players are the listed ones its rule asks for.
    if (neutral
        && (!source.read(BATTING2, &importer->batting2_rows, statistics(true))
            || !source.read(PITCHING2, &importer->pitching2_rows, statistics(true))))
        return false;
    if (!source.read(FIELDING2, &importer->fielding2_rows, second_fielding))
        return false;
    if (neutral && !source.read(FIELDING_OF2, &importer->fielding_of2_rows, second_fielding))
        return false;
    if (neutral && form.neutral_needs_players && importer->player_ids.count == 0)
        return false;
    if (!source.read(ALLSTAR, &importer->allstar_rows, honours)
        || !source.read(UNI_NUMBERS, &importer->uniform_number_rows,
                        [&](const auto&, const char*, int32_t year) { return year == y; })
        || !source.read(AWARDS, &importer->award_rows, honours)
        || !source.read(HALL_OF_FAME, &importer->hall_of_fame_rows, inducted))
        return false;
    return league_master_rows(importer, source, rules);
}

// One historical team: its players are the ones of its statistics lines of
// the year.
template <typename IMPORTER, typename SOURCE>
bool load_team_rows(IMPORTER* importer, SOURCE& source, const char* team, const LOAD_FORM& form)
{
    const YEAR_RULES rules(importer->database->historical_import);
    const int32_t y = rules.y;
    auto statistics = [&](const auto& row, const char* id, int32_t year) {
        if (!rules.window(year))
            return false;
        if (year == y && row.field_is(TEAM_COLUMN, team))
            importer->add_player_id(id);
        return true;
    };
    const PLAYER_ROW_RULES<IMPORTER> players{importer, rules, false};
    const auto second_fielding = [&](const auto& row, const char* id, int32_t year) {
        return form.second_fielding_listed ? players.second_fielding()(row, id, year) : rules.open_window(year);
    };
    auto honours = [&](const auto&, const char* id, int32_t year) {
        const bool in_years = form.team_honours_past ? year >= y - YEAR_WINDOW && year <= y : rules.window(year);
        return in_years && importer->is_listed_player(id);
    };

    if (!source.read(BATTING, &importer->batting_rows, statistics)
        || !source.read(PITCHING, &importer->pitching_rows, statistics))
        return false;
    if (importer->player_ids.count == 0)
        return false;
    if (!source.read(FIELDING, &importer->fielding_rows, players.listed_in_window())
        || !source.read(FIELDING_OF, &importer->fielding_of_rows, players.listed_in_window())
        || !source.read(FIELDING2, &importer->fielding2_rows, second_fielding))
        return false;
    if (importer->neutralized
        && (!source.read(BATTING2, &importer->batting2_rows, players.open_window())
            || !source.read(PITCHING2, &importer->pitching2_rows, players.open_window())
            || !source.read(FIELDING_OF2, &importer->fielding_of2_rows, second_fielding)))
        return false;
    if (!source.read(ALLSTAR, &importer->allstar_rows, honours)
        || !source.read(UNI_NUMBERS, &importer->uniform_number_rows,
                        [&](const auto&, const char*, int32_t year) { return year == y; })
        || !source.read(AWARDS, &importer->award_rows, honours))
        return false;
    if (!form.team_honours_past && !source.read(HALL_OF_FAME, &importer->hall_of_fame_rows, honours))
        return false;
    return source.read(MASTER, &importer->master_rows,
                       [&](const auto&, const char* id, int32_t) { return importer->is_listed_player(id); });
}

// The tables of a set of players after their Master rows: the statistics
// and fielding lines, the neutralized ones, the uniform numbers of the year
// (every year with all eras) and, for one player, his honours.
template <typename IMPORTER, typename SOURCE>
bool load_listed_player_rows(IMPORTER* importer, SOURCE& source, const LOAD_FORM& form, bool every_era,
                             bool honours_too)
{
    const YEAR_RULES rules(importer->database->historical_import);
    const PLAYER_ROW_RULES<IMPORTER> players{importer, rules, every_era};
    const auto listed = players.listed_in_window();
    const auto by_form = [&](auto rule) {
        return [&, rule](const auto& row, const char* id, int32_t year) {
            return form.every_table_listed ? listed(row, id, year) : rule(row, id, year);
        };
    };
    const auto second_fielding = by_form(players.second_fielding());
    const auto neutralized_lines = by_form(players.open_window());
    auto honours = by_form([&](const auto&, const char* id, int32_t year) {
        return rules.past(year) && (rules.complete || importer->is_listed_player(id));
    });

    if (!source.read(BATTING, &importer->batting_rows, listed)
        || !source.read(PITCHING, &importer->pitching_rows, listed))
        return false;
    if (honours_too && importer->player_ids.count == 0)
        return false;
    if (!source.read(FIELDING, &importer->fielding_rows, listed)
        || !source.read(UNI_NUMBERS, &importer->uniform_number_rows,
                        [&](const auto&, const char*, int32_t year) { return every_era || year == rules.y; })
        || !source.read(FIELDING_OF, &importer->fielding_of_rows, listed)
        || !source.read(FIELDING2, &importer->fielding2_rows, second_fielding))
        return false;
    if (importer->neutralized
        && (!source.read(BATTING2, &importer->batting2_rows, neutralized_lines)
            || !source.read(PITCHING2, &importer->pitching2_rows, neutralized_lines)
            || !source.read(FIELDING_OF2, &importer->fielding_of2_rows, second_fielding)))
        return false;
    return !honours_too
           || (source.read(ALLSTAR, &importer->allstar_rows, honours)
               && source.read(AWARDS, &importer->award_rows, honours));
}

// A draft class: the players whose debut year is Y and who are not in the
// game yet (every era's with all eras). on_missing_master reports a Master
// table that does not open.
template <typename IMPORTER, typename SOURCE, typename REPORT>
bool load_debut_rows(IMPORTER* importer, SOURCE& source, const LOAD_FORM& form, REPORT on_missing_master)
{
    DATABASE* database = importer->database;
    const YEAR_RULES rules(database->historical_import);
    auto debut = [&](const auto& row, const char* id, int32_t) {
        if (!rules.all_eras && row.date_year(MASTER_DEBUT_COLUMN) != rules.y)
            return false;
        if (database->find_player_by_hist_id(id))
            return false;
        importer->add_player_id(id);
        return true;
    };
    if (!source.read(MASTER, &importer->master_rows, debut)) {
        on_missing_master();
        return false;
    }
    if (importer->master_rows.count == 0)
        return false;
    return load_listed_player_rows(importer, source, form, rules.all_eras, false);
}

// One player chosen by his id, whatever its case; he is listed under the id
// as the tables write it, so his other rows match.
template <typename IMPORTER, typename SOURCE>
bool load_one_player_rows(IMPORTER* importer, SOURCE& source, const LOAD_FORM& form)
{
    const char* wanted = importer->database->historical_import.hist_player_id.c_str();
    if (!source.read(MASTER, &importer->master_rows,
                     [&](const auto&, const char* id, int32_t) {
                         if (!wanted[0] || strcasecmp(id, wanted) != 0)
                             return false;
                         importer->add_player_id(id);
                         return true;
                     })
        || importer->master_rows.count == 0)
        return false;
    return load_listed_player_rows(importer, source, form, false, true);
}

// Every row of the player tables, for a list of players in a file.
template <typename IMPORTER, typename SOURCE>
bool load_every_row(IMPORTER* importer, SOURCE& source)
{
    auto every = [](const auto&, const char*, int32_t) { return true; };
    if (!source.read(MASTER, &importer->master_rows, every) || importer->master_rows.count == 0)
        return false;
    for (const auto& [table, rows] : {std::pair{BATTING, &importer->batting_rows},
                                      {PITCHING, &importer->pitching_rows},
                                      {FIELDING, &importer->fielding_rows},
                                      {FIELDING_OF, &importer->fielding_of_rows},
                                      {FIELDING2, &importer->fielding2_rows}})
        if (!source.read(table, rows, every))
            return false;
    if (importer->neutralized)
        for (const auto& [table, rows] : {std::pair{BATTING2, &importer->batting2_rows},
                                          {PITCHING2, &importer->pitching2_rows},
                                          {FIELDING_OF2, &importer->fielding_of2_rows}})
            if (!source.read(table, rows, every))
                return false;
    return source.read(ALLSTAR, &importer->allstar_rows, every)
           && source.read(UNI_NUMBERS, &importer->uniform_number_rows, every)
           && source.read(AWARDS, &importer->award_rows, every);
}

void delete_rows(PTRARRAY* rows)
{
    for (int32_t i = 0; i < rows->count; ++i) {
        PTRARRAY* row = static_cast<PTRARRAY*>(rows->get(i));
        free_csv_field_list(row);
        delete row;
    }
    rows->clear();
}

}  // namespace

TEXT_FILE* open_historical_file(const FOLDER* folder, const char* name)
{
    if (!folder || !name || !name[0])
        return nullptr;
    if (historical_file_is_regular(folder, name))
        return open_text_file(folder, name, TEXT_FILE_READ);
    DIR* dir = opendir(folder->path);
    if (!dir)
        return nullptr;
    std::string found;
    while (const dirent* entry = readdir(dir)) {
        if (strcasecmp(entry->d_name, name) == 0) {
            found = entry->d_name;
            break;
        }
    }
    closedir(dir);
    if (found.empty() || !historical_file_is_regular(folder, found.c_str()))
        return nullptr;
    return open_text_file(folder, found.c_str(), TEXT_FILE_READ);
}

bool historical_file_is_regular(const FOLDER* folder, const char* name)
{
    if (!folder || !name || !name[0])
        return false;
    const char* path = folder->get_file_path(name);
    struct stat info;
    return path && stat(path, &info) == 0 && S_ISREG(info.st_mode);
}

HISTORICAL_IMPORTER::~HISTORICAL_IMPORTER()
{
    PTRARRAY* lists[] = {&hall_of_fame_rows, &allstar_rows,     &award_rows,          &batting_rows,
                         &pitching_rows,     &fielding_of_rows, &fielding_rows,       &master_rows,
                         &batting2_rows,     &pitching2_rows,   &fielding_of2_rows,   &fielding2_rows,
                         &uniform_number_rows, &manager_rows,   &manager_master_rows};
    for (PTRARRAY* rows : lists)
        delete_rows(rows);
    free_csv_field_list(&player_ids);
    close_progress_bar_dialog();
}

bool HISTORICAL_IMPORTER::is_listed_player(const char* id) const
{
    return id && listed_ids.count(id) != 0;
}

bool HISTORICAL_IMPORTER::add_player_id(const char* id)
{
    if (!id || !listed_ids.insert(id).second)
        return false;
    player_ids.add(new KELM_STRING(id));
    return true;
}

bool HISTORICAL_IMPORTER::load_league_tables(uint8_t skip_existing)
{
    observe_historical_step("HISTORICAL_IMPORTER::load_league_tables", league_id, skip_existing);
    if (!database)
        return false;
    if (!database->historical_import.hist_import_players)
        return true;
    CSV_TABLES source{&database->historical_import.hist_folder};
    open_progress_bar_dialog(LOADING_TITLE, LOADING_TEXT, 0, false);
    if (!load_league_rows(this, source, skip_existing, CSV_FORM))
        return false;
    close_progress_bar_dialog();
    return true;
}

bool HISTORICAL_IMPORTER::load_team_tables(const KELM_STRING& team_id)
{
    if (!database)
        return false;
    CSV_TABLES source{&database->historical_import.hist_folder};
    open_progress_bar_dialog(LOADING_TITLE, LOADING_TEXT, LOADING_STEPS, false);
    if (!load_team_rows(this, source, team_id.c_str(), CSV_FORM))
        return false;
    close_progress_bar_dialog();
    return true;
}

int32_t debut_year(const KELM_STRING& date)
{
    const char* text = date.c_str();
    if (const char* slash = std::strrchr(text, '/'))
        text = slash + 1;
    if (const char* dot = std::strrchr(text, '.'))
        text = dot + 1;
    int32_t year = 0;
    parse_csv_number(text, &year);
    return year;
}

bool HISTORICAL_IMPORTER::load_database()
{
    observe_historical_step("HISTORICAL_IMPORTER::load_database", league_id, 0);
    if (!database)
        return false;
    database->historical_import.hist_player_id.to_lower();
    CSV_TABLES source{&database->historical_import.hist_folder};
    open_progress_bar_dialog(LOADING_TITLE, LOADING_TEXT, LOADING_STEPS, false);
    const bool loaded = load_debut_rows(this, source, CSV_FORM, [] {
        set_status_notice(1,
                          "Could not find historical database file Master.csv! Please check your database path "
                          "in the league options!",
                          GAME_SETUP_PAGE_ID, 0);
        close_progress_bar_dialog();
    });
    if (!loaded)
        return false;
    close_progress_bar_dialog();
    return true;
}

bool HISTORICAL_IMPORTER::load_player_tables()
{
    if (!database)
        return false;
    database->historical_import.hist_player_id.to_lower();
    CSV_TABLES source{&database->historical_import.hist_folder};
    open_progress_bar_dialog(LOADING_TITLE, LOADING_TEXT, LOADING_STEPS, false);
    if (!load_one_player_rows(this, source, CSV_FORM))
        return false;
    close_progress_bar_dialog();
    return true;
}

bool HISTORICAL_IMPORTER::load_all_tables()
{
    if (!database)
        return false;
    database->historical_import.hist_player_id.to_lower();
    CSV_TABLES source{&database->historical_import.hist_folder};
    open_progress_bar_dialog(LOADING_TITLE, LOADING_TEXT, LOADING_STEPS, false);
    if (!load_every_row(this, source))
        return false;
    close_progress_bar_dialog();
    return true;
}

// ---- The container importer: the file read once into the entries, then
// filed into the same lists by the same rules.

namespace {

constexpr const char* HVX_DATABASE_FILE = "historical_database.hvx";
// The reading advances its dialog once per this many records.
constexpr int32_t HVX_PROGRESS_RECORDS = 10000;

void observe_container(const char* service, const DATABASE* database)
{
    const HISTORICAL_IMPORT_SETTINGS* options = database ? &database->historical_import : nullptr;
    observe_historical_step(service, options ? options->hist_league_id : 0, options ? options->hist_year : 0);
}

// The minimum text size is 1 while the records are read, as the rest of
// the program's text is not made during the read.
struct STRING_MINIMUM_SCOPE {
    STRING_MINIMUM_SCOPE() : saved(default_string_minimum) { default_string_minimum = 1; }
    ~STRING_MINIMUM_SCOPE() { default_string_minimum = saved; }
    STRING_MINIMUM_SCOPE(const STRING_MINIMUM_SCOPE&) = delete;
    STRING_MINIMUM_SCOPE& operator=(const STRING_MINIMUM_SCOPE&) = delete;
    int32_t saved;
};

}  // namespace

bool DB_HISTORICAL_IMPORTER::is_listed_player(const char* id) const
{
    return id && listed_ids.count(id) != 0;
}

bool DB_HISTORICAL_IMPORTER::add_player_id(const char* id)
{
    if (!id || !listed_ids.insert(id).second)
        return false;
    player_ids.add(new KELM_STRING(id));
    return true;
}

bool DB_HISTORICAL_IMPORTER::load_database()
{
    observe_container("DB_HISTORICAL_IMPORTER::load_database", database);
    if (!database)
        return false;
    if (!historical_file_is_regular(&database->historical_import.hist_folder, HVX_DATABASE_FILE))
        return false;
    DATA_FILE* file =
        open_data_file(&database->historical_import.hist_folder, HVX_DATABASE_FILE, DATA_FILE_READ, 0);
    if (!file)
        return false;
    int32_t count = 0;
    if (!read_long(file, &count)) {
        add_to_log_file("DB_HISTORICAL_IMPORTER::load_database", "Error: historical_database.hvx has no count",
                        true);
        close_data_file(&file);
        return false;
    }
    // Refused before anything is allocated: a count the file cannot hold.
    if (count > file->remaining() / DB_ENTRY_MIN_BYTES) {
        add_to_log_file("DB_HISTORICAL_IMPORTER::load_database",
                        "Error: historical_database.hvx counts more records than it holds", true);
        close_data_file(&file);
        return false;
    }
    if (count <= 0) {
        close_data_file(&file);
        return true;
    }
    bool result = true;
    {
        const STRING_MINIMUM_SCOPE minimum;
        open_progress_bar_dialog(LOADING_TITLE, LOADING_TEXT, count / HVX_PROGRESS_RECORDS, false);
        for (int32_t i = 0; i < count; ++i) {
            auto* entry = new DB_ENTRY;
            if (!entry->get_from_data_device(file)) {
                file->error = 1;
                delete entry;
                add_to_log_file("DB_HISTORICAL_IMPORTER::load_database",
                                ("Error: historical_database.hvx is damaged at record " + std::to_string(i)).c_str(),
                                true);
                result = false;
                break;
            }
            entries.add(entry);
            if (i % HVX_PROGRESS_RECORDS == 1)
                step_progress_bar();
        }
    }
    close_data_file(&file);
    close_progress_bar_dialog();
    return result;
}

bool DB_HISTORICAL_IMPORTER::sort_database(uint8_t skip_existing)
{
    observe_container("DB_HISTORICAL_IMPORTER::sort_database", database);
    if (!database)
        return false;
    if (!database->historical_import.hist_import_players)
        return true;
    HVX_TABLES source{&entries};
    open_progress_bar_dialog(LOADING_TITLE, "Sorting Database", 0, false);
    if (!load_league_rows(this, source, skip_existing, HVX_FORM))
        return false;
    close_progress_bar_dialog();
    return true;
}

bool DB_HISTORICAL_IMPORTER::load_team_tables(const KELM_STRING& team_id)
{
    if (!database)
        return false;
    HVX_TABLES source{&entries};
    return load_team_rows(this, source, team_id.c_str(), HVX_FORM);
}

bool DB_HISTORICAL_IMPORTER::load_debut_tables()
{
    observe_container("DB_HISTORICAL_IMPORTER::load_debut_tables", database);
    if (!database)
        return false;
    database->historical_import.hist_player_id.to_lower();
    if (!load_database())
        return false;
    HVX_TABLES source{&entries};
    return load_debut_rows(this, source, HVX_FORM, [] {});
}

bool DB_HISTORICAL_IMPORTER::load_player_tables()
{
    if (!database)
        return false;
    database->historical_import.hist_player_id.to_lower();
    if (!load_database())
        return false;
    HVX_TABLES source{&entries};
    return load_one_player_rows(this, source, HVX_FORM);
}

bool DB_HISTORICAL_IMPORTER::load_all_tables()
{
    if (!database || !load_database())
        return false;
    HVX_TABLES source{&entries};
    return load_every_row(this, source);
}
