#pragma once

#include "shell/widgets/Phrase.h"

struct Customer;

namespace engine {
struct Picture;
}

/// What the player may know of a customer type: all of it after its first visit, and question marks before.
struct CustomerLooks {
    static CustomerLooks Of(const Customer& row);

    Varnik::Phrase name, description;
    const engine::Picture* portrait = nullptr;
};
