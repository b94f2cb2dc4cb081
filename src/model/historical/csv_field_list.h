#pragma once
// A comma-separated line as a list of field texts: the form in which the
// readers of the historical database and the game's other CSV inputs keep
// the rows they need. A field list is a PTRARRAY of owned KELM_STRINGs.

#include <cstdint>

class KELM_STRING;
class PTRARRAY;

// The buffer a CSV line is read into: at most 2047 characters.
constexpr int32_t CSV_LINE_SIZE = 2048;

// Empties the list, then appends one field per comma-separated field of the
// line (nothing for a null line). Commas inside double quotes stay in their
// field as "/", and double quotes are dropped. The line is changed in place.
// Keeps no state between calls: lines may be split alternately.
void split_csv_line(PTRARRAY* list, char* line);
// Makes the list an empty field list (grow step 15), fills it from the line
// and returns it.
PTRARRAY* make_csv_field_list(PTRARRAY* list, char* line);
// The field at the index; one shared empty text outside the list.
const KELM_STRING& get_csv_field(const PTRARRAY* list, int32_t index);
// Deletes every field of the list and sets its count to 0; the block stays.
void delete_list_items(PTRARRAY* list);
// delete_list_items, then frees the list's block.
void free_csv_field_list(PTRARRAY* list);

// The single-field readers, which test a raw line before it is split. Field
// n is the text between the n-th comma (or the line's start) and the next
// comma, without one leading and one trailing double quote; a field that no
// comma follows reads as empty (append "," to reach the last column). Copies
// at most size - 1 characters; false, and an empty out, when there is no
// such field.
bool get_delimited_field(const char* line, int32_t index, char* out, int32_t size);
// The field as a number: 0 for no field or a text that is not a decimal
// number (a header word, an empty field); clamped to 32 bits.
int32_t get_delimited_field_int(const char* line, int32_t index);
// A decimal integer (optional "-", digits only) into value, clamped to 32
// bits; false, and 0, for anything else.
bool parse_csv_number(const char* text, int32_t* value);
// The leading decimal integer of a text (one "-" allowed), read in 64 bits
// (a longer run of digits stays at 18 nines); 0 for a null or empty text or
// one that starts with no digit. The statistics rows read their counts so.
int64_t leading_number(const char* text);
