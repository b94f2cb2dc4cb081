#include "model/world/park_fence_labels.h"

#include "model/database/database.h"
#include "model/world/park.h"
#include "platform/folder.h"
#include "platform/log_file.h"

#include <cctype>
#include <charconv>
#include <fstream>
#include <vector>

namespace {

constexpr int16_t DESIGN_WIDTH = 640;
constexpr int16_t DESIGN_HEIGHT = 480;
// A diagram's places are in its picture's pixels, whatever its size: any
// place a point holds is taken, and the view keeps the number on its field.
constexpr int16_t DIAGRAM_MOST = INT16_MAX;
// A table is a few rows; a file far longer than any is not one.
constexpr size_t MOST_ROWS = 1000;
constexpr size_t MOST_LINE = 1000;

struct FENCE_ROW {
    std::string diagram;  // lower case, no extension
    bool on_diagram = false;
    PARK_FENCE_POINT points[PARK_FENCE_LABELS];
};

// Our field pictures' fences, just inside the wall so that the numbers read
// against the warning track: they stand when the user's table lacks a row.
constexpr PARK_FENCE_POINT BUILT_IN[PARK_FENCE_LABELS] = {{30, 175},  {80, 150},  {160, 128}, {254, 120},
                                                          {350, 128}, {430, 150}, {500, 175}};
// Our diagram's (480 x 580): just inside its wall and the foul lines, clear
// of the players' boxes where a new park puts them.
constexpr PARK_FENCE_POINT BUILT_IN_DIAGRAM[PARK_FENCE_LABELS] = {{60, 217},  {127, 148}, {177, 113}, {217, 97},
                                                                  {284, 123}, {338, 154}, {398, 217}};

std::vector<FENCE_ROW> rows;
bool user_table_tried = false;

std::string diagram_key(std::string_view name)
{
    if (const size_t slash = name.find_last_of("/\\"); slash != std::string_view::npos)
        name.remove_prefix(slash + 1);
    if (const size_t dot = name.rfind('.'); dot != std::string_view::npos && dot > 0)
        name = name.substr(0, dot);
    std::string key(name);
    for (char& c : key)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return key;
}

// A whole number from 0 to most.
bool parse_number(std::string_view text, int16_t most, int16_t* value)
{
    int parsed = -1;
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (failure != std::errc() || end != text.data() + text.size() || parsed < 0 || parsed > most)
        return false;
    *value = int16_t(parsed);
    return true;
}

// "x,y" on the row's picture: inside the field pictures' design, or
// anywhere on a diagram.
bool parse_point(std::string_view word, bool on_diagram, PARK_FENCE_POINT* point)
{
    const size_t comma = word.find(',');
    return comma != std::string_view::npos &&
           parse_number(word.substr(0, comma), on_diagram ? DIAGRAM_MOST : int16_t(DESIGN_WIDTH - 1), &point->x) &&
           parse_number(word.substr(comma + 1), on_diagram ? DIAGRAM_MOST : int16_t(DESIGN_HEIGHT - 1), &point->y);
}

std::vector<std::string_view> split_words(std::string_view line)
{
    std::vector<std::string_view> words;
    size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && std::isspace(static_cast<unsigned char>(line[at])))
            ++at;
        const size_t start = at;
        while (at < line.size() && !std::isspace(static_cast<unsigned char>(line[at])))
            ++at;
        if (at > start)
            words.push_back(line.substr(start, at - start));
    }
    return words;
}

void load_user_table()
{
    user_table_tried = true;
    FOLDER folder;
    if (!select_macro_folder(&folder, "$MYCUSTDATA/ballparks") || !folder.file_exists(PARK_FENCE_LABELS_FILE))
        return;
    const std::string path = folder.get_file_path(PARK_FENCE_LABELS_FILE);
    std::string error;
    if (!read_park_fence_labels(path.c_str(), &error))
        add_to_log_file("park_fence_label_points", (path + ": " + error + "; our own places stand").c_str());
}

}  // namespace

bool read_park_fence_labels(const char* path, std::string* error)
{
    user_table_tried = true;
    std::ifstream file(path ? path : "", std::ios::binary);
    if (!file) {
        *error = "the file could not be opened";
        return false;
    }
    std::vector<FENCE_ROW> read;
    std::string line;
    for (int32_t number = 1; std::getline(file, line); ++number) {
        const std::string where = "line " + std::to_string(number);
        if (line.size() > MOST_LINE || read.size() >= MOST_ROWS) {
            *error = where + " is past what a table holds";
            return false;
        }
        std::string_view text = line;
        if (const size_t hash = text.find('#'); hash != std::string_view::npos)
            text = text.substr(0, hash);
        const std::vector<std::string_view> words = split_words(text);
        if (words.empty())
            continue;
        // The picture's word may be left out: such a row is a field row.
        const bool named = words.size() > 1 && words[1].find(',') == std::string_view::npos;
        if (named && words[1] != "field" && words[1] != "diagram") {
            *error = where + ": \"" + std::string(words[1]) + "\" is neither field nor diagram";
            return false;
        }
        const size_t first = named ? 2 : 1;
        if (words.size() != PARK_FENCE_LABELS + first) {
            *error = where + " has " + std::to_string(words.size() - first) + " places, not 7";
            return false;
        }
        FENCE_ROW row{diagram_key(words[0]), named && words[1] == "diagram", {}};
        for (int32_t k = 0; k < PARK_FENCE_LABELS; ++k)
            if (!parse_point(words[first + k], row.on_diagram, &row.points[k])) {
                *error = where + ": \"" + std::string(words[first + k]) + "\" is not x,y " +
                         (row.on_diagram ? "on the diagram" : "inside 640 x 480");
                return false;
            }
        read.push_back(std::move(row));
    }
    if (file.bad()) {
        *error = "the file could not be read";
        return false;
    }
    rows.swap(read);
    return true;
}

namespace {

const PARK_FENCE_POINT* find_points(const PARK* park, bool on_diagram)
{
    if (!user_table_tried)
        load_user_table();
    const std::string key = park ? diagram_key(park->picture_diagram.c_str()) : std::string();
    const FENCE_ROW* fallback = nullptr;
    for (const FENCE_ROW& row : rows) {
        if (row.on_diagram != on_diagram)
            continue;
        if (!key.empty() && row.diagram == key)
            return row.points;
        if (row.diagram == "default" && fallback == nullptr)
            fallback = &row;
    }
    if (fallback)
        return fallback->points;
    return on_diagram ? BUILT_IN_DIAGRAM : BUILT_IN;
}

}  // namespace

const PARK_FENCE_POINT* park_fence_label_points(const PARK* park) { return find_points(park, false); }

const PARK_FENCE_POINT* park_diagram_fence_label_points(const PARK* park) { return find_points(park, true); }
