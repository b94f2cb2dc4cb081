// A brand-new game's database and the installed tables it reads at
// construction: the geography and schools.txt into the world, weather.txt
// into the database.

#include <cstdlib>
#include <cstring>

#include "model/database/database.h"
#include "model/newgame/names_database.h"
#include "model/database/injury_tables.h"
#include "model/world/school.h"
#include "model/world/weather.h"
#include "model/world/world.h"
#include "model/world/world_geo_xml.h"
#include "platform/csv_fields.h"
#include "platform/folder.h"
#include "platform/text_file.h"

namespace {

// One size serves both line and field buffers, so a field cut from a line has as much room as the
// whole line.
constexpr int32_t table_line_size = 1024;

// Splits one line field by field; a field past the end of the line makes the
// whole line incomplete.
class LINE_FIELDS {
public:
    // Keeps the pointer without copying the text, so the line must outlive this object and stay
    // unchanged while fields are read.
    explicit LINE_FIELDS(const char* line) : line(line) {}

    // The line pointer never moves here. The first flag makes csv_next_field start the line, and
    // later calls carry on from there, so finish one line before splitting another.
    bool next(char* out)
    {
        if (!complete)
            return false;
        // Once a read fails, complete stays false and later calls stop at the check above, so a
        // short line cannot yield fields again.
        complete = csv_next_field(line, out, first, table_line_size);
        first = false;
        return complete;
    }
    bool next_text(KELM_STRING* out)
    {
        char field[table_line_size];
        if (!next(field))
            return false;
        out->set(field);
        return true;
    }
    // A blank or non-numeric field still counts as read and gives 0, because atol reports no
    // error. Only a missing field returns false, and then out is left untouched.
    bool next_int(int32_t* out)
    {
        char field[table_line_size];
        if (!next(field))
            return false;
        *out = int32_t(std::atol(field));
        return true;
    }
    bool next_double(double* out)
    {
        char field[table_line_size];
        if (!next(field))
            return false;
        *out = std::atof(field);
        return true;
    }

private:
    const char* line;
    bool first = true;
    bool complete = true;
};

// Returns a new SCHOOL that the caller owns, or null when the line has fewer than the twelve
// fields.
SCHOOL* read_school(const char* line, int32_t school_id)
{
    LINE_FIELDS fields(line);
    SCHOOL* school = new SCHOOL;
    int32_t college = 0, level = 0, frequency = 0;
    // The calls must stand in the table's column order, and && stops at the first missing field.
    // With eleven fields the read of conference fails and the school is dropped.
    bool complete = fields.next_int(&college) && fields.next_text(&school->school_name) &&
                    fields.next_text(&school->city_name) && fields.next_text(&school->region_name) &&
                    fields.next_int(&school->nation_ID) && fields.next_double(&school->latitude) &&
                    fields.next_double(&school->longitude) && fields.next_int(&level) && fields.next_int(&frequency) &&
                    fields.next_text(&school->nickname) && fields.next_text(&school->association) &&
                    fields.next_text(&school->conference);
    if (!complete) {
        delete school;
        return nullptr;
    }
    // Only the exact value 1 marks a college; 0, a blank or 2 all give 0.
    school->college = college == 1 ? 1 : 0;
    school->competition_level = uint8_t(level);
    school->frequency = uint8_t(frequency);
    school->school_id = school_id;
    return school;
}

// Every weather field loses its first tab: the table is often edited in
// spreadsheets that pad the columns.
void remove_first_tab(char* field)
{
    // Just one tab goes, so "\t\tAA" becomes "\tAA". The ranges overlap, which calls for memmove,
    // and the extra byte carries the terminating zero along.
    char* tab = std::strchr(field, '\t');
    if (tab)
        std::memmove(tab, tab + 1, std::strlen(tab + 1) + 1);
}

bool next_weather_field(const char* line, char* out, bool first)
{
    if (!csv_next_field(line, out, first, table_line_size))
        return false;
    remove_first_tab(out);
    return true;
}

WEATHER* read_weather(const char* line)
{
    char field[table_line_size];
    if (!next_weather_field(line, field, true))
        return nullptr;
    // This looks at the field after its tab is gone, so "\t/4" is a comment line too. Nothing is
    // allocated yet, so returning needs no cleanup.
    if (field[0] == '\0' || field[0] == '/')
        return nullptr;
    WEATHER* record = new WEATHER;
    record->nation_id = int32_t(std::atol(field));
    bool complete = next_weather_field(line, field, false);
    if (complete) {
        record->city.set(field);
        complete = next_weather_field(line, field, false);
    }
    if (complete) {
        record->region.set(field);
        complete = next_weather_field(line, field, false);
    }
    if (complete)
        record->wind = int16_t(std::atoi(field));
    // Twelve temperatures come first, then twelve rain values. A failed read still writes to its
    // month, which has no effect because the record is deleted below.
    for (int month = 0; complete && month < 12; ++month) {
        complete = next_weather_field(line, field, false);
        record->temperature[month] = int16_t(std::atoi(field));
    }
    for (int month = 0; complete && month < 12; ++month) {
        complete = next_weather_field(line, field, false);
        record->rain[month] = int16_t(std::atoi(field));
    }
    if (!complete) {
        delete record;
        return nullptr;
    }
    return record;
}

}  // namespace

// Looks in the first custom folder, then in the installed one, and returns null if neither has the
// table. The caller closes the file it gets.
TEXT_FILE* open_database_table(const DATABASE* database, const char* name)
{
    if (!database || !name)
        return nullptr;
    const FOLDER* custom = database->get_custom_folder(0);
    if (custom && custom->file_exists(name))
        return open_text_file(custom, name, TEXT_FILE_READ);
    FOLDER installed;
    if (!select_macro_folder(&installed, "$MYCUSTDATA/database") || !installed.file_exists(name))
        return nullptr;
    return open_text_file(&installed, name, TEXT_FILE_READ);
}

// True means the table was opened, not that a school was added. Schools are appended to those
// already in the world.
bool load_schools(DATABASE* database)
{
    if (!database || !database->world)
        return false;
    TEXT_FILE* file = open_database_table(database, "schools.txt");
    if (!file)
        return false;
    char line[table_line_size];
    // The header line names the columns.
    bool have_line = file->read_line(line, table_line_size);
    // An incomplete line still uses up its id, so ids stay line numbers.
    int32_t school_id = 1;
    // An empty file has no header, so the loop is skipped and the load still succeeds.
    while (have_line && file->read_line(line, table_line_size)) {
        if (SCHOOL* school = read_school(line, school_id))
            database->world->add_school(school);
        ++school_id;
    }
    close_text_file(&file);
    return true;
}

bool load_weather_table(DATABASE* database)
{
    if (!database)
        return false;
    // A table that cannot be opened leaves the records there are: they are
    // the only climate the parks have.
    TEXT_FILE* file = open_database_table(database, "weather.txt");
    if (!file)
        return false;
    // The table replaces the records in file order, slot by slot.
    for (int32_t i = 0; i < database->weather.count; ++i)
        if (WEATHER* record = static_cast<WEATHER*>(database->weather.get(i)))
            record->deleted = 1;
    char line[table_line_size];
    // New records fill the slots marked deleted before the list grows. With 2 old records and 14
    // rows, 2 slots are reused and 12 are added; with fewer rows than records, the rest stay
    // deleted.
    while (file->read_line(line, table_line_size))
        if (WEATHER* record = read_weather(line))
            database->add_weather(record);
    close_text_file(&file);
    return true;
}

bool construct_database(DATABASE* database)
{
    if (!database)
        return false;
    // The world must exist before the loads below, since load_schools refuses a database without
    // one.
    if (!database->world)
        database->world = new WORLD(database);
    WORLD* world = database->world;
    world->settings.starting_year = 2013;
    world->current_date.set_date_time(1, 2013, 1, 0, 0, 0);
    import_from_xml(world);

    load_injuries(database);
    load_off_field_injuries(database);
    load_schools(database);
    // The name databases load even when the weather table fails. The weather result alone decides
    // the return value; the other loads are not checked.
    const bool weather = load_weather_table(database);
    load_name_databases(database);
    return weather;
}
