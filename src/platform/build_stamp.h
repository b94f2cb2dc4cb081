#pragma once
// The build stamp the program shows in its version and build texts, in the
// forms of the compiler's date and time ("Feb 10 2014", "09:17:36"). The
// build writes it from the version's date (or SOURCE_DATE_EPOCH), not from
// the time of compiling, so every build of a tree is the same.

extern const char BUILD_DATE[];
extern const char BUILD_TIME[];
