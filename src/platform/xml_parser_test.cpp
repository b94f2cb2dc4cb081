/*
 * Drives the XML reader through small documents and files and checks what its callbacks, error
 * handler and text conversion hand out. The tests derive a reader that records names, attributes,
 * texts and errors as copies, so the checks can run after the parse, when the converter's scratch
 * storage has been overwritten. Since a reader takes one document, a test normally makes a fresh
 * reader for each parse. The file tests work in a directory of their own, with sizes chosen around
 * the 32768-byte read block, and the last test lets the base error handler end a child process.
 */
#include "platform/xml_parser.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/data_file.h"
#include "platform/folder.h"
#include "platform/kelm_string.h"
#include "platform/message_boxes.h"

namespace {

// Records every callback as a line, and errors instead of ending.
class RECORDING_READER : public XML_PARSER {
public:
    void start_tag(const char* name, const char** attributes) override
    {
        events.push_back(std::string("start ") + name);
        // The list holds the attributes of the latest start tag, so a later tag without attributes
        // leaves it empty.
        last_attributes.clear();
        for (int i = 0; attributes[i]; i += 2)
            last_attributes.push_back({attributes[i], attributes[i + 1]});
    }
    void end_tag(const char* name) override { events.push_back(std::string("end ") + name); }
    void text_data(const char* text, int32_t length) override
    {
        // A chunk has to be terminated exactly at its length, so that a reader may also use it as
        // a C string.
        EXPECT_EQ(int32_t(std::strlen(text)), length);
        text_seen.append(text, size_t(length));
    }
    void on_parse_error(const char* error_text, const char* context, int32_t line) override
    {
        ++errors;
        error = error_text ? error_text : "(none)";
        error_context = context ? context : "(none)";
        error_line = line;
    }

    std::vector<std::string> events;
    std::vector<std::pair<std::string, std::string>> last_attributes;
    std::string text_seen;
    int errors = 0;
    std::string error, error_context;
    int32_t error_line = 0;
};

bool parse(XML_PARSER& reader, const std::string& text)
{
    return reader.parse_buffer(int32_t(text.size()), text.data());
}

std::string convert(const std::string& utf8)
{
    // -2 is no possible length, so a conversion that fails to report one is caught by the
    // comparison below.
    int32_t length = -2;
    const char* converted = convert_utf8_text(utf8.data(), int32_t(utf8.size()), &length);
    EXPECT_EQ(int32_t(std::strlen(converted)), length);
    return std::string(converted, size_t(length));
}

TEST(XmlConversion, EightBitFormTable)
{
    struct CASE {
        const char* what;
        std::string utf8;
        std::string expected;
    };
    // D0 96 is U+0416 and E2 82 AC is U+20AC. F0 9F 98 80 is U+1F600: less 0x10000 that leaves
    // 0xF600, whose upper ten bits 0x3D give D83D and lower ten bits 0x200 give DE00. A cut or
    // overlong sequence yields one FFFD per byte. The literals are split before "B" because a hex
    // escape would otherwise take the B as another digit.
    const CASE cases[] = {
        {"plain ASCII", "Team 7", "Team 7"},
        {"u with diaeresis is one byte", "\xC3\xBC", "\xFC"},
        {"run opened and closed", "A\xD0\x96" "B", "A\x01,0416\x01" "B"},
        {"run at the end stays open", "A\xD0\x96", "A\x01,0416"},
        {"two characters share a run", "\xD0\x96\xE2\x82\xAC!", "\x01,0416,20AC\x01!"},
        {"above U+FFFF as surrogates", "\xF0\x9F\x98\x80", "\x01,D83D,DE00"},
        {"not UTF-8 becomes U+FFFD", "a\xFFz", "a\x01,FFFD\x01z"},
        {"cut sequence becomes U+FFFD", "a\xE2\x82", "a\x01,FFFD,FFFD"},
        {"overlong form refused", "\xC0\xAF", "\x01,FFFD,FFFD"},
        {"empty", "", ""},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(convert(c.utf8), c.expected) << c.what;

    // -1 converts up to the terminator; the result also stays in the string.
    EXPECT_STREQ(convert_utf8_text("gr\xC3\xBC\xC3\x9F", -1), "gr\xFC\xDF");
    // The returned text and the shared string agree until the next conversion replaces them.
    EXPECT_STREQ(xml_conversion_text.c_str(), "gr\xFC\xDF");
}

TEST(XmlParser, CallbacksCarryConvertedTextsAndPlainNames)
{
    RECORDING_READER reader;
    ASSERT_NE(reader.parser, nullptr);
    EXPECT_GE(xml_conversion_text.minimum_size, 1024);
    ASSERT_TRUE(parse(reader,
                      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<world><player name=\"M\xC3\xBCller\" nick=\"\xD0\x96\"/>"
                      "<note>A&amp;B \xD0\x96</note></world>"));
    // An empty-element tag such as player produces a start and an end like any other element.
    EXPECT_EQ(reader.events,
              (std::vector<std::string>{"start world", "start player", "end player", "start note", "end note",
                                        "end world"}));
    // The run stays open because the text ends with it; inside the nick value below a following x
    // closes it.
    EXPECT_EQ(reader.text_seen, "A&B \x01,0416");
    ASSERT_EQ(reader.last_attributes.size(), 0u);  // note has none

    RECORDING_READER attributes;
    ASSERT_TRUE(parse(attributes, "<p name=\"M\xC3\xBCller\" nick=\"\xD0\x96x\"/>"));
    ASSERT_EQ(attributes.last_attributes.size(), 2u);
    EXPECT_EQ(attributes.last_attributes[0], (std::pair<std::string, std::string>{"name", "M\xFCller"}));
    EXPECT_EQ(attributes.last_attributes[1], (std::pair<std::string, std::string>{"nick", "\x01,0416\x01x"}));
    EXPECT_EQ(attributes.errors, 0);
}

// Expat turns the declared Latin-1 byte FC into UTF-8 C3 BC before the callback, and the
// conversion folds that back to FC, so the declared encoding does not show in the result.
TEST(XmlParser, DeclaredLatin1DocumentArrivesAsLatin1)
{
    RECORDING_READER reader;
    ASSERT_TRUE(parse(reader, "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a v=\"\xFC\">\xE9</a>"));
    EXPECT_EQ(reader.last_attributes[0].second, "\xFC");
    EXPECT_EQ(reader.text_seen, "\xE9");
}

TEST(XmlParser, SixtyThreeAttributesConvertedTheRestPassRaw)
{
    std::string document = "<e";
    for (int i = 0; i < 70; ++i)
        document += " a" + std::to_string(i) + "=\"\xC3\xBC\"";
    document += "/>";
    RECORDING_READER reader;
    ASSERT_TRUE(parse(reader, document));
    ASSERT_EQ(reader.last_attributes.size(), 70u);
    // Values 0 to 62 fill the 63 converted places and arrive as FC; values 63 to 69 are still
    // expat's UTF-8, C3 BC. Names and order are kept for all 70.
    for (int i = 0; i < 70; ++i) {
        EXPECT_EQ(reader.last_attributes[size_t(i)].first, "a" + std::to_string(i));
        EXPECT_EQ(reader.last_attributes[size_t(i)].second, i < 63 ? "\xFC" : "\xC3\xBC") << i;
    }
}

TEST(XmlParser, LongValuesAreCutAt511WithoutSplittingACharacter)
{
    RECORDING_READER reader;
    ASSERT_TRUE(parse(reader, "<e v=\"" + std::string(600, 'x') + "\"/>"));
    // A slot has 512 bytes, one of them for the terminator, which leaves 511 of the 600
    // characters.
    EXPECT_EQ(reader.last_attributes[0].second, std::string(511, 'x'));

    // 508 + the run's opening byte leaves two bytes: not enough for ",0416".
    RECORDING_READER runs;
    ASSERT_TRUE(parse(runs, "<e v=\"" + std::string(508, 'x') + "\xD0\x96\xD0\x96\"/>"));
    // The run's opening byte goes together with the character that did not fit, so no empty run is
    // left behind.
    EXPECT_EQ(runs.last_attributes[0].second, std::string(508, 'x'));
    RECORDING_READER fits;
    ASSERT_TRUE(parse(fits, "<e v=\"" + std::string(505, 'x') + "\xD0\x96\xD0\x96\"/>"));
    // 505 characters, the opening byte and the five bytes of ",0416" make exactly 511. The second
    // character would need five more and is dropped whole.
    EXPECT_EQ(fits.last_attributes[0].second, std::string(505, 'x') + "\x01,0416");
}

TEST(XmlParser, ADocumentThatStopsShortIsRefused)
{
    RECORDING_READER empty;
    // Length 0 succeeds before the text pointer matters, so null is allowed here; an empty file,
    // by contrast, is an error.
    EXPECT_TRUE(empty.parse_buffer(0, nullptr));
    EXPECT_TRUE(empty.parse_buffer(0, ""));
    EXPECT_EQ(empty.errors, 0);

    const struct {
        const char* what;
        const char* document;
    } cases[] = {
        {"root never closed", "<league><team id=\"1\"/>"},
        {"cut inside a tag", "<league><team id=\"1\"/><te"},
        {"cut inside a value", "<league><team id=\"1"},
        {"cut inside a text", "<league><note>Half a sen"},
        {"declaration alone", "<?xml version=\"1.0\"?>\n"},
        {"blanks alone", "  \n"},
    };
    for (const auto& c : cases) {
        RECORDING_READER reader;
        EXPECT_FALSE(parse(reader, c.document)) << c.what;
        // One bad document means one call of the error handler, not one for each element left
        // open.
        EXPECT_EQ(reader.errors, 1) << c.what;
        EXPECT_NE(reader.error, "(none)") << c.what;
    }

    // What came before the cut was handed over as it came.
    RECORDING_READER cut;
    EXPECT_FALSE(parse(cut, "<league>\n<team id=\"1\"/>\n<team"));
    EXPECT_EQ(cut.events, (std::vector<std::string>{"start league", "start team", "end team"}));
    // Line numbers start at 1, and the unfinished tag stands on the third line.
    EXPECT_EQ(cut.error_line, 3);

    // A whole document is one parse: a second one on the same reader is
    // refused, never taken as its continuation.
    RECORDING_READER whole;
    EXPECT_TRUE(parse(whole, "<league><team id=\"1\"/></league>"));
    EXPECT_EQ(whole.errors, 0);
    EXPECT_FALSE(parse(whole, "<league/>"));
    // The refused document delivered no callback, so the last event is still that of the first
    // one.
    EXPECT_EQ(whole.events.back(), "end league");
}

TEST(XmlParser, OverriddenErrorHandlerGetsTextContextAndLineAndTheProgramGoesOn)
{
    RECORDING_READER reader;
    EXPECT_FALSE(parse(reader, "<a>\n<b>\n</c>tail"));
    EXPECT_EQ(reader.errors, 1);
    EXPECT_EQ(reader.error, "mismatched tag");
    // expat places a mismatched tag's error at its name.
    EXPECT_EQ(reader.error_context, "c>tail");
    // The line is counted in the document, while the context starts at the error itself.
    EXPECT_EQ(reader.error_line, 3);
}

TEST(XmlParser, ExternalEntitiesAreNeverRead)
{
    const char* home = std::getenv("DUVA_HOME");
    std::string base = home && home[0] ? home : "/tmp";
    std::filesystem::create_directories(base);
    std::string secret = base + "/xml_secret.txt";
    // The temporary stream is closed at the end of this statement, so the content is on disk
    // before the parse starts.
    std::ofstream(secret) << "SECRET-CONTENT";

    RECORDING_READER reader;
    std::string document = "<!DOCTYPE a [<!ENTITY x SYSTEM \"file://" + secret +
                           "\"><!ENTITY % p SYSTEM \"file://" + secret + "\"> %p;]><a>[&x;]</a>";
    // The result is not checked: refusing the document and skipping the entities are both
    // acceptable, as long as the file's content does not reach the reader.
    parse(reader, document);
    EXPECT_EQ(reader.text_seen.find("SECRET"), std::string::npos);
    std::filesystem::remove(secret);
}

TEST(XmlParser, EntityExpansionIsBounded)
{
    std::string document = "<!DOCTYPE a [<!ENTITY l0 \"laughlaughlaughlaugh\">";
    // The base text has 20 bytes and each of the 12 levels repeats the one below ten times, so
    // full expansion would give 20 * 10^12 bytes from a document of about a kilobyte.
    for (int i = 1; i <= 12; ++i) {
        document += "<!ENTITY l" + std::to_string(i) + " \"";
        for (int k = 0; k < 10; ++k)
            document += "&l" + std::to_string(i - 1) + ";";
        document += "\">";
    }
    document += "]><a>&l12;</a>";
    RECORDING_READER reader;
    EXPECT_FALSE(parse(reader, document));
    EXPECT_EQ(reader.errors, 1);
    EXPECT_NE(reader.error, "(none)");
    // Text handed over before the stop is tolerated; the limit is 100 MiB.
    EXPECT_LT(reader.text_seen.size(), size_t(100) << 20);
}

// Gives each test a new directory and a FOLDER set to it, and removes the directory with its files
// afterwards.
class XmlParserFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* home = std::getenv("DUVA_HOME");
        std::string base = home && home[0] ? home : "/tmp";
        std::filesystem::create_directories(base);
        std::string pattern = base + "/xml_parser_test_XXXXXX";
        // mkdtemp writes the final name over the X's, so it needs a writable, terminated buffer
        // rather than the string's c_str().
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        ASSERT_NE(mkdtemp(name.data()), nullptr);
        directory = name.data();
        ASSERT_TRUE(folder.set_path_if_exists(directory.c_str()));
    }
    void TearDown() override { std::filesystem::remove_all(directory); }
    void write(const char* name, const std::string& text)
    {
        // Binary mode keeps the byte counts exact, which the block border tests rely on, and the
        // temporary stream closes the file before the parse opens it.
        std::ofstream(directory + "/" + name, std::ios::binary) << text;
    }

    std::string directory;
    FOLDER folder;
};

TEST_F(XmlParserFile, FilesAreReadInBlocks)
{
    // Larger than one block, with a multi-byte character across the border.
    std::string body(32767 - 6, 'x');
    // The two tags take 6 bytes and the body 32761, so D0 is the last byte of the first 32768-byte
    // block and 96 the first of the second.
    write("big.xml", "<a><b>" + body + "\xD0\x96</b></a>");
    RECORDING_READER reader;
    EXPECT_TRUE(reader.parse_file(&folder, "big.xml"));
    EXPECT_EQ(reader.text_seen, body + "\x01,0416");
    EXPECT_EQ(reader.events.back(), "end a");

    RECORDING_READER missing;
    EXPECT_FALSE(missing.parse_file(&folder, "missing.xml"));
    // A file that cannot be opened gives false without a call of the error handler; a caller that
    // wants a message has to make its own.
    EXPECT_EQ(missing.errors, 0);

    write("bad.xml", "<a><b></a>");
    RECORDING_READER bad;
    EXPECT_FALSE(bad.parse_file(&folder, "bad.xml"));
    EXPECT_EQ(bad.errors, 1);
}

// The context runs from the error to the end of the block being parsed,
// also when the error lies in a later block; a file cut short fails at its
// end, with the text before the cut as the context.
TEST_F(XmlParserFile, DamageInALaterBlockOrACutIsReportedFromItsBlock)
{
    // More than one block of text, which puts the wrong end tag into the second block.
    const std::string text(40000, 'x');
    write("late.xml", "<a>\n<b>" + text + "</c> more</b></a>");
    RECORDING_READER late;
    EXPECT_FALSE(late.parse_file(&folder, "late.xml"));
    EXPECT_EQ(late.errors, 1);
    EXPECT_EQ(late.error, "mismatched tag");
    EXPECT_EQ(late.error_context, "c> more</b></a>");
    // Lines are counted over the whole document, not from the start of the block.
    EXPECT_EQ(late.error_line, 2);

    std::string document = "<a>";
    // At least 70000 bytes make the document span three blocks.
    for (int i = 0; document.size() < 70000; ++i)
        document += "\n<b id=\"" + std::to_string(i) + "\">text</b>";
    document += "\n</a>\n";
    // One cut inside the second block, two exactly on block borders, where the last read is a full
    // block, and one that leaves "</" of the final end tag.
    for (size_t cut : {size_t(40000), size_t(32768), size_t(65536), document.size() - 3}) {
        SCOPED_TRACE(cut);
        write("cut.xml", document.substr(0, cut));
        RECORDING_READER reader;
        EXPECT_FALSE(reader.parse_file(&folder, "cut.xml"));
        EXPECT_EQ(reader.errors, 1);
        // Elements before the cut have already been delivered, so a reader must cope with partial
        // data when the parse fails.
        EXPECT_GT(reader.events.size(), 100u);
    }
    write("whole.xml", document);
    RECORDING_READER whole;
    EXPECT_TRUE(whole.parse_file(&folder, "whole.xml"));
    EXPECT_EQ(whole.errors, 0);

    write("empty.xml", "");
    RECORDING_READER empty;
    EXPECT_FALSE(empty.parse_file(&folder, "empty.xml"));
    EXPECT_EQ(empty.errors, 1);
}

TEST(XmlParserErrorBox, UsualOverrideShowsTheNonFatalBox)
{
    // Static, so that the lambda below can reach it without a capture; cleared because it outlives
    // a single run of the test.
    static std::vector<std::string> boxes;
    boxes.clear();
    set_message_box_answer_provider([](const char* caption, const char* text) {
        boxes.push_back(std::string(caption) + "|" + text);
        return 0;
    });
    show_xml_parse_error("mismatched tag", "</c>tail", 3);
    show_xml_parse_error("mismatched tag", std::string(2000, 'z').c_str(), 3);
    show_xml_parse_error(nullptr, "</c>", 3);
    set_message_box_answer_provider(nullptr);
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0], "Error|XML parsing error\n\nmismatched tag at line 3 \n\n</c>tail");
    EXPECT_EQ(boxes[1].size(), std::string("Error|XML parsing error\n\n").size() + 1023);
    // Without an error text the blank line before the details goes too.
    EXPECT_EQ(boxes[2], "Error|XML parsing error");
}

TEST(XmlParserDeathTest, BaseErrorHandlerEndsTheProgram)
{
    // The statement runs in a child process, so the exit does not end the test run; the last
    // argument is matched against what the child wrote to stderr. The 11 bytes take in the
    // trailing x, which is why it shows up in the context.
    EXPECT_EXIT(
        {
            XML_PARSER reader;
            reader.parse_buffer(11, "<a><b></a>x");
        },
        testing::ExitedWithCode(EXIT_FAILURE), "XML parsing error: mismatched tag at line 1 \n\na>x\n");
}

}  // namespace
