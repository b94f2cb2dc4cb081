#pragma once
// A league's live scheduled games, kept before a step that deletes or
// replaces them, so that the step can put the schedule back as it was when
// it cannot make a new one.

#include <cstdint>
#include <deque>
#include <vector>

#include "platform/data_device.h"

class SCHEDULED_GAME;
class WORLD;

class SAVED_SCHEDULE {
public:
    // Keeps a copy of every live game of the league and which slots of the
    // world's list were live.
    SAVED_SCHEDULE(const WORLD& world, int32_t league_id);
    SAVED_SCHEDULE(const SAVED_SCHEDULE&) = delete;
    SAVED_SCHEDULE& operator=(const SAVED_SCHEDULE&) = delete;

    // Marks deleted whatever was added since (an add only ever takes a
    // deleted slot or appends), then brings the kept games back into their
    // own slots: the record itself when it is still there unchanged, else a
    // copy.
    void restore(WORLD& world);

private:
    struct SAVED_GAME {
        int32_t slot = 0;
        SCHEDULED_GAME* original = nullptr;
        MEMORY_DEVICE copy;
    };

    std::vector<bool> was_live;  // per slot
    std::deque<SAVED_GAME> games;
};
