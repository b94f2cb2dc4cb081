#include "model/database/status_notice.h"

STATUS_NOTICE status_notice;

void set_status_notice(uint8_t mode, const char* text, int32_t page_code, int32_t parameter)
{
    if (mode == status_notice.mode)
        return;
    status_notice.mode = mode;
    status_notice.text.set(text ? text : "");
    status_notice.page_code = page_code;
    if (mode != 0)
        status_notice.page_parameter = parameter;
}
