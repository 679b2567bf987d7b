/*
 * Gives each object a slot with its generation number, so that a handle finds its target gone by
 * comparing numbers.
 */
#include "engine/core/ref.h"

#include "engine/core/faults.h"

Object::Object() {
    if (freeSlots_.empty()) {
        freeSlots_.push_back(static_cast<uint32_t>(generations_.size()));
        // Starts at 1, as generation 0 marks an empty `Id`.
        generations_.push_back(1);
    }
    id_ = {freeSlots_.back(), generations_[freeSlots_.back()]};
    freeSlots_.pop_back();
}

void Object::Expire() {
    // A second call returns here, so a slot is freed just once.
    if (!id_.Alive()) return;
    ++generations_[id_.slot];
    freeSlots_.push_back(id_.slot);
}

void ThrowEmptyRef(const std::type_info& pointerType) {
    throw std::logic_error("used an empty reference (" + TypeName(pointerType) + ")");
}
