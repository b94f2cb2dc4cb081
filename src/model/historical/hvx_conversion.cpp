// The four conversions of the historical tables into .hvx files.

#include "model/historical/hvx_conversion.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include "model/database/database.h"
#include "model/historical/csv_field_list.h"
#include "model/historical/db_entry.h"
#include "model/historical/era_files.h"
#include "model/historical/historical_importer.h"
#include "model/historical/historical_rows.h"
#include "platform/data_file.h"
#include "platform/message_boxes.h"
#include "platform/text_file.h"

namespace {

// One source table: its file name in the historical folder and the code stored with the records
// made from it.
struct TABLE_FILE {
    const char* name;
    uint8_t code;
};

// The order of this list is the order of the records in the output, since convert_db reads the
// tables one after another. Each name must open, even if the file holds nothing; one that does not
// ends the whole conversion.
constexpr TABLE_FILE DATABASE_TABLES[] = {
    {"Master.csv", HVX_MASTER},           {"Batting.csv", HVX_BATTING},
    {"Batting2.csv", HVX_BATTING2},       {"Pitching.csv", HVX_PITCHING},
    {"Pitching2.csv", HVX_PITCHING2},     {"Fielding.csv", HVX_FIELDING},
    {"Fielding2.csv", HVX_FIELDING2},     {"FieldingOF.csv", HVX_FIELDING_OF},
    {"FieldingOF2.csv", HVX_FIELDING_OF2}, {"AllstarFull.csv", HVX_ALLSTAR},
    {"AwardsPlayers.csv", HVX_AWARDS},    {"HallOfFame.csv", HVX_HALL_OF_FAME},
    {"Teams.csv", HVX_TEAMS},             {"TeamsFranchises.csv", HVX_TEAMS_FRANCHISES},
    {"SeriesPost.csv", HVX_SERIES_POST},  {"UniNumbers.csv", HVX_UNI_NUMBERS},
    {"Managers.csv", HVX_MANAGERS},
};

// Batting2.csv and Pitching2.csv are not in this list, so is_statistics_table does not name their
// codes. A yearly statistics table added here needs its code added there too, or its rows from
// before TINDRA_FIRST_YEAR stay in.
constexpr TABLE_FILE TINDRA_TABLES[] = {
    {"Master.csv", HVX_MASTER},         {"Batting.csv", HVX_BATTING},         {"Pitching.csv", HVX_PITCHING},
    {"Fielding.csv", HVX_FIELDING},     {"Fielding2.csv", HVX_FIELDING2},     {"FieldingOF.csv", HVX_FIELDING_OF},
    {"FieldingOF2.csv", HVX_FIELDING_OF2}, {"Teams.csv", HVX_TEAMS}, {"TeamsFranchises.csv", HVX_TEAMS_FRANCHISES},
    {"UniNumbers.csv", HVX_UNI_NUMBERS},
};

constexpr TABLE_FILE TRANSACTION_TABLES[] = {{"Transactions.csv", 0}};
constexpr TABLE_FILE LINEUP_TABLES[] = {{"Lineups.csv", 0}};

struct CONVERSION {
    const char* output;
    const TABLE_FILE* tables;
    int32_t table_count;
};

// N is deduced from the array, so table_count cannot drift from the list. The result keeps a
// pointer to the array, which must outlive it, as the tables at namespace scope do.
template <size_t N>
constexpr CONVERSION conversion_of(const char* output, const TABLE_FILE (&tables)[N])
{
    return {output, tables, static_cast<int32_t>(N)};
}

// The enum value is used as the index without a range check, so the entries must stand in the
// order of HVX_FILE: DATABASE 0, TRANSACTIONS 1, LINEUPS 2, TINDRA 3.
const CONVERSION& conversion(HVX_FILE which)
{
    static const CONVERSION conversions[] = {
        conversion_of("historical_database.hvx", DATABASE_TABLES),
        conversion_of("historical_transactions.hvx", TRANSACTION_TABLES),
        conversion_of("historical_lineups.hvx", LINEUP_TABLES),
        conversion_of("historical_database_tindra.hvx", TINDRA_TABLES),
    };
    return conversions[static_cast<int>(which)];
}

// The mobile file leaves out the statistics of the seasons before this one.
constexpr int32_t TINDRA_FIRST_YEAR = 1890;
// The columns of a line read for the column forms (the line-ups' last is 67).
constexpr int32_t COLUMN_FORM_FIELDS = 70;

// The fields of a line as the conversion reads them: count of them before
// the first that reads as missing, and whether field 0 is missing because
// the line begins with a comma.
struct LINE_FIELDS {
    // Grows to the largest max asked for and does not shrink, so entries from count on may still
    // hold text of an earlier line. Read them through at, or compare the index with count first.
    std::vector<std::string> fields;
    int32_t count = 0;
    bool first_missing = false;
    std::string prepared;  // scratch, kept to spare an allocation per line

    // A column the line does not have reads as empty text, which lets the column forms ask for
    // fixed columns of a short line.
    const char* at(int32_t n) const { return n >= 0 && n < count ? fields[n].c_str() : ""; }
};

// Commas inside quotes are replaced first, so the split can be a plain search for the next comma:
// a,"b, c" becomes a,"b/ c" and gives the fields a and b/ c. With tindra the line a,b gets a mark
// as its third field; the loop stops there, and count is 2 as in the plain form.
void read_line_fields(const char* line, bool tindra, int32_t max, LINE_FIELDS* out)
{
    std::string& prepared = out->prepared;
    prepared.assign(line);
    bool quoted = false;
    // The quote state runs over the whole line and is not reset at a field, so an unclosed quote
    // takes in the rest of the line. The closing comma is appended after this loop and therefore
    // still separates.
    for (char& c : prepared) {
        if (c == '"')
            quoted = !quoted;
        else if (c == ',' && quoted)
            c = '/';
    }
    // The appended comma ends the last column; a field no comma follows is
    // past the line's end.
    prepared += tindra ? ",\xA7," : ",";
    out->count = 0;
    // An empty line consists of the appended text alone here, so it too counts as beginning with a
    // comma.
    out->first_missing = prepared[0] == ',';
    if (static_cast<int32_t>(out->fields.size()) < max)
        out->fields.resize(max);
    size_t start = 0;
    for (int32_t k = 0; k < max; ++k) {
        const size_t comma = prepared.find(',', start);
        if (comma == std::string::npos || (k == 0 && out->first_missing))
            break;
        std::string_view field(prepared.data() + start, comma - start);
        if (field.size() >= 2 && field.front() == '"')
            field.remove_prefix(1);
        if (field.size() >= 2 && field.back() == '"')
            field.remove_suffix(1);
        // A field that is just this mark ends the line wherever it stands, and the columns after
        // it are not read.
        if (field.size() == 1 && field[0] == CONVERT_DB_NO_FIELD)
            break;
        out->fields[k].assign(field);
        ++out->count;
        start = comma + 1;
    }
}

// A header line names its columns ("playerID", "yearID", "lahmanID",
// "franchID"): a lower-case letter before a closing "ID", which neither a
// player id nor a club code ends with.
bool names_a_column(const std::string& field)
{
    const size_t n = field.size();
    return n >= 3 && field[n - 2] == 'I' && field[n - 1] == 'D' && field[n - 3] >= 'a' && field[n - 3] <= 'z';
}

bool is_header_line(const LINE_FIELDS& line)
{
    // The first three fields decide; a column name further along does not make the line a header.
    for (int32_t k = 0; k < line.count && k < 3; ++k)
        if (names_a_column(line.fields[k]))
            return true;
    return false;
}

void append_field(std::string* text, std::string_view field)
{
    text->append(field);
    text->push_back('\t');
}

// The date and game-number columns carry a ".00" the readers do not want.
void append_without_hundredths(std::string* text, const char* field)
{
    std::string_view view(field);
    const size_t mark = view.find(".00");
    if (mark == std::string_view::npos) {
        append_field(text, view);
        return;
    }
    text->append(view.substr(0, mark));
    append_field(text, view.substr(mark + 3));
}

// The tables whose field 1 table_record takes as the year when it leaves out early seasons.
bool is_statistics_table(uint8_t code)
{
    return code == HVX_BATTING || code == HVX_PITCHING || code == HVX_FIELDING || code == HVX_FIELDING2
           || code == HVX_FIELDING_OF || code == HVX_FIELDING_OF2;
}

void join_fields(const LINE_FIELDS& line, std::string* text)
{
    text->clear();
    for (int32_t k = 0; k < line.count; ++k)
        append_field(text, line.fields[k]);
}

// Makes the record text of one table line, or returns false for a line to skip. On success fields
// still holds the split line, and convert_db reads the year of a Teams.csv row from it.
bool table_record(const char* line, bool tindra, uint8_t code, LINE_FIELDS* fields, std::string* text)
{
    if (tindra && std::strlen(line) < 2)
        return false;
    read_line_fields(line, tindra, CONVERT_DB_MAX_FIELDS, fields);
    if ((!tindra && fields->first_missing) || is_header_line(*fields))
        return false;
    if (tindra) {
        // atoi gives 0 for an empty or non-numeric year, so such a row is dropped with the early
        // seasons: 1889 goes, 1890 stays.
        if (is_statistics_table(code) && std::atoi(fields->at(1)) < TINDRA_FIRST_YEAR)
            return false;
        if (code == HVX_MASTER && !fields->at(1)[0])
            return false;
    }
    join_fields(*fields, text);
    return true;
}

// The record has five fields whatever the length of the line, from columns 0, 5, 8, 10 and 12,
// because at supplies empty text for a missing column. A reader can thus go by position.
bool transaction_record(const char* line, LINE_FIELDS* fields, std::string* text)
{
    read_line_fields(line, false, COLUMN_FORM_FIELDS, fields);
    if (fields->first_missing || is_header_line(*fields))
        return false;
    text->clear();
    append_field(text, fields->at(0));
    append_without_hundredths(text, fields->at(5));
    for (int32_t column : {8, 10, 12})
        append_field(text, fields->at(column));
    return true;
}

// Both league columns, 4 and 6, must name a major league; they decide about the line but are not
// written. The record has 42 fields: six for the game, then 18 pairs.
bool lineup_record(const char* line, LINE_FIELDS* fields, std::string* text)
{
    read_line_fields(line, false, COLUMN_FORM_FIELDS, fields);
    if (fields->first_missing || is_header_line(*fields) || !is_major_league_code(fields->at(4))
        || !is_major_league_code(fields->at(6)))
        return false;
    text->clear();
    append_field(text, fields->at(1));
    append_without_hundredths(text, fields->at(2));
    for (int32_t column : {3, 5, 10, 12})
        append_field(text, fields->at(column));
    // Groups of three columns start at 14; the first and third are kept and the middle one is
    // skipped. The last group, k = 17, reads columns 65 and 67, so COLUMN_FORM_FIELDS must stay
    // above 67 or the end of the order would turn into empty text without an error.
    for (int32_t k = 0; k < 18; ++k) {
        append_field(text, fields->at(14 + 3 * k));
        append_without_hundredths(text, fields->at(16 + 3 * k));
    }
    return true;
}

// The folder's path as the closing box names it: no trailing separator.
std::string folder_text(const FOLDER& folder)
{
    std::string path = folder.path;
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

// Writes the records into the temporary file and counts them.
class HVX_WRITER {
public:
    // Removes a scratch file left under this name, then holds the place of the count with a zero
    // that finish overwrites. A failed open or write is not reported here: written_ stays false
    // and the next put returns false.
    HVX_WRITER(const FOLDER* folder, const std::string& name) : folder_(folder), name_(name)
    {
        folder_->delete_file(name_.c_str());
        file_ = open_data_file(folder_, name_.c_str(), DATA_FILE_WRITE, 0);
        written_ = file_ && write_long(file_, 0);
    }
    ~HVX_WRITER() { discard(); }
    HVX_WRITER(const HVX_WRITER&) = delete;
    HVX_WRITER& operator=(const HVX_WRITER&) = delete;

    bool put(uint8_t code, const std::string& text)
    {
        if (!written_)
            return false;
        // One failed record ends the writing for good, since nothing sets written_ back for later
        // records; finish then closes the file as failed and deletes it.
        if (!entry_.set_text(code, text.c_str()) || !entry_.put_to_data_device(file_)) {
            written_ = false;
            return false;
        }
        ++count;
        // The length includes the tab after each field, so NYA and AL together count 7.
        if (static_cast<int32_t>(text.size()) > max_len)
            max_len = static_cast<int32_t>(text.size());
        return true;
    }

    // The count at the front, the file closed; true when every byte
    // reached it.
    bool finish()
    {
        // The number of records is known only now, so the writer goes back to the front and
        // replaces the zero.
        if (written_) {
            file_->seek(0, false);
            written_ = write_long(file_, count);
        }
        const bool closed = close_written_data_file(&file_, written_);
        if (!closed)
            folder_->delete_file(name_.c_str());
        return closed;
    }

    // Goes by file_ alone, so it may be called repeatedly and again from the destructor, provided
    // that closing has set file_ to null.
    void discard()
    {
        if (!file_)
            return;
        close_written_data_file(&file_, false);
        folder_->delete_file(name_.c_str());
    }

    int32_t count = 0;
    int32_t max_len = 0;

private:
    const FOLDER* folder_;
    std::string name_;
    DATA_FILE* file_ = nullptr;
    DB_ENTRY entry_;
    bool written_ = false;
};

CONVERT_DB_RESULT finish_with_box(CONVERT_DB_RESULT result)
{
    msgbox("convert_db()", result.message.c_str());
    return result;
}

}  // namespace

// Converts as a Batting.csv row. With tindra set, a line of fewer than two characters or with a
// field 1 below 1890 therefore also returns false.
bool convert_db_record_text(const char* line, bool tindra, std::string* text)
{
    LINE_FIELDS fields;
    return line && text && table_record(line, tindra, HVX_BATTING, &fields, text);
}

// All tables of a job pass through one writer into one scratch file beside the output. The output
// name is not touched until the rename near the end, so the returns before it need only discard
// the scratch file.
CONVERT_DB_RESULT convert_db(DATABASE* database, HVX_FILE which)
{
    CONVERT_DB_RESULT result;
    if (!database) {
        result.message = "convert_db failed!\nno database is open";
        return finish_with_box(result);
    }
    const FOLDER* folder = &database->historical_import.hist_folder;
    const CONVERSION& job = conversion(which);
    const std::string where = folder_text(*folder);
    const std::string scratch = std::string(job.output) + ".tmp";
    HVX_WRITER writer(folder, scratch);
    LINE_FIELDS fields;
    std::string text;
    char line[CSV_LINE_SIZE];
    bool written = true;
    const bool database_tables = which == HVX_FILE::DATABASE || which == HVX_FILE::TINDRA;
    int32_t seasons_of_teams = 0;
    for (int32_t t = 0; t < job.table_count && written; ++t) {
        const TABLE_FILE& table = job.tables[t];
        TEXT_FILE* file = open_historical_file(folder, table.name);
        if (!file) {
            writer.discard();
            result.message = std::string("convert_db failed!\ncould not open ") + table.name + " in " + where +
                             "\n" + job.output + " was not changed";
            return finish_with_box(result);
        }
        // Starts as true so that a table without a single line passes as whole.
        bool line_ended = true;
        while (written && read_era_line(file, line, CSV_LINE_SIZE, &line_ended)) {
            bool kept = false;
            switch (which) {
            case HVX_FILE::DATABASE:
            case HVX_FILE::TINDRA:
                kept = table_record(line, which == HVX_FILE::TINDRA, table.code, &fields, &text);
                break;
            case HVX_FILE::TRANSACTIONS:
                kept = transaction_record(line, &fields, &text);
                break;
            case HVX_FILE::LINEUPS:
                kept = lineup_record(line, &fields, &text);
                break;
            }
            // A row whose field 0 is not a number is still written as a record, but it does not
            // count as a season.
            if (kept && table.code == HVX_TEAMS && database_tables) {
                int32_t year = 0;
                if (parse_csv_number(fields.at(0), &year))
                    ++seasons_of_teams;
            }
            if (kept)
                written = writer.put(table.code, text);
        }
        close_text_file(&file);
        // A table cut inside its last row would go into the file as a
        // shorter one, and the good file it replaces would be lost.
        if (written && !line_ended) {
            writer.discard();
            result.message = std::string("convert_db failed!\n") + table.name + " in " + where +
                             " is cut short (its last line has no line end)\n" + job.output + " was not changed";
            return finish_with_box(result);
        }
    }
    // The importers build every league from its teams' rows: a file of
    // players without one team row of a season cannot be imported, so it
    // does not replace the one that can.
    if (written && database_tables && writer.count > 0 && seasons_of_teams == 0) {
        writer.discard();
        result.message = std::string("convert_db failed!\nTeams.csv in ") + where +
                         " holds no team row of any season\n" + job.output + " was not changed";
        return finish_with_box(result);
    }
    result.count = writer.count;
    result.max_len = writer.max_len;
    if (written)
        written = writer.finish();
    if (written) {
        // The rename comes after finish, when the count is in place and the file is closed. Both
        // names lie in the same folder, so the new file takes the old one's place in one step.
        const std::string scratch_path = folder->get_file_path(scratch.c_str());
        written = std::rename(scratch_path.c_str(), folder->get_file_path(job.output)) == 0;
        if (written)
            folder->sync();
        else
            folder->delete_file(scratch.c_str());
    }
    if (!written) {
        // After a failed put the scratch file is still open and is removed here; after a failed
        // finish or rename it has been closed and deleted already.
        writer.discard();
        result.message = std::string("convert_db failed!\ncould not write ") + job.output + " in " + where +
                         "\nthe earlier file was not changed";
        return finish_with_box(result);
    }
    result.written = true;
    result.message = "convert_db finished!\ncount = " + std::to_string(result.count) +
                     "\nmax_len = " + std::to_string(result.max_len) + "\nfile written to " + where;
    return finish_with_box(result);
}
