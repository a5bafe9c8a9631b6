#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Rig;
}

/// The balloon promoters: clowns who pop up in the shop for as long as a big promotion lasts.
class XuanchuanQiQiuRen : public engine::Component {
public:
    static inline engine::Ref<XuanchuanQiQiuRen> Instance;

    /// Called during a show, it begins the show anew.
    void Show(float duration);
    void Finish();
    void Hide();

private:
    void Describe(engine::Fields& fields) override;
    void Awake() override { Instance = this; }
    void Start() override { Hide(); }

    std::vector<engine::Ref<engine::Rig>> qiQiuRen;
};
