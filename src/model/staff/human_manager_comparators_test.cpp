/*
 * Sorts six managers in both directions with sort_list and checks the order of their ids, covering
 * byte order, shared names and a missing last name.
 */
#include "model/staff/human_manager_comparators.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "model/database/database.h"
#include "model/staff/human_manager.h"
#include "platform/game_random.h"
#include "platform/list_order.h"

namespace {

TEST(HumanManagerComparators, SelectionListGoesByLastFirstThenIdWithTheNamelessLast)
{
    duva_srand(3);  // each manager draws his cipher key
    DATABASE database{"Managers.lg"};
    // This vector owns the managers while the list holds their raw pointers, so it has to live as
    // long as the list is read.
    std::vector<std::unique_ptr<HUMAN_MANAGER>> managers;
    PTRARRAY list;
    auto add = [&](int32_t id, const char* last, const char* first) {
        auto manager = std::make_unique<HUMAN_MANAGER>();
        manager->id = id;
        // Skipping the setter is what leaves manager 2 without a last-name record.
        if (last)
            manager->set_last_name(&database, last);
        manager->set_first_name(&database, first);
        list.add(manager.get());
        managers.push_back(std::move(manager));
    };
    // Byte-wise: "de Wit" after "Zane"; namesakes by first name, then id.
    add(1, "Zane", "Al");
    add(2, nullptr, "Nobody");
    add(3, "de Wit", "Bo");
    add(4, "Adams", "Cy");
    add(5, "Adams", "Al");
    add(6, "Adams", "Al");
    auto ids = [&list] {
        std::vector<int32_t> out;
        for (int32_t i = 0; i < list.count; ++i)
            out.push_back(static_cast<const HUMAN_MANAGER*>(list.get(i))->id);
        return out;
    };
    sort_list(&list, compare_human_managers_by_name, 0);
    EXPECT_EQ(ids(), (std::vector<int32_t>{5, 6, 4, 1, 3, 2}));
    // The reversal swaps even the namesakes 5 and 6, while 2 stays last.
    sort_list(&list, compare_human_managers_by_name, 1);
    EXPECT_EQ(ids(), (std::vector<int32_t>{3, 1, 4, 6, 5, 2}));
}

}  // namespace
