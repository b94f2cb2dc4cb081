#pragma once
// A game's recap inside its written box score page: a subject and a text
// between the recap markers the box-score templates place, read back for the
// recap editor and replaced in the page file. Only the bytes between
// "<!--RECAP_START-->" and "<!--RECAP_END-->" ever change.

#include <cstdint>
#include <string>

class KELM_STRING;

// The recap text as page HTML: the user's text escaped, line feeds as
// "<br>"; for the page writer (convert_marks) the game's link marks become
// anchors and a final "<br>" is removed.
std::string box_score_recap_html(const char* text, bool convert_marks);

// A line the model wrote into a text file (news, transactions, histories)
// as page HTML: the report anchors it carries become marks, the rest is
// escaped, and the marks become anchors again, so a link survives and
// markup written into the text is shown as text. Within a report run a
// player whose page the run does not write is named without a link.
std::string report_entry_html(const char* entry);

// Subject and text of the page "game_box_<id>.html" in the current box-scores
// folder: the text's "<br>" become line feeds, tags are dropped and entities
// read back; both empty when a marker is missing. False when the page cannot
// be read (both empty).
bool read_recap_from_box_score(int32_t game_id, KELM_STRING* subject, KELM_STRING* text);

// Puts the recap (escaped, line feeds as "<br>") between the page's outer
// markers, through a synced temporary file, so a failed write leaves the
// page as it was; with_links turns the text's link marks into anchors. True
// also for a page without markers (unchanged); false when the recap
// template, the page or the write fails.
bool write_recap_into_box_scores(int32_t game_id, const KELM_STRING& subject, const KELM_STRING& text,
                                 bool with_links = false);
