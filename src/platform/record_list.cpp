/*
 * Guards the count of a stored record list on reading, and writes a list as its count followed by
 * its records, stopping at the first failure.
 */
#include "platform/record_list.h"

bool read_record_count(DATA_DEVICE* device, int32_t* count, int32_t min_record_bytes)
{
    if (!read_long(device, count))
        return false;
    int32_t size = min_record_bytes > 0 ? min_record_bytes : 1;
    // Dividing avoids an overflowing product: with 100 bytes left and records of at least 40, a
    // count of 2 passes and 3 fails.
    if (*count < 0 || *count > device->remaining() / size) {
        device->error = 1;
        return false;
    }
    return true;
}

bool write_record_list(DATA_DEVICE* device, const PTRARRAY& list)
{
    if (!write_long(device, list.count))
        return false;
    // Items are stored as void pointers, so each must point to a DATA_DEVICE_CLIENT.
    for (int32_t i = 0; i < list.count; ++i)
        if (!static_cast<DATA_DEVICE_CLIENT*>(list.get(i))->put_to_data_device(device))
            return false;
    return true;
}
