/*
 * Builds the Banshee board. The base reads the fixture file, then the constructor sets the spawn
 * cost of each board piece, hangs seven test blade abilities on Knight, Squire, Scout and Brute,
 * and installs hearing on information lines, d6 rolls and ability reports, so each becomes one
 * line in heard. Each die reads its face from the front of faces, so a test fills faces before
 * activating. The destructor empties those four pieces' ability lists while blades keeps ownership
 * of the test abilities, and the_wail and the_wish fetch the loaded abilities by their position.
 */
#include "banshee_board.h"

#include "abilities/library/wail_wish/wail.h"
#include "abilities/library/wail_wish/wish.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/events/event_ids.h"
#include "journal/events/event_info_ability_resolved.h"

namespace {

// The event of a d6 rolled for an ability.
const int banshee_d6_rolled_event = 407;

}  // namespace

banshee_board::banshee_board() : ability_piece_board("wail_wish/banshee.qpd") {
    knight->spawn_cost = 4;
    squire->spawn_cost = 3;
    scout->spawn_cost = 5;
    page->spawn_cost = 3;
    brute->spawn_cost = 3;
    tower->spawn_cost = 3;
    ogre->spawn_cost = 5;
    const int combat = ACTIVATED_ABILITY_ACTIVATION_TYPE_BLADE_COMBAT;
    // Each blade is appended to its piece's list in call order. So Knight offers Cleave, Rend,
    // Crush in that order, which the Wish offers follow.
    cleave = blade(knight, "Cleave", combat, ACTIVATED_ABILITY_ACTIVATION_COST_SINGLE_BLADE);
    rend = blade(knight, "Rend", ACTIVATED_ABILITY_ACTIVATION_TYPE_BLADE_NON_COMBAT,
                 ACTIVATED_ABILITY_ACTIVATION_COST_MULTIBLADE);
    crush = blade(knight, "Crush", combat, ACTIVATED_ABILITY_ACTIVATION_COST_DOUBLE_BLADE);
    jab = blade(squire, "Jab", combat, ACTIVATED_ABILITY_ACTIVATION_COST_SINGLE_BLADE);
    lunge = blade(squire, "Lunge", combat, ACTIVATED_ABILITY_ACTIVATION_COST_MULTIBLADE);
    poke = blade(scout, "Poke", combat, ACTIVATED_ABILITY_ACTIVATION_COST_SINGLE_BLADE);
    bash = blade(brute, "Bash", combat, ACTIVATED_ABILITY_ACTIVATION_COST_SINGLE_BLADE);
    // Builds a line from the id, then the text after a space if there is any. For an ability
    // report it adds the type id, then the target names after a space, joined by commas. A report
    // of type T on Squire and Brute ends in "T Squire,Brute".
    hearing = [this](int id, game_state*, const std::string& text, void* data) {
        std::string line = std::to_string(id);
        if (!text.empty()) line += " " + text;
        if (id == EVENT_ID_ABILITY_RESOLVED) {
            const event_info_ability_resolved* info = static_cast<const event_info_ability_resolved*>(data);
            line += " " + std::to_string(info->ability_type_id);
            for (std::size_t i = 0; i < info->targets.size(); ++i)
                line += (i == 0 ? " " : ",") + info->targets[i]->display_name;
        }
        heard.push_back(line);
    };
    // The listener is registered for these three ids only, so other events never reach heard. The
    // search fixture removes the same three.
    for (int id : {int(EVENT_ID_INFO), banshee_d6_rolled_event, int(EVENT_ID_ABILITY_RESOLVED)})
        g.add_event_listener(id, &hearing);
    // Pops the front face, so faces {"1","2"} give 1 then 2. Once faces is empty, every further
    // roll shows "6".
    type_dice([this]() {
        if (faces.empty()) return std::string("6");
        std::string face = faces.front();
        faces.erase(faces.begin());
        return face;
    });
    start("ZONE_C3", {tower}, true, {});
}

banshee_board::~banshee_board() {
    // The pieces hold raw pointers into blades, which is freed after this body runs. Only these
    // four pieces got blades; Banshee's own abilities are left alone.
    for (piece* p : {knight, squire, scout, brute}) p->activated_abilities.clear();
}

test_activated_ability* banshee_board::blade(piece* p, const std::string& name, int type, int cost) {
    // blades owns the new ability. The piece's list and the returned pointer only borrow it. desc
    // is the name that offers show, and player is the piece's owner.
    blades.emplace_back(new test_activated_ability(p, type, cost));
    test_activated_ability* a = blades.back().get();
    a->desc = name;
    a->player = p->owner;
    p->activated_abilities.push_back(a);
    return a;
}

// Wail sits at position 0 and Wish at 1, the order the loading test checks for the same file. The
// typed fetch relies on that order.
wail* banshee_board::the_wail() { return ability_at<wail>(0); }
wish* banshee_board::the_wish() { return ability_at<wish>(1); }
