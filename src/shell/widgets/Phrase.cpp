/*
 * Turns phrases into text only when asked, so the language is the one current at that moment. A
 * key is looked up in the language table, a literal is taken as it stands, and arguments are
 * translated recursively and then formatted in.
 */
#include "shell/widgets/Phrase.h"

#include <fmt/args.h>
#include <fmt/format.h>

#include "data/DataManager.h"
#include "data/Utils.h"
#include "engine/core/Strings.h"

namespace Varnik {

Phrase::Phrase(float number) : Phrase(Literal(Utils::FractionToString(number))) {}

Phrase Phrase::Literal(std::string text) {
    Phrase phrase(std::move(text));
    phrase.isKey_ = false;
    return phrase;
}

Phrase Phrase::Join(const std::vector<Phrase>& pieces, std::string_view separator) {
    Phrase joined = Literal({});
    for (const Phrase& piece : pieces) {
        // Two pieces with the separator ", " give the format "{}, {}". The separator becomes part
        // of that format, so braces in it would count as placeholders.
        if (!joined.arguments_.empty()) joined.text_ += separator;
        joined.text_ += "{}";
        joined.arguments_.push_back(piece);
    }
    return joined;
}

Phrase Phrase::Trimmed() const {
    Phrase trimmed = *this;
    if (isKey_ && arguments_.empty()) trimmed.text_ = engine::Trim(text_);
    return trimmed;
}

std::string Phrase::Translate() const {
    std::string text = isKey_ ? std::string(DataManager::Instance->GetLanguageTxt(text_)) : text_;
    // Without arguments the formatter is not run, so braces in the text show as written.
    if (arguments_.empty()) return text;
    fmt::dynamic_format_arg_store<fmt::format_context> values;
    for (const Phrase& argument : arguments_) values.push_back(argument.Translate());
    return fmt::vformat(text, values);
}

}  // namespace Varnik
