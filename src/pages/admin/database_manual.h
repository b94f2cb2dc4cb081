#pragma once
// The developers' manual generator of the database information page: the
// help page templates joined into one manual.html in the order and with the
// headings of toc.csv, the links between help pages turned into links to
// anchors of the document and the help pictures found from its folder.

#include <cstdint>
#include <string>

class FOLDER;

// One used line of toc.csv: the heading level, the page (the anchor and the
// template's base name) and the heading text.
struct MANUAL_TOC_ENTRY {
    int32_t level = 0;
    std::string page;
    std::string heading;
};

// A line of exactly five tab-separated fields whose level is 1 to 6 and
// whose page name is a plain name of letters, digits, "_", "." and "-"
// (never "." or "..", so no page reads a file outside the templates).
// False for any other line.
bool parse_manual_toc_line(const std::string& line, MANUAL_TOC_ENTRY* entry);

// The section of the entry over the joined template text: the anchored
// heading, then the text without its leading headings and page footer,
// with help links made anchor links and picture paths made relative to
// the manual's folder, inside comments that name the template.
std::string manual_section(const MANUAL_TOC_ENTRY& entry, const std::string& template_text);

// Writes manual.html in the working folder from its toc.csv and the
// templates' folder. The file is put in place only once complete, so a
// failed write keeps the manual there was; false then, and false without
// toc.csv. skipped receives the number of toc.csv lines not used.
bool generate_manual(const FOLDER& working_folder, const FOLDER& templates_folder, int32_t* skipped);

// The developer tool: the templates of $MYCUSTDATA/help/templates and the
// working folder "manual/tools/pdf" beside $MYCUSTDATA. The outcome is
// logged.
bool generate_installed_manual();
