/*
 * Loads and saves a history note through a short-circuited chain, so both directions must keep the
 * same order and the first failure skips the rest.
 */
#include "model/league/league_history_note.h"

#include "platform/data_device.h"

bool LEAGUE_HISTORY_NOTE::get_from_data_device(DATA_DEVICE* device)
{
    return text.get_from_data_device(device) && date.get_from_data_device(device) && read_char(device, &kind)
        && read_char(device, &extra);
}

bool LEAGUE_HISTORY_NOTE::put_to_data_device(DATA_DEVICE* device)
{
    return text.put_to_data_device(device) && date.put_to_data_device(device) && write_char(device, kind)
        && write_char(device, extra);
}
