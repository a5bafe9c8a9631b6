/*
 * Turns rows of the decoration table into phrases and pictures. NumbersOf pairs each numeric
 * effect with its text, its total at the row's level and what that level adds. EffectLines picks
 * totals by the row's codes, while Gains goes through the effects in a fixed order.
 */
#include "panels/decor/AdornLooks.h"

#include <algorithm>
#include <array>

#include "data/DataManager.h"
#include "engine/gfx/Picture.h"

using namespace Varnik;

namespace AdornLooks {
namespace {

struct Effect {
    const char* format;
    int64_t total, gain;
};

/// The effects with the codes 1 to 7. The last code, which names a product, is not a number.
std::array<Effect, 7> NumbersOf(const Adorn& row) {
    // The position is the code minus 1, so the order must not change: code 3 reads entry 2, the
    // tip limit.
    return {{{"提高理发效率+ {0}%", row.SpeedAdditionAllVal, row.SpeedAddition},
             {"增加小费收入+ {0}", row.TipAdditionAllVal, row.TipAddition},
             {"增加小费收入上限+ {0}", row.TipMaxAllVal, row.TipMax},
             {"客人每次消费后可获得+ {0}", row.OtherCostAllVal, row.OtherCost},
             {"每个30秒可获得额外收入+ {0}", row.OutputAllVal, row.Output},
             {"增加{0}次免费许愿", row.PrayAllNum, row.PrayNum},
             {"放置产品，可使用次数+ {0}", row.UseAllCount, row.UseCount}}};
}

constexpr int kProductCode = 8;

Phrase ProductLine(const Adorn& row) {
    const DataManager& tables = *DataManager::Instance;
    // An unbought row without a product borrows the line of level 1. The call goes only one deep,
    // since that row's level is no longer 0.
    if (row.ItemGroup == 0 && row.Level == 0) return ProductLine(tables.GetAllAdorns().At(row.Group).at(1));
    const Product& product = tables.GetProduct(row.ItemGroup, row.Level);
    return {"{0}级{1}可使用{2}次", product.Level, product.Name, product.UseNum};
}

}  // namespace

Phrase NameAndLevel(const Adorn& row) {
    return {"<color=#679ACA>{0}</Color><color=#F2877C>{1}</color><color=#679ACA>级</color>", row.Name, row.Level};
}

const engine::Picture* Picture(const Adorn& row) {
    std::string folder = row.Icon;
    std::ranges::replace(folder, '\\', '/');
    // An Icon of a\b at level 0 gives a/b/1, the same path as at level 1.
    return engine::FindPicture(folder + "/" + std::to_string(std::max(row.Level, 1)));
}

std::vector<Phrase> EffectLines(const Adorn& row) {
    const auto numbers = NumbersOf(row);
    std::vector<Phrase> lines;
    for (const std::string& code : engine::Split(row.ShopType)) {
        // Only single characters count as codes. An empty or longer one, such as "10", becomes 0
        // and adds no line.
        const int number = code.size() == 1 ? code[0] - '0' : 0;
        if (number == kProductCode) {
            lines.push_back(ProductLine(row));
        } else if (number >= 1 && number < kProductCode) {
            lines.emplace_back(numbers[number - 1].format, numbers[number - 1].total);
        }
    }
    return lines;
}

Phrase Effects(const Adorn& row) {
    std::vector<Phrase> lines = EffectLines(row);
    lines.emplace_back();  // The last line ends with a break too.
    return Phrase::Join(lines, "\n");
}

std::vector<Phrase> Gains(const Adorn& row) {
    // An effect that adds nothing still takes its place as an empty line, so the list keeps nine
    // entries and each effect its index.
    const auto line = [](const char* format, int64_t gain) { return gain > 0 ? Phrase(format, gain) : Phrase(); };
    std::vector<Phrase> lines{line("声望加成+ {0}", row.PrestigeAddition)};
    for (const Effect& effect : NumbersOf(row)) lines.push_back(line(effect.format, effect.gain));
    lines.push_back(row.ItemGroup > 0 ? ProductLine(row) : Phrase());
    return lines;
}

}  // namespace AdornLooks
