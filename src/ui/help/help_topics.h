#pragma once
// The help topic table: every place that can ask for help has a topic name.
// Content pages by page id (their views by view id), dialogs by dialog id,
// message boxes by message id and the player action menu by action number.
// A request's ids turn into a topic text "page.view" and back; the help
// pages and their templates are named after that text.

#include <cstdint>

#include "platform/kelm_string.h"
#include "platform/ptrarray.h"

struct HELP_TOPIC {
    int32_t id = 0;
    KELM_STRING name;
    // Owned HELP_TOPIC views of a page; views have none.
    PTRARRAY children{10};
    HELP_TOPIC();
};

// One row of the constant table: a top-level topic, or a view of the
// top-level topic above it.
struct HELP_TOPIC_ROW {
    int32_t id;
    const char* name;
    bool view;
};

// The constant rows in table order (the player actions are not rows: they
// are made in a loop).
const HELP_TOPIC_ROW* help_topic_rows(int32_t* count);

// The player action topics: 25000000 + n, "player_action_n", n 200..301.
constexpr int32_t HELP_PLAYER_ACTION_BASE = 25000000;
constexpr int32_t HELP_PLAYER_ACTION_FIRST = 200;
constexpr int32_t HELP_PLAYER_ACTION_LAST = 301;

// True when the id is a top-level topic of the table (or a player action
// topic): a help button for any other id would open an empty page.
bool help_topic_is_listed(int32_t id);

// Appends the whole table to the list of owned HELP_TOPIC records (its
// delete callback is set). False when memory ran out (what was added stays).
bool append_help_topics(PTRARRAY* topics);
// Deletes every topic with its views and empties the list.
void clear_help_topics(PTRARRAY* topics);

// With a text: its first two non-empty "."-parts name the page and view;
// the first page of that exact name (case counts) gives *page_id and then
// its first view of that name *view_id; what does not match leaves its id.
// With an empty text: the first page of *page_id gives its name, with "."
// and the view's name when one has *view_id; no such page leaves it empty.
void resolve_help_topic(const PTRARRAY& topics, KELM_STRING* text, int32_t* page_id, int32_t* view_id);
