#include <cstdio>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <tinyxml.h>

#include "foundation/input_files.h"
#include "game/xml_documents.h"
#include "support/temp_dir.h"

namespace {

// The deepest nesting of elements in a parsed document, walked without
// recursion so that any document can be measured.
int tree_depth(const TiXmlNode& root)
{
    int deepest = 0;
    std::vector<std::pair<const TiXmlNode*, int>> pending = {{&root, 0}};
    while (!pending.empty()) {
        const TiXmlNode* node = pending.back().first;
        const int depth = pending.back().second;
        pending.pop_back();
        if (depth > deepest)
            deepest = depth;
        for (const TiXmlNode* child = node->FirstChild(); child != nullptr; child = child->NextSibling())
            pending.push_back({child, child->ToElement() != nullptr ? depth + 1 : depth});
    }
    return deepest;
}

// The depth the XML library reaches on the text, and whether the walk says
// exactly that: not too deep at that depth, too deep one level less.
struct depth_check {
    int library_depth;
    bool walk_agrees;
};

depth_check check_depth(const std::string& text)
{
    std::string padded = text;
    padded.append(8, '\0');
    TiXmlDocument document;
    document.Parse(padded.c_str(), nullptr, TIXML_DEFAULT_ENCODING);
    const int depth = tree_depth(document);
    bool agrees = find_too_deep_element(padded.c_str(), depth) == std::string::npos;
    if (depth > 0)
        agrees = agrees && find_too_deep_element(padded.c_str(), depth - 1) != std::string::npos;
    return {depth, agrees};
}

std::string repeated(const std::string& text, int times)
{
    std::string all;
    for (int i = 0; i < times; ++i)
        all += text;
    return all;
}

// Ways of nesting elements, some of which hide their closing text from the
// parser (inside quotes, comments, CDATA, character references, or behind a
// multi-byte lead byte), so that a walk which only counted tags would be
// fooled. Each is one level of nesting, repeated.
struct nesting {
    const char* name;
    std::string head;   // text before the levels
    std::string level;  // one level
    std::string tail;   // text after the levels
};

const std::vector<nesting>& nestings()
{
    static const std::vector<nesting> all = {
        {"plain elements", "", "<a>", ""},
        {"closing text in quoted attributes", "", "<a x='/>' y=\"</a>\">", ""},
        {"closing text in comments and CDATA", "", "<a><!-- </a> --><![CDATA[</a>]]>", ""},
        {"closing text in a character reference", "", "<a>&#x</a>x;", ""},
        {"closing text in a decimal reference", "", "<a>&#</a>#5;", ""},
        {"closing text behind a lead byte", "\xEF\xBB\xBF", "<a>\xF0</a>", ""},
        {"declared UTF-8", "<?xml version='1.0' encoding='UTF-8'?>", "<a>\xF0</a>", ""},
        {"unknown tags and declarations between", "", "<a><!DOCTYPE </a>><?pi </a>?><?xml v='1'?>", ""},
        {"white space in tags", "", "<a \t>\t", ""},
    };
    return all;
}

TEST(XmlDocuments, TheNestingWalkReadsEveryConstructAsTheParserDoes)
{
    for (const nesting& way : nestings()) {
        const depth_check check = check_depth(way.head + repeated(way.level, 10) + way.tail);
        EXPECT_EQ(10, check.library_depth) << way.name;
        EXPECT_TRUE(check.walk_agrees) << way.name;
    }
}

// Documents stitched at random from pieces of XML (well-formed or not) give
// the walk the parser's own depth, error cases included.
TEST(XmlDocuments, TheNestingWalkAgreesWithTheParserOnStitchedDocuments)
{
    const std::vector<std::string> pieces = {
        "<a>", "</a>", "<b x='1'>", "</b>", "<c/>", "<a x='/>'>", "<a y=\"<a>\">", "<b x='1' x='2'>", "<!--",
        "-->", "<![CDATA[", "]]>", "<?xml version='1.0'?>", "<?xml encoding='latin1'?>",
        "<?xml encoding=\"UTF-8\" ?>", "<!DOCTYPE x>", "<?pi ?>", "&#x", "x;", "&#", "#1;", "&amp;", "&",
        "\xEF\xBB\xBF", "\xF0", "\xC3", "\xE2\x82", " ", "\n", "text", "'", "\"", "<", ">", "/", "/>", "<_u>",
        "</_u>", "< a>", "</a >", "=", "a", "</b\t>", "<a\n"};
    std::mt19937 generator(20240611);
    std::uniform_int_distribution<std::size_t> pick(0, pieces.size() - 1);
    std::uniform_int_distribution<int> count(1, 40);
    int deep_documents = 0;
    for (int round = 0; round < 4000; ++round) {
        std::string text;
        for (int n = count(generator); n > 0; --n)
            text += pieces[pick(generator)];
        const depth_check check = check_depth(text);
        EXPECT_TRUE(check.walk_agrees) << "depth " << check.library_depth << " of: " << text;
        if (check.library_depth >= 3)
            ++deep_documents;
    }
    // The stitching makes nested documents, not only broken ones.
    EXPECT_GT(deep_documents, 50);
}

TEST(XmlDocuments, FilesNestedBeyondTheLimitAreRefusedBeforeTheyAreParsed)
{
    temp_dir dir;
    for (const nesting& way : nestings()) {
        for (int levels : {max_xml_nesting_depth, max_xml_nesting_depth + 1, 20000}) {
            const std::string text = way.head + "\n" + repeated(way.level, levels) + way.tail;
            dir.write("deep.xml", text);
            TiXmlDocument document(dir.path() + "/deep.xml");
            std::string error;
            int row = -1;
            int column = -1;
            const bool loaded = load_xml_document(document, dir.path() + "/deep.xml", error, row, column);
            if (levels == max_xml_nesting_depth) {
                // Not refused for its depth; the parser reports the missing
                // end tags (where they are not hidden) in its own words.
                EXPECT_EQ(std::string::npos, error.find("nested")) << way.name << ": " << error;
                EXPECT_EQ(max_xml_nesting_depth, tree_depth(document)) << way.name;
                continue;
            }
            EXPECT_FALSE(loaded) << way.name;
            EXPECT_EQ("elements nested deeper than " + std::to_string(max_xml_nesting_depth) + " levels", error)
                << way.name;
            // The refused element is the first one past the limit, on the
            // second row: every way's levels start there.
            EXPECT_EQ(2, row) << way.name;
            const std::string first_levels = repeated(way.level, max_xml_nesting_depth);
            EXPECT_EQ(static_cast<int>(first_levels.size()) + 1, column) << way.name;
            EXPECT_EQ(nullptr, document.RootElement()) << way.name;
        }
    }
}

// A document read through load_xml_document is the one the library's own file
// loader makes: line ends made LF, the text cut at a NUL byte, and the same
// errors at the same places.
TEST(XmlDocuments, LoadingMatchesTheLibraryFileLoader)
{
    temp_dir dir;
    const std::vector<std::string> texts = {
        "<rules>\r\n<a>1</a>\r<b>two\r\nlines</b>\n</rules>",
        std::string("<r><a>before</a>\0<b>after</b></r>", 33),
        "\xEF\xBB\xBF<r>\xC3\xA9t\xC3\xA9</r>",
        "<r><a>unclosed</r>",
        "<r>\n\n  <a x='1' x='2'/></r>",
        "",
        "   \n",
        "<r/><second/>",
    };
    for (std::size_t i = 0; i < texts.size(); ++i) {
        dir.write("doc.xml", texts[i]);
        const std::string path = dir.path() + "/doc.xml";
        TiXmlDocument expected(path);
        const bool expected_ok = expected.LoadFile(TIXML_DEFAULT_ENCODING);
        TiXmlDocument loaded(path);
        std::string error;
        int row = 0;
        int column = 0;
        EXPECT_EQ(expected_ok, load_xml_document(loaded, path, error, row, column)) << i;
        TiXmlPrinter expected_text;
        expected.Accept(&expected_text);
        TiXmlPrinter loaded_text;
        loaded.Accept(&loaded_text);
        EXPECT_EQ(expected_text.Str(), loaded_text.Str()) << i;
        if (!expected_ok) {
            EXPECT_EQ(expected.ErrorDesc(), error) << i;
            EXPECT_EQ(expected.ErrorRow(), row) << i;
            EXPECT_EQ(expected.ErrorCol(), column) << i;
        }
    }
}

TEST(XmlDocuments, PathsThatAreNoFileGiveTheReadersReason)
{
    temp_dir dir;
    dir.write("sub/x.xml", "<r/>");
    TiXmlDocument document;
    std::string error;
    int row = -1;
    int column = -1;
    EXPECT_FALSE(load_xml_document(document, dir.path() + "/sub", error, row, column));
    EXPECT_EQ("a directory, not a regular file", error);
    EXPECT_EQ(0, row);
    EXPECT_EQ(0, column);
    EXPECT_FALSE(load_xml_document(document, "/dev/zero", error, row, column));
    EXPECT_EQ("not a regular file", error);
}

}  // namespace
