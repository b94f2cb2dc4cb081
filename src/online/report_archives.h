#pragma once
// What the league's web server receives of the report tree: the files list
// the report set wrote ("<set>_files.txt", report_tree.h) turned into a
// gzip-compressed tar archive that the owner unpacks on the server, into a
// PHP archive whose HTML pages travel as page records for a server-side
// import into MySQL, or into a plain copy in a local folder. The report
// upload dialog calls these from its buttons and its automated run; they run
// on the one thread behind the progress dialog.

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/folder.h"
#include "platform/kelm_string.h"

constexpr const char* REPORT_UPLOAD_SET_NAME = "reports_set_online_league";
constexpr const char* REPORT_TAR_NAME = "reports.tar";
constexpr const char* REPORT_ARCHIVE_NAME = "reports.tar.gz";
constexpr const char* PHP_EXPORT_FOLDER = "web_export";
constexpr int32_t PAGE_RECORDS_PER_FILE = 500;
constexpr int32_t REPORT_LIST_LINE_SIZE = 4096;

// Where each reader puts a file of a path code; the local folder and the
// plain archive's member path are the report tree's (report_tree.h).
struct REPORT_PATH_CODE {
    char code;
    // HTML pages of the code become page records in the PHP archive.
    bool page_records;
    // Member folder in the PHP archive for other files ("" its root); null:
    // the PHP archive does not take the code.
    const char* php_folder;
    // Folder below the copy folder ("" the copy folder itself); null: not
    // copied.
    const char* copy_folder;
    // Folder below the remote base folder of a file-by-file upload; null:
    // the code is not uploaded that way.
    const char* remote_folder;
};
// The entry of the code; null for a code no reader knows.
const REPORT_PATH_CODE* find_report_path_code(char code);

// A list line that names a file: a code, a TAB and a name; everything else
// in the list is passed over.
bool is_report_list_entry(const char* line);
// A listed name stays in its folder: no "/", no "..", not empty. The list
// is a file anyone can edit; a name reaching outside the report tree would
// publish a private file.
bool is_report_list_name(const char* name);

// One page record: the code, a TAB, the name without its last five
// characters, a TAB, the page up to its first NUL with TAB, CR and LF as
// blanks, and a LF; a record is one line.
void append_page_record(char code, const char* name, const char* page, size_t page_length, std::string* record);

// The upload dialog's part of the work: the set whose list is read, the
// archive made last (what an upload sends), and the status line.
struct REPORT_UPLOAD_FILES {
    KELM_STRING set_name{REPORT_UPLOAD_SET_NAME};
    // Empty until an archive was written whole; every run, and a failed one
    // for good, forgets the archive of an earlier one (and both flags), so
    // no stale archive is ever sent as new.
    KELM_STRING archive_name;
    FOLDER archive_folder;
    bool archive_created = false;
    bool php_archive_created = false;
    KELM_STRING status;
};

// reports.tar.gz in import_export; true when it was written whole.
bool create_archive(REPORT_UPLOAD_FILES* files);
// reports.tar.gz with the page records in import_export/web_export, which
// is emptied first; true when it was written whole.
bool create_php_archive(REPORT_UPLOAD_FILES* files);
// Copies the listed pages and pictures into the copy folder (an absolute
// path; nothing when empty) and its sub-folders.
void copy_files_now(REPORT_UPLOAD_FILES* files, const char* copy_folder);
