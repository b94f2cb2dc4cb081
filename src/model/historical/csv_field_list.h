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
