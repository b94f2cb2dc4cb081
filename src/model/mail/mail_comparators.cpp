/*
 * Builds the sort key for mail messages, comparing packed dates first and breaking ties by hype
 * and then id.
 */
#include "model/mail/mail_comparators.h"

#include <cstdint>

#include "model/mail/mail_message.h"
#include "platform/list_order.h"

namespace {

// Decimal packing keeps time order: 9:00:00 on 5 July 2030 becomes 20300705090000, too large for
// 32 bits.
int64_t moment_of(const CALENDAR_DATE& d)
{
    return ((int64_t(d.year) * 100 + d.month) * 100 + d.day) * 1000000 + d.hour * 10000 + d.minute * 100 + d.second;
}

}  // namespace

int compare_mail_messages(const void* pa, const void* pb, void* flag)
{
    const MAIL_MESSAGE* a = static_cast<const MAIL_MESSAGE*>(pa);
    const MAIL_MESSAGE* b = static_cast<const MAIL_MESSAGE*>(pb);
    int result = order_by_value(moment_of(a->date), moment_of(b->date), list_flag(flag));
    if (result == 0)
        result = order_by_value(a->hype, b->hype, 0);
    if (result == 0)
        result = order_by_value(a->message_id, b->message_id, 0);
    return result;
}
