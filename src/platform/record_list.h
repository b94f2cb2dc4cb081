#pragma once
// Lists of records stored as a 32-bit count followed by the records. The
// count read from a file is trusted only as far as the bytes left can hold
// records of at least the given size.

#include <cstdint>

#include "platform/data_device.h"
#include "platform/ptrarray.h"

// Reads the count; false, with the device's error flag set, for a negative
// count or one the rest of the file cannot hold.
bool read_record_count(DATA_DEVICE* device, int32_t* count, int32_t min_record_bytes);

// Appends the records of a stored list to an owned list. A record that fails
// is dropped and stops the reading; those before it stay.
template <typename RECORD>
bool read_record_list(DATA_DEVICE* device, PTRARRAY& list, int32_t min_record_bytes = 1)
{
    int32_t count = 0;
    if (!read_record_count(device, &count, min_record_bytes))
        return false;
    for (int32_t i = 0; i < count; ++i) {
        auto* record = new RECORD;
        if (!record->get_from_data_device(device)) {
            delete record;
            device->error = 1;
            return false;
        }
        list.add(record);
    }
    return true;
}

// The count, then every record of the list in order.
bool write_record_list(DATA_DEVICE* device, const PTRARRAY& list);
