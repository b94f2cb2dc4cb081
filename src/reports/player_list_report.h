#pragma once
// The HTML player list a list panel writes of its table's shown rows.

class KELM_STRING;
class TABLE;

// Writes the table's rows with the title and header text; the written
// file's path into file. False when no report was written.
bool make_player_list_from_table(TABLE* table, const char* title, const char* header_text, KELM_STRING* file);
