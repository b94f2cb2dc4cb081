/*
 * Loads the two injury tables into a database's lists and draws random entries from them. A load
 * finds the file by folder order, opens it, empties the old list, then turns each line into an
 * object through TABLE_LINE and hands it to the list. The picks and the name lookup do not take a
 * database: they work on current_database, which must be set to the loaded one first. Both picks
 * filter the list before drawing, and both take their number from draw_1_to_n, so one random value
 * decides each pick.
 */
#include "model/database/injury_tables.h"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "model/database/database.h"
#include "model/database/database_files.h"
#include "model/world/world.h"
#include "platform/csv_fields.h"
#include "platform/folder.h"
#include "platform/game_random.h"
#include "platform/log_file.h"
#include "platform/text_file.h"

namespace {

// Size of the line buffer and of the field buffer alike, so a field that fills its whole line
// still has room.
constexpr int32_t table_line_size = 1024;

// The table's folder by the search order, or false when none holds it.
bool find_table_folder(const DATABASE* database, const char* name, FOLDER* found)
{
    if (database->league_folder && database->league_folder->file_exists(name)) {
        found->copy_path(database->league_folder);
        return true;
    }
    const FOLDER* custom = database->get_custom_folder(0);
    if (custom && custom->file_exists(name)) {
        found->copy_path(custom);
        return true;
    }
    return select_macro_folder(found, "$MYCUSTDATA/database") && found->file_exists(name);
}

// The folder is handed back as well as the file because the loaders name the full path in their
// log line afterwards.
TEXT_FILE* open_table(const DATABASE* database, const char* name, FOLDER* folder)
{
    if (!find_table_folder(database, name, folder))
        return nullptr;
    return open_text_file(folder, name, TEXT_FILE_READ);
}

// The next line of the table. The rest of a line longer than the buffer is
// passed over: read as lines of its own it would make rows out of the middle
// of a text.
bool read_table_line(TEXT_FILE* file, char* line)
{
    if (!file->read_line(line, table_line_size))
        return false;
    if (file->line_cut) {
        char rest[table_line_size];
        while (file->line_cut && file->read_line(rest, table_line_size)) {
        }
    }
    // Still true when the file ends within the passed-over rest: the start of the line is in the
    // buffer and is parsed like any other.
    return true;
}

// Works in place: the write position never overtakes the read position, as it only moves when a
// character is kept.
void remove_tabs(char* field)
{
    char* to = field;
    for (const char* from = field; *from != '\0'; ++from)
        if (*from != '\t')
            *to++ = *from;
    *to = '\0';
}

// The C library's decimal reading, held to 32 bits: text that is no number
// gives 0, a number beyond the range its nearest bound.
int32_t to_int32(const char* text)
{
    // Where long has 64 bits, 99999999999 arrives whole and the checks below bring it to
    // INT32_MAX; where it has 32 bits, strtol itself stops at the bound.
    long value = std::strtol(text, nullptr, 10);
    if (value > INT32_MAX)
        return INT32_MAX;
    if (value < INT32_MIN)
        return INT32_MIN;
    return int32_t(value);
}

// The fields of one line in order; once a field is missing the line is
// incomplete and every later read fails too.
class TABLE_LINE {
public:
    // Holds the pointer and not a copy, so the line buffer must stay alive and unchanged while its
    // fields are read.
    explicit TABLE_LINE(const char* line) : line(line) {}

    // False for a comment line ("/...") and one whose first field is empty.
    bool is_row()
    {
        // Reads the first field to decide, so it must be called once and before the other reads;
        // the caller then takes that field's value from current_int, as next_int would move on to
        // the second.
        return next() && field[0] != '\0' && field[0] != '/';
    }
    bool next()
    {
        if (!complete)
            return false;
        // A failed read leaves complete false for good, which lets callers chain reads and test
        // only the final result.
        complete = csv_next_field(line, field, first, table_line_size);
        first = false;
        if (complete)
            remove_tabs(field);
        return complete;
    }
    // The current field, without reading on.
    int32_t current_int() const { return to_int32(field); }

    bool next_int(int32_t* out)
    {
        if (!next())
            return false;
        *out = to_int32(field);
        return true;
    }
    bool next_yes_no(uint8_t* out)
    {
        // Exactly "1" is yes. Any other text, such as "yes" or "2", is no and does not make the
        // line incomplete.
        if (!next())
            return false;
        *out = std::strcmp(field, "1") == 0 ? 1 : 0;
        return true;
    }
    bool next_text(KELM_STRING* out)
    {
        if (!next())
            return false;
        out->set(field);
        return true;
    }

private:
    const char* line;
    char field[table_line_size] = {};
    bool first = true;
    bool complete = true;
};

// Returns a new object that the caller owns, or null for a line that is no row or lacks a field.
INJURY* read_injury(const char* line)
{
    TABLE_LINE fields(line);
    if (!fields.is_row())
        return nullptr;
    INJURY* injury = new INJURY;
    injury->min_days = fields.current_int();
    // The order of the calls is the column order, and && keeps it: evaluation runs left to right
    // and stops at the first missing field. With the field is_row has read, a row needs 13 fields;
    // further ones are not looked at.
    bool complete = fields.next_int(&injury->max_days) && fields.next_int(&injury->day_to_day_percent) &&
                    fields.next_yes_no(&injury->career_ending_possible) &&
                    fields.next_yes_no(&injury->while_throwing) && fields.next_yes_no(&injury->while_running) &&
                    fields.next_yes_no(&injury->in_collision) && fields.next_yes_no(&injury->hit_or_fight) &&
                    fields.next_yes_no(&injury->illness) && fields.next_int(&injury->body_part) &&
                    fields.next_text(&injury->diagnosis) && fields.next_text(&injury->phrase) &&
                    fields.next_int(&injury->frequency);
    if (!complete) {
        delete injury;
        return nullptr;
    }
    // Text that is no number also reads as 0, so it gets the default part too.
    if (injury->body_part == 0)
        injury->body_part = INJURY_DEFAULT_BODY_PART;
    return injury;
}

OFF_FIELD_INJURY* read_off_field_injury(const char* line)
{
    TABLE_LINE fields(line);
    if (!fields.is_row())
        return nullptr;
    OFF_FIELD_INJURY* entry = new OFF_FIELD_INJURY;
    entry->type = uint8_t(fields.current_int());
    // Read into 32-bit locals because next_int writes an int32_t and the members are narrower.
    int32_t light = 0, minimum_year = 0;
    bool complete =
        fields.next_int(&light) && fields.next_int(&minimum_year) && fields.next_text(&entry->event);
    if (!complete) {
        delete entry;
        return nullptr;
    }
    // Compared as a number, unlike the yes/no columns of the other table: "01" counts as light
    // here.
    entry->light = light == 1 ? 1 : 0;
    entry->minimum_year = int16_t(minimum_year);
    return entry;
}

void log_loaded(const char* log_name, int32_t count, const char* what, const FOLDER& folder, const char* name)
{
    if (!gs_trace_mode)
        return;
    KELM_STRING message("Loaded ");
    message.append_int(count);
    message.append(what);
    message.append(folder.get_file_path(name));
    add_to_log_file(log_name, message.c_str());
}

// r from 1 to total, drawn in proportion: the integer part of
// random / 32767 * total, plus 1, capped at total.
int64_t draw_1_to_n(int64_t total)
{
    // With a total of 4, a random value of 8191 gives 0.9999, so r is 1; 8192 gives 1.00003, so r
    // is 2. The top value 32767 gives exactly 4, which plus 1 would be 5: hence the cap.
    int64_t r = int64_t(double(duva_rand()) / DUVA_RAND_MAX * double(total)) + 1;
    return r > total ? total : r;
}

bool has_cause(const INJURY* injury, int32_t kind)
{
    // A kind outside the five causes matches no injury, so a pick with it finds nothing.
    switch (kind) {
    case INJURY_WHILE_THROWING:
        return injury->while_throwing;
    case INJURY_WHILE_RUNNING:
        return injury->while_running;
    case INJURY_IN_COLLISION:
        return injury->in_collision;
    case INJURY_HIT_OR_FIGHT:
        return injury->hit_or_fight;
    case INJURY_ILLNESS:
        return injury->illness;
    default:
        return false;
    }
}

bool fits(const INJURY* injury, int32_t kind, int32_t days, bool career_ending)
{
    if (!has_cause(injury, kind))
        return false;
    // The length is ignored in this case: an injury of 90 to 300 days fits even when days is 5.
    if (career_ending)
        return injury->career_ending_possible;
    // Both ends count: 5 to 20 days fits 5 and 20, but not 4 or 21.
    return injury->min_days <= days && days <= injury->max_days;
}

}  // namespace

bool load_injuries(DATABASE* database)
{
    if (!database)
        return false;
    add_to_log_file("load_injuries", "Loading injuries");
    FOLDER folder;
    TEXT_FILE* file = open_table(database, "injuries.txt", &folder);
    if (!file)
        return false;
    // Emptied before the rows are added, so that the ids, taken from the count, start again from
    // 1.
    clear_injuries(database);
    char line[table_line_size];
    // The first line names the columns.
    if (read_table_line(file, line)) {
        while (read_table_line(file, line)) {
            INJURY* injury = read_injury(line);
            if (!injury)
                continue;
            // An object the list did not take still belongs to this function.
            if (!database->injuries.add(injury)) {
                delete injury;
                continue;
            }
            // The count already includes the new row, so the first gets 1. Dropped lines use up no
            // id and leave no gap.
            injury->id = database->injuries.count;
        }
    }
    close_text_file(&file);
    log_loaded("injuries", database->injuries.count, " injuries from ", folder, "injuries.txt");
    return true;
}

bool load_off_field_injuries(DATABASE* database)
{
    if (!database)
        return false;
    add_to_log_file("load_off_field_injuries", "Loading off-field injuries");
    FOLDER folder;
    TEXT_FILE* file = open_table(database, "off_field_injuries.txt", &folder);
    if (!file)
        return false;
    // Loading again replaces the table rather than adding a second copy.
    clear_off_field_injuries(database);
    char line[table_line_size];
    // There is no title line to skip here: the very first line can be an entry.
    while (read_table_line(file, line)) {
        OFF_FIELD_INJURY* entry = read_off_field_injury(line);
        if (entry && !database->off_field_injuries.add(entry))
            delete entry;
    }
    close_text_file(&file);
    log_loaded("off_field_injuries", database->off_field_injuries.count, " off field injuries from ", folder,
               "off_field_injuries.txt");
    return true;
}

INJURY* pick_random_injury(int32_t kind, int32_t days, bool career_ending)
{
    if (!current_database)
        return nullptr;
    const PTRARRAY& list = current_database->injuries;
    INJURY* first = nullptr;
    int64_t total = 0;
    for (int32_t i = 0; i < list.count; ++i) {
        INJURY* injury = static_cast<INJURY*>(list.get(i));
        if (!injury || !fits(injury, kind, days, career_ending))
            continue;
        // Kept for the case where the weights of the fitting injuries add up to nothing.
        if (!first)
            first = injury;
        total += injury->frequency;
    }
    if (!first)
        return nullptr;
    // Returns before the draw, so no random value is used up.
    if (total <= 0)
        return first;
    int64_t r = draw_1_to_n(total);
    int64_t sum = 0;
    // Must apply the same filter as the first pass, or the running sum would not end at the total.
    // With fitting weights 1 and 3, r of 1 picks the first injury and r of 2, 3 or 4 the second.
    for (int32_t i = 0; i < list.count; ++i) {
        INJURY* injury = static_cast<INJURY*>(list.get(i));
        if (!injury || !fits(injury, kind, days, career_ending))
            continue;
        sum += injury->frequency;
        if (sum >= r)
            return injury;
    }
    // Unreached: the sum ends at the total, and r is at most the total.
    return first;
}

OFF_FIELD_INJURY* pick_random_off_field_injury(bool allow_light)
{
    if (!current_database)
        return nullptr;
    // Without a world the year is 0, which rules out entries that begin in a later year such as
    // 1876.
    int32_t year = current_database->world ? current_database->world->current_date.year : 0;
    const PTRARRAY& list = current_database->off_field_injuries;
    std::vector<OFF_FIELD_INJURY*> candidates;
    for (int32_t i = 0; i < list.count; ++i) {
        OFF_FIELD_INJURY* entry = static_cast<OFF_FIELD_INJURY*>(list.get(i));
        if (!entry || (entry->light && !allow_light))
            continue;
        if (entry->minimum_year == 0 || entry->minimum_year <= year)
            candidates.push_back(entry);
    }
    if (candidates.empty())
        return nullptr;
    // Entries carry no weight, so each candidate is equally likely up to rounding; r counts from 1
    // and the vector from 0.
    int64_t r = draw_1_to_n(int64_t(candidates.size()));
    return candidates[size_t(r - 1)];
}

// The match is exact, including case, and of several injuries with the same diagnosis the first in
// the list is returned.
INJURY* DATABASE::find_injury_by_name(const char* text)
{
    if (!current_database || text == nullptr || text[0] == '\0')
        return nullptr;
    const PTRARRAY& list = current_database->injuries;
    for (int32_t i = 0; i < list.count; ++i) {
        INJURY* injury = static_cast<INJURY*>(list.get(i));
        if (injury && std::strcmp(injury->diagnosis.c_str(), text) == 0)
            return injury;
    }
    return nullptr;
}
