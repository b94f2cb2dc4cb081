/*
 * Writes tar archives block by block and unpacks them into a folder. For writing, the calls go
 * create, add_file for each file, finish, close; for reading, open and then one of the two unpack
 * calls. These first run through the headers to check the limits, return to the start, and then
 * read and unpack entry by entry. The current entry's header, name and sizes stay in the object,
 * so unpack_file and skip_file act on what read_header took in last. error_text gathers refusals
 * and failures; empty means success.
 */
#include "platform/tar_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/data_file.h"
#include "platform/path_parts.h"
#include "platform/ptrarray.h"
#include "platform/sys/pump.h"
#include "platform/text_file.h"

namespace {

// Header fields written by add_file: offset and size.
constexpr int NAME_AT = 0;
constexpr int MODE_AT = 100;
constexpr int OWNER_AT = 108;
constexpr int GROUP_AT = 116;
constexpr int SIZE_AT = 124;
constexpr int TIME_AT = 136;
constexpr int CHECKSUM_AT = 148;
constexpr int CHECKSUM_SIZE = 8;
constexpr int TYPE_AT = 156;
constexpr int MAGIC_AT = 257;
constexpr int VERSION_AT = 263;
constexpr int OCTAL_DIGITS = 11;
constexpr int64_t LARGEST_OCTAL_FIELD = 077777777777;

bool all_zero(const uint8_t* bytes, int32_t n)
{
    for (int32_t i = 0; i < n; ++i)
        if (bytes[i] != 0)
            return false;
    return true;
}

// "%011o " into a 12-byte field, no terminator.
void put_octal_field(uint8_t* field, int64_t value)
{
    // The value must lie between 0 and LARGEST_OCTAL_FIELD; a longer number would lose its last
    // digits in the 12-byte copy. 1234 becomes "00000002322 ".
    char text[16];
    std::snprintf(text, sizeof text, "%011llo ", static_cast<unsigned long long>(value));
    std::memcpy(field, text, 12);
}

// Plain files: '0', the old '\0' and contiguous files '7'.
bool is_file_type(uint8_t type)
{
    return type == '0' || type == '\0' || type == '7';
}

// Extended headers describe the entry that follows; that entry still has a
// usable name of its own, so they pass without a note.
bool is_extended_header_type(uint8_t type)
{
    return type == 'x' || type == 'g';
}

// The entry stays below the target folder: no absolute name, no drive or
// stream name, no step up.
bool is_safe_entry_name(const std::string& name)
{
    if (!name.empty() && name[0] == '/')
        return false;
    if (name.find(':') != std::string::npos)
        return false;
    size_t at = 0;
    // Whole steps are compared: "a/../b" is refused, "a..b" passes. A name without a slash is one
    // step that runs to its end.
    while (at <= name.size()) {
        size_t slash = name.find('/', at);
        if (slash == std::string::npos)
            slash = name.size();
        if (name.compare(at, slash - at, "..") == 0)
            return false;
        at = slash + 1;
    }
    return true;
}

bool is_link(const char* path)
{
    // lstat looks at the link itself, where stat would report its target. A path that does not
    // exist is no link, so new files and folders pass.
    struct stat info;
    return lstat(path, &info) == 0 && S_ISLNK(info.st_mode);
}

bool contains_ignoring_case(const char* text, const char* part)
{
    // A missing or empty part matches every name, so unpack_files then takes all entries.
    if (part == nullptr || part[0] == '\0')
        return true;
    size_t n = std::strlen(text), k = std::strlen(part);
    // Written as a sum because n - k would wrap round for a part longer than the text.
    for (size_t i = 0; i + k <= n; ++i) {
        size_t j = 0;
        while (j < k && std::tolower(static_cast<unsigned char>(text[i + j])) ==
                            std::tolower(static_cast<unsigned char>(part[j])))
            ++j;
        if (j == k)
            return true;
    }
    return false;
}

}  // namespace

int64_t tar_unpack_limit = DEFAULT_TAR_UNPACK_LIMIT;
int32_t tar_entry_limit = DEFAULT_TAR_ENTRY_LIMIT;

TAR_FILE::TAR_FILE() = default;

TAR_FILE::~TAR_FILE()
{
    close();
}

bool TAR_FILE::open(const char* name, const FOLDER* archive_folder)
{
    close();
    if (name == nullptr || name[0] == '\0' || archive_folder == nullptr)
        return false;
    folder = *archive_folder;
    archive_name.set(name);
    archive = open_data_file(archive_folder, name, DATA_FILE_READ, 0);
    return archive != nullptr;
}

bool TAR_FILE::create(const char* name, const FOLDER* archive_folder)
{
    close();
    if (name == nullptr || name[0] == '\0' || archive_folder == nullptr)
        return false;
    folder = *archive_folder;
    archive_name.set(name);
    archive = open_data_file(archive_folder, name, DATA_FILE_WRITE, 0);
    if (archive == nullptr && archive_folder->file_exists(name)) {
        archive_folder->delete_file(name);
        archive = open_data_file(archive_folder, name, DATA_FILE_WRITE, 0);
    }
    return archive != nullptr;
}

bool TAR_FILE::close()
{
    return close_data_file(&archive);
}

bool TAR_FILE::add_file(const char* prefix, const char* file_name, const FOLDER* source_folder)
{
    if (archive == nullptr || archive->mode == DATA_FILE_READ || file_name == nullptr || file_name[0] == '\0' ||
        source_folder == nullptr)
        return false;
    // Opened before the first byte is written, so a source that cannot be opened leaves the
    // archive as it was.
    DATA_FILE* source = open_data_file(source_folder, file_name, DATA_FILE_READ, 0);
    if (source == nullptr)
        return false;
    int32_t size = source->get_length();
    int64_t modified = 0;
    FOLDER_FILE_INFO info;
    if (source_folder->get_file_info(file_name, &info))
        modified = std::clamp<int64_t>(info.write_time, 0, LARGEST_OCTAL_FIELD);

    std::string name = prefix != nullptr && prefix[0] != '\0' ? std::string(prefix) + "/" + file_name : file_name;
    std::memset(header, 0, sizeof header);
    // A name of 100 bytes fills its field with no terminator; shorter ones are ended by the zeros
    // set above. Of 111 bytes the last 11 are lost.
    std::memcpy(header + NAME_AT, name.data(), std::min<size_t>(name.size(), TAR_NAME_SIZE));
    std::memcpy(header + MODE_AT, "000644 ", 7);
    std::memcpy(header + OWNER_AT, "000000 ", 7);
    std::memcpy(header + GROUP_AT, "000000 ", 7);
    put_octal_field(header + SIZE_AT, size);
    put_octal_field(header + TIME_AT, modified);
    header[TYPE_AT] = '0';
    std::memcpy(header + MAGIC_AT, "ustar", 6);
    std::memcpy(header + VERSION_AT, "00", 2);
    // The sum counts its own field as eight blanks, so this comes after the other fields are set.
    // It is at most 512 * 255 = 130560, octal 377000, which fits the six digits.
    std::memset(header + CHECKSUM_AT, ' ', CHECKSUM_SIZE);
    uint32_t sum = 0;
    for (uint8_t byte : header)
        sum += byte;
    char checksum[16];
    std::snprintf(checksum, sizeof checksum, "%06o", unsigned(sum));
    std::memcpy(header + CHECKSUM_AT, checksum, 6);
    header[CHECKSUM_AT + 6] = 0;
    header[CHECKSUM_AT + 7] = ' ';
    std::memcpy(entry_name, header, TAR_NAME_SIZE);
    entry_name[TAR_NAME_SIZE] = '\0';
    entry_size = size;
    bool written = archive->write(header, TAR_BLOCK_SIZE) == TAR_BLOCK_SIZE;

    // Exactly the size the header gives, whatever the source yields, so the
    // archive stays readable if the file changed meanwhile.
    uint8_t block[TAR_BLOCK_SIZE];
    // A size of 1300 takes three blocks holding 512, 512 and 276 bytes, the last filled up with
    // 236 zeros. The block is cleared on each pass, so a source that ends early gives zeros and
    // not the bytes of the pass before.
    for (int32_t left = size; left > 0 && written;) {
        int32_t want = std::min(left, TAR_BLOCK_SIZE);
        std::memset(block, 0, sizeof block);
        source->read(block, want);
        written = archive->write(block, TAR_BLOCK_SIZE) == TAR_BLOCK_SIZE;
        left -= want;
    }
    close_data_file(&source);
    // The entry counts as added only once it has reached the file: a full
    // disk is reported by the file it stopped, not later.
    return archive->flush_buffer() && written;
}

void TAR_FILE::finish()
{
    if (archive == nullptr || archive->mode == DATA_FILE_READ)
        return;
    uint8_t zeros[2 * TAR_BLOCK_SIZE] = {};
    archive->write(zeros, sizeof zeros);
}

bool TAR_FILE::archive_readable() const
{
    return archive != nullptr && archive->mode == DATA_FILE_READ;
}

namespace {

// The header's sum with its checksum field as blanks, against the octal
// value stored there (the sum of signed bytes is accepted too, as older
// writers made it).
bool header_checksum_matches(const uint8_t* block)
{
    // Leading blanks and zero bytes are passed over, and the first other character after the
    // digits ends the number: "010644", a zero byte and a blank give 4516. A field without digits
    // never matches.
    int64_t stored = 0;
    bool digits = false;
    for (int i = 0; i < CHECKSUM_SIZE; ++i) {
        const uint8_t c = block[CHECKSUM_AT + i];
        if (c >= '0' && c <= '7') {
            stored = stored * 8 + (c - '0');
            digits = true;
        } else if (digits || (c != ' ' && c != 0)) {
            break;
        }
    }
    if (!digits)
        return false;
    // The sums differ only when a byte outside the field is 0x80 or more: 0xE9 counts as 233 in
    // one and -23 in the other.
    int64_t unsigned_sum = 0, signed_sum = 0;
    for (int i = 0; i < TAR_BLOCK_SIZE; ++i) {
        const bool in_field = i >= CHECKSUM_AT && i < CHECKSUM_AT + CHECKSUM_SIZE;
        unsigned_sum += in_field ? ' ' : block[i];
        signed_sum += in_field ? ' ' : int8_t(block[i]);
    }
    return stored == unsigned_sum || stored == signed_sum;
}

}  // namespace

bool TAR_FILE::read_header()
{
    // Cleared before any return, so a failed read leaves no name or size of the entry before.
    entry_size = 0;
    declared_size = 0;
    entry_name[0] = '\0';
    if (!archive_readable())
        return false;
    const int32_t read = archive->read(header, TAR_BLOCK_SIZE);
    if (read != TAR_BLOCK_SIZE) {
        // Some bytes but no whole block: the archive was cut short.
        if (read > 0)
            note_error("TAR_FILE::read_header - the archive ends inside a header", nullptr);
        return false;
    }
    if (all_zero(header, TAR_BLOCK_SIZE))
        return false;
    // A block that is no header (a damaged or foreign file) must not pass as
    // the end of a whole archive.
    if (!header_checksum_matches(header)) {
        note_error("TAR_FILE::read_header - damaged header (checksum)", nullptr);
        return false;
    }
    std::memcpy(entry_name, header, TAR_NAME_SIZE);
    entry_name[TAR_NAME_SIZE] = '\0';
    // Each character as a decimal digit, as the archives of this program
    // have always been read.
    int64_t size = 0;
    // A character that is no digit counts as 0 but still takes its place, so 2322 after seven
    // blanks gives 1234, the same as "00000002322".
    for (int i = 0; i < OCTAL_DIGITS; ++i) {
        uint8_t c = header[SIZE_AT + i];
        size = size * 8 + (c >= '0' && c <= '9' ? c - '0' : 0);
    }
    declared_size = size;
    // With 5000 in the header and 1200 bytes left, entry_size is 1200 and declared_size stays
    // 5000; the difference later tells unpack_file that the archive was cut.
    entry_size = int32_t(std::min<int64_t>(size, archive->remaining()));
    return true;
}

// Looks at the block after an entry without data: a header is left to be
// read next, a zero block is passed over.
bool TAR_FILE::next_block_is_header()
{
    uint8_t block[TAR_BLOCK_SIZE];
    int32_t at = archive->tell();
    int32_t n = archive->read(block, TAR_BLOCK_SIZE);
    if (n <= 0 || all_zero(block, n))
        return false;
    archive->seek(at, false);
    return true;
}

void TAR_FILE::skip_data()
{
    if (entry_size <= 0)
        return;
    // Counts from the current position, so it is right only directly after the header. Rounded up
    // to whole blocks, 1300 gives (1300 + 511) / 512 = 3, or 1536 bytes. The sum is made in 64
    // bits and capped because seek takes a 32-bit position.
    int64_t blocks = (int64_t(entry_size) + TAR_BLOCK_SIZE - 1) / TAR_BLOCK_SIZE;
    int64_t target = std::min<int64_t>(archive->tell() + blocks * TAR_BLOCK_SIZE, INT32_MAX - 1);
    archive->seek(int32_t(target), false);
}

void TAR_FILE::skip_file()
{
    if (!archive_readable())
        return;
    if (entry_size == 0)
        next_block_is_header();
    else
        skip_data();
}

void TAR_FILE::note_error(const char* text, const char* name)
{
    // One message a line. The name follows directly, so texts that take one end in a blank. A note
    // left here makes the two unpack calls return false.
    if (!error_text.is_empty())
        error_text.append("\n");
    error_text.append(text);
    if (name != nullptr)
        error_text.append(name);
}

void TAR_FILE::record_folders(const FOLDER* file_folder, const FOLDER* target)
{
    // Climbs from the file's folder to the target: for a file in /t/a/b and the target /t it adds
    // /t/a/b, /t/a and /t, each unless the list already has that path. This class never deletes
    // the new strings.
    FOLDER at = *file_folder;
    // A folder a file went into lies below the target, at most one step per
    // character of the entry name.
    for (int steps = 0; steps <= TAR_NAME_SIZE; ++steps) {
        bool known = false;
        for (int32_t i = 0; i < created_folders->count && !known; ++i) {
            auto* path = static_cast<KELM_STRING*>(created_folders->get(i));
            known = path != nullptr && path->equals(at.path);
        }
        if (!known)
            created_folders->add(new KELM_STRING(at.path));
        if (at.is_same(target) || !at.go_up())
            break;
    }
}

int32_t TAR_FILE::unpack_file(const FOLDER* target)
{
    if (!archive_readable() || target == nullptr) {
        note_error("TAR_FILE::unpack_file - no archive or target folder", nullptr);
        return TAR_STOPPED;
    }
    // A copy is changed, entry_name is not. Backslashes become slashes before the check, so "..\x"
    // is caught as a step up.
    std::string name = entry_name;
    std::replace(name.begin(), name.end(), '\\', '/');
    if (!is_safe_entry_name(name)) {
        note_error("TAR_FILE::unpack_file - entry leaving the target folder refused ", name.c_str());
        // The ways out that let unpacking go on pass over the data first; otherwise the next
        // read_header would take file data for a header.
        skip_data();
        return TAR_NOTHING_WRITTEN;
    }
    uint8_t type = header[TYPE_AT];
    bool folder_entry = (!name.empty() && name.back() == '/') || type == '5';
    if (!folder_entry && !is_file_type(type)) {
        // Links could point anywhere; devices and pipes are no data.
        if (!is_extended_header_type(type))
            note_error("TAR_FILE::unpack_file - entry that is not a plain file skipped ", name.c_str());
        skip_data();
        return TAR_NOTHING_WRITTEN;
    }
    // For "a/b.txt" the parts are "a" and "b.txt", for "b.txt" an empty folder and the name. A
    // folder entry sets the split at its end, so all of it is folder and the file name is empty.
    size_t last_slash = folder_entry ? name.size() : name.rfind('/');
    std::string folder_part = last_slash == std::string::npos ? "" : name.substr(0, last_slash);
    std::string file_name = last_slash == std::string::npos ? name : name.substr(std::min(last_slash + 1, name.size()));

    // Down to the entry's folder, making what is missing; a link on the way
    // could lead out of the target.
    FOLDER file_folder = *target;
    size_t at = 0;
    while (at < folder_part.size()) {
        size_t slash = folder_part.find('/', at);
        if (slash == std::string::npos)
            slash = folder_part.size();
        std::string step = folder_part.substr(at, slash - at);
        at = slash + 1;
        if (step.empty() || step == ".")
            continue;
        // Tested step by step, before the step is entered: behind a link the folder would no
        // longer be known to lie below the target.
        if (is_link(file_folder.get_file_path(step.c_str()))) {
            note_error("TAR_FILE::unpack_file - link in the target path refused ", name.c_str());
            skip_data();
            return TAR_NOTHING_WRITTEN;
        }
        if (!file_folder.enter_sub_folder(step.c_str(), true)) {
            note_error("TAR_FILE::unpack_file - cannot make folder for ", name.c_str());
            skip_data();
            return TAR_FOLDER_FAILED;
        }
    }
    // Folder entries end here once their folders exist; they are neither counted nor logged.
    if (file_name.empty() || file_name == ".") {
        skip_data();
        return TAR_NOTHING_WRITTEN;
    }

    if (replace_versions) {
        // A name without a title (".hidden") has no versions: "_" alone
        // would take every file of the folder that starts with it.
        KELM_STRING versions;
        // Unpacking "report.htm" deletes "report_1.htm" and the like. It happens before the new
        // file is opened and only in the entry's own folder.
        get_file_title(file_name.c_str(), &versions);
        if (!versions.is_empty()) {
            versions.append("_");
            delete_files_with_prefix(&file_folder, versions.c_str());
        }
    }

    std::string path = file_folder.get_file_path(file_name.c_str());
    if (is_link(path.c_str())) {
        note_error("TAR_FILE::unpack_file - link in the target path refused ", name.c_str());
        skip_data();
        return TAR_NOTHING_WRITTEN;
    }
    // O_NOFOLLOW makes the open fail should a link take the name after the check above. An
    // existing file is emptied, not appended to.
    const int flags = O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC;
    int descriptor = ::open(path.c_str(), flags, 0666);
    if (descriptor < 0) {
        file_folder.clear_file_attributes(file_name.c_str());
        descriptor = ::open(path.c_str(), flags, 0666);
    }
    FILE* out = descriptor >= 0 ? fdopen(descriptor, "wb") : nullptr;
    // fdopen takes over the descriptor only when it succeeds, so after a failure it is closed
    // here. Once out exists, fclose closes both.
    if (out == nullptr) {
        if (descriptor >= 0)
            ::close(descriptor);
        note_error("TAR_FILE::unpack_file - cannot open target file ", file_name.c_str());
        return TAR_STOPPED;
    }

    int32_t result;
    bool write_failed = false;
    if (entry_size > 0) {
        uint8_t block[TAR_BLOCK_SIZE];
        // Whole blocks are read and only the needed part is written, which leaves the archive
        // behind the padding: 1300 bytes go out as 512, 512 and 276. A short read ends the loop.
        for (int32_t left = entry_size; left > 0;) {
            int32_t got = archive->read(block, TAR_BLOCK_SIZE);
            int32_t take = std::min(left, got);
            if (take > 0 && std::fwrite(block, 1, size_t(take), out) != size_t(take)) {
                write_failed = true;
                break;
            }
            left -= take;
            if (got < TAR_BLOCK_SIZE)
                break;
        }
        result = TAR_FILE_WRITTEN;
    } else {
        result = next_block_is_header() ? TAR_EMPTY_FILE_WRITTEN : TAR_NOTHING_WRITTEN;
    }
    // fclose writes out what is still buffered, so a full disk may show only here.
    if (std::fclose(out) != 0)
        write_failed = true;
    if (write_failed) {
        note_error("TAR_FILE::unpack_file - error reading from tar file", nullptr);
        return TAR_STOPPED;
    }
    // Bounded by the archive's length, so a cut archive shows here.
    if (declared_size > entry_size)
        note_error("TAR_FILE::unpack_file - archive ends inside ", name.c_str());

    if (log_files && log_file != nullptr) {
        KELM_STRING line(log_prefix);
        line.append(path.c_str());
        line.append(log_suffix.c_str());
        line.append("\n");
        log_file->write_text(line.c_str());
    }
    if (created_folders != nullptr)
        record_folders(&file_folder, target);
    return result;
}

void TAR_FILE::report_progress()
{
    if (progress_callback == nullptr)
        return;
    int32_t every = progress_every > 0 ? progress_every : 1;
    uint32_t now = get_tick_count();
    // With progress_every at 10 the calls come at 10, 20 and so on, and also while the count is
    // still 0. The unsigned difference stays right when the tick counter wraps: 5 - 0xFFFFFFF0 is
    // 21.
    if (file_count % every == 0 || (progress_interval != 0 && now - last_progress > progress_interval)) {
        progress_callback(file_count);
        last_progress = now;
    }
}

bool TAR_FILE::within_unpack_limits()
{
    archive->seek(0, false);
    int64_t total = 0;
    int64_t entries = 0;
    bool within = true;
    while (within && read_header()) {
        // The data an entry can give is bounded by what the archive holds.
        total += entry_size;
        ++entries;
        // Exactly the limit still passes. The loop ends at the first entry above it, so the rest
        // of a huge archive is not read.
        within = total <= tar_unpack_limit && entries <= tar_entry_limit;
        skip_file();
    }
    archive->seek(0, false);
    // A damaged header found here is reported again by the unpacking.
    error_text.empty();
    if (!within)
        note_error(entries > tar_entry_limit ? "TAR_FILE - archive refused: too many entries"
                                             : "TAR_FILE - archive refused: it unpacks to too many bytes",
                   nullptr);
    return within;
}

bool TAR_FILE::unpack_all_files(const FOLDER* target)
{
    error_text.empty();
    file_count = 0;
    if (!archive_readable() || target == nullptr) {
        note_error("TAR_FILE::unpack_all_files - no archive or target folder", nullptr);
        return false;
    }
    if (!within_unpack_limits())
        return false;
    while (read_header()) {
        int32_t result = unpack_file(target);
        if (result == TAR_EMPTY_FILE_WRITTEN || result == TAR_FILE_WRITTEN)
            ++file_count;
        if (result == TAR_STOPPED)
            break;
        report_progress();
    }
    return error_text.is_empty();
}

bool TAR_FILE::unpack_files(const FOLDER* target, const char* name_part, bool first_only, int32_t* count)
{
    error_text.empty();
    file_count = 0;
    if (count != nullptr)
        *count = 0;
    if (!archive_readable() || target == nullptr) {
        note_error("TAR_FILE::unpack_files - no archive or target folder", nullptr);
        return false;
    }
    if (!within_unpack_limits())
        return false;
    while (read_header()) {
        // The whole stored name is searched, folders included: "rep" finds "Reports/a.htm".
        if (!contains_ignoring_case(entry_name, name_part)) {
            skip_file();
            continue;
        }
        int32_t result = unpack_file(target);
        if (result == TAR_EMPTY_FILE_WRITTEN || result == TAR_FILE_WRITTEN)
            ++file_count;
        // first_only stops at the first entry whose name matches, even if nothing was written for
        // it, as for a folder.
        if (result == TAR_STOPPED || first_only)
            break;
    }
    if (count != nullptr)
        *count = file_count;
    return error_text.is_empty();
}
