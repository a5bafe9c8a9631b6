/*
 * Stages the guidance for a decoration that has just been bought. Introduce matches its group
 * against the well and the machines, and ignores other groups. Present works in two steps: the
 * camera goes to the seat while a first prompt gives the news, and a tap on that closes the
 * windows and shows a second prompt that marks the seat.
 */
#include "shop/yard/YardGuide.h"

#include <algorithm>
#include <array>

#include "data/BeanManager.h"
#include "data/DataManager.h"
#include "engine/floor/FloorGraphic.h"
#include "engine/scene/World.h"
#include "shell/bridge/SDK.h"
#include "shell/guide/GuideManager.h"
#include "shell/windows/UIManagers.h"
#include "shop/camera/ZoomInZoomOut.h"
#include "shop/yard/XuyuanchiServerComponent.h"

using namespace Varnik;

namespace {

struct Machine {
    int group;
    std::string_view nodeName;
};

// Present looks these names up in the scene, so they must match its nodes exactly, down to the
// lower-case "server" of one.
constexpr std::array<Machine, 4> kMachines{{{AdornGroups::TonicStill, "shengFaYe_2700_Server"},
                                            {AdornGroups::WigLoom, "jiaFaZhiZao_2800_Server"},
                                            {AdornGroups::HairPlanter, "zhiFaQi_2900_server"},
                                            {AdornGroups::PotionKettle, "fangTuoFaYaoShui_3000_Server"}}};

/// Glides to the seat and says `news`; a tap on that marks the seat, with `request`.
void Present(std::string_view nodeName, GuidePrompt news, const Phrase& request) {
    engine::Node& seat = engine::World::Get().Scene().Require(nodeName);
    ZoomInZoomOut::Instance->FocuseTransform(seat);
    // Runs on a later tap, when the caller's arguments may be gone, so the request and position
    // are copied. The seat is held by reference, as it belongs to the scene.
    const auto pointAtSeat = [&seat, request, position = news.position] {
        // A window over the seat would leave nothing to tap.
        UIManagers::Instance->HideAllWindow();
        GuideManager& guide = *GuideManager::Instance;
        guide.ShowDialog({.target = guide.GuidePanel->MarkOn(seat), .text = request, .position = position});
    };
    news.action = {&seat, pointAtSeat};
    news.about = &seat;
    GuideManager::Instance->ShowDialog(news);
}

void IntroduceMachine(const Machine& machine) {
    // The new machine is left out, as its own level would otherwise suppress its introduction.
    const auto isAnotherBought = [&](const Machine& other) {
        return other.group != machine.group && BeanManager::Instance->GetAdornLv(other.group) > 0;
    };
    if (std::ranges::none_of(kMachines, isAnotherBought)) {
        Present(machine.nodeName,
                {.text = "今后可以在治疗中心生产美发产品了", .position = DialogPos::Lower, .finger = GuideFinger::Down},
                "先给机器添加物料，生产一次");
    }
    // Reported for each machine introduced, not only for the first.
    SDK::qx_jiesuo_shebei(DataManager::Instance->GetAdorn(machine.group, 1)->Name);
}

}  // namespace

void YardGuide::Introduce(int group) {
    if (group == BeanManager::PARYGROUP) {
        Present(XuyuanchiServerComponent::kNodeName,
                {.text = "现在店里生意越来越好，许愿后会有奖品哦！", .position = DialogPos::Upper},
                "以后每日前来许愿，可以保佑生意兴隆，财源滚滚");
    }
    const auto machine = std::ranges::find(kMachines, group, &Machine::group);
    if (machine != kMachines.end()) IntroduceMachine(*machine);
}
