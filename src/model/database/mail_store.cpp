#include "model/database/mail_store.h"

#include <string>
#include <vector>

#include "model/codes.h"
#include "model/contracts/trade.h"
#include "model/database/database.h"
#include "model/database/database_files.h"
#include "model/database/status_notice.h"
#include "model/exchange/dat_file_header.h"
#include "model/mail/mail_message.h"
#include "model/page_ids.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "model/world/world_file.h"
#include "platform/calendar_date.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "platform/kelm_string.h"
#include "platform/log_file.h"
#include "platform/ptrarray.h"

namespace {

const char FILE_NAME[] = "messages.dat";
const char LOAD_LOG[] = "load_messages";
const char EMPTY_FILE_TEXT[] =
    "Could not load file. It exists but does not contain any data (file size = 0 bytes).";

// Below this data version messages.dat starts with a bare count.

// Box codes of the list lookups.
constexpr int32_t BOX_ALL_OR_UNREAD = 2011;
constexpr int32_t BOX_TRANSACTIONS = 2012;
constexpr int32_t BOX_GENERAL_NEWS = 2013;
constexpr int32_t BOX_FIRST_TYPED = 2014;  // message type 2, up to 2020 for type 8
constexpr int32_t BOX_LAST_TYPED = 2020;
constexpr int32_t BOX_TRANSACTIONS_AND_CONTRACTS = 2021;

constexpr int32_t SCOPE_TEAM = 1;
constexpr int32_t SCOPE_ORGANIZATION = 2;
constexpr int32_t SCOPE_LEAGUE = 3;
constexpr int32_t SCOPE_LEAGUE_AND_ORGANIZATION = 4;
constexpr int32_t SCOPE_WORLD = 5;

constexpr int32_t BROADCAST_IMPORTANCE = 3;
constexpr int32_t KEEP_ALL_MESSAGES = 3;
constexpr int32_t KEEP_TEN_SEASONS = 2;

void log_line(const char* name, const char* text) { add_to_log_file(name, text); }

// A file that loads only in part is copied aside before the load goes on, so
// the save that follows cannot replace it unseen.
void replace_all(KELM_STRING* text, const char* find, const char* replacement)
{
    int32_t position = 0;
    while (text->replace_next(find, replacement, &position)) {
    }
}

// ---- Reading and writing the file

// An id that names no record (garbled bytes read as -64703 or 32767) is
// dropped with the log lines of the other loads, so no lookup, link or
// delivery ever takes it for a player, team or league.
void drop_unknown_ids(const DATABASE* database, MAIL_MESSAGE* message)
{
    auto check = [message](int32_t* ids, int32_t count, const char* field, auto known) {
        for (int32_t i = 0; i < count; i++) {
            if (ids[i] != 0 && !known(ids[i])) {
                validate_record_ids("message ID", message->message_id, field, ids[i]);
                ids[i] = 0;
            }
        }
    };
    check(message->player_id, MAIL_MESSAGE_PLAYERS, "player_id",
          [database](int32_t id) { return database->get_player(id) != nullptr; });
    check(message->team_id, MAIL_MESSAGE_TEAMS, "team_id",
          [database](int32_t id) { return database->get_team(id) != nullptr; });
    check(message->league_id, MAIL_MESSAGE_LEAGUES, "league_id",
          [database](int32_t id) { return database->get_league(id) != nullptr; });
}

bool read_messages(DATABASE* database, DATA_FILE* file, int32_t count)
{
    if (count < 0 || count > file->remaining()) {
        log_line(LOAD_LOG, ("Bad message count " + std::to_string(count)).c_str());
        return false;
    }
    for (int32_t i = 0; i < count; i++) {
        auto* message = new MAIL_MESSAGE();
        if (!DATA_DEVICE_CLIENT::get_from_data_device(message, file)) {
            delete message;
            log_line(LOAD_LOG, ("Could not read message " + std::to_string(i + 1)).c_str());
            return false;
        }
        drop_unknown_ids(database, message);
        database->messages.add(message);
    }
    return true;
}

bool read_recipients(DATABASE* database, DATA_FILE* file)
{
    int32_t count = 0;
    if (!read_long(file, &count))
        return false;
    if (count < 0 || count > file->remaining()) {
        log_line(LOAD_LOG, ("Bad recipient count " + std::to_string(count)).c_str());
        return false;
    }
    for (int32_t i = 0; i < count; i++) {
        auto* recipient = new MESSAGE_RECIPIENT();
        if (!DATA_DEVICE_CLIENT::get_from_data_device(recipient, file)) {
            delete recipient;
            log_line(LOAD_LOG, ("Could not read message recipient " + std::to_string(i + 1)).c_str());
            return false;
        }
        if (!database->get_message(recipient->message_id))
            delete recipient;
        else
            database->message_recipients.add(recipient);
    }
    return true;
}

// Every slot gets a record: an empty one is given a deleted placeholder
// carrying the slot's id.
template <class RECORD, class MAKE>
bool write_slots(PTRARRAY* list, DATA_FILE* file, MAKE make_placeholder)
{
    for (int32_t i = 0; i < list->count; i++) {
        if (!list->data[i])
            list->data[i] = make_placeholder(i + 1);
        if (!DATA_DEVICE_CLIENT::put_to_data_device(static_cast<RECORD*>(list->data[i]), file))
            return false;
    }
    return true;
}

// ---- Delivery

bool valid_league(int32_t id) { return id > 0; }

bool message_names_league(const MAIL_MESSAGE* message, int32_t league_id)
{
    if (!valid_league(league_id))
        return false;
    for (int32_t id : message->league_id)
        if (valid_league(id) && id == league_id)
            return true;
    return false;
}

bool message_names_team(const MAIL_MESSAGE* message, int32_t team_id)
{
    if (team_id <= 0)
        return false;
    for (int32_t id : message->team_id)
        if (id == team_id)
            return true;
    return false;
}

template <class TEST>
bool any_player(DATABASE* database, const MAIL_MESSAGE* message, TEST test)
{
    for (int32_t id : message->player_id) {
        const PLAYER* player = database->get_player(id);
        if (player && test(player))
            return true;
    }
    return false;
}

template <class TEST>
bool any_team(DATABASE* database, const MAIL_MESSAGE* message, TEST test)
{
    for (int32_t id : message->team_id) {
        const TEAM* team = database->get_team(id);
        if (team && test(team))
            return true;
    }
    return false;
}

bool is_trade_proposal_for(DATABASE* database, const MAIL_MESSAGE* message, const HUMAN_MANAGER* manager)
{
    if (message->trade_id <= 0)
        return false;
    const TRADE* trade = database->get_trade(message->trade_id);
    return trade && trade->team_id[1] == manager->team_id;
}

// The alert for a personal message reaching the manager at the controls; a
// pending notice is never replaced.
void notify_personal_message(DATABASE* database, const HUMAN_MANAGER* manager, const MAIL_MESSAGE* message)
{
    if (!message->notify || manager != database->active_human_manager || manager->retired)
        return;
    const char* text = nullptr;
    bool trade_proposal = is_trade_proposal_for(database, message, manager);
    if (manager->notify_trade_proposals && trade_proposal)
        text = "You have received a trade proposal!";
    else if (manager->notify_personal_messages && !trade_proposal)
        text = "You have received a personal message!";
    if (text && status_notice.mode == 0)
        set_status_notice(1, text, MANAGER_NEWS_PAGE_ID, 0);
}

// Whether the message is about the manager's part of the world, by his
// news scope.
bool in_scope(DATABASE* database, const HUMAN_MANAGER* manager, const MAIL_MESSAGE* message)
{
    const int32_t scope = manager->news_subscription;
    if (manager->team_id < 0)
        return false;
    if (manager->team_id == 0)
        return scope >= SCOPE_LEAGUE && message_names_league(message, manager->last_league_id);
    switch (scope) {
    case SCOPE_TEAM:
        return message_names_team(message, manager->team_id) ||
               any_player(database, message, [&](const PLAYER* p) { return p->team_id == manager->team_id; });
    case SCOPE_ORGANIZATION: {
        const int32_t organization = manager->organization_id;
        if (organization <= 0)
            return false;
        return any_team(database, message,
                        [&](const TEAM* t) {
                            return t->team_id == organization ||
                                   (t->parent_team_id > 0 && t->parent_team_id == organization);
                        }) ||
               any_player(database, message, [&](const PLAYER* p) { return p->organization_id == organization; });
    }
    case SCOPE_LEAGUE:
    case SCOPE_LEAGUE_AND_ORGANIZATION: {
        const int32_t league = manager->league_id;
        if (!valid_league(league))
            return false;
        return message_names_league(message, league) ||
               any_player(database, message, [&](const PLAYER* p) { return p->league_id == league; }) ||
               any_team(database, message, [&](const TEAM* t) { return t->league_id == league; });
    }
    default:
        return false;
    }
}

bool subscribed(const HUMAN_MANAGER* manager, const MAIL_MESSAGE* message)
{
    if (manager->news_subscription < SCOPE_LEAGUE || message->importance == 0)
        return true;
    return message->message_type >= 0 && message->message_type < MAIL_MESSAGE_TYPES &&
           manager->news_kinds[message->message_type] != 0;
}

bool receives(DATABASE* database, const HUMAN_MANAGER* manager, const MAIL_MESSAGE* message)
{
    if (message->importance == 0 && message->recipient_id == manager->id) {
        notify_personal_message(database, manager, message);
        return true;
    }
    if (message->importance == BROADCAST_IMPORTANCE && message->recipient_id == -1 &&
        valid_league(message->league_id[0]) && message->league_id[0] == manager->league_id)
        return subscribed(manager, message);
    if (message->importance == 0)
        return false;
    if (manager->news_subscription != SCOPE_WORLD) {
        if (!in_scope(database, manager, message))
            return false;
    } else if (manager->team_id < 0) {
        return false;
    }
    if (manager->retired)
        return false;
    return subscribed(manager, message);
}

void add_recipient(DATABASE* database, int32_t message_id, int32_t manager_id, uint8_t highlighted)
{
    auto* recipient = new MESSAGE_RECIPIENT();
    recipient->message_id = message_id;
    recipient->human_manager_id = manager_id;
    recipient->response_needed = highlighted;
    database->add_message_recipient(recipient);
}

int32_t followed_player_matches(const HUMAN_MANAGER* manager, const MAIL_MESSAGE* message)
{
    int32_t matches = 0;
    for (int32_t id : message->player_id) {
        if (id <= 0)
            continue;
        for (int32_t i = 0; i < manager->player_shortlist.count; i++) {
            const auto* player = static_cast<const PLAYER*>(manager->player_shortlist.data[i]);
            if (player && player->id == id) {
                matches++;
                break;
            }
        }
    }
    return matches;
}

// ---- Lookups

bool box_selects(int32_t box_code, const MAIL_MESSAGE* message, bool league_lookup)
{
    if (box_code == BOX_TRANSACTIONS)
        return message->message_type == 1;
    if (box_code == BOX_GENERAL_NEWS)
        return message->message_type == 0;
    if (box_code >= BOX_FIRST_TYPED && box_code <= BOX_LAST_TYPED)
        return message->message_type == box_code - BOX_FIRST_TYPED + 2;
    if (box_code == BOX_TRANSACTIONS_AND_CONTRACTS && league_lookup)
        return message->message_type == 1 || message->message_type == 2;
    return true;
}

int compare_messages(const void* a, const void* b, void*)
{
    const auto* x = static_cast<const MAIL_MESSAGE*>(a);
    const auto* y = static_cast<const MAIL_MESSAGE*>(b);
    const int32_t day_x = x->date.year * 10000 + x->date.month * 100 + x->date.day;
    const int32_t day_y = y->date.year * 10000 + y->date.month * 100 + y->date.day;
    if (day_x != day_y)
        return day_x < day_y ? -1 : 1;
    if (x->hype != y->hype)
        return x->hype > y->hype ? -1 : 1;
    if (x->message_id != y->message_id)
        return x->message_id > y->message_id ? -1 : 1;
    return 0;
}

int32_t sorted_count(PTRARRAY* out)
{
    out->sort(compare_messages);
    return out->count;
}

enum class ID_KIND { PLAYER, TEAM, LEAGUE };

bool message_names(const MAIL_MESSAGE* message, ID_KIND kind, int32_t id)
{
    auto in = [id](const int32_t* ids, int n) {
        for (int i = 0; i < n; i++)
            if (ids[i] == id)
                return true;
        return false;
    };
    switch (kind) {
    case ID_KIND::PLAYER:
        return in(message->player_id, MAIL_MESSAGE_PLAYERS);
    case ID_KIND::TEAM:
        return in(message->team_id, MAIL_MESSAGE_TEAMS);
    case ID_KIND::LEAGUE:
        return in(message->league_id, MAIL_MESSAGE_LEAGUES);
    }
    return false;
}

int32_t get_messages_naming(int32_t box_code, PTRARRAY* out, ID_KIND kind, int32_t id)
{
    if (!out)
        return 0;
    out->remove_all();
    DATABASE* database = current_database;
    if (!database)
        return 0;
    for (int32_t i = database->messages.count - 1; i >= 0; i--) {
        auto* message = static_cast<MAIL_MESSAGE*>(database->messages.data[i]);
        if (message && !message->deleted && message_names(message, kind, id) &&
            box_selects(box_code, message, kind == ID_KIND::LEAGUE))
            out->add(message);
    }
    return sorted_count(out);
}

}  // namespace

// ---- The file

bool load_messages(DATABASE* database)
{
    message_text_folder = database->messages_folder;
    clear_messages(database);
    log_line(LOAD_LOG, "Loading messages");
    const FOLDER* folder = database->league_folder;
    if (!folder || !folder->file_exists(FILE_NAME))
        return true;
    DATA_FILE* file = open_data_file(folder, FILE_NAME, DATA_FILE_READ, DATA_FILE_HEADER);
    if (!file)
        return true;
    if (file->get_length() <= 0) {
        log_line(LOAD_LOG, EMPTY_FILE_TEXT);
        close_data_file(&file);
        return false;
    }
    int32_t count = 0;
    if (loaded_data_version >= 0 && loaded_data_version < FIRST_HEADER_DATA_VERSION) {
        if (!read_long(file, &count)) {
            close_data_file(&file);
            return false;
        }
        messages_file_version = world_class_versions[CLASS_VERSION_MAIL_MESSAGE];
    } else {
        // A file cut inside its header is a cut file, not a foreign header.
        if (file->get_length() < DAT_FILE_HEADER_SIZE) {
            log_line(LOAD_LOG, "messages.dat ends inside its header");
            close_data_file(&file);
            return false;
        }
        int32_t version = 0;
        int16_t byte_order = 0;
        if (!read_dat_file_header(file, FILE_NAME, version, count, byte_order)) {
            close_data_file(&file);
            keep_damaged_file(folder, FILE_NAME, LOAD_LOG);
            return true;
        }
        // No reader knows the layout of another version: the load fails and
        // the file stays as it is.
        if (version < 1 || version > MESSAGES_FILE_VERSION) {
            log_line(LOAD_LOG, ("Unknown format version " + std::to_string(version) +
                                " in messages.dat (this program reads 1 to " +
                                std::to_string(MESSAGES_FILE_VERSION) + ")")
                                   .c_str());
            close_data_file(&file);
            return false;
        }
        messages_file_version = version;
    }
    bool ok = read_messages(database, file, count) && read_recipients(database, file);
    close_data_file(&file);
    if (!ok)
        clear_messages(database);
    return ok;
}

bool save_messages(DATABASE* database)
{
    message_text_folder = database->messages_folder;
    int32_t saved_texts = 0;
    bool texts_saved = true;
    for (int32_t i = 0; i < database->messages.count; i++) {
        auto* message = static_cast<MAIL_MESSAGE*>(database->messages.data[i]);
        if (message && message->text_is_modified) {
            // A text that did not reach its file stays marked for the next
            // save; this save is not a whole one.
            if (message->save_text())
                saved_texts++;
            else
                texts_saved = false;
        }
    }
    log_line("save_messages", ("Saved message text files: " + std::to_string(saved_texts)).c_str());
    if (!texts_saved)
        add_to_log_file("save_messages", "Could not write every message text file", true);

    if (!database->league_folder)
        return false;
    DATA_FILE* file = open_data_file(database->league_folder, FILE_NAME, DATA_FILE_WRITE, DATA_FILE_HEADER);
    if (!file)
        return false;
    messages_file_version = MESSAGES_FILE_VERSION;
    const CALENDAR_DATE* date = database->world ? &database->world->current_date : nullptr;
    auto message_placeholder = [](int32_t id) {
        auto* placeholder = new MAIL_MESSAGE();
        placeholder->message_id = id;
        placeholder->deleted = 1;
        return placeholder;
    };
    auto recipient_placeholder = [](int32_t id) {
        auto* placeholder = new MESSAGE_RECIPIENT();
        placeholder->id = id;
        placeholder->deleted = 1;
        return placeholder;
    };
    bool written = write_dat_file_header(file, FILE_NAME, MESSAGES_FILE_VERSION, database->messages.count, date) &&
                   write_slots<MAIL_MESSAGE>(&database->messages, file, message_placeholder) &&
                   write_long(file, database->message_recipients.count) &&
                   write_slots<MESSAGE_RECIPIENT>(&database->message_recipients, file, recipient_placeholder);
    if (!close_written_data_file(&file, written)) {
        add_to_log_file("save_messages", "Could not write messages.dat", true);
        return false;
    }
    return texts_saved;
}

void clear_messages(DATABASE* database)
{
    log_line("clear_messages", "Closing message objects");
    database->messages.remove_all();
    database->message_recipients.remove_all();
}

void normalize_message_body(KELM_STRING* body)
{
    replace_all(body, "(nl)", "\n");
    replace_all(body, "\\n", " ");
    replace_all(body, "\n ", "\n");
}

void normalize_message_subject(KELM_STRING* subject)
{
    replace_all(subject, "(nl)", "\n");
    replace_all(subject, "\\n", " ");
    replace_all(subject, "\n\n", "\n");
    replace_all(subject, "\n ", "\n");
}

// ---- Adding and delivering

int32_t DATABASE::add_mail_message(MAIL_MESSAGE* message, uint8_t highlighted)
{
    if (!message)
        return 0;
    normalize_message_body(message->body_text());
    normalize_message_subject(message->subject_text());
    message->text_is_modified = 1;

    int32_t slot = -1;
    for (int32_t i = 0; i < messages.count && slot < 0; i++) {
        auto* old = static_cast<MAIL_MESSAGE*>(messages.data[i]);
        if (!old || old->deleted)
            slot = i;
    }
    if (slot >= 0) {
        delete static_cast<MAIL_MESSAGE*>(messages.data[slot]);
        messages.data[slot] = message;
        message->message_id = slot + 1;
    } else {
        if (!messages.add(message)) {
            delete message;
            return 0;
        }
        message->message_id = messages.count;
    }

    for (int32_t i = 0; i < human_managers.count; i++) {
        const auto* manager = static_cast<const HUMAN_MANAGER*>(human_managers.data[i]);
        if (!manager)
            continue;
        if (receives(this, manager, message)) {
            add_recipient(this, message->message_id, manager->id, highlighted);
        } else if (manager->shortlist_news && message->importance != 0) {
            for (int32_t n = followed_player_matches(manager, message); n > 0; n--)
                add_recipient(this, message->message_id, manager->id, highlighted);
        }
    }
    return message->message_id;
}

void DATABASE::add_message_recipient(MESSAGE_RECIPIENT* recipient)
{
    if (!recipient)
        return;
    for (int32_t i = 0; i < message_recipients.count; i++) {
        auto* old = static_cast<MESSAGE_RECIPIENT*>(message_recipients.data[i]);
        if (!old || old->deleted) {
            delete old;
            message_recipients.data[i] = recipient;
            recipient->id = i + 1;
            return;
        }
    }
    if (!message_recipients.add(recipient)) {
        delete recipient;
        return;
    }
    recipient->id = message_recipients.count;
}

int32_t DATABASE::add_league_news(MAIL_MESSAGE* draft, bool to_all_owners)
{
    if (!draft)
        return 0;
    if (to_all_owners)
        draft->recipient_id = -1;  // with importance 3: every manager of the league
    return add_mail_message(draft, 0);
}

bool DATABASE::delete_mail_message(int32_t message_id)
{
    MAIL_MESSAGE* message = get_message(message_id);
    if (!message || message->deleted)
        return false;
    message->deleted = 1;
    for (int32_t i = 0; i < message_recipients.count; i++) {
        auto* recipient = static_cast<MESSAGE_RECIPIENT*>(message_recipients.data[i]);
        if (recipient && recipient->message_id == message_id)
            recipient->deleted = 1;
    }
    return true;
}

void DATABASE::expire_old_messages()
{
    if (!world)
        return;
    const int32_t option = world->settings.keep_news_logs;
    if (option == KEEP_ALL_MESSAGES)
        return;
    const int32_t years_kept = option == KEEP_TEN_SEASONS ? 9 : 1;
    const int32_t first_year_kept = world->current_date.year - years_kept;
    std::vector<bool> expired(size_t(messages.count) + 1, false);
    for (int32_t i = 0; i < messages.count; i++) {
        auto* message = static_cast<MAIL_MESSAGE*>(messages.data[i]);
        if (message && message->date.year < first_year_kept) {
            message->deleted = 1;
            expired[size_t(i) + 1] = true;
        }
    }
    for (int32_t i = 0; i < message_recipients.count; i++) {
        auto* recipient = static_cast<MESSAGE_RECIPIENT*>(message_recipients.data[i]);
        if (recipient && !recipient->deleted && recipient->message_id > 0 &&
            recipient->message_id <= messages.count && expired[size_t(recipient->message_id)])
            recipient->deleted = 1;
    }
}

// ---- Lookups

int32_t DATABASE::get_manager_messages(PTRARRAY* out, int32_t box_code, bool unread_only, int32_t manager_id)
{
    DATABASE* database = current_database;
    if (!out || !database || !database->active_human_manager)
        return 0;
    out->remove_all();
    if (manager_id == 0)
        manager_id = database->active_human_manager->id;
    for (int32_t i = database->message_recipients.count - 1; i >= 0; i--) {
        const auto* recipient = static_cast<const MESSAGE_RECIPIENT*>(database->message_recipients.data[i]);
        if (!recipient || recipient->deleted || recipient->human_manager_id != manager_id ||
            (unread_only && recipient->read))
            continue;
        MAIL_MESSAGE* message = database->get_message(recipient->message_id);
        if (!message)
            continue;
        bool selected = box_code == BOX_ALL_OR_UNREAD ? !recipient->read : box_selects(box_code, message, false);
        if (selected)
            out->add(message);
    }
    return sorted_count(out);
}

int32_t DATABASE::get_player_messages(int32_t box_code, PTRARRAY* out, int32_t player_id)
{
    return get_messages_naming(box_code, out, ID_KIND::PLAYER, player_id);
}

int32_t DATABASE::get_team_messages(int32_t box_code, PTRARRAY* out, int32_t team_id)
{
    return get_messages_naming(box_code, out, ID_KIND::TEAM, team_id);
}

int32_t DATABASE::get_league_messages(int32_t box_code, PTRARRAY* out, int32_t league_id)
{
    return get_messages_naming(box_code, out, ID_KIND::LEAGUE, league_id);
}

MESSAGE_RECIPIENT* DATABASE::find_manager_message(int32_t message_id, int32_t manager_id)
{
    DATABASE* database = current_database;
    if (!database)
        return nullptr;
    for (int32_t i = 0; i < database->message_recipients.count; i++) {
        auto* recipient = static_cast<MESSAGE_RECIPIENT*>(database->message_recipients.data[i]);
        if (recipient && !recipient->deleted && recipient->message_id == message_id &&
            recipient->human_manager_id == manager_id)
            return recipient;
    }
    return nullptr;
}
