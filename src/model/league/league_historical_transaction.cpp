/*
 * Loads and saves one transaction record. The operands of && run left to right, so each chain both
 * fixes the stream order and stops at the first field that fails.
 */
#include "model/league/league_historical_transaction.h"

bool LEAGUE_HISTORICAL_TRANSACTION::get_from_data_device(DATA_DEVICE* device)
{
    return player_hist_id.get_from_data_device(device) && from_team.get_from_data_device(device)
        && to_team.get_from_data_device(device) && read_char(device, &type) && date.get_from_data_device(device)
        && read_char(device, &status);
}

bool LEAGUE_HISTORICAL_TRANSACTION::put_to_data_device(DATA_DEVICE* device)
{
    return player_hist_id.put_to_data_device(device) && from_team.put_to_data_device(device)
        && to_team.put_to_data_device(device) && write_char(device, type) && date.put_to_data_device(device)
        && write_char(device, status);
}
