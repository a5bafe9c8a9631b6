/*
 * Runs the canvas that holds the HUD and the windows. Start sets up the guide, finds the shared
 * panels, starts the child windows and launches three routines: the day's banner followed by the
 * appointment poll, the hint at the second chair, and the removal of the finger. Update keeps the
 * banner, the finger and the view in step with the guide. Callers ask HidesWords whether a box
 * would lie under the HUD, which is answered from the cache in hudBars_, and use FlyIcon,
 * FlyReward and ShowRisingText to show what was gained.
 */
#include "shell/CanvasM.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

#include "data/BeanManager.h"
#include "data/Codes.h"
#include "data/DataManager.h"
#include "data/Utils.h"
#include "engine/core/Fault.h"
#include "engine/gfx/Screen.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "panels/bag/BagMiniPanel.h"
#include "panels/mail/PostManBagPanel.h"
#include "shell/SoundManager.h"
#include "shell/bridge/SDK.h"
#include "shell/guide/GuideManager.h"
#include "shell/speech/BehindBubbles.h"
#include "shell/speech/BulletBubblePanel.h"
#include "shell/speech/DialogManager.h"
#include "shell/widgets/Multilingual.h"
#include "shell/widgets/RisingText.h"
#include "shell/windows/UIManagers.h"
#include "shell/windows/Windows.h"
#include "shop/GameContext.h"
#include "shop/camera/ZoomInZoomOut.h"
#include "shop/stations/HaircutServer.h"
#include "shop/stations/Service.h"

namespace Varnik {
namespace {

using engine::Node;

/// Whether two transforms or boxes are the same bit for bit, which is quicker than comparing their numbers.
template <class T>
bool SameBits(const T& a, const T& b) {
    using Words = std::array<uint32_t, sizeof(T) / sizeof(uint32_t)>;
    // A type of 10 bytes would give two words, 8 bytes, and leave the rest out. Comparing bits
    // also tells 0.0 from -0.0, which at worst places a bar once more than needed.
    static_assert(sizeof(T) % sizeof(uint32_t) == 0);
    return std::bit_cast<Words>(a) == std::bit_cast<Words>(b);
}
using engine::Seconds;
using engine::Vec2;
namespace tween = engine::tween;

constexpr float kBannerPopSeconds = 0.2f;
constexpr float kBannerSeconds = 2;
constexpr float kTutorialFarewellSeconds = 2;
constexpr float kReservationPollSeconds = 1;

constexpr float kHintSeconds = 5;
constexpr float kFingerCheckSeconds = 1;
constexpr float kFingerLingerSeconds = 10;

constexpr int kIconScatterUnits = 2;

/// The player cannot move the view while the guide speaks, so the view goes after what is to be tapped.
void KeepMarkInSight(const GuidePanel& overlay) {
    // This is asked every frame, so a move of the view that is under way is left to finish.
    if (overlay.HasLostSight() && !ZoomInZoomOut::Instance->IsFocusing())
        ZoomInZoomOut::Instance->FocuseTransform(*overlay.Subject());
}

}  // namespace

void CanvasM::Describe(engine::Fields& fields) {
    fields("Currency", Currency);
    fields("hud", hud);
}

void CanvasM::Start() {
    // The guide needs its panel and finger before OpenTutorial, further down, can make it speak.
    GuideManager::Instance->InitGuide(node().Require<GuidePanel>("GuidePanel"), node().Require("Finger"));
    BagMiniPanel = node().Require<::BagMiniPanel>("BagMiniPanel");
    PostManBagPanel = node().Require<::PostManBagPanel>("PostManBagPanel");
    FloatBar = node().Require("FloatBar");
    // The banner starts at scale zero, from which GreetTheDay lets it pop up.
    FloatBar->SetScale(0);
    FloatBarTxt = FloatBar->Require<Multilingual>("Txt");
    FloatBarTxt->SetKey({"key_yingye", BeanManager::Instance->GetPlayerLoginDays()});
    if (GuideManager::Instance->IsAtStep(TutorialStep::Greeting)) OpenTutorial();
    SoundManager::Instance->PlayMusic("BGM");

    auto* shield = node().Find<engine::Image>("ShieldPanel");
    Windows::BulletBubble = node().Require("BulletBubble");
    for (const Node* child : node().Children()) {
        // A fault in one window must not leave all the later ones open over the shop, with no way to close them.
        if (auto* window = child->Get<Windows>()) engine::Guard(window, [&] { window->OnStart(shield); });
    }

    StartRoutine(GreetTheDay());
    StartRoutine(HintAtSecondChair());
    StartRoutine(PutFingerAway());
}

void CanvasM::Update() {
    // Checked every frame while the greeting lasts, so the banner gives way to a window or dialog
    // and returns when that closes.
    if (isGreeting_) FloatBar->SetActive(!IsBannerCovered());
    GuideManager& guide = *GuideManager::Instance;
    guide.SetFignerPos();
    KeepMarkInSight(*guide.GuidePanel);
    if (!guide.IsAtStep(TutorialStep::Farewell)) return;
    // Time adds up only at the farewell step; once it passes two seconds the guide is completed.
    deltay += engine::kFrameTime;
    if (deltay > kTutorialFarewellSeconds) guide.CompleteGuide();
}

void CanvasM::ShowMiniBig(BagPick pick, const engine::Node* over) { BagMiniPanel->ShowMiniBig(std::move(pick), over); }

void CanvasM::ShowPostManBag() { PostManBagPanel->ShowPostManBag(); }

engine::Graphic* CanvasM::HudTarget(std::string_view path) const {
    return &node().Require("MenuPanel").Require<engine::Graphic>(path);
}

// Lists a branch depth first, each node with the place of its parent, and returns whether it holds
// a picture. A node is added before its children, since they need its place, and taken off again
// if none of them proves needed. By then the children have removed themselves, so the last entry
// is the node itself. A plain node at place 4 with one text at 5 thus loses 5, then 4.
bool CanvasM::AddHudParts(const engine::Node& node, size_t parent, std::vector<HudPart>& parts) {
    const size_t place = parts.size();
    const auto* image = node.Get<engine::Image>();
    parts.push_back({&node, image, parent});
    bool isNeeded = image;
    // The |= evaluates its right side even when isNeeded is already true; a short-circuiting ||
    // would leave the later children out of the list.
    for (size_t i = 0; i < node.ChildCount(); ++i) isNeeded |= AddHudParts(node.Child(i), place, parts);
    // Texts and the like stand for nothing, unless a picture lies below them.
    if (!isNeeded) parts.pop_back();
    return isNeeded;
}

void CanvasM::PlacePictures(HudBar& bar, const engine::Affine& toCanvas) {
    bar.toCanvas = toCanvas;
    bar.transforms.resize(bar.parts.size());
    bar.pictures.clear();
    bar.boxes.clear();
    for (size_t place = 0; place < bar.parts.size(); ++place) {
        const HudPart& part = bar.parts[place];
        // Whatever lies below a node that is off is off as well. One that is switched on changes the bar's moves.
        if (!part.node->IsActive()) continue;
        // Parents stand before their children in the list, so the parent's transform is ready when
        // it is needed. The first part is the bar itself, whose way to the canvas is passed in.
        bar.transforms[place] = place == 0 ? toCanvas : bar.transforms[part.parent] * part.node->ToParent();
        if (!part.image) continue;
        const engine::Rect& rect = part.image->rect();
        // An image without a picture is noted too, though it yields no box. HudBoxes compares the
        // notes with the present state, and so notices when a picture is set later.
        const HudPicture& seen =
            bar.pictures.emplace_back(part.image, &rect, part.image->picture, rect.Size(), rect.Pivot());
        if (seen.picture) bar.boxes.push_back(bar.transforms[place] * rect.LocalBox());
    }
}

// The guide fits its dialog to the HUD every frame, and the HUD seldom changes. So the bars' nodes are listed once
// until a bar's make-up changes, and their boxes are worked out again only once a node has moved or been switched
// on or off, or a picture or its rectangle has changed.
bool CanvasM::HidesWords(const engine::Box& box) const {
    // Words that reach above the safe area count as hidden, and the bars are then not looked at.
    return box.max.y > engine::Screen::SafeArea().max.y ||
           std::ranges::any_of(HudBoxes(), [&](const engine::Box& bar) { return bar.Overlaps(box); });
}

// Gathers the boxes of all active bars. The span points into hudBoxes_, which the next call
// clears, so it must not be kept.
std::span<const engine::Box> CanvasM::HudBoxes() const {
    hudBoxes_.clear();
    hudBars_.resize(hud.size());
    // The bars share a parent, whose way to the canvas is found once.
    const engine::Node* parent = nullptr;
    engine::Affine parentToCanvas;
    for (size_t i = 0; i < hud.size(); ++i) {
        const engine::Node& bar = *hud[i];
        if (!bar.IsActive()) continue;
        // The cache goes by position: entry i belongs to the bar at hud[i].
        HudBar& known = hudBars_[i];
        if (known.revision != bar.BranchRevision()) {
            known.parts.clear();
            AddHudParts(bar, 0, known.parts);
            known.isCanvas = bar.Get<engine::Canvas>();
            known.revision = bar.BranchRevision();
            // An empty value differs from any revision, so the new list is placed below even if
            // nothing has moved.
            known.moves.reset();
        }
        if (known.parts.empty()) continue;
        engine::Affine toCanvas;
        if (known.isCanvas || !bar.Parent()) {
            toCanvas = engine::Canvas::ToCanvas(bar);
        } else {
            // Parent is null at the start of every call, so the shared way is worked out afresh
            // each time and a parent that has moved is noticed.
            if (bar.Parent() != parent) parentToCanvas = engine::Canvas::ToCanvas(*(parent = bar.Parent()));
            toCanvas = parentToCanvas * bar.ToParent();
        }
        const auto isAsPlaced = [&](const HudPicture& seen) {
            return seen.picture == seen.image->picture && SameBits(seen.size, seen.rect->Size()) &&
                   SameBits(seen.pivot, seen.rect->Pivot());
        };
        // Three checks for three kinds of change: the move revision for nodes inside the bar, the
        // transform for whatever lies above it, and the notes for pictures and rectangles. If all
        // agree, the old boxes stand.
        if (known.moves != bar.BranchMoveRevision() || !SameBits(known.toCanvas, toCanvas) ||
            !std::ranges::all_of(known.pictures, isAsPlaced)) {
            PlacePictures(known, toCanvas);
            known.moves = bar.BranchMoveRevision();
        }
        hudBoxes_.insert(hudBoxes_.end(), known.boxes.begin(), known.boxes.end());
    }
    return hudBoxes_;
}

void CanvasM::OpenTutorial() {
    const auto pointAtDecorations = [this] {
        // The step moves on when the first dialog's action runs, not when that dialog opens.
        GuideManager::Instance->SetGuideStep(TutorialStep::OpenDecor);
        GuideManager::Instance->DoGuide(
            {.target = HudTarget("BottomMenu/AdornIcon"), .text = "点击“装修”，查看理发店所有设施详情"});
    };
    SDK::qx_xinshou("qidong");
    GuideManager::Instance->DoGuide({.text = "哈哈哈！经过努力筹备，我们的理发店终于开张了！",
                                     .position = DialogPos::Lower,
                                     .action = {this, pointAtDecorations}});
}

engine::Routine CanvasM::GreetTheDay() {
    const auto hasBanner = [] { return BeanManager::Instance->GetplayerNewDay() && !GuideManager::Instance->RunGuide; };
    if (hasBanner()) {
        isGreeting_ = true;
        FloatBar->SetActive(!IsBannerCovered());
        tween::Scale(*FloatBar, 1, kBannerPopSeconds);
    }
    co_await Seconds{kBannerSeconds};
    const auto putAway = [this] {
        // The flag is cleared once the banner has shrunk; while it is set, Update would switch the
        // banner on again in the next frame.
        isGreeting_ = false;
        FloatBar->SetActive(false);
    };
    if (hasBanner())
        tween::Scale(*FloatBar, 0, kBannerPopSeconds).OnComplete({this, putAway});
    else
        isGreeting_ = false;
    UIManagers::Instance->BulletBubblePanel->SpawnBubbleAdron(CommentGroup::Opening);

    // The first look comes at once, as the repeated call starts a second later.
    GetFinishedAppointment();
    InvokeRepeating("GetFinishedAppointment", kReservationPollSeconds, kReservationPollSeconds,
                    {this, &CanvasM::GetFinishedAppointment});
}

bool CanvasM::IsBannerCovered() const {
    return UIManagers::Instance->GetShowedWindow() || BagMiniPanel->node().IsActive() ||
           PostManBagPanel->node().IsActive() || GuideManager::Instance->GuidePanel->node().IsActive();
}

void CanvasM::GetFinishedAppointment() {
    if (UIManagers::Instance->GetShowedWindow()) return;
    const auto finished = BeanManager::Instance->GetFinishedAppointmentTaskBeans();
    if (finished.empty()) return;
    // One finished appointment is shown at a time. With three finished, the others wait, since the
    // poll returns early as long as a window is open.
    const AppointmentTask* task = DataManager::Instance->GetAppointmentTask(finished.front()->ID);
    UIManagers::Instance->ShowWindow("", "ReservationGetPanel", HaircutServer::AppointmentTaskContext{task, {}});
}

engine::Routine CanvasM::HintAtSecondChair() {
    const BeanManager& state = *BeanManager::Instance;
    const Adorn* chair = DataManager::Instance->GetAdorn(AdornGroups::SecondChair, 0);
    // Without a row for the chair there is nothing to hint at and the routine ends at once. It
    // also ends for good when the chair is unlocked.
    while (chair) {
        co_await Seconds{kHintSeconds};
        if (state.AdornUnLocked(AdornGroups::SecondChair)) break;
        // With a price of 500 and 300 silver no finger appears; the next look is five seconds
        // later. The guide's own run is not disturbed either.
        if (GuideManager::Instance->RunGuide || state.GetPlayerSilver() < chair->NormalUnlockCost) continue;
        if (const auto* seat = GameContext::ctx->GetLockedHaircutService())
            GuideManager::Instance->ShowFinger(seat->node());
    }
}

engine::Routine CanvasM::PutFingerAway() {
    while (true) {
        co_await Seconds{kFingerCheckSeconds};
        // Until the second chair is unlocked the finger stays, as it may be pointing there.
        // Afterwards a finger that is noticed gets ten more seconds, so it goes at most about
        // eleven seconds after it appeared.
        if (!BeanManager::Instance->AdornUnLocked(AdornGroups::SecondChair) || !GuideManager::Instance->fingerTarget)
            continue;
        co_await Seconds{kFingerLingerSeconds};
        GuideManager::Instance->HideFigner();
    }
}

void CanvasM::FlyIcon(IconFlyControl::ResType type, Vec2 startPos, Vec2 endPos, const std::string& num, int count) {
    for (int index = 0; index < count; ++index) {
        IconFlyControl::Place(node(), IconFlyControl::Scatter(startPos, kIconScatterUnits))
            .SetData(type, endPos, index);
    }
    // The amount rises once for the whole swarm, not per icon. An empty text means none, which
    // FlyReward relies on to show its own.
    if (!num.empty()) ShowRisingText(AmountText(type, num), startPos, kAmountRiseSeconds);
}

void CanvasM::FlyReward(int currency, const Node& from, int64_t amount, int count, const Node* within) {
    // The cast requires currency codes and ResType to share their values; the same code also picks
    // the HUD icon to fly to.
    const auto type = static_cast<IconFlyControl::ResType>(currency);
    const Vec2 start = engine::Canvas::PlaceOf(from);
    FlyIcon(type, start, Currency.at(currency)->Position(), {}, count);
    // Given a node to stay within, the text is bound to that node's box on the canvas; without one
    // it gets no such bound.
    ShowRisingText(AmountText(type, std::to_string(amount)), start, kAmountRiseSeconds,
                   within ? std::optional(within->Require<engine::Rect>().CanvasBox()) : std::nullopt);
}

Phrase CanvasM::AmountText(IconFlyControl::ResType type, const std::string& num) {
    constexpr std::array kCaptions{"钞票+", "金币+", "声望+"};
    // The type's value is the index: 1 with "50" gives the gold caption followed by 50. A value
    // beyond the three captions makes at() throw.
    return Phrase(kCaptions.at(static_cast<size_t>(type))) + Phrase::Literal(num);
}

void CanvasM::ShowRisingText(Phrase text, Vec2 at, float seconds, std::optional<engine::Box> within) {
    // It rises over the floor, where the words of the bubbles are to be read, and over any amount still rising, such
    // as the other of a reward that pays in two currencies.
    std::erase_if(amounts_, [](const auto& amount) { return !amount; });
    keepOff_.clear();
    if (const auto* speech = DialogManager::Instance.Get()) speech->AddBubbleBoxes(keepOff_);
    // Amounts whose node is gone were dropped above, so each one left here can be asked for its
    // box.
    for (const auto& amount : amounts_) keepOff_.push_back(amount->Require<engine::Rect>().CanvasBox());
    // The namespace is spelled out because this method has the same name and would otherwise hide
    // the free function.
    auto& amount = Varnik::ShowRisingText(
        engine::Prefab("Prefabs/ScenePrefab/incomeText"), node(), std::move(text), at,
        {.delay = kAmountWaitSeconds, .seconds = seconds, .keepOff = keepOff_, .within = within});
    amount.node().Add<BehindBubbles>();
    // Added after the text has been placed, so that it is not told to keep off itself, while the
    // next amount will keep off it.
    amounts_.emplace_back(amount.node());
}

}  // namespace Varnik
