#pragma once
// The record readers take their layout from version globals (the world
// file's table sets them). Code that must read or write in a layout of its
// own for a while (a record copied through memory, a team file, a game's
// block) sets them through one of these: each global gets its value for the
// scope's life and its earlier value back when the scope ends, on every
// path out. keep() leaves the globals as they are then (a load that read
// its file whole keeps the file's version).

#include <cstddef>
#include <cstdint>

class RECORD_VERSION_SCOPE {
public:
    struct SETTING {
        int32_t* global;
        int32_t value;
    };

    template <std::size_t N>
    explicit RECORD_VERSION_SCOPE(const SETTING (&settings)[N])
    {
        static_assert(N <= MAX_SETTINGS, "more versions than a scope holds");
        for (const SETTING& setting : settings) {
            saved[count++] = {setting.global, *setting.global};
            *setting.global = setting.value;
        }
    }
    ~RECORD_VERSION_SCOPE()
    {
        // Last first, so a global named twice ends as it began.
        while (count > 0) {
            --count;
            *saved[count].global = saved[count].value;
        }
    }
    RECORD_VERSION_SCOPE(const RECORD_VERSION_SCOPE&) = delete;
    RECORD_VERSION_SCOPE& operator=(const RECORD_VERSION_SCOPE&) = delete;

    void keep() { count = 0; }

private:
    static constexpr int MAX_SETTINGS = 12;

    SETTING saved[MAX_SETTINGS] = {};
    std::size_t count = 0;
};
