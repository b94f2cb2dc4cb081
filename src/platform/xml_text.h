#pragma once
// Texts written into XML files (attribute values, element texts) by the
// exports: the program's 8-bit text with XML's reserved characters as
// entities, so a name such as A & "B" <C> keeps the document well formed.

#include <string>

// Appends the text with &, <, >, " and ' as entities, each escape run of a
// character above U+00FF (see text_file.h) as a character reference, and
// the control bytes XML cannot carry (all below 0x20 but tab, line feed and
// carriage return) left out. A null text appends nothing.
void append_xml_text(std::string* out, const char* text);
std::string xml_text(const char* text);
