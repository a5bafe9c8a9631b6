#pragma once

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

    // Raising does nothing while there is nothing to subscribe to.
    static void OnNotify(Notify kind, const Varnik::NotifyBody& body) {
        if (Exists()) Get().NotifyHandle(kind, body);
    }
    static void OnDataModify(Bean bean, const std::string& value) {
        if (Exists()) Get().DataModifyHandle(bean, value);
    }
    static void OnLanguageModify() {
        if (Exists()) Get().LanguageModifyHandle();
    }

    DataNotify NotifyHandle;
    DataModify DataModifyHandle;
    LanguageModify LanguageModifyHandle;
};
