#include "platform/program_version.h"

#include "platform/number_texts.h"

KELM_STRING get_version_string()
{
    KELM_STRING text(long_to_text(PROGRAM_VERSION_MAJOR));
    text.append(".");
    text.append(long_to_text(PROGRAM_VERSION_MINOR));
    text.append(" Build ");
    text.append(long_to_text(PROGRAM_VERSION_BUILD));
    return text;
}
