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
    TranslateLanguage();
    if (BeanManager::Instance) GameManager::Instance->LanguageModifyHandle += {this, &Multilingual::TranslateLanguage};
}

engine::Text& Multilingual::GetText() const {
    // Found once: a long list shows thousands of names, and each search reads every component of the node.
    if (!text_) text_ = node().Require<engine::Text>();
    return *text_;
}

void Multilingual::SetKey(Phrase phrase) {
    key = std::move(phrase);
    Language(key.Trimmed().Translate());
}

void Multilingual::Language(std::string_view text) { GetText().SetText(text); }

void Multilingual::TranslateLanguage() {
    if (!key.IsEmpty()) Language(DataManager::Instance ? key.Translate() : "");
}

}  // namespace Varnik
