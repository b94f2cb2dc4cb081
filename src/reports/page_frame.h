#pragma once
// The frame every report page shares: the document head ("HEAD_BITS"), the
// league, team or wide page header, the footer ("PAGE_FOOTER") and the bottom
// line with the date and the program's version ("PAGE_BOTTOM_LINE"), each
// filled from its basic template. A page takes its template with
// get_template(name, true, 0, true, false), sets the head and a header, its
// body, the footer, writes itself and, with "cache_templates" off, clears the
// template caches (finish_report_page does the last three steps).

#include <cstdint>

#include "platform/kelm_string.h"

class CALENDAR_DATE;
class DATA_FILE;
class FOLDER;
class LEAGUE;
class PTRARRAY;
class TEAM;
class TEMPLATES_ENGINE;

// The report pages built; the report set's run starts it at 0.
extern uint32_t report_page_count;

// The page's "HEAD_BITS" takes basic template 1; one more page counted (up
// to the largest count). False, and nothing else, without a page.
bool set_head_bits_token(TEMPLATES_ENGINE* page);

// Basic template 6 filled for the title and the league (null: the current
// league) becomes the page's "PAGE_HEADER_LEAGUE". Nothing without a page
// or a league.
void fill_league_page_header(TEMPLATES_ENGINE* page, const char* title, LEAGUE* league);

// Basic template 3 with section 5 (standings) or 4 (title) becomes the
// page's "PAGE_HEADER_TEAM". A summary given is emptied and, in the
// standings form, reads "name - place, record, M# magic, Last 10: w-l, R:
// runs, RA: allowed, Payroll: money". With no game or no team the bare
// header template is set.
void fill_team_page_header(TEMPLATES_ENGINE* page, bool standings, const char* title, TEAM* team,
                           KELM_STRING* summary);

// Basic template 2 with the current league's id and abbreviation becomes the
// page's "PAGE_HEADER_WIDE", for pages of no league or team.
void fill_wide_page_header(TEMPLATES_ENGINE* page);

// "PAGE_FOOTER" := basic template 10; "PAGE_BOTTOM_LINE" := basic template
// 11 with its "VERSION".
void set_page_footer_tokens(TEMPLATES_ENGINE* page);

// Writes the page into the folder as the file name, then clears the
// template caches when "cache_templates" is off. False when the file cannot
// be created or not all of it reached the disk (logged, no box).
bool finish_report_page(TEMPLATES_ENGINE* page, const FOLDER* folder, const char* file_name);

// finish_report_page, a page that could not be written whole logged under
// the generator's name; with no page or folder only the caches are cleared
// (with "cache_templates" off). The second writes into the report tree's
// leagues folder.
bool finish_logged_report_page(TEMPLATES_ENGINE* page, const FOLDER* folder, const char* file_name,
                               const char* generator);
bool finish_league_report_page(TEMPLATES_ENGINE* page, const char* file_name, const char* generator);

// A page written piece by piece into the open file: the file is closed, a
// page not whole (whole false, or the close failed) is logged under the
// generator's name, and the template caches are cleared with
// "cache_templates" off. True when the page is whole.
bool close_appended_report_page(DATA_FILE* file, bool whole, const char* file_name, const char* generator);

// The local date of today in date style 8, " - DUVA Baseball " and the
// version ("14.7 Build 42").
KELM_STRING make_version_footer_text();
KELM_STRING make_version_footer_text(const CALENDAR_DATE& today);

// Empties the list of KELM_STRING (its delete callback deletes them) and
// adds "A" to "Z".
void make_alphabet_list(PTRARRAY* list);

// A new string: the text followed by the one-half sign (byte 189).
KELM_STRING* append_half_sign(const KELM_STRING& text);

// A page written piece by piece into the folder: the file is created at
// once, each piece appended in turn, the end piece takes the footer. finish
// closes it, logs under the generator's name a page that did not reach the
// disk whole and clears the caches with "cache_templates" off; it answers
// whether the page is whole.
class PIECEWISE_PAGE {
public:
    PIECEWISE_PAGE(const KELM_STRING& file_name, const FOLDER* folder, const char* generator);
    ~PIECEWISE_PAGE();
    PIECEWISE_PAGE(const PIECEWISE_PAGE&) = delete;
    PIECEWISE_PAGE& operator=(const PIECEWISE_PAGE&) = delete;
    void add(TEMPLATES_ENGINE* piece);
    bool finish(TEMPLATES_ENGINE* end);
    bool open() const { return file != nullptr; }

private:
    KELM_STRING name;
    const char* generator;
    DATA_FILE* file = nullptr;
    bool whole = false;
};
