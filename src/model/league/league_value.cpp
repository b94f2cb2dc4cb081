/*
 * Reads and writes one value entry, byte first, stopping at the first failed field.
 */
#include "model/league/league_value.h"

bool LEAGUE_VALUE::get_from_data_device(DATA_DEVICE* device)
{
    return read_char(device, &position_class) && read_long(device, &value);
}

bool LEAGUE_VALUE::put_to_data_device(DATA_DEVICE* device)
{
    return write_char(device, position_class) && write_long(device, value);
}
