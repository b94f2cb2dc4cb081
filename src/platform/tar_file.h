#pragma once
// Tar archives in the POSIX ustar layout (512-byte blocks; each file a header
// block and its data padded with zeros; two zero blocks at the end). League
// file versions, report sets and data packages travel in them.
//
// Archives come from outside, so unpacking keeps every entry inside the
// target folder: names with a leading "/", a ":" or a ".." step are refused,
// links are never made nor followed, and entries that are not plain files or
// folders are skipped. Each refusal is noted in error_text and unpacking goes
// on with the next entry. An archive whose entries together hold more than
// tar_unpack_limit bytes, or that has more than tar_entry_limit entries, is
// refused before anything is written: a hostile archive cannot fill the
// disk or the folder.

#include <cstdint>

#include "platform/folder.h"
#include "platform/kelm_string.h"

class DATA_FILE;
class PTRARRAY;
class TEXT_FILE;

constexpr int32_t TAR_BLOCK_SIZE = 512;
constexpr int32_t TAR_NAME_SIZE = 100;

// Results of unpacking one entry.
enum : int32_t {
    TAR_NOTHING_WRITTEN = 0,
    TAR_FOLDER_FAILED = 1,
    TAR_EMPTY_FILE_WRITTEN = 2,
    TAR_FILE_WRITTEN = 3,
    TAR_STOPPED = 4,  // an error that ends unpacking
};

constexpr int64_t DEFAULT_TAR_UNPACK_LIMIT = int64_t(1) << 30;
constexpr int32_t DEFAULT_TAR_ENTRY_LIMIT = 100000;
extern int64_t tar_unpack_limit;
extern int32_t tar_entry_limit;

using TAR_PROGRESS_CALLBACK = void (*)(int32_t file_count);

class TAR_FILE {
public:
    TAR_FILE();
    ~TAR_FILE();  // closes the archive
    TAR_FILE(const TAR_FILE&) = delete;
    TAR_FILE& operator=(const TAR_FILE&) = delete;

    bool open(const char* archive_name, const FOLDER* archive_folder);
    // Creates or truncates; a file that cannot be truncated is deleted and
    // made anew.
    bool create(const char* archive_name, const FOLDER* archive_folder);
    // Appends header, data and padding; the entry is named prefix + "/" +
    // file name (the name alone without a prefix), cut to 100 bytes. False
    // also when the entry did not all reach the archive file.
    bool add_file(const char* prefix, const char* file_name, const FOLDER* source_folder);
    // Writes the two zero blocks that end the archive.
    void finish();
    // False when any write to the archive, or its close, failed: a written
    // archive is whole only when this is true.
    bool close();

    // Both clear error_text first and are true when it is still empty.
    bool unpack_all_files(const FOLDER* target);
    // Unpacks the entries whose names contain the name part (case ignored),
    // only the first with first_only; count gets the files written.
    bool unpack_files(const FOLDER* target, const char* name_part, bool first_only, int32_t* count);

    // The next header; false at the end of the archive.
    bool read_header();
    // Passes over the current entry's data.
    void skip_file();
    // Unpacks the entry whose header was just read and returns a TAR_ result;
    // errors are appended to error_text.
    int32_t unpack_file(const FOLDER* target);

    KELM_STRING error_text;
    uint8_t log_files = 0;
    KELM_STRING log_prefix;
    KELM_STRING log_suffix;
    TEXT_FILE* log_file = nullptr;
    // Collects, as new KELM_STRINGs, each folder a file went into and those
    // above it up to the target folder, once each.
    PTRARRAY* created_folders = nullptr;
    // Unpacking "name.ext" first deletes the folder's files "name_*".
    uint8_t replace_versions = 0;
    FOLDER folder;
    KELM_STRING archive_name;
    DATA_FILE* archive = nullptr;
    uint8_t header[TAR_BLOCK_SIZE] = {};
    char entry_name[TAR_NAME_SIZE + 1] = {};
    // Bounded by what the archive holds after the header.
    int32_t entry_size = 0;
    int32_t file_count = 0;
    TAR_PROGRESS_CALLBACK progress_callback = nullptr;
    int32_t progress_every = 1;
    uint32_t last_progress = 0;
    uint32_t progress_interval = 0;  // milliseconds; 0: by count only

private:
    bool next_block_is_header();
    // False, with the reason in error_text, when the archive's entries
    // together pass tar_unpack_limit or tar_entry_limit; the archive is
    // read from its start and left there.
    bool within_unpack_limits();
    // Passes over the current entry's data blocks, if any.
    void skip_data();
    void note_error(const char* text, const char* name);
    void record_folders(const FOLDER* file_folder, const FOLDER* target);
    void report_progress();
    bool archive_readable() const;

    int64_t declared_size = 0;  // the size the header gives
};
