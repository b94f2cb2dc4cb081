#pragma once
// The "Report" menu's two actions of every list panel: the table's shown
// rows written as an HTML list, then opened in the game's browser page or
// handed to the system's opener as a file (an argument list, never a
// shell).

#include <cstdint>

class PANEL_FRAME;
class TABLE;
class WM_SCREEN_OBJECT;

// "No data available!" when no row of the table fits a page, "Error
// generating report." when the list is not written (boxes with the help
// topic), 0 then; else the opening link's result.
int32_t write_list_report(WM_SCREEN_OBJECT* sender, TABLE* table, const PANEL_FRAME* frame, const char* title,
                          bool open_in_page, int32_t help_topic);
