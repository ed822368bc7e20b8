#pragma once

#include <string>
#include <vector>

#include "abilities/framework/activated_ability.h"
#include "journal/journal_maps.h"

// An activated ability made of several activated abilities, its parts, which
// one use resolves one after another: in their listed order, or, with
// any_order, in the order the player chooses among the parts not yet run.
// Every part runs exactly once per use. The combined ability carries the
// activation type and cost; its parts are never activated on their own
// account (nothing paid, no activation event): the combined ability drives
// their resolve steps itself and offers their alternatives as its own. Each
// part knows the combined ability as its parent ability, which is how a
// part's conditions reach the other parts.
//
// The parts belong to the piece file's abilities, not to this list: they
// are not destroyed with it.
class activated_combined_ability : public activated_ability {
public:
    static constexpr int class_type_id = 20000;

    // The player chooses the order of the parts.
    bool any_order;
    // The parts, in their listed order.
    std::vector<activated_ability*> parts;
    // Per part, whether it has run in this use (journaled).
    ptr_bool_map used;
    // The part being run, or null while the player is to choose
    // (journaled).
    activated_ability* current;

    // Keeps a copy of the parts in their order, leaving out null ones,
    // becomes the parent ability of each and marks each as not yet run. An
    // empty list is accepted: a use then ends at once.
    activated_combined_ability(piece* owner, const std::vector<activated_ability*>& parts, bool any_order,
                               const std::string& desc, const std::string& desc_long, int activation_type,
                               int activation_cost);
    ~activated_combined_ability() override;

    // The chosen part becomes the one being run; other children report to
    // the parts that offered them.
    void on_sub_action_done(game_state* game, action* child, bool child_more) override;
    // Binds every part, in order.
    void bind(game_state* game, const std::vector<piece*>& all_pieces) override;
    // Every part has a valid target; each part is asked, also after one has
    // answered no. True with no part.
    bool has_valid_target(game_state* game) override;
    // One step: the choice of the next part, or one step of the part being
    // run, whose alternatives are offered as this ability's. Reports the
    // resolution once every part has run.
    bool resolve(game_state* game) override;
    // Every part not yet run and reset; the first part is the one to run,
    // or, with any_order, none: the player chooses first.
    void reset(game_state* game) override;

private:
    // The first part in order that has not run in this use, or null.
    activated_ability* first_not_run() const;
    void set_current(game_state* game, activated_ability* part);
    // The choices of the next part among those not yet run; whether any.
    bool offer_part_choices(game_state* game);
};
