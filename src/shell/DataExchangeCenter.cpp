/*
 * Translates game events into their side effects. Start subscribes DataNotify to the game's
 * notifications, and its switch passes them on to achievement, daily and main task counters,
 * sounds, bubbles and introductions. The type behind a NotifyBody follows from its event, so
 * sender and case must agree on it. Introductions run over many frames: Introduce waits for open
 * windows, moves the camera, waits again and then runs the explanation, so whatever its callbacks
 * carry must outlive the call that started them.
 */
#include "shell/DataExchangeCenter.h"

#include "data/AchieveManager.h"
#include "data/BeanManager.h"
#include "data/Codes.h"
#include "data/DataManager.h"
#include "engine/gfx/Picture.h"
#include "panels/hud/MenuPanel.h"
#include "shell/CanvasM.h"
#include "shell/SoundManager.h"
#include "shell/bridge/SDK.h"
#include "shell/guide/GuideManager.h"
#include "shell/speech/BulletBubblePanel.h"
#include "shell/startup/GameManager.h"
#include "shell/windows/UIManagers.h"
#include "shop/camera/ZoomInZoomOut.h"
#include "shop/garbage/Garbage.h"
#include "shop/garbage/GarbageManager.h"
#include "shop/guests/Tourist.h"
#include "shop/staff/EmployeeManager.h"
#include "shop/staff/IEmpolyee.h"
#include "shop/visitors/Visitor.h"
#include "shop/yard/YardGuide.h"

namespace Varnik {
namespace {

// Complaints need at least two pieces on the floor and come 30 seconds apart.
constexpr size_t kGarbageWorthAComment = 2;
constexpr float kGarbageCommentInterval = 30;

void Comment(int group) {
    if (const auto& panel = UIManagers::Instance->BulletBubblePanel) panel->SpawnBubbleAdron(group);
}

// Groups numbered below Chairs share the Chairs comments; from there upward the decoration's group
// number itself serves as the comment group.
void CommentOn(const Adorn& row) { Comment(std::max<int>(row.Group, CommentGroup::Chairs)); }
void CountAchievement(int group) { AchieveManager::UpdateAchieve(group, 1); }
// The default of -1 goes with targets that are not tied to one customer group.
void CountDaily(int target, int customerGroup = -1) {
    BeanManager::Instance->AddDailyTaskFinishValue(target, 1, customerGroup);
}
void CountMainTask(MainTaskType type, int value = 0) { BeanManager::Instance->AddMainTaskProgress(value, type); }

void RevealMainTasks() { MenuPanel::Instance->mainTask->SetActive(true); }

/// Points at something on the floor, by the guide's `mark` hung on it, which must close the dialog when it is tapped.
void AskForTapOn(engine::Graphic* mark, const char* words) {
    // This may cut short the receptionist's greeting, which would have ended by bringing out that button.
    if (BeanManager::Instance->AdornUnLocked(AdornGroups::SecondChair)) RevealMainTasks();
    GuideManager& guide = *GuideManager::Instance;
    guide.ShowDialog({.target = mark, .text = words, .position = DialogPos::Upper, .finger = GuideFinger::Down});
}

// These events carry a pointer to a table row. A null one throws here, before a caller can read
// the row's group through it.
template <class Row>
const Row& RowOf(const NotifyBody& value) {
    const auto* row = value.As<const Row*>();
    if (!row) throw std::out_of_range("a level beyond its ladder");
    return *row;
}

}  // namespace

// Once the therapeutic centre is unlocked, a busy guide is not interrupted: clearing the flag
// gives the introduction up instead of postponing it, and the early return skips the bubble too.
// Before that, the introduction is started even while the guide is running.
void DataExchangeCenter::OnVisitorSeen(const NotifyBody& value, int comments, const char* introduction) {
    Visitor& visitor = *value.As<Visitor*>();
    BeanManager& beans = *BeanManager::Instance;
    const bool isGuideBusy = GuideManager::Instance->RunGuide || GuideManager::Instance->RunWeakGuide;
    if (beans.GetUnlockTherapeuticCentre() && isGuideBusy) return beans.SetCustomerGuideFirst(visitor.groupId, false);

    if (beans.GetCustomerGuideFirst(visitor.groupId)) IntroduceVisitor(visitor, introduction);
    Comment(comments);
}

// The flag is cleared only when the explanation runs, so a visitor who is gone before the camera
// arrives leaves the introduction due for the next of his group. `words` is kept as a bare pointer
// until then, which suits the string literals that DataNotify passes.
void DataExchangeCenter::IntroduceVisitor(Visitor& visitor, const char* words) {
    const auto explain = [&visitor, words] {
        BeanManager::Instance->SetCustomerGuideFirst(visitor.groupId, false);
        // A quick player or the guard may have dealt with him while the camera was on its way.
        if (visitor.AcceptsTaps())
            AskForTapOn(GuideManager::Instance->GuidePanel->MarkOn(visitor.node(), visitor.Figure()), words);
    };
    Introduce(visitor.node(), {&visitor, explain});
}

void DataExchangeCenter::IntroduceGarbage(Garbage& piece) {
    // One piece at a time; if it is swept up before the view gets there, the next one is introduced instead.
    if (garbageIntroduced_) return;
    // The handle goes empty when the piece is destroyed, which lets the next piece in. The junk
    // guide counts as finished only after the dialog has been raised, so a piece swept up early
    // does not use it up.
    garbageIntroduced_ = piece;
    const auto explain = [&piece] {
        AskForTapOn(GuideManager::Instance->GuidePanel->MarkOn(piece.node(), piece.currentSprite->Size()),
                    "好大一坨垃圾！赶快趁没人发现捡起来吧！");
        BeanManager::Instance->SetFinishJunkGuide();
    };
    Introduce(piece.node(), {&piece, explain});
}

// Windows are waited for twice, because the player may open one while the camera is gliding. The
// lambdas copy `explain`, since this call has returned by the time they run, and each action names
// the subject as its owner because the subject is held only by reference.
void DataExchangeCenter::Introduce(engine::Node& subject, engine::Action explain) {
    const auto glide = [this, &subject, explain] {
        const auto arrive = [this, &subject, explain] { StartRoutine(OnceWindowsClosed(subject, explain)); };
        ZoomInZoomOut::Instance->FocuseTransform(subject, {&subject, arrive});
    };
    StartRoutine(OnceWindowsClosed(subject, {&subject, glide}));
}

// The parameters are taken by value so that the coroutine keeps its own copies across frames. The
// loop also ends when the subject is gone; `then` is called even so, and it is the action's owner
// that decides whether anything still happens.
engine::Routine DataExchangeCenter::OnceWindowsClosed(engine::Ref<engine::Node> subject, engine::Action then) {
    while (subject && UIManagers::Instance->GetShowedWindow()) co_await engine::NextFrame{};
    then();
}

void DataExchangeCenter::Start() { GameManager::Instance->NotifyHandle += {this, &DataExchangeCenter::DataNotify}; }

void DataExchangeCenter::DataNotify(Notify notify, const NotifyBody& value) {
    switch (notify) {
        case Notify::Junk:
            SoundManager::Instance->PlaySound("Rubbish");
            CountAchievement(AchieveGroup::Garbage);
            CountDaily(DailyTarget::Garbage);
            break;
        case Notify::GetOutThief:
            CountDaily(DailyTarget::Thief);
            CountAchievement(AchieveGroup::Thieves);
            break;
        case Notify::GetOutBully:
            CountDaily(DailyTarget::Gangster);
            CountAchievement(AchieveGroup::Gangsters);
            break;
        case Notify::Thief:
            OnVisitorSeen(value, CommentGroup::Thief, "那个鬼鬼祟祟蒙着头的人是谁？看起来很像小偷，快把他赶出去。");
            break;
        case Notify::Bully:
            OnVisitorSeen(value, CommentGroup::Gangster, "穿一身黑拿个斧子的人一看就不是什么善茬，快把他赶走。");
            break;
        case Notify::Rich:
            OnVisitorSeen(value, CommentGroup::Billionaire, "哇！这不是潮哥吗！快去给他按摩两下，他可是很大方的哦！");
            break;
        case Notify::Promoter:
            OnVisitorSeen(value, CommentGroup::Master, "店里来了一位很酷的客人，看他的样子，莫非就是传说中的魔发侠？");
            break;
        case Notify::Invest:
            Comment(CommentGroup::Investor);
            break;
        case Notify::MuchJunk:
            OnNewGarbage(*value.As<Garbage*>());
            break;
        case Notify::FinishPromo:
            Comment(CommentGroup::MasterDances);
            break;
        case Notify::FullTips:
            Comment(CommentGroup::FullTips);
            break;
        case Notify::LookAD:
            CountAchievement(AchieveGroup::Videos);
            CountDaily(DailyTarget::Video);
            break;
        case Notify::ClickAdvertise:
            CountDaily(DailyTarget::PromotionTap);
            CountAchievement(AchieveGroup::PromotionTaps);
            break;
        case Notify::CutHairFinish:
            CountAchievement(AchieveGroup::Haircuts);
            CountDaily(DailyTarget::Haircut);
            // One haircut moves two daily targets: for a guest of group 7, Haircut gains 1 with
            // group -1 and HaircutOfGroup gains 1 with group 7.
            CountDaily(DailyTarget::HaircutOfGroup, value.As<Tourist*>()->groupId);
            break;
        case Notify::UnlockCustomer:
            CountAchievement(AchieveGroup::Customers);
            break;
        case Notify::UnlockAdorn:
            SoundManager::Instance->PlaySound("putup");
            CountAchievement(AchieveGroup::Decorations);
            CountMainTask(MainTaskType::A);
            IntroduceDecoration(RowOf<Adorn>(value).Group);
            CommentOn(RowOf<Adorn>(value));
            break;
        case Notify::UpgradeAdorn:
            CountMainTask(MainTaskType::A);
            CommentOn(RowOf<Adorn>(value));
            break;
        case Notify::UnlockEmpolyee:
            if (const IEmpolyee* hired = EmployeeManager::Instance->FindEmployee(RowOf<Employee>(value).Group)) {
                ZoomInZoomOut::Instance->FocuseTransform(hired->node());
            }
            // Hiring counts towards the same main task type as an upgrade does.
            [[fallthrough]];
        case Notify::UpgradeEmpolyee:
            CountMainTask(MainTaskType::D);
            break;
        case Notify::UnlockHair:
            CountMainTask(MainTaskType::B);
            CountAchievement(AchieveGroup::HairStyles);
            if (const auto* row = value.As<const Adorn*>(); row && row->Group == AdornGroups::SecondChair)
                SDK::qx_xinshou("erhaoup");
            Comment(CommentGroup::NewHairStyle);
            break;
        case Notify::UpgradeHair:
            CountMainTask(MainTaskType::B);
            break;
        case Notify::TherapeuticCentre:
            CountMainTask(MainTaskType::G, 1);
            break;
        default:
            break;
    }
}

// The pile is judged only when a new piece is reported. With 1 piece lying there the complaints
// are stopped; with 2 they start if no routine id is held; with 3 the id held since then prevents
// a second loop.
void DataExchangeCenter::OnNewGarbage(Garbage& piece) {
    if (!BeanManager::Instance->GetFinishJunkGuide()) {
        IntroduceGarbage(piece);
    } else if (GarbageManager::Instance->garbages.size() < kGarbageWorthAComment) {
        StopRoutine(garbageBubble);
    } else if (garbageBubble == engine::RoutineId{}) {
        garbageBubble = StartRoutine(GarbageBubble());
    }
}

engine::Routine DataExchangeCenter::GarbageBubble() {
    // The hub outlives the shop, and the complaints must not.
    const engine::Ref<GarbageManager> litter = GarbageManager::Instance;
    // The first complaint comes at once and the next after 30 seconds. The handle is checked only
    // between waits, so the routine may linger that long after the shop is gone, but without
    // another comment.
    while (litter) {
        Comment(CommentGroup::Garbage);
        co_await engine::Seconds{kGarbageCommentInterval};
    }
    // Clearing the id is what lets OnNewGarbage start the complaints again in a later shop.
    garbageBubble = {};
}

void DataExchangeCenter::IntroduceDecoration(int group) {
    GuideManager& guide = *GuideManager::Instance;
    // The action of this dialog has to hide it itself, whereas that of the third chair replaces
    // its dialog with a bare pointer at the button. Every other group is left to YardGuide.
    if (group == AdornGroups::SecondChair) {
        const auto showMainTasks = [&guide] {
            guide.HideDialog();
            RevealMainTasks();
        };
        guide.ShowDialog(
            {.text = "你好，我是美女前台波波，请跟随我的提示继续游戏吧！", .action = {this, showMainTasks}});
    } else if (group == AdornGroups::ThirdChair) {
        const auto pointAtPromotion = [&guide] {
            guide.ShowDialog({.target = CanvasM::Instance->HudTarget("BottomMenu/Advertise"), .showDialog = false});
        };
        guide.ShowDialog({.text = "有的理发师在摸鱼啦！赶紧试一下宣传X15，为理发店招揽15个客人吧！（首次使用免费哦！）",
                          .action = {this, pointAtPromotion}});
    } else {
        YardGuide::Introduce(group);
    }
}

}  // namespace Varnik
