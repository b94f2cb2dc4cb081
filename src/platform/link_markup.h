#pragma once
// Link marks name persons and teams inside the game's texts:
// "<Name:player#12>". The text widget shows them as links; report pages need
// them as anchors, and plain texts need the bare names. Also the small HTML
// text helpers of the report pages.
//
// The functions returning const char* hand out a ring of three results of
// their own: a result stays valid until the third following call of the
// same function.

#include <cstdint>
#include <string>

class KELM_STRING;

// Line breaks ("\n" and the narration's "(nl)") become "<br>", marks become
// anchors to the report pages one folder below the report root; managers,
// who have no page, become their plain names. Names are escaped for HTML; a
// mark whose id is not a decimal number is shown escaped, as plain text.
void convert_link_marks_to_html(KELM_STRING* text);
// The text escaped for HTML (&, <, >, ", ' and %), the link marks kept as
// they are (with keep_marks) for convert_link_marks_to_html to make anchors
// of: data text never becomes markup.
std::string escape_html_keeping_link_marks(const char* text, bool keep_marks);
// Report anchors back into marks.
void convert_html_links_to_marks(KELM_STRING* text);
// Keeps the names, drops the kind words and ids.
void remove_link_marks(KELM_STRING* text);

const char* stats_set_name(int32_t set);
const char* stats_set_options_html(int32_t selected, bool short_list);
// The option elements of the statistics splits 1..32, or 1..74 with
// long_list, named by split_name_text, the selected one marked.
const char* split_options_html(int32_t selected, bool long_list);
const char* escape_html_text(const char* text);
const char* escape_html_text_2(const char* text);
const char* encode_url_blanks(const char* text);
// Double quotes become "'" and commas blanks.
const char* csv_safe_text(const char* text);
