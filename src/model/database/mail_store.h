#pragma once
// messages.dat: the game's mail and news messages and their recipient
// records. Every slot of both lists has a record on disk, a deleted
// placeholder where the list holds nothing, so ids stay positions. The
// message texts live in their own files in the messages folder.
//
// Adding a message, delivering it to the human managers, the list lookups
// and the yearly expiry are DATABASE members (database.h).

class DATABASE;
class KELM_STRING;

// True also when messages.dat does not exist or cannot be opened. A file
// whose header does not read loads as an empty store, but is first copied
// aside ("messages.dat.damaged_" and the time) and the user told, so the
// next save cannot lose it unseen. An empty or truncated file (one cut
// inside its header too), or one whose header names a version this program
// never wrote, gives false and leaves both lists empty.
bool load_messages(DATABASE* database);
// Writes the changed message texts, then messages.dat. False only when the
// file or its header cannot be written.
bool save_messages(DATABASE* database);
// Frees every message and recipient and empties both lists.
void clear_messages(DATABASE* database);

// The texts of a new message as delivered: "(nl)" becomes a line break, a
// backslash-n pair a blank, and line breaks lose a following blank; the
// subject also loses doubled line breaks.
void normalize_message_body(KELM_STRING* body);
void normalize_message_subject(KELM_STRING* subject);
