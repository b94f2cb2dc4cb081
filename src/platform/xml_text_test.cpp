#include "platform/xml_text.h"

#include <gtest/gtest.h>

TEST(XmlText, ReservedCharactersBecomeEntitiesAndOtherTextStays)
{
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"A & \"B\" <C>", "A &amp; &quot;B&quot; &lt;C&gt;"},
        {"O'Neil", "O&apos;Neil"},
        {"M\xFCnchen", "M\xFCnchen"},                 // 8-bit characters stay as they are
        {"a\x01,03A9,03B2\x01" "b", "a&#x03A9;&#x03B2;b"},  // above U+00FF: references
        {"a\x01,0000\x01" "b\x02", "ab"},              // no XML character: left out
        {"a\x01,03A9", "a&#x03A9;"},                   // a run cut short
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(xml_text(c.text), c.expected) << c.text;
    EXPECT_EQ(xml_text(nullptr), "");
}
