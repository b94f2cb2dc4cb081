#pragma once
// A text upper-cased for a title, a header or a caption, by the rule of
// KELM_STRING::to_upper: ASCII letters always, the Latin-1 letters too
// once latin1_case_mapping is on (the program's rule), so that an accented
// name reads in one case.

#include <string>

// Null gives "".
std::string upper_text(const char* text);
std::string upper_text(const std::string& text);
