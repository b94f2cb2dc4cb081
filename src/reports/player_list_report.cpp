#include "reports/player_list_report.h"

#include "platform/log_file.h"

// Least version: the HTML player list of a table is not written yet: the
// call writes nothing and reports failure, so the list shows "Error
// generating report." and no file is ever half written or overwritten.
bool make_player_list_from_table(TABLE*, const char*, const char*, KELM_STRING*)
{
    add_to_log_file("make_player_list_from_table", "player list reports are not written yet");
    return false;
}
