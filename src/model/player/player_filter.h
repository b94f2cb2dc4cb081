#pragma once
// A condition on players that lists hand to their builders: the builder
// keeps a player only when the filter passes him.

class PLAYER;

class PLAYER_FILTER {
public:
    virtual ~PLAYER_FILTER() = default;
    virtual bool passes(const PLAYER* player) const = 0;
};
