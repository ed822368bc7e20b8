/*
 * Reads the rules file over the program-wide rule values, whose initial values here are the
 * defaults. load_rules opens the document and checks that its root element is named exactly rules,
 * then read_rules_values fills the values in a fixed order. The ints go through read_rules_int,
 * which applies a range where one is given and echoes the value in force to the log. After them
 * come the tournament flag, the two portal names and then the per-cell records. Any failure before
 * the values are read returns at once, so every value keeps what it had.
 */
#include "foundation/rules_config.h"

#include <climits>
#include <cstdio>
#include <exception>
#include <memory>

#include <tinyxml.h>

#include "foundation/logging.h"
#include "game/xml_documents.h"
#include "game/xml_readers.h"

std::string rules_file_name = "rules.conf";

int spawn_for_destroyed_piece = 2;
int spawn_at_start_of_spawn_phase = 0;
int conquest_for_destroyed_piece = 1;
int victory_for_won_turn = 1;
int victory_needed_to_win = 6;
int stacking_limit_creatures = 4;
int stacking_limit_locations = 1;
int warband_miniature_limit_type = 3;
int warband_miniature_limit_total = 16;
int num_sides_initiative_die = 6;
bool tournament_initiative = false;

std::string silver_portal_string = "A5";
std::string gold_portal_string = "E1";

// Zero-initialised: every conquest value is 0 and every scoring flag false until the file sets
// them.
cell_rule cell_rules[cell_rule_count] = {};

namespace {

// Reads an int element and writes its echo line. A value outside
// [low, high] is reported and the value in force is kept.
void read_rules_int(const TiXmlElement* root, const char* name, int& value, const char* sentence,
                    const char* tail = "", int low = INT_MIN, int high = INT_MAX)
{
    // The reader writes into a copy, so a value outside the range never replaces the one in force.
    int read = value;
    if (read_xml_int(root, name, read, false)) {
        if (read < low || read > high)
            notice_printf("*** load_rules(): %s of %d is out of range (%d to %d), keeping %d ***\n", name,
                        read, low, high, value);
        else
            value = read;
    }
    // The echo runs whether or not the element was present, so the log shows the value in force,
    // e.g. "-- Initiative die has 6 sides".
    std::string line = sentence;
    line += std::to_string(value);
    line += tail;
    log_line(line.c_str());
}

void read_rules_values(const TiXmlElement* root)
{
    read_rules_int(root, "spawn_for_destroyed_piece", spawn_for_destroyed_piece,
                   "-- Number of spawn points awarded for a destroyed piece ");
    read_rules_int(root, "spawn_at_start_of_spawn_phase", spawn_at_start_of_spawn_phase,
                   "-- Number of spawn points awarded at the start of a player's spawn phase ");
    read_rules_int(root, "conquest_for_destroyed_piece", conquest_for_destroyed_piece,
                   "-- Number of conquest points awarded for a destroyed piece ");
    read_rules_int(root, "victory_for_won_turn", victory_for_won_turn,
                   "-- Number of victory points awarded for a won turn is ");
    read_rules_int(root, "victory_needed_to_win", victory_needed_to_win,
                   "-- Number of victory points to win the game is ");
    read_rules_int(root, "stacking_limit_creatures", stacking_limit_creatures,
                   "-- Stacking limit for creatures is ", "", min_stacking_limit, max_stacking_limit);
    read_rules_int(root, "stacking_limit_locations", stacking_limit_locations,
                   "-- Stacking limit for locations is ", "", min_stacking_limit, max_stacking_limit);
    read_rules_int(root, "warband_miniature_limit_type", warband_miniature_limit_type,
                   "-- Warband miniature limit for type is ");
    read_rules_int(root, "warband_miniature_limit_total", warband_miniature_limit_total,
                   "-- Warband miniature limit total is ");
    read_rules_int(root, "num_sides_initiative_die", num_sides_initiative_die, "-- Initiative die has ",
                   " sides", min_initiative_die_sides, max_initiative_die_sides);

    // The flag and the portal names take no range; only the flag is echoed.
    read_xml_bool(root, "tournament_initiative", tournament_initiative, false);
    log_line((std::string("-- Tournament initiative is ") + (tournament_initiative ? "1" : "0")).c_str());

    read_xml_string(root, "silver_portal_string", silver_portal_string, false);
    read_xml_string(root, "gold_portal_string", gold_portal_string, false);

    // Index / 5 picks the letter and index % 5 picks the number, so index 7 gives cell "b3" and
    // the elements conquest_b3_silver, conquest_b3_gold, scoring_cell_b3_silver and
    // scoring_cell_b3_gold.
    static const char letters[] = "abcde";
    for (int index = 0; index < cell_rule_count; ++index) {
        std::string cell;
        cell += letters[index / 5];
        cell += static_cast<char>('1' + index % 5);
        cell_rule& rule = cell_rules[index];
        // Per-side index 0 is silver and 1 is gold; an element the reader does not deliver leaves
        // that entry as it was.
        read_xml_int(root, ("conquest_" + cell + "_silver").c_str(), rule.conquest_value[0], false);
        read_xml_int(root, ("conquest_" + cell + "_gold").c_str(), rule.conquest_value[1], false);
        read_xml_bool(root, ("scoring_cell_" + cell + "_silver").c_str(), rule.scoring_cell[0], false);
        read_xml_bool(root, ("scoring_cell_" + cell + "_gold").c_str(), rule.scoring_cell[1], false);
    }
}

} // namespace

void load_rules()
{
    // Held by a unique_ptr so the document is freed on every return; it is made inside the try so
    // a throw from construction or loading is caught too.
    std::unique_ptr<TiXmlDocument> doc;
    try {
        doc.reset(new TiXmlDocument(rules_file_name));
        std::string error;
        int row = 0;
        int column = 0;
        if (!load_xml_document(*doc, rules_file_name, error, row, column)) {
            notice_printf("*** load_rules(): ERROR: Couldn't load rules XML file '%s', using defaults : %s ***\n",
                        rules_file_name.c_str(), error.c_str());
            return;
        }
    } catch (const std::exception&) {
        // When the throw came from constructing the document, doc is still null and nothing is
        // printed; either way the values keep their defaults.
        if (doc)
            notice_printf("*** load_rules(): EXCEPTION: Couldn't load XML file '%s', using defaults : %s ***\n",
                        rules_file_name.c_str(), doc->ErrorDesc());
        return;
    }

    const TiXmlElement* root = doc->RootElement();
    // A document with no root, or one whose root has another name, is not read at all.
    if (root == nullptr || root->ValueStr() != "rules") {
        notice_printf("Invalid rules definition file 'rules.conf', using defaults. Missing <rules>");
        return;
    }
    read_rules_values(root);
}
