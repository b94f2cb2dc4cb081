#include "ui/tables/table_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "platform/data_file.h"
#include "platform/folder.h"
#include "ui/app/list_files.h"
#include "ui/tables/table_filter.h"
#include "ui/tables/table_view.h"

namespace {

constexpr const char* TABLE_FILES_LOG = "table files";

// The shortest stored view (no columns, no categories) and filter (no
// conditions): what a count must leave room for.
constexpr int64_t SHORTEST_VIEW_BYTES = 1 + 4 + 4 + 2 + 4 + 16;
constexpr int64_t SHORTEST_FILTER_BYTES = 1 + 4 + 4;

bool write_all(int descriptor, const uint8_t* bytes, int32_t length)
{
    while (length > 0) {
        const ssize_t written = ::write(descriptor, bytes, size_t(length));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes += written;
        length -= int32_t(written);
    }
    return true;
}

// Whether the records were read whole and end the file; the list keeps
// those read before a failure. Bytes past the last record are damage too: a
// count that reads smaller would leave the rest of the records behind it.
template <typename RECORD>
bool read_records(DATA_FILE* file, PTRARRAY* list, int64_t shortest_record)
{
    int32_t count = 0;
    if (!read_long(file, &count) || count < 0 || int64_t(count) * shortest_record > int64_t(file->remaining()))
        return false;
    list->remove_all();
    for (int32_t i = 0; i < count; ++i) {
        auto* record = new RECORD;
        if (!DATA_DEVICE_CLIENT::get_from_data_device(record, file)) {
            delete record;
            return false;
        }
        list->add(record);
    }
    return file->remaining() == 0;
}

template <typename RECORD>
bool read_saved_list(const FOLDER* folder, const char* name, PTRARRAY* list, int64_t shortest_record)
{
    if (folder == nullptr || name == nullptr || name[0] == '\0')
        return false;
    if (!folder->file_exists(name)) {
        list_file_read(folder, name, LIST_FILE_READ::MISSING, TABLE_FILES_LOG);
        return false;
    }
    DATA_FILE* file = open_data_file(folder, name, DATA_FILE_READ, 0);
    bool ok = file != nullptr && read_records<RECORD>(file, list, shortest_record);
    close_data_file(&file);
    // The records past the damage are the user's: the file goes aside before
    // the table's next save can write the shorter list in its place.
    list_file_read(folder, name, ok ? LIST_FILE_READ::WHOLE : LIST_FILE_READ::DAMAGED, TABLE_FILES_LOG,
                   LIST_FILE_NOTICE::TELL_USER);
    return ok;
}

template <typename RECORD>
void put_saved_list(MEMORY_DEVICE* device, const PTRARRAY& list)
{
    bool ok = write_long(device, list.count);
    for (int32_t i = 0; i < list.count; ++i)
        ok = DATA_DEVICE_CLIENT::put_to_data_device(static_cast<RECORD*>(list.get(i)), device) && ok;
    if (!ok)
        device->error = 1;
}

}  // namespace

bool replace_table_file(const FOLDER* folder, const char* name, const MEMORY_DEVICE& bytes)
{
    if (folder == nullptr || name == nullptr || name[0] == '\0')
        return false;
    const std::string target = folder->get_file_path(name);
    const std::string scratch = target + ".tmp";
    ::unlink(scratch.c_str());
    const int descriptor = ::open(scratch.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (descriptor < 0)
        return false;
    bool ok = write_all(descriptor, bytes.data(), bytes.size());
    ok = ok && ::fsync(descriptor) == 0;
    ok = ::close(descriptor) == 0 && ok;
    ok = ok && std::rename(scratch.c_str(), target.c_str()) == 0;
    if (!ok) {
        ::unlink(scratch.c_str());
        return false;
    }
    folder->sync();
    return true;
}

bool read_saved_views(const FOLDER* folder, const char* name, PTRARRAY* views)
{
    return read_saved_list<TABLE_VIEW>(folder, name, views, SHORTEST_VIEW_BYTES);
}

bool read_saved_filters(const FOLDER* folder, const char* name, PTRARRAY* filters)
{
    return read_saved_list<TABLE_FILTER>(folder, name, filters, SHORTEST_FILTER_BYTES);
}

void put_saved_views(MEMORY_DEVICE* device, const PTRARRAY& views)
{
    put_saved_list<TABLE_VIEW>(device, views);
}

void put_saved_filters(MEMORY_DEVICE* device, const PTRARRAY& filters)
{
    put_saved_list<TABLE_FILTER>(device, filters);
}
