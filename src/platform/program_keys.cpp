#include "platform/program_keys.h"

#include "platform/config_file.h"
#include "platform/folder.h"
#include "platform/kelm_string.h"
#include "platform/log_file.h"

bool get_program_key(const char* name, KELM_STRING* value)
{
    value->empty();
    FOLDER folder;
    if (!name || !path_macro_exists("$MYAPPDATA") || !folder.set_to_macro("$MYAPPDATA", false, nullptr, true) ||
        !folder.file_exists("program_keys.cfg")) {
        add_to_log_file("get_program_key", "program_keys.cfg is missing from the program data folder.", true);
        return false;
    }
    CONFIG_FILE settings(&folder, "program_keys.cfg", false);
    if (!settings.get_string(name, value) || value->is_empty()) {
        value->empty();
        KELM_STRING line("program_keys.cfg has no value for ");
        line.append(name);
        add_to_log_file("get_program_key", line.c_str(), true);
        return false;
    }
    return true;
}
