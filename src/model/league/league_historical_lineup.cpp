/*
 * Loads and saves one game's line-ups as a flat run of fields on a DATA_DEVICE. Reader and writer
 * name the same fields in the same order, so a change to one has to be made in the other, or the
 * fields after it are misread. Both stop at the first failed transfer and return false; a failed
 * read leaves the fields read so far in the object.
 */
#include "model/league/league_historical_lineup.h"

bool LEAGUE_HISTORICAL_LINEUP::get_from_data_device(DATA_DEVICE* device)
{
    // The chain sets the stream order, which is not the member order: lineup_flag comes second
    // here but is declared last.
    if (!date.get_from_data_device(device) || !read_char(device, &lineup_flag) || !read_char(device, &game_number)
        || !first_starter.get_from_data_device(device) || !first_club.get_from_data_device(device)
        || !second_starter.get_from_data_device(device) || !second_club.get_from_data_device(device))
        return false;
    // The two batting orders are interleaved spot by spot.
    for (int32_t i = 0; i < HISTORICAL_LINEUP_SPOTS; ++i)
        if (!read_char(device, &first_order_positions[i]) || !first_order_players[i].get_from_data_device(device)
            || !read_char(device, &second_order_positions[i])
            || !second_order_players[i].get_from_data_device(device))
            return false;
    return true;
}

bool LEAGUE_HISTORICAL_LINEUP::put_to_data_device(DATA_DEVICE* device)
{
    if (!date.put_to_data_device(device) || !write_char(device, lineup_flag) || !write_char(device, game_number)
        || !first_starter.put_to_data_device(device) || !first_club.put_to_data_device(device)
        || !second_starter.put_to_data_device(device) || !second_club.put_to_data_device(device))
        return false;
    for (int32_t i = 0; i < HISTORICAL_LINEUP_SPOTS; ++i)
        if (!write_char(device, first_order_positions[i]) || !first_order_players[i].put_to_data_device(device)
            || !write_char(device, second_order_positions[i])
            || !second_order_players[i].put_to_data_device(device))
            return false;
    return true;
}
