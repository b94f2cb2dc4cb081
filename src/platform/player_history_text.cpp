#include "platform/player_history_text.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/date_texts.h"
#include "platform/folder.h"
#include "platform/number_texts.h"
#include "platform/text_file.h"

namespace {

constexpr int32_t HISTORY_LINE_SIZE = 4096;
constexpr const char* NO_HISTORY = "No history data found";

struct TAG_CATEGORY {
    char letter;
    int category;
};

constexpr TAG_CATEGORY tag_categories[] = {
    {'G', PLAYER_HISTORY_GENERAL}, {'A', PLAYER_HISTORY_ACCOMPLISHMENTS},
    {'W', PLAYER_HISTORY_AWARDS},  {'I', PLAYER_HISTORY_INJURIES},
    {'S', PLAYER_HISTORY_SCOUTING},
};

// Lines written before tags existed, or typed in the editor, are sorted by
// the first group with a keyword in the lower-cased text, groups in this
// order: awards before accomplishments, so "won the award" is an award.
struct KEYWORD_GROUP {
    int category;
    const char* keywords[10];
};

constexpr KEYWORD_GROUP keyword_groups[] = {
    {PLAYER_HISTORY_AWARDS,
     {"award", "voted", "player of the", "pitcher of the", "selected to", "was selected", "won the",
      " wins ", "winner", nullptr}},
    {PLAYER_HISTORY_ACCOMPLISHMENTS,
     {"against", "wins the", " his ", "hitting streak", "triple-crown", nullptr}},
    {PLAYER_HISTORY_INJURIES, {"injur", "placed", nullptr}},
    {PLAYER_HISTORY_SCOUTING, {"scout", nullptr}},
};

// Anchors of the report pages and the link marks they stand for. Manager
// marks have no page of their own.
struct LINK_KIND {
    const char* anchor_start;
    const char* mark_word;
};

constexpr LINK_KIND link_kinds[] = {
    {"<a href=\"../players/player_", ":player#"},
    {"<a href=\"../teams/team_", ":team#"},
    {"<a href=\"../coaches/coach_", ":coach#"},
    {"<a href=\"../../../../../help/help_", ":help#"},
};

constexpr const char* ANCHOR_MIDDLE = ".html\">";
constexpr const char* ANCHOR_END = "</a>";

const char* history_file_name(int32_t player_id)
{
    static char name[64];
    snprintf(name, sizeof name, "player_%s_history.txt", int_to_text(player_id));
    return name;
}

// Entries may hold anchors copied from the reports; the player screen shows
// link marks instead.
void convert_anchors_to_marks(KELM_STRING* text)
{
    const int32_t middle_length = static_cast<int32_t>(strlen(ANCHOR_MIDDLE));
    for (const LINK_KIND& kind : link_kinds) {
        const int32_t start_length = static_cast<int32_t>(strlen(kind.anchor_start));
        int32_t from = 0;
        for (;;) {
            int32_t start = text->find(kind.anchor_start, from);
            if (start < 0)
                break;
            int32_t middle = text->find(ANCHOR_MIDDLE, start + start_length);
            if (middle < 0)
                break;
            int32_t end = text->find(ANCHOR_END, middle + middle_length);
            if (end < 0) {
                from = middle;
                continue;
            }
            // mid and remove_range take inclusive ends.
            KELM_STRING id = text->mid(start + start_length, middle - 1);
            KELM_STRING name = text->mid(middle + middle_length, end - 1);
            KELM_STRING mark = KELM_STRING("<") + name + kind.mark_word + id + ">";
            if (!text->remove_range(start, end + static_cast<int32_t>(strlen(ANCHOR_END)) - 1))
                break;
            text->insert(mark, start);
            from = start + mark.length();
        }
    }
}

int category_of_tag(char letter)
{
    for (const TAG_CATEGORY& tag : tag_categories)
        if (tag.letter == letter)
            return tag.category;
    return -1;
}

int category_by_keywords(const char* entry)
{
    KELM_STRING lower(entry);
    lower.to_lower();
    for (const KEYWORD_GROUP& group : keyword_groups)
        for (const char* const* keyword = group.keywords; *keyword != nullptr; ++keyword)
            if (lower.find(*keyword) >= 0)
                return group.category;
    return PLAYER_HISTORY_GENERAL;
}

// One whole line: a line longer than the read buffer comes in pieces, which
// are joined so that a long entry is neither cut nor split when the editor
// saves it back.
bool read_whole_line(TEXT_FILE* file, char* buffer, KELM_STRING* line)
{
    if (!file->read_line(buffer, HISTORY_LINE_SIZE))
        return false;
    line->set(buffer);
    while (file->line_cut && file->read_line(buffer, HISTORY_LINE_SIZE))
        line->append(buffer);
    return true;
}

// The date key's text: "MM/DD/YYYY", or empty when the key is not a date.
KELM_STRING date_text_of_key(const char* key)
{
    char year[5] = {}, month[3] = {}, day[3] = {};
    memcpy(year, key, 4);
    memcpy(month, key + 4, 2);
    memcpy(day, key + 6, 2);
    return date_text_from_parts(atoi(month), atoi(day), atoi(year));
}

}  // namespace

KELM_STRING get_player_history_text(const FOLDER* players_text_folder, int32_t player_id, int category)
{
    KELM_STRING result("", HISTORY_LINE_SIZE);
    TEXT_FILE file;
    if (players_text_folder == nullptr ||
        !file.open(players_text_folder, history_file_name(player_id), TEXT_FILE_READ, false))
        return KELM_STRING(NO_HISTORY);

    char buffer[HISTORY_LINE_SIZE];
    KELM_STRING line("", HISTORY_LINE_SIZE);
    char previous_key[9] = "";
    while (read_whole_line(&file, buffer, &line)) {
        const char* text = line.c_str();
        int32_t length = line.length();
        if (length < 9 || (text[8] != ' ' && text[8] != '\t'))
            continue;
        char key[9];
        memcpy(key, text, 8);
        key[8] = '\0';

        const char* entry;
        if (text[9] == '[') {
            int tagged = category_of_tag(text[10]);
            entry = text + (length < 12 ? length : 12);
            // An unknown letter (-1) is shown only in the complete history.
            if (category != PLAYER_HISTORY_COMPLETE && category != tagged)
                continue;
        } else {
            entry = text + 9;
            if (category != PLAYER_HISTORY_COMPLETE && category != category_by_keywords(entry))
                continue;
        }

        KELM_STRING shown(entry);
        convert_anchors_to_marks(&shown);
        if (strcmp(key, previous_key) == 0) {
            result.append(" ... ");
        } else {
            if (previous_key[0] != '\0')
                result.append("\n");
            result.append(date_text_of_key(key).c_str());
            result.append(": ");
            memcpy(previous_key, key, sizeof key);
        }
        result.append(shown.c_str());
    }
    file.close();
    if (result.is_empty())
        return KELM_STRING(NO_HISTORY);
    return result;
}

KELM_STRING get_player_history_raw_text(const FOLDER* players_text_folder, int32_t player_id)
{
    KELM_STRING result("", HISTORY_LINE_SIZE);
    TEXT_FILE file;
    if (players_text_folder == nullptr ||
        !file.open(players_text_folder, history_file_name(player_id), TEXT_FILE_READ, false))
        return result;

    char buffer[HISTORY_LINE_SIZE];
    KELM_STRING line("", HISTORY_LINE_SIZE);
    while (read_whole_line(&file, buffer, &line)) {
        if (char* tab = line.text ? strchr(line.text, '\t') : nullptr; tab != nullptr)
            *tab = ' ';
        result.append(line.c_str());
        result.append("\n");
    }
    file.close();
    return result;
}

bool save_player_history_text(const FOLDER* players_text_folder, int32_t player_id, const char* text)
{
    if (text == nullptr || players_text_folder == nullptr)
        return false;
    // The edited text goes to a temporary file that replaces the history only
    // once it is whole on disk: a failed write never costs the old history.
    char name[64], temp_name[80];
    snprintf(name, sizeof name, "%s", history_file_name(player_id));
    snprintf(temp_name, sizeof temp_name, "%s.tmp", name);

    TEXT_FILE file;
    if (!file.open(players_text_folder, temp_name, TEXT_FILE_WRITE, false))
        return false;
    bool written = file.write_text(text);
    written = file.close(true) && written;
    char target[FOLDER_PATH_SIZE];
    snprintf(target, sizeof target, "%s", players_text_folder->get_file_path(name));
    if (!written || std::rename(players_text_folder->get_file_path(temp_name), target) != 0) {
        players_text_folder->delete_file(temp_name);
        return false;
    }
    players_text_folder->sync();
    return true;
}
