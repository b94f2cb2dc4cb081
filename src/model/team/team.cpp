#include "model/team/team.h"

TEAM::TEAM(const char* name_text, const char* abbr_text, const char* nickname_text)
    : name(name_text), abbr(abbr_text), nickname(nickname_text)
{
}

TEAM::~TEAM() = default;
