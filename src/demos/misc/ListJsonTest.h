#pragma once

#include <string>

#include "data/json/JsonMembers.h"
#include "demos/stage/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/time/Clock.h"

/// A record with a field of every kind.
struct PlainClass {
    int intField = 0;
    std::string stringField;
    bool boolField = false;
    float floatField = 0;
    double doubleField = 0;
    int64_t longField = 0;
    engine::DateTime dt;
    Vector3 v3Field{};

    JSON_MEMBERS(intField, stringField, boolField, floatField, doubleField, longField, dt, v3Field)
};

/// Sends a record through JSON and back, with its vector written as a text.
class ListJsonTest : public engine::Component {
public:
    /// Reads "(1.0, 1.1, 1.5)"; throws when there are not three numbers.
    static Vector3 StringToVector3(std::string text);

private:
    void Start() override;
};
