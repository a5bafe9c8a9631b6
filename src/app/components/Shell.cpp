#include "app/components/Components.h"
#include "data/Res.h"
#include "shell/CanvasM.h"
#include "shell/badges/RedDotNode.h"
#include "shell/guide/GuidePanel.h"
#include "shell/speech/BehindBubbles.h"
#include "shell/speech/BulletBubblePanel.h"
#include "shell/speech/DialogBox.h"
#include "shell/speech/DialogManager.h"
#include "shell/startup/GameManager.h"
#include "shell/startup/RunGame.h"
#include "shell/startup/SceneLoading.h"
#include "shell/widgets/ImageText.h"
#include "shell/widgets/Multilingual.h"
#include "shell/widgets/SmallWidgets.h"
#include "shell/windows/DialogPanel.h"
#include "shell/windows/TallWindow.h"

using namespace Varnik;

void AddShellComponents(engine::ComponentRegistry& registry) {
    registry.Add<GameManager, Res, SceneLoading, RunGame>();
    registry.Add<CanvasM, IconFlyControl, DialogPanel, TallWindow, GuidePanel, RedDotNode>();
    registry.Add<Multilingual, ImageText, OutLine, ToggleTint, ButtonScale, EventPenetrate, ClickAble, SafeSceen>();
    registry.Add<DialogManager, DialogBox, BehindBubbles, BulletBubblePanel, BulletBubbleItem>();
}
