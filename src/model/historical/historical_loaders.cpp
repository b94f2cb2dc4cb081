// Reading the comma-separated tables of the historical database into the
// importer's row lists: every row is tested on its raw line and split only
// when the job keeps it.

#include <dirent.h>
#include <strings.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "model/database/database.h"
#include "model/database/status_notice.h"
#include "model/historical/csv_field_list.h"
#include "model/historical/era_files.h"
#include "model/historical/historical_importer.h"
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

// Reads every line of the file and hands the ones whose year column holds a
// number to keep(line, id, year); the rows it keeps are split into the list.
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
    while (read_era_line(file, line, CSV_LINE_SIZE)) {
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
        if (keep(line, id, year))
            add_row(rows, line);
    }
    close_text_file(&file);
    return true;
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

// read_table, then the progress dialog advances when the file was read.
template <typename KEEP>
bool read_step(const FOLDER* folder, const char* name, PTRARRAY* rows, int32_t id_column, int32_t year_column,
               KEEP keep)
{
    return stepped(read_table(folder, name, rows, id_column, year_column, keep));
}

// The row rules of the loaders of a set of players; with every_era set (a
// draft class of all eras) each keeps every row.
struct PLAYER_ROW_RULES {
    const HISTORICAL_IMPORTER* importer;
    YEAR_RULES years;
    bool every_era;

    auto listed_in_window() const
    {
        return [this](const char*, const char* id, int32_t year) {
            return every_era || (years.window(year) && importer->is_listed_player(id));
        };
    }
    auto second_fielding() const
    {
        return [this](const char*, const char* id, int32_t year) {
            return every_era
                   || (years.open_window(year)
                       && ((years.complete && year <= years.y) || importer->is_listed_player(id)));
        };
    }
    auto open_window() const
    {
        return [this](const char*, const char*, int32_t year) { return every_era || years.open_window(year); };
    }
};

// The neutralized batting, pitching and outfield tables of a set of players.
bool read_neutralized_tables(const FOLDER* folder, HISTORICAL_IMPORTER* importer, const PLAYER_ROW_RULES& rules)
{
    return read_step(folder, "Batting2.csv", &importer->batting2_rows, 0, 1, rules.open_window())
           && read_step(folder, "Pitching2.csv", &importer->pitching2_rows, 0, 1, rules.open_window())
           && read_step(folder, "FieldingOF2.csv", &importer->fielding_of2_rows, 0, 1, rules.second_fielding());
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
    if (TEXT_FILE* file = open_text_file(folder, name, TEXT_FILE_READ))
        return file;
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
    return found.empty() ? nullptr : open_text_file(folder, found.c_str(), TEXT_FILE_READ);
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
    const HISTORICAL_IMPORT_SETTINGS& options = database->historical_import;
    if (!options.hist_import_players)
        return true;
    const FOLDER* folder = &options.hist_folder;
    const YEAR_RULES rules(options);
    const int32_t y = rules.y;
    const bool complete = rules.complete;
    const bool all_eras = rules.all_eras;
    const bool neutral = neutralized != 0;

    auto collect = [&](const char* id, int32_t year) {
        if (!all_eras && !rules.in_import(year))
            return;
        if (is_listed_player(id))
            return;
        if (skip_existing && year == y && database->find_player_by_hist_id(id))
            return;
        add_player_id(id);
    };
    // Statistics rows: the whole open window, their players collected.
    auto statistics = [&](bool collects) {
        return [&, collects](const char*, const char* id, int32_t year) {
            if (!all_eras && !rules.open_window(year))
                return false;
            if (collects)
                collect(id, year);
            return true;
        };
    };
    auto fielding = [&](bool whole_window) {
        return [&, whole_window](const char*, const char* id, int32_t year) {
            return all_eras
                   || (rules.open_window(year)
                       && ((complete && year <= y) || whole_window || is_listed_player(id)));
        };
    };
    auto honours = [&](const char*, const char* id, int32_t year) {
        return all_eras || (rules.past(year) && (complete || is_listed_player(id)));
    };

    open_progress_bar_dialog(LOADING_TITLE, LOADING_TEXT, 0, false);
    if (!read_step(folder, "Batting.csv", &batting_rows, 0, 1, statistics(!neutral)))
        return false;
    if (!read_step(folder, "Pitching.csv", &pitching_rows, 0, 1, statistics(!neutral)))
        return false;
    if (player_ids.count == 0 && !neutral)
        return false;
    if (!read_step(folder, "Fielding.csv", &fielding_rows, 0, 1, fielding(neutral)))
        return false;
    if (!read_step(folder, "FieldingOF.csv", &fielding_of_rows, 0, 1, fielding(neutral)))
        return false;
    if (!neutral) {
        if (!read_step(folder, "Fielding2.csv", &fielding2_rows, 0, 1, fielding(false)))
            return false;
    } else {
        if (!read_step(folder, "Batting2.csv", &batting2_rows, 0, 1, statistics(true)))
            return false;
        if (!read_step(folder, "Pitching2.csv", &pitching2_rows, 0, 1, statistics(true)))
            return false;
        if (!read_step(folder, "Fielding2.csv", &fielding2_rows, 0, 1, fielding(false)))
            return false;
        if (!read_step(folder, "FieldingOF2.csv", &fielding_of2_rows, 0, 1, fielding(false)))
            return false;
    }
    if (!read_step(folder, "AllstarFull.csv", &allstar_rows, 0, 1, honours))
        return false;
    if (!read_step(folder, "UniNumbers.csv", &uniform_number_rows, 0, 1,
                   [&](const char*, const char*, int32_t year) { return year == y; }))
        return false;
    if (!read_step(folder, "AwardsPlayers.csv", &award_rows, 0, 2, honours))
        return false;
    // The inducted flag and category are the last columns: the line gets the
    // comma the single-field reader needs, and loses it again before it is
    // split.
    if (!read_step(folder, "HallOfFame.csv", &hall_of_fame_rows, -1, 1,
                   [&](const char* line, const char*, int32_t year) {
                       if (year > y)
                           return false;
                       char text[CSV_LINE_SIZE + 1];
                       std::snprintf(text, sizeof text, "%s,", line);
                       char inducted[8];
                       char category[16];
                       get_delimited_field(text, 6, inducted, sizeof inducted);
                       get_delimited_field(text, 7, category, sizeof category);
                       return std::strcmp(inducted, "Y") == 0 && std::strcmp(category, "Player") == 0;
                   }))
        return false;
    if (!load_master_rows(all_eras))
        return false;
    if (!read_step(folder, "Managers.csv", &manager_rows, -1, 1,
                   [&](const char*, const char*, int32_t year) { return year <= y; }))
        return false;
    close_progress_bar_dialog();
    return true;
}

bool HISTORICAL_IMPORTER::load_team_tables(const KELM_STRING& team_id)
{
    if (!database)
        return false;
    const HISTORICAL_IMPORT_SETTINGS& options = database->historical_import;
    const FOLDER* folder = &options.hist_folder;
    const YEAR_RULES rules(options);
    const int32_t y = rules.y;
    const char* team = team_id.c_str();

    // The team's players are the ones of its statistics lines of the year.
    auto statistics = [&](const char* line, const char* id, int32_t year) {
        if (!rules.window(year))
            return false;
        char club[ID_SIZE];
        if (year == y && get_delimited_field(line, 3, club, ID_SIZE) && std::strcmp(club, team) == 0)
            add_player_id(id);
        return true;
    };
    const PLAYER_ROW_RULES players{this, rules, false};
    auto listed_recently = [&](const char*, const char* id, int32_t year) {
        return year >= y - YEAR_WINDOW && year <= y && is_listed_player(id);
    };

    open_progress_bar_dialog(LOADING_TITLE, LOADING_TEXT, LOADING_STEPS, false);
    if (!read_step(folder, "Batting.csv", &batting_rows, 0, 1, statistics)
        || !read_step(folder, "Pitching.csv", &pitching_rows, 0, 1, statistics))
        return false;
    if (player_ids.count == 0)
        return false;
    if (!read_step(folder, "Fielding.csv", &fielding_rows, 0, 1, players.listed_in_window())
        || !read_step(folder, "FieldingOF.csv", &fielding_of_rows, 0, 1, players.listed_in_window())
        || !read_step(folder, "Fielding2.csv", &fielding2_rows, 0, 1, players.second_fielding()))
        return false;
    if (neutralized && !read_neutralized_tables(folder, this, players))
        return false;
    if (!read_step(folder, "AllstarFull.csv", &allstar_rows, 0, 1, listed_recently)
        || !read_step(folder, "UniNumbers.csv", &uniform_number_rows, 0, 1,
                      [&](const char*, const char*, int32_t year) { return year == y; })
        || !read_step(folder, "AwardsPlayers.csv", &award_rows, 0, 2, listed_recently))
        return false;
    if (!read_step(folder, "Master.csv", &master_rows, 1, -1,
                   [&](const char*, const char* id, int32_t) { return is_listed_player(id); }))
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

namespace {

constexpr int32_t MASTER_ID_COLUMN = 1;
constexpr int32_t MASTER_DEBUT_COLUMN = 25;
constexpr int32_t MISSING_MASTER_PAGE = 21;

}  // namespace

bool HISTORICAL_IMPORTER::load_database()
{
    observe_historical_step("HISTORICAL_IMPORTER::load_database", league_id, 0);
    if (!database)
        return false;
    HISTORICAL_IMPORT_SETTINGS& options = database->historical_import;
    options.hist_player_id.to_lower();
    const FOLDER* folder = &options.hist_folder;
    const YEAR_RULES rules(options);
    const int32_t y = rules.y;

    open_progress_bar_dialog(LOADING_TITLE, LOADING_TEXT, LOADING_STEPS, false);
    TEXT_FILE* file = open_historical_file(folder, "Master.csv");
    if (!file) {
        set_status_notice(1,
                          "Could not find historical database file Master.csv! Please check your database path "
                          "in the league options!",
                          MISSING_MASTER_PAGE, 0);
        close_progress_bar_dialog();
        return false;
    }
    // Every line is split to read its debut date; the line is copied first,
    // since splitting changes it, and only a kept line is split into a row.
    char line[CSV_LINE_SIZE];
    char copy[CSV_LINE_SIZE];
    PTRARRAY fields(15);
    while (read_era_line(file, line, CSV_LINE_SIZE)) {
        std::memcpy(copy, line, CSV_LINE_SIZE);
        split_csv_line(&fields, copy);
        const char* id = get_csv_field(&fields, MASTER_ID_COLUMN).c_str();
        if (!id[0] || is_header_word(id, "playerID"))
            continue;
        if (!rules.all_eras && debut_year(get_csv_field(&fields, MASTER_DEBUT_COLUMN)) != y)
            continue;
        if (database->find_player_by_hist_id(id))
            continue;
        add_player_id(id);
        add_row(&master_rows, line);
    }
    free_csv_field_list(&fields);
    close_text_file(&file);
    if (master_rows.count == 0)
        return false;

    const PLAYER_ROW_RULES players{this, rules, rules.all_eras};
    if (!read_step(folder, "Batting.csv", &batting_rows, 0, 1, players.listed_in_window())
        || !read_step(folder, "Pitching.csv", &pitching_rows, 0, 1, players.listed_in_window())
        || !read_step(folder, "Fielding.csv", &fielding_rows, 0, 1, players.listed_in_window())
        || !read_step(folder, "UniNumbers.csv", &uniform_number_rows, 0, 1,
                      [&](const char*, const char*, int32_t year) { return rules.all_eras || year == y; })
        || !read_step(folder, "FieldingOF.csv", &fielding_of_rows, 0, 1, players.listed_in_window())
        || !read_step(folder, "Fielding2.csv", &fielding2_rows, 0, 1, players.second_fielding()))
        return false;
    if (neutralized && !read_neutralized_tables(folder, this, players))
        return false;
    close_progress_bar_dialog();
    return true;
}

bool HISTORICAL_IMPORTER::load_player_tables()
{
    if (!database)
        return false;
    HISTORICAL_IMPORT_SETTINGS& options = database->historical_import;
    options.hist_player_id.to_lower();
    const FOLDER* folder = &options.hist_folder;
    const YEAR_RULES rules(options);
    const int32_t y = rules.y;
    const char* wanted = options.hist_player_id.c_str();

    open_progress_bar_dialog(LOADING_TITLE, LOADING_TEXT, LOADING_STEPS, false);
    // The id typed in the dialog matches whatever its case; the player is
    // listed under the id as the files write it, so his other rows match.
    if (!read_step(folder, "Master.csv", &master_rows, MASTER_ID_COLUMN, -1,
                   [&](const char*, const char* id, int32_t) {
                       if (!wanted[0] || strcasecmp(id, wanted) != 0)
                           return false;
                       add_player_id(id);
                       return true;
                   })
        || master_rows.count == 0)
        return false;
    const PLAYER_ROW_RULES players{this, rules, false};
    auto honours = [&](const char*, const char* id, int32_t year) {
        return rules.past(year) && (rules.complete || is_listed_player(id));
    };
    if (!read_step(folder, "Batting.csv", &batting_rows, 0, 1, players.listed_in_window())
        || !read_step(folder, "Pitching.csv", &pitching_rows, 0, 1, players.listed_in_window()))
        return false;
    if (player_ids.count == 0)
        return false;
    if (!read_step(folder, "Fielding.csv", &fielding_rows, 0, 1, players.listed_in_window())
        || !read_step(folder, "FieldingOF.csv", &fielding_of_rows, 0, 1, players.listed_in_window())
        || !read_step(folder, "Fielding2.csv", &fielding2_rows, 0, 1, players.second_fielding()))
        return false;
    if (neutralized && !read_neutralized_tables(folder, this, players))
        return false;
    if (!read_step(folder, "AllstarFull.csv", &allstar_rows, 0, 1, honours)
        || !read_step(folder, "AwardsPlayers.csv", &award_rows, 0, 2, honours)
        || !read_step(folder, "UniNumbers.csv", &uniform_number_rows, 0, 1,
                      [&](const char*, const char*, int32_t year) { return year == y; }))
        return false;
    close_progress_bar_dialog();
    return true;
}

bool HISTORICAL_IMPORTER::load_all_tables()
{
    if (!database)
        return false;
    HISTORICAL_IMPORT_SETTINGS& options = database->historical_import;
    options.hist_player_id.to_lower();
    const FOLDER* folder = &options.hist_folder;
    auto every = [](const char*, const char*, int32_t) { return true; };

    open_progress_bar_dialog(LOADING_TITLE, LOADING_TEXT, LOADING_STEPS, false);
    if (!read_step(folder, "Master.csv", &master_rows, MASTER_ID_COLUMN, -1, every) || master_rows.count == 0)
        return false;
    if (!read_step(folder, "Batting.csv", &batting_rows, 0, 1, every)
        || !read_step(folder, "Pitching.csv", &pitching_rows, 0, 1, every)
        || !read_step(folder, "Fielding.csv", &fielding_rows, 0, 1, every)
        || !read_step(folder, "FieldingOF.csv", &fielding_of_rows, 0, 1, every)
        || !read_step(folder, "Fielding2.csv", &fielding2_rows, 0, 1, every))
        return false;
    if (neutralized && !read_neutralized_tables(folder, this, PLAYER_ROW_RULES{this, YEAR_RULES(options), true}))
        return false;
    if (!read_step(folder, "AllstarFull.csv", &allstar_rows, 0, 1, every)
        || !read_step(folder, "UniNumbers.csv", &uniform_number_rows, 0, 1, every)
        || !read_step(folder, "AwardsPlayers.csv", &award_rows, 0, 2, every))
        return false;
    close_progress_bar_dialog();
    return true;
}

bool HISTORICAL_IMPORTER::load_master_rows(bool all_eras)
{
    TEXT_FILE* file = open_historical_file(&database->historical_import.hist_folder, "Master.csv");
    if (!file) {
        add_to_log_file("HISTORICAL_IMPORTER::load_tables", "Error: could not open Master.csv", true);
        return false;
    }
    char line[CSV_LINE_SIZE];
    char copy[CSV_LINE_SIZE];
    char id[ID_SIZE];
    char manager[ID_SIZE];
    while (read_era_line(file, line, CSV_LINE_SIZE)) {
        get_delimited_field(line, 1, id, ID_SIZE);
        get_delimited_field(line, 2, manager, ID_SIZE);
        if (is_header_word(id, "playerID") || is_header_word(manager, "managerID"))
            continue;
        const bool player = (all_eras && id[0]) || is_listed_player(id);
        const bool manages = std::strlen(manager) > 1;
        if (player && manages)
            std::memcpy(copy, line, CSV_LINE_SIZE);
        if (player)
            add_row(&master_rows, line);
        if (manages)
            add_row(&manager_master_rows, player ? copy : line);
    }
    close_text_file(&file);
    return true;
}
