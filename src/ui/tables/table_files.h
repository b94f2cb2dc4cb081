#pragma once
// The table files of a list in the tables folder: the saved views and the
// saved filters (a count and that many records), and the safe replacement
// of any of them. The state file is the table's own (table.cpp).

#include <cstdint>

class FOLDER;
class MEMORY_DEVICE;
class PTRARRAY;

// Replaces the file with the bytes: written to "<name>.tmp", flushed to the
// disk and renamed over the file, so a failed write (a full disk) keeps the
// earlier file whole. False, with no file changed, when anything failed.
bool replace_table_file(const FOLDER* folder, const char* name, const MEMORY_DEVICE& bytes);

// Reads the views (filters) file into the list: the list is replaced by the
// records read up to the first that fails. A missing file, or a count that
// is negative or claims more records than the file's bytes can hold, leaves
// the list unchanged. False unless every record was read; a file that did
// not read whole is moved aside (list_files.h), or, when it cannot be, held
// so that the table never writes over it, and the user is told once.
bool read_saved_views(const FOLDER* folder, const char* name, PTRARRAY* views);
bool read_saved_filters(const FOLDER* folder, const char* name, PTRARRAY* filters);
// The file's bytes: the count and each record.
void put_saved_views(MEMORY_DEVICE* device, const PTRARRAY& views);
void put_saved_filters(MEMORY_DEVICE* device, const PTRARRAY& filters);
