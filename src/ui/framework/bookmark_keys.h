#pragma once
// F2 to F10 open the first nine bookmarks. The top bar and the icon bar both
// watch the keys; the held key is one for both, so a press opens its
// bookmark once whichever bar looks first.

#include <cstdint>

constexpr int32_t BOOKMARK_KEYS = 9;

// The bookmark whose key is held, waiting for its release; -1: none.
extern int32_t held_bookmark_key;

// A held key opens its bookmark when it is let go (losing the window's
// focus lets it go too); a quit request ends the wait without a page.
// -1 while a key is held, 10 when its bookmark opened, else 0. Owner names
// the bar in the error texts.
int32_t poll_bookmark_keys(const char* owner);
