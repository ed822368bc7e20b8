/*
 * Builds each side's evaluation score for every zone in the shared eval_tables, then orders the
 * cells by it. load_eval first generates default scores: each scoring cell's conquest value is
 * weighted by distance, and each side's off-board zones get fixed scores. It then reads the
 * evaluation file over them, so only the entries the file gives replace generated ones.
 * sort_zones_by_eval_score reads the finished tables, so it must run after load_eval; before any
 * generation it would see only zeros.
 */
#include "foundation/eval_config.h"

#include <cstdio>
#include <exception>
#include <memory>

#include <tinyxml.h>

#include "foundation/logging.h"
#include "foundation/saturating.h"
#include "game/board_geometry.h"
#include "game/game_state.h"
#include "game/xml_documents.h"
#include "game/xml_readers.h"
#include "game/zone.h"

// Zero until generation. The columns are zone ids, so a zone id must stay below eval_zone_columns
// to be indexed here.
int eval_tables[2][eval_zone_columns] = {};
int* eval_rows[2] = {eval_tables[0], eval_tables[1]};
std::string eval_file_name = "eval.conf";

namespace {

// Fixed scores for each side's own off-board zones. They are set after the board cells in every
// generation, and the evaluation file may override them.
const int reserves_score = -25;
const int graveyard_score = -50;
const int out_of_play_score = -100;

// The weight of a scoring cell at distance d: nearer cells count more;
// the cell itself and cells five or more steps away add nothing here.
int distance_weight(int d)
{
    switch (d) {
    case 1:
        return 25;
    case 2:
        return 5;
    case 3:
        return 3;
    case 4:
        return 1;
    default:
        return 0;
    }
}

void log_scoring_cell(const char* side, const zone* source, int d, const zone* target, long long points)
{
    std::string line = "\tFor ";
    line += side;
    line += ": Scoring cell " + source->name + " is " + std::to_string(d) + " cells away from " + target->name +
            " adding " + std::to_string(points) + " points";
    log_line(line.c_str());
}

// The eval.conf name of a cell's entry for a side: "silver_c3".
std::string cell_element_name(const char* side, int zone_id)
{
    // Cells are numbered from ZONE_A1 in groups of five per letter. Index 12 gives letter 'a'+2
    // and digit '1'+2, so the name ends in c3; this is the inverse of the id built in
    // read_eval_values.
    const int index = zone_id - ZONE_A1;
    std::string name = side;
    name += '_';
    name += static_cast<char>('a' + index / 5);
    name += static_cast<char>('1' + index % 5);
    return name;
}

void read_eval_entry(const TiXmlElement* root, const std::string& name, int side, int zone_id)
{
    // An entry whose value still equals eval_missing after the read leaves the generated score in
    // place. That holds whether the element is absent or gives that very number.
    int value = eval_missing;
    read_xml_int(root, name.c_str(), value, false);
    if (value != eval_missing)
        eval_tables[side][zone_id] = value;
}

void read_eval_values(const TiXmlElement* root)
{
    // Each side reads only its own off-board zones; the other side's off-board columns keep what
    // generation left in them.
    read_eval_entry(root, "silver_silver_reserves", 0, ZONE_SILVER_RESERVES);
    read_eval_entry(root, "silver_silver_graveyard", 0, ZONE_SILVER_GRAVEYARD);
    read_eval_entry(root, "silver_silver_out_of_play", 0, ZONE_SILVER_OUT_OF_PLAY);
    // Each entry writes only its own cell, so the loop order (silver from 5 down, gold from 1 up)
    // sets only the sequence of reads, not the result.
    for (int number = 5; number >= 1; --number) {
        for (int letter = 0; letter < 5; ++letter) {
            const int id = ZONE_A1 + 5 * letter + number - 1;
            read_eval_entry(root, cell_element_name("silver", id), 0, id);
        }
    }
    read_eval_entry(root, "gold_gold_reserves", 1, ZONE_GOLD_RESERVES);
    read_eval_entry(root, "gold_gold_graveyard", 1, ZONE_GOLD_GRAVEYARD);
    read_eval_entry(root, "gold_gold_out_of_play", 1, ZONE_GOLD_OUT_OF_PLAY);
    for (int number = 1; number <= 5; ++number) {
        for (int letter = 0; letter < 5; ++letter) {
            const int id = ZONE_A1 + 5 * letter + number - 1;
            read_eval_entry(root, cell_element_name("gold", id), 1, id);
        }
    }
}

} // namespace

void generate_zone_scores(const std::vector<zone*>& cells)
{
    log_line("** Generated zone scores for each player **\n");
    for (const zone* target : cells) {
        log_line(("Calculating scores for cell " + target->name).c_str());
        // The conquest values come from the rules file and may sit at the
        // int limits: the totals are summed wide and clamped when stored.
        long long total[2];
        // A scoring cell counts itself at 50 times its conquest value, because distance_weight
        // gives distance 0 nothing. Example: a silver scoring cell with value 2 starts at 100; a
        // silver scoring neighbour one step away with value 2 adds 25 * 2 = 50, for 150.
        for (int side = 0; side < 2; ++side)
            total[side] = target->scoring_cell[side] ? 50LL * target->conquest_value[side] : 0;
        for (const zone* source : cells) {
            const int d = zone_distance(target, source);
            const int weight = distance_weight(d);
            if (weight == 0)
                continue;
            if (source->scoring_cell[0]) {
                const long long points = static_cast<long long>(weight) * source->conquest_value[0];
                log_scoring_cell("silver", source, d, target, points);
                total[0] += points;
            }
            if (source->scoring_cell[1]) {
                const long long points = static_cast<long long>(weight) * source->conquest_value[1];
                log_scoring_cell("gold", source, d, target, points);
                total[1] += points;
            }
        }
        const int silver_score = clamp_to_int(total[0]);
        const int gold_score = clamp_to_int(total[1]);
        log_line(("Final silver score for cell " + target->name + " is " + std::to_string(silver_score)).c_str());
        eval_tables[0][target->id] = silver_score;
        log_line(("Final gold score for cell " + target->name + " is " + std::to_string(gold_score)).c_str());
        eval_tables[1][target->id] = gold_score;
    }
    log_line(("Both reserves are " + std::to_string(reserves_score)).c_str());
    log_line(("Both graveyards are " + std::to_string(graveyard_score)).c_str());
    log_line(("Both OOP are " + std::to_string(out_of_play_score)).c_str());
    log_line("");

    // Only each side's own reserves, graveyard and out-of-play columns are set. These writes come
    // after the loop, so they win over any score the loop gave those columns.
    eval_tables[0][ZONE_SILVER_RESERVES] = reserves_score;
    eval_tables[1][ZONE_GOLD_RESERVES] = reserves_score;
    eval_tables[0][ZONE_SILVER_GRAVEYARD] = graveyard_score;
    eval_tables[1][ZONE_GOLD_GRAVEYARD] = graveyard_score;
    eval_tables[0][ZONE_SILVER_OUT_OF_PLAY] = out_of_play_score;
    eval_tables[1][ZONE_GOLD_OUT_OF_PLAY] = out_of_play_score;

    eval_rows[0] = eval_tables[0];
    eval_rows[1] = eval_tables[1];
}

void load_eval(game_state* game)
{
    // Generation runs before the file is read, so the file's entries override generated scores. On
    // every failure below, the generated scores stay.
    const std::vector<zone*> cells = game->cells;
    generate_zone_scores(cells);

    std::unique_ptr<TiXmlDocument> doc;
    try {
        doc.reset(new TiXmlDocument(eval_file_name));
        std::string error;
        int row = 0;
        int column = 0;
        if (!load_xml_document(*doc, eval_file_name, error, row, column)) {
            notice_printf("*** load_eval(): ERROR: Couldn't load ai evaluation XML file '%s', using defaults : %s ***\n",
                        eval_file_name.c_str(), error.c_str());
            return;
        }
    } catch (const std::exception&) {
        // doc is null only when the document itself could not be made; in that case nothing is
        // printed.
        if (doc)
            notice_printf("*** load_eval(): EXCEPTION: Couldn't load XML file '%s', using defaults : %s ***\n",
                        eval_file_name.c_str(), doc->ErrorDesc());
        return;
    }

    const TiXmlElement* root = doc->RootElement();
    // A document with no root element, or whose root is not named eval, is rejected before any
    // entry is read.
    if (root == nullptr || root->ValueStr() != "eval") {
        notice_printf("Invalid eval definition file 'eval.conf', using defaults. Missing <eval>");
        return;
    }
    read_eval_values(root);
}

void sort_zones_by_eval_score(game_state* game)
{
    for (int side = 0; side < 2; ++side) {
        std::vector<zone*> sorted = game->cells;
        const int* scores = eval_tables[side];
        // An exchange sort: equal scores are never exchanged, and the order
        // it leaves equal cells in is part of the result (the disruption
        // destinations follow it), so it is kept exactly.
        const size_t n = sorted.size();
        // After pass i, position i - 1 holds a lowest score among positions i - 1 onward, so the
        // list ends in ascending order.
        for (size_t i = 1; i < n; ++i) {
            for (size_t j = i; j < n; ++j) {
                if (scores[sorted[i - 1]->id] > scores[sorted[j]->id])
                    std::swap(sorted[i - 1], sorted[j]);
            }
        }
        // Each side's list keeps its own portal but not the other side's.
        const int other = 1 - side;
        // Only the first cell flagged as the other side's portal is removed. The loop breaks at
        // once after erase, so the invalidated iterator is never used.
        for (auto it = sorted.begin(); it != sorted.end(); ++it) {
            if ((*it)->portal[other]) {
                sorted.erase(it);
                break;
            }
        }
        game->cells_by_eval_score[side] = sorted;
    }
}
