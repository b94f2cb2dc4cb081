#include "model/contracts/contract_offer.h"

#include "model/database/database.h"
#include "model/world/world.h"
#include "platform/list_order.h"

int32_t offers_file_version = CONTRACT_OFFERS_FILE_VERSION;

namespace {

constexpr int32_t STORED_DATE_SIZE = 7;

// Bytes behind the contract record under a version.
int32_t stored_offer_part_size(int32_t version)
{
    return 4 + 4 * 1 + 4 * 2 + STORED_DATE_SIZE + (version >= 4 ? 1 : 0);
}

}  // namespace

bool CONTRACT_OFFER::get_from_data_device(DATA_DEVICE* device)
{
    const int32_t version = offers_file_version;
    if (!read_contract(device, version))
        return false;
    if (device->remaining() < stored_offer_part_size(version)) {
        device->error = 1;
        return false;
    }
    is_inquiry = 0;
    return read_long(device, &offer_id) && read_char(device, &withdrawn) && read_char(device, &offer_kind) &&
           read_char(device, &answered) && read_char(device, &active) && read_short(device, &response) &&
           read_short(device, &offer_round) && read_short(device, &response_reason) &&
           read_short(device, &response_gap) && offer_date.get_from_data_device(device) &&
           (version < 4 || read_char(device, &is_inquiry));
}

bool CONTRACT_OFFER::put_to_data_device(DATA_DEVICE* device)
{
    return PLAYER_CONTRACT::put_to_data_device(device) && write_long(device, offer_id) &&
           write_char(device, withdrawn) && write_char(device, offer_kind) && write_char(device, answered) &&
           write_char(device, active) && write_short(device, response) && write_short(device, offer_round) &&
           write_short(device, response_reason) && write_short(device, response_gap) &&
           offer_date.put_to_data_device(device) && write_char(device, is_inquiry);
}

void CONTRACT_OFFER::copy(const CONTRACT_OFFER& other)
{
    const int32_t id = offer_id;
    *this = other;
    offer_id = id;
}

void CONTRACT_OFFER::clear()
{
    static_cast<PLAYER_CONTRACT&>(*this) = PLAYER_CONTRACT();
    offer_kind = 0;
    withdrawn = 0;
    is_inquiry = 0;
    answered = 0;
    active = 0;
    offer_round = 0;
    response = 0;
    response_gap = 0;
    response_reason = 0;
}

void CONTRACT_OFFER::set_offer_date_today()
{
    if (current_database && current_database->world)
        offer_date = current_database->world->current_date;
}

int compare_offers_by_round(const void* a, const void* b, void* flag)
{
    return compare_by_field<&CONTRACT_OFFER::offer_round>(a, b, flag);
}
