// The human general manager's block of an online league's team file: his
// settings travel with his team from his machine to the league's host.

#include <memory>
#include <vector>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/mail/mail_message.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/world/record_version_scope.h"
#include "platform/record_list.h"

namespace {

// Written as zeros and dropped on reading. Nothing in the block marks positions, so the writer and
// the reader must agree on this length, or the items after it would be read from the wrong bytes.
constexpr int32_t TEAM_FILE_RESERVED_BYTES = 11;
// The least size of one mail entry, handed to read_record_count. It must not exceed what an entry
// really takes, or a good block could be turned down.
constexpr int32_t RECIPIENT_RECORD_BYTES = 16;
// Kinds 0 to 4 of the computer control; 5 and 6 come later in the block.
constexpr int CONTROL_KINDS_FIRST = 5;

// Everything the block carries, read aside so that a block cut short
// changes nothing.
struct MANAGER_BLOCK {
    KELM_STRING password;
    uint8_t use_password = 0;
    int32_t news_subscription = 0;
    uint8_t shortlist_news = 0;
    uint8_t on_vacation = 0;
    uint8_t computer_control[HUMAN_MANAGER_DECISION_KINDS] = {};
    uint8_t vacation_computer_control[HUMAN_MANAGER_DECISION_KINDS] = {};
    // In the order notify_dtd_injuries, notify_injuries, notify_personal_messages,
    // notify_trade_proposals, which both the packing and the unpacking below rely on.
    uint8_t notify[4] = {};
    int32_t injury_threshold = 0;
    int32_t dtd_threshold = 0;
    std::vector<int32_t> player_shortlist;
    std::vector<int32_t> coach_shortlist;
    std::vector<std::unique_ptr<MESSAGE_RECIPIENT>> recipients;
    KELM_STRING email_address, forum_user_name, more_contact_info, profile_notes;
    uint8_t notify_minor_league_injuries = 0;
    uint8_t news_kinds[HUMAN_MANAGER_NEWS_KINDS] = {};
    // Owned here until read_team_file_data releases them into the manager's own list; a failed or
    // check-only read frees them together with the block.
    std::vector<std::unique_ptr<MANAGER_NOTE>> notes;
};

// The count becomes a size_t for the resize, so a negative one has to be turned down by
// read_record_count first; otherwise it would ask for an enormous vector.
bool read_ids(DATA_DEVICE* device, std::vector<int32_t>& ids)
{
    int32_t n = 0;
    if (!read_record_count(device, &n, ID_BYTES))
        return false;
    ids.resize(size_t(n));
    for (int32_t& id : ids)
        if (!read_long(device, &id))
            return false;
    return true;
}

// The list stores untyped pointers, so RECORD must name what it really holds. An empty slot goes
// out as id 0 rather than being skipped, because the count has already been written and must match
// the ids that follow.
template <typename RECORD>
bool write_ids(DATA_DEVICE* device, const PTRARRAY& list)
{
    if (!write_long(device, list.count))
        return false;
    for (int32_t i = 0; i < list.count; ++i) {
        const RECORD* record = static_cast<const RECORD*>(list.get(i));
        if (!write_long(device, record ? record->id : 0))
            return false;
    }
    return true;
}

// Records read before a failure stay in the vector, which frees them when the caller gives up. A
// record that fails marks the device itself; for a bad count read_team_file_data does that later.
template <typename RECORD>
bool read_records(DATA_DEVICE* device, std::vector<std::unique_ptr<RECORD>>& records, int32_t min_bytes)
{
    int32_t n = 0;
    if (!read_record_count(device, &n, min_bytes))
        return false;
    for (int32_t i = 0; i < n; ++i) {
        auto record = std::make_unique<RECORD>();
        if (!record->get_from_data_device(device)) {
            device->error = 1;
            return false;
        }
        records.push_back(std::move(record));
    }
    return true;
}

// The order of the reads is the format and mirrors write_team_file_data item by item. Each chain
// of conditions runs from left to right and stops at the first failure, so nothing is read from a
// wrong position afterwards.
bool read_block(DATA_DEVICE* device, MANAGER_BLOCK& b)
{
    KELM_STRING login;
    if (!login.get_from_data_device(device))
        return false;
    login.unscramble_from_base64();
    const char* text = login.c_str();
    // The first character is the flag and the rest is the stored hash: "Xabc" gives 1 and "abc",
    // "0" gives 0 and an empty password. An empty text is caught because text + 1 would then point
    // past its terminator.
    b.use_password = text[0] == 'X' ? 1 : 0;
    b.password.set(text[0] != '\0' ? text + 1 : "");

    if (!read_long(device, &b.news_subscription) || !read_char(device, &b.shortlist_news)
        || !read_char(device, &b.on_vacation) || !read_chars(device, b.computer_control, CONTROL_KINDS_FIRST)
        || !read_chars(device, b.vacation_computer_control, CONTROL_KINDS_FIRST) || !read_chars(device, b.notify, 4)
        || !read_long(device, &b.injury_threshold) || !read_long(device, &b.dtd_threshold)
        || !read_ids(device, b.player_shortlist) || !read_ids(device, b.coach_shortlist)
        || !read_records(device, b.recipients, RECIPIENT_RECORD_BYTES))
        return false;
    // Kinds 5 and 6 are stored in pairs, normal control and then vacation control, unlike the
    // first five kinds, which come as two separate runs.
    if (!read_char(device, &b.computer_control[5]) || !read_char(device, &b.vacation_computer_control[5])
        || !read_char(device, &b.computer_control[6]) || !read_char(device, &b.vacation_computer_control[6]))
        return false;
    if (!b.email_address.get_from_data_device(device) || !b.forum_user_name.get_from_data_device(device)
        || !b.more_contact_info.get_from_data_device(device) || !b.profile_notes.get_from_data_device(device))
        return false;
    if (device->remaining() < TEAM_FILE_RESERVED_BYTES) {
        device->error = 1;
        return false;
    }
    uint8_t reserved[TEAM_FILE_RESERVED_BYTES];
    if (!read_chars(device, reserved, TEAM_FILE_RESERVED_BYTES))
        return false;
    if (!read_char(device, &b.notify_minor_league_injuries) || !read_chars(device, b.news_kinds, HUMAN_MANAGER_NEWS_KINDS))
        return false;
    // The notes are written in the newest layout whatever file was loaded.
    const RECORD_VERSION_SCOPE newest({{&human_managers_file_version, HUMAN_MANAGERS_FILE_VERSION}});
    // The version scope is a named local, so it is still alive while this call reads the notes; an
    // unnamed temporary would already be gone.
    return read_records(device, b.notes, 1);
}

// Replaces the list with the database's own records in the order of the ids. Ids that are not
// found or belong to deleted records drop out, and without a current database the list ends up
// empty. The member pointer lets players and coaches share the code.
template <typename RECORD>
void set_shortlist(PTRARRAY& list, const std::vector<int32_t>& ids, RECORD* (DATABASE::*lookup)(int32_t) const)
{
    list.remove_all();
    for (int32_t id : ids) {
        RECORD* record = current_database ? (current_database->*lookup)(id) : nullptr;
        if (record && !record->deleted)
            list.add(record);
    }
}

// The database's entry of the message for the manager; null when none.
MESSAGE_RECIPIENT* find_recipient(int32_t message_id, int32_t manager_id)
{
    if (!current_database)
        return nullptr;
    PTRARRAY& list = current_database->message_recipients;
    for (int32_t i = 0; i < list.count; ++i) {
        auto* entry = static_cast<MESSAGE_RECIPIENT*>(list.get(i));
        // Both ids must match, since two managers can each have an entry for the same message.
        if (entry && entry->message_id == message_id && entry->human_manager_id == manager_id)
            return entry;
    }
    return nullptr;
}

}  // namespace

// Stops at the first write that fails and leaves the part already written on the device, so the
// caller must discard the output when this returns false. A change of order or width here needs
// the same change in read_block.
bool HUMAN_MANAGER::write_team_file_data(DATA_DEVICE* device)
{
    // Only ever the hash: a password typed for a manager not yet set up is
    // hashed on its way out, as in the game's own file.
    KELM_STRING stored;
    if (!hash_stored_password(stored)) {
        device->error = 1;
        return false;
    }
    // The hash is sent even when the password is switched off; the leading "X" or "0" alone
    // carries that setting.
    KELM_STRING login(use_password ? "X" : "0");
    login.append(stored.c_str());
    login.scramble_to_base64();
    if (!login.put_to_data_device(device))
        return false;
    const uint8_t notify[4] = {notify_dtd_injuries, notify_injuries, notify_personal_messages,
                               notify_trade_proposals};
    if (!write_long(device, news_subscription) || !write_char(device, shortlist_news)
        || !write_char(device, on_vacation) || !write_chars(device, computer_control, CONTROL_KINDS_FIRST)
        || !write_chars(device, vacation_computer_control, CONTROL_KINDS_FIRST) || !write_chars(device, notify, 4)
        || !write_long(device, injury_threshold) || !write_long(device, dtd_threshold)
        || !write_ids<PLAYER>(device, player_shortlist) || !write_ids<COACH>(device, coach_shortlist))
        return false;

    // His mail entries, from the last to the first.
    std::vector<MESSAGE_RECIPIENT*> entries;
    // The entries are gathered first because their number has to precede them in the block.
    // Without a current database the number is 0 and the rest of the block follows as usual.
    if (current_database) {
        const PTRARRAY& list = current_database->message_recipients;
        for (int32_t i = list.count - 1; i >= 0; --i) {
            auto* entry = static_cast<MESSAGE_RECIPIENT*>(list.get(i));
            if (entry && entry->human_manager_id == id)
                entries.push_back(entry);
        }
    }
    if (!write_long(device, int32_t(entries.size())))
        return false;
    for (MESSAGE_RECIPIENT* entry : entries)
        if (!entry->put_to_data_device(device))
            return false;

    if (!write_char(device, computer_control[5]) || !write_char(device, vacation_computer_control[5])
        || !write_char(device, computer_control[6]) || !write_char(device, vacation_computer_control[6]))
        return false;
    if (!email_address.put_to_data_device(device) || !forum_user_name.put_to_data_device(device)
        || !more_contact_info.put_to_data_device(device) || !profile_notes.put_to_data_device(device))
        return false;
    const uint8_t reserved[TEAM_FILE_RESERVED_BYTES] = {};
    if (!write_chars(device, reserved, TEAM_FILE_RESERVED_BYTES))
        return false;
    if (!write_char(device, notify_minor_league_injuries) || !write_chars(device, news_kinds, HUMAN_MANAGER_NEWS_KINDS))
        return false;
    return write_record_list(device, notes);
}

// With apply false the block is parsed to its end and then dropped, which tells a caller whether
// it is complete without touching the manager. A failure of either kind of call leaves the device
// marked with an error.
bool HUMAN_MANAGER::read_team_file_data(DATA_DEVICE* device, bool apply)
{
    MANAGER_BLOCK b;
    if (!read_block(device, b)) {
        device->error = 1;
        return false;
    }
    if (!apply)
        return true;

    password = b.password;
    use_password = b.use_password;
    news_subscription = b.news_subscription;
    shortlist_news = b.shortlist_news;
    on_vacation = b.on_vacation;
    // This copies the full range of kinds, so a new kind must also be added to read_block and the
    // writer; until then it would be overwritten with the 0 the block starts with.
    for (int kind = 0; kind < HUMAN_MANAGER_DECISION_KINDS; ++kind) {
        computer_control[kind] = b.computer_control[kind];
        vacation_computer_control[kind] = b.vacation_computer_control[kind];
    }
    notify_dtd_injuries = b.notify[0];
    notify_injuries = b.notify[1];
    notify_personal_messages = b.notify[2];
    notify_trade_proposals = b.notify[3];
    injury_threshold = b.injury_threshold;
    dtd_threshold = b.dtd_threshold;
    set_shortlist<PLAYER>(player_shortlist, b.player_shortlist, &DATABASE::get_player);
    set_shortlist<COACH>(coach_shortlist, b.coach_shortlist, &DATABASE::get_coach);
    // Only his own entries of messages this database holds change.
    for (const auto& entry : b.recipients) {
        if (entry->human_manager_id != id)
            continue;
        // An entry without a local counterpart is ignored rather than added.
        if (MESSAGE_RECIPIENT* local = find_recipient(entry->message_id, id)) {
            local->read = entry->read;
            local->deleted = entry->deleted;
            local->response_needed = entry->response_needed;
            local->responded = entry->responded;
        }
    }
    email_address = b.email_address;
    forum_user_name = b.forum_user_name;
    more_contact_info = b.more_contact_info;
    profile_notes = b.profile_notes;
    notify_minor_league_injuries = b.notify_minor_league_injuries;
    for (int kind = 0; kind < HUMAN_MANAGER_NEWS_KINDS; ++kind)
        news_kinds[kind] = b.news_kinds[kind];
    // Without this the notes from the block would be appended to the old ones, and a second
    // reading would double them.
    clear_notes();
    for (auto& note : b.notes)
        notes.add(note.release());
    return true;
}
