#include "skirmisher_board.h"

#include <gtest/gtest.h>

#include "abilities/library/special_attacks/splat.h"
#include "abilities/library/special_attacks/spur_activated.h"
#include "abilities/library/special_attacks/spur_triggered.h"
#include "abilities/library/special_attacks/strikeback.h"
#include "abilities/library/special_attacks/warpstrike_chain_x.h"
#include "abilities/library/special_attacks/warpstrike_deadeye.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/events/event_ids.h"
#include "support/piece_file_read.h"

std::string skirmisher_file() { return ability_piece_path("special_attacks/skirmisher.qpd"); }

skirmisher_board::skirmisher_board() : ability_piece_board("special_attacks/skirmisher.qpd") {
    for (piece* p : g.all_pieces) {
        p->power = 1;
        p->defense = 1;
        p->life = 1;
    }
    squire->power = 2;
    scout->power = 4;
    brute->defense = 2;
    brute->life = 2;
    sentry->defense = 3;
    sentry->life = 3;
    for (ability* a : skirmisher->triggered_abilities) a->player = &t.silver;
    type_dice_by_count([this](int count) { return std::string(static_cast<std::size_t>(count), face); });
    // Skirmisher stands first, as the first piece of Silver's warband.
    start("ZONE_C3", {}, false,
          {EVENT_ID_ABILITY_RESOLVED, EVENT_ID_ABILITY_TRIGGERED, EVENT_ID_ATTACK_DICE_CALCULATED, 2008});
}

spur_activated* skirmisher_board::spur() {
    return dynamic_cast<spur_activated*>(skirmisher->activated_abilities.at(0));
}
warpstrike_chain_x* skirmisher_board::chain() {
    return dynamic_cast<warpstrike_chain_x*>(skirmisher->activated_abilities.at(1));
}
spur_triggered* skirmisher_board::spur_on_phase() {
    return dynamic_cast<spur_triggered*>(skirmisher->triggered_abilities.at(0));
}
strikeback* skirmisher_board::strike_back() {
    return dynamic_cast<strikeback*>(skirmisher->triggered_abilities.at(1));
}
splat* skirmisher_board::splat_ability() { return dynamic_cast<splat*>(skirmisher->triggered_abilities.at(2)); }
warpstrike_deadeye* skirmisher_board::deadeye() {
    return dynamic_cast<warpstrike_deadeye*>(skirmisher->triggered_abilities.at(3));
}

void skirmisher_board::bind(triggered_ability* ability) {
    ability->bind(&g, g.all_pieces);
    g.commit_frame(nullptr);
}

std::vector<std::string> skirmisher_board::dice_counts() const {
    std::vector<std::string> texts;
    for (const event_recorder::entry& e : events.heard) {
        if (e.id == EVENT_ID_ATTACK_DICE_CALCULATED) texts.push_back(e.text);
    }
    return texts;
}
