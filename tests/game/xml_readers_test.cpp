/*
 * Tests the element readers. Each finds a named child of a parsed element and converts its text
 * into the output argument. It returns whether it found a value, and leaves the output untouched
 * when it did not. With the last argument true, a missing value ends the process with exit code 25
 * instead. The vocabulary readers turn enumeration names into numbers through tables, and the list
 * reader collects texts from one container element.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <tinyxml.h>
#include <unistd.h>

#include "foundation/enumerations.h"
#include "foundation/name_tables.h"
#include "game/xml_readers.h"

namespace {

// Parses into the caller's document, which owns the returned root element, so the document must
// outlive every pointer taken from it.
TiXmlElement* parse(TiXmlDocument& doc, const char* xml)
{
    doc.Parse(xml);
    return doc.RootElement();
}

TEST(XmlReaders, FoundOnlyWhenTheFirstChildHasText)
{
    TiXmlDocument doc;
    const TiXmlElement* root = parse(doc, "<piece><power> -2 </power><power>5</power><life></life>"
                                          "<name></name><flag>True</flag><cost>3x</cost></piece>");
    int value = 99;
    // The first of the two power elements wins, and surrounding white space is accepted. Text
    // after the digits is ignored, so 3x reads as 3. An empty element counts as missing, like an
    // absent one.
    EXPECT_TRUE(read_xml_int(root, "power", value, false));
    EXPECT_EQ(value, -2);
    EXPECT_TRUE(read_xml_int(root, "cost", value, false));
    EXPECT_EQ(value, 3);
    value = 99;
    EXPECT_FALSE(read_xml_int(root, "life", value, false));
    EXPECT_FALSE(read_xml_int(root, "defense", value, false));
    EXPECT_EQ(value, 99);

    std::string text = "kept";
    // Unlike the int and bool readers, the string reader reports an empty element as found and
    // writes the empty string.
    EXPECT_TRUE(read_xml_string(root, "name", text, false));
    EXPECT_EQ(text, "");
    text = "kept";
    EXPECT_FALSE(read_xml_string(root, "title", text, false));
    EXPECT_EQ(text, "kept");

    bool flag = false;
    // True with a capital letter reads as true, and the failed read below keeps that earlier
    // value.
    EXPECT_TRUE(read_xml_bool(root, "flag", flag, false));
    EXPECT_TRUE(flag);
    EXPECT_FALSE(read_xml_bool(root, "life", flag, false));
    EXPECT_TRUE(flag);
}

TEST(XmlReaders, CharNeedsExactlyOneCharacter)
{
    TiXmlDocument doc;
    const TiXmlElement* root = parse(doc, "<a><one>x</one><two>xy</two><none></none><blank>  </blank></a>");
    char c = '?';
    EXPECT_TRUE(read_xml_char(root, "one", c, false));
    EXPECT_EQ(c, 'x');
    c = '?';
    // Two characters, no characters, two blanks and an absent element each fail and keep the old
    // value.
    for (const char* name : {"two", "none", "blank", "missing"}) {
        EXPECT_FALSE(read_xml_char(root, name, c, false)) << name;
        EXPECT_EQ(c, '?') << name;
    }
}

TEST(XmlReaders, VocabularyReadersConvertNamesAndReadUnknownOnesAsTheirDefaults)
{
    // The vocabulary readers convert through these tables, so they are filled before any read.
    init_name_tables();
    TiXmlDocument doc;
    const TiXmlElement* root = parse(doc, "<a><act_type>ACTIVATED_ABILITY_ACTIVATION_TYPE_SHIELD</act_type>"
                                          "<lineage>LINEAGE_ORVITH</lineage>"
                                          "<act_cost>ACTIVATED_ABILITY_ACTIVATION_COST_SHIELD</act_cost></a>");
    int value = -5;
    EXPECT_TRUE(read_xml_act_type(root, value, false));
    EXPECT_EQ(value, 4);
    EXPECT_TRUE(read_xml_lineage(root, value, false));
    EXPECT_EQ(value, 1);
    EXPECT_TRUE(read_xml_act_cost(root, value, false));
    EXPECT_EQ(value, 27);

    // An unknown activation type reads as none, which nothing activates,
    // and is named where it stands; an empty one reads as none unnamed.
    TiXmlDocument unknown_doc;
    const TiXmlElement* unknown = parse(unknown_doc, "<a><act_type>shield</act_type><lineage></lineage>"
                                                     "<act_cost>ACTIVATED_ABILITY_ACTIVATION_COST_99</act_cost></a>");
    value = -5;
    // The warning is printed to standard output, so it is captured to compare it word for word.
    testing::internal::CaptureStdout();
    EXPECT_TRUE(read_xml_act_type(unknown, value, false));
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "(no file): act_type: unknown name shield, read as no activation type, the ability cannot be "
              "activated\n");
    EXPECT_EQ(value, no_activation_type);
    TiXmlDocument empty_type_doc;
    value = -5;
    testing::internal::CaptureStdout();
    EXPECT_TRUE(read_xml_act_type(parse(empty_type_doc, "<a><act_type/></a>"), value, false));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(value, no_activation_type);
    value = -5;
    // An empty lineage is still reported found and reads as 0. An unknown activation cost is also
    // reported found, but it leaves the value at -5.
    EXPECT_TRUE(read_xml_lineage(unknown, value, false));
    EXPECT_EQ(value, 0);
    value = -5;
    EXPECT_TRUE(read_xml_act_cost(unknown, value, false));
    EXPECT_EQ(value, -5);

    TiXmlDocument empty_doc;
    const TiXmlElement* empty = parse(empty_doc, "<a/>");
    // With the element absent altogether, the lineage reader reports nothing found.
    EXPECT_FALSE(read_xml_lineage(empty, value, false));
    EXPECT_EQ(value, -5);
}

TEST(XmlReaders, StringListKeepsOrderAndSkipsEmptyChildrenWithAMessage)
{
    TiXmlDocument doc;
    const TiXmlElement* root =
        parse(doc, "<a><ids><id>one</id><other>x</other><id></id><id>two</id></ids><ids><id>late</id></ids></a>");
    testing::internal::CaptureStdout();
    // Only the first ids container is read, so late is dropped. The other child is passed over
    // silently, and the empty id is skipped with the message.
    std::vector<std::string> ids = read_xml_string_list(root, "ids", "id");
    std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(ids, (std::vector<std::string>{"one", "two"}));
    EXPECT_EQ(printed, "Could not find string under ids\n");

    testing::internal::CaptureStdout();
    // An absent container gives an empty list and prints nothing.
    EXPECT_TRUE(read_xml_string_list(root, "missing", "id").empty());
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST(XmlReadersDeathTest, MissingRequiredValueEndsTheProgramWithCode25)
{
    TiXmlDocument doc;
    const TiXmlElement* root = parse(doc, "<piece><power></power></piece>");
    int value = 0;
    // An empty element counts as missing here too, so the required read exits.
    EXPECT_EXIT(read_xml_int(root, "power", value, true), ::testing::ExitedWithCode(25),
                "");
    std::string text;
    EXPECT_EXIT(read_xml_string(root, "name", text, true), ::testing::ExitedWithCode(25), "");
    char c = 0;
    EXPECT_EXIT(read_xml_char(root, "tag", c, true), ::testing::ExitedWithCode(25), "");
    bool flag = false;
    EXPECT_EXIT(read_xml_bool(root, "power", flag, true), ::testing::ExitedWithCode(25), "");
    EXPECT_EXIT(read_xml_lineage(root, value, true), ::testing::ExitedWithCode(25), "");
    // The activation type and cost are named as what they are.
    EXPECT_EXIT(
        {
            dup2(2, 1);
            read_xml_act_type(root, value, true);
        },
        ::testing::ExitedWithCode(25), "Could not find activation type in element <piece>");
    // As above, dup2 sends standard output to standard error in the child process. EXPECT_EXIT
    // matches its pattern against standard error, and these messages are printed to standard
    // output.
    EXPECT_EXIT(
        {
            dup2(2, 1);
            read_xml_act_cost(root, value, true);
        },
        ::testing::ExitedWithCode(25), "Could not find activation cost in element <piece>");
}

} // namespace
