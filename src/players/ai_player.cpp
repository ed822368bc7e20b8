#include "players/ai_player.h"

#include "foundation/dice.h"
#include "foundation/rules_config.h"

ai_player::ai_player(const std::string& name_, int style_) : player(name_), style(style_), candidate_tolerance(0.0) {
    is_human = false;
    init_preferences();
}

// The members go in reverse order of declaration: the two initiative lists
// first, then the two face lists.
ai_player::~ai_player() {}

void ai_player::init_preferences() {
    // N sides on the initiative die; the lower half is 1..H, the upper half
    // H+1..N (the middle value of an odd die belongs to the upper half).
    const int n = num_sides_initiative_die;
    const int h = n / 2;
    switch (style) {
    case 0:
        own_initiative_values.push_back(h);
        other_initiative_values.push_back(h + 1);
        own_attack_faces = {"2"};
        other_attack_faces = {"2"};
        break;
    case 1:
        for (int v = 1; v <= h; ++v)
            own_initiative_values.push_back(v);
        for (int v = h + 1; v <= n; ++v)
            other_initiative_values.push_back(v);
        own_attack_faces = {"1", "m", "M"};
        other_attack_faces = {"2", "3", "B"};
        break;
    case 2:
        for (int v = 1; v <= n; ++v) {
            own_initiative_values.push_back(v);
            other_initiative_values.push_back(v);
        }
        own_attack_faces = {"1", "2", "3", "m", "M", "B"};
        other_attack_faces = {"1", "2", "3", "m", "M", "B"};
        break;
    case 3:
        for (int v = h + 1; v <= n; ++v)
            own_initiative_values.push_back(v);
        for (int v = 1; v <= h; ++v)
            other_initiative_values.push_back(v);
        own_attack_faces = {"2", "3", "B"};
        other_attack_faces = {"1", "m", "M"};
        break;
    default:
        own_initiative_values = initiative_die_values;
        other_initiative_values = initiative_die_values;
        own_attack_faces = attack_die_faces;
        other_attack_faces = attack_die_faces;
        break;
    }
}
