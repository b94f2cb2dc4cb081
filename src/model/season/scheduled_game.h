#pragma once
// One game of a league's schedule; the world's list owns them and a game's
// id is its 1-based slot. The record's fields come with the schedules.

class SCHEDULED_GAME {
public:
    SCHEDULED_GAME() = default;
    virtual ~SCHEDULED_GAME() = default;
    SCHEDULED_GAME(const SCHEDULED_GAME&) = delete;
    SCHEDULED_GAME& operator=(const SCHEDULED_GAME&) = delete;
};
