/*
 * Turns the rows a table shows into an HTML file and passes its path to the application's link
 * callback, with a message box and a result of 0 when there is nothing to write or the writing
 * fails.
 */
#include "ui/panels/list_report.h"

#include "platform/kelm_string.h"
#include "ui/panels/player_list_page.h"
#include "ui/app/app_framework.h"
#include "ui/app/link_dispatcher.h"
#include "ui/framework/message_box.h"
#include "ui/framework/panel_frame.h"
#include "ui/tables/table.h"

int32_t write_list_report(WM_SCREEN_OBJECT* sender, TABLE* table, const PANEL_FRAME* frame, const char* title,
                          bool open_in_page, int32_t help_topic)
{
    if (table == nullptr || table->get_rows_per_page() < 1) {
        show_message_box_with_help(help_topic, -1, "Information", "No data available!");
        return 0;
    }
    KELM_STRING file;
    const char* header = frame ? frame->get_header_text() : "";
    if (!make_player_list_from_table(table, title, header ? header : "", &file)) {
        show_message_box_with_help(help_topic, -1, "Error", "Error generating report.");
        return 0;
    }
    const int32_t code = open_in_page ? LINK_HTML_FILE : LINK_OPEN_DOCUMENT;
    // The path travels as an integer that points into the local string, so it is valid only until
    // this call returns.
    return APP_FRAMEWORK::global_handle_callback(sender, code, reinterpret_cast<intptr_t>(file.c_str()));
}
