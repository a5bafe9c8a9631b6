// The commands that know the game's rules: its state, its save, its windows and the phone side.

#include <date/date.h>

#include "data/BeanManager.h"
#include "data/DataManager.h"
#include "engine/core/Strings.h"
#include "engine/floor/Camera.h"
#include "engine/scene/World.h"
#include "engine/store/Preferences.h"
#include "playtest/Commands.h"
#include "playtest/Crowds.h"
#include "shell/guide/GuideManager.h"
#include "shell/windows/DialogPanel.h"
#include "shell/windows/UIManagers.h"
#include "shell/windows/Windows.h"
#include "shop/guests/AuctionManager.h"
#include "shop/people/AbstractCharacter.h"

namespace playtest {
namespace {

using Varnik::BeanManager;
using Varnik::UIManagers;

template <class Variant>
Json AsJson(const Variant& value) {
    // The value keeps the type it is held in: a number stays a JSON number and a text a JSON
    // string.
    return std::visit([](const auto& held) { return Json(held); }, value);
}

template <class Table>
Json Levels(const Table& table, int (BeanManager::*levelOf)(int) const) {
    // JSON keys are texts, so group 100 becomes "100", and an expectation reaches its level as
    // "adorn.100". The pointer to a member function lets one function serve the adorn, hair and
    // employee tables.
    Json levels = Json::object();
    for (const auto& [group, rows] : table) levels[std::to_string(group)] = (*BeanManager::Instance.*levelOf)(group);
    return levels;
}

/// Who is on the floor, where those who walk are bound, and any knot of them before the front row of chairs, by the
/// desk or at the door.
void Crowds(const Call& call) {
    // This one look serves everything below, so the people and the knots belong to the same
    // moment. KnotAtChairs answers pointers into `floor`, which must therefore outlive them and
    // stay unchanged. Taking the look plays a tenth of a second, so the command moves the game on.
    const Floor floor = LookAtFloor(call.driver);
    Json people = Json::array(), knot = Json::array(), knotFeet = Json::array();
    for (const Sighting& person : floor) {
        Json seen = {{"path", person.Name()}, {"x", Rounded(person.feet.x)}, {"y", Rounded(person.feet.y)}};
        const auto* legs = person.who->Get<AbstractCharacter>();
        // Only someone with legs who moved during the look gets boundX and boundY. For anyone else
        // the keys are left out, so a script can ask whether they exist.
        if (legs && !person.standing) {
            seen["boundX"] = Rounded(legs->navAgent->destination.x);
            seen["boundY"] = Rounded(legs->navAgent->destination.y);
        }
        people.push_back(std::move(seen));
    }
    // The strip before the chairs is the default. `knot` and `knotFeet` grow together, so the same
    // index means the same person in both.
    for (const Sighting* person : KnotAtChairs(floor)) {
        knot.push_back(person->Name());
        knotFeet.push_back({Rounded(person->feet.x), Rounded(person->feet.y)});
    }
    Json byTheDesk = Json::array();
    for (const Sighting* person : KnotAtChairs(floor, ByTheDesk())) byTheDesk.push_back(person->Name());
    Json atTheDoor = Json::array();
    for (const Sighting* person : KnotAtChairs(floor, AtTheDoor())) atTheDoor.push_back(person->Name());
    // All five lists are set even when empty, so "knot.size == 0" can be checked on a floor
    // without a knot.
    call.answer["people"] = std::move(people);
    call.answer["knot"] = std::move(knot);
    call.answer["knotFeet"] = std::move(knotFeet);
    call.answer["knotByDesk"] = std::move(byTheDesk);
    call.answer["knotAtDoor"] = std::move(atTheDoor);
}

void State(const Call& call) {
    const BeanManager& beans = *BeanManager::Instance;
    const auto& tables = *Varnik::DataManager::Instance;
    // Rounded down to whole seconds so that %T prints no fraction. The time is printed as local,
    // without a zone, in the form --now takes.
    const auto now =
        std::chrono::floor<std::chrono::seconds>(engine::Clock::Now().time_since_epoch() - engine::kUnixEpoch);
    Json windows = Json::array();
    for (const auto* window : UIManagers::Instance->GetShowedWindows()) windows.push_back(window->Name());

    // No frame passes while these are read, so they describe one moment. The view size is 0 while
    // there is no main camera. The adorn, hair and employee entries are objects from group to
    // level.
    call.answer.update({{"scene", engine::World::Get().SceneName()},
                        {"now", date::format("%FT%T", date::local_seconds{now})},
                        {"silver", beans.GetPlayerSilver()},
                        {"gold", beans.GetPlayerGold()},
                        {"prestige", beans.GetPlayerPrestige()},
                        {"guideStep", GuideManager::Instance->GuideStep()},
                        {"runGuide", GuideManager::Instance->RunGuide},
                        {"weakGuide", GuideManager::Instance->RunWeakGuide},
                        {"windows", windows},
                        {"mainTask", beans.GetCurrentMainTask()},
                        {"viewSize", engine::Camera::Main ? Rounded(engine::Camera::Main->viewSize) : 0},
                        {"errors", call.driver.Log().ErrorCount()},
                        {"quit", engine::App::Get().WantsToQuit()},
                        {"adorn", Levels(tables.GetAllAdorns(), &BeanManager::GetAdornLv)},
                        {"hair", Levels(tables.GetAllHairs(), &BeanManager::GetHairLv)},
                        {"employee", Levels(tables.GetAllEmployees(), &BeanManager::GetEmployeeLv)}});
}

void Prefs(const Call& call) {
    // A reference into the answer, which the loop fills in place; without any preferences the
    // answer still holds an empty object. A record saved as text stays text here, and ValueAt
    // unwraps it when a path steps into it.
    Json& prefs = call.answer["prefs"] = Json::object();
    for (const auto& [key, value] : engine::Preferences::Get().Committed()) prefs[key] = AsJson(value);
}

void Log(const Call& call) {
    // Indexed by the numeric value of a line's level, so the order must match the engine's levels,
    // and a new level needs a name here.
    constexpr const char* kLevels[] = {"debug", "info", "warning", "error"};
    Json& lines = call.answer["log"] = Json::array();
    for (const engine::log::Line& line : call.driver.Log().Take())
        lines.push_back({{"level", kLevels[static_cast<size_t>(line.level)]}, {"text", line.text}});
}

void Host(const Call& call) {
    Json& calls = call.answer["calls"] = Json::array();
    for (const StandInHost::Call& made : call.driver.GetGame().Host().TakeCalls()) {
        // Arguments keep their order and their types, so "calls[name=showRewardAd].size" counts
        // the calls of one name and "calls.0.args.0" is the first argument of the first.
        Json arguments = Json::array();
        for (const auto& argument : made.arguments) arguments.push_back(AsJson(argument));
        calls.push_back({{"name", made.name}, {"args", arguments}});
    }
}

void Ad(const Call& call) {
    using namespace RewardAdResult;
    call.driver.GetGame().Host().videoResult =
        call.Choice<std::string_view>(0, {{"success", kSuccess}, {"skip", kSkip}, {"fail", kFail}, {"none", ""}});
}

void Give(const Call& call) {
    // The three functions share one signature, so the choice is a pointer to a member function and
    // the call below is the same for each. A false answer from the player state becomes the
    // command's error.
    const auto add = call.Choice<bool (BeanManager::*)(int64_t)>(0, {{"silver", &BeanManager::AddPlayerSilver},
                                                                     {"gold", &BeanManager::AddPlayerGold},
                                                                     {"prestige", &BeanManager::AddPlayerPrestige}});
    if (!(*BeanManager::Instance.*add)(engine::ParseLong(call.Word(1))))
        throw std::runtime_error("the player has too little");
}

template <class Table>
void SetLevel(const Call& call, const Table& table, void (BeanManager::*set)(int, int)) {
    // Word 0 is the kind, which Level has read already. A ladder's rows are its levels counted
    // from 0: with five rows, level 4 passes, while 5 and -1 throw before anything is set.
    const int group = call.Int(1), level = call.Int(2);
    // The player state takes any level, and one beyond the ladder would spoil the rest of the run.
    if (const auto* ladder = table.Find(group); ladder && (level < 0 || level >= std::ssize(*ladder)))
        throw std::runtime_error(fmt::format("group {} has the levels 0 to {}", group, ladder->size() - 1));
    (*BeanManager::Instance.*set)(group, level);
}

void Level(const Call& call) {
    // The tables differ in type, so no single value could hold the chosen one, as the pointer does
    // in Give. The choice picks a case instead, and each case instantiates SetLevel for its own
    // table and setter.
    enum class Kind { Adorn, Hair, Employee };
    const auto& tables = *Varnik::DataManager::Instance;
    switch (call.Choice<Kind>(0, {{"adorn", Kind::Adorn}, {"hair", Kind::Hair}, {"employee", Kind::Employee}})) {
        case Kind::Adorn:
            return SetLevel(call, tables.GetAllAdorns(), &BeanManager::SetAdornLv);
        case Kind::Hair:
            return SetLevel(call, tables.GetAllHairs(), &BeanManager::SetHairLv);
        case Kind::Employee:
            return SetLevel(call, tables.GetAllEmployees(), &BeanManager::SetEmployeeLv);
    }
}

void Language(const Call& call) {
    // A word of digits alone is the language's number, so "10" is cast as it is, while "en" is
    // looked up as a locale.
    const bool isCode = call.Word(0).find_first_not_of("0123456789") == std::string::npos;
    BeanManager::SetLanguage(isCode ? static_cast<SystemLanguage>(call.Int(0)) : LanguageOfLocale(call.Word(0)));
}

void Open(const Call& call) {
    constexpr double kOpeningSeconds = 0.2;
    // A text is for a dialog: its title's key and its message's, joined by a comma.
    std::any argument = call.words.size() > 1 ? std::any(Varnik::DialogPanel::Texts::Keys(call.Word(1))) : std::any();
    // The window gets an empty argument when no text is given. The frames played afterwards let
    // its opening run for a fifth of a second before the next command looks at it.
    UIManagers::Instance->ShowOverCurrent(call.Word(0), std::move(argument));
    call.driver.Wait(kOpeningSeconds);
}

}  // namespace

// Each entry pairs the usage text with the function that runs. The functions read their words by
// position, so the order in a usage text and the indices in its function have to change together.
void AddGameCommands(CommandTable& table) {
    table["state"] = {"", State};
    table["crowds"] = {"", Crowds};
    table["prefs"] = {"", Prefs};
    table["log"] = {"", Log};
    table["host"] = {"", Host};
    table["ad"] = {"success|skip|fail|none", Ad};
    table["give"] = {"silver|gold|prestige N", Give};
    table["level"] = {"adorn|hair|employee GROUP N", Level};
    table["language"] = {"CODE|LOCALE", Language};
    table["open"] = {"WINDOW [TEXT]", Open};
    table["auction"] = {"", [](const Call&) {
                            if (!AuctionManager::Instance->StartAuction())
                                throw std::runtime_error("an auction is on already");
                        }};
    // Moves the clock without playing a frame, so the game meets the whole jump at once in its
    // next frame, where Driver::Wait would play through the time.
    table["skip"] = {"SECONDS", [](const Call& call) { engine::Clock::Get().Shift(SpanOf(call.Number(0))); }};
    // Without a number the game starts again at the current simulated time. Restart throws when
    // the save on quitting failed, but the new game is running by then.
    table["restart"] = {"[SECONDS]", [](const Call& call) { call.driver.Restart(call.NumberOr(0, 0)); }};
    // The same without the save on quitting, so the new game finds only what was stored before the
    // crash.
    table["crash"] = {"[SECONDS]", [](const Call& call) { call.driver.Restart(call.NumberOr(0, 0), /*crash=*/true); }};
}

}  // namespace playtest
