#pragma once

#include "shell/windows/Windows.h"

struct Letter;

namespace engine {
struct Picture;
}

namespace Varnik {

/// One letter (its argument) with its picture, its text and the award that came with it, which it does not pay.
/// Attributes: xinjian, the paper of a letter, and miji, that of a secret book.
class MailInfoPanel : public Windows {
    void Describe(engine::Fields& fields) override;
    void UpdateUI() override;
    void ShowPicture(std::string_view path, const engine::Picture* picture);
    void ShowAward(const Letter& letter);

    const engine::Picture* miji = nullptr;
    const engine::Picture* xinjian = nullptr;
};

}  // namespace Varnik
