/*
 * Builds the labels people read for abilities. ability_label joins the non-empty condition tags
 * and a cost code with commas, then adds ":" and the name or the long text. ability_list_label
 * runs append_labels over a piece's static, activated and triggered lists in turn, adding ", "
 * after each label, then trims the last separator.
 */
#include "abilities/catalogue/ability_labels.h"

#include <string>

#include "abilities/framework/activated_ability.h"
#include "abilities/framework/static_ability.h"
#include "abilities/framework/triggered_ability.h"
#include "foundation/enumerations.h"
#include "game/piece.h"

namespace {

// The code of an activated ability's cost, by its activation type.
std::string activation_code(const activated_ability* a) {
    // Blade activation types take their code from the cost, and any other blade cost gives no
    // code. Types outside the switch give no code either.
    switch (a->activation_type) {
    case ACTIVATED_ABILITY_ACTIVATION_TYPE_BLADE_COMBAT:
    case ACTIVATED_ABILITY_ACTIVATION_TYPE_BLADE_NON_COMBAT:
        switch (a->activation_cost) {
        case ACTIVATED_ABILITY_ACTIVATION_COST_SINGLE_BLADE:
            return "(B)";
        case ACTIVATED_ABILITY_ACTIVATION_COST_DOUBLE_BLADE:
            return "(BB)";
        case ACTIVATED_ABILITY_ACTIVATION_COST_MULTIBLADE:
            return "(M)";
        case ACTIVATED_ABILITY_ACTIVATION_COST_DOUBLE_MULTIBLADE:
            return "(MM)";
        case ACTIVATED_ABILITY_ACTIVATION_COST_TRIPLE_BLADE:
            return "(BBB)";
        default:
            return std::string();
        }
    case ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN:
        // Spawn shows the cost as a number: cost 3 gives "(3)".
        return "(" + std::to_string(a->activation_cost) + ")";
    case ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN_VARIABLE:
        // Variable spawn with cost 0 gives "(X)"; cost 2 gives "2,(X)".
        return a->activation_cost == 0 ? std::string("(X)") : std::to_string(a->activation_cost) + ",(X)";
    case ACTIVATED_ABILITY_ACTIVATION_TYPE_SHIELD:
        return "(Shield)";
    default:
        return std::string();
    }
}

// Works over any of the piece's ability lists. Each label is built untagged, appended with a
// trailing ", ", and any is set once at least one label was kept.
template <typename List>
void append_labels(const List& abilities, bool long_form, std::string& text, bool& any) {
    for (const ability* a : abilities) {
        const std::string label = ability_label(a, long_form, false);
        if (label.empty())
            continue;
        text += label + ", ";
        any = true;
    }
}

}  // namespace

// The third parameter is ignored. Example: conditions tagged A and B on a single-blade activated
// ability named Slash give "A,B,(B):Slash".
std::string ability_label(const ability* a, bool long_form, bool) {
    std::string text;
    for (const condition* c : a->conditions) {
        const std::string tag = c != nullptr ? c->get_tag() : std::string();
        if (tag.empty())
            continue;
        if (!text.empty())
            text += ",";
        text += tag;
    }
    if (a->style == ABILITY_STYLE_ACTIVATED) {
        if (!text.empty())
            text += ",";
        text += activation_code(static_cast<const activated_ability*>(a));
    } else if (a->style == ABILITY_STYLE_TRIGGERED && static_cast<const triggered_ability*>(a)->is_cip()) {
        if (!text.empty())
            text += ",";
        text += "(CiP)";
    }
    if (!text.empty())
        text += ":";
    // The long form never checks desc. Only the short form becomes empty when the ability has no
    // name, and then the tag prefix is dropped with it.
    if (long_form)
        return text + a->get_long_desc();
    if (a->desc.empty())
        return std::string();
    return text + a->desc;
}

std::string ability_list_label(const piece* p, bool long_form) {
    std::string text = " ";
    bool any = false;
    append_labels(p->static_abilities, long_form, text, any);
    append_labels(p->activated_abilities, long_form, text, any);
    append_labels(p->triggered_abilities, long_form, text, any);
    // Erases the ", " left by the last label. With no label the leading blank stays alone.
    if (any)
        text.erase(text.size() - 2);
    return text;
}
