#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/game/game.h"
#include "model/game/wpa_table.h"
#include "platform/folder.h"
#include "platform/log_file.h"

namespace {

std::vector<WPA_ENTRY> loaded_rows;

// A field that is not a number reads as 0, like a missing one.
double field_value(const std::string& field)
{
    const char* text = field.c_str();
    char* end = nullptr;
    const double value = std::strtod(text, &end);
    if (end == text)
        return 0.0;
    while (*end == ' ' || *end == '\t' || *end == '\r')
        end++;
    return *end ? 0.0 : value;
}

// A count of the row (inning, outs): one that no 16-bit field holds reads 0.
int16_t small_field(const std::string& field)
{
    const double value = field_value(field);
    return value >= -32768.0 && value <= 32767.0 ? static_cast<int16_t>(value) : 0;
}

// A chance is a fraction: below 0 (or not a number at all) reads 0, above 1
// reads 1, so no lookup gives a side less than nothing or more than all.
double chance_field(const std::string& field)
{
    const double value = field_value(field);
    if (!(value > 0.0))
        return 0.0;
    return value < 1.0 ? value : 1.0;
}

WPA_ENTRY parse_row(const std::string& line)
{
    std::vector<std::string> fields(1);
    for (char c : line) {
        if (c == '"')
            continue;
        if (c == ',')
            fields.emplace_back();
        else
            fields.back() += c;
    }
    fields.resize(17);
    for (std::string& field : fields) {
        while (!field.empty() && (field.front() == ' ' || field.front() == '\t'))
            field.erase(field.begin());
        while (!field.empty() && (field.back() == ' ' || field.back() == '\t' || field.back() == '\r'))
            field.pop_back();
    }
    WPA_ENTRY entry;
    // Only "Away" exactly, in that case, names the visitors; "away", "AWAY"
    // or any other text is the home side.
    entry.home_bats = fields[0] == "Away" ? 0 : 1;
    entry.inning = small_field(fields[1]);
    entry.outs = small_field(fields[2]);
    for (int base = 0; base < 3; base++)
        entry.on_base[base] = field_value(fields[3 + base]) == 1.0 ? 1 : 0;
    for (int i = 0; i < 11; i++)
        entry.chance[i] = chance_field(fields[6 + i]);
    return entry;
}

// The next line, without its end, kept to the longest line a table has: the
// rest of a longer line is passed over, so a file without line ends is
// never held whole. False at the end of the file.
bool read_line(std::istream& file, std::string* line)
{
    constexpr size_t LONGEST_LINE = 4096;
    line->clear();
    char c = 0;
    bool any = false;
    while (file.get(c)) {
        any = true;
        if (c == '\n')
            return true;
        if (line->size() < LONGEST_LINE)
            *line += c;
    }
    return any;
}

}  // namespace

bool load_wpa_table(const char* path)
{
    std::ifstream file(path ? path : "", std::ios::binary);
    if (!file)
        return false;
    std::vector<WPA_ENTRY> rows;
    std::string line;
    while (read_line(file, &line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty())
            break;
        if (line[0] == '/')
            continue;
        rows.push_back(parse_row(line));
    }
    loaded_rows.swap(rows);
    wpa_table.entries = loaded_rows.empty() ? nullptr : loaded_rows.data();
    wpa_table.count = static_cast<int>(loaded_rows.size());
    return true;
}

bool load_wpa_table()
{
    // The user's copy, which the miscellaneous data package installs (a
    // table of his own replaces ours there).
    FOLDER folder;
    if (select_macro_folder(&folder, "$MYCUSTDATA/misc") && folder.file_exists(WPA_TABLE_FILE)) {
        const std::string path = folder.get_file_path(WPA_TABLE_FILE);
        if (load_wpa_table(path.c_str())) {
            const std::string line = std::to_string(wpa_table.count) + " rows from " + path;
            add_to_log_file("load_wpa_table", line.c_str());
            return true;
        }
    }
    add_to_log_file("load_wpa_table", "No wpa_table.txt could be read; the table stays as it was");
    return false;
}
