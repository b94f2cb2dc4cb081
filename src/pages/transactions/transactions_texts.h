#pragma once
// The texts of the transactions page that follow rules of their own: the
// one-line previews of the news rows and the Offseason Center's intro.

#include <cstdint>
#include <functional>
#include <string>

class WM_STYLE_SET;

// The text with its line breaks as blanks and its link marks
// ("<shown:page#code>") reduced to the shown text, which keeps any "<" or
// ">" of a name; a "<" that opens no mark (no ":", "#" and ">" after it)
// stays. A ":" directly followed by a character other than a blank starts
// a link target, which runs to and with the next ">" (or to the end).
std::string strip_link_marks(const char* text);
// Shortens the text until it measures at most width: "..." is put at its
// end and the two characters before it go, one pair at a time; the
// ellipsis itself always stays.
std::string fit_with_ellipsis(std::string text, int32_t width, const std::function<int32_t(const std::string&)>& measure);
// Both in one, measured in the style (no style: nothing is shortened).
std::string make_one_line_preview(const char* text, const WM_STYLE_SET* style, int32_t width);

// The Top Free Agents intro: before the free-agency filing, the filing date
// (empty without one); after it, the top 25 line.
std::string offseason_center_intro(bool filing_ahead, const char* filing_date);
