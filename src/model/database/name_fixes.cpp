/*
 * Applies name corrections to the game in the global current_database, with one pass over the file
 * and a linear search of the names for each usable line. The file's folder also comes from that
 * game, so a missing game and a missing file give the same message and false. Names change in
 * memory and each change is logged; nothing here saves the game.
 */
#include "model/database/name_fixes.h"

#include <cstdio>
#include <cstring>
#include <strings.h>

#include "model/database/database.h"
#include "model/player/person_name.h"
#include "platform/kelm_string.h"
#include "platform/log_file.h"
#include "platform/text_file.h"

namespace {

constexpr int NAME_FIX_LINE_SIZE = 256;

PERSON_NAME* find_name_ignoring_case(const DATABASE* database, const char* text)
{
    for (int32_t i = 0; i < database->names.count; ++i) {
        auto* name = static_cast<PERSON_NAME*>(database->names.get(i));
        if (name && strcasecmp(name->text.c_str(), text) == 0)
            return name;
    }
    return nullptr;
}

}  // namespace

bool replace_names(KELM_STRING* result)
{
    result->set("");
    DATABASE* database = current_database;
    TEXT_FILE file;
    if (!database || !database->import_export_folder ||
        !file.open(database->import_export_folder, "namefixes.txt", TEXT_FILE_READ, false)) {
        result->set("Could not find the text file /import_export/namefixes.txt.");
        return false;
    }
    int32_t lines = 0, replaced = 0;
    char line[NAME_FIX_LINE_SIZE];
    while (file.read_line(line, sizeof(line))) {
        char* tab = strchr(line, '\t');
        // A line needs a tab with at least one character after it, so a line that ends at its tab
        // is skipped uncounted and cannot blank a name.
        if (!tab || tab[1] == 0)
            continue;
        ++lines;
        *tab = 0;
        const char* old_name = line;
        const char* new_name = tab + 1;
        if (!old_name[0])
            continue;
        PERSON_NAME* name = find_name_ignoring_case(database, old_name);
        if (!name)
            continue;
        // The log text is built before the rename, while the record still holds its old spelling.
        KELM_STRING log_line(name->text);
        log_line.append(" -> ");
        log_line.append(new_name);
        name->text.set(new_name);
        add_to_log_file("replace_names", log_line.c_str());
        ++replaced;
    }
    file.close();
    if (lines == 0) {
        result->set("The text file did not contain any valid lines. Could not replace any names.");
        return true;
    }
    char text[300];
    snprintf(text, sizeof(text),
             "Success! Found %d lines in the text file and %d names in the database. Replaced %d names in the "
             "database.",
             lines, database->names.count, replaced);
    result->set(text);
    return true;
}
