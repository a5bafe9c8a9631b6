#pragma once

#include <any>
#include <map>
#include <string>
#include <utility>

/// The kinds of game event. Where the player state raises one, the comment gives the type of `NotifyBody::obj`.
enum class Notify {
    Junk,
    GetOutThief,
    GetOutBully,
    GetOutRich,
    Thief,
    Bully,
    Rich,
    Invest,
    MuchJunk,
    Promoter,
    FinishPromo,
    FullTips,
    LookAD,
    ClickAdvertise,
    CutHair,
    CutHairFinish,
    UnlockCustomer,     // const CustomerBean*
    UnlockAdorn,        // const Adorn*, null beyond the ladder
    UpgradeAdorn,       // const Adorn*, likewise
    UnlockEmpolyee,     // const Employee*, likewise
    UpgradeEmpolyee,    // const Employee*, likewise
    UnlockHair,         // const Adorn*: the decoration with the style's number, often null
    UpgradeHair,        // const Adorn*, likewise
    TherapeuticCentre,  // std::string, "True" or "False"
    Letter,             // const LetterBean*
    PostMan,            // engine::DateTime
};

namespace Varnik {

/// What a game event is about: a label and the subject itself.
struct NotifyBody {
    std::string key;
    std::any obj;

    /// The subject. Throws `std::bad_any_cast` unless it was given as exactly a `T`.
    template <class T>
    T As() const {
        return std::any_cast<T>(obj);
    }

    std::pair<std::string, std::any> GetMsg() const { return {key, obj}; }
    std::map<std::string, std::any> Msg() const { return {{key, obj}}; }
};

}  // namespace Varnik
