/*
 * Hands out slots in the table of generations that handles check against. Expiring an owner raises
 * its slot's generation, so that leases on it stop matching at once, and frees the slot for a
 * later owner.
 */
#include "engine/core/Ref.h"

#include <stdexcept>

#include "engine/core/Reflect.h"

namespace engine {
namespace {

std::vector<uint32_t> freeSlots;

}  // namespace

void detail::ThrowDeadRef(const std::type_info& pointerType) {
    std::string name = TypeName(pointerType);
    name.pop_back();
    throw std::logic_error("used a handle to a " + name + " that is missing or destroyed");
}

Owner::Owner() {
    auto& generations = detail::Lease::generations;
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<uint32_t>(generations.size()));
        // Starts at 1, since generation 0 marks a lease on nothing.
        generations.push_back(1);
    }
    lease_ = {freeSlots.back(), generations[freeSlots.back()]};
    freeSlots.pop_back();
}

Owner::~Owner() { Expire(); }

void Owner::Expire() {
    // The destructor comes here again after an early call; freeing the slot twice would give it to
    // two owners.
    if (!IsAlive()) return;
    ++detail::Lease::generations[lease_.slot];
    freeSlots.push_back(lease_.slot);
}

}  // namespace engine
