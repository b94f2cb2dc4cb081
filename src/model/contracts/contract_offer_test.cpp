/*
 * Checks how a contract offer is stored, copied, cleared and sorted. The storage tests write an
 * offer to a memory device, read it back and compare the bytes, so one comparison covers all
 * stored fields. The layout read depends on the global offers_file_version, which a test sets
 * before it reads an older record and the fixture puts back afterwards. The order test needs no
 * fixture and sorts a list of pointers by round.
 */
#include "model/contracts/contract_offer.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/list_order.h"

namespace {

using BYTES = std::vector<uint8_t>;

class ContractOfferTest : public ::testing::Test {
protected:
    // The version is global and outlives the test that changed it. Left at 3 or 4, it would make
    // later tests read current records by an old layout.
    void TearDown() override { offers_file_version = CONTRACT_OFFERS_FILE_VERSION; }
};

CONTRACT_OFFER make_offer()
{
    // Fields get values unlike those of a new offer, and response_gap is negative, so a field that
    // is lost, swapped or stripped of its sign shows in the comparisons.
    CONTRACT_OFFER o;
    o.years = 3;
    o.salary[0] = 1000000;
    o.salary[1] = 1100000;
    o.salary[2] = 1200000;
    o.signing_bonus = 250000;
    o.player_id = 812;
    o.contract_team_id = 9;
    o.is_inquiry = 1;
    o.answered = 1;
    o.active = 1;
    o.offer_round = 3;
    o.response = 2;
    o.response_gap = -2;
    o.response_reason = 4;
    o.offer_date.set_date_time(11, 2026, 20, 0, 0, 0);
    o.offer_kind = OFFER_KIND_EXTENSION;
    o.offer_id = 17;
    o.withdrawn = 1;
    return o;
}

BYTES bytes_of(CONTRACT_OFFER& offer)
{
    MEMORY_DEVICE device;
    EXPECT_TRUE(offer.put_to_data_device(&device));
    return BYTES(device.data(), device.data() + device.size());
}

TEST_F(ContractOfferTest, RoundTripIsByteIdentical)
{
    CONTRACT_OFFER original = make_offer();
    BYTES bytes = bytes_of(original);
    // 135 bytes in all, the first 111 of them the contract, so the offer's own fields start at
    // index 111.
    ASSERT_EQ(bytes.size(), 111u + 4 + 4 + 8 + 7 + 1);
    // The id takes four bytes, low byte first, so 17 stands in the first of them and withdrawn
    // follows at 115.
    EXPECT_EQ(bytes[111], 17);            // offer_id follows the contract
    EXPECT_EQ(bytes[115], 1);             // withdrawn
    EXPECT_EQ(bytes[116], OFFER_KIND_EXTENSION);
    EXPECT_EQ(bytes[119], 2);             // response before offer_round
    EXPECT_EQ(bytes[121], 3);
    EXPECT_EQ(bytes.back(), 1);           // is_inquiry last

    MEMORY_DEVICE device(bytes.data(), int32_t(bytes.size()));
    CONTRACT_OFFER loaded;
    ASSERT_TRUE(loaded.get_from_data_device(&device));
    // Nothing left over means the reader took exactly what the writer put.
    EXPECT_EQ(device.remaining(), 0);
    EXPECT_EQ(bytes_of(loaded), bytes);
    EXPECT_EQ(loaded.response_gap, -2);
    EXPECT_EQ(loaded.signing_bonus, 250000);
}

TEST_F(ContractOfferTest, OldVersionsLackInquiryFlagAndSigningBonus)
{
    // Versions 3 and 4 have the 107-byte contract without the signing bonus;
    // version 3 also ends without the inquiry flag.
    CONTRACT_OFFER original = make_offer();
    BYTES current = bytes_of(original);
    // Bytes 103 to 106 hold the signing bonus and are left out, which shortens the contract from
    // 111 to 107 bytes and the record from 135 to 131. Version 3 also loses the last byte, the
    // inquiry flag, and has 130.
    BYTES v4(current.begin(), current.begin() + 103);           // up to the signing bonus
    v4.insert(v4.end(), current.begin() + 107, current.end());  // reserved word and the offer
    BYTES v3(v4.begin(), v4.end() - 1);

    for (int32_t version : {3, 4}) {
        SCOPED_TRACE(version);
        offers_file_version = version;
        const BYTES& bytes = version == 3 ? v3 : v4;
        MEMORY_DEVICE device(bytes.data(), int32_t(bytes.size()));
        // The target already has a signing bonus of 250,000 and the inquiry flag set. The zeros
        // expected below therefore show that the reader resets what an old record lacks.
        CONTRACT_OFFER loaded = make_offer();
        ASSERT_TRUE(loaded.get_from_data_device(&device));
        EXPECT_EQ(device.remaining(), 0);
        EXPECT_EQ(loaded.signing_bonus, 0);
        EXPECT_EQ(loaded.is_inquiry, version == 3 ? 0 : 1);
        EXPECT_EQ(loaded.offer_id, 17);
        EXPECT_EQ(loaded.offer_round, 3);
        EXPECT_TRUE(loaded.offer_date.equals(original.offer_date));
    }
}

TEST_F(ContractOfferTest, TruncatedRecordFailsWithErrorSet)
{
    CONTRACT_OFFER original = make_offer();
    BYTES bytes = bytes_of(original);
    // Cuts the record at each length from 0 to 134 bytes, so the end falls once inside or before
    // every field. The full length is left out because it would load.
    for (size_t cut = 0; cut < bytes.size(); ++cut) {
        MEMORY_DEVICE device(bytes.data(), int32_t(cut));
        CONTRACT_OFFER offer;
        EXPECT_FALSE(offer.get_from_data_device(&device)) << cut;
        EXPECT_EQ(device.error, 1) << cut;
    }
}

TEST_F(ContractOfferTest, CopyKeepsIdAndClearResetsTheTalks)
{
    CONTRACT_OFFER source = make_offer();
    CONTRACT_OFFER target;
    target.offer_id = 40;
    target.copy(source);
    EXPECT_EQ(target.offer_id, 40);
    // copy leaves the target's own id in place. Making the ids equal here lets the byte comparison
    // prove that the rest was taken over.
    target.offer_id = source.offer_id;
    EXPECT_EQ(bytes_of(target), bytes_of(source));

    // The copy constructor differs from copy: it takes the id as well.
    CONTRACT_OFFER duplicate(source);
    EXPECT_EQ(duplicate.offer_id, 17);

    CONTRACT_OFFER cleared = make_offer();
    cleared.clear();
    CONTRACT_OFFER expected;
    expected.offer_id = 17;                 // stays
    // The date comes from the cleared offer itself, so the byte comparison cannot show that it
    // survived. The is_set check at the end does that.
    expected.offer_date = cleared.offer_date;  // stays
    EXPECT_EQ(bytes_of(cleared), bytes_of(expected));
    EXPECT_TRUE(cleared.offer_date.is_set());
}

TEST(ContractOfferOrder, RoundsHighestFirstOrLowestWithTheFlagEqualRoundsKeepTheirOrder)
{
    struct ROW {
        int32_t id;
        int16_t round;
    };
    // Offers 1 and 3 share round 3 and must stay in that order under both flags, so the ascending
    // list is not simply the descending one reversed. Rounds -2 and 32767 lie further apart than
    // 16 bits can hold.
    const ROW rows[] = {{1, 3}, {2, 1}, {3, 3}, {4, -2}, {5, 32767}};
    struct CASE {
        int32_t flag;
        std::vector<int32_t> expected;
    };
    for (const CASE& c : {CASE{0, {5, 1, 3, 2, 4}}, CASE{1, {4, 2, 1, 3, 5}}}) {
        // Sized in full at once, since the list keeps pointers to the elements and a growing
        // vector would move them.
        std::vector<CONTRACT_OFFER> offers(std::size(rows));
        std::vector<CONTRACT_OFFER*> list;
        for (size_t i = 0; i < std::size(rows); ++i) {
            offers[i].offer_id = rows[i].id;
            offers[i].offer_round = rows[i].round;
            list.push_back(&offers[i]);
        }
        sort_list(&list, compare_offers_by_round, c.flag);
        std::vector<int32_t> ids;
        for (const CONTRACT_OFFER* offer : list)
            ids.push_back(offer->offer_id);
        EXPECT_EQ(ids, c.expected) << "flag " << c.flag;
    }
}

}  // namespace
