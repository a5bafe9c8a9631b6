#include "shell/widgets/Multilingual.h"

#include "data/BeanManager.h"
#include "data/DataManager.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "shell/startup/GameManager.h"

namespace Varnik {

void Multilingual::Describe(engine::Fields& fields) {
    std::string written;
    fields("key", written);
    key = written;
}

void Multilingual::Start() {
    // A key set before the first frame shows already what translating it again would show, unless the language has
    // changed since: a long list refills every name just before it starts.
    if (shownIn_ != BeanBaseManager::Language()) TranslateLanguage();
    if (BeanManager::Instance) GameManager::Instance->LanguageModifyHandle += {this, &Multilingual::TranslateLanguage};
}

engine::Text& Multilingual::GetText() const {
    // Found once: a long list shows thousands of names, and each search reads every component of the node.
    if (!text_) text_ = node().Require<engine::Text>();
    return *text_;
}

void Multilingual::SetKey(Phrase phrase) {
    key = std::move(phrase);
    Phrase trimmed = key.Trimmed();
    Show(trimmed.Translate());
    // Translating the key as it is stored shows the same only when trimming left it as it was.
    if (trimmed == key) shownIn_ = BeanBaseManager::Language();
}

void Multilingual::Language(std::string_view text) { Show(text); }

void Multilingual::TranslateLanguage() {
    if (!key.IsEmpty()) Show(DataManager::Instance ? key.Translate() : "");
}

void Multilingual::Show(std::string_view text) {
    shownIn_.reset();
    GetText().SetText(text);
}

}  // namespace Varnik
