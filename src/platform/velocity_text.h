#pragma once
// A pitcher's velocity band as the speeds it stands for.

#include <cstdint>

// "75-80" for band 1 .. "99-101" for band 19, "101+" above, "-" for 0. A
// fixed text.
const char* velocity_range_text(int32_t band);
// The band's speeds followed by " Mph"; "-" for band 0. Valid for the next
// 4 calls.
const char* velocity_text(int32_t band);
