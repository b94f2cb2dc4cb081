#include "model/database/report_upload_date.h"

#include "model/database/database.h"
#include "platform/data_file.h"
#include "platform/folder.h"

namespace {

const FOLDER* settings_folder()
{
    return current_database ? current_database->settings_folder : nullptr;
}

}  // namespace

bool write_upload_date(const CALENDAR_DATE& moment)
{
    const FOLDER* folder = settings_folder();
    if (!folder)
        return false;
    DATA_FILE* file = open_data_file(folder, REPORT_UPLOAD_DATE_FILE, DATA_FILE_WRITE, 0);
    if (!file)
        return false;
    CALENDAR_DATE copy = moment;
    return close_written_data_file(&file, copy.put_to_data_device(file));
}

bool log_upload_date(bool remove)
{
    const FOLDER* folder = settings_folder();
    if (!folder)
        return false;
    if (remove) {
        folder->delete_file(REPORT_UPLOAD_DATE_FILE);
        return !folder->file_exists(REPORT_UPLOAD_DATE_FILE);
    }
    CALENDAR_DATE now;
    now.set_to_now();
    return write_upload_date(now);
}

CALENDAR_DATE get_last_upload_date()
{
    CALENDAR_DATE stored;
    const FOLDER* folder = settings_folder();
    if (!folder || !folder->file_exists(REPORT_UPLOAD_DATE_FILE))
        return stored;
    DATA_FILE* file = open_data_file(folder, REPORT_UPLOAD_DATE_FILE, DATA_FILE_READ, 0);
    if (!file)
        return stored;
    const bool read = stored.get_from_data_device(file);
    close_data_file(&file);
    if (!read || !stored.is_set())
        return CALENDAR_DATE();
    return stored;
}
