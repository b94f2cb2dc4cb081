/*
 * Writes a table of players to a page through five templates and tells the caller where the page
 * went. The header template opens the file, the other parts are written into it in page order, and
 * their results are folded into one flag. A failed write, or a missing template other than the
 * header, does not stop the writing, but the file is deleted afterwards and the result is false.
 */
#include "reports/player_list_report.h"

#include <cmath>

#include "platform/data_file.h"
#include "platform/log_file.h"
#include "platform/startup_settings.h"
#include "reports/page_frame.h"
#include "reports/templates_cache.h"
#include "reports/templates_engine.h"

namespace {

bool write_cell(TEMPLATES_ENGINE* engine, DATA_FILE* file, const char* line, bool right, const std::string& text)
{
    if (engine == nullptr)
        return false;
    engine->clear_token_values();
    engine->set_token("LINE", line);
    engine->set_token("ALIGN", right ? "r" : "l");
    engine->set_text_token("VALUE", text.c_str());
    return engine->write_buffer_to_target_file(file);
}

// Clears no token values, unlike write_cell, so the title, filter and footer values set beforehand
// reach the page.
bool write_plain(TEMPLATES_ENGINE* engine, DATA_FILE* file)
{
    return engine != nullptr && engine->write_buffer_to_target_file(file);
}

}  // namespace

std::string player_list_star_text(double stars)
{
    const double rounded = std::round(stars);
    // Tested before the conversion, because turning NaN or too large a value into long is
    // undefined; 1e9 fits even a 32-bit long. Rounding comes first, so 0.4 gives "No star", 1.4 "1
    // star" and 2.5 "3 stars".
    if (!std::isfinite(rounded) || std::fabs(rounded) > 1e9)
        return "No star";
    const long count = long(rounded);
    if (count == 0)
        return "No star";
    if (count == 1)
        return "1 star";
    return std::to_string(count) + " stars";
}

bool write_player_list_page(const PLAYER_LIST_PAGE_TABLE& table, const char* title, const char* filter,
                            FOLDER* folder, KELM_STRING* file_name)
{
    TEMPLATES_ENGINE* header = report_template("player_list_from_table_header.tpl");
    TEMPLATES_ENGINE* heading = report_template("player_list_from_table_td_header.tpl");
    TEMPLATES_ENGINE* cell = report_template("player_list_from_table_td.tpl");
    TEMPLATES_ENGINE* newline = report_template("player_list_from_table_newline.tpl");
    TEMPLATES_ENGINE* footer = report_template("player_list_from_table_footer.tpl");
    if (header == nullptr)
        return false;
    set_head_bits_token(header);
    DATA_FILE* file = header->open_temp_target_file();
    if (file == nullptr)
        return false;
    // Kept in locals because clear_templates may run before the deletion at the end needs them.
    // The caller's folder and name are filled even if a later write fails, but stay untouched on
    // the returns above.
    const FOLDER target = header->get_target_folder();
    const KELM_STRING name(header->get_target_file_name());
    if (folder)
        *folder = target;
    if (file_name)
        *file_name = name;
    header->set_text_token("TITLE", title ? title : "");
    header->set_text_token("FILTER", filter ? filter : "");
    fill_wide_page_header(header);
    if (footer)
        set_page_footer_tokens(footer);
    bool whole = write_plain(header, file);
    for (size_t c = 0; c < table.headings.size(); ++c) {
        // A heading is aligned like its column's cell in the first row; star columns, and all
        // columns of an empty table, go left.
        const bool right = !table.rows.empty() && c < table.rows[0].size() && !table.rows[0][c].star &&
                           table.rows[0][c].right;
        whole = write_cell(heading, file, "0", right, table.headings[c]) && whole;
    }
    whole = write_plain(newline, file) && whole;
    for (size_t r = 0; r < table.rows.size(); ++r) {
        const char* line = r % 2 == 0 ? "1" : "2";
        for (size_t c = 0; c < table.headings.size(); ++c) {
            PLAYER_LIST_PAGE_CELL empty;
            // A row shorter than the headings is filled up with empty cells, which keeps the
            // columns in line; cells beyond the headings are not shown.
            const PLAYER_LIST_PAGE_CELL& shown = c < table.rows[r].size() ? table.rows[r][c] : empty;
            const std::string text = shown.star ? player_list_star_text(shown.stars) : shown.text;
            whole = write_cell(cell, file, line, !shown.star && shown.right, text) && whole;
        }
        // Only between rows: the footer follows the last one directly.
        if (r + 1 < table.rows.size())
            whole = write_plain(newline, file) && whole;
    }
    whole = write_plain(footer, file) && whole;
    // The call stands left of && so that the file is closed even after a failed write, and before
    // it may be deleted.
    whole = TEMPLATES_ENGINE::close_target_file(file) && whole;
    if (!gs_startup_settings.cache_templates)
        clear_templates();
    if (!whole) {
        // A page cut short is not shown as the list.
        add_to_log_file("make_player_list_from_table", ("Error: " + std::string(name.c_str()) +
                                                        " could not be written").c_str(), true);
        target.delete_file(name.c_str());
        return false;
    }
    return true;
}
