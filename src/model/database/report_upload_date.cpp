/*
 * Stores, deletes and reads back one date record in the settings folder of the open game, which is
 * looked up through current_database on every call. Logging a date goes through write_upload_date,
 * while removing it just deletes the file. Reading checks the raw bytes before it builds a date,
 * so whatever cannot be used comes back as the same unset date as a missing file.
 */
#include "model/database/report_upload_date.h"

#include <cstdint>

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
    // The put runs first, as an argument, so the file is still open while the record is written;
    // its result goes into the close, whose answer is returned.
    return close_written_data_file(&file, copy.put_to_data_device(file));
}

bool log_upload_date(bool remove)
{
    const FOLDER* folder = settings_folder();
    if (!folder)
        return false;
    if (remove) {
        folder->delete_file(REPORT_UPLOAD_DATE_FILE);
        // Success means the file is gone, so removing a date that was never logged also returns
        // true.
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
    // The raw fields first: the date record's own reader mends a day 0 into
    // day 1, and a zero here must mean "nothing logged".
    uint8_t bytes[7] = {};
    const bool read = file->read(bytes, sizeof bytes) == int32_t(sizeof bytes);
    close_data_file(&file);
    // The year is stored low byte first: 0xEA and 0x07 give 0x07EA, which is 2026.
    const int year = int16_t(uint16_t(bytes[2] | bytes[3] << 8));
    if (!read || bytes[0] == 0 || bytes[1] == 0 || year == 0)
        return stored;
    stored.set_date_time(bytes[1], year, bytes[0], bytes[4], bytes[5], bytes[6]);
    return stored;
}
