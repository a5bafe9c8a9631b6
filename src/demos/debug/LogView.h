#pragma once

#include "engine/core/Log.h"
#include "engine/scene/Prefab.h"

/// Shows the latest lines of the log as its node's children, the newest first. It records from the moment it is
/// loaded, also while it is switched off. Attributes: line, the template of a `Text`; warningColor, errorColor;
/// newestLast, which turns the order round and keeps the `ScrollView` above at its end.
class LogView : public engine::Component {
public:
    void Clear();

private:
    static constexpr size_t kLinesKept = 200;

    void Describe(engine::Fields& fields) override;
    void Update() override;

    engine::log::Recorder recorder_{kLinesKept};
    engine::Prefab line_;
    engine::Color warningColor_, errorColor_;
    bool newestLast_ = false;
};
