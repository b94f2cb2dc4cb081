#pragma once
// The fixed keys that stored files are enciphered or checked with live in an
// installed settings file (program_keys.cfg of the program data folder), not
// in the program: files written by one build stay readable by another that
// installs the same values.

class KELM_STRING;

// The value of the key; false, leaving the value empty, when the file or the
// key is missing or the value is empty.
bool get_program_key(const char* name, KELM_STRING* value);
