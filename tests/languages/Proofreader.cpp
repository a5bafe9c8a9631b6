/*
 * Takes a tree of nodes through the languages and gathers a line for each text that overflows,
 * lacks glyphs, is left untranslated or lies out of view. Read sets a language, lets a frame pass
 * so that the texts follow, and sends each text through Check and, where places matter,
 * CheckPlace, which also gets the buttons. The checks all end in Note, and Report joins what it
 * has kept. The tables must be loaded before a Proofreader is built, because it learns the
 * Traditional letters from them.
 */
#include "Proofreader.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/BeanManager.h"
#include "data/DataManager.h"
#include "engine/gfx/Screen.h"
#include "engine/text/RichText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Clip.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "panels/settings/SettingPanel_2.h"
#include "panels/settings/SettingPanel_3.h"
#include "panels/settings/SmallWindows.h"
#include "playtest/Targets.h"
#include "support/Languages.h"

using namespace engine;
using enum SystemLanguage;

namespace {

/// Canvas pixels. A text that fits only when smaller counts as not fitting.
constexpr float kSmallestType = 16;
// A box may overstep by this much on each side, so a left edge at -0.6 still passes against a room
// that begins at 0.
constexpr float kSlack = 1;

/// Without its tags.
std::u32string LettersOf(std::string_view text) {
    std::u32string letters;
    for (const RichCharacter& character : ParseRichText(text)) letters += character.codePoint;
    return letters;
}

bool IsHan(char32_t letter) { return letter >= 0x4E00 && letter <= 0x9FFF; }
// The ideographic comma (U+3001) and the full-width comma (U+FF0C) count here but not in IsHan.
bool IsChinese(char32_t letter) { return letter >= 0x3000; }  // Its punctuation too.
// Setting bit 0x20 turns a capital into its small letter: 'A' (0x41) becomes 'a' (0x61). Accented
// and Cyrillic letters fall outside.
bool IsLatin(char32_t letter) { return (letter | 0x20) >= 'a' && (letter | 0x20) <= 'z'; }

/// The language lists, and the question whether to switch with its answers, speak the language that is on offer.
bool KeepsItsLanguage(const Node& node) {
    // Being in the panel is not enough: only what lies below its Image is exempt, and the rest of
    // it must be translated.
    const bool isAsked =
        node.GetInParents<SettingPanel_3>() && node.Path().find("/SettingPanel_3/Image/") != node.Path().npos;
    return isAsked || node.GetInParents<SettingPanel_2>() || node.GetInParents<BagsPanel>();
}

bool SpansNoMoreThan(const Box& box, const Box& room, int axis) {
    return box.min[axis] >= room.min[axis] - kSlack && box.max[axis] <= room.max[axis] + kSlack;
}

}  // namespace

// A Han letter that occurs nowhere in the Traditional column is later taken for a Simplified one.
// Letters that both scripts share are in the set and raise no fault.
Proofreader::Proofreader(playtest::Driver& game) : game_(game) {
    for (const Language& row : Varnik::DataManager::Instance->Languages()) {
        for (char32_t letter : LettersOf(row.ChineseTraditional)) traditionalLetters_.insert(letter);
    }
    Varnik::BeanManager::SetLanguage(ChineseSimplified);
}

void Proofreader::Read(Node& root, Place place) {
    game_.Frames(1);
    for (SystemLanguage language : testing::kLanguages) {
        // When the language is already on, no change is set off, and the texts are read as they
        // were filled.
        if (language != Varnik::BeanManager::Language()) Varnik::BeanManager::SetLanguage(language);
        game_.Frames(1);
        // Fetched anew for each language, so no pointer is kept across a change that may rebuild
        // the nodes.
        const std::vector<Text*> texts = root.GetAll<Text>();
        if (texts.empty()) Note("shows nothing", root, "");
        for (Text* text : texts) {
            if (text->GetText().empty()) continue;
            Check(*text, language);
            if (place == Place::OnScreen) CheckPlace(text->node(), text->GetText());
        }
        if (place != Place::OnScreen) continue;
        for (const Button* button : root.GetAll<Button>()) CheckPlace(button->node(), "");
    }
    // Whatever the caller fills next has to be filled in Simplified Chinese again, or a text that
    // does not follow the language would go unnoticed.
    Varnik::BeanManager::SetLanguage(ChineseSimplified);
}

void Proofreader::Check(Text& text, SystemLanguage language) {
    TextStyle& style = text.Style();
    // Must come before Overflows: a text that could shrink to 12 to fit now has to fit at 16 or
    // more. The raised minimum stays on the text after the reading.
    style.minSize = std::max(style.minSize, kSmallestType);
    if (style.size < kSmallestType) Note("is tiny", text.node(), "");
    if (text.Overflows()) Note("does not fit", text.node(), text.GetText());
    if (text.MissingGlyphs() > 0) Note("lacks a glyph", text.node(), text.GetText());
    CheckWording(text, language);
}

void Proofreader::CheckWording(const Text& text, SystemLanguage language) {
    const auto note = [&](std::string_view fault) { Note(fault, text.node(), text.GetText()); };
    const std::u32string letters = LettersOf(text.GetText());
    // The tags that parse are gone by now, so an angle bracket here is a broken one. The
    // underscore gives away a raw key such as "key_dialogtitle".
    if (letters.find_first_of(U"_{}<>") != letters.npos) note("shows a key, a placeholder or a tag");

    const auto isSimplified = [&](char32_t letter) { return IsHan(letter) && !traditionalLetters_.contains(letter); };
    const auto isLatinPair = [](char32_t first, char32_t second) { return IsLatin(first) && IsLatin(second); };
    // Traditional text is searched for Simplified letters, Simplified text is not searched at all,
    // and other languages may hold nothing from U+3000 up.
    const bool isForeign = language == ChineseTraditional
                               ? std::ranges::any_of(letters, isSimplified)
                               : language != ChineseSimplified && std::ranges::any_of(letters, IsChinese);
    // Two Latin letters in a row count as an English word, so "x2" passes and "OK" does not.
    const bool isEnglish = language == Russian && std::ranges::adjacent_find(letters, isLatinPair) != letters.end();
    if ((isForeign || isEnglish) && !KeepsItsLanguage(text.node())) note("is not translated");

    // Chinese lists and clauses part with their own marks, as in "学生、上班族"; a Latin comma there reads as a slip.
    const auto isLatinCommaInChinese = [](char32_t first, char32_t second) {
        // "1,000" passes, since digits are not Han; one Han neighbour on either side is enough for
        // a fault.
        return (first == U',' && IsHan(second)) || (IsHan(first) && second == U',');
    };
    const bool isChinese = language == ChineseSimplified || language == ChineseTraditional;
    if (isChinese && std::ranges::adjacent_find(letters, isLatinCommaInChinese) != letters.end())
        note("parts Chinese words with a Latin comma");
}

void Proofreader::CheckPlace(const Node& node, const std::string& words) {
    const Box box = playtest::BoxOf(node);
    const Clip* list = node.GetInParents<Clip>();  // Lists scroll up and down only.
    // Inside a list only the width counts, against the list's own box; elsewhere both axes must
    // lie within the canvas.
    if (list ? !SpansNoMoreThan(box, playtest::BoxOf(list->node()), 0)
             : !SpansNoMoreThan(box, Screen::Canvas(), 0) || !SpansNoMoreThan(box, Screen::Canvas(), 1))
        Note("is cut off", node, words);

    // A row grows with its words, so these always fit their own box, but may push it off the card or the window.
    const Node* row = node.Parent();
    // Buttons come with no words and stop here. The node must have a parent, which is used
    // unchecked.
    if (words.empty() || !row->Get<Layout>()) return;
    if (const Image* card = row->GetInParents<Image>(); card && !SpansNoMoreThan(box, card->rect().CanvasBox(), 0))
        Note("sticks out", node, words);
}

void Proofreader::Note(std::string_view fault, const Node& node, const std::string& words) {
    // The set keeps one copy of equal lines and sorts them, so the faults of one node stand
    // together in the report.
    faults_.insert(fmt::format("{} {}: {}\n", node.Path(), fault, words));
}

std::string Proofreader::Report() const { return fmt::to_string(fmt::join(faults_, "")); }
