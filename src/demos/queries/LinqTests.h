#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace linqTest {

struct Category {
    std::string Name;
    int ID = 0;
};

struct Product {
    std::string Name;
    int CategoryID = 0;
};

struct Student {
    std::string LastName;
    std::vector<int> Scores;
};

/// Queries over small collections, written with ranges. Each logs its results; the two joins run at the start.
class LinqTests : public engine::Component {
public:
    void InnerJoinTest() const;
    void GroupJoinTest() const;

    static void CompoundFromClause();
    static void CrossJoin();
    static void GroupTest() {}
    static void OrderByLastName_Subquery();
    static void MixFluentSyntaxAndQueryExpression();
    static void SelectIntoTest();
    static void SelectStrategy();
    static void TestLet();
    static void LetInFluentSyntax();

private:
    void Start() override;

    std::vector<Category> categories{
        {"Beverages", 1}, {"Condiments", 2}, {"Vegetables", 3}, {"Grains", 4}, {"Fruit", 5}};
    std::vector<Product> products{{"Cola", 1},    {"Tea", 1},      {"Mustard", 2}, {"Pickles", 2},
                                  {"Carrots", 3}, {"Bok Choy", 3}, {"Peaches", 5}, {"Melons", 5}};
};

}  // namespace linqTest
