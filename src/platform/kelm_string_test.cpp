/*
 * These tests pin down how KELM_STRING handles buffers, text edits, searches, comparisons,
 * encodings and its stored form, and also cover the line appender and the number text built on it.
 * Many run a table of rows through a fresh string and compare the text, and often the return value
 * or capacity. Two distinctions run through them: a string without a buffer is not the same as one
 * holding "", and a minimum of 0 gives a buffer with no slack, so growth and self-references are
 * really exercised. Tests that change the process-wide settings hold a guard that puts them back.
 */
#include "platform/kelm_string.h"
#include "platform/growing_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Restores the process-wide string settings a test changes.
struct STRING_SETTINGS_GUARD {
    // Both values are read when the guard is constructed, so it must be declared before the test
    // changes a setting.
    int32_t minimum = default_string_minimum;
    bool latin1 = latin1_case_mapping;
    // Runs on every way out of the test, including the early return of a failed ASSERT, so a
    // changed minimum cannot reach the tests that follow.
    ~STRING_SETTINGS_GUARD()
    {
        default_string_minimum = minimum;
        latin1_case_mapping = latin1;
    }
};

// Writes the string to a device in memory and returns the bytes. The cast is there because
// put_to_data_device is not a const member, while callers pass temporaries and const strings.
std::vector<uint8_t> stored_form(const KELM_STRING& s)
{
    MEMORY_DEVICE device;
    EXPECT_TRUE(const_cast<KELM_STRING&>(s).put_to_data_device(&device));
    return std::vector<uint8_t>(device.data(), device.data() + device.size());
}

}  // namespace

// Follows one string through no buffer, an empty buffer, emptied and freed, with a minimum of 50
// and then with none.
TEST(KelmString, EmptyFormsAndMinimumBuffer)
{
    STRING_SETTINGS_GUARD guard;
    default_string_minimum = 50;

    KELM_STRING s;
    EXPECT_EQ(s.text, nullptr);
    EXPECT_EQ(s.capacity, 0);
    EXPECT_TRUE(s.is_empty());
    // is_empty() is true for both forms, but equals() tells them apart: without a buffer the
    // string equals nullptr and not "".
    EXPECT_FALSE(s.equals(""));
    EXPECT_TRUE(s.equals(nullptr));
    EXPECT_STREQ(s.c_str(), "");

    s.set("");
    ASSERT_NE(s.text, nullptr);
    // One byte would hold "", so the 50 comes from the minimum.
    EXPECT_EQ(s.capacity, 50);
    EXPECT_TRUE(s.equals(""));
    EXPECT_FALSE(s.equals(nullptr));
    EXPECT_TRUE(s.is_empty());

    s.set("abc");
    s.empty();
    EXPECT_NE(s.text, nullptr);  // the default minimum keeps the buffer
    EXPECT_EQ(s.capacity, 50);

    KELM_STRING no_minimum("abc", 0);
    // Three characters and the terminator, with no minimum to round them up.
    EXPECT_EQ(no_minimum.capacity, 4);
    // With a minimum of 0, empty() gives the buffer back, whereas the string with minimum 50 kept
    // its own above.
    no_minimum.empty();
    EXPECT_EQ(no_minimum.text, nullptr);
    EXPECT_EQ(no_minimum.capacity, 0);

    s.free_buffer();
    EXPECT_EQ(s.text, nullptr);
    EXPECT_EQ(s.capacity, 0);
}

// A request below the minimum is raised to it, one above it is met to the byte, and a smaller one
// later changes nothing.
TEST(KelmString, ReserveIsExactAndNeverBelowMinimum)
{
    KELM_STRING s(nullptr, 50);
    EXPECT_TRUE(s.reserve(10));
    EXPECT_EQ(s.capacity, 50);
    // reserve() on a string without a buffer must also leave a terminated, empty text behind.
    EXPECT_STREQ(s.text, "");
    s.set("keep");
    // One byte over the minimum shows that growth is not rounded up, and the text has to survive
    // it.
    EXPECT_TRUE(s.reserve(51));
    EXPECT_EQ(s.capacity, 51);
    EXPECT_STREQ(s.text, "keep");
    EXPECT_TRUE(s.reserve(20));  // never shrinks
    EXPECT_EQ(s.capacity, 51);

    STRING_SETTINGS_GUARD guard;
    default_string_minimum = 1;  // as bulk loaders run
    KELM_STRING name("Smith");
    EXPECT_EQ(name.minimum_size, 1);
    // Five letters and the terminator; the minimum of 1 adds nothing.
    EXPECT_EQ(name.capacity, 6);
    // The copy takes the minimum passed to it, not that of its source: 6 bytes would do, so the 8
    // decides.
    KELM_STRING copy(name, 8);
    EXPECT_EQ(copy.minimum_size, 8);
    EXPECT_EQ(copy.capacity, 8);
    EXPECT_STREQ(copy.text, "Smith");
}

TEST(KelmString, NumbersAndAppending)
{
    KELM_STRING s;
    s.set_int(-123);
    EXPECT_STREQ(s.text, "-123");
    // The lowest 16-bit value, whose positive counterpart does not fit in the type.
    s.set_short(-32768);
    EXPECT_STREQ(s.text, "-32768");
    s.set("abc");
    s.append_int(7);
    EXPECT_STREQ(s.text, "abc7");
    s.append(nullptr);
    EXPECT_STREQ(s.text, "abc7");

    KELM_STRING fresh;
    fresh.append("x");  // no buffer yet: a plain set
    EXPECT_STREQ(fresh.text, "x");

    // Appending the own text survives the buffer moving.
    KELM_STRING self("0123456789", 0);
    // The buffer holds exactly 11 bytes and 21 are needed, so it has to grow while the argument
    // still points into it.
    self.append(self.text);
    EXPECT_STREQ(self.text, "01234567890123456789");
    // The source is now the tail "89" of the 20 characters, a pointer into the middle of the
    // buffer rather than its start.
    self.append(self.text + 18);
    EXPECT_STREQ(self.text, "0123456789012345678989");
}

TEST(KelmString, SetCharReplacesTheWholeText)
{
    struct CASE {
        const char* before;
        char character;
        const char* after;
    };
    // A longer text is replaced whole, not only its first byte; a zero
    // character gives an empty string, never a stray byte.
    for (const CASE& c : {CASE{"abcdef", 'x', "x"}, CASE{"", 'Q', "Q"}, CASE{"abc", '\0', ""}}) {
        KELM_STRING s(c.before);
        KELM_STRING::set_char(c.character, &s);
        // Read through c_str(), so the zero-character row passes whether or not a buffer remains.
        EXPECT_STREQ(s.c_str(), c.after) << c.before;
        EXPECT_EQ(s.length(), int32_t(std::char_traits<char>::length(c.after)));
    }
    KELM_STRING::set_char('x', nullptr);  // nothing to write into: no crash
}

// A text that grows line by line all season: each line lands after what is
// there, whatever buffer the text has, and the buffer is grown a few times
// rather than once a line.
TEST(KelmString, GrowingLinesKeepEveryLineAndGrowRarely)
{
    STRING_SETTINGS_GUARD guard;
    struct CASE {
        const char* start;  // nullptr: no buffer yet
        int32_t minimum;
    };
    const CASE cases[] = {{nullptr, 0}, {"", 0}, {"kept.\n", 0}, {"kept.\n", 64}, {nullptr, 200}};
    for (const CASE& c : cases) {
        // Set before the two strings are constructed, because the minimum is taken at
        // construction.
        default_string_minimum = c.minimum;
        KELM_STRING text;
        // The same lines given with their lengths.
        KELM_STRING measured;
        // A null start leaves both strings without a buffer; the "" rows do call set(), so the two
        // empty forms are tested separately.
        if (c.start) {
            text.set(c.start);
            measured.set(c.start);
        }
        std::string expected = c.start ? c.start : "";
        int32_t grown = 0;
        for (int i = 0; i < 2000; ++i) {
            // Every seventh line, from i = 3 on, is empty and must still add its line break.
            const std::string line = i % 7 == 3 ? "" : "Received SS <Player " + std::to_string(i) + ":player#1>.";
            const int32_t before = text.capacity;
            // Every eleventh line, from i = 5 on, is passed as a null pointer, which counts as an
            // empty line.
            const bool none = i % 11 == 5;
            append_growing_line(text, none ? nullptr : line.c_str());
            append_growing_line(measured, none ? nullptr : line.c_str(), none ? 0 : line.size());
            expected += (none ? "" : line) + "\n";
            // Only the string appended to without lengths is counted; the measured one is checked
            // for its contents alone.
            grown += text.capacity != before ? 1 : 0;
        }
        EXPECT_EQ(std::string(text.c_str()), expected) << (c.start ? c.start : "(none)");
        EXPECT_EQ(std::string(measured.c_str()), expected) << (c.start ? c.start : "(none)");
        // The text ends at over 50,000 characters, so growing to the exact size each time would
        // change the capacity on nearly every line.
        EXPECT_LE(grown, 20) << (c.start ? c.start : "(none)");
    }
}

TEST(KelmString, Concatenation)
{
    KELM_STRING a("ab"), b("cd");
    EXPECT_STREQ((a + b).text, "abcd");
    EXPECT_STREQ((a + "xy").text, "abxy");
    EXPECT_STREQ(("xy" + a).text, "xyab");
    KELM_STRING first = a + b;
    KELM_STRING second = b + a;  // the shared scratch must not leak into the first
    EXPECT_STREQ(first.text, "abcd");
    EXPECT_STREQ(second.text, "cdab");
    KELM_STRING none;
    // A string without a buffer adds nothing to the sum.
    EXPECT_STREQ((none + "z").c_str(), "z");
}

TEST(KelmString, MidAndRemoveRange)
{
    struct CASE {
        int32_t from, to;
        const char* mid;         // nullptr: the empty result
        bool removed;
        const char* after_removal;
    };
    // Both ends are inclusive and a `to` of -1 means through the last character, so 2..-1 yields
    // "cdef" and 3..3 yields "d". Refused are a reversed range, a negative start, and a start or
    // end at 6, the length, since the last valid index is 5.
    const CASE cases[] = {
        {2, -1, "cdef", true, "ab"}, {3, 3, "d", true, "abcef"},   {4, 2, nullptr, false, "abcdef"},
        {1, 2, "bc", true, "adef"},  {0, 5, "abcdef", true, ""},  {-1, 2, nullptr, false, "abcdef"},
        {6, -1, nullptr, false, "abcdef"}, {2, 6, nullptr, false, "abcdef"},
    };
    for (const CASE& c : cases) {
        // Adds the row's range to any failure message inside the loop.
        SCOPED_TRACE(std::to_string(c.from) + ".." + std::to_string(c.to));
        KELM_STRING s("abcdef");
        // mid() is const, so the same string can serve for the removal below; the order matters
        // because remove_range() changes it.
        KELM_STRING part = s.mid(c.from, c.to);
        if (c.mid) {
            EXPECT_STREQ(part.text, c.mid);
        } else {
            EXPECT_TRUE(part.is_empty());
        }
        EXPECT_EQ(s.remove_range(c.from, c.to), c.removed);
        // EXPECT_STREQ holds nullptr and "" to be different, so removing 0..5 must leave an empty
        // buffer, not none.
        EXPECT_STREQ(s.text, c.after_removal);
    }
    KELM_STRING none;
    EXPECT_TRUE(none.mid(0, -1).is_empty());
    EXPECT_FALSE(none.remove_range(0, -1));
}

TEST(KelmString, Insert)
{
    struct CASE {
        const char* target;
        const char* inserted;
        int32_t position;
        const char* result;
    };
    // A position equal to the length appends, while one beyond it or a negative one changes
    // nothing. An empty target ignores the position altogether.
    const CASE cases[] = {
        {"abc", "XY", 3, "abcXY"}, {"abc", "XY", 4, "abc"}, {"abc", "XY", 0, "XYabc"},
        {"abc", "XY", 1, "aXYbc"}, {"abc", "XY", -1, "abc"}, {"abc", "", 1, "abc"},
        {"", "XY", 7, "XY"},  // an empty string becomes a copy
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(std::string(c.target) + " + " + c.inserted + " @" + std::to_string(c.position));
        KELM_STRING s(c.target);
        s.insert(KELM_STRING(c.inserted), c.position);
        EXPECT_STREQ(s.text, c.result);
        KELM_STRING t(c.target);
        t.insert_text(c.inserted, c.position);
        EXPECT_STREQ(t.text, c.result);
    }
    KELM_STRING self("ab", 0);
    // Source and target are one object, and the three-byte buffer must grow to five: "a", then the
    // old "ab", then "b".
    self.insert(self, 1);
    EXPECT_STREQ(self.text, "aabb");
}

TEST(KelmString, ReplaceNext)
{
    KELM_STRING path("a\\b\\c");
    int32_t position = 0;
    // Starting again from 0 after each hit ends only because the replacement does not contain the
    // pattern.
    while (path.replace_next("\\", "/", &position))
        position = 0;
    EXPECT_STREQ(path.text, "a/b/c");

    // Growing and shrinking replacements; the position lands after the
    // replacement, so a replacement containing the pattern cannot loop.
    KELM_STRING s("x-y-z", 0);
    position = 0;
    int replaced = 0;
    // The first hit at 1 gives "x--y-z" and position 3, the second at 4 gives "x--y--z" and
    // position 6, and the third search finds nothing.
    while (s.replace_next("-", "--", &position))
        ++replaced;
    EXPECT_EQ(replaced, 2);
    EXPECT_STREQ(s.text, "x--y--z");
    position = 0;
    // A null replacement deletes the match, so the position stays where the match began.
    EXPECT_TRUE(s.replace_next("--", nullptr, &position));
    EXPECT_EQ(position, 1);
    EXPECT_STREQ(s.text, "xy--z");

    struct REFUSED {
        const char* text;
        const char* find;
        int32_t position;
    };
    // Refused calls must leave both text and position alone: an empty pattern, an empty text, a
    // start at the length or below 0, a match lying before the start, and no match.
    const REFUSED refused[] = {{"abc", "", 0}, {"", "a", 0}, {"abc", "a", 3}, {"abc", "a", -1},
                               {"abc", "a", 1}, {"abc", "x", 0}};
    for (const REFUSED& r : refused) {
        SCOPED_TRACE(std::string(r.text) + " / " + r.find);
        KELM_STRING t(r.text);
        int32_t p = r.position;
        EXPECT_FALSE(t.replace_next(r.find, "Q", &p));
        EXPECT_STREQ(t.text, r.text);
        EXPECT_EQ(p, r.position);
    }
}

TEST(KelmString, CharAtPastTheEndIsAZeroByte)
{
    KELM_STRING s("ab");
    EXPECT_EQ(*s.char_at(1), 'b');
    *s.char_at(0) = 'A';
    EXPECT_STREQ(s.text, "Ab");
    char* outside = s.char_at(2);
    EXPECT_EQ(*outside, 0);
    *outside = 'x';  // a careless writer does not poison later calls
    // Another index outside the text must read 0 even after the write just above.
    EXPECT_EQ(*s.char_at(-1), 0);
    KELM_STRING none;
    EXPECT_EQ(*none.char_at(0), 0);
}

TEST(KelmString, FindAndFindLast)
{
    struct CASE {
        const char* text;
        const char* pattern;
        int32_t from;
        bool case_sensitive;
        int32_t expected;
    };
    // "lo" from 4 skips the hit at 3 and finds the one at 9. In the last row the accented capital
    // at 0 does not count as its small form, even with case ignored, so the answer is 2.
    const CASE cases[] = {
        {"Hello hello", "hello", 0, true, 6}, {"Hello hello", "hello", 0, false, 0},
        {"Hello hello", "HELLO", 1, false, 6}, {"Hello hello", "lo", 4, true, 9},
        {"abc", "", 0, true, -1},             {"", "a", 0, true, -1},
        {"abc", "a", -1, true, -1},           {"abc", "c", 3, true, -1},
        {"abc", "abcd", 0, true, -1},         {"\xC9t\xE9", "\xE9", 0, false, 2},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " / " + c.pattern);
        EXPECT_EQ(KELM_STRING(c.text).find(c.pattern, c.from, c.case_sensitive), c.expected);
    }
    EXPECT_EQ(KELM_STRING("a/b/c").find_last("/"), 3);
    EXPECT_EQ(KELM_STRING("a/b/c").find_last("x"), -1);
    EXPECT_EQ(KELM_STRING("abab").find_last("ab"), 2);
    // An empty pattern is never found, in either direction.
    EXPECT_EQ(KELM_STRING("abab").find_last(""), -1);
    EXPECT_EQ(KELM_STRING().find_last("a"), -1);
}

TEST(KelmString, EqualityAndComparison)
{
    KELM_STRING none, blank(""), abc("abc");
    EXPECT_TRUE(none.equals_string(KELM_STRING()));
    EXPECT_FALSE(none.equals_string(blank));
    EXPECT_FALSE(blank.equals_string(none));
    EXPECT_TRUE(abc.equals("abc"));
    EXPECT_TRUE(abc.differs("abd"));
    EXPECT_FALSE(abc.differs("abc"));

    struct CASE {
        const char* a;
        const char* b;
        bool ignore_case;
        int expected;
    };
    // The results are exactly -1, 0 or 1. No buffer sorts before "", a prefix sorts before the
    // longer text, and bytes compare as unsigned, which puts 0xE9 after "z". "Zeta" precedes
    // "alpha" only while case counts, since capitals have lower codes.
    const CASE cases[] = {
        {nullptr, nullptr, false, 0}, {nullptr, "", false, -1}, {"", nullptr, false, 1},
        {"abc", "abd", false, -1},    {"abd", "abc", false, 1}, {"abc", "ABC", false, 1},
        {"abc", "ABC", true, 0},      {"ab", "abc", false, -1}, {"\xE9", "z", false, 1},
        {"Zeta", "alpha", true, 1},   {"Zeta", "alpha", false, -1},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(std::string(c.a ? c.a : "(null)") + " vs " + (c.b ? c.b : "(null)"));
        // A null pointer gives a string without a buffer, which is how the null rows reach
        // compare_string() as well.
        KELM_STRING a(c.a);
        EXPECT_EQ(a.compare(c.b, c.ignore_case), c.expected);
        EXPECT_EQ(a.compare_string(KELM_STRING(c.b), c.ignore_case), c.expected);
    }
}

TEST(KelmString, CaseMapping)
{
    STRING_SETTINGS_GUARD guard;
    struct CASE {
        bool latin1;
        const char* text;
        const char* upper;
        const char* lower;
    };
    // Latin-1 case pairs lie 0x20 apart, as 0xC9 and 0xE9 do. The last row guards the traps in
    // that rule: plain subtraction would turn 0xF7 into 0xD7 and 0xFF into 0xDF.
    const CASE cases[] = {
        {true, "\xE9", "\xC9", "\xE9"},   {true, "\xC9", "\xC9", "\xE9"},
        {false, "\xE9", "\xE9", "\xE9"},  {false, "\xC9", "\xC9", "\xC9"},
        {true, "Mix3d", "MIX3D", "mix3d"}, {false, "Mix3d", "MIX3D", "mix3d"},
        // Division and multiplication signs are no letters; sharp s and
        // y with diaeresis have no partner within Latin-1.
        {true, "\xF7\xD7\xFF\xDF", "\xF7\xD7\xFF\xDF", "\xF7\xD7\xFF\xDF"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.text) + (c.latin1 ? " latin1" : ""));
        latin1_case_mapping = c.latin1;
        KELM_STRING up(c.text), down(c.text);
        up.to_upper();
        down.to_lower();
        EXPECT_STREQ(up.text, c.upper);
        EXPECT_STREQ(down.text, c.lower);
    }
}

TEST(KelmString, CapitalizeWordsAndTrim)
{
    STRING_SETTINGS_GUARD guard;
    latin1_case_mapping = true;
    struct CASE {
        const char* text;
        const char* result;
    };
    // A hyphen or a tab starts a new word; an apostrophe does not.
    const CASE capitalized[] = {
        {"jean-luc o'neil", "Jean-Luc O'neil"},
        {"\xE9mile\tzola", "\xC9mile\tZola"},
        {"a\xA0" "b", "A\xA0" "b"},  // a no-break space starts no word
    };
    for (const CASE& c : capitalized) {
        KELM_STRING s(c.text);
        s.capitalize_words();
        EXPECT_STREQ(s.text, c.result);
    }

    // The no-break space is not trimmed and also stops the trimming, so the blanks behind a
    // leading one stay.
    const CASE trimmed[] = {
        {"  a b \t\n", "a b"}, {"\xA0  x  ", "\xA0  x"}, {"  x\xA0  ", "x\xA0"},
        {"   ", ""},           {"", ""},
    };
    for (const CASE& c : trimmed) {
        SCOPED_TRACE(testing::PrintToString(c.text));
        KELM_STRING s(c.text);
        s.trim();
        EXPECT_STREQ(s.text, c.result);
    }
    KELM_STRING left("  a  "), right("  a  ");
    left.trim_left();
    right.trim_right();
    EXPECT_STREQ(left.text, "a  ");
    EXPECT_STREQ(right.text, "  a");
    KELM_STRING none;
    // Transforming a string without a buffer must not give it one.
    none.trim();
    none.capitalize_words();
    none.to_upper();
    EXPECT_EQ(none.text, nullptr);
}

TEST(KelmString, EscapeHtml)
{
    struct CASE {
        const char* text;
        const char* result;
    };
    // The ampersand of the text is escaped once, and those brought in by the other replacements
    // are not escaped again.
    const CASE cases[] = {
        {"5 < 6", "5 &lt; 6"},
        {"\"", "&quot;"},
        {"a'b&c>d%", "a&#39;b&amp;c&gt;d&#37;"},
        {"plain", "plain"},
    };
    for (const CASE& c : cases) {
        KELM_STRING s(c.text);
        s.escape_html();
        EXPECT_STREQ(s.text, c.result);
    }
    KELM_STRING small("<>", 0);
    small.escape_html();
    EXPECT_STREQ(small.text, "&lt;&gt;");
    // Eight characters and the terminator: the buffer grew from 3 to exactly what the result
    // needs.
    EXPECT_EQ(small.capacity, 9);
}

TEST(KelmString, ScrambledAndBase64Forms)
{
    const char* texts[] = {"", "a", "secret", "pass word with \xE9 and more than a few bytes"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        KELM_STRING s(text);
        s.scramble_to_base64();
        int32_t n = static_cast<int32_t>(std::strlen(text));
        // This is the length of padded Base64 for n + 2 bytes, so the scrambled form carries two
        // bytes more than the text. Even "" becomes 4 characters, and "secret" with n = 6 becomes
        // 12.
        EXPECT_EQ(s.length(), (n + 4) / 3 * 4);
        EXPECT_FALSE(s.equals(text));
        s.unscramble_from_base64();
        EXPECT_STREQ(s.text, text);
    }

    // Texts that are no scrambled form stay as they are.
    const char* not_scrambled[] = {"abc", "not base64!", "YQ=="};
    // The last text has the length and padding of Base64 and must be left alone all the same.
    for (const char* text : not_scrambled) {
        KELM_STRING s(text);
        s.unscramble_from_base64();
        EXPECT_STREQ(s.text, text);
    }

    KELM_STRING b;
    b.set_base64("abc", 3);
    EXPECT_STREQ(b.text, "YWJj");
    // The count decides how much is encoded, and two bytes leave one "=" of padding.
    b.set_base64("ab", 2);
    EXPECT_STREQ(b.text, "YWI=");
    // Null bytes or a count of 0 leave the previous result in place.
    b.set_base64(nullptr, 3);
    b.set_base64("x", 0);
    EXPECT_STREQ(b.text, "YWI=");
}

TEST(KelmString, StoredForm)
{
    // The length comes first with its low byte in front, and the terminator is not stored.
    EXPECT_EQ(stored_form(KELM_STRING("abc")), (std::vector<uint8_t>{3, 0, 0, 0, 'a', 'b', 'c'}));
    EXPECT_EQ(stored_form(KELM_STRING("")), (std::vector<uint8_t>{0, 0, 0, 0}));
    // No buffer and "" give the same bytes, so the difference between them does not survive
    // storing.
    EXPECT_EQ(stored_form(KELM_STRING()), (std::vector<uint8_t>{0, 0, 0, 0}));

    const char* texts[] = {"", "abc", "Ren\xE9 Lef\xE8vre"};
    for (const char* text : texts) {
        std::vector<uint8_t> bytes = stored_form(KELM_STRING(text));
        MEMORY_DEVICE device(bytes.data(), static_cast<int32_t>(bytes.size()));
        // Starts with other text to show that reading replaces it instead of adding to it.
        KELM_STRING back("old contents");
        EXPECT_TRUE(back.get_from_data_device(&device));
        EXPECT_STREQ(back.c_str(), text);
        EXPECT_EQ(device.remaining(), 0);
    }

    const uint8_t swapped[] = {0, 0, 0, 2, 'h', 'i'};
    MEMORY_DEVICE device(swapped, sizeof swapped);
    // With swap on, the length is read high byte first; the characters keep their order.
    device.swap = 1;
    KELM_STRING s;
    EXPECT_TRUE(s.get_from_data_device(&device));
    EXPECT_STREQ(s.text, "hi");
}

TEST(KelmString, DamagedStoredFormsFailWithoutAllocating)
{
    struct CASE {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    // In turn: 5 characters announced with 2 present, the largest 32-bit length, to which not even
    // a terminator can be added, a length of -2, and a length cut off after 2 of its 4 bytes.
    const CASE cases[] = {
        {"length beyond the data", {5, 0, 0, 0, 'a', 'b'}},
        {"huge length", {0xFF, 0xFF, 0xFF, 0x7F, 'a'}},
        {"negative length", {0xFE, 0xFF, 0xFF, 0xFF}},
        {"no length", {1, 0}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        MEMORY_DEVICE device(c.bytes.data(), static_cast<int32_t>(c.bytes.size()));
        KELM_STRING s("previous", 0);
        EXPECT_FALSE(s.get_from_data_device(&device));
        EXPECT_EQ(device.error, 1) << "the records around the text must see the failure";
        EXPECT_TRUE(s.is_empty());
        // "previous" takes 9 bytes at a minimum of 0, so 16 leaves room for the old buffer but not
        // for one sized from a damaged length.
        EXPECT_LT(s.capacity, 16);
    }
}

TEST(KelmString, IntStringsFillANumberToken)
{
    const struct {
        int32_t value;
        const char* text;
    } cases[] = {{0, "0"}, {7, "7"}, {-42, "-42"}, {INT32_MAX, "2147483647"}, {INT32_MIN, "-2147483648"}};
    // Covers both ends of the range; the lowest value needs 11 characters. The returned string is
    // a temporary, so its text is compared within the same expression.
    for (const auto& c : cases)
        EXPECT_STREQ(make_int_string(c.value).c_str(), c.text);
}
