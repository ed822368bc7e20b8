#include "effects/effect_exchange_pieces.h"

#include "abilities/framework/ability.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"

namespace {

// The text that labels the moves and opens the effect's text: the source
// ability's name, or the source's own text when it is not an ability.
std::string exchange_source_label(const action* source) {
    if (source == nullptr) return std::string();
    const ability* by = dynamic_cast<const ability*>(source);
    return by != nullptr ? by->desc : source->to_string();
}

// How many pieces of mine have a piece of the same shown name in theirs.
std::size_t exchange_namesakes(const std::vector<piece*>& mine, const std::vector<piece*>& theirs) {
    std::size_t found = 0;
    for (const piece* p : mine) {
        for (const piece* q : theirs) {
            if (p->display_name == q->display_name) {
                ++found;
                break;
            }
        }
    }
    return found;
}

}  // namespace

effect_exchange_pieces::effect_exchange_pieces() {
    type_id = class_type_id;
    description = "Exchange piece";
}

void effect_exchange_pieces::init(::player* controller, ability* source_, ::piece* a, ::piece* b) {
    init_base(controller, source_);
    group_a.assign(1, a);
    group_b.assign(1, b);
}

void effect_exchange_pieces::init_with_group(::player* controller, ability* source_, ::piece* a,
                                             const std::vector<::piece*>& b) {
    init_base(controller, source_);
    group_a.assign(1, a);
    group_b.assign(b.begin(), b.end());
}

void effect_exchange_pieces::init_groups(::player* controller, ability* source_, const std::vector<::piece*>& a,
                                         const std::vector<::piece*>& b) {
    init_base(controller, source_);
    group_a.assign(a.begin(), a.end());
    group_b.assign(b.begin(), b.end());
}

bool effect_exchange_pieces::equals(const action& other) const {
    const effect_exchange_pieces* that = dynamic_cast<const effect_exchange_pieces*>(&other);
    if (that == nullptr) return effect::equals(other);
    if (exchange_namesakes(group_a, that->group_a) != group_a.size()) return false;
    if (exchange_namesakes(group_b, that->group_b) != group_b.size()) return false;
    return effect::equals(other);
}

std::string effect_exchange_pieces::to_string() const {
    std::string text;
    if (source != nullptr) text.append(exchange_source_label(source)).append(": ");
    text.append(description).append(" ");
    for (const piece* p : group_a) text.append(p->display_name).append(" ");
    text.append("with ");
    for (const piece* p : group_b) text.append(p->display_name).append(" ");
    return text;
}

bool effect_exchange_pieces::execute(game_state* game, action_group_list&) {
    if (group_a.empty() || group_b.empty()) return false;
    // Both zones are read before anything moves.
    zone* zone_a = group_a.front()->zone;
    zone* zone_b = group_b.front()->zone;
    if (zone_a == zone_b) return false;
    // An ability's name is borrowed as it is; only another kind of source
    // has its text built, and only for a game that shows it.
    const ability* by = dynamic_cast<const ability*>(source);
    std::string built;
    const char* reason = nullptr;
    if (by != nullptr) {
        reason = by->desc.c_str();
    } else if (source != nullptr && !game->anyone_searching()) {
        built = source->to_string();
        reason = built.c_str();
    }
    for (piece* p : group_a) game->move_piece(p, zone_a, zone_b, false, reason);
    for (piece* p : group_b) game->move_piece(p, zone_b, zone_a, false, reason);
    return false;
}
