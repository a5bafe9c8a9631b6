#include "demos/queries/LinqTests.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <ranges>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace linqTest {
namespace {

namespace ranges = std::ranges;
using engine::log::Info;
using std::views::filter, std::views::transform;
using namespace std::string_view_literals;

constexpr std::array kFirstNames{"Tom"sv, "Rory"sv, "Hazel"sv, "Mandy"sv, "Kay"sv};
constexpr std::array kFullNames{"Nora Webb"sv, "Ida May Finch"sv, "Otto Marsh"sv, "Lena Abbot"sv};

template <ranges::input_range Range>
auto ToVector(Range&& range) {
    std::vector<ranges::range_value_t<Range>> all;
    ranges::copy(range, std::back_inserter(all));
    return all;
}

/// The ranges that `project` makes of the items, end to end. Clang 16 cannot parse this library's `views::join`.
template <class Item, class F>
auto FlatMap(const std::vector<Item>& items, F project) {
    std::vector<ranges::range_value_t<std::invoke_result_t<F, const Item&>>> all;
    for (const Item& item : items) ranges::copy(project(item), std::back_inserter(all));
    return all;
}

void LogEach(ranges::input_range auto&& texts) {
    for (const auto& text : texts) Info("{}", text);
}

auto InCategory(const Category& category) {
    return filter([id = category.ID](const Product& product) { return product.CategoryID == id; });
}

auto Contains(char letter) {
    return [letter](std::string_view text) { return text.find(letter) != text.npos; };
}

auto Without(char letter) {
    return filter([letter](char other) { return other != letter; });
}

std::string_view LastWord(std::string_view name) { return name.substr(name.rfind(' ') + 1); }

std::string UpperCase(std::string_view name) {
    std::string upper(name);
    ranges::transform(upper, upper.begin(),
                      [](unsigned char letter) { return static_cast<char>(std::toupper(letter)); });
    return upper;
}

/// A name, with the values that a query works out on the way.
struct Shortened {
    explicit Shortened(std::string_view name) : name(name), vowelless(name) {
        std::erase_if(vowelless, [](char letter) { return Contains(letter)("aeiou"); });
    }

    bool IsLong() const { return vowelless.size() > 2; }
    void Log() const { Info("{}:{}:{}", name, vowelless, number); }

    std::string_view name;
    std::string vowelless;
    float number = engine::Random::Float(0, 1);
};

}  // namespace

void LinqTests::Start() {
    InnerJoinTest();
    GroupJoinTest();
}

void LinqTests::InnerJoinTest() const {
    for (const Category& category : categories) {
        for (const Product& product : products | InCategory(category)) Info("{}:{}", product.CategoryID, product.Name);
    }
}

void LinqTests::GroupJoinTest() const {
    for (const Category& category : categories) {
        Info("{}", category.ID);
        LogEach(products | InCategory(category) | transform(&Product::Name));
    }
}

void LinqTests::CompoundFromClause() {
    const std::vector<Student> students{{"Archer", {97, 72, 81, 92}},
                                        {"Bloom", {75, 84, 91, 39}},
                                        {"Castle", {88, 94, 65, 85}},
                                        {"Dale", {97, 89, 85, 82}},
                                        {"Ember", {35, 72, 91, 70}}};
    const auto withEachScore = [](const Student& student) {
        return student.Scores | transform([&student](int score) { return std::pair(&student, score); });
    };
    const auto pairs = FlatMap(students, withEachScore);

    for (const auto& [student, score] : pairs | filter([](const auto& pair) { return pair.second < 80; }))
        Info("{}, {}", student->LastName.front(), score);
    Info("scoreQuery:");
    for (const auto& [student, score] : pairs | filter([](const auto& pair) { return pair.second > 90; }))
        Info("{} Score: {}", student->LastName, score);
    Info("Press any key to exit.");
}

void LinqTests::CrossJoin() {
    std::vector<char> capitals = ToVector("ABC"sv | Without('A'));
    ranges::sort(capitals, ranges::greater());
    const auto withEachSmallLetter = [](char capital) {
        return "xyz"sv | Without('z') | transform([capital](char small) { return std::pair(capital, small); });
    };
    auto pairs = FlatMap(capitals, withEachSmallLetter);
    ranges::stable_sort(pairs, ranges::greater(), &std::pair<char, char>::second);
    for (const auto& [capital, small] : pairs) Info("{} {}", capital, small);
}

void LinqTests::OrderByLastName_Subquery() {
    auto byProjection = kFullNames;
    ranges::stable_sort(byProjection, {}, LastWord);
    LogEach(byProjection);

    auto byComparison = kFullNames;
    ranges::stable_sort(byComparison, [](auto left, auto right) { return LastWord(left) < LastWord(right); });
    LogEach(byComparison);
}

void LinqTests::MixFluentSyntaxAndQueryExpression() {
    Info("{} , contains a is {}", ranges::distance(kFirstNames | filter(Contains('a'))),
         ranges::count_if(kFirstNames, Contains('a')));
}

void LinqTests::SelectIntoTest() {
    std::vector<std::string> ordered = ToVector(kFirstNames | transform(UpperCase));
    ranges::sort(ordered);
    LogEach(ordered | filter(Contains('Y')));
    LogEach(kFirstNames | transform(UpperCase) | filter(Contains('Y')));
}

void LinqTests::SelectStrategy() {
    LogEach(kFirstNames | transform([](std::string_view name) { return fmt::format("{}:{}", name, UpperCase(name)); }));
}

void LinqTests::TestLet() {
    for (const std::string_view name : kFirstNames) {
        if (const Shortened shortened(name); shortened.IsLong()) shortened.Log();
    }
}

void LinqTests::LetInFluentSyntax() {
    // Stored first: a lazy view would draw each number once for the filter and again for the log.
    const auto all = ToVector(kFirstNames | transform([](std::string_view name) { return Shortened(name); }));
    ranges::for_each(all | filter(&Shortened::IsLong), &Shortened::Log);
}

}  // namespace linqTest
