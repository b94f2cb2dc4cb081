#pragma once
// The one object behind the in-game help: its folders in the user's custom
// data (built pages, templates, the online manual's images) and the page
// name conversions of the online manual (misc/conversions.txt).

#include <cstdint>
#include <string>

#include "platform/folder.h"
#include "platform/kelm_string.h"
#include "platform/ptrarray.h"

struct HELP_CONVERSION {
    KELM_STRING from;
    KELM_STRING to;
    int32_t value = 0;
};

class HELP_ENGINE {
public:
    // Makes the three folders when they are missing and reads the
    // conversions.
    HELP_ENGINE();
    ~HELP_ENGINE();
    HELP_ENGINE(const HELP_ENGINE&) = delete;
    HELP_ENGINE& operator=(const HELP_ENGINE&) = delete;

    // Reads $MYCUSTDATA/misc/conversions.txt anew: one pair a line, "from",
    // a tab, "to", each trimmed; a line without both is skipped. A missing
    // file leaves the list empty. False when the file is there but cannot be
    // read.
    bool load_conversions();
    // Nothing changes the conversions while the program runs, so nothing is
    // ever written back.
    bool save_conversions();
    // Appends the help topic table (help_topics.h) to the topics.
    void build_help_topic_table();
    void clear_topics();
    // See resolve_help_topic (help_topics.h).
    void resolve_topic(KELM_STRING* text, int32_t* page_id, int32_t* view_id) const;

    // The four builders write a help page into help_folder from its content
    // template (a stub template written first where one is missing) framed
    // by manual_page.tpl, and give its file name (empty when the name is
    // refused). last_page_written tells whether the page reached the disk.
    // The topic page of the ids (page 0 the help index with the table of
    // contents of the view), or of the text when page_id is negative.
    std::string make_topic_help_page(const char* text, int32_t page_id, int32_t view_id);
    // The help page of a help name ("helpb_..." of a browser page).
    std::string make_named_help_page(const char* name);
    // A "helpx_" page: no stub.
    std::string make_extra_help_page(const char* name);
    // A page of the manual; empty for an empty name.
    std::string make_manual_page(const char* name);
    // The source text of the template: with the online manual asked for by
    // "online_mode" (never 0, always 1, 2 when the local copy is missing or
    // more than 7 days old) and a manual host set, the template is fetched
    // and stored with the pictures it names. The name may change through a
    // conversion.
    std::string fetch_help_template(std::string* template_name);
    // The start-up check: with no .html file in help_folder, every topic
    // page (unless help_index.html is there) and every manual page is built.
    void check_help_files();

    // Owned HELP_TOPIC records, in table order.
    PTRARRAY topics{10};
    FOLDER help_folder;       // $MYCUSTDATA/help
    FOLDER templates_folder;  // $MYCUSTDATA/help/templates
    FOLDER manual_folder;     // $MYCUSTDATA/help/duva14
    // Owned HELP_CONVERSION records, in file order.
    PTRARRAY conversions{50};
    bool conversions_changed = false;
    // All three folders could be had.
    bool folders_ready = false;
    bool last_page_written = false;

private:
    struct PAGE_PLAN;
    std::string build_page(PAGE_PLAN* plan);
    bool write_stub(const std::string& template_name, const char* headline, const char* text) const;
    std::string content_output(const PAGE_PLAN& plan) const;
    void download_template(const std::string& page_name, const std::string& template_name, bool* downloaded,
                           bool* not_in_manual, std::string* log);
};

// The online manual's host ("help_manual_host" of app.cfg, empty by
// default: nothing is ever fetched) and the https address of a path on it;
// empty when the host is not one plain host name.
std::string help_manual_address(const char* path);

// What fetches a manual page or picture (http_get; tests put a fake here).
// The result is the answer's length in bytes (pictures hold NULs), -1 for
// no answer.
extern int32_t (*help_page_fetcher)(const char* address, int32_t max_bytes, std::string* answer, bool* timed_out);

// The engine the start-up makes; null before and after.
extern HELP_ENGINE* help_engine;
