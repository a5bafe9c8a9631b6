#pragma once

#include "shell/windows/Windows.h"

struct Letter;

namespace engine {
class Image;
struct Picture;
}  // namespace engine

namespace Varnik {

class Multilingual;

/// One letter (its argument) with its picture, its text and the award that came with it, which it does not pay.
/// Attributes: xinjian, the paper of a letter, and miji, that of a secret book.
class MailInfoPanel : public Windows {
    void Describe(engine::Fields& fields) override;
    void Init() override;
    void UpdateUI() override;
    void ShowAward(const Letter& letter);

    engine::Ref<engine::Image> background, icon, awardIcon;
    engine::Ref<Multilingual> description, awardNum;
    const engine::Picture* miji = nullptr;
    const engine::Picture* xinjian = nullptr;
};

}  // namespace Varnik
