#include "reports/error_pages.h"

#include <string>

#include "model/database/database.h"
#include "platform/calendar_date.h"
#include "reports/page_frame.h"
#include "reports/templates_cache.h"
#include "reports/templates_engine.h"

namespace {

constexpr int STATUS_DATE_STYLE = 8;

}  // namespace

KELM_STRING make_file_not_found_page(const FOLDER* folder, bool help, const char* path, const char* file_name)
{
    const KELM_STRING name("file_not_found.html");
    TEMPLATES_ENGINE* page =
        report_template(help ? "help_error_file_not_found_page.tpl" : "error_file_not_found_page.tpl");
    if (page) {
        set_head_bits_token(page);
        // The wide header names the current league only when a game is
        // loaded and holds it.
        fill_wide_page_header(page);
        page->set_text_token("PATH", path ? path : "");
        page->set_text_token("FILENAME", file_name ? file_name : "");
        set_page_footer_tokens(page);
    }
    finish_logged_report_page(page, folder, name.c_str(), "make_file_not_found_page");
    return name;
}

KELM_STRING page_too_big_url(const FOLDER& folder, const char* name)
{
    std::string path = folder.get_file_path(("toolong_" + std::string(name ? name : "")).c_str());
    // Done before the leading slashes are dropped, so that a leading backslash goes too.
    for (char& c : path)
        if (c == '\\')
            c = '/';
    // An absolute path's own leading slash would make the host part empty.
    size_t start = 0;
    while (start < path.size() && path[start] == '/')
        ++start;
    return KELM_STRING(("file://localhost/" + path.substr(start)).c_str());
}

bool make_page_too_big_page(const FOLDER* folder, const char* name)
{
    TEMPLATES_ENGINE* page = report_template("error_page_too_big.tpl");
    // The URL needs both folder and name, and page_too_big_url takes the folder by reference, so a
    // null one must not get that far.
    if (page && folder && name) {
        set_head_bits_token(page);
        fill_wide_page_header(page);
        page->set_text_token("URL", page_too_big_url(*folder, name).c_str());
        set_page_footer_tokens(page);
    }
    // Without a name there is nothing to write the notice under, so the page is withheld as null.
    finish_logged_report_page(page && name ? page : nullptr, folder, name ? name : "", "make_page_too_big_page");
    return true;
}

KELM_STRING make_online_league_status_page(const char* content, bool* written)
{
    const KELM_STRING name("online_league_status.html");
    TEMPLATES_ENGINE* page = report_template("online_league_status.tpl");
    if (page) {
        CALENDAR_DATE now;
        now.set_to_now();
        page->set_text_token("TITLE", (std::string("Online league status, ") + get_date_text(now, STATUS_DATE_STYLE)).c_str());
        // The log is data text: escaped, then its lines broken.
        KELM_STRING text(content ? content : "");
        // Escaping comes first: done after the loop below, it would escape the inserted br tags as
        // well and show them as text.
        text.escape_html();
        int32_t at = 0;
        // The body is empty because replace_next does the work and keeps its place in at. A log
        // with two line breaks goes round twice.
        while (text.replace_next("\n", "<br>", &at)) {
        }
        page->set_token("CONTENT", text.c_str());
    }
    const bool whole = finish_logged_report_page(page, current_database ? current_database->import_export_folder : nullptr,
                                  name.c_str(), "make_online_league_status_page");
    if (written)
        *written = whole;
    return name;
}
