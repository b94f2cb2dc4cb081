#pragma once
// The start-up read of the win-expectancy table the games look up (the
// table itself and the reader of one file are declared with the game).

constexpr const char* WPA_TABLE_FILE = "wpa_table.txt";

// The table of the user's data folder ("misc" below it), else the one
// installed with the program. False, the table unchanged and a log line,
// when neither can be read.
bool load_wpa_table();
