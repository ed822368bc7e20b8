#include "game/xml_documents.h"

#include <memory>
#include <set>
#include <vector>

#include <tinyxml.h>

#include "foundation/input_files.h"

namespace {

// Reaches the XML library's own reading helpers, which it keeps for its node
// classes, so that the nesting walk reads every construct exactly as the
// parser will. Only the nesting of elements, the one recursive part of the
// parser, is walked here; every other kind of node (text, comments, CDATA,
// declarations, unknown tags, attributes) is read by the library's own node
// parser, which does not recurse.
class parser_access : public TiXmlElement {
public:
    parser_access() : TiXmlElement("") {}

    TiXmlNode* identify(const char* p, TiXmlEncoding encoding) { return Identify(p, encoding); }

    static const char* skip(const char* p, TiXmlEncoding encoding) { return SkipWhiteSpace(p, encoding); }

    static const char* name(const char* p, std::string* out, TiXmlEncoding encoding)
    {
        return ReadName(p, out, encoding);
    }

    static bool equal(const char* p, const char* tag, bool ignore_case, TiXmlEncoding encoding)
    {
        return StringEqual(p, tag, ignore_case, encoding);
    }
};

// Reads an element's start tag from its "<" up to and including the ">" or
// "/>" that ends it, as the parser does. A tag that opens content pushes the
// element's end tag onto open. Null where the parser fails.
const char* read_start_tag(const char* p, std::vector<std::string>& open, TiXmlEncoding encoding)
{
    p = parser_access::skip(p, encoding);
    if (p == nullptr || *p != '<')
        return nullptr;
    p = parser_access::skip(p + 1, encoding);
    std::string name;
    p = parser_access::name(p, &name, encoding);
    if (p == nullptr || *p == '\0')
        return nullptr;
    std::set<std::string> attribute_names;
    for (;;) {
        p = parser_access::skip(p, encoding);
        if (p == nullptr || *p == '\0')
            return nullptr;
        if (*p == '/')
            return p[1] == '>' ? p + 2 : nullptr;
        if (*p == '>') {
            open.push_back("</" + name);
            return p + 1;
        }
        TiXmlAttribute attribute;
        p = attribute.Parse(p, nullptr, encoding);
        if (p == nullptr || *p == '\0')
            return nullptr;
        // The parser refuses a tag that names an attribute twice.
        if (!attribute_names.insert(attribute.Name()).second)
            return nullptr;
    }
}

// The encoding the parser takes from a declaration at the top of the text.
TiXmlEncoding declared_encoding(const TiXmlDeclaration& declaration)
{
    const char* name = declaration.Encoding();
    if (*name == '\0' || parser_access::equal(name, "UTF-8", true, TIXML_ENCODING_UNKNOWN) ||
        parser_access::equal(name, "UTF8", true, TIXML_ENCODING_UNKNOWN))
        return TIXML_ENCODING_UTF8;
    return TIXML_ENCODING_LEGACY;
}

// The row and column (1-based) of an offset in the text.
void place_of(const std::string& text, std::size_t offset, int& row, int& column)
{
    row = 1;
    std::size_t line_start = 0;
    for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++row;
            line_start = i + 1;
        }
    }
    column = static_cast<int>(offset - line_start) + 1;
}

// The text as the XML library's file loader hands it to the parser: cut at
// the first NUL byte, with every CR LF pair and every lone CR made one LF.
std::string parser_text(const std::string& raw)
{
    std::string text;
    text.reserve(raw.size());
    for (std::size_t i = 0; i < raw.size() && raw[i] != '\0'; ++i) {
        if (raw[i] == '\r') {
            text += '\n';
            if (i + 1 < raw.size() && raw[i + 1] == '\n')
                ++i;
        } else {
            text += raw[i];
        }
    }
    return text;
}

} // namespace

std::size_t find_too_deep_element(const char* text, int max_depth)
{
    parser_access probe;
    TiXmlEncoding encoding = TIXML_ENCODING_UNKNOWN;
    const unsigned char* lead = reinterpret_cast<const unsigned char*>(text);
    if (lead[0] == 0xEFu && lead[1] == 0xBBu && lead[2] == 0xBFu)
        encoding = TIXML_ENCODING_UTF8;

    // The end tags of the elements whose content is being read, innermost
    // last; empty at the top level of the document.
    std::vector<std::string> open;
    const char* p = parser_access::skip(text, encoding);
    while (p != nullptr && *p != '\0') {
        if (!open.empty() && *p != '<') {
            TiXmlText node("");
            p = node.Parse(p, nullptr, encoding);
        } else if (!open.empty() && parser_access::equal(p, "</", false, encoding)) {
            const std::string& end_tag = open.back();
            if (!parser_access::equal(p, end_tag.c_str(), false, encoding))
                return std::string::npos;
            p = parser_access::skip(p + end_tag.size(), encoding);
            if (p == nullptr || *p != '>')
                return std::string::npos;
            ++p;
            open.pop_back();
        } else {
            std::unique_ptr<TiXmlNode> node(probe.identify(p, encoding));
            if (!node)
                return std::string::npos;
            if (node->ToElement() != nullptr) {
                if (static_cast<int>(open.size()) >= max_depth)
                    return static_cast<std::size_t>(parser_access::skip(p, encoding) - text);
                p = read_start_tag(p, open, encoding);
            } else {
                p = node->Parse(p, nullptr, encoding);
                // At the top level the first declaration settles an encoding
                // that no byte order mark gave.
                if (open.empty() && encoding == TIXML_ENCODING_UNKNOWN && node->ToDeclaration() != nullptr)
                    encoding = declared_encoding(*node->ToDeclaration());
            }
        }
        p = parser_access::skip(p, encoding);
    }
    return std::string::npos;
}

bool load_xml_document(TiXmlDocument& document, const std::string& path, std::string& error, int& row,
                       int& column, int max_depth)
{
    error.clear();
    row = 0;
    column = 0;
    std::string raw;
    if (!read_input_file(path, raw, error))
        return false;
    std::string text = parser_text(raw);
    raw.clear();
    const std::size_t length = text.size();
    text.append(8, '\0');

    const std::size_t too_deep = find_too_deep_element(text.c_str(), max_depth);
    if (too_deep != std::string::npos) {
        error = "elements nested deeper than " + std::to_string(max_depth) + " levels";
        place_of(text, too_deep < length ? too_deep : length, row, column);
        return false;
    }
    document.Parse(text.c_str(), nullptr, TIXML_DEFAULT_ENCODING);
    if (document.Error()) {
        error = document.ErrorDesc();
        row = document.ErrorRow();
        column = document.ErrorCol();
        return false;
    }
    return true;
}
