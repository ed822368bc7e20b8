#include "effects/effect_reroll_attack_dice.h"

#include "abilities/framework/ability.h"
#include "actions/action_attack.h"
#include "effects/effect_number_text.h"
#include "foundation/dice.h"
#include "game/game_state.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "journal/events/event_info_attack_dice_roll.h"

effect_reroll_attack_dice::effect_reroll_attack_dice() : attack(nullptr), roller(nullptr) {
    type_id = class_type_id;
    make_dice(one_die_, 1);
}

void effect_reroll_attack_dice::init(::player* controller, ability* source_, action_attack* attack_,
                                     const std::string& dice_) {
    dice.assign(dice_);
    attack = attack_;
    // Built in place, so that a reused object keeps its text's storage.
    description.assign("Reroll ");
    description.append(dice);
    description.append(" in ");
    description.append(attack->dice_text);
    init_base(controller, source_);
    roller = source_ != nullptr ? source_->player : controller;
}

bool effect_reroll_attack_dice::equals(const action& other) const {
    const effect_reroll_attack_dice* that = dynamic_cast<const effect_reroll_attack_dice*>(&other);
    if (that == nullptr) return effect::equals(other);
    if (dice != that->dice) return false;
    return effect::equals(other);
}

bool effect_reroll_attack_dice::execute(game_state* game, action_group_list&) {
    const std::vector<std::string>& faces = game->attack_faces_for(roller);
    results_.assign(attack->dice_text);
    for (char face : dice) {
        // The first die still showing the face takes the new one; a face
        // the results do not show is passed over, so nothing is written
        // outside them.
        const std::string::size_type at = results_.find(face);
        if (at == std::string::npos) continue;
        const std::string rolled = roll_attack_dice(one_die_, game, roller, faces);
        if (!rolled.empty()) results_[at] = rolled[0];
    }
    game->journal_set_string(&attack->dice_text, results_);

    // Abilities may trigger on the re-roll: a search hears it, with its
    // record, as play does, and only the line is left out. A search builds
    // the record only for a listener.
    const bool searching = game->anyone_searching();
    if (!searching || game->has_event_listeners(EVENT_ID_ATTACK_DICE_REROLLED)) {
        event_info_attack_dice_roll info(attack, results_, roller, static_cast<int>(faces.size()));
        if (!searching) {
            std::string text("Re-rolled ");
            append_number(text, nullptr, static_cast<long>(dice.size()));
            text.append(" (").append(dice).append(") attack ").append(dice.size() == 1 ? "die" : "dice");
            text.append(", new results '").append(results_).append("'");
            event_entity::raise_event(EVENT_ID_ATTACK_DICE_REROLLED, game, text, &info);
        } else {
            event_entity::notify_event(EVENT_ID_ATTACK_DICE_REROLLED, game, &info);
        }
    }
    return false;
}
