/*
 * Reads, writes, copies and clears contract offers, and keeps a cache of where each club's offers
 * stand in the database's list. An offer's place is its offer_id less one. A cache entry counts
 * only while its generation and database match the current ones, so raising one counter makes the
 * whole table stale at once. Changes of club or state reach the entries through came, left and
 * went_live, which leave a stale entry alone; finding and found enclose the walk that fills it
 * again.
 */
#include "model/contracts/contract_offer.h"

#include <algorithm>
#include <vector>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/team/club_table.h"
#include "model/world/world.h"
#include "platform/list_order.h"

int32_t offers_file_version = CONTRACT_OFFERS_FILE_VERSION;

namespace {

// The clubs' places by team id; the lists keep their room. What was found
// before the list was last forgotten as a whole is of an earlier
// generation.
std::vector<CLUB_OFFER_PLACES> kept_places;
// Starts at 1 because a fresh entry, or one being filled, holds generation 0 and so cannot pass
// for known.
uint64_t places_generation = 1;

// Whether the offer is the one its id names in the database's list.
bool listed(const CONTRACT_OFFER& offer)
{
    // Compares addresses, not contents: a copy may carry the id of a listed offer, and it must not
    // move that offer's place.
    return DATABASE::get_contract_offer(offer.offer_id) == &offer;
}

// The place leaves the club's offers and joins the other's.
void move_place(int32_t place, bool live, int32_t from_team_id, int32_t to_team_id)
{
    if (CLUB_OFFER_PLACES* from = club_offer_places(from_team_id))
        from->left(place);
    if (CLUB_OFFER_PLACES* to = club_offer_places(to_team_id))
        to->came(place, live);
}

// Inserted once in the rising places.
void insert_place(std::vector<int32_t>& places, int32_t place)
{
    // Finds the first place not below the new one. In 2, 5, 9 a 7 goes in before 9, while a 5
    // meets itself and is not repeated, which matters because the same offer may be reported live
    // more than once.
    const auto at = std::lower_bound(places.begin(), places.end(), place);
    if (at == places.end() || *at != place)
        places.insert(at, place);
}

void erase_place(std::vector<int32_t>& places, int32_t place)
{
    // A missing place is normal here: left also tries the live places for an offer that never went
    // live.
    const auto at = std::lower_bound(places.begin(), places.end(), place);
    if (at != places.end() && *at == place)
        places.erase(at);
}

// The clubs' places follow a listed offer whose club is no longer the one
// it was addressed to.
void note_club_change(const CONTRACT_OFFER& offer, int32_t previous_team_id)
{
    // Runs after the new club is written, so the old id has to come from the caller.
    if (offer.contract_team_id == previous_team_id || !listed(offer))
        return;
    move_place(offer.offer_id - 1, offer_is_live(offer), previous_team_id, offer.contract_team_id);
}

// Bytes behind the contract record under a version.
int32_t stored_offer_part_size(int32_t version)
{
    // The id, four flag bytes and four shorts make 16 bytes beside the date; version 4 adds one
    // for the inquiry flag. It must change together with the reads below.
    return 4 + 4 * 1 + 4 * 2 + STORED_DATE_SIZE + (version >= 4 ? 1 : 0);
}

}  // namespace

bool CONTRACT_OFFER::get_from_data_device(DATA_DEVICE* device)
{
    const int32_t version = offers_file_version;
    if (!read_contract(device, version))
        return false;
    // Measured before the first offer field is read, so a short record leaves those fields alone,
    // though the contract part is already filled.
    if (device->remaining() < stored_offer_part_size(version)) {
        device->error = 1;
        return false;
    }
    // Files below version 4 do not store this flag, so a value left in the object must not survive
    // the load.
    is_inquiry = 0;
    return read_long(device, &offer_id) && read_char(device, &withdrawn) && read_char(device, &offer_kind) &&
           read_char(device, &answered) && read_char(device, &active) && read_short(device, &response) &&
           read_short(device, &offer_round) && read_short(device, &response_reason) &&
           read_short(device, &response_gap) && offer_date.get_from_data_device(device) &&
           (version < 4 || read_char(device, &is_inquiry));
}

bool CONTRACT_OFFER::put_to_data_device(DATA_DEVICE* device)
{
    // The order of the fields is the file's layout and has to match get_from_data_device.
    return PLAYER_CONTRACT::put_to_data_device(device) && write_long(device, offer_id) &&
           write_char(device, withdrawn) && write_char(device, offer_kind) && write_char(device, answered) &&
           write_char(device, active) && write_short(device, response) && write_short(device, offer_round) &&
           write_short(device, response_reason) && write_short(device, response_gap) &&
           offer_date.put_to_data_device(device) && write_char(device, is_inquiry);
}

void CONTRACT_OFFER::copy(const CONTRACT_OFFER& other)
{
    const int32_t id = offer_id;
    const int32_t team_id = contract_team_id;
    *this = other;
    offer_id = id;
    // The id must be restored before this call, since listed looks the offer up by it.
    note_club_change(*this, team_id);
    // Needed even when the club stays the same: the copied state may be live where the old one was
    // not.
    note_offer_live(*this);
}

void CONTRACT_OFFER::clear()
{
    const int32_t team_id = contract_team_id;
    // Assigns the contract part alone, which is how offer_id and offer_date survive.
    static_cast<PLAYER_CONTRACT&>(*this) = PLAYER_CONTRACT();
    note_club_change(*this, team_id);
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

bool CLUB_OFFER_PLACES::known() const
{
    // The database is compared too, because places found in one list mean nothing in another.
    return generation_ == places_generation && database_ == current_database;
}

std::vector<int32_t>& CLUB_OFFER_PLACES::finding()
{
    // Makes the entry unknown during the walk; if the walk is given up before found, it stays so.
    generation_ = 0;
    places_.clear();
    live_.clear();
    return places_;
}

void CLUB_OFFER_PLACES::found()
{
    generation_ = places_generation;
    database_ = current_database;
}

void CLUB_OFFER_PLACES::came(int32_t place, bool live)
{
    if (!known())
        return;
    insert_place(places_, place);
    if (live)
        insert_place(live_, place);
}

void CLUB_OFFER_PLACES::left(int32_t place)
{
    if (!known())
        return;
    erase_place(places_, place);
    erase_place(live_, place);
}

void CLUB_OFFER_PLACES::went_live(int32_t place)
{
    if (known())
        insert_place(live_, place);
}

CLUB_OFFER_PLACES* club_offer_places(int32_t team_id)
{
    return club_table_entry(kept_places, team_id);
}

void forget_every_club_offer_places()
{
    ++places_generation;
}

void readdress_offer(CONTRACT_OFFER& offer, int32_t team_id)
{
    const int32_t previous = offer.contract_team_id;
    offer.contract_team_id = team_id;
    note_club_change(offer, previous);
}

void note_offer_live(const CONTRACT_OFFER& offer)
{
    if (!offer_is_live(offer) || !listed(offer))
        return;
    if (CLUB_OFFER_PLACES* places = club_offer_places(offer.contract_team_id))
        places->went_live(offer.offer_id - 1);
}

int compare_offers_by_round(const void* a, const void* b, void* flag)
{
    return compare_by_field<&CONTRACT_OFFER::offer_round>(a, b, flag);
}
