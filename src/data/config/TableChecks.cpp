#include "data/config/TableChecks.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <map>

#include "data/Codes.h"
#include "data/DataManager.h"
#include "data/GroupLevel.h"
#include "data/Res.h"
#include "data/config/JsonTable.h"
#include "engine/audio/AudioClip.h"
#include "engine/gfx/Picture.h"

namespace Varnik {
namespace {

constexpr int kNone = -1;
constexpr std::string_view kNoneText = "-1";
constexpr int kFollowsDecoration = 13;  // The `TaskType`s of achievements that follow a level.
constexpr int kFollowsEmployee = 14;
constexpr int kHighestPlaceholder = 9;
constexpr int kOfferGroups[] = {OfferGroup::MuchRich, OfferGroup::XianShi,  OfferGroup::GaoFeng,
                                OfferGroup::MeiRong,  OfferGroup::FangSong, OfferGroup::WuWei};

/// One row of a table, named in whatever it refuses.
class RowCheck {
public:
    RowCheck(const DataManager& tables, const std::string& file, size_t row) : tables(tables), file_(file), row_(row) {}

    void Expect(bool holds, std::string_view field, std::string_view problem) const {
        if (!holds) Fail(field, problem);
    }

    [[noreturn]] void Fail(std::string_view field, std::string_view problem) const {
        RefuseRow(file_, row_, field, problem);
    }

    size_t Row() const { return row_; }

    /// What `parse` makes of the field, whose refusal is the row's.
    template <class Parse>
    auto Parsed(std::string_view field, Parse parse) const {
        try {
            return parse();
        } catch (const std::invalid_argument& fault) {
            Fail(field, fault.what());
        }
    }

    int Number(std::string_view field, std::string_view text) const {
        return Parsed(field, [&] { return engine::ParseInt(text); });
    }

    std::vector<int> Numbers(std::string_view field, std::string_view text, std::string_view separators = ",") const {
        std::vector<int> numbers;
        for (const std::string& piece : engine::Split(text, separators)) numbers.push_back(Number(field, piece));
        return numbers;
    }

    /// A group and a level of it, with the ladders that they must be on.
    template <class Row>
    void Level(std::string_view field, std::string_view text, const DataManager::Groups<Row>& ladders) const {
        const GroupLevel goal = Parsed(field, [&] { return GroupLevel::Parse(text); });
        const std::vector<Row>* ladder = ladders.Find(goal.group);
        Expect(ladder, field, fmt::format("there is no group {}", goal.group));
        Expect(goal.level >= 0 && goal.level < std::ssize(*ladder), field,
               fmt::format("group {} has no level {}", goal.group, goal.level));
    }

    /// A decoration condition: "-1", or a decoration's group and level.
    void Condition(std::string_view field, std::string_view text) const {
        if (text != kNoneText) Level(field, text, tables.GetAllAdorns());
    }

    template <class Row>
    void Group(std::string_view field, int group, const DataManager::Groups<Row>& ladders) const {
        Expect(group == kNone || ladders.Contains(group), field, fmt::format("there is no group {}", group));
    }

    void Customer(std::string_view field, int group) const {
        Expect(group == kNone || tables.FindCustomer(group), field, fmt::format("there is no customer {}", group));
    }

    /// A claim below 1 asks for no letter.
    void Letter(std::string_view field, int id) const {
        Expect(id < 1 || tables.FindLetter(id), field, fmt::format("there is no letter {}", id));
    }

    void Product(std::string_view field, int group, int level) const {
        const auto& products = tables.GetAllProducts();
        Expect(
            std::ranges::any_of(
                products, [&](const ::Product& product) { return product.Group == group && product.Level == level; }),
            field, fmt::format("there is no product {} at level {}", group, level));
    }

    void ProductGroup(std::string_view field, int group) const {
        const auto& products = tables.GetAllProducts();
        Expect(std::ranges::any_of(products, [&](const ::Product& product) { return product.Group == group; }), field,
               fmt::format("there is no product {}", group));
    }

    void Staff(std::string_view field, int group) const {
        Expect(group == kNone || tables.GetEmployees(group), field,
               fmt::format("there is no member of staff {}", group));
    }

    void Picture(std::string_view field, std::string path) const {
        std::ranges::replace(path, '\\', '/');
        Expect(engine::FindPicture(path), field, fmt::format("there is no picture '{}'", path));
    }

    const DataManager& tables;

private:
    const std::string& file_;
    size_t row_;
};

/// The row in which each ID, key or level was first seen. A search stops at that row, and a level lookup counts rows,
/// so a second one would never be found, or would stretch a ladder.
class FirstRows {
public:
    /// `what` is the key as the message names it, "the ID 4".
    void Claim(std::string_view field, const std::string& what, const RowCheck& row) {
        const auto [first, isNew] = rows_.try_emplace(what, row.Row());
        row.Expect(isNew, field, fmt::format("{} is in row {} already", what, first->second));
    }

    template <class Row>
    void ClaimId(const Row& row, const RowCheck& check) {
        Claim("ID", fmt::format("the ID {}", row.ID), check);
    }

    template <class Row>
    void ClaimLevel(const Row& row, const RowCheck& check) {
        Claim("Level", fmt::format("group {} at level {}", row.Group, row.Level), check);
    }

private:
    std::map<std::string, size_t, std::less<>> rows_;
};

/// The nth row of a group of a ladder is its level n, from 0. The windows and the purchases read the row's own `Level`
/// as well, so the two must agree, or a step would skip a level, or leave the ladder.
class Ladders {
public:
    template <class Row>
    void Climb(const Row& row, const RowCheck& check) {
        const int place = places_[row.Group]++;
        check.Expect(row.Level == place, "Level",
                     fmt::format("expected {}, the row's place in group {}", place, row.Group));
    }

private:
    std::map<int, int> places_;
};

/// Levels that are found by their number and climbed one at a time: those of a table of `count` rows must run from 1 to
/// `count`, each once.
void ExpectRunOfLevels(int level, size_t count, std::string_view what, const RowCheck& row) {
    row.Expect(level >= 1 && static_cast<size_t>(level) <= count, "Level",
               fmt::format("{} has {} rows, so its levels run from 1 to {}", what, count, count));
}

/// Checks each row of the table, given in file order.
template <class Row>
void EachRow(const DataManager& tables, const std::vector<Row>& rows,
             const std::function<void(const Row&, const RowCheck&)>& check) {
    const std::string file = TableFile<Row>();
    for (size_t row = 0; row < rows.size(); ++row) check(rows[row], RowCheck(tables, file, row + 1));
}

/// The same for a table that the store keeps only in groups, or keeps to itself, read again for its file order.
template <class Row>
void EachRow(const DataManager& tables, const std::function<void(const Row&, const RowCheck&)>& check) {
    EachRow(tables, Utils::GetJsonTable<Row>(), check);
}

/// Refuses a table without rows: the windows that list it and the rules that draw from it cannot do without one.
template <class Row>
void ExpectRows(size_t count) {
    if (count == 0) throw engine::FatalError(TableFile<Row>() + ": there are no rows");
}

/// Refuses a table that lacks a row that the code asks for by its ID.
template <class Row>
void ExpectId(const std::vector<Row>& rows, int id, std::string_view what) {
    if (std::ranges::none_of(rows, [&](const Row& row) { return row.ID == id; }))
        throw engine::FatalError(fmt::format("{}: there is no row with the ID {}, {}", TableFile<Row>(), id, what));
}

/// The arguments that a text takes, {0} to {9}. Any other brace would make the text fail to show, and a width or
/// precision could take seconds to write out.
std::vector<int> Placeholders(std::string_view text, std::string_view field, const RowCheck& row) {
    std::vector<int> used;
    for (size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '{' && text[at] != '}') continue;
        if (at + 1 < text.size() && text[at + 1] == text[at]) {  // "{{" and "}}" stand for the braces themselves.
            ++at;
            continue;
        }
        const bool isPlaceholder = text[at] == '{' && at + 2 < text.size() && text[at + 1] >= '0' &&
                                   text[at + 1] <= '0' + kHighestPlaceholder && text[at + 2] == '}';
        row.Expect(isPlaceholder, field,
                   fmt::format("a '{}' that is no placeholder from {{0}} to {{{}}} in \"{}\"", text[at],
                               kHighestPlaceholder, text));
        used.push_back(text[at + 1] - '0');
        at += 2;
    }
    std::ranges::sort(used);
    used.erase(std::ranges::unique(used).begin(), used.end());
    return used;
}

/// Every column of a text uses only the arguments that its key takes. A key that is a format, as the texts written in
/// the code are, shows them; for any other, the Simplified Chinese text, which the game was written for, does.
void CheckLanguage(const Language& written, const RowCheck& row, FirstRows& keys) {
    keys.Claim("Key", fmt::format("the key \"{}\"", written.Key), row);
    const bool isFormat = written.Key.find_first_of("{}") != std::string::npos;
    const std::string_view reference = isFormat ? "Key" : "ChineseSimplified";
    const std::vector<int> taken = Placeholders(isFormat ? written.Key : written.ChineseSimplified, reference, row);
    Language columns = written;
    columns.VisitMembers([&](std::string_view field, auto& text) {
        if constexpr (std::is_same_v<std::decay_t<decltype(text)>, std::string>) {
            if (field == reference) return;
            for (const int argument : Placeholders(text, field, row)) {
                row.Expect(std::ranges::binary_search(taken, argument), field,
                           fmt::format("{{{}}} is not in the {}", argument, reference));
            }
        }
    });
}

void CheckGoal(const MainTask& task, const RowCheck& row) {
    const int kind = row.Number("FinishedType", task.FinishedType);
    row.Expect(kind > static_cast<int>(MainTaskType::MIN) && kind <= static_cast<int>(MainTaskType::G), "FinishedType",
               fmt::format("there is no kind {}", kind));
    switch (task.Kind()) {
        case MainTaskType::A:
            return row.Level("Finished", task.Finished, row.tables.GetAllAdorns());
        case MainTaskType::B:
            return row.Level("Finished", task.Finished, row.tables.GetAllHairs());
        case MainTaskType::D:
            return row.Level("Finished", task.Finished, row.tables.GetAllEmployees());
        default:
            row.Number("Finished", task.Finished);
    }
}

/// Each comment row speaks of something that the game comments on, and leads to a comment group that is there; and
/// everything that the game comments on has comments.
void CheckComments(const DataManager& tables) {
    const std::vector<BulletBubble> rows = Utils::GetJsonTable<BulletBubble>();
    const auto hasComments = [&](int odds) {
        return std::ranges::any_of(rows, [&](const BulletBubble& comments) { return comments.Odds == odds; });
    };
    const auto subjectOf = [](const Adorn& decoration) {
        return std::max<int>(decoration.Group, CommentGroup::Chairs);
    };
    std::vector<int> subjects(std::begin(kEventCommentGroups), std::end(kEventCommentGroups));
    for (const auto& [group, ladder] : tables.GetAllAdorns()) subjects.push_back(subjectOf(ladder.front()));
    EachRow<BulletBubble>(tables, rows, [&](const BulletBubble& comments, const RowCheck& row) {
        row.Expect(std::ranges::count(subjects, comments.TargetGroup) > 0, "TargetGroup",
                   fmt::format("nothing is commented on as group {}", comments.TargetGroup));
        const int odds = tables.GetBulletBubbleOdds(comments.TargetGroup);
        row.Expect(hasComments(odds), "Odds",
                   fmt::format("group {} leads to the comments {}, which are not there", comments.TargetGroup, odds));
    });
    for (const int subject : kEventCommentGroups) {
        if (!hasComments(tables.GetBulletBubbleOdds(subject))) {
            throw engine::FatalError(
                fmt::format("{}: there are no comments on group {}", TableFile<BulletBubble>(), subject));
        }
    }
    EachRow<Adorn>(tables, [&](const Adorn& decoration, const RowCheck& row) {
        const int subject = subjectOf(decoration);
        row.Expect(hasComments(tables.GetBulletBubbleOdds(subject)), "Group",
                   fmt::format("there are no comments on group {} in {}", subject, TableFile<BulletBubble>()));
    });
}

}  // namespace

void CheckTables(const DataManager& tables) {
    using Utils::GetJsonTable;
    ExpectRows<Achieve>(tables.GetAchieves().size());
    ExpectRows<Advertise>(tables.GetAllAdvertise().size());
    ExpectRows<Advertising>(tables.GetAllAdvertisings().size());
    ExpectRows<BulletBubble>(GetJsonTable<BulletBubble>().size());
    ExpectRows<DailyTasks>(tables.GetAllDailys().size());
    ExpectRows<::Resource>(GetJsonTable<::Resource>().size());
    ExpectRows<Sound>(GetJsonTable<Sound>().size());
    ExpectRows<UnlockFunc>(GetJsonTable<UnlockFunc>().size());

    FirstRows texts;
    EachRow<Language>(tables, tables.Languages(),
                      [&](const Language& written, const RowCheck& row) { CheckLanguage(written, row, texts); });
    FirstRows sounds;
    EachRow<Sound>(tables, [&](const Sound& sound, const RowCheck& row) {
        sounds.Claim("Key", fmt::format("the key \"{}\"", sound.Key), row);
        row.Expect(engine::FindAudioClip(sound.Path), "Path", fmt::format("there is no sound '{}'", sound.Path));
    });
    FirstRows pictures;
    EachRow<::Resource>(tables, [&](const ::Resource& resource, const RowCheck& row) {
        pictures.Claim("Key", fmt::format("the key \"{}\"", resource.Key), row);
        row.Picture("Path", resource.Path);
    });
    Ladders adorns;
    EachRow<Adorn>(tables, [&](const Adorn& adorn, const RowCheck& row) {
        adorns.Climb(adorn, row);
        row.Group("HairClaim", adorn.HairClaim, row.tables.GetAllHairs());
        row.Letter("LetterClaim", adorn.LetterClaim);
        row.Picture("Icon", fmt::format("{}/{}", adorn.Icon, std::max(adorn.Level, 1)));
        if (adorn.ItemGroup != 0 && adorn.Level > 0) row.Product("ItemGroup", adorn.ItemGroup, adorn.Level);
    });
    Ladders hairs;
    EachRow<Hair>(tables, [&](const Hair& hair, const RowCheck& row) {
        hairs.Climb(hair, row);
        row.Condition("AdornClaim", hair.AdornClaim);
        row.Letter("LetterClaim", hair.LetterClaim);
    });
    Ladders employees;
    EachRow<Employee>(tables, [&](const Employee& employee, const RowCheck& row) {
        employees.Climb(employee, row);
        row.Picture("Icon", employee.Icon);
    });
    FirstRows promotions;
    EachRow<Advertise>(tables, tables.GetAllAdvertise(), [&](const Advertise& level, const RowCheck& row) {
        promotions.Claim("Level", fmt::format("the level {}", level.Level), row);
        ExpectRunOfLevels(level.Level, row.tables.GetAllAdvertise().size(), "the promotion", row);
        if (level.NPC != kNoneText) {
            for (const int customer : row.Numbers("NPC", level.NPC)) row.Customer("NPC", customer);
        }
        row.Group("HairClaim", level.HairClaim, row.tables.GetAllHairs());
        row.Letter("LetterClaim", level.LetterClaim);
    });
    FirstRows customers;
    EachRow<Customer>(tables, tables.GetAllCustomer(), [&](const Customer& customer, const RowCheck& row) {
        customers.Claim("Group", fmt::format("the group {}", customer.Group), row);
        row.Group("UnlockHair", customer.UnlockHair, row.tables.GetAllHairs());
        row.Letter("UnlockLetter", customer.UnlockLetter);
        row.Condition("UnlockAdorn", customer.UnlockAdorn);
        const auto& promotion = row.tables.GetAllAdvertise();
        row.Expect(customer.UnlockAdvertise == kNone ||
                       std::ranges::any_of(
                           promotion, [&](const Advertise& level) { return level.Level == customer.UnlockAdvertise; }),
                   "UnlockAdvertise", fmt::format("there is no promotion level {}", customer.UnlockAdvertise));
        if (customer.HairChose != kNoneText) {
            for (const int hair : row.Numbers("HairChose", customer.HairChose, ",.")) {
                row.Group("HairChose", hair, row.tables.GetAllHairs());
            }
        }
        if (customer.SkillVal != kNoneText) {
            row.Expect(row.Numbers("SkillVal", customer.SkillVal).size() == 2, "SkillVal", "expected two numbers");
        }
        row.Picture("Icon", customer.Icon);
        row.Picture("AppointmentTask", customer.AppointmentTask);
    });
    EachRow<Achieve>(tables, tables.GetAchieves(), [](const Achieve& tier, const RowCheck& row) {
        if (tier.TaskType == kFollowsDecoration) row.Group("OtherGroup", tier.OtherGroup, row.tables.GetAllAdorns());
        if (tier.TaskType == kFollowsEmployee) row.Group("OtherGroup", tier.OtherGroup, row.tables.GetAllEmployees());
    });
    FirstRows dailies;
    EachRow<DailyTasks>(tables, tables.GetAllDailys(), [&](const DailyTasks& task, const RowCheck& row) {
        dailies.ClaimId(task, row);
        row.Customer("Npc", task.Npc);
        row.Expect(task.TargetType >= DailyTarget::TaskClaimed && task.TargetType <= DailyTarget::Production,
                   "TargetType", fmt::format("there is no kind {}", task.TargetType));
    });
    FirstRows steps;
    EachRow<MainTask>(tables, tables.GetAllMainTasks(), [&](const MainTask& task, const RowCheck& row) {
        steps.ClaimId(task, row);
        CheckGoal(task, row);
    });
    CheckComments(tables);
    EachRow<NPCBubble>(tables, tables.GetGuestBubbles(),
                       [](const NPCBubble& line, const RowCheck& row) { row.Customer("Group", line.Group); });
    EachRow<EmployeeBubble>(tables, tables.GetEmployeeBubbles(),
                            [](const EmployeeBubble& line, const RowCheck& row) { row.Staff("Group", line.Group); });
    FirstRows offers;
    EachRow<Advertising>(tables, [&](const Advertising& offer, const RowCheck& row) {
        row.Expect(std::ranges::count(kOfferGroups, offer.Group) > 0, "Group",
                   fmt::format("there is no offer {}", offer.Group));
        offers.ClaimLevel(offer, row);
        ExpectRunOfLevels(offer.Level, row.tables.GetAdvertisingList(offer.Group)->size(),
                          fmt::format("group {}", offer.Group), row);
        // The gift draws one of its rates, and scales it by the percent of its level; the buffs multiply by theirs.
        const size_t rates = row.Numbers("Rate", offer.Rate).size();
        const bool multiplies = offer.Group == OfferGroup::GaoFeng || offer.Group == OfferGroup::FangSong ||
                                offer.Group == OfferGroup::WuWei;
        row.Expect(!multiplies || rates == 1, "Rate", "expected one multiplier");
        if (offer.Group != OfferGroup::MuchRich) return;
        const size_t levels = row.tables.GetAdvertisingList(offer.Group)->size();
        row.Expect(row.Numbers("Percent", offer.Percent).size() >= levels, "Percent",
                   fmt::format("expected one for each of the {} levels", levels));
    });
    FirstRows reservations;
    EachRow<AppointmentTask>(tables, [&](const AppointmentTask& task, const RowCheck& row) {
        reservations.ClaimId(task, row);
        row.Expect(row.tables.FindCustomer(task.Group), "Group", fmt::format("there is no customer {}", task.Group));
    });
    FirstRows products;
    EachRow<Product>(tables, tables.GetAllProducts(),
                     [&](const Product& product, const RowCheck& row) { products.ClaimLevel(product, row); });
    FirstRows letters;
    EachRow<Letter>(tables, tables.GetAllLetter(), [&](const Letter& letter, const RowCheck& row) {
        letters.ClaimId(letter, row);
        for (const auto& [field, claim] :
             {std::pair{"ProductClaim1", &letter.ProductClaim1}, std::pair{"ProductClaim2", &letter.ProductClaim2}}) {
            if (*claim == kNoneText) continue;
            for (const std::string& piece : engine::Split(*claim)) {
                if (!piece.empty()) row.ProductGroup(field, row.Number(field, piece));
            }
        }
    });
    const std::vector<UnlockFunc> unlocks = GetJsonTable<UnlockFunc>();
    ExpectId(unlocks, UnlockFuncId::BackYard, "the back yard's");
    FirstRows functions;
    EachRow<UnlockFunc>(tables, unlocks, [&](const UnlockFunc& function, const RowCheck& row) {
        functions.ClaimId(function, row);
        const size_t claims = row.Numbers("UnlockClaim", function.UnlockClaim).size();
        row.Expect(row.Numbers("UnlockClaimType", function.UnlockClaimType).size() == claims, "UnlockClaimType",
                   "expected one for each of the claims");
    });
    FirstRows perfumes;
    EachRow<Perfume>(tables, tables.GetAllPerfumes(), [&](const Perfume& perfume, const RowCheck& row) {
        perfumes.ClaimId(perfume, row);
        // The spices have no table at start, so only the form of their IDs can be checked.
        row.Numbers("SpicesID", perfume.SpicesID);
    });
}

void CheckMedia(const DataManager& tables, const Res& media) {
    EachRow<Product>(tables, tables.GetAllProducts(), [&](const Product& product, const RowCheck& row) {
        row.Expect(media.GetProductSprite(product), "Icon",
                   fmt::format("there is no picture '{}' among the products of Res", Res::ProductSpriteName(product)));
    });
    // A sound is played as the clip of Res at its ID.
    EachRow<Sound>(tables, [&](const Sound& sound, const RowCheck& row) {
        const auto& clips = media.AudioClips;
        const bool isThere = sound.ID >= 0 && static_cast<size_t>(sound.ID) < clips.size();
        row.Expect(isThere, "ID", fmt::format("Res has no clip {}, only {}", sound.ID, clips.size()));
        const std::string_view played = clips[sound.ID] ? std::string_view(clips[sound.ID]->path) : "-";
        row.Expect(played == sound.Path, "ID",
                   fmt::format("the clip {} of Res is '{}', not '{}'", sound.ID, played, sound.Path));
    });
}

void RefuseRow(std::string_view file, size_t row, std::string_view field, std::string_view problem) {
    throw engine::FatalError(fmt::format("{}: row {}: {}: {}", file, row, field, problem));
}

}  // namespace Varnik
