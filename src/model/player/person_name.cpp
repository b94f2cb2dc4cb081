#include "model/player/person_name.h"

namespace {

// name_id, name_group, frequency and the three flags behind the text.
constexpr int32_t NAME_TAIL_SIZE = 4 + 4 + 2 + 1 + 1 + 1;

}  // namespace

const char* default_name_text(bool is_first_name)
{
    return is_first_name ? "Jim" : "Smith";
}

const KELM_STRING& PERSON_NAME::get_text() const
{
    return text;
}

bool PERSON_NAME::get_from_data_device(DATA_DEVICE* device)
{
    if (!text.get_from_data_device(device))
        return false;
    if (device->remaining() < NAME_TAIL_SIZE) {
        device->error = 1;
        return false;
    }
    if (!(read_long(device, &name_id) && read_long(device, &name_group) && read_short(device, &frequency) &&
          read_char(device, &is_nick_name) && read_char(device, &name_flag) && read_char(device, &is_first_name)))
        return false;
    if (text.is_empty())
        text.set(default_name_text(is_first_name != 0));
    return true;
}

bool PERSON_NAME::put_to_data_device(DATA_DEVICE* device)
{
    if (text.is_empty())
        text.set(default_name_text(is_first_name != 0));
    return text.put_to_data_device(device) && write_long(device, name_id) && write_long(device, name_group) &&
           write_short(device, frequency) && write_char(device, is_nick_name) && write_char(device, name_flag) &&
           write_char(device, is_first_name);
}
