/*
 * Upper-cases a text through a KELM_STRING copy, so the caller's text stays unchanged.
 */
#include "platform/upper_text.h"

#include "platform/kelm_string.h"

std::string upper_text(const char* text)
{
    KELM_STRING copy(text ? text : "");
    copy.to_upper();
    return copy.c_str();
}

std::string upper_text(const std::string& text)
{
    return upper_text(text.c_str());
}
