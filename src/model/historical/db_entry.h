#pragma once
// One record of an .hvx historical file: a table code and a text of
// tab-terminated fields. After reading, every tab is a zero byte, so the
// fields are zero-terminated texts inside the one buffer and cost one
// allocation per record (none when the entry is read again into a buffer
// that is already large enough).
//
// The file is an int32 record count followed by the records; each record is
// the code byte, a 16-bit text length and the text without a terminator.

#include <cstdint>

#include "platform/data_device.h"

class DB_ENTRY : public DATA_DEVICE_CLIENT {
public:
    DB_ENTRY() = default;
    ~DB_ENTRY() override;
    DB_ENTRY(const DB_ENTRY&) = delete;
    DB_ENTRY& operator=(const DB_ENTRY&) = delete;

    // False, with the device's error flag set, when the code or the length
    // cannot be read, or the text is cut short (a length beyond the bytes
    // left fails before anything is allocated).
    bool get_from_data_device(DATA_DEVICE* device) override;
    // Writes the fields back with their tabs. False, with the error flag
    // set, when the code, the length or the text cannot be written.
    bool put_to_data_device(DATA_DEVICE* device) override;

    // Takes a text of tab-terminated fields as a read would leave it; false,
    // and the entry emptied, for a text longer than a record can hold.
    bool set_text(uint8_t code, const char* fields_with_tabs);
    void free_text();

    uint8_t table_code = 0;
    char* text = nullptr;      // text_length bytes and a zero; tabs as zeros
    uint16_t text_length = 0;
    int32_t field_count = 0;
    int32_t text_capacity = 0;  // bytes of the buffer; not stored

private:
    bool take_text(const char* bytes, int32_t length);
};

// Field n (from 0) inside the entry's buffer; null when n is negative, not
// below the field count, or the entry has no text.
const char* db_entry_field(const DB_ENTRY* entry, int32_t n);
// The year of a date field: the decimal number after the field's last "/"
// or "." (the whole field without either); -1 when the field is missing.
int32_t db_entry_field_year(const DB_ENTRY* entry, int32_t n);

// The table codes of historical_database.hvx, in the order its conversion
// writes the tables (the other .hvx files hold code 0 only).
enum HVX_TABLE_CODE : uint8_t {
    HVX_MASTER = 0,
    HVX_BATTING = 1,
    HVX_BATTING2 = 2,
    HVX_PITCHING = 3,
    HVX_PITCHING2 = 4,
    HVX_FIELDING = 5,
    HVX_FIELDING2 = 6,
    HVX_FIELDING_OF = 7,
    HVX_FIELDING_OF2 = 8,
    HVX_ALLSTAR = 9,
    HVX_AWARDS = 10,
    HVX_HALL_OF_FAME = 11,
    HVX_TEAMS = 12,
    HVX_TEAMS_FRANCHISES = 13,
    HVX_SERIES_POST = 14,
    HVX_UNI_NUMBERS = 15,
    HVX_MANAGERS = 16,
};

// A record needs at least its code and its length: a file of n bytes after
// the count holds at most n / 3 records.
constexpr int32_t DB_ENTRY_MIN_BYTES = 3;
