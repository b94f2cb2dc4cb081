#pragma once
// The moment the league's reports were last sent to its web server, logged
// by hand from the report upload dialog. The next report run lists only the
// pictures and scripts changed after it, so an upload need not carry every
// logo again. Kept as one bare 7-byte date record (local time) in the
// league's settings folder; a missing file means "nothing logged".

#include "platform/calendar_date.h"

constexpr const char* REPORT_UPLOAD_DATE_FILE = "last_date_report_files_uploaded.dat";

// With remove false, stores the present local date and time; with remove
// true, deletes the file. False without a game or its settings folder, or
// when the date did not reach the disk (an earlier file that could not be
// opened stays as it was).
bool log_upload_date(bool remove);
// The same store with a given moment (what log_upload_date writes "now").
bool write_upload_date(const CALENDAR_DATE& moment);
// The logged moment; an empty date without a game, a settings folder or
// the file, or when the stored day, month or year is zero or the file is
// cut short.
CALENDAR_DATE get_last_upload_date();
