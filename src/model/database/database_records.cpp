/*
 * Stores and looks up game records in the pointer lists of a database, where a park, player,
 * coach, offer, trade or manager has its index plus one as its id. Deleting a player only marks
 * the record, and the memory is freed when a later record takes the slot and with it the id, so
 * whatever is kept under the old id has to be cleared first. Scouting reports lie apart from this,
 * in the list of a coach's team or in a set per scout, and are found by player. Some methods work
 * on their own object and others on current_database, so look which one a method uses before
 * calling it on another database.
 */
#include "model/database/database_records.h"

#include <algorithm>
#include <string>
#include <unordered_map>

#include "model/contracts/contract_offer.h"
#include "model/contracts/trade.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/person_face.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/staff/scouting_report.h"
#include "model/team/team.h"
#include "model/player/stat_records.h"
#include "model/world/record_version_scope.h"
#include "model/world/world.h"
#include "model/world/world_file.h"
#include "platform/data_device.h"
#include "platform/folder.h"
#include "platform/txt_file_cache.h"
#include "model/world/park.h"
#include "model/world/weather.h"
#include "model/player/sheet_reads.h"
#include "platform/ptrarray.h"

int32_t current_scouting_director_id = -1;

namespace {

// Puts the record into the first free slot in the search order, freeing
// the record that held it, or appends it. Returns the record's new id.
template <class RECORD, class IS_FREE>
int32_t put_in_slot(PTRARRAY* list, RECORD* record, bool last_first, IS_FREE is_free)
{
    // Stays -1 while no free slot is found; a null entry counts as free and is not shown to
    // is_free.
    int32_t slot = -1;
    for (int32_t k = 0; k < list->count; k++) {
        const int32_t i = last_first ? list->count - 1 - k : k;
        RECORD* old = static_cast<RECORD*>(list->data[i]);
        if (!old || is_free(old)) {
            slot = i;
            break;
        }
    }
    if (slot < 0) {
        list->add(record);
        // The count after the append is the new index plus one, so a fourth record gets id 4. The
        // reuse path below returns slot + 1 by the same rule.
        return list->count;
    }
    // The list owns its records: pointers to the old one dangle from here on. An empty slot is
    // fine too, as deleting null does nothing.
    delete static_cast<RECORD*>(list->data[slot]);
    list->data[slot] = record;
    return slot + 1;
}

template <class RECORD>
bool is_deleted(const RECORD* record)
{
    return record->deleted != 0;
}

// Replaces the first discarded report of the list, or appends.
void put_report(PTRARRAY* reports, SCOUTING_REPORT* report)
{
    // The returned id is dropped, because reports are looked up by player and scout and not by
    // slot.
    put_in_slot(reports, report, false, [](SCOUTING_REPORT* old) { return old->discarded != 0; });
}

}  // namespace

void DATABASE::set_park(PARK* park)
{
    // A null park is ignored. Otherwise the list takes the park over, and the id it gets may be
    // one that a deleted park had.
    if (park)
        park->park_id = put_in_slot(&parks, park, false, is_deleted<PARK>);
}

void DATABASE::add_weather(WEATHER* record)
{
    if (record)
        record->weather_id = put_in_slot(&weather, record, false, is_deleted<WEATHER>);
}

// Searches current_database, not this object. Ids start at 1, so 0 tells the caller that there is
// no such park or no database.
int32_t DATABASE::find_spring_ballpark()
{
    if (!current_database)
        return 0;
    const PTRARRAY& list = current_database->parks;
    for (int32_t i = 0; i < list.count; i++) {
        const PARK* park = static_cast<const PARK*>(list.data[i]);
        if (park && !park->deleted && park->name.equals("Spring Ballpark"))
            return park->park_id;
    }
    return 0;
}

// ---- Players ----------------------------------------------------------

// The history text of a player slot is dropped with its cached lines, so a
// new occupant does not inherit it.
void DATABASE::remove_player_history(int32_t player_id)
{
    // The cached lines go first, before the early return, so they are dropped even when there is
    // no database or text folder.
    if (gs_txt_file_cache)
        gs_txt_file_cache->clear_player_history(player_id);
    if (!current_database || !current_database->player_text_folder)
        return;
    std::string name = "player_" + std::to_string(player_id) + "_history.txt";
    if (current_database->player_text_folder->file_exists(name.c_str()))
        current_database->player_text_folder->delete_file(name.c_str());
}

namespace {

void drop_pictures(PERSON* person)
{
    // Needs the face, so it has to run before delete_face. Without a current database there are no
    // folders to pass and the files are left alone.
    if (person->face && current_database)
        person->delete_picture_files(current_database->profile_pictures_folder,
                                     current_database->person_pictures_folder, false);
    person->delete_face();
}

// Takes the item out wherever it occurs. Walking from the end keeps the shift from skipping
// entries: [A, B, A] without A becomes [A, B], then [B], with count 1.
void remove_all_of(PTRARRAY* view, const void* item)
{
    for (int32_t i = view->count - 1; i >= 0; i--) {
        if (view->data[i] == item) {
            // A view never frees.
            for (int32_t k = i; k + 1 < view->count; k++)
                view->data[k] = view->data[k + 1];
            view->data[--view->count] = nullptr;
        }
    }
}

// Ids of people are set through here so that the copy in the face stays equal to the person's own.
// SHEET_READS is told only when the id really changes.
template <class PERSON_RECORD>
void set_person_id(PERSON_RECORD* person, int32_t id)
{
    if (person->id != id)
        SHEET_READS::changed();
    person->id = id;
    if (person->face)
        person->face->person_id = id;
}

// Maps a 1-based id to its entry, so id 1 reads index 0 and id 0 gives null. A deleted team is
// still returned, and an empty slot gives null as well.
TEAM* team_in(const DATABASE* database, int32_t id)
{
    return id >= 1 && id <= database->teams.count ? static_cast<TEAM*>(database->teams.data[id - 1]) : nullptr;
}

COACH* coach_in(const DATABASE* database, int32_t id)
{
    return id >= 1 && id <= database->coaches.count ? static_cast<COACH*>(database->coaches.data[id - 1]) : nullptr;
}

}  // namespace

namespace {

// The open run's database and the slots below which its list holds no free
// slot; no run open: null.
const DATABASE* adding_run_database = nullptr;
// Counts slots, not ids: with 6 here, indexes 0 to 5 are known to be taken and a search may stop
// at index 6.
int32_t adding_run_taken_below = 0;

}  // namespace

// Opens a run only if none is open. A nested one leaves the first run's database and mark
// untouched, even when it names another database; adding to that other database then searches its
// whole list.
PLAYER_ADDING_RUN::PLAYER_ADDING_RUN(const DATABASE* database)
{
    if (adding_run_database || !database)
        return;
    outermost = true;
    adding_run_database = database;
    adding_run_taken_below = 0;
}

PLAYER_ADDING_RUN::~PLAYER_ADDING_RUN()
{
    // A nested run must not close the outer one, so the database is reset only by the object that
    // set it.
    if (outermost)
        adding_run_database = nullptr;
}

// Takes ownership of the player and gives him his id. Unlike put_in_slot it searches from the end,
// and it clears what the former occupant left behind. While a run is open no player of its
// database may be deleted, or slots below the mark would be missed.
void DATABASE::add_player(PLAYER* player)
{
    if (!player)
        return;
    // active_players is a second view of the same records, so a player who is retired or deleted
    // at this moment does not enter it.
    if (!player->retired && !player->deleted)
        active_players.add(player);
    // The last free slot is taken. Within a run the slots below the mark
    // were all found taken, and none has been freed since.
    const bool in_run = adding_run_database == this;
    // Example with 5 players, index 1 free, in a run: the first add takes index 1 as id 2; the
    // second finds nothing, appends id 6 and sets the mark to 6; the third has no slot left to
    // test and appends id 7. The min keeps the mark within a list that has become shorter.
    const int32_t lowest = in_run ? std::min(adding_run_taken_below, players.count) : 0;
    int32_t slot = -1;
    for (int32_t i = players.count - 1; i >= lowest && slot < 0; i--) {
        const PLAYER* old = static_cast<const PLAYER*>(players.data[i]);
        if (!old || old->deleted)
            slot = i;
    }
    if (slot < 0) {
        players.add(player);
        set_person_id(player, players.count);
        // Raised only after a search that found no free slot. When a slot was reused, others below
        // it may still be free, so the mark stays where it was.
        if (in_run)
            adding_run_taken_below = players.count;
        return;
    }
    PLAYER* old = static_cast<PLAYER*>(players.data[slot]);
    // The view and the picture files must be dealt with before the delete, since both need the old
    // record; active_players would otherwise keep a dangling pointer.
    if (old) {
        old->deleted = 1;
        drop_pictures(old);
        remove_all_of(&active_players, old);
        delete old;
    }
    players.data[slot] = player;
    // The removal works on current_database's text folder whichever database this is. Without the
    // test, filling creation_database could delete the text of a player with the same id there.
    if (this != creation_database)
        DATABASE::remove_player_history(slot + 1);
    set_person_id(player, slot + 1);
}

// Marks the player and strips what hangs on him, but leaves the record in its slot, so pointers to
// it stay valid until add_player reuses the slot. His id is kept, as the calls here still need it.
void DATABASE::delete_player(PLAYER* player)
{
    if (!player || !current_database)
        return;
    if (!player->no_history)
        DATABASE::remove_player_history(player->id);
    player->deleted = 1;
    drop_pictures(player);
    player->clear_scouting_reports();
    player->clear_compressed_scouting_reports();
    player->events.remove_all();
    // The reports held by teams and scouting sets are keyed by player id; left there, they would
    // pass to the next player who gets this id.
    current_database->delete_player_scouting_reports(player->id);
    player->clear_contract_offers();
    // The clubs' and leagues' fields of the player are not touched here; he merely leaves the view
    // of active players.
    remove_all_of(&current_database->active_players, player);
}

// Copies by writing the source to memory and reading it back into a new player, who then joins
// current_database as a free agent with an id and an agency report of his own. Returns null if
// there is no source or database, or if the copy fails.
PLAYER* DATABASE::clone_player(PLAYER* source)
{
    if (!source || !current_database)
        return nullptr;
    // The stored record carries every field worth copying; the lists of
    // statistics and reports are not the clone's.
    // The writer writes the newest layouts, so the reader reads under them.
    PLAYER* clone = new PLAYER();
    bool copied = false;
    {
        const RECORD_VERSION_SCOPE newest({{&players_file_version, PLAYER_RECORD_VERSION},
                                           {&person_record_version, PERSON_RECORD_VERSION},
                                           {&contract_record_version, PLAYER_CONTRACT_VERSION},
                                           {&batting_stats_record_version, BATTING_STATS_RECORD_VERSION},
                                           {&pitching_stats_record_version, PITCHING_STATS_RECORD_VERSION},
                                           {&fielding_stats_record_version, FIELDING_STATS_RECORD_VERSION}});
        MEMORY_DEVICE copy;
        copied = source->put_to_data_device(&copy);
        // Writing leaves the position behind the record, so it goes back to the start before
        // reading.
        copy.seek(0, false);
        copied = copied && clone->get_from_data_device(&copy);
    }
    // The clone is in no list yet, so deleting it is the whole clean-up.
    if (!copied) {
        delete clone;
        return nullptr;
    }
    clone->clear_stat_lists();
    clone->clear_scouting_reports();
    clone->clear_compressed_scouting_reports();
    clone->first_name = source->first_name;
    clone->last_name = source->last_name;
    clone->nick_name = source->nick_name;
    // The record read back carries the source's club and league, which must not hold for the
    // clone.
    clone->team_id = clone->league_id = clone->organization_id = 0;
    // Both flags have to be cleared before add_player, which tests them to decide whether he
    // enters active_players. A clone of a retired player would otherwise be left out.
    clone->retired = 0;
    clone->deleted = 0;
    clone->free_agent = 1;
    clone->is_changed = 1;
    // Until here the clone has no id of its own; the report below has to be looked up and made
    // under the new one.
    current_database->add_player(clone);
    clone->calc_values();
    SCOUTING_REPORT* report = current_database->find_scouting_report(SCOUT_ID_AGENCY, clone->id);
    if (report) {
        SCOUTING_REPORT::update_report(report, false);
    } else {
        report = new SCOUTING_REPORT();
        // The scout id decides which list add_scouting_report chooses, so both ids are filled in
        // before the call.
        report->player_id = clone->id;
        report->scout_id = SCOUT_ID_AGENCY;
        current_database->add_scouting_report(report);
        SCOUTING_REPORT::scout_player(clone->id, report, SCOUT_ID_AGENCY, false);
    }
    return clone;
}

// Returns the first match from the front, skipping empty slots and deleted players.
PLAYER* DATABASE::find_player_by_hist_id(const char* hist_id) const
{
    // An empty id would match every player who has none.
    if (!hist_id || !hist_id[0])
        return nullptr;
    const char* text = hist_id;
    for (int32_t i = 0; i < players.count; i++) {
        PLAYER* player = static_cast<PLAYER*>(players.data[i]);
        if (player && !player->deleted && player->historical_id.equals(text))
            return player;
    }
    return nullptr;
}

// Searches from the end, so of two players with the same name, ids 4 and 9, the one with id 9 is
// returned. A null name is compared as an empty one.
PLAYER* DATABASE::find_player_by_full_name(const char* full_name) const
{
    const char* text = full_name ? full_name : "";
    for (int32_t i = players.count - 1; i >= 0; i--) {
        PLAYER* player = static_cast<PLAYER*>(players.data[i]);
        if (player && !player->deleted && player->get_full_name(false).equals(text))
            return player;
    }
    return nullptr;
}

// ---- Coaches, offers, trades ------------------------------------------

void DATABASE::set_coach(COACH* coach)
{
    // A deleted coach's slot is reused and his record freed; the new coach takes over that id,
    // also in his face.
    if (coach)
        set_person_id(coach, put_in_slot(&coaches, coach, false, is_deleted<COACH>));
}

void DATABASE::add_contract_offer(CONTRACT_OFFER* offer)
{
    if (!offer || !current_database)
        return;
    // The club of the withdrawn offer whose slot it takes loses that place,
    // and its player the offer as his best: his best offer's id would
    // otherwise name this offer, made to somebody else, and whoever reads
    // his best offer (talks, a model for a club's next offer) would take it
    // for his.
    bool taken = false;
    int32_t taken_team_id = 0;
    int32_t taken_player_id = 0;
    // The old offer is freed inside put_in_slot, so its team and player are noted while the test
    // still sees it. The search stops at the first true, so they belong to the slot taken; for an
    // empty slot or an append, taken stays false.
    offer->offer_id = put_in_slot(&current_database->contract_offers, offer, false, [&](CONTRACT_OFFER* old) {
        if (old->withdrawn == 0)
            return false;
        taken = true;
        taken_team_id = old->contract_team_id;
        taken_player_id = old->player_id;
        return true;
    });
    // Example: player 12 has best offer 5, which was withdrawn, and a new offer to player 30 takes
    // id 5. Player 12's best offer is set to 0; had it been 8, it would stay.
    if (PLAYER* holder = taken ? current_database->get_player(taken_player_id) : nullptr;
        holder && holder->best_contract_offer_id == offer->offer_id)
        holder->best_contract_offer_id = 0;
    const int32_t place = offer->offer_id - 1;
    // The old offer leaves before the new one comes. Both use the same place, so with one club on
    // both sides the reverse order would drop the new offer.
    if (CLUB_OFFER_PLACES* places = taken ? club_offer_places(taken_team_id) : nullptr)
        places->left(place);
    if (CLUB_OFFER_PLACES* places = club_offer_places(offer->contract_team_id))
        places->came(place, offer_is_live(*offer));
}

// Returns whatever lies in the slot, withdrawn offers included; an id outside 1 to count gives
// null.
CONTRACT_OFFER* DATABASE::get_contract_offer(int32_t id)
{
    if (!current_database || id < 1 || id > current_database->contract_offers.count)
        return nullptr;
    return static_cast<CONTRACT_OFFER*>(current_database->contract_offers.data[id - 1]);
}

void DATABASE::add_trade(TRADE* trade)
{
    // A closed trade keeps its slot as long as ai_offer is set, because player_requested_from_team
    // still reads it. clear_trade_answer_flags releases such slots.
    if (trade)
        trade->trade_id = put_in_slot(&trades, trade, false,
                                      [](TRADE* old) { return old->closed != 0 && old->ai_offer == 0; });
}

namespace {

// Not closed, proposed, and not answered with a refusal.
bool is_pending(const TRADE* trade)
{
    // An accepted trade still counts as pending until it is closed; an unanswered one counts as
    // soon as it is proposed.
    return !trade->closed && trade->proposed && !(trade->answered && !trade->accepted);
}

// The side must be 0 or 1. Unfilled places hold 0, so asking for player 0 would match a trade with
// a place to spare.
bool names_player_on_side(const TRADE* trade, int side, int32_t player_id)
{
    for (int k = 0; k < TRADE_PLAYER_SLOTS; k++) {
        if (trade->player_id[side][k] == player_id)
            return true;
    }
    return false;
}

// Stops at the first trade for which visit returns true. Empty slots are skipped, so visit gets no
// null.
template <class VISIT>
bool any_trade(VISIT visit)
{
    if (!current_database)
        return false;
    for (int32_t i = 0; i < current_database->trades.count; i++) {
        const TRADE* trade = static_cast<const TRADE*>(current_database->trades.data[i]);
        if (trade && visit(trade))
            return true;
    }
    return false;
}

}  // namespace

// Gives the draft between two teams, making one if needed. The order of the teams counts: a draft
// for (3, 7) is not found by asking for (7, 3). Trades that are closed, proposed or marked
// ai_offer are not reused.
TRADE* DATABASE::get_or_create_trade(int32_t first_team_id, int32_t second_team_id)
{
    if (second_team_id == 0 || !current_database)
        return nullptr;
    PTRARRAY& list = current_database->trades;
    for (int32_t i = 0; i < list.count; i++) {
        TRADE* trade = static_cast<TRADE*>(list.data[i]);
        if (trade && trade->team_id[0] == first_team_id && trade->team_id[1] == second_team_id && !trade->closed &&
            !trade->ai_offer && !trade->proposed)
            return trade;
    }
    TRADE* trade = new TRADE();
    trade->team_id[0] = first_team_id;
    trade->team_id[1] = second_team_id;
    if (current_database->world)
        trade->date = current_database->world->current_date;
    // From here the list owns the trade, and its id is set; the caller must not delete it.
    current_database->add_trade(trade);
    return trade;
}

// True means that neither a pending trade nor irrevocable waivers tie the player down. An id of 0
// or less names nobody and passes.
bool DATABASE::player_not_in_open_trade(int32_t player_id)
{
    if (player_id <= 0)
        return true;
    if (any_trade([player_id](const TRADE* trade) {
            return is_pending(trade) &&
                   (names_player_on_side(trade, 0, player_id) || names_player_on_side(trade, 1, player_id));
        }))
        return false;
    DATABASE* database = current_database;
    PLAYER* player = database ? database->get_player(player_id) : nullptr;
    // In online league mode the waiver test is skipped, so only pending trades count there.
    if (!player || !database->world || database->world->settings.online_league_mode)
        return true;
    LEAGUE* league = database->world->get_league(player->league_id);
    // A player in a league with a parent is judged by the waiver period of the parent, one step
    // up; if the parent cannot be found, his own league's setting counts.
    if (league && league->parent_league_id != 0) {
        LEAGUE* parent = database->world->get_league(league->parent_league_id);
        if (parent)
            league = parent;
    }
    if (!league)
        return true;
    // With a waiver period in force, a player on irrevocable waivers is held while he is claimed
    // or has days left. Unclaimed with 2 days left gives false; unclaimed with 0 days gives true.
    if (league->rules_waiver_period_length != 0 && player->is_on_waivers && player->irrevocable_waivers &&
        (player->claimed_team_id != 0 || player->days_on_waivers_left != 0))
        return false;
    return true;
}

// The team asked about must be on the side opposite the player. If team 3 gives player 12 to team
// 7, the answer is true for team 7 and false for team 3.
bool DATABASE::player_offered_in_trade(int32_t player_id, int32_t team_id)
{
    return any_trade([player_id, team_id](const TRADE* trade) {
        return is_pending(trade) && ((names_player_on_side(trade, 0, player_id) && trade->team_id[1] == team_id) ||
                                     (names_player_on_side(trade, 1, player_id) && trade->team_id[0] == team_id));
    });
}

// Looks at ai_offer alone, not at whether the trade is pending, so a closed trade still counts
// until clear_trade_answer_flags runs.
bool DATABASE::player_requested_from_team(int32_t player_id, int32_t team_id)
{
    return any_trade([player_id, team_id](const TRADE* trade) {
        return trade->ai_offer && trade->team_id[0] == team_id && names_player_on_side(trade, 1, player_id);
    });
}

// Clearing the flag has two effects: player_requested_from_team turns false for these trades, and
// closed ones become free slots for add_trade.
void DATABASE::clear_trade_answer_flags()
{
    if (!current_database)
        return;
    for (int32_t i = 0; i < current_database->trades.count; i++) {
        TRADE* trade = static_cast<TRADE*>(current_database->trades.data[i]);
        if (trade)
            trade->ai_offer = 0;
    }
}

// Closes the other open trades that name a player of the given trade, on whichever side he stands
// in either. The given trade is recognised by its id and left as it is.
void DATABASE::close_trades_sharing_players(TRADE* given)
{
    if (!given || !current_database)
        return;
    for (int32_t i = 0; i < current_database->trades.count; i++) {
        TRADE* trade = static_cast<TRADE*>(current_database->trades.data[i]);
        if (!trade || trade->trade_id == given->trade_id || trade->closed)
            continue;
        // The break below leaves the inner loop only; the test of closed ends the outer one.
        for (int side = 0; side < 2 && !trade->closed; side++) {
            for (int k = 0; k < TRADE_PLAYER_SLOTS; k++) {
                const int32_t id = given->player_id[side][k];
                // Unfilled places hold 0 and must be passed over, or two trades with a spare place
                // each would seem to share a player.
                if (id != 0 && (names_player_on_side(trade, 0, id) || names_player_on_side(trade, 1, id))) {
                    trade->closed = 1;
                    break;
                }
            }
        }
    }
}

// ---- Scouting reports -------------------------------------------------

namespace {

// The team whose list holds a coach's reports: his team, or its parent when
// the parent id names a team. Null when the scout is no coach with a team.
TEAM* report_team_of(const DATABASE* database, int32_t scout_id)
{
    const COACH* coach = coach_in(database, scout_id);
    TEAM* team = coach && coach->team_id != 0 ? team_in(database, coach->team_id) : nullptr;
    // Goes one step up, so the coaches of a farm team and of its parent share the parent's list.
    if (team && team->parent_team_id != 0) {
        TEAM* parent = team_in(database, team->parent_team_id);
        if (parent)
            team = parent;
    }
    return team;
}

void remove_reports_on(PTRARRAY* reports, int32_t player_id)
{
    // Runs from the end, so a removal does not move entries still to be looked at.
    for (int32_t k = reports->count - 1; k >= 0; k--) {
        SCOUTING_REPORT* report = static_cast<SCOUTING_REPORT*>(reports->data[k]);
        if (report && report->player_id == player_id) {
            // A list with a delete callback frees the report itself in remove_at; deleting it here
            // as well would free it twice.
            if (!reports->delete_callback)
                delete report;
            reports->remove_at(k);
        }
    }
}

}  // namespace

// Takes ownership of the report. Its scout id must be set by now: it leads to the team's list or,
// for a scout without a team, to that scout's set.
void DATABASE::add_scouting_report(SCOUTING_REPORT* report)
{
    if (!report)
        return;
    TEAM* team = report_team_of(this, report->scout_id);
    if (team) {
        put_report(&team->scouting_reports, report);
        return;
    }
    SCOUTING_SET* free_set = nullptr;
    for (int32_t i = 0; i < scouting_sets.count; i++) {
        SCOUTING_SET* set = static_cast<SCOUTING_SET*>(scouting_sets.data[i]);
        if (!set)
            continue;
        if (!set->is_free && set->scout_id == report->scout_id) {
            put_report(&set->reports, report);
            return;
        }
        // The walk goes on after a free set is found, because a later set may already belong to
        // this scout, and he must not get a second one.
        if (set->is_free && !free_set)
            free_set = set;
    }
    if (free_set) {
        // A free set may still hold reports of its former scout, so they go before the new scout
        // id is entered.
        free_set->clear_reports();
        free_set->is_free = 0;
    } else {
        free_set = new SCOUTING_SET();
        scouting_sets.add(free_set);
    }
    free_set->scout_id = report->scout_id;
    free_set->reports.add(report);
}

namespace {

bool is_agency_report_of(const SCOUTING_REPORT* report, int32_t player_id)
{
    return report && report->player_id == player_id && report->scout_id == SCOUT_ID_AGENCY && !report->discarded;
}

// Where the agency's report of a player lies in its set: the agency holds a
// report of every player, and a walk of the whole set for each of them grows
// with the square of the players. Reports join the set at its end (a
// player's report is looked for before one is made), so the index reads the
// reports added since it last looked; an entry is trusted only when the
// report there is still that player's, and a set that shrank or another set
// is read anew. A player the index does not know is looked for as before.
struct AGENCY_REPORT_INDEX {
    // Serves only to tell whether the index still fits the set asked about; nothing is read
    // through it.
    const SCOUTING_SET* set = nullptr;
    int32_t indexed = 0;  // reports [0, indexed) are read into place
    std::unordered_map<int32_t, int32_t> place;  // player id -> last report's index
};
AGENCY_REPORT_INDEX agency_index;

SCOUTING_REPORT* indexed_agency_report(const SCOUTING_SET* set, int32_t player_id)
{
    const PTRARRAY& reports = set->reports;
    // Example: 100 reports were indexed and one is removed. The count of 99 is below 100, the
    // positions may have moved, and the index is built again.
    if (agency_index.set != set || reports.count < agency_index.indexed) {
        agency_index.set = set;
        agency_index.indexed = 0;
        agency_index.place.clear();
    }
    // Reads only what was added since the last call. When a player has two reports the later index
    // overwrites the earlier, which agrees with the backward walk in find_scouting_report.
    for (int32_t k = agency_index.indexed; k < reports.count; ++k) {
        const auto* report = static_cast<const SCOUTING_REPORT*>(reports.data[k]);
        if (report && report->scout_id == SCOUT_ID_AGENCY && !report->discarded)
            agency_index.place[report->player_id] = k;
    }
    agency_index.indexed = reports.count;
    const auto found = agency_index.place.find(player_id);
    if (found == agency_index.place.end() || found->second >= reports.count)
        return nullptr;
    auto* report = static_cast<SCOUTING_REPORT*>(reports.data[found->second]);
    // Reports may have been removed and others added between two calls without the count showing
    // it, so the entry is checked against the report that lies there now.
    return is_agency_report_of(report, player_id) ? report : nullptr;
}

}  // namespace

SCOUTING_REPORT* DATABASE::find_scouting_report(int32_t scout_id, int32_t player_id) const
{
    const TEAM* team = report_team_of(this, scout_id);
    if (team) {
        // The scout of the report is not compared: the list belongs to the whole organization, and
        // the first report on the player that is not discarded serves each of its coaches.
        for (int32_t k = 0; k < team->scouting_reports.count; k++) {
            SCOUTING_REPORT* report = static_cast<SCOUTING_REPORT*>(team->scouting_reports.data[k]);
            if (report && !report->discarded && report->player_id == player_id)
                return report;
        }
        return nullptr;
    }
    if (scout_id != SCOUT_ID_AGENCY)
        return nullptr;
    for (int32_t i = 0; i < scouting_sets.count; i++) {
        const SCOUTING_SET* set = static_cast<const SCOUTING_SET*>(scouting_sets.data[i]);
        if (!set || set->is_free || set->scout_id != SCOUT_ID_AGENCY)
            continue;
        if (SCOUTING_REPORT* indexed = indexed_agency_report(set, player_id))
            return indexed;
        // The index can miss a report that put_report placed in a discarded one's slot, below the
        // part already read. The walk finds it and enters it in the index for the next call.
        for (int32_t k = set->reports.count - 1; k >= 0; k--) {
            SCOUTING_REPORT* report = static_cast<SCOUTING_REPORT*>(set->reports.data[k]);
            if (is_agency_report_of(report, player_id)) {
                agency_index.place[player_id] = k;
                return report;
            }
        }
    }
    return nullptr;
}

// Covers the sets marked free as well, but passes over all-star and deleted teams.
void DATABASE::delete_player_scouting_reports(int32_t player_id)
{
    for (int32_t i = 0; i < teams.count; i++) {
        TEAM* team = static_cast<TEAM*>(teams.data[i]);
        if (team && !team->allstar_team && !team->deleted)
            remove_reports_on(&team->scouting_reports, player_id);
    }
    for (int32_t i = 0; i < scouting_sets.count; i++) {
        SCOUTING_SET* set = static_cast<SCOUTING_SET*>(scouting_sets.data[i]);
        if (set)
            remove_reports_on(&set->reports, player_id);
    }
}

void DATABASE::purge_old_scouting_reports()
{
    // Will also run the players' own scouting clean-up of the current year
    // once the scouting records of the players say what it keeps.
    for (int32_t i = 0; i < teams.count; i++) {
        TEAM* team = static_cast<TEAM*>(teams.data[i]);
        if (team)
            team->purge_scouting_reports();
    }
}

// ---- Human managers ---------------------------------------------------

void DATABASE::add_human_manager(HUMAN_MANAGER* manager)
{
    if (!manager)
        return;
    set_person_id(manager, put_in_slot(&human_managers, manager, false, is_deleted<HUMAN_MANAGER>));
    // The first manager added becomes the active one; those who follow do not replace him.
    if (!active_human_manager)
        active_human_manager = manager;
}

// Sets the current league, scouting director and team from the active manager. The league comes
// first because the choice of a team at the end relies on it.
void DATABASE::init_current_league_and_team()
{
    const HUMAN_MANAGER* manager = active_human_manager;
    if (manager && manager->league_id != 0)
        current_league_id = manager->league_id;
    // -1 stands for no director. It remains unless complete scouting is on and the manager's team
    // has one; the team's answer of 0 is not taken over.
    current_scouting_director_id = -1;
    if (manager && world && world->settings.complete_scouting && manager->team_id != 0) {
        const TEAM* team = team_in(this, manager->team_id);
        const int32_t director = team ? team->get_scouting_director() : 0;
        if (director != 0)
            current_scouting_director_id = director;
    }
    current_team_id = manager ? manager->team_id : 0;
    // Without a manager or a team of his, the first team of the current league is used. A manager
    // with league 2 and team 0 gets the first team of league 2; if that league is missing or has
    // no teams, the current team stays 0.
    if (current_team_id == 0 && world) {
        LEAGUE* league = world->get_league(current_league_id);
        if (league) {
            PTRARRAY list;
            league->get_teams(&list, true);
            if (list.count > 0)
                current_team_id = static_cast<TEAM*>(list.data[0])->team_id;
        }
    }
}
