/*
 * Chooses who speaks and what, holds the list of live bubbles and keeps them laid out. A line is
 * picked at random from the rows that match a group and a situation, usually has to pass a draw,
 * and becomes a bubble in Create. Two endless routines make queueing and seated customers chatter,
 * while the triggers answer calls from elsewhere. The list runs in the order of speaking, which
 * ArrangeBubbles uses for the choice of places and LateUpdate for the stacking.
 */
#include "shell/speech/DialogManager.h"

#include <algorithm>
#include <iterator>

#include "data/CollectionExtensions.h"
#include "data/DataManager.h"
#include "engine/floor/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "shell/CanvasM.h"
#include "shell/speech/DialogBox.h"
#include "shell/windows/UIManagers.h"
#include "shop/GameContext.h"
#include "shop/guests/Tourist.h"
#include "shop/guests/TouristsManager.h"
#include "shop/people/AbstractCharacter.h"
#include "shop/people/Faces.h"
#include "shop/people/GuestQueue.h"
#include "shop/people/SpineCharacter.h"
#include "shop/stations/Server.h"
#include "shop/stations/Service.h"

using engine::Random;
using Varnik::DataManager;

namespace {

constexpr float kShortLine = 1.5f;
constexpr float kStaffLine = 2;
constexpr float kLongLine = 4;
constexpr double kArrangeInterval = 0.1;

// A row fits when its Odds equals the number of the enum value, so reordering GuestSpeech or
// StaffSpeech changes which lines are said; NearThief, for one, matches 8. The result points into
// the table, and callers must allow for null.
template <class Row, class Condition>
const Row* PickLine(const std::vector<Row>& table, int group, Condition condition) {
    std::vector<const Row*> fitting;
    for (const Row& row : table) {
        if (row.Group == group && row.Odds == static_cast<int>(condition)) fitting.push_back(&row);
    }
    return CollectionExtensions::Random(fitting);
}

// The line is said when its Probability is at least a number drawn from 0 to 99, so 99 always
// passes. A null row gives nothing.
template <class Row>
std::optional<std::string> ByChance(const Row* line) {
    if (!line || line->Probability < Random::Int(0, 99)) return std::nullopt;
    return line->Dialog;
}

}  // namespace

void DialogManager::Describe(engine::Fields& fields) {
    fields.Require("dialogPrfab", dialogPrfab);
    fields("barberQueueDialogMinInterval", barberQueueDialogMinInterval);
    fields("barberQueueDialogMaxInterval", barberQueueDialogMaxInterval);
    fields.Require("faceSlot", faceSlot);
}

void DialogManager::Start() {
    StartRoutine(QueueChatter());
    StartRoutine(ServiceChatter());
    InvokeRepeating("ArrangeBubbles", 0, kArrangeInterval, {this, &DialogManager::ArrangeBubbles});
}

void DialogManager::ArrangeBubbles() {
    const auto* canvas = Varnik::CanvasM::Instance.Get();
    const auto* camera = engine::Camera::Main.Get();
    if (aliveDialogBox.empty() || !canvas || !camera) return;
    taken_.clear();
    const engine::Node& markers = *GameContext::ctx->sceneUIPanel;
    for (size_t i = 0; i < markers.ChildCount(); ++i) {
        const engine::Node& marker = markers.Child(i);
        // Bubbles hang among the markers too, but are weighed against each other through said_,
        // not as taken space.
        if (marker.Get<DialogBox>()) continue;
        marker.ForEachActive([&](const engine::Node& part) {
            if (const auto* image = part.Get<engine::Image>()) taken_.push_back(image->rect().CanvasBox());
        });
    }
    std::ranges::copy(canvas->HudBoxes(), std::back_inserter(taken_));

    // Only the faces that some bubble may come to cover are worked out.
    reaches_.clear();
    for (const auto& box : aliveDialogBox) {
        if (const auto reach = box->Reach()) reaches_.push_back(*reach);
    }
    FacesOnCanvas(faceSlot, reaches_, faces_);
    // TakePlace fills this as the loop runs. It must start empty, or bubbles would avoid the
    // outlines of the last pass, their own among them.
    said_.clear();
    for (const auto& box : aliveDialogBox) {
        // A bubble may lie on its own speaker's face, never on anyone else's.
        others_.clear();
        for (const Face& face : faces_) {
            if (!IsPartOf(*face.who, box->follow.Get())) others_.push_back(face.box);
        }
        box->TakePlace(taken_, said_, others_);
    }
}

void DialogManager::LateUpdate() {
    // Between arrangements a bubble goes where its speaker walks or the view moves; one that would leave the screen
    // or slide under the HUD on the way is placed again at once, before it is drawn so.
    if (const auto* canvas = Varnik::CanvasM::Instance.Get()) {
        const auto hud = canvas->HudBoxes();
        strays_.clear();
        for (const auto& box : aliveDialogBox) {
            if (!box) continue;
            // Moved here as well, so that the test sees this frame's place whether or not the
            // bubble's own LateUpdate has run.
            box->Follow();
            if (box->Strays(hud)) strays_.push_back(box.Get());
        }
        if (!strays_.empty()) {
            // Places all bubbles anew, since a new place for one can take that of another. It
            // removes none, so the pointers in strays_ still hold.
            ArrangeBubbles();
            for (DialogBox* box : strays_) box->HideIfPlaceless();
        }
    }
    const engine::Node& layer = *GameContext::ctx->sceneUIPanel;
    // Counts the unbroken run of bubbles at the end of the layer. With two live bubbles and a
    // marker just added after them, the run is 0 and not 2, so they are moved to the end again;
    // when it matches, nothing is touched.
    size_t onTop = 0;
    while (onTop < layer.ChildCount() && layer.Child(layer.ChildCount() - 1 - onTop).Get<DialogBox>()) ++onTop;
    if (onTop == static_cast<size_t>(std::ranges::count_if(aliveDialogBox, [](const auto& box) { return bool(box); })))
        return;
    // In the order in which they spoke.
    for (const auto& box : aliveDialogBox) {
        if (box) box->node().SetAsLastSibling();
    }
}

void DialogManager::Create(engine::Node& speaker, const std::string& content, float duration) {
    // A speaker has one bubble at most. The new one joins the end of the list, so whoever speaks
    // again gives up their earlier turn in the placing.
    const auto old = std::ranges::find(aliveDialogBox, &speaker, [](const auto& box) { return box->follow.Get(); });
    if (old != aliveDialogBox.end()) RemoveDialogBox(**old);

    auto& box = dialogPrfab.Instantiate<DialogBox>(*GameContext::ctx->sceneUIPanel);
    box.InitDialog(speaker, content, duration);
    aliveDialogBox.emplace_back(box);
}

bool DialogManager::CoversWithBubble(const engine::Box& box) const {
    const auto* windows = Varnik::UIManagers::Instance.Get();
    if (windows && windows->GetShowedWindow()) return false;
    return std::ranges::any_of(aliveDialogBox, [&](const auto& bubble) { return bubble && bubble->Covers(box); });
}

void DialogManager::AddBubbleBoxes(std::vector<engine::Box>& boxes) const {
    for (const auto& bubble : aliveDialogBox) {
        if (const auto box = bubble ? bubble->Shown() : std::nullopt) boxes.push_back(*box);
    }
}

void DialogManager::RemoveDialogBox(DialogBox& box) {
    // Leaves the list before the node is destroyed, so that later passes over the list do not meet
    // it.
    std::erase(Instance->aliveDialogBox, engine::Ref(box));
    box.node().Destroy();
}

std::optional<std::string> DialogManager::TryGuestDialog(int characterId, GuestSpeech condition) {
    return ByChance(PickLine(DataManager::Instance->GetGuestBubbles(), characterId, condition));
}

std::optional<std::string> DialogManager::TryEmployeeDialog(int groupId, StaffSpeech condition) {
    return ByChance(PickLine(DataManager::Instance->GetEmployeeBubbles(), groupId, condition));
}

// Unlike the Try functions, this throws std::out_of_range when no row matches.
std::string DialogManager::GetGuestDialog(int characterId, GuestSpeech condition) {
    const auto* line = PickLine(DataManager::Instance->GetGuestBubbles(), characterId, condition);
    if (!line) throw std::out_of_range("customers have no line for " + std::string(engine::EnumName(condition)));
    return line->Dialog;
}

void DialogManager::BarberServiceCompleteTrigger(Tourist& tourist) {
    if (const auto line = TryGuestDialog(kAnyone, GuestSpeech::CutFinished)) Create(tourist.node(), *line, kShortLine);
}

void DialogManager::UniversialVicinalDialogTrigger(engine::Node& origin, float radius, int max, GuestSpeech condition) {
    for (const Tourist* tourist : TouristsManager::Instance->FindVicinalTourist(origin, radius, max)) {
        const auto line = TryGuestDialog(kAnyone, condition);
        // Ends the whole loop, not just this customer's turn. Each has a draw of their own, so if
        // the second of three fails, only the first speaks.
        if (!line || !tourist->character->avatar->autoSwitchIdleWalk) return;
        Create(tourist->node(), *line, kShortLine);
    }
}

void DialogManager::EmployeeDialogTrigger(engine::Node& employee, int groupId, StaffSpeech condition) {
    if (const auto line = TryEmployeeDialog(groupId, condition)) Create(employee, *line, kStaffLine);
}

void DialogManager::ExactDialogTrigger(engine::Node& origin, GuestSpeech condition) {
    Create(origin, GetGuestDialog(kAnyone, condition), kLongLine);
}

engine::Routine DialogManager::QueueChatter() {
    while (true) {
        // The wait stands first so that every `continue` below passes through it; otherwise a
        // failed draw would loop without giving control back.
        co_await engine::Seconds{Random::Float(barberQueueDialogMinInterval, barberQueueDialogMaxInterval)};
        const auto line = TryGuestDialog(kAnyone, GuestSpeech::Queueing);
        if (!line) continue;
        IQueueUp* waiting = CollectionExtensions::Random(GameContext::ctx->barberServer->queue->GetInnerQueue());
        // The cast gives null for a null pick as well as for someone who is not a Tourist, and
        // then nobody speaks.
        if (auto* tourist = dynamic_cast<Tourist*>(waiting)) Create(tourist->node(), *line, kLongLine);
    }
}

engine::Routine DialogManager::ServiceChatter() {
    while (true) {
        co_await engine::Seconds{1};
        const auto line = TryGuestDialog(kAnyone, GuestSpeech::BeingCut);
        if (!line) continue;
        std::vector<engine::Node*> beingCut;
        for (const auto& chair : GameContext::ctx->barberServer->services) {
            // Only guests whose chair is in the Work state can be picked; with none, this second
            // passes in silence.
            if (chair->currentGuest && chair->ServiceState == ServiceState::Work)
                beingCut.push_back(&chair->currentGuest->node());
        }
        if (engine::Node* speaker = CollectionExtensions::Random(beingCut)) Create(*speaker, *line, kShortLine);
    }
}
