#pragma once
// Small pieces the league history pages share: number texts in the forms
// those pages print, the upper-case copy of a title and the progress dialog
// a long page keeps the screen alive with.

#include <cstdint>
#include <string>

class DATA_FILE;
class TEMPLATES_ENGINE;

// "%ld" of a 32-bit value and "%hd" of its low 16 bits.
std::string history_ld(int32_t value);
std::string history_hd(int32_t value);

// Whole innings, ".", the remaining outs ("1234.2").
std::string history_innings_text(int32_t innings, int32_t outs);

// Wins over decisions; 0 without a decision.
double history_win_pct(int32_t wins, int32_t losses);

// The first and last season joined by "-" ("1998-2012").
std::string history_from_to(int32_t first, int32_t last);

// The text in upper case (ASCII letters).
std::string history_upper(const char* text);

// Sets TITLE, TITLE_UPPER, SUBTITLE and SUBTITLE_UPPER of the template to the
// title and subtitle the page head was written with.
void set_history_page_titles(TEMPLATES_ENGINE* engine);

// The global progress dialog with "Please wait..." and the text, opened
// unless one is open already; one opened here closes with the object.
class HISTORY_PROGRESS {
public:
    explicit HISTORY_PROGRESS(const char* text);
    ~HISTORY_PROGRESS();
    HISTORY_PROGRESS(const HISTORY_PROGRESS&) = delete;
    HISTORY_PROGRESS& operator=(const HISTORY_PROGRESS&) = delete;

private:
    bool opened = false;
};

// Appends the template with no token values to the page.
void append_history_template(DATA_FILE* file, const char* name);
