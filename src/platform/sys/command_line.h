#pragma once
// Turning a command-line text into arguments, and the list of drive roots.

#include <cstdint>

// Splits the text in place (terminators are written into it) and returns a
// heap array (free with free()) of count + 2 pointers: element 0 the program
// file's full path, then one per word, then null. A word runs to the next
// blank outside double quotes; a quote opening a word and one closing it are
// dropped, quotes inside a word stay. The out count is the number of words + 1.
// The program file's full path (static buffer).
const char* program_file_path();

char** split_command_line(char* text, int32_t* out_count);

// Roots of the drives, each terminated, an empty entry at the end (static
// buffer). There is one root here: "/".
bool get_logical_drives(const char** out);
