#include "game/piece_definitions.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <memory>

#include <dirent.h>
#include <sys/stat.h>

#include <tinyxml.h>

#include "abilities/framework/ability.h"
#include "abilities/framework/activated_ability.h"
#include "abilities/framework/static_ability.h"
#include "abilities/framework/triggered_ability.h"
#include "abilities/loader/ability_loader.h"
#include "foundation/logging.h"
#include "foundation/name_tables.h"
#include "foundation/text_utils.h"
#include "game/piece.h"
#include "game/xml_documents.h"
#include "game/xml_readers.h"

std::string piece_directory = "pieces";
std::map<std::string, std::string> piece_file_map;
const char* const piece_file_extension = "qpd";

namespace {

// The entry names of a directory, in byte order, so that the scan (and so
// which of two files of one piece name wins) is the same on every machine.
// "." and ".." are left out. False when the directory cannot be opened.
bool list_directory(const std::string& path, std::vector<std::string>& names)
{
    DIR* dir = opendir(path.c_str());
    if (dir == nullptr)
        return false;
    while (const dirent* entry = readdir(dir)) {
        std::string name = entry->d_name;
        if (name != "." && name != "..")
            names.push_back(name);
    }
    closedir(dir);
    std::sort(names.begin(), names.end());
    return true;
}

// The kind of an entry: 'd' directory, 'f' regular file, 'o' anything else
// or a status that cannot be read. A path the system refuses outright (too
// long, a loop of links) is reported, since the entry is then skipped
// although it may well be a piece file; an entry that vanished is skipped
// quietly.
char entry_kind(const std::string& path)
{
    struct stat status;
    if (stat(path.c_str(), &status) != 0) {
        if (errno == ENAMETOOLONG || errno == ELOOP)
            notice_printf("Cannot use the path \"%s\", skipping\n", path.c_str());
        return 'o';
    }
    if (S_ISDIR(status.st_mode))
        return 'd';
    if (S_ISREG(status.st_mode))
        return 'f';
    return 'o';
}

// Reads an int child into the piece value, keeping it within the piece
// value range; a value outside it is reported with the file and clamped.
void read_piece_int(const TiXmlElement* root, const char* name, int& out, bool required,
                    const std::string& path)
{
    if (!read_xml_int(root, name, out, required))
        return;
    int clamped = out;
    if (clamped > piece_value_limit)
        clamped = piece_value_limit;
    if (clamped < -piece_value_limit)
        clamped = -piece_value_limit;
    if (clamped != out) {
        notice_printf("Value %d of %s in piece definition file %s is out of range, using %d\n", out, name,
                    path.c_str(), clamped);
        out = clamped;
    }
}

// Builds the abilities of the first container of that name and hands each
// one that was built to the add callback.
template <typename Add>
void read_ability_container(const TiXmlElement* root, const char* container_name, const char* item_name,
                            piece* owner, Add add)
{
    const TiXmlElement* container = root->FirstChildElement(container_name);
    if (container == nullptr)
        return;
    for (const TiXmlElement* item = container->FirstChildElement(item_name); item != nullptr;
         item = item->NextSiblingElement(item_name)) {
        ability* built = create_ability_from_xml(item, owner);
        if (built != nullptr)
            add(built);
    }
}

// Files an ability in the list of the container it stood in. The list's
// entries are used as abilities of that kind, so an ability of another kind
// (an activated type placed among the static abilities) cannot be filed
// there: it is reported and dropped rather than misused (the piece's load
// store still frees it).
template <typename Kind>
void file_ability(ability* built, int style, const char* container_name, std::vector<Kind*>& list,
                  const piece* owner)
{
    if (built->style == style) {
        list.push_back(static_cast<Kind*>(built));
        return;
    }
    notice_printf("Ability of type %d in %s of piece %s is of another kind, dropped\n", built->type_id,
                container_name, owner->name.c_str());
}

} // namespace

bool load_piece_definitions()
{
    piece_file_map.clear();
    if (scan_piece_directory(piece_file_map) && piece_file_map.empty())
        notice_printf("No piece definition files found in the \"%s/\" directory\n", piece_directory.c_str());
    return true;
}

std::vector<std::string> list_piece_names()
{
    std::map<std::string, std::string> found;
    scan_piece_directory(found);
    std::vector<std::string> names;
    names.reserve(found.size());
    for (const auto& entry : found)
        names.push_back(entry.first);
    return names;
}

piece* load_piece_by_name(const std::string& name)
{
    const std::string wanted = to_lower_copy(name);
    for (const auto& entry : piece_file_map) {
        if (to_lower_copy(entry.first) == wanted)
            return parse_piece_file(entry.second);
    }
    return nullptr;
}

bool scan_piece_directory(std::map<std::string, std::string>& target)
{
    std::vector<std::string> entries;
    if (!list_directory(piece_directory, entries)) {
        notice_printf("Cannot load XML piece defs, no \"%s/\" directory\n", piece_directory.c_str());
        std::fflush(stdout);
        return false;
    }
    for (const std::string& entry : entries) {
        const std::string subdirectory = piece_directory + "/" + entry;
        if (entry_kind(subdirectory) != 'd')
            continue;
        std::vector<std::string> files;
        if (!list_directory(subdirectory, files)) {
            notice_printf("Cannot load XML piece defs in directory \"%s/\", skipping \n", subdirectory.c_str());
            continue;
        }
        for (const std::string& file : files) {
            const std::string path = subdirectory + "/" + file;
            if (file.find(piece_file_extension) == std::string::npos)
                continue;
            if (entry_kind(path) != 'f')
                continue;
            std::string name = extract_piece_name_from_file(path);
            if (!name.empty())
                target[name] = path;
        }
    }
    std::fflush(stdout);
    return true;
}

std::string extract_piece_name_from_file(const std::string& path)
{
    TiXmlDocument* document = nullptr;
    TiXmlElement* root = nullptr;
    if (!open_piece_document(path, document, root))
        return std::string();
    std::string name;
    const TiXmlElement* child = root->FirstChildElement("name");
    if (child != nullptr && child->GetText() != nullptr)
        name = child->GetText();
    if (name.empty())
        notice_printf("Invalid piece definition file %s. Missing <name>", path.c_str());
    delete document;
    return name;
}

bool open_piece_document(const std::string& path, TiXmlDocument*& document, TiXmlElement*& root)
{
    document = nullptr;
    root = nullptr;
    std::unique_ptr<TiXmlDocument> loaded;
    try {
        loaded.reset(new TiXmlDocument(path));
        std::string error;
        int row = 0;
        int column = 0;
        if (!load_xml_document(*loaded, path, error, row, column, max_piece_file_nesting_depth)) {
            notice_printf("*** extract_piece_name_from_file(): ERROR: Couldn't load XML file %s: %s row %d column %d ***\n",
                        path.c_str(), error.c_str(), row, column);
            return false;
        }
    } catch (const std::exception& failure) {
        if (loaded)
            notice_printf("*** extract_piece_name_from_file(): EXCEPTION: Couldn't load XML file %s: %s row %d column %d ***\n",
                        path.c_str(), loaded->ErrorDesc(), loaded->ErrorRow(), loaded->ErrorCol());
        else
            notice_printf("*** extract_piece_name_from_file(): EXCEPTION: Couldn't load XML file %s: %s row %d column %d ***\n",
                        path.c_str(), failure.what(), 0, 0);
        return false;
    }
    TiXmlElement* found = loaded->RootElement();
    if (found == nullptr || found->ValueStr() != "piece") {
        notice_printf("Invalid piece definition file %s. Missing <piece>", path.c_str());
        return false;
    }
    document = loaded.release();
    root = found;
    return true;
}

piece* parse_piece_file(const std::string& path)
{
    TiXmlDocument* document = nullptr;
    TiXmlElement* root = nullptr;
    if (!open_piece_document(path, document, root))
        return nullptr;
    std::unique_ptr<TiXmlDocument> owned(document);

    std::string name;
    read_xml_string(root, "name", name, true);
    piece* p = new piece(name);

    read_xml_int(root, "number", p->number, false);
    bool is_location = false;
    if (read_xml_bool(root, "is_location", is_location, false)) {
        if (is_location)
            p->is_creature = false;
        p->is_location = is_location;
    }
    read_xml_bool(root, "is_creature", p->is_creature, false);
    read_piece_int(root, "power", p->power, false, path);
    read_piece_int(root, "defense", p->defense, false, path);
    read_piece_int(root, "life", p->life, false, path);
    read_piece_int(root, "spawn_cost", p->spawn_cost, true, path);
    read_piece_int(root, "aspect_cost_valor", p->aspect_cost_valor, false, path);
    read_piece_int(root, "aspect_cost_fear", p->aspect_cost_fear, false, path);
    read_piece_int(root, "aspect_cost_passion", p->aspect_cost_passion, false, path);
    read_piece_int(root, "aspect_cost_madness", p->aspect_cost_madness, false, path);
    read_xml_string(root, "util_name", p->util_name, true);
    read_xml_string(root, "flavor_text", p->flavor_text, false);
    if (read_xml_string(root, "unique_name", p->unique_name, false) && !p->unique_name.empty())
        p->is_unique = true;
    read_xml_table_name(root, "set", set_names, p->set);
    read_xml_table_name(root, "rarity", rarity_names, p->rarity);
    int lineage = 0;
    if (read_xml_lineage(root, lineage, false))
        p->lineages.push_back(lineage);

    read_ability_container(root, "static_abilities", "static_ability", p, [p](ability* built) {
        file_ability(built, ABILITY_STYLE_STATIC, "static_abilities", p->static_abilities, p);
    });
    read_ability_container(root, "triggered_abilities", "triggered_ability", p, [p](ability* built) {
        file_ability(built, ABILITY_STYLE_TRIGGERED, "triggered_abilities", p->triggered_abilities, p);
    });
    read_ability_container(root, "activated_abilities", "activated_ability", p, [p](ability* built) {
        file_ability(built, ABILITY_STYLE_ACTIVATED, "activated_abilities", p->activated_abilities, p);
    });
    std::fflush(stdout);
    return p;
}
