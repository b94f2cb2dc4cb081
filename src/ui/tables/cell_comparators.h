#pragma once
// The cell members of the list comparator family (platform/list_order.h):
// how the in-game HTML viewer orders the body rows of a sortable table by
// the clicked column. The sorter gives each row the column cell's text and
// a number read from it, and picks the comparator by the column's sort
// kind. Each comparator gives its natural order for flag 0 (smaller, or
// earlier, first) and the reverse otherwise.

#include <cstdint>

#include "platform/ptrarray.h"

// One row as the sorter hands it over: the clicked column's text (not
// owned; null when the row has no such cell) and its sort number.
struct HTML_SORT_ROW {
    const char* text = nullptr;
    float number = 0.0f;
    void* row = nullptr;  // the sorter's own row
};

// The sort number of a cell: its text with every "," removed, read as a
// decimal number (leading blanks skipped; 0 without a number).
float html_cell_sort_number(const char* text);

int compare_cells_numeric(const void* a, const void* b, void* flag);   // the sort numbers
int compare_cells_text(const void* a, const void* b, void* flag);      // collated, no case; 0 when empty
int compare_cells_date(const void* a, const void* b, void* flag);      // dd?mm?yyyy; 0 unless both are 10 long
int compare_cells_money(const void* a, const void* b, void* flag);     // "$1,500", "$950k", "$1.5m"; empty first
int compare_cells_height(const void* a, const void* b, void* flag);    // 6' 2"; 0 when empty
int compare_cells_position(const void* a, const void* b, void* flag);  // others, C, 1B ... RF; 0 when empty

// The comparator of a sort kind 1 to 6 (the order above); null otherwise.
PTRARRAY_COMPARE get_cell_comparator(int32_t sort_kind);
