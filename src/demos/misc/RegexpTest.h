#pragma once

#include <string>

#include "engine/scene/Component.h"

/// Fills in placeholders with a regular expression, then hops about in a routine that does not hold up the frames.
class RegexpTest : public engine::Component {
public:
    /// Replaces "{0}" to "{3}" with "END", "a", "b" and "c". A higher digit throws.
    static std::string FillIn(const std::string& source);

private:
    void Start() override;
    void Update() override;
    engine::Routine HopAbout(engine::Action onComplete);
};
