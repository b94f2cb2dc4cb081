/*
 * Reads and writes a series field by field in one shared order, so a change to one method must be
 * matched in the other.
 */
#include "model/season/playoff_series.h"

#include "platform/data_device.h"

// The first failed read ends the chain with false and leaves the fields before it already
// overwritten.
bool PLAYOFF_SERIES::get_from_data_device(DATA_DEVICE* device)
{
    return read_char(device, &best_of) && read_char(device, &finished) && read_char(device, &played)
        && read_char(device, &result0) && read_char(device, &result1) && read_char(device, &round)
        && read_long(device, &team_id0) && read_long(device, &team_id1) && read_long(device, &winner);
}

bool PLAYOFF_SERIES::put_to_data_device(DATA_DEVICE* device) const
{
    return write_char(device, best_of) && write_char(device, finished) && write_char(device, played)
        && write_char(device, result0) && write_char(device, result1) && write_char(device, round)
        && write_long(device, team_id0) && write_long(device, team_id1) && write_long(device, winner);
}
