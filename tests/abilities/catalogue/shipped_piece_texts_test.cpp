// The rules texts of the shipped pieces against what their XML does. Each
// ability element of every shipped file is read twice: as XML, for its
// elements, and through the real loader, for the text a player reads (the
// file's own desc and desc_long, or the text the ability class makes). The
// checks below are the ones a program can make; the rest is read by eye in
// the listing of every ability's elements beside its text, written to the
// file named by OSKELMOOR_PIECE_TEXTS:
//
//     OSKELMOOR_PIECE_TEXTS=/tmp/texts.txt build-test/oskelmoor_tests
//         --gtest_filter='ShippedPieceTexts.*'  (one command line)

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <tinyxml.h>
#include <variant>
#include <vector>

#include "abilities/catalogue/ability_record.h"
#include "abilities/framework/ability.h"
#include "abilities/framework/activated_ability.h"
#include "abilities/framework/static_ability.h"
#include "abilities/framework/triggered_ability.h"
#include "abilities/loader/ability_element_reader.h"
#include "game/ability_load_store.h"
#include "game/piece.h"
#include "game/piece_definitions.h"
#include "support/log_capture.h"
#include "support/piece_directory_scope.h"
#include "support/shipped_corpus.h"
#include "support/shipped_files.h"

namespace shipped_piece_text_check {

bool starts_with(const std::string& text, const std::string& prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}

std::string text_of(const TiXmlElement* e)
{
    return e != nullptr && e->GetText() != nullptr ? e->GetText() : std::string();
}

// An element that is an ability of its own: a type child naming an
// ABILITY_TYPE_*.
bool is_ability_element(const TiXmlElement* e)
{
    const std::string name = e->Value();
    if (name == "condition" || name == "calculation")
        return false;
    return starts_with(text_of(e->FirstChildElement("type")), "ABILITY_TYPE_");
}

// The part of a loader place after the file name: the element's path.
std::string path_of(const std::string& place)
{
    const std::size_t colon = place.find(": ");
    return colon == std::string::npos ? place : place.substr(colon + 2);
}

// One ability element of a shipped file with the text the loaded ability
// shows.
struct ability_entry {
    std::string piece;
    std::string file;
    std::string path;
    const TiXmlElement* element = nullptr;
    const ability* built = nullptr;
    std::string type;
    // Whether the file gives the text, or the class makes it.
    bool own_text = false;
    std::string text;
};

// The elements of an ability, flattened: "name=value" for a leaf, the
// condition and calculation ids with their own values in brackets, nested
// abilities by type only (they have entries of their own).
void flatten(const TiXmlElement* e, std::ostream& out, int depth = 0)
{
    for (const TiXmlElement* child = e->FirstChildElement(); child != nullptr; child = child->NextSiblingElement()) {
        const std::string name = child->Value();
        if (depth == 0 && (name == "desc" || name == "desc_long" || name == "type"))
            continue;
        if (is_ability_element(child)) {
            out << " " << name << "=<" << text_of(child->FirstChildElement("type")).substr(13) << ">";
            continue;
        }
        if (child->FirstChildElement() == nullptr) {
            std::string value = text_of(child);
            for (const char* prefix : {"CONDITION_TYPE_", "CALCULATION_TYPE_", "ACTIVATED_ABILITY_ACTIVATION_"})
                if (starts_with(value, prefix))
                    value = value.substr(std::string(prefix).size());
            if (name == "id")
                out << " " << value;
            else
                out << " " << name << "=" << value;
            continue;
        }
        out << " " << name << "[";
        flatten(child, out, depth + 1);
        out << " ]";
    }
}

// The integers the element and everything in it holds, nested abilities
// included (a text may speak of what a granted ability does), with the
// numbers written inside names such as ..._COST_2_SPAWN_POINTS.
void collect_numbers(const TiXmlElement* e, std::set<int>& numbers)
{
    for (const TiXmlElement* child = e->FirstChildElement(); child != nullptr; child = child->NextSiblingElement()) {
        if (child->FirstChildElement() != nullptr) {
            collect_numbers(child, numbers);
            continue;
        }
        const std::string value = text_of(child);
        static const std::regex number("-?[0-9]+");
        for (std::sregex_iterator it(value.begin(), value.end(), number), end; it != end; ++it)
            numbers.insert(std::abs(std::stoi(it->str())));
    }
}

// The numbers written as digits in a text.
std::vector<int> numbers_in(const std::string& text)
{
    std::vector<int> numbers;
    static const std::regex number("[0-9]+");
    for (std::sregex_iterator it(text.begin(), text.end(), number), end; it != end; ++it)
        numbers.push_back(std::stoi(it->str()));
    return numbers;
}

// Whether the text speaks of the amount: as digits, or 1 as "a", "an",
// "one", "another" or "single", 0 as "no".
bool mentions_amount(const std::string& text, int amount)
{
    for (int n : numbers_in(text))
        if (n == amount)
            return true;
    const std::string padded = " " + text + " ";
    if (amount == 1)
        for (const char* word : {" a ", " an ", " one ", " another ", " single", "+1", "-1"})
            if (padded.find(word) != std::string::npos)
                return true;
    if (amount == 0)
        return padded.find(" no ") != std::string::npos || padded.find(" free") != std::string::npos ||
               padded.find("no cost") != std::string::npos;
    return false;
}

// The amounts an element states directly (not inside a nested ability):
// amount, dice, conquest and number elements, and the value of a discrete
// calculation.
void collect_amounts(const TiXmlElement* e, std::vector<std::pair<std::string, int>>& amounts)
{
    for (const TiXmlElement* child = e->FirstChildElement(); child != nullptr; child = child->NextSiblingElement()) {
        const std::string name = child->Value();
        if (is_ability_element(child) || name == "trigger_conditions")
            continue;
        if (name == "calculation" || starts_with(name, "amount_calc") || name.find("_calculation") != std::string::npos) {
            if (text_of(child->FirstChildElement("id")) == "CALCULATION_TYPE_DISCRETE_VALUE") {
                const std::string value = text_of(child->FirstChildElement("val"));
                if (!value.empty())
                    amounts.push_back({name + " value", std::abs(std::atoi(value.c_str()))});
            }
            continue;
        }
        if (child->FirstChildElement() != nullptr)
            continue;
        if (name == "amount" || name == "dice" || name == "conquest" || name == "number")
            amounts.push_back({name, std::abs(std::atoi(text_of(child).c_str()))});
    }
}

// Every condition id the element holds outside its nested abilities.
void collect_condition_ids(const TiXmlElement* e, std::set<std::string>& ids)
{
    for (const TiXmlElement* child = e->FirstChildElement(); child != nullptr; child = child->NextSiblingElement()) {
        if (is_ability_element(child))
            continue;
        if (std::string(child->Value()) == "id")
            ids.insert(text_of(child));
        collect_condition_ids(child, ids);
    }
}

std::string lower(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The built abilities of a piece by their element's path, nested ones
// included (found through the argument records).
void index_built(const ability_load_store& store, const ability* a, std::map<std::string, const ability*>& out,
                 int depth = 0)
{
    if (a == nullptr || depth > 16)
        return;
    const ability_record* record = store.record_of(a);
    if (record == nullptr)
        return;
    out[path_of(record->place)] = a;
    for (const ability_argument& argument : record->arguments) {
        if (const ability* const* nested = std::get_if<ability*>(&argument.value))
            index_built(store, *nested, out, depth + 1);
        else if (const std::vector<ability*>* list = std::get_if<std::vector<ability*>>(&argument.value))
            for (const ability* item : *list)
                index_built(store, item, out, depth + 1);
    }
}

void collect_elements(const TiXmlElement* e, std::vector<const TiXmlElement*>& out)
{
    for (const TiXmlElement* child = e->FirstChildElement(); child != nullptr; child = child->NextSiblingElement()) {
        if (is_ability_element(child))
            out.push_back(child);
        collect_elements(child, out);
    }
}

class ShippedPieceTexts : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        entries_ = new std::vector<ability_entry>();
        pieces_ = new std::vector<std::unique_ptr<piece>>();
        documents_ = new std::vector<std::unique_ptr<TiXmlDocument>>();
        log_capture quiet;
        piece_directory_scope directory(shipped_path("pieces"));
        std::map<std::string, std::string> name_of_file;
        for (const auto& indexed : piece_file_map)
            name_of_file[indexed.second] = indexed.first;
        for (const std::string& file : shipped_piece_files()) {
            const std::string full = shipped_path(file);
            const auto named = name_of_file.find(full);
            if (named == name_of_file.end())
                continue;
            pieces_->emplace_back(load_piece_by_name(named->second));
            const piece* p = pieces_->back().get();
            std::map<std::string, const ability*> built;
            if (p != nullptr && p->load_store != nullptr) {
                for (const ability* a : p->static_abilities)
                    index_built(*p->load_store, a, built);
                for (const ability* a : p->triggered_abilities)
                    index_built(*p->load_store, a, built);
                for (const ability* a : p->activated_abilities)
                    index_built(*p->load_store, a, built);
            }
            documents_->emplace_back(new TiXmlDocument(full.c_str()));
            TiXmlDocument& document = *documents_->back();
            if (!document.LoadFile() || document.RootElement() == nullptr)
                continue;
            std::vector<const TiXmlElement*> elements;
            collect_elements(document.RootElement(), elements);
            for (const TiXmlElement* e : elements) {
                ability_entry entry;
                entry.piece = named->second;
                entry.file = file;
                entry.path = path_of(ability_element_place(e));
                entry.element = e;
                entry.type = text_of(e->FirstChildElement("type"));
                const auto found = built.find(entry.path);
                entry.built = found == built.end() ? nullptr : found->second;
                entry.own_text = e->FirstChildElement("desc_long") != nullptr;
                entry.text = entry.built != nullptr ? entry.built->desc_long : text_of(e->FirstChildElement("desc_long"));
                entries_->push_back(entry);
            }
        }
        if (const char* listing = std::getenv("OSKELMOOR_PIECE_TEXTS"))
            write_listing(listing);
    }
    static void TearDownTestSuite()
    {
        delete entries_;
        delete pieces_;
        delete documents_;
    }

    static void write_listing(const std::string& file)
    {
        std::ofstream out(file);
        std::string last_piece;
        for (const ability_entry& entry : *entries_) {
            if (entry.piece != last_piece)
                out << "\n" << entry.piece << " (" << entry.file << ")\n";
            last_piece = entry.piece;
            out << "  " << entry.path << "\n    elements:";
            std::ostringstream elements;
            flatten(entry.element, elements);
            out << elements.str() << "\n";
            if (entry.built != nullptr)
                out << "    shown:    " << entry.built->get_long_desc() << (entry.own_text ? "" : "   [text made by the class]")
                    << "\n";
        }
    }

    static std::vector<ability_entry>* entries_;
    static std::vector<std::unique_ptr<piece>>* pieces_;
    static std::vector<std::unique_ptr<TiXmlDocument>>* documents_;
};

std::vector<ability_entry>* ShippedPieceTexts::entries_ = nullptr;
std::vector<std::unique_ptr<piece>>* ShippedPieceTexts::pieces_ = nullptr;
std::vector<std::unique_ptr<TiXmlDocument>>* ShippedPieceTexts::documents_ = nullptr;

std::string where(const ability_entry& e) { return "\n  " + e.piece + " " + e.path + ": "; }

std::string listed(const std::vector<std::string>& lines)
{
    std::string out;
    for (const std::string& line : lines)
        out += line;
    return out;
}

TEST_F(ShippedPieceTexts, EveryAbilityElementIsBuiltAndHasARulesText)
{
    ASSERT_GT(entries_->size(), 200u);
    std::vector<std::string> faults;
    for (const ability_entry& e : *entries_) {
        if (e.built == nullptr) {
            faults.push_back(where(e) + "no ability was built from it");
            continue;
        }
        if (e.built->get_long_desc().empty())
            faults.push_back(where(e) + "no rules text");
        // A file that names the ability names it with some text.
        if (e.element->FirstChildElement("desc") != nullptr && e.built->desc.empty())
            faults.push_back(where(e) + "an empty name");
    }
    EXPECT_TRUE(faults.empty()) << listed(faults);
}

// Every number a file's own text writes is one the element holds, and the
// amounts the element states are in the text.
TEST_F(ShippedPieceTexts, NumbersInTheTextAreTheElementsAmounts)
{
    std::vector<std::string> faults;
    for (const ability_entry& e : *entries_) {
        if (!e.own_text || e.built == nullptr)
            continue;
        std::set<int> held;
        collect_numbers(e.element, held);
        for (int n : numbers_in(e.text))
            if (held.count(n) == 0)
                faults.push_back(where(e) + "the text says " + std::to_string(n) + ", which no element holds: " +
                                 e.text);
        std::vector<std::pair<std::string, int>> amounts;
        collect_amounts(e.element, amounts);
        for (const auto& amount : amounts)
            if (!mentions_amount(e.text, amount.second))
                faults.push_back(where(e) + amount.first + " " + std::to_string(amount.second) +
                                 " is not in the text: " + e.text);
    }
    EXPECT_TRUE(faults.empty()) << listed(faults);
}

// How long a granted or lasting change holds: "turn" in the text for one
// that ends with the turn, "combat" for one that ends with the combat; and a
// change lasts until the event at which it is to act.
TEST_F(ShippedPieceTexts, TheTextSaysWhenALastingChangeEnds)
{
    std::vector<std::string> faults;
    for (const ability_entry& e : *entries_) {
        if (!e.own_text)
            continue;
        const std::string expiry = text_of(e.element->FirstChildElement("expire_id"));
        const std::string text = lower(e.text);
        if (expiry == "EVENT_ID_TURN_ENDED" && text.find("turn") == std::string::npos)
            faults.push_back(where(e) + "ends with the turn, the text does not say so: " + e.text);
        if (expiry == "EVENT_ID_COMBAT_ENDED" && text.find("combat") == std::string::npos)
            faults.push_back(where(e) + "ends with the combat, the text does not say so: " + e.text);
        // A moved clearing of venom that ends at the very event it clears
        // at is gone before the venom is cleared there (the expiry is heard
        // first): venom would stay, whatever the text says.
        const std::string clear = text_of(e.element->FirstChildElement("clear_id"));
        if (!clear.empty() && clear == expiry)
            faults.push_back(where(e) + "ends at " + clear + ", before venom clears there: " + e.text);
    }
    EXPECT_TRUE(faults.empty()) << listed(faults);
}

// A text that speaks of a blade or spawn-point cost names the one the
// element charges, and one that asks for "another" or "other" piece of
// yours leaves the ability's own piece out.
TEST_F(ShippedPieceTexts, CostsAndOtherPiecesReadAsTheElementsSay)
{
    static const std::map<std::string, std::string> blade_words = {
        {"spend a blade", "ACTIVATED_ABILITY_ACTIVATION_COST_SINGLE_BLADE"},
        {"spend one blade", "ACTIVATED_ABILITY_ACTIVATION_COST_SINGLE_BLADE"},
        {"spend two blades", "ACTIVATED_ABILITY_ACTIVATION_COST_DOUBLE_BLADE"},
    };
    static const std::regex other_piece("\\b(another|other) (allied |friendly |of your )?(creature|piece)");
    std::vector<std::string> faults;
    for (const ability_entry& e : *entries_) {
        if (!e.own_text)
            continue;
        const std::string text = lower(e.text);
        const std::string cost = text_of(e.element->FirstChildElement("act_cost"));
        for (const auto& words : blade_words)
            if (text.find(words.first) != std::string::npos && cost != words.second)
                faults.push_back(where(e) + "the text says \"" + words.first + "\", the cost is " + cost);
        std::smatch paid;
        static const std::regex pay("pay ([0-9]+) spawn point");
        if (!cost.empty() && std::regex_search(text, paid, pay)) {
            const std::string n = paid[1].str();
            if (cost.find("_" + n + "_SPAWN_POINT") == std::string::npos)
                faults.push_back(where(e) + "the text says pay " + n + ", the cost is " + cost);
        }
        std::set<std::string> ids;
        collect_condition_ids(e.element, ids);
        // The combined power of a piece's companions never counts the
        // piece itself.
        const bool leaves_out_owner = ids.count("CONDITION_TYPE_PIECE_IS_NOT_ABILITY_OWNER") != 0 ||
                                      ids.count("CONDITION_TYPE_PIECE_IS_ENEMY") != 0 ||
                                      ids.count("CALCULATION_TYPE_CONTEXT_COMBINED_POWER_LOCAL_ALLIES") != 0;
        if (std::regex_search(text, other_piece) && !leaves_out_owner)
            faults.push_back(where(e) + "the text asks for another piece, no condition leaves this one out: " +
                             e.text);
    }
    EXPECT_TRUE(faults.empty()) << listed(faults);
}

} // namespace shipped_piece_text_check
