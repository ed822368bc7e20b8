#pragma once

// Support for the tests of the hook runners: a keeper that owns hook
// callables for as long as a test runs, and spies that note which layers a
// runner visits.

#include <memory>
#include <utility>
#include <vector>

#include "journal/hooks/hook_list.h"

// Owns the callables a test places in hook lists; the lists hold only their
// addresses. Placing a hook writes the layer directly, as a starting
// position: the journal is not involved.
class hook_keeper {
public:
    template <typename Hook, typename F>
    Hook* add(hook_list<Hook>& list, int layer, F body) {
        std::shared_ptr<Hook> hook = std::make_shared<Hook>(std::move(body));
        kept_.push_back(hook);
        list.layers[layer].push_back(hook.get());
        return hook.get();
    }

    // One hook in each of the four layers that notes its layer in visited
    // when called and gives no answer.
    template <typename Hook>
    void spy_on(hook_list<Hook>& list, std::vector<int>& visited) {
        for (int layer = 0; layer < hook_list<Hook>::layer_count; ++layer) {
            add(list, layer, [&visited, layer](auto&&...) {
                visited.push_back(layer);
                return false;
            });
        }
    }

private:
    std::vector<std::shared_ptr<void>> kept_;
};
