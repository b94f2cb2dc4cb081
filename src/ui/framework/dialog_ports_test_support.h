#pragma once
// A stand-in opener for a screen class whose real one another library
// registers (the browser page is the pages library's): while it lives the
// class opens, every opening still recorded; it puts the earlier opener back.

#include <string>

#include "ui/framework/dialog_ports.h"

namespace framework_test {

class SCREEN_OPENER_STAND_IN {
public:
    explicit SCREEN_OPENER_STAND_IN(const char* class_name)
        : name(class_name), earlier(registered_screen_opener(class_name))
    {
        register_screen_opener(class_name, [](int32_t, const char*) { return true; });
    }
    ~SCREEN_OPENER_STAND_IN() { register_screen_opener(name.c_str(), earlier); }
    SCREEN_OPENER_STAND_IN(const SCREEN_OPENER_STAND_IN&) = delete;
    SCREEN_OPENER_STAND_IN& operator=(const SCREEN_OPENER_STAND_IN&) = delete;

private:
    std::string name;
    SCREEN_OPENER earlier;
};

}  // namespace framework_test
