#pragma once
// Bulk corrections of the loaded game's names database from
// import_export/namefixes.txt: each line "old name<TAB>new name" renames the
// first name record whose text equals the old name, ignoring case.

class KELM_STRING;

// False only when the file cannot be opened; the result text says what was
// done either way.
bool replace_names(KELM_STRING* result);
