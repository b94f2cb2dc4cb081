/*
 * Marks a recipient's copy as read; repeating the call changes nothing.
 */
#include "model/mail/message_read.h"

#include "model/mail/mail_message.h"

void mark_message_read(MESSAGE_RECIPIENT& recipient)
{
    recipient.read = 1;
}
