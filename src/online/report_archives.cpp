/*
 * Turns the files list of a report set into a tar.gz archive, a PHP archive or a plain copy in a
 * local folder. Each of the three entry points opens the list, counts its lines, opens it again
 * and works through it line by line, splitting an entry into a path code and a name. The plain
 * archive takes its folders from the report tree; the PHP archive and the copy take theirs from
 * path_codes. The archive runs write reports.tar first, compress it and then delete it. They share
 * REPORT_UPLOAD_FILES, whose archive name is set at the start of the work and survives only a run
 * without errors.
 */
#include "online/report_archives.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/database/report_tree.h"
#include "platform/data_file.h"
#include "platform/gzip_file.h"
#include "platform/message_boxes.h"
#include "platform/progress_dialog.h"
#include "platform/tar_file.h"
#include "platform/text_file.h"

namespace {

// Columns follow REPORT_PATH_CODE: code, page records, PHP folder, copy folder, remote folder.
// Null and "" differ: 'a' with "" goes to the root of the PHP archive and of the copy, while 'z'
// with null is refused by the PHP archive and passed over by the copy. The HTML pages of 'a' are
// stored as ordinary files, since page_records is false there.
const REPORT_PATH_CODE path_codes[] = {
    {'a', false, "", "", "/html"},
    {'b', true, "leagues", "leagues", "/html/leagues"},
    {'c', true, "teams", "teams", "/html/teams"},
    {'d', true, "players", "players", "/html/players"},
    {'e', true, "box_scores", "box_scores", "/html/box_scores"},
    {'f', true, "game_logs", "game_logs", "/html/game_logs"},
    {'g', true, "coaches", "coaches", "/html/coaches"},
    {'h', true, "history", "history", "/html/history"},
    {'i', false, "images", "images", "/html/images"},
    {'k', false, "scripts", nullptr, nullptr},
    {'m', false, nullptr, nullptr, nullptr},
    {'n', false, nullptr, nullptr, nullptr},
    {'o', false, nullptr, nullptr, nullptr},
    {'p', false, "messages", nullptr, nullptr},
    {'r', false, nullptr, nullptr, nullptr},
    // The pictures sit beside images in a copy, below it everywhere else.
    {'s', false, "images/person_pictures", "person_pictures", "/html/images/person_pictures"},
    {'t', false, "images/team_logos", "team_logos", "/html/images/team_logos"},
    {'u', false, "images/league_logos", "league_logos", "/html/images/league_logos"},
    {'z', false, nullptr, nullptr, nullptr},
};

// Must name each non-empty copy_folder of path_codes: copy_files_now creates these folders up
// front and later enters them without creating, so a folder missing here would have its files
// passed over without a message.
const char* const copy_sub_folders[] = {"players", "teams", "coaches", "leagues", "box_scores", "game_logs",
                                         "history", "images", "person_pictures", "team_logos", "league_logos"};

// Pages are our own files, but a list can name anything: a page larger than
// this is not one the report set wrote.
constexpr long LARGEST_PAGE = 64L * 1024 * 1024;
// Pages up to 16383 bytes fit without growing, because read_page asks for one byte more than the
// page has.
constexpr int32_t PAGE_BUFFER_START = 16384;

// Shown and logged (error_msgbox does both).
void fail(const char* message)
{
    error_msgbox(message);
}

// The default set name gives "reports_set_online_league_files.txt". A true result also proves that
// current_database and its import_export folder are set, which create_archive relies on when it
// uses both without a check of its own.
bool open_list(const REPORT_UPLOAD_FILES& files, TEXT_FILE* list)
{
    if (!current_database || !current_database->import_export_folder)
        return false;
    const std::string name = std::string(files.set_name.c_str()) + "_files.txt";
    return list->open(current_database->import_export_folder, name.c_str(), TEXT_FILE_READ, false);
}

// The list is read twice, never held: once for the count the progress
// texts give, then for the work.
int32_t count_lines_and_rewind(const REPORT_UPLOAD_FILES& files, TEXT_FILE* list)
{
    char line[REPORT_LIST_LINE_SIZE];
    int32_t lines = 0;
    while (list->read_whole_line(line, sizeof line))
        ++lines;
    list->close();
    return open_list(files, list) ? lines : -1;
}

// With "Adding file", 40 and 1001 the text reads "Adding file 40 out of 1001...".
void show_line_progress(const char* verb, int32_t line, int32_t lines)
{
    char text[96];
    std::snprintf(text, sizeof text, "%s %d out of %d...", verb, line, lines);
    set_progress_bar_text(text, true);
}

void set_created_status(REPORT_UPLOAD_FILES* files)
{
    files->status.set("Created archive file ");
    files->status.append(files->archive_name.c_str());
    files->status.append(" in /import_export folder");
}

// empty() clears the string here; it is not a test as in std::string.
void forget_archive(REPORT_UPLOAD_FILES* files)
{
    files->archive_name.empty();
}

// Both kinds share the one remembered archive: a new run of either kind
// replaces it, so neither upload may go on sending what was there before.
void start_archive_run(REPORT_UPLOAD_FILES* files)
{
    files->status.empty();
    files->archive_created = false;
    files->php_archive_created = false;
}

// Upper and lower case count alike, so "Index.HTML" is a page. The length check comes first
// because the subtraction below would otherwise point before the start of a short name.
bool ends_with_html(const std::string& name)
{
    if (name.size() < 5)
        return false;
    const char* tail = name.c_str() + name.size() - 5;
    return strcasecmp(tail, ".html") == 0;
}

// "  padded.html  " becomes "padded.html". Text of blanks alone becomes an empty name, which
// is_report_list_name then refuses.
std::string trimmed(const char* text)
{
    std::string name(text);
    const size_t first = name.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return std::string();
    const size_t last = name.find_last_not_of(" \t\r\n");
    return name.substr(first, last - first + 1);
}

// The whole page into the buffer, which only grows; false when it cannot
// be read.
bool read_page(const FOLDER* folder, const char* name, std::vector<char>* buffer, size_t* length)
{
    FILE* stream = folder ? folder->open_file("rb", name) : nullptr;
    if (!stream)
        return false;
    bool read = std::fseek(stream, 0, SEEK_END) == 0;
    // Any failure so far leaves -1 here, which the range check below turns into a false result.
    const long size = read ? std::ftell(stream) : -1;
    read = size >= 0 && size <= LARGEST_PAGE && std::fseek(stream, 0, SEEK_SET) == 0;
    if (read) {
        // A page of 20000 bytes grows the starting buffer of 16384 to 20001; a later page of 300
        // bytes leaves it at that size.
        if (buffer->size() < size_t(size) + 1)
            buffer->resize(size_t(size) + 1);
        read = std::fread(buffer->data(), 1, size_t(size), stream) == size_t(size);
        *length = size_t(size);
    }
    std::fclose(stream);
    return read;
}

// The open record file of a PHP archive run and its count.
struct RECORD_FILES {
    DATA_FILE* file = nullptr;
    int32_t number = 0;
    int32_t records = 0;
    char name[32] = {};
};

// Closes the open record file and stores it at the archive's root; false
// when any record did not reach it or it could not be stored.
bool store_record_file(RECORD_FILES* records, TAR_FILE* tar, const FOLDER* folder)
{
    // No open file is a success: that is the state before the first list line has opened record
    // file 1.
    if (!records->file)
        return true;
    // Closed before it is added, since the archive picks the file up by name from the folder and
    // must find all its records there.
    const bool closed = close_data_file(&records->file);
    return tar->add_file(nullptr, records->name, folder) && closed;
}

bool open_next_record_file(RECORD_FILES* records, const FOLDER* folder)
{
    ++records->number;
    records->records = 0;
    std::snprintf(records->name, sizeof records->name, "reports_%d.txt", records->number);
    records->file = open_data_file(folder, records->name, DATA_FILE_WRITE, 0);
    return records->file != nullptr;
}

// ERROR ends the loop and lets the run go through its common clean-up; STOP makes the caller leave
// at once through stop_php_run.
enum PHP_ENTRY_RESULT { PHP_ENTRY_DONE, PHP_ENTRY_ERROR, PHP_ENTRY_STOP };

// What one PHP run carries from line to line. page and record are reused so that each page need
// not allocate anew. The page vector is built with parentheses because its argument is a size, not
// a first element.
struct PHP_RUN {
    TAR_FILE tar;
    RECORD_FILES records;
    std::vector<char> page = std::vector<char>(PAGE_BUFFER_START);
    std::string record;
};

// Sends one entry down one of two ways: an HTML page of a code with page_records becomes a line in
// the open record file, and anything else becomes an archive member of its own. "b", "logo.png" is
// stored as leagues/logo.png, while "b", "league_1.html" adds a record. The caller must have
// opened a record file before.
PHP_ENTRY_RESULT add_php_entry(PHP_RUN* run, char code, const std::string& name)
{
    const REPORT_PATH_CODE* entry = find_report_path_code(code);
    const FOLDER* local = report_tree_folder(current_database, code);
    // Covers two cases with one message: a code that path_codes lacks, and one it has with a null
    // PHP folder, such as 'z'.
    if (!entry || !entry->php_folder) {
        fail("FTP_UPLOAD_DIALOG::create_php_archive - unknown path code");
        return PHP_ENTRY_ERROR;
    }
    if (!is_report_list_name(name.c_str())) {
        fail("FTP_UPLOAD_DIALOG::create_php_archive - a listed name leaves its folder");
        return PHP_ENTRY_ERROR;
    }
    if (!entry->page_records || !ends_with_html(name))
        return run->tar.add_file(entry->php_folder, name.c_str(), local) ? PHP_ENTRY_DONE : PHP_ENTRY_ERROR;
    size_t length = 0;
    if (!read_page(local, name.c_str(), &run->page, &length)) {
        fail("FTP_UPLOAD_DIALOG::create_php_archive - could not open report file");
        return PHP_ENTRY_STOP;
    }
    run->record.clear();
    append_page_record(code, name.c_str(), run->page.data(), length, &run->record);
    // Fits in 32 bits: read_page refuses pages above 64 MiB, and the name comes from a list line
    // of at most REPORT_LIST_LINE_SIZE.
    const int32_t size = int32_t(run->record.size());
    if (run->records.file->write(run->record.data(), size) != size || run->records.file->has_error()) {
        // A record lost here would be a page missing from the site with the
        // archive reported whole.
        fail("FTP_UPLOAD_DIALOG::create_php_archive - could not write page record");
        return PHP_ENTRY_ERROR;
    }
    // Counted only after a complete write; this count decides when the next record file is opened.
    ++run->records.records;
    return PHP_ENTRY_DONE;
}

// Stops the run where it stands, as a failure.
bool stop_php_run(PHP_RUN* run, TEXT_FILE* list)
{
    close_data_file(&run->records.file);
    run->tar.close();
    close_progress_bar_dialog();
    list->close();
    return false;
}

}  // namespace

// The result points into the constant table, so it stays valid and must not be freed.
const REPORT_PATH_CODE* find_report_path_code(char code)
{
    for (const REPORT_PATH_CODE& entry : path_codes)
        if (entry.code == code)
            return &entry;
    return nullptr;
}

bool is_report_list_entry(const char* line)
{
    // The length test comes first, so that line[1] exists. "b\t" is too short to hold a name;
    // "b\tc" is the shortest kind of entry.
    return std::strlen(line) > 2 && line[1] == '\t';
}

bool is_report_list_name(const char* name)
{
    // Backslashes are refused as well as slashes. The test for ".." looks at the whole name, so
    // "a..b.html" is refused too.
    return name[0] != '\0' && std::strpbrk(name, "/\\") == nullptr && std::strstr(name, "..") == nullptr;
}

void append_page_record(char code, const char* name, const char* page, size_t page_length, std::string* record)
{
    record->push_back(code);
    record->push_back('\t');
    const size_t name_length = std::strlen(name);
    // The five characters are the ".html" that ends_with_html has found: "Index.HTML" is recorded
    // as "Index". A shorter name is recorded as empty instead of making the length wrap around.
    record->append(name, name_length >= 5 ? name_length - 5 : 0);
    record->push_back('\t');
    const void* nul = std::memchr(page, '\0', page_length);
    const size_t length = nul ? size_t(static_cast<const char*>(nul) - page) : page_length;
    // Blanking starts at the page text, so the TABs already written between the fields survive.
    // "one\ttwo\r\nthree" becomes "one two  three", with two blanks for the CR and LF.
    const size_t start = record->size();
    record->append(page, length);
    for (size_t i = start; i < record->size(); ++i)
        if ((*record)[i] == '\t' || (*record)[i] == '\r' || (*record)[i] == '\n')
            (*record)[i] = ' ';
    record->push_back('\n');
}

// A line that names no entry is skipped, but a bad entry ends the whole run, so the archive is
// never reported as created with a listed file left out.
bool create_archive(REPORT_UPLOAD_FILES* files)
{
    start_archive_run(files);
    forget_archive(files);
    TEXT_FILE list;
    if (!open_list(*files, &list)) {
        fail("FTP_UPLOAD_DIALOG::create_archive - could not open text file");
        return false;
    }
    const int32_t lines = count_lines_and_rewind(*files, &list);
    if (lines < 1) {
        list.close();
        files->status.set("No report files listed: create the reports first.");
        return false;
    }
    const FOLDER* folder = current_database->import_export_folder;
    // The size grows by one for each 20 lines, the same interval at which the loop below shows its
    // progress: 1001 lines give 100.
    open_progress_bar_dialog("Creating archive", "Adding files...", lines / 20 + 50, false);
    // Set before the archive exists, so each failure from here on has to reach forget_archive.
    files->archive_name.set(REPORT_ARCHIVE_NAME);
    files->archive_folder = *folder;
    bool error = false;
    TAR_FILE tar;
    if (!tar.create(REPORT_TAR_NAME, folder)) {
        fail("FTP_UPLOAD_DIALOG::create_archive - could not open target file");
        error = true;
    }
    char line[REPORT_LIST_LINE_SIZE];
    for (int32_t number = 1; !error && list.read_whole_line(line, sizeof line); ++number) {
        if (number % 20 == 0)
            show_line_progress("Adding file", number, lines);
        if (!is_report_list_entry(line))
            continue;
        // Looked up in the report tree and not in path_codes, which is why 'z' is accepted here
        // although the PHP archive refuses it.
        const REPORT_TREE_FOLDER* entry = find_report_tree_folder(line[0]);
        if (!entry) {
            fail("FTP_UPLOAD_DIALOG::create_archive - unknown path code");
            error = true;
        } else if (!is_report_list_name(line + 2)) {
            fail("FTP_UPLOAD_DIALOG::create_archive - a listed name leaves its folder");
            error = true;
        } else {
            error = !tar.add_file(entry->path, line + 2, current_database->*entry->folder);
        }
    }
    if (!error)
        tar.finish();
    // close() stands first in the condition so that the file is closed after an error as well; its
    // own failure is shown only when no earlier one was.
    if (!tar.close() && !error) {
        fail("FTP_UPLOAD_DIALOG::create_archive - could not write target file");
        error = true;
    }
    if (!error) {
        set_progress_bar_text("Compressing archive...", false);
        if (!gzip_file(REPORT_TAR_NAME, folder, REPORT_ARCHIVE_NAME)) {
            fail("FTP_UPLOAD_DIALOG::create_archive - could not compress archive");
            error = true;
        }
    }
    // The uncompressed tar is only a step on the way and goes after success and failure alike.
    folder->delete_file(REPORT_TAR_NAME);
    close_progress_bar_dialog();
    list.close();
    if (error) {
        forget_archive(files);
        return false;
    }
    set_created_status(files);
    files->archive_created = true;
    return true;
}

bool create_php_archive(REPORT_UPLOAD_FILES* files)
{
    start_archive_run(files);
    if (!current_database || !current_database->import_export_folder) {
        fail("Error: FTP_UPLOAD_DIALOG::create_php_archive could not create web_export folder");
        return false;
    }
    // A separate FOLDER, so that entering web_export does not move the database's own
    // import_export folder.
    FOLDER web(*current_database->import_export_folder);
    // Old record files must go: after a run that made reports_3.txt, a shorter run would otherwise
    // leave that file beside its own.
    current_database->import_export_folder->delete_sub_folder(PHP_EXPORT_FOLDER, true);
    if (!web.enter_sub_folder(PHP_EXPORT_FOLDER, true)) {
        fail("Error: FTP_UPLOAD_DIALOG::create_php_archive could not create web_export folder");
        return false;
    }
    forget_archive(files);
    TEXT_FILE list;
    if (!open_list(*files, &list)) {
        fail("FTP_UPLOAD_DIALOG::create_php_archive - could not open text file");
        return false;
    }
    const int32_t lines = count_lines_and_rewind(*files, &list);
    if (lines < 1) {
        list.close();
        files->status.set("No report files listed: create the reports first.");
        return false;
    }
    open_progress_bar_dialog("Creating PHP archive", "Adding files...", lines / 20 + 50, false);
    files->archive_name.set(REPORT_ARCHIVE_NAME);
    // The PHP archive has the same file name as the plain one but lies in web_export, so the
    // folder has to be remembered with the name.
    files->archive_folder = web;
    PHP_RUN run;
    bool error = false;
    if (!run.tar.create(REPORT_TAR_NAME, &web)) {
        fail("FTP_UPLOAD_DIALOG::create_php_archive - could not open target file");
        error = true;
    }
    char line[REPORT_LIST_LINE_SIZE];
    for (int32_t number = 1; !error && list.read_whole_line(line, sizeof line); ++number) {
        if (number % 40 == 0)
            show_line_progress("Adding file", number, lines);
        // Checked before the line is read as an entry, so the first line
        // always opens record file 1.
        if (!run.records.file || run.records.records >= PAGE_RECORDS_PER_FILE) {
            if (!store_record_file(&run.records, &run.tar, &web)) {
                fail("FTP_UPLOAD_DIALOG::create_php_archive - could not write page record");
                error = true;
                break;
            }
            if (!open_next_record_file(&run.records, &web)) {
                fail("FTP_UPLOAD_DIALOG::create_php_archive - could not open target file");
                forget_archive(files);
                return stop_php_run(&run, &list);
            }
        }
        if (!is_report_list_entry(line))
            continue;
        // The name is trimmed here, before it is checked and looked up, so blanks around it do not
        // end the run.
        const PHP_ENTRY_RESULT result = add_php_entry(&run, line[0], trimmed(line + 2));
        if (result == PHP_ENTRY_STOP) {
            forget_archive(files);
            return stop_php_run(&run, &list);
        }
        error = result == PHP_ENTRY_ERROR;
    }
    // Stores the last, usually partly filled record file; with 1001 pages that is reports_3.txt
    // with one record. It must come before finish(), and it is called after an error too because
    // it also closes the file.
    if (!store_record_file(&run.records, &run.tar, &web) && !error) {
        fail("FTP_UPLOAD_DIALOG::create_php_archive - could not write page record");
        error = true;
    }
    if (!error)
        run.tar.finish();
    if (!run.tar.close() && !error) {
        fail("FTP_UPLOAD_DIALOG::create_php_archive - could not write target file");
        error = true;
    }
    if (!error) {
        set_progress_bar_text("Compressing archive...", false);
        if (!gzip_file(REPORT_TAR_NAME, &web, REPORT_ARCHIVE_NAME)) {
            fail("FTP_UPLOAD_DIALOG::create_php_archive - could not compress archive");
            error = true;
        }
    }
    web.delete_file(REPORT_TAR_NAME);
    close_progress_bar_dialog();
    list.close();
    if (error) {
        forget_archive(files);
        return false;
    }
    set_created_status(files);
    files->php_archive_created = true;
    return true;
}

// Unlike the archive runs, this passes over bad names and codes without a folder and goes on with
// the next line. It leaves the archive name, the flags and the status alone.
void copy_files_now(REPORT_UPLOAD_FILES* files, const char* copy_folder)
{
    TEXT_FILE list;
    if (!open_list(*files, &list)) {
        fail("FTP_UPLOAD_DIALOG::copy_files_now - could not open text file");
        return;
    }
    const int32_t lines = count_lines_and_rewind(*files, &list);
    if (lines < 1 || !copy_folder || copy_folder[0] == '\0') {
        list.close();
        return;
    }
    FOLDER target;
    if (!target.set_path_if_exists(copy_folder)) {
        list.close();
        fail("FTP_UPLOAD_DIALOG::copy_files_now - could not open copy folder");
        return;
    }
    open_progress_bar_dialog("Copy files", "Copying file...", lines / 20, false);
    // Each folder is entered from a fresh copy of target, so they are made side by side and not
    // one inside the other.
    for (const char* name : copy_sub_folders) {
        FOLDER sub(target);
        sub.enter_sub_folder(name, true);
    }
    char line[REPORT_LIST_LINE_SIZE];
    for (int32_t number = 1; list.read_whole_line(line, sizeof line); ++number) {
        if (number % 20 == 0)
            show_line_progress("Copying file", number, lines);
        if (!is_report_list_entry(line) || !is_report_list_name(line + 2))
            continue;
        const REPORT_PATH_CODE* entry = find_report_path_code(line[0]);
        const FOLDER* local = report_tree_folder(current_database, line[0]);
        if (!entry || !entry->copy_folder || !local)
            continue;
        FOLDER destination(target);
        // An empty copy_folder means the copy folder itself, so nothing is entered. The false asks
        // for an existing folder, as all of them were made above.
        if (entry->copy_folder[0] != '\0' && !destination.enter_sub_folder(entry->copy_folder, false))
            continue;
        local->copy_file(line + 2, &destination, line + 2);
    }
    close_progress_bar_dialog();
    list.close();
}
