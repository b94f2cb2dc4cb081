#pragma once
// The letter tests' small league with an opposing club and a text-file
// queue of its own, so the team news, league news and history lines the
// news items write can be read back.

#include <string>
#include <vector>

#include "model/mail/mail_test_support.h"
#include "platform/txt_file_cache.h"

class LeagueNewsTest : public MailTest {
protected:
    void SetUp() override
    {
        MailTest::SetUp();
        saved_cache = gs_txt_file_cache;
        cache.used = -1;
        for (int32_t i = 0; i < cache.capacity; i++)
            cache.items[i].free = 1;
        gs_txt_file_cache = &cache;
        opponent = new TEAM("Riverton", "RIV", "Otters");
        database->add_team(opponent);
        opponent->league_id = 1;
    }

    void TearDown() override
    {
        gs_txt_file_cache = saved_cache;
        MailTest::TearDown();
    }

    std::vector<std::string> lines_of(int kind) const
    {
        std::vector<std::string> lines;
        for (int32_t i = 0; i <= cache.used; i++) {
            const TXT_FILE_CACHE_ITEM& item = cache.items[i];
            if (!item.free && item.kind == kind)
                lines.emplace_back(item.buffer, size_t(item.length));
        }
        return lines;
    }

    static bool ends_with(const std::string& text, const std::string& end)
    {
        return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
    }

    TXT_FILE_CACHE cache{200};
    TXT_FILE_CACHE* saved_cache = nullptr;
    TEAM* opponent = nullptr;
};
