#pragma once
// Two model records for the record-writes walk's test.
struct TEAM {
    int wins = 0;
    TEAM* parent = nullptr;
};
struct STATS {
    int runs = 0;
};
