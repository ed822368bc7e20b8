#include <string>

#include <gtest/gtest.h>
#include <tinyxml.h>

#include "game/xml_readers.h"

namespace {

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
    EXPECT_TRUE(read_xml_int(root, "power", value, false));
    EXPECT_EQ(value, -2);
    EXPECT_TRUE(read_xml_int(root, "cost", value, false));
    EXPECT_EQ(value, 3);
    value = 99;
    EXPECT_FALSE(read_xml_int(root, "life", value, false));
    EXPECT_FALSE(read_xml_int(root, "defense", value, false));
    EXPECT_EQ(value, 99);

    std::string text = "kept";
    EXPECT_TRUE(read_xml_string(root, "name", text, false));
    EXPECT_EQ(text, "");
    text = "kept";
    EXPECT_FALSE(read_xml_string(root, "title", text, false));
    EXPECT_EQ(text, "kept");

    bool flag = false;
    EXPECT_TRUE(read_xml_bool(root, "flag", flag, false));
    EXPECT_TRUE(flag);
    EXPECT_FALSE(read_xml_bool(root, "life", flag, false));
    EXPECT_TRUE(flag);
}

TEST(XmlReadersDeathTest, MissingRequiredValueEndsTheProgramWithCode25)
{
    TiXmlDocument doc;
    const TiXmlElement* root = parse(doc, "<piece><power></power></piece>");
    int value = 0;
    EXPECT_EXIT(read_xml_int(root, "power", value, true), ::testing::ExitedWithCode(25),
                "");
    std::string text;
    EXPECT_EXIT(read_xml_string(root, "name", text, true), ::testing::ExitedWithCode(25), "");
}

} // namespace
