/*
 * Builds a piece file's abilities with the real XML loader, but for a piece the test chooses, and
 * then attaches them to that piece as loading a warband would. load_file_abilities parses the file
 * and splits the abilities into three lists by style. attach_file_abilities appends them to the
 * owner's lists and binds them to the game. Load must come before attach.
 */
#include "support/file_abilities.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include "abilities/framework/activated_ability.h"
#include "abilities/framework/static_ability.h"
#include "abilities/framework/triggered_ability.h"
#include "abilities/loader/ability_loader.h"
#include "foundation/name_tables.h"
#include "game/game_state.h"
#include "game/piece.h"

namespace {

// Builds each item element under the list element. Results the loader returns as null, and results
// whose style differs from the list's, are dropped. The static_cast relies on that style check.
template <typename Kind>
void build_list(const TiXmlElement* root, const char* list, const char* item, int style, piece* owner,
                std::vector<Kind*>& into) {
    const TiXmlElement* holder = root->FirstChildElement(list);
    if (holder == nullptr) return;
    for (const TiXmlElement* e = holder->FirstChildElement(item); e != nullptr; e = e->NextSiblingElement(item)) {
        ability* built = create_ability_from_xml(e, owner);
        if (built != nullptr && built->style == style) into.push_back(static_cast<Kind*>(built));
    }
}

}  // namespace

file_abilities load_file_abilities(const std::string& path, piece* owner) {
    // The name tables are set up before any element is built.
    init_name_tables();
    file_abilities loaded;
    TiXmlDocument document(path);
    if (!document.LoadFile()) {
        ADD_FAILURE() << "cannot read " << path;
        return loaded;
    }
    // The root element has to be piece; a file with any other root fails the test.
    const TiXmlElement* root = document.FirstChildElement("piece");
    if (root == nullptr) {
        ADD_FAILURE() << "no piece in " << path;
        return loaded;
    }
    build_list(root, "static_abilities", "static_ability", ABILITY_STYLE_STATIC, owner, loaded.statics);
    build_list(root, "activated_abilities", "activated_ability", ABILITY_STYLE_ACTIVATED, owner, loaded.activated);
    build_list(root, "triggered_abilities", "triggered_ability", ABILITY_STYLE_TRIGGERED, owner, loaded.triggered);
    return loaded;
}

void attach_file_abilities(game_state& game, const file_abilities& loaded, piece* owner) {
    // all gathers the statics, then the activated, then the triggered abilities, so binding
    // follows that order.
    std::vector<ability*> all;
    for (static_ability* a : loaded.statics) {
        owner->static_abilities.push_back(a);
        all.push_back(a);
    }
    for (activated_ability* a : loaded.activated) {
        owner->activated_abilities.push_back(a);
        all.push_back(a);
    }
    for (triggered_ability* a : loaded.triggered) {
        owner->triggered_abilities.push_back(a);
        all.push_back(a);
    }
    for (ability* a : all) {
        // Each ability gets its player before it is bound, and binding happens only after every
        // ability is in the owner's lists.
        a->player = owner->owner;
        a->bind(&game, game.all_pieces);
    }
}
