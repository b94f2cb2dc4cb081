// The help page builders: a content template framed by manual_page.tpl,
// written into the help folder, the template looked for locally and, as
// "online_mode" asks, refreshed from the online manual.

#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <strings.h>
#include <vector>

#include "model/database/database.h"
#include "online/http_get.h"
#include "platform/config_file.h"
#include "platform/calendar_date.h"
#include "platform/data_file.h"
#include "platform/date_texts.h"
#include "platform/debug_stream.h"
#include "platform/encoders.h"
#include "platform/folder_search.h"
#include "platform/log_file.h"
#include "platform/message_boxes.h"
#include "platform/startup_settings.h"
#include "reports/page_frame.h"
#include "reports/templates_cache.h"
#include "reports/templates_engine.h"
#include "ui/app/app_settings.h"
#include "ui/help/help_engine.h"
#include "ui/help/help_names.h"
#include "ui/help/help_topics.h"

// Page and picture downloads both go through this pointer, so replacing it redirects all fetching
// done here.
int32_t (*help_page_fetcher)(const char* address, int32_t max_bytes, std::string* answer, bool* timed_out) = &http_get;

namespace {

constexpr const char* MANUAL_ID = "duva14";
constexpr const char* FRAME_TEMPLATE = "manual_page.tpl";
constexpr int64_t REFETCH_AGE_SECONDS = 7 * 24 * 60 * 60;
// A picture tag this long or longer, measured from its "<" up to its ">", is passed over.
constexpr size_t IMAGE_TAG_MAX = 1024;
constexpr int32_t DATE_STYLE_LONG = 15;

// Selects the text content_output writes as a stub when the content template is missing. With
// STUB_NONE no stub is written and the content stays empty.
enum STUB_KIND { STUB_TOPIC, STUB_NAMED, STUB_NONE, STUB_MANUAL };

// A setting that is missing and one that is empty look the same to the caller.
std::string app_text(const char* key)
{
    char value[CONFIG_VALUE_SIZE] = {};
    return get_app_setting(key, value) ? std::string(value) : std::string();
}

// Colons, slashes and "@" are refused, so the setting cannot bring a port, a path or a user part
// into the address built from it.
bool plain_host(const std::string& host)
{
    if (host.empty() || host.size() > 253)
        return false;
    for (char c : host)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-'))
            return false;
    return true;
}

// Changes the letters A to Z only and leaves other bytes alone, whatever the locale.
std::string lower(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return text;
}

bool ends_with(const std::string& text, const char* end)
{
    const size_t length = std::strlen(end);
    // The size is compared first because the subtraction would wrap around for a text shorter than
    // the ending.
    return text.size() >= length && text.compare(text.size() - length, length, end) == 0;
}

// "online_mode" as the fetch and the links use it: no manual host makes it 0.
int32_t effective_online_mode()
{
    return help_manual_address("").empty() ? 0 : gs_startup_settings.online_mode;
}

// Letter case is ignored and the first match in file order wins. The result points into the
// record's own string, so it must be copied before the conversions are loaded again.
const char* conversion_of(const PTRARRAY& conversions, const std::string& name)
{
    for (int32_t i = 0; i < conversions.count; ++i) {
        const auto* pair = static_cast<const HELP_CONVERSION*>(conversions.get(i));
        if (strcasecmp(pair->from.c_str(), name.c_str()) == 0)
            return pair->to.c_str();
    }
    return nullptr;
}

bool write_whole_file(const FOLDER& folder, const std::string& name, const char* bytes, size_t length)
{
    std::FILE* file = std::fopen(folder.get_file_path(name.c_str()), "wb");
    if (file == nullptr)
        return false;
    const bool sent = std::fwrite(bytes, 1, length, file) == length;
    // The close counts as part of the write, since buffered bytes may reach the disk only then. It
    // runs first, so the file is closed after a short write too.
    return std::fclose(file) == 0 && sent;
}

// The picture paths of every "<img " tag: the text after the tag's first
// quote up to the next quote.
std::vector<std::string> image_paths(const std::string& page)
{
    std::vector<std::string> paths;
    for (size_t at = page.find("<img "); at != std::string::npos; at = page.find("<img ", at + 5)) {
        const size_t end = page.find('>', at);
        // A tag that never closes is skipped as well as an overlong one, and the search goes on
        // behind its "<img ".
        if (end == std::string::npos || end - at >= IMAGE_TAG_MAX)
            continue;
        const std::string tag = page.substr(at, end - at);
        const size_t open = tag.find_first_of("'\"");
        if (open == std::string::npos)
            continue;
        // Either kind of quote ends the path. A tag with src="images/field.png" as its first
        // quoted value gives images/field.png.
        const size_t close = tag.find_first_of("'\"", open + 1);
        if (close != std::string::npos)
            paths.push_back(tag.substr(open + 1, close - open - 1));
    }
    return paths;
}

// The frame is a report template: the league's own templates when it has
// them, else the user's. Without it no page can be framed; asking the
// templates engine then would show its error box (at start-up, with nobody
// to answer it).
bool frame_template_available()
{
    FOLDER folder;
    if (current_database && current_database->league_folder) {
        folder = *current_database->league_folder;
        // A league that has a templates folder decides alone: when the frame is not in it, the
        // user's folder is not tried.
        if (folder.enter_sub_folder("templates", false))
            return folder.file_exists(FRAME_TEMPLATE);
    }
    return path_macro_exists("$MYCUSTDATA") && folder.set_to_macro("$MYCUSTDATA", false, nullptr, true) &&
           folder.enter_sub_folder("templates", false) && folder.file_exists(FRAME_TEMPLATE);
}

}  // namespace

// With an empty path this doubles as the test for a usable host, which is how
// effective_online_mode calls it.
std::string help_manual_address(const char* path)
{
    const std::string host = app_text("help_manual_host");
    if (!plain_host(host))
        return std::string();
    return "https://" + host + "/" + (path ? path : "");
}

// What one page needs, filled in by a builder and carried out by build_page. The defaults suit a
// topic page. The file and template names may still change in build_page when a conversion
// applies, which is why the plan is passed by pointer there.
struct HELP_ENGINE::PAGE_PLAN {
    std::string file;
    std::string template_name;
    std::string toc;
    std::string title;
    int32_t mode = TEMPLATE_MODE_HELP;
    STUB_KIND stub = STUB_TOPIC;
    const char* not_found = "HELP FILE TEMPLATE NOT FOUND: ";
};

// The template's own name ends the stub text, so the finished page tells which file to fill in:
// "Content... File name = help_12.tpl".
bool HELP_ENGINE::write_stub(const std::string& template_name, const char* headline, const char* text) const
{
    const std::string stub = std::string("<span class=\"hhl\">") + headline + "</span><br>\n<span class=\"hcl\">" +
                             text + template_name + "</span>\n";
    if (write_whole_file(templates_folder, template_name, stub.data(), stub.size()))
        return true;
    add_to_log_file("HELP_ENGINE", ("could not write the stub template " + template_name).c_str(), true);
    return false;
}

// Gives the text that goes inside the frame. A missing template is first replaced by a stub and
// then read like a real one. When nothing can be read the result is the plan's not_found text with
// the template name, or empty for STUB_NONE.
std::string HELP_ENGINE::content_output(const PAGE_PLAN& plan) const
{
    if (!templates_folder.file_exists(plan.template_name.c_str())) {
        if (plan.stub == STUB_TOPIC)
            write_stub(plan.template_name, "Headline", "Content... File name = ");
        else if (plan.stub == STUB_NAMED)
            write_stub(plan.template_name, "Not found",
                       "Sorry, there's no help page available for this browser page.<br>Page name = ");
        else if (plan.stub == STUB_MANUAL)
            write_stub(plan.template_name, "Not found",
                       "Sorry, there's no manual page available for this browser page.<br>Page name = ");
    }
    // Looked up a second time because the stub may not have been written, either because the kind
    // has none or because the write failed.
    if (!templates_folder.file_exists(plan.template_name.c_str()))
        return plan.stub == STUB_NONE ? std::string() : plan.not_found + plan.template_name;
    TEMPLATES_ENGINE* content = get_template(plan.template_name.c_str(), false, plan.mode, true, false);
    if (content == nullptr || !content->is_loaded()) {
        delete_templates_engine(content);
        return plan.stub == STUB_NONE ? std::string() : plan.not_found + plan.template_name;
    }
    content->clear_token_values();
    // A missing table of contents does not stop the page; the TOC token is then simply not set.
    if (!plan.toc.empty() && templates_folder.file_exists(plan.toc.c_str())) {
        TEMPLATES_ENGINE* toc = get_template(plan.toc.c_str(), false, plan.mode, true, false);
        if (toc != nullptr && toc->is_loaded())
            content->set_token("TOC", toc->get_text());
        delete_templates_engine(toc);
    }
    // The text is copied into the string before the engine that holds it is given back.
    std::string output = content->get_text();
    delete_templates_engine(content);
    return output;
}

// The common path of the four builders: fetch the templates, check the names, open the target,
// fill the frame and write it. An empty result means a refused name. The other failures still
// return the file name, so success has to be read from last_page_written.
std::string HELP_ENGINE::build_page(PAGE_PLAN* plan)
{
    last_page_written = false;
    const std::string asked = plan->template_name;
    std::string source = fetch_help_template(&plan->template_name);
    // The page file follows a converted template name: when "team_page.tpl" turns into
    // "Team_Page.tpl", the page is written as "Team_Page.html".
    if (plan->template_name != asked && ends_with(plan->template_name, ".tpl"))
        plan->file = plan->template_name.substr(0, plan->template_name.size() - 4) + ".html";
    if (!plan->toc.empty())
        source = fetch_help_template(&plan->toc);
    // A name from a link or a download must stay one file of the help folders.
    if (!folders_ready || !help_file_name_allowed(plan->file) || !help_file_name_allowed(plan->template_name) ||
        (!plan->toc.empty() && !help_file_name_allowed(plan->toc))) {
        // This check has to follow the fetches, because a conversion can put a new name into the
        // plan. The fetch tests the name itself before it downloads or stores anything.
        add_to_log_file("HELP_ENGINE", ("refused help page name " + plan->file).c_str(), true);
        return std::string();
    }
    // Tested before the target is opened, so a page from an earlier build is left as it is when
    // there is no frame.
    if (!frame_template_available()) {
        add_to_log_file("HELP_ENGINE", ("no manual_page.tpl to frame " + plan->file).c_str(), true);
        return plan->file;
    }
    DATA_FILE* file = TEMPLATES_ENGINE::open_target_file(plan->file.c_str(), &help_folder);
    if (file == nullptr)
        return plan->file;
    TEMPLATES_ENGINE* frame = get_template(FRAME_TEMPLATE, true, TEMPLATE_MODE_REPORT, true, false);
    if (frame != nullptr) {
        // Without online mode the manual link leads to the local toc.html. The other three links
        // depend on the host alone and are empty without one.
        const bool online = effective_online_mode() != 0;
        frame->set_text_token("APPLICATION_MANUAL_URL",
                              online ? help_manual_address("index.php?man=duva14&page=duva14").c_str() : "toc.html");
        frame->set_text_token("APPLICATION_HOMEPAGE_URL", help_manual_address("duva/").c_str());
        frame->set_text_token("APPLICATION_FAQ_URL", help_manual_address("knowledge.html").c_str());
        frame->set_text_token("APPLICATION_SUPPORT_URL", help_manual_address("").c_str());
        // The content and the source text may carry markup such as "<br>" and go in through
        // set_token; the plain values use set_text_token.
        frame->set_token("CONTENT", content_output(*plan).c_str());
        frame->set_text_token("TITLE", plan->title.c_str());
        frame->set_text_token("VERSION", make_version_footer_text().c_str());
        frame->set_token("SOURCE", source.c_str());
        frame->set_text_token("FILENAME", plan->file.c_str());
    }
    const bool sent = frame != nullptr && frame->write_buffer_to_target_file(file);
    // The close stands first in the condition, so the target is closed even when there was no
    // frame or the write failed.
    last_page_written = TEMPLATES_ENGINE::close_target_file(file) && sent;
    if (!last_page_written)
        add_to_log_file("HELP_ENGINE", ("Error: " + plan->file + " could not be written").c_str(), true);
    if (!gs_startup_settings.cache_templates)
        clear_templates();
    return plan->file;
}

std::string HELP_ENGINE::make_topic_help_page(const char* text, int32_t page_id, int32_t view_id)
{
    // The text matters only for a negative page id; with any other id it is ignored.
    std::string topic = page_id >= 0 || text == nullptr ? std::string() : std::string(text);
    if (!topic.empty()) {
        // Takes the link wrapping off, so "go('../help/help_roster.html" comes down to "roster".
        for (const char* part : {"go('", "index.php?page=", "../help/", "help_", ".html"})
            erase_every(&topic, part);
        // Set to -1 so that a topic the table does not know can be told from a resolved one below.
        page_id = -1;
        KELM_STRING resolved(topic.c_str());
        resolve_topic(&resolved, &page_id, &view_id);
    }
    // With no page id there is nothing to build. Only a file name is returned, and
    // last_page_written keeps its value from the page before.
    if (page_id < 0)
        return "help_" + topic + ".html";
    PAGE_PLAN plan;
    if (page_id == 0) {
        plan.file = "help_index.html";
        plan.template_name = "help_index.tpl";
        plan.title = "Duvanelle Baseball In-game Help Index";
        // A negative view gives an empty template name, so the index is then built without a table
        // of contents.
        plan.toc = toc_template_name(view_id);
    } else {
        // Going back from the ids to the topic text names the page after its topic. An id without
        // a text is used as a number: 12 gives "help_12.html".
        KELM_STRING resolved;
        resolve_topic(&resolved, &page_id, &view_id);
        std::string name = resolved.is_empty() ? std::to_string(page_id) : std::string(resolved.c_str());
        plan.file = "help_" + name + ".html";
        plan.template_name = "help_" + name + ".tpl";
        // Only the title shows the dots as slashes; the file names keep them, since a slash would
        // be refused there.
        std::string shown = resolved.c_str();
        for (char& c : shown)
            if (c == '.')
                c = '/';
        plan.title = "Duvanelle Baseball In-game Help Page (" + shown + ")";
    }
    return build_page(&plan);
}

std::string HELP_ENGINE::make_named_help_page(const char* name_in)
{
    std::string name = name_in ? name_in : "";
    // Erasing "help_" leaves the "helpb_" prefix alone, so "../help/helpb_league_home.html"
    // becomes "helpb_league_home".
    for (const char* part : {"go('", "../help/", "help_", ".html"})
        erase_every(&name, part);
    // The lists split by letter share one help page each, whatever else the name holds. The search
    // uses a lower-case copy, so a name that matches none of them keeps its own case.
    const std::string folded = lower(name);
    for (const char* letter_page : {"league_players_batting_reg_by_letter", "league_players_pitching_reg_by_letter",
                                    "league_players_by_letter"})
        if (folded.find(letter_page) != std::string::npos) {
            name = std::string("helpb_") + letter_page;
            break;
        }
    PAGE_PLAN plan;
    plan.file = name + ".html";
    plan.template_name = name + ".tpl";
    plan.title = "Duvanelle Baseball In-game Help Page (" + name + ")";
    plan.stub = STUB_NAMED;
    return build_page(&plan);
}

std::string HELP_ENGINE::make_extra_help_page(const char* name_in)
{
    std::string name = name_in ? name_in : "";
    // The prefix is taken off here and put back below, so a name given with or without it leads to
    // the same page.
    for (const char* part : {"go('", "helpx_", "../help/", ".html"})
        erase_every(&name, part);
    PAGE_PLAN plan;
    plan.file = "helpx_" + name + ".html";
    plan.template_name = "helpx_" + name + ".tpl";
    plan.title = "Duvanelle Baseball In-game Help - " + name;
    // A missing template leaves the content empty, but the framed page is still written.
    plan.stub = STUB_NONE;
    return build_page(&plan);
}

std::string HELP_ENGINE::make_manual_page(const char* name_in)
{
    std::string name = name_in ? name_in : "";
    if (name.empty())
        return name;
    // Empty when no manual host is set; erase_every ignores an empty part, so the list below works
    // either way.
    const std::string base = help_manual_address("");
    // Full addresses, relative links and bare names all end as one page name: "pages/batting.html"
    // gives "batting".
    for (const char* part : {"go('", base.c_str(), "index.php?page=", "../help/", "pages/", ".html"})
        erase_every(&name, part);
    if (name == "duva-9")
        name = "toc";
    PAGE_PLAN plan;
    plan.file = name + ".html";
    plan.template_name = name + ".tpl";
    plan.title = "Duvanelle Baseball Manual (" + name + ")";
    plan.mode = TEMPLATE_MODE_HELP_ONLINE;
    plan.stub = STUB_MANUAL;
    plan.not_found = "MANUAL FILE TEMPLATE NOT FOUND: ";
    return build_page(&plan);
}

// Reports one of three outcomes: downloaded, not_in_manual when the server answered with its
// not-found marker, or neither when there was no answer or an empty one. The caller tries another
// name only in the second case.
void HELP_ENGINE::download_template(const std::string& page_name, const std::string& template_name,
                                    bool* downloaded, bool* not_in_manual, std::string* log)
{
    *downloaded = false;
    *not_in_manual = false;
    KELM_STRING encoded;
    url_encode(&encoded, page_name.c_str());
    const std::string address =
        help_manual_address((std::string("fe.php?m=") + MANUAL_ID + "&p=" + encoded.c_str()).c_str());
    std::string answer;
    bool timed_out = false;
    if (address.empty() || help_page_fetcher(address.c_str(), HTTP_GET_MAX_ANSWER, &answer, &timed_out) < 0) {
        if (timed_out)
            error_msgbox("Could not download the page due to a connection timeout.");
        return;
    }
    // A page is text: it ends at a NUL.
    const std::string page = answer.c_str();
    // An empty answer is logged here but does not set not_in_manual, so it causes no second try
    // under the old name.
    if (page.empty() || page.find("[PAGENAMENOTFOUNDINCMS]") != std::string::npos) {
        *not_in_manual = !page.empty();
        if (page.empty())
            log->append("Page not found in CMS: " + page_name + "\n");
        return;
    }
    *downloaded = true;
    if (!write_whole_file(templates_folder, template_name, page.data(), page.size()))
        error_msgbox("Could not open target template file for downloaded help page.");
    log->append("Page updated from server: " + template_name + "\n");
    for (const std::string& path : image_paths(page)) {
        if (path.empty())
            continue;
        const size_t slash = path.rfind('/');
        // The picture is fetched by its full path but stored under the last part alone:
        // "images/2/field.png" is saved as "field.png". Pictures that share a last part overwrite
        // each other.
        const std::string image = slash == std::string::npos ? path : path.substr(slash + 1);
        // A bad name costs only this picture; the loop goes on with the next. A path ending in a
        // slash also lands here, because its last part is empty.
        if (!help_file_name_allowed(image)) {
            error_msgbox("Could not save downloaded help page image because of an invalid image file name.");
            continue;
        }
        std::string bytes;
        bool image_timed_out = false;
        if (help_page_fetcher(help_manual_address(path.c_str()).c_str(), HTTP_GET_MAX_ANSWER, &bytes,
                              &image_timed_out) < 0) {
            if (image_timed_out)
                error_msgbox("Could not download an image due to a connection timeout.");
            continue;
        }
        // An empty answer is dropped before the write, so a picture stored earlier is not replaced
        // by an empty file.
        if (bytes.empty())
            continue;
        if (!write_whole_file(manual_folder, image, bytes.data(), bytes.size()))
            error_msgbox("Could not open target image file for downloaded help page.");
        else
            log->append("Loaded image '" + image + "' from server\n");
    }
}

// Works in three steps: split the name and apply the conversions, decide from the mode and the
// file's age whether to download, then describe where the page came from. The caller's string is
// updated on the way and must be used afterwards in place of the name passed in.
std::string HELP_ENGINE::fetch_help_template(std::string* template_name)
{
    if (template_name->empty())
        return std::string();
    std::string extension;
    // The page name used for the lookup and the server is in lower case, while the template name
    // keeps its case unless a conversion replaces it.
    std::string page_name = lower(*template_name);
    for (const char* end : {".tpl", ".html"})
        if (ends_with(page_name, end)) {
            extension = end;
            page_name.resize(page_name.size() - extension.size());
            break;
        }
    std::string log = "Requested from game: " + *template_name + "\n" + "Page name: " + page_name + "\n";
    // Both names are kept for a second try when the server does not know the new one.
    const std::string page_before = page_name;
    const std::string template_before = *template_name;
    if (const char* to = conversion_of(conversions, page_name)) {
        page_name = to;
        *template_name = page_name + extension;
    } else if (page_name.size() > 4 && page_name.compare(0, 5, "help_") == 0) {
        // Without a conversion for the short name only the page name loses its prefix:
        // "help_roster.tpl" is asked for as "roster" but still stored as "help_roster.tpl".
        page_name.erase(0, 5);
        if (const char* shorter = conversion_of(conversions, page_name)) {
            page_name = shorter;
            *template_name = page_name + extension;
        }
    }
    log += "After conversion: " + page_name + "\n" + "File name: " + *template_name + "\n";

    FOLDER_FILE_INFO info;
    // The name is checked before it is used in a path. The file information is filled in only when
    // all three tests hold, so the code below reads it only for a local copy.
    const bool local = help_file_name_allowed(*template_name) && templates_folder.file_exists(template_name->c_str()) &&
                       templates_folder.get_file_info(template_name->c_str(), &info);
    const int32_t mode = effective_online_mode();
    // With the clock at 1000000 the limit is 395200: a copy written at 395199 is stale, one
    // written at 395200 is not.
    const bool stale = !local || int64_t(std::time(nullptr)) - REFETCH_AGE_SECONDS > info.write_time;
    const bool wanted = mode == 1 || (mode == 2 && stale);

    std::string source;
    // A refused name is not downloaded and takes the local branch instead.
    if (wanted && help_file_name_allowed(*template_name)) {
        bool downloaded = false, not_in_manual = false;
        download_template(page_name, *template_name, &downloaded, &not_in_manual, &log);
        if (!downloaded && not_in_manual) {
            // The names differ after a conversion and also after the loss of the "help_" prefix,
            // so "help_roster" gets its turn when "roster" is unknown.
            if (page_before != page_name) {
                page_name = page_before;
                *template_name = template_before;
                platform_debug_printf(DEBUG_PLATFORM, "Trying to load help page from server: %s\n",
                                      page_name.c_str());
                download_template(page_name, *template_name, &downloaded, &not_in_manual, &log);
            }
            if (!downloaded)
                log += "Page not found in CMS: " + page_name + "\n";
        }
        // When a wanted download fails, the source text stays empty unless the developer tools add
        // the log below.
        if (downloaded)
            source = "This help page retrieved dynamically from our online manual " +
                     std::string(get_current_date_string(DATE_STYLE_LONG).c_str());
    } else {
        source = "This help page retrieved from your local machine.";
        CALENDAR_DATE date;
        // The date is the write time of the local file, and it is left out when the day, month or
        // year is zero.
        if (local && calendar_date_from_time(std::time_t(info.write_time), &date) && date.day && date.month &&
            date.year)
            source += " Last updated from our online manual on " + std::string(get_date_string(date, DATE_STYLE_LONG).c_str());
    }
    // The log goes into the page itself, with its line ends turned into "<br>".
    if (gs_developer_tools) {
        source += "\n" + log;
        replace_until_none(&source, "\n", "<br>");
    }
    return source;
}

// Builds nothing as soon as one .html file exists in the help folder. Otherwise the topic pages
// come first and the manual pages second, all from local templates.
void HELP_ENGINE::check_help_files()
{
    if (!frame_template_available()) {
        add_to_log_file("check_help_files", "no manual_page.tpl: the help pages are not rebuilt");
        return;
    }
    const int16_t kept_mode = gs_startup_settings.online_mode;
    // Held at 0 during the rebuild so that no page waits for the server. The value is put back at
    // the end, so a return added between here and there would leave the online mode switched off.
    gs_startup_settings.online_mode = 0;
    bool html_found = false;
    if (FOLDER_SEARCH* search = FOLDER_SEARCH::begin(&help_folder, ".html", false, FILTER_ENDS_WITH, true)) {
        FOLDER_SEARCH_ENTRY entry;
        // One plain file is enough to end the search; a directory whose name ends in ".html" does
        // not count.
        while (!html_found && search->get_next(&entry))
            html_found = !entry.is_directory;
        FOLDER_SEARCH::end(search);
    }
    if (html_found) {
        add_to_log_file("check_help_files", "ok, html files found in help_path");
    } else {
        add_to_log_file("check_help_files", "No html files found in help_path, rebuilding all manual files");
        if (help_folder.file_exists("help_index.html")) {
            add_to_log_file("check_help_files", "ok, help_index.html found in help_path");
        } else {
            add_to_log_file("check_help_files", "help_index.html not found in help_path, rebuilding all help files");
            // View -1 builds the index without a table of contents.
            make_topic_help_page(nullptr, 0, -1);
            for (int32_t i = 0; i < topics.count; ++i) {
                const auto* topic = static_cast<const HELP_TOPIC*>(topics.get(i));
                // A topic without children gets one page; a topic with children is built once for
                // each child's id as the view and not by itself.
                if (topic->children.count == 0)
                    make_topic_help_page(nullptr, topic->id, -1);
                for (int32_t v = 0; v < topic->children.count; ++v)
                    make_topic_help_page(nullptr, topic->id, static_cast<const HELP_TOPIC*>(topic->children.get(v))->id);
            }
        }
        // The names are collected before any page is built, because building can write stub
        // templates into the folder being searched. Stubs written for the topic pages above are
        // already there and are listed too.
        std::vector<std::string> manual;
        if (FOLDER_SEARCH* search = FOLDER_SEARCH::begin(&templates_folder, ".tpl", false, FILTER_ENDS_WITH, true)) {
            FOLDER_SEARCH_ENTRY entry;
            while (search->get_next(&entry))
                if (!entry.is_directory)
                    manual.push_back(std::string(entry.name, std::strlen(entry.name) - 4) + ".html");
            FOLDER_SEARCH::end(search);
        }
        for (const std::string& name : manual)
            make_manual_page(name.c_str());
    }
    gs_startup_settings.online_mode = kept_mode;
}
