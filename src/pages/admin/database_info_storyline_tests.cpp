// The storyline engine's test tools of the database information page, for
// developers: start every storyline (and run them to their end), run the
// ongoing stories to their end, or list them. What they did is in the
// storylines trace log, which is opened when there is one; else a box gives
// the count.

#include <string>

#include "model/database/database.h"
#include "model/text/storyline_start.h"
#include "pages/admin/database_info_page.h"
#include "platform/folder.h"
#include "platform/sys/window.h"
#include "ui/framework/message_box.h"
#include "ui/ui_codes.h"

namespace {

const char* const TRACE_LOG_NAME = "storyline_trace.txt";

}  // namespace

std::string database_info_storyline_test_text(int32_t code, int32_t count)
{
    const std::string number = std::to_string(count);
    const char* const no_log = " No storylines log file found, please activate storylines trace mode.";
    switch (code) {
    case DATABASE_INFO_STORYLINES_START:
    case DATABASE_INFO_STORYLINES_COMPLETE:
        return count <= 0 ? "No valid storylines found. The test_storylines() function did not start any storyline."
                          : "The test_storylines() function started " + number + " storylines." + no_log;
    case DATABASE_INFO_STORYLINES_PROCEED:
        return count <= 0 ? "The proceed_all_to_end() function did not find any ongoing storylines."
                          : "The proceed_all_to_end() function found " + number + " articles." + no_log;
    case DATABASE_INFO_STORYLINES_LIST:
        return count <= 0 ? "The list_ongoing_stories() function did not find any ongoing stories."
                          : "The list_ongoing_stories() function found " + number + " stories." + no_log;
    default:
        return "";
    }
}

bool DATABASE_INFO_PAGE::is_storyline_test_command(int32_t code)
{
    return code == DATABASE_INFO_STORYLINES_START || code == DATABASE_INFO_STORYLINES_COMPLETE ||
           code == DATABASE_INFO_STORYLINES_PROCEED || code == DATABASE_INFO_STORYLINES_LIST;
}

int32_t DATABASE_INFO_PAGE::run_storyline_test(int32_t code)
{
    DATABASE* database = current_database;
    if (!database->storylines_enabled || !database->storyline_engine) {
        show_message_box_with_help(0, area_index, "Attention",
                                   "Storylines are not enabled for this database. Set storylines_enabled to 1 in "
                                   "settings/db.cfg");
        return WM_RESULT_NONE;
    }
    FOLDER debug;
    if (!path_macro_exists("$MYUSERDATA") || !debug.set_to_macro("$MYUSERDATA", false, nullptr, true) ||
        !debug.enter_sub_folder("debug", true)) {
        show_message_box_with_help(0, area_index, "Attention", "No debug folder found!");
        return WM_RESULT_NONE;
    }
    int32_t count = 0;
    switch (code) {
    case DATABASE_INFO_STORYLINES_START:
        count = force_start_storylines(database, false, nullptr);
        break;
    case DATABASE_INFO_STORYLINES_COMPLETE:
        count = force_start_storylines(database, true, nullptr);
        break;
    case DATABASE_INFO_STORYLINES_PROCEED:
        count = run_ongoing_stories_to_end(database);
        break;
    default:
        count = list_ongoing(database);
        break;
    }
    // The log tells more than a count: it is opened when it is there.
    if (count > 0 && shell_open_regular_file(&debug, TRACE_LOG_NAME))
        return WM_RESULT_NONE;
    show_message_box_with_help(0, area_index, "Attention", database_info_storyline_test_text(code, count).c_str());
    return WM_RESULT_NONE;
}
