/*
 * Reads and writes the fixed-size message and recipient records, keeps each message's subject and
 * body in a text file, and builds new messages. Records and texts travel separately: the record
 * functions go through a DATA_DEVICE and depend on messages_file_version when reading, while the
 * text functions depend on message_text_folder. Text access goes through ensure_text, which loads
 * the file on first use, so a message read from its record costs no file access until its text is
 * wanted. Setters raise text_is_modified, and a completed load or save clears it.
 */
#include "model/mail/mail_message.h"

#include <new>
#include <string>

#include "model/database/database.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "platform/kelm_string.h"
#include "platform/text_file.h"

int32_t messages_file_version = MESSAGES_FILE_VERSION;
const FOLDER* message_text_folder = nullptr;

namespace {

constexpr int32_t TEXT_LINE_SIZE = 1024;

const char* const CATEGORY_NAMES[MAIL_MESSAGE_TYPES] = {
    "General News", "Transactions", "Contracts", "DUZ News", "Game Performance",
    "Accomplishment", "Awards", "Minor Awards", "Injury News",
};

// The stored size of a message under one layout: a truncated record is
// refused before any of its fields change.
int32_t message_record_size(int32_t version)
{
    // 19 longs make 76 bytes, the date 7 and the deleted byte 1, so version 2 takes 84; versions
    // 3, 4 and 5 bring it to 85, 86 and 90. A field added to the record must be counted here too.
    int32_t size = 4 * (1 + MAIL_MESSAGE_PLAYERS + MAIL_MESSAGE_TEAMS + MAIL_MESSAGE_LEAGUES + 6) + 7 + 1;
    if (version >= 3)
        size += 1;
    if (version >= 4)
        size += 1;
    if (version >= 5)
        size += 4;
    return size;
}

constexpr int32_t RECIPIENT_RECORD_SIZE = 16;

bool fail(DATA_DEVICE* device)
{
    // The error stays on the device, so a caller that checks only the device also learns of the
    // refusal.
    device->error = 1;
    return false;
}

std::string text_file_name(int32_t message_id)
{
    return "message" + std::to_string(message_id) + ".txt";
}

// The search for the id must finish before an empty slot is taken, or an id stored behind a gap
// would be entered twice. With slots 10, 0, 30 the id 30 returns 2 and the id 40 goes into slot 1.
// Id 0 matches the first empty slot and changes nothing.
int32_t add_id(int32_t* slots, int32_t size, int32_t id)
{
    for (int32_t i = 0; i < size; i++)
        if (slots[i] == id)
            return i;
    for (int32_t i = 0; i < size; i++) {
        if (slots[i] == 0) {
            slots[i] = id;
            return i;
        }
    }
    return size;
}

}  // namespace

MAIL_MESSAGE::~MAIL_MESSAGE()
{
    delete subject;
    delete body;
}

// ---- Stored form

bool MAIL_MESSAGE::get_from_data_device(DATA_DEVICE* device)
{
    const int32_t version = messages_file_version;
    if (device->remaining() < message_record_size(version))
        return fail(device);
    if (!read_long(device, &message_id))
        return false;
    for (int32_t& id : player_id)
        if (!read_long(device, &id))
            return false;
    for (int32_t& id : team_id)
        if (!read_long(device, &id))
            return false;
    for (int32_t& id : league_id)
        if (!read_long(device, &id))
            return false;
    if (!(read_long(device, &importance) && read_long(device, &message_type) && read_long(device, &sender_type) &&
          read_long(device, &sender_id) && read_long(device, &recipient_id) && read_long(device, &trade_id)))
        return false;
    if (!date.get_from_data_device(device) || !read_char(device, &deleted))
        return false;
    // These fields were appended to the record one version at a time, so their order here must
    // stay that of the write.
    if (version >= 3 && !read_char(device, &text_is_modified))
        return false;
    if (version >= 4 && !read_char(device, &hype))
        return false;
    if (version >= 5 && !read_long(device, &ongoing_story_id))
        return false;
    return true;
}

// Writes the newest layout whatever messages_file_version says, so that variable must be raised to
// match before the result is read back. After the first failed write, ok stops all later ones.
bool MAIL_MESSAGE::put_to_data_device(DATA_DEVICE* device)
{
    bool ok = write_long(device, message_id);
    for (int32_t id : player_id)
        ok = ok && write_long(device, id);
    for (int32_t id : team_id)
        ok = ok && write_long(device, id);
    for (int32_t id : league_id)
        ok = ok && write_long(device, id);
    return ok && write_long(device, importance) && write_long(device, message_type) &&
           write_long(device, sender_type) && write_long(device, sender_id) && write_long(device, recipient_id) &&
           write_long(device, trade_id) && date.put_to_data_device(device) && write_char(device, deleted) &&
           write_char(device, text_is_modified) && write_char(device, hype) && write_long(device, ongoing_story_id);
}

// The stored order starts with id and differs from the order of the members in the class, so
// neither may be derived from the other.
bool MESSAGE_RECIPIENT::get_from_data_device(DATA_DEVICE* device)
{
    if (device->remaining() < RECIPIENT_RECORD_SIZE)
        return fail(device);
    return read_long(device, &id) && read_char(device, &deleted) && read_char(device, &read) &&
           read_char(device, &response_needed) && read_char(device, &responded) &&
           read_long(device, &message_id) && read_long(device, &human_manager_id);
}

bool MESSAGE_RECIPIENT::put_to_data_device(DATA_DEVICE* device)
{
    return write_long(device, id) && write_char(device, deleted) && write_char(device, read) &&
           write_char(device, response_needed) && write_char(device, responded) &&
           write_long(device, message_id) && write_long(device, human_manager_id);
}

// ---- Text file

void MAIL_MESSAGE::load_text()
{
    // Set before any early return: it records that a load was tried, not that a file was found.
    text_loaded = 1;
    // Both strings exist from here on, whichever way the function returns; the accessors rely on
    // this for their non-null result.
    if (!subject)
        subject = new KELM_STRING();
    if (!body)
        body = new KELM_STRING();
    // A message not yet stored has no file of its own.
    if (!message_text_folder || message_id <= 0)
        return;
    TEXT_FILE file;
    if (!file.open(message_text_folder, text_file_name(message_id).c_str(), TEXT_FILE_READ, false))
        return;
    // A line longer than the buffer arrives in pieces, joined again here:
    // a long body line comes back as it was written.
    char piece[TEXT_LINE_SIZE];
    std::string line;
    bool first = true;
    while (file.read_line(piece, TEXT_LINE_SIZE)) {
        line += piece;
        if (file.line_cut)
            continue;
        if (first) {
            subject->set(line.c_str());
            // The old body is dropped only once a first line has arrived, so an empty file leaves
            // it alone.
            body->empty();
            first = false;
        } else {
            body->append(line.c_str());
            body->append("\n");
        }
        line.clear();
    }
    // When reading ends right after a piece marked as cut, its text is still pending here and
    // would otherwise be lost.
    if (!line.empty()) {
        if (first) {
            subject->set(line.c_str());
            body->empty();
        } else {
            body->append(line.c_str());
            body->append("\n");
        }
    }
    file.close();
    // Reached only after a file was read; without one the mark keeps its value, which is 1 for a
    // new message.
    text_is_modified = 0;
}

bool MAIL_MESSAGE::save_text()
{
    // Without a messages folder the texts have no place on disk to miss.
    if (!message_text_folder)
        return true;
    // The load reads the same file that is written below, so it has to come before the file is
    // opened for writing.
    ensure_text();
    TEXT_FILE file;
    if (!file.open(message_text_folder, text_file_name(message_id).c_str(), TEXT_FILE_WRITE, false))
        return false;
    // Writing stops at the first failure, but close() stands left of the && below and so runs even
    // then.
    bool ok = file.write_text(subject->c_str()) && file.write_text("\n") && file.write_text(body->c_str());
    // A text that did not reach the disk stays marked, so the next save
    // tries again.
    ok = file.close() && ok;
    if (ok)
        text_is_modified = 0;
    return ok;
}

void MAIL_MESSAGE::ensure_text()
{
    if (!subject || !body)
        load_text();
}

KELM_STRING* MAIL_MESSAGE::subject_text()
{
    ensure_text();
    return subject;
}

KELM_STRING* MAIL_MESSAGE::body_text()
{
    ensure_text();
    return body;
}

void MAIL_MESSAGE::get_subject(KELM_STRING* out)
{
    if (out)
        out->set(subject_text()->c_str());
}

void MAIL_MESSAGE::get_body(KELM_STRING* out)
{
    if (out)
        out->set(body_text()->c_str());
}

void MAIL_MESSAGE::set_subject(const char* text)
{
    // Fetching the string loads both texts first, so changing the subject of a stored message
    // keeps the body from its file.
    subject_text()->set(text ? text : "");
    // Must follow the fetch, because a load clears the mark.
    text_is_modified = 1;
}

void MAIL_MESSAGE::set_body(const char* text)
{
    body_text()->set(text ? text : "");
    text_is_modified = 1;
}

void MAIL_MESSAGE::append_body(const char* text)
{
    if (!text)
        return;
    body_text()->append(text);
    text_is_modified = 1;
}

int32_t MAIL_MESSAGE::add_player_id(int32_t id)
{
    return add_id(player_id, MAIL_MESSAGE_PLAYERS, id);
}

int32_t MAIL_MESSAGE::add_team_id(int32_t id)
{
    return add_id(team_id, MAIL_MESSAGE_TEAMS, id);
}

int32_t MAIL_MESSAGE::add_league_id(int32_t id)
{
    return add_id(league_id, MAIL_MESSAGE_LEAGUES, id);
}

const char* MAIL_MESSAGE::get_category_name(int32_t category)
{
    // The result points to constant text and must not be freed.
    return category >= 0 && category < MAIL_MESSAGE_TYPES ? CATEGORY_NAMES[category] : "";
}

MAIL_MESSAGE* new_league_news_draft(int32_t league_id)
{
    auto* message = new (std::nothrow) MAIL_MESSAGE;
    if (!message)
        return nullptr;
    // Takes slot 0, as the arrays of a new message are empty.
    message->add_league_id(league_id);
    message->importance = 3;
    message->message_type = 0;
    message->sender_type = 3;
    message->sender_id = league_id;
    // Without a current world the date keeps its built value.
    if (current_database && current_database->world)
        message->date = current_database->world->current_date;
    // The draft still has id 0, so this creates empty strings without looking for a file.
    message->set_subject("Subject");
    message->set_body("News Text");
    return message;
}

// The texts stay absent and the id 0 until the caller, who owns the message, sets them.
MAIL_MESSAGE* new_personal_message(int32_t message_type, int32_t sender_type, int32_t sender_id, int32_t recipient_id)
{
    auto* message = new MAIL_MESSAGE;
    message->importance = 0;
    message->message_type = message_type;
    message->sender_type = sender_type;
    message->sender_id = sender_id;
    message->recipient_id = recipient_id;
    if (current_database && current_database->world)
        message->date = current_database->world->current_date;
    return message;
}
