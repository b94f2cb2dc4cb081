#pragma once
// A group of leagues that share rules, drafts and playoffs; the world's list
// owns them and an association's id is its 1-based slot. The record's fields
// come with the associations.

class ASSOCIATION {
public:
    ASSOCIATION() = default;
    virtual ~ASSOCIATION() = default;
    ASSOCIATION(const ASSOCIATION&) = delete;
    ASSOCIATION& operator=(const ASSOCIATION&) = delete;
};
