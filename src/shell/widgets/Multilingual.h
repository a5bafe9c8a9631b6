#pragma once

#include <optional>

#include "data/SystemLanguage.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "shell/widgets/Phrase.h"

namespace engine {
class Text;
}

namespace Varnik {

/// Keeps the `Text` on its node in the player's language. Attribute: key.
class Multilingual : public engine::Component {
public:
    const Phrase& Key() const { return key; }
    /// Shows a key, or any other phrase, at once and again after every change of language.
    void SetKey(Phrase phrase);
    /// Shows the text as it is, without a lookup.
    void Language(std::string_view text);
    void TranslateLanguage();

    engine::Text& GetText() const;

private:
    void Describe(engine::Fields& fields) override;
    void Start() override;

    void Show(std::string_view text);

    Phrase key;
    mutable engine::Ref<engine::Text> text_;
    /// The language in which the text shows the stored key's translation, since `SetKey`; empty when unknown.
    std::optional<SystemLanguage> shownIn_;
};

}  // namespace Varnik
