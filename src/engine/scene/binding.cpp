/*
 * Runs an operation with its own constants or, when it has none, with the payload; the two are
 * never mixed.
 */
#include "engine/scene/binding.h"

#include "engine/data/type_info.h"
#include "engine/faults.h"

namespace kelvarra {

Binding::Binding(Ref<Referable> target, const OperationInfo& operation, std::vector<Argument> constants)
    : target_(std::move(target)), operation_(&operation), constants_(std::move(constants)) {}

void Binding::Call(std::span<const Argument> payload) const {
    if (!target_ && !operation_->isStatic) return;
    for (const Argument& constant : constants_) {
        // A constant with neither value nor live target is a reference whose object is gone, or
        // one that was empty from the start.
        if (!constant.value.has_value() && !constant.target) return;
    }
    Faults::Contain(target_.Get(), [&] { operation_->call(target_.Get(), constants_.empty() ? payload : constants_); });
}

Binding Binding::Remapped(const CopyMap& copies) const {
    Binding copy = *this;
    copy.target_ = copies.CopyOf(target_.Get());
    for (Argument& constant : copy.constants_) constant.target = copies.CopyOf(constant.target.Get());
    return copy;
}

}  // namespace kelvarra
