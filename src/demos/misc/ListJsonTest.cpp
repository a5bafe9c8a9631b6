#include "demos/misc/ListJsonTest.h"

#include "data/BoolText.h"
#include "data/json/Json.h"
#include "engine/core/Log.h"
#include "engine/time/DateText.h"

using engine::log::Info;

template <>
struct json::TextForm<Vector3> {
    static std::string Export(Vector3 vector) { return VectorText(vector); }
    static Vector3 Import(const std::string& text) { return ListJsonTest::StringToVector3(text); }
};

Vector3 ListJsonTest::StringToVector3(std::string text) {
    std::erase_if(text, [](char letter) { return letter == '(' || letter == ')'; });
    const std::vector<std::string> parts = engine::Split(text);
    return {engine::ParseFloat(parts.at(0)), engine::ParseFloat(parts.at(1)), engine::ParseFloat(parts.at(2))};
}

void ListJsonTest::Start() {
    const PlainClass original{.intField = 100,
                              .stringField = "Hello World",
                              .boolField = true,
                              .floatField = 0.35f,
                              .doubleField = 1.25,
                              .longField = 1999,
                              .dt = engine::Clock::Now(),
                              .v3Field = {1, 1.1f, 1.5f}};
    Info("{}", VectorText(original.v3Field));

    const std::string text = json::Text(original);
    Info("{}", text);

    const auto copy = json::Parse<PlainClass>(text);
    Info("intField {}", copy.intField);
    Info("stringField {}", copy.stringField);
    Info("boolField {}", BoolText(copy.boolField));
    Info("floatField {}", copy.floatField);
    Info("doubleField {}", copy.doubleField);
    Info("longField {}", copy.longField);
    Info("dateTimeField {}", engine::InvariantText(copy.dt));
    Info("v3Field {}", VectorText(copy.v3Field));
}
