#pragma once
// The list page of what a list table shows: its shown columns and the rows
// of its current page, cell by cell as the table's widgets show them.

class KELM_STRING;
class TABLE;
struct PLAYER_LIST_PAGE_TABLE;

// The headings and visible rows of the table: a text label or a button is
// its text (right-aligned as drawn), a star panel its star count, any other
// cell empty.
void read_player_list_table(const TABLE* table, PLAYER_LIST_PAGE_TABLE* out);
// Writes the table's page with the title and header text; the written
// file's path into file. False when no page was written.
bool make_player_list_from_table(TABLE* table, const char* title, const char* header_text, KELM_STRING* file);
