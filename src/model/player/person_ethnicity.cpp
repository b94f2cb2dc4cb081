/*
 * Moves one ethnicity line to or from a device, fields in one order both ways; a read that fails
 * partway keeps the values it has already taken.
 */
#include "model/player/person_ethnicity.h"

bool PERSON_ETHNICITY::get_from_data_device(DATA_DEVICE* device)
{
    if (!read_long(device, &language_id))
        return false;
    for (int16_t& weight : weights)
        if (!read_short(device, &weight))
            return false;
    return true;
}

bool PERSON_ETHNICITY::put_to_data_device(DATA_DEVICE* device)
{
    if (!write_long(device, language_id))
        return false;
    for (int16_t weight : weights)
        if (!write_short(device, weight))
            return false;
    return true;
}
