#pragma once

#include "engine/ui/Widget.h"

namespace engine {

/// Fades a whole branch, or changes what it does with presses.
///
///   alpha    0 to 1
///   presses  Act (default), Swallow (takes them but does nothing, like a closing window), Ignore (lets them through)
class WidgetGroup final : public Widget {
public:
    enum class Presses { Act, Swallow, Ignore };

    /// The node's group, which is added if need be.
    static WidgetGroup& Of(Node& node);

    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = alpha; }

    void Describe(Fields& fields) override;
    Color BranchTint() const override { return {1, 1, 1, alpha_}; }

    Presses presses = Presses::Act;

private:
    void Awake() override {}  // A group needs no rectangle.

    float alpha_ = 1;
};

}  // namespace engine
