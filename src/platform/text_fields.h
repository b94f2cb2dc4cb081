#pragma once
// Delimited fields of one line, text splitting and small text tests for the
// readers of comma-separated data files, the report pages and the HTML
// viewer. Every reader stays within its text.

#include <cstdint>

class KELM_STRING;
class PTRARRAY;

// Field index (from 0) of the line between separators into field (emptied
// first). A non-null separator is remembered; a null one uses the last
// given. False when the field is missing, when no separator follows it (so
// a line's last field is read only when the line ends with a separator),
// when it is empty, or when nothing is left of it once one double quote at
// its start and one at its end are dropped.
bool get_delimited_field(const char* separator, int32_t index, const KELM_STRING& line, KELM_STRING* field);
// The field read as atoi reads it; 0 for a missing field.
int32_t get_delimited_field_int(int32_t index, const KELM_STRING& line, const char* separator);
// The field between commas, as a whole number (atol, held to 32 bits) or a
// real number (atof); 0 for a missing field.
int32_t get_csv_field_long(int32_t index, const KELM_STRING& line);
double get_csv_field_double(int32_t index, const KELM_STRING& line);

// Adds to the list a new KELM_STRING for every token of the text that the
// separator's first character closes (empty ones too) and one for a last
// non-empty token. A null text or separator adds nothing.
void split_text(const char* text, const char* separator, PTRARRAY* list);
// As split_text at ",", each token trimmed and read as a whole number into
// a new int32_t added to the list; an empty token between commas gives 0.
void split_int_list(const char* text, PTRARRAY* list);

// True for a non-empty text of "0" to "9" only.
bool is_all_digits(const char* text);
// True for a non-empty text of "0" to "9", "A" to "F" and "a" to "f" only.
bool is_hex_text(const char* text);
