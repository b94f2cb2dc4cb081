#pragma once
// The report tree's folders and the letter each has in a report set's files
// list ("<set>_files.txt": one line per file, the letter, a tab, the file
// name). The report set writes the list; the almanac and the upload read it.
// The report set writes a to k, p and s to u; the text, replay and league
// folders (m, n, o, r, z) are there for lists made by hand, which only the
// plain report archive takes.

#include <cstdint>

class DATABASE;
class FOLDER;

struct REPORT_TREE_FOLDER {
    char letter;
    FOLDER* DATABASE::*folder;
    const char* path;  // within the league folder; empty for the folder itself
};

constexpr int32_t REPORT_TREE_FOLDER_COUNT = 19;
extern const REPORT_TREE_FOLDER report_tree_folders[REPORT_TREE_FOLDER_COUNT];

// The entry of the letter; null for a letter the lists do not use.
const REPORT_TREE_FOLDER* find_report_tree_folder(char letter);
// The folder of the letter in the database; null when it has none.
const FOLDER* report_tree_folder(const DATABASE* database, char letter);
