#pragma once
// The registered path macros as they stand, to be put back later: restore
// drops the macros registered since and gives changed ones their old paths.
// The test programs keep what each test registers to that test with it.

#include "platform/ptrarray.h"

class PATH_MACRO_SNAPSHOT {
public:
    PATH_MACRO_SNAPSHOT();
    PATH_MACRO_SNAPSHOT(const PATH_MACRO_SNAPSHOT&) = delete;
    PATH_MACRO_SNAPSHOT& operator=(const PATH_MACRO_SNAPSHOT&) = delete;
    void restore() const;

private:
    PTRARRAY macros;
};
