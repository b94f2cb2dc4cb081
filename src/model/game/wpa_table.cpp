#include <cctype>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "model/game/game.h"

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

bool same_text_ignoring_case(const std::string& a, const char* b)
{
    if (a.size() != std::strlen(b))
        return false;
    for (size_t i = 0; i < a.size(); i++) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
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
    entry.home_bats = same_text_ignoring_case(fields[0], "Away") ? 0 : 1;
    entry.inning = static_cast<int16_t>(field_value(fields[1]));
    entry.outs = static_cast<int16_t>(field_value(fields[2]));
    for (int base = 0; base < 3; base++)
        entry.on_base[base] = field_value(fields[3 + base]) == 1.0 ? 1 : 0;
    for (int i = 0; i < 11; i++)
        entry.chance[i] = field_value(fields[6 + i]);
    return entry;
}

}  // namespace

bool load_wpa_table(const char* path)
{
    std::ifstream file(path ? path : "", std::ios::binary);
    if (!file)
        return false;
    std::vector<WPA_ENTRY> rows;
    std::string line;
    while (std::getline(file, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty())
            break;
        if (line.size() > 4096)
            line.resize(4096);
        if (line[0] == '/')
            continue;
        rows.push_back(parse_row(line));
    }
    loaded_rows.swap(rows);
    wpa_table.entries = loaded_rows.empty() ? nullptr : loaded_rows.data();
    wpa_table.count = static_cast<int>(loaded_rows.size());
    return true;
}
