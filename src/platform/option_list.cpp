/*
 * Keeps a list of numbered switches, each with a state and a name, and moves it between memory and
 * a tab-separated text file. The list owns its items: load and clear delete them, so pointers from
 * at or find do not outlive either call. set_file has to come first, as load and save use the
 * folder and name it stores. add_option then adds the switches the file lacked and attaches
 * exclusions, which set_state and set_state_at apply when a switch is turned on.
 */
#include "platform/option_list.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/log_file.h"
#include "platform/text_file.h"

OPTION_LIST_ITEM::OPTION_LIST_ITEM(int32_t id, const char* name, uint16_t state) : id(id), name(name), state(state)
{
}

OPTION_LIST::~OPTION_LIST()
{
    clear();
}

void OPTION_LIST::clear()
{
    // The items are deleted through their real type so that their destructors run, and before
    // remove_all drops the pointers to them.
    for (int32_t i = 0; i < items.count; i++)
        delete static_cast<OPTION_LIST_ITEM*>(items.get(i));
    items.remove_all();
}

bool OPTION_LIST::set_file(const FOLDER* list_folder, const char* name)
{
    // Folder and name are kept even when the file does not exist yet, so a later save can create
    // it. The result only tells whether it is there now.
    folder.copy_path(list_folder);
    file_name.set(name);
    return folder.file_exists(name);
}

OPTION_LIST_ITEM* OPTION_LIST::at(int32_t position) const
{
    return static_cast<OPTION_LIST_ITEM*>(items.get(position));
}

namespace {

// Leading blanks, an optional sign, then digits up to the first other
// character; no digits give 0.
int32_t read_decimal(const char* text)
{
    return static_cast<int32_t>(std::strtol(text, nullptr, 10));
}

// The next field after runs of tabs: its start, and the end written into end.
const char* next_field(const char* text, const char** end)
{
    while (*text == '\t')
        text++;
    const char* stop = text;
    while (*stop && *stop != '\t')
        stop++;
    *end = stop;
    return text;
}

}  // namespace

bool OPTION_LIST::load()
{
    clear();
    TEXT_FILE* file = open_text_file(&folder, file_name.c_str(), TEXT_FILE_READ);
    if (!file)
        return false;
    char line[1024];
    int32_t line_number = 0;
    // A line longer than the buffer is one switch, its rest dropped; a file
    // of more switches than any list declares is not one of ours.
    while (file->read_whole_line(line, sizeof line)) {
        line_number++;
        // Tested before the line is looked at, so once the list is full even a blank or header
        // line makes the load fail, and the list is left empty.
        if (items.count >= OPTION_LIST_MAX_ITEMS) {
            close_text_file(&file);
            clear();
            add_to_log_file("OPTION_LIST::load", "too many lines, the file is not read");
            return false;
        }
        size_t length = std::strlen(line);
        while (length > 0 && (line[length - 1] == '\n' || line[length - 1] == '\r'))
            line[--length] = 0;
        if (length == 0)
            continue;
        if (line[0] == '-') {
            if (line_number <= 3 && length > 1) {
                header_texts[line_number - 1].set(line + 1);
                header_texts[line_number - 1].trim();
            }
            continue;
        }
        const char* end = nullptr;
        const char* id_text = next_field(line, &end);
        const char* state_text = next_field(end, &end);
        const char* name_start = next_field(end, &end);
        const int32_t id = read_decimal(id_text);
        // The state keeps its low 16 bits: 70000 in the file becomes 4464.
        const uint16_t state = static_cast<uint16_t>(read_decimal(state_text));
        // Only a tab ends the name, so blanks inside it are kept. An id that occurs twice gives
        // two items, of which find returns the first.
        const std::string name(name_start, end);
        auto* item = new OPTION_LIST_ITEM(id, name.c_str(), state);
        items.add(item);
    }
    close_text_file(&file);
    return true;
}

bool OPTION_LIST::save()
{
    // Written beside the file and renamed over it once whole, so a failed
    // write leaves the switches saved before.
    const std::string temp_name = std::string(file_name.c_str()) + ".tmp";
    TEXT_FILE* file = open_text_file(&folder, temp_name.c_str(), TEXT_FILE_WRITE);
    if (!file)
        return false;
    bool written = true;
    for (const KELM_STRING& header : header_texts) {
        // The write stands left of &&, so it is carried out even after an earlier failure, while
        // written stays false from then on.
        written = file->write_text("-") && written;
        written = file->write_text(header.c_str()) && written;
        written = file->write_text("\n") && written;
    }
    char number[32];
    for (int32_t i = 0; i < items.count; i++) {
        const OPTION_LIST_ITEM* item = at(i);
        // At most 11 characters of id, 5 of state and two tabs: 18 and the end mark, well within
        // 32.
        std::snprintf(number, sizeof number, "%d\t%u\t", item->id, item->state);
        written = file->write_text(number) && written;
        written = file->write_text(item->name.c_str()) && written;
        written = file->write_text("\n") && written;
    }
    // Closing comes before the rename, and its result counts as well: a failure there also keeps
    // the old file in place.
    written = file->close(true) && written;
    delete file;
    const std::string temp_path = folder.get_file_path(temp_name.c_str());
    if (written)
        written = std::rename(temp_path.c_str(), folder.get_file_path(file_name.c_str())) == 0;
    if (!written)
        std::remove(temp_path.c_str());
    return written;
}

// A switch already loaded keeps the state and name from the file; default_state and name serve new
// ones only. Exclusions are set every time, as the file does not hold them. A negative id means no
// exclusion.
void OPTION_LIST::add_option(int32_t id, const char* name, uint16_t default_state, int32_t excluded_1,
                             int32_t excluded_2)
{
    OPTION_LIST_ITEM* item = find(id);
    if (!item) {
        item = new OPTION_LIST_ITEM(id, name, default_state);
        items.add(item);
    }
    item->defined = true;
    item->excluded_ids[0] = excluded_1;
    item->excluded_ids[1] = excluded_2;
    item->excluded_ids[2] = -1;
}

OPTION_LIST_ITEM* OPTION_LIST::find(int32_t id) const
{
    for (int32_t i = 0; i < items.count; i++) {
        if (at(i)->id == id)
            return at(i);
    }
    return nullptr;
}

uint16_t OPTION_LIST::get_state(int32_t id) const
{
    const OPTION_LIST_ITEM* item = find(id);
    // An unknown id reads the same as a switch that is off; find tells them apart.
    return item ? item->state : 0;
}

bool OPTION_LIST::set_state_at(int32_t position, uint16_t state, bool no_exclusion)
{
    OPTION_LIST_ITEM* item = at(position);
    if (!item)
        return false;
    item->state = state;
    // Only state 1 switches others off. If 5 excludes 7, turning 5 on sets 7 to 0 and goes no
    // further, as the inner call passes state 0. The reverse holds only if 7 lists 5 too.
    if (state == 1 && !no_exclusion) {
        for (int32_t excluded : item->excluded_ids) {
            if (excluded >= 0)
                set_state(excluded, 0, true);
        }
    }
    return true;
}

bool OPTION_LIST::set_state(int32_t id, uint16_t state, bool no_exclusion)
{
    for (int32_t i = 0; i < items.count; i++) {
        if (at(i)->id == id)
            return set_state_at(i, state, no_exclusion);
    }
    return false;
}
