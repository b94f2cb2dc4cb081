#pragma once
// The HTML player (or coach) list a list panel writes of the rows its table
// shows: the shown columns' headings, then the rows cell by cell, into a
// scratch page of the league's temporary HTML folder.

#include <string>
#include <vector>

#include "platform/folder.h"
#include "platform/kelm_string.h"

// One cell as the page shows it: a text (right-aligned or not), or a star
// count.
struct PLAYER_LIST_PAGE_CELL {
    std::string text;
    bool right = false;
    bool star = false;
    double stars = 0.0;
};

struct PLAYER_LIST_PAGE_TABLE {
    std::vector<std::string> headings;
    // Each row has a cell per heading (missing ones print empty).
    std::vector<std::vector<PLAYER_LIST_PAGE_CELL>> rows;
};

// A star count rounded half away from zero: "No star", "1 star", "N stars".
std::string player_list_star_text(double stars);

// Writes the page with the title and filter text into a scratch file named
// after the present time; its folder and name go to folder and file_name.
// False, with nothing written, when the file cannot be created; a page that
// could not be written whole is removed and reported as false.
bool write_player_list_page(const PLAYER_LIST_PAGE_TABLE& table, const char* title, const char* filter,
                            FOLDER* folder, KELM_STRING* file_name);
