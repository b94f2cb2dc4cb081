#include "model/mail/mail_comparators.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/mail/mail_message.h"
#include "platform/list_order.h"

namespace {

// Messages of one day and hype order by the higher id in both directions;
// only the date turns with the flag.
TEST(MailComparators, OnlyTheDateTurnsWithTheFlag)
{
    struct SPEC {
        int32_t id;
        int day;
        uint8_t hype;
    };
    const SPEC specs[] = {{1, 5, 0}, {2, 5, 0}, {3, 5, 2}, {4, 6, 0}, {5, 4, 9}};
    std::vector<MAIL_MESSAGE> messages(5);
    PTRARRAY list;
    for (int i = 0; i < 5; ++i) {
        messages[i].message_id = specs[i].id;
        messages[i].date.set_date(7, 2030, specs[i].day);
        messages[i].hype = specs[i].hype;
        list.add(&messages[i]);
    }
    auto ids = [&list] {
        std::vector<int32_t> out;
        for (int32_t i = 0; i < list.count; ++i)
            out.push_back(static_cast<const MAIL_MESSAGE*>(list.get(i))->message_id);
        return out;
    };
    sort_list(&list, compare_mail_messages, 0);
    EXPECT_EQ(ids(), (std::vector<int32_t>{4, 3, 2, 1, 5}));
    sort_list(&list, compare_mail_messages, 1);
    EXPECT_EQ(ids(), (std::vector<int32_t>{5, 3, 2, 1, 4}));
    // A later hour of the same day is a later message.
    messages[0].date.hour = 9;
    sort_list(&list, compare_mail_messages, 0);
    EXPECT_EQ(ids(), (std::vector<int32_t>{4, 1, 3, 2, 5}));
    list.remove_all();
}

}  // namespace
