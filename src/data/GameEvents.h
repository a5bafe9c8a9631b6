#pragma once

#include <cstdint>
#include <string>

#include "data/Bean.h"
#include "data/Notify.h"
#include "engine/core/Callback.h"
#include "engine/core/Service.h"

/// The three events through which changes of state, happenings and a new language reach the rest of the game.
class GameEvents : public engine::Service<GameEvents> {
public:
    using DataNotify = engine::Event<Notify, const Varnik::NotifyBody&>;
    using DataModify = engine::Event<Bean, const std::string&>;
    using LanguageModify = engine::Event<>;

    // Raising does nothing while there is nothing to subscribe to, but is counted all the same.
    static void OnNotify(Notify kind, const Varnik::NotifyBody& body) {
        ++changes_;
        if (Exists()) Get().NotifyHandle(kind, body);
    }
    static void OnDataModify(Bean bean, const std::string& value) {
        ++changes_;
        if (Exists()) Get().DataModifyHandle(bean, value);
    }

    /// Counts the changes of state and happenings raised so far, and the loads, which replace the state without
    /// raising anything: what is worked out from the player's state alone holds while this stays the same.
    static uint64_t Changes() { return changes_; }
    /// For a change that raises nothing.
    static void CountChange() { ++changes_; }
    static void OnLanguageModify() {
        if (Exists()) Get().LanguageModifyHandle();
    }

    DataNotify NotifyHandle;
    DataModify DataModifyHandle;
    LanguageModify LanguageModifyHandle;

private:
    static inline uint64_t changes_ = 0;
};
